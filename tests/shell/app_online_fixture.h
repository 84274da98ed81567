// For each test function: a working folder of its own (settings pointing
// there, the local project's path) and a fake controller on loopback.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include "support/fake_controller.h"
#include "tst_app_support.h"

struct App_Online_Fixture {
    QTemporaryDir *m_dir = nullptr;
    tt::Fake_Controller *m_fake = nullptr;
    QString m_local;

    bool fixture_up()
    {
        app_clear_settings();
        m_dir = new QTemporaryDir;
        app_settings(m_dir->path());
        m_local = m_dir->path() + QStringLiteral("/zt_app.ztp");
        m_fake = new tt::Fake_Controller;
        return m_fake->listen();
    }
    void fixture_down()
    {
        delete m_fake;
        m_fake = nullptr;
        delete m_dir;
        m_dir = nullptr;
        app_clear_settings();
    }
};
