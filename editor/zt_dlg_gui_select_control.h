// The control list of the visualisation editor: one row per control of
// the shown page, in the page's order; a click selects the control, the
// arrow buttons move the current control one place in the page's list.
#pragma once

#include <QWidget>

class CZT_Gui_Control;
class CZT_Gui_Control_Container;
class QTreeWidgetItem;

namespace Ui {
class CZT_Dlg_Gui_Select_Control;
}

class CZT_Dlg_Gui_Select_Control : public QWidget {
    Q_OBJECT
public:
    explicit CZT_Dlg_Gui_Select_Control(QWidget *parent = nullptr);
    ~CZT_Dlg_Gui_Select_Control() override;

    // The rows of the page's controls; null empties the list.
    void load_page(CZT_Gui_Control_Container *page);
    // The control's row current, without feedback to the page.
    void select_control(CZT_Gui_Control *control);

public slots:
    void on_m_toolButton_Control_Auf_clicked();
    void on_m_toolButton_Control_Ab_clicked();
    void on_m_treeWidget_Controls_itemClicked(QTreeWidgetItem *item, int column);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void move_current(int step);

    Ui::CZT_Dlg_Gui_Select_Control *ui;
    bool m_guard = false;
};
