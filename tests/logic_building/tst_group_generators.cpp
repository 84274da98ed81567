// The generators whose group rows follow a count parameter, the constant
// light (1308) and the shading (922): which addresses a stored count text
// gives and which pins they link.
#include <QtTest>

#include "logic/building/zt_logic_building_blocks.h"
#include "logic/framework/zt_logic_control_container.h"
#include "building_test_util.h"
#include "logic_basic/bit_test_util.h"
#include "logic_basic/gen_test_util.h"
#include "support/test_registry.h"

namespace {

const char k_ok[] = "Variablen erfolgreich generiert";

// The links of one pin list, a run of pins on consecutive sub groups of
// one middle group as "a/b/c-d", "-" for a pin without a link.
QString link_runs(const QVector<ZT_Logic_Pin> &pins)
{
    QStringList out;
    for (int i = 0; i < pins.size();) {
        if (!pins[i].io.has_address()) {
            out << QStringLiteral("-");
            ++i;
            continue;
        }
        const ZT_Addr a = pins[i].io.address();
        int j = i;
        while (j + 1 < pins.size() && pins[j + 1].io.has_address() &&
               pins[j + 1].io.address() == ZT_Addr(a.hg, a.mg, a.ug + (j + 1 - i)))
            ++j;
        QString run = QString::fromLatin1(format_addr_text(a));
        if (j > i)
            run += QLatin1Char('-') + QString::number(a.ug + (j - i));
        out << run;
        i = j + 1;
    }
    return out.join(QLatin1Char(' '));
}

void link_all(QVector<ZT_Logic_Pin> &pins, int hg)
{
    for (int i = 0; i < pins.size(); ++i)
        pins[i].io.set_address(hg, 0, i);
}

} // namespace

class Tst_Group_Generators : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void count_texts_data();
    void count_texts();
};

void Tst_Group_Generators::initTestCase()
{
    register_building_logic_blocks();
    QVERIFY(bt::open_block_window(m_w, m_boxes));
}

void Tst_Group_Generators::init()
{
    bgt::fresh_page(*m_w, *m_boxes);
    QVERIFY(canvas());
}

void Tst_Group_Generators::cleanupTestCase()
{
    m_boxes.reset();
    m_w.reset();
}

// A block stored with the count text, every input linked to 7/0/<index>
// and every output to 8/0/<index>, generated from the start: the address
// tree, the links (in|out) and the count text afterwards. The pins follow
// the count's leading number (at least one group); group rows come only
// for a count that is a whole unsigned number.
void Tst_Group_Generators::count_texts_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("after");

    // The constant light stores "1" for a count below one when it builds
    // its pins.
    const QString kl_in = QStringLiteral("609/1/0-1 7/0/2 609/1/3-");
    QTest::newRow("1308 3") << 1308 << "3" << "609/1/0" << "609 Energie[1 Raum: 0-17]"
                            << kl_in + "12|609/1/13-17" << "3";
    QTest::newRow("1308 0") << 1308 << "0" << "609/1/0" << "609 Energie[1 Raum: 0-13]"
                            << kl_in + "10|609/1/11-13" << "1";
    QTest::newRow("1308 empty") << 1308 << "" << "609/1/0" << "609 Energie[1 Raum: 0-13]"
                                << kl_in + "10|609/1/11-13" << "1";
    QTest::newRow("1308 abc") << 1308 << "abc" << "609/1/0" << "609 Energie[1 Raum: 0-13]"
                              << kl_in + "10|609/1/11-13" << "1";
    QTest::newRow("1308 -2") << 1308 << "-2" << "609/1/0" << "609 Energie[1 Raum: 0-13]"
                             << kl_in + "10|609/1/11-13" << "1";
    QTest::newRow("1308 blank 2") << 1308 << " 2" << "609/1/0" << "609 Energie[1 Raum: 0-15]"
                                  << kl_in + "11|609/1/12-15" << " 2";
    // Two groups of pins, no group rows: the rows after them move up.
    QTest::newRow("1308 2x") << 1308 << "2x" << "609/1/0" << "609 Energie[1 Raum: 0-11]"
                             << kl_in + "9 7/0/10-11|609/1/10-11 8/0/2-3" << "2x";
    // As many groups as the record's 128 inputs hold.
    QTest::newRow("1308 huge") << 1308 << "99999999999" << "609/1/0" << "609 Energie[1 Raum: 0-247]"
                               << kl_in + "127|609/1/128-247" << "99999999999";

    const QString bes = QStringLiteral("625 Beschattung[0 Raum: 0-%1] 620 [0 Hausstatus Byte: 100] "
                                       "1400 [0 Helligkeit: 10,19-20]");
    const QString bes_in = QStringLiteral("625/0/0 620/0/100 1400/0/10 7/0/3 1400/0/19-20 7/0/6-11|625/0/7-");
    QTest::newRow("922 3") << 922 << "3" << "625/0/0" << bes.arg(14) << bes_in + "14" << "3";
    // One group of outputs, none of group rows.
    QTest::newRow("922 0") << 922 << "0" << "625/0/0" << bes.arg(8) << bes_in + "8 8/0/2-3" << "0";
    QTest::newRow("922 empty") << 922 << "" << "625/0/0" << bes.arg(8) << bes_in + "8 8/0/2-3" << "";
    QTest::newRow("922 abc") << 922 << "abc" << "625/0/0" << bes.arg(8) << bes_in + "8 8/0/2-3" << "abc";
    QTest::newRow("922 -2") << 922 << "-2" << "625/0/0" << bes.arg(8) << bes_in + "8 8/0/2-3" << "-2";
    QTest::newRow("922 blank 2") << 922 << " 2" << "625/0/0" << bes.arg(12) << bes_in + "12" << " 2";
    QTest::newRow("922 2x") << 922 << "2x" << "625/0/0" << bes.arg(8) << bes_in + "8 8/0/2-5" << "2x";
    // As many groups as the record's 128 outputs hold.
    QTest::newRow("922 huge") << 922 << "99999999999" << "625/0/0" << bes.arg(134) << bes_in + "134"
                              << "99999999999";
}

void Tst_Group_Generators::count_texts()
{
    QFETCH(int, typ);
    QFETCH(QString, count);
    QFETCH(QString, start);
    QFETCH(QString, tree);
    QFETCH(QString, links);
    QFETCH(QString, after);
    ZT_LOGIC_Control r = bt::record(canvas(), typ, {count});
    r.m_str_name = "Raum";
    auto *b = dynamic_cast<CZT_Logic_Control_Generating *>(canvas()->create_logic_control(&r));
    QVERIFY(b);
    link_all(b->record().m_list_io_input, 7);
    link_all(b->record().m_list_io_output, 8);
    m_boxes->prompt_answers = QStringList{start};
    b->slot_generate_address();
    QCOMPARE(m_boxes->texts, QStringList{QString::fromUtf8(k_ok)});
    QCOMPARE(gt::tree_text(g_project_store->m_addr_tree), tree);
    QCOMPARE(link_runs(b->record().m_list_io_input) + QLatin1Char('|') + link_runs(b->record().m_list_io_output),
             links);
    QCOMPARE(b->param_value(0), after);
}

TARNO_TEST_MAIN(Tst_Group_Generators)
#include "tst_group_generators.moc"
