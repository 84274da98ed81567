/*
 * Builds the diagnosis tabs from a table and passes each controller message, connection change,
 * edit command and one-second tick on to every tab through their common interface. The tabs
 * themselves decide what concerns them. Trace lines and telegrams go out through their own calls
 * first, and then every message also goes out raw, so a tab sees those two kinds twice.
 */
#include "diagnostics/zt_dlg_dock_bottom_diag.h"

#include "diagnostics/zt_dlg_dock_bottom_diag_raw.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_tgm.h"
#include "diagnostics/zt_dlg_dock_bottom_diag_trace.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "ui_zt_dlg_dock_bottom_diag.h"

namespace {

using Dock = CZT_Dlg_Dock_Bottom_Diag;

// One row per tab, in tab order: label, maker, whether it needs the CAN setting.
struct Tab_Row {
    // Kept untranslated here; the constructor passes it through tr(), whose context has to match
    // the one the text was marked with.
    const char *label;
    QWidget *(*make)(Dock *dock, ZT_Diag_Host *host, CZT_Dlg_Dock_Bottom_Diag_Base *&iface);
    bool can_only;
};

template <class T> QWidget *make_tab(Dock *dock, ZT_Diag_Host *host, CZT_Dlg_Dock_Bottom_Diag_Base *&iface)
{
    // The conversion to the interface has to happen where T is known: the page inherits QWidget
    // and the interface side by side, so the two pointers may differ.
    T *t = new T(dock, host);
    iface = t;
    return t;
}

// Leaving out the CAN row moves the later tabs up: KNX is at index 3 with it and at index 2
// without. Look tabs up by type or through tabs(), not by a fixed index.
const Tab_Row k_tab_rows[] = {
    {QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag", "Meldungen"), make_tab<CZT_Dlg_Dock_Bottom_Diag_Trace>, false},
    {QT_TRANSLATE_NOOP("CZT_Dlg_Dock_Bottom_Diag", "Telegramme"), make_tab<CZT_Dlg_Dock_Bottom_Diag_Tgm>, false},
    {k_diag_raw_can.tab_text, make_tab<CZT_Dlg_Dock_Bottom_Diag_CAN_Raw>, true},
    {k_diag_raw_knx.tab_text, make_tab<CZT_Dlg_Dock_Bottom_Diag_KNX_Raw>, false},
    {k_diag_raw_modbus.tab_text, make_tab<CZT_Dlg_Dock_Bottom_Diag_MODBUS_Raw>, false},
    {k_diag_raw_mbus.tab_text, make_tab<CZT_Dlg_Dock_Bottom_Diag_MBUS_Raw>, false},
    {k_diag_raw_dcon.tab_text, make_tab<CZT_Dlg_Dock_Bottom_Diag_Adam>, false},
};

} // namespace

CZT_Dlg_Dock_Bottom_Diag::CZT_Dlg_Dock_Bottom_Diag(QWidget *parent, ZT_Diag_Host *host)
    : QWidget(parent), ui(new Ui::CZT_Dlg_Dock_Bottom_Diag), m_host(host ? host : &zt_diag_no_host())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CZT_Dlg_Dock_Bottom_Diag"));
    ui->setupUi(this);
    const bool show_can = m_host->show_can_esd();
    for (const Tab_Row &row : k_tab_rows) {
        if (row.can_only && !show_can)
            continue;
        CZT_Dlg_Dock_Bottom_Diag_Base *iface = nullptr;
        QWidget *page = row.make(this, m_host, iface);
        // The list only borrows the tab; addTab hands the page to the tab widget, which deletes it
        // as its child.
        m_diag_tabs.append(iface);
        ui->m_tabWidget->addTab(page, tr(row.label));
        // qobject_cast gives null for a page of another class, so the pointer stays unset until
        // the matching page comes by.
        if (!m_trace)
            m_trace = qobject_cast<CZT_Dlg_Dock_Bottom_Diag_Trace *>(page);
        if (!m_tgm)
            m_tgm = qobject_cast<CZT_Dlg_Dock_Bottom_Diag_Tgm *>(page);
    }
    ui->m_tabWidget->setCurrentIndex(0);
    // The only timer started here, which is why timerEvent ticks without looking at the timer id.
    startTimer(1000, Qt::CoarseTimer);
}

CZT_Dlg_Dock_Bottom_Diag::~CZT_Dlg_Dock_Bottom_Diag() { delete ui; }

QTabWidget *CZT_Dlg_Dock_Bottom_Diag::tab_widget() const { return ui->m_tabWidget; }

void CZT_Dlg_Dock_Bottom_Diag::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!msg)
        return;
    if (msg->id == zt_msg::k_trace_line)
        forward_trace(msg, data);
    else if (msg->id == zt_msg::k_diag_telegram)
        forward_tgm(msg, data);
    for (CZT_Dlg_Dock_Bottom_Diag_Base *t : m_diag_tabs)
        t->on_raw_message(msg, data);
}

void CZT_Dlg_Dock_Bottom_Diag::forward_trace(CZT_Network_Msg *msg, unsigned char *data)
{
    for (CZT_Dlg_Dock_Bottom_Diag_Base *t : m_diag_tabs)
        t->on_trace(msg, data);
}

void CZT_Dlg_Dock_Bottom_Diag::forward_tgm(CZT_Network_Msg *msg, unsigned char *data)
{
    // A payload no longer than the head leaves the record all zero.
    ZT_Addr_Tgm tgm;
    // Copying stops at the record size, so a longer payload cannot overrun the record. The tabs
    // get their call even when nothing was copied.
    if (data && msg->size > uint32_t(ZT_Addr_Tgm::k_head_size))
        tgm.assign_wire(data, int(qMin<uint32_t>(msg->size, ZT_Addr_Tgm::k_record_size)));
    for (CZT_Dlg_Dock_Bottom_Diag_Base *t : m_diag_tabs)
        t->on_tgm(msg, &tgm);
}

void CZT_Dlg_Dock_Bottom_Diag::on_connect(bool connected)
{
    for (CZT_Dlg_Dock_Bottom_Diag_Base *t : m_diag_tabs)
        t->on_connect(connected);
}

void CZT_Dlg_Dock_Bottom_Diag::set_online(bool online)
{
    for (CZT_Dlg_Dock_Bottom_Diag_Base *t : m_diag_tabs)
        t->set_online(online);
}

// A hidden dock ignores the command. A shown one asks every tab, and each has to check for itself
// whether it is meant.
void CZT_Dlg_Dock_Bottom_Diag::edit_copy()
{
    if (!isVisible())
        return;
    for (CZT_Dlg_Dock_Bottom_Diag_Base *t : m_diag_tabs)
        t->edit_copy();
}

void CZT_Dlg_Dock_Bottom_Diag::edit_delete()
{
    if (!isVisible())
        return;
    for (CZT_Dlg_Dock_Bottom_Diag_Base *t : m_diag_tabs)
        t->edit_delete();
}

void CZT_Dlg_Dock_Bottom_Diag::edit_cut()
{
    if (!isVisible())
        return;
    for (CZT_Dlg_Dock_Bottom_Diag_Base *t : m_diag_tabs) {
        // Copy comes before delete within each tab, since afterwards its rows may be gone.
        t->edit_copy();
        t->edit_delete();
    }
}

// The result tells the caller whether the dock took the help request.
bool CZT_Dlg_Dock_Bottom_Diag::show_context_help()
{
    if (!isVisible())
        return false;
    m_host->help_local(QStringLiteral("data_html/zt_forgel/zt-forgel-diag.html"));
    return true;
}

void CZT_Dlg_Dock_Bottom_Diag::tick()
{
    for (CZT_Dlg_Dock_Bottom_Diag_Base *t : m_diag_tabs)
        t->on_timer();
}

void CZT_Dlg_Dock_Bottom_Diag::timerEvent(QTimerEvent *) { tick(); }
