// The message boxes of the online dialogs, the hardware pages and the
// logic editor: one title, plain text, opened without a loop of their own.
#pragma once

#include <QMessageBox>

class QString;
class QWidget;

// Title of every message box of the online dialogs.
constexpr const char k_zt_box_title[] = "tarnovalis";

// A box with that title, the text as plain text and Ok, opened window-modal
// with open() once the caller has returned: no loop of its own, so a
// message handler that asks for it returns and reading goes on. It deletes
// itself when closed.
QMessageBox *zt_open_box(QWidget *parent, QMessageBox::Icon icon, const QString &text);
