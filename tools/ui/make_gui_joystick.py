#!/usr/bin/env python3
"""Writes the touch driving screen's template, assets/ui/GuiJoystick.json (deterministic; run again
after a change): python3 tools/ui/make_gui_joystick.py

A world-space panel in front of the interface camera, as the other 3D screens are: the screen
manager's depth puts it 5 units in front of the camera (field of view 60), where the view is about
5.8 units high and 10.3 wide on a 16:9 screen. Every control is an object with a collider that the
screen's touch rays hit; pictures are unlit boxes and discs, labels 3D texts, icons glyphs of the
icon font ("Icons"). With the default side (left) the wheel sits at "AnchorLeft" and the pedals at
"AnchorRight"; the screen moves them to the other anchors for the right-handed side. It is not
tagged "Gui": it is no screen of the manager's stack, and replacing the stack must not close it.
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "GuiJoystick.json")

# Fork Awesome code points (Debian's fonts-fork-awesome, registered by the engine as "Icons").
ICON_CAMERA, ICON_PAUSE, ICON_UNDO, ICON_STAR = "\uf03d", "\uf04c", "\uf0e2", "\uf005"
ICON_LEFT, ICON_RIGHT, ICON_UP, ICON_DOWN, ICON_COIN = "\uf053", "\uf054", "\uf077", "\uf078", "\uf111"

PANEL = "#1B2A3ACC"
EDGE = "#0E1620E6"
WHITE = "#FFFFFFFF"
ACCENT = "#FFD54FFF"


def r(v):
    return [round(x, 4) for x in v]


def obj(name, pos=(0, 0, 0), components=None, children=None, scale=None, rotation=None, active=True):
    n = {"name": name, "position": r(pos)}
    if rotation is not None:
        n["rotation"] = r(rotation)
    if scale is not None:
        n["scale"] = r(scale)
    n["components"] = components or []
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def box(name, pos, size, color, active=True, rotation=None):
    fields = {"mesh": "Box", "color": color, "lit": False}
    if not color.endswith("FF"):
        fields["transparent"] = True
    return obj(name, pos, [{"type": "MeshRenderer", "fields": fields}], scale=size, rotation=rotation, active=active)


def disc(name, pos, radius, color, depth=0.05, active=True):
    fields = {"mesh": "Cylinder", "color": color, "lit": False}
    if not color.endswith("FF"):
        fields["transparent"] = True
    return obj(name, pos, [{"type": "MeshRenderer", "fields": fields}], scale=(radius * 2, depth, radius * 2),
               rotation=(90, 0, 0), active=active)


def text3d(name, pos, value, size=0.3, color=WHITE, key=None, icon=False, anchor="MiddleCenter"):
    fields = {"text": value, "characterSize": size, "anchor": anchor, "alignment": "Center", "color": color}
    if icon:
        fields["font"] = "Icons"
    comps = [{"type": "TextMesh", "fields": fields}]
    if key is not None:
        comps.append({"type": "LanguageText", "fields": {"_id": key}})
    return obj(name, pos, comps)


def collider(w, h, d=0.2):
    return {"type": "BoxCollider", "fields": {"size": [w, h, d]}}


def button(name, pos, size, color, glyph=None, caption=None, active=True, text_size=0.36):
    """A pressable control: its collider's object is what a ray hits."""
    w, h = size
    kids = [box("Face", (0, 0, 0.02), (w, h, 0.06), color), box("Rim", (0, 0, 0.05), (w + 0.06, h + 0.06, 0.04), EDGE)]
    if glyph:
        kids.append(text3d("Icon", (0, 0, -0.04), glyph, text_size, icon=True))
    if caption:
        kids.append(text3d("Label", (0, 0, -0.04), caption, text_size))
    return obj(name, pos, [collider(w, h)], kids, active=active)


def wheel():
    """The steering wheel: a rim, three spokes and a hub; a sphere collider takes the finger."""
    spokes = [box(f"Spoke{k}", (0.45 * math.cos(math.radians(a)), 0.45 * math.sin(math.radians(a)), -0.02),
                  (0.9, 0.14, 0.04), "#3A4A5AFF", rotation=(0, 0, a)) for k, a in enumerate((0, 180, 270))]
    return obj("SteeringWheel", (0, 0, 0), [{"type": "SphereCollider", "fields": {"radius": 1.0}}], [
        disc("Rim", (0, 0, 0.02), 1.0, "#22303CFF", 0.06),
        disc("Grip", (0, 0, 0.01), 0.92, "#56687AFF", 0.05),
        disc("Hole", (0, 0, -0.01), 0.78, "#1B2A3A99", 0.05),
    ] + spokes + [disc("Hub", (0, 0, -0.04), 0.22, "#FFD54FFF", 0.05),
                  box("Top", (0, 0.86, -0.05), (0.12, 0.16, 0.04), "#FFD54FFF")])


def gear_selector():
    """P, R, N, D from top to bottom: a touch area, the knob and one light per letter."""
    letters = ["P", "R", "N", "D"]
    ys = [0.75, 0.25, -0.25, -0.75]
    kids = [box("Track", (0, 0, 0.06), (0.7, 2.1, 0.04), PANEL)]
    kids.append(obj("ShifterArea", (0, 0, -0.02), [collider(0.9, 2.2, 0.3)]))
    for letter, y in zip(letters, ys):
        kids.append(obj(letter, (0, y, 0)))
        kids.append(text3d("Label" + letter, (-0.62, y, -0.04), letter, 0.3, "#B0BEC5FF"))
        kids.append(disc("Light" + letter, (0.55, y, -0.02), 0.09, "#FFD54FFF", active=(letter == "D")))
    kids.append(obj("Shifter", (0, ys[-1], -0.05), [], [box("Knob", (0, 0, 0), (0.55, 0.32, 0.06), "#ECEFF1FF"),
                                                        box("Grip", (0, 0, -0.04), (0.45, 0.06, 0.02), "#37474FFF")]))
    return obj("GearContainer", (2.5, 0.3, 0), children=kids)


def manual_lever():
    """The manual gearbox's controls: gear buttons and a lever pushed down to shift up."""
    lever = obj("Palanca", (0, 0, 0), children=[box("Arm", (0, 0, 0.03), (0.14, 1.2, 0.04), "#90A4AEFF")])
    knob = obj("Pointer", (0, 0, -1), [collider(0.5, 0.5, 0.3)], [disc("Ball", (0, 0, 0), 0.24, "#ECEFF1FF")])
    return obj("ShiftGearDownUp", (1.5, -1.35, 0), children=[
        box("Slot", (0, 0, 0.06), (0.3, 1.5, 0.04), PANEL), lever, knob,
        button("GearUp", (0, 1.05, 0), (0.55, 0.4), "#37474FFF", glyph=ICON_UP, text_size=0.26),
        button("GearDown", (0, -1.05, 0), (0.55, 0.4), "#37474FFF", glyph=ICON_DOWN, text_size=0.26)], active=False)


def dial(name, pos, radius, needle_at, pivot=0):
    """A half dial's face and ticks with a needle ("<name>Mask", turning about the screen's normal)
    under a pivot turned by `pivot` degrees, so the needle's own angle reads as the screen wants."""
    ticks = []
    for k in range(7):
        a = 180 - 30 * k
        ticks.append(box(f"Tick{k}", ((radius - 0.08) * math.cos(math.radians(a)), (radius - 0.08) * math.sin(math.radians(a)), -0.01),
                         (0.12, 0.03, 0.02), "#B0BEC5FF", rotation=(0, 0, a)))
    mask = obj(name + "Mask", (0, 0, 0), rotation=(0, 0, needle_at),
               children=[box("Needle", (radius * 0.4, 0, 0), (radius * 0.8, 0.05, 0.02), "#FF5252FF")])
    return [disc(name + "Face", pos, radius, "#0E1620E6", 0.04), obj(name + "Ticks", pos, children=ticks),
            obj(name + "Pivot", (pos[0], pos[1], pos[2] - 0.03), rotation=(0, 0, pivot), children=[mask])]


def dashboard():
    kids = [box("Panel", (0, -0.05, 0.08), (3.4, 1.3, 0.04), PANEL)]
    # Speed: the needle reads 90 at rest and 0 at top speed; its pivot turns that into left to up.
    kids += dial("Velocimetro", (-0.95, -0.1, 0), 0.55, 90, pivot=90)
    # Revs: 178 at idle (left) to 2 at the limiter (right).
    kids += dial("Tacometro", (0.95, -0.1, 0), 0.55, 178)
    kids += [
        text3d("TxtVelocidad", (0, 0.12, -0.04), "0", 0.42),
        text3d("LblKmh", (0, -0.22, -0.04), "km/h", 0.18, "#B0BEC5FF", key="lbl_kmph_radar"),
        text3d("TxtCambio", (0, -0.52, -0.04), "N", 0.3, ACCENT),
        text3d("ArrowTacometro", (0.95, 0.38, -0.04), ICON_UP, 0.22, "#69F0AEFF", icon=True),
        text3d("ShiftGearUp", (1.35, 0.38, -0.04), ICON_UP, 0.22, "#69F0AEFF", icon=True),
        text3d("ShiftGearDown", (0.55, 0.38, -0.04), ICON_DOWN, 0.22, "#FFAB40FF", icon=True),
    ]
    return obj("Velocimetro", (0, -2.15, 0), children=kids)


def pedals():
    throttle = button("Throttle", (0.35, 0.15, 0), (0.95, 1.7), "#2E7D32FF", glyph=ICON_UP, text_size=0.5)
    throttle["components"].append({"type": "Animator"})
    brake = button("Brake", (-0.85, -0.15, 0), (1.0, 1.2), "#C62828FF", glyph=ICON_DOWN, text_size=0.5)
    brake["components"].append({"type": "Animator"})
    slider = obj("ThrottleSlider", (0.35, 0.15, 0), [collider(0.7, 1.9)], [
        box("Track", (0, 0, 0.03), (0.5, 1.9, 0.04), PANEL),
        obj("Max", (0, 0.95, 0)), obj("Min", (0, -0.95, 0))], active=False)
    return obj("Pedales", (3.35, -1.55, 0), children=[
        obj("PedalesLeft", (-0.85, -0.15, 0)), obj("PedalesRight", (0.35, 0.15, 0)),
        brake, throttle, slider,
        button("HandBrake", (-0.85, 0.95, 0), (1.0, 0.5), "#6D4C41FF", caption="P", active=False)])


def arrows():
    return obj("Arrows", (0, 0, 0), children=[
        button("LeftArrow", (-0.65, 0, 0), (1.1, 1.3), "#37474FFF", glyph=ICON_LEFT, text_size=0.5),
        button("RightArrow", (0.65, 0, 0), (1.1, 1.3), "#37474FFF", glyph=ICON_RIGHT, text_size=0.5)], active=False)


def screen():
    kids = [
        obj("AnchorLeft", (-3.55, -1.45, 0)), obj("AnchorRight", (3.35, -1.55, 0)),
        obj("Contenedor", (0, 0, 0), children=[
            wheel(),
            obj("SteeringDisabled", (0, 0, 0), children=[disc("Picture", (0, 0, 0), 1.0, "#37474F99", 0.05)], active=False),
            arrows(),
            pedals(),
            gear_selector(),
            manual_lever(),
            dashboard(),
            # Coins (free ride), the mirror, the buttons.
            obj("BoxMoney", (-4.0, 2.45, 0), children=[
                box("Back", (0.55, 0, 0.05), (1.8, 0.5, 0.04), PANEL),
                text3d("Coin", (-0.2, 0, -0.02), ICON_COIN, 0.28, ACCENT, icon=True),
                text3d("TextMoney", (0.75, 0, -0.02), "0", 0.3)]),
            obj("Espejo", (0, 2.45, 0), children=[box("Frame", (0, 0, 0.05), (2.6, 0.7, 0.04), "#0E1620FF"),
                                                  box("Glass", (0, 0, 0.02), (2.45, 0.56, 0.02), "#90A4AE66")], active=False),
            button("BtnCamera", (4.55, 2.45, 0), (0.75, 0.6), "#37474FFF", glyph=ICON_CAMERA, text_size=0.3),
            button("BtnPause", (3.65, 2.45, 0), (0.75, 0.6), "#37474FFF", glyph=ICON_PAUSE, text_size=0.3),
            button("BtnSpecial", (4.55, 0.35, 0), (0.85, 0.85), "#1565C0FF", glyph=ICON_STAR, text_size=0.42),
            button("BtnRotate", (3.55, 0.35, 0), (0.85, 0.85), "#FF9800FF", glyph=ICON_UNDO, text_size=0.42, active=False),
            obj("BgTimer", (0, 1.7, 0), children=[box("Back", (0, 0, 0.05), (2.0, 0.5, 0.04), PANEL)], active=False),
        ], active=False),
    ]
    ref = lambda path: {"ref": path}
    c = "Contenedor/"
    fields = {
        "_root": ref("GuiJoystickRoot"), "_contenedor": ref("Contenedor"), "_dashboard": ref(c + "Velocimetro"),
        "_btnPause": ref(c + "BtnPause"), "_btnCamera": ref(c + "BtnCamera"), "_btnSpecial": ref(c + "BtnSpecial"),
        "_SteeringWheelButton": ref(c + "SteeringWheel"), "_steeringDisabled": ref(c + "SteeringDisabled"),
        "_colliderSteering": ref(c + "SteeringWheel"), "_angleLimit": 539.0, "_releaseVelocity": 1.0,
        "_BrakeButton": ref(c + "Pedales/Brake"), "_HandBrakeButton": ref(c + "Pedales/HandBrake"),
        "_ThrottleButton": ref(c + "Pedales/Throttle"), "Slider": False,
        "_ThrottleSlider": ref(c + "Pedales/ThrottleSlider"), "_ThrottleSliderMax": ref(c + "Pedales/ThrottleSlider/Max"),
        "_ThrottleSliderMin": ref(c + "Pedales/ThrottleSlider/Min"),
        "_shifter": ref(c + "GearContainer/Shifter"), "_shifterArea": ref(c + "GearContainer/ShifterArea"),
        "_GearContainer": ref(c + "GearContainer"), "_gearUp": ref(c + "ShiftGearDownUp/GearUp"),
        "_gearDown": ref(c + "ShiftGearDownUp/GearDown"),
        "_gearPositions": [ref(c + "GearContainer/" + g) for g in "PRND"],
        "_P": ref(c + "GearContainer/LightP"), "_R": ref(c + "GearContainer/LightR"),
        "_N": ref(c + "GearContainer/LightN"), "_D": ref(c + "GearContainer/LightD"),
        "_espejo": ref(c + "Espejo"),
        "_left": ref("AnchorLeft"), "_right": ref("AnchorRight"),
        "_pedalesLeft": ref(c + "Pedales/PedalesLeft"), "_pedalesRight": ref(c + "Pedales/PedalesRight"),
        "_leftArrow": ref(c + "Arrows/LeftArrow"), "_rightArrow": ref(c + "Arrows/RightArrow"),
        "_pedales": ref(c + "Pedales"), "_arrows": ref(c + "Arrows"), "_btnRotate": ref(c + "BtnRotate"),
        "_boxMoney": ref(c + "BoxMoney"), "_textMoney": ref(c + "BoxMoney/TextMoney"),
        "_txtVelocidad": ref(c + "Velocimetro/TxtVelocidad"), "_txtCambio": ref(c + "Velocimetro/TxtCambio"),
        "velocimetro": ref(c + "Velocimetro"), "_tacometroMask": ref(c + "Velocimetro/TacometroPivot/TacometroMask"),
        "_arrowTacometro": ref(c + "Velocimetro/ArrowTacometro"), "_shiftGearUp": ref(c + "Velocimetro/ShiftGearUp"),
        "_shiftGearDown": ref(c + "Velocimetro/ShiftGearDown"),
        "_velocimetroMask": ref(c + "Velocimetro/VelocimetroPivot/VelocimetroMask"), "_bgTimer": ref(c + "BgTimer"),
        "brakeButtonAnimator": ref(c + "Pedales/Brake"), "throttleButtonAnimator": ref(c + "Pedales/Throttle"),
        "_shiftGearDownUp": ref(c + "ShiftGearDownUp"), "_shiftGearPointer": ref(c + "ShiftGearDownUp/Pointer"),
        "_palanca": ref(c + "ShiftGearDownUp/Palanca"), "_maxYPos": 0.6, "_minYPos": -0.6,
    }
    return {"name": "GuiJoystick", "id": "GuiJoystickRoot", "components": [{"type": "GuiJoystick", "fields": fields}], "children": kids}


def shift_gear():
    """The H-pattern shifter: columns at x -0.6, 0 and 0.7 joined by a corridor at y 0; a gate at the
    top and the bottom of each column (drivetrain gears 2 to 6, and 0 for reverse bottom right)."""
    gates = [("Gate1", 2, (-0.6, 0.6)), ("Gate2", 3, (-0.6, -0.4)), ("Gate3", 4, (0, 0.6)), ("Gate4", 5, (0, -0.4)),
             ("Gate5", 6, (0.7, 0.6)), ("GateR", 0, (0.7, -0.4))]
    kids = [box("Plate", (0.05, 0.1, 0.1), (1.9, 1.5, 0.04), PANEL),
            box("Corridor", (0.05, 0.02, 0.06), (1.45, 0.12, 0.02), "#0E1620FF")]
    for x in (-0.6, 0, 0.7):
        kids.append(box(f"Column{x:+.1f}", (x, 0.1, 0.06), (0.12, 1.1, 0.02), "#0E1620FF"))
    for name, gear, (x, y) in gates:
        label = "R" if gear == 0 else str(gear - 1)
        kids.append(obj(name, (x, y, -0.4), [{"type": "BoxCollider", "fields": {"size": [0.2, 0.2, 0.2]}},
                                              {"type": "ShiftGearPosition", "fields": {"_position": gear}}],
                        [text3d("Label", (0.22 if x < 0.5 else -0.22, 0, 0.3), label, 0.2, "#B0BEC5FF")]))
    kids.append(obj("Pointer", (0, 0, -0.4), [
        {"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.12], "isTrigger": True}},
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "TransmisionPointer"}], [disc("Ball", (0, 0, 0), 0.16, "#ECEFF1FF")]))
    # Ids rather than paths: a scene may take the shifter in under another object.
    for node in kids:
        if node["name"].startswith("Gate") or node["name"] == "Pointer":
            node["id"] = "ShiftGear" + node["name"]
    fields = {"_gears": [{"ref": "ShiftGear" + name} for name, _, _ in gates], "_pointer": {"ref": "ShiftGearPointer"}}
    return {"name": "ShiftGear", "components": [{"type": "ShiftGear", "fields": fields}], "children": kids}


def write(path, document):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.normpath(path))


def main():
    write(OUT, screen())
    write(os.path.join(os.path.dirname(OUT), "ShiftGear.json"), shift_gear())


if __name__ == "__main__":
    main()
