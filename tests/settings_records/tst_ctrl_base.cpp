// Settings texts of logic blocks: readers, writers, decoders, the common
// house-state block and the 600/601/602/1100 exchange of a record.
#include <QtTest>

#include "model/zt_addr.h"
#include "model/zt_network_msg.h"
#include "settings_records/ctrl_settings_blind_scene.h"
#include "settings_records/ctrl_settings_code_switch.h"
#include "settings_records/ctrl_settings_rgbw.h"
#include "settings_records/ctrl_settings_room.h"
#include "settings_records/zt_settings_exchange.h"
#include "tarno_valis_common/zt_msg_sender.h"

#include <clocale>
#include <cstdio>
#include <unistd.h>

#include "support/test_registry.h"

namespace {

// Stand-in for the network client: keeps every message as it would travel.
class Recording_Sender : public ZT_Msg_Sender {
public:
    // One recorded message. The bytes include the terminating zero for texts, are the raw data for
    // send_data(), and stay empty for a bare command.
    struct Sent {
        unsigned int id;
        QByteArray bytes;
    };
    // The two switches act at different points: the fixture's send() reads `connected` before it
    // hands out a send function, while `accept` is only the result of a send. A message that is
    // not accepted is still recorded in `sent`.
    bool connected = true;
    bool accept = true;
    QList<Sent> sent;

    bool is_connected() const override { return connected; }
    bool send_cmd(unsigned int id) override
    {
        sent.append({id, QByteArray()});
        return accept;
    }
    bool send_text(unsigned int id, const QByteArray &text) override
    {
        // The zero is added here because a text travels with its terminator, so the expected bytes
        // in the exchange tests are one longer than the text.
        QByteArray b = text;
        b.append('\0');
        sent.append({id, b});
        return accept;
    }
    bool send_data(unsigned int id, const QByteArray &data) override
    {
        sent.append({id, data});
        return accept;
    }
};

// Access to the record's own text operations.
template <class R>
class Open : public R {
public:
    using R::last_text;
    using R::parse;
    using R::serialize;
};

using Common = Open<CTRL_Settings_Hausstatus_AW_Sim>;

QList<QByteArray> fields_of(const char *text)
{
    return ctrl_split_fields(QByteArray(text));
}

// The common block, every field present in its written form: modes, then
// four timers (7 weekdays, hour, minute, active, kind, aux1, aux2, value).
const char k_common[] = "1#2#0#1#2#2#2#2#0#0#1#1#"
                        "1#0#1#0#1#0#0#6#30#1#6#0#0#0.000000#"
                        "0#1#1#1#1#1#0#7#15#1#9#3#4#2.500000#"
                        "0#0#0#0#0#1#1#18#45#0#6#0#0#0.000000#"
                        "1#1#1#1#1#1#1#22#0#1#6#1#2#-1.250000#";

// Hands a payload straight to the record with its exact length. The result tells whether the
// record took the message, which the tests check separately from the received flag.
bool deliver(CTRL_Settings_Base &rec, unsigned int id, const QByteArray &payload)
{
    return rec.on_message(id, payload.constData(), payload.size());
}

// Everything written to standard output while fn runs (the trace lines).
template <class Fn>
QByteArray capture_stdout(Fn fn)
{
    // Output still buffered from before would otherwise be flushed into the trace file and be
    // taken for output of fn.
    std::fflush(stdout);
    QTemporaryFile trace;
    if (!trace.open())
        return QByteArray();
    // The duplicate keeps the real standard output reachable while descriptor 1 points to the
    // trace file. Without it there would be nothing to restore afterwards.
    const int saved = dup(1);
    dup2(trace.handle(), 1);
    fn();
    // This flush must come before descriptor 1 is restored. Otherwise trace lines still in the
    // buffer would go to the real output and be missing from the result.
    std::fflush(stdout);
    dup2(saved, 1);
    ::close(saved);
    // The file is opened a second time by name to read from its start: the handle of `trace`
    // shares its position with the redirected descriptor, which stands behind the last byte
    // written.
    QFile f(trace.fileName());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class TstCtrlBase : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for data-driven
    // tests around each row, so no row sees messages or switches left by another.
    void init();
    void cleanup();

    void split_fields_data();
    void split_fields();
    void leading_empty_field_keeps_positions();
    void int_reader_data();
    void int_reader();
    void double_reader_data();
    void double_reader();
    void flag_reader();
    void text_reader();
    void address_reader_data();
    void address_reader();
    void writers();
    void writers_in_german_locale();
    void text_field_check_data();
    void text_field_check();
    void decoders_data();
    void decoders();

    void common_defaults();
    void common_fixture_round_trip();
    void common_cut_after_40();
    void empty_field_reads_zero();
    void extra_fields_ignored();
    void common_tables_consistent();

    void empty_text_keeps_flag_and_clears_cache();
    void same_text_only_sets_flag();
    void contains_guid();
    void copy_keeps_everything();

    void request_sends_guid();
    void request_needs_guid_and_link();
    void reply_matching_guid_parsed();
    void reply_ignored_data();
    void reply_ignored();
    void reply_bounded_by_length();
    void reply_text_with_semicolon_kept_whole();
    void write_refused_before_received();
    void write_after_reply();
    void write_refused_after_disconnect();
    void write_needs_link();
    void empty_reply_text_keeps_flag();
    void echo_of_written_text_ignored();
    void other_text_after_write_parsed();
    void separator_in_text_refused_data();
    void separator_in_text_refused();
    void pins_never_traced();
    void text_operations_through_base();

private:
    // The exchange through the recording sender, as a host passes it: no
    // sender without a link or while it is not connected.
    ZT_Settings_Send send()
    {
        // The lambda captures this local pointer and not the fixture. Link and connection are
        // checked whenever request() or write() calls send(), so a test can change either one
        // between two calls.
        Recording_Sender *link = m_link;
        if (!link || !link->is_connected())
            return ZT_Settings_Send();
        return [link](unsigned int id, const QByteArray &text) { return link->send_text(id, text); };
    }
    bool request(const CTRL_Settings_Base &r) { return zt_settings_request(send(), r); }
    bool write(CTRL_Settings_Base &r) { return zt_settings_write(send(), r); }

    Recording_Sender m_sender;
    Recording_Sender *m_link = nullptr;
};

void TstCtrlBase::init()
{
    // Assigning a fresh sender empties the list of messages and sets `connected` and `accept` back
    // to true.
    m_sender = Recording_Sender();
    m_link = &m_sender;
}

void TstCtrlBase::cleanup()
{
    m_link = nullptr;
}

// ---- readers and writers -------------------------------------------------------

void TstCtrlBase::split_fields_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("fields");
    // An empty text has no field at all, while a single delimiter, a few rows below, gives one
    // empty field. A delimiter ends a field, so a last one adds no empty field behind it.
    QTest::newRow("empty") << QByteArray() << QList<QByteArray>();
    QTest::newRow("with last delimiter") << QByteArray("1#ab#") << QList<QByteArray>{"1", "ab"};
    QTest::newRow("without last delimiter") << QByteArray("1#ab") << QList<QByteArray>{"1", "ab"};
    QTest::newRow("empty inner field") << QByteArray("1##3#") << QList<QByteArray>{"1", "", "3"};
    QTest::newRow("empty first field") << QByteArray("#x#") << QList<QByteArray>{"", "x"};
    QTest::newRow("one delimiter") << QByteArray("#") << QList<QByteArray>{""};
    QTest::newRow("only delimiters") << QByteArray("###") << QList<QByteArray>{"", "", ""};
    QTest::newRow("slash kept") << QByteArray("1/2/3#") << QList<QByteArray>{"1/2/3"};
    // The splitter stops at 16,384 fields: of the 20,000 given here the remaining 3,616 are
    // dropped without an error.
    QTest::newRow("beyond 16,384 fields") << QByteArray("7#").repeated(20000)
                                           << QList<QByteArray>(QVector<QByteArray>(16384, "7").toList());
}

void TstCtrlBase::split_fields()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, fields);
    QCOMPARE(ctrl_split_fields(text), fields);
}

void TstCtrlBase::leading_empty_field_keeps_positions()
{
    // an empty first text field: every later field stays at its index
    Open<CTRL_Settings_Hausstatus_RGBW_SEQU> r;
    // Cutting the first two characters "1#" and putting "#" in front empties field 0 only. Field 1
    // must still read 2 and field 67, the last timer value, must still read -1.25; a splitter that
    // skipped the empty field would shift both.
    r.parse(QByteArray("#") + QByteArray(k_common).mid(2));
    QCOMPARE(r.m_mode[0][0], 0);
    QCOMPARE(r.m_mode[0][1], 2);
    QCOMPARE(r.m_timer[3].m_timer_value, -1.25);
}

void TstCtrlBase::int_reader_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");
    QTest::newRow("present") << QByteArray("5#17#3") << 1 << 17;
    // A field that is absent takes the default 99, whereas a field that is present but empty or
    // not numeric reads 0. The rows below hold both sides of this distinction.
    QTest::newRow("absent gives default") << QByteArray("5#17#3") << 3 << 99;
    QTest::newRow("negative index gives default") << QByteArray("5#17#3") << -1 << 99;
    QTest::newRow("empty field is 0") << QByteArray("5##3") << 1 << 0;
    QTest::newRow("blanks and sign") << QByteArray("  -42#") << 0 << -42;
    QTest::newRow("numeric prefix") << QByteArray("12abc#") << 0 << 12;
    QTest::newRow("no number") << QByteArray("abc#") << 0 << 0;
    QTest::newRow("fraction cut") << QByteArray("2.9#") << 0 << 2;
    QTest::newRow("empty text") << QByteArray() << 0 << 99;
}

void TstCtrlBase::int_reader()
{
    QFETCH(QByteArray, text);
    QFETCH(int, n);
    QFETCH(int, expected);
    // The start value is neither the default nor an expected result, so a reader that leaves its
    // output untouched fails in each row.
    int out = -7;
    read_int_field(ctrl_split_fields(text), n, out, 99);
    QCOMPARE(out, expected);
}

void TstCtrlBase::double_reader_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("expected");
    QTest::newRow("six decimals") << QByteArray("2.500000#") << 0 << 2.5;
    QTest::newRow("absent") << QByteArray("2.5#") << 1 << 8.25;
    QTest::newRow("prefix") << QByteArray(" -3.75xyz#") << 0 << -3.75;
    // Parsing stops at the comma, so "3,75" reads as 3 and the rest of the field is ignored, like
    // any other text behind a number.
    QTest::newRow("comma is not a decimal point") << QByteArray("3,75#") << 0 << 3.0;
    QTest::newRow("no number") << QByteArray("x#") << 0 << 0.0;
}

void TstCtrlBase::double_reader()
{
    QFETCH(QByteArray, text);
    QFETCH(int, n);
    QFETCH(double, expected);
    double out = -1;
    read_double_field(ctrl_split_fields(text), n, out, 8.25);
    QCOMPARE(out, expected);
}

// Flags are normalised on reading: 7 and -2 both become 1, and "x" reads as 0. Index 5 lies behind
// the five fields and takes the default. Each default passed for a present field is the opposite
// of the expected result, so it can't hide a failed read.
void TstCtrlBase::flag_reader()
{
    const QList<QByteArray> f = fields_of("0#1#7#-2#x#");
    unsigned char out = 9;
    read_flag_field(f, 0, out, 1);
    QCOMPARE(int(out), 0);
    read_flag_field(f, 1, out, 0);
    QCOMPARE(int(out), 1);
    read_flag_field(f, 2, out, 0);
    QCOMPARE(int(out), 1);
    read_flag_field(f, 3, out, 0);
    QCOMPARE(int(out), 1);
    read_flag_field(f, 4, out, 1);
    QCOMPARE(int(out), 0);
    read_flag_field(f, 5, out, 1);
    QCOMPARE(int(out), 1);
}

// The empty field at index 1 replaces the old text with an empty one and does not fall back to
// "def". Only index 3, which is absent, gets the default.
void TstCtrlBase::text_reader()
{
    const QList<QByteArray> f = fields_of("abc##x y");
    QByteArray out = "old";
    read_text_field(f, 0, out, "def");
    QCOMPARE(out, QByteArray("abc"));
    read_text_field(f, 1, out, "def");
    QCOMPARE(out, QByteArray(""));
    read_text_field(f, 2, out, "def");
    QCOMPARE(out, QByteArray("x y"));
    read_text_field(f, 3, out, "def");
    QCOMPARE(out, QByteArray("def"));
}

void TstCtrlBase::address_reader_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("main");
    QTest::addColumn<int>("middle");
    QTest::addColumn<int>("sub");
    QTest::newRow("three parts") << QByteArray("1/2/3") << 1 << 2 << 3;
    QTest::newRow("zero address") << QByteArray("0/0/0") << 0 << 0 << 0;
    QTest::newRow("no digits") << QByteArray("abc") << 0 << 0 << 0;
    // The second part of a two-level address packs middle and sub group into one number: 515 = 2 *
    // 256 + 3, hence 1/2/3.
    QTest::newRow("two level") << QByteArray("1/515") << 1 << 2 << 3;
    QTest::newRow("main group only") << QByteArray("7") << 7 << 0 << 0;
    // Unlike the number readers, which accept a numeric prefix, the address reader rejects the
    // whole field and gives the zero address.
    QTest::newRow("trailing junk") << QByteArray("1/2/3x") << 0 << 0 << 0;
}

void TstCtrlBase::address_reader()
{
    QFETCH(QByteArray, field);
    QFETCH(int, main);
    QFETCH(int, middle);
    QFETCH(int, sub);
    // Starting from 9/9/9 shows that the reader really assigns. A malformed field and an absent
    // one, read at index 1 below, must both replace the old address.
    ZT_Addr out(9, 9, 9);
    read_address_field(QList<QByteArray>() << field, 0, out);
    QCOMPARE(out, ZT_Addr(main, middle, sub));
    ZT_Addr absent(9, 9, 9);
    read_address_field(QList<QByteArray>() << field, 1, absent);
    QCOMPARE(absent, ZT_Addr());
}

void TstCtrlBase::writers()
{
    QCOMPARE(format_int_field(-12), QByteArray("-12#"));
    QCOMPARE(format_flag_field(1), QByteArray("1#"));
    QCOMPARE(format_flag_field(0), QByteArray("0#"));
    QCOMPARE(format_double_field(22), QByteArray("22.000000#"));
    // Six decimals are written, and the seventh is rounded: -0.1234567 becomes -0.123457. A value
    // read back can therefore differ slightly from the one that was written.
    QCOMPARE(format_double_field(-0.1234567), QByteArray("-0.123457#"));
    QCOMPARE(format_text_field("abc"), QByteArray("abc#"));
    QCOMPARE(format_text_field(""), QByteArray("#"));
    QCOMPARE(format_address_field(ZT_Addr(1, 2, 3)), QByteArray("1/2/3#"));
    QCOMPARE(format_address_field(ZT_Addr()), QByteArray("0/0/0#"));
}

// The settings text uses a decimal point whatever the process locale is. A German locale uses a
// comma, so conversions that follow the locale would write "1234,500000" and read "2.750000" as 2.
void TstCtrlBase::writers_in_german_locale()
{
    // The name is copied into a byte array because the string returned by setlocale() may be
    // overwritten by the next call.
    const QByteArray old = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        QSKIP("de_DE.UTF-8 not installed");
    const QByteArray text = format_double_field(1234.5);
    double back = 0;
    read_double_field(QList<QByteArray>() << "2.750000", 0, back, 0);
    // The locale is restored before the comparisons, since a failing QCOMPARE returns at once and
    // would leave the German locale to the tests that follow.
    std::setlocale(LC_ALL, old.constData());
    QCOMPARE(text, QByteArray("1234.500000#"));
    QCOMPARE(back, 2.75);
}

void TstCtrlBase::text_field_check_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("digits") << QByteArray("1234") << true;
    QTest::newRow("empty") << QByteArray() << true;
    // The literal is split because a hex escape takes as many hex digits as follow it, and the "c"
    // of "che" would be read as part of \xbc.
    QTest::newRow("umlaut bytes") << QByteArray("K\xc3\xbc" "che") << true;
    QTest::newRow("hash") << QByteArray("12#34") << false;
    QTest::newRow("semicolon") << QByteArray("a;b") << false;
    // The explicit length 3 is needed to get the zero byte and the "b" into the array; without it
    // the text would end after "a" and pass the check.
    QTest::newRow("zero byte") << QByteArray("a\0b", 3) << false;
}

void TstCtrlBase::text_field_check()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QCOMPARE(ctrl_text_field_ok(text), ok);
}

// For values from 0 up, the rows follow value / 4, capped at 2, for the presence and value % 4 for
// the phase: 11 gives 2 and 3, while 255 gives 63, capped to 2, and 3. Negative values give 0 for
// both, so they must be handled before any bit operation, which would turn -1 into phase 3.
void TstCtrlBase::decoders_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("presence");
    QTest::addColumn<int>("phase");
    QTest::newRow("-1") << -1 << 0 << 0;
    QTest::newRow("-3") << -3 << 0 << 0;
    QTest::newRow("-4") << -4 << 0 << 0;
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("3") << 3 << 0 << 3;
    QTest::newRow("4") << 4 << 1 << 0;
    QTest::newRow("5") << 5 << 1 << 1;
    QTest::newRow("7") << 7 << 1 << 3;
    QTest::newRow("8") << 8 << 2 << 0;
    QTest::newRow("11") << 11 << 2 << 3;
    QTest::newRow("12") << 12 << 2 << 0;
    QTest::newRow("255") << 255 << 2 << 3;
}

void TstCtrlBase::decoders()
{
    QFETCH(int, value);
    QFETCH(int, presence);
    QFETCH(int, phase);
    QCOMPARE(decode_presence_state(value), presence);
    QCOMPARE(decode_day_phase(value), phase);
}

// ---- common block ---------------------------------------------------------------

void TstCtrlBase::common_defaults()
{
    Common r;
    // Two fields are changed first, so that the checks show a reset by load_defaults() and not
    // merely the state after construction. The timer kind is the one field whose default, 6, is
    // not zero.
    r.m_mode[1][2] = 5;
    r.m_timer[2].m_timer_kind = 1;
    r.load_defaults();
    for (auto &row : r.m_mode)
        for (int v : row)
            QCOMPARE(v, 0);
    for (const auto &t : r.m_timer) {
        for (unsigned char d : t.m_weekday)
            QCOMPARE(int(d), 0);
        QCOMPARE(t.m_hour, 0);
        QCOMPARE(t.m_minute, 0);
        QCOMPARE(t.m_active, 0);
        QCOMPARE(t.m_timer_kind, 6);
        QCOMPARE(t.m_timer_aux1, 0);
        QCOMPARE(t.m_timer_aux2, 0);
        QCOMPARE(t.m_timer_value, 0.0);
    }
    const QByteArray text = r.serialize();
    // The common block has 12 mode fields and 4 timers of 14 fields, 12 + 56 = 68, each ended by
    // one delimiter.
    QCOMPARE(text.count('#'), 68);
    QCOMPARE(text, QByteArray("0#0#0#0#0#0#0#0#0#0#0#0#"
                              "0#0#0#0#0#0#0#0#0#0#6#0#0#0.000000#"
                              "0#0#0#0#0#0#0#0#0#0#6#0#0#0.000000#"
                              "0#0#0#0#0#0#0#0#0#0#6#0#0#0.000000#"
                              "0#0#0#0#0#0#0#0#0#0#6#0#0#0.000000#"));
}

void TstCtrlBase::common_fixture_round_trip()
{
    QCOMPARE(QByteArray(k_common).count('#'), 68);
    Common r;
    // Modes fill indexes 0 to 11 in rows of four, so m_mode[1][3] is index 7. Timer t starts at 12
    // + 14 * t, and its value is the last of its 14 fields.
    r.parse(k_common);
    QCOMPARE(r.m_mode[0][1], 2);
    QCOMPARE(r.m_mode[1][3], 2);
    QCOMPARE(r.m_mode[2][2], 1);
    QCOMPARE(int(r.m_timer[0].m_weekday[0]), 1);
    QCOMPARE(int(r.m_timer[0].m_weekday[1]), 0);
    QCOMPARE(r.m_timer[0].m_hour, 6);
    QCOMPARE(r.m_timer[0].m_minute, 30);
    QCOMPARE(r.m_timer[1].m_timer_kind, 9); // carried unchanged
    QCOMPARE(r.m_timer[1].m_timer_aux1, 3);
    QCOMPARE(r.m_timer[1].m_timer_aux2, 4);
    QCOMPARE(r.m_timer[1].m_timer_value, 2.5);
    QCOMPARE(r.m_timer[2].m_active, 0);
    QCOMPARE(r.m_timer[3].m_hour, 22);
    QCOMPARE(r.m_timer[3].m_timer_value, -1.25);
    QCOMPARE(r.serialize(), QByteArray(k_common));
}

void TstCtrlBase::common_cut_after_40()
{
    // Indexes 0 to 40: everything up to timer 2's first weekday.
    const QList<QByteArray> all = ctrl_split_fields(QByteArray(k_common));
    QByteArray cut;
    for (int i = 0; i <= 40; ++i)
        cut += all.at(i) + '#';
    Common r;
    // These two values are set before parsing to show that fields missing from a short text go to
    // their defaults and do not keep what the record held: the hour returns to 0 and the kind to
    // 6.
    r.m_timer[2].m_hour = 5;
    r.m_timer[3].m_timer_kind = 2;
    r.parse(cut);
    QCOMPARE(r.m_timer[1].m_timer_value, 2.5);  // index 39
    QCOMPARE(int(r.m_timer[2].m_weekday[0]), 0); // index 40 as sent
    QCOMPARE(int(r.m_timer[2].m_weekday[5]), 0); // 45: default
    QCOMPARE(r.m_timer[2].m_hour, 0);
    QCOMPARE(r.m_timer[3].m_timer_kind, 6);
    QCOMPARE(r.m_timer[3].m_hour, 0);
}

void TstCtrlBase::empty_field_reads_zero()
{
    // Index 22 (timer 0's kind, default 6) left empty between two delimiters.
    QByteArray text = k_common;
    QList<QByteArray> f = ctrl_split_fields(text);
    // The field stays present but has no content, so it reads 0. Had the text ended before index
    // 22, the default 6 would apply.
    f[22] = QByteArray();
    text.clear();
    for (const QByteArray &x : f)
        text += x + '#';
    Common r;
    r.parse(text);
    QCOMPARE(r.m_timer[0].m_timer_kind, 0);
}

void TstCtrlBase::extra_fields_ignored()
{
    Common r;
    // A longer text is accepted, but the surplus fields are not kept: the record writes back just
    // its own 68.
    r.parse(QByteArray(k_common) + "77#88#abc#");
    QCOMPARE(r.serialize(), QByteArray(k_common));
}

void TstCtrlBase::common_tables_consistent()
{
    Common r;
    QByteArray why;
    QVERIFY2(ctrl_layout_check(r, CTRL_Settings_Hausstatus_Base::mode_layout(), 0, &why), why.constData());
    QCOMPARE(CTRL_Settings_Hausstatus_Base::mode_layout().field_count(), 12);
    // One timer layout describes all four timers, and the index selects which one it is applied
    // to. Its 14 fields and the 12 mode fields must match the order of the written text.
    for (int t = 0; t < 4; ++t)
        QVERIFY2(ctrl_layout_check(r, CTRL_Settings_Hausstatus_Base::timer_layout(), t, &why), why.constData());
    QCOMPARE(CTRL_Settings_Hausstatus_Base::timer_layout().field_count(), 14);
}

// ---- flag and cache ---------------------------------------------------------------

void TstCtrlBase::empty_text_keeps_flag_and_clears_cache()
{
    Common r;
    r.set_guid("G");
    QVERIFY(deliver(r, 601, "G;" + QByteArray(k_common)));
    QVERIFY(r.is_received());
    QCOMPARE(r.last_text(), QByteArray(k_common));
    // An empty text loads the defaults and empties the cached text but leaves the received flag
    // alone. Emptying the cache matters: the next reply is then parsed even if it equals the
    // earlier one.
    r.parse(QByteArray());
    QVERIFY(r.is_received());
    QVERIFY(r.last_text().isEmpty());
    QCOMPARE(r.m_mode[0][0], 0);

    Common fresh;
    fresh.load_defaults();
    QVERIFY(!fresh.is_received());
}

void TstCtrlBase::same_text_only_sets_flag()
{
    Common r;
    r.set_guid("G");
    QVERIFY(deliver(r, 601, "G;" + QByteArray(k_common)));
    // Message 1100 clears the received flag but not the cached text. The repeated reply below
    // therefore equals the cache, is not parsed again and only sets the flag, so the pending edit
    // 42 survives a reconnect.
    QVERIFY(deliver(r, 1100, QByteArray()));
    QVERIFY(!r.is_received());
    r.m_mode[0][0] = 42; // an edit not yet written
    QVERIFY(deliver(r, 601, "G;" + QByteArray(k_common)));
    QVERIFY(r.is_received());
    QCOMPARE(r.m_mode[0][0], 42);
}

void TstCtrlBase::contains_guid()
{
    Common r;
    // A plain substring test: the empty GUID occurs in every text.
    QVERIFY(r.contains_guid("anything"));
    QVERIFY(r.contains_guid(""));
    r.set_guid("{AB-12}");
    QCOMPARE(r.get_guid(), QByteArray("{AB-12}"));
    QVERIFY(r.contains_guid("x{AB-12}_c"));
    QVERIFY(!r.contains_guid("{AB-13}"));
}

void TstCtrlBase::copy_keeps_everything()
{
    Common r;
    r.set_guid("G");
    QVERIFY(deliver(r, 601, "G;" + QByteArray(k_common)));
    // The cached text and the received flag travel with the copy, so a copy of a received record
    // can be written and recognises a repeated reply like the original.
    Common copy(r);
    QCOMPARE(copy.get_guid(), QByteArray("G"));
    QVERIFY(copy.is_received());
    QCOMPARE(copy.last_text(), QByteArray(k_common));
    QCOMPARE(copy.m_timer[3].m_hour, 22);
}

// ---- exchange ---------------------------------------------------------------------

void TstCtrlBase::request_sends_guid()
{
    Common r;
    r.set_guid("{1234-ABCD}");
    QVERIFY(request(r));
    QCOMPARE(m_sender.sent.size(), 1);
    QCOMPARE(m_sender.sent[0].id, 600u);
    // The length is given explicitly to include the terminator: 11 characters of GUID and one zero
    // byte make 12.
    QCOMPARE(m_sender.sent[0].bytes, QByteArray("{1234-ABCD}\0", 12));
}

void TstCtrlBase::request_needs_guid_and_link()
{
    Common r;
    // A request is refused for a record without GUID, for a sender that is not connected and for
    // no sender at all. The last check shows that none of the three attempts left a message
    // behind.
    QVERIFY(!request(r));
    r.set_guid("G");
    m_sender.connected = false;
    QVERIFY(!request(r));
    m_link = nullptr;
    QVERIFY(!request(r));
    QVERIFY(m_sender.sent.isEmpty());
}

void TstCtrlBase::reply_matching_guid_parsed()
{
    Common r;
    r.set_guid("G1");
    // as the network client hands it over: with the terminating zero
    const QByteArray payload = "G1;" + QByteArray(k_common) + '\0';
    QVERIFY(deliver(r, 601, payload));
    QVERIFY(r.is_received());
    QCOMPARE(r.m_timer[0].m_hour, 6);
    // The terminating zero must be removed before the text is cached. If it stayed, the same text
    // arriving without it would count as different and be parsed over pending edits.
    QCOMPARE(r.last_text(), QByteArray(k_common));
}

void TstCtrlBase::reply_ignored_data()
{
    QTest::addColumn<unsigned int>("id");
    QTest::addColumn<QByteArray>("payload");
    // The part before the first semicolon must equal the GUID exactly, so longer and shorter keys
    // are both refused. A matching key with no text behind it is refused too, whether or not a
    // terminating zero follows.
    QTest::newRow("other GUID") << 601u << QByteArray("G2;1#2#");
    QTest::newRow("GUID is a prefix") << 601u << QByteArray("G1x;1#2#");
    QTest::newRow("shorter GUID in reply") << 601u << QByteArray("G;1#2#");
    QTest::newRow("no separator") << 601u << QByteArray("G1");
    QTest::newRow("empty text") << 601u << QByteArray("G1;");
    QTest::newRow("empty text with zero") << 601u << QByteArray("G1;\0", 4);
    QTest::newRow("empty payload") << 601u << QByteArray();
    QTest::newRow("leading separator") << 601u << QByteArray(";G1;1#");
    QTest::newRow("other message") << 523u << QByteArray("G1;1#2#");
    QTest::newRow("write id") << 602u << QByteArray("G1;1#2#");
}

void TstCtrlBase::reply_ignored()
{
    QFETCH(unsigned int, id);
    QFETCH(QByteArray, payload);
    Common r;
    r.set_guid("G1");
    // The 9 acts as a marker: a refused message must leave the fields, the flag and the cached
    // text as they were.
    r.m_mode[0][0] = 9;
    QVERIFY(!deliver(r, id, payload));
    QVERIFY(!r.is_received());
    QCOMPARE(r.m_mode[0][0], 9);
    QVERIFY(r.last_text().isEmpty());

    // A record without GUID would match the empty key in ";1#2#" by plain comparison. It must
    // refuse the reply, or it would take settings addressed to no block.
    Common unlinked;
    QVERIFY(!deliver(unlinked, 601, ";1#2#"));
    QVERIFY(!unlinked.is_received());
}

void TstCtrlBase::reply_bounded_by_length()
{
    Common r;
    r.set_guid("G");
    const QByteArray buffer = "G;1#2#3#JUNK-BEYOND";
    // Only 8 bytes count, so parsing must not run on to the end of the buffer. Mode index 3 gets
    // its default because the text ends after three fields, and "JUNK" must not show up in the
    // cached text.
    QVERIFY(r.on_message(601, buffer.constData(), 8)); // "G;1#2#3#"
    QCOMPARE(r.last_text(), QByteArray("1#2#3#"));
    QCOMPARE(r.m_mode[0][2], 3);
    QCOMPARE(r.m_mode[0][3], 0);
    // A null pointer is refused even with a positive length, and so are a zero and a negative
    // length.
    QVERIFY(!r.on_message(601, nullptr, 10));
    QVERIFY(!r.on_message(601, buffer.constData(), 0));
    QVERIFY(!r.on_message(601, buffer.constData(), -5));
}

void TstCtrlBase::reply_text_with_semicolon_kept_whole()
{
    Open<CTRL_Settings_Hausstatus_RGBW_SEQU> r;
    r.set_guid("G");
    // Only the first semicolon separates GUID and text. The one in the name, field 68, arrives
    // intact even though set_name() would refuse it, and the two flags behind it keep their
    // indexes 69 and 70.
    const QByteArray text = QByteArray(k_common) + "A;B#0#1#";
    QVERIFY(deliver(r, 601, "G;" + text));
    QCOMPARE(r.get_name(), QByteArray("A;B"));
    QCOMPARE(r.m_only_on_change, 0);
    QCOMPARE(r.m_endless, 1);
    QCOMPARE(r.last_text(), text);
}

void TstCtrlBase::write_refused_before_received()
{
    Common r;
    r.set_guid("G");
    r.load_defaults();
    r.m_mode[0][0] = 2;
    QVERIFY(!write(r));
    QVERIFY(m_sender.sent.isEmpty());
    QVERIFY(r.last_text().isEmpty()); // nothing built either

    // a reply for another block does not unlock it
    QVERIFY(!deliver(r, 601, "H;" + QByteArray(k_common)));
    QVERIFY(!write(r));
    QVERIFY(m_sender.sent.isEmpty());

    // defaults loaded after a reply: not written over the controller's settings
    QVERIFY(deliver(r, 601, "G;" + QByteArray(k_common)));
    // Loading defaults withdraws the received flag, which blocks writing until the next reply.
    // Parsing an empty text also gives defaults but keeps the flag.
    r.load_defaults();
    QVERIFY(!r.is_received());
    QVERIFY(!write(r));
    QVERIFY(m_sender.sent.isEmpty());

    // nor does an owner's copy of a record that is not received
    Common copy(r);
    QVERIFY(!write(copy));
    QVERIFY(m_sender.sent.isEmpty());
}

void TstCtrlBase::write_after_reply()
{
    Common r;
    r.set_guid("{G}");
    QVERIFY(deliver(r, 601, "{G};" + QByteArray(k_common)));
    // The edit changes the first field only. A write builds the text from the current fields,
    // sends GUID, semicolon, text and zero, and then caches the text it sent.
    r.m_mode[0][0] = 0;
    QVERIFY(write(r));
    QCOMPARE(m_sender.sent.size(), 1);
    QCOMPARE(m_sender.sent[0].id, 602u);
    QByteArray expected = QByteArray(k_common);
    expected[0] = '0';
    QCOMPARE(m_sender.sent[0].bytes, "{G};" + expected + '\0');
    QCOMPARE(r.last_text(), expected);
}

void TstCtrlBase::write_refused_after_disconnect()
{
    Common r;
    r.set_guid("G");
    QVERIFY(deliver(r, 601, "G;" + QByteArray(k_common)));
    QVERIFY(write(r));
    QVERIFY(deliver(r, 1100, QByteArray()));
    QVERIFY(!r.is_received());
    QVERIFY(!write(r));
    QCOMPARE(m_sender.sent.size(), 1);
    QVERIFY(request(r));
    QVERIFY(deliver(r, 601, "G;" + QByteArray(k_common)));
    QVERIFY(write(r));
    // The three messages are the first write, the request and the second write, in this order. The
    // write refused after 1100 adds none, so index 2 is the second 602.
    QCOMPARE(m_sender.sent.size(), 3);
    QCOMPARE(m_sender.sent[2].id, 602u);
}

void TstCtrlBase::write_needs_link()
{
    Common r;
    r.set_guid("G");
    QVERIFY(deliver(r, 601, "G;" + QByteArray(k_common)));
    m_sender.connected = false;
    QVERIFY(!write(r));
    // A write refused for lack of a link must not touch the cached text. If the cache took an
    // unsent text, later replies would be compared with something the controller never got.
    QCOMPARE(r.last_text(), QByteArray(k_common));
    m_link = nullptr;
    QVERIFY(!write(r));
    QVERIFY(m_sender.sent.isEmpty());

    m_link = &m_sender;
    m_sender.connected = true;
    // Here the link exists but send_text() returns false. The sender still records the attempt, so
    // the result of write() is what reports the failure.
    m_sender.accept = false; // the link drops the message
    QVERIFY(!write(r));
}

// A reply "key;;" carries the empty settings text: the record takes the
// defaults, and the received flag stays as it was (an empty text never sets
// it, nor does it clear it).
void TstCtrlBase::empty_reply_text_keeps_flag()
{
    // This goes through zt_settings_on_message(), which takes a message header and a byte pointer,
    // whereas deliver() calls the record directly. The size in the header is what bounds the
    // payload.
    const auto reply = [](CTRL_Settings_Base &rec, const QByteArray &payload) {
        CZT_Network_Msg msg{};
        msg.id = 601;
        msg.size = quint32(payload.size());
        return zt_settings_on_message(rec, &msg, reinterpret_cast<const unsigned char *>(payload.constData()));
    };
    Common r;
    r.set_guid("G");
    QCOMPARE(reply(r, "G;" + QByteArray(k_common)), ZT_Settings_Answer::Received);
    QVERIFY(r.is_received());
    QCOMPARE(r.m_timer[0].m_hour, 6);
    QCOMPARE(reply(r, QByteArray("G;;")), ZT_Settings_Answer::Received);
    QCOMPARE(r.m_timer[0].m_hour, 0);
    QCOMPARE(r.m_timer[0].m_timer_kind, 6);
    QVERIFY(r.last_text().isEmpty());
    QVERIFY(r.is_received());
    r.m_mode[1][1] = 2;
    // The write goes out because the flag from the first reply is still set. It carries the
    // defaults together with the edit made after them.
    QVERIFY(write(r));
    QCOMPARE(m_sender.sent.size(), 1);

    Common fresh;
    fresh.set_guid("G");
    // The answer is Received although the flag stays unset: the answer says that the message
    // belonged to this record, not that the record may be written.
    QCOMPARE(reply(fresh, QByteArray("G;;")), ZT_Settings_Answer::Received);
    QVERIFY(!fresh.is_received());
    QVERIFY(!write(fresh));
    QCOMPARE(m_sender.sent.size(), 1);
}

void TstCtrlBase::echo_of_written_text_ignored()
{
    Common r;
    r.set_guid("G");
    QVERIFY(deliver(r, 601, "G;" + QByteArray(k_common)));
    r.m_mode[2][3] = 2;
    QVERIFY(write(r));
    const QByteArray sent = r.last_text();
    r.m_mode[2][3] = 1; // edited again, not yet written
    // The write has cached the sent text, so the echo equals the cache and is not parsed. If
    // write() did not update the cache, the echo would set the newer edit 1 back to 2.
    QVERIFY(deliver(r, 601, "G;" + sent));
    QCOMPARE(r.m_mode[2][3], 1);
}

void TstCtrlBase::other_text_after_write_parsed()
{
    Common r;
    r.set_guid("G");
    QVERIFY(deliver(r, 601, "G;" + QByteArray(k_common)));
    r.m_mode[2][3] = 2;
    QVERIFY(write(r));
    // This text differs from the one cached by the write, so it counts as a change on the
    // controller's side and is parsed. It replaces the written 2 with the 1 that the common block
    // holds at index 11.
    QVERIFY(deliver(r, 601, "G;" + QByteArray(k_common)));
    QCOMPARE(r.m_mode[2][3], 1);
}

void TstCtrlBase::separator_in_text_refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << QByteArray("Abend rot") << true;
    QTest::newRow("hash") << QByteArray("Abend#rot") << false;
    QTest::newRow("trailing hash") << QByteArray("Abend#") << false;
    QTest::newRow("semicolon") << QByteArray("Abend;rot") << false;
}

void TstCtrlBase::separator_in_text_refused()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);

    Open<CTRL_Settings_Hausstatus_RGBW_SEQU> sequ;
    // A known value is set first, so that a refused text can be told from one that cleared the
    // field: the setter returns false and "before" remains.
    QVERIFY(sequ.set_name("before"));
    QCOMPARE(sequ.set_name(text), ok);
    QCOMPARE(sequ.get_name(), ok ? text : QByteArray("before"));
    // the written text keeps its field count either way
    QCOMPARE(sequ.serialize().count('#'), 71);

    Open<CTRL_Settings_Hausstatus_Codeschalter> code;
    QVERIFY(code.set_user_pin(3, "1111"));
    QCOMPARE(code.set_user_pin(3, text), ok);
    QCOMPARE(code.get_user_pin(3), ok ? text : QByteArray("1111"));
    QCOMPARE(code.serialize().count('#'), 78);

    Open<CTRL_Settings_Hausstatus_RGBW> rgbw;
    QCOMPARE(rgbw.set_colour_text(7, text), ok);
    // No colour text was set beforehand, so a refused one leaves the record's default in place.
    QCOMPARE(rgbw.get_colour_text(7), ok ? text : QByteArray("0/0/0/100/0"));
    QCOMPARE(rgbw.serialize().count('#'), 91);
}

void TstCtrlBase::pins_never_traced()
{
    Open<CTRL_Settings_Hausstatus_Codeschalter> code;
    code.set_guid("{CODE}");
    QByteArray text = k_common;
    // The text fills the first two PINs and leaves the third empty. The fields behind it are
    // absent and take their defaults.
    text += "482915#730264##";
    // The QVERIFY calls sit inside a lambda, so a failure returns only from it and
    // capture_stdout() still restores the standard output.
    const QByteArray trace = capture_stdout([&] {
        QVERIFY(!write(code)); // refused: not received
        QVERIFY(deliver(code, 601, "{CODE};" + text));
        // The refused text must not be traced either, which is why its part "9173" is among the
        // strings searched for below.
        QVERIFY(!code.set_user_pin(4, "55#9173"));
        QVERIFY(code.set_user_pin(2, "661204"));
        m_sender.connected = false;
        QVERIFY(!write(code)); // offline
        m_sender.connected = true;
        QVERIFY(write(code));
    });
    // Without this check the search for PINs would also succeed on an empty trace, for example if
    // the redirection had failed.
    QVERIFY(!trace.isEmpty()); // the refusals were traced
    for (const char *pin : {"482915", "730264", "661204", "9173"})
        QVERIFY2(!trace.contains(pin), trace.constData());
    QCOMPARE(code.get_user_pin(0), QByteArray("482915"));
    QCOMPARE(code.get_user_pin(4), QByteArray());
}

// What a property dialog does with any record: parse and serialize through
// the base, while write() still waits for a received text.
void TstCtrlBase::text_operations_through_base()
{
    CTRL_Settings_Hausstatus_Codeschalter code;
    CTRL_Settings_Base &rec = code;
    rec.set_guid("{CODE}");
    // Parsing an empty text gives the record its defaults without setting the received flag, so it
    // can be shown and serialized but not written.
    rec.parse(QByteArray());
    QVERIFY(!rec.is_received());
    const QByteArray defaults = rec.serialize();
    QCOMPARE(defaults.count('#'), 78);
    QVERIFY(!write(rec)); // defaults never go out
    QCOMPARE(m_sender.sent.size(), 0);

    const QByteArray text = QByteArray(k_common) + "482915#730264##";
    rec.parse(text);
    // A non-empty text sets the flag when passed to parse() directly, without a reply through
    // on_message(). From then on write() accepts the record.
    QVERIFY(rec.is_received());
    QCOMPARE(code.get_user_pin(0), QByteArray("482915"));
    // The parsed text has 71 fields and the record writes 78, so the result starts with the text
    // and continues with the defaults of the fields it lacked.
    QVERIFY(rec.serialize().startsWith(text));
    QVERIFY(write(rec));
    QCOMPARE(m_sender.sent.size(), 1);
    QVERIFY(deliver(rec, 1100, QByteArray()));
    QVERIFY(!write(rec)); // link lost: refused again
    QCOMPARE(m_sender.sent.size(), 1);
}

TARNO_TEST_GUILESS_MAIN(TstCtrlBase)
#include "tst_ctrl_base.moc"
