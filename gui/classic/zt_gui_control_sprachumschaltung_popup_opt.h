// The language switch's popup: one button per language of its owner (the
// one in use drawn active) and "Beenden".
#pragma once

#include <QRectF>

#include "gui/tiles/zt_gui_control_popup_base_zt.h"

class CZT_Gui_Control_Sprachumschaltung;

class CZT_Gui_Control_Sprachumschaltung_Popup_Opt : public CZT_Gui_Control_Popup_Base_Zt {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_Sprachumschaltung_Popup_Opt(CZT_Gui_Control_Sprachumschaltung *owner);

    // Grid of 6 x 7 cells (margin 10 %): language i in row i, the close
    // button in row 6, columns 2 and 3.
    void layout_frame(QSize size) override;
    QRectF language_rect(int index) const;
    QRectF close_button_rect() const { return m_rect_button_close; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CZT_Gui_Control_Sprachumschaltung *m_switch = nullptr;
    QRectF m_rect_language[5];
    QRectF m_rect_button_close;
};
