/*
 * Leads the operator from the choice of connection through a LAN search or the credentials to a
 * connection test, and then stores the route. Releasing the Next button decides the following
 * page, and the page change handler prepares that page, which for the test page means starting the
 * test. The test client's signals then move m_test_step on and write the three status lines. The
 * result of the test does not hold back finish(), which stores m_test_route as it was tested.
 * Search rows and m_found_routes run in parallel, so one index serves both.
 */
#include "net/zt_dlg_app_wizard.h"
#include "net/zt_message_box.h"
#include "resources/zt_resources.h"

#include <QLabel>
#include <QLayout>

#include "model/zt_sysinfo.h"
#include "net/zt_discovery.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_common_settings.h"
#include "tarno_valis_common/zt_crypt.h"
#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_trace.h"

#include "tarno_valis_common/zt_dialog_fit.h"
#include "ui_zt_dlg_app_wizard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHostAddress>
#include <QMessageBox>
#include <QShowEvent>
#include <QMouseEvent>
#include <QNetworkDatagram>
#include <QScrollBar>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>

namespace {

constexpr int k_search_tick_ms = 500;
// Besides being the bar's first value, this is the value at which slot_timeout() sends a request.
constexpr int k_wizard_progress_start = 20;
constexpr int k_wizard_progress_step = 20;
const char k_default_user[] = "root";
const char k_product[] = "tarnovalis";

// Takes one part of a host name: 1 to 63 ASCII letters, digits or hyphens, with no hyphen at
// either end. Plain range tests keep the result independent of the locale and refuse every byte of
// a non-ASCII character.
bool host_label_ok(const QByteArray &label)
{
    if (label.isEmpty() || label.size() > 63 || label.startsWith('-') || label.endsWith('-'))
        return false;
    for (char c : label) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// Decides whether a text may be used as a host to connect to. Names and dotted IPv4 addresses pass
// through the label test, and a text with colons must be a bare IPv6 address. "a.b" passes; "a..b"
// and "a." fail on an empty label, and "a:10" fails for having one colon.
bool zt_wizard_plain_host(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > 253)
        return false;
    if (text.contains(':')) {
        // Only a bare IPv6 address; "host:port" and port lists are refused.
        if (text.count(':') < 2 || text.contains('%') || text.contains('[') || text.contains('/'))
            return false;
        // The dot is allowed for IPv6 forms that end in a dotted IPv4 part.
        for (char c : text) {
            const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' ||
                            c == '.';
            if (!ok)
                return false;
        }
        // The characters alone prove little: "1:2:3" gets this far and is refused here, because it
        // is no complete address.
        QHostAddress a;
        return a.setAddress(QString::fromLatin1(text)) && a.protocol() == QAbstractSocket::IPv6Protocol;
    }
    // split() keeps empty parts, so doubled, leading and trailing dots reach the label test and
    // fail there.
    const QList<QByteArray> labels = text.split('.');
    for (const QByteArray &label : labels)
        if (!host_label_ok(label))
            return false;
    return true;
}

CZT_Dlg_App_Wizard::CZT_Dlg_App_Wizard(QWidget *parent) : QDialog(parent), ui(new Ui::CZT_Dlg_App_Wizard)
{
    zt_init_icon_resources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_udp_socket = new QUdpSocket(this);
    // The result is not needed here, as a failure is traced by the function and the manual, online
    // and demo ways work without this socket.
    zt_discovery_bind(m_udp_socket);
    connect(m_udp_socket, &QUdpSocket::readyRead, this, &CZT_Dlg_App_Wizard::slot_readyRead_Udp);

    m_test_step = STEP_NONE;
    m_test_client = new CZT_Forgel_Network_Client(this);
    // The signal and the slot both have two overloads, so QOverload has to name the one meant. The
    // direct connection runs the slot inside the emit, so the raw message and data pointers are
    // used before the emitting call returns.
    connect(m_test_client, QOverload<CZT_Network_Msg *, unsigned char *>::of(&CZT_Forgel_Network_Client::onDataReadClient),
            this, QOverload<CZT_Network_Msg *, unsigned char *>::of(&CZT_Dlg_App_Wizard::slot_onDataReadClient),
            Qt::DirectConnection);
    connect(m_test_client, QOverload<ZT_Addr_Tgm>::of(&CZT_Forgel_Network_Client::onDataReadClient), this,
            QOverload<ZT_Addr_Tgm>::of(&CZT_Dlg_App_Wizard::slot_onDataReadClient), Qt::DirectConnection);
    // Also direct, so the slot runs within the client's own call. It may send or close from there,
    // but must not delete the client.
    connect(m_test_client, &CZT_Forgel_Network_Client::onConnectClient, this, &CZT_Dlg_App_Wizard::slot_onConnectClient,
            Qt::DirectConnection);

    m_search_timer = new QTimer(this);
    connect(m_search_timer, &QTimer::timeout, this, &CZT_Dlg_App_Wizard::slot_timeout);

    ui->m_online_lineEdit_passwd_online->clear();
    ui->m_stackedWidget->setCurrentIndex(PAGE_START);
    // Dragging is watched on the dialog and on the page stack, as eventFilter() scrolls for both.
    installEventFilter(this);
    ui->m_stackedWidget->installEventFilter(this);
    zt_keep_dialog_fitted(this);
}

CZT_Dlg_App_Wizard::~CZT_Dlg_App_Wizard()
{
    // No status line is written while the wizard goes away.
    disconnect(m_test_client, nullptr, this, nullptr);
    m_test_client->close_connection();
    // Deleted by hand although it is a child of the dialog, because Qt would delete it only after
    // ui is gone. Deleting a child takes it off its parent's list, so it is not freed twice.
    delete m_test_client;
    m_test_client = nullptr;
    delete ui;
}

// The LAN search is the fallback, also when no radio button is checked.
CZT_Dlg_App_Wizard::Choice CZT_Dlg_App_Wizard::choice() const
{
    if (ui->m_start_radioButton_manual->isChecked())
        return CHOICE_MANUAL;
    if (ui->m_start_radioButton_online->isChecked())
        return CHOICE_ONLINE;
    if (ui->m_start_radioButton_demo->isChecked())
        return CHOICE_DEMO;
    return CHOICE_LAN;
}

bool CZT_Dlg_App_Wizard::project_has_routes() const
{
    return g_project_store && !g_project_store->m_routes.m_list_route.isEmpty();
}

// Overwrites whatever stands in the user field and both password fields, so it belongs where a
// page is set up, not after the operator has typed.
void CZT_Dlg_App_Wizard::set_default_credentials()
{
    const QString password = QString::fromUtf8(zt_default_password());
    ui->m_online_lineEdit_user->setText(QString::fromLatin1(k_default_user));
    ui->m_online_lineEdit_passwd_svr->setText(password);
    ui->m_online_lineEdit_passwd_online->setText(password);
}

void CZT_Dlg_App_Wizard::set_row_visible(QLabel *label, QLineEdit *edit, QToolButton *paste, bool visible)
{
    label->setVisible(visible);
    edit->setVisible(visible);
    paste->setVisible(visible);
}

// With g_app_mode off the user is put back to the default before the field is locked, so an
// earlier entry cannot stay in a field that can no longer be edited.
void CZT_Dlg_App_Wizard::set_user_field_for_mode()
{
    if (g_app_mode) {
        ui->m_online_lineEdit_user->setEnabled(true);
    } else {
        ui->m_online_lineEdit_user->setText(QString::fromLatin1(k_default_user));
        ui->m_online_lineEdit_user->setEnabled(false);
    }
}

void CZT_Dlg_App_Wizard::adjust_heights()
{
    const float w = float(width());
    const float h = float(height());
    // The list gets at least 0.6 of the dialog's longer side, so 400 by 800 gives 480.
    ui->m_search_listWidget->setMinimumHeight(int(std::max(w * 0.6f, h * 0.6f)));
    // Wrapped labels need the height of their lines at the width they get,
    // which the scroll area does not ask for; the page may then grow past
    // the usual limit rather than squeeze its rows over each other.
    int needed = 0;
    if (QWidget *page = ui->m_stackedWidget->currentWidget()) {
        // Allows 40 pixels for what surrounds the label and assumes at least 60, so a very narrow
        // dialog still yields a usable width. A width of 400 gives 360.
        const int avail = std::max(60, width() - 40);
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (label->wordWrap())
                label->setMinimumHeight(label->heightForWidth(avail));
        }
        if (page->layout()) {
            // Drops the sizes the layout has cached, so that minimumSize() takes in the label
            // heights just set.
            page->layout()->invalidate();
            needed = page->layout()->minimumSize().height();
        }
    }
    // The usual limit is 1.4 times the longer side, about 1120 for 400 by 800. If the page needs
    // 1300, then 1300 is used.
    ui->m_stackedWidget->setMaximumHeight(std::max(int(std::max(w * 1.4f, h * 1.4f)), needed));
}

void CZT_Dlg_App_Wizard::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Going on would throw the operator back to the start page and reset the
    // credentials.
    if (event->spontaneous())
        return;
    if (ui->m_stackedWidget->currentIndex() != PAGE_START)
        ui->m_stackedWidget->setCurrentIndex(PAGE_START);
    // Called directly, because setCurrentIndex() signals no change when the start page is already
    // showing. If the page did change, the handler runs twice, which does no harm on this page.
    on_m_stackedWidget_currentChanged(PAGE_START);
    set_default_credentials();
    adjust_heights();
}

void CZT_Dlg_App_Wizard::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    adjust_heights();
}

// Lets the operator scroll the page by dragging. The events are only watched and then passed on,
// so the widgets still get their clicks.
bool CZT_Dlg_App_Wizard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this || watched == ui->m_stackedWidget) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QPointF p = static_cast<QMouseEvent *>(event)->screenPos();
            m_drag_x = qRound(p.x());
            m_drag_y = qRound(p.y());
            break;
        }
        case QEvent::MouseMove: {
            // Screen coordinates are used because the page moves under the pointer while it
            // scrolls, which would distort positions relative to the widget.
            const QPointF p = static_cast<QMouseEvent *>(event)->screenPos();
            QScrollBar *bar = ui->m_scrollArea_main->verticalScrollBar();
            // Dragging from 500 up to 470 adds 30 to the bar, which keeps itself within its range.
            bar->setValue(bar->value() + m_drag_y - qRound(p.y()));
            // The new position becomes the base of the next step. If the same move reaches the
            // second watched object as well, the difference is 0 and nothing scrolls twice.
            m_drag_x = qRound(p.x());
            m_drag_y = qRound(p.y());
            break;
        }
        case QEvent::MouseButtonRelease:
            m_drag_x = 0;
            m_drag_y = 0;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Prepares a page as it becomes current. It runs inside setCurrentIndex(), so whatever a page
// reads here must be set before the page is changed.
void CZT_Dlg_App_Wizard::on_m_stackedWidget_currentChanged(int index)
{
    switch (index) {
    case PAGE_START:
        ui->m_pushButton_next->setText(tr("Weiter"));
        break;
    case PAGE_LAN:
        m_found_routes.clear();
        if (ui->m_start_radioButton_lan->isChecked()) {
            ui->m_search_progressBar->setRange(0, 100);
            ui->m_search_progressBar->setValue(k_wizard_progress_start);
            ui->m_search_listWidget->clear();
            // Nothing is sent yet. The bar stands at its start value, so the first tick, 500 ms
            // from now, sends the first request.
            m_search_timer->start(k_search_tick_ms);
        }
        break;
    case PAGE_CREDENTIALS: {
        // No further search requests once the credentials are shown, whichever way led here.
        m_search_timer->stop();
        const Choice c = choice();
        if (c == CHOICE_MANUAL) {
            ui->m_online_lineEdit_name->clear();
            ui->m_online_lineEdit_ip->clear();
            ui->m_online_lineEdit_mail->clear();
            set_default_credentials();
        } else if (c == CHOICE_ONLINE) {
            ui->m_online_lineEdit_name->clear();
            // The IP row is hidden for the online way, so the relay host is filled in here rather
            // than by the operator.
            ui->m_online_lineEdit_ip->setText(QString::fromUtf8(zt_relay_host()));
            set_default_credentials();
        }
        // The online way asks for mail and online password in place of an IP; the other ways ask
        // for the IP. Name, user and server password are shown for all.
        const bool online = c == CHOICE_ONLINE;
        set_row_visible(ui->m_label_ip, ui->m_online_lineEdit_ip, ui->m_toolButton_paste_ip, !online);
        set_row_visible(ui->m_label_username, ui->m_online_lineEdit_user, ui->m_toolButton_paste_username, true);
        set_row_visible(ui->m_label_mail, ui->m_online_lineEdit_mail, ui->m_toolButton_paste_email, online);
        set_row_visible(ui->m_label_password_online, ui->m_online_lineEdit_passwd_online,
                        ui->m_toolButton_paste_passwd_online, online);
        set_row_visible(ui->m_label_name, ui->m_online_lineEdit_name, ui->m_toolButton_paste_name, true);
        set_row_visible(ui->m_label_password, ui->m_online_lineEdit_passwd_svr, ui->m_toolButton_paste_passwd, true);

        // Comes after the resets above, so the chosen controller's values win. With nothing found
        // the row is -1 and the fields stay as they are.
        const int row = ui->m_search_listWidget->currentRow();
        if (row >= 0 && row < m_found_routes.size()) {
            const QString ip = QString::fromUtf8(m_found_routes.at(row).m_str_ip);
            ui->m_online_lineEdit_name->setText(ip);
            ui->m_online_lineEdit_ip->setText(ip);
            set_default_credentials();
        }
        break;
    }
    case PAGE_TEST:
        start_test();
        break;
    default:
        break;
    }
    // Has to come last, since showing and hiding rows changes the height the page needs.
    adjust_heights();
}

void CZT_Dlg_App_Wizard::on_m_pushButton_next_clicked()
{
}

// Drives the wizard from page to page. The start page branches on the choice, the search leads to
// the credentials, these must pass validation before the test, and on the test page the button
// finishes.
void CZT_Dlg_App_Wizard::on_m_pushButton_next_released()
{
    switch (ui->m_stackedWidget->currentIndex()) {
    case PAGE_START:
        switch (choice()) {
        case CHOICE_LAN:
            // The handler for the new page has already run when this returns, so the lines after
            // it adjust a page that is set up. The same holds for the manual and online branches.
            ui->m_stackedWidget->setCurrentIndex(PAGE_LAN);
            ui->m_online_lineEdit_user->setEnabled(true);
            if (!project_has_routes())
                ui->m_online_lineEdit_name->clear();
            break;
        case CHOICE_MANUAL:
            ui->m_stackedWidget->setCurrentIndex(PAGE_CREDENTIALS);
            ui->m_online_lineEdit_ip->setFocus();
            if (!project_has_routes())
                ui->m_online_lineEdit_name->clear();
            set_user_field_for_mode();
            break;
        case CHOICE_ONLINE:
            ui->m_stackedWidget->setCurrentIndex(PAGE_CREDENTIALS);
            ui->m_online_lineEdit_mail->setFocus();
            set_user_field_for_mode();
            break;
        // Skips the credentials page. The fields must be filled before the page changes, because
        // entering the test page starts the test at once and reads them.
        case CHOICE_DEMO:
            ui->m_online_lineEdit_user->setEnabled(true);
            ui->m_online_lineEdit_name->setText(QStringLiteral("Demo"));
            ui->m_online_lineEdit_ip->setText(QString::fromUtf8(zt_relay_host()));
            set_default_credentials();
            ui->m_stackedWidget->setCurrentIndex(PAGE_TEST);
            break;
        }
        break;
    case PAGE_LAN:
        m_search_timer->stop();
        ui->m_stackedWidget->setCurrentIndex(PAGE_CREDENTIALS);
        break;
    case PAGE_CREDENTIALS:
        if (validate_credentials())
            ui->m_stackedWidget->setCurrentIndex(PAGE_TEST);
        break;
    case PAGE_TEST:
        // Possible whatever the status lines say, so a target that cannot be reached at the moment
        // can be stored too.
        finish();
        break;
    default:
        break;
    }
}

void CZT_Dlg_App_Wizard::info_box(const QString &text)
{
    QMessageBox::information(this, QString::fromLatin1(k_product), text, QMessageBox::Ok);
}

// Completes an empty name and then stops at the first field that is missing, with a message. Which
// fields count depends on the choice, so the operator is not asked for a row that is hidden.
bool CZT_Dlg_App_Wizard::validate_credentials()
{
    const Choice c = choice();
    // The name is no required entry. "Extern: " with the mail in lower case, or "Intern: " with
    // the IP, stands in for it.
    if (ui->m_online_lineEdit_name->text().isEmpty()) {
        if (c == CHOICE_ONLINE)
            ui->m_online_lineEdit_name->setText(QStringLiteral("Extern: ") + ui->m_online_lineEdit_mail->text().toLower());
        else
            ui->m_online_lineEdit_name->setText(QStringLiteral("Intern: ") + ui->m_online_lineEdit_ip->text());
    }
    if (ui->m_online_lineEdit_passwd_svr->text().isEmpty()) {
        info_box(tr("Passwort %1 Server darf nicht leer sein.").arg(QString::fromLatin1(k_product)));
        return false;
    }
    if ((c == CHOICE_LAN || c == CHOICE_MANUAL) && ui->m_online_lineEdit_ip->text().isEmpty()) {
        ui->m_online_lineEdit_ip->setFocus();
        info_box(tr("IP darf nicht leer sein."));
        return false;
    }
    if (c == CHOICE_ONLINE) {
        if (ui->m_online_lineEdit_mail->text().isEmpty()) {
            ui->m_online_lineEdit_mail->setFocus();
            info_box(tr("Email darf nicht leer sein."));
            return false;
        }
        if (ui->m_online_lineEdit_passwd_online->text().isEmpty()) {
            ui->m_online_lineEdit_passwd_online->setFocus();
            info_box(tr("Passwort %1 Online darf nicht leer sein.").arg(QString::fromLatin1(k_product)));
            return false;
        }
    }
    return true;
}

// Builds the route from the fields and starts a new test with it. A relay route first connects to
// the relay to ask for its target; any other route goes straight to the target, so its DNS line
// reads OK from the start.
void CZT_Dlg_App_Wizard::start_test()
{
    // Kept with the route, because finish() picks the routes to replace by the choice the test was
    // started with.
    m_test_choice = choice();
    ZT_Routes::_route r;
    // The demo leaves this at 0, so it is tested as a direct target even though its IP field holds
    // the relay host.
    r.m_use_zt_dns_svr = ui->m_start_radioButton_online->isChecked() ? 1 : 0;
    r.m_str_name = ui->m_online_lineEdit_name->text().toUtf8();
    // All spaces go, inner ones too: "my host" becomes "myhost".
    r.m_str_ip = ui->m_online_lineEdit_ip->text().remove(QLatin1Char(' ')).toUtf8();
    r.m_str_user = ui->m_online_lineEdit_user->text().toLower().toUtf8();
    r.m_str_mail = ui->m_online_lineEdit_mail->text().toLower().remove(QLatin1Char(' ')).toUtf8();
    // The digest is taken over the lower-case Latin-1 bytes, so "Abc" and "abc" give the same one.
    // A change to either conversion would give other digests for the same password.
    r.m_str_passwd_md5 = md5_hex(ui->m_online_lineEdit_passwd_svr->text().toLower().toLatin1());
    r.m_str_passwd_md5_online = md5_hex(ui->m_online_lineEdit_passwd_online->text().toLower().toLatin1());
    m_test_route = r;

    // The routes this one replaces are removed only when the operator
    // finishes (see finish()), so cancelling keeps every stored target.
    m_test_client->close_connection();
    if (m_test_route.m_use_zt_dns_svr) {
        ui->m_pushButton_01_check_dns->setText(tr("DNS Abfrage..bitte warten"));
        ui->m_pushButton_02_check_connection->setText(tr("Verbindung..bitte warten"));
        ui->m_pushButton_03_check_login->setText(tr("Login..bitte warten"));
        // Set before connecting, because slot_onConnectClient() is connected directly, reads the
        // step and could run within the call.
        m_test_step = STEP_RELAY_CONNECT;
        // The member is passed, not the local r, so the pointer stays good after this function
        // returns.
        m_test_client->connect_to_relay(&m_test_route);
    } else {
        ui->m_pushButton_01_check_dns->setText(tr("DNS Abfrage..OK"));
        ui->m_pushButton_02_check_connection->setText(tr("Verbindung..bitte warten"));
        ui->m_pushButton_03_check_login->setText(tr("Login..bitte warten"));
        m_test_step = STEP_TARGET;
        m_test_client->connect_to_target(&m_test_route);
    }
    ui->m_pushButton_next->setText(tr("Fertig stellen"));
}

// The reason is added on a second line only while a project is open and the store has an error
// text; otherwise the general sentence stands alone.
QString CZT_Dlg_App_Wizard::route_not_saved_text()
{
    // SQLite's reason, where a file is open.
    QString text = tr("Die Route konnte nicht gespeichert werden.");
    const QByteArray reason =
        g_project_store && g_project_store->is_project_open() ? g_project_store->get_last_error() : QByteArray();
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + QString::fromUtf8(reason);
    return text;
}

// Puts the tested route in place of the stored ones for the same target, makes it the default and
// closes the wizard. A route with name, IP and mail all empty is not stored, but the wizard is
// still accepted.
void CZT_Dlg_App_Wizard::finish()
{
    m_test_client->close_connection();
    const ZT_Routes::_route r = m_test_route;
    if (!r.m_str_name.isEmpty() || !r.m_str_ip.isEmpty() || !r.m_str_mail.isEmpty()) {
        if (g_project_store) {
            const Choice choice = m_test_choice;
            // Handed to the store to be run on the routes it supplies, so it works on its argument
            // and not on m_routes. It holds its own copies of the route and the choice.
            const auto add = [r, choice](ZT_Routes &routes) {
                // What counts as the same target depends on the way: the name for the demo, the
                // mail for a relay route, the IP for the rest.
                if (choice == CHOICE_DEMO)
                    routes.remove_routes(ZT_Routes::BY_NAME, r.m_str_name);
                else if (r.m_use_zt_dns_svr == 1)
                    routes.remove_routes(ZT_Routes::BY_MAIL, r.m_str_mail);
                else
                    routes.remove_routes(ZT_Routes::BY_IP, r.m_str_ip);
                // Appended after the removal, or the new route would match and be removed as well.
                // With IPs X and Y stored and X new, the list becomes Y, X and the default index
                // 1.
                routes.m_list_route.append(r);
                routes.m_route_default = unsigned(routes.m_list_route.size() - 1);
            };
            if (!g_project_store->save_route_change(add)) {
                // Into the file, another program's routes staying. Not
                // stored: the routes stay as they were, and the wizard stays
                // open for another try or a cancel.
                TRACE(1, 4, "CZT_Dlg_App_Wizard: saving the new route failed: %s\n",
                      g_project_store->get_last_error().constData());
                zt_open_box(this, QMessageBox::Critical, route_not_saved_text());
                return;
            }
        } else {
            TRACE(1, 4, "CZT_Dlg_App_Wizard: no project store, route not stored\n");
        }
    }
    done(QDialog::Accepted);
}

void CZT_Dlg_App_Wizard::on_m_pushButton_cancel_clicked()
{
    reject();
}

// Both the cancel button and the Escape key end here, so the connection is closed in this one
// place before the dialog goes.
void CZT_Dlg_App_Wizard::reject()
{
    // No retry may go on with an address the operator did not keep.
    m_test_client->close_connection();
    QDialog::reject();
}

void CZT_Dlg_App_Wizard::on_m_search_listWidget_itemClicked(QListWidgetItem *)
{
}

void CZT_Dlg_App_Wizard::on_CZT_Dlg_App_Wizard_accepted()
{
}

// Replaces the whole content of the field instead of inserting at the cursor.
void CZT_Dlg_App_Wizard::paste_into(QLineEdit *edit)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    edit->setText(clipboard->text(QClipboard::Clipboard));
}

void CZT_Dlg_App_Wizard::on_m_toolButton_paste_name_clicked()
{
    paste_into(ui->m_online_lineEdit_name);
}

void CZT_Dlg_App_Wizard::on_m_toolButton_paste_ip_clicked()
{
    paste_into(ui->m_online_lineEdit_ip);
}

void CZT_Dlg_App_Wizard::on_m_toolButton_paste_username_clicked()
{
    paste_into(ui->m_online_lineEdit_user);
}

void CZT_Dlg_App_Wizard::on_m_toolButton_paste_passwd_clicked()
{
    paste_into(ui->m_online_lineEdit_passwd_svr);
}

void CZT_Dlg_App_Wizard::on_m_toolButton_paste_email_clicked()
{
    paste_into(ui->m_online_lineEdit_mail);
}

void CZT_Dlg_App_Wizard::on_m_toolButton_paste_passwd_online_clicked()
{
    paste_into(ui->m_online_lineEdit_passwd_online);
}

// The bar runs 20, 40, 60, 80 and back to 20, as 100 is over the limit of 99. A request leaves on
// each tick that finds 20, so one goes out every four ticks, or two seconds, until the timer is
// stopped.
void CZT_Dlg_App_Wizard::slot_timeout()
{
    int value = ui->m_search_progressBar->value();
    if (value == k_wizard_progress_start)
        zt_discovery_send_request(m_udp_socket);
    value += k_wizard_progress_step;
    if (value > 99)
        value = k_wizard_progress_start;
    ui->m_search_progressBar->setValue(value);
}

void CZT_Dlg_App_Wizard::slot_readyRead_Udp()
{
    // Takes everything that is waiting, because readyRead() is not emitted anew for datagrams left
    // unread.
    while (m_udp_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_udp_socket->receiveDatagram();
        QByteArray text;
        if (!zt_discovery_reply_text(datagram.data(), &text))
            continue;
        ZT_SysInfo info(text);
        // The IP and MAC from the reply form the row text and also the identity of the controller
        // in the list.
        const QByteArray row_bytes = info.m_str_ip + '_' + info.m_str_mac;
        const QString row_text = QString::fromUtf8(row_bytes);
        // A controller answers each repeated request, so known rows are skipped. This also keeps
        // m_found_routes in step, since a row and its route are added together.
        if (!ui->m_search_listWidget->findItems(row_text, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
            continue;

        ui->m_search_listWidget->addItem(
            new QListWidgetItem(QIcon(QStringLiteral(":/images/icons/online_connect_on.png")), row_text));
        ZT_Routes::_route r;
        r.m_use_zt_dns_svr = 0;
        // The address to connect to is the one the datagram came from, not the one the reply
        // names, so it can differ from the row text.
        r.m_str_ip = zt_discovery_sender_text(datagram.senderAddress());
        r.m_str_name = row_bytes;
        m_found_routes.append(r);

        // The first controller found is selected, so Next works without a click; later ones leave
        // the operator's selection alone.
        if (ui->m_search_listWidget->count() == 1) {
            ui->m_search_listWidget->setCurrentRow(0);
            ui->m_search_listWidget->item(0)->setSelected(true);
        }
    }
}

// Moves the test on when a connection is made or fails. What a connection means depends on
// m_test_step: at the relay the target is asked for, at the target the log-in is sent. In the
// other steps the call changes nothing.
void CZT_Dlg_App_Wizard::slot_onConnectClient(bool fconnected, ZT_Routes::_route r)
{
    if (fconnected) {
        if (m_test_step == STEP_RELAY_CONNECT) {
            ui->m_pushButton_01_check_dns->setText(tr("DNS Abfrage..verbunden"));
            // From here a lost connection no longer marks the DNS line as failed, since neither
            // error branch below covers the lookup step.
            m_test_step = STEP_LOOKUP;
            m_test_client->send_text(zt_msg::k_relay_lookup, r.serialize());
        } else if (m_test_step == STEP_TARGET) {
            ui->m_pushButton_02_check_connection->setText(tr("Verbindung..Ok"));
            // The flag in the route picks the log-in message, so a target found through the relay
            // gets the relay form, and a directly entered one the plain form.
            const unsigned int id = r.m_use_zt_dns_svr ? zt_msg::k_relay_login_operator : zt_msg::k_login_operator;
            m_test_client->send_text(id, r.serialize());
        }
        return;
    }
    if (m_test_step == STEP_RELAY_CONNECT)
        ui->m_pushButton_01_check_dns->setText(tr("DNS Abfrage..Fehler"));
    else if (m_test_step == STEP_TARGET)
        ui->m_pushButton_02_check_connection->setText(tr("Verbindung..Fehler"));
}

// Handles the answers during the test: the relay's lookup reply leads to the second connection,
// and the log-in replies set the last status line. Other messages are ignored.
void CZT_Dlg_App_Wizard::slot_onDataReadClient(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!msg)
        return;
    switch (msg->id) {
    case zt_msg::k_relay_lookup_reply: {
        m_test_step = STEP_TARGET;
        // A message without data counts as an empty answer.
        const QByteArray host = data ? zt_msg_text(msg, data) : QByteArray();
        if (host.isEmpty())
            break;
        // The answer comes from the network and is about to be used as a connection target, so
        // anything but a bare host or address ends the test here.
        if (!zt_wizard_plain_host(host)) {
            TRACE(1, 4, "CZT_Dlg_App_Wizard: relay answer 1009 is no host name (%d bytes), test stopped\n", int(host.size()));
            ui->m_pushButton_01_check_dns->setText(tr("DNS Abfrage..Fehler"));
            // Cleared before closing, so that a disconnect reported by close_connection() finds no
            // step to mark as failed.
            m_test_step = STEP_NONE;
            m_test_client->close_connection();
            break;
        }
        ui->m_pushButton_01_check_dns->setText(tr("DNS Abfrage..OK"));
        // Stored in the route under test, so the connection made next uses it and finish() saves
        // it with the rest.
        m_test_route.m_str_dns_vpn = host;
        m_test_client->connect_to_target(&m_test_route);
        break;
    }
    // Either message counts as a successful log-in.
    case zt_msg::k_login_ok:
    case zt_msg::k_relay_reachable:
        ui->m_pushButton_03_check_login->setText(tr("Login..OK"));
        break;
    case zt_msg::k_login_refused:
        ui->m_pushButton_03_check_login->setText(tr("Login..Fehler"));
        break;
    default:
        break;
    }
}

// Address telegrams play no part in the connection test, so they are dropped.
void CZT_Dlg_App_Wizard::slot_onDataReadClient(ZT_Addr_Tgm)
{
}
