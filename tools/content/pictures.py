"""Small pictures for the shop, drawn from shapes and written as PNG files.

Every picture is a function of (u, v) in 0..1 (v up) giving an RGBA colour; the writer
samples it a few times per pixel so that edges come out smooth.
"""

import math
import struct
import zlib

WHITE = (1.0, 1.0, 1.0, 1.0)
CLEAR = (0.0, 0.0, 0.0, 0.0)
INK = (0.16, 0.1, 0.07, 1.0)


def write_png(path, width, height, shade, samples=3):
    rows = []
    for y in range(height):
        row = bytearray([0])  # no filter
        for x in range(width):
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    u = (x + (sx + 0.5) / samples) / width
                    v = 1.0 - (y + (sy + 0.5) / samples) / height
                    r, g, b, a = shade(u, v)
                    total[0] += r * a
                    total[1] += g * a
                    total[2] += b * a
                    total[3] += a
            n = samples * samples
            alpha = total[3] / n
            colour = [c / total[3] if total[3] > 0 else 0.0 for c in total[:3]]
            row += bytes(int(round(max(0.0, min(1.0, c)) * 255)) for c in colour + [alpha])
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(b"".join(rows), 9)))
        out.write(chunk(b"IEND", b""))


# Shapes: each takes a point and says whether it is inside.

def disc(cx, cy, r):
    return lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda u, v: ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1.0


def box(x0, y0, x1, y1):
    return lambda u, v: x0 <= u <= x1 and y0 <= v <= y1


def rounded_box(x0, y0, x1, y1, r):
    def inside(u, v):
        cx = min(max(u, x0 + r), x1 - r)
        cy = min(max(v, y0 + r), y1 - r)
        return (u - cx) ** 2 + (v - cy) ** 2 <= r * r
    return inside


def wide_rounded(aspect, r, tail=None):
    """A rounded box filling a picture `aspect` times as wide as it is high, with corners of
    radius `r` (a fraction of the height) that stay round when the picture is shown at that
    shape; `tail` (x0, x1, tip) adds a speech bubble's tail along the bottom."""
    bottom = 0.22 if tail else 0.02
    body = rounded_box(0.02, bottom, aspect - 0.02, 0.98, r)
    shapes = [lambda u, v: body(u * aspect, v)]
    if tail:
        x0, x1, tip = tail
        shapes.append(polygon([(x0, bottom + 0.05), (x1, bottom + 0.05), (tip, 0.0)]))
    return layers((union(*shapes), WHITE))


def polygon(points):
    def inside(u, v):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > v) != (yj > v) and u < (xj - xi) * (v - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def segment(x0, y0, x1, y1, width):
    def inside(u, v):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy)))
        return (u - x0 - t * dx) ** 2 + (v - y0 - t * dy) ** 2 <= (width / 2) ** 2
    return inside


def union(*shapes):
    return lambda u, v: any(s(u, v) for s in shapes)


def minus(shape, *holes):
    return lambda u, v: shape(u, v) and not any(h(u, v) for h in holes)


def layers(*pairs, background=CLEAR):
    """The colour of the last shape that holds the point."""
    def shade(u, v):
        colour = background
        for shape, paint in pairs:
            if shape(u, v):
                colour = paint
        return colour
    return shade


# The icons of the magic types: white shapes, so that a row can tint them if it wants to,
# drawn on a dark round badge so that each reads on paper and on glass alike.

def _star(cx, cy, outer, inner, points=5):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / points
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(corners)


SKULL = minus(
    union(disc(0.5, 0.56, 0.26), rounded_box(0.34, 0.2, 0.66, 0.45, 0.06)),
    disc(0.4, 0.55, 0.075), disc(0.6, 0.55, 0.075), polygon([(0.5, 0.46), (0.46, 0.38), (0.54, 0.38)]),
    box(0.42, 0.2, 0.445, 0.3), box(0.49, 0.2, 0.51, 0.3), box(0.555, 0.2, 0.58, 0.3))

FLAME = union(
    polygon([(0.5, 0.92), (0.66, 0.62), (0.74, 0.4), (0.7, 0.26), (0.6, 0.16), (0.4, 0.16), (0.3, 0.26),
             (0.26, 0.42), (0.34, 0.6), (0.4, 0.52), (0.42, 0.7)]),
    disc(0.5, 0.34, 0.2))

FROG = minus(
    union(ellipse(0.5, 0.4, 0.3, 0.2), disc(0.34, 0.62, 0.11), disc(0.66, 0.62, 0.11),
          ellipse(0.24, 0.2, 0.12, 0.05), ellipse(0.76, 0.2, 0.12, 0.05)),
    disc(0.34, 0.64, 0.045), disc(0.66, 0.64, 0.045),
    minus(ellipse(0.5, 0.38, 0.17, 0.07), ellipse(0.5, 0.43, 0.17, 0.07)))

FEATHER = union(
    polygon([(0.72, 0.86), (0.6, 0.78), (0.44, 0.6), (0.34, 0.4), (0.33, 0.3), (0.42, 0.32),
             (0.58, 0.46), (0.7, 0.66)]),
    segment(0.2, 0.12, 0.42, 0.38, 0.05))

SPARK = union(_star(0.5, 0.5, 0.4, 0.15, 4), _star(0.78, 0.78, 0.14, 0.05, 4))

ICONS = {
    "Poison": SKULL,
    "Fire": FLAME,
    "Frog": FROG,
    "Lightness": FEATHER,
    "Glow": SPARK,
}


def icon(shape, badge):
    return layers((disc(0.5, 0.5, 0.48), badge), (disc(0.5, 0.5, 0.48), badge), (shape, WHITE))


def label(shape, badge, paper=(0.96, 0.91, 0.78, 1.0)):
    """A flask's paper label: cream paper, a dark border and the type's badge."""
    border = minus(box(0.0, 0.0, 1.0, 1.0), box(0.06, 0.06, 0.94, 0.94))
    scaled = lambda u, v: shape(0.5 + (u - 0.5) / 0.7, 0.5 + (v - 0.5) / 0.7)
    return layers((box(0, 0, 1, 1), paper), (border, INK), (disc(0.5, 0.5, 0.34), badge), (scaled, WHITE))


def size_label(count, paper=(0.96, 0.91, 0.78, 1.0)):
    """An empty flask's label: one dot for each ingredient the flask takes (plain paper for 0)."""
    if count == 0:
        return layers((box(0, 0, 1, 1), paper))
    border = minus(box(0.0, 0.0, 1.0, 1.0), box(0.06, 0.06, 0.94, 0.94))
    spacing = 0.8 / count
    dots = union(*[disc(0.1 + spacing * (i + 0.5), 0.5, min(0.12, spacing * 0.38)) for i in range(count)])
    return layers((box(0, 0, 1, 1), paper), (border, INK), (dots, INK))


# Pictures of the screens.

ROUNDED = layers((rounded_box(0.02, 0.02, 0.98, 0.98, 0.3), WHITE))
ROUND = layers((disc(0.5, 0.5, 0.49), WHITE))
ARROW_DOWN = layers((union(box(0.38, 0.45, 0.62, 0.95), polygon([(0.12, 0.5), (0.88, 0.5), (0.5, 0.05)])), WHITE))
ARROW_UP = layers((union(box(0.38, 0.05, 0.62, 0.55), polygon([(0.12, 0.5), (0.88, 0.5), (0.5, 0.95)])), WHITE))
PAUSE = layers((box(0.28, 0.22, 0.43, 0.78), WHITE), (box(0.57, 0.22, 0.72, 0.78), WHITE))
HAND = layers(
    (union(rounded_box(0.3, 0.05, 0.78, 0.55, 0.12), rounded_box(0.4, 0.4, 0.54, 0.95, 0.07),
           rounded_box(0.56, 0.35, 0.68, 0.62, 0.06), rounded_box(0.68, 0.3, 0.8, 0.55, 0.06),
           rounded_box(0.18, 0.22, 0.34, 0.42, 0.07)), (0.12, 0.08, 0.06, 1.0)),
    (union(rounded_box(0.33, 0.08, 0.75, 0.52, 0.1), rounded_box(0.43, 0.43, 0.51, 0.92, 0.04),
           rounded_box(0.59, 0.38, 0.65, 0.59, 0.03), rounded_box(0.71, 0.33, 0.77, 0.52, 0.03),
           rounded_box(0.21, 0.25, 0.33, 0.39, 0.04)), (1.0, 0.93, 0.82, 1.0)))
FLASK_SYMBOL = layers(
    (union(disc(0.5, 0.32, 0.27), box(0.41, 0.45, 0.59, 0.82), box(0.35, 0.8, 0.65, 0.9)), INK),
    (union(disc(0.5, 0.32, 0.2), box(0.46, 0.45, 0.54, 0.8)), (0.85, 0.93, 1.0, 1.0)),
    (lambda u, v: disc(0.5, 0.32, 0.2)(u, v) and v < 0.36, (0.95, 0.4, 0.1, 1.0)))
SLOT = layers((minus(disc(0.5, 0.5, 0.48), disc(0.5, 0.5, 0.4)), (0.55, 0.45, 0.35, 0.6)))
STAR = layers((_star(0.5, 0.5, 0.48, 0.2), (0.9, 0.62, 0.05, 1.0)), (_star(0.5, 0.5, 0.4, 0.16), (1.0, 0.84, 0.2, 1.0)))
# Struck through: a red ring with a slash, laid over what is not wanted.
NO = layers((union(minus(disc(0.5, 0.5, 0.48), disc(0.5, 0.5, 0.38)), segment(0.2, 0.8, 0.8, 0.2, 0.1)),
             (0.85, 0.12, 0.1, 1.0)))

# A customer's verdict on the potion, read at a glance over its head: a green smile, a red frown.
_EYES = union(disc(0.36, 0.62, 0.075), disc(0.64, 0.62, 0.075))
SMILE = layers((disc(0.5, 0.5, 0.48), (0.16, 0.55, 0.22, 1.0)),
               (union(_EYES, minus(ellipse(0.5, 0.4, 0.25, 0.17), ellipse(0.5, 0.5, 0.27, 0.15))), WHITE))
FROWN = layers((disc(0.5, 0.5, 0.48), (0.75, 0.16, 0.12, 1.0)),
               (union(_EYES, minus(ellipse(0.5, 0.24, 0.25, 0.17), ellipse(0.5, 0.14, 0.27, 0.15))), WHITE))
QUESTION = layers(
    (union(minus(disc(0.5, 0.64, 0.24), disc(0.5, 0.64, 0.12), box(0.0, 0.3, 0.5, 0.62)),
           box(0.44, 0.3, 0.56, 0.48), disc(0.5, 0.14, 0.07)), INK))


# The page's icons on a phone's home screen: the flask on the shop's dark wood. The plain one
# rounds its own corners; the maskable one fills its square and keeps the flask inside the
# middle circle of 80% that every launcher's mask leaves whole.

APP_BACKGROUND = (0.11, 0.12, 0.15, 1.0)
_APP_BOARD = (0.33, 0.2, 0.12, 1.0)


def _scaled(shade, scale):
    """`shade` shrunk about the middle by `scale`, clear around it."""
    def scaled(u, v):
        su, sv = 0.5 + (u - 0.5) / scale, 0.5 + (v - 0.5) / scale
        return shade(su, sv) if 0.0 <= su <= 1.0 and 0.0 <= sv <= 1.0 else CLEAR
    return scaled


def _over(board, top):
    def shade(u, v):
        colour = top(u, v)
        return colour if colour[3] > 0.0 else board(u, v)
    return shade


APP_ICON = _over(layers((rounded_box(0.0, 0.0, 1.0, 1.0, 0.22), APP_BACKGROUND),
                        (rounded_box(0.08, 0.08, 0.92, 0.92, 0.17), _APP_BOARD)),
                 _scaled(FLASK_SYMBOL, 0.8))
MASKABLE_APP_ICON = _over(layers((box(0.0, 0.0, 1.0, 1.0), APP_BACKGROUND),
                                 (disc(0.5, 0.5, 0.4), _APP_BOARD)),
                          _scaled(FLASK_SYMBOL, 0.56))


def backdrop(plaster, wainscot, wood, aspect=16 / 9):
    """The shop's wall seen around the game where a window is wider (or much taller) than the
    game: plaster above a wooden rail, panelling below, darkening towards the sides so that
    the game in the middle stands out. Drawn for a picture `aspect` times as wide as high."""
    rail_low, rail_high = 0.3, 0.36
    planks = 14

    def shade(u, v):
        if rail_low <= v <= rail_high:
            colour = wood
        elif v < rail_low:
            seam = abs((u * planks) % 1.0 - 0.5) > 0.47
            colour = wood if seam else wainscot
        else:
            # a faint wash, lighter high up where the lamps are
            colour = tuple(c * (0.9 + 0.1 * v) for c in plaster[:3]) + (1.0,)
        side = abs(u - 0.5) * 2.0 * aspect / (aspect + 1.0)
        dim = 1.0 - 0.45 * side * side
        return tuple(c * dim for c in colour[:3]) + (1.0,)
    return shade
