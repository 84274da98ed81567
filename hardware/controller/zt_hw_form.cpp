/*
 * Default file dialogs for hosts that do not override them: the native Qt dialogs, which return an
 * empty string when the user cancels.
 */
#include "hardware/controller/zt_hw_form.h"

#include <QFileDialog>

QString ZT_HW_Form::open_file_name(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString ZT_HW_Form::save_file_name(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}
