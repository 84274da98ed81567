// The project navigator: the project's logic and visualisation pages as a
// tree; a click shows the page in its view.
#pragma once

#include <QWidget>

class CZT_Forgel_Main_Dev;
class QTreeWidget;
class QTreeWidgetItem;

class CZT_Dlg_Project_Navi : public QWidget {
    Q_OBJECT
public:
    enum { k_role_guid = Qt::UserRole, k_role_view };

    CZT_Dlg_Project_Navi(CZT_Forgel_Main_Dev *window, QWidget *parent);

    // The rows again from the project's page records.
    void rebuild();
    // The page's row current; an empty GUID collapses the tree.
    void select_page(const QString &guid);
    QTreeWidget *tree() const { return m_tree; }

private slots:
    void slot_item_clicked(QTreeWidgetItem *item, int column);

private:
    CZT_Forgel_Main_Dev *m_window;
    QTreeWidget *m_tree;
};
