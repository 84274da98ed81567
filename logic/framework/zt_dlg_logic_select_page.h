// The page tree dock: one row per tab of the logic main form, in tab order,
// with the main- or sub-programme icon. A click shows the page; the arrow
// buttons move the shown page one place in the tab order.
#pragma once

#include <QPointer>
#include <QWidget>

class CZT_Logic_Main_Form;
class QIcon;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class CZT_Dlg_Logic_Select_Page;
}

class CZT_Dlg_Logic_Select_Page : public QWidget {
    Q_OBJECT
public:
    explicit CZT_Dlg_Logic_Select_Page(CZT_Logic_Main_Form *form, QWidget *parent = nullptr);
    ~CZT_Dlg_Logic_Select_Page() override;

    void rebuild();
    QTreeWidget *tree() const;

    // Moves the current tab of tabs one place (step -1 up, +1 down) under
    // the page's caption and icon and makes it current there; the new
    // index, or -1 when it is the first (last) tab or there is at most one.
    // The one move of the logic and the visualisation page trees.
    static int move_shown_page(QTabWidget *tabs, int step, const QString &caption, const QIcon &icon);

public slots:
    void on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_toolButton_Auf_clicked();
    void on_toolButton_Ab_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void move_page(int step);

    Ui::CZT_Dlg_Logic_Select_Page *ui;
    QPointer<CZT_Logic_Main_Form> m_form;
    bool m_busy = false;
};
