#!/usr/bin/env python3
"""Draws the pictures of the decay program as SVG files.

Writes into resources/desintegrador/ (next to this tools/ folder):
  fondo.svg                   main window background, 789 x 544: the bench
                              at rest, the strip of plates and the notebook
  cupula_cerrada.svg          the dome, drawer closed, 180 x 196
  cupula_abierta.svg          the dome, drawer open with the sample
  tubo_reposo.svg             the valve and electrode device at rest, 175 x 196
  tubo_luces_1.svg, tubo_luces_2.svg   valves lit, two patterns of lamps
  tubo_chispa.svg, tubo_chispa_grande.svg   a spark, a larger spark
  detector_reposo.svg         the detector panel at rest, 119 x 196
  detector_encendido.svg, detector_otro.svg   lit panels
  lambda.svg                  the letter lambda on the notebook, 19 x 23
  leyenda_experimental.svg, leyenda_teorico.svg   legend words, 90 x 20
  muestra_experimental.svg, muestra_teorico.svg   legend swatches, 40 x 20
  icono.svg                   program icon, 64 x 64

Every piece laid over the background is cut from the same drawing of the
whole window, with only its own part changed, so that its edges join the
background pixel for pixel.  Light comes from the upper left.

Usage: python3 tools/dibuja_desintegrador.py [output folder]
"""

import random

from svg import Document, SANS, SERIF, dlu, dlu_rect, el, mix, num, output_folder, pts, rounded_rect_path

W, H = 789, 544

# Where the program lays its pictures (client pixels) and their sizes.
CUPULA = dlu(38, 0) + (180, 196)
TUBO = dlu(175, 0) + (175, 196)
DETECTOR = dlu(368, 0) + (119, 196)
LAMBDA = dlu(255, 205) + (19, 23)
LEYENDAS = {
    "leyenda_experimental": dlu(65, 295) + (90, 20),
    "muestra_experimental": dlu(130, 295) + (40, 20),
    "leyenda_teorico": dlu(65, 310) + (90, 20),
    "muestra_teorico": dlu(130, 310) + (40, 20),
}
# The charts (white controls) and the detector's display.
GRAFICO_IZQ = dlu_rect(5, 180, 245, 111)
GRAFICO_DER = dlu_rect(275, 180, 245, 145)
VISOR = dlu_rect(448, 22, 48, 40)

# The colours the left chart draws its two curves in (its stored settings in
# modules/desintegrador/plantillas.cpp): experimental blue, theoretical green.
AZUL = "#2f6db5"
TEORICO = "#3a9a4a"

PLATES = [
    ("DATOS", 27, 107),
    ("OP. AUTOMATICO", 112, 204),
    ("AUTOMATICO", 214, 297),
    ("OP. MANUAL", 307, 389),
    ("MANUAL", 401, 484),
    ("EJERCICIOS", 495, 578),
    ("TEORIA", 588, 670),
    ("SALIR", 683, 765),
]
PLATE_Y1, PLATE_Y2 = 206, 235

WALL_BOTTOM = 170     # where the wall meets the bench top
TOP_FRONT = 186       # front edge of the bench top
STRIP_Y = 198         # top of the strip of plates
PAPER_Y = 242         # top of the notebook sheet

INK = "#1f2f5a"


# --------------------------------------------------------------------------
# Helpers
# --------------------------------------------------------------------------

def rect(d, x, y, w, h, **kw):
    d.add(el("rect", x=x, y=y, width=w, height=h, **kw))


def rrect(d, x, y, w, h, r, **kw):
    d.add(el("path", d=rounded_rect_path(x, y, w, h, r), **kw))


def screw(d, cx, cy, r=2.6):
    g = d.radial([(0, "#f4f4f4"), (0.6, "#a9a9a9"), (1, "#5c5c5c")],
                 cx - r * 0.4, cy - r * 0.4, r * 1.3, user=True)
    d.add(el("circle", cx=cx, cy=cy, r=r, fill=g, stroke="#3a3a3a",
             stroke_width=0.6))
    d.add(el("line", x1=cx - r * 0.6, y1=cy + r * 0.6, x2=cx + r * 0.6,
             y2=cy - r * 0.6, stroke="#3a3a3a", stroke_width=0.8))


def engraved(d, x, y, text, size, anchor="middle", colour="#2a2a2a",
             light="#ffffff", weight="bold", family=SANS, op=0.55):
    """Letters cut into a light metal: a bright lower edge under dark ink."""
    d.text(x + 0.6, y + 0.8, text, size, light, family=family, weight=weight,
           anchor=anchor, op=op)
    d.text(x, y, text, size, colour, family=family, weight=weight,
           anchor=anchor)


def lamp(d, cx, cy, r, colour, on):
    """A round indicator lamp in a chrome bezel."""
    bezel = d.radial([(0, "#eeeeee"), (0.7, "#8a8a8a"), (1, "#3c3c3c")],
                     cx - r, cy - r, r * 2.4, user=True)
    d.add(el("circle", cx=cx, cy=cy, r=r + 1.8, fill=bezel))
    if on:
        d.halo(cx, cy, r * 3.2, colour, op=0.55)
        glass = d.radial([(0, "#ffffff"), (0.35, mix(colour, "#ffffff", 0.35)),
                          (1, colour)], cx - r * 0.3, cy - r * 0.35, r * 1.2,
                         user=True)
    else:
        dark = mix(colour, "#000000", 0.62)
        glass = d.radial([(0, mix(dark, "#ffffff", 0.35)), (1, dark)],
                         cx - r * 0.3, cy - r * 0.35, r * 1.2, user=True)
    d.add(el("circle", cx=cx, cy=cy, r=r, fill=glass, stroke="#202020",
             stroke_width=0.5))
    d.add(el("circle", cx=cx - r * 0.35, cy=cy - r * 0.4, r=r * 0.28,
             fill="#ffffff", fill_opacity=0.7 if on else 0.35))


# --------------------------------------------------------------------------
# The room: wall, bench top, cables
# --------------------------------------------------------------------------

def wall(d):
    g = d.linear([(0, "#44586a"), (1, "#6e8293")], 0, 0, 0, WALL_BOTTOM,
                 user=True)
    rect(d, 0, 0, W, WALL_BOTTOM, fill=g)
    # Glazed tiles, their joints a little darker than the wall.
    for y in range(0, WALL_BOTTOM, 28):
        rect(d, 0, y, W, 1, fill="#33424f", fill_opacity=0.55)
        rect(d, 0, y + 1, W, 1, fill="#9fb2c1", fill_opacity=0.25)
    for row, y in enumerate(range(0, WALL_BOTTOM, 28)):
        off = 0 if row % 2 == 0 else 21
        for x in range(off, W, 42):
            h = min(28, WALL_BOTTOM - y)
            rect(d, x, y, 1, h, fill="#33424f", fill_opacity=0.45)
    # Light falling from the upper left.
    glow = d.radial([(0, "#ffffff", 0.22), (1, "#ffffff", 0)], 120, -40, 520,
                    user=True)
    rect(d, 0, 0, W, WALL_BOTTOM, fill=glow)


def bench_top(d):
    top = d.linear([(0, "#2d2f33"), (1, "#45484e")], 0, WALL_BOTTOM, 0,
                   TOP_FRONT, user=True)
    rect(d, 0, WALL_BOTTOM, W, TOP_FRONT - WALL_BOTTOM, fill=top)
    rect(d, 0, WALL_BOTTOM, W, 1.2, fill="#1a1b1e")
    edge = d.linear([(0, "#6a6e76"), (0.3, "#3a3d42"), (1, "#1b1c1f")], 0,
                    TOP_FRONT, 0, STRIP_Y, user=True)
    rect(d, 0, TOP_FRONT, W, STRIP_Y - TOP_FRONT, fill=edge)
    rect(d, 0, TOP_FRONT, W, 1, fill="#9aa0a8", fill_opacity=0.7)


def shadow(d, cx, cy, rx, ry, op=0.55):
    g = d.radial([(0, "#000000", op), (1, "#000000", 0)], 0, 0, 1, user=True,
                 transform=f"translate({num(float(cx))},{num(float(cy))}) "
                           f"scale({num(float(rx))},{num(float(ry))})")
    d.add(el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=g))


def cable(d, points, colour="#1c1c1c", width=3.2):
    path = f"M{num(float(points[0][0]))},{num(float(points[0][1]))}"
    for i in range(1, len(points), 2):
        (cx, cy), (x, y) = points[i], points[i + 1]
        path += f" Q{num(float(cx))},{num(float(cy))} {num(float(x))},{num(float(y))}"
    d.add(el("path", d=path, fill="none", stroke=colour, stroke_width=width,
             stroke_linecap="round"))
    d.add(el("path", d=path, fill="none", stroke="#ffffff",
             stroke_opacity=0.18, stroke_width=width * 0.35,
             stroke_linecap="round", transform="translate(-0.6,-0.8)"))


def cables(d):
    # Dome to device, device to detector, lying on the bench top.
    cable(d, [(214, 168), (250, 182), (286, 166)], "#7a1f1f")
    cable(d, [(216, 172), (255, 186), (292, 170)], "#1c1c1c")
    cable(d, [(424, 164), (495, 190), (566, 168)], "#1c1c1c")
    cable(d, [(420, 170), (492, 184), (570, 172)], "#274b7a", 2.6)


# --------------------------------------------------------------------------
# The dome
# --------------------------------------------------------------------------

def dome(d, open_):
    x0, w = CUPULA[0], CUPULA[2]
    cx = x0 + w / 2
    shadow(d, cx + 6, 183, 86, 7)
    # Cabinet.
    cab_top, cab_bot = 122, 182
    body = d.linear([(0, "#5b6b7a"), (0.5, "#3e4b57"), (1, "#2a333b")],
                    x0 + 6, 0, x0 + w - 6, 0, user=True)
    rrect(d, x0 + 8, cab_top, w - 16, cab_bot - cab_top, 4, fill=body,
          stroke="#1b2127", stroke_width=1)
    lid = d.linear([(0, "#a9b6c1"), (1, "#5d6b77")], 0, cab_top - 6, 0,
                   cab_top + 4, user=True)
    rrect(d, x0 + 4, cab_top - 6, w - 8, 10, 3, fill=lid, stroke="#28313a",
          stroke_width=0.8)
    # Name plate on the cabinet.
    plate_g = d.linear([(0, "#f4f1e6"), (1, "#c9c2ab")], 0, 128, 0, 140,
                       user=True)
    rrect(d, cx - 34, 128, 68, 12, 2, fill=plate_g, stroke="#5a5444",
          stroke_width=0.6)
    engraved(d, cx, 137.5, "MUESTRA", 8.5, colour="#3a2f1a")
    # Drawer.
    dx, dw = x0 + 30, w - 60
    if open_:
        # The drawer slid towards the student: its tray and the sample.
        tray = d.linear([(0, "#2a2f35"), (1, "#59626c")], 0, 146, 0, 160,
                        user=True)
        d.add(el("polygon", points=pts([(dx + 4, 146), (dx + dw - 4, 146),
                                        (dx + dw + 6, 162), (dx - 6, 162)]),
                 fill=tray, stroke="#15191d", stroke_width=0.8))
        # Lead dish with the glowing sample.
        dish = d.radial([(0, "#9aa3ab"), (1, "#4b535a")], cx - 6, 150, 22,
                        user=True)
        d.add(el("ellipse", cx=cx, cy=154, rx=19, ry=5.5, fill=dish,
                 stroke="#2b3137", stroke_width=0.7))
        d.halo(cx, 152, 26, "#9dff5a", op=0.75)
        pellet = d.radial([(0, "#f7ffe0"), (0.4, "#b8ff6a"), (1, "#3fa21c")],
                          cx - 2, 150, 8, user=True)
        d.add(el("ellipse", cx=cx, cy=152, rx=8, ry=3.6, fill=pellet))
        front = d.linear([(0, "#8796a3"), (1, "#4a5662")], 0, 162, 0, 180,
                         user=True)
        rrect(d, dx - 8, 162, dw + 16, 18, 2.5, fill=front, stroke="#1b2127",
              stroke_width=0.9)
        handle_y = 170
        shadow(d, cx + 3, 182, 60, 3, op=0.5)
    else:
        rect(d, dx, 146, dw, 28, fill="#222a31")
        front = d.linear([(0, "#7d8c99"), (1, "#4a5662")], 0, 147, 0, 173,
                         user=True)
        rrect(d, dx + 1.5, 147.5, dw - 3, 25, 2, fill=front,
              stroke="#1b2127", stroke_width=0.8)
        handle_y = 159
    grip = d.linear([(0, "#f0f0f0"), (1, "#8a8a8a")], 0, handle_y - 2.5, 0,
                    handle_y + 2.5, user=True)
    rrect(d, cx - 16, handle_y - 2.5, 32, 5, 2.5, fill=grip,
          stroke="#3a3a3a", stroke_width=0.6)
    # Stand inside the dome.
    stand = d.linear([(0, "#c9ced3"), (1, "#6c747b")], cx - 14, 0, cx + 14, 0,
                     user=True)
    rect(d, cx - 4, 86, 8, 30, fill=stand)
    d.add(el("ellipse", cx=cx, cy=86, rx=16, ry=3.5, fill=stand,
             stroke="#4d555c", stroke_width=0.6))
    d.add(el("ellipse", cx=cx, cy=115, rx=20, ry=4, fill="#5f6870"))
    if not open_:
        # At rest the sample waits on its stand, faintly glowing.
        d.halo(cx, 82, 16, "#9dff5a", op=0.35)
        d.add(el("ellipse", cx=cx, cy=83, rx=7, ry=2.6, fill="#6fcf3a"))
    # The glass bell: a faint body, a bright rim on the lit side.
    bell = (f"M{num(cx - 70)},{num(116)} L{num(cx - 70)},{num(60)} "
            f"Q{num(cx - 70)},{num(14)} {num(cx)},{num(12)} "
            f"Q{num(cx + 70)},{num(14)} {num(cx + 70)},{num(60)} "
            f"L{num(cx + 70)},{num(116)} Z")
    glass = d.linear([(0, "#dff3ff", 0.32), (0.45, "#bfe3f5", 0.12),
                      (1, "#9ccbe2", 0.3)], cx - 70, 0, cx + 70, 0, user=True)
    d.add(el("path", d=bell, fill=glass, stroke="#e9f7ff", stroke_opacity=0.8,
             stroke_width=1.4))
    d.add(el("path", d=f"M{num(cx - 56)},{num(104)} L{num(cx - 56)},{num(62)} "
                       f"Q{num(cx - 55)},{num(28)} {num(cx - 20)},{num(20)}",
             fill="none", stroke="#ffffff", stroke_opacity=0.65,
             stroke_width=3.2, stroke_linecap="round"))
    d.add(el("path", d=f"M{num(cx + 60)},{num(100)} L{num(cx + 60)},{num(70)}",
             fill="none", stroke="#ffffff", stroke_opacity=0.3,
             stroke_width=2, stroke_linecap="round"))
    # Knob.
    knob = d.radial([(0, "#ffffff"), (0.5, "#b9c3cb"), (1, "#5e6871")],
                    cx - 3, 4, 10, user=True)
    rect(d, cx - 3, 6, 6, 7, fill="#8d979f")
    d.add(el("circle", cx=cx, cy=6, r=6, fill=knob, stroke="#46505a",
             stroke_width=0.6))
    # Rim of the bell on the lid.
    rim = d.linear([(0, "#d9dee2"), (1, "#737c84")], 0, 112, 0, 120,
                   user=True)
    rrect(d, cx - 74, 112, 148, 8, 3, fill=rim, stroke="#3e464d",
          stroke_width=0.7)
    screw(d, x0 + 16, 176)
    screw(d, x0 + w - 16, 176)


# --------------------------------------------------------------------------
# The valve and electrode device
# --------------------------------------------------------------------------

LAMP_COLOURS = ["#36d14a", "#ffb020", "#ff3b30", "#ffb020", "#36d14a"]
PATTERNS = {
    "reposo": [], "luces_1": [0, 2, 4], "luces_2": [1, 3],
    "chispa": [0, 1, 2, 3, 4], "chispa_grande": [0, 1, 2, 3, 4],
}


def valve(d, cx, top, bottom, lit):
    """A vacuum tube: glass envelope, plates and a filament that glows."""
    r = 13
    shadow(d, cx + 4, bottom + 1, 16, 3, op=0.4)
    base = d.linear([(0, "#4a3a2a"), (0.5, "#20160e"), (1, "#0e0a06")],
                    cx - r, 0, cx + r, 0, user=True)
    rrect(d, cx - r - 1, bottom - 12, 2 * r + 2, 12, 2, fill=base)
    if lit:
        d.halo(cx, (top + bottom) / 2 + 6, 34, "#ff8a1f", op=0.55)
    env = (f"M{num(cx - r)},{num(bottom - 12)} L{num(cx - r)},{num(top + r)} "
           f"Q{num(cx - r)},{num(top)} {num(cx)},{num(top - 2)} "
           f"Q{num(cx + r)},{num(top)} {num(cx + r)},{num(top + r)} "
           f"L{num(cx + r)},{num(bottom - 12)} Z")
    inside = "#3a2a1a" if lit else "#1f262c"
    d.add(el("path", d=env, fill=inside, fill_opacity=0.55))
    # Anode plates and the glowing cathode between them.
    plate = d.linear([(0, "#9aa3aa"), (1, "#444b51")], cx - 8, 0, cx + 8, 0,
                     user=True)
    rect(d, cx - 9, top + 14, 5, bottom - top - 32, fill=plate)
    rect(d, cx + 4, top + 14, 5, bottom - top - 32, fill=plate)
    if lit:
        fil = d.linear([(0, "#fff6c2"), (0.5, "#ffb347"), (1, "#ff6a00")],
                       0, top + 14, 0, bottom - 18, user=True)
        rect(d, cx - 2, top + 12, 4, bottom - top - 28, fill=fil)
        d.halo(cx, (top + bottom) / 2, 12, "#ffd27a", op=0.8)
    else:
        rect(d, cx - 1.2, top + 12, 2.4, bottom - top - 28, fill="#5a4a3a")
    glass = d.linear([(0, "#ffffff", 0.35), (0.3, "#ffffff", 0.08),
                      (1, "#ffffff", 0.2)], cx - r, 0, cx + r, 0, user=True)
    d.add(el("path", d=env, fill=glass, stroke="#dfeaf0", stroke_opacity=0.7,
             stroke_width=1))
    d.add(el("path", d=f"M{num(cx - r + 3)},{num(bottom - 16)} "
                       f"L{num(cx - r + 3)},{num(top + r)}",
             fill="none", stroke="#ffffff", stroke_opacity=0.6,
             stroke_width=1.6, stroke_linecap="round"))
    # The getter's silver flash at the top.
    d.add(el("ellipse", cx=cx, cy=top + 4, rx=7, ry=3, fill="#c7ccd0",
             fill_opacity=0.55))


def spark(d, x1, x2, y, big):
    """A zigzag discharge between two electrode balls."""
    rng = random.Random(5 if big else 3)
    d.halo((x1 + x2) / 2, y, 34 if big else 20, "#9fd8ff",
           op=0.9 if big else 0.7)
    n = 7
    points = [(x1, y)]
    for i in range(1, n):
        x = x1 + (x2 - x1) * i / n
        points.append((x, y + rng.uniform(-6, 6) * (1.6 if big else 1)))
    points.append((x2, y))
    d.add(el("polyline", points=pts(points), fill="none", stroke="#7ec8ff",
             stroke_width=5 if big else 3, stroke_opacity=0.6,
             stroke_linejoin="round"))
    d.add(el("polyline", points=pts(points), fill="none", stroke="#ffffff",
             stroke_width=2 if big else 1.3, stroke_linejoin="round"))
    if big:
        for i in (2, 4, 5):
            bx, by = points[i]
            end = (bx + rng.uniform(-4, 6), by + rng.uniform(-12, 12))
            d.add(el("polyline", points=pts([(bx, by), end]), fill="none",
                     stroke="#dff2ff", stroke_width=1, stroke_opacity=0.9))


def device(d, state):
    x0, w = TUBO[0], TUBO[2]
    cx = x0 + w / 2
    lit = state != "reposo"
    shadow(d, cx + 6, 183, 84, 7)
    # Chassis.
    top, bot = 112, 182
    body = d.linear([(0, "#6b5a45"), (0.5, "#4a3c2d"), (1, "#2e241a")],
                    x0 + 6, 0, x0 + w - 6, 0, user=True)
    rrect(d, x0 + 6, top, w - 12, bot - top, 4, fill=body, stroke="#1d160f",
          stroke_width=1)
    deck = d.linear([(0, "#c9ccc9"), (1, "#7d827f")], 0, top - 6, 0, top + 3,
                    user=True)
    rrect(d, x0 + 3, top - 6, w - 6, 9, 2.5, fill=deck, stroke="#3c403e",
          stroke_width=0.8)
    # Front panel with the lamps.
    panel = d.linear([(0, "#e9e6da"), (1, "#b9b39d")], 0, 122, 0, 172,
                     user=True)
    rrect(d, x0 + 16, 122, w - 32, 50, 3, fill=panel, stroke="#4e4837",
          stroke_width=0.8)
    engraved(d, cx, 134, "GENERADOR", 8.5, colour="#3a2f1a")
    on = PATTERNS[state]
    for i, colour in enumerate(LAMP_COLOURS):
        lamp(d, x0 + 39 + i * 24, 153, 5.2, colour, i in on)
    screw(d, x0 + 22, 127)
    screw(d, x0 + w - 22, 127)
    screw(d, x0 + 22, 167)
    screw(d, x0 + w - 22, 167)
    # Electrodes: two rods with balls, the spark gap over the middle valve.
    gap_y = 30
    for ex, side in ((cx - 16, -1), (cx + 16, 1)):
        rod = d.linear([(0, "#e8e8e8"), (1, "#6d6d6d")], ex - 2, 0, ex + 2, 0,
                       user=True)
        foot = ex + side * 58
        d.add(el("polyline", points=pts([(foot, top - 6), (foot, gap_y + 18),
                                         (ex, gap_y)]),
                 fill="none", stroke="#4a4a4a", stroke_width=4.2,
                 stroke_linejoin="round"))
        d.add(el("polyline", points=pts([(foot, top - 6), (foot, gap_y + 18),
                                         (ex, gap_y)]),
                 fill="none", stroke=rod, stroke_width=2.6,
                 stroke_linejoin="round"))
        insul = d.linear([(0, "#f3efe4"), (1, "#a89f86")], foot - 5, 0,
                         foot + 5, 0, user=True)
        rrect(d, foot - 5, top - 24, 10, 18, 2, fill=insul, stroke="#6a624c",
              stroke_width=0.6)
        ball = d.radial([(0, "#ffffff"), (0.45, "#c9ced2"), (1, "#4f565c")],
                        ex - 2.5, gap_y - 2.5, 8, user=True)
        d.add(el("circle", cx=ex, cy=gap_y, r=6, fill=ball, stroke="#33393e",
                 stroke_width=0.6))
    # Valves on the deck.
    for vx in (cx - 46, cx, cx + 46):
        valve(d, vx, 52, top - 6, lit)
    if state in ("chispa", "chispa_grande"):
        spark(d, cx - 11, cx + 11, gap_y, state == "chispa_grande")


# --------------------------------------------------------------------------
# The detector and its display
# --------------------------------------------------------------------------

def detector(d, state):
    x0 = DETECTOR[0]
    right = 764
    shadow(d, (x0 + right) / 2 + 6, 183, (right - x0) / 2 + 4, 7)
    # One housing for the panel and the display beside it.
    body = d.linear([(0, "#cfd5da"), (0.5, "#9aa4ad"), (1, "#6b747c")],
                    0, 14, 0, 182, user=True)
    rrect(d, x0 + 4, 14, right - x0 - 4, 168, 6, fill=body, stroke="#3a4148",
          stroke_width=1)
    rrect(d, x0 + 7, 17, right - x0 - 10, 162, 4, fill="none",
          stroke="#ffffff", stroke_opacity=0.45, stroke_width=1)
    # The Geiger tube on top, with its cable.
    tube = d.linear([(0, "#f2f2f2"), (0.4, "#b8bec3"), (1, "#5d656c")],
                    0, 2, 0, 12, user=True)
    rrect(d, x0 + 14, 2, 92, 10, 5, fill=tube, stroke="#3e464d",
          stroke_width=0.7)
    for k in range(5):
        rect(d, x0 + 30 + k * 14, 3, 1.2, 8, fill="#5d656c", fill_opacity=0.7)
    # Meter.
    mx, my = x0 + 60, 74
    face = d.linear([(0, "#fbf7e8"), (1, "#ddd3b0")], 0, 30, 0, 92,
                    user=True)
    rrect(d, x0 + 16, 28, 88, 62, 4, fill="#2b3035")
    rrect(d, x0 + 19, 31, 82, 56, 3, fill=face)
    d.add(el("path", d=f"M{num(mx - 32)},{num(my)} A32,32 0 0 1 "
                       f"{num(mx + 32)},{num(my)}",
             fill="none", stroke="#3a3a3a", stroke_width=1))
    d.add(el("path", d=f"M{num(mx + 18)},{num(my - 26.5)} A32,32 0 0 1 "
                       f"{num(mx + 32)},{num(my)}",
             fill="none", stroke="#c8281e", stroke_width=3))
    import math
    for k in range(11):
        a = math.pi * (1 - k / 10)
        r1, r2 = 32, 27 if k % 5 == 0 else 29
        d.add(el("line", x1=mx + r1 * math.cos(a), y1=my - r1 * math.sin(a),
                 x2=mx + r2 * math.cos(a), y2=my - r2 * math.sin(a),
                 stroke="#3a3a3a", stroke_width=1))
    engraved(d, mx, my + 10, "DETECTOR", 7.5, colour="#3a3a3a", op=0.0)
    needle = {"reposo": 0.06, "encendido": 0.78, "otro": 0.52}[state]
    a = math.pi * (1 - needle)
    d.add(el("line", x1=mx, y1=my, x2=mx + 30 * math.cos(a),
             y2=my - 30 * math.sin(a), stroke="#111111", stroke_width=1.4,
             stroke_linecap="round"))
    d.add(el("circle", cx=mx, cy=my, r=3, fill="#222222"))
    glassg = d.linear([(0, "#ffffff", 0.35), (1, "#ffffff", 0)], 0, 31, 0, 60,
                      user=True)
    rrect(d, x0 + 19, 31, 82, 26, 3, fill=glassg)
    # Lamps and their label plate.
    lit = {"reposo": [], "encendido": [0, 1, 2], "otro": [0, 2]}[state]
    for i, colour in enumerate(("#36d14a", "#ffb020", "#ff3b30")):
        lamp(d, x0 + 36 + i * 24, 112, 6, colour, i in lit)
    plate_g = d.linear([(0, "#2d3338"), (1, "#161a1d")], 0, 132, 0, 146,
                       user=True)
    rrect(d, x0 + 18, 132, 84, 14, 2, fill=plate_g)
    d.text(x0 + 60, 142.5, "RADIACIÓN", 8.5, "#e9eef2", weight="bold")
    # Speaker grille.
    for k in range(5):
        rrect(d, x0 + 26 + k * 14, 154, 9, 20, 4, fill="#39414a",
              stroke="#1e2328", stroke_width=0.5)
    # The display of the counter (the program's field lies in the frame).
    vx, vy, vw, vh = VISOR
    well = d.linear([(0, "#3b434b"), (1, "#1c2126")], 0, vy - 8, 0,
                    vy + vh + 8, user=True)
    rrect(d, vx - 8, vy - 10, vw + 16, vh + 20, 5, fill=well,
          stroke="#111417", stroke_width=1)
    rrect(d, vx - 5, vy - 7, vw + 10, vh + 14, 3, fill="#e9edf0")
    engraved(d, vx + vw / 2, vy + vh + 30, "CONTADOR", 10, colour="#23292e")
    screw(d, right - 10, 24)
    screw(d, right - 10, 172)
    screw(d, x0 + 12, 172)


# --------------------------------------------------------------------------
# The strip of plates
# --------------------------------------------------------------------------

def strip(d):
    g = d.linear([(0, "#2b2e33"), (0.5, "#3a3e44"), (1, "#1f2125")], 0,
                 STRIP_Y, 0, PAPER_Y, user=True)
    rect(d, 0, STRIP_Y, W, PAPER_Y - STRIP_Y, fill=g)
    rect(d, 0, STRIP_Y, W, 1, fill="#6b7078")
    rect(d, 0, PAPER_Y - 1, W, 1, fill="#101114")
    for label, x1, x2 in PLATES:
        plate(d, label, x1, x2, PLATE_Y1, PLATE_Y2)


# Advance widths of bold sans capitals, in thousandths of the font size.
CAP_WIDTHS = dict(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                      (722, 722, 722, 722, 667, 611, 778, 722, 278, 556,
                       722, 611, 833, 722, 778, 667, 778, 722, 667, 611,
                       722, 667, 944, 667, 667, 611)))


def plate(d, label, x1, x2, y1, y2):
    """A brushed steel plate with its label engraved in dark capitals; an
    option command's label takes two lines ("OP." over the side)."""
    w = x2 - x1 + 1
    h = y2 - y1 + 1
    rrect(d, x1 + 1.5, y1 + 2, w, h, 4, fill="#000000", fill_opacity=0.5)
    steel = d.linear([(0, "#f6f7f8"), (0.45, "#c4cad0"), (0.55, "#b3bac1"),
                      (1, "#858e97")], 0, y1, 0, y2, user=True)
    rrect(d, x1, y1, w, h, 4, fill=steel, stroke="#3b4148", stroke_width=1)
    rrect(d, x1 + 2, y1 + 2, w - 4, h - 4, 3, fill="none", stroke="#ffffff",
          stroke_opacity=0.6, stroke_width=0.8)

    def fit(text, most):
        em = sum(CAP_WIDTHS.get(c, 278) for c in text) / 1000
        return min(most, int((w - 12) / em * 2) / 2)

    cx = x1 + w / 2
    if label.startswith("OP. "):
        lines = ["OP.", label[4:]]
        size = min(fit(lines[0], 10), fit(lines[1], 10))
        engraved(d, cx, y1 + h / 2 - 1.5, lines[0], size, colour="#1d2a3a")
        engraved(d, cx, y1 + h / 2 + size - 0.5, lines[1], size,
                 colour="#1d2a3a")
    else:
        size = fit(label, 12)
        engraved(d, cx, y1 + h / 2 + size * 0.36, label, size,
                 colour="#1d2a3a")


# --------------------------------------------------------------------------
# The notebook
# --------------------------------------------------------------------------

def notebook(d):
    paper = d.linear([(0, "#fffdf4"), (1, "#f1ead3")], 0, PAPER_Y, 0, H,
                     user=True)
    rect(d, 0, PAPER_Y, W, H - PAPER_Y, fill=paper)
    # Squared paper.
    for y in range(PAPER_Y + 10, H, 10):
        rect(d, 0, y, W, 0.6, fill="#8fb4d9", fill_opacity=0.45)
    for x in range(6, W, 10):
        rect(d, x, PAPER_Y + 4, 0.6, H - PAPER_Y - 4, fill="#8fb4d9",
             fill_opacity=0.35)
    rect(d, 0, PAPER_Y, W, 3, fill="#000000", fill_opacity=0.25)
    # Headings written over the two charts.
    d.text(GRAFICO_IZQ[0] + GRAFICO_IZQ[2] / 2, 282, "Densidad de los tiempos",
           17, INK, family=SERIF, style="italic", weight="bold")
    d.text(GRAFICO_DER[0] + GRAFICO_DER[2] / 2, 282, "Desintegraciones", 17,
           INK, family=SERIF, style="italic", weight="bold")
    # A frame drawn round each chart.
    for x, y, w, h in (GRAFICO_IZQ, GRAFICO_DER):
        rect(d, x - 2.5, y - 2.5, w + 5, h + 5, fill="none", stroke=INK,
             stroke_opacity=0.55, stroke_width=1)


def legend_word(d, key, text):
    x, y, w, h = LEYENDAS[key]
    d.text(x + 4, y + 15, text, 14, INK, family=SERIF, style="italic",
           weight="bold", anchor="start")


def legend_swatch(d, key, colour):
    x, y, w, h = LEYENDAS[key]
    rect(d, x + 3, y + h / 2 - 2.5, w - 6, 5, rx=2, fill=colour)


def lambda_letter(d):
    x, y, w, h = LAMBDA
    d.text(x + w / 2, y + h - 4, "λ", 22, INK, family=SERIF, style="italic",
           weight="bold")


# --------------------------------------------------------------------------
# The whole window and its pieces
# --------------------------------------------------------------------------

def scene(d, cupula="cerrada", tubo="reposo", detector_="reposo",
          con_lambda=False):
    wall(d)
    bench_top(d)
    cables(d)
    dome(d, cupula == "abierta")
    device(d, tubo)
    detector(d, detector_)
    strip(d)
    notebook(d)
    legend_word(d, "leyenda_experimental", "Experimental")
    legend_swatch(d, "muestra_experimental", AZUL)
    legend_word(d, "leyenda_teorico", "Teórico")
    legend_swatch(d, "muestra_teorico", TEORICO)
    if con_lambda:
        lambda_letter(d)


def piece(area, **state):
    x, y, w, h = area
    d = Document(w, h)
    with d.group(f"translate({-x},{-y})"):
        scene(d, **state)
    return d


def icon():
    d = Document(64, 64)
    bg = d.radial([(0, "#5d7488"), (1, "#2b3744")], 20, 14, 60, user=True)
    rrect(d, 1, 1, 62, 62, 10, fill=bg)
    d.halo(32, 40, 24, "#9dff5a", op=0.8)
    base = d.linear([(0, "#a9b6c1"), (1, "#4a5662")], 0, 48, 0, 58,
                    user=True)
    rrect(d, 8, 48, 48, 10, 3, fill=base, stroke="#1b2127", stroke_width=0.8)
    pellet = d.radial([(0, "#f7ffe0"), (0.45, "#b8ff6a"), (1, "#3fa21c")],
                      30, 38, 10, user=True)
    d.add(el("ellipse", cx=32, cy=42, rx=10, ry=4.5, fill=pellet))
    bell = "M12,48 L12,28 Q12,8 32,7 Q52,8 52,28 L52,48 Z"
    glass = d.linear([(0, "#e6f6ff", 0.5), (0.5, "#bfe3f5", 0.15),
                      (1, "#9ccbe2", 0.4)], 12, 0, 52, 0, user=True)
    d.add(el("path", d=bell, fill=glass, stroke="#f0faff", stroke_width=1.6))
    d.add(el("path", d="M17,44 L17,28 Q17,15 27,12", fill="none",
             stroke="#ffffff", stroke_opacity=0.75, stroke_width=2.4,
             stroke_linecap="round"))
    d.add(el("circle", cx=32, cy=5.5, r=3.5, fill="#c9d2d9",
             stroke="#46505a", stroke_width=0.6))
    return d


def main():
    folder = output_folder("desintegrador")
    fondo = Document(W, H)
    scene(fondo)
    fondo.save(folder, "fondo.svg")
    piece(CUPULA).save(folder, "cupula_cerrada.svg")
    piece(CUPULA, cupula="abierta").save(folder, "cupula_abierta.svg")
    for state in ("reposo", "luces_1", "luces_2", "chispa", "chispa_grande"):
        piece(TUBO, tubo=state).save(folder, f"tubo_{state}.svg")
    for state in ("reposo", "encendido", "otro"):
        piece(DETECTOR, detector_=state).save(folder, f"detector_{state}.svg")
    piece(LAMBDA, con_lambda=True).save(folder, "lambda.svg")
    for key, area in LEYENDAS.items():
        piece(area).save(folder, f"{key}.svg")
    icon().save(folder, "icono.svg")


if __name__ == "__main__":
    main()
