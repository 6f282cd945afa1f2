#!/usr/bin/env python3
"""Writes the settings dialog and message box templates (content/templates/*.json).

Layout in units of the 1920x1080 reference screen; large targets for small fingers."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "content", "templates")


def rect(size, pos=(0, 0), anchor_min=None, anchor_max=None):
    r = {"type": "RectTransform", "sizeDelta": list(size)}
    if anchor_min:
        r["anchorMin"], r["anchorMax"] = list(anchor_min), list(anchor_max)
    return r


def text(name, value, size, pos, font_size, colour=(0.17, 0.14, 0.3, 1), align="Center"):
    return {"name": name, "position": [pos[0], pos[1], 0],
            "components": [rect(size), {"type": "Text", "text": value, "fontSize": font_size, "alignment": align,
                                        "color": list(colour), "raycastTarget": False}]}


def button(name, label, size, pos, colour, font_size=44):
    return {"name": name, "position": [pos[0], pos[1], 0],
            "components": [rect(size), {"type": "Image", "color": list(colour)}, {"type": "Button"}],
            "children": [{"name": "Label", "components": [
                rect((-20, -10), anchor_min=(0, 0), anchor_max=(1, 1)),
                {"type": "Text", "text": label, "fontSize": font_size, "bestFit": True, "minSize": 16,
                 "maxSize": font_size, "alignment": "Center", "color": [1, 1, 1, 1],
                 "outlineWidth": 0.1, "outlineColor": [0.1, 0.1, 0.2, 1], "raycastTarget": False}]}]}


def selector(path, name, pos):
    return {"name": name, "position": [pos[0], pos[1], 0],
            "components": [rect((560, 110)),
                           {"type": "TextOptionsUI", "LeftButton": f"{path}/{name}/Left",
                            "RightButton": f"{path}/{name}/Right", "TextElement": f"{path}/{name}/Value"}],
            "children": [button("Left", "<", (110, 110), (-225, 0), (0.36, 0.55, 0.95, 1), 60),
                         text("Value", "", (320, 100), (0, 0), 40),
                         button("Right", ">", (110, 110), (225, 0), (0.36, 0.55, 0.95, 1), 60)]}


def slider(path, name, pos, value):
    return {"name": name, "position": [pos[0], pos[1], 0],
            "components": [rect((520, 50)), {"type": "Image", "color": [0.8, 0.8, 0.85, 1]},
                           {"type": "Slider", "minValue": 0, "maxValue": 1, "value": value,
                            "fillRect": f"{path}/{name}/Fill", "handleRect": f"{path}/{name}/Handle"}],
            "children": [{"name": "Fill", "components": [rect((0, 0), anchor_min=(0, 0), anchor_max=(value, 1)),
                                                         {"type": "Image", "color": [0.3, 0.78, 0.4, 1], "raycastTarget": False}]},
                         {"name": "Handle", "components": [rect((60, 90), anchor_min=(value, 0.5), anchor_max=(value, 0.5)),
                                                           {"type": "Image", "color": [1, 0.7, 0.2, 1], "raycastTarget": False}]}]}


def shade():
    return {"name": "Shade", "components": [rect((0, 0), anchor_min=(0, 0), anchor_max=(1, 1)),
                                            {"type": "Image", "color": [0, 0, 0, 0.55]}]}


def settings_dialog():
    root = "SettingsDialog"
    panel = f"{root}/Panel"
    rows = [("Calitatea imaginii", 190), ("Redarea filmelor", 60), ("Efecte sonore", -70), ("Voce", -180)]
    children = [text("Title", "Setări", (900, 100), (0, 310), 64)]
    children += [text(f"Label{i}", label, (420, 90), (-300, y), 40, align="Right") for i, (label, y) in enumerate(rows)]
    children += [selector(panel, "Quality", (250, 190)), selector(panel, "PlaybackMode", (250, 60)),
                 slider(panel, "Effects", (250, -70), 1.0), slider(panel, "Voice", (250, -180), 1.0),
                 {"name": "Music", "comment": "kept hidden: the dialog shows no music volume",
                  "position": [250, -180, 0], "components": [rect((520, 50))],
                  "children": [slider(f"{panel}/Music", "Slider", (0, 0), 1.0)]},
                 button("Apply", "Aplică", (360, 130), (-220, -320), (0.3, 0.72, 0.35, 1)),
                 button("Close", "Închide", (360, 130), (220, -320), (0.9, 0.35, 0.35, 1))]
    return {"comment": "The parents' settings dialog of the main interface.", "objects": [
        {"name": root, "active": False,
         "components": [{"type": "Canvas", "sortingOrder": 50},
                        {"type": "SettingsCanvas", "QualityTextOption": f"{panel}/Quality",
                         "VideoPlaybackModeOption": f"{panel}/PlaybackMode", "CloseButton": f"{panel}/Close",
                         "ApplyButton": f"{panel}/Apply", "MusicVolumeSlider": f"{panel}/Music/Slider",
                         "SFXVolumeSlider": f"{panel}/Effects", "VoiceVolumeSlider": f"{panel}/Voice"}],
         "children": [shade(), {"name": "Panel", "components": [rect((1240, 820)), {"type": "Image", "color": [1, 0.96, 0.86, 1]}],
                                "children": children}]}]}


def message_box():
    root = "MessageBox"
    panel = f"{root}/Panel"
    return {"comment": "The message dialog of the main interface.", "objects": [
        {"name": root, "active": False,
         "components": [{"type": "Canvas", "sortingOrder": 60},
                        {"type": "MessageBox", "yesButton": f"{panel}/Yes", "noButton": f"{panel}/No",
                         "okButton": f"{panel}/Ok", "textField": f"{panel}/Message"}],
         "children": [shade(), {"name": "Panel", "components": [rect((1100, 620)), {"type": "Image", "color": [1, 0.96, 0.86, 1]}],
                                "children": [
                                    {"name": "Message", "position": [0, 80, 0],
                                     "components": [rect((980, 320)), {"type": "Text", "text": "", "fontSize": 40,
                                                                       "bestFit": True, "minSize": 18, "maxSize": 44,
                                                                       "alignment": "Center", "color": [0.17, 0.14, 0.3, 1],
                                                                       "raycastTarget": False}]},
                                    button("Yes", "Da", (300, 130), (-200, -200), (0.3, 0.72, 0.35, 1)),
                                    button("No", "Nu", (300, 130), (200, -200), (0.9, 0.35, 0.35, 1)),
                                    button("Ok", "Bine", (300, 130), (0, -200), (0.36, 0.55, 0.95, 1))]}]}]}


for name, doc in (("SettingsDialog", settings_dialog()), ("MessageBox", message_box())):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")
