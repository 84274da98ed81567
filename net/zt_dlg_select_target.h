// "Zielsystem auswählen": the engineering window's choice of the stored
// target to connect to. Shows the project's routes, edits name, address and
// e-mail in place (stored by OK), deletes routes and adds new ones through
// the connection wizard, which stores the route it adds. Else neither
// connects nor saves: what the user changed since the dialog was shown is
// kept as one change for the opener to make on the routes as the file holds
// them.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "model/zt_routes.h"

class CZT_Dlg_App_Wizard;
class QTreeWidgetItem;

namespace Ui {
class CZT_Dlg_Select_Target;
}

class CZT_Dlg_Select_Target : public QDialog {
    Q_OBJECT
public:
    enum Column {
        COL_NAME = 0,
        COL_IP = 1,
        COL_NET_ID = 2,
        COL_PLATFORM = 3,
        COL_SERIAL = 4,
        COL_5 = 5,
        COL_PASSWD_SVR = 6,
        COL_MAIL = 7,
        COL_PASSWD_ONLINE = 8,
        COL_DNS = 9,
        COL_10 = 10,
        COL_COUNT = 11
    };

    explicit CZT_Dlg_Select_Target(QWidget *parent = nullptr);
    ~CZT_Dlg_Select_Target() override;

    // false: fill the list from the routes; true: store the list's texts
    // and its current row into the routes.
    void sync_routes(bool store);
    void resize_columns();

    // The wizard of "Hinzufügen" (null until first used).
    CZT_Dlg_App_Wizard *wizard() const { return m_wizard; }

    // What the user changed since the dialog was shown, in order (deletions,
    // additions, the edited texts and, after OK, the chosen route made
    // current, found by identity or added back), as one change on routes.
    std::function<void(ZT_Routes &)> stored_change() const;
    // The project's routes in memory as they were when it was shown, or
    // as the file held them after the wizard stored a route.
    const ZT_Routes &routes_at_opening() const { return m_opened; }

public slots:
    void on_m_pushButton_Ok_clicked();
    void on_m_pushButton_Cancel_clicked();
    void on_m_pushButton_Search_clicked();
    void on_m_pushButton_Delete_clicked();
    void on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_m_treeWidget_itemActivated(QTreeWidgetItem *item, int column);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::CZT_Dlg_Select_Target *ui;
    CZT_Dlg_App_Wizard *m_wizard = nullptr;
    ZT_Routes m_opened;
    std::vector<std::function<void(ZT_Routes &)>> m_changes;
};
