// A visualisation page: the canvas with its controls and the scroll area
// that holds it.
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QScrollArea>
#include <QSet>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_telegram_index.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_gui_page.h"

class CZT_Gui_Control;
class CZT_Gui_Control_Container_Sv;
class CZT_Gui_Control_Undo;
class ZT_Gui_Editor;
class CZT_Gui_Main_Form;
struct CZT_Network_Msg;
class QGestureEvent;
class QPixmap;

class CZT_Gui_Control_Container;

// The last settings string (601) received for each block key, until the
// link drops (1100): what a page built late hands to its controls, as they
// would have taken it had they been built before.
class ZT_Gui_Received_Settings {
public:
    // Keeps a 601 (its payload up to the first zero byte); 1100 forgets all.
    void take(const CZT_Network_Msg *msg, const unsigned char *data);
    void clear();
    int count() const { return m_keys.size(); }
    // Each kept 601 once to every control of the page, oldest key first.
    void replay(CZT_Gui_Control_Container *page) const;

private:
    QList<QByteArray> m_keys;
    QHash<QByteArray, QByteArray> m_payloads;
};

class CZT_Gui_Control_Container : public QWidget {
    Q_OBJECT
public:
    // host: what the page and its controls need of the program (not owned);
    // null uses the process-wide host.
    CZT_Gui_Control_Container(CZT_Gui_Control_Container_Sv *parent, CZT_Gui_Main_Form *tab_form,
                              ZT_GUI_Page &page, ZT_Gui_Host *host = nullptr);
    ~CZT_Gui_Control_Container() override;

    ZT_Gui_Host *host() const { return m_host ? m_host : gui_host(); }
    // Not owned; null goes back to the process-wide host.
    void set_host(ZT_Gui_Host *host) { m_host = host; }
    // The engineering window's editing services; null in the operator
    // window, where no editing step acts.
    ZT_Gui_Editor *editor() const;
    CZT_Gui_Control_Undo *undo_history() const { return m_undo.get(); }

    // -- Editing (workbench only) --
    // The canvas, a direct child of it or one of its controls has the focus.
    bool haveFocus() const;
    // Deselects every control but the given one; null also empties the
    // property panel and gives the canvas the focus.
    void clear_selection(CZT_Gui_Control *except);
    // The selected controls in list order.
    QList<CZT_Gui_Control *> selected_controls();
    // A control of the type at (x, y) with its type's defaults, appended.
    CZT_Gui_Control *new_control(int type_id, int x, int y);
    // Every control below the widget, at any depth, leaves the list (not
    // destroyed).
    void remove_child_controls(QWidget *widget);
    // The control and every control below it leave the page and are
    // destroyed (undo of a creation).
    void remove_control(CZT_Gui_Control *control);
    // Snapping to the move raster is off while a paste places controls.
    bool raster_suspended() const { return m_paste_running; }

    void sync_controls(bool to_project);
    // The operator window builds a hidden page's controls when it is first
    // shown, or when a control reads another page's controls: defer marks
    // the page unbuilt, ensure_controls builds it once (controls read from
    // the project, placed, fitted and refreshed), and the new controls then
    // take what the program holds: the address tree's values and the
    // settings strings received (null: none kept).
    void defer_controls(const ZT_Gui_Received_Settings *received = nullptr)
    {
        m_controls_deferred = true;
        m_received_settings = received;
    }
    bool controls_deferred() const { return m_controls_deferred; }
    void ensure_controls();
    void attach_controls();
    void refresh_controls();
    void forward_message(CZT_Network_Msg *msg, unsigned char *data);
    void forward_telegram(const ZT_Addr_Tgm &tgm);
    // The plain walk over every control (what forward_telegram is equal to).
    void forward_telegram_all(const ZT_Addr_Tgm &tgm);
    void tick(int ms);
    // The controls the tick walks: a control joins while it needs the tick
    // (CZT_Gui_Control::update_tick) and is dropped after a tick once it
    // does not; leave takes it off at once (a control going).
    void tick_join(CZT_Gui_Control *control);
    void tick_leave(CZT_Gui_Control *control);
    int ticking_count() const { return int(m_ticking.size()); }
    // The page's tick has work: a control on its tick list, or a press
    // held (the long press); tick_busy_started is sent when that begins,
    // so that a window ticks only busy pages.
    bool tick_busy() const { return !m_ticking.empty() || m_pressed; }
    void set_modified(bool modified);
    bool is_modified() const { return m_modified; }
    // The workbench switched Login/Play: on sends 514 with the page's GUID
    // when the page is visible and puts the selection aside; off selects it
    // again. Every control follows.
    void set_play_mode(bool on);
    void apply_page_properties();
    QStringList used_images() const;
    QStringList texts() const;
    CZT_Gui_Control *create_control(ZT_GUI_Control &record, bool append);
    // Rebuilds the address index of the controls (sync_controls does it).
    void rebuild_telegram_index();
    void scale_control(CZT_Gui_Control *control, double fx, double fy);
    // While the controls are scaled: the controls naming each parent guid,
    // in list order (null otherwise, or when the list has changed since).
    const QVector<CZT_Gui_Control *> *scaling_children(const QByteArray &parent_guid, bool *active) const;
    // Gesture steps (the gesture events call them): a finished swipe, and a
    // pinch whose scale factor changed and/or that finished.
    void on_swipe(bool left_or_up);
    // A mouse drag across the page is a swipe too (a desktop without
    // touch): more than this many pixels between press and release.
    static constexpr int k_mouse_swipe_distance = 50;
    void on_pinch(double total_scale, bool scale_changed, bool finished);

signals:
    void tick_busy_started();

public slots:
    void slot_clear_selection(CZT_Gui_Control *except) { clear_selection(except); }
    void slot_select_all();
    void slot_copy();
    void slot_copy(QList<CZT_Gui_Control *> list_controls);
    void slot_cut();
    void slot_paste();
    void slot_delete();
    void slot_undo();
    void slot_redo();

public:
    // The page as the project should keep it: m_page, with each of its own
    // sizes that still holds its bounded reading written as it was read.
    ZT_GUI_Page stored_page() const;

    // The page's own sizes are bounded (as a control's size) when the page
    // is made; stored_page gives back what was read.
    ZT_GUI_Page m_page;
    CZT_Gui_Main_Form *m_tab_form = nullptr;
    CZT_Gui_Control_Container_Sv *m_scroll_area = nullptr;
    QList<CZT_Gui_Control *> m_list_controls;
    bool m_modified = false;
    QPoint m_point_press;
    QPoint m_point_drag;
    bool m_drag_scroll_blocked = false;
    bool m_drag_scroll_active = false;
    bool m_pressed = false;
    int m_press_ticks = 0;
    QPixmap *m_pixmap_bg = nullptr;
    QPixmap *m_pixmap_icon = nullptr;
    QColor m_color_bg;
    QColor m_color_frame;
    int m_scroll_h = 0; // scroll bar positions kept while the page is hidden
    int m_scroll_v = 0;
    float m_zoom = 1.0f;
    bool m_app = false;
    CZT_Gui_Control *m_current_control = nullptr;
    QRect m_rect_rubber_band;
    int m_paste_offset = 0;
    QList<CZT_Gui_Control *> m_list_play_selection;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override { (void)event; }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // m_page's own sizes as the page record held them.
    std::array<int, 4> m_sizes_read{};
    void gesture_event(QGestureEvent *event);
    // The operator window fits the zoomed page again (nothing elsewhere).
    void scale_in_window();
    void scale_control_once(CZT_Gui_Control *control, double fx, double fy, QSet<CZT_Gui_Control *> &visited);
    void drag_scroll(const QPoint &p);
    void mouse_swipe_press(QObject *watched, QMouseEvent *event);
    void mouse_swipe_release(QMouseEvent *event);
    // the press of a possible mouse swipe and the scroll positions then
    bool m_swipe_armed = false;
    const QEvent *m_swipe_press = nullptr; // the press, seen again when a control passes it on
    QPoint m_swipe_from;
    QPoint m_swipe_scroll;
    void fit_controls();
    // the child index of scale_control and fit_controls
    struct Scaling_Scope;
    const QHash<QByteArray, QVector<CZT_Gui_Control *>> *m_scaling_children = nullptr;
    int m_scaling_list_size = 0;

    // group address -> controls that may take its telegrams, in list order
    ZT_Gui_Telegram_Index m_tgm_index;
    std::vector<CZT_Gui_Control *> m_tgm_all; // controls that take every telegram
    ZT_Gui_Host *m_host = nullptr;
    std::unique_ptr<CZT_Gui_Control_Undo> m_undo;
    bool m_paste_running = false;
    bool m_controls_deferred = false;
    const ZT_Gui_Received_Settings *m_received_settings = nullptr;
    void sort_ticking();
    std::vector<CZT_Gui_Control *> m_ticking;
    bool m_ticking_sorted = true;
    bool m_ticking_busy = false;
    int m_ticking_list_size = 0;
};

// Every page of the list with its controls built (see ensure_controls).
QList<CZT_Gui_Control_Container *> gui_built_pages(const QList<CZT_Gui_Control_Container *> &pages);

class CZT_Gui_Control_Container_Sv : public QScrollArea {
    Q_OBJECT
public:
    CZT_Gui_Control_Container_Sv(QWidget *parent, CZT_Gui_Main_Form *tab_form, ZT_GUI_Page &page,
                                 ZT_Gui_Host *host = nullptr);
    ~CZT_Gui_Control_Container_Sv() override;
    void set_background_color(const QColor &color);

    CZT_Gui_Control_Container *m_container = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override { (void)event; }
};

// The clipboard format of visual controls.
extern const char k_gui_clipboard_format[];

// Applies a page's record and every control's properties again (the main
// window's refresh of all pages).
void gui_refresh_page(CZT_Gui_Control_Container *page);
