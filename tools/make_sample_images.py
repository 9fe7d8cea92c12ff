#!/usr/bin/env python3
"""Draws the figures of the sample help collection as small PNG files.

Standard library only: the pictures are drawn into an RGB raster and written
with zlib. Run from anywhere; the files land in samples/ZANT Docs.
"""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "samples", "ZANT Docs")

# 5 x 7 capitals, digits and a few signs; each row is five bits, left bit first.
FONT = {
    "A": "01110 10001 10001 11111 10001 10001 10001",
    "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110",
    "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111",
    "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111",
    "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110",
    "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001",
    "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001",
    "N": "10001 10001 11001 10101 10011 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110",
    "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101",
    "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110",
    "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110",
    "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010",
    "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100",
    "Z": "11111 00001 00010 00100 01000 10000 11111",
    "0": "01110 10001 10011 10101 11001 10001 01110",
    "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111",
    "3": "11111 00010 00100 00010 00001 10001 01110",
    "4": "00010 00110 01010 10010 11111 00010 00010",
    "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110",
    "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110",
    "9": "01110 10001 10001 01111 00001 00010 01100",
    "-": "00000 00000 00000 11111 00000 00000 00000",
    "+": "00000 00100 00100 11111 00100 00100 00000",
    " ": "00000 00000 00000 00000 00000 00000 00000",
}


class Raster:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.pixels = [[background] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill_rect(self, x, y, w, h, colour):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, colour)

    def rect(self, x, y, w, h, colour):
        self.line(x, y, x + w - 1, y, colour)
        self.line(x, y + h - 1, x + w - 1, y + h - 1, colour)
        self.line(x, y, x, y + h - 1, colour)
        self.line(x + w - 1, y, x + w - 1, y + h - 1, colour)

    def circle(self, cx, cy, r, fill, outline=None):
        for yy in range(cy - r, cy + r + 1):
            for xx in range(cx - r, cx + r + 1):
                d = (xx - cx) ** 2 + (yy - cy) ** 2
                if d <= r * r:
                    edge = outline is not None and d > (r - 1.2) ** 2
                    self.put(xx, yy, outline if edge else fill)

    def line(self, x0, y0, x1, y1, colour):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.put(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def arrow(self, x0, y, x1, colour):
        """A horizontal arrow from x0 to x1 (either direction) at row y."""
        self.line(x0, y, x1, y, colour)
        step = 1 if x1 > x0 else -1
        for i in range(1, 4):
            self.line(x1 - step * i, y - i, x1 - step * i, y + i, colour)

    def text(self, x, y, s, colour):
        for ch in s:
            rows = FONT[ch].split()
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit == "1":
                        self.put(x + rx, y + ry, colour)
            x += 6

    def text_centred(self, cx, y, s, colour):
        self.text(cx - (len(s) * 6 - 1) // 2, y, s, colour)

    def png(self):
        raw = bytearray()
        for row in self.pixels:
            raw.append(0)  # filter type None
            for r, g, b in row:
                raw += bytes((r, g, b))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        head = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


WHITE = (255, 255, 255)
INK = (29, 39, 51)
BLUE = (11, 74, 125)
PANEL = (206, 212, 218)
DARK = (60, 66, 74)
GREY = (150, 158, 166)
GREEN = (46, 160, 67)
YELLOW = (240, 190, 20)
RED = (200, 40, 40)
LAMP_BLUE = (40, 110, 220)
STEEL = (120, 132, 146)


def panel_keys():
    r = Raster(240, 96, PANEL)
    r.rect(0, 0, 240, 96, DARK)
    keys = [("START", "round", GREEN), ("HOLD", "round", YELLOW), ("RESET", "square", GREY),
            ("JOG+", "square", GREY), ("JOG-", "square", GREY), ("OVR", "knob", DARK),
            ("STOP", "estop", RED)]
    for i, (label, kind, colour) in enumerate(keys):
        cx = 18 + i * 34
        if kind == "round":
            r.circle(cx, 40, 12, colour, INK)
        elif kind == "square":
            r.fill_rect(cx - 11, 29, 23, 23, colour)
            r.rect(cx - 11, 29, 23, 23, INK)
        elif kind == "knob":
            r.circle(cx, 40, 12, GREY, INK)
            r.line(cx, 40, cx + 7, 31, INK)
        else:
            r.circle(cx, 40, 14, YELLOW, INK)
            r.circle(cx, 40, 10, colour, INK)
        r.text_centred(cx, 64, label, INK)
    r.text(6, 8, "MACHINE KEYS", BLUE)
    return r


def status_lamps():
    r = Raster(200, 48, DARK)
    for i, (label, colour) in enumerate(
            [("READY", GREEN), ("RUN", LAMP_BLUE), ("HOLD", YELLOW), ("ALARM", RED)]):
        cx = 25 + i * 50
        r.circle(cx, 17, 9, colour, (20, 20, 20))
        r.put(cx - 3, 13, WHITE)
        r.put(cx - 2, 13, WHITE)
        r.put(cx - 3, 14, WHITE)
        r.text_centred(cx, 34, label, WHITE)
    return r


def signal_path():
    r = Raster(320, 80, WHITE)
    stages = ["PARSE", "PLAN", "INTERP", "SERVO"]
    x = 6
    for i, label in enumerate(stages):
        w = 50
        r.fill_rect(x, 24, w, 28, (227, 235, 243))
        r.rect(x, 24, w, 28, BLUE)
        r.text_centred(x + w // 2, 35, label, INK)
        if i < len(stages) - 1:
            r.arrow(x + w + 2, 38, x + w + 15, INK)
        x += w + 18
    r.arrow(x - 16, 38, x - 4, INK)
    r.circle(x + 10, 38, 13, STEEL, INK)
    r.text_centred(x + 10, 35, "M", WHITE)
    r.text(6, 8, "G-CODE", BLUE)
    r.text(x - 5, 62, "MOTOR", BLUE)
    return r


def homing():
    r = Raster(320, 80, WHITE)
    r.line(10, 50, 310, 50, INK)
    # home switch cam
    r.fill_rect(40, 40, 50, 10, YELLOW)
    r.rect(40, 40, 50, 10, INK)
    r.text_centred(65, 58, "SWITCH", INK)
    # index pulses of the encoder, one per motor turn
    for x in range(30, 300, 40):
        r.line(x, 51, x, 56, BLUE)
    r.text_centred(110, 66, "INDEX", BLUE)
    # search at speed, back off slowly, stop at the index pulse
    r.arrow(290, 14, 92, INK)
    r.text_centred(200, 4, "SEARCH", INK)
    r.arrow(88, 28, 110, GREEN)
    r.text_centred(99, 18, "CREEP", GREEN)
    r.circle(110, 50, 4, RED)
    r.line(110, 45, 110, 34, RED)
    r.text(116, 34, "HOME", RED)
    return r


def press_line():
    r = Raster(320, 80, WHITE)
    strip_y = 44
    # decoiler
    r.circle(30, 40, 20, STEEL, INK)
    r.circle(30, 40, 6, WHITE, INK)
    r.text_centred(30, 68, "COIL", INK)
    # loop and strip
    r.line(50, 40, 70, 56, INK)
    r.line(70, 56, 90, strip_y, INK)
    r.line(90, strip_y, 240, strip_y, INK)
    # straightener rolls
    for i in range(4):
        r.circle(100 + i * 12, strip_y - 6 if i % 2 == 0 else strip_y + 6, 5, GREY, INK)
    r.text_centred(118, 68, "LEVEL", INK)
    # feeder rolls
    r.circle(175, strip_y - 8, 7, BLUE, INK)
    r.circle(175, strip_y + 8, 7, BLUE, INK)
    r.text_centred(175, 68, "FEED", INK)
    # press frame, ram and die
    r.fill_rect(210, 6, 100, 8, DARK)
    r.fill_rect(210, 6, 10, 66, DARK)
    r.fill_rect(300, 6, 10, 66, DARK)
    r.fill_rect(230, 14, 60, 18, STEEL)
    r.fill_rect(230, strip_y + 2, 60, 14, STEEL)
    r.fill_rect(210, 62, 100, 10, DARK)
    r.text_centred(260, 22, "RAM", WHITE)
    r.text_centred(260, strip_y + 6, "DIE", WHITE)
    return r


FIGURES = [
    ("100 Getting Started/100 Operator Panel/images/panel-keys.png", panel_keys),
    ("100 Getting Started/100 Operator Panel/images/status-lamps.png", status_lamps),
    ("200 Vendrix Motion Control_VDX/images/signal-path.png", signal_path),
    ("200 Vendrix Motion Control_VDX/100 Axes/images/homing.png", homing),
    ("300 Ferravon Press Control_FV/images/press-line.png", press_line),
]


def main():
    for rel, draw in FIGURES:
        path = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(draw().png())
        print(rel)


if __name__ == "__main__":
    main()
