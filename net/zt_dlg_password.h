// "Passwortabfrage": asks for a password and, optionally, a user name and
// keeps the texts last accepted with Ok.
#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class CZT_Dlg_Password;
}

class CZT_Dlg_Password : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Dlg_Password(QWidget *parent = nullptr);
    ~CZT_Dlg_Password() override;

    // Shows or hides the user label and field together.
    void show_user(bool show);
    // Fills both fields with the texts last accepted, then runs modally.
    int exec() override;

    const QString &user() const { return m_str_user; }
    const QString &password() const { return m_str_password; }

public slots:
    void on_m_pushButton_ok_clicked();

private:
    Ui::CZT_Dlg_Password *ui;
    QString m_str_user;
    QString m_str_password;
};
