// The visualisation editor of the engineering window: one tab per page of
// the project (its scroll area and page canvas), adding, duplicating,
// deleting and stepping between pages, writing the pages into the project
// and building them from it, the modified mark, and the window's ticks,
// telegrams, messages, Login/Play, edit and arrange commands for every page.
// It reaches the page tree, the navigator and the help through the host's
// editor interface.
#pragma once

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>

class CZT_Gui_Control_Container;
struct CZT_Network_Msg;
class QTabWidget;
class ZT_GUI_Page;
class ZT_Gui_Editor;
class ZT_Gui_Host;
struct ZT_Addr_Tgm;

namespace Ui {
class CZT_Gui_Main_Form;
}

class CZT_Gui_Main_Form : public QWidget {
    Q_OBJECT
public:
    // host: the pages' host (null: the process-wide one).
    explicit CZT_Gui_Main_Form(QWidget *parent = nullptr, ZT_Gui_Host *host = nullptr);
    ~CZT_Gui_Main_Form() override;

    ZT_Gui_Host *host() const;
    ZT_Gui_Editor *editor() const;
    QTabWidget *tab_widget() const { return m_tabs; }
    // The page canvases in tab order.
    QList<CZT_Gui_Control_Container *> pages() const;
    // ":/images/icons/page_ver.png" for a vertical page, else page_hor.png.
    static QString page_icon(const ZT_GUI_Page &page);

    void sync_pages(bool to_project);
    CZT_Gui_Control_Container *add_page_tab(const ZT_GUI_Page &page);
    void show_page(const QString &guid);
    // The page's tab shows its caption and orientation icon again.
    void update_tab(CZT_Gui_Control_Container *page);
    void set_modified(bool modified);
    bool is_modified() const { return m_modified; }
    void update_modified_state();
    void set_online(bool online) { (void)online; }
    void on_play_changed(bool play);
    void tick(int ms);
    void on_telegram(const ZT_Addr_Tgm &tgm);
    void on_message(CZT_Network_Msg *msg, unsigned char *data);
    void on_controller_info();
    void clear_selection();
    CZT_Gui_Control_Container *focused_page() const;

    void undo();
    void redo();
    void copy_selection();
    void cut_selection();
    void paste();
    void delete_selection();
    void select_all();

    void arrange_same_size();
    void arrange_same_width();
    void arrange_same_height();
    void arrange_same_left();
    void arrange_same_top();
    void arrange_same_right();
    void arrange_same_bottom();
    void arrange_raster_hor();
    void arrange_raster_ver();
    void arrange_center_hor();
    void arrange_center_ver();
    void arrange_selection(void (*layout)(QWidget *, QList<QWidget *>));

    bool show_help();

protected:
    void hideEvent(QHideEvent *event) override;
    // A page built from the project gets its controls when first shown.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_m_toolButton_add_clicked();
    void on_m_toolButton_first_clicked();
    void on_m_toolButton_last_clicked();
    void on_m_toolButton_prev_clicked();
    void on_m_toolButton_next_clicked();
    void slot_tabCloseRequested(int index);
    void slot_tabcurrentChanged(int index);

private:
    void arrange_center(bool horizontal);
    // Builds the controls of a page made by sync_pages(false).
    void build_page(CZT_Gui_Control_Container *c);
    // Empties the panels that may show a control, then drops the tab.
    void destroy_tab(int index);
    bool name_taken(const QString &name) const;
    void rebuild_docks();
    // The page's tick_busy_started puts it on the busy list that tick walks.
    void watch_page_ticks(CZT_Gui_Control_Container *page);

    QTabWidget *m_tabs = nullptr;
    QList<QPointer<CZT_Gui_Control_Container>> m_busy_pages;
    bool m_modified = false;
    bool m_building = false;
    Ui::CZT_Gui_Main_Form *ui;
    ZT_Gui_Host *m_host = nullptr;
};
