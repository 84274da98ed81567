// Dialogs at least as large as their layout needs in every language: a scroll
// area is kept as wide as its contents need (it never scrolls sideways), and
// on showing, the dialog grows so that its scroll areas show all of their
// contents where the screen has room.
#pragma once

class QDialog;

// Fits the dialog once (it only ever grows).
void zt_fit_dialog(QDialog *dlg);
// Fits the dialog on every show and keeps its scroll areas wide enough while
// their contents change (texts set later, another page shown).
void zt_keep_dialog_fitted(QDialog *dlg);
