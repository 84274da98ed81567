/*
 * Passes status text, range and value through to the widgets of a generated form. The dialog
 * itself counts nothing: it starts at 0 of 100 without a cancel button, and its user moves it on.
 */
#include "shell/zt_dlg_progress.h"
#include "resources/zt_resources.h"

#include "ui_zt_dlg_progress.h"

CZT_Dlg_Progress::CZT_Dlg_Progress(QWidget *parent) : QDialog(parent), ui(new Ui::CZT_Dlg_Progress)
{
    zt_init_icon_resources();
    // Creates the widgets, so the lines that use them have to follow it.
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->m_toolButton_cancel->hide();
    ui->m_progressBar->setRange(0, 100);
    ui->m_progressBar->setValue(0);
}

CZT_Dlg_Progress::~CZT_Dlg_Progress()
{
    delete ui;
}

void CZT_Dlg_Progress::show_cancel(bool show)
{
    ui->m_toolButton_cancel->setVisible(show);
}

void CZT_Dlg_Progress::set_text(const QString &text)
{
    ui->m_label_status->setText(text);
}

// With 0 for both ends, Qt shows a busy indicator instead of a percentage.
void CZT_Dlg_Progress::set_range(int minimum, int maximum)
{
    ui->m_progressBar->setRange(minimum, maximum);
}

void CZT_Dlg_Progress::set_value(int value)
{
    ui->m_progressBar->setValue(value);
}

int CZT_Dlg_Progress::value() const
{
    return ui->m_progressBar->value();
}

void CZT_Dlg_Progress::on_m_toolButton_cancel_clicked() {}
