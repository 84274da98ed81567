// The alignment combo boxes of the page dialog and the control property
// panel: items "Links", "Zentriert", "Rechts" and "Oben", "Zentriert",
// "Unten" stand for Qt's alignment flags.
#pragma once

class QComboBox;

// Each combo box takes the item of the last of its flags that align holds;
// without one it keeps its item.
void show_align(int align, QComboBox *hor, QComboBox *ver);
// The flags of the two combo boxes' items; an item out of range adds none.
int read_align(const QComboBox *hor, const QComboBox *ver);
