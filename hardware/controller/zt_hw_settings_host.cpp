/*
 * Shows a list of coupled hosts as table rows, writes the rows back into the record, and colours a
 * status cell from each coupling answer. record_to_widgets fills rows through add_row, and
 * widgets_to_record rebuilds the list from the same columns. Two hidden columns carry the GUID and
 * the password digest; the GUID is also the key by which on_status finds its row. A changed cell
 * reaches take_edit through the itemChanged slot, so code that fills cells itself holds a
 * QSignalBlocker. Requests leave from page_shown and poll_status, and answers come in through
 * on_message and the table in messages().
 */
#include "hardware/controller/zt_hw_settings_host.h"

#include <QSignalBlocker>
#include <QUuid>
#include <climits>

#include "hardware/controller/zt_hw_password_cell.h"
#include "hardware/controller/zt_hw_member_rows.h"
#include "model/zt_data.h"
#include "model/zt_msg_ids.h"
#include "settings_records/zt_settings_family.h"
#include "ui_zt_hw_settings_host.h"

namespace {

// A cell read as a decimal integer; 0 for a text that is none.
int cell_int(const QTreeWidgetItem *row, int column)
{
    bool ok = false;
    // " 12 " gives 12, while "", "1.5" and a number too large for int give 0.
    const int value = row->text(column).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

const CZT_HW_Settings_Host::Messages &CZT_HW_Settings_Host::messages()
{
    using T = Messages;
    // Built on the first call and shared by all pages of this class, which is why dispatch is
    // handed the page as an argument. The outgoing entry has no handler.
    static const T table = {
        {zt_msg::k_host_state_request, T::k_out, T::k_none, nullptr},
        {zt_msg::k_host_states, T::k_in, T::k_text, &CZT_HW_Settings_Host::on_status},
    };
    return table;
}

const CZT_HW_Settings_Host::Status_Row &CZT_HW_Settings_Host::status_row(int status)
{
    // Both ends of a range count, and each range starts right after the one before it. So 2 finds
    // its own text, 7 falls in the last row (green, no text) and -9 in the first (red, no text).
    // QT_TR_NOOP only marks the texts; on_status translates them.
    static const Status_Row rows[] = {
        {INT_MIN, -4, nullptr, Qt::red},
        {-3, -3, QT_TR_NOOP("%1: Fehler Authentifizierung"), Qt::red},
        {-2, -2, QT_TR_NOOP("%1: Fehler Verbindung"), Qt::red},
        {-1, -1, QT_TR_NOOP("%1: Fehler Socket"), Qt::red},
        {0, 0, QT_TR_NOOP("%1: Nicht Verbunden"), Qt::gray},
        {1, 1, QT_TR_NOOP("%1: Verbunden, Authentifizierung gestartet..."), Qt::green},
        {2, 2, QT_TR_NOOP("%1: Verbunden, Authentifizierung OK"), Qt::green},
        {3, INT_MAX, nullptr, Qt::green},
    };
    for (const Status_Row &r : rows)
        if (status >= r.lo && status <= r.hi)
            return r;
    return rows[0]; // not reached: the rows cover every int
}

CZT_HW_Settings_Host::CZT_HW_Settings_Host(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_Host::info()), ui(new Ui::CZT_HW_Settings_Host)
{
    // Besides creating the widgets, setupUi connects the on_<object>_<signal> slots by name, so
    // renaming a widget or slot breaks the connection without a compile error.
    ui->setupUi(this);
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    ui->m_treeWidget->setColumnHidden(k_col_guid, true);
    ui->m_treeWidget->setColumnHidden(k_col_md5, true);
    // The view does not own a delegate, so the tree is its parent and deletes it.
    ui->m_treeWidget->setItemDelegateForColumn(k_col_password, new ZT_HW_Password_Cell(ui->m_treeWidget));
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

CZT_HW_Settings_Host::~CZT_HW_Settings_Host()
{
    delete ui;
}

QTreeWidgetItem *CZT_HW_Settings_Host::add_row(const ZT_Settings_Host::Host &h)
{
    // The row belongs to the tree from its construction, so without the blocker each setText below
    // would raise itemChanged and count as a user's edit.
    const QSignalBlocker block(ui->m_treeWidget);
    auto *row = new QTreeWidgetItem(ui->m_treeWidget);
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    row->setText(k_col_name, QString::fromUtf8(h.m_str_name));
    row->setText(k_col_guid, QString::fromUtf8(h.m_str_guid));
    row->setText(k_col_user, QString::fromUtf8(h.m_str_user));
    row->setText(k_col_ip, QString::fromUtf8(h.m_str_ip));
    // The cell gets only the mask. The stored digest goes into the hidden column, and
    // widgets_to_record passes both to digest().
    row->setText(k_col_password, ZT_HW_Password_Cell::mask());
    row->setText(k_col_md5, QString::fromLatin1(h.m_str_passwd_md5));
    row->setText(k_col_filter_in, QString::fromUtf8(h.m_filter_hg_in));
    row->setText(k_col_filter_out, QString::fromUtf8(h.m_filter_hg_out));
    row->setText(k_col_offset_in, QString::number(h.m_offset_hg_in));
    row->setText(k_col_offset_out, QString::number(h.m_offset_hg_out));
    row->setText(k_col_routing, QString::number(h.m_routing));
    return row;
}

void CZT_HW_Settings_Host::resize_columns()
{
    for (int c = 0; c < k_columns; ++c)
        ui->m_treeWidget->resizeColumnToContents(c);
}

void CZT_HW_Settings_Host::record_to_widgets()
{
    // Cleared before the record is looked at, so a page without a record shows no rows. Status
    // cells start blank again until the next answer.
    ui->m_treeWidget->clear();
    if (auto *r = settings<ZT_Settings_Host>()) {
        ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
        // The host's m_unknown travels with its row, so that widgets_to_record can put it back.
        for (const ZT_Settings_Host::Host &h : r->m_list_host)
            zt_hw_hold_unknown(add_row(h), h.m_unknown);
    }
    resize_columns();
    // setChecked raises no clicked signal, so the slot that normally updates the frame does not
    // run here.
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Host::widgets_to_record()
{
    auto *r = settings<ZT_Settings_Host>();
    if (r) {
        const QSignalBlocker block(ui->m_treeWidget);
        r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
        r->m_list_host.clear();
        QTreeWidget *t = ui->m_treeWidget;
        // Rows are stored in table order, and those beyond k_max_hosts do not reach the record.
        for (int i = 0; i < t->topLevelItemCount() && r->m_list_host.size() < ZT_Settings_Host::k_max_hosts; ++i) {
            QTreeWidgetItem *row = t->topLevelItem(i);
            ZT_Settings_Host::Host h;
            // No column holds this flag, so each stored row gets 1.
            h.m_use_it = 1;
            h.m_str_name = row->text(k_col_name).toUtf8();
            h.m_str_guid = row->text(k_col_guid).toUtf8();
            h.m_str_user = row->text(k_col_user).toUtf8();
            h.m_str_ip = row->text(k_col_ip).toUtf8();
            // A typed password stays the cell's text (drawn masked) until the
            // next load; each store takes its digest again.
            h.m_str_passwd_md5 =
                ZT_HW_Password_Cell::digest(row->text(k_col_password), row->text(k_col_md5).toLatin1());
            h.m_filter_hg_in = row->text(k_col_filter_in).toUtf8();
            h.m_filter_hg_out = row->text(k_col_filter_out).toUtf8();
            h.m_offset_hg_in = cell_int(row, k_col_offset_in);
            h.m_offset_hg_out = cell_int(row, k_col_offset_out);
            h.m_routing = cell_int(row, k_col_routing);
            h.m_unknown = zt_hw_unknown_of(row);
            r->m_list_host.append(h);
        }
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Host::page_shown()
{
    CZT_HW_Settings_Base::page_shown();
    messages().send(m_owner, zt_msg::k_host_state_request);
}

void CZT_HW_Settings_Host::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_HW_Settings_Base::on_message(msg, data);
    messages().dispatch(*this, msg, data);
}

void CZT_HW_Settings_Host::poll_status()
{
    // A hidden page asks for nothing; page_shown sends the first request once it appears.
    if (isVisible())
        messages().send(m_owner, zt_msg::k_host_state_request);
}

void CZT_HW_Settings_Host::on_status(const QByteArray &text)
{
    // Exactly two fields are accepted: "{guid};2" passes, while a text with no semicolon or with
    // two is dropped.
    const QList<QByteArray> fields = split_string(text, ";");
    if (fields.size() != 2)
        return;
    bool ok = false;
    // A status that is no number is treated as 0 and shown as not connected.
    int status = fields[1].trimmed().toInt(&ok, 10);
    if (!ok)
        status = 0;
    const QString guid = QString::fromUtf8(fields[0]);
    QTreeWidget *t = ui->m_treeWidget;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = t->topLevelItem(i);
        // The comparison is exact, and an answer for a GUID not in the table changes nothing.
        if (row->text(k_col_guid) != guid)
            continue;
        const Status_Row &s = status_row(status);
        const QSignalBlocker block(t);
        row->setBackground(k_col_status, QBrush(s.colour));
        // States without a text change only the colour. After 2, a state of 5 leaves "2:
        // Verbunden, Authentifizierung OK" standing on green.
        if (s.text) {
            row->setText(k_col_status, tr(s.text).arg(status));
            t->resizeColumnToContents(k_col_status);
        }
        return;
    }
}

void CZT_HW_Settings_Host::on_m_checkbox_useit_clicked()
{
    if (!take_edit())
        return;
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    sync_settings(true);
    sync_settings(false);
}

void CZT_HW_Settings_Host::on_m_toolButton_add_slave_clicked()
{
    const int count = ui->m_treeWidget->topLevelItemCount();
    // Checked before the page is marked, so a refused row leaves no modification behind.
    if (!add_allowed(count, ZT_Settings_Host::k_max_hosts))
        return;
    // add_row blocks the tree's signals, so the itemChanged slot does not see the new row and the
    // mark is set here. With 3 rows present, make_host gets 4.
    set_modified(true);
    ZT_Settings_Host::Host h = ZT_Settings_Host::make_host(count + 1);
    h.m_str_guid = QUuid::createUuid().toString().toLatin1();
    add_row(h);
    resize_columns();
}

void CZT_HW_Settings_Host::on_m_toolButton_remove_slave_clicked()
{
    set_modified(true);
    // Deleting an item takes it out of the tree and raises no itemChanged. With no current row
    // this deletes null, which does nothing.
    delete ui->m_treeWidget->currentItem();
}

void CZT_HW_Settings_Host::on_m_treeWidget_itemChanged(QTreeWidgetItem *, int)
{
    take_edit();
}

void CZT_HW_Settings_Host::mark_if_table_focused()
{
    // focusWidget() is the child that last took the focus within this page, which need not have
    // the keyboard focus now.
    if (isVisible() && focusWidget() == ui->m_treeWidget)
        set_modified(true);
}

// No rows are copied, cut, pasted or deleted through the window's commands.
void CZT_HW_Settings_Host::edit_delete()
{
    mark_if_table_focused();
}

void CZT_HW_Settings_Host::edit_copy()
{
    mark_if_table_focused();
}

void CZT_HW_Settings_Host::edit_cut()
{
    mark_if_table_focused();
}

void CZT_HW_Settings_Host::edit_paste()
{
    mark_if_table_focused();
}
