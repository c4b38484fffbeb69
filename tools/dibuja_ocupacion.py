#!/usr/bin/env python3
"""Draws the pictures of the occupancy program as SVG files.

Writes into resources/ocupacion/ (next to this tools/ folder):
  fondo.svg               the board, 789 x 544: a pin-ball table on the
                          left (launch tube, queue of balls, circle of
                          twenty hole sites) and the control desk on the
                          right (event board, plates, chart frame)
  hueco.svg, hueco_bola.svg          a hole, empty or with a ball, 32 x 32
  mesa.svg, mesa_izquierda.svg       the bare table at a hole site, 32 x 32
                                     (the second at the two sites next to
                                     the left wall)
  bola.svg, vacio.svg                a ball, and the bare table, 17 x 18
  muelle_suelto.svg, muelle_medio.svg, muelle_comprimido.svg
                                     the spring released, half and fully
                                     drawn back, 60 x 118
  icono.svg                          the program's icon, 64 x 64

Every piece that the program lays over the board is drawn by the same
functions as the board under it, at the same offset from whole pixels, so
that a bare piece and the board it covers are the same pixels.  The table
is one flat colour wherever a ball or a hole can show; the printed art, the
rails and the shading keep clear of those places.

Usage: python3 tools/dibuja_ocupacion.py [output folder]
"""

import random

from svg import Document, dlu, dlu_rect, el, mix, num, output_folder, rounded_rect_path

W, H = 789, 544
FONT = "Liberation Sans"
NARROW = "Liberation Sans Narrow"   # the plates' lettering

TABLE = "#1f4f94"          # the playing surface
TABLE_PRINT = "#3b73c2"    # art printed on it
TABLE_DARK = "#143a72"
INK = "#ffd75e"            # amber lettering of the desk
CHROME = [(0, "#ffffff"), (0.35, "#d6dde6"), (0.65, "#8c97a6"), (1, "#4a5361")]


# Places of the pieces (top-left corners, client pixels, from the dialog
# units of the program's pictures).
SITE_DLU = [(100, 59), (72, 67), (48, 83), (31, 105), (22, 134), (22, 161),
            (30, 188), (47, 209), (72, 225), (100, 234), (131, 234),
            (159, 225), (183, 209), (201, 188), (210, 161), (210, 133),
            (201, 105), (183, 84), (159, 67), (130, 59)]
SITES = [dlu(x, y) for x, y in SITE_DLU]               # 32 x 32 each
QUEUE = [dlu(238 - 11 * k, 292) for k in range(20)]    # 17 x 18 each
PATH_A = [dlu(x, y) for x, y in ((251, 248), (263, 247), (276, 247),
                                 (265, 232), (276, 235), (276, 224))]
PATH_B = [dlu(x, y) for x, y in ((83, 22), (125, 29), (174, 45), (180, 24),
                                 (232, 31), (269, 66))]
SPRING = dlu(250, 262)                                 # 60 x 118
HOLE, BALL_W, BALL_H, SPRING_W, SPRING_H = 32, 17, 18, 60, 118
LEFT_SITES = (5, 6)                                    # next to the left wall

# The table inside the cabinet: its left wall, its top, the right wall of
# the launch tube and the bottom of the queue.
TABLE_X0, TABLE_X1, TABLE_Y0, TABLE_Y1 = 22, 438, 24, 500
TOP_R = 80
TUBE_X0, TUBE_X1 = 374, 438      # floor of the launch tube
TUBE_WALL = (368, 374)           # its inner wall
TUBE_WALL_TOP = 150
QUEUE_RAILS = ((466, 472), (494, 500))
QUEUE_X0 = 36
CIRCLE = (190, 253.5)            # centre of the circle of sites

# The shade that the left wall casts on the table: flat bands on whole
# pixels, so that the two sites it reaches repeat it exactly.
WALL_SHADE = [(22, 24, 0.34), (24, 27, 0.24), (27, 31, 0.15), (31, 36, 0.07)]

PLATES = [
    ("TERMINAR", 463, 559, 173, 207, "red"),
    ("MANUAL", 460, 539, 218, 238, "green"),
    ("SUCESOS", 574, 654, 218, 238, "blue"),
    ("AUTOMÁTICO", 690, 768, 218, 238, "green"),
    ("OPCIONES", 459, 523, 245, 266, "blue"),
    ("EJERCICIOS", 538, 602, 245, 266, "amber"),
    ("DATOS", 624, 689, 245, 266, "amber"),
    ("TEORÍA", 703, 767, 245, 266, "amber"),
]
ENAMEL = {
    "red": ("#e2443c", "#a51c1c", "#5e0c0c"),
    "green": ("#4fc266", "#1f8a3a", "#0d4a1d"),
    "blue": ("#5b9ae8", "#2560b8", "#0f3168"),
    "amber": ("#f6bd4a", "#c9821c", "#71420a"),
}

# The board of the four events and its result fields (client pixels).
BOARD = (454, 38, 776, 154)
FIELD_X = [dlu(351, 0)[0], dlu(399, 0)[0], dlu(453, 0)[0]]
FIELD_Y = [dlu(0, y)[1] for y in (44, 56, 68, 80)]
FIELD_W, FIELD_H = dlu(42, 10)
PLAYS_BOX = dlu_rect(406, 110, 34, 15)
CHART = dlu_rect(314, 176, 194, 139)


# --------------------------------------------------------------------------
# The table and what lies on it
# --------------------------------------------------------------------------

def table_floor(d, x, y, w, h):
    """The flat surface, over a rectangle of the picture."""
    d.add(el("rect", x=x, y=y, width=w, height=h, fill=TABLE))


def wall_shade(d, dx=0, dy=0, top=0, bottom=H):
    """The left wall's shade, shifted by (dx, dy)."""
    for x0, x1, op in WALL_SHADE:
        d.add(el("rect", x=x0 + dx, y=top + dy, width=x1 - x0,
                 height=bottom - top, fill="#000000", fill_opacity=op))


def site_mark(d, cx, cy):
    """The closed site of a hole: a faint printed ring and a centre dot."""
    d.add(el("circle", cx=cx, cy=cy, r=9.5, fill="none", stroke=TABLE_DARK,
             stroke_width=1.5, stroke_opacity=0.8))
    d.add(el("circle", cx=cx + 0.5, cy=cy + 0.5, r=9.5, fill="none",
             stroke=TABLE_PRINT, stroke_width=0.8, stroke_opacity=0.6))
    d.add(el("circle", cx=cx, cy=cy, r=1.8, fill=TABLE_DARK))


def hole(d, cx, cy):
    """An open hole with a chrome collar, lit from the upper left."""
    collar = d.linear(CHROME, cx - 14, cy - 14, cx + 14, cy + 14, user=True)
    inside = d.radial([(0, "#000000"), (0.6, "#050a14"), (1, "#23344f")],
                      cx + 3, cy + 3, 12, user=True)
    d.add(el("circle", cx=cx + 1, cy=cy + 1.5, r=14.6, fill="#000000",
             fill_opacity=0.35))
    d.add(el("circle", cx=cx, cy=cy, r=14.2, fill=collar))
    d.add(el("circle", cx=cx, cy=cy, r=11.2, fill=inside, stroke="#2b2f36",
             stroke_width=0.8))
    # The far wall of the hole catches the light.
    d.add(el("path", d=f"M{num(cx - 7.5)},{num(cy + 7.5)} "
                       f"A10.5,10.5 0 0 0 {num(cx + 7.5)},{num(cy - 7.5)}",
             fill="none", stroke="#4d6a99", stroke_width=1.6,
             stroke_opacity=0.55))


def ball(d, cx, cy, r=7.3):
    """A steel ball with its highlight and a soft contact shadow."""
    shadow = d.radial([(0, "#000000", 0.45), (1, "#000000", 0)],
                      cx + 1.2, cy + 1.6, r + 0.6, user=True)
    body = d.radial([(0, "#ffffff"), (0.25, "#e3e8ee"), (0.7, "#8e98a6"),
                     (1, "#3c434e")], cx - r * 0.38, cy - r * 0.42, r * 1.35,
                    user=True)
    d.add(el("circle", cx=cx + 1.2, cy=cy + 1.6, r=r + 0.6, fill=shadow))
    d.add(el("circle", cx=cx, cy=cy, r=r, fill=body, stroke="#2c3038",
             stroke_width=0.6))
    d.add(el("ellipse", cx=cx - r * 0.35, cy=cy - r * 0.42, rx=r * 0.32,
             ry=r * 0.22, fill="#ffffff", fill_opacity=0.9))
    # The table's blue mirrored low on the ball.
    d.add(el("path", d=f"M{num(cx - r * 0.7)},{num(cy + r * 0.35)} "
                       f"Q{num(cx)},{num(cy + r * 0.95)} "
                       f"{num(cx + r * 0.7)},{num(cy + r * 0.35)}",
             fill="none", stroke=TABLE_PRINT, stroke_width=1.1,
             stroke_opacity=0.7))


def ball_in_place(d, x, y):
    """A ball laid in a 17 x 18 place whose top-left corner is (x, y)."""
    ball(d, x + 8.5, y + 9)


def chrome_rail(d, x, y, w, h, vertical=False):
    """A polished rail along a wall of the tube or the queue."""
    if vertical:
        g = d.linear(CHROME, x, 0, x + w, 0, user=True)
    else:
        g = d.linear(CHROME, 0, y, 0, y + h, user=True)
    d.add(el("rect", x=x, y=y, width=w, height=h, rx=min(w, h) / 2, fill=g,
             stroke="#39414d", stroke_width=0.6))


# --------------------------------------------------------------------------
# The spring
# --------------------------------------------------------------------------

# Where the plunger's head stands in each state (y from the picture's top),
# and where its knob hangs below the cabinet's front.
SPRING_STATES = {"suelto": 9, "medio": 19, "comprimido": 29}
SPRING_PLATE = 70        # the fixed plate the coil bears on


def spring(d, x, y, head):
    """The launcher at (x, y): the head that pushes the balls, the coil
    between it and the fixed plate, the rod and the red knob below."""
    cx = x + SPRING_W / 2
    table_floor(d, x, y, SPRING_W, SPRING_H)
    # The slot the rod runs in.
    d.add(el("rect", x=cx - 5, y=y + 2, width=10, height=SPRING_H - 2, rx=4,
             fill=TABLE_DARK))
    rod = d.linear(CHROME, cx - 2.5, 0, cx + 2.5, 0, user=True)
    top = y + head
    plate = y + SPRING_PLATE
    knob_y = plate + 12 + (head - SPRING_STATES["suelto"])
    d.add(el("rect", x=cx - 2.5, y=top + 6, width=5, height=knob_y - top - 6,
             fill=rod))
    # The coil, drawn as a row of loops squeezed into the room it has.
    turns = 8
    span = plate - (top + 8)
    step = span / turns
    coil = d.linear([(0, "#fdfdfd"), (0.5, "#a9b3c0"), (1, "#5a6370")],
                    cx - 12, 0, cx + 12, 0, user=True)
    path = f"M{num(cx - 11)},{num(top + 8)}"
    for i in range(turns):
        y0 = top + 8 + i * step
        path += (f" Q{num(cx)},{num(y0 + step * 0.2)} {num(cx + 11)},"
                 f"{num(y0 + step * 0.5)}"
                 f" Q{num(cx)},{num(y0 + step * 0.8)} {num(cx - 11)},"
                 f"{num(y0 + step)}")
    d.add(el("path", d=path, fill="none", stroke="#30363f",
             stroke_width=3.4, stroke_linejoin="round"))
    d.add(el("path", d=path, fill="none", stroke=coil, stroke_width=2.2,
             stroke_linejoin="round"))
    # The head, a short chrome cylinder with a rubber tip.
    headg = d.linear(CHROME, cx - 14, 0, cx + 14, 0, user=True)
    d.add(el("rect", x=cx - 15, y=top - 1, width=30, height=9, rx=3,
             fill=headg, stroke="#39414d", stroke_width=0.7))
    d.add(el("rect", x=cx - 10, y=top - 4, width=20, height=4, rx=2,
             fill="#22262c"))
    # The fixed plate, screwed to the table.
    plateg = d.linear(CHROME, 0, plate, 0, plate + 7, user=True)
    d.add(el("rect", x=x + 6, y=plate, width=SPRING_W - 12, height=7, rx=2,
             fill=plateg, stroke="#39414d", stroke_width=0.7))
    for sx in (x + 11, x + SPRING_W - 11):
        d.add(el("circle", cx=sx, cy=plate + 3.5, r=1.6, fill="#4a5361"))
    # The knob the student would pull.
    knob = d.radial([(0, "#ff9a8a"), (0.45, "#d42a20"), (1, "#6a0c08")],
                    cx - 5, knob_y + 3, 16, user=True)
    d.add(el("rect", x=cx - 13, y=knob_y, width=26, height=14, rx=7,
             fill=knob, stroke="#3a0604", stroke_width=0.8))
    d.add(el("ellipse", cx=cx - 5, cy=knob_y + 4, rx=6, ry=2.2,
             fill="#ffffff", fill_opacity=0.55))


# --------------------------------------------------------------------------
# The board
# --------------------------------------------------------------------------

def wood(d, rng, x0, y0, x1, y1):
    """Walnut with a banded gradient and a few grain ribbons."""
    band = random.Random(5)
    stops = []
    for i in range(31):
        t = i / 30
        base = (0x6e - 0x20 * t, 0x3a - 0x12 * t, 0x1c - 0x0a * t)
        k = band.uniform(-0.09, 0.09)
        stops.append((round(t, 4), "#%02x%02x%02x" % tuple(
            max(0, min(255, int(c * (1 + k)))) for c in base)))
    g = d.linear(stops, x0, y0, x1 * 0.15, y1, user=True)
    d.add(el("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0, fill=g))
    for _ in range(26):
        y = rng.uniform(y0, y1)
        amp = rng.uniform(1, 4)
        sw = rng.uniform(0.6, 1.8)
        path = f"M{num(x0)},{num(y)}"
        x = x0
        while x < x1:
            nx = min(x + rng.uniform(70, 150), x1)
            path += f" Q{num((x + nx) / 2)},{num(y + amp)} {num(nx)},{num(y)}"
            amp = -amp
            x = nx
        d.add(el("path", d=path, fill="none", stroke="#2a1206",
                 stroke_width=sw, stroke_opacity=rng.uniform(0.15, 0.35)))


def table_outline():
    """Path of the table inside the cabinet: rounded at the top, with the
    launch tube running down to the bottom edge on the right."""
    x0, x1, y0, y1, r = TABLE_X0, TABLE_X1, TABLE_Y0, TABLE_Y1, TOP_R
    return (f"M{x0},{y1} V{y0 + r} Q{x0},{y0} {x0 + r},{y0} H{x1 - r} "
            f"Q{x1},{y0} {x1},{y0 + r} V{H} H{TUBE_X0} V{y1} Z")


def cabinet(d):
    """The wooden cabinet, its bevel and the table with its shading."""
    outline = table_outline()
    d.add(el("path", d=outline, fill="none", stroke="#000000",
             stroke_width=9, stroke_opacity=0.35, stroke_linejoin="round"))
    d.add(el("path", d=outline, fill=TABLE))
    # Light from the upper left: the walls' chrome edge, brighter up there.
    edge = d.linear([(0, "#f2f5f9"), (1, "#5d6878")], 0, 0, 440, 540,
                    user=True)
    d.add(el("path", d=outline, fill="none", stroke=edge, stroke_width=2.4,
             stroke_linejoin="round"))
    wall_shade(d, top=TABLE_Y0 + TOP_R, bottom=TABLE_Y1)


def printed_art(d):
    """What is printed on the table: the circle's rim and centre, the name
    of the holes and of the particles, and the arrows of the balls' way."""
    cx, cy = CIRCLE
    d.add(el("circle", cx=cx, cy=cy, r=110, fill="none", stroke=TABLE_PRINT,
             stroke_width=2, stroke_opacity=0.7))
    d.add(el("circle", cx=cx, cy=cy, r=104, fill="none", stroke=TABLE_PRINT,
             stroke_width=0.8, stroke_opacity=0.5, stroke_dasharray="3,4"))
    glow = d.radial([(0, "#5d92dc", 0.55), (1, "#5d92dc", 0)], cx, cy, 96,
                    user=True)
    d.add(el("circle", cx=cx, cy=cy, r=96, fill=glow))
    d.text(cx + 1, cy + 7, "HUECOS", 24, TABLE_DARK, family=FONT,
           weight="bold")
    d.text(cx, cy + 6, "HUECOS", 24, "#cfe0fb", family=FONT, weight="bold")
    d.text(cx, cy + 28, "cada bola cae en uno", 11, "#9fc0ee", family=FONT,
           style="italic")
    # Chevrons up the launch tube.
    tx = (TUBE_X0 + TUBE_X1) / 2
    for y in range(176, 346, 34):
        d.add(el("path", d=f"M{num(tx - 13)},{y + 9} L{num(tx)},{y} "
                           f"L{num(tx + 13)},{y + 9}",
                 fill="none", stroke=INK, stroke_width=3.2,
                 stroke_opacity=0.8, stroke_linecap="round",
                 stroke_linejoin="round"))
    # Over the top, to the left, then down into the circle.
    arrow = dict(fill="none", stroke=INK, stroke_width=3, stroke_opacity=0.8,
                 stroke_linecap="round", stroke_linejoin="round")
    d.add(el("path", d="M405,98 Q404,60 376,48", **arrow))
    d.add(el("path", d="M369,42 L379,45 L374,54", **arrow))
    for x0, x1, y in ((337, 296, 44), (258, 216, 44), (180, 152, 42)):
        d.add(el("path", d=f"M{x0},{y} H{x1}", **arrow))
        d.add(el("path", d=f"M{x1 + 7},{y - 6} L{x1},{y} L{x1 + 7},{y + 6}",
                 **arrow))
    d.add(el("path", d="M104,44 Q74,50 70,84", **arrow))
    d.add(el("path", d="M64,77 L70,86 L77,78", **arrow))


def tube_and_queue(d):
    """The inner wall of the launch tube and the two rails of the queue."""
    chrome_rail(d, TUBE_WALL[0], TUBE_WALL_TOP, TUBE_WALL[1] - TUBE_WALL[0],
                QUEUE_RAILS[0][0] - TUBE_WALL_TOP, vertical=True)
    for y0, y1 in QUEUE_RAILS:
        chrome_rail(d, QUEUE_X0, y0, TUBE_WALL[1] - QUEUE_X0, y1 - y0)
    # The stop at the far end of the queue.
    chrome_rail(d, QUEUE_X0 - 4, QUEUE_RAILS[0][0], 6,
                QUEUE_RAILS[1][1] - QUEUE_RAILS[0][0], vertical=True)


def nameplate(d, x, y, w, h, text, size):
    """An engraved brass plate on the wood."""
    brass = d.linear([(0, "#fff0b8"), (0.4, "#d9ad4c"), (1, "#7c5614")],
                     0, y, 0, y + h, user=True)
    d.add(el("path", d=rounded_rect_path(x + 1.5, y + 2, w, h, 5),
             fill="#000000", fill_opacity=0.4))
    d.add(el("path", d=rounded_rect_path(x, y, w, h, 5), fill=brass,
             stroke="#4e3408", stroke_width=1))
    d.text(x + w / 2, y + h / 2 + size * 0.36 + 1, text, size, "#fff4cc",
           family=FONT, weight="bold")
    d.text(x + w / 2, y + h / 2 + size * 0.36, text, size, "#3a2604",
           family=FONT, weight="bold")


def caps_em(text):
    """Rough width, in ems, of a text of bold capitals: I and J narrow,
    M and W wide, blanks and stops thin, every other letter about 0.72."""
    widths = {"I": 0.28, "J": 0.56, "M": 0.83, "W": 0.94, " ": 0.28, ".": 0.28}
    return sum(widths.get(c, 0.72) for c in text)


def label_size(plates):
    """One size of lettering for plates alike, the largest at which every
    label fits inside its enamel: condensed capitals are about 0.82 of the
    width of the ordinary ones."""
    return min(11.5, min((x2 - x1 + 1 - 14) / (0.82 * caps_em(label))
                         for label, x1, x2, _, _, _ in plates))


def plate(d, label, x1, x2, y1, y2, colour, size):
    """A lit push button in a chrome bezel that fills its press area."""
    w = x2 - x1 + 1
    h = y2 - y1 + 1
    light, mid, dark = ENAMEL[colour]
    bezel = d.linear(CHROME, 0, y1, 0, y2 + 1, user=True)
    enamel = d.linear([(0, light), (0.55, mid), (1, dark)], 0, y1 + 3, 0,
                      y2 - 2, user=True)
    r = min(8, h / 2)
    d.add(el("path", d=rounded_rect_path(x1 + 1.5, y1 + 2.5, w, h, r),
             fill="#000000", fill_opacity=0.45))
    d.add(el("path", d=rounded_rect_path(x1, y1, w, h, r), fill=bezel,
             stroke="#2f353e", stroke_width=0.8))
    m = 2.5
    d.add(el("path", d=rounded_rect_path(x1 + m, y1 + m, w - 2 * m, h - 2 * m,
                                         r - 1.5),
             fill=enamel, stroke=mix(dark, "#000000", 0.3), stroke_width=0.6))
    d.add(el("path", d=rounded_rect_path(x1 + m + 1.5, y1 + m + 0.8,
                                         w - 2 * m - 3, (h - 2 * m) * 0.42,
                                         r - 2.5),
             fill="#ffffff", fill_opacity=0.28))
    tx = x1 + w / 2
    ty = y1 + h / 2 + size * 0.36
    d.text(tx + 0.8, ty + 0.9, label, size, mix(dark, "#000000", 0.5),
           family=NARROW, weight="bold")
    d.text(tx, ty, label, size, "#ffffff", family=NARROW, weight="bold")


def board(d):
    """The black display of the four events: column and row titles in
    amber, thin lines between the cells, the result fields over it."""
    x0, y0, x1, y1 = BOARD
    frame = d.linear(CHROME, 0, y0 - 5, 0, y1 + 5, user=True)
    d.add(el("rect", x=x0 - 3.5, y=y0 - 2.5, width=x1 - x0 + 9,
             height=y1 - y0 + 8, rx=6, fill="#000000", fill_opacity=0.45))
    d.add(el("rect", x=x0 - 5, y=y0 - 5, width=x1 - x0 + 10,
             height=y1 - y0 + 10, rx=6, fill=frame, stroke="#2f353e",
             stroke_width=0.8))
    d.add(el("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0, rx=3,
             fill="#000000"))
    titles_x = [(x0 + FIELD_X[0]) / 2 - 1] + [x + FIELD_W / 2 for x in FIELD_X]
    d.text(titles_x[0], y0 + 24, "SUCESO", 10, INK, family=FONT, weight="bold")
    d.text(titles_x[1], y0 + 24, "F.ABSOLUTA", 9.5, INK, family=FONT,
           weight="bold")
    d.text(titles_x[2], y0 + 24, "F.RELATIVA", 9.5, INK, family=FONT,
           weight="bold")
    d.text(titles_x[3], y0 + 16, "VALOR", 9.5, INK, family=FONT, weight="bold")
    d.text(titles_x[3], y0 + 28, "TEORICO", 9.5, INK, family=FONT,
           weight="bold")
    grid = dict(fill="#3a3f47")
    d.add(el("rect", x=x0 + 4, y=y0 + 31, width=x1 - x0 - 8, height=1, **grid))
    for i, name in enumerate(("PRIMERO", "SEGUNDO", "TERCERO", "CUARTO")):
        fy = FIELD_Y[i]
        d.text(x0 + 8, fy + 12, name, 10, INK, family=FONT, weight="bold",
               anchor="start")
        if i:
            d.add(el("rect", x=x0 + 4, y=fy - 3, width=x1 - x0 - 8, height=1,
                     **grid))
    for x in (FIELD_X[0] - 4, FIELD_X[1] - 5, FIELD_X[2] - 9):
        d.add(el("rect", x=x, y=y0 + 4, width=1, height=y1 - y0 - 8, **grid))


def plays_box(d):
    """The painted word Jugadas and a dark inset round the plays box."""
    x, y, w, h = PLAYS_BOX
    d.add(el("rect", x=x - 3, y=y - 3, width=w + 6, height=h + 6, rx=3,
             fill="#1b0d05", stroke="#d7b06a", stroke_width=0.8))
    d.text(x - 4, y + h / 2 + 4.5, "Jugadas", 10.5, "#2a1206", family=FONT,
           weight="bold", anchor="end")
    d.text(x - 5, y + h / 2 + 3.5, "Jugadas", 10.5, "#ffe6b0", family=FONT,
           weight="bold", anchor="end")


def chart_frame(d):
    """A chrome bezel round the chart."""
    x, y, w, h = CHART
    frame = d.linear(CHROME, 0, y - 7, 0, y + h + 7, user=True)
    d.add(el("rect", x=x - 5.5, y=y - 4.5, width=w + 13, height=h + 13, rx=7,
             fill="#000000", fill_opacity=0.45))
    d.add(el("rect", x=x - 7, y=y - 7, width=w + 14, height=h + 14, rx=7,
             fill=frame, stroke="#2f353e", stroke_width=0.8))
    d.add(el("rect", x=x - 1, y=y - 1, width=w + 2, height=h + 2,
             fill="#1b1d21"))


def background():
    rng = random.Random(3)
    d = Document(W, H)
    wood(d, rng, 0, 0, W, H)
    # The cabinet's edge against the desk.
    d.add(el("rect", x=445, y=0, width=3, height=H, fill="#1b0b03",
             fill_opacity=0.6))
    d.add(el("rect", x=448, y=0, width=1, height=H, fill="#c79a5c",
             fill_opacity=0.5))
    cabinet(d)
    printed_art(d)
    for x, y in SITES:
        site_mark(d, x + HOLE / 2, y + HOLE / 2)
    tube_and_queue(d)
    spring(d, SPRING[0], SPRING[1], SPRING_STATES["suelto"])
    nameplate(d, 120, 508, 160, 28, "PARTÍCULAS", 14)
    nameplate(d, 470, 6, 292, 24, "OCUPACIÓN DE HUECOS", 14)
    board(d)
    plays_box(d)
    small = [p for p in PLATES if p[4] - p[3] < 30]
    big = [p for p in PLATES if p[4] - p[3] >= 30]
    for group, largest in ((small, label_size(small)), (big, 15)):
        for label, x1, x2, y1, y2, colour in group:
            plate(d, label, x1, x2, y1, y2, colour, largest)
    chart_frame(d)
    return d


# --------------------------------------------------------------------------
# The pieces laid over the board
# --------------------------------------------------------------------------

def bare_site(left):
    """The bare table at a hole site; at the two sites next to the left wall
    the wall's shade reaches into it."""
    d = Document(HOLE, HOLE)
    table_floor(d, 0, 0, HOLE, HOLE)
    if left:
        x, y = SITES[LEFT_SITES[0] - 1]
        wall_shade(d, -x, -y, top=y, bottom=y + HOLE)
    site_mark(d, HOLE / 2, HOLE / 2)
    return d


def hole_piece(with_ball):
    d = Document(HOLE, HOLE)
    table_floor(d, 0, 0, HOLE, HOLE)
    hole(d, HOLE / 2, HOLE / 2)
    if with_ball:
        ball(d, HOLE / 2 + 0.5, HOLE / 2 + 1)
    return d


def ball_piece(with_ball):
    d = Document(BALL_W, BALL_H)
    table_floor(d, 0, 0, BALL_W, BALL_H)
    if with_ball:
        ball_in_place(d, 0, 0)
    return d


def spring_piece(state):
    d = Document(SPRING_W, SPRING_H)
    spring(d, 0, 0, SPRING_STATES[state])
    return d


def icon():
    d = Document(64, 64)
    bg = d.linear([(0, "#3c78cc"), (1, "#163c78")], 0, 0, 0, 64, user=True)
    d.add(el("path", d=rounded_rect_path(2, 2, 60, 60, 12), fill=bg,
             stroke="#0c2247", stroke_width=1.5))
    hole(d, 22, 42)
    hole(d, 44, 42)
    ball(d, 44.5, 43, 8)
    ball(d, 30, 15, 8)
    d.add(el("path", d="M34,24 Q40,28 42,32", fill="none", stroke=INK,
             stroke_width=2.5, stroke_linecap="round"))
    return d


def main():
    folder = output_folder("ocupacion")
    background().save(folder, "fondo.svg")
    hole_piece(False).save(folder, "hueco.svg")
    hole_piece(True).save(folder, "hueco_bola.svg")
    bare_site(False).save(folder, "mesa.svg")
    bare_site(True).save(folder, "mesa_izquierda.svg")
    ball_piece(True).save(folder, "bola.svg")
    ball_piece(False).save(folder, "vacio.svg")
    for state in SPRING_STATES:
        spring_piece(state).save(folder, f"muelle_{state}.svg")
    icon().save(folder, "icono.svg")


if __name__ == "__main__":
    main()
