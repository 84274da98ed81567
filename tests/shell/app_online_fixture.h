// For each test function: a working folder of its own (settings pointing
// there, the local project's path), and for the online tests a fake
// controller on loopback; the log-in as the controller answers it.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include "model/zt_project.h"
#include "support/fake_controller.h"
#include "tst_app_support.h"

struct App_Folder_Fixture {
    QTemporaryDir *m_dir = nullptr;
    QString m_local;

    void folder_up()
    {
        app_clear_settings();
        m_dir = new QTemporaryDir;
        app_settings(m_dir->path());
        m_local = m_dir->path() + QStringLiteral("/zt_app.ztp");
    }
    void folder_down()
    {
        delete m_dir;
        m_dir = nullptr;
        app_clear_settings();
    }
};

// The log-in as the controller answers it, reporting the project of that
// GUID and change stamp.
inline bool app_log_in(tt::Fake_Controller &fake, const QByteArray &guid, qint64 stamp)
{
    if (!fake.wait_for_message(9))
        return false;
    fake.send_message(11);
    if (!fake.wait_for_message(305))
        return false;
    ZT_Project p;
    p.m_str_gud = guid;
    p.m_tm_modified = stamp;
    fake.send_message(103, tt::Fake_Controller::text(p.serialize()));
    return true;
}

struct App_Online_Fixture : App_Folder_Fixture {
    tt::Fake_Controller *m_fake = nullptr;

    bool fixture_up()
    {
        folder_up();
        m_fake = new tt::Fake_Controller;
        return m_fake->listen();
    }
    void fixture_down()
    {
        delete m_fake;
        m_fake = nullptr;
        folder_down();
    }

    // The window shown at 1100 x 760 and logged in, its project (change
    // stamp 1000) equal to the controller's: 33 sent.
    bool log_in_equal(QWidget &w, const QByteArray &guid)
    {
        w.resize(1100, 760);
        w.show();
        return app_log_in(*m_fake, guid, 1000) && m_fake->wait_for_message(33);
    }
};
