// The logic block type table and the registry: every row's name, title,
// class or placeholder, comparator code and flags; ids outside the table;
// the caller's record left as it was.
#include <QtTest>

#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_registry.h"
#include "logic_test_util.h"
#include "model/zt_logic_types.h"
#include "support/test_registry.h"

namespace {

// Counts calls of make_tst_block(), so a test can tell that the registered maker was used and used
// just once. Reset it before each use.
int g_made_by_maker = 0;

// Smallest block class of its own: it declares one input. That input lets a test see whether the
// constructor changed the block's record or the caller's.
class Tst_Maker_Block : public CZT_Logic_Control {
public:
    Tst_Maker_Block(CZT_Logic_Control_Container *c, const ZT_LOGIC_Control &r) : CZT_Logic_Control(c, r)
    {
        declare_pin(0, 0, QStringLiteral("E"), QStringLiteral("Eingang"));
        // Comes after the pin is declared, so that the layout takes the new pin into account.
        relayout();
    }
    QString help_page_name() override { return QStringLiteral("zt-logik-test.html"); }
};

// Matches the signature that register_logic_control_class() takes. The tests for ids outside the
// table pass it as well, where it must be refused.
CZT_Logic_Control *make_tst_block(CZT_Logic_Control_Container *c, const ZT_LOGIC_Control &r)
{
    ++g_made_by_maker;
    return new Tst_Maker_Block(c, r);
}

bool is_house_state(int id)
{
    // Both ends belong to the range: 914 and 950 are house states, 913 and 951 are not.
    return id >= 914 && id <= 950;
}

} // namespace

class Tst_Registry : public QObject {
    Q_OBJECT
private slots:
    void table_is_sorted_and_complete();
    void every_row_data();
    void every_row();
    void ids_outside_the_table_data();
    void ids_outside_the_table();
    void comparator_codes();
    void makers_and_descriptions();
    void canvas_lists_blocks_in_record_order();
};

void Tst_Registry::table_is_sorted_and_complete()
{
    QCOMPARE(logic_type_count(), 153);
    int titled = 0;
    QSet<QByteArray> classes;
    for (int i = 0; i < logic_type_count(); ++i) {
        const ZT_Logic_Type &row = logic_type_at(i);
        // Strictly rising ids also rule out duplicates, which a plain sorted check would let
        // through.
        if (i > 0)
            QVERIFY(logic_type_at(i - 1).id < row.id);
        QVERIFY(row.name && *row.name);
        // A title exactly when a class.
        QCOMPARE(row.title != nullptr, row.class_name != nullptr);
        if (row.title) {
            ++titled;
            classes.insert(row.class_name);
        }
        // Compares addresses, not contents: the lookup must return the table's own row and no
        // copy.
        QCOMPARE(logic_type(row.id), &row);
    }
    // Two of the 153 rows have a name but neither title nor class.
    QCOMPARE(titled, 151);
    // Ids 200 to 205 share one comparison class. Six rows using one class leave 151 - 5 = 146
    // different classes, so no other rows share one.
    QCOMPARE(classes.size(), 146);
    QCOMPARE(logic_block_type_ids().size(), 151);
}

void Tst_Registry::every_row_data()
{
    QTest::addColumn<int>("id");
    for (int i = 0; i < logic_type_count(); ++i)
        QTest::newRow(logic_type_at(i).name) << logic_type_at(i).id;
}

// Checks each row against rules written out here by id, then creates the block. A new table row
// that is meant to be cyclic, a house state or once per project needs its id added here too.
void Tst_Registry::every_row()
{
    QFETCH(int, id);
    const ZT_Logic_Type *row = logic_type(id);
    QVERIFY(row);
    QCOMPARE(QByteArray(logic_type_name(id)), QByteArray(row->name));
    const QString title = logic_type_title(id);
    if (row->title)
        QCOMPARE(title, QString::fromUtf8(row->title));
    else
        QCOMPARE(title, QStringLiteral("UNKNOWN"));
    QCOMPARE(bool(row->flags & k_logic_house_state), is_house_state(id));
    QCOMPARE(bool(row->flags & k_logic_once_per_project), id == 111 || id == 1921);
    const bool cyc60 = (id >= 1100 && id <= 1113) || (id >= 1120 && id <= 1124) || id == 1150 || id == 1151 ||
                       (id >= 1170 && id <= 1172) || id == 1300 || id == 1301 || id == 1309;
    // Type 11 is the only one with 180. The listed ids have 60, and the rest must have 0.
    QCOMPARE(row->cyclic, id == 11 ? 180 : (cyc60 ? 60 : 0));
    // A null pointer and an empty string both become an empty array here, so either is accepted
    // for the other types.
    QCOMPARE(QByteArray(row->new_name), id == 11 ? QByteArray("#0") : QByteArray());
    // The field must be nonzero even for 204 and 205, whose code text is "0"; zero means that the
    // type is no comparator.
    QCOMPARE(row->comparator != 0, id >= 200 && id <= 205);

    // No class registered yet: the placeholder, with the record kept.
    lt::Test_Blocks blocks;
    CZT_Logic_Control_Container canvas(nullptr, nullptr, nullptr);
    // The markup in the name and the extra parameter give the record content that a careless copy
    // or rewrite would alter.
    ZT_LOGIC_Control record = lt::block(id, 8, 16, "{p}", "Name <b>");
    ZT_LOGIC_Control::_param prm;
    prm.m_str_value = "7";
    record.m_list_param.append(prm);
    const QByteArray before = record.serialize();
    CZT_Logic_Control *b = canvas.create_logic_control(&record);
    QVERIFY(b);
    QCOMPARE(record.serialize(), before);
    QCOMPARE(b->type_title(), title);
    // The five types that Test_Blocks describes while it is alive; all other ids must fall back to
    // the placeholder.
    const bool described = id == 50 || id == 100 || id == 204 || id == 53 || id == 1000;
    QCOMPARE(dynamic_cast<CZT_Logic_Control_Described *>(b) != nullptr, described);
    QCOMPARE(dynamic_cast<CZT_Logic_Control_Placeholder *>(b) != nullptr, !described);
    // Only placeholders must keep the record byte for byte. A described block may add its declared
    // pins and parameters to its own copy.
    if (!described)
        QCOMPARE(b->record().serialize(), before);
}

void Tst_Registry::ids_outside_the_table_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("named");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("1302") << 1302 << false;
    // 950 and 1199 have a name but no title, so for titles and registration they are treated like
    // ids that are entirely unknown.
    QTest::newRow("950") << 950 << true;
    QTest::newRow("1199") << 1199 << true;
    QTest::newRow("99999") << 99999 << false;
}

void Tst_Registry::ids_outside_the_table()
{
    QFETCH(int, id);
    QFETCH(bool, named);
    QCOMPARE(logic_type_title(id), QStringLiteral("UNKNOWN"));
    QCOMPARE(logic_type_name(id) != nullptr, named);
    // Both ways of registering must refuse these ids, so a class or description cannot be attached
    // to a type without a table entry for a class.
    QVERIFY(!register_logic_control_class(id, make_tst_block));
    QVERIFY(!register_logic_block_desc(id, &lt::k_and_desc));

    // The placeholder keeps type and name; storing it again changes no byte.
    CZT_Logic_Control_Container canvas(nullptr, nullptr, nullptr);
    // The name holds a backslash followed by the letter n, not a line break. It has to survive
    // storing without being turned into one.
    ZT_LOGIC_Control record = lt::block(id, 40, 24, "{p}", "Alt\\nText");
    ZT_LOGIC_Control::_io pin;
    pin.io = ZT_Addr_Db(3, 2, 1, "Adresse", 1);
    record.m_list_io_output.append(pin);
    const QByteArray before = record.serialize();
    CZT_Logic_Control *b = canvas.create_logic_control(&record);
    QVERIFY(dynamic_cast<CZT_Logic_Control_Placeholder *>(b));
    QCOMPARE(record.m_typ, id);
    QCOMPARE(record.serialize(), before);
    // A project with an unknown type can be opened and stored again without losing the name, the
    // pin or the type id.
    QCOMPARE(b->record().serialize(), before);
    QCOMPARE(b->type_title(), QStringLiteral("UNKNOWN"));
    QCOMPARE(b->help_page_name(), QString());
    QCOMPARE(CZT_Logic_Control_Placeholder::placeholder_text().size(), 54);
}

void Tst_Registry::comparator_codes()
{
    // The codes do not follow the order of the ids, and 204 and 205 share "0", so a code cannot be
    // turned back into an id.
    const QList<QPair<int, QString>> codes = {{200, "2"}, {201, "4"}, {202, "3"}, {203, "5"}, {204, "0"}, {205, "0"}};
    for (const auto &c : codes) {
        QCOMPARE(logic_comparator_code(c.first), c.second);
        QCOMPARE(logic_type_title(c.first), QStringLiteral("Vergleich"));
        QCOMPARE(QByteArray(logic_type(c.first)->class_name), QByteArray("CZT_Logic_Control_Vergleich"));
    }
    // 210 and 220 lie outside the comparator range and give an empty text, which is distinct from
    // the valid code "0".
    QCOMPARE(logic_comparator_code(210), QString());
    QCOMPARE(logic_type_title(210), QStringLiteral("Schwellwert"));
    QCOMPARE(logic_comparator_code(220), QString());
}

void Tst_Registry::makers_and_descriptions()
{
    CZT_Logic_Control_Container canvas(nullptr, nullptr, nullptr);
    QVERIFY(register_logic_control_class(51, make_tst_block));
    g_made_by_maker = 0;
    ZT_LOGIC_Control r = lt::block(51, 0, 0, "{p}");
    CZT_Logic_Control *b = canvas.create_logic_control(&r);
    QCOMPARE(g_made_by_maker, 1);
    QVERIFY(dynamic_cast<Tst_Maker_Block *>(b));
    QCOMPARE(b->record().m_list_io_input.size(), 1);
    // The block declared its pin on its own copy; the caller's record still has none.
    QCOMPARE(r.m_list_io_input.size(), 0);
    // Registering null removes the maker again. The same record then gives a placeholder, and
    // later tests find the registry as it was.
    QVERIFY(register_logic_control_class(51, nullptr));
    QVERIFY(dynamic_cast<CZT_Logic_Control_Placeholder *>(canvas.create_logic_control(&r)));

    // A description declares its pins and parameters in its class's context.
    QVERIFY(register_logic_block_desc(100, &lt::k_ton_desc));
    ZT_LOGIC_Control t = lt::block(100, 0, 0, "{p}");
    auto *ton = dynamic_cast<CZT_Logic_Control_Described *>(canvas.create_logic_control(&t));
    QVERIFY(ton);
    // The record started without pins, so all of these come from the description, as does the
    // parameter value "1".
    QCOMPARE(ton->record().m_list_io_input.size(), 2);
    QCOMPARE(ton->record().m_list_io_output.size(), 2);
    QCOMPARE(ton->record().m_list_io_input[0].m_str_label_short, QByteArray("FG"));
    QCOMPARE(ton->record().m_list_io_output[1].m_str_label_long, QByteArray("Restzeit"));
    QCOMPARE(ton->param_value(0), QStringLiteral("1"));
    QCOMPARE(ton->help_page_name(), QStringLiteral("zt-logik-timer-ton.html"));
    // The registry outlives this canvas, so the description is taken out again before the test
    // ends.
    QVERIFY(register_logic_block_desc(100, nullptr));
    // The maker's block, the placeholder and the described block: removing a registration leaves
    // existing blocks in place.
    QCOMPARE(canvas.blocks().size(), 3);
}

void Tst_Registry::canvas_lists_blocks_in_record_order()
{
    CZT_Logic_Control_Container canvas(nullptr, nullptr, nullptr);
    // A new canvas counts as modified before any block is added, so tests of later edits have to
    // reset the flag first.
    QVERIFY(canvas.is_modified());
    // One id is in the table and two are not. Unknown ids must still take their place in the list,
    // or the indexes of the following blocks would shift.
    QList<ZT_LOGIC_Control> records = {lt::block(10, 0, 0, "{p}"), lt::block(1302, 10, 0, "{p}"),
                                       lt::block(-5, 20, 0, "{p}")};
    for (ZT_LOGIC_Control &r : records)
        canvas.create_logic_control(&r);
    QCOMPARE(canvas.blocks().size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(canvas.blocks()[i]->record().m_str_guid, records[i].m_str_guid);
    QVERIFY(canvas.is_modified());
}

TARNO_TEST_MAIN(Tst_Registry)
#include "tst_registry.moc"
