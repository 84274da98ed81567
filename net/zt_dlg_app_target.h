// "Auswahl Zielsystem": the operator's list of the project's stored targets.
// The operator picks one (handed back as m_selected_index after the dialog
// finished accepted) or deletes targets; deletions are saved at once, into
// the routes as the file holds them.
#pragma once

#include <QDialog>

class QListWidgetItem;

namespace Ui {
class CZT_Dlg_App_Target;
}

class CZT_Dlg_App_Target : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Dlg_App_Target(QWidget *parent = nullptr);
    ~CZT_Dlg_App_Target() override;

    int selected_index() const { return m_selected_index; }

    // The route index chosen; the current route index at construction
    // until OK takes a valid row.
    int m_selected_index = 0;

public slots:
    void on_m_pushButton_ok_clicked();
    void on_m_pushButton_cancel_clicked();
    void on_m_listWidget_itemClicked(QListWidgetItem *item);
    void on_m_listWidget_itemDoubleClicked(QListWidgetItem *item);
    void on_m_pushButton_delete_clicked();

private:
    void enable_buttons(bool on);
    // One row per stored route; the row `current` is made current (none
    // when it is outside the list). True when a row is current.
    bool fill_list(int current);

    Ui::CZT_Dlg_App_Target *ui;
};

// The current route index after the route at `removed` left a list that
// now holds `count` routes: one place down when the removed route stood
// before it; past the end it becomes the last route (0 for an empty list).
unsigned int zt_route_default_after_removal(unsigned int current, int removed, int count);
