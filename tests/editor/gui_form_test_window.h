// The visualisation editor inside a test main window: a CZT_Forgel_Main
// (project store, network client) with the main form as central widget,
// the page tree dock beside it, and the pages' host, which is also the
// engineering window's editing services (recording every call, running the
// real page dialog, rebuilding the real page tree). It logs in (10,
// answered 11) when its client connects.
#pragma once

#include <QHBoxLayout>
#include <QTabWidget>
#include <QtTest>

#include "editor/zt_dlg_gui_page_properties.h"
#include "editor/zt_dlg_gui_select_page.h"
#include "editor/zt_gui_main_form.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "shell/zt_forgel_main.h"
#include "shell/zt_gui_translator.h"
#include "store/zt_project_store.h"
#include "support/gui_test_editor.h"
#include "support/gui_test_host.h"
#include "tarno_valis_common/zt_globals.h"

namespace gft {

class Form_Env : public Gui_Test_Host, public Gui_Test_Editor {
public:
    bool editor() const override { return true; }
    ZT_Gui_Editor *gui_editor() override { return this; }
    void set_modified(bool modified) override { window_modified.append(modified); }
    bool send_text(unsigned int id, const QByteArray &text) override
    {
        sent.append(id);
        return Gui_Test_Host::send_text(id, text);
    }
    bool run_page_properties(CZT_Gui_Control_Container *page) override
    {
        Gui_Test_Editor::run_page_properties(page);
        return CZT_Dlg_Gui_Page_Properties::run(page);
    }
    void rebuild_page_tree() override
    {
        Gui_Test_Editor::rebuild_page_tree();
        if (tree)
            tree->rebuild_tree();
    }
    void update_modified_state() override
    {
        Gui_Test_Editor::update_modified_state();
        if (form)
            form->update_modified_state();
    }

    CZT_Gui_Main_Form *form = nullptr;
    CZT_Dlg_GUI_Select_Page *tree = nullptr;
    QList<bool> window_modified;
    QList<unsigned int> sent;
};

inline ZT_GUI_Page page_record(const QByteArray &caption, int orientation = 0)
{
    ZT_GUI_Page p;
    p.m_str_caption = caption;
    p.m_str_guid = "{page-" + caption + "}";
    p.m_page_orientation = orientation;
    return p;
}

inline ZT_GUI_Control control_record(int typ, const QByteArray &guid, const QByteArray &page, QRect g)
{
    ZT_GUI_Control r;
    r.m_typ = typ;
    r.m_str_guid = guid;
    r.m_str_guid_parent_page = page;
    r.m_x = g.x();
    r.m_y = g.y();
    r.m_width = g.width();
    r.m_height = g.height();
    return r;
}

class Form_Test_Window : public CZT_Forgel_Main {
public:
    // language: the interface language the form and tree are built in.
    explicit Form_Test_Window(const QString &language = QStringLiteral("de")) : CZT_Forgel_Main(nullptr)
    {
        // After the window's own translator, so that this one is asked
        // first: the language stored in the shared program settings (which
        // other tests switch) does not matter, and stays untouched.
        if (m_translator.load_languages(language, QString()))
            QCoreApplication::installTranslator(&m_translator);
        g_app_mode = false;
        register_classic_controls();
        env.m_app = false;
        env.m_play = false;
        env.m_store = g_project_store;
        env.m_client = g_network_client;
        auto *central = new QWidget(this);
        auto *row = new QHBoxLayout(central);
        form = new CZT_Gui_Main_Form(central, &env);
        tree = new CZT_Dlg_GUI_Select_Page(form, central);
        row->addWidget(form, 1);
        row->addWidget(tree);
        setCentralWidget(central);
        env.form = form;
        env.tree = tree;
    }
    ~Form_Test_Window() override
    {
        env.form = nullptr;
        env.tree = nullptr;
        delete form;
        form = nullptr;
        QCoreApplication::removeTranslator(&m_translator);
    }

    QList<CZT_Gui_Control_Container *> pages() override
    {
        return form ? form->pages() : QList<CZT_Gui_Control_Container *>();
    }
    void on_connect(bool connected, ZT_Routes::_route route) override
    {
        logged_in = false;
        if (connected)
            g_network_client->send_text(zt_msg::k_login_workbench, route.serialize());
    }
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override
    {
        if (msg && msg->id == zt_msg::k_login_ok)
            logged_in = true;
        if (form)
            form->on_message(msg, data);
    }
    // Login/Play switched (flag first, then the form).
    void set_play(bool on)
    {
        env.m_play = on;
        form->on_play_changed(on);
    }
    // The project's pages as tabs.
    void load(const QList<ZT_GUI_Page> &pages, int last = 0)
    {
        g_project_store->m_gui_pages = pages;
        g_project_store->m_project.m_last_page_gui = last;
        form->sync_pages(false);
    }
    QTabWidget *tabs() const { return form->tab_widget(); }
    CZT_Gui_Control_Container *page(int i) const { return form->pages().value(i); }
    QStringList captions() const
    {
        QStringList out;
        for (CZT_Gui_Control_Container *c : form->pages())
            out << QString::fromUtf8(c->m_page.m_str_caption);
        return out;
    }

    CZT_GUITranslator m_translator;
    Form_Env env;
    CZT_Gui_Main_Form *form = nullptr;
    CZT_Dlg_GUI_Select_Page *tree = nullptr;
    bool logged_in = false;
};

} // namespace gft
