// What the two import dialogs share: reading the file with its messages,
// the wait cursor, the rows of a table's selection.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "address/zt_address_file.h"

class QTableWidget;
class QWidget;
class ZT_Address_Host;

// Holds the host's wait cursor for its lifetime.
class ZT_Import_Wait {
public:
    explicit ZT_Import_Wait(ZT_Address_Host &host);
    ~ZT_Import_Wait();
    ZT_Import_Wait(const ZT_Import_Wait &) = delete;
    ZT_Import_Wait &operator=(const ZT_Import_Wait &) = delete;

private:
    ZT_Address_Host &m_host;
};

// The file's text, decoded unless as_is (its lines through ZT_Text_Reader);
// false after "Fehler beim Öffnen der Datei" or, without a data line,
// "Fehler beim Lesen der Datei".
bool zt_import_read(QWidget *parent, ZT_Address_Host &host, const QString &path, QByteArray *text,
                    bool as_is = false);
// "tarnovalis" box: "Fehler beim Speichern der Datei:\n" and the name.
void zt_import_save_error(QWidget *parent, const QString &path);
// "tarnovalis" box: "Keine Elemente markiert".
void zt_import_nothing_selected(QWidget *parent);
// What an import passed over, for its report: the first names kept, the
// rest only counted.
class ZT_Import_Skips {
public:
    static constexpr int k_names_max = 20;
    void add(const QString &name);
    bool isEmpty() const { return m_names.isEmpty(); }
    // The names joined by ", ", then "und %1 weitere" with the count of the rest.
    QString text() const;

private:
    QStringList m_names;
    int m_more = 0;
};
// "tarnovalis" box: the text with %1 replaced by the skips' text.
void zt_import_report(QWidget *parent, const QString &text, const ZT_Import_Skips &skips);
// Rows holding a selected cell, each once, in the order of its first
// selected cell; empty cells count.
QList<int> zt_import_selected_rows(const QTableWidget *table);
