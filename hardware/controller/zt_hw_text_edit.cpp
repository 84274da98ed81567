/*
 * Lifts the length limit before setting the text, because setText cuts whatever exceeds the limit
 * then in force.
 */
#include "hardware/controller/zt_hw_text_edit.h"

#include <QLineEdit>
#include <limits>

void zt_hw_whole_text(QLineEdit *edit)
{
    edit->setMaxLength(std::numeric_limits<int>::max());
}

QLineEdit *zt_hw_text_edit(const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    zt_hw_whole_text(edit);
    edit->setText(text);
    return edit;
}
