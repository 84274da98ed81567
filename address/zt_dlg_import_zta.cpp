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
    QList<ZT_Text_Line> lines;
    if (!zt_import_read(this, host(), path, &lines))
        return false;
    QStringList skipped;
    {
        ZT_Import_Wait wait(host());
        QTableWidget *t = m_ui->m_tableWidget;
        t->setSortingEnabled(false);
        t->setRowCount(lines.size());
        int row = 0;
        for (const ZT_Text_Line &line : lines) {
            const QList<QByteArray> f = zta_split_line(line.bytes);
            if (f.size() < 3) {
                skipped << QString::number(line.number);
                continue;
            }
            ZT_Addr_HG hg;
            hg.set_text(f.at(0));
            ZT_Addr_MG mg;
            mg.set_text(f.at(1));
            ZT_Addr_Db db;
            db.set_text(f.at(2));
            t->setItem(row, k_zta_col_hg, new QTableWidgetItem(QString::fromUtf8(hg.m_str_name)));
            t->setItem(row, k_zta_col_mg, new QTableWidgetItem(QString::fromUtf8(mg.m_str_name)));
            t->setItem(row, k_zta_col_comment, new QTableWidgetItem(QString::fromUtf8(db.m_str_comment)));
            t->setItem(row, k_zta_col_addr, new QTableWidgetItem(QString::fromLatin1(format_addr_text(db.address()))));
            auto *src = new QTableWidgetItem(QString::fromUtf8(line.bytes));
            src->setData(Qt::UserRole, line.bytes);
            t->setItem(row++, k_zta_col_src, src);
        }
        t->setRowCount(row);
        t->setSortingEnabled(true);
        t->resizeColumnsToContents();
    }
    if (!skipped.isEmpty())
        zt_import_report(this, tr("Zeilen mit weniger als drei Feldern übersprungen: %1"), skipped);
    return true;
}

void CZT_Dlg_Import_ZTA::import_line(const QByteArray &line)
{
    ZT_Project_Store *s = host().store();
    ZT_Addr_HG hg;
    ZT_Addr_MG mg;
    ZT_Addr_Db db;
    if (!s || !zta_parse_line(line, &hg, &mg, &db))
        return;
    const int oh = m_ui->m_spinBox_offset_hg->value();
    const int om = m_ui->m_spinBox_offset_mg->value();
    const int ou = m_ui->m_spinBox_offset_ug->value();
    hg.m_num_hg += oh;
    mg.m_num_hg += oh;
    mg.m_num_mg += om;
    const ZT_Addr a = db.address();
    db.set_address(a.hg + oh, a.mg + om, a.ug + ou);
    ZT_Addr_Tree &tree = s->m_addr_tree;
    tree.add_or_update_addr_hg(hg);
    tree.add_or_update_addr_mg(mg);
    tree.add_or_update_addr_db(db);
}

QByteArray CZT_Dlg_Import_ZTA::row_line(int row) const
{
    const QTableWidgetItem *src = m_ui->m_tableWidget->item(row, k_zta_col_src);
    return src ? src->data(Qt::UserRole).toByteArray() : QByteArray();
}

void CZT_Dlg_Import_ZTA::on_m_pushButton_import_all_clicked()
{
    {
        ZT_Import_Wait wait(host());
        for (int row = 0; row < m_ui->m_tableWidget->rowCount(); ++row)
            import_line(row_line(row));
    }
    accept();
}

void CZT_Dlg_Import_ZTA::on_m_pushButton_import_selected_clicked()
{
    const QList<int> rows = zt_import_selected_rows(m_ui->m_tableWidget);
    if (rows.isEmpty()) {
        zt_import_nothing_selected(this);
        return;
    }
    {
        ZT_Import_Wait wait(host());
        for (int row : rows)
            import_line(row_line(row));
    }
    accept();
}

void CZT_Dlg_Import_ZTA::on_m_pushButton_cancel_clicked()
{
    reject();
}
