#!/usr/bin/env python3
"""Draws the pictures of the three-doors program as SVG files.

Writes into resources/puertas/ (next to this tools/ folder):
  fondo.svg                    main window background, 789 x 544
  cerrada_1..3.svg             the closed doors I, II, III
  elegida_1..3.svg             the closed doors lit from behind
  presentador_1..3.svg         the doors open on the host with a microphone
  premio_1..3.svg              the doors open on a money bag and gold coins
  sinpremio_1..3.svg           the doors open on an executioner with an axe
  icono.svg                    the program's icon, a die, 32 x 32

The door pictures lie over the background at (45, 6), (270, 6) and
(495, 6), 225 x 285 pixels for doors I and II and 227 x 285 for door III.
Everything is drawn in the coordinates of the background and each door
picture is the same drawing moved by a whole number of pixels, so a door
picture joins the wall around it without a seam, and a closed door is the
background under it pixel for pixel.  Light comes from the upper left.

Usage: python3 tools/dibuja_puertas.py [output folder]
"""

import math
import random

from dibuja_dados import banded_stops, die_shapes, plate, wood_grain, RED
from dibuja_lanzador import estrella, moneda_pila
from svg import SERIF, Document, dlu, dlu_rect, el, mix, num, output_folder, pts

W, H = 789, 544

# Door pictures: left edge, width; all start at the same height and are 285
# high.
PICTURES = [(dlu(30, 0)[0], 225), (dlu(180, 0)[0], 225), (dlu(330, 0)[0], 227)]
PIC_Y, PIC_H = dlu(0, 4)[1], 285
NUMERALS = ["I", "II", "III"]
# Centre of each doorway: the middle of its click area.
CENTRES = [167, 390, 612]

# Doorway: the opening is a round arch of half width A springing at YS, its
# sill at YB; the stone ring around it is RING wide.
A = 70
YS = 114
YB = 248
RING = 17
STEP_Y = YB + 13       # foot of the step, where the pavement starts
PANEL_Y = 294          # top of the wooden panel of the lower half

PLATES = [
    ("FINALIZAR", 46, 141, 303, 331),
    ("TEORIA", 194, 290, 303, 331),
    ("OTRA JUGADA", 347, 441, 303, 331),
    ("AUTOMATICO", 496, 591, 303, 331),
    ("EJERCICIOS", 637, 732, 303, 331),
]

INK = "#3b2410"


# --------------------------------------------------------------------------
# Helpers
# --------------------------------------------------------------------------

def box_overlaps(box, view):
    """Whether two boxes (x0, y0, x1, y1) share any area; view None is all."""
    if view is None:
        return True
    return not (box[2] < view[0] or box[0] > view[2] or box[3] < view[1]
                or box[1] > view[3])


def arc_y(x, cx, r=A):
    """Height of the arch of radius r around (cx, YS) above x."""
    dx = min(abs(x - cx), r)
    return YS - math.sqrt(r * r - dx * dx)


def arc_points(cx, r, a0, a1, n):
    """Points of the circle of radius r around (cx, YS) from angle a0 to a1
    (degrees, 180 is the left spring, 90 the top)."""
    out = []
    for k in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * k / n)
        out.append((cx + r * math.cos(a), YS - r * math.sin(a)))
    return out


def opening(cx, inset=0.0):
    """Outline of the doorway's opening, inset by `inset` pixels."""
    r = A - inset
    p = [(cx - r, YB)] + arc_points(cx, r, 180, 0, 48) + [(cx + r, YB)]
    return p


def shaded(d, path_d, colour, shade, **kw):
    """A shape in a flat colour with the shared light overlay on top: light
    from the upper left, darker to the lower right."""
    d.add(el("path", d=path_d, fill=colour, **kw))
    d.add(el("path", d=path_d, fill=shade))


def poly_d(points):
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points) + " Z"


# --------------------------------------------------------------------------
# The wall, the pavement and the doorways
# --------------------------------------------------------------------------

def wall_blocks():
    """The ashlar of the wall: rows of stones of random lengths, the same on
    every call."""
    rng = random.Random(29)
    blocks = []
    y = -6
    row = 0
    while y < STEP_Y:
        h = rng.choice((24, 25, 26, 27))
        x = -rng.uniform(0, 50) if row % 2 else -rng.uniform(20, 70)
        while x < W:
            w = rng.uniform(48, 96)
            tint = rng.uniform(-0.09, 0.09)
            spots = [(rng.uniform(0.1, 0.9), rng.uniform(0.2, 0.8),
                      rng.uniform(0.6, 1.6), rng.random() < 0.5)
                     for _ in range(rng.randint(1, 4))]
            blocks.append((x, y, w, h, tint, spots))
            x += w
        y += h
        row += 1
    return blocks


def wall(d, view):
    stone = "#a59a88"
    shade = d.linear([(0, "#ffffff", 0.22), (0.45, "#ffffff", 0),
                      (1, "#000000", 0.22)], 0, 0, 0.35, 1)
    d.add(el("rect", x=0, y=0, width=W, height=STEP_Y, fill="#5e564b"))
    for x, y, w, h, tint, spots in wall_blocks():
        box = (x, y, x + w, y + h)
        if not box_overlaps(box, view):
            continue
        colour = mix(stone, "#ffffff" if tint > 0 else "#2a2018", abs(tint))
        path_d = (f"M{num(x + 3)},{num(y + 1.2)} H{num(x + w - 3)} "
                  f"Q{num(x + w - 1.2)},{num(y + 1.2)} {num(x + w - 1.2)},{num(y + 3)} "
                  f"V{num(y + h - 3)} Q{num(x + w - 1.2)},{num(y + h - 1.2)} "
                  f"{num(x + w - 3)},{num(y + h - 1.2)} H{num(x + 3)} "
                  f"Q{num(x + 1.2)},{num(y + h - 1.2)} {num(x + 1.2)},{num(y + h - 3)} "
                  f"V{num(y + 3)} Q{num(x + 1.2)},{num(y + 1.2)} {num(x + 3)},{num(y + 1.2)} Z")
        shaded(d, path_d, colour, shade)
        for u, v, r, light in spots:
            d.add(el("circle", cx=x + u * w, cy=y + v * h, r=r,
                     fill="#ffffff" if light else "#2b241c",
                     fill_opacity=0.18 if light else 0.22))
    # The wall grows darker towards the ground.
    d.add(el("rect", x=0, y=150, width=W, height=STEP_Y - 150,
             fill=d.linear([(0, "#000000", 0), (1, "#000000", 0.25)])))


def pavement(d, view):
    """Flagstones in front of the wall, up to the wooden panel."""
    d.add(el("rect", x=0, y=STEP_Y, width=W, height=PANEL_Y - STEP_Y,
             fill=d.linear([(0, "#5f574b"), (1, "#7b7261")])))
    rng = random.Random(41)
    rows = [(STEP_Y, 13), (STEP_Y + 13, 20)]
    for y, h in rows:
        x = -rng.uniform(0, 60)
        while x < W:
            w = rng.uniform(70, 130) * (1 + (y - STEP_Y) / 60)
            if box_overlaps((x, y, x + w, y + h), view):
                tint = rng.uniform(-0.06, 0.06)
                c = mix("#8c8270", "#ffffff" if tint > 0 else "#000000", abs(tint))
                d.add(el("rect", x=x + 1, y=y + 1, width=w - 2, height=h - 2,
                         rx=1.5, fill=c))
                d.add(el("rect", x=x + 1, y=y + 1, width=w - 2, height=1.2,
                         fill="#ffffff", fill_opacity=0.2))
            else:
                rng.uniform(-0.06, 0.06)
            x += w


def step(d, cx):
    """The stone sill in front of a doorway, and its shadow."""
    d.add(el("rect", x=cx - 104, y=YB + 11, width=208, height=5,
             fill="#1d1812", fill_opacity=0.35))
    d.add(el("rect", x=cx - 102, y=YB, width=204, height=5,
             fill=d.linear([(0, "#d8c9a8"), (1, "#b6a584")])))
    d.add(el("rect", x=cx - 102, y=YB + 5, width=204, height=8,
             fill=d.linear([(0, "#8f8064"), (1, "#6d604a")])))
    d.add(el("rect", x=cx - 102, y=YB, width=204, height=0.9,
             fill="#fff8e4", fill_opacity=0.6))


def surround(d, cx, numeral):
    """The stone ring of the arch, the quoins of the jambs and the keystone
    with the door's numeral."""
    sand = "#cdb68e"
    shade = d.linear([(0, "#ffffff", 0.3), (0.5, "#ffffff", 0),
                      (1, "#000000", 0.28)], 0, 0, 0.4, 1)
    rng = random.Random(int(cx))
    R = A + RING
    # Mortar behind the stones.
    ring = (arc_points(cx, R + 1, 180, 0, 40)
            + list(reversed(arc_points(cx, A - 0.5, 180, 0, 40))))
    d.add(el("path", d=poly_d(ring), fill="#4f463a"))
    d.add(el("rect", x=cx - R - 10, y=YS - 1, width=RING + 10.5, height=YB - YS + 1,
             fill="#4f463a"))
    d.add(el("rect", x=cx + A - 0.5, y=YS - 1, width=RING + 10.5, height=YB - YS + 1,
             fill="#4f463a"))
    # Voussoirs: nine wedges, the middle one is the keystone.
    n = 9
    for k in range(n):
        if k == n // 2:
            continue
        a0 = 180 - 180 * k / n - 0.9
        a1 = 180 - 180 * (k + 1) / n + 0.9
        p = arc_points(cx, R, a0, a1, 6) + list(reversed(arc_points(cx, A + 0.6, a0, a1, 6)))
        c = mix(sand, "#ffffff" if k % 2 else "#3a2a18", rng.uniform(0, 0.1))
        shaded(d, poly_d(p), c, shade)
    # Quoins down both jambs, long and short by turns.
    y = YS
    k = 0
    while y < YB - 1:
        h = min(34, YB - y)
        wide = k % 2 == 0
        for side in (-1, 1):
            inner = cx + side * (A + 0.6)
            outer = cx + side * (R + (9 if wide else 0))
            x0, x1 = min(inner, outer), max(inner, outer)
            c = mix(sand, "#3a2a18" if (k + (side > 0)) % 2 else "#ffffff",
                    rng.uniform(0, 0.1))
            shaded(d, poly_d([(x0, y + 0.6), (x1, y + 0.6), (x1, y + h - 0.6),
                              (x0, y + h - 0.6)]), c, shade)
        y += h
        k += 1
    # Impost blocks where the arch springs.
    for side in (-1, 1):
        x0 = cx + side * (A - 2) if side > 0 else cx - R - 12
        d.add(el("rect", x=x0, y=YS - 5, width=R - A + 14, height=7,
                 fill=d.linear([(0, "#e2d1ad"), (1, "#9c8862")])))
    # Keystone with the numeral carved and gilded.
    kt, kb = 13, YS - A + 10
    p = [(cx - 24, kt), (cx + 24, kt), (cx + 17, kb), (cx - 17, kb)]
    d.add(el("path", d=poly_d([(x + 1.5, y + 2) for x, y in p]), fill="#2a2118",
             fill_opacity=0.45))
    shaded(d, poly_d(p), "#d9c49b", shade, stroke="#6f5e42", stroke_width=0.8)
    d.add(el("path", d=f"M{cx - 23},{kt + 1} L{cx + 23},{kt + 1}", stroke="#fff6dc",
             stroke_width=1, stroke_opacity=0.7))
    size = 22 if len(numeral) < 3 else 20
    ty = kt + 27
    d.text(cx + 0.8, ty + 1, numeral, size, "#4a3512", family=SERIF, weight="bold")
    d.text(cx, ty, numeral, size, "#f2c94c", family=SERIF, weight="bold")
    d.text(cx - 0.4, ty - 0.5, numeral, size, "#fff1b8", family=SERIF, weight="bold",
           op=0.35)


def recess_shadow(d, cx):
    """The shadow the stone ring casts on what lies in the opening: along its
    left side and under the arch."""
    p = opening(cx)
    d.add(el("path", d=poly_d(p), fill=d.linear(
        [(0, "#000000", 0.45), (0.12, "#000000", 0.12), (0.3, "#000000", 0)],
        cx - A, 0, cx + A, 0, user=True)))
    d.add(el("path", d=poly_d(p), fill=d.linear(
        [(0, "#000000", 0.5), (0.18, "#000000", 0.1), (0.3, "#000000", 0)],
        0, YS - A, 0, YB, user=True)))


# --------------------------------------------------------------------------
# The door leaf
# --------------------------------------------------------------------------

PLANKS = 6


def plank_shape(cx, x0, x1, inset=0.0):
    top = [(x, arc_y(x, cx, A - inset)) for x in
           [x0 + (x1 - x0) * i / 6 for i in range(7)]]
    return poly_d(top + [(x1, YB), (x0, YB)])


def leaf(d, cx, lit):
    """The closed door: oak planks under the arch, two iron straps with
    rivets, a ring to pull and a keyhole. With lit, light shines through
    its joints, its keyhole and under it."""
    rng = random.Random(int(cx) * 3 + 1)
    d.add(el("path", d=poly_d(opening(cx)), fill="#24140a"))
    pw = 2 * A / PLANKS
    for i in range(PLANKS):
        x0 = cx - A + i * pw + 0.7
        x1 = x0 + pw - 1.4
        base = mix("#8a5428", "#2a1406" if i % 2 else "#c89060", rng.uniform(0, 0.16))
        g = d.linear([(0, mix(base, "#000000", 0.25)), (0.35, base),
                      (0.8, mix(base, "#ffffff", 0.08)), (1, mix(base, "#000000", 0.3))],
                     x0, 0, x1, 0, user=True)
        d.add(el("path", d=plank_shape(cx, x0, x1, 0.5), fill=g))
        # Grain: thin wavy ribbons down the plank.
        for _ in range(3):
            gx = rng.uniform(x0 + 3, x1 - 3)
            top = arc_y(gx, cx) + 4
            wob = rng.uniform(1, 2.4)
            path_d = (f"M{num(gx)},{num(top)} C{num(gx + wob)},{num(top + 50)} "
                      f"{num(gx - wob)},{num(YB - 60)} {num(gx + wob * 0.5)},{num(YB - 2)} "
                      f"L{num(gx + wob * 0.5 + 0.9)},{num(YB - 2)} "
                      f"C{num(gx - wob + 0.9)},{num(YB - 60)} {num(gx + wob + 0.9)},"
                      f"{num(top + 50)} {num(gx + 0.9)},{num(top)} Z")
            d.add(el("path", d=path_d, fill="#3a1e0a",
                     fill_opacity=rng.uniform(0.25, 0.45)))
        # A knot in some planks.
        if rng.random() < 0.5:
            kx = rng.uniform(x0 + 6, x1 - 6)
            ky = rng.uniform(150, 230)
            d.add(el("ellipse", cx=kx, cy=ky, rx=2.6, ry=4.5, fill="#3a1e0a",
                     fill_opacity=0.5))
            d.add(el("ellipse", cx=kx, cy=ky, rx=4.6, ry=7.5, fill="none",
                     stroke="#3a1e0a", stroke_opacity=0.3, stroke_width=0.8))
    if lit:
        # Light through the joints between the planks.
        for i in range(1, PLANKS):
            x = cx - A + i * pw
            d.add(el("rect", x=x - 0.7, y=arc_y(x, cx) + 2, width=1.4,
                     height=YB - arc_y(x, cx) - 2, fill="#ffe27a", fill_opacity=0.9))
            d.add(el("rect", x=x - 2.5, y=arc_y(x, cx) + 2, width=5,
                     height=YB - arc_y(x, cx) - 2, fill="#ffd24a", fill_opacity=0.25))
    # Iron straps with their hinges on the left.
    for y in (96, 196):
        d.add(el("rect", x=cx - A + 1, y=y + 2, width=2 * A - 2, height=11,
                 fill="#000000", fill_opacity=0.35))
        d.add(el("rect", x=cx - A + 1, y=y, width=2 * A - 2, height=10,
                 fill=d.linear([(0, "#7c7f86"), (0.4, "#4a4d54"), (1, "#26282d")])))
        d.add(el("path", d=f"M{cx - A + 1},{y} L{cx + A - 30},{y} L{cx + A - 18},{y + 5} "
                           f"L{cx + A - 30},{y + 10} L{cx - A + 1},{y + 10} Z",
                 fill="none", stroke="#16171a", stroke_width=0.8))
        for k in range(6):
            rx = cx - A + 10 + k * 20
            d.add(el("circle", cx=rx, cy=y + 5, r=2.4, fill=d.radial(
                [(0, "#d8dbe0"), (0.5, "#7d8087"), (1, "#2a2c31")], 0.35, 0.35, 0.7)))
    # Pull ring and keyhole plate, on the right.
    hx, hy = cx + A - 28, 152
    d.add(el("circle", cx=hx, cy=hy, r=7, fill="#2c2e33"))
    d.add(el("circle", cx=hx, cy=hy, r=5, fill="#55585f"))
    d.add(el("ellipse", cx=hx + 1, cy=hy + 16, rx=11, ry=12.5, fill="none",
             stroke="#000000", stroke_opacity=0.35, stroke_width=3.2))
    d.add(el("ellipse", cx=hx, cy=hy + 15, rx=11, ry=12.5, fill="none",
             stroke="#3b3e44", stroke_width=3.4))
    d.add(el("path", d=f"M{hx - 9},{hy + 8} Q{hx - 11},{hy + 15} {hx - 7},{hy + 22}",
             fill="none", stroke="#b9bcc2", stroke_width=1.1))
    kx, ky = hx, 180
    d.add(el("path", d=f"M{kx - 7},{ky - 9} L{kx + 7},{ky - 9} L{kx + 7},{ky + 13} "
                       f"L{kx},{ky + 17} L{kx - 7},{ky + 13} Z",
             fill=d.linear([(0, "#e2bf62"), (1, "#8a6624")]), stroke="#4f3a10",
             stroke_width=0.7))
    d.add(el("circle", cx=kx, cy=ky - 2, r=2.6, fill="#ffe680" if lit else "#120a04"))
    d.add(el("path", d=f"M{kx - 1.4},{ky - 1} L{kx + 1.4},{ky - 1} L{kx + 2.1},{ky + 7} "
                       f"L{kx - 2.1},{ky + 7} Z", fill="#ffe680" if lit else "#120a04"))
    recess_shadow(d, cx)
    # The foot of the door on the sill.
    d.add(el("rect", x=cx - A, y=YB - 3, width=2 * A, height=3,
             fill="#fff1a0" if lit else "#0c0603", fill_opacity=0.95 if lit else 0.6))


def light_behind(d, cx):
    """What the light behind a chosen door does outside it: a glow through
    the keyhole, a fan of light on the sill and the pavement, and a warm
    rim along the arch."""
    kx, ky = cx + A - 28, 180
    for k in range(10):
        a = math.radians(k * 36 + 18)
        x2, y2 = kx + 22 * math.cos(a), ky + 22 * math.sin(a)
        d.add(el("path", d=f"M{kx},{ky + 2} L{num(x2 - 2 * math.sin(a))},"
                           f"{num(y2 + 2 * math.cos(a))} L{num(x2 + 2 * math.sin(a))},"
                           f"{num(y2 - 2 * math.cos(a))} Z",
                 fill="#fff4b0", fill_opacity=0.55))
    d.halo(kx, ky + 1, 26, "#fff2a0", 0.95, 0.25)
    # Light spilling under the door over the sill and the flags.
    fan = [(cx - A, YB - 1), (cx + A, YB - 1), (cx + A + 22, PIC_Y + PIC_H - 2),
           (cx - A - 22, PIC_Y + PIC_H - 2)]
    d.add(el("path", d=poly_d(fan), fill=d.linear(
        [(0, "#ffe27a", 0.85), (0.35, "#ffd45a", 0.45), (1, "#ffd45a", 0)],
        0, YB, 0, PIC_Y + PIC_H, user=True)))
    d.halo_ellipse(cx, YB + 2, A + 14, 9, "#fff6c8", 0.9, 0.5)
    # The glow of the whole doorway, and a golden rim around the door, where
    # the light gets past its edge.
    d.halo_ellipse(cx, 150, 96, 124, "#ffd860", 0.32, 0.55)
    rim = opening(cx, 1.2)
    d.add(el("polyline", points=pts(rim), fill="none", stroke="#ffd75e",
             stroke_width=2.4, stroke_opacity=0.8))
    d.add(el("polyline", points=pts(rim), fill="none", stroke="#fffbe0",
             stroke_width=0.9, stroke_opacity=0.9))


# --------------------------------------------------------------------------
# Open doors
# --------------------------------------------------------------------------

ROOMS = {
    # back wall top, back wall bottom, floor near, floor far, light
    "presentador": ("#3a1450", "#6a2a7a", "#5a3018", "#8a5028", "#fff0c0"),
    "premio": ("#6a3c10", "#c88a2c", "#6a4418", "#a87030", "#fff2b0"),
    "sinpremio": ("#14181f", "#2e3440", "#1e1c1a", "#3a3630", "#9fb4d0"),
}


def room(d, cx, kind):
    """The room behind an open door: its back wall, its floor and the door
    leaf turned inwards against the left jamb."""
    top, bottom, near, far, _ = ROOMS[kind]
    floor_y = YB - 40
    d.add(el("path", d=poly_d(opening(cx)), fill=d.linear([(0, top), (1, bottom)],
                                                            0, YS - A, 0, floor_y, user=True)))
    d.add(el("path", d=poly_d([(cx - A, floor_y), (cx + A, floor_y), (cx + A, YB),
                               (cx - A, YB)]),
             fill=d.linear([(0, far), (1, near)], 0, floor_y, 0, YB, user=True)))
    # Boards of the floor running towards the back.
    for k in range(-4, 5):
        x_near = cx + k * 22
        x_far = cx + k * 14
        d.add(el("line", x1=x_far, y1=floor_y, x2=x_near, y2=YB, stroke="#000000",
                 stroke_opacity=0.2, stroke_width=0.8))
    d.add(el("rect", x=cx - A, y=floor_y - 1, width=2 * A, height=2,
             fill="#000000", fill_opacity=0.3))
    if kind == "presentador":
        # Velvet curtains on both sides and a spotlight from above.
        for side in (-1, 1):
            x_out = cx + side * A
            x_in = cx + side * (A - 26)
            top_y = arc_y(x_out - side * 6, cx)
            p = (f"M{num(x_out)},{num(top_y)} L{num(x_out)},{YB} "
                 f"Q{num(x_in + side * 2)},{YB - 4} {num(x_in)},{YB} "
                 f"Q{num(x_in - side * 8)},{num(YS)} {num(x_out - side * 4)},{num(arc_y(x_out - side * 28, cx) + 4)} Z")
            d.add(el("path", d=p, fill=d.linear(
                [(0, "#5a0810"), (0.3, "#b01c28"), (0.55, "#7a0c16"), (0.8, "#c42a34"), (1, "#4a060c")],
                min(x_out, x_in), 0, max(x_out, x_in), 0, user=True)))
        cone = [(cx - 12, YS - A + 4), (cx + 12, YS - A + 4), (cx + 58, YB - 4), (cx - 58, YB - 4)]
        d.add(el("path", d=poly_d(cone), fill=d.linear(
            [(0, "#fff7d8", 0.55), (1, "#fff7d8", 0.12)], 0, YS - A, 0, YB, user=True)))
        d.halo_ellipse(cx, YB - 8, 58, 10, "#fff4c8", 0.8, 0.5)
    elif kind == "premio":
        d.halo_ellipse(cx, 170, 66, 90, "#fff0a0", 0.75, 0.4)
    else:
        # A dungeon: stone courses on the back wall, cold light from a slit.
        for y in range(int(YS - A + 10), floor_y, 16):
            d.add(el("line", x1=cx - A, y1=y, x2=cx + A, y2=y, stroke="#000000",
                     stroke_opacity=0.35, stroke_width=1))
        d.add(el("rect", x=cx - 8, y=70, width=16, height=26, rx=7, fill="#3c4a60"))
        d.add(el("rect", x=cx - 4, y=74, width=8, height=18, rx=4, fill="#8aa0c0"))
        d.halo_ellipse(cx, 110, 60, 80, "#8aa0c0", 0.25, 0.5)


def open_leaf(d, cx):
    """The door leaf turned inwards on its hinges at the left jamb, seen
    almost edgewise."""
    x0 = cx - A
    x1 = x0 + 26
    top0 = arc_y(x0 + 3, cx) + 2
    top1 = arc_y(x0 + 3, cx) + 14
    p = [(x0, top0), (x1, top1), (x1, YB - 10), (x0, YB)]
    d.add(el("path", d=poly_d(p), fill=d.linear(
        [(0, "#4a2a10"), (0.6, "#7a4a22"), (1, "#5a3414")], x0, 0, x1, 0, user=True)))
    for i in range(1, 3):
        xa = x0 + i * 26 / 3
        ya0 = top0 + (top1 - top0) * i / 3
        ya1 = YB - 10 * i / 3
        d.add(el("line", x1=xa, y1=ya0, x2=xa, y2=ya1, stroke="#2a1606", stroke_width=0.8))
    for yb in (96, 196):
        p = [(x0, yb), (x1, yb + 4), (x1, yb + 12), (x0, yb + 10)]
        d.add(el("path", d=poly_d(p), fill="#3a3c42"))
    d.add(el("path", d=poly_d([(x1, top1), (x1 + 4, top1 + 1), (x1 + 4, YB - 11), (x1, YB - 10)]),
             fill="#a87444"))


def shadow_on_floor(d, cx, w, op=0.45):
    d.halo_ellipse(cx, YB - 4, w, 6, "#000000", op, 0.6)


def host(d, cx):
    """The showman: sparkling jacket, bow tie, a big smile, one hand waving
    and the other holding a microphone."""
    shadow_on_floor(d, cx, 40)
    # Legs and shoes.
    for side in (-1, 1):
        d.add(el("path", d=poly_d([(cx + side * 3, 196), (cx + side * 20, 196),
                                   (cx + side * 17, 241), (cx + side * 6, 241)]),
                 fill=d.linear([(0, "#1a1a26"), (1, "#34344a")], 0, 0, 1, 0)))
        d.add(el("ellipse", cx=cx + side * 12, cy=243, rx=11, ry=4.2, fill="#0e0e12"))
        d.add(el("ellipse", cx=cx + side * 12 - 3, cy=241.5, rx=4, ry=1.3, fill="#ffffff",
                 fill_opacity=0.35))
    # Jacket.
    jacket = (f"M{cx - 30},{128} Q{cx},{120} {cx + 30},{128} L{cx + 27},{200} "
              f"L{cx - 27},{200} Z")
    d.add(el("path", d=jacket, fill=d.linear(
        [(0, "#e04080"), (0.45, "#b01860"), (1, "#6a0a38")], 0, 0, 1, 1)))
    rng = random.Random(13)
    for _ in range(46):
        x = rng.uniform(-25, 25)
        y = rng.uniform(132, 196)
        d.add(el("circle", cx=cx + x, cy=y, r=rng.uniform(0.6, 1.3), fill="#ffd6ec",
                 fill_opacity=rng.uniform(0.4, 0.9)))
    # Shirt, lapels and bow tie.
    d.add(el("path", d=poly_d([(cx - 10, 126), (cx + 10, 126), (cx, 168)]), fill="#fbfbf6"))
    for side in (-1, 1):
        d.add(el("path", d=poly_d([(cx + side * 10, 126), (cx + side * 18, 130),
                                   (cx + side * 4, 176), (cx, 168)]), fill="#1a1020"))
    for y in (176, 188):
        d.add(el("circle", cx=cx, cy=y, r=1.8, fill="#ffd24a"))
    d.add(el("path", d=poly_d([(cx, 130), (cx - 10, 124), (cx - 10, 136)]), fill="#ffcf30",
             stroke="#8a6410", stroke_width=0.6))
    d.add(el("path", d=poly_d([(cx, 130), (cx + 10, 124), (cx + 10, 136)]), fill="#ffcf30",
             stroke="#8a6410", stroke_width=0.6))
    d.add(el("circle", cx=cx, cy=130, r=2.6, fill="#e8a820"))
    # Neck and head.
    skin = d.radial([(0, "#ffe0c4"), (0.7, "#f2b890"), (1, "#c88460")], 0.4, 0.35, 0.75)
    d.add(el("rect", x=cx - 6, y=114, width=12, height=12, fill="#e8a67c"))
    d.add(el("ellipse", cx=cx - 17, cy=100, rx=3.5, ry=5, fill="#e8a67c"))
    d.add(el("ellipse", cx=cx + 17, cy=100, rx=3.5, ry=5, fill="#e8a67c"))
    d.add(el("ellipse", cx=cx, cy=98, rx=17, ry=20, fill=skin))
    # Slick black hair with a shine.
    d.add(el("path", d=f"M{cx - 18},{96} Q{cx - 20},{74} {cx},{75} Q{cx + 20},{74} {cx + 18},{96} "
                       f"Q{cx + 14},{84} {cx + 2},{84} Q{cx - 12},{82} {cx - 18},{96} Z",
             fill="#1c120c"))
    d.add(el("path", d=f"M{cx - 10},{80} Q{cx},{76} {cx + 10},{80}", fill="none",
             stroke="#8a7060", stroke_width=1.4, stroke_linecap="round"))
    # Eyes, eyebrows, nose and a big smile.
    for side in (-1, 1):
        d.add(el("ellipse", cx=cx + side * 6.5, cy=95, rx=2.3, ry=2.8, fill="#ffffff"))
        d.add(el("circle", cx=cx + side * 6.5, cy=95.5, r=1.5, fill="#2a1a10"))
        d.add(el("path", d=f"M{cx + side * 3.5},{89.5} Q{cx + side * 6.5},{87} {cx + side * 10},{89.5}",
                 fill="none", stroke="#2a1a10", stroke_width=1.3, stroke_linecap="round"))
    d.add(el("path", d=f"M{cx},{97} Q{cx + 2.5},{103} {cx - 0.5},{104}", fill="none",
             stroke="#b87050", stroke_width=1))
    d.add(el("path", d=f"M{cx - 9},{107} Q{cx},{117} {cx + 9},{107} Z", fill="#7a1c1c"))
    d.add(el("path", d=f"M{cx - 8},{107.5} Q{cx},{111} {cx + 8},{107.5} L{cx + 7},{109.5} "
                       f"Q{cx},{112} {cx - 7},{109.5} Z", fill="#ffffff"))
    for side in (-1, 1):
        d.add(el("circle", cx=cx + side * 11, cy=104, r=3, fill="#ff8a8a", fill_opacity=0.4))
    # Arm waving, on his left.
    d.add(el("path", d=f"M{cx + 24},{132} Q{cx + 44},{128} {cx + 50},{104} L{cx + 58},{106} "
                       f"Q{cx + 52},{140} {cx + 28},{146} Z",
             fill=d.linear([(0, "#c0206a"), (1, "#6a0a38")], 0, 0, 1, 1)))
    d.add(el("ellipse", cx=cx + 54, cy=98, rx=6.5, ry=7.5, fill="#f2b890"))
    for k in range(4):
        d.add(el("rect", x=cx + 49 + k * 3, y=86 + abs(k - 1.5), width=2.6, height=9, rx=1.3,
                 fill="#f2b890"))
    # Arm with the microphone, on his right.
    d.add(el("path", d=f"M{cx - 26},{132} Q{cx - 40},{150} {cx - 30},{162} L{cx - 22},{156} "
                       f"Q{cx - 28},{148} {cx - 20},{140} Z",
             fill=d.linear([(0, "#d03076"), (1, "#8a0c48")], 0, 0, 1, 1)))
    with d.group(f"rotate(-28 {cx - 24} {150})"):
        d.add(el("rect", x=cx - 27, y=118, width=6, height=34, rx=2.5,
                 fill=d.linear([(0, "#101010"), (0.5, "#4a4a4a"), (1, "#101010")], 0, 0, 1, 0)))
        d.add(el("circle", cx=cx - 24, cy=115, r=7, fill=d.radial(
            [(0, "#ffffff"), (0.5, "#b8bcc4"), (1, "#5a5e66")], 0.35, 0.3, 0.75)))
        for gx in (-3, 0, 3):
            d.add(el("line", x1=cx - 24 + gx, y1=109, x2=cx - 24 + gx, y2=121, stroke="#5a5e66",
                     stroke_width=0.5))
    d.add(el("ellipse", cx=cx - 25, cy=152, rx=6, ry=5.5, fill="#f2b890"))
    # Sparkles around him.
    for x, y, r in ((-46, 90, 6), (44, 150, 5), (-40, 190, 4.5), (30, 70, 4)):
        d.add(el("path", d=estrella(cx + x, y, r), fill="#fffbe0", fill_opacity=0.95))


def prize(d, cx):
    """A fat money bag tied with a rope and a heap of gold coins."""
    shadow_on_floor(d, cx, 60, 0.5)
    bag = (f"M{cx - 14},{142} Q{cx - 44},{168} {cx - 42},{206} Q{cx - 40},{238} {cx},{240} "
           f"Q{cx + 40},{238} {cx + 42},{206} Q{cx + 44},{168} {cx + 14},{142} Z")
    d.add(el("path", d=bag, fill=d.radial([(0, "#f2dca6"), (0.55, "#d0ac68"), (1, "#8a6632")],
                                           0.38, 0.35, 0.75), stroke="#5a4018", stroke_width=1))
    # Gathered neck and its frill.
    d.add(el("path", d=f"M{cx - 14},{142} Q{cx - 24},{124} {cx - 18},{118} Q{cx - 6},{126} {cx},{118} "
                       f"Q{cx + 6},{126} {cx + 18},{118} Q{cx + 24},{124} {cx + 14},{142} Z",
             fill=d.linear([(0, "#e8cf94"), (1, "#a8844a")]), stroke="#5a4018", stroke_width=0.9))
    d.add(el("path", d=f"M{cx - 16},{140} Q{cx},{148} {cx + 16},{140}", fill="none",
             stroke="#7a3c14", stroke_width=4, stroke_linecap="round"))
    d.add(el("path", d=f"M{cx + 10},{144} Q{cx + 20},{156} {cx + 14},{164}", fill="none",
             stroke="#7a3c14", stroke_width=2.4, stroke_linecap="round"))
    # The money sign printed on the sack.
    d.text(cx + 1, 212, "$", 40, "#3a2a0c", family=SERIF, weight="bold", op=0.35)
    d.text(cx, 210, "$", 40, "#2a6a2a", family=SERIF, weight="bold")
    # Coins heaped in front and beside the bag.
    heap = [(cx - 52, 246, 13, 5), (cx + 50, 246, 13, 6), (cx - 30, 247, 12, 2),
            (cx + 30, 247, 12, 3), (cx - 62, 247, 10, 1), (cx + 64, 247, 10, 2),
            (cx - 8, 248, 12, 1), (cx + 14, 248, 11, 1)]
    for x, y, r, n in heap:
        moneda_pila(d, x, y, r, n, True, grosor=3.4)
    for x, y, r in ((-44, 166, 7), (40, 150, 6), (-58, 214, 5), (56, 204, 6), (0, 104, 5)):
        d.add(el("path", d=estrella(cx + x, y, r), fill="#ffffff", fill_opacity=0.95))
        d.add(el("circle", cx=cx + x, cy=y, r=r * 0.3, fill="#fffbe0"))


def executioner(d, cx):
    """The executioner: a burly man in a black hood, arms crossed over the
    handle of a big axe, beside his block."""
    shadow_on_floor(d, cx, 52, 0.55)
    # The block, on the right.
    bx = cx + 40
    d.add(el("path", d=poly_d([(bx - 16, 222), (bx + 16, 222), (bx + 18, 245), (bx - 18, 245)]),
             fill=d.linear([(0, "#6a4a2a"), (1, "#3a2614")], 0, 0, 1, 0)))
    d.add(el("ellipse", cx=bx, cy=222, rx=16, ry=4, fill="#8a6a44", stroke="#3a2614",
             stroke_width=0.7))
    # Legs and boots.
    for side in (-1, 1):
        d.add(el("rect", x=cx + (4 if side > 0 else -20), y=196, width=16, height=44,
                 fill="#2a2220"))
        d.add(el("path", d=f"M{cx + side * 4},{236} L{cx + side * 22},{236} L{cx + side * 24},{245} "
                           f"L{cx + side * 2},{245} Z", fill="#120e0c"))
    # Body: a dark leather jerkin over a broad chest, with a belt.
    d.add(el("path", d=f"M{cx - 34},{134} Q{cx},{124} {cx + 34},{134} L{cx + 28},{200} "
                       f"L{cx - 28},{200} Z",
             fill=d.linear([(0, "#5a2a24"), (0.5, "#3a1a16"), (1, "#1e0c0a")], 0, 0, 1, 1)))
    d.add(el("rect", x=cx - 29, y=184, width=58, height=8, fill="#16100c"))
    d.add(el("rect", x=cx - 6, y=183, width=12, height=10, rx=1.5, fill="none", stroke="#b0a070",
             stroke_width=1.6))
    # The axe, held upright: long handle and a broad shining blade.
    ax = cx - 38
    d.add(el("rect", x=ax - 3, y=82, width=6, height=160, rx=2.5,
             fill=d.linear([(0, "#4a2c12"), (0.5, "#8a5a2a"), (1, "#3a200c")], 0, 0, 1, 0)))
    blade = (f"M{ax - 2},{92} L{ax - 12},{86} Q{ax - 27},{88} {ax - 30},{108} "
             f"Q{ax - 30},{128} {ax - 21},{142} L{ax - 11},{124} L{ax - 2},{120} Z")
    d.add(el("path", d=blade, fill=d.linear(
        [(0, "#f4f8fc"), (0.35, "#aab4c0"), (1, "#5a6470")], 0, 0, 1, 1), stroke="#2a2e34",
        stroke_width=1))
    d.add(el("path", d=f"M{ax - 26},{104} Q{ax - 27},{124} {ax - 20},{138}", fill="none",
             stroke="#ffffff", stroke_width=1.6, stroke_opacity=0.9))
    # Bare muscular arms, crossed over the chest; the right hand grips the axe.
    arm = d.radial([(0, "#e8b890"), (0.7, "#c88a60"), (1, "#8a5a38")], 0.4, 0.35, 0.8)
    d.add(el("path", d=f"M{cx - 30},{136} Q{cx - 46},{150} {ax + 2},{160} L{ax + 4},{172} "
                       f"Q{cx - 30},{170} {cx - 20},{150} Z", fill=arm))
    d.add(el("ellipse", cx=ax + 1, cy=166, rx=7, ry=8, fill="#c88a60"))
    d.add(el("path", d=f"M{cx + 30},{136} Q{cx + 40},{156} {cx + 18},{166} Q{cx - 4},{170} "
                       f"{cx - 12},{160} L{cx - 8},{152} Q{cx + 10},{158} {cx + 20},{146} Z",
             fill=arm))
    d.add(el("path", d=f"M{cx - 24},{150} Q{cx - 4},{160} {cx + 16},{150} Q{cx + 4},{166} "
                       f"{cx - 18},{162} Z", fill="#c88a60"))
    # The hood: black, pointed, with two eye holes.
    d.add(el("path", d=f"M{cx - 20},{132} Q{cx - 24},{96} {cx - 6},{74} Q{cx},{62} {cx + 4},{72} "
                       f"Q{cx + 24},{94} {cx + 20},{132} Q{cx},{138} {cx - 20},{132} Z",
             fill=d.linear([(0, "#3a3a44"), (0.5, "#16161c"), (1, "#050508")], 0, 0, 1, 1)))
    d.add(el("path", d=f"M{cx - 8},{78} Q{cx - 14},{94} {cx - 14},{112}", fill="none",
             stroke="#6a6a78", stroke_width=1.2, stroke_opacity=0.6))
    for side in (-1, 1):
        ex = cx + side * 7
        d.add(el("ellipse", cx=ex, cy=104, rx=5, ry=3.6, fill="#e8b890"))
        d.add(el("circle", cx=ex + 0.5, cy=104.3, r=1.7, fill="#1a0a06"))
        d.add(el("path", d=f"M{ex - 5.5},{100 - (side * 1.6)} L{ex + 5.5},{100 + (side * 1.6)}",
                 stroke="#050508", stroke_width=2.4, stroke_linecap="round"))


def doorway(d, i, state):
    """Doorway i (0..2) in one of the five states."""
    cx = CENTRES[i]
    step(d, cx)
    if state in ("cerrada", "elegida"):
        leaf(d, cx, state == "elegida")
    else:
        room(d, cx, state)
        open_leaf(d, cx)
        {"presentador": host, "premio": prize, "sinpremio": executioner}[state](d, cx)
        recess_shadow(d, cx)
    surround(d, cx, NUMERALS[i])
    if state == "elegida":
        light_behind(d, cx)


def stonework(d, view, states):
    """The wall, the pavement and the three doorways in their states."""
    wall(d, view)
    pavement(d, view)
    for i, state in enumerate(states):
        x0, w = PICTURES[i]
        if box_overlaps((x0, PIC_Y, x0 + w, PIC_Y + PIC_H), view):
            doorway(d, i, state)


def door_picture(i, state):
    x0, w = PICTURES[i]
    d = Document(w, PIC_H)
    view = (x0 - 2, PIC_Y - 2, x0 + w + 2, PIC_Y + PIC_H + 2)
    states = ["cerrada"] * 3
    states[i] = state
    with d.group(f"translate({-x0},{-PIC_Y})"):
        stonework(d, view, states)
    return d


# --------------------------------------------------------------------------
# The lower half: plates, the table, the views and the chart's frame
# --------------------------------------------------------------------------

def panel(d):
    """Dark oak boards under the wall, with a moulding along their top."""
    stops = banded_stops(17, 32, (0x6a, 0x40, 0x22), (0x22, 0x16, 0x0c), 0.08)
    d.add(el("rect", x=0, y=PANEL_Y, width=W, height=H - PANEL_Y,
             fill=d.linear(stops, 0, PANEL_Y, 0, H, user=True)))
    rng = random.Random(23)
    wood_grain(d, rng, 0, PANEL_Y + 10, W, H - 2, 10, "#2a1406", 0.4)
    wood_grain(d, rng, 0, PANEL_Y + 10, W, H - 2, 4, "#c08a50", 0.25)
    # Moulding: a rounded beam with its shadow on the boards.
    d.add(el("rect", x=0, y=PANEL_Y, width=W, height=6,
             fill=d.linear([(0, "#c08a52"), (0.4, "#7a4a22"), (1, "#3a200c")])))
    d.add(el("rect", x=0, y=PANEL_Y + 6, width=W, height=4,
             fill=d.linear([(0, "#000000", 0.45), (1, "#000000", 0)])))
    d.add(el("rect", x=0, y=PANEL_Y - 2, width=W, height=2, fill="#000000", fill_opacity=0.35))


def parchment(d, x0, y0, x1, y1, seed):
    """A sheet of old parchment with ragged edges, pinned at its corners."""
    rng = random.Random(seed)
    pts_ = []
    n = 14
    for k in range(n):
        pts_.append((x0 + (x1 - x0) * k / n, y0 + rng.uniform(-1.2, 1.2)))
    for k in range(n // 2):
        pts_.append((x1 + rng.uniform(-1.2, 1.2), y0 + (y1 - y0) * k / (n // 2)))
    for k in range(n):
        pts_.append((x1 - (x1 - x0) * k / n, y1 + rng.uniform(-1.2, 1.2)))
    for k in range(n // 2):
        pts_.append((x0 + rng.uniform(-1.2, 1.2), y1 - (y1 - y0) * k / (n // 2)))
    outline = poly_d(pts_)
    d.add(el("path", d=poly_d([(x + 3, y + 4) for x, y in pts_]), fill="#120802",
             fill_opacity=0.5))
    d.add(el("path", d=outline, fill=d.linear(
        [(0, "#f8ecc8"), (0.5, "#efdcaa"), (1, "#e2c88c")], 0, 0, 0.3, 1)))
    d.add(el("path", d=outline, fill=d.radial(
        [(0, "#8a5a20", 0), (0.62, "#8a5a20", 0.04), (1, "#7a4a14", 0.42)], 0.5, 0.5, 0.72)))
    d.add(el("path", d=outline, fill="none", stroke="#8a5a24", stroke_width=1.1,
             stroke_opacity=0.7))
    for _ in range(4):
        d.halo_ellipse(rng.uniform(x0 + 20, x1 - 20), rng.uniform(y0 + 20, y1 - 20),
                       rng.uniform(10, 22), rng.uniform(6, 14), "#b08440", 0.12, 0.5)
    for x, y in ((x0 + 7, y0 + 7), (x1 - 7, y0 + 7), (x0 + 7, y1 - 7), (x1 - 7, y1 - 7)):
        d.add(el("circle", cx=x + 1, cy=y + 1.5, r=3.6, fill="#000000", fill_opacity=0.35))
        d.add(el("circle", cx=x, cy=y, r=3.6, fill=d.radial(
            [(0, "#fff2b0"), (0.5, "#d0a040"), (1, "#7a5414")], 0.35, 0.3, 0.7)))


def ink(d, x, y, text, size, anchor="middle", weight="bold"):
    d.text(x, y, text, size, INK, family=SERIF, weight=weight, anchor=anchor)


def cell(d, x, y, w, h):
    """The inked frame the result field sits in."""
    d.add(el("rect", x=x - 3.5, y=y - 3.5, width=w + 7, height=h + 7, rx=2, fill="#d9c08a",
             fill_opacity=0.55, stroke="#6a4620", stroke_width=1, stroke_opacity=0.7))


def results_table(d):
    """The parchment of results: two columns of frequencies and three rows,
    with the six fields in it (relative on the left, absolute on the right)."""
    parchment(d, 8, 346, 292, 534, 3)
    rel_x, abs_x = dlu(84, 0)[0], dlu(140, 0)[0]
    fw, fh = dlu(40, 14)
    rows = (("GANAR 1", dlu(0, 243)[1]), ("PERDER 0", dlu(0, 264)[1]), ("SUMA", dlu(0, 296)[1]))
    for cx_, word in ((rel_x + fw / 2, "relativa"), (abs_x + fw / 2, "absoluta")):
        ink(d, cx_, 368, "Frecuencia", 13)
        ink(d, cx_, 384, word, 13)
    # Rules of the table.
    d.add(el("rect", x=20, y=389, width=262, height=1.2, fill=INK, fill_opacity=0.6))
    for x in (118, 198):
        d.add(el("rect", x=x, y=356, width=1.2, height=160, fill=INK, fill_opacity=0.45))
    # The line of the sum, doubled as in an account book.
    d.add(el("rect", x=20, y=464, width=262, height=1.2, fill=INK, fill_opacity=0.7))
    d.add(el("rect", x=20, y=467, width=262, height=1.2, fill=INK, fill_opacity=0.7))
    for label, y in rows:
        ink(d, 24, y + 16, label, 13.5, anchor="start")
        cell(d, rel_x, y, fw, fh)
        cell(d, abs_x, y, fw, fh)


VIEW_ROWS = [dlu(0, y)[1] for y in (226, 244, 264, 282, 301)]
VIEW_CAPTIONS = ["Jugadas en general", "Jugadas cambiando", "Jugadas sin cambiar",
                 "Puerta elegida por 1ª vez", "Puerta del premio"]


def views(d):
    """The parchment of the five views, each caption beside its button (the
    buttons are 12 x 13 at x 309)."""
    parchment(d, 298, 350, 492, 516, 5)
    for y, text in zip(VIEW_ROWS, VIEW_CAPTIONS):
        d.add(el("circle", cx=315, cy=y + 6.5, r=8.5, fill="#c8a868", fill_opacity=0.5,
                 stroke="#6a4620", stroke_width=0.8, stroke_opacity=0.6))
        ink(d, 328, y + 11, text, 12.5, anchor="start")
    # A separator between the views of the plays and those of the doors.
    d.add(el("path", d="M318,449 H480", stroke=INK, stroke_width=0.9, stroke_opacity=0.45,
             stroke_dasharray="3,2"))


CHART = dlu_rect(335, 211, 183, 118)


def chart_frame(d):
    """Carved frame around the chart, 8 pixels wide, and the dark ground 2
    pixels round it."""
    cx, cy, cw, ch = CHART
    x0, y0, x1, y1 = cx - 8, cy - 8, cx + cw + 8, cy + ch + 8
    d.add(el("rect", x=x0 + 3, y=y0 + 4, width=x1 - x0, height=y1 - y0, fill="#000000",
             fill_opacity=0.45))
    d.add(el("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0,
             fill=d.linear([(0, "#d8a060"), (0.5, "#8a5226"), (1, "#4a2810")], 0, 0, 1, 1)))
    d.add(el("rect", x=x0 + 4, y=y0 + 4, width=x1 - x0 - 8, height=y1 - y0 - 8,
             fill=d.linear([(0, "#5a3214"), (1, "#b07a44")], 0, 0, 1, 1)))
    d.add(el("rect", x=cx - 2, y=cy - 2, width=cw + 4, height=ch + 4, fill="#2a1606"))
    d.add(el("rect", x=x0 + 0.5, y=y0 + 0.5, width=x1 - x0 - 1, height=y1 - y0 - 1,
             fill="none", stroke="#f0c890", stroke_width=1, stroke_opacity=0.5))


def background():
    d = Document(W, H)
    stonework(d, None, ["cerrada"] * 3)
    panel(d)
    for label, x1, x2, y1, y2 in PLATES:
        plate(d, label, x1, x2, y1, y2)
    results_table(d)
    views(d)
    chart_frame(d)
    return d


# --------------------------------------------------------------------------
# Icon
# --------------------------------------------------------------------------

def icon():
    d = Document(32, 32)
    die_shapes(d, 3, 2, 26, 5, 24, RED, 5, shadow=False)
    return d


def main():
    folder = output_folder("puertas")
    background().save(folder, "fondo.svg")
    for i in range(3):
        for state in ("cerrada", "elegida", "presentador", "premio", "sinpremio"):
            door_picture(i, state).save(folder, f"{state}_{i + 1}.svg")
    icon().save(folder, "icono.svg")


if __name__ == "__main__":
    main()
