// ETS group-address exports (".esf"): one address per TAB-separated line,
// and the mapping of their type texts to EIS data types.
#pragma once

#include <QString>

struct ZT_Text_Line;

enum ZT_Esf_Column {
    k_esf_col_hg = 0,
    k_esf_col_mg,
    k_esf_col_comment,
    k_esf_col_type,
    k_esf_col_addr,
    k_esf_col_listen,
    k_esf_col_count
};

// A row of the import table; a cell the line does not give is absent.
struct ZT_Esf_Row {
    QString text[k_esf_col_count];
    bool has[k_esf_col_count] = {};
};

// Fills the row from a line of four or more TAB-separated fields; false for
// a shorter line. The group path's address is the part after its last ".",
// the main group the first part, the middle group everything between. Each
// text is taken by zt_import_text.
bool esf_parse_line(const ZT_Text_Line &line, ZT_Esf_Row *row);

// The combo-box choices for types without a definite EIS type: index 0 or 1
// of the 1-, 2- and 4-byte choice.
struct ZT_Esf_Choices {
    int one_byte = 0;
    int two_byte = 0;
    int four_byte = 0;
};

// One rule of the mapping: the text sought in the lower-case type text with
// blanks turned into "_", its EIS type, and for the byte choices the type
// of choice 1 and which choice decides (0 none, 1, 2, 4 bytes).
struct ZT_Esf_Type_Rule {
    const char *text;
    int type;
    int type_alt;
    int choice;
};
extern const ZT_Esf_Type_Rule k_esf_type_rules[];
extern const int k_esf_type_rule_count;

// The first rule found decides; no rule found gives 1.
int esf_type_to_eis(const QString &type_text, const ZT_Esf_Choices &choices);
