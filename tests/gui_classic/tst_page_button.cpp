// Classic page-change button: tap, PIN, automatic changes by value and by
// write telegram, return countdown, target menu and tooltip.
#include <QDir>
#include <QLineEdit>
#include <QtTest>

#include "../gui_tiles/tile_test_support.h"
#include "editor/zt_dlg_gui_control_properties.h"
#include "gui/classic/zt_gui_control_button_seitenwechsel.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "support/gui_test_editor.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;

namespace {

// Sends taps, telegrams and timer ticks to a page-change button and reads the result from the page
// calls that the test host records. The struct bundles a world with one button on {page-a} that
// leads to {page-b} and listens to address 1/2/3; telegram() feeds it and changes() counts what
// came of it. Each test builds its own world, so no last value, countdown or PIN entry carries
// over. The test of the PIN row goes another way: it creates its button through the page and edits
// it in the property panel.
struct Page_Button_World {
    explicit Page_Button_World(int mode = 0, int back = 0, const QByteArray &pin = QByteArray())
    {
        world.add_addr(1, 2, 3, "Wechsel", 1, 0);
        ZT_GUI_Control r = tile_record(121, 160, 60);
        // Parameter 11 is the target page, 12 the PIN, 13 the kind of telegram that triggers and
        // 14 the time until the return, where 0 means none in these tests. Parameters and address
        // must be in the record before the button is built from it.
        set_param(r, 11, "{page-b}");
        set_param(r, 12, pin);
        set_param(r, 13, QByteArray::number(mode));
        set_param(r, 14, QByteArray::number(back));
        set_addr(r, 0, ZT_Addr(1, 2, 3));
        button.reset(new CZT_Gui_Control_Button_Seitenwechsel(world.page(), r));
        button->setGeometry(10, 10, 160, 60);
        button->apply_properties();
        button->show();
    }
    // Delivers a one-byte value as a write unless another command is given.
    void telegram(int value, int cmd = ZT_TGM_CMD_WRITE)
    {
        ZT_Addr_Tgm t;
        t.m_cmd = cmd;
        t.m_addr_group = ZT_Addr(1, 2, 3);
        t.m_data_typ = 1;
        t.m_data_length = 1;
        t.m_data[0] = uchar(value);
        // The address tree gets the value before the button hears of it, so both agree if the
        // button looks the address up.
        apply_tgm_to_addr_tree(world.m_store->m_addr_tree, t);
        button->on_telegram(t);
    }
    // Counts only calls from {page-a} to {page-b}. A return to {page-a} or a jump to a special
    // target is left out, so tests of those look at m_calls itself.
    int changes() const
    {
        int n = 0;
        for (const Page_Call &c : world.m_host.m_calls)
            n += c.to == QLatin1String("{page-b}") && c.from == QLatin1String("{page-a}");
        return n;
    }

    // Members go in reverse order, so the button is deleted while the page it was made on still
    // exists. Swapped, the page would go first and the pointer would be left with a dead button.
    Tile_World world;
    std::unique_ptr<CZT_Gui_Control_Button_Seitenwechsel> button;
};

} // namespace

class Tst_Page_Button : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_classic_controls(); }
    void edges_data();
    void edges();
    void response_not_counted();
    void edit_mode_not_counted();
    void return_after_ticks();
    void pin();
    void pin_typed_data();
    void pin_typed();
    void pin_row_data();
    void pin_row();
    void menu_and_tooltip();
    void take_title_marks_modified();
    void picture_placement_data();
    void picture_placement();
    void zoom_and_frames();
};

// Rising over 0, 1, 1, 0, 1 counts the second and the fifth value, the repeated 1 being no edge.
// Falling over 1, 0, 0 counts only the first 0. In mode 2 each of the three writes counts,
// repeated or not.
void Tst_Page_Button::edges_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("changes");
    QTest::newRow("rising") << 0 << QList<int>{0, 1, 1, 0, 1} << 2;
    QTest::newRow("falling") << 1 << QList<int>{1, 0, 0} << 1;
    QTest::newRow("every write") << 2 << QList<int>{1, 1, 0} << 3;
}

void Tst_Page_Button::edges()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, values);
    QFETCH(int, changes);
    Page_Button_World w(mode);
    for (int v : values)
        w.telegram(v);
    QCOMPARE(w.changes(), changes);
}

void Tst_Page_Button::response_not_counted()
{
    // Mode 2 reacts to every write whatever its value, so a count of 0 can only come from the
    // response command.
    Page_Button_World w(2);
    w.telegram(1, ZT_TGM_CMD_RESP);
    QCOMPARE(w.changes(), 0);
}

void Tst_Page_Button::edit_mode_not_counted()
{
    Page_Button_World w(0);
    // While play is off, a telegram must neither change the page nor be remembered. Had the first
    // 1 been stored as the last value, the second 1 would be no rising edge and the count would
    // stay 0.
    w.world.m_host.m_play = false;
    w.telegram(1);
    QCOMPARE(w.button->m_last_value, 0.0);
    w.world.m_host.m_play = true;
    w.telegram(1);
    QCOMPARE(w.changes(), 1);
}

void Tst_Page_Button::return_after_ticks()
{
    // A return time of 5 with ticks of 1000 and 100 mixed: only the 1000 ones count down. After
    // four rounds one is left; if the 100 ones counted too, eight ticks would already have
    // triggered the return.
    Page_Button_World w(0, 5);
    w.button->on_click(QPoint(5, 5));
    QCOMPARE(w.changes(), 1);
    for (int i = 0; i < 4; ++i) {
        w.button->tick(1000);
        w.button->tick(100);
    }
    QCOMPARE(w.world.m_host.m_calls.size(), 1);
    w.button->tick(1000);
    QCOMPARE(w.world.m_host.m_calls.size(), 2);
    QCOMPARE(w.world.m_host.m_calls.last().to, QStringLiteral("{page-a}"));
    // The test host records the call without leaving {page-a}, so the return names that page as
    // both source and target.
    QCOMPARE(w.world.m_host.m_calls.last().from, QStringLiteral("{page-a}"));
    // The return comes once; a further tick must not add a call.
    w.button->tick(1000);
    QCOMPARE(w.world.m_host.m_calls.size(), 2);
}

void Tst_Page_Button::pin()
{
    Page_Button_World w(0, 0, "1234");
    w.button->on_click(QPoint(5, 5));
    // With a PIN set, the tap only opens the keyboard; the page changes when the right input is
    // confirmed.
    QCOMPARE(w.changes(), 0);
    QVERIFY(w.button->keyboard());
    QCOMPARE(w.button->keyboard()->m_str_pin, QStringLiteral("1234"));
    // Input is written to the field and confirmed by the slot, bypassing the keys. The wrong try
    // comes first to show that the same keyboard still accepts the right PIN afterwards.
    w.button->keyboard()->m_str_input = QStringLiteral("4321");
    w.button->slot_keyboard_ok();
    QCOMPARE(w.changes(), 0);
    w.button->keyboard()->m_str_input = QStringLiteral("1234");
    w.button->slot_keyboard_ok();
    QCOMPARE(w.changes(), 1);
}

// The check runs when the fourth digit is typed. So 905 typed for a stored 905 gives neither a
// change nor an error, while 9051 gives the error.
void Tst_Page_Button::pin_typed_data()
{
    QTest::addColumn<QByteArray>("pin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("error");
    QTest::newRow("four digits") << QByteArray("1234") << "1234" << 1 << false;
    QTest::newRow("four digits, wrong") << QByteArray("1234") << "1243" << 0 << true;
    // A stored PIN of fewer digits (an old or damaged file) never opens.
    QTest::newRow("three digits") << QByteArray("905") << "905" << 0 << false;
    QTest::newRow("three digits and one more") << QByteArray("905") << "9051" << 0 << true;
    QTest::newRow("two digits") << QByteArray("12") << "12" << 0 << false;
    QTest::newRow("two digits, four typed") << QByteArray("12") << "1212" << 0 << true;
    QTest::newRow("one digit, four typed") << QByteArray("0") << "0000" << 0 << true;
    QTest::newRow("two digits, one typed") << QByteArray("12") << "1" << 0 << false;
}

// A tap on the button, the PIN typed on the keyboard's keys.
void Tst_Page_Button::pin_typed()
{
    QFETCH(QByteArray, pin);
    QFETCH(QString, typed);
    QFETCH(int, changes);
    QFETCH(bool, error);
    Page_Button_World w(0, 0, pin);
    press(w.button.get(), QPoint(20, 20));
    release(w.button.get(), QPoint(20, 20));
    CZT_Gui_Control_Popup_Keyboard_Pin *kb = w.button->keyboard();
    QVERIFY(kb);
    QVERIFY(kb->isVisible());
    QCOMPARE(w.changes(), 0);
    for (const QChar ch : typed) {
        // Key rectangles are indexed by key: digits 1 to 9 sit at digit plus 2, so 1 is at 3 and 9
        // at 11, while 0 has a place of its own.
        const int key = ch == QLatin1Char('0') ? int(CZT_Gui_Control_Popup_Keyboard_Pin::Key_0) : ch.digitValue() + 2;
        const QPoint k = kb->m_list_key_rects.at(key).center();
        press(kb, k);
        release(kb, k);
    }
    QCOMPARE(w.changes(), changes);
    QCOMPARE(kb->m_pin_error, error);
    // The keyboard closes only on success; after a wrong or incomplete PIN it stays open.
    QCOMPARE(kb->isVisible(), changes == 0);
}

// The row starts with 4711. Empty input is not acceptable to the field and yet is stored, as it
// removes the PIN. Too few digits keep 4711. Letters are dropped while typing, so 1a2b3 leaves
// 123, which is too short, and 1a2b34 leaves 1234.
void Tst_Page_Button::pin_row_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("acceptable");
    QTest::addColumn<QString>("stored");
    QTest::newRow("nothing: no PIN") << "" << false << "";
    QTest::newRow("three digits") << "123" << false << "4711";
    QTest::newRow("four digits") << "1234" << true << "1234";
    QTest::newRow("letters refused") << "1a2b3" << false << "4711";
    QTest::newRow("four among letters") << "1a2b34" << true << "1234";
}

// The PIN row of the property page: hidden, four required digits; the old
// PIN cleared with the keys, the new one typed and Return: only four digits
// (or none) are stored, and the row shows what is stored.
void Tst_Page_Button::pin_row()
{
    QFETCH(QString, typed);
    QFETCH(bool, acceptable);
    QFETCH(QString, stored);
    Gui_Test_Editor editor; // outlives the world that points to it
    Tile_World world;
    world.m_host.m_gui_editor = &editor;
    // The property panel belongs to the workbench, so play is off.
    world.m_host.m_play = false;
    ZT_GUI_Control r = tile_record(121, 160, 60);
    set_param(r, 12, "4711");
    // A control of the page, selected as a click selects it.
    auto *button = qobject_cast<CZT_Gui_Control_Button_Seitenwechsel *>(world.page()->create_control(r, true));
    QVERIFY(button);
    button->set_selected(true);
    CZT_Dlg_GUI_Control_Properties panel;
    panel.set_control(button, true);
    panel.show();
    auto *pin = qobject_cast<QLineEdit *>(panel.editor_of_param(12));
    QVERIFY(pin);
    QCOMPARE(pin->echoMode(), QLineEdit::Password);
    QCOMPARE(pin->text(), QStringLiteral("4711"));
    // The cursor goes to the end first, so that four backspaces remove exactly the four digits of
    // 4711.
    QTest::keyClick(pin, Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(pin, Qt::Key_Backspace);
    QTest::keyClicks(pin, typed);
    QCOMPARE(pin->hasAcceptableInput(), acceptable);
    // Return commits the row. Record, button field and row text must then agree, so a refused 123
    // is replaced by 4711 in the row as well.
    QTest::keyClick(pin, Qt::Key_Return);
    QCOMPARE(button->get_param(12), stored);
    QCOMPARE(button->m_pin, stored);
    QCOMPARE(pin->text(), stored);
}

void Tst_Page_Button::menu_and_tooltip()
{
    Page_Button_World w;
    ZT_GUI_Page pb;
    pb.m_str_guid = "{page-b}";
    // Markup in the caption, to see that the tooltip shows it as text instead of rendering it.
    pb.m_str_caption = "<b>Keller</b>";
    CZT_Gui_Control_Container_Sv other(nullptr, nullptr, pb);
    w.world.m_host.m_pages = {w.world.page(), other.m_container};
    const QList<ZT_Page_Target_Entry> e = page_target_entries(w.world.m_host.m_pages, w.button->m_target);
    // Two pages plus the entries for back and logger make at least four. Pages come first,
    // numbered by their place in m_pages, and the button's target {page-b} at place 1 is the
    // checked one.
    QVERIFY(e.size() >= 4);
    QVERIFY(e[0].text.startsWith(QStringLiteral("0: ")));
    QVERIFY(e[1].text.startsWith(QStringLiteral("1: ")));
    QVERIFY(e[1].checked);
    bool back = false, logger = false;
    for (const ZT_Page_Target_Entry &x : e) {
        back |= x.data == QLatin1String(k_page_target_back);
        logger |= x.data == QLatin1String(k_page_target_logger);
    }
    QVERIFY(back && logger);
    const QString tip = w.button->update_tooltip();
    QVERIFY(tip.contains(QStringLiteral("&lt;b&gt;Keller&lt;/b&gt;")));
    QVERIFY(!tip.contains(QStringLiteral("<b>Keller")));
    // A choice from the menu is written to parameter 11 and applies to the very next click,
    // without a call of apply_properties() here.
    w.button->apply_target_choice(QString::fromLatin1(k_page_target_back));
    QCOMPARE(w.button->get_param(11), QString::fromLatin1(k_page_target_back));
    w.button->on_click(QPoint(1, 1));
    QCOMPARE(w.world.m_host.m_calls.last().to, QString::fromLatin1(k_page_target_back));
}

void Tst_Page_Button::take_title_marks_modified()
{
    Page_Button_World w;
    ZT_GUI_Page pb;
    pb.m_str_guid = "{page-b}";
    pb.m_str_caption = "Keller";
    CZT_Gui_Control_Container_Sv other(nullptr, nullptr, pb);
    w.world.m_host.m_pages = {w.world.page(), other.m_container};
    // Both marks are cleared first, because setting up the page may have set them; either one is
    // accepted afterwards.
    w.world.page()->set_modified(false);
    w.world.m_host.m_modified = false;
    // This choice is a command, not a target: it copies the target page's caption into the
    // button's text.
    w.button->apply_target_choice(QString::fromLatin1(k_page_target_take_title));
    QCOMPARE(w.button->get_param(0), QStringLiteral("Keller"));
    QCOMPARE(w.button->m_text, QStringLiteral("Keller"));
    QVERIFY(w.world.m_host.m_modified || w.world.page()->is_modified());
}

void Tst_Page_Button::picture_placement_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<QPoint>("origin");
    // Area (10, 10, 100, 80), picture 20 x 30.
    QTest::newRow("left top") << 0 << 0 << QPoint(10, 10);
    // The free space is 100 - 20 = 80 across and 80 - 30 = 50 down. Half of each added to 10 gives
    // 50 and 35; all of it gives 90 and 60 in the next row.
    QTest::newRow("centre") << 1 << 1 << QPoint(50, 35);
    QTest::newRow("right bottom") << 2 << 2 << QPoint(90, 60);
}

void Tst_Page_Button::picture_placement()
{
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(QPoint, origin);
    Page_Button_World w;
    QPixmap pic(20, 30);
    pic.fill(Qt::red);
    w.world.m_host.m_images.insert(QStringLiteral("bild"), pic);
    set_param(w.button->m_record, 7, "bild");
    set_param(w.button->m_record, 8, QByteArray::number(h));
    set_param(w.button->m_record, 9, QByteArray::number(v));
    // Turns scaling off, so the picture keeps its 20 x 30 and has free space to be placed in.
    // zoom_and_frames() leaves this parameter alone and gets the scaled picture.
    set_param(w.button->m_record, 15, "0");
    w.button->apply_properties();
    QCOMPARE(w.button->picture_origin(QRect(10, 10, 100, 80), 20, 30), origin);
    w.button->grab().save(tarno_test::shot_path(QStringLiteral("page_button"), QStringLiteral("page_button_%1%2.png").arg(h).arg(v)));
}

// Zoomed picture with each frame style: the frame (line colour) on the
// outer edge only when there is one.
void Tst_Page_Button::zoom_and_frames()
{
    for (int style = 0; style < 3; ++style) {
        Page_Button_World w;
        QPixmap pic(20, 30);
        pic.fill(Qt::red);
        w.world.m_host.m_images.insert(QStringLiteral("bild"), pic);
        set_param(w.button->m_record, 7, "bild");
        set_param(w.button->m_record, 4, QByteArray::number(style));
        set_param(w.button->m_record, 5, "2");
        set_param(w.button->m_record, 2, "00FF00");
        w.button->apply_properties();
        const QImage img = w.button->grab().toImage();
        img.save(tarno_test::shot_path(QStringLiteral("page_button"), QStringLiteral("page_button_frame%1.png").arg(style)));
        // Zoomed and proportional: the picture fills the area's height.
        QCOMPARE(img.pixelColor(img.width() / 2, 8), QColor(Qt::red));
        const QColor edge = img.pixelColor(img.width() / 2, 0);
        // Style 0 must leave the background colour in the top row, and styles 1 and 2 must cover
        // it. The comparison checks only that the pixel differs, not that it has the line colour.
        QCOMPARE(edge == QColor(0x19, 0x19, 0x19), style == 0);
    }
}

TARNO_TEST_MAIN(Tst_Page_Button)
#include "tst_page_button.moc"
