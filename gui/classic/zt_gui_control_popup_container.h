// The template of a popup (types 201 and 1514): a panel with a title bar, a
// centred title and a close cross; the controls of its page whose parent is
// the container sit inside it. Popup buttons show copies of them.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include <QColor>
#include <QRect>

#include "gui/framework/zt_gui_control.h"

class CZT_Gui_Control_Popup_Container : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Popup_Container(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    static bool is_container_type(int type_id);
    // The title bar of a w x h popup: a tenth of the height (single
    // precision, truncated) over the full width; the close box is the square
    // of that side at its right end.
    static void title_bar_rects(const QSize &size, QRect *title, QRect *close);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    QString help_page() override { return classic_help_page(m_record.m_typ); }

    // The container look into the painter's device, with the title bar and
    // close box given (the container's own, or an open button's).
    void draw_container(QPainter &p, const QString &title, const QRect &rect_title, const QRect &rect_close);
    void draw_container(QPainter &p, const QString &title) { draw_container(p, title, m_rect_title, m_rect_close); }
    void layout_title_bar(const QSize &size) { title_bar_rects(size, &m_rect_title, &m_rect_close); }

    QString m_str_title;
    int m_line_width = 2;
    QColor m_color_bg;
    QColor m_color_fg;
    QColor m_color_title;
    QRect m_rect_close;
    QRect m_rect_title;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
