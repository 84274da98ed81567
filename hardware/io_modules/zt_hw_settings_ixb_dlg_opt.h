// The channel options of one extension module of the maker's I/O bus: a
// page per option family (built from the catalogue's family table by
// CZT_HW_Settings_IXB_Opt_Page), the option string read into its boxes and
// written back from them ("3;3;99;0;1;2;": each field a decimal number and
// ";"). The boxes of all families are one table (m_combo), in the family
// table's order.
#pragma once

#include <QDialog>
#include <QVector>

#include "hardware/io_modules/zt_hw_settings_ixb_catalogue.h"

class QComboBox;
class QSpinBox;
class CZT_HW_Settings_IXB_Dlg_Opt;

namespace Ui {
class CZT_HW_Settings_IXB_Dlg_Opt;
}

// One family's page: a label and a box per field, in the family's columns.
class CZT_HW_Settings_IXB_Opt_Page : public QWidget {
    Q_OBJECT
public:
    CZT_HW_Settings_IXB_Opt_Page(const zt_ixb::Option_Family &family, CZT_HW_Settings_IXB_Dlg_Opt *dlg);
};

class CZT_HW_Settings_IXB_Dlg_Opt : public QDialog {
    Q_OBJECT
public:
    // parent: the I/O bus page.
    explicit CZT_HW_Settings_IXB_Dlg_Opt(QWidget *parent);
    ~CZT_HW_Settings_IXB_Dlg_Opt() override;

    // Shows the type's page and sets its boxes from the string when it has
    // a part for every field.
    void set_options(int type, const QString &options);
    // The string of the boxes of the type's page; empty for a type without
    // options.
    QString get_options() const;

    int type() const { return m_type; }
    const QVector<QComboBox *> &boxes() const { return m_combo; }
    QComboBox *pwm_box() const { return m_pwm; }
    QSpinBox *period_box() const { return m_period; }
    Ui::CZT_HW_Settings_IXB_Dlg_Opt *form() const { return ui; }

private slots:
    void on_buttonBox_accepted();

private:
    friend class CZT_HW_Settings_IXB_Opt_Page;

    Ui::CZT_HW_Settings_IXB_Dlg_Opt *ui;
    QVector<QComboBox *> m_combo;
    QComboBox *m_pwm = nullptr;
    QSpinBox *m_period = nullptr;
    int m_type = 0;
};
