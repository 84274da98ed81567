// Users page of the hardware configuration (type 4, "Benutzerverwaltung"):
// the controller's accounts besides its built-in "root" as a table of name
// and password (record ZT_Settings_Users, message 212 without follow-up).
// Names are kept lower-case and unique; a password is kept only as the MD5
// digest of its lower-cased text (ZT_HW_Password_Cell).
#pragma once

#include <QWidget>

#include "hardware/controller/zt_hw_settings_base.h"

class QTreeWidgetItem;

namespace Ui {
class CZT_HW_Settings_User;
}

class CZT_HW_Settings_User : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    enum Column { k_col_name = 0, k_col_password = 1, k_col_md5 = 2 };

    explicit CZT_HW_Settings_User(QWidget *parent = nullptr, ZT_HW_Form *owner = nullptr);
    ~CZT_HW_Settings_User() override;

    // Some row other than `except` holds the name.
    bool user_exists(const QString &name, const QTreeWidgetItem *except = nullptr) const;

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;

private slots:
    void on_m_toolButton_add_clicked();
    void on_m_toolButton_remove_clicked();
    void on_m_treeWidget_itemChanged(QTreeWidgetItem *item, int column);

private:
    // The box text refusing a lower-cased name for `row` (null: a new
    // row), or empty when the name can be taken.
    QString name_refused(const QString &name, const QTreeWidgetItem *row) const;
    QTreeWidgetItem *add_row(const QString &name, const QString &md5);
    // The cell and the name it falls back to after a refused edit.
    void set_name(QTreeWidgetItem *row, const QString &name);

    Ui::CZT_HW_Settings_User *ui;
};
