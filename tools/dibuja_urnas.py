#!/usr/bin/env python3
"""Draws the pictures of the urn program as SVG files.

Writes into resources/urnas/ (next to this tools/ folder):
  fondo.svg                  the reception hall, 789 x 544: the batch's
                             hopper, the wall with its sign, the belt, the
                             control desk with the seven plates, the Lote and
                             Resultados panels and the chart's board
  cinta1.svg, cinta2.svg     the belt, 550 x 70, one step apart
  aceptable.svg              an acceptable part (a whole steel gear), 40 x 40
  defectuosa.svg             a defective part (a rusty, broken gear), 40 x 40
  vacia1.svg .. vacia5.svg   the empty slots 1..5, 40 x 40
  icono.svg                  the program's icon, 64 x 64

Every picture that lies over the background is the background's own
drawing seen through a window at its place (cut()), so that it joins the
background without a seam: the empty slots and the belt frames are the
background under them, and the parts are drawn over the background of slot
1. The wall behind the five slots changes only from top to bottom, so a
part looks the same in every slot.  Light comes from the upper left.

Usage: python3 tools/dibuja_urnas.py [output folder]
"""

import math

from svg import SANS, Document, dlu, dlu_rect, el, mix, num, output_folder, pts, rounded_rect_path

W, H = 789, 544

# Places of the program's controls, in client pixels.
CINTA = dlu(158, 136) + (550, 70)                # the belt's picture
CASILLAS = [dlu(223 + 66 * k, 112) for k in range(5)]  # slots 1..5, 40 x 40
PIEZA = 40
SLIDER = dlu_rect(365, 5, 155, 22)
GRAFICO = dlu_rect(230, 185, 275, 140)
CAMPOS_X, CAMPOS_W, CAMPOS_H = dlu(161, 0)[0], *dlu(33, 12)   # the fields
CAMPOS = {                                       # field -> top
    "Tamaño N": dlu(0, 209)[1],
    "Defectuosas (%)": dlu(0, 225)[1],
    "Muestra": dlu(0, 269)[1],
    "Tamaño muestral": dlu(0, 285)[1],
    "Defectuosas": dlu(0, 300)[1],
}
PLACAS = [                                       # x 29..99 inclusive
    ("REINICIAR", 323, 339),
    ("OPCIONES", 355, 370),
    ("JUGAR", 385, 400),
    ("TEORÍA", 415, 430),
    ("EJERCICIOS", 445, 460),
    ("DATOS", 470, 486),
    ("FINALIZAR", 500, 516),
]
PLACA_X1, PLACA_X2 = 29, 99

SUELO = 272      # where the wall meets the floor
ZOCALO = 150     # top of the wall's darker lower part
MESA = 298       # top of the control desk

# Colours.
PARED = "#d9dee2"
PARED_BAJA = "#9fb2b8"
SUELO_C = "#8e8a82"
MESA_C = "#4c5d6c"
AMARILLO = "#f0b81c"
GOMA = "#2b2d2f"


# --------------------------------------------------------------------------
# Helpers
# --------------------------------------------------------------------------

def cut(x, y, w, h, draw):
    """The picture of w x h pixels that draw() makes at (x, y) of the
    background: the same drawing, moved by whole pixels."""
    d = Document(w, h)
    with d.group(f"translate({-x},{-y})"):
        draw(d)
    return d


def engranaje(cx, cy, r_ext, r_int, dientes, giro=0.0, roto=None):
    """Path of a gear: `dientes` teeth between radii r_int and r_ext; the
    tooth numbered `roto` is broken off at its root."""
    p = []
    paso = 2 * math.pi / dientes
    for i in range(dientes):
        a = giro + i * paso
        exterior = r_int + (r_ext - r_int) * 0.18 if i == roto else r_ext
        for da, r in ((-0.30, r_int), (-0.17, exterior), (0.17, exterior), (0.30, r_int)):
            if i == roto and r != r_int:
                # A jagged stump where the tooth broke.
                r = exterior + (0.9 if da < 0 else -0.6)
            p.append((cx + r * math.cos(a + da * paso), cy + r * math.sin(a + da * paso)))
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in p) + " Z"


def pieza(d, cx, cy, r, defectuosa, giro=0.0, detalle=True):
    """A part: a whole steel gear with a green hub, or a rusty gear with a
    broken tooth, a crack and a red hub."""
    r_int = r * 0.80
    if defectuosa:
        cuerpo = d.radial([(0, "#e7a27a"), (0.55, "#b4532c"), (1, "#6e2a12")],
                          cx - r * 0.35, cy - r * 0.4, r * 1.5, user=True)
        borde, cubo, cubo_o = "#4a1806", "#d8322a", "#7a0f0c"
    else:
        cuerpo = d.radial([(0, "#ffffff"), (0.45, "#c9d3da"), (1, "#6c7a86")],
                          cx - r * 0.35, cy - r * 0.4, r * 1.5, user=True)
        borde, cubo, cubo_o = "#36424c", "#39b54a", "#17662a"
    # Contact shadow on the belt.
    sombra = d.radial([(0, "#000000", 0.45), (1, "#000000", 0)], 0, 0, 1, user=True)
    with d.group(f"translate({num(cx + r * 0.1)},{num(cy + r * 0.98)}) scale({num(r * 0.8)},{num(r * 0.16)})"):
        d.add(el("circle", cx=0, cy=0, r=1, fill=sombra))
    d.add(el("path", d=engranaje(cx, cy, r, r_int, 10, giro, 3 if defectuosa else None),
             fill=cuerpo, stroke=borde, stroke_width=max(0.6, r * 0.05), stroke_linejoin="round"))
    # The web inside the teeth, a little darker, and the hub.
    d.add(el("circle", cx=cx, cy=cy, r=r * 0.58, fill="none", stroke=borde,
             stroke_opacity=0.45, stroke_width=max(0.5, r * 0.04)))
    brillo = d.radial([(0, mix(cubo, "#ffffff", 0.6)), (1, cubo)],
                      cx - r * 0.12, cy - r * 0.14, r * 0.4, user=True)
    d.add(el("circle", cx=cx, cy=cy, r=r * 0.34, fill=brillo, stroke=cubo_o,
             stroke_width=max(0.5, r * 0.05)))
    d.add(el("circle", cx=cx, cy=cy, r=r * 0.12, fill="#1b1f22"))
    if not detalle:
        return
    if defectuosa:
        # A crack from the broken tooth towards the hub, and rust spots.
        a = giro + 3 * 2 * math.pi / 10
        x0, y0 = cx + r * 0.78 * math.cos(a), cy + r * 0.78 * math.sin(a)
        x1, y1 = cx + r * 0.36 * math.cos(a + 0.35), cy + r * 0.36 * math.sin(a + 0.35)
        xm, ym = (x0 + x1) / 2 + r * 0.08, (y0 + y1) / 2 - r * 0.06
        d.add(el("polyline", points=pts([(x0, y0), (xm, ym), (x1, y1)]), fill="none",
                 stroke="#1a0802", stroke_width=max(0.8, r * 0.07), stroke_linecap="round",
                 stroke_linejoin="round"))
        for fx, fy, fr in ((-0.45, 0.25, 0.09), (0.3, 0.5, 0.07), (-0.2, -0.5, 0.06)):
            d.add(el("circle", cx=cx + fx * r, cy=cy + fy * r, r=fr * r, fill="#5a1f08", fill_opacity=0.7))
    else:
        # The shine of polished steel on the upper left.
        d.add(el("path", d=f"M{num(cx - r * 0.62)},{num(cy - r * 0.1)} "
                           f"Q{num(cx - r * 0.6)},{num(cy - r * 0.6)} {num(cx - r * 0.1)},{num(cy - r * 0.64)}",
                 fill="none", stroke="#ffffff", stroke_opacity=0.8, stroke_width=max(0.6, r * 0.07),
                 stroke_linecap="round"))


def tornillo(d, x, y, r=1.8):
    d.add(el("circle", cx=x + 0.4, cy=y + 0.5, r=r, fill="#000000", fill_opacity=0.35))
    d.add(el("circle", cx=x, cy=y, r=r, fill=d.radial([(0, "#f4f6f8"), (1, "#6d7780")], 0.35, 0.3, 0.8)))
    d.add(el("line", x1=x - r * 0.6, y1=y - r * 0.6, x2=x + r * 0.6, y2=y + r * 0.6, stroke="#3a4048",
             stroke_width=0.6))


def rotulo(d, x, y, texto, size, anchor="start", color="#f3f6f8"):
    """Painted lettering with a dark relief, legible on the desk."""
    d.text(x + 0.8, y + 0.9, texto, size, "#101820", weight="bold", anchor=anchor, op=0.8)
    d.text(x, y, texto, size, color, weight="bold", anchor=anchor)


# --------------------------------------------------------------------------
# The hall
# --------------------------------------------------------------------------

def franjas(d, x, y, w, h, arriba, abajo):
    """A vertical gradient as rows of one pixel, each of one flat colour: it
    draws the same pixels wherever a cut moves it, where a gradient's
    rounding may differ by one level."""
    for k in range(h):
        d.add(el("rect", x=x, y=y + k, width=w, height=1, fill=mix(arriba, abajo, k / max(1, h - 1))))


def pared(d):
    """The wall and the floor. Below the sign the wall changes only from top
    to bottom, which the slots rely on."""
    d.add(el("rect", x=0, y=0, width=W, height=SUELO,
             fill=d.linear([(0, "#eef1f3"), (1, PARED)], 0, 0, 0, ZOCALO, user=True)))
    franjas(d, 0, ZOCALO, W, SUELO - ZOCALO, mix(PARED_BAJA, "#ffffff", 0.12), mix(PARED_BAJA, "#000000", 0.12))
    # A painted rail between the two colours of the wall.
    d.add(el("rect", x=0, y=ZOCALO - 3, width=W, height=5, fill="#2f6f8f"))
    d.add(el("rect", x=0, y=ZOCALO - 3, width=W, height=1.2, fill="#8fc3dc"))
    d.add(el("rect", x=0, y=ZOCALO + 2, width=W, height=1.2, fill="#1b3f52", fill_opacity=0.6))
    # Floor of smooth concrete with a yellow line along the wall.
    franjas(d, 0, SUELO, W, MESA - SUELO, "#6f6c66", SUELO_C)
    d.add(el("rect", x=0, y=SUELO, width=W, height=2, fill="#4b4944"))
    d.add(el("rect", x=0, y=SUELO + 9, width=W, height=3, fill=AMARILLO, fill_opacity=0.85))


def ventanas(d):
    """High windows of the hall, with the sky behind."""
    cielo = d.linear([(0, "#8fc4ea"), (1, "#d8ecf8")], 0, 70, 0, 128, user=True)
    for x in (252, 356):
        d.add(el("rect", x=x - 3, y=67, width=92, height=66, rx=2, fill="#5c6a74"))
        d.add(el("rect", x=x, y=70, width=86, height=60, fill=cielo))
        for k in (1, 2):
            d.add(el("rect", x=x + k * 86 / 3 - 1, y=70, width=2, height=60, fill="#5c6a74"))
        d.add(el("rect", x=x, y=99, width=86, height=2, fill="#5c6a74"))
        d.add(el("path", d=f"M{x + 8},{130} L{x + 40},{70} L{x + 52},{70} L{x + 20},{130} Z", fill="#ffffff",
                 fill_opacity=0.25))
        d.add(el("rect", x=x - 5, y=133, width=96, height=4, fill="#c3cbd1", stroke="#7c8890", stroke_width=0.6))


def letrero(d):
    """The sign of the reception control, an enamelled plate on the wall."""
    x, y, w, h = 458, 70, 268, 66
    d.add(el("rect", x=x + 3, y=y + 4, width=w, height=h, rx=6, fill="#000000", fill_opacity=0.22))
    d.add(el("rect", x=x, y=y, width=w, height=h, rx=6,
             fill=d.linear([(0, "#3d8fba"), (1, "#1d5a7f")], 0, y, 0, y + h, user=True),
             stroke="#123a52", stroke_width=1.2))
    d.add(el("rect", x=x + 5, y=y + 5, width=w - 10, height=h - 10, rx=4, fill="none", stroke="#e8f4fb",
             stroke_width=1.6))
    for tx, ty in ((x + 11, y + 11), (x + w - 11, y + 11), (x + 11, y + h - 11), (x + w - 11, y + h - 11)):
        tornillo(d, tx, ty, 2)
    d.text(x + w / 2 + 1, y + 32 + 1, "CONTROL DE RECEPCIÓN", 19, "#0b2a3c", weight="bold")
    d.text(x + w / 2, y + 32, "CONTROL DE RECEPCIÓN", 19, "#ffffff", weight="bold")
    d.text(x + w / 2, y + 53, "Inspección de las piezas del lote", 12.5, "#d8ecf8", weight="bold")


def bandeja_slider(d):
    """The recess where the slider lies, in the slider's colour, and its
    caption."""
    x, y, w, h = SLIDER
    d.add(el("rect", x=x - 5, y=y - 4, width=w + 10, height=h + 8, rx=5,
             fill=d.linear([(0, "#7c8890"), (1, "#4d5860")], 0, y - 4, 0, y + h + 4, user=True),
             stroke="#333b41", stroke_width=1))
    d.add(el("rect", x=x, y=y, width=w, height=h, fill="rgb(244,206,152)"))
    d.add(el("rect", x=x, y=y, width=w, height=1.5, fill="#000000", fill_opacity=0.25))
    d.text(x + w / 2, y + h + 17, "Piezas de la muestra, de 5 en 5", 12, "#2c3a44", weight="bold")


def tolva(d):
    """The hopper that holds the batch, on its stand, and the chute that
    takes each part to the left end of the belt."""
    # Stand.
    for x in (46, 196):
        d.add(el("rect", x=x, y=196, width=9, height=SUELO + 12 - 196,
                 fill=d.linear([(0, "#5d6973"), (0.4, "#a9b4bc"), (1, "#4a545c")], x, 0, x + 9, 0, user=True)))
        d.add(el("rect", x=x - 4, y=SUELO + 10, width=17, height=4, rx=1, fill="#3c444a"))
    d.add(el("rect", x=52, y=236, width=148, height=6, fill="#6e7a83"))
    d.add(el("ellipse", cx=126, cy=SUELO + 15, rx=95, ry=4, fill="#000000", fill_opacity=0.25))
    # Chute from the mouth of the hopper down to the belt.
    d.add(el("path", d="M150,196 L326,212 L326,220 L150,206 Z",
             fill=d.linear([(0, "#c7d0d6"), (1, "#7a8790")], 0, 196, 0, 220, user=True),
             stroke="#465058", stroke_width=1))
    d.add(el("path", d="M150,193 L327,209", fill="none", stroke="#465058", stroke_width=2.4,
             stroke_linecap="round"))
    # Body: a trapezoid of sheet steel, painted.
    cuerpo = d.linear([(0, "#f3c53a"), (0.55, AMARILLO), (1, "#b9860b")], 24, 0, 228, 0, user=True)
    d.add(el("path", d="M30,62 L222,62 L176,200 L76,200 Z", fill="#000000", fill_opacity=0.2,
             transform="translate(3,4)"))
    d.add(el("path", d="M30,62 L222,62 L176,200 L76,200 Z", fill=cuerpo, stroke="#6e4e06", stroke_width=1.5,
             stroke_linejoin="round"))
    # The parts heaped at the top, seen over the rim.
    heap = [(52, 58, 0), (72, 52, 1), (92, 56, 0), (112, 50, 0), (132, 55, 1), (152, 51, 0), (172, 57, 0),
            (192, 54, 1), (62, 44, 0), (84, 40, 0), (104, 38, 1), (126, 36, 0), (148, 39, 0), (170, 42, 1),
            (94, 26, 0), (118, 23, 0), (140, 27, 1), (160, 30, 0), (76, 30, 1), (128, 12, 0), (106, 14, 0)]
    for i, (x, y, defect) in enumerate(heap):
        pieza(d, x + 2, y + 9, 11, defect == 1, giro=i * 0.7, detalle=False)
    # Rim over the heap's foot, and stencilled lettering.
    d.add(el("rect", x=26, y=58, width=200, height=9, rx=2,
             fill=d.linear([(0, "#fde08a"), (1, "#c38f10")], 0, 58, 0, 67, user=True), stroke="#6e4e06",
             stroke_width=1.2))
    d.add(el("path", d="M34,76 L218,76", stroke="#6e4e06", stroke_opacity=0.5, stroke_width=1))
    d.text(127, 118, "LOTE", 30, "#2a2208", weight="bold")
    d.text(127, 140, "piezas para revisar", 11.5, "#3b2f08", weight="bold")
    # Hazard stripes along the bottom edge.
    for k in range(7):
        x = 82 + k * 14
        d.add(el("path", d=f"M{x},{186} L{x + 7},{186} L{x + 1},{197} L{x - 6},{197} Z", fill="#1e1e1e",
                 fill_opacity=0.85))
    for x, y in ((40, 72), (212, 72)):
        tornillo(d, x, y, 2.2)


def cinta(d, paso):
    """The conveyor belt, as frame `paso` (0 or 1) of its motion: the rubber
    belt round two drums and its rollers, the side beam, the legs. Between
    the two frames the marks on the belt move half their spacing and the
    drums and rollers turn."""
    x0, y0 = CINTA[0], CINTA[1]
    r = 17                                   # drums
    c1, c2 = x0 + 19, x0 + CINTA[2] - 20     # drum centres
    cy = y0 + r
    g = 7                                    # thickness of the belt
    # Shadow on the floor.
    d.add(el("ellipse", cx=(c1 + c2) / 2, cy=SUELO + 15, rx=(c2 - c1) / 2 + 25, ry=5, fill="#000000",
             fill_opacity=0.28))
    # Legs with feet, and a brace.
    for x in (c1 + 32, (c1 + c2) / 2 - 4, c2 - 44):
        d.add(el("rect", x=x, y=cy + 10, width=8, height=SUELO + 12 - cy - 10,
                 fill=d.linear([(0, "#4e5861"), (0.45, "#a3adb5"), (1, "#3f474e")], x, 0, x + 8, 0, user=True)))
        d.add(el("rect", x=x - 4, y=SUELO + 10, width=16, height=4, rx=1, fill="#353b40"))
    d.add(el("rect", x=c1 + 36, y=cy + 36, width=c2 - c1 - 76, height=4, fill="#5f6a73"))
    # The belt: a band round both drums.
    fuera = (f"M{c1},{y0} H{c2} A{r},{r} 0 0 1 {c2},{y0 + 2 * r} H{c1} "
             f"A{r},{r} 0 0 1 {c1},{y0} Z")
    d.add(el("path", d=fuera, fill=GOMA))
    d.add(el("rect", x=c1, y=y0, width=c2 - c1, height=1.5, fill="#767c82"))
    # Rollers under the top run, seen between the belt and the beam.
    dentro = y0 + g
    d.add(el("rect", x=c1, y=dentro, width=c2 - c1, height=2 * r - 2 * g, fill="#1b1d1f"))
    for x in range(c1 + 26, c2 - 12, 26):
        rodillo = d.radial([(0, "#e3e8ec"), (1, "#6b7680")], 0.35, 0.3, 0.8)
        d.add(el("circle", cx=x, cy=dentro + 3.2, r=3.2, fill=rodillo))
        a = math.radians(paso * 45)
        d.add(el("line", x1=x - 2.4 * math.cos(a), y1=dentro + 3.2 - 2.4 * math.sin(a),
                 x2=x + 2.4 * math.cos(a), y2=dentro + 3.2 + 2.4 * math.sin(a), stroke="#3b434a",
                 stroke_width=0.9))
    # Side beam in safety yellow between the drums.
    viga = d.linear([(0, "#ffd65a"), (0.5, AMARILLO), (1, "#a87a08")], 0, dentro + 7, 0, y0 + 2 * r - g, user=True)
    d.add(el("rect", x=c1 + 6, y=dentro + 7, width=c2 - c1 - 12, height=2 * r - 2 * g - 7, fill=viga,
             stroke="#5e4304", stroke_width=0.8))
    for x in range(c1 + 30, c2 - 20, 62):
        tornillo(d, x, dentro + 7 + (2 * r - 2 * g - 7) / 2, 1.6)
    # Light marks across the belt: they run to the right on top and back
    # to the left underneath.
    sep = 22
    x = c1 + paso * sep / 2
    while x < c2 - 3:
        d.add(el("path", d=f"M{num(x)},{y0 + 1.5} h4 l-2,{g - 2.5} h-4 Z", fill="#b7bcc0"))
        xb = c1 + c2 - x - 4
        d.add(el("path", d=f"M{num(xb)},{y0 + 2 * r - 1.5} h4 l2,{-(g - 2.5)} h-4 Z", fill="#6d7378"))
        x += sep
    # The drums, with six spokes that turn.
    for c in (c1, c2):
        d.add(el("circle", cx=c, cy=cy, r=r - g + 2, fill=d.radial([(0, "#e9eef1"), (0.7, "#9aa6af"),
                                                                   (1, "#55606a")], 0.35, 0.3, 0.8),
                 stroke="#2c3238", stroke_width=1))
        for k in range(6):
            a = math.radians(paso * 30 + k * 60)
            d.add(el("line", x1=c + 3 * math.cos(a), y1=cy + 3 * math.sin(a), x2=c + (r - g) * math.cos(a),
                     y2=cy + (r - g) * math.sin(a), stroke="#3a434b", stroke_width=2, stroke_linecap="round"))
        d.add(el("circle", cx=c, cy=cy, r=3, fill="#2c3238"))
    # Motor box under the right drum.
    d.add(el("rect", x=c2 - 36, y=cy + 16, width=30, height=18, rx=2,
             fill=d.linear([(0, "#3f86b4"), (1, "#1f4f70")], 0, cy + 16, 0, cy + 34, user=True),
             stroke="#123046", stroke_width=0.8))
    for k in range(4):
        d.add(el("rect", x=c2 - 32 + k * 7, y=cy + 19, width=2, height=12, fill="#163a52", fill_opacity=0.7))


# --------------------------------------------------------------------------
# The control desk
# --------------------------------------------------------------------------

def mesa(d):
    """The desk under the hall: painted steel with a bevel and rivets."""
    d.add(el("rect", x=0, y=MESA, width=W, height=H - MESA,
             fill=d.linear([(0, "#6a7d8d"), (0.08, MESA_C), (1, "#34414c")], 0, MESA, 0, H, user=True)))
    d.add(el("rect", x=0, y=MESA, width=W, height=2, fill="#9fb3c2"))
    d.add(el("rect", x=0, y=MESA + 2, width=W, height=2, fill="#1c252c", fill_opacity=0.5))
    d.add(el("rect", x=1.5, y=MESA + 5.5, width=W - 3, height=H - MESA - 7, fill="none", stroke="#8aa0b0",
             stroke_opacity=0.35, stroke_width=1))
    for x in (8, W - 8):
        for y in (MESA + 12, H - 8):
            tornillo(d, x, y, 2)


def panel(d, x, y, w, h, titulo):
    """A recessed panel with its heading painted above it."""
    d.add(el("rect", x=x, y=y, width=w, height=h, rx=5, fill="#1f2930", fill_opacity=0.55))
    d.add(el("rect", x=x + 1, y=y + 1, width=w - 1, height=h - 1, rx=5, fill="none", stroke="#a9bccb",
             stroke_opacity=0.45, stroke_width=1))
    rotulo(d, x + 8, y - 5, titulo, 13)


def placa(d, texto, y1, y2):
    """A command plate: a raised steel button with a blue enamel face and
    the command in white capitals."""
    x1, x2 = PLACA_X1, PLACA_X2
    w, h = x2 - x1 + 1, y2 - y1 + 1
    d.add(el("path", d=rounded_rect_path(x1 + 1.5, y1 + 2, w, h, 4), fill="#000000", fill_opacity=0.45))
    d.add(el("path", d=rounded_rect_path(x1, y1, w, h, 4),
             fill=d.linear([(0, "#f2f5f7"), (0.45, "#aeb9c1"), (1, "#5f6b74")], 0, y1, 0, y2 + 1, user=True),
             stroke="#283038", stroke_width=0.8))
    m = 2.2
    d.add(el("path", d=rounded_rect_path(x1 + m, y1 + m, w - 2 * m, h - 2 * m, 2.6),
             fill=d.linear([(0, "#2f7fc0"), (0.5, "#1c5d98"), (1, "#123f6c")], 0, y1 + m, 0, y2 - m, user=True),
             stroke="#0c2a48", stroke_width=0.6))
    d.add(el("path", d=rounded_rect_path(x1 + m + 1, y1 + m + 0.8, w - 2 * m - 2, h / 2 - m, 2),
             fill="#ffffff", fill_opacity=0.18))
    size = 9.5 if len(texto) <= 9 else 8.6
    ty = y1 + h / 2 + size * 0.36
    d.text(x1 + w / 2, ty + 0.8, texto, size, "#06182a", weight="bold")
    d.text(x1 + w / 2, ty, texto, size, "#ffffff", weight="bold")


def campos(d):
    """The Lote and Resultados panels with the labels of their fields."""
    panel(d, 108, 326, 194, 66, "Lote")
    panel(d, 108, 424, 194, 90, "Resultados")
    for texto, y in CAMPOS.items():
        rotulo(d, CAMPOS_X - 7, y + 14, texto, 11.5, anchor="end")
        # A dark rim round each field.
        d.add(el("rect", x=CAMPOS_X - 2, y=y - 2, width=CAMPOS_W + 4, height=CAMPOS_H + 4, rx=2, fill="#10171c",
                 fill_opacity=0.6))


def pizarra(d):
    """The steel frame that holds the chart."""
    x, y, w, h = GRAFICO
    d.add(el("rect", x=x - 9, y=y - 8, width=w + 18, height=h + 16, rx=6, fill="#000000", fill_opacity=0.3,
             transform="translate(2,3)"))
    d.add(el("rect", x=x - 9, y=y - 8, width=w + 18, height=h + 16, rx=6,
             fill=d.linear([(0, "#dfe6eb"), (0.5, "#9eabb5"), (1, "#5c6873")], 0, y - 8, 0, y + h + 8, user=True),
             stroke="#2b333a", stroke_width=1))
    d.add(el("rect", x=x - 1, y=y - 1, width=w + 2, height=h + 2, fill="#ffffff", stroke="#3a434a",
             stroke_width=1))
    for tx, ty in ((x - 4.5, y - 3.5), (x + w + 4.5, y - 3.5), (x - 4.5, y + h + 3.5), (x + w + 4.5, y + h + 3.5)):
        tornillo(d, tx, ty, 1.7)


def mandos(d):
    """The column that holds the seven plates."""
    d.add(el("rect", x=18, y=310, width=92, height=220, rx=6, fill="#1f2930", fill_opacity=0.5))
    d.add(el("rect", x=19, y=311, width=91, height=219, rx=6, fill="none", stroke="#a9bccb",
             stroke_opacity=0.4, stroke_width=1))
    for texto, y1, y2 in PLACAS:
        placa(d, texto, y1, y2)


# --------------------------------------------------------------------------
# Pictures
# --------------------------------------------------------------------------

def escena(d, paso=0):
    pared(d)
    ventanas(d)
    letrero(d)
    bandeja_slider(d)
    tolva(d)
    cinta(d, paso)
    mesa(d)
    mandos(d)
    campos(d)
    pizarra(d)


def fondo():
    d = Document(W, H)
    escena(d)
    return d


def casilla_vacia(s):
    x, y = CASILLAS[s - 1]
    return cut(x, y, PIEZA, PIEZA, escena)


def cinta_paso(paso):
    x, y, w, h = CINTA
    return cut(x, y, w, h, lambda d: escena(d, paso))


def pieza_suelta(defectuosa):
    """A part standing on the belt, over the wall of slot 1 (the same in
    every slot)."""
    d = casilla_vacia(1)
    pieza(d, PIEZA / 2, PIEZA - 18, 16.5, defectuosa, giro=0.15)
    return d


def icono():
    d = Document(64, 64)
    d.add(el("rect", x=2, y=2, width=60, height=60, rx=10,
             fill=d.linear([(0, "#3d8fba"), (1, "#1d5a7f")]), stroke="#123a52", stroke_width=1.5))
    d.add(el("rect", x=6, y=48, width=52, height=8, rx=4, fill=GOMA))
    pieza(d, 22, 30, 15, False, giro=0.2)
    pieza(d, 43, 31, 13, True, giro=0.5)
    return d


def main():
    folder = output_folder("urnas")
    fondo().save(folder, "fondo.svg")
    for paso in (0, 1):
        cinta_paso(paso).save(folder, f"cinta{paso + 1}.svg")
    for s in range(1, 6):
        casilla_vacia(s).save(folder, f"vacia{s}.svg")
    pieza_suelta(False).save(folder, "aceptable.svg")
    pieza_suelta(True).save(folder, "defectuosa.svg")
    icono().save(folder, "icono.svg")


if __name__ == "__main__":
    main()
