// CAN I/O module page (page type 16, "IO Bus CANopen", offered with the
// program setting m_show_can_esd): up to ten modules of each kind (IO 56,
// IO 8) by serial number and node number, and the bus's telegram limit. It
// edits ZT_Settings_CAN_ESD (120, then 122) in the record cycle of its
// base. The module kinds and their spin boxes are tables; the generation
// makes each configured module's addresses (main group 3001 "HH IO56" or
// 3000 "HH IO8", middle group = node number) and keeps existing ones.
#pragma once

#include <QVector>
#include <QWidget>

#include "hardware/controller/zt_hw_settings_base.h"
#include "model/zt_data.h"

class QSpinBox;
class ZT_Settings_CAN_ESD;

namespace Ui {
class CZT_HW_Settings_Can_ZT;
}

namespace zt_can {

// Sub groups first..last of a module's addresses, named by `name` with
// the sub group less `first` plus `name_base`.
struct Channel_Range {
    int first;
    int last;
    const char *name;
    int name_base;
    int eis_type;
};

struct Module_Kind {
    const char *label;           // row label, "%1" the position from 1
    const char *label_names[10]; // object names of the row labels
    int column;                  // grid column of the row label
    int main_group;
    const char *main_name;
    const char *middle_name;
    QVector<Channel_Range> channels;
    zt_ulong (*serial)(const ZT_Settings_CAN_ESD &, int n);
    int (*node)(const ZT_Settings_CAN_ESD &, int n);
};
// IO 56 first: the generation order.
const QVector<Module_Kind> &module_kinds();

// One spin box column: serial numbers (hexadecimal) or node numbers of a
// kind, at grid column kind.column + offset, with the record's field.
struct Spin_Column {
    int kind;       // index in module_kinds()
    const char *name; // object name: m_spinBox_<name>_<n>
    int offset;
    int maximum;
    int base;
    int min_width;
    qint64 (*get)(const ZT_Settings_CAN_ESD &, int n);
    void (*set)(ZT_Settings_CAN_ESD &, int n, int value);
};
const QVector<Spin_Column> &spin_columns();

} // namespace zt_can

class CZT_HW_Settings_Can_ZT : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    CZT_HW_Settings_Can_ZT(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_Can_ZT() override;

    // The spin box of a column of spin_columns() at module position n.
    QSpinBox *spin(int column, int n) const;
    Ui::CZT_HW_Settings_Can_ZT *form() const { return ui; }

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;

private slots:
    void on_m_checkbox_useit_clicked();
    void on_pushButton_gen_var_clicked();

private:
    ZT_Settings_CAN_ESD *can() const;

    Ui::CZT_HW_Settings_Can_ZT *ui;
    // Per spin column, the boxes of positions 0 to 9.
    QVector<QVector<QSpinBox *>> m_spins;
};
