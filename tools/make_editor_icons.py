#!/usr/bin/env python3
# Writes the page icons of the visualisation editor and its page-target
# menus (page_ver.png, page_hor_sel.png, page_ver_sel.png), the page and
# data-logger entries (visu.png, monitor.png) and the user button (user.png)
# of resources/icons, 128 x 128, flat fills with a dark outline, from
# distance functions.
#   python3 tools/make_editor_icons.py resources/icons
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_library_icons import OUTLINE, circle, polyline, render, rounded_rect, triangle, union

FRAME = (0x5a, 0x5a, 0x5a)
SCREEN = (0xff, 0xff, 0xff)
SELECTED = (0x3d, 0x7c, 0xc9)
GREEN = (0x3a, 0xa8, 0x4f)

def page(path, portrait, screen):
    # A tablet: a thick frame around the screen, upright or lying.
    if portrait:
        outer, inner = rounded_rect(24, 6, 104, 122, 16), rounded_rect(38, 20, 90, 108, 3)
    else:
        outer, inner = rounded_rect(6, 24, 122, 104, 16), rounded_rect(20, 38, 108, 90, 3)
    render(path, [(outer, FRAME), (inner, screen)])

def visu(path):
    # A page with a house on it.
    screen = rounded_rect(8, 16, 120, 112, 10)
    roof = triangle((64, 30), (98, 62), (30, 62))
    body = rounded_rect(40, 58, 88, 96, 2)
    render(path, [(screen, (0xe8, 0xee, 0xf6)), (roof, SELECTED), (body, SELECTED)], outline=6.0)

def monitor(path):
    # A screen on a stand showing a curve.
    screen = rounded_rect(6, 10, 122, 92, 8)
    stand = union(rounded_rect(56, 88, 72, 110, 2), rounded_rect(34, 106, 94, 118, 4))
    curve = polyline([(22, 74), (44, 50), (62, 62), (84, 32), (106, 44)], 5)
    render(path, [(stand, FRAME), (screen, SCREEN), (curve, GREEN)], outline=6.0)

def user(path):
    head = circle(64, 40, 26)
    body = rounded_rect(18, 74, 110, 130, 36)
    render(path, [(body, SELECTED), (head, (0xf0, 0xc8, 0xa0))])

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else '.'
    page(out + '/page_ver.png', True, SCREEN)
    page(out + '/page_hor_sel.png', False, SELECTED)
    page(out + '/page_ver_sel.png', True, SELECTED)
    visu(out + '/visu.png')
    monitor(out + '/monitor.png')
    user(out + '/user.png')
