// A modal numeric keypad as an ordinary dialog window: a read-only entry
// line and fifteen keys. The caller sets m_str_result before running it and
// reads it after exec() returned 1. Nothing in the program opens it; the
// controls use the in-page keypad.
#pragma once

#include <QDialog>
#include <QPushButton>

class QGridLayout;
class QLineEdit;
class CZT_Dlg_Keyboard;

class CZT_Dlg_Keyboard_Button : public QPushButton {
    Q_OBJECT
public:
    CZT_Dlg_Keyboard_Button(CZT_Dlg_Keyboard *dialog, const QString &text, int key, QLineEdit *line);

    int m_key;
    QLineEdit *m_line;
    CZT_Dlg_Keyboard *m_dialog;

public slots:
    void slot_clicked();
};

class CZT_Dlg_Keyboard : public QDialog {
    Q_OBJECT
public:
    enum Key_Code { Key_Ok = 2050, Key_Cancel = 2051 };

    CZT_Dlg_Keyboard(QWidget *parent, const QString &text);

    // The keys in creation order.
    QList<CZT_Dlg_Keyboard_Button *> buttons() const { return m_buttons; }
    CZT_Dlg_Keyboard_Button *button(const QString &text) const;

    bool m_first_key = true;
    QLineEdit *m_line = nullptr;
    QGridLayout *m_grid = nullptr;
    QString m_str_result;

public slots:
    int exec() override;
    void accept() override;

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void take_result();

    QList<CZT_Dlg_Keyboard_Button *> m_buttons;
};
