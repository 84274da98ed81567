/*
 * Sends SQL typed by the user to the controller and shows what comes back. Two menus insert
 * statement templates and column names into the command field; the start button empties both
 * result views, checks the link and the characters, and sends the text as Latin-1. Answers come
 * later through on_message, which puts query results into the info field and console messages,
 * split at tabs, into the table. m_columns_cut_told ties a run to its rows, so that the notice
 * about cut columns appears once per run.
 */
#include "logger/zt_logger_sql.h"
#include "ui_zt_logger_sql.h"

#include <QMenu>
#include <cstring>

#include "logger/zt_logger_host.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "tarno_valis_common/zt_msg_sender.h"

namespace {

// Menu entry n inserts element n - 1, so the order must match cmd_texts in the constructor. The
// count 8 also stands in the constructor's loop and in the slot's range check.
const char *const k_sql_templates[] = {
    "SELECT * FROM ZT_LOG_V1 ;",
    "SELECT * FROM ZT_LOG_V1 WHERE DST_ADDR_STR = '0/0/0' ;",
    "SELECT * FROM ZT_LOG_V1 WHERE DATE_STR LIKE '2016-04-08%' ;",
    "SELECT * FROM ZT_LOG_V1 WHERE DATE_STR >= '2016-05-01 00:00:00:000' AND DATE_STR <= '2016-05-02 00:00:00:000';",
    "SELECT COUNT(*) FROM ZT_LOG_V1 ;",
    "DELETE FROM ZT_LOG_V1 WHERE DST_ADDR_STR = '0/0/0' ;",
    "DELETE FROM ZT_LOG_V1 WHERE DST_ADDR_STR = '0/0/0' AND DATA_VALUE > 10000 ;",
    "DELETE FROM ZT_LOG_V1 WHERE DST_ADDR_STR = '0/0/0' AND DATE_STR LIKE '2016-04-08%';",
};

// Paired by position with column_texts in the constructor. These strings become part of the
// statement and therefore must not be translated.
const char *const k_sql_columns[] = {"ID",           "DATE_UNIX", "DATE_STR", "SRC_ADDR_STR",
                                     "DST_ADDR_STR", "DATA_TYP",  "CMD",      "DATA_VALUE"};

// The payload as text up to its terminating zero (or its end).
QString sql_payload_text(const unsigned char *data, uint32_t size)
{
    // qstrnlen stops at the first zero or after size bytes, so a payload without a terminator is
    // not read past its end. The bytes "abc", zero, "xy" with size 6 give "abc".
    const char *p = reinterpret_cast<const char *>(data);
    return QString::fromUtf8(p, int(qstrnlen(p, size)));
}

} // namespace

CZT_Logger_SQL::CZT_Logger_SQL(ZT_Logger_Host *host, QWidget *parent)
    : QDialog(parent), m_host(host), ui(new Ui::CZT_Logger_SQL)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->m_plainTextEdit_sql_info->setMaximumBlockCount(k_info_lines_max);
    m_menu_cmd = new QMenu(this);
    const QString cmd_texts[] = {tr("SELECT *"),
                                 tr("SELECT Adresse"),
                                 tr("SELECT Datum"),
                                 tr("SELECT Datum Bereich"),
                                 tr("COUNT"),
                                 tr("DELETE (Adresse)"),
                                 tr("DELETE (Adresse+Wert)"),
                                 tr("DELETE (Adresse+Datum)")};
    // Numbering from 1 keeps 0 free: an action without data yields 0 from toInt(), which the slots
    // reject.
    for (int i = 0; i < 8; ++i)
        m_menu_cmd->addAction(cmd_texts[i])->setData(i + 1);
    m_menu_column = new QMenu(this);
    // The entries name the columns; the inserted text is the column's own name.
    const QString column_texts[] = {tr("ID"),           tr("DATE_UNIX"), tr("DATE_STR"), tr("SRC_ADDR_STR"),
                                    tr("DST_ADDR_STR"), tr("DATA_TYP"),  tr("CMD"),      tr("DATA_VALUE")};
    for (int i = 0; i < 8; ++i)
        m_menu_column->addAction(column_texts[i])->setData(i + 1);
    ui->pushButton_Befehle->setMenu(m_menu_cmd);
    ui->pushButton_Spalten->setMenu(m_menu_column);
    connect(m_menu_cmd, &QMenu::triggered, this, &CZT_Logger_SQL::slot_mneu_cmd_triggered);
    connect(m_menu_column, &QMenu::triggered, this, &CZT_Logger_SQL::slot_mneu_column_triggered);
}

CZT_Logger_SQL::~CZT_Logger_SQL()
{
    // The form object has no QObject parent and needs its own delete; both menus are children of
    // the dialog and go with it.
    delete ui;
}

void CZT_Logger_SQL::slot_mneu_cmd_triggered(QAction *action)
{
    const int n = action ? action->data().toInt() : 0;
    if (n < 1 || n > 8)
        return;
    // insertText replaces a selection and leaves the rest of the field alone, so templates and
    // column names can be combined.
    ui->m_plainTextEdit_sql_cmd->textCursor().insertText(QString::fromLatin1(k_sql_templates[n - 1]));
}

void CZT_Logger_SQL::slot_mneu_column_triggered(QAction *action)
{
    const int n = action ? action->data().toInt() : 0;
    if (n < 1 || n > 8)
        return;
    ui->m_plainTextEdit_sql_cmd->textCursor().insertText(QString::fromLatin1(k_sql_columns[n - 1]) +
                                                         QLatin1Char(' '));
}

void CZT_Logger_SQL::add_info(const QString &text)
{
    // Appended below the earlier answers; the field drops its oldest lines
    // beyond k_info_lines_max.
    ui->m_plainTextEdit_sql_info->appendPlainText(text);
}

void CZT_Logger_SQL::on_pushButton_Start_clicked()
{
    // The old result goes before the checks, so a refused run leaves just its notice behind. The
    // columns are reset too, because add_row only ever widens the table.
    ui->m_tableWidget->setRowCount(0);
    ui->m_tableWidget->setColumnCount(0);
    ui->m_plainTextEdit_sql_info->clear();
    m_columns_cut_told = false;
    ZT_Msg_Sender *sender = m_host ? m_host->sender() : nullptr;
    if (!sender || !sender->is_connected()) {
        add_info(tr("Keine Verbindung zur Steuerung"));
        return;
    }
    // A character Latin-1 cannot hold, or a zero that would end the text,
    // would change the statement the controller runs: nothing is sent.
    const QString sql = ui->m_plainTextEdit_sql_cmd->toPlainText();
    for (int i = 0; i < sql.size(); ++i) {
        // A surrogate pair is read as one code, so the notice can show the whole character. "ä"
        // (U+00E4) passes, "€" (U+20AC) stops the run, and a lone surrogate stops it as well.
        const uint code = sql.at(i).isHighSurrogate() && i + 1 < sql.size() && sql.at(i + 1).isLowSurrogate()
                              ? QChar::surrogateToUcs4(sql.at(i), sql.at(i + 1))
                              : sql.at(i).unicode();
        if (code > 0xFF || code == 0) {
            const QString ch = code > 0xFFFF ? sql.mid(i, 2) : QString(sql.at(i));
            add_info(tr("Das Zeichen \"%1\" (U+%2) kann nicht gesendet werden. Der Befehl wurde nicht gesendet.")
                         .arg(code == 0 ? QString() : ch)
                         .arg(QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper()));
            return;
        }
    }
    // After the check each character fits one Latin-1 byte, so the conversion loses nothing. The
    // call does not wait for a result.
    sender->send_text(zt_msg::k_log_query, sql.toLatin1());
}

void CZT_Logger_SQL::on_pushButton_Exit_clicked()
{
    done(0);
}

void CZT_Logger_SQL::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!msg || !data)
        return;
    // Other message ids have no effect here, so the host can pass on messages meant for different
    // receivers.
    if (msg->id == zt_msg::k_log_query_result) {
        add_info(sql_payload_text(data, msg->size));
    } else if (msg->id == zt_msg::k_log_console_message) {
        add_row(data, msg->size);
    }
}

void CZT_Logger_SQL::add_row(const unsigned char *data, uint32_t size)
{
    // Split at the tabs of the UTF-8 bytes (a tab is never part of another
    // character); only the fields the table shows are decoded, the rest
    // are counted.
    const char *p = reinterpret_cast<const char *>(data);
    const char *const end = p + qstrnlen(p, size);
    QStringList fields;
    qint64 total = 0;
    for (const char *from = p;;) {
        const char *tab = static_cast<const char *>(memchr(from, '\t', size_t(end - from)));
        const char *stop = tab ? tab : end;
        // total counts on past the limit so that the notice can give the true width. Two tabs in a
        // row give an empty field, and an empty payload still gives one empty field and thus a
        // row.
        if (total < k_columns_max)
            fields.append(QString::fromUtf8(from, int(stop - from)));
        ++total;
        if (!tab)
            break;
        from = tab + 1;
    }
    QTableWidget *t = ui->m_tableWidget;
    // Rows may differ in width: the widest one so far sets the columns, and shorter rows leave
    // their last cells empty.
    if (t->columnCount() < fields.size())
        t->setColumnCount(fields.size());
    const int row = t->rowCount();
    t->setRowCount(row + 1);
    // The table takes ownership of the items and deletes them when the rows are removed.
    for (int i = 0; i < fields.size(); ++i)
        t->setItem(row, i, new QTableWidgetItem(fields[i]));
    if (total > k_columns_max && !m_columns_cut_told) {
        m_columns_cut_told = true;
        add_info(tr("Eine Ergebniszeile hat %1 Spalten; die Tabelle zeigt die ersten %2.")
                     .arg(total)
                     .arg(k_columns_max));
    }
}
