// The web data blocks: the JSON API block and the Fronius inverter block,
// their data path dialog, templates, authentication prompt and the
// addresses of their paths.
#include "logic/devices/zt_logic_devices_web_data.h"

#include <QCursor>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

#include "logic/framework/zt_logic_registry.h"
#include "model/zt_data.h"
#include "ui_zt_logic_control_json_dlg.h"

namespace {

constexpr ZT_Logic_Pin_Desc k_json_in[] = {{"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Freigabe (optional)")}};
constexpr ZT_Logic_Pin_Desc k_fronius_in[] = {
    {"FG", QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "Freigabe (optional)")}};

// The position in this table is the parameter index used elsewhere: the rows name 0, 1, 4, 5 and
// 6, while k_data_param (2) and k_auth_param (3) stand for "Daten" and "Authentification". An
// entry inserted in the middle shifts them all.
const ZT_Logic_Param_Desc k_json_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "IP Adresse"), "192.168.1.100"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "URL"), "test.json"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Daten"), "Pfad:zum:Datensatz"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Authentification"), ""},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Intervall s"), "120"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Tiemout Abfrage s"), "4"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Debug Level"), "0"}};

// Shared by the default "Daten" and the "Device=1" template, so a new block and that template ask
// for the same eleven values. The literals join into one string, so each line but the last has to
// end in ";".
#define FRONIUS_DEVICE_PATHS                                                                                   \
    "Body:Data:DAY_ENERGY:Value;Body:Data:DeviceStatus:StatusCode;Body:Data:FAC:Value;Body:Data:IAC:Value;"   \
    "Body:Data:IDC:Value;Body:Data:PAC:Value;Body:Data:SAC:Value;Body:Data:TOTAL_ENERGY:Value;"               \
    "Body:Data:UAC:Value;Body:Data:UDC:Value;Body:Data:YEAR_ENERGY:Value"
#define FRONIUS_DEVICE_URL "/solar_api/v1/GetInverterRealtimeData.cgi?Scope=Device&DeviceId=1&DataCollection=CommonInverterData"

// There is no authentication entry here, so index 3 is the interval and not k_auth_param. "Daten"
// has to stay at index 2, because both block types read it through k_data_param.
const ZT_Logic_Param_Desc k_fronius_params[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "IP Adresse"), "192.168.1.200"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "URL"), FRONIUS_DEVICE_URL},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "Daten"), FRONIUS_DEVICE_PATHS},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "Intervall s"), "120"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "Tiemout Abfrage s"), "4"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "Debug Level"), "0"}};

using B = CZT_Logic_Control_JSON;

// The button rows carry a button id where the other rows carry a parameter index. "Daten" and
// "Authentification" have buttons only, so the page holds no editor for parameters 2 and 3 and its
// Apply cannot write an old text over what their own dialogs stored.
const ZT_Logic_Dialog_Row_Desc k_json_rows[] = {
    zt_row_text(0),
    zt_row_text(1),
    zt_row_buttons(B::k_button_data, QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Daten"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Bearbeiten")),
    zt_row_buttons(B::k_button_template, QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Vorlage"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Vorlage")),
    zt_row_buttons(B::k_button_auth, QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Authentification"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Bearbeiten")),
    zt_row_number(4, 0, 10, 65000, 1, " s"),
    zt_row_number(5, 0, 1, 60, 1, " s"),
    zt_row_number(6, 0),

    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Start"))};
// The number rows use 3, 4 and 5, one less than in the JSON rows, since the parameter table is one
// entry shorter.
const ZT_Logic_Dialog_Row_Desc k_fronius_rows[] = {
    zt_row_text(0),
    zt_row_text(1),
    zt_row_buttons(B::k_button_data, QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "Daten"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "Bearbeiten")),
    zt_row_buttons(B::k_button_template, QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "Vorlage"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "Vorlage")),
    zt_row_number(3, 0, 10, 65000, 1, " s"),
    zt_row_number(4, 0, 1, 60, 1, " s"),
    zt_row_number(5, 0),

    zt_row_buttons(CZT_Logic_Control_Generating::k_generate_id,
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "Adressen generieren"),
                   QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "Start"))};

// The outputs come from "Daten" (rebuild_pins).
const ZT_Logic_Block_Desc k_json_desc = {ZT_DEVICE_LIST(k_json_in),     nullptr, 0, ZT_DEVICE_LIST(k_json_params),
                                         ZT_DEVICE_LIST(k_json_rows),   nullptr};
const ZT_Logic_Block_Desc k_fronius_desc = {ZT_DEVICE_LIST(k_fronius_in),   nullptr, 0,
                                            ZT_DEVICE_LIST(k_fronius_params), ZT_DEVICE_LIST(k_fronius_rows),
                                            nullptr};

// Written at the middle group's sub group 0, linked to nothing.
const ZT_Logic_Gen_Var k_json_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Freigabe"), 1, -1, -1)};
const ZT_Logic_Gen_Var k_fronius_vars[] = {
    zt_gen_var(0, QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "Freigabe"), 1, -1, -1)};

// Expands to the four paths of one record, with n turned into text: AWATTAR_DAY(2) starts with
// "data:2:start_timestamp;". path_eis counts in steps of four, so the number and order of these
// fields must match it.
#define AWATTAR_DAY(n)                                                                                         \
    "data:" #n ":start_timestamp;data:" #n ":end_timestamp;data:" #n ":marketprice;data:" #n ":unit;"
// The order matters: apply_template remembers index + 1, and path_eis tests for 1 and 2. A
// template put in front of these would move the text types to the wrong paths. Both entries have a
// non-null ip, so choosing one also writes parameter 0.
const ZT_Logic_Web_Template k_json_templates[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "AWATTAR"), "", "https://api.awattar.at/v1/marketdata",
     AWATTAR_DAY(0) AWATTAR_DAY(1) AWATTAR_DAY(2) AWATTAR_DAY(3) AWATTAR_DAY(4) AWATTAR_DAY(5) AWATTAR_DAY(6)},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "World Time API"), "",
     "http://worldtimeapi.org/api/timezone/Europe/Vienna", "datetime;day_of_week;day_of_year;week_number;timezone"}};
#undef AWATTAR_DAY

#define METER(name) "Body:Data:0:" #name
// Each ip is null, so a template changes the URL and the paths but keeps the inverter address the
// user has entered. The order is free here, as this block does not remember its template.
const ZT_Logic_Web_Template k_fronius_templates[] = {
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "GetInverterRealtimeData, System"), nullptr,
     "/solar_api/v1/GetInverterRealtimeData.cgi?Scope=System",
     "Body:Data:DAY_ENERGY:Values:1;Body:Data:PAC:Values:1;Body:Data:TOTAL_ENERGY:Values:1;"
     "Body:Data:YEAR_ENERGY:Values:1"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "GetInverterRealtimeData, Device=1"), nullptr,
     FRONIUS_DEVICE_URL, FRONIUS_DEVICE_PATHS},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "GetMeterRealtimeData"), nullptr,
     "/solar_api/v1/GetMeterRealtimeData.cgi?Scope=System",
     METER(Current_AC_Phase_1) ";" METER(Current_AC_Phase_2) ";" METER(Current_AC_Phase_3) ";" METER(Frequency_Phase_Average) ";" METER(
         Meter_Location_Current) ";" METER(PowerApparent_S_Phase_1) ";" METER(PowerApparent_S_Phase_2) ";" METER(PowerApparent_S_Phase_3) ";" METER(PowerApparent_S_Sum) ";" METER(PowerReal_P_Phase_1) ";" METER(PowerReal_P_Phase_2) ";" METER(PowerReal_P_Phase_3) ";" METER(PowerReal_P_Sum) ";" METER(Voltage_AC_PhaseToPhase_12) ";" METER(Voltage_AC_PhaseToPhase_23) ";" METER(Voltage_AC_PhaseToPhase_31) ";" METER(Voltage_AC_Phase_1) ";" METER(Voltage_AC_Phase_2) ";" METER(Voltage_AC_Phase_3)},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "GetStorageRealtimeData.cgi System"), nullptr,
     "/solar_api/v1/GetStorageRealtimeData.cgi?Scope=System",
     "Body:Data:0:Controller:Current_DC;Body:Data:0:Controller:Voltage_DC;"
     "Body:Data:0:Controller:StateOfCharge_Relative"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "GetPowerFlowRealtimeData.fcgi"), nullptr,
     "/solar_api/v1/GetPowerFlowRealtimeData.fcgi",
     "Body:Data:Site:P_Akku;Body:Data:Site:P_Grid;Body:Data:Site:P_Load;Body:Data:Site:P_PV;Body:Inverters:1:SOC"},
    {QT_TRANSLATE_NOOP("CZT_Logic_Control_WR_Fronius", "GetMeterRealtimeData, Smartmeter"), nullptr,
     "/solar_api/v1/GetMeterRealtimeData.cgi?Scope=System",
     "Body:Data:PowerReal_P_Phase_1;Body:Data:PowerReal_P_Phase_2;Body:Data:PowerReal_P_Phase_3;"
     "Body:Data:PowerReal_P_Sum"}};
#undef METER

// The blocks keep a reference to their configuration, not a copy, so these objects must live as
// long as any block does; at namespace scope they do.
const ZT_Logic_Web_Config k_json_config = {"Key", ZT_DEVICE_LIST(k_json_templates), true, true};
const ZT_Logic_Web_Config k_fronius_config = {"Key1::Key2::Value", ZT_DEVICE_LIST(k_fronius_templates), false,
                                              false};

// Templates of the JSON block whose text fields get EIS 15: the unit of
// each price record, the date-time and time zone.
int path_eis(int applied_template, int i)
{
    // Works by position alone. With template 1, i = 3, 7, 11 and so on leave remainder 3, the
    // fourth field of a record; with template 2, 0 and 4 are the first and last path. Once the
    // list is edited by hand the positions mean nothing, which is why slot_edit_def sets the
    // template back to 0.
    if ((applied_template == 1 && i % 4 == 3) || (applied_template == 2 && (i == 0 || i == 4)))
        return 15;
    return 17;
}

// Sub group i + 1 for path i, linked to output i.
bool web_data_tables(CZT_Logic_Control *block, const ZT_Addr &start, ZT_Logic_Gen_Tables *out)
{
    // The generator hands over the base type; a block of another class is refused before anything
    // is written to out.
    auto *web = qobject_cast<CZT_Logic_Control_JSON *>(block);
    if (!web)
        return false;
    const QStringList paths = web->data_paths();
    // The same limit as in rebuild_pins, so that entry i finds an output i once the pins match
    // "Daten".
    const int n = qMin(paths.size(), int(B::k_max_paths));
    // Without template_types the rule is 0, which gives each path EIS 17.
    const int rule = web->config().template_types ? web->applied_template() : 0;
    for (int i = 0; i < n; ++i) {
        ZT_Logic_Gen_Entry e;
        // With a start of 3/2/0, path 0 gets 3/2/1 and path 4 gets 3/2/5. The offset of one leaves
        // the start address to the "Freigabe" variable.
        e.addr = ZT_Addr(start.hg, start.mg, start.ug + i + 1);
        e.comment = paths[i].toUtf8();
        e.eis = path_eis(rule, i);
        e.direction = 1;
        e.pin = i;
        out->entries.append(e);
    }
    return true;
}

// Refuses the path separator in an item being edited.
class Path_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Leaves the choice of editor to the base class and only adds a validator when it is a line
    // edit. A ";" inside one path would turn it into two when set_data_paths joins the list, and
    // each later path would then move on by one output. The validator belongs to the editor and
    // goes with it.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;]*")), line));
        return editor;
    }
};

} // namespace

// Any type other than 1922 gets the JSON tables. make_web_data_block makes the same test for the
// configuration, so the two must be changed together or a block would get the tables of one kind
// and the templates of the other.
ZT_Logic_Device_Part web_data_device_part(int type_id)
{
    if (type_id == 1922)
        return {&k_fronius_desc, ZT_DEVICE_LIST(k_fronius_vars)};
    return {&k_json_desc, ZT_DEVICE_LIST(k_json_vars)};
}

// Sets two fields and passes the rest of the descriptor on as it came. The entries come from a
// function because their number depends on the "Daten" of the block at hand.
ZT_Logic_Gen_Desc web_data_generator(ZT_Logic_Gen_Desc g)
{
    g.tables = web_data_tables;
    g.rebuild_after_apply = true;
    return g;
}

// Returns null for a type without a row or without a block descriptor, so the caller has to test
// the result.
CZT_Logic_Control *make_web_data_block(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    const ZT_Logic_Device_Row *row = device_logic_row(record.m_typ);
    if (!row || !row->part.desc)
        return nullptr;
    return new CZT_Logic_Control_JSON(container, record, *row,
                                      record.m_typ == 1922 ? k_fronius_config : k_json_config);
}

// Tries the rebuild first and compares the serialized record, so a block whose pins already match
// makes no change of its own. Only a real difference is committed.
void zt_device_follow_pins(CZT_Logic_Control *block)
{
    ZT_LOGIC_Control &r = block->record();
    const QByteArray before = r.serialize();
    const ZT_LOGIC_Control kept = r;
    block->rebuild_pins();
    if (r.serialize() == before)
        return;
    // The trial has already altered the record, as r refers to the block's own. Putting the old
    // state back makes the rebuild happen inside commit_own_change instead of before it.
    r = kept;
    block->commit_own_change([block] { block->rebuild_pins(); });
}

CZT_Logic_Control_JSON::CZT_Logic_Control_JSON(CZT_Logic_Control_Container *container,
                                               const ZT_LOGIC_Control &record, const ZT_Logic_Device_Row &row,
                                               const ZT_Logic_Web_Config &config)
    : CZT_Logic_Control_Device(container, record, row), m_config(config)
{
    // Brings the outputs in line with the stored "Daten" from the start. In a constructor the
    // virtual call reaches this class's version, so an override in a derived class would not run
    // here.
    rebuild_pins();
}

// The position in this list is the number of the output, so nothing is filtered out here; a caller
// that drops empty fields, as the dialog does, has to remember the original positions.
QStringList CZT_Logic_Control_JSON::data_paths() const
{
    QStringList out;
    for (const QByteArray &part : split_string(m_record.m_list_param.value(k_data_param).m_str_value, ";"))
        out << QString::fromUtf8(part);
    return out;
}

void CZT_Logic_Control_JSON::rebuild_pins()
{
    // Paths beyond the limit stay in "Daten" and merely get no output. No paths at all give a
    // block without outputs.
    const unsigned n = unsigned(qMin(data_paths().size(), int(k_max_paths)));
    rebuild_pin_list(1, 0, n, k_label_prefix_to_9, QStringLiteral("A"), 1, QStringLiteral("Wert %1"), 1);
    relayout();
}

// Moves the links and stores the paths as one change, but leaves the number of outputs alone. With
// outputs for a, b and c, deleting a gives origins 1 and 2: output 0 takes the link of old output
// 1, output 1 that of old output 2, and output 2 loses its link.
void CZT_Logic_Control_JSON::set_data_paths(const QStringList &paths, const QVector<int> &origins)
{
    commit_own_change([&] {
        // The outputs keep their number; a kept path takes its link along,
        // an output without its path is unlinked.
        QVector<ZT_Logic_Pin> &outputs = m_record.m_list_io_output;
        // A copy to read from, because the entries are overwritten one after another and a link
        // already replaced must not be passed on.
        const QVector<ZT_Logic_Pin> old = outputs;
        for (int i = 0; i < outputs.size(); ++i) {
            // Yields -1 for an output past the last path, for a new path and for a missing origin.
            // The range test below also catches a path that had no output, such as one beyond the
            // limit.
            const int from = i < paths.size() ? origins.value(i, -1) : -1;
            outputs[i].io = from >= 0 && from < old.size() ? old[from].io : ZT_Logic_Pin().io;
        }
        set_param_value(k_data_param, paths.join(QLatin1Char(';')));
    });
}

void CZT_Logic_Control_JSON::show_properties()
{
    m_page_accepted = false;
    // The page runs while this method waits, and the block may be gone when it returns; no member
    // may be read before this pointer has been tested.
    const QPointer<CZT_Logic_Control_JSON> alive(this);
    CZT_Logic_Control_Device::show_properties();
    // Only an accepted page brings the outputs to "Daten".
    if (alive && m_page_accepted)
        zt_device_follow_pins(this);
}

// Runs at each Apply, while it is still open whether the page will be accepted. The page is found
// as a direct child, since it is built with the block as its parent. Its Ok button applies first
// and closes afterwards, so the connection is in place when accepted is emitted, and the unique
// connection keeps repeated Applies from adding more.
void CZT_Logic_Control_JSON::apply_changes()
{
    // The outputs stay until the page is accepted or addresses are made.
    if (auto *page = findChild<CZT_Dlg_Logic_Control_Properties *>(QString(), Qt::FindDirectChildrenOnly))
        connect(page, &QDialog::accepted, this, &CZT_Logic_Control_JSON::page_accepted, Qt::UniqueConnection);
    // Names CZT_Logic_Control itself, so an apply_changes of the class in between would not be
    // run.
    CZT_Logic_Control::apply_changes();
}

void CZT_Logic_Control_JSON::page_accepted()
{
    m_page_accepted = true;
}

// Keeps the page in m_page just while a handler runs; apply_page and apply_template reach it that
// way. The button number is not looked at, as each of these rows has a single button, and an
// unknown id does nothing.
void CZT_Logic_Control_JSON::dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id, int button)
{
    if (id == k_generate_id) {
        CZT_Logic_Control_Device::dialog_button(dialog, id, button);
        return;
    }
    const QPointer<CZT_Logic_Control_JSON> alive(this);
    m_page = dialog;
    if (id == k_button_data)
        slot_edit_def();
    else if (id == k_button_template)
        slot_vorlage();
    else if (id == k_button_auth)
        slot_auth();
    // The handlers open dialogs of their own, during which the block can be deleted; clearing the
    // member then would write to freed memory.
    if (alive)
        m_page = nullptr;
}

// Stores what the user has typed but not yet applied, so that the handlers work on the current
// record. The slots are public and can be called without a page, in which case there is nothing to
// store.
void CZT_Logic_Control_JSON::apply_page()
{
    if (m_page)
        m_page->on_m_pushButton_Apply_clicked();
}

void CZT_Logic_Control_JSON::slot_edit_def()
{
    const QPointer<CZT_Logic_Control_JSON> alive(this);
    apply_page();
    if (!alive)
        return;
    // Reset before the dialog opens, so cancelling it also forgets the template, and generated
    // text paths get EIS 17 again until a template is chosen anew.
    m_applied_template = 0;
    // The result is not needed: on OK the dialog itself calls set_data_paths.
    exec_guarded(new CZT_Logic_Control_JSON_Dlg(this, QString::fromUtf8(m_config.placeholder)));
}

void CZT_Logic_Control_JSON::slot_vorlage()
{
    const QPointer<CZT_Logic_Control_JSON> alive(this);
    apply_page();
    if (!alive)
        return;
    // The actions are added in the order of the templates, because the position chosen in the menu
    // is used as the template index.
    auto *menu = new QMenu(this);
    for (int i = 0; i < m_config.template_count; ++i)
        menu->addAction(translated(m_config.templates[i].menu));
    int choice = -1;
    // exec_guarded is tested first, so m_config is read only after it has succeeded. A menu closed
    // without a choice leaves -1 and ends here.
    if (!exec_guarded(menu, QCursor::pos(), &choice) || choice < 0 || choice >= m_config.template_count)
        return;
    apply_template(choice);
}

// Expects an index within the table; slot_vorlage has checked it. The links stay at their output
// numbers, unlike in set_data_paths, and the number of outputs follows later.
void CZT_Logic_Control_JSON::apply_template(int index)
{
    const ZT_Logic_Web_Template &t = m_config.templates[index];
    commit_own_change([&] {
        if (t.ip)
            set_param_value(0, QString::fromUtf8(t.ip));
        set_param_value(1, QString::fromUtf8(t.url));
        set_param_value(k_data_param, QString::fromUtf8(t.paths));
        if (m_config.template_types)
            m_applied_template = index + 1;
    });
    if (!m_page)
        return;
    // The page still shows the old address and URL, and its next Apply would write them back over
    // the template. "Daten" needs no such refresh, having no field on the page.
    for (int param : {0, 1})
        if (auto *field = qobject_cast<QLineEdit *>(m_page->editor_of(param)))
            field->setText(param_value(unsigned(param)));
}

void CZT_Logic_Control_JSON::slot_auth()
{
    // Protects the Fronius block, where parameter 3 is the interval and would be overwritten by
    // the entered text.
    if (!m_config.authentication)
        return;
    const QPointer<CZT_Logic_Control_JSON> alive(this);
    apply_page();
    if (!alive)
        return;
    const QString stored = param_value(k_auth_param);
    const QString initial = stored.isEmpty() ? QStringLiteral("Name:Password") : stored;
    auto *prompt = new QInputDialog(this);
    prompt->setWindowTitle(translated(QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Authentification")));
    prompt->setLabelText(translated(QT_TRANSLATE_NOOP("CZT_Logic_Control_JSON", "Name:Password")));
    prompt->setTextEchoMode(QLineEdit::Password);
    prompt->setTextValue(initial);
    QString entered;
    // Takes the text while the prompt is still there, so it need not be asked after exec_guarded
    // returns. The handler may refer to the local variable because it runs during that call.
    QObject::connect(prompt, &QInputDialog::textValueSelected, prompt,
                     [&entered](const QString &text) { entered = text; });
    int result = 0;
    if (!exec_guarded(prompt, &result) || result != QDialog::Accepted)
        return;
    // An empty entry or the unchanged proposal stores nothing.
    if (entered.isEmpty() || entered == initial)
        return;
    commit_own_change([&] { set_param_value(k_auth_param, entered); });
}

CZT_Logic_Control_JSON_Dlg::CZT_Logic_Control_JSON_Dlg(CZT_Logic_Control_JSON *block, const QString &placeholder)
    : QDialog(block), ui(new Ui::CZT_Logic_Control_JSON_Dlg), m_block(block), m_placeholder(placeholder)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->m_tree->setItemDelegate(new Path_Delegate(ui->m_tree));
    connect(ui->m_pushButton_add, &QPushButton::clicked, this, &CZT_Logic_Control_JSON_Dlg::slot_add);
    connect(ui->m_pushButton_del, &QPushButton::clicked, this, &CZT_Logic_Control_JSON_Dlg::slot_del);
    connect(ui->m_pushButton_cpy, &QPushButton::clicked, this, &CZT_Logic_Control_JSON_Dlg::slot_cpy);
    connect(ui->m_pushButton_ok, &QPushButton::clicked, this, &CZT_Logic_Control_JSON_Dlg::accept);
    connect(ui->m_pushButton_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // An edited text can need a wider column. fitted changes no item, so it does not set off this
    // signal again.
    connect(ui->m_tree, &QTreeWidget::itemChanged, this, [this] { fitted(); });
    // Empty fields are dropped; each item remembers the output it has.
    const QStringList paths = block->data_paths();
    // The index counts empty fields too: from "a", "" and "b" come two items with origins 0 and 2,
    // so b still finds the link of output 2.
    for (int i = 0; i < paths.size(); ++i)
        if (!paths[i].isEmpty())
            add_item(paths[i], i);
    // Gives an empty list one item to edit. It counts as new, and it is stored if the user simply
    // presses OK.
    if (!ui->m_tree->topLevelItemCount())
        add_item(m_placeholder, -1);
    fitted();
}

CZT_Logic_Control_JSON_Dlg::~CZT_Logic_Control_JSON_Dlg()
{
    delete ui;
}

void CZT_Logic_Control_JSON_Dlg::add_item(const QString &text, int origin)
{
    // Filled before it joins the tree: no change signal per field.
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    // The origin stays with the item when its text is edited or items before it are deleted, so a
    // renamed path keeps its link.
    item->setData(0, Qt::UserRole, origin);
    ui->m_tree->addTopLevelItem(item);
}

// Must follow each change in the number of items, since the buttons are set here. A block that
// already has more paths than the limit keeps both disabled until enough have been deleted.
void CZT_Logic_Control_JSON_Dlg::fitted()
{
    ui->m_tree->resizeColumnToContents(0);
    const bool room = item_count() < CZT_Logic_Control_JSON::k_max_paths;
    ui->m_pushButton_add->setEnabled(room);
    ui->m_pushButton_cpy->setEnabled(room);
}

QStringList CZT_Logic_Control_JSON_Dlg::paths() const
{
    QStringList out;
    for (int i = 0; i < item_count(); ++i)
        out << item(i)->text(0);
    return out;
}

// Null for an index outside the list.
QTreeWidgetItem *CZT_Logic_Control_JSON_Dlg::item(int index) const
{
    return ui->m_tree->topLevelItem(index);
}

int CZT_Logic_Control_JSON_Dlg::item_count() const
{
    return ui->m_tree->topLevelItemCount();
}

void CZT_Logic_Control_JSON_Dlg::slot_add()
{
    // The disabled button does not cover direct calls of this public slot, so the limit is tested
    // again.
    if (item_count() >= CZT_Logic_Control_JSON::k_max_paths)
        return;
    add_item(m_placeholder, -1);
    fitted();
}

void CZT_Logic_Control_JSON_Dlg::slot_del()
{
    // Deleting the item also takes it out of the tree. Without a current item the pointer is null
    // and the delete does nothing.
    delete ui->m_tree->currentItem();
    fitted();
}

void CZT_Logic_Control_JSON_Dlg::slot_cpy()
{
    QTreeWidgetItem *current = ui->m_tree->currentItem();
    if (!current || item_count() >= CZT_Logic_Control_JSON::k_max_paths)
        return;
    // The copy starts as a new path without an origin; otherwise two outputs would take over the
    // same link.
    add_item(current->text(0), -1);
    ui->m_tree->setCurrentItem(item(item_count() - 1));
    fitted();
}

// Collects the origins in the same item order as paths(), since set_data_paths pairs them by
// index. With all items deleted, "Daten" becomes empty and each output is unlinked.
void CZT_Logic_Control_JSON_Dlg::accept()
{
    QVector<int> origins;
    for (int i = 0; i < item_count(); ++i)
        origins << item(i)->data(0, Qt::UserRole).toInt();
    m_block->set_data_paths(paths(), origins);
    QDialog::accept();
}

