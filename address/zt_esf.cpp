/*
 * Takes apart the lines of an ETS group-address export and maps their type texts to EIS types. The
 * two functions share no state: esf_parse_line cuts one line into table cells, and esf_type_to_eis
 * searches the rule table for a type text. The rules are tried from the top and matched as
 * substrings, so their order is part of the mapping.
 */
#include "address/zt_esf.h"

#include <QStringList>

#include "address/zt_address_file.h"

// Two-digit EIS numbers before one-digit ones, "14_byte" before "4_byte".
const ZT_Esf_Type_Rule k_esf_type_rules[] = {
    {"eis_15", 15, 15, 0},
    {"eis_14", 14, 14, 0},
    {"eis_13", 13, 13, 0},
    {"eis_12", 12, 12, 0},
    {"eis_11", 11, 11, 0},
    {"eis_10", 10, 10, 0},
    {"eis_9", 9, 9, 0},
    {"eis_8", 8, 8, 0},
    {"eis_7", 7, 7, 0},
    {"eis_6", 6, 6, 0},
    {"eis_5", 5, 5, 0},
    {"eis_4", 4, 4, 0},
    {"eis_3", 3, 3, 0},
    {"eis_2", 2, 2, 0},
    {"eis_1", 1, 1, 0},
    {"uncertain_(1_byte)", 6, 14, 1},
    {"uncertain_(3_byte)", 3, 3, 0},
    {"uncertain_(2_byte)", 5, 10, 2},
    {"uncertain_(4_byte)", 9, 11, 4},
    {"uncertain_(14_byte)", 15, 15, 0},
    {"4_bit", 2, 2, 0},
    {"1_byte", 6, 14, 1},
    {"2_byte", 5, 10, 2},
    {"3_byte", 3, 3, 0},
    {"14_byte", 15, 15, 0},
    {"4_byte", 9, 11, 4},
};
// The header declares the array without a size, so other sources need this count to walk it.
const int k_esf_type_rule_count = int(sizeof(k_esf_type_rules) / sizeof(k_esf_type_rules[0]));

bool esf_parse_line(const ZT_Text_Line &line, ZT_Esf_Row *row)
{
    // the first five fields, [begin, end) each; later ones are not used
    const QByteArray &b = line.bytes;
    int begin[5] = {};
    int end[5] = {};
    int fields = 0;
    // A tab at the very end still opens an empty field, so "a", "b", "c" each followed by a tab
    // count as four fields.
    for (int at = 0; fields < 5;) {
        const int tab = b.indexOf('\t', at);
        begin[fields] = at;
        end[fields++] = tab < 0 ? b.size() : tab;
        if (tab < 0)
            break;
        at = tab + 1;
    }
    // The row is still untouched when a short line is refused.
    if (fields < 4)
        return false;
    *row = ZT_Esf_Row();
    auto take = [&](int column, int from, int to) {
        row->text[column] = QString::fromUtf8(zt_import_text(b.constData() + from, to - from, line.number));
        row->has[column] = true;
    };
    // The search may run into a later field, hence the test against end[0]. "Licht.EG.Bad.1/2/3"
    // gives "Licht", "EG.Bad" and "1/2/3"; "Licht.1/2/3" has no middle group, and without a dot
    // all three cells stay absent.
    const int first_dot = b.indexOf('.', begin[0]);
    if (first_dot >= 0 && first_dot < end[0]) {
        const int last_dot = b.lastIndexOf('.', end[0] - 1);
        take(k_esf_col_hg, begin[0], first_dot);
        take(k_esf_col_addr, last_dot + 1, end[0]);
        if (last_dot > first_dot)
            take(k_esf_col_mg, first_dot + 1, last_dot);
    }
    take(k_esf_col_comment, begin[1], end[1]);
    take(k_esf_col_type, begin[2], end[2]);
    // The fourth field is needed for the count but goes into no cell.
    if (fields >= 5) {
        take(k_esf_col_listen, begin[4], end[4]);
        row->text[k_esf_col_listen].replace(QLatin1Char(' '), QLatin1Char('_'));
    }
    return true;
}

int esf_type_to_eis(const QString &type_text, const ZT_Esf_Choices &choices)
{
    // "Uncertain (2 Byte)" becomes "uncertain_(2_byte)" and gives 5, or 10 when the two-byte
    // choice is 1.
    const QString t = type_text.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    for (int i = 0; i < k_esf_type_rule_count; ++i) {
        const ZT_Esf_Type_Rule &r = k_esf_type_rules[i];
        if (!t.contains(QLatin1String(r.text)))
            continue;
        const int pick = r.choice == 1 ? choices.one_byte : r.choice == 2 ? choices.two_byte
                                                          : r.choice == 4 ? choices.four_byte : 0;
        return pick == 1 ? r.type_alt : r.type;
    }
    return 1;
}
