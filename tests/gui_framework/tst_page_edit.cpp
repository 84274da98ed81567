// Editing a visualisation page in the workbench: pointer, key and drag
// events on controls, the canvas's selection, clipboard and deleting, new
// controls with their type's defaults, and the undo history.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_gui_control_undo.h"
#include "gui/framework/zt_gui_editor.h"
#include "model/zt_gui_types.h"
#include "net/zt_address_dock.h"
#include "store/zt_project_store.h"
#include "support/gui_test_editor.h"
#include "support/gui_test_host.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

namespace {

// A control with two address links that records its telegrams and names.
class Probe : public CZT_Gui_Control {
public:
    // Both links are declared in the constructor, so a fresh probe already has the entries 0 and 1
    // in m_list_addr that drops() reads back. An unlinked entry shows as 0/0/0.
    Probe(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control(c, r)
    {
        declare_addr(0, QStringLiteral("Schalten"));
        declare_addr(1, QStringLiteral("Wert"));
    }
    QString help_page() override { return QString(); }
    // Notes the name and then runs the base class as well, so the control still handles the name
    // as it would without the probe.
    void take_address_name(ZT_Addr_Db *entry) override
    {
        names.append(QString::fromUtf8(entry->m_str_comment));
        CZT_Gui_Control::take_address_name(entry);
    }
    // Stores the index of the link a telegram arrived on, not its value. An empty list therefore
    // means no telegram reached this probe.
    void on_port_value(ZT_Addr_Db *, int index, double) override { ports.append(index); }
    QStringList names;
    QList<int> ports;
};

// The address dock: rows of type 2 with the address in column 6.
class Test_Dock : public ZT_Address_Dock {
public:
    // Extended selection lets several rows be selected together, which the drops with two or three
    // addresses need.
    Test_Dock() { tree.setSelectionMode(QAbstractItemView::ExtendedSelection); }
    void set_modified(bool) override {}
    QTreeWidget *address_tree() override { return &tree; }
    // A drag sent by a test has no source.
    bool is_own_tree(const QObject *widget) const override { return widget == &tree || (!widget && armed); }
    // The tree owns the new row and tree.clear() in init() deletes it, so a returned pointer is
    // good only within one test. Type 1 stands for a row that is no address.
    QTreeWidgetItem *add(const QString &addr, int type = 2)
    {
        auto *item = new QTreeWidgetItem(&tree, type);
        item->setText(6, addr);
        return item;
    }
    QTreeWidget tree;
    // While set, a drag with no source widget counts as coming from the address tree. Only drops()
    // sets it. With it off, the source-less events in palette_drops() are not taken for address
    // drags.
    bool armed = false;
};

// Fills in type, geometry and the three guids; the other fields keep the record's defaults. An
// empty parent guid puts the control directly on the page.
ZT_GUI_Control control_record(int typ, const QRect &g, const QByteArray &guid, const QByteArray &page_guid,
                              const QByteArray &parent = QByteArray())
{
    ZT_GUI_Control r;
    r.m_typ = typ;
    r.m_x = g.x();
    r.m_y = g.y();
    r.m_width = g.width();
    r.m_height = g.height();
    r.m_str_guid = guid;
    r.m_str_guid_parent_page = page_guid;
    r.m_str_guid_parent_control = parent;
    return r;
}

// Delivers the event straight to the widget and returns after it is handled, so a test can check
// the outcome on the next line without waiting for the event loop.
void mouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Follows Qt's convention: the held buttons no longer include the one just released, while a
    // move reports it as held.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // A move is caused by no button, so button() is NoButton there and only buttons() tells the
    // handler that a drag is going on.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, buttons, mods);
    QApplication::sendEvent(w, &e);
}

void key(QWidget *w, int k)
{
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Closes the next modal box shown, counting it.
struct Box_Closer {
    // Must exist before the call that opens the box. The zero timer cannot fire until an event
    // loop runs, and the first to run is the box's own, which would otherwise block the test. The
    // timer fires once, so one closer counts one box at most.
    Box_Closer()
    {
        QTimer::singleShot(0, &context, [this] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                ++boxes;
                w->close();
            }
        });
    }
    // Receiver of the timer: if the closer is destroyed first, the pending call is dropped and the
    // captured pointer is not used after its end.
    QObject context;
    int boxes = 0;
};

} // namespace

class Tst_Page_Edit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void events_data();
    void events();
    void drops_data();
    void drops();
    void palette_drops();
    void operator_window_edits_nothing();
    void rubber_band_and_select_all();
    void paste_data();
    void paste();
    void delete_order();
    void undo_history();
    void undo_restores_deleted_holder_first();
    void undo_change();
    void new_control_defaults();
    void page_menu();
    void workbench_painting_data();
    void workbench_painting();
    void shown_again_keeps_scroll_and_takes_focus();

private:
    // Good only between init() and cleanup(); the container belongs to the scroll view m_sv.
    CZT_Gui_Control_Container *page() { return m_sv->m_container; }
    CZT_Gui_Control *add(int typ, const QRect &g, const QByteArray &guid, const QByteArray &parent = QByteArray());
    Probe *add_probe(const QRect &g, const QByteArray &guid);
    void focus_page();
    void set_clipboard(const QByteArray &data);

    std::unique_ptr<ZT_Project_Store> m_store;
    // Declared before m_host, m_ed and m_dock, so on destruction it would outlive them. That is
    // why cleanup() resets it explicitly after each test.
    std::unique_ptr<CZT_Gui_Control_Container_Sv> m_sv;
    Gui_Test_Host m_host;
    Gui_Test_Editor m_ed;
    Test_Dock m_dock;
    QListWidget m_palette;
};

// QtTest runs this before every test function and every data row, so counters and lists in m_ed
// start afresh for each row.
void Tst_Page_Edit::init()
{
    // The old view is already gone by now, as cleanup() deletes it before the store is replaced
    // here.
    m_store.reset(new ZT_Project_Store);
    // Creates 1/0/1 to 1/0/3, named "Licht 1" to "Licht 3". Any other address, such as 9/9/9 in
    // drops(), is unknown to the store.
    for (int i = 1; i <= 3; ++i)
        m_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 0, i, "Licht " + QByteArray::number(i), 1));
    m_host = Gui_Test_Host();
    m_host.m_app = false;
    m_host.m_play = false;
    m_host.m_store = m_store.get();
    m_ed = Gui_Test_Editor();
    // Raster off by default, so positions come out to the pixel. Tests about snapping switch it on
    // themselves.
    m_ed.raster_on_value = false;
    m_ed.dock = &m_dock;
    m_ed.palettes = {&m_palette};
    m_host.m_gui_editor = &m_ed;
    m_dock.tree.clear();
    m_dock.armed = false;
    m_palette.clear();
    ZT_GUI_Page p;
    p.m_str_guid = "{page-a}";
    // The working size (800 x 600) and the virtual size (1000 x 800) differ on purpose, so the
    // expected limits show which one applies: a drag stops at 990, a paste from another page at
    // 790.
    p.m_width = 800;
    p.m_height = 600;
    p.m_width_virt = 1000;
    p.m_height_virt = 800;
    m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, p, &m_host));
    m_sv->resize(900, 700);
    m_sv->show();
    // Widgets get the keyboard focus only in an active window, so focus_page() and the focus
    // checks depend on this wait.
    QApplication::setActiveWindow(m_sv.get());
    QVERIFY(QTest::qWaitForWindowActive(m_sv.get()));
}

void Tst_Page_Edit::cleanup()
{
    // The view goes first, while the store, host and editor it was built with still exist.
    m_sv.reset();
    // The clipboard outlives the view. A copy left by one row would otherwise upset later checks,
    // such as the one that an operator window puts nothing there.
    QApplication::clipboard()->clear();
}

// The parent is named by guid and the control is attached at once, so the tests add a holder
// before its children.
CZT_Gui_Control *Tst_Page_Edit::add(int typ, const QRect &g, const QByteArray &guid, const QByteArray &parent)
{
    ZT_GUI_Control r = control_record(typ, g, guid, page()->m_page.m_str_guid, parent);
    CZT_Gui_Control *c = page()->create_control(r, true);
    c->attach_to_parent();
    return c;
}

// A Probe is no type of the factory, so it is put into the page's list by hand instead of through
// create_control(). A test that sends telegrams must call rebuild_telegram_index() afterwards.
Probe *Tst_Page_Edit::add_probe(const QRect &g, const QByteArray &guid)
{
    auto *p = new Probe(page(), control_record(0, g, guid, page()->m_page.m_str_guid));
    page()->m_list_controls.append(p);
    p->show();
    return p;
}

// Focus may arrive only after some events, so this waits for it. The tests call it before they use
// the slots for copy, paste, delete and select all.
void Tst_Page_Edit::focus_page()
{
    page()->setFocus();
    QTRY_VERIFY(page()->haveFocus());
}

// Puts raw bytes on the clipboard under the page's own format, so paste() can try records that no
// copy on this page would produce. The clipboard takes ownership of the mime object.
void Tst_Page_Edit::set_clipboard(const QByteArray &data)
{
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(k_gui_clipboard_format), data);
    QApplication::clipboard()->setMimeData(mime);
}

// Steps: p = press at a local point, m = move to a local point, M = move
// to a point of the page, r = release, k = arrow key (x: -1 left, 1 right),
// c = Ctrl press, d = double click. The control "a" is at (100, 100)
// 120 x 60, "b" at (300, 300) 50 x 30; "a" holds "k1" and "k2".
void Tst_Page_Edit::events_data()
{
    // 0 switches the raster off, a positive number is the spacing, and a negative one means raster
    // on with a spacing of 0.
    QTest::addColumn<int>("raster");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("selected_first"); // selected before the steps
    QTest::addColumn<QRect>("a_after");
    QTest::addColumn<QPoint>("b_after");
    QTest::addColumn<QStringList>("selected_after");
    QTest::addColumn<int>("snapshots"); // of one step: the records before the command

    const QRect a(100, 100, 120, 60);
    // The pointer's column becomes the last one of the control: from 100 to 150 inclusive is a
    // width of 51. Only the width changes, although the pointer could also move in y.
    QTest::newRow("right-centre handle") << 0 << "p115,30 M150,130 r" << QStringList() << QRect(100, 100, 51, 60)
                                         << QPoint(300, 300) << QStringList{"a"} << 1;
    // The second move would leave a width of 5 (100 to 104). It is ignored, so the width of 51
    // from the first move stays.
    QTest::newRow("right-centre handle below 6 px") << 0 << "p115,30 M150,130 M104,130 r" << QStringList()
                                                    << QRect(100, 100, 51, 60) << QPoint(300, 300) << QStringList{"a"}
                                                    << 1;
    // The right edge stays at 220, so x 160 gives a width of 60. The move to 216 would leave only
    // 4 and is ignored.
    QTest::newRow("left-centre handle") << 0 << "p0,30 M160,130 M216,130 r" << QStringList() << QRect(160, 100, 60, 60)
                                        << QPoint(300, 300) << QStringList{"a"} << 1;
    // The two expected sizes are counted differently: the width includes the column at 250 (151),
    // while the height is 200 - 100 = 100.
    QTest::newRow("bottom-right handle") << 0 << "p115,57 M250,200 r" << QStringList() << QRect(100, 100, 151, 100)
                                         << QPoint(300, 300) << QStringList{"a"} << 1;
    // Position and size snap separately. 93 and 91 both go down to 88; the width of 220 - 88 = 132
    // then goes down to 128, while the height of 160 - 88 = 72 already fits. The right edge thus
    // ends at 216 instead of 220.
    QTest::newRow("top-left handle, raster 8") << 8 << "p0,0 M93,91 r" << QStringList() << QRect(88, 88, 128, 72)
                                               << QPoint(300, 300) << QStringList{"a"} << 1;
    // A click without a move selects, but leaves no undo step and does not mark the page as
    // modified.
    QTest::newRow("press and release") << 0 << "p20,20 r" << QStringList() << a << QPoint(300, 300)
                                       << QStringList{"a"} << 0;
    // The pointer moves by (3, 2), which is within the threshold, so this counts as a click: "b"
    // is deselected and nothing is recorded.
    QTest::newRow("within 5 px nothing moves") << 0 << "p20,20 m23,22 r" << QStringList{"b"} << a << QPoint(300, 300)
                                               << QStringList{"a"} << 0;
    // The Ctrl press adds "a" to the selected "b", and both move by (60 - 20, 50 - 20) = (40, 30).
    // Two snapshots are taken, but they form one step.
    QTest::newRow("drag moves the selection") << 0 << "c20,20 m60,50 r" << QStringList{"b"}
                                              << QRect(140, 130, 120, 60) << QPoint(340, 330)
                                              << QStringList{"a", "b"} << 2;
    // The pointer moves by -220, which would put x at -120; it stops at 0.
    QTest::newRow("drag left of the page clamps") << 0 << "p20,20 m-200,20 r" << QStringList()
                                                  << QRect(0, 100, 120, 60) << QPoint(300, 300) << QStringList{"a"}
                                                  << 1;
    // The pointer moves by 980, which would put x at 1080. It stops at 990, 10 px short of the
    // virtual width of 1000, so part of the control can still be grabbed.
    QTest::newRow("drag beyond the virtual width") << 0 << "p20,20 m1000,20 r" << QStringList()
                                                   << QRect(990, 100, 120, 60) << QPoint(300, 300)
                                                   << QStringList{"a"} << 1;
    QTest::newRow("Ctrl press deselects") << 0 << "c20,20 r" << QStringList{"a", "b"} << a << QPoint(300, 300)
                                          << QStringList{"b"} << 0;
    QTest::newRow("plain press clears the others") << 0 << "p20,20 r" << QStringList{"b"} << a << QPoint(300, 300)
                                                   << QStringList{"a"} << 0;
    // The control with the key focus decides the distance: x 5 snaps to 8, so "b" moves by the
    // same 3 and lands off the raster at 303. The size of "a" snaps too: 120 fits, 60 becomes 64.
    QTest::newRow("arrow, raster 8: x 5 snaps to 8, others move 3") << 8 << "x1" << QStringList{"a", "b"}
                                                                    << QRect(8, 104, 120, 64) << QPoint(303, 300)
                                                                    << QStringList{"a", "b"} << 2;
    QTest::newRow("arrow without raster") << 0 << "x-1" << QStringList{"a", "b"} << QRect(4, 104, 120, 60)
                                          << QPoint(299, 300) << QStringList{"a", "b"} << 2;
    // A spacing of 0 must still move the control, so the step falls back to 1 px: 5 becomes 6.
    QTest::newRow("arrow, raster 0 moves by 1") << -1 << "x1" << QStringList{"a"} << QRect(6, 104, 120, 60)
                                                << QPoint(300, 300) << QStringList{"a"} << 1;
    // The clicked holder itself is not selected, only the controls inside it.
    QTest::newRow("double click selects the children") << 0 << "d20,20" << QStringList() << a << QPoint(300, 300)
                                                       << QStringList{"k1", "k2"} << 0;
}

void Tst_Page_Edit::events()
{
    QFETCH(int, raster);
    QFETCH(QString, steps);
    QFETCH(QStringList, selected_first);
    QFETCH(QRect, a_after);
    QFETCH(QPoint, b_after);
    QFETCH(QStringList, selected_after);
    QFETCH(int, snapshots);
    // Turns the table's single number into the editor's two settings: 8 gives on and 8, 0 gives
    // off, -1 gives on with a spacing of 0.
    m_ed.raster_on_value = raster != 0;
    m_ed.raster_move_value = raster < 0 ? 0 : raster;
    const bool arrows = steps.startsWith(QLatin1Char('x'));
    // Arrow rows start at x 5, off the raster, so that the snap to 8 can be seen; y 104 is already
    // a multiple of 8.
    const QRect a_before = arrows ? QRect(5, 104, 120, 60) : QRect(100, 100, 120, 60);
    CZT_Gui_Control *a = add(0, a_before, "a");
    CZT_Gui_Control *b = add(0, QRect(300, 300, 50, 30), "b");
    CZT_Gui_Control *k1 = add(0, QRect(10, 10, 20, 20), "k1", "a");
    CZT_Gui_Control *k2 = add(0, QRect(40, 10, 20, 20), "k2", "a");
    // The children must really sit inside "a", or the double-click row would prove nothing.
    QCOMPARE(k1->parentWidget(), a);
    const QMap<QString, CZT_Gui_Control *> by_name{{"a", a}, {"b", b}, {"k1", k1}, {"k2", k2}};
    for (const QString &n : selected_first)
        by_name[n]->m_selected = true;
    // Each step is sent before the next is worked out, since "M" is mapped with the place "a" has
    // by then. In the left-centre row "a" is at x 160 after the first move, so page x 216 becomes
    // local 56. "r" uses the real cursor position, which the steps do not set.
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        const QChar op = step[0];
        const QStringList xy = step.mid(1).split(QLatin1Char(','));
        // Only a step with two numbers has a point. For "r" and "x1" the split gives a single part
        // and the point stays null.
        const QPoint pt = xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
        if (op == 'p')
            mouse(a, QEvent::MouseButtonPress, pt);
        else if (op == 'c')
            mouse(a, QEvent::MouseButtonPress, pt, Qt::LeftButton, Qt::ControlModifier);
        else if (op == 'm')
            mouse(a, QEvent::MouseMove, pt);
        else if (op == 'M')
            mouse(a, QEvent::MouseMove, a->mapFromParent(pt));
        else if (op == 'r')
            mouse(a, QEvent::MouseButtonRelease, a->mapFromGlobal(QCursor::pos()));
        else if (op == 'd')
            mouse(a, QEvent::MouseButtonDblClick, pt);
        else if (op == 'x')
            key(a, step.mid(1).toInt() < 0 ? Qt::Key_Left : Qt::Key_Right);
    }
    const ZT_GUI_Control &ra = a->m_record;
    // The record and the widget are compared separately, because a command has to keep the two in
    // step.
    QCOMPARE(QRect(ra.m_x, ra.m_y, ra.m_width, ra.m_height), a_after);
    QCOMPARE(a->geometry(), a_after);
    QCOMPARE(QPoint(b->m_record.m_x, b->m_record.m_y), b_after);
    QCOMPARE(b->pos(), b_after);
    QStringList selected;
    for (CZT_Gui_Control *c : page()->selected_controls())
        selected.append(QString::fromUtf8(c->m_record.m_str_guid));
    QCOMPARE(selected, selected_after);
    QCOMPARE(page()->undo_history()->snapshots().size(), snapshots);
    // However many controls a command touches, it counts as one undo step; a command that changes
    // nothing adds none.
    QCOMPARE(page()->undo_history()->step_count(), snapshots > 0 ? 1 : 0);
    if (snapshots > 0 && selected_after.contains("a")) {
        // The command's one step holds the state before it; one undo puts
        // it back.
        QList<ZT_GUI_Control> of_a;
        // "a" may have one snapshot only. A drag with several moves must not record the states in
        // between.
        for (const auto &s : page()->undo_history()->snapshots())
            if (s.m_control.m_str_guid == "a")
                of_a.append(s.m_control);
        QCOMPARE(of_a.size(), 1);
        QCOMPARE(QRect(of_a.first().m_x, of_a.first().m_y, of_a.first().m_width, of_a.first().m_height), a_before);
        // A single undo has to restore all the controls of the step, so "b" is checked too.
        page()->undo_history()->undo();
        QCOMPARE(a->geometry(), a_before);
        QCOMPARE(QPoint(b->m_record.m_x, b->m_record.m_y), QPoint(300, 300));
    }
    // The first child becomes the current control, not the holder that was clicked.
    if (steps.startsWith(QLatin1Char('d')))
        QCOMPARE(page()->m_current_control, k1);
    if (steps.startsWith(QLatin1Char('p')))
        QCOMPARE(page()->m_current_control, a);
    // Runs after the undo above, so it also checks that undoing does not make the page count as
    // unmodified again.
    QCOMPARE(page()->is_modified(), a_after != a_before || b_after != QPoint(300, 300));
}

// Items: the dock's selected rows ("-" a middle-group row, "9" an address
// outside the tree); controls: how many probes are selected.
void Tst_Page_Edit::drops_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("take_name");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<QStringList>("links");  // probe 0, links 0 and 1
    QTest::addColumn<QStringList>("links2"); // probe 1, link 0
    QTest::addColumn<QStringList>("names");

    QTest::newRow("one address") << QStringList{"1/0/1"} << 1 << false << false << QStringList{"1/0/1", "0/0/0"}
                                 << QStringList{"0/0/0"} << QStringList();
    QTest::newRow("two addresses") << QStringList{"1/0/1", "1/0/2"} << 1 << false << false
                                   << QStringList{"1/0/1", "1/0/2"} << QStringList{"0/0/0"} << QStringList();
    // With more addresses than links the last one is left out, so 1/0/1 is linked nowhere. The
    // name comes from the first row only.
    QTest::newRow("three on two links, take-name") << QStringList{"1/0/3", "1/0/2", "1/0/1"} << 1 << true << false
                                                   << QStringList{"1/0/3", "1/0/2"} << QStringList{"0/0/0"}
                                                   << QStringList{"Licht 3"};
    // Holding Alt works even with take-name switched off, and leaves both links at 0/0/0.
    QTest::newRow("Alt takes only the name") << QStringList{"1/0/2", "1/0/1"} << 1 << false << true
                                             << QStringList{"0/0/0", "0/0/0"} << QStringList{"0/0/0"}
                                             << QStringList{"Licht 2"};
    QTest::newRow("no address rows and unknown addresses") << QStringList{"-", "9/9/9"} << 1 << true << false
                                                           << QStringList{"0/0/0", "0/0/0"} << QStringList{"0/0/0"}
                                                           << QStringList();
    // With two controls selected, each gets one address in turn instead of the first control
    // filling both its links. No name is taken here, although take-name is on.
    QTest::newRow("pairing two controls") << QStringList{"1/0/1", "1/0/2"} << 2 << true << false
                                          << QStringList{"1/0/1", "0/0/0"} << QStringList{"1/0/2"} << QStringList();
}

void Tst_Page_Edit::drops()
{
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    QFETCH(bool, take_name);
    QFETCH(bool, alt);
    QFETCH(QStringList, links);
    QFETCH(QStringList, links2);
    QFETCH(QStringList, names);
    Probe *p0 = add_probe(QRect(10, 10, 100, 40), "p0");
    Probe *p1 = add_probe(QRect(10, 100, 100, 40), "p1");
    // Needed because add_probe() does not register the probes. The telegram at the end then shows
    // whether the drop itself updates the index.
    page()->rebuild_telegram_index();
    p0->m_selected = true;
    p1->m_selected = selected > 1;
    m_ed.take_name_on = take_name;
    m_dock.armed = true;
    for (const QString &i : items) {
        // "-" becomes a row of type 1 without an address, any other item a normal address row.
        QTreeWidgetItem *item = i == "-" ? m_dock.add(QString(), 1) : m_dock.add(i);
        item->setSelected(true);
    }
    // NoUpdate makes the first row current without changing the selection built just above.
    m_dock.tree.setCurrentItem(m_dock.tree.topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    // Stays empty: the dropped addresses come from the rows selected in the dock, not from the
    // mime data.
    QMimeData mime;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p0, &enter);
    // Only an address row starts a drop (a refused one goes on to the page).
    QCOMPARE(p0->m_drop_target, items.first() != "-");
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, alt ? Qt::AltModifier : Qt::NoModifier);
    QApplication::sendEvent(p0, &drop);
    QStringList got;
    for (const auto &l : p0->m_record.m_list_addr)
        got.append(QString::fromLatin1(format_addr_text(l.m_addr)));
    // The whole list is compared, so a link that should stay free has to show up as 0/0/0.
    QCOMPARE(got, links);
    QCOMPARE(QString::fromLatin1(format_addr_text(p1->m_record.m_list_addr[0].m_addr)), links2.first());
    QCOMPARE(p0->names, names);
    QVERIFY(!p0->m_drop_target);
    // A refused drag ends on the page, which takes no addresses.
    QCOMPARE(page()->is_modified(), items.first() != "-");
    // The page's address index follows the new links without a sync.
    ZT_Addr_Tgm t;
    // A write telegram to 1/0/1, the address that some rows link and others do not.
    t.m_cmd = ZT_TGM_CMD_WRITE;
    t.m_addr_group = ZT_Addr(1, 0, 1);
    page()->forward_telegram(t);
    // At most one probe may report a value. For "three on two links" and the Alt row nobody is
    // linked to 1/0/1, so the sum is 0.
    QCOMPARE(p0->ports.size() + p1->ports.size(), links.contains("1/0/1") || links2.contains("1/0/1") ? 1 : 0);
}

void Tst_Page_Edit::palette_drops()
{
    // The frame holds the child, so the two drags below can test a drop target at each level.
    CZT_Gui_Control *frame = add(1121, QRect(100, 100, 200, 100), "frame");
    CZT_Gui_Control *child = add(0, QRect(10, 10, 50, 20), "child", "frame");
    // The list item's type is the type of control to create, so the drop makes a control of type
    // 1. The list owns the item.
    auto *item = new QListWidgetItem(QStringLiteral("Wertanzeige"), &m_palette, 1);
    m_palette.setCurrentItem(item);
    // The drag events of a test carry no source widget, so the palette is named here as the one
    // being dragged from.
    m_ed.palette_source_for_test = &m_palette;
    QMimeData mime;
    // Into a child: refused, child controls are one level deep.
    QDragEnterEvent into_child(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(child, &into_child);
    QVERIFY(!child->m_drop_target);
    QVERIFY(frame->m_drop_target); // the refused drag went on to the frame
    // The first drag has already set the flag. Clearing it makes sure that the second one sets it
    // itself.
    frame->m_drop_target = false;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    QVERIFY(enter.isAccepted());
    QVERIFY(frame->m_drop_target);
    // Near the right edge: the new control (152 wide) is shrunk and moved in.
    QDropEvent drop(QPointF(150, 90), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
    QCOMPARE(page()->m_list_controls.size(), 3);
    CZT_Gui_Control *made = page()->m_list_controls.last();
    QCOMPARE(made->m_record.m_typ, 1);
    QCOMPARE(made->m_record.m_str_guid_parent_control, QByteArray("frame"));
    QCOMPARE(made->parentWidget(), frame);
    // The widget ends exactly at the frame's edges (48 + 152 = 200 and 76 + 24 = 100), while the
    // record checked next keeps the drop point (150, 90). Widget and record may differ here.
    QCOMPARE(made->geometry(), QRect(48, 76, 152, 24));
    QCOMPARE(QPoint(made->m_record.m_x, made->m_record.m_y), QPoint(150, 90));
    QCOMPARE(m_ed.list_loads.last(), page());
    // Onto the page at the right edge of the working area.
    m_ed.raster_on_value = true;
    QDragEnterEvent page_enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page(), &page_enter);
    QVERIFY(page_enter.isAccepted());
    QDropEvent on_page(QPointF(1200, 43), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page(), &on_page);
    QVERIFY(on_page.isAccepted());
    CZT_Gui_Control *dropped = page()->m_list_controls.last();
    QCOMPARE(QPoint(dropped->m_record.m_x, dropped->m_record.m_y), QPoint(984, 40));
    QCOMPARE(dropped->m_record.m_str_guid_parent_page, QByteArray("{page-a}"));
    // A drop from elsewhere creates nothing and is accepted.
    m_ed.palette_source_for_test = nullptr;
    QDropEvent other(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page(), &other);
    // Four controls: the frame, its child and the two made by the drops above.
    QCOMPARE(page()->m_list_controls.size(), 4);
}

void Tst_Page_Edit::operator_window_edits_nothing()
{
    // Without an editor the page acts as an operator window. The same gestures that move, copy and
    // delete in the workbench must then have no effect.
    m_host.m_gui_editor = nullptr;
    CZT_Gui_Control *a = add(0, QRect(100, 100, 120, 60), "a");
    mouse(a, QEvent::MouseButtonPress, QPoint(20, 20));
    mouse(a, QEvent::MouseMove, QPoint(80, 80));
    mouse(a, QEvent::MouseButtonRelease, QPoint(80, 80));
    key(a, Qt::Key_Right);
    // Selected explicitly, so that copy and delete have a target and do nothing because of the
    // mode, not for want of a selection.
    a->set_selected(true);
    focus_page();
    page()->slot_copy();
    page()->slot_delete();
    QCOMPARE(a->pos(), QPoint(100, 100));
    QCOMPARE(page()->m_list_controls.size(), 1);
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    // Another program's data may be on the clipboard; only the page's own format must be missing.
    QVERIFY(!mime || !mime->hasFormat(QString::fromLatin1(k_gui_clipboard_format)));
    QVERIFY(page()->undo_history()->is_empty());
    QVERIFY(m_ed.panel_shows.isEmpty());
}

void Tst_Page_Edit::rubber_band_and_select_all()
{
    CZT_Gui_Control *a = add(0, QRect(100, 100, 120, 60), "a");
    CZT_Gui_Control *b = add(0, QRect(300, 300, 50, 30), "b");
    CZT_Gui_Control *k = add(0, QRect(10, 10, 20, 20), "k", "a");
    (void)k;
    // Building the view may already have cleared the panel, so the press is measured against this
    // count.
    const int clears = m_ed.panel_clears;
    mouse(page(), QEvent::MouseButtonPress, QPoint(90, 90));
    QCOMPARE(m_ed.panel_clears, clears + 1);
    mouse(page(), QEvent::MouseMove, QPoint(250, 250));
    // The band drawn is 2 px smaller on each side than the drag from (90, 90) to (250, 250).
    QCOMPARE(page()->m_rect_rubber_band, QRect(QPoint(92, 92), QPoint(248, 248)));
    QStringList sel;
    for (CZT_Gui_Control *c : page()->selected_controls())
        sel.append(QString::fromUtf8(c->m_record.m_str_guid));
    // "k" lies at (110, 110) on the page. Nested controls are caught by their place on the page,
    // together with their holder.
    QCOMPARE(sel, (QStringList{"a", "k"}));
    // "b" starts at (300, 300). It is caught by the dragged rectangle itself; the drawn band, 2 px
    // smaller, would end at 298 and miss it.
    mouse(page(), QEvent::MouseMove, QPoint(300, 300)); // the corner of b, edges included
    QCOMPARE(page()->selected_controls().size(), 3);
    // The selection is worked out anew at each move, so shrinking the band drops "b" and also "k",
    // which starts at 110.
    mouse(page(), QEvent::MouseMove, QPoint(105, 105)); // shrinks: a's corner only
    QCOMPARE(page()->selected_controls(), QList<CZT_Gui_Control *>{a});
    mouse(page(), QEvent::MouseButtonRelease, QPoint(105, 105));
    QVERIFY(page()->m_rect_rubber_band.isNull());
    QCOMPARE(page()->m_point_press, QPoint(0, 0));
    page()->slot_clear_selection(nullptr);
    focus_page();
    page()->slot_select_all();
    QCOMPARE(page()->selected_controls().size(), 3);
    // Selecting all moves the focus from the page to the first control, so that arrow keys reach
    // the selection.
    QCOMPARE(QApplication::focusWidget(), a);
    (void)b;
}

// A page "a" with a container (201) holding two children, a popup button
// (202) holding one, and a frame (1121) of 200 x 100.
void Tst_Page_Edit::paste_data()
{
    QTest::addColumn<QString>("case_name");
    QTest::addColumn<int>("created");
    QTest::addColumn<QList<QRect>>("geometry");
    QTest::addColumn<QStringList>("parents"); // "new:<i>" the i-th pasted, "frame", "" none

    // Only the holder is shifted, from 100 to 108. The children's positions are relative to it and
    // stay, and their parent guid changes to that of the new holder.
    QTest::newRow("container and its children") << "container" << 3
                                                << QList<QRect>{{108, 108, 300, 200}, {10, 10, 20, 20}, {40, 10, 20, 20}}
                                                << QStringList{"", "new:0", "new:0"};
    // The popup button holds "kb", yet a copy of it brings the button only, moved by 8.
    QTest::newRow("popup button alone") << "button" << 1 << QList<QRect>{{708, 108, 100, 30}} << QStringList{""};
    // x 2000 is outside the page and becomes 790, 10 px short of the working width of 800. Records
    // from another page get no offset, so y stays 40.
    QTest::newRow("from another page") << "other page" << 1 << QList<QRect>{{790, 40, 30, 30}} << QStringList{""};
    // The frame is 200 wide, so x 500 is pulled back to 182, which leaves 8 px to the right of the
    // 10 px control. The second record fits and stays at (0, 0).
    QTest::newRow("into one selected control") << "target" << 2
                                               << QList<QRect>{{182, 20, 10, 10}, {0, 0, 10, 10}}
                                               << QStringList{"frame", "frame"};
    // The offset grows by 8 with each paste: x 150 gives 158, 166 and 174, so the copies do not
    // cover each other.
    QTest::newRow("three pastes") << "three" << 3
                                  << QList<QRect>{{158, 508, 20, 20}, {166, 516, 20, 20}, {174, 524, 20, 20}}
                                  << QStringList{"", "", ""};
    QTest::newRow("garbage") << "garbage" << 0 << QList<QRect>{} << QStringList{};
    // A type the program does not know is still pasted and keeps its number, so its record is not
    // lost.
    QTest::newRow("unknown type") << "unknown" << 1 << QList<QRect>{{60, 60, 30, 30}} << QStringList{""};
}

void Tst_Page_Edit::paste()
{
    QFETCH(QString, case_name);
    QFETCH(int, created);
    QFETCH(QList<QRect>, geometry);
    QFETCH(QStringList, parents);
    CZT_Gui_Control *container = add(201, QRect(100, 100, 300, 200), "cont");
    add(0, QRect(10, 10, 20, 20), "k1", "cont");
    add(0, QRect(40, 10, 20, 20), "k2", "cont");
    CZT_Gui_Control *button = add(202, QRect(700, 100, 100, 30), "button");
    add(0, QRect(5, 5, 20, 20), "kb", "button");
    CZT_Gui_Control *frame = add(1121, QRect(100, 400, 200, 100), "frame");
    CZT_Gui_Control *lone = add(0, QRect(150, 500, 20, 20), "lone");
    // Pasted controls are appended to the list, so everything from this index on is new.
    const int before = page()->m_list_controls.size();
    focus_page();
    int pastes = 1;
    // Builds one clipboard record; the zero byte ends it, so several can be joined.
    auto record_text = [](int typ, const QRect &g, const QByteArray &guid, const QByteArray &page_guid) {
        return control_record(typ, g, guid, page_guid).serialize() + '\0';
    };
    if (case_name == "container") {
        container->m_selected = true;
        page()->slot_copy();
    } else if (case_name == "button") {
        button->m_selected = true;
        page()->slot_copy();
    } else if (case_name == "other page") {
        set_clipboard(record_text(0, QRect(2000, 40, 30, 30), "x", "{page-b}"));
    } else if (case_name == "target") {
        set_clipboard(record_text(0, QRect(500, 20, 10, 10), "x", "{page-a}")
                      + record_text(0, QRect(0, 0, 10, 10), "y", "{page-a}"));
        // As if a paste had gone before. The expected (0, 0) of the second record shows that the
        // offset is not added when pasting into a control.
        page()->m_paste_offset = 8;
        frame->m_selected = true;
    } else if (case_name == "three") {
        lone->m_selected = true;
        page()->slot_copy();
        pastes = 3;
    } else if (case_name == "garbage") {
        // The length is given because the text contains zero bytes, at which a plain conversion
        // from the literal would stop.
        set_clipboard(QByteArray("no record\0\x02\x03\0tail", 17));
        lone->m_selected = true;
    } else if (case_name == "unknown") {
        set_clipboard(record_text(4242, QRect(60, 60, 30, 30), "x", "{page-b}"));
    }
    for (int i = 0; i < pastes; ++i)
        page()->slot_paste();
    const QList<CZT_Gui_Control *> pasted = page()->m_list_controls.mid(before);
    QCOMPARE(pasted.size(), created);
    QStringList old_guids{"cont", "k1", "k2", "button", "kb", "frame", "lone"};
    for (int i = 0; i < pasted.size(); ++i) {
        const ZT_GUI_Control &r = pasted[i]->m_record;
        QVERIFY(!old_guids.contains(QString::fromUtf8(r.m_str_guid)));
        // Each new guid joins the list, so two pasted controls with the same guid would fail as
        // well.
        old_guids.append(QString::fromUtf8(r.m_str_guid));
        QCOMPARE(r.m_str_guid_parent_page, QByteArray("{page-a}"));
        QCOMPARE(QRect(r.m_x, r.m_y, r.m_width, r.m_height), geometry[i]);
        QByteArray parent = parents[i].toUtf8();
        // Guids are made during the paste, so the table can name a parent only by its index:
        // "new:0" stands for the guid of the first pasted control.
        if (parent.startsWith("new:"))
            parent = pasted[parent.mid(4).toInt()]->m_record.m_str_guid;
        QCOMPARE(r.m_str_guid_parent_control, parent);
    }
    if (case_name == "unknown")
        QCOMPARE(pasted.first()->m_record.m_typ, 4242);
    // The guid link alone is not enough; the child widget must also sit inside the new holder.
    if (case_name == "container")
        QCOMPARE(pasted[1]->parentWidget(), pasted[0]);
    if (case_name == "garbage") {
        QVERIFY(lone->m_selected); // untouched
        QVERIFY(!page()->is_modified());
    } else {
        QVERIFY(page()->is_modified());
        QCOMPARE(m_ed.list_loads.last(), page());
    }
    // Several pasted controls come selected, a single one does not.
    for (CZT_Gui_Control *c : pasted)
        QCOMPARE(c->m_selected, created > 1 && case_name != "three");
}

void Tst_Page_Edit::delete_order()
{
    add(201, QRect(100, 100, 300, 200), "cont");
    add(0, QRect(10, 10, 20, 20), "k1", "cont");
    CZT_Gui_Control *k2 = add(0, QRect(40, 10, 20, 20), "k2", "cont");
    add(0, QRect(70, 10, 20, 20), "k3", "cont");
    CZT_Gui_Control *other = add(0, QRect(500, 100, 20, 20), "other");
    // Holder and one child are both selected, so "k2" could be reached twice, by itself and
    // through its holder. It must be deleted once only.
    page()->m_list_controls.first()->m_selected = true;
    k2->m_selected = true;
    focus_page();
    page()->slot_delete();
    QStringList order;
    for (const auto &s : page()->undo_history()->snapshots()) {
        QCOMPARE(s.m_action, 3);
        order.append(QString::fromUtf8(s.m_control.m_str_guid));
    }
    // The holder comes last, after all its children, selected or not. Undo works from the end of
    // this list, so the holder is back before anything that goes inside it.
    QCOMPARE(order, (QStringList{"k1", "k3", "k2", "cont"}));
    QCOMPARE(page()->m_list_controls, QList<CZT_Gui_Control *>{other});
    QVERIFY(page()->is_modified());
    QVERIFY(m_ed.panel_clears >= 2);
    QCOMPARE(m_ed.list_loads.last(), page());
    // One undo brings back the whole delete, in reverse: the container
    // first.
    page()->slot_undo();
    QStringList back;
    for (CZT_Gui_Control *c : page()->m_list_controls)
        back << QString::fromUtf8(c->m_record.m_str_guid);
    // Exactly the reverse of the order above, appended after "other", which was never deleted. The
    // list order from before the delete is not restored.
    QCOMPARE(back, (QStringList{"other", "cont", "k2", "k3", "k1"}));
    QVERIFY(page()->undo_history()->is_empty());
}

void Tst_Page_Edit::undo_history()
{
    CZT_Gui_Control_Undo *u = page()->undo_history();
    ZT_GUI_Control r;
    r.m_str_guid = "g";
    r.m_x = 1;
    u->push(2, r);
    r.m_x = 2;
    u->push(2, r);
    r.m_x = 1;
    // The third record equals the first (x 1) and adds no entry, although the one pushed just
    // before it has x 2.
    u->push(2, r);
    QCOMPARE(u->snapshots().size(), 2);
    QCOMPARE(m_ed.undo_enabled.last(), true);
    CZT_Gui_Control_Undo bounded(page());
    // One push more than the history keeps. x differs each time so that no push is skipped as a
    // repeat, and the oldest entry, x 0, is the one dropped.
    for (int i = 0; i < 101; ++i) {
        ZT_GUI_Control d;
        d.m_str_guid = "d";
        d.m_x = i;
        bounded.push(2, d);
    }
    QCOMPARE(bounded.snapshots().size(), 100);
    QCOMPARE(bounded.snapshots().first().m_control.m_x, 1);
    // An empty history: undo changes nothing and the action stays off.
    CZT_Gui_Control_Undo empty(page());
    // Emptied so that any signal sent by the undo on an empty history would show.
    m_ed.undo_enabled.clear();
    empty.undo();
    QVERIFY(m_ed.undo_enabled.isEmpty());
    empty.update_actions();
    QCOMPARE(m_ed.undo_enabled, QList<bool>{false});
    QCOMPARE(m_ed.redo_enabled.last(), false);
    // The operator window records nothing.
    m_host.m_gui_editor = nullptr;
    // The same call on a page with an editor would add an entry; here it has to be ignored.
    empty.push(3, r);
    QVERIFY(empty.is_empty());
}

void Tst_Page_Edit::undo_restores_deleted_holder_first()
{
    add(201, QRect(100, 100, 300, 200), "cont");
    add(0, QRect(10, 10, 20, 20), "k1", "cont");
    add(0, QRect(40, 10, 20, 20), "k2", "cont");
    page()->m_list_controls.first()->m_selected = true;
    focus_page();
    page()->slot_delete();
    QVERIFY(page()->m_list_controls.isEmpty());
    // The delete has set the flag. It is cleared so that the check below proves that undo marks
    // the page as modified itself.
    page()->set_modified(false);
    // One delete, one undo: the holder comes back first, then its children
    // inside it.
    page()->slot_undo();
    QCOMPARE(page()->m_list_controls.size(), 3);
    CZT_Gui_Control *cont = page()->m_list_controls.first();
    QCOMPARE(cont->m_record.m_str_guid, QByteArray("cont"));
    QVERIFY(page()->is_modified());
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(page()->m_list_controls[i]->m_record.m_str_guid_parent_control, QByteArray("cont"));
        QCOMPARE(page()->m_list_controls[i]->parentWidget(), cont);
    }
    QVERIFY(page()->undo_history()->is_empty());
    QCOMPARE(m_ed.undo_enabled.last(), false);
}

void Tst_Page_Edit::undo_change()
{
    Probe *p = add_probe(QRect(10, 10, 100, 40), "p");
    p->declare_param(5, 0, QStringLiteral("Text"), QStringLiteral("alt"));
    page()->rebuild_telegram_index();
    // The state is recorded before the change; undo later puts this copy back.
    page()->undo_history()->push(2, p->m_record);
    p->m_record.m_list_param[0].m_str_value = "neu";
    p->m_record.m_str_name = "Neuer Name";
    p->m_record.m_x = 50;
    p->m_record.m_list_addr[0].m_addr = ZT_Addr(1, 0, 1);
    // Makes the new link live, so that the undo really has an index entry to remove.
    page()->rebuild_telegram_index();
    page()->set_modified(false);
    page()->slot_undo();
    QCOMPARE(p->m_record.m_list_param[0].m_str_value, QByteArray("alt"));
    // Undo restores parameters, links and geometry, but the name given after the snapshot stays.
    QCOMPARE(p->m_record.m_str_name, QByteArray("Neuer Name"));
    QCOMPARE(p->pos(), QPoint(10, 10));
    QVERIFY(p->m_selected);
    QVERIFY(page()->is_modified());
    // The unlinked address no longer reaches the control.
    ZT_Addr_Tgm t;
    t.m_cmd = ZT_TGM_CMD_WRITE;
    t.m_addr_group = ZT_Addr(1, 0, 1);
    page()->forward_telegram(t);
    QVERIFY(p->ports.isEmpty());
}

void Tst_Page_Edit::new_control_defaults()
{
    // Created before the first new_control(), since one of the types shows a modal notice that
    // would block the loop below.
    Box_Closer closer;
    int n = 0;
    const ZT_Gui_Type *rows = gui_types(&n);
    // Both orientations are run over the whole table, as each type has one size and alignment for
    // either.
    for (int orientation : {0, 1}) {
        page()->m_page.m_page_orientation = orientation;
        for (int i = 0; i < n; ++i) {
            const ZT_Gui_Type &row = rows[i];
            CZT_Gui_Control *c = page()->new_control(row.id, 16, 24);
            QVERIFY(c);
            const ZT_GUI_Control &r = c->m_record;
            const ZT_Gui_New_Size &s = orientation ? row.new_vertical : row.new_horizontal;
            QCOMPARE(r.m_typ, row.id);
            QCOMPARE(QRect(r.m_x, r.m_y, r.m_width, r.m_height), QRect(16, 24, s.width, s.height));
            // A negative alignment in the table means no value of its own, so 132 applies. In the
            // same way a negative transparency gives 100, and a null font the default font.
            QCOMPARE(r.m_align, s.align >= 0 ? s.align : 132);
            QCOMPARE(r.m_transparenz, row.new_transparency >= 0 ? row.new_transparency : 100);
            QCOMPARE(r.m_str_font, row.new_font ? QByteArray(row.new_font) : ZT_GUI_Control::default_font());
            QCOMPARE(QString::fromUtf8(r.m_str_name), CZT_Gui_Control::type_title(row.id));
            QCOMPARE(r.m_str_guid_parent_page, QByteArray("{page-a}"));
            QVERIFY(!r.m_str_guid.isEmpty());
        }
    }
    // The partner notice, once.
    QCOMPARE(m_ed.partner_notices, 1);
    QCOMPARE(closer.boxes, 1);
    // Fixed values written out by hand. The loop above takes its expectations from the table
    // itself and would not notice a wrong entry there.
    struct Expect {
        int id, orientation, w, h, align, transp;
        QByteArray font;
    };
    const QByteArray def = ZT_GUI_Control::default_font();
    // Type 1116 shows what the orientation does: 48 x 48 on one page and 416 x 48 on the other.
    // 4242, which the paste test uses as an unknown type, still gets a usable control of 108 x 48.
    for (const Expect &e : {Expect{0, 0, 152, 32, 132, 0, "Arial,11,75,0"}, Expect{20, 1, 416, 72, 129, 100, "Arial,11,75,0"},
                            Expect{1116, 0, 48, 48, 132, 100, "Arial,11,75,0"}, Expect{1116, 1, 416, 48, 129, 100, "Arial,11,75,0"},
                            Expect{1122, 0, 416, 40, 129, 100, "Arial,14,75,0"}, Expect{102, 0, 40, 320, 133, 0, def},
                            Expect{125, 0, 108, 48, 132, 100, def}, Expect{4242, 1, 108, 48, 132, 100, def}}) {
        page()->m_page.m_page_orientation = e.orientation;
        const ZT_GUI_Control &r = page()->new_control(e.id, 0, 0)->m_record;
        QCOMPARE(QList<int>({r.m_width, r.m_height, r.m_align, r.m_transparenz}),
                 QList<int>({e.w, e.h, e.align, e.transp}));
        QCOMPARE(r.m_str_font, e.font);
    }
}

void Tst_Page_Edit::page_menu()
{
    for (bool accept : {false, true}) {
        m_ed.page_dialog_accepts = accept;
        page()->set_modified(false);
        // Queued before the press, because the menu runs its own event loop and the press does not
        // return until it closes. Down and Return then pick the first entry.
        QTimer::singleShot(0, [] {
            if (QWidget *menu = QApplication::activePopupWidget()) {
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        mouse(page(), QEvent::MouseButtonPress, QPoint(400, 400), Qt::RightButton);
        // The dialog count adds up over both passes: 1 after the refused one, 2 after the accepted
        // one. Only the accepted dialog may modify the page and rebuild the tree.
        QCOMPARE(m_ed.page_dialogs.size(), accept ? 2 : 1);
        QCOMPARE(page()->is_modified(), accept);
        QCOMPARE(m_ed.page_tree_rebuilds, accept ? 1 : 0);
    }
}

// A white page: the grid's points (black) at the multiples of the grid
// spacing, and the rubber band of a drag from (100, 100) to (300, 200).
void Tst_Page_Edit::workbench_painting_data()
{
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<bool>("band");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QPoint>>("clear");
    // Includes the last raster points inside the 1000 x 800 page, 62 * 16 = 992 and 49 * 16 = 784,
    // to check that the grid reaches the far edges.
    const QList<QPoint> on16 = {{16, 16}, {32, 48}, {992, 784}, {16, 784}};
    const QList<QPoint> on20 = {{20, 20}, {40, 60}, {980, 780}};
    QTest::newRow("grid 16") << true << 16 << false << on16 << on20;
    // The points of the other spacing must stay white, which shows that the grid follows the
    // setting.
    QTest::newRow("grid 20") << true << 20 << false << on20 << QList<QPoint>{{16, 16}, {32, 48}, {8, 8}};
    QTest::newRow("grid off") << false << 16 << false << QList<QPoint>() << on16;
    // A spacing of 0 has to paint no points at all, even with the grid switched on.
    QTest::newRow("grid spacing 0") << true << 0 << false << QList<QPoint>() << on16;
    QTest::newRow("rubber band") << false << 16 << true << QList<QPoint>() << on16;
}

void Tst_Page_Edit::workbench_painting()
{
    QFETCH(bool, grid);
    QFETCH(int, spacing);
    QFETCH(bool, band);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QPoint>, clear);
    m_ed.raster_on_value = grid;
    // The spacing of the painted grid is a setting apart from raster_move_value, which the moves
    // snap to.
    m_ed.raster_view_value = spacing;
    page()->m_page.m_str_bg_color = "FFFFFF";
    // The working area is enlarged to the virtual size, so that the outermost grid points lie on
    // the white page.
    page()->m_page.m_width = 1000;
    page()->m_page.m_height = 800;
    page()->apply_page_properties();
    if (band) {
        // The button is not released before the picture is taken, as the band exists only during
        // the drag.
        mouse(page(), QEvent::MouseButtonPress, QPoint(100, 100));
        mouse(page(), QEvent::MouseMove, QPoint(300, 200));
    }
    const QImage im = page()->grab().toImage();
    // The picture is kept for looking at; whether saving succeeds does not affect the result.
    im.save(tarno_test::shot_path(QStringLiteral("page_edit"), QStringLiteral("page_edit_%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'))));
    // Below 160 instead of exactly 0 leaves room for a point that is not painted fully black. The
    // clear points must be pure white.
    for (const QPoint &pt : points)
        QVERIFY2(qGray(im.pixel(pt)) < 160, qPrintable(QStringLiteral("%1,%2").arg(pt.x()).arg(pt.y())));
    for (const QPoint &pt : clear)
        QVERIFY2(qGray(im.pixel(pt)) == 255, qPrintable(QStringLiteral("%1,%2").arg(pt.x()).arg(pt.y())));
    if (band) {
        // half-transparent light grey inside, a half-transparent black
        // rounded outline from (102, 102) to (298, 198)
        const int fill = qGray(im.pixel(200, 150));
        // A range, since the exact grey depends on how the half-transparent fill is rounded. Below
        // it the fill would be too dark, above it hardly visible.
        QVERIFY2(fill > 208 && fill < 232, qPrintable(QString::number(fill)));
        QVERIFY(qGray(im.pixel(102, 150)) < 180);
        QVERIFY(qGray(im.pixel(200, 198)) < 180);
        QVERIFY(qGray(im.pixel(102, 102)) > qGray(im.pixel(104, 102))); // rounded corner
        // Seven pixels above the band's top edge at 102, so nothing may be painted there.
        QCOMPARE(qGray(im.pixel(200, 95)), 255);
        mouse(page(), QEvent::MouseButtonRelease, QPoint(300, 200));
        // A new picture after the release: the page must have repainted the area where the band
        // was.
        QCOMPARE(qGray(page()->grab().toImage().pixel(200, 150)), 255);
    }
}

// A page hidden and shown again returns to the scroll position it had when
// it was hidden and takes the keyboard focus from the other widget.
void Tst_Page_Edit::shown_again_keeps_scroll_and_takes_focus()
{
    QWidget window;
    auto *other = new QLineEdit(&window);
    m_sv->setParent(&window);
    // Smaller than the page in both directions, so that the scroll bars have a range and can reach
    // 300 and 250.
    m_sv->setGeometry(0, 0, 600, 500);
    other->setGeometry(0, 0, 600, 30);
    window.resize(600, 500);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    m_sv->horizontalScrollBar()->setValue(300);
    m_sv->verticalScrollBar()->setValue(250);
    m_sv->hide();
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // Scrolled away on purpose while hidden: the view has to return to the position saved when it
    // was hidden, not simply keep the current one.
    m_sv->horizontalScrollBar()->setValue(0); // moved while the page is hidden
    m_sv->verticalScrollBar()->setValue(0);
    m_sv->show();
    // Checked right after show() without waiting, so the position must be restored by then; the
    // focus may take a little longer.
    QCOMPARE(m_sv->horizontalScrollBar()->value(), 300);
    QCOMPARE(m_sv->verticalScrollBar()->value(), 250);
    QTRY_VERIFY(page()->haveFocus());
    // Takes the view out of the local window, which would otherwise delete it as its child, and
    // m_sv would delete it a second time in cleanup().
    m_sv->setParent(nullptr);
}

TARNO_TEST_MAIN(Tst_Page_Edit)
#include "tst_page_edit.moc"
