// The settings-menu and system-menu tiles: the PIN gate in front of their
// options popup, the rows laid out from the entries offered now, settings
// mode and scene selection over every control of every page, the page
// buttons, the page-link menu entries and the system commands of the host.
#include "house_state_test_support.h"

#include <QDir>

#include "gui/house_state/zt_gui_control_app_hausstatus_button.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_einstellungen.h"
#include "gui/house_state/zt_gui_control_app_system.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_pin_gate.h"
#include "support/operator_test_commands.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace house_state_test;

namespace {

// Pixmaps from the resources, and the system commands as names.
class Menu_Host : public Recording_Host {
public:
    QPixmap *cached_pixmap(const QString &name) override
    {
        auto it = m_cache.find(name);
        if (it == m_cache.end())
            it = m_cache.insert(name, QPixmap(name));
        return it->isNull() ? nullptr : &it.value();
    }
    ZT_Operator_Commands *operator_commands() override { return &commands; }

    QMap<QString, QPixmap> m_cache;
    Operator_Test_Commands commands;
};

const char *const k_menu_commands[] = {"toggle_menu", "target", "reload", "wizard", "settings", "logger", "close"};

// Two pages of controls, the menu host installed.
struct Menu_World {
    Menu_World()
    {
        register_house_state_tiles();
        host.m_store = world.m_store.get();
        set_gui_host(&host);
        ZT_GUI_Page second;
        second.m_str_guid = "{page-b}";
        second.m_width = 800;
        second.m_height = 600;
        sv2.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, second));
        host.m_pages = {world.page(), sv2->m_container};
    }
    // The pages go while the menu host still lives (it is destroyed before
    // the world that holds the first page).
    ~Menu_World()
    {
        sv2.reset();
        world.m_sv.reset();
    }

    template <class T>
    T *add(CZT_Gui_Control_Container *page, ZT_GUI_Control r)
    {
        return qobject_cast<T *>(page->create_control(r, true));
    }

    Tile_World world;
    Menu_Host host;
    std::unique_ptr<CZT_Gui_Control_Container_Sv> sv2;
};

void type_pin(CZT_Gui_Control_Popup_Keyboard_Pin *kb, const QString &digits)
{
    for (QChar c : digits) {
        const int d = c.digitValue();
        const int key = d == 0 ? int(CZT_Gui_Control_Popup_Keyboard_Pin::Key_0) : 2 + d;
        kb->key_pressed(key);
        kb->key_released(key);
    }
}

QPoint row_centre(const CZT_Gui_Control_Popup_Options *popup, int id)
{
    for (const auto &r : popup->rows())
        if (r.entry.id == id)
            return r.rect.center().toPoint();
    return QPoint(-1, -1);
}

bool save_shot37(QWidget *w, const QString &name)
{
    return w->grab().save(tarno_test::shot_path(QStringLiteral("settings_menu"), QStringLiteral("%1.png").arg(name)));
}

// The project's pages "Wohnen" {p-a} and "Schlafen" {p-b} (orientation
// of the second as given).
QList<ZT_GUI_Page> two_pages(int second_orientation = 0)
{
    ZT_GUI_Page a, b;
    a.m_str_guid = "{p-a}";
    a.m_str_caption = "Wohnen";
    b.m_str_guid = "{p-b}";
    b.m_str_caption = "Schlafen";
    b.m_page_orientation = second_orientation;
    return {a, b};
}

} // namespace

class Tst_Settings_Menu : public QObject {
    Q_OBJECT
private slots:
    void init() { g_app_mode = true; }
    void settings_modes_data();
    void settings_modes();
    void page_buttons();
    void page_link_menu();
    void page_link_menu_by_right_click();
    void system_entries_data();
    void system_entries();
    void system_entry_switched_off();
    void system_defaults_data();
    void system_defaults();
    void pin_rows();
    void shots();
};

void Tst_Settings_Menu::settings_modes_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("mode");
    QTest::newRow("no pin, Verschiedenes") << QString() << int(CZT_Gui_Control_App_Hausstatus_Einstellungen::Entry_Misc) << 1;
    QTest::newRow("no pin, Szenen") << QString() << int(CZT_Gui_Control_App_Hausstatus_Einstellungen::Entry_Scenes) << 2;
    QTest::newRow("pin, Verschiedenes") << QStringLiteral("1234") << int(CZT_Gui_Control_App_Hausstatus_Einstellungen::Entry_Misc) << 1;
    QTest::newRow("pin, Szenen") << QStringLiteral("1234") << int(CZT_Gui_Control_App_Hausstatus_Einstellungen::Entry_Scenes) << 2;
}

void Tst_Settings_Menu::settings_modes()
{
    QFETCH(QString, pin);
    QFETCH(int, entry);
    QFETCH(int, mode);
    Menu_World w;
    ZT_GUI_Control r = tile_record(1506, 100, 100);
    set_param(r, 10, pin.toUtf8());
    auto *menu = w.add<CZT_Gui_Control_App_Hausstatus_Einstellungen>(w.world.page(), r);
    QVERIFY(menu);
    auto *dimmer = w.add<CZT_Gui_Control_App_Hausstatus_Dimmer>(w.sv2->m_container, tile_record(1500, 200, 200));
    auto *button = w.add<CZT_Gui_Control_App_Hausstatus_Button>(w.sv2->m_container, tile_record(1523, 200, 100));
    QVERIFY(dimmer && button);

    menu->on_click(QPoint(50, 50));
    if (!pin.isEmpty()) {
        QVERIFY(!menu->options_popup());
        CZT_Gui_Control_Popup_Keyboard_Pin *kb = menu->pin_gate()->keypad();
        QVERIFY(kb && kb->isVisible());
        type_pin(kb, QStringLiteral("4321")); // wrong: stays closed
        QVERIFY(!menu->options_popup());
        kb->on_tick(100);
        for (int i = 0; i < CZT_Gui_Control_Popup_Keyboard_Pin::k_lockout_ticks; ++i)
            kb->on_tick(100);
        type_pin(kb, pin);
    }
    QVERIFY(menu->options_popup() && menu->options_popup()->isVisible());
    auto *popup = menu->options_popup();
    const QPoint p = row_centre(popup, entry);
    QVERIFY(p.x() >= 0);
    tap(popup, p);
    QVERIFY(!popup->isVisible());
    for (CZT_Gui_Control *c : {static_cast<CZT_Gui_Control *>(menu), static_cast<CZT_Gui_Control *>(dimmer),
                               static_cast<CZT_Gui_Control *>(button)})
        QCOMPARE(c->m_mode, mode);
    // Mode 2 draws the dimmer's box, mode 1 the gear into the same corner.
    const QImage img = dimmer->grab().toImage();
    QVERIFY(img.pixelColor(dimmer->box_rect().center().toPoint()) != img.pixelColor(150, 190));

    menu->on_click(QPoint(50, 50)); // the next tap ends the mode for all
    QVERIFY(!popup->isVisible());
    QCOMPARE(menu->m_mode, 0);
    QCOMPARE(dimmer->m_mode, 0);
    QCOMPARE(button->m_mode, 0);
}

void Tst_Settings_Menu::page_buttons()
{
    Menu_World w;
    ZT_GUI_Control r = tile_record(1506, 100, 100);
    set_param(r, 22, "Küche");
    set_param(r, 23, "{page-2}");
    set_param(r, 26, "Bad");
    set_param(r, 27, "{page-4}");
    auto *menu = w.add<CZT_Gui_Control_App_Hausstatus_Einstellungen>(w.world.page(), r);
    menu->on_click(QPoint(50, 50));
    auto *popup = menu->options_popup();
    QVERIFY(popup);
    QList<int> ids, rows;
    for (const auto &row : popup->rows()) {
        ids.append(row.entry.id);
        rows.append(row.entry.row);
    }
    QCOMPARE(ids, (QList<int>{0, 1, 3, 5, 6}));
    QCOMPARE(rows, (QList<int>{0, 1, 2, 3, 6}));
    QCOMPARE(popup->rows().at(2).entry.text, QStringLiteral("Küche"));
    QCOMPARE(popup->rows().at(3).entry.text, QStringLiteral("Bad"));
    // Rows 4 and 5 are empty: a tap there does nothing.
    const QPointF empty = popup->cell_rect_f(4, 0, 1, 6, -1).center();
    tap(popup, empty.toPoint());
    QVERIFY(popup->isVisible());
    QVERIFY(w.host.m_calls.isEmpty());
    tap(popup, row_centre(popup, 5));
    QVERIFY(!popup->isVisible());
    QCOMPARE(w.host.m_calls.size(), 1);
    QCOMPARE(w.host.m_calls.at(0).from, QStringLiteral("{page-a}"));
    QCOMPARE(w.host.m_calls.at(0).to, QStringLiteral("{page-4}"));
    menu->on_click(QPoint(50, 50));
    tap(popup, row_centre(popup, 3));
    QCOMPARE(w.host.m_calls.size(), 2);
    QCOMPARE(w.host.m_calls.at(1).to, QStringLiteral("{page-2}"));
    QCOMPARE(menu->m_mode, 0);
}

void Tst_Settings_Menu::page_link_menu()
{
    Menu_World w;
    w.world.m_store->m_gui_pages = two_pages();
    auto *menu = w.add<CZT_Gui_Control_App_Hausstatus_Einstellungen>(w.world.page(), tile_record(1506, 100, 100));
    const QList<ZT_Page_Link_Item> items = menu->page_link_items();
    QCOMPARE(items.size(), 4 * (2 + 2));
    QCOMPARE(items.at(1).text, QStringLiteral("1: Schlafen"));
    QCOMPARE(items.at(1).data, QStringLiteral("P:0:{p-b}"));
    QCOMPARE(items.at(2).data, QStringLiteral("C:0"));
    QCOMPARE(items.at(3).data, QStringLiteral("D:0"));

    menu->apply_page_link(QStringLiteral("P:2:{p-b}"));
    QCOMPARE(menu->m_page_id[2], QStringLiteral("{p-b}"));
    QCOMPARE(menu->get_param(25), QStringLiteral("{p-b}"));
    QCOMPARE(menu->m_page_text[2], QStringLiteral("Seite 3")); // text unchanged
    QVERIFY(menu->page_link_items().at(2 * 4 + 1).checked);
    menu->apply_page_link(QStringLiteral("C:2"));
    QCOMPARE(menu->get_param(24), QStringLiteral("Schlafen"));
    menu->apply_page_link(QStringLiteral("C:1")); // no ID: unchanged
    QCOMPARE(menu->get_param(22), QStringLiteral("Seite 2"));
    menu->apply_page_link(QStringLiteral("D:2"));
    QVERIFY(menu->get_param(24).isEmpty());
    QVERIFY(menu->get_param(25).isEmpty());
    menu->apply_page_link(QStringLiteral("P:7:{x}")); // out of range: nothing
    menu->apply_page_link(QStringLiteral("garbage"));
    for (int k = 0; k < 4; ++k)
        QVERIFY(menu->m_page_id[k].isEmpty());
}

void Tst_Settings_Menu::system_entries_data()
{
    QTest::addColumn<QString>("switches"); // parameters 10..16
    QTest::newRow("defaults") << QString();
    QTest::newRow("only settings and exit") << QStringLiteral("0000101");
    QTest::newRow("all") << QStringLiteral("1111111");
    QTest::newRow("odd ones") << QStringLiteral("1010101");
}

void Tst_Settings_Menu::system_entries()
{
    QFETCH(QString, switches);
    Menu_World w;
    ZT_GUI_Control r = tile_record(1528, 100, 100);
    for (int i = 0; i < switches.size(); ++i)
        set_param(r, 10 + i, switches.at(i) == QLatin1Char('1') ? "1" : "0");
    auto *sys = w.add<CZT_Gui_Control_App_System>(w.world.page(), r);
    QVERIFY(sys);
    QStringList expected;
    for (int i = 0; i < CZT_Gui_Control_App_System::k_entry_count; ++i)
        if (sys->m_entry_on[i])
            expected.append(QString::fromLatin1(k_menu_commands[i]));
    if (switches.isEmpty())
        QCOMPARE(expected, (QStringList{"toggle_menu", "target", "settings"}));
    sys->on_click(QPoint(10, 10));
    auto *popup = sys->options_popup();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->rows().size(), expected.size());
    for (int n = 0; n < popup->rows().size(); ++n) {
        QCOMPARE(popup->rows().at(n).entry.row, n);
        if (!popup->isVisible())
            sys->on_click(QPoint(10, 10));
        tap(popup, popup->rows().at(n).rect.center().toPoint());
        QVERIFY(!popup->isVisible());
    }
    QCOMPARE(w.host.commands.commands, expected);
    // Settings modes ignore taps.
    sys->m_mode = 1;
    sys->on_click(QPoint(10, 10));
    QVERIFY(!popup->isVisible());
}

void Tst_Settings_Menu::system_entry_switched_off()
{
    Menu_World w;
    ZT_GUI_Control r = tile_record(1125, 100, 100);
    for (int i = 0; i < 7; ++i)
        set_param(r, 10 + i, "1");
    auto *sys = w.add<CZT_Gui_Control_App_System>(w.world.page(), r);
    sys->on_click(QPoint(10, 10));
    auto *popup = sys->options_popup();
    const QPoint last = popup->rows().last().rect.center().toPoint(); // "Beenden", row 6
    const QPoint second = popup->rows().at(1).rect.center().toPoint();
    // Off after the layout: its row and the one where it was take no tap.
    sys->m_entry_on[6] = 0;
    tap(popup, last);
    QVERIFY(w.host.commands.commands.isEmpty());
    QVERIFY(popup->isVisible());
    sys->m_entry_on[1] = 0;
    tap(popup, second); // row 1 is "Projekt neu laden" now
    QCOMPARE(w.host.commands.commands, QStringList{"reload"});
    // Outside the operator window nothing runs and the popup stays.
    sys->on_click(QPoint(10, 10));
    QVERIFY(popup->isVisible());
    g_app_mode = false;
    w.host.m_app = false;
    tap(popup, second);
    QCOMPARE(w.host.commands.commands.size(), 1);
    QVERIFY(popup->isVisible());
}

void Tst_Settings_Menu::system_defaults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("bg");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("popup_bg");
    QTest::addColumn<QString>("popup_text");
    QTest::newRow("1125") << 1125 << "191919" << "FFFFFF" << "191919" << "FFFFFF";
    QTest::newRow("1528") << 1528 << "42484e" << "434b51" << "dfdfdf" << "000000";
}

void Tst_Settings_Menu::system_defaults()
{
    QFETCH(int, type);
    QFETCH(QString, bg);
    QFETCH(QString, frame);
    QFETCH(QString, popup_bg);
    QFETCH(QString, popup_text);
    Menu_World w;
    auto *sys = w.add<CZT_Gui_Control_App_System>(w.world.page(), tile_record(type, 100, 100));
    QVERIFY(sys);
    QCOMPARE(sys->get_param(1), bg);
    QCOMPARE(sys->get_param(6), frame);
    QCOMPARE(sys->get_param(7), popup_bg);
    QCOMPARE(sys->get_param(8), popup_text);
    QCOMPARE(sys->get_param(0), QStringLiteral("Einstellungen"));
    QVERIFY(sys->get_param(5).isEmpty()); // no built-in PIN
    QVERIFY(!sys->pin_gate()->has_pin());
}

void Tst_Settings_Menu::pin_rows()
{
    Menu_World w;
    auto *menu = w.add<CZT_Gui_Control_App_Hausstatus_Einstellungen>(w.world.page(), tile_record(1506, 100, 100));
    auto *sys = w.add<CZT_Gui_Control_App_System>(w.world.page(), tile_record(1125, 100, 100));
    QList<int> masked;
    for (const QList<ZT_Property_Row> &rows : {menu->property_rows(), sys->property_rows()})
        for (const ZT_Property_Row &row : rows)
            if (row.masked) {
                masked.append(row.param);
                QCOMPARE(row.input_mask, QStringLiteral("9999"));
            }
    QCOMPARE(masked, (QList<int>{10, 5}));
    // A PIN keypad never opens on its own with an empty PIN, and an entry
    // of the wrong PIN after the keypad was set up does not pass the gate.
    ZT_GUI_Control r = tile_record(1506, 100, 100);
    set_param(r, 10, "1234");
    auto *gated = w.add<CZT_Gui_Control_App_Hausstatus_Einstellungen>(w.world.page(), r);
    gated->on_click(QPoint(1, 1));
    CZT_Gui_Control_Popup_Keyboard_Pin *kb = gated->pin_gate()->keypad();
    QVERIFY(kb);
    kb->m_str_input = QStringLiteral("9999");
    gated->slot_keyboard_ok();
    QVERIFY(!gated->options_popup());
}

void Tst_Settings_Menu::shots()
{
    for (int orientation : {2, 1}) {
        Menu_World w;
        const QSize sz = orientation == 2 ? QSize(800, 600) : QSize(480, 800);
        w.world.m_sv->resize(sz);
        w.world.page()->resize(sz);
        const QString o = orientation == 2 ? QStringLiteral("landscape") : QStringLiteral("portrait");
        ZT_GUI_Control r = tile_record(1506, 120, 120);
        set_param(r, 10, "1234");
        set_param(r, 21, "{p1}");
        set_param(r, 25, "{p3}");
        auto *menu = w.add<CZT_Gui_Control_App_Hausstatus_Einstellungen>(w.world.page(), r);
        QVERIFY(save_shot37(menu, QStringLiteral("settings_tile_%1").arg(o)));
        menu->on_click(QPoint(5, 5));
        QVERIFY(save_shot37(w.world.page(), QStringLiteral("settings_pin_%1").arg(o)));
        type_pin(menu->pin_gate()->keypad(), QStringLiteral("1234"));
        QVERIFY(save_shot37(w.world.page(), QStringLiteral("settings_popup_%1").arg(o)));
        menu->options_popup()->hide();
        menu->set_settings_mode(1);
        QVERIFY(save_shot37(menu, QStringLiteral("settings_tile_mode1_%1").arg(o)));
        menu->set_settings_mode(2);
        QVERIFY(save_shot37(menu, QStringLiteral("settings_tile_mode2_%1").arg(o)));
        menu->set_settings_mode(0);

        ZT_GUI_Control s = tile_record(1528, 120, 120);
        set_param(s, 5, "1234");
        set_param(s, 13, "1");
        set_param(s, 16, "1");
        auto *sys = w.add<CZT_Gui_Control_App_System>(w.world.page(), s);
        sys->move(200, 0);
        QVERIFY(save_shot37(sys, QStringLiteral("system_tile_%1").arg(o)));
        sys->on_click(QPoint(5, 5));
        QVERIFY(save_shot37(w.world.page(), QStringLiteral("system_pin_%1").arg(o)));
        type_pin(sys->pin_gate()->keypad(), QStringLiteral("1234"));
        QVERIFY(sys->options_popup()->isVisible());
        QVERIFY(save_shot37(w.world.page(), QStringLiteral("system_popup_%1").arg(o)));
    }
}

void Tst_Settings_Menu::page_link_menu_by_right_click()
{
    Editor_World ew;
    ew.world.m_store->m_gui_pages = two_pages(1);
    ZT_GUI_Control r = tile_record(1506, 100, 100);
    set_param(r, 23, "{p-b}"); // page 2 links "Schlafen"
    CZT_Gui_Control_App_Hausstatus_Einstellungen tile(ew.world.page(), r);
    tile.apply_properties();
    tile.show();
    tile.set_selected(true);
    ew.world.page()->m_list_controls.append(&tile);
    QStringList shape;       // "S" submenu, "A" entry, "-" separator
    QList<QImage> icons;     // of the submenu entries, in order
    QList<bool> ticked;
    auto image = [](const QIcon &i) { return i.pixmap(16, 16).toImage(); };
    set_logic_link_runner([&](QMenu *menu) {
        for (QAction *act : menu->actions()) {
            shape << (act->isSeparator() ? "-" : act->menu() ? "S" : "A");
            if (!act->menu())
                continue;
            for (QAction *e : act->menu()->actions()) {
                icons << image(e->icon());
                ticked << e->isChecked();
            }
        }
        return QStringLiteral("P:0:{p-b}");
    });
    send_mouse(&tile, QEvent::MouseButtonPress, QPoint(50, 50), Qt::RightButton);
    send_mouse(&tile, QEvent::MouseButtonRelease, QPoint(50, 50), Qt::RightButton);
    set_logic_link_runner(nullptr);
    ew.world.page()->m_list_controls.removeOne(&tile);
    QCOMPARE(ew.host.m_reloads, QList<CZT_Gui_Control *>{&tile}); // the only one selected
    QStringList want;
    for (int k = 0; k < 4; ++k)
        want << "S" << "A" << "A" << "-";
    QCOMPARE(shape, want);
    QCOMPARE(icons.size(), 8);
    const QImage hor = image(QIcon(QStringLiteral(":/images/icons/page_hor.png")));
    const QImage ver = image(QIcon(QStringLiteral(":/images/icons/page_ver.png")));
    const QImage ver_sel = image(QIcon(QStringLiteral(":/images/icons/page_ver_sel.png")));
    QVERIFY(!hor.isNull() && !ver.isNull() && !ver_sel.isNull() && ver != ver_sel);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(icons[2 * k], hor);
        QCOMPARE(icons[2 * k + 1], k == 1 ? ver_sel : ver);
        QCOMPARE(ticked[2 * k + 1], k == 1);
    }
    QCOMPARE(tile.m_page_id[0], QStringLiteral("{p-b}"));
    QCOMPARE(tile.get_param(21), QStringLiteral("{p-b}"));
}

TARNO_TEST_MAIN(Tst_Settings_Menu)
#include "tst_settings_menu.moc"
