#!/usr/bin/env python3
"""Lays the arrive, checkpoint, extreme, park and truck mission templates on the city's street grid.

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


# Park and truck missions: a checkpoint route, then slots on the street straight on past the last
# crossing, in the parking strip on the right (clear of the lane, which ends 5 m from the axis).
PARK_ROUTES = {
    "Park": [
        [(0, 1), (0, 2)],
        [(0, 1), (1, 1), (1, 2)],
        [(1, 0), (2, 0), (2, -1)],
        [(-1, 0), (-1, 2)],
        [(0, 1), (2, 1), (2, 2)],
        [(0, -1), (-2, -1), (-2, -2)],
        [(2, 2), (2, 3), (0, 3)],
        [(-3, -1), (-3, 1), (-1, 1)],
        [(0, 1), (3, 1), (3, -1), (2, -1)],
        [(-4, -4), (-4, -2), (-2, -2), (-2, 0)],
    ],
    "Truck": [
        [(0, 1), (0, 2)],
        [(0, 1), (1, 1), (1, 2)],
        [(1, 0), (2, 0), (2, -1)],
        [(-1, 0), (-1, 2)],
        [(0, 1), (2, 1), (2, 3)],
        [(0, -1), (-2, -1), (-2, -3)],
        [(2, 2), (2, 4), (0, 4)],
        [(-3, -1), (-3, 2), (-1, 2)],
        [(0, 1), (3, 1), (3, -2), (2, -2)],
        [(-4, -4), (-4, -1), (-2, -1), (-2, 1)],
    ],
}
PARK_COMPONENT = {"Park": "MissionPark", "Truck": "MissionTruck"}
PARK_SCORE = {"Park": (2500, 250), "Truck": (3000, 300)}
# Where the slots lie past the last crossing, metres along the street: the park missions draw one of
# two, a truck has one. The city's own parked cars stand at the middle of each block (50 m).
SLOTS_ALONG = {"Park": [25.0, 72.0], "Truck": [30.0]}
SLOT_OFFSET = 5.95    # slot centre from the street axis: its parked cars just clear of the edge line (5 m)
PARKED_START = 8.0    # where the parked cars stand before the slot makes room for the player's car
PARKED_LAYER = 11     # parked cars and barriers
PARKED_SIZE = [1.8, 1.4, 4.4]
CORNER_SIZE = 1.0     # side of each corner trigger
# Extra seconds for the park phase: (limit, silver, gold).
PARK_TIME = (25.0, 15.0, 9.0)


def box(name, position, scale, color, extra=None, transparent=False):
    node = {"name": name, "position": position, "scale": scale, "components": [{"type": "MeshRenderer", "fields": {
        "mesh": "Box", "color": color, "transparent": transparent, "lit": False}}]}
    if extra:
        node["components"].append(extra)
    return node


def park_slot(name, at, heading):
    """One slot: the floor mark, its glow, four corner triggers and marks, edge lines and the parking view."""
    corner_names = ["CornerFrontLeft", "CornerFrontRight", "CornerBackLeft", "CornerBackRight"]
    children = [
        # The floor mark is scaled to the slot in x and z; its flat picture is a child.
        {"name": "Zone", "position": [0, 0.0, 0], "scale": [2, 1, 4.5],
         "children": [box("Mark", [0, 0.02, 0], [1, 0.02, 1], [0.2, 0.6, 1.0, 0.35], transparent=True)]},
        box("Glow", [0, 1.0, 0], [2.4, 2.0, 5.0], [0.2, 0.6, 1.0, 0.0],
            {"type": "GlowController", "fields": {"_isParkZone": True}}, transparent=True),
    ]
    for corner in corner_names:
        children.append({"name": corner, "position": [0, 1.0, 0], "scale": [CORNER_SIZE, 1.0, CORNER_SIZE],
                         "components": [{"type": "ParkZoneCollider"}]})
    for quad in ["QuadOne", "QuadTwo", "QuadThree", "QuadFour"]:
        children.append(box(quad, [0, 0.03, 0], [0.5, 0.03, 0.5], [1, 1, 1, 1]))
    for line, scale in [("LineTop", [2, 0.03, 0.12]), ("LineBot", [2, 0.03, 0.12]),
                        ("LineLeft", [0.12, 0.03, 4.5]), ("LineRight", [0.12, 0.03, 4.5])]:
        children.append(box(line, [0, 0.03, 0], scale, [1, 1, 1, 1]))
    children.append({"name": "ParkCamera", "position": [0, 0, 0], "components": [{"type": "ParkCameraCollider", "fields": {
        "height": 3.0, "pitchAngle": 15.0, "yawAngle": 45.0, "distance": 10.0, "distanceDetection": 15.0}}]})
    ref = lambda child: {"ref": name + "/" + child}
    return {
        "name": name,
        "active": False,
        "position": at,
        "rotation": [0, heading, 0],
        "components": [{"type": "ParkZone", "fields": {
            "_leyer": 1 << PARKED_LAYER,
            "_colliders": [ref(c) for c in corner_names],
            "_zone": ref("Zone"),
            "_quadOne": ref("QuadOne"), "_quadTwo": ref("QuadTwo"),
            "_quadThree": ref("QuadThree"), "_quadFour": ref("QuadFour"),
            "_lineTop": ref("LineTop"), "_lineBot": ref("LineBot"),
            "_lineLeft": ref("LineLeft"), "_lineRight": ref("LineRight"),
            "_expandArea": True,
            "_glow": ref("Glow"),
        }}],
        "children": children,
    }


def parked_car(name, at, heading):
    return {"name": name, "tag": "ParkCollider", "layer": PARKED_LAYER,
            "position": [at[0], PARKED_SIZE[1] / 2, at[2]], "rotation": [0, heading, 0], "scale": PARKED_SIZE,
            "components": [
                {"type": "BoxCollider"},
                {"type": "MeshRenderer", "fields": {"mesh": "Box", "color": [0.38, 0.49, 0.55, 1.0]}},
            ]}


def park_template(mode, number, route):
    mission = template("Checkpoint", number, route)
    length = legs(route)
    turns = sum(1 for a, b in zip(route, route[1:]) if a[0] != b[0] and a[1] != b[1]) + len(route) - 2
    lv, sv, gv = PACE["Checkpoint"]
    heading = arrival(route[-2], route[-1])
    direction = HEADINGS[heading]
    right = (direction[1], -direction[0])
    end = point(route[-1])
    slots = SLOTS_ALONG[mode]
    length += BEFORE_CROSSING + max(slots)
    limit = round(length / lv[0] + lv[1] + 2.0 * turns + PARK_TIME[0])
    plate = round(length / sv[0] + sv[1] + 1.5 * turns + PARK_TIME[1])
    gold = round(length / gv[0] + gv[1] + 1.0 * turns + PARK_TIME[2])
    assert gold < plate <= limit
    base, step = PARK_SCORE[mode]
    mission["name"] = "%s%d" % (mode, number)
    fields = mission["components"][0]["fields"]
    mission["components"][0]["type"] = PARK_COMPONENT[mode]
    fields.update({"_score": base + step * number, "_maxTimer": float(limit), "_goldTime": float(gold),
                   "_plateTime": float(plate), "_initWithVelocity": False})
    # The last checkpoint is not the finish any more: the slot is.
    for child in mission["children"]:
        for glow in child.get("children", []):
            for component in glow["components"]:
                if component["type"] == "GlowController":
                    component["fields"]["colorRedFinal"] = False
                    glow["components"][0]["fields"]["color"] = [1, 0.85, 0.1, 0.0]
    beyond = (end[0] + direction[0] * 100, end[2] + direction[1] * 100)
    assert max(abs(beyond[0]), abs(beyond[1])) <= 700, (mode, number, "no street past the last crossing")
    names = []
    for i, along in enumerate(slots):
        at = [end[0] + direction[0] * along + right[0] * SLOT_OFFSET, 0.0,
              end[2] + direction[1] * along + right[1] * SLOT_OFFSET]
        name = "ParkZone%d" % i
        names.append(name)
        mission["children"].append(park_slot(name, at, heading))
        for side, sign in [("Front", 1), ("Back", -1)]:
            car_at = [at[0] + direction[0] * sign * PARKED_START, 0.0, at[2] + direction[1] * sign * PARKED_START]
            mission["children"].append(parked_car("ParkedCar%d%s" % (i, side), car_at, heading))
    if mode == "Park":
        fields["_parkZones"] = [{"ref": n} for n in names]
    return mission


# Free-ride event missions: a spawn point on a street and a time limit; no medal, no route. The
# free ride draws up to five of them ("MaxMissionsFreerideActives"), so each kind has five. Their
# access points stand at their starts, so no two share a crossing, nor the one the first numbered
# missions start from (0, 1).
EVENT_STARTS = {"Drift": [(0, 2), (2, -1), (-2, 2), (3, 3), (-3, -2)],
                "Bills": [(1, 2), (3, -1), (-2, 3), (1, 4), (-4, -2)],
                "Velocity": [(-1, 2), (2, -3), (-3, 1), (4, 2), (-2, -4)]}
EVENT_COMPONENT = {"Drift": "MissionDrift", "Bills": "MissionBills", "Velocity": "MissionVelocity"}
EVENT_TIME = {"Drift": [45, 50, 55, 60, 60], "Bills": [60, 60, 70, 70, 80], "Velocity": [60, 70, 80, 90, 90]}
VELOCITY_KMH = [60, 70, 80, 90, 100]
BILL = "missions/bills/Bill.json"


def event_template(mode, number):
    start = point(EVENT_STARTS[mode][number])
    spawn = [start[0] + 2.5, 0.5, start[2] + 12]
    fields = {"_missionNumber": number, "_score": 0, "_maxTimer": float(EVENT_TIME[mode][number]),
              "_goldTime": 0.0, "_plateTime": 0.0, "_haveIACars": True, "_haveLamppost": True,
              "_trafficDifficult": "medium", "_initWithVelocity": False}
    if mode == "Velocity":
        fields["_velocity"] = VELOCITY_KMH[number]
    if mode == "Bills":
        fields["_bill"] = BILL
    return {"name": "%s%d" % (mode, number),
            "components": [{"type": EVENT_COMPONENT[mode], "fields": fields}],
            "children": [{"name": "SpawnPoint", "tag": "SpawnPoint", "position": spawn, "rotation": [0, 0.0, 0]}]}


def bill():
    """One dropped bill: a trigger tagged "Coin", a spinning bundle and a glow facing the camera."""
    return {"name": "Bill", "tag": "Coin",
            "components": [{"type": "BoxCollider", "fields": {"size": [2.0, 2.0, 2.0], "isTrigger": True}},
                           {"type": "BillsMission", "fields": {"_mesh": {"ref": "Mesh"}, "_particles": {"ref": "Particles"},
                                                               "_glow": {"ref": "Glow"}, "_glowObject": {"ref": "Glow"},
                                                               "_bag": {"ref": "Mesh"}}}],
            "children": [
                {"name": "Mesh", "scale": [0.9, 0.35, 0.5], "components": [{"type": "MeshRenderer", "fields": {
                    "mesh": "Box", "color": [0.35, 0.75, 0.35, 1.0], "lit": True}}]},
                {"name": "Glow", "position": [0, 1.2, 0], "components": [{"type": "SpriteRenderer", "fields": {
                    "sprite": "ui/icons/mode_Bills.png", "color": [1, 1, 1, 0], "size": [1.2, 1.2]}}]},
                {"name": "Particles", "active": False},
            ]}


def main():
    for mode in EVENT_COMPONENT:
        folder = os.path.join(ROOT, mode.lower())
        os.makedirs(folder, exist_ok=True)
        for number in range(len(EVENT_STARTS[mode])):
            with open(os.path.join(folder, "%s%d.json" % (mode, number)), "w") as out:
                json.dump(event_template(mode, number), out, indent=1)
                out.write("\n")
    with open(os.path.join(ROOT, "..", BILL), "w") as out:
        json.dump(bill(), out, indent=1)
        out.write("\n")
    for mode, routes in PARK_ROUTES.items():
        folder = os.path.join(ROOT, mode.lower())
        os.makedirs(folder, exist_ok=True)
        for number, route in enumerate(routes):
            with open(os.path.join(folder, "%s%d.json" % (mode, number)), "w") as out:
                json.dump(park_template(mode, number, route), out, indent=1)
                out.write("\n")
    for mode, routes in ROUTES.items():
        folder = os.path.join(ROOT, mode.lower())
        os.makedirs(folder, exist_ok=True)
        for number, route in enumerate(routes):
            with open(os.path.join(folder, "%s%d.json" % (mode, number)), "w") as out:
                json.dump(template(mode, number, route), out, indent=1)
                out.write("\n")


if __name__ == "__main__":
    main()
