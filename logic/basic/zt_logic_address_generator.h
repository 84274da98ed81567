// The address generator of the logic blocks ("Adressen generieren"): a
// block's row says how the start address is found, which groups are
// written and which variables are created and linked to its pins. The
// remembered start texts live for the run of the program.
#pragma once

#include <QPointer>
#include <QVector>

#include "logic/framework/zt_logic_control.h"

class CZT_Dlg_Logic_Control_Properties;

// One generated variable.
struct ZT_Logic_Gen_Var {
    int offset; // from the start sub group; below 0: the fixed address
    // A shared address (offset below 0) is written like every row. With an
    // offset, fixed_hg above 0 puts the row in that main group (the run's
    // middle and start sub group).
    int fixed_hg;
    int fixed_mg;
    int fixed_ug;
    const char *name;
    bool translated; // the name through the block class's context
    int eis;
    int direction; // 0 input, 1 output, -1 no pin
    int pin;
    bool data_signed;
    int listen_offset; // a listening address at start + offset; below 0 none
    // The EIS type from a parameter read as an unsigned number (no number
    // reads 0): eis_if_zero for 0, eis otherwise; below 0 always eis.
    int eis_param = -1;
    int eis_if_zero = 0;
    // A row of the count-driven group repeated in place (see member_vars).
    bool member = false;
    // The value written into the stored address before it is linked.
    bool has_start = false;
    double start_value = 0;
};
constexpr ZT_Logic_Gen_Var zt_gen_var(int offset, const char *name, int eis, int direction, int pin,
                                      bool translated = true)
{
    return ZT_Logic_Gen_Var{offset, 0, 0, 0, name, translated, eis, direction, pin, false, -1};
}
constexpr ZT_Logic_Gen_Var zt_gen_fixed(int hg, int mg, int ug, const char *name, int eis, int direction, int pin,
                                        bool translated = true)
{
    return ZT_Logic_Gen_Var{-1, hg, mg, ug, name, translated, eis, direction, pin, false, -1};
}
// The variable with a listening address at start + offset.
constexpr ZT_Logic_Gen_Var zt_gen_listening(ZT_Logic_Gen_Var var, int listen_offset)
{
    var.listen_offset = listen_offset;
    return var;
}

// A row of the run's middle group in another main group.
constexpr ZT_Logic_Gen_Var zt_gen_var_in(int hg, int offset, const char *name, int eis, int direction, int pin,
                                         bool translated = true)
{
    return ZT_Logic_Gen_Var{offset, hg, 0, 0, name, translated, eis, direction, pin, false, -1};
}

// A row whose EIS type follows a parameter: eis_if_zero while it reads 0,
// else eis.
constexpr ZT_Logic_Gen_Var zt_gen_var_eis_param(int offset, const char *name, int param, int eis_if_zero, int eis,
                                                int direction, int pin, bool translated = true)
{
    return ZT_Logic_Gen_Var{offset, 0, 0, 0, name, translated, eis, direction, pin, false, -1, param, eis_if_zero};
}

// The row repeated in place once per member of the block's count-driven
// pin group: consecutive such rows are one member. Rows after a member
// block move on by its extent (offsets, and pins of its directions).
constexpr ZT_Logic_Gen_Var zt_gen_member(ZT_Logic_Gen_Var var)
{
    var.member = true;
    return var;
}

// The row whose stored address takes this value (ZT_Addr_Db::set_value).
constexpr ZT_Logic_Gen_Var zt_gen_start_value(ZT_Logic_Gen_Var var, double value)
{
    var.has_start = true;
    var.start_value = value;
    return var;
}

// A middle group written beside the standard one.
struct ZT_Logic_Gen_Group {
    int hg; // below 0: the run's main group
    int mg; // below 0: the run's middle group
    const char *name; // null: the block's name, as the standard one
    // Stored as the main group's name first, when set.
    const char *main_name = nullptr;
};

// An address a block's own table adds to a run, its comment final.
struct ZT_Logic_Gen_Entry {
    ZT_Addr addr;
    QByteArray comment;
    int eis = 1;
    int direction = -1; // 0 input, 1 output, -1 no pin
    int pin = -1;
    // An existing entry keeps its comment and data and takes the EIS type.
    bool keep_existing = false;
};
struct ZT_Logic_Gen_Table_Group {
    int hg;
    int mg;
    QByteArray name;
};
// A block's tables for one run: groups stored after the row's groups,
// entries written after the row's variables, each in order.
struct ZT_Logic_Gen_Tables {
    QVector<ZT_Logic_Gen_Table_Group> groups;
    QVector<ZT_Logic_Gen_Entry> entries;
};
// Makes a run's tables from the settled start; false refuses the start.
using ZT_Logic_Gen_Table_Maker = bool (*)(CZT_Logic_Control *block, const ZT_Addr &start,
                                          ZT_Logic_Gen_Tables *out);

struct ZT_Logic_Gen_Desc {
    enum Kind { k_none, k_start_address, k_middle_prompt, k_fixed_groups };
    // k_memory_as_is: the remembered text itself is the proposal.
    enum Middle_Rule { k_own_type, k_types, k_id_range, k_memory_as_is };
    // The question before writing: the start address exists, its middle
    // group exists, or none.
    enum Exist { k_exist_start, k_exist_middle, k_exist_nothing };
    // k_apply_twice: first, and again after the checks.
    enum Apply { k_apply_first, k_apply_after_checks, k_apply_never, k_apply_twice };
    int kind;
    int main_group; // the default (start form) or fixed main group
    const char *main_name; // null: no main group written
    // The remembered text's key: the class name, or a key shared by rows.
    const char *memory_key;
    bool memory_after_checks; // the entered text kept only once it passed
    int middle_rule;
    const int *middle_types; // k_types: the ids; k_id_range: first and last
    int middle_type_count;
    const ZT_Logic_Gen_Group *groups;
    int group_count;
    int exist;
    int apply;
    const ZT_Logic_Gen_Var *vars;
    int var_count;
    // k_fixed_groups: the start address.
    int fixed_hg;
    int fixed_mg;
    int fixed_ug;
    // k_fixed_groups: the middle group is this parameter's whole text as an
    // unsigned decimal number, 0 when it is none or past what a middle
    // group holds (2147483647); below 0 the fixed one.
    int middle_param = -1;
    // Start form: nothing remembered, every run proposes from "%1/0/0".
    bool fresh_proposal = false;
    // The middle group takes the block's name with its line breaks.
    bool keep_name_breaks = false;
    // Rows repeated once per member of the block's count-driven pin group
    // (pin rule member_rule, the count its rebuild reads), after the rows
    // above: member k (from 0) shifts offset by k * member_offset_step and
    // pin by k * member_pin_step; "%1" in the name is k + 1 (a name
    // without it takes " %1" after translation). The pins are rebuilt
    // from the applied count before the rows are made, and again with the
    // rows after a late apply. The steps hold for in-place member rows too.
    const ZT_Logic_Gen_Var *member_vars = nullptr;
    int member_var_count = 0;
    int member_rule = 0;
    int member_offset_step = 0;
    int member_pin_step = 0;
    // A written run leaves the remembered text at main group, middle
    // group + 1, sub group 0.
    bool memory_next_middle = false;
    // Offsets are the sub groups themselves: the entered sub group only
    // places the existence question, which then also covers it.
    bool absolute_sub_groups = false;
    // The member count from this parameter's leading integer, held to
    // member_min..member_max, instead of a pin rule; below 0 none.
    int member_param = -1;
    int member_min = 0;
    int member_max = 0;
    // The block's own tables: no entry at 0/0/0; an entry on an address
    // written before in the run replaces it. Null: none.
    ZT_Logic_Gen_Table_Maker tables = nullptr;
    // The run's middle group named so, not after the block.
    const char *middle_name = nullptr;
    // The run's middle group removed with its addresses before writing.
    bool clear_middle = false;
    // The block's pins rebuilt once the page was applied.
    bool rebuild_after_apply = false;
    // k_exist_start: the question also when this main group holds the
    // start's middle and sub group; 0 none.
    int exist_also_hg = 0;
    // main_name translated in the block class's context.
    bool main_name_translated = false;
    // The member count (pin rule member_rule) is its parameter's whole text
    // as an unsigned decimal number, none 0 and no member rows; never more
    // than the rule's pins hold.
    bool member_count_whole = false;
};

// The rows of one run: the row's own, then its member rows for `members`
// members, names final (translated in the context, then numbered).
class ZT_Logic_Gen_Rows {
public:
    ZT_Logic_Gen_Rows(const ZT_Logic_Gen_Desc &desc, unsigned members, const char *context);
    ZT_Logic_Gen_Rows(const ZT_Logic_Gen_Rows &) = delete;
    ZT_Logic_Gen_Rows &operator=(const ZT_Logic_Gen_Rows &) = delete;
    // The row with these rows and no member rows.
    const ZT_Logic_Gen_Desc &desc() const { return m_desc; }

private:
    ZT_Logic_Gen_Desc m_desc;
    QVector<ZT_Logic_Gen_Var> m_vars;
    QList<QByteArray> m_names;
};
// The row has member rows (in place or after).
bool logic_generator_has_members(const ZT_Logic_Gen_Desc &desc);
// The member count of a row's group on the block: its parameter's or its
// pin rule's count (or that rule's whole-number reading); 0 when the row
// has no member rows.
unsigned logic_generator_members(CZT_Logic_Control *block, const ZT_Logic_Gen_Desc &desc);

// The remembered start text of a row ("%1/0/0" at first).
QString logic_generator_memory(const ZT_Logic_Gen_Desc &desc);
// Every remembered text back to its first value (tests).
void reset_logic_generator_memories();

// Runs the generator of the row for the block. The open parameter dialog,
// when there is one, is applied as the row says. False when nothing was
// written (cancelled, refused, the block went away).
bool run_logic_address_generator(CZT_Logic_Control *block, const ZT_Logic_Gen_Desc &desc, const char *context,
                                 CZT_Dlg_Logic_Control_Properties *open_dialog);

// The addresses a run from start writes, in table order (fixed ones as
// they stand); false when one would pass the int limit or be 0/0/0, the
// "no link" address.
bool logic_generator_addresses(const ZT_Logic_Gen_Desc &desc, const ZT_Addr &start, QList<ZT_Addr> *out);

// A type whose block only declares and generates: built as a
// CZT_Logic_Control_Generating of its row.
struct ZT_Logic_Gen_Block_Row {
    int type_id;
    const char *context; // the block class's name
    const ZT_Logic_Block_Desc *desc;
    const ZT_Logic_Gen_Desc *generator;
};
void register_generating_blocks(const ZT_Logic_Gen_Block_Row *rows, int count);

// A described block with a generator: its dialog carries the row
// "Adressen generieren" with "Start" (the button row of id k_generate_id).
class CZT_Logic_Control_Generating : public CZT_Logic_Control_Described {
    Q_OBJECT
public:
    static constexpr int k_generate_id = 1000;
    CZT_Logic_Control_Generating(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record,
                                 const char *context, const ZT_Logic_Block_Desc &desc,
                                 const ZT_Logic_Gen_Desc &generator);
    const ZT_Logic_Gen_Desc &generator() const { return m_generator; }

public slots:
    void slot_generate_address();

protected:
    void dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id, int button) override;
    // The open parameter dialog while Start runs, else null.
    QPointer<CZT_Dlg_Logic_Control_Properties> m_properties_dlg;

private:
    const ZT_Logic_Gen_Desc &m_generator;
};
