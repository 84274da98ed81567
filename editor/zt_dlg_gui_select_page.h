// The page tree dock of the visualisation editor: one row per tab of the
// main form, in tab order, with the orientation icon, name and hidden GUID.
// A click shows the page; the arrow buttons move the shown page one place.
#pragma once

#include <QPointer>
#include <QWidget>

class CZT_Gui_Main_Form;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class CZT_Dlg_GUI_Select_Page;
}

class CZT_Dlg_GUI_Select_Page : public QWidget {
    Q_OBJECT
public:
    explicit CZT_Dlg_GUI_Select_Page(CZT_Gui_Main_Form *form, QWidget *parent = nullptr);
    ~CZT_Dlg_GUI_Select_Page() override;

    void rebuild_tree();
    void select_page_at(int index);
    void select_page_by_guid(const QString &guid);
    QTreeWidget *tree() const;

public slots:
    void on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_toolButton_Auf_clicked();
    void on_toolButton_Ab_clicked();

private:
    void move_page(int step);
    void select_item(QTreeWidgetItem *item);

    Ui::CZT_Dlg_GUI_Select_Page *ui;
    QPointer<CZT_Gui_Main_Form> m_form;
    bool m_selecting = false;
};
