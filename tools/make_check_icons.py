#!/usr/bin/env python3
# Writes the address check's icon (addr_check_valid.png) of resources/icons,
# 128 x 128: three address rows, the last one red, under a magnifier, from
# distance functions.
#   python3 tools/make_check_icons.py resources/icons
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_library_icons import arc, polyline, render, rounded_rect, union

GREY = (0x60, 0x66, 0x70)
RED = (0xc6, 0x28, 0x28)
GLASS = (0xd8, 0xe8, 0xf4)
RIM = (0x30, 0x36, 0x40)

def addr_check_valid(path):
    rows = union(rounded_rect(10, 14, 78, 30, 4), rounded_rect(10, 40, 66, 56, 4))
    bad = rounded_rect(10, 66, 54, 82, 4)
    lens = lambda px, py: ((px - 80) ** 2 + (py - 80) ** 2) ** 0.5 - 24
    rim = union(arc(80, 80, 26, 5, 0, 359.9), polyline([(99, 99), (118, 118)], 8))
    render(path, [(rows, GREY), (bad, RED), (lens, GLASS), (rim, RIM)], outline=3.5)

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else '.'
    addr_check_valid(out + '/addr_check_valid.png')
