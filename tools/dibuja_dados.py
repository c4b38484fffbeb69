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

import os
import random
import sys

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


def fmt(v):
    """Number without useless decimals."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def svg_open(w, h):
    return [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" '
        f'baseProfile="tiny" width="{w}" height="{h}" '
        f'viewBox="0 0 {w} {h}">',
    ]


def write(folder, name, lines):
    lines = lines + ["</svg>", ""]
    with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def linear(gid, x1, y1, x2, y2, stops):
    out = [f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
           f'x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">']
    for off, col, *op in stops:
        extra = f' stop-opacity="{op[0]}"' if op else ""
        out.append(f'<stop offset="{off}" stop-color="{col}"{extra}/>')
    out.append("</linearGradient>")
    return out


def radial(gid, cx, cy, r, stops, fx=None, fy=None):
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    out = [f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
           f'cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" '
           f'fx="{fmt(fx)}" fy="{fmt(fy)}">']
    for off, col, *op in stops:
        extra = f' stop-opacity="{op[0]}"' if op else ""
        out.append(f'<stop offset="{off}" stop-color="{col}"{extra}/>')
    out.append("</radialGradient>")
    return out


def rounded_rect_path(x, y, w, h, r):
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} "
            f"Q{fmt(x + w)},{fmt(y)} {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} Q{fmt(x + w)},{fmt(y + h)} "
            f"{fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} "
            f"Q{fmt(x)},{fmt(y + h)} {fmt(x)},{fmt(y + h - r)} "
            f"V{fmt(y + r)} Q{fmt(x)},{fmt(y)} {fmt(x + r)},{fmt(y)} Z")


# --------------------------------------------------------------------------
# Dice
# --------------------------------------------------------------------------

def die_shapes(p, x0, y_back, width, depth, height, colours, value,
               shadow=True):
    """SVG elements of one die seen from slightly above.

    x0: left edge of the front face; y_back: back edge of the top face;
    depth: visible height of the top face; height: front face height.
    p: prefix for gradient ids, so several dice can share a file.
    """
    dark, f_light, f_dark, t_light, t_dark, outline = colours
    x1 = x0 + width
    yf = y_back + depth            # edge between top and front faces
    yb = yf + height               # bottom of the front face
    inset = width * 0.07          # perspective: the back edge is narrower
    r = width * 0.15               # corner radius of the front face
    rt = r * 0.55                  # corner radius of the back corners
    cx = (x0 + x1) / 2
    out = ["<defs>"]
    out += radial(p + "sh", 0, 0, 1,
                  [(0, "#000000", 0.7), (0.5, "#000000", 0.45),
                   (1, "#000000", 0)])
    out += linear(p + "side", x0, 0, x1, 0,
                  [(0, f_dark), (0.5, dark), (1, dark)])
    out += radial(p + "front", x0 + width * 0.3, yf + height * 0.25,
                  width * 0.95,
                  [(0, f_light), (0.6, f_dark), (1, dark)])
    out += linear(p + "top", 0, y_back, 0, yf,
                  [(0, t_dark), (1, t_light)])
    out += linear(p + "edge", x0, 0, x1, 0,
                  [(0, "#ffffff", 0.75), (0.6, "#ffffff", 0.35),
                   (1, "#ffffff", 0.1)])
    out += radial(p + "gloss", 0, 0, 1,
                  [(0, "#ffffff", 0.38), (1, "#ffffff", 0)])
    out += radial(p + "pip", 0, 0, 1,
                  [(0, "#fffdf4"), (0.7, "#f3ecd8"), (1, "#cfc5ac")],
                  fx=0.25, fy=0.3)
    out.append("</defs>")

    if shadow:
        # Soft shadow on the felt, light comes from the upper left.
        sw = width * 0.55
        sh = height * 0.14
        out.append(f'<g transform="translate({fmt(cx + width * 0.06)},'
                   f'{fmt(yb - 2.5)}) scale({fmt(sw)},{fmt(sh)})">'
                   f'<circle cx="0" cy="0" r="1" fill="url(#{p}sh)"/></g>')

    # Whole silhouette: front face plus the top face going backwards.
    sil = (f"M{fmt(x0 + r)},{fmt(yb)} Q{fmt(x0)},{fmt(yb)} "
           f"{fmt(x0)},{fmt(yb - r)} V{fmt(yf + rt)} "
           f"L{fmt(x0 + inset)},{fmt(y_back + rt)} "
           f"Q{fmt(x0 + inset)},{fmt(y_back)} {fmt(x0 + inset + rt)},"
           f"{fmt(y_back)} H{fmt(x1 - inset - rt)} "
           f"Q{fmt(x1 - inset)},{fmt(y_back)} {fmt(x1 - inset)},"
           f"{fmt(y_back + rt)} L{fmt(x1)},{fmt(yf + rt)} "
           f"V{fmt(yb - r)} Q{fmt(x1)},{fmt(yb)} {fmt(x1 - r)},{fmt(yb)} Z")
    out.append(f'<path d="{sil}" fill="url(#{p}side)" stroke="{outline}" '
               f'stroke-width="1.2" stroke-linejoin="round"/>')

    # Top face, lit from above; its front edge bulges a little.
    top = (f"M{fmt(x0 + 1.2)},{fmt(yf + rt * 0.6)} "
           f"L{fmt(x0 + inset + 0.6)},{fmt(y_back + rt)} "
           f"Q{fmt(x0 + inset + 0.6)},{fmt(y_back + 0.6)} "
           f"{fmt(x0 + inset + rt)},{fmt(y_back + 0.6)} "
           f"H{fmt(x1 - inset - rt)} "
           f"Q{fmt(x1 - inset - 0.6)},{fmt(y_back + 0.6)} "
           f"{fmt(x1 - inset - 0.6)},{fmt(y_back + rt)} "
           f"L{fmt(x1 - 1.2)},{fmt(yf + rt * 0.6)} "
           f"Q{fmt(cx)},{fmt(yf + 2.2)} {fmt(x0 + 1.2)},"
           f"{fmt(yf + rt * 0.6)} Z")
    out.append(f'<path d="{top}" fill="url(#{p}top)"/>')

    # Front face, a little inside the silhouette to leave a rounded rim.
    m = 2.2
    front = rounded_rect_path(x0 + m, yf + m + 0.8, width - 2 * m,
                              height - 2 * m - 0.8, r - m * 0.6)
    out.append(f'<path d="{front}" fill="url(#{p}front)"/>')

    # Highlight along the rounded edge between top and front.
    out.append(f'<path d="M{fmt(x0 + r * 0.7)},{fmt(yf + 1.6)} '
               f'Q{fmt(cx)},{fmt(yf + 3.4)} {fmt(x1 - r * 0.7)},'
               f'{fmt(yf + 1.6)}" fill="none" stroke="url(#{p}edge)" '
               f'stroke-width="1.6" stroke-linecap="round"/>')
    # Glossy reflection on the upper left of the front face.
    gx, gy = x0 + width * 0.3, yf + height * 0.24
    out.append(f'<g transform="translate({fmt(gx)},{fmt(gy)}) '
               f'rotate(-30) scale({fmt(width * 0.24)},{fmt(height * 0.13)})">'
               f'<circle cx="0" cy="0" r="1" fill="url(#{p}gloss)"/></g>')

    # Pips: a dark rim to the upper left makes them look sunk in the face.
    fcx = cx
    fcy = yf + height / 2 + 0.5
    step = width * 0.265
    pr = width * (0.11 if value == 1 else 0.094)
    for col, row in PIPS[value]:
        px = fcx + col * step
        py = fcy + row * step * (height / width)
        out.append(f'<circle cx="{fmt(px - 0.5)}" cy="{fmt(py - 0.6)}" '
                   f'r="{fmt(pr + 0.5)}" fill="{outline}" '
                   f'fill-opacity="0.55"/>')
        out.append(f'<g transform="translate({fmt(px + 0.2)},'
                   f'{fmt(py + 0.2)}) scale({fmt(pr)})">'
                   f'<circle cx="0" cy="0" r="1" fill="url(#{p}pip)"/></g>')
    return out


def die_face(w, h, colours, value):
    lines = svg_open(w, h)
    lines.append(f'<rect x="0" y="0" width="{w}" height="{h}" '
                 f'fill="{FELT}"/>')
    width = 74 if h == 108 else 72
    depth = 13 if h == 108 else 12
    height = 72 if h == 108 else 70
    total = depth + height
    y_back = (h - total) / 2 - 3          # leave room for the shadow below
    lines += die_shapes("d", (w - width) / 2, y_back, width, depth, height,
                        colours, value)
    return lines


def bare_felt(w, h):
    return svg_open(w, h) + [f'<rect x="0" y="0" width="{w}" height="{h}" '
                             f'fill="{FELT}"/>']


# --------------------------------------------------------------------------
# Icon
# --------------------------------------------------------------------------

def icon():
    lines = svg_open(64, 64)
    # Red die behind, tilted, up and to the right.
    lines.append('<g transform="rotate(14 44 22)">')
    lines += die_shapes("r", 27, 3, 34, 6, 33, RED, 3, shadow=False)
    lines.append("</g>")
    # Violet die in front, down and to the left.
    lines += die_shapes("v", 3, 18, 42, 7, 38, VIOLET, 5, shadow=False)
    return lines


# --------------------------------------------------------------------------
# Background
# --------------------------------------------------------------------------

TOP_DICE = [(51, 27), (174, 29), (297, 24), (403, 29), (523, 30), (655, 29)]
BOTTOM_DICE = [(51, 165), (172, 160), (292, 159), (417, 160), (531, 159),
               (655, 165)]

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


def wood_grain(rng, x0, y0, x1, y1, count, colour, opacity):
    """Wavy grain lines running across a wooden surface, drawn as thin filled
    ribbons (the renderer fills far faster than it strokes)."""
    out = []
    for _ in range(count):
        y = rng.uniform(y0, y1)
        amp = rng.uniform(0.6, 3.2)
        seg = rng.uniform(60, 140)
        sw = rng.uniform(0.5, 1.6)
        points = []  # (x, y, control x, control y) of each segment's end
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
        d = f"M{fmt(x0)},{fmt(start)}"
        for cx, cy, ex, ey in points:
            d += f" Q{fmt(cx)},{fmt(cy)} {fmt(ex)},{fmt(ey)}"
        # back along the same curve, sw lower
        back = [(x0, start)] + [(ex, ey) for _, _, ex, ey in points]
        for i in range(len(points) - 1, -1, -1):
            cx, cy, _, _ = points[i]
            bx, by = back[i]
            d += f" {'L' if i == len(points) - 1 else ''}" if False else ""
        d += f" L{fmt(back[-1][0])},{fmt(back[-1][1] + sw)}"
        for i in range(len(points) - 1, -1, -1):
            cx, cy, _, _ = points[i]
            bx, by = back[i]
            d += f" Q{fmt(cx)},{fmt(cy + sw)} {fmt(bx)},{fmt(by + sw)}"
        d += " Z"
        op = opacity * rng.uniform(0.5, 1.0)
        out.append(f'<path d="{d}" fill="{colour}" fill-opacity="{fmt(op)}"/>')
    return out


# Advance widths of bold sans capitals, in thousandths of the font size.
CAP_WIDTHS = dict(zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                      (722, 722, 722, 722, 667, 611, 778, 722, 278, 556,
                       722, 611, 833, 722, 778, 667, 778, 722, 667, 611,
                       722, 667, 944, 667, 667, 611)))


def plate(label, x1, x2, y1, y2):
    """Raised brass plaque with an enamel centre and the label in capitals."""
    w = x2 - x1 + 1
    h = y2 - y1 + 1
    gid = f"pl{x1}_{y1}"
    out = ["<defs>"]
    out += linear(gid + "b", 0, y1, 0, y2,
                  [(0, "#fff0b0"), (0.25, "#e8c158"), (0.6, "#b5862a"),
                   (1, "#7a5512")])
    out += linear(gid + "e", 0, y1 + 4, 0, y2 - 4,
                  [(0, "#a52a2f"), (0.5, "#7d1720"), (1, "#560c13")])
    out += linear(gid + "g", 0, y1 + 4, 0, y1 + h / 2,
                  [(0, "#ffffff", 0.32), (1, "#ffffff", 0)])
    out.append("</defs>")
    # Shadow of the raised plaque on the wood.
    out.append(f'<path d="{rounded_rect_path(x1 + 1.5, y1 + 2.5, w, h, 6)}" '
               f'fill="#1f0e03" fill-opacity="0.45"/>')
    out.append(f'<path d="{rounded_rect_path(x1, y1, w, h, 6)}" '
               f'fill="url(#{gid}b)" stroke="#4e3408" stroke-width="1"/>')
    m = 3.5
    out.append(f'<path d="{rounded_rect_path(x1 + m, y1 + m, w - 2 * m, h - 2 * m, 4)}" '
               f'fill="url(#{gid}e)" stroke="#5b3d0a" stroke-width="0.8"/>')
    out.append(f'<path d="{rounded_rect_path(x1 + m + 1, y1 + m + 1, w - 2 * m - 2, h / 2 - m - 1, 3)}" '
               f'fill="url(#{gid}g)"/>')
    # Thin gilt line inside the enamel.
    out.append(f'<path d="{rounded_rect_path(x1 + m + 2.2, y1 + m + 2.2, w - 2 * m - 4.4, h - 2 * m - 4.4, 2.5)}" '
               f'fill="none" stroke="#e9c76a" stroke-opacity="0.55" '
               f'stroke-width="0.7"/>')
    # Largest size up to 11.5 px that keeps the label inside the gilt line.
    em = sum(CAP_WIDTHS[c] for c in label) / 1000
    size = min(11.5, int((w - 18) / em * 2) / 2)
    tx = x1 + w / 2
    ty = y1 + h / 2 + size * 0.36
    out.append(f'<text x="{fmt(tx)}" y="{fmt(ty + 1)}" font-family="{FONT}" '
               f'font-size="{fmt(size)}" font-weight="bold" text-anchor="middle" '
               f'fill="#2a0306">{label}</text>')
    out.append(f'<text x="{fmt(tx)}" y="{fmt(ty)}" font-family="{FONT}" '
               f'font-size="{fmt(size)}" font-weight="bold" text-anchor="middle" '
               f'fill="#ffe9a8">{label}</text>')
    return out


def caption(text, x, y, size, anchor="start"):
    """Light lettering with a dark relief, legible on the wood."""
    common = (f'font-family="{FONT}" font-size="{size}" font-weight="bold" '
              f'text-anchor="{anchor}"')
    return [f'<text x="{fmt(x + 1)}" y="{fmt(y + 1)}" {common} '
            f'fill="#2b1404">{text}</text>',
            f'<text x="{fmt(x)}" y="{fmt(y)}" {common} '
            f'fill="#fff2d0">{text}</text>']


def background():
    W, H = 789, 544
    rng = random.Random(7)
    lines = svg_open(W, H)
    lines.append("<defs>")
    # The panel's grain is mostly banding in its gradient: many stops cost
    # nothing to draw, where every wavy grain line costs a millisecond.
    band = random.Random(11)
    stops = []
    for i in range(41):
        t = i / 40
        base = (0xc9 - 0x2d * t, 0x8a - 0x2b * t, 0x4b - 0x21 * t)
        k = band.uniform(-0.07, 0.07)
        stops.append((round(t, 4), "#%02x%02x%02x" % tuple(
            max(0, min(255, int(c * (1 + k)))) for c in base)))
    lines += linear("panel", 0, PANEL_Y, 0, H, stops)
    lines += linear("rail", 0, 0, 0, PANEL_Y,
                    [(0, "#7a3a18"), (0.04, "#5a2810"), (0.9, "#5a2810"),
                     (0.96, "#7a3a18"), (1, "#3a1808")])
    lines += linear("railtop", 0, FELT_Y1, 0, PANEL_Y,
                    [(0, "#2e1206"), (0.3, "#8c4a22"), (0.55, "#6a3214"),
                     (1, "#2a1004")])
    lines += linear("shT", 0, FELT_Y0, 0, FELT_Y0 + 9,
                    [(0, "#000000", 0.45), (1, "#000000", 0)])
    lines += linear("shB", 0, FELT_Y1, 0, FELT_Y1 - 7,
                    [(0, "#000000", 0.35), (1, "#000000", 0)])
    lines += linear("shL", FELT_X0, 0, FELT_X0 + 9, 0,
                    [(0, "#000000", 0.42), (1, "#000000", 0)])
    lines += linear("shR", FELT_X1, 0, FELT_X1 - 8, 0,
                    [(0, "#000000", 0.35), (1, "#000000", 0)])
    lines += linear("paper", 0, 296, 0, 536,
                    [(0, "#fffdf5"), (1, "#f3ecd9")])
    lines += linear("ring", 0, 290, 0, 308,
                    [(0, "#eeeeee"), (0.5, "#9a9a9a"), (1, "#555555")])
    lines += linear("frame", 0, 302, 0, 349,
                    [(0, "#5a2c10"), (1, "#8a4f24")])
    lines += linear("inlay", 0, 350, 0, 447,
                    [(0, "#e2b57c"), (1, "#cf9a5d")])
    lines.append("</defs>")

    # Wooden rail around the table and behind everything.
    lines.append(f'<rect x="0" y="0" width="{W}" height="{PANEL_Y}" '
                 f'fill="url(#rail)"/>')
        # The felt itself, one flat colour.
    fw = FELT_X1 - FELT_X0
    fh = FELT_Y1 - FELT_Y0
    lines.append(f'<path d="{rounded_rect_path(FELT_X0 - 2, FELT_Y0 - 2, fw + 4, fh + 4, 16)}" '
                 f'fill="#1a0a02" fill-opacity="0.6"/>')
    lines.append(f'<path d="{rounded_rect_path(FELT_X0, FELT_Y0, fw, fh, 14)}" '
                 f'fill="{FELT}"/>')
    # Inner shadow of the rail, kept to the rim of the felt.
    lines.append(f'<rect x="{FELT_X0 + 10}" y="{FELT_Y0}" width="{fw - 20}" '
                 f'height="9" fill="url(#shT)"/>')
    lines.append(f'<rect x="{FELT_X0 + 10}" y="{FELT_Y1 - 7}" '
                 f'width="{fw - 20}" height="7" fill="url(#shB)"/>')
    lines.append(f'<rect x="{FELT_X0}" y="{FELT_Y0 + 10}" width="9" '
                 f'height="{fh - 20}" fill="url(#shL)"/>')
    lines.append(f'<rect x="{FELT_X1 - 8}" y="{FELT_Y0 + 10}" width="8" '
                 f'height="{fh - 20}" fill="url(#shR)"/>')
    # Stitched seam near the edge of the felt, outside every die.
    s = 7.5
    lines.append(f'<path d="{rounded_rect_path(FELT_X0 + s, FELT_Y0 + s, fw - 2 * s, fh - 2 * s, 9)}" '
                 f'fill="none" stroke="#d8c98a" stroke-opacity="0.45" '
                 f'stroke-width="1" stroke-dasharray="4,3"/>')

    # Front rail between the table and the panel.
    lines.append(f'<rect x="0" y="{FELT_Y1 + 1}" width="{W}" '
                 f'height="{PANEL_Y - FELT_Y1 - 1}" fill="url(#railtop)"/>')
    lines.append(f'<rect x="0" y="{PANEL_Y - 1}" width="{W}" height="1" '
                 f'fill="#e0a868" fill-opacity="0.6"/>')

    # Lower wooden panel.
    lines.append(f'<rect x="0" y="{PANEL_Y}" width="{W}" '
                 f'height="{H - PANEL_Y}" fill="url(#panel)"/>')
    lines += wood_grain(rng, 0, PANEL_Y + 2, W, H - 1, 9, "#6b3510", 0.45)
    lines += wood_grain(rng, 0, PANEL_Y + 2, W, H - 1, 4, "#f2c58e", 0.35)
    # Bevel along the panel edges.
    lines.append(f'<rect x="0.5" y="{PANEL_Y + 0.5}" width="{W - 1}" '
                 f'height="{H - PANEL_Y - 1}" fill="none" stroke="#4a2206" '
                 f'stroke-opacity="0.6" stroke-width="1"/>')
    lines.append(f'<rect x="2" y="{PANEL_Y + 2}" width="{W - 4}" '
                 f'height="{H - PANEL_Y - 4}" fill="none" stroke="#f5cf9a" '
                 f'stroke-opacity="0.35" stroke-width="1"/>')

    # Slider strip (the slider widget lies at 207..462 x 307..344).
    lines += caption("Número de dados", (207 + 462) / 2, 300, 13, "middle")
    lines.append('<rect x="199.5" y="302.5" width="270" height="46" rx="5" '
                 'fill="url(#frame)" stroke="#2e1405" stroke-width="1"/>')
    lines.append('<rect x="202" y="305" width="265" height="41" rx="3" '
                 'fill="rgb(244,206,152)" stroke="#f9e4c2" '
                 'stroke-width="0.8"/>')

    # Panel of the three radio buttons.
    lines.append('<rect x="355.5" y="350.5" width="114" height="96" rx="6" '
                 'fill="#2a1204" fill-opacity="0.35"/>')
    lines.append('<rect x="354.5" y="349.5" width="114" height="96" rx="6" '
                 'fill="url(#inlay)" stroke="#5a2c10" stroke-width="1.4"/>')
    lines.append('<rect x="357.5" y="352.5" width="108" height="90" rx="4" '
                 'fill="none" stroke="#fff0d4" stroke-opacity="0.5" '
                 'stroke-width="0.8"/>')
    for text, ytop in (("Suma", 354), ("Minimo", 390), ("Maximo", 425)):
        lines.append(f'<text x="386" y="{ytop + 6.5 + 4.6}" '
                     f'font-family="{FONT}" font-size="13" '
                     f'font-weight="bold" fill="#3a1a06">{text}</text>')

    # Marquetry medallion in the free space of the panel.

    # Plates.
    for label, x1, x2, y1, y2 in PLATES:
        lines += plate(label, x1, x2, y1, y2)

    # Notepad behind the chart (chart widget: 514..773 x 312..524).
    lines += notepad(500, 296, 785, 536)
    return lines


def medallion(cx, cy):
    """A round inlay of lighter wood with a five pip motif."""
    out = ["<defs>"]
    out += radial("med", cx - 8, cy - 10, 40,
                  [(0, "#f2cf98"), (1, "#c88e4c")])
    out.append("</defs>")
    out.append(f'<circle cx="{cx + 1}" cy="{cy + 1.5}" r="34" '
               f'fill="#2a1204" fill-opacity="0.3"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="34" fill="#6a3412"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="31" fill="url(#med)" '
               f'stroke="#3d1c06" stroke-width="0.8"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="27" fill="none" '
               f'stroke="#6a3412" stroke-width="1.2" stroke-dasharray="2,2"/>')
    d = 15
    out.append(f'<path d="M{cx},{cy - 22} L{cx + 22},{cy} L{cx},{cy + 22} '
               f'L{cx - 22},{cy} Z" fill="#7a3c14" fill-opacity="0.85" '
               f'stroke="#3d1c06" stroke-width="0.8"/>')
    for dx, dy in ((0, 0), (-d / 2, 0), (d / 2, 0), (0, -d / 2),
                   (0, d / 2)):
        out.append(f'<circle cx="{fmt(cx + dx)}" cy="{fmt(cy + dy)}" '
                   f'r="2.6" fill="#f7e2b8"/>')
    return out


def notepad(x0, y0, x1, y1):
    w = x1 - x0
    h = y1 - y0
    out = []
    out.append(f'<rect x="{x0 + 3}" y="{y0 + 4}" width="{w}" height="{h}" '
               f'fill="#2a1204" fill-opacity="0.4"/>')
    out.append(f'<rect x="{x0 + 1.5}" y="{y0 + 2}" width="{w}" height="{h}" '
               f'fill="#e8dfc8"/>')
    out.append(f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" '
               f'fill="url(#paper)" stroke="#b9ad8e" stroke-width="0.8"/>')
    # Ruled lines and the red margin.
    y = y0 + 22
    while y < y1 - 4:
        out.append(f'<rect x="{x0 + 1}" y="{y}" width="{w - 2}" height="0.8" '
                   f'fill="#7aa6d8" fill-opacity="0.55"/>')
        y += 14
    out.append(f'<rect x="{x0 + 8}" y="{y0 + 12}" width="1" '
               f'height="{h - 13}" fill="#e05a5a" fill-opacity="0.7"/>')
    # Spiral binding across the top.
    x = x0 + 12
    while x < x1 - 8:
        out.append(f'<circle cx="{x}" cy="{y0 + 7}" r="2.2" fill="#4a4236"/>')
        out.append(f'<path d="M{x - 2},{y0 + 7} C{x - 3},{y0 - 4} '
                   f'{x + 4},{y0 - 4} {x + 2.5},{y0 + 5}" fill="none" '
                   f'stroke="url(#ring)" stroke-width="2" '
                   f'stroke-linecap="round"/>')
        x += 11
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = (sys.argv[1] if len(sys.argv) > 1
              else os.path.join(here, "..", "resources", "dados"))
    os.makedirs(folder, exist_ok=True)
    for value in range(1, 7):
        write(folder, f"cara_v{value}.svg", die_face(96, 108, VIOLET, value))
        write(folder, f"cara_r{value}.svg", die_face(96, 103, RED, value))
    write(folder, "tapete_v.svg", bare_felt(96, 108))
    write(folder, "tapete_r.svg", bare_felt(96, 103))
    write(folder, "fondo.svg", background())
    write(folder, "icono.svg", icon())


if __name__ == "__main__":
    main()
