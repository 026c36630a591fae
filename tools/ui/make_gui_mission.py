#!/usr/bin/env python3
"""Writes assets/ui/GuiMission.json, the mission panel screen (deterministic; run it again after a
layout change). Layout on an 800 x 600 reference canvas: the end labels in the upper middle, the
revive offer and the revived popup as centred panels."""
import json
import os

def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 40), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                "anchoredPosition": [0, 0], "sizeDelta": [0, 0], "pivot": [0.5, 0.5]}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": [0.5, 0.5]}}

def text(value="", size=28, color="#FFFFFFFF"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color,
            "alignment": "MiddleCenter", "raycastTarget": False}}

def key(k, on_start=True):
    return {"type": "LanguageText", "fields": {"_id": k, "_setTextOnStart": on_start}}

def label(name, pos, k=None, size=28, box=(600, 50), active=True, color="#FFFFFFFF"):
    comps = [rect(pos=pos, size=box), text(size=size, color=color)]
    if k:
        comps.append(key(k))
    node = {"name": name, "components": comps}
    if not active:
        node["active"] = False
    return node

def fit(node, smallest=24):
    """The banner's text shrinks to fit its box in the languages whose words run long."""
    for c in node["components"]:
        if c["type"] == "Text":
            c["fields"].update({"resizeTextForBestFit": True, "resizeTextMinSize": smallest,
                                "resizeTextMaxSize": c["fields"]["fontSize"]})
    return node

def image(name, pos, size, color, active=True):
    node = {"name": name, "components": [rect(pos=pos, size=size),
            {"type": "Image", "fields": {"color": color, "raycastTarget": False}}]}
    if not active:
        node["active"] = False
    return node

def button(name, pos, k, method, color):
    return {"name": name, "components": [rect(pos=pos, size=(220, 56)),
            {"type": "Image", "fields": {"color": color}},
            {"type": "Button", "fields": {"onClick": [{"target": {"ref": "."}, "method": method}]}}],
            "children": [{"name": name + "Label", "components": [rect(stretch=True), text(size=24), key(k)]}]}

def panel(name, children):
    return {"name": name, "active": False,
            "components": [rect(pos=(0, -20), size=(520, 300)),
                           {"type": "Image", "fields": {"color": "#101820E6"}}],
            "children": children}

refs = {
    "_containerWin": "ContainerWin", "_timeisup": "TimeIsUp", "_destroyed": "Destroyed",
    "_carRaceLose": "CarRaceLose", "_carRacePosition": "CarRacePosition",
    "_containerPosLastRace": "ContainerPosLastRace", "_disableLastRace": "DisableLastRace",
    "_continuePopup": "ContinuePopup", "_revivedPopUp": "RevivedPopUp", "_wreckedImage": "WreckedImage",
    "_timeUpImage": "TimeUpImage", "_textDistance": "TextDistance", "_textPos": "TextPos",
    "_sufixPos": "SufixPos", "_textPosLastRace": "TextPosLastRace", "_textLastRaceSufix": "TextLastRaceSufix",
    "_completedText": "CompletedText", "_reviveDescription": "ReviveDescription", "_secondsLeft": "SecondsLeft",
}

screen = {
    "name": "GuiMission",
    "tag": "Gui",
    "components": [
        rect(stretch=True),
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "sortingOrder": 1, "planeDistance": 10}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                             "referenceResolution": [800, 600], "matchWidthOrHeight": 0.5}},
        {"type": "GuiMissionHud", "fields": {f: {"ref": n} for f, n in refs.items()}},
    ],
    "children": [
        # The banners sit below the HUD's top bar (80 of 720 pixels) at every window shape the game is
        # played at, whatever the height of the script's glyphs.
        {"name": "ContainerWin", "active": False, "components": [rect(pos=(0, 100), size=(600, 120))],
         "children": [fit(label("WinLabel", (0, 25), "lbl_you_win", size=44, box=(600, 64), color="#FFD24AFF")),
                      label("CompletedText", (0, -30), size=26)]},
        fit(label("TimeIsUp", (0, 100), "lbl_timeisup", size=44, box=(600, 64), active=False, color="#FF5A4AFF")),
        fit(label("Destroyed", (0, 100), "lbl_car_destroyed", size=44, box=(600, 64), active=False, color="#FF5A4AFF")),
        fit(label("CarRaceLose", (0, 100), "lbl_race_lost", size=44, box=(600, 64), active=False, color="#FF5A4AFF")),
        {"name": "CarRacePosition", "active": False, "components": [rect(pos=(0, 100), size=(300, 100))],
         "children": [label("TextPos", (-40, 0), size=64, box=(120, 90), color="#FFD24AFF"),
                      label("SufixPos", (60, 0), size=32, box=(160, 60))]},
        {"name": "ContainerPosLastRace", "active": False, "components": [rect(pos=(0, 0), size=(300, 100))],
         "children": [label("TextPosLastRace", (-40, 0), size=64, box=(120, 90), color="#FFD24AFF"),
                      label("TextLastRaceSufix", (60, 0), size=32, box=(160, 60)),
                      image("DisableLastRace", (0, 0), (300, 100), "#00000080")]},
        label("TextDistance", (0, 140), size=24),
        panel("ContinuePopup", [
            image("WreckedImage", (0, 100), (90, 60), "#C0392BFF", active=False),
            image("TimeUpImage", (0, 100), (90, 60), "#2980B9FF", active=False),
            label("ReviveDescription", (0, 30), size=24, box=(480, 70)),
            {"name": "SecondsLeft", "components": [rect(pos=(0, -25), size=(200, 40)), text(size=30),
                                                     key("lbl_seconds_timer", on_start=False)]},
            button("ButtonRevive", (0, -80), "btn_video", "ButtonRevive", "#2E8B57FF"),
            button("GameOverButton", (0, -130), "btn_no_thanks", "GameOverButton", "#5A6270FF"),
        ]),
        panel("RevivedPopUp", [
            button("ContinueButton", (0, -60), "btn_continue", "ContinueButton", "#2E8B57FF"),
        ]),
    ],
}

def with_ids(node):
    # Every object is referable by its (unique) name.
    for child in node.get("children", []):
        child["id"] = child["name"]
        with_ids(child)
    return node


with_ids(screen)
root = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "GuiMission.json")
with open(os.path.normpath(root), "w", encoding="utf-8") as out:
    json.dump(screen, out, indent=1, ensure_ascii=False)
    out.write("\n")
