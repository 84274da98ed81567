// The pin and address dock in the test window: rows and their types,
// typed addresses, connections kept, drops of address rows, editability,
// the context menu, delete, rows the user did not change, the shown block
// going away, and the blocks' pin clicks and address drops selecting rows.
#include <QtTest>

#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>

#include "logic/framework/zt_dlg_logic_properties_addr.h"
#include "logic/framework/zt_logic_connections.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_undo.h"
#include "logic_test_util.h"
#include "support/logic_test_window.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

namespace {

// Connection name shared by the AND's output and the inverter's input. It is stored in the comment
// of an address entry that has no address, and the equal text on both ends makes the wire.
const QByteArray k_pin_dock_connection = "_@ac_{0a0a0a0a-1111-2222-3333-444455556666}";

// Builds a pin that is linked to an address. The last constructor argument is the data type, the
// one that comes back as m_data_typ.
ZT_LOGIC_Control::_io pin_dock_pin(int hg, int mg, int ug, const char *comment)
{
    ZT_LOGIC_Control::_io pin;
    pin.io = ZT_Addr_Db(hg, mg, ug, comment, 1);
    return pin;
}

// Icons have no useful equality, so they are compared as pixels rendered at one fixed size. A
// missing icon gives a null image, and two null images compare equal, so callers also check for
// null.
QImage pin_dock_icon_image(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

} // namespace

class Tst_Pin_Dock : public QObject {
    Q_OBJECT
private:
    // Made after m_types and released before it, because the blocks in the window are built from
    // the types that m_types registers.
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<lt::Test_Blocks> m_types;
    // Answers menus and message boxes for the test: menu_choices and answers are queued
    // beforehand, and menu_entries records what each menu offered.
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    // Gives null when there is no page i, and block() calls straight through it, so open_pages()
    // has to come first.
    CZT_Logic_Control_Container *canvas(int i = 0) { return m_w->form->containers().value(i); }
    // Blocks come in the order of the page's records: on page 0 these are the comparison (0), the
    // AND (1) and the inverter (2).
    CZT_Logic_Control *block(int i) { return canvas()->blocks().value(i); }
    CZT_Dlg_LOGIC_Properties_Addr *dock() { return m_w->pins; }
    // Rows list the inputs first and then the outputs, so the AND's output with its three inputs
    // is row 3. A row number outside the dock gives null.
    QTreeWidgetItem *row(int n) { return dock()->tree()->topLevelItem(n); }
    // Page "Licht": a comparison (two inputs, one output), an AND (three
    // inputs, one output) and an inverter connected to the AND's output;
    // page "Heizung": one AND.
    void open_pages();
    // Types text into column 1 as the editor does.
    void type_into(int n, const QString &text) { row(n)->setText(1, text); }
    // Centre of row n in viewport coordinates, which is what both the mouse helpers and the drop
    // events expect.
    QPoint row_point(int n)
    {
        return dock()->tree()->visualItemRect(row(n)).center();
    }
    // Selects address rows of the address dock in this order; the last is current.
    void select_addresses(const QList<ZT_Addr> &list);
    // Drops the address dock's rows on row n, or on the empty area below the rows when n is
    // negative. Returns whether the tree accepted the event; the optional pointer receives the
    // resulting drop action.
    bool drop_on(int n, Qt::DropAction *accepted = nullptr);

private slots:
    void init();
    void cleanup();
    void rows_and_types();
    void typed_address_data();
    void typed_address();
    void connection_kept_through_other_edits();
    void unchanged_rows_kept();
    void drops_data();
    void drops();
    void drag_enter_data();
    void drag_enter();
    void double_click_editability();
    void context_menu();
    void delete_needs_focus();
    void row_click_selects_address();
    void block_gone_empties_dock_data();
    void block_gone_empties_dock();
    void pin_click_and_address_drop_select_row();
    void edit_then_undo();
    void shot();
};

void Tst_Pin_Dock::init()
{
    // Settings outlast a test, so they are cleared first; otherwise state stored by an earlier run
    // could change how the window comes up.
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    // The types have to be registered before open_pages() creates blocks, or those blocks would
    // come up as placeholders without the expected pins.
    m_types.reset(new lt::Test_Blocks);
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1300, 700);
    m_boxes.reset(new ot::Box_Watcher);
    // Only 1/0/1 to 1/0/4 exist in the tree. The tests use 5/5/5 and 7/7/7 as well-formed
    // addresses that the tree lacks.
    ZT_Addr_Tree &addr = g_project_store->m_addr_tree;
    addr.add_or_update_addr_db(ZT_Addr_Db(1, 0, 1, "Licht Flur", 1));
    addr.add_or_update_addr_db(ZT_Addr_Db(1, 0, 2, "Temperatur Bad", 9));
    addr.add_or_update_addr_db(ZT_Addr_Db(1, 0, 3, "Szene Abend", 5));
    addr.add_or_update_addr_db(ZT_Addr_Db(1, 0, 4, "Wind", 9));
}

void Tst_Pin_Dock::cleanup()
{
    // Reverse order of init(): the window and its blocks go while their types are still
    // registered.
    m_boxes.reset();
    m_w.reset();
    m_types.reset();
}

void Tst_Pin_Dock::open_pages()
{
    ZT_LOGIC_Page p = lt::page("Licht", 0);
    ZT_LOGIC_Control cmp = lt::block(204, 20, 20, p.m_str_guid, "Vergleich");
    // Only the first input is stored in the record. The second input and the output come from the
    // block type when the block is created, which is why the dock later shows three rows.
    cmp.m_list_io_input.append(pin_dock_pin(1, 0, 1, "Licht Flur"));
    ZT_LOGIC_Control::_io linked;
    // A pin with a comment but no address is how a connection is stored; the same entry goes to
    // the gate's output and the inverter's input.
    linked.io.m_str_comment = k_pin_dock_connection;
    ZT_LOGIC_Control gate = lt::block(50, 300, 20, p.m_str_guid, "Und");
    gate.m_list_io_output.append(linked);
    ZT_LOGIC_Control inv = lt::block(53, 600, 20, p.m_str_guid, "Nicht");
    inv.m_list_io_input.append(linked);
    // This order fixes the indexes the tests pass to block().
    p.m_list_control = {cmp, gate, inv};
    for (ZT_LOGIC_Control &b : p.m_list_control)
        b.serialize();
    ZT_LOGIC_Page p2 = lt::page("Heizung", 0);
    p2.m_list_control.append(lt::block(50, 40, 40, p2.m_str_guid, "Und 2"));
    p2.m_list_control.first().serialize();
    g_project_store->m_logic_pages = {p, p2};
    // Both calls read the store, so they come after the pages are set: one fills the address dock
    // that select_addresses() searches, the other builds the canvases.
    m_w->dock.sync_tree(false);
    m_w->form->sync_pages(false);
    m_w->show();
    // Row rectangles, clicks and focus need a window that is really on screen. A failure here
    // leaves only this helper; the calling test runs on.
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

void Tst_Pin_Dock::select_addresses(const QList<ZT_Addr> &list)
{
    QTreeWidget &tree = m_w->dock.tree;
    tree.clearSelection();
    for (const ZT_Addr &a : list) {
        // Looks the row up by its three address parts. An address missing from the tree fails the
        // check and ends the helper with the rows selected so far.
        QTreeWidgetItem *item = find_ug_item(&tree, a.hg, a.mg, a.ug);
        QVERIFY(item);
        // Select adds to the selection instead of replacing it, so earlier rows stay selected
        // while the current item moves to the newest one.
        tree.setCurrentItem(item, 0, QItemSelectionModel::Select);
    }
}

bool Tst_Pin_Dock::drop_on(int n, Qt::DropAction *accepted)
{
    QMimeData mime;
    mime.setText(QStringLiteral("9/9/9")); // not read: the dock's rows count
    // A drop event built by hand has no source widget, so the dock is told which tree the drag
    // came from. It is reset after the event so that later drops start without a source.
    m_w->dock.source_for_test = &m_w->dock.tree;
    // Three pixels above the viewport's lower edge; this counts as below the rows only while the
    // few rows leave the viewport partly empty.
    const QPoint at = n >= 0 ? row_point(n) : QPoint(5, dock()->tree()->viewport()->height() - 3);
    QDropEvent drop(QPointF(at), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Starts the event as ignored, so that an accepted result can only come from the tree's
    // handler.
    drop.ignore();
    dock()->tree()->dropEvent(&drop);
    m_w->dock.source_for_test = nullptr;
    if (accepted)
        *accepted = drop.dropAction();
    return drop.isAccepted();
}

void Tst_Pin_Dock::rows_and_types()
{
    open_pages();
    CZT_Logic_Control *cmp = block(0);
    cmp->set_selected(true);
    QCOMPARE(dock()->block(), cmp);
    QTreeWidget *tree = dock()->tree();
    QCOMPARE(tree->columnCount(), 4);
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Name"));
    QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Adresse"));
    QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Name"));
    QCOMPARE(tree->headerItem()->text(3), QStringLiteral("AC"));
    QVERIFY(tree->isColumnHidden(3));
    QVERIFY(tree->acceptDrops());
    QVERIFY(tree->viewport()->acceptDrops());
    QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(tree->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(tree->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(tree->alternatingRowColors());
    QCOMPARE(tree->styleSheet(), CZT_Dlg_Dock_Address_Tree::tree_style_sheet());
    QCOMPARE(dock()->objectName(), QStringLiteral("CZT_Dlg_LOGIC_Properties_Addr"));
    QCOMPARE(dock()->windowTitle(), QStringLiteral("Eigenschaften"));
    QCOMPARE(tree->topLevelItemCount(), 3);
    // The row type carries the pin: an input row has the input's index, and the first output has
    // 128. Write-back and pin selection can be checked through it without relying on labels.
    QCOMPARE(row(0)->type(), 0);
    QCOMPARE(row(1)->type(), 1);
    QCOMPARE(row(2)->type(), 128);
    QCOMPARE(row(0)->text(0), QStringLiteral("Eingang 1"));
    QCOMPARE(row(1)->text(0), QStringLiteral("Eingang 2"));
    QCOMPARE(row(2)->text(0), QStringLiteral("Ausgang"));
    const QImage in = pin_dock_icon_image(QIcon(QStringLiteral(":/images/icons/io_in.png")));
    const QImage out = pin_dock_icon_image(QIcon(QStringLiteral(":/images/icons/io_out.png")));
    // Guards the icon comparisons below. If the resources were missing, both images would be null
    // and the comparisons would pass without proving anything.
    QVERIFY(!in.isNull() && !out.isNull() && in != out);
    QCOMPARE(pin_dock_icon_image(row(0)->icon(0)), in);
    QCOMPARE(pin_dock_icon_image(row(2)->icon(0)), out);
    QCOMPARE(row(0)->text(1), QStringLiteral("1/0/1"));
    QCOMPARE(row(0)->text(2), QStringLiteral("Licht Flur"));
    // The second input has no link, so its address cell is empty and does not show 0/0/0.
    QCOMPARE(row(1)->text(1), QString());
    // Written back: the rows address input 0, input 1 and output 0.
    type_into(0, QStringLiteral("1/0/2"));
    // Setting the text of column 1 is enough to trigger the write; no editor has to be open.
    type_into(1, QStringLiteral("1/0/3"));
    type_into(2, QStringLiteral("1/0/4"));
    QCOMPARE(cmp->record().m_list_io_input[0].io.address(), ZT_Addr(1, 0, 2));
    QCOMPARE(cmp->record().m_list_io_input[1].io.address(), ZT_Addr(1, 0, 3));
    QCOMPARE(cmp->record().m_list_io_output[0].io.address(), ZT_Addr(1, 0, 4));
    // Only the address was typed. The name and the data type 9 were taken from the entry for 1/0/4
    // in the address tree.
    QCOMPARE(cmp->record().m_list_io_output[0].io.m_str_comment, QByteArray("Wind"));
    QCOMPARE(cmp->record().m_list_io_output[0].io.m_data_typ, 9);
    QVERIFY(canvas()->is_modified());
    // An empty selection empties the dock.
    canvas()->clear_selection(nullptr);
    QCOMPARE(tree->topLevelItemCount(), 0);
    // The dock must drop its block pointer too, not just its rows, or later edits could still
    // reach the old block.
    QCOMPARE(dock()->block(), nullptr);
}

// Each case gives the row, the typed text, the texts then expected in columns 1 and 2, and the
// address and comment the pin should hold. An unlinked pin reads as 0/0/0.
void Tst_Pin_Dock::typed_address_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QByteArray>("comment");
    QTest::newRow("in the tree") << 1 << "1/0/3" << "1/0/3" << "Szene Abend" << "1/0/3" << QByteArray("Szene Abend");
    // Spaces are accepted as separators, and the cell is rewritten in the slash form: "1 0 3"
    // becomes "1/0/3".
    QTest::newRow("in the tree, spaces") << 1 << "1 0 3" << "1/0/3" << "Szene Abend" << "1/0/3"
                                         << QByteArray("Szene Abend");
    // Row 0 starts linked to 1/0/1, so this case shows an old link being replaced, name included.
    QTest::newRow("replaces a link") << 0 << "1/0/2" << "1/0/2" << "Temperatur Bad" << "1/0/2"
                                     << QByteArray("Temperatur Bad");
    // Well formed but unknown: the cell keeps the typed text, while the pin loses its old link to
    // 1/0/1 and is left without address or comment.
    QTest::newRow("not in the tree") << 0 << "5/5/5" << "5/5/5" << "" << "0/0/0" << QByteArray();
    QTest::newRow("no address") << 0 << "Flur" << "Flur" << "" << "0/0/0" << QByteArray();
    QTest::newRow("emptied") << 0 << "" << "" << "" << "0/0/0" << QByteArray();
    // 0/0/0 stands for no address, so typing it unlinks the pin although the text stays visible in
    // the cell.
    QTest::newRow("0/0/0") << 0 << "0/0/0" << "0/0/0" << "" << "0/0/0" << QByteArray();
}

void Tst_Pin_Dock::typed_address()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    QFETCH(QString, pin);
    QFETCH(QByteArray, comment);
    open_pages();
    CZT_Logic_Control *cmp = block(0);
    cmp->set_selected(true);
    // A new canvas starts out as modified. Without this reset the check after the edit would pass
    // even if nothing was written.
    canvas()->set_modified(false);
    type_into(n, text);
    QCOMPARE(row(n)->text(1), shown);
    QCOMPARE(row(n)->text(2), name);
    // Column 3 holds a connection name, and a typed address must not leave one behind.
    QCOMPARE(row(n)->text(3), QString());
    const ZT_Addr_Db &io = cmp->record().m_list_io_input[n].io;
    QCOMPARE(QString::fromLatin1(format_addr_text(io.address())), pin);
    QCOMPARE(io.m_str_comment, comment);
    QVERIFY(canvas()->is_modified());
    // After the write the row counts as unchanged again. If it did not, the next edit in another
    // row would write this one a second time.
    QVERIFY(!CZT_Dlg_LOGIC_Properties_Addr::row_changed(row(n)));
}

// Editing one row must not rewrite the others. The connection is the sensitive case, because its
// address cell is empty and an empty cell written back would unlink the pin.
void Tst_Pin_Dock::connection_kept_through_other_edits()
{
    open_pages();
    CZT_Logic_Control *gate = block(1);
    CZT_Logic_Control *inv = block(2);
    gate->set_selected(true);
    QCOMPARE(dock()->tree()->topLevelItemCount(), 4);
    QTreeWidgetItem *out = row(3);
    QCOMPARE(out->type(), 128);
    // A connection shows no text in the address column. Its name sits in the hidden column 3, and
    // an icon in column 1 marks it.
    QCOMPARE(out->text(1), QString());
    QCOMPARE(out->text(3), QString::fromLatin1(k_pin_dock_connection));
    QCOMPARE(pin_dock_icon_image(out->icon(1)), pin_dock_icon_image(QIcon(QStringLiteral(":/images/icons/io_ac.png"))));
    QVERIFY(!pin_dock_icon_image(out->icon(1)).isNull());
    type_into(0, QStringLiteral("1/0/1"));
    // Text that is no address clears input 1, so a clearing write is tested beside the connection
    // as well as a linking one.
    type_into(1, QStringLiteral("Unsinn"));
    QCOMPARE(gate->record().m_list_io_output[0].io.m_str_comment, k_pin_dock_connection);
    QCOMPARE(gate->record().m_list_io_input[0].io.address(), ZT_Addr(1, 0, 1));
    // Drawn connected to the inverter still.
    const QList<CZT_Logic_Control_Container::Connection> wires = canvas()->connections();
    QCOMPARE(wires.size(), 1);
    // A wire names its ends by index into blocks(), so the indexes are resolved back to the block
    // objects here.
    QCOMPARE(canvas()->blocks()[wires[0].output_block], gate);
    QCOMPARE(canvas()->blocks()[wires[0].input_block], inv);
    // Shown again: still the connection row.
    inv->set_selected(true);
    gate->set_selected(true);
    QCOMPARE(row(3)->text(3), QString::fromLatin1(k_pin_dock_connection));
}

void Tst_Pin_Dock::unchanged_rows_kept()
{
    // A pin linked to an address the tree lacks and a pin with a plain
    // comment stay as they are when another row is edited.
    open_pages();
    CZT_Logic_Control *gate = block(1);
    // The record is changed before the block is selected, because the dock fills its rows from the
    // record at that moment.
    gate->record().m_list_io_input[0].io = ZT_Addr_Db(7, 7, 7, "Alt", 1);
    gate->record().m_list_io_input[1].io = ZT_Addr_Db();
    gate->record().m_list_io_input[1].io.m_str_comment = "Notiz";
    gate->set_selected(true);
    QCOMPARE(row(0)->text(1), QStringLiteral("7/7/7"));
    // The name column is looked up in the address tree. The pin's own stored name "Alt" is not
    // shown, as 7/7/7 has no entry there.
    QCOMPARE(row(0)->text(2), QString());
    // A plain comment appears in column 1, whereas a connection name goes to column 3. Written
    // back like typed text, "Notiz" would clear the pin, just as "Flur" does in typed_address().
    QCOMPARE(row(1)->text(1), QStringLiteral("Notiz"));
    const QByteArray out_before = gate->record().m_list_io_output[0].io.make_text();
    type_into(2, QStringLiteral("1/0/4"));
    QCOMPARE(gate->record().m_list_io_input[0].io.address(), ZT_Addr(7, 7, 7));
    QCOMPARE(gate->record().m_list_io_input[0].io.m_str_comment, QByteArray("Alt"));
    QCOMPARE(gate->record().m_list_io_input[1].io.m_str_comment, QByteArray("Notiz"));
    QCOMPARE(gate->record().m_list_io_input[2].io.address(), ZT_Addr(1, 0, 4));
    QCOMPARE(gate->record().m_list_io_output[0].io.make_text(), out_before);
    // A drop on another row keeps them too.
    select_addresses({ZT_Addr(1, 0, 2)});
    // Row 2 already holds 1/0/4, so this drop also replaces a link while rows 0 and 1 stay
    // untouched.
    QVERIFY(drop_on(2));
    QCOMPARE(gate->record().m_list_io_input[0].io.address(), ZT_Addr(7, 7, 7));
    QCOMPARE(gate->record().m_list_io_input[1].io.m_str_comment, QByteArray("Notiz"));
    QCOMPARE(gate->record().m_list_io_input[2].io.address(), ZT_Addr(1, 0, 2));
}

void Tst_Pin_Dock::drops_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("pins"); // E1, E2, E3, A after the drop
    const QString conn = QStringLiteral("conn");
    QTest::newRow("one on the first") << 0 << 1 << QStringList{"1/0/1", "", "", conn};
    // Selected addresses fill consecutive rows from the drop row on: row 1 gets 1/0/1, row 2 gets
    // 1/0/2, and row 3 gets 1/0/3, which replaces the connection on the output.
    QTest::newRow("three on the second of four") << 1 << 3 << QStringList{"", "1/0/1", "1/0/2", "1/0/3"};
    // Only one row is left from the drop position, so 1/0/1 is placed and the other two addresses
    // are dropped without wrapping to the top.
    QTest::newRow("three on the last") << 3 << 3 << QStringList{"", "", "", "1/0/1"};
    QTest::newRow("two on the third") << 2 << 2 << QStringList{"", "", "1/0/1", "1/0/2"};
    // With no row under the cursor nothing is linked, and the event is expected to stay
    // unaccepted.
    QTest::newRow("below the rows") << -1 << 3 << QStringList{"", "", "", conn};
}

void Tst_Pin_Dock::drops()
{
    QFETCH(int, at);
    QFETCH(int, selected);
    QFETCH(QStringList, pins);
    open_pages();
    CZT_Logic_Control *gate = block(1);
    gate->set_selected(true);
    canvas()->set_modified(false);
    QList<ZT_Addr> list = {ZT_Addr(1, 0, 1), ZT_Addr(1, 0, 2), ZT_Addr(1, 0, 3)};
    list = list.mid(0, selected);
    // With one selected row the current one counts.
    select_addresses(list);
    // Column 6 of the address dock holds the address text. This confirms that the last address
    // selected became the current row.
    QCOMPARE(m_w->dock.tree.currentItem()->text(6).trimmed(), QString::fromLatin1(format_addr_text(list.last())));
    if (selected == 1) {
        // Leaves a current row but no selection, so the single-address case has to work from the
        // current item alone.
        m_w->dock.tree.clearSelection();
        QVERIFY(m_w->dock.tree.currentItem());
    }
    QCOMPARE(drop_on(at), at >= 0);
    QStringList got;
    // Inputs before outputs, the same order as the dock's rows, so one index fits both the pins
    // and the rows below.
    for (const auto *list_of : {&gate->record().m_list_io_input, &gate->record().m_list_io_output})
        for (const ZT_Logic_Pin &pin : *list_of)
            got << (pin.io.has_address() ? QString::fromLatin1(format_addr_text(pin.io.address()))
                                         : (pin.io.m_str_comment == k_pin_dock_connection ? QStringLiteral("conn")
                                                                                          : QString()));
    QCOMPARE(got, pins);
    for (int n = 0; n < 4; ++n) {
        // A connected output shows an empty address cell, so "conn" is expected as empty text
        // there.
        QCOMPARE(row(n)->text(1).trimmed(), pins[n] == QLatin1String("conn") ? QString() : pins[n]);
        // Newly linked rows must show the name from the address tree; empty and connected rows
        // have no address to look up.
        if (!pins[n].isEmpty() && pins[n] != QLatin1String("conn"))
            QCOMPARE(row(n)->text(2), QString::fromUtf8(g_project_store->m_addr_tree.find_addr_db(
                                                            parse_addr_text(pins[n].toLatin1()))->m_str_comment));
    }
    // The write marks the page even when nothing was under the drop.
    QVERIFY(canvas()->is_modified());
}

void Tst_Pin_Dock::drag_enter_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("address row") << "address" << false << true;
    QTest::newRow("address row in Play") << "address" << true << false;
    // A group row of the address tree is a valid drag source but carries no complete address, so
    // it is refused.
    QTest::newRow("middle group row") << "middle" << false << false;
    QTest::newRow("another widget") << "other" << false << false;
}

void Tst_Pin_Dock::drag_enter()
{
    QFETCH(QString, source);
    QFETCH(bool, play);
    QFETCH(bool, accepted);
    open_pages();
    CZT_Logic_Control *gate = block(1);
    gate->set_selected(true);
    if (source == QLatin1String("middle"))
        m_w->dock.tree.setCurrentItem(m_w->dock.tree.topLevelItem(0)->child(0));
    else
        select_addresses({ZT_Addr(1, 0, 2)});
    // Play mode is entered after the address was chosen, so the refusal comes from the mode and
    // not from a missing selection.
    m_w->set_play(play);
    // Selected again after the mode switch, because row_point(0) below needs the gate's rows in
    // the dock.
    gate->set_selected(true);
    QMimeData mime;
    // The text is a valid address in each case, so the refusals cannot be due to the text; the
    // source and the mode decide.
    mime.setText(QStringLiteral("1/0/2"));
    m_w->dock.source_for_test = source == QLatin1String("other") ? nullptr : &m_w->dock.tree;
    QDragEnterEvent enter(row_point(0), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    dock()->tree()->dragEnterEvent(&enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // A drop that gets through anyway changes nothing either.
    const QByteArray before = gate->record().serialize();
    QDropEvent drop(QPointF(row_point(0)), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    dock()->tree()->dropEvent(&drop);
    m_w->dock.source_for_test = nullptr;
    QCOMPARE(drop.isAccepted(), accepted);
    // Compares two truths: input 0 is linked to 1/0/2 exactly when the drop was expected to be
    // accepted.
    QCOMPARE(gate->record().m_list_io_input[0].io.address() == ZT_Addr(1, 0, 2), accepted);
    if (!accepted)
        QCOMPARE(gate->record().serialize(), before);
}

void Tst_Pin_Dock::double_click_editability()
{
    open_pages();
    block(0)->set_selected(true);
    QTreeWidget *tree = dock()->tree();
    // A point four pixels inside the given column, since the reaction to a double click depends on
    // the column hit.
    auto rect_of = [tree](QTreeWidgetItem *item, int column) {
        const QRect r = tree->visualItemRect(item);
        const int x = tree->header()->sectionViewportPosition(column) + 4;
        return QPoint(x, r.center().y());
    };
    // Counts only visible editors, because a closed one may remain a child of the tree until it is
    // deleted.
    auto editors = [tree] {
        int n = 0;
        for (QLineEdit *e : tree->findChildren<QLineEdit *>())
            n += e->isVisible();
        return n;
    };
    // A single click goes first so that the row is current before the double click, as it is for a
    // user.
    auto dclick = [tree](QPoint at) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    dclick(rect_of(row(1), 0));
    QVERIFY(!(row(1)->flags() & Qt::ItemIsEditable));
    QCOMPARE(editors(), 0);
    dclick(rect_of(row(1), 1));
    QVERIFY(row(1)->flags() & Qt::ItemIsEditable);
    // The editor opens as part of making the row editable, so one double click is enough to start
    // typing.
    QTRY_COMPARE(editors(), 1);
    // The editor writes column 1: the pin is linked.
    QLineEdit *editor = tree->findChild<QLineEdit *>();
    editor->setText(QStringLiteral("1/0/2"));
    // Return commits the text through the normal editing path; type_into() elsewhere skips the
    // editor and sets the cell directly.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(editors(), 0);
    QCOMPARE(block(0)->record().m_list_io_input[1].io.address(), ZT_Addr(1, 0, 2));
    QCOMPARE(row(1)->text(2), QStringLiteral("Temperatur Bad"));
    // A second double click on column 1 makes the row read-only again.
    dclick(rect_of(row(1), 1));
    QVERIFY(!(row(1)->flags() & Qt::ItemIsEditable));
    QCOMPARE(editors(), 0);
    // Making rows editable and read-only changes no pin: not the
    // connection, not an address the tree lacks.
    CZT_Logic_Control *gate = block(1);
    gate->record().m_list_io_input[0].io = ZT_Addr_Db(7, 7, 7, "Alt", 1);
    gate->set_selected(true);
    const QByteArray gate_before = gate->record().serialize();
    // Row 0 holds an address the tree lacks and row 3 the connection, the two contents a careless
    // write would clear. Changing an item's flags makes the tree report a changed item just as
    // typing does, so toggling alone must not write.
    for (int n : {0, 3}) {
        dock()->slot_tree_itemDoubleClicked(row(n), 1);
        // The key goes to the editor that has the focus; Escape closes it without committing, so
        // only the flag changes are left to have an effect.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        dock()->slot_tree_itemDoubleClicked(row(n), 1);
    }
    QCOMPARE(gate->record().serialize(), gate_before);
    QCOMPARE(row(3)->text(3), QString::fromLatin1(k_pin_dock_connection));
    block(0)->set_selected(true);
    // And a double click on column 0 of an editable row too.
    dock()->slot_tree_itemDoubleClicked(row(2), 1);
    QVERIFY(row(2)->flags() & Qt::ItemIsEditable);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Column 0 can only end the editable state. On a read-only row it does nothing, as checked at
    // the start of this test.
    dock()->slot_tree_itemDoubleClicked(row(2), 0);
    QVERIFY(!(row(2)->flags() & Qt::ItemIsEditable));
}

void Tst_Pin_Dock::context_menu()
{
    open_pages();
    CZT_Logic_Control *gate = block(1);
    gate->set_selected(true);
    // No selected row: no menu.
    dock()->tree()->clearSelection();
    dock()->slot_tree_customContextMenuRequested(QPoint(5, 5));
    // An empty list means that no menu was opened at all, not merely that nothing was chosen in
    // it.
    QVERIFY(m_boxes->menu_entries.isEmpty());
    // "Verbindung suchen" on the connected output.
    row(3)->setSelected(true);
    // Queued before the request, because the menu is answered while the slot is still running.
    m_boxes->menu_choices << QStringLiteral("Verbindung suchen");
    dock()->slot_tree_customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(m_boxes->menu_entries, QStringList{QStringLiteral("Löschen|Verbindung suchen")});
    QCOMPARE(m_w->connection_searches, QStringList{QString::fromLatin1(k_pin_dock_connection)});
    // On a row without a connection name: nothing.
    dock()->tree()->clearSelection();
    row(0)->setSelected(true);
    m_boxes->menu_choices << QStringLiteral("Verbindung suchen");
    dock()->slot_tree_customContextMenuRequested(QPoint(5, 5));
    // The count stays at one: the entry was chosen again, but row 0 has no connection name to
    // search for.
    QCOMPARE(m_w->connection_searches.size(), 1);
    // "Löschen" unlinks the selected rows.
    type_into(0, QStringLiteral("1/0/1"));
    dock()->tree()->clearSelection();
    row(0)->setSelected(true);
    // An address row and the connection row are selected together, so one delete has to clear both
    // kinds of link.
    row(3)->setSelected(true);
    m_boxes->menu_choices << QStringLiteral("Löschen");
    dock()->slot_tree_customContextMenuRequested(QPoint(5, 5));
    QVERIFY(!gate->record().m_list_io_input[0].io.has_address());
    QCOMPARE(gate->record().m_list_io_output[0].io.m_str_comment, QByteArray());
    QCOMPARE(row(3)->text(3), QString());
    QVERIFY(row(3)->icon(1).isNull());
    // A wire needs the same name on an output and an input. Once the output has lost it, none is
    // drawn.
    QVERIFY(canvas()->connections().isEmpty());
    // In Play: no menu.
    m_boxes->menu_entries.clear();
    m_w->set_play(true);
    gate->set_selected(true);
    // A row is selected, so the missing menu is due to Play and not to an empty selection.
    row(1)->setSelected(true);
    dock()->slot_tree_customContextMenuRequested(QPoint(5, 5));
    // Gives a menu that opens with a delay the chance to show up before the list is checked.
    QCoreApplication::processEvents();
    QVERIFY(m_boxes->menu_entries.isEmpty());
}

// The slots act only while the pin tree has the focus. Two linked rows are selected the whole
// time, so the focus alone makes the difference between the two halves.
void Tst_Pin_Dock::delete_needs_focus()
{
    open_pages();
    CZT_Logic_Control *cmp = block(0);
    cmp->set_selected(true);
    type_into(1, QStringLiteral("1/0/2"));
    row(0)->setSelected(true);
    row(1)->setSelected(true);
    const QByteArray before = cmp->record().serialize();
    canvas()->setFocus();
    QApplication::setActiveWindow(m_w.get());
    // Focus changes arrive through the event loop, so the test waits instead of checking at once.
    QTRY_VERIFY(!dock()->tree()->hasFocus());
    dock()->slot_delete();
    QCOMPARE(cmp->record().serialize(), before);
    // Copy, cut and paste leave the record as it was; cut in particular must not unlink the
    // selected rows.
    dock()->slot_copy();
    dock()->slot_cut();
    dock()->slot_paste();
    QCOMPARE(cmp->record().serialize(), before);
    // A widget has the focus only inside the active window, so the dock's window is activated
    // before its tree is focused.
    QApplication::setActiveWindow(m_w->pins_widget);
    dock()->tree()->setFocus();
    QTRY_VERIFY(dock()->tree()->hasFocus());
    dock()->slot_delete();
    QVERIFY(!cmp->record().m_list_io_input[0].io.has_address());
    QVERIFY(!cmp->record().m_list_io_input[1].io.has_address());
    QCOMPARE(row(0)->text(1), QString());
    QCOMPARE(row(0)->text(2), QString());
    QCOMPARE(pin_dock_icon_image(row(0)->icon(0)), pin_dock_icon_image(QIcon(QStringLiteral(":/images/icons/io_in.png"))));
}

void Tst_Pin_Dock::row_click_selects_address()
{
    open_pages();
    block(0)->set_selected(true);
    type_into(2, QStringLiteral("1/0/3"));
    // Clears the current address so that the click below has to set it; a leftover row could hide
    // a click without effect.
    m_w->dock.tree.setCurrentItem(nullptr);
    QTest::mouseClick(dock()->tree()->viewport(), Qt::LeftButton, Qt::NoModifier, row_point(0));
    QCOMPARE(m_w->dock.tree.currentItem()->text(6).trimmed(), QStringLiteral("1/0/1"));
    // select_pin: output 0 selected and its address shown.
    dock()->select_pin(1, 0);
    QCOMPARE(dock()->tree()->currentItem(), row(2));
    QCOMPARE(dock()->tree()->selectedItems(), QList<QTreeWidgetItem *>{row(2)});
    QCOMPARE(m_w->dock.tree.currentItem()->text(6).trimmed(), QStringLiteral("1/0/3"));
    // A row without an address leaves the address dock as it is.
    dock()->select_pin(0, 1);
    QCOMPARE(dock()->tree()->currentItem(), row(1));
    QCOMPARE(m_w->dock.tree.currentItem()->text(6).trimmed(), QStringLiteral("1/0/3"));
    // No such pin: nothing selected.
    dock()->select_pin(0, 7);
    // The comparison has no input 7. The old selection is cleared, so a following delete would not
    // hit a row selected earlier.
    QVERIFY(dock()->tree()->selectedItems().isEmpty());
}

void Tst_Pin_Dock::block_gone_empties_dock_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("page closed") << "close";
    QTest::newRow("pages rebuilt") << "rebuild";
    QTest::newRow("block deleted") << "delete";
}

// Lets a block vanish in three ways while the dock shows it. The dock must let go of its pointer
// and rows each time, and the calls that follow must then do nothing.
void Tst_Pin_Dock::block_gone_empties_dock()
{
    QFETCH(QString, how);
    open_pages();
    // The block lives on the second page, so the first page and its canvas survive each case.
    m_w->form->goPage(QString::fromUtf8(canvas(1)->page().m_str_guid));
    CZT_Logic_Control *b = canvas(1)->blocks().first();
    b->set_selected(true);
    QCOMPARE(dock()->tree()->topLevelItemCount(), 4);
    QTreeWidgetItem *kept = row(0);
    if (how == QLatin1String("close")) {
        // Queued first, because closing the page asks for confirmation.
        m_boxes->answers << QMessageBox::Yes;
        m_w->form->slot_tabCloseRequested(1);
        QCOMPARE(m_w->form->containers().size(), 1);
    } else if (how == QLatin1String("rebuild")) {
        m_w->form->sync_pages(false);
    } else {
        // Deletes the block directly, with no page code involved, so the dock has to learn of it
        // from the block's own destruction.
        delete b;
    }
    QCOMPARE(dock()->block(), nullptr);
    QCOMPARE(dock()->tree()->topLevelItemCount(), 0);
    (void)kept;
    // Nothing the user does next reaches the block that went.
    dock()->sync_block(nullptr, true);
    select_addresses({ZT_Addr(1, 0, 1)});
    // With no rows left only the area below them can be hit, hence the negative row.
    drop_on(-1);
    dock()->tree()->setFocus();
    dock()->slot_delete();
    dock()->select_pin(0, 0);
    QCOMPARE(dock()->tree()->topLevelItemCount(), 0);
}

void Tst_Pin_Dock::pin_click_and_address_drop_select_row()
{
    open_pages();
    CZT_Logic_Control *gate = block(1);
    // The rectangles are in the block's own coordinates, as the click on the block needs them.
    const QPoint in2 = gate->input_rects()[2].center().toPoint();
    QTest::mouseClick(gate, Qt::LeftButton, Qt::NoModifier, in2);
    QCOMPARE(dock()->block(), gate);
    // Type 2 is input 2: the click selected the whole block and then the row of the pin that was
    // hit.
    QCOMPARE(dock()->tree()->currentItem()->type(), 2);
    QCOMPARE(dock()->tree()->selectedItems().size(), 1);
    const QPoint out0 = gate->output_rects()[0].center().toPoint();
    QTest::mouseClick(gate, Qt::LeftButton, Qt::NoModifier, out0);
    QCOMPARE(dock()->tree()->currentItem()->type(), 128);
    // An address dropped onto input 1 of the comparison selects its row,
    // which shows the new address, and the address dock's row.
    CZT_Logic_Control *cmp = block(0);
    // The gate is still the block shown in the dock, so the drop has to switch the dock to the
    // comparison before it can select a row.
    select_addresses({ZT_Addr(1, 0, 4)});
    QMimeData mime;
    mime.setText(QStringLiteral("1/0/4"));
    m_w->dock.source_for_test = &m_w->dock.tree;
    QDropEvent drop(QPointF(cmp->input_rects()[1].center()), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // event() is public in QObject but protected in widgets. The cast makes the call possible, and
    // virtual dispatch still reaches the block's own handler.
    static_cast<QObject *>(cmp)->event(&drop);
    m_w->dock.source_for_test = nullptr;
    QCOMPARE(dock()->block(), cmp);
    QCOMPARE(dock()->tree()->currentItem()->type(), 1);
    QCOMPARE(dock()->tree()->currentItem()->text(1), QStringLiteral("1/0/4"));
    QCOMPARE(dock()->tree()->currentItem()->text(2), QStringLiteral("Wind"));
    QCOMPARE(m_w->dock.tree.currentItem()->text(6).trimmed(), QStringLiteral("1/0/4"));
}

void Tst_Pin_Dock::edit_then_undo()
{
    open_pages();
    CZT_Logic_Control *cmp = block(0);
    cmp->set_selected(true);
    const int before = canvas()->undo_history().snapshots().size();
    type_into(0, QStringLiteral("1/0/3"));
    QCOMPARE(cmp->record().m_list_io_input[0].io.address(), ZT_Addr(1, 0, 3));
    // Before and after the write, as every applied change of a block.
    QCOMPARE(canvas()->undo_history().snapshots().size(), before + 2);
    canvas()->slot_undo();
    canvas()->slot_undo();
    QCOMPARE(cmp->record().m_list_io_input[0].io.address(), ZT_Addr(1, 0, 1));
    // The name has to return with the address, since the edit had replaced both with those of
    // 1/0/3.
    QCOMPARE(cmp->record().m_list_io_input[0].io.m_str_comment, QByteArray("Licht Flur"));
}

void Tst_Pin_Dock::shot()
{
    open_pages();
    CZT_Logic_Control *gate = block(1);
    gate->set_selected(true);
    type_into(0, QStringLiteral("1/0/2"));
    m_w->pins_widget->resize(420, 240);
    // Selected so that the picture also shows how a highlighted row looks.
    row(0)->setSelected(true);
    QVERIFY(ot::screenshot(m_w->pins_widget, QStringLiteral("pin_dock/pin_dock")));
    QVERIFY(ot::screenshot(m_w.get(), QStringLiteral("pin_dock/pin_dock_editor")));
}

TARNO_TEST_MAIN(Tst_Pin_Dock)
#include "tst_pin_dock.moc"
