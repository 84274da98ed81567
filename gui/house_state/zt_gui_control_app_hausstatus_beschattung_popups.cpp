#include "gui/house_state/zt_gui_control_app_hausstatus_beschattung_popups.h"

#include <QMouseEvent>
#include <cmath>
#include <QPainter>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_beschattung.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {

using Shading_Record = CTRL_Settings_Hausstatus_Beschattung;

bool shading_msg_is(const CZT_Network_Msg *msg, quint32 id)
{
    return msg && msg->id == id;
}

const ZT_Hausstatus_Grid_Row k_shading_grid = {
    "--------", // dashes
    1u << 0,    // sub-cell 0 only
    false,      // state cells act at the tap
    ~1u,        // every timer mode but 0 shows the time
    true,       // brush text "aktiv" / "inaktiv"
    true,       // an OK that sent nothing says why
    true,
};

const ZT_Shading_Value_Cell k_shading_cells[] = {
    {0, 6, 10, 1, 2, -1, "m_rc_sonnenwinkel_value_von_wert", &Shading_Record::m_azimuth_from, nullptr, 360, "°", "%1°", false},
    {0, 7, 10, 1, 2, -1, "m_rc_sonnenwinkel_value_bis_wert", &Shading_Record::m_azimuth_to, nullptr, 360, "°", "%1°", false},
    {0, 9, 10, 1, 2, -1, "m_rc_sonnenhoehe_value_von_wert", &Shading_Record::m_elevation_from, nullptr, 90, "°", "%1°", false},
    {0, 10, 10, 1, 2, -1, "m_rc_sonnenhoehe_value_bis_wert", &Shading_Record::m_elevation_to, nullptr, 90, "°", "%1°", false},
    {1, 1, 10, 1, 2, -1, "m_rc_helligkeit_value_hell_ueber_wert", &Shading_Record::m_bright_above,
     &Shading_Record::m_brightness_enabled, 0, " Lux", "%1 Lux", false},
    {1, 2, 10, 1, 2, -1, "m_rc_helligkeit_value_dunkel_unter_wert", &Shading_Record::m_dark_below,
     &Shading_Record::m_brightness_enabled, 0, " Lux", "%1 Lux", false},
    {1, 3, 10, 1, 2, -1, "m_rc_helligkeit_value_verzoegerung_wert", &Shading_Record::m_brightness_delay,
     &Shading_Record::m_brightness_enabled, 0, " m", "%1 Min", true},
    {1, 5, 10, 1, 2, -1, "m_rc_temperatur_value_sollwert_wert", &Shading_Record::m_room_setpoint,
     &Shading_Record::m_temperature_enabled, 0, " °", "%1°C", false},
    {1, 6, 10, 1, 2, -1, "m_rc_temperatur_value_plus_wert", &Shading_Record::m_setpoint_plus,
     &Shading_Record::m_temperature_enabled, 0, " °", "%1°C", false},
    {1, 7, 10, 1, 2, -1, "m_rc_temperatur_value_minus_wert", &Shading_Record::m_setpoint_minus,
     &Shading_Record::m_temperature_enabled, 0, " °", "%1°C", false},
    {1, 9, 10, 1, 2, -1, "m_rc_automatiksperre_value_wert", &Shading_Record::m_auto_lock_time,
     &Shading_Record::m_auto_lock_enabled, 0, " m", "%1 Min", true},
    {2, 1, 10, 1, 2, -1, "m_rc_beschattung_value_hoehe_wert", &Shading_Record::m_shade_height, nullptr, 100, "%", "%1%", false},
    {2, 2, 10, 1, 2, -1, "m_rc_beschattung_value_winkel_wert", &Shading_Record::m_shade_slat, nullptr, 100, "%", "%1%", false},
    {2, 4, 10, 1, 2, -1, "m_rc_keine_beschattung_value_hoehe_wert", &Shading_Record::m_idle_height, nullptr, 100,
     "%", "%1%", false},
    {2, 5, 10, 1, 2, -1, "m_rc_keine_beschattung_value_winkel_wert", &Shading_Record::m_idle_slat, nullptr, 100,
     "%", "%1%", false},
};

} // namespace

const ZT_Shading_Value_Cell *zt_shading_value_cells(int *count)
{
    if (count)
        *count = int(sizeof(k_shading_cells) / sizeof(k_shading_cells[0]));
    return k_shading_cells;
}

// --- common -------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr(
    CZT_Gui_Control_App_Hausstatus_Beschattung *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
}

CZT_Gui_Control_App_Hausstatus_Beschattung *CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Beschattung *>(owner());
}

bool CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::received() const
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    return t && t->m_settings.is_received();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    if (shading_msg_is(msg, zt_msg::k_block_settings))
        update();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::showEvent(event);
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (t && !t->m_settings.is_received())
        t->request_settings();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    update();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::draw_plain_button(QPainter &p, const QRectF &r,
                                                                             const QString &text)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (t)
        draw_button_f(&p, r, t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text, text, false, 2, 6);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::draw_loading(QPainter &p, const QRectF &r)
{
    p.save();
    QFont f = owner_font();
    f.setPixelSize(qMax(1, int(r.height() * 0.08)));
    p.setFont(f);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(r, Qt::AlignCenter, CZT_Gui_Control_Popup_Hausstatus_Brush::loading_text());
    p.restore();
}

// --- menu ---------------------------------------------------------------

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen::layout_frame(QSize size)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::layout_frame(size);
    set_grid(6, 6, 10);
    for (int i = 0; i < 4; ++i)
        m_rect_button[i] = cell_rect_f(i, 0, 1, 6, -1);
    m_rect_button[4] = cell_rect_f(5, 1, 1, 4, 20);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    draw_frame(&p, t->m_color_title, t->m_color_bg, t->m_caption_text);
    const QString texts[5] = {tr("Einstellen Beschattung"), tr("Einstellen Gruppe"), tr("Einstellen Automatik"),
                              tr("Test"), tr("Beenden")};
    for (int i = 0; i < 5; ++i)
        draw_plain_button(p, m_rect_button[i], texts[i]);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t || !isVisible())
        return;
    const QPointF pt = event->pos();
    CZT_Gui_Control_Popup_Base *targets[4] = {t->m_popup_parameters.data(), t->m_popup_groups.data(),
                                              t->m_popup_house_state.data(), t->m_popup_test.data()};
    for (int i = 0; i < 4; ++i) {
        if (m_rect_button[i].contains(pt) && targets[i])
            targets[i]->show_popup(true, 0.95f, true);
    }
    if (m_rect_button[4].contains(pt))
        accept_popup();
    update();
}

// --- groups -------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe::
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe(CZT_Gui_Control_App_Hausstatus_Beschattung *tile)
    : CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr(tile), m_copy(tile->m_settings)
{
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe::layout_frame(QSize size)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::layout_frame(size);
    set_grid(6, 6, 10);
    for (int i = 0; i < k_rows; ++i) {
        m_rect_row[i] = cell_rect_f(i, 0, 1, 6, -1);
        m_rect_box[i] = cell_rect_f(i, 0, 1, 1, -1);
        m_rect_name[i] = cell_rect_f(i, 1, 1, 5, -1);
    }
    m_rect_up = cell_rect_f(5, 0, 1, 1, -1);
    m_rect_ok = cell_rect(5, 1, 1, 4, -1);
    m_rect_down = cell_rect_f(5, 5, 1, 1, -1);
}

bool CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe::row_shown(int i) const
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    const int f = m_first + i;
    return t && i >= 0 && i < k_rows && f < t->group_count() && f < Shading_Record::GROUPS;
}

bool CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe::up_shown() const
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    return t && t->group_count() > k_rows && m_first > 0;
}

bool CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe::down_shown() const
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    return t && t->group_count() > k_rows && m_first < t->group_count() - 1;
}

QString CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe::group_name(int group) const
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t)
        return QString();
    const ZT_Addr_Db e = t->get_addr_db(unsigned(12 + 2 * group));
    return caption_from_name(QString::fromUtf8(e.m_str_comment));
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::showEvent(event);
    m_copy.take();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe::on_message(CZT_Network_Msg *msg,
                                                                                   unsigned char *data)
{
    if (shading_msg_is(msg, zt_msg::k_block_settings))
        m_copy.follow();
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::on_message(msg, data);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe::close_popup()
{
    m_copy.drop();
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::close_popup();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe::accept_popup()
{
    // The flags are in the tile's record; a refused write leaves them there.
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    m_copy.commit();
    const bool sent = t && t->write_settings();
    m_copy.drop();
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::accept_popup();
    CZT_Gui_Control_Popup_Hausstatus_Brush::say_unsent(t, sent);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_caption_text);
    if (!received()) {
        draw_loading(p, QRectF(m_rect_row[0].topLeft(), m_rect_row[k_rows - 1].bottomRight()));
    } else {
        const Shading_Record &rec = m_copy.view();
        QFont f = owner_font();
        f.setPixelSize(qMax(1, int(0.4 * m_rect_ok.height())));
        for (int i = 0; i < k_rows; ++i) {
            if (!row_shown(i))
                continue;
            const int g = m_first + i;
            t->draw_check(p, m_rect_box[i], rec.m_group_enabled[g] == 1);
            t->draw_text_with(p, m_rect_name[i], f, t->m_color_popup_text, Qt::AlignLeft | Qt::AlignTop,
                              group_name(g));
            p.setPen(QPen(t->m_color_popup_text, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(m_rect_row[i].bottomLeft(), m_rect_row[i].bottomRight());
        }
    }
    draw_button(&p, m_rect_ok, t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text, tr("OK"), false, 2,
                6);
    if (up_shown())
        t->draw_chevron_up(p, m_rect_up, t->m_color_popup_text, 0, 0.1f);
    if (down_shown())
        t->draw_chevron_up(p, m_rect_down, t->m_color_popup_text, 180, 0.1f);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t || !isVisible())
        return;
    const QPointF pt = event->pos();
    const int n = t->group_count();
    if (m_rect_up.contains(pt)) {
        if (n >= 6 && m_first > 0)
            --m_first;
    } else if (m_rect_down.contains(pt)) {
        if (n >= 6 && m_first < n - 1)
            ++m_first;
    } else if (m_rect_ok.contains(event->pos())) {
        accept_popup();
    } else {
        for (int i = 0; i < k_rows; ++i) {
            if (!row_shown(i) || !m_rect_box[i].contains(pt))
                continue;
            if (Shading_Record *rec = m_copy.edit()) {
                int &flag = rec->m_group_enabled[m_first + i];
                flag = flag == 0 ? 1 : 0;
            }
        }
    }
    update();
}

// --- test ---------------------------------------------------------------

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Test::layout_frame(QSize size)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::layout_frame(size);
    set_grid(6, 6, 10);
    m_rect_active = cell_rect_f(0, 0, 1, 6, -1);
    m_rect_inactive = cell_rect_f(1, 0, 1, 6, -1);
    m_rect_end = cell_rect_f(5, 1, 1, 4, 20);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Test::drive_groups(double height, double slat)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t)
        return;
    for (int i = 0; i < t->group_count(); ++i) {
        t->write_addr_value(unsigned(12 + 2 * i), height);
        t->write_addr_value(unsigned(13 + 2 * i), slat);
    }
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Test::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    draw_frame(&p, t->m_color_title, t->m_color_bg, tr("Test"));
    draw_plain_button(p, m_rect_active, tr("Beschattung aktiv"));
    draw_plain_button(p, m_rect_inactive, tr("Beschattung inaktiv"));
    draw_plain_button(p, m_rect_end, tr("Beenden"));
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Test::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t || !isVisible())
        return;
    const QPointF pt = event->pos();
    const Shading_Record &rec = t->m_settings;
    // "Beschattung aktiv" drives 82/83, the cells under "Position beschattung".
    if (m_rect_active.contains(pt))
        drive_groups(rec.m_idle_height, rec.m_idle_slat);
    else if (m_rect_inactive.contains(pt))
        drive_groups(rec.m_shade_height, rec.m_shade_slat);
    else if (m_rect_end.contains(pt))
        accept_popup();
    update();
}

// --- per house state ----------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Hausstatus::
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Hausstatus(
        CZT_Gui_Control_App_Hausstatus_Beschattung *tile)
    : CZT_Gui_Control_Popup_Hausstatus_Brush(tile, k_shading_grid), m_copy(tile->m_settings)
{
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Hausstatus::showEvent(QShowEvent *event)
{
    if (auto *t = qobject_cast<CZT_Gui_Control_App_Hausstatus_Beschattung *>(owner()))
        m_color_text = t->m_color_popup_text;
    CZT_Gui_Control_Popup_Hausstatus_Brush::showEvent(event);
}

// --- parameters ---------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung(
        CZT_Gui_Control_App_Hausstatus_Beschattung *tile)
    : CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr(tile)
{
}

QRectF CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::cell(int row, int column, int row_span,
                                                                                    int column_span, float margin)
{
    return cell_rect_f(row, column, float(row_span), float(column_span), margin);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::layout_frame(QSize size)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::layout_frame(size);
    set_grid(12, 14, 10);
    const double h = cell(13, 4, 1, 4, 5).height();
    m_font_a = owner_font();
    m_font_a.setPixelSize(qMax(1, int(0.45 * h)));
    m_font_b = owner_font();
    m_font_b.setPixelSize(qMax(1, int(0.3 * h)));
}

bool CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::edit_allowed() const
{
    return received();
}

bool CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::setpoint_bound() const
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    return t && t->get_addr_db(6).has_address();
}

bool CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::cell_shown(
    const ZT_Shading_Value_Cell &c) const
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t || c.page != m_page || !received())
        return false;
    return !c.section || t->m_settings.*c.section == 1;
}

QRectF CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::value_rect(const ZT_Shading_Value_Cell &c)
{
    return cell(c.row, c.column, c.row_span, c.column_span, c.margin);
}

const ZT_Shading_Value_Cell *CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::cell_at(
    const QPoint &pt)
{
    // The cells of the page respond whether or not their section is shown.
    for (const ZT_Shading_Value_Cell &c : k_shading_cells)
        if (c.page == m_page && received() && value_rect(c).contains(pt))
            return &c;
    return nullptr;
}

QString CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::value_text(
    const ZT_Shading_Value_Cell &c) const
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t)
        return QString();
    double v = t->m_settings.*c.field;
    if (c.field == &Shading_Record::m_room_setpoint && setpoint_bound())
        v = t->get_addr_value(6);
    const QString format = QString::fromUtf8(c.format);
    if (c.minutes)
        return format.arg(v / 60.0, 0, 'f', 1);
    return format.arg(v);
}

QPointF CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::polar_point(double radius,
                                                                                           double degrees)
{
    const double a = degrees * double(3.1415927410125732) / 180.0;
    return QPointF(std::cos(a) * radius, std::sin(a) * radius);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::draw_separator(QPainter &p,
                                                                                           const QRectF &line)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    p.save();
    p.setPen(QPen(t->m_color_popup_title, 2));
    p.drawLine(line.topLeft(), QPointF(line.right(), line.top()));
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::draw_azimuth_dial(QPainter &p,
                                                                                              const QRectF &c)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    p.save();
    p.translate(c.center());
    const double m = qMin(c.width(), c.height());
    const int tt = int(0.4 * m);
    p.setPen(QPen(Qt::darkGray, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawLine(-tt, 0, tt, 0);
    p.drawLine(0, -tt, 0, tt);
    auto centred = [](double side) { return QRectF(-side / 2, -side / 2, side, side); };
    p.setBrush(t->m_color_popup_bg);
    p.drawEllipse(centred(0.72 * m));
    if (!t->m_floor_plan.isNull()) {
        p.save();
        p.rotate(t->m_rotation);
        const QRectF sq = centred(0.68 * m);
        const QSize s = t->m_floor_plan.size().scaled(sq.size().toSize(), Qt::KeepAspectRatio);
        p.drawPixmap(QRectF(-s.width() / 2.0, -s.height() / 2.0, s.width(), s.height()), t->m_floor_plan,
                     QRectF(t->m_floor_plan.rect()));
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centred(0.72 * m));
    const double b = t->m_settings.m_azimuth_from, e_to = t->m_settings.m_azimuth_to;
    const double e = b > e_to ? 360 - (b - e_to) : e_to - b;
    p.setPen(QPen(Qt::green, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawArc(centred(0.64 * m), int((b - 90) * -16), int(e * -16));
    QFont f = t->m_font;
    f.setPixelSize(qMax(1, int(0.06 * m)));
    const QRectF all = centred(m);
    t->draw_text_with(p, all, f, t->m_color_popup_title, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("0°"));
    t->draw_text_with(p, all, f, t->m_color_popup_title, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("270°"));
    t->draw_text_with(p, all, f, t->m_color_popup_title, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("90°"));
    t->draw_text_with(p, all, f, t->m_color_popup_title, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("180°"));
    const double r = 0.36 * m;
    const QPointF sun = polar_point(r, t->get_addr_value(4) - 90);
    const double s = 0.36 * r;
    if (QPixmap *pm = t->icon("sonne_gelb.png")) {
        t->draw_pixmap(p, QRectF(sun.x() - s / 2, sun.y() - s / 2, s, s), pm, Qt::AlignCenter, true, 0);
    } else {
        p.setPen(QPen(QColor(200, 150, 0), 1));
        p.setBrush(QColor(255, 204, 0));
        p.drawEllipse(QRectF(sun.x() - s / 2, sun.y() - s / 2, s, s));
    }
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::draw_elevation_dial(QPainter &p,
                                                                                                const QRectF &c)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    p.save();
    p.translate(c.center());
    const double m = qMin(c.width(), c.height());
    const double g = m / 2;
    p.setPen(QPen(Qt::darkGray, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawLine(0, int(-g), 0, int(g));
    p.drawLine(int(-g / 2), 0, int(g / 2), 0);
    p.setPen(QPen(Qt::darkGray, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int step = qMax(1, int(g / 8));
    int x = int(-g / 2);
    for (int i = 0; i < 8; ++i, x += step)
        p.drawLine(x, int(g / 8), x + int(g / 8), 0);
    p.setPen(QPen(Qt::green, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawLine(QPointF(-g / 4, -t->m_settings.m_elevation_from * g / 90),
               QPointF(-g / 4, -t->m_settings.m_elevation_to * g / 90));
    QFont f = t->m_font;
    f.setPixelSize(qMax(1, int(0.06 * m)));
    const QRectF lr(-2 * g / 3, -g, 4 * g / 3, 2 * g);
    t->draw_text_with(p, lr, f, t->m_color_popup_title, Qt::AlignRight | Qt::AlignTop, QStringLiteral("90°"));
    t->draw_text_with(p, lr, f, t->m_color_popup_title, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0°"));
    t->draw_text_with(p, lr, f, t->m_color_popup_title, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("-90°"));
    const double s = 0.3 * g;
    const QPointF sun(0, -t->get_addr_value(5) * g / 90);
    const QRectF sr(sun.x() - s / 2, sun.y() - s / 2, s, s);
    if (QPixmap *pm = t->icon("sonne_gelb.png")) {
        t->draw_pixmap(p, sr, pm, Qt::AlignCenter, true, 0);
    } else {
        p.setPen(QPen(QColor(200, 150, 0), 1));
        p.setBrush(QColor(255, 204, 0));
        p.drawEllipse(sr);
    }
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::label(QPainter &p, int row, int column,
                                                                                   int span, const QString &text)
{
    tile()->draw_text_with(p, cell(row, column, 1, span, -1), m_font_a, tile()->m_color_popup_title,
                           Qt::AlignLeft | Qt::AlignVCenter, text);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::picture(QPainter &p, int row, int column,
                                                                                     float margin, const char *name)
{
    if (QPixmap *pm = tile()->icon(name))
        tile()->draw_pixmap(p, cell(row, column, 1, 1, margin), pm, Qt::AlignCenter, true, 0);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::indicator(QPainter &p, int row,
                                                                                       int column, int bit)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    const QRectF r = cell(row, column, 1, 1, 25);
    if (QPixmap *pm = t->icon(t->status_bit(bit) ? "ws_grenzwert_erreicht.png" : "ws_grenzwert_nicht_erreicht.png")) {
        t->draw_pixmap(p, r, pm, Qt::AlignCenter, true, 0);
        return;
    }
    const double s = qMin(r.width(), r.height());
    p.save();
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(t->status_bit(bit) ? QColor(40, 134, 67) : QColor(200, 200, 200));
    p.drawEllipse(QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s));
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::check_box(QPainter &p, int row,
                                                                                       int column, int flag)
{
    tile()->draw_check(p, cell(row, column, 1, 1, -1), flag == 1);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::paint_page_sun(QPainter &p)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    draw_azimuth_dial(p, cell(0, 4, 5, 4, 20));
    draw_elevation_dial(p, cell(0, 8, 5, 4, 20));
    draw_separator(p, cell(5, 4, 1, 8, 0));
    label(p, 5, 5, 4, tr("Sonnenwinkel"));
    indicator(p, 5, 9, 0);
    t->draw_text_with(p, cell(5, 10, 1, 1, 0), m_font_a, t->m_color_popup_title, Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("%1°").arg(t->get_addr_value(4), 0, 'f', 1));
    picture(p, 5, 11, -1, "besch_sonnenwinkel_grau.png");
    picture(p, 6, 5, 20, "besch_sonnenwinkel_von.png");
    label(p, 6, 6, 2, tr("von:"));
    picture(p, 7, 5, 20, "besch_sonnenwinkel_bis.png");
    label(p, 7, 6, 2, tr("bis:"));
    draw_separator(p, cell(8, 4, 1, 8, 0));
    label(p, 8, 5, 4, tr("Sonnenhöhe"));
    indicator(p, 8, 9, 1);
    t->draw_text_with(p, cell(8, 10, 1, 1, 0), m_font_a, t->m_color_popup_title, Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("%1°").arg(t->get_addr_value(5), 0, 'f', 1));
    picture(p, 8, 11, -1, "besch_sonnenhoehe_grau.png");
    picture(p, 9, 5, 20, "besch_aktiv_ueber.png");
    label(p, 9, 6, 2, tr("von:"));
    picture(p, 10, 5, 20, "besch_aktiv_unter.png");
    label(p, 10, 6, 2, tr("bis:"));
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::paint_page_brightness(QPainter &p)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    const Shading_Record &r = t->m_settings;
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    check_box(p, 0, 4, r.m_brightness_enabled);
    label(p, 0, 5, 4, tr("Helligkeit"));
    if (r.m_brightness_enabled == 1) {
        indicator(p, 0, 8, 5);
        t->draw_text_with(p, cell(0, 9, 1, 2, -1), m_font_a, t->m_color_popup_title, flags,
                          QStringLiteral("%1 Lux").arg(t->get_addr_value(2)));
        picture(p, 0, 11, -1, "sonne_hell.png");
        picture(p, 1, 5, 20, "sonne_hell.png");
        label(p, 1, 6, 3, tr("Hell über:"));
        picture(p, 2, 5, 20, "sonne_dunkel.png");
        label(p, 2, 6, 3, tr("Dunkel unter:"));
        picture(p, 3, 5, 20, "zeit_verzoegerung.png");
        label(p, 3, 6, 3, tr("Verzögerungszeit:"));
    }
    draw_separator(p, cell(4, 4, 1, 8, 0));
    check_box(p, 4, 4, r.m_temperature_enabled);
    label(p, 4, 5, 4, tr("Raumtemperatur"));
    if (r.m_temperature_enabled == 1)
        indicator(p, 4, 8, 4);
    t->draw_text_with(p, cell(4, 9, 1, 2, -1), m_font_a, t->m_color_popup_title, flags,
                      QStringLiteral("%1°C").arg(t->get_addr_value(7)));
    picture(p, 4, 11, -1, "besch_sollwert_temp.png");
    if (r.m_temperature_enabled == 1) {
        picture(p, 5, 5, 20, "besch_sollwert_temp.png");
        label(p, 5, 6, 3, tr("Sollwert:"));
        picture(p, 6, 5, 25, "besch_plus.png");
        label(p, 6, 6, 3, tr("Sollwert plus:"));
        picture(p, 7, 5, 30, "besch_minus.png");
        label(p, 7, 6, 3, tr("Sollwert minus:"));
    }
    draw_separator(p, cell(8, 4, 1, 8, 0));
    check_box(p, 8, 4, r.m_auto_lock_enabled);
    label(p, 8, 5, 4, tr("Automatiksperre"));
    if (r.m_auto_lock_enabled == 1)
        indicator(p, 8, 8, 7);
    t->draw_text_with(p, cell(8, 9, 1, 2, -1), m_font_a, t->m_color_popup_title, flags,
                      QStringLiteral("%1 Min").arg(t->get_addr_value(10) / 60.0, 0, 'f', 1));
    picture(p, 8, 11, -1, "besch_automatikbetrieb.png");
    if (r.m_auto_lock_enabled == 1) {
        picture(p, 9, 5, 20, "zeit_verzoegerung.png");
        label(p, 9, 6, 3, tr("Nachlaufzeit:"));
    }
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::paint_page_positions(QPainter &p)
{
    label(p, 0, 5, 5, tr("Position keine Beschattung"));
    picture(p, 0, 11, -1, "besch_rollo_oben.png");
    picture(p, 1, 5, 20, "besch_hoehe.png");
    label(p, 1, 6, 3, tr("Höhe:"));
    picture(p, 2, 5, 20, "besch_wonnenwinkel.png");
    label(p, 2, 6, 3, tr("Winkel:"));
    draw_separator(p, cell(3, 4, 1, 8, 0));
    label(p, 3, 5, 5, tr("Position beschattung"));
    picture(p, 3, 11, -1, "besch_rollo_untern.png");
    picture(p, 4, 5, 20, "besch_hoehe.png");
    label(p, 4, 6, 3, tr("Höhe:"));
    picture(p, 5, 5, 20, "besch_wonnenwinkel.png");
    label(p, 5, 6, 3, tr("Winkel:"));
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw_frame(&p, t->m_color_title, t->m_color_bg, t->m_caption_text);
    const QRectF panel = cell(0, 0, 13, 4, 0);
    p.setPen(QPen(t->m_color_popup_title, 2));
    p.drawLine(panel.topRight(), panel.bottomRight());
    t->draw_state_icons(p, cell(1, 0, 3, 4, -1));
    t->draw_text_with(p, cell(4, 0, 1, 4, -1), m_font_a, t->m_color_popup_title, Qt::AlignCenter,
                      t->enable_value() != 0 ? tr("freigegeben") : tr("gesperrt"));
    const QRectF save = cell(11, 0, 2, 2, 10), load = cell(11, 2, 2, 2, 10);
    if (save.contains(m_point_press))
        draw_button_f(&p, save, t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text, QString(), true, 2, 6);
    picture(p, 11, 0, 15, "ws_def_save.png");
    t->draw_text_with(p, cell(12, 0, 1, 2, 10), m_font_b, t->m_color_popup_title, Qt::AlignCenter,
                      tr("Als def.\nspeichern"));
    if (load.contains(m_point_press))
        draw_button_f(&p, load, t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text, QString(), true, 2, 6);
    picture(p, 11, 2, 15, "ws_def_restore.png");
    t->draw_text_with(p, cell(12, 2, 1, 2, 10), m_font_b, t->m_color_popup_title, Qt::AlignCenter,
                      tr("Als def.\nladen"));
    if (!received()) {
        draw_loading(p, cell(0, 4, 12, 8, 0));
    } else {
        if (m_page == 0)
            paint_page_sun(p);
        else if (m_page == 1)
            paint_page_brightness(p);
        else
            paint_page_positions(p);
        for (const ZT_Shading_Value_Cell &c : k_shading_cells)
            if (cell_shown(c))
                t->draw_text_with(p, value_rect(c), m_font_a, t->m_color_popup_text, Qt::AlignLeft | Qt::AlignVCenter,
                                  value_text(c));
    }
    const QRectF up = cell(12, 9, 1, 1, 10), down = cell(12, 10, 1, 1, 10);
    if (m_page > 0) {
        if (QPixmap *pm = t->icon("page_up_grau.png"))
            t->draw_pixmap(p, up, pm, Qt::AlignCenter, true, 0);
        else
            t->draw_chevron_up(p, up, t->m_color_popup_title, 0, 0.1f);
    }
    if (m_page < 2) {
        if (QPixmap *pm = t->icon("page_down_grau.png"))
            t->draw_pixmap(p, down, pm, Qt::AlignCenter, true, 0);
        else
            t->draw_chevron_up(p, down, t->m_color_popup_title, 180, 0.1f);
    }
    draw_plain_button(p, cell(13, 4, 1, 4, 5), tr("OK"));
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::showEvent(event);
    if (CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile()) {
        m_backup = t->m_settings;
        m_backup_received = t->m_settings.is_received();
    }
    m_edited = false;
    m_point_press = QPoint();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::on_message(CZT_Network_Msg *msg,
                                                                                        unsigned char *data)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::on_message(msg, data);
    // The record arrived after the popup was shown: that is what a close
    // restores, as long as nothing was edited.
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (t && shading_msg_is(msg, zt_msg::k_block_settings) && isVisible() && !m_edited && t->m_settings.is_received()) {
        m_backup = t->m_settings;
        m_backup_received = true;
    }
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::close_popup()
{
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::close_popup();
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t || !m_backup_received)
        return;
    // Also after the link was lost the record goes back; the write is then
    // refused and the record stays not received.
    zt_settings_assign(t->m_settings, m_backup);
    t->write_settings();
    t->update();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::accept_popup()
{
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::accept_popup();
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t || !t->m_settings.is_received())
        return;
    m_backup = t->m_settings;
    t->write_settings();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::toggle_flag(
    int CTRL_Settings_Hausstatus_Beschattung::*flag)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    int &f = t->m_settings.*flag;
    f = f == 0 ? 1 : 0;
    m_edited = true;
    t->write_settings();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t || !isVisible())
        return;
    const QPoint pt = event->pos();
    m_point_press = pt;
    if (cell(1, 0, 3, 4, -1).contains(pt)) {
        t->toggle_enable();
    } else if (cell(11, 0, 2, 2, 10).contains(pt)) {
        if (edit_allowed())
            t->m_settings.save_as_default();
    } else if (cell(11, 2, 2, 2, 10).contains(pt)) {
        if (!CTRL_Settings_Hausstatus_Beschattung::has_default()) {
            m_point_press = QPoint();
            update();
            show_hausstatus_notice(t, tr("Keine Default Werte gepeichert."));
        } else if (edit_allowed() && t->m_settings.load_default()) {
            m_edited = true;
            t->write_settings();
        }
    } else if (cell(12, 10, 1, 1, 10).contains(pt)) {
        if (m_page < 2)
            ++m_page;
    } else if (cell(12, 9, 1, 1, 10).contains(pt)) {
        if (m_page > 0)
            --m_page;
    }
    if (edit_allowed() && m_page == 1) {
        if (cell(0, 4, 1, 1, -1).contains(pt))
            toggle_flag(&Shading_Record::m_brightness_enabled);
        else if (cell(4, 4, 1, 1, -1).contains(pt))
            toggle_flag(&Shading_Record::m_temperature_enabled);
        else if (cell(8, 4, 1, 1, -1).contains(pt))
            toggle_flag(&Shading_Record::m_auto_lock_enabled);
    }
    if (const ZT_Shading_Value_Cell *c = cell_at(pt)) {
        const bool locked = c->field == &Shading_Record::m_room_setpoint && setpoint_bound();
        if (!locked) {
            const double v = t->m_settings.*c->field;
            showKeyboard(QString::fromLatin1(c->key), QStringLiteral("%1").arg(c->minutes ? v / 60.0 : v), 0,
                         c->maximum, QString::fromUtf8(c->suffix));
        }
    }
    if (cell(13, 4, 1, 4, 5).contains(pt))
        accept_popup();
    update();
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::showKeyboard(QString str_data,
                                                                                         QString str_value, double min,
                                                                                         double max,
                                                                                         QString str_suffix)
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t)
        return;
    if (!m_keyboard) {
        m_keyboard = new CZT_Gui_Control_Popup_Keyboard_10(t);
        connect(m_keyboard.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                &CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::slot_keyboard_ok);
    }
    m_keyboard->m_color_frame = t->m_color_popup_title;
    m_keyboard->m_color_bg = t->m_color_popup_bg;
    m_keyboard->m_color_text = t->m_color_popup_text;
    m_keyboard->open_entry(str_data, str_value, min, max, str_suffix);
}

void CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung::slot_keyboard_ok()
{
    CZT_Gui_Control_App_Hausstatus_Beschattung *t = tile();
    if (!t || !m_keyboard || !edit_allowed())
        return;
    for (const ZT_Shading_Value_Cell &c : k_shading_cells) {
        if (m_keyboard->m_str_tag != QLatin1String(c.key))
            continue;
        const double v = ZT_Keypad_Reader::number(m_keyboard->m_str_input).value_or(0.0);
        t->m_settings.*c.field = c.minutes ? v * 60.0 : v;
        m_edited = true;
        break;
    }
    // A key text that names no field stores nothing; the record is written all the same.
    t->write_settings();
    update();
}
