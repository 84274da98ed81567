// Shared pieces of the discovery, wizard and target list tests.
#pragma once

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "model/zt_routes.h"
#include "store/zt_project_store.h"
#include "support/test_shots.h"

namespace wz {

template <class Pred> bool wait_for(Pred pred, int timeout_ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeout_ms)
            return pred();
        QTest::qWait(5);
    }
    return true;
}

// Answers the next message box with `button` and keeps what it said.
struct Box_Reply {
    QString title;
    QString text;
    int count = 0;
    QMessageBox::StandardButton button = QMessageBox::Ok;
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;

    void arm(QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        button = answer;
        watch([this](QMessageBox *box) {
            if (QAbstractButton *b = box->button(button))
                b->click();
            else
                box->reject();
        });
    }

    // Answered from the keyboard: `key` pressed on the box.
    void arm_key(Qt::Key key)
    {
        watch([key](QMessageBox *box) { QTest::keyClick(box, key); });
    }

    void watch(const std::function<void(QMessageBox *)> &answer)
    {
        QTimer *t = new QTimer;
        t->setInterval(10);
        QObject::connect(t, &QTimer::timeout, t, [this, t, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            ++count;
            title = box->windowTitle();
            text = box->text();
            QAbstractButton *def = box->defaultButton();
            default_button = def ? box->standardButton(def) : QMessageBox::NoButton;
            t->stop();
            t->deleteLater();
            answer(box);
        });
        t->start();
    }
};

// A fresh project file with the given routes, installed as g_project_store.
struct Store_Fixture {
    QTemporaryDir dir;
    std::unique_ptr<ZT_Project_Store> store;

    QByteArray path() const { return dir.filePath(QStringLiteral("p.ztp")).toUtf8(); }

    bool open()
    {
        if (!dir.isValid())
            return false;
        store.reset(new ZT_Project_Store);
        if (!store->load(path()) || !store->create_tables())
            return false;
        store->m_project.m_tm_modified = 1600000000;
        g_project_store = store.get();
        return store->save(false, true);
    }
    ~Store_Fixture() { g_project_store = nullptr; }

    ZT_Routes &routes() { return store->m_routes; }

    // The routes as the file holds them.
    ZT_Routes reloaded() const
    {
        ZT_Project_Store other;
        ZT_Routes out;
        if (other.load(path()))
            out = other.m_routes;
        return out;
    }
    int64_t reloaded_modified() const
    {
        ZT_Project_Store other;
        return other.load(path()) ? other.m_project.m_tm_modified : -1;
    }
};

inline ZT_Routes::_route route(const char *name, const char *ip, int relay = 0, const char *mail = "")
{
    ZT_Routes::_route r;
    r.m_use_zt_dns_svr = relay;
    r.m_str_name = name;
    r.m_str_ip = ip;
    r.m_str_mail = mail;
    r.m_str_user = "root";
    r.m_str_passwd_md5 = "0123456789abcdef0123456789abcdef";
    r.m_str_passwd_md5_online = "fedcba9876543210fedcba9876543210";
    return r;
}

inline QStringList names(const ZT_Routes &routes)
{
    QStringList out;
    for (const ZT_Routes::_route &r : routes.m_list_route)
        out << QString::fromUtf8(r.m_str_name);
    return out;
}

inline void set_common(const char *key, const QVariant &value)
{
    QSettings s(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    if (value.isValid())
        s.setValue(QLatin1String(key), value);
    else
        s.remove(QLatin1String(key));
    s.sync();
}

// Saves a picture of the widget in the pictures folder "wizard"; false
// when the grab came out empty or the picture was not saved.
inline bool shot(QWidget *w, const char *name)
{
    QCoreApplication::processEvents(); // pending layout requests, as on screen
    const QPixmap pm = w->grab();
    if (pm.isNull() || pm.width() < 10 || pm.height() < 10)
        return false;
    return pm.save(tarno_test::shot_path(QStringLiteral("wizard"), QLatin1String(name) + QLatin1String(".png")));
}

} // namespace wz
