#!/usr/bin/env python3
"""Draws Zegelaar's two icons and writes them as .ico files: each with 32x32 and 16x16 images of
16 colours, and the program icon also with 48x48 and 256x256 images of 32 bits (the largest
PNG-compressed), for high DPI and Explorer's large views.

Icon 128, the program: on a dark blue ground a wide teal triangle standing on its point narrows
into a small bright green triangle that points down at the bottom edge.
Icon 129, the browse buttons: an open folder under a curved arrow, on a transparent ground.

Usage: tools/iconen.py [output folder]   (default: venster/iconen)
Only the Python 3 standard library is used; the output is the same on every run.
"""
import math
import os
import struct
import sys
import zlib

# The standard 16-colour palette (as RGB); the drawings use its indices.
PALET = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
ZWART, OLIJF, DONKERBLAUW, TEAL, GRIJS = 0, 3, 4, 6, 8
LICHTGROEN, GEEL, BLAUW, WIT = 10, 11, 12, 15


def programma(x, y, n):
    """Pixel (x, y) of the program icon of size n; never transparent."""
    return programma_op((x + 0.5) / n, (y + 0.5) / n, n)


def programma_op(u, v, n):
    """Colour of the program icon at (u, v) in the unit square, drawn for size n."""
    boven, punt = 0.16, 0.97          # top edge and point of the large triangle
    halve_breedte = 0.44 * (punt - v) / (punt - boven)
    if boven <= v <= punt and abs(u - 0.5) <= halve_breedte:
        if v >= 0.70:
            return LICHTGROEN
        if v <= boven + 1.0 / n:
            return WIT if n >= 32 else TEAL    # light top edge on the large image
        return TEAL
    return DONKERBLAUW


def in_pijl(u, v, n):
    """Colour of the curved arrow at (u, v), or None."""
    cx, cy, straal, dikte = 0.47, 0.50, 0.30, max(0.085, 1.3 / n)
    afstand = math.hypot(u - cx, v - cy)
    hoek = math.degrees(math.atan2(cy - v, u - cx))   # 0 = right, 90 = up
    if v <= cy and abs(afstand - straal) <= dikte / 2 and 25 <= hoek <= 175:
        return BLAUW
    # Head at the right end of the arc, pointing down into the folder.
    px, py = cx + straal * math.cos(math.radians(20)), cy - 0.02
    breedte = 0.15
    if py - 0.11 <= v <= py + 0.08:
        halve = breedte * (py + 0.08 - v) / 0.19
        if abs(u - px) <= halve:
            return BLAUW
    return None


def in_map(u, v, n):
    """Colour of the open folder at (u, v), or None."""
    rand = 1.0 / n
    # Back of the folder with its tab.
    if 0.05 <= u <= 0.80 and 0.52 <= v <= 0.92:
        if 0.05 <= u <= 0.35 and v < 0.57:
            return OLIJF
        if v >= 0.57 or u <= 0.35:
            binnen = u > 0.05 + rand and u < 0.80 - rand and v > 0.57 + rand
            front = in_voorkant(u, v)
            if front is not None:
                return front
            return GEEL if binnen else OLIJF
    return in_voorkant(u, v)


def in_voorkant(u, v):
    """The front flap, tilted open to the right."""
    if 0.68 <= v <= 0.93:
        t = (v - 0.68) / 0.25
        links = 0.20 - 0.14 * t
        rechts = 0.97 - 0.14 * t
        if links <= u <= rechts:
            if v >= 0.90 or u <= links + 0.04 or u >= rechts - 0.04 or v <= 0.71:
                return OLIJF
            return GEEL
    return None


def bladeren(x, y, n):
    """Pixel (x, y) of the browse icon of size n; None is transparent."""
    u, v = (x + 0.5) / n, (y + 0.5) / n
    kleur = in_map(u, v, n)
    if kleur is None:
        kleur = in_pijl(u, v, n)
    return kleur


def beeld(teken, n):
    """One icon image: BITMAPINFOHEADER, palette, 4-bit colour rows and 1-bit mask rows."""
    kop = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 4, 0, 0, 0, 0, 16, 0)
    palet = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALET)
    kleuren, masker = b"", b""
    for y in reversed(range(n)):        # bitmaps are stored bottom-up
        pixels = [teken(x, y, n) for x in range(n)]
        rij = bytearray()
        for x in range(0, n, 2):
            hoog, laag = (pixels[x] or 0), (pixels[x + 1] or 0)
            rij.append((hoog << 4) | laag)
        rij += b"\0" * (-len(rij) % 4)
        kleuren += bytes(rij)
        bits = bytearray((n + 7) // 8)
        for x, p in enumerate(pixels):
            if p is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        bits += b"\0" * (-len(bits) % 4)
        masker += bytes(bits)
    return kop + palet + kleuren + masker


# Each pixel of a 32-bit image averages this many samples across and down: smooth edges.
MONSTERS = 4
# The larger images are the 32-pixel picture enlarged, its light top edge as thick as there.
TEKENMAAT = 32


def rgba(teken_op, n):
    """Rows of (r, g, b, a) from the top, each pixel the mean of MONSTERS x MONSTERS samples."""
    rijen = []
    for y in range(n):
        rij = []
        for x in range(n):
            som = [0, 0, 0]
            for j in range(MONSTERS):
                for i in range(MONSTERS):
                    u = (x + (i + 0.5) / MONSTERS) / n
                    v = (y + (j + 0.5) / MONSTERS) / n
                    for k, c in enumerate(PALET[teken_op(u, v, TEKENMAAT)]):
                        som[k] += c
            rij.append(tuple(round(c / MONSTERS ** 2) for c in som) + (255,))
        rijen.append(rij)
    return rijen


def beeld32(teken_op, n):
    """A 32-bit icon image: BITMAPINFOHEADER, BGRA rows and the (empty) 1-bit mask."""
    kop = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, 0, 0, 0, 0, 0)
    kleuren = b"".join(bytes(b"".join(struct.pack("<BBBB", b, g, r, a) for r, g, b, a in rij))
                       for rij in reversed(rgba(teken_op, n)))
    masker = b"\0" * (((n + 31) // 32) * 4 * n)
    return kop + kleuren + masker


def png(teken_op, n):
    """A PNG image of 8-bit RGBA, as icons of 256 pixels are stored."""
    def blok(soort, data):
        return (struct.pack(">I", len(data)) + soort + data +
                struct.pack(">I", zlib.crc32(soort + data) & 0xFFFFFFFF))
    ruw = b"".join(b"\0" + bytes(c for pixel in rij for c in pixel) for rij in rgba(teken_op, n))
    return (b"\x89PNG\r\n\x1a\n" + blok(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0)) +
            blok(b"IDAT", zlib.compress(ruw, 9)) + blok(b"IEND", b""))


def ico(teken, teken_op=None):
    """The .ico file: 32 and 16 pixels of 16 colours; with `teken_op` also 48 and 256 of 32 bits."""
    beelden = [(n, 16, 4, beeld(teken, n)) for n in (32, 16)]
    if teken_op:
        beelden += [(48, 0, 32, beeld32(teken_op, 48)), (256, 0, 32, png(teken_op, 256))]
    uit = struct.pack("<HHH", 0, 1, len(beelden))
    plek = 6 + 16 * len(beelden)
    for n, kleuren, bits, data in beelden:
        maat = n % 256    # 0 stands for 256
        uit += struct.pack("<BBBBHHII", maat, maat, kleuren, 0, 1, bits, len(data), plek)
        plek += len(data)
    return uit + b"".join(data for _, _, _, data in beelden)


def main():
    map_ = sys.argv[1] if len(sys.argv) > 1 else os.path.join("venster", "iconen")
    os.makedirs(map_, exist_ok=True)
    for naam, inhoud in (("programma.ico", ico(programma, programma_op)),
                         ("bladeren.ico", ico(bladeren))):
        with open(os.path.join(map_, naam), "wb") as f:
            f.write(inhoud)


if __name__ == "__main__":
    main()
