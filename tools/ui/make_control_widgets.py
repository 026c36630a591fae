#!/usr/bin/env python3
"""Writes the stand-alone control widgets a scene may place on its own, outside the HUD holder:
assets/ui/SteerRotationController.json (a steering wheel), assets/ui/ThrottleButton.json (a
throttle pedal) and assets/ui/ButtonRotCamera.json (the button dragged sideways to turn the chase
camera). Each is a screen-space canvas of its own laid out for a 1280 x 720 reference screen, like
the HUD. The H-pattern shifter is written by make_gui_joystick.py (assets/ui/ShiftGear.json).

Deterministic: run it again after changing a widget and commit the outputs.
"""
from canvas_pieces import image, node, rect, write


def canvas(name, widget, order=6):
    return {"name": name, "components": [
        {"type": "RectTransform", "fields": {}},
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": order}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}}], "children": [widget]}


def picture(path, colour):
    face = image(colour, True)
    face["fields"]["sprite"] = path
    return face


def pressed_overlay():
    # Shown while a finger holds the widget.
    return node("Pressed", [rect((0, 0), (1, 1), size=(0, 0)), image("#FFFFFF40")], active=False)


def steering_wheel():
    """The wheel, bottom left: turned round by the finger holding it, back to centre when let go."""
    fields = {"_onPressAction": True, "_onPressImage": {"ref": "Wheel/Pressed"}, "_angleLimit": 180,
              "_releaseVelocity": 10, "_steerFactor": {"keys": [[0, 0.6], [1, 1], [2, 1]]}}
    wheel = node("Wheel", [rect((0, 0), pos=(180, 150), size=(250, 250)), picture("ui/icons/steering_wheel.png", "#FFFFFFE0"),
                           {"type": "SteerRotationController", "fields": fields}], [pressed_overlay()])
    return canvas("SteerRotationController", wheel)


def throttle():
    """The throttle pedal, bottom right: full throttle while held."""
    fields = {"_onPressAction": True, "_onPressImage": {"ref": "Throttle/Pressed"}}
    pedal = node("Throttle", [rect((1, 0), pos=(-90, 140), size=(120, 220)), picture("ui/icons/pedal.png", "#34C759E0"),
                              {"type": "ThrottleButton", "fields": fields}], [pressed_overlay()])
    return canvas("ThrottleButton", pedal)


def rotate_camera():
    """The camera-rotation button, bottom centre: slides with the finger and turns the view its way."""
    button = node("RotCamera", [rect((0.5, 0), pos=(0, 80), size=(110, 110)), image("#FFFFFF50", True),
                                {"type": "ButtonRotCamera", "fields": {}}], [
        node("Icon", [rect((0, 0), (1, 1), size=(0, 0)),
                      {"type": "Text", "fields": {"text": "\uf03d", "font": "Icons", "fontSize": 56, "color": "#FFFFFFD0",
                                                  "alignment": "MiddleCenter", "raycastTarget": False}}])])
    return canvas("ButtonRotCamera", button)


def main():
    write("SteerRotationController", steering_wheel())
    write("ThrottleButton", throttle())
    write("ButtonRotCamera", rotate_camera())


if __name__ == "__main__":
    main()
