/*
 * Shows the downloaded log records of one group address, m_addr, as a table and saves that table
 * as a CSV file. refresh() empties the table and, if the form has a current view, load_rows()
 * picks the matching records and fill_row() turns each into seven texts. Saving reads those cell
 * texts, not the records, so the file carries the date, time and number formats of the last
 * refresh; only the separator is read at saving time. m_addr has to be set before a refresh.
 */
#include "logger/zt_logger_export.h"
#include "ui_zt_logger_export.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <cstring>

#include "gui/framework/zt_gui_control.h"
#include "logger/zt_logger_main_form.h"
#include "model/zt_eis.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_local8bit.h"
#include "tarno_valis_common/zt_trace.h"

namespace {

// Limit in characters for a number's text; printf's "%f" writes 1e300 with 301 digits before the
// point.
constexpr int k_export_value_max = 255;

const char k_export_fallback_format[] = "%.3f";

} // namespace

CZT_Logger_Export::CZT_Logger_Export(CZT_Logger_Main_Form *form)
    : QDialog(form), ui(new Ui::CZT_Logger_Export), m_form(form)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->m_comboBox_format_value->addItems({QStringLiteral("%.0f"), QStringLiteral("%.1f"), QStringLiteral("%.2f"),
                                           QStringLiteral("%.3f"), QStringLiteral("%f")});
    // Index into the list just added: "%.2f" is preselected.
    ui->m_comboBox_format_value->setCurrentIndex(2);
    m_str_folder = form->host()->working_dir();
}

CZT_Logger_Export::~CZT_Logger_Export()
{
    delete ui;
}

// Serves both the table head and the first CSV line. Order and number must match the cells in
// fill_row() and the column count in refresh().
QStringList CZT_Logger_Export::header_labels() const
{
    return {tr("Datum"), tr("Zeit"), tr("Quelladresse"), tr("Zieladresse"), tr("Wert"), tr("Quelle"), tr("Ziel")};
}

void CZT_Logger_Export::show_and_refresh()
{
    show();
    refresh();
}

void CZT_Logger_Export::on_pushButton_Update_clicked()
{
    refresh();
}

void CZT_Logger_Export::refresh()
{
    QTableWidget *t = ui->m_tableWidget;
    // Clears before the view check, so without a current view no old rows stay behind to be saved.
    t->clear();
    t->setRowCount(0);
    t->setColumnCount(0);
    if (!m_form->current_view())
        return;
    m_form->host()->push_wait_cursor();
    t->setColumnCount(7);
    t->setHorizontalHeaderLabels(header_labels());
    load_rows();
    m_form->host()->pop_wait_cursor();
}

void CZT_Logger_Export::load_rows()
{
    // Collects first so that the row count is known before cells are set; setItem() needs an
    // existing row. The pointers are used only within this method.
    std::vector<const ZT_Log_Record *> rows;
    for (const ZT_Log_Record &r : m_form->downloaded())
        if (r.m_tgm.m_addr_group == m_addr)
            rows.push_back(&r);
    ui->m_tableWidget->setRowCount(int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        fill_row(int(i), *rows[i]);
    ui->m_tableWidget->resizeColumnsToContents();
    ui->m_tableWidget->setCurrentCell(0, 0);
}

QString CZT_Logger_Export::format_value(double value, const QString &format)
{
    QString f = format;
    // Text without a "%" would print no number, so "abc" is replaced by "%.3f".
    if (f.isEmpty() || !f.contains(QLatin1Char('%')))
        f = QLatin1String(k_export_fallback_format);
    // Only the framework's checked formats reach printf.
    if (!zt_format_conversion(f.toLatin1()))
        f = QLatin1String(k_export_fallback_format);
    QString text = CZT_Gui_Control::format_number(value, f, true, 0.0, 0.0, 17);
    if (text.size() > k_export_value_max)
        text.truncate(k_export_value_max);
    // Writes a decimal comma: 21.5 with "%.2f" becomes "21,50". Neither CSV separator is a comma,
    // so this does not force quotes.
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        text[dot] = QLatin1Char(',');
    return text;
}

void CZT_Logger_Export::fill_row(int row, const ZT_Log_Record &r)
{
    // An empty format would give an empty cell, hence the defaults here and for the time.
    QString date_format = ui->m_lineEdit_format_date->text();
    if (date_format.isEmpty())
        date_format = QStringLiteral("dd.MM.yyyy");
    QString time_format = ui->m_lineEdit_format_time->text();
    if (time_format.isEmpty())
        time_format = QStringLiteral("hh:mm:ss");
    const ZT_Addr_Tgm &t = r.m_tgm;
    const QDateTime when = QDateTime::fromSecsSinceEpoch(qint64(r.m_time), Qt::LocalTime);
    // Decoding may normalise the bytes; the downloaded record stays as it came.
    unsigned char data[sizeof t.m_data];
    std::memcpy(data, t.m_data, sizeof data);
    // The address entry decides the data type and sign if there is one; otherwise the telegram's
    // own type is used and the value is read as signed.
    const ZT_Addr_Db *db = m_form->find_addr_db(m_addr);
    const double value = db ? decode_eis_value(db->m_data_typ, data, db->m_data_signed != 0)
                            : decode_eis_value(t.m_data_typ, data, true);
    // Same order as header_labels(). Senders are written with dots, as 1.2.3, group addresses with
    // slashes, as 1/2/3.
    const QString cells[7] = {
        when.toString(date_format),
        when.toString(time_format),
        QString::asprintf("%d.%d.%d", t.m_addr_sender.hg, t.m_addr_sender.mg, t.m_addr_sender.ug),
        QString::asprintf("%d/%d/%d", t.m_addr_group.hg, t.m_addr_group.mg, t.m_addr_group.ug),
        format_value(value, ui->m_comboBox_format_value->currentText()),
        QString::fromLatin1(trace_module_name(unsigned(t.m_module_src))),
        QString::fromLatin1(trace_module_name(unsigned(t.m_module_dst))),
    };
    for (int c = 0; c < 7; ++c)
        ui->m_tableWidget->setItem(row, c, new QTableWidgetItem(cells[c]));
}

// Quotes a field only if it holds the separator, a quote or a line break, and doubles inner
// quotes: a"b becomes "a""b".
QString CZT_Logger_Export::csv_field(const QString &text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Joins folder and name directly, so the folder must end in a slash. "Licht/EG" gives
// "Licht_EG.csv". Separators are replaced before leading dots are removed: "../x" becomes ".._x",
// then "_x". A name of dots alone ends as "_.csv", an empty one proposes just the folder.
QString CZT_Logger_Export::proposed_name(const QString &folder, const QString &name)
{
    if (name.isEmpty())
        return folder;
    // One file-name component: no folder separators, no leading dots.
    QString base = name;
    for (QChar &c : base)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    if (base.isEmpty())
        base = QStringLiteral("_");
    return folder + base + QStringLiteral(".csv");
}

QString CZT_Logger_Export::choose_file(const QString &proposed)
{
    return QFileDialog::getSaveFileName(this, tr("Datei speichern"), proposed, tr("CSV Dateien (*.csv)"));
}

void CZT_Logger_Export::info(const QString &text)
{
    QMessageBox::information(this, QStringLiteral("tarnovalis"), text, QMessageBox::Ok);
}

void CZT_Logger_Export::on_pushButton_Speichern_clicked()
{
    QTableWidget *t = ui->m_tableWidget;
    if (t->rowCount() == 0) {
        info(tr("Keine Daten zur Anzeige vorhanden!\nBitte laden Sie erst die Daten vom Server."));
        return;
    }
    const ZT_Addr_Db *db = m_form->find_addr_db(m_addr);
    const QString proposed = proposed_name(m_str_folder, db ? QString::fromUtf8(db->m_str_comment) : QString());
    const QString path = choose_file(proposed);
    if (path.isEmpty())
        return;
    // absolutePath() has no trailing slash below the root, so one is added for proposed_name().
    // The folder is remembered even if opening the file fails.
    m_str_folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    QFile file(path);
    // Opened without the Text flag, so the "\r\n" line ends are written unchanged.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        TRACE(1, 11, "LOGGER EXPORT: CANNOT OPEN %s\n", path.toUtf8().constData());
        info(tr("Fehler beim Öffnen der Datei!"));
        return;
    }
    m_form->host()->push_wait_cursor();
    const QChar sep = ui->m_comboBox_trennzeichen->currentIndex() == 1 ? QLatin1Char('\t') : QLatin1Char(';');
    QString out;
    // A separator follows each field, the last included, so the lines end in a separator before
    // the line break.
    for (const QString &h : header_labels())
        out += csv_field(h, sep) + sep;
    out += QLatin1String("\r\n");
    for (int r = 0; r < t->rowCount(); ++r) {
        for (int c = 0; c < t->columnCount(); ++c) {
            const QTableWidgetItem *item = t->item(r, c);
            // A missing cell still gets its separator, which keeps later columns in place.
            out += (item ? csv_field(item->text(), sep) : QString()) + sep;
        }
        out += QLatin1String("\r\n");
    }
    const QByteArray bytes = to_local8bit(out);
    // write() may only fill QFile's buffer; flush() brings a disk error to light here, since
    // close() returns no result.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        TRACE(1, 11, "LOGGER EXPORT: WRITE FAILED %s\n", path.toUtf8().constData());
        file.close();
        // Pops the cursor before the message box, so the box does not wait under a busy cursor;
        // both ways out after the push pop it once.
        m_form->host()->pop_wait_cursor();
        info(tr("Fehler beim Schreiben der Datei!"));
        return;
    }
    file.close();
    m_form->host()->pop_wait_cursor();
}
