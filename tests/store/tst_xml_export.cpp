/*
 * Checks the XML export of a project store: where it is written, its exact text, how it treats bad
 * text and how it fails. Most tests load a store from a path with no file there, fill it in
 * memory, write the export and read the file back. The result is compared as bytes where spacing
 * and order matter, and through an XML reader where nesting or decoded values matter. The hostile
 * text test goes through a saved and reopened project file first, so that it exports what was
 * really stored. All tests share one temporary folder, so each that writes has file names of its
 * own and removes an old project file first.
 */
#include <QtTest>

#include "store/zt_project_store.h"
#include "store_project_fill.h"
#include "store_test_support.h"
#include "support/test_registry.h"
#include "support/test_util.h"

namespace {
// Names of the child elements of the first element called parent.
QStringList child_names(const QByteArray &xml, const QString &parent)
{
    QXmlStreamReader r(xml);
    QStringList out;
    int depth = 0;
    // Depth of the found parent, -1 until it turns up. Depth starts at 1 for the root, so -1 never
    // equals a real depth.
    int inside = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++depth;
            // Once the parent is found, a nested element of the same name no longer resets it; it
            // is listed like other children if it stands one level deeper. Grandchildren are
            // passed over.
            if (inside < 0 && r.name() == parent)
                inside = depth;
            else if (inside >= 0 && depth == inside + 1)
                out << r.name().toString();
        } else if (r.isEndElement()) {
            // Compared before the decrement, because at an end tag depth still counts the element
            // being closed. Later elements with the parent's name are therefore never looked at.
            if (depth == inside)
                return out;
            --depth;
        }
    }
    // Reached when the parent is missing, which gives an empty list, or when the text breaks off
    // inside it. Read errors are not reported here, so callers check well-formedness first.
    return out;
}

QList<QByteArray> lines_of(const QByteArray &xml)
{
    // A text ending in a newline splits into one empty piece too many: "a\nb\n" gives a, b and an
    // empty one. Dropping that piece makes last() the last written line.
    QList<QByteArray> lines = xml.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray without_date(QByteArray xml)
{
    // The search text is 13 characters long, so b is the quote that closes the value. Name,
    // opening quote and value go, the closing quote stays; the attribute has to be present.
    const int a = xml.indexOf("modify_date=\"");
    const int b = xml.indexOf('"', a + 13);
    return xml.remove(a, b - a);
}
} // namespace

class TstXmlExport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void export_path_data();
    void export_path();
    void skeleton_of_an_empty_project();
    void address_tree_lines();
    void full_project_is_well_formed();
    void hostile_texts_data();
    void hostile_texts();
    void two_exports_differ_only_in_the_date();
    void save_asks_for_the_export();
    void file_that_cannot_be_created();
    void write_errors_are_reported();

private:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // One folder for the whole run, deleted with its contents when the test object goes.
    QTemporaryDir m_dir;
};

void TstXmlExport::init()
{
    // QtTest calls init before each test function and each data row, so a missing folder stops the
    // test before it writes anything.
    QVERIFY(m_dir.isValid());
}

void TstXmlExport::export_path_data()
{
    QTest::addColumn<QByteArray>("project");
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("name");
    // The dot in the folder name is there to be mistaken for the start of an extension.
    QTest::newRow("dotted folder") << QByteArray("/data/site.old/haus.ztp") << QByteArray("/data/site.old/haus.xml")
                                   << QByteArray("haus");
    // With no extension in the file name, the last dot of the path belongs to the folder. Cutting
    // there would give /data/site.xml.
    QTest::newRow("no extension") << QByteArray("/data/site.old/haus") << QByteArray("/data/site.old/haus.xml")
                                  << QByteArray("haus");
    // Just the last extension is replaced, and the rest stays part of the export's name.
    QTest::newRow("two dots") << QByteArray("/p/haus.v2.ztp") << QByteArray("/p/haus.v2.xml") << QByteArray("haus.v2");
    QTest::newRow("relative") << QByteArray("zt_app.ztp") << QByteArray("zt_app.xml") << QByteArray("zt_app");
}

void TstXmlExport::export_path()
{
    QFETCH(QByteArray, project);
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, name);
    QCOMPARE(ZT_Xml_Writer::export_path_for(project), xml);
    QCOMPARE(ZT_Xml_Writer::export_name_for(project), name);
}

void TstXmlExport::skeleton_of_an_empty_project()
{
    // The export's name attribute comes from the file name, so &, < and > in it test the escaping
    // as well.
    const QString p = path("leer & <x>.ztp");
    QFile::remove(p);
    ZT_Project_Store s;
    // The file was just removed: loading a path without a file succeeds and gives a project to
    // start from.
    QVERIFY(s.load(p.toUtf8()));
    // Emptied so that the skeleton does not depend on users present after the load.
    s.m_settings_users.m_list_user.clear();
    QVERIFY(s.write_xml_export());
    QCOMPARE(s.xml_export_path(), path("leer & <x>.xml").toUtf8());
    const QByteArray xml = st::read_all(path("leer & <x>.xml"));
    QString error;
    QVERIFY2(tt::xml_well_formed(xml, false, &error), qPrintable(error));
    const QList<QByteArray> lines = lines_of(xml);
    QCOMPARE(lines.value(0), QByteArray("<?xml version = \"1.0\" encoding=\"UTF-8\" ?>"));
    // The comparison stops where the date begins, since its value changes from run to run; the end
    // of the line is checked on its own.
    QVERIFY(lines.value(1).startsWith("<configuration format=\"tarno-valis\" name =\"leer &amp; &lt;x&gt;\" modify_date=\""));
    QVERIFY(lines.value(1).endsWith("\" >"));
    QCOMPARE(lines.last(), QByteArray("</configuration>"));
    // Empty sections: the start line directly followed by the end line.
    const QByteArray body = xml;
    // Compared as bytes because a parser would not see the spacing: some end tags carry a space
    // before the bracket, others do not.
    QVERIFY(body.contains("\t<gui_definitions >\n\t</gui_definitions >\n\t<db_write_address >\n\t</db_write_address >\n"
                          "\t<db_write_logger >\n"));
    QVERIFY(body.contains("\t</db_write_logger>\n\t<settings_logger_ch_list>\n\t</settings_logger_ch_list>\n"
                          "\t<settings_logger_view_list>\n\t</settings_logger_view_list>\n"
                          "\t<settings_communication_list>\n"));
    QVERIFY(body.endsWith("\t</settings_communication_list>\n\t<fb_logic>\n\t</fb_logic>\n</configuration>\n"));
    // The users element stands first, before every section.
    const QStringList top = child_names(xml, "configuration");
    // List comparison fixes the order of the sections as well as their names.
    QCOMPARE(top, (QStringList{"settings_user", "gui_definitions", "db_write_address", "db_write_logger",
                               "settings_logger_ch_list", "settings_logger_view_list", "settings_communication_list",
                               "fb_logic"}));
    // These elements are written even for a project with nothing in it.
    QCOMPARE(child_names(xml, "settings_communication_list"),
             (QStringList{"settings_knx", "settings_adam", "settings_ixb", "settings_owfs", "settings_modbus_master",
                          "settings_modbus_slave", "settings_can_esd", "settings_can_hmi", "settings_clock",
                          "ip_cam_list", "host_list", "mbus_list", "settings_mail", "settings_scene", "alexa_list",
                          "sonos_list", "dmx_list", "settings_broadcast"}));
}

void TstXmlExport::address_tree_lines()
{
    const QString p = path("tree.ztp");
    QFile::remove(p);
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    // Group 5 goes in before group 1 on purpose: idx in the export is the position in the list,
    // not the address. Group 5 gets idx 0 and group 1 gets idx 1.
    s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(5, ""));
    s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(1, "Licht \"&\" <EG>"));
    s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(1, 3, "Flur"));
    s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(1, 4, ""));
    // The comment is set through the returned pointer, on the entry inside the tree. Address 9 is
    // added before 2 and so is exported first, as idx 0.
    s.m_addr_tree.add_addr_db(1, 3, 9)->m_str_comment = "Deckenlicht";
    s.m_addr_tree.add_addr_db(1, 3, 2)->m_str_comment = "a<b";
    QVERIFY(s.write_xml_export());
    const QByteArray xml = st::read_all(path("tree.xml"));
    QString error;
    QVERIFY2(tt::xml_well_formed(xml, false, &error), qPrintable(error));
    // An empty name leaves out the name attribute altogether, as for group 5 and middle group 4.
    // The two spaces before the main group's name are part of the expected text.
    const QByteArray expected = "\t<db_write_address >\n"
                                "\t\t<addr_hg idx=\"0\" >\n"
                                "\t\t</addr_hg>\n"
                                "\t\t<addr_hg idx=\"1\"  name=\"Licht &quot;&amp;&quot; &lt;EG&gt;\" >\n"
                                "\t\t\t<addr_mg idx=\"0\" name=\"Flur\" >\n"
                                "\t\t\t\t<addr_ug idx=\"0\" comment=\"Deckenlicht\" />\n"
                                "\t\t\t\t<addr_ug idx=\"1\" comment=\"a&lt;b\" />\n"
                                "\t\t\t</addr_mg>\n"
                                "\t\t\t<addr_mg idx=\"1\" >\n"
                                "\t\t\t</addr_mg>\n"
                                "\t\t</addr_hg>\n"
                                "\t</db_write_address >\n";
    QVERIFY2(xml.contains(expected), xml.constData());
}

void TstXmlExport::full_project_is_well_formed()
{
    const QString p = path("voll.ztp");
    QFile::remove(p);
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    fill::fill_all(s);
    QVERIFY(s.write_xml_export());
    const QByteArray xml = st::read_all(path("voll.xml"));
    QString error;
    QVERIFY2(tt::xml_well_formed(xml, false, &error), qPrintable(error));
    // Pages with their controls inside, logic blocks after their page.
    QCOMPARE(child_names(xml, "gui_definitions"), (QStringList{"gui_page", "gui_page", "gui_page"}));
    // child_names stops at the end of the first page, so the 4 are that page's controls and not
    // the project's total.
    QCOMPARE(child_names(xml, "gui_page").count("gui_control"), 4);
    QCOMPARE(child_names(xml, "fb_logic").first(), QString("logic_page"));
    // Pages and blocks are siblings under fb_logic, so they add up: 2 pages and 6 blocks.
    QCOMPARE(child_names(xml, "fb_logic").size(), 2 + 6);
    QCOMPARE(child_names(xml, "settings_logger_ch_list"), (QStringList{"logger_ch", "logger_ch", "logger_ch"}));
    QCOMPARE(child_names(xml, "settings_logger_view_list"), (QStringList{"logger_view", "logger_view"}));
    // No project, route or system information element; the routes' digests
    // never appear.
    QVERIFY(!xml.contains("<project"));
    QVERIFY(!xml.contains("<route"));
    QVERIFY(!xml.contains("<sys_info"));
    QVERIFY(!xml.contains("0123456789abcdef0123456789abcdef"));
    // The export wrote nothing into the project file.
    QCOMPARE(st::count_rows(p, "sqlite_master"), 0);
}

void TstXmlExport::hostile_texts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");
    const QString bad(QChar(0xFFFD));
    // XML 1.0 has no 01, 1B or 0C, which are dropped; 7F is allowed and stays. The literals are
    // split because a hex escape would otherwise take the following B, C or D as another digit.
    QTest::newRow("control characters") << QByteArray("A\x01" "B\x1b" "C\x7f" "D\x0c") << QStringLiteral("ABC\x7f" "D");
    // The length is given because the constructor would otherwise stop at the zero byte.
    QTest::newRow("zero byte") << QByteArray("A\0B", 3) << QStringLiteral("AB");
    // FC cannot start a UTF-8 sequence and the final C3 lacks its second byte, so each becomes one
    // U+FFFD.
    QTest::newRow("Latin-1, a cut sequence") << QByteArray("K\xfc" "che \xc3") << (QStringLiteral("K") + bad + "che " + bad);
    // Each undecodable byte gives its own U+FFFD: two, three and four of them between the dashes.
    QTest::newRow("overlong, surrogate, beyond U+10FFFF")
        << QByteArray("\xc0\xaf-\xed\xa0\x80-\xf4\x90\x80\x80")
        << QString(bad + bad + "-" + bad + bad + bad + "-" + bad + bad + bad + bad);
    // U+FFFE and U+FFFF are correctly encoded but not characters of XML, so they are left out
    // instead of replaced.
    QTest::newRow("no characters of XML") << QByteArray("\xef\xbf\xbe" "X\xef\xbf\xbf") << QStringLiteral("X");
    QTest::newRow("well-formed, kept") << QByteArray("K\xc3\xbc" "che & <Bad> \"1\" \xf0\x9d\x84\x9e")
                                       << QString::fromUtf8("K\xc3\xbc" "che & <Bad> \"1\" \xf0\x9d\x84\x9e");
}

// A project file whose texts are no UTF-8 or hold characters XML has none
// for: the export of the opened file is well-formed, the texts as far as
// XML carries them (what cannot be read is U+FFFD, the rest left out).
void TstXmlExport::hostile_texts()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    // The file's name holds the text where a file name can (UTF-8, no zero
    // byte); the settings records keep no zero byte either.
    const bool nameable = !text.contains('\0') && QString::fromUtf8(text).toUtf8() == text;
    // Built as bytes, so that the text reaches the file name unchanged.
    const QByteArray file = QFile::encodeName(path("Haus")) + (nameable ? text : QByteArray()) + ".ztp";
    QByteArray settings_text = text;
    settings_text.replace('\0', QByteArray());
    // Rows whose text cannot be in a name share the plain Haus.ztp, so the previous row's file
    // must go.
    QFile::remove(QFile::decodeName(file));
    {
        // The block ends this store before a second one opens the same file.
        ZT_Project_Store s;
        QVERIFY(s.load(file));
        s.create_tables();
        s.m_settings_users.m_list_user = {ZT_Settings_Users::make_user(settings_text)};
        ZT_GUI_Page page;
        page.m_str_guid = "{p}";
        page.m_str_caption = text;
        ZT_GUI_Control control;
        control.m_str_guid = "{c}";
        control.m_str_guid_parent_page = page.m_str_guid;
        control.m_str_name = text;
        control.m_list_param.append(ZT_GUI_Control::_param{});
        control.m_list_param[0].m_str_value = text;
        page.m_list_control.append(control);
        s.m_gui_pages.append(page);
        s.m_addr_tree.add_or_update_addr_hg(ZT_Addr_HG(1, text));
        s.m_addr_tree.add_or_update_addr_mg(ZT_Addr_MG(1, 2, text));
        s.m_addr_tree.add_addr_db(1, 2, 3)->m_str_comment = text;
        ZT_Settings_Logger_View view;
        view.m_str_name = settings_text;
        s.m_settings_logger.m_list_view.append(view);
        ZT_LOGIC_Page logic;
        logic.m_str_guid = "{l}";
        logic.m_str_caption = text;
        ZT_LOGIC_Control block;
        block.m_typ = 50;
        block.m_str_guid = "{b}";
        block.m_str_guid_parent_page = logic.m_str_guid;
        block.m_str_name = text;
        block.m_list_io_input.append(ZT_LOGIC_Control::_io{});
        block.m_list_io_input[0].io.m_str_comment = text;
        block.m_list_param.append({"Wert", text});
        // The value is exported as CDATA, where "]]>" would end the section early. It stands at
        // both ends of the text to test that the writer splits it.
        block.m_list_param.append({"]]>" + text + "]]>", "Script"});
        logic.m_list_control.append(block);
        s.m_logic_pages.append(logic);
        // The second argument keeps the save from exporting, so the export read below comes from
        // the reopened store.
        QVERIFY(s.save(false, true));
    }
    // The file as read, exported.
    ZT_Project_Store s;
    QVERIFY(s.load(file));
    // The store keeps the bytes exactly, zero byte included; replacing and dropping characters is
    // left to the export.
    QCOMPARE(s.m_gui_pages.value(0).m_str_caption, text);
    QVERIFY(s.write_xml_export());
    // The file's name is no UTF-8 either: read by its bytes.
    QByteArray xml;
    // If the file does not open, xml stays empty and the checks below fail.
    if (FILE *f = std::fopen(ZT_Xml_Writer::export_path_for(file).constData(), "rb")) {
        char buffer[4096];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            xml.append(buffer, int(got));
        std::fclose(f);
    }
    QString error;
    QVERIFY2(tt::xml_well_formed(xml, false, &error), qPrintable(error));
    // Every text as the reader gets it.
    QStringList values, scripts;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            // Collects more than exact matches: a damaged text containing "che" then still shows
            // in the failure message. The configuration name is taken in any case, as its Haus
            // prefix keeps it from equalling the text.
            for (const QXmlStreamAttribute &a : r.attributes())
                if (a.value().contains(QLatin1String("che")) || a.value() == shown ||
                    (a.name() == QLatin1String("name") && r.name() == QLatin1String("configuration")))
                    values << r.name() + QLatin1Char('.') + a.name() + QLatin1Char('=') + a.value();
        } else if (r.isCDATA()) {
            scripts << r.text().toString();
        }
    }
    QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
    const QStringList expected = {
        QStringLiteral("configuration.name=Haus") + (nameable ? shown : QString()),
        QStringLiteral("user.name=") + shown,
        QStringLiteral("gui_page.caption=") + shown,
        QStringLiteral("gui_control.name=") + shown,
        QStringLiteral("par.addr=") + shown,
        QStringLiteral("addr_hg.name=") + shown,
        QStringLiteral("addr_mg.name=") + shown,
        QStringLiteral("addr_ug.comment=") + shown,
        QStringLiteral("logger_view.name=") + shown,
        QStringLiteral("logic_page.str_caption=") + shown,
        QStringLiteral("logic_control.name=") + shown,
        QStringLiteral("input.comment=") + shown,
        QStringLiteral("param.name=") + shown,
    };
    // Looks for each expected entry by itself, so the order and further matches do not matter.
    for (const QString &e : expected)
        QVERIFY2(values.contains(e), qPrintable(e + QStringLiteral(" not in ") + values.join(QLatin1String(" | "))));
    // Joined without a separator because a split "]]>" reaches the reader as several CDATA
    // sections. The newline in front is part of what the export writes.
    QCOMPARE(scripts.join(QString()), QStringLiteral("\n]]>") + shown + QStringLiteral("]]>"));
}

void TstXmlExport::two_exports_differ_only_in_the_date()
{
    const QString p = path("zwei.ztp");
    QFile::remove(p);
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    fill::fill_all(s);
    QVERIFY(s.write_xml_export());
    const QByteArray first = st::read_all(path("zwei.xml"));
    // Longer than a second, so that a date written in whole seconds differs between the two
    // exports.
    QTest::qSleep(1100);
    QVERIFY(s.write_xml_export());
    const QByteArray second = st::read_all(path("zwei.xml"));
    // Shows that the date did change; otherwise the comparison without it would prove nothing.
    QVERIFY(first != second);
    QCOMPARE(without_date(first), without_date(second));
}

void TstXmlExport::save_asks_for_the_export()
{
    const QString p = path("mit.ztp");
    QFile::remove(p);
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    // The first argument is the same in both saves, so the export depends on the second alone:
    // true leaves it out, false writes it.
    QVERIFY(s.save(true, true));
    QVERIFY(!QFile::exists(path("mit.xml")));
    QVERIFY(s.save(true, false));
    QVERIFY(QFile::exists(path("mit.xml")));
}

void TstXmlExport::file_that_cannot_be_created()
{
    const QString p = path("block.ztp");
    QFile::remove(p);
    // A folder stands where the export file would go.
    QVERIFY(QDir(m_dir.path()).mkpath("block.xml"));
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    // Captures the output of both attempts below, the direct export and the one within the save;
    // the message is expected once over the two.
    st::Stdout_Capture cap;
    QVERIFY(!s.write_xml_export());
    // A save that asks for it still saves the project.
    s.m_project.m_str_name = "gespeichert";
    // The save reports success although its export fails: the project file counts, the export is
    // an extra.
    QVERIFY(s.save(true, false));
    QCOMPARE(cap.count("XML EXPORT FAILED"), 1);
    QVERIFY(st::query_column(p, "SELECT DATA FROM ZT_PROJECT").value(0).contains("gespeichert"));
    QVERIFY(QFileInfo(path("block.xml")).isDir());
}

// A disk that fills while the export is written: the export reports it, and
// the previous export stays as it was.
void TstXmlExport::write_errors_are_reported()
{
    const QString p = path("voll_platte.ztp");
    QFile::remove(p);
    ZT_Project_Store s;
    QVERIFY(s.load(p.toUtf8()));
    QVERIFY(s.write_xml_export());
    const QByteArray last = st::read_all(path("voll_platte.xml"));
    // Makes the next export larger than the first, which the size limit below relies on.
    fill::fill_all(s);
    {
        // The limit lies 4096 bytes above the old export's size, so the write can begin and breaks
        // off partway. The filled project has to need more than that, or the export would succeed
        // and the test fail. The limit ends with the block, before the files are read back.
        tt::Scoped_File_Size_Limit full(rlim_t(last.size() + 4096));
        QVERIFY(full.active());
        QVERIFY(!s.write_xml_export());
    }
    QCOMPARE(st::read_all(path("voll_platte.xml")), last);
    // A failed export leaves no partial file behind either.
    QVERIFY(!QFile::exists(path("voll_platte.xml.part")));
}

// The class is declared in a .cpp file, so the moc include after this line has to stay: it brings
// in the meta-object code that QtTest uses to find the tests.
TARNO_TEST_GUILESS_MAIN(TstXmlExport)
#include "tst_xml_export.moc"
