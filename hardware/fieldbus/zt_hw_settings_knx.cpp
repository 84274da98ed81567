/*
 * Fills the KNX page from its record, writes the edits back and turns the controller's status
 * texts into a coloured label and coloured gateway rows. One table of interface types decides
 * which fields show, the stored onboard flag and which status message may write the label.
 * record_to_widgets loads and widgets_to_record stores; with a record present both finish with
 * apply_view, so the view follows the widgets. They share m_kept, which gives back stored numbers
 * an editor cannot show. Requests leave through the same message table that hands the answers to
 * their handlers.
 */
#include "hardware/fieldbus/zt_hw_settings_knx.h"

#include <QBrush>
#include <QTreeWidget>

#include "gui/framework/zt_bounded_number.h"
#include "hardware/controller/zt_hw_member_rows.h"
#include "hardware/controller/zt_hw_msg_table.h"
#include "hardware/controller/zt_hw_text_edit.h"
#include "hardware/fieldbus/zt_hw_settings_dmx.h"
#include "model/zt_msg_ids.h"
#include "settings_records/zt_settings_knx.h"
#include "ui_zt_hw_settings_knx.h"

namespace zt_knx {

const QVector<Interface_Type> &interface_types()
{
    // The constructor fills the combo in this order and the combo index is what the record stores,
    // so index has to equal the row's position. A row put in the middle would change the meaning
    // of stored records. Index 2, for example, hides the port field, disables the gateway box,
    // stores 0 as onboard flag and takes its label from the gateway message.
    static const QVector<Interface_Type> rows = {
        {0, QT_TRANSLATE_NOOP("CZT_HW_Settings_KNX", "tarnovalis CPU Onboard"), false, false, 1, k_feed_port},
        {1, QT_TRANSLATE_NOOP("CZT_HW_Settings_KNX", "tarnovalis CPU KNX-Stick"), false, false, 1, k_feed_port},
        {2, QT_TRANSLATE_NOOP("CZT_HW_Settings_KNX", "tarnovalis KNXD Gateway"), false, false, 0, k_feed_gateway},
        {3, QT_TRANSLATE_NOOP("CZT_HW_Settings_KNX", "tarnovalis IP Gateway"), false, true, 0, k_feed_none},
        {4, QT_TRANSLATE_NOOP("CZT_HW_Settings_KNX", "Manuell"), true, false, 1, k_feed_port},
    };
    return rows;
}

const Interface_Type *interface_type(int index)
{
    // Compares the index field instead of using the number as a position, so -1 and numbers beyond
    // the list fall through to null. The pointer stays valid because the table is static.
    for (const Interface_Type &row : interface_types())
        if (row.index == index)
            return &row;
    return nullptr;
}

int use_onboard(int index)
{
    // The argument can be a stored number that the combo cannot show: 3 gives the row's 0, 7 gives
    // 0 and -1 gives 1.
    if (const Interface_Type *row = interface_type(index))
        return row->use_onboard;
    return index < 0 ? 1 : 0;
}

namespace {

// Only marked for translation here; the constructor calls tr on each. The order follows
// Gateway_Column, and a column added there needs a text here, or the last entry is a null pointer.
const char *const k_gateway_headers[k_gateway_columns] = {
    QT_TRANSLATE_NOOP("CZT_HW_Settings_KNX", "Name"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_KNX", "IP Adresse"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_KNX", "Port (3671)"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_KNX", "Status"),
};

// The order fixes the combo index of each choice.
const char *const k_routing[] = {
    QT_TRANSLATE_NOOP("CZT_HW_Settings_KNX", "Kein Routing"),
    QT_TRANSLATE_NOOP("CZT_HW_Settings_KNX", "Routing zwischen IP Gateways"),
};

// A field read as an unsigned decimal number; no number reads as 0.
uint status_number(const QByteArray &field)
{
    // A sign is no part of an unsigned number, so "-1" gives 0 just as an empty field does.
    return field.toUInt();
}

const char k_green[] = "background-color: green;";
const char k_red[] = "background-color: red;";

} // namespace

} // namespace zt_knx

namespace {

const ZT_HW_Msg_Table<CZT_HW_Settings_KNX> &knx_messages()
{
    using T = ZT_HW_Msg_Table<CZT_HW_Settings_KNX>;
    // The request goes out and has no handler; the two incoming rows name the method that receives
    // the message text. One static table serves sending and dispatching.
    static const T table = {
        {zt_msg::k_knx_state_request, T::k_out, T::k_none, nullptr},
        {zt_msg::k_knx_114, T::k_in, T::k_text, &CZT_HW_Settings_KNX::on_port_status},
        {zt_msg::k_knx_ip_states, T::k_in, T::k_text, &CZT_HW_Settings_KNX::on_gateway_status},
    };
    return table;
}

} // namespace

CZT_HW_Settings_KNX::CZT_HW_Settings_KNX(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_KNX::info()), ui(new Ui::CZT_HW_Settings_KNX)
{
    // setupUi connects the on_... slots by name, and filling the combos then changes their index
    // and runs those slots. The flag is therefore raised before setupUi and lowered as the last
    // step.
    m_updating = true;
    ui->setupUi(this);
    zt_hw_whole_text(ui->m_lineEdit_comm_port);
    for (const zt_knx::Interface_Type &row : zt_knx::interface_types())
        ui->m_comboBox_comm_typ->addItem(tr(row.label));
    for (const char *label : zt_knx::k_routing)
        ui->m_comboBox_routing->addItem(tr(label));
    ui->m_comboBox_comm_typ->setCurrentIndex(0);

    QStringList headers;
    for (const char *h : zt_knx::k_gateway_headers)
        headers << tr(h);
    QTreeWidget *t = ui->m_treeWidget;
    t->setColumnCount(zt_knx::k_gateway_columns);
    t->setHeaderItem(new QTreeWidgetItem(headers));
    // Rows are stored from top to bottom, so sorting by a header click would change the order of
    // the gateways in the record.
    t->setSortingEnabled(false);
    // An emptied IP cell turns red at once: the row would not be stored.
    connect(t, &QTreeWidget::itemChanged, this, [](QTreeWidgetItem *item, int column) {
        // Status answers and port edits change cells of the same row too; they have no bearing on
        // the IP cell.
        if (column == zt_knx::col_ip)
            mark_empty_ip(item);
    });
    // The fields and gateway cells without a handler of their own mark on
    // every edit; the gateway state column is not stored.
    mark_edits({ui->m_phys_addr_hg, ui->m_phys_addr_mg, ui->m_phys_addr_ug, ui->m_spinbox_sleeptime,
                ui->m_spinbox_zykl_lesen, ui->m_spinbox_intern_ab, ui->m_lineEdit_comm_port});
    // Gateway answers write the status column while the page is open, and without this exception
    // each of them would count as an edit.
    mark_cell_edits(t, {zt_knx::col_status});
    apply_view();
    // There may be no record yet; the snapshot then keeps its initial value.
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    m_updating = false;
}

CZT_HW_Settings_KNX::~CZT_HW_Settings_KNX()
{
    // Frees only the struct of widget pointers. The widgets are children of the page and go with
    // it.
    delete ui;
}

ZT_Settings_KNX *CZT_HW_Settings_KNX::knx() const
{
    return settings<ZT_Settings_KNX>();
}

QTreeWidget *CZT_HW_Settings_KNX::tree() const
{
    return ui->m_treeWidget;
}

void CZT_HW_Settings_KNX::apply_view()
{
    // Without a current item type is null, which hides the port field and disables the gateway
    // box. Type 4 shows the port field, type 3 enables the gateway box; the frame depends on the
    // checkbox alone.
    const zt_knx::Interface_Type *type = zt_knx::interface_type(ui->m_comboBox_comm_typ->currentIndex());
    ui->m_lineEdit_comm_port->setVisible(type && type->port_field);
    ui->IP_Gateway_Box->setEnabled(type && type->gateway_box);
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

bool CZT_HW_Settings_KNX::mark_empty_ip(QTreeWidgetItem *row)
{
    const bool empty = row->text(zt_knx::col_ip).isEmpty();
    const QBrush want = empty ? QBrush(Qt::red) : QBrush();
    // Setting the background emits itemChanged, which leads back here through the constructor's
    // lambda. The comparison makes that second round do nothing.
    if (row->background(zt_knx::col_ip) != want)
        row->setBackground(zt_knx::col_ip, want);
    return empty;
}

QTreeWidgetItem *CZT_HW_Settings_KNX::append_row(const QString &name, const QString &ip, const QString &port)
{
    auto *row = new QTreeWidgetItem(QStringList{name, ip, port, QString()});
    // Tree items are not editable by default, and without the flag no cell of the row could be
    // typed into.
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    ui->m_treeWidget->addTopLevelItem(row);
    return row;
}

void CZT_HW_Settings_KNX::record_to_widgets()
{
    ZT_Settings_KNX *r = knx();
    if (!r)
        return;
    // Values beyond an editor's range or items go back as stored until
    // their editor is edited.
    ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
    m_kept.show(ui->m_comboBox_routing, r->m_ip_routing);
    m_kept.show(ui->m_spinbox_sleeptime, r->m_sleeptime);
    m_kept.show(ui->m_comboBox_comm_typ, r->m_comm_port_typ);
    ui->m_lineEdit_comm_port->setText(QString::fromUtf8(r->m_str_com_port));
    m_kept.show(ui->m_phys_addr_hg, r->m_addr_src.hg);
    m_kept.show(ui->m_phys_addr_mg, r->m_addr_src.mg);
    m_kept.show(ui->m_phys_addr_ug, r->m_addr_src.ug);
    m_kept.show(ui->m_spinbox_zykl_lesen, r->m_read_zykl);
    m_kept.show(ui->m_spinbox_intern_ab, r->m_intern_ab);

    // The status cells go with the old rows and stay empty until the next gateway answer.
    ui->m_treeWidget->clear();
    for (const ZT_KNX_Interface &gw : r->m_list_ip) {
        QTreeWidgetItem *row =
            append_row(QString::fromUtf8(gw.m_str_name), QString::fromUtf8(gw.m_str_ip_addr), QString::number(gw.m_port));
        // Lets widgets_to_record tell an untouched port cell from an edited one. Rows made by the
        // add button have no such number.
        row->setData(zt_knx::col_port, k_stored_port_role, gw.m_port);
        // Travels with the row and is read back by zt_hw_unknown_of, so it stays with its gateway
        // when other rows are removed.
        zt_hw_hold_unknown(row, gw.m_unknown);
    }
    for (int c = 0; c < zt_knx::k_gateway_columns; ++c)
        ui->m_treeWidget->resizeColumnToContents(c);
    // setChecked does not emit clicked, and the combo's slot runs only when the index changes. A
    // reload with the same type but another checkbox state would leave the frame as it was without
    // this call.
    apply_view();
}

void CZT_HW_Settings_KNX::widgets_to_record()
{
    ZT_Settings_KNX *r = knx();
    if (!r)
        return;
    // Any nonzero flag is shown as checked and comes back as 1.
    r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
    r->m_ip_routing = m_kept.value(ui->m_comboBox_routing);
    r->m_sleeptime = m_kept.value(ui->m_spinbox_sleeptime);
    r->m_comm_port_typ = m_kept.value(ui->m_comboBox_comm_typ);
    r->m_str_com_port = ui->m_lineEdit_comm_port->text().toUtf8();
    r->m_addr_src = ZT_Addr(m_kept.value(ui->m_phys_addr_hg), m_kept.value(ui->m_phys_addr_mg),
                            m_kept.value(ui->m_phys_addr_ug));
    r->m_read_zykl = m_kept.value(ui->m_spinbox_zykl_lesen);
    r->m_intern_ab = m_kept.value(ui->m_spinbox_intern_ab);

    // A row without IP address would end the list when the record is read
    // back, taking every later row with it: it is left out (its cell red).
    r->m_list_ip.clear();
    QTreeWidget *t = ui->m_treeWidget;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = t->topLevelItem(i);
        if (mark_empty_ip(row))
            continue;
        ZT_KNX_Interface gw;
        gw.m_str_name = row->text(zt_knx::col_name).toUtf8();
        gw.m_str_ip_addr = row->text(zt_knx::col_ip).toUtf8();
        // A port cell as loaded keeps the stored number (also one that the
        // cell's reading would not give back, such as a negative one).
        const QVariant stored = row->data(zt_knx::col_port, k_stored_port_role);
        // A stored 3671 whose cell still reads "3671" is written unchanged. If the cell now reads
        // "3700", or the row has no stored number, the text goes through zt_cell_number.
        const bool unedited = stored.isValid() && row->text(zt_knx::col_port) == QString::number(stored.toInt());
        gw.m_port = unedited ? stored.toInt() : zt_cell_number(row->text(zt_knx::col_port));
        // No column shows this field, so each store writes 0.
        gw.m_ignore_state_errors = 0;
        gw.m_unknown = zt_hw_unknown_of(row);
        // Rows beyond the limit are not stored, but the loop goes on so that empty IP cells
        // further down are still painted.
        if (r->m_list_ip.size() < ZT_Settings_KNX::k_max_interfaces)
            r->m_list_ip.append(gw);
    }
    // Goes by the type just stored, not by the combo, so it has to follow that assignment. A kept
    // type beyond the list gives 0 here.
    r->m_use_knx_onboard = zt_knx::use_onboard(r->m_comm_port_typ);
    apply_view();
}

void CZT_HW_Settings_KNX::page_shown()
{
    CZT_HW_Settings_Base::page_shown();
    knx_messages().send(m_owner, zt_msg::k_knx_state_request);
}

void CZT_HW_Settings_KNX::poll_status()
{
    if (isVisible())
        knx_messages().send(m_owner, zt_msg::k_knx_state_request);
}

void CZT_HW_Settings_KNX::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_HW_Settings_Base::on_message(msg, data);
    knx_messages().dispatch(*this, msg, data);
}

void CZT_HW_Settings_KNX::on_port_status(const QByteArray &text)
{
    using namespace zt_knx;
    const Interface_Type *type = interface_type(ui->m_comboBox_comm_typ->currentIndex());
    // Without a table row for the combo index the label is treated as that of a port interface.
    const Status_Feed feed = type ? type->feed : k_feed_port;
    // The label belongs to on_gateway_status here; writing it from both messages would make it
    // flip between two texts.
    if (feed == k_feed_gateway)
        return;
    QLabel *label = ui->m_label_status;
    if (feed == k_feed_none) {
        label->setStyleSheet(QStringLiteral("background-color: none;"));
        label->setText(QStringLiteral("------"));
        return;
    }
    // Three or more fields are needed, and an empty text splits into one. Three select the short
    // form, four or more the form with an error count.
    const QList<QByteArray> f = text.split(';');
    if (f.size() < 3)
        return;
    const uint a = status_number(f[0]);
    const uint b = status_number(f[1]);
    const uint c = status_number(f[2]);
    const QString state = a ? QStringLiteral("OK") : QStringLiteral("ERR");
    // "1;20;30" gives a green "Commport: OK (S:20 / R:30)". "1;0;30" still reads OK but is red, as
    // the colour also needs the second field to be nonzero.
    if (f.size() == 3) {
        label->setStyleSheet(QLatin1String(a && b ? k_green : k_red));
        label->setText(QStringLiteral("Commport: %1 (S:%2 / R:%3)").arg(state).arg(b).arg(c));
        return;
    }
    // With a fourth field the colour depends on it alone and the word on the first field:
    // "1;20;30;2" reads OK with E:2 on red.
    const uint e = status_number(f[3]);
    label->setStyleSheet(QLatin1String(e ? k_red : k_green));
    label->setText(QStringLiteral("Commport: %1 (S:%2/R:%3/E:%4)").arg(state).arg(b).arg(c).arg(e));
}

void CZT_HW_Settings_KNX::on_gateway_status(const QByteArray &text)
{
    using namespace zt_knx;
    const QList<QByteArray> f = text.split(';');
    if (f.size() < 4)
        return;
    const QString ip = QString::fromUtf8(f[0]);
    const bool up = status_number(f[1]) >= 3;
    // Fields "4", "10" and "12" show as "4 (10:12)", and 4 counts as up. Passing all three to one
    // arg call keeps a percent sign in a received field from being taken for a placeholder.
    const QString shown = QStringLiteral("%1 (%2:%3)")
                              .arg(QString::fromUtf8(f[1]), QString::fromUtf8(f[2]), QString::fromUtf8(f[3]));
    const Interface_Type *type = interface_type(ui->m_comboBox_comm_typ->currentIndex());
    // The label is written for the gateway type only, while the matching rows below are marked
    // whichever type is chosen.
    if (type && type->feed == k_feed_gateway) {
        ui->m_label_status->setStyleSheet(QLatin1String(up ? k_green : k_red));
        ui->m_label_status->setText(shown);
    }
    QTreeWidget *t = ui->m_treeWidget;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = t->topLevelItem(i);
        // The comparison is by exact text, and the loop does not stop at a match: rows sharing an
        // IP text are all marked.
        if (row->text(col_ip) != ip)
            continue;
        row->setBackground(col_status, QBrush(up ? Qt::green : Qt::gray, Qt::SolidPattern));
        row->setText(col_status, shown);
    }
}

void CZT_HW_Settings_KNX::on_m_checkbox_useit_clicked()
{
    // clicked comes from the user and not from setChecked, so loading a record does not get here.
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    set_modified(true);
    sync_settings(true);
}

void CZT_HW_Settings_KNX::on_m_comboBox_comm_typ_currentIndexChanged(int)
{
    // The view changes whatever take_edit returns, because a load changes the combo as well.
    apply_view();
    take_edit();
}

void CZT_HW_Settings_KNX::on_m_comboBox_routing_currentIndexChanged(int)
{
    take_edit();
}

void CZT_HW_Settings_KNX::on_m_toolButton_add_slave_clicked()
{
    // Counts the rows of the table, including those that an empty IP cell keeps out of the record.
    if (!add_allowed(ui->m_treeWidget->topLevelItemCount(), ZT_Settings_KNX::k_max_interfaces))
        return;
    append_row(QStringLiteral("Name"), QStringLiteral("192.168.1.123"), QStringLiteral("3671"));
    set_modified(true);
}

void CZT_HW_Settings_KNX::on_m_toolButton_remove_slave_clicked()
{
    // Deleting an item takes it out of the tree. selectedItems returns a list of its own, so the
    // deletions do not disturb it.
    qDeleteAll(ui->m_treeWidget->selectedItems());
    set_modified(true);
}
