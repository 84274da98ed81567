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

#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <limits>
#include <QFile>
#include <QScreen>
#include <QWindow>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "project_test_host.h"
#include "editor/zt_gui_main_form.h"
#include "gui/framework/zt_bounded_number.h"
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
#include "support/test_shots.h"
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

// A project with one logic page of n AND blocks side by side on a grid, or
// piled up at one place.
// The DATA of a table's rows in insertion order.
QList<QByteArray> st_rows(const QString &path, const char *table)
{
    QList<QByteArray> rows;
    ZT_Database db;
    if (!db.open(QFile::encodeName(path), false))
        return rows;
    db.read_rows(table, [&rows](const char *p, int n) { rows.append(QByteArray(p, n)); });
    db.close();
    return rows;
}

// A new project file with every table and nothing but its name.
bool write_named_project(const QString &path, const char *name)
{
    QFile::remove(path);
    ZT_Project_Store s;
    if (!s.load(QFile::encodeName(path)))
        return false;
    s.create_tables();
    s.m_project.m_str_name = name;
    const bool ok = s.save(false, true);
    s.close_project();
    return ok;
}

bool write_logic_project(const QString &path, int n, bool stacked = false)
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
        b.m_x = stacked ? 40 : 16 + (i % 50) * 200;
        b.m_y = stacked ? 40 : 16 + (i / 50) * 120;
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


quint32 png_crc(const QByteArray &bytes)
{
    quint32 c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

QByteArray be32(quint32 v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

// A black-and-white PNG of w x h pixels, all black: a few kilobytes per
// hundred million pixels.
QByteArray sparse_png(int w, int h)
{
    const auto chunk = [](const char *type, const QByteArray &data) {
        const QByteArray body = QByteArray(type) + data;
        return be32(quint32(data.size())) + body + be32(png_crc(body));
    };
    QByteArray header = be32(quint32(w)) + be32(quint32(h));
    header += QByteArray("\x01\x00\x00\x00\x00", 5); // 1 bit, grey, no interlace
    const QByteArray rows(((w + 7) / 8 + 1) * h, '\0');
    return QByteArray("\x89PNG\r\n\x1a\n") + chunk("IHDR", header) + chunk("IDAT", qCompress(rows, 9).mid(4)) +
           chunk("IEND", QByteArray());
}

// A GIF whose header claims w x h pixels.
QByteArray claimed_gif(int w, int h)
{
    const auto le16 = [](int v) {
        const char b[2] = {char(v & 0xff), char(v >> 8)};
        return QByteArray(b, 2);
    };
    return QByteArray("GIF89a") + le16(w) + le16(h) + QByteArray("\x00\x00\x00", 3) + QByteArray(1, '\x2c') +
           le16(0) + le16(0) + le16(w) + le16(h) + QByteArray("\x00\x02\x02\x4c\x01\x00\x3b", 7);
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
    void logic_pile_marks_no_block_data();
    void logic_pile_marks_no_block();
    void project_pictures_beyond_the_limit();
    void hostile_control_geometry();
    void hostile_page_size_data();
    void hostile_page_size();
    void hostile_guids_kept();
    void unknown_fields_kept();
    void visual_page_without_guid_data();
    void visual_page_without_guid();

private:
    // A project file of the one page written at path and opened in the
    // visualisation view: the page's canvas, or null.
    CZT_Gui_Control_Container *open_page_file(const QString &path, const QByteArray &name, const ZT_GUI_Page &page);

    QTemporaryDir *m_dir = nullptr;
    Project_Test_Host *m_host = nullptr;
    Test_Dev *m_w = nullptr;
    ot::Box_Watcher *m_boxes = nullptr;
};

CZT_Gui_Control_Container *Tst_Roundtrip::open_page_file(const QString &path, const QByteArray &name,
                                                         const ZT_GUI_Page &page)
{
    {
        ZT_Project_Store s;
        if (!s.load(QFile::encodeName(path)))
            return nullptr;
        s.create_tables();
        s.m_project.m_str_name = name;
        s.m_gui_pages.append(page);
        if (!s.save(false, true))
            return nullptr;
        s.close_project();
    }
    m_w->slot_project_view(2);
    if (!m_w->project().open(path))
        return nullptr;
    QCoreApplication::processEvents();
    const QList<CZT_Gui_Control_Container *> pages = m_w->gui_form()->pages();
    return pages.size() == 1 ? pages[0] : nullptr;
}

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
        QVERIFY(ot::screenshot(m_w, QStringLiteral("opened_project/visual ") + QTest::currentDataTag()));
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
    QVERIFY(ot::screenshot(m_w, QStringLiteral("opened_project/logic ") + QTest::currentDataTag()));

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
    QVERIFY(ot::screenshot(m_w, QStringLiteral("project_limits/logic_page_past_its_limit")));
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

// Counts the blocks that Qt marks dirty one by one (its painting log says
// so for every widget it marks): each such block is weighed against all its
// siblings at the next paint, every other block of a pile at one place.
class Dirty_Block_Counter {
public:
    Dirty_Block_Counter()
    {
        s_self = this;
        QLoggingCategory::setFilterRules(QStringLiteral("qt.widgets.painting.info=true"));
        m_previous = qInstallMessageHandler(&Dirty_Block_Counter::handle);
    }
    ~Dirty_Block_Counter()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.widgets.painting.info=false"));
        s_self = nullptr;
    }
    Dirty_Block_Counter(const Dirty_Block_Counter &) = delete;
    Dirty_Block_Counter &operator=(const Dirty_Block_Counter &) = delete;
    // Blocks marked, once each however often (a mark of another widget
    // whose memory a block took later does not count: the class must match).
    int blocks(const QList<CZT_Logic_Control *> &of, QString *first = nullptr) const
    {
        int n = 0;
        for (CZT_Logic_Control *b : of) {
            const auto it = m_marked.constFind(QStringLiteral("0x%1").arg(quintptr(b), 0, 16));
            if (it == m_marked.constEnd() || !it->startsWith(QLatin1String(b->metaObject()->className())))
                continue;
            if (first && first->isEmpty())
                *first = *it;
            ++n;
        }
        return n;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (s_self && qstrcmp(context.category, "qt.widgets.painting") == 0) {
            // Dirty marks only: a paint's own "needing flush" marks are
            // the painting that is to happen.
            if (text.startsWith(QLatin1String("Marking")) && text.contains(QLatin1String(" dirty"))) {
                static const QRegularExpression widget(QStringLiteral(" of (\\w+)\\((0x[0-9a-f]+)"));
                const QRegularExpressionMatch m = widget.match(text);
                if (m.hasMatch())
                    s_self->m_marked.insert(m.captured(2), m.captured(1) + QLatin1Char(' ') + text);
            }
            return;
        }
        if (s_self && s_self->m_previous)
            s_self->m_previous(type, context, text);
    }
    static Dirty_Block_Counter *s_self;
    QtMessageHandler m_previous = nullptr;
    QHash<QString, QString> m_marked; // pointer: class and message
};
Dirty_Block_Counter *Dirty_Block_Counter::s_self = nullptr;

void Tst_Roundtrip::logic_pile_marks_no_block_data()
{
    QTest::addColumn<bool>("stacked");
    QTest::newRow("side by side") << false;
    QTest::newRow("piled up at one place") << true;
}

// A logic page opened in the logic view: Qt marks none of its blocks dirty
// on its own (the page repaints them together), however many lie at one
// place, so that the first paint costs the blocks' own painting, the same
// for a page spread out or piled up.
void Tst_Roundtrip::logic_pile_marks_no_block()
{
    QFETCH(bool, stacked);
    const int n = 300;
    const QString path = m_host->working + QStringLiteral("Haufen.ztp");
    QVERIFY(write_logic_project(path, n, stacked));
    m_w->slot_project_view(1);
    QVERIFY(m_w->project().close());
    QCoreApplication::processEvents();
    int marked = -1;
    QString first;
    {
        Dirty_Block_Counter counter;
        QVERIFY(m_w->project().open(path));
        QCoreApplication::processEvents();
        CZT_Logic_Control_Container *page = m_w->logic_form()->containers().value(0);
        QVERIFY(page && page->isVisible());
        QCOMPARE(page->blocks().size(), n);
        QVERIFY(page->blocks().last()->isVisible());
        marked = counter.blocks(page->blocks(), &first);
    }
    QVERIFY2(marked == 0, qPrintable(QStringLiteral("%1 blocks marked, as: %2").arg(marked).arg(first)));
    // What the window shows (its backing store, not a new rendering), once
    // the paint that was held for the display's frame went.
    QTest::qWait(100);
    const QPixmap shown = m_w->windowHandle()->screen()->grabWindow(m_w->winId());
    QVERIFY(shown.save(tarno_test::shot_path(QStringLiteral("logic_pile"), QStringLiteral("logic_%1.png").arg(stacked ? "pile" : "spread"))));
    QVERIFY(m_w->project().close());
}

// A project whose pictures claim more pixels than the image library
// decodes (a page background, a picture control and a GIF control of
// 10,001 x 10,001): none is decoded, each is shown as missing with one
// trace line, a small picture beside them shows, and a save keeps the
// files and the records that name them as they were.
void Tst_Roundtrip::project_pictures_beyond_the_limit()
{
    const QString path = m_host->working + QStringLiteral("Bilder.ztp");
    QFile::remove(path);
    const QByteArray big = sparse_png(10001, 10001);
    QVERIFY(big.size() < 100000);
    QByteArray small;
    {
        QBuffer out(&small);
        out.open(QIODevice::WriteOnly);
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(&out, "PNG"));
    }
    const QByteArray gif = claimed_gif(10001, 10001);
    {
        ZT_Project_Store s;
        QVERIFY(s.load(QFile::encodeName(path)));
        s.create_tables();
        s.m_project.m_str_name = "Bilder";
        ZT_GUI_Page page;
        page.m_str_guid = "{00000000-0000-4000-8000-0000000000b1}";
        page.m_str_caption = "Wohnen";
        page.m_str_image_bg = "gross.png";
        const auto control = [&page](int type, int param, const QByteArray &image, int x) {
            ZT_GUI_Control c;
            c.m_typ = type;
            c.m_x = x;
            c.m_y = 40;
            c.m_width = 120;
            c.m_height = 90;
            c.m_str_guid = "{00000000-0000-4000-8000-0000000000c" + QByteArray::number(page.m_list_control.size()) + '}';
            c.m_str_guid_parent_page = page.m_str_guid;
            c.m_list_param.resize(param + 1);
            c.m_list_param[param].m_str_value = image;
            page.m_list_control.append(c);
        };
        control(14, 5, "gross.png", 20);
        control(14, 5, "klein.png", 160);
        control(21, 1, "gross.gif", 300);
        s.m_gui_pages.append(page);
        // Embedded files are written by the save.
        QVERIFY(s.put_file("gross.png", big) && s.put_file("klein.png", small) && s.put_file("gross.gif", gif));
        QVERIFY(s.save(false, true));
        s.close_project();
    }
    const QString copy = m_host->working + QStringLiteral("Bilder_vorher.ztp");
    QFile::remove(copy);
    QVERIFY(QFile::copy(path, copy));
    m_w->slot_project_view(2);
    QByteArray trace;
    {
        tt::Fake_Stdout out;
        QVERIFY(m_w->project().open(path));
        QCoreApplication::processEvents();
        trace = out.text();
    }
    QVERIFY(!m_w->cached_project_pixmap(QStringLiteral("gross.png")));
    const QPixmap *shown_small = m_w->cached_project_pixmap(QStringLiteral("klein.png"));
    QVERIFY(shown_small && shown_small->size() == QSize(8, 6));
    // Once for the page and its control together, once for the GIF.
    QCOMPARE(trace.count("PROJECT IMAGE gross.png: 10001x10001 PIXELS, MORE THAN 100000000 DECODED: SHOWN AS MISSING"), 1);
    QCOMPARE(trace.count("PROJECT IMAGE gross.gif: 10001x10001 PIXELS, MORE THAN 100000000 DECODED: SHOWN AS MISSING"), 1);
    const QList<CZT_Gui_Control_Container *> pages = m_w->gui_form()->pages();
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0]->m_list_controls.size(), 3);
    QVERIFY(ot::screenshot(m_w, QStringLiteral("hostile_project/pictures_beyond_the_limit")));
    QVERIFY(m_w->project().save());
    QVERIFY(m_w->project().close());
    ZT_Database before, after;
    QVERIFY(before.open(QFile::encodeName(copy), false) && after.open(QFile::encodeName(path), false));
    QCOMPARE(rows_of(after, QStringLiteral("ZT_FILES")), rows_of(before, QStringLiteral("ZT_FILES")));
    ZT_Project_Store s;
    QVERIFY(s.load(QFile::encodeName(path)));
    QCOMPARE(s.m_gui_pages.value(0).m_str_image_bg, QByteArray("gross.png"));
    const QList<ZT_GUI_Control> &controls = s.m_gui_pages.value(0).m_list_control;
    QCOMPARE(controls.size(), 3);
    QCOMPARE(controls[0].m_list_param.value(5).m_str_value, QByteArray("gross.png"));
    QCOMPARE(controls[1].m_list_param.value(5).m_str_value, QByteArray("klein.png"));
    QCOMPARE(controls[2].m_list_param.value(1).m_str_value, QByteArray("gross.gif"));
    s.close_project();
}

// Controls read or pasted with their place, size and text offsets near
// the ends of the int range (a child of a holder among them): opened,
// painted and pasted without a wrapped number (the sanitizers watch), the
// pasted copy on the page, and a save writes the controls that were not
// edited as they were read.
void Tst_Roundtrip::hostile_control_geometry()
{
    const int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
    const QString path = m_host->working + QStringLiteral("Weit.ztp");
    QFile::remove(path);
    ZT_GUI_Page page;
    page.m_str_guid = "{00000000-0000-4000-8000-0000000000e1}";
    page.m_str_caption = "Weit";
    const auto control = [&page](int type, int x, int y, int w, int h, int dx, int dy) -> ZT_GUI_Control & {
        ZT_GUI_Control c;
        c.m_typ = type;
        c.m_x = x;
        c.m_y = y;
        c.m_width = w;
        c.m_height = h;
        c.m_text_offs_x = dx;
        c.m_text_offs_y = dy;
        c.m_str_name = "Weit " + QByteArray::number(page.m_list_control.size());
        c.m_str_guid = "{00000000-0000-4000-8000-0000000000f" + QByteArray::number(page.m_list_control.size()) + '}';
        c.m_str_guid_parent_page = page.m_str_guid;
        c.m_list_param.resize(1);
        c.m_list_param[0].m_str_value = "Text";
        page.m_list_control.append(c);
        return page.m_list_control.last();
    };
    control(0, 20, 20, 160, 40, 0, 0);                         // a plain one, to click
    control(0, big, small, big, big, small, big);              // label
    control(0, small, big, small, small, big, small);          // label, negative size
    control(104, 40, 100, 200, 30, small, small);              // progress bar
    control(101, 40, 160, 200, 40, small, big);                // slider
    control(201, 300, 20, 200, 150, 0, 0);                     // holder
    control(0, big - 10, small + 5, 100, big, 3, 4).m_str_guid_parent_control = page.m_list_control[5].m_str_guid;
    CZT_Gui_Control_Container *canvas = open_page_file(path, "Weit", page);
    QVERIFY(canvas);
    QCOMPARE(canvas->m_list_controls.size(), page.m_list_control.size());
    QVERIFY(ot::screenshot(m_w, QStringLiteral("hostile_project/hostile_geometry")));
    // A copy of the label pasted from the clipboard.
    ZT_GUI_Control pasted = page.m_list_control[1];
    pasted.m_str_name = "Eingefuegt";
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(k_gui_clipboard_format), pasted.serialize() + '\0');
    QApplication::clipboard()->setMimeData(mime);
    QApplication::setActiveWindow(m_w);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(500, 400)); // onto the page
    QTest::keyClick(m_w, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(canvas->m_list_controls.size(), page.m_list_control.size() + 1);
    CZT_Gui_Control *copy = canvas->m_list_controls.last();
    QCOMPARE(copy->parentWidget(), static_cast<QWidget *>(canvas));
    QCOMPARE(copy->m_record.m_str_name, QByteArray("Eingefuegt"));
    const QRect page_rect(0, 0, canvas->m_page.m_width_virt, canvas->m_page.m_height_virt);
    QVERIFY(page_rect.contains(copy->geometry().topLeft()));
    QVERIFY(ot::screenshot(m_w, QStringLiteral("hostile_project/hostile_geometry_pasted")));
    QVERIFY(m_w->project().save());
    QVERIFY(m_w->project().close());
    ZT_Project_Store s;
    QVERIFY(s.load(QFile::encodeName(path)));
    const QList<ZT_GUI_Control> &saved = s.m_gui_pages.value(0).m_list_control;
    QCOMPARE(saved.size(), page.m_list_control.size() + 1);
    const auto geometry = [](const ZT_GUI_Control &c) {
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(c.m_x).arg(c.m_y).arg(c.m_width).arg(c.m_height).arg(c.m_text_offs_x).arg(c.m_text_offs_y);
    };
    // As read: all but the child, which the holder clamps into itself.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(geometry(saved[i]), geometry(page.m_list_control[i]));
    const ZT_GUI_Control &child = saved[6];
    QVERIFY2(child.m_x >= 0 && child.m_x <= 200 && child.m_y >= 0 && child.m_y <= 150, qPrintable(geometry(child)));
    const ZT_GUI_Control &written = saved.last();
    QCOMPARE(written.m_str_name, QByteArray("Eingefuegt"));
    QVERIFY2(qAbs(qint64(written.m_x)) <= 65536 && qAbs(qint64(written.m_y)) <= 65536 && written.m_width <= 65536 &&
                 written.m_height <= 65536 && qAbs(qint64(written.m_text_offs_x)) <= 65536 &&
                 qAbs(qint64(written.m_text_offs_y)) <= 65536,
             qPrintable(geometry(written)));
    s.close_project();
}

// A project of another tool: two visual pages and two controls share a
// GUID, one control has none, one names a page that does not exist, two
// holders name each other, two blocks share a GUID, two address rows read
// as no address. Opened in the
// window: every control and block is shown, one message says what was
// found; saved: every row is on disk, the rows of no page or address as
// they were read.
void Tst_Roundtrip::hostile_page_size_data()
{
    const int small = std::numeric_limits<int>::min(), big = std::numeric_limits<int>::max();
    QTest::addColumn<QList<int>>("sizes"); // width, height, working width, working height
    QTest::newRow("width") << QList<int>{small, 576, small, 576};
    QTest::newRow("height") << QList<int>{1024, small, 1024, small};
    QTest::newRow("both") << QList<int>{small, small, small, small};
    QTest::newRow("both, working area normal") << QList<int>{small, small, 1100, 700};
    QTest::newRow("largest") << QList<int>{big, big, big, big};
}

// A page whose own size lies at an end of the int range: opened, painted
// and pasted onto without a wrapped number (the sanitizers watch), shown at
// its size read as a control's size, and a save writes the sizes as read.
void Tst_Roundtrip::hostile_page_size()
{
    QFETCH(QList<int>, sizes);
    const QString path = m_host->working + QStringLiteral("Seite.ztp");
    zt_remove_database_files(QFile::encodeName(path));
    const QByteArray guid = "{00000000-0000-4000-8000-0000000000d1}";
    const QByteArray row = "m_typ^0|m_x^20|m_y^20|m_width^160|m_height^40|m_str_guid^{00000000-0000-4000-8000-"
                           "0000000000d2}|m_str_guid_parent_page^" + guid + "|m_str_name^Text|";
    const ZT_GUI_Control control(tt::fx(row.constData()));
    ZT_GUI_Page page;
    page.m_str_guid = guid;
    page.m_str_caption = "Seite";
    for (int i = 0; i < 4; ++i)
        page.*ZT_GUI_Page::size_fields()[i] = sizes[i];
    page.m_list_control.append(control);
    // The sizes as the record reads them (the working area at least the page).
    const ZT_GUI_Page read(page.serialize());
    CZT_Gui_Control_Container *canvas = open_page_file(path, "Seite", page);
    QVERIFY(canvas);
    QVERIFY(canvas->isVisible());
    const QSize shown(qMax(1, zt_size_pixels(read.m_width_virt)), qMax(1, zt_size_pixels(read.m_height_virt)));
    QCOMPARE(canvas->size(), shown);
    canvas->repaint();

    ZT_GUI_Control pasted = control;
    pasted.m_str_name = "Eingefuegt";
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(k_gui_clipboard_format), pasted.serialize() + '\0');
    QApplication::clipboard()->setMimeData(mime);
    QApplication::setActiveWindow(m_w);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    QTest::keyClick(m_w, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(canvas->m_list_controls.size(), 2);
    CZT_Gui_Control *copy = canvas->m_list_controls.last();
    QCOMPARE(copy->m_record.m_str_name, QByteArray("Eingefuegt"));
    const QRect g = copy->geometry();
    QVERIFY2(QRect(QPoint(0, 0), shown).contains(g.topLeft()) && g.width() <= 65536 && g.height() <= 65536,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
    canvas->repaint();
    QVERIFY(ot::screenshot(m_w, QStringLiteral("hostile_project/page_size ") + QTest::currentDataTag()));

    QVERIFY(m_w->project().save());
    QVERIFY(m_w->project().close());
    ZT_Project_Store s;
    QVERIFY(s.load(QFile::encodeName(path)));
    QCOMPARE(s.m_gui_pages.size(), 1);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(s.m_gui_pages[0].*ZT_GUI_Page::size_fields()[i], read.*ZT_GUI_Page::size_fields()[i]);
    QCOMPARE(s.m_gui_pages[0].m_list_control.size(), 2);
    s.close_project();
}

void Tst_Roundtrip::hostile_guids_kept()
{
    const QString path = m_host->working + QStringLiteral("Fremd.ztp");
    QVERIFY(write_named_project(path, "Fremd"));
    QList<QByteArray> controls, addrs;
    {
        ZT_Database db;
        QVERIFY(db.open(QFile::encodeName(path), false));
        const auto insert = [&db](const char *table, const char *visible) {
            return db.exec(QByteArray("INSERT INTO ") + table + "(DATA) VALUES('" + tt::fx(visible) + "')");
        };
        QVERIFY(insert("ZT_GUI_Page", "m_str_guid^{A}|m_str_caption^Wohnen|m_width^800|m_height^480|"));
        QVERIFY(insert("ZT_GUI_Page", "m_str_guid^{A}|m_str_caption^Keller|m_width^800|m_height^480|"));
        for (const char *row : {"m_typ^1|m_x^20|m_y^20|m_width^100|m_height^40|m_str_guid^{X}|"
                                "m_str_guid_parent_page^{A}|m_str_name^Eins|",
                                "m_typ^1|m_x^140|m_y^20|m_width^100|m_height^40|m_str_guid^{X}|"
                                "m_str_guid_parent_page^{A}|m_str_name^Zwei|",
                                "m_typ^1|m_x^260|m_y^20|m_width^100|m_height^40|m_str_guid^|"
                                "m_str_guid_parent_page^{A}|m_str_name^Drei|",
                                "m_typ^1|m_x^20|m_y^80|m_width^100|m_height^40|m_str_guid^{W}|"
                                "m_str_guid_parent_page^{WEG}|m_str_name^Waise|",
                                // Two holders in each other.
                                "m_typ^201|m_x^20|m_y^200|m_width^200|m_height^100|m_str_guid^{R1}|"
                                "m_str_guid_parent_page^{A}|m_str_guid_parent_control^{R2}|m_str_name^Ring1|",
                                "m_typ^201|m_x^240|m_y^200|m_width^200|m_height^100|m_str_guid^{R2}|"
                                "m_str_guid_parent_page^{A}|m_str_guid_parent_control^{R1}|m_str_name^Ring2|"})
            QVERIFY(insert("ZT_GUI_Control", row));
        QVERIFY(insert("ZT_LOGIC_Page", "m_str_guid^{L}|m_str_caption^Licht|"));
        QVERIFY(insert("ZT_LOGIC_Control", "m_typ^50|m_x^20|m_y^20|m_str_guid^{B}|m_str_guid_parent_page^{L}|"));
        QVERIFY(insert("ZT_LOGIC_Control", "m_typ^50|m_x^220|m_y^20|m_str_guid^{B}|m_str_guid_parent_page^{L}|"));
        QVERIFY(insert("ZT_ADDR", "m_addr_write^kaputt|m_str_comment^Kaputt|m_data_typ^1|"));
        QVERIFY(insert("ZT_ADDR", "m_addr_write^0/0/0|m_str_comment^Null|m_data_typ^1|"));
        db.close();
        controls = st_rows(path, "ZT_GUI_Control");
        addrs = st_rows(path, "ZT_ADDR");
    }
    m_w->slot_project_view(2);
    m_w->notices.clear();
    QVERIFY(m_w->project().open(path));
    QCoreApplication::processEvents();
    QCOMPARE(m_w->notices,
             QStringList{QStringLiteral(
                 "Die Projektdatei enthält Einträge, die nicht so übernommen werden konnten, wie sie gelesen wurden:\n"
                 "• Seiten mit leerer, fehlerhafter oder doppelter GUID, die eine neue GUID erhielten: 1\n"
                 "• Bedienelemente und Logiken mit leerer, fehlerhafter oder doppelter GUID, die eine neue GUID "
                 "erhielten: 3\n"
                 "• Elemente einer mehrfach vorhandenen Seiten-GUID, die auf der ersten dieser Seiten liegen: 5\n"
                 "• Bedienelemente, deren Seite es nicht gibt: 1\n"
                 "• Adresszeilen ohne lesbare Adresse: 2\n\n"
                 "Elemente ohne Seite und Adresszeilen ohne Adresse werden nicht angezeigt; beim Speichern bleiben "
                 "sie unverändert in der Datei.\n\n"
                 "Einzelheiten stehen in der Trace-Ausgabe.")});
    const QList<CZT_Gui_Control_Container *> pages = m_w->gui_form()->pages();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0]->m_list_controls.size(), 5);
    // Of the two holders one lies in the other, the other on the page.
    const QList<CZT_Gui_Control *> &shown = pages[0]->m_list_controls;
    QCOMPARE(shown[3]->parentWidget(), static_cast<QWidget *>(shown[4]));
    QCOMPARE(shown[4]->parentWidget(), static_cast<QWidget *>(pages[0]));
    QVERIFY(ot::screenshot(m_w, QStringLiteral("hostile_project/hostile_guids")));
    QCOMPARE(m_w->logic_form()->containers().value(0)->blocks().size(), 2);
    QVERIFY(m_w->project().save());
    QVERIFY(m_w->project().close());
    // Every row on disk: the pages' controls with GUIDs of their own, the
    // control of no page and the address rows as read.
    const QList<QByteArray> saved = st_rows(path, "ZT_GUI_Control");
    QCOMPARE(saved.size(), controls.size());
    QCOMPARE(saved.last(), controls[3]); // the control of no page
    QCOMPARE(st_rows(path, "ZT_GUI_Page").size(), 2);
    QCOMPARE(st_rows(path, "ZT_LOGIC_Control").size(), 2);
    QCOMPARE(st_rows(path, "ZT_ADDR"), addrs);
    ZT_Project_Store s;
    QVERIFY(s.load(QFile::encodeName(path)));
    QSet<QByteArray> guids;
    for (const ZT_GUI_Control &c : s.m_gui_pages.value(0).m_list_control)
        guids.insert(c.m_str_guid);
    QCOMPARE(guids.size(), 5);
    QVERIFY(guids.contains("{X}"));
    QVERIFY(s.m_gui_pages.value(0).m_str_guid != s.m_gui_pages.value(1).m_str_guid);
    QVERIFY(s.m_logic_pages.value(0).m_list_control.value(0).m_str_guid !=
            s.m_logic_pages.value(0).m_list_control.value(1).m_str_guid);
    s.close_project();
}

// A project of a newer version: its project record and a control record
// hold fields this version does not know. Opened in the window, the control
// moved with the arrow key and the second page's tab clicked, saved: both
// records carry the unknown fields again where they stood, with the moved
// place and the page last shown.
void Tst_Roundtrip::unknown_fields_kept()
{
    const QString path = m_host->working + QStringLiteral("Neuer.ztp");
    QVERIFY(write_named_project(path, "Neuer"));
    const QByteArray project = tt::fx(
        "m_tm_modified^1600000000.000000|m_str_gud^{00000000-0000-4000-8000-0000000000a1}|m_str_name^Neuer|"
        "m_str_comment^Alt|m_str_owner^Anna|m_str_filename^Neuer.ztp|m_last_page_gui^0|m_last_page_logic^0|"
        "m_last_page_hw_settings^0|m_mark_project_changed_on_clock^0|m_mark_project_changed_on_scene^0|"
        "m_new_last^7|");
    const char *control = "m_typ^1|m_activ^1|m_x^40|m_y^40|m_width^120|m_height^40|m_transparenz^100|"
                          "m_str_font^Arial,10,-1,0|m_align^132|m_text_offs_x^0|m_text_offs_y^0|"
                          "m_str_guid^{00000000-0000-4000-8000-0000000000c1}|"
                          "m_str_guid_parent_page^{00000000-0000-4000-8000-0000000000b1}|m_str_guid_parent_control^|"
                          "m_str_name^Eins|m_str_tooltip^Hallo|m_addr_disable^0/0/0|m_addr_hide^0/0/0|"
                          "m_list_param.m_use_it_0^1|m_list_param.m_str_value_0^Text|";
    {
        ZT_Database db;
        QVERIFY(db.open(QFile::encodeName(path), false));
        const auto insert = [&db](const char *table, const QByteArray &text) {
            return db.exec(QByteArray("DELETE FROM ") + table) &&
                   db.exec(QByteArray("INSERT INTO ") + table + "(DATA) VALUES('" + text + "')");
        };
        QVERIFY(insert("ZT_PROJECT", project));
        QVERIFY(insert("ZT_GUI_Control", tt::fx(control)));
        QVERIFY(db.exec("INSERT INTO ZT_GUI_Page(DATA) VALUES('" +
                        tt::fx("m_str_guid^{00000000-0000-4000-8000-0000000000b1}|m_str_caption^Eins|") + "')"));
        QVERIFY(db.exec("INSERT INTO ZT_GUI_Page(DATA) VALUES('" +
                        tt::fx("m_str_guid^{00000000-0000-4000-8000-0000000000b2}|m_str_caption^Zwei|") + "')"));
        db.close();
    }
    m_w->slot_project_view(2);
    QVERIFY(m_w->project().open(path));
    QCoreApplication::processEvents();
    const QList<CZT_Gui_Control_Container *> pages = m_w->gui_form()->pages();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0]->m_list_controls.size(), 1);
    CZT_Gui_Control *shown = pages[0]->m_list_controls[0];
    QApplication::setActiveWindow(m_w);
    QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QVERIFY(shown->is_selected());
    QTest::keyClick(shown, Qt::Key_Right);
    const int moved = shown->m_record.m_x;
    QVERIFY(moved > 40);
    QTabBar *bar = m_w->gui_form()->tab_widget()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    QCOMPARE(m_w->gui_form()->tab_widget()->currentIndex(), 1);
    QVERIFY(m_w->project().save());
    QVERIFY(m_w->project().close());

    const QList<QByteArray> controls = st_rows(path, "ZT_GUI_Control");
    QCOMPARE(controls.size(), 1);
    // The control class declares its link and parameters: written after
    // the fields read.
    const QByteArray written = tt::visible(controls[0]);
    QByteArray expected = QByteArray(control).replace("m_x^40|", "m_x^" + QByteArray::number(moved) + '|');
    expected.truncate(expected.indexOf("m_list_param."));
    QVERIFY2(written.startsWith(expected), written.constData());
    QVERIFY2(written.contains("|m_list_param.m_use_it_0^1|m_list_param.m_str_value_0^Text|"), written.constData());
    const QList<QByteArray> projects = st_rows(path, "ZT_PROJECT");
    QCOMPARE(projects.size(), 1);
    const QByteArray saved = tt::visible(projects[0]);
    QVERIFY2(saved.contains("|m_str_comment^Alt|m_str_owner^Anna|m_str_filename^"), saved.constData());
    QVERIFY2(saved.contains("|m_last_page_gui^1|"), saved.constData());
    QVERIFY2(saved.endsWith("m_mark_project_changed_on_scene^0|m_new_last^7|"), saved.constData());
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
        QVERIFY(ot::screenshot(m_w, QStringLiteral("project_limits/visual_page_without_guid")));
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
