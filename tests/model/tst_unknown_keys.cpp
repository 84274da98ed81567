// Fields a record does not know (a file of another version) are written
// back as read, in their place, through edits of the known fields; list
// entries removed stay removed, and so do the fields of a removed entry.
#include <QtTest>

#include <map>

#include "model/zt_gui_page.h"
#include "model/zt_logic_page.h"
#include "model/zt_project.h"
#include "model/zt_routes.h"
#include "support/growth_timing.h"
#include "support/test_registry.h"
#include "support/test_util.h"

using tt::fx;

namespace {

// Selects the record class in edited_text. Test columns hold these values as int, and written_back
// casts them back.
enum Kind { control, project, gui_page, block, logic_page, routes, address };
// What is done to the record between reading and writing. Not every kind handles every edit: one
// that a kind does not handle leaves its record unchanged, so a new row must use a pair that
// edited_text covers.
enum Edit { no_edit, move_right, shrink_to_one, shrink_to_none, change_second, new_name };

// The fields stand in the order in which the control writes them, since the result is compared as
// one text. after_name goes right behind m_str_name, lists to the very end.
QByteArray control_text(int x, const QByteArray &after_name = {}, const QByteArray &lists = {})
{
    return "m_typ^1|m_activ^1|m_x^" + QByteArray::number(x) +
           "|m_y^0|m_width^100|m_height^30|m_transparenz^100|m_str_font^Arial,10,-1,0|m_align^132|"
           "m_text_offs_x^0|m_text_offs_y^0|m_str_guid^{C}|m_str_guid_parent_page^{P}|m_str_guid_parent_control^|"
           "m_str_name^Eins|" +
           after_name + "m_addr_disable^0/0/0|m_addr_hide^0/0/0|" + lists;
}

// Entry i of the parameter list as its two known fields. after is put directly behind them, the
// place where a field belonging to the same entry is expected back.
QByteArray param(int i, const char *value, const QByteArray &after = {})
{
    const QByteArray n = QByteArray::number(i);
    return "m_list_param.m_use_it_" + n + "^1|m_list_param.m_str_value_" + n + '^' + value + '|' + after;
}

QByteArray project_text(const char *name, const QByteArray &after_comment, const QByteArray &after_all)
{
    // Each level's prefix repeats those of its parents in full: b occurs once in f, twice in r and
    // four times in e. Shortening them to a simple path would no longer match what the project
    // reads and writes.
    const QByteArray b = "_buildings.hg._0_", f = b + "mg._0_", r = b + f + "ug._0_", e = b + f + r + "_0_";
    // The two entries under e share the index 0; one holds m_gui, the other m_logic. The literal
    // with the two-byte letter is split before "che" because c is a hex digit and would otherwise
    // be taken into the escape.
    return "m_tm_modified^1600000000.000000|m_str_gud^{G}|m_str_name^" + QByteArray(name) + "|m_str_comment^Alt|" +
           after_comment +
           "m_str_filename^haus.ztp|m_last_page_gui^0|m_last_page_logic^0|m_last_page_hw_settings^0|"
           "m_mark_project_changed_on_clock^0|m_mark_project_changed_on_scene^0|" +
           b + "m_use_it^1|" + b + "m_str_name^Nord|" + f + "m_use_it^1|" + f + "m_str_name^EG|" + r + "m_use_it^1|" +
           r + "m_str_name^K\xC3\xBC" "che|" + e + "m_use_it^1|" + e + "m_gui^G1|" + e + "m_use_it^1|" + e +
           "m_logic^L1|" + after_all;
}

// The unknown field goes behind the caption, the very field that new_name changes, so its place
// must survive a change of its neighbour's length.
QByteArray gui_page_text(const char *caption, const QByteArray &after_caption)
{
    return "m_page_orientation^0|m_str_guid^{P}|m_str_caption^" + QByteArray(caption) + '|' + after_caption +
           "m_str_users^|m_str_bg_color^ffffff|m_str_frame_color^ffffff|m_str_image_bg^|m_str_image_icon^|m_align^0|"
           "m_zoom_to_page^0|m_keep_aspect^0|m_width^1024|m_height^576|m_width_virt^1024|m_height_virt^576|";
}

QByteArray block_text(int x, const QByteArray &after_flags, const QByteArray &pins)
{
    // Flags come before pins: after_flags takes a field of the block itself, while pins holds the
    // texts made by input.
    return "m_typ^50|m_x^" + QByteArray::number(x) +
           "|m_y^20|m_str_guid^{B}|m_str_guid_parent_page^{L}|m_str_name^|m_vke_typ^0|m_activ^1|m_zykl_senden^0|"
           "m_reread_outputs^0|" +
           after_flags + pins;
}

// Pin i as three known fields, with after for an unknown one of the same pin.
QByteArray input(int i, const char *addr, const QByteArray &after = {})
{
    const QByteArray n = QByteArray::number(i);
    return "m_list_io_input.io.m_use_it_" + n + "^1|m_list_io_input.io.m_addr_" + n + '^' + addr +
           "|m_list_io_input.io.m_str_comment_" + n + "^|" + after;
}

QByteArray logic_page_text(const char *caption, const QByteArray &after_caption)
{
    return "m_str_guid^{L}|m_str_caption^" + QByteArray(caption) + '|' + after_caption +
           "m_typ^0|m_start_verz^0|m_size_logic^10|";
}

template <class List>
void shrink(List &list, Edit edit)
{
    // For edits that do not shrink, keep equals the size and the loop does nothing, so callers can
    // pass every edit through.
    const int keep = edit == shrink_to_one ? 1 : edit == shrink_to_none ? 0 : int(list.size());
    // Entries go from the back, so those left keep their index and their fields their names. A
    // list already short enough, or empty, is not touched.
    while (int(list.size()) > keep)
        list.removeLast();
}

// The record read from text, changed, serialised; then the result read
// again and serialised once more (both must agree).
template <class Record, class Change>
QByteArray round_trip(const QByteArray &text, bool *kept, Change change)
{
    // Whether anything was kept is asked before the change and the first serialize, because
    // writing can drop kept fields, as name_written_later_is_dropped shows.
    Record r(text);
    *kept = r.has_kept_fields();
    change(r);
    const QByteArray out = r.serialize();
    const QByteArray again = Record(out).serialize();
    // A difference between the two passes is returned with a prefix that no expected text has, so
    // the comparison in written_back fails and shows the second text.
    return out == again ? out : "read again: " + again;
}

// Maps kind to a record class and edit to a change of one known field or a list. The result is
// still in stored form; written_back makes it readable.
QByteArray edited_text(Kind kind, const QByteArray &text, Edit edit, bool *kept)
{
    switch (kind) {
    case control:
        return round_trip<ZT_GUI_Control>(text, kept, [edit](ZT_GUI_Control &c) {
            if (edit == move_right)
                c.m_x = 40;
            // Needs at least two entries in the text: index 1 is used without a check.
            if (edit == change_second)
                c.m_list_param[1].m_str_value = "neu";
            shrink(c.m_list_param, edit);
        });
    case project:
        return round_trip<ZT_Project>(text, kept, [edit](ZT_Project &p) {
            if (edit == new_name)
                p.m_str_name = "Neu";
        });
    case gui_page:
        return round_trip<ZT_GUI_Page>(text, kept, [edit](ZT_GUI_Page &p) {
            if (edit == new_name)
                p.m_str_caption = "Neu";
        });
    case block:
        return round_trip<ZT_LOGIC_Control>(text, kept, [edit](ZT_LOGIC_Control &b) {
            if (edit == move_right)
                b.m_x = 40;
            if (edit == change_second)
                b.m_list_io_input[1].io.set_address(ZT_Addr(4, 4, 4));
            shrink(b.m_list_io_input, edit);
        });
    case routes:
        return round_trip<ZT_Routes>(text, kept, [edit](ZT_Routes &r) { shrink(r.m_list_route, edit); });
    case address:
        return round_trip<ZT_Addr_Db>(text, kept, [edit](ZT_Addr_Db &d) {
            if (edit == new_name)
                d.m_str_comment = "Neu";
        });
    // Leaves the switch for the return below it, so that every path through the function returns a
    // text.
    case logic_page:
        break;
    }
    return round_trip<ZT_LOGIC_Page>(text, kept, [edit](ZT_LOGIC_Page &p) {
        if (edit == new_name)
            p.m_str_caption = "Neu";
    });
}

} // namespace

class TstUnknownKeys : public QObject {
    Q_OBJECT
private slots:
    void written_back_data();
    void written_back();
    void name_written_later_is_dropped();
    void copies_and_updates_keep_them();
    void many_unknown_fields_linear();
};

void TstUnknownKeys::written_back_data()
{
    // The enums travel as int, a type QtTest columns can hold without a metatype declaration.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray tip = "m_str_tooltip^Hallo|";
    // Four entries, so that shrinking to one really removes some: the entries 1 to 3 must vanish
    // from the text.
    const QByteArray params = param(0, "a") + param(1, "b") + param(2, "c") + param(3, "d");
    // The baseline: with only known fields, nothing is kept and just m_x goes from 20 to 40.
    QTest::newRow("control: none") << int(control) << control_text(20, {}, params) << int(move_right) << false
                                   << control_text(40, {}, params);
    QTest::newRow("control: after its name") << int(control) << control_text(20, tip, params) << int(move_right) << true
                                             << control_text(40, tip, params);
    // No known field precedes the first one or follows the last, so both ends of the text need a
    // place of their own.
    QTest::newRow("control: first and last")
        << int(control) << "m_new_first^1|" + control_text(20, {}, params) + "m_new_last^x|" << int(move_right) << true
        << "m_new_first^1|" + control_text(40, {}, params) + "m_new_last^x|";
    // The control has no such list, so even fields with an index are kept as plain unknown ones,
    // ahead of the parameters.
    const QByteArray zones = "m_list_zone.m_use_it_0^1|m_list_zone.m_str_name_0^A|m_list_zone.m_use_it_1^1|"
                             "m_list_zone.m_str_name_1^B|";
    QTest::newRow("control: a list it has not") << int(control) << control_text(20, {}, zones + params) << int(move_right)
                                                << true << control_text(40, {}, zones + params);
    QTest::newRow("control: its list shrinks")
        << int(control) << control_text(20, tip, params) << int(shrink_to_one) << true
        << control_text(20, tip, param(0, "a"));
    // The last unknown field stood behind the list. With all entries gone it must still be
    // written, now directly after the fixed fields.
    QTest::newRow("control: its list emptied") << int(control) << control_text(20, tip, params + "m_new_last^x|")
                                               << int(shrink_to_none) << true
                                               << control_text(20, tip, "m_new_last^x|");
    // An unknown field under a known list name, with index 1: it belongs to entry 1 and shares its
    // fate in the next three rows. Moving the control leaves it in place.
    const QByteArray unit = "m_list_param.m_str_unit_1^%|";
    QTest::newRow("control: a field of an entry")
        << int(control) << control_text(20, {}, param(0, "a") + param(1, "b", unit)) << int(move_right) << true
        << control_text(40, {}, param(0, "a") + param(1, "b", unit));
    // kept is still true here, since it is taken before the entry is removed.
    QTest::newRow("control: a field of a removed entry")
        << int(control) << control_text(20, {}, param(0, "a") + param(1, "b", unit)) << int(shrink_to_one) << true
        << control_text(20, {}, param(0, "a"));
    // Changing a known field of the entry drops its unknown one as well: "b" becomes "neu" and the
    // unit is gone. Fields of the control itself, by contrast, survive such edits.
    QTest::newRow("control: a field of a changed entry")
        << int(control) << control_text(20, {}, param(0, "a") + param(1, "b", unit)) << int(change_second) << true
        << control_text(20, {}, param(0, "a") + param(1, "neu"));
    // Known names: what the record does not read of them is not kept.
    QTest::newRow("control: entries past a gap")
        << int(control) << control_text(20, {}, param(0, "a") + param(1, "b") + param(3, "d")) << int(no_edit) << false
        << control_text(20, {}, param(0, "a") + param(1, "b"));
    // The first m_x wins: 20 is read, and the later 99 is neither used nor kept, because the name
    // is known.
    QTest::newRow("control: a field twice") << int(control) << control_text(20, "m_x^99|", params) << int(no_edit)
                                            << false << control_text(20, {}, params);

    QTest::newRow("project: none") << int(project) << project_text("Haus", {}, {}) << int(new_name) << false
                                   << project_text("Neu", {}, {});
    QTest::newRow("project: after the comment and at the end")
        << int(project) << project_text("Haus", "m_str_owner^Anna|", "m_new_last^7|") << int(new_name) << true
        << project_text("Neu", "m_str_owner^Anna|", "m_new_last^7|");

    QTest::newRow("visual page") << int(gui_page) << gui_page_text("Wohnen", "m_str_theme^dunkel|") << int(new_name)
                                 << true << gui_page_text("Neu", "m_str_theme^dunkel|");
    QTest::newRow("logic page") << int(logic_page) << logic_page_text("Licht", "m_str_color^rot|") << int(new_name)
                                << true << logic_page_text("Neu", "m_str_color^rot|");
    // The second pin carries an unknown unit field; the first has none, so shrinking to one pin
    // must remove exactly that field.
    const QByteArray pins = input(0, "1/1/1") + input(1, "2/2/2", "m_list_io_input.io.m_unit_1^K|");
    QTest::newRow("block") << int(block) << block_text(20, "m_str_new^7|", pins) << int(move_right) << true
                           << block_text(40, "m_str_new^7|", pins);
    QTest::newRow("block: its pins shrink") << int(block) << block_text(20, "m_str_new^7|", pins)
                                            << int(shrink_to_one) << true
                                            << block_text(20, "m_str_new^7|", input(0, "1/1/1"));
    // A stored target of a newer version with a field of its own: kept
    // while it stays; gone with it.
    ZT_Routes two;
    two.m_list_route.append(ZT_Routes::_route());
    two.m_list_route.append(ZT_Routes::_route());
    two.m_list_route[0].m_str_name = "Haus";
    two.m_list_route[1].m_str_name = "Halle";
    // The record writes this text itself, so the row holds whatever known fields a target has. It
    // must be taken before the second target is removed below.
    const QByteArray both = tt::visible(two.serialize());
    const QByteArray token = "m_list_route.m_str_token_1^abc|";
    // The token ends in index 1 and so belongs to the second target, while the relay field belongs
    // to the record as a whole. The copies in the rows are needed because replace changes its
    // object in place.
    const QByteArray with_token = both + token, relay = "m_route_default^0|m_str_relay^r|";
    QTest::newRow("targets") << int(routes) << QByteArray(with_token).replace("m_route_default^0|", relay)
                             << int(no_edit) << true << QByteArray(with_token).replace("m_route_default^0|", relay);
    // Now two serialises to the expected text with one target: the relay stays and the token is
    // gone.
    two.m_list_route.removeLast();
    QTest::newRow("targets: the second removed")
        << int(routes) << QByteArray(with_token).replace("m_route_default^0|", relay) << int(shrink_to_one) << true
        << tt::visible(two.serialize()).replace("m_route_default^0|", relay);
    // Input and expected text both come from fresh records that differ only in the comment, so the
    // unit behind it is the only addition.
    const QByteArray light = tt::visible(ZT_Addr_Db(1, 2, 3, "Licht", 1).serialize());
    QTest::newRow("address") << int(address) << QByteArray(light).replace("m_str_comment^Licht|", "m_str_comment^Licht|m_str_unit^lx|")
                             << int(new_name) << true
                             << tt::visible(ZT_Addr_Db(1, 2, 3, "Neu", 1).serialize())
                                    .replace("m_str_comment^Neu|", "m_str_comment^Neu|m_str_unit^lx|");
    // The counterpart of the changed parameter: once pin 1 gets the address 4/4/4, its unit K is
    // no longer written.
    QTest::newRow("block: a changed pin") << int(block) << block_text(20, {}, pins) << int(change_second) << true
                                          << block_text(20, {}, input(0, "1/1/1") + input(1, "4/4/4"));
}

void TstUnknownKeys::written_back()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, text);
    QFETCH(int, edit);
    QFETCH(bool, kept);
    QFETCH(QByteArray, expected);
    bool has_kept = false;
    // The columns hold readable text. fx turns it into the stored form for reading, and
    // tt::visible turns the output back for the comparison.
    const QByteArray out = edited_text(Kind(kind), fx(text.constData()), Edit(edit), &has_kept);
    QCOMPARE(tt::visible(out), expected);
    QCOMPARE(has_kept, kept);
}

// Entries after a gap at index 0 are kept (the record read none of that
// name); once the record writes an entry of that list itself they are gone
// for good, also after the list is emptied again.
void TstUnknownKeys::name_written_later_is_dropped()
{
    // Index 1 without index 0: reading starts at 0, finds nothing and leaves the list empty.
    const QByteArray late = "m_list_addr.addr.m_use_it_1^1|m_list_addr.addr.m_addr_1^5/5/5|";
    ZT_GUI_Control c(fx(control_text(20, {}, late)));
    QVERIFY(c.m_list_addr.isEmpty());
    QVERIFY(c.has_kept_fields());
    QCOMPARE(tt::visible(c.serialize()), control_text(20, {}, late));
    // Creates entry 0, so the next serialize writes this list's names itself and the kept entry at
    // index 1 must give way.
    c.m_list_addr.resize(1);
    c.m_list_addr[0].m_addr = ZT_Addr(1, 2, 3);
    QCOMPARE(tt::visible(c.serialize()),
             control_text(20, {}, "m_list_addr.addr.m_use_it_0^1|m_list_addr.addr.m_addr_0^1/2/3|"));
    // Only holds after the serialize above, which is what drops the kept fields.
    QVERIFY(!c.has_kept_fields());
    // The old 5/5/5 must not reappear when the list is empty again; only the fixed fields are
    // left.
    c.m_list_addr.clear();
    QCOMPARE(tt::visible(c.serialize()), control_text(20));
}

// A control copied (as its widget keeps it), updated into a page by its
// GUID, or appended there keeps what it did not know.
void TstUnknownKeys::copies_and_updates_keep_them()
{
    const QByteArray tip = "m_str_tooltip^Hallo|";
    const ZT_GUI_Control read(fx(control_text(20, tip)));
    ZT_GUI_Control copy = read;
    copy.m_x = 30;
    QCOMPARE(tt::visible(copy.serialize()), control_text(30, tip));

    ZT_GUI_Page_List pages;
    ZT_GUI_Page page;
    // The same GUID as m_str_guid_parent_page in control_text; it is how the control finds its
    // page.
    page.m_str_guid = "{P}";
    pages.append(page);
    add_or_update_gui_control(pages, read);
    // The page had no controls, so this call appended one. value(0) yields a default control if
    // the list is still empty, which makes a failed append a failed comparison, not an access out
    // of range.
    QCOMPARE(tt::visible(pages[0].m_list_control.value(0).serialize()), control_text(20, tip));
    copy.m_x = 50;
    // The copy has the same GUID {C}, so it must replace the first control: the size stays 1 and x
    // becomes 50.
    add_or_update_gui_control(pages, copy);
    QCOMPARE(pages[0].m_list_control.size(), 1);
    QCOMPARE(tt::visible(pages[0].m_list_control[0].serialize()), control_text(50, tip));
}

// A control of 100 parameters, each followed by a field of another
// version, and n more such fields at its end: read, moved and written in
// time linear in n (four times the fields, about four times the time).
void TstUnknownKeys::many_unknown_fields_linear()
{
    // Builds the stored text with 100 parameters and n trailing fields. The unknown names end in a
    // letter, not in an index like _0, so they do not look like list entries.
    const auto text_of = [](int n) {
        QByteArray lists;
        for (int i = 0; i < 100; ++i)
            lists += param(i, "p", "m_new" + QByteArray::number(i) + "a^1|");
        for (int k = 0; k < n; ++k)
            lists += "m_more" + QByteArray::number(k) + "b^" + QByteArray::number(k) + '|';
        return fx(control_text(20, {}, lists));
    };
    const int n = 2000;
    // Both texts are built beforehand, so that building them is not part of the measured time. run
    // looks them up with at, which throws for a count other than 2000 or 8000.
    std::map<int, QByteArray> texts{{n, text_of(n)}, {4 * n, text_of(4 * n)}};
    QByteArray written;
    const auto run = [&](int k) {
        ZT_GUI_Control c(texts.at(k));
        c.m_x = 40;
        written = c.serialize();
    };
    // Run once for the large text, so that its result can be checked before the timing; written
    // holds the last result only.
    run(4 * n);
    // The expected text is the head with x at 40 plus everything behind the head of the input,
    // whose x was 20. Speed would mean little if fields were lost or moved.
    QCOMPARE(written, fx(control_text(40)) + texts.at(4 * n).mid(fx(control_text(20)).size()));
    // Linear work gives a ratio near 4, quadratic work one near 16; the limit has to lie between
    // them.
    const double ratio = tt::growth_ratio(run, n, 4, tt::k_max_quadrupling_ratio);
    // Printed before the check, so the measured ratio is in the log whether or not the test
    // passes.
    qInfo("unknown fields kept: %d against %d, ratio %.2f", 4 * n, n, ratio);
    QVERIFY2(ratio <= tt::k_max_quadrupling_ratio, qPrintable(QString::number(ratio)));
}

TARNO_TEST_APPLESS_MAIN(TstUnknownKeys)
#include "tst_unknown_keys.moc"
