/*
 * Sizes a dialog around its scroll areas: first each area gets the minimum width its contents
 * need, then the dialog takes its layout's minimum size, and last it grows by the height the areas
 * still hide, within limits set by the screen. An event filter owned by the dialog repeats the
 * whole fit on each show and the width step whenever an area's contents ask for a new layout.
 */
#include "tarno_valis_common/zt_dialog_fit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>

namespace {

// Room kept free on the screen for the window frame and title bar.
constexpr int k_fit_frame_room = 48;

// Prefers the screen of the dialog's own window, then that of its parent's window, since a dialog
// not yet shown may have no native window. Without any screen the rectangle is invalid and the
// caller skips its screen limits.
QRect fit_screen_area(const QWidget *w)
{
    QScreen *screen = nullptr;
    if (const QWidget *top = w->window()) {
        if (top->windowHandle())
            screen = top->windowHandle()->screen();
        if (!screen && top->parentWidget() && top->parentWidget()->window()->windowHandle())
            screen = top->parentWidget()->window()->windowHandle()->screen();
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Makes the area as wide as its contents' layout needs; true when it changed.
bool fit_scroll_area_width(QScrollArea *area)
{
    QWidget *content = area->widget();
    if (!content || !content->layout())
        return false;
    // The frame counts on both sides, and room for the vertical scroll bar is kept even while it
    // is hidden, so its appearance does not narrow the contents.
    int need = content->layout()->totalMinimumSize().width() + 2 * area->frameWidth();
    if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        need += area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    // The minimum is only raised; contents that get narrower later leave it as it is.
    if (area->minimumWidth() >= need)
        return false;
    area->setMinimumWidth(need);
    return true;
}

// Height the area's contents need at the area's present width.
int fit_content_height(QScrollArea *area)
{
    QWidget *content = area->widget();
    if (!content || !content->layout())
        return 0;
    QLayout *l = content->layout();
    const int w = area->viewport()->width();
    // Wrapped text gets taller as it gets narrower, so the height must be asked for at the real
    // viewport width.
    return l->hasHeightForWidth() ? l->totalHeightForWidth(w) : l->totalMinimumSize().height();
}

// Watches only the scroll areas that exist and have their content widget when it is built, so the
// dialog must be filled before that. The dialog is its parent and deletes it.
class ZT_Dialog_Fitter : public QObject {
public:
    explicit ZT_Dialog_Fitter(QDialog *dlg) : QObject(dlg), m_dlg(dlg)
    {
        dlg->installEventFilter(this);
        for (QScrollArea *area : dlg->findChildren<QScrollArea *>())
            if (area->widget())
                area->widget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dlg && event->type() == QEvent::Show) {
            zt_fit_dialog(m_dlg);
        } else if (watched != m_dlg && event->type() == QEvent::LayoutRequest) {
            for (QScrollArea *area : m_dlg->findChildren<QScrollArea *>())
                if (area->widget() == watched)
                    fit_scroll_area_width(area);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog *m_dlg;
};

} // namespace

void zt_fit_dialog(QDialog *dlg)
{
    if (!dlg || !dlg->layout())
        return;
    // Applies style and font first, because the size hints depend on them.
    dlg->ensurePolished();
    const QList<QScrollArea *> areas = dlg->findChildren<QScrollArea *>();
    for (QScrollArea *area : areas) {
        if (area->widget() && area->widget()->layout())
            area->widget()->layout()->activate();
        fit_scroll_area_width(area);
    }
    // Must follow the loop above, so that the dialog's own minimum includes the new area widths.
    dlg->layout()->activate();
    const QRect screen = fit_screen_area(dlg);
    QSize size = dlg->size().expandedTo(dlg->minimumSizeHint());
    if (size != dlg->size()) {
        dlg->resize(size);
        // Lays out at the new size now; the viewport sizes measured below would otherwise be the
        // old ones.
        dlg->layout()->activate();
    }
    // Taller, so that no scroll area hides a part of its contents.
    int extra = 0;
    for (QScrollArea *area : areas)
        if (area->isVisibleTo(dlg))
            extra += qMax(0, fit_content_height(area) - area->viewport()->height());
    if (extra > 0) {
        int h = size.height() + extra;
        // With a usable screen height of 800, a wish for 900 from a height of 600 ends at 752; a
        // dialog already 780 high stays at 780.
        if (screen.isValid())
            h = qMin(h, qMax(size.height(), screen.height() - k_fit_frame_room));
        size.setHeight(h);
    }
    if (screen.isValid())
        size.setWidth(qMin(size.width(), qMax(dlg->minimumWidth(), screen.width())));
    if (size != dlg->size())
        dlg->resize(size);
}

void zt_keep_dialog_fitted(QDialog *dlg)
{
    static const char k_fitted[] = "zt_dialog_fitted";
    if (!dlg || dlg->property(k_fitted).toBool())
        return;
    // The property marks the dialog, so a repeated call adds no second filter.
    dlg->setProperty(k_fitted, true);
    new ZT_Dialog_Fitter(dlg);
}
