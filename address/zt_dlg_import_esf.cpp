/*
 * Loads an ESF file into a table and merges its rows into the project's address tree. load_file
 * fills the table; the import buttons collect row numbers for import_rows, which runs import_row
 * on each with one shared ZT_Addr_Merge and then closes the dialog through accept(). Cells are
 * read at import time, so what was pasted or cut in the table counts, and so do the current
 * choices in the boxes. A missing cell leaves existing data alone, while an empty one overwrites
 * it.
 */
#include "address/zt_dlg_import_esf.h"

#include <QHeaderView>
#include <QSettings>
#include <QTableWidget>

#include "address/zt_address_host.h"
#include "address/zt_address_import.h"
#include "address/zt_esf.h"
#include "model/zt_addr.h"
#include "resources/zt_resources.h"
#include "store/zt_project_store.h"
#include "ui_zt_dlg_import_esf.h"

namespace {

constexpr int k_esf_listen_default = 1; // "Mithöradressen zusammenführen"

// The cell's text, or null without a cell.
QString cell_text(const QTableWidget *t, int row, int column)
{
    const QTableWidgetItem *i = t->item(row, column);
    return i ? i->text() : QString();
}

} // namespace

CZT_Dlg_Import_ESF::CZT_Dlg_Import_ESF(QWidget *parent, ZT_Address_Host *host)
    : QDialog(parent), m_ui(new Ui::CZT_Dlg_Import_ESF), m_host(host)
{
    zt_init_icon_resources();
    m_ui->setupUi(this);
    setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) &
                   ~Qt::WindowContextHelpButtonHint);
    QTableWidget *t = m_ui->m_tableWidget;
    t->setColumnCount(k_esf_col_count);
    t->setHorizontalHeaderLabels(
        {tr("Hauptgruppe"), tr("Mittelgruppe"), tr("Kommentar"), tr("EIS Typ"), tr("Adresse"), tr("Mith.")});
    t->setSortingEnabled(false);
    QSettings settings{QString::fromLatin1(k_esf_settings_org), QString::fromLatin1(k_esf_settings_app)};
    const int mode = settings.value(QLatin1String(k_esf_settings_listen_key), k_esf_listen_default).toInt();
    // A stored index the box does not have, such as -1, falls back to the default of 1.
    m_ui->m_comboBox_listen_addr->setCurrentIndex(
        mode >= 0 && mode < m_ui->m_comboBox_listen_addr->count() ? mode : k_esf_listen_default);
}

CZT_Dlg_Import_ESF::~CZT_Dlg_Import_ESF()
{
    delete m_ui;
}

ZT_Address_Host &CZT_Dlg_Import_ESF::host() const
{
    // A dialog made without a host uses the shared address environment.
    return m_host ? *m_host : address_env();
}

bool CZT_Dlg_Import_ESF::load_file(const QString &path)
{
    QByteArray text;
    // Read before the table is touched, so a failed read keeps the rows already shown.
    if (!zt_import_read(this, host(), path, &text))
        return false;
    ZT_Import_Wait wait(host());
    // m_copy points at items of this table, and emptying the table deletes them.
    m_copy.clear();
    // setChecked does not emit clicked, so sorting has to be switched off by hand as well. It must
    // be off while filling, or a new item could move its row and the next cells would land
    // elsewhere.
    m_ui->m_toolButton_sort->setChecked(false);
    QTableWidget *t = m_ui->m_tableWidget;
    t->setSortingEnabled(false);
    t->setRowCount(0);
    ZT_Text_Reader reader(text);
    ZT_Text_Line line;
    int row = 0;
    while (reader.next(&line)) {
        ZT_Esf_Row r;
        if (!esf_parse_line(line, &r))
            continue;
        // Grows to 64, 128, 256 rows and so on instead of once per line; the surplus is cut off
        // after the loop.
        if (row == t->rowCount())
            t->setRowCount(qMax(64, 2 * row));
        // A field the line lacks gets no item at all, which import_row tells apart from an empty
        // text.
        for (int c = 0; c < k_esf_col_count; ++c)
            if (r.has[c])
                t->setItem(row, c, new QTableWidgetItem(r.text[c]));
        ++row;
    }
    t->setRowCount(row);
    t->resizeColumnsToContents();
    return true;
}

int CZT_Dlg_Import_ESF::esf_type_to_eis(const QString &type_text) const
{
    ZT_Esf_Choices c;
    c.one_byte = m_ui->m_combo_import_1_byte_typ->currentIndex();
    c.two_byte = m_ui->m_combo_import_2_byte_typ->currentIndex();
    c.four_byte = m_ui->m_combo_import_4_byte_typ->currentIndex();
    // The leading :: is needed, since this method hides the free function of the same name.
    return ::esf_type_to_eis(type_text, c);
}

void CZT_Dlg_Import_ESF::import_row(int row)
{
    if (ZT_Project_Store *s = host().store()) {
        // Makes a merge for this one row; import_rows shares one among all its rows.
        ZT_Addr_Merge merge(s->m_addr_tree);
        import_row(row, merge);
    }
}

void CZT_Dlg_Import_ESF::import_row(int row, ZT_Addr_Merge &merge)
{
    const QTableWidget *t = m_ui->m_tableWidget;
    const QTableWidgetItem *addr_cell = t->item(row, k_esf_col_addr);
    if (!addr_cell)
        return;
    const ZT_Addr a = parse_addr_text(addr_cell->text().toUtf8());
    // A row whose address cannot be read is skipped whole, before any group is created for it.
    if (a.is_null())
        return;

    ZT_Addr_HG *hg = merge.find_addr_hg(a.hg);
    // Missing groups are created without a name first. The name cell, if there is one, then
    // replaces the name of new and existing groups alike.
    if (!hg)
        hg = merge.add_or_update_addr_hg(ZT_Addr_HG(a.hg, QByteArray()));
    if (const QTableWidgetItem *c = t->item(row, k_esf_col_hg))
        hg->m_str_name = c->text().toUtf8();
    ZT_Addr_MG *mg = merge.find_addr_mg(a.hg, a.mg);
    if (!mg)
        mg = merge.add_or_update_addr_mg(ZT_Addr_MG(a.hg, a.mg, QByteArray()));
    if (const QTableWidgetItem *c = t->item(row, k_esf_col_mg))
        mg->m_str_name = c->text().toUtf8();

    const QTableWidgetItem *comment = t->item(row, k_esf_col_comment);
    const QTableWidgetItem *type = t->item(row, k_esf_col_type);
    ZT_Addr_Db *db = merge.find_addr_db(a);
    bool typed = false;
    if (db) {
        // The two keep boxes protect only addresses the project already holds; a new address below
        // takes comment and type regardless.
        if (!m_ui->m_checkBox_keep_comment->isChecked() && comment)
            db->m_str_comment = comment->text().toUtf8();
        if (!m_ui->m_checkBox_keep_datatyp->isChecked()) {
            if (type)
                db->m_data_typ = esf_type_to_eis(type->text());
            typed = true;
        }
    } else {
        // Without a type cell a new address keeps data type 0.
        ZT_Addr_Db fresh(a.hg, a.mg, a.ug, QByteArray(), 0);
        if (comment)
            fresh.m_str_comment = comment->text().toUtf8();
        if (type)
            fresh.m_data_typ = esf_type_to_eis(type->text());
        // Work goes on with the returned record, because fresh is only a local.
        db = merge.add_or_update_addr_db(fresh);
        typed = true;
    }
    // 3 bytes: a time only when the name says so, else a date.
    if (typed && db->m_data_typ == 3 && comment && !comment->text().toLower().contains(QLatin1String("uhr")))
        db->m_data_typ = 4;

    // Mode 0 leaves the listen addresses alone, 1 adds to the existing list and 2 starts from an
    // empty one. In mode 2 a row without listen addresses therefore empties the list.
    const int mode = m_ui->m_comboBox_listen_addr->currentIndex();
    if (mode == 0)
        return;
    QVector<ZT_Addr> list = mode == 2 ? QVector<ZT_Addr>() : db->listen_addresses();
    bool cut = false;
    // The cell separates addresses with underscores: "1/2/3_1/2/4" gives two. Unreadable parts and
    // addresses already in the list are dropped before the limit is tested, so a duplicate never
    // counts as cut.
    for (const QString &part : cell_text(t, row, k_esf_col_listen).split(QLatin1Char('_'))) {
        const ZT_Addr l = parse_addr_text(part.toUtf8());
        if (l.is_null() || list.contains(l))
            continue;
        if (list.size() >= k_addr_listen_read_max) {
            cut = true;
            continue;
        }
        list.append(l);
    }
    db->set_listen_addresses(list);
    // Added once per row, however many addresses were left out.
    if (cut)
        m_cut_lists.add(QString::fromLatin1(format_addr_text(a)));
}

void CZT_Dlg_Import_ESF::import_rows(const QList<int> &rows)
{
    // Reset for each run so that the report names only addresses of this import.
    m_cut_lists = ZT_Import_Skips();
    if (ZT_Project_Store *s = host().store()) {
        // The wait object and the merge both end with this block, before the report opens.
        ZT_Import_Wait wait(host());
        ZT_Addr_Merge merge(s->m_addr_tree);
        for (int row : rows)
            import_row(row, merge);
    }
    if (!m_cut_lists.isEmpty())
        zt_import_report(this, tr("Höchstens 16 Mithöradressen je Adresse; nicht alle übernommen bei: %1"),
                         m_cut_lists);
    accept();
}

void CZT_Dlg_Import_ESF::accept()
{
    QSettings settings{QString::fromLatin1(k_esf_settings_org), QString::fromLatin1(k_esf_settings_app)};
    // The chosen mode is remembered only here; cancelling goes through reject() and leaves the
    // stored one.
    settings.setValue(QLatin1String(k_esf_settings_listen_key), m_ui->m_comboBox_listen_addr->currentIndex());
    QDialog::accept();
}

void CZT_Dlg_Import_ESF::on_m_pushButton_import_all_clicked()
{
    QList<int> rows;
    for (int row = 0; row < m_ui->m_tableWidget->rowCount(); ++row)
        rows.append(row);
    import_rows(rows);
}

void CZT_Dlg_Import_ESF::on_m_pushButton_import_selection_clicked()
{
    const QList<int> rows = zt_import_selected_rows(m_ui->m_tableWidget);
    // The dialog stays open so that the user can select rows and try again.
    if (rows.isEmpty()) {
        zt_import_nothing_selected(this);
        return;
    }
    import_rows(rows);
}

void CZT_Dlg_Import_ESF::on_m_pushButton_cancel_clicked()
{
    reject();
}

void CZT_Dlg_Import_ESF::on_m_toolButton_copy_clicked()
{
    // Keeps pointers to the items, not their texts: a cell changed between copy and paste is
    // pasted with its new text.
    m_copy = m_ui->m_tableWidget->selectedItems();
}

void CZT_Dlg_Import_ESF::on_m_toolButton_paste_clicked()
{
    QTableWidget *t = m_ui->m_tableWidget;
    const int row0 = t->currentRow();
    const int col0 = t->currentColumn();
    if (m_copy.isEmpty() || row0 < 0 || col0 < 0)
        return;
    struct Target {
        int row, column;
        QString text;
    };
    // Every source text is taken before the first target changes.
    QList<Target> targets;
    const int first_row = m_copy.first()->row();
    const int first_col = m_copy.first()->column();
    // The first copied cell lands on the current cell and the others keep their distance to it.
    // Cells (2, 1) and (3, 1) pasted at (5, 0) go to (5, 0) and (6, 0).
    for (const QTableWidgetItem *c : m_copy)
        targets.append({row0 + c->row() - first_row, col0 + c->column() - first_col, c->text()});
    const bool sorting = t->isSortingEnabled();
    // With sorting on, a changed text could move its row at once and the remaining targets would
    // hit other rows. Restoring the setting afterwards sorts the finished table.
    t->setSortingEnabled(false);
    for (const Target &g : targets) {
        // The table does not grow: what falls outside it is dropped.
        if (g.row < 0 || g.row >= t->rowCount() || g.column < 0 || g.column >= t->columnCount())
            continue;
        if (QTableWidgetItem *i = t->item(g.row, g.column))
            i->setText(g.text);
        else
            t->setItem(g.row, g.column, new QTableWidgetItem(g.text));
    }
    t->setSortingEnabled(sorting);
}

void CZT_Dlg_Import_ESF::on_m_toolButton_cut_clicked()
{
    m_copy.clear();
    // The items stay in place with empty text, so an import treats them as present: a cut group
    // name clears that name in the project.
    for (QTableWidgetItem *i : m_ui->m_tableWidget->selectedItems())
        i->setText(QString());
}

void CZT_Dlg_Import_ESF::on_m_toolButton_sort_clicked()
{
    // Switching on sorts at once; switching off keeps the order reached so far.
    m_ui->m_tableWidget->setSortingEnabled(m_ui->m_toolButton_sort->isChecked());
}
