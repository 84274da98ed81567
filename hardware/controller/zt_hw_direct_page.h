// Base of the settings pages that act on the controller itself and keep
// nothing in the project (network, clock, password): the page's frame is
// enabled exactly while the link is up (on show, on_connect, set_online),
// the page stays enabled in Login/Play, and the boxes that answer the
// controller open after its read has returned, window-modal without a loop
// of their own, so reading goes on while they are open.
#pragma once

#include <QMessageBox>
#include <QWidget>
#include <functional>

#include "hardware/controller/zt_hw_settings_base.h"

class QFrame;

class CZT_HW_Direct_Page : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    CZT_HW_Direct_Page(QWidget *parent, ZT_HW_Form *owner);

    void on_connect(bool connected) override;
    void set_online(bool online) override;

    bool link_up() const { return m_owner && m_owner->connected(); }

protected:
    // The page's frame (m_frame_bg of its form), set after its form is built.
    void set_frame(QFrame *frame) { m_frame = frame; }
    // Shown: sync_settings(false), the frame by the link.
    void page_shown() override;
    void frame_by_link();

    // After the current read: an information box (or one of another
    // icon); a question whose Yes runs on_yes. Both titled "tarnovalis",
    // children of the page.
    void info_later(const QString &text, QMessageBox::Icon icon = QMessageBox::Information);
    void question_later(const QString &text, std::function<void()> on_yes);

private:
    void open_box(QMessageBox *box);

    QFrame *m_frame = nullptr;
};
