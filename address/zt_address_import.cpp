/*
 * Carries the steps an address import needs around its own parsing. zt_import_read loads the file
 * and shows a message unless it holds at least one data line, so true means there is something to
 * import. ZT_Import_Skips collects the names passed over, and zt_import_report shows them in a
 * single warning.
 */
#include "address/zt_address_import.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QSet>
#include <QTableWidget>

#include "address/zt_address_host.h"

namespace {

constexpr const char k_import_box_title[] = "tarnovalis";

void file_box(QWidget *parent, const QString &text, const QString &path)
{
    QMessageBox::critical(parent, QLatin1String(k_import_box_title), text + QLatin1String(":\n") + path,
                          QMessageBox::Ok);
}

} // namespace

ZT_Import_Wait::ZT_Import_Wait(ZT_Address_Host &host) : m_host(host)
{
    m_host.push_wait_cursor();
}

ZT_Import_Wait::~ZT_Import_Wait()
{
    m_host.pop_wait_cursor();
}

bool zt_import_read(QWidget *parent, ZT_Address_Host &host, const QString &path, QByteArray *text, bool as_is)
{
    bool opened = false;
    bool data = false;
    {
        // The block ends the wait cursor before a message box opens; otherwise it would still show
        // over the box.
        ZT_Import_Wait wait(host);
        opened = zt_read_import_file(path, text, as_is);
        data = opened && ZT_Text_Reader(*text).has_data();
    }
    if (!opened) {
        file_box(parent, QCoreApplication::translate("ZT_Address_Import", "Fehler beim Öffnen der Datei"), path);
        return false;
    }
    if (!data) {
        file_box(parent, QCoreApplication::translate("ZT_Address_Import", "Fehler beim Lesen der Datei"), path);
        return false;
    }
    return true;
}

void zt_import_save_error(QWidget *parent, const QString &path)
{
    file_box(parent, QCoreApplication::translate("ZT_Address_Import", "Fehler beim Speichern der Datei"), path);
}

void zt_import_nothing_selected(QWidget *parent)
{
    QMessageBox::critical(parent, QLatin1String(k_import_box_title),
                          QCoreApplication::translate("ZT_Address_Import", "Keine Elemente markiert"),
                          QMessageBox::Ok);
}

void ZT_Import_Skips::add(const QString &name)
{
    // Keeps the report short: of 23 names the first 20 are listed and m_more ends at 3.
    if (m_names.size() < k_names_max)
        m_names.append(name);
    else
        ++m_more;
}

QString ZT_Import_Skips::text() const
{
    QString out = m_names.join(QLatin1String(", "));
    if (m_more > 0)
        out += QLatin1Char(' ') + QCoreApplication::translate("ZT_Address_Import", "und %1 weitere").arg(m_more);
    return out;
}

void zt_import_report(QWidget *parent, const QString &text, const ZT_Import_Skips &skips)
{
    QMessageBox::warning(parent, QLatin1String(k_import_box_title), text.arg(skips.text()), QMessageBox::Ok);
}

QList<int> zt_import_selected_rows(const QTableWidget *table)
{
    QList<int> rows;
    QSet<int> seen;
    // The selection lists cells, so a row with three selected cells comes up three times; the set
    // drops the repeats and the list keeps the order.
    for (const QModelIndex &i : table->selectionModel()->selectedIndexes())
        if (!seen.contains(i.row())) {
            seen.insert(i.row());
            rows.append(i.row());
        }
    return rows;
}
