/*
 * Draws a weather tile and its popup from two settings records owned by the tile, one for the
 * current weather and one for the forecast. The link parameter holds a logic block's guid;
 * link_logic() derives both record keys from it, and requests go out only while the tile is
 * linked. Answers arrive in the tile's on_message(), which updates the records and repaints the
 * tile and an open popup. The popup keeps no weather data, only a page and a day number, and reads
 * the tile's records afresh on each paint. Both classes compute their rectangles in a layout step
 * that painting and hit-testing rely on.
 */
#include "gui/house_state/zt_gui_control_app_open_weather.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"
#include "gui/house_state/zt_gui_control_popup_hausstatus_brush.h"
#include "gui/house_state/zt_hausstatus_link_menu.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/tiles/zt_gui_control_app_tile.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {

// A value the controller has not sent yet.
QString ow_empty()
{
    return QStringLiteral("--");
}


// The pictures compiled in.
const char *const k_weather_picture_codes[] = {"01d", "01n", "02d", "02n", "03d", "03n", "04d", "04n", "09d",
                                               "09n", "10d", "10n", "11d", "11n", "13d", "13n", "50d", "50n"};

// index, kind, caption, default of type 1524, default of type 1124 (null:
// the frame by page orientation)
struct OW_Param_Row {
    unsigned index;
    int kind;
    const char *caption;
    const char *def_light;
    const char *def_dark;
};

// The index column is the parameter number that apply_properties() reads back with get_param(), so
// the two must change together. "Hintergrund" and "Schrift/Linie" appear twice: 1 and 2 colour the
// tile, 21 and 22 the popup. Parameter 25 holds the guid of the linked logic block.
const OW_Param_Row k_open_weather_params[] = {
    {0, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Open_Weather", "Text"), "",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Open_Weather", "Online Wetter")},
    {1, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Open_Weather", "Hintergrund"), "dfdfdf", "191919"},
    {2, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Open_Weather", "Schrift/Linie"), "000000", "FFFFFF"},
    {3, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Open_Weather", "Rahmen"), nullptr, "1;0;0;0;0;#000000"},
    {20, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Open_Weather", "Titelleiste"), "434b51", "FFFFFF"},
    {21, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Open_Weather", "Hintergrund"), "dfdfdf", "191919"},
    {22, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Open_Weather", "Schrift/Linie"), "000000", "FFFFFF"},
    {25, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Open_Weather", "ID"), "", ""},
};

const char k_open_weather_no_block[] = QT_TRANSLATE_NOOP(
    "CZT_Gui_Control_App_Open_Weather",
    "Keine Logiken vom Typ Online Wetter vorhanden. Legen Sie zuerst eine Logik vom Typ Online Wetter an, um "
    "sie mit einem Bedienelement zu verknüpfen.");

// QFont accepts only pixel sizes above zero, so a tile squeezed to almost no height still gets 1.
// Fractions are cut off: 19.8 becomes 19.
QFont ow_font_px(const QFont &base, double px)
{
    QFont f = base;
    f.setPixelSize(qMax(1, int(px)));
    return f;
}

// The margin comes from the shorter side and is added on all four sides, so a 200 x 100 rectangle
// with share 0.1 becomes 220 x 120. The result may reach into neighbouring cells.
QRectF ow_grown(const QRectF &r, double share)
{
    const double g = share * qMin(r.width(), r.height());
    return r.adjusted(-g, -g, g, g);
}

// Parts 4, 5 and 6 serve as year, month and day. Text that is not a number counts as 0, which
// gives an invalid date, so callers must test isValid() before formatting.
QDate ow_date_of(const QByteArray &iso)
{
    return QDate(extract_datetime_part(iso, 4).toInt(), extract_datetime_part(iso, 5).toInt(),
                 extract_datetime_part(iso, 6).toInt());
}

} // namespace

// Upper and lower case are treated alike. A code outside the table gives a null string, so no path
// is ever built for a picture that is not listed.
QString zt_weather_picture_name(const QByteArray &code)
{
    const QByteArray lower = code.toLower();
    for (const char *c : k_weather_picture_codes)
        if (lower == c)
            return QStringLiteral(":/images/icons/ow_%1.png").arg(QString::fromLatin1(c));
    return QString();
}

// Null for an unknown code as well as for a missing host, so the result must not be dereferenced
// unchecked.
QPixmap *zt_weather_picture(ZT_Gui_Host *host, const QByteArray &code)
{
    const QString name = zt_weather_picture_name(code);
    if (name.isEmpty() || !host)
        return nullptr;
    return host->cached_pixmap(name);
}

CZT_Gui_Control_App_Open_Weather::CZT_Gui_Control_App_Open_Weather(CZT_Gui_Control_Container *container,
                                                                   const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    zt_init_house_state_resources();
    // The tile works without addresses of its own: its values come from the settings records of
    // the linked block.
    m_record.m_list_addr.clear();
    // Without a container the page counts as landscape. Orientation only matters for the light
    // type's default frame, whose fifth field is 1 in portrait and 0 in landscape.
    const bool portrait = container && container->m_page.m_page_orientation != 0;
    for (const OW_Param_Row &r : k_open_weather_params) {
        const char *def = dark() ? r.def_dark : r.def_light;
        const QString d = def ? QString::fromUtf8(def)
                              : (portrait ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
        // The caption is translated here, but the default value is stored untranslated;
        // apply_properties() translates the caption text when it reads it.
        declare_param(r.kind, r.index, own_tr(r.caption), d);
    }
    // A start picture, shown until the first answer for the current weather replaces it in
    // on_message().
    m_picture = zt_weather_picture(host(), "09d");
}

CZT_Gui_Control_App_Open_Weather::~CZT_Gui_Control_App_Open_Weather() = default;

// The context is fixed to the one used in the QT_TRANSLATE_NOOP marks above; with another context
// the lookups would miss those entries.
QString CZT_Gui_Control_App_Open_Weather::own_tr(const char *text) const
{
    return QCoreApplication::translate("CZT_Gui_Control_App_Open_Weather", text);
}

void CZT_Gui_Control_App_Open_Weather::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    const QByteArray caption = get_param(0).toUtf8();
    // Text without a translation comes back unchanged, so captions typed by the user pass through.
    // An empty caption stays empty, which makes shown_caption() fall back to place and country.
    m_caption = unescape_text(caption.isEmpty() ? QString() : own_tr(caption.constData()));
    m_color_bg = parse_color_hex(get_param(1));
    m_color_text = parse_color_hex(get_param(2));
    m_frame = parse_border_style(get_param(3), this);
    m_color_popup_title = parse_color_hex(get_param(20));
    m_color_popup_bg = parse_color_hex(get_param(21));
    m_color_popup_text = parse_color_hex(get_param(22));
    m_str_link = get_param(25);
    layout_rects(width(), height());
    // Comes after the link parameter has been read, because the block and both record keys are
    // derived from m_str_link.
    link_logic();
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Open_Weather::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), popup = tr("Popup");
    QList<ZT_Property_Row> rows{{look, 0}, {look, 1}, {look, 2}};
    // The dark type gets no frame row, although parameter 3 is still declared and parsed for it.
    // The link, parameter 25, has no row in either type; it is chosen through run_link_menu().
    if (!dark())
        rows.append({frame, 3});
    rows.append({{popup, 20}, {popup, 21}, {popup, 22}});
    return rows;
}

void CZT_Gui_Control_App_Open_Weather::build_property_page(CZT_Dlg_GUI_Control_Properties *panel)
{
    if (property_page_builder())
        property_page_builder()(panel, this, property_rows());
}

// Resolves m_str_link into m_block and the keys of the two records. It sends nothing itself;
// callers that want fresh values must request them afterwards.
void CZT_Gui_Control_App_Open_Weather::link_logic()
{
    if (host()->editor())
        host()->sync_logic_editor();
    // Cleared first, so an empty link or a guid that is not found leaves an empty block instead of
    // the previous one.
    m_block = ZT_LOGIC_Control();
    if (m_str_link.isEmpty())
        return;
    const QByteArray guid = m_str_link.toUtf8();
    // One guid serves two records, told apart by suffix: a guid "abc" gives "abc_c" for the
    // current weather and "abc_f" for the forecast. The keys are set before the search, so they
    // follow the link even if no block is found.
    zt_settings_rekey(m_current, guid + "_c");
    zt_settings_rekey(m_forecast, guid + "_f");
    const ZT_Logic_Block_Ref found = zt_find_logic_block(host(), guid);
    if (!found.block)
        return;
    // A copy of the block, so later changes to the block show up here only after link_logic() has
    // run again.
    m_block = *found.block;
    if (host()->editor() && is_selected() && m_container) {
        // The address panel is reloaded only when this tile is the sole selected control; with
        // several selected it is left alone.
        int n = 0;
        for (const CZT_Gui_Control *c : m_container->m_list_controls)
            n += c->is_selected() ? 1 : 0;
        if (n == 1)
            host()->reload_address_panel(this);
    }
}

// False without sending anything while the tile is not linked; the same holds for
// request_forecast().
bool CZT_Gui_Control_App_Open_Weather::request_current()
{
    return is_linked() && zt_settings_request(host(), m_current);
}

bool CZT_Gui_Control_App_Open_Weather::request_forecast()
{
    return is_linked() && zt_settings_request(host(), m_forecast);
}

// Lets the user pick a logic block of this tile's type. With no such block a notice appears
// instead of the menu, and leaving the menu without a choice changes nothing.
void CZT_Gui_Control_App_Open_Weather::run_link_menu()
{
    host()->sync_logic_editor();
    int blocks = 0;
    const QList<ZT_Logic_Link_Entry> entries = logic_link_entries(host(), k_logic_type, m_str_link, false, &blocks);
    if (blocks == 0) {
        show_hausstatus_notice(this, own_tr(k_open_weather_no_block));
        return;
    }
    QMenu *menu = build_logic_link_menu(entries, this);
    // The choice is returned as a string of its own, so the menu can be deleted right after.
    const QString chosen = run_logic_link_menu(menu);
    delete menu;
    if (chosen.isEmpty())
        return;
    // The link is kept in two places that must agree: m_str_link, which link_logic() uses, and
    // parameter 25 of the record. The size check covers records whose parameter list is shorter.
    m_str_link = chosen;
    if (m_record.m_list_param.size() > 25)
        m_record.m_list_param[25].m_str_value = chosen.toUtf8();
    // The guid is checked against the existing blocks of this type. One that matches none is still
    // stored as the link, but is neither resolved nor requested.
    bool known = false;
    for (const ZT_Logic_Block_Ref &b : zt_logic_blocks_of_type(host(), k_logic_type))
        known = known || b.block->m_str_guid == chosen.toUtf8();
    if (known) {
        // Must run before the two requests: it sets the record keys, and otherwise they would
        // still ask for the previously linked block.
        link_logic();
        request_current();
        request_forecast();
    }
    if (is_selected() && m_container) {
        int n = 0;
        for (const CZT_Gui_Control *c : m_container->m_list_controls)
            n += c->is_selected() ? 1 : 0;
        if (n == 1) {
            host()->reload_address_panel(this);
            property_panel_show(this, true);
        }
    }
    // Both the page and the host are marked as modified, since the new link is part of the tile's
    // record.
    if (m_container)
        m_container->set_modified(true);
    host()->set_modified(true);
    update();
}

void CZT_Gui_Control_App_Open_Weather::mousePressEvent(QMouseEvent *event)
{
    // The base class handles every press first. The link menu is an editor function and stays
    // closed during play, where a right click must not change the link.
    CZT_Gui_Control::mousePressEvent(event);
    if (event->button() == Qt::RightButton && host()->editor() && !host()->play())
        run_link_menu();
}

void CZT_Gui_Control_App_Open_Weather::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    // Only the current weather is requested again here, because the tile itself shows nothing
    // else. The forecast is requested when a block is linked or the popup is shown.
    if (msg && msg->id == zt_msg::k_update_finished && !m_current.is_received())
        request_current();
    // 1100 marks both records not received; what they hold stays shown.
    const ZT_Settings_Answer current = zt_settings_on_message(m_current, msg, data);
    // Both records are offered each message in separate calls, so neither misses one because the
    // other has taken it.
    const ZT_Settings_Answer forecast = zt_settings_on_message(m_forecast, msg, data);
    if (current == ZT_Settings_Answer::Received) {
        // The picture is looked up once per answer and kept, so painting needs no lookup. An
        // unknown icon code leaves it null.
        m_picture = zt_weather_picture(host(), m_current.get_icon());
        update();
        if (m_popup && m_popup->isVisible())
            m_popup->update();
    }
    if (forecast == ZT_Settings_Answer::Received) {
        update();
        if (m_popup && m_popup->isVisible())
            m_popup->update();
    }
    CZT_Gui_Control::on_message(msg, data);
}

void CZT_Gui_Control_App_Open_Weather::on_click(QPoint pos)
{
    (void)pos;
    open_popup();
}

void CZT_Gui_Control_App_Open_Weather::open_popup()
{
    // Created on the first click and reused after that; the popup's showEvent() resets its page
    // and day each time.
    if (!m_popup)
        m_popup = new CZT_Gui_Control_App_Open_Weather_Popup(this);
    m_popup->show_popup(true, 0.95f, true);
}

// Takes the caption from the address name. A missing entry or a name that yields no caption leaves
// the present one. The name goes into parameter 0 and also into m_caption, so it shows at once
// without apply_properties().
void CZT_Gui_Control_App_Open_Weather::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control::take_address_name(entry);
    if (!entry)
        return;
    const QString name = caption_from_name(QString::fromUtf8(entry->m_str_comment));
    if (name.isEmpty() || m_record.m_list_param.isEmpty())
        return;
    m_record.m_list_param[0].m_str_value = name.toUtf8();
    m_caption = name;
    update();
}

// The user's caption wins; without one the place and country of the last answer are joined by a
// comma, such as "Berlin,DE". The popup's overview page uses the same text as its title.
QString CZT_Gui_Control_App_Open_Weather::shown_caption() const
{
    if (!m_caption.isEmpty())
        return m_caption;
    return QStringLiteral("%1,%2").arg(QString::fromUtf8(m_current.get_place()),
                                       QString::fromUtf8(m_current.get_country()));
}

// Divides the width into eighths: three for the texts, two for the picture, one for the
// temperature, two for the wind. At width 400 the columns start at 0, 150, 250 and 300. It must
// run again whenever the size changes, since paintEvent() only reads the results.
void CZT_Gui_Control_App_Open_Weather::layout_rects(int w, int h)
{
    const float b = float(w) * 0.125f;
    m_c1 = int(b);
    m_c2 = int(2 * b);
    m_c3 = int(3 * b);
    m_c5 = int(5 * b);
    m_c6 = int(6 * b);
    // Left indent of the texts, a tenth of the shorter side of the text column: at 150 x 100 it is
    // 10.
    const double d = 0.1 * qMin(m_c3, h);
    m_rect_column = QRectF(0, 0, m_c3, h);
    m_rect_caption = QRectF(d, 0, m_c3, 0.6 * h);
    m_rect_description = QRectF(d, 0.6 * h, m_c3, 0.4 * h);
    m_rect_picture = QRectF(m_c3, 0, m_c2, h);
    m_rect_temperature = QRectF(m_c5, 0, m_c1, h);
    m_rect_wind = QRectF(m_c6, 0, m_c2, h);
}

void CZT_Gui_Control_App_Open_Weather::paintEvent(QPaintEvent *event)
{
    {
        // The painter lives in this inner block so that it has ended before the base class paints;
        // Qt allows only one active painter on a widget.
        QPainter p(this);
        begin_control_paint(p, m_color_bg);
        p.setOpacity(1.0);
        p.setBrush(m_color_bg);
        p.setPen(QPen(m_color_text, 1));
        p.setFont(m_font);
        const int h = height();
        if (dark()) {
            p.setPen(QPen(m_color_bg.lighter(150), 2));
            // The lines fall on the column borders from layout_rects(): at width 400 they stand at
            // 150, 250 and 300.
            for (int x : {m_c3, m_c3 + m_c2, m_c5 + m_c1})
                p.drawLine(x, 0, x, h);
            p.setPen(QPen(m_color_text, 1));
        }
        // Font sizes follow the rectangle heights, so the texts scale with the tile: at height 100
        // the caption row is 60 high and the font 36 pixels.
        p.setFont(ow_font_px(m_font, 0.6 * m_rect_caption.height()));
        draw_text_aligned(p, shown_caption(), m_rect_caption.toRect(), Qt::AlignLeft | Qt::AlignVCenter);
        p.setFont(ow_font_px(m_font, 0.6 * m_rect_description.height()));
        p.drawText(m_rect_description, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(m_current.get_text_17()));
        draw_pixmap(p, ow_grown(m_rect_picture, 0.1), m_picture, Qt::AlignCenter, true, 0);
        p.setFont(ow_font_px(m_font, 0.4 * h));
        // One decimal, so 21.46 shows as 21.5. The line break puts the unit below the number, as
        // the column is only an eighth of the width.
        p.drawText(m_rect_temperature, Qt::AlignCenter,
                   QStringLiteral("%1\n°C").arg(m_current.m_temperature, 2, 'f', 1));
        // The factor 3.6 turns metres per second into km/h. Format 'g' drops trailing zeros, so
        // 2.5 shows as "9" and 4.12 as "14.832".
        p.drawText(m_rect_wind, Qt::AlignCenter,
                   QStringLiteral("%1\nkm/h").arg(QString::number(3.6 * m_current.m_wind_speed, 'g', 6)));
        draw_frame_style(p, QRectF(rect()), m_frame);
        if (dark() && m_record.m_transparenz > 0)
            draw_border(p, m_color_bg, 2, 2);
    }
    CZT_Gui_Control::paintEvent(event);
}

void CZT_Gui_Control_App_Open_Weather::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control::resizeEvent(event);
    layout_rects(width(), height());
}

void CZT_Gui_Control_App_Open_Weather::showEvent(QShowEvent *event)
{
    CZT_Gui_Control::showEvent(event);
    if (!m_current.is_received())
        request_current();
}

// ---- popup -------------------------------------------------------------------------------

CZT_Gui_Control_App_Open_Weather_Popup::CZT_Gui_Control_App_Open_Weather_Popup(CZT_Gui_Control_App_Open_Weather *tile)
    : CZT_Gui_Control_Popup_Base_Zt(tile)
{
}

// Null when the owner is missing or of another type. paintEvent() tests this before calling the
// two page painters, which use the pointer without a test of their own.
CZT_Gui_Control_App_Open_Weather *CZT_Gui_Control_App_Open_Weather_Popup::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Open_Weather *>(owner());
}

// Puts the parts in the order day.month.year hour:minute, with the same part numbers for the date
// as ow_date_of().
QString CZT_Gui_Control_App_Open_Weather_Popup::format_date_time(const QByteArray &iso)
{
    return QStringLiteral("%1.%2.%3 %4:%5")
        .arg(QString::fromUtf8(extract_datetime_part(iso, 6)), QString::fromUtf8(extract_datetime_part(iso, 5)),
             QString::fromUtf8(extract_datetime_part(iso, 4)), QString::fromUtf8(extract_datetime_part(iso, 0)),
             QString::fromUtf8(extract_datetime_part(iso, 1)));
}

// Position of t between low and high: 12.5 between 10 and 20 gives 0.25. Values outside the range
// give results below 0 or above 1, which the caller must limit. The double test also catches NaN,
// for which both comparisons are false.
double CZT_Gui_Control_App_Open_Weather_Popup::curve_share(double t, double low, double high)
{
    const double span = high - low;
    if (!(span > 0) && !(span < 0))
        return 0.5; // a flat day: a line at mid height
    return (t - low) / span;
}

// Collects up to eight forecast entries, starting with day d and filling up from the following
// day. If day 0 has three entries left, columns 0 to 2 are day 0 and columns 3 to 7 the first five
// of day 1. The list holds pointers into the tile's forecast record, so use it at once and do not
// keep it across a new answer.
QList<CZT_Gui_Control_App_Open_Weather_Popup::Detail_Column>
CZT_Gui_Control_App_Open_Weather_Popup::detail_columns(int d) const
{
    QList<Detail_Column> out;
    const CZT_Gui_Control_App_Open_Weather *t = tile();
    if (!t || d < 0 || d >= CTRL_Settings_Open_Weather_Forecast::DAYS)
        return out;
    int day = d, k = 0;
    while (out.size() < 8) {
        const auto &entries = t->m_forecast.day(day).m_entries;
        if (k < entries.size()) {
            out.append({&entries[k], day});
            ++k;
            continue;
        }
        // The step to the next day happens once at most, since day then differs from d. If both
        // days together have fewer than eight entries, or d is the last day, the list stays
        // shorter.
        if (day == d && d < CTRL_Settings_Open_Weather_Forecast::DAYS - 1) {
            day = d + 1;
            k = 0;
            continue;
        }
        break;
    }
    return out;
}

// True while either record is outstanding, but only in play with a connection; otherwise no answer
// is to be expected and the popup shows what it holds.
bool CZT_Gui_Control_App_Open_Weather_Popup::loading() const
{
    const CZT_Gui_Control_App_Open_Weather *t = tile();
    return t && (!t->m_current.is_received() || !t->m_forecast.is_received()) &&
           host()->play() && host()->connected();
}

void CZT_Gui_Control_App_Open_Weather_Popup::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Zt::layout_frame(size);
    // Eight columns by twelve rows, set before any cell is computed. Both pages share this grid
    // and the button in row 11, so rectangles of different pages overlap on purpose; m_page
    // decides which ones count.
    set_grid(8, 12, 10);
    const float def = -1;
    m_rect_current_picture = cell_rect_f(0, 0, 3, 4, 0);
    m_rect_current_temp = cell_rect_f(0, 4, 3, 4, def);
    m_rect_description = cell_rect_f(3, 0, 1, 4, def);
    m_rect_wind = cell_rect_f(3, 4, 1, 4, def);
    m_rect_current_time = cell_rect_f(4, 0, 1, 8, def);
    m_rect_separator_1 = cell_rect_f(4, 0, 1, 8, 20);
    for (int i = 0; i < 4; ++i) {
        m_rect_day_date[i] = cell_rect_f(5, 2 * i, 2, 2, def);
        m_rect_day_picture[i] = cell_rect_f(7, 2 * i, 1, 2, 0);
        m_rect_day_high[i] = cell_rect_f(8, 2 * i, 1, 2, def);
        m_rect_day_low[i] = cell_rect_f(9, 2 * i, 1, 2, def);
        // Spans rows 5 to 9, so a tap on the date, picture, high or low of a day opens the same
        // detail page.
        m_rect_day_tap[i] = cell_rect_f(5, 2 * i, 5, 2, def);
    }
    m_rect_separator_2 = cell_rect_f(10, 0, 1, 8, 20);
    m_rect_forecast_time = cell_rect_f(10, 0, 1, 8, def);
    for (int j = 0; j < 8; ++j) {
        m_rect_col_time[j] = cell_rect_f(0, j, 1, 1, def);
        m_rect_col_picture[j] = cell_rect_f(1, j, 1, 1, 0);
        m_rect_col_temp[j] = cell_rect_f(2, j, 1, 1, def);
        m_rect_col_curve[j] = cell_rect_f(3, j, 1, 1, 0);
        m_rect_col_wind[j] = cell_rect_f(4, j, 2, 1, def);
    }
    m_rect_detail_separator = cell_rect_f(6, 0, 1, 8, def);
    for (int i = 0; i < 3; ++i) {
        m_rect_label[i] = cell_rect_f(7 + i, 0, 1, 6, def);
        m_rect_value[i] = cell_rect_f(7 + i, 6, 1, 2, def);
    }
    m_rect_loading = cell_rect_f(0, 0, 11, 8, 35);
    m_rect_button = cell_rect_f(11, 3, 1, 2, def);
}

void CZT_Gui_Control_App_Open_Weather_Popup::showEvent(QShowEvent *event)
{
    // Every opening starts on the overview, even if the popup was closed on a detail page.
    m_page = 0;
    m_day = 0;
    CZT_Gui_Control_Popup_Base_Zt::showEvent(event);
    if (CZT_Gui_Control_App_Open_Weather *t = tile()) {
        // Only records not yet received are requested; values already held are shown without
        // asking again.
        if (!t->m_current.is_received())
            t->request_current();
        if (!t->m_forecast.is_received())
            t->request_forecast();
    }
}

void CZT_Gui_Control_App_Open_Weather_Popup::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Zt::on_message(msg, data);
    // update() only schedules the repaint, which then reads the tile's records. This is also how
    // the loading panel disappears once both records have arrived.
    if (msg && msg->id == zt_msg::k_block_settings)
        update();
}

void CZT_Gui_Control_App_Open_Weather_Popup::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Open_Weather *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setOpacity(1.0);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(t->m_font);
    QString title = t->shown_caption();
    if (m_page == 1) {
        // The detail page is titled with the weekday and date of the chosen day; a day without a
        // valid date gets an empty title.
        const QDate date = ow_date_of(t->m_forecast.day(m_day).m_time_text);
        title = date.isValid() ? QLocale().toString(date, QStringLiteral("dddd d MMMM")) : QString();
    }
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, title);
    if (m_page == 0)
        paint_overview(p);
    else
        paint_detail(p);
    // Drawn last so that the panel covers the page beneath it.
    if (loading()) {
        const double radius = 0.1 * qMin(m_rect_loading.width(), m_rect_loading.height());
        p.setPen(QPen(t->m_color_popup_title, 2));
        p.setBrush(t->m_color_bg);
        p.drawRoundedRect(m_rect_loading, radius, radius);
        p.setFont(ow_font_px(t->m_font, m_rect_loading.height() / 8));
        p.setPen(QPen(t->m_color_popup_text, 1));
        p.drawText(m_rect_loading, Qt::AlignCenter, CZT_Gui_Control_Popup_Hausstatus_Brush::loading_text());
    }
}

void CZT_Gui_Control_App_Open_Weather_Popup::paint_overview(QPainter &p)
{
    CZT_Gui_Control_App_Open_Weather *t = tile();
    const CTRL_Settings_Open_Weather_Current &cur = t->m_current;
    const CTRL_Settings_Open_Weather_Forecast &fc = t->m_forecast;
    t->draw_pixmap(p, ow_grown(m_rect_current_picture, 0.2), t->m_picture, Qt::AlignCenter, true, 0);
    p.setBrush(t->m_color_popup_bg);
    p.setPen(QPen(t->m_color_popup_text, 1));
    p.setFont(ow_font_px(t->m_font, 0.6 * m_rect_current_temp.height()));
    // A day without data (before the first answer, or an answer without
    // its time) shows "--" for its range, not the record's start values.
    p.drawText(m_rect_current_temp, Qt::AlignCenter, QStringLiteral("%1°C").arg(cur.m_temperature, 2, 'f', 1));
    p.setFont(ow_font_px(t->m_font, 0.7 * m_rect_description.height()));
    p.drawText(m_rect_description, Qt::AlignCenter, QString::fromUtf8(cur.get_text_17()));
    p.drawText(m_rect_wind, Qt::AlignCenter,
               tr("Wind %1 km/h").arg(QString::number(3.6 * cur.m_wind_speed, 'g', 6)));
    p.setFont(ow_font_px(t->m_font, 0.5 * m_rect_current_time.height()));
    // Aligned to the top because the separator is drawn at the bottom of the same grid row.
    p.drawText(m_rect_current_time, Qt::AlignHCenter | Qt::AlignTop,
               tr("Daten von:") + QStringLiteral("   ") + format_date_time(cur.get_time_text()));
    p.drawLine(m_rect_separator_1.bottomLeft(), m_rect_separator_1.bottomRight());

    // Weekday and date take two lines in one cell, hence the small share of its height.
    p.setFont(ow_font_px(t->m_font, 0.35 * m_rect_day_date[0].height()));
    for (int i = 0; i < 4; ++i) {
        const CTRL_Settings_Open_Weather_Forecast::_day &day = fc.day(i);
        const QDate date = ow_date_of(day.m_time_text);
        p.drawText(m_rect_day_date[i], Qt::AlignCenter,
                   date.isValid() ? QLocale().toString(date, QStringLiteral("ddd\nd MMM")) : QString());
        t->draw_pixmap(p, ow_grown(m_rect_day_picture[i], 0.2), zt_weather_picture(host(), day.m_icon),
                       Qt::AlignCenter, true, 0);
        // Both conditions are needed: a day may have a date but no entries, and its high and low
        // would then be start values rather than weather.
        const bool day_known = !day.m_entries.isEmpty() && date.isValid();
        p.drawText(m_rect_day_high[i], Qt::AlignCenter,
                   day_known ? QStringLiteral("%1").arg(day.m_max_9, 2, 'f', 1) : ow_empty());
        p.drawText(m_rect_day_low[i], Qt::AlignCenter,
                   day_known ? QStringLiteral("%1").arg(day.m_min_8, 2, 'f', 1) : ow_empty());
    }
    p.drawLine(m_rect_separator_2.bottomLeft(), m_rect_separator_2.bottomRight());
    // first() must not be called on an empty list, so the forecast's time is left out until there
    // is an entry.
    if (!fc.entries().isEmpty()) {
        p.setFont(ow_font_px(t->m_font, 0.5 * m_rect_forecast_time.height()));
        p.drawText(m_rect_forecast_time, Qt::AlignHCenter | Qt::AlignTop,
                   tr("Daten von:") + QStringLiteral("  ") + format_date_time(fc.entries().first().m_time_text));
    }
    draw_button_f(&p, m_rect_button, t->m_color_popup_bg, t->m_color_popup_title, t->m_color_popup_text,
                  tr("Beenden"), false, 2, 6);
}

void CZT_Gui_Control_App_Open_Weather_Popup::paint_detail(QPainter &p)
{
    CZT_Gui_Control_App_Open_Weather *t = tile();
    const CTRL_Settings_Open_Weather_Forecast &fc = t->m_forecast;
    p.setFont(ow_font_px(t->m_font, 0.6 * m_rect_col_time[0].height()));
    p.setBrush(t->m_color_popup_bg);
    p.setPen(QPen(t->m_color_popup_text, 1));
    const QList<Detail_Column> cols = detail_columns(m_day);
    // Highest daily maximum among the days that appear in the columns. It covers the whole of each
    // such day, so it can exceed every wind value shown.
    double wind_max = 0;
    QPoint previous;
    for (int j = 0; j < cols.size(); ++j) {
        const CTRL_Settings_Open_Weather_Forecast::_entry &e = *cols[j].entry;
        const CTRL_Settings_Open_Weather_Forecast::_day &day = fc.day(cols[j].day);
        p.drawText(m_rect_col_time[j], Qt::AlignCenter,
                   QStringLiteral("%1:%2").arg(QString::fromUtf8(extract_datetime_part(e.m_time_text, 0)),
                                               QString::fromUtf8(extract_datetime_part(e.m_time_text, 1))));
        t->draw_pixmap(p, m_rect_col_picture[j], zt_weather_picture(host(), e.m_value.m_icon), Qt::AlignCenter, true,
                       0);
        p.drawText(m_rect_col_temp[j], Qt::AlignCenter, QStringLiteral("%1°").arg(e.m_value_9, 2, 'f', 1));
        p.drawText(m_rect_col_wind[j], Qt::AlignCenter, QStringLiteral("%1\nkm/h").arg(3.6 * e.m_value_5, 2, 'f', 1));
        // Each point is scaled by the range of its own column's day, so the scale changes where
        // the columns pass into the next day. Screen y grows downwards, hence the subtraction: in
        // a cell 100 high with its bottom at 300, a share of 0.25 lies at 275.
        const QRectF &c = m_rect_col_curve[j];
        // Drawn within the curve's cell.
        const double share = zt_in_scale(curve_share(e.m_value_7, day.m_min_8, day.m_max_9), 0.0, 1.0);
        const QPoint point(qRound(c.center().x()), qRound(c.bottom() - c.height() * share));
        // The first column has no predecessor and gets a single point; each later one is joined to
        // the point before it.
        p.drawLine(j == 0 ? point : previous, point);
        previous = point;
        wind_max = qMax(wind_max, day.m_max_5);
    }
    p.drawLine(m_rect_detail_separator.topLeft(), m_rect_detail_separator.topRight());

    // A day with fewer than eight entries takes its averages from the next day, while the last day
    // keeps its own. With three entries left on day 0, humidity and cloud cover are those of day
    // 1, but the wind maximum still covers both days.
    const bool next_day = fc.day(m_day).m_entries.size() < 8 && m_day < CTRL_Settings_Open_Weather_Forecast::DAYS - 1;
    const CTRL_Settings_Open_Weather_Forecast::_day &avg = fc.day(next_day ? m_day + 1 : m_day);
    p.setFont(ow_font_px(t->m_font, 0.7 * m_rect_col_time[0].height()));
    const QString labels[3] = {tr("Durchschnittliche Luftfeuchte:"), tr("Durchschnittliche Bewölkung:"),
                               tr("Wind Maximalwert:")};
    const QString values[3] = {QStringLiteral("%1%").arg(avg.m_avg_12, 2, 'f', 1),
                               QStringLiteral("%1%").arg(avg.m_avg_15, 2, 'f', 1),
                               QStringLiteral("%1 km/h").arg(3.6 * wind_max, 2, 'f', 1)};
    for (int i = 0; i < 3; ++i) {
        p.drawText(m_rect_label[i], Qt::AlignLeft | Qt::AlignVCenter, labels[i]);
        p.drawText(m_rect_value[i], Qt::AlignRight | Qt::AlignVCenter, values[i]);
    }
    draw_button_f(&p, m_rect_button, t->m_color_popup_bg, t->m_color_popup_title, t->m_color_popup_text,
                  tr("Zurück"), false, 2, 6);
}

void CZT_Gui_Control_App_Open_Weather_Popup::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mousePressEvent(event);
    // The base class sees the press first and may have hidden the popup; the press must then not
    // also trigger a button or a day.
    if (!isVisible())
        return;
    const QPointF pt = QPointF(event->localPos().toPoint());
    if (m_page == 0) {
        if (m_rect_button.contains(pt)) {
            close_popup();
            return;
        }
        for (int i = 0; i < 4; ++i) {
            if (m_rect_day_tap[i].contains(pt)) {
                m_day = i;
                m_page = 1;
                update();
                return;
            }
        }
        return;
    }
    // On the detail page only the button reacts, and it leads back to the overview instead of
    // closing the popup.
    if (m_rect_button.contains(pt)) {
        m_page = 0;
        m_day = 0;
        update();
    }
}
