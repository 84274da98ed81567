// The workbench keeps what it opens: the real window opens the round-trip
// project (every visual and logic type with its links, tests/data/workbench),
// shows each of the four views, steps through every visual and logic tab,
// saves, and every table of the file equals, record by record and field by
// field, what it opened. Opened in the logic and in the visualisation view,
// after a close, after another project and a second time in one session;
// the first logic page shows all its blocks each time.
//
//   tst_workbench roundtrip make <file>   makes the project anew (README)
#include <QtTest>

#include <QFile>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "project_test_host.h"
#include "editor/zt_gui_main_form.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_main_form.h"
#include "logic/basic/zt_logic_basic_blocks.h"
#include "logic/building/zt_logic_building_blocks.h"
#include "logic/devices/zt_logic_device_blocks.h"
#include "model/zt_gui_types.h"
#include "model/zt_logic_types.h"
#include "roundtrip_project.h"
#include "shell/zt_dlg_settings.h"
#include "store/zt_database.h"
#include "diagnostics/zt_dlg_dock_bottom_search.h"
#include "store/zt_project_store.h"
#include "support/fake_stdout.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_forgel_main_dev.h"

namespace {

// The workbench window; its questions are answered No, its notices kept.
class Test_Dev : public CZT_Forgel_Main_Dev {
public:
    explicit Test_Dev(ZT_Project_Host *host) : CZT_Forgel_Main_Dev(nullptr, host) {}
    QStringList asked, notices;

protected:
    QMessageBox::StandardButton ask(const QString &text, QMessageBox::StandardButtons) override
    {
        asked << text;
        return QMessageBox::No;
    }
    void notice(const QString &text) override { notices << text; }
};

// A window whose start-up project manager is left without a project; the
// block classes registered as the program's start does.
Test_Dev *make_window(Project_Test_Host *host)
{
    register_basic_logic_blocks();
    register_building_logic_blocks();
    register_device_logic_blocks();
    host->fill_dialog = [](QDialog *dlg) {
        if (qobject_cast<CZT_Dlg_Project_Open *>(dlg))
            dlg->done(0);
    };
    auto *w = new Test_Dev(host);
    host->fill_dialog = nullptr;
    w->resize(1400, 900);
    w->show();
    return w;
}

QString data_file() { return tt::source_path(QStringLiteral("tests/data/workbench/roundtrip.ztp")); }

// Counts the show events of the objects it filters.
class Show_Counter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Show ? 1 : 0;
        return false;
    }
};

// Shows each view and makes each tab of the two editors current once, the
// stored tabs current again at the end.
void visit_everything(CZT_Forgel_Main_Dev *w)
{
    for (int view = 0; view < 4; ++view) {
        w->slot_project_view(view);
        QCoreApplication::processEvents();
        QTabWidget *tabs = view == 1 ? w->logic_form()->tab_widget()
                                     : view == 2 ? w->gui_form()->tab_widget() : nullptr;
        if (!tabs)
            continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
        tabs->setCurrentIndex(was);
    }
}

// -- The file compared table by table --

using Fields = QList<QPair<QByteArray, QByteArray>>;

Fields fields_of(const QByteArray &text)
{
    Fields out;
    for (const QByteArray &piece : text.split('\x03')) {
        if (piece.isEmpty())
            continue;
        const int at = piece.indexOf('\x02');
        out.append({at < 0 ? piece : piece.left(at), at < 0 ? QByteArray() : piece.mid(at + 1)});
    }
    return out;
}

QStringList table_names(ZT_Database &db)
{
    QStringList out;
    ZT_Statement st;
    st.prepare(db.handle(), "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    while (st.step() == 100)
        out << QString::fromUtf8(st.column_bytes(0));
    return out;
}

QList<QByteArray> rows_of(ZT_Database &db, const QString &table)
{
    QList<QByteArray> out;
    if (table == QLatin1String("ZT_FILES")) {
        ZT_Statement st;
        st.prepare(db.handle(), "SELECT FILENAME, DATA FROM ZT_FILES ORDER BY FILENAME");
        while (st.step() == 100)
            out << st.column_bytes(0) + '\x02' + st.column_bytes(1).toHex() + '\x03';
        return out;
    }
    db.read_rows(table.toUtf8().constData(), [&out](const char *text, int size) { out << QByteArray(text, size); });
    return out;
}

QString shown(const QByteArray &v) { return QString::fromUtf8(tt::visible(v.left(160))); }

// Every difference, at most a few per table.
QStringList differences(const QString &before_path, const QString &after_path)
{
    QStringList out;
    ZT_Database before, after;
    if (!before.open(QFile::encodeName(before_path), false) || !after.open(QFile::encodeName(after_path), false))
        return {QStringLiteral("cannot open the files")};
    const QStringList tables = table_names(before);
    if (table_names(after) != tables)
        out << QStringLiteral("tables: %1 / %2").arg(tables.join(','), table_names(after).join(','));
    for (const QString &table : tables) {
        const QList<QByteArray> a = rows_of(before, table);
        const QList<QByteArray> b = rows_of(after, table);
        int reported = 0;
        if (a.size() != b.size())
            out << QStringLiteral("%1: %2 rows, saved %3").arg(table).arg(a.size()).arg(b.size());
        for (int r = 0; r < qMin(a.size(), b.size()) && reported < 5; ++r) {
            const Fields fa = fields_of(a[r]);
            const Fields fb = fields_of(b[r]);
            if (fa.size() != fb.size()) {
                out << QStringLiteral("%1 row %2: %3 fields, saved %4").arg(table).arg(r).arg(fa.size()).arg(fb.size());
                ++reported;
            }
            for (int f = 0; f < qMin(fa.size(), fb.size()); ++f) {
                // The open and the save write these two by design.
                if (table == QLatin1String("ZT_PROJECT") &&
                    (fa[f].first == "m_tm_modified" || fa[f].first == "m_str_filename"))
                    continue;
                if (fa[f] == fb[f])
                    continue;
                out << QStringLiteral("%1 row %2 field %3 (%4): %5 / saved %6")
                           .arg(table)
                           .arg(r)
                           .arg(f)
                           .arg(QString::fromUtf8(fa[f].first), shown(fa[f].second), shown(fb[f].second));
                if (++reported >= 5)
                    break;
            }
        }
    }
    return out;
}

int make_project(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Project_Test_Host host(dir.path());
    reset_workbench_settings(host.working);
    ot::Box_Watcher boxes;
    Test_Dev *w = make_window(&host);
    const QString path = host.working + QStringLiteral("roundtrip.ztp");
    QString error;
    bool ok = rt::write_base(path) && w->project().open(path) && rt::fill(w, &error) && w->project().save();
    // Once more as a user opens, looks at everything and saves it.
    ok = ok && w->project().open(path);
    if (ok)
        visit_everything(w);
    ok = ok && w->project().save();
    delete w;
    QFile::remove(QString::fromLocal8Bit(argv[2]));
    ok = ok && QFile::copy(path, QString::fromLocal8Bit(argv[2]));
    if (!ok)
        std::fprintf(stderr, "make failed: %s\n", qPrintable(error));
    return ok ? 0 : 1;
}

// A project with one logic page of n AND blocks side by side on a grid.
bool write_logic_project(const QString &path, int n)
{
    QFile::remove(path);
    ZT_Project_Store s;
    if (!s.load(QFile::encodeName(path)))
        return false;
    s.create_tables();
    s.m_project.m_str_name = "Logik";
    ZT_LOGIC_Page page{QByteArray()};
    page.m_str_guid = "{00000000-0000-4000-8000-0000000000d1}";
    page.m_str_caption = "Licht";
    page.m_list_control.reserve(n);
    for (int i = 0; i < n; ++i) {
        ZT_LOGIC_Control b;
        b.m_typ = 50;
        b.m_x = 16 + (i % 50) * 200;
        b.m_y = 16 + (i / 50) * 120;
        b.m_str_guid = QByteArray("{00000000-0000-4000-8000-") + QByteArray::number(i).rightJustified(12, '0') + '}';
        b.m_str_guid_parent_page = page.m_str_guid;
        b.m_str_name = "Baustein " + QByteArray::number(i);
        b.serialize();
        page.m_list_control.append(b);
    }
    s.m_logic_pages.append(page);
    const bool ok = s.save(false, true);
    s.close_project();
    return ok;
}

} // namespace

class Tst_Roundtrip : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void project_holds_every_type();
    void round_trip_data();
    void round_trip();
    void search_reads_pages_not_shown();
    void logic_page_past_what_it_shows();
    void logic_rebuild_in_view_repaints_once();
    void visual_page_without_guid_data();
    void visual_page_without_guid();

private:
    QTemporaryDir *m_dir = nullptr;
    Project_Test_Host *m_host = nullptr;
    Test_Dev *m_w = nullptr;
    ot::Box_Watcher *m_boxes = nullptr;
};

void Tst_Roundtrip::initTestCase()
{
    m_dir = new QTemporaryDir;
    m_host = new Project_Test_Host(m_dir->path());
    reset_workbench_settings(m_host->working);
    m_boxes = new ot::Box_Watcher;
    m_w = make_window(m_host);
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
}

void Tst_Roundtrip::cleanupTestCase()
{
    delete m_w;
    delete m_boxes;
    delete m_host;
    delete m_dir;
}

// The kept project holds every type of both tables (a new type needs the
// project made anew) and each link the generator gives.
void Tst_Roundtrip::project_holds_every_type()
{
    ZT_Project_Store s;
    const QString copy = m_host->working + QStringLiteral("types.ztp");
    QFile::remove(copy);
    QVERIFY(QFile::copy(data_file(), copy));
    QVERIFY(s.load(QFile::encodeName(copy)));
    QSet<int> gui, logic;
    QHash<QByteArray, const ZT_GUI_Control *> controls;
    for (const ZT_GUI_Page &p : qAsConst(s.m_gui_pages))
        for (const ZT_GUI_Control &c : p.m_list_control) {
            gui.insert(c.m_typ);
            controls.insert(c.m_str_guid, &c);
        }
    int connections = 0;
    for (const ZT_LOGIC_Page &p : qAsConst(s.m_logic_pages))
        for (const ZT_LOGIC_Control &b : p.m_list_control) {
            logic.insert(b.m_typ);
            for (const ZT_LOGIC_Control::_io &pin : b.m_list_io_output)
                connections += pin.io.m_str_comment.startsWith("_@ac_") ? 1 : 0;
        }
    int count = 0;
    const ZT_Gui_Type *rows = gui_types(&count);
    for (int i = 0; i < count; ++i)
        QVERIFY2(gui.contains(rows[i].id), qPrintable(QStringLiteral("visual type %1").arg(rows[i].id)));
    for (int i = 0; i < logic_type_count(); ++i)
        QVERIFY2(logic.contains(logic_type_at(i).id),
                 qPrintable(QStringLiteral("logic type %1").arg(logic_type_at(i).id)));
    for (const rt::Gui_Link &l : rt::gui_links()) {
        const ZT_GUI_Control *c = controls.value(rt::guid(1000 + l.gui_type));
        QVERIFY2(c && l.param < c->m_list_param.size() && !c->m_list_param[l.param].m_str_value.isEmpty(),
                 qPrintable(QStringLiteral("link of type %1").arg(l.gui_type)));
    }
    QVERIFY(connections > 100);
    const ZT_GUI_Control *value_text = controls.value(rt::guid(1000 + 18));
    QVERIFY(value_text && value_text->m_list_param.size() == 74);
    QCOMPARE(value_text->m_list_param[70].m_str_value, QByteArray("Sechzehn"));
    QVERIFY(s.m_logic_pages.value(0).m_list_control.size() >= 30);
    s.close_project();
}

void Tst_Roundtrip::round_trip_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("visit");
    QTest::newRow("logic view, after a close") << 1 << "closed" << true;
    QTest::newRow("visualisation view, after a close") << 2 << "closed" << true;
    QTest::newRow("visualisation view, after another project") << 2 << "other" << true;
    QTest::newRow("logic view, after another project") << 1 << "other" << true;
    QTest::newRow("logic view, the same project again") << 1 << "same" << true;
    QTest::newRow("visualisation view, the same project again") << 2 << "same" << true;
    // No visualisation page built: the save writes their records as read.
    QTest::newRow("logic view, saved before any page is shown") << 1 << "closed" << false;
}

void Tst_Roundtrip::round_trip()
{
    QFETCH(int, view);
    QFETCH(QString, before);
    QFETCH(bool, visit);
    const QString path = m_host->working + QStringLiteral("Rundgang.ztp");
    QFile::remove(path);
    QVERIFY(QFile::copy(data_file(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    m_w->slot_project_view(view);
    // What the window holds before: no project, another one (its own
    // visualisation and logic page), or this one.
    if (before == QLatin1String("closed")) {
        QVERIFY(m_w->project().close());
    } else if (before == QLatin1String("other")) {
        const QString other = m_host->working + QStringLiteral("Anderes.ztp");
        QFile::remove(other);
        QVERIFY(write_project_with_pages(other, "Garten", "Bewässerung"));
        QVERIFY(m_w->project().open(other));
    } else {
        QVERIFY(m_w->project().open(path));
    }
    // The pages of what the window holds are not shown on their way out
    // (shown, a page builds its controls).
    Show_Counter shows;
    for (CZT_Gui_Control_Container *p : m_w->gui_form()->pages())
        if (!p->isVisible())
            p->installEventFilter(&shows);
    QVERIFY(m_w->project().open(path));
    QCOMPARE(shows.count, 0);
    QVERIFY(!m_w->is_modified());
    // The shown visualisation page has its controls, the others wait.
    if (view == 2) {
        QCoreApplication::processEvents();
        const QList<CZT_Gui_Control_Container *> pages = m_w->gui_form()->pages();
        QVERIFY(pages.size() == 4);
        QVERIFY(pages[0]->isVisible());
        QVERIFY(!pages[0]->controls_deferred());
        QVERIFY(pages[0]->m_list_controls.size() > 20);
        QVERIFY(ot::screenshot(m_w, QStringLiteral("roundtrip/visual ") + QTest::currentDataTag()));
    }

    // Every block of the first logic page shows, in the view opened or
    // when the logic view comes.
    m_w->slot_project_view(1);
    QCoreApplication::processEvents();
    CZT_Logic_Control_Container *first = m_w->logic_form()->containers().value(0);
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QVERIFY(first->blocks().size() >= 30);
    int hidden = 0;
    for (CZT_Logic_Control *b : first->blocks())
        hidden += b->isVisible() ? 0 : 1;
    QCOMPARE(hidden, 0);
    QVERIFY(ot::screenshot(m_w, QStringLiteral("roundtrip/") + QTest::currentDataTag()));

    if (visit) {
        visit_everything(m_w);
    } else {
        for (CZT_Gui_Control_Container *p : m_w->gui_form()->pages())
            QVERIFY(p->controls_deferred());
    }
    QVERIFY(m_w->project().save());
    const QStringList diffs = differences(data_file(), path);
    QVERIFY2(diffs.isEmpty(), qPrintable(diffs.join(QLatin1Char('\n'))));
    QVERIFY2(m_w->notices.isEmpty(), qPrintable(m_w->notices.join('\n')));
}

// Opened in the logic view no visualisation page is built; the search for
// an address's uses still finds the control on the house-state page.
void Tst_Roundtrip::search_reads_pages_not_shown()
{
    const QString path = m_host->working + QStringLiteral("Suche.ztp");
    QFile::remove(path);
    QVERIFY(QFile::copy(data_file(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    m_w->slot_project_view(1);
    QVERIFY(m_w->project().close());
    QVERIFY(m_w->project().open(path));
    const QList<CZT_Gui_Control_Container *> pages = m_w->gui_form()->pages();
    QCOMPARE(pages.size(), 4);
    for (CZT_Gui_Control_Container *p : pages)
        QVERIFY(p->controls_deferred());
    ZT_Addr used;
    for (const ZT_GUI_Control &c : g_project_store->m_gui_pages.value(2).m_list_control)
        if (!c.m_list_addr.isEmpty() && !c.m_list_addr[0].m_addr.is_null()) {
            used = c.m_list_addr[0].m_addr;
            break;
        }
    ZT_Addr_Db *entry = g_project_store->m_addr_tree.find_addr_db(used);
    QVERIFY(entry);
    QVERIFY(m_w->dock_search()->search_address(entry) >= 1);
    QStringList rows;
    QTreeWidget *tree = m_w->dock_search()->tree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        for (int col = 0; col < tree->columnCount(); ++col)
            rows << tree->topLevelItem(i)->text(col);
    QVERIFY2(rows.contains(QStringLiteral("Hausstatus")), qPrintable(rows.join('|')));
}

// A page read with more blocks than a page holds: the blocks past the
// limit are not built (a message and a trace line say so), the view
// paints, and a save writes every record back as read. (A full page piled
// up at one place paints too: the logic editor's bounds test.)
void Tst_Roundtrip::logic_page_past_what_it_shows()
{
    const int n = k_logic_page_max_blocks + 3;
    const QString path = m_host->working + QStringLiteral("Stapel.ztp");
    const QString copy = m_host->working + QStringLiteral("Stapel_vorher.ztp");
    QVERIFY(write_logic_project(path, n));
    QFile::remove(copy);
    QVERIFY(QFile::copy(path, copy));
    m_w->slot_project_view(1);
    m_boxes->clear();
    QByteArray trace;
    {
        tt::Fake_Stdout out;
        QVERIFY(m_w->project().open(path));
        trace = out.text();
    }
    QCOMPARE(m_boxes->texts, QStringList{QStringLiteral("Die Seite „Licht“ enthält %1 Logiken, gezeigt werden höchstens "
                                                        "%2. Die übrigen 3 bleiben unverändert im Projekt.")
                                             .arg(n)
                                             .arg(k_logic_page_max_blocks)});
    QVERIFY2(trace.contains(QByteArray("LOGIC PAGE {00000000-0000-4000-8000-0000000000d1}: ") + QByteArray::number(n) +
                            " BLOCKS READ, " + QByteArray::number(k_logic_page_max_blocks) +
                            " SHOWN, 3 KEPT UNSHOWN"),
             trace.constData());
    CZT_Logic_Control_Container *page = m_w->logic_form()->containers().value(0);
    QVERIFY(page);
    QCOMPARE(page->blocks().size(), k_logic_page_max_blocks);
    QCOMPARE(page->unshown_count(), 3);
    QVERIFY(!m_w->is_modified());
    // The first paint of the view.
    QCoreApplication::processEvents();
    QVERIFY(page->isVisible());
    QVERIFY(ot::screenshot(m_w, QStringLiteral("i120/logic_page_past_its_limit")));
    QVERIFY(m_w->project().save());
    QVERIFY(m_w->project().close());
    // Every block in its place; the ones not built byte for byte as read
    // (a built block writes the pins it declares).
    ZT_Database before, after;
    QVERIFY(before.open(QFile::encodeName(copy), false) && after.open(QFile::encodeName(path), false));
    const QList<QByteArray> was = rows_of(before, QStringLiteral("ZT_LOGIC_Control"));
    const QList<QByteArray> is = rows_of(after, QStringLiteral("ZT_LOGIC_Control"));
    QCOMPARE(is.size(), n);
    const auto guid_of = [](const QByteArray &text) {
        for (const auto &f : fields_of(text))
            if (f.first == "m_str_guid")
                return f.second;
        return QByteArray();
    };
    int moved = 0;
    for (int i = 0; i < n; ++i)
        moved += guid_of(is[i]) == guid_of(was[i]) ? 0 : 1;
    QCOMPARE(moved, 0);
    QCOMPARE(is.mid(k_logic_page_max_blocks), was.mid(k_logic_page_max_blocks));
    const QStringList diffs = differences(copy, path);
    for (const QString &d : diffs)
        QVERIFY2(d.startsWith(QLatin1String("ZT_LOGIC_Control row ")) || d.startsWith(QLatin1String("ZT_PROJECT")),
                 qPrintable(d));
}

// Counts the repaints that blocks ask for one by one (Qt weighs each such
// block against all its siblings when it paints next).
class Block_Repaint_Counter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *o, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateLater || event->type() == QEvent::UpdateRequest)
            if (auto *b = qobject_cast<CZT_Logic_Control *>(o))
                count += b->updatesEnabled() ? 1 : 0;
        return false;
    }
};

// Opening a project from the logic view rebuilds its page with the view
// shown: the blocks ask for no repaint of their own, whatever their count
// (the page repaints once), so the rebuild stays linear.
void Tst_Roundtrip::logic_rebuild_in_view_repaints_once()
{
    m_w->slot_project_view(1);
    QCoreApplication::processEvents();
    QList<int> counts;
    for (int n : {200, 400}) {
        const QString path = m_host->working + QStringLiteral("Logik_%1.ztp").arg(n);
        QVERIFY(write_logic_project(path, n));
        Block_Repaint_Counter repaints;
        qApp->installEventFilter(&repaints);
        const bool opened = m_w->project().open(path);
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&repaints);
        QVERIFY(opened);
        CZT_Logic_Control_Container *page = m_w->logic_form()->containers().value(0);
        QVERIFY(page && page->isVisible());
        QCOMPARE(page->blocks().size(), n);
        QVERIFY(page->blocks().first()->isVisible());
        counts << repaints.count;
        QVERIFY(m_w->project().close());
    }
    QVERIFY2(counts[0] <= 20 && counts[1] <= 20, qPrintable(QStringLiteral("%1, %2").arg(counts[0]).arg(counts[1])));
}

void Tst_Roundtrip::visual_page_without_guid_data()
{
    QTest::addColumn<int>("view");
    QTest::newRow("shown in the visualisation view") << 2;
    QTest::newRow("not shown, from the logic view") << 1;
}

// A visualisation page stored without a GUID gets one; its controls follow
// it, so that open and save keep the page with every control.
void Tst_Roundtrip::visual_page_without_guid()
{
    QFETCH(int, view);
    const QString path = m_host->working + QStringLiteral("Ohne_Guid.ztp");
    QFile::remove(path);
    QStringList before;
    {
        ZT_Project_Store s;
        QVERIFY(s.load(QFile::encodeName(path)));
        s.create_tables();
        s.m_project.m_str_name = "Ohne";
        ZT_GUI_Page page;
        page.m_str_caption = "Wohnen";
        for (int i = 0; i < 3; ++i) {
            ZT_GUI_Control c;
            c.m_typ = 1;
            c.m_x = 20 + 120 * i;
            c.m_y = 40;
            c.m_str_name = "Taste " + QByteArray::number(i);
            c.m_str_guid = QByteArray("{00000000-0000-4000-8000-00000000c0") + QByteArray::number(i).rightJustified(2, '0') + '}';
            c.serialize();
            before << QString::fromUtf8(c.m_str_guid + ' ' + c.m_str_name) + QStringLiteral(" %1,%2").arg(c.m_x).arg(c.m_y);
            page.m_list_control.append(c);
        }
        s.m_gui_pages.append(page);
        QVERIFY(s.save(false, true));
        s.close_project();
    }
    m_w->slot_project_view(view);
    QVERIFY(m_w->project().open(path));
    QCoreApplication::processEvents();
    if (view == 2) {
        const QList<CZT_Gui_Control_Container *> pages = m_w->gui_form()->pages();
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0]->m_list_controls.size(), 3);
        QVERIFY(ot::screenshot(m_w, QStringLiteral("i120/visual_page_without_guid")));
    }
    QVERIFY(m_w->project().save());
    QVERIFY(m_w->project().close());
    ZT_Project_Store s;
    QVERIFY(s.load(QFile::encodeName(path)));
    QCOMPARE(s.m_gui_pages.size(), 1);
    const ZT_GUI_Page &page = s.m_gui_pages[0];
    QVERIFY(!page.m_str_guid.isEmpty());
    QCOMPARE(page.m_str_caption, QByteArray("Wohnen"));
    QStringList after;
    for (const ZT_GUI_Control &c : page.m_list_control) {
        QCOMPARE(c.m_str_guid_parent_page, page.m_str_guid);
        after << QString::fromUtf8(c.m_str_guid + ' ' + c.m_str_name) + QStringLiteral(" %1,%2").arg(c.m_x).arg(c.m_y);
    }
    QCOMPARE(after, before);
    s.close_project();
}

namespace {

int test_main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "make") == 0)
        return make_project(argc, argv);
    QApplication app(argc, argv);
    Tst_Roundtrip test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

} // namespace

TARNO_TEST_MAIN_FUNCTION(test_main)

#include "tst_roundtrip.moc"
