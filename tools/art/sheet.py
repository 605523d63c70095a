#!/usr/bin/env python3
"""Draws a room's item pictures as one numbered sheet, through SDL2_image's own SVG reader (the renderer
the game uses), each picture at its size and start turn in the untidy room, on a neutral grey.

    python3 tools/art/sheet.py ROOM OUT.png KEY.txt     blind sheet: numbers only, the key goes to KEY.txt
        --round N                                       the shuffle of round N (default 1), so that each
                                                        round's numbers differ
    python3 tools/art/sheet.py ROOM OUT.png --labels    a working sheet with the template names under each
    python3 tools/art/sheet.py ROOM OUT.png --tidy      the room as it looks tidied: background and end states

The items are the pictures a player sees when the room starts (one per item, end states left out);
the order is shuffled with a fixed seed so neighbours on the sheet give no hints.
"""

import ctypes
import os
import random
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
FONT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "fonts", "DejaVuSans-Bold.ttf")
BACKGROUND = (196, 196, 192)
SHEET_W = 1920
GAP = 28


class Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int), ("h", ctypes.c_int)]


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int)]


class Colour(ctypes.Structure):
    _fields_ = [("r", ctypes.c_uint8), ("g", ctypes.c_uint8), ("b", ctypes.c_uint8), ("a", ctypes.c_uint8)]


def load_sdl():
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    img = ctypes.CDLL("libSDL2_image-2.0.so.0")
    ttf = ctypes.CDLL("libSDL2_ttf-2.0.so.0")
    sp = ctypes.POINTER(Surface)
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    img.IMG_LoadSizedSVG_RW.restype = sp
    img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    img.IMG_SavePNG.argtypes = [sp, ctypes.c_char_p]
    sdl.SDL_CreateRGBSurface.restype = sp
    sdl.SDL_CreateRGBSurface.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int] + [ctypes.c_uint32] * 4
    sdl.SDL_CreateSoftwareRenderer.restype = ctypes.c_void_p
    sdl.SDL_CreateSoftwareRenderer.argtypes = [sp]
    sdl.SDL_CreateTextureFromSurface.restype = ctypes.c_void_p
    sdl.SDL_CreateTextureFromSurface.argtypes = [ctypes.c_void_p, sp]
    sdl.SDL_SetTextureBlendMode.argtypes = [ctypes.c_void_p, ctypes.c_int]
    sdl.SDL_SetRenderDrawColor.argtypes = [ctypes.c_void_p] + [ctypes.c_uint8] * 4
    sdl.SDL_RenderClear.argtypes = [ctypes.c_void_p]
    sdl.SDL_RenderFillRect.argtypes = [ctypes.c_void_p, ctypes.POINTER(Rect)]
    sdl.SDL_RenderCopyEx.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p, ctypes.POINTER(Rect),
                                     ctypes.c_double, ctypes.c_void_p, ctypes.c_int]
    sdl.SDL_RenderPresent.argtypes = [ctypes.c_void_p]
    sdl.SDL_FreeSurface.argtypes = [sp]
    sdl.SDL_DestroyTexture.argtypes = [ctypes.c_void_p]
    sdl.SDL_SetHint.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    ttf.TTF_OpenFont.restype = ctypes.c_void_p
    ttf.TTF_OpenFont.argtypes = [ctypes.c_char_p, ctypes.c_int]
    ttf.TTF_RenderUTF8_Blended.restype = sp
    ttf.TTF_RenderUTF8_Blended.argtypes = [ctypes.c_void_p, ctypes.c_char_p, Colour]
    sdl.SDL_SetHint(b"SDL_RENDER_SCALE_QUALITY", b"1")
    if ttf.TTF_Init() != 0:
        sys.exit("SDL2_ttf does not start")
    return sdl, img, ttf


def room_items(room):
    """(template, start turn in degrees) of every item the untidy room shows, in table order."""
    text = subprocess.run([os.path.join(ROOT, "build", "contentlist"), str(room)], check=True,
                          capture_output=True, text=True).stdout
    out, seen, name = [], set(), None
    for line in text.splitlines():
        m = re.match(r"\d+\.\s+\S+\s+item (\S+),", line)
        if m:
            name = m.group(1)
            continue
        if name and line.strip().startswith("start") and name not in seen:
            seen.add(name)
            out.append((name, start_turn(line)))
            name = None
    return out


def start_turn(line):
    """The start rotation of a "start ..." line: its "rot", wherever it stands, but not its "end rot"."""
    m = re.search(r"(?<!end )\brot (-?[\d.]+)", line)
    return float(m.group(1)) if m else 0.0


def room_entries(room):
    """Every entry of the room's table as a dict: item, action, start, end, rot, end_rot, end_scale,
    templates, holder."""
    text = subprocess.run([os.path.join(ROOT, "build", "contentlist"), str(room)], check=True,
                          capture_output=True, text=True).stdout
    entries, e = [], None
    for line in text.split("ENTRIES")[1].splitlines():
        m = re.match(r"\d+\.\s+\S+\s+item (\S+), (\w+)", line)
        if m:
            e = {"item": m.group(1), "action": m.group(2), "rot": 0.0, "end_rot": None, "end_scale": 1.0,
                 "end": None, "holder": None, "templates": []}
            entries.append(e)
        elif e and line.strip().startswith("start"):
            e["start"] = line.split()[1].split(";")[0]
            e["rot"] = start_turn(line)
            m = re.search(r"end (E\d+)", line)
            e["end"] = m.group(1) if m else None
            m = re.search(r"end rot (-?[\d.]+)", line)
            e["end_rot"] = float(m.group(1)) if m else None
            m = re.search(r"end scale (-?[\d.]+)", line)
            e["end_scale"] = float(m.group(1)) if m else 1.0
        elif e and line.strip().startswith("templates"):
            e["templates"] = line.split()[1:]
        elif e and line.strip().startswith("holder"):
            e["holder"] = line.split()[1]
    return entries


def draw_tidy(room, out_png):
    """The background with every item as it ends: end states at their places, pictures turned straight."""
    import json
    sdl, img, ttf = load_sdl()
    base = os.path.join(ROOT, "assets", "rooms", "room%d" % room)
    anchors = json.load(open(os.path.join(base, "layout.json")))["anchors"]
    head = open(os.path.join(base, "background.svg"), encoding="utf-8").read(600)
    vbx, vby, vbw, vbh = [float(v) for v in re.search(r'viewBox="([^"]+)"', head).group(1).split()]
    target = sdl.SDL_CreateRGBSurface(0, int(vbw), int(vbh), 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000)
    ren = sdl.SDL_CreateSoftwareRenderer(target)

    def put(path, x, y, w, h, deg):
        rw = sdl.SDL_RWFromFile(path.encode(), b"rb")
        pic = img.IMG_LoadSizedSVG_RW(rw, max(1, round(w)), max(1, round(h)))
        tex = sdl.SDL_CreateTextureFromSurface(ren, pic)
        sdl.SDL_SetTextureBlendMode(tex, 1)
        dst = Rect(round(x - vbx - w / 2), round(y - vby - h / 2), round(w), round(h))
        sdl.SDL_RenderCopyEx(ren, tex, None, ctypes.byref(dst), -deg, None, 0)
        sdl.SDL_DestroyTexture(tex)
        sdl.SDL_FreeSurface(pic)

    put(os.path.join(base, "background.svg"), vbx + vbw / 2, vby + vbh / 2, vbw, vbh, 0)
    for e in room_entries(room):
        if e["action"] in ("clean", "dispose", "eraseSprite") or e["holder"]:
            continue
        name = e["templates"][-1] if e["action"] in ("changeSprite", "moveAndChangeSprite") else e["item"]
        spot = anchors[e["end"]] if e["end"] and e["action"] != "rotate" else anchors[e["start"]]
        path = os.path.join(base, "items", name + ".svg")
        w, h = svg_size(path)
        k = e["end_scale"]
        put(path, spot[0], spot[1], w * k, h * k, e["end_rot"] if e["end_rot"] is not None else e["rot"])
    sdl.SDL_RenderPresent(ren)
    img.IMG_SavePNG(target, out_png.encode())


def svg_size(path):
    head = open(path, encoding="utf-8").read(400)
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    return round(w), round(h)


def turned_box(w, h, deg):
    import math
    a = math.radians(deg)
    return (round(abs(w * math.cos(a)) + abs(h * math.sin(a))), round(abs(w * math.sin(a)) + abs(h * math.cos(a))))


def draw_sheet(room, out_png, labels=False, key=None, seed=None):
    sdl, img, ttf = load_sdl()
    items = room_items(room)
    random.Random(seed if seed is not None else 1000 + room).shuffle(items)
    font = ttf.TTF_OpenFont(FONT.encode(), 30)
    small = ttf.TTF_OpenFont(FONT.encode(), 16)
    folder = os.path.join(ROOT, "assets", "rooms", "room%d" % room, "items")
    cells = []
    for name, deg in items:
        path = os.path.join(folder, name + ".svg")
        w, h = svg_size(path)
        bw, bh = turned_box(w, h, deg)
        cells.append((name, deg, path, w, h, max(bw, 60), max(bh, 60)))
    # shelf layout: rows as wide as the sheet, each as tall as its tallest picture
    label_h = 24 if labels else 0
    x, y, row_h, placed = GAP, GAP + 44, 0, []
    for c in cells:
        cw, ch = c[5] + 20, c[6] + label_h + 44
        if x + cw > SHEET_W - GAP:
            x, y, row_h = GAP, y + row_h + GAP, 0
        placed.append((c, x, y))
        x += cw + GAP
        row_h = max(row_h, ch)
    height = y + row_h + GAP
    target = sdl.SDL_CreateRGBSurface(0, SHEET_W, height, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000)
    ren = sdl.SDL_CreateSoftwareRenderer(target)
    sdl.SDL_SetRenderDrawColor(ren, *BACKGROUND, 255)
    sdl.SDL_RenderClear(ren)
    key_lines = []
    for number, (c, cx, cy) in enumerate(placed, 1):
        name, deg, path, w, h, bw, bh = c
        key_lines.append("%d %s" % (number, name))
        text(sdl, ttf, ren, font, str(number), cx, cy, (40, 40, 40))
        rw = sdl.SDL_RWFromFile(path.encode(), b"rb")
        pic = img.IMG_LoadSizedSVG_RW(rw, w, h)
        if not pic:
            sys.exit("%s does not load" % path)
        tex = sdl.SDL_CreateTextureFromSurface(ren, pic)
        sdl.SDL_SetTextureBlendMode(tex, 1)
        # the picture's centre sits in the middle of its turned box; the game turns counter-clockwise
        mx, my = cx + 10 + bw // 2, cy + 40 + bh // 2
        dst = Rect(mx - w // 2, my - h // 2, w, h)
        sdl.SDL_RenderCopyEx(ren, tex, None, ctypes.byref(dst), -deg, None, 0)
        sdl.SDL_DestroyTexture(tex)
        sdl.SDL_FreeSurface(pic)
        if labels:
            text(sdl, ttf, ren, small, name, cx, cy + 44 + bh, (20, 20, 90))
    sdl.SDL_RenderPresent(ren)
    os.makedirs(os.path.dirname(os.path.abspath(out_png)), exist_ok=True)
    if img.IMG_SavePNG(target, out_png.encode()) != 0:
        sys.exit("cannot write %s" % out_png)
    if key:
        os.makedirs(os.path.dirname(os.path.abspath(key)), exist_ok=True)
        with open(key, "w", encoding="utf-8") as f:
            f.write("\n".join(key_lines) + "\n")
    return len(placed)


def text(sdl, ttf, ren, font, words, x, y, rgb):
    surf = ttf.TTF_RenderUTF8_Blended(font, words.encode(), Colour(*rgb, 255))
    tex = sdl.SDL_CreateTextureFromSurface(ren, surf)
    dst = Rect(x, y, surf.contents.w, surf.contents.h)
    sdl.SDL_RenderCopyEx(ren, tex, None, ctypes.byref(dst), 0.0, None, 0)
    sdl.SDL_DestroyTexture(tex)
    sdl.SDL_FreeSurface(surf)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    room, out_png = int(argv[1]), argv[2]
    if "--tidy" in argv[3:]:
        draw_tidy(room, out_png)
        return
    labels = "--labels" in argv[3:]
    rest = argv[3:]
    round_no = int(rest[rest.index("--round") + 1]) if "--round" in rest else 1
    if "--round" in rest:
        del rest[rest.index("--round"):rest.index("--round") + 2]
    key = next((a for a in rest if not a.startswith("--")), None)
    count = draw_sheet(room, out_png, labels, key, seed=1000 * round_no + room)
    print("room%d: %d pictures on %s" % (room, count, out_png))


if __name__ == "__main__":
    main(sys.argv)
