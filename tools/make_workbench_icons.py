#!/usr/bin/env python3
# Writes the workbench's own icons of resources/icons, 128 x 128, flat fills
# with a dark outline, from distance functions: the arrange family (boxes and
# a red guide), the link pair, scissors, controller, diagnosis, controller
# search, take-name, 1-Wire bus, clipboard and the red clock.
#   python3 tools/make_workbench_icons.py resources/icons
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_comfort_icons import clock
from make_library_icons import OUTLINE, arc, circle, polyline, render, ring, rounded_rect, triangle, union

BLUE = (0x3d, 0x7c, 0xc9)
BOX = (0xa9, 0xc8, 0xec)
RED = (0xd0, 0x30, 0x30)
GREEN = (0x3a, 0xa8, 0x4f)
GREY = (0x60, 0x66, 0x70)
LIGHT = (0xf4, 0xf6, 0xf8)
STEEL = (0xc4, 0xcb, 0xd4)
YELLOW = (0xf4, 0xc4, 0x30)
WOOD = (0xb5, 0x7d, 0x45)
LINE = 5.0  # outline of the arrange family and the smaller drawings

def rotated(f, cx, cy, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return lambda px, py: f(cx + (px - cx) * c + (py - cy) * s, cy - (px - cx) * s + (py - cy) * c)

def transposed(layers):
    return [((lambda f: lambda px, py: f(py, px))(f), fill) for f, fill in layers]

def mirrored(layers):
    return [((lambda f: lambda px, py: f(128 - px, py))(f), fill) for f, fill in layers]

def arrow_h(x0, x1, y, half, head):
    # A double-headed horizontal arrow.
    return union(rounded_rect(x0 + head * 0.8, y - half, x1 - head * 0.8, y + half, 1),
                 triangle((x0, y), (x0 + head, y - head), (x0 + head, y + head)),
                 triangle((x1, y), (x1 - head, y - head), (x1 - head, y + head)))

def arrow_v(y0, y1, x, half, head):
    return lambda px, py: arrow_h(y0, y1, x, half, head)(py, px)

# The arrange family: boxes in light blue, the guide they align to in red,
# drawn for the left, top and vertical cases and mirrored or transposed.

def same_left():
    return [(rounded_rect(20, 16, 116, 54, 4), BOX), (rounded_rect(20, 74, 84, 112, 4), BOX),
            (rounded_rect(6, 4, 20, 124, 3), RED)]

def same_width():
    return [(rounded_rect(14, 8, 114, 44, 4), BOX), (rounded_rect(14, 56, 114, 86, 4), BOX),
            (arrow_h(6, 122, 108, 7, 16), RED)]

def same_size():
    return [(rounded_rect(6, 6, 92, 48, 4), BOX), (rounded_rect(6, 60, 92, 102, 4), BOX),
            (arrow_h(6, 92, 114, 7, 15), RED), (arrow_v(6, 48, 112, 7, 15), RED)]

def raster():
    # A box snapped to the grid's points.
    dots = union(*[circle(16 + 32 * i, 16 + 32 * j, 7) for i in range(4) for j in range(4)])
    return [(rounded_rect(48, 48, 112, 80, 3), BOX), (dots, GREY)]

def raster_hor():
    return [(rounded_rect(6, 14, 34, 84, 4), BOX), (rounded_rect(50, 30, 78, 84, 4), BOX),
            (rounded_rect(94, 6, 122, 84, 4), BOX), (arrow_h(4, 124, 106, 7, 16), RED)]

def center_ver():
    # Boxes centred on a vertical guide.
    return [(rounded_rect(14, 14, 114, 52, 4), BOX), (rounded_rect(36, 76, 92, 114, 4), BOX),
            (rounded_rect(57, 2, 71, 126, 3), RED)]

def arrange(out):
    render(out + '/arrange_same_left.png', same_left(), outline=LINE)
    render(out + '/arrange_same_right.png', mirrored(same_left()), outline=LINE)
    render(out + '/arrange_same_top.png', transposed(same_left()), outline=LINE)
    render(out + '/arrange_same_bottom.png', transposed(mirrored(same_left())), outline=LINE)
    render(out + '/arrange_same_width.png', same_width(), outline=LINE)
    render(out + '/arrange_same_height.png', transposed(same_width()), outline=LINE)
    render(out + '/arrange_same_size.png', same_size(), outline=LINE)
    render(out + '/arrange_raster.png', raster(), outline=LINE)
    render(out + '/arrange_raster_hor.png', raster_hor(), outline=LINE)
    render(out + '/arrange_raster_ver.png', transposed(raster_hor()), outline=LINE)
    render(out + '/arrange_center_ver.png', center_ver(), outline=LINE)
    render(out + '/arrange_center_hor.png', transposed(center_ver()), outline=LINE)

# Two chain links, joined or pulled apart with a red break.

def link(cx, cy):
    return rotated(ring(rounded_rect(cx - 21, cy - 12, cx + 21, cy + 12, 12), 8), cx, cy, -45)

def connect(path):
    render(path, [(link(46, 82), BLUE), (link(82, 46), BLUE)], outline=LINE)

def disconnect(path):
    cut = union(polyline([(50, 66), (62, 78)], 7), polyline([(66, 50), (78, 62)], 7))
    render(path, [(link(33, 95), BLUE), (link(95, 33), BLUE), (cut, RED)], outline=LINE)

def edit_cut(path):
    blades = union(triangle((90, 4), (54, 72), (76, 82)), triangle((38, 4), (74, 72), (52, 82)))
    handles = union(ring(circle(40, 98, 17), 7), ring(circle(88, 98, 17), 7),
                    polyline([(56, 80), (46, 86)], 6), polyline([(72, 80), (82, 86)], 6))
    render(path, [(blades, STEEL), (handles, RED), (circle(64, 70, 5), OUTLINE)], outline=LINE)

def steuerung(path):
    terminals = union(*[rounded_rect(22 + 18 * i, 8, 34 + 18 * i, 26, 2) for i in range(5)] +
                      [rounded_rect(22 + 18 * i, 102, 34 + 18 * i, 120, 2) for i in range(5)])
    front = rounded_rect(26, 40, 102, 66, 3)
    leds = union(circle(36, 82, 6), circle(54, 82, 6))
    render(path, [(terminals, GREY), (rounded_rect(12, 20, 116, 108, 6), STEEL), (front, BLUE),
                  (leds, GREEN), (circle(72, 82, 6), YELLOW)], outline=LINE)

def diagnose(path):
    pulse = polyline([(16, 54), (38, 54), (48, 30), (60, 80), (72, 20), (82, 54), (112, 54)], 6)
    rows = union(rounded_rect(22, 86, 106, 94, 3), rounded_rect(22, 102, 84, 110, 3))
    render(path, [(rounded_rect(6, 8, 122, 120, 8), LIGHT), (pulse, RED), (rows, OUTLINE)], outline=LINE)

def broadcast_search(path):
    waves = union(arc(48, 46, 22, 6, 220, 320), arc(48, 46, 40, 6, 225, 315),
                  arc(48, 46, 22, 6, 40, 140), arc(48, 46, 40, 6, 45, 135))
    lens = circle(86, 86, 22)
    rim = union(ring(circle(86, 86, 25), 5), polyline([(104, 104), (120, 120)], 8))
    render(path, [(waves, BLUE), (circle(48, 46, 10), BLUE), (lens, (0xd8, 0xe8, 0xf4)), (rim, OUTLINE)],
           outline=LINE)

def drag_drop_take_name(path):
    text = union(rounded_rect(20, 56, 80, 64, 3), rounded_rect(20, 70, 64, 78, 3))
    body = union(rounded_rect(20, 94, 92, 100, 3), rounded_rect(20, 106, 72, 112, 3))
    down = union(rounded_rect(98, 8, 112, 40, 2), triangle((88, 36), (122, 36), (105, 58)))
    render(path, [(rounded_rect(6, 40, 122, 122, 8), LIGHT), (rounded_rect(6, 40, 122, 86, 8), YELLOW),
                  (text, OUTLINE), (body, GREY), (down, GREEN)], outline=LINE)

def one_wire(path):
    bus = rounded_rect(34, 30, 124, 42, 3)
    stubs = union(*[rounded_rect(x - 4, 40, x + 4, 70, 1) for x in (52, 82, 110)])
    chips = union(*[union(circle(x, 80, 12), rounded_rect(x - 12, 80, x + 12, 104, 2)) for x in (52, 82, 110)])
    one = polyline([(4, 34), (18, 20), (18, 108)], 8)
    render(path, [(stubs, OUTLINE), (bus, BLUE), (chips, GREY), (one, BLUE)], outline=LINE)

def clipboard(path):
    sheet_rows = union(rounded_rect(34, 50, 94, 58, 3), rounded_rect(34, 68, 94, 76, 3),
                       rounded_rect(34, 86, 74, 94, 3))
    clip = union(rounded_rect(40, 8, 88, 32, 6), ring(circle(64, 12, 9), 4))
    render(path, [(rounded_rect(14, 14, 114, 124, 8), WOOD), (rounded_rect(26, 28, 102, 112, 4), LIGHT),
                  (sheet_rows, GREY), (clip, STEEL)], outline=LINE)

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else '.'
    arrange(out)
    connect(out + '/connect.png')
    disconnect(out + '/disconnect.png')
    edit_cut(out + '/edit_cut.png')
    steuerung(out + '/steuerung.png')
    diagnose(out + '/Diagnose.png')
    broadcast_search(out + '/broadcast_search.png')
    drag_drop_take_name(out + '/drag_drop_take_name.png')
    one_wire(out + '/1-wire.png')
    clipboard(out + '/clipboard.png')
    clock(out + '/uhr_rt.png', grey=(0xe0, 0x30, 0x30))
