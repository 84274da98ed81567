// A visual page whose own size in the project file lies at an end of the
// int range (a damaged or hostile file), in the real workbench window:
// opened, painted and pasted onto without a wrapped number (the sanitizers
// watch), and a save writes the page's sizes as they were read.
#include <QtTest>

#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <limits>

#include "editor/zt_gui_main_form.h"
#include "gui/framework/zt_bounded_number.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "project_test_host.h"
#include "shell/zt_dlg_settings.h"
#include "store/zt_project_store.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_forgel_main_dev.h"

namespace {

// The workbench window; its questions are answered No and kept.
class Size_Dev : public CZT_Forgel_Main_Dev {
public:
    explicit Size_Dev(ZT_Project_Host *host) : CZT_Forgel_Main_Dev(nullptr, host) {}
    QStringList asked;

protected:
    QMessageBox::StandardButton ask(const QString &text, QMessageBox::StandardButtons) override
    {
        // Keeping the text lets page_size_at_the_ends check at its end that no question came up.
        asked << text;
        return QMessageBox::No;
    }
};

// Counts the paint events of the objects it filters.
class Paint_Counter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        // False passes the event on, so the watched canvas still runs its own paint code.
        return false;
    }
};

} // namespace

// One window and one host serve all rows: initTestCase builds them, each row writes, opens, saves
// and closes its own project in them, and cleanupTestCase frees them.
class Tst_Page_Size : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void page_size_at_the_ends_data();
    void page_size_at_the_ends();

private:
    QTemporaryDir *m_dir = nullptr;
    Project_Test_Host *m_host = nullptr;
    Size_Dev *m_w = nullptr;
    ot::Box_Watcher *m_boxes = nullptr;
};

void Tst_Page_Size::initTestCase()
{
    m_dir = new QTemporaryDir;
    m_host = new Project_Test_Host(m_dir->path());
    reset_workbench_settings(m_host->working);
    m_boxes = new ot::Box_Watcher;
    // Set before the window is built, so that a project dialog coming up in the constructor ends
    // at once with 0 (rejected) instead of waiting for a user. The hook is taken out again right
    // after.
    m_host->fill_dialog = [](QDialog *dlg) {
        if (qobject_cast<CZT_Dlg_Project_Open *>(dlg))
            dlg->done(0);
    };
    m_w = new Size_Dev(m_host);
    m_host->fill_dialog = nullptr;
    m_w->resize(1200, 800);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
}

void Tst_Page_Size::cleanupTestCase()
{
    // The window holds a pointer to the host, so it goes first. The directory goes last, since its
    // destructor removes the files the others worked on.
    delete m_w;
    delete m_boxes;
    delete m_host;
    delete m_dir;
}

void Tst_Page_Size::page_size_at_the_ends_data()
{
    // The smallest int is -2147483648; negating it or subtracting 1 from it already leaves the int
    // range.
    const int small = std::numeric_limits<int>::min(), big = std::numeric_limits<int>::max();
    QTest::addColumn<QList<int>>("sizes"); // width, height, working width, working height
    QTest::newRow("width") << QList<int>{small, 576, small, 576};
    QTest::newRow("height") << QList<int>{1024, small, 1024, small};
    QTest::newRow("both") << QList<int>{small, small, small, small};
    QTest::newRow("both, working area normal") << QList<int>{small, small, 1100, 700};
    QTest::newRow("largest") << QList<int>{big, big, big, big};
}

void Tst_Page_Size::page_size_at_the_ends()
{
    QFETCH(QList<int>, sizes);
    const QString path = m_host->working + QStringLiteral("Seite.ztp");
    // The rows share one file name, so what the row before left must go before the store loads
    // this path.
    zt_remove_database_files(QFile::encodeName(path));
    ZT_GUI_Page page;
    page.m_str_guid = "{00000000-0000-4000-8000-0000000000d1}";
    page.m_str_caption = "Seite";
    ZT_GUI_Control control;
    control.m_typ = 0;
    control.m_x = 20;
    control.m_y = 20;
    control.m_width = 160;
    control.m_height = 40;
    control.m_str_guid = "{00000000-0000-4000-8000-0000000000d2}";
    control.m_str_guid_parent_page = page.m_str_guid;
    control.m_str_name = "Text";
    page.m_list_control.append(control);
    QByteArray page_row;
    {
        ZT_Project_Store s;
        QVERIFY(s.load(QFile::encodeName(path)));
        s.create_tables();
        s.m_project.m_str_name = "Seite";
        s.m_gui_pages.append(page);
        // The sizes as another tool wrote them (the record reads the working
        // area as at least the page).
        for (int i = 0; i < 4; ++i)
            s.m_gui_pages[0].*ZT_GUI_Page::size_fields()[i] = sizes[i];
        // Taken before the save, this row is later parsed into the expected sizes, independently
        // of the file and the window.
        page_row = s.m_gui_pages[0].serialize();
        QVERIFY(s.save(false, true));
        s.close_project();
    }
    m_w->slot_project_view(2);
    QVERIFY(m_w->project().open(path));
    QCoreApplication::processEvents();
    const QList<CZT_Gui_Control_Container *> pages = m_w->gui_form()->pages();
    QCOMPARE(pages.size(), 1);
    CZT_Gui_Control_Container *canvas = pages[0];
    QVERIFY(canvas->isVisible());
    // The page shows at its bounded size.
    ZT_GUI_Page read(page_row);
    // Any result below 1 is expected to show as 1 pixel. The working area counts here, not the
    // page's own width and height.
    const int shown_w = qMax(1, zt_size_pixels(read.m_width_virt)), shown_h = qMax(1, zt_size_pixels(read.m_height_virt));
    QCOMPARE(canvas->size(), QSize(shown_w, shown_h));
    Paint_Counter paints;
    canvas->installEventFilter(&paints);
    // repaint() paints at once, where update() would only queue it, so the count can be checked on
    // the next line.
    canvas->repaint();
    QVERIFY(paints.count > 0);

    // A copy of the control pasted onto the page.
    ZT_GUI_Control pasted = control;
    pasted.m_str_name = "Eingefuegt";
    auto *mime = new QMimeData;
    // The payload is the serialized record plus one zero byte.
    mime->setData(QString::fromLatin1(k_gui_clipboard_format), pasted.serialize() + '\0');
    // The clipboard takes ownership of the mime object, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    QApplication::setActiveWindow(m_w);
    // The point (0, 0) lies inside even a page of 1x1 pixel and outside the control, which starts
    // at 20,20.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    QTest::keyClick(m_w, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(canvas->m_list_controls.size(), 2);
    // The copy carries the same GUID as the original, so it is told apart by its place at the end
    // and by its name.
    CZT_Gui_Control *copy = canvas->m_list_controls.last();
    QCOMPARE(copy->m_record.m_str_name, QByteArray("Eingefuegt"));
    const QRect g = copy->geometry();
    // Only the corner is held to the page: on a page 1 pixel wide x may be 0 or 1, while a copy
    // 160 wide may still reach past the edge.
    QVERIFY2(g.x() >= 0 && g.y() >= 0 && g.x() <= shown_w && g.y() <= shown_h && g.width() <= 65536 &&
                 g.height() <= 65536,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
    canvas->repaint();
    canvas->removeEventFilter(&paints);

    QVERIFY(m_w->project().save());
    QVERIFY(m_w->project().close());
    ZT_Project_Store s;
    QVERIFY(s.load(QFile::encodeName(path)));
    QCOMPARE(s.m_gui_pages.size(), 1);
    const ZT_GUI_Page &saved = s.m_gui_pages[0];
    // Compared with the sizes as the record reads them, not with the raw row, so a working area
    // raised while reading does not count as a change.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(saved.*ZT_GUI_Page::size_fields()[i], read.*ZT_GUI_Page::size_fields()[i]);
    QCOMPARE(saved.m_list_control.size(), 2);
    s.close_project();
    // The list is never cleared between rows, so a question asked in one row also fails the rows
    // after it.
    QVERIFY(m_w->asked.isEmpty());
}

TARNO_TEST_MAIN(Tst_Page_Size)
#include "tst_page_size.moc"
