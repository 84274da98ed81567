// The add dialogs on a dock of the test's own: proposals of the first free
// number, groups added in runs skipping taken numbers, and the dock's rows
// 0, 11, 12, 100 and the double click that open the group dialogs.
#include <QtTest>

#include <QDialogButtonBox>
#include <QDir>
#include <QPainter>
#include <QTranslator>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "address/zt_dlg_address_add.h"
#include "address/zt_dlg_address_properties_group.h"
#include "address/zt_dlg_address_properties_ug.h"
#include "group_test_support.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

namespace {

// Makes the dialog for a level: 0 main group, 1 middle group, other values sub group. The three
// classes are used through their common base, so one test body serves them all.
std::unique_ptr<CZT_Dlg_Address_Add> add_dialog(CZT_Dlg_Dock_Address *dock, int level)
{
    if (level == 0)
        return std::unique_ptr<CZT_Dlg_Address_Add>(new CZT_Dlg_Address_Add_HG(dock));
    if (level == 1)
        return std::unique_ptr<CZT_Dlg_Address_Add>(new CZT_Dlg_Address_Add_MG(dock));
    return std::unique_ptr<CZT_Dlg_Address_Add>(new CZT_Dlg_Address_Add_UG(dock));
}

// Finds the number field of a level from 0 to 2. gt::w ends the test program when the name is
// missing, so each dialog has to contain all three fields, including those it hides.
QSpinBox *spin(QObject *dlg, int level)
{
    static const char *const names[] = {"m_spinBox_startmit_hg", "m_spinBox_startmit_mg", "m_spinBox_startmit_ug"};
    return gt::w<QSpinBox>(dlg, names[level]);
}

// The texts of column 0 in view order, which lets a caller check sorting as well as presence.
QStringList top_rows(QTreeWidget *view)
{
    QStringList out;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        out << view->topLevelItem(i)->text(0);
    return out;
}

// The dialogs' images in a grid of three columns, each under its title.
QImage dialog_sheet(const QList<QWidget *> &dialogs)
{
    const int cols = 3, pad = 12, caption = 20;
    QList<QImage> images;
    int cell_w = 0, cell_h = 0;
    // The first pass grabs the images and finds the largest width and height; all cells get that
    // size, so dialogs of different sizes don't overlap.
    for (QWidget *d : dialogs) {
        images << d->grab().toImage();
        cell_w = qMax(cell_w, images.last().width());
        cell_h = qMax(cell_h, images.last().height());
    }
    // Rounds up to whole rows: 6 dialogs give 2 rows, 7 would give 3.
    const int rows = (images.size() + cols - 1) / cols;
    QImage out(cols * (cell_w + pad) + pad, rows * (cell_h + caption + pad) + pad, QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    for (int i = 0; i < images.size(); ++i) {
        const int x = pad + (i % cols) * (cell_w + pad);
        const int y = pad + (i / cols) * (cell_h + caption + pad);
        // drawText takes the baseline as y, so 14 keeps the title inside the 20 pixel strip above
        // the image.
        p.drawText(x, y + 14, dialogs.at(i)->windowTitle());
        p.drawImage(x, y + caption, images.at(i));
    }
    return out;
}

} // namespace

// Data-driven tests around a fresh Dock_Fixture for each case. Numbers in the rows are written as
// "h", "h/m" or "h/m/u", the form that the fixture uses to create groups and to find their rows.
class Tst_Add : public QObject {
    Q_OBJECT
private slots:
    void proposal_data()
    {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("current"); // empty: none
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("proposal"); // h/m/u as the three fields show it
        QTest::addColumn<QString>("name");
        const QStringList hg013 = {"0", "1", "3"};
        // With 0, 1 and 3 taken, the first free number is 2. When 3 is current, the next case
        // expects 4 instead, so the search for a main group takes the current one into account.
        QTest::newRow("main, none current") << hg013 << 0 << QString() << true << "2" << "Neue Hauptgruppe (%1)";
        QTest::newRow("main, 3 current") << hg013 << 0 << "3" << true << "4" << "Neue Hauptgruppe (%1)";
        QTest::newRow("main, 0 current") << hg013 << 0 << "0" << true << "2" << "Neue Hauptgruppe (%1)";
        QTest::newRow("main, address current") << hg013 << 0 << "3/1/1" << true << "2" << "Neue Hauptgruppe (%1)";
        QTest::newRow("middle, main current")
            << QStringList{"2/0", "2/1", "2/3"} << 1 << "2" << true << "2/2" << "Neue Mittelgruppe (%1/%2)";
        // The current middle group 2/3 doesn't move the search: the gap at 2/2 is still proposed.
        QTest::newRow("middle, middle current")
            << QStringList{"2/0", "2/1", "2/3"} << 1 << "2/3" << true << "2/2" << "Neue Mittelgruppe (%1/%2)";
        // An address is no starting point for a new middle group, so propose() has to refuse; the
        // last two columns are not read then.
        QTest::newRow("middle, address current") << QStringList{"2/0/1"} << 1 << "2/0/1" << false << "" << "";
        QTest::newRow("middle, none current") << QStringList{"2/0/1"} << 1 << QString() << false << "" << "";
        // 0/0/0 is left out of the proposals, so an empty 0/0 starts at 0/0/1, while 4/2 may hold
        // a 4/2/0.
        QTest::newRow("sub, 0/0 empty") << QStringList{"0/0"} << 2 << "0/0" << true << "0/0/1"
                                        << "Neue Untergruppe (%1/%2/%3)";
        QTest::newRow("sub, address current")
            << QStringList{"4/2/0", "4/2/1", "4/2/3"} << 2 << "4/2/3" << true << "4/2/2" << "Neue Untergruppe (%1/%2/%3)";
        QTest::newRow("sub, 0/0 holding 1") << QStringList{"0/0/1"} << 2 << "0/0/1" << true << "0/0/2"
                                            << "Neue Untergruppe (%1/%2/%3)";
        QTest::newRow("sub, main current") << QStringList{"4/2/0"} << 2 << "4" << false << "" << "";
    }
    void proposal()
    {
        QFETCH(QStringList, groups);
        QFETCH(int, level);
        QFETCH(QString, current);
        QFETCH(bool, opens);
        QFETCH(QString, proposal);
        QFETCH(QString, name);
        gt::Dock_Fixture f(groups);
        // The current row is set before propose() runs, because the proposal depends on it. A null
        // item leaves the dock without a current row.
        f.view()->setCurrentItem(current.isEmpty() ? nullptr : f.row(current));
        auto dlg = add_dialog(f.dock, level);
        QCOMPARE(dlg->propose(), opens);
        if (!opens) {
            // After a refused proposal, exec() has to return 0 by itself; this test sets no
            // handler that would close a dialog.
            QCOMPARE(dlg->exec(), 0);
            return;
        }
        QStringList shown;
        for (int i = 0; i <= level; ++i) {
            shown << QString::number(spin(dlg.get(), i)->value());
            // The fields up to the dialog's level are shown, but only the last can be edited: a
            // sub group dialog shows 4, 2 and 2 with the first two locked.
            QCOMPARE(spin(dlg.get(), i)->isEnabled(), i == level);
            // The dialog itself is not shown here, so isVisible() would be false for each field;
            // isVisibleTo() tells whether it would appear with the dialog.
            QCOMPARE(spin(dlg.get(), i)->isVisibleTo(dlg.get()), true);
        }
        for (int i = level + 1; i < 3; ++i)
            QVERIFY(!spin(dlg.get(), i)->isVisibleTo(dlg.get()));
        QCOMPARE(shown.join(QLatin1Char('/')), proposal);
        // The name is compared with its placeholders still in it; the numbers are filled in when
        // the groups are made.
        QCOMPARE(gt::w<QLineEdit>(dlg.get(), "m_lineEdit_name")->text(), name);
        QCOMPARE(gt::w<QSpinBox>(dlg.get(), "m_spinBox_anzahl")->value(), 1);
    }

    void create_data()
    {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        // In a pattern, %1, %2 and %3 stand for the main, middle and sub number; "Raum %1-%2"
        // becomes "Raum 2-0" for 2/0.
        QTest::addColumn<QString>("pattern"); // empty: the proposed one
        // new group = its name
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QStringList>("not_made");
        // The count covers the numbers tried, not the groups made: start 2 with count 5 runs over
        // 2 to 6, skips the taken 3 and makes four groups. So 7 must not appear, and 3 keeps its
        // old name.
        QTest::newRow("main groups skipping 3")
            << QStringList{"3"} << 0 << QString() << 2 << 5 << QString()
            << QStringList{"2=Neue Hauptgruppe (2)", "4=Neue Hauptgruppe (4)", "5=Neue Hauptgruppe (5)",
                           "6=Neue Hauptgruppe (6)", "3=G 3"}
            << QStringList{"7"};
        QTest::newRow("middle groups") << QStringList{"2", "2/1"} << 1 << "2" << 0 << 3 << "Raum %1-%2"
                                       << QStringList{"2/0=Raum 2-0", "2/1=G 2/1", "2/2=Raum 2-2"}
                                       << QStringList{"2/3", "1/0"};
        // Start 0 with count 3 tries 0, 1 and 2. 0/0/0 is passed over and uses up one of the
        // three, so 0/0/3 is not reached.
        QTest::newRow("addresses in 0/0 skipping 0/0/0")
            << QStringList{"0/0"} << 2 << "0/0" << 0 << 3 << QString()
            << QStringList{"0/0/1=Neue Untergruppe (0/0/1)", "0/0/2=Neue Untergruppe (0/0/2)"}
            << QStringList{"0/0/3"};
        // A name without placeholders is used unchanged for each address of the run, so duplicates
        // are allowed.
        QTest::newRow("addresses without placeholders")
            << QStringList{"1/4/0"} << 2 << "1/4/0" << 5 << 2 << "Taster"
            << QStringList{"1/4/5=Taster", "1/4/6=Taster", "1/4/0=G 1/4/0"} << QStringList{"1/4/7"};
    }
    void create()
    {
        QFETCH(QStringList, groups);
        QFETCH(int, level);
        QFETCH(QString, current);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(QString, pattern);
        QFETCH(QStringList, made);
        QFETCH(QStringList, not_made);
        gt::Dock_Fixture f(groups);
        f.view()->setCurrentItem(current.isEmpty() ? nullptr : f.row(current));
        auto dlg = add_dialog(f.dock, level);
        // propose() comes first, as it fills in the fields; the start, count and name set below
        // replace its values.
        QVERIFY(dlg->propose());
        spin(dlg.get(), level)->setValue(start);
        gt::w<QSpinBox>(dlg.get(), "m_spinBox_anzahl")->setValue(count);
        if (!pattern.isEmpty())
            gt::w<QLineEdit>(dlg.get(), "m_lineEdit_name")->setText(pattern);
        // Clicking the button in code works without showing the dialog, and runs the same path as
        // a user's OK.
        gt::w<QDialogButtonBox>(dlg.get(), "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dlg->result(), 1);
        for (const QString &m : made) {
            const QString g = m.section(QLatin1Char('='), 0, 0);
            // Takes everything after the first equals sign, so a name could contain one itself.
            const QString name = m.section(QLatin1Char('='), 1);
            const QStringList p = g.split(QLatin1Char('/'));
            // value() gives an empty string past the end of the list, which turns into 0: for "2",
            // both mg and u are 0 and stay unused.
            const int h = p[0].toInt(), mg = p.value(1).toInt(), u = p.value(2).toInt();
            QByteArray stored;
            if (p.size() == 1) {
                QVERIFY2(f.tree().find_addr_hg(h), qPrintable(g));
                stored = f.tree().find_addr_hg(h)->m_str_name;
            } else if (p.size() == 2) {
                QVERIFY2(f.tree().find_addr_mg(h, mg), qPrintable(g));
                stored = f.tree().find_addr_mg(h, mg)->m_str_name;
            } else {
                const ZT_Addr_Db *db = f.tree().find_addr_db(h, mg, u);
                QVERIFY2(db, qPrintable(g));
                stored = db->m_str_comment;
                // Addresses that the fixture made itself, such as 1/4/0, are checked by name only;
                // the defaults below apply to those the dialog made.
                if (!groups.contains(g)) {
                    // a new address record's defaults, type 1
                    const ZT_Addr_Db fresh;
                    QCOMPARE(db->m_data_typ, 1);
                    QCOMPARE(db->m_data_signed, fresh.m_data_signed);
                    QCOMPARE(db->m_fread_init + db->m_fread_zykl + db->m_fread_ack, 0);
                    QVERIFY(db->listen_addresses().isEmpty());
                    // Both arrays are built with an explicit length, so all k_addr_data_size bytes
                    // are compared and a zero byte doesn't end the comparison.
                    QCOMPARE(QByteArray(reinterpret_cast<const char *>(db->get_data()), k_addr_data_size),
                             QByteArray(k_addr_data_size, '\0'));
                }
            }
            QCOMPARE(QString::fromUtf8(stored), name);
            // The record in the tree and the row in the view are checked separately: a group that
            // is stored but not shown would fail here.
            QVERIFY2(f.row(g), qPrintable(g));
            QCOMPARE(f.row(g)->text(1), name);
        }
        for (const QString &g : not_made)
            QVERIFY2(!f.row(g), qPrintable(g));
        // Holds for each data row, above all for the one that starts at 0 in 0/0.
        QVERIFY(!f.tree().find_addr_db(0, 0, 0));
        // Just one data row has level 0, so its result can be written out. The old 3 stands
        // between the new 2 and 4, which shows that new rows are sorted in and not appended.
        if (level == 0)
            QCOMPARE(top_rows(f.view()), QStringList({"2", "3", "4", "5", "6"}));
    }

    // OK in the middle-group dialog after the dock lost its current row:
    // nothing is made and the dialog stays open.
    void middle_ok_without_current()
    {
        gt::Dock_Fixture f({"2", "2/0"});
        f.view()->setCurrentItem(f.row("2"));
        CZT_Dlg_Address_Add_MG dlg(f.dock);
        // 2/0 is taken, so the proposal is 2/1, the group that the checks below look for.
        QVERIFY(dlg.propose());
        dlg.show();
        // The clicks below are real mouse events and visibility is checked after them, so the
        // dialog has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        f.view()->setCurrentItem(nullptr);
        QPushButton *ok = gt::w<QDialogButtonBox>(&dlg, "buttonBox")->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        // The result is still 0, as the refused OK did not accept the dialog.
        QCOMPARE(dlg.result(), 0);
        QVERIFY(!f.tree().find_addr_mg(2, 1));
        QVERIFY(!f.row("2/1"));
        // with a current row again, OK makes the group and closes
        f.view()->setCurrentItem(f.row("2"));
        // The same dialog is used again without a new propose(), so the refused OK must have left
        // its fields usable.
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), 1);
        QVERIFY(f.tree().find_addr_mg(2, 1));
        QVERIFY(f.row("2/1"));
    }

    // --- the dock's rows -----------------------------------------------------

    void dock_rows_data()
    {
        // context chooses the entry point: true sends code to run_context_command, false to
        // run_add_command.
        QTest::addColumn<bool>("context");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("title");
        // Main groups 0, 1 and 2 exist in the fixture, so the new one is 3.
        QTest::newRow("0 Neue Hauptgruppe") << false << int(k_dock_add_hg) << QString() << "3" << "Hauptgruppe";
        QTest::newRow("11 Mittelgruppe") << true << int(k_dock_cmd_add_mg) << "1" << "1/3" << "Mittelgruppe";
        // 1/2 already holds 1/2/0, so a new address becomes 1/2/1, whether the middle group or
        // that address is current.
        QTest::newRow("12 from a middle group") << true << int(k_dock_cmd_add_ug) << "1/2" << "1/2/1" << "Untergruppe";
        QTest::newRow("12 from an address") << true << int(k_dock_cmd_add_ug) << "1/2/0" << "1/2/1" << "Untergruppe";
    }
    void dock_rows()
    {
        QFETCH(bool, context);
        QFETCH(int, code);
        QFETCH(QString, current);
        QFETCH(QString, made);
        QFETCH(QString, title);
        // Each command runs twice, with OK and with Cancel, on a new fixture each time, so the
        // first run's group and modified mark can't affect the second.
        for (const bool ok : {true, false}) {
            gt::Dock_Fixture f({"0", "1", "2", "1/0", "1/1", "1/2", "1/2/0"});
            if (!current.isEmpty())
                QVERIFY(f.select({current}));
            QString seen;
            // Set before the command starts, since the dialog is answered while the command is
            // still running; the code after it sees the dialog already closed.
            f.boxes.dialog_handler = [&](QWidget *d) {
                seen = d->windowTitle();
                auto *box = d->findChild<QDialogButtonBox *>();
                box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
                return true;
            };
            if (context)
                f.dock->run_context_command(code);
            else
                f.dock->run_add_command(code);
            QCOMPARE(seen, title);
            // cancelled: nothing made, nothing marked
            QCOMPARE(f.row(made) != nullptr, ok);
            QCOMPARE(f.dock->is_modified(), ok);
            QCOMPARE(f.host.project_modified.contains(true), ok);
        }
    }

    void properties_row_and_double_click_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("double_click");
        QTest::addColumn<QString>("title"); // empty: nothing opens
        QTest::newRow("main group") << "1" << false << false << "Eigenschaften Hauptgruppe";
        QTest::newRow("middle group") << "1/2" << false << false << "Eigenschaften Mittelgruppe";
        QTest::newRow("main group, double click") << "2" << false << true << "Eigenschaften Hauptgruppe";
        QTest::newRow("address, double click") << "1/2/0" << false << true << "Eigenschaften Untergruppe";
        QTest::newRow("address") << "1/2/0" << false << false << "Eigenschaften Untergruppe";
        // With play on, a double click opens nothing, for an address as for a main group, and the
        // modified mark stays off.
        QTest::newRow("online, double click") << "1/2/0" << true << true << QString();
        QTest::newRow("online, main group") << "1" << true << true << QString();
    }
    void properties_row_and_double_click()
    {
        QFETCH(QString, current);
        QFETCH(bool, play);
        QFETCH(bool, double_click);
        QFETCH(QString, title);
        gt::Dock_Fixture f({"0", "1", "2", "1/0", "1/1", "1/2", "1/2/0"});
        // Set before the double click or command, which has to see the mode when it decides
        // whether to open a dialog.
        f.host.m_play = play;
        QVERIFY(f.select({current}));
        QString seen;
        f.boxes.dialog_handler = [&](QWidget *d) {
            seen = d->windowTitle();
            // unchanged OK: accepted, and counted as a change
            d->findChild<QPushButton *>(QStringLiteral("pushButton_Ok"))->click();
            return true;
        };
        if (double_click)
            f.dock->slot_tree_itemDoubleClicked(f.row(current), 1);
        else
            f.dock->run_context_command(k_dock_cmd_properties);
        // The dock keeps this dialog as an object of its own, so it can be asked for its
        // visibility even in cases where it must not open.
        CZT_Dlg_Address_Properties_UG *ug = f.dock->properties_ug_dialog();
        if (title == QLatin1String("Eigenschaften Untergruppe")) {
            // The handler had nothing to answer, so seen stayed empty; the OK click has to come
            // from the test itself.
            QVERIFY(seen.isEmpty()); // not modal
            QVERIFY(ug->isVisible());
            QCOMPARE(ug->windowTitle(), title);
            // Opening the dialog must not mark the project; only the OK below does.
            QVERIFY(!f.dock->is_modified());
            ug->findChild<QPushButton *>(QStringLiteral("pushButton_Ok"))->click();
            QVERIFY(f.dock->is_modified());
        } else {
            QVERIFY(!ug->isVisible());
            QCOMPARE(seen, title);
            // An accepted dialog marks a change, and where no title is expected nothing may be
            // marked.
            QCOMPARE(f.dock->is_modified(), !title.isEmpty());
        }
        // A double click would start editing in an editable row, so the flag must be off
        // afterwards.
        if (double_click)
            QVERIFY(!(f.row(current)->flags() & Qt::ItemIsEditable));
    }

    // The properties and add dialogs in each language, under test-shots/address_dialogs/.
    void shots_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("title");
        QTest::newRow("de") << "de" << "Eigenschaften Untergruppe";
        QTest::newRow("en") << "en" << "Sub group properties";
        QTest::newRow("ru") << "ru" << "Свойства подгруппы";
    }
    void shots()
    {
        QFETCH(QString, lang);
        QFETCH(QString, title);
        zt_shell_init_resources();
        QTranslator qm;
        // The path is built from the language: "de" loads qt_de.qm from the resources. A missing
        // file fails here and not later through an untranslated title.
        QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
        // Installed before the fixture and the dialogs are built, so that texts translated in
        // their constructors come out in this language.
        QCoreApplication::installTranslator(&qm);
        {
            // This inner block destroys the dialogs and the dock before the translator is removed,
            // so no widget has to react to that language change.
            gt::Dock_Fixture f({"1", "1/2", "1/2/3", "1/2/4", "1/1/1", "2/2/2"});
            f.tree().find_addr_hg(1)->m_str_name = "Erdgeschoss";
            f.tree().find_addr_mg(1, 2)->m_str_name = "Licht";
            ZT_Addr_Db *db = f.tree().find_addr_db(1, 2, 3);
            db->m_str_comment = "Licht Küche";
            db->m_fread_zykl = 1;
            db->set_listen_addresses({ZT_Addr(1, 1, 1), ZT_Addr(2, 2, 2)});
            CZT_Dlg_Address_Properties_HG hg(f.dock);
            CZT_Dlg_Address_Properties_MG mg(f.dock);
            // Each properties dialog loads what is selected at that moment, so the selection moves
            // from level to level and the load follows directly.
            QVERIFY(f.select({"1"}));
            QVERIFY(hg.load_selection());
            QVERIFY(f.select({"1/2"}));
            QVERIFY(mg.load_selection());
            QVERIFY(f.select({"1/2/3"}));
            CZT_Dlg_Address_Properties_UG *ug = f.dock->properties_ug_dialog();
            ug->show_for_selection();
            QCOMPARE(ug->windowTitle(), title);
            CZT_Dlg_Address_Add_HG add_hg(f.dock);
            CZT_Dlg_Address_Add_MG add_mg(f.dock);
            CZT_Dlg_Address_Add_UG add_ug(f.dock);
            // A main group is a valid start for both a new main group and a new middle group. The
            // sub group dialog would refuse it, so the current row moves to 1/2 before its
            // propose().
            f.view()->setCurrentItem(f.row("1"));
            QVERIFY(add_hg.propose());
            QVERIFY(add_mg.propose());
            f.view()->setCurrentItem(f.row("1/2"));
            QVERIFY(add_ug.propose());
            // In the grid of three columns this order puts the properties dialogs in the upper row
            // and the add dialogs in the lower one, each main, middle, sub.
            const QList<QWidget *> dialogs = {&hg, &mg, ug, &add_hg, &add_mg, &add_ug};
            for (QWidget *d : dialogs)
                d->show();
            // save() returns false when the image can't be written, which fails the test. The
            // language in the file name keeps the three runs from overwriting each other.
            QVERIFY(dialog_sheet(dialogs).save(tarno_test::shot_path(QStringLiteral("address_dialogs"), QStringLiteral("dialogs_%1.png").arg(lang))));
        }
        // Takes the language out again, so the next data row and later tests start without it.
        QCoreApplication::removeTranslator(&qm);
    }
};

TARNO_TEST_MAIN(Tst_Add)
#include "tst_add.moc"
