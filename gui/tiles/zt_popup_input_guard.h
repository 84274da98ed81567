// Keeps the pointer inside the popups that are shown.
//
// Popups are listed in the order they were shown, each with its scope (the
// operator window, or the page in the workbench); the newest shown one of a
// scope is its top. A press inside a scope but outside all of its shown
// popups reaches nothing, and neither does the rest of that press (moves and
// release); neither do swipes and pinches of a page under a shown popup. A
// popup hidden by the press it took (its close cross, an answer key) takes
// the rest of that press with it, so its release reaches nothing beneath
// either.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class CZT_Gui_Control_Popup_Base;
class QWidget;

class ZT_Popup_Input_Guard : public QObject {
    Q_OBJECT
public:
    // The guard of the application, filtering its events from the first use.
    static ZT_Popup_Input_Guard *instance();

    void popup_shown(CZT_Gui_Control_Popup_Base *popup, QWidget *scope);
    void popup_hidden(CZT_Gui_Control_Popup_Base *popup);
    // The newest shown popup whose scope holds the widget, or null.
    CZT_Gui_Control_Popup_Base *top_over(QWidget *widget) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ZT_Popup_Input_Guard(QObject *parent) : QObject(parent) {}

    struct Entry {
        QPointer<CZT_Gui_Control_Popup_Base> popup;
        QPointer<QWidget> scope;
    };
    enum class Press { None, Passed, Swallowed };

    // Whether w may take a press: inside a shown popup of its scope (that
    // popup in *inside) or in no scope with a shown popup.
    bool passes(QWidget *w, CZT_Gui_Control_Popup_Base **inside) const;

    QList<Entry> m_shown;
    Press m_press = Press::None;
    // The popup that took the current press.
    QPointer<CZT_Gui_Control_Popup_Base> m_press_popup;
    // The first receiver of the current press.
    QPointer<QWidget> m_press_target;
};
