/*
 * Draws touch keyboards from a table of grid cells and handles their keys; the numeric keypad is
 * built on that shared base. layout_keys turns the table into a rectangle list, key_at maps a
 * point to a list position, and that position travels as the key index through key_pressed and
 * key_released. The keypad edits m_str_input in place. Receivers should read the public fields
 * while the signal is delivered, since a keyboard with delete-on-hide is gone soon after.
 */
#include "gui/tiles/zt_gui_control_popup_keyboard.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "gui/tiles/zt_keypad_reader.h"

CZT_Gui_Control_Popup_Keyboard_Base::CZT_Gui_Control_Popup_Keyboard_Base(CZT_Gui_Control *owner)
    : CZT_Gui_Control_Popup_Base(owner),
      m_color_frame(QStringLiteral("#434b51")),
      m_color_bg(QStringLiteral("#dfdfdf")),
      m_color_text(QStringLiteral("#000000"))
{
    set_grid(5, 5, 10.0f);
}

void CZT_Gui_Control_Popup_Keyboard_Base::show_keyboard()
{
    show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_Popup_Keyboard_Base::close_popup()
{
    hide();
}

void CZT_Gui_Control_Popup_Keyboard_Base::draw_key(QPainter *p, QRect r, const QString &label, bool active)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    const QColor fg = active ? m_color_bg : m_color_text;
    const QColor fill = active ? m_color_text : m_color_bg;
    p->setPen(QPen(fg, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p->setBrush(fill);
    p->drawRoundedRect(QRect(r.x(), r.y(), r.width(), r.height()), 5, 5);
    QFont f = owner_font();
    // A key 45 px high gets 31 px text; the lower limit is there because Qt rejects a pixel size
    // of 0.
    f.setPixelSize(std::max(1, int(0.7 * r.height())));
    p->setFont(f);
    p->drawText(r, Qt::AlignCenter, label);
    p->restore();
}

int CZT_Gui_Control_Popup_Keyboard_Base::key_at(const QPoint &pt) const
{
    for (int i = 0; i < m_list_key_rects.size(); ++i)
        if (m_list_key_rects[i].contains(pt))
            return i;
    return -1;
}

void CZT_Gui_Control_Popup_Keyboard_Base::layout_keys(QSize size, int columns, int rows, const Key_Cell *cells,
                                                      int count)
{
    CZT_Gui_Control_Popup_Base::layout_frame(size);
    set_grid(columns, rows, 10.0f);
    // Rebuilt in table order, so a key's table position must equal its index. The rectangles are
    // taken after set_grid, because they are measured on the grid in force.
    m_list_key_rects.clear();
    for (int i = 0; i < count; ++i)
        m_list_key_rects.append(cell_rect(cells[i].row, cells[i].column, cells[i].row_span, cells[i].column_span, 0));
}

void CZT_Gui_Control_Popup_Keyboard_Base::key_released(int index)
{
    (void)index;
    update();
}

void CZT_Gui_Control_Popup_Keyboard_Base::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter p(this);
    // Keeps the frame's pen, brush and font changes away from paint_keys.
    p.save();
    CZT_Gui_Control_Popup_Base::draw_frame(&p, m_color_frame, m_color_bg, m_str_title);
    p.restore();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    paint_keys(p);
}

void CZT_Gui_Control_Popup_Keyboard_Base::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base::mousePressEvent(event);
    if (!isVisible())
        return;
    const int k = key_at(event->localPos().toPoint());
    if (k >= 0)
        key_pressed(k);
}

// Reports the key under the release point, which need not be the pressed one. A release beside the
// keys reports nothing, so a keyboard that must see every release overrides this, as the clock
// keyboard does.
void CZT_Gui_Control_Popup_Keyboard_Base::mouseReleaseEvent(QMouseEvent *event)
{
    const int k = key_at(event->localPos().toPoint());
    if (k >= 0)
        key_released(k);
}

void CZT_Gui_Control_Popup_Keyboard_Base::hideEvent(QHideEvent *event)
{
    CZT_Gui_Control_Popup_Base::hideEvent(event);
    // Deferred, because hide is called from inside key_pressed, which still touches the object
    // afterwards.
    if (m_delete_on_hide)
        deleteLater();
}

// ---------------------------------------------------------------------------

namespace {
// The order is that of the Key enum and of k_keypad_labels; all three must change together.
const CZT_Gui_Control_Popup_Keyboard_Base::Key_Cell k_keypad_cells[] = {
    {0, 0, 1, 4}, {0, 4, 1, 1}, {0, 5, 1, 1},                // display, <, C
    {1, 0, 1, 2}, {1, 2, 1, 2}, {1, 4, 1, 2},                // 1 2 3
    {2, 0, 1, 2}, {2, 2, 1, 2}, {2, 4, 1, 2},                // 4 5 6
    {3, 0, 1, 2}, {3, 2, 1, 2}, {3, 4, 1, 2},                // 7 8 9
    {4, 0, 1, 2}, {4, 2, 1, 2}, {4, 4, 1, 2},                // +/- 0 .
    {5, 2, 1, 2}, {5, 4, 1, 2},                              // OK X
};
// The digit labels are also the characters that key_pressed appends to the entry. The display has
// no label, as paint_keys builds its text.
const char *const k_keypad_labels[] = {nullptr, "<", "C", "1", "2", "3", "4", "5", "6",
                                       "7", "8", "9", "+/-", "0", ".", "OK", "X"};
} // namespace

CZT_Gui_Control_Popup_Keyboard_10::CZT_Gui_Control_Popup_Keyboard_10(CZT_Gui_Control *owner)
    : CZT_Gui_Control_Popup_Keyboard_Base(owner)
{
    m_str_title = tr("Eingabe");
    m_str_input = QString();
    set_grid(6, 6, 10.0f);
}

void CZT_Gui_Control_Popup_Keyboard_10::set_range(double min, double max)
{
    m_range_min = min;
    m_range_max = max;
}

void CZT_Gui_Control_Popup_Keyboard_10::open_entry(const QString &tag, const QString &input, double min, double max,
                                                   const QString &suffix)
{
    m_str_tag = tag;
    m_str_input = input;
    m_str_suffix = suffix;
    set_range(min, max);
    show_keyboard();
}

void CZT_Gui_Control_Popup_Keyboard_10::apply_range()
{
    if (m_range_min == m_range_max)
        return;
    // No number counts as 0; the limited value is written back in full.
    const double v = ZT_Keypad_Reader::number(m_str_input).value_or(0.0);
    // The bounds may come in either order. With 5 and 30, an entry of 42 becomes 30, and an empty
    // entry counts as 0 and becomes 5.
    const double lo = std::min(m_range_min, m_range_max);
    const double hi = std::max(m_range_min, m_range_max);
    m_str_input = ZT_Keypad_Reader::full_text(std::min(hi, std::max(lo, v)));
}

void CZT_Gui_Control_Popup_Keyboard_10::show_keyboard()
{
    // Set here as well as in showEvent, since a keyboard that is already visible gets no new show
    // event.
    m_first_key_replaces = true;
    CZT_Gui_Control_Popup_Keyboard_Base::show_keyboard();
}

void CZT_Gui_Control_Popup_Keyboard_10::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Keyboard_Base::showEvent(event);
    // Covers openers that call show_popup directly, as show_keyboard_10 does.
    m_first_key_replaces = true;
}

void CZT_Gui_Control_Popup_Keyboard_10::layout_frame(QSize size)
{
    layout_keys(size, 6, 6, k_keypad_cells, Key_Count);
}

// Any key uses up the replace state, even the display, which does nothing else. With 21.5 preset,
// pressing 7 first gives 7, while display and then 7 gives 21.57. A sign or point as first key
// edits the preset text, and backspace empties it.
void CZT_Gui_Control_Popup_Keyboard_10::key_pressed(int index)
{
    const bool replace = m_first_key_replaces;
    m_first_key_replaces = false;
    if (index == Key_Backspace) {
        if (replace)
            m_str_input.clear();
        if (!m_str_input.isEmpty())
            m_str_input.chop(1);
    } else if (index == Key_Clear) {
        m_str_input.clear();
    } else if ((index >= Key_1 && index <= Key_9) || index == Key_0) {
        if (replace)
            m_str_input.clear();
        m_str_input += QLatin1String(k_keypad_labels[index]);
    } else if (index == Key_Sign) {
        // Toggles the sign in place: 5 becomes -5, then +5, then -5 again. An empty entry stays
        // empty.
        if (m_str_input.startsWith(QLatin1Char('-')))
            m_str_input[0] = QLatin1Char('+');
        else if (m_str_input.startsWith(QLatin1Char('+')))
            m_str_input[0] = QLatin1Char('-');
        else if (!m_str_input.isEmpty())
            m_str_input.prepend(QLatin1Char('-'));
    } else if (index == Key_Point) {
        if (!m_str_input.contains(QLatin1Char('.')))
            m_str_input += QLatin1Char('.');
    } else if (index == Key_Ok) {
        // Limited first, so the receiver reads the final value; signalled before hide, which may
        // schedule the deletion.
        apply_range();
        emit signal_ok();
        hide();
    } else if (index == Key_Cancel) {
        emit signal_cancel();
        hide();
    }
    update();
}

void CZT_Gui_Control_Popup_Keyboard_10::paint_keys(QPainter &p)
{
    for (int i = 0; i < m_list_key_rects.size() && i < Key_Count; ++i) {
        // The suffix is only shown and never becomes part of the entry.
        const QString label = i == Key_Display ? m_str_input + m_str_suffix : QLatin1String(k_keypad_labels[i]);
        draw_key(&p, m_list_key_rects[i], label, false);
    }
}

// The caller must not keep the returned pointer beyond the answer. Unless set_range is called on
// it, the range is 0 to 0 and the entry is handed over as typed.
CZT_Gui_Control_Popup_Keyboard_10 *show_keyboard_10(const QString &title, const QString &entry, const QString &tag,
                                                    CZT_Gui_Control *owner, QObject *receiver)
{
    auto *kb = new CZT_Gui_Control_Popup_Keyboard_10(owner);
    kb->m_str_title = title;
    kb->m_str_input = entry;
    kb->m_str_tag = tag;
    kb->set_delete_on_hide(true);
    if (receiver) {
        // Connected by name at run time, so the receiver needs slots with exactly these names; a
        // mismatch shows only as a Qt warning.
        QObject::connect(kb, SIGNAL(signal_ok()), receiver, SLOT(slot_Keyboard_10_Ok()));
        QObject::connect(kb, SIGNAL(signal_cancel()), receiver, SLOT(slot_Keyboard_10_Cancel()));
    }
    kb->show_popup(true, 0.95f, true);
    return kb;
}
