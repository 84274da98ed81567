// Colour selection of one sequence step: the RGBW colour selection
// (zt_gui_control_popup_rgbw_colour.h) with five preset colours in a row
// that a tap takes, and "Ok", which hands the colour to the step editor.
#pragma once

#include <QPointer>

#include "gui/house_state/zt_gui_control_popup_rgbw_colour.h"

class CZT_Gui_Control_App_Hausstatus_RGBW_SEQU;
class CZT_RGBW_SEQU_Popup_Sequ_Edit;

class CZT_RGBW_SEQU_Popup_Sel_Color : public CZT_RGBW_Popup_Colour_Core {
    Q_OBJECT
public:
    CZT_RGBW_SEQU_Popup_Sel_Color(CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *tile,
                                  CZT_RGBW_SEQU_Popup_Sequ_Edit *editor);

    CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *tile() const;

    static const QColor k_presets[5];

    QPointer<CZT_RGBW_SEQU_Popup_Sequ_Edit> m_editor;
    QRectF m_rect_ok;

protected:
    void showEvent(QShowEvent *event) override;
    void layout_presets() override;
    QFont text_font() const override;
    void paint_presets(QPainter &p, const QFont &font) override;
    bool press_first(const QPoint &pt) override;
    void press_preset(const QPoint &pt) override;
};
