"""Photo-sized pictures and a short video for the sample games, drawn as procedural scenes with numpy
and encoded by Debian's ffmpeg (JPEG pictures, an H.264 MP4, an MP3 sound).

Every scene is a function of the output size (and, for the video, of time), so the same code always
draws the same pixels.
"""

import math
import subprocess

import numpy as np

BITEXACT = ["-fflags", "+bitexact", "-flags:v", "+bitexact", "-map_metadata", "-1"]


def grid(width, height):
    """Pixel-centre coordinates scaled to 0..1 across the width and down the height."""
    y, x = np.mgrid[0:height, 0:width].astype(np.float32)
    return (x + 0.5) / width, (y + 0.5) / height


def paint(image, mask, colour):
    image[mask] = colour


def gradient(height, width, top, bottom):
    t = np.linspace(0.0, 1.0, height, dtype=np.float32)[:, None, None]
    column = np.array(top, np.float32) * (1 - t) + np.array(bottom, np.float32) * t
    return np.repeat(column, width, axis=1)


def water(image, u, v, horizon, deep, light, phase=0.0):
    """Water below `horizon` with ripples that thin out towards it."""
    below = v > horizon
    depth = np.clip((v - horizon) / (1 - horizon), 0, 1)
    base = np.array(light, np.float32) * (1 - depth[..., None]) + np.array(deep, np.float32) * depth[..., None]
    ripple = np.sin(u * 90 + np.sin(v * 40) * 2 + phase) * np.sin(v * (260 - 150 * depth) + phase * 0.5)
    base += (ripple > 0.85)[..., None] * 40
    image[below] = base[below]


def moliceiro(image, u, v, centre, waterline, length, colours):
    """The painted lagoon boat: a long low hull with a tall curled prow and a striped side panel."""
    du = (u - centre) / length
    hull = (np.abs(du) < 0.5) & (v < waterline) & (v > waterline - 0.05 * length * 4 * (0.3 + du * du))
    prow = ((du - 0.5) ** 2 + ((v - (waterline - 0.12 * length)) / 1.4) ** 2 < 0.02) & (du > 0.42) & (v < waterline)
    prow &= ((du - 0.5) ** 2 + ((v - (waterline - 0.12 * length)) / 1.4) ** 2 > 0.008)
    paint(image, hull | prow, colours[0])
    band = hull & (v < waterline - 0.012 * length * 4) & (np.abs(du) < 0.35)
    stripes = band & (np.floor((du + 0.5) * 16) % 2 == 0)
    paint(image, band, colours[1])
    paint(image, stripes, colours[2])
    mast = (np.abs(u - centre + 0.05 * length) < 0.003) & (v < waterline) & (v > waterline - 0.9 * length)
    paint(image, mast, (60, 40, 30))


def houses(image, u, v, ground, seed, palette, height_range=(0.18, 0.32)):
    """A row of narrow façades along the water, each with its own colour, roof line and windows."""
    rng = np.random.default_rng(seed)
    left = 0.0
    while left < 1.0:
        width = rng.uniform(0.07, 0.13)
        top = ground - rng.uniform(*height_range)
        colour = palette[rng.integers(len(palette))]
        body = (u >= left) & (u < left + width) & (v > top) & (v < ground)
        paint(image, body, colour)
        roof = (u >= left) & (u < left + width) & (v > top - 0.02) & (v <= top)
        paint(image, roof, (170, 80, 60))
        rows, cols = rng.integers(2, 4), rng.integers(2, 4)
        for r in range(rows):
            for c in range(cols):
                wl = left + width * (c + 0.3) / cols
                wt = top + (ground - top) * (r + 0.25) / (rows + 0.4)
                window = (u > wl) & (u < wl + width * 0.4 / cols) & (v > wt) & (v < wt + (ground - top) * 0.45 / rows)
                paint(image, window, (50, 70, 95))
        left += width + 0.004


def canal_scene(width, height, boat_at=0.45, phase=0.0):
    """Aveiro: coloured houses along a canal, a moliceiro on the water."""
    u, v = grid(width, height)
    image = gradient(height, width, (110, 170, 225), (215, 232, 245))
    sun = (u - 0.82) ** 2 + ((v - 0.16) * height / width) ** 2 < 0.003
    paint(image, sun, (255, 236, 170))
    houses(image, u, v, 0.58, 7, [(240, 200, 90), (90, 160, 200), (230, 120, 110), (245, 245, 235), (140, 190, 130)])
    paint(image, (v > 0.58) & (v < 0.6), (190, 185, 175))
    water(image, u, v, 0.6, (20, 60, 100), (70, 130, 170), phase)
    moliceiro(image, u, v, boat_at, 0.78, 0.32, [(30, 30, 40), (250, 200, 40), (200, 40, 50)])
    return image


def azulejo_panel(size, blue=(25, 70, 160), ground=(245, 245, 238), tiles=8):
    """A square panel of hand-painted tiles: a four-petal flower in each, grout lines between them."""
    u, v = grid(size, size)
    image = np.empty((size, size, 3), np.float32)
    image[:] = ground
    tu, tv = (u * tiles) % 1.0 - 0.5, (v * tiles) % 1.0 - 0.5
    radius = np.hypot(tu, tv)
    angle = np.arctan2(tv, tu)
    petals = radius < 0.32 * np.abs(np.cos(2 * angle)) + 0.04
    ring = np.abs(radius - 0.42) < 0.025
    corners = (np.abs(tu) > 0.4) & (np.abs(tv) > 0.4)
    paint(image, petals | ring | corners, blue)
    paint(image, radius < 0.06, (240, 200, 60))
    shade = 1 - 0.06 * np.sin(u * 31 + v * 17)  # glaze is never quite even
    image *= shade[..., None]
    grout = (np.abs(tu) > 0.485) | (np.abs(tv) > 0.485)
    paint(image, grout, (200, 196, 186))
    return image


def facade(width, height):
    """An Art Nouveau house front: pale stone, curved window arches, flowing balconies, a green door."""
    u, v = grid(width, height)
    image = gradient(height, width, (236, 226, 206), (214, 200, 178))
    aspect = height / width
    for floor, top in enumerate((0.12, 0.38, 0.62)):
        for column in (0.22, 0.5, 0.78):
            w, h = 0.16, 0.17
            cx = column
            arch_top = top + 0.04
            inside = (np.abs(u - cx) < w / 2) & (v > arch_top) & (v < top + h)
            arch = ((u - cx) ** 2 + ((v - arch_top) * aspect) ** 2 < (w / 2) ** 2) & (v <= arch_top)
            frame = ((u - cx) ** 2 + ((v - arch_top) * aspect) ** 2 < (w / 2 + 0.02) ** 2) & (v <= arch_top + 0.01)
            paint(image, frame & ~(inside | arch), (160, 130, 100))
            paint(image, inside | arch, (60, 90, 110))
            paint(image, (np.abs(u - cx) < 0.004) & (inside | arch), (200, 190, 170))
            balcony = (np.abs(u - cx) < w / 2 + 0.03) & (np.abs(v - (top + h + 0.012 - 0.01 * np.cos((u - cx) * 40))) < 0.01)
            paint(image, balcony, (120, 110, 100))
    vine = np.abs(u - 0.5 - 0.06 * np.sin(v * 30)) < 0.006
    paint(image, vine & (v > 0.05) & (v < 0.85), (70, 120, 70))
    leaves = ((u - 0.5 - 0.06 * np.sin(v * 30)) ** 2 + ((v * 15) % 1 - 0.5) ** 2 * 0.002 < 0.0006) & (v < 0.85)
    paint(image, leaves, (90, 150, 80))
    door = (np.abs(u - 0.5) < 0.09) & (v > 0.86)
    paint(image, door, (40, 100, 70))
    paint(image, v > 0.985, (150, 145, 135))
    return image


def tower(width, height):
    """A tall baroque granite tower over the roofs of the old town, against an evening sky."""
    u, v = grid(width, height)
    image = gradient(height, width, (80, 120, 190), (250, 200, 150))
    roofs = v > 0.82 + 0.03 * np.sin(u * 25) * np.sin(u * 7)
    paint(image, roofs, (170, 85, 60))
    half = 0.09 + 0.05 * np.clip((v - 0.25) / 0.6, 0, 1)
    body = (np.abs(u - 0.5) < half) & (v > 0.22) & (v < 0.9)
    paint(image, body, (190, 185, 170))
    for level in (0.3, 0.45, 0.6, 0.75):
        paint(image, body & (np.abs(v - level) < 0.006), (150, 145, 130))
        opening = (np.abs(u - 0.5) < 0.035) & (v > level + 0.02) & (v < level + 0.1)
        paint(image, opening, (40, 40, 50))
    dome = ((u - 0.5) ** 2 + ((v - 0.22) * height / width) ** 2 < 0.008) & (v < 0.22)
    paint(image, dome, (170, 165, 150))
    spire = (np.abs(u - 0.5) < 0.006) & (v > 0.08) & (v < 0.2)
    paint(image, spire, (120, 110, 90))
    return image


def bridge(width, height, boats=3):
    """A wide river under a two-deck iron arch bridge, boats with barrels moored at the quay."""
    u, v = grid(width, height)
    image = gradient(height, width, (130, 180, 230), (230, 225, 215))
    hills = v > 0.45 - 0.08 * np.sin(u * 5 + 1) * np.sin(u * 2)
    paint(image, hills, (120, 135, 100))
    houses(image, u, v, 0.6, 3, [(230, 220, 200), (220, 170, 120), (200, 200, 210)], (0.05, 0.1))
    water(image, u, v, 0.62, (30, 60, 70), (80, 120, 120))
    arch = np.abs(v - (0.62 - 0.5 * (1 - ((u - 0.5) / 0.38) ** 2))) < 0.012
    arch &= np.abs(u - 0.5) < 0.38
    deck = (np.abs(v - 0.14) < 0.01) & (np.abs(u - 0.5) < 0.45)
    lower = (np.abs(v - 0.56) < 0.008) & (np.abs(u - 0.5) < 0.36)
    struts = ((u * 40) % 1 < 0.12) & (v > 0.14) & (v < 0.62 - 0.5 * (1 - ((u - 0.5) / 0.38) ** 2)) & (np.abs(u - 0.5) < 0.38)
    paint(image, arch | deck | lower | struts, (70, 75, 80))
    for n in range(boats):
        centre = 0.15 + 0.3 * n
        hull = (np.abs(u - centre) < 0.08) & (v > 0.8) & (v < 0.84 + 0.02 * (1 - ((u - centre) / 0.08) ** 2))
        paint(image, hull, (90, 55, 30))
        barrels = (np.abs(u - centre) < 0.05) & (v > 0.77) & (v <= 0.8) & ((u * 100) % 1 < 0.8)
        paint(image, barrels, (140, 90, 50))
        sail = (np.abs(u - centre) < 0.03 * (v - 0.62) / 0.15) & (v > 0.62) & (v < 0.77)
        paint(image, sail, (235, 230, 215))
    return image


def saltpans(width, height):
    """Rectangular salt pans reaching to the horizon, white mounds of salt on their banks."""
    u, v = grid(width, height)
    image = gradient(height, width, (150, 195, 235), (235, 240, 245))
    ground = v > 0.42
    depth = np.clip((v - 0.42) / 0.58, 0.02, 1)
    lanes = ((u - 0.5) / depth * 6) % 1.0
    rows = (np.log(depth) * 6) % 1.0
    pan = ground & (lanes > 0.08) & (rows > 0.12)
    paint(image, ground, (150, 130, 100))
    shimmer = 20 * np.sin(u * 400 * depth) * (rows < 0.5)
    image[pan] = np.stack([170 + shimmer, 190 + shimmer, 205 + shimmer], axis=-1)[pan]
    for n, centre in enumerate((0.2, 0.45, 0.7)):
        mound = (v > 0.5 + 0.02 * n) & (v < 0.62 + 0.02 * n) & (np.abs(u - centre) < (v - 0.5 - 0.02 * n) * 0.8)
        paint(image, mound, (248, 248, 244))
    return image


def cover(width, height, sky, sea, accent, shape):
    """A game's opening or closing picture: banded sky, water with wave strokes and one large accent
    shape, all in flat colours so the PNG stays small at photo size."""
    u, v = grid(width, height)
    x, y = (u - 0.5) * 160, (v - 0.55) * 120  # shapes are laid out on a 160 × 120 sketch grid
    image = np.floor(gradient(height, width, sky, (255, 255, 255)) / 10) * 10
    depth = np.floor(np.clip((v - 0.7) / 0.3, 0, 1) * 6) / 6
    below = v > 0.7
    image[below] = (np.array(sea, np.float32) * (1 - depth[..., None]) + np.array((10, 30, 60), np.float32) * depth[..., None])[below]
    row = np.floor(y / 4)
    dashes = (np.abs(y - row * 4 - 2 - 0.6 * np.sin(x / 2)) < 0.35) & ((x / 14 + row * 0.37) % 1.0 < 0.45)
    paint(image, below & dashes, (240, 240, 250))
    shapes = {
        "tower": lambda: ((np.abs(x) < 9) & (v > 0.15) & (v <= 0.7)) | (x * x + (v - 0.15) ** 2 * 14400 < 81),
        "boat": lambda: ((np.abs(x) < 35) & (y > 0) & (y < 18 - np.abs(x) / 4))
                        | ((np.abs(x + 4) < 0.8) & (y <= 0) & (y > -32)),
        "bridge": lambda: ((np.abs(y + 8 - x * x / 90) < 3) | ((np.abs(y + 13) < 2) & (np.abs(x) < 64))
                           | ((x % 8 < 1) & (y > -13) & (y < x * x / 90 - 8) & (np.abs(x) < 58))) & (v <= 0.7),
        "sun": lambda: x * x + (v - 0.3) ** 2 * 14400 < 220,
        "house": lambda: (np.abs(x) < 30) & ((y > -10) | (y > -30 + np.abs(x))) & (y < 18),
    }
    paint(image, shapes[shape](), accent)
    return image


SCENES = {"canal": canal_scene, "azulejos": azulejo_panel, "facade": facade, "tower": tower,
          "bridge": bridge, "saltpans": saltpans, "cover": cover}


def to_bytes(image):
    return np.clip(image + 0.5, 0, 255).astype(np.uint8).tobytes()


def ffmpeg(arguments, data):
    subprocess.run(["ffmpeg", "-v", "error", "-y"] + arguments, input=data, check=True)


def raw_input(width, height, rate=None):
    args = ["-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{width}x{height}"]
    return args + (["-r", str(rate)] if rate else []) + ["-i", "-"]


def write_photo(path, scene, width, height, **options):
    """A picture of `scene` at phone-photo size: JPEG, or lossless PNG when the name asks for one."""
    image = SCENES[scene](width, height, **options) if scene != "azulejos" else SCENES[scene](width, **options)
    encoding = ["-pred", "mixed"] if path.endswith(".png") else ["-q:v", "5"]
    ffmpeg(raw_input(width, height) + BITEXACT + ["-frames:v", "1"] + encoding + [path], to_bytes(image))


def write_canal_video(path, width=480, height=270, seconds=4, rate=24):
    """A few seconds of a moliceiro crossing the canal, as H.264 in an MP4 that starts playing at once."""
    frames = bytearray()
    count = seconds * rate
    for n in range(count):
        t = n / count
        frames += to_bytes(canal_scene(width, height, boat_at=0.1 + 0.8 * t, phase=t * 2 * math.pi * 3))
    ffmpeg(raw_input(width, height, rate) + BITEXACT
           + ["-c:v", "libx264", "-preset", "slow", "-crf", "30", "-pix_fmt", "yuv420p", "-threads", "1",
              "-x264-params", "threads=1", "-movflags", "+faststart", "-an", path], bytes(frames))


def write_mp3(path, wav_path):
    ffmpeg(["-i", wav_path, "-fflags", "+bitexact", "-map_metadata", "-1", "-codec:a", "libmp3lame",
            "-b:a", "48k", path], None)
