/*
 * Counts open requests so that an inner release keeps the wait cursor; the count moves even
 * without a main window.
 */
#include "shell/zt_wait_cursor.h"

#include "shell/zt_forgel_main.h"

namespace {
int g_wait_cursor_count = 0;
}

void push_wait_cursor()
{
    ++g_wait_cursor_count;
    if (g_main_window)
        g_main_window->setCursor(Qt::WaitCursor);
}

void pop_wait_cursor()
{
    --g_wait_cursor_count;
    // A surplus pop is absorbed, so the next push starts at 1.
    if (g_wait_cursor_count < 0)
        g_wait_cursor_count = 0;
    if (g_wait_cursor_count == 0 && g_main_window)
        g_main_window->setCursor(Qt::ArrowCursor);
}

int wait_cursor_depth()
{
    return g_wait_cursor_count;
}
