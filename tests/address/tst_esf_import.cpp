// ESF import: the real ETS exports, the type mapping, the group path, the
// choices for existing addresses and listening addresses, the setting, the
// copy, paste and delete tools, and the code page.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

#include "address/zt_dlg_import_esf.h"
#include "address/zt_esf.h"
#include "import_test_support.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

namespace {

// The type text that most rows use. mapping() expects it to give type 1, so a test that wants a
// visible type change starts from another type, as existing() does with 5.
const char k_switch[] = "EIS 1 'Switching' (1 Bit)";

// Joins the listening addresses in stored order with blanks, so a comparison also pins their
// order. The table cells join them with an underscore instead, so expected texts for cells and for
// the tree differ. The entry is used unchecked: the address must be in the tree.
QString listen_text(const ZT_Addr_Db *db)
{
    QStringList out;
    for (const ZT_Addr &a : db->listen_addresses())
        out << QString::fromLatin1(format_addr_text(a));
    return out.join(QLatin1Char(' '));
}

} // namespace

// Most tests write a small file, load it into a new dialog, set the options, click an import
// button and then read the tree of m_store. Qt Test calls a slot once for each row of its _data()
// slot, with init() and cleanup() around each call, so no row sees the addresses of another.
class Tst_Esf_Import : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared before m_dlg, so that even without cleanup() the dialog would be destroyed before
    // the store.
    std::unique_ptr<ZT_Project_Store> m_store;
    // Each dialog gets the address of this object, so it has to live longer than the dialogs.
    // init() assigns a new value to it but leaves it in place.
    it::File_Host m_host;
    // Holds the texts of the message boxes in order. Tests compare the whole list, so one box too
    // many fails as well as a missing one.
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    std::unique_ptr<CZT_Dlg_Import_ESF> m_dlg;

    ZT_Addr_Tree &tree() { return m_store->m_addr_tree; }
    // Finds a widget by its object name. findChild() returns null when the name or the type does
    // not match, and the callers use the result at once, so renaming a widget in the dialog means
    // changing the strings here too.
    template <class T> T *w(const char *name) { return m_dlg->findChild<T *>(QLatin1String(name)); }
    QTableWidget *table() { return w<QTableWidget>("m_tableWidget"); }
    // QAbstractButton covers both push buttons and tool buttons. click() runs the connected slots
    // before it returns, so the result can be checked on the next line; on a disabled button it
    // does nothing.
    void click(const char *name) { w<QAbstractButton>(name)->click(); }
    // A new dialog on the file; the lines are joined by LF.
    bool load(const QByteArray &bytes)
    {
        // load_errors() expects this very name in the text of the error box, so change both
        // together.
        const QString p = m_dir.filePath(QStringLiteral("in.esf"));
        if (!it::write_file(p, bytes))
            return false;
        return load_path(p);
    }
    bool load_path(const QString &p)
    {
        // The new dialog is built before reset() deletes the old one. In setting() the second
        // dialog therefore cannot depend on anything that the first would write only in its
        // destructor.
        m_dlg.reset(new CZT_Dlg_Import_ESF(nullptr, &m_host));
        return m_dlg->load_file(p);
    }
    // Builds one line: path, name, type, "Low" and perhaps listening addresses, parted by tabs. A
    // null listen gives four fields, an empty string gives five with the last one empty;
    // group_path() tells the two apart ("-" against an empty cell). The parameters are C strings
    // and end at a zero byte, so line_bytes_data() writes such lines by hand.
    static QByteArray row(const char *path, const char *name, const char *type, const char *listen = nullptr)
    {
        QByteArray r = QByteArray(path) + '\t' + name + '\t' + type + "\tLow";
        if (listen)
            r += QByteArray("\t") + listen;
        return r + '\n';
    }

private slots:
    void init()
    {
        // The choice for listening addresses outlives a dialog in these settings. Without the
        // clearing, an accepted import from an earlier test or run would change the start value 1
        // that setting() checks and listening_limit() works with.
        QSettings(QString::fromLatin1(k_esf_settings_org), QString::fromLatin1(k_esf_settings_app)).clear();
        m_store.reset(new ZT_Project_Store);
        g_project_store = m_store.get();
        // Sets the counter waits back to its start value. The assignment also replaces m_store, so
        // the pointer has to be set after it.
        m_host = it::File_Host();
        m_host.m_store = m_store.get();
        m_boxes.reset(new ot::Box_Watcher);
    }
    void cleanup()
    {
        // Taken down in reverse: first the dialog, which uses the host and its store, and the
        // global pointer is cleared before the store is freed, so it never points to a deleted
        // store.
        m_dlg.reset();
        m_boxes.reset();
        g_project_store = nullptr;
        m_store.reset();
    }

    void ets4_export()
    {
        QVERIFY(load_path(it::esf_file("ets4-opc-export.esf")));
        QTableWidget *t = table();
        QCOMPARE(t->rowCount(), 14);
        // The first row belongs to "Testing", the 13 after it to "Beleuchtung": 14 rows in all.
        QStringList hg = it::repeat(QStringLiteral("Beleuchtung"), 13);
        hg.prepend(QStringLiteral("Testing"));
        QCOMPARE(it::column(t, k_esf_col_hg), hg);
        QCOMPARE(it::column(t, k_esf_col_mg), it::repeat(QStringLiteral("Testroom"), 14));
        const QStringList names = it::column(t, k_esf_col_comment);
        QCOMPARE(names.at(12), QStringLiteral("Test7 all äöüÄÖÜß"));
        QCOMPARE(names.at(8), QStringLiteral("Rückmeldung Test 1/0/1"));
        // Looks in each column for traces of a wrong code page: UTF-8 read as Windows-1252 turns
        // "ä" into two characters, the first of them U+00C3, and a byte order mark into "ï»¿". A
        // mark that was decoded but not removed would show as U+FEFF.
        for (int c = 0; c < k_esf_col_count; ++c)
            for (const QString &s : it::column(t, c))
                QVERIFY2(!s.contains(QChar(0xC3)) && !s.contains(QChar(0xFEFF)) && !s.contains(QStringLiteral("ï»¿")),
                         qPrintable(s));
        // The rows stay in file order: 8/0/0 stands before 1/0/0.
        QCOMPARE(it::column(t, k_esf_col_addr).mid(0, 3), QStringList({"8/0/0", "1/0/0", "1/0/1"}));
        QCOMPARE(it::column(t, k_esf_col_listen).mid(0, 3), QStringList({"8/0/100_8/4/0", "1/0/100_1/4/0", "0/2/0_0/2/1_1/0/11"}));
        for (const QString &type : it::column(t, k_esf_col_type))
            QCOMPARE(m_dlg->esf_type_to_eis(type), 1);
        QCOMPARE(m_host.waits, 0);
        click("m_pushButton_import_all");
        QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
        QCOMPARE(tree().count_addr_db(), 14);
        QCOMPARE(tree().find_addr_hg(8)->m_str_name, QByteArray("Testing"));
        QCOMPARE(tree().find_addr_hg(1)->m_str_name, QByteArray("Beleuchtung"));
        QCOMPARE(tree().find_addr_mg(1, 0)->m_str_name, QByteArray("Testroom"));
        // The cell showed 0/2/0_0/2/1_1/0/11; the import has to split it at the underscores again
        // and gets three addresses.
        QCOMPARE(listen_text(tree().find_addr_db(1, 0, 1)), QStringLiteral("0/2/0 0/2/1 1/0/11"));
        QCOMPARE(listen_text(tree().find_addr_db(1, 0, 3)), QStringLiteral("0/2/0 1/0/13"));
        QCOMPARE(listen_text(tree().find_addr_db(1, 0, 13)), QString());
        QCOMPARE(tree().find_addr_db(1, 0, 3)->m_str_comment, QByteArray("Test7 all äöüÄÖÜß"));
        QCOMPARE(tree().find_addr_db(1, 0, 3)->m_data_typ, 1);
        QVERIFY(m_boxes->texts.isEmpty());
    }

    void beautiful_home_data()
    {
        // The index set in the box for uncertain one-byte types, and the type that the two such
        // rows of the file must then get.
        QTest::addColumn<int>("one_byte");
        QTest::addColumn<int>("uncertain");
        QTest::newRow("EIS 6") << 0 << 6;
        QTest::newRow("EIS 14") << 1 << 14;
    }
    void beautiful_home()
    {
        QFETCH(int, one_byte);
        QFETCH(int, uncertain);
        QVERIFY(load_path(it::esf_file("my-beautiful-home.esf")));
        QTableWidget *t = table();
        QCOMPARE(t->rowCount(), 23);
        QCOMPARE(it::column(t, k_esf_col_hg), it::repeat(QStringLiteral("Attuatori luci"), 23));
        QCOMPARE(it::column(t, k_esf_col_mg), it::repeat(QStringLiteral("Luci primo piano"), 23));
        QCOMPARE(it::column(t, k_esf_col_listen), it::repeat(QString(), 23));
        QStringList addrs;
        // 24 numbers without 22 give the 23 expected addresses.
        for (int ug = 1; ug <= 24; ++ug)
            if (ug != 22)
                addrs << QStringLiteral("0/0/%1").arg(ug);
        QStringList got = it::column(t, k_esf_col_addr); // file order is not address order
        // Compares the third part as a number. As text, 0/0/10 would come before 0/0/2 and the
        // list would not match.
        std::sort(got.begin(), got.end(), [](const QString &a, const QString &b) {
            return a.section(QLatin1Char('/'), 2).toInt() < b.section(QLatin1Char('/'), 2).toInt();
        });
        QCOMPARE(got, addrs);
        w<QComboBox>("m_combo_import_1_byte_typ")->setCurrentIndex(one_byte);
        click("m_pushButton_import_all");
        QMap<int, int> types;
        for (const ZT_Addr_Db &db : tree().find_addr_mg(0, 0)->db_list())
            ++types[db.m_data_typ];
        QCOMPARE(tree().count_addr_db(), 23);
        // 17 + 4 + 2 = 23, so the three counts cover the whole file and no other type can occur.
        // Only the last pair moves with the choice, from type 6 to type 14.
        QCOMPARE(types.value(1), 17);
        QCOMPARE(types.value(2), 4);
        QCOMPARE(types.value(uncertain), 2);
    }

    void mapping_rules_data()
    {
        QTest::addColumn<int>("rule");
        // One row per table entry, so a new rule is tested without a change here.
        for (int i = 0; i < k_esf_type_rule_count; ++i)
            QTest::newRow(k_esf_type_rules[i].text) << i;
    }
    // Every rule's own text reaches that rule: none is shadowed by an earlier one.
    void mapping_rules()
    {
        QFETCH(int, rule);
        const ZT_Esf_Type_Rule &r = k_esf_type_rules[rule];
        // The free function is given upper-case text with blanks, while the rule texts are written
        // with underscores. The dialog's method of the same name takes the text as it stands in
        // the file, see mapping().
        const QString text = QString::fromLatin1(r.text).replace(QLatin1Char('_'), QLatin1Char(' ')).toUpper();
        QCOMPARE(esf_type_to_eis(text, ZT_Esf_Choices()), r.type);
        // With the three choices at 1 a rule must give its type_alt, whichever size it is for. A
        // rule that does not depend on a choice needs the same value in type and type_alt.
        QCOMPARE(esf_type_to_eis(text, ZT_Esf_Choices{1, 1, 1}), r.type_alt);
    }

    void mapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("type");
        QTest::newRow("switching") << k_switch << 0 << 1;
        // The named type wins over the size: with choice 0 an uncertain one-byte text gives 6, but
        // this one gives 14.
        QTest::newRow("EIS 14") << "EIS 14 'ASCII Char' (1 Byte)" << 0 << 14;
        QTest::newRow("EIS 10") << "EIS 10 'Counter 16 bit' (2 Byte)" << 0 << 10;
        QTest::newRow("EIS 15") << "EIS 15 'String' (14 Byte)" << 0 << 15;
        QTest::newRow("EIS 2") << "EIS 2 'Dimming - control' (4 Bit)" << 0 << 2;
        QTest::newRow("uncertain 1") << "Uncertain (1 Byte)" << 0 << 6;
        QTest::newRow("uncertain 1, counter") << "Uncertain (1 Byte)" << 1 << 14;
        QTest::newRow("uncertain 2") << "Uncertain (2 Byte)" << 0 << 5;
        QTest::newRow("uncertain 2, counter") << "Uncertain (2 Byte)" << 1 << 10;
        // From the text alone three bytes give type 3, whatever the choice. The name of the
        // address can still make it type 4 during the import, see three_bytes().
        QTest::newRow("uncertain 3") << "Uncertain (3 Byte)" << 1 << 3;
        QTest::newRow("uncertain 4") << "Uncertain (4 Byte)" << 0 << 9;
        QTest::newRow("uncertain 4, counter") << "Uncertain (4 Byte)" << 1 << 11;
        QTest::newRow("uncertain 14") << "Uncertain (14 Byte)" << 1 << 15;
        // "14 Byte)" also contains "4 Byte)". If the four-byte rule matched first, choice 1 would
        // give 11 instead of 15.
        QTest::newRow("14 byte, not 4") << "DPT 16 (14 Byte)" << 1 << 15;
        QTest::newRow("4 byte") << "DPT 14 (4 Byte)" << 1 << 11;
        QTest::newRow("4 bit") << "Dimmen (4 Bit)" << 0 << 2;
        // Text that no rule knows, and empty text, end at type 1.
        QTest::newRow("nothing") << "Unbekannt" << 1 << 1;
        QTest::newRow("empty") << "" << 1 << 1;
    }
    void mapping()
    {
        QFETCH(QString, text);
        QFETCH(int, choice);
        QFETCH(int, type);
        // The row only serves to get a loaded dialog; the text under test goes straight to the
        // method below.
        QVERIFY(load(row("A.B.1/2/3", "x", "x")));
        // The same index goes into the three boxes, so a data row needs no mention of which one
        // applies to it.
        for (const char *name : {"m_combo_import_1_byte_typ", "m_combo_import_2_byte_typ", "m_combo_import_4_byte_typ"})
            w<QComboBox>(name)->setCurrentIndex(choice);
        QCOMPARE(m_dlg->esf_type_to_eis(text), type);
    }

    void group_path_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("cells"); // hg mg addr listen; "-" no cell; empty list: no row
        QTest::newRow("three parts") << row("Licht.EG.1/2/3", "n", k_switch) << QStringList({"Licht", "EG", "1/2/3", "-"});
        // The first part is the main group and the last the address; what lies between, dots
        // included, is the middle group: "1.OG".
        QTest::newRow("dotted middle group") << row("Licht.1.OG.1/2/3", "n", k_switch, "1/2/4 1/2/5")
                                             << QStringList({"Licht", "1.OG", "1/2/3", "1/2/4_1/2/5"});
        // Without a middle part the cell is not created at all, whereas "Licht..1/2/3" creates one
        // with empty text. The fifth field is present but empty, so the listening cell exists.
        QTest::newRow("two parts") << row("Licht.1/2/3", "n", k_switch, "") << QStringList({"Licht", "-", "1/2/3", ""});
        // A path without a dot fills none of the four columns, not even the address, yet the row
        // is kept with its name.
        QTest::newRow("one part") << row("1/2/3", "n", k_switch) << QStringList({"-", "-", "-", "-"});
        QTest::newRow("empty middle") << row("Licht..1/2/3", "n", k_switch) << QStringList({"Licht", "", "1/2/3", "-"});
        QTest::newRow("title line") << QByteArray("My home\n") << QStringList();
        // A line needs at least four fields to become a row. Fewer are skipped without an error,
        // and load() still returns true.
        QTest::newRow("three fields") << QByteArray("Licht.EG.1/2/3\tn\tEIS 1\n") << QStringList();
    }
    void group_path()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, cells);
        QVERIFY(load(line));
        QTableWidget *t = table();
        QCOMPARE(t->rowCount(), cells.isEmpty() ? 0 : 1);
        if (cells.isEmpty())
            return;
        QCOMPARE(QStringList({it::column(t, k_esf_col_hg).value(0), it::column(t, k_esf_col_mg).value(0),
                              it::column(t, k_esf_col_addr).value(0), it::column(t, k_esf_col_listen).value(0)}),
                 cells);
        QCOMPARE(it::column(t, k_esf_col_comment), QStringList("n"));
    }

    void code_page_data()
    {
        QTest::addColumn<QByteArray>("name");
        // E4 followed by "s" is not valid UTF-8, so the text has to be read as Windows-1252. The
        // same name in UTF-8 takes two bytes for each of the two special letters.
        QTest::newRow("windows-1252") << QByteArray("K\xE4se \xDF");
        QTest::newRow("utf-8") << QByteArray("K\xC3\xA4se \xC3\x9F");
        QTest::newRow("utf-8 with mark") << QByteArray("K\xC3\xA4se \xC3\x9F");
    }
    void code_page()
    {
        QFETCH(QByteArray, name);
        // The mark is added according to the end of the data row's name, as both UTF-8 rows hold
        // the same bytes. Renaming that row would silently drop the mark from the test.
        const QByteArray mark = QByteArray(QTest::currentDataTag()).endsWith("mark") ? "\xEF\xBB\xBF" : "";
        QVERIFY(load(mark + row("Licht.EG.1/2/3", name, k_switch)));
        QCOMPARE(it::column(table(), k_esf_col_comment), QStringList("Käse ß"));
        // The mark stands directly before the first path, so a mark left in place would become
        // part of the main group's name.
        QCOMPARE(it::column(table(), k_esf_col_hg), QStringList("Licht"));
    }

    void line_bytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("addrs");
        QTest::addColumn<QString>("hg");
        const QByteArray two = row("Licht.EG.1/2/3", "Eins", k_switch) + row("Licht.EG.1/2/4", "Zwei", k_switch);
        // The title line "P" has one field and gives no row. After the replacement the file holds
        // no LF at all, so a reader that splits at LF alone would see a single line.
        QByteArray cr = "P\n" + two;
        cr.replace('\n', '\r');
        // The length is given because a QByteArray made from a plain C string would end at the
        // first zero byte. It must be counted again when the text changes.
        QTest::newRow("zero byte in the name")
            << QByteArray("Licht.EG.1/2/3\tEi\0ns\tEIS 1\tLow\n", 31) << QStringList("Eins") << QStringList("1/2/3")
            << "Licht";
        // The line has no line end either, so the last line must count without one.
        QTest::newRow("zero bytes in the path") << QByteArray("\0Lic\0ht.EG.1/2\0/3\tEins\tEIS 1\tLow", 32)
                                                << QStringList("Eins") << QStringList("1/2/3") << "Licht";
        QTest::newRow("CR line ends") << cr << QStringList({"Eins", "Zwei"}) << QStringList({"1/2/3", "1/2/4"}) << "Licht";
        QByteArray mixed = "P\r\n" + two;
        // Turns only the LF before the second address into CR. The file then has CR LF after the
        // title, a lone CR between the rows and an LF at the end.
        mixed.replace("\nLicht.EG.1/2/4", "\rLicht.EG.1/2/4");
        QTest::newRow("CR LF, a lone CR") << mixed << QStringList({"Eins", "Zwei"}) << QStringList({"1/2/3", "1/2/4"})
                                          << "Licht";
    }
    // A zero byte is dropped; a lone CR ends a line as LF and CR LF do.
    void line_bytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(QStringList, addrs);
        QFETCH(QString, hg);
        QVERIFY(load(bytes));
        QCOMPARE(it::column(table(), k_esf_col_comment), names);
        QCOMPARE(it::column(table(), k_esf_col_addr), addrs);
        click("m_pushButton_import_all");
        QCOMPARE(tree().count_addr_db(), names.size());
        QCOMPARE(tree().find_addr_hg(1)->m_str_name, hg.toUtf8());
        QCOMPARE(tree().find_addr_db(1, 2, 3)->m_str_comment, QByteArray("Eins"));
    }

    void existing_data()
    {
        QTest::addColumn<bool>("keep_type");
        QTest::addColumn<bool>("keep_name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("keep type") << true << false << 5 << QByteArray("Neu");
        QTest::newRow("keep name") << false << true << 1 << QByteArray("Alt");
        QTest::newRow("keep both") << true << true << 5 << QByteArray("Alt");
        QTest::newRow("take both") << false << false << 1 << QByteArray("Neu");
    }
    void existing()
    {
        QFETCH(bool, keep_type);
        QFETCH(bool, keep_name);
        QFETCH(int, type);
        QFETCH(QByteArray, name);
        // The names of both groups are replaced in each of the four cases: the option for names
        // protects the name of the address, not those of its groups.
        tree().add_or_update_addr_hg(ZT_Addr_HG(1, "AltH"));
        tree().add_or_update_addr_mg(ZT_Addr_MG(1, 2, "AltM"));
        ZT_Addr_Db *old = tree().add_or_update_addr_db(ZT_Addr_Db(1, 2, 3, "Alt", 5));
        old->set_value(21.5);
        old->m_fread_init = 1;
        // A deep copy of the first two data bytes, taken before the import. They must stay the
        // same even when the type changes from 5 to 1.
        const QByteArray data = QByteArray(reinterpret_cast<const char *>(old->get_data()), 2);
        // The second address is not in the tree yet, so the keep options must not affect it: it
        // takes type 5 and its name from the file.
        QVERIFY(load(row("Licht.EG.1/2/3", "Neu", k_switch) + row("Licht.EG.1/2/9", "Frisch", "Uncertain (2 Byte)")));
        w<QCheckBox>("m_checkBox_keep_datatyp")->setChecked(keep_type);
        w<QCheckBox>("m_checkBox_keep_comment")->setChecked(keep_name);
        click("m_pushButton_import_all");
        // Looked up again, as the pointer from before the import need not survive the adding of
        // 1/2/9.
        const ZT_Addr_Db *db = tree().find_addr_db(1, 2, 3);
        QCOMPARE(db->m_data_typ, type);
        QCOMPARE(db->m_str_comment, name);
        QCOMPARE(db->m_fread_init, 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(db->get_data()), 2), data);
        QCOMPARE(tree().find_addr_hg(1)->m_str_name, QByteArray("Licht"));
        QCOMPARE(tree().find_addr_mg(1, 2)->m_str_name, QByteArray("EG"));
        const ZT_Addr_Db *fresh = tree().find_addr_db(1, 2, 9);
        QCOMPARE(fresh->m_data_typ, 5);
        QCOMPARE(fresh->m_str_comment, QByteArray("Frisch"));
    }

    void three_bytes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("type");
        // The type text is the same in the three rows, so the name alone decides: "Uhr" in any
        // case of letters gives type 3, "Datum" gives 4.
        QTest::newRow("time") << QByteArray("Uhrzeit Flur") << 3;
        QTest::newRow("time, capitals") << QByteArray("UHR") << 3;
        QTest::newRow("date") << QByteArray("Datum") << 4;
    }
    void three_bytes()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, type);
        QVERIFY(load(row("A.B.1/2/3", name, "Uncertain (3 Byte)")));
        click("m_pushButton_import_all");
        QCOMPARE(tree().find_addr_db(1, 2, 3)->m_data_typ, type);
    }

    void listening_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("result");
        // Holds a text that is no address, 0/0/0 and a second 1/2/6; the three are dropped. That
        // leaves 1/2/4 and 1/2/6, and merged with the existing 1/2/4 and 1/2/5 they make three, as
        // 1/2/4 is already there.
        const QByteArray five = row("A.B.1/2/3", "n", k_switch, "1/2/4 1/2/6 x 0/0/0 1/2/6");
        const QByteArray four = row("A.B.1/2/3", "n", k_switch);
        QTest::newRow("not imported") << 0 << five << "1/2/4 1/2/5";
        QTest::newRow("merged") << 1 << five << "1/2/4 1/2/5 1/2/6";
        QTest::newRow("replaced") << 2 << five << "1/2/4 1/2/6";
        // When replacing, a missing fifth field counts as an empty list and clears the existing
        // one; when merging it changes nothing.
        QTest::newRow("replaced, four fields") << 2 << four << "";
        QTest::newRow("merged, four fields") << 1 << four << "1/2/4 1/2/5";
    }
    void listening()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, line);
        QFETCH(QString, result);
        tree().add_or_update_addr_db(ZT_Addr_Db(1, 2, 3, "n", 1))->set_listen_addresses({ZT_Addr(1, 2, 4), ZT_Addr(1, 2, 5)});
        QVERIFY(load(line));
        w<QComboBox>("m_comboBox_listen_addr")->setCurrentIndex(mode);
        click("m_pushButton_import_all");
        QCOMPARE(listen_text(tree().find_addr_db(1, 2, 3)), result);
    }

    // At most 16 are kept; one box names the addresses whose lists were cut.
    void listening_limit()
    {
        QStringList many;
        for (int i = 1; i <= 20; ++i)
            many << QStringLiteral("2/0/%1").arg(i);
        const QByteArray l = many.join(QLatin1Char(' ')).toLatin1();
        // The first and third address get 20 entries, the second one. The first 16 are kept in
        // file order, so the last is 2/0/16, and the box names 1/2/3 and 1/2/5 but not 1/2/4. The
        // cut does not stop the import.
        QVERIFY(load(row("A.B.1/2/3", "n", k_switch, l) + row("A.B.1/2/4", "n", k_switch, "2/0/1") +
                     row("A.B.1/2/5", "n", k_switch, l)));
        click("m_pushButton_import_all");
        QCOMPARE(tree().find_addr_db(1, 2, 3)->listen_addresses().size(), 16);
        QCOMPARE(tree().find_addr_db(1, 2, 3)->listen_addresses().last(), ZT_Addr(2, 0, 16));
        QCOMPARE(tree().find_addr_db(1, 2, 4)->listen_addresses().size(), 1);
        QCOMPARE(m_boxes->texts,
                 QStringList("Höchstens 16 Mithöradressen je Adresse; nicht alle übernommen bei: 1/2/3, 1/2/5"));
        QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    }

    void setting_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void setting()
    {
        QFETCH(bool, accept);
        QVERIFY(load(row("A.B.1/2/3", "n", k_switch)));
        // 1, merging, is the start value when nothing is stored.
        QCOMPARE(w<QComboBox>("m_comboBox_listen_addr")->currentIndex(), 1);
        w<QComboBox>("m_comboBox_listen_addr")->setCurrentIndex(2);
        click(accept ? "m_pushButton_import_all" : "m_pushButton_cancel");
        QCOMPARE(tree().count_addr_db(), accept ? 1 : 0);
        // A second dialog shows whether the choice was stored: 2 after an import, 1 again after a
        // cancel, which must not write the key at all.
        QVERIFY(load(row("A.B.1/2/3", "n", k_switch)));
        QCOMPARE(w<QComboBox>("m_comboBox_listen_addr")->currentIndex(), accept ? 2 : 1);
        const QSettings s(QString::fromLatin1(k_esf_settings_org), QString::fromLatin1(k_esf_settings_app));
        QCOMPARE(s.contains(QLatin1String(k_esf_settings_listen_key)), accept);
    }

    void copy_paste()
    {
        // The second path has no middle group, so that row starts without a cell there and the
        // paste has to create one.
        QVERIFY(load(row("A.B.1/2/3", "Eins", k_switch) + row("A.1/2/4", "Zwei", "Uncertain (1 Byte)") +
                     row("A.B.1/2/5", "Drei", "Uncertain (2 Byte)")));
        m_dlg->show();
        QTableWidget *t = table();
        t->setCurrentCell(0, k_esf_col_mg);
        // Select adds this cell to the marked one; without the flag setCurrentCell() would replace
        // the selection and only one cell would be copied.
        t->setCurrentCell(0, k_esf_col_comment, QItemSelectionModel::Select);
        click("m_toolButton_copy");
        QCOMPARE(m_dlg->copy_buffer_size(), 2);
        t->item(0, k_esf_col_comment)->setText(QStringLiteral("Eins neu")); // the cell, not its text, is kept
        // Pasting starts at the current cell and keeps the distance between the copied cells:
        // middle group and name of row 0 land in the same columns of row 1.
        t->setCurrentCell(1, k_esf_col_mg);
        click("m_toolButton_paste");
        QCOMPARE(it::column(t, k_esf_col_mg), QStringList({"B", "B", "B"}));
        QCOMPARE(it::column(t, k_esf_col_comment), QStringList({"Eins neu", "Eins neu", "Drei"}));
        t->setCurrentCell(2, k_esf_col_listen); // the second cell falls outside the table
        click("m_toolButton_paste");
        QCOMPARE(it::column(t, k_esf_col_listen), QStringList({"-", "-", "B"}));
        QCOMPARE(t->columnCount(), int(k_esf_col_count));

        t->setCurrentCell(1, k_esf_col_hg);
        t->setCurrentCell(2, k_esf_col_addr, QItemSelectionModel::Select);
        // Cutting empties the marked cells and the buffer too; it does not fill the buffer as
        // copying does. The cells remain with empty text, hence "" and not "-".
        click("m_toolButton_cut");
        QCOMPARE(m_dlg->copy_buffer_size(), 0);
        QCOMPARE(it::column(t, k_esf_col_hg), QStringList({"A", "", "A"}));
        t->setCurrentCell(0, k_esf_col_type);
        click("m_toolButton_paste"); // nothing left to paste
        QCOMPARE(it::column(t, k_esf_col_type).value(0), QString::fromLatin1(k_switch));

        tree().add_or_update_addr_hg(ZT_Addr_HG(1, "Alt"));
        click("m_pushButton_import_all");
        // Both imported rows belong to main group 1, first with "A", then with the emptied cell.
        // The last row wins, even with an empty name, and "Alt" is gone as well.
        QCOMPARE(tree().find_addr_hg(1)->m_str_name, QByteArray());
        QVERIFY(tree().find_addr_db(1, 2, 4));
        QVERIFY(!tree().find_addr_db(1, 2, 5)); // its address emptied
    }

    void sorting()
    {
        QVERIFY(load(row("A.B.1/2/3", "b", k_switch) + row("A.B.1/2/4", "a", k_switch)));
        // Sorting is off after loading, so rows keep the file order. While it is on, QTableWidget
        // moves a row as soon as text in the sorted column changes.
        QVERIFY(!table()->isSortingEnabled());
        click("m_toolButton_sort");
        QVERIFY(table()->isSortingEnabled());
        table()->sortByColumn(k_esf_col_comment, Qt::AscendingOrder);
        QCOMPARE(it::column(table(), k_esf_col_comment), QStringList({"a", "b"}));
        click("m_toolButton_sort");
        QVERIFY(!table()->isSortingEnabled());
    }

    void selection()
    {
        QVERIFY(load(row("A.B.1/2/3", "a", k_switch) + row("A.B.1/2/4", "b", k_switch) + row("A.B.1/2/5", "c", k_switch)));
        // Shown so that isVisible() below can prove that the dialog stays open after the import
        // was refused.
        m_dlg->show();
        click("m_pushButton_import_selection");
        QCOMPARE(m_boxes->texts, QStringList("Keine Elemente markiert"));
        QVERIFY(m_dlg->isVisible());
        table()->setCurrentCell(2, k_esf_col_listen); // a cell without content counts
        table()->setCurrentCell(0, k_esf_col_comment, QItemSelectionModel::Select);
        click("m_pushButton_import_selection");
        QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
        QCOMPARE(tree().count_addr_db(), 2);
        // Row 2 was marked first and so comes first in the group, although its address 1/2/5 is
        // higher than 1/2/3: the order of marking counts, not that of the table.
        QCOMPARE(tree().find_addr_mg(1, 2)->db(0)->m_str_comment, QByteArray("c"));
        QVERIFY(!tree().find_addr_db(1, 2, 4));
    }

    void load_errors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("box");
        // A file with nothing but comments and blank lines is an error with a box. Lines that are
        // merely too short load without one and leave an empty table; an empty box text in the
        // data stands for this case.
        QTest::newRow("comments only") << QByteArray("; x\n\n# y\n") << "Fehler beim Lesen der Datei";
        QTest::newRow("short lines only") << QByteArray("My home\na\tb\n") << QString();
    }
    void load_errors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, box);
        QCOMPARE(load(bytes), box.isEmpty());
        QCOMPARE(m_boxes->texts, box.isEmpty() ? QStringList() : QStringList(box + ":\n" + m_dir.filePath("in.esf")));
        QCOMPARE(table()->rowCount(), 0);
        // A file that does not exist gets a different text from one that cannot be read, and its
        // box is added after any box from the first load.
        QVERIFY(!load_path(m_dir.filePath(QStringLiteral("none.esf"))));
        QCOMPARE(m_boxes->texts.last(), QStringLiteral("Fehler beim Öffnen der Datei:\n") + m_dir.filePath("none.esf"));
        QCOMPARE(m_host.waits, 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class.
TARNO_TEST_MAIN(Tst_Esf_Import)
#include "tst_esf_import.moc"
