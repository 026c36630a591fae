#!/usr/bin/env python3
"""Writes the reward screens' templates under assets/ui/ and their intro clips under assets/ui/anim/
(deterministic; run again after a change).

All are overlay canvases on the 1280 x 720 reference, tagged "Gui" so the screen manager stacks
them, with the dialogs' full-screen shade that takes every touch meant for the screens behind:
- GuiStoreCelebrations: the celebration popup with its car-award, coins-award and free-pack panels
  (one shown at a time), each with a scale-in intro played by the popup's animator and a fanfare;
- GuiInsufficientCoins: the not-enough-coins popup with its video offer in an enabled and a
  disabled look;
- GuiNoVideo and GuiFinishVideo: one-button notices;
- GuiDoubleCoins: a run's silver coins once more for a video, with its count-down, the paid look and
  the watch-to-the-end notice; a tap anywhere closes the paid look;
- GuiShowAds: the free-ride advert's count-down notice (a plain canvas of the in-game scene, not a
  stacked screen);
- GuiFreePack: the stand-alone free-pack screen, 3D before the interface camera (box-collider
  buttons, as the 3D dialogs of make_dialogs.py), in a car and a coins layout;
- MenuRewardedOffers: the car-selection menu's two 3D coin offers (silver above gold), placed in the
  menu scene before the interface camera, in the free room right of the car between the settings
  and the buy buttons (4.5 units from the camera: nearer than any screen).
Coin amounts are written by the code with the texts' coin pictures ("<sprite=0>" silver, "<sprite=1>"
gold).
"""
import json
import os

from canvas_pieces import OUT, best_fit, image, label, node, rect, write
from make_dialogs import (MAIN, YES, box, button, button3d, canvas_screen, close_cross, disc, obj, panel, screen3d,
                          shade, sprite, stretch, text3d)

FANFARE = "sounds/reward_fanfare.wav"
GREY = "#5A6470FF"
GOLD = "#FFD54FFF"


def intro_clip(name, target):
    """The panel pops in: from 60% to 108% and back to its size in under half a second."""
    keys = [[0.0, 0.6, 0.6, 1, 0], [0.25, 1.08, 1.08, 1, 0], [0.4, 1, 1, 1, 0]]
    clip = {"length": 0.4, "loop": False, "curves": [{"target": target, "property": "Scale", "keys": keys}]}
    with open(os.path.join(OUT, "anim", name + ".json"), "w", encoding="utf-8") as f:
        json.dump(clip, f, indent=1)
        f.write("\n")


def car_picture(name, pos, size):
    return node(name, [rect(pos=pos, size=size), image("#FFFFFFFF")])


def celebration_panel(name, component, children):
    # Between the title and the collect button.
    comps = [rect((0, 0), (1, 1), (0, 15), (0, -180)), component,
             {"type": "AudioSource", "fields": {"clip": FANFARE, "playOnAwake": True}}]
    return node(name, comps, children, active=False)


def gui_store_celebrations():
    panels = [
        ("CarAward", "CarAward", "IntroCar", "CelebrationIntroCar"),
        ("CoinsAward", "Silver", "IntroCoins", "CelebrationIntroCoins"),
        ("FreePack", "FreePack", "IntroFreePack", "CelebrationIntroFreePack"),
    ]
    for panel_name, _, _, clip in panels:
        intro_clip(clip, "Panel/" + panel_name)

    car = celebration_panel("CarAward", {"type": "GuiCelebrationsCarAward", "fields": {
        "introTrigger": "IntroCar", "SingleCarImage": {"ref": "Panel/CarAward/Picture"},
        "CarName": {"ref": "Panel/CarAward/Name"}}}, [
        label("Caption", "NEW CAR!", rect((0, 1), (1, 1), (0, -6), (-60, 44), (0.5, 1)), 30, GOLD,
              key="lbl_celebration_new_car"),
        car_picture("Picture", (0, 5), (320, 180)),
        best_fit(label("Name", "", rect((0, 0), (1, 0), (0, 2), (-60, 44), (0.5, 0)), 32), 18, 32),
    ])
    coins = celebration_panel("CoinsAward", {"type": "GuiCelebrationsCoinsAward", "fields": {
        "introTrigger": "IntroCoins", "_coinText": {"ref": "Panel/CoinsAward/Amount"}}}, [
        label("Caption", "You received", rect((0, 1), (1, 1), (0, -20), (-60, 44), (0.5, 1)), 30,
              key="lbl_celebration_received"),
        best_fit(label("Amount", "", rect(pos=(0, -10), size=(520, 110)), 72, GOLD), 30, 72),
    ])
    free = celebration_panel("FreePack", {"type": "GuiCelebrationsFreePack", "fields": {
        "introTrigger": "IntroFreePack", "_goldText": {"ref": "Panel/FreePack/Gold"},
        "_silverText": {"ref": "Panel/FreePack/Silver"}, "_singleCarImage": {"ref": "Panel/FreePack/Picture"},
        "_carName": {"ref": "Panel/FreePack/Name"}}}, [
        label("Caption", "FREE PACK!", rect((0, 1), (1, 1), (0, -6), (-60, 44), (0.5, 1)), 30, GOLD,
              key="lbl_celebration_free_pack"),
        car_picture("Picture", (-150, 0), (280, 158)),
        best_fit(label("Name", "", rect((0, 0), (0.5, 0), (0, 2), (-20, 40), (0.5, 0)), 28), 16, 28),
        label("Silver", "+", rect((1, 0.5), None, (-150, 40), (260, 60)), 34),
        label("Gold", "+", rect((1, 0.5), None, (-150, -30), (260, 60)), 34, GOLD),
    ])
    transitions = [f"* -> {clip} trigger:{trigger}" for _, _, trigger, clip in panels]
    entries = [{"type": kind, "celebrationObj": {"ref": "Panel/" + name}} for name, kind, _, _ in panels]
    # The coins panel serves both coin kinds.
    entries.insert(2, {"type": "Gold", "celebrationObj": {"ref": "Panel/CoinsAward"}})
    screen = canvas_screen("GuiStoreCelebrations", {"type": "CelebrationPopUp", "fields": {
        "celebrations": entries, "_animator": {"ref": "."}}}, [panel((720, 470), [
            label("Title", "CONGRATULATIONS!", rect((0, 1), (1, 1), (0, -22), (-140, 56), (0.5, 1)), 40, GOLD,
                  key="lbl_celebration_title"),
            car, coins, free,
            button("BtnCollect", rect((0.5, 0), None, (0, 28), (260, 72), (0.5, 0)), YES, "Close", "COLLECT",
                   "btn_celebration_collect"),
        ], "#20344AF4")], 60)
    screen["components"].append({"type": "Animator", "fields": {
        "clips": [f"ui/anim/{clip}.json" for _, _, _, clip in panels], "updateMode": "UnscaledTime",
        "transitions": transitions}})
    write("GuiStoreCelebrations", screen)


def gui_insufficient_coins():
    caption = "Watch video for coins"

    def offer(name, color, active, text_name):
        return node(name, [rect((0.5, 0), None, (0, 110), (440, 80), (0.5, 0))], [
            node("Face", [stretch(), image(color, False)]),
            best_fit(label(text_name, caption, stretch(10), 28), 16, 28),
        ], active=active)

    enabled = offer("RewardedEnabled", YES, True, "Text")
    enabled["components"] += [image("#00000000", True), {"type": "Button", "fields": {"onClick": [
        {"target": {"ref": "."}, "method": "GoVideo"}]}}]
    disabled = offer("RewardedDisabled", GREY, False, "Text")
    write("GuiInsufficientCoins", canvas_screen("GuiInsufficientCoins", {"type": "GuiInsufficientCoins", "fields": {
        "_icon_coin1": {"ref": "Panel/IconCoin1"}, "_icon_coin2": {"ref": "Panel/IconCoin2"},
        "_rewardedEnabled": {"ref": "Panel/RewardedEnabled"}, "_rewardedDisabled": {"ref": "Panel/RewardedDisabled"},
        "_videoRewardText": {"ref": "Panel/RewardedEnabled/Text"},
        "_videoNoRewardedText": {"ref": "Panel/RewardedDisabled/Text"},
        "_videoButton": {"ref": "Panel/RewardedEnabled"}}}, [panel((640, 440), [
            label("Title", "NOT ENOUGH COINS", rect((0, 1), (1, 1), (0, -26), (-140, 56), (0.5, 1)), 36, GOLD,
                  key="lbl_insufficient_coins_title"),
            label("IconCoin1", "<sprite=0>", rect(pos=(0, 95), size=(80, 70)), 56),
            label("IconCoin2", "<sprite=1>", rect(pos=(0, 95), size=(80, 70)), 56, active=False),
            best_fit(label("Message", "You do not have enough coins. Watch a video to get more.",
                           rect((0, 0.5), (1, 0.5), (0, 25), (-80, 60)), 24, key="lbl_insufficient_coins"), 14, 24),
            enabled, disabled,
            button("BtnLater", rect((0.5, 0), None, (0, 26), (220, 62), (0.5, 0)), MAIN, "Close", "CLOSE",
                   "btn_close"),
            close_cross("Close"),
        ])], 50))


def notice(name, title, title_key, message, message_key):
    write(name, canvas_screen(name, {"type": "GuiNoVideo", "fields": {}}, [panel((600, 300), [
        best_fit(label("Title", title, rect((0, 1), (1, 1), (0, -22), (-120, 64), (0.5, 1)), 34, GOLD, key=title_key),
                 18, 34),
        best_fit(label("Message", message, rect((0, 1), (1, 1), (0, -90), (-80, 100), (0.5, 1)), 26, key=message_key),
                 14, 26),
        button("BtnOk", rect((0.5, 0), None, (0, 30), (220, 64), (0.5, 0)), MAIN, "pressExit", "OK", "btn_ok"),
    ])], 70))


def menu_offer(name, y, currency, coin_color):
    b = button3d(name, (3.58, y, 0), (1.73, 0.58), "#2E7D32FF", "+0", text_size=0.26, active=False)
    label = b["children"][-1]
    label["position"] = [-0.2, 0, -0.06]
    b["children"].append(disc("Coin", (0.55, 0, -0.06), 0.16, coin_color))
    b["components"].append({"type": "ButtonRewardedMenu", "fields": {
        "_currencyType": currency, "_textCoins": {"ref": name + "/Label"}}})
    return b


def menu_rewarded_offers():
    write("MenuRewardedOffers", obj("MenuRewarded", (0, 1000, -0.5), [
        {"type": "MenuRewardedController", "fields": {"_buttonSilver": {"ref": "BtnRewardSilver"},
                                                      "_buttonGold": {"ref": "BtnRewardGold"}}}], [
        menu_offer("BtnRewardSilver", 1.155, "coin1", "#C9D1D9FF"),
        menu_offer("BtnRewardGold", 0.433, "coin2", "#F5C542FF"),
    ]))


def gui_double_coins():
    video = node("Video", [rect((0, 0), (1, 1), (0, 0), (0, -120))], [
        best_fit(label("Coins", "+ 0", rect(pos=(0, 60), size=(480, 90)), 64, GOLD), 28, 64),
        button("BtnVideo", rect(pos=(0, -40), size=(360, 76)), YES, "ShowRewarded", "WATCH VIDEO", "btn_video", 28),
        label("Counter", "", rect(pos=(0, -110), size=(300, 40)), 26, active=False),
    ], active=False)
    reward = node("Reward", [rect((0, 0), (1, 1), (0, 0), (0, -120))], [
        label("Caption", "You received", rect(pos=(0, 90), size=(480, 44)), 30, key="lbl_celebration_received"),
        best_fit(label("Coins", "0", rect(pos=(0, 0), size=(480, 100)), 72, GOLD), 30, 72),
        label("Tap", "Tap to continue", rect(pos=(0, -90), size=(480, 40)), 22, key="lbl_tap_to_continue"),
    ], active=False)
    full = node("SeeFullVideo", [rect((0, 0), (1, 1), (0, 0), (0, -120))], [
        best_fit(label("Message", "You must watch the video to the end.", rect(pos=(0, 20), size=(520, 140)), 26,
                       key="txt_completar_video"), 14, 26),
    ], active=False)
    screen = canvas_screen("GuiDoubleCoins", {"type": "GuiDoubleCoins", "fields": {
        "_RewardElement": {"_Type": "Reward", "_panel": {"ref": "Panel/Reward"},
                           "_coinsReward": {"ref": "Panel/Reward/Coins"}},
        "_videoElement": {"_Type": "Video", "_panel": {"ref": "Panel/Video"},
                          "_coinsReward": {"ref": "Panel/Video/Coins"}},
        "_seeFullVideoElement": {"ref": "Panel/SeeFullVideo"}, "_textCounter": {"ref": "Panel/Video/Counter"},
        "_bgTouch": {"ref": "BgTouch"}}}, [
        node("BgTouch", [stretch(), image("#00000000", True), {"type": "Button", "fields": {
            "interactable": False, "onClick": [{"target": {"ref": "."}, "method": "Close"}]}}]),
        panel((640, 420), [
            label("Title", "DOUBLE COINS", rect((0, 1), (1, 1), (0, -26), (-140, 56), (0.5, 1)), 38, GOLD,
                  key="lbl_double_coins_title"),
            video, reward, full,
            close_cross("Close"),
        ], "#20344AF4")], 55)
    write("GuiDoubleCoins", screen)


def gui_show_ads():
    write("GuiShowAds", {"name": "GuiShowAds", "components": [
        {"type": "RectTransform", "fields": {}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 40}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "GuiShowAds", "fields": {"_textAdvertisment": {"ref": "Container/Text"},
                                          "_container": {"ref": "Container"}}},
    ], "children": [node("Container", [rect((0.5, 1), None, (0, -120), (460, 64), (0.5, 1)), image("#000000B0")], [
        best_fit(label("Text", "", stretch(8), 28, GOLD), 14, 28),
    ], active=False)]})


def gui_free_pack():
    write("GuiFreePack", screen3d("GuiFreePack", {"type": "GuiFreePack", "fields": {
        "_imageRender": {"ref": "ModeCar/Picture"}, "_btnThanks": {"ref": "BtnThanks"},
        "_btnClose": {"ref": "BtnClose"}, "_modeCar": {"ref": "ModeCar"}, "_modeCoins": {"ref": "ModeCoins"},
        "_textGold": {"ref": "Coins/Gold/Amount"}, "_textSilver": {"ref": "Coins/Silver/Amount"}}}, [
        shade(),
        box("Bg", (0, 0, 0.1), (6.6, 4.0, 0.05), "#20344AFF"),
        text3d("Title", (0, 1.55, -0.05), "FREE PACK!", 0.4, "#FFD54FFF", key="lbl_celebration_free_pack"),
        obj("ModeCar", (-1.3, 0.2, -0.05), children=[sprite("Picture", (0, 0, 0), (2.8, 1.58), "#FFFFFFFF")]),
        obj("ModeCoins", (-1.3, 0.2, -0.05), [], [
            text3d("Caption", (0, 0, 0), "You received", 0.3, key="lbl_celebration_received")], active=False),
        obj("Coins", (1.6, 0.2, -0.05), children=[
            obj("Silver", (0, 0.4, 0), children=[disc("Coin", (-0.9, 0, 0), 0.22, "#C9D1D9FF"),
                                                 text3d("Amount", (0.2, 0, 0), "+ 0", 0.36)]),
            obj("Gold", (0, -0.4, 0), children=[disc("Coin", (-0.9, 0, 0), 0.22, "#F5C542FF"),
                                               text3d("Amount", (0.2, 0, 0), "+ 0", 0.36, "#FFD54FFF")]),
        ]),
        button3d("BtnThanks", (0, -1.35, -0.05), (2.4, 0.8), YES, "THANKS!", "btn_free_pack_thanks"),
        button3d("BtnClose", (3.0, 1.7, -0.05), (0.6, 0.6), "#5A6470FF", "X"),
    ]))


def main():
    gui_store_celebrations()
    gui_insufficient_coins()
    gui_double_coins()
    gui_show_ads()
    gui_free_pack()
    menu_rewarded_offers()
    notice("GuiNoVideo", "NO VIDEO", "lbl_no_video_title", "No video is available right now. Please try again later.",
           "txt_no_video_tutorial")
    notice("GuiFinishVideo", "VIDEO NOT FINISHED", "lbl_finish_video_title", "You must watch the video to the end.",
           "txt_completar_video")


if __name__ == "__main__":
    main()
