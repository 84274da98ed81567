// A main window for the library and language dialogs: a CZT_Forgel_Main
// with a fixture project in its store and visualisation pages of real
// classic controls, recording what the dialogs mark; and the dialogs'
// questions answered by the test.
#pragma once

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "editor/zt_dlg_editor_base.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "shell/zt_forgel_main.h"
#include "store/zt_project_store.h"
#include "support/gui_test_host.h"
#include "support/test_util.h"
#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_local8bit.h"

namespace editor_test {

// Encodes a one-coloured picture. padded_to is a minimum size in bytes: 0 adds nothing, and a
// picture already longer is never cut.
inline QByteArray png_bytes(int w, int h, int padded_to = 0)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(40, 120, 200));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    // Bytes after the image's end leave the picture as it is.
    if (padded_to > bytes.size())
        bytes.append(QByteArray(padded_to - bytes.size(), '\0'));
    return bytes;
}

// True only if the file opened and write() took all the bytes; an empty array succeeds and leaves
// an empty file.
inline bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file that can't be opened and an empty one both give an empty array.
inline QByteArray read_disk(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using tt::png_header_only;

// Each pair is a parameter index, which must not be negative, and its value. The list grows up to
// that index, and skipped entries keep m_use_it at -1. A single pair with index 2 gives three
// entries: 0 and 1 with -1, 2 with 0. If an index comes twice, the later value stays.
inline ZT_GUI_Control control(int typ, const QList<QPair<int, QByteArray>> &params, const QByteArray &guid)
{
    ZT_GUI_Control r;
    r.m_typ = typ;
    r.m_width = 120;
    r.m_height = 40;
    r.m_str_guid = guid;
    for (const auto &p : params) {
        while (r.m_list_param.size() <= p.first) {
            ZT_GUI_Control::_param f;
            f.m_use_it = -1;
            r.m_list_param.append(f);
        }
        r.m_list_param[p.first].m_str_value = p.second;
        r.m_list_param[p.first].m_use_it = 0;
    }
    return r;
}

class Editor_Test_Window : public CZT_Forgel_Main {
public:
    // The application mode and the refresh function are shared by the whole process, so use one
    // window at a time. The refresh count restarts with each window.
    Editor_Test_Window() : CZT_Forgel_Main(nullptr)
    {
        g_app_mode = false;
        register_classic_controls();
        CZT_Forgel_Main::set_page_refresh(&editor_test_refresh);
        refreshed() = 0;
        m_host.m_app = false;
        m_host.m_play = false;
    }
    // The pages go while the refresh function is still set and the host they point to still
    // exists. After clear() the pointers in m_pages are stale.
    ~Editor_Test_Window() override
    {
        m_views.clear();
        CZT_Forgel_Main::set_page_refresh(nullptr);
    }

    bool open_project(const QString &path)
    {
        const QByteArray p = path.toUtf8();
        // A fixture on a temporary file: no waiting for the disk.
        if (!g_project_store->open(p, true) || !g_project_store->exec("PRAGMA synchronous=OFF") ||
            !g_project_store->create_tables() || !g_project_store->load(p) ||
            !g_project_store->exec("PRAGMA synchronous=OFF"))
            return false;
        m_host.m_store = g_project_store;
        return true;
    }
    bool put(const QString &name, const QByteArray &bytes)
    {
        return g_project_store->put_file(to_local8bit(name), bytes);
    }
    bool has(const QString &name)
    {
        QByteArray content;
        return g_project_store->get_file(to_local8bit(name), &content);
    }
    // The result of get_file() is dropped, so ask has() to tell a missing file from an empty one.
    QByteArray content(const QString &name)
    {
        QByteArray bytes;
        g_project_store->get_file(to_local8bit(name), &bytes);
        return bytes;
    }
    // A page of the given caption and background with its controls.
    CZT_Gui_Control_Container *add_page(const QByteArray &caption, const QByteArray &background,
                                        QList<ZT_GUI_Control> controls)
    {
        ZT_GUI_Page page;
        page.m_str_caption = caption;
        page.m_str_image_bg = background;
        // m_views owns the view; m_pages and the caller only borrow its container, which lives as
        // long as the window.
        m_views.emplace_back(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, page, &m_host));
        CZT_Gui_Control_Container *c = m_views.back()->m_container;
        for (ZT_GUI_Control &r : controls)
            c->create_control(r, true);
        m_pages << c;
        return c;
    }

    QList<CZT_Gui_Control_Container *> pages() override { return m_pages; }
    // Every call is noted before the base class acts, repeats included, so a test can check count
    // and order.
    void set_modified(bool modified) override
    {
        m_modified_calls << modified;
        CZT_Forgel_Main::set_modified(modified);
    }

    // Static because the refresh function is a plain function that gets no window.
    static int &refreshed()
    {
        static int n = 0;
        return n;
    }
    static void editor_test_refresh(CZT_Gui_Control_Container *page)
    {
        ++refreshed();
        gui_refresh_page(page);
    }

    // Must stay above m_views: members are destroyed in reverse order, and the pages hold a
    // pointer to this host.
    Gui_Test_Host m_host;
    std::vector<std::unique_ptr<CZT_Gui_Control_Container_Sv>> m_views;
    QList<CZT_Gui_Control_Container *> m_pages;
    QList<bool> m_modified_calls;
};

// Answers as the test says and keeps what was asked.
class Scripted_Questions : public ZT_Editor_Questions {
public:
    // Answers every question with the same value until the test changes it.
    bool ask_yes_no(QWidget *, const QString &text) override
    {
        asked << text;
        return yes;
    }
    void notice(QWidget *, const QString &text) override { notices << text; }
    bool import_failed_go_on(QWidget *, const QString &title, const QString &text,
                             QMessageBox::StandardButton stop) override
    {
        failure_titles << title;
        failures << text;
        stops << stop;
        return go_on;
    }
    QStringList open_files(QWidget *, const QString &title, const QString &filter, const QString &start) override
    {
        chooser << title + QLatin1Char('|') + filter;
        starts << start;
        return files;
    }
    // Shares its answer with save_file(), so a test that opens and then saves must set file in
    // between if the paths differ.
    QString open_file(QWidget *, const QString &title, const QString &filter, const QString &start) override
    {
        chooser << title + QLatin1Char('|') + filter;
        starts << start;
        return file;
    }
    // Notes no start folder, so starts can be shorter than chooser and the two can't be matched by
    // index.
    QString save_file(QWidget *, const QString &title, const QString &filter) override
    {
        chooser << title + QLatin1Char('|') + filter;
        return file;
    }
    QString folder(QWidget *, const QString &title, const QString &start) override
    {
        chooser << title;
        starts << start;
        return dir;
    }
    // The shape is rebuilt for each menu and covers its top level only. An action "Open", a
    // separator and a submenu "Language" with 3 actions give "Open", "-", "Language:3"; separators
    // inside a submenu count too.
    QAction *menu_choice(QMenu *menu) override
    {
        menu_shape.clear();
        for (QAction *a : menu->actions()) {
            if (a->menu())
                menu_shape << QStringLiteral("%1:%2").arg(a->text()).arg(a->menu()->actions().size());
            else
                menu_shape << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        return find(menu);
    }

    // Searches depth first and returns the first action whose data equals menu_code. A submenu's
    // own action is never a match, and a submenu without one lets the search go on with its next
    // neighbour. An empty menu_code finds nothing, so menu_choice() returns null as if no entry
    // was chosen.
    QAction *find(QMenu *menu) const
    {
        for (QAction *a : menu->actions()) {
            if (a->menu()) {
                if (QAction *inner = find(a->menu()))
                    return inner;
            } else if (!a->isSeparator() && a->data().toString() == menu_code && !menu_code.isEmpty()) {
                return a;
            }
        }
        return nullptr;
    }

    // Both flags start as true, so a dialog is told to go on unless the test says otherwise.
    bool yes = true;
    bool go_on = true;
    QStringList files;
    QString file;
    QString dir;
    QString menu_code;
    // The records from here on grow over the object's life, except menu_shape, so a test with
    // several steps must clear them or count on from before.
    QStringList asked;
    QStringList notices;
    QStringList failures;
    QStringList failure_titles;
    QList<QMessageBox::StandardButton> stops;
    QStringList chooser;
    QStringList starts;
    QStringList menu_shape;
};

} // namespace editor_test
