// The operator window with its dialogs and boxes replaced, recording what
// reaches the pages, or only kept from the screen; taps as the user makes
// them; helpers for project files in a temporary folder.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "app/zt_forgel_main_app.h"
#include "logger/zt_logger_main_form.h"
#include "net/zt_forgel_network_client.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_program_folders.h"
#include "store/zt_project_store.h"

struct App_Box {
    QMessageBox::Icon icon;
    QString text;
};

class Test_App : public CZT_Forgel_Main_App {
public:
    Test_App() : CZT_Forgel_Main_App(nullptr) {}

    QList<App_Box> boxes;
    QList<unsigned> page_messages;
    QList<bool> page_message_had_data;
    QList<int> page_ticks;
    int telegrams = 0;
    int wizards_made = 0;
    int target_lists_made = 0;
    int target_choice = 0;
    QString file_to_open;
    bool real_boxes = false; // the window's own boxes instead of recording them

    using CZT_Forgel_Main_App::closeEvent;

protected:
    QDialog *create_wizard() override
    {
        ++wizards_made;
        auto *d = new QDialog(this);
        d->setObjectName(QStringLiteral("test_wizard"));
        return d;
    }
    QDialog *create_target_list() override
    {
        ++target_lists_made;
        return new QDialog(this);
    }
    int target_list_choice(QDialog *) override { return target_choice; }
    QString choose_project_file() override { return file_to_open; }
    void show_box(QMessageBox::Icon icon, const QString &text) override
    {
        boxes.append({icon, text});
        if (real_boxes)
            CZT_Forgel_Main_App::show_box(icon, text);
    }
    void forward_message_to_pages(CZT_Network_Msg *msg, unsigned char *data) override
    {
        page_messages.append(msg->id);
        page_message_had_data.append(data != nullptr);
    }
    void forward_telegram_to_pages(const ZT_Addr_Tgm &) override { ++telegrams; }
    void tick_pages(int ms) override { page_ticks.append(ms); }
};

// The operator window with its boxes and dialogs kept from the screen; the
// pages, their hosts and the client are the window's own.
class Quiet_App : public CZT_Forgel_Main_App {
public:
    Quiet_App() : CZT_Forgel_Main_App(nullptr) {}

protected:
    QDialog *create_wizard() override { return new QDialog(this); }
    void show_box(QMessageBox::Icon, const QString &) override {}
};

// A mouse event straight to the widget, the button held as the user holds
// it.
inline void app_send_mouse(QWidget *w, QEvent::Type type, const QPoint &p)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void app_tap(QWidget *w, const QPoint &p)
{
    app_send_mouse(w, QEvent::MouseButtonPress, p);
    app_send_mouse(w, QEvent::MouseButtonRelease, p);
}

inline void app_clear_settings()
{
    for (const char *app : {"Global", "Common"})
        QSettings(QStringLiteral("tarnovalis-V2"), QLatin1String(app)).clear();
    QSettings(QStringLiteral("tarnovalis-APP-V2"), QStringLiteral("ViewState")).clear();
    QSettings(QStringLiteral("tarnovalis-APP-V2"), QStringLiteral("_ViewState_0")).clear();
}

// Settings the window reads while it is built.
inline void app_settings(const QString &working_dir, bool full_screen = false)
{
    QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    s.setValue(QStringLiteral("m_str_working_dir__"), working_dir);
    s.setValue(QStringLiteral("m_check_version_"), 0);
    s.setValue(QStringLiteral("_m_app_full_screen"), full_screen ? 1 : 0);
    s.setValue(QStringLiteral("m_app_netvar_update_in_background"), 0);
    s.sync();
}

inline ZT_Routes::_route app_route(const QByteArray &host, const QByteArray &user = "anna")
{
    ZT_Routes::_route r;
    r.m_str_ip = host;
    r.m_str_name = "controller";
    r.m_str_user = user;
    r.m_str_passwd_md5 = "0123456789abcdef0123456789abcdef";
    r.m_str_passwd_md5_online = r.m_str_passwd_md5;
    return r;
}

inline ZT_Routes::_route app_route_named(const QByteArray &name, const QByteArray &host)
{
    ZT_Routes::_route r = app_route(host);
    r.m_str_name = name;
    return r;
}

// An emptied project at path with the operator project's name, a GUID, a
// change stamp and routes, for the caller to fill and save.
inline bool app_start_project(ZT_Project_Store &store, const QByteArray &path, const QByteArray &guid, qint64 stamp,
                              const QList<ZT_Routes::_route> &routes, int current = 0)
{
    if (!store.load(path))
        return false;
    store.reset();
    store.create_tables();
    store.m_project.m_str_name = "zt_app.ztp";
    store.m_project.m_str_gud = guid;
    store.m_project.m_tm_modified = stamp;
    store.m_routes.m_list_route = routes;
    store.m_routes.m_route_default = unsigned(current);
    return true;
}

// Writes a project file with a GUID, a change stamp and routes.
inline bool app_write_project(const QByteArray &path, const QByteArray &guid, qint64 stamp,
                              const QList<ZT_Routes::_route> &routes, int current = 0)
{
    ZT_Project_Store store;
    if (!app_start_project(store, path, guid, stamp, routes, current))
        return false;
    const bool ok = store.save(false, true);
    store.close_project();
    return ok;
}

inline QByteArray app_read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
