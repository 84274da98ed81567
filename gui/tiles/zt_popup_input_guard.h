// Ends a press with the popup it hid.
//
// A popup hidden by the press it took (its close cross, its title bar, an
// answer key) takes the rest of that press with it: the moves and the release
// that follow reach nothing beneath it. Every other press, move and release
// goes where Qt delivers it, beside shown popups as well.
#pragma once

#include <QObject>
#include <QPointer>

class CZT_Gui_Control_Popup_Base;
class QWidget;

class ZT_Popup_Input_Guard : public QObject {
    Q_OBJECT
public:
    // The guard of the application, filtering its events from the first use.
    static ZT_Popup_Input_Guard *instance();

    void popup_hidden(CZT_Gui_Control_Popup_Base *popup);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ZT_Popup_Input_Guard(QObject *parent) : QObject(parent) {}

    enum class Press { None, Passed, Swallowed };

    Press m_press = Press::None;
    // The popup that took the current press.
    QPointer<CZT_Gui_Control_Popup_Base> m_press_popup;
    // The first receiver of the current press.
    QPointer<QWidget> m_press_target;
};
