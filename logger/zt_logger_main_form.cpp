/*
 * Runs the data-monitoring widget: it requests logged telegrams for a time range, collects the
 * reply chunks and draws the channels of the current view tab as graphs. A download runs from a
 * begin message through chunks to an end message; the end or a full buffer then draws m_list_log.
 * In live mode, telegrams append points to the graphs and the one-second tick moves the time axis.
 * Both modes share m_live_graphs, indexed by position in the view's address list, and the
 * m_start/m_end and m_lowest/m_highest ranges. Project data is reached through the host and may be
 * absent.
 */
#include "logger/zt_logger_main_form.h"

#include <QApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSettings>
#include <QSplitter>
#include <QToolBox>
#include <QToolButton>
#include <QUuid>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <qcustomplot.h>

#include "gui/framework/zt_bounded_number.h"
#include "logger/zt_logger_addr.h"
#include "logger/zt_logger_graph.h"
#include "logger/zt_logger_main_form_tree.h"
#include "logger/zt_logger_sql.h"
#include "logger/zt_logger_view_global.h"
#include "model/zt_eis.h"
#include "model/zt_msg_ids.h"
#include "resources/zt_resources.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_msg_sender.h"
#include "tarno_valis_common/zt_typed_sections.h"

namespace {

const char k_logger_org[] = "tarnovalis-V2";
const char k_logger_app[] = "Logger";
const char k_key_splitter[] = "loggerSplitterSizes";
const char k_key_splitter_saved[] = "loggerSplitterSizes_Saved";
const char k_help_page[] = "data_html/zt_forgel/04_datamonitoring/datamon.html";
// take_chunk() copies received bytes straight over this struct, so its size and layout must match
// the records the controller sends; a changed field breaks the download.
constexpr int k_log_record_size = int(sizeof(ZT_Log_Record));

// Date-time ticks with a fixed number of sub-ticks between them.
class Logger_Time_Ticker : public QCPAxisTickerDateTime {
protected:
    // Three sub-ticks divide each tick interval into four equal parts. The step is ignored, so the
    // division stays the same at every zoom level.
    int getSubTickCount(double tick_step) override
    {
        (void)tick_step;
        return 3;
    }
};

// Gives a calendar midnight in local time, not a multiple of 86400, so a range built from two of
// these follows the clock changes: such a day lasts 23 or 25 hours.
int64_t logger_local_midnight(const QDate &date)
{
    return QDateTime(date, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
}

// The request carries unsigned 32-bit seconds. A date before 1970 becomes 0 and one beyond the
// 32-bit range stays at the maximum, where a plain cast would wrap round to an unrelated time.
uint32_t logger_u32_secs(int64_t secs)
{
    if (secs < 0)
        return 0;
    if (secs > int64_t(UINT32_MAX))
        return UINT32_MAX;
    return uint32_t(secs);
}

QColor logger_colour(zt_ulong value)
{
    // The stored alpha byte is not used: the records hold opaque colours
    // (and the defaults carry alpha 0).
    return QColor(QRgb(value));
}

// The alias set for the channel wins; an empty one falls back to the comment of the address
// record. Both are held as UTF-8 bytes.
QString logger_channel_name(const ZT_Settings_Logger_CH &ch, const ZT_Addr_Db &db)
{
    return QString::fromUtf8(ch.m_str_alias.isEmpty() ? db.m_str_comment : ch.m_str_alias);
}

} // namespace

// A null host is replaced by the plain one, so the other methods use m_host without a null check.
// What the host returns, such as the store or the sender, can still be null.
CZT_Logger_Main_Form::CZT_Logger_Main_Form(QWidget *parent, ZT_Logger_Host *host)
    : QWidget(parent), m_host(host ? host : zt_plain_logger_host())
{
    zt_init_icon_resources();
    setAutoFillBackground(true);
    // While this flag is set, a change of the current tab does not reach redraw(), so nothing is
    // drawn before the widgets and dialogs exist.
    m_rebuilding = true;
    build_widgets();
    m_dlg_addr = new CZT_Logger_Addr(this);
    m_dlg_view = new CZT_Logger_View_Global(this);
    m_rebuilding = false;

    m_btn_update->setEnabled(false);
    m_btn_play->setEnabled(false);
    m_progress->hide();
    // Editing views and live view belong to the engineering window, so their buttons and the mark
    // are hidden elsewhere and the close button is shown. Info, download and zoom stay available
    // in both cases.
    if (m_host->workbench()) {
        m_btn_close->hide();
    } else {
        m_btn_remove_view->hide();
        m_btn_add_view->hide();
        m_btn_edit->hide();
        m_btn_play->hide();
        m_label_modified->hide();
        m_btn_close->show();
    }
    update_buttons();
    set_modified(false);
    // Holds 1 once the tabs have been given their minimum width; with any other value
    // resizeEvent() still has to do it.
    m_splitter_saved = QSettings(QLatin1String(k_logger_org), QLatin1String(k_logger_app))
                           .value(QLatin1String(k_key_splitter_saved), 0)
                           .toInt();
}

CZT_Logger_Main_Form::~CZT_Logger_Main_Form()
{
    // A form destroyed during a download returns the wait cursor it pushed, as no end_wait() will
    // follow.
    if (m_waiting)
        m_host->pop_wait_cursor();
}

// Adds the button to the bar's layout at once, so the order of the calls is the order on screen.
// m_bar and its layout must exist before the first call.
QToolButton *CZT_Logger_Main_Form::make_button(const char *name, const QString &tip, const char *icon)
{
    auto *b = new QToolButton(m_bar);
    b->setObjectName(QLatin1String(name));
    b->setText(tip);
    b->setToolTip(tip);
    b->setIcon(QIcon(QLatin1String(icon)));
    b->setAutoRaise(true);
    m_bar->layout()->addWidget(b);
    return b;
}

// The order matters: the bar and its layout come before make_button(), which adds to them, and the
// connections come last, when all the senders exist.
void CZT_Logger_Main_Form::build_widgets()
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);

    m_bar = new QFrame(this);
    m_bar->setObjectName(QStringLiteral("m_bar"));
    m_bar->setFrameShape(QFrame::Box);
    m_bar->setFrameShadow(QFrame::Plain);
    auto *h = new QHBoxLayout(m_bar);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(4);

    m_label_modified = new QLabel(m_bar);
    m_label_modified->setObjectName(QStringLiteral("m_label_modified"));
    h->addWidget(m_label_modified);
    h->addWidget(new QLabel(tr("Von:"), m_bar));
    const QDateTime now = QDateTime::fromSecsSinceEpoch(now_secs());
    m_date_from = new QDateEdit(m_bar);
    m_date_from->setObjectName(QStringLiteral("m_date_from"));
    m_date_from->setCalendarPopup(true);
    m_date_from->setDateTime(now.addDays(-1));
    zt_typed_sections(m_date_from);
    h->addWidget(m_date_from);
    h->addWidget(new QLabel(tr("Bis:"), m_bar));
    m_date_to = new QDateEdit(m_bar);
    m_date_to->setObjectName(QStringLiteral("m_date_to"));
    m_date_to->setCalendarPopup(true);
    m_date_to->setDateTime(now);
    zt_typed_sections(m_date_to);
    h->addWidget(m_date_to);

    m_btn_info = make_button("m_button_info", tr("Info"), ":/images/icons/edit.png");
    m_btn_update = make_button("m_button_update", tr("Daten laden"), ":/images/icons/project_from_control.png");
    m_btn_zoom_plus = make_button("m_button_zoom_plus", tr("Zoom +"), ":/images/icons/zoom_in.png");
    m_btn_zoom_minus = make_button("m_button_zoom_minus", tr("Zoom -"), ":/images/icons/zoom_out.png");
    m_btn_play = make_button("m_button_play", tr("Live View"), ":/images/icons/play_re.png");
    m_btn_play->setCheckable(true);
    m_btn_remove_view = make_button("m_button_remove_view", tr("Ansicht löschen"), ":/images/icons/loeschen.png");
    m_btn_add_view = make_button("m_button_add_view", tr("Ansicht hinzufügen"), ":/images/icons/Neu.png");
    m_btn_edit = make_button("m_button_edit", tr("Ansicht konfigurieren"), ":/images/icons/werkzeug.png");
    for (QToolButton *b : {m_btn_info, m_btn_update, m_btn_zoom_plus, m_btn_zoom_minus, m_btn_play, m_btn_remove_view,
                           m_btn_add_view, m_btn_edit})
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    h->addStretch();
    m_label_status = new QLabel(m_bar);
    m_label_status->setObjectName(QStringLiteral("m_label_status"));
    m_label_status->setTextFormat(Qt::PlainText);
    h->addWidget(m_label_status);
    m_progress = new QProgressBar(m_bar);
    m_progress->setObjectName(QStringLiteral("m_progress"));
    m_progress->setRange(0, 100);
    h->addWidget(m_progress);
    h->addStretch();
    m_btn_close = new QToolButton(m_bar);
    m_btn_close->setObjectName(QStringLiteral("m_button_close"));
    m_btn_close->setIcon(QIcon(QStringLiteral(":/images/icons/cancel.png")));
    m_btn_close->setAutoRaise(true);
    h->addWidget(m_btn_close);
    grid->addWidget(m_bar, 0, 0, 1, 20);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("m_splitter"));
    m_splitter->setStyleSheet(QStringLiteral("QSplitter::handle {background: darkgray;}"));
    m_toolbox = new QToolBox(m_splitter);
    m_toolbox->setObjectName(QStringLiteral("m_toolBox"));
    m_plot = new QCustomPlot(m_splitter);
    m_plot->setObjectName(QStringLiteral("m_plot"));
    m_splitter->addWidget(m_toolbox);
    m_splitter->addWidget(m_plot);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 3);
    grid->addWidget(m_splitter, 1, 0, 20, 20);

    connect(m_btn_info, &QToolButton::clicked, this, &CZT_Logger_Main_Form::slot_info);
    // The lambda drops the signal's bool and picks the overload without a code, the one that opens
    // the range menu.
    connect(m_btn_update, &QToolButton::clicked, this, [this] { slot_button_update_clicked(); });
    connect(m_btn_zoom_plus, &QToolButton::clicked, this, &CZT_Logger_Main_Form::slot_button_zoom_plus);
    connect(m_btn_zoom_minus, &QToolButton::clicked, this, &CZT_Logger_Main_Form::slot_button_zoom_minus);
    connect(m_btn_play, &QToolButton::clicked, this, &CZT_Logger_Main_Form::slot_button_play_clicked);
    connect(m_btn_remove_view, &QToolButton::clicked, this, &CZT_Logger_Main_Form::slot_button_remove_view_clicked);
    connect(m_btn_add_view, &QToolButton::clicked, this, &CZT_Logger_Main_Form::slot_button_add_view_clicked);
    connect(m_btn_edit, &QToolButton::clicked, this, &CZT_Logger_Main_Form::slot_button_edit_addr_clicked);
    connect(m_btn_close, &QToolButton::clicked, this, &CZT_Logger_Main_Form::slot_button_close_clicked);
    // This signal also fires when removing a page shifts the current tab, which is why the slot
    // looks at m_rebuilding.
    connect(m_toolbox, &QToolBox::currentChanged, this, &CZT_Logger_Main_Form::slot_toolBox_currentChanged);
    connect(m_plot, &QCustomPlot::mouseMove, this, &CZT_Logger_Main_Form::slot_plot_showPointToolTip);
    connect(m_plot, &QCustomPlot::mouseWheel, this, &CZT_Logger_Main_Form::slot_plot_mouseWheel);
}

// The result points into the host's open project and is null without one. Fetch it again on each
// use; a kept pointer would not survive a change of project.
ZT_Settings_Logger *CZT_Logger_Main_Form::logger()
{
    ZT_Project_Store *store = m_host->store();
    return store ? &store->m_settings_logger : nullptr;
}

// The answer arrives later as k_log_size in on_message(), which writes it into the status line.
// Without a sender nothing is asked and the line stays as it is.
void CZT_Logger_Main_Form::request_log_size()
{
    if (ZT_Msg_Sender *sender = m_host->sender())
        sender->send_cmd(zt_msg::k_log_size_request);
}

// Callers must check for null: without a project there is no address tree to search.
ZT_Addr_Db *CZT_Logger_Main_Form::find_addr_db(const ZT_Addr &addr) const
{
    ZT_Project_Store *store = m_host->store();
    return store ? store->m_addr_tree.find_addr_db(addr) : nullptr;
}

// Takes the first of the two values as seconds since 1970, the scale that the record times and the
// x axis use as well.
int64_t CZT_Logger_Main_Form::now_secs() const
{
    int32_t tv[2] = {0, 0};
    get_time_of_day(tv);
    return tv[0];
}

QString CZT_Logger_Main_Form::status_text() const
{
    return m_label_status->text();
}

void CZT_Logger_Main_Form::set_status(const QString &text)
{
    m_label_status->setText(text);
}

// --- buttons, mark, settings ------------------------------------------------

void CZT_Logger_Main_Form::update_buttons()
{
    ZT_Msg_Sender *sender = m_host->sender();
    // The link state is read from the sender, not from m_online, so a host without a sender counts
    // as offline.
    const bool connected = sender && sender->is_connected();
    const bool play = m_host->play();
    m_date_from->setEnabled(connected);
    m_date_to->setEnabled(connected);
    m_btn_update->setEnabled(connected);
    m_btn_play->setEnabled(play && connected);
    // This is the exact opposite of the play button's condition: views can be added or removed
    // only while live view is not available, that is with play off or without a link.
    m_btn_remove_view->setEnabled(!(play && connected));
    m_btn_add_view->setEnabled(!(play && connected));
}

void CZT_Logger_Main_Form::set_online(bool connected)
{
    m_online = connected;
    update_buttons();
    // A hidden form asks nothing here; showEvent() sends the same request when the form appears.
    if (isVisible())
        request_log_size();
}

void CZT_Logger_Main_Form::set_modified(bool modified)
{
    if (modified != m_modified) {
        m_label_modified->setText(modified ? QStringLiteral("*") : QStringLiteral(" "));
        m_modified = modified;
    }
    // Only setting the mark is passed on to the host, and that even if the form was already
    // marked. Clearing it means that the logger settings were uploaded or loaded, not that the
    // project was saved.
    if (modified)
        m_host->set_modified(true);
}

// Works in two directions. With upload true, marked settings go to the controller and the mark is
// cleared; if the mark, the project or the link is missing, nothing happens and a mark stays for a
// later try. With upload false, the tabs are rebuilt from the project and the mark is cleared.
void CZT_Logger_Main_Form::apply_settings(bool upload)
{
    if (upload) {
        ZT_Settings_Logger *lg = logger();
        ZT_Msg_Sender *sender = m_host->sender();
        if (m_modified && lg && sender && sender->is_connected()) {
            lg->upload(sender);
            set_modified(false);
        }
        return;
    }
    rebuild_tabs();
    set_modified(false);
}

void CZT_Logger_Main_Form::upload_settings()
{
    apply_settings(true);
    update_buttons();
}

// True tells the caller that this form took the request, which needs the engineering window and a
// visible form. It does not tell whether a help page really opened.
bool CZT_Logger_Main_Form::show_help()
{
    if (!m_host->workbench() || !isVisible())
        return false;
    m_host->show_help_page(QLatin1String(k_help_page));
    return true;
}

// --- view tabs ----------------------------------------------------------------

ZT_Settings_Logger_View *CZT_Logger_Main_Form::current_view()
{
    // The toolbox index is used directly as the list index, so tabs and m_list_view must keep the
    // same order. The returned pointer goes into that list and must not be used after a view has
    // been added or removed.
    ZT_Settings_Logger *lg = logger();
    const int index = m_toolbox->currentIndex();
    if (!lg || index < 0 || index >= lg->m_list_view.size())
        return nullptr;
    return &lg->m_list_view[index];
}

// Without a project, on cancel or with an empty name nothing changes. Otherwise the view gets a
// fresh GUID, which identifies it from then on, as names may repeat.
void CZT_Logger_Main_Form::slot_button_add_view_clicked()
{
    ZT_Settings_Logger *lg = logger();
    QString name;
    if (!lg || !ask_text(tr("Neuer Reiter"), tr("Name:"), &name) || name.isEmpty())
        return;
    set_modified(true);
    ZT_Settings_Logger_View view{QByteArray()};
    view.m_str_guid = QUuid::createUuid().toString().toUtf8();
    view.m_str_name = name.toUtf8();
    // The view enters the list before its tab is made, so that current_view() finds data behind
    // the new index as soon as the tab becomes current.
    lg->m_list_view.append(view);
    add_view_tab(view.m_str_guid, view.m_str_name);
}

void CZT_Logger_Main_Form::slot_button_remove_view_clicked()
{
    if (!ask_yes_no(tr("Aktuelle Ansicht wirklich löschen?")))
        return;
    ZT_Settings_Logger *lg = logger();
    const int index = m_toolbox->currentIndex();
    if (ZT_Settings_Logger_View *view = current_view()) {
        // The GUID is copied out first, because view points to the very entry that remove_view()
        // takes from the list.
        const QByteArray guid = view->m_str_guid;
        lg->remove_view(guid);
        set_modified(true);
    }
    if (index < 0)
        return;
    // Removing the page can change the current index. The flag keeps that signal from drawing
    // while tabs and list are still being matched; a single redraw() follows at the end.
    m_rebuilding = true;
    QWidget *w = m_toolbox->widget(index);
    m_toolbox->removeItem(index);
    // QToolBox::removeItem() only takes the page out and does not delete it, so it has to be
    // deleted here.
    delete w;
    // The view's addresses left the other views as well.
    prune_tabs();
    m_rebuilding = false;
    redraw();
}

void CZT_Logger_Main_Form::slot_toolBox_currentChanged(int index)
{
    (void)index;
    if (!m_rebuilding)
        redraw();
}

// With play pressed the live graphs start over without points; otherwise the records of the last
// download are drawn again for the current tab, without a new request.
void CZT_Logger_Main_Form::redraw()
{
    if (m_btn_play->isChecked())
        start_live_view();
    else
        render_view();
}

// --- menus and buttons --------------------------------------------------------

int CZT_Logger_Main_Form::run_menu(QMenu *menu)
{
    QAction *a = menu->exec(QCursor::pos());
    // A menu closed without a choice gives -1, so the codes stored in the actions must not be
    // negative.
    return a ? a->data().toInt() : -1;
}

void CZT_Logger_Main_Form::show_notice(const QString &text)
{
    QMessageBox::information(this, QStringLiteral("tarnovalis"), text);
}

bool CZT_Logger_Main_Form::ask_yes_no(const QString &text)
{
    return QMessageBox::question(this, QStringLiteral("tarnovalis"), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool CZT_Logger_Main_Form::ask_text(const QString &title, const QString &label, QString *text)
{
    // The incoming *text is the start value of the input field. On cancel getText() returns an
    // empty string, which replaces it, so callers must look at the result before using the text.
    bool ok = false;
    *text = QInputDialog::getText(this, title, label, QLineEdit::Normal, *text, &ok);
    return ok;
}

int CZT_Logger_Main_Form::run_dialog(QDialog *dialog)
{
    return dialog->exec();
}

Qt::KeyboardModifiers CZT_Logger_Main_Form::keyboard_modifiers() const
{
    return QApplication::keyboardModifiers();
}

CZT_Logger_SQL *CZT_Logger_Main_Form::sql_dialog()
{
    // Created on first use and then kept. Until then on_message() has no dialog to pass messages
    // to. The host is only lent to the dialog; the form goes on owning it.
    if (!m_dlg_sql)
        m_dlg_sql = new CZT_Logger_SQL(m_host.get(), this);
    return m_dlg_sql;
}

void CZT_Logger_Main_Form::slot_button_update_clicked()
{
    QMenu menu(this);
    const QIcon icon(QStringLiteral(":/images/icons/pfeil_rechts.png"));
    // Each action carries its range code as data, and the chosen code goes to the overload that
    // sends the request.
    auto add = [&](const QString &text, int code) { menu.addAction(icon, text)->setData(code); };
    add(tr("Heute"), k_range_today);
    add(tr("Gestern"), k_range_yesterday);
    add(tr("2 Tage"), k_range_two_days);
    menu.addSeparator();
    add(tr("Letzte 7 Tage"), k_range_last_7_days);
    add(tr("Aktuelle Woche"), k_range_this_week);
    add(tr("Vorherige Woche"), k_range_previous_week);
    menu.addSeparator();
    add(tr("Letzte 4 Wochen"), k_range_last_4_weeks);
    add(tr("Aktuelles Monat"), k_range_this_month);
    add(tr("Vorheriges Monat"), k_range_previous_month);
    menu.addSeparator();
    add(tr("Aus Eingabefeld"), k_range_from_fields);
    const int code = run_menu(&menu);
    if (code >= 0)
        slot_button_update_clicked(code);
}

// Works out the range from its arguments alone, in local calendar days, with the end being the
// midnight after the last day. An unknown code returns false and leaves *start and *end untouched.
bool CZT_Logger_Main_Form::time_range(int code, const QDateTime &now, const QDate &from, const QDate &to,
                                      uint32_t *start, uint32_t *end)
{
    const QDate today = now.date();
    // dayOfWeek() counts Monday as 1, so a Wednesday (3) goes back 1 - 3 = -2 days and a Monday
    // stays where it is.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    const QDate first = QDate(today.year(), today.month(), 1);
    int64_t s = 0;
    int64_t e = 0;
    switch (code) {
    case k_range_today:
        s = logger_local_midnight(today);
        e = logger_local_midnight(today.addDays(1));
        break;
    case k_range_yesterday:
        s = logger_local_midnight(today.addDays(-1));
        e = logger_local_midnight(today);
        break;
    case k_range_two_days:
        s = logger_local_midnight(today.addDays(-1));
        e = logger_local_midnight(today.addDays(1));
        break;
    case k_range_last_7_days:
        // Covers seven full days before today and today itself: on the 15th it runs from the 8th
        // at 0:00 to the 16th at 0:00.
        s = logger_local_midnight(today.addDays(-7));
        e = logger_local_midnight(today.addDays(1));
        break;
    case k_range_last_4_weeks:
        s = logger_local_midnight(today.addDays(-28));
        e = logger_local_midnight(today.addDays(1));
        break;
    case k_range_from_fields:
        s = logger_local_midnight(from);
        e = logger_local_midnight(to);
        // The second field is an exclusive end, like the end of the presets: 3rd to 5th covers the
        // 3rd and the 4th. Equal dates would give an empty range and are taken as that one day.
        if (e == s)
            e = s + 86400;
        break;
    // Weeks and months end at the midnight after their last day, so that
    // the last day is part of the range.
    case k_range_this_week:
        s = logger_local_midnight(monday);
        e = logger_local_midnight(monday.addDays(7));
        break;
    case k_range_previous_week:
        s = logger_local_midnight(monday.addDays(-7));
        e = logger_local_midnight(monday);
        break;
    case k_range_this_month:
        s = logger_local_midnight(first);
        e = logger_local_midnight(first.addMonths(1));
        break;
    case k_range_previous_month:
        // From the first of a month addMonths() never has to shorten the day, and the year rolls
        // over by itself: in January this gives the 1st of December of the year before.
        s = logger_local_midnight(first.addMonths(-1));
        e = logger_local_midnight(first);
        break;
    default:
        return false;
    }
    *start = logger_u32_secs(s);
    *end = logger_u32_secs(e);
    return true;
}

void CZT_Logger_Main_Form::slot_button_update_clicked(int code)
{
    // Both replies would land in the same m_list_log, so a second request is refused until
    // end_wait() has cleared the flag.
    if (m_waiting) {
        set_status(tr("Es läuft bereits eine Anfrage"));
        return;
    }
    if (code == k_range_from_fields) {
        // The focus may still be in a field: a half-typed date is taken here.
        zt_take_typed(m_bar);
        m_date_from->setTime(QTime(0, 0));
        m_date_to->setTime(QTime(0, 0));
    }
    uint32_t start = 0;
    uint32_t end = 0;
    if (!time_range(code, QDateTime::fromSecsSinceEpoch(now_secs()), m_date_from->date(), m_date_to->date(), &start,
                    &end))
        return;
    // The range is written back to the fields so that they show what was asked for. The second one
    // gets the exclusive end: after k_range_today it holds tomorrow's date.
    if (code >= k_range_today && code <= k_range_last_4_weeks) {
        m_date_from->setDateTime(QDateTime::fromSecsSinceEpoch(start));
        m_date_to->setDateTime(QDateTime::fromSecsSinceEpoch(end));
    }
    // The whole wait state is set up before sending, so that end_wait() can undo it in one call if
    // the send fails below.
    m_host->push_wait_cursor();
    m_waiting = true;
    m_wait_secs = 0;
    m_overflow = false;
    m_progress->setValue(0);
    m_progress->show();
    set_status(tr("Daten angefordert, bitte warten.."));
    // The payload is start at offset 0 and end at offset 4, each 32 bits wide in this machine's
    // byte order.
    QByteArray payload(8, '\0');
    std::memcpy(payload.data(), &start, 4);
    std::memcpy(payload.data() + 4, &end, 4);
    ZT_Msg_Sender *sender = m_host->sender();
    // A missing sender and a refused send end the same way: the wait is taken back at once instead
    // of running into the timeout.
    if (!sender || !sender->send_data(zt_msg::k_log_request, payload)) {
        end_wait();
        set_status(tr("Keine Antwort der Steuerung"));
    }
}

// May be called any number of times. The flag ties one pop to one push, whichever comes first: the
// end message, the timeout, a lost link, a failed send or a full buffer.
void CZT_Logger_Main_Form::end_wait()
{
    m_progress->hide();
    if (m_waiting) {
        m_waiting = false;
        m_host->pop_wait_cursor();
    }
}

void CZT_Logger_Main_Form::slot_info()
{
    // The line is emptied first, so that an old figure is not taken for the answer while the
    // request is under way.
    set_status(QString());
    request_log_size();
}

void CZT_Logger_Main_Form::slot_button_close_clicked()
{
    if (m_host->operator_window())
        m_host->close_form();
}

void CZT_Logger_Main_Form::slot_button_edit_addr_clicked()
{
    QMenu menu(this);
    menu.addAction(QIcon(QStringLiteral(":/images/icons/edit.png")), tr("Plot konfigurieren"))->setData(1);
    menu.addAction(QIcon(QStringLiteral(":/images/icons/edit.png")), tr("SQL Befehl"))->setData(3);
    menu.addSeparator();
    menu.addAction(QIcon(QStringLiteral(":/images/icons/cancel.png")), tr("Datenbank löschen"))->setData(2);
    const int code = run_menu(&menu);
    if (code == 1) {
        m_dlg_view->sync_record(false);
        if (run_dialog(m_dlg_view) == QDialog::Accepted) {
            apply_settings(true);
            set_modified(true);
            redraw();
        }
        return;
    }
    if (code == 3) {
        run_dialog(sql_dialog());
        return;
    }
    if (code != 2)
        return;
    if (!ask_yes_no(tr("Datenbank wirklich löschen? Dieser Vorgang kann nicht rückgängig gemacht werden!")))
        return;
    if (ZT_Msg_Sender *sender = m_host->sender()) {
        sender->send_cmd(zt_msg::k_log_addresses_edited);
        // The size is requested straight after the first command, so the status line is refreshed
        // from the controller's reply.
        sender->send_cmd(zt_msg::k_log_size_request);
    }
}

void CZT_Logger_Main_Form::slot_button_play_clicked()
{
    // The button is checkable, so isChecked() already gives the new state. Switching on uploads
    // marked settings before the live graphs are built; switching off draws the last download,
    // which replaces them.
    if (m_btn_play->isChecked()) {
        apply_settings(true);
        request_log_size();
        start_live_view();
    } else {
        render_view();
    }
    ZT_Msg_Sender *sender = m_host->sender();
    m_btn_update->setEnabled(sender && sender->is_connected());
}

// --- events -------------------------------------------------------------------

void CZT_Logger_Main_Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = event->size().width();
    const int h = event->size().height();
    // Only in the operator window do the sizes follow the form: at 1000 x 800 the splitter handle
    // is 20 pixels wide, the bar 64 high and the icons 40 square.
    if (m_host->operator_window()) {
        m_splitter->setHandleWidth(std::max(5, int(w * 0.02)));
        m_bar->setFixedHeight(int(h * 0.08));
        const int s = int(h * 0.05);
        for (QToolButton *b : {m_btn_update, m_btn_zoom_plus, m_btn_zoom_minus, m_btn_info, m_btn_play,
                               m_btn_remove_view, m_btn_add_view, m_btn_edit, m_btn_close})
            b->setIconSize(QSize(s, s));
        m_btn_update->setMinimumWidth(int(2 * h * 0.05));
    }
    // Runs once, at the first resize with a real width: 1000 pixels give the tabs a minimum of
    // 250. hideEvent() stores the flag, so later starts of the program skip this step.
    if (m_splitter_saved != 1 && w > 0) {
        m_toolbox->setMinimumWidth(int(w * 0.25));
        m_splitter_saved = 1;
    }
}

void CZT_Logger_Main_Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QSettings settings{QLatin1String(k_logger_org), QLatin1String(k_logger_app)};
    // Without a stored state the tabs take a quarter and the plot the rest.
    m_splitter->restoreState(settings.value(QLatin1String(k_key_splitter)).toByteArray());
    request_log_size();
    // If play is still pressed, the live graphs are built anew from the current tab and settings.
    if (m_btn_play->isChecked())
        start_live_view();
}

void CZT_Logger_Main_Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    QSettings settings{QLatin1String(k_logger_org), QLatin1String(k_logger_app)};
    settings.setValue(QLatin1String(k_key_splitter), m_splitter->saveState());
    settings.setValue(QLatin1String(k_key_splitter_saved), m_splitter_saved);
}

// --- download -----------------------------------------------------------------

void CZT_Logger_Main_Form::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!msg)
        return;
    // A download arrives as k_log_begin, some k_log_chunk and k_log_end. Begin and each chunk
    // reset m_wait_secs, so the timeout measures silence and not the length of the whole transfer.
    switch (msg->id) {
    case zt_msg::k_log_begin:
        m_progress->setValue(0);
        m_progress->show();
        m_list_log.clear();
        // The counts describe exactly what m_list_log holds, so the two are always cleared
        // together; render_view() sizes its lists from them.
        m_address_counts.clear();
        m_overflow = false;
        m_wait_secs = 0;
        break;
    case zt_msg::k_log_chunk:
        m_wait_secs = 0;
        // A message without data is passed with length 0, which makes take_chunk() return before
        // it copies anything.
        take_chunk(data, data ? msg->size : 0);
        break;
    case zt_msg::k_log_end:
        m_received = 0;
        end_wait();
        if (m_overflow)
            m_overflow = false; // drawn when the limit was reached
        else
            render_view();
        break;
    case zt_msg::k_log_size:
        // Needs both 32-bit values, the records at offset 0 and the bytes at offset 4; a shorter
        // message is ignored. 250000 bytes are shown as 250.00 kB and 1234567 bytes as 1.2 MB.
        if (data && msg->size >= 8) {
            uint32_t records = 0;
            uint32_t bytes = 0;
            std::memcpy(&records, data, 4);
            std::memcpy(&bytes, data + 4, 4);
            const QString r = QString::number(double(records) / 1000.0, 'f', 1);
            if (bytes <= 999999)
                set_status(tr("DB: %1 kB (R:%2k)").arg(QString::number(double(bytes) / 1000.0, 'f', 2), r));
            else
                set_status(tr("DB: %1 MB (R:%2k)").arg(QString::number(double(bytes) / 1000000.0, 'f', 1), r));
        }
        break;
    case zt_msg::k_local_disconnected:
        m_online = false;
        // A lost link ends a running request at once, without waiting for the timeout in tick().
        if (m_waiting) {
            end_wait();
            set_status(tr("Keine Antwort der Steuerung"));
        }
        break;
    default:
        break;
    }
    // The dialog gets the message after the form has handled it, including kinds that the switch
    // above ignores.
    if (m_dlg_sql)
        m_dlg_sql->on_message(msg, data);
}

void CZT_Logger_Main_Form::take_chunk(const unsigned char *data, uint32_t length)
{
    // Once the limit is reached, further chunks of this download are dropped, until k_log_end or
    // the next k_log_begin clears the flag.
    if (m_overflow)
        return;
    // Only whole records are taken; leftover bytes at the end of a chunk are dropped and not
    // joined to the next one.
    const uint32_t n = length / uint32_t(k_log_record_size);
    m_received += n;
    set_status(received_text(m_received));
    if (n == 0)
        return;
    const std::size_t have = m_list_log.size();
    // The inner min() keeps the unsigned subtraction from wrapping if the list is already above
    // the limit. With a limit of 100, 90 records held and 25 arriving, room and take are 10, and
    // take < n then marks the overflow.
    const std::size_t room = m_record_limit - std::min(have, m_record_limit);
    const std::size_t take = std::min<std::size_t>(n, room);
    if (take > 0) {
        // Doubling keeps the copying low over many chunks, while the limit caps it: with 600 held,
        // 10 new and a limit of 1000, a full list grows to 1000 and not to 1200.
        if (m_list_log.capacity() < have + take)
            m_list_log.reserve(std::min(m_record_limit, std::max(have + take, have * 2)));
        m_list_log.resize(have + take);
        std::memcpy(static_cast<void *>(m_list_log.data() + have), data, take * sizeof(ZT_Log_Record));
        for (std::size_t i = have; i < have + take; ++i)
            m_address_counts.add(m_list_log[i].m_tgm.m_addr_group);
    }
    // What fitted is drawn right away. The flag stays set so that k_log_end does not draw a second
    // time, and the notice comes after render_view(), which would otherwise overwrite it with its
    // own status text.
    if (take < n) {
        m_overflow = true;
        end_wait();
        render_view();
        set_status(tr("Zu viele Daten"));
    }
}

// The counter has two levels: m_slots keeps the latest address of each slot, m_moved the counts of
// addresses pushed out of theirs. A slot with 0 records is empty, and its address then means
// nothing.
void CZT_Logger_Main_Form::Address_Counts::clear()
{
    m_slots.fill(Slot());
    m_moved.clear();
}

std::size_t CZT_Logger_Main_Form::Address_Counts::slot_of(const ZT_Addr &addr)
{
    // The three parts are multiplied and mixed so that neighbouring addresses spread over the
    // slots. The arithmetic is unsigned, so overflow just wraps, and a poor spread would cost
    // speed but never a wrong count.
    const uint32_t h =
        uint32_t(addr.hg) * 0x9E3779B1u ^ uint32_t(addr.mg) * 0x85EBCA77u ^ uint32_t(addr.ug) * 0xC2B2AE3Du;
    return (h ^ h >> 16) % std::tuple_size<decltype(m_slots)>::value;
}

// A run of records with one address costs a compare and an increment each. On a clash the old
// count moves to the map: A, A, B in the same slot leave 2 for A in m_moved and 1 for B in the
// slot.
void CZT_Logger_Main_Form::Address_Counts::add(const ZT_Addr &addr)
{
    Slot &slot = m_slots[slot_of(addr)];
    if (slot.records > 0 && slot.addr == addr) {
        ++slot.records;
        return;
    }
    if (slot.records > 0)
        m_moved[Key{slot.addr.hg, slot.addr.mg, slot.addr.ug}] += slot.records;
    slot.addr = addr;
    slot.records = 1;
}

// An address can have records in both places: after A, B, A in one slot, A has 1 in the slot and 1
// in the map. Both must be added, or render_view() reserves too little.
std::size_t CZT_Logger_Main_Form::Address_Counts::count(const ZT_Addr &addr) const
{
    const Slot &slot = m_slots[slot_of(addr)];
    std::size_t records = slot.records > 0 && slot.addr == addr ? slot.records : 0;
    const auto moved = m_moved.find(Key{addr.hg, addr.mg, addr.ug});
    if (moved != m_moved.end())
        records += moved->second;
    return records;
}

// A channel's record list is a QVector, whose size Qt 5 keeps below 2 GB.
static_assert(CZT_Logger_Main_Form::k_max_records <=
                  (std::size_t(INT_MAX) - sizeof(QArrayData)) / sizeof(ZT_Log_Record),
              "one channel holds a whole download");

// --- plot ---------------------------------------------------------------------

double CZT_Logger_Main_Form::axis_top(double lowest, double highest, double pad)
{
    // The room above the data is a tenth of pad, which the caller picks: 0 to 50 with pad 50 gives
    // a top of 55.
    const double top = highest + pad / 10.0;
    if (top >= highest && top > lowest)
        return top;
    // Reached when the pad is negative or adds nothing. For -30 to -10 with pad -10 the first try
    // gives -11, below the data, so a tenth of the span is used: -8. Without any span the top lies
    // 1 above, so the axis never collapses.
    const double span = highest - lowest;
    return highest + (span > 0 ? span / 10.0 : 1.0);
}

// Returns how many records to skip between two drawn ones; render_view() adds 1 to get its stride.
// 5000 records on 1000 pixels give 5, so every sixth is drawn. 1999 on 1000 give 1, which counts
// as no thinning.
int CZT_Logger_Main_Form::thinning_step(int records, int width)
{
    if (width <= 0 || width >= records)
        return 0;
    const int s = records / width;
    return s < 2 ? 0 : s;
}

void CZT_Logger_Main_Form::style_graph(QCPGraph *graph, const ZT_Settings_Logger_CH &ch)
{
    // The field works as an opacity, whatever its name suggests: 255 fills solidly, small values
    // faintly, and 0 or less leaves the graph without a fill.
    if (ch.m_line_fill_tranparenz > 0) {
        QColor fill = logger_colour(ch.m_line_color_bg);
        fill.setAlpha(std::min(255, ch.m_line_fill_tranparenz));
        graph->setBrush(QBrush(fill, Qt::SolidPattern));
    }
    // The number is cast straight to a QCustomPlot enum, so it is checked first and an unknown one
    // keeps the default. The cap also leaves out the pixmap and custom shapes, which need more
    // than a size.
    if (ch.m_line_scatter_style >= 0 && ch.m_line_scatter_style <= 15)
        graph->setScatterStyle(
            QCPScatterStyle(QCPScatterStyle::ScatterShape(ch.m_line_scatter_style),
                            double(zt_to_int(ch.m_line_scatter_width, 0, k_max_line_width))));
    if (ch.m_line_style >= 0 && ch.m_line_style <= 5)
        graph->setLineStyle(QCPGraph::LineStyle(ch.m_line_style));
    graph->setPen(QPen(QBrush(logger_colour(ch.m_line_color_fg), Qt::SolidPattern),
                       zt_to_int(ch.m_line_width, 0, k_max_line_width), Qt::SolidLine, Qt::RoundCap,
                       Qt::RoundJoin));
}

void CZT_Logger_Main_Form::setup_axes(double lowest, double highest, int64_t start, int64_t end)
{
    // Default settings stand in when there is no project, so lg is not null below.
    ZT_Settings_Logger defaults;
    const ZT_Settings_Logger *lg = logger() ? logger() : &defaults;
    const QColor raster = logger_colour(lg->m_color_raster);
    const int raster_width = zt_to_int(lg->m_raster_width, 0, k_max_raster_width);
    const QPen axis_pen(raster, raster_width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen grid_pen(raster, raster_width, Qt::DotLine);
    for (QCPAxis *a : {m_plot->xAxis, m_plot->yAxis, m_plot->xAxis2, m_plot->yAxis2})
        a->setBasePen(axis_pen);
    for (QCPAxis *a : {m_plot->xAxis, m_plot->yAxis}) {
        a->setTickPen(axis_pen);
        a->setSubTickPen(axis_pen);
        a->grid()->setPen(grid_pen);
        a->setLabelColor(raster);
        a->setTickLabelColor(raster);
        a->setTickLabelFont(QFont(QFont().family(), 8));
    }
    m_plot->yAxis->setNumberPrecision(zt_to_int(lg->m_decimal_y, 0, k_max_decimal_y));
    m_plot->xAxis->setRange(double(start), double(end));
    m_plot->yAxis->setRange(lowest, axis_top(lowest, highest, highest));

    // The axis shares ownership of the ticker and releases the previous one, so a new one can be
    // set at each drawing.
    QSharedPointer<Logger_Time_Ticker> ticker(new Logger_Time_Ticker);
    ticker->setDateTimeFormat(QStringLiteral("h:m\nd.M.yy"));
    ticker->setDateTimeSpec(Qt::LocalTime);
    m_plot->xAxis->setTicker(ticker);
    m_plot->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    m_plot->yAxis->setNumberFormat(QStringLiteral("f"));
    m_plot->xAxis->setLabel(tr("Datum"));
    m_plot->yAxis->setLabel(tr("Wert"));
    // The top and right axes are shown as bare lines that close the frame around the plot.
    for (QCPAxis *a : {m_plot->xAxis2, m_plot->yAxis2}) {
        a->setVisible(true);
        a->setTicks(false);
        a->setTickLabels(false);
    }
}

void CZT_Logger_Main_Form::render_view()
{
    // Emptied before the plot deletes its graphs, so that no entry refers to a deleted one.
    m_live_graphs.clear();
    m_plot->clearItems();
    m_plot->clearGraphs();
    m_plot->clearPlottables();
    ZT_Settings_Logger *lg = logger();
    ZT_Settings_Logger_View *view = current_view();
    if (!view || !lg) {
        m_plot->replot(QCustomPlot::rpRefreshHint);
        return;
    }
    // (with a view the plot is drawn once, below)

    m_host->push_wait_cursor();
    m_progress->setValue(0);
    m_progress->show();
    set_status(tr("Ansicht rendern..."));
    m_progress->setValue(10);
    m_start = m_end = 0;
    m_lowest = m_highest = 0;

    // Channels first: adding one may move the others in memory.
    const QVector<ZT_Addr> addrs = view->m_list_addr;
    for (const ZT_Addr &a : addrs)
        lg->get_or_add_channel(a);
    // The pointers lead into the project's own lists. They hold for this drawing only, because no
    // channel is added after the loop above.
    struct Drawn {
        ZT_Settings_Logger_CH *ch;
        ZT_Addr_Db *db;
        int index; // in the view
    };
    std::vector<Drawn> drawn;
    for (int i = 0; i < addrs.size(); ++i) {
        const ZT_Addr &a = addrs[i];
        ZT_Settings_Logger_CH *ch = lg->find_channel(a);
        if (!ch || ch->m_show == 0)
            continue;
        ZT_Addr_Db *db = find_addr_db(a);
        if (!db)
            continue;
        // The index in the view is kept because hidden or unknown addresses leave gaps here, while
        // live_graph() and on_telegram() look graphs up by their place in the view.
        drawn.push_back({ch, db, i});
    }

    // Each channel gets its exact room from the download's counts, then each
    // record goes to its channel.
    std::size_t last = 0;
    // Tries the last hit before searching, which makes runs of one address cheap. Returns
    // drawn.size() for an address that is not drawn; the bounds check covers an empty list.
    const auto channel_of = [&](const ZT_Addr &g) -> std::size_t {
        if (last < drawn.size() && drawn[last].ch->m_addr == g)
            return last;
        for (std::size_t j = 0; j < drawn.size(); ++j)
            if (drawn[j].ch->m_addr == g)
                return last = j;
        return drawn.size();
    };
    // A channel keeps its room from the last drawing (filling fresh memory
    // costs more than the copy), unless that is more than twice its need.
    for (const Drawn &d : drawn) {
        QVector<ZT_Log_Record> &list = d.ch->m_list_log;
        const int need = int(m_address_counts.count(d.ch->m_addr));
        // With a need of 100, a capacity of 200 is kept and 201 is given up. The qMax() lets a
        // channel without records keep room for two.
        if (list.capacity() > 2 * qMax(need, 1))
            list = QVector<ZT_Log_Record>();
        list.clear();
        list.reserve(need);
    }
    for (ZT_Log_Record &r : m_list_log) {
        const std::size_t k = channel_of(r.m_tgm.m_addr_group);
        if (k == drawn.size())
            continue;
        // A record without a type takes the one of the project's address. It is written into
        // m_list_log itself, so later drawings of the same download find it filled in.
        if (r.m_tgm.m_data_typ == 0)
            r.m_tgm.m_data_typ = drawn[k].db->m_data_typ;
        drawn[k].ch->m_list_log.append(r);
    }

    // Live points and ticks reach these graphs too while "Live View" is on.
    m_live_graphs.resize(std::size_t(addrs.size()));
    bool first = true;
    const int width = m_plot->width();
    for (const Drawn &d : drawn) {
        ZT_Settings_Logger_CH &ch = *d.ch;
        QCPGraph *graph = ZT_Logger_Graph::add_to(m_plot);
        m_live_graphs[std::size_t(d.index)] = graph;
        graph->setVisible(true);
        graph->setName(logger_channel_name(ch, *d.db));
        style_graph(graph, ch);
        // A factor of 0 would press the curve flat onto zero. The 1 goes into the channel's
        // settings, not just into this drawing.
        if (ch.m_facor == 0)
            ch.m_facor = 1;
        const int n = ch.m_list_log.size();
        const int stride = thinning_step(n, width) + 1;
        QVector<double> keys;
        QVector<double> values;
        keys.reserve(n / stride + 1);
        values.reserve(n / stride + 1);
        // The limits count only if the maximum lies above the minimum; equal limits, such as 0 and
        // 0, switch clamping off.
        const bool clamp = ch.m_maximum > ch.m_minimum;
        for (int i = 0; i < n; i += stride) {
            ZT_Log_Record &r = ch.m_list_log[i];
            const double raw = decode_eis_value(r.m_tgm.m_data_typ, r.m_tgm.m_data, true);
            // The offset is added before scaling: a raw 20 with offset 5 and factor 2 gives 50,
            // not 45. Limits apply to the scaled value.
            double v = (raw + ch.m_offset) * ch.m_facor;
            if (clamp)
                v = std::min(std::max(v, ch.m_minimum), ch.m_maximum);
            const int64_t t = r.m_time;
            // The first point drawn, of whichever channel, sets the ranges; starting from 0 would
            // stretch the time axis back to 1970. Records skipped by thinning do not count towards
            // the ranges.
            if (first) {
                m_start = m_end = t;
                m_lowest = m_highest = v;
                first = false;
            } else {
                m_start = std::min(m_start, t);
                m_end = std::max(m_end, t);
                m_lowest = std::min(m_lowest, v);
                m_highest = std::max(m_highest, v);
            }
            keys.append(double(t));
            values.append(v);
        }
        // The keys are not declared as sorted, so QCustomPlot sorts them by time and the records
        // may arrive in another order.
        graph->setData(keys, values);
    }

    m_progress->setValue(40);
    setup_axes(m_lowest, m_highest, m_start, m_end);
    m_plot->setInteractions(m_plot->interactions() | QCP::iRangeDrag);
    m_plot->legend->setVisible(lg->m_show_legend != 0);
    m_plot->setBackground(QBrush(logger_colour(lg->m_color_background), Qt::SolidPattern));
    m_plot->replot(QCustomPlot::rpRefreshHint);
    m_progress->setValue(100);
    m_progress->hide();

    // Counts the whole download, including records of addresses that this view does not show.
    set_status(records_text(m_list_log.size()));
    m_host->pop_wait_cursor();
}

QString CZT_Logger_Main_Form::received_text(uint32_t received)
{
    if (received <= 999999)
        return tr("Empfangen: %1 KB (%2)").arg(QString::number(float(received) / 1000.0f, 'f', 2)).arg(received);
    return tr("Empfangen: %1 MB (%2)").arg(QString::number(float(received) / 1000000.0f, 'f', 1)).arg(received);
}

QString CZT_Logger_Main_Form::records_text(std::size_t records)
{
    if (records == 0)
        return tr("Keine Daten");
    // For example, 45678 records read 45.68k and 1234567 read 1.23M.
    if (records > 999999)
        return tr("%1M Records").arg(QString::number(float(records) / 1000000.0f, 'f', 2));
    return tr("%1k Records").arg(QString::number(float(records) / 1000.0f, 'f', 2));
}

// --- live view ----------------------------------------------------------------

QCPGraph *CZT_Logger_Main_Form::live_graph(int index) const
{
    // Null also comes back for an address of the view that got no graph, so callers must check for
    // it.
    if (index < 0 || std::size_t(index) >= m_live_graphs.size())
        return nullptr;
    return m_live_graphs[std::size_t(index)].data();
}

// Clears the plot and makes one graph without points per known address of the view; from here on
// on_telegram() adds points and tick() moves the window. The download in m_list_log stays and
// comes back with render_view().
void CZT_Logger_Main_Form::start_live_view()
{
    ZT_Settings_Logger *lg = logger();
    ZT_Settings_Logger_View *view = current_view();
    if (!view || !lg)
        return;
    m_live_graphs.clear();
    m_plot->clearItems();
    m_plot->clearGraphs();
    m_plot->clearPlottables();
    const QVector<ZT_Addr> addrs = view->m_list_addr;
    for (const ZT_Addr &a : addrs)
        lg->get_or_add_channel(a);
    m_live_graphs.resize(std::size_t(addrs.size()));
    for (int i = 0; i < addrs.size(); ++i) {
        ZT_Settings_Logger_CH *ch = lg->find_channel(addrs[i]);
        ZT_Addr_Db *db = find_addr_db(addrs[i]);
        if (!ch || !db)
            continue;
        QCPGraph *graph = ZT_Logger_Graph::add_to(m_plot);
        // Unlike in render_view(), a hidden channel gets a graph as well, an invisible one that
        // still collects points.
        graph->setVisible(ch->m_show != 0);
        style_graph(graph, *ch);
        if (ch->m_show != 0)
            graph->setName(logger_channel_name(*ch, *db));
        m_live_graphs[std::size_t(i)] = graph;
    }
    // A window of 60 seconds holds until the next tick() applies the configured length. The value
    // range starts at 0 to 1 and on_telegram() only ever widens it.
    m_end = now_secs();
    m_start = m_end - 60;
    m_lowest = 0;
    m_highest = 1;
    setup_axes(m_lowest, m_highest, m_start, m_end);
    m_plot->legend->setVisible(true);
    m_plot->setBackground(QBrush(logger_colour(lg->m_color_background), Qt::SolidPattern));
    m_plot->replot(QCustomPlot::rpRefreshHint);
}

void CZT_Logger_Main_Form::on_telegram(ZT_Addr_Tgm tgm)
{
    if (!m_btn_play->isChecked() || !m_host->store())
        return;
    ZT_Settings_Logger_View *view = current_view();
    if (!view)
        return;
    for (int i = 0; i < view->m_list_addr.size(); ++i) {
        // The loop goes on after a match, so an address listed twice in the view feeds both its
        // graphs.
        if (view->m_list_addr[i] != tgm.m_addr_group)
            continue;
        QCPGraph *graph = live_graph(i);
        ZT_Addr_Db *db = graph ? find_addr_db(tgm.m_addr_group) : nullptr;
        if (!db)
            continue;
        // The value comes from the project's address record and not from the telegram, so that
        // record must be up to date before this call.
        const double v = db->get_value();
        m_lowest = std::min(m_lowest, v);
        m_highest = std::max(m_highest, v);
        // The point is placed at m_end, the right edge of the window as last set. Nothing is
        // replotted here; the next tick() draws, so a burst of telegrams costs one drawing.
        graph->addData(double(m_end), v);
        // Live view pads by a tenth of the lowest value.
        m_plot->yAxis->setRange(m_lowest, axis_top(m_lowest, m_highest, m_lowest));
    }
}

void CZT_Logger_Main_Form::tick(int ms)
{
    // The argument is a timer period, and only the 1000 ms one counts; m_wait_secs therefore
    // counts seconds.
    if (ms != 1000)
        return;
    if (m_waiting && ++m_wait_secs >= k_request_timeout_s) {
        end_wait();
        set_status(tr("Keine Antwort der Steuerung"));
    }
    if (!m_btn_play->isChecked())
        return;
    ZT_Settings_Logger_View *view = current_view();
    ZT_Settings_Logger *lg = logger();
    if (!view || !lg || view->m_list_addr.isEmpty())
        return;
    bool moved = false;
    for (int i = 0; i < view->m_list_addr.size(); ++i) {
        QCPGraph *graph = live_graph(i);
        if (!graph)
            continue;
        m_end = now_secs();
        // The stored window length is held between fixed bounds, so a missing or absurd setting
        // still gives a usable axis.
        m_start = m_end - zt_to_int(lg->m_live_view_secs, k_min_live_view_secs, k_max_live_view_secs);
        m_plot->xAxis->setRange(double(m_start), double(m_end));
        // Points that left the window are deleted, which keeps memory bounded in long runs;
        // zooming out does not bring them back.
        graph->data()->removeBefore(double(m_start));
        moved = true;
    }
    if (moved)
        m_plot->replot(QCustomPlot::rpRefreshHint);
}

// --- tool tip and zoom ----------------------------------------------------------

void CZT_Logger_Main_Form::slot_plot_showPointToolTip(QMouseEvent *event)
{
    const double key = m_plot->xAxis->pixelToCoord(event->pos().x());
    const double value = m_plot->yAxis->pixelToCoord(event->pos().y());
    // An axis without size gives no coordinate (NaN or infinite): no tip.
    if (!std::isfinite(key) || !std::isfinite(value) || std::abs(key) > k_max_tip_secs)
        return;
    const QString when = QDateTime::fromSecsSinceEpoch(zt_to_i64(key)).toString(QStringLiteral("h:mm:ss - d.M.yyyy"));
    const QString text = tr("Wert: %1\n%2").arg(QString::number(value, 'f', 2), when);
    // Moves within the same second and the same rounded value give the same text, and the tool tip
    // is then left alone.
    if (text == m_tool_tip)
        return;
    m_plot->setToolTip(text);
    m_tool_tip = text;
}

void CZT_Logger_Main_Form::zoom(bool in)
{
    const int64_t span = m_end - m_start;
    // Each side moves by a sixtieth of the span, but by at least 60 seconds: a day of 86400 s
    // loses 1440 s at either end and leaves 83520 s.
    const int64_t step = std::max<int64_t>(span / 60, 60);
    if (in) {
        if (span <= k_min_zoom_span_s)
            return;
        int64_t s = m_start + step;
        int64_t e = m_end - step;
        // A full step would go below the smallest span, so the window becomes exactly that span
        // around the old centre. Further calls then return at the check above.
        if (e - s < k_min_zoom_span_s) {
            s = m_start + (span - k_min_zoom_span_s) / 2;
            e = s + k_min_zoom_span_s;
        }
        m_start = s;
        m_end = e;
    } else {
        m_start -= step;
        m_end += step;
    }
    // The value axis keeps its range. While live view moves its graphs, the next tick() sets the
    // configured window again, so a zoom lasts a second at most there.
    m_plot->xAxis->setRange(double(m_start), double(m_end));
    m_plot->replot(QCustomPlot::rpRefreshHint);
}

void CZT_Logger_Main_Form::slot_button_zoom_plus()
{
    zoom(true);
}

void CZT_Logger_Main_Form::slot_button_zoom_minus()
{
    zoom(false);
}

void CZT_Logger_Main_Form::slot_plot_mouseWheel(QWheelEvent *event)
{
    // Only the direction of the turn counts, not its size: each wheel event is one zoom step.
    zoom(event->angleDelta().y() > 0);
}
