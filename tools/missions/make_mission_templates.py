#!/usr/bin/env python3
"""Lays the arrive, checkpoint and extreme mission templates on the city's street grid.

Every route runs along streets: the spawn point and each checkpoint sit on a street axis, and each
leg turns at most once, at a crossing. Streets follow the generated city (road axes every 100 m,
see docs/city.md); each checkpoint stands 30 m before the crossing its leg leads to. Times come from the route's length along the streets, so a
fair drive meets them: the limit allows an ordinary car's city pace, the silver and gold times ask
for a quicker and a clean fast drive. Output is deterministic; run it again after changing a route.

    tools/missions/make_mission_templates.py            # writes assets/missions/...
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "missions")
STREET = 100.0  # street spacing of the grid, metres

# Average speeds (m/s) the times are cut for: (limit, silver, gold) and a fixed margin each for the
# start and the turns.
PACE = {
    "Arrive": ((13.0, 10.0), (16.0, 6.0), (20.0, 3.0)),
    "Checkpoint": ((13.0, 12.0), (16.0, 7.0), (20.0, 3.0)),
    "Extreme": ((20.0, 10.0), (25.0, 6.0), (30.0, 3.0)),
}
SCORE = {"Arrive": (1500, 150), "Checkpoint": (2000, 200), "Extreme": (3500, 300)}
COMPONENT = {"Arrive": "MissionArrive", "Checkpoint": "MissionCheckPoint", "Extreme": "MissionExtreme"}
TRAFFIC = ["easy", "easy", "medium", "medium", "medium", "hard", "medium", "hard", "hard", "hard"]

# Routes as grid crossings (i, j) -> (i * STREET, j * STREET); the first is where the car starts,
# the car starting a little past the crossing along the first leg.
ROUTES = {
    "Arrive": [
        [(0, 1), (0, 3)],
        [(0, 1), (2, 1)],
        [(1, 0), (1, -3)],
        [(-1, 1), (-3, 2)],
        [(0, 1), (3, 3)],
        [(2, -1), (-1, -2)],
        [(-2, 0), (2, 2)],
        [(0, -2), (-4, 1)],
        [(3, 0), (-2, -3)],
        [(0, 1), (5, -4)],
    ],
    "Checkpoint": [
        [(0, 1), (0, 2), (1, 2)],
        [(0, 1), (1, 1), (1, 3), (0, 3)],
        [(1, 0), (2, 0), (2, -2), (0, -2)],
        [(-1, 0), (-1, 2), (-3, 2), (-3, 0)],
        [(0, 1), (2, 1), (2, 3), (4, 3), (4, 1)],
        [(0, -1), (-2, -1), (-2, -3), (0, -3), (0, -4)],
        [(2, 2), (2, 4), (-1, 4), (-1, 1), (1, 1)],
        [(-3, -1), (-3, 3), (0, 3), (0, -1), (3, -1)],
        [(0, 1), (4, 1), (4, -2), (1, -2), (1, -4), (-2, -4)],
        [(-4, -4), (-4, 0), (-1, 0), (-1, 4), (3, 4), (3, -1), (5, -1)],
    ],
    "Extreme": [
        [(0, 1), (0, 4), (3, 4)],
        [(-4, 0), (2, 0), (2, 3)],
        [(0, -4), (0, 2), (-3, 2), (-3, 5)],
        [(5, 5), (-1, 5), (-1, -1), (3, -1)],
        [(-5, -5), (1, -5), (1, 1), (5, 1), (5, 4)],
        [(0, 1), (4, 1), (4, -4), (-2, -4), (-2, 3)],
        [(-5, 4), (2, 4), (2, -2), (-4, -2), (-4, -5), (1, -5)],
        [(3, -5), (3, 2), (-5, 2), (-5, 5), (4, 5)],
        [(0, 1), (5, 1), (5, 5), (-5, 5), (-5, -3), (0, -3)],
        [(-5, -5), (5, -5), (5, 0), (-3, 0), (-3, 5), (2, 5), (2, 2)],
    ],
}


def point(cell):
    return [cell[0] * STREET, 0.0, cell[1] * STREET]


def yaw(a, b):
    """Heading leaving a toward b along a street (the x leg first when both change)."""
    if a[0] != b[0]:
        return 90.0 if b[0] > a[0] else 270.0
    return 0.0 if b[1] > a[1] else 180.0


def arrival(a, b):
    """Heading arriving at b from a: the z leg comes last when both change."""
    if a[1] != b[1]:
        return 0.0 if b[1] > a[1] else 180.0
    return 90.0 if b[0] > a[0] else 270.0


HEADINGS = {0.0: (0, 1), 90.0: (1, 0), 180.0: (0, -1), 270.0: (-1, 0)}
# Checkpoints stand across the road this far before the crossing they lead to, so the car drives
# straight through them and never clips one while turning.
BEFORE_CROSSING = 30.0


def legs(route):
    return sum(abs(b[0] - a[0]) + abs(b[1] - a[1]) for a, b in zip(route, route[1:])) * STREET


def timed(mode, length, turns):
    (lv, lm), (sv, sm), (gv, gm) = PACE[mode]
    limit = round(length / lv + lm + 2.0 * turns)
    plate = round(length / sv + sm + 1.5 * turns)
    gold = round(length / gv + gm + 1.0 * turns)
    assert gold < plate <= limit, (mode, length)
    return float(limit), float(gold), float(plate)


def checkpoint(index, at, heading, final):
    glow = {"type": "GlowController", "fields": {"colorRedFinal": final}}
    return {
        "name": "Checkpoint%d" % index,
        "position": [at[0], 0.0, at[2]],
        "rotation": [0, heading, 0],
        "components": [{"type": "CheckPointController", "fields": {"_triggerSize": [14, 6, 3]}}],
        "children": [
            {"name": "Glow", "position": [0, 3, 0], "scale": [12, 6, 0.4],
             "components": [{"type": "MeshRenderer", "fields": {
                 "mesh": "Box", "color": [1, 0.85, 0.1, 0.0] if not final else [1, 0, 0, 0.1],
                 "transparent": True, "lit": False}}, glow]},
            {"name": "Sign", "position": [0, 7.5, 0],
             "components": [{"type": "CheckpointLookAt"}]},
        ],
    }


def template(mode, number, route):
    length = legs(route)
    turns = sum(1 for a, b in zip(route, route[1:]) if a[0] != b[0] and a[1] != b[1]) + len(route) - 2
    limit, gold, plate = timed(mode, length, turns)
    base, step = SCORE[mode]
    start, first = point(route[0]), route[1]
    heading = yaw(route[0], first)
    # Start 12 m past the crossing along the first leg, on the right-hand lane.
    direction = HEADINGS[heading]
    lane = (direction[1] * 2.5, -direction[0] * 2.5)
    spawn = [start[0] + direction[0] * 12 + lane[0], 0.5, start[2] + direction[1] * 12 + lane[1]]
    children = [{"name": "SpawnPoint", "tag": "SpawnPoint", "position": spawn, "rotation": [0, heading, 0]}]
    for i, cell in enumerate(route[1:]):
        facing = arrival(route[i], cell)
        back = HEADINGS[facing]
        at = point(cell)
        at = [at[0] - back[0] * BEFORE_CROSSING, 0.0, at[2] - back[1] * BEFORE_CROSSING]
        children.append(checkpoint(i, at, facing, i == len(route) - 2))
    return {
        "name": "%s%d" % (mode, number),
        "components": [{"type": COMPONENT[mode], "fields": {
            "_missionNumber": number,
            "_score": base + step * number,
            "_maxTimer": limit,
            "_goldTime": gold,
            "_plateTime": plate,
            "_haveIACars": True,
            "_haveLamppost": True,
            "_trafficDifficult": TRAFFIC[number],
            "_initWithVelocity": mode == "Extreme",
        }}],
        "children": children,
    }


def main():
    for mode, routes in ROUTES.items():
        folder = os.path.join(ROOT, mode.lower())
        os.makedirs(folder, exist_ok=True)
        for number, route in enumerate(routes):
            with open(os.path.join(folder, "%s%d.json" % (mode, number)), "w") as out:
                json.dump(template(mode, number, route), out, indent=1)
                out.write("\n")


if __name__ == "__main__":
    main()
