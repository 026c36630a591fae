#!/usr/bin/env python3
"""Writes the older 3D pause menu's template assets/ui/GuiPause.json (deterministic; run again after a change).

A world object one unit in front of the interface camera, laid out in the dialogs' 3D units (a view
about 5.8 units high) and scaled by 0.2 at its root. Buttons are box colliders with a face and a
3D text; the switches' "On" marks and the pairs' glows are shown by the menu; the gear lever is a
collider of its own that the finger drags between its two rests.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_dialogs import MAIN, NO, YES, box, button3d, obj, shade, text3d, write  # noqa: E402

ITEM = "#2A3B4FFF"
GLOW = "#FECE00FF"
ZONES = ["Port", "Nuclear", "MilitaryBase", "RaceTrack", "Hospital", "Park", "Cliff", "UrbanNorth",
         "ResidentialNorth", "UrbanSouth", "ResidentialSouth"]


def switch(name, y, key):
    return obj(name, (-0.7, y, -0.05), [{"type": "BoxCollider", "fields": {"size": [2.4, 0.6, 0.2]}}], [
        box("Face", (0, 0, 0), (2.4, 0.6, 0.08), ITEM),
        text3d("Label", (-0.3, 0, -0.06), "", 0.22, key=key),
        box("On", (0.9, 0, -0.06), (0.36, 0.36, 0.04), YES, active=False),
    ])


def choice(name, pos, key):
    return obj(name, pos, [{"type": "BoxCollider", "fields": {"size": [1.9, 0.55, 0.2]}}], [
        box("Glow", (0, 0, 0.03), (2.02, 0.67, 0.04), GLOW, active=False),
        box("Face", (0, 0, 0), (1.9, 0.55, 0.08), ITEM),
        text3d("Label", (0, 0, -0.06), "", 0.16, key=key),
    ])


def main():
    r = ""
    choices = [("Wheel", (1.55, 1.2, -0.05), "lbl_steering_wheel"), ("Arrows", (3.55, 1.2, -0.05), "lbl_steering_arrows"),
               ("Left", (1.55, 0.5, -0.05), "lbl_controls_left"), ("Right", (3.55, 0.5, -0.05), "lbl_controls_right"),
               ("Automatic", (1.55, -0.2, -0.05), "lbl_automatic"), ("Manual", (3.55, -0.2, -0.05), "lbl_manual")]
    fields = {"_btnResume": {"ref": r + "BtnResume"}, "_btnRestart": {"ref": r + "BtnRestart"},
              "_btnMenu": {"ref": r + "BtnMenu"}, "_btnSkipTutorial": {"ref": r + "BtnSkipTutorial"},
              "_btnLanguage": {"ref": r + "BtnLanguage"}, "_btnQuests": {"ref": r + "BtnQuests"},
              "_btnSound": {"ref": r + "Sound"}, "_btnMusic": {"ref": r + "Music"}, "_btnVibration": {"ref": r + "Vibration"},
              "_soundOn": {"ref": r + "Sound/On"}, "_musicOn": {"ref": r + "Music/On"},
              "_vibrationOn": {"ref": r + "Vibration/On"},
              "_gearLever": {"ref": r + "Gear/Lever"}, "_textMode": {"ref": r + "Mode"}, "_textNumber": {"ref": r + "Number"},
              "_zones": [{"ref": r + "Map/Zone" + z} for z in ZONES]}
    for name, _, _ in choices:
        fields["_btn" + name] = {"ref": r + name}
        fields["_glow" + name] = {"ref": r + name + "/Glow"}
    zones = [box("Zone" + z, (-1.0 + 0.2 * (i % 6), -1.9 + 0.2 * (i // 6), -0.06), (0.14, 0.14, 0.04), GLOW, active=False)
             for i, z in enumerate(ZONES)]
    write("GuiPause", {"name": "GuiPause", "tag": "Gui", "scale": [0.2, 0.2, 0.2],
                       "components": [{"type": "GuiPause", "fields": fields}], "children": [
        shade()] + [
            box("Bg", (0, 0, 0.1), (9.4, 5.2, 0.05), "#1B2A3AFF"),
            text3d("Mode", (-2.6, 2.15, -0.05), "", 0.3),
            text3d("Number", (-0.2, 2.15, -0.05), "", 0.26),
            button3d("BtnResume", (-3.4, 1.2, -0.05), (2.2, 0.7), YES, "", "btn_resume", 0.26, feedback="sprites"),
            button3d("BtnRestart", (-3.4, 0.4, -0.05), (2.2, 0.7), MAIN, "", "btn_restart", 0.26, feedback="sprites"),
            button3d("BtnMenu", (-3.4, -0.4, -0.05), (2.2, 0.7), NO, "", "btn_menu", 0.26, feedback="sprites"),
            button3d("BtnSkipTutorial", (-3.4, -1.2, -0.05), (2.2, 0.7), ITEM, "", "btn_skip_tutorial", 0.22, active=False, feedback="sprites"),
            switch("Sound", 1.2, "lbl_sound_effects"),
            switch("Music", 0.5, "lbl_music"),
            switch("Vibration", -0.2, "lbl_vibration"),
            button3d("BtnLanguage", (-0.7, -0.9, -0.05), (2.4, 0.6), ITEM, "", "btn_language", 0.22, feedback="sprites"),
            button3d("BtnQuests", (2.4, -2.0, -0.05), (2.0, 0.55), ITEM, "", "btn_quests", 0.2, active=False, feedback="sprites"),
            obj("Gear", (2.4, -1.2, -0.05), children=[
                box("Track", (0, 0, 0.02), (0.12, 1.1, 0.04), "#0B131CFF"),
                obj("Lever", (0, 0.34, -0.02), [{"type": "BoxCollider", "fields": {"size": [0.5, 0.3, 0.2]}}], [
                    box("Knob", (0, 0, 0), (0.5, 0.3, 0.08), "#D1D1D6FF")]),
            ]),
            obj("Map", (0, 0, 0), children=zones),
        ] + [choice(n, p, k) for n, p, k in choices]})


if __name__ == "__main__":
    main()
