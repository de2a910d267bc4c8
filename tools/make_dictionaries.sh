#!/usr/bin/env bash
# Regenerates the dictionary files in data/ from published word lists:
#   english.dic  the word list of the npm package word-list 4.1.0 (a list made for word games),
#                fetched with `npm pack` and checked against its published checksum: the
#                entries of only the letters a to z, 2 to 25 letters
#   russian.dic  hunspell-ru (Debian): common nouns in the nominative singular
#                (tools/russian_nouns.py)
# Both go through makedict, built here from this tree. The generated files are committed, so
# building or playing the game needs none of this.
#
#   tools/make_dictionaries.sh [english] [russian]     (both when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."

# The English list, pinned: the version and the npm registry's sha512 integrity of its tarball
# (`npm view word-list@4.1.0 dist.integrity`).
english_package=word-list@4.1.0
english_integrity="sha512-4vtKyH8lGfaY8DHLTKQDfDxPixdK6BC/2W38TsPE07Wc8uPrMIbEO3quxBFSa2BfsDyG6pW47UEN/9tfYxN6BA=="

languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(english russian)
packages=(python3 cmake ninja-build g++)
for language in "${languages[@]}"; do
  case "$language" in
    english) command -v npm > /dev/null || packages+=(npm) ;;
    russian) packages+=(hunspell-ru) ;;
    *) echo "usage: $0 [english] [russian]" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=build/tools
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DTESSARIX_WITH_GUI=OFF -DTESSARIX_WITH_BENCH=OFF >/dev/null
cmake --build "$build" --target makedict >/dev/null
makedict="$build/tools/makedict"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_english() {
  echo "english.dic:"
  local tarball
  tarball=$(cd "$work" && npm pack --silent "$english_package")
  local integrity
  integrity="sha512-$(python3 -c 'import base64, hashlib, sys
print(base64.b64encode(hashlib.sha512(open(sys.argv[1], "rb").read()).digest()).decode())' \
    "$work/$tarball")"
  if [ "$integrity" != "$english_integrity" ]; then
    echo "$english_package: the tarball's checksum is $integrity, expected $english_integrity;" \
      "nothing written" >&2
    exit 1
  fi
  tar -xzf "$work/$tarball" -C "$work" package/words.txt package/license
  # The file's last entry has no line feed; grep still reads it.
  LC_ALL=C grep -E '^[a-z]{2,25}$' "$work/package/words.txt" > "$work/english.txt"
  "$makedict" --language english "$work/english.txt" data/english.dic

  # The words' terms and the package's licence travel with the file made from them.
  {
    echo "english.dic is made from the word list of the npm package $english_package"
    echo "(words.txt; tarball integrity $english_integrity):"
    echo "its entries of only the letters a to z, 2 to 25 letters long, upper-cased."
    echo
    echo "The words: the package's readme names their source, the English list en.txt of"
    echo "https://github.com/atebits/Words, a list made for a word game, whose author dedicated"
    echo "it to the public domain under Creative Commons CC0 1.0 Universal:"
    echo "https://creativecommons.org/publicdomain/zero/1.0/"
    echo
    echo "The package is under the MIT licence; its licence file follows."
    echo
    cat "$work/package/license"
    echo
  } > data/english.dic.copyright
}

make_russian() {
  echo "russian.dic:"
  python3 tools/russian_nouns.py /usr/share/hunspell/ru_RU.dic /usr/share/hunspell/ru_RU.aff \
    tools/russian_extra_nouns.txt > "$work/russian.txt"
  "$makedict" --language russian "$work/russian.txt" data/russian.dic
  {
    echo "russian.dic is a modified version of the Russian Hunspell dictionary (ru_RU.dic and"
    echo "ru_RU.aff, Debian package hunspell-ru): only its common nouns in the nominative singular,"
    echo "upper-cased, with Ё written as Е, in Windows-1251. The original's notice follows."
    echo
    awk 'BEGIN { RS = "" } /^Files: dictionaries\/ru_RU\/\*/' /usr/share/doc/hunspell-ru/copyright
  } > data/russian.dic.copyright
}

for language in "${languages[@]}"; do
  "make_$language"
done
