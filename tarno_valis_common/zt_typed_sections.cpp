/*
 * Watches a date or time field and its inner line edit, and picks the section that typed text
 * should go to. Mouse and focus events only update a remembered click state; the next key press
 * uses that state up and may select a section. The filter passes each event on, so the field
 * itself then handles the key, with the new selection in place.
 */
#include "tarno_valis_common/zt_typed_sections.h"

#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

class ZT_Typed_Sections : public QObject {
public:
    // The field is the parent and deletes this object with itself. If it has no line edit, the
    // filter does nothing.
    explicit ZT_Typed_Sections(QDateTimeEdit *field)
        : QObject(field), m_field(field), m_edit(field->findChild<QLineEdit *>())
    {
        field->installEventFilter(this);
        if (m_edit)
            m_edit->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_edit)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            if (watched == m_field) {
                // The focus comes with the press, before the release that completes the click, so
                // the state waits in focus_press. Focus by Tab leaves none.
                const bool by_mouse = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
                m_click = by_mouse ? Click::focus_press : Click::none;
            }
            break;
        case QEvent::FocusOut:
            if (watched == m_field)
                m_click = Click::none;
            break;
        case QEvent::MouseButtonRelease:
            if (watched == m_edit && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                m_click = m_click == Click::focus_press ? Click::first : Click::at_caret;
            break;
        case QEvent::KeyPress:
            if (watched == m_field)
                key_pressed(static_cast<QKeyEvent *>(event));
            break;
        default:
            break;
        }
        return false;
    }

private:
    // focus_press: the press that brought the focus, its release to come;
    // first: that click; at_caret: a later click.
    enum class Click { none, focus_press, first, at_caret };

    void key_pressed(const QKeyEvent *key)
    {
        switch (key->key()) {
        // Returns before the click is forgotten, so Shift followed by a character still counts as
        // the first key.
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            return; // the modifier of the key to come
        default:
            break;
        }
        const Click click = m_click;
        // Other keys use the click up even if they type nothing: after an arrow key, Qt's own
        // section stays.
        m_click = Click::none;
        const QString text = key->text();
        // Shortcuts such as Ctrl+C are not typing; digits from the keypad are, so that modifier is
        // let through.
        if (text.isEmpty() || !text.at(0).isPrint() ||
            (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
            return;
        if (m_edit->hasSelectedText()) {
            // A partial selection is left to Qt, as is a field with one section.
            if (m_field->sectionCount() > 1 && m_edit->selectedText() == m_edit->text())
                m_field->setSelectedSection(m_field->sectionAt(0));
        } else if (click == Click::first) {
            m_field->setSelectedSection(m_field->sectionAt(0));
        } else if (click == Click::at_caret) {
            m_field->setSelectedSection(m_field->currentSection());
        }
    }

    QDateTimeEdit *m_field;
    QLineEdit *m_edit;
    // The click into the field since the last key.
    Click m_click = Click::none;
};

} // namespace

void zt_typed_sections(QDateTimeEdit *field)
{
    if (field)
        new ZT_Typed_Sections(field);
}

void zt_take_typed(QWidget *root)
{
    if (!root)
        return;
    // findChildren returns descendants without root itself, so root is handled separately.
    if (auto *field = qobject_cast<QDateTimeEdit *>(root))
        field->interpretText();
    for (QDateTimeEdit *field : root->findChildren<QDateTimeEdit *>())
        field->interpretText();
}
