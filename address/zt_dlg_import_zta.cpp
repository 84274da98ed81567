/*
 * Reads an address file into a table and merges the chosen rows into the project's address tree.
 * load_file shows each accepted line in readable columns and keeps its raw bytes in a hidden
 * column; the import parses those bytes again, so the visible texts never feed the tree. Both
 * import buttons hand row numbers to import_rows, which passes the lines through one shared
 * ZT_Addr_Merge. The offsets are read from the spin boxes at import time, so they may still change
 * after loading.
 */
#include "address/zt_dlg_import_zta.h"

#include <QHeaderView>
#include <QTableWidget>

#include "address/zt_address_host.h"
#include "address/zt_address_import.h"
#include "model/zt_addr.h"
#include "store/zt_project_store.h"
#include "ui_zt_dlg_import_zta.h"

CZT_Dlg_Import_ZTA::CZT_Dlg_Import_ZTA(QWidget *parent, ZT_Address_Host *host)
    : QDialog(parent), m_ui(new Ui::CZT_Dlg_Import_ZTA), m_host(host)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QTableWidget *t = m_ui->m_tableWidget;
    t->setColumnCount(k_zta_col_count);
    t->setHorizontalHeaderLabels({tr("Hauptgruppe"), tr("Mittelgruppe"), tr("Kommentar"), tr("Adresse"),
                                  QStringLiteral("SRC")});
    // row_line reads the source bytes back from this hidden column; as a cell of the row it moves
    // along when the user sorts the table.
    t->setColumnHidden(k_zta_col_src, true);
}

CZT_Dlg_Import_ZTA::~CZT_Dlg_Import_ZTA()
{
    delete m_ui;
}

ZT_Address_Host &CZT_Dlg_Import_ZTA::host() const
{
    return m_host ? *m_host : address_env();
}

bool CZT_Dlg_Import_ZTA::load_file(const QString &path)
{
    // An address file holds the project's record texts: its bytes go in as they are.
    QByteArray text;
    if (!zt_import_read(this, host(), path, &text, true))
        return false;
    ZT_Import_Skips skipped;
    {
        // The inner block ends this object's life before the report on skipped lines opens.
        ZT_Import_Wait wait(host());
        QTableWidget *t = m_ui->m_tableWidget;
        // With sorting on, setting a cell in the sort column could move the row at once, and the
        // next cells would land in another line's row.
        t->setSortingEnabled(false);
        t->setRowCount(0);
        ZT_Text_Reader reader(text);
        ZT_Text_Line line;
        int row = 0;
        while (reader.next(&line)) {
            const QByteArray bytes = zta_cut_line(line);
            const QList<QByteArray> f = zta_split_line(bytes);
            // a line of fewer than three fields is passed over, the reading goes on
            if (f.size() < 3) {
                skipped.add(QString::number(line.number));
                continue;
            }
            ZT_Addr_Db db;
            db.set_text(f.at(2));
            ZT_Addr_HG hg;
            hg.set_text(f.at(0));
            ZT_Addr_MG mg;
            mg.set_text(f.at(1));
            // The row count doubles instead of growing per line: 64 at the first line, 128 once
            // row 64 is reached. The surplus is cut off after the loop.
            if (row == t->rowCount())
                t->setRowCount(qMax(64, 2 * row));
            t->setItem(row, k_zta_col_hg, new QTableWidgetItem(QString::fromUtf8(hg.m_str_name)));
            t->setItem(row, k_zta_col_mg, new QTableWidgetItem(QString::fromUtf8(mg.m_str_name)));
            t->setItem(row, k_zta_col_comment, new QTableWidgetItem(QString::fromUtf8(db.m_str_comment)));
            t->setItem(row, k_zta_col_addr, new QTableWidgetItem(QString::fromLatin1(format_addr_text(db.address()))));
            auto *src = new QTableWidgetItem(QString::fromUtf8(bytes));
            // Decoding as UTF-8 for display can lose bytes that are not valid UTF-8; the user role
            // keeps the exact bytes for the import.
            src->setData(Qt::UserRole, bytes);
            t->setItem(row++, k_zta_col_src, src);
        }
        t->setRowCount(row);
        t->setSortingEnabled(true);
        t->resizeColumnsToContents();
    }
    if (!skipped.isEmpty())
        zt_import_report(this, tr("Zeilen ohne lesbare Adresse übersprungen: %1"), skipped);
    return true;
}

void CZT_Dlg_Import_ZTA::import_line(const QByteArray &line)
{
    if (ZT_Project_Store *s = host().store()) {
        ZT_Addr_Merge merge(s->m_addr_tree);
        import_line(line, merge);
    }
}

namespace {

// A number with an offset; false when the sum leaves the int range.
bool add_offset(int32_t *number, int offset)
{
    // Adding in 64 bits keeps the sum itself from overflowing: 2147483647 + 1 gives 2147483648,
    // which is refused, and the number stays unchanged.
    const int64_t sum = int64_t(*number) + offset;
    if (sum > INT32_MAX || sum < INT32_MIN)
        return false;
    *number = int32_t(sum);
    return true;
}

} // namespace

void CZT_Dlg_Import_ZTA::import_line(const QByteArray &line, ZT_Addr_Merge &merge)
{
    ZT_Addr_HG hg;
    ZT_Addr_MG mg;
    ZT_Addr_Db db;
    if (!zta_parse_line(line, &hg, &mg, &db))
        return;
    const int oh = m_ui->m_spinBox_offset_hg->value();
    const int om = m_ui->m_spinBox_offset_mg->value();
    const int ou = m_ui->m_spinBox_offset_ug->value();
    // A copy takes the offsets and is written back once all sums have held. The main offset must
    // reach the main group, the middle group's m_num_hg and the address alike: with offsets 2, 0
    // and 10, address 1/3/7 becomes 3/3/17.
    ZT_Addr a = db.address();
    // a number that no int holds would be stored as no address at all
    if (!add_offset(&hg.m_num_hg, oh) || !add_offset(&mg.m_num_hg, oh) || !add_offset(&mg.m_num_mg, om) ||
        !add_offset(&a.hg, oh) || !add_offset(&a.mg, om) || !add_offset(&a.ug, ou))
        return;
    db.set_address(a);
    // Merging starts only after every sum is checked, so a refused line leaves no group behind
    // without its address.
    merge.add_or_update_addr_hg(hg);
    merge.add_or_update_addr_mg(mg);
    merge.add_or_update_addr_db(db);
}

QByteArray CZT_Dlg_Import_ZTA::row_line(int row) const
{
    const QTableWidgetItem *src = m_ui->m_tableWidget->item(row, k_zta_col_src);
    return src ? src->data(Qt::UserRole).toByteArray() : QByteArray();
}

void CZT_Dlg_Import_ZTA::on_m_pushButton_import_all_clicked()
{
    QList<int> rows;
    for (int row = 0; row < m_ui->m_tableWidget->rowCount(); ++row)
        rows.append(row);
    import_rows(rows);
}

void CZT_Dlg_Import_ZTA::import_rows(const QList<int> &rows)
{
    // Without a project store nothing is merged, and the dialog still closes as accepted.
    if (ZT_Project_Store *s = host().store()) {
        ZT_Import_Wait wait(host());
        ZT_Addr_Merge merge(s->m_addr_tree);
        for (int row : rows)
            import_line(row_line(row), merge);
    }
    accept();
}

void CZT_Dlg_Import_ZTA::on_m_pushButton_import_selected_clicked()
{
    const QList<int> rows = zt_import_selected_rows(m_ui->m_tableWidget);
    // The dialog stays open here, so the user can select rows and try again.
    if (rows.isEmpty()) {
        zt_import_nothing_selected(this);
        return;
    }
    import_rows(rows);
}

void CZT_Dlg_Import_ZTA::on_m_pushButton_cancel_clicked()
{
    reject();
}
