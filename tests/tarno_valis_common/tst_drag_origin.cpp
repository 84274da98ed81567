// A drop's source: the platform's when reported, else the origin that the
// drag data's mark names, only for this process's latest marked drag.
#include <QtTest>

#include <QCoreApplication>
#include <QMimeData>
#include <memory>

#include "tarno_valis_common/zt_drag_origin.h"
#include "support/test_registry.h"

class Tst_Drag_Origin : public QObject {
    Q_OBJECT
private slots:
    void sources_data();
    void sources();
};

namespace {
// Must be the format zt_mark_drag writes. Under another name the "foreign" and "garbage" rows
// would leave the real mark in place, and the origin would be found.
const QString k_format = QStringLiteral("application/x-tarnovalis-drag-origin");
}

void Tst_Drag_Origin::sources_data()
{
    QTest::addColumn<QString>("case_");
    QTest::addColumn<bool>("found"); // the marked origin is the answer
    QTest::newRow("marked, no platform source") << "marked" << true;
    QTest::newRow("platform source wins") << "platform" << false;
    QTest::newRow("unmarked") << "unmarked" << false;
    QTest::newRow("an older drag") << "older" << false;
    QTest::newRow("another process") << "foreign" << false;
    QTest::newRow("garbage mark") << "garbage" << false;
    QTest::newRow("origin gone") << "gone" << false;
}

void Tst_Drag_Origin::sources()
{
    QFETCH(QString, case_);
    QFETCH(bool, found);
    QObject platform;
    // Held by pointer so that the "gone" row can destroy it while its mark stays in the data.
    auto origin = std::make_unique<QObject>();
    QObject *origin_ptr = origin.get();
    QMimeData mime;
    if (case_ != QLatin1String("unmarked"))
        zt_mark_drag(&mime, origin_ptr);
    // The second mark makes the first one stale, and it stays stale although newer is destroyed at
    // the end of this block.
    if (case_ == QLatin1String("older")) {
        QMimeData newer;
        zt_mark_drag(&newer, &platform);
    }
    // Replaces the valid mark; the process id plus one is never this process's own.
    if (case_ == QLatin1String("foreign"))
        mime.setData(k_format, QByteArray::number(QCoreApplication::applicationPid() + 1) + " 1");
    // 3000 digits fit no integer type, so the mark can't be read as a number.
    if (case_ == QLatin1String("garbage"))
        mime.setData(k_format, QByteArray(3000, '9'));
    if (case_ == QLatin1String("gone"))
        origin.reset();
    // In the "platform" row the data is marked as well, so both sources are on offer and the
    // platform's must win.
    const QObject *source = case_ == QLatin1String("platform") ? &platform : nullptr;
    const QObject *got = zt_drag_source(source, &mime);
    if (found)
        QCOMPARE(got, static_cast<const QObject *>(origin_ptr));
    else if (case_ == QLatin1String("platform"))
        QCOMPARE(got, static_cast<const QObject *>(&platform));
    else
        QCOMPARE(got, static_cast<const QObject *>(nullptr));
    // Neither a source nor data: the answer is null, not a crash.
    QCOMPARE(zt_drag_source(nullptr, nullptr), static_cast<const QObject *>(nullptr));
}

TARNO_TEST_MAIN(Tst_Drag_Origin)
#include "tst_drag_origin.moc"
