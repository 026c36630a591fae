#!/usr/bin/env python3
"""Draws the interface pictures no icon font has, and the inline sprite sheet of the texts.

    assets/ui/sprites/TextSprites.png + .json   the pictures <sprite=N> draws in a text: 0 silver coin,
                                                1 gold coin (the currency numbers), 2..4 bronze,
                                                silver and gold medals
    assets/ui/icons/coin_silver.png, coin_gold.png
    assets/ui/icons/medal_bronze.png, medal_silver.png, medal_gold.png
    assets/ui/icons/car_side.png                a white car seen from the side (tinted by the image)
    assets/ui/icons/steering_wheel.png          the HUD's wheel: rim, three spokes, hub, a top mark
    assets/ui/icons/pedal.png                   a ribbed pedal in white (the HUD tints throttle and brake)
    assets/ui/icons/medal_none.png              the grey medal of a level not yet won
    assets/ui/icons/clock.png                   a white clock face (a level's best time)
    assets/ui/icons/mode_<mode>.png             each game mode's tile: its colour and a white sign
    assets/ui/icons/minimap_ring.png            the minimap's frame: a rounded square, a round window
    assets/ui/icons/gps_<kind>.png              the GPS turn arrows: straight, side and diagonal

Only the standard library: shapes are sampled 4 x 4 times per pixel and written as 8-bit RGBA PNGs.
Deterministic: run it again after changing a picture and commit the outputs. `--check DIR` remakes
the pictures in memory and fails when a committed one holds other pixels (or is missing).
"""
import json
import math
import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SAMPLES = 4
CELL = 64  # a sprite sheet cell, pixels


# ----------------------------------------------------------------------------------------- PNG
def png_bytes(width, height, rows):
    """rows: height lists of width (r, g, b, a) tuples, top row first."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def png_pixels(data):
    """(width, height, raw RGBA bytes) of a PNG this tool wrote (8-bit RGBA, filter 0); None otherwise."""
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        return None
    pos, width, height, idat = 8, 0, 0, b""
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 6:
                return None
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4 + 1
    if len(raw) != stride * height or any(raw[y * stride] != 0 for y in range(height)):
        return None
    return width, height, b"".join(raw[y * stride + 1:(y + 1) * stride] for y in range(height))


# -------------------------------------------------------------------------------------- shapes
def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def over(dst, src):
    """src (r, g, b, a in 0..1) over dst."""
    a = src[3] + dst[3] * (1 - src[3])
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    return tuple((src[i] * src[3] + dst[i] * dst[3] * (1 - src[3])) / a for i in range(3)) + (a,)


def inside_polygon(x, y, points):
    hit = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def star(cx, cy, outer, inner, points=5):
    out = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        angle = -math.pi / 2 + k * math.pi / points
        out.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return out


def render(width, height, shade):
    """Samples shade(x, y) -> (r, g, b, a) in 0..1 (y down, pixel units) into PNG rows."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shade(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    acc[0] += c[0] * c[3]
                    acc[1] += c[1] * c[3]
                    acc[2] += c[2] * c[3]
                    acc[3] += c[3]
            n = SAMPLES * SAMPLES
            a = acc[3] / n
            if a <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(min(1.0, v / acc[3]) * 255)) for v in acc[:3]) + (int(round(a * 255)),))
        rows.append(row)
    return rows


COIN_TONES = {
    # rim, face, light, mark
    "silver": ((0.42, 0.45, 0.50), (0.74, 0.77, 0.82), (0.94, 0.96, 0.98), (0.52, 0.55, 0.60)),
    "gold": ((0.66, 0.40, 0.04), (0.98, 0.74, 0.16), (1.00, 0.93, 0.55), (0.78, 0.50, 0.06)),
    "bronze": ((0.45, 0.24, 0.10), (0.80, 0.50, 0.26), (0.95, 0.74, 0.52), (0.55, 0.31, 0.14)),
    "none": ((0.30, 0.33, 0.36), (0.42, 0.45, 0.48), (0.52, 0.55, 0.58), (0.34, 0.37, 0.40)),
}


def coin_shader(tone, size):
    rim, face, light, mark = COIN_TONES[tone]
    c = size / 2.0
    outer = size * 0.47
    inner = size * 0.37
    mark_star = star(c, c + size * 0.01, size * 0.22, size * 0.09)

    def shade(x, y):
        d = math.hypot(x - c, y - c)
        if d > outer:
            return (0, 0, 0, 0)
        # Light from the top left across the face.
        t = max(0.0, min(1.0, ((x - c) + (y - c)) / (2 * outer) + 0.5))
        if d > inner:
            colour = mix(mix(light, rim, 0.35), rim, t)
        else:
            colour = mix(light, face, min(1.0, t * 1.4))
            if inside_polygon(x, y, mark_star):
                colour = mix(mark, rim, t * 0.5)
        return colour + (1.0,)

    return shade


def medal_shader(tone, size):
    coin = coin_shader(tone, size * 0.78)
    off_x, off_y = size * 0.11, size * 0.22
    ribbon_l = [(size * 0.22, 0), (size * 0.42, 0), (size * 0.56, size * 0.40), (size * 0.36, size * 0.40)]
    ribbon_r = [(size * 0.58, 0), (size * 0.78, 0), (size * 0.64, size * 0.40), (size * 0.44, size * 0.40)]

    def shade(x, y):
        colour = (0, 0, 0, 0)
        grey = tone == "none"
        if inside_polygon(x, y, ribbon_l):
            colour = (0.36, 0.38, 0.40, 1.0) if grey else (0.80, 0.12, 0.16, 1.0)
        elif inside_polygon(x, y, ribbon_r):
            colour = (0.30, 0.32, 0.34, 1.0) if grey else (0.10, 0.30, 0.75, 1.0)
        return over(colour, coin(x - off_x, y - off_y))

    return shade


def car_shader(width, height):
    # A saloon from the side in white: body, cabin with windows cut out, two wheels.
    w, h = float(width), float(height)
    body = [(0.03 * w, 0.70 * h), (0.04 * w, 0.50 * h), (0.20 * w, 0.45 * h), (0.33 * w, 0.22 * h), (0.66 * w, 0.22 * h),
            (0.80 * w, 0.45 * h), (0.96 * w, 0.50 * h), (0.97 * w, 0.70 * h)]
    window_front = [(0.52 * w, 0.29 * h), (0.63 * w, 0.29 * h), (0.72 * w, 0.45 * h), (0.52 * w, 0.45 * h)]
    window_back = [(0.36 * w, 0.29 * h), (0.48 * w, 0.29 * h), (0.48 * w, 0.45 * h), (0.27 * w, 0.45 * h)]
    wheels = [(0.24 * w, 0.72 * h), (0.76 * w, 0.72 * h)]
    tyre, hub = 0.14 * h * 1.35, 0.06 * h * 1.35

    def shade(x, y):
        for cx, cy in wheels:
            d = math.hypot(x - cx, y - cy)
            if d <= hub:
                return (1, 1, 1, 1)
            if d <= hub * 1.45:
                return (0, 0, 0, 0)
            if d <= tyre:
                return (1, 1, 1, 1)
            if d <= tyre * 1.12:
                return (0, 0, 0, 0)  # a gap between tyre and arch
        if inside_polygon(x, y, window_front) or inside_polygon(x, y, window_back):
            return (0, 0, 0, 0)
        if inside_polygon(x, y, body):
            return (1, 1, 1, 1)
        return (0, 0, 0, 0)

    return shade


def wheel_shader(size):
    c = size / 2.0
    rim_out, rim_in, hub = size * 0.48, size * 0.38, size * 0.14
    spoke = size * 0.055

    def on_segment(x, y, ax, ay, bx, by, half):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= half

    spokes = [(c + math.cos(a) * rim_in, c + math.sin(a) * rim_in) for a in (0.0, math.pi, math.pi / 2)]

    def shade(x, y):
        d = math.hypot(x - c, y - c)
        if d > rim_out:
            return (0, 0, 0, 0)
        # The top of the rim carries an orange mark, so a turned wheel reads as turned.
        if d >= rim_in and abs(x - c) < size * 0.05 and y < c:
            return (1.0, 0.58, 0.0, 1.0)
        if d >= rim_in:
            t = (d - rim_in) / (rim_out - rim_in)
            g = 0.30 + 0.25 * math.sin(t * math.pi)
            return (g, g, g + 0.02, 1.0)
        if d <= hub:
            return (0.16, 0.16, 0.18, 1.0) if d < hub * 0.8 else (0.40, 0.40, 0.42, 1.0)
        for sx, sy in spokes:
            if on_segment(x, y, c, c, sx, sy, spoke):
                return (0.36, 0.36, 0.38, 1.0)
        return (0, 0, 0, 0)

    return shade


def pedal_shader(width, height):
    w, h = float(width), float(height)
    radius = min(w, h) * 0.18

    def shade(x, y):
        # A rounded plate with darker ribs across it.
        qx = min(max(x, radius), w - radius)
        qy = min(max(y, radius), h - radius)
        if math.hypot(x - qx, y - qy) > radius or x < 0 or y < 0 or x > w or y > h:
            return (0, 0, 0, 0)
        inset = min(w, h) * 0.12
        if inset < x < w - inset and inset < y < h - inset:
            rib = int((y - inset) / ((h - 2 * inset) / 7.0))
            if rib % 2 == 1:
                return (0.55, 0.55, 0.55, 1.0)
        return (1.0, 1.0, 1.0, 1.0)

    return shade


def clock_shader(size):
    c = size / 2.0

    def shade(x, y):
        d = math.hypot(x - c, y - c)
        if d > size * 0.46:
            return (0, 0, 0, 0)
        if d > size * 0.38:
            return (1, 1, 1, 1)
        # Hands at ten past ten... read as a clock at any size: one up, one to the right.
        if abs(x - c) < size * 0.045 and c - size * 0.28 < y <= c + size * 0.04:
            return (1, 1, 1, 1)
        if abs(y - c) < size * 0.045 and c - size * 0.04 <= x < c + size * 0.22:
            return (1, 1, 1, 1)
        return (0, 0, 0, 0)

    return shade


def hand_shader(size):
    """A white pointing hand with a dark outline, the index finger up (y down in pixel units)."""
    s = float(size)

    def body(x, y, grow):
        g = grow * s
        finger = rounded_box(x, y, s * 0.40 - g, s * 0.04 - g, s * 0.58 + g, s * 0.62 + g, s * 0.09 + g)
        palm = rounded_box(x, y, s * 0.24 - g, s * 0.46 - g, s * 0.80 + g, s * 0.94 + g, s * 0.14 + g)
        thumb = rounded_box(x, y, s * 0.12 - g, s * 0.52 - g, s * 0.34 + g, s * 0.76 + g, s * 0.10 + g)
        return finger or palm or thumb

    def shade(x, y):
        if body(x, y, 0.0):
            # The folded fingers: thin creases across the palm.
            for k in (0.58, 0.70, 0.82):
                if s * 0.58 < x < s * 0.78 and abs(y - s * k) < s * 0.012:
                    return (0.15, 0.17, 0.20, 1.0)
            return (1.0, 1.0, 1.0, 1.0)
        if body(x, y, 0.035):
            return (0.10, 0.12, 0.16, 1.0)
        return (0, 0, 0, 0)

    return shade


def rounded_box(x, y, x0, y0, x1, y1, r):
    qx = min(max(x, x0 + r), x1 - r)
    qy = min(max(y, y0 + r), y1 - r)
    return x0 <= x <= x1 and y0 <= y <= y1 and math.hypot(x - qx, y - qy) <= r


def in_ring(x, y, cx, cy, r0, r1):
    return r0 <= math.hypot(x - cx, y - cy) <= r1


def sign_of(mode):
    """The white sign of a mode as a test in unit coordinates (0..1, y down)."""
    car = car_shader(1, 1)

    def car_at(x, y, x0, y0, w, h):
        return car((x - x0) / w, (y - y0) / h)[3] > 0 if x0 <= x <= x0 + w and y0 <= y <= y0 + h else False

    if mode == "Freeride":
        return lambda x, y: car_at(x, y, 0.12, 0.25, 0.76, 0.5)
    if mode == "Park":
        def park(x, y):
            stem = 0.34 <= x <= 0.46 and 0.20 <= y <= 0.80
            bowl = x >= 0.46 and in_ring(x, y, 0.50, 0.38, 0.07, 0.18)
            return stem or bowl or (0.40 <= x <= 0.50 and (0.20 <= y <= 0.31 or 0.45 <= y <= 0.56))
        return park
    if mode == "Arrive":
        def pin(x, y):
            if math.hypot(x - 0.5, y - 0.40) <= 0.08:
                return False
            return math.hypot(x - 0.5, y - 0.40) <= 0.21 or inside_polygon(x, y, [(0.32, 0.50), (0.68, 0.50), (0.5, 0.84)])
        return pin
    if mode == "Truck":
        def truck(x, y):
            for cx in (0.30, 0.72):
                d = math.hypot(x - cx, y - 0.68)
                if d <= 0.085:
                    return d > 0.035
                if d <= 0.11:
                    return False
            box = 0.12 <= x <= 0.60 and 0.28 <= y <= 0.66
            cab = inside_polygon(x, y, [(0.63, 0.40), (0.78, 0.40), (0.88, 0.54), (0.88, 0.66), (0.63, 0.66)])
            return box or cab
        return truck
    if mode == "Checkpoint":
        def flag(x, y):
            return (0.28 <= x <= 0.34 and 0.18 <= y <= 0.84) or inside_polygon(x, y, [(0.34, 0.20), (0.78, 0.33), (0.34, 0.48)])
        return flag
    if mode == "Race":
        def chequered(x, y):
            if 0.24 <= x <= 0.30 and 0.18 <= y <= 0.84:
                return True
            if 0.30 <= x <= 0.78 and 0.20 <= y <= 0.52:
                return (int((x - 0.30) / 0.12) + int((y - 0.20) / 0.107)) % 2 == 0 or not (0.32 <= x <= 0.76 and 0.22 <= y <= 0.50)
            return False
        return chequered
    if mode == "Drift":
        def drift(x, y):
            if car_at(x, y, 0.30, 0.22, 0.60, 0.40):
                return True
            return x < 0.34 and any(abs(math.hypot(x - 0.55, y - 0.5) - r) < 0.022 for r in (0.30, 0.38)) and y > 0.45
        return drift
    if mode == "Bills":
        def note(x, y):
            if not rounded_box(x, y, 0.14, 0.30, 0.86, 0.70, 0.04):
                return False
            return not rounded_box(x, y, 0.19, 0.35, 0.81, 0.65, 0.03) or math.hypot(x - 0.5, y - 0.5) <= 0.10
        return note
    if mode == "Velocity":
        def gauge(x, y):
            d = math.hypot(x - 0.5, y - 0.62)
            if y <= 0.64 and 0.26 <= d <= 0.34:
                return True
            # The needle, far over to the right.
            ax, ay, bx, by = 0.5, 0.62, 0.70, 0.42
            t = max(0.0, min(1.0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
            return math.hypot(x - (ax + t * (bx - ax)), y - (ay + t * (by - ay))) <= 0.03 or d <= 0.06
        return gauge
    if mode == "DragRace":
        def tree(x, y):
            if rounded_box(x, y, 0.36, 0.14, 0.64, 0.86, 0.06):
                return any(math.hypot(x - 0.5, y - cy) <= 0.08 for cy in (0.27, 0.50, 0.73)) or \
                    not rounded_box(x, y, 0.39, 0.17, 0.61, 0.83, 0.04)
            return False
        return tree
    raise ValueError(mode)


MODE_COLOURS = [("Freeride", (0.24, 0.55, 0.74)), ("Park", (0.0, 0.65, 0.35)), ("Arrive", (0.95, 0.61, 0.07)),
                ("Truck", (0.56, 0.27, 0.68)), ("Checkpoint", (0.87, 0.29, 0.22)), ("Race", (0.85, 0.11, 0.38)),
                ("Drift", (0.12, 0.53, 0.90)), ("Bills", (0.26, 0.63, 0.28)), ("Velocity", (0.96, 0.32, 0.12)),
                ("DragRace", (0.37, 0.21, 0.69))]


def mode_tile(mode, colour, size):
    sign = sign_of(mode)
    light = tuple(min(1.0, c * 1.25 + 0.06) for c in colour)

    def shade(x, y):
        u, v = x / size, y / size
        if not rounded_box(u, v, 0.02, 0.02, 0.98, 0.98, 0.14):
            return (0, 0, 0, 0)
        if sign(u, v):
            return (1, 1, 1, 1)
        return mix(light, colour, v) + (1.0,)

    return shade


def minimap_ring_shader(size, hole):
    """The minimap's frame: a rounded square with a round window of radius `hole` (a share of the
    half side) cut out, so the square map under it shows as a disc."""
    c = size / 2.0
    corner = size * 0.09

    def shade(x, y):
        if not rounded_box(x, y, 0, 0, size, size, corner):
            return (0, 0, 0, 0)
        d = math.hypot(x - c, y - c)
        if d < c * hole:
            return (0, 0, 0, 0)
        # A light inner edge, so the window reads on dark streets and on the sea alike.
        return (1, 1, 1, 1) if d < c * hole + size * 0.012 else (0.16, 0.16, 0.18, 1)

    return shade


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def turn_arrow_shader(size, kind):
    """A white GPS turn arrow (y down): "straight" up, "side" up then right, "diagonal" up then up-right.
    The HUD mirrors the side and diagonal pictures for the left turns."""
    u = size / 128.0
    half = 9 * u
    base = (64 * u, 120 * u)
    if kind == "straight":
        path, tip, angle = [base, (64 * u, 40 * u)], (64 * u, 8 * u), -math.pi / 2
    elif kind == "side":
        path, tip, angle = [base, (52 * u, 60 * u), (92 * u, 60 * u)], (122 * u, 60 * u), 0.0
    else:
        path, tip, angle = [base, (56 * u, 70 * u), (88 * u, 38 * u)], (112 * u, 14 * u), -math.pi / 4
    head_len, head_half = 34 * u, 28 * u
    bx, by = tip[0] - math.cos(angle) * head_len, tip[1] - math.sin(angle) * head_len
    nx, ny = -math.sin(angle), math.cos(angle)
    head = [tip, (bx + nx * head_half, by + ny * head_half), (bx - nx * head_half, by - ny * head_half)]

    def shade(x, y):
        if inside_polygon(x, y, head):
            return (1, 1, 1, 1)
        for (ax, ay), (cx, cy) in zip(path, path[1:]):
            if segment_distance(x, y, ax, ay, cx, cy) <= half:
                return (1, 1, 1, 1)
        return (0, 0, 0, 0)

    return shade


# ------------------------------------------------------------------------------------- outputs
def pictures():
    """Every output: path under assets/ -> bytes."""
    out = {}
    cells = [coin_shader("silver", CELL), coin_shader("gold", CELL), medal_shader("bronze", CELL),
             medal_shader("silver", CELL), medal_shader("gold", CELL)]
    names = ["coin_silver", "coin_gold", "medal_bronze", "medal_silver", "medal_gold"]
    cell_rows = [render(CELL, CELL, shade) for shade in cells]
    sheet_rows = [sum((cell[y] for cell in cell_rows), []) for y in range(CELL)]
    out["ui/sprites/TextSprites.png"] = png_bytes(CELL * len(cells), CELL, sheet_rows)
    sheet = {"texture": "ui/sprites/TextSprites.png",
             "sprites": [{"name": n, "rect": [i * CELL, 0, CELL, CELL]} for i, n in enumerate(names)]}
    out["ui/sprites/TextSprites.json"] = (json.dumps(sheet, indent=2) + "\n").encode()
    for name, rows in zip(names, cell_rows):
        out["ui/icons/%s.png" % name] = png_bytes(CELL, CELL, rows)
    out["ui/icons/car_side.png"] = png_bytes(128, 64, render(128, 64, car_shader(128, 64)))
    out["ui/icons/steering_wheel.png"] = png_bytes(128, 128, render(128, 128, wheel_shader(128)))
    out["ui/icons/pedal.png"] = png_bytes(64, 96, render(64, 96, pedal_shader(64, 96)))
    out["ui/icons/clock.png"] = png_bytes(CELL, CELL, render(CELL, CELL, clock_shader(CELL)))
    out["ui/icons/hand.png"] = png_bytes(128, 128, render(128, 128, hand_shader(128)))
    grey = medal_shader("none", CELL)
    out["ui/icons/medal_none.png"] = png_bytes(CELL, CELL, render(CELL, CELL, grey))
    out["ui/icons/minimap_ring.png"] = png_bytes(128, 128, render(128, 128, minimap_ring_shader(128, 0.92)))
    for kind in ("straight", "side", "diagonal"):
        out["ui/icons/gps_%s.png" % kind] = png_bytes(128, 128, render(128, 128, turn_arrow_shader(128, kind)))
    for mode, colour in MODE_COLOURS:
        out["ui/icons/mode_%s.png" % mode] = png_bytes(96, 96, render(96, 96, mode_tile(mode, colour, 96)))
    return out


def same(path, want):
    try:
        with open(path, "rb") as f:
            have = f.read()
    except OSError:
        return False
    if path.endswith(".png"):
        return png_pixels(have) is not None and png_pixels(have) == png_pixels(want)
    return have == want


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        bad = [p for p, data in sorted(pictures().items()) if not same(os.path.join(argv[2], p), data)]
        for p in bad:
            print("differs from what tools/ui/make_icons.py makes: assets/%s" % p)
        return 1 if bad else 0
    if len(argv) != 1:
        print("usage: make_icons.py [--check ASSETS_DIR]")
        return 2
    for path, data in pictures().items():
        full = os.path.join(ROOT, "assets", path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
