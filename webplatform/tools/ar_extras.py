"""AR content beyond the books: the augmented marker and the 3D object that game 3 carries in its
"maum" and "objectos3d" folders, a model page for a book of the pack, and the models themselves
(an OBJ with its material library, a GLB), all drawn here."""

import json, math, os, struct

from media import marker, png_bytes, write_png, write_wav


def box_mesh(w, h, d):
    """Positions, normals and triangle indices of a box centred on the origin."""
    faces = [((1, 0, 0), (0, 1, 0), (0, 0, 1)), ((-1, 0, 0), (0, 1, 0), (0, 0, -1)),
             ((0, 1, 0), (0, 0, 1), (1, 0, 0)), ((0, -1, 0), (0, 0, -1), (1, 0, 0)),
             ((0, 0, 1), (1, 0, 0), (0, 1, 0)), ((0, 0, -1), (-1, 0, 0), (0, 1, 0))]
    half = (w / 2, h / 2, d / 2)
    positions, normals, indices = [], [], []
    for n, u, v in faces:
        base = len(positions)
        for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            p = [half[i] * (n[i] + su * u[i] + sv * v[i]) for i in range(3)]
            positions.append(p)
            normals.append(list(n))
        indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    return positions, normals, indices


def write_obj(folder, name, colour):
    """An olive-like shape (a stretched box) as name.obj with name.mtl beside it."""
    os.makedirs(folder, exist_ok=True)
    positions, normals, indices = box_mesh(0.6, 1.0, 0.6)
    with open(os.path.join(folder, name + ".mtl"), "w") as out:
        out.write(f"newmtl casca\nKd {colour[0]:.3f} {colour[1]:.3f} {colour[2]:.3f}\n")
    with open(os.path.join(folder, name + ".obj"), "w") as out:
        out.write(f"mtllib {name}.mtl\no {name}\n")
        out.writelines(f"v {p[0]:.4f} {p[1]:.4f} {p[2]:.4f}\n" for p in positions)
        out.writelines(f"vn {n[0]} {n[1]} {n[2]}\n" for n in normals)
        out.write("usemtl casca\n")
        for i in range(0, len(indices), 3):
            a, b, c = (indices[i + k] + 1 for k in range(3))
            out.write(f"f {a}//{a} {b}//{b} {c}//{c}\n")


def pyramid_mesh():
    """A salt pyramid: a four-sided pyramid on a low box, faces wound counter-clockwise outwards."""
    positions, normals, indices = box_mesh(1.0, 0.3, 1.0)
    base = [(-0.5, 0.15, -0.5), (0.5, 0.15, -0.5), (0.5, 0.15, 0.5), (-0.5, 0.15, 0.5)]
    for k in range(4):
        a, b = base[k], base[(k + 1) % 4]
        top = (0.0, 0.9, 0.0)
        ux, uy, uz = b[0] - a[0], b[1] - a[1], b[2] - a[2]
        vx, vy, vz = top[0] - a[0], top[1] - a[1], top[2] - a[2]
        n = (uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx)
        length = math.sqrt(sum(c * c for c in n))
        n = [-c / length for c in n]
        start = len(positions)
        positions += [list(a), list(top), list(b)]
        normals += [n, n, n]
        indices += [start, start + 1, start + 2]
    return positions, normals, indices


def write_glb(path, colour):
    """The salt pyramid alone, in one colour, as a binary glTF 2.0 file."""
    positions, normals, indices = pyramid_mesh()
    write_glb_parts(path, [{"positions": positions, "normals": normals, "indices": indices, "material": {
        "pbrMetallicRoughness": {"baseColorFactor": list(colour) + [1.0], "metallicFactor": 0.0}}}])


def box_uvs(positions):
    """Texture coordinates for box_mesh's faces: each face the whole picture (v = 0 at its bottom)."""
    return [uv for _ in range(len(positions) // 4) for uv in ((0, 0), (1, 0), (1, 1), (0, 1))]


def azulejo(x, y, tile=32):
    """A blue-and-white tile pattern: a flower in a ring on each tile, grout between them."""
    u, v = x % tile - tile / 2 + 0.5, y % tile - tile / 2 + 0.5
    if x % tile == 0 or y % tile == 0:
        return (226, 222, 208)
    r = math.hypot(u, v)
    petal = abs(math.cos(2 * math.atan2(v, u))) * tile * 0.3
    if r < tile * 0.08 or r < petal:
        return (28, 72, 150)
    if abs(r - tile * 0.42) < 1.2 or (abs(u) > tile * 0.44 and abs(v) > tile * 0.44):
        return (52, 104, 178)
    return (246, 244, 236)


def write_glb_parts(path, parts, pictures=()):
    """A binary glTF 2.0 file of one node whose mesh has a primitive a part. A part is a dict with
    positions, normals, indices, optionally uvs, and its glTF material; `pictures` are PNG files'
    bytes embedded as images, which a material's baseColorTexture names by index."""
    binary = b""
    views, accessors, primitives = [], [], []

    def view(data, target=None):
        nonlocal binary
        while len(binary) % 4:
            binary += b"\0"
        entry = {"buffer": 0, "byteOffset": len(binary), "byteLength": len(data)}
        if target:
            entry["target"] = target
        views.append(entry)
        binary += data
        return len(views) - 1

    for part in parts:
        positions, normals, indices = part["positions"], part["normals"], part["indices"]
        count = len(positions)
        attributes = {}
        v = view(b"".join(struct.pack("<3f", *p) for p in positions), 34962)
        accessors.append({"bufferView": v, "componentType": 5126, "count": count, "type": "VEC3",
                          "min": [min(p[i] for p in positions) for i in range(3)],
                          "max": [max(p[i] for p in positions) for i in range(3)]})
        attributes["POSITION"] = len(accessors) - 1
        v = view(b"".join(struct.pack("<3f", *n) for n in normals), 34962)
        accessors.append({"bufferView": v, "componentType": 5126, "count": count, "type": "VEC3"})
        attributes["NORMAL"] = len(accessors) - 1
        if part.get("uvs"):
            # glTF's v runs down the picture.
            v = view(b"".join(struct.pack("<2f", uv[0], 1 - uv[1]) for uv in part["uvs"]), 34962)
            accessors.append({"bufferView": v, "componentType": 5126, "count": count, "type": "VEC2"})
            attributes["TEXCOORD_0"] = len(accessors) - 1
        v = view(b"".join(struct.pack("<H", i) for i in indices), 34963)
        accessors.append({"bufferView": v, "componentType": 5123, "count": len(indices), "type": "SCALAR"})
        primitives.append({"attributes": attributes, "indices": len(accessors) - 1, "material": len(primitives)})
    images = [{"bufferView": view(picture), "mimeType": "image/png"} for picture in pictures]
    while len(binary) % 4:
        binary += b"\0"
    document = {
        "asset": {"version": "2.0", "generator": "vilmora make_content"},
        "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0, "name": os.path.splitext(os.path.basename(path))[0]}],
        "meshes": [{"primitives": primitives}], "materials": [part["material"] for part in parts],
        "buffers": [{"byteLength": len(binary)}], "bufferViews": views, "accessors": accessors}
    if images:
        document["images"] = images
        document["textures"] = [{"source": i, "sampler": 0} for i in range(len(images))]
        document["samplers"] = [{"magFilter": 9729, "minFilter": 9987, "wrapS": 10497, "wrapT": 10497}]
    text = json.dumps(document, separators=(",", ":")).encode()
    while len(text) % 4:
        text += b" "
    with open(path, "wb") as out:
        out.write(struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(text) + 8 + len(binary)))
        out.write(struct.pack("<II", len(text), 0x4E4F534A) + text)
        out.write(struct.pack("<II", len(binary), 0x004E4942) + binary)


def moved(positions, dx, dy, dz):
    return [[p[0] + dx, p[1] + dy, p[2] + dz] for p in positions]


def write_azulejo_glb(path):
    """A panel of azulejos: a thin slab whose faces carry an embedded tiled picture."""
    positions, normals, indices = box_mesh(1.0, 1.0, 0.05)
    picture = png_bytes(128, 128, azulejo)
    write_glb_parts(path, [{"positions": positions, "normals": normals, "indices": indices, "uvs": box_uvs(positions),
                            "material": {"name": "azulejo", "pbrMetallicRoughness": {
                                "baseColorTexture": {"index": 0}, "metallicFactor": 0.0}}}], [picture])


def write_vitrine_glb(path, colour):
    """The salt pyramid on an azulejo-tiled plinth inside a glass case: an opaque part, a textured
    one and a blended, double-sided one that lets what lies behind it through."""
    pyramid = pyramid_mesh()
    plinth_p, plinth_n, plinth_i = box_mesh(1.2, 0.2, 1.2)
    glass_p, glass_n, glass_i = box_mesh(1.3, 1.3, 1.3)
    parts = [
        {"positions": moved(pyramid[0], 0, 0.2, 0), "normals": pyramid[1], "indices": pyramid[2],
         "material": {"name": "sal", "pbrMetallicRoughness": {"baseColorFactor": list(colour) + [1.0], "metallicFactor": 0.0}}},
        {"positions": moved(plinth_p, 0, 0.1, 0), "normals": plinth_n, "indices": plinth_i, "uvs": box_uvs(plinth_p),
         "material": {"name": "azulejo", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}, "metallicFactor": 0.0}}},
        {"positions": moved(glass_p, 0, 0.85, 0), "normals": glass_n, "indices": glass_i,
         "material": {"name": "vidro", "alphaMode": "BLEND", "doubleSided": True,
                      "pbrMetallicRoughness": {"baseColorFactor": [0.75, 0.9, 0.95, 0.3], "metallicFactor": 0.0}}},
    ]
    write_glb_parts(path, parts, [png_bytes(128, 128, azulejo)])


def mask(cx, cy, r, size=256):
    """A white disc, clear elsewhere: the region a mask highlights over the marker."""
    def pixel(x, y):
        return (255, 255, 255, 255) if (x - cx) ** 2 + (y - cy) ** 2 < r * r else (0, 0, 0, 0)
    return pixel


def write_maum(folder):
    """An augmented marker of the salt pans: three buttons, two masks, one picture plate."""
    os.makedirs(os.path.join(folder, "imagens"), exist_ok=True)
    write_png(os.path.join(folder, "imagens", "marinha_marcador.png"), 256, 256, marker(71))
    write_png(os.path.join(folder, "imagens", "marinha_mascara0.png"), 256, 256, mask(80, 90, 50), alpha=True)
    write_png(os.path.join(folder, "imagens", "marinha_mascara1.png"), 256, 256, mask(180, 160, 60), alpha=True)
    write_png(os.path.join(folder, "imagens", "marinha_moliceiro.png"), 160, 100, marker(72, 100))
    info = {"info": [{
        "referencia": "marinha", "urlImageTargetZarvek": "imagens/marinha_marcador.png", "printedTargetSize": 0.2,
        "targetName": "marinha", "widthImageTarget": 0.2, "heightImageTarget": 0.2, "textWarning": "",
        "masksForTheMarker": ["imagens/marinha_mascara0.png", "imagens/marinha_mascara1.png", ""],
        "colorsMasksForThemMarker": ["#4CAF50", "#FF0000", ""],
        "posxToPanelText": [10, 50, 30], "posyToPanelText": [-20, 20, 0],
        "textToPanelText": ["marinha_tanques", "marinha_eira", "marinha_moliceiro"],
        "imagesToPanelText": ["", "", "imagens/marinha_moliceiro.png"],
        "posxButton": [-30, 20, 35], "posyButton": [15, -10, 30]}]}
    with open(os.path.join(folder, "InitialInfo.json"), "w", encoding="utf-8") as out:
        json.dump(info, out, ensure_ascii=False, indent=1)
    lines = {"Portuguese": [("marinha_tanques", "Os tanques onde a água do mar evapora. O sal fica no fundo."),
                            ("marinha_eira", "A eira, onde o sal seca ao sol."),
                            ("marinha_moliceiro", "O moliceiro levava o sal pela Ria.")],
             "English": [("marinha_tanques", "The pans where sea water evaporates. The salt stays at the bottom."),
                         ("marinha_eira", "The yard where the salt dries in the sun."),
                         ("marinha_moliceiro", "The moliceiro boat carried the salt along the lagoon.")]}
    for language, entries in lines.items():
        with open(os.path.join(folder, language + ".txt"), "w", encoding="utf-8") as out:
            out.write("".join(f"{key}»»{value}\n" for key, value in entries))


def write_objectos3d(folder):
    """A 3D object: a salt pyramid in a glass case on its marker, with a balloon and a clip."""
    os.makedirs(os.path.join(folder, "imagens"), exist_ok=True)
    os.makedirs(os.path.join(folder, "piramide"), exist_ok=True)
    write_png(os.path.join(folder, "imagens", "piramide_marcador.png"), 256, 256, marker(83))
    # The salt pyramid on an azulejo-tiled plinth in a glass case.
    write_vitrine_glb(os.path.join(folder, "piramide", "piramide.glb"), (0.95, 0.95, 0.9))
    write_wav(os.path.join(folder, "piramide.wav"), [(523, 0.2), (659, 0.2), (784, 0.3)])
    info = {"info": [{
        "referencia": "piramide", "urlImageTargetZarvek": "imagens/piramide_marcador.png",
        "urlficheiro_3d": "piramide.zip", "posicao": "(X=0.5,Y=-1,Z=2)", "rotacao": "180,0,0", "escala": "2,2,2",
        "posicao_btxt": "0,1.2,0", "descricaoPT": "Um monte de sal, como os das marinhas da Ria.",
        "descricaoEN": "A heap of salt, like those of the lagoon's salt pans.", "urlAudio": "piramide.wav"}]}
    with open(os.path.join(folder, "InitialInfo.json"), "w", encoding="utf-8") as out:
        json.dump(info, out, ensure_ascii=False, indent=1)


def add_model_page(pack, ref, section, element, pt, en):
    """Appends a 3D model page to a book of a pack (its OBJ is written by write_obj)."""
    entry = next(e for e in pack["info"] if e["referencia"] == ref)
    pages = entry["arrayPanel" + section]
    n = len(pages)
    pages.append(element)
    prefix = entry["textGameObjectPanel" + section]
    pack["textos"]["Portuguese"].append((prefix + str(n), pt))
    pack["textos"]["English"].append((prefix + str(n), en))


GAMES_WITH_MARKERS = ["aveiro-sal-arte-nova"]


def write_game_extras(folder):
    write_maum(os.path.join(folder, "maum"))
    write_objectos3d(os.path.join(folder, "objectos3d"))


def pack_with_models(pack):
    """The pack with a model page in the olive tree's fruit section."""
    import copy
    pack = copy.deepcopy(pack)
    add_model_page(pack, "oliveira", "Fruit", "modelos/azeitona.zip",
                   "Rode a azeitona com um dedo.", "Turn the olive with one finger.")
    return pack


def write_pack_models(folder):
    write_obj(os.path.join(folder, "modelos", "azeitona"), "azeitona", (0.33, 0.42, 0.18))


if __name__ == "__main__":
    # Only the AR content, into the content folder as it is: the pack and game 3's AR folders.
    import make_content
    from arbooks import AR_PACK
    content = make_content.CONTENT
    make_content.write_book_folder(os.path.join(content, "os33arbooks"), pack_with_models(AR_PACK))
    write_pack_models(os.path.join(content, "os33arbooks"))
    write_game_extras(os.path.join(content, "aveiro-sal-arte-nova"))
