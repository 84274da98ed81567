/*
 * Holds what the diagnosis tabs share: the stand-by host, channel requests and the work on their
 * tables. A tab appends rows as messages arrive and leaves the costly rest to tick_table, which
 * scrolls, shows the fill level and trims once per tick. Row limit and fill level both come from
 * max_rows, so a changed setting takes effect at the next tick.
 */
#include "diagnostics/zt_dlg_dock_bottom_diag_base.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include "model/zt_msg_ids.h"

namespace {

// Only the ordinary clipboard is written, not the mouse selection of X11.
void put_clipboard(const QString &text)
{
    QClipboard *clip = QApplication::clipboard();
    clip->clear(QClipboard::Clipboard);
    clip->setText(text, QClipboard::Clipboard);
}

// No window: no project, not connected, nothing sent, nothing marked; the
// program settings' defaults.
class No_Window_Diag_Host final : public ZT_Diag_Host {
public:
    ZT_Project_Store *store() override { return nullptr; }
    void set_modified(bool) override {}
    bool play() const override { return false; }
    bool connected() const override { return false; }
    bool send_text(unsigned int, const QByteArray &) override { return false; }
    bool send_cmd(unsigned int) override { return false; }
    bool send_data(unsigned int, const QByteArray &) override { return false; }
};

} // namespace

// One shared instance, built at the first call and living until the program ends, so tabs may keep
// its address.
ZT_Diag_Host &zt_diag_no_host()
{
    static No_Window_Diag_Host host;
    return host;
}

int CZT_Dlg_Dock_Bottom_Diag_Base::max_rows() const { return qMin(m_host->diag_max_rows(), 32000); }

bool CZT_Dlg_Dock_Bottom_Diag_Base::request_channel(bool start, unsigned int channel)
{
    // The channel goes out as four octets, lowest first: channel 6 becomes 06 00 00 00.
    const char payload[4] = {char(channel), char(channel >> 8), char(channel >> 16), char(channel >> 24)};
    return m_host->send_data(start ? zt_msg::k_diag_start : zt_msg::k_diag_stop, QByteArray(payload, 4));
}

void CZT_Dlg_Dock_Bottom_Diag_Base::update_fill_level(QTableWidget *table, QLabel *label) const
{
    const int rows = table->rowCount();
    const int max = max_rows();
    // The same rows and limit show the same text.
    if (label == m_fill_label && rows == m_fill_rows && max == m_fill_max)
        return;
    m_fill_label = label;
    m_fill_rows = rows;
    m_fill_max = max;
    float x = 0.0f;
    // With a limit of 200, 50 rows give 50 / 2.0 = 25.0 %. An empty table or a limit of zero or
    // less shows 0.0 and avoids the division.
    if (rows >= 1 && max > 0)
        x = float(rows) / (float(max) / 100.0f);
    label->setText(QStringLiteral("%1%").arg(double(x), 5, 'f', 1, QLatin1Char(' ')));
}

void CZT_Dlg_Dock_Bottom_Diag_Base::trim_rows(QTableWidget *table) const
{
    const int max = max_rows();
    if (table->rowCount() <= max)
        return;
    // Limit 200 keeps 140: at 201 rows the loop counts 61 to remove. Cutting well below the limit
    // means the next trim comes only after many new rows, not at every tick.
    const double keep = double(float(max)) - 0.3 * double(float(max));
    int remove = 0;
    while (table->rowCount() - remove > 0 && double(table->rowCount() - remove) > keep)
        ++remove;
    // One block removal keeps the trim linear in the rows removed.
    table->model()->removeRows(0, remove);
}

void CZT_Dlg_Dock_Bottom_Diag_Base::copy_all_rows(QTableWidget *table)
{
    const int rows = table->rowCount();
    if (rows == 0)
        return;
    QString text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->isColumnHidden(c))
                continue;
            // A cell without an item adds neither text nor tab.
            if (const QTableWidgetItem *item = table->item(r, c))
                text += item->text() + QLatin1Char('\t');
        }
        text += QLatin1Char('\n');
    }
    if (!text.isEmpty())
        put_clipboard(text);
}

void CZT_Dlg_Dock_Bottom_Diag_Base::copy_row(QTableWidget *table, int row)
{
    // Also covers the -1 that currentRow gives when no cell is current.
    if (row < 0 || row >= table->rowCount())
        return;
    QString text;
    for (int c = 0; c < table->columnCount(); ++c)
        if (const QTableWidgetItem *item = table->item(row, c))
            text += item->text() + QLatin1Char('\t');
    text += QLatin1Char('\n');
    put_clipboard(text);
}

bool CZT_Dlg_Dock_Bottom_Diag_Base::run_table_menu(QWidget *parent, QTableWidget *table, const QString &copy_row_text,
                                                   const QString &copy_all_text, const QString &clear_text)
{
    QMenu menu(parent);
    const QIcon copy_icon(QStringLiteral(":/images/icons/edit_copy.png"));
    QAction *row = menu.addAction(copy_icon, copy_row_text);
    row->setEnabled(table->currentItem() != nullptr);
    QAction *all = menu.addAction(copy_icon, copy_all_text);
    all->setEnabled(table->rowCount() > 0);
    QAction *clear = menu.addAction(QIcon(QStringLiteral(":/images/icons/cancel.png")), clear_text);
    // exec blocks until the menu closes and returns null when it is dismissed; null matches none
    // of the actions, so the result is then false. Clearing is left to the caller, which may have
    // state of its own to reset.
    QAction *chosen = menu.exec(QCursor::pos());
    if (chosen == row)
        copy_row(table, table->currentRow());
    else if (chosen == all)
        copy_all_rows(table);
    return chosen == clear;
}

void CZT_Dlg_Dock_Bottom_Diag_Base::tick_table(QTableWidget *table, QLabel *label)
{
    // Zero means that no row is pending. Scrolling has to come before trim_rows, because removing
    // rows from the top shifts the index noted earlier.
    if (m_scroll_row > 0)
        table->setCurrentCell(m_scroll_row, 0);
    m_scroll_row = 0;
    update_fill_level(table, label);
    trim_rows(table);
}
