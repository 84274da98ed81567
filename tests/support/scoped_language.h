// The program's translation catalogues of one language ("de", "en", "ru")
// installed for one scope. Tests that use it link tarno_shell.
#pragma once

#include <QCoreApplication>

#include "shell/zt_gui_translator.h"

namespace tt {

class Scoped_Language {
public:
    explicit Scoped_Language(const QString &lang)
    {
        m_ok = m_translator.load_languages(lang, QString()) && QCoreApplication::installTranslator(&m_translator);
    }
    ~Scoped_Language() { QCoreApplication::removeTranslator(&m_translator); }
    Scoped_Language(const Scoped_Language &) = delete;
    Scoped_Language &operator=(const Scoped_Language &) = delete;
    bool ok() const { return m_ok; }

private:
    CZT_GUITranslator m_translator;
    bool m_ok = false;
};

} // namespace tt
