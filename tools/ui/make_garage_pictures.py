#!/usr/bin/env python3
"""Draws the garage's item pictures (assets/ui/garage/), named as the item lists look them up:

    carPaint.png                  the paint swatch, white (each paint item tints it with its colour)
    paint_race.png                the race paints' swatch: a body colour with two stripes
    paint_distorsion.png          the distortion paints' swatch: bands of colour
    spoiler_1.png, spoiler_2.png  a low lip and a tall wing on struts (the spoiler objects' names)
    exhaust_0.png .. exhaust_2.png one round pipe, twin pipes, a wide oval pipe
    wheel_steel.png, wheel_chrome.png, wheel_black.png, wheel_gold.png   the wheel objects' pictures
    upgradespeed.png, upgradeacceleration.png, upgradegrip.png, upgraderace.png   the upgrade kits
    upgradeKit.png, wheel.png, exhaust.png, spoiler.png, paint.png               the five categories
    selection.png                 the selected item's frame (white, tinted by the item)
    gift.png                      the gift mark

Same sampling and PNG writer as make_icons.py. Deterministic: run it again after changing a picture
and commit the outputs (the template registry lists them in `_AccesoryImages`). `--check DIR` remakes
the pictures in memory and fails when a committed one holds other pixels (or is missing).
"""
import math
import os
import sys

from make_icons import ROOT, in_ring, inside_polygon, png_bytes, render, rounded_box, same, segment_distance

SIZE = 96
CLEAR = (0.0, 0.0, 0.0, 0.0)
WHITE = (1.0, 1.0, 1.0, 1.0)
INK = (0.93, 0.95, 0.97, 1.0)
DARK = (0.13, 0.15, 0.19, 1.0)
STEEL = (0.62, 0.66, 0.70, 1.0)
ACCENT = (0.94, 0.69, 0.13, 1.0)


def layered(layers):
    """The topmost of (test(u, v), colour) layers, in unit coordinates (0..1, y down)."""
    def shade(x, y):
        u, v = x / SIZE, y / SIZE
        for test, colour in reversed(layers):
            c = colour(u, v) if callable(colour) else colour
            if test(u, v):
                return c
        return CLEAR

    return shade


def box(x0, y0, x1, y1, r=0.0):
    return lambda u, v: rounded_box(u, v, x0, y0, x1, y1, r)


def disc(cx, cy, r):
    return lambda u, v: math.hypot(u - cx, v - cy) <= r


def ring(cx, cy, r0, r1):
    return lambda u, v: in_ring(u, v, cx, cy, r0, r1)


def poly(points):
    return lambda u, v: inside_polygon(u, v, points)


def line(ax, ay, bx, by, half):
    return lambda u, v: segment_distance(u, v, ax, ay, bx, by) <= half


def any_of(*tests):
    return lambda u, v: any(t(u, v) for t in tests)


# ---- paints ------------------------------------------------------------------------------------
def swatch_shape():
    return box(0.08, 0.08, 0.92, 0.92, 0.16)


def car_paint():
    # White with a soft sheen, so the tint reads as a glossy paint.
    def sheen(u, v):
        k = 0.86 + 0.14 * max(0.0, 1.0 - math.hypot(u - 0.35, v - 0.3) * 1.6)
        return (k, k, k, 1.0)

    return layered([(swatch_shape(), sheen)])


def race_paint():
    return layered([(swatch_shape(), (0.80, 0.12, 0.12, 1.0)),
                    (lambda u, v: swatch_shape()(u, v) and (0.34 <= u <= 0.44 or 0.56 <= u <= 0.66), WHITE)])


def distorsion_paint():
    bands = [(0.55, 0.20, 0.85, 1.0), (0.15, 0.65, 0.90, 1.0), (0.20, 0.80, 0.45, 1.0), (0.95, 0.75, 0.15, 1.0),
             (0.90, 0.25, 0.35, 1.0)]

    def band(u, v):
        w = (u + v + 0.12 * math.sin(u * 12.0)) / 2.0
        return bands[min(len(bands) - 1, int(w * len(bands)))]

    return layered([(swatch_shape(), band)])


# ---- parts -------------------------------------------------------------------------------------
def car_tail():
    """The rear of a car body seen from the side, the part pictures' common base."""
    return poly([(0.05, 0.78), (0.05, 0.58), (0.30, 0.52), (0.42, 0.40), (0.80, 0.40), (0.95, 0.55), (0.95, 0.78)])


def spoiler(kind):
    body = (car_tail(), (0.30, 0.34, 0.40, 1.0))
    if kind == 1:
        # A low lip on the boot lid.
        return layered([body, (poly([(0.62, 0.40), (0.93, 0.40), (0.97, 0.30), (0.70, 0.33)]), ACCENT)])
    return layered([body,
                    (any_of(box(0.66, 0.22, 0.70, 0.42), box(0.84, 0.22, 0.88, 0.42)), DARK),
                    (box(0.56, 0.14, 0.98, 0.23, 0.03), ACCENT)])


def exhaust(kind):
    bumper = (box(0.05, 0.30, 0.95, 0.80, 0.10), (0.30, 0.34, 0.40, 1.0))
    if kind == 0:
        pipes = [(ring(0.50, 0.60, 0.00, 0.13), STEEL), (disc(0.50, 0.60, 0.08), DARK)]
    elif kind == 1:
        pipes = [(any_of(disc(0.34, 0.60, 0.12), disc(0.66, 0.60, 0.12)), STEEL),
                 (any_of(disc(0.34, 0.60, 0.075), disc(0.66, 0.60, 0.075)), DARK)]
    else:
        pipes = [(box(0.22, 0.48, 0.78, 0.74, 0.13), ACCENT), (box(0.28, 0.53, 0.72, 0.69, 0.08), DARK)]
    return layered([bumper] + pipes)


WHEEL_TONES = {
    "steel": ((0.55, 0.58, 0.62, 1.0), 5),
    "chrome": ((0.90, 0.92, 0.96, 1.0), 10),
    "black": ((0.22, 0.23, 0.26, 1.0), 6),
    "gold": ((0.95, 0.74, 0.20, 1.0), 7),
}


def wheel_picture(tone, spokes, tyre=(0.09, 0.09, 0.10, 1.0)):
    def spoke(u, v):
        a = math.atan2(v - 0.5, u - 0.5)
        r = math.hypot(u - 0.5, v - 0.5)
        step = 2 * math.pi / spokes
        k = (a % step) / step
        return 0.10 <= r <= 0.32 and (k < 0.22 or k > 0.78)

    return layered([(disc(0.5, 0.5, 0.46), tyre),
                    (ring(0.5, 0.5, 0.30, 0.35), tone),
                    (spoke, tone),
                    (disc(0.5, 0.5, 0.11), tone),
                    (disc(0.5, 0.5, 0.045), DARK)])


def wheel(name):
    tone, spokes = WHEEL_TONES[name]
    return wheel_picture(tone, spokes)


# ---- upgrade kits -----------------------------------------------------------------------------
def kit_speed():
    def dial(u, v):
        return in_ring(u, v, 0.5, 0.58, 0.34, 0.42) and v <= 0.66

    def ticks(u, v):
        r = math.hypot(u - 0.5, v - 0.58)
        a = math.degrees(math.atan2(0.58 - v, u - 0.5))
        return 0.26 <= r <= 0.33 and v <= 0.62 and abs(((a + 90) % 30) - 15) > 12

    return layered([(dial, INK), (ticks, INK), (line(0.5, 0.58, 0.74, 0.36, 0.035), ACCENT),
                    (disc(0.5, 0.58, 0.06), INK)])


def kit_acceleration():
    bolt = [(0.58, 0.08), (0.26, 0.54), (0.48, 0.54), (0.40, 0.92), (0.76, 0.40), (0.54, 0.40), (0.64, 0.08)]
    return layered([(poly(bolt), ACCENT)])


def kit_grip():
    def tread(u, v):
        return box(0.28, 0.10, 0.72, 0.90, 0.12)(u, v) and not (0.42 <= u <= 0.58 and ((v * 8) % 1.0) < 0.45)

    return layered([(box(0.28, 0.10, 0.72, 0.90, 0.12), DARK), (tread, INK)])


def kit_race():
    def flag(u, v):
        if not (0.24 <= u <= 0.86 and 0.14 <= v <= 0.58):
            return False
        return (int((u - 0.24) / 0.124) + int((v - 0.14) / 0.11)) % 2 == 0

    return layered([(box(0.16, 0.10, 0.22, 0.92), INK), (box(0.24, 0.14, 0.86, 0.58), DARK), (flag, INK)])


# ---- categories -------------------------------------------------------------------------------
def category_kit():
    head = any_of(ring(0.30, 0.30, 0.10, 0.20), line(0.30, 0.30, 0.80, 0.80, 0.07))
    gap = poly([(0.10, 0.22), (0.26, 0.26), (0.22, 0.10)])
    return layered([(lambda u, v: head(u, v) and not gap(u, v), INK), (disc(0.78, 0.78, 0.05), ACCENT)])


def category_wheel():
    return wheel_picture(INK, 5, tyre=(0.36, 0.40, 0.46, 1.0))


def category_exhaust():
    return layered([(box(0.08, 0.44, 0.62, 0.64, 0.06), INK), (disc(0.72, 0.54, 0.16), INK), (disc(0.72, 0.54, 0.09), DARK),
                    (any_of(disc(0.90, 0.36, 0.05), disc(0.94, 0.24, 0.035)), (0.70, 0.74, 0.80, 1.0))])


def category_spoiler():
    return layered([(any_of(box(0.30, 0.40, 0.36, 0.70), box(0.64, 0.40, 0.70, 0.70)), INK),
                    (box(0.12, 0.26, 0.88, 0.40, 0.05), INK),
                    (box(0.06, 0.70, 0.94, 0.80, 0.04), (0.70, 0.74, 0.80, 1.0))])


def category_paint():
    can = box(0.30, 0.30, 0.70, 0.90, 0.06)
    return layered([(can, INK), (box(0.38, 0.18, 0.62, 0.30, 0.03), INK), (box(0.30, 0.46, 0.70, 0.66), ACCENT),
                    (any_of(disc(0.80, 0.16, 0.04), disc(0.88, 0.26, 0.03), disc(0.76, 0.30, 0.025)), ACCENT)])


# ---- marks ------------------------------------------------------------------------------------
def selection():
    return layered([(lambda u, v: rounded_box(u, v, 0.01, 0.01, 0.99, 0.99, 0.12) and
                     not rounded_box(u, v, 0.06, 0.06, 0.94, 0.94, 0.08), WHITE)])


def gift():
    red = (0.90, 0.22, 0.21, 1.0)
    return layered([(box(0.14, 0.40, 0.86, 0.90, 0.04), red), (box(0.08, 0.28, 0.92, 0.42, 0.03), red),
                    (any_of(box(0.44, 0.28, 0.56, 0.90), box(0.08, 0.33, 0.92, 0.38)), ACCENT),
                    (any_of(ring(0.38, 0.20, 0.04, 0.10), ring(0.62, 0.20, 0.04, 0.10)), ACCENT)])


def pictures():
    shaders = {
        "carPaint": car_paint(), "paint_race": race_paint(), "paint_distorsion": distorsion_paint(),
        "spoiler_1": spoiler(1), "spoiler_2": spoiler(2),
        "exhaust_0": exhaust(0), "exhaust_1": exhaust(1), "exhaust_2": exhaust(2),
        "upgradespeed": kit_speed(), "upgradeacceleration": kit_acceleration(), "upgradegrip": kit_grip(),
        "upgraderace": kit_race(),
        "upgradeKit": category_kit(), "wheel": category_wheel(), "exhaust": category_exhaust(),
        "spoiler": category_spoiler(), "paint": category_paint(),
        "selection": selection(), "gift": gift(),
    }
    for name in WHEEL_TONES:
        shaders["wheel_" + name] = wheel(name)
    return {f"ui/garage/{name}.png": png_bytes(SIZE, SIZE, render(SIZE, SIZE, shade)) for name, shade in sorted(shaders.items())}


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        bad = [p for p, data in sorted(pictures().items()) if not same(os.path.join(argv[2], p), data)]
        for p in bad:
            print("differs from what tools/ui/make_garage_pictures.py makes: assets/%s" % p)
        return 1 if bad else 0
    if len(argv) != 1:
        print("usage: make_garage_pictures.py [--check ASSETS_DIR]")
        return 2
    for path, data in pictures().items():
        full = os.path.join(ROOT, "assets", path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
