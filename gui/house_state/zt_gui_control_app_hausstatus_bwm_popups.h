// The motion-detector tile's popups: the settings popup (three buttons),
// the detector popup (live state, set values per day period, delays and
// brightness thresholds on a keypad and check boxes) and the
// per-house-state popup (the brush grid, state cells on the press).
//
// The detector and per-house-state popups edit the tile's record itself:
// OK writes it (602) and hides, and says why when nothing went out; the
// close box hides and the edits stay in the record for the next OK of
// either popup. Until the record is received edits are refused, and the
// detector popup shows the loading notice while the controller is asked.
#pragma once

#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "settings_records/ctrl_settings_room.h"

class CZT_Gui_Control_App_Hausstatus_BWM;

class CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen(CZT_Gui_Control_App_Hausstatus_BWM *tile);

    void layout_frame(QSize size) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    CZT_Gui_Control_App_Hausstatus_BWM *tile() const;

    QRectF m_rect_detector;
    QRectF m_rect_house_state;
    QRectF m_rect_quit;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

// A grid cell: row, column, spans, margin (-1 the default); no cell when
// the column span is 0.
struct ZT_BWM_Cell {
    int row, column, rows, columns;
    float margin;
    bool present() const { return columns > 0; }
};

// One row of the detector popup.
struct ZT_BWM_Detector_Row {
    const char *caption;                      // translated in the popup's context
    const char *icon;                         // resource, null for none
    int CTRL_Settings_Hausstatus_BWM::*check; // check-box field, null for none
    int CTRL_Settings_Hausstatus_BWM::*value; // keypad field, null for none
    const char *key;                          // keypad key text of the value
    const char *unit;                         // value text, "%1" the number (translated)
    bool brightness;                          // drawn and acting only while brightness dependent
    ZT_BWM_Cell check_cell[2];                // [0] landscape, [1] portrait
    ZT_BWM_Cell icon_cell[2];
    ZT_BWM_Cell caption_cell[2];
    ZT_BWM_Cell value_cell[2];
};

class CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    static constexpr int k_rows = 9;
    static const ZT_BWM_Detector_Row *rows();

    explicit CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder(CZT_Gui_Control_App_Hausstatus_BWM *tile);

    void layout_frame(QSize size) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void close_popup() override;
    CZT_Gui_Control_App_Hausstatus_BWM *tile() const;

    // What the popup shows: the tile's record.
    const CTRL_Settings_Hausstatus_BWM &shown() const { return m_copy.view(); }
    // The row is drawn (and its cells act) now.
    bool row_shown(int row) const;
    // The value text of a row.
    QString value_text(int row) const;
    // The controller is being asked (connected, not received).
    bool loading() const;

    QRectF m_rect_panel_a;
    QRectF m_rect_panel_b;
    QRectF m_rect_status_icon;
    QRectF m_rect_status_text;
    QRectF m_rect_remaining;
    QRectF m_rect_check[k_rows];
    QRectF m_rect_icon[k_rows];
    QRectF m_rect_caption[k_rows];
    QRectF m_rect_value[k_rows];
    QRectF m_rect_ok;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keyboard;
    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_BWM> m_copy;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QRectF place(const ZT_BWM_Cell &cell);
    void press_ok();
    bool m_placing = false;
};

class CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Hausstatus : public CZT_Gui_Control_Popup_Hausstatus_Brush {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Hausstatus(CZT_Gui_Control_App_Hausstatus_BWM *tile);

    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    CTRL_Settings_Hausstatus_Base *edit_record() override { return m_copy.edit(); }
    const CTRL_Settings_Hausstatus_BWM &shown() const { return m_copy.view(); }

    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_BWM> m_copy;

protected:
    void showEvent(QShowEvent *event) override;
};
