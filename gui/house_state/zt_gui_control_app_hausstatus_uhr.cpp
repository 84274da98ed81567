/*
 * Runs a house-state tile that shows and switches one project clock, found by the GUID in
 * parameter 10. The tile draws from m_copy, a local copy that sync_clock reloads when properties,
 * the linked clock or the clock settings change, and when the tile or its list is shown. A press
 * on the icon arms m_hold; on_click and tick then decide between toggling the clock and opening
 * its list, according to m_open_mode. A telegram on the clock's lock address can toggle it too.
 * The list and edit popups at the end reuse the general clock popups and take their look and
 * permissions from the tile.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_uhr.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <memory>

#include "gui/framework/zt_gui_telegram_index.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_clock_menu.h"
#include "model/zt_addr.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {


// Must equal the context in the QT_TRANSLATE_NOOP marks; with a different context translate()
// finds no entry and returns the German source text.
const char k_hs_uhr_ctx[] = "CZT_Gui_Control_App_Hausstatus_Uhr";

// Declared in this order; the frame (3) and the view (4) follow the first
// three with defaults by the page orientation.
const ZT_Tile_Param_Decl k_hs_uhr_params_head[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Text"), "Uhr"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Hintergrund"), "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Schrift"), "000000"},
};

// The second number is the index by which apply_properties and property_rows address a parameter.
// It does not follow the order of the entries: 24 stands between 7 and 10.
const ZT_Tile_Param_Decl k_hs_uhr_params_tail[] = {
    {2, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Wert ändern"), "1"},
    {2, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Zeit ändern"), "1"},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Zeit hinzufügen/löschen"), "1"},
    {1, 24, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Wert senden"), "0"},
    {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Uhr"), ""},
    {2, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Zeit Popup"), "0.5"},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Titelleiste"), "434b51"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Hintergrund"), "dfdfdf"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Schrift/Linie"), "000000"},
    {3, 19, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Anzeige mit"), "0"},
    {1, 21, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Typ Woche/Jahresuhr"), "0"},
    {5, 22, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Text Wert ein"), ""},
    {5, 23, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Text Wert aus"), ""},
    {1, 25, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Hand/Auto"), "1"},
};

QString hs_uhr_tr(const char *text)
{
    return QCoreApplication::translate(k_hs_uhr_ctx, text);
}

// A single-precision tenth, as the hold counts down.
const double k_hs_uhr_tenth = double(0.1f);

} // namespace

CZT_Gui_Control_App_Hausstatus_Uhr::CZT_Gui_Control_App_Hausstatus_Uhr(CZT_Gui_Control_Container *container,
                                                                       const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    zt_init_house_state_resources();
    // Until a clock is copied in, paintEvent draws the icon as not automatic.
    m_copy.m_active = 0;
    declare_params(k_hs_uhr_params_head, tile_decl_count(k_hs_uhr_params_head));
    // The orientation picks the frame default and is itself the default of the view; without a
    // container it counts as 0.
    const int o = container ? container->m_page.m_page_orientation : 0;
    declare_param(8, 3, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Rahmen"))),
                  o != 0 ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
    declare_param(3, 4, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Ansicht"))),
                  QStringLiteral("%1").arg(o));
    declare_params(k_hs_uhr_params_tail, tile_decl_count(k_hs_uhr_params_tail));
}

int CZT_Gui_Control_App_Hausstatus_Uhr::hold_ticks(double seconds)
{
    // Counted down by a single-precision tenth per tick, as stored.
    double left = std::max(seconds, double(0.1f));
    // With 0.5 s, four steps leave just under 0.1 because the single-precision tenth is slightly
    // above 0.1, so a fifth step is needed and the result is 5. An hour gives 36000, well below
    // the cap of 100000 that ends the loop for huge values.
    int n = 0;
    while (left > 0 && n < 100000) {
        left -= k_hs_uhr_tenth;
        ++n;
    }
    return std::max(1, n);
}

void CZT_Gui_Control_App_Hausstatus_Uhr::apply_properties()
{
    // The base goes first, as m_caption is read right after it. The order at the end matters as
    // well: layout_tile needs m_view and m_border, and sync_clock needs m_guid.
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_text = m_caption;
    m_color_bg = param_color(1);
    m_color_text = param_color(2);
    m_border = parse_border_style(get_param(3), this);
    m_view = param_int(4);
    m_guid = get_param(10).toUtf8();
    m_str_on = tile_tr(get_param(22));
    m_str_off = tile_tr(get_param(23));
    m_value_editable = param_int(5);
    m_time_editable = param_int(6);
    m_adding = param_int(7);
    m_week_or_date = param_whole(21);
    m_send_value = param_whole(24);
    m_hand_auto = param_whole(25);
    m_open_mode = param_whole(19);
    // From a tenth of a second up to an hour.
    m_hold_time = param_in_range(15, double(0.1f), 3600.0);
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    layout_tile(width(), height());
    sync_clock();
}

void CZT_Gui_Control_App_Hausstatus_Uhr::layout_tile(int w, int h)
{
    // View 0 gives the icon the whole tile, inset by the frame width on all four sides as soon as
    // one side is drawn. With a frame of 2 and a width of 100 the icon starts at 2 and is 96 wide.
    if (m_view == 0) {
        m_rect_text = QRect(0, 0, w, h);
        m_rect_icon = QRect(0, 0, w, h);
        const int b = m_border.m_width;
        if (b > 0 && (m_border.m_left > 0 || m_border.m_top > 0 || m_border.m_right > 0 || m_border.m_bottom > 0))
            m_rect_icon = QRect(b, b, w - 2 * b, h - 2 * b);
        return;
    }
    // The caption takes six eighths of the width and the icon the last two, with a margin of a
    // tenth of the icon column's shorter side. For 200 x 60 the caption is 150 wide, the column 50
    // and the margin 5, so the icon is 40 x 50 at (155, 5).
    const float q = 0.125f * float(w);
    const int left = int(6.0f * q);
    m_rect_text = QRect(0, 0, left, h);
    const int c = int(2.0f * q);
    const int a = int(0.1f * float(std::min(c, h)));
    m_rect_icon = QRect(left + a, a, c - 2 * a, h - 2 * a);
}

void CZT_Gui_Control_App_Hausstatus_Uhr::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control::resizeEvent(event);
    layout_tile(width(), height());
}

void CZT_Gui_Control_App_Hausstatus_Uhr::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::showEvent(event);
    // Reloaded on each show, so that the icon painted next matches the clock's present state.
    sync_clock();
}

void CZT_Gui_Control_App_Hausstatus_Uhr::hideEvent(QHideEvent *event)
{
    // A hold must not run on while the tile is hidden, or the list could open without a finger on
    // it.
    m_hold.stop();
    CZT_Gui_Control_App_Hausstatus_Base::hideEvent(event);
}

ZT_Clock_Popup_Look CZT_Gui_Control_App_Hausstatus_Uhr::clock_popup_look() const
{
    // The look is returned by value: a popup holding an older one sees changed properties only
    // after asking again.
    ZT_Clock_Popup_Look look;
    look.title = m_text;
    look.font = m_font;
    look.frame = m_color_popup_title;
    look.background = m_color_popup_bg;
    look.text = m_color_popup_text;
    look.on_text = m_str_on;
    look.off_text = m_str_off;
    look.value_editable = m_value_editable != 0;
    look.time_editable = m_time_editable != 0;
    look.kind_switchable = m_week_or_date != 0;
    look.send_values = m_send_value != 0;
    look.hand_auto = m_hand_auto != 0;
    look.can_add = m_adding != 0;
    // Rows are moved, deleted and opened whatever the flags.
    look.can_move = true;
    look.can_delete = true;
    look.can_open_edit = true;
    return look;
}

void CZT_Gui_Control_App_Hausstatus_Uhr::paint_clock_icon(QPainter &p, const QRect &r, bool automatic)
{
    zt_draw_clock_icon(this, p, r, automatic);
}

void CZT_Gui_Control_App_Hausstatus_Uhr::sync_clock()
{
    // Both the painting and the lock address in on_telegram and telegram_keys rest on m_copy, so
    // whatever changes m_guid has to call this afterwards.
    zt_reload_clock_copy(this, m_guid, m_copy);
}

ZT_Clock_Result CZT_Gui_Control_App_Hausstatus_Uhr::toggle_active()
{
    // The icon tap and the lock telegram both come through here, so they switch the clock in the
    // same way.
    return toggle_followed_clock();
}

void CZT_Gui_Control_App_Hausstatus_Uhr::open_list()
{
    // Without a linked clock there is nothing to list, and neither the counter nor the popup is
    // touched.
    if (!zt_find_clock(host(), m_guid))
        return;
    sync_clock();
    ++m_list_opens;
    // The popup is created at the first opening and reused as long as m_list still points to it;
    // showing it is done every time.
    if (!m_list) {
        m_list = new CZT_Gui_Control_App_Hausstatus_Uhr_Popup_List(this);
        m_list->place_centered(0.95f, true);
    }
    m_list->show_popup(true, 0.95f, true);
}

CZT_Gui_Control_App_Hausstatus_Uhr_Popup_List *CZT_Gui_Control_App_Hausstatus_Uhr::list_popup() const
{
    return m_list.data();
}

void CZT_Gui_Control_App_Hausstatus_Uhr::on_press(QPoint pos)
{
    // Only open mode 0 uses the hold. In mode 1 the icon opens the list directly in on_click, so
    // nothing is armed here.
    if (m_open_mode == 0 && m_rect_icon.contains(pos))
        m_hold.arm(hold_ticks(m_hold_time));
}

void CZT_Gui_Control_App_Hausstatus_Uhr::on_press_cancel()
{
    m_hold.stop();
}

void CZT_Gui_Control_App_Hausstatus_Uhr::tick(int ms)
{
    CZT_Gui_Control_App_Hausstatus_Base::tick(ms);
    // hold_ticks counts in tenths of a second, so only the 100 ms tick may count the hold down;
    // other tick lengths would shorten or stretch it.
    if (ms != 100 || m_open_mode != 0 || !m_hold.running())
        return;
    if (!isVisible()) {
        m_hold.stop();
        return;
    }
    // The list opens while the finger is still down, at the moment the hold runs out.
    if (m_hold.tick())
        open_list();
}

void CZT_Gui_Control_App_Hausstatus_Uhr::on_click(QPoint pos)
{
    // A tap anywhere on an unlinked tile reports this, not just one on the icon.
    if (!zt_find_clock(host(), m_guid)) {
        show_clock_result(ZT_Clock_Result::Unlinked);
        return;
    }
    // The running hold marks the tap as short: released in time it toggles, whereas a hold that
    // has run out has already opened the list and must not toggle as well. With 0.5 s the release
    // has to come before the fifth tick.
    if (m_open_mode == 0 && m_rect_icon.contains(pos) && m_hold.running()) {
        m_hold.stop();
        toggle_active();
    } else if (m_open_mode == 1 && m_rect_icon.contains(pos)) {
        open_list();
    }
    update();
    // Covers a release outside the icon, where the branches above leave the hold armed.
    m_hold.stop();
}

void CZT_Gui_Control_App_Hausstatus_Uhr::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::mousePressEvent(event);
    // Other buttons are left to the base. For a right press in the operator app no icon test is
    // made here, but tick still opens the list only in open mode 0.
    if (event->button() != Qt::RightButton)
        return;
    // A right press in the operator app is a hold of one tick.
    if (host()->app_mode())
        m_hold.arm(1);
    // The clock menu belongs to editing, so it stays away while the editor is in play mode.
    if (host()->editor() && !host()->play())
        show_clock_menu();
}

void CZT_Gui_Control_App_Hausstatus_Uhr::show_clock_menu()
{
    std::unique_ptr<QMenu> menu(zt_build_clock_menu(zt_clock_menu_entries(host(), m_guid), this));
    // An empty string means that there is no choice to apply here, and the tile stays as it is.
    const QString data = run_page_target_menu(menu.get());
    if (!data.isEmpty())
        take_clock_menu_choice(data);
}

bool CZT_Gui_Control_App_Hausstatus_Uhr::take_clock_menu_choice(const QString &data)
{
    // The data is either this fixed key, which takes the clock's name as caption, or the GUID of
    // the clock to link.
    if (data == QLatin1String(k_clock_menu_take_title)) {
        // Without the clock the caption stays; the page is marked all the same.
        if (const ZT_Settings_Clock::Clock *c = zt_find_clock(host(), m_guid))
            set_caption_param(QString::fromUtf8(c->m_str_name));
    } else {
        const QByteArray guid = data.toUtf8();
        // Both checks come before any write, so a false return leaves record, link and page mark
        // unchanged.
        if (!zt_find_clock(host(), guid) || m_record.m_list_param.size() <= 10)
            return false;
        // The record and m_guid are set together: apply_properties reads the GUID from the
        // parameter again, and would otherwise bring back the old link.
        m_record.m_list_param[10].m_str_value = guid;
        m_guid = guid;
    }
    mark_page_modified();
    sync_clock();
    return true;
}

bool CZT_Gui_Control_App_Hausstatus_Uhr::on_telegram(ZT_Addr_Tgm tgm)
{
    // An empty copy or a default lock address matches no telegram, so a clock without a lock is
    // never toggled from here.
    if (!m_copy.m_str_guid.isEmpty() && !(m_copy.m_addr_db_lock == ZT_Addr())
        && tgm.m_addr_group == m_copy.m_addr_db_lock) {
        // The lock's value a page built late finds toggles nothing.
        if (!restoring_values() && zt_clock_lock_toggles(tgm, m_copy))
            toggle_active();
        update();
    }
    // The base gets the telegram in every case, also when it was the lock's.
    return CZT_Gui_Control_App_Hausstatus_Base::on_telegram(tgm);
}

void CZT_Gui_Control_App_Hausstatus_Uhr::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    // The copy is reloaded before the base handles the message. msg may be null here and is passed
    // on as it is.
    if (msg && msg->id == zt_msg::k_settings_clock)
        sync_clock();
    CZT_Gui_Control_App_Hausstatus_Base::on_message(msg, data);
}

// Port values are dropped and not handed to the base; the tile's state comes from the clock copy
// alone.
void CZT_Gui_Control_App_Hausstatus_Uhr::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    (void)index;
    (void)value;
}

QList<ZT_Addr> CZT_Gui_Control_App_Hausstatus_Uhr::telegram_keys()
{
    QList<ZT_Addr> keys = CZT_Gui_Control_App_Hausstatus_Base::telegram_keys();
    // The added key comes from m_copy, so the list can differ after sync_clock has copied a clock
    // with another lock address.
    if (!(m_copy.m_addr_db_lock == ZT_Addr()))
        keys.append(m_copy.m_addr_db_lock);
    return keys;
}

QStringList CZT_Gui_Control_App_Hausstatus_Uhr::texts()
{
    return {get_param(0)};
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Uhr::property_rows() const
{
    const QString look = hs_uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Darstellung"));
    const QString frame = hs_uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Rahmen"));
    const QString allow = hs_uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Ändern erlauben"));
    const QString popup = hs_uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Popup"));
    // Parameter 10, the clock's GUID, is the one declared parameter without a row;
    // take_clock_menu_choice sets it.
    QList<ZT_Property_Row> rows;
    for (int i : {0, 1, 2, 22, 23})
        rows.append(ZT_Property_Row(look, i));
    ZT_Property_Row view(look, 4, ZT_Property_Editor::Combobox);
    // The item order matches the values tested in the code: 0 is the icon alone, 1 the caption
    // with the icon beside it.
    view.items = QStringList{hs_uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Horizontal")),
                             hs_uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Vertikal"))};
    rows.append(view);
    rows.append(ZT_Property_Row(frame, 3));
    for (int i : {5, 6, 7})
        rows.append(ZT_Property_Row(allow, i, ZT_Property_Editor::Checkbox));
    for (int i : {21, 24, 25})
        rows.append(ZT_Property_Row(allow, i));
    ZT_Property_Row mode(popup, 19, ZT_Property_Editor::Combobox);
    // The order again carries the meaning: 0 opens the list by a hold, 1 by a short tap on the
    // icon.
    mode.items = QStringList{hs_uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Langer klick")),
                             hs_uhr_tr(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Uhr", "Kurzer klick"))};
    rows.append(mode);
    ZT_Property_Row hold(popup, 15, ZT_Property_Editor::Spinbox);
    hold.decimals = 1;
    hold.suffix = QStringLiteral(" s");
    hold.step = 0.1;
    rows.append(hold);
    for (int i : {16, 17, 18})
        rows.append(ZT_Property_Row(popup, i));
    return rows;
}

void CZT_Gui_Control_App_Hausstatus_Uhr::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (m_view == 1) {
        begin_tile_paint(p, m_color_bg);
        draw_view_caption(p, m_text, m_rect_text, m_color_text);
    } else {
        begin_tile_paint(p);
    }
    paint_clock_icon(p, m_rect_icon, m_copy.m_active != 0);
    // Drawn after the icon, so that the frame lies on top where the two meet.
    draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    // Qt allows one active painter per widget, so this one has to end before the base may start
    // its own.
    p.end();
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

CZT_Gui_Control_App_Hausstatus_Uhr_Popup_List::CZT_Gui_Control_App_Hausstatus_Uhr_Popup_List(
    CZT_Gui_Control_App_Hausstatus_Uhr *owner)
    : CZT_Gui_Control_App_Uhr_Popup_List(owner)
{
    // Neither drag nor wheel moves a list of up to four rows.
    m_scroll.set_limits(ZT_Touch_Scroll_List::k_free_rows, 2, true);
}

CZT_Gui_Control_App_Uhr_Popup_Edit *
CZT_Gui_Control_App_Hausstatus_Uhr_Popup_List::create_edit_popup(ZT_Clock_Popup_Owner *owner)
{
    // The edit popup gets the list as well as the owner, and adds nothing to the general clock
    // edit popup but its own type.
    return new CZT_Gui_Control_App_Hausstatus_Uhr_Popup_Edit(owner, this);
}

QFont CZT_Gui_Control_App_Hausstatus_Uhr_Popup_List::button_font(const ZT_Clock_Popup_Look &look) const
{
    QFont f = look.font;
    // Half the height of the OK button, cut to whole pixels: 41 gives 20. The lower bound of 1
    // covers a button not laid out yet, as Qt refuses a pixel size of 0.
    f.setPixelSize(std::max(1, int(0.5 * m_rect_ok.height())));
    return f;
}

CZT_Gui_Control_App_Hausstatus_Uhr_Popup_Edit::CZT_Gui_Control_App_Hausstatus_Uhr_Popup_Edit(
    ZT_Clock_Popup_Owner *owner, CZT_Gui_Control_App_Uhr_Popup_List *list)
    : CZT_Gui_Control_App_Uhr_Popup_Edit(owner, list)
{
}
