/*
 * Keeps a list of bus modules in step between a tree of rows and a settings record, and turns
 * modules into group addresses. The tree cells, two of them in hidden columns, are the working
 * copy: record_to_widgets fills them, the editors for name and priority write into them, and
 * widgets_to_record rebuilds the record's list from them. Error counters come separately, as a
 * text message matched to the rows by bus ID. Generation takes a module's channels from the
 * catalogue and writes them below one main group. Row moves and editor loads run with m_updating
 * raised, which marks changes that the user did not type.
 */
#include "hardware/io_modules/zt_hw_settings_adam.h"

#include <QCursor>
#include <QMenu>
#include <QTreeWidget>
#include <QUuid>
#include <climits>

#include "gui/framework/zt_bounded_number.h"
#include "hardware/controller/zt_hw_addr_generation.h"
#include "hardware/controller/zt_hw_member_rows.h"
#include "hardware/io_modules/zt_adam_catalogue.h"
#include "hardware/io_modules/zt_hw_settings_adam_fw_update.h"
#include "hardware/io_modules/zt_hw_settings_adam_prg.h"
#include "model/zt_addr.h"
#include "model/zt_msg_ids.h"
#include "net/zt_address_dock.h"
#include "settings_records/zt_settings_adam.h"
#include "ui_zt_hw_settings_adam.h"

namespace {

constexpr const char k_icon_module[] = ":/images/icons/io_inout.png";

QString num(int value)
{
    return QString::number(value);
}

} // namespace

const ZT_HW_Msg_Table<CZT_HW_Settings_Adam> &CZT_HW_Settings_Adam::messages()
{
    using T = ZT_HW_Msg_Table<CZT_HW_Settings_Adam>;
    // Built on the first call and shared by every instance of the page. The two outgoing entries
    // have no handler; the incoming one names the member that dispatch calls with the text.
    static const T table = {
        {zt_msg::k_adam_status_request, T::k_out, T::k_none, nullptr},
        {zt_msg::k_adam_status, T::k_in, T::k_text, &CZT_HW_Settings_Adam::on_status},
        {zt_msg::k_adam_status_reset, T::k_out, T::k_none, nullptr},
    };
    return table;
}

CZT_HW_Settings_Adam::CZT_HW_Settings_Adam(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_ADAM::info()), ui(new Ui::CZT_HW_Settings_Adam)
{
    // Has to come first: it creates the widgets used below and connects the on_<widget>_<signal>
    // slots by their names, so renaming a widget or a slot silently breaks the connection.
    ui->setupUi(this);
    // Type number and GUID stay in the row as hidden cells, because widgets_to_record reads them
    // back from there.
    ui->m_treeWidget->hideColumn(k_col_type);
    ui->m_treeWidget->hideColumn(k_col_guid);
    if (ZT_Settings_ADAM *r = adam())
        m_str_snapshot = r->serialize();
    // Both tools live as long as the page; on_telegram and on_message use them without a null
    // check.
    m_prg = new CZT_HW_Settings_Adam_Prg(this, owner);
    m_fw = new CZT_HW_Settings_Adam_Fw_Update(this, owner);
    ui->m_checkBox_checksum->setChecked(true);
    ui->m_spinBox_bus_sleeptime->setValue(0);
    // Matches the rule in record_to_widgets and in the combo box slot: the port text is visible
    // only for port type index 5.
    ui->m_lineEdit_comm_port->setVisible(false);
    // The module table takes the width the editors leave.
    ui->splitter->setStretchFactor(0, 1);
    ui->splitter->setStretchFactor(1, 0);
    ui->splitter->setSizes({560, 220});
}

CZT_HW_Settings_Adam::~CZT_HW_Settings_Adam()
{
    // The Ui object is a plain helper and not a QObject, so it needs its own delete; the widgets
    // it points to are children of the page and go with it.
    delete ui;
}

QTreeWidget *CZT_HW_Settings_Adam::tree() const
{
    return ui->m_treeWidget;
}

ZT_Settings_ADAM *CZT_HW_Settings_Adam::adam() const
{
    return settings<ZT_Settings_ADAM>();
}

// ---- record cycle ----

void CZT_HW_Settings_Adam::widgets_to_record()
{
    ZT_Settings_ADAM *r = adam();
    if (!r)
        return;
    // Editor contents not yet in the current row go there first, since the list below is built
    // from the cells alone.
    if (QTreeWidgetItem *current = tree()->currentItem())
        store_module_editors(current);
    r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
    r->m_comm_port_typ = ui->m_comboBox_comm_typ->currentIndex();
    r->m_comm_baudrate = ui->m_comboBox_baud->currentIndex();
    r->m_str_com_port = ui->m_lineEdit_comm_port->text().toUtf8();
    r->m_timeout = ui->m_spinBox_timeout->value();
    r->m_checksum = ui->m_checkBox_checksum->isChecked() ? 1 : 0;
    r->m_bus_sleeptime = ui->m_spinBox_bus_sleeptime->value();
    // The list is rebuilt from nothing, so the order of the rows becomes the order in the record
    // and a removed row simply no longer appears.
    r->m_list_module.clear();
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = tree()->topLevelItem(i);
        ZT_ADAM_Module m;
        m.m_typ = zt_cell_number(row->text(k_col_type));
        m.m_id = zt_cell_number(row->text(k_col_id));
        m.m_str_guid = row->text(k_col_guid).toUtf8();
        m.m_priority = zt_cell_number(row->text(k_col_priority));
        m.m_str_name = row->text(k_col_name).toUtf8();
        // Carries along what record_to_widgets attached to the row with zt_hw_hold_unknown;
        // without this line a load and store would drop it.
        m.m_unknown = zt_hw_unknown_of(row);
        r->m_list_module.append(m);
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Adam::record_to_widgets()
{
    ZT_Settings_ADAM *r = adam();
    if (!r)
        return;
    ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
    ui->m_comboBox_comm_typ->setCurrentIndex(r->m_comm_port_typ);
    ui->m_lineEdit_comm_port->setText(QString::fromUtf8(r->m_str_com_port));
    ui->m_comboBox_baud->setCurrentIndex(r->m_comm_baudrate);
    ui->m_spinBox_timeout->setValue(r->m_timeout);
    ui->m_checkBox_checksum->setChecked(r->m_checksum != 0);
    ui->m_spinBox_bus_sleeptime->setValue(r->m_bus_sleeptime);
    // Set here as well as in the combo box slot, because that slot returns early while m_updating
    // is raised and does not fire when the index stays the same.
    ui->m_lineEdit_comm_port->setVisible(r->m_comm_port_typ == 5);

    tree()->clear();
    for (const ZT_ADAM_Module &m : r->m_list_module) {
        // The new row starts with the catalogue's texts; the record's values then replace name, ID
        // and priority. A type the catalogue lacks still gets a row, with an empty type text, and
        // its number survives the next store.
        QTreeWidgetItem *row = create_module_item(m.m_typ);
        row->setText(k_col_type, num(m.m_typ));
        row->setText(k_col_priority, num(m.m_priority));
        row->setText(k_col_id, num(m.m_id));
        row->setText(k_col_guid, QString::fromUtf8(m.m_str_guid));
        row->setText(k_col_name, QString::fromUtf8(m.m_str_name));
        zt_hw_hold_unknown(row, m.m_unknown);
    }
    if (tree()->topLevelItemCount() > 0)
        tree()->setCurrentItem(tree()->topLevelItem(0));
    fit_columns();
    // Loaded explicitly, so the editors do not depend on the change of the current row having been
    // signalled.
    if (QTreeWidgetItem *current = tree()->currentItem()) {
        load_module_editors(current);
        ui->m_stackedWidget->setCurrentIndex(k_page_module);
    } else {
        ui->m_stackedWidget->setCurrentIndex(k_page_empty);
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Adam::page_shown()
{
    refresh_status();
    CZT_HW_Settings_Base::page_shown();
}

// ---- what the form calls ----

void CZT_HW_Settings_Adam::set_online(bool online)
{
    CZT_HW_Settings_Base::set_online(online);
    refresh_status();
}

void CZT_HW_Settings_Adam::on_telegram(const ZT_Addr_Tgm &tgm)
{
    m_prg->on_telegram(tgm);
    m_fw->on_telegram(tgm);
}

void CZT_HW_Settings_Adam::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    // Both tools see each message before the base and this page's own table do.
    m_prg->on_message(msg, data);
    m_fw->on_message(msg, data);
    CZT_HW_Settings_Base::on_message(msg, data);
    messages().dispatch(*this, msg, data);
}

void CZT_HW_Settings_Adam::on_connect(bool connected)
{
    m_prg->on_connect(connected);
    refresh_status();
}

void CZT_HW_Settings_Adam::poll_status()
{
    // A hidden page sends no request; page_shown asks again once it is visible.
    if (isVisible())
        refresh_status();
}

// ---- error counters ----

void CZT_HW_Settings_Adam::refresh_status()
{
    // Every counter is marked as pending before the request goes out, so a row the answer does not
    // mention keeps the dots instead of an outdated number. The background colour stays as the
    // last answer left it.
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        tree()->topLevelItem(i)->setText(k_col_errors, QString::fromLatin1(k_errors_pending));
    messages().send(m_owner, zt_msg::k_adam_status_request);
}

void CZT_HW_Settings_Adam::on_status(const QByteArray &text)
{
    // The text is a list of id:count pairs. "3:0;4:2" gives the row with ID 3 a green 0 and the
    // row with ID 4 a red 2.
    const QList<QByteArray> parts = text.split(';');
    for (const QByteArray &part : parts) {
        const QList<QByteArray> pieces = part.split(':');
        // Drops pieces that are not exactly one pair, such as the empty one after a closing
        // semicolon.
        if (pieces.size() != 2)
            continue;
        const int id = zt_cell_number(QString::fromLatin1(pieces[0]));
        const QString count = QString::fromLatin1(pieces[1]);
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = tree()->topLevelItem(i);
            if (zt_cell_number(row->text(k_col_id)) != id)
                continue;
            row->setText(k_col_errors, count);
            row->setBackground(k_col_errors, QBrush(zt_cell_number(count) != 0 ? Qt::red : Qt::green));
            // Only the first row with this ID gets the count; a further row with the same ID keeps
            // its dots.
            break;
        }
    }
}

// ---- rows ----

QTreeWidgetItem *CZT_HW_Settings_Adam::create_module_item(int type)
{
    // Passing the tree appends the row at its end. The type number also becomes the item's own
    // type(), which generate_current reads; the hidden type cell is left to the caller.
    auto *row = new QTreeWidgetItem(tree(), type);
    row->setText(k_col_id, QStringLiteral("0"));
    row->setText(k_col_priority, QStringLiteral("0"));
    row->setIcon(k_col_type_text, QIcon(QString::fromLatin1(k_icon_module)));
    if (const zt_adam::Module_Type *t = zt_adam::module_type(type)) {
        row->setText(k_col_type_text, QString::fromUtf8(t->type_text));
        row->setText(k_col_name, QString::fromUtf8(t->description));
    }
    return row;
}

void CZT_HW_Settings_Adam::fit_columns()
{
    for (int c = 0; c < tree()->columnCount(); ++c)
        tree()->resizeColumnToContents(c);
}

void CZT_HW_Settings_Adam::load_module_editors(QTreeWidgetItem *row)
{
    // Setting the editors fires their change slots, which write into all selected rows, so
    // m_updating is raised meanwhile. The former value is restored rather than cleared, because
    // move_current may already hold the flag when the change of the current row leads here.
    const bool was = m_updating;
    m_updating = true;
    ui->m_spinBox_priority->setValue(zt_cell_number(row->text(k_col_priority)));
    ui->m_lineEdit_name->setText(row->text(k_col_name));
    m_updating = was;
}

void CZT_HW_Settings_Adam::store_module_editors(QTreeWidgetItem *row)
{
    row->setText(k_col_priority, num(ui->m_spinBox_priority->value()));
    row->setText(k_col_name, ui->m_lineEdit_name->text());
}

void CZT_HW_Settings_Adam::fill_add_menu(QMenu *menu)
{
    const QIcon icon(QString::fromLatin1(k_icon_module));
    for (const char *group : zt_adam::menu_groups()) {
        QMenu *sub = menu->addMenu(icon, QString::fromLatin1(group));
        for (const zt_adam::Module_Type &t : zt_adam::module_types()) {
            // Compares the characters, as equal literals need not share one address. Entries keep
            // the catalogue's order within their group.
            if (qstrcmp(t.menu_group, group) != 0)
                continue;
            QAction *a = sub->addAction(icon, tr(t.menu_entry));
            a->setData(t.type);
        }
    }
}

bool CZT_HW_Settings_Adam::add_module(int type)
{
    const int count = tree()->topLevelItemCount();
    if (!add_allowed(count, ZT_Settings_ADAM::k_max_modules))
        return false;
    // Starting at 0 gives the first module of an empty list ID 1. With IDs 1, 7 and 3 the new one
    // is 8, and the gap at 2 is not filled; once 255 is taken, the limit yields 255 again.
    int largest = 0;
    for (int i = 0; i < count; ++i)
        largest = qMax(largest, zt_cell_number(tree()->topLevelItem(i)->text(k_col_id)));
    const int id = qMin(largest + 1, zt_adam::k_max_id);
    QTreeWidgetItem *row = create_module_item(type);
    row->setText(k_col_type, num(type));
    row->setText(k_col_id, num(id));
    // Each added row gets a fresh GUID, which is then kept through load and store.
    row->setText(k_col_guid, QUuid::createUuid().toString());
    fit_columns();
    set_modified(true);
    return true;
}

void CZT_HW_Settings_Adam::move_current(int step)
{
    QTreeWidgetItem *current = tree()->currentItem();
    if (!current)
        return;
    const int from = tree()->indexOfTopLevelItem(current);
    const int to = from + step;
    // The first row cannot go up nor the last one down; nothing is marked as modified then.
    if (to < 0 || to >= tree()->topLevelItemCount())
        return;
    // Must precede the removal, which makes another row current and loads that row's values into
    // the editors.
    store_module_editors(current);
    const bool was = m_updating;
    m_updating = true;
    tree()->takeTopLevelItem(from);
    // The target index also holds after the removal: of three rows, moving index 1 down takes it
    // out, leaves two and inserts at 2, the end.
    tree()->insertTopLevelItem(to, current);
    tree()->setCurrentItem(current);
    m_updating = was;
    set_modified(true);
}

// ---- slots ----

void CZT_HW_Settings_Adam::on_m_checkbox_useit_clicked()
{
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    sync_settings(true);
}

void CZT_HW_Settings_Adam::on_m_toolButton_add_clicked()
{
    QMenu menu(this);
    fill_add_menu(&menu);
    if (QAction *chosen = menu.exec(QCursor::pos()))
        add_module(chosen->data().toInt());
}

void CZT_HW_Settings_Adam::on_m_toolButton_remove_clicked()
{
    QTreeWidgetItem *current = tree()->currentItem();
    if (!current)
        return;
    const bool was = m_updating;
    m_updating = true;
    // Taken first: the change of the current row still sees it whole.
    delete tree()->takeTopLevelItem(tree()->indexOfTopLevelItem(current));
    m_updating = was;
    set_modified(true);
    // Removing the current row makes a neighbour current if there is one; after the last row the
    // editor page gives way to the empty one.
    if (QTreeWidgetItem *next = tree()->currentItem())
        load_module_editors(next);
    else
        ui->m_stackedWidget->setCurrentIndex(k_page_empty);
}

void CZT_HW_Settings_Adam::on_m_toolButton_up_clicked()
{
    move_current(-1);
}

void CZT_HW_Settings_Adam::on_m_toolButton_down_clicked()
{
    move_current(1);
}

void CZT_HW_Settings_Adam::on_pushButton_clicked()
{
    generate_all();
}

void CZT_HW_Settings_Adam::fill_context_menu(QMenu *menu)
{
    QTreeWidgetItem *current = tree()->currentItem();
    if (!current)
        return;
    const int type = zt_cell_number(current->text(k_col_type));
    const QIcon tool(QStringLiteral(":/images/icons/werkzeug.png"));
    menu->addAction(QIcon(QStringLiteral(":/images/icons/addr_hg.png")), tr("Variablen generieren"))
        ->setData(k_tool_generate);
    if (zt_adam::offers_id_programming(type))
        menu->addAction(tool, tr("ID Programmieren"))->setData(k_tool_console);
    // Needs a live connection besides the right type, and m_owner may be null, so it is tested
    // before it is asked.
    if (zt_adam::offers_firmware(type) && m_owner && m_owner->connected())
        menu->addAction(tool, tr("Firmware Update"))->setData(k_tool_firmware);
}

void CZT_HW_Settings_Adam::run_tool(int tool)
{
    switch (tool) {
    case k_tool_generate:
        generate_current();
        break;
    case k_tool_console:
        // The console opens only after prepare_console has given it a module; without a current
        // row nothing opens.
        if (prepare_console())
            m_prg->exec();
        break;
    case k_tool_firmware:
        if (QTreeWidgetItem *current = tree()->currentItem()) {
            // The ID is handed over before the window shows. Unlike the console's exec, show
            // returns at once.
            m_fw->set_module_id(zt_cell_number(current->text(k_col_id)));
            m_fw->show();
        }
        break;
    default:
        break;
    }
}

void CZT_HW_Settings_Adam::on_m_treeWidget_customContextMenuRequested(const QPoint &)
{
    if (!tree()->currentItem())
        return;
    QMenu menu(this);
    fill_context_menu(&menu);
    // Run once the menu has closed: the console has a loop of its own.
    if (QAction *chosen = menu.exec(QCursor::pos()))
        run_tool(chosen->data().toInt());
}

void CZT_HW_Settings_Adam::on_m_comboBox_comm_typ_currentIndexChanged(int index)
{
    if (m_updating)
        return;
    ui->m_lineEdit_comm_port->setVisible(index == 5);
    set_modified(true);
}

void CZT_HW_Settings_Adam::on_m_toolButton_bus_status_clicked()
{
    refresh_status();
}

void CZT_HW_Settings_Adam::on_m_toolButton_bus_status_reset_clicked()
{
    // Reset goes out before the new request, so the counters asked for are those after the reset.
    messages().send(m_owner, zt_msg::k_adam_status_reset);
    refresh_status();
}

void CZT_HW_Settings_Adam::on_m_lineEdit_name_textChanged(const QString &text)
{
    if (!take_edit())
        return;
    // Typing changes all selected rows, not just the current one, so a multiple selection is
    // renamed together.
    for (QTreeWidgetItem *row : tree()->selectedItems())
        row->setText(k_col_name, text);
}

void CZT_HW_Settings_Adam::on_m_spinBox_priority_valueChanged(int value)
{
    if (!take_edit())
        return;
    for (QTreeWidgetItem *row : tree()->selectedItems())
        row->setText(k_col_priority, num(value));
}

void CZT_HW_Settings_Adam::on_m_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    // At this moment the editors still hold the previous row's values. Storing them must come
    // before the load, which overwrites them.
    if (previous)
        store_module_editors(previous);
    if (current)
        load_module_editors(current);
}

void CZT_HW_Settings_Adam::on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int)
{
    if (item)
        load_module_editors(item);
    // The editor page is switched here and not on a change of the current row, so a row added to
    // an empty list shows its editors once it is clicked.
    ui->m_stackedWidget->setCurrentIndex(item ? k_page_module : k_page_empty);
}

// ---- tools ----

bool CZT_HW_Settings_Adam::prepare_console()
{
    QTreeWidgetItem *current = tree()->currentItem();
    if (!current)
        return false;
    // The record is stored and changed addresses are uploaded before the console learns its
    // module, so it starts from the state shown on the page.
    sync_settings(true);
    ZT_Address_Dock *dock = m_owner ? m_owner->address_dock() : nullptr;
    if (dock && dock->is_modified())
        m_owner->upload_addresses();
    m_prg->set_module(zt_cell_number(current->text(k_col_id)), zt_cell_number(current->text(k_col_type)),
                      current->text(k_col_type_text));
    return true;
}

// ---- generation ----

void CZT_HW_Settings_Adam::generate_module_variables(int type, int module_id, const QString &name)
{
    ZT_HW_Addr_Generation gen(m_owner);
    write_module_variables(gen, type, module_id, name);
}

// Takes the generation object from the caller, so generate_all can write all modules through a
// single one. The main group is ensured before the type is looked up, which is why an unknown type
// still leaves the group behind.
void CZT_HW_Settings_Adam::write_module_variables(ZT_HW_Addr_Generation &gen, int type, int module_id,
                                                  const QString &name)
{
    ZT_Addr_Tree *tree = gen.tree();
    if (!tree)
        return;
    // An existing main group keeps the name it was given.
    if (!tree->find_addr_hg(zt_adam::k_main_group))
        gen.main_group(zt_adam::k_main_group, zt_adam::k_main_group_name);
    const zt_adam::Module_Type *t = zt_adam::module_type(type);
    if (!t)
        return;
    for (const zt_adam::Channel_Run &run : t->runs) {
        // Called once per run, with the same middle group number each time; a later run can thus
        // give the group another name.
        gen.middle_group(zt_adam::k_main_group, module_id,
                         zt_adam::middle_group_name(run, module_id, name).toUtf8());
        // Name number and sub group advance together but may start apart: with first 0, sub_first
        // 10 and count 8, channel names 0 to 7 land at sub groups 10 to 17.
        for (int i = 0; i < run.count; ++i)
            gen.replace_address(zt_adam::k_main_group, module_id, run.sub_first + i,
                                QByteArray(run.name_format).replace("%1", QByteArray::number(run.first + i)),
                                run.eis);
    }
}

namespace {

// The macro only marks the text for translation and leaves the literal as it is; tr() looks it up
// at run time, so the context must remain this class's name.
const char k_question[] =
    QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?");
const char k_done[] = QT_TRANSLATE_NOOP("CZT_HW_Settings_Adam", "Variablen erfolgreich generiert");

} // namespace

bool CZT_HW_Settings_Adam::generate_current()
{
    const QTreeWidgetItem *current = tree()->currentItem();
    if (!current)
        return false;
    // Taken before the question: a reload while it is open frees the row.
    const int type = current->type();
    const int id = zt_cell_number(current->text(k_col_id));
    const QString name = current->text(k_col_name);
    if (!question_box(tr(k_question)))
        return false;
    {
        // The inner block ends the generation object's life before the message box opens, so the
        // message does not hold it open.
        ZT_HW_Addr_Generation gen(m_owner);
        write_module_variables(gen, type, id, name);
    }
    info_box(tr(k_done));
    return true;
}

bool CZT_HW_Settings_Adam::generate_all()
{
    if (!question_box(tr(k_question)))
        return false;
    // The loop below reads the record and not the rows, so edits on the page must be stored first.
    // Answering No returns earlier and changes nothing.
    sync_settings(true);
    {
        ZT_HW_Addr_Generation gen(m_owner);
        // Removes the whole main group, including addresses of modules no longer in the list.
        // generate_current, by contrast, leaves the other modules' middle groups alone.
        gen.remove_main_group(zt_adam::k_main_group);
        gen.main_group(zt_adam::k_main_group, zt_adam::k_main_group_name);
        if (ZT_Settings_ADAM *r = adam())
            for (const ZT_ADAM_Module &m : r->m_list_module)
                write_module_variables(gen, m.m_typ, m.m_id, QString::fromUtf8(m.m_str_name));
    }
    info_box(tr(k_done));
    if (m_owner)
        m_owner->apply_play();
    return true;
}
