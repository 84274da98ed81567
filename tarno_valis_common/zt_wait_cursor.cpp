/*
 * Counts nested wait requests and puts the wait or arrow cursor on the window that the registered
 * function returns at that moment.
 */
#include "tarno_valis_common/zt_wait_cursor.h"

#include <QWidget>

namespace {
int g_wait_cursor_count = 0;
QWidget *(*g_wait_cursor_window)() = nullptr;

QWidget *wait_cursor_window()
{
    return g_wait_cursor_window ? g_wait_cursor_window() : nullptr;
}
}

void set_wait_cursor_window(QWidget *(*current_window)())
{
    g_wait_cursor_window = current_window;
}

void push_wait_cursor()
{
    ++g_wait_cursor_count;
    if (QWidget *w = wait_cursor_window())
        w->setCursor(Qt::WaitCursor);
}

void pop_wait_cursor()
{
    --g_wait_cursor_count;
    // A pop without a push leaves 0, so the next push counts 1 again.
    if (g_wait_cursor_count < 0)
        g_wait_cursor_count = 0;
    QWidget *w = wait_cursor_window();
    if (g_wait_cursor_count == 0 && w)
        w->setCursor(Qt::ArrowCursor);
}

int wait_cursor_depth()
{
    return g_wait_cursor_count;
}
