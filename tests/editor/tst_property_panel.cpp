// The control property panel and the address link panel on a page of the
// workbench: every visual type's page, the editor rows by kind, edits passed
// on to the selection with undo snapshots, and address links dropped, typed
// and deleted.
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "address/zt_dlg_dock_address_item.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "editor/zt_dlg_gui_control_properties.h"
#include "editor/zt_dlg_gui_control_properties_addr.h"
#include "editor/zt_gui_editor_panels.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_gui_control_undo.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "net/zt_address_dock.h"
#include "store/zt_project_store.h"
#include "support/gui_test_editor.h"
#include "support/gui_test_host.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

// Needed for the QList<ZT_Addr> column in addr_drop_data(); with the element type declared, Qt
// handles the list by itself.
Q_DECLARE_METATYPE(ZT_Addr)

namespace {

// Two type numbers for one and the same class. Whatever the panel does differently between m_a and
// a k_other probe therefore depends on the type in the record and not on the C++ class or its
// parameters.
constexpr int k_probe = 9001;
constexpr int k_other = 9002;

// A control with a parameter of every editor kind and five links.
class Probe : public CZT_Gui_Control {
public:
    // declare_param takes the editor kind first and the parameter's index second, so the tests
    // address these by index: 1 number, 2 list, 4 text, 5 colour, 6 image, 7 frame, 8 sound. Index
    // 9 is a second number, made read-only by its row, and index 10 has kind 0, which gets no
    // editor.
    Probe(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control(c, r)
    {
        declare_param(1, 0, QStringLiteral("Haken"), QString());
        declare_param(2, 1, QStringLiteral("Zahl"), QStringLiteral("1.5"));
        declare_param(3, 2, QStringLiteral("Liste"), QStringLiteral("3"));
        declare_param(4, 3, QStringLiteral("Format"), QStringLiteral("%.1f"));
        declare_param(5, 4, QStringLiteral("Text"), QStringLiteral("abc"));
        declare_param(6, 5, QStringLiteral("Farbe"), QStringLiteral("ff00ff00"));
        declare_param(7, 6, QStringLiteral("Bild"), QStringLiteral("a.png"));
        declare_param(8, 7, QStringLiteral("Rahmen"), QStringLiteral("2;1;1;1;1;#ff0000"));
        declare_param(9, 8, QStringLiteral("Ton"), QStringLiteral("b.wav"));
        declare_param(2, 9, QStringLiteral("Fest"), QStringLiteral("7"));
        declare_param(0, 10, QStringLiteral("Ohne"), QString());
        for (unsigned n = 0; n < 5; ++n)
            declare_addr(n, QStringLiteral("Link %1").arg(n));
    }
    QString help_page() override { return QString(); }
    // Passes the control's row list to the builder that is installed for property pages. Without
    // one the page stays empty.
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override
    {
        const ZT_Property_Page_Builder &b = property_page_builder();
        if (b)
            b(dlg, this, rows);
    }
    // Counts before passing on, so transparency_once() can tell one change from two that end in
    // the same value.
    void properties_changed() override
    {
        ++changes;
        CZT_Gui_Control::properties_changed();
    }
    void set_on_state(bool on) override
    {
        on_states.append(on);
        CZT_Gui_Control::set_on_state(on);
    }
    // Filled by add_probe() once the object exists; it has to be there before the panel asks for
    // the page.
    QList<ZT_Property_Row> rows;
    int changes = 0;
    QList<bool> on_states;
};

// The rows fall into two groups, "Darstellung" and "Mehr", and most take their editor from the
// parameter's kind. Two rows name it themselves: the list, which needs its entries, and the fixed
// number, which needs unit, step and decimals.
QList<ZT_Property_Row> probe_rows()
{
    QList<ZT_Property_Row> rows;
    const QString g = QStringLiteral("Darstellung");
    for (int p : {0, 1})
        rows.append(ZT_Property_Row(g, p));
    ZT_Property_Row list(g, 2, ZT_Property_Editor::Combobox);
    // The parameter stores the index and not the text, so "3" stands for "d".
    list.items = QStringList{"a", "b", "c", "d"};
    rows.append(list);
    for (int p : {3, 4, 5, 6, 7, 8})
        rows.append(ZT_Property_Row(QStringLiteral("Mehr"), p));
    ZT_Property_Row fixed(g, 9, ZT_Property_Editor::Spinbox);
    fixed.read_only = true;
    fixed.suffix = QStringLiteral(" s");
    fixed.step = 0.1;
    fixed.decimals = 1;
    rows.append(fixed);
    // A row for the parameter of kind 0. It stays in the list to show that the builder can pass
    // over it without a complaint.
    rows.append(ZT_Property_Row(g, 10));
    return rows;
}

// The address dock: its own tree of the project's rows.
class Dock : public ZT_Address_Dock {
public:
    CZT_Dlg_Dock_Address_Tree tree;
    // Stands for the widget a drag started from. Events built by hand have no source, so
    // is_own_tree() takes a null source for the dock's own while this points at the tree, and for
    // a foreign one otherwise.
    QObject *source_for_test = nullptr;
    void set_modified(bool) override {}
    QTreeWidget *address_tree() override { return &tree; }
    bool is_own_tree(const QObject *widget) const override
    {
        return widget == &tree || (!widget && source_for_test == &tree);
    }
    QTreeWidgetItem *select_address(int hg, int mg, int ug) override
    {
        selects.append(ZT_Addr(hg, mg, ug));
        return nullptr;
    }
    // init() calls this for every test, because the dock lives on while the store is replaced and
    // the items are built from what the new store's tree returns. The find calls look the entries
    // up by their numbers instead of using the loop's own elements.
    void build(ZT_Addr_Tree &addr)
    {
        tree.clear();
        // addr_drop() selects several addresses at once, which the default single selection would
        // not allow.
        tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (const ZT_Addr_HG &hg : addr.hg_list()) {
            auto *h = new CZT_Dlg_Dock_Address_Item_HG(&tree, k_addr_item_hg, addr.find_addr_hg(hg.m_num_hg));
            for (const ZT_Addr_MG &mg : hg.mg_list()) {
                auto *m = new CZT_Dlg_Dock_Address_Item_MG(h, k_addr_item_mg, addr.find_addr_mg(mg.m_num_hg, mg.m_num_mg),
                                                          &tree);
                for (const ZT_Addr_Db &db : mg.db_list())
                    new CZT_Dlg_Dock_Address_Item_UG(m, k_addr_item_ug, addr.find_addr_db(db.address()), &tree);
            }
        }
        tree.expandAll();
    }
    QList<ZT_Addr> selects;
};

// These stand outside the class because Qt takes a plain function as message handler, and that
// function has no object to keep a count in.
int debug_asserts = 0;
QtMessageHandler previous_handler = nullptr;
// Counts messages that begin with "ASSERT(" and keeps them out of the output. The others go on to
// the handler that was there before, so test output is not lost.
void count_asserts(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (msg.startsWith(QLatin1String("ASSERT(")))
        ++debug_asserts;
    else if (previous_handler)
        previous_handler(type, ctx, msg);
}

} // namespace

class Tst_Property_Panel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void walk_every_type();
    void protocol_errors();
    void rows_made_and_loaded_data();
    void rows_made_and_loaded();
    void rows_written_data();
    void rows_written();
    void line_row_per_keystroke();
    void frame_row();
    void file_row_presses();
    void read_only_row();
    void selection_keeps_or_rebuilds();
    void propagation_by_type();
    void name_letter_by_letter();
    void width_follows();
    void transparency_once();
    void on_off_in_play();
    void cancelled_and_file_delete();
    void addr_drop_data();
    void addr_drop();
    void addr_drag_refused_data();
    void addr_drag_refused();
    void addr_typed_data();
    void addr_typed();
    void addr_selection_snapshots();
    void addr_delete_needs_focus();
    void addr_no_menu_on_empty_row();
    void control_gone();
    void through_the_editor();
    void screenshots();

private:
    CZT_Gui_Control_Container *page() { return m_sv->m_container; }
    Probe *add_probe(int typ, const QRect &g, const QByteArray &guid);
    CZT_Gui_Control *add_type(int typ, const QByteArray &guid);
    // Counts saved control states and not undo steps: one edit on two selected controls of a type
    // adds two.
    int snapshots() const { return m_sv->m_container->undo_history()->snapshots().size(); }
    QTreeWidgetItem *addr_row(int n) { return m_addr->tree()->topLevelItem(n); }
    bool drop_on(int n);
    void select_dock(const QList<ZT_Addr> &list);

    std::unique_ptr<ZT_Project_Store> m_store;
    std::unique_ptr<CZT_Gui_Control_Container_Sv> m_sv;
    std::unique_ptr<CZT_Dlg_GUI_Control_Properties> m_panel;
    std::unique_ptr<CZT_Dlg_GUI_Control_Properties_Addr> m_addr;
    Gui_Test_Host m_host;
    Gui_Test_Editor m_ed;
    // Kept across the tests and refilled by init(); the test editor holds its address.
    Dock m_dock;
    // The probe most tests show in the panel. The page owns it, so after m_sv.reset() the pointer
    // must not be used.
    Probe *m_a = nullptr;
};

void Tst_Property_Panel::initTestCase()
{
    // The types have to be registered before walk_every_type() can ask for their numbers and have
    // them created.
    register_classic_controls();
    register_operator_tiles();
    register_house_state_tiles();
    previous_handler = qInstallMessageHandler(count_asserts);
}

void Tst_Property_Panel::init()
{
    m_store.reset(new ZT_Project_Store);
    // Six addresses, 1/2/1 to 1/2/6, named "Licht 1" to "Licht 6", so the expected name follows
    // from the last number.
    for (int i = 1; i <= 6; ++i)
        m_store->m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 2, i, "Licht " + QByteArray::number(i), 1));
    m_dock.build(m_store->m_addr_tree);
    m_dock.selects.clear();
    // Host and editor get new values but keep their addresses, so settings such as play mode or a
    // library answer don't carry over from the test before.
    m_host = Gui_Test_Host();
    m_host.m_app = false;
    m_host.m_play = false;
    m_host.m_store = m_store.get();
    m_ed = Gui_Test_Editor();
    m_ed.raster_on_value = false;
    m_ed.dock = &m_dock;
    m_host.m_gui_editor = &m_ed;
    ZT_GUI_Page p;
    p.m_str_guid = "{page}";
    p.m_width = 800;
    p.m_height = 600;
    p.m_width_virt = 800;
    p.m_height_virt = 600;
    // The view gets the host's address, so the store and the editor are entered into the host
    // beforehand.
    m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, p, &m_host));
    m_panel.reset(new CZT_Dlg_GUI_Control_Properties);
    m_addr.reset(new CZT_Dlg_GUI_Control_Properties_Addr);
    // Ties the two panels together: the address tests call set_control() on the property panel and
    // then read the rows of this one.
    m_panel->set_address_panel(m_addr.get());
    m_a = add_probe(k_probe, QRect(10, 10, 100, 40), "{a}");
    // Last, so that complaints made while the fixture is built don't count in the test.
    debug_asserts = 0;
}

// The panels go while the control they show still exists. The opposite order is a case of its own,
// in control_gone().
void Tst_Property_Panel::cleanup()
{
    m_panel.reset();
    m_addr.reset();
    m_sv.reset();
}

// Builds the probe directly, because its type numbers are not registered here. The steps around
// creation are therefore done by hand: the record names its page, the page's list gets the
// control, and the widget gets the same geometry as the record.
Probe *Tst_Property_Panel::add_probe(int typ, const QRect &g, const QByteArray &guid)
{
    ZT_GUI_Control r;
    r.m_typ = typ;
    r.m_x = g.x();
    r.m_y = g.y();
    r.m_width = g.width();
    r.m_height = g.height();
    r.m_str_guid = guid;
    r.m_str_guid_parent_page = page()->m_page.m_str_guid;
    auto *p = new Probe(page(), r);
    p->rows = probe_rows();
    p->setGeometry(g);
    page()->m_list_controls.append(p);
    return p;
}

// Goes through the page's own creation by type number, unlike add_probe(). The result may be null,
// and the caller has to check it.
CZT_Gui_Control *Tst_Property_Panel::add_type(int typ, const QByteArray &guid)
{
    ZT_GUI_Control r;
    r.m_typ = typ;
    r.m_x = 200;
    r.m_y = 200;
    r.m_str_guid = guid;
    r.m_str_guid_parent_page = page()->m_page.m_str_guid;
    CZT_Gui_Control *c = page()->create_control(r, true);
    if (c)
        c->attach_to_parent();
    return c;
}

// Every visual type: its page builds without an ASSERT line, building,
// selecting and loading write nothing, push nothing and mark nothing; the
// number rows the controls name carry their unit and step.
void Tst_Property_Panel::walk_every_type()
{
    const QList<int> ids = gui_control_type_ids();
    // Guards the loop: with an empty list of types it would pass without having tested anything.
    QVERIFY(ids.size() > 50);
    int rows_seen = 0, units_seen = 0, read_only_seen = 0;
    for (int id : ids) {
        CZT_Gui_Control *c = add_type(id, "{walk-" + QByteArray::number(id) + "}");
        QVERIFY2(c, qPrintable(QString::number(id)));
        // Creating a control may mark the page, so the flag is cleared here. What it says
        // afterwards comes from the panel alone.
        page()->set_modified(false);
        const QByteArray before = ZT_GUI_Control(c->m_record).serialize();
        const int snaps = snapshots();
        debug_asserts = 0;
        // Three ways to fill the page in a row: showing the control, showing it again with a
        // forced rebuild, and reloading the values alone. Filling an editor can look like an edit
        // to the code behind it, so none of them may change the record, the undo history or the
        // page's flag.
        m_panel->set_control(c, false);
        m_panel->set_control(c, true);
        m_panel->load_values();
        QCOMPARE(debug_asserts, 0);
        QVERIFY2(ZT_GUI_Control(c->m_record).serialize() == before, qPrintable(QString::number(id)));
        QCOMPARE(snapshots(), snaps);
        QVERIFY2(!page()->is_modified(), qPrintable(QString::number(id)));
        for (const auto *g : m_panel->groups())
            for (const Property_Row *r : g->rows) {
                ++rows_seen;
                QVERIFY(r->param < c->m_record.m_list_param.size());
                // The rows to check are picked by their caption, so renaming a caption in a
                // control drops it from these checks; the minimum for units_seen is there to
                // notice that.
                const QString caption = QString::fromUtf8(c->m_record.m_list_param[r->param].m_str_caption);
                auto *sb = qobject_cast<CZT_Dlg_GUI_Control_Properties_SpinBox *>(m_panel->row_editor(r));
                if (caption == QLatin1String("Zeit Popup") || caption == QLatin1String("Zeit speichern")) {
                    QVERIFY2(sb, qPrintable(QString::number(id)));
                    QCOMPARE(sb->suffix(), QStringLiteral(" s"));
                    QCOMPARE(sb->singleStep(), 0.1);
                    ++units_seen;
                }
                if (caption == QLatin1String("Breite Text") && sb) {
                    QCOMPARE(sb->suffix(), QStringLiteral(" %"));
                    ++units_seen;
                }
                // The two decimals tell apart the rows that hold a share in percent from others
                // with the same caption.
                if (caption == QLatin1String("Icon Abstand") && sb && sb->decimals() == 2) {
                    QCOMPARE(sb->suffix(), QStringLiteral(" %"));
                    QCOMPARE(sb->singleStep(), 0.01);
                    ++units_seen;
                }
                if (r->read_only)
                    ++read_only_seen;
            }
        // For these four types parameter 0 is expected in a line edit that can be read but not
        // typed into.
        if (id == 200 || id == 202 || id == 1513 || id == 1515) {
            QWidget *link = m_panel->editor_of_param(0);
            QVERIFY(link);
            auto *le = qobject_cast<QLineEdit *>(link);
            QVERIFY(le && le->isReadOnly());
        }
    }
    // Lower bounds, so a group of rows that disappears unnoticed makes the test fail. The number
    // of read-only rows is exact, so a new one anywhere has to be counted here.
    QVERIFY(rows_seen > 500);
    QVERIFY(units_seen >= 15);
    QCOMPARE(read_only_seen, 4);
}

void Tst_Property_Panel::protocol_errors()
{
    m_panel->set_control(m_a, false);
    // Starts the count at zero; from here on each comparison gives the total so far and not the
    // number of new complaints.
    debug_asserts = 0;
    m_panel->begin_control_page(m_a);
    // No group has been added yet, so -1 gives no editor and one complaint.
    QVERIFY(!m_panel->add_property_editor(0, -1));
    QCOMPARE(debug_asserts, 1);
    const int g = m_panel->add_property_group(QStringLiteral("G"));
    QCOMPARE(g, 0);
    // Parameter 99 does not exist: again no editor and a second complaint.
    QVERIFY(!m_panel->add_property_editor(99, g));
    QCOMPARE(debug_asserts, 2);
    // Of this call and the next only the wrong group is reported, so the total rises by one, to 3.
    QVERIFY(!m_panel->add_property_editor(10, g)); // kind 0: no row, silently
    QVERIFY(!m_panel->add_property_editor(0, 5));  // a group never added
    QCOMPARE(debug_asserts, 3);
    // The caller's choice of editor wins over the parameter's own kind: the row is entered with
    // kind 2, that of a number.
    QVERIFY(m_panel->add_spinbox_editor(4, g)); // a text row as a number row
    m_panel->end_control_page();
    // The refused calls must leave no half-made rows, so the accepted one is the only one in the
    // group.
    QCOMPARE(m_panel->groups().first()->rows.size(), 1);
    QCOMPARE(m_panel->groups().first()->rows.first()->kind, 2);
}

void Tst_Property_Panel::rows_made_and_loaded_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // An empty text counts as ticked once the values are loaded; "0" is what unticks the box.
    QTest::newRow("check empty") << 0 << "" << "1";
    QTest::newRow("check 1") << 0 << "1" << "1";
    QTest::newRow("check 0") << 0 << "0" << "0";
    // The index starts at 0, so "3" selects the fourth entry. A text that isn't a number is read
    // as 0 and gives the first.
    QTest::newRow("list 3") << 2 << "3" << "d";
    QTest::newRow("list no number") << 2 << "x" << "a";
    // An index past the entries selects none.
    QTest::newRow("list past the entries") << 2 << "9" << "";
    QTest::newRow("format not an entry") << 3 << "%5.2f mm" << "%5.2f mm";
    // Number rows show six decimals.
    QTest::newRow("number") << 1 << "0.25" << "0.250000";
    QTest::newRow("number no number") << 1 << "abc" << "0.000000";
    // Below half of the last decimal shown, so it rounds to zero.
    QTest::newRow("number 1e-7") << 1 << "1e-7" << "0.000000";
}

// The shown value after end_control_page (a check box for an empty text is
// made unticked and loads ticked).
void Tst_Property_Panel::rows_made_and_loaded()
{
    QFETCH(int, param);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // Written straight into the record, past the panel, so no edit, undo step or selection takes
    // part. The second argument of set_control() then asks for newly built rows.
    m_a->m_record.m_list_param[param].m_str_value = text.toUtf8();
    m_panel->set_control(m_a, true);
    QWidget *e = m_panel->editor_of_param(param);
    QString got;
    // The data rows share one test, so the shown value is read according to the class of editor
    // that was made.
    if (auto *cb = qobject_cast<QCheckBox *>(e))
        got = cb->isChecked() ? "1" : "0";
    else if (auto *combo = qobject_cast<QComboBox *>(e))
        got = combo->currentText();
    else if (auto *sb = qobject_cast<CZT_Dlg_GUI_Control_Properties_SpinBox *>(e))
        got = sb->text();
    QCOMPARE(got, shown);
    if (param == 0) {
        CZT_Dlg_GUI_Control_Properties_Checkbox row(QString(), nullptr, nullptr);
        // Made: ticked only for exactly "1".
        m_panel->begin_control_page(m_a);
        const int g = m_panel->add_property_group("G");
        auto *made = m_panel->add_checkbox_editor(0, g);
        // Looked at between adding the row and end_control_page(), because the latter loads the
        // values. For an empty text the box is unticked here and ticked afterwards.
        QCOMPARE(made->isChecked(), text == QLatin1String("1"));
        m_panel->end_control_page();
    }
}

void Tst_Property_Panel::rows_written_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("written");
    // The box starts ticked, since the probe's text is empty, and the test clicks it once; the
    // input column is not used here.
    QTest::newRow("check off") << 0 << "0" << "0";
    // More than six digits have to survive: a shortened form such as 1.23457e+06 would read back
    // as another number.
    QTest::newRow("number 1234567") << 1 << "1234567" << "1234567";
    QTest::newRow("number 0.25") << 1 << "0.25" << "0.25";
    QTest::newRow("number 0.1") << 1 << "0.1" << "0.1";
    // The shortest exact text may have an exponent, so whatever reads these parameters must accept
    // that form.
    QTest::newRow("number 0.000001") << 1 << "0.000001" << "1e-06";
    // Below the six decimals the row holds 0.
    QTest::newRow("number 1e-7") << 1 << "1e-7" << "0";
    QTest::newRow("list index") << 2 << "2" << "2";
    QTest::newRow("format typed") << 3 << "%d W" << "%d W";
    QTest::newRow("line") << 4 << "xyz" << "xyz";
}

// An edit writes the shortest text that reads back exactly.
void Tst_Property_Panel::rows_written()
{
    QFETCH(int, param);
    QFETCH(QString, input);
    QFETCH(QString, written);
    // Edits are passed on to the selection, so the shown control is selected here just as it would
    // be in the editor.
    m_a->set_selected(true);
    m_panel->set_control(m_a, false);
    QWidget *e = m_panel->editor_of_param(param);
    // Each class of editor is operated in its own way. A combo box you can type into stores its
    // text; one with fixed entries stores the index, so "2" is used as a position.
    if (auto *cb = qobject_cast<QCheckBox *>(e))
        cb->click();
    else if (auto *sb = qobject_cast<QDoubleSpinBox *>(e))
        sb->setValue(QLocale::c().toDouble(input));
    else if (auto *combo = qobject_cast<QComboBox *>(e))
        combo->isEditable() ? combo->setEditText(input) : combo->setCurrentIndex(input.toInt());
    else if (auto *le = qobject_cast<QLineEdit *>(e))
        le->setText(input);
    QCOMPARE(m_a->get_param(unsigned(param)), written);
    // The stored text must give back the very value in the box, with no rounding lost between the
    // two.
    if (param == 1)
        QCOMPARE(QLocale::c().toDouble(written), qobject_cast<QDoubleSpinBox *>(e)->value());
}

void Tst_Property_Panel::line_row_per_keystroke()
{
    m_a->set_selected(true);
    m_panel->set_control(m_a, false);
    auto *le = qobject_cast<QLineEdit *>(m_panel->editor_of_param(4));
    // Emptying the field is an edit too, so it comes before the snapshots are counted.
    le->clear();
    const int before = snapshots();
    QString typed;
    for (QChar ch : QStringLiteral("Flur")) {
        QTest::keyClick(le, ch.toLatin1());
        typed += ch;
        // Checked inside the loop: the control has to follow after each key and not when the field
        // is left. How many snapshots the word costs is left open; there has to be at least one.
        QCOMPARE(m_a->get_param(4), typed);
    }
    QVERIFY(snapshots() > before);
}

void Tst_Property_Panel::frame_row()
{
    m_a->set_selected(true);
    // The text holds the width, four sides as 0 or 1, and the colour. An extra field at the end is
    // ignored, while a text with too few fields is not used in part but replaced by the default as
    // a whole.
    for (const char *text : {"2;1;0;0;1;#ff0000;9", "2;1;0;0;1"}) {
        m_a->m_record.m_list_param[7].m_str_value = text;
        m_panel->set_control(m_a, true);
        auto *f = qobject_cast<CZT_Dlg_GUI_Control_Properties_Frame *>(m_panel->editor_of_param(7));
        QVERIFY(f);
        // Seven fields: the first six; five: the page's default.
        QCOMPARE(f->frame_text(), QString(text).count(';') == 6 ? QStringLiteral("2;1;0;0;1;#ff0000")
                                                                 : QStringLiteral("1;0;0;0;0;#000000"));
    }
    auto *f = qobject_cast<CZT_Dlg_GUI_Control_Properties_Frame *>(m_panel->editor_of_param(7));
    // The record still holds the short text "2;1;0;0;1" while the editor shows the default, so the
    // first change below has to save the old text before it writes.
    const int before = snapshots();
    // From the default "1;0;0;0;0;#000000" the width becomes 3, and sides 0 and 3 are switched on.
    // Setting m_color writes nothing by itself, so side 3 is switched off and on again to have the
    // red stored, which ends in "3;1;0;0;1;#ff0000".
    f->width_box()->setValue(3);
    f->side_box(0)->click();
    f->side_box(3)->click();
    f->m_color = Qt::red;
    f->side_box(3)->click();
    f->side_box(3)->click();
    QCOMPARE(m_a->get_param(7), QStringLiteral("3;1;0;0;1;#ff0000"));
    QVERIFY(snapshots() > before);
    // The first snapshot of the edit holds the old frame text.
    QCOMPARE(QByteArray(m_sv->m_container->undo_history()->snapshots()[before].m_control.m_list_param[7].m_str_value),
             QByteArray("2;1;0;0;1"));
    // Blocked: a press on the swatch opens no dialog and nothing changes.
    f->set_blocked(true);
    QTest::mouseClick(f, Qt::LeftButton, {}, f->swatch()->geometry().center());
    f->set_blocked(false);
    QCOMPARE(m_a->get_param(7), QStringLiteral("3;1;0;0;1;#ff0000"));
}

void Tst_Property_Panel::file_row_presses()
{
    m_a->set_selected(true);
    m_panel->set_control(m_a, false);
    auto *img = qobject_cast<CZT_Dlg_GUI_Control_Properties_Image *>(m_panel->editor_of_param(6));
    QVERIFY(img);
    QCOMPARE(img->new_icon()->toolTip(), QStringLiteral("a.png"));
    // The icons get their places when the widget is laid out, so it needs a size and has to be
    // shown before their positions are used.
    img->resize(200, 30);
    img->show();
    QSignalSpy adds(img, &CZT_Dlg_GUI_Control_Properties_Image::add_clicked);
    QSignalSpy dels(img, &CZT_Dlg_GUI_Control_Properties_Image::del_clicked);
    QTest::mouseClick(img, Qt::LeftButton, {}, QPoint(img->width() - 2, 15)); // beside the icons
    // The middle of the gap between the two icons. The next line makes sure that the point really
    // lies in neither, or the click would prove nothing.
    const int between = (img->new_icon()->geometry().right() + img->del_icon()->geometry().left()) / 2;
    QVERIFY(!img->new_icon()->geometry().contains(between, 12) && !img->del_icon()->geometry().contains(between, 12));
    QTest::mouseClick(img, Qt::LeftButton, {}, QPoint(between, 12));
    QCOMPARE(adds.count() + dels.count(), 0);
    m_ed.library_answer = QStringLiteral("neu.png");
    QTest::mouseClick(img, Qt::LeftButton, {}, img->new_icon()->geometry().center());
    QCOMPARE(adds.count(), 1);
    QCOMPARE(m_ed.library_runs.size(), 1);
    // The first part of the pair is false for the image library and true for sounds, and the
    // second is the name the library opens with. It has to be the old one, so the present file is
    // preselected.
    QCOMPARE(m_ed.library_runs.first(), qMakePair(false, QStringLiteral("a.png")));
    QCOMPARE(m_a->get_param(6), QStringLiteral("neu.png"));
    // The sound row runs the sound library.
    auto *wav = qobject_cast<CZT_Dlg_GUI_Control_Properties_Image *>(m_panel->editor_of_param(8));
    // The slot is called directly, since the clicks were covered above; what counts here is that
    // the sound row asks for the other library.
    m_panel->slot_button_image_new_clicked(wav);
    QCOMPARE(m_ed.library_runs.last(), qMakePair(true, QStringLiteral("b.wav")));
}

void Tst_Property_Panel::read_only_row()
{
    m_a->set_selected(true);
    m_panel->set_control(m_a, false);
    auto *sb = qobject_cast<CZT_Dlg_GUI_Control_Properties_SpinBox *>(m_panel->editor_of_param(9));
    QVERIFY(sb && sb->isReadOnly());
    QCOMPARE(sb->suffix(), QStringLiteral(" s"));
    QCOMPARE(sb->singleStep(), 0.1);
    const int before = snapshots();
    // Read-only stops the user's typing but not setValue(), which still reports a change. The
    // panel therefore has to refuse the write itself, and must not push a snapshot for it either.
    sb->setValue(9);
    QCOMPARE(m_a->get_param(9), QStringLiteral("7"));
    QCOMPARE(snapshots(), before);
}

void Tst_Property_Panel::selection_keeps_or_rebuilds()
{
    Probe *b = add_probe(k_probe, QRect(200, 10, 50, 20), "{b}");
    Probe *o = add_probe(k_other, QRect(300, 10, 50, 20), "{o}");
    // A text of its own, so that kept rows which were not refilled would show up.
    b->m_record.m_list_param[4].m_str_value = "von b";
    m_panel->set_control(m_a, false);
    // The address of an editor serves as the sign of a rebuild: the same pointer means the rows
    // were kept. Keeping them matters when the user walks through controls of one type.
    QWidget *line = m_panel->editor_of_param(4);
    m_panel->set_control(b, false);
    QCOMPARE(m_panel->editor_of_param(4), line); // same type: rows kept, refilled
    QCOMPARE(qobject_cast<QLineEdit *>(line)->text(), QStringLiteral("von b"));
    m_panel->set_control(o, false);
    QVERIFY(m_panel->editor_of_param(4) != line); // another type: rebuilt
    line = m_panel->editor_of_param(4);
    m_panel->set_control(o, false);
    QCOMPARE(m_panel->editor_of_param(4), line);
    // The second argument forces new rows even though the same control is already shown.
    m_panel->set_control(o, true);
    QVERIFY(m_panel->editor_of_param(4) != line);
}

void Tst_Property_Panel::propagation_by_type()
{
    Probe *b = add_probe(k_probe, QRect(200, 10, 50, 20), "{b}");
    Probe *o = add_probe(k_other, QRect(300, 10, 50, 20), "{o}");
    for (Probe *p : {m_a, b, o})
        p->set_selected(true);
    m_panel->set_control(m_a, false);
    const int before = snapshots();
    // A parameter's index means the same thing only within one type, so b takes the text while o,
    // of another type, keeps "abc".
    qobject_cast<QLineEdit *>(m_panel->editor_of_param(4))->setText(QStringLiteral("neu"));
    QCOMPARE(m_a->get_param(4), QStringLiteral("neu"));
    QCOMPARE(b->get_param(4), QStringLiteral("neu"));
    QCOMPARE(o->get_param(4), QStringLiteral("abc"));
    QCOMPARE(snapshots() - before, 2); // one step: each control of the type as it was before
    // General rows reach every selected control.
    m_panel->offset_box(false)->setValue(5);
    m_panel->align_combo(false)->setCurrentIndex(2);
    for (Probe *p : {m_a, b, o}) {
        QCOMPARE(p->m_record.m_text_offs_x, 5);
        QCOMPARE(p->m_record.m_align, int(Qt::AlignRight | Qt::AlignVCenter));
    }
    // Positions move by the same distance instead of becoming equal: m_a goes from 10 to 20, so o
    // goes from 300 to 310.
    m_panel->geometry_box(0)->setValue(20);
    QCOMPARE(m_a->m_record.m_x, 20);
    QCOMPARE(o->m_record.m_x, 310);
}

void Tst_Property_Panel::name_letter_by_letter()
{
    Probe *b = add_probe(k_probe, QRect(200, 10, 50, 20), "{b}");
    Probe *o = add_probe(k_other, QRect(300, 10, 50, 20), "{o}");
    for (Probe *p : {m_a, b, o})
        p->set_selected(true);
    m_panel->set_control(m_a, false);
    const int before = snapshots();
    QString typed;
    for (QChar ch : QStringLiteral("Bad 2")) {
        // Cleared before each letter, so each one has to mark the page again.
        page()->set_modified(false);
        QTest::keyClicks(m_panel->name_edit(), QString(ch));
        typed += ch;
        QVERIFY(page()->is_modified());
        for (Probe *p : {m_a, b, o})
            QCOMPARE(QString::fromUtf8(p->m_record.m_str_name), typed);
    }
    // Typing a name changes the selected controls of either type but leaves nothing to undo.
    QCOMPARE(snapshots(), before);
}

void Tst_Property_Panel::width_follows()
{
    // b and c are of another type than m_a, which shows that size changes, like moves, do not
    // depend on the type.
    Probe *b = add_probe(k_other, QRect(200, 10, 50, 20), "{b}");
    Probe *c = add_probe(k_other, QRect(300, 10, 10, 20), "{c}");
    for (Probe *p : {m_a, b, c})
        p->set_selected(true);
    m_panel->set_control(m_a, false);
    page()->set_modified(false);
    // From 100 to 120 is a change of 20, so b goes from 50 to 70 and c from 10 to 30. The next
    // step takes 60 away: b ends at 10, and c stops at 0 instead of going negative.
    m_panel->geometry_box(2)->setValue(120);
    QCOMPARE(m_a->m_record.m_width, 120);
    QCOMPARE(b->m_record.m_width, 70);
    // The widget has to follow too, not just the record.
    QCOMPARE(b->width(), 70);
    QVERIFY(page()->is_modified());
    m_panel->geometry_box(2)->setValue(60); // 10 - 60 stops at 0
    QCOMPARE(c->m_record.m_width, 0);
    QCOMPARE(b->m_record.m_width, 10);
    // The height works the same way: m_a goes from 40 to 50, so b goes from 20 to 30.
    m_panel->geometry_box(3)->setValue(50);
    QCOMPARE(b->m_record.m_height, 30);
}

void Tst_Property_Panel::transparency_once()
{
    m_a->set_selected(true);
    m_panel->set_control(m_a, false);
    // Showing the control may have reported changes of its own; the count starts with the edit.
    m_a->changes = 0;
    int before = snapshots();
    // Slider and box follow each other, so moving one changes the other. That echo must not count
    // as a second edit: one report of change and one snapshot are expected. The box is then used
    // first, to test the opposite direction.
    m_panel->transparency_slider()->setValue(40);
    QCOMPARE(m_panel->transparency_box()->value(), 40);
    QCOMPARE(m_a->m_record.m_transparenz, 40);
    QCOMPARE(m_a->changes, 1);
    QCOMPARE(snapshots() - before, 1);
    m_panel->transparency_box()->setValue(30);
    QCOMPARE(m_panel->transparency_slider()->value(), 30);
    QCOMPARE(m_a->changes, 2);
}

void Tst_Property_Panel::on_off_in_play()
{
    Probe *o = add_probe(k_other, QRect(300, 10, 50, 20), "{o}");
    m_a->set_selected(true);
    o->set_selected(true);
    // Play mode is set before set_control(), which is when the panel switches the rows off and the
    // two buttons on.
    m_host.m_play = true;
    m_panel->set_control(m_a, false);
    QVERIFY(!m_panel->tree()->isEnabled());
    auto *on = m_panel->findChild<QToolButton *>(QStringLiteral("m_toolButton_On"));
    auto *off = m_panel->findChild<QToolButton *>(QStringLiteral("m_toolButton_Off"));
    QVERIFY(on->isEnabled() && off->isChecked());
    // Switching reaches the selected controls of both types, and each gets the call exactly once.
    on->click();
    QVERIFY(!off->isChecked());
    QCOMPARE(m_a->on_states, QList<bool>{true});
    QCOMPARE(o->on_states, QList<bool>{true});
    m_host.m_play = false;
    m_panel->set_control(m_a, false);
    QVERIFY(m_panel->tree()->isEnabled());
    // The state set in play is still shown after play mode ends.
    QVERIFY(on->isChecked());
}

void Tst_Property_Panel::cancelled_and_file_delete()
{
    Probe *b = add_probe(k_probe, QRect(200, 10, 50, 20), "{b}");
    m_a->set_selected(true);
    b->set_selected(true);
    m_panel->set_control(m_a, false);
    int before = snapshots();
    // The library dialog cancelled; the colour dialog cancelled.
    auto *img = qobject_cast<CZT_Dlg_GUI_Control_Properties_Image *>(m_panel->editor_of_param(6));
    // init() made a fresh test editor and no library answer is set here, so the library returns
    // without a choice.
    m_panel->slot_button_image_new_clicked(img);
    // The colour dialog runs its own event loop and holds up the call below. The timer is set
    // first so that it fires inside that loop, where the dialog is the active modal window.
    QTimer::singleShot(0, [] {
        if (auto *d = qobject_cast<QColorDialog *>(QApplication::activeModalWidget()))
            d->reject();
    });
    m_panel->slot_button_color_clicked(
        qobject_cast<CZT_Dlg_GUI_Control_Properties_Color *>(m_panel->editor_of_param(5)));
    QCOMPARE(snapshots(), before);
    QCOMPARE(m_a->get_param(5), QStringLiteral("ff00ff00"));
    // Red chosen: ffff0000.
    QTimer::singleShot(0, [] {
        if (auto *d = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
            d->setCurrentColor(Qt::red);
            d->accept();
        }
    });
    m_panel->slot_button_color_clicked(
        qobject_cast<CZT_Dlg_GUI_Control_Properties_Color *>(m_panel->editor_of_param(5)));
    // The colour is stored as eight hex digits with the alpha first, so opaque red becomes
    // "ffff0000".
    QCOMPARE(m_a->get_param(5), QStringLiteral("ffff0000"));
    QCOMPARE(b->get_param(5), QStringLiteral("ffff0000"));
    before = snapshots();
    m_panel->slot_button_image_del_clicked(img);
    QCOMPARE(m_a->get_param(6), QString());
    QCOMPARE(b->get_param(6), QString());
    // One saved state for each of the two selected probes.
    QCOMPARE(snapshots() - before, 2);
}

// Selects rows in the dock as a user would before dragging. A last number of 0 stands for the
// whole middle group, so {1, 2, 0} finds the group row 1/2 and not an address.
void Tst_Property_Panel::select_dock(const QList<ZT_Addr> &list)
{
    m_dock.tree.clearSelection();
    QTreeWidgetItem *last = nullptr;
    for (const ZT_Addr &a : list) {
        QTreeWidgetItem *item = a.ug ? static_cast<QTreeWidgetItem *>(find_ug_item(&m_dock.tree, a.hg, a.mg, a.ug))
                                     : static_cast<QTreeWidgetItem *>(find_mg_item(&m_dock.tree, a.hg, a.mg));
        QVERIFY(item);
        item->setSelected(true);
        last = item;
    }
    // The current row is set as well, and NoUpdate keeps that from changing the selection just
    // made.
    m_dock.tree.setCurrentItem(last, 0, QItemSelectionModel::NoUpdate);
}

// Plays the two events of a drag onto row n, counted from 0, and tells whether both were accepted.
// The handlers are called directly, so no real drag with a mouse is needed.
bool Tst_Property_Panel::drop_on(int n)
{
    QMimeData mime;
    mime.setText(QStringLiteral("9/9/9")); // not read: the dock's rows count
    m_dock.source_for_test = &m_dock.tree;
    m_addr->tree()->show();
    const QPoint at = m_addr->tree()->visualItemRect(addr_row(n)).center();
    QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Starts out refused, so an accepted event can only be the panel's doing. The drop below is
    // prepared in the same way.
    enter.ignore();
    m_addr->tree()->dragEnterEvent(&enter);
    const bool entered = enter.isAccepted();
    QDropEvent drop(QPointF(at), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    // A widget that turned the drag away would not get the drop from Qt either.
    if (entered)
        m_addr->tree()->dropEvent(&drop);
    // Reset, so that later events don't pass for drags from the dock.
    m_dock.source_for_test = nullptr;
    return entered && drop.isAccepted();
}

void Tst_Property_Panel::addr_drop_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<ZT_Addr>>("dock");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("one on row 3") << 2 << QList<ZT_Addr>{{1, 2, 4}} << QStringList{"", "", "1/2/4", "", ""};
    // Five addresses dropped on index 3 meet two remaining rows: the first two are linked and the
    // others are left out, without going round to the top.
    QTest::newRow("five on the second to last")
        << 3 << QList<ZT_Addr>{{1, 2, 1}, {1, 2, 2}, {1, 2, 3}, {1, 2, 5}, {1, 2, 6}}
        << QStringList{"", "", "", "1/2/1", "1/2/2"};
    // The group is passed over without leaving a gap, so the second real address lands on the very
    // next row.
    QTest::newRow("a middle group among addresses")
        << 0 << QList<ZT_Addr>{{1, 2, 1}, {1, 2, 0}, {1, 2, 3}} << QStringList{"1/2/1", "1/2/3", "", "", ""};
}

void Tst_Property_Panel::addr_drop()
{
    QFETCH(int, row);
    QFETCH(QList<ZT_Addr>, dock);
    QFETCH(QStringList, links);
    m_a->set_selected(true);
    m_panel->set_control(m_a, false);
    QCOMPARE(m_addr->tree()->topLevelItemCount(), 5);
    select_dock(dock);
    QVERIFY(drop_on(row));
    for (int n = 0; n < 5; ++n) {
        // A link that isn't set reads as 0/0/0, so the empty entries of the table stand for that.
        QCOMPARE(QString::fromLatin1(format_addr_text(m_a->m_record.m_list_addr[n].m_addr)),
                 links[n].isEmpty() ? QStringLiteral("0/0/0") : links[n]);
        QCOMPARE(addr_row(n)->text(0), QStringLiteral("Link %1").arg(n));
        // The third column shows the name from the project: for "1/2/4" the part after the second
        // slash is 4, so "Licht 4" is expected.
        if (!links[n].isEmpty())
            QCOMPARE(addr_row(n)->text(2), QStringLiteral("Licht %1").arg(links[n].section('/', 2)));
    }
    QVERIFY(page()->is_modified());
}

void Tst_Property_Panel::addr_drag_refused_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("main group") << "hg";
    QTest::newRow("middle group") << "mg";
    QTest::newRow("other widget") << "other";
    QTest::newRow("play") << "play";
}

void Tst_Property_Panel::addr_drag_refused()
{
    QFETCH(QString, what);
    m_panel->set_control(m_a, false);
    if (what == QLatin1String("hg"))
        m_dock.tree.setCurrentItem(find_hg_item(&m_dock.tree, 1));
    else if (what == QLatin1String("mg"))
        m_dock.tree.setCurrentItem(find_mg_item(&m_dock.tree, 1, 2));
    else
        m_dock.tree.setCurrentItem(find_ug_item(&m_dock.tree, 1, 2, 1));
    // Switched on after the control is shown, so the panel has to look at play mode when the drag
    // arrives and can't rely on what it knew before.
    m_host.m_play = what == QLatin1String("play");
    QMimeData mime;
    // With no source set, the dock does not recognise the null source of the event as its own
    // tree.
    m_dock.source_for_test = what == QLatin1String("other") ? nullptr : &m_dock.tree;
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    m_addr->tree()->dragEnterEvent(&enter);
    QVERIFY(!enter.isAccepted());
    // A drop that comes anyway changes nothing.
    QDropEvent drop(QPointF(m_addr->tree()->visualItemRect(addr_row(0)).center()), Qt::MoveAction, &mime,
                    Qt::LeftButton, Qt::NoModifier);
    m_addr->tree()->dropEvent(&drop);
    m_dock.source_for_test = nullptr;
    QVERIFY(m_a->m_record.m_list_addr[0].m_addr.is_null());
    // init() starts with an empty history, so the plain number is enough to show that nothing was
    // pushed.
    QCOMPARE(snapshots(), 0);
}

void Tst_Property_Panel::addr_typed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name");
    QTest::newRow("in the project") << "1/2/3" << "1/2/3" << "1/2/3" << "Licht 3";
    QTest::newRow("not in the project") << "4/5/6" << "4/5/6" << "4/5/6" << "";
    // Unlinked, and the letters stay shown.
    QTest::newRow("letters") << "abc" << "0/0/0" << "abc" << "";
}

void Tst_Property_Panel::addr_typed()
{
    QFETCH(QString, typed);
    QFETCH(QString, link);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    // Starts linked, so the case with letters shows that an existing link is removed and not just
    // left unset.
    m_a->m_record.m_list_addr[1].m_addr = ZT_Addr(1, 2, 6);
    m_panel->set_control(m_a, false);
    QCOMPARE(addr_row(1)->text(1), QStringLiteral("1/2/6"));
    // The row can be edited only after a double click on the address column; one on the caption
    // column, at the end of the test, takes that away again.
    m_addr->slot_tree_itemDoubleClicked(addr_row(1), 1);
    QVERIFY(addr_row(1)->flags() & Qt::ItemIsEditable);
    // Setting the text reports a changed item, as finishing an edit in the tree does. m_a is not
    // selected in this test, and the shown control takes the link all the same.
    addr_row(1)->setText(1, typed);
    QCOMPARE(QString::fromLatin1(format_addr_text(m_a->m_record.m_list_addr[1].m_addr)), link);
    QCOMPARE(addr_row(1)->text(1), shown);
    QCOMPARE(addr_row(1)->text(2), name);
    m_addr->slot_tree_itemDoubleClicked(addr_row(1), 0);
    QVERIFY(!(addr_row(1)->flags() & Qt::ItemIsEditable));
}

void Tst_Property_Panel::addr_selection_snapshots()
{
    Probe *b = add_probe(k_probe, QRect(200, 10, 50, 20), "{b}");
    Probe *c = add_probe(k_probe, QRect(300, 10, 50, 20), "{c}");
    Probe *o = add_probe(k_other, QRect(400, 10, 50, 20), "{o}");
    for (Probe *p : {m_a, b, c, o})
        p->set_selected(true);
    m_panel->set_control(m_a, false);
    // The last of the five links, set by typing; the text is the same for the three probes of the
    // type, while the fourth must not be touched.
    addr_row(4)->setText(1, QStringLiteral("1/2/5"));
    for (Probe *p : {m_a, b, c})
        QCOMPARE(p->m_record.m_list_addr[4].m_addr, ZT_Addr(1, 2, 5));
    QVERIFY(o->m_record.m_list_addr[4].m_addr.is_null());
    // One step: the control and the selected ones of its type that took its
    // links, as they were before; one undo takes the links back from all.
    const auto &snaps = m_sv->m_container->undo_history()->snapshots();
    // Three states in one step. The order of the guids checked below is that of the page, with the
    // shown control first.
    QCOMPARE(snaps.size(), 3);
    QCOMPARE(m_sv->m_container->undo_history()->step_count(), 1);
    QStringList guids;
    for (const auto &s : snaps) {
        guids << QString::fromUtf8(s.m_control.m_str_guid);
        QVERIFY(s.m_control.m_list_addr[4].m_addr.is_null());
    }
    QCOMPARE(guids, (QStringList{"{a}", "{b}", "{c}"}));
    // The reference to the snapshots is not used after this call, since undoing changes the
    // history.
    m_sv->m_container->undo_history()->undo();
    for (Probe *p : {m_a, b, c})
        QVERIFY(p->m_record.m_list_addr[4].m_addr.is_null());
}

void Tst_Property_Panel::addr_delete_needs_focus()
{
    m_a->m_record.m_list_addr[0].m_addr = ZT_Addr(1, 2, 1);
    m_panel->set_control(m_a, false);
    // A second window takes the focus. The row is selected all the same, so the focus alone
    // decides whether the delete goes through.
    QLineEdit other;
    other.show();
    other.activateWindow();
    other.setFocus();
    addr_row(0)->setSelected(true);
    m_addr->slot_delete();
    QCOMPARE(m_a->m_record.m_list_addr[0].m_addr, ZT_Addr(1, 2, 1));
    m_addr->show();
    QApplication::setActiveWindow(m_addr.get());
    m_addr->tree()->setFocus();
    // The window system may hand over the focus with a delay, so this waits for it instead of
    // checking once.
    QTRY_VERIFY(m_addr->tree()->hasFocus());
    m_addr->slot_delete();
    QVERIFY(m_a->m_record.m_list_addr[0].m_addr.is_null());
    // A removed link leaves the cell empty and does not show 0/0/0.
    QCOMPARE(addr_row(0)->text(1), QString());
}

void Tst_Property_Panel::addr_no_menu_on_empty_row()
{
    m_panel->set_control(m_a, false);
    addr_row(0)->setSelected(true);
    bool opened = false;
    // A menu that did open would hold up the call below in its own loop; the timer would then find
    // it, note it and close it, so that the test can't hang. If none opens, the timer fires in
    // processEvents().
    QTimer::singleShot(0, [&opened] {
        if (auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            opened = true;
            m->close();
        }
    });
    m_addr->slot_tree_customContextMenuRequested(QPoint(1, 1));
    QApplication::processEvents();
    QVERIFY(!opened);
}

// A closed tab: the shown control goes; both panels empty themselves.
void Tst_Property_Panel::control_gone()
{
    m_a->set_selected(true);
    m_panel->set_control(m_a, false);
    QVERIFY(!m_panel->groups().isEmpty());
    QCOMPARE(m_addr->tree()->topLevelItemCount(), 5);
    // Destroys the page together with its controls while both panels still show m_a. From here on
    // m_a points at nothing and isn't used.
    m_sv.reset();
    QVERIFY(!m_panel->shown_control());
    QVERIFY(m_panel->groups().isEmpty());
    QCOMPARE(m_addr->tree()->topLevelItemCount(), 0);
    QVERIFY(!m_addr->control());
    // Late calls, as they may still come from the interface after the page has closed. They have
    // to find no control and do nothing instead of reaching for the one that is gone.
    m_panel->load_values();
    m_addr->slot_delete();
    m_panel->name_edit()->setText(QStringLiteral("x"));
}

// A control's property_panel_show and the host's address reload reach the
// panels through the editor interface; nothing without one.
namespace {

// The panels behind the editor interface; its other services answer as the
// test editor does.
struct Test_Panels : ZT_Gui_Editor_Panels {
    // Handed on like the functions after it, to satisfy the interface. What concerns the two
    // panels is not overridden here, so through_the_editor() tests the base class's own code.
    void select_control(CZT_Gui_Control *c) override { rest.select_control(c); }
    void load_page(CZT_Gui_Control_Container *p) override { rest.load_page(p); }
    QListWidget *palette_list(const QObject *s) override { return rest.palette_list(s); }
    bool run_library(bool sound, QString *name) override { return rest.run_library(sound, name); }
    ZT_Address_Dock *address_dock() override { return rest.address_dock(); }
    bool take_name() const override { return rest.take_name(); }
    void set_undo_enabled(bool on) override { rest.set_undo_enabled(on); }
    void set_redo_enabled(bool on) override { rest.set_redo_enabled(on); }
    bool run_page_properties(CZT_Gui_Control_Container *p) override { return rest.run_page_properties(p); }
    void rebuild_page_tree() override { rest.rebuild_page_tree(); }
    void update_modified_state() override { rest.update_modified_state(); }
    void rebuild_navigator() override { rest.rebuild_navigator(); }
    void select_navigator_page(const QString &g) override { rest.select_navigator_page(g); }
    void help_local(const QString &p) override { rest.help_local(p); }
    bool raster_on() const override { return rest.raster_on(); }
    int raster_move() const override { return rest.raster_move(); }
    int raster_view() const override { return rest.raster_view(); }
    bool partner_notice_due() const override { return rest.partner_notice_due(); }
    void partner_notice_shown() override { rest.partner_notice_shown(); }
    void sync_logic_editor() override { rest.sync_logic_editor(); }
    void refill_settings_pages() override { rest.refill_settings_pages(); }
    void store_user_settings_page() override { rest.store_user_settings_page(); }
    // Answers for everything except the panels. It is this object's own editor and separate from
    // m_ed.
    Gui_Test_Editor rest;
};

} // namespace

void Tst_Property_Panel::through_the_editor()
{
    Test_Panels panels;
    panels.set_panels(m_panel.get(), m_addr.get());
    m_host.m_gui_editor = &panels;
    // The call takes the way a control uses: from the control to its host, on to the editor
    // interface, and from there to both panels.
    property_panel_show(m_a, false);
    QCOMPARE(m_panel->shown_control(), m_a);
    QCOMPARE(m_addr->control(), m_a);
    // Changed in the record alone, so the row can show the new name only after the reload asked
    // for next.
    m_a->m_record.m_list_addr[3].m_addr = ZT_Addr(1, 2, 2);
    panels.reload_address_panel(m_a);
    QCOMPARE(addr_row(3)->text(2), QStringLiteral("Licht 2"));
    panels.clear_control();
    QVERIFY(!m_panel->shown_control());
    QVERIFY(!m_addr->control());
    QVERIFY(!m_panel->tree()->isEnabled());
    // The panel then has to refuse the control when set_control() is called directly. It also
    // clears the host's pointer to the local object before that goes out of scope.
    m_host.m_gui_editor = nullptr; // the operator window
    m_panel->set_control(m_a, false);
    QVERIFY(!m_panel->shown_control());
}

void Tst_Property_Panel::screenshots()
{
    const QString dir = QStringLiteral("property_panel");
    for (const QString lang : {"de", "en", "ru"}) {
        QTranslator tr;
        // The source texts are German, so there is no file to load for "de" and no translator to
        // install.
        const bool own = lang == QLatin1String("de") || tr.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang));
        if (lang != QLatin1String("de"))
            QApplication::installTranslator(&tr);
        QVERIFY(own);
        // New panels for each language, made after the translator is in place, instead of the ones
        // from init(), whose texts were set earlier.
        CZT_Dlg_GUI_Control_Properties panel;
        CZT_Dlg_GUI_Control_Properties_Addr addr;
        panel.set_address_panel(&addr);
        m_a->m_record.m_list_addr[0].m_addr = ZT_Addr(1, 2, 1);
        // An address the project doesn't have, so the picture shows a link without a name beside
        // one with a name.
        m_a->m_record.m_list_addr[2].m_addr = ZT_Addr(7, 7, 7);
        panel.set_control(m_a, true);
        panel.tree()->expandAll();
        panel.resize(420, 980);
        addr.resize(420, 200);
        QVERIFY(panel.grab().save(tarno_test::shot_path(dir, QStringLiteral("property_panel_%1.png").arg(lang))));
        QVERIFY(addr.grab().save(tarno_test::shot_path(dir, QStringLiteral("address_panel_%1.png").arg(lang))));
        QApplication::removeTranslator(&tr);
    }
}

TARNO_TEST_MAIN(Tst_Property_Panel)
#include "tst_property_panel.moc"
