"""Shapes from the Fluent Emoji Flat set (MIT, Microsoft), installed by npm at a pinned version."""
import json
import os
import re

_ICONS = None
# Set by the art stage to the copy it installed in the build folder.
ICON_FILE = None


def _icons():
    global _ICONS
    if _ICONS is None:
        with open(ICON_FILE, encoding="utf-8") as f:
            data = json.load(f)
        icons = dict(data["icons"])
        for alias, target in data.get("aliases", {}).items():
            if target.get("parent") in icons:
                icons.setdefault(alias, icons[target["parent"]])
        _ICONS = icons
    return _ICONS


_use = [0]


def body(name):
    """The emoji's SVG body in its 32×32 box, with ids made unique for this use."""
    icon = _icons()[name]
    text = icon["body"]
    _use[0] += 1
    prefix = "e%d_" % _use[0]
    text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), text)
    text = re.sub(r'url\(#([^)]+)\)', lambda m: "url(#%s%s)" % (prefix, m.group(1)), text)
    text = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s%s"' % (prefix, m.group(1)), text)
    return text


def place(name, cx, cy, size, rotate=0.0, opacity=1.0):
    """The emoji centred at (cx, cy), size pixels across."""
    s = size / 32.0
    rot = " rotate(%.2f 16 16)" % rotate if rotate else ""
    op = ' opacity="%.2f"' % opacity if opacity < 1 else ""
    return '<g transform="translate(%.2f %.2f) scale(%.4f)%s"%s>%s</g>' % (
        cx - size / 2, cy - size / 2, s, rot, op, body(name))


def exists(name):
    return name in _icons()
