#!/usr/bin/env python3
"""Draws the pictures of the equilibrium program as SVG files.

Writes into resources/quelvir/ (next to this tools/ folder):
  fondo_bi.svg      background of the bistable model, 789 x 544: the note
                    with A + 2X = 3X, X = B, a beaker with layers A and B,
                    the monitor, the chart's frame and the eight plates
  fondo_mono.svg    background of the monostable model: the note with
                    X = A and a beaker with layer A, the rest the same
  monitor_apagado.svg                 the monitor switched off, 206 x 178
  bi_muy_bajo.svg .. bi_muy_alto.svg  bistable monitor, the layer of X at
                                      five heights
  mono_inicio.svg, mono_medio.svg, mono_fin.svg
                                      monostable monitor: start, running,
                                      equilibrium
  icono.svg         program icon, 32 x 32

Colours tell the substances apart everywhere: X orange, A green, B blue.
Light comes from the upper left.  Only plain shapes, paths, gradients and
text are used, which is what QSvgRenderer draws reliably.

Usage: python3 tools/dibuja_quelvir.py [output folder]
"""

import random

from svg import Document, dlu, dlu_box, el, mix, num, output_folder, rounded_rect_path

SANS = "Liberation Sans"
SERIF = "Liberation Serif"
MONO = "Liberation Mono"

X_COL = "#f08a24"
A_COL = "#4caf64"
B_COL = "#3f7fd0"

W, H = 789, 544
# The window shows 783 of the 789 columns; nothing that matters lies beyond.
VISIBLE_W = 783

# Where the program lays its controls over the background (client pixels).
MONITOR_X, MONITOR_Y = dlu(303, 29)
MONITOR_W, MONITOR_H = 206, 178              # the monitor's pictures
CHART_X0, CHART_Y0, CHART_X1, CHART_Y1 = dlu_box(239, 186, 270, 142)

# The bench: its top from BENCH_TOP, its front panel from PANEL_Y down.
BENCH_TOP = 262
PANEL_Y = 292

# Plates: label, x1, x2, y1, y2 (inclusive client pixels) and enamel colour.
RED = ("#d24a3a", "#8e2218")
GREEN = ("#4aa562", "#1f6033")
BLUE = ("#4a86c6", "#1f4b7c")
PURPLE = ("#8a6ab6", "#4b3272")
TEAL = ("#3f9aa2", "#1d5a60")
PLATES = [
    ("Finalizar", 19, 147, 322, 364, RED),
    ("Monoestable", 19, 147, 372, 415, GREEN),
    ("Biestable", 19, 147, 424, 466, GREEN),
    ("Teoria", 19, 147, 474, 516, PURPLE),
    ("Datos", 157, 283, 322, 364, TEAL),
    ("Op. Monoestable", 157, 283, 372, 415, BLUE),
    ("Op. Biestable", 157, 283, 424, 466, BLUE),
    ("Ejercicios", 157, 283, 474, 516, PURPLE),
]

# Advance widths of bold sans glyphs, in thousandths of the font size.
BOLD_WIDTHS = {
    " ": 278, ".": 278, "+": 584, "2": 556, "3": 556,
    **dict(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ",
               (722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611,
                833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
                667, 611))),
    **dict(zip("abcdefghijklmnopqrstuvwxyz",
               (556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278,
                889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556,
                556, 500))),
}


def bold_width(text, size):
    return sum(BOLD_WIDTHS.get(c, 600) for c in text) * size / 1000


# --------------------------------------------------------------------------
# Pieces shared by several pictures
# --------------------------------------------------------------------------

def ball(d, cx, cy, r, colour):
    """A small shaded sphere, lit from the upper left: one molecule."""
    g = d.radial([(0, mix(colour, "#ffffff", 0.65)), (0.45, colour),
                  (1, mix(colour, "#000000", 0.45))],
                 cx - r * 0.35, cy - r * 0.4, r * 1.25, user=True)
    d.add(el("circle", cx=cx, cy=cy, r=r, fill=g))


def equilibrium_arrows(d, x0, x1, y, colour, width=2.4):
    """The two half-headed arrows of a reversible reaction: the upper one
    pointing right, the lower one left, centred on y."""
    gap = 3.2
    head = 7
    up, down = y - gap, y + gap
    d.add(el("path", d=f"M{num(x0)},{num(up)} H{num(x1)} "
                       f"L{num(x1 - head)},{num(up - head * 0.75)}",
             fill="none", stroke=colour, stroke_width=width,
             stroke_linecap="round", stroke_linejoin="round"))
    d.add(el("path", d=f"M{num(x1)},{num(down)} H{num(x0)} "
                       f"L{num(x0 + head)},{num(down + head * 0.75)}",
             fill="none", stroke=colour, stroke_width=width,
             stroke_linecap="round", stroke_linejoin="round"))


# The colour of each letter of a reaction scheme; the rest is ink.
INK = "#20304a"
LETTER_COLOURS = {"X": mix(X_COL, "#000000", 0.12),
                  "A": mix(A_COL, "#000000", 0.15),
                  "B": mix(B_COL, "#000000", 0.1)}


def scheme(d, cx, y, left, right, size):
    """One reaction, 'left = right', centred on cx with its baseline at y;
    every substance in its own colour."""
    arrow = size * 1.7
    space = size * 0.35
    total = bold_width(left, size) + bold_width(right, size) + arrow + 2 * space
    x = cx - total / 2

    def run(text, x):
        for c in text:
            fill = LETTER_COLOURS.get(c, INK)
            if c != " ":
                d.text(x, y, c, size, fill, family=SANS, weight="bold",
                       anchor="start")
            x += bold_width(c, size)
        return x

    x = run(left, x) + space
    equilibrium_arrows(d, x, x + arrow, y - size * 0.33, INK, size * 0.09)
    run(right, x + arrow + space)


# --------------------------------------------------------------------------
# Background
# --------------------------------------------------------------------------

def wall(d):
    """Pale glazed tiles behind the bench, a little darker towards the
    bench and to the right."""
    d.add(el("rect", x=0, y=0, width=W, height=BENCH_TOP, fill="#c9d6d9"))
    tile = 33
    glaze = d.linear([(0, "#f1f6f6"), (1, "#dbe6e8")], 0, 0, 1, 1)
    y = -11
    row = 0
    while y < BENCH_TOP:
        x = -7 + (tile // 2 if row % 2 else 0) * 0
        while x < W:
            d.add(el("rect", x=x + 1, y=y + 1, width=tile - 2,
                     height=tile - 2, rx=2, fill=glaze))
            # Each tile's lower right edge in its own shadow.
            d.add(el("rect", x=x + 1, y=y + tile - 3, width=tile - 2,
                     height=2, fill="#9fb1b6", fill_opacity=0.35))
            x += tile
        y += tile
        row += 1
    # Light from the upper left, falling off towards the bench.
    shade = d.linear([(0, "#ffffff", 0.18), (0.55, "#ffffff", 0),
                      (1, "#203a44", 0.22)], 0, 0, W, BENCH_TOP, user=True)
    d.add(el("rect", x=0, y=0, width=W, height=BENCH_TOP, fill=shade))


def bench(d):
    """The bench: a dark top seen from a little above, a light edge, and the
    front panel of brushed metal that carries the plates and the chart."""
    top = d.linear([(0, "#34444c"), (1, "#24313a")], 0, BENCH_TOP, 0,
                   PANEL_Y, user=True)
    d.add(el("rect", x=0, y=BENCH_TOP, width=W, height=PANEL_Y - BENCH_TOP,
             fill=top))
    # Shadow of the wall's edge on the bench top.
    d.add(el("rect", x=0, y=BENCH_TOP, width=W, height=4, fill="#000000",
             fill_opacity=0.25))
    # Front edge.
    d.add(el("rect", x=0, y=PANEL_Y - 6, width=W, height=6, fill="#52646d"))
    d.add(el("rect", x=0, y=PANEL_Y - 6, width=W, height=1.2,
             fill="#9fb4bd"))
    panel = d.linear([(0, "#8d9aa1"), (0.5, "#7a878e"), (1, "#66737a")],
                     0, PANEL_Y, 0, H, user=True)
    d.add(el("rect", x=0, y=PANEL_Y, width=W, height=H - PANEL_Y,
             fill=panel))
    # Brushing: fine lighter and darker streaks across the metal.
    rng = random.Random(5)
    for _ in range(70):
        y = rng.uniform(PANEL_Y + 2, H - 2)
        x = rng.uniform(-100, W)
        length = rng.uniform(120, 420)
        light = rng.random() < 0.5
        d.add(el("rect", x=x, y=y, width=length, height=0.7,
                 fill="#ffffff" if light else "#2c353a",
                 fill_opacity=rng.uniform(0.05, 0.13)))
    d.add(el("rect", x=0, y=PANEL_Y, width=W, height=2, fill="#38444a",
             fill_opacity=0.6))
    # Screws in the corners of the panel.
    for sx, sy in ((9, PANEL_Y + 12), (9, H - 10), (318, PANEL_Y + 12),
                   (318, H - 10)):
        screw(d, sx, sy)


def screw(d, cx, cy):
    head = d.radial([(0, "#e7ecee"), (0.6, "#a4adb2"), (1, "#5d666b")],
                    cx - 1.5, cy - 1.5, 5.5, user=True)
    d.add(el("circle", cx=cx + 0.6, cy=cy + 0.8, r=4, fill="#1d2428",
             fill_opacity=0.45))
    d.add(el("circle", cx=cx, cy=cy, r=4, fill=head, stroke="#4a5357",
             stroke_width=0.6))
    d.add(el("path", d=f"M{num(cx - 2.6)},{num(cy + 1.2)} "
                       f"L{num(cx + 2.6)},{num(cy - 1.2)}",
             stroke="#3b4347", stroke_width=1.1, stroke_linecap="round"))


def plate(d, label, x1, x2, y1, y2, colours):
    """A push key of coloured enamel in a dark bezel sunk into the panel,
    with its label painted in white."""
    light, dark = colours
    w = x2 - x1 + 1
    h = y2 - y1 + 1
    # The recess in the panel and its lit lower edge.
    d.add(el("path", d=rounded_rect_path(x1 - 2, y1 - 2, w + 4, h + 4, 9),
             fill="#2b3338"))
    d.add(el("path", d=rounded_rect_path(x1 - 2, y1 + h - 3, w + 4, 5, 2.5),
             fill="#c4ced3", fill_opacity=0.45))
    body = d.linear([(0, mix(light, "#ffffff", 0.18)), (0.45, light),
                     (1, dark)], 0, y1, 0, y2, user=True)
    d.add(el("path", d=rounded_rect_path(x1, y1, w, h, 7), fill=body,
             stroke=mix(dark, "#000000", 0.35), stroke_width=1))
    # The key's face, a little raised from its rim.
    face = d.linear([(0, light), (1, mix(light, dark, 0.55))],
                    0, y1 + 3, 0, y2 - 4, user=True)
    d.add(el("path", d=rounded_rect_path(x1 + 3, y1 + 3, w - 6, h - 7, 5),
             fill=face))
    gloss = d.linear([(0, "#ffffff", 0.42), (1, "#ffffff", 0.04)],
                     0, y1 + 3, 0, y1 + h / 2, user=True)
    d.add(el("path", d=rounded_rect_path(x1 + 5, y1 + 4, w - 10,
                                         h / 2 - 4, 4), fill=gloss))
    size = min(14.0, int((w - 22) / bold_width(label, 1) * 2) / 2)
    tx = x1 + w / 2
    ty = y1 + (h - 4) / 2 + size * 0.36
    d.text(tx, ty + 1.2, label, size, mix(dark, "#000000", 0.5),
           family=SANS, weight="bold")
    d.text(tx, ty, label, size, "#ffffff", family=SANS, weight="bold")


def chart_frame(d):
    """The instrument frame the chart sits in."""
    x0, y0, x1, y1 = CHART_X0 - 10, CHART_Y0 - 10, CHART_X1 + 10, CHART_Y1 + 9
    d.add(el("path", d=rounded_rect_path(x0 + 2, y0 + 3, x1 - x0, y1 - y0,
                                         10),
             fill="#1d2428", fill_opacity=0.4))
    frame = d.linear([(0, "#4d585e"), (1, "#262e33")], 0, y0, 0, y1,
                     user=True)
    d.add(el("path", d=rounded_rect_path(x0, y0, x1 - x0, y1 - y0, 10),
             fill=frame, stroke="#171c1f", stroke_width=1))
    d.add(el("path", d=rounded_rect_path(x0 + 1.5, y0 + 1.5, x1 - x0 - 3,
                                         y1 - y0 - 3, 9),
             fill="none", stroke="#8c989e", stroke_opacity=0.5,
             stroke_width=1))
    # The white of the chart's paper, under the chart itself.
    d.add(el("rect", x=CHART_X0 - 2, y=CHART_Y0 - 2,
             width=CHART_X1 - CHART_X0 + 4, height=CHART_Y1 - CHART_Y0 + 4,
             fill="#11161a"))
    d.add(el("rect", x=CHART_X0, y=CHART_Y0, width=CHART_X1 - CHART_X0,
             height=CHART_Y1 - CHART_Y0, fill="#ffffff"))


def monitor_housing(d):
    """A lab monitor standing on the bench; the program lays its screen
    pictures into the dark opening."""
    x0, y0, x1, y1 = MONITOR_X - 16, MONITOR_Y - 15, \
        MONITOR_X + MONITOR_W + 16, MONITOR_Y + MONITOR_H + 22
    cx = (x0 + x1) / 2
    # Stand and foot.
    d.add(el("ellipse", cx=cx + 4, cy=BENCH_TOP + 16, rx=58, ry=7,
             fill="#000000", fill_opacity=0.35))
    neck = d.linear([(0, "#6f767a"), (0.4, "#b9bfc2"), (1, "#555c60")],
                    cx - 12, 0, cx + 12, 0, user=True)
    d.add(el("rect", x=cx - 12, y=y1 - 4, width=24,
             height=BENCH_TOP + 12 - y1, fill=neck))
    foot = d.linear([(0, "#c3c9cc"), (1, "#6a7276")], 0, BENCH_TOP + 6, 0,
                    BENCH_TOP + 20, user=True)
    d.add(el("path", d=f"M{num(cx - 50)},{num(BENCH_TOP + 18)} "
                       f"Q{num(cx - 48)},{num(BENCH_TOP + 8)} "
                       f"{num(cx - 14)},{num(BENCH_TOP + 8)} "
                       f"H{num(cx + 14)} Q{num(cx + 48)},"
                       f"{num(BENCH_TOP + 8)} {num(cx + 50)},"
                       f"{num(BENCH_TOP + 18)} Z",
             fill=foot, stroke="#4c5357", stroke_width=0.8))
    # Shadow on the wall, then the housing.
    d.add(el("path", d=rounded_rect_path(x0 + 6, y0 + 7, x1 - x0, y1 - y0,
                                         14),
             fill="#1f3640", fill_opacity=0.28))
    case = d.linear([(0, "#eef0ee"), (0.5, "#cfd3d0"), (1, "#a2a8a5")],
                    0, y0, 0, y1, user=True)
    d.add(el("path", d=rounded_rect_path(x0, y0, x1 - x0, y1 - y0, 14),
             fill=case, stroke="#7c8380", stroke_width=1))
    d.add(el("path", d=rounded_rect_path(x0 + 2, y0 + 2, x1 - x0 - 4,
                                         y1 - y0 - 4, 12),
             fill="none", stroke="#ffffff", stroke_opacity=0.6,
             stroke_width=1))
    # The screen's opening, sunk into the case.
    d.add(el("path", d=rounded_rect_path(MONITOR_X - 4, MONITOR_Y - 4,
                                         MONITOR_W + 8, MONITOR_H + 8, 5),
             fill="#7d8481"))
    d.add(el("path", d=rounded_rect_path(MONITOR_X - 2.5, MONITOR_Y - 2.5,
                                         MONITOR_W + 5, MONITOR_H + 5, 3.5),
             fill="#0b0f11"))
    # Label, power light and two knobs on the lower rim.
    by = MONITOR_Y + MONITOR_H + 13
    d.text(x0 + 26, by + 3, "MONITOR", 8, "#5d6461", family=SANS,
           weight="bold", anchor="start")
    d.halo(x1 - 22, by, 6, "#7dff8a", 0.6)
    d.add(el("circle", cx=x1 - 22, cy=by, r=2.4, fill="#3fdc55",
             stroke="#1e6b2a", stroke_width=0.6))
    for kx in (x1 - 52, x1 - 40):
        knob = d.radial([(0, "#f4f5f4"), (1, "#8e9592")], kx - 1, by - 1, 5,
                        user=True)
        d.add(el("circle", cx=kx, cy=by, r=3.6, fill=knob,
                 stroke="#6a706d", stroke_width=0.6))


def note(d, bistable):
    """The sheet pinned to the wall with the model's reaction scheme."""
    x0, y0, x1, y1 = 24, 22, 236, 212
    w, h = x1 - x0, y1 - y0
    with d.group(f"rotate(-1.6 {num((x0 + x1) / 2)} {num(y0)})"):
        d.add(el("rect", x=x0 + 4, y=y0 + 5, width=w, height=h,
                 fill="#1f3640", fill_opacity=0.25))
        paper = d.linear([(0, "#fffef8"), (1, "#f1ecdc")], 0, y0, 0, y1,
                         user=True)
        d.add(el("rect", x=x0, y=y0, width=w, height=h, fill=paper,
                 stroke="#cfc7ae", stroke_width=0.8))
        # Squared paper, faint.
        gx = x0 + 10
        while gx < x1 - 4:
            d.add(el("rect", x=gx, y=y0 + 2, width=0.6, height=h - 4,
                     fill="#8fb3d6", fill_opacity=0.28))
            gx += 12
        gy = y0 + 10
        while gy < y1 - 4:
            d.add(el("rect", x=x0 + 2, y=gy, width=w - 4, height=0.6,
                     fill="#8fb3d6", fill_opacity=0.28))
            gy += 12
        cx = (x0 + x1) / 2
        title = "Biestable" if bistable else "Monoestable"
        d.text(cx, y0 + 42, title, 24, INK, family=SERIF, weight="bold",
               style="italic")
        d.add(el("rect", x=cx - 70, y=y0 + 50, width=140, height=1.6,
                 fill=INK, fill_opacity=0.75))
        if bistable:
            scheme(d, cx, y0 + 95, "A + 2X", "3X", 25)
            scheme(d, cx, y0 + 137, "X", "B", 25)
            caption = "Dos estados de equilibrio"
        else:
            scheme(d, cx, y0 + 112, "X", "A", 30)
            caption = "Un estado de equilibrio"
        d.text(cx, y1 - 20, caption, 15, "#3a4a66", family=SERIF,
               style="italic")
        # The pin.
        pin = d.radial([(0, "#ff9a8a"), (0.5, "#d8342a"), (1, "#7c140e")],
                       cx - 2.5, y0 - 2, 9, user=True)
        d.add(el("ellipse", cx=cx + 3, cy=y0 + 4, rx=6, ry=3,
                 fill="#000000", fill_opacity=0.25))
        d.add(el("circle", cx=cx, cy=y0 - 1, r=6.5, fill=pin,
                 stroke="#6b120c", stroke_width=0.6))


def beaker(d, bistable):
    """A glass beaker on the bench: layer A over layer B in the bistable
    model, layer A alone in the monostable one."""
    x0, x1 = 268, 408
    top, bottom = 70, BENCH_TOP + 12
    r = 10
    # Shadow on the bench and the wall.
    d.add(el("ellipse", cx=(x0 + x1) / 2 + 8, cy=bottom + 2, rx=80, ry=6,
             fill="#000000", fill_opacity=0.35))
    d.add(el("rect", x=x0 + 10, y=top + 8, width=x1 - x0, height=BENCH_TOP
             - top - 8, fill="#1f3640", fill_opacity=0.12))
    inner = (f"M{num(x0)},{num(top)} V{num(bottom - r)} "
             f"Q{num(x0)},{num(bottom)} {num(x0 + r)},{num(bottom)} "
             f"H{num(x1 - r)} Q{num(x1)},{num(bottom)} {num(x1)},"
             f"{num(bottom - r)} V{num(top)}")

    def liquid(y_top, y_bottom, colour, label):
        fill = d.linear([(0, mix(colour, "#ffffff", 0.25)), (1, colour)],
                        0, y_top, 0, y_bottom, user=True)
        if y_bottom >= bottom:
            shape = (f"M{num(x0 + 2)},{num(y_top)} V{num(bottom - r)} "
                     f"Q{num(x0 + 2)},{num(bottom - 2)} {num(x0 + r)},"
                     f"{num(bottom - 2)} H{num(x1 - r)} "
                     f"Q{num(x1 - 2)},{num(bottom - 2)} {num(x1 - 2)},"
                     f"{num(bottom - r)} V{num(y_top)} Z")
        else:
            shape = (f"M{num(x0 + 2)},{num(y_top)} V{num(y_bottom)} "
                     f"H{num(x1 - 2)} V{num(y_top)} Z")
        d.add(el("path", d=shape, fill=fill, fill_opacity=0.88))
        # The surface of the layer, seen a little from above.
        d.add(el("ellipse", cx=(x0 + x1) / 2, cy=y_top, rx=(x1 - x0) / 2 - 2,
                 ry=3.5, fill=mix(colour, "#ffffff", 0.45),
                 fill_opacity=0.9))
        ly = (y_top + min(y_bottom, bottom)) / 2 + 9
        d.text(x0 + 36 + 1, ly + 1, label, 26, mix(colour, "#000000", 0.5),
               family=SANS, weight="bold")
        d.text(x0 + 36, ly, label, 26, "#ffffff", family=SANS, weight="bold")

    if bistable:
        liquid(208, bottom, B_COL, "B")
        liquid(150, 208, A_COL, "A")
    else:
        liquid(160, bottom, A_COL, "A")
    # A few molecules of X dissolved in the upper layer.
    rng = random.Random(3 if bistable else 4)
    first = 150 if bistable else 160
    for _ in range(10):
        ball(d, rng.uniform(x0 + 72, x1 - 30), first + rng.uniform(10, 48),
             rng.uniform(3.0, 4.2), X_COL)

    # The glass: a faint body, a thick rim, highlights on the left.
    glass = d.linear([(0, "#ffffff", 0.28), (0.3, "#d6eef5", 0.08),
                      (1, "#ffffff", 0.2)], x0, 0, x1, 0, user=True)
    d.add(el("path", d=inner + " Z", fill=glass))
    d.add(el("path", d=inner, fill="none", stroke="#f4fbfd",
             stroke_opacity=0.85, stroke_width=3, stroke_linejoin="round"))
    d.add(el("path", d=inner, fill="none", stroke="#6f8e98",
             stroke_opacity=0.7, stroke_width=1, stroke_linejoin="round"))
    # Rim with its spout on the left.
    d.add(el("path", d=f"M{num(x0 - 9)},{num(top - 4)} "
                       f"Q{num(x0 - 2)},{num(top - 2)} {num(x0)},"
                       f"{num(top + 6)}",
             fill="none", stroke="#e9f5f8", stroke_width=3,
             stroke_linecap="round"))
    d.add(el("ellipse", cx=(x0 + x1) / 2, cy=top, rx=(x1 - x0) / 2, ry=4,
             fill="none", stroke="#f4fbfd", stroke_opacity=0.9,
             stroke_width=2.2))
    d.add(el("rect", x=x0 + 8, y=top + 12, width=5, height=bottom - top - 34,
             rx=2.5, fill="#ffffff", fill_opacity=0.5))
    d.add(el("rect", x=x0 + 17, y=top + 16, width=2, height=bottom - top - 60,
             rx=1, fill="#ffffff", fill_opacity=0.35))
    # Graduation on the right.
    for i, gy in enumerate(range(bottom - 28, top + 20, -22)):
        length = 16 if i % 2 == 0 else 9
        d.add(el("rect", x=x1 - 8 - length, y=gy, width=length, height=1.4,
                 fill="#ffffff", fill_opacity=0.8))


def background(bistable):
    d = Document(W, H)
    wall(d)
    note(d, bistable)
    bench(d)
    monitor_housing(d)
    beaker(d, bistable)
    chart_frame(d)
    for label, x1, x2, y1, y2, colours in PLATES:
        plate(d, label, x1, x2, y1, y2, colours)
    return d


# --------------------------------------------------------------------------
# Monitor
# --------------------------------------------------------------------------

MW, MH = MONITOR_W, MONITOR_H
GLOW = "#8fe9f2"

# The vessel drawn on the screen.
TANK_X0, TANK_X1, TANK_TOP, TANK_BOTTOM = 20, 118, 28, 146


def screen(d, lit):
    """The glass of the screen, lit or dark; the same sheen on both."""
    if lit:
        g = d.radial([(0, "#17414d"), (1, "#061219")], MW * 0.45, MH * 0.4,
                     MW * 0.75, user=True)
    else:
        g = d.radial([(0, "#1e2629"), (1, "#0a0d0f")], MW * 0.35, MH * 0.3,
                     MW * 0.8, user=True)
    d.add(el("rect", x=0, y=0, width=MW, height=MH, fill=g))
    if lit:
        for y in range(1, MH, 3):
            d.add(el("rect", x=0, y=y, width=MW, height=1, fill="#000000",
                     fill_opacity=0.12))


def sheen(d, strength=1.0):
    """A soft reflection across the upper left of the glass."""
    d.add(el("path", d=f"M0,0 H{num(MW * 0.62)} "
                       f"Q{num(MW * 0.3)},{num(MH * 0.22)} 0,{num(MH * 0.5)} Z",
             fill="#ffffff", fill_opacity=0.07 * strength))


def tank(d, layers, rng):
    """The vessel on the screen with its layers, bottom first: each a
    (name, colour, height); X is filled with molecules."""
    y = TANK_BOTTOM
    for name, colour, height in layers:
        top = y - height
        fill = d.linear([(0, colour, 0.55), (1, colour, 0.85)], 0, top, 0, y,
                        user=True)
        d.add(el("rect", x=TANK_X0 + 2, y=top, width=TANK_X1 - TANK_X0 - 4,
                 height=height, fill=fill))
        d.add(el("rect", x=TANK_X0 + 2, y=top, width=TANK_X1 - TANK_X0 - 4,
                 height=1.4, fill=mix(colour, "#ffffff", 0.5)))
        if name == "X":
            molecules(d, TANK_X0 + 6, top + 2, TANK_X1 - 6, y - 1.5, rng)
        # Its letter beside the vessel, level with the layer.
        d.text(TANK_X1 + 12, (top + y) / 2 + 4.5, name, 13,
               mix(colour, "#ffffff", 0.35), family=SANS, weight="bold")
        y = top
    outline = (f"M{TANK_X0},{TANK_TOP} V{TANK_BOTTOM - 6} "
               f"Q{TANK_X0},{TANK_BOTTOM} {TANK_X0 + 6},{TANK_BOTTOM} "
               f"H{TANK_X1 - 6} Q{TANK_X1},{TANK_BOTTOM} "
               f"{TANK_X1},{TANK_BOTTOM - 6} V{TANK_TOP}")
    d.add(el("path", d=outline, fill="none", stroke=GLOW, stroke_width=1.8,
             stroke_linejoin="round", stroke_opacity=0.9))


def molecules(d, x0, y0, x1, y1, rng):
    """Molecules of X packed in rows across a layer."""
    r = 3.1
    step = 7.4
    row = 0
    y = y1 - r
    while y - r >= y0:
        x = x0 + r + (step / 2 if row % 2 else 0)
        while x <= x1 - r:
            ball(d, x + rng.uniform(-0.8, 0.8), y + rng.uniform(-0.6, 0.6), r,
                 X_COL)
            x += step
        y -= step * 0.87
        row += 1


def header(d, text):
    d.text(MW / 2, 16, text, 10, GLOW, family=MONO, weight="bold")


def caption(d, text, colour):
    d.text(MW / 2, MH - 10, text, 13, colour, family=SANS, weight="bold")


def level_meter(d, level):
    """Five lamps on the right, lit from the bottom up to `level` (1..5),
    with the trend beside them."""
    x = 160
    colours = ["#4f8fe0", "#79b7e8", "#d9e6a0", "#f4b04a", "#f07a24"]
    for i in range(5):
        y = TANK_BOTTOM - 10 - i * 24
        on = i < level
        c = colours[i] if on else "#23363d"
        if on:
            d.halo(x + 10, y, 13, c, 0.35)
        d.add(el("rect", x=x, y=y - 8, width=20, height=16, rx=3, fill=c,
                 stroke="#0b1a20", stroke_width=1))
        if on:
            d.add(el("rect", x=x + 2, y=y - 6.5, width=16, height=5, rx=2,
                     fill="#ffffff", fill_opacity=0.35))


def trend(d, kind, colour):
    """A sign beside the vessel: arrows up or down, a level line, a start
    triangle, three dots or a check mark."""
    cx, cy = 191, 87
    if kind in ("up2", "up", "down", "down2"):
        up = kind.startswith("up")
        count = 2 if kind.endswith("2") else 1
        for i in range(count):
            oy = (i - (count - 1) / 2) * 13
            s = -1 if up else 1
            y = cy + oy
            d.add(el("path", d=f"M{cx - 7},{num(y - s * 4)} "
                               f"L{cx},{num(y + s * 4)} "
                               f"L{cx + 7},{num(y - s * 4)}",
                     fill="none", stroke=colour, stroke_width=3,
                     stroke_linecap="round", stroke_linejoin="round"))
    elif kind == "level":
        d.add(el("rect", x=cx - 7, y=cy - 1.5, width=14, height=3, rx=1.5,
                 fill=colour))


def bistable_frame(level, kind, text, colour):
    d = Document(MW, MH)
    screen(d, True)
    header(d, "MODELO BIESTABLE")
    rng = random.Random(level)
    heights = {1: 16, 2: 28, 3: 40, 4: 52, 5: 66}
    tank(d, [("B", B_COL, 20), ("X", X_COL, heights[level]),
             ("A", A_COL, 18)], rng)
    level_meter(d, level)
    trend(d, kind, colour)
    caption(d, text, colour)
    sheen(d)
    return d


def mono_frame(height, stage, text, colour):
    d = Document(MW, MH)
    screen(d, True)
    header(d, "MODELO MONOESTABLE")
    rng = random.Random(height)
    tank(d, [("A", A_COL, 22), ("X", X_COL, height)], rng)
    x, y = 166, 80
    if stage == "start":
        # A start sign: a triangle in a ring.
        d.add(el("circle", cx=x + 8, cy=y, r=15, fill="none", stroke=colour,
                 stroke_width=2.2))
        d.add(el("path", d=f"M{x + 3},{y - 8} L{x + 16},{y} L{x + 3},{y + 8} Z",
                 fill=colour))
    elif stage == "running":
        for i in range(3):
            d.add(el("circle", cx=x - 4 + i * 12, cy=y, r=3.4, fill=colour,
                     fill_opacity=0.45 + 0.25 * i))
    else:
        d.add(el("circle", cx=x + 8, cy=y, r=15, fill="none", stroke=colour,
                 stroke_width=2.2))
        d.add(el("path", d=f"M{x},{y + 1} L{x + 6},{y + 7} L{x + 17},{y - 7}",
                 fill="none", stroke=colour, stroke_width=3.2,
                 stroke_linecap="round", stroke_linejoin="round"))
    caption(d, text, colour)
    sheen(d)
    return d


def monitor_off():
    d = Document(MW, MH)
    screen(d, False)
    sheen(d, 1.6)
    # A second, fainter reflection lower down.
    d.add(el("path", d=f"M{num(MW)},{num(MH * 0.55)} V{num(MH)} "
                       f"H{num(MW * 0.55)} Q{num(MW * 0.85)},{num(MH * 0.85)} "
                       f"{num(MW)},{num(MH * 0.55)} Z",
             fill="#ffffff", fill_opacity=0.04))
    return d


# --------------------------------------------------------------------------
# Icon
# --------------------------------------------------------------------------

def icon():
    """A conical flask with orange liquid and molecules rising from it, at
    the 32 x 32 pixels of a window's icon (drawn on a 64 grid, halved)."""
    d = Document(32, 32)
    with d.group("scale(0.5)"):
        body = ("M23,4 H41 V9 H38.5 V23 L56,53 Q58.5,61 51,61 H13 "
                "Q5.5,61 8,53 L25.5,23 V9 H23 Z")
        glass = d.linear([(0, "#ffffff", 0.9), (1, "#cfe6ee", 0.8)],
                         0, 0, 1, 0)
        d.add(el("path", d=body, fill=glass, stroke="#2f4852",
                 stroke_width=3, stroke_linejoin="round"))
        liquid = d.linear([(0, "#ffb060"), (1, "#d2621a")], 0, 36, 0, 60,
                          user=True)
        d.add(el("path", d="M19,36 H45 L53.5,53.5 Q55,58.5 50.5,58.5 H13.5 "
                           "Q9,58.5 10.5,53.5 Z",
                 fill=liquid))
        for cx, cy, r in ((29, 49, 4.4), (40, 46, 3.6), (32, 28, 3.4),
                          (28, 15, 2.8)):
            ball(d, cx, cy, r, "#f08a24" if cy > 36 else "#f7b36a")
        d.add(el("rect", x=28, y=11, width=3, height=9, rx=1.5,
                 fill="#ffffff", fill_opacity=0.85))
    return d


# --------------------------------------------------------------------------

def main():
    folder = output_folder("quelvir")
    background(True).save(folder, "fondo_bi.svg")
    background(False).save(folder, "fondo_mono.svg")
    monitor_off().save(folder, "monitor_apagado.svg")
    bistable_frame(1, "down2", "X baja mucho", "#79b7e8").save(
        folder, "bi_muy_bajo.svg")
    bistable_frame(2, "down", "X baja", "#a9d2f0").save(folder, "bi_bajo.svg")
    bistable_frame(3, "level", "X estable", "#e6efb4").save(
        folder, "bi_equilibrio.svg")
    bistable_frame(4, "up", "X sube", "#f6c27a").save(folder, "bi_alto.svg")
    bistable_frame(5, "up2", "X sube mucho", "#f7964a").save(
        folder, "bi_muy_alto.svg")
    mono_frame(22, "start", "Empieza la reacción", "#a9e6b6").save(
        folder, "mono_inicio.svg")
    mono_frame(34, "running", "Reacción en curso", "#f6c27a").save(
        folder, "mono_medio.svg")
    mono_frame(44, "end", "Equilibrio", "#8fe9a0").save(folder, "mono_fin.svg")
    icon().save(folder, "icono.svg")


if __name__ == "__main__":
    main()
