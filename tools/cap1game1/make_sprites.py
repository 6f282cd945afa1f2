#!/usr/bin/env python3
"""Draws the counting puzzle's sprites as SVG into tools/sprites/Cap1Game1/ (then run tools/render_sprites.sh).

Flat shapes with dark outlines and bright, clearly different colours, sized for a small child's finger:
100 pixels are one world unit.
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sprites", "Cap1Game1")
INK = "#3a2a1a"

FLOWER_COLOURS = {"rosu": "#e8302c", "galben": "#ffd21f", "albastru": "#2f7be8", "roz": "#ff7fc8"}
BALLOON_COLOURS = {"alb": "#f4f4f4", "rosu": "#e8302c", "galben": "#ffd21f", "verde": "#2fbf3a",
                   "albastru": "#2f7be8", "mov": "#9b45d8", "portocaliu": "#ff8a1c"}


def svg(w, h, body, view=None):
    view = view or f"0 0 {w} {h}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{view}">\n'
            f'{body}\n</svg>\n')


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def flower(colour):
    centre = "#ff8a1c" if colour == "#ffd21f" else "#ffd21f"
    petals = "".join(
        f'<circle cx="60" cy="30" r="22" fill="{colour}" stroke="{INK}" stroke-width="4" transform="rotate({a} 60 60)"/>'
        for a in range(0, 360, 72))
    return svg(120, 120, petals + f'<circle cx="60" cy="60" r="18" fill="{centre}" stroke="{INK}" stroke-width="4"/>')


def balloon(colour):
    return svg(110, 150, (
        f'<path d="M55 112 C50 125 62 132 55 148" fill="none" stroke="{INK}" stroke-width="3"/>'
        f'<ellipse cx="55" cy="56" rx="44" ry="52" fill="{colour}" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M48 106 L62 106 L55 116 Z" fill="{colour}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        '<ellipse cx="38" cy="36" rx="9" ry="15" fill="#ffffff" opacity="0.6" transform="rotate(25 38 36)"/>'))


def frame(glow):
    outer = "#ffe34d" if glow else "#c9822b"
    return svg(340, 760, (
        f'<rect x="6" y="6" width="328" height="748" rx="34" fill="{outer}" stroke="{INK}" stroke-width="6"/>'
        f'<rect x="26" y="26" width="288" height="708" rx="22" fill="#fff8e6" stroke="{INK}" stroke-width="4"/>'))


def house_picture():
    return (
        '<rect width="600" height="600" fill="#8fd3ff"/>'
        '<rect y="430" width="600" height="170" fill="#5cc85a"/>'
        f'<circle cx="480" cy="110" r="62" fill="#ffd21f" stroke="{INK}" stroke-width="6"/>'
        f'<rect x="140" y="270" width="240" height="200" fill="#ff8a5c" stroke="{INK}" stroke-width="6"/>'
        f'<path d="M110 280 L260 150 L410 280 Z" fill="#c8321e" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        f'<rect x="230" y="360" width="60" height="110" fill="#7a4a22" stroke="{INK}" stroke-width="5"/>'
        f'<rect x="165" y="310" width="50" height="50" fill="#bfe8ff" stroke="{INK}" stroke-width="5"/>'
        f'<rect x="305" y="310" width="50" height="50" fill="#bfe8ff" stroke="{INK}" stroke-width="5"/>'
        f'<rect x="470" y="330" width="30" height="140" fill="#7a4a22" stroke="{INK}" stroke-width="5"/>'
        f'<circle cx="485" cy="300" r="70" fill="#2fbf3a" stroke="{INK}" stroke-width="6"/>'
        f'<ellipse cx="120" cy="90" rx="70" ry="30" fill="#ffffff" stroke="{INK}" stroke-width="4"/>')


def boat_picture():
    return (
        '<rect width="600" height="600" fill="#ffe9a8"/>'
        f'<circle cx="120" cy="120" r="70" fill="#ff8a1c" stroke="{INK}" stroke-width="6"/>'
        '<rect y="400" width="600" height="200" fill="#2f7be8"/>'
        f'<path d="M0 400 Q75 370 150 400 T300 400 T450 400 T600 400" fill="none" stroke="#ffffff" stroke-width="8"/>'
        f'<path d="M130 390 L470 390 L410 470 L190 470 Z" fill="#e8302c" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        f'<rect x="292" y="130" width="16" height="260" fill="#7a4a22" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M316 140 L316 370 L460 370 Z" fill="#ffffff" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        f'<path d="M284 170 L284 370 L170 370 Z" fill="#ffd21f" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        f'<circle cx="240" cy="430" r="14" fill="#bfe8ff" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="300" cy="430" r="14" fill="#bfe8ff" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="360" cy="430" r="14" fill="#bfe8ff" stroke="{INK}" stroke-width="4"/>')


def pieces(prefix, picture):
    for row in range(3):
        for col in range(3):
            # One pixel of bleed on every side, so that neighbouring pieces leave no seam.
            view = f"{col * 200 - 1} {row * 200 - 1} 202 202"
            write(f"{prefix}_{row * 3 + col + 1}", svg(202, 202, picture, view))


def main():
    os.makedirs(OUT, exist_ok=True)
    write("background", svg(1920, 1080, (
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#bfe8ff"/><stop offset="1" stop-color="#fff4d6"/></linearGradient></defs>'
        '<rect width="1920" height="1080" fill="url(#sky)"/>')))
    for name, colour in FLOWER_COLOURS.items():
        write(f"floare_{name}", flower(colour))
    for name, colour in BALLOON_COLOURS.items():
        write(f"balon_{name}", balloon(colour))
    write("frame", frame(False))
    write("frame_glow", frame(True))
    write("picture_slot", svg(600, 600, (
        f'<rect x="3" y="3" width="594" height="594" rx="16" fill="#e9e4f2" stroke="{INK}" stroke-width="6"/>'
        '<path d="M200 3 V597 M400 3 V597 M3 200 H597 M3 400 H597" stroke="#b7aecb" stroke-width="4" stroke-dasharray="18 12"/>'
        f'<text x="300" y="350" font-family="Liberation Sans" font-size="160" font-weight="bold" fill="#b7aecb" text-anchor="middle">?</text>')))
    pieces("casa", house_picture())
    pieces("vapor", boat_picture())
    write("replay", svg(160, 160, (
        f'<circle cx="80" cy="80" r="74" fill="#ff8a1c" stroke="{INK}" stroke-width="6"/>'
        f'<path d="M38 64 H58 L86 40 V120 L58 96 H38 Z" fill="#ffffff" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
        f'<path d="M100 58 Q116 80 100 102 M112 46 Q136 80 112 114" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>')))
    write("close", svg(120, 120, (
        f'<circle cx="60" cy="60" r="54" fill="#e8302c" stroke="{INK}" stroke-width="6"/>'
        '<path d="M38 38 L82 82 M82 38 L38 82" stroke="#ffffff" stroke-width="14" stroke-linecap="round"/>')))
    write("spark", svg(32, 32, '<circle cx="16" cy="16" r="14" fill="#ffffff"/>'))


if __name__ == "__main__":
    main()
