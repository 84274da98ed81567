// Writes the shipped project template "Haus.ztp": a small house with a few
// group addresses, one visualisation page with a switch, a dimmer and a
// value tile, and one logic page with an AND block, through the project
// store itself.
//   zt_make_house_template <target file>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <cstdio>

#include "store/zt_project_store.h"

namespace {

// The guids are fixed, so two runs write the same ids. This one is both the page's own guid and
// the parent guid of its three tiles, which is how a tile names its page.
const char k_house_page[] = "{6f1d2a40-5b7e-4c1a-9d3e-000000000101}";
const char k_house_logic[] = "{6f1d2a40-5b7e-4c1a-9d3e-000000000201}";

// Fills the tree from the top down: main group 1, its middle groups 0 and 1, then the addresses,
// which name both levels by number.
void house_addresses(ZT_Project_Store &s)
{
    s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(1, "Erdgeschoss"));
    s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(1, 0, "Wohnen"));
    s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(1, 1, "Flur"));
    struct Row {
        int mg, ug;
        const char *name;
        int eis;
    };
    // The row {0, 3, "Dimmer Essen", 6} becomes address 1/0/3. house_page() and house_logic()
    // repeat these numbers by hand, so a renumbered row must be changed there too.
    const Row rows[] = {
        {0, 1, "Licht Wohnen", 1},         {0, 2, "Licht Wohnen RM", 1},  {0, 3, "Dimmer Essen", 6},
        {0, 4, "Dimmer Essen RM", 6},      {0, 5, "Temperatur Wohnen", 5}, {1, 1, "Bewegung Flur", 1},
        {1, 2, "Nacht", 1},                {1, 3, "Licht Flur", 1},
    };
    for (const Row &r : rows)
        s.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, r.mg, r.ug, r.name, r.eis));
}

// Adds the page first, then the tiles that name it as parent. In the value tile's format the "C"
// is a literal of its own, since directly after \xb0 it would be read as another hex digit.
void house_page(ZT_Project_Store &s)
{
    ZT_GUI_Page page;
    page.m_str_guid = k_house_page;
    page.m_str_caption = "Erdgeschoss";
    page.m_str_bg_color = "202020";
    add_or_update_gui_page(s.m_gui_pages, page);
    struct Tile {
        int typ;
        const char *name;
        int x;
        int ug_value, ug_feedback;
        // Parameter values from index 0; the tile declares the rest with
        // its defaults.
        QList<QByteArray> params;
    };
    // Switch, dimmer and value tile side by side.
    const Tile tiles[] = {{109, "Licht Wohnen", 40, 1, 2, {"Wohnen"}},
                          {108, "Dimmer Essen", 260, 3, 4, {"Essen"}},
                          {112, "Temperatur Wohnen", 480, 5, 0,
                           {"Temperatur", "", "", "191919", "FFFFFF", "", "%.1f \xc2\xb0" "C"}}};
    int n = 0;
    for (const Tile &t : tiles) {
        ZT_GUI_Control c;
        c.m_typ = t.typ;
        c.m_x = t.x;
        c.m_y = 40;
        // The x steps of 220 leave 20 between tiles of this width: the first ends at 40 + 200 =
        // 240 and the next starts at 260.
        c.m_width = 200;
        c.m_height = 200;
        c.m_str_name = t.name;
        // The counter supplies the last digit, giving guids that end in 111, 112 and 113. The
        // group keeps its 12 digits only up to nine tiles.
        c.m_str_guid = "{6f1d2a40-5b7e-4c1a-9d3e-00000000011" + QByteArray::number(++n) + "}";
        c.m_str_guid_parent_page = k_house_page;
        ZT_GUI_Control::_addr value;
        value.m_addr = ZT_Addr(1, 0, t.ug_value);
        c.m_list_addr.append(value);
        // A value's position is its parameter index: "191919" of the value tile lands at 3 and the
        // format at 6 only because places 1, 2 and 5 are filled too.
        for (const QByteArray &v : t.params) {
            ZT_GUI_Control::_param par;
            par.m_str_value = v;
            c.m_list_param.append(par);
        }
        // Zero means no feedback, so the value tile gets one address. Where there is one it must
        // follow the value address, as only the order tells the two apart.
        if (t.ug_feedback) {
            ZT_GUI_Control::_addr feedback;
            feedback.m_addr = ZT_Addr(1, 0, t.ug_feedback);
            c.m_list_addr.append(feedback);
        }
        add_or_update_gui_control(s.m_gui_pages, c);
    }
}

void house_logic(ZT_Project_Store &s)
{
    ZT_LOGIC_Page page;
    page.m_str_guid = k_house_logic;
    page.m_str_caption = "Flurlicht";
    add_or_update_logic_page(s.m_logic_pages, page);
    ZT_LOGIC_Control block;
    block.m_typ = 50; // AND
    block.m_x = 200;
    block.m_y = 120;
    block.m_str_guid = "{6f1d2a40-5b7e-4c1a-9d3e-000000000211}";
    block.m_str_guid_parent_page = k_house_logic;
    block.m_str_name = "Licht bei Bewegung in der Nacht";
    // Inputs 1/1/1 and 1/1/2 drive output 1/1/3. The comments repeat the names given in
    // house_addresses().
    for (int ug : {1, 2}) {
        ZT_LOGIC_Control::_io in;
        in.io.set_address(1, 1, ug);
        in.io.m_str_comment = ug == 1 ? "Bewegung Flur" : "Nacht";
        block.m_list_io_input.append(in);
    }
    ZT_LOGIC_Control::_io out;
    out.io.set_address(1, 1, 3);
    out.io.m_str_comment = "Licht Flur";
    block.m_list_io_output.append(out);
    add_or_update_logic_control(s.m_logic_pages, block);
}

} // namespace

// Builds the template in a file beside the target and swaps it in only after a good save. Exit
// code 0 is success, 1 a failure and 2 a wrong argument count.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zt_make_house_template <file>\n");
        return 2;
    }
    const QByteArray path = argv[1];
    const QByteArray temp = path + ".new";
    // A file left by a broken run would bring its old content into the new template. When there is
    // none, the failed remove does not matter.
    QFile::remove(QFile::decodeName(temp));
    bool ok = false;
    {
        // The file is made with its tables before the store reads it, so
        // that the read finds them empty.
        ZT_Project_Store fresh;
        const bool made = fresh.open(temp, true) && fresh.create_tables();
        // Closed whether or not the tables were made, so that the second store opens the file with
        // the first one done with it.
        fresh.close_project();
        ZT_Project_Store s;
        if (made && s.load(temp) && s.create_tables()) {
            s.m_project.m_str_gud = "{6f1d2a40-5b7e-4c1a-9d3e-000000000001}";
            s.m_project.m_str_name = "Haus";
            s.m_project.m_str_comment = "Ein kleines Haus: Licht, Dimmer und Temperatur im Erdgeschoss, "
                                        "Flurlicht in der Logik";
            s.m_project.m_str_filename = "Haus.ztp";
            house_addresses(s);
            house_page(s);
            house_logic(s);
            ok = s.save(true, true);
            if (!ok)
                std::fprintf(stderr, "zt_make_house_template: %s\n", s.get_last_error().constData());
        }
        s.close_project();
    }
    if (ok) {
        // QFile::rename() does not overwrite, so the old target has to go first.
        QFile::remove(QFile::decodeName(path));
        ok = QFile::rename(QFile::decodeName(temp), QFile::decodeName(path));
    }
    return ok ? 0 : 1;
}
