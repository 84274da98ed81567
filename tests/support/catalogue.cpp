/*
 * Collects translatable texts and their translations, keyed by context and source text. Catalogues
 * and forms go through a forward XML reader, while C++ sources are only searched with regular
 * expressions, so what counts there is how a call is spelled. Files are loaded with read_file, so
 * one that cannot be opened ends as an empty result, just like one without texts.
 */
#include "support/catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace tt {

QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QMap<Catalogue_Key, Catalogue_Entry> read_catalogue_entries(const QString &path, QString *language)
{
    QMap<Catalogue_Key, Catalogue_Entry> out;
    QXmlStreamReader xml(read_file(path));
    QString context, source;
    // The reader passes over the file once, so a translation is filed under the context and source
    // read last; both must stand before it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS"))
            *language = xml.attributes().value(QLatin1String("language")).toString();
        else if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            Catalogue_Entry e;
            // Only the type "unfinished" clears the flag; an entry without a type, or with another
            // one, counts as finished.
            e.finished = xml.attributes().value(QLatin1String("type")) != QLatin1String("unfinished");
            e.translation = xml.readElementText();
            out.insert(Catalogue_Key(context, source), e);
        }
    }
    // Empty input is an XML error, and so is a child element inside a text read with
    // readElementText. Either one discards the whole map, never leaving a partial one.
    return xml.hasError() ? QMap<Catalogue_Key, Catalogue_Entry>() : out;
}

QMap<Catalogue_Key, QString> read_catalogue(const QString &path, QString *language)
{
    QMap<Catalogue_Key, QString> out;
    const QMap<Catalogue_Key, Catalogue_Entry> entries = read_catalogue_entries(path, language);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        out.insert(it.key(), it.value().translation);
    return out;
}

QSet<Catalogue_Key> form_texts(const QString &path)
{
    QSet<Catalogue_Key> out;
    QXmlStreamReader xml(read_file(path));
    QString cls;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The first class element names the form; later ones, such as those of custom widgets,
        // must not replace it.
        if (xml.name() == QLatin1String("class") && cls.isEmpty())
            cls = xml.readElementText();
        else if (xml.name() == QLatin1String("string") &&
                 xml.attributes().value(QLatin1String("notr")) != QLatin1String("true")) {
            const QString t = xml.readElementText();
            if (!t.isEmpty())
                out.insert(Catalogue_Key(cls, t));
        }
    }
    return out;
}

QSet<Catalogue_Key> tr_texts(const QString &path, const QString &context)
{
    QSet<Catalogue_Key> out;
    const QString code = QString::fromUtf8(read_file(path));
    // The word boundary keeps str("x") out, and the bracket must close right after the literal:
    // tr("Open") gives Open, tr("Open", "menu") gives nothing.
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("\\btr\\(\"([^\"]*)\"\\)")).globalMatch(code);
    while (it.hasNext())
        out.insert(Catalogue_Key(context, it.next().captured(1)));
    return out;
}

} // namespace tt

namespace tt {

QSet<Catalogue_Key> class_tr_texts(const QString &path)
{
    QSet<Catalogue_Key> out;
    // The lookahead wants text in the first column, so "QString CZT_A::name(" sets the context to
    // CZT_A, while an indented call CZT_B::run( leaves it alone.
    const QRegularExpression def(QStringLiteral("^(?=\\S)(?:.*[\\s*&])?(CZT_\\w+)::~?\\w+\\("));
    const QRegularExpression tr(QStringLiteral("\\btr\\(\"([^\"]*)\"\\)"));
    const QRegularExpression noop(QStringLiteral("QT_TRANSLATE_NOOP\\(\"(\\w+)\", \"([^\"]*)\"\\)"));
    QString context;
    for (const QString &line : QString::fromUtf8(read_file(path)).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch d = def.match(line);
        // Set before the line's own tr() calls are gathered, and kept for the lines below until
        // the next definition.
        if (d.hasMatch())
            context = d.captured(1);
        QRegularExpressionMatchIterator it = tr.globalMatch(line);
        while (it.hasNext())
            out.insert(Catalogue_Key(context, it.next().captured(1)));
        it = noop.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            // The mark names its context itself, so the class found above plays no part.
            out.insert(Catalogue_Key(m.captured(1), m.captured(2)));
        }
    }
    return out;
}

} // namespace tt

namespace tt {

QSet<QString> place_markers(const QString &text)
{
    QSet<QString> out;
    // Takes one digit after the sign, and the set merges repeats: "%1 of %2, %1" gives %1 and %2.
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext())
        out.insert(it.next().captured(0));
    return out;
}

} // namespace tt
