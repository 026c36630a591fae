#!/usr/bin/env python3
"""Writes the pause screen's template assets/ui/GuiPauseNew.json (deterministic; run again after a change).

An overlay canvas on a 1280 x 720 reference, tagged "Gui": the menu column (map, sound and display,
controls, language) and the resume, restart and home buttons on the left; on the right the city map
(the generated minimap, ±800 m, drawn 0.8 canvas units a metre) with the car's and the next point's
pointers, and the section holder the settings submenus open in (ConfigSoundDisplay, ConfigControls,
ConfigLanguage from make_settings.py), with the full-area image of the section fade over both.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_dialogs import image, lang, node, rect, stretch, text, write  # noqa: E402
from make_settings import BG, ITEM, PANEL, SELECTED, fix_refs, item, label, ref  # noqa: E402

FACTOR = 0.8       # canvas units per metre on the map
WORLD = 800        # the minimap spans ±800 m


def button(name, r, color, method, key):
    caption = label("Label", "", stretch(6), 26, key=key)
    # Long words ("Recommencer") shrink to fit the small buttons.
    caption["components"][1]["fields"].update({"resizeTextForBestFit": True, "resizeTextMinSize": 14,
                                               "resizeTextMaxSize": 26})
    return node(name, [r, image(color, True), {"type": "Button", "fields": {"onClick": [{"target": ref("."), "method": method}]}}],
                [caption])


def menu_entry(name, y, key, method):
    path = "Menu/" + name
    n = fix_refs(item(name, rect((0, 1), None, (0, y), (300, 64), (0, 1)), "ConfigItemSelectable", {}, "", key=key, size=24),
                 path + "/")
    n["components"].append({"type": "ButtonClickEvent", "fields": {
        "_buttonSelectable": ref(path), "_languageText": ref(path + "/Label"),
        "_clickEvent": [{"target": ref("."), "method": method}]}})
    return n, ref(path)


def pointer_car():
    return node("CarPointer", [rect(size=(22, 30)), image("#FF9500FF")], [
        node("Nose", [rect((0.5, 1), None, (0, 0), (12, 12), (0.5, 0)), image("#FFFFFFFF")])])


def legend_row(y, color, key):
    return node("Row" + key, [rect((0, 1), (1, 1), (0, y), (0, 30), (0.5, 1))], [
        node("Mark", [rect((0, 0.5), None, (14, 0), (16, 16)), image(color)]),
        label("Label", "", rect((0, 0), (1, 1), (18, 0), (-40, 0)), 18, key=key, align="MiddleLeft")])


def pause():
    entries, refs = [], []
    for i, (name, key, method) in enumerate([("Map", "lbl_map", "OnButtonMap"),
                                             ("SoundDisplay", "btn_sound_display", "OnButtonSoundDisplay"),
                                             ("Controls", "btn_controls", "OnButtonControls"),
                                             ("Language", "btn_language", "OnButtonLanguage")]):
        n, r = menu_entry(name, -i * 74, key, method)
        entries.append(n)
        refs.append(r)
    size = 2 * WORLD * FACTOR
    area = "Area/"
    write("GuiPauseNew", {"name": "GuiPauseNew", "tag": "Gui", "components": [
        {"type": "RectTransform", "fields": {}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 30}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "GuiPauseNew", "fields": {
            "_buttonEvents": refs, "_mode": ref("Mode"), "_level": ref("Level"), "_driverName": ref("DriverName"),
            "_configHolder": ref(area + "ConfigHolder"),
            "_soundDisplaySection": "ui/ConfigSoundDisplay.json", "_controlsSection": "ui/ConfigControls.json",
            "_languageSection": "ui/ConfigLanguage.json",
            "_fadeImage": ref(area + "Fade"), "_legend": ref(area + "Legend"),
            "_cityHolder": ref(area + "MapView/City"), "_pointsHolder": ref(area + "MapView/City/Points"),
            "_offsetPointsHolder": [0, 0], "_pointsPositionFactor": FACTOR,
            "_carPointer": ref(area + "MapView/City/Points/CarPointer"),
            "_nextCheckPointer": ref(area + "MapView/City/Points/NextPointer"),
            "_raceCheckPointer": ref(area + "MapView/City/Points/RacePointer"),
            "_route": ref(area + "MapView/City/Points/Route"), "despX": 0, "despY": 0, "escala": FACTOR,
            "_bannerBackground": ref("Banner"), "_separatorTransform": ref("Separator"), "_separatorHeight": 2,
            "_canvasScaler": ref(".")}},
    ], "children": [
        node("Background", [stretch(), image(BG, True)]),
        label("Title", "", rect((0.5, 1), None, (0, -18), (400, 56), (0.5, 1)), 38, "#FFD54FFF", key="lbl_pause"),
        node("Mode", [rect((0, 1), None, (24, -14), (360, 36), (0, 1)), text("", 28, "#FFFFFFFF", "MiddleLeft"),
                      {"type": "LanguageText", "fields": {"_id": "lbl_title_events", "_setTextOnStart": False}}]),
        label("Level", "", rect((0, 1), None, (24, -52), (360, 30), (0, 1)), 22, "#C8D3DFFF", align="MiddleLeft"),
        node("DriverName", [rect((1, 1), None, (-24, -30), (320, 36), (1, 1)), text("", 24, "#FFFFFFFF", "MiddleRight")]),
        node("Separator", [rect((0, 1), (1, 1), (0, -92), (-48, 4), (0.5, 1)), image("#FECE00FF")]),
        node("Menu", [rect((0, 1), None, (24, -110), (300, 300), (0, 1))], entries),
        button("BtnResume", rect((0, 0), None, (24, 176), (300, 64), (0, 0)), "#2E8B57FF", "OnButtonResume", "btn_resume"),
        button("BtnRestart", rect((0, 0), None, (24, 104), (146, 60), (0, 0)), ITEM, "OnButtonRestart", "btn_restart"),
        button("BtnHome", rect((0, 0), None, (178, 104), (146, 60), (0, 0)), ITEM, "OnButtonHome", "btn_home"),
        node("Area", [rect((0, 0), (1, 1), (170, -40), (-388, -260)), image(PANEL, True)], [
            node("MapView", [stretch(8), image("#0B131CFF", True), {"type": "RectMask2D", "fields": {}}], [
                node("City", [rect(size=(size, size)), {"type": "Image", "fields": {
                    "sprite": "city/minimap.png", "color": "#FFFFFFFF", "raycastTarget": False}}], [
                    node("Points", [rect(size=(0, 0))], [
                        node("Route", [rect(size=(0, 0)), {"type": "Polyline", "fields": {
                            "color": "#1E88E5FF", "thickness": 4, "raycastTarget": False}}], active=False),
                        node("NextPointer", [rect(size=(26, 26)), image("#FECE00FF")], [
                            node("Core", [rect(size=(12, 12)), image("#101B27FF")])], active=False),
                        node("RacePointer", [rect(size=(30, 16)), image("#FF3B30FF")], active=False),
                        pointer_car(),
                    ]),
                ]),
            ]),
            node("Legend", [rect((0, 0), None, (16, 16), (220, 42), (0, 0)), image("#101B27D0")], [
                legend_row(-6, "#FF9500FF", "lbl_legend_you"),
            ], active=False),
            node("ConfigHolder", [stretch(), image(PANEL, True)], active=False),
            node("Fade", [stretch(), image("#000000FF", False)], active=False),
        ]),
        node("Banner", [rect((0, 0), (1, 0), (0, 0), (0, 100), (0.5, 0)), image("#0B131CFF")], [
            label("Label", "", stretch(), 18, "#5A6470FF", key="lbl_advertising")]),
    ]})


if __name__ == "__main__":
    pause()
