/*
 * Implements the block whose text and pin counts are kept as parameters of its record. The
 * constructor declares the parameters, builds the pins from the counts and then labels them from
 * the script text. A saved script comes back through set_script and apply_changes, which reads the
 * labels again, while new counts take effect when the properties dialog is accepted. A right click
 * leads to that dialog or to the editor, which is created on first use and from then on gets the
 * controller's messages passed on by on_message.
 */
#include "logic/framework/zt_logic_control_script.h"

#include <QCursor>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QMouseEvent>

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_control_script_edit_dlg.h"
#include "logic/framework/zt_logic_host.h"

namespace {

constexpr int k_script_divider_length = 91;

} // namespace

CZT_Logic_Control_Script::CZT_Logic_Control_Script(CZT_Logic_Control_Container *container,
                                                   const ZT_LOGIC_Control &record)
    : CZT_Logic_Control(container, record)
{
    // The index is the parameter's identity in the rest of the class: script() reads 0,
    // rebuild_pins counts from 1 and 2, and show_properties offers 1 to 5. Renumbering one means
    // changing all these places.
    declare_parameter(0, tr("Script"), QString());
    declare_parameter(1, tr("Anzahl Eingänge"), QStringLiteral("1"));
    declare_parameter(2, tr("Anzahl Ausgänge"), QStringLiteral("1"));
    declare_parameter(3, tr("Timer 1s verwenden"), QStringLiteral("0"));
    declare_parameter(4, tr("onTgm (Telegramme empfangen) aufrufen"), QStringLiteral("0"));
    declare_parameter(5, tr("onTgm (Telegramme empfangen) filter deaktivieren"), QStringLiteral("0"));
    // An empty script is replaced here, so the editor opens on the template's function frames
    // instead of a blank page.
    if (param_value(0).isEmpty())
        set_param_value(0, script_template());
    rebuild_pins();
    relayout();
    // Last, because the labels are written into the pin lists by index and an index past the end
    // of a list is skipped.
    apply_aliases();
}

QString CZT_Logic_Control_Script::script_template()
{
    const QString divider(k_script_divider_length, QLatin1Char('-'));
    const QStringList lines = {
        divider,
        QString::fromUtf8("-- Variable Eingänge E1-Ex"),
        QString::fromUtf8("-- Variable Ausgänge A1-Ax"),
        QStringLiteral("-- E_ADDR_1-x = Adresse welche an E1-x verknuepft wurde"
                       "-- A_ADDR_1-x = Adresse welche an A1-x verknuepft wurde") +
            divider,
        QStringLiteral("-- Global, globale Initialisierungen wird nur einmal aufgerufen"),
        QStringLiteral("function onPostCreate()"),
        QString(),
        QStringLiteral("end"),
        QString(),
        divider,
        QStringLiteral("-- Funktion wird aufgerufen bei Aenderung an den Eingaengen"),
        QStringLiteral("function onVKE()"),
        QString(),
        QStringLiteral("end"),
        QString(),
        divider,
        QStringLiteral("-- Funktion wird aufgerufen bei Empfang von Telegrammen"),
        QStringLiteral("function onTgm(name,value,adr_src,adr_dst,cmd,from,datatyp)"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("end"),
        divider,
        QStringLiteral("-- Timeraufruf 1s"),
        QStringLiteral("function onTimer1s()"),
        QString(),
        QStringLiteral("end"),
        QString(),
    };
    // The last list entry is empty and one more line feed follows the join, so the text ends with
    // "end" and a blank line.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Parameter 1 gives the number of inputs (side 0, labels with E), parameter 2 that of the outputs
// (side 1, labels with A). The new layout follows once both lists are complete.
void CZT_Logic_Control_Script::rebuild_pins()
{
    const unsigned n_in = pin_count(1, 0, false);
    const unsigned n_out = pin_count(2, 0, false);
    rebuild_pin_list(0, n_in, k_label_prefix_to_9, QStringLiteral("E"), tr("Eingang"));
    rebuild_pin_list(1, n_out, k_label_prefix_to_9, QStringLiteral("A"), tr("Ausgang"));
    relayout();
}

// Finds the aliases by scanning the text, without running the script, so a call must stand on one
// line with its name and alias written out. For hmi_alias("E1","Wert_xy") the name is E1, the
// digits are 1, the index is 0, and the first input gets the long label Wert_xy.
void CZT_Logic_Control_Script::apply_aliases()
{
    const QStringList lines = script().split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.contains(QLatin1String("hmi_alias(")))
            continue;
        const int open = line.indexOf(QLatin1Char('('));
        // The last bracket of the line is taken, so that an alias such as "Temp (oben)" keeps its
        // own brackets.
        const int close = line.lastIndexOf(QLatin1Char(')'));
        if (open < 0 || close < 0 || open > close)
            continue;
        const QStringList parts = line.mid(open + 1, close - open - 1).split(QLatin1Char(','));
        // Exactly two arguments count. A comma inside the alias makes three parts, and the line is
        // skipped.
        if (parts.size() != 2)
            continue;
        QString name = parts[0];
        name.remove(QLatin1Char('"'));
        QString alias = parts[1];
        alias.remove(QLatin1Char('"'));
        QString digits = name;
        digits.remove(QLatin1Char('A'));
        digits.remove(QLatin1Char('E'));
        // Pins are numbered from 1 in the script and from 0 in the list: A12 gives 11. Text that
        // is no number converts to 0 and so ends as -1, just like E0, and is skipped.
        const int index = digits.toInt() - 1;
        if (index < 0)
            continue;
        if (name.contains(QLatin1Char('E')) && index < m_record.m_list_io_input.size())
            m_record.m_list_io_input[index].m_str_label_long = alias.toUtf8();
        if (name.contains(QLatin1Char('A')) && index < m_record.m_list_io_output.size())
            m_record.m_list_io_output[index].m_str_label_long = alias.toUtf8();
    }
}

void CZT_Logic_Control_Script::insert_template()
{
    // At once, unsent and without an undo snapshot; the page is marked, so
    // that the change is not dropped unasked when the project closes.
    commit_unrecorded_change([this] { set_script(script_template()); });
}

void CZT_Logic_Control_Script::on_message(CZT_Network_Msg *header, const char *data)
{
    CZT_Logic_Control::on_message(header, data);
    // The editor exists from its first opening on and is hidden, not deleted, when closed, so it
    // goes on collecting rows while out of sight.
    if (m_editor)
        m_editor->on_controller_message(header, data);
}

void CZT_Logic_Control_Script::show_properties()
{
    auto *dialog = new CZT_Dlg_Logic_Control_Properties(this);
    for (int index : {1, 2}) {
        QDoubleSpinBox *box = dialog->add_double_spin_box(index);
        box->setDecimals(0);
        box->setRange(1, 32);
    }
    for (int index : {3, 4, 5})
        dialog->add_check_box(index);
    int result = 0;
    // exec_guarded has to be asked first: the block can go while the dialog is open, and then
    // neither the result nor a member may be used.
    if (exec_guarded(dialog, &result) && result == QDialog::Accepted)
        rebuild_pins();
}

void CZT_Logic_Control_Script::apply_changes()
{
    // The counts reach the pins only with OK.
    CZT_Logic_Control::apply_changes();
    // After the base class, so that a caller such as the editor's slot_save finds the new labels
    // on the pins when it returns.
    apply_aliases();
}

void CZT_Logic_Control_Script::set_selected(bool selected)
{
    // Read again just on the change from unselected to selected, and before the base class reacts,
    // so that whatever it shows for the selection already has the current labels.
    if (selected && !is_selected())
        apply_aliases();
    CZT_Logic_Control::set_selected(selected);
}

QString CZT_Logic_Control_Script::help_page_name()
{
    return QStringLiteral("zt-logik-funktionen-script.html");
}

void CZT_Logic_Control_Script::choose_parameter()
{
    set_selected(true);
    show_properties();
}

void CZT_Logic_Control_Script::choose_script()
{
    // One editor per block, created as its child and reused, so it goes with the block.
    if (!m_editor)
        m_editor = new CZT_Logic_Control_Script_Edit_Dlg(this);
    // An open editor keeps its unsaved edits.
    if (m_editor->isVisible()) {
        m_editor->raise();
        m_editor->activateWindow();
        return;
    }
    m_editor->show();
    // Loading replaces what the hidden editor still held, including edits that were answered with
    // No on closing.
    m_editor->slot_load();
}

void CZT_Logic_Control_Script::mousePressEvent(QMouseEvent *event)
{
    // The left button goes to the base class, the right one opens the menu, and other buttons do
    // nothing here.
    if (event->button() != Qt::RightButton) {
        if (event->button() == Qt::LeftButton)
            CZT_Logic_Control::mousePressEvent(event);
        return;
    }
    if (!logic_host())
        return;
    const QIcon icon(QStringLiteral(":/images/icons/Neu.png"));
    auto *menu = new QMenu(this);
    menu->addAction(icon, tr("Parameter"));
    menu->addAction(icon, tr("Script"));
    int choice = -1;
    // The choice is the entry's position in the order added above: 0 is Parameter, 1 is Script.
    // After a false return the block may be gone, so the method leaves without touching it.
    if (!exec_guarded(menu, QCursor::pos(), &choice))
        return;
    if (choice == 0)
        choose_parameter();
    else if (choice == 1)
        choose_script();
}

CZT_Logic_Control *make_logic_control_script(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new CZT_Logic_Control_Script(container, record);
}
