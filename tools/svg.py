"""Small SVG writer shared by the picture tools of PELVANTO.

Every program has its own picture tool under tools/ (dibuja_dados.py for
the dice program, dibuja_lanzador.py for the launcher, and so on), which
draws that program's pictures and writes them as resources/<program>/*.svg.
The tools only describe shapes; this module turns them into text, so that
all pictures share one number format, one document header and one way of
naming gradients.

How a new tool uses it
----------------------
Draw each picture at its pixel size: a picture shown in a 120 x 80 area is
a Document(120, 80) whose coordinates are pixels, so nothing is scaled when
the program shows it.  In outline::

    import svg

    def lamp(on):
        d = svg.Document(120, 80)
        base = "#f5a623" if on else svg.mix("#f5a623", "#000000", 0.5)
        glass = d.radial([(0, "#ffffff"), (1, base)], 0.4, 0.35, 0.7)
        d.add(svg.el("circle", cx=60, cy=40, r=30, fill=glass))
        d.text(60, 75, "LUZ", 12, "#202020", weight="bold")
        return d

    def main():
        folder = svg.output_folder("myprogram")
        lamp(False).save(folder, "lamp_off.svg")
        lamp(True).save(folder, "lamp_on.svg")

The tool then runs as ``python3 tools/dibuja_<name>.py [folder]``: with no
argument it rewrites resources/<program>/, with one it writes into that
folder instead, which is how a change to a tool is checked against the
committed pictures (the files must come out the same, or draw the same).

The programs draw these files with Qt's SVG renderer.  What it draws
reliably, and so all a picture should use, is the SVG Tiny 1.2 profile that
the header declares: the basic shapes (rect, circle, ellipse, line,
polyline, polygon), paths, linear and radial gradients, text, transforms,
strokes and fill or stroke opacity.  Filters, masks, clipping paths,
patterns and style sheets are outside that profile: do not rely on them.  A
soft glow is a radial gradient fading to transparent (see Document.halo), a
shadow is a shape of low fill opacity.
"""

import os
import sys
from contextlib import contextmanager

SANS = "Liberation Sans"
SERIF = "Liberation Serif"

HEADER = '<?xml version="1.0" encoding="UTF-8"?>'


# --------------------------------------------------------------------------
# Text of numbers, attributes and elements
# --------------------------------------------------------------------------

def num(v, places=2):
    """Short text of a number: integers as they are, other numbers rounded
    to `places` decimals without useless zeros, and never "-0"."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.{places}f}"
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(kw):
    """Attribute text of a dict, in its order.

    A key names an attribute with "_" in place of "-" (font_size is
    font-size); a trailing "_" is dropped, for names that are Python words.
    Values that are None are left out and numbers go through num().
    """
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if isinstance(v, (int, float)):
            v = num(v)
        parts.append(f'{name}="{v}"')
    return " ".join(parts)


def el(tag, **kw):
    """An empty element: el("rect", x=0, y=0, width=4, height=2, fill="#fff")."""
    return f"<{tag} {attrs(kw)}/>"


def pts(points):
    """Text of a list of (x, y) points, for polyline and polygon."""
    return " ".join(f"{num(float(x))},{num(float(y))}" for x, y in points)


def escape(text):
    """Text made safe to place inside an element."""
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def mix(c1, c2, t):
    """Colour between two #rrggbb colours: c1 at t = 0, c2 at t = 1."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def rounded_rect_path(x, y, w, h, r):
    """Path data of a rectangle whose corners are rounded with radius r
    (quadratic corners, close enough to arcs at these sizes)."""
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} "
            f"Q{num(x + w)},{num(y)} {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} Q{num(x + w)},{num(y + h)} "
            f"{num(x + w - r)},{num(y + h)} H{num(x + r)} "
            f"Q{num(x)},{num(y + h)} {num(x)},{num(y + h - r)} "
            f"V{num(y + r)} Q{num(x)},{num(y)} {num(x + r)},{num(y)} Z")


# --------------------------------------------------------------------------
# Dialog units
# --------------------------------------------------------------------------

def dlu(x, y):
    """A point or a size of a dialog template, given in dialog units, in
    client pixels, converted as the programs place their controls: x times
    6 / 4 and y times 13 / 8, each rounded to the nearest pixel (a half
    up).  A background drawn around a control takes its place from here."""
    return (x * 6 + 2) // 4, (y * 13 + 4) // 8


def dlu_rect(x, y, w, h):
    """A control of a dialog template, in dialog units, as client pixels:
    left, top, width and height, each converted on its own."""
    return dlu(x, y) + dlu(w, h)


def dlu_box(x, y, w, h):
    """The same control's edges: left, top, and the first column and row
    past it on the right and at the bottom."""
    left, top, width, height = dlu_rect(x, y, w, h)
    return left, top, left + width, top + height


# --------------------------------------------------------------------------
# Document
# --------------------------------------------------------------------------

class Document:
    """One picture: a defs block of gradients and a body of elements.

    Gradient methods add the gradient to the defs under a new id and return
    the paint to use, "url(#id)", so a picture never has to name them.
    """

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    def _id(self, prefix):
        self.n += 1
        return f"{prefix}{self.n}"

    @staticmethod
    def _stops(stops):
        """Stops given as (offset, colour) or (offset, colour, opacity).

        Offsets keep up to four decimals, so that finely spaced stops (a
        banded wood, say) stay apart; an opacity of 1 is left out.
        """
        out = []
        for s in stops:
            off, colour = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            extra = f' stop-opacity="{num(float(op))}"' if op != 1 else ""
            out.append(f'<stop offset="{num(float(off), 4)}" '
                       f'stop-color="{colour}"{extra}/>')
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Linear gradient from (x1, y1) to (x2, y2).

        By default the points are fractions of the painted shape's bounding
        box (the default runs from top to bottom); with user=True they are
        coordinates of the picture.
        """
        gid = self._id("l")
        u = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{num(float(x1))}" '
            f'y1="{num(float(y1))}" x2="{num(float(x2))}" '
            f'y2="{num(float(y2))}"{u}>{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None,
               user=False, transform=None):
        """Radial gradient of centre (cx, cy) and radius r, with an optional
        focus (fx, fy) and gradient transform.

        Units as in linear(): fractions of the bounding box by default,
        picture coordinates with user=True.  A unit circle (0, 0, 1) in user
        space with a "translate(..) scale(..)" transform makes an elliptical
        gradient.
        """
        gid = self._id("r")
        u = ' gradientUnits="userSpaceOnUse"' if user else ""
        f = ""
        if fx is not None:
            f += f' fx="{num(float(fx))}"'
        if fy is not None:
            f += f' fy="{num(float(fy))}"'
        t = f' gradientTransform="{transform}"' if transform else ""
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{num(float(cx))}" '
            f'cy="{num(float(cy))}" r="{num(float(r))}"{f}{u}{t}>'
            f'{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def add(self, s):
        """Appends the text of an element (see el()) to the body."""
        self.body.append(s)

    @contextmanager
    def group(self, transform):
        """Elements added inside the with block go into a <g> with that
        transform: ``with d.group("translate(10,5) rotate(15)"): ...``."""
        self.add(f'<g transform="{transform}">')
        yield self
        self.add("</g>")

    def text(self, x, y, s, size, fill, family=SANS, weight=None,
             anchor="middle", style=None, op=None):
        """A line of text; (x, y) is on its baseline, centred by default
        (anchor "start" or "end" for the other alignments, None for none)."""
        a = attrs(dict(x=x, y=y, font_family=family, font_size=size,
                       font_weight=weight, font_style=style,
                       text_anchor=anchor, fill=fill, fill_opacity=op))
        self.add(f"<text {a}>{escape(s)}</text>")

    def halo(self, cx, cy, r, colour, op=0.8, mid=0.35):
        """Round glow that fades out completely at its rim: opacity op at
        the centre and op * 0.55 at the fraction mid of the radius."""
        g = self.radial([(0, colour, op), (mid, colour, op * 0.55),
                         (1, colour, 0)], cx, cy, r, user=True)
        self.add(el("circle", cx=cx, cy=cy, r=r, fill=g))

    def halo_ellipse(self, cx, cy, rx, ry, colour, op=0.8, mid=0.35):
        """Elliptical glow, as halo() (a round gradient stretched)."""
        g = self.radial([(0, colour, op), (mid, colour, op * 0.55),
                         (1, colour, 0)], 0, 0, 1, user=True,
                        transform=f"translate({num(float(cx))},"
                                  f"{num(float(cy))}) "
                                  f"scale({num(float(rx))},{num(float(ry))})")
        self.add(el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=g))

    def xml(self):
        """Text of the whole file."""
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" '
                f'baseProfile="tiny" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        parts = [HEADER, head]
        if self.defs:
            parts.append("<defs>")
            parts.extend(self.defs)
            parts.append("</defs>")
        parts.extend(self.body)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"

    def save(self, folder, name):
        """Writes the picture as folder/name, in UTF-8."""
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(self.xml())


def output_folder(program):
    """Folder a tool writes into: the first command line argument if there
    is one, resources/<program>/ otherwise.  It is created if missing."""
    if len(sys.argv) > 1:
        folder = sys.argv[1]
    else:
        here = os.path.dirname(os.path.abspath(__file__))
        folder = os.path.join(here, "..", "resources", program)
    os.makedirs(folder, exist_ok=True)
    return folder
