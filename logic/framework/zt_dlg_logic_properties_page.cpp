/*
 * Copies the settings of a logic page between the form and the canvas's page record, both ways
 * through transfer. The constructor loads the form; Apply and OK write it back, and OK also closes
 * the dialog. Cancel only closes it, so whatever an earlier Apply wrote stays.
 */
#include "logic/framework/zt_dlg_logic_properties_page.h"

#include <QTabWidget>

#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_main_form.h"
#include "ui_zt_dlg_logic_properties_page.h"

CZT_Dlg_Logic_Properties_Page::CZT_Dlg_Logic_Properties_Page(CZT_Logic_Control_Container *canvas)
    : QDialog(canvas), ui(new Ui::CZT_Dlg_Logic_Properties_Page), m_canvas(canvas)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    transfer(false);
}

CZT_Dlg_Logic_Properties_Page::~CZT_Dlg_Logic_Properties_Page()
{
    delete ui;
}

void CZT_Dlg_Logic_Properties_Page::transfer(bool apply)
{
    if (!m_canvas)
        return;
    // A reference, so the assignments below change the canvas's own record.
    ZT_LOGIC_Page &page = m_canvas->page();
    if (!apply) {
        ui->m_lineEdit_page_name->setText(QString::fromUtf8(page.m_str_caption));
        ui->m_spinBox_verz_aktivieren->setValue(page.m_start_verz);
        ui->m_spinBox_size_logic->setValue(page.m_size_logic);
        return;
    }
    const QString name = ui->m_lineEdit_page_name->text();
    page.m_str_caption = name.toUtf8();
    page.m_start_verz = ui->m_spinBox_verz_aktivieren->value();
    page.m_size_logic = ui->m_spinBox_size_logic->value();
    if (CZT_Logic_Main_Form *form = m_canvas->main_form()) {
        QTabWidget *tabs = form->tab_widget();
        // Looked up by widget, not by a stored index, as pages can be moved; at -1 only the tab
        // text is skipped.
        const int index = tabs->indexOf(m_canvas->scroll_area());
        if (index >= 0)
            tabs->setTabText(index, name);
    }
    m_canvas->set_modified(true);
}

void CZT_Dlg_Logic_Properties_Page::on_m_pushButton_Ok_clicked()
{
    transfer(true);
    accept();
}

void CZT_Dlg_Logic_Properties_Page::on_m_pushButton_Apply_clicked()
{
    transfer(true);
}

void CZT_Dlg_Logic_Properties_Page::on_m_pushButton_Cancel_clicked()
{
    reject();
}
