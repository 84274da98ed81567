// The parameter dialog of the logic blocks: a block's fixed settings and
// one editor row per parameter the block adds.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include "logic/framework/zt_logic_control.h"

class CZT_Logic_Control;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class CZT_Dlg_Logic_Control_Properties;
}

class CZT_Dlg_Logic_Control_Properties : public QDialog {
    Q_OBJECT
public:
    enum { k_check_box = 0, k_double_spin_box = 1, k_combo_box = 2, k_line_edit = 3 };
    struct _editor {
        int m_kind = k_check_box;
        int m_param_index = 0;
        QWidget *m_widget = nullptr;
    };

    explicit CZT_Dlg_Logic_Control_Properties(CZT_Logic_Control *block);
    ~CZT_Dlg_Logic_Control_Properties() override;

    void add_row(QWidget *label, QWidget *editor);
    QCheckBox *add_check_box(int index);
    QDoubleSpinBox *add_double_spin_box(int index);
    QComboBox *add_combo_box(int index);
    QLineEdit *add_line_edit(int index);
    // A text row that shows its text masked (password echo).
    QLineEdit *add_masked_line_edit(int index);
    // A caption and a row of buttons; a press gives row_button_clicked
    // with the id and the button's index. No editor row.
    QList<QPushButton *> add_button_row(const QString &caption, const QStringList &texts, int id);
    // The rows of a description, their texts translated in the context.
    void add_rows(const ZT_Logic_Dialog_Row_Desc *rows, int count, const char *context);
    // The editor is enabled while every condition holds for what the rows
    // of the conditions' parameters show; its caption stays enabled.
    void enable_when(QWidget *editor, const QList<ZT_Logic_Row_Condition> &conditions);
    // The first editor widget of a parameter, or null.
    QWidget *editor_of(int index) const;

    QString param_caption(int index) const;
    QString param_value(int index) const;
    void set_param_value(int index, const QString &text);
    void set_param_caption(int index, const QString &text);

    // Loads the rows, sizes the parameter frame and orders the tab chain;
    // exec does it first.
    void load_rows();
    // Height of one parameter row.
    static int row_height();
    int exec() override;

    const QList<_editor> &editors() const { return m_list_editor; }
    QWidget *param_frame() const;

signals:
    void row_button_clicked(int id, int button);

public slots:
    void on_m_pushButton_Apply_clicked();
    void on_m_pushButton_Ok_clicked();
    void on_m_pushButton_Cancel_clicked();
    void slot_checkbox_stateChanged(int state);
    void slot_spinbox_valueChanged(double value);
    // Applies the enabling conditions to what the rows show now.
    void update_enabled();

private:
    struct _enabling {
        QWidget *m_widget;
        QList<ZT_Logic_Row_Condition> m_conditions;
    };
    QString widget_text(const _editor &row) const;
    void watch_changes(QWidget *editor);
    QList<_enabling> m_list_enabling;

    Ui::CZT_Dlg_Logic_Control_Properties *ui;
    CZT_Logic_Control *m_control;
    QList<_editor> m_list_editor;
    int m_row = 0;
};

// Makers of description rows.
constexpr ZT_Logic_Dialog_Row_Desc zt_row(int kind, int param)
{
    return ZT_Logic_Dialog_Row_Desc{kind, param, 2, -4294967295.0, 4294967295.0, 1.0, nullptr,
                                    nullptr, false, nullptr, nullptr, 0};
}
constexpr ZT_Logic_Dialog_Row_Desc zt_row_check(int param)
{
    return zt_row(ZT_Logic_Dialog_Row_Desc::k_check, param);
}
// A number row: decimals, range, step and suffix (null: none).
constexpr ZT_Logic_Dialog_Row_Desc zt_row_number(int param, int decimals = 2, double minimum = -4294967295.0,
                                                 double maximum = 4294967295.0, double step = 1.0,
                                                 const char *suffix = nullptr)
{
    return ZT_Logic_Dialog_Row_Desc{ZT_Logic_Dialog_Row_Desc::k_number, param, decimals, minimum, maximum,
                                    step, suffix, nullptr, false, nullptr, nullptr, 0};
}
// A choice of "|"-separated items, storing the index; translated or not.
constexpr ZT_Logic_Dialog_Row_Desc zt_row_choice(int param, const char *items, bool translated = false)
{
    return ZT_Logic_Dialog_Row_Desc{ZT_Logic_Dialog_Row_Desc::k_choice, param, 2, 0, 0, 1.0, nullptr,
                                    items, translated, nullptr, nullptr, 0};
}
// A choice whose text may also be typed; it stores the text.
constexpr ZT_Logic_Dialog_Row_Desc zt_row_editable_choice(int param, const char *items)
{
    ZT_Logic_Dialog_Row_Desc row = zt_row_choice(param, items);
    row.editable = true;
    return row;
}
constexpr ZT_Logic_Dialog_Row_Desc zt_row_text(int param)
{
    return zt_row(ZT_Logic_Dialog_Row_Desc::k_text, param);
}
constexpr ZT_Logic_Dialog_Row_Desc zt_row_masked_text(int param)
{
    return zt_row(ZT_Logic_Dialog_Row_Desc::k_masked_text, param);
}
// A caption (translated) and "|"-separated buttons (translated); id goes to
// the block with the button's index.
constexpr ZT_Logic_Dialog_Row_Desc zt_row_buttons(int id, const char *caption, const char *buttons)
{
    return ZT_Logic_Dialog_Row_Desc{ZT_Logic_Dialog_Row_Desc::k_buttons, id, 2, 0, 0, 1.0, nullptr,
                                    buttons, true, caption, nullptr, 0};
}
// A parameter without a row: it keeps its value.
constexpr ZT_Logic_Dialog_Row_Desc zt_row_hidden(int param)
{
    return zt_row(ZT_Logic_Dialog_Row_Desc::k_hidden, param);
}
// A parameter the dialog holds without showing it: the block sets it
// through the editor (a hidden line edit), Apply and OK store it.
constexpr ZT_Logic_Dialog_Row_Desc zt_row_held(int param)
{
    return zt_row(ZT_Logic_Dialog_Row_Desc::k_held, param);
}
// The row, enabled while the conditions hold.
constexpr ZT_Logic_Dialog_Row_Desc zt_row_enabled_when(ZT_Logic_Dialog_Row_Desc row,
                                                       const ZT_Logic_Row_Condition *conditions, int count)
{
    row.enable_when = conditions;
    row.enable_count = count;
    return row;
}
