/*
 * Shows trace messages as table rows and provides the time text that the telegram monitor uses
 * too. on_trace() splits a message at its tabs into a "type:module" head, a second field it
 * doesn't show, and the body, then appends a row. Clearing comes in two forms: clear_rows()
 * removes the rows, clear_items() just empties them.
 */
#include "diagnostics/zt_dlg_dock_bottom_diag_trace.h"

#include <QTableWidgetItem>
#include <ctime>

#include "model/zt_network_msg.h"
#include "tarno_valis_common/zt_trace.h"
#include "ui_zt_dlg_dock_bottom_diag_trace.h"

QString zt_diag_time_text(const CZT_Network_Msg &msg, ZT_Diag_Time how)
{
    // Except with k_whole, just the low 32 bits count, read as signed. A value with bit 31 set
    // turns negative and ends in the placeholder below.
    const int64_t seconds = how == ZT_Diag_Time::k_whole ? msg.time_sec : int64_t(int32_t(uint32_t(msg.time_sec)));
    const time_t secs = time_t(seconds);
    struct tm t {};
    // The second test catches a time_t too narrow for the value. The hour shown is local time.
    if (seconds < 0 || int64_t(secs) != seconds || !localtime_r(&secs, &t))
        return QStringLiteral("--:--:--:---");
    // Microseconds are cut down to milliseconds, not rounded: 45678 gives 45, printed as "045".
    const unsigned long ms = how == ZT_Diag_Time::k_secs32_usec32 ? (unsigned long)(uint32_t(msg.time_usec) / 1000u)
                                                                  : (unsigned long)(msg.time_usec / 1000);
    return QString::asprintf("%02d:%02d:%02d:%03lu", t.tm_hour, t.tm_min, t.tm_sec, ms);
}

CZT_Dlg_Dock_Bottom_Diag_Trace::CZT_Dlg_Dock_Bottom_Diag_Trace(QWidget *parent, ZT_Diag_Host *host)
    : QWidget(parent), CZT_Dlg_Dock_Bottom_Diag_Base(parent, host), ui(new Ui::CZT_Dlg_Dock_Bottom_Diag_Trace)
{
    ui->setupUi(this);
    QTableWidget *t = ui->m_tableWidget;
    t->setColumnCount(5);
    t->setHorizontalHeaderLabels({tr("Typ"), tr("Zeit"), tr("Quelle"), tr("Text"), QString()});
    // on_trace() sets the cells by row number, which sorting could change halfway through.
    t->setSortingEnabled(false);
    // The hidden column keeps the module number as it was received, next to the readable name in
    // column 2.
    t->setColumnHidden(4, true);
    connect(t, &QWidget::customContextMenuRequested, this,
            &CZT_Dlg_Dock_Bottom_Diag_Trace::slot_msg_customContextMenuRequested);
    ui->m_toolButton_autoscroll->setChecked(true);
}

CZT_Dlg_Dock_Bottom_Diag_Trace::~CZT_Dlg_Dock_Bottom_Diag_Trace() { delete ui; }

QTableWidget *CZT_Dlg_Dock_Bottom_Diag_Trace::table() const { return ui->m_tableWidget; }

void CZT_Dlg_Dock_Bottom_Diag_Trace::set_autoscroll(bool on) { ui->m_toolButton_autoscroll->setChecked(on); }

void CZT_Dlg_Dock_Bottom_Diag_Trace::on_trace(CZT_Network_Msg *msg, unsigned char *text)
{
    if (!msg)
        return;
    const QString time = zt_diag_time_text(*msg);
    QString line;
    if (text) {
        const char *p = reinterpret_cast<const char *>(text);
        // Stops at a null byte or after msg->size bytes, so the text need not be null-terminated.
        line = QString::fromUtf8(p, int(qstrnlen(p, msg->size)));
    }
    const QStringList fields = line.split(QLatin1Char('\t'));
    QTableWidget *t = ui->m_tableWidget;
    const int n = t->rowCount();
    // The row is added before the text is checked: a null text or one with fewer than three fields
    // leaves an empty row.
    t->insertRow(n);
    if (fields.size() >= 3) {
        const QStringList head = fields[0].split(QLatin1Char(':'));
        if (head.size() == 2) {
            // Only type "1" is an error: "1:5" gives a red "Fehler" from module 5, "0:5" a plain
            // "Meldung".
            const bool error = head[0] == QLatin1String("1");
            auto *type = new QTableWidgetItem(error ? tr("Fehler") : tr("Meldung"));
            if (error)
                type->setBackground(QBrush(Qt::red));
            t->setItem(n, 0, type);
            bool ok = false;
            const uint module = head[1].toUInt(&ok);
            // A module that isn't a number is looked up as 0.
            t->setItem(n, 2, new QTableWidgetItem(QString::fromLatin1(trace_module_name(ok ? module : 0))));
            t->setItem(n, 4, new QTableWidgetItem(head[1]));
        } else {
            t->setItem(n, 2, new QTableWidgetItem(QStringLiteral("UKNOWN")));
        }
        t->setItem(n, 1, new QTableWidgetItem(time));
        QString body = fields[2];
        // A trailing line break would otherwise make the fitted row taller than its text needs.
        if (body.endsWith(QLatin1Char('\n')))
            body.chop(1);
        t->setItem(n, 3, new QTableWidgetItem(body));
    }
    if (ui->m_toolButton_autoscroll->isChecked())
        m_scroll_row = n;
    // Fits at the 1st, 11th and 21st row, which spares the cost of measuring on each message.
    if (n == 0 || n == 10 || n == 20)
        fit_columns();
}

void CZT_Dlg_Dock_Bottom_Diag_Trace::fit_columns()
{
    ui->m_tableWidget->resizeColumnsToContents();
    ui->m_tableWidget->resizeRowsToContents();
}

void CZT_Dlg_Dock_Bottom_Diag_Trace::edit_copy()
{
    if (focusWidget() == ui->m_tableWidget && isVisible())
        copy_all_rows(ui->m_tableWidget);
}

void CZT_Dlg_Dock_Bottom_Diag_Trace::edit_delete()
{
    if (focusWidget() == ui->m_tableWidget)
        clear_items();
}

void CZT_Dlg_Dock_Bottom_Diag_Trace::on_timer()
{
    tick_table(ui->m_tableWidget, ui->m_label_percent);
}

void CZT_Dlg_Dock_Bottom_Diag_Trace::clear_rows()
{
    // The scroll row must not outlive the row it names.
    m_scroll_row = 0;
    ui->m_tableWidget->setRowCount(0);
}

// QTableWidget::clear() also drops the column titles but keeps the row count, so new messages are
// added below the emptied rows.
void CZT_Dlg_Dock_Bottom_Diag_Trace::clear_items() { ui->m_tableWidget->clear(); }

void CZT_Dlg_Dock_Bottom_Diag_Trace::on_m_toolButton_resize_columns_clicked() { fit_columns(); }

void CZT_Dlg_Dock_Bottom_Diag_Trace::on_m_toolButton_clear_clicked() { clear_rows(); }

void CZT_Dlg_Dock_Bottom_Diag_Trace::slot_msg_customContextMenuRequested(const QPoint &)
{
    if (run_table_menu(this, ui->m_tableWidget, tr("Zeile kopieren"), tr("Alles kopieren"), tr("Löschen")))
        clear_items();
}
