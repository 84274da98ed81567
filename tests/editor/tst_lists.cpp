// The element palettes and the control list of the editors: their pages
// and entries, the experimental entries, the greyed entries without a
// class, find_list, the list's rows, moves and clicks; screenshots of both
// palettes and of a page with a selection and a rubber band.
#include <QDir>
#include <QListWidget>
#include <QSettings>
#include <QToolBox>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "editor/zt_dlg_gui_new_control.h"
#include "editor/zt_dlg_gui_select_control.h"
#include "editor/zt_dlg_logic_new_control.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "logic/basic/zt_logic_basic_blocks.h"
#include "logic/building/zt_logic_building_blocks.h"
#include "logic/framework/zt_logic_registry.h"
#include "model/zt_gui_types.h"
#include "model/zt_logic_types.h"
#include "shell/zt_gui_translator.h"
#include "support/logic_test_window.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

namespace {

// One palette item in flat form. page is the index of its list within the palette, id is the
// element type taken from the item's type().
struct Entry {
    int page;
    int id;
    QString text;
    QString tip;
    bool draggable;
};

// Walks the lists page by page and each from top to bottom, so positions such as all[1] or
// all.last() refer to the order the user sees.
QList<Entry> entries(const CZT_Dlg_Palette &palette)
{
    QList<Entry> out;
    const QList<QListWidget *> &lists = palette.page_lists();
    for (int p = 0; p < lists.size(); ++p)
        for (int i = 0; i < lists[p]->count(); ++i) {
            const QListWidgetItem *item = lists[p]->item(i);
            // Both flags are required: an item that has the drag flag but is disabled counts as
            // not draggable.
            out.append({p, item->type(), item->text(), item->toolTip(),
                        (item->flags() & Qt::ItemIsDragEnabled) && (item->flags() & Qt::ItemIsEnabled)});
        }
    return out;
}

// A set drops repeats, so it can show which ids differ between two palettes but not how many
// entries there are. The tests therefore compare the list sizes separately.
QSet<int> ids(const QList<Entry> &list)
{
    QSet<int> out;
    for (const Entry &e : list)
        out.insert(e.id);
    return out;
}

// Reads the titles from the tool box, found by its object name; renaming that widget in the dialog
// breaks this helper.
QStringList page_titles(const CZT_Dlg_Palette &palette)
{
    QStringList out;
    auto *box = palette.findChild<QToolBox *>(QStringLiteral("m_toolBox"));
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemText(i));
    return out;
}

} // namespace

class Tst_Lists : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gui_palette_data();
    void gui_palette();
    void logic_palette_data();
    void logic_palette();
    void find_list();
    void control_list_rows();
    void control_list_moves_data();
    void control_list_moves();
    void control_list_clicks();
    void shots_data();
    void shots();

private:
    // Creates a control on the current page. Needs the page made by init().
    CZT_Gui_Control *add(int typ, const QByteArray &guid, const QByteArray &name, const QRect &g);

    std::unique_ptr<Logic_Test_Window> m_w;
    // Declared after m_w because it is given a pointer to m_w->gui: members are destroyed in
    // reverse order, so the page view goes before the window it refers to.
    std::unique_ptr<CZT_Gui_Control_Container_Sv> m_sv;
};

// Runs once, before any palette is built. The palette tests compare whether an entry can be
// dragged with what is registered for its type, so the registrations have to be in place first.
void Tst_Lists::initTestCase()
{
    zt_shell_init_resources();
    register_operator_tiles();
    register_classic_controls();
    register_house_state_tiles();
    register_basic_logic_blocks();
    register_building_logic_blocks();
}

// Each test gets a new window and an empty page of 480 x 320 with a virtual size of 520 x 360. The
// view is 560 x 400, larger than both.
void Tst_Lists::init()
{
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Logic_Test_Window);
    ZT_GUI_Page page;
    page.m_str_guid = "{page-a}";
    page.m_width = 480;
    page.m_height = 320;
    page.m_width_virt = 520;
    page.m_height_virt = 360;
    page.m_str_bg_color = "ffe8e8e8";
    m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, page, &m_w->gui));
    m_sv->resize(560, 400);
    // The window only borrows this pointer to the current page; cleanup() has to take it back.
    m_w->gui_page = m_sv->m_container;
}

// The order matters: first the window forgets the page, then the page view is destroyed, and last
// the window, whose gui member the view was given.
void Tst_Lists::cleanup()
{
    m_w->gui_page = nullptr;
    m_sv.reset();
    m_w.reset();
}

// Fills in only type, GUID, name and geometry; the other fields keep their defaults. Controls end
// up in m_list_controls in the order of the calls, which the tests rely on when they use an index.
CZT_Gui_Control *Tst_Lists::add(int typ, const QByteArray &guid, const QByteArray &name, const QRect &g)
{
    ZT_GUI_Control r;
    r.m_typ = typ;
    r.m_str_guid = guid;
    r.m_str_name = name;
    r.m_x = g.x();
    r.m_y = g.y();
    r.m_width = g.width();
    r.m_height = g.height();
    return m_sv->m_container->create_control(r, true);
}

void Tst_Lists::gui_palette_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

// Builds the palette with and without the experimental entries and checks the complete one against
// the type table, the registered classes and the translation of each language.
void Tst_Lists::gui_palette()
{
    QFETCH(QString, lang);
    CZT_Dlg_GUI_New_Control full(nullptr, true);
    CZT_Dlg_GUI_New_Control plain(nullptr, false);
    QCOMPARE(full.objectName(), QStringLiteral("CZT_Dlg_GUI_New_Control"));
    QCOMPARE(full.windowTitle(), QStringLiteral("Neues Element"));
    QCOMPARE(page_titles(full), (QStringList{"Smartphone optimiert dunkel", "Smartphone optimiert Hausstatus",
                                            "Anzeige", "Bedienung", "Allgemein"}));
    const QList<Entry> all = entries(full);
    QCOMPARE(all.size(), 79);
    // The set difference names the experimental entries. The sizes fit it: 79 less these two gives
    // 77.
    QCOMPARE(ids(all) - ids(entries(plain)), (QSet<int>{1123, 1524}));
    QCOMPARE(entries(plain).size(), 77);
    QTranslator qm;
    // The translator is only loaded, not installed. The dialogs therefore keep their German source
    // texts, while translate() is asked directly and returns an empty string for a text it does
    // not know.
    QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
    int greyed = 0;
    for (const Entry &e : all) {
        const ZT_Gui_Type *row = gui_type(e.id);
        // The id is passed as the message because the loop would otherwise not tell which entry
        // failed.
        QVERIFY2(row && row->title, qPrintable(QString::number(e.id)));
        QCOMPARE(e.text, CZT_Gui_Control::type_title(e.id));
        QVERIFY2(!qm.translate("CZT_Gui_Control", row->title).isEmpty(), row->title);
        // Only a type with a class can be dragged.
        QCOMPARE(e.draggable, gui_control_maker(e.id) != nullptr);
        greyed += e.draggable ? 0 : 1;
    }
    // At least one entry must be draggable. Without this check the loop would also pass if no
    // class were registered at all, since both sides of its comparison would then be false.
    QVERIFY(greyed < all.size());
    // 0 and 114 both read "Statischer Text", on different pages.
    QCOMPARE(all[1].id, 114);
    QCOMPARE(all[1].text, CZT_Gui_Control::type_title(0));
    QCOMPARE(all.last().text, QStringLiteral("Sprachumschaltung"));
    // Page titles are looked up in the context of the dialog class, the entry titles above in that
    // of CZT_Gui_Control. A text filed under the wrong context is not found.
    for (const char *page : {"Smartphone optimiert dunkel", "Anzeige", "Allgemein"})
        QVERIFY(!qm.translate("CZT_Dlg_GUI_New_Control", page).isEmpty());
    QVERIFY(!qm.translate("CZT_Dlg_GUI_New_Control", "Neues Element").isEmpty());
}

void Tst_Lists::logic_palette_data()
{
    // Uses the same language rows as the other palette test, so a language added there is checked
    // here too.
    gui_palette_data();
}

// Same approach as gui_palette(), with the logic type table as the reference.
void Tst_Lists::logic_palette()
{
    QFETCH(QString, lang);
    CZT_Dlg_LOGIC_New_Control full(nullptr, true);
    CZT_Dlg_LOGIC_New_Control plain(nullptr, false);
    QCOMPARE(full.objectName(), QStringLiteral("CZT_Dlg_LOGIC_New_Control"));
    QCOMPARE(page_titles(full).size(), 12);
    QCOMPARE(page_titles(full).last(), QStringLiteral("Hausstatus"));
    QCOMPARE(full.page_lists().last()->toolTip(),
             QStringLiteral("Diese Logiken können mit Bedienelementen in der Visualisierung Design Hell verknüpft werden."));
    const QList<Entry> all = entries(full);
    QCOMPARE(all.size(), 145);
    // Nine ids appear only in the palette built with true. The difference is taken on sets, so
    // their order here does not matter.
    QCOMPARE(ids(all) - ids(entries(plain)), (QSet<int>{1114, 1111, 1309, 1922, 1923, 919, 932, 933, 934}));
    QTranslator qm;
    QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
    for (const Entry &e : all) {
        const ZT_Logic_Type *row = logic_type(e.id);
        QVERIFY2(row && row->title, qPrintable(QString::number(e.id)));
        // The tooltip carries the title unchanged, the visible text is trimmed. Blanks around a
        // title in the table thus remain in the tooltip only.
        QCOMPARE(e.tip, logic_type_title(e.id));
        QCOMPARE(e.text, logic_type_title(e.id).trimmed());
        // Logic titles are translated in the context QMainWindow, not in that of the dialog.
        QVERIFY2(!qm.translate("QMainWindow", row->title).isEmpty(), row->title);
        // Either a maker or a description is enough to make a logic entry draggable; an entry with
        // neither is greyed.
        QCOMPARE(e.draggable, row->maker != nullptr || row->desc != nullptr);
    }
    for (const char *page : {"Bitlogiken", "Regelung/Heizung", "Hausstatus", "Neues Bedienelement"})
        QVERIFY(!qm.translate("CZT_Dlg_LOGIC_New_Control", page).isEmpty());
}

// find_list() returns the object itself if it is one of the palette's own page lists and null for
// everything else. Tried are the lists of the other palette, an unrelated tree, a null pointer and
// the dialog itself.
void Tst_Lists::find_list()
{
    CZT_Dlg_GUI_New_Control gui(nullptr, true);
    CZT_Dlg_LOGIC_New_Control logic(nullptr, true);
    for (QListWidget *l : gui.page_lists()) {
        QCOMPARE(gui.find_list(l), l);
        QVERIFY(!logic.find_list(l));
    }
    QCOMPARE(logic.find_list(logic.page_lists().first()), logic.page_lists().first());
    QVERIFY(!gui.find_list(&m_w->dock.tree));
    QVERIFY(!gui.find_list(nullptr));
    QVERIFY(!gui.find_list(&gui));
}

void Tst_Lists::control_list_rows()
{
    CZT_Dlg_Gui_Select_Control list;
    QCOMPARE(list.windowTitle(), QStringLiteral("Auswahl"));
    add(0, "{c0}", "Titel", QRect(10, 10, 100, 30));
    add(109, "{c1}", "Licht", QRect(10, 50, 100, 30));
    list.load_page(m_sv->m_container);
    QTreeWidget *tree = list.findChild<QTreeWidget *>(QStringLiteral("m_treeWidget_Controls"));
    QCOMPARE(tree->topLevelItemCount(), 2);
    // The item's type() holds the position of the control on the page, here 1, and not its element
    // type, which is 109.
    QCOMPARE(tree->topLevelItem(1)->type(), 1);
    QCOMPARE(tree->topLevelItem(1)->text(0), CZT_Gui_Control::type_title(109));
    QCOMPARE(tree->topLevelItem(1)->text(1), QStringLiteral("Licht"));
    // Column 2 holds the GUID and stays hidden. It tells controls of equal type and name apart.
    QCOMPARE(tree->topLevelItem(1)->text(2), QStringLiteral("{c1}"));
    QVERIFY(tree->isColumnHidden(2));
    // Selecting from the page side must move the current row of the list along.
    list.select_control(m_sv->m_container->m_list_controls[1]);
    QCOMPARE(tree->currentItem(), tree->topLevelItem(1));
    list.load_page(nullptr);
    QCOMPARE(tree->topLevelItemCount(), 0);
    // Shown while no page is visible: empty.
    m_w->gui_page = nullptr;
    list.show();
    QCOMPARE(tree->topLevelItemCount(), 0);
    // Hidden first so that the next show() is a real change of visibility. The two rows then
    // return without another load_page(), which shows that the list reloads itself from the
    // window's current page.
    list.hide();
    m_w->gui_page = m_sv->m_container;
    list.show();
    QCOMPARE(tree->topLevelItemCount(), 2);
}

// Rows count from 0 and each letter is the GUID of a control. "third up" moves C from 2 to 1, so
// ABCDE becomes ACBDE and the current row is 1. The last two rows try to move past either end and
// must change nothing.
void Tst_Lists::control_list_moves_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("current");
    QTest::newRow("third up") << 2 << true << "ACBDE" << 1;
    QTest::newRow("third down") << 2 << false << "ABDCE" << 3;
    QTest::newRow("first up does nothing") << 0 << true << "ABCDE" << 0;
    QTest::newRow("last down does nothing") << 4 << false << "ABCDE" << 4;
}

void Tst_Lists::control_list_moves()
{
    QFETCH(int, row);
    QFETCH(bool, up);
    QFETCH(QString, order);
    QFETCH(int, current);
    // Letter and position come from the same index: i = 2 gives control C at y = 90.
    for (int i = 0; i < 5; ++i)
        add(0, QByteArray(1, char('A' + i)), QByteArray(1, char('A' + i)), QRect(10, 10 + 40 * i, 100, 30));
    CZT_Dlg_Gui_Select_Control list;
    list.load_page(m_sv->m_container);
    QTreeWidget *tree = list.findChild<QTreeWidget *>(QStringLiteral("m_treeWidget_Controls"));
    // The buttons act on the current row, so it has to be set before the click.
    tree->setCurrentItem(tree->topLevelItem(row));
    // Resets the mark after the controls were added, so that is_modified() at the end reports the
    // move alone.
    m_sv->m_container->set_modified(false);
    list.findChild<QToolButton *>(up ? QStringLiteral("m_toolButton_Control_Auf") : QStringLiteral("m_toolButton_Control_Ab"))->click();
    // The order is read twice, from the page and from the GUID column of the list, because a move
    // has to change both in step.
    QString page_order, rows;
    for (CZT_Gui_Control *c : m_sv->m_container->m_list_controls)
        page_order += QString::fromUtf8(c->m_record.m_str_guid);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        rows += tree->topLevelItem(i)->text(2);
    QCOMPARE(page_order, order);
    QCOMPARE(rows, order);
    // The current row follows the moved control, so clicking again would go on moving the same
    // one.
    QCOMPARE(tree->indexOfTopLevelItem(tree->currentItem()), current);
    // A move changes the stored order: the page is marked.
    QCOMPARE(m_sv->m_container->is_modified(), order != "ABCDE");
}

void Tst_Lists::control_list_clicks()
{
    // Both controls have the same type and name, so a click can only find the right one by
    // position or GUID.
    CZT_Gui_Control *first = add(0, "{a}", "Gleich", QRect(10, 10, 100, 30));
    CZT_Gui_Control *second = add(0, "{b}", "Gleich", QRect(10, 50, 100, 30));
    CZT_Dlg_Gui_Select_Control list;
    list.load_page(m_sv->m_container);
    QTreeWidget *tree = list.findChild<QTreeWidget *>(QStringLiteral("m_treeWidget_Controls"));
    // Set directly on the field to give the click something to undo: selecting the second control
    // must deselect the first.
    first->m_selected = true;
    // The slot is called directly, so the test needs neither a visible list nor mouse coordinates.
    list.on_m_treeWidget_Controls_itemClicked(tree->topLevelItem(1), 0);
    QVERIFY(second->m_selected);
    QVERIFY(!first->m_selected);
    QCOMPARE(m_sv->m_container->m_current_control, second);
    QCOMPARE(m_w->gui_editor.shown().last(), second);
    // A removed control: nothing is selected.
    m_sv->m_container->m_list_controls.removeOne(second);
    delete second;
    second = nullptr;
    // Starts from an empty selection, so the final check shows that clicking the stale row
    // selected nothing, not even the control that remains.
    m_sv->m_container->slot_clear_selection(nullptr);
    list.on_m_treeWidget_Controls_itemClicked(tree->topLevelItem(1), 0);
    QVERIFY(m_sv->m_container->selected_controls().isEmpty());
}

// German is included here, unlike in the palette tests: the pictures are wanted in each language,
// while there the German source texts are what gets translated.
void Tst_Lists::shots_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

void Tst_Lists::shots()
{
    QFETCH(QString, lang);
    QTranslator qm;
    QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
    // Installed before the dialogs are constructed, so texts translated during construction
    // already come out in the chosen language.
    QCoreApplication::installTranslator(&qm);
    const QString dir = QStringLiteral("editor_lists");
    {
        CZT_Dlg_GUI_New_Control gui(nullptr, true);
        // Page 2, counted from 0, is "Anzeige" in the order gui_palette() checks.
        gui.findChild<QToolBox *>()->setCurrentIndex(2);
        gui.resize(291, 402);
        gui.show();
        QVERIFY(gui.grab().save(tarno_test::shot_path(dir, QStringLiteral("palette_gui_%1.png").arg(lang))));
        CZT_Dlg_LOGIC_New_Control logic(nullptr, true);
        logic.findChild<QToolBox *>()->setCurrentIndex(1);
        logic.resize(348, 405);
        logic.show();
        QVERIFY(logic.grab().save(tarno_test::shot_path(dir, QStringLiteral("palette_logic_%1.png").arg(lang))));
    }
    CZT_Gui_Control_Container *page = m_sv->m_container;
    m_sv->show();
    CZT_Gui_Control *a = add(0, "{a}", "Titel", QRect(24, 24, 152, 32));
    add(1121, "{f}", "Rahmen", QRect(24, 80, 208, 160));
    CZT_Gui_Control *b = add(1, "{b}", "Wert", QRect(260, 40, 152, 24));
    add(120, "{c}", "Licht", QRect(260, 120, 208, 32));
    for (CZT_Gui_Control *c : page->m_list_controls)
        c->attach_to_parent();
    // Two of the four controls are selected, so the picture shows selected and unselected ones
    // side by side.
    a->set_selected(true);
    b->set_selected(true);
    // The rubber band is set directly instead of being drawn with the mouse. From its corners it
    // covers x 250 to 480 and y 100 to 170, which encloses control {c} at x 260 to 467 and y 120
    // to 151 and leaves {b} above it outside.
    page->m_rect_rubber_band = QRect(QPoint(250, 100), QPoint(480, 170));
    // Lets pending events run before the page is grabbed.
    QCoreApplication::processEvents();
    QVERIFY(page->grab().save(tarno_test::shot_path(dir, QStringLiteral("page_selection_%1.png").arg(lang))));
    // Takes the language back out, so widgets built by later code show the source texts again.
    QCoreApplication::removeTranslator(&qm);
    page->m_rect_rubber_band = QRect();
}

TARNO_TEST_MAIN(Tst_Lists)
#include "tst_lists.moc"
