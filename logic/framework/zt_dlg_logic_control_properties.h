// The parameter dialog of the logic blocks: a block's fixed settings and
// one editor row per parameter the block adds.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class CZT_Logic_Control;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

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
        // What the widget showed after loading: a row still showing it is
        // left as stored, so a value the widget cannot show is not rewritten.
        QString m_loaded;
    };

    explicit CZT_Dlg_Logic_Control_Properties(CZT_Logic_Control *block);
    ~CZT_Dlg_Logic_Control_Properties() override;

    void add_row(QWidget *label, QWidget *editor);
    QCheckBox *add_check_box(int index);
    QDoubleSpinBox *add_double_spin_box(int index);
    QComboBox *add_combo_box(int index);
    QLineEdit *add_line_edit(int index);

    QString param_caption(int index) const;
    QString param_value(int index) const;
    void set_param_value(int index, const QString &text);
    void set_param_caption(int index, const QString &text);

    // Loads the rows and sizes the parameter frame; exec does it first.
    void load_rows();
    // Height of one parameter row.
    static int row_height();
    int exec() override;

    const QList<_editor> &editors() const { return m_list_editor; }
    QWidget *param_frame() const;

public slots:
    void on_m_pushButton_Apply_clicked();
    void on_m_pushButton_Ok_clicked();
    void on_m_pushButton_Cancel_clicked();
    void slot_checkbox_stateChanged(int state);
    void slot_spinbox_valueChanged(double value);

private:
    QString widget_text(const _editor &row) const;

    Ui::CZT_Dlg_Logic_Control_Properties *ui;
    CZT_Logic_Control *m_control;
    QList<_editor> m_list_editor;
    int m_row = 0;
};
