// The project navigator: the pages the editors hold, visualisation pages
// under "Visualisierung" and logic pages under "Programm"; a click on a page
// shows it in its view.
#pragma once

#include <QWidget>

class CZT_Forgel_Main_Dev;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class CZT_Dlg_Project_Navi : public QWidget {
    Q_OBJECT
public:
    // Item types: which editor a row belongs to.
    enum { k_type_visu = 0, k_type_logic = 1 };
    // Column 1 (hidden) carries the page's GUID.
    enum { k_column_name = 0, k_column_guid = 1 };

    CZT_Dlg_Project_Navi(CZT_Forgel_Main_Dev *window, QWidget *parent);

    // The rows again from the editors' page tabs, in tab order; the open
    // branches and the current row stay as they were.
    void rebuild();
    // The page's row current; an empty GUID collapses the tree.
    void select_page(const QString &guid);
    QTreeWidget *tree() const { return m_tree; }

private slots:
    void on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column);

private:
    QToolButton *add_button(const char *name, const char *icon, const QString &text, const QString &tip);

    CZT_Forgel_Main_Dev *m_window;
    QTreeWidget *m_tree;
};
