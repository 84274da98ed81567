/*
 * Builds and runs the property page of a logic block from a table of row descriptors. Each row
 * with a value is entered in a shared list of kind, parameter index and widget; loading, storing
 * and the enabling conditions all work through that list. The caller first adds the rows, then
 * calls exec, which fills the editors from the block's parameters. Apply writes the editors and
 * the general fields into the record and then lets the block take over the change. Button rows
 * hold no value and just report their id and button number by signal.
 */
#include "logic/framework/zt_dlg_logic_control_properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/framework/zt_bounded_number.h"
#include "logic/framework/zt_logic_control.h"
#include "ui_zt_dlg_logic_control_properties.h"

CZT_Dlg_Logic_Control_Properties::CZT_Dlg_Logic_Control_Properties(CZT_Logic_Control *block)
    : QDialog(block), ui(new Ui::CZT_Dlg_Logic_Control_Properties), m_control(block)
{
    // No connect for the buttons follows: setupUi links slots to widgets by their on_..._clicked
    // names, so renaming a slot or a button cuts the link without a compile error.
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(block->type_title());
    ui->m_grid_layout->addWidget(new QLabel(QString(), this), 40, 0);
    // The general fields are filled at once, as their widgets come from the form. The parameter
    // rows do not exist yet and wait for load_rows.
    const ZT_LOGIC_Control &r = block->record();
    ui->m_comboBox_typ_vke->setCurrentIndex(r.m_vke_typ);
    ui->m_checkBox_aktiv->setChecked(r.m_activ != 0);
    ui->m_spinBox_zyklisch_senden->setValue(r.m_zykl_senden);
    ui->m_Edit_name->setPlainText(QString::fromUtf8(r.m_str_name));
    // For display: Apply does not write this field back.
    ui->m_lineEdit_id->setText(QString::fromUtf8(r.m_str_guid));
}

CZT_Dlg_Logic_Control_Properties::~CZT_Dlg_Logic_Control_Properties()
{
    delete ui;
}

QWidget *CZT_Dlg_Logic_Control_Properties::param_frame() const
{
    return ui->m_frame_param_opt;
}

// m_row moves on with each row, also in add_check_box, so the order of the calls is the order on
// the page.
void CZT_Dlg_Logic_Control_Properties::add_row(QWidget *label, QWidget *editor)
{
    ui->m_grid_layout->addWidget(label, m_row, 0);
    ui->m_grid_layout->addWidget(editor, m_row, 1);
    ++m_row;
}

QCheckBox *CZT_Dlg_Logic_Control_Properties::add_check_box(int index)
{
    auto *box = new QCheckBox(param_caption(index), this);
    // Spans both columns, because the box carries its caption itself.
    ui->m_grid_layout->addWidget(box, m_row, 0, 1, 2);
    ++m_row;
    // Only the exact text "1" counts as checked; anything else shows unchecked and is stored as
    // "0" at the next Apply.
    box->setChecked(param_value(index) == QLatin1String("1"));
    connect(box, &QCheckBox::stateChanged, this, &CZT_Dlg_Logic_Control_Properties::slot_checkbox_stateChanged);
    // This entry is what makes load_rows fill the box and Apply store it; a widget left out of the
    // list would be display only.
    m_list_editor.append({k_check_box, index, box});
    return box;
}

QDoubleSpinBox *CZT_Dlg_Logic_Control_Properties::add_double_spin_box(int index)
{
    auto *box = new QDoubleSpinBox(this);
    // Qt's default range ends at 99.99 and would cut larger values on loading. add_rows narrows
    // this wide range to that of the row.
    box->setRange(-4294967295.0, 4294967295.0);
    add_row(new QLabel(param_caption(index), this), box);
    connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CZT_Dlg_Logic_Control_Properties::slot_spinbox_valueChanged);
    m_list_editor.append({k_double_spin_box, index, box});
    return box;
}

// The box is returned empty. Its items must be added before exec, or load_rows finds no entry to
// select.
QComboBox *CZT_Dlg_Logic_Control_Properties::add_combo_box(int index)
{
    auto *box = new QComboBox(this);
    add_row(new QLabel(param_caption(index), this), box);
    m_list_editor.append({k_combo_box, index, box});
    return box;
}

QLineEdit *CZT_Dlg_Logic_Control_Properties::add_line_edit(int index)
{
    auto *edit = new QLineEdit(this);
    add_row(new QLabel(param_caption(index), this), edit);
    m_list_editor.append({k_line_edit, index, edit});
    return edit;
}

QLineEdit *CZT_Dlg_Logic_Control_Properties::add_masked_line_edit(int index)
{
    QLineEdit *edit = add_line_edit(index);
    // Changes the display only: text() still gives the typed characters, so loading and storing
    // work as for any line edit.
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// The row is not entered in m_list_editor, so Apply passes it over. That is why a button row can
// use its param as an id without touching a parameter of the same number.
QList<QPushButton *> CZT_Dlg_Logic_Control_Properties::add_button_row(const QString &caption,
                                                                     const QStringList &texts, int id)
{
    auto *box = new QWidget(this);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    QList<QPushButton *> buttons;
    for (int i = 0; i < texts.size(); ++i) {
        auto *button = new QPushButton(texts[i], box);
        layout->addWidget(button);
        // Captures id and i by value, as both are gone or changed by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, id, i] { emit row_button_clicked(id, i); });
        buttons.append(button);
    }
    add_row(new QLabel(caption, this), box);
    return buttons;
}

// Creates the widgets row by row and collects the conditions on the side. context is the
// translation context; without one, texts appear as written in the table.
void CZT_Dlg_Logic_Control_Properties::add_rows(const ZT_Logic_Dialog_Row_Desc *rows, int count, const char *context)
{
    const auto text = [context](const char *t, bool translate) {
        if (!t)
            return QString();
        return translate && context ? QCoreApplication::translate(context, t) : QString::fromUtf8(t);
    };
    // Splits at "|", so "A|B|C" gives three entries, each translated on its own. A row without
    // items gives an empty list.
    const auto items = [&](const ZT_Logic_Dialog_Row_Desc &row) {
        QStringList out;
        if (row.items)
            for (const QString &item : QString::fromUtf8(row.items).split(QLatin1Char('|')))
                out << (row.translated && context ? QCoreApplication::translate(context, item.toUtf8().constData())
                                                  : item);
        return out;
    };
    QList<_enabling> enabled;
    for (int i = 0; i < count; ++i) {
        const ZT_Logic_Dialog_Row_Desc &row = rows[i];
        QWidget *editor = nullptr;
        switch (row.kind) {
        case ZT_Logic_Dialog_Row_Desc::k_check:
            editor = add_check_box(row.param);
            break;
        case ZT_Logic_Dialog_Row_Desc::k_number: {
            QDoubleSpinBox *box = add_double_spin_box(row.param);
            box->setDecimals(row.decimals);
            box->setRange(row.minimum, row.maximum);
            box->setSingleStep(row.step);
            if (row.suffix)
                box->setSuffix(text(row.suffix, false));
            editor = box;
            break;
        }
        case ZT_Logic_Dialog_Row_Desc::k_choice: {
            QComboBox *box = add_combo_box(row.param);
            // Also decides what is stored: an editable box stores its text, a fixed one the index
            // of its item.
            box->setEditable(row.editable);
            box->addItems(items(row));
            editor = box;
            break;
        }
        case ZT_Logic_Dialog_Row_Desc::k_text:
            editor = add_line_edit(row.param);
            break;
        case ZT_Logic_Dialog_Row_Desc::k_masked_text:
            editor = add_masked_line_edit(row.param);
            break;
        case ZT_Logic_Dialog_Row_Desc::k_buttons: {
            const QList<QPushButton *> buttons = add_button_row(text(row.caption, true), items(row), row.param);
            // The common parent of the buttons stands for the row, so a condition switches all of
            // them together. A row without buttons has nothing to switch.
            editor = buttons.isEmpty() ? nullptr : buttons.first()->parentWidget();
            break;
        }
        // Keeps a parameter on the page without showing it: the hidden field is loaded and stored
        // like the others and can serve in a condition. editor stays null, so conditions of the
        // row itself are ignored.
        case ZT_Logic_Dialog_Row_Desc::k_held: {
            auto *edit = new QLineEdit(this);
            edit->hide();
            m_list_editor.append({k_line_edit, row.param, edit});
            break;
        }
        default:
            break; // hidden: no row, the parameter keeps its value
        }
        if (editor && row.enable_count > 0)
            enabled.append({editor, QList<ZT_Logic_Row_Condition>(row.enable_when, row.enable_when + row.enable_count)});
    }
    // A condition may name a row further down.
    for (const _enabling &e : qAsConst(enabled))
        enable_when(e.m_widget, e.m_conditions);
}

// Enables the widget while all conditions hold. Only rows already in m_list_editor are watched, so
// the rows named in the conditions must have been added before this call.
void CZT_Dlg_Logic_Control_Properties::enable_when(QWidget *editor, const QList<ZT_Logic_Row_Condition> &conditions)
{
    m_list_enabling.append({editor, conditions});
    for (const ZT_Logic_Row_Condition &c : conditions)
        for (const _editor &row : qAsConst(m_list_editor))
            if (row.m_param_index == c.param)
                watch_changes(row.m_widget);
    update_enabled();
}

void CZT_Dlg_Logic_Control_Properties::watch_changes(QWidget *editor)
{
    // Unique connections: a row watched for several conditions updates once.
    if (auto *box = qobject_cast<QCheckBox *>(editor))
        connect(box, &QCheckBox::toggled, this, &CZT_Dlg_Logic_Control_Properties::update_enabled,
                Qt::UniqueConnection);
    else if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor))
        connect(spin, &QDoubleSpinBox::textChanged, this, &CZT_Dlg_Logic_Control_Properties::update_enabled,
                Qt::UniqueConnection);
    else if (auto *combo = qobject_cast<QComboBox *>(editor))
        connect(combo, &QComboBox::currentTextChanged, this, &CZT_Dlg_Logic_Control_Properties::update_enabled,
                Qt::UniqueConnection);
    else if (auto *edit = qobject_cast<QLineEdit *>(editor))
        connect(edit, &QLineEdit::textChanged, this, &CZT_Dlg_Logic_Control_Properties::update_enabled,
                Qt::UniqueConnection);
}

// Evaluates each entry anew at any watched change. The values of a condition are alternatives:
// "1|2" holds for a fixed combo box showing its second or third item, while a check box can only
// show "0" or "1".
void CZT_Dlg_Logic_Control_Properties::update_enabled()
{
    for (const _enabling &e : qAsConst(m_list_enabling)) {
        bool on = true;
        for (const ZT_Logic_Row_Condition &c : e.m_conditions) {
            const QStringList values = QString::fromUtf8(c.values ? c.values : "").split(QLatin1Char('|'));
            // The last row of the parameter is the one whose value is stored.
            QString shown;
            // A condition on a parameter that has no row never holds, so the widget stays
            // disabled.
            bool found = false;
            for (const _editor &row : qAsConst(m_list_editor))
                if (row.m_param_index == c.param) {
                    shown = widget_text(row);
                    found = true;
                }
            on = on && found && values.contains(shown);
        }
        e.m_widget->setEnabled(on);
    }
}

// Returns the first row of the parameter, whereas stored values and conditions go by the last.
// Null if no row edits it, for instance when it has only buttons.
QWidget *CZT_Dlg_Logic_Control_Properties::editor_of(int index) const
{
    for (const _editor &row : m_list_editor)
        if (row.m_param_index == index)
            return row.m_widget;
    return nullptr;
}

QString CZT_Dlg_Logic_Control_Properties::param_caption(int index) const
{
    const auto &params = m_control->record().m_list_param;
    return index >= 0 && index < params.size() ? QString::fromUtf8(params[index].m_str_name) : QString();
}

// A negative index reads as empty and is ignored on writing, so a row without a parameter does no
// harm.
QString CZT_Dlg_Logic_Control_Properties::param_value(int index) const
{
    return index >= 0 ? m_control->param_value(unsigned(index)) : QString();
}

void CZT_Dlg_Logic_Control_Properties::set_param_value(int index, const QString &text)
{
    if (index >= 0)
        m_control->set_param_value(unsigned(index), text);
}

// Alters the record only; a label already on the page keeps its old text.
void CZT_Dlg_Logic_Control_Properties::set_param_caption(int index, const QString &text)
{
    auto &params = m_control->record().m_list_param;
    if (index >= 0 && index < params.size())
        params[index].m_str_name = text.toUtf8();
}

// The one place that turns a widget into its stored text, used both by Apply and by the
// conditions, so the two agree. The casts are unchecked and rely on the kind entered together with
// the widget.
QString CZT_Dlg_Logic_Control_Properties::widget_text(const _editor &row) const
{
    switch (row.m_kind) {
    case k_check_box:
        return static_cast<QCheckBox *>(row.m_widget)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case k_double_spin_box:
        return zt_logic_number_text(static_cast<QDoubleSpinBox *>(row.m_widget)->value());
    case k_combo_box: {
        auto *box = static_cast<QComboBox *>(row.m_widget);
        return box->isEditable() ? box->currentText() : QString::number(box->currentIndex());
    }
    default:
        return static_cast<QLineEdit *>(row.m_widget)->text();
    }
}

// Filling a row can already fire the watched signals while later rows still show old values; the
// update_enabled at the end settles the final state.
void CZT_Dlg_Logic_Control_Properties::load_rows()
{
    for (const _editor &row : qAsConst(m_list_editor)) {
        const QString v = param_value(row.m_param_index);
        switch (row.m_kind) {
        case k_check_box:
            static_cast<QCheckBox *>(row.m_widget)->setChecked(v == QLatin1String("1"));
            break;
        case k_double_spin_box:
            // No number (or none finite) shows 0; the box holds it to its
            // range and decimals.
            static_cast<QDoubleSpinBox *>(row.m_widget)->setValue(zt_number(v));
            break;
        case k_combo_box: {
            auto *box = static_cast<QComboBox *>(row.m_widget);
            if (box->isEditable()) {
                box->setCurrentText(v);
            } else {
                // A text that is no unsigned number reads as 0; an index
                // past the items shows none.
                const uint i = v.toUInt();
                box->setCurrentIndex(i < uint(box->count()) ? int(i) : -1);
            }
            break;
        }
        default:
            static_cast<QLineEdit *>(row.m_widget)->setText(v);
        }
    }
    // Counts the entries of m_list_editor, so a held row adds to the height and a button row does
    // not. Five entries at a row height of 30 give at least 150.
    ui->m_frame_param_opt->setMinimumHeight(int(m_list_editor.size()) * row_height());
    update_enabled();
}

int CZT_Dlg_Logic_Control_Properties::row_height()
{
    const QFontMetrics fm(QFont(QStringLiteral("Courier"), 20));
    // The height follows the font of the platform but never falls below 20.
    return std::max({20, fm.horizontalAdvance(QLatin1Char('X')), fm.height()});
}

int CZT_Dlg_Logic_Control_Properties::exec()
{
    // Loads as late as possible, when all rows and combo box items are in place. Showing the
    // dialog by another way than exec would skip this step.
    load_rows();
    return QDialog::exec();
}

void CZT_Dlg_Logic_Control_Properties::on_m_pushButton_Apply_clicked()
{
    // Every row as it shows; of two rows on one parameter the later wins.
    for (const _editor &row : qAsConst(m_list_editor))
        set_param_value(row.m_param_index, widget_text(row));
    // The general fields follow the parameters, and apply_changes comes last, so the block sees
    // the complete record. The page stays open.
    ZT_LOGIC_Control &r = m_control->record();
    r.m_vke_typ = ui->m_comboBox_typ_vke->currentIndex();
    r.m_activ = ui->m_checkBox_aktiv->isChecked() ? 1 : 0;
    r.m_zykl_senden = ui->m_spinBox_zyklisch_senden->value();
    r.m_str_name = ui->m_Edit_name->toPlainText().toUtf8();
    m_control->apply_changes();
}

void CZT_Dlg_Logic_Control_Properties::on_m_pushButton_Ok_clicked()
{
    // Must come before done: a block can connect to the accepted signal in apply_changes, and
    // done(1) emits it.
    on_m_pushButton_Apply_clicked();
    done(1);
}

void CZT_Dlg_Logic_Control_Properties::on_m_pushButton_Cancel_clicked()
{
    // Discards only what has not been applied; values stored by an earlier Apply stay in the
    // record.
    done(0);
}

void CZT_Dlg_Logic_Control_Properties::slot_checkbox_stateChanged(int state)
{
    (void)state;
}

void CZT_Dlg_Logic_Control_Properties::slot_spinbox_valueChanged(double value)
{
    (void)value;
}
