/*
 * Builds a keypad dialog from a table of keys and edits a read-only line through it. Each button
 * handles its own click and changes the line it shares with the dialog, while OK and Cancel end
 * the dialog. m_str_result carries the text both ways: it fills the line when the dialog is shown,
 * and accept() writes the line back into it.
 */
#include "gui/classic/zt_dlg_keyboard.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

struct Dlg_Keyboard_Key {
    const char *text; // translated when tr is set
    bool tr;
    int key;
    // Grid cells. Row 1 belongs to the entry line across four columns, so a key placed there would
    // overlap it.
    int row, column, row_span, column_span;
};

const Dlg_Keyboard_Key k_dlg_keyboard_keys[] = {
    {QT_TRANSLATE_NOOP("CZT_Dlg_Keyboard", "Abbrechen"), true, CZT_Dlg_Keyboard::Key_Cancel, 0, 0, 1, 2},
    {QT_TRANSLATE_NOOP("CZT_Dlg_Keyboard", "OK"), true, CZT_Dlg_Keyboard::Key_Ok, 0, 2, 1, 2},
    {"7", false, Qt::Key_7, 2, 0, 1, 1},
    {"8", false, Qt::Key_8, 2, 1, 1, 1},
    {"9", false, Qt::Key_9, 2, 2, 1, 1},
    {"4", false, Qt::Key_4, 3, 0, 1, 1},
    {"5", false, Qt::Key_5, 3, 1, 1, 1},
    {"6", false, Qt::Key_6, 3, 2, 1, 1},
    {"1", false, Qt::Key_1, 4, 0, 1, 1},
    {"2", false, Qt::Key_2, 4, 1, 1, 1},
    {"3", false, Qt::Key_3, 4, 2, 1, 1},
    {"0", false, Qt::Key_0, 5, 0, 1, 2},
    // The comma key's code, showing a point.
    {".", false, Qt::Key_Comma, 5, 2, 1, 1},
    {"Del", false, Qt::Key_Delete, 3, 3, 1, 1},
    {"-", false, Qt::Key_Minus, 4, 3, 1, 1},
};

} // namespace

CZT_Dlg_Keyboard_Button::CZT_Dlg_Keyboard_Button(CZT_Dlg_Keyboard *dialog, const QString &text, int key,
                                                 QLineEdit *line)
    : QPushButton(text, dialog), m_key(key), m_line(line), m_dialog(dialog)
{
    setMinimumSize(60, 40);
    connect(this, &QPushButton::clicked, this, &CZT_Dlg_Keyboard_Button::slot_clicked);
}

void CZT_Dlg_Keyboard_Button::slot_clicked()
{
    m_line->deselect();
    if (m_key == CZT_Dlg_Keyboard::Key_Ok) {
        m_dialog->accept();
    } else if (m_key == CZT_Dlg_Keyboard::Key_Cancel) {
        m_dialog->reject();
    } else if (m_key == Qt::Key_Delete) {
        QString t = m_line->text();
        t.chop(1);
        m_line->setText(t);
    } else {
        // The first key replaces the text handed in and later ones append: with "12" shown, 7 then
        // 5 gives "75". Del clears the flag too, so Del then 5 gives "15".
        if (m_dialog->m_first_key)
            m_line->clear();
        // The label is appended, not the key code, so the comma key adds a point.
        m_line->setText(m_line->text() + text());
    }
    m_dialog->m_first_key = false;
    const int n = m_line->text().size();
    if (n > 0)
        m_line->setSelection(n - 1, 1);
}

CZT_Dlg_Keyboard::CZT_Dlg_Keyboard(QWidget *parent, const QString &text) : QDialog(parent)
{
    setWindowTitle(tr("Tastatur"));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(2, 2, 2, 2);
    m_grid->setSpacing(2);
    m_line = new QLineEdit(text, this);
    m_line->selectAll();
    m_line->setReadOnly(true);
    m_grid->addWidget(m_line, 1, 0, 1, 4);
    for (const Dlg_Keyboard_Key &k : k_dlg_keyboard_keys) {
        const QString label = k.tr ? tr(k.text) : QString::fromLatin1(k.text);
        auto *b = new CZT_Dlg_Keyboard_Button(this, label, k.key, m_line);
        if (k.key == Key_Ok || k.key == Key_Cancel) {
            // A dialog has one default button at a time, so OK, created after Cancel, ends up as
            // the default.
            b->setDefault(true);
            b->setAutoDefault(true);
        }
        m_grid->addWidget(b, k.row, k.column, k.row_span, k.column_span);
        m_buttons.append(b);
    }
}

// Compares the label as shown, so the two translated keys are found by their translated text; null
// when no key matches.
CZT_Dlg_Keyboard_Button *CZT_Dlg_Keyboard::button(const QString &text) const
{
    for (CZT_Dlg_Keyboard_Button *b : m_buttons)
        if (b->text() == text)
            return b;
    return nullptr;
}

// Replaces the text given to the constructor with m_str_result, so that must be set before the
// dialog is shown.
void CZT_Dlg_Keyboard::take_result()
{
    m_line->setText(m_str_result);
    m_line->selectAll();
    m_line->setFocus();
}

int CZT_Dlg_Keyboard::exec()
{
    take_result();
    return QDialog::exec();
}

void CZT_Dlg_Keyboard::showEvent(QShowEvent *event)
{
    take_result();
    QDialog::showEvent(event);
}

void CZT_Dlg_Keyboard::accept()
{
    // Stored before the base call ends the dialog, so the caller finds it once exec() returns;
    // Cancel leaves m_str_result as it was.
    m_str_result = m_line->text();
    QDialog::accept();
}

void CZT_Dlg_Keyboard::keyReleaseEvent(QKeyEvent *event)
{
    const int k = event->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        done(1);
    else if (k == Qt::Key_Escape)
        done(0);
    m_first_key = false;
}
