"""Advance widths of an OpenType font, read straight from its cmap and hmtx tables.

The lettering is fitted to its box before rasterising, so the stage needs the widths
of the installed font without any font library beyond the standard one.
"""
import struct


class FontMetrics:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        num_tables = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(num_tables):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i: 28 + 16 * i])
            tables[tag.decode("latin-1")] = (offset, length)
        head = tables["head"][0]
        self.units_per_em = struct.unpack(">H", data[head + 18: head + 20])[0]
        hhea = tables["hhea"][0]
        num_hmetrics = struct.unpack(">H", data[hhea + 34: hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self._advances = [struct.unpack(">H", data[hmtx + 4 * i: hmtx + 4 * i + 2])[0]
                          for i in range(num_hmetrics)]
        self._cmap = self._read_cmap(data, tables["cmap"][0])

    @staticmethod
    def _read_cmap(data, base):
        count = struct.unpack(">H", data[base + 2: base + 4])[0]
        best = None
        for i in range(count):
            pid, eid, off = struct.unpack(">HHI", data[base + 4 + 8 * i: base + 12 + 8 * i])
            fmt = struct.unpack(">H", data[base + off: base + off + 2])[0]
            if fmt == 4 and pid in (0, 3) and best is None:
                best = base + off
        mapping = {}
        if best is None:
            return mapping
        t = best
        seg_x2 = struct.unpack(">H", data[t + 6: t + 8])[0]
        segs = seg_x2 // 2
        ends = struct.unpack(">%dH" % segs, data[t + 14: t + 14 + seg_x2])
        starts_at = t + 16 + seg_x2
        starts = struct.unpack(">%dH" % segs, data[starts_at: starts_at + seg_x2])
        deltas = struct.unpack(">%dh" % segs, data[starts_at + seg_x2: starts_at + 2 * seg_x2])
        ro_at = starts_at + 2 * seg_x2
        range_offsets = struct.unpack(">%dH" % segs, data[ro_at: ro_at + seg_x2])
        for s in range(segs):
            for code in range(starts[s], min(ends[s], 0x2FFF) + 1):
                if range_offsets[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    addr = ro_at + 2 * s + range_offsets[s] + 2 * (code - starts[s])
                    glyph = struct.unpack(">H", data[addr: addr + 2])[0]
                    if glyph:
                        glyph = (glyph + deltas[s]) & 0xFFFF
                mapping[code] = glyph
        return mapping

    def width(self, text, size):
        total = 0
        for ch in text:
            glyph = self._cmap.get(ord(ch), 0)
            total += self._advances[min(glyph, len(self._advances) - 1)]
        return total * size / self.units_per_em
