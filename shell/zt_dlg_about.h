// About dialog: program name, version, build date, support address and the
// maker beside the logo.
#pragma once

#include <QDialog>

class CZT_Dlg_Version : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Dlg_Version(QWidget *parent = nullptr);
    ~CZT_Dlg_Version() override;

    // The filled-in body text.
    static QString body_text();

protected:
    bool event(QEvent *e) override;
};
