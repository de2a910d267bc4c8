#!/usr/bin/env python3
"""Writes the board table files that ship in data/.

Each board is drawn here as a picture, one character per square:
  T triple word  D double word  t triple letter  d double letter  * star  . plain  # hole
and written as the table format: rows, columns, then one digit per square.
"""
import pathlib
import sys

KIND = {'#': 0, '.': 1, 'd': 2, 't': 3, 'D': 4, 'T': 5, '*': 6}


def mirror(quadrant):
    """A symmetric board from its top-left quadrant, middle row and column included."""
    rows = [row + row[-2::-1] for row in quadrant]
    return rows + rows[-2::-1]


CLASSIC = mirror([
    "T..d...T",
    ".D...t..",
    "..D...d.",
    "d..D...d",
    "....D...",
    ".t...t..",
    "..d...d.",
    "T..d...*",
])

GRAND = mirror([
    "T...d...T",
    ".D....t..",
    "..D....d.",
    "d..D....d",
    "....D....",
    ".t...t...",
    "..d...d..",
    ".....d.D.",
    "T..d....*",
])


def diamond():
    """The classic squares inside a diamond: the corners are holes, and the triple words move to
    the diamond's edge."""
    board = [list(row) for row in CLASSIC]
    for r in range(15):
        for c in range(15):
            distance = abs(r - 7) + abs(c - 7)
            if distance > 10:
                board[r][c] = '#'
            elif distance == 10 and abs(r - 7) == abs(c - 7):
                board[r][c] = 'T'
    return ["".join(row) for row in board]


TWIN = [
    "T..d..T..d..T",
    ".D...t.t...D.",
    "..D.......D..",
    "d..D..d..D..d",
    "....D...D....",
    ".t.........t.",
    "T..*..D..*..T",
    ".t.........t.",
    "....D...D....",
    "d..D..d..D..d",
    "..D.......D..",
    ".D...t.t...D.",
    "T..d..T..d..T",
]

BOARDS = {"Classic": CLASSIC, "Diamond": diamond(), "Grand": GRAND, "Twin": TWIN}


def write(folder, name, picture):
    assert all(len(row) == len(picture[0]) for row in picture), name
    lines = [str(len(picture)), str(len(picture[0]))]
    lines += [" ".join(str(KIND[ch]) for ch in row) for row in picture]
    (folder / f"{name}.tbl").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "data")
    for name, picture in BOARDS.items():
        write(out, name, picture)
