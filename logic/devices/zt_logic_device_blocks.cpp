/*
 * Holds the table that ties each device type id to its class name, help page, generator row,
 * described part and optional maker, and registers the blocks from it. Small builder functions
 * compose a generator row, dev_row completes it from the part, and the lookups hand out pointers
 * into one static array. Registration picks the row's own maker or the shared factory, which finds
 * the row again by the record's type id when a block is made. Blocks keep a reference to their
 * row, so the array must outlive them.
 */
#include "logic/devices/zt_logic_device_blocks.h"

#include "logic/framework/zt_logic_registry.h"

// The "5" is the index, counted from 0, of the sixth and last entry in ZT_DEVICE_SERIAL_ROWS; an
// entry added before "Manuell" there needs a new value here. The extern declaration in the header
// gives this const array its external linkage.
const ZT_Logic_Row_Condition k_device_serial_manual[1] = {{0, "5"}};

namespace {

using G = ZT_Logic_Gen_Desc;

// Generator rows by kind; the memory key and the variables come with the
// row and its part.
G dev_gen(int kind, int main_group, const char *main_name, int apply, int exist = G::k_exist_start)
{
    // The list is positional and must follow the field order of ZT_Logic_Gen_Desc. The memory key
    // and the variables start empty because dev_row sets them.
    G g{kind, main_group, main_name, nullptr, false, G::k_own_type, nullptr, 0, nullptr, 0, exist, apply,
        nullptr, 0, 0, 0, 0};
    // The fixed kind holds its main group twice: dev_fixed(1600, ...) leaves 1600 in both fields.
    if (kind == G::k_fixed_groups)
        g.fixed_hg = main_group;
    return g;
}

// For blocks without generated addresses. dev_row still gives the row its memory key, so it has
// the same form as the others.
G dev_none()
{
    return dev_gen(G::k_none, 0, nullptr, G::k_apply_never, G::k_exist_nothing);
}

// Takes no exist argument and so ends up with k_exist_start; a start row that needs another check
// calls dev_gen itself, as 910 does.
G dev_start(int main_group, const char *main_name, int apply)
{
    return dev_gen(G::k_start_address, main_group, main_name, apply);
}

// 1922 and 1924 keep the default check, 1923 passes k_exist_middle.
G dev_middle(int main_group, const char *main_name, int apply, int exist = G::k_exist_start)
{
    return dev_gen(G::k_middle_prompt, main_group, main_name, apply, exist);
}

// The exist check has no default here because the two users differ: 908 checks the middle group,
// 913 nothing.
G dev_fixed(int main_group, const char *main_name, int apply, int exist)
{
    return dev_gen(G::k_fixed_groups, main_group, main_name, apply, exist);
}

// Works on a copy and returns it, as the two functions below do, so that the calls can be nested
// around a builder inside the table.
G keep_name_breaks(G g)
{
    g.keep_name_breaks = true;
    return g;
}

// Set on the four blind rows, which share main group 604.
G next_middle(G g)
{
    g.memory_next_middle = true;
    return g;
}

G memory_after_checks(G g)
{
    g.memory_after_checks = true;
    return g;
}

// The last step of building a row. It overwrites the key and the variables, so a generator
// function wrapped around the row must not set these. The part's arrays are only pointed to and
// have to be static.
ZT_Logic_Device_Row dev_row(int type_id, const char *class_name, const char *help_page, G generator,
                            ZT_Logic_Device_Part part = {}, ZT_Logic_Control_Maker maker = nullptr)
{
    // The class name keeps the keys of related types apart: 911 and 9111 share a main group and a
    // caption context, but not a key.
    generator.memory_key = class_name;
    generator.vars = part.vars;
    generator.var_count = part.var_count;
    return ZT_Logic_Device_Row{type_id, class_name, help_page, generator, part, maker};
}

struct Dev_Table {
    const ZT_Logic_Device_Row *rows;
    int count;
};

// Later blocks fill their row's part or maker.
Dev_Table dev_rows()
{
    constexpr int no = G::k_apply_never;
    constexpr int yes = G::k_apply_first;
    // Built once, on the first call, and kept until the program ends; pointers and references into
    // it therefore stay valid. New rows go in by ascending type id.
    static const ZT_Logic_Device_Row rows[] = {
        dev_row(901, "CZT_Logic_Control_Tasterschnittstelle", "zt-logik-funktionen-taster.html", dev_none(),
                net_device_part(901)),
        dev_row(902, "CZT_Logic_Control_Mail", "zt-logik-funktionen-mail.html", dev_none(), mail_device_part(),
                make_mail_block),
        dev_row(903, "CZT_Logic_Control_Net_In", "zt-logik-funktionen-net-in.html", dev_none(), net_device_part(903)),
        dev_row(904, "CZT_Logic_Control_Net_Out", "zt-logik-funktionen-net-out.html", dev_none(), net_device_part(904)),
        dev_row(905, "CZT_Logic_Control_Net_Wol", "zt-logik-funktionen-net-wol.html", dev_none(), net_device_part(905)),
        dev_row(906, "CZT_Logic_Control_Cmd", "zt-logik-funktionen-befehl.html", dev_none(), net_device_part(906)),
        dev_row(907, "CZT_Logic_Control_RGB", "zt-logik-funktionen-rgbw.html",
                keep_name_breaks(dev_start(601, "RGB", no)), rgb_device_part()),
        dev_row(908, "CZT_Logic_Control_Ekey", "zt-logik-funktionen-e-key.html",
                dev_fixed(1600, "EKEY AKTION", no, G::k_exist_middle), ekey_device_part()),
        dev_row(909, "CZT_Logic_Control_WR_Kostal", "zt-logik-funktionen-wr-kostal.html",
                memory_after_checks(dev_start(1500, "Kostal", no)), kostal_device_part()),
        // No main group of its own: storing the middle group names it.
        dev_row(910, "CZT_Logic_Control_Elsner", "zt-logik-funktionen-elsner.html",
                elsner_generator(dev_gen(G::k_start_address, 1400, nullptr, yes, G::k_exist_middle)),
                elsner_device_part(), make_elsner_block),
        dev_row(911, "CZT_Logic_Control_Rollo", "zt-logik-funktionen-rollo.html",
                next_middle(dev_start(604, "Rollosteuerung", no)), rollo_device_part(911)),
        dev_row(912, "CZT_Logic_Control_Raffstore", "zt-logik-funktionen-raffstore.html",
                next_middle(dev_start(604, "RolloSteuerung", no)), rollo_device_part(912)),
        dev_row(913, "CZT_Logic_Control_Jablotron", "zt-logik-funktionen-jablotron.html",
                jablotron_generator(dev_fixed(1700, "JABLOTRON", yes, G::k_exist_nothing)), jablotron_device_part(),
                make_jablotron_block),
        dev_row(917, "CZT_Logic_Control_Sentiotec", "zt-logik-funktionen-sentiotec.html",
                dev_start(1900, "Sauna", no), sentiotec_device_part()),
        dev_row(918, "CZT_Logic_Control_Alarmanzeige", "zt-logik-funktionen-alarmanzeige.html",
                dev_start(610, "Alarm Anzeige", G::k_apply_twice), alarmanzeige_device_part()),
        dev_row(919, "CZT_Logic_Control_ABI", "zt-logik-funktionen-abi.html",
                abi_generator(dev_start(1701, "ABI", yes)), abi_device_part()),
        dev_row(1903, "CZT_Logic_Control_Net_API", "zt-logik-funktionen-net-api.html", dev_none(),
                net_device_part(1903)),
        dev_row(1908, "CZT_Logic_Control_Ekey_Aktion_Einfach", "zt-logik-funktionen-e-key-aktion-einfach.html",
                dev_start(1600, "EKEY AKTION", yes), ekey_action_device_part()),
        dev_row(1920, "CZT_Logic_Control_IP_Cam_Snapshot", "zt-logik-funktionen-ip-cam-snapshot.html",
                keep_name_breaks(dev_start(619, "CAM SNAPSHOT", no)), ip_cam_snapshot_device_part(),
                make_ip_cam_snapshot_block),
        dev_row(1921, "CZT_Logic_Control_Open_Weather", "zt-logik-funktionen-online-wetter.html",
                open_weather_generator(dev_start(1401, "ONLINE WETTER", yes)), open_weather_device_part(),
                make_open_weather_block),
        dev_row(1922, "CZT_Logic_Control_WR_Fronius", "zt-logik-funktionen-wr-fronius.html",
                web_data_generator(dev_middle(1501, "Fronius JSON API", yes)), web_data_device_part(1922),
                make_web_data_block),
        dev_row(1923, "CZT_Logic_Control_Keba", "zt-logik-funktionen-keba.html",
                dev_middle(1601, "KEBA", no, G::k_exist_middle), keba_device_part()),
        dev_row(1924, "CZT_Logic_Control_JSON", "zt-logik-funktionen-json.html",
                web_data_generator(dev_middle(1602, "JSON API", yes)), web_data_device_part(1924),
                make_web_data_block),
        dev_row(9111, "CZT_Logic_Control_Rollo_KNX", "zt-logik-funktionen-rollo-knx.html",
                next_middle(dev_start(604, "Rollosteuerung", no)), rollo_device_part(9111)),
        dev_row(9112, "CZT_Logic_Control_Raffstore_KNX", "zt-logik-funktionen-raffstore-knx.html",
                next_middle(dev_start(604, "RolloSteuerung", no)), rollo_device_part(9112)),
    };
    return {rows, zt_device_count(rows)};
}

// The factory for rows without a maker. The description is tested first because the constructor
// dereferences it.
CZT_Logic_Control *make_device_block(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    const ZT_Logic_Device_Row *row = device_logic_row(record.m_typ);
    if (!row || !row->part.desc)
        return nullptr;
    return new CZT_Logic_Control_Device(container, record, *row);
}

} // namespace

int device_logic_row_count()
{
    return dev_rows().count;
}

// An index out of range is clamped, not refused: with 25 rows, -1 gives the row of 901 and 30
// gives that of 9112. Loops must stop at device_logic_row_count().
const ZT_Logic_Device_Row &device_logic_row_at(int index)
{
    const Dev_Table t = dev_rows();
    return t.rows[qBound(0, index, t.count - 1)];
}

// A linear search by id that relies on no order; an id without a row, such as 914, gives null.
const ZT_Logic_Device_Row *device_logic_row(int type_id)
{
    const Dev_Table t = dev_rows();
    for (int i = 0; i < t.count; ++i)
        if (t.rows[i].type_id == type_id)
            return &t.rows[i];
    return nullptr;
}

// The maker is tested before the description because a row can have both. With the tests swapped,
// 910 would be built as a plain CZT_Logic_Control_Device and lose its changing outputs.
void register_device_logic_blocks()
{
    const Dev_Table t = dev_rows();
    for (int i = 0; i < t.count; ++i) {
        const ZT_Logic_Device_Row &row = t.rows[i];
        if (row.maker)
            register_logic_control_class(row.type_id, row.maker);
        else if (row.part.desc)
            register_logic_control_class(row.type_id, make_device_block);
    }
}

// The row must have a description and must outlive the block, since only a reference is kept. The
// blind rows name a shared caption context; a part without one, like that of 918, falls back to
// the class name.
CZT_Logic_Control_Device::CZT_Logic_Control_Device(CZT_Logic_Control_Container *container,
                                                   const ZT_LOGIC_Control &record, const ZT_Logic_Device_Row &row)
    : CZT_Logic_Control_Generating(container, record, row.part.context ? row.part.context : row.class_name,
                                   *row.part.desc, row.generator),
      m_row(row)
{
}

QString CZT_Logic_Control_Device::help_page_name()
{
    return QString::fromLatin1(m_row.help_page);
}
