// Program-wide wait cursor on the main window; pairs nest, so the arrow comes
// back with the outermost release.
#pragma once

void push_wait_cursor();
void pop_wait_cursor();
// Current nesting depth (never below 0).
int wait_cursor_depth();
