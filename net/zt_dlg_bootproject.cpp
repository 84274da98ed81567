/*
 * Transfers the open project to the controller as a chain of sends and replies, not as one
 * blocking run. start_upload checks connection and address count, saves locally, sends halt,
 * project and save command, and returns. The rest runs from on_controller_msg: the saved reply
 * leads to transfer_files or straight to compact, file replies count m_pending_files down until
 * compact starts, and the command-done reply ends the run. m_running gates these replies and
 * m_awaiting_done marks the last stage; a failed send goes through abort_transfer, which clears
 * both.
 */
#include "net/zt_dlg_bootproject.h"

#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "net/zt_address_dock.h"
#include "net/zt_message_box.h"
#include "net/zt_online_host.h"
#include "net/zt_upload.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_local8bit.h"
#include "tarno_valis_common/zt_trace.h"
#include "ui_zt_dlg_bootproject.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QScrollBar>

namespace {

bool bootproject_connected()
{
    // A client that was never created counts as not connected, so callers need no null check of
    // their own first.
    return g_network_client && g_network_client->m_connected;
}

// Leading decimal digits as an unsigned number (0 when there are none).
unsigned int leading_uint(const QByteArray &text)
{
    // Stops at the first other character: "12:x" gives 12, "x12" gives 0. A number too large for
    // unsigned int wraps around without an error.
    unsigned int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        v = v * 10 + unsigned(c - '0');
    }
    return v;
}

} // namespace

CZT_Dlg_Bootproject::CZT_Dlg_Bootproject(QWidget *parent) : QDialog(parent), ui(new Ui::CZT_Dlg_Bootproject)
{
    // setupUi also connects the on_<widget>_<signal> slots by name. Renaming a widget or its slot
    // breaks the button without a compile error.
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pending_files = 0;
    // With this button hidden the user can only start with a new change time, that is
    // start_upload(true).
    ui->m_pushButton_start_ohne_datum->hide();
}

CZT_Dlg_Bootproject::~CZT_Dlg_Bootproject()
{
    // The ui struct is no QObject, so Qt's parent ownership does not free it; the widgets it
    // points to belong to the dialog.
    delete ui;
}

void CZT_Dlg_Bootproject::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->m_plainTextEdit->clear();
    ui->m_progressBar->setRange(0, 100);
    ui->m_progressBar->setValue(0);
    ui->m_pushButton_start->setEnabled(true);
}

void CZT_Dlg_Bootproject::on_m_pushButton_start_clicked()
{
    start_upload(true);
}

void CZT_Dlg_Bootproject::on_m_pushButton_start_ohne_datum_clicked()
{
    start_upload(false);
}

void CZT_Dlg_Bootproject::on_m_pushButton_exit_clicked()
{
    hide();
}

void CZT_Dlg_Bootproject::info_box(const QString &text)
{
    // Also asked for from the message handler: no modal loop there.
    zt_open_box(this, QMessageBox::Information, text);
}

void CZT_Dlg_Bootproject::add_message(const QString &text)
{
    // The log is read and set again as a whole, so the first line gets no leading line break.
    // Setting the text moves the view back to the top, hence the scroll to the maximum afterwards.
    const QString old = ui->m_plainTextEdit->toPlainText();
    ui->m_plainTextEdit->setPlainText(old.isEmpty() ? text : old + QLatin1Char('\n') + text);
    QScrollBar *bar = ui->m_plainTextEdit->verticalScrollBar();
    bar->setValue(bar->maximum());
}

QString CZT_Dlg_Bootproject::size_warning(qint64 size)
{
    if (size <= k_max_project_size)
        return QString();
    // The limit itself still passes; one byte more warns. The text shows the limit plus one in
    // units of 1,000,000 bytes with six significant digits: 15777215 becomes "15.7772", and a file
    // of 20000000 bytes shows as "20".
    return tr("Vorsicht: Projektgröße übersteigt Maximale Größe! Löschen Sie große Grafiken oder verkleinern diese um "
              "das Projekt zu verkleinern. Nach dem Löschen oder verkleinern Speichern Sie das Projekt ab und "
              "kontrollieren die Dateigröße.") +
           QStringLiteral("\n\n") +
           QStringLiteral("Maximum: %1 MB, Projekt %2 MB")
               .arg(QString::number((k_max_project_size + 1) / 1000000.0, 'g', 6),
                    QString::number(double(size) / 1000000.0, 'g', 6));
}

qint64 CZT_Dlg_Bootproject::transfer_limit()
{
    return qint64(k_msg_max_payload) - k_file_name_field;
}

QString CZT_Dlg_Bootproject::transfer_limit_text(qint64 size)
{
    if (size <= transfer_limit())
        return QString();
    return tr("Das Projekt ist zu groß, um als Bootprojekt übertragen zu werden: %1 Bytes, höchstens %2 Bytes sind "
              "möglich. Löschen oder verkleinern Sie große Grafiken.")
        .arg(size)
        .arg(transfer_limit());
}

QString CZT_Dlg_Bootproject::address_limit_text(int board_type, int count)
{
    // Other board types have no limit here. On type 2, 128 addresses pass and 130 give "130 (2 zu
    // viel)".
    if ((board_type != 2 && board_type != 4) || count <= k_max_addresses_small)
        return QString();
    return tr("Für dieses Zielsystem sind maximal 128 Adressen möglich!\nBitte reduzieren Sie die Anzahl der Adressen um "
              "das Projekt zu übertragen.") +
           QStringLiteral("\n") +
           QStringLiteral("Anzahl Adressen aktuell im Projekt: %1 (%2 zu viel)").arg(count).arg(count - k_max_addresses_small);
}

void CZT_Dlg_Bootproject::start_upload(bool stamp_time)
{
    if (!g_project_store)
        return;
    // Every send would be dropped: nothing is saved, sent or cleared.
    if (!bootproject_connected()) {
        info_box(tr("Keine Verbindung zur Steuerung"));
        return;
    }

    // Measures the file on disk before the local save below, so unsaved changes are not counted
    // yet. This is a warning only and the transfer goes on, unlike the address limit, which stops
    // it.
    const QString warning = size_warning(QFileInfo(QString::fromUtf8(g_project_store->project_path())).size());
    if (!warning.isEmpty())
        info_box(warning);
    const QByteArray &bt = g_project_store->m_sysinfo.m_str_boardtyp;
    const QString limit = address_limit_text(zt_atoi(bt.constData(), bt.size()), g_project_store->m_addr_tree.count_addr_db());
    if (!limit.isEmpty()) {
        info_box(limit);
        return;
    }

    // The checks above return before this point, so a refused start leaves button, log and
    // progress bar as they were.
    ui->m_pushButton_start->setEnabled(false);
    ui->m_plainTextEdit->clear();
    ui->m_progressBar->setRange(0, 100);
    ui->m_progressBar->setValue(0);
    // Set before anything is sent, because on_controller_msg drops the transfer's replies while
    // this is false.
    m_running = true;
    m_awaiting_done = false;

    add_message(tr("Speichere lokales Projekt"));
    // Nothing goes to the controller that is not in the local file; the
    // window's save asks when another program changed the file.
    if (!g_online_host || !g_online_host->write_project(stamp_time)) {
        TRACE(1, 4, "BOOTPROJECT: local save failed or cancelled, upload stopped\n");
        m_running = false;
        add_message(tr("Lokales Projekt nicht gespeichert, Übertragung abgebrochen."));
        ui->m_pushButton_start->setEnabled(true);
        return;
    }

    add_message(tr("Steuerung halt"));
    if (!g_network_client->send_cmd(zt_msg::k_halt)) {
        abort_transfer();
        return;
    }
    add_message(tr("Übertrage Projekt"));
    if (!upload_project(false)) {
        abort_transfer();
        return;
    }
    add_message(tr("Speichere Projekt auf Steuerung..."));
    if (!g_network_client->send_cmd(zt_msg::k_save_boot_project)) {
        abort_transfer();
        return;
    }

    // Reached once the sends have succeeded; the controller's confirmation arrives later through
    // on_controller_msg.
    if (g_online_host) {
        if (ZT_Address_Dock *dock = g_online_host->address_dock())
            dock->set_modified(false);
        g_online_host->set_modified(false);
    }
}

void CZT_Dlg_Bootproject::abort_transfer()
{
    // With both flags cleared, late replies of the broken transfer are ignored and cannot continue
    // or complete it.
    m_running = false;
    m_awaiting_done = false;
    const QString text = tr("Verbindung zur Steuerung unterbrochen, Übertragung abgebrochen.");
    add_message(text);
    ui->m_pushButton_start->setEnabled(true);
    info_box(text);
}

void CZT_Dlg_Bootproject::compact()
{
    add_message(tr("Komprimiere Datenbank..."));
    // SQLite refuses VACUUM inside an open transaction, so none may be pending on the store here.
    // The result is not checked; the controller's compaction is requested either way.
    if (g_project_store)
        g_project_store->exec("VACUUM");
    if (!g_network_client || !g_network_client->send_text(zt_msg::k_vacuum, QByteArray("VACUUM"))) {
        abort_transfer();
        return;
    }
    // Set only after the request went out, so an earlier command-done reply cannot end the
    // transfer as a success.
    m_awaiting_done = true;
}

void CZT_Dlg_Bootproject::transfer_files()
{
    if (!g_project_store || !g_network_client)
        return;
    if (!g_network_client->send_cmd(zt_msg::k_file_transfer_begin)) {
        abort_transfer();
        return;
    }
    const QList<QByteArray> names = g_project_store->list_files();
    if (names.isEmpty()) {
        compact();
        return;
    }
    int sent = 0;
    QStringList refused;
    for (const QByteArray &name : names) {
        QByteArray content;
        // Unreadable and empty files are skipped without a log line and do not count as sent.
        if (!g_project_store->get_file(name, &content) || content.isEmpty())
            continue;
        QByteArray payload;
        const ZT_File_Msg_Result r = make_file_message(name, content, &payload);
        // The payload is already built, so the file's own copy is released before sending.
        content.clear();
        if (r != ZT_File_Msg_Result::ok) {
            const QString shown = from_local8bit(name);
            QString line;
            if (r == ZT_File_Msg_Result::too_large)
                line = tr("Datei zu groß, nicht übertragen: %1").arg(shown);
            else if (r == ZT_File_Msg_Result::name_too_long)
                line = tr("Dateiname zu lang (maximal 254 Bytes), nicht übertragen: %1").arg(shown);
            else
                line = tr("Ungültiger Dateiname, nicht übertragen: %1").arg(shown);
            TRACE(1, 4, "BOOTPROJECT: file refused: %s\n", name.constData());
            add_message(line);
            refused.append(line);
            continue;
        }
        if (!g_network_client->send_data(zt_msg::k_file, payload)) {
            abort_transfer();
            return;
        }
        ++sent;
    }
    // Counts the messages sent, not the names listed: of three files with one empty and one too
    // large, 1 remains and the bar runs from 0 to 1.
    m_pending_files = sent;
    ui->m_progressBar->setRange(0, sent);
    ui->m_progressBar->setValue(0);
    // Without a sent file no file reply would come to start the compaction, so it starts here. The
    // bar's range is then 0 to 0, which Qt shows as a busy indicator.
    if (sent == 0)
        compact();
    if (!refused.isEmpty())
        zt_open_box(this, QMessageBox::Warning, refused.join(QLatin1Char('\n')));
}

void CZT_Dlg_Bootproject::handle_trace_line(const QByteArray &text)
{
    QString line = from_local8bit(text);
    line.remove(QLatin1Char('\n'));
    const QStringList parts = line.split(QLatin1Char('\t'));
    // Needs three tab-separated columns: the second colon field of the first names the module, the
    // third is the text. "a:12:b", "x", "hello" gives module 12 and "hello".
    if (parts.size() < 3)
        return;
    const QStringList head = parts[0].split(QLatin1Char(':'));
    // Without a module number the line shows as module "UNKNOWN".
    const unsigned int module = head.size() >= 2 ? leading_uint(head[1].toLatin1()) : 0;
    if (ui->m_checkBox_show_all_msg->isChecked())
        add_message(QString::fromLatin1(trace_module_name(module)) + QLatin1Char(':') + parts[2]);
}

void CZT_Dlg_Bootproject::on_controller_msg(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!isVisible() || !msg)
        return;
    switch (msg->id) {
    case zt_msg::k_project_saved:
        if (!m_running || msg->size == 0 || !g_project_store)
            return;
        add_message(tr("Speichere Projekt auf Steuerung...OK"));
        {
            // Only the change stamp is taken from the reply; the other local project fields stay.
            // If storing it fails, that is traced and the transfer continues.
            const ZT_Project remote(zt_msg_text(msg, data));
            g_project_store->m_project.m_tm_modified = remote.m_tm_modified;
            // The stamp alone: a change another program made since the
            // start stays in the file.
            if (!g_project_store->save_project_stamp())
                TRACE(1, 4, "BOOTPROJECT: local save failed\n");
        }
        // Checking the list here avoids announcing a file transfer that has nothing to send.
        if (ui->m_checkBox_transver_images->isChecked() && !g_project_store->list_files().isEmpty()) {
            add_message(tr("Übertrage Grafiken"));
            transfer_files();
        } else {
            compact();
        }
        return;
    case zt_msg::k_file_received:
        if (!m_running || msg->size == 0 || !data)
            return;
        add_message(tr("%1 .. OK").arg(from_local8bit(zt_msg_text(msg, data))));
        ui->m_progressBar->setValue(ui->m_progressBar->value() + 1);
        // The name in the reply is only logged, not matched against the files sent. After three
        // sent files, the third reply brings the count to 0 and starts the compaction.
        --m_pending_files;
        if (m_pending_files <= 0) {
            add_message(tr("Grafiken übertragen OK"));
            compact();
        }
        return;
    case zt_msg::k_command_done:
        // Only the end of our own compaction counts as success.
        if (!m_running || !m_awaiting_done)
            return;
        m_running = false;
        m_awaiting_done = false;
        add_message(tr("Komprimiere Datenbank..OK"));
        info_box(tr("Bootprojekt erfolgreich übertragen."));
        ui->m_pushButton_start->setEnabled(true);
        return;
    case zt_msg::k_trace_line:
        // Not tied to m_running: trace lines are also shown outside a transfer while the dialog is
        // visible.
        if (data)
            handle_trace_line(zt_msg_text(msg, data));
        return;
    default:
        return;
    }
}
