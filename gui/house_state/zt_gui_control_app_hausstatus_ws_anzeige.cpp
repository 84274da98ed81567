/*
 * Turns weather values into a picture that the tile and its popup share. on_port_value files each
 * incoming number under its address index, and draw_display later turns the stored numbers into
 * gauges, pictures and text for whatever rectangle it is given. Both paintEvents call it, the
 * popup's through its owner tile, so the popup holds no values of its own. apply_properties
 * supplies the colours and scales and starts the linking, while the content rectangle is
 * recomputed there and on each resize.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_anzeige.h"

#include <QConicalGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/framework/zt_gui_border_style.h"

namespace {

// Each row holds a kind, the parameter number, the caption and the default as text. The numbers
// are those read in apply_properties and listed in property_rows, so renumbering a row means
// changing both, and for 25 the link row too. Number 4 is absent because its default depends on
// the page and is declared in the constructor.
const ZT_Tile_Param_Decl k_ws_anzeige_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Text"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Wetterstation")},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Hintergrund"), "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Schrift/Linie"), "000000"},
    {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Skal. Temp. Min"), "-10"},
    {2, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Skal. Temp. Max"), "40"},
    {2, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Skal. Wind. Max"), "80"},
    {6, 20, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Titelleiste"), "434b51"},
    {6, 21, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Hintergrund"), "dfdfdf"},
    {6, 22, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Schrift/Linie"), "000000"},
    {5, 25, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "ID"), ""},
};

// The order must follow the Addr enum, because the constructor declares entry i for address i. The
// array size is Addr_Count, so a caption left out would compile and leave a null pointer at the
// end.
const char *const k_ws_anzeige_addr_captions[CZT_Gui_Control_App_Hausstatus_WS_Anzeige::Addr_Count] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Hausstatus"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Temperatur"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Helligkeit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Wind"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Regen"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Status"),
};

// The number after the logic type is the parameter that stores the link key. It has to stay the
// same one that apply_properties reads into m_str_link.
const ZT_Hausstatus_Link_Row k_ws_anzeige_link = {
    CZT_Gui_Control_App_Hausstatus_WS_Anzeige::k_logic_type,
    25,
    false, // key: the GUID (no settings are exchanged)
    true,  // "Verknüpfung aufheben"
    true,  // link first, then the panels
    QT_TRANSLATE_NOOP(
        "CZT_Gui_Control_App_Hausstatus_WS_Anzeige",
        "Keine Logiken von Typ Hausstatus Wetterstation vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus "
        "Wetterstation an um diese dann mit Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_WS_Anzeige",
    false,
    true, // a GUID without block keeps the links
    false,
};

// Unit vector of a direction in degrees clockwise from 12 o'clock.
QPointF ws_direction(double degrees)
{
    // Screen y grows downwards, hence the minus before the cosine. 0 degrees gives (0, -1), 90
    // gives (1, 0) and 270 gives (-1, 0).
    const double a = qDegreesToRadians(degrees);
    return QPointF(std::sin(a), -std::cos(a));
}

QFont ws_font_px(const QFont &base, double px)
{
    // Works on a copy, so the caller's font keeps its size. The lower limit of 1 matters for tiny
    // rectangles, since Qt rejects a pixel size of 0 or less.
    QFont f = base;
    f.setPixelSize(qMax(1, int(px)));
    return f;
}

} // namespace

CZT_Gui_Control_App_Hausstatus_WS_Anzeige::CZT_Gui_Control_App_Hausstatus_WS_Anzeige(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    // Comes before the cached_pixmap calls below, which look their images up by resource path.
    zt_init_house_state_resources();
    for (unsigned i = 0; i < Addr_Count; ++i)
        declare_addr_tr(i, k_ws_anzeige_addr_captions[i]);
    declare_params(k_ws_anzeige_params, tile_decl_count(k_ws_anzeige_params));
    // On a page with non-zero orientation the fifth field of the default is 1 instead of 0, so
    // this default cannot be a constant row of the table.
    declare_param(8, 4,
                  tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Anzeige", "Rahmen"))),
                  page_orientation() != 0 ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
    // The tile keeps plain pointers to pixmaps obtained from the host's cache and does not delete
    // them.
    m_pixmap_no_sun = host()->cached_pixmap(QStringLiteral(":/images/icons/beschattung_sonne_grau.png"));
    m_pixmap_sun = host()->cached_pixmap(QStringLiteral(":/images/icons/beschattung_sonne_gelb.png"));
    m_pixmap_rain = host()->cached_pixmap(QStringLiteral(":/images/icons/ws_regen_dunkel.png"));
    m_pixmap_no_rain = host()->cached_pixmap(QStringLiteral(":/images/icons/ws_kein_regen.png"));
}

CZT_Gui_Control_App_Hausstatus_WS_Anzeige::~CZT_Gui_Control_App_Hausstatus_WS_Anzeige() = default;

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_WS_Anzeige::link_row() const
{
    return &k_ws_anzeige_link;
}

void CZT_Gui_Control_App_Hausstatus_WS_Anzeige::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    // One call copies five pins to consecutive addresses, so it relies on the enum values from
    // Addr_House_State to Addr_Rain having no gap. An address inserted between them would shift
    // the links behind it.
    zt_copy_pin_addresses(this, block.m_list_io_input, 0, Addr_House_State, 5);
    zt_copy_pin_addresses(this, block.m_list_io_output, 0, Addr_Status, 1);
}

void CZT_Gui_Control_App_Hausstatus_WS_Anzeige::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_color_bg = param_color(1);
    m_color_text = param_color(2);
    m_frame = parse_border_style(get_param(4), this);
    m_temp_min = param_number(10);
    m_temp_max = param_number(11);
    m_wind_max = param_number(12);
    m_color_popup_title = param_color(20);
    m_color_popup_bg = param_color(21);
    m_color_popup_text = param_color(22);
    m_str_link = get_param(25);
    // Computed here as well as in resizeEvent, so that the rectangle is valid when the properties
    // are applied without a resize following.
    m_rect_content = content_rect_for(width(), height());
    link_logic();
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_WS_Anzeige::property_rows() const
{
    // Parameter 25 is left out on purpose of this list's content: the link key is not offered as
    // an editable row.
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), values = tr("Werte"), popup = tr("Popup");
    return {{look, 0},    {look, 1},    {look, 2},    {frame, 4},   {values, 10},
            {values, 11}, {values, 12}, {popup, 20}, {popup, 21}, {popup, 22}};
}

void CZT_Gui_Control_App_Hausstatus_WS_Anzeige::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    // Values are only stored here; scaling and formatting happen at paint time. Index 0, the house
    // state, ends in the default branch and is dropped, as the display shows nothing of it.
    switch (index) {
    case Addr_Temperature:
        m_temperature = value;
        break;
    case Addr_Brightness:
        m_brightness = value;
        break;
    case Addr_Wind:
        m_wind = value;
        break;
    case Addr_Rain:
        m_rain = value;
        break;
    case Addr_Status:
        m_status = value;
        break;
    default:
        break;
    }
}

void CZT_Gui_Control_App_Hausstatus_WS_Anzeige::on_click(QPoint pos)
{
    (void)pos;
    open_popup();
}

void CZT_Gui_Control_App_Hausstatus_WS_Anzeige::open_popup()
{
    // m_popup is a QPointer and reads null again once the popup has been destroyed. A new one is
    // then built; otherwise the existing one is shown again.
    if (!m_popup)
        m_popup = new CZT_Gui_Control_App_Hausstatus_WS_Anzeige_Popup(this);
    m_popup->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Hausstatus_WS_Anzeige::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control_App_Hausstatus_Base::take_address_name(entry);
    update();
}

double CZT_Gui_Control_App_Hausstatus_WS_Anzeige::scale_needle_angle(double value, double min, double max)
{
    const double width = max - min;
    // Both comparisons are false for a width of 0 and for NaN, so this also guards the division
    // below. A reversed scale passes: with min 40 and max -10, the value 15 gives 90 * -25 / -50 =
    // 45.
    if (!(width > 0) && !(width < 0))
        return 0; // no scale (also NaN)
    // With the scale -10 to 40, the value 15 gives 90 * 25 / 50 = 45 degrees, the middle of the
    // quarter circle.
    const double a = 90.0 * (value - min) / width;
    // Written as a negated comparison so that a NaN value ends at 0 together with those below the
    // scale. Values above it stop at 90, so the needle stays on the ring.
    if (!(a > 0))
        return 0;
    return a > 90 ? 90 : a;
}

QRectF CZT_Gui_Control_App_Hausstatus_WS_Anzeige::content_rect_for(int w, int h)
{
    // A tile of 200 x 100 gets a margin of 10 on each side, leaving a rectangle of 180 x 80 at
    // (10, 10).
    const double m = 0.1 * qMin(w, h);
    return QRectF(m, m, w - 2 * m, h - 2 * m);
}

void CZT_Gui_Control_App_Hausstatus_WS_Anzeige::draw_gauge(QPainter &p, const ZT_WS_Gauge &g, const QFont &font,
                                                           const QColor &text_colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setOpacity(1.0);
    const double c = g.square.width();
    const double gw = 0.1 * c;
    const QPointF centre = g.square.center();
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from 3 o'clock, while the
    // gauge counts clockwise from 12. A start of 270 becomes (90 - 270) * 16 = -2880, which is 9
    // o'clock, and a span of 90 becomes -1440, a clockwise quarter turn.
    const int qt_start = int((90.0 - g.start) * 16);
    const int qt_span = int(-g.span * 16);

    // Ring.
    QConicalGradient grad(centre, 90.0 - g.start);
    // The gradient runs counter-clockwise over the full circle, but the arc runs clockwise from
    // the same angle. A 90 degree arc therefore covers positions 1 down to 0.75: it starts in
    // colour_2 and ends a quarter of the way towards colour_1.
    grad.setColorAt(0, g.colour_1);
    grad.setColorAt(1, g.colour_2);
    p.setPen(QPen(QBrush(grad), int(gw), Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // A pen paints half its width to either side of the path. Insetting the arc by half the ring
    // width makes the stroke reach from the edge of the square inwards by gw.
    p.drawArc(g.square.adjusted(gw / 2, gw / 2, -gw / 2, -gw / 2), qt_start, qt_span);

    // Outline.
    p.setPen(QPen(text_colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawArc(g.square, qt_start, qt_span);
    p.drawArc(g.square.adjusted(gw, gw, -gw, -gw), qt_start, qt_span);
    // The two arcs above are open, so short radial lines at both ends close the outline, from
    // radius c / 2 to c / 2 - gw.
    for (double d : {g.start, g.start + g.span}) {
        const QPointF u = ws_direction(d);
        p.drawLine(centre + u * (c / 2), centre + u * (c / 2 - gw));
    }

    // Needle.
    const double pw = qMax(1.0, 0.04 * c);
    // With the origin at the centre and the axes turned, the needle is simply drawn straight up.
    // Positive rotation is clockwise on screen, which matches the gauge's angles.
    p.translate(centre);
    p.rotate(g.needle);
    p.setOpacity(0.7);
    p.setPen(QPen(QColor(Qt::darkGray), pw, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    p.drawLine(QPoint(0, 0), QPoint(0, -int(0.9 * c / 2)));
    p.setOpacity(1.0);
    p.setPen(QPen(Qt::black, pw));
    p.setBrush(Qt::black);
    const double dot = pw * 2 / 3;
    p.drawEllipse(QPointF(0, 0), dot / 2, dot / 2);
    // Undoes the shift and rotation; the text rectangle below is in the caller's coordinates.
    p.restore();

    // Text.
    p.save();
    p.setOpacity(1.0);
    p.setFont(ws_font_px(font, 0.6 * g.text_rect.height()));
    p.setPen(QPen(text_colour, 1));
    p.drawText(g.text_rect, g.text_align, g.text);
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_WS_Anzeige::draw_display(QPainter &p, const QRectF &rect)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    // The width is split into quarters of q: one for each gauge and two in the middle for the
    // caption and rows of height r. The strip of height pp at the bottom is for the gauge values.
    // A rectangle of 400 x 200 gives q = 100, pp = 70 and r = 64.
    const double q = 0.25 * w, pp = 0.35 * h, r = 0.32 * h, s = 0.15 * r, t = 0.1 * (2 * q - r);
    // The side is that of the full circle, of which a gauge shows one quarter. That quarter is
    // side / 2 wide and high, so it must fit both q and the height above the value strip: 400 x
    // 200 gives 200, 400 x 100 gives 2 * 65 = 130.
    const double side = h - pp > q ? 2 * q : 2 * (h - pp);

    p.save();
    p.setOpacity(1.0);
    // This gauge fills the upper left quarter, from 9 to 12 o'clock. The needle is shifted by -90
    // to match, so a wind of 40 on a scale to 80 gives 45 - 90 = -45.
    const ZT_WS_Gauge wind{QRectF(x, y, side, side),
                           270,
                           90,
                           scale_needle_angle(m_wind, 0, m_wind_max) - 90,
                           QColor(Qt::blue),
                           QColor(Qt::blue).lighter(160),
                           QStringLiteral("%1 km/h").arg(m_wind, 0, 'f', 1),
                           QRectF(x, y + h - pp, q, pp),
                           int(Qt::AlignLeft | Qt::AlignBottom)};
    draw_gauge(p, wind, m_font, m_color_text);
    // The square is flush with the right edge and only its upper right quarter is drawn, from 12
    // to 3 o'clock. The needle angle therefore needs no shift here.
    const ZT_WS_Gauge temp{QRectF(x + w - side, y, side, side),
                           0,
                           90,
                           scale_needle_angle(m_temperature, m_temp_min, m_temp_max),
                           QColor(Qt::red),
                           QColor(Qt::red).lighter(160),
                           QStringLiteral("%1 °").arg(m_temperature, 0, 'f', 1),
                           QRectF(x + 3 * q, y + h - pp, q, pp),
                           int(Qt::AlignRight | Qt::AlignBottom)};
    draw_gauge(p, temp, m_font, m_color_text);

    p.setPen(QPen(m_color_text, 1));
    p.setFont(ws_font_px(m_font, 0.7 * r));
    p.drawText(QRectF(x + q, y, 2 * q, r), Qt::AlignHCenter | Qt::AlignTop, m_caption);

    // Each picture sits in an r x r cell, inset by s on all sides. The rain row starts at r and
    // the brightness row at 2 * r, below the caption.
    draw_pixmap(p, QRectF(x + q + s, y + r + s, r - 2 * s, r - 2 * s), m_rain != 0 ? m_pixmap_rain : m_pixmap_no_rain,
                Qt::AlignCenter, true, 0);
    draw_pixmap(p, QRectF(x + q + s, y + 2 * r + s, r - 2 * s, r - 2 * s),
                m_brightness > 0 ? m_pixmap_sun : m_pixmap_no_sun, Qt::AlignCenter, true, 0);
    p.setPen(QPen(m_color_text, 1));
    p.setFont(ws_font_px(m_font, 0.6 * r));
    p.drawText(QRectF(x + q + r + t, y + r, 2 * q - r - t, r), Qt::AlignLeft | Qt::AlignVCenter,
               m_rain != 0 ? tr("Regen") : tr("kein Regen"));
    // Formatting with no decimals would round, so the fraction is cut off first: 999.7 shows as
    // 999. NaN and infinity are shown as 0.
    const double lux = std::isfinite(m_brightness) ? std::trunc(m_brightness) : 0.0;
    p.drawText(QRectF(x + q + r + t, y + 2 * r, 2 * q - r - t, r), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1 Lux").arg(lux, 0, 'f', 0));
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_WS_Anzeige::paintEvent(QPaintEvent *event)
{
    {
        // The painter has its own block so that it has ended before the base class paints. Qt
        // allows only one active painter on a widget.
        QPainter p(this);
        begin_tile_paint(p, m_color_bg);
        draw_display(p, m_rect_content);
        // Drawn after the display so that the frame lies on top of it.
        draw_frame_style(p, QRectF(rect()), m_frame);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_WS_Anzeige::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    m_rect_content = content_rect_for(width(), height());
}

// ---- popup ---------------------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_WS_Anzeige_Popup::CZT_Gui_Control_App_Hausstatus_WS_Anzeige_Popup(
    CZT_Gui_Control_App_Hausstatus_WS_Anzeige *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
}

CZT_Gui_Control_App_Hausstatus_WS_Anzeige *CZT_Gui_Control_App_Hausstatus_WS_Anzeige_Popup::tile() const
{
    // Gives null when the owner is not such a tile, so callers have to check the result.
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_WS_Anzeige *>(owner());
}

void CZT_Gui_Control_App_Hausstatus_WS_Anzeige_Popup::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    // The cell rectangles below are taken from this grid, so it must be set before them. Painting
    // and hit testing both use the stored results.
    set_grid(4, 8, 10);
    m_rect_content = cell_rect_f(1, 0, 2, 4, -1);
    m_rect_ok = cell_rect_f(7, 1, 1, 2, -1);
}

void CZT_Gui_Control_App_Hausstatus_WS_Anzeige_Popup::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_WS_Anzeige *t = tile();
    // Colours, font, caption and values all come from the tile, so without it there is nothing to
    // paint.
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(t->m_font);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_caption);
    draw_button_f(&p, m_rect_content, t->m_color_popup_bg, t->m_color_popup_title, t->m_color_popup_text, QString(),
                  false, 2, 6);
    const double m = 0.1 * qMin(m_rect_content.width(), m_rect_content.height());
    // draw_display saves and restores the painter, so its fonts and pens do not leak into the
    // button drawn afterwards.
    t->draw_display(p, m_rect_content.adjusted(m, m, -m, -m));
    QFont f = t->m_font;
    f.setPixelSize(qMax(1, int(0.45 * m_rect_ok.height())));
    p.setFont(f);
    draw_button_f(&p, m_rect_ok, t->m_color_popup_bg, t->m_color_popup_title, t->m_color_popup_text,
                  QStringLiteral("OK"), false, 2, 6);
}

void CZT_Gui_Control_App_Hausstatus_WS_Anzeige_Popup::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    // The visibility is tested after the base class has handled the press, so a press that already
    // closed the popup there is not also taken as OK.
    if (isVisible() && m_rect_ok.contains(event->localPos()))
        accept_popup();
}
