#include "hardware/controller/zt_hw_cell_table.h"

#include <QTreeWidget>

ZT_HW_Hidden_Table::ZT_HW_Hidden_Table(QTreeWidget *table) : m_table(table), m_was_hidden(table->isHidden())
{
    // Hiding hands the focus on; the table takes it back when shown.
    const QWidget *focus = table->window()->focusWidget();
    m_had_focus = focus && (focus == table || table->isAncestorOf(focus));
    m_table->hide();
}

ZT_HW_Hidden_Table::~ZT_HW_Hidden_Table()
{
    if (m_was_hidden)
        return;
    m_table->show();
    if (m_had_focus)
        m_table->setFocus();
}

void zt_hw_fit_columns(QTreeWidget *table)
{
    const int rows = table->topLevelItemCount();
    for (int c = 0; c < table->columnCount(); ++c) {
        table->resizeColumnToContents(c);
        int width = table->columnWidth(c);
        for (int i = 0; i < rows; ++i)
            if (QWidget *w = table->itemWidget(table->topLevelItem(i), c))
                width = qMax(width, w->sizeHint().width());
        table->setColumnWidth(c, width);
    }
}
