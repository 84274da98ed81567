/*
 * Builds DCON commands from the dialog's fields, sends them through the controller and shows the
 * replies. set_module has to come before the showing, because showEvent stops the bus, drops old
 * runs and fills the page from the stored module type; hiding starts the bus again or notes that
 * the start is still owed. Each program button marks its run as pending once the command is out. A
 * reply is not matched to its command by content: the pending flags alone decide which button
 * shows the result.
 */
#include "hardware/io_modules/zt_hw_settings_adam_prg.h"

#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QShowEvent>

#include "hardware/controller/zt_hw_form.h"
#include "hardware/io_modules/zt_adam_catalogue.h"
#include "model/zt_msg_ids.h"
#include "net/zt_message_box.h"
#include "ui_zt_hw_settings_adam_prg.h"

namespace {

// The leading blanks separate the suffix from the word button_text puts before it: "Programmiere
// OK".
constexpr const char k_running[] = "  läuft";
constexpr const char k_ok[] = "  OK";
constexpr const char k_failed[] = "  Fehler";

// Success is judged by the first byte alone; an empty reply counts as a failure.
bool is_success(const QByteArray &reply)
{
    return reply.startsWith('!');
}

// The visible text is only a label; the item data is what the program handlers put into a command.
void fill_ranges(QComboBox *box, const QVector<zt_adam::Range> &list)
{
    for (const zt_adam::Range &r : list)
        box->addItem(QString::fromUtf8(r.text), QString::fromLatin1(r.data));
}

} // namespace

const ZT_HW_Msg_Table<CZT_HW_Settings_Adam_Prg> &CZT_HW_Settings_Adam_Prg::messages()
{
    using T = ZT_HW_Msg_Table<CZT_HW_Settings_Adam_Prg>;
    // The console message runs in both directions and has a row for each; the outgoing one needs
    // no handler.
    static const T table = {
        {zt_msg::k_adam_console, T::k_out, T::k_text, nullptr},
        {zt_msg::k_adam_console, T::k_in, T::k_text, &CZT_HW_Settings_Adam_Prg::on_bus_state},
        {zt_msg::k_adam_reply, T::k_in, T::k_any_text, &CZT_HW_Settings_Adam_Prg::on_reply},
    };
    return table;
}

CZT_HW_Settings_Adam_Prg::CZT_HW_Settings_Adam_Prg(QWidget *parent, ZT_HW_Form *owner)
    : QDialog(parent), ui(new Ui::CZT_HW_Settings_Adam_Prg), m_owner(owner)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->m_comboBox_baud_neu->setCurrentIndex(0);
    ui->m_stackedWidget_analog->setCurrentIndex(zt_adam::k_page_tmad2);
    // showEvent does not touch this box, so the user's choice lasts from one showing to the next.
    ui->m_checkBox_checksum->setChecked(true);
}

CZT_HW_Settings_Adam_Prg::~CZT_HW_Settings_Adam_Prg()
{
    delete ui;
}

void CZT_HW_Settings_Adam_Prg::set_module(int id, int type, const QString &name)
{
    // showEvent chooses page and ranges from this type, so a change while the dialog is visible
    // leaves them as they were.
    m_module_type = type;
    m_module_name = name;
    ui->m_spinBox_id_man->setValue(id);
    ui->m_spinBox_id_neu->setValue(id);
    setWindowTitle(name);
}

void CZT_HW_Settings_Adam_Prg::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    messages().dispatch(*this, msg, data);
}

void CZT_HW_Settings_Adam_Prg::on_telegram(const ZT_Addr_Tgm &)
{
}

void CZT_HW_Settings_Adam_Prg::on_connect(bool connected)
{
    // A visible console wants the bus stopped, so the start waits. The flag is cleared only after
    // a successful send; otherwise the next connection tries again.
    if (connected && m_bus_start_owed && !isVisible() && send_bus("BUS_START"))
        m_bus_start_owed = false;
}

bool CZT_HW_Settings_Adam_Prg::send_bus(const QByteArray &text)
{
    return messages().send(m_owner, zt_msg::k_adam_console, text);
}

bool CZT_HW_Settings_Adam_Prg::send_command(const QByteArray &command)
{
    if (send_bus(zt_adam::bus_command(m_command_param, command)))
        return true;
    // The box blocks until it is closed, so a caller resets its button text only after that.
    show_box(tr("Keine Verbindung zur Steuerung"));
    return false;
}

void CZT_HW_Settings_Adam_Prg::show_box(const QString &text)
{
    QMessageBox::information(this, QString::fromLatin1(k_zt_box_title), text, QMessageBox::Ok);
}

QString CZT_HW_Settings_Adam_Prg::button_text(const char *suffix) const
{
    return tr("Programmiere") + QString::fromUtf8(suffix);
}

void CZT_HW_Settings_Adam_Prg::reset_runs()
{
    m_id_pending = false;
    m_range_pending = false;
    ui->m_pushButton_Program_id->setText(tr("Programmieren"));
    ui->m_tm_ad2_pushButton_Program_analog->setText(tr("Programmieren"));
}

void CZT_HW_Settings_Adam_Prg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window must not wipe the fields or abandon a running command.
    if (event->spontaneous())
        return;
    ui->m_groupBox_manual->hide();
    // A start still owed from the last closing is void now, as the console is about to stop the
    // bus.
    m_bus_start_owed = false;
    send_bus("BUS_STOP");
    // A run left from an earlier showing would take the first reply now.
    reset_runs();
    // Everything is emptied before the type is looked up, so an unknown type leaves an empty page
    // and empty lists, not those of the module shown before.
    ui->m_stackedWidget_analog->setCurrentIndex(zt_adam::k_page_empty);
    ui->m_comboBox_baud_neu->setCurrentIndex(zt_adam::k_default_baud);
    ui->m_tm_ad2_comboBox_tm_analog_typ->clear();
    ui->m_comboBox_analog_typ->clear();
    ui->m_tm_ad2_comboBox_analog_slew_rate->clear();
    ui->m_lineEdit_cmd_send->clear();
    ui->m_lineEdit_cmd_rcv->clear();
    ui->m_label_cmd_send->clear();
    ui->m_label_cmd_rcv->clear();
    const zt_adam::Module_Type *t = zt_adam::module_type(m_module_type);
    if (!t)
        return;
    ui->m_stackedWidget_analog->setCurrentIndex(t->console_page);
    fill_ranges(ui->m_comboBox_analog_typ, zt_adam::ranges(t->ranges));
    ui->m_comboBox_analog_typ->setCurrentIndex(zt_adam::default_range(t->ranges));
    // A type without a parameter of its own leaves the current one in force, which is "6" at
    // first.
    if (t->command_param)
        m_command_param = t->command_param;
    if (t->flags & zt_adam::k_slew) {
        QVector<zt_adam::Range> rates = zt_adam::slew_rates();
        fill_ranges(ui->m_tm_ad2_comboBox_analog_slew_rate, rates);
        // Only the label of the first rate is replaced; its item data stays.
        ui->m_tm_ad2_comboBox_analog_slew_rate->setItemText(0, tr("Sofort"));
        ui->m_tm_ad2_comboBox_analog_slew_rate->setEnabled(true);
    }
}

void CZT_HW_Settings_Adam_Prg::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Minimising is a spontaneous hide: the console is still in use and the bus stays stopped.
    if (event->spontaneous())
        return;
    // Owed while the link is down, so that the bus does not stay stopped.
    m_bus_start_owed = !send_bus("BUS_START");
}

void CZT_HW_Settings_Adam_Prg::mouseDoubleClickEvent(QMouseEvent *event)
{
    QDialog::mouseDoubleClickEvent(event);
    ui->m_groupBox_manual->show();
}

void CZT_HW_Settings_Adam_Prg::on_m_pushButton_Program_id_clicked()
{
    const zt_adam::Module_Type *t = zt_adam::module_type(m_module_type);
    // "40" is used only when the type is unknown. A known type supplies its fixed tt or, if it has
    // none, the data of the range selected in the list.
    QByteArray tt = "40";
    if (t)
        tt = t->tt ? QByteArray(t->tt) : ui->m_comboBox_analog_typ->currentData().toString().toLatin1();
    const QByteArray command = zt_adam::config_command(ui->m_spinBox_id_neu->value(), tt,
                                                       ui->m_comboBox_baud_neu->currentIndex(),
                                                       ui->m_checkBox_checksum->isChecked());
    // An empty command is the refusal of config_command. Leaving here, before the button text
    // changes, avoids showing a run that never started.
    if (command.isEmpty()) {
        show_box(tr("230.400 Baud kann nicht programmiert werden."));
        return;
    }
    ui->m_pushButton_Program_id->setText(button_text(k_running));
    ui->m_lineEdit_cmd_rcv->clear();
    ui->m_lineEdit_cmd_send->setText(QString::fromLatin1(command));
    ui->m_label_cmd_send->setText(QString::fromLatin1(command));
    ui->m_label_cmd_rcv->clear();
    // The carriage return is added only for sending; the fields show the command without it. The
    // flag takes the send result, so an unsent command leaves nothing waiting for a reply.
    m_id_pending = send_command(command + '\r');
    if (!m_id_pending)
        ui->m_pushButton_Program_id->setText(tr("Programmieren"));
}

void CZT_HW_Settings_Adam_Prg::on_m_tm_ad2_pushButton_Program_analog_clicked()
{
    // Types 102 and 105 get a lone carriage return, the others a range command for the chosen
    // channel.
    QByteArray command = "\r";
    if (m_module_type != 102 && m_module_type != 105)
        command = zt_adam::range_command(ui->m_tm_ad2_spinBox_analog_channel->value(),
                                         ui->m_tm_ad2_comboBox_tm_analog_typ->currentData().toString().toLatin1());
    ui->m_tm_ad2_pushButton_Program_analog->setText(button_text(k_running));
    ui->m_lineEdit_cmd_rcv->clear();
    ui->m_label_cmd_rcv->clear();
    ui->m_lineEdit_cmd_send->setText(QString::fromLatin1(command));
    ui->m_label_cmd_send->setText(QString::fromLatin1(command));
    m_range_pending = send_command(command);
    if (!m_range_pending)
        ui->m_tm_ad2_pushButton_Program_analog->setText(tr("Programmieren"));
}

void CZT_HW_Settings_Adam_Prg::on_reply(const QByteArray &text)
{
    const QString shown = QString::fromUtf8(text);
    ui->m_lineEdit_cmd_rcv->setText(shown);
    ui->m_label_cmd_rcv->setText(shown);
    // With no flag set, as after a command typed by hand, the reply is displayed and nothing more
    // happens.
    const bool ok = is_success(text);
    if (m_id_pending) {
        m_id_pending = false;
        // The flag is already cleared, so a reply to this follow-up command cannot end the same
        // run twice. send_bus is used directly, so a failed send opens no box.
        if (ok && zt_adam::is_tm_series(m_module_type))
            send_bus(zt_adam::bus_command(m_command_param, zt_adam::protocol_command()));
        ui->m_pushButton_Program_id->setText(button_text(ok ? k_ok : k_failed));
    }
    if (m_range_pending) {
        m_range_pending = false;
        ui->m_tm_ad2_pushButton_Program_analog->setText(button_text(ok ? k_ok : k_failed));
        if (ok && zt_adam::is_tm_series(m_module_type))
            send_bus(zt_adam::bus_command(m_command_param, zt_adam::protocol_command()));
    }
}

void CZT_HW_Settings_Adam_Prg::on_bus_state(const QByteArray &)
{
    // "BUS_START_OK", "BUS_STOP_OK", "BUS_STATUS_STOP", "BUS_STATUS_RUN":
    // nothing to show.
}

void CZT_HW_Settings_Adam_Prg::fill_template_menu(QMenu *menu)
{
    menu->addSeparator();
    const zt_adam::Module_Type *t = zt_adam::module_type(m_module_type);
    if (!t || !(t->flags & zt_adam::k_templates))
        return;
    for (const char *entry : zt_adam::command_templates())
        menu->addAction(QString::fromLatin1(entry));
}

void CZT_HW_Settings_Adam_Prg::take_template(const QAction *action)
{
    // A menu closed without a choice gives a null action.
    if (!action || action->isSeparator())
        return;
    // The template is filled with the ID of the manual group, not with the new ID to be
    // programmed.
    const QString text = zt_adam::fill_template(action->text(), ui->m_spinBox_id_man->value());
    ui->m_lineEdit_cmd_send->setText(text);
    ui->m_label_cmd_send->setText(text);
}

void CZT_HW_Settings_Adam_Prg::on_m_toolButton_cmd_clicked()
{
    QMenu menu(this);
    fill_template_menu(&menu);
    // The chosen action belongs to the local menu, so its text has to be read before the menu is
    // destroyed.
    take_template(menu.exec(QCursor::pos()));
}

void CZT_HW_Settings_Adam_Prg::on_m_pushButton_Send_clicked()
{
    const QString typed = ui->m_lineEdit_cmd_send->text();
    if (typed.isEmpty())
        return;
    QByteArray command;
    // The expanded command is handed back through the last argument; a false result means the text
    // was too long and nothing is sent.
    if (!zt_adam::expand_command(typed, ui->m_spinBox_id_man->value(), &command)) {
        show_box(tr("Befehl zu lang (höchstens 253 Zeichen)."));
        return;
    }
    // The old reply is removed first, so that it cannot be mistaken for the answer to this
    // command.
    ui->m_label_cmd_rcv->clear();
    ui->m_lineEdit_cmd_rcv->clear();
    send_command(command);
}
