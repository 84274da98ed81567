/*
 * Places, frames and draws the popups and keeps track of which are shown. place_centered stores
 * the fraction and square flag and sets the geometry from the page; a resize places the popup
 * again from these two and recomputes the title and close rectangles. cell_rect and cell_rect_f
 * divide what is left below the title, so size and frame must be set before cells are taken.
 * Showing enters the popup in the shown set and takes the focus; leave_shown undoes the entry,
 * from the hide event or the destructor. The draw operations restore the painter, so a caller's
 * settings outlive them.
 */
#include "gui/tiles/zt_gui_control_popup_base.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_popup_input_guard.h"
#include "tarno_valis_common/zt_globals.h"

namespace {
// Popups shown right now.
QSet<CZT_Gui_Control_Popup_Base *> &popup_base_shown()
{
    // Built on first use. The set holds plain pointers, so each popup must take itself out before
    // it is gone; leave_shown does this, from the destructor as well.
    static QSet<CZT_Gui_Control_Popup_Base *> shown;
    return shown;
}
} // namespace

namespace {
// The owner's page; an owner without one holds the popup itself, so that no
// popup becomes a window of its own.
QWidget *popup_base_parent(CZT_Gui_Control *owner)
{
    if (!owner)
        return nullptr;
    if (owner->m_container)
        return owner->m_container;
    return owner;
}
} // namespace

CZT_Gui_Control_Popup_Base::CZT_Gui_Control_Popup_Base(CZT_Gui_Control *owner)
    : QWidget(popup_base_parent(owner)), m_owner(owner), m_page(owner ? owner->m_container : nullptr)
{
    if (m_owner)
        m_owner->add_popup(this);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    // An explicit hide keeps Qt from showing this child along with its parent when the page itself
    // is shown.
    hide();
}

CZT_Gui_Control_Popup_Base::~CZT_Gui_Control_Popup_Base()
{
    // A popup deleted while shown gets no hideEvent of this class, because QWidget's destructor
    // runs after this part is gone. The set and the flags are therefore cleared here.
    leave_shown();
    if (m_owner)
        m_owner->remove_popup(this);
}

int CZT_Gui_Control_Popup_Base::shown_count()
{
    return popup_base_shown().size();
}

// The only place popups reach the window's host.
ZT_Gui_Host *CZT_Gui_Control_Popup_Base::host() const
{
    // m_owner is null for a popup built without an owner and after clear_owner; gui_host() stands
    // in then.
    return m_owner ? m_owner->host() : gui_host();
}

CZT_Gui_Control_Container *CZT_Gui_Control_Popup_Base::page() const
{
    return m_page.data();
}

QFont CZT_Gui_Control_Popup_Base::owner_font() const
{
    return m_owner ? m_owner->m_font : font();
}

void CZT_Gui_Control_Popup_Base::close_popup()
{
    hide();
}

void CZT_Gui_Control_Popup_Base::accept_popup()
{
    hide();
}

void CZT_Gui_Control_Popup_Base::layout_frame(QSize size)
{
    // The unrounded t places the close box and the rounded n sizes it. For 640 x 410, t is 32.8
    // and n is 32: the title covers rows 0 to 31, and the box starts at int(607.2) = 607 and ends
    // at 638, one pixel before the right edge.
    const float t = 0.08f * float(std::min(size.width(), size.height()));
    const int n = int(t);
    m_rect_title = QRect(QPoint(0, 0), QPoint(size.width() - 1, n - 1));
    const int left = int(float(size.width()) - t);
    m_rect_close = QRect(QPoint(left, 0), QPoint(left + n - 1, n - 1));
}

void CZT_Gui_Control_Popup_Base::place_centered(float fraction, bool square)
{
    m_size_fraction = fraction;
    m_square = square;
    CZT_Gui_Control_Container *c = m_page.data();
    double width = 0, height = 0;
    int left = 0, top = 0;
    // App mode measures the live container, with its zoom taken out of the width. The other branch
    // uses the page's configured size, or 1024 x 576 without a page. There, a fraction of 0.5
    // gives 512 x 288 at (256, 144), and with the square flag 288 x 288 at (368, 144).
    if (host()->app_mode() && c) {
        const double wc = c->width();
        // A zoom of 0 or below counts as 1, which keeps the divisions below defined.
        const double z = c->m_zoom > 0 ? double(c->m_zoom) : 1.0;
        const double wb = wc / z;
        // A portrait page in a scroll area can be taller than its viewport, so the height comes
        // from the viewport and not from the container.
        const bool portrait = c->m_page.m_page_orientation == 1 && c->m_scroll_area;
        const int hs = c->m_scroll_area ? c->m_scroll_area->viewport()->height() : c->height();
        const double hb = portrait ? double(hs) : c->height() / z;
        width = fraction * wb;
        height = fraction * hb;
        if (square)
            width = height = std::min(width, height);
        if (portrait) {
            left = int(int(wc) / 2 - width / 2);
            top = int(hs / 2 - height / 2);
        } else {
            left = int(wb / 2 - width / 2);
            top = int(hb / 2 - height / 2);
        }
    } else {
        const int wp = c ? c->m_page.m_width : 1024;
        const int hp = c ? c->m_page.m_height : 576;
        width = double(fraction) * wp;
        height = double(fraction) * hp;
        if (square)
            width = height = std::min(width, height);
        left = int(wp / 2 - width / 2);
        top = int(hp / 2 - height / 2);
    }
    // The popup's coordinates start at the container's corner, not at the visible part. Without
    // the scroll offsets it would lie at the top of a scrolled page, out of view.
    if (c && c->m_scroll_area) {
        left += c->m_scroll_area->horizontalScrollBar()->value();
        top += c->m_scroll_area->verticalScrollBar()->value();
    }
    // At least one pixel each way, so that a tiny fraction still leaves a valid geometry.
    setGeometry(left, top, std::max(1, int(width)), std::max(1, int(height)));
}

void CZT_Gui_Control_Popup_Base::show_popup(bool visible, float fraction, bool square)
{
    if (!visible) {
        hide();
        return;
    }
    // Placed before it is shown, so that it does not appear at its former position first. The page
    // may have been scrolled or resized since the last time.
    place_centered(fraction, square);
    show();
    raise();
}

void CZT_Gui_Control_Popup_Base::set_grid(int columns, int rows, float default_margin)
{
    // At least one column and one row, because the cell functions divide by both counts.
    m_grid_columns = std::max(1, columns);
    m_grid_rows = std::max(1, rows);
    m_default_margin = default_margin;
}

// Position and size are cut to whole pixels separately, so neighbours can leave a gap: at width
// 512 with 5 columns a cell is 102.4 wide, column 2 covers 204 to 305 and column 3 starts at 307.
// The margin is a percentage of one cell, not of the span, and its larger side decides. For 500 x
// 540 with a 40 pixel title, 5 x 5 cells and margin 2, row 1, column 2 spanning two columns gives
// 202 to 397 across and 142 to 237 down.
QRect CZT_Gui_Control_Popup_Base::cell_rect(int row, int column, int row_span, int column_span, float margin)
{
    const int t = m_rect_title.isNull() ? 0 : m_rect_title.bottom() - m_rect_title.top() + 1;
    const float cw = float(width()) / float(m_grid_columns);
    const float rh = float(height() - t) / float(m_grid_rows);
    const int left = int(float(column) * cw);
    const int top = int(float(row) * rh + float(t));
    const int right = left + int(float(column_span) * cw) - 1;
    const int bottom = top + int(float(row_span) * rh) - 1;
    QRect r(QPoint(left, top), QPoint(right, bottom));
    float p = 0;
    if (margin > 0)
        p = margin;
    else if (m_default_margin > 0)
        p = m_default_margin;
    if (p > 0) {
        const int m = int(std::max(cw / 100.0f * p, rh / 100.0f * p));
        r.adjust(m, m, -m, -m);
    }
    return r;
}

// Nothing is rounded to whole pixels here, and spans may be fractions of a cell. The margin is
// taken off on both sides, so for a single cell 50 or more leaves a width and height of zero or
// less.
QRectF CZT_Gui_Control_Popup_Base::cell_rect_f(int row, int column, float row_span, float column_span, float margin)
{
    const int t = m_rect_title.isNull() ? 0 : m_rect_title.bottom() - m_rect_title.top() + 1;
    const float cw = float(width()) / float(m_grid_columns);
    const float rh = float(height() - t) / float(m_grid_rows);
    double x = column * cw;
    double y = t + row * rh;
    double w = column_span * cw;
    double h = row_span * rh;
    float p = 0;
    if (margin >= 0)
        p = margin;
    else if (m_default_margin > 0)
        p = m_default_margin;
    if (p > 0) {
        const double m = std::max(cw / 100.0 * p, rh / 100.0 * p);
        x += m;
        y += m;
        w -= 2 * m;
        h -= 2 * m;
    }
    return QRectF(x, y, w, h);
}

// For 200 x 100 at the origin and margin 10, the square has side 100 at (50, 0); 10 is taken off
// all round, which leaves side 80 at (60, 10). A negative margin enlarges the square.
QRectF CZT_Gui_Control_Popup_Base::square_rect(QRectF rect, float margin)
{
    double s = std::min(rect.width(), rect.height());
    double x = rect.x() + rect.width() / 2 - s / 2;
    double y = rect.y() + rect.height() / 2 - s / 2;
    if (margin != 0) {
        const double g = margin / 100.0 * s;
        x += g;
        y += g;
        s -= 2 * g;
    }
    return QRectF(x, y, s, s);
}

void CZT_Gui_Control_Popup_Base::draw_frame(QPainter *p, QColor frame, QColor background, QString title)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    const int w = width(), h = height();
    const int t = m_rect_title.isNull() ? 0 : m_rect_title.bottom() - m_rect_title.top() + 1;
    const double r = 0.035 * std::min(w, h);
    const QPen pen(frame.lighter(150), 2, Qt::SolidLine);
    p->setPen(pen);
    p->setBrush(background);
    p->drawRoundedRect(QRectF(1, 1, w - 2, h - 2), r, r);
    p->save();
    // The whole panel outline is drawn again in the frame colour but clipped to the title rows.
    // The bar thus follows the rounded upper corners and ends in a straight lower edge.
    p->setClipRect(QRect(0, 0, w, t));
    p->setBrush(frame);
    p->drawRoundedRect(QRectF(0, 0, w, h), r, r);
    p->restore();
    if (!title.isEmpty()) {
        // One trailing line break is dropped, so that it does not count as a second line. A break
        // that remains selects the smaller font: with a 40 pixel title, 16 instead of 20 pixels.
        if (title.endsWith(QLatin1Char('\n')))
            title.chop(1);
        QFont f = owner_font();
        f.setPixelSize(std::max(1, int(t * (title.contains(QLatin1Char('\n')) ? 0.4 : 0.5))));
        p->setFont(f);
        p->setPen(QPen(background, 2));
        const int dx = int(w * 0.05);
        p->drawText(QRect(dx, 0, w - dx, t), Qt::AlignLeft | Qt::AlignVCenter, title);
    }
    // Drawn last, so that the cross lies over a long title; the text rectangle reaches to the
    // right edge of the popup.
    draw_cross(p, background, m_rect_close, 0.3f);
    p->restore();
}

namespace {
// Each channel is made linear before it is weighted, since colour values do not grow in step with
// brightness. Alpha plays no part, so a translucent colour is rated as if it were opaque.
double relative_luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}
} // namespace

double CZT_Gui_Control_Popup_Base::contrast_ratio(const QColor &a, const QColor &b)
{
    const double la = relative_luminance(a), lb = relative_luminance(b);
    // The order of the colours does not matter. The 0.05 keeps the divisor above zero: equal
    // colours give 1, black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor CZT_Gui_Control_Popup_Base::readable_ink(const QColor &preferred, const QColor &ground)
{
    if (contrast_ratio(preferred, ground) >= k_title_contrast)
        return preferred;
    const QColor white(Qt::white), black(Qt::black);
    // The ratios of white and black against one ground multiply to 21, so the larger is at least
    // 4.58 and the fallback reaches k_title_contrast on any ground. White on a mid grey of 128 has
    // about 3.9 and is refused; black has about 5.3 and is taken. A tie gives white.
    return contrast_ratio(white, ground) >= contrast_ratio(black, ground) ? white : black;
}

void CZT_Gui_Control_Popup_Base::draw_button(QPainter *p, QRect r, QColor c1, QColor c2, QColor c3, QString text,
                                             bool active, int pen_width, float radius)
{
    // Goes through the virtual draw_button_f, so an override of that one also changes buttons
    // given in whole pixels.
    draw_button_f(p, QRectF(r.x(), r.y(), r.width(), r.height()), c1, c2, c3, text, active, pen_width, radius);
}

void CZT_Gui_Control_Popup_Base::draw_button_f(QPainter *p, QRectF r, QColor c1, QColor c2, QColor c3,
                                               QString text, bool active, int pen_width, float radius)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    // Inactive: c1 fills, c2 outlines and c3 writes. Active: c2 fills, and c1 both outlines and
    // writes, so c3 is not used.
    const QColor outline = active ? c1 : c2;
    const QColor fill = active ? c2 : c1;
    const QColor text_color = active ? c1 : c3;
    p->setPen(QPen(outline, pen_width, Qt::SolidLine));
    p->setBrush(fill);
    if (radius > 0)
        p->drawRoundedRect(r, radius, radius);
    else
        p->drawRect(r);
    if (!text.isEmpty()) {
        QFont f = owner_font();
        // The text height follows the button: at 50 pixels high, 22 for one line and 17 once the
        // text has a line break. At least 1, because Qt refuses a pixel size of 0.
        const int px = std::max(1, int(r.height() * (text.contains(QLatin1Char('\n')) ? 0.35 : 0.45)));
        f.setPixelSize(px);
        p->setFont(f);
        p->setPen(QPen(text_color, pen_width));
        p->drawText(r, Qt::AlignCenter, text);
    }
    p->restore();
}

void CZT_Gui_Control_Popup_Base::draw_cross(QPainter *p, QColor color, QRect r, float fraction)
{
    // The inset comes from the width and is applied to all four sides. A box of 40 with fraction
    // 0.3 loses 12 on each side, which leaves a cross of 16 drawn with a pen 3.2 wide. From a
    // fraction of 0.5 nothing is left and nothing is drawn.
    const int d = int(r.width() * fraction);
    const QRect s_r = r.adjusted(d, d, -d, -d);
    const int s = std::min(s_r.width(), s_r.height());
    if (s <= 0)
        return;
    const int left = int(s_r.left() + s_r.width() / 2 - s / 2.0);
    const int top = int(s_r.top() + s_r.height() / 2 - s / 2.0);
    p->save();
    p->setPen(QPen(color, 0.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->drawLine(QPoint(left, top), QPoint(left + s - 1, top + s - 1));
    p->drawLine(QPoint(left + s - 1, top), QPoint(left, top + s - 1));
    p->restore();
}

void CZT_Gui_Control_Popup_Base::draw_grid_overlay(QPainter *p)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setOpacity(0.7);
    p->setPen(QPen(Qt::lightGray, 1));
    QFont f = owner_font();
    // Labels read row/column, counted from 0 as cell_rect takes them. The margin of -1 selects the
    // default, so the outlines show the cells as derived popups get them with that value.
    f.setPixelSize(std::max(1, int(0.4 * cell_rect_f(0, 0, 1, 2, -1).height())));
    p->setFont(f);
    for (int row = 0; row < m_grid_rows; ++row) {
        for (int col = 0; col < m_grid_columns; ++col) {
            const QRect r = cell_rect(row, col, 1, 1, -1);
            p->drawRect(r);
            p->drawText(r, Qt::AlignCenter, QStringLiteral("%1/%2").arg(row).arg(col));
        }
    }
    p->restore();
}

void CZT_Gui_Control_Popup_Base::draw_arrow(QPainter *p, QRectF r, QColor color, int angle)
{
    p->save();
    p->setOpacity(1.0);
    p->setRenderHint(QPainter::Antialiasing, true);
    p->translate(r.center());
    p->rotate(angle);
    const double pw = 0.2 * std::min(r.width(), r.height());
    p->setPen(QPen(color, pw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    // The half size leaves room for the round pen ends. In 100 x 100 the pen is 20 wide and s is
    // min(80, 60) / 2 = 30, so the strokes run from (30, -30) over the tip at (-30, 0) to (30, 30)
    // about the centre, before the rotation.
    const int s = int(std::min(r.height() - pw, r.width() - 2 * pw) / 2);
    p->drawLine(QPoint(s, -s), QPoint(-s, 0));
    p->drawLine(QPoint(-s, 0), QPoint(s, s));
    p->restore();
}

void CZT_Gui_Control_Popup_Base::set_orientation_aware(bool aware)
{
    m_orientation_aware = aware;
    update();
}

int CZT_Gui_Control_Popup_Base::orientation() const
{
    if (!m_orientation_aware)
        return 2;
    // The operator window reports its own orientation. In the editor the shape of the page decides
    // instead; a square page, or none, counts as landscape.
    if (!host()->editor())
        return host()->orientation() == 1 ? 1 : 2;
    const CZT_Gui_Control_Container *c = m_page.data();
    return (c && c->width() < c->height()) ? 1 : 2;
}

bool CZT_Gui_Control_Popup_Base::event(QEvent *event)
{
    // The handlers run first, so that update_tick finds the popup in the state this event has left
    // it in.
    const bool taken = QWidget::event(event);
    // Shown, or a press, hold or drag may have started: the owner is ticked.
    if (zt_event_may_start_tick(event) && m_owner)
        m_owner->update_tick();
    return taken;
}

void CZT_Gui_Control_Popup_Base::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close_popup();
        event->accept();
        return;
    }
    // QWidget ignores the key, so Qt passes it on to the parent. Escape with a modifier goes this
    // way too.
    QWidget::keyPressEvent(event);
}

// QWidget's handler is not called: it would ignore the press, and Qt would hand it to the page
// beneath.
void CZT_Gui_Control_Popup_Base::mousePressEvent(QMouseEvent *event)
{
    raise();
    const QPoint pt = event->localPos().toPoint();
    if (m_rect_close.contains(pt) || m_rect_title.contains(pt))
        close_popup();
}

// Empty on purpose of the event flow: QWidget's own handler would ignore the release and let it
// travel to the parent.
void CZT_Gui_Control_Popup_Base::mouseReleaseEvent(QMouseEvent *event)
{
    (void)event;
}

void CZT_Gui_Control_Popup_Base::resizeEvent(QResizeEvent *event)
{
    // The geometry is worked out from the page and the stored values, not from the event. A size
    // set from elsewhere is therefore replaced, and the repeat ends as soon as the size no longer
    // changes.
    place_centered(m_size_fraction, m_square);
    layout_frame(event->size());
}

void CZT_Gui_Control_Popup_Base::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt can send further show events, for instance when a minimised window comes back. The flag
    // pairs one entry with one leave_shown.
    if (!m_counted_shown) {
        m_counted_shown = true;
        popup_base_shown().insert(this);
    }
    set_zt_popup_open(true);
    if (m_page)
        m_page->m_drag_scroll_blocked = true;
    layout_frame(size());
    raise();
    QWidget *focus = window()->focusWidget();
    // A focus already inside the popup stays where it is, such as on an input field of a derived
    // popup, and the remembered widget is not overwritten.
    if (focus != this && !isAncestorOf(focus)) {
        m_focus_before = focus;
        setFocus(Qt::OtherFocusReason);
    }
    ZT_Popup_Input_Guard::instance();
}

void CZT_Gui_Control_Popup_Base::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    end_press();
    leave_shown();
    QWidget *focus = window()->focusWidget();
    QWidget *back = m_focus_before.data();
    m_focus_before = nullptr;
    // The focus goes back only if the popup still holds it; a widget that has taken it meanwhile
    // keeps it. The former widget may be deleted, hidden or disabled by now, and is then passed
    // over.
    if ((focus == this || isAncestorOf(focus)) && back && back->isVisible() && back->isEnabled())
        back->setFocus(Qt::OtherFocusReason);
}

void CZT_Gui_Control_Popup_Base::leave_shown()
{
    if (!m_counted_shown)
        return;
    // Cleared first, so that a second call, such as the destructor's after a hide, returns at
    // once.
    m_counted_shown = false;
    if (ZT_Popup_Input_Guard *guard = ZT_Popup_Input_Guard::instance())
        guard->popup_hidden(this);
    popup_base_shown().remove(this);
    // One flag each: hiding any popup clears them, also while another one
    // is still shown.
    set_zt_popup_open(false);
    // Null as well while the page itself is being destroyed (its widget base
    // deletes the popups then).
    if (CZT_Gui_Control_Container *c = qobject_cast<CZT_Gui_Control_Container *>(m_page.data()))
        c->m_drag_scroll_blocked = false;
}
