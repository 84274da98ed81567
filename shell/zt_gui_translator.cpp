/*
 * Answers each text request from a memo first, then from the project's own pairs, and last from
 * the built-in catalogue. load_languages fills the pairs and the catalogue and empties the memo,
 * which would otherwise keep answering in the old language. The pairs come from a serialized
 * string list whose count is checked before it is read. The language actions carry the codes that
 * the main window passes back in.
 */
#include "shell/zt_gui_translator.h"

#include <cstring>

#include <QAction>
#include <QActionGroup>
#include <QDataStream>

#include "shell/zt_forgel_main.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_local8bit.h"
#include "tarno_valis_common/zt_trace.h"

namespace {

// Stands between source and translation inside one entry of the language file.
const QChar k_pair_separator(0x0002);

// Turns the two characters backslash and n, or backslash and t, into a line break or tab. Text
// without a backslash is returned as it is.
QString unescape_translation(const QString &text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text;
    QString out = text;
    out.replace(QLatin1String("\\n"), QLatin1String("\n"));
    out.replace(QLatin1String("\\t"), QLatin1String("\t"));
    return out;
}

} // namespace

// Kept outside the unnamed namespace because Q_INIT_RESOURCE declares an external function and
// does not work inside a namespace.
static void init_translation_resources()
{
    Q_INIT_RESOURCE(tarno_translations);
}

void zt_shell_init_resources()
{
    static bool done = false;
    if (!done) {
        done = true;
        init_translation_resources();
    }
}

CZT_GUITranslator::CZT_GUITranslator() : QTranslator() {}

CZT_GUITranslator::CZT_GUITranslator(QObject *parent) : QTranslator(parent) {}

CZT_GUITranslator::~CZT_GUITranslator() = default;

// The memo is emptied here too, so a direct call to load cannot leave texts of the previous
// catalogue behind.
bool CZT_GUITranslator::load(const QString &file_name, const QString &directory, const QString &search_delimiters,
                             const QString &suffix)
{
    forget_looked_up();
    return QTranslator::load(file_name, directory, search_delimiters, suffix);
}

void CZT_GUITranslator::forget_looked_up()
{
    QMutexLocker lock(&m_looked_up_lock);
    m_looked_up.clear();
}

bool CZT_GUITranslator::load_languages(QString language_main, QString language_usr)
{
    // The project's own language file; one that cannot be read gives no
    // pairs, the built-in catalogue still loads.
    QStringList entries;
    if (g_project_store && !language_usr.isEmpty()) {
        const QByteArray name = to_local8bit(language_usr + QLatin1String(".lng"));
        char *buffer = nullptr;
        int size = 0;
        if (g_project_store->get_file(name.constData(), &buffer, &size) && buffer && size > 0 &&
            !string_list_from_bytes(QByteArray(buffer, size), entries))
            TRACE(1, 4, "GUI_TRANSLATOR: %s refused (%d bytes, no string list)\n", name.constData(), size);
        delete[] buffer;
    }

    // Needed although load does the same: with an empty interface language the method returns
    // before load is called.
    forget_looked_up();
    m_usr_src.clear();
    m_usr_dst.clear();
    m_usr_index.clear();
    m_catalogue_loaded = false;
    for (const QString &entry : qAsConst(entries)) {
        const QStringList parts = entry.split(k_pair_separator);
        // An entry without a separator is skipped, and parts after the second are ignored.
        if (parts.size() < 2)
            continue;
        // Taken before the append, so the size is the position the pair is about to get: 2 for the
        // third. On a duplicate source the first pair answers, though both lists keep every pair
        // and stay equally long.
        if (!m_usr_index.contains(parts.at(0)))
            m_usr_index.insert(parts.at(0), m_usr_src.size());
        m_usr_src.append(parts.at(0));
        m_usr_dst.append(parts.at(1));
    }

    if (language_main.isEmpty())
        return !m_usr_src.isEmpty();

    // "fr", for example, becomes "en" and loads qt_en.qm. Only the local copy changes; the
    // caller's stored code remains.
    if (language_main != QLatin1String("de") && language_main != QLatin1String("en") &&
        language_main != QLatin1String("ru"))
        language_main = QStringLiteral("en");
    // The catalogue lies in the compiled-in resources, so they must be registered before load.
    zt_shell_init_resources();
    m_catalogue_loaded = load(QLatin1String("qt_") + language_main + QLatin1String(".qm"),
                              QStringLiteral(":/translations/"), QString(), QString());
    return m_catalogue_loaded || !m_usr_src.isEmpty();
}

QString CZT_GUITranslator::translate(const char *context, const char *source_text, const char *disambiguation,
                                     int n) const
{
    if (!source_text || !*source_text)
        return QString();
    const size_t c = context ? std::strlen(context) : 0, s = std::strlen(source_text),
                 d = disambiguation ? std::strlen(disambiguation) : 0;
    // The zero bytes keep the parts apart, so "ab" with "c" and "a" with "bc" get different keys.
    // Context "A", source "B", no disambiguation and a 4-byte n make 1 + 1 + 0 + 3 + 4 = 9 bytes.
    QByteArray key;
    key.reserve(int(c + s + d + 3 + sizeof n));
    key.append(context, int(c)).append('\0').append(source_text, int(s)).append('\0');
    key.append(disambiguation, int(d)).append('\0').append(reinterpret_cast<const char *>(&n), int(sizeof n));
    {
        QMutexLocker lock(&m_looked_up_lock);
        const auto it = m_looked_up.constFind(key);
        if (it != m_looked_up.constEnd())
            return it.value();
    }
    // Runs without the lock, so two threads may look up the same text at once; the second insert
    // just replaces the first. A text with no translation is remembered as well.
    const QString text = look_up(context, source_text, disambiguation, n);
    QMutexLocker lock(&m_looked_up_lock);
    // texts made at run time (captions typed) are many: the memo is bounded
    if (m_looked_up.size() >= 20000)
        m_looked_up.clear();
    m_looked_up.insert(key, text);
    return text;
}

// The project's pairs match on the source text alone, whatever the context. Escapes are resolved
// here, so user_translations still returns the raw text.
QString CZT_GUITranslator::look_up(const char *context, const char *source_text, const char *disambiguation,
                                   int n) const
{
    if (!m_usr_index.isEmpty()) {
        const auto it = m_usr_index.constFind(QString::fromUtf8(source_text));
        if (it != m_usr_index.constEnd())
            return unescape_translation(m_usr_dst.at(it.value()));
    }
    return QTranslator::translate(context, source_text, disambiguation, n);
}

// Counts the project's pairs too, because installTranslator returns false for an empty translator
// and a project file may be the only source of texts.
bool CZT_GUITranslator::isEmpty() const
{
    return QTranslator::isEmpty() && m_usr_src.isEmpty() && m_usr_dst.isEmpty();
}

// Writes a 4-byte count, then for each string a 4-byte length and its UTF-16 text: a list holding
// just "de" takes 4 + 4 + 4 = 12 bytes.
QByteArray string_list_to_bytes(const QStringList &list)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << list;
    return bytes;
}

bool string_list_from_bytes(const QByteArray &bytes, QStringList &list)
{
    list.clear();
    // Every string takes at least its 4-byte length: a count the bytes
    // cannot hold is refused before the stream reserves room for it.
    if (bytes.size() < 4)
        return false;
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    // Most significant byte first, as QDataStream writes by default.
    const quint32 count = quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
    // The size test above keeps the subtraction from going below zero. With 12 bytes at most (12 -
    // 4) / 4 = 2 strings are possible, so a count of 3 is refused.
    if (count > quint32(bytes.size() - 4) / 4)
        return false;
    QDataStream in(bytes);
    in >> list;
    // A string cut off in the middle shows up here; the strings read before it are dropped.
    if (in.status() != QDataStream::Ok) {
        list.clear();
        return false;
    }
    return true;
}

// The group owns its actions. Without a main window, or with a code not in the table, none is
// checked.
QActionGroup *create_language_action_group(QObject *parent)
{
    auto *group = new QActionGroup(parent);
    group->setExclusive(true);
    const QString current = g_main_window ? g_main_window->m_str_language_main : QString();
    struct Row {
        const char *text;
        const char *code;
    };
    static const Row rows[] = {
        {"Deutsch (German)", "de"},
        {"English (English)", "en"},
        {"P\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9 (Russia)", "ru"}, // Latin capital P
    };
    for (const Row &r : rows) {
        QAction *a = new QAction(QString::fromUtf8(r.text), group);
        // Must precede setChecked, which has no effect on an action that is not checkable.
        a->setCheckable(true);
        // slot_extras_lang reads the code from here.
        a->setData(QString::fromLatin1(r.code));
        a->setChecked(current == QLatin1String(r.code));
    }
    return group;
}
