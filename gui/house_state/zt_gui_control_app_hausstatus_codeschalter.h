// Code-switch tile (type 1521), linked to a block of type 928 "Hausstatus
// Codeschalter": a tap opens the keypad on which a user is picked and a code
// typed; the code goes to the block's "Code Wert" input and the block's
// answers are shown on the keypad. Where allowed, a user changes the code;
// it is stored in the block's settings string (602). Settings mode 1 opens
// the per-house-state grid instead.
//
// The tile's addresses are the block's pins: inputs 0-25 into 0-25,
// outputs 0-7 into 26-33, taken only from a block with more than 24 inputs.
// Codes are secrets: the keypad shows dots, nothing reaches a trace line.
#pragma once

#include <optional>

#include <QPointer>
#include <QRectF>
#include <QStringList>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_tick_countdown.h"
#include "settings_records/ctrl_settings_code_switch.h"

class CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard;
class CZT_Gui_Control_App_Hausstatus_Codeschalter_Hausstatus;

class CZT_Gui_Control_App_Hausstatus_Codeschalter : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1521;
    static constexpr int k_logic_type = 928;
    // Bounds of what the keypad can show.
    static constexpr int k_min_code_length = 4;
    static constexpr int k_max_code_length = 10;
    static constexpr int k_min_keys = 4;
    static constexpr int k_max_keys = 10;
    static constexpr int k_users = 10;

    CZT_Gui_Control_App_Hausstatus_Codeschalter(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_click(QPoint pos) override;
    QStringList used_images() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-codeschalter.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    // Addresses and keypad values come only from a block with more than
    // 24 inputs.
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;
    void link_chosen() override;

    // Every other code-switch tile on the host's pages resolves its link
    // again; returns how many.
    int relink_code_switches();
    void layout_areas(int w, int h);
    // The label of a key or user; empty past the list.
    QString key_label(int key) const;
    QString user_label(int user) const;
    void show_keyboard();
    void show_house_state_popup();

    QColor m_color_bg;
    QColor m_color_text;
    Border_Style m_border;
    int m_view = 0;
    QPixmap m_icon;
    double m_icon_spacing = 0.08;
    int m_pin_changeable = 0;
    QColor m_color_popup_title;
    QColor m_color_popup_bg;
    QColor m_color_popup_line;
    QRectF m_rect_text;
    QRectF m_rect_icon;
    int m_code_length = k_min_code_length;
    int m_key_count = 4;
    QStringList m_key_labels;
    QStringList m_user_labels;
    int m_enable = 1;
    int m_user = 0;
    double m_code_right = 0;
    double m_code_wrong = 0;
    double m_locked = 0;
    double m_lock_time = 0;
    CTRL_Settings_Hausstatus_Codeschalter m_settings;
    QPointer<CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard> m_keyboard;
    QPointer<CZT_Gui_Control_App_Hausstatus_Codeschalter_Hausstatus> m_popup_house_state;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

class CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    enum Mode {
        Entry = 0,
        Accepted = 1,
        Old_Code = 2,
        New_Code = 3,
        New_Code_Again = 4,
        Stored = 5,
        Wrong = 6,
    };

    explicit CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard(CZT_Gui_Control_App_Hausstatus_Codeschalter *tile);

    void layout_frame(QSize size) override;
    void on_tick(int ms) override;
    bool needs_tick() const override { return m_message_timer.running() || CZT_Gui_Control_Popup_Base_Kovr::needs_tick(); }
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;

    CZT_Gui_Control_App_Hausstatus_Codeschalter *tile() const;
    QString title() const;
    // Ticks of the message timer after an answer and after a code change.
    static constexpr int k_answer_ticks = 10;
    static constexpr int k_change_ticks = 18;

    // The panel text shown over the keys; empty for none. While a panel is
    // shown no key press changes the entry.
    QString message_text() const;
    bool message_shown() const { return !message_text().isEmpty(); }
    // The entry's digits as the number sent to "Code Wert"; empty when it
    // does not fit a signed 32-bit integer.
    static std::optional<qint32> code_value(const QString &entry);

    QRectF m_rect_display;
    QRectF m_rect_gear;
    QRectF m_rect_dots;
    QRectF m_rect_backspace;
    QRectF m_rect_prev_user;
    QRectF m_rect_user;
    QRectF m_rect_next_user;
    QRectF m_rect_message;
    QRectF m_rect_key[CZT_Gui_Control_App_Hausstatus_Codeschalter::k_max_keys];
    QString m_entry;
    QString m_new_code;
    QString m_new_code_again;
    int m_pressed = -1;
    int m_mode = Entry;
    ZT_Tick_Countdown m_message_timer;
    QPixmap *m_pixmap_gear = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int key_at(const QPointF &p) const;
    void code_complete();
};

class CZT_Gui_Control_App_Hausstatus_Codeschalter_Hausstatus : public CZT_Gui_Control_Popup_Hausstatus_Brush {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Codeschalter_Hausstatus(CZT_Gui_Control_App_Hausstatus_Codeschalter *tile);

    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    CTRL_Settings_Hausstatus_Base *edit_record() override { return m_copy.edit(); }
    const CTRL_Settings_Hausstatus_Codeschalter &shown() const { return m_copy.view(); }
    // 0.45 of the text line (sub-cell 2 of cell (0, 0)).
    int cell_text_px() override { return int(0.45 * get_cell_rect(0, 0, 2).height()); }

    ZT_Settings_In_Place<CTRL_Settings_Hausstatus_Codeschalter> m_copy;

protected:
    void showEvent(QShowEvent *event) override;
};
