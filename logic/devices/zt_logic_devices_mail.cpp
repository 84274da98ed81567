// The mail block (902) and the camera snapshot block (1920): the
// controller mails with the project's mail settings when triggered.
#include <QMenu>
#include <QPointer>

#include "gui/tiles/zt_gui_control_app_ip_cam.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "logic/devices/zt_logic_devices_services.h"
#include "logic/framework/zt_logic_host.h"
#include "store/zt_project_store.h"

namespace {

// 902 Mail: "Trigger", then one value input per "Anzahl Werte", as many
// as the record holds beside it.
constexpr unsigned k_mail_count_param = 6;
// Only the fixed input is listed. The value inputs come from the pin rule below, so their number
// can differ from block to block.
constexpr ZT_Logic_Pin_Desc k_mail_in[] = {{"TR", QT_TRANSLATE_NOOP("CZT_Logic_Control_Mail", "Trigger")}};
// These outputs are fixed in number; the pin rule below concerns the value inputs alone.
constexpr ZT_Logic_Pin_Desc k_mail_out[] = {{"AZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_Mail", "Anzahl")},
                                            {"ER", QT_TRANSLATE_NOOP("CZT_Logic_Control_Mail", "Fehler")},
                                            {"DT", QT_TRANSLATE_NOOP("CZT_Logic_Control_Mail", "Filterzeit")}};
// The recipient's empty default is replaced in the constructor when the record brings none. The
// attachment, number 5, is rewritten in apply_changes(), and number 6 is k_mail_count_param. All
// three places rely on this order.
const ZT_Logic_Param_Desc k_mail_params[] = {{QT_TRANSLATE_NOOP("CZT_Logic_Control_Mail", "Trigger"), "0"},
                                             {QT_TRANSLATE_NOOP("CZT_Logic_Control_Mail", "Filter"), "500"},
                                             {QT_TRANSLATE_NOOP("CZT_Logic_Control_Mail", "Empfänger"), ""},
                                             {QT_TRANSLATE_NOOP("CZT_Logic_Control_Mail", "Betreff"), "Alarm"},
                                             {QT_TRANSLATE_NOOP("CZT_Logic_Control_Mail", "Text"), "Emailtext"},
                                             {QT_TRANSLATE_NOOP("CZT_Logic_Control_Mail", "Anhang"), ""},
                                             {QT_TRANSLATE_NOOP("CZT_Logic_Control_Mail", "Anzahl Werte"), ""}};
// The trigger items are string literals joined at compile time, so the added text must begin with
// "|", or it would merge with the last item of the macro. The value count ends at k_max_io - 1
// because the trigger already takes one input: with a limit of 20, for example, 19 values would
// fit.
const ZT_Logic_Dialog_Row_Desc k_mail_rows[] = {
    zt_row_choice(0, ZT_DEVICE_TRIGGER_ITEMS "|Bei jedem Telegramm"),
    zt_row_number(1, 0, -4294967295.0, 4294967295.0, 1, " s"),
    zt_row_text(2),
    zt_row_text(3),
    zt_row_text(4),
    zt_row_text(5),
    zt_row_number(int(k_mail_count_param), 0, 0, ZT_LOGIC_Control::k_max_io - 1)};
// Ties the number of value inputs to parameter 6, the same constant that the dialog row uses, so
// the page and the pins cannot refer to different parameters.
constexpr ZT_Logic_Count_Rule k_mail_count = {k_mail_count_param, CZT_Logic_Control::k_count_leading, 0, 0, false,
                                              nullptr, 0};
// Describes the value inputs that follow the trigger: they are labelled with the prefix "W" and
// captioned from "Wert Email %1", where %1 takes the number.
const ZT_Logic_Pin_Rule k_mail_rules[] = {
    {0, 1, k_mail_count, CZT_Logic_Control::k_label_prefix_always, "W", 1, "Wert Email %1", false, 1}};
// The nullptr fills the place between the rows and the rules. It has to stay, as the lists are
// matched by position.
const ZT_Logic_Block_Desc k_mail_desc = {ZT_DEVICE_LIST(k_mail_in),     ZT_DEVICE_LIST(k_mail_out),
                                         ZT_DEVICE_LIST(k_mail_params), ZT_DEVICE_LIST(k_mail_rows),
                                         nullptr,                       ZT_DEVICE_LIST(k_mail_rules)};

// 1920 IP Kam. Snapshot: the camera's GUID in "ID", chosen from a menu.
#define CAM "CZT_Logic_Control_IP_Cam_Snapshot"
// Index of the last entry, "ID", in the parameter table below. It must move along if a parameter
// is ever put in front of it.
constexpr unsigned k_cam_id_param = 8;
constexpr ZT_Logic_Pin_Desc k_cam_in[] = {{"TR", QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Trigger")},
                                          {"RS", QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Reset")}};
constexpr ZT_Logic_Pin_Desc k_cam_out[] = {{"AZ", QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Anzahl")}};
// "ID" has no text row on the page. It starts empty and is set from the camera menu in
// slot_sel_cam(), so a user never types a GUID.
const ZT_Logic_Param_Desc k_cam_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Trigger"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Max. Anzahl"), "10"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Verzögerung"), "0"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Anzahl"), "1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Email"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Betreff"), "Betreff"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Text"), "Emailtext"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Dateierweiterung"), "jpg"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "ID"), ""}};
// Rows 0 to 7 edit the parameters of the same number. The two button rows differ by their id,
// which dialog_button() uses to tell the camera choice from the address generation.
const ZT_Logic_Dialog_Row_Desc k_cam_rows[] = {
    zt_row_choice(0, ZT_DEVICE_TRIGGER_ITEMS "|Bei Telegramm|Bei Telegramm 1|Bei Telegramm 0"),
    zt_row_number(1, 0, 1, 100),
    zt_row_number(2, 0, -4294967295.0, 4294967295.0, 1, " ms"),
    zt_row_number(3, 0, 1, 10),
    zt_row_text(4),
    zt_row_text(5),
    zt_row_text(6),
    zt_row_text(7),
    zt_row_buttons(CZT_Logic_Control_IP_Cam_Snapshot::k_select_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "ID Kamera"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Auswahl")),

    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_IP_Cam_Snapshot", "Start"))};
const ZT_Logic_Block_Desc k_cam_desc = {ZT_DEVICE_LIST(k_cam_in),     ZT_DEVICE_LIST(k_cam_out),
                                        ZT_DEVICE_LIST(k_cam_params), ZT_DEVICE_LIST(k_cam_rows), nullptr};
// Both inputs come first, then the count output at offset 2, linked to output 0. The captions are
// read from the pin tables, so renaming a pin renames its address as well.
const ZT_Logic_Gen_Var k_cam_vars[] = {zt_gen_var(0, k_cam_in[0].caption, 1, 0, 0),
                                       zt_gen_var(1, k_cam_in[1].caption, 1, 0, 1),
                                       zt_gen_var(2, k_cam_out[0].caption, 14, 1, 0)};

#undef CAM

} // namespace

// No address list is given, which fits the page: it has no button to generate addresses.
ZT_Logic_Device_Part mail_device_part()
{
    return {&k_mail_desc};
}

// Returns null when no row exists for 902, so the caller has to expect that. The check must come
// before the construction, because the constructor dereferences the row.
CZT_Logic_Control *make_mail_block(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return device_logic_row(902) ? new CZT_Logic_Control_Mail(container, record) : nullptr;
}

CZT_Logic_Control_Mail::CZT_Logic_Control_Mail(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Device(container, record, *device_logic_row(902))
{
    // Tests the record as it was passed in, not the current value. With 0, 1 or 2 parameters there
    // is no recipient at index 2 and the project's default is filled in. A record with three or
    // more keeps its recipient even if that is empty, so a field cleared on purpose is not filled
    // again.
    if (record.m_list_param.size() <= 2)
        set_param_value(2, logic_env().default_mail_recipient());
}

void CZT_Logic_Control_Mail::apply_changes()
{
    // The attachment goes through to_file_name() before the base class applies the changes, so the
    // base already works with the converted name. An empty field is left alone and stays empty.
    const QString attachment = param_value(5);
    if (!attachment.isEmpty())
        set_param_value(5, to_file_name(attachment));
    CZT_Logic_Control_Device::apply_changes();
}

ZT_Logic_Device_Part ip_cam_snapshot_device_part()
{
    return {&k_cam_desc, ZT_DEVICE_LIST(k_cam_vars)};
}

// As with the mail block, a missing row gives null instead of a constructor call that would
// dereference it.
CZT_Logic_Control *make_ip_cam_snapshot_block(CZT_Logic_Control_Container *container,
                                              const ZT_LOGIC_Control &record)
{
    return device_logic_row(1920) ? new CZT_Logic_Control_IP_Cam_Snapshot(container, record) : nullptr;
}

CZT_Logic_Control_IP_Cam_Snapshot::CZT_Logic_Control_IP_Cam_Snapshot(CZT_Logic_Control_Container *container,
                                                                     const ZT_LOGIC_Control &record)
    : CZT_Logic_Control_Device(container, record, *device_logic_row(1920))
{
}

void CZT_Logic_Control_IP_Cam_Snapshot::dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id, int button)
{
    // Ids other than the camera choice go on to the base class; without that the button for
    // generating addresses would get no answer. Nothing may use the object after slot_sel_cam(),
    // since the block can be deleted while the menu is open.
    if (id == k_select_id)
        slot_sel_cam();
    else
        CZT_Logic_Control_Device::dialog_button(dialog, id, button);
}

void CZT_Logic_Control_IP_Cam_Snapshot::slot_sel_cam()
{
    // Without a store there is no camera list to offer, so the click has no effect.
    ZT_Project_Store *store = logic_env().store();
    if (!store)
        return;
    const QList<ZT_Page_Target_Entry> entries =
        ip_cam_menu_entries(store->m_settings_ip_cam, param_value(k_cam_id_param));
    // The menu runs its own event loop, in which this block may be deleted. Both guards and the
    // returned GUID are locals, so they can still be read when the object itself is gone; the
    // first guard is tested before any member is touched.
    const QPointer<CZT_Logic_Control_IP_Cam_Snapshot> alive(this);
    const QPointer<QMenu> menu(build_page_target_menu(entries, this, tr("Kamera")));
    const QString guid = run_page_target_menu(menu.data());
    if (!alive)
        return;
    // If the menu has been destroyed in the meantime, the QPointer yields null and the delete does
    // nothing.
    delete menu.data();
    // An empty result means that no camera was chosen. Choosing the current one again also ends
    // here, so no change is recorded for it.
    if (guid.isEmpty() || guid == param_value(k_cam_id_param))
        return;
    // The lambda holds the GUID by reference, so it has to run before this function returns.
    commit_own_change([this, &guid] { set_param_value(k_cam_id_param, guid); });
}
