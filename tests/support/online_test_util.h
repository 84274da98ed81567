// Helpers of the dialog and editor tests: answering message boxes, popup
// menus, text prompts and other modal dialogs from a timer, clicks through
// a menu bar, screenshots, a recording engineering window.
#pragma once

#include "support/test_util.h"
#include "support/test_shots.h"
#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "net/zt_address_dock.h"
#include "net/zt_online_host.h"
#include "store/zt_project_store.h"

namespace ot {

// Polls the top-level widgets every 20 ms: each visible QMessageBox is
// recorded and answered (next queued button, else No when present, else
// Ok); a popup menu triggers the entry of the next queued menu text (none
// queued or no such entry: closed); a text prompt is recorded and takes the
// next queued text (a null text or none queued: cancelled); other visible
// dialogs go to the dialog handler.
class Box_Watcher : public QObject {
public:
    Box_Watcher()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
        qApp->installEventFilter(this);
    }

    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;
    QList<QMessageBox::StandardButton> answers;
    QStringList menu_choices;
    QStringList menu_entries; // entries of every menu seen, "|"-joined per menu
    // A prompt answer: Return pressed on the proposal as it stands.
    static QString return_key() { return QStringLiteral("\x1b<Return>"); }
    QStringList prompt_answers;
    QStringList prompt_labels;
    // What each prompt proposed (its number for a number prompt).
    QStringList prompt_values;
    // Whether each text prompt showed its text masked.
    QList<bool> prompt_masked;
    // Returns true when it handled (closed) the widget.
    std::function<bool(QWidget *)> dialog_handler;

    void clear()
    {
        texts.clear();
        titles.clear();
        icons.clear();
        menu_entries.clear();
        prompt_labels.clear();
        prompt_values.clear();
        prompt_masked.clear();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            m_shown_at[watched] = ++m_shows;
        return false;
    }

private:
    void poll()
    {
        // Windows opened within one poll are answered in the order they
        // opened (the application's list has none).
        auto widgets = QApplication::topLevelWidgets();
        std::stable_sort(widgets.begin(), widgets.end(), [this](QWidget *a, QWidget *b) {
            return m_shown_at.value(a) < m_shown_at.value(b);
        });
        for (QWidget *w : widgets) {
            if (!w->isVisible())
                continue;
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                texts << box->text();
                titles << box->windowTitle();
                icons << box->icon();
                QAbstractButton *b = nullptr;
                if (!answers.isEmpty())
                    b = box->button(answers.takeFirst());
                if (!b)
                    b = box->button(QMessageBox::No);
                if (!b)
                    b = box->button(QMessageBox::Ok);
                if (b)
                    b->click();
                else
                    box->reject();
                return;
            }
            if (auto *menu = qobject_cast<QMenu *>(w)) {
                // A menu whose submenu is open waits: the next choice is the submenu's.
                const QList<QAction *> actions = menu->actions();
                if (std::any_of(actions.begin(), actions.end(),
                                [](QAction *a) { return a->menu() && a->menu()->isVisible(); }))
                    continue;
                QStringList entries;
                QAction *pick = nullptr;
                const QString wanted = menu_choices.isEmpty() ? QString() : menu_choices.takeFirst();
                for (QAction *a : menu->actions()) {
                    entries << a->text();
                    if (!wanted.isEmpty() && a->text() == wanted)
                        pick = a;
                }
                menu_entries << entries.join(QLatin1Char('|'));
                if (pick) {
                    // Return on the active entry: exec() then returns it.
                    menu->setActiveAction(pick);
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(menu, &press);
                }
                // A submenu chosen stays open with its menu.
                if (menu->isVisible() && !(pick && pick->menu()))
                    menu->close();
                return;
            }
            if (auto *prompt = qobject_cast<QInputDialog *>(w)) {
                prompt_labels << prompt->labelText();
                const bool number = prompt->inputMode() == QInputDialog::IntInput;
                prompt_values << (number ? QString::number(prompt->intValue()) : prompt->textValue());
                prompt_masked << (!number && prompt->textEchoMode() == QLineEdit::Password);
                const QString answer = prompt_answers.isEmpty() ? QString() : prompt_answers.takeFirst();
                if (answer == return_key()) {
                    QWidget *target = prompt->focusWidget() ? prompt->focusWidget() : prompt;
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(target, &press);
                    return;
                }
                bool is_number = false;
                const int value = answer.toInt(&is_number);
                if (answer.isNull()) {
                    prompt->reject();
                } else if (number) {
                    // A number prompt keeps its proposal unless given a number.
                    if (is_number)
                        prompt->setIntValue(value);
                    prompt->accept();
                } else {
                    prompt->setTextValue(answer);
                    prompt->accept();
                }
                return;
            }
            if (dialog_handler && w->isModal() && dialog_handler(w))
                return;
        }
    }

    QTimer m_timer;
    QHash<QObject *, quint64> m_shown_at;
    quint64 m_shows = 0;
};

// Clicks with the mouse through the window's menu bar: the title path[0],
// then each further entry in the menu the last click opened. False when an
// entry is missing or disabled or its menu does not open (open menus are
// closed then).
inline bool click_menu_path(QMenuBar *bar, const QStringList &path)
{
    const auto find = [](const QList<QAction *> &actions, const QString &text) -> QAction * {
        for (QAction *a : actions)
            if (a->text() == text)
                return a;
        return nullptr;
    };
    QAction *title = find(bar->actions(), path.value(0));
    if (!title || !title->menu() || !title->isEnabled())
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
    QMenu *menu = title->menu();
    for (int i = 1; i < path.size(); ++i) {
        QAction *entry = find(menu->actions(), path.at(i));
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }) || !entry || !entry->isEnabled()) {
            title->menu()->close();
            return false;
        }
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        if (entry->menu())
            menu = entry->menu();
    }
    return true;
}

// Renders the widget and stores it as <folder>/<file>.png in the pictures
// folder (support/test_shots.h); `name` is "<folder>/<file>".
inline bool screenshot(QWidget *w, const QString &name)
{
    return w->grab().save(tarno_test::shot_path(name.section(QLatin1Char('/'), 0, 0),
                                                name.section(QLatin1Char('/'), 1) + QStringLiteral(".png")));
}

class Fake_Dock : public ZT_Address_Dock {
public:
    void set_modified(bool modified) override { calls.append(modified); }
    QList<bool> calls;
};

class Fake_Host : public ZT_Online_Host {
public:
    void sync_all(bool to_project) override
    {
        sync_calls.append(to_project);
        if (on_sync)
            on_sync();
    }
    void set_modified(bool modified) override { modified_calls.append(modified); }
    // As the window: every editor into the project, then the store's save.
    bool write_project(bool stamp) override
    {
        write_calls.append(stamp);
        sync_all(true);
        return g_project_store && g_project_store->save(stamp, true);
    }
    void online_logout() override
    {
        ++logouts;
        if (on_logout)
            on_logout();
    }
    bool play() const override { return m_play; }
    ZT_Address_Dock *address_dock() override { return &dock; }
    // The rest of the shared core: the program's store, not connected.
    ZT_Project_Store *store() override { return g_project_store; }
    bool connected() const override { return false; }
    bool send_text(unsigned int, const QByteArray &) override { return false; }
    bool send_cmd(unsigned int) override { return false; }
    bool send_data(unsigned int, const QByteArray &) override { return false; }

    QList<bool> sync_calls;
    QList<bool> modified_calls;
    QList<bool> write_calls;
    int logouts = 0;
    bool m_play = false;
    Fake_Dock dock;
    std::function<void()> on_sync;
    std::function<void()> on_logout;
};

} // namespace ot
