// Colours the Lua script of a script block: Lua keywords, the controller's
// script functions, string literals, line comments and --[[ ]] comments
// that run over several lines.
#pragma once

#include <QRegExp>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

class QTextDocument;

class CQFrame_Logic_Script_Highlight : public QSyntaxHighlighter {
public:
    explicit CQFrame_Logic_Script_Highlight(QTextDocument *document);

    struct Rule {
        QRegExp pattern;
        QTextCharFormat format;
    };
    // Keywords, functions, strings, line comments: 40 rules, in this order.
    const QVector<Rule> &rules() const { return m_rules; }
    // The document it was made for.
    QTextDocument *text_document() const { return m_document; }
    static const char *const k_keywords[21];
    static const char *const k_functions[17];

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextDocument *m_document;
    QVector<Rule> m_rules;
    QRegExp m_comment_start;
    QRegExp m_comment_end;
    QTextCharFormat m_comment_format;
};
