/*
 * Edits the plot view part of the logger settings. sync_record copies in both directions: the
 * constructor fills the controls from the record, and OK writes them back. The colour buttons go
 * through pick, which changes the record and the swatch together. Both ways of writing mark the
 * form as modified.
 */
#include "logger/zt_logger_view_global.h"
#include "ui_zt_logger_view_global.h"

#include <QColorDialog>
#include <algorithm>

#include "logger/zt_logger_addr.h"
#include "logger/zt_logger_main_form.h"
#include "settings_records/zt_settings_logger.h"

CZT_Logger_View_Global::CZT_Logger_View_Global(CZT_Logger_Main_Form *form)
    : QDialog(form), ui(new Ui::CZT_Logger_View_Global), m_form(form)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    sync_record(false);
}

CZT_Logger_View_Global::~CZT_Logger_View_Global()
{
    delete ui;
}

void CZT_Logger_View_Global::sync_record(bool to_record)
{
    ZT_Settings_Logger *lg = m_form->logger();
    // Without a logger record the controls keep the values of the form design.
    if (!lg)
        return;
    if (to_record) {
        // Comparing the serialized record before and after means that OK without a real change
        // does not mark the form as modified.
        const QByteArray before = lg->serialize();
        lg->m_decimal_y = ui->m_spinBox_decimal_y->value();
        lg->m_live_view_secs = ui->m_spinBox_live_view_secs->value();
        lg->m_color_raster = logger_opaque(logger_swatch_colour(ui->m_label_color_raster));
        lg->m_color_background = logger_opaque(logger_swatch_colour(ui->m_label_color_background));
        lg->m_raster_width = ui->m_spinBox_raster_size->value();
        lg->m_show_legend = ui->m_checkBox_Legende->isChecked() ? 1 : 0;
        if (lg->serialize() != before)
            m_form->set_modified(true);
        return;
    }
    ui->m_spinBox_decimal_y->setValue(lg->m_decimal_y);
    ui->m_spinBox_live_view_secs->setValue(lg->m_live_view_secs);
    logger_show_swatch(ui->m_label_color_raster, QColor(QRgb(lg->m_color_raster)));
    logger_show_swatch(ui->m_label_color_background, QColor(QRgb(lg->m_color_background)));
    ui->m_spinBox_raster_size->setValue(lg->m_raster_width);
    ui->m_checkBox_Legende->setChecked(lg->m_show_legend != 0);
}

void CZT_Logger_View_Global::on_buttonBox_accepted()
{
    sync_record(true);
    done(QDialog::Accepted);
}

void CZT_Logger_View_Global::on_buttonBox_rejected()
{
    done(QDialog::Rejected);
}

// Virtual, so that a subclass can supply a colour without the modal dialog. An invalid colour
// means cancelled.
QColor CZT_Logger_View_Global::pick_colour(const QColor &initial)
{
    return QColorDialog::getColor(initial, this, QString());
}

void CZT_Logger_View_Global::pick(bool background)
{
    ZT_Settings_Logger *lg = m_form->logger();
    if (!lg)
        return;
    // A reference, so that the one assignment below reaches whichever colour was chosen.
    zt_ulong &field = background ? lg->m_color_background : lg->m_color_raster;
    const QColor c = pick_colour(QColor(QRgb(field)));
    if (!c.isValid())
        return;
    field = logger_opaque(c);
    // The swatch has to follow the record, since OK reads the colour back from it and would
    // otherwise restore the old one.
    logger_show_swatch(background ? ui->m_label_color_background : ui->m_label_color_raster, QColor(QRgb(field)));
    // The record changed at once, also when the dialog is then cancelled.
    m_form->set_modified(true);
}

void CZT_Logger_View_Global::on_toolButton_Color_Raster_clicked()
{
    pick(false);
}

void CZT_Logger_View_Global::on_toolButton_Color_Background_clicked()
{
    pick(true);
}
