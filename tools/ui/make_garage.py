#!/usr/bin/env python3
"""Writes the garage screen's templates under assets/ui/ (deterministic; run again after a change):

    GuiGarage.json                the screen: coins, player name, menu button, car selector, stat panel,
                                  the lower panel with its lists, the footer with the panel's buy button
    GarageItemCategory.json       a button of the category row
    GarageItemAccesory.json       a spoiler, exhaust or wheel button
    GarageItemPaint.json          a paint swatch
    GarageItemUpgrade.json        an upgrade kit with its level panel
    anim/Garage*.json             the buttons' select / unselect clips, the stat panel's and the paint
                                  header's enter and exit clips

An overlay canvas on a 1280 x 720 reference, tagged "Gui". The lower panel is a band along the
bottom; each list sets its horizontal anchors; the switch animation slides the panel down by its own
height and back. The paint swatches sit in a strip above the category row, which stays open with
them. The item pictures come from tools/ui/make_garage_pictures.py (ui/garage/).
"""
import json
import os

from canvas_pieces import OUT, best_fit, image, label, lang, node, rect, text, write

CLICK = "sounds/ui_click.wav"
PANEL = "#10182080"
BUTTON = "#3A5F8FFF"
BUY = "#D9822BFF"
SELECTED = "#F0B020FF"
ITEM = "#1B2A3AE0"


def stretch(inset=0):
    return rect((0, 0), (1, 1), (0, 0), (-2 * inset, -2 * inset))


def click_feedback():
    return {"type": "ButtonClickSetting", "fields": {"sound": CLICK, "bounce": True, "_maxScale": 1.1}}


def button(name, r, color, method, caption, key=None, size=24, target=".", feedback=True, extra=None, children=None):
    comps = [r, image(color, True), {"type": "Button", "fields": {"onClick": (
        [{"target": {"ref": target}, "method": method}] if method else [])}}]
    if feedback:
        comps.append(click_feedback())
    comps += extra or []
    kids = [best_fit(label("Label", caption, stretch(4), size, key=key), 12, size)] if caption is not None else []
    return node(name, comps, kids + (children or []))


def picture(name, r, sprite=None, color="#FFFFFFFF", active=True):
    fields = {"color": color, "raycastTarget": False}
    if sprite:
        fields["sprite"] = sprite
    return node(name, [r, {"type": "Image", "fields": fields}], active=active)


def animator(prefix):
    clips = [f"ui/anim/{prefix}Select.json", f"ui/anim/{prefix}UnSelect.json"]
    return {"type": "Animator", "fields": {"clips": clips, "defaultState": f"{prefix}UnSelect"}}


def scale_clip(start, end, length=0.15):
    return {"length": length, "loop": False, "curves": [{"target": "", "property": "Scale", "keys": [
        [0.0, start, start, 1, 0], [length, end, end, 1, 0]]}]}


# ---- item templates ----------------------------------------------------------------------------
def price_label(name, r, size=18, active=True):
    # ButtonPriceAccesory writes the coin sprite and the amount into its text.
    return node(name, [r, text("", size, "#FFFFFFFF"), {"type": "ButtonPriceAccesory", "fields": {
        "_text": {"ref": name}}}], active=active)


def badge():
    return node("Badge", [rect((1, 1), None, (-4, -4), (54, 24), (1, 1)), image("#E53935FF")],
                [best_fit(label("Label", "NEW", stretch(2), 14, key="lbl_new"), 9, 14)], active=False)


def gift_marks():
    return [picture("GiftIcon", rect((0, 1), None, (4, -4), (26, 26), (0, 1)), "ui/garage/gift.png", active=False),
            node("Gifted", [rect((0, 0), (1, 0), (0, 24), (-8, 20), (0.5, 0)), text("Gift", 14, "#FFD54FFF"),
                            lang("lbl_garage_gift")], active=False)]


def category_item():
    write("GarageItemCategory", node("GarageItemCategory", [
        rect(size=(150, 130)), image(ITEM, True), {"type": "Button", "fields": {}}, animator("GarageButtonCategory"),
        {"type": "CategoryItem", "fields": {"_selectionImage": {"ref": "Selection"}, "_itemImage": {"ref": "Picture"},
                                            "_feedbackItem": {"ref": "Badge"}, "_anim": {"ref": "."}, "sound": CLICK}},
        {"type": "TutorialButtonPosition", "fields": {"_step": "selectCategory"}},
        {"type": "LayoutElement", "fields": {"preferredWidth": 150, "preferredHeight": 130}},
    ], [
        picture("Selection", stretch(), "ui/garage/selection.png", SELECTED, active=False),
        picture("Picture", rect(pos=(0, 0), size=(100, 100)), "ui/garage/paint.png"),
        badge(),
    ]))


def accesory_item():
    write("GarageItemAccesory", node("GarageItemAccesory", [
        rect(size=(150, 150)), image(ITEM, True), {"type": "Button", "fields": {}}, animator("GarageButtonItemAccesory"),
        {"type": "AccesoryItemGeneric", "fields": {
            "_price": {"ref": "Price"}, "_selectionImage": {"ref": "Selection"}, "_itemImage": {"ref": "Picture"},
            "_btnBuy": {"ref": "BtnBuy"}, "_feedbackItem": {"ref": "Badge"}, "_anim": {"ref": "."},
            "_selected": {"ref": "Equipped"}, "_getGift": {"ref": "GiftIcon"}, "giftedItem": {"ref": "Gifted"},
            "sound": CLICK}},
        {"type": "LayoutElement", "fields": {"preferredWidth": 150, "preferredHeight": 150}},
    ], [
        picture("Selection", stretch(), "ui/garage/selection.png", SELECTED, active=False),
        picture("Picture", rect(pos=(0, 30), size=(80, 80)), "ui/garage/spoiler_1.png"),
        price_label("Price", rect((0, 0), (1, 0), (0, 40), (-8, 24), (0.5, 0))),
        best_fit(label("Equipped", "EQUIPPED", rect((0, 0), (1, 0), (0, 40), (-8, 24), (0.5, 0)), 16, "#7CFC9AFF",
                       key="lbl_garage_equipped", active=False), 10, 16),
        button("BtnBuy", rect((0.5, 0), None, (0, 4), (130, 34), (0.5, 0)), BUY, None, "Buy", "btn_menu_buy", 18,
               feedback=False) | {"active": False},
        *gift_marks(),
        badge(),
    ]))


def paint_item():
    write("GarageItemPaint", node("GarageItemPaint", [
        rect(size=(100, 130)), image(ITEM, True), {"type": "Button", "fields": {}},
        {"type": "AccesoryItemPaint", "fields": {
            "_price": {"ref": "Price"}, "_selectionImage": {"ref": "Selection"}, "_itemImage": {"ref": "Swatch"},
            "_btnBuy": {"ref": "BtnBuy"}, "_feedbackItem": {"ref": "Badge"}, "_selected": {"ref": "Equipped"},
            "_getGift": {"ref": "GiftIcon"}, "giftedItem": {"ref": "Gifted"},
            "racePaint": "ui/garage/paint_race.png", "DistorsionPaint": "ui/garage/paint_distorsion.png",
            "_textCustomPaint": {"ref": "Swatch/Letter"}, "sound": CLICK}},
        {"type": "LayoutElement", "fields": {"preferredWidth": 100, "preferredHeight": 130}},
    ], [
        picture("Selection", stretch(), "ui/garage/selection.png", SELECTED, active=False),
        node("Swatch", [rect(pos=(0, 22), size=(64, 64)), {"type": "Image", "fields": {
            "sprite": "ui/garage/carPaint.png", "color": "#FFFFFFFF", "raycastTarget": False}}],
             [label("Letter", "", stretch(), 34, "#FFFFFFFF")]),
        price_label("Price", rect((0, 0), (1, 0), (0, 30), (-4, 20), (0.5, 0)), 15),
        best_fit(label("Equipped", "EQUIPPED", rect((0, 0), (1, 0), (0, 30), (-4, 20), (0.5, 0)), 13, "#7CFC9AFF",
                       key="lbl_garage_equipped", active=False), 8, 13),
        button("BtnBuy", rect((0.5, 0), None, (0, 3), (92, 26), (0.5, 0)), BUY, None, "Buy", "btn_menu_buy", 15,
               feedback=False) | {"active": False},
        *gift_marks(),
        badge(),
    ]))


def upgrade_item():
    bars = [node(f"Bar{i}", [rect((0, 0.5), None, (52 + i * 30, 0), (24, 10), (0, 0.5)), image(SELECTED)])
            for i in range(3)]
    levels = node("Levels", [rect((0, 1), (1, 1), (0, -6), (-8, 64), (0.5, 1)), image("#00000060"),
                             {"type": "UpgradesLevelManage", "fields": {
                                 "btnleft": {"ref": "Levels/BtnDown/Label"}, "btnRight": {"ref": "Levels/BtnUp/Label"},
                                 "LVL": {"ref": "Levels/Level"},
                                 "barsOn": [{"ref": f"Levels/Bars/Bar{i}"} for i in range(3)]}}], [
        best_fit(label("Level", "LVL 0", rect((0, 1), (1, 1), (0, -2), (0, 26), (0.5, 1)), 16), 10, 16),
        node("Bars", [rect((0, 0), (1, 0), (0, 4), (0, 24), (0.5, 0))], bars),
        button("BtnDown", rect((0, 0), None, (4, 4), (40, 26), (0, 0)), BUTTON, "EquipPreviousLevel", "<",
               size=18, target="Levels"),
        button("BtnUp", rect((1, 0), None, (-4, 4), (40, 26), (1, 0)), BUTTON, "EquipNextLevel", ">",
               size=18, target="Levels"),
    ], active=False)
    write("GarageItemUpgrade", node("GarageItemUpgrade", [
        rect(size=(170, 150)), image(ITEM, True), {"type": "Button", "fields": {}}, animator("GarageButtonUpgrade"),
        {"type": "AccesoryItemUpgrades", "fields": {
            "_price": {"ref": "Price"}, "_selectionImage": {"ref": "Selection"}, "_itemImage": {"ref": "Picture"},
            "_btnBuy": {"ref": "BtnBuy"}, "_feedbackItem": {"ref": "Badge"}, "_anim": {"ref": "."},
            "equipUpgrades": {"ref": "Levels"}, "sound": CLICK}},
        {"type": "LayoutElement", "fields": {"preferredWidth": 170, "preferredHeight": 150}},
    ], [
        picture("Selection", stretch(), "ui/garage/selection.png", SELECTED, active=False),
        picture("Picture", rect(pos=(0, 30), size=(70, 70)), "ui/garage/upgradespeed.png"),
        price_label("Price", rect((0, 0), (1, 0), (0, 40), (-8, 24), (0.5, 0))),
        levels,
        button("BtnBuy", rect((0.5, 0), None, (0, 4), (140, 34), (0.5, 0)), BUY, None, "Buy", "btn_menu_buy", 18,
               feedback=False),
        badge(),
    ]))


# ---- the screen -----------------------------------------------------------------------------------
def coins():
    return node("Coins", [rect((0, 1), None, (24, -20), (260, 70), (0, 1)), image(PANEL),
                          {"type": "ShowCoins", "fields": {"_coins1": {"ref": "Coins/Silver"},
                                                           "_coins2": {"ref": "Coins/Gold"}}}], [
        picture("IcoSilver", rect((0, 1), None, (12, -6), (26, 26), (0, 1)), "ui/icons/coin_silver.png"),
        picture("IcoGold", rect((0, 1), None, (12, -38), (26, 26), (0, 1)), "ui/icons/coin_gold.png"),
        label("Silver", "0", rect((0, 1), (1, 1), (48, -4), (-60, 30), (0, 1)), 24, "#E0E6EEFF", align="MiddleLeft"),
        label("Gold", "0", rect((0, 1), (1, 1), (48, -36), (-60, 30), (0, 1)), 24, "#F5C542FF", align="MiddleLeft"),
    ])


def stat(name, key, y):
    path = f"Stats/{name}/Bar"
    return node(name, [rect((0, 1), (1, 1), (0, y), (-24, 44), (0.5, 1))], [
        best_fit(label("Label", name, rect((0, 1), (1, 1), (12, 3), (-24, 26), (0, 1)), 16, "#D0D8E0FF", key=key,
                       align="MiddleLeft"), 10, 16),
        node("Bar", [rect((0, 0), None, (12, 6), (300, 14), (0, 0)), image("#FFFFFF22"),
                     {"type": "StatBar", "fields": {"_max": {"ref": f"{path}/Max"}, "_next": {"ref": f"{path}/Next"},
                                                    "_current": {"ref": f"{path}/Current"}}}], [
            node(part, [rect((0, 0.5), None, (0, 0), (208.26102047900036, 14), (0, 0.5)), image(color)])
            for part, color in (("Max", "#FFFFFF40"), ("Next", "#F0B02080"), ("Current", "#F0B020FF"))]),
    ])


def stats_panel():
    # Folded away (scale 0) until the upgrade list opens.
    transitions = ["* -> GarageStatsEnter trigger:stats_enter_transition",
                   "* -> GarageStatsExit trigger:stats_exit_transition"]
    return node("Stats", [rect((1, 1), None, (-24, -110), (330, 250), (1, 1)), image(PANEL),
                          {"type": "Animator", "fields": {
                              "clips": ["ui/anim/GarageStatsHidden.json", "ui/anim/GarageStatsEnter.json",
                                        "ui/anim/GarageStatsExit.json"],
                              "defaultState": "GarageStatsHidden", "transitions": transitions}},
                          {"type": "GuiCarStatsBars", "fields": {
                              "_speedBar": {"ref": "Stats/Speed/Bar"},
                              "_accelerationBar": {"ref": "Stats/Acceleration/Bar"},
                              "_gripBar": {"ref": "Stats/Grip/Bar"},
                              "_lvlUpgrade": {"ref": "Stats/Kit/Level"}, "_lblLVL": {"ref": "Stats/Kit/Next"},
                              "_btnBuy": {"ref": "Stats/Kit/Buy"}, "_maxLevel": {"ref": "Stats/Kit/Max"},
                              "_bgStats": {"ref": "Stats"}}}], [
        stat("Speed", "lbl_stat_speed", -14),
        stat("Acceleration", "lbl_stat_acceleration", -64),
        stat("Grip", "lbl_stat_grip", -114),
        node("Kit", [rect((0, 0), (1, 0), (0, 10), (-24, 60), (0.5, 0))], [
            best_fit(label("Next", "Next level", rect((0, 0.5), None, (12, 0), (150, 30), (0, 0.5)), 16, "#D0D8E0FF",
                           key="lbl_garage_next_level", align="MiddleLeft"), 10, 16),
            label("Level", "LVL 1", rect((0, 0.5), None, (170, 0), (120, 30), (0, 0.5)), 22, SELECTED,
                  align="MiddleLeft"),
            node("Buy", [rect((1, 0.5), None, (0, 0), (1, 1), (1, 0.5))]),
            best_fit(label("Max", "MAX", rect((0.5, 0.5), None, (0, 0), (200, 34)), 24, "#7CFC9AFF",
                           key="lbl_garage_max_level", active=False), 12, 24),
        ]),
    ])


def selector():
    return node("Selector", [rect((0.5, 1), None, (0, -24), (520, 64), (0.5, 1)), image(PANEL)], [
        best_fit(label("Title", "GARAGE", rect((0, 0), (1, 1), (0, 0), (-200, -8)), 30, key="lbl_garage_title"), 14, 30),
        button("BtnPrevious", rect((0, 0.5), None, (6, 0), (84, 54), (0, 0.5)), BUTTON, None, "<", size=36),
        button("BtnNext", rect((1, 0.5), None, (-6, 0), (84, 54), (1, 0.5)), BUTTON, None, ">", size=36),
    ])


def holder(name, spacing, active=False, r=None):
    return node(name, [r or stretch(), {"type": "HorizontalLayoutGroup", "fields": {
        "spacing": spacing, "childAlignment": "MiddleCenter", "childControlWidth": False, "childControlHeight": False,
        "childForceExpandWidth": False, "childForceExpandHeight": False}}], active=active)


SETTINGS = [
    # kind, anchors, holder path, item template, back button, scrolls
    ("Categories", 0.1, 0.9, "Lists/Panel/Viewport/Categories", "ui/GarageItemCategory.json", False, False),
    ("Paints", 0.02, 0.72, "Lists/Panel/Paints", "ui/GarageItemPaint.json", False, False),
    ("Accesories", 0.15, 0.85, "Lists/Panel/Viewport/Accesories", "ui/GarageItemAccesory.json", True, True),
    ("Upgrades", 0.02, 0.72, "Lists/Panel/Viewport/Upgrades", "ui/GarageItemUpgrade.json", True, True),
]


def lists():
    paint_header = node("PaintHeader", [rect((0.5, 1), None, (0, 150), (300, 36), (0.5, 0)), image(PANEL),
                                        {"type": "Animator", "fields": {
                                            "clips": ["ui/anim/GaragePaintEnter.json", "ui/anim/GaragePaintExit.json"],
                                            "defaultState": "GaragePaintExit",
                                            "transitions": ["* -> GaragePaintEnter trigger:paint_enter_transition",
                                                            "* -> GaragePaintExit trigger:paint_exit_transition"]}},
                                        {"type": "GaragePaintUIAnim", "fields": {"_animator": {"ref": "Lists/Panel/PaintHeader"}}}],
                        [best_fit(label("Label", "Paint", stretch(2), 22, key="lbl_garage_paint"), 12, 22)])
    panel = node("Panel", [rect((0.1, 0), (0.9, 1), (0, 0), (0, 0)), image(PANEL)], [
        node("Viewport", [rect((0, 0), (1, 1), (34, 0), (-76, -12)), image("#00000001", True),
                          {"type": "RectMask2D", "fields": {}},
                          {"type": "ScrollRect", "fields": {"content": {"ref": "Lists/Panel/Viewport/Categories"},
                                                            "horizontal": True, "vertical": False,
                                                            "movementType": "Clamped"}}], [
            holder("Categories", 16, True),
            holder("Accesories", 14, r=rect((0, 0), (0, 1), (0, 0), (700, 0), (0, 0.5))),
            holder("Upgrades", 14, r=rect((0, 0), (0, 1), (0, 0), (740, 0), (0, 0.5))),
        ]),
        holder("Paints", 8, r=rect((0, 1), (1, 1), (0, 8), (0, 136), (0.5, 0))),
        paint_header,
        button("BtnBack", rect((0, 0.5), None, (4, 0), (56, 120), (0, 0.5)), BUTTON, "BackPressed", "<", size=34,
               target="Lists"),
    ])
    settings = [{"_anchorMin": a, "_anchorMax": b, "customizationType": kind, "holder": {"ref": path},
                 "itemTemplate": tpl, "backButton": back, "scrolleable": scrolls}
                for kind, a, b, path, tpl, back, scrolls in SETTINGS]
    return node("Lists", [rect((0, 0), (1, 0), (0, 20), (0, 170), (0.5, 0)),
                          {"type": "GarageScrollItems", "fields": {
                              "_GuiCarStatsBars": {"ref": "Stats"}, "_paintUIAnim": {"ref": "Lists/Panel/PaintHeader"},
                              "_textBuyCoins": {"ref": "Footer/BtnBuy"}, "_backButton": {"ref": "Lists/Panel/BtnBack"},
                              "_parent": {"ref": "Lists/Panel"}, "_customSettings": settings,
                              "_scrollAnimTime": 0.5}}], [panel])


def footer():
    buy = node("BtnBuy", [rect((1, 0), None, (-24, 20), (230, 60), (1, 0)), image(BUY, True),
                          {"type": "Button", "fields": {}}, click_feedback(),
                          {"type": "ButtonPriceAccesory", "fields": {"_text": {"ref": "Footer/BtnBuy/Price"}}}], [
        best_fit(label("Title", "Buy", rect((0, 0.5), (1, 1), (0, 0), (-8, 0)), 18, key="btn_menu_buy"), 10, 18),
        label("Price", "", rect((0, 0), (1, 0.55), (0, 0), (-8, 0)), 22),
    ], active=False)
    # Beside the lower panel on the right; it drops out of sight while the item buttons sell. It rests
    # at height 0, where the garage moves it back to.
    return node("Footer", [rect((0, 0), (1, 0), (0, 0), (0, 80), (0.5, 0))], [buy])


def gui_garage():
    root = {"name": "GuiGarage", "tag": "Gui", "components": [
        {"type": "RectTransform", "fields": {}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 0}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "GuiGarage", "fields": {
            "_namePlayer": {"ref": "DriverName"}, "_scrollController": {"ref": "Lists"},
            "_selector": {"ref": "Selector"}, "sound": CLICK, "_footer": {"ref": "Footer"},
            "_repositionCameraRight": [-2.4, 0, 0], "_repositionSelectorRight": [330, 0, 0],
            "_selectorMinWidth": 440, "_categoryMenu": {"ref": "CategoryMenu"}}},
    ], "children": [
        coins(),
        best_fit(label("DriverName", "", rect((0, 1), None, (24, -176), (320, 30), (0, 1)), 20, "#D0D8E0FF",
                       align="MiddleLeft"), 12, 20),
        selector(),
        button("BtnMenu", rect((0, 1), None, (24, -104), (160, 56), (0, 1)), BUTTON, "setGoMenu", "MENU", "btn_menu",
               size=24, extra=[{"type": "TutorialButtonPosition", "fields": {"_step": "goHome"}}]),
        stats_panel(),
        # On a plate of its own: the car stands behind it.
        node("CategoryMenu", [rect((0.5, 0), None, (0, 196), (560, 40), (0.5, 0)), image("#101820D0")], [
            best_fit(label("Hint", "Choose what to customise", stretch(6), 22, "#D0D8E0FF", key="lbl_garage_hint"), 12, 22)]),
        lists(),
        footer(),
    ]}
    # Tutorial markers: the panel's back button and the buy button of the upgrade step.
    for c in root["children"]:
        if c["name"] == "Lists":
            back = c["children"][0]["children"][-1]
            back["components"].append({"type": "TutorialButtonPosition", "fields": {"_step": "goBackGarage"}})
        if c["name"] == "Footer":
            c["children"][0]["components"].append({"type": "TutorialButtonPosition", "fields": {"_step": "buyupgrade"}})
    write("GuiGarage", root)


def clips():
    anim = os.path.join(OUT, "anim")
    pairs = {
        "GarageButtonCategorySelect": scale_clip(1.0, 1.08), "GarageButtonCategoryUnSelect": scale_clip(1.08, 1.0),
        "GarageButtonItemAccesorySelect": scale_clip(1.0, 1.08),
        "GarageButtonItemAccesoryUnSelect": scale_clip(1.08, 1.0),
        "GarageButtonUpgradeSelect": scale_clip(1.0, 1.06), "GarageButtonUpgradeUnSelect": scale_clip(1.06, 1.0),
        "GarageStatsHidden": scale_clip(0.0, 0.0, 0.05), "GarageStatsEnter": scale_clip(0.0, 1.0, 0.25),
        "GarageStatsExit": scale_clip(1.0, 0.0, 0.25),
        "GaragePaintEnter": scale_clip(0.0, 1.0, 0.25), "GaragePaintExit": scale_clip(1.0, 0.0, 0.25),
    }
    for name, clip in pairs.items():
        with open(os.path.join(anim, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(clip, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    category_item()
    accesory_item()
    paint_item()
    upgrade_item()
    gui_garage()
    clips()
