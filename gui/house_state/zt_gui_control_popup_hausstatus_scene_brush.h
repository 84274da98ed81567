// The per-house-state grid of the scene tiles: the brush grid with the
// values "-------", "inaktiv" and "auslösen" (start the scene), the time
// shown only for clock cells that start the scene, the change-only flag
// "Nur bei Wechsel\nAnwesend/Abwesend", and over the grid, while the
// tile's record is not received, the loading notice or, offline, "Keine
// Verbindung zur Steuerung".
#pragma once

#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"

class CZT_Gui_Control_Popup_Hausstatus_Scene_Brush : public CZT_Gui_Control_Popup_Hausstatus_Brush {
    Q_OBJECT
public:
    // silent: an OK whose write did not go out says nothing
    // (ZT_Hausstatus_Grid_Row::ok_notice).
    CZT_Gui_Control_Popup_Hausstatus_Scene_Brush(CZT_Gui_Control_App_Hausstatus_Base *tile, bool silent = false);

    QString active_text() const override;
    // The popup's text colour ("Schrift/Linie" of the tile).
    virtual QColor popup_text_colour() const = 0;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
