"""Small picture and sound writers for the sample content: PNG through zlib, WAV through wave."""

import math
import random
import struct
import wave
import zlib


def png_bytes(width, height, pixel, alpha=False):
    """An 8-bit RGB PNG file's bytes; pixel(x, y) answers an (r, g, b) triple, or (r, g, b, a) with alpha."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # filter type: none
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))


def write_png(path, width, height, pixel, alpha=False):
    """Writes png_bytes(...) to path."""
    with open(path, "wb") as out:
        out.write(png_bytes(width, height, pixel, alpha))


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def marker(seed, size=256):
    """A marker picture an image tracker can hold on to: colour blobs so no area is flat, then many
    small rectangles, discs, rings and strokes of every colour and size, different in every part."""
    import numpy as np  # Debian's python3-numpy; imported here so the pure-Python helpers need none

    rng = np.random.default_rng(seed)
    grid = rng.integers(40, 220, size=(9, 9, 3)).astype(np.float32)
    ys, xs = np.mgrid[0:size, 0:size].astype(np.float32) * (8.0 / max(size - 1, 1))
    y0, x0 = np.minimum(ys.astype(int), 7), np.minimum(xs.astype(int), 7)
    fy, fx = (ys - y0)[..., None], (xs - x0)[..., None]
    picture = (grid[y0, x0] * (1 - fy) * (1 - fx) + grid[y0, x0 + 1] * (1 - fy) * fx
               + grid[y0 + 1, x0] * fy * (1 - fx) + grid[y0 + 1, x0 + 1] * fy * fx)
    py, px = np.mgrid[0:size, 0:size]
    for _ in range(size * size // 500):
        colour = rng.integers(0, 256, size=3)
        cx, cy = rng.integers(0, size, size=2)
        r = int(rng.integers(3, max(5, size // 12)))
        kind = rng.integers(0, 4)
        if kind == 0:
            w, h = rng.integers(-r, r + 1, size=2)
            mask = (np.abs(px - cx - w / 2) <= abs(w) / 2 + 1) & (np.abs(py - cy - h / 2) <= abs(h) / 2 + 1)
        elif kind == 1:
            mask = (px - cx) ** 2 + (py - cy) ** 2 <= r * r
        elif kind == 2:
            d = np.sqrt((px - cx) ** 2 + (py - cy) ** 2)
            mask = np.abs(d - r) <= 1.5
        else:
            dx, dy = rng.integers(-2 * r, 2 * r + 1, size=2)
            length = max(float(np.hypot(dx, dy)), 1.0)
            along = ((px - cx) * dx + (py - cy) * dy) / length
            across = np.abs((px - cx) * dy - (py - cy) * dx) / length
            mask = (along >= 0) & (along <= length) & (across <= 1.5)
        picture[mask] = colour
    picture = picture.astype(np.uint8)
    edge = max(4, size // 25)
    picture[:edge], picture[-edge:], picture[:, :edge], picture[:, -edge:] = 0, 0, 0, 0

    def pixel(x, y):
        if x >= size or y >= size:
            return (0, 0, 0)
        return tuple(int(v) for v in picture[y, x])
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
