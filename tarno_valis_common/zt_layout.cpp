/*
 * Moves and resizes groups of widgets directly. The align and equal-size functions differ only in
 * the small step they hand to a shared loop, which applies it to each widget except the reference.
 * Centring works on each widget against its own parent, and the raster functions sort a copy of
 * the list and spread it evenly. Positions are relative to the parent, so edges line up only among
 * widgets of one parent.
 */
#include "tarno_valis_common/zt_layout.h"

#include <QWidget>

#include <utility>

namespace {

QWidget *layout_reference(QWidget *reference, const QList<QWidget *> &widgets)
{
    return reference ? reference : (widgets.isEmpty() ? nullptr : widgets.first());
}

// Null entries are skipped. Without a reference the list's first entry serves, and if that is null
// or the list is empty, nothing happens.
template <typename Place>
void layout_each_but_reference(QWidget *reference, const QList<QWidget *> &widgets, Place place)
{
    QWidget *ref = layout_reference(reference, widgets);
    if (!ref)
        return;
    for (QWidget *w : widgets)
        if (w && w != ref)
            place(ref, w);
}

// An exchange sort whose inner loop starts at 0 on purpose: after pass i the first i + 1 entries
// are ascending. 3, 1, 2 stays as it is in the first pass, then becomes 1, 3, 2 and finally 1, 2,
// 3. Turning the comparison round would sort descending. The entries must not be null, as coord
// reads each one.
template <typename Coord>
void layout_sort_widgets(QList<QWidget *> &widgets, Coord coord)
{
    const int n = widgets.size();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (coord(widgets[i]) < coord(widgets[j]))
                std::swap(widgets[i], widgets[j]);
}

int layout_parent_width(QWidget *w)
{
    return w->parentWidget() ? w->parentWidget()->width() : 0;
}

int layout_parent_height(QWidget *w)
{
    return w->parentWidget() ? w->parentWidget()->height() : 0;
}

} // namespace

void layout_same_left(QWidget *reference, QList<QWidget *> widgets)
{
    layout_each_but_reference(reference, widgets, [](QWidget *ref, QWidget *w) { w->move(ref->x(), w->y()); });
}

void layout_same_top(QWidget *reference, QList<QWidget *> widgets)
{
    layout_each_but_reference(reference, widgets, [](QWidget *ref, QWidget *w) { w->move(w->x(), ref->y()); });
}

void layout_same_right(QWidget *reference, QList<QWidget *> widgets)
{
    layout_each_but_reference(reference, widgets, [](QWidget *ref, QWidget *w) {
        // The right edge stays common while widths differ: a reference at 10 with width 100 puts a
        // widget of width 30 at 80.
        w->move(ref->x() + ref->geometry().width() - w->geometry().width(), w->y());
    });
}

void layout_same_bottom(QWidget *reference, QList<QWidget *> widgets)
{
    layout_each_but_reference(reference, widgets, [](QWidget *ref, QWidget *w) {
        // The same for the bottom edge: y 20 and height 60 put a widget of height 25 at 55.
        w->move(w->x(), ref->y() + ref->geometry().height() - w->geometry().height());
    });
}

void layout_same_width(QWidget *reference, QList<QWidget *> widgets)
{
    layout_each_but_reference(reference, widgets, [](QWidget *ref, QWidget *w) {
        // The widget's own minimum and maximum size still limit the result.
        w->resize(ref->geometry().width(), w->geometry().height());
    });
}

void layout_same_height(QWidget *reference, QList<QWidget *> widgets)
{
    layout_each_but_reference(reference, widgets, [](QWidget *ref, QWidget *w) {
        w->resize(w->geometry().width(), ref->geometry().height());
    });
}

void layout_same_size(QWidget *reference, QList<QWidget *> widgets)
{
    layout_each_but_reference(reference, widgets, [](QWidget *ref, QWidget *w) {
        w->resize(ref->geometry().width(), ref->geometry().height());
    });
}

void layout_center_hor(QWidget *reference, QList<QWidget *> widgets)
{
    (void)reference;
    // A parent 200 wide and a widget 50 wide give x = 100 - 25 = 75. A widget without a parent is
    // centred on 0, as the parent's width then counts as 0.
    for (QWidget *w : widgets)
        if (w)
            w->move(layout_parent_width(w) / 2 - w->geometry().width() / 2, w->y());
}

void layout_center_ver(QWidget *reference, QList<QWidget *> widgets)
{
    (void)reference;
    for (QWidget *w : widgets)
        if (w)
            w->move(w->x(), layout_parent_height(w) / 2 - w->geometry().height() / 2);
}

void sort_widgets_by_x(QList<QWidget *> &widgets)
{
    layout_sort_widgets(widgets, [](QWidget *w) { return w->x(); });
}

void sort_widgets_by_y(QList<QWidget *> &widgets)
{
    layout_sort_widgets(widgets, [](QWidget *w) { return w->y(); });
}

void layout_raster_hor(QWidget *reference, QList<QWidget *> widgets)
{
    (void)reference;
    // Nulls go before the count and the sort, which would read through them.
    widgets.removeAll(nullptr);
    const int n = widgets.size();
    // The two outer widgets define the range, so with fewer than three there is nothing to spread.
    if (n < 3)
        return;
    sort_widgets_by_x(widgets);
    // Measured between left edges, not gaps, so widgets of different widths get equal edge
    // distances but unequal gaps.
    const float span = float(widgets.last()->x()) - float(widgets.first()->x());
    if (span <= 0.0f)
        return;
    const float step = span / float(n - 1);
    // The position is kept as a float and cut only when used, so rounding does not add up: five
    // widgets from 0 to 10 have step 2.5 and land on 0, 2, 5, 7 and 10.
    float f = float(widgets.first()->x());
    // All widgets also move to the top of the leftmost one.
    const int top = widgets.first()->y();
    for (QWidget *w : qAsConst(widgets)) {
        w->move(int(f), top);
        f += step;
    }
}

void layout_raster_ver(QWidget *reference, QList<QWidget *> widgets)
{
    (void)reference;
    widgets.removeAll(nullptr);
    const int n = widgets.size();
    if (n < 3)
        return;
    // The list is a copy, so the caller's order stays untouched.
    sort_widgets_by_y(widgets);
    const float span = float(widgets.last()->y()) - float(widgets.first()->y());
    if (span <= 0.0f)
        return;
    const float step = span / float(n - 1);
    float f = float(widgets.first()->y());
    // Here the topmost widget gives the common left edge.
    const int left = widgets.first()->x();
    for (QWidget *w : qAsConst(widgets)) {
        w->move(left, int(f));
        f += step;
    }
}
