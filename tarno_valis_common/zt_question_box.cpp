/*
 * Routes Escape and the close button to done with Cancel, without a button click, and ask tells
 * the two kinds of ending apart.
 */
#include "tarno_valis_common/zt_question_box.h"

#include <QCloseEvent>
#include <QKeyEvent>

ZT_Question_Box::ZT_Question_Box(const QString &title, const QString &text, StandardButtons buttons,
                                 QWidget *parent)
    : QMessageBox(QMessageBox::Question, title, text, buttons, parent)
{
    // Markup characters in the text appear literally.
    setTextFormat(Qt::PlainText);
}

QMessageBox::StandardButton ZT_Question_Box::ask()
{
    const int result = exec();
    // No clicked button means that done ended the box, so its result code is the answer.
    return clickedButton() ? standardButton(clickedButton()) : static_cast<StandardButton>(result);
}

void ZT_Question_Box::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        done(QMessageBox::Cancel);
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void ZT_Question_Box::closeEvent(QCloseEvent *event)
{
    event->accept();
    done(QMessageBox::Cancel);
}
