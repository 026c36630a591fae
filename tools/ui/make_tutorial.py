#!/usr/bin/env python3
"""Writes the first-run tutorial overlay's template (assets/ui/GuiTutorial.json) and the pointing
hand's animation clips (assets/ui/anim/TutorialHand*.json); deterministic, run again after a change.

The overlay is a 3D touch screen (`Gui`): its root is placed by the screen manager in front of the
interface camera and carries the full-screen collider "BackgroundTutorial" that every press ends on.
Its popups, texts and the copies of the real buttons are on an overlay canvas of its own (1280 x 720
reference, above the menus at sorting order 30, below the dialogs at 40). The pointing hand is on
that canvas too, over the copies; its animator turns and nudges it towards the button from the side
its trigger names ("Left", "Right", "Top", "Down").
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
OUT = os.path.join(ROOT, "ui")
CLICK = "sounds/ui_click.wav"
SORTING = 30


def rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 40), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax or amin),
                                                "anchoredPosition": list(pos), "sizeDelta": list(size),
                                                "pivot": list(pivot)}}


def stretch(inset=0):
    return rect((0, 0), (1, 1), (0, 0), (-2 * inset, -2 * inset))


def image(color, raycast=False):
    return {"type": "Image", "fields": {"color": color, "raycastTarget": raycast}}


def text(value, size=26, color="#FFFFFFFF", align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align,
                                       "raycastTarget": False, "resizeTextForBestFit": True,
                                       "resizeTextMinSize": 14, "resizeTextMaxSize": size}}


def lang(key):
    return {"type": "LanguageText", "fields": {"_id": key}}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def label(name, value, r, size=26, color="#FFFFFFFF", key=None, active=True):
    comps = [r, text(value, size, color)]
    if key is not None:
        comps.append(lang(key))
    return node(name, comps, active=active)


def button(name, r, color, methods, caption, key=None, size=28, active=True):
    calls = [{"target": {"ref": "."}, "method": m} for m in methods]
    comps = [r, image(color, True), {"type": "Button", "fields": {"onClick": calls}},
             {"type": "ButtonClickSetting", "fields": {"sound": CLICK}}]
    return node(name, comps, [label("Label", caption, stretch(8), size, key=key)], active=active)


def popup(name, r, color, two_gap, ok=False):
    """A TutorialPopup: one text, or two texts one above the other; optionally an OK control."""
    fields = {"_textOne": {"ref": f"Canvas/{name}/TextOne"}, "_textTwo1": {"ref": f"Canvas/{name}/TextTwo1"},
              "_textTwo2": {"ref": f"Canvas/{name}/TextTwo2"}}
    children = [
        label("TextOne", "", rect((0, 0), (1, 1), (0, 0), (-48, -28)), 30),
        label("TextTwo1", "", rect((0, 1), (1, 1), (0, -18), (-48, two_gap), (0.5, 1)), 32, "#FFD54FFF", active=False),
        label("TextTwo2", "", rect((0, 1), (1, 1), (0, -18 - two_gap), (-48, two_gap), (0.5, 1)), 26, active=False),
    ]
    if ok:
        fields["_btnOk"] = {"ref": f"Canvas/{name}/BtnOk"}
        children.append(button("BtnOk", rect((0.5, 0), None, (0, 24), (220, 64), (0.5, 0)), "#2E8B57FF",
                               ["PlaySound"], "OK", "btn_ok", active=False))
    return node(name, [r, image(color, True), {"type": "TutorialPopup", "fields": fields}], children, active=False)


def first_popup():
    # The welcome: the coins handed over and the control bound to `click` that takes them.
    return node("FirstPopup", [rect(size=(640, 330)), image("#1B2A3AF4", True)], [
        label("Title", "Welcome to the city!", rect((0, 1), (1, 1), (0, -22), (-60, 56), (0.5, 1)), 36, "#FFD54FFF",
              key="tut_state1_bis_1"),
        label("Message", "Take these coins and buy your first car.", rect((0, 1), (1, 1), (0, -86), (-70, 70), (0.5, 1)),
              26, key="tut_state1_bis_2"),
        label("Coins", "<sprite=0> 17000", rect((0.5, 0), None, (0, 118), (320, 54), (0.5, 0)), 38, "#E0E6EEFF"),
        button("BtnOk", rect((0.5, 0), None, (0, 26), (240, 70), (0.5, 0)), "#2E8B57FF", ["click", "PlaySound"], "OK",
               "btn_ok", 30),
    ], active=False)


def hand():
    """The pointing hand on the overlay's canvas. Its root is placed at the middle of the copy's edge;
    the animator turns and scales "Pointer" about that point, so the picture, which hangs below it
    with the finger up, points at the copy from the trigger's side and nudges in and out."""
    transitions = [f"* -> TutorialHand{side} trigger:{side}" for side in ("Left", "Right", "Top", "Down")]
    return node("Hand", [rect((0, 0), None, (0, 0), (0, 0)),
                         {"type": "Animator", "fields": {
                             "clips": [f"ui/anim/TutorialHand{s}.json" for s in ("Left", "Right", "Top", "Down")],
                             "defaultState": "TutorialHandDown", "updateMode": "UnscaledTime",
                             "transitions": transitions}}], [
        node("Pointer", [rect((0.5, 0.5), None, (0, 0), (0, 0))], [
            node("Picture", [rect((0.5, 0.5), None, (0, -56), (84, 84), (0.5, 0.5)),
                             {"type": "Image", "fields": {"sprite": "ui/icons/hand.png", "raycastTarget": False}}]),
        ]),
    ], active=False)


# Canvas turns are counter-clockwise: the picture below the pointer, finger up, comes round to the
# side and points at the copy.
SIDES = {"Left": -90, "Right": 90, "Top": 180, "Down": 0}


def clip(side):
    angle = SIDES[side]
    return {"length": 0.7, "loop": True, "curves": [
        {"target": "Pointer", "property": "Rotation", "keys": [[0, 0, 0, angle, 0]]},
        {"target": "Pointer", "property": "Scale", "keys": [[0.0, 1, 1, 1, 0], [0.35, 0.8, 0.8, 1, 0], [0.7, 1, 1, 1, 0]]},
    ]}


def tutorial():
    canvas = node("Canvas", [
        {"type": "RectTransform", "fields": {}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": SORTING}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
    ], [
        # Dims the screen behind and takes every canvas touch that misses the copy.
        node("Shade", [stretch(), image("#00000070", True)]),
        popup("PopupSmall", rect((0.5, 1), None, (0, -76), (720, 176), (0.5, 1)), "#1B2A3AEE", 52),
        # The step's own line, at the foot of the small popup.
        label("StepMission", "Tutorial mission", rect((0.5, 1), None, (0, -212), (520, 34), (0.5, 1)), 22, "#90A4AEFF",
              key="tut_tutorial_mision", active=False),
        popup("PopupBig", rect(size=(720, 340)), "#1B2A3AF4", 90, ok=True),
        node("ButtonCanvas", [stretch()]),
        hand(),
        first_popup(),
        button("BtnSkip", rect((1, 1), None, (-20, -20), (170, 56), (1, 1)), "#5A6470FF", ["Skip"], "SKIP", "tut_skip", 24),
    ])
    doc = {"name": "GuiTutorial", "tag": "Gui", "components": [{"type": "GuiTutorial", "fields": {
        "_textSteps": [{"_textSteps": {"ref": "Canvas/StepMission"}, "_state": "godrive"}],
        "_btnSkip": {"ref": "Canvas/BtnSkip"},
        "_popupBig": {"ref": "Canvas/PopupBig"},
        "_popupSmall": {"ref": "Canvas/PopupSmall"},
        "_firstPopup": {"ref": "Canvas/FirstPopup"},
        "_animationTutorial": {"ref": "Canvas/Hand"},
        "_buttonCanvass": {"ref": "Canvas/ButtonCanvas"},
        "_time": 2,
        "sound": CLICK,
    }}], "children": [
        # Every press of the overlay ends here: wider and taller than the view at the screen's depth.
        {"name": "BackgroundTutorial", "position": [0, 0, 0.2], "components": [
            {"type": "BoxCollider", "fields": {"size": [40, 24, 0.1], "isTrigger": True}}]},
        canvas,
    ]}
    return doc


def write(path, document):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write("ui/GuiTutorial.json", tutorial())
    for side in SIDES:
        write(f"ui/anim/TutorialHand{side}.json", clip(side))


if __name__ == "__main__":
    main()
