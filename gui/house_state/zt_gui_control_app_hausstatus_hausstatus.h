// House-state mode tile (type 1508), linked to a block of type 914
// "Hausstatus": the presence state and the day phase of the building as two
// icons. A tap opens the presence popup; in settings mode 1 it opens the
// popup of the block's calculation type (sun, brightness, time).
// Addresses 0 to 2 are the block's inputs, 3 to 10 its outputs.
#pragma once

#include <QPointer>
#include <QRectF>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/tiles/zt_gui_control_popup_base_zt.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "settings_records/ctrl_settings_hausstatus.h"

class CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status;
class CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc;

class CZT_Gui_Control_App_Hausstatus_Hausstatus : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1508;
    static constexpr int k_logic_type = 914;

    CZT_Gui_Control_App_Hausstatus_Hausstatus(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_press(QPoint pos) override { (void)pos; }
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-hausstatus.html"); }

    const ZT_Hausstatus_Link_Row *link_row() const override;
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    void copy_block_addresses(const ZT_LOGIC_Control &block) override;
    void link_logic() override;
    // Every choice relinks every mode tile, so that edits of the block reach them.
    void link_chosen() override;

    // Address 2 ("Typ") truncated.
    int type_port_value() const;
    // The calculation parameter, or the "Typ" input when the parameter is 3.
    int calc_type() const;
    // Presence popup outside settings mode, else the popup of calc_type().
    void open_popup();
    void layout_tile(int w, int h);
    void draw_icons(QPainter &p);
    // Icon resource paths of the chosen set.
    static QString presence_icon(int state, bool white);
    static QString phase_icon(int phase, bool white);

    QString m_text;
    QColor m_color_bg;   // 1 "Hintergrund"
    QColor m_color_fg;   // 2 "Vordergrund"
    QColor m_color_text; // 3 "Schrift"
    Border_Style m_border;
    int m_view = 0;
    int m_icon_set = 0;
    double m_icon_spacing = 0.08;
    QColor m_color_popup_title; // 16
    QColor m_color_popup_bg;    // 17
    QColor m_color_popup_text;  // 18
    QRectF m_rect_text;
    QRectF m_rect_presence;
    QRectF m_rect_phase;
    int m_presence = 0;
    int m_phase = 0;
    int m_calc_param = 0;
    QPixmap *m_pixmap_presence[3] = {nullptr, nullptr, nullptr};
    QPixmap *m_pixmap_phase[4] = {nullptr, nullptr, nullptr, nullptr};
    QPointer<CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status> m_popup_status;
    QPointer<CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc> m_popup_calc[3];
    CTRL_Settings_Hausstatus m_settings;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// Presence popup: "Anwesend", "Abwesend", "Abwesend Langzeit" write 0, 1, 2
// to address 0; "OK" closes.
class CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Status(CZT_Gui_Control_App_Hausstatus_Hausstatus *tile);

    void layout_frame(QSize size) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    CZT_Gui_Control_App_Hausstatus_Hausstatus *tile() const;

    QRect m_rect_button[3];
    QRect m_rect_icon[3];
    QRect m_rect_label[3];
    QRect m_rect_ok;
    QPixmap *m_pixmap[3] = {nullptr, nullptr, nullptr};

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

// What a value of the calculation popups is.
enum class ZT_Hausstatus_Calc_Value {
    Sun_Morning,     // field 68, minutes
    Sun_Day,         // 69
    Sun_Evening,     // 70
    Sun_Night,       // 71
    Lux_Twilight,    // 72
    Lux_Day,         // 73
    Lux_Night,       // 74
    Timer_Hour,      // timer k, 0..23
    Timer_Minute,    // timer k, 0..59
};

// One value button of a calculation popup.
struct ZT_Hausstatus_Calc_Field {
    ZT_Hausstatus_Calc_Value value;
    int timer;          // timer k for the timer values
    const char *key;    // keyboard data name
    const char *format; // button text, %1 the value
};

// One row of a calculation popup: icon, name, reference text, one or two
// value buttons.
struct ZT_Hausstatus_Calc_Row {
    int grid_row;
    const char *icon;      // resource path
    const char *name;      // tr
    const char *reference; // tr; null for none
    ZT_Hausstatus_Calc_Field field[2];
    int field_count;
};

enum class ZT_Hausstatus_Calc_Info { Sun_Times, Brightness };

// A calculation popup: its type, its line, what it shows besides, its rows.
struct ZT_Hausstatus_Calc_Page {
    int calc_type;
    const char *line; // tr
    ZT_Hausstatus_Calc_Info info;
    const ZT_Hausstatus_Calc_Row *rows;
    int row_count;
};

const ZT_Hausstatus_Calc_Page &hausstatus_calc_page(int calc_type);

// Reading and writing a value of the record: a timer hour or minute is the
// entry as an unsigned whole number (anything else 0), the other values the
// entry as a number (anything else 0); false for a field of no value.
double hausstatus_calc_get(const CTRL_Settings_Hausstatus &r, const ZT_Hausstatus_Calc_Field &f);
bool hausstatus_calc_set(CTRL_Settings_Hausstatus &r, const ZT_Hausstatus_Calc_Field &f, const QString &entry);
// The value as the button and the keypad show it.
QString hausstatus_calc_text(double value);

// The calculation popups: one class, a page table each. Edits go into the
// tile's record and are written at once; OK writes it again and hides (and
// says why when nothing went out); the close box hides and keeps them.
class CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc(CZT_Gui_Control_App_Hausstatus_Hausstatus *tile,
                                                        const ZT_Hausstatus_Calc_Page &page);

    void layout_frame(QSize size) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void close_popup() override;
    void accept_popup() override;

    CZT_Gui_Control_App_Hausstatus_Hausstatus *tile() const;
    const ZT_Hausstatus_Calc_Page &page() const { return m_page; }
    const CTRL_Settings_Hausstatus &shown() const { return m_copy.view(); }
    QRectF value_rect(int row, int field) const { return m_rect_value[row][field]; }
    // The value button at the point: row and field, or false.
    bool value_at(const QPointF &p, int *row, int *field) const;
    // Steps the "Typ" input: sun, brightness, time, sun.
    void step_type();
    static QString no_connection_text();

    const ZT_Hausstatus_Calc_Page &m_page;
    QRectF m_rect_left;
    QRectF m_rect_right;
    QRectF m_rect_title_row;
    QRectF m_rect_line;
    QRectF m_rect_info_label[2];
    QRectF m_rect_info_value[2];
    QRectF m_rect_row_icon[4];
    QRectF m_rect_row_name[4];
    QRectF m_rect_row_ref[4];
    QRectF m_rect_value[4][2];
    QRectF m_rect_ok;
    QPointer<CZT_Gui_Control_Popup_Keyboard_10> m_keyboard;
    ZT_Settings_In_Place<CTRL_Settings_Hausstatus> m_copy;

public slots:
    void slot_keyboard_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

// The three named popups of the tile.
class CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Sonne : public CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Sonne(CZT_Gui_Control_App_Hausstatus_Hausstatus *tile)
        : CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc(tile, hausstatus_calc_page(0))
    {
    }
};

class CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Helligkeit
    : public CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Helligkeit(CZT_Gui_Control_App_Hausstatus_Hausstatus *tile)
        : CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc(tile, hausstatus_calc_page(1))
    {
    }
};

class CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Zeit : public CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Zeit(CZT_Gui_Control_App_Hausstatus_Hausstatus *tile)
        : CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc(tile, hausstatus_calc_page(2))
    {
    }
};
