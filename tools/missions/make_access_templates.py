#!/usr/bin/env python3
"""Writes the free-ride access templates the in-game scene holds (deterministic; run it again after a
change and commit the output):

- assets/prefabs/MissionsAccess.json: the access controller with one numbered point per mode that
  the in-game access popup names (each moves to its mode's next mission when it starts);
- assets/prefabs/AccessDrift.json, AccessBills.json, AccessVelocity.json: the event access points
  the free-ride manager places at the missions of the current draw;
- assets/prefabs/MissionsFreeRideManager.json: that manager, naming the three.

An access point is a trigger with growing rings and the mode's picture bobbing above it."""
import json
import os

PREFABS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "prefabs")

# The numbered modes of the access popup's table that have a start in the city (free ride has none).
NUMBERED = ["Park", "Checkpoint", "Arrive", "Truck", "Race", "DragRace"]
COLOURS = {"Park": "#0A84FFFF", "Checkpoint": "#FFD60AFF", "Arrive": "#30D158FF", "Truck": "#FF9F0AFF",
           "Race": "#FF453AFF", "DragRace": "#BF5AF2FF", "Drift": "#64D2FFFF", "Bills": "#32D74BFF",
           "Velocity": "#FF375FFF"}


def sprite(name, picture, colour, size, position=None):
    o = {"name": name, "components": [{"type": "SpriteRenderer", "fields": {
        "sprite": picture, "color": colour, "size": size, "billboard": "None", "cullDistance": 400}}]}
    if position:
        o["position"] = position
    return o


def look(mode, base):
    """The rings, the mode's picture above them and the animation driving both; paths from `base`."""
    colour = COLOURS[mode]
    rings = []
    children = []
    for k in range(2):
        ring = f"Ring{k}"
        children.append({"name": ring, "position": [0, 1.5, 0], "children": [
            sprite("Ring", "ui/icons/minimap_ring.png", colour, [3, 3]),
            sprite("Glow", "ui/icons/minimap_ring.png", "#FFFFFF80", [3.4, 3.4]),
        ]})
        rings.append({"_ring": {"ref": f"{base}{ring}/Ring"}, "_glow": {"ref": f"{base}{ring}/Glow"}, "_timer": 0.5 * k})
    children.append({"name": "Indicator", "position": [0, 4, 0], "children": [
        sprite("Icon", f"ui/icons/mode_{mode}.png", "#FFFFFFFF", [1.6, 1.6])]})
    animation = {"type": "AccessMissionAnimation", "fields": {"_rings": rings, "_indicatorObj": {"ref": f"{base}Indicator"}}}
    return animation, children


def numbered_point(mode):
    animation, children = look(mode, f"{mode}/")
    return {"name": mode, "components": [
        {"type": "MissionsAccessPoint", "fields": {"_missionType": mode}}, animation], "children": children}


def controller():
    return {"name": "MissionsAccess", "components": [{"type": "MissionsAccessController", "fields": {}}],
            "children": [numbered_point(m) for m in NUMBERED]}


def event_point(mode):
    animation, children = look(mode, "")
    return {"name": f"Access{mode}", "components": [{"type": f"AccessMission{mode}", "fields": {}}, animation],
            "children": children}


def manager():
    return {"name": "MissionsFreeRideManager", "components": [{"type": "MissionsFreeRideManager", "fields": {
        "_accessDriftPrefab": "prefabs/AccessDrift.json", "_accessBillsPrefab": "prefabs/AccessBills.json",
        "_accessVelocityPrefab": "prefabs/AccessVelocity.json"}}]}


def mesh(name, shape, colour, position, scale, components=()):
    return {"name": name, "position": position, "scale": scale,
            "components": [{"type": "MeshRenderer", "fields": {"mesh": shape, "color": colour}}, *components]}


def trigger(name, position, size, component):
    return {"name": name, "position": position, "components": [
        {"type": "BoxCollider", "fields": {"size": size, "isTrigger": True}}, component]}


BALL_RADIUS = 0.8
PITCH = (24.0, 16.0)  # length along x (goal to goal), width along z (metres)


def football_pitch():
    """The pitch: its origin is the ball's rest spot, a ball radius above the grass; a goal at each
    end with its trigger inside, side-line triggers just outside the lines."""
    length, width = PITCH
    ground = -BALL_RADIUS + 0.02
    children = [
        mesh("Grass", "Box", "#3FA34DFF", [0, ground, 0], [length, 0.02, width]),
        mesh("CentreLine", "Box", "#FFFFFFFF", [0, ground + 0.02, 0], [0.2, 0.02, width]),
        {"name": "Ball", "tag": "Ball", "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "color": "#F2F2F2FF"}},
            {"type": "SphereCollider", "fields": {"radius": 0.5}},
            {"type": "Rigidbody", "fields": {"mass": 40, "drag": 0.3, "angularDrag": 0.5}}],
         "scale": [2 * BALL_RADIUS] * 3},
    ]
    for side, x in (("One", -length / 2), ("Two", length / 2)):
        out = -1 if x < 0 else 1
        children.append({"name": f"Goal{side}", "position": [x, 0, 0], "children": [
            mesh("PostLeft", "Box", "#FFFFFFFF", [0, 0.7, -3], [0.3, 3, 0.3]),
            mesh("PostRight", "Box", "#FFFFFFFF", [0, 0.7, 3], [0.3, 3, 0.3]),
            mesh("Bar", "Box", "#FFFFFFFF", [0, 2.2, 0], [0.3, 0.3, 6.3]),
            trigger("Trigger", [out * 1.2, 0.7, 0], [2, 3, 5.6], {"type": "Goals", "fields": {"_goal": side}}),
        ]})
    for name, position, size in (("SideNorth", [0, 0.7, width / 2 + 1.5], [length + 6, 3, 1]),
                                 ("SideSouth", [0, 0.7, -width / 2 - 1.5], [length + 6, 3, 1]),
                                 ("EndWest", [-length / 2 - 3.5, 0.7, 0], [1, 3, width + 2]),
                                 ("EndEast", [length / 2 + 3.5, 0.7, 0], [1, 3, width + 2])):
        children.append(trigger(name, position, size, {"type": "FootballLateral", "fields": {}}))
    access = {"name": "Access", "position": [-length / 2 - 2, 0, -width / 2 - 5], "components": [
        {"type": "BoxCollider", "fields": {"size": [6, 4, 6], "isTrigger": True}},
        {"type": "AccessMissionFootball", "fields": {"_point": {"ref": "Access/Point"}}}], "children": [
        {"name": "Point", "position": [0, 2.5, 0], "children": [
            sprite("Icon", "ui/icons/mode_Freeride.png", "#FFFFFFFF", [1.6, 1.6])]}]}
    children.append(access)
    return {"name": "FootballPitch", "components": [{"type": "Football", "fields": {
        "_explosionPrefab": "prefabs/GoalEffect.json"}}], "children": children}


def goal_effect():
    return {"name": "GoalEffect", "components": [{"type": "ParticleSystem", "fields": {
        "count": 60, "speed": 8, "life": 1.2, "size": 0.4, "startColor": "#FFD60AFF", "endColor": "#FF453A00",
        "playOnEnable": True}}]}


def write(name, doc):
    with open(os.path.join(PREFABS, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("MissionsAccess", controller())
    for m in ("Drift", "Bills", "Velocity"):
        write(f"Access{m}", event_point(m))
    write("MissionsFreeRideManager", manager())
    write("FootballPitch", football_pitch())
    write("GoalEffect", goal_effect())
