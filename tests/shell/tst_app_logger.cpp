// The data-monitoring form inside the operator window: shown and hidden by
// slot_logger and its close button, fed by the window's messages, telegrams
// and ticks; screenshots of a drawn download and of live view.
#include <QtTest>

#include <QDir>
#include <QToolBox>
#include <QToolButton>
#include <cmath>
#include <cstring>
#include <qcustomplot.h>

#include "model/zt_eis.h"
#include "tarno_valis_common/zt_globals.h"
#include "tst_app_support.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

namespace {

// Puts four channels and two views into the project in memory, then drives the logger form through
// the window's own entry points: on_message for a download, slot_onDataReadClient and tick for
// live view. Time comes from this variable, which init sets and the live loop moves on, so the
// shown range does not depend on the real clock. The project is filled after the window is built
// and before the form is first shown, since the form's tool box takes its entries from the views.
int64_t g_logger_clock_ms = 0;
// A plain function with its state outside it, as set_time_of_day_clock is given a function
// pointer.
int64_t logger_clock()
{
    return g_logger_clock_ms;
}

constexpr uint32_t k_day_start = 1718143200; // 12 June 2024, 00:00 Berlin

CZT_Network_Msg msg_header(uint32_t id, uint32_t size)
{
    CZT_Network_Msg h{};
    h.id = id;
    h.size = size;
    // Rounded up to a multiple of 16: 0 stays 0, 1 becomes 16, 16 stays 16 and 17 becomes 32.
    h.size_padded = (size + 15) / 16 * 16;
    h.cob_id = k_msg_cob_id;
    return h;
}

ZT_Log_Record log_record(const ZT_Addr &a, int typ, double value, uint32_t time)
{
    ZT_Log_Record r;
    r.m_tgm.m_addr_group = a;
    r.m_tgm.m_data_typ = typ;
    r.m_tgm.m_data_length = 4;
    // The value is encoded for the same type that the record names, so type and data bytes must
    // change together.
    encode_eis_value(value, r.m_tgm.m_data, typ);
    r.m_time = time;
    return r;
}

bool save_shot(QWidget *w, const char *name)
{
    return w->grab().save(tarno_test::shot_path(QStringLiteral("app_logger"), QLatin1String(name) + QStringLiteral(".png")));
}

} // namespace

class Tst_App_Logger : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        app_clear_settings();
        QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Logger")).clear();
        m_dir.reset(new QTemporaryDir);
        app_settings(m_dir->path());
        // Ten minutes before the end of the sample day, in milliseconds. The cast comes before the
        // multiplication, because the seconds times 1000 would overflow 32 bits.
        g_logger_clock_ms = int64_t(k_day_start + 86400 - 600) * 1000;
        set_time_of_day_clock(&logger_clock);
    }
    void cleanup()
    {
        // The clock is global and would otherwise stay replaced after this test.
        set_time_of_day_clock(nullptr);
        m_dir.reset();
        app_clear_settings();
    }

    void form_in_the_window();

private:
    void fill_project();
    std::unique_ptr<QTemporaryDir> m_dir;
};

void Tst_App_Logger::fill_project()
{
    ZT_Project_Store &s = *g_project_store;
    const struct {
        ZT_Addr a;
        const char *name;
        int typ;
        int line, scatter, fill;
        zt_ulong fg, bg;
    } rows[] = {
        {ZT_Addr(1, 0, 1), "Temperatur Wohnen", 9, 1, 5, 40, 0xC0392B, 0xF5B7B1},
        {ZT_Addr(1, 0, 2), "Feuchte Wohnen", 9, 1, 7, 0, 0x2471A3, 0xFFFFFF},
        {ZT_Addr(1, 0, 3), "Heizung Ventil", 1, 2, 0, 60, 0x1E8449, 0xA9DFBF},
        {ZT_Addr(1, 0, 4), "Leistung kW", 9, 5, 4, 0, 0x7D3C98, 0xFFFFFF},
    };
    // Braces are needed: with round brackets this line would declare a function.
    ZT_Settings_Logger_View view{QByteArray()};
    view.m_str_guid = "{8c1d6b7e-0c4f-4d2e-9a55-2f1b7d3e6a01}";
    view.m_str_name = "Wohnzimmer";
    for (const auto &r : rows) {
        ZT_Addr_Db db(r.a.hg, r.a.mg, r.a.ug, r.name, r.typ);
        s.m_addr_tree.add_or_update_addr_db(db);
        ZT_Settings_Logger_CH *ch = s.m_settings_logger.get_or_add_channel(r.a);
        ch->m_line_style = r.line;
        ch->m_line_scatter_style = r.scatter;
        ch->m_line_scatter_width = 6;
        ch->m_line_width = 2;
        ch->m_line_fill_tranparenz = r.fill;
        ch->m_line_color_fg = r.fg;
        ch->m_line_color_bg = r.bg;
        view.add_address(r.a);
    }
    // Raw 1500 stands for 1.5 on this channel, whose name gives kW.
    s.m_settings_logger.get_or_add_channel(ZT_Addr(1, 0, 4))->m_facor = 0.001;
    s.m_settings_logger.m_list_view.append(view);
    // A view without addresses: it adds a second tool box entry but no graph to the four of the
    // first view.
    ZT_Settings_Logger_View other{QByteArray()};
    other.m_str_guid = "{2b0e3d61-7d51-4b51-8a7c-43c2e2b1f0aa}";
    other.m_str_name = "Außen";
    s.m_settings_logger.m_list_view.append(other);
    s.m_settings_logger.m_color_background = 0xFDFEFE;
    s.m_settings_logger.m_color_raster = 0x566573;
}

void Tst_App_Logger::form_in_the_window()
{
    Test_App w;
    fill_project();
    w.resize(1280, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    CZT_Logger_Main_Form *f = w.logger_form();
    QVERIFY(!f->isVisible());
    w.slot_logger();
    QVERIFY(f->isVisible());
    QVERIFY(!w.page_stack()->isVisible());
    QCOMPARE(f->tool_box()->count(), 2);
    QCOMPARE(f->tool_box()->itemText(0), QStringLiteral("Wohnzimmer"));
    QVERIFY(f->button_close()->isVisible());
    QVERIFY(!f->button_play()->isVisible());
    // At most 8 percent of the form's height, with one pixel left for rounding.
    QVERIFY(f->bar()->height() <= int(f->height() * 0.08) + 1);

    // A day of values every 5 minutes arrives through the window.
    std::vector<ZT_Log_Record> list;
    // 288 steps of 300 s make 86400 s, one day; h is the hour, from 0 to just under 24.
    for (int i = 0; i < 288; ++i) {
        const uint32_t t = k_day_start + uint32_t(i) * 300;
        const double h = i / 12.0;
        list.push_back(log_record(ZT_Addr(1, 0, 1), 9, 20.5 + 2.5 * std::sin((h - 9) / 24.0 * 2 * M_PI), t));
        list.push_back(log_record(ZT_Addr(1, 0, 2), 9, 45 + 8 * std::cos(h / 5.0), t + 30));
        // One record in two hours, 12 in the day, with 12 and 0 in turn. The next condition gives
        // one per half hour, 48 in the day.
        if (i % 24 == 0)
            list.push_back(log_record(ZT_Addr(1, 0, 3), 1, (i / 24) % 2 ? 0 : 12, t));
        if (i % 6 == 0)
            list.push_back(log_record(ZT_Addr(1, 0, 4), 9, 1500 + 1200 * std::sin(h / 3.0) * std::sin(h / 3.0), t));
    }
    CZT_Network_Msg h = msg_header(559, 0);
    w.on_message(&h, nullptr);
    // The records travel as their memory image, back to back, and the header's size has to match
    // these bytes.
    QByteArray bytes(int(list.size() * sizeof(ZT_Log_Record)), '\0');
    std::memcpy(bytes.data(), list.data(), size_t(bytes.size()));
    h = msg_header(560, uint32_t(bytes.size()));
    w.on_message(&h, reinterpret_cast<unsigned char *>(bytes.data()));
    h = msg_header(561, 0);
    w.on_message(&h, nullptr);
    QCOMPARE(f->downloaded().size(), list.size());
    QCOMPARE(f->plot()->graphCount(), 4);
    // 288 + 288 + 12 + 48 = 636 records, shown rounded as 0.64k.
    QCOMPARE(f->status_text(), QStringLiteral("0.64k Records"));
    QCOMPARE(f->plot()->graph(3)->data()->size(), 48);
    QCOMPARE(f->plot()->graph(0)->name(), QStringLiteral("Temperatur Wohnen"));
    // The switch (EIS 1) draws 0 and 1; 12 is 1.
    QCOMPARE(f->plot()->graph(2)->data()->at(0)->value, 1.0);
    QVERIFY(f->plot()->legend->visible());
    QVERIFY(save_shot(&w, "logger_plot"));

    // Live view: telegrams and the 1000-ms tick of the window.
    f->button_play()->setChecked(true);
    // Called directly, because setChecked does not emit clicked.
    f->slot_button_play_clicked();
    QCOMPARE(f->plot()->graphCount(), 4);
    for (int s = 0; s < 90; ++s) {
        // The clock moves on before the telegram and the tick, so both fall into the new second.
        // After 90 rounds the first address has 90 values and the second, served in one round of
        // three, has 30.
        g_logger_clock_ms += 1000;
        ZT_Addr_Tgm t;
        t.m_cmd = 2;
        t.m_data_length = 4;
        t.m_data_typ = 9;
        t.m_addr_group = ZT_Addr(1, 0, 1);
        encode_eis_value(21 + std::sin(s / 8.0), t.m_data, 9);
        w.slot_onDataReadClient(t);
        if (s % 3 == 0) {
            t.m_addr_group = ZT_Addr(1, 0, 2);
            encode_eis_value(46 + 3 * std::cos(s / 10.0), t.m_data, 9);
            w.slot_onDataReadClient(t);
        }
        w.tick(1000);
    }
    QCOMPARE(f->live_graph(0)->data()->size(), 90);
    QCOMPARE(f->live_graph(1)->data()->size(), 30);
    // The shown range stays 120 s long although 90 s have passed.
    QCOMPARE(f->shown_end() - f->shown_start(), int64_t(120));
    QVERIFY(save_shot(&w, "logger_live"));

    // The close button gives the pages back.
    f->button_close()->click();
    QVERIFY(!f->isVisible());
    QVERIFY(w.page_stack()->isVisible());
}

TARNO_TEST_MAIN(Tst_App_Logger)
#include "tst_app_logger.moc"
