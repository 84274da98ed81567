/*
 * Runs a settings page that syncs its use box through the base class, keeps a serial port text in
 * memory and creates a station's address groups. The page's frame is usable only while the use box
 * is ticked. The serial dialog changes the port text alone, whereas generating writes to the
 * project's address tree and then brings the address dock up to date.
 */
#include "hardware/controller/zt_hw_settings_elsner.h"

#include <QComboBox>

#include "hardware/controller/zt_hw_settings_serial.h"
#include "net/zt_address_dock.h"
#include "store/zt_project_store.h"
#include "ui_zt_hw_settings_elsner.h"
#include "ui_zt_hw_settings_serial.h"

CZT_HW_Settings_ELSNER::CZT_HW_Settings_ELSNER(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner), ui(new Ui::CZT_HW_Settings_ELSNER)
{
    ui->setupUi(this);
}

CZT_HW_Settings_ELSNER::~CZT_HW_Settings_ELSNER()
{
    delete ui;
}

void CZT_HW_Settings_ELSNER::sync_settings(bool to_project)
{
    if (m_owner)
        m_owner->push_wait_cursor();
    CZT_HW_Settings_Base::sync_settings(to_project);
    // Runs after the base sync, so the frame follows the box as the sync left it.
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    if (m_owner)
        m_owner->pop_wait_cursor();
}

void CZT_HW_Settings_ELSNER::set_online(bool online)
{
    setEnabled(!online);
    sync_settings(true);
}

void CZT_HW_Settings_ELSNER::on_m_checkbox_useit_clicked()
{
    if (m_updating)
        return;
    sync_settings(true);
    set_modified(true);
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_ELSNER::on_m_pushButton_serial_clicked()
{
    CZT_HW_Settings_Serial dlg(this);
    dlg.set_port_string(m_str_port);
    const struct {
        QComboBox *list;
        int index;
    } fixed[] = {
        {dlg.ui->m_comboBox_baud, k_baud},
        {dlg.ui->m_comboBox_databit, k_databit},
        {dlg.ui->m_comboBox_parity, k_parity},
        {dlg.ui->m_comboBox_stopbit, k_stopbit},
    };
    // Runs after set_port_string(), so the fixed indexes replace whatever line settings the port
    // text brought along. The disabled lists leave them visible but not changeable.
    for (const auto &f : fixed) {
        f.list->setCurrentIndex(f.index);
        f.list->setEnabled(false);
    }
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_str_port = dlg.port_string();
    set_modified(true);
}

void CZT_HW_Settings_ELSNER::on_m_pushButton_gen_knx_clicked()
{
    ZT_Project_Store *store = m_owner ? m_owner->store() : nullptr;
    // A store implies an owner, so m_owner needs no further check below.
    if (!store)
        return;
    ZT_Addr_Tree &tree = store->m_addr_tree;
    if (tree.find_addr_hg(k_main_group) &&
        !question_box(tr("Hauptgruppe bereits vorhanden, löschen und neu anlegen?")))
        return;
    m_owner->push_wait_cursor();
    // The old middle group goes first, so the add below makes a new one instead of updating it.
    tree.remove_addr_mg(k_main_group, k_middle_group);
    tree.add_or_update_addr_mg(ZT_Addr_MG(k_main_group, k_middle_group, QByteArray(k_group_name)));
    // The dock is optional; the tree in the store has its new group either way.
    if (ZT_Address_Dock *dock = m_owner->address_dock()) {
        dock->sync_tree(false);
        dock->set_modified(true);
    }
    set_modified(true);
    m_owner->pop_wait_cursor();
    info_box(tr("Variablen erfolgreich generiert"));
}
