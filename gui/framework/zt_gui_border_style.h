// The frame and colour texts of the visual controls' parameters.
// Frame text: "width;left;right;top;bottom;colour" (edges 1 or 0, the
// colour a name for QColor::setNamedColor, e.g. "#rrggbb"). Colour text:
// eight lower-case hexadecimal digits AARRGGBB; read with the alpha ignored.
#pragma once

#include <QColor>
#include <QString>

class CZT_Gui_Control;

struct Border_Style {
    int m_width = 1;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    QColor m_color = Qt::black;
};

// Fields in the text's order (width, left, right, top, bottom as whole
// numbers, the colour as a colour name). Fewer than six fields give the
// frame "1;0;0;0;0;#000000", on a portrait page "1;0;0;0;1;#000000". The
// control may be null (a landscape page).
Border_Style parse_border_style(const QString &text, const CZT_Gui_Control *control);

// The text read as a hexadecimal number: an opaque colour of its lowest 24
// bits; an empty or invalid text gives black.
QColor parse_color_hex(const QString &text);
// Eight lower-case hexadecimal digits: alpha, red, green, blue.
QString format_color_hex(QRgb rgb);
