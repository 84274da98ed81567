/*
 * Shows a row or column of buttons that share one switching address, each with its own name and
 * value. apply_properties parses the parameters and calls layout_buttons, which rebuilds the
 * button list from them and the current size; resizeEvent rebuilds it too. Painting and click
 * tests use the rectangles stored in that list. m_active_index points into it and is set by a
 * click or by an incoming value that equals a button's value.
 */
#include "gui/classic/zt_gui_control_button_gruppe.h"

#include <QPainter>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_border_style.h"

namespace {

const char k_button_gruppe_ctx[] = "CZT_Gui_Control_Button_Gruppe";

const ZT_Classic_Param_Decl k_button_gruppe_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Gruppe", "Text"), "Button"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Gruppe", "Hintergrund Aus"), "2d2d2d"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Gruppe", "Hintergrund Ein"), "00FF00"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Gruppe", "Linie"), "FFFFFF"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Gruppe", "Schrift Aus"), "FFFFFF"},
    {6, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Gruppe", "Schrift Ein"), "232323"},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Gruppe", "Linie/Abstand"), "0"},
    {3, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Gruppe", "Ausrichtung"), "0"},
    {2, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Gruppe", "Anzahl Buttons"), "3"},
    {8, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Gruppe", "Rahmen"), "1;0;0;0;0;#FFFFFF"},
};

// Takes a zero-based button number and gives the index of its name; the value sits one higher.
// Button 0 uses 20 and 21, button 15 uses 50 and 51.
unsigned button_gruppe_name_param(int k)
{
    return unsigned(20 + 2 * k);
}

} // namespace

CZT_Gui_Control_Button_Gruppe::CZT_Gui_Control_Button_Gruppe(CZT_Gui_Control_Container *container,
                                                             const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Schaltadresse"));
    declare_addr(1, tr("Schaltadresse RM"));
    classic_declare_params(this, k_button_gruppe_ctx, k_button_gruppe_params);
    // The visible labels count from 1 but the parameter pairs from 0, hence k - 1: "Name: 1" is
    // parameter 20.
    for (int k = 1; k <= k_max_buttons; ++k) {
        declare_param(5, button_gruppe_name_param(k - 1), QStringLiteral("Name: %1").arg(k),
                      QStringLiteral("Button %1").arg(k));
        declare_param(2, button_gruppe_name_param(k - 1) + 1, QStringLiteral("Wert: %1").arg(k), QStringLiteral("0"));
    }
}

CZT_Gui_Control_Button_Gruppe::~CZT_Gui_Control_Button_Gruppe()
{
    clear_buttons();
}

// The list owns its buttons. qDeleteAll frees them but leaves the dangling pointers in the list,
// so clear has to follow.
void CZT_Gui_Control_Button_Gruppe::clear_buttons()
{
    qDeleteAll(m_list_buttons);
    m_list_buttons.clear();
}

void CZT_Gui_Control_Button_Gruppe::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_str_text = classic_shown_text(this, get_param(0));
    m_color_bg_off = parse_color_hex(get_param(1));
    m_color_bg_on = parse_color_hex(get_param(2));
    m_color_line = parse_color_hex(get_param(3));
    m_color_text_off = parse_color_hex(get_param(4));
    m_color_text_on = parse_color_hex(get_param(5));
    m_line_width = classic_pixels_leading(get_param(7));
    m_orientation = classic_leading_int(get_param(9));
    m_frame = parse_border_style(get_param(15), this);
    m_count = classic_leading_int(get_param(12));
    // Has to come after the width, orientation and count above, which the layout reads.
    layout_buttons();
    update();
}

void CZT_Gui_Control_Button_Gruppe::layout_buttons()
{
    clear_buttons();
    // Only 16 name and value pairs exist: a larger stored count lays out 16.
    const int n = qMin(m_count, int(k_max_buttons));
    // Guards the division by n below. The list is already empty here, so a count of zero or less
    // leaves nothing to draw or click.
    if (n <= 0)
        return;
    const double w = width(), h = height();
    const double b = m_line_width;
    // Each button gets an equal slot d, and its rectangle is inset by 2 * b on every side. With w
    // = 300, h = 50, n = 3 and b = 2, d is 100: the buttons start at x = 4, 104 and 204, each 92 x
    // 42, with gaps of 8 pixels.
    const double d = m_orientation != 0 ? h / n : w / n;
    float o = 0.0f;
    for (int i = 0; i < n; ++i) {
        auto *btn = new _button;
        if (m_orientation != 0)
            btn->m_rect = QRectF(2 * b, double(o) + 2 * b, w - 4 * b, d - 4 * b);
        else
            btn->m_rect = QRectF(double(o) + 2 * b, 2 * b, d - 4 * b, h - 4 * b);
        btn->m_str_text = classic_shown_text(this, get_param(button_gruppe_name_param(i)));
        btn->m_value = classic_leading_number(get_param(button_gruppe_name_param(i) + 1));
        m_list_buttons.append(btn);
        o += float(d);
    }
}

QList<ZT_Property_Row> CZT_Gui_Control_Button_Gruppe::property_rows() const
{
    QList<ZT_Property_Row> rows;
    const QString look = tr("Darstellung");
    classic_add_rows(rows, look, {0, 1, 2, 3, 4, 5});
    ZT_Property_Row line(look, 7, ZT_Property_Editor::Spinbox);
    line.decimals = 0;
    rows.append(line);
    ZT_Property_Row orientation(look, 9, ZT_Property_Editor::Combobox);
    orientation.items << tr("Horizontal") << tr("Vertikal");
    rows.append(orientation);
    rows.append(ZT_Property_Row(tr("Rahmen"), 15));
    const QString buttons = tr("Buttons/Wert");
    ZT_Property_Row count(buttons, 12, ZT_Property_Editor::Spinbox);
    count.decimals = 0;
    // Limits the editor only; layout_buttons still lays out a single button for a stored count of
    // 1.
    count.min = 2;
    count.max = k_max_buttons;
    rows.append(count);
    for (int k = 0; k < k_max_buttons; ++k)
        classic_add_rows(rows, buttons, {int(button_gruppe_name_param(k)), int(button_gruppe_name_param(k)) + 1});
    return rows;
}

void CZT_Gui_Control_Button_Gruppe::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Button_Gruppe::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    // Feedback on index 1 is handed on for address 0 and then selects a button exactly as a value
    // on index 0 does.
    if (index == 1)
        classic_store_feedback(this, 0u, value);
    if (index != 0 && index != 1)
        return;
    // The first button with an equal value wins. All values default to 0, so in an unedited group
    // an incoming 0 marks the first button. -1 stands for no match.
    m_active_index = -1;
    for (int i = 0; i < m_list_buttons.size(); ++i)
        if (m_list_buttons[i]->m_value == value) {
            m_active_index = i;
            break;
        }
    if (m_active_index >= 0)
        update();
}

void CZT_Gui_Control_Button_Gruppe::on_press(QPoint pos)
{
    (void)pos;
    update();
}

// Marks the button at once instead of waiting for a telegram. A click in the gap between buttons
// writes nothing. If two buttons share a value, the mark moves to the first of them when that
// value comes in through on_port_value.
void CZT_Gui_Control_Button_Gruppe::on_click(QPoint pos)
{
    if (!host()->play())
        return;
    for (int i = 0; i < m_list_buttons.size(); ++i)
        if (m_list_buttons[i]->m_rect.contains(pos)) {
            m_active_index = i;
            write_addr_value(0, m_list_buttons[i]->m_value);
            update();
            return;
        }
}

void CZT_Gui_Control_Button_Gruppe::take_address_name(ZT_Addr_Db *entry)
{
    const QString name = classic_take_name(this, entry, {0});
    if (name.isEmpty())
        return;
    m_str_text = name;
    update();
}

// Returns the names of all k_max_buttons pairs, including those beyond the current count, as
// stored and not as shown.
QStringList CZT_Gui_Control_Button_Gruppe::texts()
{
    QStringList out;
    for (int k = 0; k < k_max_buttons; ++k)
        out << get_param(button_gruppe_name_param(k));
    return out;
}

void CZT_Gui_Control_Button_Gruppe::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control::resizeEvent(event);
    // The rectangles depend on the widget's size. The rebuild deletes every button object, so no
    // pointer to one may be kept across a resize; m_active_index stays usable because order and
    // count do not change.
    layout_buttons();
}

void CZT_Gui_Control_Button_Gruppe::draw_button_text(QPainter &p, int index)
{
    if (index < 0 || index >= m_list_buttons.size())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Keeps the text fully opaque while m_transparenz dims the button behind it; save and restore
    // confine this to the text.
    p.setOpacity(1.0);
    p.setPen(index == m_active_index ? m_color_text_on : m_color_text_off);
    p.setBrush(Qt::NoBrush);
    p.setFont(m_font);
    const QRectF r = m_list_buttons[index]->m_rect;
    p.drawText(r, m_record.m_align | Qt::TextExpandTabs, zt_drawable_text(m_list_buttons[index]->m_str_text, zt_pixels(r.width()), zt_pixels(r.height())));
    p.restore();
}

void CZT_Gui_Control_Button_Gruppe::paintEvent(QPaintEvent *event)
{
    {
        // The enclosing block destroys this painter before the base class paints, as Qt allows
        // only one active painter on a widget.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setOpacity(double(m_record.m_transparenz) / 100.0);
        // A QRect built from two points includes both corners, so the far one is width - 1: a
        // width of 100 covers pixels 0 to 99.
        p.fillRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)), m_color_bg_off);
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_frame);
        for (int i = 0; i < m_list_buttons.size(); ++i) {
            p.setBrush(i == m_active_index ? m_color_bg_on : m_color_bg_off);
            // At the default width of 0 Qt still draws a one-pixel outline, which separates the
            // buttons when the layout leaves no gap.
            p.setPen(QPen(m_color_line, m_line_width, Qt::SolidLine));
            p.drawRect(m_list_buttons[i]->m_rect);
            const double opacity = p.opacity();
            draw_button_text(p, i);
            p.setOpacity(opacity);
        }
    }
    CZT_Gui_Control::paintEvent(event);
}
