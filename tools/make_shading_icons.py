#!/usr/bin/env python3
# Writes the icons of the house-state shading tile and its parameters popup
# (gui/house_state/icons/shading), 128 x 128, flat fills from distance
# functions. The state icon is layered: a badge (enabled / disabled) with a
# lowered blind, then three overlays in the badge's lower strip for
# brightness, sun angle and sun height, each in yellow, white and grey.
#   python3 tools/make_shading_icons.py gui/house_state/icons/shading
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_library_icons import arc, circle, polyline, render, ring, rounded_rect, triangle, union

SLATE = (0x43, 0x4b, 0x51)
GREY = (0x6b, 0x6b, 0x6b)
LIGHT_GREY = (0x9e, 0x9e, 0x9e)
YELLOW = (0xe0, 0xa8, 0x00)
AMBER = (0xa8, 0x78, 0x00)
GREEN = (0x28, 0x86, 0x43)
RED = (0xc6, 0x28, 0x28)
WHITE = (0xff, 0xff, 0xff)


def grown(f, by):
    return lambda px, py: f(px, py) - by


def flat(path, *shapes, colour):
    render(path, [(union(*shapes), colour)], outline=0)


# Symbols, each scaled by k around its centre (cx, cy); w is the half stroke.

def sun_rays(cx, cy, k, w):
    rays = []
    for i in range(8):
        a = math.radians(i * 45)
        s, c = math.sin(a), -math.cos(a)
        rays.append(polyline([(cx + 11 * k * s, cy + 11 * k * c), (cx + 15 * k * s, cy + 15 * k * c)], w))
    return rays


def brightness(cx, cy, k, w):
    # A sun drawn in strokes: a ring and eight short rays.
    return union(ring(circle(cx, cy, 6 * k), w), *sun_rays(cx, cy, k, w))


def compass(cx, cy, k, w):
    # Seen from above: the horizon ring round a compass rose.
    n, e, b = 11 * k, 7 * k, 3.2 * k
    rose = [triangle((cx, cy - n), (cx - b, cy), (cx + b, cy)), triangle((cx, cy + n), (cx - b, cy), (cx + b, cy)),
            triangle((cx - e, cy), (cx, cy - b), (cx, cy + b)), triangle((cx + e, cy), (cx, cy - b), (cx, cy + b))]
    return union(ring(circle(cx, cy, 15 * k), w), *rose)


def elevation(cx, cy, k, w):
    # Seen from the side: the horizon, the ray up to the sun and the angle between them.
    x0, y0 = cx - 13 * k, cy + 10 * k
    a = math.radians(42)
    sun = (x0 + 24 * k * math.cos(a), y0 - 24 * k * math.sin(a))
    return union(polyline([(x0 - 2 * k, y0), (cx + 15 * k, y0)], w), polyline([(x0, y0), sun], w),
                 arc(x0, y0, 13 * k, w * 0.8, 48, 90), circle(*sun, 3.5 * k + w))


def arrow(x, y0, y1, w, head):
    # A vertical arrow from y0 to its head at y1.
    d = 1 if y1 > y0 else -1
    return union(polyline([(x, y0), (x, y1 - d * head)], w),
                 triangle((x - head, y1 - d * head), (x + head, y1 - d * head), (x, y1)))


# The tile's state icon, in the slots the three overlays share.

SLOTS = ((28, 92), (64, 92), (100, 92))
BADGE = rounded_rect(6, 6, 122, 122, 16)


def badge(path, fill, blind):
    window = rounded_rect(32, 14, 96, 68, 4)
    frame = lambda px, py: max(window(px, py), -rounded_rect(37, 19, 91, 63, 1)(px, py))
    slats = union(*(rounded_rect(39, y, 89, y + 4, 1.5) for y in (21, 28, 35, 42, 49)))
    sill = rounded_rect(26, 66, 102, 71, 2)
    render(path, [(BADGE, fill), (union(frame, sill), blind), (slats, blind)], outline=0)


def overlays(prefix, colour):
    w = 3.0
    flat(prefix % 'helligkeit', brightness(*SLOTS[0], 1.05, w), colour=colour)
    flat(prefix % 'sonnenwinkel', compass(*SLOTS[1], 0.85, w), colour=colour)
    flat(prefix % 'sonnenhoehe', elevation(*SLOTS[2], 0.95, w), colour=colour)


# The popup's pictures.

def azimuth_bound(path, at_start):
    # The compass with the shading range (green) and the needle on its start or end.
    c, start, end = 64, 300, 420
    needle = math.radians(start if at_start else end)
    tip = (c + 40 * math.sin(needle), c - 40 * math.cos(needle))
    render(path, [(ring(circle(c, c, 52), 10), SLATE), (arc(c, c, 30, 10, start, end), GREEN),
                  (union(polyline([(c, c), tip], 9), circle(c, c, 12)), SLATE)], outline=0)


def elevation_bound(path, above):
    # The sun's angle over the horizon with an arrow: active above / below.
    lines = elevation(50, 68, 2.9, 9)
    if above:
        head = arrow(106, 108, 20, 9, 18)
    else:
        head = arrow(106, 20, 108, 9, 18)
    render(path, [(lines, SLATE), (head, GREEN)], outline=0)


def thermometer(path):
    tube = rounded_rect(48, 8, 80, 92, 16)
    bulb = circle(64, 96, 24)
    outer = union(tube, bulb)
    inner = union(rounded_rect(58, 18, 70, 92, 6), circle(64, 96, 14))
    shell = lambda px, py: max(outer(px, py), -inner(px, py))
    mercury = union(rounded_rect(60, 44, 68, 96, 4), circle(64, 96, 10))
    mark = triangle((88, 44), (116, 28), (116, 60))
    render(path, [(shell, SLATE), (mercury, RED), (mark, SLATE)], outline=0)


def automatic(path):
    # A bold A inside a circling arrow.
    letter = union(polyline([(44, 94), (64, 34), (84, 94)], 9), polyline([(52, 74), (76, 74)], 8))
    loop = union(arc(64, 64, 52, 8, 30, 330), triangle((40, 2), (40, 36), (68, 19)))
    render(path, [(loop, SLATE), (letter, SLATE)], outline=0)


def window_blind(path, lowered):
    frame_out = rounded_rect(10, 16, 86, 118, 4)
    frame = lambda px, py: max(frame_out(px, py), -rounded_rect(20, 24, 76, 108, 1)(px, py))
    box = rounded_rect(6, 6, 90, 22, 3)
    rows = range(28, 100, 14) if lowered else (28,)
    slats = union(*(rounded_rect(22, y, 74, y + 9, 2) for y in rows))
    move = arrow(108, 100, 24, 8, 16) if not lowered else arrow(108, 24, 100, 8, 16)
    render(path, [(union(frame, box), SLATE), (slats, SLATE), (move, GREEN)], outline=0)


def height(path):
    bars = union(polyline([(30, 12), (98, 12)], 9), polyline([(30, 116), (98, 116)], 9))
    shaft = union(arrow(64, 64, 26, 9, 20), arrow(64, 64, 102, 9, 20))
    render(path, [(union(bars, shaft), SLATE)], outline=0)


def slat_angle(path):
    # Three tilted slats and the turn that sets their angle.
    tilt = math.radians(28)
    dx, dy = 26 * math.cos(tilt), 26 * math.sin(tilt)
    slats = union(*(polyline([(42 - dx, y + dy), (42 + dx, y - dy)], 9) for y in (26, 64, 102)))
    turn = union(arc(90, 60, 24, 8, 20, 150), triangle((88, 74), (106, 102), (120, 76)))
    render(path, [(slats, SLATE), (turn, GREEN)], outline=0)


def yellow_sun(path):
    disc = circle(64, 64, 30)
    rays = []
    for i in range(8):
        a = math.radians(i * 45)
        s, c = math.sin(a), -math.cos(a)
        rays.append(polyline([(64 + 42 * s, 64 + 42 * c), (64 + 56 * s, 64 + 56 * c)], 6))
    shape = union(disc, *rays)
    render(path, [(grown(shape, 3), AMBER), (shape, YELLOW)], outline=0)


if __name__ == '__main__':
    out = (sys.argv[1] if len(sys.argv) > 1 else '.') + '/'
    badge(out + 'besch_aktiv_bg.png', GREEN, WHITE)
    badge(out + 'besch_inaktiv_bg.png', GREY, (0xc4, 0xc4, 0xc4))
    overlays(out + 'besch_%s_gelb_ol.png', YELLOW)
    overlays(out + 'besch_%s_weiss_ol.png', WHITE)
    overlays(out + 'besch_%s_grau_ol.png', LIGHT_GREY)
    flat(out + 'besch_sonnenwinkel_grau.png', compass(64, 64, 3.2, 10), colour=GREY)
    flat(out + 'besch_sonnenhoehe_grau.png', elevation(62, 62, 3.4, 10), colour=GREY)
    azimuth_bound(out + 'besch_sonnenwinkel_von.png', True)
    azimuth_bound(out + 'besch_sonnenwinkel_bis.png', False)
    elevation_bound(out + 'besch_aktiv_ueber.png', True)
    elevation_bound(out + 'besch_aktiv_unter.png', False)
    thermometer(out + 'besch_sollwert_temp.png')
    flat(out + 'besch_plus.png', polyline([(20, 64), (108, 64)], 12), polyline([(64, 20), (64, 108)], 12),
         colour=SLATE)
    flat(out + 'besch_minus.png', polyline([(20, 64), (108, 64)], 12), colour=SLATE)
    automatic(out + 'besch_automatikbetrieb.png')
    window_blind(out + 'besch_rollo_oben.png', False)
    window_blind(out + 'besch_rollo_untern.png', True)
    height(out + 'besch_hoehe.png')
    slat_angle(out + 'besch_wonnenwinkel.png')
    yellow_sun(out + 'sonne_gelb.png')
