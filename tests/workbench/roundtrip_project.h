// The round-trip project of the workbench test: every visual control type
// and every logic block type of the type tables, each with the links it can
// hold (logic blocks, block parameters, pages, popup containers, scenes,
// clocks, cameras, group addresses) and connections between the blocks.
// Made in two steps, as a user would: the store writes the addresses,
// scenes, clocks, cameras and the building; the editors of a real workbench
// window then place every type through their palette operations and link
// it. tests/data/workbench/README.txt says how the kept copy is remade.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class CZT_Forgel_Main_Dev;

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QTabWidget>

#include "editor/zt_gui_main_form.h"
#include "gui/classic/zt_gui_control_alarmanzeige.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_aw_sim.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_beschattung.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_bwm.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_codeschalter.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_hausstatus.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_hmlo.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_raumregler.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgb.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rollo.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seite_titel.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel_gruppe.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel_slider.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_szene_einzel.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_szene_gruppe.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_uhr.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_anzeige.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_sicherheit.h"
#include "gui/house_state/zt_gui_control_app_heizkreis.h"
#include "gui/house_state/zt_gui_control_app_open_weather.h"
#include "gui/house_state/zt_gui_control_app_rgb.h"
#include "gui/tiles/zt_gui_control_app_raumr.h"
#include "logic/framework/zt_logic_connections.h"
#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_main_form.h"
#include "model/zt_gui_types.h"
#include "model/zt_logic_types.h"
#include "shell/zt_dlg_settings.h"
#include "store/zt_project_store.h"
#include "workbench/zt_forgel_main_dev.h"

namespace rt {

// A fixed GUID: "{0000d1c0-0000-4000-8000-<n, 12 digits>}".

// Where each kind of link of a visual type lives.
struct Gui_Link {
    enum Kind { block, block_param, page, page_list, popup, scene, clock, camera };
    int gui_type;
    // Index into the control's m_list_param; link() checks it against the size of the list.
    int param;
    Kind kind;
    // For block_param it is also the type of the linked block, and for popup it is the visual type
    // of the container to open. The other kinds leave it at 0.
    int logic_type; // block: the linked block's type
};


namespace {

// Pages of the project.
enum {
    k_gui_page = 100,   // four visualisation pages from here
    k_logic_page = 200, // logic A, logic B, the sub-programme
    k_scene = 10,
    k_clock = 20,
    k_camera = 30,
    k_control = 1000,   // + type id
    k_child = 3000,     // + n: controls inside containers
    k_block = 5000,     // + type id
    k_connection = 20000,
};
// Used as the array size, the modulus for page links and the loop limit in controls(), so a
// further page also needs a name there and a case in gui_page_of().
const int k_gui_pages = 4;
// Index of the sub-programme among the three logic pages, not a GUID number.
const int k_up_page = 2;
// The block whose parameter the logic-parameter control shows.
const int k_param_block_type = 1920;

// Spreads n over main groups 1 and 2, middle groups 0 and 1 and sub-addresses 1 to 100. For n =
// 310: 310 / 200 is 1, giving main group 2; 310 / 100 is 3, giving middle group 1; the remainder
// 10 gives 11, so the address is 2/1/11.
ZT_Addr address_of(int n)
{
    return ZT_Addr(1 + (n / 200) % 2, (n / 100) % 2, 1 + n % 100);
}

// 2 main groups times 2 middle groups times 100 sub-addresses: from n = 400 on, address_of()
// starts to repeat.
const int k_addresses = 400;

// Chooses the visualisation page by type id range. Page 0 takes ids below 106 and from 120 to
// 1103, page 1 the rest below 1500, page 2 ids 1500 to 1528 and page 3 those above. Type 1116 lies
// in the range of page 1, so it has to be caught by the first test.
int gui_page_of(int type_id)
{
    if (type_id < 106 || (type_id >= 120 && type_id < 1104) || type_id == 1116)
        return 0;
    if (type_id < 1500)
        return 1;
    if (type_id <= 1528)
        return 2;
    return 3;
}

// Types 1001 and 1002 go to the sub-programme. The others are split by their position in the type
// table, not by id: of 101 types, positions 0 to 49 go to page 0 and 50 to 100 to page 1.
int logic_page_of(int type_id, int index, int count)
{
    if (type_id == 1001 || type_id == 1002)
        return k_up_page;
    return index < count / 2 ? 0 : 1;
}

} // namespace

// The number is filled up with zeros to 12 digits, so guid(5918) ends in 000000005918. Since
// nothing is random, a link can be written before its target exists, and a remade project gets the
// same GUIDs.
inline QByteArray guid(int n)
{
    return QByteArray("{0000d1c0-0000-4000-8000-") + QByteArray::number(n).rightJustified(12, '0') + '}';
}

// The table is built on the first call and kept. A row is the visual type, the parameter index,
// the kind and the target type. A block row needs its logic type among those placed by blocks(),
// and a popup row needs a type flagged as a container; otherwise link() stops with an error.
inline const QList<Gui_Link> &gui_links()
{
    using H = Gui_Link;
    static const QList<Gui_Link> links = {
        {20, 11, H::block, 918},
        {1103, 14, H::block_param, k_param_block_type},
        {1116, 10, H::block, 1920},
        {117, 10, H::block, CZT_Gui_Control_App_Raumr::k_logic_type},
        {CZT_Gui_Control_App_Rgb::k_gui_type, 11, H::block, CZT_Gui_Control_App_Rgb::k_logic_type},
        {CZT_Gui_Control_App_Heizkreis::k_gui_type, 10, H::block, CZT_Gui_Control_App_Heizkreis::k_logic_type},
        {CZT_Gui_Control_App_Open_Weather::k_gui_type_dark, 25, H::block,
         CZT_Gui_Control_App_Open_Weather::k_logic_type},
        {CZT_Gui_Control_App_Open_Weather::k_gui_type, 25, H::block, CZT_Gui_Control_App_Open_Weather::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_Dimmer::k_gui_type, 14, H::block,
         CZT_Gui_Control_App_Hausstatus_Dimmer::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_Rollo::k_gui_type, 14, H::block,
         CZT_Gui_Control_App_Hausstatus_Rollo::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_Raumregler::k_gui_type, 14, H::block,
         CZT_Gui_Control_App_Hausstatus_Raumregler::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_Hausstatus::k_gui_type, 10, H::block,
         CZT_Gui_Control_App_Hausstatus_Hausstatus::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::k_gui_type, 14, H::block,
         CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_HMLO::k_gui_type, 10, H::block,
         CZT_Gui_Control_App_Hausstatus_HMLO::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_BWM::k_gui_type, 10, H::block,
         CZT_Gui_Control_App_Hausstatus_BWM::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_RGB::k_gui_type, 11, H::block,
         CZT_Gui_Control_App_Hausstatus_RGB::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_Beschattung::k_gui_type, 10, H::block,
         CZT_Gui_Control_App_Hausstatus_Beschattung::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::k_gui_type, 15, H::block,
         CZT_Gui_Control_App_Hausstatus_WS_Sicherheit::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_WS_Anzeige::k_gui_type, 25, H::block,
         CZT_Gui_Control_App_Hausstatus_WS_Anzeige::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_Szene_Einzel::k_gui_type, 13, H::scene, 0},
        {CZT_Gui_Control_App_Hausstatus_Szene_Einzel::k_gui_type, 14, H::block,
         CZT_Gui_Control_App_Hausstatus_Szene_Einzel::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_Codeschalter::k_gui_type, 11, H::block,
         CZT_Gui_Control_App_Hausstatus_Codeschalter::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_RGBW::k_gui_type, 10, H::block,
         CZT_Gui_Control_App_Hausstatus_RGBW::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::k_gui_type, 10, H::block,
         CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_AW_Sim::k_gui_type, 10, H::block,
         CZT_Gui_Control_App_Hausstatus_AW_Sim::k_logic_type},
        {CZT_Gui_Control_App_Hausstatus_Uhr::k_gui_type, 10, H::clock, 0},
        {111, 7, H::clock, 0},
        {116, 5, H::camera, 0},
        {115, 8, H::scene, 0},
        {110, 7, H::page, 0},
        {121, 11, H::page, 0},
        {CZT_Gui_Control_App_Hausstatus_Seitenwechsel::k_gui_type, 15, H::page, 0},
        {CZT_Gui_Control_App_Hausstatus_Seite_Titel::k_gui_type, 15, H::page, 0},
        {CZT_Gui_Control_App_Hausstatus_Seite_Titel::k_gui_type_plain, 15, H::page, 0},
        {CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Gruppe::k_gui_type, 10, H::page, 0},
        {CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::k_gui_type, 17, H::page_list, 0},
        {200, 0, H::popup, 201},
        {202, 0, H::popup, 201},
        {1513, 0, H::popup, 1514},
        {1515, 0, H::popup, 1514},
    };
    return links;
}

// The first step: a project file with its records but no pages.
inline bool write_base(const QString &path)
{
    // Starts from nothing, so that records of an earlier run cannot stay in the file.
    QFile::remove(path);
    ZT_Project_Store s;
    if (!s.load(QFile::encodeName(path)))
        return false;
    s.create_tables();
    ZT_Project &p = s.m_project;
    p.m_str_name = "Rundgang";
    p.m_str_gud = guid(1);
    p.m_str_comment = "Jeder Typ der Typtabellen mit seinen Verknüpfungen";
    ZT_Project::_room room;
    room.m_str_name = "Wohnen";
    // This visualisation page does not exist yet. The link becomes valid when controls() makes its
    // first page with the same GUID.
    room.m_gui = {guid(k_gui_page)};
    room.m_logic = {guid(k_logic_page)};
    ZT_Project::_floor floor;
    floor.m_str_name = "Erdgeschoss";
    floor.m_rooms = {room};
    ZT_Project::_building building;
    building.m_str_name = "Haus";
    building.m_floors = {floor};
    p.m_buildings = {building};

    s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(1, "Erdgeschoss"));
    s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(2, "Obergeschoss"));
    // Creates the four middle groups that address_of() can produce, before the addresses that
    // belong to them.
    for (int hg : {1, 2})
        for (int mg : {0, 1})
            s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(hg, mg, "Gruppe " + QByteArray::number(mg)));
    const int types[] = {1, 5, 6, 9, 14};
    for (int n = 0; n < k_addresses; ++n) {
        const ZT_Addr a = address_of(n);
        // The five types take turns along n, so address 7 gets types[2], which is 6.
        ZT_Addr_Db db(a.hg, a.mg, a.ug, "Adresse " + QByteArray::number(n), types[n % 5]);
        if (n % 7 == 0)
            db.add_listen_address(address_of((n + 1) % k_addresses));
        db.m_fread_init = n % 3 == 0;
        s.m_addr_tree.add_or_update_addr_db(db);
    }

    for (int i = 0; i < 2; ++i) {
        // The first scene, "Abend", gets number 10 and address 300, which is 2/1/1; "Morgen" gets
        // 11 and 2/1/2.
        ZT_Settings_Scene::Scene scene;
        scene.m_str_name = i ? "Morgen" : "Abend";
        scene.m_str_guid = guid(k_scene + i);
        scene.m_addr_bit_load = address_of(300 + i);
        s.m_settings_scene.m_list_scene.append(scene);
    }
    ZT_Settings_Clock::Clock clock;
    clock.m_str_name = "Rollläden";
    clock.m_str_guid = guid(k_clock);
    clock.m_addr_db_write = address_of(310);
    ZT_Settings_Clock::Timer timer;
    timer.m_str_name = "Morgens";
    timer.m_hour = 7;
    timer.m_fwekday[1] = true;
    timer.m_value = 1;
    // Refers to the first scene by its GUID, so the timer holds a link as well.
    timer.m_str_scene = guid(k_scene);
    clock.m_list_timer.append(timer);
    s.m_settings_clock.m_list_clock.append(clock);
    ZT_Settings_IP_Cam::Cam cam;
    cam.m_str_name = "Eingang";
    cam.m_str_guid = guid(k_camera);
    cam.m_str_url = "http://127.0.0.1/cam";
    s.m_settings_ip_cam.m_list_cam.append(cam);

    const char *logic_names[] = {"Logik A", "Logik B", "Unterprogramm"};
    // The order matters: blocks() addresses the open pages by the index used here, and only the
    // page at k_up_page gets type 1.
    for (int i = 0; i < 3; ++i) {
        ZT_LOGIC_Page page;
        page.m_str_guid = guid(k_logic_page + i);
        page.m_str_caption = logic_names[i];
        page.m_typ = i == k_up_page ? 1 : 0;
        page.m_start_verz = 100 * i;
        s.m_logic_pages.append(page);
    }
    const bool ok = s.save(false, true);
    // Closed whether or not the save worked, so that the window can open the file next.
    s.close_project();
    return ok;
}

namespace {

// Places and links the types in the window's editors. blocks() has to run first: it fills
// block_guid, which link() reads while controls() is working. The window and the error text belong
// to the caller and must outlive this object.
struct Filler {
    Filler(CZT_Forgel_Main_Dev *window, QString *text) : w(window), error(text) {}
    CZT_Forgel_Main_Dev *w;
    QString *error;
    // Runs on through blocks and controls, so neighbouring pins get different addresses; after 400
    // the sequence starts again.
    int next_address = 0;
    // Numbers the controls inside containers, which all have type 0 and so cannot take their GUID
    // from the type.
    int children = 0;
    // Filled by blocks() under the logic type id; a type that was not placed gives an empty value,
    // which link() reports.
    QHash<int, QByteArray> block_guid;      // block type -> GUID
    QHash<int, QByteArray> container_guid;  // container type -> GUID

    ZT_Addr take_address() { return address_of(next_address++ % k_addresses); }

    // Returns false so that a caller can store the text and leave in a single statement.
    bool fail(const QString &text)
    {
        *error = text;
        return false;
    }

    bool blocks();
    bool controls();
    bool link(CZT_Gui_Control *c);
};

// Goes over the pages twice: first it places one block of each type, then it connects them,
// because a connection needs the following block to exist.
bool Filler::blocks()
{
    const QList<CZT_Logic_Control_Container *> pages = w->logic_form()->containers();
    // The pages are used by index below, so the window must have the base project with its three
    // logic pages open.
    if (pages.size() != 3)
        return fail(QStringLiteral("%1 logic pages").arg(pages.size()));
    QList<CZT_Logic_Control *> placed[3];
    const int count = logic_type_count();
    for (int i = 0; i < count; ++i) {
        const int type = logic_type_at(i).id;
        const int p = logic_page_of(type, i, count);
        const int n = placed[p].size();
        // Eight blocks to a row, 280 apart across and 260 down. The block with n = 10 stands in
        // column 2 of row 1, at 580, 280.
        CZT_Logic_Control *b = pages[p]->create_new_block(type, 20 + (n % 8) * 280, 20 + (n / 8) * 260);
        if (!b)
            return fail(QStringLiteral("block type %1").arg(type));
        // Replaces the GUID the editor gave, before it is noted for the visual controls.
        b->record().m_str_guid = guid(k_block + type);
        block_guid.insert(type, b->record().m_str_guid);
        placed[p].append(b);
    }
    int connection = 0;
    // Each page is chained on its own, so no connection leads from one page to another; the
    // counter runs on, which keeps the names unique across pages.
    for (const QList<CZT_Logic_Control *> &list : placed) {
        for (int i = 0; i < list.size(); ++i) {
            ZT_LOGIC_Control &r = list[i]->record();
            // The sub-programme call names its page.
            if (r.m_typ == 1000 && r.m_list_param.size() > 1)
                r.m_list_param[1].m_str_value = guid(k_logic_page + k_up_page);
            // Each block's output drives the next block's input by name.
            if (i + 1 < list.size() && !r.m_list_io_output.isEmpty() &&
                !list[i + 1]->record().m_list_io_input.isEmpty()) {
                const QByteArray name = k_logic_connection_prefix + guid(k_connection + connection++);
                // Two pins are connected by carrying the same name in their comment, so both ends
                // must get the identical text.
                r.m_list_io_output[0].io.m_str_comment = name;
                list[i + 1]->record().m_list_io_input[0].io.m_str_comment = name;
            }
            // The last input and output of larger blocks are group addresses.
            if (r.m_list_io_input.size() > 1)
                r.m_list_io_input.last().io.set_address(take_address());
            if (r.m_list_io_output.size() > 1)
                r.m_list_io_output.last().io.set_address(take_address());
            // Comes after all changes to this block: the name on its first input was set in the
            // round before, its output and addresses in this one.
            list[i]->refresh_pin_addresses();
        }
    }
    // Called once, after GUIDs, connections and addresses are all in the records.
    w->logic_form()->sync_pages(true);
    return true;
}

// Fills the addresses and links of one control. It needs the GUIDs of the blocks and containers,
// so it runs only after all of them are placed. It returns false, with the text set, if a row
// names a parameter the control does not have or a target that was not placed.
bool Filler::link(CZT_Gui_Control *c)
{
    ZT_GUI_Control &r = c->m_record;
    for (ZT_GUI_Control::_addr &a : r.m_list_addr)
        a.m_addr = take_address();
    // A fifth of the type ids get an address for disabling and another fifth one for hiding: 20
    // gets the first, 111 the second and 117 neither.
    if (r.m_typ % 5 == 0)
        r.m_addr_disable = take_address();
    if (r.m_typ % 5 == 1)
        r.m_addr_hide = take_address();
    // The loop goes on after a match, since one type can have several rows, such as a scene and a
    // block.
    for (const Gui_Link &l : gui_links()) {
        if (l.gui_type != r.m_typ)
            continue;
        if (l.param >= r.m_list_param.size())
            return fail(QStringLiteral("type %1 has no parameter %2").arg(r.m_typ).arg(l.param));
        QByteArray &value = r.m_list_param[l.param].m_str_value;
        switch (l.kind) {
        case Gui_Link::block:
            value = block_guid.value(l.logic_type);
            break;
        case Gui_Link::block_param:
            value = block_guid.value(l.logic_type);
            // The parameter after the block's GUID says which of the block's parameters is meant.
            // For type 1103, parameter 14 gets the GUID and 15 gets "1".
            if (l.param + 1 < r.m_list_param.size())
                r.m_list_param[l.param + 1].m_str_value = "1";
            break;
        case Gui_Link::page:
            // Spreads the targets over the four pages: type 110 gives 111 % 4 = 3 and so
            // guid(103), type 121 gives 2 and guid(102).
            value = guid(k_gui_page + (r.m_typ + 1) % k_gui_pages);
            break;
        case Gui_Link::page_list:
            // Each entry of the list ends in a semicolon, the last one included.
            value = guid(k_gui_page) + ';' + guid(k_gui_page + 1) + ';';
            break;
        case Gui_Link::popup:
            // The column named logic_type holds the container's visual type here, such as 201 or
            // 1514.
            value = container_guid.value(l.logic_type);
            break;
        case Gui_Link::scene:
            // Even types get the first scene, odd ones the second; type 115 is linked to guid(11).
            value = guid(k_scene + r.m_typ % 2);
            break;
        case Gui_Link::clock:
            value = guid(k_clock);
            break;
        case Gui_Link::camera:
            value = guid(k_camera);
            break;
        }
        // guid() never returns an empty text, so this catches a block or container type missing
        // from the tables filled earlier.
        if (value.isEmpty())
            return fail(QStringLiteral("type %1: nothing to link").arg(r.m_typ));
    }
    return true;
}

// Works in three steps: make the pages, place all controls, then link them and apply their
// properties. A control that cannot be made ends the run with its type in the error text.
bool Filler::controls()
{
    const char *names[k_gui_pages] = {"Klassisch", "Kacheln", "Hausstatus", "Weitere"};
    QList<CZT_Gui_Control_Container *> pages;
    for (int i = 0; i < k_gui_pages; ++i) {
        ZT_GUI_Page page;
        page.m_str_guid = guid(k_gui_page + i);
        page.m_str_caption = names[i];
        page.m_str_bg_color = "191919";
        // The last page is the odd one out, narrow and tall with its own orientation; its width of
        // 416 has room for a single column of controls.
        page.m_page_orientation = i == 3 ? 1 : 0;
        page.m_width = i == 3 ? 416 : 1280;
        page.m_height = i == 3 ? 1800 : 1100;
        page.m_width_virt = page.m_width + 100;
        page.m_height_virt = page.m_height + 100;
        // Only the second page carries a user list, so both the filled and the empty case are in
        // the project.
        page.m_str_users = i == 1 ? "root;gast;" : "";
        CZT_Gui_Control_Container *c = w->gui_form()->add_page_tab(page);
        if (!c)
            return fail(QStringLiteral("page %1").arg(i));
        pages.append(c);
    }
    int per_page[k_gui_pages] = {};
    QList<CZT_Gui_Control *> made;
    int types = 0;
    const ZT_Gui_Type *rows = gui_types(&types);
    // The containers first, so that the popup buttons find theirs.
    QList<int> order;
    // Two passes over the table keep its order within each group, which also decides the grid
    // position of each control.
    for (int i = 0; i < types; ++i)
        if (rows[i].flags & k_gui_type_container)
            order.append(rows[i].id);
    for (int i = 0; i < types; ++i)
        if (!(rows[i].flags & k_gui_type_container))
            order.append(rows[i].id);
    for (int type : qAsConst(order)) {
        const int p = gui_page_of(type);
        const int n = per_page[p]++;
        const int columns = p == 3 ? 1 : 4;
        // Each page counts its own controls. On a page with four columns n = 5 gives column 1 of
        // row 1, at 320, 100; on the last page it gives column 0 of row 5, at 10, 460.
        CZT_Gui_Control *c = pages[p]->new_control(type, 10 + (n % columns) * 310, 10 + (n / columns) * 90);
        if (!c)
            return fail(QStringLiteral("control type %1").arg(type));
        c->m_record.m_str_guid = guid(k_control + type);
        if (gui_type_flags(type) & k_gui_type_container) {
            container_guid.insert(type, c->m_record.m_str_guid);
            // One control inside each container.
            CZT_Gui_Control *child = pages[p]->new_control(0, 4, 4);
            if (!child)
                return fail(QStringLiteral("child of %1").arg(type));
            child->m_record.m_str_guid = guid(k_child + children++);
            child->m_record.m_str_guid_parent_control = c->m_record.m_str_guid;
            child->m_record.m_width = 60;
            child->m_record.m_height = 20;
            child->m_record.m_str_name = "Im Behälter";
            // Needs the parent's GUID in the child's record, and the parent must already carry its
            // final one, so both are set before this call.
            child->attach_to_parent();
            made.append(child);
        }
        made.append(c);
    }
    // Values of their own in the last parameters a control declares: the
    // value and message control's sixteenth entry lies past index 63.
    struct Value {
        int gui_type, param;
        const char *text;
    };
    const Value values[] = {{18, 70, "Sechzehn"}, {18, 71, "99"}, {18, 72, "00FF00"}};
    // Linking waits until all controls stand, so container_guid is complete by then; the children
    // in the containers are linked as well.
    for (CZT_Gui_Control *c : qAsConst(made)) {
        if (!link(c))
            return false;
        for (const Value &v : values)
            if (c->m_record.m_typ == v.gui_type && v.param < c->m_record.m_list_param.size())
                c->m_record.m_list_param[v.param].m_str_value = v.text;
        // Comes after the last change to the record, so the control takes up links and texts
        // together.
        c->apply_properties();
    }
    w->gui_form()->sync_pages(true);
    return true;
}

} // namespace

// The second step, on the window that has the base project open: pages,
// blocks and controls of every type with their links and connections.
// False when a type could not be placed.
inline bool fill(CZT_Forgel_Main_Dev *window, QString *error)
{
    // The settings object may not exist, in which case there is nothing to switch off.
    if (g_settings)
        g_settings->m_warning_schweiz = 0;
    Filler f(window, error);
    // The order is required, since the controls link to the blocks; if blocks() fails, controls()
    // is not run and the error text stays that of the blocks.
    return f.blocks() && f.controls();
}

} // namespace rt
