#!/usr/bin/env python3
"""Draws the pictures of the dice program as SVG files.

Writes into resources/dados/ (next to this tools/ folder):
  cara_v1.svg .. cara_v6.svg   violet dice, 96 x 108
  cara_r1.svg .. cara_r6.svg   red dice, 96 x 103
  tapete_v.svg, tapete_r.svg   bare felt, same sizes
  fondo.svg                    main window background, 789 x 544
  icono.svg                    program icon, 64 x 64

All pictures share one flat felt colour, so a die picture laid on the
background joins it without a seam.  Only plain shapes, paths, gradients and
text are used, which is what QSvgRenderer draws reliably.

Usage: python3 tools/dibuja_dados.py [output folder]
"""

import random

from svg import Document, dlu, el, num, output_folder, rounded_rect_path

FELT = "#1d6b3c"
FONT = "Liberation Sans"

# Die colours: (silhouette dark, front face light, front face dark,
#               top face light, top face dark, outline)
VIOLET = ("#3d1466", "#9a5cd6", "#5a2392", "#c79af0", "#8a50c4", "#2a0b48")
RED = ("#5e0a10", "#ec4a4a", "#a8141c", "#ff8d86", "#d2383a", "#42060b")

# Pip layout on a 3 x 3 grid, (column, row) in -1..1.
PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


# --------------------------------------------------------------------------
# Dice
# --------------------------------------------------------------------------

def die_shapes(d, x0, y_back, width, depth, height, colours, value,
               shadow=True):
    """Draws into d one die seen from slightly above.

    x0: left edge of the front face; y_back: back edge of the top face;
    depth: visible height of the top face; height: front face height.
    """
    dark, f_light, f_dark, t_light, t_dark, outline = colours
    x1 = x0 + width
    yf = y_back + depth            # edge between top and front faces
    yb = yf + height               # bottom of the front face
    inset = width * 0.07          # perspective: the back edge is narrower
    r = width * 0.15               # corner radius of the front face
    rt = r * 0.55                  # corner radius of the back corners
    cx = (x0 + x1) / 2
    # The unit circle gradients are drawn scaled by a group transform.
    side = d.linear([(0, f_dark), (0.5, dark), (1, dark)],
                    x0, 0, x1, 0, user=True)
    front = d.radial([(0, f_light), (0.6, f_dark), (1, dark)],
                     x0 + width * 0.3, yf + height * 0.25, width * 0.95,
                     user=True)
    top = d.linear([(0, t_dark), (1, t_light)], 0, y_back, 0, yf, user=True)
    edge = d.linear([(0, "#ffffff", 0.75), (0.6, "#ffffff", 0.35),
                     (1, "#ffffff", 0.1)], x0, 0, x1, 0, user=True)
    gloss = d.radial([(0, "#ffffff", 0.38), (1, "#ffffff", 0)], 0, 0, 1,
                     user=True)
    pip = d.radial([(0, "#fffdf4"), (0.7, "#f3ecd8"), (1, "#cfc5ac")],
                   0, 0, 1, fx=0.25, fy=0.3, user=True)

    if shadow:
        # Soft shadow on the felt, light comes from the upper left.
        sh = d.radial([(0, "#000000", 0.7), (0.5, "#000000", 0.45),
                       (1, "#000000", 0)], 0, 0, 1, user=True)
        sw = width * 0.55
        shh = height * 0.14
        with d.group(f"translate({num(cx + width * 0.06)},{num(yb - 2.5)}) "
                     f"scale({num(sw)},{num(shh)})"):
            d.add(el("circle", cx=0, cy=0, r=1, fill=sh))

    # Whole silhouette: front face plus the top face going backwards.
    sil = (f"M{num(x0 + r)},{num(yb)} Q{num(x0)},{num(yb)} "
           f"{num(x0)},{num(yb - r)} V{num(yf + rt)} "
           f"L{num(x0 + inset)},{num(y_back + rt)} "
           f"Q{num(x0 + inset)},{num(y_back)} {num(x0 + inset + rt)},"
           f"{num(y_back)} H{num(x1 - inset - rt)} "
           f"Q{num(x1 - inset)},{num(y_back)} {num(x1 - inset)},"
           f"{num(y_back + rt)} L{num(x1)},{num(yf + rt)} "
           f"V{num(yb - r)} Q{num(x1)},{num(yb)} {num(x1 - r)},{num(yb)} Z")
    d.add(el("path", d=sil, fill=side, stroke=outline, stroke_width=1.2,
             stroke_linejoin="round"))

    # Top face, lit from above; its front edge bulges a little.
    top_face = (f"M{num(x0 + 1.2)},{num(yf + rt * 0.6)} "
                f"L{num(x0 + inset + 0.6)},{num(y_back + rt)} "
                f"Q{num(x0 + inset + 0.6)},{num(y_back + 0.6)} "
                f"{num(x0 + inset + rt)},{num(y_back + 0.6)} "
                f"H{num(x1 - inset - rt)} "
                f"Q{num(x1 - inset - 0.6)},{num(y_back + 0.6)} "
                f"{num(x1 - inset - 0.6)},{num(y_back + rt)} "
                f"L{num(x1 - 1.2)},{num(yf + rt * 0.6)} "
                f"Q{num(cx)},{num(yf + 2.2)} {num(x0 + 1.2)},"
                f"{num(yf + rt * 0.6)} Z")
    d.add(el("path", d=top_face, fill=top))

    # Front face, a little inside the silhouette to leave a rounded rim.
    m = 2.2
    d.add(el("path", d=rounded_rect_path(x0 + m, yf + m + 0.8, width - 2 * m,
                                         height - 2 * m - 0.8, r - m * 0.6),
             fill=front))

    # Highlight along the rounded edge between top and front.
    d.add(el("path", d=f"M{num(x0 + r * 0.7)},{num(yf + 1.6)} "
                       f"Q{num(cx)},{num(yf + 3.4)} {num(x1 - r * 0.7)},"
                       f"{num(yf + 1.6)}",
             fill="none", stroke=edge, stroke_width=1.6,
             stroke_linecap="round"))
    # Glossy reflection on the upper left of the front face.
    gx, gy = x0 + width * 0.3, yf + height * 0.24
    with d.group(f"translate({num(gx)},{num(gy)}) rotate(-30) "
                 f"scale({num(width * 0.24)},{num(height * 0.13)})"):
        d.add(el("circle", cx=0, cy=0, r=1, fill=gloss))

    # Pips: a dark rim to the upper left makes them look sunk in the face.
    fcx = cx
    fcy = yf + height / 2 + 0.5
    step = width * 0.265
    pr = width * (0.11 if value == 1 else 0.094)
    for col, row in PIPS[value]:
        px = fcx + col * step
        py = fcy + row * step * (height / width)
        d.add(el("circle", cx=px - 0.5, cy=py - 0.6, r=pr + 0.5,
                 fill=outline, fill_opacity=0.55))
        with d.group(f"translate({num(px + 0.2)},{num(py + 0.2)}) "
                     f"scale({num(pr)})"):
            d.add(el("circle", cx=0, cy=0, r=1, fill=pip))


def bare_felt(w, h):
    d = Document(w, h)
    d.add(el("rect", x=0, y=0, width=w, height=h, fill=FELT))
    return d


def die_face(w, h, colours, value):
    d = bare_felt(w, h)
    width = 74 if h == 108 else 72
    depth = 13 if h == 108 else 12
    height = 72 if h == 108 else 70
    total = depth + height
    y_back = (h - total) / 2 - 3          # leave room for the shadow below
    die_shapes(d, (w - width) / 2, y_back, width, depth, height, colours,
               value)
    return d


# --------------------------------------------------------------------------
# Icon
# --------------------------------------------------------------------------

def icon():
    d = Document(64, 64)
    # Red die behind, tilted, up and to the right.
    with d.group("rotate(14 44 22)"):
        die_shapes(d, 27, 3, 34, 6, 33, RED, 3, shadow=False)
    # Violet die in front, down and to the left.
    die_shapes(d, 3, 18, 42, 7, 38, VIOLET, 5, shadow=False)
    return d


# --------------------------------------------------------------------------
# Background
# --------------------------------------------------------------------------

TOP_DICE = [dlu(x, y) for x, y in ((34, 17), (116, 18), (198, 15), (269, 18),
                                   (349, 19), (437, 18))]
BOTTOM_DICE = [dlu(x, y) for x, y in ((34, 102), (115, 99), (195, 98),
                                      (278, 99), (354, 98), (437, 102))]

PLATES = [
    ("FINALIZAR", 28, 115, 376, 417),
    ("AUTOMATICO", 28, 115, 432, 472),
    ("REINICIAR", 28, 115, 491, 528),
    ("TEORIA", 140, 225, 376, 417),
    ("MANUAL", 140, 225, 432, 472),
    ("OPCIONES", 140, 225, 491, 528),
    ("EJERCICIOS", 245, 330, 490, 529),
    ("DATOS", 348, 433, 490, 529),
]

# Felt inside the wooden rail of the table.
FELT_X0, FELT_Y0, FELT_X1, FELT_Y1 = 22, 12, 767, 277
PANEL_Y = 287          # top of the lower wooden panel


def banded_stops(seed, bands, top, drop, spread):
    """Gradient stops of a wooden board seen across its grain: from the
    colour top (r, g, b), darker by drop towards the far end, each of the
    bands + 1 stops lighter or darker by up to the fraction spread.  The
    grain is mostly this banding: many stops cost nothing to draw, where
    every wavy grain line costs a millisecond."""
    band = random.Random(seed)
    stops = []
    for i in range(bands + 1):
        t = i / bands
        base = tuple(c - dc * t for c, dc in zip(top, drop))
        k = band.uniform(-spread, spread)
        stops.append((round(t, 4), "#%02x%02x%02x" % tuple(
            max(0, min(255, int(c * (1 + k)))) for c in base)))
    return stops


def wood_grain(d, rng, x0, y0, x1, y1, count, colour, opacity):
    """Wavy grain lines running across a wooden surface, drawn as thin filled
    ribbons (the renderer fills far faster than it strokes)."""
    for _ in range(count):
        y = rng.uniform(y0, y1)
        amp = rng.uniform(0.6, 3.2)
        seg = rng.uniform(60, 140)
        sw = rng.uniform(0.5, 1.6)
        points = []  # (control x, control y, x, y) of each segment's end
        x = x0
        up = 1
        start = y
        while x < x1:
            nx = min(x + seg, x1)
            points.append(((x + nx) / 2, y + up * amp, nx, y))
            y += rng.uniform(-1.2, 1.2)
            y = min(max(y, y0), y1)
            x = nx
            up = -up
        path = f"M{num(x0)},{num(start)}"
        for cx, cy, ex, ey in points:
            path += f" Q{num(cx)},{num(cy)} {num(ex)},{num(ey)}"
        # Back along the same curve, sw lower.
        back = [(x0, start)] + [(ex, ey) for _, _, ex, ey in points]
        path += f" L{num(back[-1][0])},{num(back[-1][1] + sw)}"
        for i in range(len(points) - 1, -1, -1):
            cx, cy, _, _ = points[i]
            bx, by = back[i]
            path += f" Q{num(cx)},{num(cy + sw)} {num(bx)},{num(by + sw)}"
        path += " Z"
        op = opacity * rng.uniform(0.5, 1.0)
        d.add(el("path", d=path, fill=colour, fill_opacity=op))


# Advance widths of bold sans capitals, in thousandths of the font size.
CAP_WIDTHS = dict(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                      (722, 722, 722, 722, 667, 611, 778, 722, 278, 556,
                       722, 611, 833, 722, 778, 667, 778, 722, 667, 611,
                       722, 667, 944, 667, 667, 611)))
CAP_WIDTHS[" "] = 278


def plate(d, label, x1, x2, y1, y2):
    """Raised brass plaque with an enamel centre and the label in capitals."""
    w = x2 - x1 + 1
    h = y2 - y1 + 1
    brass = d.linear([(0, "#fff0b0"), (0.25, "#e8c158"), (0.6, "#b5862a"),
                      (1, "#7a5512")], 0, y1, 0, y2, user=True)
    enamel = d.linear([(0, "#a52a2f"), (0.5, "#7d1720"), (1, "#560c13")],
                      0, y1 + 4, 0, y2 - 4, user=True)
    shine = d.linear([(0, "#ffffff", 0.32), (1, "#ffffff", 0)],
                     0, y1 + 4, 0, y1 + h / 2, user=True)
    # Shadow of the raised plaque on the wood.
    d.add(el("path", d=rounded_rect_path(x1 + 1.5, y1 + 2.5, w, h, 6),
             fill="#1f0e03", fill_opacity=0.45))
    d.add(el("path", d=rounded_rect_path(x1, y1, w, h, 6),
             fill=brass, stroke="#4e3408", stroke_width=1))
    m = 3.5
    d.add(el("path", d=rounded_rect_path(x1 + m, y1 + m, w - 2 * m,
                                         h - 2 * m, 4),
             fill=enamel, stroke="#5b3d0a", stroke_width=0.8))
    d.add(el("path", d=rounded_rect_path(x1 + m + 1, y1 + m + 1,
                                         w - 2 * m - 2, h / 2 - m - 1, 3),
             fill=shine))
    # Thin gilt line inside the enamel.
    d.add(el("path", d=rounded_rect_path(x1 + m + 2.2, y1 + m + 2.2,
                                         w - 2 * m - 4.4, h - 2 * m - 4.4,
                                         2.5),
             fill="none", stroke="#e9c76a", stroke_opacity=0.55,
             stroke_width=0.7))
    # Largest size up to 11.5 px that keeps the label inside the gilt line.
    em = sum(CAP_WIDTHS[c] for c in label) / 1000
    size = min(11.5, int((w - 18) / em * 2) / 2)
    tx = x1 + w / 2
    ty = y1 + h / 2 + size * 0.36
    d.text(tx, ty + 1, label, size, "#2a0306", family=FONT, weight="bold")
    d.text(tx, ty, label, size, "#ffe9a8", family=FONT, weight="bold")


def caption(d, text, x, y, size, anchor="start"):
    """Light lettering with a dark relief, legible on the wood."""
    d.text(x + 1, y + 1, text, size, "#2b1404", family=FONT, weight="bold",
           anchor=anchor)
    d.text(x, y, text, size, "#fff2d0", family=FONT, weight="bold",
           anchor=anchor)


def banded_wood(d, y0, y1):
    """The paint of a light wooden panel from y0 to y1."""
    return d.linear(banded_stops(11, 40, (0xc9, 0x8a, 0x4b), (0x2d, 0x2b, 0x21), 0.07),
                    0, y0, 0, y1, user=True)


def background():
    W, H = 789, 544
    rng = random.Random(7)
    d = Document(W, H)
    panel = banded_wood(d, PANEL_Y, H)
    rail = d.linear([(0, "#7a3a18"), (0.04, "#5a2810"), (0.9, "#5a2810"),
                     (0.96, "#7a3a18"), (1, "#3a1808")],
                    0, 0, 0, PANEL_Y, user=True)
    railtop = d.linear([(0, "#2e1206"), (0.3, "#8c4a22"), (0.55, "#6a3214"),
                        (1, "#2a1004")], 0, FELT_Y1, 0, PANEL_Y, user=True)
    # Inner shadows of the rail, fading towards the middle of the felt.
    sh_t = d.linear([(0, "#000000", 0.45), (1, "#000000", 0)],
                    0, FELT_Y0, 0, FELT_Y0 + 9, user=True)
    sh_b = d.linear([(0, "#000000", 0.35), (1, "#000000", 0)],
                    0, FELT_Y1, 0, FELT_Y1 - 7, user=True)
    sh_l = d.linear([(0, "#000000", 0.42), (1, "#000000", 0)],
                    FELT_X0, 0, FELT_X0 + 9, 0, user=True)
    sh_r = d.linear([(0, "#000000", 0.35), (1, "#000000", 0)],
                    FELT_X1, 0, FELT_X1 - 8, 0, user=True)
    frame = d.linear([(0, "#5a2c10"), (1, "#8a4f24")], 0, 302, 0, 349,
                     user=True)
    inlay = d.linear([(0, "#e2b57c"), (1, "#cf9a5d")], 0, 350, 0, 447,
                     user=True)

    # Wooden rail around the table and behind everything.
    d.add(el("rect", x=0, y=0, width=W, height=PANEL_Y, fill=rail))
    # The felt itself, one flat colour.
    fw = FELT_X1 - FELT_X0
    fh = FELT_Y1 - FELT_Y0
    d.add(el("path", d=rounded_rect_path(FELT_X0 - 2, FELT_Y0 - 2, fw + 4,
                                         fh + 4, 16),
             fill="#1a0a02", fill_opacity=0.6))
    d.add(el("path", d=rounded_rect_path(FELT_X0, FELT_Y0, fw, fh, 14),
             fill=FELT))
    # Inner shadow of the rail, kept to the rim of the felt.
    d.add(el("rect", x=FELT_X0 + 10, y=FELT_Y0, width=fw - 20, height=9,
             fill=sh_t))
    d.add(el("rect", x=FELT_X0 + 10, y=FELT_Y1 - 7, width=fw - 20, height=7,
             fill=sh_b))
    d.add(el("rect", x=FELT_X0, y=FELT_Y0 + 10, width=9, height=fh - 20,
             fill=sh_l))
    d.add(el("rect", x=FELT_X1 - 8, y=FELT_Y0 + 10, width=8, height=fh - 20,
             fill=sh_r))
    # Stitched seam near the edge of the felt, outside every die.
    s = 7.5
    d.add(el("path", d=rounded_rect_path(FELT_X0 + s, FELT_Y0 + s, fw - 2 * s,
                                         fh - 2 * s, 9),
             fill="none", stroke="#d8c98a", stroke_opacity=0.45,
             stroke_width=1, stroke_dasharray="4,3"))

    # Front rail between the table and the panel.
    d.add(el("rect", x=0, y=FELT_Y1 + 1, width=W,
             height=PANEL_Y - FELT_Y1 - 1, fill=railtop))
    d.add(el("rect", x=0, y=PANEL_Y - 1, width=W, height=1, fill="#e0a868",
             fill_opacity=0.6))

    # Lower wooden panel.
    d.add(el("rect", x=0, y=PANEL_Y, width=W, height=H - PANEL_Y,
             fill=panel))
    wood_grain(d, rng, 0, PANEL_Y + 2, W, H - 1, 9, "#6b3510", 0.45)
    wood_grain(d, rng, 0, PANEL_Y + 2, W, H - 1, 4, "#f2c58e", 0.35)
    # Bevel along the panel edges.
    d.add(el("rect", x=0.5, y=PANEL_Y + 0.5, width=W - 1,
             height=H - PANEL_Y - 1, fill="none", stroke="#4a2206",
             stroke_opacity=0.6, stroke_width=1))
    d.add(el("rect", x=2, y=PANEL_Y + 2, width=W - 4, height=H - PANEL_Y - 4,
             fill="none", stroke="#f5cf9a", stroke_opacity=0.35,
             stroke_width=1))

    # Slider strip (the slider widget lies at 207..462 x 307..344).
    caption(d, "Número de dados", (207 + 462) / 2, 300, 13, "middle")
    d.add(el("rect", x=199.5, y=302.5, width=270, height=46, rx=5,
             fill=frame, stroke="#2e1405", stroke_width=1))
    d.add(el("rect", x=202, y=305, width=265, height=41, rx=3,
             fill="rgb(244,206,152)", stroke="#f9e4c2", stroke_width=0.8))

    # Panel of the three radio buttons.
    d.add(el("rect", x=355.5, y=350.5, width=114, height=96, rx=6,
             fill="#2a1204", fill_opacity=0.35))
    d.add(el("rect", x=354.5, y=349.5, width=114, height=96, rx=6,
             fill=inlay, stroke="#5a2c10", stroke_width=1.4))
    d.add(el("rect", x=357.5, y=352.5, width=108, height=90, rx=4,
             fill="none", stroke="#fff0d4", stroke_opacity=0.5,
             stroke_width=0.8))
    # Each word beside its radio button (15 x 16).
    for text, (x, ytop) in (("Suma", dlu(245, 218)), ("Minimo", dlu(245, 240)),
                            ("Maximo", dlu(245, 262))):
        d.text(x + 19, ytop + 6.5 + 4.6, text, 13, "#3a1a06", family=FONT,
               weight="bold", anchor=None)

    # Plates.
    for label, x1, x2, y1, y2 in PLATES:
        plate(d, label, x1, x2, y1, y2)

    # Notepad behind the chart, the chart widget well inside it.
    notepad(d, 500, 296, 785, 536)
    return d


def medallion(d, cx, cy):
    """A round inlay of lighter wood with a five pip motif (not drawn at
    present: the background leaves that space of the panel plain)."""
    wood = d.radial([(0, "#f2cf98"), (1, "#c88e4c")], cx - 8, cy - 10, 40,
                    user=True)
    d.add(el("circle", cx=cx + 1, cy=cy + 1.5, r=34, fill="#2a1204",
             fill_opacity=0.3))
    d.add(el("circle", cx=cx, cy=cy, r=34, fill="#6a3412"))
    d.add(el("circle", cx=cx, cy=cy, r=31, fill=wood, stroke="#3d1c06",
             stroke_width=0.8))
    d.add(el("circle", cx=cx, cy=cy, r=27, fill="none", stroke="#6a3412",
             stroke_width=1.2, stroke_dasharray="2,2"))
    step = 15
    d.add(el("path", d=f"M{cx},{cy - 22} L{cx + 22},{cy} L{cx},{cy + 22} "
                       f"L{cx - 22},{cy} Z",
             fill="#7a3c14", fill_opacity=0.85, stroke="#3d1c06",
             stroke_width=0.8))
    for dx, dy in ((0, 0), (-step / 2, 0), (step / 2, 0), (0, -step / 2),
                   (0, step / 2)):
        d.add(el("circle", cx=cx + dx, cy=cy + dy, r=2.6, fill="#f7e2b8"))


def notepad(d, x0, y0, x1, y1):
    """Spiral notepad with ruled paper, lying on the panel."""
    w = x1 - x0
    h = y1 - y0
    paper = d.linear([(0, "#fffdf5"), (1, "#f3ecd9")], 0, 296, 0, 536,
                     user=True)
    ring = d.linear([(0, "#eeeeee"), (0.5, "#9a9a9a"), (1, "#555555")],
                    0, 290, 0, 308, user=True)
    d.add(el("rect", x=x0 + 3, y=y0 + 4, width=w, height=h, fill="#2a1204",
             fill_opacity=0.4))
    d.add(el("rect", x=x0 + 1.5, y=y0 + 2, width=w, height=h,
             fill="#e8dfc8"))
    d.add(el("rect", x=x0, y=y0, width=w, height=h, fill=paper,
             stroke="#b9ad8e", stroke_width=0.8))
    # Ruled lines and the red margin.
    y = y0 + 22
    while y < y1 - 4:
        d.add(el("rect", x=x0 + 1, y=y, width=w - 2, height=0.8,
                 fill="#7aa6d8", fill_opacity=0.55))
        y += 14
    d.add(el("rect", x=x0 + 8, y=y0 + 12, width=1, height=h - 13,
             fill="#e05a5a", fill_opacity=0.7))
    # Spiral binding across the top.
    x = x0 + 12
    while x < x1 - 8:
        d.add(el("circle", cx=x, cy=y0 + 7, r=2.2, fill="#4a4236"))
        d.add(el("path", d=f"M{x - 2},{y0 + 7} C{x - 3},{y0 - 4} "
                           f"{x + 4},{y0 - 4} {x + 2.5},{y0 + 5}",
                 fill="none", stroke=ring, stroke_width=2,
                 stroke_linecap="round"))
        x += 11


def main():
    folder = output_folder("dados")
    for value in range(1, 7):
        die_face(96, 108, VIOLET, value).save(folder, f"cara_v{value}.svg")
        die_face(96, 103, RED, value).save(folder, f"cara_r{value}.svg")
    bare_felt(96, 108).save(folder, "tapete_v.svg")
    bare_felt(96, 103).save(folder, "tapete_r.svg")
    background().save(folder, "fondo.svg")
    icon().save(folder, "icono.svg")


if __name__ == "__main__":
    main()
