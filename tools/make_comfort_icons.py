#!/usr/bin/env python3
# Writes the colour wheel (wheel.png, 730 x 730) and the grey clock
# (uhr_gr.png, 128 x 128) of gui/house_state/icons from plain arithmetic.
#   python3 tools/make_comfort_icons.py gui/house_state/icons
import math, struct, sys, zlib

def write_png(path, w, h, rows):
    raw = b''.join(b'\x00' + bytes(r) for r in rows)
    def chunk(tag, data):
        c = struct.pack('>I', len(data)) + tag + data
        return c + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(png)

# Rim colours clockwise from 12 o'clock (angle in degrees from the top).
RIM = [(0, (255, 170, 0)), (90, (255, 0, 0)), (120, (255, 0, 255)), (180, (0, 0, 255)),
       (225, (0, 255, 255)), (285, (0, 255, 0)), (330, (255, 255, 0)), (360, (255, 170, 0))]

def rim(a):
    for (a0, c0), (a1, c1) in zip(RIM, RIM[1:]):
        if a0 <= a <= a1:
            t = (a - a0) / (a1 - a0)
            return [c0[i] + (c1[i] - c0[i]) * t for i in range(3)]
    return list(RIM[0][1])

def wheel(path, size=730):
    r = size / 2
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            dx, dy = x + 0.5 - r, y + 0.5 - r
            d = math.hypot(dx, dy)
            if d > r:
                row += [0, 0, 0, 0]
                continue
            a = math.degrees(math.atan2(dx, -dy)) % 360
            f = d / r
            c = rim(a)
            alpha = 255 if d <= r - 1 else int(255 * (r - d))
            row += [int(round(255 + (c[i] - 255) * f)) for i in range(3)] + [alpha]
        rows.append(row)
    write_png(path, size, size, rows)

def clock(path, size=128, grey=(0x6b, 0x6b, 0x6b)):
    ss = 4  # supersampling
    c = size / 2
    def inside(px, py):
        d = math.hypot(px - c, py - c)
        if 0.80 * c <= d <= 0.92 * c:  # ring
            return True
        def seg(x0, y0, x1, y1, w):
            vx, vy = x1 - x0, y1 - y0
            t = max(0, min(1, ((px - x0) * vx + (py - y0) * vy) / (vx * vx + vy * vy)))
            return math.hypot(px - (x0 + t * vx), py - (y0 + t * vy)) <= w
        if seg(c, c, c, c - 0.55 * c, 0.07 * c):  # minute hand, 12
            return True
        if seg(c, c, c + 0.38 * c, c + 0.15 * c, 0.07 * c):  # hour hand, about 4
            return True
        return False
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            n = sum(inside(x + (i + 0.5) / ss, y + (j + 0.5) / ss) for i in range(ss) for j in range(ss))
            row += list(grey) + [int(255 * n / (ss * ss))]
        rows.append(row)
    write_png(path, size, size, rows)

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else '.'
    wheel(out + '/wheel.png')
    clock(out + '/uhr_gr.png')
