// The page properties dialog (form, transfer, Übernehmen, Abbrechen, OK
// from a right press with the blocks laid out again) and the page tree
// dock (rows, icons, the shown row, moves, clicks) in the test window.
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "logic/framework/zt_dlg_logic_properties_addr.h"
#include "logic/framework/zt_dlg_logic_properties_page.h"
#include "logic/framework/zt_dlg_logic_select_page.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic_test_util.h"
#include "shell/zt_gui_translator.h"
#include "support/logic_test_window.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

namespace {

// QIcon has no comparison operator, so icons are drawn at 16 by 16 and compared as pixels. An
// empty icon gives a null image, and two null images compare equal, so a comparison alone doesn't
// prove that an icon exists.
QImage page_docks_icon(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Looks through the whole widget tree below w for a child with both this type and this object
// name. When nothing matches, the result is null after a warning; most callers use the pointer at
// once, so the warning is what tells which name was wrong.
template <typename T>
T *page_docks_child(QWidget *w, const char *name)
{
    T *child = w->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

} // namespace

// QtTest runs the private slots as tests, with init() and cleanup() around each data row, and
// pairs a test with the slot of the same name plus _data. The helpers stay outside the slots
// section so that they aren't run as tests. A fresh window has no test pages until open_pages() is
// called.
class Tst_Page_Docks : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    // Made before the window and released after it, so it is there for the window's whole life.
    std::unique_ptr<lt::Test_Blocks> m_types;
    // Its dialog_handler is set only while right_press() is running.
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    // An index past the end gives a null pointer, not an assertion, because QList::value() returns
    // a default value. The index follows the tab order, also after a move.
    CZT_Logic_Control_Container *canvas(int i = 0) { return m_w->form->containers().value(i); }
    QTabWidget *tabs() { return m_w->form->tab_widget(); }
    QTreeWidget *tree() { return m_w->page_tree->tree(); }
    // Pages "Licht" (two blocks, minimum width 5), "Heizung" (empty) and the
    // sub-programme "Rollos", as many as asked for.
    void open_pages(int count = 3);
    QStringList tab_texts() const;
    QList<QByteArray> project_guids() const;
    // The right press on an empty spot of the canvas, with what the
    // dialog's handler does.
    void right_press(CZT_Logic_Control_Container *c, std::function<void(CZT_Dlg_Logic_Properties_Page *)> act);

private slots:
    void init();
    void cleanup();
    void dialog_form();
    void dialog_shows_page();
    void apply_then_cancel();
    void ok_widens_blocks_data();
    void ok_widens_blocks();
    void cancel_from_right_press();
    void tree_rows();
    void moves_data();
    void moves();
    void move_restores_caption();
    void click_shows_page();
    void renamed_page_after_rebuild();
    void translated_data();
    void translated();
    void shots();
};

void Tst_Page_Docks::init()
{
    // Runs before the window is made, so that no value stored by an earlier run is there when it
    // is built.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_types.reset(new lt::Test_Blocks);
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1200, 700);
    m_boxes.reset(new ot::Box_Watcher);
}

// Releases in the reverse order of init(). The test object outlives the single test, so without
// this the old window would last until the next init().
void Tst_Page_Docks::cleanup()
{
    m_boxes.reset();
    m_w.reset();
    m_types.reset();
}

// Replaces the project's pages and lets the form build its tabs from them. A failing QVERIFY here
// leaves only this helper: the calling test is marked as failed but runs on.
void Tst_Page_Docks::open_pages(int count)
{
    ZT_LOGIC_Page p1 = lt::page("Licht", 0);
    // Below the dialog's minimum of 10 on purpose: the tests can tell a stored 5 from the 10 the
    // spin box shows.
    p1.m_size_logic = 5;
    p1.m_start_verz = 1500;
    p1.m_list_control.append(lt::block(50, 20, 20, p1.m_str_guid, "A"));
    p1.m_list_control.append(lt::block(204, 300, 20, p1.m_str_guid, "B"));
    // Goes by reference so that serialize() works on the blocks in the page's own list. It has to
    // happen before p1 is copied into the list of pages below, as later changes to p1 wouldn't
    // reach that copy.
    for (ZT_LOGIC_Control &b : p1.m_list_control)
        b.serialize();
    const QList<ZT_LOGIC_Page> pages = {p1, lt::page("Heizung", 0), lt::page("Rollos", 1)};
    // Takes the first count pages: 1 leaves just "Licht", 3 gives the full set with the
    // sub-programme at index 2.
    g_project_store->m_logic_pages = pages.mid(0, count);
    // With false the form takes its pages from the project; the tests pass true for the way back,
    // from the form to the project.
    m_w->form->sync_pages(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

QStringList Tst_Page_Docks::tab_texts() const
{
    QStringList out;
    for (int i = 0; i < m_w->form->tab_widget()->count(); ++i)
        out << m_w->form->tab_widget()->tabText(i);
    return out;
}

// The order stored in the project, which may differ from the order of the tabs until
// sync_pages(true) has run.
QList<QByteArray> Tst_Page_Docks::project_guids() const
{
    QList<QByteArray> out;
    for (const ZT_LOGIC_Page &p : g_project_store->m_logic_pages)
        out << p.m_str_guid;
    return out;
}

// The watcher passes the dialog that the press opens to the handler, which runs act on it. Act is
// expected to do what the test wants with the dialog, such as clicking OK or Abbrechen. Windows of
// another type are refused with false and not counted.
void Tst_Page_Docks::right_press(CZT_Logic_Control_Container *c,
                                 std::function<void(CZT_Dlg_Logic_Properties_Page *)> act)
{
    int seen = 0;
    m_boxes->dialog_handler = [&](QWidget *w) {
        auto *dialog = qobject_cast<CZT_Dlg_Logic_Properties_Page *>(w);
        if (!dialog)
            return false;
        ++seen;
        act(dialog);
        return true;
    };
    // Counted from the lower right corner of the canvas: on one of 800 by 600 the press lands at
    // (780, 580). The blocks of "Licht" start near the top, at y 20.
    QTest::mousePress(c, Qt::RightButton, Qt::NoModifier, QPoint(c->width() - 20, c->height() - 20));
    // The handler holds references to seen and act, which end with this function, so it must not
    // stay installed.
    m_boxes->dialog_handler = nullptr;
    // Catches both a press that opened no properties dialog and one that opened several. Without
    // it a test whose act never ran could pass its checks for unchanged values.
    QCOMPARE(seen, 1);
}

// The dialog is built directly on the canvas and never shown, so the form is checked without an
// event loop. The German texts are the source texts, as no translator is installed.
void Tst_Page_Docks::dialog_form()
{
    open_pages(1);
    CZT_Dlg_Logic_Properties_Page dialog(canvas());
    QCOMPARE(dialog.parentWidget(), canvas());
    QCOMPARE(dialog.objectName(), QStringLiteral("CZT_Dlg_Logic_Properties_Page"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Eigenschaften Seite"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(page_docks_child<QLabel>(&dialog, "label")->text(), QStringLiteral("Name Seite"));
    QCOMPARE(page_docks_child<QLabel>(&dialog, "label_2")->text(), QStringLiteral("Verzögert aktivieren"));
    QCOMPARE(page_docks_child<QLabel>(&dialog, "label_3")->text(), QStringLiteral("Min. Größe Logiken in Zeichen"));
    auto *delay = page_docks_child<QSpinBox>(&dialog, "m_spinBox_verz_aktivieren");
    QCOMPARE(delay->minimum(), 0);
    QCOMPARE(delay->maximum(), 32000);
    QCOMPARE(delay->suffix(), QStringLiteral(" ms"));
    auto *size = page_docks_child<QSpinBox>(&dialog, "m_spinBox_size_logic");
    QCOMPARE(size->minimum(), 10);
    QCOMPARE(size->maximum(), 99);
    QCOMPARE(size->suffix(), QString());
    auto *ok = page_docks_child<QPushButton>(&dialog, "m_pushButton_Ok");
    auto *cancel = page_docks_child<QPushButton>(&dialog, "m_pushButton_Cancel");
    auto *apply = page_docks_child<QPushButton>(&dialog, "m_pushButton_Apply");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(apply->text(), QStringLiteral("Übernehmen"));
    QVERIFY(ok->isDefault());
    // Buttons in a QDialog are autoDefault unless told otherwise, and such a button takes over the
    // default role when it gets the focus. With it off here, the Enter key doesn't move from OK to
    // these two along with the focus.
    QVERIFY(!cancel->autoDefault());
    QVERIFY(!apply->autoDefault());
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    QVERIFY(grid);
    QCOMPARE(grid->objectName(), QStringLiteral("gridLayout"));
    // Rows and columns are spans. The name field, for instance, starts at column 2 and spans 4, so
    // it covers columns 2 to 5.
    struct Cell {
        const char *name;
        int row, column, rows, columns;
    };
    const Cell cells[] = {{"label", 0, 0, 1, 1},
                          {"m_lineEdit_page_name", 0, 2, 1, 4},
                          {"label_2", 1, 0, 1, 1},
                          {"m_spinBox_verz_aktivieren", 1, 2, 1, 4},
                          {"label_3", 2, 0, 1, 2},
                          {"m_spinBox_size_logic", 2, 2, 1, 4},
                          {"m_pushButton_Ok", 4, 1, 1, 2},
                          {"m_pushButton_Cancel", 4, 3, 1, 1},
                          {"m_pushButton_Apply", 4, 5, 1, 1}};
    for (const Cell &c : cells) {
        QWidget *w = page_docks_child<QWidget>(&dialog, c.name);
        // No expected cell contains -1, so a position that was never filled in can't pass for a
        // right one.
        int r = -1, col = -1, rs = -1, cs = -1;
        grid->getItemPosition(grid->indexOf(w), &r, &col, &rs, &cs);
        QCOMPARE(QList<int>({r, col, rs, cs}), QList<int>({c.row, c.column, c.rows, c.columns}));
    }
}

// Follows the values from the page into the form and back. The dialog isn't executed here;
// clicking OK still sets result() and writes the page.
void Tst_Page_Docks::dialog_shows_page()
{
    open_pages();
    CZT_Dlg_Logic_Properties_Page dialog(canvas());
    QCOMPARE(page_docks_child<QLineEdit>(&dialog, "m_lineEdit_page_name")->text(), QStringLiteral("Licht"));
    QCOMPARE(page_docks_child<QSpinBox>(&dialog, "m_spinBox_verz_aktivieren")->value(), 1500);
    // 5 in the project: the spin box shows 10, and OK stores 10.
    QCOMPARE(page_docks_child<QSpinBox>(&dialog, "m_spinBox_size_logic")->value(), 10);
    // Opening the dialog changes nothing: the raised 10 exists only in the spin box until OK.
    QCOMPARE(canvas()->page().m_size_logic, 5);
    page_docks_child<QPushButton>(&dialog, "m_pushButton_Ok")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(canvas()->page().m_size_logic, 10);
    QCOMPARE(canvas()->page().m_start_verz, 1500);
    // Any name is taken, the empty one and another page's too.
    CZT_Dlg_Logic_Properties_Page again(canvas());
    page_docks_child<QLineEdit>(&again, "m_lineEdit_page_name")->setText(QStringLiteral("Heizung"));
    // With true the values go from the form to the page, the same direction as OK, but the dialog
    // stays open and can be used again for the next name.
    again.transfer(true);
    QCOMPARE(canvas()->page().m_str_caption, QByteArray("Heizung"));
    page_docks_child<QLineEdit>(&again, "m_lineEdit_page_name")->clear();
    again.transfer(true);
    QCOMPARE(canvas()->page().m_str_caption, QByteArray());
    // The tab follows the caption at once, without the pages being stored or rebuilt.
    QCOMPARE(tabs()->tabText(0), QString());
}

// Übernehmen writes to the page and its tab immediately, and a later Abbrechen doesn't take that
// back. The project itself still has the old values until sync_pages(true).
void Tst_Page_Docks::apply_then_cancel()
{
    open_pages();
    QVERIFY(!m_w->form->is_modified());
    CZT_Dlg_Logic_Properties_Page dialog(canvas(1));
    page_docks_child<QLineEdit>(&dialog, "m_lineEdit_page_name")->setText(QString::fromUtf8("Heizung Süd"));
    page_docks_child<QSpinBox>(&dialog, "m_spinBox_verz_aktivieren")->setValue(250);
    page_docks_child<QPushButton>(&dialog, "m_pushButton_Apply")->click();
    QCOMPARE(tabs()->tabText(1), QString::fromUtf8("Heizung Süd"));
    // The caption is kept as UTF-8 bytes. The literal is split because a hex escape takes in every
    // hex digit that follows: unsplit, the "d" would become part of the escape after \xbc.
    QCOMPARE(canvas(1)->page().m_str_caption, QByteArray("Heizung S\xc3\xbc" "d"));
    QCOMPARE(canvas(1)->page().m_start_verz, 250);
    QVERIFY(canvas(1)->is_modified());
    QVERIFY(m_w->form->is_modified());
    // The mark belongs to the single page; the form as a whole counts as modified as soon as one
    // page is.
    QVERIFY(!canvas(0)->is_modified());
    page_docks_child<QPushButton>(&dialog, "m_pushButton_Cancel")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(tabs()->tabText(1), QString::fromUtf8("Heizung Süd"));
    QCOMPARE(canvas(1)->page().m_start_verz, 250);
    // The project gets it when the pages are stored.
    m_w->form->sync_pages(true);
    QCOMPARE(g_project_store->m_logic_pages[1].m_str_caption, QByteArray("Heizung S\xc3\xbc" "d"));
}

// Page is the index of the canvas, size the new minimum width in characters. The "10" in the row
// names is what the dialog shows; the project has 5 for "Licht".
void Tst_Page_Docks::ok_widens_blocks_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("size");
    QTest::newRow("10 to 20") << 0 << 20;
    QTest::newRow("10 to 99") << 0 << 99;
    // Without blocks the two width loops do nothing, yet the new size, the modified mark and the
    // tree rebuild are still checked.
    QTest::newRow("empty page") << 1 << 30;
}

void Tst_Page_Docks::ok_widens_blocks()
{
    QFETCH(int, page);
    QFETCH(int, size);
    open_pages();
    // The pressed canvas has to be the shown one, so the page is brought to the front by its GUID
    // first.
    m_w->form->goPage(QString::fromUtf8(canvas(page)->page().m_str_guid));
    CZT_Logic_Control_Container *c = canvas(page);
    // Cleared here so that the mark found at the end can only come from the dialog.
    c->set_modified(false);
    // Makes sure there is something to widen; otherwise the check after OK would hold without any
    // new layout. The width is characters times pitch: at a pitch of 8 pixels, size 20 asks for at
    // least 160.
    for (CZT_Logic_Control *b : c->blocks())
        QVERIFY(b->width() < size * b->pitch());
    const int rebuilds = m_w->page_tree_rebuilds;
    right_press(c, [size](CZT_Dlg_Logic_Properties_Page *d) {
        page_docks_child<QSpinBox>(d, "m_spinBox_size_logic")->setValue(size);
        page_docks_child<QPushButton>(d, "m_pushButton_Ok")->click();
    });
    QCOMPARE(c->page().m_size_logic, size);
    for (CZT_Logic_Control *b : c->blocks()) {
        QVERIFY(b->width() >= size * b->pitch());
        // The new layout changes the size only. Each block still sits where its record says.
        QCOMPARE(b->pos(), QPoint(b->record().m_x, b->record().m_y));
    }
    QVERIFY(c->is_modified());
    // Exactly one rebuild for one OK, so a doubled request would show up here.
    QCOMPARE(m_w->page_tree_rebuilds, rebuilds + 1);
    QCOMPARE(tree()->topLevelItemCount(), 3);
    // The rebuild must leave the shown page's row selected, not fall back to the first.
    QVERIFY(tree()->topLevelItem(page)->isSelected());
}

// Three presses on the same page: Abbrechen alone, Übernehmen followed by Abbrechen, and a rebuild
// of the pages under the open dialog. Each builds on the state the one before has left.
void Tst_Page_Docks::cancel_from_right_press()
{
    open_pages();
    CZT_Logic_Control_Container *c = canvas(0);
    c->set_modified(false);
    const int width = c->blocks().first()->width();
    const int rebuilds = m_w->page_tree_rebuilds;
    right_press(c, [](CZT_Dlg_Logic_Properties_Page *d) {
        page_docks_child<QSpinBox>(d, "m_spinBox_size_logic")->setValue(40);
        page_docks_child<QPushButton>(d, "m_pushButton_Cancel")->click();
    });
    // Still 5, neither the 40 typed in nor the 10 the spin box started with: Abbrechen transfers
    // nothing.
    QCOMPARE(c->page().m_size_logic, 5);
    QCOMPARE(c->blocks().first()->width(), width);
    QVERIFY(!c->is_modified());
    QCOMPARE(m_w->page_tree_rebuilds, rebuilds);
    // Übernehmen then Abbrechen: the values stay, the blocks keep their layout.
    right_press(c, [](CZT_Dlg_Logic_Properties_Page *d) {
        page_docks_child<QSpinBox>(d, "m_spinBox_size_logic")->setValue(40);
        page_docks_child<QPushButton>(d, "m_pushButton_Apply")->click();
        page_docks_child<QPushButton>(d, "m_pushButton_Cancel")->click();
    });
    QCOMPARE(c->page().m_size_logic, 40);
    // The size is now 40 but the width is the old one. Blocks are laid out again only when the
    // dialog ends with OK.
    QCOMPARE(c->blocks().first()->width(), width);
    QVERIFY(c->is_modified());
    // The pages rebuilt while the dialog is open: the canvas goes with it.
    right_press(c, [this](CZT_Dlg_Logic_Properties_Page *) { m_w->form->sync_pages(false); });
    // Asks the form for its canvases; c still points to one from before the rebuild and must not
    // be used from here on.
    QCOMPARE(m_w->form->containers().size(), 3);
}

// Checks the dock as it stands after loading: a hidden second column, the arrow buttons, and one
// row for each page with an icon by kind.
void Tst_Page_Docks::tree_rows()
{
    open_pages();
    QCOMPARE(m_w->page_tree->objectName(), QStringLiteral("CZT_Dlg_Logic_Select_Page"));
    QCOMPARE(m_w->page_tree->windowTitle(), QStringLiteral("Navigation"));
    QCOMPARE(m_w->page_tree_widget->widget(), m_w->page_tree);
    QCOMPARE(tree()->columnCount(), 2);
    QCOMPARE(tree()->headerItem()->text(0), QStringLiteral("Name"));
    QCOMPARE(tree()->headerItem()->text(1), QStringLiteral("GUID"));
    QVERIFY(tree()->isColumnHidden(1));
    auto *up = page_docks_child<QToolButton>(m_w->page_tree, "toolButton_Auf");
    auto *down = page_docks_child<QToolButton>(m_w->page_tree, "toolButton_Ab");
    QCOMPARE(up->iconSize(), QSize(24, 24));
    QVERIFY(up->autoRaise() && down->autoRaise());
    QCOMPARE(page_docks_icon(up->icon()), page_docks_icon(QIcon(QStringLiteral(":/images/icons/pfeil_auf.png"))));
    QCOMPARE(page_docks_icon(down->icon()), page_docks_icon(QIcon(QStringLiteral(":/images/icons/pfeil_ab.png"))));
    // Two missing images would have compared equal above, so at least one has to be a real
    // picture.
    QVERIFY(!page_docks_icon(up->icon()).isNull());
    QCOMPARE(tree()->topLevelItemCount(), 3);
    const QStringList captions = {"Licht", "Heizung", "Rollos"};
    const QImage main_icon = page_docks_icon(QIcon(QStringLiteral(":/images/icons/logik_hp.png")));
    const QImage sub_icon = page_docks_icon(QIcon(QStringLiteral(":/images/icons/logik_up.png")));
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem *item = tree()->topLevelItem(i);
        // The item's type carries the page's index, not a kind of item. It must match the row,
        // also after a move.
        QCOMPARE(item->type(), i);
        QCOMPARE(item->text(0), captions[i]);
        // The GUID column has a header but no content, so a row can't be traced to its page
        // through it.
        QCOMPARE(item->text(1), QString());
        // Index 2 is "Rollos", the one sub-programme; the other two are main pages.
        QCOMPARE(page_docks_icon(item->icon(0)), i == 2 ? sub_icon : main_icon);
        QCOMPARE(item->isSelected(), i == 0);
    }
    // The shown page's row follows the tab.
    tabs()->setCurrentIndex(2);
    QCOMPARE(tree()->selectedItems(), QList<QTreeWidgetItem *>{tree()->topLevelItem(2)});
}

// Pages is how many to open, current the tab shown before the click, order the captions expected
// afterwards and shown the expected current tab. The shown tab goes along with its page: in
// "second up", "Heizung" moves from 1 to 0 and shown is 0.
void Tst_Page_Docks::moves_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("shown");
    QTest::newRow("one page up") << 1 << 0 << true << QStringList{"Licht"} << 0;
    QTest::newRow("one page down") << 1 << 0 << false << QStringList{"Licht"} << 0;
    // At either end the click has no effect: the order stays, and so does the shown tab.
    QTest::newRow("first up") << 3 << 0 << true << QStringList{"Licht", "Heizung", "Rollos"} << 0;
    QTest::newRow("last down") << 3 << 2 << false << QStringList{"Licht", "Heizung", "Rollos"} << 2;
    QTest::newRow("second up") << 3 << 1 << true << QStringList{"Heizung", "Licht", "Rollos"} << 0;
    QTest::newRow("first down") << 3 << 0 << false << QStringList{"Heizung", "Licht", "Rollos"} << 1;
    // "Heizung" changes places with the sub-programme "Rollos", so pages aren't kept grouped by
    // kind.
    QTest::newRow("second down") << 3 << 1 << false << QStringList{"Licht", "Rollos", "Heizung"} << 2;
    QTest::newRow("last up") << 3 << 2 << true << QStringList{"Licht", "Rollos", "Heizung"} << 1;
}

void Tst_Page_Docks::moves()
{
    QFETCH(int, pages);
    QFETCH(int, current);
    QFETCH(bool, up);
    QFETCH(QStringList, order);
    QFETCH(int, shown);
    open_pages(pages);
    tabs()->setCurrentIndex(current);
    // Changing the tab alone must not count as a change; otherwise the check after the click would
    // prove nothing.
    QVERIFY(!m_w->form->is_modified());
    const QList<QByteArray> before = project_guids();
    const QStringList start = tab_texts();
    CZT_Logic_Control_Container *moved = canvas(current);
    page_docks_child<QToolButton>(m_w->page_tree, up ? "toolButton_Auf" : "toolButton_Ab")->click();
    QCOMPARE(tab_texts(), order);
    QCOMPARE(tabs()->currentIndex(), shown);
    // Taken from the table's data: rows whose expected order equals the starting order must leave
    // the form unmodified.
    const bool changed = order != start;
    QCOMPARE(m_w->form->is_modified(), changed);
    QStringList rows;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        rows << tree()->topLevelItem(i)->text(0);
        QCOMPARE(tree()->topLevelItem(i)->type(), i);
        QCOMPARE(tree()->topLevelItem(i)->isSelected(), i == shown);
    }
    QCOMPARE(rows, order);
    if (!changed)
        return;
    // The very same canvas object sits at the new index; a move shifts it and doesn't build
    // another one.
    QCOMPARE(canvas(shown), moved);
    // The moved tab has no icon until the tabs are built again.
    QVERIFY(tabs()->tabIcon(shown).isNull());
    // A later look at the marks still sees the move.
    m_w->form->update_modified_state();
    // The move changes no page's content, so the form has to remember it apart from the marks of
    // the single pages.
    QVERIFY(m_w->form->is_modified());
    // The project's order follows only when the pages are stored.
    QCOMPARE(project_guids(), before);
    m_w->form->sync_pages(true);
    // Turns the expected captions into GUIDs by looking up each page in the form. This works
    // because the three captions differ, so each gives one GUID. The order comes from the table,
    // not from the form, so the comparison isn't one of the form with itself.
    QList<QByteArray> after;
    for (const QString &caption : order)
        for (CZT_Logic_Control_Container *c : m_w->form->containers())
            if (QString::fromUtf8(c->page().m_str_caption) == caption)
                after << c->page().m_str_guid;
    QCOMPARE(project_guids(), after);
}

// The tab text is changed behind the page's back, while the page's caption remains "Heizung".
// After the move the tab shows the caption again, so its text comes from the page and not from the
// old tab.
void Tst_Page_Docks::move_restores_caption()
{
    open_pages();
    tabs()->setTabText(1, QStringLiteral("anders"));
    tabs()->setCurrentIndex(1);
    page_docks_child<QToolButton>(m_w->page_tree, "toolButton_Ab")->click();
    QCOMPARE(tab_texts(), QStringList({"Licht", "Rollos", "Heizung"}));
}

void Tst_Page_Docks::click_shows_page()
{
    open_pages();
    QTreeWidgetItem *item = tree()->topLevelItem(2);
    // The rectangle is in viewport coordinates, which is why the mouse events go to viewport() and
    // not to the tree itself.
    const QRect r = tree()->visualItemRect(item);
    const int rebuilds = m_w->page_tree_rebuilds;
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QCOMPARE(tabs()->currentIndex(), 2);
    QVERIFY(canvas(2)->isVisible());
    // The tab change asked for a rebuild, which kept the rows and the row.
    QVERIFY(m_w->page_tree_rebuilds > rebuilds);
    // The same pointer as before the click: the rebuild reused the item. Deleting it while its own
    // click is being handled would leave the tree working on a dead row.
    QCOMPARE(tree()->topLevelItem(2), item);
    QCOMPARE(tree()->selectedItems(), QList<QTreeWidgetItem *>{item});
    // A double click shows the page as well.
    const QPoint at = tree()->visualItemRect(tree()->topLevelItem(1)).center();
    QTest::mousePress(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(tabs()->currentIndex(), 1);
}

// OK in the dialog opened by a right press leads to a rebuild of the tree, and the row has to take
// over the new caption there. The tab gets it from the transfer.
void Tst_Page_Docks::renamed_page_after_rebuild()
{
    open_pages();
    right_press(canvas(0), [](CZT_Dlg_Logic_Properties_Page *d) {
        page_docks_child<QLineEdit>(d, "m_lineEdit_page_name")->setText(QStringLiteral("Licht EG"));
        page_docks_child<QPushButton>(d, "m_pushButton_Ok")->click();
    });
    QCOMPARE(tree()->topLevelItem(0)->text(0), QStringLiteral("Licht EG"));
    QCOMPARE(tabs()->tabText(0), QStringLiteral("Licht EG"));
}

// An empty qm name means no translator, which leaves the German source texts. The five texts must
// be in the order in which translated() collects them; the last one holds four column headers
// joined by "|".
void Tst_Page_Docks::translated_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QStringList>("texts"); // page dialog, its apply button, tree title, pin dock title, headers
    QTest::newRow("de") << QString() << QStringList{"Eigenschaften Seite", "Übernehmen", "Navigation", "Eigenschaften",
                                                    "Name|Adresse|Name|AC"};
    QTest::newRow("en") << "qt_en" << QStringList{"Page properties", "Apply", "Navigation", "Properties",
                                                  "Name|Address|Name|AC"};
    QTest::newRow("ru") << "qt_ru" << QStringList{QString::fromUtf8("Свойства страницы"), QString::fromUtf8("Применить"),
                                                  QString::fromUtf8("Навигация"), QString::fromUtf8("Свойства"),
                                                  QString::fromUtf8("Имя|Адрес|Имя|AC")};
}

void Tst_Page_Docks::translated()
{
    QFETCH(QString, qm);
    QFETCH(QStringList, texts);
    // The .qm files are loaded from a resource path, so the resources must be registered before
    // load().
    zt_shell_init_resources();
    QTranslator translator;
    if (!qm.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/translations/%1.qm").arg(qm)));
        QCoreApplication::installTranslator(&translator);
    }
    open_pages(1);
    CZT_Dlg_Logic_Properties_Page dialog(canvas());
    // Made anew because the window's own dock was created in init(), before the translator was
    // installed. Widgets that set their texts on construction have to come after it.
    CZT_Dlg_Logic_Select_Page pages(m_w->form);
    CZT_Dlg_LOGIC_Properties_Addr pins;
    QStringList headers;
    for (int c = 0; c < 4; ++c)
        headers << pins.tree()->headerItem()->text(c);
    const QStringList got = {dialog.windowTitle(), page_docks_child<QPushButton>(&dialog, "m_pushButton_Apply")->text(),
                             pages.windowTitle(), pins.windowTitle(), headers.join(QLatin1Char('|'))};
    // The texts are already copied into got, so removing the translator can't alter them. It comes
    // before the comparison because a failing QCOMPARE returns at once. For "de" none was
    // installed, and the call then does nothing.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(got, texts);
}

// Takes one picture of the dialog and one of the dock, both at fixed sizes so that the pictures of
// different runs can be compared. The inner block closes the dialog before the dock is taken.
void Tst_Page_Docks::shots()
{
    open_pages();
    {
        CZT_Dlg_Logic_Properties_Page dialog(canvas());
        dialog.resize(391, 235);
        dialog.show();
        // Waits until the window system really shows the dialog, so the picture isn't taken too
        // early.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(ot::screenshot(&dialog, QStringLiteral("page_docks/page_dialog")));
    }
    m_w->page_tree_widget->resize(303, 328);
    QVERIFY(ot::screenshot(m_w->page_tree_widget, QStringLiteral("page_docks/page_tree")));
}

// The class with Q_OBJECT lives in a .cpp file, so the generated .moc has to be included here,
// after the class definition.
TARNO_TEST_MAIN(Tst_Page_Docks)
#include "tst_page_docks.moc"
