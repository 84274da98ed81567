// Base of every house-state tile: the settings-mode gear (mode 1), the
// scene check box and its mark (mode 2, scene-capable types only), the box
// rectangle, and the link to a logic block with the exchange of the block's
// settings string. The settings mode is the control's m_mode.
//
// A linked tile names its link in link_row() (logic type, link parameter,
// key form, menu texts), its settings record in settings_record() and its
// pin copy in copy_block_addresses(); the base does the rest: the link menu
// "Logik" in the page editor, link_logic, request_settings, write_settings
// and the 601 / 1100 handling.
#pragma once

#include <QRectF>
#include <QString>
#include <functional>

#include "gui/tiles/zt_gui_control_app_tile.h"
#include "model/zt_logic_page.h"

class CTRL_Settings_Base;
class QPixmap;

// The 100 ms ticks a countdown of the given seconds takes when it is lowered
// by a single-precision tenth a tick until 0 or less (a part of a tenth is a
// whole tick); at least 1, at most INT_MAX.
int zt_tenth_ticks(double seconds);

// A keypad's starting text: the value to six significant digits ("%1" of a
// double), written without an exponent ("39.2157", "10000000").
QString zt_keypad_six_digits(double value);

// How a tile links to its block.
struct ZT_Hausstatus_Link_Row {
    int logic_type;            // type id of the blocks it links to
    unsigned link_param;       // text parameter holding the block's GUID
    bool key_hs;               // settings key: GUID + "_hs" (else the GUID)
    bool offer_unlink;         // "Verknüpfung aufheben" in the menu
    bool link_before_panels;   // link_logic before the panel refresh
    const char *no_block_text; // box when the project has no block of the type
    const char *context;       // translation context of no_block_text
    bool menu_in_play;         // the menu is offered in Login/Play too
    bool keep_missing_link;    // a GUID that names no block keeps the link
    bool ask_unlinked;         // unlinked, request_settings sends an empty text
};

// The information boxes of the family (title "tarnovalis", OK): in-page in
// the operator window, a dialog in the workbench. Tests replace the runner
// (null restores the default).
using ZT_Hausstatus_Notice_Runner = std::function<void(CZT_Gui_Control *owner, const QString &text)>;
void set_hausstatus_notice_runner(ZT_Hausstatus_Notice_Runner runner);
void show_hausstatus_notice(CZT_Gui_Control *owner, const QString &text);

class CZT_Gui_Control_App_Hausstatus_Base : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Hausstatus_Base(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    // GUI types that draw the scene box in mode 2.
    static bool is_scene_type(int gui_type);
    // (0, 0, s, s), s = min(width, height) * 0.5 in single precision.
    static QRectF box_rect_for(int width, int height);

    QRectF box_rect() const { return m_rect_box; }
    bool is_checked() const { return m_checked; }
    void set_checked(bool checked);
    int settings_mode() const { return m_mode; }
    // Mode 2, a scene type, the point in the box: toggles the mark,
    // repaints and gives true; otherwise false.
    bool toggle_scene_mark(const QPoint &pos);
    // The gear into the box rectangle (mode 1 tiles call it).
    void draw_gear(QPainter &p);

    // --- painting shared by the tiles' views ------------------------------
    // A view's caption: opaque, in the tile's font and the colour, 5 px in
    // from the left of the rectangle.
    void draw_view_caption(QPainter &p, const QString &text, const QRectF &r, const QColor &colour);
    // The line of a list view along the bottom edge.
    void draw_bottom_line(QPainter &p, const QColor &colour, int line_width) const;

    // --- link -----------------------------------------------------------
    // Null for a tile without a logic link.
    virtual const ZT_Hausstatus_Link_Row *link_row() const { return nullptr; }
    // The tile's settings record; null without one.
    virtual CTRL_Settings_Base *settings_record() { return nullptr; }
    // Copies the block's pin addresses into the address links.
    virtual void copy_block_addresses(const ZT_LOGIC_Control &block) { (void)block; }
    // After a 601 for the tile's key was parsed (default: repaint).
    virtual void settings_received() { update(); }
    // After a link menu choice was resolved (default: nothing).
    virtual void link_chosen() {}
    // The first matching block of every logic page is taken in turn, so a
    // later page wins (default: the first match only).
    virtual bool link_each_page() const { return false; }

    QString link_guid() const { return m_str_link; }
    bool is_linked() const { return !m_str_link.isEmpty(); }
    const ZT_LOGIC_Control &linked_block() const { return m_block; }
    // The settings key for the link member (GUID or GUID + "_hs").
    QByteArray settings_key() const;

    // Resolves the link: block copy, settings key, pin addresses; a GUID
    // that names no block unlinks the tile.
    virtual void link_logic();
    // 600 with the key; nothing without a key or a connection.
    bool request_settings();
    // 602; refused while the record is not received.
    bool write_settings();
    // Link parameter and member (empty unlinks), without link_logic.
    void set_link(const QString &guid);
    // The page-editor menu "Logik" (right button, editor; in Login/Play
    // only for tiles whose row says so).
    void run_link_menu();
    // The engineering window offers the link menu now.
    bool link_menu_offered() const;
    // Operator window or play and not linked: the no-logic notice, true.
    bool no_logic_notice();

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;

    QPixmap *m_pixmap_gear = nullptr;
    QPixmap *m_pixmap_box_on = nullptr;
    QPixmap *m_pixmap_box_off = nullptr;
    QRectF m_rect_box;
    bool m_checked = false;
    QString m_str_link;
    ZT_LOGIC_Control m_block;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // The only selected control of its page.
    bool only_selected() const;
    void addresses_changed();
};
