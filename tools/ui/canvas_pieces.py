"""Pieces of the interface-canvas templates that the screen generators of this folder share: rect
transforms, images, texts, language keys, objects and the writer of assets/ui/<name>.json."""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "ui")


def rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 40), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax or amin),
                                                "anchoredPosition": list(pos), "sizeDelta": list(size),
                                                "pivot": list(pivot)}}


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


def write(name, document):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(document, f, indent=1, ensure_ascii=False)
        f.write("\n")


def best_fit(o, smallest, largest):
    """Lets the text of object `o` shrink from `largest` down to `smallest` to fit its rectangle
    (long words of some languages on small buttons and labels)."""
    for c in o["components"]:
        if c["type"] == "Text":
            c["fields"].update({"resizeTextForBestFit": True, "resizeTextMinSize": smallest, "resizeTextMaxSize": largest})
    return o
