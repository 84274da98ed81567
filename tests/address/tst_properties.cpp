// The group and address properties dialogs on a dock of the test's own:
// names with number placeholders, renumbering with everything a group
// holds, taken numbers left as they were, and the sub-group dialog's edits, listening
// addresses and sub group, also after the dock was rebuilt under it.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "address/zt_addr_name_pattern.h"
#include "address/zt_dlg_address_properties_group.h"
#include "address/zt_dlg_address_properties_ug.h"
#include "group_test_support.h"
#include <QPushButton>

#include "support/test_registry.h"

// Drives the properties dialogs for main groups, middle groups and addresses against a fixture
// that holds the dock, its project tree and the texts of message boxes shown. A test selects rows,
// lets the dialog load the selection, changes its widgets and then compares both the stored
// records and the tree rows. The group dialogs are checked after OK. The address dialog writes
// name, flags, type and listening addresses as they are edited, while OK closes it and marks the
// dock as modified.
Q_DECLARE_METATYPE(ZT_Addr)

namespace {

// The fixture names each entry "G " plus its number, such as "G 3/4", which is how tests recognise
// a group left alone. Main group 2 has one address below it and middle group 3/4 has two, so
// renumbering has something to carry along; 3/0 and 5/0 are empty.
const QStringList k_groups = {"1", "2", "2/1", "2/1/5", "3", "3/0", "3/4", "3/4/1", "3/4/2", "5", "5/0"};

// Returns the common base, so that one test body can run the same steps on either dialog. The
// caller owns the result. The tests declare it after the fixture, so it is destroyed while the
// dock still exists.
std::unique_ptr<CZT_Dlg_Address_Properties_Group> group_dialog(CZT_Dlg_Dock_Address *dock, bool main)
{
    if (main)
        return std::unique_ptr<CZT_Dlg_Address_Properties_Group>(new CZT_Dlg_Address_Properties_HG(dock));
    return std::unique_ptr<CZT_Dlg_Address_Properties_Group>(new CZT_Dlg_Address_Properties_MG(dock));
}

// Gives the entries from top to bottom, so a comparison checks their order as well; an empty list
// gives an empty result.
QStringList list_texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Formats the stored addresses the way the dialog's list shows them, "1/1/1" without the trailing
// blank of a tree row, so the result can be compared directly with list_texts().
QStringList listen_texts(const ZT_Addr_Db *db)
{
    QStringList out;
    for (const ZT_Addr &a : db->listen_addresses())
        out << QString::fromLatin1(format_addr_text(a));
    return out;
}

} // namespace

class Tst_Properties : public QObject {
    Q_OBJECT
private slots:
    // %1, %2 and %3 stand for main group, middle group and address number. They are replaced up to
    // the given number of places; anything else stays as typed.
    void fill_names_data()
    {
        QTest::addColumn<QString>("pattern");
        // A column of a custom type needs the Q_DECLARE_METATYPE above.
        QTest::addColumn<ZT_Addr>("addr");
        // How many parts of the address count: 1 for a main group, 2 for a middle group, 3 for an
        // address.
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("name");
        QTest::newRow("main") << "Etage %1" << ZT_Addr(5, 0, 0) << 1 << "Etage 5";
        // Zero is a number like any other here, so %2 becomes 0 and does not drop out.
        QTest::newRow("middle") << "Raum %1-%2" << ZT_Addr(3, 0, 0) << 2 << "Raum 3-0";
        QTest::newRow("address") << "Licht %1/%2/%3" << ZT_Addr(1, 2, 3) << 3 << "Licht 1/2/3";
        QTest::newRow("none") << "Flur" << ZT_Addr(1, 2, 3) << 3 << "Flur";
        QTest::newRow("twice") << "%1%1 %3" << ZT_Addr(12, 0, 7) << 3 << "1212 7";
        // With one place, %2 and %3 are plain text, although the address has values for them.
        QTest::newRow("beyond places") << "%1 %2 %3" << ZT_Addr(4, 5, 6) << 1 << "4 %2 %3";
        // The first percent sign has no digit after it and stays, %1 becomes 1 and the 2 is
        // copied, which gives "%12". Replaced text is not searched again; a second pass would find
        // %1 in it and give "12".
        QTest::newRow("no chaining") << "%%12" << ZT_Addr(1, 9, 0) << 2 << "%12";
        QTest::newRow("percent at end") << "100 %" << ZT_Addr(1, 0, 0) << 1 << "100 %";
        QTest::newRow("other digits") << "%0 %4" << ZT_Addr(1, 2, 3) << 3 << "%0 %4";
    }
    void fill_names()
    {
        QFETCH(QString, pattern);
        QFETCH(ZT_Addr, addr);
        QFETCH(int, places);
        QFETCH(QString, name);
        QCOMPARE(fill_addr_name(pattern, addr, places), name);
    }

    void group_names_data()
    {
        QTest::addColumn<bool>("main");
        // The order matters: the first entry supplies the name that the dialog starts with, and
        // the kind of the leading entries decides what is edited.
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("pattern");
        // group -> name afterwards
        QTest::addColumn<QStringList>("names");
        QTest::newRow("main groups") << true << QStringList{"1", "2", "5"} << "Etage %1"
                                     << QStringList{"1=Etage 1", "2=Etage 2", "5=Etage 5", "3=G 3"};
        QTest::newRow("middle groups") << false << QStringList{"3/0", "3/4"} << "Raum %1-%2"
                                       << QStringList{"3/0=Raum 3-0", "3/4=Raum 3-4", "5/0=G 5/0"};
        QTest::newRow("no placeholders") << true << QStringList{"1", "3"} << "Flur"
                                         << QStringList{"1=Flur", "3=Flur", "2=G 2"};
        // The edit stops at the first row of another kind. 3/0 is a middle group, so 5 keeps its
        // name even though it is a selected main group.
        QTest::newRow("leading main groups only")
            << true << QStringList{"1", "2", "3/0", "5"} << "Etage %1"
            << QStringList{"1=Etage 1", "2=Etage 2", "3/0=G 3/0", "5=G 5"};
        // %2 alone is allowed and gives the middle group 0. The umlauts and the dash check that
        // the name is stored as UTF-8.
        QTest::newRow("umlauts") << false << QStringList{"5/0"} << "Küche %2 – Süd"
                                 << QStringList{"5/0=Küche 0 – Süd"};
    }
    void group_names()
    {
        QFETCH(bool, main);
        QFETCH(QStringList, selection);
        QFETCH(QString, pattern);
        QFETCH(QStringList, names);
        gt::Dock_Fixture f(k_groups);
        QVERIFY(f.select(selection));
        auto dlg = group_dialog(f.dock, main);
        QVERIFY(dlg->load_selection());
        // The name field starts with the current name of the first selected group, not with an
        // empty text, even if several are selected.
        QCOMPARE(gt::w<QLineEdit>(dlg.get(), "m_lineEdit_Name")->text(), QStringLiteral("G ") + selection.first());
        gt::w<QLineEdit>(dlg.get(), "m_lineEdit_Name")->setText(pattern);
        // The slot is called directly, so the dialog need not be shown; its result still has to be
        // Accepted.
        dlg->on_pushButton_Ok_clicked();
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QVERIFY(f.boxes.texts.isEmpty());
        // Each entry is "group=name". The lists also hold a group outside the edit, which must
        // still have its "G ..." name.
        for (const QString &n : names) {
            const QString group = n.section(QLatin1Char('='), 0, 0);
            const QString name = n.section(QLatin1Char('='), 1);
            const QStringList p = group.split(QLatin1Char('/'));
            const QByteArray stored = p.size() == 1 ? f.tree().find_addr_hg(p[0].toInt())->m_str_name
                                                    : f.tree().find_addr_mg(p[0].toInt(), p[1].toInt())->m_str_name;
            QCOMPARE(stored, name.toUtf8());
            // The row is looked up again after OK, because the dialog can rebuild the tree and a
            // row pointer from before would then be stale.
            QVERIFY2(f.row(group), qPrintable(group));
            QCOMPARE(f.row(group)->text(1), name);
        }
    }

    void renumber_data()
    {
        QTest::addColumn<bool>("main");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<int>("number");
        // An empty text means that the name field is not touched.
        QTest::addColumn<QString>("name");
        // groups that must exist afterwards, and those that must not
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Everything below the group moves with it: 2/1/5 becomes 7/1/5, and nothing remains under
        // 2.
        QTest::newRow("main group to a free number")
            << true << QStringList{} << QStringList{"2"} << 7 << QString()
            << QStringList{"7", "7/1", "7/1/5"} << QStringList{"2", "2/1", "2/1/5"};
        // A taken number stays unapplied without a word; the name is taken
        // and the main-group dialog rebuilds the tree, which shows it.
        QTest::newRow("main group to a taken number")
            << true << QStringList{"7"} << QStringList{"2"} << 7 << "Neu"
            << QStringList{"2", "2/1", "2/1/5", "7"} << QStringList{"7/1", "7/1/5"};
        // The number goes to the first group alone: 2 becomes 8, while 5 keeps its number. That 9
        // is absent shows that the second group does not get the next number either.
        QTest::newRow("two main groups: the first only")
            << true << QStringList{} << QStringList{"2", "5"} << 8 << "Etage %1"
            << QStringList{"8", "8/1/5", "5", "5/0"} << QStringList{"2", "9"};
        QTest::newRow("middle group to a free number")
            << false << QStringList{} << QStringList{"3/4"} << 6 << QString()
            << QStringList{"3/6", "3/6/1", "3/6/2", "3/0"} << QStringList{"3/4", "3/4/1"};
        // 3/0 already exists, so 3/4 and its addresses stay where they are. No number becomes
        // free, hence nothing is listed as absent.
        QTest::newRow("middle group to a taken number")
            << false << QStringList{} << QStringList{"3/4"} << 0 << "Neu"
            << QStringList{"3/4", "3/4/1", "3/0"} << QStringList{};
    }
    void renumber()
    {
        QFETCH(bool, main);
        QFETCH(QStringList, extra);
        QFETCH(QStringList, selection);
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        gt::Dock_Fixture f(k_groups + extra);
        // Index of main group 2 in the list before the change, taken as the distance from the
        // first element. It is compared later to see that renumbering does not move the group. The
        // middle-group cases do not use it.
        const int place = main ? int(f.tree().find_addr_hg(2) - &f.tree().hg_list().front()) : 0;
        QVERIFY(f.select(selection));
        auto dlg = group_dialog(f.dock, main);
        QVERIFY(dlg->load_selection());
        dlg->show();
        if (!name.isEmpty())
            gt::w<QLineEdit>(dlg.get(), "m_lineEdit_Name")->setText(name);
        gt::w<QSpinBox>(dlg.get(), "m_spinBox_Address")->setValue(number);
        QTest::mouseClick(gt::w<QPushButton>(dlg.get(), "pushButton_Ok"), Qt::LeftButton);
        // Looks for a group or address in the project, not in the tree view; the number of parts
        // picks the lookup. Missing parts become 0, which does no harm because the shorter forms
        // do not read them.
        const auto exists = [&](const QString &g) {
            const QStringList p = g.split(QLatin1Char('/'));
            const int h = p[0].toInt(), m = p.value(1).toInt(), u = p.value(2).toInt();
            return p.size() == 1 ? f.tree().find_addr_hg(h) != nullptr
                   : p.size() == 2 ? f.tree().find_addr_mg(h, m) != nullptr
                                   : f.tree().find_addr_db(h, m, u) != nullptr;
        };
        // Project and view are checked together, since a renumbered record without its row, or a
        // row left without a record, would be an error.
        for (const QString &g : present) {
            QVERIFY2(exists(g), qPrintable(g));
            QVERIFY2(f.row(g), qPrintable(g));
        }
        for (const QString &g : absent) {
            QVERIFY2(!exists(g), qPrintable(g));
            QVERIFY2(!f.row(g), qPrintable(g));
        }
        QVERIFY(f.boxes.texts.isEmpty());
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QVERIFY(!dlg->isVisible());
        // The cases with one group and a new name are those with a taken number, so the row is
        // still found under its old number.
        if (selection.size() == 1 && !name.isEmpty()) {
            const QString first = selection.first();
            QCOMPARE(f.row(first)->text(1), name);
        }
        // True for the cases in which main group 2 got a new number.
        if (main && !present.contains(QStringLiteral("2"))) {
            // the group keeps its place among the main groups
            ZT_Addr_HG *moved = f.tree().find_addr_hg(number);
            QCOMPARE(int(moved - &f.tree().hg_list().front()), place);
            // Middle groups hold the number of their main group themselves, so it has to be
            // changed in each of them too.
            for (int j = 0; j < moved->mg_count(); ++j)
                QCOMPARE(moved->mg(j)->m_num_hg, number);
        }
        if (selection.size() == 2) {
            // The group is number 8 by now but is called "Etage 2": the placeholder is filled with
            // the number from before the renumbering.
            QCOMPARE(f.hg_name(8), QStringLiteral("Etage 2"));
            QCOMPARE(f.hg_name(5), QStringLiteral("Etage 5"));
        }
    }

    void group_dialog_without_selection()
    {
        gt::Dock_Fixture f(k_groups);
        f.view()->clearSelection();
        CZT_Dlg_Address_Properties_HG hg(f.dock);
        // With nothing to edit, exec() has to return 0 at once. If it opened the dialog, the test
        // would hang in its event loop.
        QCOMPARE(hg.exec(), 0);
        // a middle group selected gives the main-group dialog nothing
        QVERIFY(f.select({"3/0", "3"}));
        // Main group 3 is selected as well, but 3/0 comes first, and the main-group dialog takes
        // leading main groups only.
        QCOMPARE(hg.exec(), 0);
        QVERIFY(f.boxes.texts.isEmpty());
    }

    // --- sub groups -----------------------------------------------------------

    void ug_edits_every_selected_address()
    {
        gt::Dock_Fixture f({"1/2/3", "1/2/4", "1/2/5", "1/3", "1/2/6"});
        f.tree().find_addr_db(1, 2, 3)->set_value(1);
        // A copy of the raw value, made before the type changes, since the record's own buffer is
        // compared with it later.
        const QByteArray bytes(reinterpret_cast<const char *>(f.tree().find_addr_db(1, 2, 3)->get_data()),
                               k_addr_data_size);
        QVERIFY(f.select({"1/2/3", "1/2/4", "1/2/5", "1/3", "1/2/6"}));
        // The dialog comes from the dock, and the test does not delete it.
        CZT_Dlg_Address_Properties_UG *dlg = f.dock->properties_ug_dialog();
        dlg->show_for_selection();
        QVERIFY(dlg->isVisible());
        QVERIFY(!dlg->isModal());
        // Five rows are selected, but 1/3 is a group and ends the run of addresses, so 1/2/6
        // behind it is not edited.
        QCOMPARE(dlg->selected().size(), 3);
        // One number cannot be given to several addresses, so the field is locked.
        QVERIFY(!gt::w<QSpinBox>(dlg, "m_spinBox_Address")->isEnabled());
        QCOMPARE(gt::w<QLabel>(dlg, "m_label_addr")->text(), QStringLiteral("Adresse: 1/2"));
        QCOMPARE(gt::w<QComboBox>(dlg, "m_comboBox_data_typ")->count(), 18);

        // setText() emits textChanged, and the name has to reach records and rows from that alone,
        // before OK. The placeholders are filled for each address separately, so the three names
        // end in 3, 4 and 5.
        gt::w<QLineEdit>(dlg, "m_lineEdit_Name")->setText(QStringLiteral("Licht %1/%2/%3"));
        for (int ug : {3, 4, 5}) {
            QCOMPARE(f.db_name(1, 2, ug), QStringLiteral("Licht 1/2/%1").arg(ug));
            QCOMPARE(f.dock->find_item(1, 2, ug)->text(1), QStringLiteral("Licht 1/2/%1").arg(ug));
        }
        QCOMPARE(f.db_name(1, 2, 6), QStringLiteral("G 1/2/6")); // behind the middle group

        // The flag was 0 in these records, so one click sets it to 1 in the three edited
        // addresses, and column 5 shows it as "Ja".
        gt::w<QCheckBox>(dlg, "m_checkBox_zyklisch_lesen")->click();
        for (int ug : {3, 4, 5}) {
            QCOMPARE(f.tree().find_addr_db(1, 2, ug)->m_fread_zykl, 1);
            QCOMPARE(f.dock->find_item(1, 2, ug)->text(5), QStringLiteral("Ja"));
        }
        QCOMPARE(f.tree().find_addr_db(1, 2, 6)->m_fread_zykl, 0);
        gt::w<QCheckBox>(dlg, "m_checkBox_read_on_init")->click();
        gt::w<QCheckBox>(dlg, "m_checkBox_read_ack")->click();
        gt::w<QCheckBox>(dlg, "m_checkBox_vorzeichen")->click();
        // The last of the three stands for the others: an edit that reached the first address only
        // would fail here.
        const ZT_Addr_Db *third = f.tree().find_addr_db(1, 2, 5);
        QCOMPARE(third->m_fread_init, 1);
        QCOMPARE(third->m_fread_ack, 1);
        QCOMPARE(third->m_data_signed, 1);

        // type 1 -> 9: the bytes stay and are read as type 9
        gt::w<QComboBox>(dlg, "m_comboBox_data_typ")->setCurrentIndex(9);
        ZT_Addr_Db *first = f.tree().find_addr_db(1, 2, 3);
        QCOMPARE(first->m_data_typ, 9);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(first->get_data()), k_addr_data_size), bytes);
        QCOMPARE(f.dock->find_item(1, 2, 3)->text(3), QStringLiteral("EIS 9"));
        // The value column is decoded anew from the unchanged bytes, so its number follows the new
        // type.
        QCOMPARE(f.dock->find_item(1, 2, 3)->text(2), QString::number(first->get_value(), 'g', 6));
        QCOMPARE(gt::w<QLabel>(dlg, "m_label_name")->text(), QStringLiteral("Name"));
        gt::w<QComboBox>(dlg, "m_comboBox_data_typ")->setCurrentIndex(0);
        // Type 0 turns the name field into the place for a constant, and its label changes with
        // it.
        QCOMPARE(gt::w<QLabel>(dlg, "m_label_name")->text(), QStringLiteral("Konstante (#123)"));
        QCOMPARE(f.tree().find_addr_db(1, 2, 4)->m_data_typ, 0);

        // closing without OK keeps the edits and marks nothing
        dlg->close();
        // Edits are already in the project at this point; the mark that something was changed
        // comes from OK, not from the edits themselves.
        QVERIFY(!f.dock->is_modified());
        QCOMPARE(f.tree().find_addr_db(1, 2, 4)->m_fread_zykl, 1);
    }

    void ug_listening_addresses()
    {
        gt::Dock_Fixture f({"1/1/1", "2/2/2", "3/3/3", "1/2/3", "1/2/4"});
        f.tree().find_addr_db(1, 2, 3)->set_listen_addresses({ZT_Addr(1, 1, 1), ZT_Addr(2, 2, 2)});
        QVERIFY(f.select({"1/2/3"}));
        CZT_Dlg_Address_Properties_UG *dlg = f.dock->properties_ug_dialog();
        dlg->show_for_selection();
        CZT_Dlg_Address_Properties_UG_ListWidget *list = dlg->listen_list();
        QCOMPARE(list_texts(list), QStringList({"1/1/1", "2/2/2"}));
        QVERIFY(list->acceptDrops());
        QVERIFY(!dlg->acceptDrops());
        // Drops are taken from the dock's tree. The list refuses its own entries, and also a null
        // source, which is what Qt reports for a drag from another application.
        QVERIFY(list->accepts_source(f.view()));
        QVERIFY(!list->accepts_source(list));
        QVERIFY(!list->accepts_source(nullptr));

        // dragged from the dock: the tree's selection, each at most once
        QVERIFY(f.select({"1/1/1"}));
        // 1/1/1 is already listed, so the drop leaves the list as it was.
        list->drop_tree_selection();
        QCOMPARE(list_texts(list), QStringList({"1/1/1", "2/2/2"}));
        // One new and one known address: the known one is skipped, and the new one is still added
        // at the end.
        QVERIFY(f.select({"3/3/3", "1/1/1"}));
        list->drop_tree_selection();
        QCOMPARE(list_texts(list), QStringList({"1/1/1", "2/2/2", "3/3/3"}));
        const ZT_Addr_Db *db = f.tree().find_addr_db(1, 2, 3);
        QCOMPARE(listen_texts(db), QStringList({"1/1/1", "2/2/2", "3/3/3"}));
        QCOMPARE(f.dock->find_item(1, 2, 3)->text(7), QStringLiteral("1/1/1;2/2/2;3/3/3;"));

        // typed: no check for doubles; what does not parse adds nothing
        gt::w<QLineEdit>(dlg, "m_lineEdit_addr_add")->setText(QStringLiteral("1/1/1"));
        // The button and the Return key both add the typed address, so two more 1/1/1 entries
        // bring the list from 3 to 5. The text stays in the field.
        gt::w<QToolButton>(dlg, "toolButton_addr_add")->click();
        QTest::keyClick(gt::w<QLineEdit>(dlg, "m_lineEdit_addr_add"), Qt::Key_Return);
        QCOMPARE(list_texts(list), QStringList({"1/1/1", "2/2/2", "3/3/3", "1/1/1", "1/1/1"}));
        QCOMPARE(gt::w<QLineEdit>(dlg, "m_lineEdit_addr_add")->text(), QStringLiteral("1/1/1"));
        gt::w<QLineEdit>(dlg, "m_lineEdit_addr_add")->setText(QStringLiteral("x"));
        gt::w<QToolButton>(dlg, "toolButton_addr_add")->click();
        QCOMPARE(list->count(), 5);
        // List and record must agree in order and in doubles, not just in length.
        QCOMPARE(listen_texts(db), list_texts(list));

        // removing the current entry
        list->setCurrentRow(1);
        // Row 1 is 2/2/2. The entry is removed by position, so the doubled 1/1/1 entries remain.
        gt::w<QToolButton>(dlg, "toolButton_addr_del")->click();
        QCOMPARE(listen_texts(db), QStringList({"1/1/1", "3/3/3", "1/1/1", "1/1/1"}));

        // at most 16: the 17th is refused with a notice, typed or dragged
        gt::w<QLineEdit>(dlg, "m_lineEdit_addr_add")->setText(QStringLiteral("4/4/4"));
        // Four entries are left, so twelve clicks fill the list to 16. The loop ends only if every
        // click adds an entry, doubles included.
        while (list->count() < k_addr_listen_read_max)
            gt::w<QToolButton>(dlg, "toolButton_addr_add")->click();
        QVERIFY(f.boxes.texts.isEmpty());
        gt::w<QToolButton>(dlg, "toolButton_addr_add")->click();
        QCOMPARE(f.boxes.texts, QStringList{QStringLiteral("Höchstens 16 Mithöradressen je Adresse.")});
        // 2/2/2 was removed above, so it is no double; the drop is refused because of the limit,
        // which gives the second notice.
        QVERIFY(f.select({"2/2/2"}));
        list->drop_tree_selection();
        QCOMPARE(f.boxes.texts.size(), 2);
        QCOMPARE(list->count(), k_addr_listen_read_max);
        QCOMPARE(db->listen_addresses().size(), k_addr_listen_read_max);
    }

    void ug_sub_group_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("number");
        // An empty text means that no message may appear.
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("after");
        QTest::newRow("free") << "1/2/3" << 9 << QString() << false << true << "1/2/9";
        // Pressing OK counts as a change even if the number stayed the same, so the dock is
        // marked.
        QTest::newRow("unchanged") << "1/2/3" << 3 << QString() << false << true << "1/2/3";
        // a taken number changes nothing, says nothing, and OK counts as a change
        QTest::newRow("taken") << "1/2/3" << 4 << QString() << false << true << "1/2/3";
        // 0/0/0 is not accepted as the new address. The dialog closes and the address keeps its
        // number, but unlike with a taken number the dock is not marked.
        QTest::newRow("0/0/5 to 0") << "0/0/5" << 0 << QString() << false << false << "0/0/5";
    }
    void ug_sub_group()
    {
        QFETCH(QString, address);
        QFETCH(int, number);
        QFETCH(QString, box);
        QFETCH(bool, open);
        QFETCH(bool, marked);
        QFETCH(QString, after);
        gt::Dock_Fixture f({"1/2/3", "1/2/4", "0/0/5"});
        QVERIFY(f.select({address}));
        CZT_Dlg_Address_Properties_UG *dlg = f.dock->properties_ug_dialog();
        dlg->show_for_selection();
        // One selected address is the case in which the number can be edited.
        QVERIFY(gt::w<QSpinBox>(dlg, "m_spinBox_Address")->isEnabled());
        gt::w<QSpinBox>(dlg, "m_spinBox_Address")->setValue(number);
        gt::w<QPushButton>(dlg, "pushButton_Ok")->click();
        QCOMPARE(f.boxes.texts, box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(dlg->isVisible(), open);
        QCOMPARE(f.dock->is_modified(), marked);
        const ZT_Addr a = parse_addr_text(after.toLatin1());
        QVERIFY(f.tree().find_addr_db(a));
        QVERIFY(f.dock->find_item(a));
        QCOMPARE(f.dock->find_item(a)->text(0), after + QLatin1Char(' '));
        // Among the cases, only "free" gets a different address, which is why the name below can
        // be compared with a fixed 9.
        if (after != address) {
            QVERIFY(!f.tree().find_addr_db(parse_addr_text(address.toLatin1())));
            QVERIFY(!f.row(address));
            // the new number is the one edited from now on
            dlg->show();
            // No new selection is made: the dialog itself has to follow the address from 1/2/3 to
            // 1/2/9, otherwise the edit would miss it.
            gt::w<QLineEdit>(dlg, "m_lineEdit_Name")->setText(QStringLiteral("Neu %3"));
            QCOMPARE(f.db_name(a.hg, a.mg, a.ug), QStringLiteral("Neu 9"));
        }
    }

    // The number field counts every selected row; the edits reach the
    // leading address rows only, none when a group row leads.
    void ug_selection_with_groups_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<bool>("number_enabled");
        QTest::addColumn<QList<int>>("renamed");
        QTest::newRow("one address") << QStringList{"1/2/3"} << true << QList<int>{3};
        // Two rows are selected, so the number is locked, although the name and type still reach
        // the one address.
        QTest::newRow("address and group") << QStringList{"1/2/3", "1/3"} << false << QList<int>{3};
        // A leading group leaves nothing to edit, so 1/2/4 stays as it was despite being selected.
        QTest::newRow("group first") << QStringList{"1/3", "1/2/4"} << false << QList<int>{};
    }
    void ug_selection_with_groups()
    {
        QFETCH(QStringList, selection);
        QFETCH(bool, number_enabled);
        QFETCH(QList<int>, renamed);
        gt::Dock_Fixture f({"1/2/3", "1/2/4", "1/2/5", "1/3"});
        CZT_Dlg_Address_Properties_UG *dlg = f.dock->properties_ug_dialog();
        QVERIFY(f.select({"1/2/5"}));
        // Shown for 1/2/5 first, then again for the selection under test. An address left over
        // from the first showing would be renamed as well, and the loop below checks that 5 is
        // not.
        dlg->show_for_selection();
        QVERIFY(f.select(selection));
        dlg->show_for_selection();
        QCOMPARE(gt::w<QSpinBox>(dlg, "m_spinBox_Address")->isEnabled(), number_enabled);
        gt::w<QLineEdit>(dlg, "m_lineEdit_Name")->setText(QStringLiteral("Neu %3"));
        gt::w<QComboBox>(dlg, "m_comboBox_data_typ")->setCurrentIndex(0);
        for (int ug : {3, 4, 5}) {
            const bool edited = renamed.contains(ug);
            QCOMPARE(f.db_name(1, 2, ug), edited ? QStringLiteral("Neu %1").arg(ug) : QStringLiteral("G 1/2/%1").arg(ug));
            // Type 1 is what the fixture gives its addresses, so an address that was not edited
            // must still have it.
            QCOMPARE(f.tree().find_addr_db(1, 2, ug)->m_data_typ, edited ? 0 : 1);
        }
        // The label follows the type of the edited addresses. With none to edit it remains "Name",
        // even though type 0 was picked in the box.
        QCOMPARE(gt::w<QLabel>(dlg, "m_label_name")->text(),
                 renamed.isEmpty() ? QStringLiteral("Name") : QStringLiteral("Konstante (#123)"));
        gt::w<QPushButton>(dlg, "pushButton_Ok")->click();
        QVERIFY(!dlg->isVisible());
        // OK marks the dock in all three cases, even where no address was edited.
        QVERIFY(f.dock->is_modified());
    }

    void ug_survives_rebuild_and_delete()
    {
        gt::Dock_Fixture f({"1/2/3", "1/2/4", "1/2/5", "1/1/1"});
        QVERIFY(f.select({"1/2/3", "1/2/4", "1/2/5"}));
        CZT_Dlg_Address_Properties_UG *dlg = f.dock->properties_ug_dialog();
        dlg->show_for_selection();
        // The dialog stays open while the dock brings its tree up to date, the second time with
        // 1/2/4 gone from the project. The edits below must still find 1/2/3 and 1/2/5 and pass
        // over the missing address.
        f.dock->sync_tree(false);
        f.tree().remove_addr_db(1, 2, 4);
        f.dock->sync_tree(false);
        QVERIFY(!f.row("1/2/4"));
        gt::w<QLineEdit>(dlg, "m_lineEdit_Name")->setText(QStringLiteral("Licht %3"));
        gt::w<QCheckBox>(dlg, "m_checkBox_zyklisch_lesen")->click();
        gt::w<QComboBox>(dlg, "m_comboBox_data_typ")->setCurrentIndex(5);
        gt::w<QLineEdit>(dlg, "m_lineEdit_addr_add")->setText(QStringLiteral("1/1/1"));
        gt::w<QToolButton>(dlg, "toolButton_addr_add")->click();
        // Selecting 1/1/1 in the tree supplies what is dropped but does not change what the dialog
        // edits; that was fixed by show_for_selection(). The address was just typed in, so the
        // drop must not add it a second time.
        QVERIFY(f.select({"1/1/1"}));
        dlg->listen_list()->drop_tree_selection();
        // 1/2/5 comes after the deleted address in the selection, so it also shows that the edits
        // do not stop at the gap.
        for (int ug : {3, 5}) {
            const ZT_Addr_Db *db = f.tree().find_addr_db(1, 2, ug);
            QCOMPARE(QString::fromUtf8(db->m_str_comment), QStringLiteral("Licht %1").arg(ug));
            QCOMPARE(db->m_fread_zykl, 1);
            QCOMPARE(db->m_data_typ, 5);
            QCOMPARE(listen_texts(db), QStringList{"1/1/1"});
            QCOMPARE(f.dock->find_item(1, 2, ug)->text(1), QStringLiteral("Licht %1").arg(ug));
        }
        // Editing must not bring the deleted address back.
        QVERIFY(!f.tree().find_addr_db(1, 2, 4));
        // the row of an address deleted with the dialog open is skipped too
        delete f.row("1/2/5");
        // Only the tree row of 1/2/5 was deleted; its record is still in the project and has to
        // receive the name.
        gt::w<QLineEdit>(dlg, "m_lineEdit_Name")->setText(QStringLiteral("Flur %3"));
        QCOMPARE(f.db_name(1, 2, 5), QStringLiteral("Flur 5"));
        gt::w<QPushButton>(dlg, "pushButton_Ok")->click();
        QVERIFY(!dlg->isVisible());
        QVERIFY(f.dock->is_modified());
    }
};

TARNO_TEST_MAIN(Tst_Properties)
#include "tst_properties.moc"
