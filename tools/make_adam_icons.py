#!/usr/bin/env python3
# Writes the error-counter reset button's icon of the DCON page
# (recycle_bin.png) of resources/icons, 128 x 128: a grey bin with lid and
# handle and two green return arrows on its front, from distance functions.
#   python3 tools/make_adam_icons.py resources/icons
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_library_icons import arc, polyline, render, rounded_rect, triangle, union

GREY = (0x60, 0x66, 0x70)
GREEN = (0x2e, 0x9e, 0x4f)

def recycle_bin(path):
    body = rounded_rect(28, 38, 100, 118, 10)
    lid = union(rounded_rect(18, 24, 110, 36, 5), polyline([(50, 24), (54, 12), (74, 12), (78, 24)], 4))
    arrows = union(arc(64, 78, 22, 7, 200, 340), triangle((96, 66), (74, 62), (84, 88)),
                   arc(64, 78, 22, 7, 20, 160), triangle((32, 90), (54, 94), (44, 68)))
    render(path, [(union(body, lid), GREY), (arrows, GREEN)], outline=3.5)

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else '.'
    recycle_bin(out + '/recycle_bin.png')
