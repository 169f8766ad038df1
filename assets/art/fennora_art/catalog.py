"""Every picture and sheet that the art stage makes, registered by the screen modules."""
from . import emoji
from .style import Canvas

PICTURES = {}   # path -> (w, h, draw(canvas))
SHEETS = {}     # plist path -> Sheet
DATA = {}       # path -> text: description files written as they are (particle effects)


class Sheet:
    """Frames packed into one texture beside the sheet file, in our own sheet format."""

    def __init__(self, path, texture, frames, columns):
        self.path, self.texture, self.frames, self.columns = path, texture, frames, columns

    def layout(self):
        """Frame rectangles (name, x, y, w, h) in the texture, left to right, top to bottom."""
        fw = max(f[1] for f in self.frames)
        fh = max(f[2] for f in self.frames)
        rects = []
        for i, (name, w, h, _) in enumerate(self.frames):
            col, row = i % self.columns, i // self.columns
            rects.append((name, col * (fw + 2), row * (fh + 2), w, h))
        rows = (len(self.frames) + self.columns - 1) // self.columns
        return rects, self.columns * (fw + 2) - 2, rows * (fh + 2) - 2

    def texture_path(self):
        folder = self.path.rsplit("/", 1)[0] + "/" if "/" in self.path else ""
        return folder + self.texture

    def texture_svg(self):
        rects, tw, th = self.layout()
        c = Canvas(tw, th)
        for (name, x, y, w, h), (_, _, _, draw) in zip(rects, self.frames):
            emoji._use[0] = 0
            inner = Canvas(w, h)
            draw(inner)
            body = inner.svg().replace("<svg ", '<svg x="%d" y="%d" ' % (x, y), 1)
            # ids must stay unique inside the one texture picture
            body = body.replace('id="', 'id="%s_' % name.replace(".", "_")).replace(
                "url(#", "url(#%s_" % name.replace(".", "_"))
            c.add(body)
        return c.svg()

    def description(self):
        rects, _, _ = self.layout()
        lines = ["fennora-sheet 1", "texture " + self.texture]
        lines += ["frame %s %d %d %d %d" % r for r in rects]
        return "\n".join(lines) + "\n"


def picture(path, w, h):
    """Decorator: register draw(canvas) as the picture at `path`, w × h pixels."""
    def deco(fn):
        add(path, w, h, fn)
        return fn
    return deco


def add(path, w, h, fn):
    if path in PICTURES:
        raise ValueError("picture registered twice: " + path)
    PICTURES[path] = (int(w), int(h), fn)


def add_data(path, text):
    if path in DATA or path in PICTURES:
        raise ValueError("resource registered twice: " + path)
    DATA[path] = text


def add_sheet(path, texture, frames, columns=6):
    SHEETS[path] = Sheet(path, texture, frames, columns)


def build_svg(path):
    w, h, fn = PICTURES[path]
    emoji._use[0] = 0
    c = Canvas(w, h)
    fn(c)
    return c.svg()
