#!/usr/bin/env python3
"""Writes the 3D mission menu (deterministic; run it again after a change and commit the output):

- assets/ui/GuiMissionSelection.json: the menu, world objects in front of the interface camera
  (the screen manager puts it 5 units ahead, where the view of field 60 is about 5.8 units high and
  10.3 wide at 16:9): the column of mode buttons on the left, the scrolling strip of mission buttons
  in the middle, the popups over the strip, the play and back buttons on the right;
- assets/ui/anim/guiEntry.json, GuiMissionSelectIdle.json, guiExit.json: its clips (the column and
  the strip slide in and out, the play button's glow pulses);
- assets/scenes/SceneMissionSelection.json: a scene that holds the menu.

Every button is a box collider the menu's rays hit; the mode buttons stand half out of the view on
the left and slide out under the finger (their texts sit on the visible part)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_dialogs import MAIN, YES, box, obj, sprite, text3d  # noqa: E402
from make_tutorial import write  # noqa: E402

# The menu's layout constants (the component's defaults): slot k of the column at y = 2.57 - 0.77 k.
LEFT_POS, RIGHT_POS, FINISH_POS = -1.62, -1.2, -1.45
Y_FIRST, Y_DISTANCE = 2.57, 0.77
# Where the column and the strip stand in the menu.
COLUMN_AT = (-2.6, -0.35, 0)
STRIP_AT = (-4.4, 0.86, 0)
MODE_SIZE = (2.2, 0.66)
MISSION_SIZE = (2.6, 1.0)
PANEL = "#1B2A3AF0"

# Mode buttons in the column's first order: object name, mode, text key, picture or glyph, colour.
MODES = [
    ("BtnFreeride", "Freeride", "lbl_freeride", "ui/icons/mode_Freeride.png", "#5AC8FAFF"),
    ("BtnCheckpoints", "Checkpoint", "lbl_checkpoints_mode", "ui/icons/mode_Checkpoint.png", "#FFD60AFF"),
    ("BtnArrive", "Arrive", "lbl_arrive_mode", "ui/icons/mode_Arrive.png", "#30D158FF"),
    ("BtnPark", "Park", "lbl_parking_mode", "ui/icons/mode_Park.png", "#0A84FFFF"),
    ("BtnTruck", "Truck", "lbl_truck_mode", "ui/icons/mode_Truck.png", "#FF9F0AFF"),
    ("BtnRace", "Race", "lbl_race_mode", "ui/icons/mode_Race.png", "#FF453AFF"),
    ("BtnRandom", "Random", "lbl_random_mode", None, "#BF5AF2FF"),
]
EXTREME = ("BtnExtreme", "Extreme", "lbl_extreme_mode", None, "#FF375FFF")


def glyph(name, pos, code, size, color="#FFFFFFFF"):
    o = text3d(name, pos, code, size, color)
    o["components"][0]["fields"]["font"] = "Icons"
    return o


def wrapped(name, pos, key, size, width, color="#FFFFFFFF"):
    """A 3D text of `key` broken into lines no wider than `width`."""
    o = text3d(name, pos, "", size, color, key=key)
    o["components"][1]["fields"].update({"enableRect3D": True, "_rectMesh3D": [0, 0, width, 2]})
    return o


def collider(size):
    return {"type": "BoxCollider", "fields": {"size": [size[0], size[1], 0.2]}}


def mode_button(k, entry, base):
    name, mode, key, picture, colour = entry
    w, h = MODE_SIZE
    icon = (sprite("Icon", (0.72, 0, -0.04), (0.46, 0.46), "#FFFFFFFF") if picture else
            glyph("Icon", (0.72, 0, -0.06), "\uf074", 0.34))
    if picture:
        icon["components"][0]["fields"]["sprite"] = picture
    path = f"{base}{name}/"
    return obj(name, (LEFT_POS, round(Y_FIRST - Y_DISTANCE * k, 4), 0), [
        collider(MODE_SIZE),
        {"type": "ButtonMove", "fields": {
            "_xStartPosition": LEFT_POS, "_xFinishPosition": FINISH_POS, "_yStartPosition": 0,
            "_yFinishPosition": 0, "_moveInX": True, "_moveInY": False,
            "_icoUnselected": {"ref": path + "Unselected"}, "_icoSelected": {"ref": path + "Selected"},
            "feedbackModeNew": {"ref": path + "New"}}}], [
        sprite("Unselected", (0, 0, 0.02), (w, h), "#26384AFF"),
        obj("Selected", (0, 0, 0.02), children=[sprite("Face", (0, 0, 0), (w, h), colour)], active=False),
        sprite("Edge", (w / 2 - 0.04, 0, 0.01), (0.08, h), colour),
        icon,
        text3d("Label", (-0.12, 0, -0.06), "", 0.19, key=key),
        obj("New", (0.98, 0.27, -0.08), children=[
            sprite("Badge", (0, 0, 0), (0.5, 0.2), "#FF3B30FF"),
            text3d("Label", (0, 0, -0.02), "", 0.12, key="lbl_new")], active=False),
    ], active=name != "BtnExtreme")


def column():
    base = "Left/Modes/"
    buttons = [mode_button(k, m, base) for k, m in enumerate(MODES)]
    # The extreme button waits below the column until start-up's switch shows it.
    buttons.append(mode_button(len(MODES), EXTREME, base))
    return obj("Left", (COLUMN_AT[0], 0, 0), children=[obj("Modes", (0, COLUMN_AT[1], 0), children=buttons)])


def mission_button():
    """The strip's template: the menu copies it once per mission of the chosen mode."""
    w, h = MISSION_SIZE
    p = "Strip/Container/BtnMission/"
    medals = []
    for n in ("Bronze", "Silver", "Gold"):
        medal = sprite(n, (0.92, 0.18, -0.03), (0.42, 0.42), "#FFFFFFFF") | {"active": False}
        medal["components"][0]["fields"]["sprite"] = f"ui/icons/medal_{n.lower()}.png"
        medals.append(medal)
    return obj("BtnMission", (4.32, 1.886, 0), [
        collider(MISSION_SIZE),
        {"type": "ButtonMission", "fields": {
            "_text": {"ref": p + "Number"}, "_bestTime": {"ref": p + "BestTime"},
            "_levelComplete": {"ref": p + "Complete"}, "_levelActive": {"ref": p + "Active"},
            "_levelLock": {"ref": p + "Lock"}, "_levelPlay": {"ref": p + "Play"},
            "_bronze": {"ref": p + "Bronze"}, "_silver": {"ref": p + "Silver"}, "_gold": {"ref": p + "Gold"},
            "_selected": {"ref": p + "Selected"}, "newFeedback": {"ref": p + "New"}}}], [
        obj("Selected", (0, 0, 0.04), children=[sprite("Frame", (0, 0, 0), (w + 0.14, h + 0.14), "#FFD60AFF")],
            active=False),
        sprite("Face", (0, 0, 0.03), (w, h), "#E9DCC4FF"),
        obj("Complete", (0, 0, 0.02), children=[sprite("Face", (0, 0, 0), (w, h), "#F6E7B4FF")], active=False),
        obj("Active", (0, 0, 0.02), children=[sprite("Face", (0, 0, 0), (w, h), "#FFF6E6FF")], active=False),
        obj("Lock", (0, 0, 0.02), children=[sprite("Face", (0, 0, 0), (w, h), "#B9AE9CFF"),
                                            glyph("Glyph", (0.92, 0, -0.06), "\uf023", 0.36, "#4E2624FF")],
            active=False),
        obj("Play", (0.92, -0.22, -0.04), children=[glyph("Glyph", (0, 0, 0), "\uf04b", 0.26, "#9C1A1BFF")],
            active=False),
        text3d("Number", (-0.78, 0.04, -0.06), "1", 0.52, "#9C1A1BFF"),
        text3d("BestTime", (0.1, -0.28, -0.06), "", 0.15, "#9B7371FF"),
        *medals,
        obj("New", (0.95, 0.43, -0.08), children=[
            sprite("Badge", (0, 0, 0), (0.5, 0.2), "#FF3B30FF"),
            text3d("Label", (0, 0, -0.02), "", 0.12, key="lbl_new")], active=False),
    ], active=False)


def strip():
    # The drag rectangle: its upper-left corner rides with the strip (the menu puts it 4.5 above
    # its holder, which starts just right of the mode column), its lower-right corner stays below
    # the view's bottom, right of the strip.
    container = obj("Container", (0.4, -0.75, 0), [
        {"type": "Drag", "fields": {"_VerticalSlider": True, "limitLeft": -0.75, "limitRight": 0,
                                    "UpLeftPoint": {"ref": "Strip/Container/PonterDrag/UpLeft"},
                                    "DownRightPoint": {"ref": "Strip/PonterDragDown"}}}],
                    [obj("PonterDrag", (2.9, 0, 0), children=[obj("UpLeft", (0, 4.5, 0))]), mission_button()])
    return obj("Strip", STRIP_AT, children=[container, obj("PonterDragDown", (6.6, -5.0, 0))])


def popup(name, children, active=False):
    return obj(name, (0.35, 0.2, 0), children=[box("Bg", (0, 0, 0.1), (5.0, 2.9, 0.05), PANEL), *children],
               active=active)


def car_popup(name, text_key, button, button_key):
    return popup(name, [
        wrapped("Text", (0, 0.55, -0.05), text_key, 0.24, 4.4),
        obj(button, (0, -0.75, -0.05), [collider((3.0, 0.7))], [
            sprite("Face", (0, 0, 0.02), (3.0, 0.7), YES),
            text3d("Label", (0, 0, -0.04), "", 0.24, key=button_key)]),
    ])


def info_popup(name, title_key, text_key, picture):
    icon = sprite("Icon", (-1.8, 0.85, -0.04), (0.7, 0.7), "#FFFFFFFF") if picture else \
        glyph("Icon", (-1.8, 0.85, -0.06), "\uf074", 0.5)
    if picture:
        icon["components"][0]["fields"]["sprite"] = picture
    return popup(name, [
        icon,
        text3d("Title", (0.3, 0.85, -0.05), "", 0.34, "#FFD60AFF", key=title_key),
        wrapped("Text", (0, -0.35, -0.05), text_key, 0.24, 4.4),
    ])


def right_side():
    play = obj("BtnPlay", (3.95, -2.2, 0), [collider((1.7, 0.8))], [
        obj("BtnPlayPress", (0, 0, 0.03), children=[sprite("Glow", (0, 0, 0), (1.9, 1.0), "#34C75966")],
            active=False),
        sprite("Face", (0, 0, 0.02), (1.7, 0.8), "#34C759FF"),
        text3d("Label", (0, 0, -0.05), "", 0.3, key="btn_play"),
    ])
    back = obj("BtnBack", (4.1, 2.45, 0), [collider((1.4, 0.56))], [
        sprite("Face", (0, 0, 0.02), (1.4, 0.56), MAIN),
        text3d("Label", (0, 0, -0.05), "", 0.22, key="btn_menu"),
    ])
    return obj("Right", children=[play, back])


def screen():
    modes = [{"_type": mode, "_object": {"ref": f"Left/Modes/{name}"}} for name, mode, *_ in MODES]
    fields = {
        "_btnModes": modes, "_btnExtreme": {"ref": "Left/Modes/BtnExtreme"},
        "_btnMission": {"ref": "Strip/Container/BtnMission"}, "_btnPlay": {"ref": "Right/BtnPlay"},
        "_btnPlayPress": {"ref": "Right/BtnPlay/BtnPlayPress"}, "_btnBack": {"ref": "Right/BtnBack"},
        "_labelNew": {"ref": "LabelNew"}, "_missionsContainer": {"ref": "Strip/Container"},
        "_popupGetTruck": {"ref": "Popups/GetTruck"}, "_popupGetCar": {"ref": "Popups/GetCar"},
        "_popupGetClassAS": {"ref": "Popups/GetClassAS"}, "_popupRandomMode": {"ref": "Popups/RandomMode"},
        "_popupFreeRide": {"ref": "Popups/FreeRide"}, "_popupSelectMode": {"ref": "Popups/SelectMode"},
        "_btnGetTruck": {"ref": "Popups/GetTruck/BtnGetTruck"}, "_btnGetCar": {"ref": "Popups/GetCar/BtnGetCar"},
        "_btnGetClassAS": {"ref": "Popups/GetClassAS/BtnGetClassAS"}, "_fadeScreen": {"ref": "Fade"},
        "_rightPos": RIGHT_POS, "_leftPos": LEFT_POS, "_yFirstPos": Y_FIRST, "_yDistance": Y_DISTANCE,
    }
    popups = obj("Popups", children=[
        car_popup("GetTruck", "lbl_select_truck", "BtnGetTruck", "btn_take_truck"),
        car_popup("GetCar", "lbl_select_car", "BtnGetCar", "btn_take_car"),
        car_popup("GetClassAS", "lbl_select_class_as", "BtnGetClassAS", "btn_take_class_as"),
        info_popup("RandomMode", "lbl_random_mode", "lbl_title_mode_random", None),
        info_popup("FreeRide", "lbl_freeride", "lbl_title_mode_freeride", "ui/icons/mode_Freeride.png"),
        popup("SelectMode", [text3d("Title", (0, 0, -0.05), "", 0.4, "#FFD60AFF", key="lbl_select_mode")]),
    ])
    fade = obj("Fade", (0, 0, -0.8), [
        {"type": "SpriteRenderer", "fields": {"color": "#00000000", "size": [14, 8], "sortingOrder": 20}},
        {"type": "FadeScreen", "fields": {}}])
    return {"name": "GuiMissionSelection", "tag": "Gui", "components": [
        {"type": "GuiMissionSelection", "fields": fields},
        {"type": "Animator", "fields": {
            "clips": [f"ui/anim/{c}.json" for c in ("guiEntry", "GuiMissionSelectIdle", "guiExit")],
            "defaultState": "GuiMissionSelectIdle", "transitions": ["guiEntry -> GuiMissionSelectIdle exit:1"]}}],
        "children": [
            box("Bg", (0, 0, 1.2), (14, 8, 0.01), "#13202DFF"),
            column(), strip(), popups, right_side(),
            obj("LabelNew", (-3.55, 2.72, -0.1), children=[
                sprite("Badge", (0, 0, 0), (0.9, 0.26), "#FF3B30FF"),
                text3d("Label", (0, 0, -0.02), "", 0.15, key="lbl_new")], active=False),
            fade,
        ]}


def slide(length, keys):
    """A clip moving the column, the strip and the right-hand buttons through `keys`: a list of
    (time, column x, strip x, right x)."""
    curves = [
        {"target": "Left", "property": "Position", "keys": [[t, c, 0, 0, 0] for t, c, _, _ in keys]},
        {"target": "Strip", "property": "Position", "keys": [[t, s, STRIP_AT[1], 0, 0] for t, _, s, _ in keys]},
        {"target": "Right", "property": "Position", "keys": [[t, r, 0, 0, 0] for t, _, _, r in keys]},
    ]
    return {"length": length, "loop": False, "curves": curves}


def clips():
    home = (COLUMN_AT[0], STRIP_AT[0], 0)
    away = (COLUMN_AT[0] - 4, STRIP_AT[0] + 8, 3)
    entry = slide(0.5, [(0, *away), (0.5, *home)])
    leave = slide(0.4, [(0, *home), (0.4, *away)])
    idle = {"length": 1.2, "loop": True, "curves": [
        {"target": "Right/BtnPlay/BtnPlayPress", "property": "Scale",
         "keys": [[0, 1, 1, 1, 0], [0.6, 1.08, 1.12, 1, 0], [1.2, 1, 1, 1, 0]]}]}
    return {"guiEntry": entry, "guiExit": leave, "GuiMissionSelectIdle": idle}


def scene():
    return {"name": "SceneMissionSelection", "objects": [
        {"name": "PrefabsList", "template": "prefabs/PrefabsList"},
        {"name": "GuiManager", "components": [{"type": "GuiManager"}]},
        {"name": "GUICamera", "position": [0, 0, -5], "components": [{"type": "Camera", "fields": {
            "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 100, "depth": 10, "clearFlags": "SolidColor",
            "backgroundColor": "#13202DFF"}}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "SceneMissionSelectionStart", "components": [{"type": "SceneMissionSelectionStart"}]},
    ]}


if __name__ == "__main__":
    write("ui/GuiMissionSelection.json", screen())
    for name, clip in clips().items():
        write(f"ui/anim/{name}.json", clip)
    write("scenes/SceneMissionSelection.json", scene())
