#!/usr/bin/env python3
"""Draws the game's pictures as SVG files.

    tools/pictures/draw_pictures.py            # writes resources/pictures/*.svg and the icon

The SVG files are committed; this script is their source. Change a picture here, run the script,
then look at the result with build/<dir>/tools/render_pictures/render_pictures (PNGs, a contact
sheet and mock-ups of the screens).

The files are plain SVG Tiny as Qt's renderer reads it: no filters, masks or clip paths, and every
file starts with "<svg" so that the image reader recognises it without a file extension.
Lettering is drawn as strokes, so no picture depends on the fonts of the machine.
"""
import math
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parents[2]
PICTURES = ROOT / "resources" / "pictures"
ICONS = ROOT / "resources" / "icons"


# ---------------------------------------------------------------------------------------------
# SVG building blocks


def fmt(v):
    """A number with at most two decimals and no trailing zeros."""
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def document(width, height, title, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
            f' version="1.2" baseProfile="tiny" width="{width}" height="{height}"'
            f' viewBox="0 0 {width} {height}">\n'
            f"<title>{title}</title>\n<defs>\n{''.join(defs)}</defs>\n{''.join(body)}</svg>\n")


def stops(items):
    out = []
    for item in items:
        offset, colour = item[0], item[1]
        opacity = item[2] if len(item) > 2 else 1
        extra = f' stop-opacity="{fmt(opacity)}"' if opacity != 1 else ""
        out.append(f'<stop offset="{fmt(offset)}" stop-color="{colour}"{extra}/>')
    return "".join(out)


def linear(gid, x1, y1, x2, y2, items, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    return (f'<linearGradient id="{gid}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}"'
            f' y2="{fmt(y2)}"{units}>{stops(items)}</linearGradient>\n')


def radial(gid, cx, cy, r, items, user=False, fx=None, fy=None):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    focus = f' fx="{fmt(fx)}" fy="{fmt(fy)}"' if fx is not None else ""
    return (f'<radialGradient id="{gid}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{focus}'
            f"{units}>{stops(items)}</radialGradient>\n")


def attrs(**kw):
    return "".join(f' {k.replace("_", "-")}="{fmt(v) if isinstance(v, float) else v}"'
                   for k, v in kw.items() if v is not None)


def rect(x, y, w, h, rx=0, **kw):
    corner = f' rx="{fmt(rx)}" ry="{fmt(rx)}"' if rx else ""
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{corner}'
            f"{attrs(**kw)}/>\n")


def path(d, **kw):
    return f'<path d="{d}"{attrs(**kw)}/>\n'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{attrs(**kw)}/>\n'


def ellipse(cx, cy, rx, ry, **kw):
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"'
            f"{attrs(**kw)}/>\n")


def group(content, transform=None, **kw):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{attrs(**kw)}>\n{''.join(content)}</g>\n"


def polygon(points):
    return "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + " Z"


def star_points(cx, cy, outer, inner, count=5, rotation=-90):
    points = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / count)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def rounded_star(cx, cy, outer, inner, count=5, rotation=-90, soft=0.18):
    """A star whose points and notches are slightly rounded (quadratic corners)."""
    pts = star_points(cx, cy, outer, inner, count, rotation)
    n = len(pts)
    d = []
    for i in range(n):
        p, prev, nxt = pts[i], pts[i - 1], pts[(i + 1) % n]
        a = (p[0] + (prev[0] - p[0]) * soft, p[1] + (prev[1] - p[1]) * soft)
        b = (p[0] + (nxt[0] - p[0]) * soft, p[1] + (nxt[1] - p[1]) * soft)
        d.append(("M" if i == 0 else "L") + f"{fmt(a[0])} {fmt(a[1])}")
        d.append(f"Q{fmt(p[0])} {fmt(p[1])} {fmt(b[0])} {fmt(b[1])}")
    return " ".join(d) + " Z"


# ---------------------------------------------------------------------------------------------
# Lettering: a small stroke alphabet on a 10 x 14 grid, drawn with round caps and joins.

GLYPHS = {
    "V": "M0 0 L5 14 L10 0",
    "E": "M9.5 0 H0 V14 H9.5 M0 7 H7.5",
    "L": "M0 0 V14 H9",
    "O": "M5 0 C8.2 0 10 2.9 10 7 C10 11.1 8.2 14 5 14 C1.8 14 0 11.1 0 7 C0 2.9 1.8 0 5 0 Z",
    "R": "M0 14 V0 H5.3 C8 0 9.6 1.6 9.6 3.9 C9.6 6.2 8 7.6 5.3 7.6 H0 M5 7.6 L9.8 14",
    "A": "M0 14 L5 0 L10 14 M1.9 8.9 H8.1",
    "S": "M9.4 2.2 C8.4 0.7 6.9 0 5 0 C2.3 0 0.6 1.5 0.6 3.6 C0.6 8.2 9.6 5.6 9.6 10.3"
         " C9.6 12.6 7.7 14 5 14 C2.9 14 1.2 13.2 0.3 11.6",
    "T": "M0 0 H10 M5 0 V14",
    "W": "M0 0 L2.6 14 L5 4.5 L7.4 14 L10 0",
    "D": "M0 0 V14 H4 C7.9 14 10 11.4 10 7 C10 2.6 7.9 0 4 0 Z",
    "1": "M1.6 3 L5.4 0 V14",
    "2": "M0.6 3.2 C1.2 1.2 2.9 0 5 0 C7.6 0 9.4 1.6 9.4 4 C9.4 7.6 3.2 9.8 0.4 14 H9.8",
    "4": "M7.2 14 V0 L0 9.6 H10",
}
GLYPH_WIDTH = {"1": 6, "4": 10}


def glyph(char, x, y, height, colour, width=None, opacity=None):
    """One stroke glyph with its top-left corner at (x, y), `height` units tall."""
    s = height / 14
    stroke = (width if width is not None else 2.3) / s
    return path(GLYPHS[char], transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})",
                fill="none", stroke=colour, stroke_width=stroke, stroke_linecap="round",
                stroke_linejoin="round", opacity=opacity)


def glyph_centred(char, cx, cy, height, colour, width=None):
    w = GLYPH_WIDTH.get(char, 10) * height / 14
    return glyph(char, cx - w / 2, cy - height / 2, height, colour, width)


# ---------------------------------------------------------------------------------------------
# Squares and tiles. Every one is drawn on a 32 x 32 box and is fully opaque: the board draws
# them with a plain copy, so a transparent corner would show as black.

SQUARE_STYLES = {
    # name: (edge, rim light, rim shade, face top, face bottom)
    "plain": ("#9ba4af", "#ffffff", "#b9c1cb", "#edf0f4", "#dde2e8"),
    "double_letter": ("#5f9ec6", "#e6f6ff", "#7fbbe0", "#c3e7fb", "#a3d6f3"),
    "triple_letter": ("#17447c", "#6fa6e6", "#1f528f", "#3c82d2", "#2b68b5"),
    "double_word": ("#6a9f52", "#f0fbe6", "#95c87c", "#d6f2c4", "#bce4a4"),
    "triple_word": ("#8f241d", "#ffb3a8", "#b8352b", "#f06c5f", "#d6443a"),
    "start": ("#9ba4af", "#ffffff", "#b9c1cb", "#e6e9ee", "#d5dae1"),
}

TILE_STYLES = {
    # name: (edge, rim light, rim shade, face top, face bottom)
    "green": ("#347a2a", "#dff7d2", "#46943a", "#a8e292", "#7bc962"),
    "yellow": ("#9c7410", "#fff8d6", "#c99b22", "#ffeca6", "#fbd45a"),
}


def square_layers(prefix, style, rim=1.4, radius=3.2):
    """Defs and body of a flat board square with a light bevel."""
    edge, light, shade, top, bottom = style
    defs = [linear(f"{prefix}Rim", 0, 0, 1, 1, [(0, light), (0.5, light, 0.9), (1, shade)]),
            linear(f"{prefix}Face", 0, 0, 0, 1, [(0, top), (1, bottom)])]
    body = [rect(0, 0, 32, 32, fill=edge),
            rect(0.9, 0.9, 30.2, 30.2, radius, fill=f"url(#{prefix}Rim)"),
            rect(0.9 + rim, 0.9 + rim, 30.2 - 2 * rim, 30.2 - 2 * rim, radius - 0.8,
                 fill=f"url(#{prefix}Face)")]
    return defs, body


def tile_layers(prefix, style):
    """Defs and body of a raised letter tile: a deeper bevel and a soft gloss on the face."""
    edge, light, shade, top, bottom = style
    defs = [linear(f"{prefix}Rim", 0, 0, 1, 1, [(0, light), (0.45, light, 0.85), (1, shade)]),
            linear(f"{prefix}Face", 0, 0, 0, 1, [(0, top), (1, bottom)]),
            linear(f"{prefix}Gloss", 0, 0, 0, 1, [(0, "#ffffff", 0.55), (1, "#ffffff", 0)])]
    body = [rect(0, 0, 32, 32, fill=edge),
            rect(0.8, 0.8, 30.4, 30.4, 4, fill=f"url(#{prefix}Rim)"),
            rect(3, 3, 26, 26, 2.6, fill=f"url(#{prefix}Face)"),
            rect(4, 3.6, 24, 9, 2.2, fill=f"url(#{prefix}Gloss)")]
    return defs, body


def joker_layers(prefix, style):
    """A joker tile: the rim of its kind (green settled, yellow fresh) around a violet face with a
    pale star, so that a joker on the board stands out from the real tiles at a glance."""
    edge, light, shade, _, _ = TILE_STYLES[style]
    defs = [linear(f"{prefix}Rim", 0, 0, 1, 1, [(0, light), (0.45, light, 0.85), (1, shade)]),
            linear(f"{prefix}Face", 0, 0, 0, 1, [(0, "#e6d4fb"), (1, "#c3a2ee")]),
            linear(f"{prefix}Gloss", 0, 0, 0, 1, [(0, "#ffffff", 0.5), (1, "#ffffff", 0)])]
    body = [rect(0, 0, 32, 32, fill=edge),
            rect(0.8, 0.8, 30.4, 30.4, 4, fill=f"url(#{prefix}Rim)"),
            rect(3, 3, 26, 26, 2.6, fill=f"url(#{prefix}Face)", stroke="#7b4fc4",
                 stroke_width=1.1),
            path(rounded_star(16, 16.6, 12.5, 5.6), fill="#ffffff", opacity=0.45),
            rect(4, 3.6, 24, 9, 2.2, fill=f"url(#{prefix}Gloss)")]
    return defs, body


def joker_corner(colour="#d3302a"):
    """The red corner that marks a joker: a small triangle in the top-right of the face."""
    return [path("M20.2 3 H26.4 Q29 3 29 5.6 V11.8 Z", fill=colour),
            path("M21.6 3.6 H26.2 Q28.2 3.6 28.4 5.4", fill="none", stroke="#ff9d95",
                 stroke_width=0.7, stroke_linecap="round")]


def pips(kind, count, colour="#ffffff", opacity=0.75):
    """Small marks that tell the premium squares apart without relying on colour alone."""
    out = []
    offsets = {2: [(-4.2, 4.2), (4.2, -4.2)], 3: [(-6, 6), (0, 0), (6, -6)]}[count]
    for dx, dy in offsets:
        cx, cy = 16 + dx, 16 + dy
        if kind == "dot":
            out.append(circle(cx, cy, 2.1, fill=colour, opacity=opacity))
        else:
            out.append(path(polygon([(cx, cy - 3), (cx + 3, cy), (cx, cy + 3), (cx - 3, cy)]),
                            fill=colour, opacity=opacity))
    return out


def write(name, text, folder=PICTURES):
    (folder / name).write_text(text, encoding="utf-8")


def draw_squares():
    # Pale squares carry marks in a deeper shade of their own colour, strong ones white marks.
    for number, name, style, title, marks in [
            (168, "plain-square", "plain", "Plain square, also the face of a loose tile", None),
            (169, "double-letter", "double_letter", "Double letter square",
             ("dot", 2, "#4b98cc", 0.9)),
            (167, "triple-letter", "triple_letter", "Triple letter square",
             ("dot", 3, "#ffffff", 0.8)),
            (166, "double-word", "double_word", "Double word square",
             ("diamond", 2, "#5f9d44", 0.85)),
            (170, "triple-word", "triple_word", "Triple word square",
             ("diamond", 3, "#ffffff", 0.8))]:
        defs, body = square_layers("s", SQUARE_STYLES[style])
        if marks:
            body += pips(*marks)
        write(f"{number}-{name}.svg", document(32, 32, title, defs, body))

    defs, body = square_layers("s", SQUARE_STYLES["start"])
    defs += [linear("star", 0, 0, 0, 1, [(0, "#ffc24a"), (1, "#f27d10")]),
             linear("starGloss", 0, 0, 0, 1, [(0, "#ffffff", 0.7), (1, "#ffffff", 0)])]
    body += [path(rounded_star(16, 16.8, 13, 5.6), fill="#c25a00"),
             path(rounded_star(16, 16.3, 12, 5.1), fill="url(#star)"),
             path(rounded_star(16, 15.2, 7.5, 3.3), fill="url(#starGloss)")]
    write("171-start-square.svg", document(32, 32, "Start square: an orange star", defs, body))


def draw_tiles():
    for number, name, style, title, extra in [
            (205, "settled-tile", "green", "Settled tile", []),
            (194, "fresh-tile", "yellow", "Fresh tile of this turn", [])]:
        defs, body = tile_layers("t", TILE_STYLES[style])
        write(f"{number}-{name}.svg", document(32, 32, title, defs, body + extra))
    for number, name, style, title in [
            (200, "settled-joker", "green", "Settled joker: violet face, green rim"),
            (195, "fresh-joker", "yellow", "Fresh joker of this turn: violet face, yellow rim")]:
        defs, body = joker_layers("t", style)
        write(f"{number}-{name}.svg", document(32, 32, title, defs, body + joker_corner()))

    defs, body = tile_layers("t", TILE_STYLES["yellow"])
    body += [rect(1.6, 1.6, 28.8, 28.8, 3.6, fill="none", stroke="#d3302a", stroke_width=2.6),
             rect(3.2, 3.2, 25.6, 25.6, 2.4, fill="none", stroke="#ff8a80", stroke_width=0.6)]
    write("192-selected-tile.svg", document(32, 32, "Selected tile", defs, body))


# ---------------------------------------------------------------------------------------------
# Shared scenery: sky, faint tiles, waves


def sky_defs(prefix="sky", top="#e7f4fd", middle="#d5ebf9", bottom="#c3e0f5"):
    return [linear(prefix, 0, 0, 0, 1, [(0, top), (0.6, middle), (1, bottom)])]


def faint_tiles(seed, area, count, avoid=(), size=(16, 40), opacity=0.3, stroke="#8fc2e6"):
    """Scattered, slightly turned tile outlines; `avoid` lists rectangles to keep clear."""
    rng = random.Random(seed)
    x0, y0, x1, y1 = area
    placed = []
    out = []
    attempts = 0
    while len(placed) < count and attempts < count * 200:
        attempts += 1
        s = rng.uniform(*size)
        x, y = rng.uniform(x0, x1 - s), rng.uniform(y0, y1 - s)
        cx, cy = x + s / 2, y + s / 2
        if any(ax0 - s / 2 < cx < ax1 + s / 2 and ay0 - s / 2 < cy < ay1 + s / 2
               for ax0, ay0, ax1, ay1 in avoid):
            continue
        if any(math.hypot(cx - px, cy - py) < (s + ps) * 0.75 for px, py, ps in placed):
            continue
        placed.append((cx, cy, s))
        angle = rng.uniform(-28, 28)
        o = opacity * rng.uniform(0.65, 1.1)
        inner = s * 0.16
        out.append(group([
            rect(-s / 2, -s / 2, s, s, s * 0.16, fill="#ffffff", fill_opacity=o * 1.1,
                 stroke=stroke, stroke_opacity=o * 1.6, stroke_width=1),
            rect(-s / 2 + inner, -s / 2 + inner, s - 2 * inner, s - 2 * inner, s * 0.1,
                 fill="none", stroke="#ffffff", stroke_opacity=o * 1.8, stroke_width=0.8),
        ], transform=f"translate({fmt(cx)} {fmt(cy)}) rotate({fmt(angle)})"))
    return out


def wave_path(y_left, y_mid, y_right, width, height, sway=16, phase=0):
    """A soft double wave across the full width, filled down to the bottom edge."""
    w = width
    return (f"M0 {fmt(y_left)} C{fmt(w * 0.17)} {fmt(y_left - sway + phase)}"
            f" {fmt(w * 0.32)} {fmt(y_mid + sway)} {fmt(w * 0.5)} {fmt(y_mid)}"
            f" S{fmt(w * 0.83)} {fmt(y_right - sway - phase)} {fmt(w)} {fmt(y_right)}"
            f" V{fmt(height)} H0 Z")


def waves(top, width=480, height=540, palette=None, crest=True):
    """Three layered waves whose highest crest is near `top`."""
    back, middle, front_top, front_bottom = palette or ("#a9d5f3", "#5aa4dd", "#2f7dc4", "#1a5598")
    defs = [linear("waveFront", 0, 0, 0, 1, [(0, front_top), (1, front_bottom)]),
            linear("waveMiddle", 0, 0, 0, 1, [(0, middle), (1, front_top)])]
    body = [path(wave_path(top + 6, top + 2, top - 2, width, height, 14, 4), fill=back,
                 opacity=0.85),
            path(wave_path(top + 16, top + 18, top + 10, width, height, 15, -3),
                 fill="url(#waveMiddle)"),
            path(wave_path(top + 32, top + 30, top + 26, width, height, 13, 5),
                 fill="url(#waveFront)")]
    if crest:
        crest_d = wave_path(top + 32, top + 30, top + 26, width, height, 13, 5).split(" V")[0]
        body.append(path(crest_d, fill="none", stroke="#ffffff", stroke_opacity=0.45,
                         stroke_width=1.4))
        crest_d = wave_path(top + 16, top + 18, top + 10, width, height, 15, -3).split(" V")[0]
        body.append(path(crest_d, fill="none", stroke="#ffffff", stroke_opacity=0.3,
                         stroke_width=1))
    return defs, body


def main_background():
    defs = sky_defs()
    defs.append(radial("glow", 240, 230, 300, [(0, "#ffffff", 0.55), (1, "#ffffff", 0)],
                       user=True))
    body = [rect(0, 0, 480, 540, fill="url(#sky)"), rect(0, 0, 480, 540, fill="url(#glow)")]
    body += faint_tiles(193, (0, 24, 480, 470), 58, size=(16, 42), avoid=[(80, 196, 400, 290)])
    wdefs, wbody = waves(456)
    return defs + wdefs, body + wbody


def main_title():
    """The title over the middle of the background, on a transparent canvas of the same size.
    Before the first game the board has no size and the screen shows it; every board covers it
    (the smallest, 13 x 13, spans x 58..422 and y 68..432). It is a picture of its own so that a
    wide window can repeat the background beside the board without repeating the title."""
    defs = tile_defs()
    body = title_tiles(240, 222, 40, 4)
    body.append(path(rounded_star(240, 282, 7, 3), fill="#f5b721", stroke="#b8860b",
                     stroke_width=0.7))
    body.append(path("M170 282 H226 M254 282 H310", fill="none", stroke="#2f7dc4",
                     stroke_width=1.2, stroke_linecap="round", opacity=0.6))
    return defs, body


def draw_main_background():
    defs, body = main_background()
    write("193-main-background.svg",
          document(480, 540, "Game screen background, without the title", defs, body))
    defs, body = main_title()
    write("225-main-title.svg", document(480, 540, "Game screen title", defs, body))


def draw_sheet_background():
    defs = sky_defs(top="#f4fafe", middle="#eaf4fc", bottom="#dcedfa")
    body = [rect(0, 0, 480, 540, fill="url(#sky)")]
    body += faint_tiles(141, (0, 384, 480, 480), 12, size=(14, 30), opacity=0.28)
    body += faint_tiles(142, (380, 210, 480, 384), 5, size=(12, 24), opacity=0.16)
    wdefs, wbody = waves(478, palette=("#cfe7f8", "#9ccbee", "#6fb0e3", "#4d8fcf"))
    write("141-sheet-background.svg",
          document(480, 540, "Settings and dictionary background", defs + wdefs, body + wbody))


# ---------------------------------------------------------------------------------------------
# Status bar and turn markers


def draw_status_bar():
    defs = [linear("bar", 0, 0, 0, 1, [(0, "#e2f8d4"), (0.45, "#bfeaa4"), (0.55, "#abe08c"),
                                       (1, "#8fd06e")]),
            linear("sheen", 0, 0, 1, 0, [(0, "#ffffff", 0), (0.5, "#ffffff", 0.35),
                                         (1, "#ffffff", 0)])]
    body = [rect(0, 0, 480, 31, fill="url(#bar)"),
            rect(0, 0, 480, 13, fill="url(#sheen)"),
            rect(0, 0, 480, 1, fill="#f6fff0"),
            rect(0, 28.5, 480, 1.5, fill="#5fae44"),
            rect(0, 30, 480, 1, fill="#3f8a2c", opacity=0.6)]
    write("206-status-bar.svg", document(480, 31, "Status bar", defs, body))


def draw_turn_markers():
    # Pointing left; the right marker is the mirror image.
    arrow = polygon([(1.5, 11.5), (12.5, 1.5), (12.5, 7), (28.5, 7), (28.5, 16), (12.5, 16),
                     (12.5, 21.5)])
    defs = [linear("arrow", 0, 0, 0, 1, [(0, "#4cc35b"), (0.5, "#229a37"), (1, "#137a27")]),
            linear("shine", 0, 0, 0, 1, [(0, "#ffffff", 0.65), (1, "#ffffff", 0)])]
    shape = [path(arrow, fill="#0b4d17", opacity=0.25, transform="translate(0.6 1)"),
             path(arrow, fill="url(#arrow)", stroke="#ffffff", stroke_width=1.6,
                  stroke_linejoin="round"),
             path(polygon([(5, 11), (12, 4.6), (12, 8.2), (27, 8.2), (27, 11)]),
                  fill="url(#shine)")]
    write("208-turn-left.svg", document(30, 23, "Turn marker: the first player", defs,
                                        [group(shape)]))
    write("209-turn-right.svg", document(30, 23, "Turn marker: the second player", defs,
                                         [group(shape, transform="matrix(-1 0 0 1 30 0)")]))


# ---------------------------------------------------------------------------------------------
# Rack and exchange panel


def slot_well(cx, cy, size=31, dark="#0e2a52", light="#5d8fcf"):
    h = size / 2
    return [rect(cx - h, cy - h + 0.8, size, size, 4, fill=light, opacity=0.45),
            rect(cx - h, cy - h, size, size, 4, fill=dark, opacity=0.55)]


def draw_rack():
    w, h = 282, 46
    # The rack is copied over the background, so its rounded corners show the background's own
    # picture of that spot: design rectangle (99, 480, 282, 46), centred above the wave.
    backdrop_defs, backdrop = main_background()
    defs = backdrop_defs + [linear("tray", 0, 0, 0, 1, [(0, "#3c6fb4"), (0.5, "#24528f"), (1, "#173b6c")]),
            linear("lip", 0, 0, 0, 1, [(0, "#6d9fe0"), (1, "#2a5a99")]),
            linear("rim", 0, 0, 0, 1, [(0, "#cfe6ff"), (1, "#7aa8dc")])]
    body = [group(backdrop, transform=f"translate({fmt(w / 2 - 240)} -480)"),
            rect(0, 0, w, h, 11, fill="#0d2b55"),
            rect(1, 1, w - 2, h - 2, 10, fill="url(#rim)"),
            rect(2.5, 2.5, w - 5, h - 5, 9, fill="url(#tray)"),
            rect(6, 4, w - 12, 5, 2.5, fill="#ffffff", opacity=0.16)]
    for i in range(7):
        body += slot_well(w * (i + 1) / 8, h / 2)
    body += [rect(3, 37, w - 6, 6.5, 3.2, fill="url(#lip)"),
             rect(8, 37.6, w - 16, 1.2, 0.6, fill="#ffffff", opacity=0.45)]
    write("173-rack.svg", document(w, h, "Rack", defs, body))


def circle_arrows(cx, cy, r, width, colour, head=1.0, gap=30, count=2, rotation=0):
    """Arrows chasing each other round a circle (the exchange symbol)."""
    out = []
    span = 360 / count
    for k in range(count):
        a0 = math.radians(rotation + k * span + gap / 2)
        a1 = math.radians(rotation + (k + 1) * span - gap / 2 - 8)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        large = 1 if (a1 - a0) > math.pi else 0
        out.append(path(f"M{fmt(x0)} {fmt(y0)} A{fmt(r)} {fmt(r)} 0 {large} 1 {fmt(x1)} {fmt(y1)}",
                        fill="none", stroke=colour, stroke_width=width, stroke_linecap="round"))
        # Arrow head at the end of the arc, pointing along the direction of travel.
        tx, ty = -math.sin(a1), math.cos(a1)
        nx, ny = math.cos(a1), math.sin(a1)
        hl, hw = width * 1.9 * head, width * 1.45 * head
        tip = (x1 + tx * hl, y1 + ty * hl)
        out.append(path(polygon([tip, (x1 + nx * hw, y1 + ny * hw), (x1 - nx * hw, y1 - ny * hw)]),
                        fill=colour, stroke=colour, stroke_width=width * 0.3,
                        stroke_linejoin="round"))
    return out


def draw_exchange_panel():
    w, h = 45, 300
    defs = [linear("tray", 0, 0, 1, 0, [(0, "#e08a2a"), (0.5, "#c86e14"), (1, "#a9560c")]),
            linear("rim", 0, 0, 1, 0, [(0, "#ffd9a3"), (1, "#d9914a")])]
    # Square outer corners: the panel is copied over the board, whose squares vary.
    body = [rect(0, 0, w, h, fill="#6b3505"),
            rect(1, 1, w - 2, h - 2, 6, fill="url(#rim)"),
            rect(2.5, 2.5, w - 5, h - 5, 5, fill="url(#tray)"),
            rect(5, 4, 4, h - 8, 2, fill="#ffffff", opacity=0.16)]
    body += circle_arrows(w / 2, 11.5, 6, 1.9, "#fff3e0", head=0.9, rotation=-70)
    for i in range(7):
        body += slot_well(w / 2, h * (i + 1) / 8, dark="#5a2a02", light="#ffc47f")
    write("207-exchange-panel.svg", document(w, h, "Exchange panel", defs, body))


# ---------------------------------------------------------------------------------------------
# Buttons: raised keys on a transparent background


def key(prefix, x, y, w, h, r, colours, pressed, depth=5):
    """A rounded key: a darker base under a glossy face that sinks when pressed."""
    top, bottom, base, rim, glow = colours
    sink = depth - 1.5 if pressed else 0
    defs = [linear(f"{prefix}Face", 0, 0, 0, 1, [(0, top), (1, bottom)]),
            linear(f"{prefix}Gloss", 0, 0, 0, 1, [(0, "#ffffff", 0.6), (1, "#ffffff", 0.05)]),
            linear(f"{prefix}Inner", 0, 0, 0, 1, [(0, "#000000", 0.28), (1, "#000000", 0)])]
    body = [rect(x + 1, y + depth + 2, w - 2, h, r, fill="#0a2347", opacity=0.22),
            rect(x, y + depth, w, h, r, fill=base),
            rect(x, y + sink, w, h, r, fill=f"url(#{prefix}Face)", stroke=rim, stroke_width=1.2)]
    if pressed:
        body += [rect(x + 1, y + sink + 1, w - 2, h * 0.3, r - 1, fill=f"url(#{prefix}Inner)"),
                 rect(x - 1.8, y + sink - 1.8, w + 3.6, h + 3.6, r + 1.8, fill="none",
                      stroke=glow, stroke_width=2.4, opacity=0.95)]
    else:
        body.append(rect(x + 3, y + 2.5, w - 6, h * 0.44, r - 3, fill=f"url(#{prefix}Gloss)"))
    return defs, body, sink


def draw_exchange_buttons():
    for number, name, pressed in [(176, "exchange-button", False),
                                  (210, "exchange-button-pressed", True)]:
        colours = (("#f59a2e", "#d96d08", "#8f4404", "#a65306", "#ffe35c") if pressed else
                   ("#ffc35a", "#f08a1c", "#b35a06", "#c8680c", None))
        defs, body, sink = key("k", 4, 4, 44, 52, 12, colours, pressed)
        cx, cy = 26, 30 + sink
        body += circle_arrows(cx + 0.6, cy + 1.2, 13.6, 4.4, "#7a3a02", gap=34, rotation=-60,
                              head=1.0)
        body += circle_arrows(cx, cy, 13.6, 4.4, "#ffffff", gap=34, rotation=-60, head=1.0)
        body += [rect(cx - 4.6, cy - 4.6, 9.2, 9.2, 1.8, fill="#ffffff"),
                 rect(cx - 3.2, cy - 3.2, 6.4, 6.4, 1.2, fill="#fde2b8")]
        title = "Exchange button, pressed" if pressed else "Exchange button"
        write(f"{number}-{name}.svg", document(52, 65, title, defs, body))


def draw_done_buttons():
    for number, name, pressed in [(146, "done-button", False), (147, "done-button-pressed", True)]:
        colours = (("#45b04a", "#25862c", "#0f5416", "#1f6e25", "#bff58f") if pressed else
                   ("#7fd86d", "#36a33b", "#1c6b22", "#2a8330", None))
        defs, body, sink = key("k", 4, 4, 62, 57, 16, colours, pressed, depth=6)
        check = "M20 32.5 L30.5 43 L50.5 21.5"
        body += [path(check, fill="none", stroke="#0f4d14", stroke_width=8.5,
                      stroke_linecap="round", stroke_linejoin="round", opacity=0.55,
                      transform=f"translate(0.8 {fmt(1.6 + sink)})"),
                 path(check, fill="none", stroke="#ffffff", stroke_width=8,
                      stroke_linecap="round", stroke_linejoin="round",
                      transform=f"translate(0 {fmt(sink)})")]
        title = "Done button, pressed" if pressed else "Done button"
        write(f"{number}-{name}.svg", document(70, 68, title, defs, body))


# ---------------------------------------------------------------------------------------------
# Winner board


def laurel_branch(cx, cy, r, a_start, a_end, side, leaves=9, size=1.0, colour="#4e9a3c",
                  light="#7cc462"):
    """Leaves along a circular arc from angle a_start to a_end (degrees), stem included."""
    out = []
    a0, a1 = math.radians(a_start), math.radians(a_end)
    xs, ys = cx + r * math.cos(a0), cy + r * math.sin(a0)
    xe, ye = cx + r * math.cos(a1), cy + r * math.sin(a1)
    sweep = 1 if a1 > a0 else 0
    out.append(path(f"M{fmt(xs)} {fmt(ys)} A{fmt(r)} {fmt(r)} 0 0 {sweep} {fmt(xe)} {fmt(ye)}",
                    fill="none", stroke=colour, stroke_width=2.2 * size, stroke_linecap="round"))
    for i in range(leaves):
        t = (i + 0.6) / leaves
        a = a0 + (a1 - a0) * t
        px, py = cx + r * math.cos(a), cy + r * math.sin(a)
        tangent = math.degrees(a) + (90 if a1 > a0 else -90)
        scale = size * (1.0 - 0.35 * t)
        for k, offset in enumerate((-38, 38)):
            ang = tangent + offset
            fill = light if (k + i) % 2 else colour
            out.append(group([
                path("M0 0 C3 -3.6 10 -3.6 14 0 C10 3.6 3 3.6 0 0 Z", fill=fill),
                path("M1.5 0 H11.5", fill="none", stroke="#2f6b24", stroke_width=0.6,
                     opacity=0.6)],
                transform=f"translate({fmt(px)} {fmt(py)}) rotate({fmt(ang)}) "
                          f"scale({fmt(scale)})"))
    # A leaf at the tip
    tip = math.degrees(a1) + (90 if a1 > a0 else -90)
    out.append(path("M0 0 C3 -3.6 10 -3.6 14 0 C10 3.6 3 3.6 0 0 Z", fill=colour,
                    transform=f"translate({fmt(xe)} {fmt(ye)}) rotate({fmt(tip)}) "
                              f"scale({fmt(size * 0.62)})"))
    return out


def trophy(cx, top, s=1.0):
    """A golden cup with handles, a stem, a two-step base and a laurel "1" on its bowl."""
    defs = [linear("gold", 0, 0, 1, 0, [(0, "#b8860b"), (0.22, "#ffe27a"), (0.42, "#ffd23f"),
                                        (0.7, "#e0a516"), (1, "#9c6d05")]),
            linear("goldDark", 0, 0, 1, 0, [(0, "#8a5c02"), (0.3, "#d49b16"), (0.6, "#f0bd2c"),
                                            (1, "#7a4f00")]),
            linear("goldRim", 0, 0, 0, 1, [(0, "#fff2b0"), (1, "#e0a516")]),
            linear("plinth", 0, 0, 0, 1, [(0, "#5b3a1e"), (1, "#3a2410")]),
            linear("shine", 0, 0, 1, 0, [(0, "#ffffff", 0), (0.5, "#ffffff", 0.65),
                                         (1, "#ffffff", 0)])]

    def p(x, y):
        return f"{fmt(cx + x * s)} {fmt(top + y * s)}"

    body = []
    # Shadow on the ground
    body.append(ellipse(cx, top + 123 * s, 50 * s, 5 * s, fill="#0a3560", opacity=0.18))
    # Handles (behind the bowl)
    for sign in (-1, 1):
        body.append(path(f"M{p(sign * 40, 12)} C{p(sign * 66, 8)} {p(sign * 68, 44)}"
                         f" {p(sign * 26, 60)}", fill="none", stroke="#9c6d05",
                         stroke_width=9 * s, stroke_linecap="round"))
        body.append(path(f"M{p(sign * 40, 12)} C{p(sign * 66, 8)} {p(sign * 68, 44)}"
                         f" {p(sign * 26, 60)}", fill="none", stroke="#f5c842",
                         stroke_width=5.4 * s, stroke_linecap="round"))
    # Bowl
    bowl = (f"M{p(-46, 4)} H{fmt(cx + 46 * s)} C{p(46, 44)} {p(30, 66)} {p(8, 72)}"
            f" H{fmt(cx - 8 * s)} C{p(-30, 66)} {p(-46, 44)} {p(-46, 4)} Z")
    body.append(path(bowl, fill="url(#gold)", stroke="#8a5c02", stroke_width=1.2 * s))
    body.append(ellipse(cx, top + 4 * s, 46 * s, 6 * s, fill="url(#goldRim)", stroke="#8a5c02",
                        stroke_width=1.2 * s))
    body.append(ellipse(cx, top + 4.6 * s, 39 * s, 3.6 * s, fill="#b07a08"))
    body.append(path(f"M{p(-30, 12)} C{p(-32, 34)} {p(-24, 50)} {p(-12, 60)}", fill="none",
                     stroke="#ffffff", stroke_opacity=0.6, stroke_width=3.2 * s,
                     stroke_linecap="round"))
    # Stem and knot
    body.append(path(f"M{p(-8, 71)} C{p(-6, 80)} {p(-5, 86)} {p(-12, 94)} H{fmt(cx + 12 * s)}"
                     f" C{p(5, 86)} {p(6, 80)} {p(8, 71)} Z", fill="url(#goldDark)",
                     stroke="#8a5c02", stroke_width=1 * s))
    body.append(ellipse(cx, top + 79 * s, 9 * s, 3.4 * s, fill="url(#gold)", stroke="#8a5c02",
                        stroke_width=0.8 * s))
    # Base
    body.append(rect(cx - 30 * s, top + 93 * s, 60 * s, 7 * s, 2 * s, fill="url(#gold)",
                     stroke="#8a5c02", stroke_width=1 * s))
    body.append(rect(cx - 38 * s, top + 99 * s, 76 * s, 21 * s, 3 * s, fill="url(#plinth)",
                     stroke="#2a1808", stroke_width=1 * s))
    body.append(rect(cx - 22 * s, top + 104.5 * s, 44 * s, 10 * s, 1.5 * s, fill="url(#goldRim)",
                     stroke="#8a5c02", stroke_width=0.7 * s))
    # Laurel "1" on the bowl
    body += laurel_branch(cx, top + 34 * s, 21 * s, 118, 232, -1, leaves=5, size=0.62 * s,
                          colour="#7a5200", light="#a97a10")
    body += laurel_branch(cx, top + 34 * s, 21 * s, 62, -52, 1, leaves=5, size=0.62 * s,
                          colour="#7a5200", light="#a97a10")
    one = "M-5 -12 L3 -17 H6 V11 H11 V16 H-10 V11 H-4 V-6 L-6 -5 Z"
    body.append(path(one, fill="#7a4f00", transform=f"translate({p(0.8, 35.8)}) scale({fmt(s)})"))
    body.append(path(one, fill="#fff4c2", stroke="#8a5c02", stroke_width=0.8,
                     transform=f"translate({p(0, 35)}) scale({fmt(s)})"))
    return defs, body


def bunting(y, width, colours, flags=16, sag=16):
    out = []
    pts = []
    for i in range(flags + 1):
        t = i / flags
        pts.append((t * width, y + sag * 4 * t * (1 - t)))
    out.append(path("M" + " L".join(f"{fmt(x)} {fmt(yy)}" for x, yy in pts), fill="none",
                    stroke="#2d5d8f", stroke_width=1.2, opacity=0.8))
    for i in range(flags):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        colour = colours[i % len(colours)]
        out.append(path(polygon([(x0 + 2, y0), (x1 - 2, y1), (mx, my + 17)]), fill=colour))
        out.append(path(polygon([(x0 + 2, y0), (x1 - 2, y1), (mx, my + 6)]), fill="#ffffff",
                        opacity=0.25))
    return out


def confetti(seed, count, area, avoid):
    rng = random.Random(seed)
    colours = ["#f5b721", "#e2473d", "#3f8fd8", "#52b64a", "#f08a1c", "#8d5cd6"]
    out = []
    x0, y0, x1, y1 = area
    while len(out) < count:
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if any(ax0 - 6 < x < ax1 + 6 and ay0 - 6 < y < ay1 + 6 for ax0, ay0, ax1, ay1 in avoid):
            continue
        colour = rng.choice(colours)
        angle = rng.uniform(0, 180)
        if rng.random() < 0.7:
            shape = rect(-3.2, -1.4, 6.4, 2.8, 0.6, fill=colour)
        else:
            shape = circle(0, 0, 1.9, fill=colour)
        out.append(group([shape], transform=f"translate({fmt(x)} {fmt(y)}) rotate({fmt(angle)})",
                         opacity=fmt(rng.uniform(0.6, 0.95))))
    return out


def card(x, y, w, h, r=14, opacity=0.8):
    return [rect(x + 1.5, y + 3, w, h, r, fill="#0b3b6e", opacity=0.1),
            rect(x, y, w, h, r, fill="#ffffff", fill_opacity=opacity, stroke="#7db8e6",
                 stroke_width=1.6),
            rect(x + 5, y + 5, w - 10, h - 10, r - 4, fill="none", stroke="#ffffff",
                 stroke_width=1.2, opacity=0.9)]


def draw_winner_board():
    defs = sky_defs(top="#e4f3fd", middle="#d2eafa", bottom="#bfdff5")
    defs.append(radial("glory", 240, 250, 190, [(0, "#fff7c9", 0.95), (0.45, "#fff2b3", 0.5),
                                                (1, "#fff2b3", 0)], user=True))
    body = [rect(0, 0, 480, 540, fill="url(#sky)")]
    body += faint_tiles(140, (0, 40, 480, 470), 40, size=(16, 38), opacity=0.28,
                        avoid=[(10, 62, 470, 182), (150, 180, 330, 316), (70, 306, 410, 418)])
    # Rays of light behind the trophy
    rays = []
    for i in range(18):
        a0 = math.radians(i * 20)
        a1 = math.radians(i * 20 + 9)
        R = 300
        rays.append(path(polygon([(240, 250), (240 + R * math.cos(a0), 250 + R * math.sin(a0)),
                                  (240 + R * math.cos(a1), 250 + R * math.sin(a1))]),
                         fill="#ffffff", opacity=0.22))
    body += rays
    body.append(rect(0, 0, 480, 540, fill="url(#glory)"))
    body += confetti(7, 70, (0, 36, 480, 470),
                     [(14, 60, 466, 184), (140, 176, 340, 318), (70, 304, 410, 420)])
    body += bunting(2, 480, ["#e2473d", "#f5b721", "#3f8fd8", "#52b64a"], flags=14, sag=18)

    # Scores card: names at y 80..120, scores at 124..164
    body += card(16, 68, 448, 108)
    body.append(path("M240 84 V160", fill="none", stroke="#7db8e6", stroke_width=1.4,
                     stroke_dasharray="2 4", stroke_linecap="round"))
    body.append(path(polygon([(240, 114), (246, 122), (240, 130), (234, 122)]), fill="#f5b721",
                     stroke="#b8860b", stroke_width=0.8))

    # Trophy between the cards, a laurel wreath round it
    body += laurel_branch(240, 244, 78, 108, 226, -1, leaves=9, size=1.3)
    body += laurel_branch(240, 244, 78, 72, -46, 1, leaves=9, size=1.3)
    tdefs, tbody = trophy(240, 186, 1.0)
    defs += tdefs
    body += tbody

    # Winner banner: heading at y 320..360, name at 362..402
    for sign in (-1, 1):
        x_out = 240 + sign * 182
        x_in = 240 + sign * 142
        body.append(path(polygon([(x_in, 330), (x_out, 330), (x_out - sign * 14, 362),
                                  (x_out, 394), (x_in, 394)]), fill="#2f7dc4",
                         stroke="#1a5598", stroke_width=1.2))
        body.append(path(polygon([(x_in, 394), (240 + sign * 150, 394), (x_in, 404)]),
                         fill="#1a5598"))
    body += card(90, 310, 300, 98, r=16, opacity=1)
    for sign in (-1, 1):
        body.append(path(rounded_star(240 + sign * 130, 359, 7, 3), fill="#f5b721",
                         stroke="#b8860b", stroke_width=0.7))

    wdefs, wbody = waves(470, palette=("#b8dcf5", "#6fb0e3", "#3d89cc", "#22609f"))
    write("140-winner-board.svg",
          document(480, 540, "Winner board", defs + wdefs, body + wbody))


# ---------------------------------------------------------------------------------------------
# About picture


def letter_tile(x, y, size, letter, value, style, angle=0, ink="#1d3050"):
    edge, light, shade, top, bottom = TILE_STYLES[style]
    s = size / 32
    inner = [rect(1.2, 2.2, 32, 32, 4.5, fill="#0b3b6e", opacity=0.22),
             rect(0, 0, 32, 32, 4.5, fill=edge),
             rect(0.8, 0.8, 30.4, 30.4, 4, fill=f"url(#{style}Rim)"),
             rect(3, 3, 26, 26, 2.6, fill=f"url(#{style}Face)"),
             rect(4, 3.6, 24, 9, 2.2, fill="url(#tileGloss)")]
    if letter:
        inner.append(glyph_centred(letter, 15, 15.2, 15, ink, width=2.9))
    if value:
        inner.append(glyph_centred(value, 25, 25.6, 5.2, ink, width=1.1))
    return group(inner, transform=f"translate({fmt(x)} {fmt(y)}) rotate({fmt(angle)} "
                                  f"{fmt(size / 2)} {fmt(size / 2)}) scale({fmt(s)})")


def tile_defs():
    defs = [linear("tileGloss", 0, 0, 0, 1, [(0, "#ffffff", 0.55), (1, "#ffffff", 0)])]
    for style, (edge, light, shade, top, bottom) in TILE_STYLES.items():
        defs += [linear(f"{style}Rim", 0, 0, 1, 1, [(0, light), (0.45, light, 0.85), (1, shade)]),
                 linear(f"{style}Face", 0, 0, 0, 1, [(0, top), (1, bottom)])]
    return defs


def title_tiles(cx, top, size, gap):
    """VELLORA on tiles, alternately yellow and green, each slightly turned."""
    letters = [("V", "4", "yellow"), ("E", "1", "green"), ("L", "1", "yellow"),
               ("L", "1", "green"), ("O", "1", "yellow"), ("R", "1", "green"),
               ("A", "1", "yellow")]
    total = len(letters) * size + (len(letters) - 1) * gap
    x0 = cx - total / 2
    angles = [-4, 3, -2, 4, -3, 2, -4]
    lifts = [2, -3, 1, -2, 3, -1, 2]
    return [letter_tile(x0 + i * (size + gap), top + lifts[i] * size / 54, size, ch, val, style,
                        angles[i]) for i, (ch, val, style) in enumerate(letters)]


def draw_about():
    defs = sky_defs(top="#e8f5fe", middle="#d4ebfa", bottom="#c0def5") + tile_defs()
    defs.append(radial("halo", 240, 160, 240, [(0, "#ffffff", 0.8), (1, "#ffffff", 0)],
                       user=True))
    body = [rect(0, 0, 480, 540, fill="url(#sky)"), rect(0, 0, 480, 540, fill="url(#halo)")]
    body += faint_tiles(224, (0, 0, 480, 470), 34, size=(16, 38), opacity=0.28,
                        avoid=[(20, 60, 460, 228), (100, 236, 380, 304), (40, 316, 440, 460)])

    # A row of premium squares above the title
    defs += [linear(f"sq{i}", 0, 0, 0, 1, [(0, st[3]), (1, st[4])])
             for i, st in enumerate(SQUARE_STYLES.values())]
    order = ["triple_word", "double_word", "triple_letter", "double_letter", "start",
             "double_letter", "triple_letter", "double_word", "triple_word"]
    names = list(SQUARE_STYLES)
    for i, kind in enumerate(order):
        x = 240 + (i - 4) * 24 - 10
        idx = names.index(kind)
        edge = SQUARE_STYLES[kind][0]
        body.append(rect(x, 78, 20, 20, 3.5, fill=f"url(#sq{idx})", stroke=edge,
                         stroke_width=1))
        if kind == "start":
            body.append(path(rounded_star(x + 10, 88.6, 8, 3.4), fill="#f48b12"))

    # The title: VELLORA on tiles
    body += title_tiles(240, 122, 54, 7)

    # A fine ornament under the title
    body.append(path("M120 206 H212 M268 206 H360", fill="none", stroke="#2f7dc4",
                     stroke_width=1.4, stroke_linecap="round", opacity=0.7))
    body.append(path(rounded_star(240, 206, 9, 4), fill="#f5b721", stroke="#b8860b",
                     stroke_width=0.8))
    for sign in (-1, 1):
        body.append(circle(240 + sign * 20, 206, 2.2, fill="#2f7dc4", opacity=0.8))

    # A calm plaque where the version is written (y 250..290)
    body += card(150, 244, 180, 52, r=14, opacity=0.85)

    # Words on the table below: VALOR across, SAT and LOVE down
    cell, step = 34, 36
    ox, oy = 240 - (5 * step - 2) / 2, 350
    tiles = []
    for i, (ch, val) in enumerate([("V", "4"), ("A", "1"), ("L", "1"), ("O", "1"), ("R", "1")]):
        tiles.append(letter_tile(ox + i * step, oy, cell, ch, val, "green"))
    for row, ch in ((-1, "S"), (1, "T")):
        tiles.append(letter_tile(ox + step, oy + row * step, cell, ch, "1", "green"))
    for row, ch, val in ((-1, "L", "1"), (1, "V", "4"), (2, "E", "1")):
        tiles.append(letter_tile(ox + 3 * step, oy + row * step, cell, ch, val, "yellow"))
    body.append(group(tiles, transform="rotate(-4 240 380)"))

    wdefs, wbody = waves(466)
    write("224-about.svg", document(480, 540, "About Vellora", defs + wdefs, body + wbody))


# ---------------------------------------------------------------------------------------------
# Program icon: on a 16-unit grid so that its edges fall on whole pixels at 16, 32, 48 and 256.


def draw_icon():
    defs = [linear("bg", 0, 0, 0, 1, [(0, "#3f92dc"), (1, "#1c5ea6")]),
            linear("face", 0, 0, 0, 1, [(0, "#ffeca6"), (1, "#f7c843")]),
            linear("rim", 0, 0, 1, 1, [(0, "#fff8d6"), (1, "#b9890f")]),
            linear("gloss", 0, 0, 0, 1, [(0, "#ffffff", 0.35), (1, "#ffffff", 0)])]
    body = [rect(0, 0, 256, 256, 48, fill="url(#bg)"),
            rect(0, 0, 256, 128, 48, fill="url(#gloss)"),
            # the green tile behind
            rect(112, 32, 112, 112, 16, fill="#2d7a2a"),
            rect(120, 40, 96, 96, 10, fill="#8ed27e"),
            # the yellow tile in front
            rect(32, 80, 144, 144, 20, fill="#8a6408"),
            rect(40, 88, 128, 128, 14, fill="url(#rim)"),
            rect(48, 96, 112, 112, 10, fill="url(#face)"),
            # V, drawn as a filled shape so that it stays bold when small
            path(polygon([(64, 112), (88, 112), (104, 168), (120, 112), (144, 112), (116, 192),
                          (92, 192)]), fill="#1d3050")]
    write("tessarix.svg", document(256, 256, "Tessarix", defs, body), folder=ICONS)


def main():
    PICTURES.mkdir(parents=True, exist_ok=True)
    ICONS.mkdir(parents=True, exist_ok=True)
    draw_squares()
    draw_tiles()
    draw_main_background()
    draw_sheet_background()
    draw_status_bar()
    draw_turn_markers()
    draw_rack()
    draw_exchange_panel()
    draw_exchange_buttons()
    draw_done_buttons()
    draw_winner_board()
    draw_about()
    draw_icon()


if __name__ == "__main__":
    main()
