/*
 * Asks the controller for its network settings, shows them in four line edits and sends the edited
 * values back. The fields and the save button start disabled and are enabled by the first complete
 * answer, so nothing can be saved before something was loaded. Messages go through the table in
 * messages(), which the slots use for sending and on_message for dispatching to a handler. A
 * confirmed store leads to a question whose callback sends the restart.
 */
#include "hardware/controller/zt_hw_settings_svr_ip.h"

#include <QLineEdit>

#include "model/zt_msg_ids.h"
#include "ui_zt_hw_settings_svr_ip.h"

const CZT_HW_Settings_Svr_IP::Messages &CZT_HW_Settings_Svr_IP::messages()
{
    using T = Messages;
    // A row gives the id, direction, payload kind and handler; outgoing rows have no handler. The
    // table is static, so it is built once, at the first call.
    static const T table = {
        {zt_msg::k_net_settings_request, T::k_out, T::k_none, nullptr},
        {zt_msg::k_net_settings, T::k_in, T::k_text, &CZT_HW_Settings_Svr_IP::on_settings},
        {zt_msg::k_net_settings_store, T::k_out, T::k_text, nullptr},
        {zt_msg::k_net_settings_stored, T::k_in, T::k_none, &CZT_HW_Settings_Svr_IP::on_stored},
        {zt_msg::k_restart, T::k_out, T::k_none, nullptr},
    };
    return table;
}

CZT_HW_Settings_Svr_IP::CZT_HW_Settings_Svr_IP(QWidget *parent, ZT_HW_Form *owner)
    : CZT_HW_Direct_Page(parent, owner), ui(new Ui::CZT_HW_Settings_Svr_IP)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so renaming a button or its
    // slot breaks the link without a compile error.
    ui->setupUi(this);
    set_frame(ui->m_frame_bg);
    for (QLineEdit *f : fields())
        f->setEnabled(false);
    ui->m_toolButton_ip_save->setEnabled(false);
}

CZT_HW_Settings_Svr_IP::~CZT_HW_Settings_Svr_IP()
{
    delete ui;
}

QList<QLineEdit *> CZT_HW_Settings_Svr_IP::fields() const
{
    return {ui->m_lineEdit_ip_address, ui->m_lineEdit_ip_mask, ui->m_lineEdit_ip_gateway, ui->m_lineEdit_ip_dns};
}

bool CZT_HW_Settings_Svr_IP::address_valid(const QString &text)
{
    // split keeps empty parts, so two dots in a row give an empty part, which the loop refuses.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4 || text.size() < 7)
        return false;
    for (const QString &p : parts) {
        if (p.isEmpty() || p.size() > 3)
            return false;
        for (const QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        // At most three digits get here, so toInt cannot overflow: 255 passes, 256 fails, and 007
        // passes as 7.
        if (p.toInt() > 255)
            return false;
    }
    return true;
}

void CZT_HW_Settings_Svr_IP::page_shown()
{
    ui->m_label_status->clear();
    messages().send(m_owner, zt_msg::k_net_settings_request);
    CZT_HW_Direct_Page::page_shown();
}

void CZT_HW_Settings_Svr_IP::on_m_toolButton_ip_load_clicked()
{
    messages().send(m_owner, zt_msg::k_net_settings_request);
}

void CZT_HW_Settings_Svr_IP::on_m_toolButton_ip_save_clicked()
{
    QByteArray text;
    // Colours up to the first bad field; nothing goes out then.
    for (QLineEdit *f : fields()) {
        const bool ok = address_valid(f->text());
        f->setStyleSheet(ok ? QStringLiteral("background-color: white;") : QStringLiteral("background-color: red;"));
        if (!ok)
            return;
        text += f->text().toLatin1() + ';';
    }
    // Each field was followed by a semicolon, so the text has five parts: the four fields, then
    // this constant.
    text += k_dns_2;
    messages().send(m_owner, zt_msg::k_net_settings_store, text);
}

void CZT_HW_Settings_Svr_IP::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    messages().dispatch(*this, msg, data);
}

void CZT_HW_Settings_Svr_IP::on_settings(const QByteArray &text)
{
    QString t = QString::fromLatin1(text);
    t.remove(QLatin1Char('#'));
    t.remove(QLatin1Char('\n'));
    const QStringList parts = t.split(QLatin1Char(';'));
    // A short answer leaves the page as it was. Parts beyond the fourth are ignored, since the
    // loop below runs over the four fields.
    if (parts.size() < 4)
        return;
    const QList<QLineEdit *> f = fields();
    for (int i = 0; i < f.size(); ++i) {
        f[i]->setText(parts[i]);
        f[i]->setEnabled(true);
    }
    ui->m_toolButton_ip_save->setEnabled(true);
    ui->m_label_status->setText(tr("Einstellungen geladen"));
}

void CZT_HW_Settings_Svr_IP::on_stored(const QByteArray &)
{
    ui->m_label_status->setText(tr("Einstellungen gespeichert"));
    question_later(tr("IP Adresse erfolgreich geändert. Die neue IP Adresse wird nach einem Neustart übernommen, jetzt "
                      "neu starten?"),
                   [this] { messages().send(m_owner, zt_msg::k_restart); });
}
