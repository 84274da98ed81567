/*
 * Shows the modules reported for one head of the I/O bus as ticked rows and hands the chosen ones
 * back as module types. set_module_list() fills the tree from the reply and stores each module
 * type in its row, where the take-over slot later reads it back. The caller reads selected_types
 * after the dialog was accepted; cancelling leaves that list as it was.
 */
#include "hardware/io_modules/zt_hw_settings_ixb_dlg_io_list.h"

#include <QStringList>
#include <QTreeWidget>

#include "hardware/io_modules/zt_hw_settings_ixb.h"
#include "settings_records/zt_settings_ixb.h"
#include "ui_zt_hw_settings_ixb_dlg_io_list.h"

CZT_HW_Settings_IXB_Dlg_IO_List::CZT_HW_Settings_IXB_Dlg_IO_List(QWidget *page)
    : QDialog(page), ui(new Ui::CZT_HW_Settings_IXB_Dlg_IO_List)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

CZT_HW_Settings_IXB_Dlg_IO_List::~CZT_HW_Settings_IXB_Dlg_IO_List()
{
    delete ui;
}

QTreeWidget *CZT_HW_Settings_IXB_Dlg_IO_List::tree() const
{
    return ui->m_treeWidget;
}

void CZT_HW_Settings_IXB_Dlg_IO_List::set_module_list(const QString &reply)
{
    const QIcon icon(QStringLiteral(":/images/icons/io_inout.png"));
    for (const QString &entry : reply.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        // Empty parts are dropped before counting, so with "5:1.2;7:;9:1.0" the entry "7:" has one
        // part and ends the loop: one row is added and the third entry is not read.
        if (parts.size() != 2)
            break;
        const int type = io_bus_module_type_from_code(parts.at(0).toInt());
        // The type travels as the item's own type number, so no column has to be parsed on
        // take-over.
        auto *item = new QTreeWidgetItem(ui->m_treeWidget, type);
        item->setIcon(0, icon);
        item->setText(0, CZT_HW_Settings_IXB::module_text(type, true));
        item->setText(1, CZT_HW_Settings_IXB::module_text(type, false));
        item->setText(2, parts.at(1));
        item->setCheckState(0, Qt::Checked);
    }
    for (int c = 0; c < ui->m_treeWidget->columnCount(); ++c)
        ui->m_treeWidget->resizeColumnToContents(c);
}

void CZT_HW_Settings_IXB_Dlg_IO_List::on_m_pushButton_take_all_clicked()
{
    selected_types.clear();
    QTreeWidget *t = ui->m_treeWidget;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = t->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            selected_types.append(item->type());
    }
    accept();
}

void CZT_HW_Settings_IXB_Dlg_IO_List::on_m_pushButton_cancel_clicked()
{
    reject();
}
