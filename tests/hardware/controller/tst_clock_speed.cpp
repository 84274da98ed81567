// The time-switch page at its limits: showing and leaving 255 clocks with
// 128 switching times each costs at most three times a bare tree fill of
// the same texts (columns fitted in both); processor time of this thread,
// the quickest of alternating runs, run again while over the bound.
#include <QTreeWidget>
#include <QtTest>

#include "hardware/controller/zt_hw_clock_columns.h"
#include "hardware/controller/zt_hw_settings_clock.h"
#include "support/growth_timing.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

using namespace zt_clock;

namespace {

// What show and leave may cost against the bare fill.
constexpr double k_max_ratio = 3.0;

void fill_record(ZT_Settings_Clock &r)
{
    r.m_use_it = 1;
    for (int i = 0; i < ZT_Settings_Clock::k_max_clocks; ++i) {
        ZT_Settings_Clock::Clock c;
        c.m_str_name = "Uhr " + QByteArray::number(i);
        c.m_str_guid = "{c10c-" + QByteArray::number(i) + "}";
        c.m_addr_db_write = ZT_Addr(1, i % 8, i);
        for (int j = 0; j < ZT_Settings_Clock::k_max_timers; ++j) {
            ZT_Settings_Clock::Timer t;
            t.m_typ = j % 2;
            t.m_str_name = "Schaltzeit " + QByteArray::number(j);
            t.m_hour = j % 24;
            t.m_minute = j % 60;
            t.m_year = 2024;
            t.m_month = 1 + j % 12;
            t.m_day = 1 + j % 28;
            t.m_use_year = j % 3 == 0;
            t.m_value = j * 1.25;
            t.m_fwekday[j % 7] = true;
            c.m_list_timer.append(t);
        }
        r.m_list_clock.append(c);
    }
}

// The same texts into a bare tree: every column of every item.
void bare_fill(QTreeWidget &tree, const ZT_Settings_Clock &r)
{
    tree.clear();
    QList<QTreeWidgetItem *> clocks;
    for (const ZT_Settings_Clock::Clock &c : r.m_list_clock) {
        QStringList texts;
        texts << QString::fromUtf8(c.m_str_name) << QString::fromUtf8(c.m_str_guid) << QString()
              << QString::number(c.m_active) << QString::fromLatin1(format_addr_text(c.m_addr_db_write, '/'))
              << QString::fromLatin1(format_addr_text(c.m_addr_db_lock, '/')) << QString::number(c.m_addr_db_lock_invert_);
        while (texts.size() < k_column_count)
            texts << QString();
        auto *clock = new QTreeWidgetItem(texts);
        QList<QTreeWidgetItem *> timers;
        for (const ZT_Settings_Clock::Timer &t : c.m_list_timer) {
            QStringList tt;
            tt << QString::fromUtf8(t.m_str_name) << QString()
               << time_text(t.m_typ, t.m_use_year != 0, t.m_year, t.m_month, t.m_day, t.m_hour, t.m_minute)
               << QString() << QString() << QString() << QString() << QString::number(t.m_typ)
               << QString::number(t.m_group) << QString::number(t.m_use_group) << QString::fromUtf8(t.m_str_scene)
               << QString::number(t.m_month) << QString::number(t.m_year) << QString::number(t.m_use_year)
               << QString::number(t.m_day) << QString::number(t.m_hour) << QString::number(t.m_minute)
               << QString::number(t.m_value);
            for (int d = 1; d <= 7; ++d)
                tt << QString::number(t.m_fwekday[d % 7] ? 1 : 0);
            timers.append(new QTreeWidgetItem(tt));
        }
        clock->addChildren(timers);
        clocks.append(clock);
    }
    tree.addTopLevelItems(clocks);
    for (int c : {int(col_name), int(col_time), int(col_value)})
        tree.resizeColumnToContents(c);
}

} // namespace

class Tst_Clock_Speed : public QObject {
    Q_OBJECT
private slots:
    void show_and_leave_against_a_bare_fill()
    {
        HW_Test_Host host;
        ZT_Project_Store store;
        host.m_store = &store;
        fill_record(store.m_settings_clock);
        const ZT_Settings_Clock &full = store.m_settings_clock;
        const QByteArray text = store.m_settings_clock.serialize();

        CZT_HW_Settings_Clock page(nullptr, &host);

        QTreeWidget bare;
        bare.setColumnCount(k_column_count);
        for (int c = 0; c < k_column_count; ++c)
            bare.setColumnHidden(c, c != col_name && c != col_time && c != col_value);
        bare.show();

        // The two alternate, so that the machine's state meets both alike;
        // the quickest of each counts.
        const double ratio = tt::cost_ratio(
            [&] {
                page.show();
                page.hide();
            },
            [&] { bare_fill(bare, full); }, k_max_ratio, 2, 4);
        qInfo("show and leave against a bare fill: ratio %.2f", ratio);
        QVERIFY2(ratio <= k_max_ratio, qPrintable(QStringLiteral("ratio %1").arg(ratio)));
        QCOMPARE(bare.topLevelItemCount(), ZT_Settings_Clock::k_max_clocks);
        QCOMPARE(page.tree()->topLevelItemCount(), ZT_Settings_Clock::k_max_clocks);
        QCOMPARE(page.tree()->topLevelItem(254)->childCount(), ZT_Settings_Clock::k_max_timers);
        // Unchanged: the same record, nothing to send.
        QCOMPARE(store.m_settings_clock.serialize(), text);
        QVERIFY(!page.is_modified());
    }
};

TARNO_TEST_MAIN(Tst_Clock_Speed)
#include "tst_clock_speed.moc"
