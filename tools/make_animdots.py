#!/usr/bin/env python3
"""Writes samples/Pictures/animdots.gif, the splash window's busy animation.

A row of dots that light up one after the other, with a fading trail behind the
lit dot. Standard library only: the GIF89a file, its LZW compression included,
is written here. Run with --check to decode the written file again and compare
every frame with what was drawn.
"""
import os
import random
import struct
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "samples", "Pictures",
                   "animdots.gif")

DOTS = 5
PITCH = 16          # distance between dot centres in pixels
RADIUS = 4.6
WIDTH = DOTS * PITCH + 8
HEIGHT = 16
DELAY_CS = 15       # frame delay in hundredths of a second

# Index 0 is transparent; 1 idle dot, 2 trail, 3 lit dot.
PALETTE = [(255, 255, 255), (196, 204, 212), (122, 160, 206), (11, 74, 125)]
TRANSPARENT = 0
MIN_CODE_SIZE = 2   # palette of 4 entries


def draw_frame(lit):
    """Colour indices of one frame, row by row, with dot `lit` on."""
    pixels = []
    for y in range(HEIGHT):
        for x in range(WIDTH):
            colour = TRANSPARENT
            for d in range(DOTS):
                cx = 4 + PITCH // 2 + d * PITCH - 0.5
                cy = HEIGHT / 2 - 0.5
                if (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS ** 2:
                    if d == lit:
                        colour = 3
                    elif d == (lit - 1) % DOTS:
                        colour = 2
                    else:
                        colour = 1
            pixels.append(colour)
    return pixels


def lzw_encode(indices, min_code_size):
    """GIF flavour of LZW: variable code width up to 12 bits, LSB-first packing."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bit_buffer = 0
    bit_count = 0

    def emit(code, width):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += width
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def fresh():
        return {}, min_code_size + 1, end + 1

    table, width, next_code = fresh()
    emit(clear, width)
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix, k)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix, width)
        if next_code < 4096:
            table[key] = next_code
            if next_code == (1 << width) and width < 12:
                width += 1
            next_code += 1
        else:
            emit(clear, width)
            table, width, next_code = fresh()
        prefix = k
    emit(prefix, width)
    emit(end, width)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def sub_blocks(data):
    """Splits data into GIF sub-blocks of at most 255 bytes, ended by an empty block."""
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def encode_gif(frames):
    size_bits = (len(PALETTE) - 1).bit_length() - 1  # table size is 2^(size_bits+1)
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", WIDTH, HEIGHT, 0x80 | (size_bits << 4) | size_bits, 0, 0)
    for r, g, b in PALETTE:
        out += bytes((r, g, b))
    # Loop for ever.
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01" + struct.pack("<H", 0) + b"\x00"
    for pixels in frames:
        # Graphic control: restore to background after each frame, transparent index 0.
        out += b"\x21\xF9\x04" + bytes((0x08 | 0x01,)) + struct.pack("<H", DELAY_CS)
        out += bytes((TRANSPARENT, 0))
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
        out.append(MIN_CODE_SIZE)
        out += sub_blocks(lzw_encode(pixels, MIN_CODE_SIZE))
    out.append(0x3B)
    return bytes(out)


def lzw_decode(data, min_code_size):
    clear = 1 << min_code_size
    end = clear + 1
    pos = 0
    bits = 0
    nbits = 0

    def read(width):
        nonlocal pos, bits, nbits
        while nbits < width:
            bits |= data[pos] << nbits
            pos += 1
            nbits += 8
        code = bits & ((1 << width) - 1)
        bits >>= width
        nbits -= width
        return code

    out = []
    width = min_code_size + 1
    table = []
    previous = None
    while True:
        code = read(width)
        if code == clear:
            table = [[i] for i in range(clear)] + [None, None]
            width = min_code_size + 1
            previous = None
            continue
        if code == end:
            return out
        if previous is None:
            entry = table[code]
        else:
            entry = table[code] if code < len(table) else previous + [previous[0]]
            table.append(previous + [entry[0]])
            if len(table) == (1 << width) and width < 12:
                width += 1
        out.extend(entry)
        previous = entry


def decode_frames(gif):
    """The index rows of every image in a file written by encode_gif."""
    pos = 13 + 3 * len(PALETTE)
    frames = []
    while gif[pos] != 0x3B:
        if gif[pos] == 0x21:
            pos += 2
            while gif[pos]:
                pos += gif[pos] + 1
            pos += 1
        elif gif[pos] == 0x2C:
            pos += 10
            code_size = gif[pos]
            pos += 1
            data = bytearray()
            while gif[pos]:
                data += gif[pos + 1:pos + 1 + gif[pos]]
                pos += gif[pos] + 1
            pos += 1
            frames.append(lzw_decode(bytes(data), code_size))
        else:
            raise ValueError("unexpected block at %d" % pos)
    return frames


def main():
    frames = [draw_frame(i) for i in range(DOTS)]
    gif = encode_gif(frames)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "wb") as f:
        f.write(gif)
    if "--check" in sys.argv:
        with open(OUT, "rb") as f:
            decoded = decode_frames(f.read())
        assert decoded == frames, "decoded frames differ from the drawn ones"
        # A long run of varied data takes the code width all the way to 12 bits
        # and through a table reset.
        rng = random.Random(1)
        noise = [rng.randrange(4) for _ in range(60000)]
        assert lzw_decode(lzw_encode(noise, 2), 2) == noise, "LZW round trip failed"
        print("ok: %d frames, %d bytes" % (len(frames), len(gif)))


if __name__ == "__main__":
    main()
