#!/usr/bin/env python3
# Writes the icons of the project manager into resources/icons, 128 x 128,
# flat fills with a dark outline: a new sheet with a plus (doc_new.png), an
# open folder (doc_open.png) and the turning arrow of the backups (redo.png).
#   python3 tools/make_project_icons.py resources/icons
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_library_icons import arc, render, rounded_rect, seg, triangle, union

def polygon(points):
    # Signed distance to a simple polygon: edge distance, negative inside
    # (even-odd rule).
    n = len(points)
    def d(px, py):
        edge = min(seg(px, py, *points[i], *points[(i + 1) % n]) for i in range(n))
        inside = False
        for i in range(n):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
            if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
        return -edge if inside else edge
    return d

def sheet(x0, y0, x1, y1, fold):
    body = polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)])
    return body

def doc_new(path):
    paper = sheet(18, 6, 98, 122, 26)
    corner = triangle((98 - 26, 6), (98 - 26, 6 + 26), (98, 6 + 26))
    plus = union(rounded_rect(84, 60, 100, 120, 4), rounded_rect(62, 82, 122, 98, 4))
    render(path, [(paper, (0xf4, 0xf6, 0xf8)), (corner, (0xb8, 0xc4, 0xd4)),
                  (union(rounded_rect(80, 56, 104, 124, 6), rounded_rect(58, 78, 126, 102, 6)), (0x24, 0x24, 0x24)),
                  (plus, (0x3a, 0xa8, 0x4f))], outline=6.0)

def doc_open(path):
    back = polygon([(8, 26), (50, 26), (60, 38), (112, 38), (112, 108), (8, 108)])
    front = polygon([(30, 56), (124, 56), (104, 110), (6, 110)])
    render(path, [(back, (0xd9, 0xa4, 0x41)), (front, (0xf2, 0xc8, 0x5b))])

def redo(path):
    green = (0x3a, 0xa8, 0x4f)
    bow = arc(64, 70, 40, 12, 300, 590)
    head = triangle((62, 2), (62, 60), (100, 30))
    render(path, [(union(bow, head), green)])

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else '.'
    doc_new(out + '/doc_new.png')
    doc_open(out + '/doc_open.png')
    redo(out + '/redo.png')
