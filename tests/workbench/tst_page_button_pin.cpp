// The page-change button's "Pin" row in the real workbench window: the
// user selects the button, types into the row, presses Return and Ctrl+S;
// the file on disk holds a new PIN only when four digits were typed.
#include <QtTest>

#include <QLineEdit>
#include <QTabBar>
#include <QTreeWidget>
#include <QTemporaryDir>

#include "editor/zt_dlg_gui_control_properties.h"
#include "editor/zt_gui_main_form.h"
#include "gui/classic/zt_gui_control_button_seitenwechsel.h"
#include "gui/framework/zt_gui_control_container.h"
#include "support/gui_records.h"
#include "support/test_registry.h"
#include "workbench_test_window.h"

namespace {

const QByteArray k_page_guid = "{00000000-0000-4000-8000-0000000000a1}";
const QByteArray k_button_guid = "{00000000-0000-4000-8000-0000000000b1}";
const QByteArray k_old_pin = "4711";

class Pin_Dev : public CZT_Forgel_Main_Dev {
public:
    explicit Pin_Dev(ZT_Project_Host *host) : CZT_Forgel_Main_Dev(nullptr, host) {}
    QStringList asked;

protected:
    QMessageBox::StandardButton ask(const QString &text, QMessageBox::StandardButtons) override
    {
        asked << text;
        return QMessageBox::No;
    }
    void notice(const QString &) override {}
};

// A project with one page holding a page-change button with a PIN.
bool write_button_project(const QString &path, const QByteArray &pin)
{
    return write_haus_project(path, [&pin](ZT_Project_Store &s) {
        s.m_project.m_str_gud = "{00000000-0000-4000-8000-000000000001}";
        ZT_GUI_Page page;
        page.m_str_guid = k_page_guid;
        page.m_str_caption = "Wohnen";
        page.m_width = 800;
        page.m_height = 480;
        page.m_list_control.append(tt::page_change_button(k_button_guid, k_page_guid, 40, 40, pin));
        s.m_gui_pages.append(page);
    });
}

// The button's PIN as the file holds it, read by a connection of its own.
QByteArray pin_on_disk(const QString &path)
{
    ZT_Project_Store s;
    if (!s.load(QFile::encodeName(path)))
        return "no file";
    QByteArray out = "no button";
    for (const ZT_GUI_Page &p : s.m_gui_pages)
        for (const ZT_GUI_Control &c : p.m_list_control)
            if (c.m_str_guid == k_button_guid)
                out = c.m_list_param.value(12).m_str_value;
    s.close_project();
    return out;
}

} // namespace

class Tst_Page_Button_Pin : public QObject {
    Q_OBJECT
private slots:
    void typed_and_saved_data();
    void typed_and_saved();
};

void Tst_Page_Button_Pin::typed_and_saved_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("end"); // the key that leaves the row
    QTest::addColumn<QByteArray>("stored");
    const int ret = Qt::Key_Return, tab = Qt::Key_Tab;
    QTest::newRow("four digits") << "1234" << ret << QByteArray("1234");
    QTest::newRow("three digits") << "123" << ret << k_old_pin;
    QTest::newRow("three digits, Tab") << "123" << tab << k_old_pin;
    QTest::newRow("two digits") << "12" << ret << k_old_pin;
    QTest::newRow("one digit") << "9" << ret << k_old_pin;
    QTest::newRow("three among letters") << "1a2b3" << ret << k_old_pin;
    QTest::newRow("five digits, four taken") << "12345" << ret << QByteArray("1234");
    QTest::newRow("four digits, Tab") << "0815" << tab << QByteArray("0815");
    QTest::newRow("emptied: no PIN") << "" << ret << QByteArray();
    QTest::newRow("emptied: no PIN, Tab") << "" << tab << QByteArray();
}

void Tst_Page_Button_Pin::typed_and_saved()
{
    QFETCH(QString, typed);
    QFETCH(int, end);
    QFETCH(QByteArray, stored);
    QTemporaryDir dir;
    Project_Test_Host host(dir.path());
    reset_workbench_settings(host.working);
    const QString path = host.working + QStringLiteral("Haus.ztp");
    QVERIFY(write_button_project(path, k_old_pin));

    Pin_Dev w = with_manager_left(host, [&host] { return Pin_Dev(&host); });
    QVERIFY(w.project().open(path));
    w.slot_project_view(2);
    w.resize(1400, 900);
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    CZT_Gui_Control_Container *page = w.gui_form()->pages().value(0);
    QVERIFY(page);
    CZT_Gui_Control *button = nullptr;
    for (CZT_Gui_Control *c : page->m_list_controls)
        if (c->m_record.m_str_guid == k_button_guid)
            button = c;
    QVERIFY(qobject_cast<CZT_Gui_Control_Button_Seitenwechsel *>(button));

    // Selected by a click; the panel shows its rows.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    auto *panel = w.findChild<CZT_Dlg_GUI_Control_Properties *>();
    QVERIFY(panel);
    QCOMPARE(panel->shown_control(), button);
    // The user brings the panel to the front by its tab.
    QTabBar *tabs = nullptr;
    int tab = -1;
    for (QTabBar *bar : w.findChildren<QTabBar *>())
        for (int i = 0; i < bar->count() && bar->isVisible(); ++i)
            if (bar->tabText(i) == QLatin1String("Eigenschaften"))
                tabs = bar, tab = i;
    if (tabs)
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    QCoreApplication::processEvents();
    auto *row = qobject_cast<QLineEdit *>(panel->editor_of_param(12));
    QVERIFY(row);
    // ... and opens the group "Seitenwechsel" with a click and the Right key.
    QTreeWidget *tree = panel->tree();
    const QList<QTreeWidgetItem *> groups = tree->findItems(QStringLiteral("Seitenwechsel"), Qt::MatchExactly, 0);
    QCOMPARE(groups.size(), 1);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(groups[0]).center());
    QTest::keyClick(tree, Qt::Key_Right);
    QCoreApplication::processEvents();
    QVERIFY(row->isVisible());
    QCOMPARE(row->text(), QString::fromLatin1(k_old_pin));

    // The old PIN cleared with the keys, the new one typed, the row left.
    QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    QVERIFY(row->hasFocus());
    QTest::keyClick(row, Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(row, Qt::Key_Backspace);
    QTest::keyClicks(row, typed);
    QTest::keyClick(row, Qt::Key(end));
    QCOMPARE(row->hasFocus(), end == Qt::Key_Return);
    QCOMPARE(button->get_param(12).toUtf8(), stored);
    // The row shows what is stored.
    QCOMPARE(row->text().toUtf8(), stored);

    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!w.is_modified());
    QCOMPARE(pin_on_disk(path), stored);
    QCOMPARE(w.asked, QStringList());
}

TARNO_TEST_MAIN(Tst_Page_Button_Pin)
#include "tst_page_button_pin.moc"
