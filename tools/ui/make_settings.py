#!/usr/bin/env python3
"""Writes the settings screen's templates under assets/ui/ (deterministic; run again after a change).

GuiConfiguration is an overlay canvas on a 1280 x 720 reference, tagged "Gui": a column of menu
entries on the left and a submenu holder beside it. Each submenu is a template of its own
(ConfigSoundDisplay, ConfigControls, ConfigLanguage, ConfigAbout), instantiated under the holder by
type; the pause screen shows the first three as its sections. The consent-review popup is
ConfigPopUpGDPR. Every entry of a list is a ConfigItemSelectable kind: a tinted face, a highlight
child shown while selected, and a label.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_dialogs import image, lang, node, rect, stretch, text, write  # noqa: E402

CLICK = "sounds/ui_click.wav"
BG = "#101B27F2"
PANEL = "#1B2A3AFF"
ITEM = "#2A3B4FFF"
SELECTED = "#FECE00FF"
ACCENT = "#1E88E5FF"


def ref(path):
    return {"ref": path}


def label(name, value, r, size=24, color="#FFFFFFFF", key=None, align="MiddleCenter", rich=True):
    t = text(value, size, color, align)
    if not rich:
        t["fields"]["supportRichText"] = False
    comps = [r, t]
    if key is not None:
        comps.append(lang(key))
    return node(name, comps)


def click_button(name, r, color, target, method, caption, key=None, size=24, active=True):
    comps = [r, image(color, True), {"type": "Button", "fields": {"onClick": [{"target": ref(target), "method": method}]}},
             {"type": "ButtonClickSetting", "fields": {"sound": CLICK, "bounce": True, "_maxScale": 1.05}}]
    n = node(name, comps, [label("Label", caption, stretch(6), size, key=key)])
    if not active:
        n["active"] = False
    return n


def item(name, r, kind, fields, caption, key=None, size=22, children=None):
    """A list entry: face, highlight (shown while selected), label; the label turns dark when selected."""
    f = {"_selectedBg": ref("Highlight"), "textSelection": ref("Label"), "_textTint": True,
         "_enableColor": "#101B27FF", "_disableColor": "#FFFFFFFF"}
    f.update(fields)
    # References inside an instantiated submenu start at the submenu's root: the caller passes the path.
    return node(name, [r, image(ITEM, True), {"type": kind, "fields": f}],
                [node("Highlight", [stretch(), image(SELECTED)], active=False)] + (children or []) +
                [label("Label", caption, stretch(4), size, key=key)])


def fix_refs(n, prefix):
    """Item references are written relative to the item; the template's references start at its root."""
    for c in n.get("components", []):
        for k, v in c.get("fields", {}).items():
            if isinstance(v, dict) and "ref" in v and v["ref"] in ("Highlight", "Label"):
                c["fields"][k] = {"ref": prefix + v["ref"]}
    return n


def row_title(name, key, y, x=20, w=260):
    return label(name, "", rect((0, 1), None, (x, y), (w, 56), (0, 1)), 24, "#C8D3DFFF", key=key, align="MiddleLeft")


def choice_row(prefix, row, key, y, choices, kind="EnableConfigItem"):
    """A titled row of choices [(name, fields, caption key)]; returns the nodes and the entries' paths."""
    nodes = [row_title(row + "Title", key, y)]
    paths = []
    for i, (name, fields, ckey) in enumerate(choices):
        path = f"{row}{name}"
        n = item(path, rect((0, 1), None, (300 + i * 190, y), (176, 56), (0, 1)), kind, fields, "", key=ckey)
        nodes.append(fix_refs(n, prefix + path + "/"))
        paths.append(prefix + path)
    return nodes, paths


def submenu(name, component, fields, children):
    return {"name": name, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                                             "sizeDelta": [0, 0], "pivot": [0.5, 0.5]}},
        {"type": component, "fields": fields},
    ], "children": children}


def on_off(prefix):
    return [("On", {"_enable": True}, "lbl_on"), ("Off", {"_enable": False}, "lbl_off")]


def sound_display():
    nodes, fields = [], {"_subMenuType": "SoundDisplay", "_targetTime": 0.25}
    for row, key, y, field in [("Sound", "lbl_sound_effects", -20, "_soundEnableSelect"),
                               ("Music", "lbl_music", -90, "_musicEnableSelect")]:
        n, paths = choice_row("", row, key, y, on_off(""))
        nodes += n
        fields[field] = [ref(p) for p in paths]
    # The volume: a track, its fill and handle, and the "%" label.
    nodes.append(row_title("VolumeTitle", "lbl_volume", -160))
    nodes.append(node("Volume", [rect((0, 1), None, (300, -174), (366, 28), (0, 1)), image("#0B131CFF", True),
                                 {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 1,
                                                               "fillRect": ref("Volume/Fill"),
                                                               "handleRect": ref("Volume/Handle")}}], [
        node("Fill", [rect((0, 0), (1, 1), (0, 0), (0, 0), (0, 0.5)), image(ACCENT)]),
        node("Handle", [rect((1, 0.5), None, (0, 0), (36, 48)), image("#FFFFFFFF", True)]),
    ]))
    nodes.append(label("VolumeValue", "%100", rect((0, 1), None, (690, -160), (120, 56), (0, 1)), 26, align="MiddleLeft"))
    fields["_sliderVolume"] = ref("Volume")
    fields["_sliderVolumeText"] = ref("VolumeValue")
    n, paths = choice_row("", "Display", "lbl_graphics", -230, [
        ("Low", {}, "lbl_low"), ("Medium", {}, "lbl_medium"), ("High", {}, "lbl_high")], kind="ConfigItemSelectable")
    nodes += n
    fields["_displayLevelSelect"] = [ref(p) for p in paths]
    for row, key, y, field in [("Shadows", "lbl_shadows", -300, "_shadowsEnableSelect"),
                               ("Reflections", "lbl_reflections", -370, "_reflectionsEnableSelect")]:
        n, paths = choice_row("", row, key, y, [("On", {}, "lbl_on"), ("Off", {}, "lbl_off")], kind="ConfigItemSelectable")
        nodes += n
        fields[field] = [ref(p) for p in paths]
    write("ConfigSoundDisplay", submenu("ConfigSoundDisplay", "GuiSDConfigMenu", fields, nodes))


def controls():
    nodes, layouts = [], []
    for i, (layout, side, key, name) in enumerate([(0, 0, "lbl_steering_wheel", "WheelLeft"),
                                                   (0, 1, "lbl_steering_wheel", "WheelRight"),
                                                   (1, 0, "lbl_steering_arrows", "ArrowsLeft"),
                                                   (1, 1, "lbl_steering_arrows", "ArrowsRight")]):
        steer_x, pedal_x = (-40, 40) if side == 0 else (40, -40)
        sketch = [node("Steer", [rect(pos=(steer_x, 16), size=(50, 50) if layout == 0 else (60, 26)), image("#D1D1D6FF")]),
                  node("Pedal", [rect(pos=(pedal_x, 16), size=(26, 50)), image("#34C759FF")])]
        n = item(name, rect((0, 1), None, (20 + i * 205, -20), (190, 160), (0, 1)), "ControlsConfigItem",
                 {"_directionMode": layout, "_orientationMode": side}, "", key=key, size=20, children=sketch)
        # The label sits under the sketch.
        n["children"][-1]["components"][0] = rect((0, 0), (1, 0), (0, 8), (-8, 36), (0.5, 0))
        nodes.append(fix_refs(n, name + "/"))
        layouts.append(ref(name))
    n, traction = choice_row("", "Gearbox", "lbl_gearbox", -210, [
        ("Automatic", {"_enable": True}, "lbl_automatic"), ("Manual", {"_enable": False}, "lbl_manual")])
    nodes += n
    n, vibration = choice_row("", "Vibration", "lbl_vibration", -280, on_off(""))
    nodes += n
    write("ConfigControls", submenu("ConfigControls", "GuiControlsConfigMenu", {
        "_subMenuType": "Controls", "_targetTime": 0.25, "_controlsOrderSelect": layouts,
        "_tractionSelect": [ref(p) for p in traction], "_vibrationSelect": [ref(p) for p in vibration]}, nodes))


def language():
    entry = fix_refs(item("Item", rect((0.5, 1), None, (0, 0), (260, 56), (0, 1)), "LanguageConfigItem", {}, "English"),
                     "View/Content/Item/")
    entry["active"] = False
    nodes = [
        label("Current", "", rect((0, 1), (1, 1), (0, -10), (-40, 44), (0.5, 1)), 24, key=None),
        node("View", [rect((0, 0), (1, 1), (0, -30), (-40, -80)), image("#0B131C80", True), {"type": "RectMask2D", "fields": {}},
                      {"type": "ScrollRect", "fields": {"content": ref("View/Content"), "viewport": ref("View"),
                                                        "horizontal": False, "movementType": "Clamped"}}], [
            node("Content", [rect((0.5, 1), None, (0, -10), (820, 400), (0.5, 1))], [entry]),
        ]),
    ]
    write("ConfigLanguage", submenu("ConfigLanguage", "GuiLanguageConfigMenu", {
        "_subMenuType": "Language", "_targetTime": 0.25, "_itemLanguage": ref("View/Content/Item"),
        "_content": ref("View/Content"), "_scroll": ref("View"), "_textCurrentLang": ref("Current"),
        "_columns": 3, "_offset": 12}, nodes))


def about():
    nodes = [
        click_button("BtnPrivacy", rect((0.5, 1), None, (0, -40), (420, 70), (0.5, 1)), ITEM, ".", "ButtonPrivacyPolicy",
                     "", "consent_privacy_policy"),
        click_button("BtnTerms", rect((0.5, 1), None, (0, -130), (420, 70), (0.5, 1)), ITEM, ".", "ButtonTermsOfUse",
                     "", "btn_terms_of_use"),
        click_button("BtnConsent", rect((0.5, 1), None, (0, -220), (420, 70), (0.5, 1)), ITEM, ".", "ButtonReviewConsent",
                     "", "btn_review_consent"),
    ]
    write("ConfigAbout", submenu("ConfigAbout", "GuiAboutConfigMenu", {
        "_subMenuType": "About", "_targetTime": 0.25, "_gdprButton": ref("BtnConsent")}, nodes))


def popup_gdpr():
    write("ConfigPopUpGDPR", {"name": "ConfigPopUpGDPR", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                                             "sizeDelta": [0, 0], "pivot": [0.5, 0.5]}},
        {"type": "Image", "fields": {"color": "#000000B0", "raycastTarget": True}},
        {"type": "GuiConfigPopUpGDPR", "fields": {"_typePopUp": 128}},
    ], "children": [node("Panel", [rect(size=(640, 320)), image(PANEL, True)], [
        label("Title", "", rect((0, 1), (1, 1), (0, -24), (-60, 50), (0.5, 1)), 32, "#FFD54FFF", key="consent_gdpr_title"),
        label("Message", "", rect((0, 1), (1, 1), (0, -84), (-80, 120), (0.5, 1)), 24, key="lbl_revoke_consent"),
        click_button("BtnRevoke", rect((0.5, 0), None, (-140, 30), (250, 70), (0.5, 0)), "#8B2E2EFF", ".", "ButtonAccept",
                     "", "btn_revoke_consent"),
        click_button("BtnKeep", rect((0.5, 0), None, (140, 30), (250, 70), (0.5, 0)), "#2E8B57FF", ".", "ButtonRefuse",
                     "", "btn_keep_consent"),
    ])]})


def menu_entry(name, y, key, method):
    path = "Menu/" + name
    n = item(name, rect((0, 1), None, (0, y), (300, 70), (0, 1)), "ConfigItemSelectable", {}, "", key=key, size=24)
    n = fix_refs(n, path + "/")
    n["components"].append({"type": "ButtonClickEvent", "fields": {
        "_buttonSelectable": ref(path), "_languageText": ref(path + "/Label"),
        "_clickEvent": [{"target": ref("."), "method": method}]}})
    return n, ref(path)


def configuration():
    entries, refs = [], []
    for i, (name, key, method) in enumerate([("SoundDisplay", "btn_sound_display", "OnSoundDisplayButtonPress"),
                                             ("Controls", "btn_controls", "OnControlsButtonPress"),
                                             ("Language", "btn_language", "OnLanguageButtonPress"),
                                             ("About", "btn_about", "OnAboutButtonPress"),
                                             ("Connect", "btn_game_services", "OnConnectButtonPress")]):
        n, r = menu_entry(name, -i * 82, key, method)
        entries.append(n)
        refs.append(r)
    write("GuiConfiguration", {"name": "GuiConfiguration", "tag": "Gui", "components": [
        {"type": "RectTransform", "fields": {}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 5}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "GuiConfiguration", "fields": {
            "_buttonEvents": refs,
            "_subMenus": ["ui/ConfigSoundDisplay.json", "ui/ConfigControls.json", "ui/ConfigLanguage.json",
                          "ui/ConfigAbout.json"],
            "_popUpsIndex": ["ui/ConfigPopUpGDPR.json"],
            "_subMenuHolder": ref("Holder"), "_driverCarousel": ref("DriverNameMask/DriverName"),
            "_driverText": ref("DriverNameMask/DriverName"), "_bannerBackground": ref("Banner"),
            "separatorTransform": ref("Separator"), "separatorHeight": 2, "_loading": ref("Loading"),
            "_canvasScaler": ref(".")}},
    ], "children": [
        node("Background", [stretch(), image(BG, True)]),
        label("Title", "", rect((0.5, 1), None, (0, -18), (600, 56), (0.5, 1)), 38, "#FFD54FFF", key="lbl_settings"),
        click_button("BtnBack", rect((0, 1), None, (24, -16), (160, 60), (0, 1)), "#5A6470FF", ".", "OnBackButtonPress",
                     "", "btn_back"),
        node("DriverNameMask", [rect((1, 1), None, (-24, -30), (320, 36), (1, 1)), {"type": "RectMask2D", "fields": {}}], [
            node("DriverName", [stretch(), text("", 24, "#FFFFFFFF", "MiddleRight"),
                                {"type": "UITextCarrousel", "fields": {"_auxRect": ref("DriverNameMask/DriverNameCopy"),
                                                                       "_speed": 0.05, "_offset": 40, "_timeIdle": 3}}]),
            node("DriverNameCopy", [stretch(), text("", 24, "#FFFFFFFF", "MiddleRight")]),
        ]),
        node("Separator", [rect((0, 1), (1, 1), (0, -92), (-48, 4), (0.5, 1)), image("#FECE00FF")]),
        node("Menu", [rect((0, 1), None, (24, -110), (300, 420), (0, 1))], entries),
        node("Holder", [rect((0, 0), (1, 1), (170, -40), (-388, -260)), image(PANEL, False)]),
        node("Banner", [rect((0, 0), (1, 0), (0, 0), (0, 100), (0.5, 0)), image("#0B131CFF")], [
            label("Label", "", stretch(), 18, "#5A6470FF", key="lbl_advertising")]),
        node("Loading", [stretch(), image("#000000C0", True)], [
            label("Label", "", rect(size=(400, 60)), 30, key="lbl_loading")], active=False),
    ]})
    # The player's name is plain text: a name can never open a tag of its own.
    import json
    path = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui", "GuiConfiguration.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    for child in doc["children"]:
        if child["name"] == "DriverNameMask":
            for t in child["children"]:
                t["components"][1]["fields"]["supportRichText"] = False
    write("GuiConfiguration", doc)


def main():
    sound_display()
    controls()
    language()
    about()
    popup_gdpr()
    configuration()


if __name__ == "__main__":
    main()
