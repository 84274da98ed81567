// The per-house-state grid of the scene tiles: the brush grid with the
// values "-------", "inaktiv" and "auslösen" (start the scene), the time
// shown only for clock cells that start the scene, the change-only flag
// "Nur bei Wechsel\nAnwesend/Abwesend", the cell texts in the tile's
// "Schrift/Linie", and an OK that sent nothing says nothing.
//
// What differs between the two scene tiles is a row of looks (portrait
// strip, fonts, alignments) and the cover while edits are refused: the
// single scene shows the loading notice or, offline, "Keine Verbindung zur
// Steuerung"; the scene group its waiting notice "Aktualisierung\nBitte
// warten..." and takes its change-only flag and clock times even then.
#pragma once

#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"

struct ZT_Scene_Grid_Look;

class CZT_Gui_Control_Popup_Hausstatus_Scene_Brush : public CZT_Gui_Control_Popup_Hausstatus_Brush {
    Q_OBJECT
public:
    enum Kind { Single, Group };

    CZT_Gui_Control_Popup_Hausstatus_Scene_Brush(CZT_Gui_Control_App_Hausstatus_Base *tile, Kind kind);

    QString active_text() const override;
    QColor plain_text_colour() const override { return popup_text_colour(); }
    void layout_frame(QSize size) override;
    // The popup's text colour ("Schrift/Linie" of the tile).
    virtual QColor popup_text_colour() const = 0;
    // The popup background ("Hintergrund" of the tile's popup).
    virtual QColor popup_bg_colour() const { return m_color_bg; }
    static QString waiting_text();

    QRectF m_rect_waiting;

protected:
    void paint_notice(QPainter &p) override;
    void showEvent(QShowEvent *event) override;

private:
    const ZT_Scene_Grid_Look &m_look;
};
