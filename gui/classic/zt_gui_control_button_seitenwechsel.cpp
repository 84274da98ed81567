/*
 * Shows another project page, on a tap or through address link 0, and can lead back to the page
 * the button sits on. The routes meet in change_page(): a tap through on_click() and, with a PIN,
 * slot_keyboard_ok(); an edge through on_port_value(); a write through on_telegram(). From there
 * m_countdown carries the return, which tick() counts down. These routes start in play mode;
 * outside it a right click opens the menu that picks the target. apply_properties() copies the
 * record's parameters into the members that painting and switching read.
 */
#include "gui/classic/zt_gui_control_button_seitenwechsel.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <memory>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "model/zt_addr_tgm.h"

namespace {

const ZT_Tile_Param_Decl k_page_button_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Text"), "Button"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Hintergrund"), "191919"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Linie"), "FFFFFF"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Schrift"), "FFFFFF"},
    {3, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Rahmen"), "0"},
    {2, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Linie außen"), "1"},
    {7, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Grafik"), ""},
    {3, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Horizontal"), "1"},
    {3, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Vertikal"), "1"},
    {1, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Zoom"), "1"},
    {1, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Proportional"), "1"},
    {2, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Icon Abstand"), "0.08"},
    {5, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Seite"), ""},
    {5, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Pin"), ""},
    {3, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Auto Seitenwechsel"), "0"},
    {2, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Auto Rücksprung"), "0"},
};

} // namespace

CZT_Gui_Control_Button_Seitenwechsel::CZT_Gui_Control_Button_Seitenwechsel(CZT_Gui_Control_Container *container,
                                                                           const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Seitenwechsel", "Seitenwechsel"));
    declare_params(k_page_button_params, tile_decl_count(k_page_button_params));
}

void CZT_Gui_Control_Button_Seitenwechsel::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_text = m_caption;
    m_color_bg = param_color(1);
    m_color_line = param_color(2);
    m_color_text = param_color(3);
    m_frame_style = param_int(4);
    m_line_width_frame = param_pixels(5);
    const QString picture = get_param(7);
    m_picture = picture.isEmpty() ? nullptr : host()->project_pixmap(picture);
    m_horizontal = param_int(8);
    m_vertical = param_int(9);
    m_proportional = param_int(10);
    m_zoom = param_int(15);
    m_inset = param_number(16);
    m_target = get_param(11);
    m_pin = get_param(12);
    m_auto_mode = param_int(13);
    m_return_time = param_int(14);
    // Rebuilt from 0 so that flags of an earlier choice do not linger. Horizontal 1 and vertical 1
    // give AlignHCenter | AlignVCenter; a value outside 0 to 2 adds no flag, which
    // picture_origin() treats as left or top.
    m_alignment = 0;
    if (m_horizontal == 0)
        m_alignment |= Qt::AlignLeft;
    else if (m_horizontal == 1)
        m_alignment |= Qt::AlignHCenter;
    else if (m_horizontal == 2)
        m_alignment |= Qt::AlignRight;
    if (m_vertical == 0)
        m_alignment |= Qt::AlignTop;
    else if (m_vertical == 1)
        m_alignment |= Qt::AlignVCenter;
    else if (m_vertical == 2)
        m_alignment |= Qt::AlignBottom;
}

// Parameter 11, the target page, has no row here; the target menu sets it. The alignment and mode
// lists stand in the order of the values the code tests (Links 0, Zentriert 1, Rechts 2), so their
// entries must not be reordered.
QList<ZT_Property_Row> CZT_Gui_Control_Button_Seitenwechsel::property_rows() const
{
    const QString look = tr("Darstellung"), graphic = tr("Grafik"), change = tr("Seitenwechsel");
    ZT_Property_Row frame{look, 4, ZT_Property_Editor::Combobox};
    frame.items = QStringList{tr("Ohne"), tr("Flach"), tr("Angehoben")};
    ZT_Property_Row hor{graphic, 8, ZT_Property_Editor::Combobox};
    hor.items = QStringList{tr("Links"), tr("Zentriert"), tr("Rechts")};
    ZT_Property_Row ver{graphic, 9, ZT_Property_Editor::Combobox};
    ver.items = QStringList{tr("Oben"), tr("Mitte"), tr("Unten")};
    ZT_Property_Row inset{graphic, 16, ZT_Property_Editor::Spinbox};
    inset.min = -0.99;
    inset.max = 0.99;
    inset.decimals = 2;
    inset.suffix = QStringLiteral(" %");
    inset.step = 0.01;
    // The PIN is a secret: dots on screen, never traced.
    ZT_Property_Row pin{change, 12};
    pin.input_mask = QStringLiteral("9999");
    pin.masked = true;
    ZT_Property_Row mode{change, 13, ZT_Property_Editor::Combobox};
    mode.items = QStringList{tr("Steigende Flanke"), tr("Fallende Flanke"), tr("Bei jedem Telegramm")};
    ZT_Property_Row back{change, 14, ZT_Property_Editor::Spinbox};
    back.min = 0;
    back.max = 86400;
    back.decimals = 0;
    back.suffix = QStringLiteral("s");
    return {{look, 0}, {look, 1}, {look, 2}, {look, 3}, frame, {look, 5}, {graphic, 7}, hor, ver,
            {graphic, 15}, {graphic, 10}, inset, pin, mode, back};
}

QString CZT_Gui_Control_Button_Seitenwechsel::own_page_guid() const
{
    return m_container ? QString::fromUtf8(m_container->m_page.m_str_guid) : QString();
}

void CZT_Gui_Control_Button_Seitenwechsel::change_page()
{
    host()->go_page_by_guid(own_page_guid(), m_target);
    // A return time of 0 means no return. Another change during a countdown starts it again from
    // the full time. Set before update_tick() because tick_running() looks at m_countdown.
    m_countdown = m_return_time;
    update_tick();
}

// Finds edges by comparing with m_last_value, where zero or not zero is what counts: with Rising,
// 0 to 1 changes the page, 1 to 5 does not. m_last_value starts at 0, so a first live value of 1
// is a rising edge.
void CZT_Gui_Control_Button_Seitenwechsel::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    if (index != 0 || !host()->play())
        return;
    const bool last_zero = m_last_value == 0.0;
    const bool now_zero = value == 0.0; // NaN counts as not 0
    // A value taken when the page is built is no edge.
    if (!restoring_values() &&
        ((m_auto_mode == Rising && last_zero && !now_zero) || (m_auto_mode == Falling && !last_zero && now_zero)))
        change_page();
    // Stored during a restore too, so the next live value is compared with the restored one:
    // restored 1, then 1 again, is no rising edge.
    m_last_value = value;
}

// Every_Write is handled here because on_port_value() has no branch for it. The value is not
// looked at, so writing the same value twice changes the page twice; commands other than a write
// do not count.
bool CZT_Gui_Control_Button_Seitenwechsel::on_telegram(ZT_Addr_Tgm tgm)
{
    const bool mine = CZT_Gui_Control_App_Tile::on_telegram(tgm);
    if (mine && host()->play() && tgm.m_cmd == ZT_TGM_CMD_WRITE && m_auto_mode == Every_Write &&
        tgm.m_addr_group == get_addr(0))
        change_page();
    return mine;
}

// Calls with another tick length go to the base class but do not count, so one step of m_countdown
// is one second. With a return time of 30, the 30th counted call reaches 0 and shows the button's
// own page.
void CZT_Gui_Control_Button_Seitenwechsel::tick(int ms)
{
    CZT_Gui_Control_App_Tile::tick(ms);
    if (ms != 1000 || m_countdown <= 0)
        return;
    if (--m_countdown == 0)
        host()->go_page_by_guid(own_page_guid(), own_page_guid());
}

void CZT_Gui_Control_Button_Seitenwechsel::on_click(QPoint pos)
{
    (void)pos;
    if (!host()->play())
        return;
    if (m_pin.isEmpty()) {
        change_page();
        return;
    }
    // The keypad is created once and kept, so signal_ok is connected once and one OK gives one
    // page change. The PIN is handed over on each tap, as it may have changed since.
    if (!m_keyboard) {
        m_keyboard = new CZT_Gui_Control_Popup_Keyboard_Pin(this);
        connect(m_keyboard, &CZT_Gui_Control_Popup_Keyboard_Base::signal_ok, this,
                &CZT_Gui_Control_Button_Seitenwechsel::slot_keyboard_ok);
    }
    m_keyboard->m_str_pin = m_pin;
    m_keyboard->show_keyboard();
}

void CZT_Gui_Control_Button_Seitenwechsel::slot_keyboard_ok()
{
    if (m_keyboard && !m_pin.isEmpty() && m_keyboard->m_str_input == m_pin)
        change_page();
}

QString CZT_Gui_Control_Button_Seitenwechsel::update_tooltip()
{
    QString t = CZT_Gui_Control_App_Tile::update_tooltip();
    t += page_target_tooltip_line(host()->pages(), m_target, tr("Zielseite"));
    setToolTip(t);
    return t;
}

void CZT_Gui_Control_Button_Seitenwechsel::mousePressEvent(QMouseEvent *event)
{
    if (host()->play() || event->button() != Qt::RightButton) {
        CZT_Gui_Control_App_Tile::mousePressEvent(event);
        return;
    }
    show_target_menu();
}

void CZT_Gui_Control_Button_Seitenwechsel::show_target_menu()
{
    const QString data = choose_page_target(host()->pages(), m_target, this);
    if (data.isEmpty())
        return;
    apply_target_choice(data);
    property_panel_show(this, true);
    update_tooltip();
}

// Takes either the marker k_page_target_take_title, which copies the target page's title into the
// caption and leaves the target alone, or the new target itself.
void CZT_Gui_Control_Button_Seitenwechsel::apply_target_choice(const QString &data)
{
    if (data == QLatin1String(k_page_target_take_title)) {
        bool found = false;
        const QString caption = page_caption_of(host()->pages(), m_target, &found);
        if (!found)
            return;
        set_caption_param(caption);
        // Text and parameter 0 are part of the project.
        mark_page_modified();
        update();
        return;
    }
    m_target = data;
    // The record may hold fewer parameters, so the list grows until index 11 exists: 5 entries get
    // 7 empty ones. m_target is set as well because change_page() reads the member, not the
    // record.
    while (m_record.m_list_param.size() <= 11)
        m_record.m_list_param.append(ZT_GUI_Control::_param());
    m_record.m_list_param[11].m_str_value = data.toUtf8();
    mark_page_modified();
}

void CZT_Gui_Control_Button_Seitenwechsel::caption_taken(const QString &caption)
{
    m_caption = caption;
    m_text = caption;
    update();
}

// Without a flag the left or top edge holds. In an area starting at 10 and 100 wide, a picture 40
// wide starts at 70 when right-aligned and at 40 when centred; one 140 wide, centred, starts at
// -10.
QPoint CZT_Gui_Control_Button_Seitenwechsel::picture_origin(const QRect &area, int pw, int ph) const
{
    int x = area.left(), y = area.top();
    if (m_alignment & Qt::AlignRight)
        x = area.left() + area.width() - pw;
    else if (m_alignment & Qt::AlignHCenter)
        x = int(0.5 * area.width() - pw / 2 + area.left());
    if (m_alignment & Qt::AlignBottom)
        y = area.top() + area.height() - ph;
    else if (m_alignment & Qt::AlignVCenter)
        y = int(0.5 * area.height() - ph / 2 + area.top());
    return QPoint(x, y);
}

void CZT_Gui_Control_Button_Seitenwechsel::paintEvent(QPaintEvent *event)
{
    {
        // The painter lives in this inner block so that it has ended before the base class paints:
        // Qt allows one active painter per widget at a time.
        const int w = width(), h = height();
        QPainter p(this);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.setOpacity(m_record.m_transparenz / 100.0);
        p.fillRect(QRect(0, 0, w, h), m_color_bg);
        if (m_picture) {
            // The inset is a fraction of the shorter side: 0.25 on 200 x 100 gives g = 25 and an
            // area of 150 x 50. A negative inset makes the area larger than the button.
            const int g = int(float(qMin(w, h)) * float(m_inset));
            const QRect area(g, g, w - 2 * g, h - 2 * g);
            if (m_zoom) {
                draw_pixmap(p, area, m_picture, m_alignment, m_proportional != 0, 0.0f);
            } else {
                const int pw = m_picture->width(), ph = m_picture->height();
                const QPoint o = picture_origin(area, pw, ph);
                draw_pixmap(p, QRect(o.x(), o.y(), pw, ph), m_picture, m_alignment, m_proportional != 0, 0.0f);
            }
        }
        if (m_line_width_frame != 0)
            draw_border(p, m_color_line, m_frame_style, m_line_width_frame);
        p.setOpacity(1.0);
        p.setPen(QPen(m_color_text, m_line_width_frame, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.setBrush(Qt::NoBrush);
        p.setFont(m_font);
        // Keeps the text off the frame by twice the line width: a line of 3 on 200 x 100 leaves
        // 188 x 88. Horizontally centred text gets the full width of 200 instead.
        const int m = m_line_width_frame ? 2 * m_line_width_frame : 1;
        QRect text(m, m, w - 2 * m, h - 2 * m);
        if (m_record.m_align & Qt::AlignHCenter)
            text = QRect(0, m, w, h - 2 * m);
        draw_text(p, m_text, text);
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}
