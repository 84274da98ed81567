// Address files: the line codec, the code page of imported text files, the
// "Adressen importieren" dialog, and the dock's export and import.
#include <QtTest>

#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <csignal>
#include <sys/resource.h>

#include "address/zt_address_file.h"
#include "address/zt_dlg_dock_address.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "address/zt_dlg_import_zta.h"
#include "import_test_support.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

// Lets ZT_Addr travel in a QVariant. exports_data has a QList<ZT_Addr> column, and
// QTest::addColumn and QFETCH need the element type declared before they are used.
Q_DECLARE_METATYPE(ZT_Addr)

namespace {

// Erdgeschoß (1): Flur (1/2) with 1/2/3 "Licht; Flur" listening to 4/5/6
// and 7/8/9 and 1/2/4 "Größe" (float, flags set); Außen (2): Süd (2/0)
// with 2/0/1 "Grüße" (text); Leer (3) with 3/1 holding no address.
void fill(ZT_Addr_Tree &t)
{
    t.add_or_update_addr_hg(ZT_Addr_HG(1, "Erdgeschoß"));
    t.add_or_update_addr_mg(ZT_Addr_MG(1, 2, "Flur äöü"));
    // The semicolon in this name is also the field separator of a line, so the tests that write
    // and reread this entry notice a splitter that cuts inside a value.
    ZT_Addr_Db *licht = t.add_or_update_addr_db(ZT_Addr_Db(1, 2, 3, "Licht; Flur", 1));
    licht->set_listen_addresses({ZT_Addr(4, 5, 6), ZT_Addr(7, 8, 9)});
    licht->set_value(1);
    ZT_Addr_Db *g = t.add_or_update_addr_db(ZT_Addr_Db(1, 2, 4, "Größe", 9));
    g->set_value(21.5);
    // These flags show up as 0 in the text that line_format expects for a plain entry. Only values
    // other than 0 can reveal a flag that gets lost on the way through a file.
    g->m_data_signed = 1;
    g->m_fread_init = 1;
    g->m_fread_zykl = 30;
    g->m_fread_ack = 1;
    t.add_or_update_addr_hg(ZT_Addr_HG(2, "Außen"));
    t.add_or_update_addr_mg(ZT_Addr_MG(2, 0, "Süd"));
    ZT_Addr_Db *text = t.add_or_update_addr_db(ZT_Addr_Db(2, 0, 1, "Grüße", 15));
    text->set_text_value("Grüße");
    t.add_or_update_addr_hg(ZT_Addr_HG(3, "Leer"));
    // Lines are written per address, so this group yields none: round_trip expects three lines and
    // no main group 3 after the import.
    t.add_or_update_addr_mg(ZT_Addr_MG(3, 1, "Leer"));
}

// value(0) gives an empty array instead of an assertion when no line was appended for the address.
QByteArray line_of(const ZT_Addr_Tree &t, int hg, int mg, int ug)
{
    QList<QByteArray> l;
    zta_lines_of_db(t, hg, mg, ug, &l);
    return l.value(0);
}

} // namespace

// init and cleanup run around each data row, so the store, host and box watcher start fresh every
// time. The folder m_dir is shared by the whole class, so files from earlier rows stay there; a
// test that needs a missing file must use a name nobody writes.
class Tst_Address_File : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // g_project_store holds a plain pointer to this store between init and cleanup.
    std::unique_ptr<ZT_Project_Store> m_store;
    it::File_Host m_host;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    // The destination of the imports. Source trees are separate local objects, so a test can
    // compare the two.
    ZT_Addr_Tree &tree() { return m_store->m_addr_tree; }
    // Matches on both object name and widget type and gives null if either differs. Callers use
    // the result unchecked, so the names must be those the dialogs set.
    template <class T> static T *w(QWidget *d, const char *name) { return d->findChild<T *>(QLatin1String(name)); }

private slots:
    void init()
    {
        m_store.reset(new ZT_Project_Store);
        g_project_store = m_store.get();
        // Assigning a new host clears what the last row left behind: wait counters, recorded
        // dialogs and the prepared answer. The store pointer has to be set again afterwards.
        m_host = it::File_Host();
        m_host.m_store = m_store.get();
        m_boxes.reset(new ot::Box_Watcher);
    }
    void cleanup()
    {
        m_boxes.reset();
        // Cleared before the store is freed, so the global never points to a deleted store.
        g_project_store = nullptr;
        m_store.reset();
    }

    void split_line_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QList<QByteArray>>("fields");
        QTest::newRow("three") << tt::fx("a^1|;b^2|;c^3|") << QList<QByteArray>{tt::fx("a^1|"), tt::fx("b^2|"), tt::fx("c^3|")};
        // A semicolon at the start or at the end of a line opens no empty field, while an inner
        // pair does, as the row "inner empty" shows.
        QTest::newRow("leading ;") << tt::fx(";a^1|;b^2|;c^3|") << QList<QByteArray>{tt::fx("a^1|"), tt::fx("b^2|"), tt::fx("c^3|")};
        QTest::newRow("ending ;") << tt::fx("a^1|;b^2|;c^3|;") << QList<QByteArray>{tt::fx("a^1|"), tt::fx("b^2|"), tt::fx("c^3|")};
        // The empty field is kept, so the third field stays in third place and the line still
        // counts three.
        QTest::newRow("inner empty") << tt::fx("a^1|;;c^3|") << QList<QByteArray>{tt::fx("a^1|"), QByteArray(), tt::fx("c^3|")};
        // A semicolon between "^" and "|" belongs to the value. Of the six semicolons in this line
        // only the two that follow a "|" separate, which leaves three fields.
        QTest::newRow("; in a value") << tt::fx("a^Licht; Flur|;b^;|;c^x;y;z|")
                                      << QList<QByteArray>{tt::fx("a^Licht; Flur|"), tt::fx("b^;|"), tt::fx("c^x;y;z|")};
        // The splitter sets no limit on the number of fields. Turning down a line with four is
        // left to import_line, see merge_existing.
        QTest::newRow("four") << tt::fx("a^1|;b^2|;c^3|;d^4|")
                              << QList<QByteArray>{tt::fx("a^1|"), tt::fx("b^2|"), tt::fx("c^3|"), tt::fx("d^4|")};
        // "|" ends a value, not a field: without a semicolon after it the next value belongs to
        // the same field.
        QTest::newRow("one") << tt::fx("a^1|b^2|") << QList<QByteArray>{tt::fx("a^1|b^2|")};
    }
    void split_line()
    {
        QFETCH(QByteArray, line);
        QFETCH(QList<QByteArray>, fields);
        QCOMPARE(zta_split_line(line), fields);
    }

    // Pins the order and spelling of the members. A line carries its main group and middle group
    // along with the address, so it can be imported alone, as offsets does. An address without
    // listeners has no member for them in the text.
    void line_format()
    {
        ZT_Addr_Tree t;
        t.add_or_update_addr_hg(ZT_Addr_HG(1, "Licht"));
        t.add_or_update_addr_mg(ZT_Addr_MG(1, 2, "EG"));
        t.add_or_update_addr_db(ZT_Addr_Db(1, 2, 3, "Licht Flur", 1));
        QCOMPARE(tt::visible(line_of(t, 1, 2, 3)),
                 QByteArray("m_num_hg^1|m_str_name^Licht|;m_num_hg^1|m_num_mg^2|m_str_name^EG|;"
                            "m_addr_write^1/2/3|m_str_comment^Licht Flur|m_data_typ^1|m_data_signed^0|"
                            "m_fread_init^0|m_fread_zykl^0|m_fread_ack^0|m_data^00|"));
    }

    void code_page_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("Licht") << QStringLiteral("Licht");
        // The literal is split because "c" is a hex digit and would otherwise be read as part of
        // the \xBC escape.
        QTest::newRow("utf-8") << QByteArray("K\xC3\xBC" "che") << QStringLiteral("Küche");
        QTest::newRow("mark") << QByteArray("\xEF\xBB\xBFTesting") << QStringLiteral("Testing");
        QTest::newRow("mark, 1252 after") << QByteArray("\xEF\xBB\xBF" "a") << QStringLiteral("a");
        // E4 would open a three-byte UTF-8 sequence, but "s" cannot continue it, so the text is
        // read as Windows-1252. Byte 80 tells that code page from Latin-1: only there is it the
        // euro sign.
        QTest::newRow("windows-1252") << QByteArray("K\xE4se \x80 \xDF") << QStringLiteral("Käse € ß");
        // C3 needs a second byte that never comes. The text then falls back to Windows-1252, where
        // C3 is "Ã", instead of losing the byte.
        QTest::newRow("cut utf-8") << QByteArray("K\xC3") << QStringLiteral("KÃ");
    }
    void code_page()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, text);
        // The decoder returns UTF-8 whatever the input was, so the comparison converts from UTF-8
        // in all rows.
        QCOMPARE(QString::fromUtf8(zt_decode_import_text(raw)), text);
    }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("lines"); // number:bytes
        QTest::newRow("LF, CR LF, comments") << QByteArray("a\r\n\n; note\n# note\r\nb\r\nd")
                                             << QStringList({"1:a", "5:b", "6:d"});
        QTest::newRow("lone CR") << QByteArray("P\rLicht\r\rc\r") << QStringList({"1:P", "2:Licht", "4:c"});
        QTest::newRow("CR, then LF") << QByteArray("a\r\r\nb\n\rc") << QStringList({"1:a", "3:b", "5:c"});
        // Zero bytes are dropped before a line is judged, so the second line counts as empty and
        // the next two as comments. The length 21 is given because QByteArray would otherwise stop
        // at the first zero byte.
        QTest::newRow("zero bytes") << QByteArray("L\0i\0cht\n\0\0\n\0;x\n\0#y\n\0z", 21)
                                    << QStringList({"1:Licht", "5:z"});
        QTest::newRow("no line end") << QByteArray("a") << QStringList({"1:a"});
        QTest::newRow("empty") << QByteArray() << QStringList();
    }
    void lines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, lines);
        ZT_Text_Reader reader(text);
        ZT_Text_Line line;
        QStringList got;
        // fromLatin1 maps each byte to one character, so the comparison sees the bytes as the
        // reader delivered them.
        while (reader.next(&line))
            got << QString::number(line.number) + QLatin1Char(':') + QString::fromLatin1(line.bytes);
        QCOMPARE(got, lines);
    }

    // Writes a tree to a file, loads it into the dialog and imports all rows into the empty
    // project tree, which must then match the source.
    void round_trip()
    {
        ZT_Addr_Tree source;
        fill(source);
        QList<QByteArray> l;
        zta_lines_of_tree(source, &l);
        QCOMPARE(l.size(), 3);
        QVERIFY(zta_write_file(path("all.zta"), l));
        const QByteArray bytes = it::read_file(path("all.zta"));
        QVERIFY(!bytes.contains('\r'));
        QVERIFY(bytes.endsWith('\n'));
        // The semicolon is written as it is, without escaping; reading relies on the splitter to
        // tell it from a separator.
        QVERIFY(bytes.contains("Licht; Flur"));

        CZT_Dlg_Import_ZTA dlg(nullptr, &m_host);
        QVERIFY(dlg.load_file(path("all.zta")));
        auto *t = w<QTableWidget>(&dlg, "m_tableWidget");
        QCOMPARE(t->rowCount(), 3);
        QVERIFY(t->isColumnHidden(k_zta_col_src));
        // Each row shows the group names of its own line, so "Erdgeschoß" appears once per address
        // and not once per group.
        QCOMPARE(it::column(t, k_zta_col_hg), QStringList({"Erdgeschoß", "Erdgeschoß", "Außen"}));
        QCOMPARE(it::column(t, k_zta_col_mg), QStringList({"Flur äöü", "Flur äöü", "Süd"}));
        QCOMPARE(it::column(t, k_zta_col_comment), QStringList({"Licht; Flur", "Größe", "Grüße"}));
        QCOMPARE(it::column(t, k_zta_col_addr), QStringList({"1/2/3", "1/2/4", "2/0/1"}));
        // A count back at 0 with a maximum above 0 shows that loading did enter the wait state and
        // also left it.
        QCOMPARE(m_host.waits, 0);
        QVERIFY(m_host.max_waits > 0);
        w<QPushButton>(&dlg, "m_pushButton_import_all")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(m_host.waits, 0);
        QCOMPARE(it::tree_texts(tree()), it::tree_texts(source));
        // The texts compared above are equal although the empty main group 3 did not travel, so
        // its absence needs a check of its own.
        QVERIFY(!tree().find_addr_hg(3));
        QCOMPARE(tree().find_addr_db(1, 2, 3)->listen_addresses(), QVector<ZT_Addr>({ZT_Addr(4, 5, 6), ZT_Addr(7, 8, 9)}));
        QVERIFY(m_boxes->texts.isEmpty());
    }

    // Offsets are added to the numbers of the entry itself. With 10 for the main group and 5 for
    // the last number, 1/2/3 becomes 11/2/8. The listeners keep their numbers, and the group names
    // move to the shifted groups.
    void offsets()
    {
        ZT_Addr_Tree source;
        fill(source);
        CZT_Dlg_Import_ZTA dlg(nullptr, &m_host);
        w<QSpinBox>(&dlg, "m_spinBox_offset_hg")->setValue(10);
        w<QSpinBox>(&dlg, "m_spinBox_offset_ug")->setValue(5);
        // import_line works without a loaded file, so the offsets can be tested on single lines.
        dlg.import_line(line_of(source, 1, 2, 3));
        QCOMPARE(tree().count_addr_db(), 1);
        const ZT_Addr_Db *db = tree().find_addr_db(11, 2, 8);
        QVERIFY(db);
        QCOMPARE(db->m_str_comment, QByteArray("Licht; Flur"));
        QCOMPARE(db->listen_addresses(), QVector<ZT_Addr>({ZT_Addr(4, 5, 6), ZT_Addr(7, 8, 9)}));
        QCOMPARE(tree().find_addr_hg(11)->m_str_name, QByteArray("Erdgeschoß"));
        QCOMPARE(tree().find_addr_mg(11, 2)->m_str_name, QByteArray("Flur äöü"));
        // a line reading 0/0/0 takes the offsets like any other
        dlg.import_line(tt::fx("a^1|;b^2|;c^3|"));
        QCOMPARE(tree().count_addr_db(), 2);
        QVERIFY(tree().find_addr_db(10, 0, 5));
        // The groups are created along with the address, although this line names none. The middle
        // group offset was left alone, so the 0 stays.
        QVERIFY(tree().find_addr_mg(10, 0));
        // none whose numbers the offsets take out of the int range
        ZT_Addr_Tree far;
        // The number itself fits an int, but 2147483640 + 10 is 2147483650, above the limit of
        // 2147483647. Only the sum is out of range.
        far.add_or_update_addr_db(ZT_Addr_Db(2147483640, 2, 3, "Fern", 1));
        dlg.import_line(line_of(far, 2147483640, 2, 3));
        QCOMPARE(tree().count_addr_db(), 2);
        // The refused line must not leave an empty group behind either: only main groups 11 and 10
        // exist.
        QCOMPARE(tree().hg_count(), 2);
    }

    void merge_existing()
    {
        ZT_Addr_Tree source;
        fill(source);
        tree().add_or_update_addr_hg(ZT_Addr_HG(1, "Alt"));
        tree().add_or_update_addr_mg(ZT_Addr_MG(1, 2, "Alt"));
        // Differs from the imported entry in name, type and listeners, so the import has something
        // to replace in each of them.
        ZT_Addr_Db *old = tree().add_or_update_addr_db(ZT_Addr_Db(1, 2, 3, "Alt", 5));
        old->set_listen_addresses({ZT_Addr(9, 9, 9)});
        // Shares the middle group with the imported address but is not in the line. It must
        // survive, since an import updates a group and does not replace its contents.
        tree().add_or_update_addr_db(ZT_Addr_Db(1, 2, 9, "Bleibt", 1));
        CZT_Dlg_Import_ZTA dlg(nullptr, &m_host);
        dlg.import_line(line_of(source, 1, 2, 3) + ';'); // a line ending in ";" reads the same
        QCOMPARE(tree().find_addr_db(1, 2, 3)->make_text(), source.find_addr_db(1, 2, 3)->make_text());
        QCOMPARE(tree().find_addr_hg(1)->m_str_name, QByteArray("Erdgeschoß"));
        QCOMPARE(tree().find_addr_mg(1, 2)->m_str_name, QByteArray("Flur äöü"));
        QVERIFY(tree().find_addr_db(1, 2, 9));
        dlg.import_line(line_of(source, 1, 2, 4) + ";" + tt::fx("x^1|")); // four fields: not imported
        QVERIFY(!tree().find_addr_db(1, 2, 4));
    }

    void load_messages_data()
    {
        // "box" is the expected message, empty for none; "comments" is the name column of the
        // table after loading. If "loaded" is false, load_messages stops before the import and
        // "stored" is not looked at.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("comments");
        // after "Alle importieren": every entry, "address name", in tree order
        QTest::addColumn<QStringList>("stored");
        ZT_Addr_Tree src;
        fill(src);
        const QByteArray a = line_of(src, 1, 2, 3), b = line_of(src, 1, 2, 4), c = line_of(src, 2, 0, 1);
        // A file without a single entry counts as a failed load, even though each of its lines may
        // be skipped without a message on its own.
        QTest::newRow("comments only") << QByteArray("; note\n\n# note\r\n\n") << "Fehler beim Lesen der Datei"
                                       << false << QStringList() << QStringList();
        QTest::newRow("empty") << QByteArray() << "Fehler beim Lesen der Datei" << false << QStringList() << QStringList();
        QTest::newRow("short line in the middle")
            << QByteArray(a + "\n" + tt::fx("m_num_hg^1|;x^1|") + "\n; note\n" + tt::fx("y^2|") + "\n" + c + "\n")
            << "Zeilen ohne lesbare Adresse übersprungen: 2, 4" << true << QStringList({"Licht; Flur", "Grüße"})
            << QStringList({"1/2/3 Licht; Flur", "2/0/1 Grüße"});
        // three fields whose address reads 0/0/0 (none given, 0/0/0, not a number): shown and
        // imported, the last one into 0/0
        QTest::newRow("three fields reading 0/0/0")
            << QByteArray("a;b;c\n" + a + "\n" + tt::fx("m_num_hg^0|;m_num_hg^0|m_num_mg^0|;m_addr_write^0/0/0|") + "\n" +
                          tt::fx("m_num_hg^1|;m_num_hg^1|m_num_mg^2|;m_addr_write^x|m_str_comment^n|") + "\n")
            << QString() << true << QStringList({"", "Licht; Flur", "", "n"}) << QStringList({"0/0/0 n", "1/2/3 Licht; Flur"});
        // Unreadable bytes are no reason to refuse a line; its address reads 0/0/0 and its name is
        // empty. The expected entry ends in a blank because nothing follows the address.
        QTest::newRow("garbage of three fields") << QByteArray("\x01\xFF;\x80\x02;;\x03\xFE;\x9F\n") << QString() << true
                                                 << QStringList({""}) << QStringList({"0/0/0 "});
        QByteArray many;
        for (int i = 0; i < 1000; ++i)
            many += "x;y\n";
        QTest::newRow("many unreadable lines")
            << QByteArray(many + c) << "Zeilen ohne lesbare Adresse übersprungen: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "
                                       "13, 14, 15, 16, 17, 18, 19, 20 und 980 weitere"
            << true << QStringList({"Grüße"}) << QStringList({"2/0/1 Grüße"});
        QTest::newRow("CR line ends") << QByteArray(a + "\r" + b + "\r" + c) << QString() << true
                                      << QStringList({"Licht; Flur", "Größe", "Grüße"}) << QStringList({"1/2/3 Licht; Flur", "1/2/4 Größe", "2/0/1 Grüße"});
        // ";y" is a comment here. The splitter would accept a leading semicolon, but the line
        // reader drops such a line before it gets there.
        QTest::newRow("comments, CR LF") << QByteArray("# x\r\n" + a + "\r\n\r\n;y\r\n" + b + "\r\n") << QString() << true
                                         << QStringList({"Licht; Flur", "Größe"}) << QStringList({"1/2/3 Licht; Flur", "1/2/4 Größe"});
        // the record texts' bytes as they are, also where they are no UTF-8
        QTest::newRow("name not in utf-8")
            << QByteArray(tt::fx("m_num_hg^1|;m_num_hg^1|m_num_mg^2|;m_addr_write^1/2/3|m_str_comment^K\xE4se|") + "\n")
            << QString() << true << QStringList({QString::fromUtf8("K\xE4se")})
            << QStringList({QStringLiteral("1/2/3 ") + QString::fromUtf8("K\xE4se")});
        // Both lines carry the records of groups 1 and 1/2. The second must find the groups made
        // by the first and add to them, or the first address would be lost.
        QTest::newRow("one group twice") << QByteArray(a + "\n" + b) << QString() << true
                                         << QStringList({"Licht; Flur", "Größe"}) << QStringList({"1/2/3 Licht; Flur", "1/2/4 Größe"});
    }
    void load_messages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, box);
        QFETCH(bool, loaded);
        QFETCH(QStringList, comments);
        QFETCH(QStringList, stored);
        QVERIFY(it::write_file(path("in.zta"), bytes));
        CZT_Dlg_Import_ZTA dlg(nullptr, &m_host);
        QCOMPARE(dlg.load_file(path("in.zta")), loaded);
        // The wait state has to end on the failing paths too, not only after a good load.
        QCOMPARE(m_host.waits, 0);
        if (box.isEmpty()) {
            QVERIFY(m_boxes->texts.isEmpty());
        } else {
            QCOMPARE(m_boxes->texts.size(), 1);
            QCOMPARE(m_boxes->titles.value(0), QStringLiteral("tarnovalis"));
            // A failed load adds the path to the message; the notice about skipped lines stands
            // alone.
            QCOMPARE(m_boxes->texts.value(0), loaded ? box : box + QLatin1String(":\n") + path("in.zta"));
        }
        auto *t = w<QTableWidget>(&dlg, "m_tableWidget");
        QCOMPARE(it::column(t, k_zta_col_comment), comments);
        if (loaded) {
            dlg.show();
            QTest::mouseClick(w<QPushButton>(&dlg, "m_pushButton_import_all"), Qt::LeftButton);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            // Collected in tree order, not file order. In the row "three fields reading 0/0/0"
            // three lines go to the same address, so one entry remains with the last name, "n",
            // and it stands before 1/2/3.
            QStringList entries;
            for (const ZT_Addr_HG &h : tree().hg_list())
                for (const ZT_Addr_MG &m : h.mg_list())
                    for (const ZT_Addr_Db &d : m.db_list())
                        entries << QString::fromLatin1(format_addr_text(d.address())) + ' ' + QString::fromUtf8(d.m_str_comment);
            QCOMPARE(entries, stored);
        }
    }

    // A file that cannot be opened has its own message, different from the one for a file that
    // opens but holds no entry.
    void missing_file()
    {
        CZT_Dlg_Import_ZTA dlg(nullptr, &m_host);
        QVERIFY(!dlg.load_file(path("none.zta")));
        QCOMPARE(m_boxes->texts, QStringList(QStringLiteral("Fehler beim Öffnen der Datei:\n") + path("none.zta")));
        QCOMPARE(m_boxes->icons.value(0), QMessageBox::Critical);
    }

    void import_buttons()
    {
        ZT_Addr_Tree src;
        fill(src);
        QVERIFY(zta_write_file(path("s.zta"), {line_of(src, 1, 2, 3), line_of(src, 1, 2, 4), line_of(src, 2, 0, 1)}));
        {
            CZT_Dlg_Import_ZTA dlg(nullptr, &m_host);
            QVERIFY(dlg.load_file(path("s.zta")));
            dlg.show();
            // With nothing selected the dialog must explain itself, stay open and import nothing,
            // so the user can select and try again.
            w<QPushButton>(&dlg, "m_pushButton_import_selected")->click();
            QCOMPARE(m_boxes->texts, QStringList("Keine Elemente markiert"));
            QVERIFY(dlg.isVisible());
            QCOMPARE(tree().count_addr_db(), 0);
            auto *t = w<QTableWidget>(&dlg, "m_tableWidget");
            // Row 2 is the third line of the file, 2/0/1; the single import below must be this
            // one.
            t->selectRow(2);
            t->item(2, k_zta_col_comment)->setText(QStringLiteral("edited")); // edits are not imported
            w<QPushButton>(&dlg, "m_pushButton_import_selected")->click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(tree().count_addr_db(), 1);
            QCOMPARE(tree().find_addr_db(2, 0, 1)->m_str_comment, QByteArray("Grüße"));
        }
        CZT_Dlg_Import_ZTA dlg(nullptr, &m_host);
        QVERIFY(dlg.load_file(path("s.zta")));
        w<QPushButton>(&dlg, "m_pushButton_cancel")->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // The one entry comes from the block above; cancelling adds nothing to it.
        QCOMPARE(tree().count_addr_db(), 1);
    }
};

// The dock's "Import/Export" entries on a dock of its own.
class Tst_Dock_Files : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<ZT_Project_Store> m_store;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child widget, so cleanup never deletes it directly. It is valid
    // only from init until the window is reset.
    CZT_Dlg_Dock_Address *m_dock = nullptr;
    it::File_Host m_host;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    QString path(const char *name) const { return m_temp->filePath(QLatin1String(name)); }
    ZT_Addr_Tree &tree() { return m_store->m_addr_tree; }
    // Selects the items one after the other in the given order, which the "selection" row of
    // exports_data expects to find again in the file. The tree must allow more than one selected
    // item.
    void select(const QList<QTreeWidgetItem *> &items)
    {
        m_dock->get_tree()->clearSelection();
        for (QTreeWidgetItem *i : items)
            i->setSelected(true);
    }
    // The final line end leaves one empty piece after the split, and just that one is removed. A
    // blank line too many at the end of the file would still show up.
    QList<QByteArray> file_lines(const char *name)
    {
        QList<QByteArray> out = it::read_file(path(name)).split('\n');
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }
    QList<QByteArray> lines_of(std::initializer_list<ZT_Addr> list)
    {
        QList<QByteArray> out;
        for (const ZT_Addr &a : list)
            zta_lines_of_db(tree(), a.hg, a.mg, a.ug, &out);
        return out;
    }

private slots:
    void init()
    {
        m_store.reset(new ZT_Project_Store);
        g_project_store = m_store.get();
        // The tree is filled before the dock is built; the tests then look up its items without
        // refreshing it themselves.
        fill(m_store->m_addr_tree);
        // A new folder for each row, because export_cancelled and export_fails check the complete
        // list of files in it.
        m_temp.reset(new QTemporaryDir);
        m_host = it::File_Host();
        m_host.m_store = m_store.get();
        m_host.folder = QStringLiteral("/start");
        m_window.reset(new QWidget);
        auto *lay = new QVBoxLayout(m_window.get());
        m_dock = new CZT_Dlg_Dock_Address(m_window.get(), &m_host);
        lay->addWidget(m_dock);
        m_window->show();
        m_boxes.reset(new ot::Box_Watcher);
    }
    void cleanup()
    {
        m_boxes.reset();
        // The window takes the dock with it, and this happens while the store the dock works on
        // still exists.
        m_window.reset();
        g_project_store = nullptr;
        m_store.reset();
    }

    void exports_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("select");
        QTest::addColumn<QList<ZT_Addr>>("written");
        const QList<ZT_Addr> all{ZT_Addr(1, 2, 3), ZT_Addr(1, 2, 4), ZT_Addr(2, 0, 1)};
        QTest::newRow("all, nothing selected") << int(k_dock_add_export_all) << false << all;
        QTest::newRow("all, selection") << int(k_dock_add_export_all) << true << all;
        // exports selects 2/0/1, 1/2/4, middle group 1/2 and main group 3 in that order. The group
        // adds 1/2/3 and 1/2/4, the empty main group nothing. 1/2/4 is written twice: duplicates
        // are not removed.
        QTest::newRow("selection") << int(k_dock_add_export_selected) << true
                                   << QList<ZT_Addr>{ZT_Addr(2, 0, 1), ZT_Addr(1, 2, 4), ZT_Addr(1, 2, 3), ZT_Addr(1, 2, 4)};
    }
    void exports()
    {
        QFETCH(int, code);
        QFETCH(bool, select);
        QFETCH(QList<ZT_Addr>, written);
        // this-> is needed because QFETCH has declared a local bool of the same name, which hides
        // the method.
        if (select)
            this->select({m_dock->find_item(2, 0, 1), m_dock->find_item(1, 2, 4), find_mg_item(m_dock->get_tree(), 1, 2),
                          find_hg_item(m_dock->get_tree(), 3)});
        m_host.answer = path("out.zta");
        m_dock->run_add_command(code);
        QCOMPARE(m_host.dialogs, QStringList("Datei speichern|/start|Adressen (*.zta)"));
        // The folder of the chosen file is handed to the host, to be kept apart from the file
        // itself.
        QCOMPARE(m_host.folders_saved, QStringList(m_temp->path()));
        QList<QByteArray> want;
        for (const ZT_Addr &a : written)
            zta_lines_of_db(tree(), a.hg, a.mg, a.ug, &want);
        QCOMPARE(file_lines("out.zta"), want);
        QVERIFY(m_boxes->texts.isEmpty());
    }

    // init leaves the host's answer empty, which stands for a cancelled file dialog: no folder is
    // stored and no file appears.
    void export_cancelled()
    {
        m_dock->run_add_command(k_dock_add_export_all);
        QCOMPARE(m_host.dialogs.size(), 1);
        QVERIFY(m_host.folders_saved.isEmpty());
        QVERIFY(QDir(m_temp->path()).entryList(QDir::Files).isEmpty());
    }

    void export_fails_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("no such folder") << false;
        QTest::newRow("disk full") << true;
    }
    // The old file keeps its bytes and the box names the file.
    void export_fails()
    {
        QFETCH(bool, full);
        const QString target = full ? path("old.zta") : path("none/old.zta");
        const QByteArray old("old bytes\n");
        if (full)
            QVERIFY(it::write_file(target, old));
        m_host.answer = target;
        // A limit on the file size of this process makes writing fail partway, as on a full disk,
        // without having to fill one.
        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        // By default SIGXFSZ ends the process. When it is ignored, the write returns an error
        // instead, which the export can report.
        void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        if (full) {
            // Only the soft limit is lowered. The hard limit stays, so the process may raise the
            // soft one again without special rights.
            rlimit small = saved;
            small.rlim_cur = 64; // files may grow to 64 bytes: the export needs more
            QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        }
        m_dock->run_add_command(k_dock_add_export_all);
        // Restored before the checks, since the limit holds for all files the process writes,
        // including a test log.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
        QCOMPARE(m_boxes->texts, QStringList(QStringLiteral("Fehler beim Speichern der Datei:\n") + target));
        QCOMPARE(m_boxes->icons.value(0), QMessageBox::Critical);
        if (full) {
            QCOMPARE(it::read_file(target), old);
            // A half-written file left next to the target would appear in this list.
            QCOMPARE(QDir(m_temp->path()).entryList(QDir::Files), QStringList("old.zta"));
        }
    }

    void import_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("accept");
        QTest::newRow("zta") << int(k_dock_add_zta_import) << "Adressen (*.zta)" << true;
        QTest::newRow("zta cancelled") << int(k_dock_add_zta_import) << "Adressen (*.zta)" << false;
        QTest::newRow("esf") << int(k_dock_add_esf_import) << "ESF Dateien (*.esf)" << true;
        QTest::newRow("esf cancelled") << int(k_dock_add_esf_import) << "ESF Dateien (*.esf)" << false;
    }
    void import()
    {
        QFETCH(int, code);
        QFETCH(QString, filter);
        QFETCH(bool, accept);
        const bool esf = code == k_dock_add_esf_import;
        if (esf) {
            m_host.answer = it::esf_file("ets4-opc-export.esf");
        } else {
            // A tree apart from the project's, with addresses that fill does not use, so finding
            // them later proves the import.
            ZT_Addr_Tree other;
            other.add_or_update_addr_hg(ZT_Addr_HG(7, "Neu"));
            other.add_or_update_addr_mg(ZT_Addr_MG(7, 1, "Neu"));
            other.add_or_update_addr_db(ZT_Addr_Db(7, 1, 1, "Neu", 1));
            other.add_or_update_addr_db(ZT_Addr_Db(0, 0, 0, "Null", 1)); // read as 0/0/0, imported all the same
            QList<QByteArray> l;
            zta_lines_of_tree(other, &l);
            QVERIFY(zta_write_file(path("in.zta"), l));
            m_host.answer = path("in.zta");
        }
        const QString button = accept ? QStringLiteral("m_pushButton_import_all") : QStringLiteral("m_pushButton_cancel");
        int shown = 0;
        // The import dialog opens and closes inside run_add_command, so its button has to be
        // clicked from this handler. Widgets without that button are passed over with false; the
        // count shows that exactly one dialog was answered.
        m_boxes->dialog_handler = [&](QWidget *w) {
            auto *b = w->findChild<QPushButton *>(button);
            if (!b)
                return false;
            ++shown;
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        };
        const QList<QByteArray> before = it::tree_texts(tree());
        m_dock->run_add_command(code);
        QCOMPARE(shown, 1);
        QCOMPARE(m_host.dialogs, QStringList("Datei öffnen|/start|" + filter));
        // The folder is stored as soon as a file is chosen, even if the import dialog is cancelled
        // afterwards.
        QCOMPARE(m_host.folders_saved, QStringList(QFileInfo(m_host.answer).absolutePath()));
        QCOMPARE(m_dock->is_modified(), accept);
        const ZT_Addr a = esf ? ZT_Addr(1, 0, 1) : ZT_Addr(7, 1, 1);
        QCOMPARE(m_dock->find_item(a) != nullptr, accept);
        if (!esf) {
            QCOMPARE(m_dock->find_item(0, 0, 0) != nullptr, accept);
            const ZT_Addr_MG *zero = tree().find_addr_mg(0, 0);
            // After a cancel there is no group 0/0, so the null check makes the expression false,
            // which then equals accept.
            QCOMPARE(zero && zero->db_count() == 1 && zero->db(0)->m_str_comment == "Null", accept);
        }
        if (!accept)
            QCOMPARE(it::tree_texts(tree()), before);
        QCOMPARE(m_host.waits, 0);
    }

    void import_cancelled_dialog()
    {
        m_dock->run_add_command(k_dock_add_zta_import);
        QCOMPARE(m_host.dialogs.size(), 1);
        QVERIFY(m_host.folders_saved.isEmpty());
        QVERIFY(!m_dock->is_modified());
    }

    // With m_play set, none of the four commands may get as far as a file dialog. The answer is
    // prepared so that a dialog opened by mistake would not simply count as cancelled.
    void online_disabled()
    {
        m_host.m_play = true;
        m_host.answer = path("out.zta");
        for (int code : {k_dock_add_esf_import, k_dock_add_zta_import, k_dock_add_export_all, k_dock_add_export_selected})
            m_dock->run_add_command(code);
        QVERIFY(m_host.dialogs.isEmpty());
    }
};

namespace {

// The application object has to exist before the tests create widgets. Both classes run even if
// the first fails: the results are joined with |=, so a failure in either keeps the status
// non-zero. The blocks destroy the first test object, with its temporary folder, before the second
// starts.
int test_main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int status = 0;
    {
        Tst_Address_File t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        Tst_Dock_Files t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

} // namespace

TARNO_TEST_MAIN_FUNCTION(test_main)
#include "tst_address_file.moc"
