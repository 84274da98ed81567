// What the Modbus master and slave pages share: the function-code table
// (combo index, code, item text) and the cell forms of their numbers.
#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <functional>

class QComboBox;
class QObject;
class QTreeWidgetItem;
class QWidget;

namespace zt_modbus {

struct Function_Code {
    int index; // of the function-code combo
    int code;
    const char *text;
};
const QVector<Function_Code> &function_codes();

// The code of a combo index; 0 for an index outside the table (also -1).
int function_code_of_index(int index);
// The combo index of a code; 0 for a code outside the table.
int index_of_function_code(int code);
// Fills a function-code combo with the table's texts in index order.
void fill_function_codes(QComboBox *combo);

// A cell's integer: a decimal int as written (a sign allowed), else an
// unsigned decimal capped at INT_MAX, anything else 0.
int cell_int(const QString &text);
// A cell's real number (C locale); no number or not finite: 0.
double cell_real(const QString &text);
// The shorter of fixed and exponent notation, six significant digits:
// 1 for 1.0, 1e-07, 0.00012345, 1.23457e+06 for 1234567.
QString short_real_cell(double value);

// A real number in a cell in the short form, the number itself kept beside
// it: while the cell still shows it, the number is read back whole.
void set_exact_cell(QTreeWidgetItem *item, int column, double value);
double exact_cell(const QTreeWidgetItem *item, int column);
// The kept numbers of a row's cells, by column, to go with a copy of its
// texts; given back to a pasted row whose cells still read the same.
QHash<int, double> kept_exact_cells(const QTreeWidgetItem *item);
void restore_exact_cells(QTreeWidgetItem *item, const QHash<int, double> &kept);

// How a cell's text reads and which editor shows it.
enum Number_Rule {
    nr_text,  // line edit; UTF-8 in the record
    nr_int,   // spin box; unsigned decimal
    nr_flag,  // check box; "1" or "0", any number other than 0 ticks
    nr_index, // combo, its index
    nr_code,  // function-code combo, the code
    nr_short, // double spin box; short_real_cell
};
// An editor's value as its cell text, and a cell into its editor (spin
// boxes clamp to their ranges).
QString editor_cell(Number_Rule rule, const QWidget *editor);
void cell_to_editor(Number_Rule rule, const QString &cell, QWidget *editor);
// The editor's cell, or the cell as it stands while the editor still holds
// what cell_to_editor showed of it: a visit changes nothing, a stored value
// beyond the editor's range or items included.
QString stored_cell(Number_Rule rule, const QString &cell, const QWidget *editor);
// Runs `changed` on the editor's change signal (text, value, click, index).
void on_editor_change(QWidget *editor, QObject *context, const std::function<void()> &changed);

} // namespace zt_modbus
