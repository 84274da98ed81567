// The settings popups of the house-state and comfort tiles, each through
// its real tile and the user's taps, against the fake controller: what an
// edit does to the tile's record (the record itself, or a copy that OK
// takes over), what the close box keeps, what OK sends, and OK offline
// (the change stays, the popup hides, a notice where the popup gives one).
#include "comfort_test_support.h"

#include <QTemporaryDir>

#include "gui/house_state/zt_gui_control_app_hausstatus_aw_sim.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_beschattung.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_beschattung_popups.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_bwm.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_bwm_popups.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_codeschalter.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer_popups.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_hausstatus.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_hmlo.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_hmlo_popups.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_raumregler.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_popups.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rgbw_sequ_popups.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rollo.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_szene_einzel.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_szene_gruppe.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_uhr.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_sicherheit.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_sicherheit_popups.h"
#include "gui/house_state/zt_gui_control_app_heizkreis.h"
#include "gui/house_state/zt_gui_control_app_heizkreis_popups.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_clock_list_model.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "support/test_registry.h"

using namespace comfort_test;

namespace {

using Brush = CZT_Gui_Control_Popup_Hausstatus_Brush;

// The centre is a QPointF and toPoint rounds each coordinate to the nearest integer, so a box of
// 25 by 10 at the origin is tapped at (13, 5).
QPoint mid_of(const QRectF &r)
{
    return r.center().toPoint();
}

// Calls f for the indices first to first + count - 1, so links(heat_port, 15, 7) asks for 15 to 21
// and gives 3/0/16 to 3/0/22. A count of zero gives an empty list. One address function can so
// serve a block's inputs and outputs with adjoining ranges.
QList<ZT_Addr> links(ZT_Addr (*f)(int), int first, int count)
{
    QList<ZT_Addr> out;
    for (int i = first; i < first + count; ++i)
        out.append(f(i));
    return out;
}

// One popup on its tile: the user's ways and what the test reads.
struct Case {
    Case()
    {
        // The tile types are registered here, before a recipe calls add(), because add() has the
        // page create the tile from a type number. The result of online.start() is kept in ok,
        // which the test checks before it opens a popup.
        register_operator_tiles();
        register_house_state_tiles();
        zt_init_house_state_resources();
        world.m_host.m_pages = {world.page()};
        ok = online.start();
    }
    // Clock_Case is handed out and destroyed through a unique_ptr to Case, so the destructor has
    // to be virtual for its project file to be released too.
    virtual ~Case() = default;
    // A tile made by the page from its record, fed with the client's messages.
    template <class T>
    T *add(int typ, int w, int h, const QMap<int, QByteArray> &params)
    {
        // The record must be complete before create_control, since the tile is made from it. typ
        // and T have to belong together: qobject_cast gives null when the page made a tile of
        // another class, and the recipes use the result at once.
        ZT_GUI_Control r = tile_record(typ, w, h);
        r.m_str_guid = "{policy-tile}";
        r.m_str_font = "Arial,12,50,0";
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            set_param(r, it.key(), it.value());
        CZT_Gui_Control *c = world.page()->create_control(r, true);
        feed_messages(online, c);
        online.m_watched = c;
        return qobject_cast<T *>(c);
    }
    // The 602 texts for the key since the last call (others marked).
    QList<QByteArray> written()
    {
        // A text has the form key, semicolon, record: with the key {a}, "{a};1,2" is returned as
        // "1,2". A text under another key stays in the list with its mark, so a record sent for
        // the wrong tile fails the comparison and does not vanish.
        QList<QByteArray> out;
        for (const QByteArray &t : sent_texts(online, 602))
            out.append(t.startsWith(key + ';') ? t.mid(key.size() + 1) : QByteArray("<other key> ") + t);
        // Clearing here is what makes the result count from the last call. The test also calls
        // sent() just to throw away what earlier steps have sent.
        online.m_fake.clear_received();
        return out;
    }
    // The tile's record as a settings text.
    void record_of(CTRL_Settings_Base *r)
    {
        // Key and reply are taken now, so receive later delivers the record as it was when the
        // recipe bound it, whatever the user has edited since. Values that a recipe sets on the
        // tile by hand are set before this call.
        key = r->get_guid();
        reply = r->serialize();
        // The lambda keeps a pointer to the tile's own settings object and serializes it at each
        // call, so the test sees the current state. The tile has to live as long as the case does.
        record = [r] { return r->serialize(); };
        // This lambda and the next hold the address of the case. A case must therefore not be
        // copied or moved once bound; the recipes keep it on the heap and pass on the unique_ptr.
        receive = [this] { return controller_sends(online, 601, key + ';' + reply); };
        sent = [this] { return written(); };
    }

    // The order of these members matters: online is built with a pointer to the host inside world,
    // so world has to be constructed first and is destroyed after it.
    Tile_World world;
    Online online{&world.m_host};
    Notices notices;
    bool ok = true;
    QByteArray key;
    QByteArray reply;
    std::function<QWidget *()> open;             // the user's way to the popup
    std::function<bool()> receive;               // the controller's 601
    std::function<void(QWidget *)> edit;         // one edit by the user
    std::function<QByteArray(QWidget *)> shown;  // what the popup shows
    std::function<QByteArray()> record;          // the tile's (or project's) record
    std::function<QList<QByteArray>()> sent;     // records sent since the last call
    std::function<void(QWidget *)> press_ok;
    // The same close action serves each recipe, as none replaces it. It relies on the popup being
    // a CZT_Gui_Control_Popup_Base, because the static_cast does not check that.
    std::function<void(QWidget *)> press_close = [](QWidget *p) {
        tap(p, static_cast<CZT_Gui_Control_Popup_Base *>(p)->close_rect().center());
    };
};

template <class P>
QByteArray copy_text(P *p)
{
    // auto makes r an object of its own, so serialize runs on that and not on what the popup
    // holds. In spite of the name, the helper also serves popups whose edits reach the tile's
    // record at once, such as the motion detector.
    auto r = p->m_copy.view();
    return r.serialize();
}

template <class P>
QByteArray settings_text(P *p)
{
    // Used for the two heating popups, which offer their record through shown_settings() and not
    // through m_copy. Here too a local object is serialized.
    auto r = p->shown_settings();
    return r.serialize();
}

// The grid popups share the brush: a tap on the first state cell that the
// brush changes; OK and the close box of the grid.
void brush_grid(Case &c, std::function<Brush *()> open)
{
    // Fills open, edit, shown and press_ok. The functions receive, record and sent come from
    // record_of, so a recipe for a grid needs both calls before the test can run it.
    c.open = [open] { return open(); };
    c.edit = [](QWidget *w) {
        auto *g = static_cast<Brush *>(w);
        // Finds the lowest of the four sub-cell bits that the grid uses: sub_cells of binary 0100
        // gives sub = 2. The taps below go to this part of each cell, as the other parts need not
        // exist in every grid.
        int sub = 0;
        while (sub < 4 && !(g->grid_row().sub_cells & (1u << sub)))
            ++sub;
        // Taps the twelve cells in turn and stops at the first whose shown mode changes, so one
        // edit changes one cell's mode. If no cell reacts, the brush box is tapped and the cells
        // are tried once more. If that fails as well, the record may stay as it was, and the test
        // then stops at its check that the edit changed something.
        for (int pass = 0; pass < 2; ++pass) {
            for (int r = 0; r < 3; ++r)
                for (int col = 0; col < 4; ++col) {
                    // The mode is read before the tap, because a cell that already holds the
                    // brush's mode shows no change and the search has to go on to the next one.
                    const int before = g->shown_mode(r, col);
                    tap(g, mid_of(g->get_cell_rect(r, col, sub)));
                    if (g->shown_mode(r, col) != before)
                        return;
                }
            // A brush that is off writes what the cells hold: switch it on.
            tap(g, mid_of(g->m_rect_brush_box));
        }
    };
    c.shown = [](QWidget *w) {
        auto *g = static_cast<Brush *>(w);
        // shown_record() hands out a const reference, while serialize is called on a non-const
        // object, hence the cast. This works on the grid's record itself and not on a copy, unlike
        // copy_text and settings_text.
        return const_cast<CTRL_Settings_Hausstatus_Base &>(g->shown_record()).serialize();
    };
    c.press_ok = [](QWidget *w) { tap(w, mid_of(static_cast<Brush *>(w)->ok_rect())); };
}

// Settings mode, then a tap on the tile at the point.
template <class T>
std::function<Brush *()> settings_tap(T *t, QPoint at, std::function<Brush *()> popup)
{
    // Everything is captured by value, so the function stays usable after the recipe has returned.
    // The mode is set at each call, because the test opens the popup three times and must not
    // depend on the mode left by the last closing. The popup is asked for after the tap, when the
    // tile has reacted.
    return [t, at, popup] {
        t->m_mode = 1;
        tap(t, at);
        return popup();
    };
}

std::unique_ptr<Case> presence_grid()
{
    auto c = std::make_unique<Case>();
    // The tile names its block by guid in a parameter, here number 10, so the logic page with the
    // block is put into the project before the tile is made. The other recipes keep the same
    // order.
    add_logic_page(c->world, "{lp}", {make_block(934, "{sim-block}", "Sim", {})});
    auto *t = c->add<CZT_Gui_Control_App_Hausstatus_AW_Sim>(1527, 300, 300, {{10, "{sim-block}"}});
    c->record_of(&t->m_settings);
    brush_grid(*c, settings_tap(t, QPoint(150, 150), [t]() -> Brush * { return t->m_popup_house_state.data(); }));
    return c;
}

// Indices start at 0 and addresses at 1: index 0 is 6/0/1 and index 8 is 6/0/9.
ZT_Addr sequ_addr(int i)
{
    return ZT_Addr(6, 0, i + 1);
}

CZT_Gui_Control_App_Hausstatus_RGBW_SEQU *sequ_tile(Case &c)
{
    // The nine addresses cover the block's ports without a gap: links(sequ_addr, 0, 2) gives the
    // inputs 6/0/1 and 6/0/2, links(sequ_addr, 2, 7) the outputs 6/0/3 to 6/0/9.
    for (int i = 0; i < 9; ++i)
        c.world.add_addr(6, 0, i + 1, "Sequenz", 14);
    add_logic_page(c.world, "{lp}", {io_block(933, "{sequ-block}", links(sequ_addr, 0, 2), links(sequ_addr, 2, 7))});
    auto *t = c.add<CZT_Gui_Control_App_Hausstatus_RGBW_SEQU>(1526, 300, 300, {{10, "{sequ-block}"}});
    c.record_of(&t->m_settings);
    return t;
}

std::unique_ptr<Case> sequence_grid()
{
    auto c = std::make_unique<Case>();
    auto *t = sequ_tile(*c);
    // The tap point is worked out once, while the recipe runs, so the tile must have its symbol
    // rectangle by then. The sequence list below works it out again at each opening.
    brush_grid(*c, settings_tap(t, mid_of(t->m_rect_symbol),
                                [t]() -> Brush * { return t->m_popup_house_state.data(); }));
    return c;
}

// The sequence list: a hold opens it, the endless box is the edit.
std::unique_ptr<Case> sequence_list()
{
    auto c = std::make_unique<Case>();
    auto *t = sequ_tile(*c);
    c->open = [t]() -> QWidget * {
        const QPoint at = mid_of(t->m_rect_symbol);
        press(t, at);
        // The hold is counted in ticks, so the test drives them by hand and need not wait in real
        // time. All k_hold_ticks calls have to fall between press and release; a release before
        // them would end the press too early for a hold.
        for (int i = 0; i < CZT_Gui_Control_App_Hausstatus_RGBW_SEQU::k_hold_ticks; ++i)
            t->tick(100);
        release(t, at);
        return t->m_popup_list.data();
    };
    c->edit = [](QWidget *w) {
        auto *l = static_cast<CZT_RGBW_SEQU_Popup_List *>(w);
        tap(l, mid_of(l->m_rect_endless));
    };
    c->shown = [](QWidget *w) { return copy_text(static_cast<CZT_RGBW_SEQU_Popup_List *>(w)); };
    c->press_ok = [](QWidget *w) { tap(w, mid_of(static_cast<CZT_RGBW_SEQU_Popup_List *>(w)->m_rect_ok)); };
    return c;
}

ZT_Addr heat_port(int i)
{
    return ZT_Addr(3, 0, i + 1);
}

CZT_Gui_Control_App_Heizkreis *heating_tile(Case &c)
{
    // 22 addresses for 15 inputs and 7 outputs: 3/0/1 to 3/0/15 go to the inputs and 3/0/16 to
    // 3/0/22 to the outputs. Changing one of the counts means changing the links calls below as
    // well.
    for (int i = 0; i < 22; ++i)
        c.world.add_addr(3, 0, i + 1, "Heizkreis", 14);
    add_logic_page(c.world, "{lp}",
                   {io_block(1111, "{heating-block}", links(heat_port, 0, 15), links(heat_port, 15, 7))});
    auto *t = c.add<CZT_Gui_Control_App_Heizkreis>(1123, 400, 100,
                                                   {{10, "{heating-block}"}, {9, "0"}, {6, "1"}, {7, "5"}, {8, "25"}});
    c.record_of(&t->m_settings);
    return t;
}

// The operating-mode popup: Hand is written at once.
std::unique_ptr<Case> heating_mode()
{
    auto c = std::make_unique<Case>();
    auto *t = heating_tile(*c);
    c->open = [t]() -> QWidget * {
        tap(t, QPoint(220, 50));
        return t->popup_betr();
    };
    c->edit = [](QWidget *w) {
        auto *b = static_cast<CZT_Gui_Control_App_Heizkreis_Popup_Betr *>(w);
        // Taps the box of the mode that is not set, so the edit changes the record whichever mode
        // the tile starts with. A tap on the box already chosen would leave nothing to compare.
        tap(b, mid_of(b->shown_settings().m_operating_mode ? b->m_rect_auto : b->m_rect_hand));
    };
    c->shown = [](QWidget *w) { return settings_text(static_cast<CZT_Gui_Control_App_Heizkreis_Popup_Betr *>(w)); };
    c->press_ok = [](QWidget *w) {
        tap(w, static_cast<CZT_Gui_Control_App_Heizkreis_Popup_Betr *>(w)->m_rect_ok.center());
    };
    return c;
}

// The time-programme popup through the gear: switching time 0 one hour
// later on the clock keyboard.
std::unique_ptr<Case> heating_programme()
{
    auto c = std::make_unique<Case>();
    auto *t = heating_tile(*c);
    c->open = [t]() -> QWidget * {
        tap(t, QPoint(220, 50));
        // There is no direct way to the programme: the tap opens the mode popup and its gear leads
        // on. If the first popup is missing, null goes back to the test, which fails there without
        // touching a null pointer.
        auto *b = t->popup_betr();
        if (!b)
            return nullptr;
        tap(b, mid_of(b->m_rect_gear));
        return t->popup_uhr();
    };
    c->edit = [](QWidget *w) {
        auto *u = static_cast<CZT_Gui_Control_App_Heizkreis_Popup_Uhr *>(w);
        // The keyboard is fetched after the tap on the time, which is what brings it up. Without a
        // visible keyboard the edit does nothing, and the test reports an unchanged record. The
        // new hour reaches the popup with the keyboard's own OK, which is not the popup's OK.
        tap(u, mid_of(u->m_rect_time[0]));
        CZT_Gui_Control_Popup_Keyboard_Clock *k = u->keyboard();
        if (!k || !k->isVisible())
            return;
        tap(k, k->m_list_key_rects[CZT_Gui_Control_Popup_Keyboard_Clock::Key_Hour_Plus].center());
        tap(k, k->m_list_key_rects[CZT_Gui_Control_Popup_Keyboard_Clock::Key_Ok].center());
    };
    c->shown = [](QWidget *w) { return settings_text(static_cast<CZT_Gui_Control_App_Heizkreis_Popup_Uhr *>(w)); };
    c->press_ok = [](QWidget *w) {
        tap(w, static_cast<CZT_Gui_Control_App_Heizkreis_Popup_Uhr *>(w)->m_rect_ok.center());
    };
    return c;
}

std::unique_ptr<Case> dimmer_grid()
{
    auto c = std::make_unique<Case>();
    dimmer_project(c->world);
    auto *t = c->add<CZT_Gui_Control_App_Hausstatus_Dimmer>(1500, 300, 300, {{14, k_block_guid}});
    t->m_level = 40;
    c->record_of(&t->m_settings);
    brush_grid(*c, settings_tap(t, QPoint(150, 150), [t]() -> Brush * { return t->m_popup_house_state.data(); }));
    return c;
}

CZT_Gui_Control_App_Hausstatus_Beschattung *shading_tile(Case &c)
{
    // The block gets one parameter, ten inputs 1/1/1 to 1/1/10 and six outputs 1/2/1 to 1/2/6.
    // Address records are added for the outputs alone; the inputs are just linked by number.
    ZT_LOGIC_Control b = make_block(922, "{shading-block}", "", {});
    ZT_LOGIC_Control::_param groups;
    groups.m_str_value = "2";
    b.m_list_param.append(groups);
    for (int i = 0; i < 10; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(ZT_Addr(1, 1, i + 1));
        b.m_list_io_input.append(io);
    }
    for (int i = 0; i < 6; ++i) {
        // The integer division gives two neighbouring outputs the same name: i = 0 and 1 become
        // Raffstore 1, 2 and 3 become Raffstore 2, 4 and 5 become Raffstore 3.
        c.world.add_addr(1, 2, i + 1, "Raffstore " + QByteArray::number(i / 2 + 1), 14);
        ZT_LOGIC_Control::_io io;
        io.io.set_address(ZT_Addr(1, 2, i + 1));
        b.m_list_io_output.append(io);
    }
    add_logic_page(c.world, "{lp}", {b});
    auto *t = c.add<CZT_Gui_Control_App_Hausstatus_Beschattung>(1516, 200, 200, {{10, "{shading-block}"}});
    c.record_of(&t->m_settings);
    return t;
}

// Settings mode, a tap, then button i of the shading menu.
QWidget *shading_menu(CZT_Gui_Control_App_Hausstatus_Beschattung *t, int i, QWidget *popup)
{
    // The caller reads the popup pointer before this function runs, so the popup must exist as
    // soon as the tile does; one made by the menu tap would arrive here as null. Whether the tap
    // really showed it is checked by the test, which asks for isVisible.
    t->m_mode = 1;
    tap(t, QPoint(100, 100));
    auto *menu = t->m_popup_menu.data();
    if (!menu || !menu->isVisible())
        return nullptr;
    // The index has to match the popup that was passed in: button 0 goes with the parameters, 1
    // with the groups and 2 with the automation grid.
    tap(menu, mid_of(menu->m_rect_button[i]));
    return popup;
}

std::unique_ptr<Case> shading_groups()
{
    auto c = std::make_unique<Case>();
    auto *t = shading_tile(*c);
    using Groups = CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe;
    c->open = [t]() { return shading_menu(t, 1, t->m_popup_groups.data()); };
    // Box 0 is tapped once. The edit goes straight to the tile's record, as the table of the test
    // expects, although the text shown is read through m_copy.
    c->edit = [](QWidget *w) { tap(w, mid_of(static_cast<Groups *>(w)->m_rect_box[0])); };
    c->shown = [](QWidget *w) { return copy_text(static_cast<Groups *>(w)); };
    c->press_ok = [](QWidget *w) { tap(w, static_cast<Groups *>(w)->m_rect_ok.center()); };
    return c;
}

std::unique_ptr<Case> shading_grid()
{
    auto c = std::make_unique<Case>();
    auto *t = shading_tile(*c);
    brush_grid(*c, [t]() { return static_cast<Brush *>(shading_menu(t, 2, t->m_popup_house_state.data())); });
    return c;
}

// Digits typed on a numeric keypad, then its OK.
void type_on(CZT_Gui_Control_Popup_Keyboard_10 *k, const QString &digits)
{
    // Maps a digit to its key on the assumption that Key_1 to Key_9 follow one another: '7' gives
    // Key_1 + 6, while '0' has a key of its own. The string may hold decimal digits only, because
    // digitValue is -1 for other characters and the index would be wrong.
    for (QChar d : digits) {
        const int key = d == '0' ? CZT_Gui_Control_Popup_Keyboard_10::Key_0
                                 : CZT_Gui_Control_Popup_Keyboard_10::Key_1 + d.digitValue() - 1;
        tap(k, k->m_list_key_rects[key].center());
    }
    tap(k, k->m_list_key_rects[CZT_Gui_Control_Popup_Keyboard_10::Key_Ok].center());
}

// The parameters popup: the second value of the first page on its keypad.
std::unique_ptr<Case> shading_parameters()
{
    using Params = CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung;
    auto c = std::make_unique<Case>();
    auto *t = shading_tile(*c);
    c->open = [t]() { return shading_menu(t, 0, t->m_popup_parameters.data()); };
    c->edit = [](QWidget *w) {
        auto *p = static_cast<Params *>(w);
        int n = 0;
        // The table of value cells belongs to the popup's code, and its length in n is not needed
        // here. cells[1] is the second entry, so the table must have at least two, and its value
        // must not already be 200 or the edit would change nothing.
        const ZT_Shading_Value_Cell *cells = zt_shading_value_cells(&n);
        tap(p, mid_of(p->value_rect(cells[1])));
        if (p->m_keyboard && p->m_keyboard->isVisible())
            type_on(p->m_keyboard, QStringLiteral("200"));
    };
    // The popup works on the tile's own record, so that record is what counts as shown. This is
    // also why the close box has to bring the old values back for this popup.
    c->shown = [t](QWidget *) { return t->m_settings.serialize(); };
    c->press_ok = [](QWidget *w) { tap(w, mid_of(static_cast<Params *>(w)->cell(13, 4, 1, 4, 5))); };
    return c;
}

CZT_Gui_Control_App_Hausstatus_BWM *motion_tile(Case &c)
{
    for (int i = 0; i < 10; ++i)
        c.world.add_addr(2, 0, 1 + i, "BWM " + QByteArray::number(i), 14);
    QList<ZT_Addr> in, out;
    // Both lists are lvalues of the same type, so the choice yields the list itself and append
    // changes it. 2/0/1 to 2/0/5 become inputs and 2/0/6 to 2/0/10 outputs.
    for (int i = 0; i < 10; ++i)
        (i < 5 ? in : out).append(ZT_Addr(2, 0, 1 + i));
    add_logic_page(c.world, "{lp}", {io_block(916, "{bwm-block}", in, out)});
    auto *t = c.add<CZT_Gui_Control_App_Hausstatus_BWM>(1511, 200, 80, {{0, "Flur"}, {6, "1"}, {10, "{bwm-block}"}});
    c.record_of(&t->m_settings);
    return t;
}

// Settings mode, a tap on the icon, then a button of the menu.
QWidget *motion_menu(CZT_Gui_Control_App_Hausstatus_BWM *t, bool detector)
{
    t->m_mode = 1;
    tap(t, t->m_rect_icon.center());
    auto *menu = t->m_popup_settings.data();
    if (!menu || !menu->isVisible())
        return nullptr;
    tap(menu, mid_of(detector ? menu->m_rect_detector : menu->m_rect_house_state));
    // The two popups have different types; casting one arm to QWidget lets the other convert to it
    // as well. Here the pointer is read after the menu tap, unlike in the shading menu.
    return detector ? static_cast<QWidget *>(t->m_popup_detector.data()) : t->m_popup_house_state.data();
}

std::unique_ptr<Case> motion_detector()
{
    using Melder = CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder;
    auto c = std::make_unique<Case>();
    auto *t = motion_tile(*c);
    c->open = [t]() { return motion_menu(t, true); };
    c->edit = [](QWidget *w) {
        auto *d = static_cast<Melder *>(w);
        // A rectangle may be empty when its box is not laid out for this tile, and a tap there
        // would hit nothing. The first real box is tapped and the loop ends, so one edit is one
        // change. If all are empty, the record stays as it is and the test fails.
        for (const QRectF &box : d->m_rect_check)
            if (!box.isEmpty()) {
                tap(d, mid_of(box));
                return;
            }
    };
    c->shown = [](QWidget *w) { return copy_text(static_cast<Melder *>(w)); };
    c->press_ok = [](QWidget *w) { tap(w, mid_of(static_cast<Melder *>(w)->m_rect_ok)); };
    return c;
}

std::unique_ptr<Case> motion_grid()
{
    auto c = std::make_unique<Case>();
    auto *t = motion_tile(*c);
    brush_grid(*c, [t]() { return static_cast<Brush *>(motion_menu(t, false)); });
    return c;
}

std::unique_ptr<Case> code_grid()
{
    auto c = std::make_unique<Case>();
    ZT_LOGIC_Control b;
    b.m_typ = 928;
    b.m_str_guid = "{code-block}";
    // Of the 34 addresses the first 26, 4/1/1 to 4/1/26, are inputs and the remaining eight,
    // 4/1/27 to 4/1/34, outputs. The third, 4/1/3, is given type number 11 where the others have
    // 14.
    for (int i = 0; i < 34; ++i) {
        c->world.add_addr(4, 1, i + 1, "Code", i == 2 ? 11 : 14);
        ZT_LOGIC_Control::_io io;
        io.io.set_address(ZT_Addr(4, 1, i + 1));
        (i < 26 ? b.m_list_io_input : b.m_list_io_output).append(io);
    }
    // The parameters are given a value but no key here, so their place in the list is all that
    // tells them apart. The order of these four texts must stay as it is.
    const QList<QByteArray> params{"10", "0,1,2,3,4,5,6,7,8,9", "Anna", "4"};
    for (const QByteArray &v : params) {
        ZT_LOGIC_Control::_param p;
        p.m_str_value = v;
        b.m_list_param.append(p);
    }
    add_logic_page(c->world, "{lp}", {b});
    auto *t = c->add<CZT_Gui_Control_App_Hausstatus_Codeschalter>(1521, 300, 300,
                                                                  {{5, "0"}, {11, "{code-block}"}, {15, "1"}});
    c->record_of(&t->m_settings);
    brush_grid(*c, settings_tap(t, QPoint(150, 150), [t]() -> Brush * { return t->m_popup_house_state.data(); }));
    return c;
}

// The sun popup of the mode tile: the morning offset typed on its keypad.
std::unique_ptr<Case> mode_calc()
{
    using Calc = CZT_Gui_Control_App_Hausstatus_Hausstatus_Popup_Calc;
    auto c = std::make_unique<Case>();
    ZT_LOGIC_Control b = make_block(914, "{mode-block}", "Haus", {});
    // Each input gets both a record in the project and a link in the block, under the same address
    // 2/0/1 to 2/0/3; the two have to be kept in step.
    for (int i = 0; i < 3; ++i) {
        c->world.add_addr(2, 0, i + 1, "Eingang", 14);
        ZT_LOGIC_Control::_io io;
        io.io.set_address(ZT_Addr(2, 0, i + 1));
        b.m_list_io_input.append(io);
    }
    ZT_LOGIC_Control::_param p;
    p.m_str_value = "0";
    b.m_list_param.append(p);
    add_logic_page(c->world, "{lp}", {b});
    auto *t = c->add<CZT_Gui_Control_App_Hausstatus_Hausstatus>(1508, 400, 200, {{10, "{mode-block}"}, {5, "0"}});
    c->record_of(&t->m_settings);
    c->open = [t]() -> QWidget * {
        t->m_mode = 1;
        tap(t, QPoint(100, 100));
        // The tile holds its sun popups in an array, and entry 0 is the one this tap is expected
        // to open. It is read after the tap.
        return t->m_popup_calc[0].data();
    };
    c->edit = [](QWidget *w) {
        auto *calc = static_cast<Calc *>(w);
        tap(calc, mid_of(calc->value_rect(0, 0)));
        CZT_Gui_Control_Popup_Keyboard_10 *k = calc->m_keyboard;
        if (!k || !k->isVisible())
            return;
        // Chooses a digit that differs from the whole part of the present offset, so the typed
        // value is a change in any case: 0 leads to 7, and 7 or 7.5 leads to 8. The key is found
        // by counting from Key_1, as in type_on.
        const int digit = int(calc->shown().m_sun_offset_morning) == 7 ? 8 : 7;
        tap(k, k->m_list_key_rects[CZT_Gui_Control_Popup_Keyboard_10::Key_1 + digit - 1].center());
        tap(k, k->m_list_key_rects[CZT_Gui_Control_Popup_Keyboard_10::Key_Ok].center());
    };
    c->shown = [](QWidget *w) { return copy_text(static_cast<Calc *>(w)); };
    c->press_ok = [](QWidget *w) { tap(w, mid_of(static_cast<Calc *>(w)->m_rect_ok)); };
    return c;
}

CZT_Gui_Control_App_Hausstatus_HMLO *four_level_tile(Case &c)
{
    ZT_LOGIC_Control b = make_block(915, "{hmlo-block}", "Wohnen", {});
    // The first of the 15 inputs, 2/0/1, is given type number 14, the other fourteen get 1. The
    // two outputs 3/0/1 and 3/0/2 follow below with 6.
    for (int i = 0; i < 15; ++i) {
        c.world.add_addr(2, 0, i + 1, "Eingang", i ? 1 : 14);
        ZT_LOGIC_Control::_io io;
        io.io.set_address(ZT_Addr(2, 0, i + 1));
        b.m_list_io_input.append(io);
    }
    for (int n = 0; n < 2; ++n) {
        c.world.add_addr(3, 0, n + 1, "Licht", 6);
        ZT_LOGIC_Control::_io io;
        io.io.set_address(ZT_Addr(3, 0, n + 1));
        b.m_list_io_output.append(io);
    }
    ZT_LOGIC_Control::_param p;
    p.m_str_value = "2";
    b.m_list_param.append(p);
    add_logic_page(c.world, "{lp}", {b});
    auto *t = c.add<CZT_Gui_Control_App_Hausstatus_HMLO>(1510, 300, 300, {{0, "Wohnzimmer"}, {10, "{hmlo-block}"}});
    c.record_of(&t->m_settings);
    return t;
}

QWidget *four_level_menu(CZT_Gui_Control_App_Hausstatus_HMLO *t, int button, QWidget *popup)
{
    // As with the shading menu, the popup pointer is read by the caller before the menu opens, and
    // a menu that does not show gives null. The tap at (5, 5) is near the tile's corner, away from
    // its middle.
    t->m_mode = 1;
    tap(t, QPoint(5, 5));
    auto *menu = t->m_popup_edit.data();
    if (!menu || !menu->isVisible())
        return nullptr;
    tap(menu, mid_of(menu->m_rect_button[button]));
    return popup;
}

std::unique_ptr<Case> four_level_group()
{
    using Group = CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Gruppe_Einstellen;
    auto c = std::make_unique<Case>();
    auto *t = four_level_tile(*c);
    c->open = [t]() {
        return four_level_menu(t, CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::Gruppen_M,
                               t->m_popup_group.data());
    };
    c->edit = [](QWidget *w) { tap(w, mid_of(static_cast<Group *>(w)->m_rect_box)); };
    c->shown = [](QWidget *w) { return copy_text(static_cast<Group *>(w)); };
    c->press_ok = [](QWidget *w) { tap(w, mid_of(static_cast<Group *>(w)->m_rect_ok)); };
    return c;
}

std::unique_ptr<Case> four_level_grid()
{
    auto c = std::make_unique<Case>();
    auto *t = four_level_tile(*c);
    brush_grid(*c, [t]() {
        return static_cast<Brush *>(four_level_menu(t, CZT_Gui_Control_App_Hausstatus_HMLO_Popup_Bearbeiten::LED_Setzen,
                                                    t->m_popup_house_state.data()));
    });
    return c;
}

std::unique_ptr<Case> climate_grid()
{
    auto c = std::make_unique<Case>();
    // Here the last part of the address starts at 0, unlike in the other recipes. 2/0/1 is
    // therefore the second input and 2/0/4 the fifth; these two alone get address records.
    QList<ZT_Addr> in, out;
    for (int i = 0; i < 5; ++i)
        in.append(ZT_Addr(2, 0, i));
    for (int i = 0; i < 6; ++i)
        out.append(ZT_Addr(2, 1, i));
    c->world.add_addr(2, 0, 1, "Soll", 9);
    c->world.add_addr(2, 0, 4, "Ist", 9);
    add_logic_page(c->world, "{lp}", {io_block(921, "{climate-block}", in, out)});
    auto *t = c->add<CZT_Gui_Control_App_Hausstatus_Raumregler>(1507, 300, 300, {{14, "{climate-block}"}});
    // The set point is put on the tile by hand and before record_of, so that the reply and the
    // record compared later come from the same state.
    t->m_set_point = 21.5;
    c->record_of(&t->m_settings);
    brush_grid(*c, settings_tap(t, QPoint(20, 280), [t]() -> Brush * { return t->m_popup_house_state.data(); }));
    return c;
}

std::unique_ptr<Case> blind_grid()
{
    auto c = std::make_unique<Case>();
    QList<ZT_Addr> out;
    for (int i = 0; i < 4; ++i) {
        c->world.add_addr(5, 0, i + 1, "Rollo", 14);
        out.append(ZT_Addr(5, 0, i + 1));
    }
    // Two default-made addresses fill the list up to six places, so the block has its full row of
    // ports while just the first four, 5/0/1 to 5/0/4, lead to a blind.
    out << ZT_Addr() << ZT_Addr();
    add_logic_page(c->world, "{lp}", {make_block(920, "{rollo-block}", "", out)});
    auto *t = c->add<CZT_Gui_Control_App_Hausstatus_Rollo>(1501, 300, 200, {{14, "{rollo-block}"}, {10, "0"}});
    t->m_height = 40;
    c->record_of(&t->m_settings);
    brush_grid(*c, settings_tap(t, QPoint(10, 190), [t]() -> Brush * { return t->m_popup_house_state.data(); }));
    return c;
}

// A project file holding the world's records, for the clock's save.
struct Project_File {
    explicit Project_File(ZT_Project_Store &store)
    {
        const QByteArray path = dir.filePath(QStringLiteral("zt_app.ztp")).toUtf8();
        // The clocks are held aside while the store loads a path in the new directory and are put
        // back afterwards, so nothing that load does to the store can lose them. They are
        // serialized again before the save.
        const ZT_Settings_Clock clocks = store.m_settings_clock;
        ok = store.load(path) && store.create_tables();
        store.m_settings_clock = clocks;
        store.m_settings_clock.serialize();
        // The save is skipped if load or create_tables has failed, so ok is true only when all
        // three have worked. Clock_Case passes the result on to the test.
        ok = ok && store.save(false, true);
    }
    // QTemporaryDir deletes the directory when it is destroyed, so this object must stay alive as
    // long as the store may still save. Clock_Case keeps it for the life of the case.
    QTemporaryDir dir;
    bool ok = false;
};

QByteArray timer_names(const ZT_Settings_Clock::Clock &c)
{
    // Reduces a clock to the order of its timers, each name followed by a space: "T0 T1 " before
    // the edit and "T1 T0 " after row 0 has moved down. Other fields, such as the hour, do not
    // show up in a comparison.
    QByteArray out;
    for (const ZT_Settings_Clock::Timer &t : c.m_list_timer)
        out += t.m_str_name + ' ';
    return out;
}

// The time switch's list: a tap opens it (tap mode), row 0 down is the
// edit; the project's clock is the record, the 180 what is sent.
struct Clock_Case : Case {
    Clock_Case()
    {
        ZT_Settings_Clock::Clock clock;
        clock.m_active = 1;
        clock.m_str_name = "Garten";
        clock.m_str_guid = "{clock-hs}";
        clock.m_addr_db_write = ZT_Addr(5, 1, 1);
        // Two timers are the least that can change places. T0 stands at 6:00 and T1 at 6:01, each
        // on all days; the names tell them apart in timer_names.
        for (int i = 0; i < 2; ++i) {
            ZT_Settings_Clock::Timer t;
            t.m_str_name = "T" + QByteArray::number(i);
            t.m_hour = 6;
            t.m_minute = i;
            t.m_value = 1;
            for (bool &d : t.m_fwekday)
                d = true;
            clock.m_list_timer.append(t);
        }
        world.m_store->m_settings_clock.m_list_clock.append(clock);
        world.m_store->m_settings_clock.serialize();
        // Made after the clock has been appended and serialized, because Project_File carries over
        // the clocks that the store holds at that moment.
        file.reset(new Project_File(*world.m_store));
        ok = ok && file->ok;
    }
    std::unique_ptr<Project_File> file;
};

std::unique_ptr<Case> time_switch_list()
{
    using List = CZT_Gui_Control_App_Hausstatus_Uhr_Popup_List;
    auto c = std::make_unique<Clock_Case>();
    auto *t = c->add<CZT_Gui_Control_App_Hausstatus_Uhr>(CZT_Gui_Control_App_Hausstatus_Uhr::k_gui_type, 160, 40,
                                                         {{0, "Bewässerung"}, {10, "{clock-hs}"}, {19, "1"}});
    ZT_Project_Store *store = c->world.m_store.get();
    // This case does not use record_of, since the record is the project's clock and not a settings
    // object of the tile. It sets receive, record and sent itself; there is no 601 to deliver, so
    // receive just reports success.
    c->receive = [] { return true; };
    // The store is read at each call, so an OK that takes over the popup's list shows up here.
    // value(0) gives a default clock if the list is empty, which becomes an empty text and not an
    // access out of range.
    c->record = [store] { return timer_names(store->m_settings_clock.m_list_clock.value(0)); };
    Online *online = &c->online;
    c->sent = [online] {
        // The command 2000 goes out behind whatever the popup has sent. Once the fake controller
        // has it, earlier messages have arrived too, so an empty list means that no 180 was sent
        // and not that one is still on its way. If it does not arrive, the marker text makes the
        // comparison fail.
        online->m_client.send_cmd(2000);
        QList<QByteArray> out;
        if (!online->m_fake.wait_for_message(2000))
            return QList<QByteArray>{"<no round trip>"};
        for (const tt::Fake_Message &m : online->m_fake.received(180)) {
            ZT_Settings_Clock r;
            QByteArray text = m.payload;
            // A payload may end with a zero byte, which is cut off before the text is parsed. The
            // parsed clock is then reduced to its timer names, the same form that record and shown
            // give.
            if (text.endsWith('\0'))
                text.chop(1);
            r.set_text(text);
            out.append(timer_names(r.m_list_clock.value(0)));
        }
        online->m_fake.clear_received();
        return out;
    };
    c->open = [t]() -> QWidget * {
        tap(t, QPoint(80, 20));
        return t->list_popup();
    };
    c->edit = [](QWidget *w) {
        auto *l = static_cast<List *>(w);
        tap(l, mid_of(l->row_areas(l->row_rect(0)).down));
    };
    // The popup's list lives in its own model, so the moved row shows here while the project's
    // clock keeps the old order until OK.
    c->shown = [](QWidget *w) { return timer_names(static_cast<List *>(w)->m_model.clock()); };
    c->press_ok = [](QWidget *w) { tap(w, mid_of(static_cast<List *>(w)->m_rect_ok)); };
    // The pointer to Clock_Case converts to one to Case on return; the object keeps its full type
    // and is destroyed through the virtual destructor.
    return c;
}

QByteArray scene_guid(int i)
{
    return QByteArray("{scene-") + QByteArray::number(i) + '}';
}

// Ten scenes in the project, a group block of five from place 3 and a
// single-scene block.
void scene_project(Case &c)
{
    for (int i = 0; i < 10; ++i) {
        // Names count from 1 and guids from 0, so "Szene 1" has the guid {scene-0}. The
        // single-scene block below takes scene_guid(1), which is "Szene 2".
        ZT_Settings_Scene::Scene s;
        s.m_str_name = "Szene " + QByteArray::number(i + 1);
        s.m_str_guid = scene_guid(i);
        c.world.m_store->m_settings_scene.m_list_scene.append(s);
    }
    ZT_LOGIC_Control group = make_block(924, "{group-block}", "Wohnen", {ZT_Addr(9, 0, 1), ZT_Addr(9, 0, 2)});
    ZT_LOGIC_Control::_io in;
    in.io.set_address(ZT_Addr(9, 0, 0));
    group.m_list_io_input.append(in);
    ZT_LOGIC_Control::_param p;
    // append stores a copy, so p and in can be filled again for the next entry without changing
    // those already in the lists. The group's parameters must stay in this order, 3 and then 5.
    p.m_str_value = "3";
    group.m_list_param.append(p);
    p.m_str_value = "5";
    group.m_list_param.append(p);
    ZT_LOGIC_Control single = make_block(927, "{single-block}", "", {});
    in.io.set_address(ZT_Addr(8, 0, 0));
    single.m_list_io_input.append(in);
    p.m_str_value = scene_guid(1);
    single.m_list_param.append(p);
    add_logic_page(c.world, "{lp}", {group, single});
}

std::unique_ptr<Case> single_scene_grid()
{
    auto c = std::make_unique<Case>();
    scene_project(*c);
    auto *t = c->add<CZT_Gui_Control_App_Hausstatus_Szene_Einzel>(1520, 100, 100, {{14, "{single-block}"}});
    c->record_of(&t->m_settings);
    brush_grid(*c, settings_tap(t, QPoint(50, 50), [t]() -> Brush * { return t->popup(); }));
    return c;
}

// The group's automation grid through its list (mode 2) and the menu.
std::unique_ptr<Case> scene_group_grid()
{
    using Menu = CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit;
    auto c = std::make_unique<Case>();
    scene_project(*c);
    auto *t = c->add<CZT_Gui_Control_App_Hausstatus_Szene_Gruppe>(1509, 200, 200, {{14, "{group-block}"}, {6, "0"}});
    c->record_of(&t->m_settings);
    brush_grid(*c, [t]() -> Brush * {
        // The way has three taps: the tile opens the list, a list button opens the menu, and the
        // menu opens the grid. Each step asks for the next popup after its tap and returns null if
        // it is missing or hidden, so the test stops without tapping a popup that is not there.
        // The whole way is walked again at each reopening.
        t->m_mode = 2;
        tap(t, QPoint(100, 100));
        auto *list = t->list_popup();
        if (!list || !list->isVisible())
            return nullptr;
        tap(list, mid_of(list->m_rect_button[1]));
        auto *menu = t->menu_popup();
        if (!menu || !menu->isVisible())
            return nullptr;
        tap(menu, mid_of(menu->m_rect_button[Menu::Automation]));
        return t->automation_popup();
    });
    return c;
}

using Safety = CZT_Gui_Control_App_Hausstatus_WS_Sicherheit;

Safety *safety_tile(Case &c)
{
    QList<ZT_Addr> in, out;
    // Ten addresses from 3/0/11 on: 3/0/11 to 3/0/15 are inputs and 3/0/16 to 3/0/20 outputs. The
    // block takes its type from the tile class, so tile and block agree if that constant changes.
    for (int i = 0; i < 10; ++i) {
        c.world.add_addr(3, 0, 11 + i, "WS", 9);
        (i < 5 ? in : out).append(ZT_Addr(3, 0, 11 + i));
    }
    add_logic_page(c.world, "{lp}", {io_block(Safety::k_logic_type, "{ws-block}", in, out)});
    auto *t = c.add<Safety>(Safety::k_gui_type, 240, 80, {{0, "Dach"}, {7, "0"}, {9, ""}, {15, "{ws-block}"}});
    c.record_of(&t->m_settings);
    return t;
}

std::unique_ptr<Case> weather_safety_grid()
{
    auto c = std::make_unique<Case>();
    auto *t = safety_tile(*c);
    brush_grid(*c, [t]() -> Brush * {
        t->m_mode = 1;
        tap(t, QPoint(20, 40));
        auto *menu = t->m_popup_menu.data();
        if (!menu || !menu->isVisible())
            return nullptr;
        // The same tile menu leads to both weather safety popups; this recipe takes the automatic
        // button, the next one the safety button.
        tap(menu, menu->m_rect_automatic.center());
        return t->m_popup_state.data();
    });
    return c;
}

// The settings popup: the wind check box, written at once.
std::unique_ptr<Case> weather_safety_settings()
{
    using Settings = CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen;
    auto c = std::make_unique<Case>();
    auto *t = safety_tile(*c);
    c->open = [t]() -> QWidget * {
        t->m_mode = 1;
        tap(t, QPoint(20, 40));
        auto *menu = t->m_popup_menu.data();
        if (!menu || !menu->isVisible())
            return nullptr;
        tap(menu, menu->m_rect_safety.center());
        return t->m_popup_settings.data();
    };
    c->edit = [](QWidget *w) { tap(w, mid_of(static_cast<Settings *>(w)->rect_of(Settings::E_Wind_Check))); };
    // Reads the tile's record, since the check box writes there directly. The popup holds no
    // separate record that the test would have to ask.
    c->shown = [t](QWidget *) { return t->m_settings.serialize(); };
    c->press_ok = [](QWidget *w) { tap(w, mid_of(static_cast<Settings *>(w)->rect_of(Settings::E_Ok))); };
    return c;
}

ZT_Addr rgbw_port(int i)
{
    return ZT_Addr(4, 0, i + 1);
}

std::unique_ptr<Case> rgbw_grid()
{
    auto c = std::make_unique<Case>();
    // Six addresses: 4/0/1 is the single input and 4/0/2 to 4/0/6 are the five outputs, as the two
    // links calls below divide them.
    for (int i = 0; i < 6; ++i)
        c->world.add_addr(4, 0, i + 1, "RGBW", 14);
    add_logic_page(c->world, "{lp}", {io_block(932, "{rgbw-block}", links(rgbw_port, 0, 1), links(rgbw_port, 1, 5))});
    auto *t = c->add<CZT_Gui_Control_App_Hausstatus_RGBW>(1525, 300, 300, {{0, "Wohnen"}, {10, "{rgbw-block}"}});
    c->record_of(&t->m_settings);
    brush_grid(*c, [t]() -> Brush * {
        // Written out in place of settings_tap so that the centre of the disc is read at each
        // opening and not once when the recipe runs.
        t->m_mode = 1;
        tap(t, mid_of(t->m_rect_disc));
        return t->house_state_popup();
    });
    return c;
}

// What an edit changes and what the close box does with it.
enum Policy {
    In_Place, // the tile's record at once; the close box keeps it
    Copy,     // a copy that OK takes over; the close box drops it
    Restore,  // the tile's record at once; the close box puts back the
              // record of the opening and writes it
};

} // namespace

class Tst_Popup_Policy : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before each data row, so the flag is set before the row's recipe creates
    // its tile.
    void init() { g_app_mode = true; }
    void settings_popups_data();
    void settings_popups();
};

void Tst_Popup_Policy::settings_popups_data()
{
    using Make = std::unique_ptr<Case> (*)();
    // The recipe travels through the data table as a plain void pointer, which Qt's meta types
    // know without registration. The test must cast it back to exactly the function type it had
    // here.
    QTest::addColumn<void *>("make");
    QTest::addColumn<int>("policy");
    QTest::addColumn<bool>("live");     // each edit is written at once
    QTest::addColumn<bool>("notice");   // OK offline says that nothing went out
    QTest::addColumn<bool>("offline");
    struct Row {
        const char *name;
        Make make;
        Policy policy;
        bool live;
        bool notice;
    };
    // Policy and live are independent of each other. "mode sun" writes each edit at once, yet its
    // close box sends nothing and keeps the edit, while "shading parameters" also writes at once
    // but sends the old record on closing. A new popup needs a recipe above and one row here.
    const Row rows[] = {
        {"presence grid", presence_grid, In_Place, false, false},
        {"sequence grid", sequence_grid, In_Place, false, true},
        {"sequence list", sequence_list, Copy, false, true},
        {"heating mode", heating_mode, In_Place, true, true},
        {"heating programme", heating_programme, Copy, false, true},
        {"dimmer grid", dimmer_grid, In_Place, false, true},
        {"shading groups", shading_groups, In_Place, false, true},
        {"shading grid", shading_grid, In_Place, false, true},
        {"shading parameters", shading_parameters, Restore, true, false},
        {"motion detector", motion_detector, In_Place, false, true},
        {"motion grid", motion_grid, In_Place, false, true},
        {"code switch grid", code_grid, In_Place, false, true},
        {"mode sun", mode_calc, In_Place, true, true},
        {"four-level groups", four_level_group, In_Place, false, false},
        {"four-level grid", four_level_grid, In_Place, false, false},
        {"climate grid", climate_grid, In_Place, false, false},
        {"blind grid", blind_grid, In_Place, false, true},
        {"time switch list", time_switch_list, Copy, false, true},
        {"single scene grid", single_scene_grid, In_Place, false, false},
        {"scene group grid", scene_group_grid, In_Place, false, false},
        {"weather safety grid", weather_safety_grid, In_Place, false, true},
        {"weather safety settings", weather_safety_settings, In_Place, true, true},
        {"rgbw grid", rgbw_grid, In_Place, false, false},
    };
    // Each of the 23 rows runs twice, which makes 46 tests with names such as "dimmer grid
    // offline". The steps up to OK are the same in both runs.
    for (const Row &r : rows)
        for (bool offline : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(r.name, offline ? "offline" : "online")))
                << reinterpret_cast<void *>(r.make) << int(r.policy) << r.live << r.notice << offline;
}

void Tst_Popup_Policy::settings_popups()
{
    QFETCH(void *, make);
    QFETCH(int, policy);
    QFETCH(bool, live);
    QFETCH(bool, notice);
    QFETCH(bool, offline);
    std::unique_ptr<Case> c = reinterpret_cast<std::unique_ptr<Case> (*)()>(make)();
    QVERIFY(c->ok);
    QWidget *p = c->open();
    QVERIFY(p && p->isVisible());
    // The record arrives while the popup is already open, and the popup has to show it afterwards.
    // What went out during opening is then dropped, so the later counts start from nothing.
    QVERIFY(c->receive());
    c->sent();
    const QByteArray before = c->record();
    QCOMPARE(c->shown(p), before);

    // The edit: in the tile's record at once, or in the popup's copy only.
    c->edit(p);
    const QByteArray edited = c->shown(p);
    // Guards the checks that follow: if the edit had no effect, the record before and after would
    // be equal and the policies could not be told apart.
    QVERIFY(edited != before);
    QCOMPARE(c->record(), policy == Copy ? before : edited);
    // A live popup must have sent exactly one text with the new record, the others none. A second
    // copy of the same text would fail as well, since whole lists are compared.
    QCOMPARE(c->sent(), live ? QList<QByteArray>{edited} : QList<QByteArray>{});

    // The close box hides the popup; the record keeps the edit and nothing
    // is sent, or the copy is dropped, or the record of the opening comes
    // back and is written.
    c->press_close(p);
    QVERIFY(!p->isVisible());
    // For Restore the record of the opening goes out because the edit had already been written;
    // the controller would otherwise keep the value that the user has dropped.
    QCOMPARE(c->sent(), policy == Restore ? QList<QByteArray>{before} : QList<QByteArray>{});
    QCOMPARE(c->record(), policy == In_Place ? edited : before);
    // Opening again has to give the same widget, so p stays valid to the end of the test. It shows
    // the edit for In_Place and the old record for the other two policies.
    QCOMPARE(c->open(), p);
    QVERIFY(p->isVisible());
    QCOMPARE(c->shown(p), c->record());
    // After Copy and Restore the edit is gone and is made again, from the same starting point and
    // so with the same result. For In_Place it is still there; a second edit could undo it, for
    // instance by tapping a check box twice.
    if (policy != In_Place) {
        c->edit(p);
        QCOMPARE(c->shown(p), edited);
    }
    // Drops what the second edit of a live popup has sent, so the check after OK counts the text
    // sent by OK alone.
    c->sent();

    // OK hides the popup; the record holds the edit. Online it is sent
    // once; offline nothing goes out and the popup says so where it does.
    CZT_Forgel_Network_Client *client = c->world.m_host.m_client;
    // Offline is played by taking the client away from the host for the moment of the OK tap. The
    // fake controller stays connected and can still report whether anything has arrived.
    if (offline)
        c->world.m_host.m_client = nullptr;
    // Cleared right before OK, so a notice from an earlier step cannot be taken for the one
    // expected here.
    c->notices.texts.clear();
    c->press_ok(p);
    QVERIFY(!p->isVisible());
    QCOMPARE(c->record(), edited);
    c->world.m_host.m_client = client;
    // Live popups are held to this too: online, OK sends the record once more although the edit
    // has already written it.
    QCOMPARE(c->sent(), offline ? QList<QByteArray>{} : QList<QByteArray>{edited});
    // The notice is expected when the run is offline and the popup is marked for it. In all other
    // runs the list must be empty, so an unwanted notice online fails the test as well.
    const QStringList said = offline && notice ? QStringList{QStringLiteral("Keine Verbindung zur Steuerung")}
                                               : QStringList{};
    QCOMPARE(c->notices.texts, said);
    // The next opening shows the kept change.
    QCOMPARE(c->open(), p);
    // The client is back by now, so the offline run also proves that a change which was not sent
    // is still in the record and in the popup.
    QVERIFY(p->isVisible());
    QCOMPARE(c->shown(p), edited);
}

TARNO_TEST_MAIN(Tst_Popup_Policy)
#include "tst_popup_policy.moc"
