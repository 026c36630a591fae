#!/usr/bin/env python3
"""Writes the confirm dialogs' and small popups' templates under assets/ui/ (deterministic; run again
after a change).

Canvas dialogs (GUIExit, GuiConfirmGeneric, GuiNoInternet, GuiNewContent, GuiRefundUser) are overlay canvases on a
1280 x 720 reference, tagged "Gui" so the screen manager stacks them, with a full-screen shade that
takes every touch meant for the screens behind. The 3D dialogs (GuiConfirm, GuiBuyConfirm) and the
3D screens (GuiSelectLanguague, GuiSelectMode, GuiIngameLoading) are world objects in front of the
interface camera: their buttons are box colliders with a 3D text, their panels thin boxes. The
screen manager puts a screen 5 units in front of the camera (field of view 60: the view is about
5.8 units high there), so the panels below are sized in those units.
"""
import json
import os

from canvas_pieces import OUT, best_fit, image, label, lang, node, rect, text, write

CLICK = "sounds/ui_click.wav"


# ---- Canvas pieces --------------------------------------------------------------------------
def stretch(inset=0):
    return rect((0, 0), (1, 1), (0, 0), (-2 * inset, -2 * inset))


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


def panel(size, children, color="#1B2A3AFF"):
    return node("Panel", [rect(size=size), image(color, True)], children)


def close_cross(method):
    return button("BtnClose", rect((1, 1), None, (-12, -12), (56, 56), (1, 1)), "#5A6470FF", method, "X", size=28)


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
    def price(name, color, active, sprite):
        # The coin is a picture of the texts' sprite sheet (0 silver, 1 gold) beside the amount.
        return node(name, [rect(pos=(0, 0), size=(200, 44))],
                    [label("Icon", f"<sprite={sprite}>", rect((0, 0.5), None, (25, 0), (50, 44)), 34),
                     label("Amount", "", rect((0, 0), (1, 1), (30, 0), (-60, 0)), 30, color, align="MiddleLeft")],
                    active=active)

    write("GuiConfirmGeneric", canvas_screen("GuiConfirmGeneric", {"type": "GuiConfirmGeneric", "fields": {
        "_text": {"ref": "Panel/Message"}, "silverCoinsObj": {"ref": "Panel/Silver"},
        "goldCoinsObj": {"ref": "Panel/Gold"}, "_silverText": {"ref": "Panel/Silver/Amount"},
        "_goldText": {"ref": "Panel/Gold/Amount"}}}, [panel((560, 300), [
            label("Message", "", rect((0, 1), (1, 1), (0, -30), (-40, 90), (0.5, 1)), 26),
            price("Silver", "#E0E6EEFF", True, 0),
            price("Gold", "#F5C542FF", False, 1),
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


def gui_refund_user():
    # The rows come from their own template under List/Content, stacked top-down; each coin amount
    # is a rich text with the coin's picture of the texts' sprite sheet (0 silver, 1 gold).
    def coin(name, r, color, sprite, size=30):
        return label(name, f"<sprite={sprite}> 0", r, size, color, align="MiddleLeft")

    write("RefundUserElement", node("RefundUserElement", [
        rect((0, 1), (1, 1), (0, 0), (0, 110), (0.5, 1)), image("#2A3F57FF"),
        {"type": "RefundUserElement", "fields": {
            "_carImage": {"ref": "Picture"}, "_carName": {"ref": "Name"}, "_textDescription": {"ref": "Description"},
            "_silverCoins": {"ref": "Silver"}, "_goldCoins": {"ref": "Gold"}}}], [
        node("Picture", [rect((0, 0.5), None, (12, 0), (150, 94), (0, 0.5)), image("#FFFFFFFF")]),
        label("Name", "", rect((0, 1), (1, 1), (178, -8), (-400, 44), (0, 1)), 28, align="MiddleLeft"),
        best_fit(label("Description", "", rect((0, 0), (1, 0), (178, 10), (-400, 50), (0, 0)), 22, "#C8D6E5FF",
                       align="MiddleLeft"), 14, 22),
        coin("Silver", rect((1, 0.5), None, (-200, 20), (190, 44), (0, 0.5)), "#E0E6EEFF", 0),
        coin("Gold", rect((1, 0.5), None, (-200, -22), (190, 44), (0, 0.5)), "#F5C542FF", 1),
    ]))

    write("GuiRefundUser", canvas_screen("GuiRefundUser", {"type": "GuiRefundUser", "fields": {
        "_scroll": {"ref": "Panel/List/Content"}, "_elementRefund": "ui/RefundUserElement.json",
        "_textSilver": {"ref": "Panel/Totals/Silver"}, "_textGold": {"ref": "Panel/Totals/Gold"}}}, [
        panel((860, 600), [
            label("Title", "COMPENSATION", rect((0, 1), (1, 1), (0, -20), (-140, 56), (0.5, 1)), 38, "#FFD54FFF",
                  key="lbl_refund_title"),
            best_fit(label("Message", "Some items were withdrawn from the game. Here are your coins for them:",
                           rect((0, 1), (1, 1), (0, -80), (-80, 60), (0.5, 1)), 24, key="lbl_refund_message"), 16, 24),
            node("List", [rect((0, 0), (1, 1), (0, 7), (-60, -314)), image("#00000040", True), {"type": "RectMask2D", "fields": {}},
                          {"type": "ScrollRect", "fields": {"content": {"ref": "Panel/List/Content"}, "horizontal": False,
                                                            "movementType": "Clamped"}}], [
                node("Content", [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                                 {"type": "VerticalLayoutGroup", "fields": {
                                     "spacing": 8, "childControlWidth": True, "childControlHeight": False,
                                     "childForceExpandWidth": True, "childForceExpandHeight": False}},
                                 {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}])]),
            node("Totals", [rect((0, 0), (1, 0), (0, 104), (-60, 50), (0.5, 0))], [
                label("Label", "Total", rect((0, 0.5), None, (0, 0), (200, 50), (0, 0.5)), 30, key="lbl_total",
                      align="MiddleLeft"),
                coin("Silver", rect((1, 0.5), None, (-430, 0), (210, 50), (0, 0.5)), "#E0E6EEFF", 0, 34),
                coin("Gold", rect((1, 0.5), None, (-210, 0), (210, 50), (0, 0.5)), "#F5C542FF", 1, 34),
            ]),
            button("BtnOk", rect((0.5, 0), None, (0, 24), (240, 70), (0.5, 0)), YES, "AcceptButton", "OK", "btn_ok"),
        ], "#20344AF4")], 45))


# ---- 3D pieces ------------------------------------------------------------------------------
def obj(name, pos=(0, 0, 0), components=None, children=None, scale=None, rotation=None, active=True):
    n = {"name": name, "position": list(pos)}
    if rotation is not None:
        n["rotation"] = list(rotation)
    if scale is not None:
        n["scale"] = list(scale)
    n["components"] = components or []
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def box(name, pos, size, color, active=True, transparent=False):
    fields = {"mesh": "Box", "color": color, "lit": False}
    if transparent:
        fields["transparent"] = True
    return obj(name, pos, [{"type": "MeshRenderer", "fields": fields}], scale=size, active=active)


def disc(name, pos, radius, color, active=True):
    # A cylinder turned to face the camera.
    return obj(name, pos, [{"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "color": color, "lit": False}}],
               scale=(radius * 2, 0.05, radius * 2), rotation=(90, 0, 0), active=active)


def text3d(name, pos, value, size=0.3, color="#FFFFFFFF", key=None):
    comps = [{"type": "TextMesh", "fields": {"text": value, "characterSize": size, "anchor": "MiddleCenter",
                                             "alignment": "Center", "color": color}}]
    if key is not None:
        comps.append({"type": "LanguageText", "fields": {"_id": key}})
    return obj(name, pos, comps)


def darker(color, k=0.7):
    r, g, b, a = (int(color[i:i + 2], 16) for i in (1, 3, 5, 7))
    return "#%02X%02X%02X%02X" % (int(r * k), int(g * k), int(b * k), a)


def sprite(name, pos, size, color):
    return obj(name, pos, [{"type": "SpriteRenderer", "fields": {"color": color, "size": list(size)}}])


def button3d(name, pos, size, color, caption, key=None, text_size=0.3, active=True, feedback="effect"):
    """A collider with its face and its 3D text; the collider's object is what a ray hits.

    Every press shows: "effect" buttons dip in size (a pulse back to rest) and darken while held
    (ButtonEffect),
    "sprites" buttons fade their face away to show the darker pressed face behind it
    (ButtonOnPressSprites). The screen itself plays the click, so the effects stay silent."""
    w, h = size
    if feedback == "effect":
        look = [sprite("Face", (0, 0, 0), (w, h), color)]
        effect = {"type": "ButtonEffect", "fields": {
            "_cameraName": "GUICamera", "_ActivarEfectoColor": True, "_Cambio_Color": darker(color),
            "_renderer": {"ref": name + "/Face"}, "_EscalarX": True, "_EscalarY": True,
            "ACInicio": {"keys": [[0, 1], [0.08, 0.9], [0.18, 1]]}, "ACFin": {"keys": [[0, 0.95], [0.1, 1]]},
            "_sound": False}}
    else:
        look = [sprite("Pressed", (0, 0, 0.01), (w, h), darker(color, 0.6)),
                obj("Idle", (0, 0, 0), children=[sprite("Face", (0, 0, 0), (w, h), color)])]
        effect = {"type": "ButtonOnPressSprites", "fields": {"_idleSpriteObj": {"ref": name + "/Idle"},
                                                            "_timeEffect": 0.15}}
    return obj(name, pos, [{"type": "BoxCollider", "fields": {"size": [w, h, 0.2]}}, effect], look + [
        text3d("Label", (0, 0, -0.06), caption, text_size, key=key),
    ], active=active)


def shade():
    # Dims whatever the interface camera draws behind the dialog.
    return box("Shade", (0, 0, 0.6), (30, 20, 0.01), "#000000A8", transparent=True)


def spinner(pos, radius=0.32, dots=8):
    import math
    children = []
    for i in range(dots):
        a = 2 * math.pi * i / dots
        alpha = int(255 * (0.25 + 0.75 * i / (dots - 1)))
        children.append(box(f"Dot{i}", (round(radius * math.cos(a), 4), round(radius * math.sin(a), 4), 0),
                            (0.12, 0.12, 0.04), f"#FFD54F{alpha:02X}", transparent=True))
    return obj("Rot", pos, children=children, active=False)


def screen3d(name, component, children):
    return {"name": name, "tag": "Gui", "components": [component], "children": children}


def gui_confirm():
    write("GuiConfirm", screen3d("GuiConfirm", {"type": "GuiConfirm", "fields": {
        "_btnYes": {"ref": "BtnYes"}, "_btnNo": {"ref": "BtnNo"}, "_btnOk": {"ref": "BtnOk"},
        "_btnClose": {"ref": "BtnClose"}, "_text": {"ref": "Text"}, "_rot": {"ref": "Rot"},
        "_bgBig": {"ref": "BgBig"}, "_bgSmall": {"ref": "BgSmall"}, "sound": CLICK, "_exitMaxTime": 5}}, [
        shade(),
        box("BgBig", (0, 0, 0.1), (6.4, 3.6, 0.05), "#1B2A3AFF"),
        box("BgSmall", (0, 0.5, 0.1), (6.4, 2.6, 0.05), "#1B2A3AFF", active=False),
        text3d("Text", (0, 0.75, -0.05), "", 0.3),
        spinner((0, -0.55, -0.05)),
        button3d("BtnYes", (-1.3, -1.15, -0.05), (2.2, 0.8), YES, "YES", "btn_yes"),
        button3d("BtnNo", (1.3, -1.15, -0.05), (2.2, 0.8), NO, "NO", "btn_no"),
        button3d("BtnOk", (0, -1.15, -0.05), (2.2, 0.8), MAIN, "OK", "btn_ok", active=False),
        button3d("BtnClose", (2.85, 1.45, -0.05), (0.6, 0.6), "#5A6470FF", "X", active=False),
    ]))


def gui_buy_confirm():
    write("GuiBuyConfirm", screen3d("GuiBuyConfirm", {"type": "GuiBuyConfirm", "fields": {
        "_btnYes": {"ref": "BtnYes"}, "_btnNo": {"ref": "BtnNo"}, "_btnClose": {"ref": "BtnClose"},
        "_textCoins": {"ref": "Price/Coins"}, "_icoCoin1": {"ref": "Price/IcoCoin1"},
        "_icoCoin2": {"ref": "Price/IcoCoin2"}}}, [
        shade(),
        box("Bg", (0, 0, 0.1), (6.0, 3.4, 0.05), "#1B2A3AFF"),
        text3d("Title", (0, 1.05, -0.05), "Buy it for this price?", 0.3, key="lbl_buy_confirm_price"),
        obj("Price", (0, 0.1, -0.05), children=[
            disc("IcoCoin1", (-1.1, 0, 0), 0.32, "#C9D1DBFF"),
            disc("IcoCoin2", (-1.1, 0, 0), 0.32, "#F5C542FF", active=False),
            text3d("Coins", (0.3, 0, 0), "0", 0.5),
        ]),
        button3d("BtnYes", (-1.3, -1.05, -0.05), (2.2, 0.8), YES, "YES", "btn_yes"),
        button3d("BtnNo", (1.3, -1.05, -0.05), (2.2, 0.8), NO, "NO", "btn_no"),
        button3d("BtnClose", (2.65, 1.35, -0.05), (0.6, 0.6), "#5A6470FF", "X"),
    ]))


# The older picker's languages in their own names, in the order of its buttons.
LANGUAGES = [("En", "English"), ("Es", "Español"), ("Pt", "Português"), ("Ru", "Русский"), ("It", "Italiano"),
             ("Fr", "Français"), ("De", "Deutsch"), ("Ar", "العربية"), ("Zh", "中文"), ("Nl", "Nederlands"),
             ("Hi", "हिन्दी"), ("Id", "Bahasa Indonesia"), ("Ja", "日本語"), ("Ko", "한국어"), ("Th", "ไทย"),
             ("Tr", "Türkçe"), ("Pl", "Polski")]


def gui_select_languague():
    # Sized for the screen's own scale (the interface camera's orthographic size x 0.25, 1.25 by
    # default): 6.8 x 4.2 units become 8.5 x 5.25 of the 5.8-unit-high view.
    cols, w, h, gap_x, gap_y = 4, 1.55, 0.5, 0.15, 0.12
    buttons = []
    for i, (code, name) in enumerate(LANGUAGES):
        col, row = i % cols, i // cols
        x = round((col - (cols - 1) / 2) * (w + gap_x), 4)
        y = round(1.15 - row * (h + gap_y), 4)
        buttons.append(button3d(f"Btn{code}", (x, y, -0.05), (w, h), "#2C3E50FF", name, text_size=0.18,
                               feedback="sprites"))
    fields = {f"_btn{code}": {"ref": f"Btn{code}"} for code, _ in LANGUAGES}
    fields.update({"_btnOk": {"ref": "BtnOk"}, "_btnClose": {"ref": "BtnClose"}, "_shadow": {"ref": "Shadow"}})
    frame_w, frame_h, t = w + 0.1, h + 0.1, 0.05
    marker = obj("Shadow", (0, 0, -0.25), children=[
        box("Top", (0, frame_h / 2, 0), (frame_w, t, 0.02), "#FFD54FFF"),
        box("Bottom", (0, -frame_h / 2, 0), (frame_w, t, 0.02), "#FFD54FFF"),
        box("Left", (-frame_w / 2, 0, 0), (t, frame_h, 0.02), "#FFD54FFF"),
        box("Right", (frame_w / 2, 0, 0), (t, frame_h, 0.02), "#FFD54FFF"),
    ])
    write("GuiSelectLanguague", screen3d("GuiSelectLanguague", {"type": "GuiSelectLanguague", "fields": fields}, [
        shade(),
        box("Bg", (0, 0, 0.1), (7.2, 4.4, 0.05), "#1B2A3AFF"),
        text3d("Title", (0, 1.8, -0.05), "Choose your language", 0.28, "#FFD54FFF", key="lbl_select_language"),
    ] + buttons + [
        marker,
        button3d("BtnOk", (2.55, -1.75, -0.05), (1.55, 0.5), YES, "OK", "btn_ok", text_size=0.22, feedback="sprites"),
        button3d("BtnClose", (3.3, 1.9, -0.05), (0.45, 0.45), "#5A6470FF", "X", text_size=0.22, feedback="sprites"),
    ]))


def gui_select_mode():
    write("GuiSelectMode", screen3d("GuiSelectMode", {"type": "GuiSelectMode", "fields": {"_btnBuy": {"ref": "BtnBuy"}}}, [
        shade(),
        box("Bg", (0, 0, 0.1), (5.0, 2.6, 0.05), "#1B2A3AFF"),
        text3d("Title", (0, 0.55, -0.05), "SELECT A MODE", 0.34, "#FFD54FFF", key="lbl_select_mode"),
        button3d("BtnBuy", (0, -0.6, -0.05), (2.2, 0.8), MAIN, "OK", "btn_ok"),
    ]))


def gui_ingame_loading():
    spin = spinner((0, -0.5, -0.05), 0.4)
    spin.pop("active")
    write("GuiIngameLoading", screen3d("GuiIngameLoading", {"type": "GuiIngameLoading", "fields": {}}, [
        box("Shade", (0, 0, 0.6), (30, 20, 0.01), "#000000E0", transparent=True),
        text3d("Text", (0, 0.4, -0.05), "Loading", 0.36, key="lbl_loading"),
        spin,
    ]))


def gui_access_football():
    # Beside the football pitch, over the top of the game without dimming it: the car stays in view.
    write("GuiAccessFootball", screen3d("GuiAccessFootball", {"type": "GuiAccessMissionFootball", "fields": {
        "_btnPlay": {"ref": "BtnPlay"}}}, [
        box("Bg", (0, 1.9, 0.1), (6.4, 2.4, 0.05), "#1B2A3AE0"),
        text3d("Title", (0, 2.75, -0.05), "", 0.36, "#FFD60AFF", key="lbl_football"),
        text3d("Text", (0, 2.05, -0.05), "", 0.24, key="txt_football_access"),
        button3d("BtnPlay", (0, 1.15, -0.05), (2.4, 0.7), MAIN, "PLAY", "btn_play"),
    ]))


def main():
    gui_access_football()
    gui_exit()
    gui_confirm_generic()
    gui_no_internet()
    gui_new_content()
    gui_refund_user()
    gui_confirm()
    gui_buy_confirm()
    gui_select_languague()
    gui_select_mode()
    gui_ingame_loading()


if __name__ == "__main__":
    main()
