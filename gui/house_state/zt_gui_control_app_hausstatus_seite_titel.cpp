/*
 * Draws a page's title strip with an optional left icon, a title and a right icon or cross, and a
 * click on it leads to a target page. The constructor declares the parameters, apply_properties
 * turns them into colours, pixmaps, border, title and target, and update_layout splits the width
 * into the areas that paintEvent fills. The layout depends on both the size and the left-icon
 * parameter, so it is redone after either changes. In the editor a right click offers a target
 * menu, whose choice goes into the live target as well as the record.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_seite_titel.h"

#include "gui/framework/zt_bounded_number.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <memory>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/tiles/zt_gui_page_target_menu.h"

namespace {


// One parameter declaration: index is the number that get_param and param_color later read by, and
// the caption is only marked for translation here, then translated in the constructor.
struct Title_Bar_Param {
    int kind;
    unsigned index;
    const char *caption;
    const char *def_house_state; // type 1503
    const char *def_plain;       // type 1122
};

// Rows follow their own order, not the index order, so a new row needs an unused index but may
// stand anywhere.
const Title_Bar_Param k_title_bar_params[] = {
    {6, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seite_Titel", "Hintergrund"), "6b8ea5", "191919"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seite_Titel", "Schrift"), "FFFFFF", "FFFFFF"},
    {8, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seite_Titel", "Rahmen"), "1;0;0;0;0;#000000",
     "1;0;0;0;0;#ffffff"},
    {7, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seite_Titel", "Icon Rechts"), "", ""},
    {7, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seite_Titel", "Icon Links"), "", ""},
    {5, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seite_Titel", "Titel"), "Titel", "Titel"},
    {5, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seite_Titel", "Seite"), "", ""},
};

// x from first to last (inclusive), the full height.
QRect title_bar_span(int first, int last, int h)
{
    return QRect(QPoint(first, 0), QPoint(last, h - 1));
}

} // namespace

CZT_Gui_Control_App_Hausstatus_Seite_Titel::CZT_Gui_Control_App_Hausstatus_Seite_Titel(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    // Both tile types share the indices and captions; only the default values differ.
    const bool plain = m_record.m_typ == k_gui_type_plain;
    for (const Title_Bar_Param &d : k_title_bar_params)
        declare_param(d.kind, d.index, tile_tr(QString::fromUtf8(d.caption)),
                      QString::fromUtf8(plain ? d.def_plain : d.def_house_state));
}

void CZT_Gui_Control_App_Hausstatus_Seite_Titel::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_color_bg = param_color(0);
    m_color_text = param_color(1);
    // An empty parameter leaves the pixmap pointer null, which paintEvent checks before drawing.
    const QString right = get_param(2), left = get_param(4);
    m_icon_right = right.isEmpty() ? nullptr : host()->project_pixmap(right);
    m_icon_left = left.isEmpty() ? nullptr : host()->project_pixmap(left);
    m_border = parse_border_style(get_param(5), this);
    // Translation comes before unescaping, so the lookup uses the text as stored, with its
    // escapes.
    m_title = unescape_text(tile_tr(get_param(3)));
    m_str_target = get_param(15);
    // A left icon set or removed moves the title area without any resize, so the layout must be
    // redone here.
    update_layout(size());
    // The framework made the tooltip before the target was read.
    if (!host()->app_mode())
        update_tooltip();
}

void CZT_Gui_Control_App_Hausstatus_Seite_Titel::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    update_layout(size());
}

// Works in eighths of the width, each cut to whole pixels: at width 100 the right area covers x 87
// to 98, the left 0 to 11 and the title 12 to 86. Without a left icon the title starts at 0 and
// the left rectangle is null, which paintEvent tests.
void CZT_Gui_Control_App_Hausstatus_Seite_Titel::update_layout(QSize size)
{
    const int h = size.height();
    const float e = float(size.width()) / 8;
    const int e1 = int(e), e6 = int(6 * e), e7 = int(7 * e);
    m_rect_right = title_bar_span(e7, e7 + e1 - 1, h);
    if (get_param(4).isEmpty()) {
        m_rect_left = QRect();
        m_rect_title = title_bar_span(0, e7 - 1, h);
    } else {
        m_rect_left = title_bar_span(0, e1 - 1, h);
        m_rect_title = title_bar_span(e1, e1 + e6 - 1, h);
    }
}

// Insets r on each side by fraction of its shorter side, then centres the largest square in what
// remains. For 40 x 40 at (0, 0) and 0.3 the inset is 12, giving a 16 pixel square at (12, 12) and
// a pen of 3.2; the pen never goes below 2. pen_width may be null.
QRect CZT_Gui_Control_App_Hausstatus_Seite_Titel::cross_square(const QRect &r, float fraction, double *pen_width)
{
    const float d = qMin(float(r.width()) * fraction, float(r.height()) * fraction);
    const QRect inner = r.adjusted(zt_to_int(d), zt_to_int(d), -zt_to_int(d), -zt_to_int(d));
    const int side = qMin(inner.width(), inner.height());
    const int left = int(float(inner.left()) + float(inner.width() / 2) - float(side) / 2);
    const int top = int(float(inner.top()) + float(inner.height() / 2) - float(side) / 2);
    if (pen_width)
        *pen_width = qMax(2.0, 0.2 * side);
    return QRect(left, top, side, side);
}

void CZT_Gui_Control_App_Hausstatus_Seite_Titel::draw_cross(QPainter &p, const QColor &colour, const QRect &r,
                                                            float fraction)
{
    double w = 2;
    const QRect sq = cross_square(r, fraction, &w);
    p.save();
    p.setPen(QPen(colour, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(sq.topLeft(), sq.bottomRight());
    p.drawLine(sq.topRight(), sq.bottomLeft());
    p.restore();
}

void CZT_Gui_Control_App_Hausstatus_Seite_Titel::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base paintEvent runs, since a widget can
        // have only one active painter at a time.
        QPainter p(this);
        begin_tile_paint(p, m_color_bg);
        p.setBrush(Qt::NoBrush);
        p.setPen(tile_pen(m_color_text, 1));
        p.setFont(m_font);
        // The margin is 8 % of the shorter side, cut to whole pixels: 3 for a height of 40.
        const int m = int(0.08f * float(qMin(width(), height())));
        if (m_icon_left && !m_icon_left->isNull())
            draw_pixmap(p, m_rect_left.adjusted(m, m, -m, -m), m_icon_left, Qt::AlignLeft | Qt::AlignVCenter, true,
                        0.0f);
        // The cross stands in whenever no usable right icon exists, including a pixmap that was
        // found but is null.
        if (!m_icon_right || m_icon_right->isNull() || get_param(2).isEmpty()) {
            p.setOpacity(1.0);
            draw_cross(p, m_color_text, m_rect_right, 0.3f);
        } else {
            draw_pixmap(p, m_rect_right.adjusted(m, m, -m, -m), m_icon_right, Qt::AlignRight | Qt::AlignVCenter,
                        true, 0.0f);
        }
        p.setOpacity(1.0);
        if (!m_title.isEmpty()) {
            // A centred title is centred on the whole tile rather than between the icons, so a
            // long one can reach into their areas.
            const QRect area = (m_record.m_align & Qt::AlignHCenter) ? rect() : m_rect_title;
            draw_text(p, m_title, area.adjusted(m, m, -m, -m));
        }
        // Outside play mode the icon areas are outlined to show the layout.
        if (!host()->play()) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::darkGray, 1));
            if (!m_rect_left.isNull())
                p.drawRect(m_rect_left);
            p.drawRect(m_rect_right);
        }
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

QString CZT_Gui_Control_App_Hausstatus_Seite_Titel::own_page_guid() const
{
    return m_container ? QString::fromUtf8(m_container->m_page.m_str_guid) : QString();
}

void CZT_Gui_Control_App_Hausstatus_Seite_Titel::on_click(QPoint pos)
{
    (void)pos;
    // The position is ignored, so the whole strip acts as one button.
    host()->go_page_by_guid(own_page_guid(), m_str_target);
}

QString CZT_Gui_Control_App_Hausstatus_Seite_Titel::update_tooltip()
{
    // The base text is fetched afresh each time, so repeated calls don't pile up target lines.
    QString t = CZT_Gui_Control_App_Hausstatus_Base::update_tooltip();
    if (m_str_target == QLatin1String(k_page_target_back))
        t += QStringLiteral("<br><b>%1</b><br>").arg(tr("Rücksprung auf Aufrufseite"));
    else
        t += page_target_tooltip_line(host()->pages(), m_str_target, tr("Zielseite"));
    setToolTip(t);
    return t;
}

void CZT_Gui_Control_App_Hausstatus_Seite_Titel::mousePressEvent(QMouseEvent *event)
{
    // The editor's right button runs the target menu only.
    if (!host()->play() && host()->editor() && event->button() == Qt::RightButton) {
        // Returning here keeps the base class from handling the same press.
        show_target_menu();
        return;
    }
    CZT_Gui_Control_App_Hausstatus_Base::mousePressEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_Seite_Titel::show_target_menu()
{
    ZT_Page_Target_Options options;
    options.logger_target = false;
    options.take_title = false;
    const QList<ZT_Page_Target_Entry> entries = page_target_entries(host()->pages(), m_str_target, options);
    // The unique_ptr deletes the menu when this method returns, instead of leaving it to live as
    // long as the tile.
    std::unique_ptr<QMenu> menu(build_page_target_menu(entries, this));
    const QString data = run_page_target_menu(menu.get());
    // An empty result keeps the present target.
    if (!data.isEmpty())
        apply_target_choice(data);
}

void CZT_Gui_Control_App_Hausstatus_Seite_Titel::apply_target_choice(const QString &data)
{
    m_str_target = data;
    // apply_properties reads the target from parameter 15 again, so the record must follow the
    // member. The size check guards the index: slot 15 exists only from 16 entries on.
    if (m_record.m_list_param.size() > 15)
        m_record.m_list_param[15].m_str_value = data.toUtf8();
    update_tooltip();
    update();
    mark_page_modified();
}

QStringList CZT_Gui_Control_App_Hausstatus_Seite_Titel::used_images()
{
    // An unset icon is returned as an empty string, so the list has two entries in every case.
    return QStringList{get_param(2), get_param(4)};
}

QStringList CZT_Gui_Control_App_Hausstatus_Seite_Titel::texts()
{
    // Returns the title as stored, not m_title, which is already translated and unescaped.
    return QStringList{get_param(3)};
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Seite_Titel::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen");
    // Each pair is a group caption and a parameter index, in display order. Parameter 15 has no
    // row, as the target is chosen through show_target_menu.
    return {{look, 3}, {look, 0}, {look, 1}, {look, 2}, {look, 4}, {frame, 5}};
}
