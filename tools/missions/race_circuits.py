#!/usr/bin/env python3
"""Lays the race circuits and drag strips on the city's street grid.

A circuit is a closed loop of streets, given as the crossings it turns at in driving order (grid
indices: crossing (i, j) stands at (i * 100, j * 100), see docs/city.md). Its route points lie on
the centre of the right-hand lane (2.5 m right of the street axis): one in the middle of every turn
(where the city's own lane turns) and evenly spaced points along each street, never nearer to each
other than twice the driver's 10 m advance, so a driver that reaches one point is never already
within reach of the next and no bend is skipped. A drag strip is a straight stretch of one street.

Run as a script it writes assets/missions/circuits/Circuit<N>.json and DragStrip<N>.json: templates
whose root carries `RaceCarWayPoints` and whose children `WayPoint<k>` carry `WayPointSettings`. A
race mission template instances its circuit as a direct child. Imported, `circuits()` and
`drag_strips()` also give each course's start place and its checkpoint places, for the mission
templates. Output is deterministic; run it again after changing a course.

    tools/missions/race_circuits.py            # writes assets/missions/circuits/...
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "missions", "circuits")
STREET = 100.0        # street spacing of the grid, metres
LANE = 2.5            # lane centre, right of the axis
LANE_END = 10.0       # lanes end this far before a crossing's centre (the turns start there)
ADVANCE = 10.0        # the driver passes a point once it is nearer than this
MIN_SPACING = 2 * ADVANCE
SPACING = 25.0        # wanted spacing of the points along a street
FIRST_POINT = 30.0    # first and last straight point this far from a crossing's centre
RADIUS = 12.0         # reach of a point for the standings: the whole carriageway (8 m) and a margin
START_BACK = 15.0     # the start place stands this far before point 0
FINISH_AHEAD = 6.0    # the finish line stands this far ahead of the start place

# Closed loops, crossings in driving order. Every first street is at least two blocks long: the
# grid stands on it.
CIRCUITS = [
    [(0, 1), (0, 3), (2, 3), (2, 1)],                  # clockwise, 800 m
    [(-2, -1), (-2, 1), (1, 1), (1, -1)],              # clockwise, 1000 m
    [(2, -3), (2, -1), (0, -1), (0, -3)],              # anticlockwise, 800 m
    [(-3, 2), (-3, 5), (-1, 5), (-1, 3), (1, 3), (1, 2)],  # clockwise with a step, 1400 m
    [(3, 0), (3, 3), (5, 3), (5, 0)],                  # clockwise, 1000 m
]

# Straight strips: the crossing the cars start past, the heading (grid step) and the length.
DRAG_STRIPS = [
    ((3, -4), (0, 1), 400.0),
    ((-4, -2), (1, 0), 400.0),
    ((-1, -5), (0, 1), 600.0),
]
DRAG_LANES = [-5.25, -1.75, 1.75, 5.25]  # the four places across the road, from the axis


def at(cell):
    return (cell[0] * STREET, cell[1] * STREET)


def unit(a, b):
    dx, dz = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dz)
    return (dx / length, dz / length), length


def right_of(h):
    # Y up, X east, Z north: the right of north is east.
    return (h[1], -h[0])


def yaw_of(h):
    return round(math.degrees(math.atan2(h[0], h[1])), 3) % 360.0


def add(p, h, s):
    return (p[0] + h[0] * s, p[1] + h[1] * s)


def lane_point(a, h, along):
    """A point `along` metres past crossing position `a` on the right-hand lane of heading `h`."""
    r = right_of(h)
    return (a[0] + h[0] * along + r[0] * LANE, a[1] + h[1] * along + r[1] * LANE)


def turn_middle(b, h_in, h_out):
    """The middle of the city's own turn at crossing position `b` from heading h_in to h_out."""
    end = lane_point(b, h_in, -LANE_END)
    start = lane_point(b, h_out, LANE_END)
    centre = (b[0] - h_in[0] * LANE_END + h_out[0] * LANE_END, b[1] - h_in[1] * LANE_END + h_out[1] * LANE_END)
    radius = math.hypot(end[0] - centre[0], end[1] - centre[1])
    mid = (end[0] - centre[0] + start[0] - centre[0], end[1] - centre[1] + start[1] - centre[1])
    n = math.hypot(*mid)
    return (centre[0] + mid[0] / n * radius, centre[1] + mid[1] / n * radius)


def straight_points(a, h, length):
    """Evenly spaced points along a street of `length` from crossing position `a`."""
    span = length - 2 * FIRST_POINT
    count = max(1, round(span / SPACING))
    return [lane_point(a, h, FIRST_POINT + span * k / count) for k in range(count + 1)]


def rounded(p):
    return (round(p[0], 3), round(p[1], 3))


def circuit(number, crossings):
    legs = []
    n = len(crossings)
    for k in range(n):
        a, b = at(crossings[k]), at(crossings[(k + 1) % n])
        h, length = unit(a, b)
        legs.append((a, b, h, length))
    # Point 0 is the first straight point of the first street past the grid; the list runs from
    # there round the loop.
    points = []
    for k, (a, b, h, length) in enumerate(legs):
        points.extend(straight_points(a, h, length))
        h_next = legs[(k + 1) % n][2]
        points.append(turn_middle(b, h, h_next))
    a, _, h, length = legs[0]
    grid_along = FIRST_POINT + 2 * SPACING
    first = next(i for i, p in enumerate(points[: len(points)])
                 if (p[0] - a[0]) * h[0] + (p[1] - a[1]) * h[1] >= grid_along + START_BACK - 0.01)
    points = points[first:] + points[:first]
    zero = points[0]
    start = lane_point(a, h, (zero[0] - a[0]) * h[0] + (zero[1] - a[1]) * h[1] - START_BACK)
    # Checkpoints: across the middle of every further street, in driving order, and the finish
    # line just ahead of the grid on the first street.
    checkpoints = []
    for a2, _, h2, length2 in legs[1:]:
        mid = add(a2, h2, length2 / 2)
        checkpoints.append({"position": rounded(mid), "yaw": yaw_of(h2)})
    checkpoints.append({"position": rounded(add(add(a, h, 0), h, (start[0] - a[0]) * h[0] + (start[1] - a[1]) * h[1]
                                                + FINISH_AHEAD)), "yaw": yaw_of(h)})
    length = sum(leg[3] for leg in legs)
    return {
        "name": "Circuit%d" % number,
        "closed": True,
        "length": length,
        "points": [rounded(p) for p in points],
        "start": {"position": rounded(start), "yaw": yaw_of(h)},
        "checkpoints": checkpoints,
    }


def drag_strip(number, strip):
    cell, step, length = strip
    a = at(cell)
    h, _ = unit((0, 0), step)
    # The cars stand across the road just past the crossing; the finish line is `length` ahead and
    # the points run on past it, so a car still has a straight road while it stops.
    start_along = FIRST_POINT - START_BACK
    finish_along = start_along + length
    last_along = finish_along + FIRST_POINT
    count = round((last_along - FIRST_POINT) / SPACING)
    points = [lane_point(a, h, FIRST_POINT + (last_along - FIRST_POINT) * k / count) for k in range(count + 1)]
    r = right_of(h)
    places = [rounded(add(add(a, h, start_along), r, side)) for side in DRAG_LANES]
    return {
        "name": "DragStrip%d" % number,
        "closed": False,
        "length": length,
        "points": [rounded(p) for p in points],
        "start": {"position": places[2], "yaw": yaw_of(h)},
        "places": places,
        "checkpoints": [{"position": rounded(add(a, h, finish_along)), "yaw": yaw_of(h)}],
    }


def circuits():
    return [circuit(k, c) for k, c in enumerate(CIRCUITS)]


def drag_strips():
    return [drag_strip(k, s) for k, s in enumerate(DRAG_STRIPS)]


def template(course):
    points = course["points"]
    children = []
    for k, p in enumerate(points):
        q = points[(k + 1) % len(points)] if course["closed"] or k + 1 < len(points) else None
        heading = yaw_of(unit(p, q)[0]) if q else yaw_of(unit(points[k - 1], p)[0])
        children.append({
            "name": "WayPoint%d" % k,
            "position": [p[0], 0.0, p[1]],
            "rotation": [0, heading, 0],
            "components": [{"type": "WayPointSettings", "fields": {"waypointRadius": RADIUS}}],
        })
    return {"name": course["name"], "components": [{"type": "RaceCarWayPoints"}], "children": children}


def check(course):
    points = course["points"]
    pairs = list(zip(points, points[1:])) + ([(points[-1], points[0])] if course["closed"] else [])
    for p, q in pairs:
        assert math.hypot(q[0] - p[0], q[1] - p[1]) >= MIN_SPACING, (course["name"], p, q)


def main():
    os.makedirs(ROOT, exist_ok=True)
    for course in circuits() + drag_strips():
        check(course)
        with open(os.path.join(ROOT, course["name"] + ".json"), "w") as out:
            json.dump(template(course), out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
