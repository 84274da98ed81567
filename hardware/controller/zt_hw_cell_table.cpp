/*
 * Manages widgets placed in the cells of a tree widget: hiding the table for a while, fitting its
 * columns, and making the widgets of top-level rows only when they are needed. Scrolling, resizing
 * and model changes lead to make_shown(), while a new current row or the Tab key leads to make()
 * for one row. Both end in make_row(), which calls the supplied function, widens columns and links
 * the new widgets into the tab order.
 */
#include "hardware/controller/zt_hw_cell_table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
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
    // A table that was hidden before stays hidden, so nested uses do not show it too early.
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
        // The view's own fit may stop after a limited number of rows, so the size hint of each
        // cell widget in a top-level row is compared as well.
        for (int i = 0; i < rows; ++i)
            if (QWidget *w = table->itemWidget(table->topLevelItem(i), c))
                width = qMax(width, w->sizeHint().width());
        table->setColumnWidth(c, width);
    }
}

// ---------------------------------------------------------------------------

ZT_HW_Lazy_Cells::ZT_HW_Lazy_Cells(QTreeWidget *table, const QVector<int> &columns, Make make)
    : QObject(table), m_table(table), m_viewport(table->viewport()), m_columns(columns), m_make(std::move(make))
{
    m_viewport->installEventFilter(this);
    QScrollBar *bar = table->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this] { make_shown(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this] { make_shown(); });
    // The keyboard can make a row current before it has been scrolled into view, so its widgets
    // are made here too.
    connect(table, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (current)
            this->make(current);
    });
    // Rows that move into view when others come or go: made before the
    // table paints them.
    QAbstractItemModel *model = table->model();
    // These signals arrive while the table may still be busy with the change, so the work waits
    // for the event loop.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { queue(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { queue(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { queue(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { queue(); });
}

bool ZT_HW_Lazy_Cells::made(const QTreeWidgetItem *row) const
{
    // The widget in the first listed column stands for the whole row. The supplied function must
    // therefore set one there, or the row counts as not made and is made again.
    return row && !m_columns.isEmpty() && m_table->itemWidget(const_cast<QTreeWidgetItem *>(row), m_columns.first());
}

void ZT_HW_Lazy_Cells::make(QTreeWidgetItem *row)
{
    if (!row || made(row) || row->treeWidget() != m_table || row->parent())
        return;
    // The old value is put back rather than false, because make() can run inside make_shown(),
    // whose own guard has to stay up.
    const bool making = m_making;
    m_making = true;
    make_row(m_table->indexOfTopLevelItem(row));
    m_making = making;
}

void ZT_HW_Lazy_Cells::make_shown()
{
    // Making a row can change widths and scroll ranges, and the scroll bar signals then lead back
    // here; m_making stops that recursion.
    if (m_making || !m_table->isVisible() || m_table->topLevelItemCount() == 0)
        return;
    m_making = true;
    const QWidget *view = m_viewport;
    const QModelIndex top = m_table->indexAt(QPoint(0, 0));
    if (top.isValid()) {
        const QModelIndex bottom = m_table->indexAt(QPoint(0, view->height() - 1));
        // No row at the bottom edge means that the rows end above it: with 5 rows in a view that
        // has room for 20, last is 4.
        const int last = bottom.isValid() ? bottom.row() : m_table->topLevelItemCount() - 1;
        for (int row = top.row(); row <= last; ++row)
            make_row(row);
    }
    m_making = false;
}

void ZT_HW_Lazy_Cells::make_row(int row)
{
    QTreeWidgetItem *item = m_table->topLevelItem(row);
    if (!item || made(item))
        return;
    m_make(item);
    if (m_widths.size() < m_table->columnCount())
        m_widths.resize(m_table->columnCount());
    for (int c : m_columns) {
        QWidget *w = m_table->itemWidget(item, c);
        if (!w)
            continue;
        // Needed for eventFilter() to see the Tab key pressed in this cell.
        w->installEventFilter(this);
        const int width = w->sizeHint().width();
        // The remembered width only grows: hints of 80, 120 and 90 leave 120.
        if (width > m_widths[c]) {
            m_widths[c] = width;
            if (m_table->columnWidth(c) < width)
                m_table->setColumnWidth(c, width);
        }
    }
    link_focus(row);
}

QWidget *ZT_HW_Lazy_Cells::widget(int row, int index) const
{
    QTreeWidgetItem *item = m_table->topLevelItem(row);
    return item ? m_table->itemWidget(item, m_columns.at(index)) : nullptr;
}

// Rows are made in whatever order they come into view, while Qt's focus chain follows the order of
// creation. This puts the widgets of the row between those of its made neighbours, so that Tab
// runs down the table.
void ZT_HW_Lazy_Cells::link_focus(int row)
{
    // After the last widget of the nearest made row above, else before the
    // first of the nearest below.
    QWidget *after = nullptr;
    for (int r = row - 1; r >= 0 && !after; --r)
        if (made(m_table->topLevelItem(r)))
            for (int i = m_columns.size() - 1; i >= 0 && !after; --i)
                after = widget(r, i);
    for (int r = row + 1; r < m_table->topLevelItemCount() && !after; ++r)
        if (made(m_table->topLevelItem(r))) {
            for (int i = 0; i < m_columns.size() && !after; ++i)
                if (QWidget *w = widget(r, i))
                    after = w->previousInFocusChain();
            if (!after)
                break;
        }
    if (!after)
        return;
    for (int i = 0; i < m_columns.size(); ++i)
        if (QWidget *w = widget(row, i)) {
            QWidget::setTabOrder(after, w);
            // Each widget becomes the anchor of the next, which gives the order of m_columns
            // within the row.
            after = w;
        }
}

int ZT_HW_Lazy_Cells::row_of(const QWidget *cell) const
{
    // Cell widgets are children of the viewport, so their geometry is already in the coordinates
    // that indexAt() expects. A centre that meets no row, or meets a child row, gives -1.
    const QModelIndex index = m_table->indexAt(cell->geometry().center());
    return index.isValid() && !index.parent().isValid() ? index.row() : -1;
}

void ZT_HW_Lazy_Cells::queue()
{
    // Many inserts in one go lead to a single pass.
    if (m_queued)
        return;
    m_queued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so that changes during make_shown() can queue another pass.
            m_queued = false;
            make_shown();
        },
        Qt::QueuedConnection);
}

void ZT_HW_Lazy_Cells::fit_columns()
{
    zt_hw_fit_columns(m_table);
    // The fit above may have narrowed a column below the widest widget made so far, so the
    // remembered widths are applied again as a minimum.
    for (int c = 0; c < m_widths.size() && c < m_table->columnCount(); ++c)
        if (m_table->columnWidth(c) < m_widths[c])
            m_table->setColumnWidth(c, m_widths[c]);
}

bool ZT_HW_Lazy_Cells::eventFilter(QObject *watched, QEvent *event)
{
    // Also called while the table goes (its parts first): no calls on it
    // here but for key presses.
    if (watched == m_viewport) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            make_shown();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab leaves a row towards a neighbour that may have no widgets yet.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            const int row = row_of(static_cast<QWidget *>(watched));
            if (row >= 0) {
                // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier.
                const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
                // Beyond the first or last row topLevelItem() gives null, which make() ignores.
                make(m_table->topLevelItem(back ? row - 1 : row + 1));
            }
        }
    }
    // The key is not consumed: Qt moves the focus afterwards, and by then the neighbour's widgets
    // are in the chain.
    return false;
}
