// Page-change tile with a recording host: the tap with and without PIN,
// the fixed targets, the own-page colour, the target picker and its menu
// model.
#include "tile_test_support.h"

#include <QMenu>

#include "gui/tiles/zt_gui_control_app_seitenwechsel.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "support/test_registry.h"

using namespace tiles_test;

namespace {

// Targets that name no page in the host's list. The picker offers them as the entries "Rücksprung
// zur Aufrufseite" and "Datenlogger", and the tile hands either one to the host unchanged, so both
// strings must match the GUIDs used by the tile code exactly.
const char k_back[] = "{52e639fd-5cbd-471c-9afb-5a8086395254}";
const char k_logger[] = "{b9db8d03-8291-4371-aae1-8b5729a3f7ae}";

// Turns a typed digit into its index in the keypad's m_list_key_rects. Digits 1 to 9 sit two
// places above their value, so '1' gives 3 and '9' gives 11. Zero is out of that order and takes
// its own enum value, as the sum would give 2. Pass digits only: for another character
// digitValue() is -1, and the result is index 1 rather than an error.
int pin_key(QChar digit)
{
    return digit == QLatin1Char('0') ? int(CZT_Gui_Control_Popup_Keyboard_Pin::Key_0) : digit.digitValue() + 2;
}

// Three more pages for the host's page list: "A" (landscape), "B"
// (portrait), "C" (landscape).
class Page_List {
public:
    // Appends to the host's list and keeps the page objects itself. The host gets just each one's
    // m_container, so the Page_List must stay in scope for as long as a tile or the picker reads
    // the host's pages.
    explicit Page_List(Recording_Host &host)
    {
        const char *guids[] = {"{page-a}", "{page-b}", "{page-c}"};
        const char *names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            ZT_GUI_Page p;
            p.m_str_guid = guids[i];
            p.m_str_caption = names[i];
            // Only index 1, page "B", is portrait. picker_entries() relies on this when it expects
            // the page_ver icon for B and page_hor for the other two.
            p.m_page_orientation = i == 1 ? 1 : 0;
            m_pages.emplace_back(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, p));
            host.m_pages.append(m_pages.back()->m_container);
        }
    }
    // Owns the pages; unique_ptr keeps each object at a fixed address while the vector grows.
    std::vector<std::unique_ptr<CZT_Gui_Control_Container_Sv>> m_pages;
};

// Builds the record of a page-change tile: parameter 7 holds the target and parameter 8 the PIN,
// where an empty PIN means no keypad. The default size matters to callers: own_page_colour()
// samples pixel (250, 50), which is in the icon square only at 300 x 100.
ZT_GUI_Control page_tile(const QByteArray &target, const QByteArray &pin, int w = 300, int h = 100)
{
    ZT_GUI_Control r = tile_record(110, w, h);
    set_param(r, 7, target);
    set_param(r, 8, pin);
    return r;
}

} // namespace

// Each case builds its own Tile_World, so host calls, page list and play mode never carry over.
// The page target runner is the exception: it is set through a free function and outlives the
// case, so whoever sets it must reset it.
class Tst_Tile_Page_Change : public QObject {
    Q_OBJECT
private slots:
    void tap_data();
    void tap();
    void tap_in_editor_does_nothing();
    void keypad_takes_tile_colours();
    void fixed_targets_pass_through_data();
    void fixed_targets_pass_through();
    void own_page_colour_data();
    void own_page_colour();
    void value_text_data();
    void value_text();
    void tooltip_names_target();
    void picker_entries_data();
    void picker_entries();
    void picker_menu_built_from_entries();
    void choice_data();
    void choice();
    void right_click_runs_picker();
};

// Each string in "entries" is typed in full, one after another, on the same open keypad. "calls"
// is the number of page changes the host has recorded once all of them are typed, and "keypad"
// tells whether the tap should open one at all.
void Tst_Tile_Page_Change::tap_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QStringList>("entries"); // typed on the keypad after the tap
    QTest::addColumn<int>("calls");
    QTest::addColumn<bool>("keypad");
    QTest::newRow("no pin goes at once") << "" << QStringList() << 1 << false;
    QTest::newRow("pin, nothing typed") << "1234" << QStringList() << 0 << true;
    QTest::newRow("pin right") << "1234" << QStringList{"1234"} << 1 << true;
    QTest::newRow("pin wrong") << "1234" << QStringList{"1243"} << 0 << true;
    // The right PIN comes second and still gives no call: after a wrong entry the keypad takes no
    // further attempt until a new tap on the tile.
    QTest::newRow("pin wrong then locked") << "1234" << QStringList{"0000", "1234"} << 0 << true;
    // Runs both branches of pin_key(): 9 and 4 go through the sum, to 11 and 6, and the zeros
    // through Key_0.
    QTest::newRow("pin with zero") << "9040" << QStringList{"9040"} << 1 << true;
    // The keypad compares at four digits: a shorter PIN never opens.
    QTest::newRow("pin of two") << "12" << QStringList{"12"} << 0 << true;
    // The whole four-digit input is compared, not its start or its end: "1212" does not match
    // "12", although it contains it twice.
    QTest::newRow("pin of two, four typed") << "12" << QStringList{"1212"} << 0 << true;
    QTest::newRow("pin of one, wrong") << "7" << QStringList{"8"} << 0 << true;
    QTest::newRow("pin of three") << "905" << QStringList{"905"} << 0 << true;
    QTest::newRow("pin of three, one more typed") << "905" << QStringList{"9050"} << 0 << true;
    QTest::newRow("pin of one") << "7" << QStringList{"7"} << 0 << true;
}

void Tst_Tile_Page_Change::tap()
{
    QFETCH(QString, pin);
    QFETCH(QStringList, entries);
    QFETCH(int, calls);
    QFETCH(bool, keypad);
    Tile_World world;
    CZT_Gui_Control_App_Seitenwechsel tile(world.page(), page_tile("{page-b}", pin.toUtf8()));
    tile.apply_properties();
    tile.show();
    press(&tile, QPoint(50, 50));
    release(&tile, QPoint(50, 50));
    // The keypad is made by the tap, and only for a tile with a PIN; otherwise the pointer stays
    // null. The typing loop below uses it unguarded, which holds because the row without a PIN has
    // no entries.
    QCOMPARE(tile.m_keyboard != nullptr, keypad);
    if (keypad) {
        QVERIFY(tile.m_keyboard->isVisible());
        QCOMPARE(tile.m_keyboard->m_str_pin, pin);
        // With a PIN the tap alone must not change the page; the call may come only from the
        // keypad.
        QCOMPARE(world.m_host.m_calls.size(), 0);
    }
    // Typed on the keyboard's keys.
    for (const QString &e : entries) {
        for (QChar ch : e) {
            // Aims at the middle of the key's rectangle, so the digits go through the keypad's own
            // hit test instead of being written into m_str_input.
            const QPoint k = tile.m_keyboard->m_list_key_rects.at(pin_key(ch)).center();
            press(tile.m_keyboard, k);
            release(tile.m_keyboard, k);
        }
    }
    QCOMPARE(world.m_host.m_calls.size(), calls);
    // "{page-a}" is the GUID of the page that Tile_World makes without an argument. Both ends of
    // the change are checked, as the host is told where the user came from as well as the target.
    for (const Page_Call &c : world.m_host.m_calls) {
        QCOMPARE(c.from, QStringLiteral("{page-a}"));
        QCOMPARE(c.to, QStringLiteral("{page-b}"));
    }
    // The right PIN closes the keypad; a wrong or too short one leaves it open. As no row expects
    // more than one call, calls == 0 stands for "not opened".
    if (keypad)
        QCOMPARE(tile.m_keyboard->isVisible(), calls == 0);
    // a second tap asks again and the keypad starts empty
    if (keypad) {
        // A PIN accepted before is not remembered: the second tap shows the keypad again and adds
        // no call. In the rows where it was still open, the tap also has to clear the digits left
        // in it.
        press(&tile, QPoint(50, 50));
        release(&tile, QPoint(50, 50));
        QVERIFY(tile.m_keyboard->isVisible());
        QVERIFY(tile.m_keyboard->m_str_input.isEmpty());
        QCOMPARE(world.m_host.m_calls.size(), calls);
    }
}

void Tst_Tile_Page_Change::tap_in_editor_does_nothing()
{
    Tile_World world;
    // Without play mode the tile is being edited. Both a tile that would change the page at once
    // and one that would ask for its PIN are tried, because each takes a different way through the
    // click.
    world.m_host.m_play = false;
    for (const char *pin : {"", "1234"}) {
        CZT_Gui_Control_App_Seitenwechsel tile(world.page(), page_tile("{page-b}", pin));
        tile.apply_properties();
        tile.show();
        press(&tile, QPoint(50, 50));
        release(&tile, QPoint(50, 50));
        QVERIFY(!tile.m_keyboard);
    }
    QCOMPARE(world.m_host.m_calls.size(), 0);
}

void Tst_Tile_Page_Change::keypad_takes_tile_colours()
{
    Tile_World world;
    ZT_GUI_Control r = page_tile("{page-b}", "1234");
    // Colours are stored as six hex digits in the order red, green, blue: "102030" becomes
    // QColor(0x10, 0x20, 0x30). Parameter 3 is the tile's background when off and parameter 4 its
    // text, and the keypad takes over both.
    set_param(r, 3, "102030");
    set_param(r, 4, "A0B0C0");
    CZT_Gui_Control_App_Seitenwechsel tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    // Calls the click handler directly, as this case is about the keypad that it makes and not
    // about mouse events.
    tile.on_click(QPoint(10, 10));
    QVERIFY(tile.m_keyboard);
    QCOMPARE(tile.m_keyboard->m_color_bg, QColor(0x10, 0x20, 0x30));
    QCOMPARE(tile.m_keyboard->m_color_text, QColor(0xA0, 0xB0, 0xC0));
    // one keypad for the tile's life, listed among its popups
    CZT_Gui_Control_Popup_Keyboard_Pin *first = tile.m_keyboard;
    // Hidden first so that the second click has to show it again. The same pointer and a single
    // popup in the list prove that it is reused; a new keypad for each click would pile up in
    // m_list_popups.
    tile.m_keyboard->hide();
    tile.on_click(QPoint(10, 10));
    QCOMPARE(tile.m_keyboard, first);
    QCOMPARE(tile.m_list_popups.size(), 1);
}

void Tst_Tile_Page_Change::fixed_targets_pass_through_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("back") << QString::fromLatin1(k_back);
    QTest::newRow("logger") << QString::fromLatin1(k_logger);
    QTest::newRow("unknown page") << QStringLiteral("{nowhere}");
}

void Tst_Tile_Page_Change::fixed_targets_pass_through()
{
    QFETCH(QString, target);
    // A page GUID other than the default shows that "from" is read from the tile's page. No
    // Page_List is made here, so none of the targets is known to the host, and the tile must pass
    // them on without looking them up.
    Tile_World world("{page-x}");
    CZT_Gui_Control_App_Seitenwechsel tile(world.page(), page_tile(target.toUtf8(), ""));
    tile.apply_properties();
    tile.show();
    press(&tile, QPoint(50, 50));
    release(&tile, QPoint(50, 50));
    QCOMPARE(world.m_host.m_calls.size(), 1);
    QCOMPARE(world.m_host.m_calls[0].from, QStringLiteral("{page-x}"));
    QCOMPARE(world.m_host.m_calls[0].to, target);
}

void Tst_Tile_Page_Change::own_page_colour_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<bool>("own");
    QTest::newRow("own page") << QByteArray("{page-a}") << true;
    QTest::newRow("other page") << QByteArray("{page-b}") << false;
    // The GUIDs are compared with regard to case, so the same letters in capitals count as another
    // page.
    QTest::newRow("differs in case") << QByteArray("{PAGE-A}") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void Tst_Tile_Page_Change::own_page_colour()
{
    QFETCH(QByteArray, target);
    QFETCH(bool, own);
    Tile_World world("{page-a}");
    ZT_GUI_Control r = page_tile(target, "");
    set_param(r, 3, "102030"); // off
    // Off and on colour differ in all three channels, so one pixel is enough to tell which of them
    // was painted.
    set_param(r, 9, "C08040"); // on
    CZT_Gui_Control_App_Seitenwechsel tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    QCOMPARE(tile.targets_own_page(), own);
    const QImage img = tile.grab().toImage();
    // the middle of the icon square, which holds no icon
    const QColor c = img.pixelColor(250, 50);
    QCOMPARE(c, own ? QColor(0xC0, 0x80, 0x40) : QColor(0x10, 0x20, 0x30));
}

void Tst_Tile_Page_Change::value_text_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QString>("text");
    // The stored value is 21.7, and "%d" cuts it to 21 rather than rounding it to 22; "%%" prints
    // one percent sign. Without a format or without an address the text stays empty.
    QTest::newRow("format and address") << QByteArray("%d%%") << true << "21%";
    QTest::newRow("no format") << QByteArray("") << true << "";
    QTest::newRow("no address") << QByteArray("%d%%") << false << "";
}

void Tst_Tile_Page_Change::value_text()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, bound);
    QFETCH(QString, text);
    Tile_World world;
    world.add_addr(3, 1, 1, "Temp", 9, 21.7);
    ZT_GUI_Control r = page_tile("{page-b}", "");
    set_param(r, 10, format);
    if (bound)
        set_addr(r, 0, ZT_Addr(3, 1, 1));
    CZT_Gui_Control_App_Seitenwechsel tile(world.page(), r);
    tile.apply_properties();
    QCOMPARE(tile.m_str_value, text);
}

void Tst_Tile_Page_Change::tooltip_names_target()
{
    Tile_World world;
    Page_List pages(world.m_host);
    CZT_Gui_Control_App_Seitenwechsel tile(world.page(), page_tile("{page-c}", ""));
    tile.apply_properties();
    const QString t = tile.update_tooltip();
    QVERIFY2(t.endsWith(QStringLiteral("<br><b>Zielseite: C</b><br>")), qPrintable(t));
    QCOMPARE(tile.toolTip(), t);
    // Two pages of the target's GUID: the first names it.
    ZT_GUI_Page twin;
    twin.m_str_guid = "{page-c}";
    twin.m_str_caption = "C2";
    // Lives on the stack, so its container has to be taken out of the host's list again before the
    // function ends.
    CZT_Gui_Control_Container_Sv twin_sv(nullptr, nullptr, twin);
    world.m_host.m_pages.append(twin_sv.m_container);
    QVERIFY2(tile.update_tooltip().endsWith(QStringLiteral("<br><b>Zielseite: C</b><br>")), qPrintable(tile.toolTip()));
    world.m_host.m_pages.removeOne(twin_sv.m_container);
    CZT_Gui_Control_App_Seitenwechsel none(world.page(), page_tile(k_back, ""));
    none.apply_properties();
    QVERIFY(!none.update_tooltip().contains(QStringLiteral("Zielseite")));
}

void Tst_Tile_Page_Change::picker_entries_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("checked"); // texts shown ticked
    QTest::addColumn<bool>("take_title");
    QTest::newRow("page B") << "{page-b}" << QStringList{"1: B"} << true;
    QTest::newRow("back") << QString::fromLatin1(k_back) << QStringList{"Rücksprung zur Aufrufseite"} << true;
    QTest::newRow("logger") << QString::fromLatin1(k_logger) << QStringList{"Datenlogger"} << true;
    QTest::newRow("none") << "" << QStringList() << false;
    // The title entry is enabled as soon as the target is not empty, even if no page has that
    // GUID. Whether there is a title to take is decided only when the entry is chosen, see
    // choice_data().
    QTest::newRow("unknown") << "{nowhere}" << QStringList() << true;
}

void Tst_Tile_Page_Change::picker_entries()
{
    QFETCH(QString, target);
    QFETCH(QStringList, checked);
    QFETCH(bool, take_title);
    Tile_World world;
    Page_List pages(world.m_host);
    const QList<ZT_Page_Target_Entry> e = page_target_entries(world.m_host.pages(), target);
    QCOMPARE(e.size(), 7);
    const QStringList texts{"0: A", "1: B", "2: C", "", "Rücksprung zur Aufrufseite", "Datenlogger",
                            "Seitentitel übernehmen"};
    const QStringList data{"{page-a}", "{page-b}", "{page-c}", "", k_back, k_logger, "Seitentitel"};
    // A portrait page that is the current target shows the "_sel" icon. The special targets get a
    // tick when chosen but keep their icon, so only this row changes the expected list.
    const bool b = target == QLatin1String("{page-b}");
    const QStringList icons{":/images/icons/page_hor.png",
                            b ? ":/images/icons/page_ver_sel.png" : ":/images/icons/page_ver.png",
                            ":/images/icons/page_hor.png",
                            "",
                            ":/images/icons/visu.png",
                            ":/images/icons/monitor.png",
                            ":/images/icons/zahnrad.png"};
    QStringList ticked;
    for (int i = 0; i < e.size(); ++i) {
        QCOMPARE(e[i].text, texts[i]);
        QCOMPARE(e[i].data, data[i]);
        QCOMPARE(e[i].icon, icons[i]);
        QCOMPARE(e[i].place, i == 3   ? ZT_Page_Target_Entry::Submenu_Separator
                             : i == 6 ? ZT_Page_Target_Entry::In_Menu
                                      : ZT_Page_Target_Entry::In_Submenu);
        // Collects the ticked texts in list order; comparing the whole list below also catches a
        // second tick or one on the wrong entry.
        if (e[i].checked) {
            QVERIFY(e[i].checkable);
            ticked.append(e[i].text);
        }
    }
    QCOMPARE(ticked, checked);
    QVERIFY(e[4].checkable && e[5].checkable);
    QCOMPARE(e[6].enabled, take_title);
    // without the special targets and the title entry only the pages stay
    ZT_Page_Target_Options plain;
    plain.special_targets = false;
    plain.take_title = false;
    // Of the seven entries the two special targets, the title entry and the separator go, which
    // leaves the three pages: a separator with nothing after it must not remain.
    QCOMPARE(page_target_entries(world.m_host.pages(), target, plain).size(), 3);
}

void Tst_Tile_Page_Change::picker_menu_built_from_entries()
{
    Tile_World world;
    Page_List pages(world.m_host);
    // Built without a parent, so the caller owns the menu and the unique_ptr deletes it, submenu
    // included.
    std::unique_ptr<QMenu> menu(build_page_target_menu(page_target_entries(world.m_host.pages(), "{page-c}"), nullptr));
    const QList<QAction *> top = menu->actions();
    QCOMPARE(top.size(), 2);
    QVERIFY(top[0]->menu());
    QCOMPARE(top[0]->text(), QStringLiteral("Seite"));
    QCOMPARE(top[1]->text(), QStringLiteral("Seitentitel übernehmen"));
    QCOMPARE(top[1]->data().toString(), QStringLiteral("Seitentitel"));
    QVERIFY(top[1]->isEnabled());
    const QList<QAction *> sub = top[0]->menu()->actions();
    // Three pages, the separator and two special targets. The title entry is the seventh and
    // stands in the top menu, beside "Seite".
    QCOMPARE(sub.size(), 6);
    QVERIFY(sub[3]->isSeparator());
    QCOMPARE(sub[2]->text(), QStringLiteral("2: C"));
    QVERIFY(sub[2]->isCheckable() && sub[2]->isChecked());
    QVERIFY(!sub[0]->isChecked() && !sub[1]->isChecked());
    QCOMPARE(sub[5]->data().toString(), QString::fromLatin1(k_logger));
}

void Tst_Tile_Page_Change::choice_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("new_target");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("modified");
    QTest::newRow("a page") << QByteArray("{page-a}") << "{page-c}" << "{page-c}" << "Licht" << true;
    QTest::newRow("back") << QByteArray("{page-a}") << k_back << k_back << "Licht" << true;
    // "Seitentitel" is a command and not a target: the target stays "{page-b}" and the caption
    // becomes that page's "B". For the back and logger targets there is no page to read a caption
    // from, so nothing changes and the host is not marked as modified.
    QTest::newRow("take title") << QByteArray("{page-b}") << "Seitentitel" << "{page-b}" << "B" << true;
    QTest::newRow("take title of back") << QByteArray(k_back) << "Seitentitel" << k_back << "Licht" << false;
    QTest::newRow("take title of logger") << QByteArray(k_logger) << "Seitentitel" << k_logger << "Licht" << false;
}

void Tst_Tile_Page_Change::choice()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, data);
    QFETCH(QString, new_target);
    QFETCH(QString, caption);
    QFETCH(bool, modified);
    Tile_World world;
    Page_List pages(world.m_host);
    CZT_Gui_Control_App_Seitenwechsel tile(world.page(), page_tile(target, ""));
    tile.apply_properties();
    tile.apply_target_choice(data);
    QCOMPARE(tile.m_str_target, new_target);
    // The choice must reach both the tile's own fields and its parameters, 7 for the target and 0
    // for the caption; otherwise the two would disagree after the next apply_properties().
    QCOMPARE(tile.get_param(7), new_target);
    QCOMPARE(tile.m_caption, caption);
    QCOMPARE(tile.get_param(0), caption);
    QCOMPARE(world.m_host.m_modified, modified);
}

void Tst_Tile_Page_Change::right_click_runs_picker()
{
    Tile_World world;
    Page_List pages(world.m_host);
    world.m_host.m_play = false;
    QStringList seen;
    // Stands in for showing the menu, which would wait for a user. It receives the finished menu,
    // and the string it returns is taken as the data of the chosen entry, here that of "1: B".
    set_page_target_runner([&seen](QMenu *menu) {
        const QList<QAction *> sub = menu->actions().value(0)->menu()->actions();
        for (QAction *a : sub)
            seen.append(a->text());
        return sub.value(1)->data().toString();
    });
    CZT_Gui_Control_App_Seitenwechsel tile(world.page(), page_tile("", ""));
    tile.apply_properties();
    tile.show();
    send_mouse(&tile, QEvent::MouseButtonPress, QPoint(20, 20), Qt::RightButton);
    send_mouse(&tile, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::RightButton);
    // Reset before the first check: a failing QCOMPARE leaves the function at once, and the lambda
    // refers to the local list "seen".
    set_page_target_runner(nullptr);
    QCOMPARE(seen.value(0), QStringLiteral("0: A"));
    QCOMPARE(tile.m_str_target, QStringLiteral("{page-b}"));
    QCOMPARE(world.m_host.m_calls.size(), 0);
    // in play mode a right click picks nothing
    world.m_host.m_play = true;
    int runs = 0;
    // Counts only; the empty string stands for a menu closed without a choice.
    set_page_target_runner([&runs](QMenu *) {
        ++runs;
        return QString();
    });
    send_mouse(&tile, QEvent::MouseButtonPress, QPoint(20, 20), Qt::RightButton);
    send_mouse(&tile, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::RightButton);
    set_page_target_runner(nullptr);
    QCOMPARE(runs, 0);
}

TARNO_TEST_MAIN(Tst_Tile_Page_Change)
#include "tst_tile_page_change.moc"
