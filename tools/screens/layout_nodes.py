"""The node, rect, picture and PNG pieces every screen and template generator writes its JSON with."""
import struct, zlib

WHITE = '#FFFFFF'


def box(x, y, w, h):
    return {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [w, h], "anchoredPosition": [x, y]}


def centred(w, h, dy=0):
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": [w, h], "anchoredPosition": [0, dy]}


def node(name, rect=None, comps=None, children=None, active=True, tag=None, transform=None):
    n = {"name": name}
    if not active: n["active"] = False
    if tag: n["tag"] = tag
    if rect is not None: n["rect"] = rect
    if transform: n["transform"] = transform
    if comps: n["components"] = comps
    if children: n["children"] = children
    return n


def img(color=WHITE, picture=None, raycast=True, aspect=False, enabled=True):
    c = {"type": "Image", "color": color}
    if picture: c["picture"] = picture
    if not enabled: c["enabled"] = False
    if not raycast: c["raycastTarget"] = False
    if aspect: c["preserveAspect"] = True
    return c


def write_png(path, width, height, pixel):
    """An 8-bit RGBA PNG; pixel(x, y) answers (r, g, b, a)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
