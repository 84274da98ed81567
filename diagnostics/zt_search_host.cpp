/*
 * Shows a notice as a modal box with one Ok button; plain text format keeps any markup in it
 * literal.
 */
#include "diagnostics/zt_search_host.h"

#include <QMessageBox>

void ZT_Search_Host::notice(QWidget *parent, const QString &text) { plain_notice(parent, text); }

void ZT_Search_Host::plain_notice(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("tarnovalis"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
