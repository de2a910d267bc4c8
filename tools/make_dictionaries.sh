#!/usr/bin/env bash
# Regenerates data/english.dic and data/russian.dic from Debian's word lists:
#   english.dic  wamerican-large: the entries of only the letters a to z (so no names,
#                abbreviations in capitals or words with apostrophes), 2 to 25 letters
#   russian.dic  hunspell-ru: common nouns in the nominative singular (tools/russian_nouns.py)
# Both go through makedict, built here from this tree. The generated files are committed, so
# building or playing the game needs none of this.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(wamerican-large hunspell-ru python3 cmake ninja-build g++)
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

echo "english.dic:"
LC_ALL=C grep -E '^[a-z]+$' /usr/share/dict/american-english-large > "$work/english.txt"
"$makedict" --language english "$work/english.txt" data/english.dic

echo "russian.dic:"
python3 tools/russian_nouns.py /usr/share/hunspell/ru_RU.dic /usr/share/hunspell/ru_RU.aff \
  tools/russian_extra_nouns.txt > "$work/russian.txt"
"$makedict" --language russian "$work/russian.txt" data/russian.dic

# The word lists' copyright notices travel with the files made from them.
cp /usr/share/doc/wamerican-large/copyright data/english.dic.copyright
{
  echo "russian.dic is a modified version of the Russian Hunspell dictionary (ru_RU.dic and"
  echo "ru_RU.aff, Debian package hunspell-ru): only its common nouns in the nominative singular,"
  echo "upper-cased, with Ё written as Е, in Windows-1251. The original's notice follows."
  echo
  awk 'BEGIN { RS = "" } /^Files: dictionaries\/ru_RU\/\*/' /usr/share/doc/hunspell-ru/copyright
} > data/russian.dic.copyright
