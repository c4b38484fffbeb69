#!/usr/bin/env python3
"""Draws the pictures of the diffusion program as SVG files.

Writes into resources/brastel/ (next to this tools/ folder):
  fondo.svg                  main window background, 789 x 544
  inicio.svg                 the two containers with the valve closed, 335 x 201
  rojas_10.svg .. rojas_0.svg  the containers with 10, 9, 8, 7, 6, 5, 3, 2, 1
                             and 0 tenths of the red balls in A, 335 x 201
  icono.svg                  program icon, 64 x 64

The containers stand on a laboratory bench in front of a tiled wall.  The
container pictures lie over the background at (228, 14); every one of them
is the same drawing as the background's, in the background's coordinates
moved by that offset, so that its edges join the wall and the bench pixel
for pixel.  Red balls start in A and green ones in B; as red balls leave A,
green ones take their places, and at equilibrium both containers hold as
many of each.

Usage: python3 tools/dibuja_brastel.py [output folder]
"""

import random

from svg import SANS, SERIF, Document, dlu, dlu_box, el, mix, num, \
    output_folder, rounded_rect_path

W, H = 789, 544
# Where the container pictures lie on the background, and their size.
CX, CY = dlu(152, 9)
CW, CH = 335, 201

WALL_BOTTOM = 196      # the wall meets the bench top
BENCH_FRONT = 208      # front edge of the bench top
PANEL_TOP = 222        # the control panel under the bench
PANEL_BOTTOM = 302     # the chart desk below it

TILE = "#e3ebee"
GROUT = "#c3cfd4"

RED = ("#ff8a80", "#d3261e", "#7a0f0b")
GREEN = ("#9be59f", "#2f9a43", "#124d1f")

# The two tanks: left, top, right, bottom.
TANK_A = (252, 46, 382, 192)
TANK_B = (409, 46, 539, 192)
PIPE_Y = 118           # centre of the pipe between the tanks
BALLS_PER_TANK = 20

PLATES = [
    ("Manual", 30, 87, "go"),
    ("Opciones", 98, 169, "set"),
    ("Automático", 219, 304, "go"),
    ("Opciones", 314, 384, "set"),
    ("Datos", 484, 541, "set"),
    ("Salir", 553, 609, "stop"),
    ("Teoría", 618, 676, "set"),
    ("Ejercicios", 686, 757, "set"),
]
PLATE_Y1, PLATE_Y2 = 263, 290

ENAMELS = {
    "go": ("#3f9c52", "#1f6a30", "#0f3d1a"),
    "set": ("#3d6fb0", "#224a82", "#112a52"),
    "stop": ("#c24236", "#8e2219", "#51100b"),
}

# The charts: left, top, right, bottom (inclusive pixels of the controls).
def chart_box(x, y, w, h):
    left, top, right, bottom = dlu_box(x, y, w, h)
    return left, top, right - 1, bottom - 1


CHART_LEFT = chart_box(5, 200, 245, 128)
CHART_RIGHT = chart_box(260, 200, 260, 130)


# --------------------------------------------------------------------------
# Balls and tanks
# --------------------------------------------------------------------------

def ball_slots(tank, seed):
    """Twenty places inside a tank, a loose grid of 5 x 4 with a little
    jitter, so that the balls look like a gas and never touch."""
    rng = random.Random(seed)
    x0, y0, x1, y1 = tank
    slots = []
    for row in range(4):
        for col in range(5):
            x = x0 + 17 + col * 24 + rng.uniform(-2.5, 2.5)
            y = y0 + 44 + row * 30 + rng.uniform(-3.5, 3.5)
            slots.append((round(x, 1), round(y, 1)))
    order = list(range(len(slots)))
    rng.shuffle(order)
    return slots, order


SLOTS_A = ball_slots(TANK_A, 3)
SLOTS_B = ball_slots(TANK_B, 5)


def ball(d, x, y, colours, r=9):
    light, mid, dark = colours
    paint = d.radial([(0, "#ffffff"), (0.18, light), (0.7, mid), (1, dark)],
                     x - r * 0.35, y - r * 0.4, r * 1.35, user=True)
    d.add(el("ellipse", cx=x + 1.5, cy=y + r - 0.5, rx=r * 0.85, ry=2.2,
             fill="#0c2a33", fill_opacity=0.18))
    d.add(el("circle", cx=x, cy=y, r=r, fill=paint, stroke=dark,
             stroke_width=0.6))


def tank(d, box, letter):
    """A glass tank with a steel rim and foot, and its letter above it."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    # Shadow on the bench.
    d.halo_ellipse((x0 + x1) / 2 + 4, y1 + 2, w * 0.62, 6, "#0d1c22",
                   op=0.45, mid=0.5)
    # The glass, faintly blue, a little darker at its edges.
    glass = d.linear([(0, "#b6d8e4", 0.85), (0.12, "#e9f6fa", 0.55),
                      (0.5, "#f4fbfd", 0.35), (0.88, "#d9eef5", 0.55),
                      (1, "#9fc6d4", 0.85)], x0, 0, x1, 0, user=True)
    d.add(el("path", d=rounded_rect_path(x0, y0 + 6, w, h - 6, 9),
             fill="#f7fcfd"))
    d.add(el("path", d=rounded_rect_path(x0, y0 + 6, w, h - 6, 9),
             fill=glass, stroke="#6f98a8", stroke_width=1.6))
    # Steel rim at the top and foot at the bottom.
    steel = d.linear([(0, "#f2f5f6"), (0.45, "#aab6bb"), (1, "#5d6a70")],
                     0, y0, 0, y0 + 12, user=True)
    d.add(el("path", d=rounded_rect_path(x0 - 4, y0, w + 8, 12, 4),
             fill=steel, stroke="#48555b", stroke_width=0.8))
    foot = d.linear([(0, "#c9d1d4"), (1, "#56636a")], 0, y1 - 7, 0, y1 + 1,
                    user=True)
    d.add(el("path", d=rounded_rect_path(x0 - 3, y1 - 7, w + 6, 8, 3),
             fill=foot, stroke="#48555b", stroke_width=0.8))
    # The letter on a small steel plate hanging from the rim.
    px = (x0 + x1) / 2
    plate = d.linear([(0, "#fdfdfd"), (1, "#c8d0d3")], 0, CY + 2, 0, CY + 28,
                     user=True)
    d.add(el("line", x1=px - 8, y1=CY + 25, x2=px - 8, y2=y0, stroke="#56636a",
             stroke_width=1.4))
    d.add(el("line", x1=px + 8, y1=CY + 25, x2=px + 8, y2=y0, stroke="#56636a",
             stroke_width=1.4))
    d.add(el("path", d=rounded_rect_path(px - 14, CY + 2, 28, 25, 4),
             fill=plate, stroke="#46535a", stroke_width=1))
    d.text(px, CY + 22, letter, 19, "#1d3a48", family=SANS, weight="bold")


def tank_glare(d, box):
    """The reflections on the front of the glass, drawn over the balls."""
    x0, y0, x1, y1 = box
    shine = d.linear([(0, "#ffffff", 0.55), (1, "#ffffff", 0)],
                     x0 + 6, 0, x0 + 20, 0, user=True)
    d.add(el("rect", x=x0 + 6, y=y0 + 16, width=12, height=y1 - y0 - 30,
             rx=5, fill=shine))
    d.add(el("rect", x=x1 - 12, y=y0 + 22, width=3, height=y1 - y0 - 50,
             rx=1.5, fill="#ffffff", fill_opacity=0.35))


def pipe(d, closed):
    """The glass pipe between the tanks with its valve: the handle across
    the pipe and a gate inside it when closed, along it when open."""
    xa = TANK_A[2]
    xb = TANK_B[0]
    y = PIPE_Y
    tube = d.linear([(0, "#8fb7c6"), (0.3, "#eef8fb"), (0.7, "#d3e9f0"),
                     (1, "#7aa5b5")], 0, y - 9, 0, y + 9, user=True)
    d.add(el("rect", x=xa - 2, y=y - 9, width=xb - xa + 4, height=18,
             fill=tube, stroke="#6f98a8", stroke_width=1.2))
    cx = (xa + xb) / 2
    body = d.linear([(0, "#f6e3a1"), (0.5, "#c99a35"), (1, "#7d5a14")],
                    0, y - 12, 0, y + 12, user=True)
    d.add(el("rect", x=cx - 6, y=y - 12, width=12, height=24, rx=2.5,
             fill=body, stroke="#5c4210", stroke_width=0.9))
    if closed:
        d.add(el("rect", x=cx - 1.5, y=y - 9, width=3, height=18,
                 fill="#5c4210"))
        d.add(el("rect", x=cx - 3, y=y - 34, width=6, height=24, rx=3,
                 fill="#c8372d", stroke="#6b1510", stroke_width=0.9))
    else:
        d.add(el("rect", x=cx - 13, y=y - 17, width=26, height=6, rx=3,
                 fill="#3d9a4c", stroke="#17501f", stroke_width=0.9))
    d.add(el("circle", cx=cx, cy=y - 12, r=3.2, fill="#e8d08a",
             stroke="#5c4210", stroke_width=0.8))


def balls(d, reds_in_a):
    """reds_in_a of the twenty red balls in A; the green balls fill the
    places they left, and B holds the rest of both."""
    slots, order = SLOTS_A
    red_places = set(order[:reds_in_a])
    for i, (x, y) in enumerate(slots):
        ball(d, x, y, RED if i in red_places else GREEN)
    slots, order = SLOTS_B
    green_places = set(order[:reds_in_a])
    for i, (x, y) in enumerate(slots):
        ball(d, x, y, GREEN if i in green_places else RED)


# --------------------------------------------------------------------------
# The laboratory: wall, bench and panel
# --------------------------------------------------------------------------

def wall(d, x0, y0, x1, y1):
    """Square tiles with grout lines, lit a little from the upper left."""
    d.add(el("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0, fill=TILE))
    size = 26
    for gx in range(0, W + size, size):
        if x0 - size <= gx <= x1:
            d.add(el("rect", x=gx, y=y0, width=1, height=y1 - y0, fill=GROUT))
    for gy in range(0, y1 + size, size):
        if y0 - size <= gy <= y1:
            d.add(el("rect", x=x0, y=gy, width=x1 - x0, height=1, fill=GROUT))
    light = d.radial([(0, "#ffffff", 0.5), (1, "#ffffff", 0)], 390, 40, 420,
                     user=True)
    d.add(el("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0, fill=light))


def bench(d):
    top = d.linear([(0, "#5b6c72"), (0.4, "#44545a"), (1, "#2f3c41")],
                   0, WALL_BOTTOM, 0, BENCH_FRONT, user=True)
    d.add(el("rect", x=0, y=WALL_BOTTOM, width=W,
             height=BENCH_FRONT - WALL_BOTTOM, fill=top))
    d.add(el("rect", x=0, y=WALL_BOTTOM, width=W, height=1, fill="#8c9ca1"))
    front = d.linear([(0, "#a67848"), (0.15, "#8a5d33"), (1, "#5e3c1d")],
                     0, BENCH_FRONT, 0, PANEL_TOP, user=True)
    d.add(el("rect", x=0, y=BENCH_FRONT, width=W,
             height=PANEL_TOP - BENCH_FRONT, fill=front))
    d.add(el("rect", x=0, y=BENCH_FRONT, width=W, height=1, fill="#c99b68"))


def scene(d, closed, reds_in_a):
    """The whole container picture, in background coordinates."""
    wall(d, CX, CY, CX + CW, WALL_BOTTOM)
    bench(d)
    pipe(d, closed)
    tank(d, TANK_A, "A")
    tank(d, TANK_B, "B")
    balls(d, reds_in_a)
    tank_glare(d, TANK_A)
    tank_glare(d, TANK_B)


def container_picture(closed, reds_in_a):
    d = Document(CW, CH)
    with d.group(f"translate({-CX},{-CY})"):
        scene(d, closed, reds_in_a)
    return d


def screw(d, x, y):
    head = d.radial([(0, "#f4f6f7"), (1, "#6b777c")], x - 1, y - 1, 4,
                    user=True)
    d.add(el("circle", cx=x, cy=y, r=3, fill=head, stroke="#3a454a",
             stroke_width=0.6))
    d.add(el("line", x1=x - 2, y1=y + 1, x2=x + 2, y2=y - 1, stroke="#3a454a",
             stroke_width=0.8))


def panel(d):
    metal = d.linear([(0, "#5d7480"), (0.5, "#4a5f6a"), (1, "#3b4e58")],
                     0, PANEL_TOP, 0, PANEL_BOTTOM, user=True)
    d.add(el("rect", x=0, y=PANEL_TOP, width=W,
             height=PANEL_BOTTOM - PANEL_TOP, fill=metal))
    d.add(el("rect", x=0, y=PANEL_TOP, width=W, height=1, fill="#21303a"))
    d.add(el("rect", x=0, y=PANEL_TOP + 1, width=W, height=1, fill="#8fa5b0",
             fill_opacity=0.7))
    d.add(el("rect", x=0, y=PANEL_BOTTOM - 1, width=W, height=1,
             fill="#1b272e"))
    for x in (8, W - 8):
        screw(d, x, PANEL_TOP + 10)
        screw(d, x, PANEL_BOTTOM - 10)
    # Engraved groups: the manual mode, the automatic mode, and the rest.
    groups = [(22, 177, "Modo Manual"), (211, 392, "Modo Automático"),
              (476, 765, None)]
    for x0, x1, title in groups:
        y0, y1 = 233, 297
        d.add(el("path", d=rounded_rect_path(x0, y0, x1 - x0, y1 - y0, 6),
                 fill="#33444d", fill_opacity=0.55, stroke="#24323a",
                 stroke_width=1))
        d.add(el("path", d=rounded_rect_path(x0 + 1, y0 + 1, x1 - x0,
                                             y1 - y0, 6),
                 fill="none", stroke="#8fa5b0", stroke_opacity=0.45,
                 stroke_width=1))
        if title:
            cx = (x0 + x1) / 2
            d.text(cx, 252, title, 12, "#10191e", family=SANS, weight="bold")
            d.text(cx, 251, title, 12, "#f1e6c4", family=SANS, weight="bold")
    for label, x1, x2, kind in PLATES:
        plate(d, label, x1, x2, PLATE_Y1, PLATE_Y2, ENAMELS[kind])


def plate(d, label, x1, x2, y1, y2, enamel_colours):
    """A raised enamel plate in a brass rim, its label in white capitals'
    weight, lit from above like everything on the panel."""
    w = x2 - x1 + 1
    h = y2 - y1 + 1
    light, mid, dark = enamel_colours
    brass = d.linear([(0, "#fff1b8"), (0.3, "#e2bd5c"), (0.65, "#b08428"),
                      (1, "#6f4d10")], 0, y1, 0, y2, user=True)
    enamel = d.linear([(0, light), (0.55, mid), (1, dark)], 0, y1 + 3, 0,
                      y2 - 3, user=True)
    shine = d.linear([(0, "#ffffff", 0.35), (1, "#ffffff", 0)],
                     0, y1 + 3, 0, y1 + h / 2, user=True)
    d.add(el("path", d=rounded_rect_path(x1 + 1.5, y1 + 2.5, w, h, 6),
             fill="#0d161b", fill_opacity=0.5))
    d.add(el("path", d=rounded_rect_path(x1, y1, w, h, 6), fill=brass,
             stroke="#4e3408", stroke_width=1))
    m = 3
    d.add(el("path", d=rounded_rect_path(x1 + m, y1 + m, w - 2 * m,
                                         h - 2 * m, 4),
             fill=enamel, stroke="#4e3408", stroke_width=0.7))
    d.add(el("path", d=rounded_rect_path(x1 + m + 1, y1 + m + 1,
                                         w - 2 * m - 2, h / 2 - m - 1, 3),
             fill=shine))
    size = 12 if len(label) <= 8 else 11.5
    tx = x1 + w / 2
    ty = y1 + h / 2 + size * 0.36
    d.text(tx, ty + 1, label, size, "#08121a", family=SANS, weight="bold")
    d.text(tx, ty, label, size, "#ffffff", family=SANS, weight="bold")


def title_sign(d):
    """The program's name on an enamel sign screwed to the wall."""
    x0, y0, x1, y1 = 30, 40, 200, 150
    d.add(el("path", d=rounded_rect_path(x0 + 3, y0 + 4, x1 - x0, y1 - y0, 8),
             fill="#1b2a31", fill_opacity=0.35))
    face = d.linear([(0, "#2e5d86"), (1, "#173a5a")], 0, y0, 0, y1,
                    user=True)
    d.add(el("path", d=rounded_rect_path(x0, y0, x1 - x0, y1 - y0, 8),
             fill=face, stroke="#0d2135", stroke_width=1.2))
    d.add(el("path", d=rounded_rect_path(x0 + 5, y0 + 5, x1 - x0 - 10,
                                         y1 - y0 - 10, 5),
             fill="none", stroke="#f2f6f8", stroke_opacity=0.8,
             stroke_width=1.2))
    for x, y in ((x0 + 10, y0 + 10), (x1 - 10, y0 + 10), (x0 + 10, y1 - 10),
                 (x1 - 10, y1 - 10)):
        screw(d, x, y)
    cx = (x0 + x1) / 2
    d.text(cx, y0 + 44, "DIFUSIÓN", 24, "#ffffff", family=SANS,
           weight="bold")
    d.add(el("rect", x=cx - 52, y=y0 + 53, width=104, height=1.2,
             fill="#f2f6f8", fill_opacity=0.7))
    d.text(cx, y0 + 72, "Bolas que pasan", 12, "#e4eef4", family=SANS)
    d.text(cx, y0 + 87, "de un recipiente a otro", 12, "#e4eef4", family=SANS)
    # Two balls, one of each colour, as a legend of the picture.
    ball(d, cx - 30, y0 + 100 - 3, RED, r=6)
    ball(d, cx + 30, y0 + 100 - 3, GREEN, r=6)
    d.add(el("path", d=f"M{cx - 18},{y0 + 97} H{cx + 14} l-5,-4 M{cx + 14},"
                       f"{y0 + 97} l-5,4",
             fill="none", stroke="#ffffff", stroke_width=1.4,
             stroke_linecap="round"))


def blackboard(d):
    """A small blackboard that tells how to start."""
    x0, y0, x1, y1 = 590, 34, 762, 168
    d.add(el("rect", x=x0 + 3, y=y0 + 4, width=x1 - x0, height=y1 - y0,
             fill="#1b2a31", fill_opacity=0.35))
    wood = d.linear([(0, "#b07a44"), (1, "#6e4620")], 0, y0, 0, y1, user=True)
    d.add(el("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0, rx=3,
             fill=wood, stroke="#4a2c10", stroke_width=1))
    board = d.radial([(0, "#3c5a4a"), (1, "#243a2f")], (x0 + x1) / 2, y0 + 30,
                     150, user=True)
    d.add(el("rect", x=x0 + 7, y=y0 + 7, width=x1 - x0 - 14,
             height=y1 - y0 - 14, fill=board))
    chalk = "#eef3ea"
    # Each line with its indent: the renderer drops leading blanks.
    lines = [(0, "Para empezar:"), (0, "1. Pulse Opciones"),
             (0, "2. Pulse Manual"), (14, "o Automático"),
             (0, "3. Mire los gráficos")]
    for i, (indent, line) in enumerate(lines):
        d.text(x0 + 16 + indent, y0 + 30 + i * 22, line,
               14 if i == 0 else 13, chalk,
               family=SERIF, style="italic", anchor="start",
               weight="bold" if i == 0 else None, op=0.92)
    d.add(el("rect", x=x1 - 52, y=y1 - 12, width=22, height=4, rx=1.5,
             fill="#f7f7f2"))


def chart_frame(d, box, heading):
    x0, y0, x1, y1 = box
    m = 4
    d.add(el("rect", x=x0 - m + 2, y=y0 - m + 3, width=x1 - x0 + 2 * m + 1,
             height=y1 - y0 + 2 * m + 1, fill="#0b1216", fill_opacity=0.45))
    bezel = d.linear([(0, "#9fb1ba"), (1, "#4d5f68")], 0, y0 - m, 0, y1 + m,
                     user=True)
    d.add(el("rect", x=x0 - m, y=y0 - m, width=x1 - x0 + 2 * m + 1,
             height=y1 - y0 + 2 * m + 1, rx=3, fill=bezel, stroke="#253239",
             stroke_width=1))
    d.add(el("rect", x=x0, y=y0, width=x1 - x0 + 1, height=y1 - y0 + 1,
             fill="#ffffff"))
    cx = (x0 + x1) / 2
    d.text(cx, y0 - 9, heading, 12, "#0e171c", family=SANS, weight="bold")
    d.text(cx, y0 - 10, heading, 12, "#f1e6c4", family=SANS, weight="bold")


def desk(d):
    top = d.linear([(0, "#34464f"), (1, "#1f2b31")], 0, PANEL_BOTTOM, 0, H,
                   user=True)
    d.add(el("rect", x=0, y=PANEL_BOTTOM, width=W, height=H - PANEL_BOTTOM,
             fill=top))
    chart_frame(d, CHART_LEFT, "Bolas rojas en A tras cada extracción")
    chart_frame(d, CHART_RIGHT, "Resultados")


def background():
    d = Document(W, H)
    wall(d, 0, 0, W, WALL_BOTTOM)
    title_sign(d)
    blackboard(d)
    bench(d)
    scene(d, True, BALLS_PER_TANK)
    panel(d)
    desk(d)
    return d


# --------------------------------------------------------------------------
# Icon
# --------------------------------------------------------------------------

def icon():
    d = Document(64, 64)
    d.add(el("rect", x=0, y=0, width=64, height=64, rx=10, fill="#2e5d86"))
    for x0, colours in ((5, (RED, RED, GREEN)), (35, (GREEN, RED, GREEN))):
        d.add(el("path", d=rounded_rect_path(x0, 14, 24, 40, 4),
                 fill="#eaf6fa", stroke="#0d2135", stroke_width=1.5))
        for i, c in enumerate(colours):
            ball(d, x0 + 7 + (i % 2) * 10, 44 - i * 10, c, r=5)
    d.add(el("rect", x=29, y=27, width=6, height=6, fill="#c99a35",
             stroke="#0d2135", stroke_width=1))
    return d


# --------------------------------------------------------------------------

# Tenths of the red balls in A of each numbered picture.
TENTHS = [10, 9, 8, 7, 6, 5, 3, 2, 1, 0]


def main():
    folder = output_folder("brastel")
    background().save(folder, "fondo.svg")
    container_picture(True, BALLS_PER_TANK).save(folder, "inicio.svg")
    for t in TENTHS:
        container_picture(False, 2 * t).save(folder, f"rojas_{t}.svg")
    icon().save(folder, "icono.svg")


if __name__ == "__main__":
    main()
