// The brush grid popup driven by another tile's row (a motion-detector-like
// tile: "-------", sub-cells 0 and 2 at the press, brush text aktiv /
// inaktiv), and the popups of a tile following its deletion.
#include "house_state_test_support.h"

#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer_popups.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "settings_records/ctrl_settings_room.h"
#include "support/test_registry.h"

using namespace house_state_test;

namespace {

// Runs the brush grid popup without a real tile behind it, by giving it a link row and a grid row
// made here, and then checks how the popups of a real dimmer tile live and die with it. In the
// first test a 601 text fills the tile's record, the grid edits a working copy of that record, and
// only accepting the popup carries the edits back. The second test follows three popups through
// guarded pointers while their tile is hidden, shown again and deleted.
const ZT_Hausstatus_Link_Row k_probe_link = {916, 0, true, true, true, "Keine", "Probe_Tile", false, false, false};
// The first mask is 5, so a press on sub-cell 0 or 2 of a state cell acts and one on sub-cell 1
// doesn't. The second mask is 6, bits 1 and 2, for the modes whose clock cells show a time.
const ZT_Hausstatus_Grid_Row k_probe_grid = {"-------", (1u << 0) | (1u << 2), true, (1u << 1) | (1u << 2), true, false, true};

// Owns its record and hands out its address, so linking can write the settings key into the same
// object that the test reads as m_settings.
class Probe_Tile : public CZT_Gui_Control_App_Hausstatus_Base {
public:
    Probe_Tile(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control_App_Hausstatus_Base(c, r)
    {
        declare_param(5, 0, QStringLiteral("ID"), QString());
    }
    const ZT_Hausstatus_Link_Row *link_row() const override { return &k_probe_link; }
    CTRL_Settings_Base *settings_record() override { return &m_settings; }
    QList<ZT_Property_Row> property_rows() const override { return {}; }
    QString help_page() override { return QStringLiteral("probe.html"); }
    CTRL_Settings_Hausstatus_BWM m_settings;
};

// Reads go through view() and changes through edit(), both on m_copy, so the tile's record keeps
// its old values until the copy is committed. The base class reaches the copy only through these
// three overrides.
class Probe_Grid : public CZT_Gui_Control_Popup_Hausstatus_Brush {
public:
    // The base is constructed before m_copy, so the overrides that return m_copy can't be used
    // from the base constructor; set_clock_row_visible runs in the body, when the copy exists.
    explicit Probe_Grid(Probe_Tile *t) : CZT_Gui_Control_Popup_Hausstatus_Brush(t, k_probe_grid), m_copy(t->m_settings)
    {
        set_clock_row_visible(true);
    }
    ZT_Settings_Copy_Base &working_copy() override { return m_copy; }
    const CTRL_Settings_Hausstatus_Base &shown_record() override { return m_copy.view(); }
    CTRL_Settings_Hausstatus_Base *edit_record() override { return m_copy.edit(); }
    ZT_Settings_Working_Copy<CTRL_Settings_Hausstatus_BWM> m_copy;
};

QPoint cell(CZT_Gui_Control_Popup_Hausstatus_Base *g, int r, int c, int s)
{
    return g->get_cell_rect(r, c, s).center().toPoint();
}

} // namespace

class Tst_Brush_Grid : public QObject {
    Q_OBJECT
private slots:
    void init() { g_app_mode = true; }
    void row_drives_the_grid();
    void popups_follow_the_tile();
};

void Tst_Brush_Grid::row_drives_the_grid()
{
    Tile_World world;
    add_logic_page(world, "{lp}", {make_block(916, "{bwm}", "Flur", {})});
    ZT_GUI_Control r = tile_record(1511, 100, 100);
    set_param(r, 0, "{bwm}");
    Probe_Tile tile(world.page(), r);
    // This test never calls apply_properties, so the link is set by hand before link_logic, which
    // then derives the key "{bwm}_hs" from it.
    tile.m_str_link = QStringLiteral("{bwm}");
    tile.link_logic();
    QCOMPARE(tile.settings_key(), QByteArray("{bwm}_hs"));
    QCOMPARE(tile.m_settings.get_guid(), QByteArray("{bwm}_hs"));
    // The first three fields land in row 0 as modes 1, 2 and 0, which the grid shows as inaktiv,
    // aktiv and dashes.
    const QByteArray reply = "{bwm}_hs;1#2#0#0#";
    QVERIFY(tile.m_settings.on_message(601, reply.constData(), reply.size()));
    Probe_Grid g(&tile);
    g.show_grid();
    QVERIFY(g.isVisible());
    QCOMPARE(g.get_cell_text(0, 0, 0), QStringLiteral("inaktiv"));
    QCOMPARE(g.get_cell_text(0, 1, 0), QStringLiteral("aktiv"));
    QCOMPARE(g.get_cell_colour(0, 1, 0), QColor(40, 134, 67));
    QCOMPARE(g.get_cell_text(0, 2, 0), QStringLiteral("-------"));
    QCOMPARE(g.brush_value(), 2);
    // State cells act at the press, from sub-cell 0 or 2, not from 1.
    press(&g, cell(&g, 1, 2, 2));
    QCOMPARE(g.shown_record().m_mode[1][2], 2);
    release(&g, cell(&g, 1, 2, 2));
    tap(&g, cell(&g, 1, 3, 1));
    QCOMPARE(g.shown_record().m_mode[1][3], 0);
    // The brush text gives 1, the check box 0.
    tap(&g, g.m_rect_brush_text.center().toPoint());
    QCOMPARE(g.brush_value(), 1);
    press(&g, cell(&g, 2, 0, 0));
    QCOMPARE(g.shown_record().m_mode[2][0], 1);
    release(&g, cell(&g, 2, 0, 0));
    tap(&g, g.m_rect_brush_box.center().toPoint());
    QCOMPARE(g.brush_value(), 0);
    tap(&g, g.m_rect_brush_text.center().toPoint()); // no brush text while off
    QVERIFY(g.m_brush_active == false);
    // The cell held mode 2 from the reply; the brush value 0 clears it to dashes.
    tap(&g, cell(&g, 0, 1, 0));
    QCOMPARE(g.get_cell_text(0, 1, 0), QStringLiteral("-------"));
    // Clock cells act at the tap; modes 1 and 2 show the time.
    tap(&g, g.m_rect_brush_box.center().toPoint());
    // Switching the box on again brings back 1, the value chosen before it went off, and not the
    // initial 2, so the timer's m_active becomes 1.
    tap(&g, cell(&g, 3, 1, 0));
    QCOMPARE(g.shown_record().m_timer[1].m_active, 1);
    QCOMPARE(g.get_cell_text(3, 1, 0), QStringLiteral("inaktiv"));
    QCOMPARE(g.get_cell_text(3, 1, 1), QStringLiteral("0:00"));
    // Nothing reached the tile's record before OK; OK commits it.
    QCOMPARE(tile.m_settings.m_mode[1][2], 0);
    g.accept_popup();
    QVERIFY(!g.isVisible());
    QCOMPARE(tile.m_settings.m_mode[1][2], 2);
    QCOMPARE(tile.m_settings.m_mode[2][0], 1);
    QCOMPARE(tile.m_settings.m_timer[1].m_active, 1);
}

void Tst_Brush_Grid::popups_follow_the_tile()
{
    Tile_World world;
    dimmer_project(world);
    ZT_GUI_Control r = tile_record(1500, 200, 200);
    set_param(r, 14, k_block_guid);
    auto *tile = new CZT_Gui_Control_App_Hausstatus_Dimmer(world.page(), r);
    tile->apply_properties();
    tile->show();
    const QByteArray reply = k_block_guid + ";" + dimmer_text({});
    QVERIFY(tile->m_settings.on_message(601, reply.constData(), reply.size()));
    tile->show_house_state_popup();
    // QPointer turns null when its object is destroyed, which lets the end of the test check the
    // deletion without touching freed memory.
    QPointer<CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Hausstatus> grid = tile->m_popup_house_state.data();
    grid->on_cell_held(3, 1, 0);
    QPointer<CZT_Gui_Control_Popup_Keyboard_Clock> clock = grid->m_keyboard_clock.data();
    QVERIFY(clock && clock->isVisible());
    tile->show_value_popup();
    QPointer<CZT_Gui_Control_App_Hausstatus_Dimmer_Popup_Wert> value = tile->m_popup_value.data();
    QVERIFY(value && value->isVisible());
    // Hiding the tile hides them, deleting it deletes them.
    tile->hide();
    QVERIFY(!grid->isVisible() && !clock->isVisible() && !value->isVisible());
    QVERIFY(!grid->working_copy().active());
    tile->show();
    // Reopened so that the tile is deleted with a popup showing; zt_popup_open() must then report
    // none left open.
    tile->show_house_state_popup();
    delete tile;
    QVERIFY(!grid && !clock && !value);
    QVERIFY(!zt_popup_open());
}

TARNO_TEST_MAIN(Tst_Brush_Grid)
#include "tst_brush_grid.moc"
