#!/usr/bin/env python3
"""Draws the interface pictures no icon font has, and the inline sprite sheet of the texts.

    assets/ui/sprites/TextSprites.png + .json   the pictures <sprite=N> draws in a text: 0 silver coin,
                                                1 gold coin (the currency numbers), 2..4 bronze,
                                                silver and gold medals
    assets/ui/icons/coin_silver.png, coin_gold.png
    assets/ui/icons/medal_bronze.png, medal_silver.png, medal_gold.png
    assets/ui/icons/car_side.png                a white car seen from the side (tinted by the image)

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
        if inside_polygon(x, y, ribbon_l):
            colour = (0.80, 0.12, 0.16, 1.0)
        elif inside_polygon(x, y, ribbon_r):
            colour = (0.10, 0.30, 0.75, 1.0)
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
