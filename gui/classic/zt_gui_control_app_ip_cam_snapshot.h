// Camera snapshot control (type 1116): text, icon and, while the linked
// camera snapshot block (type 1920) counts stored snapshots, a red badge
// with the count. Linking copies the block's trigger, reset and count pin
// addresses into the three links and its "ID" parameter as the camera id.
// A tap opens the snapshot popup, which fetches the camera's snapshots from
// the controller (1208 out; 1209 per snapshot, 1210 at the end) and deletes
// them (1211).
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRectF>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_logic_link.h"
#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_gui_control_popup_base.h"

class CZT_Gui_Control_App_IP_Cam_Snapshot_Popup;

class CZT_Gui_Control_App_IP_Cam_Snapshot : public CZT_Gui_Control {
    Q_OBJECT
public:
    // Trigger and reset inputs, the count output, "ID" at parameter 8.
    static const ZT_Logic_Block_Shape k_block_shape;
    static const int k_camera_id_param = 8;
    static const int k_max_count_param = 1;

    CZT_Gui_Control_App_IP_Cam_Snapshot(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    QList<ZT_Property_Row> property_rows() const;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_click(QPoint pos) override;
    QStringList texts() override { return {}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }

    void load_block();
    void update_layout(int w, int h);
    QList<ZT_Logic_Link_Entry> link_entries() const;
    void apply_link_choice(const QString &data);
    // The editor's right-click menu; false when the notice was shown instead.
    bool show_link_menu();

    QString m_text;
    int m_stretch = 0;
    QColor m_color_bg;
    QColor m_color_fg;
    int m_layout = 0;
    QByteArray m_block_guid;
    QByteArray m_camera_id;
    // Entries the popup keeps: the block's "Max. Anzahl", or the list
    // default where the block gives none.
    int m_snapshot_limit = k_zt_default_list_limit;
    QRectF m_rect_text;
    QRectF m_rect_icon;
    QRectF m_rect_badge;
    QPixmap *m_icon = nullptr;
    double m_count = 0;
    CZT_Gui_Control_App_IP_Cam_Snapshot_Popup *m_popup = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// One stored snapshot; camera id and name are kept as the controller sent them.
struct ZT_Cam_Snapshot_Entry {
    QPixmap image;
    QByteArray camera_id;
    QString label;
    QByteArray name;
};

class CZT_Gui_Control_App_IP_Cam_Snapshot_Popup : public CZT_Gui_Control_Popup_Base {
    Q_OBJECT
public:
    static const int k_text_field = 255;
    static const int k_head_size = 3 * k_text_field;

    explicit CZT_Gui_Control_App_IP_Cam_Snapshot_Popup(CZT_Gui_Control_App_IP_Cam_Snapshot *owner);

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void layout_frame(QSize size) override;

    // The number in a name: after its first "." (from the start without
    // one), at most length - 3 characters as a decimal integer, 0 when they
    // are none; a name beginning with "." has none.
    static bool name_number(const QByteArray &name, int *number);
    static QList<ZT_Cam_Snapshot_Entry> sort_snapshots(const QList<ZT_Cam_Snapshot_Entry> &entries);
    // Where a new entry of that name goes in a list in display order: after
    // the numbered entries below its number, before those of equal number
    // (the later wins); after all others when it has no number up to 1000.
    static int snapshot_insert_index(const QList<ZT_Cam_Snapshot_Entry> &entries, const QByteArray &name);
    // The frame's title.
    QString title() const;
    // The lowest scroll offset for the cells: the top of the last row.
    int scroll_limit() const;
    QRectF delete_box(const QRectF &cell) const;

    CZT_Gui_Control_App_IP_Cam_Snapshot *m_snap;
    QRectF m_rect_list;
    QRectF m_rect_image;
    QRectF m_rect_caption;
    QRectF m_rect_button;
    QList<ZT_Cam_Snapshot_Entry> m_entries;
    QList<QRectF> m_cells;
    QPoint m_press;
    QPoint m_last;
    bool m_moved = false;
    int m_scroll = 0;
    int m_shown = -1;
    QPixmap *m_icon_delete = nullptr;
    int m_receiving = 0;
    int m_received = 0;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void tap(const QPoint &pos);
    void delete_entry(int index);
    void bound_scroll(int offset);
};
