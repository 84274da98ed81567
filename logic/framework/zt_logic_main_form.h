// The logic editor: one tab per logic page of the project, each a page
// canvas in its scroll area. Creates, closes and orders pages, keeps the
// project's page list in step with the tabs, carries the logic's modified
// mark and passes the workbench's edit, arrange, help, cursor and online
// calls on to the canvases.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "model/zt_addr_tgm.h"
#include "model/zt_network_msg.h"

class CZT_Logic_Control;
class CZT_Logic_Control_Container;
class QComboBox;
class QLabel;
class QTabWidget;
class ZT_LOGIC_Page;

namespace Ui {
class CZT_Logic_Main_Form;
}

class CZT_Logic_Main_Form : public QWidget {
    Q_OBJECT
public:
    explicit CZT_Logic_Main_Form(QWidget *parent = nullptr);
    ~CZT_Logic_Main_Form() override;

    bool is_modified() const { return m_modified; }
    // The pages are being built from the project or stored into it.
    bool is_syncing() const { return m_syncing; }
    // Cleared, the pages' marks go too, so that a later recount of them
    // marks the logic only for a change made since.
    void set_modified(bool modified);
    void update_modified_state();
    QList<CZT_Logic_Control_Container *> containers() const;
    void sync_pages(bool to_project);
    void repaint_pages();

    void undo();
    void redo();
    void select_all();
    // The Edit commands: every canvas, the focused one acts.
    void copy();
    void cut();
    void paste();
    void delete_selection();

    void arrange_same_left();
    void arrange_same_top();
    void arrange_same_right();
    void arrange_same_bottom();
    void arrange_raster_hor();
    void arrange_raster_ver();
    void arrange_center_hor();
    void arrange_center_ver();

    bool show_help();
    void update_connect_cursor();
    void update_disconnect_cursor();

    // Calls of the workbench's timer, connection and Login/Play.
    void tick(int period_ms);
    void on_message(CZT_Network_Msg *header, const char *data);
    void on_telegram(ZT_Addr_Tgm telegram);
    void set_online(bool logged_in);
    void on_play_changed(bool play);
    void set_show_values(bool on);
    void on_controller_info();
    bool show_values() const { return m_show_values; }
    // 1000 ms ticks until the values are asked for again; 0 when none.
    int renewal_countdown() const { return m_renewal; }
    // The first block, pages in tab order and blocks in page order, whose
    // record GUID is this one; null for none or an empty GUID.
    CZT_Logic_Control *block_by_guid(const QByteArray &guid);
    // A block was added to or removed from a page, or pages were reordered.
    void blocks_changed() { m_guid_index_valid = false; }

    QTabWidget *tab_widget() const { return m_tabs; }
    QLabel *label_up() const;
    QComboBox *combo_up() const;
    // Canvas of a new tab (last) for a copy of the page record; with
    // build_blocks its blocks are built from the project's page first.
    CZT_Logic_Control_Container *add_page_tab(const ZT_LOGIC_Page &page, bool build_blocks = false);

public slots:
    void on_m_toolButton_addPage_clicked();
    void on_toolButton_First_clicked();
    void on_toolButton_Prev_clicked();
    void on_toolButton_Next_clicked();
    void on_toolButton_Last_clicked();
    void slot_tabCloseRequested(int index);
    void slot_tab_currentChanged(int index);
    void slot_tab_moved(int from, int to);
    void goPage(QString str_guid);
    void slot_combo_up_currentIndexChanged(int index);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    using Layout_Fn = void (*)(QWidget *, QList<QWidget *>);
    void arrange_selection(Layout_Fn layout);
    void remove_all_tabs();
    void go_tab(int index);

    Ui::CZT_Logic_Main_Form *ui;
    QTabWidget *m_tabs;
    bool m_modified = false;
    bool m_show_values = false;
    bool m_syncing = false;
    int m_renewal = 0;
    // pages with blocks on their tick list (tick_busy_started)
    QList<QPointer<CZT_Logic_Control_Container>> m_busy_pages;
    QHash<QByteArray, CZT_Logic_Control *> m_guid_index;
    bool m_guid_index_valid = false;
};
