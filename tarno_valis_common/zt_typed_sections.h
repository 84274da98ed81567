// Typing into a date or time field after a click or a select-all. Qt's field
// takes a digit only into a selected section or one that is not full, and
// only the keyboard's focus selects a section: after a click the caret stands
// in a full section, after Ctrl+A the whole text is selected, and typed
// digits are dropped. With this, the first key typed after the click that
// brought the focus into the field starts at the first section (as after
// Tab), after a later click at the section under the caret, and over the
// whole text at the first section; Qt then moves on from section to section
// as the digits fill them.
#pragma once

class QDateTimeEdit;
class QWidget;

void zt_typed_sections(QDateTimeEdit *field);

// Takes what is typed into the date and time fields of root (root itself
// included) as leaving the field does, a half-typed section too: for a
// command that uses their values while the focus may still be in one.
void zt_take_typed(QWidget *root);
