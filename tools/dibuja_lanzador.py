#!/usr/bin/env python3
"""Draws the vector pictures of the PELVANTO launcher.

Writes into resources/launcher/ the room (sala.svg), the two pictures of
each of the ten objects (normal "_off" and highlighted "_on"), the splash
screen (splash.svg) and the icon (icono.svg).

The drawings use only what QSvgRenderer draws well (SVG Tiny 1.2): shapes,
paths, linear and radial gradients, text and fill opacity.  Each object is
drawn in its own coordinates, at the exact size of its rectangle in the
room, on a transparent background; the highlighted version covers the whole
silhouette of the normal one, because the launcher paints it on top.

Usage: python3 tools/dibuja_lanzador.py [output folder]
"""

import math
import random

from svg import SANS, SERIF, Document, el, mix, num, output_folder, pts

# Rectangles of the objects in the room: name -> (left, top, width, height).
# The order is the stacking order: the first one lies on top of all others.
OBJETOS = [
    ("bombilla", 236, 0, 92, 93),
    ("desintegrador", 219, 407, 112, 77),
    ("monedas", 123, 446, 165, 98),
    ("pinball", 489, 62, 212, 147),
    ("salir", 653, 4, 121, 59),
    ("difusion", 688, 224, 89, 159),
    ("quimica", 501, 376, 201, 160),
    ("puerta", 35, 42, 218, 280),
    ("urnas", 213, 164, 220, 137),
    ("dados", 0, 355, 198, 161),
]

SALA_W, SALA_H = 789, 544
LINEA_SUELO = 322          # where the wall meets the floor
FUGA = (394.5, 150.0)      # vanishing point of the frontal perspective


# --------------------------------------------------------------------------
# Drawing helpers
# --------------------------------------------------------------------------

def estrella(cx, cy, r, r2=None, puntas=4, giro=0.0):
    """Path of a sparkle star (four pointed by default)."""
    r2 = r2 if r2 is not None else r * 0.28
    p = []
    for i in range(puntas * 2):
        a = giro + math.pi * i / puntas - math.pi / 2
        rr = r if i % 2 == 0 else r2
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in p) + " Z"


# --------------------------------------------------------------------------
# The room
# --------------------------------------------------------------------------

def hacia_fuga(x, y_desde, y_hasta):
    """x at height y_hasta of the line from (x, y_desde) to the vanishing point."""
    fx, fy = FUGA
    t = (y_hasta - fy) / (y_desde - fy)
    return fx + (x - fx) * t


def sala():
    d = Document(SALA_W, SALA_H)
    W, S = SALA_W, LINEA_SUELO
    techo, cornisa = 12, 22
    riel, zocalo = 258, 308

    # Ceiling: light wooden boards running towards the back.
    d.add(el("rect", x=0, y=0, width=W, height=techo, fill=d.linear([(0, "#8a6a48"), (1, "#a5825b")])))
    for x in range(-200, W + 220, 38):
        x2 = FUGA[0] + (x - FUGA[0]) * 0.93
        d.add(el("line", x1=x, y1=0, x2=x2, y2=techo, stroke="#6e5236", stroke_width=1.2))
    # Cornice of several mouldings.
    d.add(el("rect", x=0, y=techo, width=W, height=cornisa - techo,
             fill=d.linear([(0, "#f6e9cf"), (0.45, "#e7d2ac"), (0.5, "#c9ae82"), (1, "#efdcb8")])))
    d.add(el("line", x1=0, y1=cornisa, x2=W, y2=cornisa, stroke="#a98a5e", stroke_width=1.5))

    # Wall: warm striped wallpaper, lighter in the middle.
    d.add(el("rect", x=0, y=cornisa, width=W, height=riel - cornisa,
             fill=d.linear([(0, "#e6bf86"), (0.5, "#f0d3a0"), (1, "#e2b87e")])))
    for i, x in enumerate(range(0, W, 24)):
        d.add(el("rect", x=x + 12, y=cornisa, width=12, height=riel - cornisa,
                 fill="#d9b27a", fill_opacity=0.22))
        d.add(el("line", x1=x + 12, y1=cornisa, x2=x + 12, y2=riel, stroke="#c99f66",
                 stroke_width=0.6, stroke_opacity=0.35))
    # Small diamonds of the print.
    for fila, y in enumerate(range(cornisa + 20, riel - 8, 30)):
        desfase = 12 if fila % 2 else 0
        for x in range(6 + desfase, W, 24):
            d.add(el("path", d=f"M{x},{y - 4} L{x + 3},{y} L{x},{y + 4} L{x - 3},{y} Z",
                     fill="#b98b55", fill_opacity=0.28))
    # Soft shadow under the cornice.
    d.add(el("rect", x=0, y=cornisa, width=W, height=14,
             fill=d.linear([(0, "#6b4a25", 0.28), (1, "#6b4a25", 0)])))

    # Warm light of the bulb on the wall.
    d.halo_ellipse(282, 70, 260, 210, "#fff3cf", 0.55, 0.3)

    # Window between the bulb and the pinball.
    ventana(d)
    # Shelves on the right with books and jars.
    estanteria(d)
    # Moulding on top of the wainscot.
    d.add(el("rect", x=0, y=riel, width=W, height=9,
             fill=d.linear([(0, "#b47f4d"), (0.3, "#8e5b31"), (1, "#5e3a1d")])))
    d.add(el("line", x1=0, y1=riel + 0.5, x2=W, y2=riel + 0.5, stroke="#d9a878", stroke_width=1))
    # Green wooden wainscot with panels.
    y0 = riel + 9
    d.add(el("rect", x=0, y=y0, width=W, height=zocalo - y0,
             fill=d.linear([(0, "#2f5c50"), (1, "#284c43")])))
    for x in range(-30, W, 78):
        d.add(el("rect", x=x + 8, y=y0 + 7, width=64, height=zocalo - y0 - 14, rx=2,
                 fill="#336456", stroke="#1d3a33", stroke_width=1.5))
        d.add(el("path", d=f"M{x + 9},{zocalo - 8} L{x + 71},{zocalo - 8} L{x + 71},{y0 + 8}",
                 fill="none", stroke="#5a8b7b", stroke_width=1, stroke_opacity=0.8))
    # Skirting board.
    d.add(el("rect", x=0, y=zocalo, width=W, height=S - zocalo,
             fill=d.linear([(0, "#7a4d2a"), (0.15, "#5a361b"), (1, "#3f2512")])))
    d.add(el("line", x1=0, y1=zocalo + 0.5, x2=W, y2=zocalo + 0.5, stroke="#a87448", stroke_width=1))

    # Blackboard with a bell curve under the pinball, hung over the wainscot.
    pizarra(d)

    suelo(d)

    # Very soft vignette in the corners.
    d.add(el("rect", x=0, y=0, width=W, height=SALA_H,
             fill=d.radial([(0, "#2a1405", 0), (0.65, "#2a1405", 0), (1, "#2a1405", 0.35)],
                           0.5, 0.45, 0.75)))
    return d


def suelo(d):
    W, S, H = SALA_W, LINEA_SUELO, SALA_H
    d.add(el("rect", x=0, y=S, width=W, height=H - S,
             fill=d.linear([(0, "#7c4f2b"), (0.35, "#9b6638"), (1, "#b87c44")])))
    rnd = random.Random(11)
    # Boards running towards the back: lines to the vanishing point.
    paso = 64
    bordes = list(range(-900, W + 900, paso))
    filas = [S]
    y, alto = S, 9.0
    while y < H:
        y += alto
        filas.append(min(y, H))
        alto *= 1.32
    # A different shade for each board.
    for i in range(len(bordes) - 1):
        tono = rnd.choice(["#8f5a2f", "#a66d3b", "#9a6334", "#b07843", "#93602f"])
        xa, xb = bordes[i], bordes[i + 1]
        p = [(hacia_fuga(xa, H, S), S), (hacia_fuga(xb, H, S), S), (xb, H), (xa, H)]
        if p[1][0] < -5 or p[0][0] > W + 5:
            continue
        d.add(el("polygon", points=pts(p), fill=tono, fill_opacity=0.55))
    for x in bordes:
        d.add(el("line", x1=hacia_fuga(x, H, S), y1=S, x2=x, y2=H, stroke="#5b3519",
                 stroke_width=1.1, stroke_opacity=0.8))
    # Staggered joints across the boards.
    for j in range(1, len(filas) - 1):
        yj = filas[j]
        for i in range(len(bordes) - 1):
            if (i + j) % 3 != 0:
                continue
            xa = hacia_fuga(bordes[i], H, yj)
            xb = hacia_fuga(bordes[i + 1], H, yj)
            if xb < 0 or xa > W:
                continue
            d.add(el("line", x1=xa, y1=yj, x2=xb, y2=yj, stroke="#5b3519",
                     stroke_width=0.6 + 0.12 * j, stroke_opacity=0.7))
    # Glow of the bulb reflected on the floor and shadow along the wall.
    d.halo_ellipse(300, 420, 260, 70, "#ffd990", 0.25, 0.4)
    d.add(el("rect", x=0, y=S, width=W, height=16,
             fill=d.linear([(0, "#2a1405", 0.45), (1, "#2a1405", 0)])))
    # Rug in the middle of the room.
    alfombra(d)


def alfombra(d):
    cx, cy, rx, ry = 420, 476, 215, 52
    d.add(el("ellipse", cx=cx, cy=cy + 4, rx=rx + 4, ry=ry + 3, fill="#2a1405", fill_opacity=0.3))
    d.add(el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry,
             fill=d.radial([(0, "#b8432e"), (0.7, "#9c3123"), (1, "#7a2419")])))
    d.add(el("ellipse", cx=cx, cy=cy, rx=rx - 12, ry=ry - 7, fill="none",
             stroke="#e3b35c", stroke_width=3))
    d.add(el("ellipse", cx=cx, cy=cy, rx=rx - 20, ry=ry - 11, fill="none",
             stroke="#5e1a12", stroke_width=2))
    d.add(el("ellipse", cx=cx, cy=cy, rx=rx - 60, ry=ry - 24, fill="none",
             stroke="#e3b35c", stroke_width=1.5, stroke_opacity=0.8))
    # Pattern of diamonds around the centre.
    for k in range(16):
        a = 2 * math.pi * k / 16
        x = cx + (rx - 38) * math.cos(a)
        y = cy + (ry - 17) * math.sin(a)
        d.add(el("path", d=f"M{num(x)},{num(y - 4)} L{num(x + 7)},{num(y)} L{num(x)},{num(y + 4)} L{num(x - 7)},{num(y)} Z",
                 fill="#e8c06c", fill_opacity=0.85))
    d.add(el("ellipse", cx=cx, cy=cy, rx=40, ry=11, fill="#d6a24e", fill_opacity=0.8))
    d.add(el("ellipse", cx=cx, cy=cy, rx=24, ry=6, fill="#7a2419"))


def ventana(d):
    x0, y0, x1, y1 = 348, 40, 470, 152
    # Outer frame and sunset sky.
    d.add(el("rect", x=x0 - 8, y=y0 - 8, width=x1 - x0 + 16, height=y1 - y0 + 16, rx=3,
             fill=d.linear([(0, "#8c5a33"), (1, "#5e391c")])))
    d.add(el("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0,
             fill=d.linear([(0, "#5d8fc4"), (0.55, "#a9c3d9"), (0.8, "#f2cf98"), (1, "#f5b779")])))
    d.halo(432, 118, 30, "#fff1c4", 0.9, 0.25)
    d.add(el("circle", cx=432, cy=120, r=9, fill="#fff0c0"))
    # Hills and distant roofs.
    d.add(el("path", d=f"M{x0},{y1 - 22} C{x0 + 25},{y1 - 40} {x0 + 50},{y1 - 30} {x0 + 70},{y1 - 24} "
                       f"C{x0 + 90},{y1 - 18} {x0 + 105},{y1 - 34} {x1},{y1 - 26} L{x1},{y1} L{x0},{y1} Z",
             fill="#7d8f73"))
    d.add(el("path", d=f"M{x0},{y1 - 10} C{x0 + 30},{y1 - 20} {x0 + 80},{y1 - 8} {x1},{y1 - 16} L{x1},{y1} L{x0},{y1} Z",
             fill="#5b6e52"))
    for bx, bw, bh in ((362, 14, 14), (380, 10, 20), (396, 16, 10)):
        d.add(el("rect", x=bx, y=y1 - 14 - bh, width=bw, height=bh + 6, fill="#4a4a5a"))
        d.add(el("rect", x=bx + 3, y=y1 - 10 - bh, width=3, height=3, fill="#ffd88a"))
    # Clouds.
    for cx, cy, s in ((372, 62, 1.0), (440, 76, 0.8)):
        for dx, dy, r in ((0, 0, 8), (9, -4, 9), (19, 0, 7), (9, 3, 7)):
            d.add(el("circle", cx=cx + dx * s, cy=cy + dy * s, r=r * s, fill="#ffffff", fill_opacity=0.75))
    # Glazing bars.
    xm, ym = (x0 + x1) / 2, y0 + (y1 - y0) * 0.45
    for a in ((xm - 2.5, y0, 5, y1 - y0), (x0, ym - 2.5, x1 - x0, 5)):
        d.add(el("rect", x=a[0], y=a[1], width=a[2], height=a[3], fill="#6d4424"))
    d.add(el("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0, fill="none",
             stroke="#4a2c14", stroke_width=2))
    # Reflection on the glass.
    d.add(el("path", d=f"M{x0 + 6},{y0 + 40} L{x0 + 40},{y0 + 4} L{x0 + 52},{y0 + 4} L{x0 + 6},{y0 + 50} Z",
             fill="#ffffff", fill_opacity=0.18))
    # Window sill.
    d.add(el("rect", x=x0 - 14, y=y1 + 6, width=x1 - x0 + 28, height=7, rx=1.5,
             fill=d.linear([(0, "#b98657"), (1, "#6e4424")])))
    # Flowerpot with a plant on the sill.
    d.add(el("path", d="M360,159 L374,159 L371,150 L363,150 Z", fill="#b5562f"))
    for a, l in ((-0.5, 14), (0.1, 16), (0.6, 12), (-1.0, 10), (1.0, 10)):
        x2 = 367 + l * math.sin(a)
        y2 = 150 - l * math.cos(a)
        d.add(el("path", d=f"M367,150 Q{num(367 + l * 0.7 * math.sin(a) - 3)},{num(150 - l * 0.6)} {num(x2)},{num(y2)}",
                 fill="none", stroke="#4d8a3b", stroke_width=3, stroke_linecap="round"))
    # Tied back velvet curtains and their rod.
    for lado in (-1, 1):
        xb = x0 - 8 if lado < 0 else x1 + 8
        xe = xb + lado * -18
        p = (f"M{xb - lado * -4},{y0 - 14} L{xe - lado * 22},{y0 - 14} "
             f"C{xe - lado * 20},{y0 + 40} {xe + lado * 4},{y0 + 70} {xe - lado * 6},{y1 + 4} "
             f"L{xb + lado * 6},{y1 + 4} C{xb + lado * 2},{y0 + 60} {xb + lado * 6},{y0 + 20} {xb - lado * -4},{y0 - 14} Z")
        d.add(el("path", d=p, fill=d.linear([(0, "#7e1f1f"), (0.5, "#b53a2f"), (1, "#6e1a1a")], 0, 0, 1, 0)))
        # Golden tiebacks.
        d.add(el("ellipse", cx=(xb + xe) / 2 + lado * 2, cy=y0 + 72, rx=10, ry=3, fill="#e0b050"))
    d.add(el("rect", x=x0 - 32, y=y0 - 18, width=x1 - x0 + 64, height=4, rx=2, fill="#8a6130"))
    for x in (x0 - 34, x1 + 34):
        d.add(el("circle", cx=x, cy=y0 - 16, r=4, fill="#c99a45"))


def estanteria(d):
    x0, x1 = 708, 786
    # Upper shelf: books.
    libros = [(8, 30, "#7a2a2a"), (7, 34, "#2f4f7a"), (9, 28, "#c48a2e"), (6, 33, "#3f6b3a"),
              (8, 31, "#6a3b6e"), (7, 26, "#a0452d")]
    x = x0 + 4
    for w, h, c in libros:
        d.add(el("rect", x=x, y=136 - h, width=w, height=h, fill=c))
        d.add(el("rect", x=x + 1, y=136 - h + 4, width=w - 2, height=2, fill="#e8c87a", fill_opacity=0.8))
        d.add(el("rect", x=x + 1, y=136 - 8, width=w - 2, height=1.5, fill="#e8c87a", fill_opacity=0.6))
        x += w + 1
    # A tilted book leaning on the others.
    d.add(el("path", d=f"M{x + 1},136 L{x + 7},136 L{x + 19},108 L{x + 13},106 Z", fill="#315a5e"))
    # Lower shelf: jars and an hourglass.
    yb = 206
    d.add(el("path", d=f"M{x0 + 8},{yb} L{x0 + 24},{yb} L{x0 + 19},{yb - 14} L{x0 + 19},{yb - 24} "
                       f"L{x0 + 13},{yb - 24} L{x0 + 13},{yb - 14} Z", fill="#cfe3e6", fill_opacity=0.8,
             stroke="#7d979b", stroke_width=0.8))
    d.add(el("path", d=f"M{x0 + 9.5},{yb - 1} L{x0 + 22.5},{yb - 1} L{x0 + 19.5},{yb - 9} L{x0 + 12.5},{yb - 9} Z",
             fill="#d9603a"))
    d.add(el("rect", x=x0 + 30, y=yb - 22, width=14, height=22, rx=3, fill="#9cc6a8", fill_opacity=0.85,
             stroke="#5f8a6c", stroke_width=0.8))
    d.add(el("rect", x=x0 + 29, y=yb - 25, width=16, height=4, rx=1, fill="#7a5230"))
    d.add(el("rect", x=x0 + 31, y=yb - 12, width=12, height=11, rx=2, fill="#3f8a5a"))
    # Hourglass.
    hx = x0 + 60
    d.add(el("rect", x=hx - 9, y=yb - 30, width=18, height=3, fill="#6e4424"))
    d.add(el("rect", x=hx - 9, y=yb - 3, width=18, height=3, fill="#6e4424"))
    d.add(el("path", d=f"M{hx - 7},{yb - 27} L{hx + 7},{yb - 27} L{hx + 1},{yb - 15} L{hx + 7},{yb - 3} "
                       f"L{hx - 7},{yb - 3} L{hx - 1},{yb - 15} Z", fill="#e8f1f2", fill_opacity=0.8,
             stroke="#8fa4a6", stroke_width=0.6))
    d.add(el("path", d=f"M{hx - 6},{yb - 3} L{hx + 6},{yb - 3} L{hx},{yb - 9} Z", fill="#d9a441"))
    d.add(el("path", d=f"M{hx - 4},{yb - 24} L{hx + 4},{yb - 24} L{hx},{yb - 17} Z", fill="#d9a441"))
    # The shelves with their brackets.
    for y in (136, 206):
        d.add(el("rect", x=x0, y=y, width=x1 - x0, height=6,
                 fill=d.linear([(0, "#b07a48"), (1, "#6e4424")])))
        d.add(el("rect", x=x0 - 1, y=y + 6, width=x1 - x0 + 2, height=3, fill="#2a1405", fill_opacity=0.18))
        for bx in (x0 + 8, x1 - 12):
            d.add(el("path", d=f"M{bx},{y + 6} L{bx + 4},{y + 6} L{bx + 4},{y + 20} Z", fill="#5a3a20"))


def pizarra(d):
    x0, y0, x1, y1 = 448, 222, 672, 300
    d.add(el("rect", x=x0 + 3, y=y0 + 4, width=x1 - x0, height=y1 - y0, rx=3, fill="#2a1405", fill_opacity=0.25))
    d.add(el("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0, rx=3,
             fill=d.linear([(0, "#a87246"), (1, "#6b4322")])))
    d.add(el("rect", x=x0 + 6, y=y0 + 6, width=x1 - x0 - 12, height=y1 - y0 - 14,
             fill=d.radial([(0, "#35503f"), (1, "#223328")], 0.5, 0.4, 0.7)))
    tiza = "#eef0e6"
    # Axes and histogram with the bell curve over it.
    bx0, by0 = x0 + 18, y1 - 16
    d.add(el("path", d=f"M{bx0},{y0 + 14} L{bx0},{by0} L{bx0 + 118},{by0}", fill="none",
             stroke=tiza, stroke_width=1.3, stroke_opacity=0.85))
    alturas = [4, 10, 22, 36, 46, 40, 27, 14, 6]
    for i, h in enumerate(alturas):
        d.add(el("rect", x=bx0 + 6 + i * 12, y=by0 - h, width=11, height=h, fill="none",
                 stroke=tiza, stroke_width=1, stroke_opacity=0.6))
    curva = []
    for k in range(0, 61):
        u = -3 + 6 * k / 60
        curva.append((bx0 + 6 + 54 + u * 18, by0 - 48 * math.exp(-u * u / 2)))
    d.add(el("polyline", points=pts(curva), fill="none", stroke="#f4e27a", stroke_width=1.6,
             stroke_opacity=0.9))
    # Formulas in chalk.
    d.text(x0 + 150, y0 + 26, "P(A) = 1/6", 12, tiza, family=SERIF, style="italic", anchor="start", op=0.85)
    d.text(x0 + 150, y0 + 44, "μ = Σ x·p", 12, tiza, family=SERIF, style="italic", anchor="start", op=0.85)
    d.text(x0 + 150, y0 + 62, "σ² = npq", 12, tiza, family=SERIF, style="italic", anchor="start", op=0.85)
    # Chalk smudge and ledge with chalks.
    d.add(el("ellipse", cx=x1 - 30, cy=y0 + 20, rx=18, ry=5, fill="#ffffff", fill_opacity=0.06))
    d.add(el("rect", x=x0 + 4, y=y1 - 8, width=x1 - x0 - 8, height=5, fill="#5a3818"))
    d.add(el("rect", x=x0 + 40, y=y1 - 11, width=12, height=3, rx=1.5, fill="#f6f3e8"))
    d.add(el("rect", x=x0 + 58, y=y1 - 11, width=8, height=3, rx=1.5, fill="#f3c6c0"))
    d.add(el("rect", x=x1 - 50, y=y1 - 13, width=22, height=5, rx=1, fill="#7a5a3a"))
    d.add(el("rect", x=x1 - 50, y=y1 - 11, width=22, height=3, fill="#d8d0b8"))


# --------------------------------------------------------------------------
# Main program
# --------------------------------------------------------------------------

def main():
    carpeta = output_folder("launcher")
    sala().save(carpeta, "sala.svg")
    portada().save(carpeta, "splash.svg")
    icono().save(carpeta, "icono.svg")
    for nombre, _x, _y, w, h in OBJETOS:
        dibujo = DIBUJOS.get(nombre)
        if dibujo is None:
            continue
        for encendido, sufijo in ((False, "off"), (True, "on")):
            doc = Document(w, h)
            dibujo(doc, encendido)
            doc.save(carpeta, f"{nombre}_{sufijo}.svg")


# --------------------------------------------------------------------------
# Objects of the room. Each function draws into the document d, which has the
# size of the object's rectangle; "on" asks for the highlighted version.
# --------------------------------------------------------------------------

def sombra(d, cx, cy, rx, ry, op=0.45):
    """Soft contact shadow on the floor."""
    d.halo_ellipse(cx, cy, rx, ry, "#1e0f04", op, 0.45)


def bombilla(d, on):
    cx = 46
    # Ceiling rose and cord.
    d.add(el("path", d="M34,0 L58,0 C57,4 52,6 46,6 C40,6 35,4 34,0 Z", fill="#d8c7a5",
             stroke="#9c8662", stroke_width=0.8))
    d.add(el("path", d=f"M{cx},5 C{cx - 2},14 {cx + 2},20 {cx},30", fill="none", stroke="#2b2018",
             stroke_width=2.2))
    if on:
        d.halo(cx, 60, 34, "#ffb820", 0.9, 0.45)
        d.halo(cx, 62, 24, "#fff3b0", 0.9, 0.45)
        # Short rays.
        for k in range(10):
            ang = math.radians(200 + 14 * k)
            r1, r2 = 27, 33 if k % 2 else 30
            x1, y1 = cx + r1 * math.cos(ang), 60 + r1 * math.sin(ang)
            x2, y2 = cx + r2 * math.cos(ang), 60 + r2 * math.sin(ang)
            d.add(el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke="#fff3c0", stroke_width=1.6,
                     stroke_linecap="round", stroke_opacity=0.8))
    # Threaded brass cap.
    d.add(el("rect", x=cx - 9, y=29, width=18, height=17, rx=2,
             fill=d.linear([(0, "#7a5a24"), (0.35, "#e9c46a"), (0.6, "#b88a35"), (1, "#6a4a1c")], 0, 0, 1, 0)))
    for y in (34, 38, 42):
        d.add(el("line", x1=cx - 9, y1=y, x2=cx + 9, y2=y, stroke="#5e4216", stroke_width=1))
    # Glass bulb.
    ampolla = (f"M{cx - 8},46 C{cx - 8},52 {cx - 21},56 {cx - 21},67 "
               f"C{cx - 21},79 {cx - 11},86 {cx},86 C{cx + 11},86 {cx + 21},79 {cx + 21},67 "
               f"C{cx + 21},56 {cx + 8},52 {cx + 8},46 Z")
    if on:
        relleno = d.radial([(0, "#ffffff"), (0.35, "#fff6c8"), (0.75, "#ffd35a"), (1, "#f5a623")],
                           0.5, 0.62, 0.6)
        borde = "#e0a02a"
    else:
        relleno = d.radial([(0, "#fbfbf6"), (0.55, "#dcdcd2"), (1, "#a9aba2")], 0.42, 0.5, 0.62)
        borde = "#8e9088"
    d.add(el("path", d=ampolla, fill=relleno, stroke=borde, stroke_width=1))
    # Supports and filament.
    fil = "#fffef0" if on else "#6d6257"
    d.add(el("path", d=f"M{cx - 3},47 L{cx - 5},66 M{cx + 3},47 L{cx + 5},66", fill="none",
             stroke="#8a8378" if not on else "#f0d890", stroke_width=1))
    d.add(el("path", d=f"M{cx - 5},66 q1.7,-4 3.3,0 q1.7,4 3.3,0 q1.7,-4 3.4,0", fill="none",
             stroke=fil, stroke_width=1.6 if on else 1.1, stroke_linecap="round"))
    # Reflection.
    d.add(el("path", d=f"M{cx - 15},62 C{cx - 15},56 {cx - 10},53 {cx - 7},52 C{cx - 11},57 {cx - 12},62 {cx - 12},68 Z",
             fill="#ffffff", fill_opacity=0.75 if on else 0.6))


def desintegrador(d, on):
    cx = 56
    sombra(d, cx, 71, 54, 6, 0.55)
    # Feet.
    for x in (12, 94):
        d.add(el("rect", x=x, y=66, width=7, height=8, rx=1, fill="#4a5056"))
    # Metal bench.
    d.add(el("rect", x=6, y=45, width=100, height=25, rx=3,
             fill=d.linear([(0, "#b9c0c6"), (0.5, "#8b949c"), (1, "#5f676f")])))
    d.add(el("rect", x=6, y=45, width=100, height=3, fill="#dfe4e8", fill_opacity=0.7))
    for x in (10, 102):
        for y in (51, 65):
            d.add(el("circle", cx=x, cy=y, r=1.3, fill="#4e555c"))
    # Pilot light and switch on both sides of the drawer.
    if on:
        d.halo(18, 57, 9, "#8dff7a", 0.8, 0.3)
    d.add(el("circle", cx=18, cy=57, r=3.4, fill="#7dff6a" if on else "#35502f",
             stroke="#2b3036", stroke_width=1))
    d.add(el("circle", cx=94, cy=57, r=4.5, fill=d.radial([(0, "#e9ecef"), (1, "#6b737b")], 0.4, 0.35, 0.7),
             stroke="#3c4248", stroke_width=0.8))
    d.add(el("line", x1=94, y1=57, x2=96.5, y2=54, stroke="#c0392b", stroke_width=1.2))
    # Dome with its riveted flange.
    d.add(el("path", d=f"M{cx - 42},46 C{cx - 42},20 {cx - 24},7 {cx},7 C{cx + 24},7 {cx + 42},20 {cx + 42},46 Z",
             fill=d.radial([(0, "#fbfcfd"), (0.3, "#c9cfd5"), (0.75, "#8a939b"), (1, "#5d656d")],
                           0.38, 0.3, 0.75)))
    d.add(el("path", d=f"M{cx - 30},40 C{cx - 30},26 {cx - 20},16 {cx - 10},13", fill="none",
             stroke="#ffffff", stroke_width=2.5, stroke_opacity=0.55, stroke_linecap="round"))
    d.add(el("rect", x=cx - 46, y=42, width=92, height=6, rx=2,
             fill=d.linear([(0, "#d5dadf"), (1, "#6c747c")])))
    for k in range(9):
        d.add(el("circle", cx=cx - 40 + k * 10, cy=45, r=1.2, fill="#4e555c"))
    # Handle of the dome.
    d.add(el("rect", x=cx - 5, y=2, width=10, height=6, rx=2, fill="#6c747c"))
    d.add(el("rect", x=cx - 8, y=6, width=16, height=3, rx=1.5, fill="#8f98a0"))
    # Radiation sign.
    ty = 27
    d.add(el("circle", cx=cx, cy=ty, r=10, fill="#f4c430", stroke="#3a3a3a", stroke_width=1))
    for k in range(3):
        a0 = math.radians(-90 + 120 * k - 30)
        a1 = math.radians(-90 + 120 * k + 30)
        r1, r2 = 2.6, 8.2
        p = (f"M{num(cx + r1 * math.cos(a0))},{num(ty + r1 * math.sin(a0))} "
             f"L{num(cx + r2 * math.cos(a0))},{num(ty + r2 * math.sin(a0))} "
             f"A{r2},{r2} 0 0,1 {num(cx + r2 * math.cos(a1))},{num(ty + r2 * math.sin(a1))} "
             f"L{num(cx + r1 * math.cos(a1))},{num(ty + r1 * math.sin(a1))} "
             f"A{r1},{r1} 0 0,0 {num(cx + r1 * math.cos(a0))},{num(ty + r1 * math.sin(a0))} Z")
        d.add(el("path", d=p, fill="#1d1d1d", transform=f"rotate(60 {cx} {ty})"))
    d.add(el("circle", cx=cx, cy=ty, r=1.7, fill="#1d1d1d"))
    # Drawer.
    if not on:
        d.add(el("rect", x=32, y=51, width=48, height=16, rx=1.5,
                 fill=d.linear([(0, "#a4adb5"), (1, "#6f7880")]), stroke="#454c53", stroke_width=1))
        d.add(el("rect", x=48, y=57, width=16, height=4, rx=2, fill="#3c4248"))
        d.add(el("rect", x=49, y=57, width=14, height=1.3, rx=0.6, fill="#c9d0d6"))
    else:
        # Drawer opening and the drawer pulled out, with glowing samples.
        d.add(el("rect", x=32, y=51, width=48, height=16, rx=1.5, fill="#1f2428"))
        d.add(el("path", d="M32,51 L80,51 L84,62 L28,62 Z", fill="#2a3035"))
        d.add(el("path", d="M30,54 L82,54 L84,62 L28,62 Z", fill="#384047"))
        d.halo_ellipse(56, 56, 34, 18, "#7dff6a", 0.8, 0.3)
        for x, c in ((40, "#b6ff8a"), (50, "#d8ffb0"), (60, "#b6ff8a"), (70, "#9af07a")):
            d.add(el("ellipse", cx=x, cy=58.5, rx=3.6, ry=2.2, fill=c, stroke="#4fa83c", stroke_width=0.6))
        d.add(el("rect", x=28, y=61, width=56, height=14, rx=1.5,
                 fill=d.linear([(0, "#b4bdc5"), (1, "#737c84")]), stroke="#454c53", stroke_width=1))
        d.add(el("rect", x=47, y=66, width=18, height=4.5, rx=2, fill="#3c4248"))
        d.add(el("rect", x=48, y=66, width=16, height=1.4, rx=0.6, fill="#c9d0d6"))
        # Green sparkles rising from the samples.
        for x, y, r in ((44, 40, 2.6), (68, 37, 2.2), (56, 33, 3)):
            d.add(el("path", d=estrella(x, y, r * 1.6), fill="#caffb0", fill_opacity=0.9))


def puerta(d, on):
    x0, x1, y0, y1 = 38, 180, 12, 280
    # Shadow of the frame on the wall.
    d.add(el("rect", x=192, y=4, width=7, height=276, fill="#3a2410", fill_opacity=0.18))
    # Jambs and lintel.
    d.add(el("path", d=f"M26,{y1} L26,0 L192,0 L192,{y1} L{x1},{y1} L{x1},{y0} L{x0},{y0} L{x0},{y1} Z",
             fill=d.linear([(0, "#7c4e28"), (0.5, "#9b663a"), (1, "#6a4020")], 0, 0, 1, 0)))
    d.add(el("path", d=f"M29,{y1} L29,3 L189,3 L189,{y1}", fill="none", stroke="#c08a55",
             stroke_width=1.2, stroke_opacity=0.8))
    d.add(el("path", d=f"M{x0 - 2},{y1} L{x0 - 2},{y0 - 2} L{x1 + 2},{y0 - 2} L{x1 + 2},{y1}", fill="none",
             stroke="#4a2a12", stroke_width=1.5))
    if not on:
        hoja(d, x0, x1, y0, y1, lambda x, y: (x, y), False)
        return
    # Door ajar: warm light coming from the next room.
    d.add(el("rect", x=x0, y=y0, width=x1 - x0, height=y1 - y0,
             fill=d.linear([(0, "#ffe9b0"), (0.6, "#fff7dc"), (1, "#ffd98a")], 0, 0, 1, 0)))
    # Lit floor of the other room.
    d.add(el("path", d=f"M{x0},{y1} L{x0 + 30},{y1 - 34} L{x1},{y1 - 34} L{x1},{y1} Z",
             fill=d.linear([(0, "#e2a965"), (1, "#f6cf8a")])))
    for k in range(1, 5):
        xb = x0 + k * 34
        d.add(el("line", x1=xb, y1=y1, x2=xb + 14 - k * 2, y2=y1 - 34, stroke="#c68a4a", stroke_width=1))
    d.halo_ellipse(125, 150, 60, 120, "#ffffff", 0.8, 0.3)
    # Door leaf opened inwards, foreshortened from the hinges: each point of
    # the closed leaf is taken to its place in the trapezium of the turned leaf.
    xl = x0 + 62

    def gira(x, y):
        u = (x - x0) / (x1 - x0)
        v = (y - y0) / (y1 - y0)
        ya = y0 + 20 * u
        yb = y1 - 18 * u
        return x0 + (xl - x0) * u, ya + (yb - ya) * v

    hoja(d, x0, x1, y0, y1, gira, True)
    # Edge of the leaf, lighter.
    d.add(el("path", d=f"M{xl},{y0 + 20} L{xl + 5},{y0 + 21} L{xl + 5},{y1 - 19} L{xl},{y1 - 18} Z", fill="#c89464"))
    # Glow spilling over the frame.
    d.halo_ellipse(109, 150, 109, 140, "#ffd060", 0.55, 0.6)


def hoja(d, x0, x1, y0, y1, f, trasluz):
    """The door leaf; f takes each point of the closed leaf to the picture, so
    that the same leaf serves closed and turned. With trasluz the glass glows
    with the light of the next room."""
    def poli(lista, **kw):
        d.add(el("polygon", points=pts([f(x, y) for x, y in lista]), **kw))

    def caja(x, y, w, h, **kw):
        poli([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], **kw)

    def curva(p0, p1, p2, p3, n=16):
        out = []
        for k in range(n + 1):
            t = k / n
            a = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
            out.append((a[0] * p0[0] + a[1] * p1[0] + a[2] * p2[0] + a[3] * p3[0],
                        a[0] * p0[1] + a[1] * p1[1] + a[2] * p2[1] + a[3] * p3[1]))
        return out

    caja(x0, y0, x1 - x0, y1 - y0,
         fill=d.linear([(0, "#8a5a30"), (0.5, "#a06a3c"), (1, "#7a4c26")], 0, 0, 1, 0))
    rnd = random.Random(5)
    # Wood grain.
    for k in range(22):
        x = x0 + 3 + rnd.random() * (x1 - x0 - 6)
        veta = curva((x, y0), (x + rnd.uniform(-4, 4), y0 + 90), (x + rnd.uniform(-4, 4), y1 - 90),
                     (x + rnd.uniform(-3, 3), y1))
        d.add(el("polyline", points=pts([f(*q) for q in veta]), fill="none", stroke="#5e3818",
                 stroke_width=0.6, stroke_opacity=0.35))
    # Small arched glass window.
    gx0, gx1, gy0, gy1 = 58, 160, 30, 112
    arco = curva((gx0 - 6, gy0 + 30), (gx0 - 6, gy0 - 8), (gx1 + 6, gy0 - 8), (gx1 + 6, gy0 + 30))
    poli([(gx0 - 6, gy1 + 6)] + arco + [(gx1 + 6, gy1 + 6)], fill="#6e421e")
    arco = curva((gx0, gy0 + 30), (gx0, gy0), (gx1, gy0), (gx1, gy0 + 30))
    if trasluz:
        cristal = d.linear([(0, "#fff6d0"), (1, "#ffd778")])
    else:
        cristal = d.linear([(0, "#e9c98a"), (1, "#b98c4e")])
    poli([(gx0, gy1)] + arco + [(gx1, gy1)], fill=cristal)
    xm = (gx0 + gx1) / 2
    poli([(xm - 1.5, gy0 + 8), (xm + 1.5, gy0 + 8), (xm + 1.5, gy1), (xm - 1.5, gy1)], fill="#6e421e")
    caja(gx0, gy0 + 42.5, gx1 - gx0, 3, fill="#6e421e")
    poli([(gx0 + 8, gy0 + 40), (gx0 + 22, gy0 + 14), (gx0 + 30, gy0 + 12), (gx0 + 12, gy0 + 42)],
         fill="#ffffff", fill_opacity=0.35)
    # Raised lower panels.
    for px in (54, 114):
        caja(px, 138, 50, 122, fill="#7e5029")
        d.add(el("polyline", points=pts([f(px, 260), f(px, 138), f(px + 50, 138)]), fill="none",
                 stroke="#5a3416", stroke_width=2))
        d.add(el("polyline", points=pts([f(px + 50, 138), f(px + 50, 260), f(px, 260)]), fill="none",
                 stroke="#c08a55", stroke_width=1.5))
        caja(px + 8, 148, 34, 102, fill=d.linear([(0, "#9c6a3c"), (1, "#875630")], 0, 0, 1, 0))
    # Hinges.
    for y in (40, 150, 250):
        caja(x0 - 1, y, 6, 16, fill="#b08a40", stroke="#6a5020", stroke_width=0.6)
    # Brass knob and keyhole plate.
    caja(160, 140, 12, 34, fill="#c9a04a", stroke="#7a5a1a", stroke_width=0.8)
    kx, ky = f(166, 150)
    esc = (f(172, 150)[0] - f(160, 150)[0]) / 12
    d.add(el("ellipse", cx=kx, cy=ky, rx=6.5 * esc, ry=6.5,
             fill=d.radial([(0, "#fff0b0"), (0.5, "#e0b452"), (1, "#8a6420")], 0.35, 0.35, 0.7)))
    poli([(165, 161), (167, 161), (167.6, 167), (164.4, 167)], fill="#3a2408")
    kx, ky = f(166, 160)
    d.add(el("ellipse", cx=kx, cy=ky, rx=2 * esc, ry=2, fill="#3a2408"))
    # Shadow under the door.
    caja(x0, y1 - 4, x1 - x0, 4, fill="#2a1405", fill_opacity=0.35)


def moneda_pila(d, cx, cy, r, n, on, grosor=4.0, emblema=True):
    """Stack of n coins; (cx, cy) is the centre of the bottom face."""
    ry = r * 0.42
    canto = d.linear([(0, "#8a5a14"), (0.3, "#e0b040" if on else "#c89630"), (0.55, "#fff0a0" if on else "#e8c460"),
                      (1, "#7a4c10")], 0, 0, 1, 0)
    for i in range(n):
        yb = cy - i * grosor
        yt = yb - grosor
        p = (f"M{num(cx - r)},{num(yt)} L{num(cx - r)},{num(yb)} A{num(r)},{num(ry)} 0 0,0 {num(cx + r)},{num(yb)} "
             f"L{num(cx + r)},{num(yt)} A{num(r)},{num(ry)} 0 0,1 {num(cx - r)},{num(yt)} Z")
        d.add(el("path", d=p, fill=canto, stroke="#6a4210", stroke_width=0.6))
        # Reeding of the edge, closer together towards the sides as on a cylinder.
        for k in range(1, 9):
            x = cx - r * math.cos(math.pi * k / 9)
            curva = ry * math.sin(math.pi * k / 9)
            d.add(el("line", x1=x, y1=yb + curva - 0.6, x2=x, y2=yt + curva + 0.4,
                     stroke="#6a4210", stroke_width=0.5, stroke_opacity=0.55))
    cara_moneda(d, cx, cy - n * grosor, r, ry, on, emblema)


def cara_moneda(d, cx, cy, r, ry, on, emblema=True):
    if on:
        g = d.radial([(0, "#fffbe0"), (0.45, "#ffd95a"), (1, "#d79a22")], 0.38, 0.35, 0.7)
    else:
        g = d.radial([(0, "#f4dc8a"), (0.5, "#d9ab40"), (1, "#a8741e")], 0.38, 0.35, 0.7)
    d.add(el("ellipse", cx=cx, cy=cy, rx=r, ry=ry, fill=g, stroke="#7a4c10", stroke_width=0.7))
    d.add(el("ellipse", cx=cx, cy=cy, rx=r * 0.8, ry=ry * 0.8, fill="none", stroke="#9a6a1a",
             stroke_width=0.9, stroke_opacity=0.7))
    if emblema:
        d.add(el("path", d=estrella(0, 0, r * 0.45, r * 0.19, 5), fill="#b07c22", fill_opacity=0.85,
                 transform=f"translate({num(cx)},{num(cy)}) scale(1,0.42)"))


def monedas(d, on):
    sombra(d, 82, 87, 80, 10, 0.5)
    if on:
        d.halo_ellipse(82, 62, 82, 36, "#ffe27a", 0.55, 0.4)
    # From back to front.
    moneda_pila(d, 62, 72, 17, 8, on)
    moneda_pila(d, 36, 80, 15, 3, on)
    moneda_pila(d, 96, 78, 16, 5, on)
    # Coin standing on its edge, leaning on the stack.
    with d.group("translate(124,70) rotate(18)"):
        d.add(el("ellipse", cx=2.5, cy=0, rx=10, ry=15, fill="#8a5a14"))
        cara = d.radial([(0, "#fffbe0"), (0.45, "#ffd95a"), (1, "#d79a22")] if on else
                        [(0, "#f4dc8a"), (0.5, "#d9ab40"), (1, "#a8741e")], 0.35, 0.3, 0.75)
        d.add(el("ellipse", cx=0, cy=0, rx=10, ry=15, fill=cara, stroke="#7a4c10", stroke_width=0.7))
        d.add(el("ellipse", cx=0, cy=0, rx=7.8, ry=12, fill="none", stroke="#9a6a1a", stroke_width=0.9))
        d.add(el("path", d=estrella(0, 0, 6.5, 2.7, 5), fill="#b07c22", fill_opacity=0.85,
                 transform="scale(0.75,1)"))
    # Loose coins on the floor.
    for cx, cy, r in ((140, 84, 13), (16, 88, 12), (118, 89, 14), (52, 90, 14), (82, 91, 13)):
        moneda_pila(d, cx, cy, r, 1, on, grosor=2.6)
    if on:
        for x, y, r in ((62, 30, 9), (100, 52, 6), (128, 58, 7), (30, 62, 6), (84, 85, 6), (146, 74, 5)):
            d.add(el("path", d=estrella(x, y, r), fill="#ffffff", fill_opacity=0.95))
            d.add(el("circle", cx=x, cy=y, r=r * 0.35, fill="#fffbe0"))


def pinball(d, on):
    if on:
        d.halo_ellipse(106, 66, 106, 66, "#ffd27a", 0.4, 0.45)
    # Shelf with brackets the machine rests on.
    for bx in (22, 184):
        d.add(el("path", d=f"M{bx},138 L{bx + 6},138 L{bx + 6},145.5 Z", fill="#5a3a20"))
    d.add(el("rect", x=2, y=130, width=208, height=8, rx=1.5, fill=d.linear([(0, "#c08a55"), (0.3, "#9a6638"), (1, "#6a4222")])))
    d.add(el("rect", x=2, y=138, width=208, height=2.5, fill="#2a1405", fill_opacity=0.25))

    # Backbox with the painted glass and the score display.
    d.add(el("rect", x=50, y=2, width=112, height=60, rx=4,
             fill=d.linear([(0, "#a32a2a"), (1, "#5e1414")], 0, 0, 1, 0), stroke="#3a0c0c", stroke_width=1))
    d.add(el("rect", x=53, y=5, width=106, height=54, rx=3, fill="none", stroke="#e4b24c", stroke_width=1.2))
    if on:
        cielo = d.linear([(0, "#3b2a8c"), (0.6, "#7a3bb0"), (1, "#e0568c")])
    else:
        cielo = d.linear([(0, "#1c1640"), (0.6, "#33204e"), (1, "#4a2440")])
    d.add(el("rect", x=57, y=8, width=98, height=33, rx=2, fill=cielo))
    # Rays of a sun and some flying dice.
    for k in range(12):
        a = math.pi * 2 * k / 12
        p = [(106, 26), (106 + 60 * math.cos(a - 0.09), 26 + 60 * math.sin(a - 0.09)),
             (106 + 60 * math.cos(a + 0.09), 26 + 60 * math.sin(a + 0.09))]
        p = [(min(max(x, 57), 155), min(max(y, 8), 41)) for x, y in p]
        d.add(el("polygon", points=pts(p), fill="#ffe28a" if on else "#8a7a5a", fill_opacity=0.35 if on else 0.15))
    d.add(el("circle", cx=106, cy=26, r=11, fill=d.radial([(0, "#fff8d0"), (1, "#f5a623")] if on else
                                                         [(0, "#9a8a60"), (1, "#5a4a30")], 0.4, 0.4, 0.6)))
    d.add(el("ellipse", cx=106, cy=26, rx=19, ry=4, fill="none", stroke="#ffd0f0" if on else "#6a5a6a",
             stroke_width=1.5, transform="rotate(-15 106 26)"))
    for x, y, rot, c in ((72, 22, -15, "#f4f0e6"), (140, 30, 20, "#e04a3a")):
        d.add(el("rect", x=x - 6, y=y - 6, width=12, height=12, rx=2.5, fill=c if on else mix(c, "#2a2030", 0.6),
                 transform=f"rotate({rot} {x} {y})"))
        pc = "#202020" if c != "#e04a3a" else "#ffffff"
        for dx, dy in ((-2.7, -2.7), (0, 0), (2.7, 2.7)):
            d.add(el("circle", cx=x + dx, cy=y + dy, r=1.1, fill=pc if on else mix(pc, "#2a2030", 0.6),
                     transform=f"rotate({rot} {x} {y})"))
    for x, y in ((64, 12), (150, 14), (84, 36), (128, 12), (146, 38)):
        d.add(el("path", d=estrella(x, y, 3), fill="#ffffff", fill_opacity=0.9 if on else 0.3))
    # Score display.
    d.add(el("rect", x=72, y=44, width=68, height=12, rx=2, fill="#140808", stroke="#e4b24c", stroke_width=0.8))
    d.text(106, 53.5, "125000" if on else "000000", 10, "#ffb030" if on else "#4a2a1a",
           family="DejaVu Sans", weight="bold")
    # Lamps of the backbox.
    for k in range(9):
        x = 56 + k * 12.5
        for y in (4,):
            if on:
                d.halo(x, y + 0.5, 4, "#fff2a0", 0.9, 0.3)
            d.add(el("circle", cx=x, cy=y + 0.5, r=1.7, fill="#fff6c0" if on else "#7a5a40"))

    # Cabinet: sides and playfield seen from the front and above.
    yb, yf = 62.0, 108.0

    def P(u, v):
        xl = 46 - 16 * v
        xr = 166 + 16 * v
        return xl + (xr - xl) * u, yb + (yf - yb) * v

    d.add(el("polygon", points=pts([(24, 112), (188, 112), (170, 58), (42, 58)]),
             fill=d.linear([(0, "#7a1818"), (1, "#b02c2c")])))
    campo = [P(0, 0), P(1, 0), P(1, 1), P(0, 1)]
    d.add(el("polygon", points=pts(campo),
             fill=d.linear([(0, "#1a2a66"), (1, "#2f50b0")] if on else [(0, "#141e44"), (1, "#22346e")])))
    # Curved rail at the back and top lanes.
    arco = [P(u, 0.22 * (1 - ((u - 0.5) / 0.5) ** 2) * -1 + 0.22) for u in [k / 20 for k in range(21)]]
    d.add(el("polyline", points=pts(arco), fill="none", stroke="#c9d2e8", stroke_width=1.2, stroke_opacity=0.8))
    for u in (0.4, 0.5, 0.6):
        a, b = P(u, 0.03), P(u, 0.14)
        d.add(el("line", x1=a[0], y1=a[1], x2=b[0], y2=b[1], stroke="#c9d2e8", stroke_width=1.2))
    # Plunger lane.
    a, b = P(0.9, 0.25), P(0.9, 1)
    d.add(el("line", x1=a[0], y1=a[1], x2=b[0], y2=b[1], stroke="#c9d2e8", stroke_width=1.2, stroke_opacity=0.8))

    # Inset lights: coloured circles and arrows.
    luces = [((0.45, 0.1), "#ff5050"), ((0.55, 0.1), "#ffd040"), ((0.5, 0.62), "#50ff80"),
             ((0.5, 0.7), "#40d0ff"), ((0.5, 0.78), "#ff60d0"), ((0.22, 0.5), "#ffd040"),
             ((0.78, 0.5), "#ffd040"), ((0.3, 0.62), "#ff8040"), ((0.7, 0.62), "#ff8040")]
    for (u, v), c in luces:
        x, y = P(u, v)
        if on:
            d.halo(x, y, 7, c, 0.8, 0.3)
        d.add(el("ellipse", cx=x, cy=y, rx=3.2, ry=1.7, fill=c if on else mix(c, "#1a2040", 0.65),
                 stroke="#0a1030", stroke_width=0.4))
    # Bumpers.
    for (u, v), c in (((0.34, 0.33), "#ff4a3a"), ((0.62, 0.28), "#ffcc30"), ((0.48, 0.47), "#3ac8ff")):
        x, y = P(u, v)
        if on:
            d.halo(x, y - 3, 14, c, 0.7, 0.3)
        d.add(el("ellipse", cx=x, cy=y, rx=9, ry=3.8, fill="#0a0f26", fill_opacity=0.6))
        d.add(el("path", d=f"M{num(x - 7)},{num(y - 4)} L{num(x - 7)},{num(y)} A7,3 0 0,0 {num(x + 7)},{num(y)} L{num(x + 7)},{num(y - 4)} Z",
                 fill="#e8e8f0" if on else "#9a9aaa"))
        d.add(el("ellipse", cx=x, cy=y - 4, rx=8, ry=3.4,
                 fill=d.radial([(0, "#ffffff"), (0.5, c), (1, mix(c, "#000000", 0.3))] if on else
                               [(0, mix(c, "#404060", 0.4)), (1, mix(c, "#101020", 0.6))], 0.4, 0.35, 0.7),
                 stroke="#ffffff" if on else "#707080", stroke_width=0.7))
    # Slingshots.
    for s in (1, -1):
        u0 = 0.16 if s > 0 else 0.84
        tri = [P(u0, 0.68), P(u0, 0.86), P(u0 + s * 0.12, 0.9)]
        d.add(el("polygon", points=pts(tri), fill="#f0f0f0" if on else "#b0b0b8", stroke="#ff4040" if on else "#8a3030",
                 stroke_width=1.3, stroke_linejoin="round"))
    # Flippers.
    for s in (1, -1):
        a = P(0.5 - s * 0.17, 0.9)
        b = P(0.5 - s * 0.05, 0.96)
        d.add(el("line", x1=a[0], y1=a[1], x2=b[0], y2=b[1], stroke="#f4f4f4", stroke_width=4, stroke_linecap="round"))
        d.add(el("line", x1=a[0], y1=a[1], x2=b[0], y2=b[1], stroke="#e03030", stroke_width=1.6, stroke_linecap="round"))
    # The ball.
    x, y = P(0.68, 0.58)
    d.add(el("circle", cx=x, cy=y - 2, r=3.6, fill=d.radial([(0, "#ffffff"), (0.5, "#c8ccd4"), (1, "#5a5e66")], 0.35, 0.3, 0.7)))
    # Shine of the glass.
    d.add(el("polygon", points=pts([P(0.06, 0), P(0.2, 0), P(0.08, 1), P(-0.02, 1)]), fill="#ffffff", fill_opacity=0.12))
    # Chrome rail and front of the cabinet.
    d.add(el("rect", x=22, y=107, width=168, height=5, rx=2,
             fill=d.linear([(0, "#f4f6f8"), (0.5, "#a0a6ae"), (1, "#5a6068")])))
    d.add(el("rect", x=24, y=112, width=164, height=18,
             fill=d.linear([(0, "#8e1f1f"), (1, "#5a1010")])))
    d.add(el("rect", x=26, y=114, width=160, height=14, fill="none", stroke="#e4b24c", stroke_width=0.8))
    # Coin door with its slots.
    d.add(el("rect", x=92, y=114, width=28, height=14, rx=1.5, fill=d.linear([(0, "#d4d8de"), (1, "#7a8088")]),
             stroke="#3a3e44", stroke_width=0.6))
    for x in (98, 110):
        if on:
            d.halo(x + 2, 119, 5, "#ffa030", 0.9, 0.3)
        d.add(el("rect", x=x, y=116, width=4, height=6, rx=0.8, fill="#ff9a30" if on else "#4a2a14",
                 stroke="#2a2a2a", stroke_width=0.4))
    # Flipper buttons and the plunger.
    for x in (30, 182):
        d.add(el("circle", cx=x, cy=121, r=3.2, fill="#ffe060" if on else "#8a7a40", stroke="#3a3010", stroke_width=0.6))
    d.add(el("rect", x=160, y=119, width=12, height=4, rx=2, fill="#c8ccd4", stroke="#4a4e56", stroke_width=0.5))
    d.add(el("circle", cx=173, cy=121, r=3, fill="#e8e8ec", stroke="#4a4e56", stroke_width=0.5))


def salir(d, on):
    # Rods hanging from the ceiling.
    for x in (28, 93):
        d.add(el("rect", x=x - 1.2, y=0, width=2.4, height=12, fill="#6a6a6a"))
    if on:
        d.halo_ellipse(60.5, 32, 60, 27, "#ff5a40", 0.45, 0.5)
    d.add(el("rect", x=7, y=10, width=107, height=44, rx=4,
             fill=d.linear([(0, "#4a4a4a"), (1, "#232323")]), stroke="#151515", stroke_width=1))
    if on:
        cara = d.radial([(0, "#ffffff"), (0.7, "#fff0ea"), (1, "#ffd2c4")], 0.5, 0.5, 0.65)
    else:
        cara = d.linear([(0, "#dcd8cc"), (1, "#c4beb0")])
    d.add(el("rect", x=12, y=15, width=97, height=34, rx=2, fill=cara))
    if on:
        # Glow of the lit letters.
        d.halo_ellipse(60.5, 32, 46, 16, "#ff3020", 0.5, 0.4)
        for dx, dy in ((-1.2, 0), (1.2, 0), (0, -1.2), (0, 1.2)):
            d.text(60.5 + dx, 42 + dy, "SALIR", 27, "#ff6a50", weight="bold", op=0.45)
        d.text(60.5, 42, "SALIR", 27, "#f01e10", weight="bold")
    else:
        d.text(60.5, 42, "SALIR", 27, "#8e3a30", weight="bold")
    d.add(el("rect", x=12, y=15, width=97, height=34, rx=2, fill="none", stroke="#101010",
             stroke_width=1, stroke_opacity=0.5))
    for x in (11, 110):
        d.add(el("circle", cx=x, cy=13, r=1.2, fill="#9a9a9a"))


def difusion(d, on):
    cx = 44.5
    sombra(d, cx, 153, 42, 6, 0.55)
    if on:
        d.halo_ellipse(cx, 80, 44, 79, "#ffe070", 0.7, 0.5)
    # Wooden base.
    d.add(el("path", d=f"M{cx - 37},140 L{cx - 37},151 A37,6 0 0,0 {cx + 37},151 L{cx + 37},140 Z",
             fill=d.linear([(0, "#5e3a1e"), (0.4, "#a8723e"), (1, "#4e2e14")], 0, 0, 1, 0)))
    d.add(el("ellipse", cx=cx, cy=140, rx=37, ry=6.5, fill=d.linear([(0, "#c48e58"), (1, "#8e5e32")])))
    d.add(el("rect", x=cx - 9, y=146, width=18, height=5, rx=1, fill="#d8b060", stroke="#7a5a20", stroke_width=0.5))
    # Back of the glass.
    x0, x1, yt, ybt = 16, 73, 18, 138
    d.add(el("path", d=f"M{x0},{yt} L{x0},{ybt} A28.5,6 0 0,0 {x1},{ybt} L{x1},{yt} Z",
             fill="#fff4c8" if on else "#dcecf0", fill_opacity=0.45 if on else 0.28))
    # Balls: green below and red above, mixing in the middle.
    rnd = random.Random(3)
    r = 6.5
    filas = 7
    for fila in range(filas):
        y = 131 - fila * 11.3
        xs = [-19.5, -6.5, 6.5, 19.5] if fila % 2 == 0 else [-13, 0, 13]
        for dx in xs:
            p_roja = (fila + 0.5) / filas
            roja = rnd.random() < p_roja
            base = "#e0302a" if roja else "#2fae3e"
            if on:
                g = d.radial([(0, "#ffffff"), (0.3, "#ff8a7a" if roja else "#9aff8a"), (0.75, "#ff2a20" if roja else "#20d040"),
                              (1, "#a01010" if roja else "#107020")], 0.35, 0.3, 0.75)
            else:
                g = d.radial([(0, mix(base, "#ffffff", 0.45)), (0.6, base), (1, mix(base, "#000000", 0.45))],
                             0.35, 0.3, 0.75)
            d.add(el("circle", cx=cx + dx, cy=y, r=r, fill=g,
                     stroke=mix(base, "#000000", 0.5), stroke_width=0.5))
    if on:
        for x, y, s in ((cx - 14, 70, 5), (cx + 12, 96, 4), (cx - 3, 118, 4.5), (cx + 16, 60, 3.5)):
            d.add(el("path", d=estrella(x, y, s), fill="#ffffff", fill_opacity=0.95))
    # Glass in front: reflections and outlines.
    d.add(el("rect", x=x0 + 5, y=yt + 6, width=5, height=ybt - yt - 4, rx=2.5, fill="#ffffff", fill_opacity=0.4))
    d.add(el("rect", x=x1 - 8, y=yt + 10, width=2, height=ybt - yt - 14, rx=1, fill="#ffffff", fill_opacity=0.35))
    d.add(el("path", d=f"M{x0},{yt} L{x0},{ybt} A28.5,6 0 0,0 {x1},{ybt} L{x1},{yt}", fill="none",
             stroke="#8fb0ba", stroke_width=1.5))
    # Metal lid with knob.
    d.add(el("path", d=f"M{x0 - 3},{yt - 7} L{x0 - 3},{yt} A31.5,6 0 0,0 {x1 + 3},{yt} L{x1 + 3},{yt - 7} Z",
             fill=d.linear([(0, "#6a7078"), (0.35, "#e8ecef"), (1, "#5a6068")], 0, 0, 1, 0)))
    d.add(el("ellipse", cx=cx, cy=yt - 7, rx=31.5, ry=5.5, fill=d.linear([(0, "#f0f2f4"), (1, "#9aa2aa")])))
    d.add(el("rect", x=cx - 3, y=4, width=6, height=6, fill="#7a8088"))
    d.add(el("circle", cx=cx, cy=5.5, r=4, fill=d.radial([(0, "#ffffff"), (1, "#7a8088")], 0.35, 0.3, 0.7)))


def quimica(d, on):
    sombra(d, 104, 150, 98, 8, 0.5)
    if on:
        d.halo_ellipse(76, 80, 74, 78, "#ff8af0", 0.45, 0.4)
        d.halo_ellipse(164, 100, 36, 56, "#7affd8", 0.45, 0.4)
    # Large beaker.
    x0, x1, yt, yb = 24, 126, 16, 148
    vaso = (f"M{x0 - 6},{yt - 4} C{x0 - 2},{yt - 3} {x0},{yt} {x0},{yt + 6} L{x0},{yb - 8} "
            f"Q{x0},{yb} {x0 + 8},{yb} L{x1 - 8},{yb} Q{x1},{yb} {x1},{yb - 8} L{x1},{yt} "
            f"L{x1 + 3},{yt - 3}")
    d.add(el("path", d=vaso + " Z", fill="#eaf6f8", fill_opacity=0.3))
    ys = 62
    liquido = f"M{x0 + 1.5},{ys} L{x0 + 1.5},{yb - 8} Q{x0 + 1.5},{yb - 1.5} {x0 + 9},{yb - 1.5} L{x1 - 9},{yb - 1.5} Q{x1 - 1.5},{yb - 1.5} {x1 - 1.5},{yb - 8} L{x1 - 1.5},{ys} Z"
    if on:
        gl = d.linear([(0, "#ff7ae8"), (0.5, "#d640c8"), (1, "#8a1c8e")])
        gs = "#ffc0f4"
    else:
        gl = d.linear([(0, "#b24aa6"), (1, "#5e1e5e")])
        gs = "#d08ac8"
    d.add(el("path", d=liquido, fill=gl))
    d.add(el("ellipse", cx=(x0 + x1) / 2, cy=ys, rx=(x1 - x0) / 2 - 1.5, ry=5, fill=gs))
    # Bubbles in the liquid.
    rnd = random.Random(8)
    n = 16 if on else 5
    for _ in range(n):
        bx = rnd.uniform(x0 + 10, x1 - 10)
        by = rnd.uniform(ys + 12, yb - 10)
        br = rnd.uniform(1.5, 3.8)
        d.add(el("circle", cx=bx, cy=by, r=br, fill="#ffffff", fill_opacity=0.35 if on else 0.22,
                 stroke="#ffffff", stroke_width=0.6, stroke_opacity=0.6))
    # Graduation marks.
    for k, y in enumerate((40, 62, 84, 106, 128)):
        d.add(el("line", x1=x1 - 22, y1=y, x2=x1 - 8, y2=y, stroke="#ffffff", stroke_width=1.2, stroke_opacity=0.85))
        d.add(el("line", x1=x1 - 15, y1=y + 11, x2=x1 - 8, y2=y + 11, stroke="#ffffff", stroke_width=0.8, stroke_opacity=0.7))
        d.text(x1 - 25, y + 3, str(500 - 100 * k), 8, "#ffffff", anchor="end", op=0.85)
    d.text(x1 - 25, 30, "ml", 8, "#ffffff", anchor="end", op=0.85)
    # Reflection and rim of the glass.
    d.add(el("rect", x=x0 + 6, y=yt + 8, width=7, height=yb - yt - 22, rx=3.5, fill="#ffffff", fill_opacity=0.35))
    d.add(el("path", d=vaso, fill="none", stroke="#a9c6cf", stroke_width=2.2, stroke_linejoin="round"))
    d.add(el("line", x1=x0 - 6, y1=yt - 4, x2=x1 + 3, y2=yt - 3, stroke="#a9c6cf", stroke_width=1.2, stroke_opacity=0.6))

    # Erlenmeyer flask.
    nl, nr, nt, nb = 156, 170, 58, 92
    bl, br_, bb = 132, 194, 148

    def borde(y):
        t = (y - nb) / (bb - nb)
        return nl + (bl - nl) * t, nr + (br_ - nr) * t

    matraz = (f"M{nl - 2},{nt - 3} L{nl},{nt} L{nl},{nb} L{bl + 2},{bb - 6} Q{bl},{bb} {bl + 6},{bb} "
              f"L{br_ - 6},{bb} Q{br_},{bb} {br_ - 2},{bb - 6} L{nr},{nb} L{nr},{nt} L{nr + 2},{nt - 3}")
    d.add(el("path", d=matraz + " Z", fill="#eaf6f8", fill_opacity=0.3))
    ym = 114
    a, b = borde(ym)
    liq = f"M{num(a + 1)},{ym} L{bl + 3.5},{bb - 6} Q{bl + 2},{bb - 1.5} {bl + 7},{bb - 1.5} L{br_ - 7},{bb - 1.5} Q{br_ - 2},{bb - 1.5} {br_ - 3.5},{bb - 6} L{num(b - 1)},{ym} Z"
    d.add(el("path", d=liq, fill=d.linear([(0, "#7affd8"), (0.5, "#28c89e"), (1, "#0e7a62")] if on else
                                          [(0, "#3aa890"), (1, "#145a4c")])))
    d.add(el("ellipse", cx=(a + b) / 2, cy=ym, rx=(b - a) / 2 - 1, ry=3, fill="#b8ffe8" if on else "#6ac8b0"))
    for bx, by, r in ((150, 132, 2.2), (172, 126, 1.8), (162, 140, 2.6)) + (((158, 122, 1.6), (180, 138, 2)) if on else ()):
        d.add(el("circle", cx=bx, cy=by, r=r, fill="#ffffff", fill_opacity=0.35, stroke="#ffffff",
                 stroke_width=0.5, stroke_opacity=0.6))
    d.add(el("path", d=f"M{nl + 3},{nt + 4} L{nl + 3},{nb + 2} L{bl + 10},{bb - 12}", fill="none",
             stroke="#ffffff", stroke_width=2.5, stroke_opacity=0.4, stroke_linecap="round"))
    d.add(el("path", d=matraz, fill="none", stroke="#a9c6cf", stroke_width=2, stroke_linejoin="round"))

    if on:
        # Bubbles escaping and vapour over the vessels.
        for bx, by, r in ((60, 50, 3), (82, 44, 2.4), (70, 30, 3.4), (96, 22, 2.2), (52, 14, 2.6),
                          (88, 9, 3), (108, 38, 2), (40, 34, 2), (163, 44, 2.2), (166, 28, 2.8), (160, 13, 2)):
            d.add(el("circle", cx=bx, cy=by, r=r, fill="#ffffff", fill_opacity=0.3, stroke="#ffe0fa",
                     stroke_width=0.9))
        for p in ("M66,58 C56,46 76,40 66,30 C58,20 70,14 64,8", "M88,58 C98,48 80,40 92,32 C100,24 90,16 96,9",
                  "M163,54 C156,44 170,38 163,30 C158,22 168,16 164,9"):
            d.add(el("path", d=p, fill="none", stroke="#ffffff", stroke_width=4, stroke_opacity=0.3,
                     stroke_linecap="round"))


def urnas(d, on):
    # Nail and string.
    d.add(el("path", d="M40,40 L110,7 L180,40", fill="none", stroke="#6a4a2a", stroke_width=1.6, stroke_linejoin="round"))
    d.add(el("circle", cx=110, cy=6, r=3.2, fill=d.radial([(0, "#e0e0e0"), (1, "#505050")], 0.35, 0.35, 0.7)))
    # Shadow on the wall.
    d.add(el("rect", x=16, y=40, width=198, height=96, rx=7, fill="#2a1405", fill_opacity=0.22))
    if on:
        d.halo_ellipse(110, 86, 110, 51, "#ffd070", 0.55, 0.55)
    # Wooden frame and enamelled plate.
    d.add(el("rect", x=11, y=35, width=198, height=96, rx=7,
             fill=d.linear([(0, "#8e5a30"), (0.5, "#6e4222"), (1, "#4a2a12")])))
    d.add(el("rect", x=12, y=36, width=196, height=94, rx=6, fill="none", stroke="#c08a55", stroke_width=1))
    if on:
        cara = d.radial([(0, "#fffdf2"), (0.7, "#fff2c8"), (1, "#ffd98a")], 0.5, 0.5, 0.7)
    else:
        cara = d.linear([(0, "#efe2c0"), (1, "#d9c79e")])
    d.add(el("rect", x=20, y=44, width=180, height=78, rx=3, fill=cara))
    d.add(el("rect", x=24, y=48, width=172, height=70, rx=2, fill="none", stroke="#9a2a1e" if not on else "#d2402a",
             stroke_width=1.5))
    # Small lamps around the plate.
    xs = [30 + k * 20 for k in range(9)]
    posiciones = [(x, 40) for x in xs] + [(x, 126) for x in xs] + [(15.5, 62), (15.5, 83), (15.5, 104),
                                                                    (204.5, 62), (204.5, 83), (204.5, 104)]
    for x, y in posiciones:
        if on:
            d.halo(x, y, 6, "#ffe27a", 0.9, 0.3)
            d.add(el("circle", cx=x, cy=y, r=2.2, fill="#fffbe0"))
        else:
            d.add(el("circle", cx=x, cy=y, r=2.2, fill="#cdbf9a", stroke="#4a2a12", stroke_width=0.6))
    color = "#c42a14" if on else "#7e2218"
    if on:
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            d.text(110 + dx, 78 + dy, "CONTROL DE", 22, "#ff9a40", weight="bold", op=0.5)
            d.text(110 + dx, 108 + dy, "RECEPCIÓN", 22, "#ff9a40", weight="bold", op=0.5)
    d.text(110, 78, "CONTROL DE", 22, color, weight="bold")
    d.text(110, 108, "RECEPCIÓN", 22, color, weight="bold")
    # Rivets in the corners.
    for x, y in ((26, 50), (194, 50), (26, 116), (194, 116)):
        d.add(el("circle", cx=x, cy=y, r=1.6, fill="#8a7a5a"))


def dado(d, cx, cy, s, giro, valores, cuerpo, punto, inclinacion=28.0, luz=False):
    """Die in perspective resting on the table: (cx, cy) is the centre of its
    bottom face on screen, s its side; valores = (top, front, right)."""
    ca, sa = math.cos(math.radians(giro)), math.sin(math.radians(giro))
    ct, st = math.cos(math.radians(inclinacion)), math.sin(math.radians(inclinacion))

    def gira(v):
        x, y, z = v
        return (x * ca + z * sa, y, -x * sa + z * ca)

    def proy(v):
        x, y, z = gira(v)
        return cx + s * x, cy + s * (-y * ct + z * st - 0.5 * ct)

    def prof(n):
        x, y, z = gira(n)
        return y * st + z * ct

    arriba, delante, derecha = valores
    caras = [((0, 1, 0), (1, 0, 0), (0, 0, 1), arriba), ((0, -1, 0), (1, 0, 0), (0, 0, -1), 7 - arriba),
             ((0, 0, 1), (1, 0, 0), (0, -1, 0), delante), ((0, 0, -1), (-1, 0, 0), (0, -1, 0), 7 - delante),
             ((1, 0, 0), (0, 0, -1), (0, -1, 0), derecha), ((-1, 0, 0), (0, 0, 1), (0, -1, 0), 7 - derecha)]
    pips = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
            4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
            6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
    luz_dir = (-0.4, 0.8, 0.45)
    for n, t1, t2, valor in caras:
        if prof(n) <= 0.02:
            continue
        c = [0.5 * n[i] for i in range(3)]
        esq = []
        for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            esq.append(proy([c[i] + 0.5 * (a * t1[i] + b * t2[i]) for i in range(3)]))
        g = gira(n)
        brillo = max(0.0, sum(g[i] * luz_dir[i] for i in range(3)))
        tono = mix(mix(cuerpo, "#000000", 0.42), cuerpo, min(1.0, 0.35 + 0.75 * brillo))
        if luz:
            tono = mix(tono, "#fff6d0", 0.25)
        d.add(el("polygon", points=pts(esq), fill=tono, stroke=mix(cuerpo, "#000000", 0.35), stroke_width=0.8,
                 stroke_linejoin="round"))
        for pu, pv in pips[valor]:
            anillo = []
            for k in range(12):
                a = 2 * math.pi * k / 12
                u = 0.27 * pu + 0.095 * math.cos(a)
                v = 0.27 * pv + 0.095 * math.sin(a)
                anillo.append(proy([c[i] + (u * t1[i] + v * t2[i]) for i in range(3)]))
            col = "#d02020" if (valor == 1 and punto != "#ffffff") else punto
            d.add(el("polygon", points=pts(anillo), fill=col))


def dados(d, on):
    cx, cy, rx, ry = 99, 60, 92, 40
    sombra(d, cx, 150, 88, 11, 0.55)
    # Turned legs.
    for x, ytop, ybot in ((22, 100, 140), (176, 100, 140), (99, 112, 152)):
        d.add(el("path", d=f"M{x - 5},{ytop} L{x + 5},{ytop} L{x + 3},{ybot - 8} L{x + 4.5},{ybot - 4} L{x - 4.5},{ybot - 4} L{x - 3},{ybot - 8} Z",
                 fill=d.linear([(0, "#4a2a12"), (0.4, "#9a6236"), (1, "#3e220e")], 0, 0, 1, 0)))
        d.add(el("ellipse", cx=x, cy=ybot - 3, rx=5, ry=2.5, fill="#3e220e"))
        d.add(el("ellipse", cx=x, cy=ytop + 14, rx=5.5, ry=2.4, fill="#8a5630"))
    # Apron and edge of the table.
    d.add(el("path", d=f"M{cx - rx - 3},{cy} L{cx - rx - 3},{cy + 16} A{rx + 3},{ry + 3} 0 0,0 {cx + rx + 3},{cy + 16} L{cx + rx + 3},{cy} Z",
             fill=d.linear([(0, "#4e2c12"), (0.35, "#a06a3a"), (0.6, "#8a5630"), (1, "#3e220e")], 0, 0, 1, 0)))
    d.add(el("path", d=f"M{cx - rx - 3},{cy + 10} A{rx + 3},{ry + 3} 0 0,0 {cx + rx + 3},{cy + 10}", fill="none",
             stroke="#e0b060", stroke_width=1, stroke_opacity=0.7))
    d.add(el("ellipse", cx=cx, cy=cy, rx=rx + 3, ry=ry + 3, fill=d.linear([(0, "#b07a48"), (1, "#6e4222")])))
    # Green felt.
    d.add(el("ellipse", cx=cx, cy=cy, rx=rx - 5, ry=ry - 4,
             fill=d.radial([(0, "#3fa65c" if on else "#33934e"), (0.7, "#237a3c"), (1, "#175a2b")], 0.5, 0.45, 0.55)))
    d.add(el("ellipse", cx=cx, cy=cy, rx=rx - 14, ry=ry - 10, fill="none", stroke="#e8d48a", stroke_width=1,
             stroke_opacity=0.55))
    if on:
        d.halo_ellipse(cx, cy - 4, 84, 42, "#fff0a0", 0.5, 0.35)
    # Three dice: ivory, red and ivory.
    lista = [((60, 60), 28, 22, (5, 3, 1), "#f7f1e3", "#1c1c1c"),
             ((136, 54), 26, -38, (3, 2, 6), "#d8322a", "#ffffff"),
             ((102, 84), 29, 8, (6, 5, 4), "#f7f1e3", "#1c1c1c")]
    alza = 17 if on else 0
    for (x, y), s, giro, vals, cuerpo, punto in lista:
        if on:
            # Shadow left on the felt and light under the rising die.
            d.halo_ellipse(x, y + 1, s * 0.85, s * 0.32, "#0a2a10", 0.6, 0.5)
            d.halo(x, y - alza - s * 0.4, s * 0.95, "#ffd24a", 0.9, 0.45)
        else:
            d.halo_ellipse(x + 2, y + 1, s * 0.8, s * 0.3, "#0a2a10", 0.55, 0.5)
    for (x, y), s, giro, vals, cuerpo, punto in sorted(lista, key=lambda t: t[0][1]):
        dado(d, x, y - alza, s, giro, vals, cuerpo, punto, luz=on)
    if on:
        for x, y, r in ((44, 14, 5), (152, 8, 5.5), (120, 40, 4)):
            d.add(el("path", d=estrella(x, y, r), fill="#ffffff", fill_opacity=0.95))


# --------------------------------------------------------------------------
# Splash and icon
# --------------------------------------------------------------------------

def portada():
    W, H = 651, 315
    d = Document(W, H)
    # Green felt background with a vignette.
    d.add(el("rect", x=0, y=0, width=W, height=H,
             fill=d.radial([(0, "#2a8656"), (0.55, "#1a6040"), (1, "#0b2a1b")], 0.5, 0.42, 0.75)))
    # Faint histogram and bell curve behind the title.
    base = 300
    for i in range(21):
        u = -3 + 6 * (i + 0.5) / 21
        h = 190 * math.exp(-u * u / 2)
        d.add(el("rect", x=W / 2 - 262 + i * 25, y=base - h, width=23, height=h, fill="#d8f0c8", fill_opacity=0.06))
    curva = [(W / 2 + u * 87, base - 196 * math.exp(-u * u / 2)) for u in [-3.8 + 7.6 * k / 80 for k in range(81)]]
    d.add(el("polyline", points=pts(curva), fill="none", stroke="#f2c14e", stroke_width=1.5, stroke_opacity=0.3))
    d.halo_ellipse(W / 2, 140, 280, 80, "#fff0b0", 0.22, 0.4)
    # Double golden frame with diamonds in the corners.
    d.add(el("rect", x=9, y=9, width=W - 18, height=H - 18, rx=10, fill="none", stroke="#e0b04a", stroke_width=2.2))
    d.add(el("rect", x=16, y=16, width=W - 32, height=H - 32, rx=6, fill="none", stroke="#e0b04a", stroke_width=0.8,
             stroke_opacity=0.8))
    for x, y in ((16, 16), (W - 16, 16), (16, H - 16), (W - 16, H - 16)):
        d.add(el("path", d=f"M{x},{y - 6} L{x + 6},{y} L{x},{y + 6} L{x - 6},{y} Z", fill="#f2c96a"))

    # Dice rolling in the upper corners.
    with d.group("translate(78,96) rotate(-14)"):
        dado(d, 0, 0, 46, 28, (5, 3, 1), "#f7f1e3", "#1c1c1c", inclinacion=32)
    with d.group("translate(140,66) rotate(18)"):
        dado(d, 0, 0, 30, -30, (3, 2, 6), "#d8322a", "#ffffff", inclinacion=35)
    with d.group("translate(574,94) rotate(12)"):
        dado(d, 0, 0, 44, -20, (6, 5, 4), "#f7f1e3", "#1c1c1c", inclinacion=30)
    # Red and green balls at the lower left.
    for x, y, r, roja in ((56, 272, 15, True), (88, 280, 13, False), (72, 248, 12, False), (112, 270, 10, True),
                          (40, 246, 9, False)):
        base_c = "#e0302a" if roja else "#2fae3e"
        d.add(el("ellipse", cx=x + 2, cy=y + r * 0.9, rx=r * 0.9, ry=r * 0.25, fill="#061a0e", fill_opacity=0.45))
        d.add(el("circle", cx=x, cy=y, r=r,
                 fill=d.radial([(0, "#ffffff"), (0.25, mix(base_c, "#ffffff", 0.4)), (0.7, base_c),
                                (1, mix(base_c, "#000000", 0.5))], 0.35, 0.3, 0.75)))
    # Coins at the lower right.
    d.add(el("ellipse", cx=574, cy=292, rx=64, ry=9, fill="#061a0e", fill_opacity=0.45))
    moneda_pila(d, 560, 288, 20, 6, True, grosor=4.6)
    moneda_pila(d, 600, 292, 17, 3, True, grosor=4.4)
    moneda_pila(d, 528, 294, 14, 1, True, grosor=3)
    for x, y, r in ((552, 238, 8), (612, 270, 6)):
        d.add(el("path", d=estrella(x, y, r), fill="#ffffff", fill_opacity=0.95))

    # Title with a shadow and a golden fill.
    tx, ty, tam = W / 2, 170, 84
    for dx, dy, op in ((4, 5, 0.55), (2, 3, 0.5)):
        d.text(tx + dx, ty + dy, "PELVANTO", tam, "#04140a", family=SERIF, weight="bold", op=op)
    d.text(tx, ty + 1.5, "PELVANTO", tam, "#7a4a10", family=SERIF, weight="bold")
    d.text(tx, ty, "PELVANTO", tam, d.linear([(0, "#fff6c0"), (0.45, "#f6cc58"), (0.55, "#e0a630"), (1, "#b8801e")],
                                             0, ty - tam * 0.72, 0, ty, user=True),
           family=SERIF, weight="bold")
    # Subtitle, rule and small line.
    d.text(tx + 1.5, 216 + 2, "Laboratorio de Azar", 34, "#04140a", family=SERIF, style="italic", op=0.5)
    d.text(tx, 216, "Laboratorio de Azar", 34, "#fbf0d6", family=SERIF, style="italic")
    d.add(el("line", x1=tx - 120, y1=238, x2=tx - 12, y2=238, stroke="#e0b04a", stroke_width=1.2))
    d.add(el("line", x1=tx + 12, y1=238, x2=tx + 120, y2=238, stroke="#e0b04a", stroke_width=1.2))
    d.add(el("path", d=f"M{tx},{233} L{tx + 6},{238} L{tx},{243} L{tx - 6},{238} Z", fill="#f2c96a"))
    d.text(tx, 266, "Probabilidad y Estadística", 17, "#cfe8d6", family=SANS)
    return d


def icono():
    d = Document(64, 64)
    contorno = "#3a2614"
    # Top and right faces, in perspective.
    d.add(el("path", d="M6,20 L20,6 L58,6 L44,20 Z", fill="#fffaf0", stroke=contorno, stroke_width=2.4,
             stroke_linejoin="round"))
    d.add(el("path", d="M44,20 L58,6 L58,44 L44,58 Z", fill="#d9cdb4", stroke=contorno, stroke_width=2.4,
             stroke_linejoin="round"))
    d.add(el("rect", x=6, y=20, width=38, height=38, rx=3,
             fill=d.linear([(0, "#fbf4e4"), (1, "#e6dcc6")]), stroke=contorno, stroke_width=2.4))
    # Pips of the side faces.
    d.add(el("ellipse", cx=32, cy=13, rx=4.2, ry=2.4, fill="#c62828"))
    d.add(el("ellipse", cx=48.5, cy=22, rx=2.2, ry=3, fill=contorno))
    d.add(el("ellipse", cx=53.5, cy=40, rx=2.2, ry=3, fill=contorno))
    # Question mark on the front face.
    d.text(25, 52, "?", 36, "#c62828", weight="bold")
    return d


DIBUJOS = {
    "bombilla": bombilla,
    "desintegrador": desintegrador,
    "puerta": puerta,
    "monedas": monedas,
    "pinball": pinball,
    "salir": salir,
    "difusion": difusion,
    "quimica": quimica,
    "urnas": urnas,
    "dados": dados,
}

if __name__ == "__main__":
    main()
