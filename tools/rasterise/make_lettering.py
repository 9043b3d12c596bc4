#!/usr/bin/env python3
"""Writes one SVG source per row of lettering.tsv into src/, in the game's lettering style."""
import html
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
OUTLINE = "#2B3A55"
SHADOW = "#1B2A4A"

# fill top, fill bottom, outline width as a share of the font size
STYLES = {
    "word": ("#FFF27A", "#FF9F1C", 0.16),
    "title": ("#FFFFFF", "#DDE8FF", 0.14),
    "title_on": ("#E4FF8A", "#7ED957", 0.14),
    "tip": ("#FFFFFF", "#FFFFFF", 0.0),
}
CHAR_EM = 0.62  # average advance of DejaVu Sans Bold, in em


def font_size(text, width, height, pad):
    by_height = height * 0.62
    by_width = (width - 2 * pad) / (len(text) * CHAR_EM)
    return round(min(by_height, by_width), 1)


def svg(style, width, height, text):
    top, bottom, outline = STYLES[style]
    pad = 28 if style == "tip" else 8
    size = font_size(text, width, height, pad)
    stroke = round(size * outline, 1)
    base = round(height / 2 + size * 0.36, 1)
    shadow_dy = max(2, round(size * 0.08))
    word = html.escape(text)
    font = f'font-family="DejaVu Sans" font-weight="bold" font-size="{size}" text-anchor="middle"'
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">',
        '  <defs><linearGradient id="fill" x1="0%" y1="0%" x2="0%" y2="100%">'
        f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/>'
        "</linearGradient></defs>",
    ]
    if style == "tip":
        r = (height - 16) / 2
        parts += [
            f'  <rect x="4" y="10" width="{width - 8}" height="{height - 16}" rx="{r}" '
            f'fill="{SHADOW}" fill-opacity="0.22"/>',
            f'  <rect x="4" y="4" width="{width - 8}" height="{height - 16}" rx="{r}" '
            f'fill="#9B5CFF" stroke="{OUTLINE}" stroke-width="4"/>',
            f'  <rect x="{r}" y="12" width="{width - 2 * r}" height="10" rx="5" '
            'fill="#FFFFFF" fill-opacity="0.35"/>',
        ]
        base = round((height - 8) / 2 + size * 0.36, 1)
        parts.append(f'  <text x="{width / 2}" y="{base}" {font} fill="#FFFFFF">{word}</text>')
    else:
        cx = width / 2
        parts += [
            f'  <text x="{cx}" y="{base + shadow_dy}" {font} fill="{SHADOW}" fill-opacity="0.3" '
            f'stroke="{SHADOW}" stroke-opacity="0.3" stroke-width="{stroke}" '
            f'stroke-linejoin="round">{word}</text>',
            f'  <text x="{cx}" y="{base}" {font} fill="{OUTLINE}" stroke="{OUTLINE}" '
            f'stroke-width="{stroke}" stroke-linejoin="round">{word}</text>',
            f'  <text x="{cx}" y="{base}" {font} fill="url(#fill)">{word}</text>',
        ]
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    for line in (HERE / "lettering.tsv").read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        path, style, width, height, text = line.split("\t")
        out = HERE / "src" / (path + ".svg")
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(svg(style, int(width), int(height), text), encoding="utf-8")


if __name__ == "__main__":
    main()
