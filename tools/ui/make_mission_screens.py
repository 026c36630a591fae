#!/usr/bin/env python3
"""Writes the mission screens' templates under assets/ui/ (deterministic; run again after a change).

Screens are overlay canvases on a 1280 x 720 reference, tagged "Gui" so the screen manager stacks
them. Pictures are plain colour panels until the art arrives; every field the code reads is wired.
"""
import json
import os

from canvas_pieces import OUT, best_fit, image, label, lang, node, rect, text, write



def stretch():
    return rect((0, 0), (1, 1), (0, 0), (0, 0))


# The generated city map (assets/city/minimap.png, 512 px, north up, +-800 m) as the briefing's map,
# and cut-outs of it as the free-ride events' thumbnails: the business streets for bills, the port
# for drifting, the race track for speed (x, y, width, height in the map's pixels, from the bottom).
MINIMAP = "city/minimap.png"
MINIMAP_CUTS = [{"texture": MINIMAP, "rect": cut} for cut in ([88, 340, 336, 120], [0, 4, 336, 120], [176, 392, 336, 120])]


def city_map():
    return {"type": "Image", "fields": {"color": "#FFFFFFFF", "raycastTarget": False, "sprite": MINIMAP,
                                        "preserveAspect": True}}


def picture(path, color="#FFFFFFFF"):
    """An image showing a picture of assets/ui/icons (drawn by tools/ui/make_icons.py)."""
    return {"type": "Image", "fields": {"color": color, "raycastTarget": False, "sprite": "ui/icons/" + path + ".png"}}


def medals(*names):
    return ["ui/icons/medal_%s.png" % n for n in names]


def click():
    """Press feedback of a canvas button: the bounce to 1.1 and the click sound on release."""
    return {"type": "ButtonClickSetting", "fields": {"sound": "sounds/ui_click.wav", "bounce": True, "_maxScale": 1.1}}


def marquee(name, r, size, color, at="", align="MiddleCenter"):
    """A player's name in its box: a mask over the text and its copy, which scroll when it is too wide."""
    return node(name + "Mask", [r, {"type": "RectMask2D", "fields": {}}], [
        node(name, [stretch(), text("", size, color, align), {"type": "UITextCarrousel", "fields": {
            "_auxRect": {"ref": at + name + "Mask/" + name + "Copy"}, "_speed": 0.05, "_offset": 40, "_timeIdle": 3}}]),
        node(name + "Copy", [stretch(), text("", size, color, align)])])


def marker(step):
    """The first-run tutorial highlights this button in `step` (a copy of it on its own overlay)."""
    return {"type": "TutorialButtonPosition", "fields": {"_step": step}}


def button(name, r, color, calls, caption=None, key=None, extra=None, children=None, active=True):
    comps = [r, image(color, True), {"type": "Button", "fields": {"onClick": [
        {"target": {"ref": t}, "method": m} for t, m in calls]}}]
    if extra:
        comps += extra
    comps.append(click())
    kids = list(children or [])
    if caption is not None:
        kids.append(label("Label", caption, stretch(), 26, key=key))
    return node(name, comps, kids, active)


def screen(name, components, children, sorting=0):
    root = {"name": name, "tag": "Gui", "components": [
        {"type": "RectTransform", "fields": {}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": sorting}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 1}},
    ] + components, "children": children}
    return root


# ---- Level selector -------------------------------------------------------------------------
MODES = [("Freeride", "lbl_freeride", "#3C8DBCFF"), ("Park", "lbl_parking_mode", "#00A65AFF"),
         ("Arrive", "lbl_arrive_mode", "#F39C12FF"), ("Truck", "lbl_truck_mode", "#8E44ADFF"),
         ("Checkpoint", "lbl_checkpoints_mode", "#DD4B39FF"), ("Race", "lbl_race_mode", "#D81B60FF")]


def level_selector():
    buttons = []
    for i, (mode, key, color) in enumerate(MODES):
        col, row = i % 3, i // 3
        r = rect((0.5, 0.5), None, (-380 + col * 380, 90 - row * 200), (340, 170))
        b = button(f"Btn{mode}", r, color, [(f"Modes/Btn{mode}", "ShowInfo")], mode.upper(), key,
                   extra=[{"type": "ButtonMissionType", "fields": {
                       "missionType": mode, "_labelNewLevels": {"ref": f"Modes/Btn{mode}/NewLevels"},
                       "_labelUpcoming": {"ref": f"Modes/Btn{mode}/Upcoming"}}}],
                   children=[node("Icon", [rect((0, 0.5), None, (46, 12), (64, 64)), picture("mode_" + mode)]),
                             node("NewLevels", [rect((1, 1), None, (-50, -20), (90, 30)), image("#FFD700FF")],
                                  [label("Label", "NEW", stretch(), 18, "#000000FF", "lbl_new")], active=False),
                             # Shown by the selector while the mode has no missions (not offered).
                             node("Upcoming", [rect((0.5, 0), None, (0, 28), (300, 36)), image("#000000A0")],
                                  [label("Label", "COMING SOON", stretch(), 20, "#FFD54FFF", "lbl_quest_upcoming")],
                                  active=False)])
        # A mode that is not offered is drawn clearly greyed.
        b["components"][2]["fields"]["colors"] = {"disabledColor": "#6E6E6EFF"}
        buttons.append(b)

    def car_popup(name, key, action, caption_key):
        return node(name, [stretch(), image("#000000C0", True)], [
            node("Panel", [rect((0.5, 0.5), None, (0, 0), (700, 360)), image("#263238FF")], [
                label("Text", "", rect((0.5, 1), None, (0, -110), (640, 160)), 28, key=key),
                button("BtnSwitch", rect((0.5, 0), None, (-160, 70), (280, 80)), "#00A65AFF",
                       [("", action)], "OK", caption_key),
                button("BtnClose", rect((0.5, 0), None, (160, 70), (280, 80)), "#757575FF",
                       [("", "ClosePopUp")], "X"),
            ])], active=False)

    doc = screen("GuiLevelSelector", [{"type": "GuiLevelSelector", "fields": {
        "_levelButtons": [{"ref": f"Modes/Btn{m}"} for m, _, _ in MODES],
        "_canvasScaler": {"ref": "."},
        "_driverName": {"ref": "Top/DriverNameMask/DriverName"},
        "_SelectTruckPopUp": {"ref": "SelectTruckPopUp"},
        "_SelectCarPopUp": {"ref": "SelectCarPopUp"},
        "_SelectNoElectricCar": {"ref": "SelectNoElectricCar"},
        "_btnPlayOn": {"ref": "Bottom/BtnPlayOn"},
        "_btnPlayOff": {"ref": "Bottom/BtnPlayOff"},
        "_selectModeContainer": {"ref": "SelectMode"},
        "_backgroundModeInfo": {"ref": "BackgroundModeInfo"},
    }}], [
        node("Background", [stretch(), image("#1B2631FF")]),
        node("Top", [rect((0, 1), (1, 1), (0, -50), (0, 100)), image("#11181FFF")], [
            button("BtnBack", rect((0, 0.5), None, (80, 0), (120, 70)), "#455A64FF", [("", "goBack")], "<"),
            label("Title", "MISSIONS", rect((0.5, 0.5), None, (0, 0), (600, 80)), 40, key="lbl_missions"),
            marquee("DriverName", rect((1, 0.5), None, (-220, 0), (400, 60)), 26, "#B0BEC5FF", "Top/"),
        ]),
        node("Modes", [stretch()], buttons),
        node("SelectMode", [rect((0.5, 0), None, (0, 130), (700, 50))], [
            label("Text", "SELECT A MODE", stretch(), 26, "#FFD54FFF", "lbl_select_mode")]),
        # The shade behind the mode information dims the modes but not the bottom bar: PLAY, drawn
        # after it, stays bright and free while the popup (which ends above the bar) is open.
        node("BackgroundModeInfo", [stretch(), image("#00000099")], active=False),
        node("Bottom", [rect((0, 0), (1, 0), (0, 50), (0, 100))], [
            button("BtnPlayOn", rect((1, 0.5), None, (-180, 0), (300, 80)), "#00A65AFF", [("", "Play")],
                   "PLAY", "btn_play", extra=[marker("godrive")], active=False),
            node("BtnPlayOff", [rect((1, 0.5), None, (-180, 0), (300, 80)), image("#546E7AFF")],
                 [label("Label", "PLAY", stretch(), 26, "#90A4AEFF", "btn_play")]),
        ]),
        car_popup("SelectTruckPopUp", "lbl_select_truck", "SetTruck", "btn_take_truck"),
        car_popup("SelectCarPopUp", "lbl_select_car", "SetCar", "btn_take_car"),
        car_popup("SelectNoElectricCar", "lbl_select_no_electric", "SetCar", "btn_take_car"),
    ])
    # Buttons of the popups call the screen itself: an empty path names the root.
    fix_refs(doc)
    write("GuiLevelSelector", doc)


def fix_refs(doc):
    """An empty target path means the screen's root object."""
    def walk(n):
        for c in n.get("components", []):
            for call in c.get("fields", {}).get("onClick", []):
                if call["target"]["ref"] == "":
                    call["target"]["ref"] = "."
        for ch in n.get("children", []):
            walk(ch)
    walk(doc)


def mode_info():
    bars = [node(f"Bar{i}", [rect((0, 0.5), None, (40 + i * 90, 0), (80, 16)),
                             {"type": "Image", "fields": {"color": "#FFC107FF", "type": "Filled",
                                                          "fillMethod": "Horizontal", "fillAmount": 0,
                                                          "raycastTarget": False}}]) for i in range(4)]
    data = [{"title": m.upper(), "titleTranslationLabel": k, "description": "",
             "descriptionTranslationLabel": "lbl_title_mode_" + m.lower(), "_mission": m,
             "_sprite": "ui/icons/mode_%s.png" % m} for m, k, _ in MODES]
    doc = screen("GuiModeInfo", [{"type": "GuiModeInfo", "fields": {
        "_listSprites": data,
        "_titleText": {"ref": "Panel/Title"}, "_descriptionText": {"ref": "Panel/Description"},
        "_languageTitleText": {"ref": "Panel/Title"}, "_languageDescriptionText": {"ref": "Panel/Description"},
        "_imageMode": {"ref": "Panel/ModeImage"},
        "_progressInfoFR": {"ref": "Panel/FreeRide"}, "_progressInfoMissions": {"ref": "Panel/Progress"},
        "_newLevelsLabel": {"ref": "Panel/NewLevels"},
        "_popUpSelectTruck": {"ref": "Panel/PopUpSelectTruck"}, "_popUpSelectCar": {"ref": "Panel/PopUpSelectCar"},
    }}], [
        # Between the selector's top bar (100 units) and its bottom bar with PLAY (100 units), with a
        # margin of 10 to 20: the popup never covers the button that plays the mission it selects.
        node("Panel", [rect((0.5, 0.5), None, (0, -5), (1160, 490)), image("#263238FF", True)], [
            node("ModeImage", [rect((0, 1), None, (90, -70), (100, 100)), picture("mode_Freeride")]),
            label("Title", "", rect((0, 1), None, (400, -45), (420, 50)), 34, key="", align="MiddleLeft"),
            label("Description", "", rect((0, 1), None, (560, -100), (740, 60)), 20, "#CFD8DCFF", key="",
                  align="UpperLeft"),
            node("NewLevels", [rect((1, 1), None, (-260, -40), (110, 34)), image("#FFD700FF")],
                 [label("Label", "NEW", stretch(), 18, "#000000FF", "lbl_new")], active=False),
            button("BtnNext", rect((1, 0.5), None, (-40, 0), (60, 120)), "#455A64FF", [(".", "ChangeMode")], ">"),
            button("BtnClose", rect((1, 1), None, (-40, -40), (60, 60)), "#B71C1CFF", [(".", "Close")], "X"),
            node("Progress", [rect((0, 0), (1, 1), (0, -80), (-120, -160)),
                              {"type": "ModeInfoProgress", "fields": {
                                  "_textPercent": {"ref": "Panel/Progress/Percent"},
                                  "_imageArray": [{"ref": f"Panel/Progress/Bars/Bar{i}"} for i in range(4)],
                                  "_textTrophies": {"ref": "Panel/Progress/Trophies"},
                                  "_textLvlsCompleted": {"ref": "Panel/Progress/LevelsCompleted"},
                                  "_scroll": {"ref": "Panel/Progress/Viewport/Content"},
                                  "_trophyAmmountImage": {"ref": "Panel/Progress/TrophyIcon"},
                                  "_rewardStarImages": medals("none", "bronze", "silver", "gold"),
                                  "_trophyImages": medals("bronze", "silver", "gold"),
                                  "_timerImage": "ui/icons/clock.png",
                                  "_itemInfo": "ui/ItemMissionInfo.json",
                                  "contentPanel": {"ref": "Panel/Progress/Viewport/Content"},
                              }}], [
                label("Percent", "0%", rect((0, 1), None, (60, -20), (100, 40)), 28, "#FFC107FF"),
                node("Bars", [rect((0, 1), None, (300, -20), (380, 30))], bars),
                label("LevelsCompleted", "", rect((0, 1), None, (640, -20), (260, 40)), 24),
                node("TrophyIcon", [rect((1, 1), None, (-140, -20), (40, 40)), picture("medal_gold")]),
                label("Trophies", "0", rect((1, 1), None, (-80, -20), (60, 40)), 26),
                node("Viewport", [rect((0, 0), (1, 1), (0, -30), (0, -60)), {"type": "RectMask2D", "fields": {}}], [
                    node("Content", [rect((0, 0.5), None, (0, 0), (0, 200), (0, 0.5)),
                                     {"type": "HorizontalLayoutGroup", "fields": {
                                         "spacing": 12, "childControlWidth": False, "childControlHeight": False,
                                         "childForceExpandWidth": False, "childForceExpandHeight": False}},
                                     {"type": "ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize"}}]),
                ]),
            ], active=False),
            node("FreeRide", [rect((0, 0), (1, 1), (0, -80), (-120, -160)),
                              {"type": "ModeInfoFreeRide", "fields": {
                                  "_timePlayed": {"ref": "Panel/FreeRide/TimePlayed"},
                                  "_scroll": {"ref": "Panel/FreeRide/Rows"},
                                  "_itemInfo": "ui/ItemFreeRideInfo.json",
                                  "_missionTitles": ["BILLS", "DRIFT", "VELOCITY"],
                                  "_missionsFreeride": ["Bills", "Drift", "Velocity"],
                                  "_missionTitleTrasnaltionId": ["lbl_bills", "lbl_drift", "lbl_velocity"],
                                  "_backgroundImages": MINIMAP_CUTS,
                              }}], [
                label("TimePlayed", "00:00:00", rect((0, 1), None, (160, -20), (300, 40)), 28, "#FFC107FF"),
                node("Rows", [rect((0, 0), (1, 1), (0, -30), (0, -60)),
                              {"type": "HorizontalLayoutGroup", "fields": {
                                  "spacing": 20, "childControlWidth": False, "childControlHeight": False,
                                  "childForceExpandWidth": False, "childForceExpandHeight": False}}]),
            ], active=False),
            node("PopUpSelectTruck", [stretch(), image("#000000D0", True)], [
                label("Text", "", rect((0.5, 0.5), None, (0, 60), (800, 120)), 28, key="lbl_select_truck"),
                button("BtnSwitch", rect((0.5, 0.5), None, (0, -80), (300, 80)), "#00A65AFF", [(".", "SetTruck")],
                       "OK", "btn_take_truck")], active=False),
            node("PopUpSelectCar", [stretch(), image("#000000D0", True)], [
                label("Text", "", rect((0.5, 0.5), None, (0, 60), (800, 120)), 28, key="lbl_select_car"),
                button("BtnSwitch", rect((0.5, 0.5), None, (0, -80), (300, 80)), "#00A65AFF", [(".", "SetCar")],
                       "OK", "btn_take_car")], active=False),
        ]),
    ], sorting=10)
    write("GuiModeInfo", doc)


def item_mission_info():
    doc = {"name": "ItemMissionInfo", "components": [
        rect((0, 0.5), None, (0, 0), (170, 190)), image("#37474FFF", True),
        {"type": "Button", "fields": {"onClick": [{"target": {"ref": "."}, "method": "SetBool"}]}},
        {"type": "ItemMissionInfo", "fields": {
            "_title": {"ref": "Title"}, "_positionText": {"ref": "Position"}, "_trophyImage": {"ref": "Trophy"},
            "_glowImage": {"ref": "Glow"}, "_blockedImage": {"ref": "Blocked"}, "_coinIcon": {"ref": "CoinIcon"},
            "_newLevelIcon": {"ref": "NewLevel"}, "_strokeSelected": {"ref": "Stroke"}}}], "children": [
        node("Glow", [rect((0.5, 0.5), None, (0, 0), (180, 200)), image("#FFD54F60")], active=False),
        node("Stroke", [rect((0.5, 0), None, (0, 4), (170, 8)), image("#FFD54FFF")], active=False),
        label("Title", "LVL", rect((0.5, 1), None, (0, -24), (160, 40)), 26),
        node("Trophy", [rect((0.5, 0.5), None, (0, 10), (70, 70)), picture("medal_none")]),
        node("CoinIcon", [rect((0, 0), None, (30, 30), (30, 30)), picture("coin_silver")]),
        label("Position", "", rect((0.5, 0), None, (15, 30), (120, 36)), 22),
        node("Blocked", [stretch(), image("#000000A0")], active=False),
        node("NewLevel", [rect((1, 1), None, (-30, -14), (60, 24)), image("#FFD700FF")],
             [best_fit(label("Label", "NEW", stretch(), 16, "#000000FF", "lbl_new"), 8, 16)], active=False),
    ]}
    write("ItemMissionInfo", doc)


def item_free_ride_info():
    doc = {"name": "ItemFreeRideInfo", "components": [
        rect((0, 0.5), None, (0, 0), (300, 220)), image("#37474FFF"),
        {"type": "ItemFreeRideInfo", "fields": {
            "_languageText": {"ref": "Title"}, "_backgroundMissionImage": {"ref": "Background"},
            "_missionTitle": {"ref": "Title"}, "_missionPlayedQuantity": {"ref": "Played"},
            "_missionRewardQuantity": {"ref": "Reward"}}}], "children": [
        node("Background", [rect((0.5, 1), None, (0, -60), (280, 100)), image("#FFFFFFFF")]),
        {"name": "Title", "components": [rect((0.5, 1), None, (0, -60), (280, 50)), text("", 28)],
         "children": []},
        label("Played", "0", rect((0.5, 0), None, (0, 70), (280, 36)), 24),
        label("Reward", "", rect((0.5, 0), None, (0, 28), (280, 36)), 24, "#FFC107FF"),
    ]}
    doc["children"][1]["components"].append({"type": "LanguageText", "fields": {"_id": ""}})
    write("ItemFreeRideInfo", doc)


def briefing():
    doc = screen("GuiTutorialMission", [{"type": "GuiTutorialMission", "fields": {
        "_missionType": {"ref": "Panel/MissionType"}, "_missionNumber": {"ref": "Panel/MissionNumber"},
        "_missionDescription": {"ref": "Panel/Description"}, "_modeIcon": {"ref": "Panel/ModeIcon"},
        "_modeIconFreeRide": {"ref": "Panel/ModeIconFreeRide"}, "_cityMap": {"ref": "Panel/CityMap"},
        **{field: "ui/icons/mode_%s.png" % mode for field, mode in [
            ("_arrive", "Arrive"), ("_checkpoint", "Checkpoint"), ("_truck", "Truck"), ("_park", "Park"),
            ("_race", "Race"), ("_drift", "Drift"), ("_bills", "Bills"), ("_velocity", "Velocity"),
            ("_drag", "DragRace")]},
    }}], [
        node("Shade", [stretch(), image("#000000A0", True)]),
        node("Panel", [rect((0.5, 0.5), None, (0, 0), (980, 520)), image("#263238FF")], [
            label("MissionType", "", rect((0.5, 1), None, (0, -50), (800, 60)), 40, "#FFC107FF"),
            label("MissionNumber", "", rect((0.5, 1), None, (0, -105), (800, 44)), 28),
            node("ModeIcon", [rect((0, 0.5), None, (130, 20), (160, 160)), picture("mode_Freeride")]),
            node("ModeIconFreeRide", [rect((0, 0.5), None, (130, 20), (160, 160)), picture("mode_Freeride")]),
            node("CityMap", [rect((1, 0.5), None, (-170, 20), (260, 220)), city_map()],
                 [label("Label", "MAP", rect((0.5, 1), None, (0, -16), (260, 32)), 22, "#ECEFF1FF", "lbl_map")]),
            {"name": "Description", "components": [rect((0.5, 0.5), None, (0, 20), (365, 90)),
                                                   text("", 24, "#ECEFF1FF", "UpperLeft")]},
            button("BtnGo", rect((0.5, 0), None, (0, 70), (320, 90)), "#00A65AFF", [(".", "Close")], "GO!",
                   "btn_go"),
        ]),
    ], sorting=20)
    write("GuiTutorialMission", doc)


def count_down():
    doc = {"name": "IngameCountDown", "components": [
        stretch(), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 30}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 1}},
        image("#00000000"),
        {"type": "StartCountDown", "fields": {"_startAmount": 3, "_textNumber": {"ref": "Number"},
                                              "_timeOffset": 1, "_clipLength": 0.5, "_image": {"ref": "."}}}],
        "children": [label("Number", "", rect((0.5, 0.5), None, (0, 80), (400, 200)), 140, "#FFC107FF",
                           active=False)]}
    write("IngameCountDown", doc)


def start_light():
    def light(name, color, x):
        return node(name, [rect((0.5, 0.5), None, (x, 0), (120, 120)), image(color)], active=False)
    doc = screen("GuiSemaforo", [{"type": "GuiSemaforo", "fields": {
        "_rojo": {"ref": "Box/Rojo"}, "_amarillo": {"ref": "Box/Amarillo"}, "_verde": {"ref": "Box/Verde"},
        "_ligthTime": 1}}], [
        node("Box", [rect((0.5, 1), None, (0, -120), (460, 160)), image("#212121FF")], [
            light("Rojo", "#E53935FF", -150), light("Amarillo", "#FDD835FF", 0), light("Verde", "#43A047FF", 150)]),
    ], sorting=25)
    write("GuiSemaforo", doc)


def game_over():
    def row(name, key, y, value_name, shown=False):
        return node(name, [rect((0, 1), None, (420, y), (520, 44))], [
            best_fit(label("Label", "", rect((0, 0.5), None, (130, 0), (260, 44)), 24, "#B0BEC5FF", key, "MiddleLeft"), 14, 24),
            label(value_name, "", rect((1, 0.5), None, (-120, 0), (240, 44)), 26, align="MiddleRight")],
            active=shown)

    def way(name, calls, caption_name, caption_key, x, color, active=False, step=None):
        return node(name, [rect((0.5, 0), None, (x, 70), (300, 90)), image(color, True),
                           {"type": "Button", "fields": {"onClick": [{"target": {"ref": "."}, "method": calls}]}},
                           click()] + ([marker(step)] if step else []),
                    [label(caption_name, "", stretch(), 26, key=caption_key)], active=active)

    panel = [
        node("WinTitle", [rect((0.5, 1), None, (0, -50), (600, 70))],
             [label("Label", "MISSION COMPLETED", stretch(), 44, "#FFC107FF", "lbl_mission_completed")],
             active=False),
        node("LoseTitle", [rect((0.5, 1), None, (0, -50), (600, 70))],
             [label("Label", "MISSION FAILED", stretch(), 44, "#E53935FF", "lbl_mission_failed")], active=False),
        label("LoseText", "", rect((0.5, 1), None, (0, -110), (700, 40)), 26, "#FFCDD2FF"),
        node("IconWin", [rect((0, 1), None, (90, -60), (90, 90)), picture("medal_gold")]),
        row("PositionRow", "lbl_position", -140, "Position"),
        label("PositionSup", "", rect((0, 1), None, (140, -290), (200, 36)), 22),
        row("MaxSpeedRow", "lbl_max_speed", -190, "MaxSpeed"),
        row("BestTimeRow", "lbl_best_time", -140, "BestTime"),
        row("TimeElapsedRow", "lbl_time", -190, "TimeElapsed"),
        row("CrashPenaltyRow", "lbl_crash_penalty", -240, "CrashPenalty"),
        row("BonusRow", "lbl_bonus", -290, "Bonus"),
        row("TotalRow", "lbl_total", -340, "Total", shown=True),
        label("CarText", "", rect((1, 1), None, (-170, -140), (300, 40)), 26),
        node("CarRender", [rect((1, 1), None, (-170, -240), (260, 140)), image("#455A64FF")]),
        node("Coins", [rect((1, 1), None, (-170, -350), (300, 60)), image("#37474FFF")], [
            label("CoinsReward", "", stretch(), 30, "#FFC107FF")]),
        node("DoubleCoinsEnabled", [rect((1, 1), None, (-170, -420), (300, 60)), image("#00A65AFF", True),
                                    {"type": "Button", "fields": {"onClick": [
                                        {"target": {"ref": "."}, "method": "DoubleCoinsPressed"}]}}, click()],
             [label("TextCoinsDouble", "", stretch(), 26)], active=False),
        node("DoubleCoinsDisabled", [rect((1, 1), None, (-170, -420), (300, 60)), image("#546E7AFF")],
             [label("Label", "x2", stretch(), 26, "#90A4AEFF")], active=False),
        # After a loss the tutorial points at the restart shown (one of the two places).
        way("BtnRestartLeft", "Restart", "Label", "btn_restart", -250, "#FF8F00FF", step="missionfailed"),
        way("BtnRestartRight", "Restart", "Label", "btn_restart", 340, "#FF8F00FF", step="missionfailed"),
        way("BtnContinue", "GoNextMission", "TxtContinue", None, 340, "#00A65AFF"),
        way("ContinueOutFreeride", "GoNextMissionFromFreeride", "TxtContinueOutFreeride", None, 0, "#1E88E5FF"),
        way("BtnPlayAnother", "BackToMenu", "Label", "btn_play_another", 0, "#8E24AAFF"),
        node("BtnMenu", [rect((0, 0), None, (90, 70), (120, 90)), image("#455A64FF", True),
                         {"type": "Button", "fields": {"onClick": [{"target": {"ref": "."}, "method": "BackToMenu"}]}},
                         click(), marker("missioncomplete")],
             [label("Label", "MENU", stretch(), 22, key="btn_menu")]),
    ]
    p = "Panel/"
    doc = screen("GuiGameOver", [{"type": "GuiGameIsOver", "fields": {
        "_timeIdle": 0.5,
        "_winTitle": {"ref": p + "WinTitle"}, "_loseTitle": {"ref": p + "LoseTitle"},
        "_doubleCoinsEnabled": {"ref": p + "DoubleCoinsEnabled"},
        "_doubleCoinsDisabled": {"ref": p + "DoubleCoinsDisabled"},
        "_btnContinue": {"ref": p + "BtnContinue"}, "_btnRestartLeft": {"ref": p + "BtnRestartLeft"},
        "_btnRestartRight": {"ref": p + "BtnRestartRight"}, "_btnPlayAnother": {"ref": p + "BtnPlayAnother"},
        "_continueOutFreeride": {"ref": p + "ContinueOutFreeride"},
        "_loseText": {"ref": p + "LoseText"}, "_positionText": {"ref": p + "PositionRow/Position"},
        "_positionSup": {"ref": p + "PositionSup"}, "_coinsRewardTitle": {"ref": p + "Coins/CoinsReward"},
        "_textCoinsDouble": {"ref": p + "DoubleCoinsEnabled/TextCoinsDouble"}, "_carText": {"ref": p + "CarText"},
        "_maxSpeed": {"ref": p + "MaxSpeedRow/MaxSpeed"}, "_bestTime": {"ref": p + "BestTimeRow/BestTime"},
        "_timeElapsed": {"ref": p + "TimeElapsedRow/TimeElapsed"},
        "_crashPenalty": {"ref": p + "CrashPenaltyRow/CrashPenalty"}, "_bonusScore": {"ref": p + "BonusRow/Bonus"},
        "_totalScore": {"ref": p + "TotalRow/Total"}, "_txtContinueButton": {"ref": p + "BtnContinue/TxtContinue"},
        "_txtContinueOutFreeride": {"ref": p + "ContinueOutFreeride/TxtContinueOutFreeride"},
        "_missionMedals": medals("gold", "silver", "bronze"), "_raceMedals": medals("gold", "silver", "bronze"),
        "_iconWin": {"ref": p + "IconWin"}, "_carRender": {"ref": p + "CarRender"}, "_canvasScaler": {"ref": "."},
    }}], [
        node("Shade", [stretch(), image("#000000B0", True)]),
        node("Panel", [rect((0.5, 0.5), None, (0, 0), (1200, 660)), image("#263238FF")], panel),
    ], sorting=20)
    write("GuiGameOver", doc)


if __name__ == "__main__":
    briefing()
    count_down()
    start_light()
    game_over()
    level_selector()
    mode_info()
    item_mission_info()
    item_free_ride_info()
