/*
 * Draws a tile whose tap asks the window for another page, and lets the page editor choose that
 * page. The constructor declares the parameters with defaults that depend on the page's
 * orientation; apply_properties() reads them into members, gives the PIN to the gate and computes
 * the rectangles that paintEvent() draws in. A click passes through the gate to go_to_target(),
 * which uses one fixed page, the page of the route's user, or in the editor a pick from a menu.
 * The right-click menus write a choice to the member and to the stored parameter, then mark the
 * page modified.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <memory>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "gui/tiles/zt_pin_gate.h"
#include "store/zt_project_store.h"

namespace {


// The index, not the row's place in the table, is the number that get_param() and its relatives
// take: the row for 7 stands before the one for 5.
struct Page_Switch_Param {
    int kind;
    unsigned index;
    const char *caption;
    const char *def;           // landscape page
    const char *def_portrait;  // portrait page (null: as landscape)
};

const Page_Switch_Param k_page_switch_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel", "Text"), "Seite", nullptr},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel", "Hintergrund"), "42484e", "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel", "Schrift"), "ffffff", "000000"},
    {8, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel", "Rahmen"), "1;0;0;0;0;#000000",
     "1;0;0;0;1;#000000"},
    {7, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel", "Icon"), "", nullptr},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel", "Icon Abstand"), "0.08", nullptr},
    {5, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel", "Pin"), "", nullptr},
    {3, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel", "Ansicht"), "0", "1"},
    {5, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel", "Seite"), "", nullptr},
    {5, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel", "Seite User"), "", nullptr},
    {1, 20, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel", "Ziel Benutzerabhängig"), "0", nullptr},
};

// For a route with this user operator_target() returns false, so a tap in the per-user mode
// changes nothing.
const char k_page_switch_root[] = "root";

} // namespace

CZT_Gui_Control_App_Hausstatus_Seitenwechsel::CZT_Gui_Control_App_Hausstatus_Seitenwechsel(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record), m_pin_gate(new ZT_Pin_Gate(this))
{
    const int orientation = page_orientation();
    for (const Page_Switch_Param &d : k_page_switch_params) {
        // The frame follows any portrait number, the colours and the view
        // only a page of orientation 1.
        const bool portrait = d.index == 3 ? orientation != 0 : orientation == 1;
        // On a page of orientation 2, for example, the frame takes its portrait default while the
        // colours keep the landscape ones.
        QString def = QString::fromUtf8(portrait && d.def_portrait ? d.def_portrait : d.def);
        // The view starts as the orientation number itself: 0 puts the icon above the caption, 1
        // makes a row with the icon at the right.
        if (d.index == 6)
            def = QString::number(orientation);
        declare_param(d.kind, d.index, tile_tr(QString::fromUtf8(d.caption)), def);
    }
}

// The reads come before the calls that depend on them: the gate needs the PIN and the colours,
// update_layout() needs the view and the icon spacing.
void CZT_Gui_Control_App_Hausstatus_Seitenwechsel::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_color_bg = param_color(1);
    m_color_text = param_color(2);
    m_border = parse_border_style(get_param(3), this);
    const QString icon = get_param(4);
    // An empty name leaves the pointer null; paintEvent() then draws a chevron in view 1 and no
    // icon in view 0. The pixmap comes from the host and is not deleted here.
    m_icon = icon.isEmpty() ? nullptr : host()->project_pixmap(icon);
    m_icon_spacing = param_in_range(7, -0.99, 0.99);
    m_str_pin = get_param(5);
    m_view = param_int(6);
    m_str_target = get_param(15);
    m_str_user_targets = get_param(16);
    m_per_user = param_int(20) != 0;
    // Lookups use the parsed list; the text form is kept beside it and has to be rebuilt whenever
    // the list changes, as apply_user_target_choice() does.
    m_user_targets = parse_user_targets(m_str_user_targets);
    m_pin_gate->set_pin(m_str_pin);
    m_pin_gate->set_colors(QColor(), m_color_bg, m_color_text);
    update_layout(width(), height());
    // The framework made the tooltip before the target was read.
    if (!host()->app_mode())
        update_tooltip();
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    update_layout(width(), height());
}

// Must run again after a change of size, view, spacing or caption, since paintEvent() only reads
// the two rectangles.
void CZT_Gui_Control_App_Hausstatus_Seitenwechsel::update_layout(int w, int h)
{
    if (m_view == 0) {
        if (m_caption.isEmpty()) {
            m_rect_caption = QRect();
            m_rect_icon = QRect(0, 0, w, h);
        } else {
            // The caption gets the lower 30 %. For 100 x 100 the top is 70, so the caption is 100
            // x 30 and the icon 100 x 70. The corner form of QRect includes its last point, hence
            // the -1.
            const int top = int(h - 0.3 * h);
            m_rect_caption = QRect(0, top, w, int(0.3 * h));
            m_rect_icon = QRect(QPoint(0, 0), QPoint(w - 1, top - 1));
        }
    } else {
        // An eighth of the width at the right is the icon's. For 160 x 40, u is 20 and m is 3: the
        // icon covers x 140 to 159, the caption x 3 to 136 and y 3 to 36.
        const double u = double(w) / 8;
        const int m = int(0.08 * qMin(w, h));
        m_rect_icon = QRect(QPoint(int(7 * u), 0), QPoint(int(7 * u) + int(u) - 1, h - 1));
        m_rect_caption = QRect(QPoint(m, m), QPoint(int(7 * u) - 1 - m, h - 1 - m));
    }
    // The spacing is a fraction of the icon cell's shorter side, so 0.08 of a 100 x 70 cell gives
    // 5 pixels on each side. A negative spacing makes the icon larger than its cell.
    const int pad = int(m_icon_spacing * qMin(m_rect_icon.width(), m_rect_icon.height()));
    m_rect_icon.adjust(pad, pad, -pad, -pad);
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel::paintEvent(QPaintEvent *event)
{
    {
        // Qt allows one active painter per widget, so the enclosing block ends this one before the
        // base class's paintEvent() runs.
        QPainter p(this);
        p.setFont(m_font);
        if (m_view == 0 || m_view == 1) {
            begin_tile_paint(p, m_color_bg);
            p.setBrush(Qt::NoBrush);
            p.setPen(tile_pen(m_color_text, 1));
            if (m_icon && !m_icon->isNull()) {
                draw_pixmap(p, m_rect_icon, m_icon, Qt::AlignCenter, true, 0.0f);
            } else if (m_view == 1) {
                // Cutting 30 % off the top and the bottom leaves the chevron the middle of the
                // cell: a height of 38 gives an offset of 11 and a chevron 16 high.
                const int off = int(0.3 * m_rect_icon.height());
                draw_chevron_right(p,
                                   QRectF(m_rect_icon.x(), m_rect_icon.top() + off, m_rect_icon.width(),
                                          m_rect_icon.height() - 2 * off),
                                   m_color_text, 0, 0.1f);
            }
            if (m_view == 1 || !m_caption.isEmpty()) {
                p.setOpacity(1.0);
                QFont f = m_font;
                const bool two_lines = m_view == 0 && m_caption.contains(QLatin1Char('\n'));
                // Two lines need smaller letters to fit: a caption 30 pixels high gets 12 for one
                // line and 10 for two. The lower bound of 1 is there because Qt rejects a pixel
                // size of 0.
                f.setPixelSize(qMax(1, int((two_lines ? 0.35 : 0.4) * m_rect_caption.height())));
                p.setFont(f);
                p.setPen(tile_pen(m_color_text, 1));
                draw_text(p, m_caption, m_rect_caption);
            }
            // Outside play mode the layout rectangles are outlined, the icon's after its spacing
            // has been applied.
            if (!host()->play()) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(Qt::darkGray, 1));
                p.drawRect(m_rect_icon);
                if (m_view == 0)
                    p.drawRect(m_rect_caption);
            }
        }
        p.setOpacity(1.0);
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

QString CZT_Gui_Control_App_Hausstatus_Seitenwechsel::own_page_guid() const
{
    // Names the page the tile sits on as the origin of a page change; empty when there is no
    // container.
    return m_container ? QString::fromUtf8(m_container->m_page.m_str_guid) : QString();
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel::on_click(QPoint pos)
{
    (void)pos;
    // The target is worked out when the gate calls back, not at the tap, so it follows the members
    // as they are at that moment.
    m_pin_gate->open([this] { go_to_target(); });
}

bool CZT_Gui_Control_App_Hausstatus_Seitenwechsel::operator_target(QString *target) const
{
    // True does not promise a page: a fixed target is handed out even when it is empty. On false,
    // *target stays untouched.
    if (!m_per_user) {
        *target = m_str_target;
        return true;
    }
    ZT_Project_Store *store = host()->store();
    ZT_Routes::_route *route = store ? store->m_routes.get_default_route() : nullptr;
    if (!route || route->m_str_user == k_page_switch_root)
        return false;
    *target = user_target_of(m_user_targets, QString::fromUtf8(route->m_str_user));
    return true;
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel::go_to_target()
{
    if (m_per_user && host()->editor()) {
        // The workbench has no route user: offer every entry.
        std::unique_ptr<QMenu> menu(new QMenu(this));
        for (const ZT_User_Target &t : m_user_targets)
            menu->addAction(t.user)->setData(t.page);
        // An empty result means that nothing was chosen, and the page stays.
        const QString page = run_page_target_menu(menu.get());
        if (!page.isEmpty())
            host()->go_page_by_guid(own_page_guid(), page);
        // Keeps the editor out of the route lookup below, which serves the operator window.
        return;
    }
    QString target;
    if (operator_target(&target))
        host()->go_page_by_guid(own_page_guid(), target);
}

QString CZT_Gui_Control_App_Hausstatus_Seitenwechsel::update_tooltip()
{
    QString t = CZT_Gui_Control_App_Hausstatus_Base::update_tooltip();
    t += page_target_tooltip_line(host()->pages(), m_str_target, tr("Zielseite"));
    setToolTip(t);
    return t;
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel::mousePressEvent(QMouseEvent *event)
{
    // The menu runs to its end before the base class sees the press.
    if (!host()->play() && host()->editor() && event->button() == Qt::RightButton) {
        if (m_per_user)
            show_user_target_menu();
        else
            show_target_menu();
    }
    CZT_Gui_Control_App_Hausstatus_Base::mousePressEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel::show_target_menu()
{
    ZT_Page_Target_Options options;
    options.closing_separator = true;
    const QList<ZT_Page_Target_Entry> entries = page_target_entries(host()->pages(), m_str_target, options);
    // The unique_ptr frees the menu on return; with the tile as parent alone, each right click
    // would leave one more menu behind until the tile goes.
    std::unique_ptr<QMenu> menu(build_page_target_menu(entries, this));
    const QString data = run_page_target_menu(menu.get());
    if (!data.isEmpty())
        apply_target_choice(data);
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel::apply_target_choice(const QString &data)
{
    // The menu returns either this marker, which copies the title of the present target page into
    // the caption, or the new target itself.
    if (data == QLatin1String(k_page_target_take_title)) {
        bool found = false;
        const QString caption = page_caption_of(host()->pages(), m_str_target, &found);
        if (!found)
            return;
        set_caption_param(caption);
        // In view 0 an empty caption gives the icon the whole tile, so a new caption can move both
        // rectangles.
        update_layout(width(), height());
        // The caption is part of the project: the change must be saved.
        mark_page_modified();
        return;
    }
    m_str_target = data;
    // The stored parameter has to follow the member, or the choice would live in m_str_target
    // only. The size check guards against a record with a shorter list.
    if (m_record.m_list_param.size() > 15)
        m_record.m_list_param[15].m_str_value = data.toUtf8();
    update_tooltip();
    mark_page_modified();
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel::show_user_target_menu()
{
    host()->store_user_settings_page();
    ZT_Project_Store *store = host()->store();
    if (!store || store->m_settings_users.m_list_user.isEmpty()) {
        show_hausstatus_notice(this, tr("Keine Benutzer vorhanden. Legen Sie unter Hardwarekonfiguration - Benutzer "
                                        "neue Benutezr an, oder deaktivieren Sie die Option \"Ziel "
                                        "Benutzerabhängig\""));
        return;
    }
    QList<ZT_Page_Target_User> users;
    // The list comes from the project's users, not from m_user_targets, so a user without a target
    // appears too.
    for (const ZT_Settings_Users::User &u : store->m_settings_users.m_list_user) {
        const QString name = QString::fromUtf8(u.m_str_name);
        // A name with a separator would break the stored text.
        users.append({name, user_target_of(m_user_targets, name), user_target_part_allowed(name)});
    }
    std::unique_ptr<QMenu> menu(build_user_page_target_menu(host()->pages(), users, this));
    const QString data = run_page_target_menu(menu.get());
    if (!data.isEmpty())
        apply_user_target_choice(data);
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel::apply_user_target_choice(const QString &data)
{
    // The :: is needed: without it the name would find this one-parameter member instead of the
    // free function. False means that nothing is to be stored.
    if (!::apply_user_target_choice(m_user_targets, data))
        return;
    m_str_user_targets = serialize_user_targets(m_user_targets);
    if (m_record.m_list_param.size() > 16)
        m_record.m_list_param[16].m_str_value = m_str_user_targets.toUtf8();
    mark_page_modified();
}

QStringList CZT_Gui_Control_App_Hausstatus_Seitenwechsel::used_images()
{
    // The list holds one entry even without an icon, an empty string in that case.
    return QStringList{get_param(4)};
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Seitenwechsel::property_rows() const
{
    const QString look = tr("Darstellung");
    ZT_Property_Row spacing{look, 7, ZT_Property_Editor::Spinbox};
    // The limits match the range that apply_properties() applies to parameter 7.
    spacing.min = -0.99;
    spacing.max = 0.99;
    spacing.decimals = 2;
    spacing.suffix = QStringLiteral(" %");
    spacing.step = 0.01;
    // The PIN is a secret: dots on screen, four digits.
    ZT_Property_Row pin{look, 5};
    pin.input_mask = QStringLiteral("9999");
    pin.masked = true;
    ZT_Property_Row view{look, 6, ZT_Property_Editor::Combobox};
    // The order of the items follows the values of m_view: 0, then 1.
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    // Parameters 15 and 16, the targets, have no row here; they are set through the right-click
    // menus.
    return {{look, 0}, {look, 1}, {look, 2}, {look, 4}, spacing, pin, view,
            {tr("Rahmen"), 3}, {tr("Ziel"), 20, ZT_Property_Editor::Checkbox}};
}
