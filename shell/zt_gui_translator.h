// Run-time translator: a project's user language file (".lng", embedded in
// the project) in front of the built-in catalogue of the interface language.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "model/zt_language_table.h"

class QActionGroup;
class QObject;

class CZT_GUITranslator : public QTranslator {
    Q_OBJECT
public:
    CZT_GUITranslator();
    explicit CZT_GUITranslator(QObject *parent);
    ~CZT_GUITranslator() override;

    QString translate(const char *context, const char *source_text, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

    virtual bool load(const QString &file_name, const QString &directory, const QString &search_delimiters,
                      const QString &suffix);

    // Reads the user language file of the open project (when the user code
    // is not empty) and the catalogue of the interface language ("de", "en"
    // or "ru"; any other non-empty code takes "en"). True when the catalogue
    // loaded or the user file gave at least one pair.
    bool load_languages(QString language_main, QString language_usr);

    const QStringList &user_sources() const { return m_usr_src; }
    const QStringList &user_translations() const { return m_usr_dst; }
    bool catalogue_loaded() const { return m_catalogue_loaded; }

private:
    QString look_up(const char *context, const char *source_text, const char *disambiguation, int n) const;
    void forget_looked_up();

    QStringList m_usr_src;
    QStringList m_usr_dst;
    QHash<QString, int> m_usr_index; // first entry of each source text
    bool m_catalogue_loaded = false;
    // Texts already looked up (every tile asks for the same few), until the
    // next load; translate may be called from any thread.
    mutable QMutex m_looked_up_lock;
    mutable QHash<QByteArray, QString> m_looked_up;
};

// Bytes of a language file: the list in QDataStream form.
QByteArray string_list_to_bytes(const QStringList &list);
// Reads a language file's bytes; false (list emptied) when they are not a
// whole string list.
bool string_list_from_bytes(const QByteArray &bytes, QStringList &list);


// The three interface languages as an exclusive group of checkable actions
// (data "de", "en", "ru"), the main window's current one checked.
QActionGroup *create_language_action_group(QObject *parent);

// Registers the compiled-in translations (once; safe to call again).
void zt_shell_init_resources();
