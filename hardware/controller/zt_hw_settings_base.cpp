/*
 * Carries a page's settings between its widgets and the project record and decides when they are
 * sent. Showing the page loads the record into the widgets; hiding it, or a change of the online
 * state, writes the widgets back. Both directions run through sync_settings(), with
 * record_to_widgets() and widgets_to_record() supplying the page's own part. The snapshot text
 * tells whether a store changed anything, and m_updating keeps values set by code from counting as
 * edits. Without a family or an owner there is no record and nothing is sent.
 */
#include "hardware/controller/zt_hw_settings_base.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTreeWidget>
#include <QWidget>

#include "model/zt_network_msg.h"
#include "net/zt_address_dock.h"
#include "net/zt_message_box.h"
#include "settings_records/zt_settings_family.h"
#include "store/zt_project_store.h"

// Turns the page widget's own show and hide into the base's calls.
class ZT_HW_Page_Watch : public QObject {
public:
    ZT_HW_Page_Watch(QWidget *page, CZT_HW_Settings_Base *base) : QObject(page), m_base(base)
    {
        page->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Spontaneous events come from the window system, for instance when the window is
        // minimised or restored; they must not reload or store the page.
        if (watched == parent() && !event->spontaneous()) {
            if (event->type() == QEvent::Show)
                m_base->page_shown();
            else if (event->type() == QEvent::Hide)
                m_base->page_hidden();
        }
        return false;
    }

private:
    CZT_HW_Settings_Base *m_base;
};

CZT_HW_Settings_Base::CZT_HW_Settings_Base(QWidget *page, ZT_HW_Form *owner, const ZT_Settings_Info *family)
    : m_owner(owner), m_page(page), m_family(family)
{
    if (page)
        m_watch = new ZT_HW_Page_Watch(page, this);
}

CZT_HW_Settings_Base::~CZT_HW_Settings_Base()
{
    // The widget part outlives this part; its last hide must not reach it.
    delete m_watch;
}

void CZT_HW_Settings_Base::on_telegram(const ZT_Addr_Tgm &)
{
}

void CZT_HW_Settings_Base::on_message(CZT_Network_Msg *msg, unsigned char *)
{
    // Only the widgets are reloaded here, so the record must already hold the message's settings.
    if (msg && m_family && int(msg->id) == m_family->msg_id)
        sync_settings(false);
}

void CZT_HW_Settings_Base::on_connect(bool)
{
}

void CZT_HW_Settings_Base::sync_settings(bool to_project)
{
    const bool was_updating = m_updating;
    m_updating = true;
    if (!to_project) {
        record_to_widgets();
        m_str_shown.clear();
        if (ZT_Data *r = record()) {
            const QByteArray loaded = r->serialize();
            // What the widgets hold of the record: where they cannot show
            // a stored value, the record keeps it until the widgets change.
            widgets_to_record();
            QByteArray shown = r->serialize();
            // Say the record holds X and the widgets can only express Y: the record gets X back
            // and Y is remembered. A later store that yields Y again means nothing was edited.
            if (shown != loaded) {
                r->set_text(loaded);
                m_str_shown = std::move(shown);
            }
            if (m_load_renews_snapshot)
                m_str_snapshot = loaded;
        }
        if (m_load_renews_snapshot)
            set_modified(false);
    } else {
        ZT_Data *r = m_str_shown.isEmpty() ? nullptr : record();
        // Taken before widgets_to_record() overwrites the record, so that an unedited page can get
        // its stored values back.
        const QByteArray before = r ? r->serialize() : QByteArray();
        widgets_to_record();
        if (r) {
            if (r->serialize() == m_str_shown)
                r->set_text(before);
            else
                m_str_shown.clear(); // edited: the record is the widgets' now
        }
        // Comparing comes before sending because check_modified() also renews the snapshot, and
        // that is the text send_settings() sends.
        check_modified();
        if (is_modified()) {
            send_settings();
            if (m_owner && m_owner->play())
                set_modified(false);
        }
    }
    m_updating = was_updating;
}

// Renewing the snapshot makes the answer good for one call: a second call without a change in
// between gives false. Without a record the flag stays as it was.
bool CZT_HW_Settings_Base::check_modified()
{
    ZT_Data *r = record();
    if (!r)
        return is_modified();
    const QByteArray text = r->serialize();
    set_modified(text != m_str_snapshot);
    m_str_snapshot = text;
    return is_modified();
}

void CZT_HW_Settings_Base::send_settings()
{
    if (!m_family || !m_owner)
        return;
    m_owner->send_text(unsigned(m_family->msg_id), m_str_snapshot);
    // A negative follow-up id means that no command goes out after the settings.
    if (m_family->follow_up_id >= 0)
        m_owner->send_cmd(unsigned(m_family->follow_up_id));
}

void CZT_HW_Settings_Base::set_modified(bool modified)
{
    m_modified = modified;
    // Only true is passed on; clearing the page's flag leaves the owner's as it is.
    if (modified && m_owner)
        m_owner->set_modified(true);
}

bool CZT_HW_Settings_Base::is_modified()
{
    return m_modified;
}

void CZT_HW_Settings_Base::set_online(bool online)
{
    if (!m_family)
        return;
    if (m_page)
        m_page->setEnabled(!online);
    sync_settings(true);
}

void CZT_HW_Settings_Base::on_timer()
{
}

void CZT_HW_Settings_Base::poll_status()
{
}

void CZT_HW_Settings_Base::edit_delete()
{
}

void CZT_HW_Settings_Base::edit_copy()
{
}

void CZT_HW_Settings_Base::edit_cut()
{
}

void CZT_HW_Settings_Base::edit_paste()
{
}

void CZT_HW_Settings_Base::timer_tick()
{
    // The drop gate counts the ticks of the shown page only.
    if (m_drop_ticks > 0 && m_page && m_page->isVisible())
        --m_drop_ticks;
    on_timer();
}

int CZT_HW_Settings_Base::settings_msg_id() const
{
    return m_family ? m_family->msg_id : -1;
}

int CZT_HW_Settings_Base::follow_up_msg_id() const
{
    return m_family ? m_family->follow_up_id : -1;
}

// The family's member picks this page's record out of the store. The pointer refers to the
// project's own data, not to a copy, so writing through it changes the project.
ZT_Data *CZT_HW_Settings_Base::record() const
{
    if (!m_family || !m_family->member || !m_owner)
        return nullptr;
    ZT_Project_Store *store = m_owner->store();
    return store ? &m_family->member(*store) : nullptr;
}

bool CZT_HW_Settings_Base::take_edit()
{
    if (m_updating)
        return false;
    set_modified(true);
    return true;
}

void CZT_HW_Settings_Base::mark_edits(const QList<QWidget *> &editors)
{
    if (!m_page)
        return;
    const auto mark = [this] { take_edit(); };
    // Setting a value in code does not raise textEdited, activated or clicked, but it does raise
    // valueChanged; there the m_updating test in take_edit() tells loading from editing.
    for (QWidget *w : editors) {
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            QObject::connect(edit, &QLineEdit::textEdited, m_page, mark);
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
            if (auto *s = qobject_cast<QSpinBox *>(spin))
                QObject::connect(s, qOverload<int>(&QSpinBox::valueChanged), m_page, mark);
            else if (auto *d = qobject_cast<QDoubleSpinBox *>(spin))
                QObject::connect(d, qOverload<double>(&QDoubleSpinBox::valueChanged), m_page, mark);
            // Typing the value it already shows is an edit too.
            if (QLineEdit *edit = spin->findChild<QLineEdit *>())
                QObject::connect(edit, &QLineEdit::textEdited, m_page, mark);
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QObject::connect(combo, qOverload<int>(&QComboBox::activated), m_page, mark);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            QObject::connect(button, &QAbstractButton::clicked, m_page, mark);
        }
    }
}

void CZT_HW_Settings_Base::mark_cell_edits(QTreeWidget *tree, const QList<int> &shown_only)
{
    if (!m_page || !tree)
        return;
    // Columns in shown_only are passed over, so a change there does not mark the page as edited.
    QObject::connect(tree, &QTreeWidget::itemChanged, m_page, [this, shown_only](QTreeWidgetItem *, int column) {
        if (!shown_only.contains(column))
            take_edit();
    });
}

bool CZT_HW_Settings_Base::add_allowed(int count, int max)
{
    // The count is the one before adding: with a max of 10, a count of 9 passes and 10 brings up
    // the box.
    if (count < max)
        return true;
    info_box(QCoreApplication::translate("CZT_HW_Settings_Base", "Höchstens %1 Einträge.").arg(max));
    return false;
}

bool CZT_HW_Settings_Base::drop_allowed(const QObject *source) const
{
    // drop_taken() sets the tick count and timer_tick() runs it down, so further drops are refused
    // until it reaches 0.
    if (m_drop_ticks > 0 || !m_owner || !source)
        return false;
    ZT_Address_Dock *dock = m_owner->address_dock();
    return dock && dock->is_own_tree(source);
}

void CZT_HW_Settings_Base::drop_taken()
{
    m_drop_ticks = k_drop_gate_ticks;
}

void CZT_HW_Settings_Base::info_box(const QString &text)
{
    QMessageBox::information(m_page, QString::fromLatin1(k_zt_box_title), text, QMessageBox::Ok);
}

bool CZT_HW_Settings_Base::question_box(const QString &text)
{
    return QMessageBox::question(m_page, QString::fromLatin1(k_zt_box_title), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void CZT_HW_Settings_Base::page_shown()
{
    sync_settings(false);
}

void CZT_HW_Settings_Base::page_hidden()
{
    sync_settings(true);
}
