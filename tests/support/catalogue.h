// Reading translation catalogues and the texts the sources hand to tr(), for
// the tests that every text is catalogued in German, English and Russian.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>

namespace tt {

using Catalogue_Key = QPair<QString, QString>; // context, source

// Bytes of a file; empty when it cannot be read.
QByteArray read_file(const QString &path);
// context + source -> translation of a .ts file; empty when it is not
// well-formed. The file's language goes to *language.
QMap<Catalogue_Key, QString> read_catalogue(const QString &path, QString *language);
// An entry of a catalogue: its translation and whether it is finished (no
// type="unfinished").
struct Catalogue_Entry {
    QString translation;
    bool finished = true;
};
// context + source -> entry of a .ts file; empty when it is not well-formed.
QMap<Catalogue_Key, Catalogue_Entry> read_catalogue_entries(const QString &path, QString *language);
// Texts of a form (strings not marked notr) under its class name.
QSet<Catalogue_Key> form_texts(const QString &path);
// Texts of the tr("...") calls of a source, all under one context.
QSet<Catalogue_Key> tr_texts(const QString &path, const QString &context);

} // namespace tt

namespace tt {

// Texts of a source's tr("...") calls, each under the class of the member
// definition it stands in (a line "... CZT_Name::member("), and of its
// QT_TRANSLATE_NOOP("context", "text") marks.
QSet<Catalogue_Key> class_tr_texts(const QString &path);

} // namespace tt

namespace tt {

// The place markers (%1, %2 ...) of a text.
QSet<QString> place_markers(const QString &text);

} // namespace tt
