// The time-switch page against the fake controller: record and tree both
// ways, the tree's commands, copy, cut and paste, the editor's handlers on
// several selected items, the scene menu, the group names and their dialog,
// the record cycle (180, 182) and the way in from the search dock.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "address/zt_dlg_dock_address_drop_label.h"
#include "hardware/controller/zt_hw_clock_columns.h"
#include "hardware/controller/zt_hw_settings_clock.h"
#include "hardware/controller/zt_hw_settings_clock_edit_status.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

using namespace zt_clock;
using Timer = ZT_Settings_Clock::Timer;
using Clock = ZT_Settings_Clock::Clock;

namespace {

// The first two are given to scenes by add_scenes(); the third belongs to no scene and serves for
// a reference that leads nowhere.
const char k_scene_morning[] = "{5c1e0000-0000-0000-0000-000000000001}";
const char k_scene_evening[] = "{5c1e0000-0000-0000-0000-000000000002}";
const char k_scene_gone[] = "{5c1e0000-0000-0000-0000-0000000000ff}";

// days: record indexes (0 Sunday .. 6 Saturday).
Timer weekly(int hour, int minute, std::initializer_list<int> days, double value = 0)
{
    Timer t;
    t.m_str_name = "Woche";
    t.m_hour = hour;
    t.m_minute = minute;
    t.m_value = value;
    // Days not named stay at the default, so an empty list gives a switching time that has no
    // weekday set.
    for (int d : days)
        t.m_fwekday[d] = true;
    return t;
}

// Makes a switching time of type 1, the kind with a date. The year is stored in both cases;
// use_year decides whether it counts, which shows as "24.12.2024" or "24.12" in the tree.
Timer dated(int year, int month, int day, int hour, int minute, bool use_year)
{
    Timer t;
    t.m_typ = 1;
    t.m_str_name = use_year ? "Heiligabend 2024" : "Heiligabend";
    t.m_year = year;
    t.m_month = month;
    t.m_day = day;
    t.m_hour = hour;
    t.m_minute = minute;
    t.m_use_year = use_year ? 1 : 0;
    return t;
}

// Sets name, GUID and switching times and leaves the rest at the defaults; a caller that needs
// addresses or an inactive clock sets them afterwards.
Clock clock_of(const char *name, const char *guid, std::initializer_list<Timer> timers)
{
    Clock c;
    c.m_str_name = name;
    c.m_str_guid = guid;
    c.m_list_timer = timers;
    return c;
}

// Two clocks: "Licht" active writing 1/1/1 with a weekly (Monday and
// Saturday, 21.5, group 2, a known scene) and a date switching time with
// year (an unknown scene); "Heizung" inactive with lock 2/2/2 inverted and a
// date switching time without year.
ZT_Settings_Clock sample()
{
    ZT_Settings_Clock r;
    r.m_use_it = 1;
    r.m_addr_db_group = ZT_Addr(1, 2, 3);
    Timer w = weekly(6, 15, {1, 6}, 21.5);
    w.m_group = 2;
    w.m_use_group = 1;
    w.m_str_scene = k_scene_evening;
    Timer d = dated(2024, 12, 24, 7, 30, true);
    d.m_str_scene = k_scene_gone;
    d.m_value = 1;
    Clock a = clock_of("Licht", "{c10c0000-0000-0000-0000-00000000000a}", {w, d});
    a.m_addr_db_write = ZT_Addr(1, 1, 1);
    Clock b = clock_of("Heizung", "{c10c0000-0000-0000-0000-00000000000b}", {dated(2024, 12, 24, 7, 30, false)});
    b.m_active = 0;
    b.m_addr_db_write = ZT_Addr(3, 0, 7);
    b.m_addr_db_lock = ZT_Addr(2, 2, 2);
    b.m_addr_db_lock_invert_ = 1;
    r.m_list_clock = {a, b};
    r.serialize();
    return r;
}

// The order matters, because the page numbers scenes by their position: "Morgen" becomes "1:
// Morgen" and "Abend" becomes "2: Abend".
void add_scenes(ZT_Settings_Scene &scenes)
{
    ZT_Settings_Scene::Scene s1;
    s1.m_str_name = "Morgen";
    s1.m_str_guid = k_scene_morning;
    ZT_Settings_Scene::Scene s2;
    s2.m_str_name = "Abend";
    s2.m_str_guid = k_scene_evening;
    scenes.m_list_scene = {s1, s2};
}

// Icons have no comparison of their own, so both sides are drawn at 16 by 16 and compared as
// pixels.
QImage icon_image(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Tests read this before and after the action and accept either value, as the minute may change in
// between: 12:59 before and 13:00 after are both right.
QString hhmm_now()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm"));
}

// The page's widgets, found by their object names.
struct Clock_Form {
    // Each pointer stays null if the page has no widget of that name and type. The names must
    // match the object names in the page's form exactly.
    QCheckBox *m_checkBox_clock_aktiv = nullptr;
    QCheckBox *m_checkBox_mo = nullptr;
    QCheckBox *m_checkBox_sa = nullptr;
    QCheckBox *m_checkBox_so = nullptr;
    QCheckBox *m_checkBox_sperre_invert = nullptr;
    QCheckBox *m_checkBox_use_year = nullptr;
    QCheckBox *m_checkbox_useit = nullptr;
    QComboBox *m_comboBox_tm_group = nullptr;
    QComboBox *m_comboBox_tm_typ_tm = nullptr;
    QDateTimeEdit *m_dateTimeEdit_tm_date = nullptr;
    QDoubleSpinBox *m_doubleSpinBox_tm_value = nullptr;
    QFrame *m_frame_bg = nullptr;
    QLabel *m_label_scene = nullptr;
    QLineEdit *m_lineEdit_clock_name = nullptr;
    QLineEdit *m_lineEdit_timer_name = nullptr;
    QPushButton *m_pushButton_time = nullptr;
    QPushButton *m_pushButton_today = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QStackedWidget *m_stackedWidget_timer = nullptr;
    QTimeEdit *m_timeEdit_tm_time = nullptr;
    QToolButton *m_toolButton_add_clock = nullptr;
    QToolButton *m_toolButton_add_tm = nullptr;
    QToolButton *m_toolButton_down = nullptr;
    QToolButton *m_toolButton_remove = nullptr;
    QToolButton *m_toolButton_remove_addr_group = nullptr;
    QToolButton *m_toolButton_remove_addr_value = nullptr;
    QToolButton *m_toolButton_remove_scene = nullptr;
    QToolButton *m_toolButton_select_scene = nullptr;
    QToolButton *m_toolButton_status_edit = nullptr;
    QToolButton *m_toolButton_up = nullptr;

    // Looks the widgets up once. The page owns them, so this object must not be used after its
    // page is gone.
    explicit Clock_Form(QWidget *page)
    {
        m_checkBox_clock_aktiv = page->findChild<QCheckBox *>(QStringLiteral("m_checkBox_clock_aktiv"));
        m_checkBox_mo = page->findChild<QCheckBox *>(QStringLiteral("m_checkBox_mo"));
        m_checkBox_sa = page->findChild<QCheckBox *>(QStringLiteral("m_checkBox_sa"));
        m_checkBox_so = page->findChild<QCheckBox *>(QStringLiteral("m_checkBox_so"));
        m_checkBox_sperre_invert = page->findChild<QCheckBox *>(QStringLiteral("m_checkBox_sperre_invert"));
        m_checkBox_use_year = page->findChild<QCheckBox *>(QStringLiteral("m_checkBox_use_year"));
        m_checkbox_useit = page->findChild<QCheckBox *>(QStringLiteral("m_checkbox_useit"));
        m_comboBox_tm_group = page->findChild<QComboBox *>(QStringLiteral("m_comboBox_tm_group"));
        m_comboBox_tm_typ_tm = page->findChild<QComboBox *>(QStringLiteral("m_comboBox_tm_typ_tm"));
        m_dateTimeEdit_tm_date = page->findChild<QDateTimeEdit *>(QStringLiteral("m_dateTimeEdit_tm_date"));
        m_doubleSpinBox_tm_value = page->findChild<QDoubleSpinBox *>(QStringLiteral("m_doubleSpinBox_tm_value"));
        m_frame_bg = page->findChild<QFrame *>(QStringLiteral("m_frame_bg"));
        m_label_scene = page->findChild<QLabel *>(QStringLiteral("m_label_scene"));
        m_lineEdit_clock_name = page->findChild<QLineEdit *>(QStringLiteral("m_lineEdit_clock_name"));
        m_lineEdit_timer_name = page->findChild<QLineEdit *>(QStringLiteral("m_lineEdit_timer_name"));
        m_pushButton_time = page->findChild<QPushButton *>(QStringLiteral("m_pushButton_time"));
        m_pushButton_today = page->findChild<QPushButton *>(QStringLiteral("m_pushButton_today"));
        m_stackedWidget = page->findChild<QStackedWidget *>(QStringLiteral("m_stackedWidget"));
        m_stackedWidget_timer = page->findChild<QStackedWidget *>(QStringLiteral("m_stackedWidget_timer"));
        m_timeEdit_tm_time = page->findChild<QTimeEdit *>(QStringLiteral("m_timeEdit_tm_time"));
        m_toolButton_add_clock = page->findChild<QToolButton *>(QStringLiteral("m_toolButton_add_clock"));
        m_toolButton_add_tm = page->findChild<QToolButton *>(QStringLiteral("m_toolButton_add_tm"));
        m_toolButton_down = page->findChild<QToolButton *>(QStringLiteral("m_toolButton_down"));
        m_toolButton_remove = page->findChild<QToolButton *>(QStringLiteral("m_toolButton_remove"));
        m_toolButton_remove_addr_group = page->findChild<QToolButton *>(QStringLiteral("m_toolButton_remove_addr_group"));
        m_toolButton_remove_addr_value = page->findChild<QToolButton *>(QStringLiteral("m_toolButton_remove_addr_value"));
        m_toolButton_remove_scene = page->findChild<QToolButton *>(QStringLiteral("m_toolButton_remove_scene"));
        m_toolButton_select_scene = page->findChild<QToolButton *>(QStringLiteral("m_toolButton_select_scene"));
        m_toolButton_status_edit = page->findChild<QToolButton *>(QStringLiteral("m_toolButton_status_edit"));
        m_toolButton_up = page->findChild<QToolButton *>(QStringLiteral("m_toolButton_up"));
    }
};

} // namespace

// Each test starts with a hidden page over a fresh rig. The usual path is load(), some actions on
// tree and editor, then leave(), which makes the page store the tree into the record.
class Tst_Clock : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HW_Test_Rig> m_rig;
    // Uses the rig's host and store, hence declared after the rig and reset before it.
    std::unique_ptr<CZT_HW_Settings_Clock> m_page;

    // Holds plain pointers into m_page and has to be renewed whenever the page is.
    std::unique_ptr<Clock_Form> m_form;

    Clock_Form *ui() const { return m_form.get(); }
    QTreeWidget *tree() const { return m_page->tree(); }
    // The record in the store itself, not a copy; changes made by the page at once or on leaving
    // can be seen here.
    ZT_Settings_Clock &record() const { return m_rig->store.m_settings_clock; }
    QTreeWidgetItem *top(int i) const { return tree()->topLevelItem(i); }

    // The record in use (the page's frame enabled), shown.
    void load(ZT_Settings_Clock r)
    {
        // The parameter is a copy, so setting the flag leaves the caller's record as it was.
        r.m_use_it = 1;
        // The record goes in as text, so every test also passes through writing and parsing. It
        // must be there before show(), which fills the tree from it.
        record().set_text(r.serialize());
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    void load_sample() { load(sample()); }
    // The page shown, active, its tree with the keyboard focus.
    void focus_tree()
    {
        // A widget can have the focus only in the active window. The edit commands need the tree's
        // focus, so tests of copy, cut, paste and delete call this first.
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        tree()->setFocus();
        QVERIFY(tree()->hasFocus());
    }
    // Makes the item current without changing the selection.
    void make_current(QTreeWidgetItem *item)
    {
        // The editor follows the current item while edits go to the selected ones; NoUpdate lets a
        // test set the two apart.
        tree()->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    }
    void select_only(const QList<QTreeWidgetItem *> &items, QTreeWidgetItem *current)
    {
        // Gives an exact selection with a current item of the caller's choice, which need not be
        // among the selected. Setting the current item first keeps it from disturbing the rows
        // selected after it.
        tree()->clearSelection();
        make_current(current);
        for (QTreeWidgetItem *i : items)
            i->setSelected(true);
    }
    // Leaves the page and returns the record as stored.
    ZT_Settings_Clock &leave()
    {
        // Hiding triggers the storing. The result is a reference to the live record, so a later
        // change to the store shows in it as well.
        m_page->hide();
        return record();
    }

private slots:
    // The scenes are put into the store before the page is built. The record stays at its defaults
    // until a test calls load().
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
        add_scenes(m_rig->store.m_settings_scene);
        m_page.reset(new CZT_HW_Settings_Clock(nullptr, &m_rig->host));
        m_page->resize(900, 560);
        // Needs the finished page, because the lookup runs once in the constructor.
        m_form.reset(new Clock_Form(m_page.get()));
        m_rig->route_to(m_page.get());
    }
    // The form's pointers go first, then the page, then the rig whose host and store the page
    // uses.
    void cleanup()
    {
        m_form.reset();
        m_page.reset();
        m_rig.reset();
    }

    // The table must be in column order without gaps, since a row's index is used as its column.
    // Hidden columns carry record fields that the user does not see.
    void column_table()
    {
        const QVector<Column_Row> &rows = columns();
        QCOMPARE(rows.size(), int(k_column_count));
        QStringList shown;
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i).column, i);
            QCOMPARE(tree()->isColumnHidden(i), !rows.at(i).shown);
            if (rows.at(i).shown)
                shown << tree()->headerItem()->text(i);
        }
        // Three visible columns; time and value are texts made for display, while the fields
        // behind them sit in the hidden columns.
        QCOMPARE(shown, (QStringList{"Name", "Zeit", "Wert"}));
        QCOMPARE(tree()->headerItem()->text(col_guid), QStringLiteral("Col_Guid"));
        QCOMPARE(tree()->headerItem()->text(24), QStringLiteral("Col_Tm_m_fwekday_6_so"));
        // Monday .. Saturday are record days 1 .. 6, Sunday is 0.
        for (int c = col_monday; c <= col_sunday; ++c)
            QCOMPARE(rows.at(c).weekday, (c - col_monday + 1) % 7);
    }

    // Follows the sample from record to tree: clocks as top rows, switching times as their
    // children, and the formatted texts of both.
    void record_to_tree()
    {
        load_sample();
        QCOMPARE(tree()->topLevelItemCount(), 2);
        // Nothing is current after loading, so the editor shows its empty page.
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_Clock::k_page_empty));
        QVERIFY(ui()->m_checkbox_useit->isChecked());
        QVERIFY(ui()->m_frame_bg->isEnabled());
        QCOMPARE(m_page->group_label()->address(), ZT_Addr(1, 2, 3));
        // The sample sets no names of its own, so these are the five default groups, "Urlaub"
        // being the last with index 4.
        QCOMPARE(ui()->m_comboBox_tm_group->count(), 5);
        QCOMPARE(ui()->m_comboBox_tm_group->itemText(4), QStringLiteral("Urlaub"));

        QTreeWidgetItem *a = top(0);
        QTreeWidgetItem *b = top(1);
        QCOMPARE(a->type(), int(k_clock));
        QCOMPARE(a->text(col_name), QStringLiteral("Licht"));
        QCOMPARE(a->text(col_active), QStringLiteral("1"));
        QCOMPARE(a->text(col_addr_write), QStringLiteral("1/1/1"));
        // An address never set reads 0/0/0 after loading, whereas one emptied with the button
        // reads as an empty text. Both are stored as ZT_Addr().
        QCOMPARE(a->text(col_addr_lock), QStringLiteral("0/0/0"));
        QCOMPARE(b->text(col_active), QStringLiteral("0"));
        QCOMPARE(b->text(col_addr_lock), QStringLiteral("2/2/2"));
        QCOMPARE(b->text(col_lock_invert), QStringLiteral("1"));
        QCOMPARE(icon_image(a->icon(0)), icon_image(QIcon(QStringLiteral(":/images/icons/uhr.png"))));
        // The icon depends on the active flag: "Licht" is active and has the clock, "Heizung" is
        // not and has the cancel sign.
        QCOMPARE(icon_image(b->icon(0)), icon_image(QIcon(QStringLiteral(":/images/icons/cancel.png"))));
        // Two icons that failed to load would compare as equal, so one must be shown to hold a
        // picture.
        QVERIFY(!icon_image(a->icon(0)).isNull());

        QCOMPARE(a->childCount(), 2);
        QTreeWidgetItem *w = a->child(0);
        QCOMPARE(w->type(), int(k_timer));
        QCOMPARE(w->text(col_time), QStringLiteral("06:15"));
        QCOMPARE(w->text(col_value), QStringLiteral("21.5"));
        QCOMPARE(w->text(col_group), QStringLiteral("2"));
        QCOMPARE(w->text(col_scene), QString::fromLatin1(k_scene_evening));
        QCOMPARE(w->text(col_monday), QStringLiteral("1"));
        QCOMPARE(w->text(col_monday + 5), QStringLiteral("1")); // Saturday
        QCOMPARE(w->text(col_sunday), QStringLiteral("0"));
        // The year appears because m_use_year is 1. The same date in "Heizung" has it at 0 and
        // ends after the month.
        QCOMPARE(a->child(1)->text(col_time), QStringLiteral("07:30 - 24.12.2024"));
        QCOMPARE(b->child(0)->text(col_time), QStringLiteral("07:30 - 24.12"));
    }

    // Moves the current row through a clock, a weekly time and two dated ones and checks that the
    // editor changes its page and its contents each time.
    void editor_shows_items()
    {
        load_sample();
        // This makes the row current and selects it, and the change of the current row is what
        // fills the editor.
        tree()->setCurrentItem(top(1));
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_Clock::k_page_clock));
        QCOMPARE(ui()->m_lineEdit_clock_name->text(), QStringLiteral("Heizung"));
        QVERIFY(!ui()->m_checkBox_clock_aktiv->isChecked());
        QCOMPARE(m_page->write_label()->address(), ZT_Addr(3, 0, 7));
        QCOMPARE(m_page->lock_label()->address(), ZT_Addr(2, 2, 2));
        QVERIFY(ui()->m_checkBox_sperre_invert->isChecked());
        QVERIFY(ui()->m_toolButton_add_tm->isEnabled());

        tree()->setCurrentItem(top(0)->child(0));
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_Clock::k_page_timer));
        // The inner stack follows the type of the switching time: type 0 shows time and weekdays,
        // type 1 shows a date field.
        QCOMPARE(ui()->m_stackedWidget_timer->currentIndex(), int(CZT_HW_Settings_Clock::k_time_weekly));
        QCOMPARE(ui()->m_timeEdit_tm_time->time(), QTime(6, 15));
        QVERIFY(ui()->m_checkBox_mo->isChecked());
        QVERIFY(ui()->m_checkBox_sa->isChecked());
        QVERIFY(!ui()->m_checkBox_so->isChecked());
        QCOMPARE(ui()->m_doubleSpinBox_tm_value->value(), 21.5);
        QCOMPARE(ui()->m_comboBox_tm_group->currentIndex(), 2);
        QVERIFY(ui()->m_comboBox_tm_group->isEnabled());
        // The label is the scene's position counted from 1 and its name; the GUID that is actually
        // stored is kept in the tooltip.
        QCOMPARE(ui()->m_label_scene->text(), QStringLiteral("2: Abend"));
        QCOMPARE(ui()->m_label_scene->toolTip(), QString::fromLatin1(k_scene_evening));

        tree()->setCurrentItem(top(0)->child(1));
        QCOMPARE(ui()->m_stackedWidget_timer->currentIndex(), int(CZT_HW_Settings_Clock::k_time_date));
        QCOMPARE(ui()->m_dateTimeEdit_tm_date->dateTime(), QDateTime(QDate(2024, 12, 24), QTime(7, 30)));
        QCOMPARE(ui()->m_dateTimeEdit_tm_date->displayFormat(), QStringLiteral("dd.MM.yyyy HH:mm"));
        // A GUID that names no scene: no label, the GUID kept.
        QCOMPARE(ui()->m_label_scene->text(), QString());
        QCOMPARE(ui()->m_label_scene->toolTip(), QString::fromLatin1(k_scene_gone));

        tree()->setCurrentItem(top(1)->child(0));
        // Without the year the field's display format drops it; the date behind it still has one.
        QCOMPARE(ui()->m_dateTimeEdit_tm_date->displayFormat(), QStringLiteral("dd.MM HH:mm"));
        QVERIFY(!ui()->m_checkBox_use_year->isChecked());
    }

    // Filling the editor sets its widgets, and that must not count as an edit. If it did, just
    // looking at the items would change the record or send it.
    void visited_tree_stores_the_same_record()
    {
        const QByteArray before = sample().serialize();
        load_sample();
        // Every item through the editor and back.
        for (int i = 0; i < 2; ++i) {
            tree()->setCurrentItem(top(i));
            for (int j = 0; j < top(i)->childCount(); ++j)
                tree()->setCurrentItem(top(i)->child(j));
        }
        // Compares the complete text, so a change in a field that no column shows would be noticed
        // too.
        QCOMPARE(leave().serialize(), before);
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());
        QVERIFY(!m_page->is_modified());
        QVERIFY(m_rig->host.modified_calls.isEmpty());
    }

    // Starts from an empty record. The add button makes a clock together with its first switching
    // time, and the values of both are checked in the tree and again in the record.
    void new_clock_on_empty_tree()
    {
        load(ZT_Settings_Clock());
        QCOMPARE(tree()->topLevelItemCount(), 0);
        // A switching time needs a clock to go into, so the button is off while no clock is there.
        QVERIFY(!ui()->m_toolButton_add_tm->isEnabled());
        const QString before = hhmm_now();
        const QDate today = QDate::currentDate();
        ui()->m_toolButton_add_clock->click();
        const QString after = hhmm_now();
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QTreeWidgetItem *c = top(0);
        QCOMPARE(c->text(col_name), QStringLiteral("Name Uhr"));
        QCOMPARE(c->text(col_active), QStringLiteral("1"));
        // A new GUID in braces with 36 characters, lower-case hexadecimal digits and dashes.
        QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f-]{36}\\}$")).match(c->text(col_guid)).hasMatch());
        QCOMPARE(c->childCount(), 1);
        QTreeWidgetItem *t = c->child(0);
        // The new switching time becomes current and not its clock, so the editor opens on the
        // time page.
        QCOMPARE(tree()->currentItem(), t);
        QVERIFY(c->isExpanded());
        QCOMPARE(t->text(col_name), QStringLiteral("Name Schaltzeit"));
        QVERIFY(t->text(col_time) == before || t->text(col_time) == after);
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_Clock::k_page_timer));
        QVERIFY(m_page->is_modified());

        const ZT_Settings_Clock &r = leave();
        QCOMPARE(r.m_list_clock.size(), 1);
        const Clock &rc = r.m_list_clock.at(0);
        QCOMPARE(rc.m_active, 1);
        QCOMPARE(rc.m_str_guid, c->text(col_guid).toUtf8());
        QCOMPARE(rc.m_addr_db_write, ZT_Addr());
        QCOMPARE(rc.m_list_timer.size(), 1);
        const Timer &rt = rc.m_list_timer.at(0);
        QCOMPARE(rt.m_typ, 0);
        QCOMPARE(rt.m_group, 0);
        QCOMPARE(rt.m_use_group, 0);
        QCOMPARE(rt.m_value, 0.0);
        QCOMPARE(rt.m_str_scene, QByteArray());
        // A new switching time has all weekdays set, so it applies daily until the user takes days
        // away.
        for (bool d : rt.m_fwekday)
            QVERIFY(d);
        QVERIFY(QTime(rt.m_hour, rt.m_minute).toString(QStringLiteral("HH:mm")) == before ||
                QTime(rt.m_hour, rt.m_minute).toString(QStringLiteral("HH:mm")) == after);
        QCOMPARE(QDate(rt.m_year, rt.m_month, rt.m_day).isValid(), true);
        // One day of difference is allowed, in case midnight falls between reading the date and
        // the click.
        QVERIFY(qAbs(QDate(rt.m_year, rt.m_month, rt.m_day).daysTo(today)) <= 1);
        QVERIFY(m_rig->settle());
        // Message 180 carries the record and 182 follows it with no payload.
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{180, 182}));
    }

    void new_clock_goes_after_the_current_clock()
    {
        load_sample();
        // A switching time is current, not its clock. The new clock still goes after the clock
        // that owns it, at index 1, and pushes "Heizung" to index 2.
        tree()->setCurrentItem(top(0)->child(1));
        ui()->m_toolButton_add_clock->click();
        QCOMPARE(tree()->topLevelItemCount(), 3);
        QCOMPARE(top(1)->text(col_name), QStringLiteral("Name Uhr"));
        QCOMPARE(top(2)->text(col_name), QStringLiteral("Heizung"));
        // A new switching time goes to the end of the current clock.
        tree()->setCurrentItem(top(0)->child(0));
        ui()->m_toolButton_add_tm->click();
        // The clock had two switching times; the third is appended although the first was current.
        QCOMPARE(top(0)->childCount(), 3);
        QCOMPARE(tree()->currentItem(), top(0)->child(2));
    }

    // Takes away the switching time, then the clock, then presses remove once more on the empty
    // tree.
    void remove_down_to_the_empty_page()
    {
        load(ZT_Settings_Clock());
        ui()->m_toolButton_add_clock->click();
        // Adding left the switching time current and selected, so this press removes it and leaves
        // its clock.
        ui()->m_toolButton_remove->click(); // the switching time
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(top(0)->childCount(), 0);
        // With the last switching time gone the clock does not become current by itself; the test
        // has to pick it before it can be removed.
        QVERIFY(!tree()->currentItem());
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_Clock::k_page_empty));
        tree()->setCurrentItem(top(0));
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_Clock::k_page_clock));
        ui()->m_toolButton_remove->click();
        QCOMPARE(tree()->topLevelItemCount(), 0);
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_Clock::k_page_empty));
        QVERIFY(!ui()->m_toolButton_add_tm->isEnabled());
        ui()->m_toolButton_remove->click(); // nothing left: no change
        QCOMPARE(leave().m_list_clock.size(), 0);
    }

    // After a remove the editor shows the new current item, which stays
    // unselected; an edit then reaches it when the page is stored.
    void remove_shows_the_next_item_unselected()
    {
        load_sample();
        // The removed clock is both selected and current, the state after a normal click.
        select_only({top(0)}, top(0));
        ui()->m_toolButton_remove->click();
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QTreeWidgetItem *next = tree()->currentItem();
        QCOMPARE(next, top(0));
        QVERIFY(!next->isSelected());
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_Clock::k_page_clock));
        QCOMPARE(ui()->m_lineEdit_clock_name->text(), QStringLiteral("Heizung"));
        ui()->m_lineEdit_clock_name->setText(QStringLiteral("Kessel"));
        // The name is unchanged in the tree because edits go to selected rows and this row is just
        // current.
        QCOMPARE(next->text(col_name), QStringLiteral("Heizung"));
        const ZT_Settings_Clock &r = leave();
        QCOMPARE(r.m_list_clock.size(), 1);
        // On leaving, the editor's contents are written to the current row before the tree is
        // stored, which is how the name still gets into the record.
        QCOMPARE(r.m_list_clock.at(0).m_str_name, QByteArray("Kessel"));
    }

    // "timers" picks the level to move on, "from" the index of the moved row. Moves past either
    // end leave the order as it is.
    void moves_data()
    {
        QTest::addColumn<bool>("timers");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("first clock up") << false << 0 << false << QStringList{"A", "B", "C"};
        QTest::newRow("first clock down") << false << 0 << true << QStringList{"B", "A", "C"};
        QTest::newRow("last clock down") << false << 2 << true << QStringList{"A", "B", "C"};
        QTest::newRow("last clock up") << false << 2 << false << QStringList{"A", "C", "B"};
        QTest::newRow("first time up") << true << 0 << false << QStringList{"a", "b", "c"};
        QTest::newRow("middle time down") << true << 1 << true << QStringList{"a", "c", "b"};
        QTest::newRow("last time down") << true << 2 << true << QStringList{"a", "b", "c"};
    }
    void moves()
    {
        QFETCH(bool, timers);
        QFETCH(int, from);
        QFETCH(bool, down);
        QFETCH(QStringList, order);
        ZT_Settings_Clock r;
        // Three clocks A, B and C, each with the times a, b and c, so every order can be read from
        // the names.
        for (const char *n : {"A", "B", "C"}) {
            Clock c = clock_of(n, n, {});
            for (const char *t : {"a", "b", "c"}) {
                Timer tm = weekly(1, 0, {});
                tm.m_str_name = t;
                c.m_list_timer.append(tm);
            }
            r.m_list_clock.append(c);
        }
        load(r);
        // An item taken out of a tree loses its expanded state in Qt, so the page has to restore
        // it; B shows whether it does.
        top(1)->setExpanded(true);
        // The pointer is used after the move as well: the row is moved and not built anew.
        QTreeWidgetItem *moved = timers ? top(0)->child(from) : top(from);
        tree()->setCurrentItem(moved);
        (down ? ui()->m_toolButton_down : ui()->m_toolButton_up)->click();
        // The moved row stays current, so repeated presses carry the same row further.
        QCOMPARE(tree()->currentItem(), moved);
        QStringList got;
        for (int i = 0; i < 3; ++i)
            got << (timers ? top(0)->child(i) : top(i))->text(col_name);
        QCOMPARE(got, order);
        // Looks B up at its new place: moving A down gives B, A, C, so B is expected at index 0.
        if (!timers)
            QVERIFY(tree()->topLevelItem(order.indexOf("B"))->isExpanded());
        // The editor still shows the moved item.
        QCOMPARE((timers ? ui()->m_lineEdit_timer_name : ui()->m_lineEdit_clock_name)->text(), moved->text(col_name));
    }

    // At most 255 clocks, and at most 128 switching times in one clock. Adding and pasting must
    // keep the same limits.
    void limits_data()
    {
        QTest::addColumn<int>("clocks");
        QTest::addColumn<int>("timers");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::newRow("256th clock") << 255 << 0 << "add_clock" << "Höchstens 255 Einträge.";
        QTest::newRow("129th switching time") << 1 << 128 << "add_tm" << "Höchstens 128 Einträge.";
        QTest::newRow("pasted clock") << 255 << 0 << "paste_clock" << "Höchstens 255 Einträge.";
        QTest::newRow("pasted switching time") << 1 << 128 << "paste_tm" << "Höchstens 128 Einträge.";
    }
    // Fills the tree to its limit, tries one more, then removes one and checks that exactly one
    // fits again.
    void limits()
    {
        QFETCH(int, clocks);
        QFETCH(int, timers);
        QFETCH(QString, command);
        QFETCH(QString, box);
        ZT_Settings_Clock r;
        for (int i = 0; i < clocks; ++i) {
            Clock c = clock_of("Uhr", QByteArray::number(i).constData(), {});
            // The remainder keeps the hour within 0 to 23; the last of 128 times, j = 127, gets
            // hour 7.
            for (int j = 0; j < timers; ++j)
                c.m_list_timer.append(weekly(j % 24, 0, {1}));
            r.m_list_clock.append(c);
        }
        load(r);
        focus_tree();
        QTreeWidgetItem *current = timers ? top(0)->child(0) : top(0);
        tree()->setCurrentItem(current);
        if (command.startsWith(QLatin1String("paste"))) {
            current->setSelected(true);
            m_page->edit_copy();
            // One entry in both paste cases: the copied clock has no switching times here, and a
            // switching time is a single row.
            QCOMPARE(m_page->clip().size(), 1);
            // Copying clears the selection, so the target is set again for the paste.
            tree()->setCurrentItem(current);
        }
        ot::Box_Watcher boxes;
        if (command == QLatin1String("add_clock"))
            ui()->m_toolButton_add_clock->click();
        else if (command == QLatin1String("add_tm"))
            ui()->m_toolButton_add_tm->click();
        else
            m_page->edit_paste();
        // One box, already there when the command returns. The counts below show that nothing was
        // added.
        QCOMPARE(boxes.texts, QStringList{box});
        QCOMPARE(tree()->topLevelItemCount(), clocks);
        QCOMPARE(top(0)->childCount(), timers);
        // One fewer takes one more.
        if (clocks == 1) {
            // Deleting an item takes it out of its tree, which gives 127 times; the button then
            // brings the number back to 128.
            delete top(0)->child(0);
            tree()->setCurrentItem(top(0));
            ui()->m_toolButton_add_tm->click();
            QCOMPARE(top(0)->childCount(), timers);
        } else {
            // The same for clocks: 254 remain, and one more makes 255 again.
            delete top(clocks - 1);
            ui()->m_toolButton_add_clock->click();
            QCOMPARE(tree()->topLevelItemCount(), clocks);
        }
        // Still the one box from the refused attempt, so the accepted one raised none.
        QCOMPARE(boxes.texts.size(), 1);
    }

    // The semicolons in the names check that the copy buffer keeps the fields apart by itself and
    // does not split a name such as "a;b;c".
    void copy_and_paste_a_clock()
    {
        ZT_Settings_Clock r = sample();
        r.m_list_clock[0].m_str_name = "Licht;Flur";
        r.m_list_clock[0].m_list_timer[0].m_str_name = "a;b;c";
        load(r);
        focus_tree();
        tree()->setCurrentItem(top(0));
        m_page->edit_copy();
        // The clock and its two switching times; the children come along without being selected.
        QCOMPARE(m_page->clip().size(), 3);
        // Copying drops the selection but keeps the current row. A second copy therefore finds
        // nothing selected.
        QVERIFY(tree()->selectedItems().isEmpty());
        QCOMPARE(tree()->currentItem(), top(0));
        // Pasted after the clock of the current switching time.
        tree()->setCurrentItem(top(1)->child(0));
        m_page->edit_paste();
        QCOMPARE(tree()->topLevelItemCount(), 3);
        QTreeWidgetItem *copy = top(2);
        QCOMPARE(copy->text(col_name), QStringLiteral("Licht;Flur"));
        // A pasted clock gets a GUID of its own, since two clocks with the same one could not be
        // told apart by select_clock().
        QVERIFY(copy->text(col_guid) != top(0)->text(col_guid));
        QCOMPARE(copy->childCount(), 2);
        QCOMPARE(copy->child(0)->text(col_name), QStringLiteral("a;b;c"));
        QCOMPARE(copy->child(0)->text(col_value), QStringLiteral("21.5"));
        // The last pasted row becomes current, here the second switching time of the copy.
        QCOMPARE(tree()->currentItem(), copy->child(1));
        // The copy stores as the original, but for its GUID.
        ZT_Settings_Clock &stored = leave();
        QCOMPARE(stored.m_list_clock.size(), 3);
        Clock c = stored.m_list_clock.at(2);
        QCOMPARE(c.m_str_name, QByteArray("Licht;Flur"));
        QCOMPARE(c.m_list_timer.at(0).m_str_name, QByteArray("a;b;c"));
        QCOMPARE(c.m_list_timer.at(0).m_str_scene, QByteArray(k_scene_evening));
        QCOMPARE(c.m_addr_db_write, ZT_Addr(1, 1, 1));
        // The GUID is the one field meant to differ. With the original's put in, everything else
        // can be compared as text.
        c.m_str_guid = r.m_list_clock.at(0).m_str_guid;
        // Only a whole record can be serialized, so each clock is put into a record of its own.
        ZT_Settings_Clock one, other;
        one.m_list_clock = {c};
        other.m_list_clock = {r.m_list_clock.at(0)};
        QCOMPARE(one.serialize(), other.serialize());
    }

    void copy_with_nothing_selected_empties_the_buffer()
    {
        load_sample();
        focus_tree();
        tree()->setCurrentItem(top(0));
        m_page->edit_copy();
        QCOMPARE(m_page->clip().size(), 3);
        // The first copy has cleared the selection, so this one copies nothing and empties the
        // buffer instead of keeping its old contents.
        m_page->edit_copy();
        QVERIFY(m_page->clip().isEmpty());
        // A paste of nothing changes nothing.
        m_page->edit_paste();
        QCOMPARE(tree()->topLevelItemCount(), 2);
    }

    void cut_and_paste_back()
    {
        load_sample();
        focus_tree();
        const QString guid = top(0)->text(col_guid);
        tree()->setCurrentItem(top(0));
        // Cutting fills the buffer like a copy and removes the rows. "Heizung" is then the one
        // clock left, and the paste goes after it.
        m_page->edit_cut();
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(top(0)->text(col_name), QStringLiteral("Heizung"));
        QCOMPARE(m_page->clip().size(), 3);
        m_page->edit_paste();
        QCOMPARE(tree()->topLevelItemCount(), 2);
        QCOMPARE(top(1)->text(col_name), QStringLiteral("Licht"));
        // The GUID is new even though the original is gone, so moving a clock by cut and paste
        // changes its identity.
        QVERIFY(top(1)->text(col_guid) != guid);
        QCOMPARE(top(1)->childCount(), 2);
    }

    void copy_switching_times()
    {
        load_sample();
        focus_tree();
        // The first selected is a switching time: only switching times go.
        select_only({top(0)->child(1), top(1), top(1)->child(0)}, top(0)->child(1));
        m_page->edit_copy();
        // Three rows were selected, but the clock among them is passed over because the first
        // selected row is a switching time.
        QCOMPARE(m_page->clip().size(), 2);
        QCOMPARE(m_page->clip().at(0).kind, int(k_timer));
        tree()->setCurrentItem(top(1));
        m_page->edit_paste();
        // "Heizung" had one switching time and receives two, appended in the order they were
        // copied.
        QCOMPARE(top(1)->childCount(), 3);
        QCOMPARE(top(1)->child(1)->text(col_time), QStringLiteral("07:30 - 24.12.2024"));
        // Delete takes the switching times before their clocks.
        select_only({top(0), top(0)->child(0), top(1)->child(2)}, top(1));
        // One selected time belongs to a selected clock and would already be deleted if the clock
        // went first. "Licht" goes entirely, "Heizung" loses one of its three times.
        m_page->edit_delete();
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(top(0)->childCount(), 2);
        // Without the focus the commands do nothing.
        ui()->m_lineEdit_clock_name->setFocus();
        tree()->setCurrentItem(top(0));
        // The name field has the focus now, where a delete key is meant for its text, so the
        // current clock must stay.
        m_page->edit_delete();
        QCOMPARE(tree()->topLevelItemCount(), 1);
    }

    // An edit in the editor goes to all selected switching times, but only with the field that was
    // changed.
    void saturday_for_three_switching_times()
    {
        ZT_Settings_Clock r;
        r.m_list_clock = {clock_of("A", "a", {weekly(1, 0, {}), weekly(2, 0, {}), weekly(3, 0, {1}), weekly(4, 0, {})})};
        load(r);
        QTreeWidgetItem *a = top(0);
        // The second time is current, so the editor shows 02:00 while three rows are selected.
        select_only({a->child(0), a->child(1), a->child(2)}, a->child(1));
        QCOMPARE(ui()->m_timeEdit_tm_time->time(), QTime(2, 0));
        ui()->m_checkBox_sa->click();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(a->child(i)->text(col_monday + 5), QStringLiteral("1"));
        // The fourth time was not selected and stays as it was.
        QCOMPARE(a->child(3)->text(col_monday + 5), QStringLiteral("0"));
        // The click must not load another of the selected rows into the editor.
        QCOMPARE(ui()->m_timeEdit_tm_time->time(), QTime(2, 0));
        // Monday is off in the current row and already on in the third. The rows take over the
        // box's new state and are not toggled one by one, so the third stays on.
        ui()->m_checkBox_mo->click();
        QCOMPARE(a->child(2)->text(col_monday), QStringLiteral("1"));
        QCOMPARE(a->child(0)->text(col_monday), QStringLiteral("1"));
        const ZT_Settings_Clock &stored = leave();
        // Saturday is column col_monday + 5 in the tree and day 6 in the record.
        for (int i = 0; i < 3; ++i)
            QVERIFY(stored.m_list_clock.at(0).m_list_timer.at(i).m_fwekday[6]);
        QVERIFY(!stored.m_list_clock.at(0).m_list_timer.at(3).m_fwekday[6]);
        QVERIFY(stored.m_list_clock.at(0).m_list_timer.at(0).m_fwekday[1]);
    }

    // One clock and one switching time are selected together. The clock's name field writes to
    // clocks, whereas the switching time's name field writes to both kinds.
    void names_of_a_clock_and_a_switching_time()
    {
        load_sample();
        QTreeWidgetItem *clock = top(1);
        QTreeWidgetItem *timer = top(0)->child(0);
        select_only({clock, timer}, clock);
        ui()->m_lineEdit_clock_name->setText(QStringLiteral("Kessel"));
        QCOMPARE(clock->text(col_name), QStringLiteral("Kessel"));
        QCOMPARE(timer->text(col_name), QStringLiteral("Woche"));
        // Changes which editor page is shown but leaves both rows selected; the change alone must
        // not carry a name from one to the other.
        make_current(timer);
        QCOMPARE(timer->text(col_name), QStringLiteral("Woche"));
        ui()->m_lineEdit_timer_name->setText(QStringLiteral("Früh"));
        QCOMPARE(timer->text(col_name), QStringLiteral("Früh"));
        QCOMPARE(clock->text(col_name), QStringLiteral("Früh"));
        // The clock's editor edits reach only clocks.
        make_current(clock);
        // "Heizung" was inactive, so the click activates it and its icon changes along with the
        // column.
        ui()->m_checkBox_clock_aktiv->click();
        QCOMPARE(clock->text(col_active), QStringLiteral("1"));
        QCOMPARE(icon_image(clock->icon(0)), icon_image(QIcon(QStringLiteral(":/images/icons/uhr.png"))));
        // The switching time is selected too, but its column for the active flag stays empty.
        QCOMPARE(timer->text(col_active), QString());
    }

    // Changes a weekly time into a dated one, switches the year on, and later takes a dated one
    // back to weekly, checking the tree's time text at each step.
    void type_date_and_times()
    {
        load_sample();
        QTreeWidgetItem *t = top(0)->child(0);
        tree()->setCurrentItem(t);
        // The index in the box equals the type in the record, 1 being the date.
        ui()->m_comboBox_tm_typ_tm->setCurrentIndex(1);
        QCOMPARE(ui()->m_stackedWidget_timer->currentIndex(), int(CZT_HW_Settings_Clock::k_time_date));
        QCOMPARE(t->text(col_typ), QStringLiteral("1"));
        // The year is not in use yet, so the text ends after the month.
        ui()->m_dateTimeEdit_tm_date->setDateTime(QDateTime(QDate(2024, 12, 24), QTime(7, 30)));
        QCOMPARE(t->text(col_time), QStringLiteral("07:30 - 24.12"));
        ui()->m_checkBox_use_year->click();
        QCOMPARE(ui()->m_dateTimeEdit_tm_date->displayFormat(), QStringLiteral("dd.MM.yyyy HH:mm"));
        QCOMPARE(t->text(col_use_year), QStringLiteral("1"));
        // One minute later than before: Qt reports no change for an equal value, and the time text
        // would not be written.
        ui()->m_dateTimeEdit_tm_date->setDateTime(QDateTime(QDate(2024, 12, 24), QTime(7, 31)));
        QCOMPARE(t->text(col_time), QStringLiteral("07:31 - 24.12.2024"));

        // "Heute" on the date, "Jetzt" on a weekly switching time.
        const QDate today = QDate::currentDate();
        const QString before = hhmm_now();
        ui()->m_pushButton_today->click();
        const QString after = hhmm_now();
        // The text goes on with the date, so just its beginning is compared with the clock time.
        QVERIFY(t->text(col_time).startsWith(before) || t->text(col_time).startsWith(after));
        QVERIFY(qAbs(QDate(t->text(col_year).toInt(), t->text(col_month).toInt(), t->text(col_day).toInt()).daysTo(today)) <= 1);
        tree()->setCurrentItem(top(1));
        ZT_Settings_Clock r;
        // The sample's dated time in "Licht", which is turned into a weekly one here.
        QTreeWidgetItem *w = top(0)->child(1);
        ui()->m_comboBox_tm_typ_tm->setCurrentIndex(0); // still on the clock: no switching time selected
        tree()->setCurrentItem(w);
        // Making the row current has set the box to the row's type 1, so index 0 is a change again
        // and reaches the row.
        ui()->m_comboBox_tm_typ_tm->setCurrentIndex(0);
        QCOMPARE(ui()->m_stackedWidget_timer->currentIndex(), int(CZT_HW_Settings_Clock::k_time_weekly));
        // A known time first, so that the button's effect can be told from what was there.
        ui()->m_timeEdit_tm_time->setTime(QTime(0, 1));
        QCOMPARE(w->text(col_time), QStringLiteral("00:01"));
        const QString before2 = hhmm_now();
        ui()->m_pushButton_time->click();
        const QString after2 = hhmm_now();
        QVERIFY(w->text(col_time) == before2 || w->text(col_time) == after2);
        // The date columns stay with a weekly switching time.
        QCOMPARE(w->text(col_day), QStringLiteral("24"));
    }

    // The tree shows a rounded text while the full value is kept beside it. Reading the value back
    // from the text would store 1234.57 in place of 1234.5678.
    void value_keeps_its_digits()
    {
        load_sample();
        QTreeWidgetItem *t = top(0)->child(0);
        tree()->setCurrentItem(t);
        ui()->m_doubleSpinBox_tm_value->setValue(1234.5678);
        QCOMPARE(t->text(col_value), QStringLiteral("1234.57"));
        // cell() gives the value behind the text, which still has all its digits.
        QCOMPARE(cell(t, col_value).toDouble(), 1234.5678);
        tree()->setCurrentItem(top(1));
        QCOMPARE(leave().m_list_clock.at(0).m_list_timer.at(0).m_value, 1234.5678);
        // The literal is split because a hexadecimal escape takes every digit that follows it;
        // written in one piece, "\x02" would swallow the start of the number.
        QVERIFY(record().serialize().contains("m_value\x02" "1234.567800\x03"));
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->fake.count(180), 1);
        QVERIFY(m_rig->fake.received(180).at(0).payload.contains("1234.567800"));
    }

    // The text has at most six significant digits and turns to exponent form for large values, so
    // 1234567 shows as 1.23457e+06.
    void large_values_show_six_digits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("21.5") << 21.5 << "21.5";
        QTest::newRow("1e14") << 1e14 << "1e+14";
        QTest::newRow("1234567") << 1234567.0 << "1.23457e+06";
    }
    void large_values_show_six_digits()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        Timer t = weekly(1, 0, {});
        t.m_value = value;
        // The item is in no tree that would delete it, so the test has to own it.
        std::unique_ptr<QTreeWidgetItem> item(timer_to_item(t));
        QCOMPARE(item->text(col_value), text);
        // The way back gives the exact value, however much the text was shortened.
        QCOMPARE(item_to_timer(item.get()).m_value, value);
    }

    // Output and lock address belong to the rows and follow the selection; the group address
    // belongs to the record as a whole.
    void addresses_of_a_clock()
    {
        load_sample();
        QTreeWidgetItem *a = top(0);
        QTreeWidgetItem *b = top(1);
        select_only({a, b, a->child(0)}, a);
        // Raises the label's signal directly, which has the effect of a drop without dragging the
        // mouse.
        emit m_page->lock_label()->onDrop(ZT_Addr(4, 5, 6));
        QCOMPARE(a->text(col_addr_lock), QStringLiteral("4/5/6"));
        QCOMPARE(b->text(col_addr_lock), QStringLiteral("4/5/6"));
        // A dropped address goes into every selected row, a switching time too.
        QCOMPARE(a->child(0)->text(col_addr_lock), QStringLiteral("4/5/6"));
        emit m_page->write_label()->onDrop(ZT_Addr(1, 2, 3));
        QCOMPARE(a->child(0)->text(col_addr_write), QStringLiteral("1/2/3"));
        QCOMPARE(b->text(col_addr_write), QStringLiteral("1/2/3"));
        ui()->m_toolButton_remove_addr_value->click();
        // Emptying the output address stays with the clocks.
        QCOMPARE(a->child(0)->text(col_addr_write), QStringLiteral("1/2/3"));
        // An empty text, not 0/0/0; the label reads it as ZT_Addr() and so does the stored record.
        QCOMPARE(a->text(col_addr_write), QString());
        QCOMPARE(m_page->write_label()->address(), ZT_Addr());
        // The group switch goes into the record at once.
        emit m_page->group_label()->onDrop(ZT_Addr(7, 7, 7));
        // Checked before the page is left: this address has no row in the tree to wait in.
        QCOMPARE(record().m_addr_db_group, ZT_Addr(7, 7, 7));
        ui()->m_toolButton_remove_addr_group->click();
        QCOMPARE(record().m_addr_db_group, ZT_Addr());
        const ZT_Settings_Clock &stored = leave();
        QCOMPARE(stored.m_list_clock.at(0).m_addr_db_write, ZT_Addr());
        QCOMPARE(stored.m_list_clock.at(1).m_addr_db_write, ZT_Addr()); // both clocks selected
        // Emptying the output address has not touched the lock address dropped before.
        QCOMPARE(stored.m_list_clock.at(1).m_addr_db_lock, ZT_Addr(4, 5, 6));
        QCOMPARE(stored.m_addr_db_group, ZT_Addr());
    }

    // The box was on after loading, so one click switches it off; the frame is disabled at once
    // and the record follows on leaving.
    void use_it_enables_the_frame()
    {
        load_sample();
        ui()->m_checkbox_useit->click();
        QVERIFY(!ui()->m_frame_bg->isEnabled());
        QCOMPARE(leave().m_use_it, 0);
    }

    // Fills a menu directly and hands the chosen action back to the page, so the contents and the
    // choice can be checked without opening it.
    void scene_menu()
    {
        load_sample();
        QTreeWidgetItem *t = top(0)->child(0);
        tree()->setCurrentItem(t);
        QMenu menu;
        m_page->fill_scene_menu(&menu);
        QCOMPARE(menu.actions().size(), 1);
        QMenu *sub = menu.actions().at(0)->menu();
        QVERIFY(sub);
        QCOMPARE(sub->title(), QStringLiteral("Szene"));
        const QList<QAction *> entries = sub->actions();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0)->text(), QStringLiteral("1: Morgen"));
        QCOMPARE(entries.at(1)->text(), QStringLiteral("2: Abend"));
        QVERIFY(!entries.at(0)->isChecked());
        // The row's scene is the second in the list, so its entry has the check mark.
        QVERIFY(entries.at(1)->isCheckable() && entries.at(1)->isChecked());
        // An entry carries number, GUID and name with tabs between them, and take_scene() gets all
        // it needs from the action.
        QCOMPARE(entries.at(0)->data().toString(), QStringLiteral("1\t%1\tMorgen").arg(QLatin1String(k_scene_morning)));
        m_page->take_scene(entries.at(0));
        QCOMPARE(ui()->m_label_scene->text(), QStringLiteral("1: Morgen"));
        QCOMPARE(t->text(col_scene), QString::fromLatin1(k_scene_morning));
        // Removing the scene clears the label and the column of the selected row, and the record
        // keeps an empty GUID.
        ui()->m_toolButton_remove_scene->click();
        QCOMPARE(ui()->m_label_scene->text(), QString());
        QCOMPARE(t->text(col_scene), QString());
        QCOMPARE(leave().m_list_clock.at(0).m_list_timer.at(0).m_str_scene, QByteArray());
    }

    // The way through the real button. The click does not return before the menu is closed, so a
    // timer has to press the keys meanwhile.
    void scene_button_opens_the_menu()
    {
        load_sample();
        QTreeWidgetItem *t = top(1)->child(0);
        tree()->setCurrentItem(t);
        // Down to "Szene", Right into it (on the first scene), Down to the second.
        QTimer driver;
        int step = 0;
        // Each tick sends one key to the popup that is open at that moment; the submenu gets the
        // later keys once it has opened. Ticks without a popup are skipped and use up no step.
        connect(&driver, &QTimer::timeout, this, [&] {
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return};
            if (step < 4)
                QTest::keyClick(popup, keys[step++]);
        });
        driver.start(20);
        // Returns after the last key has picked a scene and closed the menu.
        ui()->m_toolButton_select_scene->click();
        driver.stop();
        QCOMPARE(ui()->m_label_scene->text(), QStringLiteral("2: Abend"));
        QCOMPARE(t->text(col_scene), QString::fromLatin1(k_scene_evening));
        QCOMPARE(leave().m_list_clock.at(1).m_list_timer.at(0).m_str_scene, QByteArray(k_scene_evening));
    }

    // A switching time uses group 4, and the dialog then removes groups 4 and 3. The index no
    // longer exists in the shorter list and must not point to another name.
    void group_names_shorter_list()
    {
        ZT_Settings_Clock r = sample();
        r.m_list_clock[0].m_list_timer[0].m_group = 4;
        load(r);
        QTreeWidgetItem *t = top(0)->child(0);
        tree()->setCurrentItem(t);
        QCOMPARE(ui()->m_comboBox_tm_group->currentText(), QStringLiteral("Urlaub"));
        ot::Box_Watcher boxes;
        // The handler is called for the dialog while the button's click is still running. False
        // means that the window is not the one expected.
        boxes.dialog_handler = [](QWidget *w) {
            auto *dlg = qobject_cast<CZT_HW_Settings_Clock_Edit_Status *>(w);
            if (!dlg)
                return false;
            // Works from the end, so that removing index 4 does not shift the row at index 3.
            dlg->list()->setCurrentItem(dlg->list()->topLevelItem(4));
            dlg->slot_button_del();
            dlg->list()->setCurrentItem(dlg->list()->topLevelItem(3));
            dlg->slot_button_del();
            dlg->slot_ok();
            return true;
        };
        ui()->m_toolButton_status_edit->click();
        QCOMPARE(record().m_str_groups, QByteArray("Anwesend;Abwesend;Arbeit;"));
        QCOMPARE(ui()->m_comboBox_tm_group->count(), 3);
        // Three names remain, with indexes 0 to 2. Group 4 matches none, so the box shows no
        // entry, and -1 goes into the row and the record.
        QCOMPARE(ui()->m_comboBox_tm_group->currentIndex(), -1);
        QCOMPARE(t->text(col_group), QStringLiteral("-1"));
        QVERIFY(m_page->is_modified());
        QCOMPARE(leave().m_list_clock.at(0).m_list_timer.at(0).m_group, -1);
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{180, 182}));
        // The names are stored with a semicolon after each one, including the last.
        QVERIFY(m_rig->fake.received(180).at(0).payload.contains("Anwesend;Abwesend;Arbeit;\x03"));
    }

    // Deletes a name in the dialog and then cancels. The dialog works on its own list, so record,
    // page and switching times stay as they were.
    void group_names_cancelled()
    {
        load_sample();
        tree()->setCurrentItem(top(0)->child(0));
        ot::Box_Watcher boxes;
        boxes.dialog_handler = [](QWidget *w) {
            auto *dlg = qobject_cast<CZT_HW_Settings_Clock_Edit_Status *>(w);
            if (!dlg)
                return false;
            dlg->slot_button_del();
            dlg->slot_cancel();
            return true;
        };
        ui()->m_toolButton_status_edit->click();
        QCOMPARE(record().m_str_groups, QByteArray(ZT_Settings_Clock::k_default_groups));
        QVERIFY(!m_page->is_modified());
        QCOMPARE(top(0)->child(0)->text(col_group), QStringLiteral("2"));
    }

    // Each row is a small script: steps to run, answers for the name prompts, then the expected
    // names, the values the prompts proposed and the boxes shown.
    void status_dialog_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("proposed");
        QTest::addColumn<QStringList>("boxes");
        const QStringList defaults{"Anwesend", "Abwesend", "Arbeit", "Wochenende", "Urlaub"};
        QTest::newRow("default") << QStringList{} << QStringList{} << defaults << QStringList{} << QStringList{};
        // The proposed name holds the number of rows, so with the five defaults it is "Name: 5".
        QTest::newRow("add") << QStringList{"add"} << QStringList{"Party"} << (defaults + QStringList{"Party"})
                             << QStringList{"Name: 5"} << QStringList{};
        // A null string as the answer stands for a cancelled prompt, and no name is added.
        QTest::newRow("add cancelled") << QStringList{"add"} << QStringList{QString()} << defaults
                                       << QStringList{"Name: 5"} << QStringList{};
        // The semicolon separates the names in the record, so a name that contains one is refused
        // with a box and the list stays.
        QTest::newRow("add with ;") << QStringList{"add"} << QStringList{"a;b"} << defaults << QStringList{"Name: 5"}
                                    << QStringList{"Kein ';' im Namen."};
        QTest::newRow("edit") << QStringList{"cur 1", "edit"} << QStringList{"Fort"}
                              << QStringList{"Anwesend", "Fort", "Arbeit", "Wochenende", "Urlaub"}
                              << QStringList{"Abwesend"} << QStringList{};
        QTest::newRow("edit with ;") << QStringList{"cur 1", "edit"} << QStringList{";"} << defaults
                                     << QStringList{"Abwesend"} << QStringList{"Kein ';' im Namen."};
        QTest::newRow("first up") << QStringList{"cur 0", "up"} << QStringList{} << defaults << QStringList{}
                                  << QStringList{};
        QTest::newRow("last down") << QStringList{"cur 4", "down"} << QStringList{} << defaults << QStringList{}
                                   << QStringList{};
        QTest::newRow("second up") << QStringList{"cur 1", "up"} << QStringList{}
                                   << QStringList{"Abwesend", "Anwesend", "Arbeit", "Wochenende", "Urlaub"}
                                   << QStringList{} << QStringList{};
        // Deletes the first row five times, which would leave the list empty.
        QStringList all_gone;
        for (int i = 0; i < 5; ++i)
            all_gone << "cur 0" << "del";
        // The list does not end up empty: after the last name is deleted, a row "Standard" is
        // there.
        QTest::newRow("delete all") << all_gone << QStringList{} << QStringList{"Standard"} << QStringList{}
                                    << QStringList{};
    }
    // Runs the steps on the dialog, checks its list and then confirms it and reads the names back
    // from the record.
    void status_dialog()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, proposed);
        QFETCH(QStringList, boxes);
        ZT_Settings_Clock r;
        ot::Box_Watcher watcher;
        watcher.prompt_answers = answers;
        CZT_HW_Settings_Clock_Edit_Status dlg(&r);
        QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Status"));
        QTreeWidget *list = dlg.list();
        QTreeWidgetItem *current_before = nullptr;
        for (const QString &s : steps) {
            if (s.startsWith(QLatin1String("cur "))) {
                // The number after "cur " is the row to make current. The pointer is kept to check
                // later that a moved row is still the current one.
                current_before = list->topLevelItem(s.mid(4).toInt());
                list->setCurrentItem(current_before);
            } else if (s == QLatin1String("add")) {
                dlg.slot_button_add();
            } else if (s == QLatin1String("edit")) {
                dlg.slot_button_edit();
            } else if (s == QLatin1String("del")) {
                dlg.slot_button_del();
            } else if (s == QLatin1String("up")) {
                dlg.slot_button_up();
            } else if (s == QLatin1String("down")) {
                dlg.slot_button_down();
            }
        }
        QCOMPARE(watcher.prompt_values, proposed);
        QCOMPARE(watcher.texts, boxes);
        QStringList got;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            // The first column is the row's position and has to be counted anew after every delete
            // or move.
            QCOMPARE(list->topLevelItem(i)->text(0), QString::number(i));
            got << list->topLevelItem(i)->text(1);
        }
        QCOMPARE(got, rows);
        // A set pointer means at least one step was run, so last() is not called on an empty list.
        if (current_before && (steps.last() == QLatin1String("up") || steps.last() == QLatin1String("down")))
            QCOMPARE(list->currentItem(), current_before);
        const QByteArray untouched = r.m_str_groups;
        // The record keeps the default names through all the steps; the new ones go in with
        // slot_ok().
        QCOMPARE(untouched, QByteArray(ZT_Settings_Clock::k_default_groups));
        dlg.slot_ok();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.result_text(), rows.join(QLatin1Char(';')) + QLatin1Char(';'));
        QCOMPARE(r.m_str_groups, (rows.join(QLatin1Char(';')) + QLatin1Char(';')).toUtf8());
        // Reading the names back must not give an empty one for the semicolon at the end.
        QStringList back;
        for (const QByteArray &g : r.group_names())
            back << QString::fromUtf8(g);
        QCOMPARE(back, rows);
    }

    // Leaves the page twice, first untouched and then with a new name. Only the second time are
    // 180 and 182 sent.
    void leaving_sends_only_after_a_change()
    {
        load_sample();
        m_page->hide();
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());
        m_page->show();
        tree()->setCurrentItem(top(0));
        ui()->m_lineEdit_clock_name->setText(QStringLiteral("Neu"));
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{180, 182}));
        // What was sent is the record as it is stored after leaving, so the storing comes before
        // the sending.
        QCOMPARE(m_rig->fake.received(180).at(0).payload, tt::Fake_Controller::text(record().serialize()));
        QCOMPARE(record().m_list_clock.at(0).m_str_name, QByteArray("Neu"));
        // Message 182 has a header and no data.
        QCOMPARE(m_rig->fake.received(182).at(0).header.size, 0u);
    }

    void message_180_reloads_the_shown_page()
    {
        load_sample();
        tree()->setCurrentItem(top(0));
        // An edit that has not been stored. The incoming record wins and the name is lost.
        ui()->m_lineEdit_clock_name->setText(QStringLiteral("unsaved"));
        ZT_Settings_Clock theirs = sample();
        theirs.m_list_clock.append(clock_of("Garten", "{g}", {weekly(20, 0, {0})}));
        QVERIFY(m_rig->receive(180, tt::Fake_Controller::text(theirs.serialize())));
        QCOMPARE(tree()->topLevelItemCount(), 3);
        QCOMPARE(top(0)->text(col_name), QStringLiteral("Licht"));
        QCOMPARE(top(2)->text(col_name), QStringLiteral("Garten"));
        // The reloaded record is the new basis for comparison, so taking it over does not count as
        // a change.
        QVERIFY(!m_page->is_modified());
        // Leaving writes nothing back over the controller's record.
        m_page->hide();
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());
        QCOMPARE(record().serialize(), theirs.serialize());
    }

    void login_play_stores_sends_and_disables()
    {
        load_sample();
        // Gives the page something to store, which adds a third clock to the sample's two.
        ui()->m_toolButton_add_clock->click();
        m_rig->host.m_play = true;
        // With m_play set, going online stores and sends the open changes and then locks the page,
        // without it being left.
        m_page->set_online(true);
        QVERIFY(!m_page->isEnabled());
        QVERIFY(!m_page->is_modified());
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{180, 182}));
        QCOMPARE(record().m_list_clock.size(), 3);
        // Going offline with m_play cleared makes the page usable again.
        m_rig->host.m_play = false;
        m_page->set_online(false);
        QVERIFY(m_page->isEnabled());
    }

    // The GUID is compared with its case, so the same digits in capitals find nothing; -1 marks
    // the rows without a match.
    void select_clock_data()
    {
        QTest::addColumn<QString>("guid");
        QTest::addColumn<int>("current");
        QTest::newRow("second") << "{c10c0000-0000-0000-0000-00000000000b}" << 1;
        QTest::newRow("other case") << "{C10C0000-0000-0000-0000-00000000000B}" << -1;
        QTest::newRow("unknown") << "{nix}" << -1;
    }
    void select_clock()
    {
        QFETCH(QString, guid);
        QFETCH(int, current);
        load_sample();
        // Starts on another row, so that a search without a match can be seen to leave the current
        // row alone.
        tree()->setCurrentItem(top(0)->child(0));
        m_page->select_clock(guid);
        if (current < 0) {
            QCOMPARE(tree()->currentItem(), top(0)->child(0));
            return;
        }
        QCOMPARE(tree()->currentItem(), top(current));
        // The clock that was found is opened as well, so its switching times are in view.
        QVERIFY(top(current)->isExpanded());
        QCOMPARE(ui()->m_stackedWidget->currentIndex(), int(CZT_HW_Settings_Clock::k_page_clock));
        QCOMPARE(ui()->m_lineEdit_clock_name->text(), QStringLiteral("Heizung"));
    }

    void form_row_and_refill()
    {
        // The form makes its own page for this record, so the one from init() goes first. From
        // here on tree() and ui() must not be used.
        m_page.reset();
        record().set_text(sample().serialize());
        CZT_Hardware_Main_Form form(nullptr, &m_rig->host);
        form.show();
        form.show_page(22);
        // The cast shows that type 22 leads to this class; the form owns the page.
        auto *page = qobject_cast<CZT_HW_Settings_Clock *>(form.page(22));
        QVERIFY(page);
        QCOMPARE(form.current_page(), page);
        QCOMPARE(page->tree()->topLevelItemCount(), 2);
        // An operator tile changed a clock: the window's refill reloads.
        record().m_list_clock[1].m_str_name = "vom Bedienfeld";
        // The change is made in the store and not in the page, so the tree still has the old name
        // until the form syncs its pages.
        record().serialize();
        form.sync_pages(false);
        QCOMPARE(page->tree()->topLevelItem(1)->text(col_name), QStringLiteral("vom Bedienfeld"));
        // The search dock's way: show type 22, then the clock.
        form.show_page(29);
        // Another page was shown in between. The pointer taken before stays in use, so the form
        // must keep its page and not make a new one.
        form.show_page(22);
        page->select_clock(QStringLiteral("{c10c0000-0000-0000-0000-00000000000b}"));
        QCOMPARE(page->tree()->currentItem(), page->tree()->topLevelItem(1));
    }
};

// The include after this line brings in the moc code for the class, which is declared in this
// .cpp.
TARNO_TEST_MAIN(Tst_Clock)
#include "tst_clock.moc"
