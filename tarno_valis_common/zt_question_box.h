// A question box whose Escape key and close button decide nothing: both
// answer Cancel, also when the box shows no Cancel button (a "Nein" that
// discards edits is given only by its button).
#pragma once

#include <QMessageBox>

class ZT_Question_Box : public QMessageBox {
public:
    ZT_Question_Box(const QString &title, const QString &text, StandardButtons buttons, QWidget *parent = nullptr);
    // Runs the box: the button clicked, or Cancel for Escape or the close.
    StandardButton ask();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};
