/*
 * Translates between cell texts, numbers and editor widgets under one Number_Rule per column.
 * cell_to_editor fills an editor from a cell, editor_cell reads it back, and stored_cell decides
 * between the two so that a value the editor can't show in full survives a visit. Real numbers
 * show six significant digits, with the whole number kept in an item role and used while the text
 * still matches it. The caller has to pass a widget of the class the rule stands for, because the
 * casts aren't checked.
 */
#include "hardware/fieldbus/zt_hw_settings_modbus_common.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidgetItem>
#include <cmath>

#include "gui/framework/zt_bounded_number.h"
#include "hardware/fieldbus/zt_hw_settings_dmx.h"

namespace zt_modbus {

const QVector<Function_Code> &function_codes()
{
    // An entry's index must equal its position here: the combo is filled in this order, and its
    // index is looked up in this field.
    static const QVector<Function_Code> rows = {
        {0, 1, "1-READ_COILS (Bit)"},
        {1, 2, "2-READ_DISCRETE_INPUTS (Bit)"},
        {2, 3, "3-READ_HOLDING_REGISTERS"},
        {3, 4, "4-READ_INPUT_REGISTERS"},
        {4, 5, "5-WRITE_SINGLE_COIL (Bit)"},
        {5, 6, "6-WRITE_SINGLE_REGISTER"},
        {6, 15, "15-WRITE_MULTIPLE_COILS (Bit)"},
        {7, 16, "16-WRITE_MULTIPLE_REGISTERS"},
    };
    return rows;
}

int function_code_of_index(int index)
{
    for (const Function_Code &row : function_codes())
        if (row.index == index)
            return row.code;
    return 0;
}

int index_of_function_code(int code)
{
    for (const Function_Code &row : function_codes())
        if (row.code == code)
            return row.index;
    // An unknown code shares index 0 with code 1, so the combo can't tell them apart; stored_cell
    // keeps the cell's own text in that case.
    return 0;
}

void fill_function_codes(QComboBox *combo)
{
    combo->clear();
    for (const Function_Code &row : function_codes())
        combo->addItem(QString::fromLatin1(row.text));
}

int cell_int(const QString &text)
{
    // A cell holds the record's number as written, negative ones included.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // 3000000000 is too large for toInt, so it is left to the second reader.
    return ok ? value : zt_cell_number(text);
}

double cell_real(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString short_real_cell(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const QString text = QStringLiteral("%1").arg(value);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

namespace {

// Lies beside the display text, so changing the text leaves an old number here; readers compare
// the two first.
constexpr int k_exact_role = Qt::UserRole + 1;

} // namespace

void set_exact_cell(QTreeWidgetItem *item, int column, double value)
{
    item->setText(column, short_real_cell(value));
    item->setData(column, k_exact_role, value);
}

double exact_cell(const QTreeWidgetItem *item, int column)
{
    const QString text = item->text(column);
    const QVariant exact = item->data(column, k_exact_role);
    // 0.123456789 shows as 0.123457 and is read back whole. Once the text is changed to 0.5 the
    // forms differ, and the text counts.
    if (exact.isValid() && short_real_cell(exact.toDouble()) == text)
        return exact.toDouble();
    return cell_real(text);
}

QHash<int, double> kept_exact_cells(const QTreeWidgetItem *item)
{
    QHash<int, double> kept;
    for (int c = 0; c < item->columnCount(); ++c) {
        const QVariant exact = item->data(c, k_exact_role);
        if (exact.isValid() && short_real_cell(exact.toDouble()) == item->text(c))
            kept.insert(c, exact.toDouble());
    }
    return kept;
}

void restore_exact_cells(QTreeWidgetItem *item, const QHash<int, double> &kept)
{
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        if (item->text(it.key()) == short_real_cell(it.value()))
            set_exact_cell(item, it.key(), it.value());
}

QString editor_cell(Number_Rule rule, const QWidget *w)
{
    switch (rule) {
    case nr_text:
        return static_cast<const QLineEdit *>(w)->text();
    case nr_int:
        return QString::number(static_cast<const QSpinBox *>(w)->value());
    case nr_flag:
        return static_cast<const QCheckBox *>(w)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case nr_index:
        return QString::number(static_cast<const QComboBox *>(w)->currentIndex());
    case nr_code:
        // With no entry chosen the index is -1 and the cell becomes 0.
        return QString::number(function_code_of_index(static_cast<const QComboBox *>(w)->currentIndex()));
    case nr_short:
        return short_real_cell(static_cast<const QDoubleSpinBox *>(w)->value());
    }
    return QString();
}

void cell_to_editor(Number_Rule rule, const QString &cell, QWidget *w)
{
    switch (rule) {
    case nr_text:
        static_cast<QLineEdit *>(w)->setText(cell);
        break;
    case nr_int:
        static_cast<QSpinBox *>(w)->setValue(cell_int(cell));
        break;
    case nr_flag:
        static_cast<QCheckBox *>(w)->setChecked(cell_int(cell) != 0);
        break;
    case nr_index:
        static_cast<QComboBox *>(w)->setCurrentIndex(cell_int(cell));
        break;
    case nr_code:
        static_cast<QComboBox *>(w)->setCurrentIndex(index_of_function_code(cell_int(cell)));
        break;
    case nr_short:
        static_cast<QDoubleSpinBox *>(w)->setValue(cell_real(cell));
        break;
    }
}

QString stored_cell(Number_Rule rule, const QString &cell, const QWidget *w)
{
    // A cell without a number (a new row's) takes the editor's.
    bool number = true;
    if (rule != nr_text)
        cell.trimmed().toDouble(&number);
    bool shown = false;
    // A cell without a number goes to the text case, where the test of number comes first: shown
    // stays false and the widget isn't cast to a line edit.
    switch (number ? rule : nr_text) {
    case nr_text:
        shown = number && static_cast<const QLineEdit *>(w)->text() == cell;
        break;
    case nr_int: {
        const auto *spin = static_cast<const QSpinBox *>(w);
        // Compares with what the spin box made of the cell: with a range of 0 to 255, a cell of
        // 300 shows as 255, and while 255 stands there the cell keeps 300.
        shown = spin->value() == qBound(spin->minimum(), cell_int(cell), spin->maximum());
        break;
    }
    case nr_flag:
        shown = static_cast<const QCheckBox *>(w)->isChecked() == (cell_int(cell) != 0);
        break;
    case nr_index: {
        const auto *combo = static_cast<const QComboBox *>(w);
        const int index = cell_int(cell);
        // setCurrentIndex turns an index outside the items into -1, so the comparison does the
        // same.
        shown = combo->currentIndex() == (index >= 0 && index < combo->count() ? index : -1);
        break;
    }
    case nr_code:
        shown = static_cast<const QComboBox *>(w)->currentIndex() == index_of_function_code(cell_int(cell));
        break;
    case nr_short: {
        // QDoubleSpinBox rounds to its decimals through this text form.
        const auto *spin = static_cast<const QDoubleSpinBox *>(w);
        // With three decimals a cell of 0.00012345 shows as 0, and it is kept as long as the box
        // still holds 0.
        const double value = QString::number(cell_real(cell), 'f', spin->decimals()).toDouble();
        shown = spin->value() == qBound(spin->minimum(), value, spin->maximum());
        break;
    }
    }
    return shown ? cell : editor_cell(rule, w);
}

void on_editor_change(QWidget *w, QObject *context, const std::function<void()> &changed)
{
    // clicked doesn't fire on setChecked, but the other signals also fire when code sets a value,
    // so a caller that fills editors needs a guard of its own. The connections end with the
    // context object.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        QObject::connect(e, &QLineEdit::textChanged, context, changed);
    else if (auto *c = qobject_cast<QCheckBox *>(w))
        QObject::connect(c, &QCheckBox::clicked, context, changed);
    else if (auto *s = qobject_cast<QSpinBox *>(w))
        QObject::connect(s, qOverload<int>(&QSpinBox::valueChanged), context, changed);
    else if (auto *d = qobject_cast<QDoubleSpinBox *>(w))
        QObject::connect(d, qOverload<double>(&QDoubleSpinBox::valueChanged), context, changed);
    else if (auto *b = qobject_cast<QComboBox *>(w))
        QObject::connect(b, qOverload<int>(&QComboBox::currentIndexChanged), context, changed);
}

} // namespace zt_modbus
