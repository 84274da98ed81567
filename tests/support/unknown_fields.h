// Fields of a newer program version in a record text, put in as a test
// writes them: each after a field of the record's own, so that the same
// places can be found again in the text the record writes after an edit.
#pragma once

#include <QByteArray>
#include <vector>

namespace tt {

struct Unknown_Field {
    const char *after; // key of the field it follows; empty: first in the text
    const char *key;
    const char *value;
    int nth = 0;       // after the nth field of that key (from 0)
};

// text with the fields inserted, in the order given; empty when a place is
// not in the text.
inline QByteArray with_unknown_fields(QByteArray text, const std::vector<Unknown_Field> &fields)
{
    for (const Unknown_Field &f : fields) {
        const QByteArray field = QByteArray(f.key) + '\x02' + f.value + '\x03';
        const QByteArray after(f.after);
        if (after.isEmpty()) {
            text.prepend(field);
            continue;
        }
        const QByteArray head = after + '\x02';
        int nth = f.nth;
        int at = text.indexOf(head);
        for (; at >= 0; at = text.indexOf(head, at + 1))
            if ((at == 0 || text.at(at - 1) == '\x03') && nth-- == 0)
                break;
        if (at < 0)
            return QByteArray();
        const int end = text.indexOf('\x03', at) + 1;
        text.insert(end, field);
    }
    return text;
}

// text without the fields whose keys hold mark (the ones a test put in,
// named so), in the order of the rest.
inline QByteArray without_marked_fields(const QByteArray &text, const QByteArray &mark)
{
    QByteArray out;
    for (const QByteArray &field : text.split('\x03'))
        if (!field.isEmpty() && !field.left(field.indexOf('\x02')).contains(mark))
            out += field + '\x03';
    return out;
}

} // namespace tt
