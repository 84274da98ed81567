/*
 * Shows a value as a tile with caption, button and icon, and writes to address 0 when the button
 * is used. Telegrams come in through on_port_value, which updates the stored value and feedback;
 * evaluate_flags turns these into two states, one for the button and one for the icon. Input
 * starts in on_press and ends in on_click or on_press_cancel, with m_button_held marking a press
 * still to be finished. Painting picks one of four cached faces from the two states.
 */
#include "gui/tiles/zt_gui_control_app_schalter.h"

#include "gui/framework/zt_bounded_number.h"

#include <QPainter>

#include "gui/framework/zt_gui_host.h"
#include "model/zt_addr.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_globals.h"

namespace {

// The second number is the parameter index that apply_properties, used_images and property_rows
// use as a literal, so renumbering a row means changing those too. Index 18 is declared separately
// in the constructor.
const ZT_Tile_Param_Decl k_switch_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Text"), "Licht"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Schrift aus"), "FFFFFF"},
    {6, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Schrift ein"), "232323"},
    {6, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Hintergrund aus"), "2D2D2D"},
    {6, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Hintergrund ein"), "00FF00"},
    {5, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Text aus"), "Aus"},
    {5, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Text ein"), "Ein"},
    {7, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Aus"), ""},
    {7, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Ein"), ""},
    {2, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Wert aus"), "0"},
    {2, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Wert ein"), "1"},
    {3, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Funktion"), "0"},
    {3, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "RM ignorieren"), "0"},
    {3, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "RM getrennt"), "0"},
};

// property_rows adds these in this order as the choices for parameter 15, from which m_function is
// read, so the order has to match the function values.
const char *const k_switch_functions[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Umschalten Toggeln"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Umschalten Ein/Aus Wert"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Nur Ein Wert"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Taster"),
};

} // namespace

CZT_Gui_Control_App_Schalter::CZT_Gui_Control_App_Schalter(CZT_Gui_Control_Container *container,
                                                           const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    // Address 0 is the one that gets written; address 1 only delivers feedback.
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Wert"));
    declare_addr_tr(1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Wert RM"));
    // Has to come before parameter 18, whose default is read from parameter 4.
    declare_params(k_switch_params, tile_decl_count(k_switch_params));
    // The caption colour defaults to the off text colour as it stands now.
    declare_param(6, 18, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Schalter", "Schrift"))),
                  get_param(4));
}

void CZT_Gui_Control_App_Schalter::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_color_bg = param_color(3);
    m_color_caption = param_color(18);
    m_color_text_off = param_color(4);
    m_color_text_on = param_color(12);
    m_color_bg_on = param_color(7);
    m_color_bg_off = param_color(6);
    m_str_on = unescape_text(get_param(9));
    m_str_off = unescape_text(get_param(8));
    m_icon_off = project_image(get_param(10));
    m_icon_on = project_image(get_param(11));
    m_value_off = param_number(13);
    m_value_on = param_number(14);
    m_function = param_int(15);
    m_ignore_feedback = param_int(16);
    m_separate_feedback = param_int(17);
    // Runs on the first call only, so later property changes do not reload the state from the
    // address tree. It has to follow the reads above, because take_start_values depends on the
    // function, the on value and both feedback options.
    if (!m_started) {
        m_started = true;
        take_start_values();
    }
    update_layout(width(), height());
}

// A new tile shows what the address tree holds, as a telegram would.
void CZT_Gui_Control_App_Schalter::take_start_values()
{
    ZT_Addr_Db *value = host()->find_addr(get_addr(0));
    ZT_Addr_Db *feedback = host()->find_addr(get_addr(1));
    // With separate or ignored feedback the button follows address 0, and the icon follows address
    // 1 only if feedback is separate and that entry exists; otherwise it copies the value. In the
    // normal mode one number drives both, and feedback wins: value 0 with feedback 1 starts as on.
    if (m_separate_feedback || m_ignore_feedback) {
        if (value)
            m_value = zt_entry_value(value);
        if (feedback && m_separate_feedback)
            m_feedback = zt_entry_value(feedback);
        else if (value)
            m_feedback = m_value;
    } else if (feedback) {
        m_value = m_feedback = zt_entry_value(feedback);
    } else if (value) {
        m_value = m_feedback = zt_entry_value(value);
    }
    evaluate_flags();
}

void CZT_Gui_Control_App_Schalter::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    update_layout(width(), height());
}

// Splits the width into eighths: five for the caption, two for the button, one for the icon. At
// width 160 an eighth is 20, so the button starts at 100 and the icon at 140.
void CZT_Gui_Control_App_Schalter::update_layout(int w, int h)
{
    const float e = float(w) * 0.125f;
    m_rect_text = tile_eighths_area(0.0f, 5.0f * e, h);
    m_rect_button = tile_eighths_area(5.0f * e, 2.0f * e, h);
    m_rect_icon = tile_eighths_area(2.0f * e + 5.0f * e, e, h);
}

// Toggle treats every nonzero number as on, while the other functions need an exact match with the
// on value: with 50 as on value, 49 shows as off. A function outside the known range leaves both
// flags as they were.
void CZT_Gui_Control_App_Schalter::evaluate_flags()
{
    if (m_function == Toggle) {
        m_is_on = m_value != 0.0;
        m_icon_is_on = m_feedback != 0.0;
    } else if (m_function >= Toggle_Values && m_function <= Push) {
        m_is_on = m_value == m_value_on;
        m_icon_is_on = m_feedback == m_value_on;
    }
}

// Only two functions react before release. Push writes the on value at once; Only_On just lights
// the button and writes on release. The toggling functions wait for on_click.
void CZT_Gui_Control_App_Schalter::on_press(QPoint pos)
{
    m_button_held = false;
    if (!host()->play() || !m_rect_button.contains(pos))
        return;
    if (m_function == Only_On) {
        m_is_on = true;
        m_button_held = true;
    } else if (m_function == Push) {
        write_addr_value(0, m_value_on);
        m_is_on = true;
        m_button_held = true;
    } else {
        return;
    }
    update();
}

// Push writes the off value wherever the press ends, so the on value does not stay behind. Only_On
// writes only if the release is inside the button. Either way the button goes dark again, while
// the icon keeps showing the feedback.
void CZT_Gui_Control_App_Schalter::end_held_press(bool in_button)
{
    m_button_held = false;
    if (m_function == Push)
        write_addr_value(0, m_value_off);
    else if (m_function == Only_On && in_button)
        write_addr_value(0, m_value_on);
    m_is_on = false;
    update();
}

void CZT_Gui_Control_App_Schalter::on_click(QPoint pos)
{
    if (!host()->play())
        return;
    const bool in_button = m_rect_button.contains(pos);
    // Checked before the position, because a held press must be ended even when the finger has
    // left the button.
    if (m_button_held) {
        end_held_press(in_button);
        return;
    }
    if (!in_button)
        return;
    switch (m_function) {
    case Toggle: {
        // The direction comes from the stored value, not from the lit state, which set_on_state
        // can change on its own.
        const bool to_on = m_value == 0.0;
        const double v = to_on ? 1.0 : 0.0;
        write_addr_value(0, v);
        m_is_on = to_on;
        // With feedback ignored, on_port_value returns early and never updates m_value. Without
        // this step each tap would send the same value again.
        if (m_ignore_feedback)
            m_value = v;
        break;
    }
    case Toggle_Values: {
        // Anything but the off value counts as on: with off 0 and on 50, a stored 30 makes the tap
        // write 0.
        const bool to_on = m_value == m_value_off;
        const double v = to_on ? m_value_on : m_value_off;
        write_addr_value(0, v);
        m_is_on = to_on;
        if (m_ignore_feedback)
            m_value = v;
        break;
    }
    case Only_On:
        write_addr_value(0, m_value_on);
        m_is_on = false;
        break;
    case Push:
        write_addr_value(0, m_value_off);
        m_is_on = false;
        break;
    default:
        return;
    }
    update();
}

void CZT_Gui_Control_App_Schalter::on_press_cancel()
{
    // "Taster" must not leave "Wert ein" on the bus; "Nur Ein Wert" writes
    // nothing without a tap.
    if (m_button_held)
        end_held_press(false);
}

void CZT_Gui_Control_App_Schalter::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    if (m_ignore_feedback)
        return;
    if (m_separate_feedback) {
        if (index == 0)
            m_value = value;
        else if (index == 1)
            m_feedback = value;
    } else if (index == 1) {
        // In the normal mode feedback also becomes the value in address 0's entry, keeping the two
        // in step.
        if (ZT_Addr_Db *e = host()->find_addr(get_addr(0)))
            e->set_value(value);
        m_value = m_feedback = value;
    } else if (index == 0) {
        // While an update runs, a tile with a feedback address skips address 0, so that its
        // feedback decides the state.
        if (host()->update_running() && !get_addr(1).is_null())
            return;
        m_value = m_feedback = value;
    } else {
        return;
    }
    evaluate_flags();
}

void CZT_Gui_Control_App_Schalter::set_on_state(bool on)
{
    // Sets only the shown flags; m_value and m_feedback stay, so the next evaluate_flags replaces
    // this state.
    CZT_Gui_Control_App_Tile::set_on_state(on);
    m_is_on = on;
    m_icon_is_on = on;
}

QStringList CZT_Gui_Control_App_Schalter::used_images()
{
    return QStringList{get_param(10), get_param(11)};
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Schalter::property_rows() const
{
    const QString look = tr("Darstellung"), sw = tr("Schalter"), icon = tr("Icon"), fn = tr("Funktion");
    ZT_Property_Row functions{fn, 15, ZT_Property_Editor::Combobox};
    for (const char *f : k_switch_functions)
        functions.items.append(tr(f));
    return {{look, 0},
            {look, 8},
            {look, 9},
            {look, 3},
            {look, 18},
            {sw, 4},
            {sw, 12},
            {sw, 6},
            {sw, 7},
            {icon, 10},
            {icon, 11},
            {fn, 13},
            {fn, 14},
            functions,
            {fn, 16, ZT_Property_Editor::Checkbox},
            {fn, 17, ZT_Property_Editor::Checkbox}};
}

// The whole face in the state shown, drawn in one pass.
void CZT_Gui_Control_App_Schalter::paint_direct(QPainter &p)
{
    begin_tile_paint(p, m_color_bg);
    p.setBrush(Qt::NoBrush);
    p.setPen(separator_pen(m_color_bg));
    draw_separator(p, m_rect_button.left());
    draw_separator(p, m_rect_icon.left());
    // Icon margin, a fifth of the shorter side and cut to whole pixels below: a side of 24 gives
    // 4.8, so 4.
    const float m = 0.2f * float(qMin(m_rect_icon.width(), m_rect_icon.height()));
    p.setFont(m_font);
    p.setOpacity(1.0);
    const QColor &bg = m_is_on ? m_color_bg_on : m_color_bg_off;
    p.setBrush(QBrush(bg, Qt::SolidPattern));
    p.setPen(tile_pen(bg, 1));
    p.drawRect(QRect(QPoint(m_rect_button.left(), m_rect_button.top() + 2),
                     QPoint(m_rect_button.right(), m_rect_button.bottom() - 2)));
    p.setBrush(Qt::NoBrush);
    p.setPen(tile_pen(m_is_on ? m_color_text_on : m_color_text_off, 1));
    p.drawText(m_rect_button.adjusted(2, 2, -2, -2), Qt::AlignCenter, m_is_on ? m_str_on : m_str_off);
    // The icon follows the feedback flag and the button the value flag, so the two can differ.
    // Without an image the area stays blank.
    QPixmap *icon = m_icon_is_on ? &m_icon_on : &m_icon_off;
    if (!icon->isNull()) {
        const int im = int(m);
        draw_pixmap(p, m_rect_icon.adjusted(im, im, -im, -im), icon, Qt::AlignCenter, true, 0.0f);
    }
    p.setOpacity(1.0);
    draw_shaded_edge(p, m_color_bg);
    p.setPen(tile_pen(m_color_caption, 1));
    draw_text(p, m_caption, m_rect_text.adjusted(5, 0, 0, 0));
}

// Whatever paint_direct draws from has to be part of this key, or a changed property would still
// show the old cached face. The on/off flags are left out because paintEvent passes them
// separately.
QByteArray CZT_Gui_Control_App_Schalter::face_key() const
{
    QByteArray k = face_key_base();
    for (const QColor *c : {&m_color_bg, &m_color_caption, &m_color_text_off, &m_color_text_on, &m_color_bg_on,
                            &m_color_bg_off})
        face_key_add(k, *c);
    face_key_add(k, m_str_on);
    face_key_add(k, m_str_off);
    face_key_add(k, m_icon_off);
    face_key_add(k, m_icon_on);
    face_key_add(k, m_rect_text);
    face_key_add(k, m_rect_button);
    face_key_add(k, m_rect_icon);
    return k;
}

// Each state's face is drawn once; a telegram shows the one of its state.
void CZT_Gui_Control_App_Schalter::paintEvent(QPaintEvent *event)
{
    {
        // The button state counts 2 and the icon state 1: button on with feedback still off gives
        // face 2.
        const QPixmap &face = face_layer(face_key(), (m_is_on ? 2 : 0) + (m_icon_is_on ? 1 : 0),
                                         [this](QPainter &lp) { paint_direct(lp); });
        // The enclosing block ends this painter before the base class's paintEvent runs, since a
        // widget can have only one active painter at a time.
        QPainter p(this);
        draw_layer(p, face);
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}
