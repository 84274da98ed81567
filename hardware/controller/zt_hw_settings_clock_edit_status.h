// The group names ("Status") of the time switches: the list of names that a
// switching time's group number points into, in order. OK writes the list
// into the clock record's m_str_groups, each name followed by ';'.
#pragma once

#include <QDialog>

class QTreeWidget;
class ZT_Settings_Clock;

namespace Ui {
class CZT_HW_Settings_Clock_Edit_Status;
}

class CZT_HW_Settings_Clock_Edit_Status : public QDialog {
    Q_OBJECT
public:
    // record: the project's clock record, read now and written on OK.
    CZT_HW_Settings_Clock_Edit_Status(ZT_Settings_Clock *record, QWidget *parent = nullptr);
    ~CZT_HW_Settings_Clock_Edit_Status() override;

    // The names as written on OK.
    const QString &result_text() const { return m_result; }
    QTreeWidget *list() const;

public slots:
    void slot_button_up();
    void slot_button_down();
    void slot_button_add();
    void slot_button_del();
    void slot_button_edit();
    void slot_ok();
    void slot_cancel();

private:
    void add_row(const QString &name);
    void renumber();
    void move_current(int step);
    // A typed name: false (with a box) when it holds ';', which would split it.
    bool name_allowed(const QString &name);

    Ui::CZT_HW_Settings_Clock_Edit_Status *ui;
    ZT_Settings_Clock *m_record;
    QString m_result;
};
