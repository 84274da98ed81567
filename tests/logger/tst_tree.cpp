// View tabs as address trees: rebuilt rows, drops from the address dock's
// tree with its own drag data, click, double click and context menu; the
// channel settings dialog with its live edits, record limit, automatic
// colours and the upload after OK; the plot view settings dialog.
#include "logger_test_util.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QDrag>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolBox>
#include <QToolButton>
#include <qcustomplot.h>

#include "address/zt_dlg_dock_address_item.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "logger/zt_logger_addr.h"
#include "logger/zt_logger_view_global.h"
#include "support/test_registry.h"

// QTest columns hold their values as QVariant, so QVector<ZT_Addr> can only be a column type or a
// QFETCH target once its element type is known to the meta-type system. The macro specialises a Qt
// template and therefore has to stand outside any namespace, ahead of the first use.
Q_DECLARE_METATYPE(ZT_Addr)

namespace {

// These five addresses are the ones init() puts into the store, and the types noted here are the
// ones it gives them. The expected line styles and filter bases in drops_data() depend on the
// types, so both places have to change together.
const ZT_Addr k_temp(1, 1, 1);   // type 9
const ZT_Addr k_switch(1, 1, 2); // type 1
const ZT_Addr k_dim(1, 2, 1);    // type 6
const ZT_Addr k_power(2, 0, 5);  // type 9
const ZT_Addr k_byte(2, 0, 6);   // type 14

// The address dock's tree as the dock fills it from the project.
void fill_dock(CZT_Dlg_Dock_Address_Tree *tree, ZT_Project_Store &store)
{
    // Clearing first lets the same tree be filled again without doubled rows. The walk takes a
    // snapshot: addresses added to the store later get no row until a tree is filled anew, which
    // is why the limit test builds a second dock.
    tree->clear();
    tree->apply_dock_settings();
    for (int i = 0; i < store.m_addr_tree.hg_count(); ++i) {
        ZT_Addr_HG *hg = store.m_addr_tree.hg(i);
        auto *h = new CZT_Dlg_Dock_Address_Item_HG(tree, k_addr_item_hg, hg);
        for (int j = 0; j < hg->mg_count(); ++j) {
            ZT_Addr_MG *mg = hg->mg(j);
            auto *m = new CZT_Dlg_Dock_Address_Item_MG(h, k_addr_item_mg, mg, tree);
            for (int k = 0; k < mg->db_count(); ++k)
                new CZT_Dlg_Dock_Address_Item_UG(m, k_addr_item_ug, mg->db(k), tree);
        }
    }
}

// Finds a row by the number of parts in its text: "1" is a main group, "1/2" a middle group and
// "2/0/5" an address. Parts are not validated, so text that is not a number counts as 0 and
// anything after a third part is ignored.
QTreeWidgetItem *dock_row(CZT_Dlg_Dock_Address_Tree *tree, const QString &kind)
{
    const QStringList p = kind.split(QLatin1Char('/'));
    if (p.size() == 1)
        return find_hg_item(tree, p[0].toInt());
    if (p.size() == 2)
        return find_mg_item(tree, p[0].toInt(), p[1].toInt());
    return find_ug_item(tree, p[0].toInt(), p[1].toInt(), p[2].toInt());
}

// The form's widgets by their object names.
struct Addr_Ui {
    // The dialog is borrowed and must outlive this struct. The logger's channel dialog and its
    // plot settings dialog are both read through it.
    QWidget *d;
    template <class T> T *w(const char *name) const
    {
        // findChild matches type and object name together, so a widget renamed or changed to
        // another class in the form ends the run with its name. Callers can therefore use the
        // result without a null check.
        T *p = d->findChild<T *>(QLatin1String(name));
        if (!p)
            qFatal("no widget %s", name);
        return p;
    }
};

// The dock's tree whose drag is handed to a target at once, as the window
// system would deliver it.
class Dock_Tree : public CZT_Dlg_Dock_Address_Tree {
public:
    // Set by a test to play the drop target. While it is empty, a drag is still recorded but ends
    // as Qt::IgnoreAction.
    std::function<Qt::DropAction(QDrag *)> deliver;
    QString dragged_text;
    QObject *dragged_source = nullptr;

protected:
    // Stands in for the blocking QDrag::exec(), which needs a real pointer and window system. Text
    // and source are copied before delivery because they are checked after the drag is gone.
    // Without exec() nothing else disposes of the drag, and deleteLater() keeps it valid until the
    // mouse handler that started it has returned.
    Qt::DropAction run_drag(QDrag *drag) override
    {
        dragged_text = drag->mimeData()->text();
        dragged_source = drag->source();
        const Qt::DropAction a = deliver ? deliver(drag) : Qt::IgnoreAction;
        drag->deleteLater();
        return a;
    }
};

// Column 8 is the legend ("Legende"). Its cell has no text, so the brush colours are what a test
// can compare: background for the area colour, foreground for the line colour.
QColor legend_bg(QTreeWidgetItem *item)
{
    return item->background(8).color();
}

} // namespace

// Each test gets a fresh store, host log and filled dock from init(), but no form. The test first
// puts its views and channels into the store and then calls make_form(), because the tabs and rows
// are built from the settings found at that moment.
class Tst_Tree : public QObject {
    Q_OBJECT
    std::unique_ptr<lt::Online> m_on;
    // The form receives the address of this object, so init() resets it by assignment and it stays
    // in place for the whole run.
    lt::Host_Log m_log;
    std::unique_ptr<lt::Form> m_form;
    std::unique_ptr<Dock_Tree> m_dock;

    // Gives the store's own settings, not a copy: tests prepare them here before the form exists
    // and afterwards read back what the form and its dialogs wrote.
    ZT_Settings_Logger &lg() { return m_on->store->m_settings_logger; }

    // With connect set, the client is connected before the buttons and the settings are applied.
    // QVERIFY returns from this helper only: if the connection fails, the failure is recorded but
    // the calling test goes on with a form that never had its settings applied.
    void make_form(bool workbench, bool play = false, bool connect = false)
    {
        m_form.reset(new lt::Form(&m_log, workbench, play));
        m_on->attach(m_form.get());
        if (connect)
            QVERIFY(m_on->connect_client());
        m_form->update_buttons();
        m_form->apply_settings(false);
    }

    // A drag from the dock's tree with the given rows selected, dropped on
    // the current tab; returns whether the tab took the drag.
    bool drop_rows(const QStringList &rows)
    {
        // The tab takes all selected rows of the dock, so rows left selected by an earlier drop in
        // the same test would be added again.
        m_dock->clearSelection();
        QTreeWidgetItem *first = nullptr;
        for (const QString &r : rows) {
            // An unknown row gives false just like a refused drop, so a test that expects a
            // refusal has to name rows that exist.
            QTreeWidgetItem *item = dock_row(m_dock.get(), r);
            if (!item)
                return false;
            item->setSelected(true);
            if (!first)
                first = item;
        }
        // No QDrag is involved here to take ownership of the data, so the scoped pointer frees it
        // after both events have been handled.
        QScopedPointer<QMimeData> mime(CZT_Dlg_Dock_Address_Tree::make_drag_data(first));
        CZT_Logger_Main_Form_Tree *tree = m_form->current_tree();
        // Drag events of a scroll area arrive at its viewport, not at the tree widget itself.
        // sendEvent() delivers at once, so the events can live on the stack and their accepted
        // state can be read right after the call.
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        // As in a real drag, the drop follows only if the enter event was accepted. The result is
        // true only when the tab took both.
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &drop);
        return drop.isAccepted();
    }

private slots:
    void initTestCase()
    {
        // Removes what an earlier, possibly aborted run left in the user's settings. cleanup()
        // does the same after every test, so no form starts with state saved by another one.
        QSettings("tarnovalis-V2", "Logger").clear();
    }
    void init()
    {
        // Pins the clock, so that nothing depends on the time of the run. screenshots() counts its
        // record times back from the same number.
        lt::set_clock_secs(1718190000);
        m_on.reset(new lt::Online);
        lt::add_address(*m_on->store, 1, 1, 1, "Temperatur (Innen)");
        lt::add_address(*m_on->store, 1, 1, 2, "Schalter Flur", 1);
        lt::add_address(*m_on->store, 1, 2, 1, "Dimmer (Bad) Decke", 6);
        lt::add_address(*m_on->store, 2, 0, 5, "Strom (Zähler)");
        lt::add_address(*m_on->store, 2, 0, 6, "Modus", 14);
        m_log = lt::Host_Log();
        m_on->bind(m_log);
        // The dock is filled after the last address was added, as fill_dock() reads the store only
        // once. The host log then gets the tree, so that a drop can find the rows selected in it.
        m_dock.reset(new Dock_Tree);
        fill_dock(m_dock.get(), *m_on->store);
        m_log.dock_tree = m_dock.get();
    }
    void cleanup()
    {
        // The form goes first, while the dock and the store it works with still exist. The dock
        // goes before the store, because its rows were built from nodes of the store's address
        // tree.
        m_form.reset();
        m_dock.reset();
        m_on.reset();
        QSettings("tarnovalis-V2", "Logger").clear();
    }

    void rebuilt_rows_data()
    {
        QTest::addColumn<bool>("workbench");
        QTest::newRow("workbench") << true;
        QTest::newRow("operator window") << false;
    }
    void rebuilt_rows()
    {
        QFETCH(bool, workbench);
        // Three views: an address without a channel, one without an address
        // entry, a hidden channel with an alias.
        lt::add_view(*m_on->store, "Klima", {k_temp, k_switch});
        // Address 7/7/7 gets a channel below but has no entry in the project, so it must not
        // become a row. That leaves two rows for three addresses, and k_dim, second in the view,
        // is found at row 0.
        lt::add_view(*m_on->store, "Gemischt", {ZT_Addr(7, 7, 7), k_dim, k_power});
        lt::add_view(*m_on->store, "Leer", {});
        // Colours are stored as ARGB: 0xFF00FF00 is opaque green and has to come back from the
        // legend cell as QColor(0, 255, 0).
        lg().get_or_add_channel(k_temp)->m_line_color_bg = 0xFF00FF00;
        lg().get_or_add_channel(ZT_Addr(7, 7, 7));
        ZT_Settings_Logger_CH *dim = lg().get_or_add_channel(k_dim);
        dim->m_show = 0;
        dim->m_str_alias = "Bad";
        lg().get_or_add_channel(k_power);
        // The second argument is the Login/Play state, so the operator window is tested with it
        // switched on and the workbench without it.
        make_form(workbench, !workbench);
        QCOMPARE(m_form->tool_box()->count(), 3);
        QCOMPARE(m_form->tool_box()->currentIndex(), 0);
        CZT_Logger_Main_Form_Tree *a = m_form->tree_at(0);
        // The view lists two addresses, but k_switch was given no channel. A row needs both a
        // channel and an address entry, so one row is left.
        QCOMPARE(a->topLevelItemCount(), 1);
        QTreeWidgetItem *t = a->topLevelItem(0);
        QCOMPARE(t->type(), 2);
        QVERIFY(dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(t));
        QCOMPARE(t->text(1), QStringLiteral("Temperatur (Innen)"));
        // The address text ends in a blank. The text a dock drag carries has the same form, see
        // drag_from_the_dock().
        QCOMPARE(t->text(6), QStringLiteral("1/1/1 "));
        QCOMPARE(t->checkState(1), Qt::Checked);
        QVERIFY(t->flags() & Qt::ItemIsUserCheckable);
        QCOMPARE(legend_bg(t), QColor(0, 255, 0));
        QCOMPARE(t->text(8), QString());
        CZT_Logger_Main_Form_Tree *b = m_form->tree_at(1);
        QCOMPARE(b->topLevelItemCount(), 2);
        QCOMPARE(b->topLevelItem(0)->text(1), QStringLiteral("Bad"));
        QCOMPARE(b->topLevelItem(0)->checkState(1), Qt::Unchecked);
        QCOMPARE(b->topLevelItem(1)->text(1), QStringLiteral("Strom (Zähler)"));
        QCOMPARE(m_form->tree_at(2)->topLevelItemCount(), 0);
        QCOMPARE(b->columnCount(), 10);
        QCOMPARE(b->headerItem()->text(8), QStringLiteral("Legende"));
        for (int c = 0; c < 10; ++c) {
            // Name (1) and legend (8) are shown in both windows; columns 3 and 6 are added in the
            // workbench only. The loop covers all ten columns, so one that is shown by mistake is
            // found too.
            const bool shown = c == 1 || c == 8 || (workbench && (c == 3 || c == 6));
            QVERIFY2(b->isColumnHidden(c) == !shown, qPrintable(QString::number(c)));
        }
        QCOMPARE(b->selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(b->acceptDrops());
        QVERIFY(!b->isSortingEnabled());
        QCOMPARE(b->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(b->alternatingRowColors());
        QVERIFY(b->rootIsDecorated());
        QCOMPARE(b->contextMenuPolicy(), Qt::CustomContextMenu);
        // Building the rows sets check states, texts and colours, and none of that may count as an
        // edit of the project.
        QCOMPARE(m_log.modified, 0);
    }

    void drops_data()
    {
        // Style and filter base follow the address type: type 9 gets style 1 and base 1, while
        // types 1, 6 and 14 get 2 and 0. With Alt the name shrinks to the text in brackets, so
        // "Dimmer (Bad) Decke" becomes "Bad", and "Modus" stays whole because it has none.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QVector<ZT_Addr>>("addrs");
        QTest::addColumn<QVector<int>>("styles");
        QTest::addColumn<QVector<int>>("bases");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("main group") << QStringList{"1"} << false << QVector<ZT_Addr>{k_temp, k_switch, k_dim}
                                    << QVector<int>{1, 2, 2} << QVector<int>{1, 0, 0}
                                    << QStringList{"Temperatur (Innen)", "Schalter Flur", "Dimmer (Bad) Decke"};
        QTest::newRow("main group, Alt") << QStringList{"2"} << true << QVector<ZT_Addr>{k_power, k_byte}
                                         << QVector<int>{1, 2} << QVector<int>{1, 0}
                                         << QStringList{"Zähler", "Modus"};
        QTest::newRow("middle group") << QStringList{"1/1"} << false << QVector<ZT_Addr>{k_temp, k_switch}
                                      << QVector<int>{1, 2} << QVector<int>{1, 0}
                                      << QStringList{"Temperatur (Innen)", "Schalter Flur"};
        QTest::newRow("middle group, Alt") << QStringList{"1/2"} << true << QVector<ZT_Addr>{k_dim}
                                           << QVector<int>{2} << QVector<int>{0} << QStringList{"Bad"};
        QTest::newRow("address") << QStringList{"2/0/5"} << false << QVector<ZT_Addr>{k_power} << QVector<int>{1}
                                 << QVector<int>{1} << QStringList{"Strom (Zähler)"};
        QTest::newRow("address, Alt") << QStringList{"1/1/1"} << true << QVector<ZT_Addr>{k_temp}
                                      << QVector<int>{1} << QVector<int>{1} << QStringList{"Innen"};
        // The result follows the order in which the rows were selected, not the order of the dock:
        // 2/0/6 comes first although it stands last in the tree. The group 1/2 is replaced by its
        // single address, k_dim.
        QTest::newRow("two addresses and a group")
            << QStringList{"2/0/6", "1/1/2", "1/2"} << false << QVector<ZT_Addr>{k_byte, k_switch, k_dim}
            << QVector<int>{2, 2, 2} << QVector<int>{0, 0, 0}
            << QStringList{"Modus", "Schalter Flur", "Dimmer (Bad) Decke"};
    }
    void drops()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, alt);
        QFETCH(QVector<ZT_Addr>, addrs);
        QFETCH(QVector<int>, styles);
        QFETCH(QVector<int>, bases);
        QFETCH(QStringList, names);
        lt::add_view(*m_on->store, "Ansicht", {});
        make_form(true);
        // Alt is taken from the form's own field. The events sent by drop_rows() carry
        // Qt::NoModifier in both cases, so setting it there would change nothing.
        m_form->modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
        QVERIFY(drop_rows(rows));
        QCOMPARE(lg().m_list_view[0].m_list_addr, addrs);
        CZT_Logger_Main_Form_Tree *tree = m_form->current_tree();
        QCOMPARE(tree->topLevelItemCount(), addrs.size());
        for (int i = 0; i < addrs.size(); ++i) {
            // The store holds no channel at this point, so each one found here was created by the
            // drop, and style, base and the two flags are the values a new channel gets.
            const ZT_Settings_Logger_CH *ch = lg().find_channel(addrs[i]);
            QVERIFY(ch);
            QCOMPARE(ch->m_line_style, styles[i]);
            QCOMPARE(ch->m_filter_time_base, bases[i]);
            QCOMPARE(ch->m_activ, 1);
            QCOMPARE(ch->m_filter_changed_only, 1);
            QCOMPARE(tree->topLevelItem(i)->text(1), names[i]);
            QCOMPARE(CZT_Logger_Main_Form_Tree::address_of(tree->topLevelItem(i)), addrs[i]);
        }
        QVERIFY(m_form->is_modified());
        QVERIFY(m_log.modified > 0);

        // A second drop of the same rows adds nothing and shows the
        // addresses' own names again.
        m_form->modifiers = Qt::NoModifier;
        // The tree pointer fetched before the first drop is used again below, so the rows are
        // expected to be renewed inside the same tree widget.
        QVERIFY(drop_rows(rows));
        QCOMPARE(lg().m_list_view[0].m_list_addr, addrs);
        QCOMPARE(tree->topLevelItemCount(), addrs.size());
        for (int i = 0; i < addrs.size(); ++i)
            QCOMPARE(tree->topLevelItem(i)->text(1),
                     QString::fromUtf8(m_on->store->m_addr_tree.find_addr_db(addrs[i])->m_str_comment));
    }

    // A view's record holds 255 addresses: drops beyond are refused with
    // one notice, and what the view holds survives its record.
    void drops_beyond_the_view_limit_data()
    {
        // "taken" is the view's size after the drop, not the number added. From 0 held, 301
        // dropped addresses leave 255 and a notice for 46. From 250, the three addresses of main
        // group 1 make 253 without a notice. An address already in the view is no refusal, so a
        // full view gives none for it.
        QTest::addColumn<int>("before");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("notice");
        const QString full = QStringLiteral(
            "Eine Ansicht nimmt höchstens 255 Adressen auf. %1 Adressen wurden nicht hinzugefügt.");
        QTest::newRow("301 addresses of one main group")
            << 0 << QStringList{"5"} << 255 << full.arg(46);
        QTest::newRow("the 301st drop") << 300 << QStringList{"1/1/1"} << 255 << full.arg(1);
        QTest::newRow("a full view takes the same address again")
            << 255 << QStringList{"5/0/0"} << 255 << QString();
        QTest::newRow("a main group fills the last places")
            << 250 << QStringList{"1"} << 253 << QString();
    }
    void drops_beyond_the_view_limit()
    {
        QFETCH(int, before);
        QFETCH(QStringList, rows);
        QFETCH(int, taken);
        QFETCH(QString, notice);
        QVector<ZT_Addr> held;
        // The numbering runs over into a second middle group: i = 255 is 5/0/255, i = 256 is 5/1/0
        // and the last one, i = 300, is 5/1/44. The first "before" of them are put into the view.
        for (int i = 0; i < 301; ++i) {
            lt::add_address(*m_on->store, 5, i / 256, i % 256, "Kanal " + QByteArray::number(i));
            if (i < before)
                held.append(ZT_Addr(5, i / 256, i % 256));
        }
        // The dock from init() knows nothing of main group 5. Replacing it frees the tree the host
        // log points to, so the log needs the new pointer before a drop is made.
        m_dock.reset(new Dock_Tree);
        fill_dock(m_dock.get(), *m_on->store);
        m_log.dock_tree = m_dock.get();
        lt::add_view(*m_on->store, "Ansicht", {});
        // A view from elsewhere may hold more than its record: the test puts
        // them in directly.
        lg().m_list_view[0].m_list_addr = held;
        make_form(true);
        QVERIFY(drop_rows(rows));
        const ZT_Settings_Logger_View &v = lg().m_list_view[0];
        // A view that starts with 300 addresses keeps all of them; only the new one is turned
        // away. The maximum covers that case, where the expected size is 300 and not the 255 of
        // the table.
        QCOMPARE(v.m_list_addr.size(), std::max(taken, before));
        // The whole list is compared, so a notice per refused address would fail as well as a
        // missing one.
        QCOMPARE(m_form->notices, notice.isEmpty() ? QStringList() : QStringList{notice});
        // The round trip can only hold up to 255 addresses, so the case that starts with 300 is
        // left out. serialize() is called on a copy, which keeps the view under test untouched.
        if (before <= 255) {
            ZT_Settings_Logger_View copy = v;
            const ZT_Settings_Logger_View back(copy.serialize());
            QCOMPARE(back.m_list_addr, v.m_list_addr);
        }
    }

    // The view's own add keeps the limit its record reads back: a view of
    // 255 takes no further address, gets no channel or row for it, and its
    // record reads back what it holds.
    void add_keeps_the_view_limit_data()
    {
        // The two sides of the limit: the 255th address still fits, the 256th does not.
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("taken");
        QTest::newRow("254 held") << 254 << true;
        QTest::newRow("255 held") << 255 << false;
    }
    void add_keeps_the_view_limit()
    {
        QFETCH(int, before);
        QFETCH(bool, taken);
        QVector<ZT_Addr> held;
        // Creates 256 addresses, 5/0/0 to 5/0/255, of which at most the first 255 are held. The
        // last one is thus known to the project and missing from the view in both cases, so a
        // refusal can only come from the limit.
        for (int i = 0; i <= 255; ++i) {
            lt::add_address(*m_on->store, 5, i / 256, i % 256, "Kanal " + QByteArray::number(i));
            if (i < before)
                held.append(ZT_Addr(5, i / 256, i % 256));
        }
        lt::add_view(*m_on->store, "Ansicht", held);
        for (const ZT_Addr &a : held)
            lg().get_or_add_channel(a);
        make_form(true);
        const ZT_Addr next(5, 0, 255);
        // Calls the tab's add directly, without a drag, so the limit is tested apart from the drop
        // code. A null result means the address was not added.
        CZT_Dlg_Dock_Address_Item_UG *row = m_form->current_tree()->add_address(next, m_form->current_view());
        QCOMPARE(row != nullptr, taken);
        const ZT_Settings_Logger_View &v = lg().m_list_view[0];
        QCOMPARE(v.m_list_addr.size(), taken ? before + 1 : before);
        QCOMPARE(v.contains_address(next), taken);
        // A refusal must leave nothing behind: a channel or a row without its entry in the view's
        // list would no longer match what the record reads back.
        QCOMPARE(lg().find_channel(next) != nullptr, taken);
        QCOMPARE(m_form->current_tree()->item_of_address(next) != nullptr, taken);
        ZT_Settings_Logger_View copy = v;
        const ZT_Settings_Logger_View back(copy.serialize());
        QCOMPARE(back.m_list_addr, v.m_list_addr);
    }

    void drag_from_the_dock()
    {
        // A real press and move on an address row of the dock: its drag
        // carries the row's address text, and the tab takes the dock's
        // selected rows.
        lt::add_view(*m_on->store, "Ansicht", {});
        make_form(true);
        // The address row lies two levels down. It needs expanded parents and a laid-out, visible
        // tree before visualItemRect() gives a place that can be clicked.
        m_dock->expandAll();
        m_dock->resize(500, 400);
        m_dock->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dock.get()));
        bool entered = false;
        // Runs inside the mouse move that starts the drag, so everything it captured by reference
        // is still alive and the result can be checked as soon as that move has been sent.
        m_dock->deliver = [&](QDrag *drag) {
            CZT_Logger_Main_Form_Tree *tree = m_form->current_tree();
            QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(tree->viewport(), &enter);
            entered = enter.isAccepted();
            QDropEvent drop(QPointF(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(tree->viewport(), &drop);
            return drop.dropAction();
        };
        QTreeWidgetItem *row = find_ug_item(m_dock.get(), 2, 0, 5);
        const QPoint at = m_dock->visualItemRect(row).center();
        // The full click selects the row, and the press after it sets the point from which the
        // drag distance is measured.
        QTest::mouseClick(m_dock->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(m_dock->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // A move below the start distance starts nothing.
        QMouseEvent small(QEvent::MouseMove, QPointF(at + QPoint(1, 0)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_dock->viewport(), &small);
        QCOMPARE(m_dock->dragged_text, QString());
        // Five pixels beyond the platform's start distance, so the test does not depend on its
        // value. The event names no button as its cause but the left one as held down, as a real
        // move during a drag does.
        const QPoint far = at + QPoint(QApplication::startDragDistance() + 5, 0);
        QMouseEvent move(QEvent::MouseMove, QPointF(far), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_dock->viewport(), &move);
        QCOMPARE(m_dock->dragged_text, QStringLiteral("2/0/5 "));
        QCOMPARE(m_dock->dragged_source, static_cast<QObject *>(m_dock.get()));
        QVERIFY(entered);
        QCOMPARE(lg().m_list_view[0].m_list_addr, QVector<ZT_Addr>{k_power});
        QCOMPARE(m_form->current_tree()->topLevelItemCount(), 1);
        QCOMPARE(m_form->current_tree()->topLevelItem(0)->text(1), QStringLiteral("Strom (Zähler)"));
        QTest::mouseRelease(m_dock->viewport(), Qt::LeftButton, Qt::NoModifier, far);
    }

    void drop_refused_data()
    {
        // Each row differs from an accepted drop in what it is there to refuse: the operator
        // window, Login/Play in the workbench, or a drag that did not start in the dock.
        QTest::addColumn<bool>("workbench");
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("from_dock");
        QTest::newRow("operator window") << false << true << true;
        QTest::newRow("Login/Play") << true << true << true;
        QTest::newRow("not from the dock") << true << false << false;
    }
    void drop_refused()
    {
        QFETCH(bool, workbench);
        QFETCH(bool, play);
        QFETCH(bool, from_dock);
        lt::add_view(*m_on->store, "Ansicht", {});
        make_form(workbench, play);
        // Only the host's answer changes here. The drag data itself is the same as in the accepted
        // drops, so the refusal rests on the host.
        m_log.drag_from_dock = from_dock;
        QVERIFY(!drop_rows({"1/1"}));
        QVERIFY(lg().m_list_view[0].m_list_addr.isEmpty());
        QCOMPARE(m_form->current_tree()->topLevelItemCount(), 0);
        // An empty view is not enough: channels created before the refusal would stay in the
        // settings with no view showing them.
        QVERIFY(lg().m_list_ch.isEmpty());
    }

    void drop_existing_channel()
    {
        // An address another view shows keeps its channel; the drop sets its
        // recording and line style.
        lt::add_view(*m_on->store, "Eins", {k_temp});
        lt::add_view(*m_on->store, "Zwei", {});
        // Values that differ from those of a new channel, so it can be seen which ones adding the
        // address overwrites. Style 5 has to become 1, as for any address of type 9, while factor
        // 3 and the alias stay.
        ZT_Settings_Logger_CH *ch = lg().get_or_add_channel(k_temp);
        ch->m_line_style = 5;
        ch->m_facor = 3;
        ch->m_str_alias = "Alt";
        make_form(true);
        // The form's current view and tree follow the open page of the tool box, so the address
        // goes to "Zwei" and not to "Eins", which has it already.
        m_form->tool_box()->setCurrentIndex(1);
        CZT_Dlg_Dock_Address_Item_UG *row = m_form->current_tree()->add_address(k_temp, m_form->current_view());
        QVERIFY(row);
        QCOMPARE(lg().m_list_ch.size(), 1);
        QCOMPARE(lg().find_channel(k_temp)->m_line_style, 1);
        QCOMPARE(lg().find_channel(k_temp)->m_facor, 3.0);
        QCOMPARE(row->text(1), QStringLiteral("Alt"));
        // An address the project does not know gives no row, and the check after it shows that the
        // view's list did not grow either.
        QVERIFY(!m_form->current_tree()->add_address(ZT_Addr(9, 9, 9), m_form->current_view()));
        QCOMPARE(m_form->current_view()->m_list_addr, QVector<ZT_Addr>{k_temp});
        QCOMPARE(m_form->current_tree()->item_of_address(k_temp), row);
        QVERIFY(!m_form->current_tree()->item_of_address(k_dim));
    }

    void delete_rows()
    {
        lt::add_view(*m_on->store, "Eins", {k_temp, k_switch, k_dim});
        lt::add_view(*m_on->store, "Zwei", {k_switch, k_power});
        for (const ZT_Addr &a : {k_temp, k_switch, k_dim, k_power})
            lg().get_or_add_channel(a);
        make_form(true);
        CZT_Logger_Main_Form_Tree *tree = m_form->current_tree();
        tree->topLevelItem(1)->setSelected(true);
        tree->topLevelItem(2)->setSelected(true);
        // By default setCurrentItem() changes the selection too. NoUpdate keeps both rows
        // selected, so the delete has two addresses to work on.
        tree->setCurrentItem(tree->topLevelItem(1), 1, QItemSelectionModel::NoUpdate);
        // The number is the one listed for "Löschen" in context_menu_data(); the form takes it as
        // the user's choice instead of showing a menu.
        m_form->menu_choice = 5;
        m_form->slot_tree_customContextMenuRequested(QPoint());
        QCOMPARE(lg().m_list_view[0].m_list_addr, QVector<ZT_Addr>{k_temp});
        // Deleting removes the address from the project's logger as a whole: k_switch was selected
        // in "Eins" but leaves "Zwei" as well, along with its channel. k_power was not selected
        // and keeps both.
        QCOMPARE(lg().m_list_view[1].m_list_addr, QVector<ZT_Addr>{k_power});
        QVERIFY(!lg().find_channel(k_switch));
        QVERIFY(!lg().find_channel(k_dim));
        QVERIFY(lg().find_channel(k_power));
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(m_form->tree_at(1)->topLevelItemCount(), 1);
        QCOMPARE(CZT_Logger_Main_Form_Tree::address_of(m_form->tree_at(1)->topLevelItem(0)), k_power);
        QVERIFY(m_form->is_modified());
    }

    void click_shows_and_hides()
    {
        lt::add_view(*m_on->store, "Eins", {k_temp, k_switch});
        lg().get_or_add_channel(k_temp);
        lg().get_or_add_channel(k_switch);
        make_form(true);
        CZT_Logger_Main_Form_Tree *tree = m_form->current_tree();
        QTreeWidgetItem *row = tree->topLevelItem(0);
        // Counts the graphs in the plot, one per shown channel here, so hiding one of the two
        // channels must bring it from 2 to 1.
        auto draws = [&] { return m_form->plot()->graphCount(); };
        m_form->render_view();
        QCOMPARE(draws(), 2);
        // The name without a change of the box: nothing drawn, not marked.
        m_form->slot_tree_itemClicked(row, 1);
        QCOMPARE(m_log.selected, QVector<ZT_Addr>{k_temp});
        QCOMPARE(m_log.modified, 0);
        // With a real click Qt has changed the box before itemClicked is sent. The test does the
        // two steps in that order, and the slot finds the change by comparing the box with the
        // channel's m_show.
        row->setCheckState(1, Qt::Unchecked);
        m_form->slot_tree_itemClicked(row, 1);
        QCOMPARE(lg().find_channel(k_temp)->m_show, 0);
        QCOMPARE(draws(), 1);
        QCOMPARE(m_log.modified, 1);
        row->setCheckState(1, Qt::Checked);
        m_form->slot_tree_itemClicked(row, 1);
        QCOMPARE(lg().find_channel(k_temp)->m_show, 1);
        QCOMPARE(draws(), 2);
        QCOMPARE(m_log.modified, 2);
        // Another column only selects the address in the dock.
        row->setCheckState(1, Qt::Unchecked);
        // The box was cleared but column 6 was clicked, so the channel stays shown. The four slot
        // calls up to here have each selected the address in the dock, hence four entries.
        m_form->slot_tree_itemClicked(row, 6);
        QCOMPARE(lg().find_channel(k_temp)->m_show, 1);
        QCOMPARE(m_log.selected.size(), 4);
    }

    void context_menu_data()
    {
        // Entries read as "text=number", where the number is what menu_choice selects and "-" is a
        // separator. A trailing "!" marks an entry that cannot be chosen in that case: without a
        // current row, only renaming the view and the export remain.
        QTest::addColumn<bool>("workbench");
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("row");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("workbench, row") << true << false << true
                                        << QStringList{"Eigenschaften=2", "Automatische Farben=3",
                                                       "Ansicht Name ändern=4", "Löschen=5", "-", "Daten Export=6"};
        QTest::newRow("workbench, no row") << true << false << false
                                           << QStringList{"Eigenschaften=2!", "Automatische Farben=3!",
                                                          "Ansicht Name ändern=4", "Löschen=5!", "-",
                                                          "Daten Export=6"};
        QTest::newRow("operator window") << false << true << true
                                         << QStringList{"Eigenschaften=2!", "Automatische Farben=3!",
                                                        "Ansicht Name ändern=4!", "Löschen=5!", "-",
                                                        "Daten Export=6"};
    }
    void context_menu()
    {
        QFETCH(bool, workbench);
        QFETCH(bool, play);
        QFETCH(bool, row);
        QFETCH(QStringList, entries);
        lt::add_view(*m_on->store, "Eins", {k_temp});
        lg().get_or_add_channel(k_temp);
        make_form(workbench, play);
        if (row)
            m_form->current_tree()->setCurrentItem(m_form->current_tree()->topLevelItem(0));
        // No entry has this number, so the menu is only listed and none of its actions runs.
        m_form->menu_choice = -1;
        m_form->slot_tree_customContextMenuRequested(QPoint());
        QCOMPARE(m_form->menu_entries, entries);
        // Double clicks open nothing in Login/Play.
        m_form->slot_tree_itemDoubleClicked(m_form->current_tree()->topLevelItem(0), 1);
        // The slot goes by the tree's current row, not by the item it is passed: without a current
        // row no dialog opens even though row 0 is handed over.
        QCOMPARE(m_form->dialogs.size(), play || !row ? 0 : 1);
    }

    void rename_view()
    {
        lt::add_view(*m_on->store, "Eins", {});
        make_form(true);
        m_form->menu_choice = 4;
        // First a cancelled input, whose text must be ignored, then a confirmed but empty one.
        // Neither may rename the view or mark the project. The third input is valid and counts as
        // exactly one change.
        m_form->text_ok = false;
        m_form->text_answer = QStringLiteral("Nein");
        m_form->slot_tree_customContextMenuRequested(QPoint());
        QCOMPARE(m_form->text_proposed, QStringLiteral("Eins"));
        m_form->text_ok = true;
        m_form->text_answer = QString();
        m_form->slot_tree_customContextMenuRequested(QPoint());
        QCOMPARE(lg().m_list_view[0].m_str_name, QByteArray("Eins"));
        QCOMPARE(m_log.modified, 0);
        m_form->text_answer = QStringLiteral("Wohnzimmer");
        m_form->slot_tree_customContextMenuRequested(QPoint());
        QCOMPARE(lg().m_list_view[0].m_str_name, QByteArray("Wohnzimmer"));
        QCOMPARE(m_form->tool_box()->itemText(0), QStringLiteral("Wohnzimmer"));
        QVERIFY(m_form->is_modified());
        QCOMPARE(m_log.modified, 1);
    }

    void channel_dialog_edits_selected_rows()
    {
        lt::add_view(*m_on->store, "Eins", {k_temp, k_switch, k_dim});
        for (const ZT_Addr &a : {k_temp, k_switch, k_dim})
            lg().get_or_add_channel(a)->m_activ = 1;
        make_form(true);
        CZT_Logger_Main_Form_Tree *tree = m_form->current_tree();
        tree->topLevelItem(1)->setSelected(true);
        tree->topLevelItem(2)->setSelected(true);
        // Row 0 becomes current without being selected. The edited channel k_temp is thus outside
        // the selection, and the test can tell what goes to the edited channel from what goes to
        // the selected rows.
        tree->setCurrentItem(tree->topLevelItem(0), 1, QItemSelectionModel::NoUpdate);
        CZT_Logger_Addr *dlg = m_form->addr_dialog();
        const Addr_Ui u{dlg};
        // The hook runs while the form has the dialog open, and its return value stands for the
        // dialog's result. It sets the widgets as a user would, so each change goes through the
        // dialog's live handling.
        m_form->dialog_hook = [&](QDialog *) {
            // Loading changed nothing.
            for (const ZT_Addr &a : {k_temp, k_switch, k_dim})
                if (lg().find_channel(a)->m_facor != 1.0)
                    return -1;
            u.w<QDoubleSpinBox>("m_spinBox_Faktor")->setValue(2);
            u.w<QSpinBox>("m_spinBox_filter_diff_secs")->setValue(30);
            u.w<QLineEdit>("m_lineEdit_alias")->setText(QStringLiteral("Gruppe"));
            u.w<QSpinBox>("m_spinBox_max_db_records")->setValue(5000);
            u.w<QSpinBox>("m_spinBox_line_width")->setValue(4);
            return 0; // "Abbrechen"
        };
        m_form->edit_channel(k_temp);
        QCOMPARE(m_form->dialogs, QStringList{"CZT_Logger_Addr"});
        QCOMPARE(dlg->edited_channel(), lg().find_channel(k_temp));
        // Factor, alias and width: edited channel and both selected ones.
        for (const ZT_Addr &a : {k_temp, k_switch, k_dim}) {
            QCOMPARE(lg().find_channel(a)->m_facor, 2.0);
            QCOMPARE(lg().find_channel(a)->m_str_alias, QByteArray("Gruppe"));
            QCOMPARE(lg().find_channel(a)->m_line_width, 4);
        }
        QCOMPARE(tree->topLevelItem(1)->text(1), QStringLiteral("Gruppe"));
        // The time filter only in the selected ones; the edited one takes it at "Ok".
        QCOMPARE(lg().find_channel(k_temp)->m_filter_diff_secs, 0);
        QCOMPARE(lg().find_channel(k_switch)->m_filter_diff_secs, 30);
        // The record limit only at "Ok"; live edits marked the project.
        QCOMPARE(lg().m_max_size_db_records, zt_ulong(200000));
        // The estimate follows the box at once although the limit itself is not stored. Both
        // figures in these tests fit 108 bytes per record: 5000 records give 0.54 MB, and
        // 2000000000 give 216000 MB, printed as 2.16e+05.
        QCOMPARE(u.w<QLabel>("m_label_max_records")->text(), QStringLiteral("Max. Anzahl Datensätze (~0.54MB)"));
        QVERIFY(m_form->is_modified());
        // The project is marked once per edit, not once per changed channel, though factor, alias
        // and width went to three channels each. The record limit does not count, as it waits for
        // "Ok".
        QCOMPARE(m_log.modified, 4); // factor, time filter, alias, width

        // The time-point filter disables the seconds; "Kanal aktiv" off
        // disables the channel group and marks the selected rows.
        u.w<QComboBox>("m_comboBox_filter_time_base")->setCurrentIndex(1);
        QVERIFY(!u.w<QSpinBox>("m_spinBox_filter_diff_secs")->isEnabled());
        u.w<QComboBox>("m_comboBox_filter_time_base")->setCurrentIndex(0);
        QVERIFY(u.w<QSpinBox>("m_spinBox_filter_diff_secs")->isEnabled());
        u.w<QCheckBox>("m_checkBox_activ")->click();
        QVERIFY(!u.w<QGroupBox>("m_groupBox_bg_channel")->isEnabled());
        // An icon in column 0 marks a row whose channel is switched off. The second click below
        // has to remove it again.
        QVERIFY(!tree->topLevelItem(1)->icon(0).isNull());
        QCOMPARE(lg().find_channel(k_switch)->m_activ, 0);
        u.w<QCheckBox>("m_checkBox_activ")->click();
        QVERIFY(tree->topLevelItem(1)->icon(0).isNull());
    }

    void channel_dialog_ok_uploads()
    {
        lt::add_view(*m_on->store, "Eins", {k_temp, k_switch});
        // 16777215 is 0x00FFFFFF, white with an alpha of zero. After "Ok" the channel must hold
        // 4294967295, which is 0xFFFFFFFF, the same white but opaque.
        lg().get_or_add_channel(k_temp)->m_line_color_bg = 16777215;
        lg().get_or_add_channel(k_switch);
        // Above the range of the seconds box. Loading the channel cuts it to 3200000, and "Ok"
        // writes that value back even though the box was never touched.
        lg().get_or_add_channel(k_temp)->m_filter_diff_secs = 5000000;
        make_form(true, false, true);
        m_form->set_modified(false);
        const Addr_Ui u{m_form->addr_dialog()};
        m_form->dialog_hook = [&](QDialog *d) {
            u.w<QSpinBox>("m_spinBox_max_db_records")->setValue(2000000000);
            u.w<QSpinBox>("m_spinBox_max_db_days")->setValue(7);
            u.w<QPushButton>("pushButton_Ok")->click();
            return d->result();
        };
        // Drops the messages exchanged while connecting, so that the list compared below holds
        // nothing but the upload.
        m_on->fake->clear_received();
        m_form->current_tree()->setCurrentItem(m_form->current_tree()->topLevelItem(0));
        // No item is passed: the slot has to take the channel from the current row set on the line
        // before.
        m_form->slot_tree_itemDoubleClicked(nullptr, 0);
        QCOMPARE(u.w<QLabel>("m_label_max_records")->text(), QStringLiteral("Max. Anzahl Datensätze (~2.16e+05MB)"));
        QCOMPARE(lg().m_max_size_db_records, zt_ulong(2000000000));
        QCOMPARE(lg().m_max_size_db_days, 7);
        const ZT_Settings_Logger_CH *ch = lg().find_channel(k_temp);
        QCOMPARE(ch->m_line_color_bg, zt_ulong(4294967295u));
        QCOMPARE(ch->m_filter_diff_secs, 3200000);
        // Message 555 closes the upload, so once it has arrived the ones before it are there too
        // and their order can be checked.
        QVERIFY(m_on->fake->wait_for_message(555));
        QList<quint32> ids;
        for (const tt::Fake_Message &m : m_on->fake->received())
            ids << m.id();
        // One 552 per channel and one 553 per view, hence two and one here. The 551 ahead of them
        // carries the general settings, including the new record limit, which is looked for as
        // text below.
        QCOMPARE(ids, (QList<quint32>{550, 551, 552, 552, 553, 555}));
        const QList<tt::Fake_Message> got = m_on->fake->received();
        // Each record is sent with a closing zero byte that serialize() does not produce itself,
        // so the test appends it before comparing.
        QCOMPARE(got[2].payload, lg().m_list_ch[0].serialize() + QByteArray(1, '\0'));
        QCOMPARE(got[3].payload, lg().m_list_ch[1].serialize() + QByteArray(1, '\0'));
        QCOMPARE(got[4].payload, lg().m_list_view[0].serialize() + QByteArray(1, '\0'));
        QVERIFY(got[1].payload.contains("2000000000"));
    }

    void channel_dialog_colour()
    {
        lt::add_view(*m_on->store, "Eins", {k_temp, k_switch});
        lg().get_or_add_channel(k_temp);
        lg().get_or_add_channel(k_switch);
        make_form(true);
        CZT_Logger_Addr *dlg = m_form->addr_dialog();
        // Loads the channel without opening the dialog. k_temp is now the edited channel and row 1
        // the selected one, so the colour has to reach both.
        dlg->sync_record(lg().find_channel(k_temp), false);
        m_form->current_tree()->topLevelItem(1)->setSelected(true);
        // The colour dialog runs modally: answer it with a colour.
        QTimer::singleShot(0, [] {
            // The click below blocks until the colour dialog is closed. The timer has to be set
            // before it and fires inside the dialog's own event loop, where the dialog is found
            // among the top-level widgets.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *c = qobject_cast<QColorDialog *>(w)) {
                    c->setCurrentColor(QColor(10, 20, 30));
                    c->accept();
                }
        });
        Addr_Ui{dlg}.w<QToolButton>("toolButton_Color_Line_Fg")->click();
        // 10, 20 and 30 are 0A, 14 and 1E in hex, with FF in front for full opacity.
        QCOMPARE(lg().find_channel(k_temp)->m_line_color_fg, zt_ulong(0xFF0A141E));
        QCOMPARE(lg().find_channel(k_switch)->m_line_color_fg, zt_ulong(0xFF0A141E));
        QCOMPARE(m_form->current_tree()->topLevelItem(1)->foreground(8).color(), QColor(10, 20, 30));
        QCOMPARE(logger_swatch_colour(Addr_Ui{dlg}.w<QLabel>("m_label_color_line_fg")), QColor(10, 20, 30));
    }

    void auto_colours_data()
    {
        QTest::addColumn<QVector<int>>("selected");
        QTest::addColumn<int>("current");
        QTest::addColumn<QVector<int>>("indexes"); // per row, -1: unchanged
        QTest::addColumn<int>("fill");
        // One selected row starts a run: it and all rows below take the standard colours 1, 2, 3
        // and a fill of 0. With several selected, only those rows are coloured and the fill is
        // 100.
        QTest::newRow("run from the third row") << QVector<int>{2} << 2 << QVector<int>{-1, -1, 1, 2, 3} << 0;
        QTest::newRow("rows 2 and 4") << QVector<int>{1, 3} << 1 << QVector<int>{-1, 1, -1, 2, -1} << 100;
        // The row without a channel still uses up a colour: row 0 would have had index 1, so row 4
        // gets 2.
        QTest::newRow("first selected without channel") << QVector<int>{0, 4} << 0 << QVector<int>{-1, -1, -1, -1, 2}
                                                        << 100;
    }
    void auto_colours()
    {
        QFETCH(QVector<int>, selected);
        QFETCH(int, current);
        QFETCH(QVector<int>, indexes);
        QFETCH(int, fill);
        const QVector<ZT_Addr> addrs{k_temp, k_switch, k_dim, k_power, k_byte};
        lt::add_view(*m_on->store, "Fünf", addrs);
        // 50 differs from both fill values the action sets, 0 and 100, so an untouched channel can
        // be recognised by it.
        for (const ZT_Addr &a : addrs)
            lg().get_or_add_channel(a)->m_line_fill_tranparenz = 50;
        make_form(true);
        CZT_Logger_Main_Form_Tree *tree = m_form->current_tree();
        QCOMPARE(tree->topLevelItemCount(), 5);
        tree->setCurrentItem(tree->topLevelItem(current), 1, QItemSelectionModel::NoUpdate);
        tree->clearSelection();
        for (int s : selected)
            tree->topLevelItem(s)->setSelected(true);
        // This has to come after make_form(): with no channel from the start, the address would
        // not have got a row at all.
        if (QTest::currentDataTag() == QByteArray("first selected without channel"))
            lg().remove_address(k_temp); // row 0 stays without a channel
        m_form->menu_choice = 3;
        m_form->slot_tree_customContextMenuRequested(QPoint());
        for (int i = 0; i < 5; ++i) {
            const ZT_Settings_Logger_CH *ch = lg().find_channel(addrs[i]);
            if (indexes[i] < 0) {
                // Rows marked -1 must be as they were. The one whose channel was removed has none
                // to compare, so it passes if no new channel was created for it.
                QVERIFY(!ch || ch->m_line_fill_tranparenz == 50);
                continue;
            }
            // The line takes Qt's standard colour of that index and the area the same colour at
            // 150 % lightness. Both are stored with full alpha, and the legend cell shows the area
            // colour.
            const QColor c = QColorDialog::standardColor(indexes[i]);
            QCOMPARE(ch->m_line_color_fg, zt_ulong(c.rgb() | 0xFF000000u));
            QCOMPARE(ch->m_line_color_bg, zt_ulong(c.lighter(150).rgb() | 0xFF000000u));
            QCOMPARE(ch->m_line_fill_tranparenz, fill);
            QCOMPARE(legend_bg(tree->topLevelItem(i)).rgb(), c.lighter(150).rgb());
        }
        QVERIFY(m_form->is_modified());
    }

    void view_settings()
    {
        lt::add_view(*m_on->store, "Eins", {});
        // Below the box's minimum of 10. The dialog therefore shows 10, Cancel must leave the
        // stored 5 alone, and only OK writes the 10 that is shown.
        lg().m_live_view_secs = 5;
        make_form(true);
        CZT_Logger_View_Global *dlg = m_form->view_dialog();
        const Addr_Ui u{dlg};
        // A colour picked and then cancelled stays, and is marked.
        m_form->dialog_hook = [&](QDialog *d) {
            if (u.w<QSpinBox>("m_spinBox_live_view_secs")->value() != 10)
                return -1;
            // Same pattern as in channel_dialog_colour(): the timer is armed before the click
            // because the colour dialog blocks inside it.
            QTimer::singleShot(0, [] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *c = qobject_cast<QColorDialog *>(w)) {
                        c->setCurrentColor(QColor(200, 0, 0));
                        c->accept();
                    }
            });
            u.w<QToolButton>("toolButton_Color_Raster")->click();
            u.w<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
            return d->result();
        };
        m_form->menu_choice = 1;
        m_form->slot_button_edit_addr_clicked();
        QCOMPARE(m_form->dialogs, QStringList{"CZT_Logger_View_Global"});
        // 200 is C8 in hex, so red 200 is stored as 0xFFC80000. The colour is written as soon as
        // it is picked, which is why it outlasts the Cancel while the seconds do not.
        QCOMPARE(lg().m_color_raster, zt_ulong(0xFFC80000));
        QCOMPARE(lg().m_live_view_secs, 5);
        QVERIFY(m_form->is_modified());
        // OK writes the boxes: the span at its limit, opaque white, no legend.
        m_form->dialog_hook = [&](QDialog *d) {
            u.w<QCheckBox>("m_checkBox_Legende")->setChecked(false);
            u.w<QSpinBox>("m_spinBox_raster_size")->setValue(0);
            u.w<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            return d->result();
        };
        m_form->slot_button_edit_addr_clicked();
        QCOMPARE(lg().m_live_view_secs, 10);
        QCOMPARE(lg().m_color_background, zt_ulong(4294967295u));
        QCOMPARE(lg().m_show_legend, 0);
        QCOMPARE(lg().m_raster_width, 0);
        QVERIFY(!m_form->plot()->legend->visible());
        // The upper end: 40000 is cut to the box's maximum when the settings are loaded into the
        // dialog.
        lg().m_live_view_secs = 40000;
        dlg->sync_record(false);
        QCOMPARE(u.w<QSpinBox>("m_spinBox_live_view_secs")->value(), 32000);
    }

    void screenshots()
    {
        lt::add_view(*m_on->store, "Klima", {k_temp, k_switch, k_dim, k_power});
        lt::add_view(*m_on->store, "Strom", {k_power});
        const quint32 colours[] = {0xFFE53935, 0xFF1E88E5, 0xFF43A047, 0xFFFB8C00};
        for (int i = 0; i < 4; ++i) {
            // Channels are created in the view's order, so colour i belongs to row i. The area
            // colour is the lightened line colour, the same relation the automatic colours use.
            ZT_Settings_Logger_CH *ch = lg().get_or_add_channel(lg().m_list_view[0].m_list_addr[i]);
            ch->m_line_color_fg = colours[i];
            ch->m_line_color_bg = QColor(QRgb(colours[i])).lighter(150).rgb();
        }
        lg().find_channel(k_dim)->m_show = 0;
        lg().find_channel(k_power)->m_str_alias = "Verbrauch";
        make_form(true);
        std::vector<ZT_Log_Record> list;
        // Forty rounds, 90 seconds apart, with the three channels shifted by 0, 30 and 60 seconds.
        // The first record lies 3600 seconds before the fixed clock and the last one, at i = 39,
        // 30 seconds before it (-3600 + 3510 + 60).
        for (int i = 0; i < 40; ++i) {
            list.push_back(lt::record(k_temp, 20 + (i % 7) * 0.5, uint32_t(1718190000 - 3600 + i * 90)));
            list.push_back(lt::record(k_power, 10 + (i % 5), uint32_t(1718190000 - 3600 + i * 90 + 30)));
            list.push_back(lt::record(k_switch, i % 2, uint32_t(1718190000 - 3600 + i * 90 + 60), 1));
        }
        m_on->fake->listen();
        tt::Fake_Message m;
        CZT_Network_Msg begin{559, 0, 0, 0x2172, 0, 0};
        // The records are handed to the form as the server would send them: 559 opens the
        // transfer, 560 carries the data with its byte count in the header, and 561 ends it. The
        // byte array has to stay alive during the second call, as only a pointer to it is passed.
        m_form->on_message(&begin, nullptr);
        QByteArray bytes = lt::records_bytes(list);
        CZT_Network_Msg chunk{560, 0, uint32_t(bytes.size()), 0x2172, 0, 0};
        m_form->on_message(&chunk, reinterpret_cast<unsigned char *>(bytes.data()));
        m_form->resize(1100, 520);
        m_form->show();
        // A picture is only taken once the window is really on screen. The same wait stands before
        // each dialog's picture.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        CZT_Network_Msg end{561, 0, 0, 0x2172, 0, 0};
        m_form->on_message(&end, nullptr);
        m_form->current_tree()->topLevelItem(1)->setSelected(true);
        QVERIFY(lt::screenshot(m_form.get(), QStringLiteral("logger_view_tab")));

        CZT_Logger_Addr *addr = m_form->addr_dialog();
        addr->sync_record(lg().find_channel(k_temp), false);
        // show() instead of exec(), because a modal call would block here and the picture could
        // not be taken.
        addr->show();
        QVERIFY(QTest::qWaitForWindowExposed(addr));
        QVERIFY(lt::screenshot(addr, QStringLiteral("logger_channel_dialog")));
        addr->hide();
        CZT_Logger_View_Global *view = m_form->view_dialog();
        view->sync_record(false);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QVERIFY(lt::screenshot(view, QStringLiteral("logger_plot_dialog")));
        view->hide();
    }
};

namespace {

// The time zone is set before the application object exists, so times are shown the same on every
// machine. The test object is created after QApplication, which widgets need, and is destroyed
// before it.
int test_main(int argc, char **argv)
{
    lt::use_berlin_time();
    QApplication app(argc, argv);
    Tst_Tree t;
    return QTest::qExec(&t, argc, argv);
}

} // namespace

TARNO_TEST_MAIN_FUNCTION(test_main)
#include "tst_tree.moc"
