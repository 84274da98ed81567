/*
 * Keeps a still picture of one camera up to date through a request and answer cycle driven by two
 * countdowns. request_snapshot() sends the request and arms m_reply; the answer reaches
 * take_answer() through on_message(), and schedule_next() then arms m_request for the following
 * round. If m_reply runs out first, tick() marks the tile interrupted and arms a short retry. The
 * enable address, play mode and visibility start or halt the cycle. The popup holds no picture of
 * its own but paints the one stored in the tile.
 */
#include "gui/tiles/zt_gui_control_app_ip_cam.h"

#include "gui/framework/zt_bounded_number.h"
#include "gui/framework/zt_bounded_picture.h"

#include <climits>

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTime>
#include <memory>

#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/tiles/zt_tiles_resources.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "store/zt_project_store.h"

namespace {

// The second number is the parameter index used by apply_properties(), property_rows() and
// apply_camera_choice().
const ZT_Tile_Param_Decl k_ip_cam_params[] = {
    {1, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam", "Bild Strecken"), "0"},
    {1, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam", "Popup anzeigen"), "0"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam", "Hintergrund"), "191919"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam", "Text"), "ffffff"},
    {2, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam", "Interval in s"), "5"},
    {5, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam", "GUID"), ""},
    {1, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam", "Info anzeigen"), "1"},
    {1, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam", "Freigabe invertieren"), "0"},
    {8, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam", "Rahmen"), "1;0;0;0;0;#ffffff"},
    {3, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam", "Status Icon"), "2"},
};

// Locked, interrupted, connecting; grey then white.
const char *const k_ip_cam_icons[2][3] = {
    {":/images/icons/kamera_gesperrt_grau.png", ":/images/icons/kamera_unterbrechung_grau.png",
     ":/images/icons/kamera_verbinden_grau.png"},
    {":/images/icons/kamera_gesperrt_weiss.png", ":/images/icons/kamera_unterbrechung_weiss.png",
     ":/images/icons/kamera_verbinden_weiss.png"},
};

// Limits in seconds, shared by apply_properties() and the property editor so that both accept the
// same range.
const double k_ip_cam_min_interval = 0.3;
const double k_ip_cam_max_interval = 65000.0;
const int k_ip_cam_retry_ticks = 10;

// Whole ticks, at least one; a very long interval waits the longest count.
int ip_cam_ticks(double seconds)
{
    // A tick is 100 ms, so 5 s become 50 ticks and the shortest interval of 0.3 s becomes 3.
    return zt_round_int(seconds * 10.0, 1, INT_MAX, 1);
}

} // namespace

QList<ZT_Page_Target_Entry> ip_cam_menu_entries(const ZT_Settings_IP_Cam &cams, const QString &current_guid)
{
    QList<ZT_Page_Target_Entry> out;
    for (int i = 0; i < cams.m_list_cam.size(); ++i) {
        const ZT_Settings_IP_Cam::Cam &c = cams.m_list_cam[i];
        ZT_Page_Target_Entry e;
        e.text = QStringLiteral("%1: %2").arg(i).arg(QString::fromUtf8(c.m_str_name));
        e.data = QString::fromUtf8(c.m_str_guid);
        e.checkable = true;
        // The match is by GUID, so the tick mark stays with the camera when the list is reordered,
        // although the number in the text changes.
        e.checked = e.data == current_guid;
        out.append(e);
    }
    return out;
}

CZT_Gui_Control_App_IP_Cam::CZT_Gui_Control_App_IP_Cam(CZT_Gui_Control_Container *container,
                                                       const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    // The icon paths point into Qt resources, so these must be registered before load_icons() asks
    // for the pixmaps.
    zt_init_tiles_resources();
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam", "Freigabe"));
    declare_params(k_ip_cam_params, tile_decl_count(k_ip_cam_params));
    load_icons(1);
}

// Set 0 means no icons, 1 grey and 2 white; another number leaves the current icons in place. The
// pixmaps come from the host's cache and are not deleted by this class.
void CZT_Gui_Control_App_IP_Cam::load_icons(int set)
{
    if (set == 0) {
        m_icon_locked = m_icon_interrupted = m_icon_connecting = nullptr;
        return;
    }
    if (set != 1 && set != 2)
        return;
    const char *const *names = k_ip_cam_icons[set - 1];
    m_icon_locked = host()->cached_pixmap(QString::fromLatin1(names[0]));
    m_icon_interrupted = host()->cached_pixmap(QString::fromLatin1(names[1]));
    m_icon_connecting = host()->cached_pixmap(QString::fromLatin1(names[2]));
}

void CZT_Gui_Control_App_IP_Cam::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_stretch = param_int(0);
    m_show_popup = param_int(1);
    m_color_bg = param_color(2);
    m_color_text = param_color(3);
    // A stored interval outside the range is pulled to the nearest limit, for example 0.1 to 0.3,
    // so a tiny value cannot flood the controller with requests.
    m_interval = qBound(k_ip_cam_min_interval, param_number(4), k_ip_cam_max_interval);
    m_guid = get_param(5);
    m_show_info = param_int(6);
    m_invert = param_int(7);
    m_frame = parse_border_style(get_param(8), this);
    m_icon_set = param_int(9);
    load_icons(m_icon_set);
    // Without an enable address the tile is always unlocked and the invert switch has no effect.
    // With one, a value of 1 unlocks the tile, or locks it when m_invert is set.
    if (get_addr(0).is_null()) {
        m_enabled = true;
    } else {
        const int v = zt_to_int(get_addr_value(0));
        m_enabled = m_invert ? v == 0 : v != 0;
    }
    // Keeps the remembered state in step, so that the next port value with the same meaning is not
    // taken for a change that would drop the picture.
    m_enabled_seen = m_enabled;
    // Only arms the countdown, so applying properties does not itself send a request.
    if (may_request())
        m_request.arm(ip_cam_ticks(m_interval));
    update_tick();
}

QList<ZT_Property_Row> CZT_Gui_Control_App_IP_Cam::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), cam = tr("Kamera");
    ZT_Property_Row icons{look, 9, ZT_Property_Editor::Combobox};
    icons.items = QStringList{QStringLiteral("keines"), QStringLiteral("grau"), QStringLiteral("weiß")};
    ZT_Property_Row interval{cam, 4, ZT_Property_Editor::Spinbox};
    interval.decimals = 1;
    interval.min = k_ip_cam_min_interval;
    interval.max = k_ip_cam_max_interval;
    return {{look, 2}, {look, 3}, icons, {frame, 8}, {cam, 0}, interval, {cam, 6}, {cam, 1}, {cam, 7}};
}

double CZT_Gui_Control_App_IP_Cam::timeout_seconds() const
{
    // At the default interval of 5 s the product is 50, so the minimum of 60 applies; an interval
    // of 10 s gives 100.
    return qMax(60.0, double(float(10.0 * m_interval)));
}

bool CZT_Gui_Control_App_IP_Cam::may_request() const
{
    return host()->play() && !m_guid.isEmpty() && m_enabled;
}

void CZT_Gui_Control_App_IP_Cam::request_snapshot()
{
    // m_request is not armed here: the answer or the time-out decides when the next request is
    // due.
    host()->send_text(zt_msg::k_cam_picture_request, m_guid.toLatin1());
    m_reply.arm(ip_cam_ticks(timeout_seconds()));
    // needs_tick() depends on the countdowns, so the tick state is refreshed after arming one.
    update_tick();
}

void CZT_Gui_Control_App_IP_Cam::schedule_next()
{
    m_request.arm(ip_cam_ticks(m_interval));
    // The time-out is at least ten times the interval, so the next request normally goes out and
    // arms m_reply afresh long before this count ends.
    m_reply.arm(ip_cam_ticks(timeout_seconds()));
    update_tick();
}

void CZT_Gui_Control_App_IP_Cam::tick(int ms)
{
    CZT_Gui_Control_App_Tile::tick(ms);
    // Hidden, the cycle stands still.
    if (ms != 100 || !isVisible())
        return;
    // The countdown stands left of the && so that it advances even while requests are not allowed.
    if (m_request.tick() && may_request())
        request_snapshot();
    if (m_reply.tick() && m_enabled) {
        m_interrupted = true;
        // The retry goes through request_snapshot(), which arms m_reply again, so a silent camera
        // is asked repeatedly. m_interrupted stays set meanwhile, and paintEvent() shows the icon
        // in place of an older picture.
        m_request.arm(k_ip_cam_retry_ticks);
        update();
    }
}

void CZT_Gui_Control_App_IP_Cam::take_answer(const unsigned char *data, uint32_t size)
{
    // The picture starts after the 255-byte name field: a message of 1255 bytes carries 1000 bytes
    // of picture, one of 255 or fewer carries none.
    if (size > uint32_t(k_name_field)) {
        bool too_large = false;
        // fromRawData() does not copy, so the array is valid only while the message data lives; it
        // is used for this call alone.
        const QImage decoded = zt_decode_camera_picture(
            QByteArray::fromRawData(reinterpret_cast<const char *>(data) + k_name_field,
                                    int(qMin<uint32_t>(size - uint32_t(k_name_field), INT_MAX))),
            m_guid.toLatin1(), &too_large);
        // A picture beyond the decoding limit is not decoded: like any
        // undecodable one it leaves the picture, its time and the flag.
        (void)too_large;
        if (!decoded.isNull()) {
            m_picture = QPixmap::fromImage(decoded);
            m_interrupted = false;
            // This is the local time of arrival, not a time supplied by the camera.
            m_picture_time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
            update();
            // The popup is a separate widget that draws the tile's m_picture, so it needs its own
            // repaint.
            if (m_popup && m_popup->isVisible())
                m_popup->update();
        }
    }
    // Reached for short and undecodable answers too, so one bad picture does not end the cycle.
    if (m_enabled)
        schedule_next();
}

void CZT_Gui_Control_App_IP_Cam::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (msg) {
        if (msg->id == zt_msg::k_cam_picture && data) {
            // The camera's name within its field and within the payload.
            CZT_Network_Msg name_part = *msg;
            // The size is cut in a copy because take_answer() and the base class still need the
            // full message size. A payload of 100 bytes gives 100, a larger one at most 255.
            name_part.size = qMin<uint32_t>(msg->size, uint32_t(k_name_field));
            // Answers for other cameras are skipped here.
            if (QString::fromLatin1(zt_msg_text(&name_part, data)) == m_guid)
                take_answer(data, msg->size);
        } else if (msg->id == zt_msg::k_cam_no_picture) {
            if (m_enabled)
                schedule_next();
        } else if (msg->id == zt_msg::k_login_ok) {
            if (isVisible() && m_enabled) {
                // After a login the cycle restarts with a full interval instead of an immediate
                // request.
                m_request.arm(ip_cam_ticks(m_interval));
                update_tick();
            }
        }
    }
    CZT_Gui_Control_App_Tile::on_message(msg, data);
}

void CZT_Gui_Control_App_IP_Cam::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    if (index != 0)
        return;
    const bool enabled = m_invert ? value == 0 : value != 0;
    // A change in either direction discards the picture, so a tile that is unlocked again shows
    // the connecting icon and not an outdated image.
    if (enabled != m_enabled_seen) {
        m_picture = QPixmap();
        m_picture_time.clear();
    }
    m_enabled = enabled;
    if (!enabled) {
        if (m_popup && m_popup->isVisible())
            m_popup->show_popup(false, 0.95f, true);
        m_request.stop();
        m_reply.stop();
        // Cleared with the countdowns, so that an old time-out does not show as an interruption
        // after the next unlock.
        m_interrupted = false;
    } else if (!m_enabled_seen && isVisible()) {
        // Sent only on the change from locked to unlocked; repeated enable values do not cause
        // extra requests. A hidden tile waits for showEvent().
        request_snapshot();
    }
    // Updated last, because the tests above compare against the previous state.
    m_enabled_seen = enabled;
    update();
}

void CZT_Gui_Control_App_IP_Cam::set_play_mode(bool on)
{
    CZT_Gui_Control_App_Tile::set_play_mode(on);
    // Entering play mode while hidden also ends in the stop branch; showEvent() makes the first
    // request later.
    if (on && isVisible() && may_request()) {
        request_snapshot();
    } else {
        m_request.stop();
        m_reply.stop();
    }
}

void CZT_Gui_Control_App_IP_Cam::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_App_Tile::showEvent(event);
    // The cycle stood still while the tile was hidden, so a fresh picture is requested at once
    // instead of after the remaining count.
    if (may_request())
        request_snapshot();
}

void CZT_Gui_Control_App_IP_Cam::on_click(QPoint pos)
{
    (void)pos;
    // Without a camera no request is sent, but the popup below may still open. With one, a locked
    // tile ignores the tap altogether.
    if (!m_guid.isEmpty()) {
        if (!m_enabled)
            return;
        request_snapshot();
    }
    if (m_show_popup && m_enabled) {
        // The popup is created on first use and then kept; the QPointer becomes null if it is
        // destroyed elsewhere, and a new one is made.
        if (!m_popup)
            m_popup = new CZT_Gui_Control_App_IP_Cam_Popup(this);
        m_popup->show_popup(true, 0.95f, true);
    }
}

void CZT_Gui_Control_App_IP_Cam::mousePressEvent(QMouseEvent *event)
{
    ZT_Project_Store *store = host()->store();
    // The camera menu belongs to a right click outside play mode and needs the project store for
    // its list; other presses take the base path.
    if (host()->play() || event->button() != Qt::RightButton || !store) {
        CZT_Gui_Control_App_Tile::mousePressEvent(event);
        return;
    }
    const QList<ZT_Page_Target_Entry> entries = ip_cam_menu_entries(store->m_settings_ip_cam, m_guid);
    std::unique_ptr<QMenu> menu(build_page_target_menu(entries, this, tr("Kamera")));
    const QString data = run_page_target_menu(menu.get());
    menu.reset();
    // An empty result counts as no choice and leaves the project unmodified.
    if (!data.isEmpty())
        apply_camera_choice(data);
}

void CZT_Gui_Control_App_IP_Cam::apply_camera_choice(const QString &guid)
{
    // Writes the GUID back to parameter 5, where apply_properties() reads it. The size test covers
    // records with a shorter parameter list.
    if (m_record.m_list_param.size() > 5)
        m_record.m_list_param[5].m_str_value = guid.toUtf8();
    m_guid = guid;
    // The choice is part of the project: the change must be saved.
    mark_page_modified();
    update();
}

void CZT_Gui_Control_App_IP_Cam::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        begin_tile_paint(p, m_color_bg);
        p.setOpacity(1.0);
        p.setBrush(m_color_bg);
        p.setPen(QPen(m_color_text, 1));
        p.setFont(m_font);
        // The status icon takes 35 % of the shorter side, centred. A 200 x 90 tile gives a side of
        // 31 and a corner at (84, 29).
        const int side = int(0.35 * qMin(width(), height()));
        const QRect status(QPoint((width() - side) / 2, (height() - side) / 2), QSize(side, side));
        const int centre = Qt::AlignHCenter | Qt::AlignVCenter;
        QPixmap *icon = nullptr;
        // The order is the priority: locked hides interrupted, which hides connecting, and the
        // picture appears only when none of them applies.
        if (!m_enabled)
            icon = m_icon_locked;
        else if (m_interrupted)
            icon = m_icon_interrupted;
        else if (m_picture.isNull())
            icon = m_icon_connecting;
        else
            draw_pixmap(p, rect(), &m_picture, centre, !m_stretch, 0.0f);
        // The pointers are null when icon set 0 is chosen; the status area then stays empty.
        if (icon && !icon->isNull())
            draw_pixmap(p, status, icon, centre, true, 0.0f);
        if (m_show_info && m_enabled)
            draw_text(p, m_picture_time, rect().adjusted(2, 2, -2, -2));
        // Drawn last so that a picture filling the tile does not cover the frame.
        draw_frame_style(p, QRectF(rect()), m_frame);
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}

// ----------------------------------------------------------------- popup

CZT_Gui_Control_App_IP_Cam_Popup::CZT_Gui_Control_App_IP_Cam_Popup(CZT_Gui_Control_App_IP_Cam *owner)
    : CZT_Gui_Control_Popup_Base(owner)
{
}

CZT_Gui_Control_App_IP_Cam *CZT_Gui_Control_App_IP_Cam_Popup::tile() const
{
    // The cast holds because the constructor accepts only a camera tile as owner.
    return static_cast<CZT_Gui_Control_App_IP_Cam *>(owner());
}

void CZT_Gui_Control_App_IP_Cam_Popup::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base::layout_frame(size);
    set_grid(4, 4, 10.0f);
    m_rect_picture = cell_rect(0, 0, 4, 4, 0);
    // Starts at the same cell as the picture, so the time is written over the picture's area and
    // must be painted after it.
    m_rect_info = cell_rect(0, 0, 1, 4, 0);
}

void CZT_Gui_Control_App_IP_Cam_Popup::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base::mousePressEvent(event);
    update();
}

void CZT_Gui_Control_App_IP_Cam_Popup::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base::mouseReleaseEvent(event);
    update();
}

void CZT_Gui_Control_App_IP_Cam_Popup::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_IP_Cam *t = tile();
    // The colours, picture and switches are read from the tile, so nothing can be painted without
    // an owner.
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(owner_font());
    draw_frame(&p, t->m_color_bg, t->m_color_text, tr("Kamera"));
    // Until a picture has arrived, or after the enable state dropped it, only the popup's frame
    // and title are shown.
    if (t->m_picture.isNull())
        return;
    t->draw_pixmap(p, m_rect_picture, &t->m_picture, Qt::AlignHCenter | Qt::AlignVCenter, !t->m_stretch, 0.0f);
    if (t->m_show_info) {
        // The body has the text colour: the time in the frame's colour.
        p.setPen(t->m_color_bg);
        t->draw_text(p, t->m_picture_time, m_rect_info);
    }
}
