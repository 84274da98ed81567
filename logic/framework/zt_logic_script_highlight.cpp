/*
 * Builds a list of pattern rules once in the constructor and applies them to one line of text at a
 * time. The rules run in list order and a later one overwrites the colours of an earlier one, so
 * the order in which they are appended matters. Comments that span lines are handled after the
 * rules, with the block state carrying "still inside a comment" from one line to the next.
 */
#include "logic/framework/zt_logic_script_highlight.h"

#include <QColor>
#include <QTextDocument>

namespace {

QTextCharFormat script_highlight_format(Qt::GlobalColor colour)
{
    QTextCharFormat f;
    f.setForeground(QColor(colour));
    f.setFontFamily(QStringLiteral("Courier"));
    return f;
}

} // namespace

const char *const CQFrame_Logic_Script_Highlight::k_keywords[21] = {
    "and", "break", "do", "else", "elseif", "end", "false", "for", "function", "if", "in",
    "local", "nil", "not", "or", "repeat", "return", "then", "true", "until", "while",
};

const char *const CQFrame_Logic_Script_Highlight::k_functions[17] = {
    "hmi_write_var", "hmi_write_var_ex", "hmi_sendmail", "hmi_get_var",   "hmi_break",  "hmi_print",
    "hmi_alias",     "hmi_update_output", "hmi_watch",  "hmi_get_clock", "hmi_get_param", "hmi_set_opt",
    "hmi_get_wdir",  "hmi_ser_open",     "hmi_ser_close", "hmi_ser_read", "hmi_ser_write",
};

CQFrame_Logic_Script_Highlight::CQFrame_Logic_Script_Highlight(QTextDocument *document)
    : QSyntaxHighlighter(document), m_document(document)
{
    const QTextCharFormat keyword = script_highlight_format(Qt::blue);
    const QTextCharFormat function = script_highlight_format(Qt::red);
    // The word boundaries keep "end" from matching inside "endless" and hmi_write_var inside
    // hmi_write_var_ex, since an underscore counts as a word character.
    for (const char *word : k_keywords)
        m_rules.append({QRegExp(QStringLiteral("\\b%1\\b").arg(QLatin1String(word))), keyword});
    for (const char *word : k_functions)
        m_rules.append({QRegExp(QStringLiteral("\\b%1\\b").arg(QLatin1String(word))), function});
    m_rules.append({QRegExp(QStringLiteral("\".*\"")), script_highlight_format(Qt::green)});
    m_comment_format = script_highlight_format(Qt::darkGreen);
    m_rules.append({QRegExp(QStringLiteral("--[^\n]*")), m_comment_format});
    m_comment_start = QRegExp(QStringLiteral("\\-\\-\\[\\["));
    m_comment_end = QRegExp(QStringLiteral("\\]\\]"));
}

void CQFrame_Logic_Script_Highlight::highlightBlock(const QString &text)
{
    for (Rule &rule : m_rules) {
        int index = rule.pattern.indexIn(text);
        while (index >= 0) {
            const int length = rule.pattern.matchedLength();
            // An empty match would leave the index where it is and loop for ever.
            if (length <= 0)
                break;
            setFormat(index, length, rule.format);
            index = rule.pattern.indexIn(text, index + length);
        }
    }
    // State 1 means the line ends inside an open comment, 0 that it does not. A line that follows
    // state 1 starts as comment at column 0.
    setCurrentBlockState(0);
    int start = previousBlockState() == 1 ? 0 : m_comment_start.indexIn(text);
    while (start >= 0) {
        const int end = m_comment_end.indexIn(text, start);
        int length = 0;
        if (end < 0) {
            setCurrentBlockState(1);
            length = text.length() - start;
        } else {
            // In "x --[[ b ]]" the start is 2 and the end 9, so the length is 9 - 2 + 2 = 9 and
            // the closing brackets are coloured too.
            length = end - start + m_comment_end.matchedLength();
        }
        setFormat(start, length, m_comment_format);
        start = m_comment_start.indexIn(text, start + length);
    }
}
