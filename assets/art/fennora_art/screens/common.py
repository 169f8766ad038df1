"""Registration helpers shared by the screen modules (sizes are given where each picture is named)."""
from .. import style as S
from ..catalog import add


def button_pair(normal, pressed, w, h, words, colour=S.VIOLET, icon=None, size=None):
    """A lettered button and its pressed state."""
    for path, down in ((normal, False), (pressed, True)):
        if path is None:
            continue
        add(path, w, h, lambda c, down=down: S.button(c, words, colour, pressed=down, icon=icon, size=size))


def button_same(path, w, h, words, colour=S.VIOLET, icon=None):
    add(path, w, h, lambda c: S.button(c, words, colour, icon=icon))


def title_pic(path, w, h, words, size=None, colours=(S.YELLOW, S.ORANGE), pad=8):
    """A lettered heading on a transparent ground, its words `pad` pixels clear of each side."""
    add(path, w, h, lambda c: S.title(c, w / 2, h / 2, words, size or h * 0.72, max_w=w - 2 * pad,
                                      max_h=h - 6, colours=colours))


def caption_pic(path, w, h, words, colour=S.WHITE, anchor="middle", size=None):
    """A field caption: bold letters with an ink outline on a transparent ground."""
    def draw(c):
        x = {"middle": w / 2, "start": 6, "end": w - 6}[anchor]
        S.text(c, x, h / 2, words, size or h * 0.68, fill=colour, anchor=anchor, max_w=w - 12, max_h=h - 4)
    add(path, w, h, draw)


def message_pic(path, w, h, words, size=30, icon=None):
    """A paragraph of dark lettering on a soft bubble, for warnings and notices."""
    def draw(c):
        c.add('<rect x="3" y="3" width="%d" height="%d" rx="22" fill="%s" stroke="%s" stroke-width="3" opacity="0.96"/>'
              % (w - 6, h - 6, S.WHITE, S.shade(S.VIOLET, 1.5)))
        left = 16
        if icon:
            isz = min(h - 40, 90)
            c.add(S.emoji.place(icon, 20 + isz / 2, h / 2, isz))
            left = 30 + isz
        avail = w - left - 18
        sz = size
        while sz > 10:
            body = "\n".join(S.wrap(p, sz, avail) for p in words.split("\n"))
            if len(body.split("\n")) * sz * 1.2 <= h - 24:
                break
            sz -= 1
        S.text(c, left + avail / 2, h / 2, body, sz, fill=S.INK, stroke=None, max_w=avail, line_gap=1.2)
    add(path, w, h, draw)


def plain(path, w, h, colour=S.WHITE, opacity=0.25, r=16):
    """Touch-area or holder picture: a soft rounded patch (the game draws it invisible)."""
    add(path, w, h, lambda c: c.add('<rect width="%d" height="%d" rx="%d" fill="%s" opacity="%.2f"/>'
                                     % (w, h, r, colour, opacity)))
