#!/usr/bin/env python3
"""Prints the common nouns of a Hunspell Russian dictionary, nominative singular, one per line.

Usage: russian_nouns.py ru_RU.dic ru_RU.aff [EXTRA.txt] > nouns.txt   (UTF-8 in and out)

The .dic lists lemmas with affix flags, for example
    стол/K   книга/I   ночь/N   читать/BLMP   красный/AS   Москва/H
Each flag is a set of suffix rules in the .aff. The flags whose rules decline nouns (case
endings such as -ом, -ами, -ях) are NOUN_FLAGS below; the verb flags conjugate (-ешь, -ться)
and the adjective flags decline adjectives (-ого, -ому) or build short forms and comparatives.
A lemma is taken when a noun flag fits its ending:
  F G J K N  any ending (masculine, neuter and soft-sign nouns)
  H I        -а, -я only (their other lemmas are instrumental forms such as "водицей")
  O          not -а, -я, -ы, -и (those lemmas are plurals such as "вёдра", "люди") and not
             -ий (possessive adjectives such as "волчий")
  E          -я, -ь, and only without the adjective flag A (with it, E builds comparatives)
Lemmas with a capital letter (names, places, abbreviations) and the cardinal numbers five to
thirty are left out. Nouns that take no suffix rules at all (пальто, время, путь) cannot be
told from other words by their flags; the optional EXTRA file names such nouns by hand, and
each must be a line of the .dic.

Ё, letters outside the alphabet and lengths are left to makedict.
"""
import sys

NOUN_FLAGS = set("EFGHIJKNO")
ADJECTIVE_FLAG = "A"
PLURAL_ENDINGS = ("ы", "и")
# Cardinal numbers decline like nouns of the soft-sign flag but are numerals.
NUMERALS = {"пять", "шесть", "семь", "восемь", "девять", "десять", "двадцать", "тридцать"}


def check_noun_flags(aff_path):
    """Stops when the .aff no longer gives the noun flags the case endings this script expects."""
    endings = {}
    with open(aff_path, encoding="utf-8") as aff:
        for line in aff:
            parts = line.split()
            if len(parts) >= 5 and parts[0] == "SFX":
                endings.setdefault(parts[1], set()).add(parts[3])
    expected = {"J": "ом", "K": "ами", "H": "ой", "I": "ою", "N": "ями", "F": "и", "O": "ами",
                "G": "ями", "E": "ей"}
    for flag, ending in expected.items():
        if ending not in endings.get(flag, set()):
            sys.exit(f"{aff_path}: flag {flag} has no ending -{ending}; the noun flags have changed")


def is_noun(lemma, flags):
    if lemma != lemma.lower() or lemma.endswith(PLURAL_ENDINGS):
        return False
    if lemma in NUMERALS or lemma.endswith("надцать"):
        return False
    if flags & set("FGJKN"):
        return True
    if flags & set("HI") and lemma.endswith(("а", "я")):
        return True
    if "O" in flags and not lemma.endswith(("а", "я", "ий")):
        return True
    if "E" in flags and ADJECTIVE_FLAG not in flags and lemma.endswith(("я", "ь")):
        return True
    return False


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    dic_path, aff_path = sys.argv[1], sys.argv[2]
    check_noun_flags(aff_path)

    lemmas = set()
    nouns = []
    with open(dic_path, encoding="utf-8") as dic:
        next(dic)  # the number of lines
        for line in dic:
            lemma, _, flags = line.strip().partition("/")
            lemmas.add(lemma)
            if set(flags) & NOUN_FLAGS and is_noun(lemma, set(flags)):
                nouns.append(lemma)

    if len(sys.argv) == 4:
        with open(sys.argv[3], encoding="utf-8") as extra:
            words = [line.split("#")[0].strip() for line in extra]
        words = [word for word in words if word]
        unknown = [word for word in words if word not in lemmas]
        if unknown:
            sys.exit(f"{sys.argv[3]}: not in {dic_path}: {' '.join(unknown)}")
        nouns += words

    sys.stdout.write("".join(noun + "\n" for noun in nouns))


if __name__ == "__main__":
    main()
