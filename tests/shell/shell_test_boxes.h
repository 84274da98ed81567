// Closes the next message box that comes up and keeps what it said.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

struct Box_Catcher {
    QString title;
    QString text;
    int count = 0;
    std::function<void()> when_shown;

    // Polls for a modal box while the code under test runs its own loop.
    void arm()
    {
        QTimer *t = new QTimer(qApp);
        t->setInterval(10);
        QObject::connect(t, &QTimer::timeout, t, [this, t] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++count;
            title = box->windowTitle();
            text = box->text();
            if (when_shown)
                when_shown();
            box->accept();
            t->stop();
            t->deleteLater();
        });
        t->start();
    }
};
