/*
 * Draws a switch tile with an off and an on look and sends values to an address when it is pressed
 * or clicked. Parameters declared in the constructor are turned into members by apply_properties,
 * which the layout, input and paint code then read. Two states are kept apart: m_on selects the
 * look that is painted, while m_last_value, fed by on_port_value, decides which way a toggling
 * click goes. A gesture starts in on_press and ends in on_click or on_press_cancel; m_wrote_on
 * carries between them whether the on value is already out and still has to be taken back.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_button.h"

#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_border_style.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_globals.h"

namespace {


// The second column is the parameter number that apply_properties and property_rows use, so
// renumbering here means changing both. Numbers 4 to 9 are declared singly in the constructor
// because several of their defaults depend on the page orientation.
const ZT_Tile_Param_Decl k_button_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Text Aus"), "Button aus"},
    {5, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Text Ein"), "Button ein"},
    {7, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Icon aus"), ""},
    {7, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Icon ein"), ""},
};

const ZT_Tile_Param_Decl k_button_params_tail[] = {
    {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Wert aus"), "0"},
    {2, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Wert ein"), "1"},
    {3, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Funktion"), "0"},
    {3, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Wertänderung\nignorieren"), "0"},
};

// Listed in the order Toggle, Toggle_Values, Only_On, Push, matching the cases in on_click.
const char *const k_button_functions[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Umschalten Toggeln"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Umschalten Ein/Aus Wert"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Nur Ein Wert"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Taster"),
};

} // namespace

CZT_Gui_Control_App_Hausstatus_Button::CZT_Gui_Control_App_Hausstatus_Button(CZT_Gui_Control_Container *container,
                                                                             const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Schaltadresse"));
    declare_addr_tr(1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Schaltadresse RM"));
    // Without a container the orientation counts as 0, which gives the dark background with white
    // text.
    const int o = container ? container->m_page.m_page_orientation : 0;
    const QString bg = o == 1 ? QStringLiteral("dfdfdf") : QStringLiteral("42484e");
    const QString fg = o == 1 ? QStringLiteral("000000") : QStringLiteral("ffffff");
    declare_params(k_button_params, tile_decl_count(k_button_params));
    declare_param(
        6, 4, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Hintergrund aus"))),
        bg);
    declare_param(
        6, 5, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Hintergrund ein"))),
        bg);
    declare_param(6, 6,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Schrift aus"))),
                  fg);
    declare_param(6, 7,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Schrift ein"))),
                  fg);
    // The view defaults to the page orientation: 0 lays text over icon, other values put them side
    // by side (see layout_areas).
    declare_param(3, 8,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Ansicht"))),
                  QStringLiteral("%1").arg(o));
    declare_param(8, 9,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Button", "Rahmen"))),
                  o != 0 ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
    declare_params(k_button_params_tail, tile_decl_count(k_button_params_tail));
}

void CZT_Gui_Control_App_Hausstatus_Button::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_text_off = unescape_text(tile_tr(get_param(0)));
    m_text_on = unescape_text(tile_tr(get_param(1)));
    m_icon_off = project_image(get_param(2));
    m_icon_on = project_image(get_param(3));
    m_color_bg_off = param_color(4);
    m_color_bg_on = param_color(5);
    m_color_text_off = param_color(6);
    m_color_text_on = param_color(7);
    m_view = param_int(8);
    m_border = parse_border_style(get_param(9), this);
    m_value_off = param_number(10);
    m_value_on = param_number(11);
    m_function = param_int(12);
    m_ignore = param_int(13);
    // Has to follow the reading of m_view, since the layout depends on it and a property change
    // need not come with a resize.
    layout_areas(width(), height());
}

void CZT_Gui_Control_App_Hausstatus_Button::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_areas(width(), height());
}

void CZT_Gui_Control_App_Hausstatus_Button::layout_areas(int w, int h)
{
    // View 0 gives text and icon the whole tile; paintEvent draws the icon first, so the text lies
    // on top.
    if (m_view == 0) {
        m_rect_text = m_rect_icon = QRectF(0, 0, w, h);
        return;
    }
    // Text gets about six eighths of the width and the icon two, with a margin of a tenth of the
    // shorter side. At 200 x 100 the margin is 10 and q is 25, so the text spans x 10 to 150 and
    // the icon x 160 to 190, y 10 to 90.
    const double m = 0.1 * qMin(w, h);
    const float q = float(w) * 0.125f;
    const int six = int(6 * q), two = int(2 * q);
    m_rect_text = QRectF(m, 0, six - m, h);
    m_rect_icon = QRectF(six + m, m, two - 2 * m, h - 2 * m);
}

void CZT_Gui_Control_App_Hausstatus_Button::on_press(QPoint pos)
{
    m_wrote_on = false;
    // A press on the scene box only marks (on release).
    if (m_mode == 2 && is_scene_type(m_record.m_typ) && m_rect_box.contains(pos))
        return;
    // Only lights the tile; the value goes out on release in on_click, so a cancelled press can
    // still send nothing.
    if (m_function == Only_On) {
        m_on = true;
    } else if (m_function == Push) {
        m_on = true;
        write_addr_value(0, m_value_on);
        m_wrote_on = true;
    }
    update();
}

// Shared by release, cancel and a release that marks a scene, so a push that wrote the on value is
// followed by the off value on each of these paths.
void CZT_Gui_Control_App_Hausstatus_Button::end_push()
{
    m_wrote_on = false;
    m_on = false;
    write_addr_value(0, m_value_off);
}

void CZT_Gui_Control_App_Hausstatus_Button::on_click(QPoint pos)
{
    if (toggle_scene_mark(pos)) {
        // The press can begin outside the scene box and be released on it; the push has then
        // already written its on value and must be ended before returning.
        if (m_wrote_on)
            end_push();
        return;
    }
    switch (m_function) {
    case Toggle:
        // Writes plain 1 or 0, not the configured values. Any non-zero last value counts as on, so
        // 5 leads to 0.
        if (m_last_value == 0) {
            m_on = true;
            write_addr_value(0, 1);
        } else {
            m_on = false;
            write_addr_value(0, 0);
        }
        break;
    case Toggle_Values:
        // Only an exact match with the off value switches on. With off 0 and on 1, a last value of
        // 5 writes 0.
        if (m_last_value == m_value_off) {
            m_on = true;
            write_addr_value(0, m_value_on);
            // While port values are ignored for display, the written value is remembered here so
            // that the next click goes the other way.
            if (m_ignore)
                m_last_value = m_value_on;
        } else {
            m_on = false;
            write_addr_value(0, m_value_off);
            if (m_ignore)
                m_last_value = m_value_off;
        }
        break;
    case Only_On:
        m_on = false;
        write_addr_value(0, m_value_on);
        break;
    case Push:
        end_push();
        break;
    default:
        break;
    }
    m_wrote_on = false;
    update();
}

void CZT_Gui_Control_App_Hausstatus_Button::on_press_cancel()
{
    // "Taster" never leaves the on value behind; a cancelled "Nur Ein Wert"
    // press shows off again and writes nothing.
    if (m_wrote_on)
        end_push();
    else if (m_function == Only_On)
        m_on = false;
    update();
}

void CZT_Gui_Control_App_Hausstatus_Button::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Hausstatus_Base::on_port_value(entry, index, value);
    // Index 1 is the feedback address: its value is copied to the switching address's entry,
    // unless value changes are ignored.
    if (index == 1 && !m_ignore) {
        if (ZT_Addr_Db *e = host()->find_addr(get_addr(0)))
            e->set_value(value);
    }
    if (index > 1 || index < 0)
        return;
    // Stored even when m_ignore is set; that flag holds back only the feedback copy and the change
    // of m_on.
    m_last_value = value;
    if (m_ignore)
        return;
    // Toggle shows on for any non-zero value, the other functions only for exactly m_value_on.
    // With an on value of 10, a received 5 lights Toggle but not Toggle_Values. The range test
    // relies on the functions being numbered consecutively.
    if (m_function == Toggle)
        m_on = value != 0;
    else if (m_function >= Toggle_Values && m_function <= Push)
        m_on = value == m_value_on;
}

void CZT_Gui_Control_App_Hausstatus_Button::set_on_state(bool on)
{
    // m_last_value is not set here, so a toggling click still goes by the last value received.
    CZT_Gui_Control_App_Hausstatus_Base::set_on_state(on);
    m_on = on;
    update();
}

void CZT_Gui_Control_App_Hausstatus_Button::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control::take_address_name(entry);
    if (!entry)
        return;
    const QString name = caption_from_name(QString::fromUtf8(entry->m_str_comment));
    if (name.isEmpty())
        return;
    // The name goes to the caption of the state now shown: parameter 0 for off, 1 for on. Record
    // and member are both set so they agree; an empty name leaves both as they were.
    const int index = m_on ? 1 : 0;
    if (index < m_record.m_list_param.size())
        m_record.m_list_param[index].m_str_value = name.toUtf8();
    (m_on ? m_text_on : m_text_off) = name;
    update();
}

QStringList CZT_Gui_Control_App_Hausstatus_Button::used_images()
{
    return QStringList{get_param(2), get_param(3)};
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Button::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), fn = tr("Funktion");
    ZT_Property_Row view{look, 8, ZT_Property_Editor::Combobox};
    view.items = QStringList{QStringLiteral("Horizontal"), QStringLiteral("Vertikal")};
    ZT_Property_Row off{fn, 10, ZT_Property_Editor::Spinbox};
    off.min = -2147483648.0;
    off.max = 2147483647.0;
    off.decimals = 2;
    // Copied so that the on value keeps the same range and decimals as the off value; only the
    // parameter number differs.
    ZT_Property_Row on = off;
    on.param = 11;
    ZT_Property_Row function{fn, 12, ZT_Property_Editor::Combobox};
    for (const char *f : k_button_functions)
        function.items.append(tr(f));
    return {{look, 0}, {look, 1}, {look, 2}, {look, 3}, {look, 4}, {look, 5}, {look, 6}, {look, 7}, view,
            {frame, 9}, off, on, function, {fn, 13, ZT_Property_Editor::Checkbox}};
}

void CZT_Gui_Control_App_Hausstatus_Button::paintEvent(QPaintEvent *event)
{
    {
        // The inner block destroys this painter before the base class paints, because Qt allows
        // only one active painter on a widget at a time.
        QPainter p(this);
        begin_tile_paint(p);
        fill_tile_background(p, m_on ? m_color_bg_on : m_color_bg_off);
        QPixmap *icon = m_on ? &m_icon_on : &m_icon_off;
        if (!icon->isNull())
            draw_pixmap(p, m_rect_icon, icon, Qt::AlignCenter, true, 0);
        p.setOpacity(1.0);
        p.setFont(m_font);
        p.setPen(QPen(m_on ? m_color_text_on : m_color_text_off, 1, Qt::SolidLine));
        p.setBrush(Qt::NoBrush);
        draw_text(p, m_on ? m_text_on : m_text_off, m_rect_text);
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}
