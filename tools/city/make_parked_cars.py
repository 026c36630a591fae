#!/usr/bin/env python3
"""Writes the parked cars' looks, assets/prefabs/ParkedCar_<n>.json, from the generated car templates
(run tools/gen_cars.py first; run this again after it and commit the outputs).

A parked car is only its model: the body, cabin, glass, bumpers, lamps, grille, the tyres with the
rim each car ships with, and its blob shadow; no physics and no driving parts (the city gives each
parked car one box collider). The model stands on y = 0 of the template, so the city sets it on the
ground. Everyday cars of the catalogue, each in a few paints, so a street is not one car repeated.
"""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CARS = ["carGolf", "carCivic", "carCorolla", "carPanda", "carClio"]
# Street paints: the model's own first, then these in turn.
PAINTS = ["#8E2B2BFF", "#2B4F8EFF", "#D9D9D9FF", "#3B3B3BFF", "#5E7D4AFF"]
# Metres beyond which a parked car's parts are not drawn (as the city's other small things).
CULL = 300
KEEP = {"Body", "Cabin", "Glass", "BumperFront", "BumperRear", "HeadLightL", "HeadLightR", "TailLightL",
        "TailLightR", "Grille", "Shadow"}


def strip(node):
    """The node with only its model parts: CarModelPart and SpriteRenderer components, no ids."""
    n = {k: v for k, v in node.items() if k not in ("children", "components", "id")}
    n["components"] = copy.deepcopy([c for c in node.get("components", []) if c["type"] in ("CarModelPart", "SpriteRenderer")])
    for c in n["components"]:
        c["fields"]["_cullDistance" if c["type"] == "CarModelPart" else "cullDistance"] = CULL
    return n


def wheel(node):
    """A wheel with its tyre and the rim that is on show."""
    w = strip(node)
    parts = [c for c in node.get("children", []) if c["name"] == "Tyre" or (c["name"].startswith("Rim_") and c.get("active", True))]
    w["children"] = [strip(p) for p in parts]
    return w


def lowest(wheels):
    """The height of the tyres' bottom below the model's origin."""
    low = 0.0
    for w in wheels:
        for p in w["children"]:
            if p["name"] == "Tyre":
                low = min(low, w["position"][1] - p["scale"][0] / 2)
    return low


def parked(car, paint):
    template = json.load(open(os.path.join(ROOT, "assets", "cars", car + ".json"), encoding="utf-8"))
    parts = [strip(c) for c in template["children"] if c["name"] in KEEP]
    wheels = [wheel(c) for c in template["children"] if c["name"].startswith("Wheel_")]
    if paint is not None:
        for p in parts:
            if p["name"] == "Body":
                for c in p["components"]:
                    c["fields"]["_color"] = paint
    lift = -lowest(wheels)
    model = {"name": "Model", "position": [0, round(lift, 4), 0], "components": [], "children": parts + wheels}
    return {"name": "ParkedCar", "components": [], "children": [model]}


def main():
    out = os.path.join(ROOT, "assets", "prefabs")
    n = 0
    for car in CARS:
        for paint in [None, PAINTS[n % len(PAINTS)]]:
            with open(os.path.join(out, "ParkedCar_%d.json" % n), "w", encoding="utf-8") as f:
                json.dump(parked(car, paint), f, indent=1, ensure_ascii=False)
                f.write("\n")
            n += 1
    print("wrote %d parked cars" % n)


if __name__ == "__main__":
    main()
