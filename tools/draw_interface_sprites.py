#!/usr/bin/env python3
"""Draws the menu sprites (main interface, chapter interface, tutorials) as SVG under tools/sprites/.

Flat bright shapes with thick dark outlines, large enough for small fingers. Run
tools/render_sprites.sh afterwards to make the PNGs (100 pixels per world unit)."""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#2b2350"
CHAPTER_COLORS = ["#ff6b6b", "#ffa94d", "#ffd43b", "#69db7c", "#38d9a9", "#4dabf7", "#9775fa", "#f783ac"]


def write(group, name, width, height, body):
    folder = os.path.join(HERE, "sprites", group)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}">\n{body}\n</svg>\n')


def star(cx, cy, outer, inner, points=5):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def label(x, y, size, text, fill="#ffffff"):
    return (f'<text x="{x}" y="{y}" font-family="Liberation Sans" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" fill="{fill}" stroke="{INK}" stroke-width="{size // 12}" '
            f'paint-order="stroke">{text}</text>')


def background(group, top, bottom, ground):
    body = (f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect width="1920" height="1080" fill="url(#g)"/>'
            f'<ellipse cx="960" cy="1180" rx="1300" ry="330" fill="{ground}"/>'
            '<circle cx="260" cy="170" r="70" fill="#fff" opacity="0.8"/><circle cx="330" cy="150" r="90" fill="#fff" opacity="0.8"/>'
            '<circle cx="1620" cy="210" r="80" fill="#fff" opacity="0.8"/><circle cx="1700" cy="190" r="60" fill="#fff" opacity="0.8"/>')
    write(group, "background", 1920, 1080, body)


def main_interface():
    background("Interface", "#8fd3ff", "#d0f0ff", "#8ce99a")
    for i, color in enumerate(CHAPTER_COLORS, start=1):
        body = (f'<circle cx="130" cy="130" r="118" fill="{color}" stroke="{INK}" stroke-width="12"/>'
                f'<circle cx="100" cy="95" r="30" fill="#fff" opacity="0.45"/>' + label(130, 172, 120, str(i)))
        write("Interface", f"cap{i}", 260, 260, body)
    # The introduction: a big play sign on a round button.
    write("Interface", "intro", 200, 200,
          f'<circle cx="100" cy="100" r="90" fill="#ff922b" stroke="{INK}" stroke-width="10"/>'
          f'<polygon points="78,55 150,100 78,145" fill="#fff" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>')
    # Table of contents: an open book.
    write("Interface", "cuprins", 200, 200,
          f'<rect x="10" y="10" width="180" height="180" rx="40" fill="#74c0fc" stroke="{INK}" stroke-width="10"/>'
          f'<path d="M100 60 Q70 45 38 52 L38 148 Q70 140 100 155 Q130 140 162 148 L162 52 Q130 45 100 60 Z" '
          f'fill="#fff" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
          f'<line x1="100" y1="60" x2="100" y2="155" stroke="{INK}" stroke-width="6"/>')
    # Settings: a gear.
    teeth = "".join(
        f'<rect x="88" y="22" width="24" height="34" rx="6" fill="#fff" stroke="{INK}" stroke-width="6" '
        f'transform="rotate({a} 100 100)"/>' for a in range(0, 360, 45))
    write("Interface", "settings", 200, 200,
          f'<rect x="10" y="10" width="180" height="180" rx="40" fill="#b197fc" stroke="{INK}" stroke-width="10"/>'
          + teeth + f'<circle cx="100" cy="100" r="44" fill="#fff" stroke="{INK}" stroke-width="8"/>'
          f'<circle cx="100" cy="100" r="16" fill="#b197fc" stroke="{INK}" stroke-width="6"/>')
    # Songs: a note.
    write("Interface", "audio", 200, 200,
          f'<rect x="10" y="10" width="180" height="180" rx="40" fill="#63e6be" stroke="{INK}" stroke-width="10"/>'
          f'<path d="M80 140 L80 55 L145 40 L145 125" fill="none" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>'
          f'<ellipse cx="66" cy="142" rx="24" ry="18" fill="#fff" stroke="{INK}" stroke-width="8"/>'
          f'<ellipse cx="131" cy="127" rx="24" ry="18" fill="#fff" stroke="{INK}" stroke-width="8"/>')
    # A dialog panel and its close button.
    write("Interface", "panel", 1000, 700,
          f'<rect x="10" y="10" width="980" height="680" rx="60" fill="#fff9db" stroke="{INK}" stroke-width="14"/>')
    write("Interface", "close", 160, 160,
          f'<circle cx="80" cy="80" r="70" fill="#ff6b6b" stroke="{INK}" stroke-width="10"/>'
          f'<path d="M52 52 L108 108 M108 52 L52 108" stroke="#fff" stroke-width="18" stroke-linecap="round"/>')


def chapter_interface():
    background("Capitol", "#ffe8a3", "#fff4d6", "#ffd8a8")
    # A lesson: a television with a play sign; a game: a round badge with a star.
    write("Capitol", "lesson", 300, 300,
          f'<rect x="20" y="40" width="260" height="200" rx="36" fill="#4dabf7" stroke="{INK}" stroke-width="14"/>'
          f'<rect x="50" y="68" width="200" height="144" rx="20" fill="#e7f5ff" stroke="{INK}" stroke-width="8"/>'
          f'<polygon points="125,100 190,140 125,180" fill="#ff6b6b" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
          f'<rect x="110" y="244" width="80" height="36" rx="14" fill="#4dabf7" stroke="{INK}" stroke-width="10"/>')
    write("Capitol", "game", 300, 300,
          f'<circle cx="150" cy="150" r="134" fill="#69db7c" stroke="{INK}" stroke-width="14"/>'
          f'<polygon points="{star(150, 158, 92, 40)}" fill="#ffd43b" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>')
    # The markers above the indicated figure: a bouncing arrow, blue on a lesson, orange on a game.
    for name, color in (("marker_lesson", "#1c7ed6"), ("marker_game", "#f76707")):
        write("Capitol", name, 160, 160,
              f'<path d="M50 12 L110 12 L110 80 L148 80 L80 150 L12 80 L50 80 Z" fill="{color}" '
              f'stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>')
    write("Capitol", "play", 220, 220,
          f'<circle cx="110" cy="110" r="100" fill="#40c057" stroke="{INK}" stroke-width="12"/>'
          f'<polygon points="85,60 165,110 85,160" fill="#fff" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>')
    write("Capitol", "back", 180, 180,
          f'<circle cx="90" cy="90" r="80" fill="#ffa94d" stroke="{INK}" stroke-width="10"/>'
          f'<path d="M108 45 L62 90 L108 135" fill="none" stroke="#fff" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>'
          f'<path d="M108 45 L62 90 L108 135" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round" opacity="0.6"/>')


def tutorials():
    background("Tutorials", "#c5f6fa", "#e3fafc", "#b2f2bb")
    pictures = [
        # 1: count to uncover a picture (a frame with numbered tiles)
        "".join(f'<rect x="{90 + (k % 3) * 140}" y="{90 + (k // 3) * 140}" width="130" height="130" rx="16" fill="#ffd43b" '
                f'stroke="{INK}" stroke-width="8"/>' + label(155 + (k % 3) * 140, 180 + (k // 3) * 140, 80, str(k + 1))
                for k in range(6)),
        # 2: a shop basket
        f'<path d="M110 230 L490 230 L440 430 L160 430 Z" fill="#ffa94d" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>'
        f'<path d="M180 230 Q300 80 420 230" fill="none" stroke="{INK}" stroke-width="14"/>'
        f'<circle cx="230" cy="200" r="50" fill="#ff6b6b" stroke="{INK}" stroke-width="8"/>'
        f'<circle cx="360" cy="195" r="45" fill="#69db7c" stroke="{INK}" stroke-width="8"/>',
        # 3: a house with rooms
        f'<polygon points="300,60 520,220 80,220" fill="#ff8787" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>'
        f'<rect x="110" y="220" width="380" height="240" fill="#fff3bf" stroke="{INK}" stroke-width="12"/>'
        f'<line x1="300" y1="220" x2="300" y2="460" stroke="{INK}" stroke-width="10"/>'
        f'<line x1="110" y1="340" x2="490" y2="340" stroke="{INK}" stroke-width="10"/>',
        # 4: three coloured dwarf hats
        "".join(f'<polygon points="{x - 70},420 {x},140 {x + 70},420" fill="{c}" stroke="{INK}" stroke-width="12" '
                f'stroke-linejoin="round"/><circle cx="{x}" cy="135" r="24" fill="#fff" stroke="{INK}" stroke-width="8"/>'
                for x, c in ((150, "#ff6b6b"), (300, "#4dabf7"), (450, "#69db7c"))),
        # 5: a magic lamp
        f'<path d="M120 380 Q150 250 300 260 Q450 250 480 330 L540 280 L520 340 Q500 400 420 410 L180 410 Z" fill="#fcc419" '
        f'stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>'
        f'<rect x="240" y="410" width="120" height="40" rx="12" fill="#fcc419" stroke="{INK}" stroke-width="10"/>'
        f'<polygon points="{star(300, 150, 70, 30)}" fill="#fff" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>',
        # 6: an egg with a question mark
        f'<ellipse cx="300" cy="290" rx="150" ry="190" fill="#fff9db" stroke="{INK}" stroke-width="12"/>' + label(300, 360, 200, "?", "#f76707"),
        # 7: cards and waves
        f'<rect x="110" y="90" width="160" height="220" rx="20" fill="#9775fa" stroke="{INK}" stroke-width="10" transform="rotate(-10 190 200)"/>'
        f'<rect x="320" y="90" width="160" height="220" rx="20" fill="#f783ac" stroke="{INK}" stroke-width="10" transform="rotate(10 400 200)"/>'
        f'<path d="M60 420 Q135 370 210 420 T360 420 T510 420" fill="none" stroke="#1c7ed6" stroke-width="22" stroke-linecap="round"/>',
        # 8: shapes reaching a star
        f'<polygon points="{star(420, 160, 110, 48)}" fill="#ffd43b" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>'
        f'<circle cx="150" cy="380" r="60" fill="#ff6b6b" stroke="{INK}" stroke-width="10"/>'
        f'<rect x="250" y="330" width="110" height="110" rx="12" fill="#4dabf7" stroke="{INK}" stroke-width="10"/>'
        f'<path d="M200 320 Q260 240 330 230" fill="none" stroke="{INK}" stroke-width="10" stroke-dasharray="20 16"/>',
    ]
    for i, (picture, color) in enumerate(zip(pictures, CHAPTER_COLORS), start=1):
        body = (f'<rect x="10" y="10" width="580" height="500" rx="60" fill="#ffffff" stroke="{color}" stroke-width="20"/>'
                f'<rect x="10" y="10" width="580" height="500" rx="60" fill="none" stroke="{INK}" stroke-width="6"/>' + picture)
        write("Tutorials", f"cap{i}", 600, 520, body)
    # A tapping hand: "tap anywhere".
    write("Tutorials", "tap", 200, 200,
          f'<circle cx="100" cy="100" r="90" fill="#ffffff" stroke="{INK}" stroke-width="10" opacity="0.9"/>'
          f'<circle cx="100" cy="70" r="26" fill="#ff922b" stroke="{INK}" stroke-width="8"/>'
          f'<path d="M88 80 L88 150 M112 80 L112 150 M88 150 Q100 170 112 150" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>')


if __name__ == "__main__":
    main_interface()
    chapter_interface()
    tutorials()
