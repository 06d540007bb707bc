"""Small picture and sound writers for the sample content: PNG through zlib, WAV through wave."""

import math
import random
import struct
import wave
import zlib


def write_png(path, width, height, pixel, alpha=False):
    """Writes an 8-bit RGB PNG; pixel(x, y) answers an (r, g, b) triple, or (r, g, b, a) with alpha."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # filter type: none
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        out.write(chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def scene(sky, water, accent, shape):
    """A landscape: sky gradient, water band with waves, and one accent shape in the middle."""
    def pixel(x, y, w=160, h=120):
        if y > h * 0.7:
            wave_line = math.sin(x / 6.0 + y / 3.0) > 0.8
            return (240, 240, 250) if wave_line else mix(water, (10, 30, 60), (y - h * 0.7) / (h * 0.3))
        cx, cy = x - w / 2, y - h * 0.55
        if shape == "tower" and abs(cx) < 9 and y > h * 0.15:
            return accent
        if shape == "boat" and -35 < cx < 35 and 0 < cy < 0.15 * h - abs(cx) / 4:
            return accent
        if shape == "bridge" and (abs(cy + 8 - abs(cx) ** 2 / 90) < 3 or (-2 < cy + 20 < 2)):
            return accent
        if shape == "sun" and cx * cx + (y - h * 0.3) ** 2 < 220:
            return accent
        if shape == "house" and abs(cx) < 30 and (cy > -10 or cy > -30 + abs(cx)) and cy < 0.15 * h:
            return accent
        return mix(sky, (255, 255, 255), y / (h * 0.7))
    return pixel


def marker(seed, size=256):
    """A high-contrast pattern of rectangles and discs that an image tracker can find features in."""
    rng = random.Random(seed)
    shapes = []
    for _ in range(40):
        colour = rng.choice([(0, 0, 0), (255, 255, 255), (200, 30, 30), (20, 90, 180), (250, 200, 0)])
        shapes.append((rng.choice("rd"), rng.randrange(size), rng.randrange(size),
                       rng.randrange(8, 48), rng.randrange(8, 48), colour))

    def pixel(x, y):
        if x < 10 or y < 10 or x >= size - 10 or y >= size - 10:
            return (0, 0, 0)
        colour = (235, 235, 225)
        for kind, sx, sy, a, b, c in shapes:
            if kind == "r" and sx <= x < sx + a and sy <= y < sy + b:
                colour = c
            elif kind == "d" and (x - sx) ** 2 + (y - sy) ** 2 < a * a / 2:
                colour = c
        return colour
    return pixel


def leaf(base, vein):
    """A plant picture: a leaf shape with a middle vein on a pale background."""
    def pixel(x, y, w=200, h=150):
        u, v = (x - w / 2) / (w * 0.42), (y - h / 2) / (h * 0.3)
        inside = u * u + (v / (1 - 0.5 * u * u + 0.01)) ** 2 < 1 if abs(u) < 1 else False
        if inside:
            return vein if abs(v) < 0.06 else mix(base, (0, 0, 0), 0.25 * abs(v))
        return (246, 244, 232)
    return pixel


def write_wav(path, notes, rate=11025):
    """Writes a mono 8-bit WAV playing `notes`, a list of (frequency in Hz, seconds) pairs."""
    frames = bytearray()
    for frequency, seconds in notes:
        count = int(rate * seconds)
        for i in range(count):
            envelope = min(1.0, i / 200.0) * (1.0 - i / count)
            sample = math.sin(2 * math.pi * frequency * i / rate) * envelope
            frames.append(int(128 + 100 * sample))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(rate)
        out.writeframes(bytes(frames))
