// The editor rows of the control property panel: each wraps one standard
// editor and re-emits its signal with the row itself, so that one panel slot
// serves every row of a kind and learns the parameter from the row.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

class CZT_Gui_Control;
class QLabel;
class QSpinBox;
class QTreeWidgetItem;

// One parameter row of the panel: its tree item, editor kind (1 to 9) and
// the parameter's index in the shown control's list.
struct Property_Row {
    QTreeWidgetItem *item = nullptr;
    int kind = 0;
    int param = 0;
    bool read_only = false;
};

class CZT_Dlg_GUI_Control_Properties_Checkbox : public QCheckBox {
    Q_OBJECT
public:
    CZT_Dlg_GUI_Control_Properties_Checkbox(const QString &text, QWidget *parent, Property_Row *row);
    Property_Row *m_row;
signals:
    void clicked(CZT_Dlg_GUI_Control_Properties_Checkbox *cb);
private slots:
    void slot_clicked();
};

class CZT_Dlg_GUI_Control_Properties_SpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    CZT_Dlg_GUI_Control_Properties_SpinBox(QWidget *parent, Property_Row *row);
    Property_Row *m_row;
signals:
    void valueChanged(CZT_Dlg_GUI_Control_Properties_SpinBox *sb);
private slots:
    void slot_valueChanged(double);
};

class CZT_Dlg_GUI_Control_Properties_ComboBox : public QComboBox {
    Q_OBJECT
public:
    CZT_Dlg_GUI_Control_Properties_ComboBox(QWidget *parent, Property_Row *row);
    Property_Row *m_row;
signals:
    void currentIndexChanged(CZT_Dlg_GUI_Control_Properties_ComboBox *cb);
    void editTextChanged(CZT_Dlg_GUI_Control_Properties_ComboBox *cb);
private slots:
    void slot_currentIndexChanged(int);
    void slot_editTextChanged(QString);
};

class CZT_Dlg_GUI_Control_Properties_LineEdit : public QLineEdit {
    Q_OBJECT
public:
    CZT_Dlg_GUI_Control_Properties_LineEdit(QWidget *parent, Property_Row *row);
    Property_Row *m_row;
signals:
    // On every change of the text, not only when editing ends.
    void editingFinished(CZT_Dlg_GUI_Control_Properties_LineEdit *le);
    // Return, Enter or the focus leaving, whatever the input mask thinks of
    // the text.
    void editing_ended(CZT_Dlg_GUI_Control_Properties_LineEdit *le);
protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
private slots:
    void slot_textChanged(QString);
};

class CZT_Dlg_GUI_Control_Properties_Color : public QFrame {
    Q_OBJECT
public:
    CZT_Dlg_GUI_Control_Properties_Color(QWidget *parent, Property_Row *row);
    void set_color_name(const QString &name);
    QLabel *swatch() const { return m_swatch; }
    Property_Row *m_row;
signals:
    void clicked(CZT_Dlg_GUI_Control_Properties_Color *c);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_swatch;
};

class CZT_Dlg_GUI_Control_Properties_Image : public QFrame {
    Q_OBJECT
public:
    CZT_Dlg_GUI_Control_Properties_Image(QWidget *parent, Property_Row *row, const QString &tooltip);
    QLabel *new_icon() const { return m_new; }
    QLabel *del_icon() const { return m_del; }
    Property_Row *m_row;
signals:
    void add_clicked(CZT_Dlg_GUI_Control_Properties_Image *i);
    void del_clicked(CZT_Dlg_GUI_Control_Properties_Image *i);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_new;
    QLabel *m_del;
};

class CZT_Dlg_GUI_Control_Properties_Frame : public QFrame {
    Q_OBJECT
public:
    CZT_Dlg_GUI_Control_Properties_Frame(QWidget *parent, Property_Row *row);
    // From the control's text of the row's parameter (the page's default
    // frame for a text of fewer than six fields).
    void load_from_control(CZT_Gui_Control *control);
    // width;left;right;top;bottom;#rrggbb of the present state.
    QString frame_text() const;
    bool blocked() const { return m_blocked; }
    void set_blocked(bool blocked) { m_blocked = blocked; }
    QLabel *swatch() const { return m_swatch; }
    QSpinBox *width_box() const { return m_width; }
    QCheckBox *side_box(int n) const { return m_sides[n]; } // left, right, top, bottom
    Property_Row *m_row;
    QColor m_color;
signals:
    void changed(CZT_Dlg_GUI_Control_Properties_Frame *w);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void slot_changed(int);
    void slot_clicked();

private:
    QLabel *m_swatch;
    QSpinBox *m_width;
    QCheckBox *m_sides[4];
    bool m_blocked = false;
};

class CZT_Dlg_GUI_Control_Properties_Button : public QToolButton {
    Q_OBJECT
public:
    CZT_Dlg_GUI_Control_Properties_Button(const QString &text, QWidget *parent, Property_Row *row);
    Property_Row *m_row;
signals:
    void clicked(CZT_Dlg_GUI_Control_Properties_Button *b);
private slots:
    void slot_clicked();
};
