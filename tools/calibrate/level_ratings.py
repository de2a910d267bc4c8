#!/usr/bin/env python3
"""The fixed ratings of the computer's levels from tessarix-play tournaments between them.

Reads the outputs of tessarix-play named LANGUAGE-A-B.txt (A and B the levels as listed in
--seats) and fits one rating per level by maximum likelihood on the logistic curve the ratings
use (a rating difference d gives the stronger an expected score of 1 / (1 + 10^(-d/400))), a
draw counting half and half a win added to each side of a pairing (so that a pairing one level
always wins still gives a finite gap). Level 2, the game's default, is fixed at 1500, where a new player starts.
Prints each level's rating and its standard error, from the curvature of the likelihood.

    tools/calibrate/level_ratings.py RESULTS_FOLDER
"""
import glob
import math
import os
import re
import sys

ANCHOR = 2
SCALE = 400 / math.log(10)


def results(folder):
    pairs = {}
    for path in sorted(glob.glob(os.path.join(folder, "*-*-*.txt"))):
        name = os.path.basename(path)[:-4]
        _, a, b = name.rsplit("-", 2)
        with open(path) as f:
            last = f.read().strip().splitlines()[-1]
        m = re.match(r"wins (\d+) (\d+) draws (\d+)", last)
        if not m:
            continue
        wa, wb, d = map(int, m.groups())
        key = (int(a), int(b))
        old = pairs.get(key, (0, 0))
        pairs[key] = (old[0] + wa + d / 2, old[1] + wb + d / 2)
        print(f"{name}: {wa} {wb} draws {d}")
    return {key: (sa + 0.5, sb + 0.5) for key, (sa, sb) in pairs.items()}


def fit(pairs):
    levels = sorted({x for p in pairs for x in p})
    r = {x: 0.0 for x in levels}
    for _ in range(2000):  # Newton steps per level, the anchor held
        for x in levels:
            if x == ANCHOR:
                continue
            grad = hess = 0.0
            for (a, b), (sa, sb) in pairs.items():
                if x not in (a, b):
                    continue
                own, other = (sa, sb) if x == a else (sb, sa)
                opp = b if x == a else a
                n = own + other
                p = 1 / (1 + math.exp(-(r[x] - r[opp])))
                grad += own - n * p
                hess += n * p * (1 - p)
            r[x] += grad / hess
    errors = {}
    for x in levels:
        hess = sum((sa + sb) * (1 / (1 + math.exp(-(r[a] - r[b])))) * (1 - 1 / (1 + math.exp(-(r[a] - r[b]))))
                   for (a, b), (sa, sb) in pairs.items() if x in (a, b))
        errors[x] = SCALE / math.sqrt(hess) if x != ANCHOR else 0.0
    return {x: 1500 + SCALE * (v - r[ANCHOR]) for x, v in r.items()}, errors


def main():
    pairs = results(sys.argv[1])
    ratings, errors = fit(pairs)
    for level in sorted(ratings):
        print(f"level {level}: {ratings[level]:.0f} (standard error {errors[level]:.0f})")


if __name__ == "__main__":
    main()
