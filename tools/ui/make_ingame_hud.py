#!/usr/bin/env python3
"""Writes the in-game HUD templates: assets/ui/IngameHud.json, assets/ui/BonusPrefabIngame.json,
the control-layout popup assets/ui/GuiControlSelection.json and the older sprite radar
assets/prefabs/GpsRadar.json. The HUD carries the count-down
assets/ui/IngameCountDown.json as a nested template.

The HUD is laid out for a 1280 x 720 reference screen (the canvas scaler matches width and height
half and half). Deterministic: run it again after changing the layout and commit both outputs.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def rect(amin, amax, pivot, pos, size):
    return {"type": "RectTransform", "fields": {"anchorMin": amin, "anchorMax": amax, "pivot": pivot,
                                                 "anchoredPosition": pos, "sizeDelta": size}}


def at(anchor, pivot, pos, size):
    return rect(anchor, anchor, pivot, pos, size)


def image(colour, raycast=False, **extra):
    fields = {"color": colour, "raycastTarget": raycast}
    fields.update(extra)
    return {"type": "Image", "fields": fields}


def text(value, size, align="MiddleCenter", colour="#FFFFFFFF"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align, "color": colour,
                                       "raycastTarget": False, "horizontalOverflow": "Overflow",
                                       "verticalOverflow": "Overflow"}}


# Fork Awesome code points (Debian's fonts-fork-awesome, registered by the engine as "Icons").
ICON_CLOCK, ICON_MARKER, ICON_PAUSE, ICON_REFRESH, ICON_CAMERA = "\uf017", "\uf041", "\uf04c", "\uf021", "\uf03d"
ICON_LEFT, ICON_RIGHT, ICON_UNDO = "\uf053", "\uf054", "\uf0e2"


def icon(glyph, size, colour="#FFFFFFFF"):
    """An icon of the icon font: it scales and tints like text."""
    t = text(glyph, size, "MiddleCenter", colour)
    t["fields"]["font"] = "Icons"
    return t


def picture(path, colour="#FFFFFFFF", raycast=False):
    return image(colour, raycast, sprite=path)


def obj(name, components, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def shrinking(o, smallest):
    """The label's text wraps inside its rectangle and shrinks down to `smallest` to fit it."""
    for c in o["components"]:
        if c["type"] == "Text":
            c["fields"].update({"horizontalOverflow": "Wrap", "verticalOverflow": "Truncate", "resizeTextForBestFit": True,
                                "resizeTextMinSize": smallest, "resizeTextMaxSize": c["fields"]["fontSize"]})
    return o


def localised(o, key):
    o["components"].append({"type": "LanguageText", "fields": {"_id": key}})
    return o


def ref(path):
    return {"ref": path}


def label(name, value, size, anchor, pos, wh, align="MiddleCenter", colour="#FFFFFFFF"):
    return obj(name, [at(anchor, [0.5, 0.5], pos, wh), text(value, size, align, colour)])


def button(name, anchor, pivot, pos, size, colour, method, target, children=None):
    return obj(name, [at(anchor, pivot, pos, size), image(colour, True),
                      {"type": "Button", "fields": {"onClick": [{"target": ref(target), "method": method}]}}],
               children)


def hud_button(name, anchor, pivot, pos, size, colour, children=None, drag=False, active=True, sprite=None):
    fields = {"_onPressAction": True, "_onPressImage": ref("HUD/" + name + "/Pressed")}
    path = name
    face = image(colour, True) if sprite is None else picture(sprite, colour, True)
    return (path, obj(name, [at(anchor, pivot, pos, size), face,
                             {"type": "BaseButtonInputIngame", "fields": dict(fields, _onDrag=drag)}],
                      [obj("Pressed", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image("#FFFFFF40")],
                           active=False)] + (children or []), active))


TOP = "HUD/TopBar/"


def top_button(name, x, method, icon):
    """A top-bar button: a clear square that darkens while pressed, its icon (the first child) growing."""
    b = button(name, [1, 0.5], [1, 0.5], [x, 0], [56, 56], "#00000000", method, "HUD/TopBar",
               [obj("Icon", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])], icon)])
    b["components"].append({"type": "TopBarButtonEffect", "fields": {"sizeMultiplyer": 1.5}})
    return b


def top_bar():
    fields = [
        obj("Time", [at([0, 0.5], [0, 0.5], [24, 0], [260, 60])], [
            obj("IcoTimer", [at([0, 0.5], [0.5, 0.5], [20, 0], [28, 28]), icon(ICON_CLOCK, 26)]),
            label("TimeText", "00:00:00", 30, [0, 0.5], [110, 8], [150, 36]),
            label("TotalTime", "00:00:00", 18, [0, 0.5], [110, -20], [150, 22], colour="#FFFFFFB0"),
        ]),
        obj("Coins", [at([0, 0.5], [0, 0.5], [24, 0], [260, 60])], [
            obj("CoinIcon", [at([0, 0.5], [0.5, 0.5], [24, 0], [36, 36]), picture("ui/icons/coin_silver.png")]),
            label("CoinsText", "0", 30, [0, 0.5], [130, 0], [170, 40], "MiddleLeft", "#F8E6A0FF"),
        ]),
        obj("Damage", [at([0, 0.5], [0, 0.5], [300, 0], [220, 20]), image("#FFFFFF30")], [
            obj("Bar", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                        image("#4CD964FF", type="Filled", fillMethod="Horizontal", fillAmount=0)]),
            obj("Gradient", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                             image("#FFFFFF40", type="Filled", fillMethod="Horizontal", fillAmount=0)]),
        ]),
        obj("Distance", [at([0.5, 0.5], [0.5, 0.5], [0, 0], [220, 60])], [
            obj("DistanceIcon", [at([0, 0.5], [0.5, 0.5], [20, 0], [28, 28]), icon(ICON_MARKER, 28)]),
            label("DistanceText", "0m", 28, [0.5, 0.5], [10, 8], [140, 34]),
            label("Next", "next", 16, [0.5, 0.5], [10, -20], [140, 20], colour="#FFFFFFB0"),
        ]),
        obj("Checkpoint", [at([0.5, 0.5], [0.5, 0.5], [180, 0], [120, 60])], [
            label("CheckpointText", "0/0", 28, [0.5, 0.5], [0, 0], [120, 40]),
        ]),
        obj("Park", [at([0.5, 0.5], [0.5, 0.5], [180, 0], [60, 60]), image("#2E6FD8FF")], [
            label("ParkText", "P", 34, [0.5, 0.5], [0, 0], [60, 60]),
        ]),
        obj("Drift", [at([0.5, 0.5], [0.5, 0.5], [0, 0], [220, 60])], [
            label("DriftText", "0", 30, [0.5, 0.5], [0, 0], [220, 40], colour="#F8E6A0FF"),
        ]),
        obj("Bills", [at([0.5, 0.5], [0.5, 0.5], [0, 0], [260, 60])], [
            label("BagsText", "0", 28, [0.5, 0.5], [-60, 0], [110, 40]),
            label("BillsCoins", "0", 28, [0.5, 0.5], [60, 0], [110, 40], colour="#F8E6A0FF"),
        ]),
        obj("Velocity", [at([0.5, 0.5], [0.5, 0.5], [0, 0], [220, 60])], [
            label("VelocityCoins", "0", 30, [0.5, 0.5], [0, 0], [220, 40], colour="#F8E6A0FF"),
        ]),
        obj("Position", [at([0, 0.5], [0, 0.5], [140, 0], [140, 60])], [
            label("PositionText", "1/1", 40, [0.5, 0.5], [0, 0], [140, 56]),
        ]),
        obj("Lap", [at([0.5, 0.5], [0.5, 0.5], [0, 0], [140, 60])], [
            label("LapText", "0/0", 40, [0.5, 0.5], [0, 0], [140, 56]),
        ]),
        obj("WrongDirection", [at([0.5, 0], [0.5, 1], [0, -12], [360, 40]), image("#C0302AD0")], [
            localised(label("WrongText", "", 24, [0.5, 0.5], [0, 0], [360, 40]), "lbl_wrong_way"),
        ], active=False),
        top_button("Pause", -16, "PauseGame", [
            obj("Glyph", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), icon(ICON_PAUSE, 30)]),
        ]),
        top_button("Restart", -84, "RestartGame", [
            obj("Glyph", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), icon(ICON_REFRESH, 30)]),
        ]),
        top_button("Camera", -152, "changeCamera", [
            obj("Glyph", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), icon(ICON_CAMERA, 30)]),
        ]),
    ]
    fields_ref = {
        "_topBarRoot": ref("HUD/TopBar"), "_holder": ref("."), "_restartButton": ref(TOP + "Restart"),
        "_timeLabel": ref(TOP + "Time"), "_textTime": ref(TOP + "Time/TimeText"),
        "_textTotalTime": ref(TOP + "Time/TotalTime"), "_icoTimer": ref(TOP + "Time/IcoTimer"),
        "_textPosition": ref(TOP + "Position/PositionText"), "_textLap": ref(TOP + "Lap/LapText"),
        "_positionObject": ref(TOP + "Position"), "_lapObject": ref(TOP + "Lap"),
        "_checkPointObject": ref(TOP + "Checkpoint"), "_textCheckpoint": ref(TOP + "Checkpoint/CheckpointText"),
        "_parkObject": ref(TOP + "Park"), "_distanceObject": ref(TOP + "Distance"),
        "_textDistance": ref(TOP + "Distance/DistanceText"), "_txtNext": ref(TOP + "Distance/Next"),
        "_distanceIcon": ref(TOP + "Distance/DistanceIcon"),
        "_coinsObject": ref(TOP + "Coins"), "_coinsText": ref(TOP + "Coins/CoinsText"),
        "_driftObject": ref(TOP + "Drift"), "_textDrift": ref(TOP + "Drift/DriftText"),
        "_billsObject": ref(TOP + "Bills"), "_textbillsBags": ref(TOP + "Bills/BagsText"),
        "_textbillsCoins": ref(TOP + "Bills/BillsCoins"), "_velocityObject": ref(TOP + "Velocity"),
        "_textVelocitycoins": ref(TOP + "Velocity/VelocityCoins"), "_wrongDirection": ref(TOP + "WrongDirection"),
        "_rootDamage": ref(TOP + "Damage"), "_bar": ref(TOP + "Damage/Bar"), "_gradientBar": ref(TOP + "Damage/Gradient"),
        "_colorBar": ["#4CD964FF", "#FFCC00FF", "#FF3B30FF"],
        "_colorGradient": ["#FFFFFF40", "#FFFFFF50", "#FFFFFF60"],
    }
    return obj("TopBar", [rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 80]), image("#00000070"),
                          {"type": "IngameTopBar", "fields": fields_ref}], fields)


def speedometer():
    s = "HUD/Speedometer/"
    return obj("Speedometer", [at([0.5, 0], [0.5, 0], [0, 16], [240, 140]), image("#000000A0"),
                               {"type": "IngameSpeedometer", "fields": {
                                   "_textTacometro": ref(s + "SpeedText"), "_textGear": ref(s + "GearBox/GearText"),
                                   "_shiftFeedback": ref(s + "ShiftFeedback"), "_leverGlow": ref(s + "LeverGlow"),
                                   "_tachometer": ref(s + "Tachometer"), "_rpmMeter": ref(s + "RpmMeter")}}], [
        obj("Tachometer", [at([0.5, 0], [0.5, 0], [0, 10], [120, 8]),
                           image("#FF9500FF", type="Filled", fillMethod="Horizontal", fillAmount=0)]),
        obj("RpmMeter", [at([0.5, 0], [0.5, 0], [0, 22], [200, 6]),
                         image("#5AC8FAFF", type="Filled", fillMethod="Horizontal", fillAmount=0)]),
        label("SpeedText", "0", 64, [0.5, 0.5], [-20, 14], [160, 72]),
        obj("GearBox", [at([1, 0.5], [1, 0.5], [-12, 14], [50, 56]), image("#FFFFFF30")], [
            label("GearText", "N", 40, [0.5, 0.5], [0, 0], [50, 56], colour="#FFD60AFF"),
        ]),
        obj("ShiftFeedback", [at([1, 1], [1, 1], [-12, -8], [50, 10]), image("#FF3B30FF")], active=False),
        obj("LeverGlow", [at([0.5, 1], [0.5, 1], [0, -4], [120, 6]), image("#FF3B3080")], active=False),
    ])


def steering():
    arrow = lambda glyph: [obj("Icon", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), icon(glyph, 90, "#FFFFFFD0")])]
    left = hud_button("Steering/LeftArrow", [0, 0], [0.5, 0.5], [100, 110], [150, 150], "#FFFFFF50", arrow(ICON_LEFT))
    right = hud_button("Steering/RightArrow", [0, 0], [0.5, 0.5], [270, 110], [150, 150], "#FFFFFF50", arrow(ICON_RIGHT))
    # The wheel is one picture, turned about its centre by the controller's angle.
    wheel = hud_button("Steering/Wheel", [0, 0], [0.5, 0.5], [180, 150], [250, 250], "#FFFFFFE0",
                       sprite="ui/icons/steering_wheel.png")
    # The names of the children of a hud_button start from the HUD root.
    children = [dict(b[1], name=b[0].split("/")[1]) for b in (left, right, wheel)]
    for c in children:
        c["components"][2]["fields"]["_onPressImage"] = ref("HUD/Steering/" + c["name"] + "/Pressed")
    return obj("Steering", [at([0, 0], [0, 0], [0, 0], [380, 320]),
                            {"type": "IngameDirectionController", "fields": {
                                "_leftArrow": ref("HUD/Steering/LeftArrow"), "_rightArrow": ref("HUD/Steering/RightArrow"),
                                "_steerWheel": ref("HUD/Steering/Wheel"), "_angleLimit": 180, "_releaseVelocity": 10,
                                "_steerFactor": {"keys": [[0, 0.6], [1, 1], [2, 1]]}}}], children)


def movement():
    m = "HUD/Movement/"
    def pedal(name, pos, size, colour, active=True, glyph=None):
        face = picture("ui/icons/pedal.png", colour, True) if glyph is None else image(colour, True)
        extra = [] if glyph is None else [obj("Icon", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), icon(glyph, 44)])]
        return obj(name, [at([1, 0], [1, 0], pos, size), face,
                          {"type": "BaseButtonInputIngame", "fields": {"_onPressAction": True,
                                                                       "_onPressImage": ref(m + name + "/Pressed")}}],
                   [obj("Pressed", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                                    image("#FFFFFF50") if glyph else picture("ui/icons/pedal.png", "#FFFFFF60")],
                        active=False)] + extra,
                   active)
    knob = obj("Knob", [at([0.5, 0.5], [0.5, 0.5], [0, 0], [80, 60]), image("#D1D1D6FF", True),
                        {"type": "BaseButtonInputIngame", "fields": {"_onDrag": True}}])
    lever = obj("Lever", [at([1, 0], [1, 0], [-40, 30], [90, 280])], [
        obj("BaseLever", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image("#00000080")]), knob], active=False)
    return obj("Movement", [at([1, 0], [1, 0], [0, 0], [380, 320]),
                            {"type": "IngameMovementController", "fields": {
                                "_throttleButton": ref(m + "Throttle"), "_brakeButton": ref(m + "Brake"),
                                "_rotateButton": ref(m + "Rotate"), "_gearLever": ref(m + "Lever/Knob"),
                                "_baseLever": ref(m + "Lever/BaseLever"), "_glow": ref(m + "Glow"), "_speedCenter": 2}}], [
        pedal("Throttle", [-30, 30], [120, 220], "#34C759E0"),
        pedal("Brake", [-180, 30], [130, 130], "#FF3B30E0"),
        pedal("Rotate", [-180, 200], [110, 80], "#FF950090", active=False, glyph=ICON_UNDO),
        lever,
        obj("Glow", [at([1, 0], [1, 0], [-30, 20], [110, 300]), image("#FFD60A40")], active=False),
    ])


def reward_free_ride():
    """The free-ride event runs' reward panel: the coins credited and the way back to free ride."""
    r = "RewardFreeRide/Panel/"
    description = label("Description", "", 34, [0.5, 0.5], [0, 40], [600, 120])
    description["components"][1]["fields"].update({"horizontalOverflow": "Wrap"})
    return obj("RewardFreeRide", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                                  {"type": "RewardMissionFreeRide", "fields": {
                                      "_textDescription": ref(r + "Box/Description"), "_rootObj": ref("RewardFreeRide/Panel")}}], [
        obj("Panel", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])], [
            obj("Dim", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image("#000000A0", True)]),
            obj("Box", [at([0.5, 0.5], [0.5, 0.5], [0, 0], [680, 360]), image("#1C1C1EF0")], [
                obj("Coin", [at([0.5, 1], [0.5, 0.5], [0, -60], [72, 72]), picture("ui/icons/coin_silver.png")]),
                description,
                obj("BtnClose", [at([0.5, 0], [0.5, 0], [0, 36], [360, 72]), image("#34C759FF", True),
                                 {"type": "Button", "fields": {"onClick": [{"target": ref("RewardFreeRide"),
                                                                            "method": "ButtonClose"}]}},
                                 {"type": "ButtonClickSetting", "fields": {"sound": "sounds/ui_click.wav", "bounce": True,
                                                                           "_maxScale": 1.1}}], [
                    localised(shrinking(label("Label", "", 30, [0.5, 0.5], [0, 0], [340, 72]), 16), "btn_go_to_freeride"),
                ]),
            ]),
        ], active=False),
    ])


# ------------------------------------------------------------------------------------ minimap
CITY = os.path.join(ROOT, "assets", "city", "SceneInGame.city.json")
MAP_VIEW = 208           # the round window, canvas units
MAP_IMAGE = 300          # the map picture under it: the window's diagonal, so a turned map still fills it
ICON_UNITS = 0.8         # canvas units per world metre on the minimap (the window shows 260 m across)
RIM = 88                 # icons outside this radius are pinned to it (inside the frame's round window)
LETTERS = 82             # the compass letters' radius
ICON_CAR, ICON_STAR, ICON_CAMERA, ICON_TRUCK, ICON_FLAG = "\uf1b9", "\uf005", "\uf030", "\uf0d1", "\uf024"
ICON_CHEQUERED, ICON_GAUGE, ICON_CARET_UP = "\uf11e", "\uf0e4", "\uf0d8"


def city_map():
    """The city description's minimap block: the one world-to-map formula of the game."""
    with open(CITY, encoding="utf-8") as f:
        for line in f:
            if line.startswith('"minimap":'):
                return json.loads(line[len('"minimap":'):].rstrip().rstrip(","))
    raise SystemExit("the city description has no minimap block")


def minimap_constants():
    """The minimap's scroll constants, from the description's world rectangle. The map picture spans
    worldMin..worldMax in texture units 0..1 (v = 0 at the south edge); the window's centre must show
    the car's own pixel, and an icon at the car's position must sit on the window's centre."""
    m = city_map()
    (x0, z0), (x1, z1) = m["worldMin"], m["worldMax"]
    assert abs((x1 - x0) - (z1 - z0)) < 1e-9, "the minimap is square"
    per_metre = 1.0 / (x1 - x0)                        # texture units per metre
    span = MAP_IMAGE / ICON_UNITS * per_metre           # texture units the map picture shows
    offset = [x0 * per_metre + span / 2, -z0 * per_metre - span / 2]
    to_icons = -ICON_UNITS / per_metre                  # texture units to icon-layer units
    return {"_repositionCityMap": per_metre, "_offsetCityMap": offset,
            "_repositionAccessPoints": to_icons,
            "_offsetAccessPoints": [offset[0] * to_icons, -offset[1] * to_icons],
            "_accessPointsMultiplier": ICON_UNITS, "_minimapIconsDistance": RIM}, span, m["image"]


def centred(pos=(0, 0), size=(0, 0)):
    return at([0.5, 0.5], [0.5, 0.5], list(pos), list(size))


def map_icon(name, glyph, size, colour, active=False, font="Icons"):
    t = text(glyph, size, "MiddleCenter", colour)
    if font:
        t["fields"]["font"] = font
    return obj(name, [centred(size=(size + 8, size + 8)), t], active=active)


def minimap():
    """The round minimap: the map and its icons turn with the camera under a fixed player arrow."""
    constants, span, picture_path = minimap_constants()
    p = "HUD/MinimapFrame/MinimapView/"
    rot, icons = p + "Rotation/", p + "Rotation/Icons/"
    holder = icons + "Holder/"
    markers = [("Arrive", ICON_MARKER, "#0A84FFFF"), ("Truck", ICON_TRUCK, "#FF9F0AFF"), ("Park", "P", "#30D158FF"),
               ("Checkpoint", ICON_FLAG, "#BF5AF2FF"), ("Race", ICON_CHEQUERED, "#FFD60AFF"),
               ("DragRace", ICON_GAUGE, "#FF375FFF")]
    letters = [("N", "lbl_compass_n", (0, LETTERS)), ("E", "lbl_compass_e", (LETTERS, 0)), ("S", "lbl_compass_s", (0, -LETTERS)),
               ("W", "lbl_compass_w", (-LETTERS, 0))]
    fields = dict(constants)
    fields.update({
        "_minimap": ref(p[:-1]), "_rootMinimap": ref(rot + "Map"), "_rootAccessPoints": ref(icons[:-1]),
        "_holderPoints": ref(holder[:-1]), "_rootRotation": ref(rot[:-1]), "_rootPlayerCar": ref(p + "PlayerArrow"),
        "_nextWaypoint": ref(holder + "Objective"), "_startWaypointRace": ref(holder + "RaceStart"),
        "_iaCarSpritePrefab": ref(holder + "CarIco"), "_spriteMissionsFreeride": ref(holder + "AccessIco"),
        "_radar": ref(holder + "RadarIco"), "_ruta": ref(holder + "Route"),
        "despX": 0, "despY": 0, "escala": ICON_UNITS,
        "_cardinalPoints": [ref(rot + "Letter" + n) for n, _, _ in letters]})
    for mode, _, _ in markers:
        fields["_localization" + mode] = ref(holder + "Start" + mode)
    holder_children = [
        obj("Route", [centred(), {"type": "Polyline", "fields": {"color": "#FFD60AC0", "thickness": 4,
                                                                 "raycastTarget": False}}]),
        map_icon("AccessIco", ICON_STAR, 22, "#FFD60AFF"),
        map_icon("RadarIco", ICON_CAMERA, 20, "#FF453AFF"),
        map_icon("CarIco", ICON_CAR, 20, "#FFFFFFFF"),
    ] + [map_icon("Start" + mode, glyph, 22, colour, font="Icons" if glyph != "P" else None)
         for mode, glyph, colour in markers] + [
        map_icon("RaceStart", ICON_CHEQUERED, 26, "#FFFFFFFF"),
        map_icon("Objective", ICON_MARKER, 30, "#FF3B30FF"),
    ]
    rotation_children = [
        obj("Map", [centred(size=(MAP_IMAGE, MAP_IMAGE)),
                    {"type": "RawImage", "fields": {"texture": picture_path, "uvRect": [0, 0, span, span],
                                                    "raycastTarget": False}}]),
        obj("Icons", [centred()], [obj("Holder", [centred()], holder_children)]),
    ] + [localised(obj("Letter" + n, [centred(pos, (64, 34)), text(n, 20, "MiddleCenter", "#FFFFFFFF")]), key)
         for n, key, pos in letters]
    return obj("MinimapFrame", [at([1, 1], [1, 1], [-16, -96], [220, 220]), {"type": "GuiMinimap", "fields": fields}], [
        obj("MinimapView", [centred(size=(MAP_VIEW, MAP_VIEW)), image("#2A6FA8FF"),
                            {"type": "Mask", "fields": {"showMaskGraphic": True}}], [
            obj("Rotation", [centred()], rotation_children),
            obj("PlayerArrow", [centred(size=(34, 34)), icon(ICON_CARET_UP, 40, "#FFFFFFFF")]),
        ]),
        obj("Ring", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), picture("ui/icons/minimap_ring.png")]),
    ])


def gps_panel():
    """The GPS turn arrow under the minimap: the arrow picture and the distance to the corner."""
    g = "HUD/GPS/Holder/"
    fields = {"_turnForward": "ui/icons/gps_straight.png", "_turnSide": "ui/icons/gps_side.png",
              "_turnDiag": "ui/icons/gps_diagonal.png", "_imageArrow": ref(g + "Arrow"),
              "tx_distance": ref(g + "Distance"), "_holder": ref(g[:-1])}
    return obj("GPS", [at([1, 1], [1, 1], [-16, -324], [220, 96]), {"type": "GPSWaypointsController", "fields": fields}], [
        obj("Holder", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image("#1C1C1EC8")], [
            obj("Arrow", [at([0, 0.5], [0, 0.5], [12, 0], [76, 76]), picture("ui/icons/gps_straight.png")]),
            obj("Distance", [rect([0, 0], [1, 1], [0, 0.5], [100, 0], [-112, 0]),
                             text("0 m", 34, "MiddleCenter", "#FFFFFFFF")]),
        ], active=False),
    ])


def crash_flash():
    """The full-screen red flash of a crash, under the controls so they stay readable. It starts
    transparent and takes no touches; CrashCameraFX lights it on each crash and fades it out."""
    return obj("CrashFlash", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image("#E0201800"),
                              {"type": "CrashCameraFX", "fields": {"_imageCrash": ref("HUD/CrashFlash")}}])


def hud():
    holder_fields = {"_ingameHUD": ref("HUD"), "_fadeImage": ref("Fade"), "_totalTimeFade": 0.6,
                     "_baseIngameUis": [ref("HUD/Steering"), ref("HUD/Movement"), ref("HUD/Keyboard"),
                                        ref("HUD/TopBar"), ref("HUD/Speedometer"), ref("HUD/Mirror"), ref("HUD/Feed"),
                                        ref("HUD/MinimapFrame"), ref("HUD/GPS"), ref("HUD/CrashFlash"),
                                        ref("IngameCountDown")]}
    children = [
        obj("HUD", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])], [
            crash_flash(),
            top_bar(),
            minimap(),
            gps_panel(),
            speedometer(),
            steering(),
            movement(),
            obj("Mirror", [at([0.5, 1], [0.5, 1], [0, -92], [320, 110]),
                           {"type": "RearViewController", "fields": {"_espejo": ref("HUD/Mirror/Espejo")}}], [
                obj("Espejo", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image("#1C1C1EE0")], active=False),
            ]),
            obj("Feed", [at([0, 0.5], [0, 0.5], [0, 80], [420, 70]),
                         {"type": "GuiGameInfo", "fields": {"_infoHolder": ref("HUD/Feed/InfoHolder"),
                                                            "_bonusPrefab": "ui/BonusPrefabIngame.json",
                                                            "_maxTimeIdle": 3}}], [
                obj("InfoHolder", [rect([0, 0], [1, 1], [0, 0.5], [0, 0], [0, 0])], active=False),
            ]),
            obj("Keyboard", [{"type": "KeyboardControls", "fields": {
                "_directionModule": ref("HUD/Steering"), "_movementModule": ref("HUD/Movement")}}]),
        ], active=False),
        obj("Fade", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image("#000000FF")]),
        # The count-down (written by make_mission_screens.py) sits beside the HUD, not in it: the HUD
        # is hidden until the run is set up, and a restart begins the count-down before that, so the
        # count-down must be awake and listening from the scene's start. It takes no touches.
        {"name": "IngameCountDown", "template": "ui/IngameCountDown.json"},
        # Beside the HUD too: the HUD goes when the run ends, the reward panel comes then.
        reward_free_ride(),
        # The free-ride access popups (written by make_access_popups.py): they show while the car
        # stands in an access point of the city.
        {"name": "AccessMissionIngame", "template": "ui/AccessMissionIngame.json"},
        {"name": "GuiAccessMissionFreeride", "template": "ui/GuiAccessMissionFreeride.json"},
    ]
    return {"name": "IngameHud",
            "components": [{"type": "RectTransform", "fields": {}},
                           {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 5}},
                           {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                                "referenceResolution": [1280, 720],
                                                                "matchWidthOrHeight": 0.5}},
                           {"type": "IngameHolderManager", "fields": holder_fields}],
            "children": children}


def bonus_label():
    return {"name": "BonusPrefabIngame",
            "components": [rect([0, 0.5], [0, 0.5], [0, 0.5], [16, 0], [300, 60]), image("#00000000"),
                           {"type": "BonusPrefabIngame", "fields": {
                               "_timeFade": 0.3, "_timeIdle": 3, "_initialXPos": -420, "_ignoreIdle": True,
                               "_typeBonusText": ref("Name"), "_bonusAmount": ref("Amount"),
                               "_topBarBonus": ref("BonusFrame"), "_topBarPenalty": ref("PenaltyFrame")}}],
            "children": [
                obj("BonusFrame", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image("#34C759D0")]),
                obj("PenaltyFrame", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image("#FF3B30D0")], active=False),
                obj("Name", [rect([0, 0], [0.6, 1], [0, 0.5], [12, 0], [-12, 0]), text("", 24, "MiddleLeft")]),
                obj("Amount", [rect([0.6, 0], [1, 1], [1, 0.5], [-12, 0], [-12, 0]), text("", 26, "MiddleRight")]),
            ]}


def steer_sketch(layout, x):
    """The steering block of a layout's sketch: the HUD's wheel, or its two arrows."""
    if layout == 0:
        return obj("Steer", [at([0.5, 0.5], [0.5, 0.5], [x, 20], [64, 64]), picture("ui/icons/steering_wheel.png", "#D1D1D6FF")])
    return obj("Steer", [at([0.5, 0.5], [0.5, 0.5], [x, 20], [76, 40])], [
        obj("Left", [at([0.5, 0.5], [0.5, 0.5], [-19, 0], [36, 40]), icon(ICON_LEFT, 30, "#D1D1D6FF")]),
        obj("Right", [at([0.5, 0.5], [0.5, 0.5], [19, 0], [36, 40]), icon(ICON_RIGHT, 30, "#D1D1D6FF")]),
    ])


def control_selection():
    """The control-layout popup: four layouts (wheel or arrows, steering left or right), the gearbox."""
    panel = "Panel/"
    items = []
    for i, (layout, side, key) in enumerate([(0, 0, "lbl_steering_wheel"), (0, 1, "lbl_steering_wheel"),
                                             (1, 0, "lbl_steering_arrows"), (1, 1, "lbl_steering_arrows")]):
        name = ["WheelLeft", "WheelRight", "ArrowsLeft", "ArrowsRight"][i]
        x = -330 + 220 * i
        # A sketch of the layout: the steering block on its side, the pedals on the other.
        steer_x, pedal_x = (-45, 45) if side == 0 else (45, -45)
        items.append(obj(name, [at([0.5, 0.5], [0.5, 0.5], [x, 40], [200, 190]), image("#2C2C2EFF", True),
                                {"type": "ControlsConfigItem", "fields": {
                                    "_directionMode": layout, "_orientationMode": side, "_selectedBg": ref(panel + name + "/Highlight")}}], [
            obj("Highlight", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [8, 8]), image("#FF9500FF")], active=False),
            obj("Face", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-8, -8]), image("#3A3A3CFF")]),
            steer_sketch(layout, steer_x),
            obj("Pedal", [at([0.5, 0.5], [0.5, 0.5], [pedal_x, 20], [34, 64]), picture("ui/icons/pedal.png", "#34C759FF")]),
            localised(label("Label", "", 20, [0.5, 0], [0, 30], [190, 30]), key),
        ]))
    for value, name, key, x in [(True, "Automatic", "lbl_automatic", -110), (False, "Manual", "lbl_manual", 110)]:
        items.append(obj(name, [at([0.5, 0.5], [0.5, 0.5], [x, -120], [200, 60]), image("#2C2C2EFF", True),
                                {"type": "EnableConfigItem", "fields": {"_enable": value, "_selectedBg": ref(panel + name + "/Highlight")}}], [
            obj("Highlight", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [8, 8]), image("#FF9500FF")], active=False),
            obj("Face", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-8, -8]), image("#3A3A3CFF")]),
            localised(label("Label", "", 22, [0.5, 0.5], [0, 0], [190, 50]), key),
        ]))
    items.append(localised(label("Title", "", 34, [0.5, 1], [0, -40], [800, 50]), "lbl_choose_controls"))
    items.append(obj("Ok", [at([0.5, 0], [0.5, 0], [0, 30], [220, 64]), image("#34C759FF", True),
                            {"type": "Button", "fields": {"onClick": [{"target": ref("."), "method": "Close"}]}},
                            {"type": "ButtonClickSetting", "fields": {"sound": "sounds/ui_click.wav", "bounce": True,
                                                                      "_maxScale": 1.1}}], [
        localised(label("Label", "", 28, [0.5, 0.5], [0, 0], [220, 64]), "btn_ok"),
    ]))
    fields = {"_itemSelectableList": [ref(panel + n) for n in ["WheelLeft", "WheelRight", "ArrowsLeft", "ArrowsRight"]],
              "_enableAutomatic": ref(panel + "Automatic"), "_enableManual": ref(panel + "Manual")}
    return {"name": "GuiControlSelection", "tag": "Gui",
            "components": [{"type": "RectTransform", "fields": {}},
                           {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 20}},
                           {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                                "referenceResolution": [1280, 720],
                                                                "matchWidthOrHeight": 0.5}},
                           {"type": "GuiControlSelection", "fields": fields}],
            "children": [
                obj("Dim", [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), image("#000000B0", True)]),
                obj("Panel", [at([0.5, 0.5], [0.5, 0.5], [0, 0], [940, 520]), image("#1C1C1EF0")], items),
            ]}


RADAR_METRES = 150.0     # the older radar's pinning radius of 1 stands for this many metres


def older_radar():
    """The older sprite radar (`Gps`) as a template of its own: the city map under a fixed arrow,
    scaled by the same world-to-map rectangle as the HUD's minimap, 1 unit for RADAR_METRES."""
    m = city_map()
    (x0, z0), (x1, z1) = m["worldMin"], m["worldMax"]
    per_metre = 1.0 / RADAR_METRES
    size = [(x1 - x0) * per_metre, (z1 - z0) * per_metre]
    # The map sprite is centred on the world's centre; the root's offset is -car x (reposition x multiplier).
    centre = [(x0 + x1) / 2 * per_metre, (z0 + z1) / 2 * per_metre, 0]

    def sprite(name, path, wh, colour="#FFFFFFFF", pos=None, active=True):
        o = {"name": name, "components": [{"type": "SpriteRenderer", "fields": {"sprite": path, "size": wh, "color": colour}}]}
        if pos:
            o["position"] = pos
        if not active:
            o["active"] = False
        return o

    fields = {"_root": ref("Minimap/Root"), "_arrow": ref("Minimap/Arrow"), "_minimap": ref("Minimap"),
              "repositionX": 8, "repositionZ": 8, "_multiplicadorX": per_metre / 8, "_multiplicadorY": per_metre / 8,
              "_pointerMultiplicadorX": per_metre, "_pointerMultiplicadorY": per_metre,
              "_nextWaypoint": ref("Minimap/Root/Objective"), "_mpCarSpritePrefab": ref("MpCar"),
              "_spriteMissionsFreeride": ref("Minimap/Root/Pointers/FreerideIcon"),
              "_rootPointers": ref("Minimap/Root/Pointers"), "_rootPointersCenter": ref("Minimap")}
    return {"name": "GpsRadar", "components": [{"type": "Gps", "fields": fields}], "children": [
        {"name": "Minimap", "children": [
            {"name": "Root", "position": [0, 0, 1], "children": [
                sprite("Map", m["image"], size, pos=centre),
                sprite("Objective", "ui/icons/gps_straight.png", [0.25, 0.25], "#FF3B30FF", active=False),
                {"name": "Pointers", "children": [
                    sprite("FreerideIcon", "ui/icons/mode_Freeride.png", [0.2, 0.2], active=False)]},
            ]},
            sprite("Arrow", "ui/icons/gps_straight.png", [0.25, 0.25], pos=[0, 0, -0.5]),
        ]},
        sprite("MpCar", "ui/icons/car_side.png", [0.25, 0.125]),
    ]}


def write(path, doc):
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("assets/ui/IngameHud.json", hud())
    write("assets/prefabs/GpsRadar.json", older_radar())
    write("assets/ui/BonusPrefabIngame.json", bonus_label())
    write("assets/ui/GuiControlSelection.json", control_selection())
