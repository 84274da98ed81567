/*
 * Checks a new password typed twice, sends it to the controller and, once the change is confirmed,
 * writes its digest into the project's current route. The digest is computed when the message
 * leaves and waits in m_sent_md5, which doubles as the mark that a change is pending. The
 * confirmation carries no text, so that member is the link between the click and on_changed.
 */
#include "hardware/controller/zt_hw_settings_svr_passwd.h"

#include "model/zt_msg_ids.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_crypt.h"
#include "tarno_valis_common/zt_trace.h"
#include "ui_zt_hw_settings_svr_passwd.h"

const CZT_HW_Settings_Svr_Passwd::Messages &CZT_HW_Settings_Svr_Passwd::messages()
{
    using T = Messages;
    static const T table = {
        {zt_msg::k_password_change, T::k_out, T::k_text, nullptr},
        {zt_msg::k_password_changed, T::k_in, T::k_none, &CZT_HW_Settings_Svr_Passwd::on_changed},
    };
    return table;
}

namespace {

constexpr int k_passwd_trace_module = 4; // "HMI"

// Null when the owner, its store or the default route is missing, so callers need one check for
// the three cases.
ZT_Routes::_route *current_route(ZT_HW_Form *owner)
{
    ZT_Project_Store *store = owner ? owner->store() : nullptr;
    return store ? store->m_routes.get_default_route() : nullptr;
}

// Lower-casing first lets three codes cover capitals too: Ä (C4) becomes ä (E4). The letter ß (DF)
// is not refused.
bool has_umlaut(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.toLower().unicode();
        if (u == 0xE4 || u == 0xF6 || u == 0xFC) // ä ö ü
            return true;
    }
    return false;
}

// toLatin1 cannot represent characters above FF, so a password with one, such as the euro sign
// (20AC), would go out altered.
bool fits_latin1(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

} // namespace

CZT_HW_Settings_Svr_Passwd::CZT_HW_Settings_Svr_Passwd(QWidget *parent, ZT_HW_Form *owner)
    : CZT_HW_Direct_Page(parent, owner), ui(new Ui::CZT_HW_Settings_Svr_Passwd)
{
    ui->setupUi(this);
    set_frame(ui->m_frame_bg);
}

CZT_HW_Settings_Svr_Passwd::~CZT_HW_Settings_Svr_Passwd()
{
    delete ui;
}

void CZT_HW_Settings_Svr_Passwd::on_m_toolButton_save_passwd_clicked()
{
    const QString pwd = ui->m_lineEdit_pwd_neu->text();
    const QString rep = ui->m_lineEdit_pwd_neu_rep->text();
    // Past this check m_owner is known to be non-null, which the send and set_modified below rely
    // on.
    if (!current_route(m_owner)) {
        info_box(tr("Fehler keine aktuelle Route"));
        return;
    }
    if (pwd.isEmpty() || rep.isEmpty()) {
        info_box(tr("Passwort darf nicht leer sein."));
        return;
    }
    if (pwd != rep) {
        info_box(tr("Passwörter stimmen nicht überein."));
        return;
    }
    // Tested before the Latin-1 check because umlauts fit Latin-1 and would pass it.
    if (has_umlaut(pwd)) {
        info_box(tr("Passwörter dürfen keine Umlaute enthalten."));
        return;
    }
    if (!fits_latin1(pwd)) {
        info_box(tr("Passwort enthält ein nicht erlaubtes Zeichen."));
        return;
    }
    // Not connected, nothing goes out and no 325 comes; the mark is set all
    // the same. The route takes what went out, whatever the field holds when
    // 325 comes.
    const QByteArray text = pwd.toLatin1();
    // The digest is taken over the same bytes that were sent, and only if the send succeeded, so a
    // failed send does not mark a change as pending.
    if (messages().send(m_owner, zt_msg::k_password_change, text))
        m_sent_md5 = md5_hex(text);
    m_owner->set_modified(true);
}

void CZT_HW_Settings_Svr_Passwd::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    messages().dispatch(*this, msg, data);
}

void CZT_HW_Settings_Svr_Passwd::on_changed(const QByteArray &)
{
    if (!change_pending())
        return; // no 324 of this page asked for it
    // Taken out and cleared before anything else, so a repeated confirmation finds nothing pending
    // and returns above.
    const QByteArray digest = m_sent_md5;
    m_sent_md5.clear();
    if (const ZT_Routes::_route *current = current_route(m_owner)) {
        ZT_Project_Store *store = m_owner->store();
        // Into that route as the file holds it (back in when another
        // program took it out); the file's other routes stay.
        const ZT_Routes::_route route = *current;
        const int index = int(store->m_routes.m_route_default);
        // The change is made on the routes object handed to the callback, not on *current.
        // find_or_add_route gives the position to write to, with the default index passed along
        // with the route.
        const bool saved = store->save_route_change([&](ZT_Routes &routes) {
            routes.m_list_route[routes.find_or_add_route(route, index)].m_str_passwd_md5 = digest;
        });
        if (!saved) {
            // The controller already has the new password at this point, so the text tells the
            // user that just the project lacks it, and the return skips the success box.
            TRACE(1, k_passwd_trace_module, "HW_SVR_PASSWD: digest not stored: %s\n",
                  store->get_last_error().constData());
            info_later(tr("Das Passwort wurde in der Steuerung geändert, konnte aber nicht im Projekt gespeichert "
                          "werden.") +
                           QLatin1Char('\n') + QString::fromUtf8(store->get_last_error()),
                       QMessageBox::Critical);
            return;
        }
    }
    info_later(tr("Passwort erfolgreich geändert"));
}
