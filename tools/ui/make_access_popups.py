#!/usr/bin/env python3
"""Writes the free-ride access popups the in-game HUD carries beside it (deterministic; run it again
after a layout change, then tools/ui/make_ingame_hud.py is unaffected: it nests these by path):
assets/ui/AccessMissionIngame.json, the popup of the numbered access points (the mode's name and a
start button, or the refusal of an unfit car), and assets/ui/GuiAccessMissionFreeride.json, the
popup of the event access points (the event's picture, title and rules, and a rewarded-video
button). On the HUD's 1280 x 720 reference canvas, in the middle above the pedals and the wheel."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from canvas_pieces import best_fit, image, label, node, rect, write  # noqa: E402

STRETCH = rect((0, 0), (1, 1), size=(0, 0))
PANEL = "#1C1C1EF0"
GREEN = "#34C759FF"


def wrapped(o):
    for c in o["components"]:
        if c["type"] == "Text":
            c["fields"]["horizontalOverflow"] = "Wrap"
    return o


def button(name, r, colour, children, method=None, target=None):
    fields = {"onClick": [{"target": {"ref": target}, "method": method}]} if method else {}
    return node(name, [r, image(colour, True), {"type": "Button", "fields": fields},
                       {"type": "ButtonClickSetting", "fields": {"sound": "sounds/ui_click.wav", "bounce": True,
                                                                 "_maxScale": 1.1}}], children)


def numbered_popup():
    access = node("Access", [rect(pos=(0, 130), size=(520, 180)), image(PANEL)], [
        best_fit(label("MissionName", "", rect((0.5, 1), pos=(0, -44), size=(480, 56), pivot=(0.5, 0.5)), size=36), 18, 36),
        button("BtnStart", rect((0.5, 0), pos=(0, 48), size=(300, 72)), GREEN, [
            best_fit(label("Label", "", rect(size=(280, 64)), size=32), 16, 32),
        ]),
    ], active=False)
    refused = node("NotAllowed", [rect(pos=(0, 130), size=(560, 150)), image(PANEL)], [
        best_fit(wrapped(label("Text", "", rect(size=(520, 120)), size=30, color="#FF9F0AFF")), 16, 30),
    ], active=False)
    return {"name": "AccessMissionIngame", "components": [
        STRETCH,
        {"type": "AccessMissionIngame", "fields": {
            "_textMissionName": {"ref": "Access/MissionName"}, "_textButtonStart": {"ref": "Access/BtnStart/Label"},
            "_textNotAllowed": {"ref": "NotAllowed/Text"}, "_buttonStart": {"ref": "Access/BtnStart"},
            "_rootAccess": {"ref": "Access"}, "_rootNotAllowed": {"ref": "NotAllowed"}}}],
        "children": [access, refused]}


def event_popup():
    box = node("Box", [rect(pos=(0, 90), size=(680, 300)), image(PANEL)], [
        node("Icon", [rect((0, 1), pos=(90, -90), size=(120, 120)), image("#FFFFFFFF")]),
        best_fit(label("Title", "", rect((0, 1), pos=(170, -50), size=(480, 60), pivot=(0, 0.5)), size=38,
                       color="#FFD60AFF", align="MiddleLeft"), 18, 38),
        best_fit(wrapped(label("Description", "", rect((0, 1), pos=(170, -140), size=(480, 110), pivot=(0, 0.5)),
                               size=24, align="UpperLeft")), 12, 24),
        button("BtnPlayVideo", rect((0.5, 0), pos=(0, 52), size=(380, 76)), GREEN, [
            label("Play", "\uf04b", rect((0, 0.5), pos=(40, 0), size=(40, 40)), size=30),
            best_fit(label("Label", "", rect(pos=(20, 0), size=(300, 66)), size=30), 14, 30),
        ], method="PlayVideo", target="."),
    ])
    box["children"][-1]["children"][0]["components"][1]["fields"]["font"] = "Icons"
    return {"name": "GuiAccessMissionFreeride", "components": [
        STRETCH,
        {"type": "GuiAccessMissionFreeride", "fields": {
            "_missionTitle": {"ref": "Root/Box/Title"}, "_missionDescription": {"ref": "Root/Box/Description"},
            "_playVideoText": {"ref": "Root/Box/BtnPlayVideo/Label"}, "_buttonPlayVideo": {"ref": "Root/Box/BtnPlayVideo"},
            "_rootAccessMission": {"ref": "Root"}, "_imageIcon": {"ref": "Root/Box/Icon"},
            "_iconBIlls": "ui/icons/mode_Bills.png", "_iconDrift": "ui/icons/mode_Drift.png",
            "_iconVelocity": "ui/icons/mode_Velocity.png"}}],
        "children": [node("Root", [STRETCH], [box], active=False)]}


if __name__ == "__main__":
    write("AccessMissionIngame", numbered_popup())
    write("GuiAccessMissionFreeride", event_popup())
