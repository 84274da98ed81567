/*
 * Hosts the hardware settings pages: a tree on one side selects a page type, and a scroll area
 * shows the matching page. Pages are built on first selection and then kept hidden, so project
 * syncs, messages, telegrams and timer ticks reach each page built so far and not just the visible
 * one. Showing the form loads the pages from the project and starts the timer; hiding it stops the
 * timer and stores them. Towards its pages the form acts as their host and relays their requests
 * to its own host, with neutral results when there is none.
 */
#include "hardware/tree/zt_hardware_main_form.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QHideEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimerEvent>
#include <QTreeWidget>

#include "hardware/controller/zt_hw_settings_alexa.h"
#include "hardware/controller/zt_hw_settings_awsim.h"
#include "hardware/controller/zt_hw_settings_clock.h"
#include "hardware/controller/zt_hw_settings_host.h"
#include "hardware/controller/zt_hw_settings_ip_cam.h"
#include "hardware/controller/zt_hw_settings_mail.h"
#include "hardware/controller/zt_hw_settings_main.h"
#include "hardware/controller/zt_hw_settings_scene.h"
#include "hardware/controller/zt_hw_settings_sonos.h"
#include "hardware/controller/zt_hw_settings_svr_ip.h"
#include "hardware/controller/zt_hw_settings_svr_passwd.h"
#include "hardware/controller/zt_hw_settings_svr_time.h"
#include "hardware/controller/zt_hw_settings_svr_update.h"
#include "hardware/controller/zt_hw_settings_user.h"
#include "hardware/fieldbus/zt_hw_settings_can_hmi.h"
#include "hardware/fieldbus/zt_hw_settings_can_zt.h"
#include "hardware/fieldbus/zt_hw_settings_dmx.h"
#include "hardware/fieldbus/zt_hw_settings_knx.h"
#include "hardware/fieldbus/zt_hw_settings_mbus.h"
#include "hardware/fieldbus/zt_hw_settings_modbus_master.h"
#include "hardware/fieldbus/zt_hw_settings_modbus_slave.h"
#include "hardware/fieldbus/zt_hw_settings_owfs.h"
#include "hardware/io_modules/zt_hw_settings_adam.h"
#include "hardware/io_modules/zt_hw_settings_ixb.h"
#include "model/zt_addr_tgm.h"
#include "net/zt_address_dock.h"
#include "net/zt_message_box.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_crypt.h"
#include "ui_zt_hardware_main_form.h"


// The position in this list is the category index used by the page rows, so the order here must
// match the category constants. The macro only marks the texts; build_tree() translates them.
const QVector<const char *> &CZT_Hardware_Main_Form::categories()
{
    static const QVector<const char *> c = {QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Allgemein"),
                                            QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Bussysteme/Vernetzung"),
                                            QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Funktionen")};
    return c;
}

// One row per page type. A page's own change replaces its null maker with
// &make_page<Class> (and adds its header above).
const QVector<CZT_Hardware_Main_Form::Page_Row> &CZT_Hardware_Main_Form::page_rows()
{
    // Static, so the pointer the form keeps to this table stays valid. Rows appear in the tree in
    // this order within their category, and the type number is the key for lookup, page cache and
    // remembered page, so it must be unique.
    static const QVector<Page_Row> rows = {
        {k_general, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Remote Update"), nullptr, 29,
         "CZT_HW_Settings_Svr_Update", &make_page<CZT_HW_Settings_Svr_Update>, "zt-forgel-hw-config-svr-update.html",
         k_row_stays_enabled},

        {k_general, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Zeit/Datum"), nullptr, 2, "CZT_HW_Settings_Svr_Time",
         &make_page<CZT_HW_Settings_Svr_Time>, "zt-forgel-hw-config-zeit-datum.html", k_row_stays_enabled},

        {k_general, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Passwort"), nullptr, 3, "CZT_HW_Settings_Svr_Passwd",
         &make_page<CZT_HW_Settings_Svr_Passwd>, "zt-forgel-hw-config-passwort.html", k_row_stays_enabled},

        {k_general, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Benutzerverwaltung"), nullptr, 4,
         "CZT_HW_Settings_User", &make_page<CZT_HW_Settings_User>, "zt-forgel-hw-config-benutzer.html", 0},

        {k_buses, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "IO Bus DCON"), nullptr, 14, "CZT_HW_Settings_Adam",
         &make_page<CZT_HW_Settings_Adam>, "zt-forgel-hw-config-dcon.html", 0},

        {k_buses, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "IO %1"), "tarnovalis", 30, "CZT_HW_Settings_IXB",
         &make_page<CZT_HW_Settings_IXB>, "zt-forgel-hw-config-io-tarno-valis.html", 0},

        {k_buses, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "IO Bus CANopen"), nullptr, 16, "CZT_HW_Settings_Can_ZT",
         &make_page<CZT_HW_Settings_Can_ZT>, "zt-forgel-hw-config-can-open.html", k_row_can_esd},

        {k_buses, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "KNX"), nullptr, 10, "CZT_HW_Settings_KNX",
         &make_page<CZT_HW_Settings_KNX>, "zt-forgel-hw-config-knx.html", 0},

        {k_buses, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Modbus Master"), nullptr, 11,
         "CZT_HW_Settings_Modbus_Master", &make_page<CZT_HW_Settings_Modbus_Master>,
         "zt-forgel-hw-config-modbus-master.html", 0},

        {k_buses, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Modbus Slave"), nullptr, 12,
         "CZT_HW_Settings_Modbus_Slave", &make_page<CZT_HW_Settings_Modbus_Slave>,
         "zt-forgel-hw-config-modbus-slave.html", 0},

        {k_buses, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "1-Wire"), nullptr, 13, "CZT_HW_Settings_Owfs",
         &make_page<CZT_HW_Settings_Owfs>, "zt-forgel-hw-config-1-wire.html", 0},

        {k_buses, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "IP Kamera"), nullptr, 24, "CZT_HW_Settings_IP_Cam",
         &make_page<CZT_HW_Settings_IP_Cam>, "zt-forgel-hw-config-ip-kamera.html", 0},

        {k_buses, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Leitrechner"), nullptr, 26, "CZT_HW_Settings_Host",
         &make_page<CZT_HW_Settings_Host>, "zt-forgel-hw-config-leitrechner.html", 0},

        {k_buses, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "M-BUS"), nullptr, 27, "CZT_HW_Settings_MBus",
         &make_page<CZT_HW_Settings_MBus>, "zt-forgel-hw-config-m-bus.html", 0},

        {k_buses, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "DMX"), nullptr, 28, "CZT_HW_Settings_DMX",
         &make_page<CZT_HW_Settings_DMX>, "zt-forgel-hw-config-dmx.html", 0},

        {k_buses, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Alexa"), nullptr, 31, "CZT_HW_Settings_Alexa",
         &make_page<CZT_HW_Settings_Alexa>, "zt-forgel-hw-config-alexa.html", 0},

        {k_buses, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Sonos"), nullptr, 32, "CZT_HW_Settings_Sonos",
         &make_page<CZT_HW_Settings_Sonos>, "zt-forgel-hw-config-sonos.html", 0},

        {k_functions, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Ablaufsteuerung"), nullptr, 20,
         "CZT_HW_Settings_Scene", &make_page<CZT_HW_Settings_Scene>, "zt-forgel-hw-config-ablaufsteuerung.html", 0},

        {k_functions, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Uhren"), nullptr, 22, "CZT_HW_Settings_Clock",
         &make_page<CZT_HW_Settings_Clock>, "zt-forgel-hw-config-uhren.html", 0},

        {k_functions, QT_TRANSLATE_NOOP("CZT_Hardware_Main_Form", "Email/Alarm"), nullptr, 25, "CZT_HW_Settings_Mail",
         &make_page<CZT_HW_Settings_Mail>, "zt-forgel-hw-config-email.html", 0},

        // Without a tree entry.
        {k_no_entry, nullptr, nullptr, 1, "CZT_HW_Settings_Svr_IP", &make_page<CZT_HW_Settings_Svr_IP>, nullptr,
         k_row_stays_enabled},

        {k_no_entry, nullptr, nullptr, 15, "CZT_HW_Settings_Can_HMI", &make_page<CZT_HW_Settings_Can_HMI>,
         "zt-forgel-hw-config-can-hmi.html", 0},

        {k_no_entry, nullptr, nullptr, 21, "CZT_HW_Settings_AWSim", &make_page<CZT_HW_Settings_AWSim>,
         "zt-forgel-hw-config-aw-sim.html", 0},
    };
    return rows;
}


namespace {

// A linear search in which the first row of a type wins; null for a type without a row.
const CZT_Hardware_Main_Form::Page_Row *find_row(const QVector<CZT_Hardware_Main_Form::Page_Row> &rows, int type)
{
    for (const CZT_Hardware_Main_Form::Page_Row &row : rows)
        if (row.type == type)
            return &row;
    return nullptr;
}

} // namespace

// Looks in the built-in table, whereas row() looks in the table this form was given.
const CZT_Hardware_Main_Form::Page_Row *CZT_Hardware_Main_Form::page_row(int type)
{
    return find_row(page_rows(), type);
}

const CZT_Hardware_Main_Form::Page_Row *CZT_Hardware_Main_Form::row(int type) const
{
    return find_row(*m_rows, type);
}

// The table is kept by pointer, so one passed in by the caller must outlive the form. Null selects
// the built-in table.
CZT_Hardware_Main_Form::CZT_Hardware_Main_Form(QWidget *parent, ZT_HW_Form *host, const QVector<Page_Row> *rows)
    : QWidget(parent), ui(new Ui::CZT_Hardware_Main_Form), m_host(host), m_rows(rows ? rows : &page_rows())
{
    ui->setupUi(this);
    // The overview has no row and is not in the page map; it goes straight into the list of pages
    // so that it receives the same broadcasts as the others.
    m_overview = new CZT_HW_Settings_Main(this, this);
    m_pages.append(m_overview);
    ui->m_scrollArea->setWidget(m_overview); // replaces the placeholder
    build_tree();
}

CZT_Hardware_Main_Form::~CZT_Hardware_Main_Form()
{
    if (m_timer_id != -1)
        killTimer(m_timer_id);
    // The pages go first, while this host is whole; their own parts leave
    // before their widgets hide, so nothing is stored on the way out.
    QList<QWidget *> pages = m_page_by_type.values();
    // The map is the source here rather than m_pages, as it also holds pages that are not derived
    // from the settings base class.
    pages.prepend(m_overview);
    // Both containers are emptied before the deletion, so that nothing triggered by it can walk
    // over a page already destroyed.
    m_pages.clear();
    m_page_by_type.clear();
    qDeleteAll(pages);
    // Frees just the structure of pointers; the widgets themselves are children of the form and go
    // with it.
    delete ui;
}

QTreeWidget *CZT_Hardware_Main_Form::tree() const
{
    return ui->m_treeWidget;
}

void CZT_Hardware_Main_Form::build_tree()
{
    QTreeWidget *t = ui->m_treeWidget;
    // Clearing, filling and resetting the current item would otherwise emit currentItemChanged and
    // switch pages while the tree is half built.
    const QSignalBlocker block(t);
    t->clear();
    const QIcon category_icon(QStringLiteral(":/images/icons/zahnrad.png"));
    const QIcon entry_icon(QStringLiteral(":/images/icons/werkzeug.png"));
    QList<QTreeWidgetItem *> category_items;
    for (const char *caption : categories()) {
        auto *item = new QTreeWidgetItem(t, QStringList(tr(caption)));
        item->setIcon(0, category_icon);
        // Type 0 makes a click on a category lead to the overview in show_page().
        item->setData(0, Qt::UserRole, 0);
        category_items.append(item);
    }
    const bool can_esd = show_can_esd();
    for (const Page_Row &row : *m_rows) {
        // The category serves as index into the items made above, so it is checked against both
        // ends; this also leaves out rows without a tree entry. Rows without a maker have no page
        // to offer and are skipped too.
        if (row.category < 0 || row.category >= category_items.size() || !row.make)
            continue;
        if ((row.flags & k_row_can_esd) && !can_esd)
            continue;
        // Translated before the argument is inserted, because the lookup needs the text with its
        // "%1" still in place.
        QString label = tr(row.label);
        if (row.label_arg)
            label = label.arg(QString::fromLatin1(row.label_arg));
        auto *item = new QTreeWidgetItem(category_items[row.category], QStringList(label));
        item->setIcon(0, entry_icon);
        item->setData(0, Qt::UserRole, row.type);
    }
    t->expandAll();
    // With no current item, the user's first click counts as a change, even on the first entry.
    t->setCurrentItem(nullptr);
}

// The current item can be null, for example when the tree loses its items; the page shown then
// stays.
void CZT_Hardware_Main_Form::on_m_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    if (current)
        show_page(current->data(0, Qt::UserRole).toInt());
}

QWidget *CZT_Hardware_Main_Form::current_page() const
{
    return ui->m_scrollArea->widget();
}

// Looks up without building: null until the type has been shown once, and null for type 0, as the
// overview is not in the map.
QWidget *CZT_Hardware_Main_Form::page(int type) const
{
    return m_page_by_type.value(type, nullptr);
}

// Locks a page while the host is in play mode, except the overview and rows flagged to stay
// enabled. It runs when a page is shown, so a change of mode alone does not reach the page already
// on screen.
void CZT_Hardware_Main_Form::apply_enabled(QWidget *page, int type)
{
    if (!page || page == m_overview)
        return;
    const Page_Row *r = row(type);
    if (r && (r->flags & k_row_stays_enabled))
        return;
    page->setEnabled(!play());
}

void CZT_Hardware_Main_Form::show_page(int type)
{
    // The page left stays the form's child, hidden (its hide stores it).
    if (QWidget *left = ui->m_scrollArea->takeWidget()) {
        // takeWidget() hands the page over, whereas setWidget() further down would delete a page
        // still in the area. Taking the form as parent keeps it owned while it is hidden.
        left->setParent(this);
        left->hide();
    }
    // The type is remembered as requested, before the fallback to the overview below sets it to 0.
    if (ZT_Project_Store *s = store())
        s->m_project.m_last_page_hw_settings = type;

    QWidget *page = nullptr;
    // Zero, negative and too large types, as well as types without a row or maker, leave the page
    // null and end at the overview.
    const Page_Row *r = type > 0 && type <= k_max_type ? row(type) : nullptr;
    if (r && r->make) {
        // A page is made once per type and reused afterwards, so its widgets keep their state
        // between visits.
        page = m_page_by_type.value(type, nullptr);
        if (!page) {
            page = r->make(this, this);
            page->hide();
            m_page_by_type.insert(type, page);
            // A page of another base class is still shown and deleted properly, but gets no syncs,
            // messages or ticks.
            if (auto *base = dynamic_cast<CZT_HW_Settings_Base *>(page))
                m_pages.append(base);
        }
    }
    if (!page) {
        page = m_overview;
        type = 0;
    }
    m_current_type = type;
    apply_enabled(page, type);
    ui->m_scrollArea->setWidget(page);
    // The page was hidden explicitly, when built or when last left, and stays so inside the scroll
    // area until it is shown explicitly.
    page->show();
}

// True stores the pages into the project, false loads them from it. A page must not cause another
// page to be built from inside this call, since show_page() appends to the list being walked; the
// same holds for the other loops over m_pages.
void CZT_Hardware_Main_Form::sync_pages(bool to_project)
{
    for (CZT_HW_Settings_Base *p : m_pages)
        p->sync_settings(to_project);
    // Cleared after the loop, so a mark set by a page while it stores does not survive in the
    // form; the host has been told of it by then.
    if (to_project)
        m_modified = false;
}

// The pages get the same data pointer one after the other, so a page that changes the bytes
// changes them for the pages behind it.
void CZT_Hardware_Main_Form::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    for (CZT_HW_Settings_Base *p : m_pages)
        p->on_message(msg, data);
}

void CZT_Hardware_Main_Form::on_telegram(const ZT_Addr_Tgm &tgm)
{
    for (CZT_HW_Settings_Base *p : m_pages) {
        const ZT_Addr_Tgm copy = tgm; // a page may change its own copy
        p->on_telegram(copy);
    }
}

void CZT_Hardware_Main_Form::on_connect(bool connected)
{
    // A page that Login/Play disabled stays so until it is shown again.
    for (CZT_HW_Settings_Base *p : m_pages)
        p->on_connect(connected);
}

// Reaches the pages built so far; show_page() does not repeat earlier states to a page it builds
// later.
void CZT_Hardware_Main_Form::set_online(bool online)
{
    for (CZT_HW_Settings_Base *p : m_pages)
        p->set_online(online);
}

// Generates the four edit slots. A hidden form ignores them, so an edit command meant for another
// view changes nothing here. The command goes to each page built, including those not on screen,
// so each page must decide for itself whether it is concerned.
#define HW_EDIT(name)                                                                                                  \
    void CZT_Hardware_Main_Form::name()                                                                                \
    {                                                                                                                  \
        if (!isVisible())                                                                                              \
            return;                                                                                                    \
        for (CZT_HW_Settings_Base *p : m_pages)                                                                        \
            p->name();                                                                                                 \
    }
HW_EDIT(edit_delete)
HW_EDIT(edit_copy)
HW_EDIT(edit_cut)
HW_EDIT(edit_paste)
#undef HW_EDIT

bool CZT_Hardware_Main_Form::show_context_help()
{
    // False tells the caller that the form did not handle the request.
    if (!isVisible())
        return false;
    const char *file = k_help_general;
    // The file follows the selected tree entry, not the page on screen. No selection, a category
    // or a row without a help file keeps the general help.
    if (QTreeWidgetItem *item = ui->m_treeWidget->currentItem())
        if (const Page_Row *r = row(item->data(0, Qt::UserRole).toInt()))
            if (r->help)
                file = r->help;
    help_local(QLatin1String(k_help_folder) + QLatin1String(file));
    return true;
}

// Runs once a second while the form is shown.
void CZT_Hardware_Main_Form::tick()
{
    for (CZT_HW_Settings_Base *p : m_pages)
        p->timer_tick();
    // The counter is compared before it is raised: from 0, five ticks see 0 to 4, the sixth sees
    // 5, polls and resets. Status is thus polled every six seconds.
    if (m_ticks++ > 4) {
        for (CZT_HW_Settings_Base *p : m_pages)
            p->poll_status();
        m_ticks = 0;
    }
}

void CZT_Hardware_Main_Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Reloading the pages then would replace entries not yet stored.
    if (event->spontaneous())
        return;
    if (!m_sized) {
        // The tree's share of the splitter, widened to show its entries whole.
        m_sized = true;
        QTreeWidget *t = ui->m_treeWidget;
        t->resizeColumnToContents(0);
        // Column width plus both frame edges and a small margin. With a need of 180 and sizes of
        // 100 and 700, the tree gets 180 and the page 620. Nothing changes when the tree is wide
        // enough or when the total is not more than twice the need.
        const int need = t->columnWidth(0) + 2 * t->frameWidth() + 4;
        const QList<int> sizes = ui->splitter->sizes();
        if (sizes.size() == 2 && sizes[0] < need && sizes[0] + sizes[1] > 2 * need)
            ui->splitter->setSizes({need, sizes[0] + sizes[1] - need});
    }
    // Starting from 0 puts the first status poll at the sixth tick after showing, however far the
    // last count had got.
    m_ticks = 0;
    // The check keeps one timer running if the form is shown again without a hide in between.
    if (m_timer_id == -1)
        m_timer_id = startTimer(1000, Qt::CoarseTimer);
    sync_pages(false);
}

void CZT_Hardware_Main_Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Mirrors showEvent(): minimising the window neither stops the timer nor stores the pages.
    if (event->spontaneous())
        return;
    // Stopped before the pages store, and restarted by the next showEvent().
    stop_timer();
    sync_pages(true);
}

void CZT_Hardware_Main_Form::stop_timer()
{
    if (m_timer_id != -1) {
        killTimer(m_timer_id);
        // The value -1 stands for no running timer; showEvent() and the destructor rely on it.
        m_timer_id = -1;
    }
}

void CZT_Hardware_Main_Form::timerEvent(QTimerEvent *event)
{
    // Timers other than the form's own are left to the base class.
    if (event->timerId() == m_timer_id)
        tick();
    else
        QWidget::timerEvent(event);
}

// The empty body ends the double click here; the base class would treat it as a press and let it
// go on to the parent.
void CZT_Hardware_Main_Form::mouseDoubleClickEvent(QMouseEvent *)
{
}

// Asks for a password and compares its MD5 digest, as text, with the expected one; the comparison
// is case sensitive, so both must use the same letter case. If the expected digest is that of an
// empty password, OK on an empty field returns true, while Cancel returns false without a message.
bool CZT_Hardware_Main_Form::ask_password(QWidget *parent, const QString &expected_md5)
{
    bool ok = false;
    QString text = QInputDialog::getText(parent, tr("Passwort"), tr("Passwort:"), QLineEdit::Password, QString(),
                                         &ok);
    if (!ok)
        text.clear(); // Cancel is checked as an empty entry
    if (QString::fromLatin1(md5_hex(text.toLatin1())) != expected_md5) {
        QMessageBox::information(parent, QString::fromLatin1(k_zt_box_title), tr("Falsches Passwort"),
                                 QMessageBox::Ok);
        return false;
    }
    // Cancel never passes, not even for the digest of an empty password.
    return ok;
}

// ---- ZT_HW_Form ----

void CZT_Hardware_Main_Form::set_modified(bool modified)
{
    // Only a set mark is passed on to the host. Clearing affects the form alone, so the project
    // stays marked as changed.
    m_modified = modified;
    if (modified && m_host)
        m_host->set_modified(true);
}

// Null without a host, or when the host has no store, so callers must check the result.
ZT_Project_Store *CZT_Hardware_Main_Form::store()
{
    return m_host ? m_host->store() : nullptr;
}

bool CZT_Hardware_Main_Form::connected() const
{
    return m_host && m_host->connected();
}

bool CZT_Hardware_Main_Form::play() const
{
    return m_host && m_host->play();
}

// False also covers a missing host, so a page cannot tell that case from a failed send; the other
// send calls and the address upload behave alike.
bool CZT_Hardware_Main_Form::send_text(unsigned int id, const QByteArray &text)
{
    return m_host && m_host->send_text(id, text);
}

bool CZT_Hardware_Main_Form::send_cmd(unsigned int id)
{
    return m_host && m_host->send_cmd(id);
}

bool CZT_Hardware_Main_Form::send_data(unsigned int id, const QByteArray &data)
{
    return m_host && m_host->send_data(id, data);
}

bool CZT_Hardware_Main_Form::upload_addresses()
{
    return m_host && m_host->upload_addresses();
}

void CZT_Hardware_Main_Form::apply_play()
{
    // Requests without a result are dropped silently when there is no host, here and in the relays
    // below.
    if (m_host)
        m_host->apply_play();
}

QString CZT_Hardware_Main_Form::working_dir() const
{
    return m_host ? m_host->working_dir() : QString();
}

ZT_Address_Dock *CZT_Hardware_Main_Form::address_dock()
{
    return m_host ? m_host->address_dock() : nullptr;
}

QList<CZT_Gui_Control_Container *> CZT_Hardware_Main_Form::pages()
{
    // An empty list stands in for a missing host, so callers can loop over the result without a
    // check.
    return m_host ? m_host->pages() : QList<CZT_Gui_Control_Container *>();
}

void CZT_Hardware_Main_Form::push_wait_cursor()
{
    // Each push needs its matching pop_wait_cursor(), on early returns as well.
    if (m_host)
        m_host->push_wait_cursor();
}

void CZT_Hardware_Main_Form::pop_wait_cursor()
{
    if (m_host)
        m_host->pop_wait_cursor();
}

void CZT_Hardware_Main_Form::help_local(const QString &path)
{
    if (m_host)
        m_host->help_local(path);
}

bool CZT_Hardware_Main_Form::show_can_esd() const
{
    // build_tree() asks this while the form is being constructed, so the host must be able to
    // answer by then.
    return m_host && m_host->show_can_esd();
}

void CZT_Hardware_Main_Form::logout_controller()
{
    if (m_host)
        m_host->logout_controller();
}

void CZT_Hardware_Main_Form::record_raw(unsigned int channel, bool on)
{
    if (m_host)
        m_host->record_raw(channel, on);
}

QString CZT_Hardware_Main_Form::install_folder() const
{
    return m_host ? m_host->install_folder() : QString();
}

QString CZT_Hardware_Main_Form::open_file_name(QWidget *parent, const QString &caption, const QString &folder,
                                               const QString &filter)
{
    // Without a host the name is empty, so callers must handle an empty name before they open a
    // file; saving follows the same rule.
    return m_host ? m_host->open_file_name(parent, caption, folder, filter) : QString();
}

QString CZT_Hardware_Main_Form::save_file_name(QWidget *parent, const QString &caption, const QString &folder,
                                               const QString &filter)
{
    return m_host ? m_host->save_file_name(parent, caption, folder, filter) : QString();
}
