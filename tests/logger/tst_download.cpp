// Download of the log database against the fake controller: status texts,
// gathering, drawing (thinning, scaling, clamping, hidden channels), the
// record limit and the end of a waiting request.
#include "logger_test_util.h"

#include <qcustomplot.h>

#include "support/test_registry.h"

namespace {

// k_a1 and k_a2 are in the view "Klima" that init() builds. k_a3 has a tree entry but no place in
// the view, so its records count as received and stay in downloaded(), yet get no graph.
const ZT_Addr k_a1(1, 1, 1);
const ZT_Addr k_a2(1, 1, 2);
const ZT_Addr k_a3(2, 0, 5);
// Base time of the records: 10 June 2024, 08:13:20 in Berlin. Record i lies at k_t0 + i, so the
// tests work out expected times and graph keys from the index alone.
constexpr uint32_t k_t0 = 1718000000;

// Builds the header for messages that a test hands straight to on_message(), without the fake
// controller in between.
CZT_Network_Msg header(uint32_t id, uint32_t size)
{
    CZT_Network_Msg h{};
    h.id = id;
    h.size = size;
    // Rounds up to the next multiple of 16: 0 stays 0, 20 becomes 32, 304 stays 304.
    h.size_padded = (size + 15) / 16 * 16;
    h.cob_id = k_msg_cob_id;
    return h;
}

} // namespace

class Tst_Download : public QObject {
    Q_OBJECT
    std::unique_ptr<lt::Online> m_on;
    // The form is given a pointer to this object. It is declared before m_form, so it also
    // outlives the form when the test class itself is destroyed.
    lt::Host_Log m_log;
    std::unique_ptr<lt::Form> m_form;

    // Sends 559, the chunks (records of the sizes given, round robin over
    // the three addresses, value = index) with extra bytes behind the last,
    // and waits for each to be gathered.
    bool download(const QList<int> &chunks, int trailing, bool end = true)
    {
        if (!m_on->fake->send_message(559))
            return false;
        // The form adds up the records over the chunks, so the waits below compare running totals.
        // For {1, 499, 1000} they wait for 1, 500 and 1500.
        uint32_t sum = m_form->received_count();
        // Runs on across chunk borders, so addresses and times continue without a gap from one
        // chunk to the next.
        int index = 0;
        for (int c = 0; c < chunks.size(); ++c) {
            std::vector<ZT_Log_Record> list;
            list.reserve(std::size_t(chunks[c]));
            for (int i = 0; i < chunks[c]; ++i, ++index) {
                const ZT_Addr &a = index % 3 == 0 ? k_a1 : index % 3 == 1 ? k_a2 : k_a3;
                // The value wraps at 1000 while the time does not: record 1500 has the value 500
                // and the time k_t0 + 1500.
                list.push_back(lt::record(a, index % 1000, k_t0 + uint32_t(index)));
            }
            // Only the last chunk carries the trailing bytes. With an empty chunk list no 560 is
            // sent at all, and trailing has no effect.
            if (!m_on->fake->send_message(560, lt::records_bytes(list, c == chunks.size() - 1 ? trailing : 0)))
                return false;
            sum += uint32_t(chunks[c]);
            if (!m_on->until([&] { return m_form->received_count() == sum; }))
                return false;
        }
        // With end = false the download stays open, so the caller can check the state that 561
        // would reset.
        if (!end)
            return true;
        if (!m_on->fake->send_message(561))
            return false;
        // Both conditions are needed: without a request before it, request_waiting() is false from
        // the start, and then just the count going back to 0 shows that 561 has been handled.
        return m_on->until([&] { return m_form->received_count() == 0 && !m_form->request_waiting(); });
    }

    // Gives null as long as the graph does not exist, so thinning() and values() can poll it
    // inside until() while the drawing is still to come.
    QCPGraph *graph(int i) const { return m_form->plot()->graphCount() > i ? m_form->plot()->graph(i) : nullptr; }

private slots:
    void initTestCase()
    {
        lt::use_berlin_time();
        // One hour after k_t0, which is still the same day in Berlin.
        lt::set_clock_secs(k_t0 + 3600);
    }
    // Runs before each test and each data row. The store is filled before the form is made, and
    // the client connects after the form is attached. No channel is created here:
    // missing_channel_and_entry() relies on find_channel() finding none before the first download.
    void init()
    {
        m_on.reset(new lt::Online);
        lt::add_address(*m_on->store, 1, 1, 1, "Temperatur");
        lt::add_address(*m_on->store, 1, 1, 2, "Feuchte");
        lt::add_address(*m_on->store, 2, 0, 5, "Wind");
        lt::add_view(*m_on->store, "Klima", {k_a1, k_a2});
        // Assigned in place, so depth() and pushes start afresh for each test while the address
        // handed to the form stays valid.
        m_log = lt::Host_Log();
        m_on->bind(m_log);
        m_form.reset(new lt::Form(&m_log));
        m_on->attach(m_form.get());
        QVERIFY(m_on->connect_client());
        m_form->apply_settings(false);
        // One page for the one view.
        QCOMPARE(m_form->tool_box()->count(), 1);
    }
    void cleanup()
    {
        // The form is attached to m_on and works on its store, so it has to go first.
        m_form.reset();
        m_on.reset();
    }

    void status_texts_data()
    {
        QTest::addColumn<QList<int>>("chunks");
        QTest::addColumn<int>("trailing");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("drawn");
        // 1 + 499 + 1000 = 1500 records. The 100 trailing bytes are less than one record of 304
        // bytes and must not change the count.
        QTest::newRow("1500") << QList<int>{1, 499, 1000} << 100 << "Empfangen: 1.50 KB (1500)"
                              << "1.50k Records";
        // 1000 + 44678 + 50000 + 50000 = 145678. 303 trailing bytes are the most that still fall
        // short of a whole record.
        QTest::newRow("many chunks") << QList<int>{1000, 44678, 50000, 50000} << 303 << "Empfangen: 145.68 KB (145678)"
                                     << "145.68k Records";
        // Just 559 and 561. The empty received text tells status_texts() to skip that check, as no
        // chunk arrives to set it.
        QTest::newRow("empty") << QList<int>{} << 0 << QString() << "Keine Daten";
    }
    // The texts at their thresholds (a million records are 304 MB on the
    // wire, too much to send in a test).
    void status_text_forms_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("0") << 0u << "Empfangen: 0.00 KB (0)" << "Keine Daten";
        // One record rounds to 0.00k but is not "Keine Daten": the count decides, not the rounded
        // figure.
        QTest::newRow("1") << 1u << "Empfangen: 0.00 KB (1)" << "0.00k Records";
        QTest::newRow("1500") << 1500u << "Empfangen: 1.50 KB (1500)" << "1.50k Records";
        // The unit follows the count before rounding, so 999.999 shows as 1000.00 KB and the step
        // to MB comes at exactly 1000000.
        QTest::newRow("999999") << 999999u << "Empfangen: 1000.00 KB (999999)" << "1000.00k Records";
        QTest::newRow("1000000") << 1000000u << "Empfangen: 1.0 MB (1000000)" << "1.00M Records";
        // The two texts differ in precision above a million: 2.3 MB with one decimal, 2.35M with
        // two.
        QTest::newRow("2345678") << 2345678u << "Empfangen: 2.3 MB (2345678)" << "2.35M Records";
    }
    void status_text_forms()
    {
        QFETCH(uint, count);
        QFETCH(QString, received);
        QFETCH(QString, drawn);
        QCOMPARE(CZT_Logger_Main_Form::received_text(count), received);
        QCOMPARE(CZT_Logger_Main_Form::records_text(count), drawn);
    }

    void status_texts()
    {
        QFETCH(QList<int>, chunks);
        QFETCH(int, trailing);
        QFETCH(QString, received);
        QFETCH(QString, drawn);
        m_form->slot_button_update_clicked(CZT_Logger_Main_Form::k_range_today);
        QVERIFY(m_on->fake->wait_for_message(556));
        QCOMPARE(m_form->status_text(), QStringLiteral("Daten angefordert, bitte warten.."));
        // The waiting request holds one entry in the host log. Whatever way the request ends, the
        // depth has to be back at 0 afterwards.
        QCOMPARE(m_log.depth(), 1);
        // Left open, because 561 replaces the received text with the drawn text and sets the count
        // back to 0.
        QVERIFY(download(chunks, trailing, false));
        int total = 0;
        for (int c : chunks)
            total += c;
        if (!received.isEmpty())
            QCOMPARE(m_form->status_text(), received);
        QCOMPARE(int(m_form->downloaded().size()), total);
        // The arrival of the records does not end the request; here that takes the 561 below.
        QVERIFY(m_form->request_waiting());
        QVERIFY(m_on->fake->send_message(561));
        QVERIFY(m_on->until([&] { return !m_form->request_waiting(); }));
        QCOMPARE(m_form->status_text(), drawn);
        QCOMPARE(m_log.depth(), 0);
        QVERIFY(m_form->progress_bar()->isHidden());
        QCOMPARE(m_form->received_count(), 0u);
        // downloaded() keeps the records after 561, although received_count() is 0 again.
        if (total > 0) {
            // Records arrive unchanged and in order.
            const ZT_Log_Record last = m_form->downloaded().back();
            QCOMPARE(last.m_time, k_t0 + uint32_t(total - 1));
            // Same round robin as in download(). For 1500 records the last index is 1499, and 1499
            // % 3 = 2 gives k_a3.
            QVERIFY(last.m_tgm.m_addr_group == ((total - 1) % 3 == 0 ? k_a1 : (total - 1) % 3 == 1 ? k_a2 : k_a3));
            // Three addresses were sent, but k_a3 is not in the view and so has no graph.
            QCOMPARE(m_form->plot()->graphCount(), 2);
            QCOMPARE(m_form->plot()->graph(0)->name(), QStringLiteral("Temperatur"));
        }
    }

    // The payload of 563 is two 32-bit numbers, first the records, then the bytes. The text shows
    // them in reverse order.
    void status_563_data()
    {
        QTest::addColumn<uint>("records");
        QTest::addColumn<uint>("bytes");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");
        QTest::newRow("MB") << 15000u << 2345678u << 8 << "DB: 2.3 MB (R:15.0k)";
        QTest::newRow("kB") << 1200u << 512340u << 8 << "DB: 512.34 kB (R:1.2k)";
        // Bytes beyond the first eight are ignored. As with the record texts, the unit is chosen
        // before rounding, which gives 1000.00 kB for 999999.
        QTest::newRow("999999 B") << 0u << 999999u << 12 << "DB: 1000.00 kB (R:0.0k)";
        QTest::newRow("1000000 B") << 0u << 1000000u << 8 << "DB: 1.0 MB (R:0.0k)";
        // Seven bytes do not hold the second number in full, so the message leaves the status text
        // empty.
        QTest::newRow("short") << 1200u << 512340u << 7 << QString();
    }
    void status_563()
    {
        QFETCH(uint, records);
        QFETCH(uint, bytes);
        QFETCH(int, length);
        QFETCH(QString, text);
        m_form->slot_info();
        QVERIFY(m_on->fake->wait_for_message(562));
        QCOMPARE(m_form->status_text(), QString());
        // Zero filled, and the two copies below are limited to the length. For the short row 4
        // bytes of the first and 3 of the second number are copied.
        QByteArray p(length, '\0');
        std::memcpy(p.data(), &records, std::min(4, length));
        if (length > 4)
            std::memcpy(p.data() + 4, &bytes, std::min(4, length - 4));
        QVERIFY(m_on->fake->send_message(563, p));
        // 559 changes no status text: once it shows the bar, 563 is through.
        QVERIFY(m_on->fake->send_message(559));
        // isVisibleTo() asks whether the bar would show if the form did, so the form itself need
        // not be on the screen.
        QVERIFY(m_on->until([&] { return m_form->progress_bar()->isVisibleTo(m_form.get()); }));
        QCOMPARE(m_form->status_text(), text);
    }

    // The drawn count follows from the stride: 1000 records at stride 3 leave the indexes 0, 3, ..
    // 999, which are 334. 700 on 400 pixels are still drawn in full, while 1200, exactly three per
    // pixel, are drawn at stride 4.
    void thinning_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<int>("stride");
        QTest::newRow("1000 on 400") << 1000 << 400 << 334 << 3;
        QTest::newRow("700 on 400") << 700 << 400 << 700 << 1;
        QTest::newRow("1200 on 400") << 1200 << 400 << 300 << 4;
        QTest::newRow("400 on 400") << 400 << 400 << 400 << 1;
    }
    void thinning()
    {
        QFETCH(int, records);
        QFETCH(int, width);
        QFETCH(int, drawn);
        QFETCH(int, stride);
        // With k_a1 as the sole address of the view, graph 0 stands for the whole download and its
        // size can be compared directly.
        m_on->store->m_settings_logger.m_list_view[0].m_list_addr = {k_a1};
        m_form->apply_settings(false);
        // Has to be set before 561 arrives, since the drawing done then picks its stride from the
        // width.
        m_form->plot()->setFixedWidth(width);
        std::vector<ZT_Log_Record> list;
        for (int i = 0; i < records; ++i)
            list.push_back(lt::record(k_a1, i, k_t0 + uint32_t(i)));
        QVERIFY(m_on->fake->send_message(559));
        QVERIFY(m_on->fake->send_message(560, lt::records_bytes(list)));
        QVERIFY(m_on->fake->send_message(561));
        // The records are in downloaded() before 561 is handled, so the size alone could end the
        // wait too early. The graph shows that the drawing has been done.
        QVERIFY(m_on->until([&] { return m_form->downloaded().size() == std::size_t(records) && graph(0); }));
        QCPGraph *g = graph(0);
        QCOMPARE(g->data()->size(), drawn);
        // The second point drawn is the record with the index stride, so records are skipped and
        // not averaged into a new time.
        QCOMPARE(g->data()->at(1)->key, double(k_t0 + uint32_t(stride)));
        // Thinning concerns the graph alone; the channel keeps the full list.
        QCOMPARE(m_on->store->m_settings_logger.find_channel(k_a1)->m_list_log.size(), records);
        QCOMPARE(m_form->shown_start(), int64_t(k_t0));
        // thinning_step() gives the number of records skipped between two points, one less than
        // the stride: 2 for 1000 on 400.
        QCOMPARE(CZT_Logger_Main_Form::thinning_step(records, width), stride - 1);
    }

    // The offset is added before the factor is applied: "scaled" is (4 + 1) * 2 = 10, not 4 * 2 +
    // 1 = 9. Limits take effect only if the maximum lies above the minimum, so 0/0 and 20/10 leave
    // 25 as it is, while 10/20 turns 25 into 20 and 3 into 10.
    void values_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("factor_after");
        QTest::newRow("factor 0 counts as 1") << 0.0 << 2.0 << 0.0 << 0.0 << 9 << 5.0 << 7.0 << 1.0;
        QTest::newRow("scaled") << 2.0 << 1.0 << 0.0 << 0.0 << 9 << 4.0 << 10.0 << 2.0;
        QTest::newRow("limits 0 0 not clamped") << 1.0 << 0.0 << 0.0 << 0.0 << 9 << 25.0 << 25.0 << 1.0;
        QTest::newRow("clamped to maximum") << 1.0 << 0.0 << 10.0 << 20.0 << 9 << 25.0 << 20.0 << 1.0;
        QTest::newRow("clamped to minimum") << 1.0 << 0.0 << 10.0 << 20.0 << 9 << 3.0 << 10.0 << 1.0;
        QTest::newRow("maximum below minimum") << 1.0 << 0.0 << 20.0 << 10.0 << 9 << 25.0 << 25.0 << 1.0;
        QTest::newRow("negative, signed") << 1.0 << 0.0 << 0.0 << 0.0 << 10 << -300.0 << -300.0 << 1.0;
        QTest::newRow("type from the entry") << 1.0 << 0.0 << 0.0 << 0.0 << 0 << 21.5 << 21.5 << 1.0;
    }
    void values()
    {
        QFETCH(double, factor);
        QFETCH(double, offset);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, typ);
        QFETCH(double, raw);
        QFETCH(double, value);
        QFETCH(double, factor_after);
        ZT_Settings_Logger_CH *ch = m_on->store->m_settings_logger.get_or_add_channel(k_a1);
        ch->m_facor = factor;
        ch->m_offset = offset;
        ch->m_minimum = minimum;
        ch->m_maximum = maximum;
        // Brings the tree entry in line with the type that the record carries.
        if (typ == 10)
            m_on->store->m_addr_tree.find_addr_db(k_a1)->m_data_typ = 10;
        // The second record belongs to an address outside the view. It counts in downloaded(), but
        // its 99 must not reach the graph or the lowest and highest value checked below.
        const std::vector<ZT_Log_Record> list{lt::record(k_a1, raw, k_t0, typ), lt::record(k_a3, 99, k_t0 + 5)};
        QVERIFY(m_on->fake->send_message(559));
        QVERIFY(m_on->fake->send_message(560, lt::records_bytes(list)));
        QVERIFY(m_on->fake->send_message(561));
        QVERIFY(m_on->until([&] { return m_form->downloaded().size() == 2 && graph(0); }));
        QCOMPARE(graph(0)->data()->size(), 1);
        QCOMPARE(graph(0)->data()->at(0)->value, value);
        // A factor of 0 is replaced by 1 in the stored channel too, not just in the calculation.
        QCOMPARE(m_on->store->m_settings_logger.find_channel(k_a1)->m_facor, factor_after);
        QCOMPARE(m_form->lowest(), value);
        QCOMPARE(m_form->highest(), value);
        // A record without type takes the entry's, in the download as well.
        QCOMPARE(m_form->downloaded()[0].m_tgm.m_data_typ, typ == 0 ? 9 : typ);
    }

    void hidden_channel()
    {
        m_on->store->m_settings_logger.get_or_add_channel(k_a2)->m_show = 0;
        // 30 records over three addresses give 10 for each, which is the size checked for the one
        // visible graph.
        QVERIFY(download({30}, 0));
        QCOMPARE(m_form->plot()->graphCount(), 1);
        QCOMPARE(graph(0)->name(), QStringLiteral("Temperatur"));
        QCOMPARE(graph(0)->data()->size(), 10);
        // Live view gives it an invisible graph.
        m_form->button_play()->setChecked(true);
        m_form->start_live_view();
        QCOMPARE(m_form->plot()->graphCount(), 2);
        QVERIFY(m_form->live_graph(0)->visible());
        // Live view keeps a graph for the hidden address, so the index of live_graph() matches the
        // position in the view: 1 is k_a2.
        QVERIFY(!m_form->live_graph(1)->visible());
    }

    void missing_channel_and_entry()
    {
        // A view address without channel gets one; one without an entry no graph.
        const ZT_Addr none(9, 9, 9);
        m_on->store->m_settings_logger.m_list_view[0].add_address(none);
        // Makes sure that the channel found after the download was created by it.
        QVERIFY(!m_on->store->m_settings_logger.find_channel(k_a1));
        QVERIFY(download({9}, 0));
        QVERIFY(m_on->store->m_settings_logger.find_channel(k_a1));
        QVERIFY(m_on->store->m_settings_logger.find_channel(none));
        QCOMPARE(m_form->plot()->graphCount(), 2);
    }

    void record_limit()
    {
        m_form->set_record_limit(1000);
        m_form->slot_button_update_clicked(CZT_Logger_Main_Form::k_range_today);
        // 1200 records against a limit of 1000. received_count() still reaches 1200, which
        // download() waits for, but 1000 are kept. The form ends the request and draws by itself,
        // without a 561.
        QVERIFY(download({600, 600}, 0, false));
        QCOMPARE(m_form->status_text(), QStringLiteral("Zu viele Daten"));
        QCOMPARE(int(m_form->downloaded().size()), 1000);
        QVERIFY(!m_form->request_waiting());
        QCOMPARE(m_log.depth(), 0);
        QCOMPARE(m_form->plot()->graphCount(), 2);
        // The rest of that download is not gathered and not drawn again.
        std::vector<ZT_Log_Record> more(5, lt::record(k_a1, 1, k_t0));
        QVERIFY(m_on->fake->send_message(560, lt::records_bytes(more)));
        QVERIFY(m_on->fake->send_message(561));
        // The count stood at 1200 before, so 0 shows that both the late chunk and the 561 have
        // been handled.
        QVERIFY(m_on->until([&] { return m_form->received_count() == 0; }));
        QCOMPARE(int(m_form->downloaded().size()), 1000);
        QCOMPARE(m_form->status_text(), QStringLiteral("Zu viele Daten"));
        // The next download gathers again.
        QVERIFY(download({10}, 0));
        QCOMPARE(int(m_form->downloaded().size()), 10);
        QCOMPARE(m_form->status_text(), QStringLiteral("0.01k Records"));
    }

    // Each drawn channel gets the room of its records at once, whichever
    // addresses the download holds besides (300 of them share the slots the
    // form counts in), over chunks with and without a begin.
    void exact_room()
    {
        QVector<ZT_Addr> many;
        // 300 distinct addresses, from 3/0/0 to 3/2/99.
        for (int i = 0; i < 300; ++i)
            many.append(ZT_Addr(3, i / 100, i % 100));
        ZT_Settings_Logger_View &view = m_on->store->m_settings_logger.m_list_view[0];
        // Just these three get a tree entry and a place in the view. The other 297 occur in the
        // download without being drawn.
        for (int i : {0, 77, 299}) {
            lt::add_address(*m_on->store, many[i].hg, many[i].mg, many[i].ug, "Zähler");
            view.add_address(many[i]);
        }
        m_form->apply_settings(false);
        std::vector<ZT_Log_Record> list;
        for (int i = 0; i < 3000; ++i) {
            // 7 and 300 have no common factor, so i * 7 % 300 goes through all 300 addresses
            // before it repeats. Over 3000 records each occurs 10 times, in mixed order.
            list.push_back(lt::record(many[i * 7 % 300], i, k_t0 + uint32_t(i)));
            if (i % 3 == 0)
                list.push_back(lt::record(k_a1, i, k_t0 + uint32_t(i)));
        }
        const auto held = [&](const ZT_Addr &a) {
            return int(std::count_if(list.begin(), list.end(),
                                     [&](const ZT_Log_Record &r) { return r.m_tgm.m_addr_group == a; }));
        };
        // Calls on_message() directly with chunks of up to 500 records. The 4000 records make
        // eight chunks, and no waiting is needed.
        const auto gather = [&](bool begin) {
            if (begin) {
                CZT_Network_Msg h = header(559, 0);
                m_form->on_message(&h, nullptr);
            }
            for (std::size_t first = 0; first < list.size(); first += 500) {
                const std::size_t n = std::min<std::size_t>(500, list.size() - first);
                CZT_Network_Msg h = header(560, uint32_t(n * sizeof(ZT_Log_Record)));
                m_form->on_message(&h, reinterpret_cast<unsigned char *>(list.data() + first));
            }
            CZT_Network_Msg h = header(561, 0);
            m_form->on_message(&h, nullptr);
        };
        for (int round : {1, 2}) {
            gather(round == 1); // the second download has no begin: the lists add up
            for (const ZT_Addr &a : QVector<ZT_Addr>{k_a1, k_a2, many[0], many[77], many[299]}) {
                const QVector<ZT_Log_Record> &records = m_on->store->m_settings_logger.find_channel(a)->m_list_log;
                // many[0] holds 10 records after the first round and 20 after the second, k_a1
                // 1000 and 2000. k_a2 occurs in no record and stays at 0.
                QCOMPARE(records.size(), held(a) * round);
                // Equal capacity shows that the room was reserved to the exact size. A list grown
                // by appending would usually have some to spare.
                QCOMPARE(records.capacity(), records.size());
            }
        }
    }

    // A chunk that follows a finished download without a new 559 is added to the records already
    // there: 10 + 4 = 14.
    void chunk_without_begin()
    {
        QVERIFY(download({10}, 0));
        std::vector<ZT_Log_Record> more(4, lt::record(k_a1, 1, k_t0));
        QVERIFY(m_on->fake->send_message(560, lt::records_bytes(more, 10)));
        QVERIFY(m_on->fake->send_message(560, QByteArray(303, 'x'))); // no whole record
        // The count starts again from 0 after the last 561. The 303 bytes may still be on their
        // way here; the 14 checked at the end covers them.
        QVERIFY(m_on->until([&] { return m_form->received_count() == 4; }));
        QVERIFY(m_on->fake->send_message(561));
        QVERIFY(m_on->until([&] { return m_form->received_count() == 0; }));
        QCOMPARE(int(m_form->downloaded().size()), 14);
    }

    void request_time_out()
    {
        m_form->slot_button_update_clicked(CZT_Logger_Main_Form::k_range_yesterday);
        QVERIFY(m_on->fake->wait_for_message(556));
        // 30 seconds pass first. Unless the chunk below restarted the count, the 59 that follow
        // would make 89 and exceed the limit.
        for (int i = 0; i < 30; ++i)
            m_form->tick(1000);
        QVERIFY(download({3}, 0, false)); // a chunk starts the 60 s again
        for (int i = 0; i < 59; ++i) {
            m_form->tick(1000);
            // The 100 ms ticks must not count towards the limit: together the loop passes 59 *
            // 1100 = 64900 ms, and the request still has to be waiting. The next 1000 ms tick is
            // the 60th and ends it.
            m_form->tick(100);
        }
        QVERIFY(m_form->request_waiting());
        QVERIFY(m_form->progress_bar()->isVisibleTo(m_form.get()));
        m_form->tick(1000);
        QVERIFY(!m_form->request_waiting());
        QCOMPARE(m_form->status_text(), QStringLiteral("Keine Antwort der Steuerung"));
        QCOMPARE(m_log.depth(), 0);
        QVERIFY(m_form->progress_bar()->isHidden());
    }

    void connection_loss_ends_wait()
    {
        m_form->slot_button_update_clicked(CZT_Logger_Main_Form::k_range_yesterday);
        QVERIFY(m_on->fake->wait_for_message(556));
        QCOMPARE(m_log.depth(), 1);
        CZT_Network_Msg h = header(1100, 0);
        // Handled at once, with the same outcome as the time-out: same text, request over, log
        // entry popped.
        m_form->on_message(&h, nullptr);
        QVERIFY(!m_form->request_waiting());
        QCOMPARE(m_form->status_text(), QStringLiteral("Keine Antwort der Steuerung"));
        QCOMPARE(m_log.depth(), 0);
        // A late 561 pops nothing.
        h = header(561, 0);
        m_form->on_message(&h, nullptr);
        QCOMPARE(m_log.depth(), 0);
    }

    void one_request_at_a_time()
    {
        m_form->slot_button_update_clicked(CZT_Logger_Main_Form::k_range_today);
        m_form->slot_button_update_clicked(CZT_Logger_Main_Form::k_range_yesterday);
        QCOMPARE(m_form->status_text(), QStringLiteral("Es läuft bereits eine Anfrage"));
        QVERIFY(m_on->fake->wait_for_message(556));
        // Leaves time for a second 556 to arrive, so that the count of 1 means something.
        tt::Fake_Controller::pump(50);
        QCOMPARE(m_on->fake->count(556), 1);
        // The refused click pushes nothing, so one pop at the end of the first request is enough.
        QCOMPARE(m_log.pushes, 1);
        QVERIFY(download({3}, 0));
        QCOMPARE(m_log.depth(), 0);
        m_form->slot_button_update_clicked(CZT_Logger_Main_Form::k_range_yesterday);
        // count() runs over the whole test, so 2 means that the second request went out once the
        // first was finished.
        QVERIFY(m_on->until([&] { return m_on->fake->count(556) == 2; }));
    }
};

TARNO_TEST_MAIN(Tst_Download)
#include "tst_download.moc"
