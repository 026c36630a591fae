#!/usr/bin/env python3
"""Writes assets/ui/GuiNewSpeedRadar.json, the speed-camera popup over the HUD (deterministic; run it
again after a layout change). On an 800 x 600 reference canvas: a panel right of the centre, below
the HUD's top bar, with the speed measured, its unit, and the reward of a paying pass."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from canvas_pieces import best_fit, image, label, lang, node, rect, text, write  # noqa: E402

STRETCH = rect((0, 0), (1, 1), size=(0, 0))


def main():
    fields = {"_velocity": {"ref": "Velocity"}, "_kmText": {"ref": "KmText"}, "_textReward": {"ref": "TextReward"},
              "_gradientImage": {"ref": "Gradient"}, "_gradientBGImage": {"ref": "GradientBG"},
              "_timeToClose": 3.0, "_gradientColor": "#FFCC1AFF", "_gradientBGColor": "#1A8C26FF"}
    panel = node("Panel", [rect(pos=(0, 150), size=(300, 150))], [
        node("GradientBG", [STRETCH, image("#23303FE6")], [
            node("Gradient", [rect((0, 1), (1, 1), pos=(0, -4), size=(-8, 10), pivot=(0.5, 1)), image("#C0392BFF")]),
            label("Title", "", rect(pos=(0, 44), size=(280, 30)), size=20, key="lbl_speed_camera"),
            label("Velocity", "0", rect(pos=(-30, -4), size=(140, 60)), size=52, color="#FFFFFFFF", align="MiddleRight"),
            best_fit(label("KmText", "", rect(pos=(90, -10), size=(100, 40)), size=22, align="MiddleLeft"), 12, 22),
            label("TextReward", "", rect(pos=(0, -50), size=(260, 36)), size=30, color="#FFD24AFF", active=False),
        ]),
    ])
    screen = {"name": "GuiNewSpeedRadar", "tag": "Gui", "components": [
        STRETCH,
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "sortingOrder": 2, "planeDistance": 10}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [800, 600],
                                             "matchWidthOrHeight": 0.5}},
        {"type": "GuiSpeedRadar", "fields": fields}], "children": [panel]}

    def with_ids(n):
        for child in n.get("children", []):
            child["id"] = child["name"]
            with_ids(child)
    with_ids(screen)
    write("GuiNewSpeedRadar", screen)


if __name__ == "__main__":
    main()
