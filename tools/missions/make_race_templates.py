#!/usr/bin/env python3
"""Lays the race and drag-race mission templates on the circuits and drag strips of race_circuits.py.

A race template instances its circuit as a direct child (the opponents' route), carries the
circuit's checkpoints in driving order with the finish line last, the standings route (the same
points under a `CarsPositionWayPoints` object), the grid's spawn point and three opponents. A drag
race instances its strip, has its one checkpoint (the finish), a standings route of exactly one point
(every car is measured against it), the opponents' start places and one freeze flag: the axis across
the strip, so every car keeps to its lane.

A race has no time limit of its own: its timer only measures, and the best time stored is the limit
minus the timer. The limit is therefore far above any race a player drives. Medals come from the
finishing order, so the medal times are the limit as well.

    tools/missions/make_race_templates.py            # writes assets/missions/race/, dragrace/
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import race_circuits  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "missions")
STANDINGS_RADIUS = race_circuits.RADIUS
LIMIT = 3600.0        # a race never runs out of time; an hour keeps the measured time unsaturated
DRAG_LIMIT = 600.0
RACE_SCORE = (4000, 400)
DRAG_SCORE = (3000, 300)

# Ten races on the five circuits: circuit, laps, the three opponents (car, paint key). The player
# starts in the starter car (class C); the first races match it, later ones bring class B cars.
RACES = [
    (0, 2, [("carClio", 1), ("carCorolla", 2), ("carMiniCooper", 3)]),
    (1, 2, [("carCorolla", 0), ("carTaxi", 1), ("carClio", 2)]),
    (2, 2, [("carMiniCooper", 2), ("carCivic", 0), ("carClio", 3)]),
    (4, 2, [("carCivic", 1), ("carCorolla", 3), ("carTaxi", 0)]),
    (3, 2, [("carCivic", 2), ("carMiniCooper", 0), ("carCorolla", 1)]),
    (0, 3, [("carRX7", 0), ("carCivic", 3), ("carDeLorean", 1)]),
    (1, 3, [("carImpreza", 1), ("carRX7", 2), ("carCivic", 0)]),
    (2, 3, [("carDeLorean", 0), ("carImpreza", 2), ("carRX7", 3)]),
    (4, 3, [("carCamaro", 1), ("carDeLorean", 2), ("carImpreza", 0)]),
    (3, 3, [("carMustang", 0), ("carCamaro", 2), ("carDodgeCharger", 1)]),
]

# Five drag races on the three strips: strip and the three opponents.
DRAGS = [
    (0, [("carClio", 1), ("carCorolla", 2), ("carMiniCooper", 3)]),
    (1, [("carCivic", 0), ("carClio", 2), ("carTaxi", 1)]),
    (2, [("carCivic", 2), ("carCorolla", 1), ("carMiniCooper", 0)]),
    (0, [("carRX7", 1), ("carImpreza", 0), ("carDeLorean", 2)]),
    (1, [("carCamaro", 0), ("carMustang", 1), ("carImpreza", 2)]),
]


def opponents(cars):
    return [{"_carType": car, "_upgrade": 0, "_piant": paint} for car, paint in cars]


def checkpoint(index, place, final):
    glow = {"type": "GlowController", "fields": {"colorRedFinal": final}}
    p = place["position"]
    return {
        "name": "Checkpoint%d" % index,
        "position": [p[0], 0.0, p[1]],
        "rotation": [0, place["yaw"], 0],
        "components": [{"type": "CheckPointController", "fields": {"_triggerSize": [14, 6, 3]}}],
        "children": [
            {"name": "Glow", "position": [0, 3, 0], "scale": [12, 6, 0.4],
             "components": [{"type": "MeshRenderer", "fields": {
                 "mesh": "Box", "color": [1, 0.85, 0.1, 0.0] if not final else [1, 0, 0, 0.1],
                 "transparent": True, "lit": False}}, glow]},
        ],
    }


def standings(points):
    return {"name": "Standings", "components": [{"type": "CarsPositionWayPoints"}], "children": [
        {"name": "Point%d" % k, "position": [p[0], 0.0, p[1]],
         "components": [{"type": "WayPointSettings", "fields": {"waypointRadius": STANDINGS_RADIUS}}]}
        for k, p in enumerate(points)]}


def spawn(place):
    p = place["position"]
    return {"name": "SpawnPoint", "tag": "SpawnPoint", "position": [p[0], 0.5, p[1]], "rotation": [0, place["yaw"], 0]}


def mission_fields(component_fields, number, score, limit):
    fields = {
        "_missionNumber": number,
        "_score": score[0] + score[1] * number,
        "_maxTimer": limit,
        "_goldTime": limit,
        "_plateTime": limit,
        # The circuit is closed to traffic: the race is between the player and the opponents.
        "_haveIACars": False,
        "_haveLamppost": True,
        "_trafficDifficult": "none",
        "_initWithVelocity": False,
    }
    fields.update(component_fields)
    return fields


def race_template(number, course, laps, cars):
    name = "Race%d" % number
    children = [spawn(course["start"]),
                {"name": "RaceCarWayPoints", "template": "missions/circuits/%s" % course["name"]}]
    places = course["checkpoints"]
    for i, place in enumerate(places):
        children.append(checkpoint(i, place, i == len(places) - 1))
    children.append(standings(course["points"]))
    return {"name": name, "components": [{"type": "MissionRace", "fields": mission_fields(
        {"_maxLaps": laps, "_raceCarList": opponents(cars)}, number, RACE_SCORE, LIMIT)}], "children": children}


def drag_template(number, course, cars):
    name = "DragRace%d" % number
    places = course["places"]
    player = places.index(course["start"]["position"])
    others = [p for i, p in enumerate(places) if i != player]
    yaw = course["start"]["yaw"]
    children = [spawn(course["start"]),
                {"name": "RaceCarWayPoints", "template": "missions/circuits/%s" % course["name"]},
                checkpoint(0, course["checkpoints"][0], True),
                standings([course["checkpoints"][0]["position"]])]
    for k, p in enumerate(others):
        children.append({"name": "IaPlace%d" % k, "position": [p[0], 0.5, p[1]], "rotation": [0, yaw, 0]})
    # The axis across the strip: a strip along z holds x, one along x holds z.
    along_z = round(yaw) % 180 == 0
    fields = {"_maxLaps": 1, "_raceCarList": opponents(cars),
              "freezeX": along_z, "freezeY": False, "freezeZ": not along_z,
              "_stopFactor": 0.1, "_stopOpponent": False,
              "_iaPositionList": [{"ref": "IaPlace%d" % k} for k in range(len(others))]}
    return {"name": name, "components": [{"type": "MissionDragRace", "fields": mission_fields(
        fields, number, DRAG_SCORE, DRAG_LIMIT)}], "children": children}


def write(folder, name, document):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".json"), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


def main():
    circuits = race_circuits.circuits()
    strips = race_circuits.drag_strips()
    for number, (circuit, laps, cars) in enumerate(RACES):
        write(os.path.join(ROOT, "race"), "Race%d" % number, race_template(number, circuits[circuit], laps, cars))
    for number, (strip, cars) in enumerate(DRAGS):
        write(os.path.join(ROOT, "dragrace"), "DragRace%d" % number, drag_template(number, strips[strip], cars))


if __name__ == "__main__":
    main()
