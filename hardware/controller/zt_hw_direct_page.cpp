/*
 * Ties the page's frame to the controller link and opens message boxes without blocking the
 * caller. The frame follows the link on showing the page, on connection changes and on online
 * changes; until set_frame has been called these updates do nothing to it.
 */
#include "hardware/controller/zt_hw_direct_page.h"

#include <QAbstractButton>
#include <QFrame>
#include <QMessageBox>
#include <QMetaObject>

#include "net/zt_message_box.h"

CZT_HW_Direct_Page::CZT_HW_Direct_Page(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner)
{
}

void CZT_HW_Direct_Page::frame_by_link()
{
    if (m_frame)
        m_frame->setEnabled(link_up());
}

// Uses the state passed in rather than asking link_up.
void CZT_HW_Direct_Page::on_connect(bool connected)
{
    if (m_frame)
        m_frame->setEnabled(connected);
}

void CZT_HW_Direct_Page::set_online(bool online)
{
    CZT_HW_Settings_Base::set_online(online);
    frame_by_link();
}

void CZT_HW_Direct_Page::page_shown()
{
    sync_settings(false);
    frame_by_link();
}

// The box deletes itself on closing, so callers must not keep it. It is also the context of the
// queued call, which is dropped if the box is destroyed first.
void CZT_HW_Direct_Page::open_box(QMessageBox *box)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    // Queued: the box opens once the handler that asked for it returned.
    QMetaObject::invokeMethod(box, [box] { box->open(); }, Qt::QueuedConnection);
}

void CZT_HW_Direct_Page::info_later(const QString &text, QMessageBox::Icon icon)
{
    open_box(new QMessageBox(icon, QString::fromLatin1(k_zt_box_title), text, QMessageBox::Ok, this));
}

void CZT_HW_Direct_Page::question_later(const QString &text, std::function<void()> on_yes)
{
    auto *box = new QMessageBox(QMessageBox::Question, QString::fromLatin1(k_zt_box_title), text,
                                QMessageBox::Yes | QMessageBox::No, this);
    // Connected before the box is queued to open; any answer but Yes simply closes it.
    connect(box, &QMessageBox::buttonClicked, this, [box, on_yes](QAbstractButton *button) {
        if (box->standardButton(button) == QMessageBox::Yes && on_yes)
            on_yes();
    });
    open_box(box);
}
