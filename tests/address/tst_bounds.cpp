// The address imports against large and hostile input: many addresses
// into one middle group keep the import's time linear in their number; a
// field of 50 MB is cut once at reading and the import holds a small
// multiple of the file; a file of garbage gives one short report.
#include <QtTest>

#include <QPushButton>
#include <QRegularExpression>
#include <atomic>
#include <cstring>
#include <random>

#include "address/zt_address_file.h"
#include "address/zt_dlg_import_esf.h"
#include "address/zt_dlg_import_zta.h"
#include "address/zt_esf.h"
#include "import_test_support.h"
#include "support/growth_timing.h"
#include "support/fake_stdout.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/test_util.h"

#if TARNO_TEST_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace {

// The peak of the heap in use while a measure runs. Under the address
// sanitizer its allocation hook follows the heap (the sanitizer keeps freed
// blocks in quarantine, so the resident set tells nothing); otherwise the
// resident high-water mark stands in.
std::atomic<bool> s_measuring{false};
std::atomic<qint64> s_peak{0};

#if TARNO_TEST_ASAN
qint64 heap_in_use()
{
    return qint64(__sanitizer_get_current_allocated_bytes());
}
#else
qint64 heap_in_use()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return qint64(ru.ru_maxrss) * 1024;
}
#endif

// Bytes by which run() raised the heap above what it held before.
qint64 peak_growth(const std::function<void()> &run)
{
    const qint64 before = heap_in_use();
    s_peak = before;
    s_measuring = true;
    run();
    s_measuring = false;
#if !TARNO_TEST_ASAN
    s_peak = heap_in_use();
#endif
    return s_peak - before;
}

} // namespace

#if TARNO_TEST_ASAN
extern "C" void __sanitizer_malloc_hook(const volatile void *, size_t)
{
    if (!s_measuring.load(std::memory_order_relaxed))
        return;
    const qint64 now = heap_in_use();
    qint64 peak = s_peak.load(std::memory_order_relaxed);
    while (now > peak && !s_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}
#endif

namespace {

// time(4n) / time(n) in user-mode processor time (the kernel's share is
// mostly first touches of fresh pages, whose cost varies widely on a
// virtual machine), of a run at n and one at 4n taken in turn, so that both
// meet the same load of a shared machine; the lowest ratio of up to five
// such pairs, which end once one is within tt::k_max_quadrupling_ratio (a
// linear path stays near 4, a quadratic one near 16).
double growth_ratio(const std::function<void(int)> &run, const std::function<void(int)> &prepare, int n)
{
    // The kernel splits a thread's time into user and system by ticks, so a
    // run of under a tick (a release build's) may read none: runs repeat
    // until their sum spans many ticks, the mean taken.
    auto user_ns = [&](int k) {
        constexpr qint64 k_min_ns = 50 * 1000 * 1000;
        qint64 sum = 0;
        int runs = 0;
        while (sum < k_min_ns && runs < 1000) {
            prepare(k);
            const qint64 start = tt::thread_user_ns();
            run(k);
            sum += tt::thread_user_ns() - start;
            ++runs;
        }
        return qMax<qint64>(sum / runs, 1);
    };
    double ratio = 0;
    for (int pair = 0; pair < 5 && (pair == 0 || ratio > tt::k_max_quadrupling_ratio); ++pair) {
        const qint64 once = user_ns(n);
        const double r = double(user_ns(4 * n)) / double(once);
        ratio = pair == 0 ? r : qMin(ratio, r);
    }
    return ratio;
}

// n addresses 1/1/1 .. 1/1/n: address-file lines or ESF rows.
QByteArray many_addresses(bool esf, int n)
{
    QByteArray out;
    const ZT_Addr_HG hg(1, "Licht");
    const ZT_Addr_MG mg(1, 1, "EG");
    for (int ug = 1; ug <= n; ++ug) {
        const QByteArray name = "Licht " + QByteArray::number(ug);
        if (esf)
            out += "Licht.EG.1/1/" + QByteArray::number(ug) + '\t' + name + "\tEIS 1 'Switching' (1 Bit)\tLow\t1/2/" +
                   QByteArray::number(ug) + '\n';
        else
            out += zta_make_line(hg, mg, ZT_Addr_Db(1, 1, ug, name, 1)) + '\n';
    }
    return out;
}

} // namespace

class Tst_Address_Bounds : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<ZT_Project_Store> m_store;
    it::File_Host m_host;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void init()
    {
        m_store.reset(new ZT_Project_Store);
        g_project_store = m_store.get();
        m_host = it::File_Host();
        m_host.m_store = m_store.get();
        m_boxes.reset(new ot::Box_Watcher);
    }
    void cleanup()
    {
        m_boxes.reset();
        g_project_store = nullptr;
        m_store.reset();
    }

    void one_middle_group_data()
    {
        QTest::addColumn<bool>("esf");
        QTest::newRow("address file") << false;
        QTest::newRow("ESF") << true;
    }
    // "Alle importieren" of n new addresses into one middle group, the
    // dialog filled before the clock runs.
    void one_middle_group()
    {
        QFETCH(bool, esf);
        constexpr int n = 6000;
        QMap<int, QString> files;
        for (int k : {n, 4 * n}) {
            files[k] = path(esf ? "many.esf" : "many.zta") + QString::number(k);
            QVERIFY(it::write_file(files[k], many_addresses(esf, k)));
        }
        std::unique_ptr<QDialog> dlg;
        auto prepare = [&](int k) {
            dlg.reset();
            m_store->m_addr_tree.clear_addr_tree();
            if (esf) {
                auto *d = new CZT_Dlg_Import_ESF(nullptr, &m_host);
                dlg.reset(d);
                QVERIFY(d->load_file(files[k]));
            } else {
                auto *d = new CZT_Dlg_Import_ZTA(nullptr, &m_host);
                dlg.reset(d);
                QVERIFY(d->load_file(files[k]));
            }
        };
        auto run = [&](int k) {
            dlg->findChild<QPushButton *>(QStringLiteral("m_pushButton_import_all"))->click();
            QCOMPARE(m_store->m_addr_tree.count_addr_db(), k);
        };
        const double ratio = growth_ratio(run, prepare, n);
        QVERIFY2(ratio <= tt::k_max_quadrupling_ratio, qPrintable(QString::number(ratio)));
        const ZT_Addr_MG *mg = m_store->m_addr_tree.find_addr_mg(1, 1);
        QVERIFY(mg);
        QCOMPARE(mg->db(0)->address(), ZT_Addr(1, 1, 1));
        QCOMPARE(mg->db(4 * n - 1)->address(), ZT_Addr(1, 1, 4 * n));
        QVERIFY(m_boxes->texts.isEmpty());
    }

    // Addresses added one at a time into one middle group, each looked up
    // first as the commands and the import do.
    void one_by_one_into_one_middle_group()
    {
        constexpr int n = 6000;
        ZT_Addr_Tree &tree = m_store->m_addr_tree;
        auto prepare = [&](int) { tree.clear_addr_tree(); };
        auto run = [&](int k) {
            for (int ug = 1; ug <= k; ++ug) {
                QVERIFY(!tree.find_addr_db(ZT_Addr(1, 1, ug)));
                tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, ug, "Licht", 1));
            }
            QCOMPARE(tree.count_addr_db(), k);
        };
        const double ratio = growth_ratio(run, prepare, n);
        QVERIFY2(ratio <= tt::k_max_quadrupling_ratio, qPrintable(QString::number(ratio)));
        // each found where it was put, and an update replaces the entry
        QCOMPARE(tree.find_addr_db(ZT_Addr(1, 1, 4 * n))->address(), ZT_Addr(1, 1, 4 * n));
        tree.add_or_update_addr_db(ZT_Addr_Db(1, 1, 7, "Neu", 5));
        QCOMPARE(tree.find_addr_db(ZT_Addr(1, 1, 7))->m_str_comment, QByteArray("Neu"));
        QCOMPARE(tree.count_addr_db(), 4 * n);
        tree.remove_addr_db(1, 1, 7);
        QVERIFY(!tree.find_addr_db(ZT_Addr(1, 1, 7)));
        QCOMPARE(tree.find_addr_db(ZT_Addr(1, 1, 8))->address(), ZT_Addr(1, 1, 8));
    }

    void long_field_data()
    {
        QTest::addColumn<bool>("esf");
        QTest::addColumn<int>("column");
        QTest::addColumn<QByteArray>("unit"); // one character, repeated to fill the field
        QTest::addColumn<int>("size");
        constexpr int k_mb = 1000 * 1000;
        QTest::newRow("address file, name") << false << int(k_zta_col_comment) << QByteArray("ä") << 50 * k_mb;
        QTest::newRow("address file, main group") << false << int(k_zta_col_hg) << QByteArray("x") << 8 * k_mb;
        QTest::newRow("ESF, name") << true << int(k_esf_col_comment) << QByteArray("ä") << 8 * k_mb;
        QTest::newRow("ESF, main group") << true << int(k_esf_col_hg) << QByteArray("€") << 8 * k_mb;
    }
    // One long field (50 MB, 8 MB in the other rows) between two ordinary
    // lines: it is cut at reading (not inside a character) with one trace
    // line, the other lines import unchanged, and the import's heap stays
    // within three times the file.
    void long_field()
    {
        QFETCH(bool, esf);
        QFETCH(int, column);
        QFETCH(QByteArray, unit);
        QFETCH(int, size);
        const QString file = path(esf ? "long.esf" : "long.zta");
        // three lines, the second's field written where "@" stands
        QByteArray around;
        if (esf) {
            around = "Licht.EG.1/1/1\tvorher\tEIS 1\tLow\n" +
                     QByteArray(column == k_esf_col_hg ? "@.EG.1/1/2\tLicht" : "Licht.EG.1/1/2\t@") +
                     "\tEIS 1\tLow\nLicht.EG.2/1/3\tnachher\tEIS 1\tLow\n";
        } else {
            const ZT_Addr_MG mg(1, 1, "EG");
            around = zta_make_line(ZT_Addr_HG(1, "Licht"), mg, ZT_Addr_Db(1, 1, 1, "vorher", 1)) + '\n' +
                     zta_make_line(ZT_Addr_HG(1, column == k_zta_col_hg ? "@" : "Licht"), mg,
                                   ZT_Addr_Db(1, 1, 2, column == k_zta_col_comment ? "@" : "Licht", 1)) +
                     '\n' + zta_make_line(ZT_Addr_HG(2, "Licht"), ZT_Addr_MG(2, 1, "EG"), ZT_Addr_Db(2, 1, 3, "nachher", 1)) +
                     '\n';
        }
        const int at = around.indexOf('@');
        const int field_size = size / unit.size() * unit.size();
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray field = unit.repeated(size / unit.size());
            QVERIFY(f.write(around.left(at)) == at && f.write(field) == field.size() &&
                    f.write(around.mid(at + 1)) == around.size() - at - 1);
        }
        const qint64 file_size = around.size() - 1 + field_size;
        const int kept_bytes = k_import_text_max / unit.size() * unit.size();
        const QString want = QString::fromUtf8(unit.repeated(kept_bytes / unit.size()));
        std::unique_ptr<QDialog> dlg;
        tt::Fake_Stdout out;
        const qint64 growth = peak_growth([&] {
            if (esf) {
                auto *d = new CZT_Dlg_Import_ESF(nullptr, &m_host);
                dlg.reset(d);
                QVERIFY(d->load_file(file));
            } else {
                auto *d = new CZT_Dlg_Import_ZTA(nullptr, &m_host);
                dlg.reset(d);
                QVERIFY(d->load_file(file));
            }
            auto *t = dlg->findChild<QTableWidget *>(QStringLiteral("m_tableWidget"));
            QCOMPARE(t->rowCount(), 3);
            QCOMPARE(t->item(1, column)->text(), want);
            dlg->findChild<QPushButton *>(QStringLiteral("m_pushButton_import_all"))->click();
        });
        const QByteArray trace = out.text();
        QVERIFY2(growth <= 3 * file_size, qPrintable(QStringLiteral("%1 MB").arg(growth >> 20)));
        QCOMPARE(out.count("ADDRESS_IMPORT: LINE 2: TEXT OF "), 1);
        QVERIFY(trace.contains("TEXT OF " + QByteArray::number(field_size) + " BYTES CUT TO " +
                               QByteArray::number(kept_bytes)));
        const ZT_Addr_Tree &tree = m_store->m_addr_tree;
        QCOMPARE(tree.count_addr_db(), 3);
        QCOMPARE(tree.find_addr_db(1, 1, 1)->m_str_comment, QByteArray("vorher"));
        QCOMPARE(tree.find_addr_db(2, 1, 3)->m_str_comment, QByteArray("nachher"));
        const QByteArray stored = column == k_esf_col_comment || column == k_zta_col_comment
                                      ? tree.find_addr_db(1, 1, 2)->m_str_comment
                                      : tree.find_addr_hg(1)->m_str_name;
        QCOMPARE(stored, want.toUtf8());
        QVERIFY(m_boxes->texts.isEmpty());
    }

    // Random bytes as an address file (4 MB, some 30000 lines): one box
    // names the first 20 lines of fewer than three fields and counts the
    // rest; the other lines read as 0/0/0 and all go into that one entry.
    void garbage()
    {
        constexpr int k_size = 4 * 1000 * 1000;
        const QString file = path("garbage.zta");
        {
            QByteArray bytes(k_size, Qt::Uninitialized);
            std::mt19937_64 random(110);
            for (int i = 0; i < k_size; i += 8) {
                const uint64_t r = random();
                std::memcpy(bytes.data() + i, &r, 8);
            }
            QVERIFY(it::write_file(file, bytes));
        }
        CZT_Dlg_Import_ZTA dlg(nullptr, &m_host);
        QVERIFY(dlg.load_file(file));
        const QTableWidget *table = dlg.findChild<QTableWidget *>(QStringLiteral("m_tableWidget"));
        QVERIFY(table->rowCount() > 0);
        for (int row = 0; row < table->rowCount(); ++row)
            QCOMPARE(table->item(row, k_zta_col_addr)->text(), QStringLiteral("0/0/0"));
        QCOMPARE(m_boxes->texts.size(), 1);
        const QRegularExpression box(QStringLiteral("^Zeilen ohne lesbare Adresse übersprungen: "
                                                    "((\\d+), ){19}(\\d+) und (\\d+) weitere$"));
        QVERIFY2(box.match(m_boxes->texts.value(0)).hasMatch(), qPrintable(m_boxes->texts.value(0).left(300)));
        dlg.findChild<QPushButton *>(QStringLiteral("m_pushButton_import_all"))->click();
        const ZT_Addr_Tree &tree = m_store->m_addr_tree;
        QCOMPARE(tree.hg_count(), 1);
        QCOMPARE(tree.count_addr_db(), 1);
        QVERIFY(tree.find_addr_mg(0, 0) && tree.find_addr_mg(0, 0)->db_count() == 1);
    }
};

TARNO_TEST_MAIN(Tst_Address_Bounds)
#include "tst_bounds.moc"
