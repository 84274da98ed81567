/*
 * Runs a search whose results arrive later as messages, not as return values. Start and stop send
 * requests through a static table that gives each message id a direction, a payload kind and, for
 * incoming ids, a handler. on_message hands controller messages to that table, which leads to
 * on_search_text or on_search_end, and both write to the output. The enabled states of the buttons
 * carry the search state: start locks itself and the port choice, and stop or the end message
 * releases them.
 */
#include "hardware/fieldbus/zt_hw_settings_mbus_search.h"

#include <QScrollBar>

#include "hardware/controller/zt_hw_settings_serial.h"
#include "model/zt_msg_ids.h"
#include "ui_zt_hw_settings_mbus_search.h"
#include "ui_zt_hw_settings_serial.h"

const CZT_HW_Settings_MBus_Search::Messages &CZT_HW_Settings_MBus_Search::messages()
{
    using T = Messages;
    // Built at the first call and shared by the instances, so the rows hold member pointers and
    // dispatch is given the object to call.
    static const T table = {
        {zt_msg::k_mbus_search_start, T::k_out, T::k_text, nullptr},
        {zt_msg::k_mbus_search_stop, T::k_out, T::k_none, nullptr},
        {zt_msg::k_mbus_search_text, T::k_in, T::k_text, &CZT_HW_Settings_MBus_Search::on_search_text},
        {zt_msg::k_mbus_search_end, T::k_in, T::k_none, &CZT_HW_Settings_MBus_Search::on_search_end},
    };
    return table;
}

CZT_HW_Settings_MBus_Search::CZT_HW_Settings_MBus_Search(QWidget *parent, ZT_HW_Form *owner)
    : QDialog(parent), m_owner(owner), ui(new Ui::CZT_HW_Settings_MBus_Search)
{
    ui->setupUi(this);
}

CZT_HW_Settings_MBus_Search::~CZT_HW_Settings_MBus_Search()
{
    delete ui;
}

void CZT_HW_Settings_MBus_Search::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each show event drops the text of an earlier search and puts the buttons in the idle state.
    ui->m_plainTextEdit->clear();
    ui->m_pushButton_comm->setEnabled(true);
    ui->m_pushButton_start->setEnabled(true);
    ui->m_pushButton_stop->setEnabled(false);
}

void CZT_HW_Settings_MBus_Search::on_m_pushButton_start_clicked()
{
    ui->m_plainTextEdit->clear();
    ui->m_pushButton_start->setEnabled(false);
    ui->m_pushButton_comm->setEnabled(false);
    ui->m_pushButton_stop->setEnabled(true);
    messages().send(m_owner, zt_msg::k_mbus_search_start, m_str_com_param.toLatin1());
}

void CZT_HW_Settings_MBus_Search::on_m_pushButton_stop_clicked()
{
    ui->m_pushButton_start->setEnabled(true);
    ui->m_pushButton_comm->setEnabled(true);
    ui->m_pushButton_stop->setEnabled(false);
    messages().send(m_owner, zt_msg::k_mbus_search_stop);
}

void CZT_HW_Settings_MBus_Search::on_m_pushButton_exit_clicked()
{
    accept();
    // Sent without asking whether a search runs, so leaving by this button also ends one that is
    // still going.
    messages().send(m_owner, zt_msg::k_mbus_search_stop);
}

void CZT_HW_Settings_MBus_Search::on_m_pushButton_comm_clicked()
{
    CZT_HW_Settings_Serial dlg(this);
    dlg.ui->m_label_parity->setText(tr("Parity (stand. gerade)"));
    dlg.set_port_string(m_str_com_param);
    // A cancelled dialog leaves the port text alone; an accepted one counts from the next start.
    if (dlg.exec() == QDialog::Accepted)
        m_str_com_param = dlg.port_string();
}

void CZT_HW_Settings_MBus_Search::on_message(CZT_Network_Msg *msg, const unsigned char *data)
{
    messages().dispatch(*this, msg, data);
}

void CZT_HW_Settings_MBus_Search::on_search_text(const QByteArray &text)
{
    append_text(QString::fromUtf8(text));
}

void CZT_HW_Settings_MBus_Search::on_search_end(const QByteArray &)
{
    ui->m_pushButton_stop->setEnabled(true);
    ui->m_pushButton_start->setEnabled(true);
    ui->m_pushButton_comm->setEnabled(true);
    append_text(tr("SUCHE BEENDET"));
}

void CZT_HW_Settings_MBus_Search::append_text(const QString &text)
{
    QPlainTextEdit *out = ui->m_plainTextEdit;
    if (out->document()->isEmpty()) {
        out->setPlainText(text);
    } else {
        // A cursor of its own joins the piece to the end without the line break that
        // appendPlainText would add.
        QTextCursor cursor(out->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }
    // Read after the insertion, since the maximum grows with the text.
    out->verticalScrollBar()->setValue(out->verticalScrollBar()->maximum());
}
