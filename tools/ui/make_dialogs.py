#!/usr/bin/env python3
"""Writes the confirm dialogs' and small popups' templates under assets/ui/ (deterministic; run again
after a change).

Canvas dialogs (GUIExit, GuiConfirmGeneric, GuiNoInternet, GuiNewContent) are overlay canvases on a
1280 x 720 reference, tagged "Gui" so the screen manager stacks them, with a full-screen shade that
takes every touch meant for the screens behind. The 3D dialogs (GuiConfirm, GuiBuyConfirm) and the
3D screens (GuiSelectLanguague, GuiSelectMode, GuiIngameLoading) are world objects in front of the
interface camera: their buttons are box colliders with a 3D text, their panels thin boxes. The
screen manager puts a screen 5 units in front of the camera (field of view 60: the view is about
5.8 units high there), so the panels below are sized in those units.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui")
CLICK = "sounds/ui_click.wav"


# ---- Canvas pieces --------------------------------------------------------------------------
def rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 40), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax or amin),
                                                "anchoredPosition": list(pos), "sizeDelta": list(size),
                                                "pivot": list(pivot)}}


def stretch(inset=0):
    return rect((0, 0), (1, 1), (0, 0), (-2 * inset, -2 * inset))


def image(color, raycast=False):
    return {"type": "Image", "fields": {"color": color, "raycastTarget": raycast}}


def text(value, size=24, color="#FFFFFFFF", align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align,
                                       "raycastTarget": False}}


def lang(key):
    return {"type": "LanguageText", "fields": {"_id": key}}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def label(name, value, r, size=24, color="#FFFFFFFF", key=None, align="MiddleCenter", active=True):
    comps = [r, text(value, size, color, align)]
    if key is not None:
        comps.append(lang(key))
    return node(name, comps, active=active)


def button(name, r, color, method, caption, key=None, size=26):
    comps = [r, image(color, True), {"type": "Button", "fields": {"onClick": [
        {"target": {"ref": "."}, "method": method}]}}]
    return node(name, comps, [label("Label", caption, stretch(6), size, key=key)])


def canvas_screen(name, component, children, sorting):
    return {"name": name, "tag": "Gui", "components": [
        {"type": "RectTransform", "fields": {}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": sorting}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
        component,
    ], "children": [node("Shade", [stretch(), image("#000000A0", True)])] + children}


def panel(size, children, color="#1B2A3AF0"):
    return node("Panel", [rect(size=size), image(color, True)], children)


def close_cross(method):
    return button("BtnClose", rect((1, 1), None, (-12, -12), (56, 56), (1, 1)), "#5A6470FF", method, "X", size=28)


def write(name, document):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(document, f, indent=1, ensure_ascii=False)
        f.write("\n")


YES = "#2E8B57FF"
NO = "#8B2E2EFF"
MAIN = "#1E88E5FF"


def gui_exit():
    write("GUIExit", canvas_screen("GUIExit", {"type": "GuiExit", "fields": {}}, [panel((600, 300), [
        label("Message", "Do you want to leave the game?", rect((0, 1), (1, 1), (0, -40), (-120, 120), (0.5, 1)), 30,
              key="lbl_exit_game"),
        button("BtnYes", rect((0.5, 0), None, (-120, 36), (200, 70), (0.5, 0)), YES, "PressConfirm", "YES", "btn_yes"),
        button("BtnNo", rect((0.5, 0), None, (120, 36), (200, 70), (0.5, 0)), NO, "Close", "NO", "btn_no"),
        close_cross("Close"),
    ])], 40))


def gui_confirm_generic():
    def price(name, color, active):
        return node(name, [rect(pos=(0, 0), size=(300, 44))],
                    [label("Amount", "", stretch(), 30, color)], active=active)

    write("GuiConfirmGeneric", canvas_screen("GuiConfirmGeneric", {"type": "GuiConfirmGeneric", "fields": {
        "_text": {"ref": "Panel/Message"}, "silverCoinsObj": {"ref": "Panel/Silver"},
        "goldCoinsObj": {"ref": "Panel/Gold"}, "_silverText": {"ref": "Panel/Silver/Amount"},
        "_goldText": {"ref": "Panel/Gold/Amount"}}}, [panel((560, 300), [
            label("Message", "", rect((0, 1), (1, 1), (0, -30), (-40, 90), (0.5, 1)), 26),
            price("Silver", "#E0E6EEFF", True),
            price("Gold", "#F5C542FF", False),
            button("BtnYes", rect((0.5, 0), None, (-110, 30), (180, 60), (0.5, 0)), YES, "PressConfirm", "YES", "btn_yes"),
            button("BtnNo", rect((0.5, 0), None, (110, 30), (180, 60), (0.5, 0)), NO, "Close", "NO", "btn_no"),
        ])], 10))


def gui_no_internet():
    write("GuiNoInternet", canvas_screen("GuiNoInternet", {"type": "GuiNoInternet", "fields": {}}, [panel((600, 300), [
        label("Title", "NO CONNECTION", rect((0, 1), (1, 1), (0, -28), (-120, 50), (0.5, 1)), 34, "#FFD54FFF",
              key="lbl_no_internet_title"),
        label("Message", "Check your internet connection and try again.",
              rect((0, 1), (1, 1), (0, -90), (-80, 100), (0.5, 1)), 26, key="lbl_no_internet"),
        button("BtnOk", rect((0.5, 0), None, (0, 30), (220, 64), (0.5, 0)), MAIN, "close", "OK", "btn_ok"),
        close_cross("close"),
    ])], 40))


def gui_new_content():
    write("GuiNewContent", canvas_screen("GuiNewContent", {"type": "GuiNewContent", "fields": {}}, [
        panel((760, 440), [
            label("Title", "WHAT'S NEW", rect((0, 1), (1, 1), (0, -26), (-140, 60), (0.5, 1)), 38, "#FFD54FFF",
                  key="lbl_new_content_title"),
            label("Message", "New cars and new missions have arrived in the city!",
                  rect((0, 1), (1, 1), (0, -100), (-100, 150), (0.5, 1)), 28, key="lbl_new_content"),
            button("BtnMain", rect((0.5, 0), None, (-150, 40), (260, 76), (0.5, 0)), MAIN, "OnButtonPressed",
                   "SHOW ME", "btn_new_content_show"),
            button("BtnSection", rect((0.5, 0), None, (150, 40), (260, 76), (0.5, 0)), YES, "OnButtonPressedSection",
                   "MISSIONS", "btn_new_content_section"),
            close_cross("OnClosePressed"),
        ], "#20344AF4")], 40))


def main():
    gui_exit()
    gui_confirm_generic()
    gui_no_internet()
    gui_new_content()


if __name__ == "__main__":
    main()
