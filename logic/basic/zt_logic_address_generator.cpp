/*
 * Creates the group addresses a logic block needs, stores them in the project's address tree and
 * links the block's pins to them. A ZT_Logic_Gen_Desc row drives run_logic_address_generator: it
 * finds a start address, expands member rows through ZT_Logic_Gen_Rows, checks the addresses, asks
 * before overwriting and then writes within one commit. The block can go away while a box is open,
 * so the run stops when that happens. Blocks registered by register_generating_blocks start the
 * run from a button of their properties dialog. Start address texts are remembered per key in a
 * process-wide table.
 */
#include "logic/basic/zt_logic_address_generator.h"

#include <QCoreApplication>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>
#include <climits>
#include <memory>

#include "net/zt_address_dock.h"
#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_registry.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_wait_cursor.h"

namespace {

constexpr int k_middle_max = 32000;

QHash<QByteArray, QString> &memories()
{
    static QHash<QByteArray, QString> m;
    return m;
}

// The first use of a key stores the default, for example "100/0/0" for main group 100;
// descriptions without a key share one entry. The returned reference points into the hash and ends
// when the memories are cleared.
QString &memory_of(const ZT_Logic_Gen_Desc &desc)
{
    const QByteArray key(desc.memory_key ? desc.memory_key : "");
    auto it = memories().find(key);
    if (it == memories().end())
        it = memories().insert(key, QStringLiteral("%1/0/0").arg(desc.main_group));
    return it.value();
}

// Proposes a middle group from the block's index among blocks of its kind, so that several
// instances get different groups. The rule decides which types count as the same kind.
int default_middle_group(CZT_Logic_Control *block, const ZT_Logic_Gen_Desc &desc)
{
    const ZT_LOGIC_Control &r = block->record();
    switch (desc.middle_rule) {
    case ZT_Logic_Gen_Desc::k_types: {
        QList<int> types;
        for (int i = 0; i < desc.middle_type_count; ++i)
            types << desc.middle_types[i];
        return block->instance_index_of_types(r, types);
    }
    case ZT_Logic_Gen_Desc::k_id_range: {
        QList<int> types;
        // The first two entries are inclusive bounds: 5 and 8 give the types 5, 6, 7 and 8. With
        // fewer than two entries the list stays empty.
        if (desc.middle_type_count >= 2)
            for (int t = desc.middle_types[0]; t <= desc.middle_types[1]; ++t)
                types << t;
        return block->instance_index_of_types(r, types);
    }
    default:
        return block->instance_index(r);
    }
}

// Shows a box made on the heap with the block as parent; false when the
// block went away meanwhile.
bool box(CZT_Logic_Control *block, QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
         int *answer = nullptr)
{
    auto *b = new QMessageBox(icon, QStringLiteral("tarnovalis"), text, buttons, block);
    // Plain text keeps Qt from reading markup characters in the message as rich text.
    b->setTextFormat(Qt::PlainText);
    return block->exec_guarded(b, answer);
}

bool invalid_box(CZT_Logic_Control *block)
{
    return box(block, QMessageBox::Critical,
               QCoreApplication::translate(
                   "ZT_Logic_Address_Generator",
                   "Adresse nicht gültig! Bitte geben Sie eine Adresse im Format \"hg/mg/ug\" z.B. \"100/0/0\" an."),
               QMessageBox::Ok);
}

// Presses Apply in the open properties dialog and returns whether the block still exists
// afterwards. Without a dialog nothing is applied and the result is true for a living block.
bool apply_open_dialog(CZT_Logic_Control *block, CZT_Dlg_Logic_Control_Properties *dialog)
{
    const QPointer<CZT_Logic_Control> alive(block);
    const QPointer<CZT_Dlg_Logic_Control_Properties> open(dialog);
    if (open)
        open->on_m_pushButton_Apply_clicked();
    return bool(alive);
}

// Direction 0 means input and 1 output. Another direction or a pin outside the list gives null,
// and the caller then leaves the variable without a pin link. The pointer holds only until the pin
// list changes.
ZT_Logic_Pin *pin_of(ZT_LOGIC_Control &r, const ZT_Logic_Gen_Var &v)
{
    QVector<ZT_Logic_Pin> *list =
        v.direction == 0 ? &r.m_list_io_input : v.direction == 1 ? &r.m_list_io_output : nullptr;
    if (!list || v.pin < 0 || v.pin >= list->size())
        return nullptr;
    return &(*list)[v.pin];
}

// The EIS type of a row for the block.
int row_eis(CZT_Logic_Control *block, const ZT_Logic_Gen_Var &v)
{
    // A negative eis_param means a fixed type. Otherwise the parameter chooses: "12" gives eis,
    // while "0", an empty text or "x" gives eis_if_zero.
    if (v.eis_param < 0)
        return v.eis;
    bool ok = false;
    const qulonglong n = block->param_value(unsigned(v.eis_param)).toULongLong(&ok, 10);
    return ok && n != 0 ? v.eis : v.eis_if_zero;
}

// A function static is built at first use, so the table is ready even if a registration runs
// during static initialisation.
QHash<int, ZT_Logic_Gen_Block_Row> &generating_rows()
{
    static QHash<int, ZT_Logic_Gen_Block_Row> rows;
    return rows;
}

CZT_Logic_Control *make_generating(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    const auto it = generating_rows().constFind(record.m_typ);
    if (it == generating_rows().constEnd())
        return nullptr;
    return new CZT_Logic_Control_Generating(container, record, it->context, *it->desc, *it->generator);
}

} // namespace

// Members can be described in two ways: as flagged rows among the normal ones, or as a separate
// member_vars list.
bool logic_generator_has_members(const ZT_Logic_Gen_Desc &desc)
{
    if (desc.member_var_count > 0 && desc.member_vars)
        return true;
    for (int i = 0; i < desc.var_count; ++i)
        if (desc.vars[i].member)
            return true;
    return false;
}

// Turns a description with member rows into a flat one in which each member has its own rows.
// Without member rows the description stays as given. The result of desc() points into m_vars and
// m_names, so it is usable only while this object lives.
ZT_Logic_Gen_Rows::ZT_Logic_Gen_Rows(const ZT_Logic_Gen_Desc &desc, unsigned members, const char *context)
    : m_desc(desc)
{
    if (!logic_generator_has_members(desc))
        return;
    // Puts the member's number, counted from 1, into the name: "Temp %1" and "Temp" both become
    // "Temp 1" for k = 0. m_names owns the bytes v.name points to. The translation is done here,
    // so the flag is cleared to keep the finished name from being looked up again.
    const auto numbered = [this, context](ZT_Logic_Gen_Var &v, unsigned k) {
        QString name = v.translated ? QCoreApplication::translate(context, v.name) : QString::fromUtf8(v.name);
        if (!name.contains(QLatin1String("%1")))
            name += QStringLiteral(" %1");
        m_names.append(name.arg(k + 1).toUtf8());
        v.name = m_names.last().constData();
        v.translated = false;
    };
    // What the member blocks so far take: sub groups, and pins per direction.
    int offset_shift = 0;
    int pin_shift[2] = {0, 0};
    // Negative offsets (fixed addresses) and negative pins (no link) carry a meaning of their own
    // and must not be shifted.
    const auto shifted = [&](ZT_Logic_Gen_Var v) {
        if (v.offset >= 0)
            v.offset += offset_shift;
        if ((v.direction == 0 || v.direction == 1) && v.pin >= 0)
            v.pin += pin_shift[v.direction];
        return v;
    };
    // Plain rows are copied with the shift collected so far; a run of member rows is repeated per
    // member. With step 1 and three members, a member row at offset 1 becomes 1, 2 and 3, and a
    // plain row after it described at offset 1 moves to 4.
    for (int i = 0; i < desc.var_count;) {
        if (!desc.vars[i].member) {
            m_vars.append(shifted(desc.vars[i]));
            ++i;
            continue;
        }
        int end = i;
        bool directions[2] = {false, false};
        // Adjacent member rows form one block that is repeated as a whole: all rows of member 1
        // come before those of member 2. The directions seen decide which pin shifts grow
        // afterwards.
        while (end < desc.var_count && desc.vars[end].member) {
            const int d = desc.vars[end].direction;
            if (d == 0 || d == 1)
                directions[d] = true;
            ++end;
        }
        for (unsigned k = 0; k < members; ++k) {
            for (int j = i; j < end; ++j) {
                ZT_Logic_Gen_Var v = shifted(desc.vars[j]);
                v.offset += int(k) * desc.member_offset_step;
                v.pin += int(k) * desc.member_pin_step;
                v.member = false;
                numbered(v, k);
                m_vars.append(v);
            }
        }
        // Grows only after the block is expanded, because the block's own rows use the shift of
        // the blocks before it. With no members the block vanishes and nothing shifts.
        offset_shift += int(members) * desc.member_offset_step;
        for (int d = 0; d < 2; ++d)
            if (directions[d])
                pin_shift[d] += int(members) * desc.member_pin_step;
        i = end;
    }
    // Rows of the separate list come last and without the collected shift: their offsets and pins
    // already count for the first member, and each further one adds a step.
    for (unsigned k = 0; k < members && desc.member_vars; ++k) {
        for (int j = 0; j < desc.member_var_count; ++j) {
            ZT_Logic_Gen_Var v = desc.member_vars[j];
            v.offset += int(k) * desc.member_offset_step;
            v.pin += int(k) * desc.member_pin_step;
            numbered(v, k);
            m_vars.append(v);
        }
    }
    // Set once m_vars is complete, as an append may move its storage. Dropping member_vars keeps
    // the finished rows from being expanded a second time.
    m_desc.vars = m_vars.constData();
    m_desc.var_count = m_vars.size();
    m_desc.member_vars = nullptr;
    m_desc.member_var_count = 0;
}

// Gives the number of members from a parameter or from a pin rule. A parameter is clamped: with
// limits 1 to 4, a value of 9 gives 4. The pin rule needs a described block; others give 0.
unsigned logic_generator_members(CZT_Logic_Control *block, const ZT_Logic_Gen_Desc &desc)
{
    if (!logic_generator_has_members(desc))
        return 0;
    if (desc.member_param >= 0) {
        const qint64 n = zt_logic_leading_integer(block->param_value(unsigned(desc.member_param)));
        return unsigned(qBound<qint64>(desc.member_min, n, desc.member_max));
    }
    auto *described = dynamic_cast<CZT_Logic_Control_Described *>(block);
    if (!described)
        return 0;
    const unsigned pins = described->rule_count(desc.member_rule);
    if (!desc.member_count_whole || pins == 0)
        return pins;
    const ZT_Logic_Pin_Rule &rule = described->desc().pin_rules[desc.member_rule];
    // Counts again from the same parameter, this time with k_count_whole. The minimum below keeps
    // the members from exceeding the pins the rule gives.
    const ZT_Logic_Count_Rule whole{rule.count.param, CZT_Logic_Control::k_count_whole, 0, 0, false, nullptr, 0};
    return std::min(pins, block->pin_count(whole));
}

// The table keeps the pointers of each row, so the descriptions, generators and context texts must
// outlive it. A type registered again replaces its earlier row.
void register_generating_blocks(const ZT_Logic_Gen_Block_Row *rows, int count)
{
    for (int i = 0; i < count; ++i) {
        // The row goes in before the class is registered, because make_generating looks it up and
        // returns null for an unknown type.
        generating_rows().insert(rows[i].type_id, rows[i]);
        register_logic_control_class(rows[i].type_id, make_generating);
    }
}

QString logic_generator_memory(const ZT_Logic_Gen_Desc &desc)
{
    return memory_of(desc);
}

void reset_logic_generator_memories()
{
    memories().clear();
}

// Appends one address per row in row order, so that out[i] belongs to vars[i]; the run relies on
// this. With start 100/2/10, offset 3 gives 100/2/13, or 100/2/3 with absolute_sub_groups. After a
// false result the list is incomplete and must not be used.
bool logic_generator_addresses(const ZT_Logic_Gen_Desc &desc, const ZT_Addr &start, QList<ZT_Addr> *out)
{
    out->clear();
    for (int i = 0; i < desc.var_count; ++i) {
        const ZT_Logic_Gen_Var &v = desc.vars[i];
        if (v.offset < 0) {
            out->append(ZT_Addr(v.fixed_hg, v.fixed_mg, v.fixed_ug));
            continue;
        }
        const int base = desc.absolute_sub_groups ? 0 : start.ug;
        // Added in 64 bits, since an int sum could overflow. Checking listen_offset here also
        // covers the plain int addition made later when the listen address is written.
        if (qint64(base) + v.offset > INT_MAX || qint64(base) + v.listen_offset > INT_MAX)
            return false;
        const ZT_Addr a(v.fixed_hg > 0 ? v.fixed_hg : start.hg, start.mg, base + v.offset);
        if (a.is_null())
            return false;
        out->append(a);
    }
    return true;
}

// Returns true once the entries are written, and false when the user cancels, a check refuses or
// the block goes away. The function itself changes nothing in the address tree before the commit,
// so an early return leaves no half-written set.
bool run_logic_address_generator(CZT_Logic_Control *block, const ZT_Logic_Gen_Desc &row, const char *context,
                                 CZT_Dlg_Logic_Control_Properties *open_dialog)
{
    if (row.kind == ZT_Logic_Gen_Desc::k_none)
        return false;
    ZT_Logic_Host &host = logic_env();
    ZT_Project_Store *store = host.store();
    if (!store)
        return false;
    host.leave_play();
    // Applying first brings the dialog's edits into the block, so that the parameters, pin counts
    // and name read below match what the user sees.
    const bool apply_first = row.apply == ZT_Logic_Gen_Desc::k_apply_first || row.apply == ZT_Logic_Gen_Desc::k_apply_twice;
    if (apply_first && !apply_open_dialog(block, open_dialog))
        return false;
    // Member rows follow the pins, rebuilt from the applied count; a row
    // applied late rebuilds them only then.
    const bool has_members = logic_generator_has_members(row);
    const bool pins_follow = has_members || row.rebuild_after_apply;
    if (pins_follow && row.apply != ZT_Logic_Gen_Desc::k_apply_after_checks)
        block->rebuild_pins();
    std::unique_ptr<ZT_Logic_Gen_Rows> rows(
        new ZT_Logic_Gen_Rows(row, logic_generator_members(block, row), context));
    const ZT_Logic_Gen_Desc &desc = rows->desc();

    ZT_Addr start;
    QString entered;
    // A row without memory works on a text of this run only.
    QString this_run = QStringLiteral("%1/0/0").arg(desc.main_group);
    QString &memory = desc.fresh_proposal ? this_run : memory_of(desc);
    if (desc.kind == ZT_Logic_Gen_Desc::k_start_address) {
        // Keeps the remembered main and sub group and replaces just the middle group: "100/0/0"
        // with index 3 is proposed as "100/3/0". The new text goes into the memory even if the
        // prompt is then cancelled.
        if (desc.middle_rule != ZT_Logic_Gen_Desc::k_memory_as_is) {
            ZT_Addr proposal = parse_addr_text(memory.toLatin1());
            proposal.mg = default_middle_group(block, desc);
            memory = QString::fromLatin1(format_addr_text(proposal, '/'));
        }
        auto *prompt = new QInputDialog(block);
        prompt->setWindowTitle(QCoreApplication::translate("ZT_Logic_Address_Generator", "Adressen generieren"));
        prompt->setLabelText(QCoreApplication::translate("ZT_Logic_Address_Generator", "Startadresse (Format: 1/1/1)"));
        prompt->setTextEchoMode(QLineEdit::Normal);
        prompt->setTextValue(memory);
        // The prompt is gone once exec_guarded returns: its text is taken here.
        QObject::connect(prompt, &QInputDialog::textValueSelected, prompt,
                         [&entered](const QString &text) { entered = text; });
        int result = 0;
        // False means the block went away while the prompt was open; nothing of it may be touched
        // after that.
        if (!block->exec_guarded(prompt, &result))
            return false;
        if (result != QDialog::Accepted || entered.isEmpty())
            return false;
        // Stored before the text is parsed, so an entry refused below is remembered too. Rows with
        // memory_after_checks store it only after the last question.
        if (!desc.memory_after_checks)
            memory = entered;
        start = parse_addr_text(entered.toLatin1());
        if (start.is_null()) {
            invalid_box(block);
            return false;
        }
    } else if (desc.kind == ZT_Logic_Gen_Desc::k_middle_prompt) {
        auto *prompt = new QInputDialog(block);
        prompt->setWindowTitle(QCoreApplication::translate("ZT_Logic_Address_Generator", "Adressen generieren"));
        prompt->setLabelText(QCoreApplication::translate("ZT_Logic_Address_Generator", "Mittelgruppe"));
        prompt->setInputMode(QInputDialog::IntInput);
        prompt->setIntRange(0, k_middle_max);
        prompt->setIntStep(1);
        prompt->setIntValue(default_middle_group(block, desc));
        int mg = 0;
        // The number is copied while the prompt still exists, as with the text prompt above.
        QObject::connect(prompt, &QDialog::accepted, prompt, [&mg, prompt] { mg = prompt->intValue(); });
        int result = 0;
        if (!block->exec_guarded(prompt, &result))
            return false;
        if (result != QDialog::Accepted)
            return false;
        start = ZT_Addr(desc.main_group, mg, 0);
    } else {
        // No prompt: the start is fixed by the description, and a parameter may supply the middle
        // group. "12" gives 12, "12a" gives 0.
        start = ZT_Addr(desc.fixed_hg, desc.fixed_mg, desc.fixed_ug);
        if (desc.middle_param >= 0) {
            // The whole text an unsigned decimal number; none, or one that
            // a middle group cannot hold, gives 0.
            bool ok = false;
            const qulonglong mg = block->param_value(unsigned(desc.middle_param)).toULongLong(&ok, 10);
            start.mg = ok && mg <= qulonglong(INT_MAX) ? int(mg) : 0;
        }
    }

    QList<ZT_Addr> addresses;
    if (!logic_generator_addresses(desc, start, &addresses)) {
        invalid_box(block);
        return false;
    }

    // The block's tables: no entry at 0/0/0. An entry on an address the run
    // wrote before replaces it there; pins linked to it stay linked.
    ZT_Logic_Gen_Tables tables;
    if (desc.tables) {
        // The callback receives the block and may end its life. This is tested before the result,
        // because the error box needs the block as its parent.
        const QPointer<CZT_Logic_Control> alive(block);
        const bool made = desc.tables(block, start, &tables);
        if (!alive)
            return false;
        bool valid = made;
        for (int i = 0; valid && i < tables.entries.size(); ++i)
            valid = !tables.entries[i].addr.is_null();
        if (!valid) {
            invalid_box(block);
            return false;
        }
    }

    ZT_Addr_Tree &tree = store->m_addr_tree;
    // One question, on the start address (or its middle group) alone; Yes
    // deletes nothing: the run overwrites what it meets.
    bool exists = false;
    // exist_also_hg extends the question to the same middle and sub group under a second main
    // group.
    if (desc.exist == ZT_Logic_Gen_Desc::k_exist_start)
        exists = tree.find_addr_db(start) ||
                 (desc.exist_also_hg > 0 && tree.find_addr_db(ZT_Addr(desc.exist_also_hg, start.mg, start.ug)));
    else if (desc.exist == ZT_Logic_Gen_Desc::k_exist_middle)
        exists = tree.find_addr_mg(start.hg, start.mg);
    if (exists) {
        int answer = 0;
        if (!box(block, QMessageBox::Question,
                 QCoreApplication::translate("ZT_Logic_Address_Generator", "Adresse bereits vorhanden, löschen?"),
                 QMessageBox::Yes | QMessageBox::No, &answer) ||
            answer != QMessageBox::Yes)
            return false;
    }
    if (desc.kind == ZT_Logic_Gen_Desc::k_start_address && desc.memory_after_checks)
        memory = entered;
    // A late apply runs under the wait cursor.
    push_wait_cursor();
    const bool apply_again =
        desc.apply == ZT_Logic_Gen_Desc::k_apply_after_checks || desc.apply == ZT_Logic_Gen_Desc::k_apply_twice;
    if (apply_again && !apply_open_dialog(block, open_dialog)) {
        pop_wait_cursor();
        return false;
    }
    // A late apply may change the count: pins and rows follow it.
    if (apply_again && pins_follow)
        block->rebuild_pins();
    if (apply_again && has_members) {
        // A changed member count changes the number of rows, so the addresses are computed again;
        // old ones would no longer match the rows by index. The start address stays as chosen.
        rows.reset(new ZT_Logic_Gen_Rows(row, logic_generator_members(block, row), context));
        // `desc` went with the old rows.
        if (!logic_generator_addresses(rows->desc(), start, &addresses)) {
            pop_wait_cursor();
            invalid_box(block);
            return false;
        }
    }
    // Bound only now, since the late apply may have replaced the rows.
    const ZT_Logic_Gen_Desc &written = rows->desc();

    // The run records no undo step; the page is marked, so that Login/Play
    // uploads the new links.
    block->commit_unrecorded_change([&] {
        // Without a name the middle group's store names a missing main group.
        if (written.main_name)
            tree.add_or_update_addr_hg(
                ZT_Addr_HG(start.hg, written.main_name_translated
                                         ? QCoreApplication::translate(context, written.main_name).toUtf8()
                                         : QByteArray(written.main_name)));
        // Read from the record after a late apply, so a new block name is used. Unless
        // keep_name_breaks is set, a two-line name becomes one line for the group names.
        QByteArray name = block->record().m_str_name;
        if (!written.keep_name_breaks)
            name.replace('\n', ' ');
        // Has to come before the groups and variables are added, or it would remove the new
        // entries as well.
        if (written.clear_middle)
            tree.remove_addr_mg(start.hg, start.mg);
        tree.add_or_update_addr_mg(
            ZT_Addr_MG(start.hg, start.mg, written.middle_name ? QByteArray(written.middle_name) : name));
        // A negative main or middle group stands for that of the start address, and a group
        // without a name takes the block's.
        for (int i = 0; i < written.group_count; ++i) {
            const ZT_Logic_Gen_Group &g = written.groups[i];
            const int hg = g.hg < 0 ? start.hg : g.hg;
            if (g.main_name)
                tree.add_or_update_addr_hg(ZT_Addr_HG(hg, QByteArray(g.main_name)));
            tree.add_or_update_addr_mg(ZT_Addr_MG(hg, g.mg < 0 ? start.mg : g.mg, g.name ? QByteArray(g.name) : name));
        }
        for (const ZT_Logic_Gen_Table_Group &g : qAsConst(tables.groups))
            tree.add_or_update_addr_mg(ZT_Addr_MG(g.hg, g.mg, g.name));
        // Pins take their entries once every row is written: a later row
        // on the same address wins there too.
        QVector<QPair<ZT_Logic_Gen_Var, ZT_Addr>> links;
        for (int i = 0; i < written.var_count; ++i) {
            const ZT_Logic_Gen_Var &v = written.vars[i];
            const QString text =
                v.translated ? QCoreApplication::translate(context, v.name) : QString::fromUtf8(v.name);
            ZT_Addr_Db db(addresses[i].hg, addresses[i].mg, addresses[i].ug, text.toUtf8(), row_eis(block, v));
            db.m_data_signed = v.data_signed ? 1 : 0;
            // The listen address lies in the start's main and middle group, even for a row with
            // its own main group. With start sub group 10, a listen offset of 5 gives 15; a
            // negative one means none.
            if (v.listen_offset >= 0)
                db.add_listen_address(
                    ZT_Addr(start.hg, start.mg, (written.absolute_sub_groups ? 0 : start.ug) + v.listen_offset));
            ZT_Addr_Db *stored = tree.add_or_update_addr_db(db);
            if (stored && v.has_start)
                stored->set_value(v.start_value);
            // An entry the tree did not store gets no link, so its pin keeps what it had.
            if (stored)
                links.append({v, addresses[i]});
        }
        for (const ZT_Logic_Gen_Entry &e : qAsConst(tables.entries)) {
            // With keep_existing, an entry already in the tree changes only its data type; its
            // other fields stay. Otherwise it is written anew with the comment from the table.
            ZT_Addr_Db *stored = e.keep_existing ? tree.find_addr_db(e.addr) : nullptr;
            if (stored)
                stored->m_data_typ = e.eis;
            else
                stored = tree.add_or_update_addr_db(ZT_Addr_Db(e.addr.hg, e.addr.mg, e.addr.ug, e.comment, e.eis));
            // Serves just to carry direction and pin to pin_of; the other fields stay zero and are
            // not read.
            ZT_Logic_Gen_Var at{};
            at.direction = e.direction;
            at.pin = e.pin;
            if (stored)
                links.append({at, e.addr});
        }
        // Each entry is looked up again by address, so the pin gets a copy of its final state. If
        // two rows share 100/0/5, both pins carry what the later row wrote.
        for (const auto &link : qAsConst(links))
            if (ZT_Logic_Pin *pin = pin_of(block->record(), link.first))
                if (const ZT_Addr_Db *stored = tree.find_addr_db(link.second))
                    pin->io = *stored;
        // Called once, when the pins have their entries, and still within the commit.
        block->pins_changed();
    });
    // Proposes the next middle group for the following run: start 100/3/0 leaves "100/4/0". The
    // limit avoids an overflow of mg + 1. This reads row and not desc, which may refer to rows
    // already replaced.
    if (row.kind == ZT_Logic_Gen_Desc::k_start_address && row.memory_next_middle && start.mg < INT_MAX)
        memory = QStringLiteral("%1/%2/0").arg(start.hg).arg(start.mg + 1);
    block->set_selected(true);
    if (ZT_Address_Dock *dock = host.address_dock()) {
        dock->sync_tree(false);
        dock->set_modified(true);
    }
    pop_wait_cursor();
    // The answer is ignored: the work is done and the block is not used afterwards, so it may go
    // away while this box is open.
    box(block, QMessageBox::Information,
        QCoreApplication::translate("ZT_Logic_Address_Generator", "Variablen erfolgreich generiert"), QMessageBox::Ok);
    return true;
}

CZT_Logic_Control_Generating::CZT_Logic_Control_Generating(CZT_Logic_Control_Container *container,
                                                           const ZT_LOGIC_Control &record, const char *context,
                                                           const ZT_Logic_Block_Desc &desc,
                                                           const ZT_Logic_Gen_Desc &generator)
    : CZT_Logic_Control_Described(container, record, context, desc), m_generator(generator)
{
}

void CZT_Logic_Control_Generating::slot_generate_address()
{
    run_logic_address_generator(this, m_generator, context(), m_properties_dlg);
}

// Handles the generate button and leaves the other ids to the base class. The dialog is kept in
// m_properties_dlg only for the length of the run, so that slot_generate_address can pass it on
// for the Apply steps.
void CZT_Logic_Control_Generating::dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id, int button)
{
    if (id != k_generate_id) {
        CZT_Logic_Control_Described::dialog_button(dialog, id, button);
        return;
    }
    // The run opens boxes during which this block can be deleted; writing the member without this
    // test would touch freed memory.
    const QPointer<CZT_Logic_Control_Generating> alive(this);
    m_properties_dlg = dialog;
    slot_generate_address();
    if (alive)
        m_properties_dlg = nullptr;
}
