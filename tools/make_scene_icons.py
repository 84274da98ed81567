#!/usr/bin/env python3
# Writes the inactive-scene mark of the scene page (stop_2.png) of
# resources/icons, 128 x 128: a red stop square with a white bar, from
# distance functions.
#   python3 tools/make_scene_icons.py resources/icons
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_library_icons import render, rounded_rect

RED = (0xd0, 0x3a, 0x2f)
WHITE = (0xff, 0xff, 0xff)

def stop(path):
    plate = rounded_rect(12, 12, 116, 116, 22)
    bar = rounded_rect(32, 54, 96, 74, 4)
    render(path, [(plate, RED), (bar, WHITE)], outline=6.0)

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else '.'
    stop(out + '/stop_2.png')
