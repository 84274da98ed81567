// The popup button (types 200, 202, 1513, 1515): linked to a popup container
// by its GUID, a tap opens the popup: the button takes the container's size
// and look and shows its own copies of the container's child controls. A
// single button also opens on an edge of its call address; a multiple
// button carries one address link per link of the container's children, so
// that each button shows the container with its own group addresses.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

#include "gui/classic/zt_gui_control_popup_container.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

class QMenu;

// One container of the link menu; data is page index x 65536 + control index.
struct ZT_Popup_Link_Action {
    QString text;
    int data = 0;
    bool checked = false;
};

// One page holding containers: its submenu "Seite: %1".
struct ZT_Popup_Link_Page {
    QString title;
    QList<ZT_Popup_Link_Action> actions;
};

// The link menu's model: the pages (in order) holding popup containers, the
// one whose GUID is link checked.
QList<ZT_Popup_Link_Page> popup_link_entries(const QList<CZT_Gui_Control_Container *> &pages, const QString &link);
// The menu built from the model (icon ":/images/icons/clipboard.png"); each
// action's data is its number. The caller owns it.
QMenu *build_popup_link_menu(const QList<ZT_Popup_Link_Page> &entries, QWidget *parent);
// Runs the menu and gives the chosen number, -1 for none. Tests replace the
// runner (null restores running at the cursor).
using ZT_Popup_Link_Runner = std::function<int(QMenu *menu)>;
void set_popup_link_runner(ZT_Popup_Link_Runner runner);
// The information boxes of the popup button. Tests replace the runner (null
// restores the boxes).
using ZT_Popup_Notice_Runner = std::function<void(CZT_Gui_Control *owner, const QString &text)>;
void set_popup_notice_runner(ZT_Popup_Notice_Runner runner);

class CZT_Gui_Control_Popup_Button : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Popup_Button(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_Popup_Button() override;

    static bool is_button_type(int type_id);
    // Types 202 and 1515: one call address, no links of the children.
    bool is_single() const;

    void apply_properties() override;
    void attach_to_parent() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    QList<ZT_Property_Row> property_rows() const;
    bool on_telegram(ZT_Addr_Tgm tgm) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void set_play_mode(bool on) override;
    void tick(int ms) override;
    // Its copies are ticked through it.
    bool needs_tick() const override;
    void on_click(QPoint pos) override;
    QStringList used_images() override { return {get_param(9)}; }
    QStringList texts() override { return {get_param(1)}; }
    QList<CZT_Gui_Control *> child_controls() override;
    QList<ZT_Addr> telegram_keys() override;
    QString help_page() override { return classic_help_page(m_record.m_typ); }

    void set_popup_open(bool open);
    void rebuild_popup_controls();
    // The link menu (workbench, Login/Play off) and its choice.
    void show_link_menu();
    void apply_link_choice(int data);
    // The title drawn while open.
    QString open_title() const;

    bool m_popup_open = false;
    QString m_str_link;
    QString m_str_text;
    int m_frame_width = 1;
    QColor m_color_bg;
    QColor m_color_fg;
    int m_center = 1;
    int m_trigger = 0;
    int m_align_h = 0;
    int m_align_v = 0;
    QPixmap *m_pixmap = nullptr;
    // The linked container, on whatever page it lies (not owned).
    QPointer<CZT_Gui_Control_Popup_Container> m_popup_container;
    // The copies of the container's children (owned, child widgets).
    QList<CZT_Gui_Control *> m_list_controls;
    double m_last_value = 0.0;
    // The open popup's title bar and close box, in button coordinates.
    QRect m_rect_title;
    QRect m_rect_close;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // A popup button holding this one (as a copy, at any depth) shows the
    // same container: linking it again would never end.
    bool link_in_chain() const;
    void delete_copies();
};
