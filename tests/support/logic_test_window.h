// The editors inside a test main window: a CZT_Forgel_Main that is the
// logic editor's host and, installed as the process-wide visual host
// (gui), the visualisation editor's, whose editing services gui_editor
// records, with the main form, an address tree and a block
// palette built from the project, the page tree and the pin and address
// dock in dock widgets, the "Verbinden"/"Trennen" actions and
// recorders of every call the editor makes of the workbench. It passes
// ticks, messages, telegrams and connection changes on to the form and logs
// in (10, answered 11) when its client connects; the log-in holds until the
// connection drops.
#pragma once

#include <QAction>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTreeWidget>

#include "address/zt_dlg_dock_address_item.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "support/gui_test_editor.h"
#include "support/gui_test_host.h"
#include "logic/framework/zt_dlg_logic_properties_addr.h"
#include "logic/framework/zt_dlg_logic_select_page.h"
#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_main_form.h"
#include "logic/framework/zt_logic_registry.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "net/zt_address_dock.h"
#include "net/zt_upload.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_forgel_main.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_wait_cursor.h"

// The address dock's tree with its own rows (main group, middle group,
// address), built from the project.
class Logic_Test_Address_Dock : public ZT_Address_Dock {
public:
    CZT_Dlg_Dock_Address_Tree tree;
    QList<bool> modified_calls;
    int syncs = 0;

    void set_modified(bool modified) override { modified_calls.append(modified); }
    QTreeWidget *address_tree() override { return &tree; }
    // A drag sent by a test has no source; source_for_test stands in for it.
    bool is_own_tree(const QObject *widget) const override
    {
        // &tree is not null, so a null widget is accepted only while source_for_test points to
        // this tree. The tree's viewport does not count as the tree here.
        return widget == &tree || (!widget && source_for_test == &tree);
    }
    QObject *source_for_test = nullptr;
    QTreeWidgetItem *select_address(int hg, int mg, int ug) override
    {
        // Without a row for the address the result is null and the current selection stays as it
        // was.
        QTreeWidgetItem *item = find_ug_item(&tree, hg, mg, ug);
        if (item) {
            tree.setCurrentItem(item);
            item->setSelected(true);
        }
        return item;
    }
    void sync_tree(bool to_project) override
    {
        // Only the direction from project to tree is built. The other one returns before the
        // counter, so syncs counts rebuilds alone.
        if (to_project)
            return;
        ++syncs;
        // Deletes the old rows, so items returned earlier by select_address() are invalid after a
        // sync. Without a project the tree stays empty, yet the sync has been counted.
        tree.clear();
        tree.apply_dock_settings();
        if (!g_project_store)
            return;
        ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
        for (const ZT_Addr_HG &hg : addr.hg_list()) {
            // The loop's const entry only supplies the numbers; the row is given what the lookup
            // in the project's tree returns for them. Rows are created below the tree or a parent
            // row, which deletes them, so no pointer is kept here.
            auto *hg_item = new CZT_Dlg_Dock_Address_Item_HG(&tree, k_addr_item_hg, addr.find_addr_hg(hg.m_num_hg));
            for (const ZT_Addr_MG &mg : hg.mg_list()) {
                auto *mg_item = new CZT_Dlg_Dock_Address_Item_MG(hg_item, k_addr_item_mg,
                                                                 addr.find_addr_mg(mg.m_num_hg, mg.m_num_mg), &tree);
                for (const ZT_Addr_Db &db : mg.db_list())
                    new CZT_Dlg_Dock_Address_Item_UG(mg_item, k_addr_item_ug, addr.find_addr_db(db.address()), &tree);
            }
        }
        // Sorted once after all rows are in, so the order shown comes from column 0 and not from
        // the project's lists.
        tree.sortItems(0, Qt::AscendingOrder);
    }
};

// The visual pages' host of the test window: the workbench (not app mode)
// with the window's play flag and the project store.
class Logic_Test_Gui_Host : public Gui_Test_Host {
public:
    // Reads the window's own flag through the pointer, so both editors see a switch of Login/Play
    // at the same moment. Without a pointer the answer is false.
    bool play() const override { return play_flag && *play_flag; }
    bool editor() const override { return true; }
    // The base class reads m_store, which the test window leaves null. Reading the global on each
    // call means that a project exchanged during a test is seen at once.
    ZT_Project_Store *store() override { return g_project_store; }
    QList<ZT_GUI_Page> *project_gui_pages() override
    {
        return g_project_store ? &g_project_store->m_gui_pages : nullptr;
    }
    ZT_Addr_Db *find_addr(const ZT_Addr &addr) override
    {
        return g_project_store ? g_project_store->m_addr_tree.find_addr_db(addr) : nullptr;
    }
    void set_modified(bool modified) override { modified_calls.append(modified); }
    const bool *play_flag = nullptr;
    QList<bool> modified_calls;
};

// Both hosts and the help hook are process-wide, so a newly built window takes over from an
// earlier one; use one at a time. g_settings is read without a null check and must exist before
// the editor asks for the raster or a default, whereas a missing g_project_store is passed on as
// null.
class Logic_Test_Window : public CZT_Forgel_Main, public ZT_Logic_Host {
public:
    Logic_Test_Window() : CZT_Forgel_Main(nullptr)
    {
        auto *central = new QWidget(this);
        auto *row = new QHBoxLayout(central);
        form = new CZT_Logic_Main_Form(central);
        row->addWidget(form, 1);
        // The layout makes the palette a child of central although it is a member. That works
        // because members are destroyed before the QWidget base deletes its children, and the
        // palette then leaves its parent's list by itself.
        row->addWidget(&palette);
        setCentralWidget(central);
        page_tree = new CZT_Dlg_Logic_Select_Page(form);
        page_tree_widget = new QDockWidget(page_tree->windowTitle(), this);
        page_tree_widget->setObjectName(QStringLiteral("dock_logic_pages"));
        // setWidget() makes the dock widget the parent of the page tree, so deleting the form in
        // the destructor does not take it along as a child.
        page_tree_widget->setWidget(page_tree);
        addDockWidget(Qt::LeftDockWidgetArea, page_tree_widget);
        pins = new CZT_Dlg_LOGIC_Properties_Addr;
        pins_widget = new QDockWidget(pins->windowTitle(), this);
        pins_widget->setObjectName(QStringLiteral("dock_logic_pins"));
        // Built without a parent; from here the dock widget owns it.
        pins_widget->setWidget(pins);
        addDockWidget(Qt::RightDockWidgetArea, pins_widget);
        // Floating, so that the editor keeps the whole window.
        page_tree_widget->setFloating(true);
        pins_widget->setFloating(true);
        page_tree_widget->setGeometry(0, 0, 220, 320);
        pins_widget->setGeometry(0, 340, 420, 300);
        // connect_tool() and disconnect_tool() read isChecked(), and setChecked() has no effect on
        // an action that is not checkable.
        act_connect.setCheckable(true);
        act_disconnect.setCheckable(true);
        act_connect.setText(QStringLiteral("Verbinden"));
        act_disconnect.setText(QStringLiteral("Trennen"));
        for (int id : logic_block_type_ids()) {
            // The third argument becomes the item's type(), which is how a palette row carries its
            // block type id. The null parent leaves the insertion to addItem().
            auto *item = new QListWidgetItem(logic_type_title(id), nullptr, id);
            palette.addItem(item);
        }
        // Installed after the form, the page tree and the pin dock exist, because the host's
        // methods hand these out or call them. While they are being built, this constructor has
        // not yet made the window their host.
        set_logic_host(this);
        gui.m_app = false;
        gui.play_flag = &m_play;
        gui.m_gui_editor = &gui_editor;
        gui_editor.dock = &dock;
        set_gui_host(&gui);
        g_workbench_local_help = &Logic_Test_Window::record_help;
        // The list is shared by all windows of the process; without this, pages opened in an
        // earlier test would be counted here.
        help_pages().clear();
    }
    ~Logic_Test_Window() override
    {
        // Withdraws only its own registration; a host installed since then stays in place.
        if (logic_host() == this)
            set_logic_host(nullptr);
        if (gui_host() == &gui)
            set_gui_host(nullptr);
        g_workbench_local_help = nullptr;
        // Deleted by hand while the palette, the dock and the visual host still exist. Left to the
        // base class, the form would go after these members. The hosts are withdrawn first, so the
        // form's destructor does not find this window through them.
        delete form;
        form = nullptr;
    }

    // The window's own operations.
    void tick(int ms) override
    {
        if (form)
            form->tick(ms);
    }
    // The visualisation page shown, as the test sets it.
    CZT_Gui_Control_Container *current_page() override { return gui_page; }
    void set_modified(bool modified) override
    {
        // Recorded first, then passed to the real window, so its own handling of the mark still
        // runs.
        project_modified_calls.append(modified);
        CZT_Forgel_Main::set_modified(modified);
    }
    void on_connect(bool connected, ZT_Routes::_route route) override
    {
        connects.append(connected);
        // The log-in belongs to one connection.
        logged_in = false;
        if (connected) {
            // Goes straight to the client and not through send_text() below, so the log-in does
            // not appear in sent.
            g_network_client->send_text(zt_msg::k_login_workbench, route.serialize());
        } else {
            // Going offline takes effect at once, while going online waits for the messages
            // handled in on_message().
            m_online = false;
            if (form)
                form->set_online(false);
        }
    }
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override
    {
        // A null message is recorded as id 0 and still passed on to the form.
        messages.append(msg ? msg->id : 0u);
        // Set before the form gets the message, so a form that asks is_logged_in() while handling
        // it already sees true.
        if (msg && msg->id == zt_msg::k_login_ok)
            logged_in = true;
        // Counts only after the log-in: k_login_ok and then k_update_finished brings the form
        // online, but k_update_finished alone leaves it offline until another one follows the
        // log-in.
        if (msg && msg->id == zt_msg::k_update_finished && logged_in) {
            m_online = true;
            if (form)
                form->set_online(true);
        }
        // The form syncs its pages before it is handed the same message further down.
        if (msg && msg->id == zt_msg::k_logic_end && form)
            form->sync_pages(false);
        if (form)
            form->on_message(msg, reinterpret_cast<const char *>(data));
    }
    void on_telegram(ZT_Addr_Tgm tgm) override
    {
        if (form)
            form->on_telegram(tgm);
    }
    // Login/Play switched (flag first, then the form).
    void set_play(bool on)
    {
        // on_play_changed() may ask play(), and the visual host reads the same flag, so both must
        // already find the new value.
        m_play = on;
        form->on_play_changed(on);
    }

    // ZT_Logic_Host
    ZT_Project_Store *store() override { return g_project_store; }
    bool play() const override { return m_play; }
    // Recorded with the number of texts sent before it.
    void leave_play() override
    {
        // Taken before set_play(), so texts the form sends because of the switch are not included.
        // After three texts the entry is 3, which is also the index in sent of the first text that
        // follows.
        play_left_at.append(sent.size());
        set_play(false);
    }
    QString default_longitude() const override { return g_settings->m_str_default_longitude; }
    QString default_latitude() const override { return g_settings->m_str_default_latitude; }
    QString default_mail_recipient() const override { return g_settings->m_str_mail_recipient; }
    QString default_panel_password() const override { return g_settings->m_str_panel_password; }
    bool connected() const override { return g_network_client && g_network_client->is_connected(); }
    bool is_logged_in() const override { return logged_in; }
    bool send_text(unsigned int id, const QByteArray &text) override
    {
        // Recorded before the attempt, so sent also holds texts that could not go out; only the
        // return value tells the difference. send_cmd() and send_data() leave no record.
        sent.append(qMakePair(id, text));
        sent_waits.append(qMakePair(id, wait_cursor_depth()));
        return g_network_client && g_network_client->send_text(id, text);
    }
    bool send_cmd(unsigned int id) override { return g_network_client && g_network_client->send_cmd(id); }
    bool send_data(unsigned int id, const QByteArray &data) override
    {
        return g_network_client && g_network_client->send_data(id, data);
    }
    bool upload_logic_pages() override
    {
        ++uploads;
        // The leading :: selects the free function; without it the method would call itself
        // without end.
        return ::upload_logic_pages();
    }
    int raster_on() const override { return int(g_settings->m_raster_on_logic); }
    int raster_move() const override { return int(g_settings->m_raster_move___); }
    int raster_view() const override { return int(g_settings->m_raster_view___); }
    bool house_state_notice_due() const override { return g_settings->m_warning_schweiz != 0; }
    void house_state_notice_shown() override
    {
        // Saved at once, so the notice is no longer due after the settings are loaded again
        // either.
        g_settings->m_warning_schweiz = 0;
        g_settings->save_settings();
    }
    // A drop sent by a test has no drag source; palette_source_for_test
    // stands in for it.
    QListWidget *palette_list(const QObject *source) override
    {
        if (source == &palette || (!source && palette_source_for_test == &palette))
            return &palette;
        return nullptr;
    }
    ZT_Address_Dock *address_dock() override { return &dock; }
    bool connect_tool() const override { return act_connect.isChecked(); }
    bool disconnect_tool() const override { return act_disconnect.isChecked(); }
    // setChecked() does not emit triggered(), and no slot is connected here, so checking one tool
    // leaves the other as it is. Only logic_connect() and logic_disconnect() release the opposite
    // tool.
    void set_connect_tool(bool checked) override { act_connect.setChecked(checked); }
    void set_disconnect_tool(bool checked) override { act_disconnect.setChecked(checked); }
    void logic_connect() override
    {
        // The other tool is released before the form updates its cursor, so the two are not both
        // checked at that point. The action of this tool is not touched; the caller checks it.
        act_disconnect.setChecked(false);
        form->update_connect_cursor();
    }
    void logic_disconnect() override
    {
        act_connect.setChecked(false);
        form->update_disconnect_cursor();
    }
    // The action's enabled state is the only record. A QAction starts enabled, so true before the
    // first call says nothing about the editor.
    void set_undo_enabled(bool enabled) override { act_undo.setEnabled(enabled); }
    void set_redo_enabled(bool enabled) override { act_redo.setEnabled(enabled); }
    void set_tools_enabled(bool enabled) override
    {
        act_connect.setEnabled(enabled);
        act_disconnect.setEnabled(enabled);
    }
    void rebuild_navigator() override { ++navigator_rebuilds; }
    void select_navigator_page(const QString &guid) override { navigator_pages.append(guid); }
    CZT_Dlg_Logic_Select_Page *page_tree_dock() override { return page_tree; }
    CZT_Dlg_LOGIC_Properties_Addr *pin_address_dock() override { return pins; }
    void rebuild_page_tree() override
    {
        ++page_tree_rebuilds;
        // Counted above, then the interface's own implementation does the work. The class name is
        // needed, as a plain call would come back to this method.
        ZT_Logic_Host::rebuild_page_tree();
    }
    void show_block_pins(CZT_Logic_Control *block) override
    {
        // A null block is recorded as well, so the list shows each call and not just the blocks
        // displayed.
        pin_dock.append(block);
        ZT_Logic_Host::show_block_pins(block);
    }
    void search_logic_connection(const QString &name) override { connection_searches.append(name); }
    void help_local(const QString &url) override
    {
        // Takes the way through the global hook, so a test that installs its own function there
        // receives these pages instead of help_pages().
        if (g_workbench_local_help)
            g_workbench_local_help(url);
    }

    static QStringList &help_pages()
    {
        // A static local is created on first use and needs no definition outside the header. It
        // lets the static record_help() store pages without a window object.
        static QStringList pages;
        return pages;
    }
    static void record_help(const QString &page) { help_pages().append(page); }

    // The sent texts of one id.
    QList<QByteArray> sent_texts(unsigned int id) const
    {
        // Keeps sending order: with (500, a), (501, b), (500, c) in sent, id 500 gives a, c.
        QList<QByteArray> out;
        for (const auto &s : sent)
            if (s.first == id)
                out.append(s.second);
        return out;
    }
    QList<unsigned int> sent_ids() const
    {
        // One entry per text with repeats kept, so a test can compare the whole sequence of an
        // upload.
        QList<unsigned int> out;
        for (const auto &s : sent)
            out.append(s.first);
        return out;
    }

    // Null once the destructor has deleted it, which is what the checks in tick(), on_connect(),
    // on_message() and on_telegram() rely on.
    CZT_Logic_Main_Form *form = nullptr;
    Logic_Test_Gui_Host gui;
    Gui_Test_Editor gui_editor;
    CZT_Gui_Control_Container *gui_page = nullptr;
    QListWidget palette;
    QObject *palette_source_for_test = nullptr;
    Logic_Test_Address_Dock dock;
    CZT_Dlg_Logic_Select_Page *page_tree = nullptr;
    CZT_Dlg_LOGIC_Properties_Addr *pins = nullptr;
    QDockWidget *page_tree_widget = nullptr;
    QDockWidget *pins_widget = nullptr;
    QStringList connection_searches;
    QAction act_connect{nullptr};
    QAction act_disconnect{nullptr};
    QAction act_undo{nullptr};
    QAction act_redo{nullptr};

    QList<bool> project_modified_calls;
    QList<bool> connects;
    QList<unsigned int> messages;
    QList<QPair<unsigned int, QByteArray>> sent;
    // Each text's id with the wait cursor's depth when it was sent.
    QList<QPair<unsigned int, int>> sent_waits;
    // The blocks passed to show_block_pins(), not owned; an entry may point to a block that has
    // since been deleted.
    QList<CZT_Logic_Control *> pin_dock;
    QStringList navigator_pages;
    int navigator_rebuilds = 0;
    int page_tree_rebuilds = 0;
    int uploads = 0;
    QList<int> play_left_at;
    // Set by k_login_ok and cleared on each connect and each drop, so it does not carry over to
    // the next connection.
    bool logged_in = false;
};
