#!/usr/bin/env python3
# Writes the check mark (haken.png), the reload arrows (update.png), the
# two sheets (edit_copy.png) and the digits of the sort switch (123.png) of
# resources/icons, 128 x 128, flat fills with a
# dark outline, from distance functions.
#   python3 tools/make_library_icons.py resources/icons
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_comfort_icons import write_png

OUTLINE = (0x24, 0x24, 0x24)
SIZE = 128

def seg(px, py, x0, y0, x1, y1):
    vx, vy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((px - x0) * vx + (py - y0) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - (x0 + t * vx), py - (y0 + t * vy))

def polyline(points, half):
    def d(px, py):
        return min(seg(px, py, *points[i], *points[i + 1]) for i in range(len(points) - 1)) - half
    return d

def rounded_rect(x0, y0, x1, y1, r):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    def d(px, py):
        qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d

def triangle(a, b, c):
    pts = [a, b, c]
    def d(px, py):
        edge = min(seg(px, py, *pts[i], *pts[(i + 1) % 3]) for i in range(3))
        s = []
        for i in range(3):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % 3]
            s.append((x1 - x0) * (py - y0) - (y1 - y0) * (px - x0))
        inside = all(v >= 0 for v in s) or all(v <= 0 for v in s)
        return -edge if inside else edge
    return d

def arc(cx, cy, radius, half, a0, a1):
    # Angles in degrees, clockwise from 12 o'clock, a0 < a1.
    def d(px, py):
        a = math.degrees(math.atan2(px - cx, -(py - cy))) % 360
        if a0 <= a <= a1 or a0 <= a + 360 <= a1:
            return abs(math.hypot(px - cx, py - cy) - radius) - half
        ends = []
        for e in (a0, a1):
            r = math.radians(e)
            ends.append(math.hypot(px - (cx + radius * math.sin(r)), py - (cy - radius * math.cos(r))) - half)
        return min(ends)
    return d

def circle(cx, cy, r):
    return lambda px, py: math.hypot(px - cx, py - cy) - r

def ring(f, half):
    """The band of width 2 * half along the outline of f."""
    return lambda px, py: abs(f(px, py)) - half

def union(*fs):
    return lambda px, py: min(f(px, py) for f in fs)

def render(path, layers, outline=7.0, ss=4):
    # layers: (distance function, fill colour), bottom first.
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            acc = [0.0, 0.0, 0.0]
            hits = 0
            for j in range(ss):
                for i in range(ss):
                    px, py = x + (i + 0.5) / ss, y + (j + 0.5) / ss
                    colour = None
                    for f, fill in reversed(layers):
                        dd = f(px, py)
                        if dd <= 0:
                            colour = OUTLINE if dd > -outline else fill
                            break
                    if colour:
                        hits += 1
                        for k in range(3):
                            acc[k] += colour[k]
            if hits:
                row += [int(round(acc[k] / hits)) for k in range(3)] + [int(round(255 * hits / (ss * ss)))]
            else:
                row += [0, 0, 0, 0]
        rows.append(row)
    write_png(path, SIZE, SIZE, rows)

def haken(path):
    render(path, [(polyline([(18, 68), (50, 100), (110, 30)], 14), (0x3a, 0xa8, 0x4f))])

def update(path):
    blue = (0x3d, 0x7c, 0xc9)
    top = union(arc(64, 64, 40, 13, 300, 420), triangle((104, 84), (127, 44), (80, 46)))
    bottom = union(arc(64, 64, 40, 13, 120, 240), triangle((24, 44), (1, 84), (48, 82)))
    render(path, [(top, blue), (bottom, blue)])

def edit_copy(path):
    back = rounded_rect(10, 8, 82, 92, 8)
    front = rounded_rect(44, 36, 118, 120, 8)
    render(path, [(back, (0xb8, 0xc4, 0xd4)), (front, (0xf4, 0xf6, 0xf8)),
                  (union(rounded_rect(58, 58, 104, 64, 3), rounded_rect(58, 74, 104, 80, 3),
                         rounded_rect(58, 90, 92, 96, 3)), OUTLINE)])

def digits_123(path):
    blue = (0x3d, 0x7c, 0xc9)
    one = polyline([(10, 50), (26, 36), (26, 94)], 6)
    two = union(arc(58, 52, 15, 6, 290, 480), polyline([(71, 59), (42, 94), (76, 94)], 6))
    three = union(arc(100, 50, 13, 6, 300, 540), arc(100, 79, 15, 6, 0, 230))
    render(path, [(one, blue), (two, blue), (three, blue)], outline=2.5)

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else '.'
    haken(out + '/haken.png')
    update(out + '/update.png')
    edit_copy(out + '/edit_copy.png')
    digits_123(out + '/123.png')
