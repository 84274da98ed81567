// A small wait dialog: status text, progress bar and an optional cancel
// button.
#pragma once

#include <QDialog>

namespace Ui {
class CZT_Dlg_Progress;
}

class CZT_Dlg_Progress : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Dlg_Progress(QWidget *parent = nullptr);
    ~CZT_Dlg_Progress() override;

    void show_cancel(bool show);
    void set_text(const QString &text);
    void set_range(int minimum, int maximum);
    void set_value(int value);
    int value() const;

private slots:
    void on_m_toolButton_cancel_clicked();

private:
    Ui::CZT_Dlg_Progress *ui;
};
