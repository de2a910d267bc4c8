#!/usr/bin/env bash
# Regenerates the dictionary files in data/ from published word lists:
#   english.dic  the word list of the npm package word-list 4.1.0 (a list made for word games),
#                fetched with `npm pack` and checked against its published checksum: the
#                entries of only the letters a to z, 2 to 25 letters
#   russian.dic  hunspell-ru (Debian): common nouns in the nominative singular
#                (tools/russian_nouns.py)
#   english.offensive, russian.offensive
#                the words the computer never plays: the entries of the npm package
#                naughty-words 1.2.0 that are words of english.dic and russian.dic, less those
#                whose ordinary sense dominates, plus the slurs it lacks (data/README gives each
#                decision and its reason); made from the .dic files in data/
# The dictionaries go through makedict, built here from this tree. The generated files are
# committed, so building or playing the game needs none of this.
#
#   tools/make_dictionaries.sh [english] [russian] [offensive]     (all when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."

# The English list, pinned: the version and the npm registry's sha512 integrity of its tarball
# (`npm view word-list@4.1.0 dist.integrity`).
english_package=word-list@4.1.0
english_integrity="sha512-4vtKyH8lGfaY8DHLTKQDfDxPixdK6BC/2W38TsPE07Wc8uPrMIbEO3quxBFSa2BfsDyG6pW47UEN/9tfYxN6BA=="

# The offensive-word lists, pinned the same way (`npm view naughty-words@1.2.0 dist.integrity`).
offensive_package=naughty-words@1.2.0
offensive_integrity="sha512-0iadX6fN+3NsfvIRtWmmpEX9VsoIQ6n9FwyIxmew9w5yzFNqMgs/Ky0eAC/z5xXSHtqlVoByiovdROikwH9SXQ=="

# What the lists change in the package's entries (data/README says why, word by word). Dropped:
# entries whose ordinary sense dominates. Added: forms of kept entries, slurs the package lacks,
# and words it gives only in Latin transliteration. Every word must be in the dictionary.
english_dropped=(SEXUAL SEXUALITY SEXUALLY)
english_added=(
  MASTURBATIONS MONGS PIKEYS
  WOG WOGS GOOK GOOKS DAGO DAGOS DAGOES WOP WOPS KRAUT KRAUTS YID YIDS HEBE HEBES
  SHEENY SHEENIES JEWED JEWING REDSKIN REDSKINS SQUAW SQUAWS DARKY DARKIES DARKEY DARKEYS
  NEGRESS NEGRESSES PICKANINNY PICKANINNIES SAMBO SAMBOS COOLIE COOLIES
  HONKY HONKIES HONKEYS HONKIE GINZO GINZOES BOHUNK BOHUNKS SPIK SPIKS SPICK SPICKS
  GREASEBALL GREASEBALLS JAPS WIGGER WIGGERS GYPPED GYPPING GYPPER GYPPERS WHITEY WHITEYS
  MICK MICKS
  MONGOLOID MONGOLOIDS
  FAGGY HOMOS LESBO LESBOS LEZ LEZZ LEZZES LEZZIE LEZZIES LEZZY NANCE NANCES TRANNIES
)
russian_dropped=(МЕНТ СЕКС ФИГА ХРЕН)
russian_added=(
  ПАДЛО ШАЛАВА СВОЛОЧЬ УБЛЮДОК ХЕР
  ЖИД ЖИДОВКА ЧУРКА МОСКАЛЬ КАЦАП ХОХЛУШКА ЧУХОНЕЦ ЧУХОНКА НЕМЧУРА НЕГРИТОС
  ПЕДЕРАСТ
  ШЛЮХА ШЛЮШКА ПОТАСКУХА
)

languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(english russian offensive)
packages=(python3)
for language in "${languages[@]}"; do
  case "$language" in
    english) packages+=(cmake ninja-build g++); command -v npm > /dev/null || packages+=(npm) ;;
    russian) packages+=(cmake ninja-build g++ hunspell-ru) ;;
    offensive) command -v npm > /dev/null || packages+=(npm) ;;
    *) echo "usage: $0 [english] [russian] [offensive]" >&2; exit 2 ;;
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
makedict="$build/tools/makedict"
if [[ " ${languages[*]} " == *" english "* || " ${languages[*]} " == *" russian "* ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DTESSARIX_WITH_GUI=OFF -DTESSARIX_WITH_BENCH=OFF >/dev/null
  cmake --build "$build" --target makedict >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Fetches a pinned npm package into the work folder and checks its sha512 integrity; prints
# the tarball's path.
fetch_checked() {
  local package=$1 expected=$2 tarball integrity
  tarball=$(cd "$work" && npm pack --silent "$package")
  integrity="sha512-$(python3 -c 'import base64, hashlib, sys
print(base64.b64encode(hashlib.sha512(open(sys.argv[1], "rb").read()).digest()).decode())' \
    "$work/$tarball")"
  if [ "$integrity" != "$expected" ]; then
    echo "$package: the tarball's checksum is $integrity, expected $expected; nothing written" >&2
    exit 1
  fi
  echo "$work/$tarball"
}

make_english() {
  echo "english.dic:"
  local tarball
  tarball=$(fetch_checked "$english_package" "$english_integrity")
  tar -xzf "$tarball" -C "$work" package/words.txt package/license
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

make_offensive() {
  echo "english.offensive, russian.offensive:"
  local tarball
  tarball=$(fetch_checked "$offensive_package" "$offensive_integrity")
  mkdir -p "$work/offensive"
  tar -xzf "$tarball" -C "$work/offensive" package/en.json package/ru.json package/LICENSE
  # The package's entries of one word in the alphabet, upper-cased, Ё written as Е, that the
  # dictionary holds; less the dropped ones, plus the added ones (each must be in the
  # dictionary). Written in Windows-1251, one word a line, sorted by bytes.
  local language code
  for language in english russian; do
    code=${language:0:2}
    local -n dropped="${language}_dropped" added="${language}_added"
    python3 - "$work/offensive/package/$code.json" "data/$language.dic" "data/$language.offensive" \
      "$language" "${dropped[*]}" "${added[*]}" <<'PYTHON'
import json, sys

entries_path, dic_path, out_path, language, dropped, added = sys.argv[1:]
# The dictionary file (dictionary/DictionaryFile.h): a 48-byte header, then the word list with
# every byte XORed with the key.
key = b"Vlora"
body = open(dic_path, "rb").read()[48:]
words = set(bytes(b ^ key[i % len(key)] for i, b in enumerate(body)).split(b"\n")) - {b""}
alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ" if language == "english" else "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"

def normal(entry):
    word = entry.upper().replace("Ё", "Е")
    return word if word and all(c in alphabet for c in word) else None

taken = {w for w in map(normal, json.load(open(entries_path, encoding="utf-8"))) if w}
kept = {w for w in taken if w.encode("cp1251") in words}
for word in dropped.split():
    if word not in kept:
        sys.exit(f"{language}: {word} is dropped but is no kept entry of the package")
    kept.discard(word)
for word in added.split():
    if word.encode("cp1251") not in words:
        sys.exit(f"{language}: {word} is added but is not in {dic_path}")
    if word in kept:
        sys.exit(f"{language}: {word} is added but the package has it already")
    kept.add(word)
lines = sorted(w.encode("cp1251") for w in kept)
open(out_path, "wb").write(b"".join(w + b"\n" for w in lines))
print(f"  {out_path}: {len(lines)} words")
PYTHON
  done
  {
    echo "english.offensive and russian.offensive list the words the computer never plays. They"
    echo "are adapted from the npm package $offensive_package"
    echo "(tarball integrity $offensive_integrity):"
    echo "\"List of Dirty, Naughty, Obscene, and Otherwise Bad Words\" by its contributors,"
    echo "https://github.com/LDNOOBW/List-of-Dirty-Naughty-Obscene-and-Otherwise-Bad-Words,"
    echo "licensed under Creative Commons Attribution 4.0 International (CC BY 4.0):"
    echo "https://creativecommons.org/licenses/by/4.0/"
    echo
    echo "Changes: only the entries of en.json and ru.json that are words of english.dic and"
    echo "russian.dic are taken, upper-cased, with Ё written as Е, in Windows-1251; some are"
    echo "left out and other words are added (the reasons are in the README of the data folder)."
    echo
    echo "The package's licence file follows."
    echo
    cat "$work/offensive/package/LICENSE"
  } > data/offensive.copyright
}

for language in "${languages[@]}"; do
  "make_$language"
done
