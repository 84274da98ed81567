// The operator window's target list ("Zielsystem") as the user works it:
// opened by the status button, a row clicked, a route deleted or chosen.
#pragma once

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/zt_forgel_main_app.h"
#include "net/zt_dlg_app_target.h"

// The list the status button opens, shown; null when none shows.
inline CZT_Dlg_App_Target *open_target_list(CZT_Forgel_Main_App &w)
{
    QTest::mouseClick(w.status_button(), Qt::LeftButton);
    auto *list = qobject_cast<CZT_Dlg_App_Target *>(w.target_list());
    return list && QTest::qWaitForWindowExposed(list) ? list : nullptr;
}

inline QListWidget *target_rows(QDialog *list)
{
    return list->findChild<QListWidget *>(QStringLiteral("m_listWidget"));
}

inline void click_target_row(QListWidget *rows, int row)
{
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, rows->visualItemRect(rows->item(row)).center());
}

// The chosen route deleted by its button, the question answered Yes.
inline void delete_target_route(QDialog *list)
{
    QTimer::singleShot(0, list, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("m_pushButton_delete")), Qt::LeftButton);
}

inline void accept_target_list(QDialog *list)
{
    QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("m_pushButton_ok")), Qt::LeftButton);
}
