#!/usr/bin/env python3
"""Writes the pedestrian templates (assets/prefabs/people/*.json) and their walk
(assets/prefabs/people/Walk.json). Run from the repository root: python3 tools/gen_people.py

Every pedestrian is the same body in its own colours: a capsule trigger the player's car touches
(with `Peaton`), a walk played by the engine's animation player, and a skeleton of box limbs under
`AnimatorToRagdoll`. Each limb is a pivot at its joint carrying a kinematic rigidbody, its drawn box
("Mesh") and its collider ("Collider", switched off with its object until the body is hit), so the
walking body shows every limb and has no loose physics parts.
"""
import json
import os

OUT = os.path.join("assets", "prefabs", "people")
LAYER = 14  # CityLayers::kPedestrians

# name: shirt, trousers, skin, hair
PEOPLE = [
    ("Pedestrian_Red", "#C0392BFF", "#2C3E50FF", "#E0AC69FF", "#3B2A1AFF"),
    ("Pedestrian_Blue", "#2471A3FF", "#5D6D7EFF", "#8D5524FF", "#111111FF"),
    ("Pedestrian_Green", "#229954FF", "#4D3B2AFF", "#F1C27DFF", "#A0522DFF"),
    ("Pedestrian_Yellow", "#F4D03FFF", "#1B2631FF", "#C68642FF", "#2B1B0EFF"),
    ("Pedestrian_Purple", "#7D3C98FF", "#34495EFF", "#FFDBACFF", "#D4AC0DFF"),
    ("Pedestrian_Orange", "#E67E22FF", "#17202AFF", "#6B4423FF", "#0B0B0BFF"),
]

# limb: pivot (joint) position, box size, box centre below/above the pivot, which colour, mass
LIMBS = [
    ("Torso", (0.0, 0.95, 0.0), (0.42, 0.6, 0.24), (0.0, 0.3, 0.0), "shirt", 30.0),
    ("Head", (0.0, 1.57, 0.0), (0.22, 0.25, 0.22), (0.0, 0.13, 0.0), "skin", 5.0),
    ("Hair", (0.0, 1.8, -0.01), (0.23, 0.07, 0.23), (0.0, 0.0, 0.0), "hair", 0.5),
    ("ArmL", (-0.28, 1.5, 0.0), (0.11, 0.62, 0.13), (0.0, -0.31, 0.0), "shirt", 4.0),
    ("ArmR", (0.28, 1.5, 0.0), (0.11, 0.62, 0.13), (0.0, -0.31, 0.0), "shirt", 4.0),
    ("LegL", (-0.11, 0.92, 0.0), (0.16, 0.9, 0.19), (0.0, -0.46, 0.0), "trousers", 10.0),
    ("LegR", (0.11, 0.92, 0.0), (0.16, 0.9, 0.19), (0.0, -0.46, 0.0), "trousers", 10.0),
]


def limb(name, pivot, size, centre, colour, mass):
    return {
        "name": name,
        "position": list(pivot),
        "layer": LAYER,
        "components": [{"type": "Rigidbody", "fields": {"mass": mass, "isKinematic": True}}],
        "children": [
            {"name": "Mesh", "position": list(centre), "scale": list(size), "layer": LAYER,
             "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "color": colour, "cullDistance": 150.0}}]},
            {"name": "Collider", "layer": LAYER,
             "components": [{"type": "BoxCollider", "fields": {"size": list(size), "center": list(centre)}}]},
        ],
    }


def body(name, shirt, trousers, skin, hair):
    colours = {"shirt": shirt, "trousers": trousers, "skin": skin, "hair": hair}
    return {
        "name": name,
        "tag": "Pedestrian",
        "layer": LAYER,
        "components": [
            {"type": "CapsuleCollider", "fields": {"isTrigger": True, "radius": 0.35, "height": 1.85, "center": [0.0, 0.93, 0.0]}},
            {"type": "Animator", "fields": {"clips": ["prefabs/people/Walk.json"], "defaultState": "Walk"}},
            {"type": "Peaton"},
        ],
        "children": [
            {"name": "Skeleton", "layer": LAYER, "components": [{"type": "AnimatorToRagdoll"}],
             "children": [limb(n, p, s, c, colours[k], m) for (n, p, s, c, k, m) in LIMBS]},
            {"name": "Shadow", "position": [0.0, 0.03, 0.0], "rotation": [90.0, 0.0, 0.0],
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": "textures/car_shadow.png", "color": "#FFFFFF90",
                                                                   "size": [0.7, 0.6], "cullDistance": 100.0}}]},
        ],
    }


def walk():
    # One stride a second: legs and arms swing 25 degrees either way, arms against the legs.
    def swing(target, sign):
        return {"target": target, "property": "Rotation",
                "keys": [[0.0, 25.0 * sign, 0, 0], [0.5, -25.0 * sign, 0, 0], [1.0, 25.0 * sign, 0, 0]]}
    return {"length": 1.0, "loop": True,
            "curves": [swing("Skeleton/LegL", 1), swing("Skeleton/LegR", -1), swing("Skeleton/ArmL", -0.8),
                       swing("Skeleton/ArmR", 0.8)]}


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for row in PEOPLE:
        write(os.path.join(OUT, row[0] + ".json"), body(*row))
    write(os.path.join(OUT, "Walk.json"), walk())
    print("gen_people: wrote %d pedestrians and their walk" % len(PEOPLE))


if __name__ == "__main__":
    main()
