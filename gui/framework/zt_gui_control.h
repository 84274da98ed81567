// Base of every visual control of a visualisation page.
#pragma once

#include <QCheckBox>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "gui/framework/zt_gui_border_style.h"
#include "model/zt_addr.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_gui_page.h"

class CZT_Gui_Control_Container;
class CZT_Gui_Main_Form;
class CZT_Dlg_GUI_Control_Properties;
struct CZT_Network_Msg;
class ZT_Gui_Editor;
class ZT_Gui_Host;
class ZT_Gui_Popup_Iface;
class QListWidget;
class QPainter;
class QPixmap;


class CZT_Gui_Control : public QWidget {
    Q_OBJECT
public:
    CZT_Gui_Control(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control() override;

    virtual void refresh();
    virtual void apply_properties();
    virtual void attach_to_parent();
    // The record to write back: the place, size and text offsets that were
    // only held within bounds for drawing keep the values they were read with.
    ZT_GUI_Control stored_record() const;
    virtual void on_right_click() {}
    virtual void properties_changed();
    virtual void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) { (void)dlg; }
    virtual bool on_telegram(ZT_Addr_Tgm tgm);
    virtual void on_message(CZT_Network_Msg *msg, unsigned char *data);
    // The link to the controller has just logged in (before that message
    // reaches on_message): a control that asks the controller for its state
    // asks again here, since a page shown before the link stood asked in vain.
    virtual void on_link_online() {}
    virtual void on_port_value(ZT_Addr_Db *entry, int index, double value) { (void)entry; (void)index; (void)value; }
    virtual void set_play_mode(bool on);
    virtual void update_cursor();
    virtual void tick(int ms);
    // A countdown, hold or popup runs that the tick moves on, shown or not
    // (with popups: one of them is shown or counts down).
    virtual bool tick_running() const;
    // The tick has work for this control now; by default tick_running().
    // A control that acts on every tick while shown adds isVisible().
    // While true the control is on its page's tick list: update_tick puts
    // it there, the page drops it after a tick once false.
    virtual bool needs_tick() const { return tick_running(); }
    // Joins the page's tick list when needs_tick() (call after arming a
    // countdown or hold); a copy inside a popup button asks its button.
    void update_tick();
    // update() after a change of what the control shows: in a paced window
    // it waits for the window's next paint (see ZT_Paint_Pacer::update_in_turn).
    void update_shown();
    // The control whose tick ticks this one (a popup button for its
    // copies); null: the page.
    void set_tick_owner(CZT_Gui_Control *owner) { m_tick_owner = owner; }
    bool on_tick_list() const { return m_tick_joined; }
    virtual void set_on_state(bool on);
    virtual void on_press(QPoint pos) { (void)pos; }
    virtual void on_click(QPoint pos) { (void)pos; }
    // A left press ended without a click: moved more than 20 px, the page
    // scrolled, or the control was hidden while held. Called once per press.
    virtual void on_press_cancel() {}
    virtual void apply_font();
    virtual void take_address_name(ZT_Addr_Db *entry);
    virtual QString update_tooltip();
    virtual QStringList used_images() { return {}; }
    virtual QStringList texts() { return {}; }
    virtual QList<CZT_Gui_Control *> child_controls();
    virtual CZT_Gui_Control *parent_control();
    virtual QString help_page() = 0;

    // A control built after the values arrived (its page built late) takes
    // the program's current ones: for each address of telegram_keys() that
    // the address tree holds, once, the entry's value as the controller's
    // answer to a read. What only a write starts (page changes, triggers,
    // a language switch) does not run: restoring_values() is true meanwhile.
    virtual void restore_values();
    bool restoring_values() const { return m_restoring_values; }

    // Group addresses whose telegrams this control takes (own and listening
    // addresses of its linked entries, disable and hide); the page indexes
    // its controls by them.
    virtual QList<ZT_Addr> telegram_keys();
    // A control class that wants every telegram (not only its addresses).
    virtual bool wants_all_telegrams() const { return false; }

    void declare_addr(unsigned index, const QString &caption);
    void declare_param(int kind, unsigned index, const QString &caption, const QString &def);
    QString get_param(unsigned index) const;
    ZT_Addr get_addr(unsigned index) const;
    ZT_Addr_Db get_addr_db(unsigned index) const;
    QList<ZT_Addr> used_addrs() const;
    void reload_addr_db(ZT_Addr_Db &entry) const;

    // What this control needs of the program: its own host, else its page's,
    // else the process-wide one (gui_host()).
    ZT_Gui_Host *host() const;
    // Not owned; null goes back to the page's host.
    void set_host(ZT_Gui_Host *host) { m_host = host; }

    // Through the process-wide host.
    static double read_value(const ZT_Addr &addr);
    double get_addr_value(unsigned index) const;
    static bool write_value(const ZT_Addr &addr, double value);
    bool write_addr_value(unsigned index, double value);
    // An address that is not one of the links, through this control's host.
    bool write_entry_value(const ZT_Addr &addr, double value);
    ZT_Addr_Db *host_entry(const ZT_Addr &addr) const { return find_entry(addr); }

    static QString format_number(double value, const QString &format, bool signed_flag, double factor,
                                 double offset, int data_typ);
    QString format_value(int index, const QString &format, double factor, double offset) const;

    void add_popup(ZT_Gui_Popup_Iface *popup);
    void remove_popup(ZT_Gui_Popup_Iface *popup);
    bool has_visible_popup() const;
    bool is_selected() const { return m_selected; }
    // In the workbench also shows a single selected control in the property
    // panel and the control list and makes it the page's current control.
    void set_selected(bool selected);
    // Moves this control, when selected, and the page's other selected
    // controls of the same level (page or inside a control).
    void move_selection_by(int dx, int dy);
    // Aligns position and size to the move raster (when snapping is on).
    void snap_to_raster();
    // The engineering window's editing services; null in the operator window.
    ZT_Gui_Editor *editor() const;
    // The same while the play flag is off (editing), else null.
    ZT_Gui_Editor *editing() const;
    int handle_at(const QPoint &p) const;

    static QString type_title(int type_id);
    QString type_title() const { return type_title(m_record.m_typ); }

    // Page scale in app mode: min(container size / page design size).
    double page_scale() const;

    // Start of a paint: smooth lines, text and pixmaps, the control's
    // transparency, and the fill over the whole control unless it is fully
    // transparent.
    void begin_control_paint(QPainter &p, const QColor &fill) const;
    void draw_border(QPainter &p, const QColor &color, int style, int width);
    void draw_shade_panel(QPainter &p, const QColor &color, const QRect &r, int width);
    void draw_frame_style(QPainter &p, const QRectF &r, const Border_Style &b);
    void draw_text_at(QPainter &p, const QString &text, const QRect &r, int flags, int dx, int dy);
    void draw_text(QPainter &p, const QString &text, const QRectF &r);
    void draw_text(QPainter &p, const QString &text, const QRect &r);
    void draw_text(QPainter &p, const QString &text);
    void draw_text_aligned(QPainter &p, const QString &text, const QRect &r, int flags);
    void draw_pixmap(QPainter &p, const QRectF &r, QPixmap *pixmap, int alignment, bool keep_aspect, float margin);
    void draw_pixmap(QPainter &p, const QRect &r, QPixmap *pixmap, int alignment, bool keep_aspect, float margin);
    // The image file (a path or ":/" resource) scaled into r less the margin;
    // of the alignment only the centring flags act, else it sits top left.
    void draw_image_file(QPainter &p, const QRect &r, const QString &file_name, int alignment, bool keep_aspect,
                         float margin);
    void draw_chevron_up(QPainter &p, const QRectF &r, const QColor &color, int angle, float margin);
    void draw_chevron_right(QPainter &p, const QRectF &r, const QColor &color, int angle, float margin);

    ZT_GUI_Control m_record;
    ZT_GUI_Control m_record_loaded;
    CZT_Gui_Control_Container *m_container = nullptr;
    CZT_Gui_Main_Form *m_tab_form = nullptr;
    QRect m_rect_handles[8];
    QRect m_rect_press;
    QPoint m_point_press;
    bool m_selected = false;
    bool m_held = false;
    bool m_moved = false;
    // The held press has recorded its undo step (at its first change).
    bool m_press_recorded = false;
    // A left press that has not yet ended in a click or a cancel.
    bool m_press_open = false;
    int m_handle = -1;
    int m_cursor = -1;
    bool m_drop_target = false;
    bool m_on = false;
    QFont m_font;
    QFont m_font_base;
    // What m_font was last made from (apply_font makes it again only when
    // one of them changed): the font text, the pixel size asked for and the
    // control's height.
    QByteArray m_font_made_text;
    int m_font_made_px = -1;
    int m_font_made_height = -1;
    QList<ZT_Gui_Popup_Iface *> m_list_popups;
    int m_mode = 0;
    // The scene check box, made on first use (scene_checkbox()).
    QCheckBox *m_checkbox_scene = nullptr;
    QCheckBox *scene_checkbox();
    // Design geometry that page scaling starts from: the creation record's,
    // with the clamping into a parent control applied.
    QRect m_design_rect;

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Editing in the workbench while the play flag is off: true when the
    // event was taken (a release then still ends the press as usual).
    bool edit_press(QMouseEvent *event);
    bool edit_move(QMouseEvent *event);
    bool edit_release(QMouseEvent *event);
    bool edit_key(QKeyEvent *event);
    bool edit_double_click(QMouseEvent *event);
    void drop_addresses(QDropEvent *event, ZT_Gui_Editor *editor);
    void drop_palette_type(QDropEvent *event, QListWidget *list);
    // One undo step: the selection's records as they are now.
    void push_selection_snapshots();
    // The held press's step, once.
    void record_press_step();
    void compute_handles();
    void cancel_open_press();
    void size_scene_checkbox();
    // The project's entry of an address through this control's host.
    ZT_Addr_Db *find_entry(const ZT_Addr &addr) const;

    ZT_Gui_Host *m_host = nullptr;
    CZT_Gui_Control *m_tick_owner = nullptr;
    // on the page's tick list (the page sets and clears it)
    bool m_tick_joined = false;
    bool m_update_waits = false; // its update waits for the window's next paint
    bool m_restoring_values = false;
    friend class CZT_Gui_Control_Container;
};

double text_to_double(const QString &text);
// An event that may start a countdown, hold or popup, or show a control
// that ticks while shown: its control asks for the tick again.
bool zt_event_may_start_tick(const QEvent *event);
QString unescape_text(const QString &text);
QString caption_from_name(const QString &text);
void draw_plus_sign(QPainter &p, const QRectF &r, const QColor &color, float margin);
void draw_minus_sign(QPainter &p, const QRectF &r, const QColor &color, float margin);

// Checks a display format: literal text and "%%" with at most one numeric
// conversion (flags, width, precision, length modifier h hh l ll L q;
// d i u x X o f F e E g G). Returns the conversion letter, '%' for a text
// without conversion, or 0 when the format is refused. printable gets the
// format without its length modifier.
char zt_format_conversion(const QByteArray &format, QByteArray *printable = nullptr);
