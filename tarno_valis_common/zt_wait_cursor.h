// Program-wide wait cursor on the main window; pairs nest, so the arrow comes
// back with the outermost release.
#pragma once

class QWidget;

void push_wait_cursor();
void pop_wait_cursor();
// Current nesting depth (never below 0).
int wait_cursor_depth();

// Where the cursor is shown: the main window of the moment (null: none).
// The main-window base sets it once; until then the cursor is only counted.
void set_wait_cursor_window(QWidget *(*current_window)());
