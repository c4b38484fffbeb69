#!/usr/bin/env python3
"""Draws the pictures of the coin-game program as SVG files.

Writes into resources/dorvane/ (next to this tools/ folder):
  cara.svg, cruz.svg                   gold coin, a toss in no combination, 70 x 70
  cara_jugador1.svg, cruz_jugador1.svg copper coin, a toss of player 1's combination
  cara_jugador2.svg, cruz_jugador2.svg silver coin, a toss of player 2's combination
  ranura.svg                           empty toss slot on the cloth, 70 x 70
  cara_pequena1.svg, cruz_pequena1.svg small copper coins of player 1, 34 x 34
  cara_pequena2.svg, cruz_pequena2.svg small silver coins of player 2
  pequena_vacia.svg                    empty small place, 34 x 34
  fondo.svg                            main window background, 789 x 544
  icono.svg                            program icon, 64 x 64

CARA shows a smiling face and CRUZ a cross, so that heads and tails differ
at a glance, each with its name under it on the large coins.  Every coin
lies on the one flat cloth colour of the table; the empty slot and the
empty small place are that cloth with the same engraved ring that the
background draws under every slot, from the same code, so a piece laid on
the background joins it without a seam.  Light comes from the upper left.

Usage: python3 tools/dibuja_dorvane.py [output folder]
"""

import math
import random

from svg import Document, dlu, dlu_box, el, num, output_folder, rounded_rect_path
from dibuja_dados import FELT, FONT, banded_wood, caption, plate, wood_grain

W, H = 789, 544

# Metals: (highlight, light, mid, dark, deep).
GOLD = ("#fffbe0", "#f6d873", "#d9a730", "#9b6b12", "#5a3c06")
COPPER = ("#ffe6d2", "#eea878", "#c96a35", "#8a3a16", "#4a1c08")
SILVER = ("#ffffff", "#e9edf2", "#bcc3cc", "#7c8591", "#434a55")

# Bar colours of the chart, the same as in its stored settings.
BLUE, GREEN, RED = "#2f6db5", "#3a9a4a", "#d04a2c"

# Toss slots (left, top) of the main window, 70 x 70 each.
SLOTS = [dlu(x, y) for x, y in ((26, 13), (104, 13), (183, 13), (262, 13),
                                (341, 13), (420, 13), (25, 66), (104, 66),
                                (183, 66), (262, 66), (341, 66), (420, 66))]
# Small combination places (left, top), 34 x 34: player 1, then player 2.
SMALL = [dlu(x, 165) for x in (8, 34, 60, 86, 112, 138)]

PLATES = [
    ("JUGAR", 28, 107, 202, 239),
    ("SALIR", 128, 207, 202, 239),
    ("OPCIONES", 227, 307, 202, 239),
    ("AUTOMATICO", 328, 408, 202, 239),
    ("DATOS", 427, 506, 202, 239),
    ("EJERCICIOS", 527, 607, 202, 239),
    ("TEORIA", 627, 708, 202, 239),
]

# The cloth of the table inside its wooden rail, and the slider's strip.
CLOTH_X0, CLOTH_Y0, CLOTH_X1, CLOTH_Y1 = 16, 9, 724, 190
SLIDER = dlu_box(495, 9, 25, 112)  # the trackbar's own rectangle
SLIDER_COLOUR = "rgb(244,206,152)"
PANEL_Y = 246                     # top of the lower wooden panel
PAPER = "#f8f8f8"                 # the colour of the result texts' boxes

# The result table: cells of the texts (left, top, width, height).
COLUMNS = (dlu(62, 0)[0], dlu(123, 0)[0])
ROWS = [(label, dlu(0, y)[1]) for label, y in (
    ("Quién es", 230), ("F absoluta", 245), ("F Relativa", 260),
    ("T Espera", 278), ("T Teórico", 294))]
CELL_W, CELL_H = dlu(52, 9)
PROBABILITY = ("Probabilidad teórica", *dlu(123, 315))


# --------------------------------------------------------------------------
# Coins
# --------------------------------------------------------------------------

def slot_ring(d, cx, cy, r):
    """The ring pressed into the cloth where a coin lies."""
    d.add(el("circle", cx=cx + 0.6, cy=cy + 0.7, r=r, fill="none",
             stroke="#8fcf9f", stroke_opacity=0.22, stroke_width=1.1))
    d.add(el("circle", cx=cx, cy=cy, r=r, fill="none", stroke="#0b3d20",
             stroke_opacity=0.55, stroke_width=1.1))


def raised(d, shape, metal, k):
    """A design struck in relief: a dark edge down and to the right, a
    bright one up and to the left, the design itself in the metal's light
    tone.  shape(d, fill, dx, dy) draws the design moved by dx, dy."""
    hi, light, mid, dark, deep = metal
    shape(d, deep, 0.9 * k, 1.0 * k, 0.55)
    shape(d, hi, -0.6 * k, -0.7 * k, 0.9)
    shape(d, light, 0, 0, 1)


def face_design(cx, cy, k, metal):
    """A smiling face: round head with hair, eyes and smile."""
    dark = metal[3]

    def shape(d, fill, dx, dy, op):
        x, y = cx + dx, cy + dy
        d.add(el("circle", cx=x, cy=y, r=11 * k, fill=fill, fill_opacity=op))
        # Ears.
        for s in (-1, 1):
            d.add(el("ellipse", cx=x + s * 11 * k, cy=y + 0.5 * k,
                     rx=2.2 * k, ry=3.2 * k, fill=fill, fill_opacity=op))
    def features(d):
        hair = (f"M{num(cx - 11.3 * k)},{num(cy - 1.5 * k)} "
                f"Q{num(cx - 12 * k)},{num(cy - 13.5 * k)} "
                f"{num(cx)},{num(cy - 13 * k)} "
                f"Q{num(cx + 12 * k)},{num(cy - 13.5 * k)} "
                f"{num(cx + 11.3 * k)},{num(cy - 1.5 * k)} "
                f"Q{num(cx + 8 * k)},{num(cy - 9 * k)} "
                f"{num(cx + 2 * k)},{num(cy - 8.2 * k)} "
                f"Q{num(cx - 4 * k)},{num(cy - 10.5 * k)} "
                f"{num(cx - 11.3 * k)},{num(cy - 1.5 * k)} Z")
        d.add(el("path", d=hair, fill=dark, fill_opacity=0.8))
        for s in (-1, 1):
            d.add(el("circle", cx=cx + s * 4 * k, cy=cy - 1.5 * k,
                     r=1.5 * k, fill=dark))
        d.add(el("path", d=f"M{num(cx - 5.2 * k)},{num(cy + 3 * k)} "
                           f"Q{num(cx)},{num(cy + 8.6 * k)} "
                           f"{num(cx + 5.2 * k)},{num(cy + 3 * k)}",
                 fill="none", stroke=dark, stroke_width=1.5 * k,
                 stroke_linecap="round"))
    return shape, features


def cross_design(cx, cy, k, metal):
    """A cross whose arms widen to their ends, with a dot in each corner."""
    dark = metal[3]

    def shape(d, fill, dx, dy, op):
        x, y = cx + dx, cy + dy
        # Half width at the centre, reach and half width at the ends.
        a, b, e = 1.9 * k, 12 * k, 4.8 * k
        pts = []
        for ang in range(4):
            c, s = math.cos(ang * math.pi / 2), math.sin(ang * math.pi / 2)

            def rot(u, v):
                return (x + u * c - v * s, y + u * s + v * c)
            pts += [rot(a, -a), rot(b, -e), rot(b, e), rot(a, a)]
        d.add(el("polygon", points=" ".join(f"{num(px)},{num(py)}"
                                            for px, py in pts),
                 fill=fill, fill_opacity=op, stroke_linejoin="round"))
        for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            d.add(el("circle", cx=x + sx * 7.6 * k, cy=y + sy * 7.6 * k,
                     r=1.7 * k, fill=fill, fill_opacity=op))

    def features(d):
        d.add(el("circle", cx=cx, cy=cy, r=2 * k, fill=dark,
                 fill_opacity=0.7))
    return shape, features


def coin(d, cx, cy, r, metal, cara, label):
    """One coin lying on the cloth, seen from above."""
    hi, light, mid, dark, deep = metal
    k = r / 29
    # Shadow on the cloth.
    sh = d.radial([(0, "#000000", 0.55), (0.75, "#000000", 0.35),
                   (1, "#000000", 0)], 0, 0, 1, user=True,
                  transform=f"translate({num(cx + 2.2 * k)},"
                            f"{num(cy + 2.8 * k)}) scale({num(r + 2.5 * k)})")
    d.add(el("circle", cx=cx + 2.2 * k, cy=cy + 2.8 * k, r=r + 2.5 * k,
             fill=sh))
    # Edge, then the milled rim, lit from the upper left.
    edge = d.linear([(0, light), (0.5, mid), (1, deep)],
                    cx - r, cy - r, cx + r, cy + r, user=True)
    d.add(el("circle", cx=cx, cy=cy, r=r, fill=edge, stroke=deep,
             stroke_width=0.8 * k))
    ticks = []
    for i in range(72 if r > 20 else 40):
        a = 2 * math.pi * i / (72 if r > 20 else 40)
        ticks.append(f"M{num(cx + (r - 2.6 * k) * math.cos(a))},"
                     f"{num(cy + (r - 2.6 * k) * math.sin(a))} "
                     f"L{num(cx + (r - 0.6 * k) * math.cos(a))},"
                     f"{num(cy + (r - 0.6 * k) * math.sin(a))}")
    d.add(el("path", d=" ".join(ticks), fill="none", stroke=deep,
             stroke_opacity=0.45, stroke_width=0.7 * k))
    # The field, slightly sunk: darker at the upper left rim.
    field = d.radial([(0, light), (0.55, mid), (1, dark)],
                     cx + 6 * k, cy + 7 * k, 30 * k, fx=cx - 7 * k,
                     fy=cy - 8 * k, user=True)
    d.add(el("circle", cx=cx, cy=cy, r=r - 3.4 * k, fill=field,
             stroke=deep, stroke_opacity=0.6, stroke_width=0.6 * k))
    d.add(el("circle", cx=cx + 0.5 * k, cy=cy + 0.6 * k, r=r - 3.9 * k,
             fill="none", stroke=hi, stroke_opacity=0.35,
             stroke_width=0.7 * k))
    # A ring of beads just inside the rim.
    n = 30 if r > 20 else 0
    for i in range(n):
        a = 2 * math.pi * i / n
        bx, by = cx + (r - 6.2 * k) * math.cos(a), cy + (r - 6.2 * k) * math.sin(a)
        d.add(el("circle", cx=bx + 0.4, cy=by + 0.5, r=0.95 * k, fill=deep,
                 fill_opacity=0.5))
        d.add(el("circle", cx=bx, cy=by, r=0.85 * k, fill=light))
    # The design, and the name under it on a large coin.
    dy = -2.5 * k if label else 0
    design = face_design if cara else cross_design
    shape, features = design(cx, cy + dy, k * (1 if label else 1.2), metal)
    raised(d, shape, metal, k)
    features(d)
    if label:
        text = "CARA" if cara else "CRUZ"
        size = 7.4 * k
        y = cy + 17.2 * k
        d.text(cx + 0.5 * k, y + 0.6 * k, text, size, deep, family=FONT,
               weight="bold", op=0.8)
        d.text(cx - 0.3 * k, y - 0.3 * k, text, size, hi, family=FONT,
               weight="bold", op=0.7)
        d.text(cx, y, text, size, dark, family=FONT, weight="bold")
    # A soft gleam on the upper left.
    gl = d.radial([(0, "#ffffff", 0.45), (1, "#ffffff", 0)], 0, 0, 1,
                  user=True, transform=f"translate({num(cx - 9 * k)},"
                                       f"{num(cy - 11 * k)}) "
                                       f"rotate(-35) scale({num(11 * k)},"
                                       f"{num(6 * k)})")
    d.add(el("ellipse", cx=cx - 9 * k, cy=cy - 11 * k, rx=11 * k, ry=6 * k,
             fill=gl, transform=f"rotate(-35 {num(cx - 9 * k)} "
                                f"{num(cy - 11 * k)})"))


def cloth(w, h):
    d = Document(w, h)
    d.add(el("rect", x=0, y=0, width=w, height=h, fill=FELT))
    return d


def large_slot(d, x, y):
    """An empty toss slot at (x, y): the ring a coin lies in."""
    slot_ring(d, x + 35, y + 34, 30.5)


def small_place(d, x, y):
    """An empty small place at (x, y)."""
    slot_ring(d, x + 17, y + 16.5, 14.6)


def toss(metal, cara):
    d = cloth(70, 70)
    large_slot(d, 0, 0)
    coin(d, 35, 34, 29, metal, cara, True)
    return d


def small(metal, cara):
    d = cloth(34, 34)
    small_place(d, 0, 0)
    coin(d, 17, 16.5, 14, metal, cara, False)
    return d


def empty(size):
    d = cloth(size, size)
    (large_slot if size == 70 else small_place)(d, 0, 0)
    return d


# --------------------------------------------------------------------------
# Background
# --------------------------------------------------------------------------

def wood_panel(d, y0, y1):
    """The lower panel of banded light wood, as on the dice table."""
    d.add(el("rect", x=0, y=y0, width=W, height=y1 - y0,
             fill=banded_wood(d, y0, y1)))
    rng = random.Random(5)
    wood_grain(d, rng, 0, y0 + 2, W, y1 - 1, 9, "#6b3510", 0.45)
    wood_grain(d, rng, 0, y0 + 2, W, y1 - 1, 4, "#f2c58e", 0.35)
    d.add(el("rect", x=0.5, y=y0 + 0.5, width=W - 1, height=y1 - y0 - 1,
             fill="none", stroke="#4a2206", stroke_opacity=0.6,
             stroke_width=1))
    d.add(el("rect", x=2, y=y0 + 2, width=W - 4, height=y1 - y0 - 4,
             fill="none", stroke="#f5cf9a", stroke_opacity=0.35,
             stroke_width=1))


def table_top(d):
    """Dark wooden rail, the cloth with its seam and the toss slots."""
    rail = d.linear([(0, "#7a3a18"), (0.05, "#5a2810"), (0.85, "#5a2810"),
                     (0.95, "#7a3a18"), (1, "#3a1808")],
                    0, 0, 0, PANEL_Y, user=True)
    d.add(el("rect", x=0, y=0, width=W, height=PANEL_Y, fill=rail))
    fw, fh = CLOTH_X1 - CLOTH_X0, CLOTH_Y1 - CLOTH_Y0
    d.add(el("path", d=rounded_rect_path(CLOTH_X0 - 2, CLOTH_Y0 - 2, fw + 4,
                                         fh + 4, 14),
             fill="#1a0a02", fill_opacity=0.6))
    d.add(el("path", d=rounded_rect_path(CLOTH_X0, CLOTH_Y0, fw, fh, 12),
             fill=FELT))
    # Inner shadows of the rail, along the rim of the cloth only.
    for x, y, w, h, x1, y1, x2, y2, op in (
            (CLOTH_X0 + 10, CLOTH_Y0, fw - 20, 8, 0, CLOTH_Y0, 0,
             CLOTH_Y0 + 8, 0.45),
            (CLOTH_X0 + 10, CLOTH_Y1 - 6, fw - 20, 6, 0, CLOTH_Y1, 0,
             CLOTH_Y1 - 6, 0.35),
            (CLOTH_X0, CLOTH_Y0 + 10, 8, fh - 20, CLOTH_X0, 0,
             CLOTH_X0 + 8, 0, 0.42),
            (CLOTH_X1 - 7, CLOTH_Y0 + 10, 7, fh - 20, CLOTH_X1, 0,
             CLOTH_X1 - 7, 0, 0.35)):
        g = d.linear([(0, "#000000", op), (1, "#000000", 0)], x1, y1, x2, y2,
                     user=True)
        d.add(el("rect", x=x, y=y, width=w, height=h, fill=g))
    s = 6.5
    d.add(el("path", d=rounded_rect_path(CLOTH_X0 + s, CLOTH_Y0 + s,
                                         fw - 2 * s, fh - 2 * s, 8),
             fill="none", stroke="#d8c98a", stroke_opacity=0.45,
             stroke_width=1, stroke_dasharray="4,3"))
    for x, y in SLOTS:
        large_slot(d, x, y)

    # The slider's strip, in the slider's own colour inside a frame.
    x0, y0, x1, y1 = SLIDER
    frame = d.linear([(0, "#8a4f24"), (1, "#4a2208")], x0 - 5, 0, x1 + 5, 0,
                     user=True)
    d.add(el("path", d=rounded_rect_path(x0 - 5, y0 - 5, x1 - x0 + 10,
                                         y1 - y0 + 10, 5),
             fill=frame, stroke="#2e1405", stroke_width=1))
    d.add(el("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0,
             fill=SLIDER_COLOUR))
    d.add(el("rect", x=x0 - 0.5, y=y0 - 0.5, width=x1 - x0 + 1,
             height=y1 - y0 + 1, fill="none", stroke="#f9e4c2",
             stroke_width=0.8))

    # Front rail under the cloth, where the plates are fixed.
    front = d.linear([(0, "#2e1206"), (0.12, "#8c4a22"), (0.5, "#6a3214"),
                      (1, "#3a1806")], 0, CLOTH_Y1 + 8, 0, PANEL_Y,
                     user=True)
    d.add(el("rect", x=0, y=CLOTH_Y1 + 8, width=W,
             height=PANEL_Y - CLOTH_Y1 - 8, fill=front))
    d.add(el("rect", x=0, y=PANEL_Y - 1, width=W, height=1, fill="#e0a868",
             fill_opacity=0.6))


def raised_piece(d, x0, y0, x1, y1, r, fill, stroke, stroke_width=1,
                 shadow=0.45):
    """A piece laid on the wood: its shadow down and to the right, then the
    piece itself."""
    d.add(el("path", d=rounded_rect_path(x0 + 1.5, y0 + 2.5, x1 - x0,
                                         y1 - y0, r),
             fill="#2a1204", fill_opacity=shadow))
    d.add(el("path", d=rounded_rect_path(x0, y0, x1 - x0, y1 - y0, r),
             fill=fill, stroke=stroke, stroke_width=stroke_width))


def tray(d):
    """The cloth tray of the two combinations, player 1 on the left."""
    x0, y0, x1, y1 = 6, 263, 247, 307
    raised_piece(d, x0 - 2, y0 - 2, x1 + 2, y1 + 2, 7, "#5a2c10", "#2e1405")
    d.add(el("path", d=rounded_rect_path(x0, y0, x1 - x0, y1 - y0, 5),
             fill=FELT))
    d.add(el("rect", x=125.5, y=y0 + 3, width=1, height=y1 - y0 - 6,
             fill="#0b3d20", fill_opacity=0.7))
    d.add(el("rect", x=126.5, y=y0 + 3, width=1, height=y1 - y0 - 6,
             fill="#8fcf9f", fill_opacity=0.25))
    for x, y in SMALL:
        small_place(d, x, y)
    caption(d, "Jugador 1", 68, 259, 12, "middle")
    caption(d, "Jugador 2", 186, 259, 12, "middle")


def counters(d):
    """The plaque of the play and toss counters."""
    x0, y0, x1, y1 = 287, 261, 369, 351
    brass = d.linear([(0, "#fff0b0"), (0.3, "#e8c158"), (0.7, "#b5862a"),
                      (1, "#7a5512")], 0, y0, 0, y1, user=True)
    raised_piece(d, x0, y0, x1, y1, 6, brass, "#4e3408")
    d.add(el("path", d=rounded_rect_path(x0 + 3, y0 + 3, x1 - x0 - 6,
                                         y1 - y0 - 6, 4),
             fill="none", stroke="#fff4c8", stroke_opacity=0.6,
             stroke_width=0.8))
    for text, y in (("Jugada", 275), ("Tirada", 321)):
        d.text(328, y + 0.8, text, 12, "#fff4c8", family=FONT, weight="bold",
               op=0.7)
        d.text(328, y, text, 12, "#3a2404", family=FONT, weight="bold")


def chart_choice(d):
    """The inlay of the two radios that choose the chart."""
    x0, y0, x1, y1 = 277, 353, 382, 415
    inlay = d.linear([(0, "#e2b57c"), (1, "#cf9a5d")], 0, y0, 0, y1,
                     user=True)
    raised_piece(d, x0, y0, x1, y1, 6, inlay, "#5a2c10", 1.4, 0.35)
    d.add(el("rect", x=x0 + 3, y=y0 + 3, width=x1 - x0 - 6,
             height=y1 - y0 - 6, rx=4, fill="none", stroke="#fff0d4",
             stroke_opacity=0.5, stroke_width=0.8))
    for text, y in (("Victorias", 369), ("Histograma", 405)):
        d.text(300, y, text, 12, "#3a1a06", family=FONT, weight="bold",
               anchor="start")


def results(d):
    """The card of the result table, whose cells are the texts' boxes."""
    x0, y0, x1, y1 = 6, 345, 268, 535
    raised_piece(d, x0, y0, x1, y1, 4, "#fffdf6", "#b9ad8e", 0.8, 0.4)
    # Column headings, each underlined in its player's chart colour.
    for cx, text, colour in ((COLUMNS[0] + CELL_W / 2, "Jugador 1", BLUE),
                             (COLUMNS[1] + CELL_W / 2, "Jugador 2", GREEN)):
        d.text(cx, 362, text, 12, "#202020", family=FONT, weight="bold")
        d.add(el("rect", x=cx - 30, y=365, width=60, height=2.5, rx=1,
                 fill=colour))
    # Rows: a light band, the label and the two cells.
    for i, (label, y) in enumerate(ROWS):
        if i % 2 == 0:
            d.add(el("rect", x=x0 + 3, y=y - 5, width=x1 - x0 - 6,
                     height=CELL_H + 10, fill="#efe8d6", fill_opacity=0.6))
        d.text(12, y + 11, label, 11.5, "#3a2a10", family=FONT,
               weight="bold", anchor="start")
        for x in COLUMNS:
            cell(d, x, y)
    label, x, y = PROBABILITY
    d.add(el("rect", x=x0 + 3, y=y - 9, width=x1 - x0 - 6, height=1,
             fill="#b9ad8e"))
    d.text(12, y + 11, label, 11.5, "#3a2a10", family=FONT, weight="bold",
           anchor="start")
    cell(d, x, y)


def cell(d, x, y):
    """A result text's box: its own colour inside a fine frame."""
    d.add(el("rect", x=x - 1.5, y=y - 1.5, width=CELL_W + 3,
             height=CELL_H + 3, rx=1.5, fill=PAPER, stroke="#a8a08a",
             stroke_width=1))
    d.add(el("rect", x=x, y=y, width=CELL_W, height=CELL_H, fill=PAPER))


def chart_card(d):
    """The white card behind the chart, with the legend of its bars."""
    x0, y0, x1, y1 = 386, 244, 770, 538
    raised_piece(d, x0, y0, x1, y1, 3, "#ffffff", "#b9ad8e", 0.8, 0.4)
    d.add(el("rect", x=x0 + 8, y=500, width=x1 - x0 - 16, height=0.8,
             fill="#d0d0d0"))
    items = (("Jugador 1", BLUE), ("Jugador 2", GREEN), ("Total", RED))
    x = 448
    for text, colour in items:
        d.add(el("rect", x=x, y=512, width=14, height=14, rx=2, fill=colour,
                 stroke="#202020", stroke_opacity=0.4, stroke_width=0.8))
        d.text(x + 20, 524, text, 12, "#202020", family=FONT, weight="bold",
               anchor="start")
        x += 110


def background():
    d = Document(W, H)
    table_top(d)
    wood_panel(d, PANEL_Y, H)
    for label, x1, x2, y1, y2 in PLATES:
        plate(d, label, x1, x2, y1, y2)
    tray(d)
    counters(d)
    chart_choice(d)
    results(d)
    chart_card(d)
    return d


# --------------------------------------------------------------------------
# Icon
# --------------------------------------------------------------------------

def icon():
    d = Document(64, 64)
    coin(d, 42, 41, 20, SILVER, False, False)
    coin(d, 22, 22, 20, GOLD, True, False)
    return d


def main():
    folder = output_folder("dorvane")
    for name, metal in (("", GOLD), ("_jugador1", COPPER),
                        ("_jugador2", SILVER)):
        toss(metal, True).save(folder, f"cara{name}.svg")
        toss(metal, False).save(folder, f"cruz{name}.svg")
    for n, metal in ((1, COPPER), (2, SILVER)):
        small(metal, True).save(folder, f"cara_pequena{n}.svg")
        small(metal, False).save(folder, f"cruz_pequena{n}.svg")
    empty(70).save(folder, "ranura.svg")
    empty(34).save(folder, "pequena_vacia.svg")
    background().save(folder, "fondo.svg")
    icon().save(folder, "icono.svg")


if __name__ == "__main__":
    main()
