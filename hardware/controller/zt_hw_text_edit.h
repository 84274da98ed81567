// Line edits of record texts. A line edit keeps only its first 32767
// characters unless told otherwise, while a record text is as long as the
// record holds it: these edits take any length, so that showing a page and
// storing it again cuts no name.
#pragma once

class QLineEdit;
class QString;
class QWidget;

// The edit takes texts of any length.
void zt_hw_whole_text(QLineEdit *edit);
// A new such edit holding text.
QLineEdit *zt_hw_text_edit(const QString &text, QWidget *parent = nullptr);
