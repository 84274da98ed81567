// The data-monitoring form against large and hostile input: a download
// beyond what a channel holds, plot numbers far out of range, a tool tip
// over an axis without size, and many console answers; each answer path
// keeps its time linear in its input.
#include "logger_test_util.h"

#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextBlock>
#include <qcustomplot.h>
#include <sys/resource.h>

#include "logger/zt_logger_sql.h"
#include "support/growth_timing.h"
#include "support/paint_work.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "support/test_shots.h"

namespace {

const ZT_Addr k_a1(1, 1, 1);
const ZT_Addr k_a2(1, 1, 2);
constexpr uint32_t k_t0 = 1718000000;
constexpr int k_chunk = 10000;
// Answers into the full console field against answers into an empty one.
constexpr double k_max_full_console_cost = 4;
// The 8 MB row of tabs against finding its tabs.
constexpr double k_max_wide_row_cost = 10;

// Hands a message to the form as the main window does.
void deliver(CZT_Logger_Main_Form &form, uint32_t id, QByteArray *payload = nullptr)
{
    CZT_Network_Msg h{};
    h.id = id;
    h.size = payload ? uint32_t(payload->size()) : 0;
    h.size_padded = (h.size + 15) / 16 * 16;
    h.cob_id = k_msg_cob_id;
    form.on_message(&h, payload ? reinterpret_cast<unsigned char *>(payload->data()) : nullptr);
}

// A chunk of records of one address, times from first on.
QByteArray chunk_of(const ZT_Addr &a, int count, uint32_t first)
{
    std::vector<ZT_Log_Record> list;
    list.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        list.push_back(lt::record(a, i % 100, first + uint32_t(i)));
    return lt::records_bytes(list);
}

} // namespace

class Tst_Bounds : public QObject {
    Q_OBJECT
    std::unique_ptr<ZT_Project_Store> m_store;
    lt::Host_Log m_log;
    std::unique_ptr<lt::Form> m_form;

    QCPGraph *graph(int i) const { return m_form->plot()->graphCount() > i ? m_form->plot()->graph(i) : nullptr; }
    QPlainTextEdit *info() const
    {
        return m_form->sql_dialog()->findChild<QPlainTextEdit *>(QStringLiteral("m_plainTextEdit_sql_info"));
    }
    // 559, records of the two addresses in chunks (n in all), 561.
    void download(int n)
    {
        deliver(*m_form, 559);
        for (int done = 0; done < n; done += k_chunk) {
            QByteArray c = chunk_of(done % (2 * k_chunk) == 0 ? k_a1 : k_a2, std::min(k_chunk, n - done),
                                    k_t0 + uint32_t(done));
            deliver(*m_form, 560, &c);
        }
        deliver(*m_form, 561);
    }
    void console_answers(int n)
    {
        m_form->sql_dialog();
        QByteArray text("Zeile mit Antwort der Steuerung 0123456789 abcdefghijklmnopqrstuvwxyz");
        text.append('\0');
        for (int i = 0; i < n; ++i)
            deliver(*m_form, 567, &text);
    }

    QTableWidget *console_table() const
    {
        return m_form->sql_dialog()->findChild<QTableWidget *>(QStringLiteral("m_tableWidget"));
    }
    // One 568 row of `tabs` tabs (tabs + 1 empty fields).
    void console_wide_row(int tabs)
    {
        QByteArray row(tabs, '\t');
        row.append('\0');
        deliver(*m_form, 568, &row);
    }
    void console_clear(int)
    {
        console_table()->setRowCount(0);
        console_table()->setColumnCount(0);
        info()->clear();
    }

    // The counts of a form's plot drawn whole on a counting device, its
    // labels drawn as texts (not taken from the plot's cache).
    static tt::Paint_Work plot_work(lt::Form &form)
    {
        QCustomPlot *plot = form.plot();
        tt::Paint_Counter counter(plot->size());
        QCPPainter painter(&counter);
        plot->toPainter(&painter, plot->width(), plot->height());
        painter.end();
        return {counter.work(), counter.characters(), counter.widest_pen()};
    }

    // The counts of a second form's plot over the same records with these
    // numbers, valid ones.
    tt::Paint_Work plot_work_at(int decimals, int raster, int line)
    {
        ZT_Project_Store store;
        lt::add_address(store, 1, 1, 1, "Temperatur");
        lt::add_address(store, 1, 1, 2, "Feuchte");
        lt::add_view(store, "Klima", {k_a1, k_a2});
        ZT_Settings_Logger &rl = store.m_settings_logger;
        rl.m_decimal_y = decimals;
        rl.m_raster_width = raster;
        ZT_Settings_Logger_CH *rc = rl.get_or_add_channel(k_a1);
        rc->m_line_width = line;
        rc->m_line_scatter_width = line;
        rc->m_line_fill_tranparenz = 0;
        rc->m_line_scatter_style = 0;
        rl.get_or_add_channel(k_a2)->m_show = 0;
        lt::Host_Log log;
        log.store = &store;
        lt::Form ref(&log);
        ref.resize(m_form->size());
        ref.apply_settings(false);
        ref.show();
        if (!QTest::qWaitForWindowExposed(&ref))
            return {};
        deliver(ref, 559);
        QByteArray c = chunk_of(k_a1, 50, k_t0);
        deliver(ref, 560, &c);
        deliver(ref, 561);
        return plot_work(ref);
    }

private slots:
    void initTestCase()
    {
        lt::use_berlin_time();
        lt::set_clock_secs(k_t0 + 3600);
    }
    void init()
    {
        m_store.reset(new ZT_Project_Store);
        lt::add_address(*m_store, 1, 1, 1, "Temperatur");
        lt::add_address(*m_store, 1, 1, 2, "Feuchte");
        lt::add_view(*m_store, "Klima", {k_a1, k_a2});
        m_log = lt::Host_Log();
        m_log.store = m_store.get();
        m_form.reset(new lt::Form(&m_log));
        m_form->resize(900, 500);
        m_form->apply_settings(false);
        QCOMPARE(m_form->tool_box()->count(), 1);
    }
    void cleanup()
    {
        m_form.reset();
        m_store.reset();
    }

    // A download beyond the record limit (lowered here, so that the case
    // stays quick; the limit is a tenth of the records, the same path runs
    // at any size): gathering stops at the limit, the plot is drawn, and the
    // download and the drawn channel hold the limit's room each, no more
    // (a download's room growing by doubling past the limit, or the whole
    // download gathered, shows here). At the real limit that is below 4 GB.
    void download_beyond_a_channel()
    {
        static_assert(2 * CZT_Logger_Main_Form::k_max_records * sizeof(ZT_Log_Record) < std::size_t(4e9),
                      "a download at the limit and its channel stay below 4 GB together");
        constexpr std::size_t limit = 65000;
        m_form->set_record_limit(limit);
        m_store->m_settings_logger.m_list_view[0].m_list_addr = {k_a1};
        m_form->apply_settings(false);
        const int total = 71 * k_chunk;
        QByteArray c = chunk_of(k_a1, k_chunk, k_t0);
        deliver(*m_form, 559);
        for (int done = 0; done < total; done += k_chunk)
            deliver(*m_form, 560, &c);
        deliver(*m_form, 561);
        QCOMPARE(m_form->status_text(), QStringLiteral("Zu viele Daten"));
        QCOMPARE(m_form->downloaded().size(), limit);
        const ZT_Settings_Logger_CH *ch = m_store->m_settings_logger.find_channel(k_a1);
        QVERIFY(ch);
        QCOMPARE(std::size_t(ch->m_list_log.size()), limit);
        QVERIFY(graph(0));
        QVERIFY(graph(0)->data()->size() > 0);
        QCOMPARE(m_form->downloaded().capacity(), limit);
        QCOMPARE(std::size_t(ch->m_list_log.capacity()), limit);
        QCOMPARE(m_log.depth(), 0);
    }

    // Drawing the same download again fills each channel's list in the room
    // it has: no fresh memory is faulted in for the copies of the records.
    void redraw_reuses_channel_room()
    {
        constexpr int n = 200000;
        download(n);
        const ZT_Settings_Logger_CH *ch = m_store->m_settings_logger.find_channel(k_a1);
        QVERIFY(ch);
        QCOMPARE(ch->m_list_log.size(), n / 2);
        const ZT_Log_Record *room = ch->m_list_log.constData();
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        m_form->render_view();
        getrusage(RUSAGE_SELF, &after);
        QCOMPARE(ch->m_list_log.size(), n / 2);
        QCOMPARE(ch->m_list_log.constData(), room);
        const long pages = long(n) * long(sizeof(ZT_Log_Record)) / 4096; // both channels' lists
        const long faults = after.ru_minflt - before.ru_minflt;
        QVERIFY2(faults < pages / 4, qPrintable(QStringLiteral("%1 faults, %2 pages").arg(faults).arg(pages)));
        // a smaller download gives the room back
        download(2 * k_chunk);
        QCOMPARE(ch->m_list_log.size(), k_chunk);
        QCOMPARE(ch->m_list_log.capacity(), k_chunk);
    }

    void plot_numbers_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("raster");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("precision");
        QTest::addColumn<int>("pen");
        QTest::addColumn<int>("graph_pen");
        QTest::newRow("stored") << 3 << 2 << 4 << 3 << 2 << 4;
        QTest::newRow("20 decimals") << 20 << 1 << 1 << 20 << 1 << 1;
        QTest::newRow("99 decimals") << 99 << 1 << 1 << 99 << 1 << 1;
        QTest::newRow("5000000 decimals") << 5000000 << 1 << 1 << 99 << 1 << 1;
        QTest::newRow("negative") << -7 << -3 << -9 << 0 << 0 << 0;
        QTest::newRow("huge widths") << 1 << 2000000000 << 2000000000 << 1 << 99 << 100;
    }
    // Plot numbers from the project are held to what drawing can use, and
    // the drawing stays quick.
    void plot_numbers()
    {
        QFETCH(int, decimals);
        QFETCH(int, raster);
        QFETCH(int, line);
        QFETCH(int, precision);
        QFETCH(int, pen);
        QFETCH(int, graph_pen);
        ZT_Settings_Logger &lg = m_store->m_settings_logger;
        lg.m_decimal_y = decimals;
        lg.m_raster_width = raster;
        ZT_Settings_Logger_CH *ch = lg.get_or_add_channel(k_a1);
        ch->m_line_width = line;
        ch->m_line_scatter_width = line;
        // A thin line of few points: what is counted is mostly the axes.
        ch->m_line_fill_tranparenz = 0;
        ch->m_line_scatter_style = 0;
        lg.get_or_add_channel(k_a2)->m_show = 0;
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        deliver(*m_form, 559);
        QByteArray c = chunk_of(k_a1, 50, k_t0);
        deliver(*m_form, 560, &c);
        deliver(*m_form, 561);
        // No more drawn elements, characters or pen width than the valid
        // numbers they are held to draw (at most the largest a project may
        // hold): 5,000,000 decimals draw labels of millions of digits, a
        // width of 2,000,000,000 pixels such pens.
        const tt::Paint_Work drawn = plot_work(*m_form);
        const tt::Paint_Work most = plot_work_at(precision, pen, graph_pen);
        const QString counts = QStringLiteral("%1 elements, %2 characters, pen %3 against %4, %5, %6")
                                   .arg(drawn.work)
                                   .arg(drawn.characters)
                                   .arg(drawn.widest_pen)
                                   .arg(most.work)
                                   .arg(most.characters)
                                   .arg(most.widest_pen);
        qInfo("drawing: %s", qPrintable(counts));
        QVERIFY2(most.work > 0 && drawn.work <= most.work && drawn.characters <= most.characters &&
                     drawn.widest_pen <= most.widest_pen,
                 qPrintable(counts));
        QCOMPARE(m_form->plot()->yAxis->numberPrecision(), precision);
        QCOMPARE(m_form->plot()->yAxis->basePen().width(), pen);
        QCOMPARE(graph(0)->pen().width(), graph_pen);
        if (decimals == 5000000)
            m_form->grab().save(tarno_test::shot_path(QStringLiteral("plot_decimals"), QStringLiteral("plot_decimals.png")));
    }

    void live_window_held()
    {
        m_store->m_settings_logger.m_live_view_secs = -2000000000;
        m_form->button_play()->setChecked(true);
        m_form->start_live_view();
        m_form->tick(1000);
        QCOMPARE(m_form->shown_end() - m_form->shown_start(), int64_t(CZT_Logger_Main_Form::k_min_live_view_secs));
    }

    // An axis rect without size gives no coordinate: no tool tip, and no
    // cast of NaN.
    void tool_tip_without_axis_size()
    {
        m_form->plot()->xAxis->setRange(0, 0);
        m_form->plot()->yAxis->setRange(0, 0);
        m_form->plot()->axisRect()->setOuterRect(QRect(0, 0, 0, 0));
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        const double key = m_form->plot()->xAxis->pixelToCoord(10);
        QVERIFY(!std::isfinite(key));
        m_form->slot_plot_showPointToolTip(&move);
        QCOMPARE(m_form->last_tool_tip(), QString());
        QCOMPARE(m_form->plot()->toolTip(), QString());
    }

    // 10,485 answers append; the field keeps the last 10,000 lines. Past
    // the limit an answer drops the first line only: 500 answers into the
    // full field cost about as much as 500 into an empty one of a second
    // form, taken in turn (rebuilding the kept lines made it hundreds).
    void console_keeps_last_lines()
    {
        console_answers(10485);
        QCOMPARE(info()->document()->blockCount(), CZT_Logger_SQL::k_info_lines_max);
        lt::Form empty(&m_log);
        empty.sql_dialog();
        QByteArray text("Zeile mit Antwort der Steuerung 0123456789 abcdefghijklmnopqrstuvwxyz");
        text.append('\0');
        const double ratio = tt::cost_ratio([this]() { console_answers(500); },
                                            [&]() {
                                                for (int i = 0; i < 500; ++i)
                                                    deliver(empty, 567, &text);
                                            },
                                            k_max_full_console_cost);
        qInfo("answers into the full field: %.2f times into an empty one", ratio);
        QVERIFY2(ratio <= k_max_full_console_cost, qPrintable(QString::number(ratio)));
        QCOMPARE(info()->document()->blockCount(), CZT_Logger_SQL::k_info_lines_max);
        QByteArray last("letzte Zeile");
        last.append('\0');
        deliver(*m_form, 567, &last);
        QCOMPARE(info()->document()->blockCount(), CZT_Logger_SQL::k_info_lines_max);
        QCOMPARE(info()->document()->lastBlock().text(), QStringLiteral("letzte Zeile"));
        QVERIFY(info()->toPlainText().endsWith(QStringLiteral("0123456789 abcdefghijklmnopqrstuvwxyz\nletzte Zeile")));
    }

    // A row of 8 MB of tabs: the table takes the columns it shows, and the
    // info field says how many the row had. Against the least a reading
    // must do, finding the row's tabs, taken in turn: taking every field
    // cost many times as much.
    void console_wide_row()
    {
        m_form->sql_dialog();
        const int tabs = 8 * 1024 * 1024;
        console_wide_row(tabs);
        QCOMPARE(console_table()->columnCount(), CZT_Logger_SQL::k_columns_max);
        QCOMPARE(console_table()->rowCount(), 1);
        QCOMPARE(info()->toPlainText(),
                 QStringLiteral("Eine Ergebniszeile hat 8388609 Spalten; die Tabelle zeigt die ersten 10000."));
        const QByteArray row(tabs, '\t');
        qint64 found = 0;
        const double ratio = tt::cost_ratio([this, tabs]() { console_wide_row(tabs); },
                                            [&]() {
                                                found = 0;
                                                const char *p = row.constData();
                                                const char *const end = p + row.size();
                                                while ((p = static_cast<const char *>(memchr(p, '\t', size_t(end - p))))) {
                                                    ++found;
                                                    ++p;
                                                }
                                            },
                                            k_max_wide_row_cost, 3, 3, [this]() { console_clear(0); });
        QCOMPARE(found, qint64(tabs));
        qInfo("8 MB row of tabs: %.2f times finding its tabs", ratio);
        QVERIFY2(ratio <= k_max_wide_row_cost, qPrintable(QString::number(ratio)));
    }

    void growth_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("n");
        QTest::newRow("console answers") << "console" << 2000;
        QTest::newRow("download and drawing") << "download" << 50000;
        QTest::newRow("console wide row") << "wide row" << 2 * 1024 * 1024;
    }
    // Four times the input takes about four times the time: a linear path
    // stays near 4, a quadratic one near 16, each size's quickest of runs
    // taken in turn (so that a busy machine stretches both alike).
    void growth()
    {
        QFETCH(QString, path);
        QFETCH(int, n);
        std::function<void(int)> run;
        std::function<void(int)> prepare;
        if (path == QLatin1String("console")) {
            run = [this](int k) { console_answers(k); };
            prepare = [this](int) { info()->clear(); };
        } else if (path == QLatin1String("wide row")) {
            m_form->sql_dialog();
            run = [this](int k) { console_wide_row(k); };
            prepare = [this](int k) { console_clear(k); };
        } else {
            run = [this](int k) { download(k); };
        }
        const double ratio = tt::growth_ratio(run, n, 4, tt::k_max_quadrupling_ratio, 1, prepare);
        qInfo("%s: %.2f", qPrintable(path), ratio);
        QVERIFY2(ratio <= tt::k_max_quadrupling_ratio, qPrintable(QString::number(ratio)));
    }
};

TARNO_TEST_MAIN(Tst_Bounds)
#include "tst_bounds.moc"
