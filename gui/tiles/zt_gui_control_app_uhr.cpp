/*
 * Draws a tile for the project clock named by m_guid and turns presses into clock actions or a new
 * value. apply_properties reads the parameters, lays out the three areas and loads m_copy, the
 * working copy that supplies the lock address. In hold mode on_press starts m_countdown and tick
 * runs it down to open_list, while an earlier click toggles automatic mode; in tap mode on_click
 * opens the list itself. After m_guid changes, sync_clock has to run, or m_copy still describes
 * the former clock.
 */
#include "gui/tiles/zt_gui_control_app_uhr.h"

#include "gui/framework/zt_bounded_number.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <memory>

#include "gui/framework/zt_gui_telegram_index.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_clock_menu.h"
#include "gui/tiles/zt_gui_control_app_uhr_popup_list.h"
#include "gui/tiles/zt_gui_control_popup_keyboard.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "model/zt_addr.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {

const char k_uhr_ctx[] = "CZT_Gui_Control_App_Uhr";

// The second number of a row is the parameter number that get_param, param_int and param_color
// take, not the row's place: the hold time is read as 20 although it stands sixteenth.
const ZT_Tile_Param_Decl k_uhr_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Text"), "Uhr"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Schrift"), "FFFFFF"},
    {7, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Icon Ein"), ""},
    {7, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Icon Aus"), ""},
    {5, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Uhr"), ""},
    {1, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Wert"), "1"},
    {1, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Zeit"), "1"},
    {1, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Zeit hinzufügen/löschen"), "1"},
    {1, 24, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Wert senden"), "0"},
    {6, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Ansicht"), "0"},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Titelleiste"), "FFFFFF"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Hintergrund"), "191919"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Schrift/Linie"), "FFFFFF"},
    {3, 19, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Anzeige mit"), "1"},
    {2, 20, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Zeit Popup"), "0.5"},
    {1, 21, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Typ Woche/Jahresuhr"), "0"},
    {5, 22, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Text Wert ein"), ""},
    {5, 23, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Text Wert aus"), ""},
    {1, 25, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Hand/Auto"), "1"},
};

QString uhr_tr(const char *text)
{
    return QCoreApplication::translate(k_uhr_ctx, text);
}

} // namespace

CZT_Gui_Control_App_Uhr::CZT_Gui_Control_App_Uhr(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    // The numbers are the port indices used below: 0 is the value that presses write, 1 the
    // feedback that on_port_value copies into the entry of 0.
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Wert"));
    declare_addr_tr(1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Wert RM"));
    declare_params(k_uhr_params, tile_decl_count(k_uhr_params));
}

// Order matters: m_view is read before layout_areas, which branches on it, and m_guid before
// sync_clock, which loads the clock of that GUID.
void CZT_Gui_Control_App_Uhr::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_line_width = 2;
    m_title = decode_caption();
    m_color_bg = param_color(3);
    m_color_text = param_color(4);
    m_str_on = tile_tr(get_param(22));
    m_str_off = tile_tr(get_param(23));
    m_icon_on = project_image(get_param(6));
    m_icon_off = project_image(get_param(12));
    m_guid = get_param(7).toUtf8();
    m_color_popup_frame = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    m_open_mode = param_int(19);
    // The hold counts whole ticks, one tick up to an hour; a hold that is no
    // finite number takes the default 0.5 s.
    m_hold_ticks = zt_round_int(zt_number(get_param(20), 0.5) * 10.0, 1, 36000, 5);
    m_value_editable = param_int(8);
    m_send_values = param_int(24);
    m_time_editable = param_int(13);
    m_add_delete = param_int(15);
    m_kind_switchable = param_int(21);
    m_hand_auto = param_int(25);
    m_view = param_int(14);
    layout_areas(width(), height());
    sync_clock();
}

// Splits the width into eighths: six for the text, one each for the clock and value icons. A tile
// 403 wide gives b = 50.375, so the clock area is asked for at int(302.25) = 302 and the value
// area at int(352.625) = 352.
void CZT_Gui_Control_App_Uhr::layout_areas(int w, int h)
{
    // In the compact view all three areas cover the whole tile, so a press anywhere counts as one
    // on the clock; on_click therefore tests m_view before it offers the value.
    if (m_view != 0) {
        m_rect_text = m_rect_clock = m_rect_value = QRect(0, 0, w, h);
        return;
    }
    const float b = float(w) * 0.125f;
    m_rect_text = tile_eighths_area(0.0f, 6.0f * b, h);
    m_rect_clock = tile_eighths_area(float(int(6.0f * b)), b, h);
    m_rect_value = tile_eighths_area(float(int(b + 6.0f * b)), b, h);
}

void CZT_Gui_Control_App_Uhr::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    layout_areas(width(), height());
}

void CZT_Gui_Control_App_Uhr::hideEvent(QHideEvent *event)
{
    m_countdown = 0;
    CZT_Gui_Control_App_Tile::hideEvent(event);
}

void CZT_Gui_Control_App_Uhr::sync_clock()
{
    zt_reload_clock_copy(this, m_guid, m_copy);
}

void CZT_Gui_Control_App_Uhr::reload_clock()
{
    sync_clock();
}

// Built anew from the members at each call, so a popup that asks again sees the current settings.
// With m_time_editable 0 and m_value_editable 1 the edit popup opens, but times cannot be moved.
ZT_Clock_Popup_Look CZT_Gui_Control_App_Uhr::clock_popup_look() const
{
    ZT_Clock_Popup_Look look;
    look.title = m_title;
    look.font = m_font;
    look.frame = m_color_popup_frame;
    look.background = m_color_popup_bg;
    look.text = m_color_popup_text;
    look.on_text = m_str_on;
    look.off_text = m_str_off;
    look.value_editable = m_value_editable != 0;
    look.time_editable = m_time_editable != 0;
    look.kind_switchable = m_kind_switchable != 0;
    look.send_values = m_send_values != 0;
    look.hand_auto = m_hand_auto != 0;
    look.can_add = m_add_delete != 0;
    look.can_move = look.time_editable;
    look.can_delete = look.can_add;
    look.can_open_edit = look.time_editable || look.value_editable;
    return look;
}

void CZT_Gui_Control_App_Uhr::show_clock_notice(const QString &text)
{
    show_msgbox_ok(text, this, 0);
}

ZT_Clock_Result CZT_Gui_Control_App_Uhr::toggle_auto()
{
    return toggle_followed_clock();
}

void CZT_Gui_Control_App_Uhr::open_list()
{
    if (!zt_find_clock(host(), m_guid))
        return;
    sync_clock();
    ++m_list_requests;
    // Built on first use. The QPointer turns null when the popup is destroyed, so the next request
    // builds another one.
    if (!m_list) {
        m_list = new CZT_Gui_Control_App_Uhr_Popup_List(this);
        m_list->place_centered(0.95f, true);
    }
    m_list->show_popup(true, 0.95f, true);
}

CZT_Gui_Control_App_Uhr_Popup_List *CZT_Gui_Control_App_Uhr::list_popup() const
{
    return m_list.data();
}

CZT_Gui_Control_Popup_Keyboard_10 *CZT_Gui_Control_App_Uhr::value_keypad() const
{
    return m_keypad.data();
}

void CZT_Gui_Control_App_Uhr::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Tile::mousePressEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    // A right press in the operator app holds for one tick (hold mode).
    if (host()->app_mode())
        m_countdown = 1;
    if (host()->editor() && !host()->play())
        show_clock_menu();
}

void CZT_Gui_Control_App_Uhr::show_clock_menu()
{
    std::unique_ptr<QMenu> menu(zt_build_clock_menu(zt_clock_menu_entries(host(), m_guid), this));
    const QString data = run_page_target_menu(menu.get());
    if (!data.isEmpty())
        take_clock_menu_choice(data);
}

bool CZT_Gui_Control_App_Uhr::take_clock_menu_choice(const QString &data)
{
    if (data == QLatin1String(k_clock_menu_take_title)) {
        // A clock that has gone leaves the title; the page is marked and the
        // working copy reloaded all the same.
        if (const ZT_Settings_Clock::Clock *c = zt_find_clock(host(), m_guid))
            set_caption_param(QString::fromUtf8(c->m_str_name));
    } else {
        const QByteArray guid = data.toUtf8();
        if (!zt_find_clock(host(), guid) || m_record.m_list_param.size() <= 7)
            return false;
        // Record and member are set together, as m_guid is otherwise filled only by
        // apply_properties. The list is indexed by the parameter number, 7, hence the test above
        // for more than seven entries.
        m_record.m_list_param[7].m_str_value = guid;
        m_guid = guid;
    }
    mark_page_modified();
    sync_clock();
    return true;
}

// Starts the hold only in hold mode and on the clock area. With the default of 0.5 s m_countdown
// starts at 5 and tick takes one off per 100 ms, so the list opens on the fifth tick.
void CZT_Gui_Control_App_Uhr::on_press(QPoint pos)
{
    if (m_open_mode == 0 && m_rect_clock.contains(pos))
        m_countdown = m_hold_ticks;
}

void CZT_Gui_Control_App_Uhr::on_press_cancel()
{
    m_countdown = 0;
}

void CZT_Gui_Control_App_Uhr::tick(int ms)
{
    CZT_Gui_Control_App_Tile::tick(ms);
    if (ms != 100 || m_open_mode != 0 || m_countdown <= 0)
        return;
    if (!isVisible()) {
        m_countdown = 0;
        return;
    }
    // The count is 0 before the list opens, so the click that ends this same press finds no hold
    // and does not toggle the clock as well.
    if (--m_countdown <= 0) {
        m_countdown = 0;
        open_list();
    }
}

// Checks the link first: without a clock even the value area does nothing but show the Unlinked
// notice. Each way out leaves m_countdown at 0, so no hold outlives its click.
void CZT_Gui_Control_App_Uhr::on_click(QPoint pos)
{
    if (!zt_find_clock(host(), m_guid)) {
        m_countdown = 0;
        show_clock_result(ZT_Clock_Result::Unlinked);
        return;
    }
    if (m_open_mode == 1 && m_rect_clock.contains(pos)) {
        if (m_value_editable || m_time_editable || m_add_delete) {
            open_list();
        } else {
            update();
            m_countdown = 0;
            return;
        }
    }
    // A count still above 0 means the press ended before the hold was reached. With 5 ticks,
    // letting go after three leaves 2 and toggles automatic mode; after five the list is already
    // open.
    if (m_open_mode == 0 && m_rect_clock.contains(pos) && m_countdown > 0) {
        m_countdown = 0;
        toggle_auto();
    }
    if (m_view == 0 && m_value_editable && m_rect_value.contains(pos) && !m_rect_clock.contains(pos))
        press_value();
    update();
    m_countdown = 0;
}

// Chooses the input by the data type of address 0: type 0 does nothing, type 1 toggles at once,
// and any other opens the keypad, whose answer comes later through slot_keyboard_ok_10. Type 6
// gets the limits 0 to 100 and a percent sign.
void CZT_Gui_Control_App_Uhr::press_value()
{
    const ZT_Addr_Db db = get_addr_db(0);
    if (db.m_data_typ == 0)
        return;
    if (db.m_data_typ != 1) {
        if (!m_keypad) {
            m_keypad = new CZT_Gui_Control_Popup_Keyboard_10(this);
            connect(m_keypad.data(), &CZT_Gui_Control_Popup_Keyboard_Base::signal_ok, this,
                    &CZT_Gui_Control_App_Uhr::slot_keyboard_ok_10);
        }
        const bool percent = db.m_data_typ == 6;
        m_keypad->open_entry(QStringLiteral("toggleValue"), QString::number(m_value, 'g', -1), 0, percent ? 100 : 0,
                             percent ? QStringLiteral(" %") : QString());
        return;
    }
    // The toggle starts from the stored value of address 0, not from m_value: 0.0 gives 1.0, and
    // anything else, such as 50.0, gives 0.0.
    const double next = get_addr_value(0) == 0.0 ? 1.0 : 0.0;
    m_value = next;
    if (m_send_values)
        write_addr_value(0, next);
}

void CZT_Gui_Control_App_Uhr::slot_keyboard_ok_10()
{
    if (!m_keypad)
        return;
    // No number: 0.
    const double v = ZT_Keypad_Reader::number(m_keypad->m_str_input).value_or(0.0);
    m_value = v;
    if (m_send_values)
        write_addr_value(0, v);
    update();
}

// An unset lock equals ZT_Addr(), so it is ruled out before the comparison; otherwise a telegram
// with that default group would match. The base class gets the telegram in either case, and its
// answer is the result.
bool CZT_Gui_Control_App_Uhr::on_telegram(ZT_Addr_Tgm tgm)
{
    if (!m_copy.m_str_guid.isEmpty() && !(m_copy.m_addr_db_lock == ZT_Addr())
        && tgm.m_addr_group == m_copy.m_addr_db_lock) {
        // The lock's value a page built late finds toggles nothing.
        if (!restoring_values() && zt_clock_lock_toggles(tgm, m_copy))
            toggle_auto();
        update();
    }
    return CZT_Gui_Control_App_Tile::on_telegram(tgm);
}

void CZT_Gui_Control_App_Uhr::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_App_Tile::on_message(msg, data);
    if (msg && msg->id == zt_msg::k_settings_clock)
        sync_clock();
}

void CZT_Gui_Control_App_Uhr::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Tile::on_port_value(entry, index, value);
    if (index == 0) {
        m_value = value;
    } else if (index == 1) {
        // The feedback is also stored in the entry of address 0, so that the next press toggles
        // from the reported state: feedback 1.0 makes press_value choose 0.0.
        m_value = value;
        const ZT_Addr a = get_addr(0);
        if (!(a == ZT_Addr()))
            if (ZT_Addr_Db *e = host()->find_addr(a))
                e->set_value(value);
    }
}

// Adds the lock address, which comes from the clock and not from the tile's own declared
// addresses.
QList<ZT_Addr> CZT_Gui_Control_App_Uhr::telegram_keys()
{
    QList<ZT_Addr> keys = CZT_Gui_Control_App_Tile::telegram_keys();
    if (!(m_copy.m_addr_db_lock == ZT_Addr()))
        keys.append(m_copy.m_addr_db_lock);
    return keys;
}

QStringList CZT_Gui_Control_App_Uhr::used_images()
{
    return {get_param(6), get_param(12)};
}

QStringList CZT_Gui_Control_App_Uhr::texts()
{
    return {get_param(0), get_param(22), get_param(23)};
}

// The clock itself, parameter 7, has no row: it is chosen through the clock menu. The items of a
// combobox stand in the order of the numbers the code tests, so Kompakt is 1 for m_view and Langer
// klick is 0 for m_open_mode.
QList<ZT_Property_Row> CZT_Gui_Control_App_Uhr::property_rows() const
{
    const QString look = uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Darstellung"));
    const QString allow = uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Ändern erlauben"));
    const QString popup = uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Popup"));
    QList<ZT_Property_Row> rows;
    for (int i : {0, 3, 4, 6, 12, 22, 23})
        rows.append(ZT_Property_Row(look, i));
    ZT_Property_Row view(look, 14, ZT_Property_Editor::Combobox);
    view.items = QStringList{uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Horizontal")),
                             uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Kompakt"))};
    rows.append(view);
    for (int i : {8, 13, 15, 21, 24, 25})
        rows.append(ZT_Property_Row(allow, i));
    ZT_Property_Row mode(popup, 19, ZT_Property_Editor::Combobox);
    mode.items = QStringList{uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Langer klick")),
                             uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Uhr", "Kurzer klick"))};
    rows.append(mode);
    ZT_Property_Row hold(popup, 20, ZT_Property_Editor::Spinbox);
    // A hold of 0.0 s can be entered, yet apply_properties raises it to one tick.
    hold.min = 0.0;
    hold.max = 10.0;
    hold.decimals = 1;
    hold.suffix = QStringLiteral(" s");
    hold.step = 0.1;
    rows.append(hold);
    for (int i : {16, 17, 18})
        rows.append(ZT_Property_Row(popup, i));
    return rows;
}

void CZT_Gui_Control_App_Uhr::paint_clock_icon(QPainter &p, const QRect &r, bool automatic)
{
    zt_draw_clock_icon(this, p, r, automatic);
}

void CZT_Gui_Control_App_Uhr::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    begin_tile_paint(p, m_color_bg);
    p.setFont(m_font);
    if (m_view != 0) {
        if (!m_title.isEmpty()) {
            p.setOpacity(1.0);
            p.setPen(tile_pen(m_color_text, 1));
            // Margin of a tenth of the shorter side. For 200 by 100, e is 10 and the rectangle
            // runs from (10, 10) to (189, 89), both points included.
            const int e = int(qMin(0.1 * width(), 0.1 * height()));
            draw_text_aligned(p, m_title, QRect(QPoint(e, e), QPoint(width() - 1 - e, height() - 1 - e)),
                              Qt::AlignCenter);
        }
    } else {
        draw_shaded_edge(p, m_color_bg);
        p.setBrush(Qt::NoBrush);
        p.setPen(separator_pen(m_color_bg));
        draw_separator(p, m_rect_clock.left());
        draw_separator(p, m_rect_value.left());
        p.setOpacity(1.0);
        const int u = int(float(qMin(m_rect_value.width(), m_rect_value.height())) * 0.2f);
        const QRect clock_icon = m_rect_clock.adjusted(u, u, -u, -u);
        const QRect value_icon = m_rect_value.adjusted(u, u, -u, -u);
        if (const ZT_Settings_Clock::Clock *c = zt_find_clock(host(), m_guid))
            paint_clock_icon(p, clock_icon, c->m_active != 0);
        QPixmap pic = (m_value != 0.0 || m_on) ? m_icon_on : m_icon_off;
        if (!pic.isNull())
            draw_pixmap(p, value_icon, &pic, Qt::AlignCenter, true, 0.0f);
        p.setPen(tile_pen(m_color_text, 1));
        draw_text(p, m_title, m_rect_text.adjusted(5, 0, 0, 0));
    }
    // The base class paints next, and Qt allows one active painter per widget, so this one has to
    // end first.
    p.end();
    CZT_Gui_Control_App_Tile::paintEvent(event);
}
