// Value tile (type 112): a caption and the formatted value of one address.
#pragma once

#include <QFont>
#include <QPixmap>

#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_App_Value : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Value(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void properties_changed() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-sollwert.html"); }

    void update_layout(int w, int h);

    QColor m_color_bg;
    QColor m_color_font;
    int m_value_width = 3; // eighths of the tile width
    QString m_format;
    double m_factor = 1.0;
    double m_offset = 0.0;
    QRect m_rect_text;
    QRect m_rect_value;
    QString m_str_value;
    // Times the tile's face was drawn anew (a telegram only redraws the value).
    int m_face_builds = 0;

    // The tile drawn in one pass, as its face layers compose it.
    void paint_direct(QPainter &p);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Everything a face layer is drawn from: a layer is kept while it holds.
    struct Face_Key {
        QSize size;
        qreal ratio = 0;
        QRgb bg = 0, fg = 0; // the caption takes the font colour
        int line_width = 0, transparency = 0, align = 0, offs_x = 0, offs_y = 0, value_left = 0;
        double scale = 0;
        bool app_mode = false;
        QRect rect_text;
        QString caption;
        QFont font;
        bool operator==(const Face_Key &o) const;
    };
    Face_Key face_key() const;
    // Below the value: the panel and the separator.
    void paint_under(QPainter &p);
    // Above it: the shaded edge and the caption.
    void paint_over(QPainter &p);
    void paint_value(QPainter &p);

    Face_Key m_face_key;
    QPixmap m_face_under, m_face_over;
};
