#include "net/zt_message_box.h"

QMessageBox *zt_open_box(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    auto *box = new QMessageBox(icon, QString::fromLatin1(k_zt_box_title), text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Queued: the box opens once the handler that asked for it returned.
    QMetaObject::invokeMethod(box, [box] { box->open(); }, Qt::QueuedConnection);
    return box;
}
