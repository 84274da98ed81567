#include "address/zt_esf.h"

#include <QStringList>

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
const int k_esf_type_rule_count = int(sizeof(k_esf_type_rules) / sizeof(k_esf_type_rules[0]));

bool esf_parse_line(const QString &line, ZT_Esf_Row *row)
{
    const QStringList f = line.split(QLatin1Char('\t'));
    if (f.size() < 4)
        return false;
    *row = ZT_Esf_Row();
    const QStringList path = f.at(0).split(QLatin1Char('.'));
    if (path.size() >= 2) {
        row->text[k_esf_col_hg] = path.first();
        row->has[k_esf_col_hg] = true;
        row->text[k_esf_col_addr] = path.last();
        row->has[k_esf_col_addr] = true;
    }
    if (path.size() >= 3) {
        row->text[k_esf_col_mg] = path.mid(1, path.size() - 2).join(QLatin1Char('.'));
        row->has[k_esf_col_mg] = true;
    }
    row->text[k_esf_col_comment] = f.at(1);
    row->has[k_esf_col_comment] = true;
    row->text[k_esf_col_type] = f.at(2);
    row->has[k_esf_col_type] = true;
    if (f.size() >= 5) {
        row->text[k_esf_col_listen] = QString(f.at(4)).replace(QLatin1Char(' '), QLatin1Char('_'));
        row->has[k_esf_col_listen] = true;
    }
    return true;
}

int esf_type_to_eis(const QString &type_text, const ZT_Esf_Choices &choices)
{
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
