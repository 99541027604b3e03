#!/usr/bin/env python3
"""Draws the program's title picture and icon.

Writes assets/title.jpg (270 x 220: a box seen from the front holding numbered
balls, the low numbers red, the rest white) and assets/zorvel.png (64 x 64: a
red ball in a box). Only the Python standard library draws; the JPEG is
encoded by ImageMagick's `convert` or libjpeg's `cjpeg`, whichever is found.

Run by hand from the top of the tree: python3 scripts/make_title_picture.py
The build uses the committed files; it never runs this script.
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = os.path.join(ROOT, "assets")

# 5 x 7 glyphs: the digits and the few letters of the program's name.
GLYPHS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    " ": ["00000"] * 7,
}

# Small 3 x 5 digits for the numbers on the balls.
SMALL_DIGITS = {
    "0": ["111", "101", "101", "101", "111"],
    "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"],
    "3": ["111", "001", "011", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"],
    "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"],
    "9": ["111", "101", "111", "001", "111"],
}


class Picture:
    """An RGBA raster with straight-alpha blending, coordinates in pixels."""

    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.px = [[list(background) for _ in range(width)] for _ in range(height)]

    def blend(self, x, y, colour, coverage=1.0):
        if not (0 <= x < self.width and 0 <= y < self.height) or coverage <= 0.0:
            return
        a = min(1.0, coverage) * (colour[3] / 255.0 if len(colour) > 3 else 1.0)
        p = self.px[y][x]
        dst_a = p[3] / 255.0
        out_a = a + dst_a * (1.0 - a)
        if out_a <= 0.0:
            return
        for i in range(3):
            p[i] = (colour[i] * a + p[i] * dst_a * (1.0 - a)) / out_a
        p[3] = out_a * 255.0

    def fill_rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.blend(x, y, colour)

    def vertical_gradient(self, x0, y0, x1, y1, top, bottom):
        for y in range(y0, y1):
            t = (y - y0) / max(1, y1 - y0 - 1)
            colour = tuple(top[i] + (bottom[i] - top[i]) * t for i in range(3))
            for x in range(x0, x1):
                self.blend(x, y, colour)

    def polygon(self, points, colour):
        # Even-odd fill with 4 x 4 supersampling for smooth edges.
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        n = len(points)
        for y in range(max(0, int(min(ys))), min(self.height, int(math.ceil(max(ys))) + 1)):
            for x in range(max(0, int(min(xs))), min(self.width, int(math.ceil(max(xs))) + 1)):
                hits = 0
                for sy in range(4):
                    for sx in range(4):
                        px = x + (sx + 0.5) / 4
                        py = y + (sy + 0.5) / 4
                        inside = False
                        j = n - 1
                        for i in range(n):
                            xi, yi = points[i]
                            xj, yj = points[j]
                            if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                                inside = not inside
                            j = i
                        hits += inside
                if hits:
                    self.blend(x, y, colour, hits / 16.0)

    def ball(self, cx, cy, r, base, rim):
        """A shaded sphere lit from the upper left, with a soft shadow below."""
        for y in range(int(cy - r - 2), int(cy + r + 4)):
            for x in range(int(cx - r - 2), int(cx + r + 4)):
                d = math.hypot(x + 0.5 - cx - 1.5, y + 0.5 - cy - 2.5)
                cover = r + 0.5 - d
                if cover > 0:
                    self.blend(x, y, (0, 0, 0, 60), min(1.0, cover / 3.0))
        lx, ly = cx - r * 0.38, cy - r * 0.42
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                fx, fy = x + 0.5, y + 0.5
                d = math.hypot(fx - cx, fy - cy)
                cover = r + 0.5 - d
                if cover <= 0:
                    continue
                light = max(0.0, 1.0 - math.hypot(fx - lx, fy - ly) / (1.6 * r))
                shade = 0.55 + 0.45 * light
                colour = [min(255.0, base[i] * shade + 255.0 * 0.55 * light ** 6) for i in range(3)]
                if d > r - 1.2:
                    colour = list(rim)
                self.blend(x, y, tuple(colour), cover)

    def glyph_text(self, x, y, text, glyphs, scale, colour, spacing=1):
        for ch in text:
            rows = glyphs[ch]
            for gy, row in enumerate(rows):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        self.fill_rect(x + gx * scale, y + gy * scale,
                                       x + (gx + 1) * scale, y + (gy + 1) * scale, colour)
            x += (len(rows[0]) + spacing) * scale

    def rgb_bytes(self, matte):
        out = bytearray()
        for row in self.px:
            for p in row:
                a = p[3] / 255.0
                for i in range(3):
                    out.append(int(round(p[i] * a + matte[i] * (1.0 - a))))
        return bytes(out)

    def rgba_rows(self):
        rows = []
        for row in self.px:
            line = bytearray()
            for p in row:
                line.extend(int(round(max(0.0, min(255.0, v)))) for v in p)
            rows.append(bytes(line))
        return rows


def text_width(text, glyphs, scale, spacing=1):
    return sum((len(glyphs[c][0]) + spacing) * scale for c in text) - spacing * scale


def number_on_ball(pic, cx, cy, number, colour):
    text = str(number)
    scale = 2 if len(text) < 3 else 1
    w = text_width(text, SMALL_DIGITS, scale)
    h = 5 * scale
    pic.glyph_text(int(round(cx - w / 2.0)), int(round(cy - h / 2.0)), text, SMALL_DIGITS, scale, colour)


RED = (214, 32, 32)
RED_RIM = (120, 10, 10)
WHITE = (236, 236, 232)
WHITE_RIM = (130, 130, 130)
WOOD = (150, 96, 48)
WOOD_DARK = (104, 62, 28)
WOOD_LIGHT = (188, 132, 76)


def draw_box(pic, left, top, right, bottom, wall, depth):
    """A box seen from the front, open at the top, its back wall a little higher."""
    # Back wall and inner floor, seen through the open top.
    pic.polygon([(left, top), (left + depth, top - depth), (right - depth, top - depth), (right, top)], WOOD_DARK)
    pic.fill_rect(left + wall, top, right - wall, bottom - wall, (236, 220, 190))
    pic.vertical_gradient(left + wall, top, right - wall, top + 20, (196, 170, 130), (236, 220, 190))


def draw_box_front(pic, left, top, right, bottom, wall):
    # The side walls and the floor rim in front of the balls; the front pane is
    # left out so the balls show, as in a glass-fronted box.
    pic.fill_rect(left, top, left + wall, bottom, WOOD)
    pic.fill_rect(right - wall, top, right, bottom, WOOD)
    pic.fill_rect(left, bottom - wall, right, bottom, WOOD)
    pic.fill_rect(left, top, left + wall, top + 2, WOOD_LIGHT)
    pic.fill_rect(right - wall, top, right, top + 2, WOOD_LIGHT)
    pic.fill_rect(left + wall, bottom - wall, right - wall, bottom - wall + 2, WOOD_LIGHT)
    pic.fill_rect(left, bottom - 1, right, bottom, WOOD_DARK)
    pic.fill_rect(left + wall - 1, top, left + wall, bottom - wall, WOOD_DARK)
    pic.fill_rect(right - wall, top, right - wall + 1, bottom - wall, WOOD_DARK)


def title_picture():
    width, height = 270, 220
    pic = Picture(width, height, (0, 0, 0, 255))
    pic.vertical_gradient(0, 0, width, height, (206, 226, 246), (252, 252, 255))

    name = "ZORVEL 123"
    scale = 3
    w = text_width(name, GLYPHS, scale)
    x = (width - w) // 2
    pic.glyph_text(x + 2, 12, name, GLYPHS, scale, (150, 170, 200))
    pic.glyph_text(x, 10, name, GLYPHS, scale, (20, 40, 110))

    left, top, right, bottom, wall, depth = 24, 60, 246, 212, 8, 10
    draw_box(pic, left, top, right, bottom, wall, depth)

    # Balls 1 to 6 are red, 7 to 22 white, stacked row on row in a shuffled
    # order; one red ball is on its way out, above the box.
    r = 13
    numbers = list(range(1, 23))
    random.Random(270708).shuffle(numbers)
    drawn = next(n for n in numbers if n <= 6)
    numbers.remove(drawn)
    inner_left = left + wall
    inner_right = right - wall
    floor = bottom - wall
    step = 2 * r + 1.5
    placed = []
    k = 0
    for row, count in enumerate((7, 6, 5, 3)):
        cy = floor - r - row * (2 * r - 4) - 1
        start = inner_left + (inner_right - inner_left - (count - 1) * step) / 2
        for i in range(count):
            placed.append((start + i * step, cy, numbers[k]))
            k += 1
    for cx, cy, number in placed:
        red = number <= 6
        pic.ball(cx, cy, r, RED if red else WHITE, RED_RIM if red else WHITE_RIM)
        number_on_ball(pic, cx, cy, number, (255, 255, 255) if red else (20, 20, 20))

    draw_box_front(pic, left, top, right, bottom, wall)
    pic.ball(222, 46, r, RED, RED_RIM)
    number_on_ball(pic, 222, 46, drawn, (255, 255, 255))
    return pic


def icon():
    size = 64
    pic = Picture(size, size, (0, 0, 0, 0))
    left, top, right, bottom, wall = 6, 22, 58, 60, 5
    pic.polygon([(left, top), (left + 6, top - 6), (right - 6, top - 6), (right, top)], WOOD_DARK)
    pic.fill_rect(left + wall, top, right - wall, bottom - wall, (236, 220, 190))
    pic.ball(32, 38, 14, RED, RED_RIM)
    draw_box_front(pic, left, top, right, bottom, wall)
    return pic


def write_png(path, pic):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in pic.rgba_rows())
    header = struct.pack(">IIBBBBB", pic.width, pic.height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def write_jpeg(path, pic, quality=90):
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, "title.ppm")
        with open(ppm, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (pic.width, pic.height))
            f.write(pic.rgb_bytes((255, 255, 255)))
        if shutil.which("cjpeg"):
            with open(path, "wb") as out:
                subprocess.run(["cjpeg", "-quality", str(quality), "-optimize", ppm], stdout=out, check=True)
        elif shutil.which("convert"):
            subprocess.run(["convert", ppm, "-strip", "-quality", str(quality), path], check=True)
        else:
            sys.exit("Neither cjpeg nor convert was found: install libjpeg-turbo-progs or imagemagick.")


def main():
    os.makedirs(ASSETS, exist_ok=True)
    write_jpeg(os.path.join(ASSETS, "title.jpg"), title_picture())
    write_png(os.path.join(ASSETS, "zorvel.png"), icon())
    print("wrote assets/title.jpg and assets/zorvel.png")


if __name__ == "__main__":
    main()
