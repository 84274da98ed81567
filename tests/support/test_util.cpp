/*
 * Turns readable test input into the bytes and paths a test needs, and checks or measures results.
 * The functions keep no state between calls. Two depend on the machine: the environment can name
 * another source root, and the XML check runs xmllint only where it is found.
 */
#include "support/test_util.h"

#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <ctime>

namespace tt {

QByteArray fx(const char *visible)
{
    // Every '^' and '|' is replaced, so neither character can itself be part of a text written
    // this way.
    QByteArray out(visible);
    for (char &c : out) {
        if (c == '^')
            c = '\x02';
        else if (c == '|')
            c = '\x03';
    }
    return out;
}

QByteArray visible(const QByteArray &text)
{
    QByteArray out(text);
    for (char &c : out) {
        if (c == '\x02')
            c = '^';
        else if (c == '\x03')
            c = '|';
    }
    return out;
}

bool xml_well_formed(const QByteArray &xml, bool fragment, QString *error)
{
    QByteArray doc = xml;
    if (fragment) {
        // A fragment gets a declaration-free root of its own.
        doc = "<fragment_root>\n" + xml + "\n</fragment_root>\n";
    }
    QXmlStreamReader reader(doc);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        if (error)
            *error = QStringLiteral("Qt: %1 (line %2)").arg(reader.errorString()).arg(reader.lineNumber());
        return false;
    }
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (!xmllint.isEmpty()) {
        QProcess p;
        p.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("-")});
        p.write(doc);
        // xmllint reads "-" (standard input) up to its end, which comes only once this channel is
        // closed.
        p.closeWriteChannel();
        p.waitForFinished(30000);
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            if (error)
                *error = QStringLiteral("xmllint: ") + QString::fromLocal8Bit(p.readAllStandardError());
            return false;
        }
    }
    return true;
}

QString source_path(const QString &relative)
{
    QString root = qEnvironmentVariable("TARNO_SOURCE_DIR");
    if (root.isEmpty())
        root = QStringLiteral(TARNO_SOURCE_DIR_FALLBACK);
    return root + QLatin1Char('/') + relative;
}

qint64 thread_cpu_ms()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // Fractions are cut off: 1 s and 2999999 ns give 1002.
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

QByteArray png_header_only(quint32 w, quint32 h)
{
    const auto u32 = [](quint32 v) {
        QByteArray b(4, 0);
        // Highest byte first, as PNG stores numbers: 258 becomes 00 00 01 02.
        for (int i = 0; i < 4; ++i)
            b[i] = char((v >> (24 - 8 * i)) & 0xff);
        return b;
    };
    const auto crc32_of = [](const QByteArray &data) {
        quint32 crc = 0xffffffffu;
        for (char ch : data) {
            // The cast keeps a negative char from spreading its sign into the upper 24 bits.
            crc ^= quint8(ch);
            for (int k = 0; k < 8; ++k)
                crc = (crc & 1) ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
        }
        return crc ^ 0xffffffffu;
    };
    const auto chunk = [&](const QByteArray &tag, const QByteArray &data) {
        // The length counts the data alone, while the checksum covers the tag as well.
        return u32(quint32(data.size())) + tag + data + u32(crc32_of(tag + data));
    };
    QByteArray ihdr = u32(w) + u32(h);
    // The size is given because the bytes hold zeros, at which a plain C string would end.
    ihdr += QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray(16, 'x')) +
           chunk("IEND", QByteArray());
}

} // namespace tt
