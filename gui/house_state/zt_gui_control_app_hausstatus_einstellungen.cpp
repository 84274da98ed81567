/*
 * Runs a menu tile that switches the controls of the built pages into another mode or jumps to a
 * linked page. A tap goes through the PIN gate to the options popup, which asks the tile for its
 * entries and colours and hands the chosen id back to option_chosen. The page links live twice, in
 * m_page_text and m_page_id and in the parameters of m_record, and both have to change together.
 * In the editor a right click builds a menu from page_link_items, and the chosen data string goes
 * to apply_page_link.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_einstellungen.h"

#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_logic_link.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "gui/tiles/zt_pin_gate.h"
#include "model/zt_gui_page.h"

namespace {


// The second number of a row is the parameter index that apply_properties reads, and the last
// string is its default. Indexes have gaps, so a row's position in the table is not its index.
const ZT_Tile_Param_Decl k_settings_menu_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Überschrift"), "Einstellungen"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Hintergrund"), "42484e"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Schrift/Linie"), "ffffff"},
    {3, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Icons"), "0"},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Icon Abstand"), "0.08"},
    {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Pin"), ""},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Titelleiste"), "434b51"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Hintergrund"), "dfdfdf"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Schrift/Linie"), "000000"},
    {5, 20, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Seite 1 Text"), "Seite 1"},
    {5, 21, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Seite 1 ID"), ""},
    {5, 22, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Seite 2 Text"), "Seite 2"},
    {5, 23, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Seite 2 ID"), ""},
    {5, 24, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Seite 3 Text"), "Seite 3"},
    {5, 25, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Seite 3 ID"), ""},
    {5, 26, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Seite 4 Text"), "Seite 4"},
    {5, 27, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Einstellungen", "Seite 4 ID"), ""},
};

// Optional page k = 2 thus has its text in parameter 24 and its ID in parameter 25.
constexpr unsigned k_settings_menu_page_text_param = 20; // text 20 + 2k, ID 21 + 2k

// Writes the text as UTF-8 into the record; an index past the end of the parameter list is
// ignored.
void settings_menu_store_param(ZT_GUI_Control &record, unsigned index, const QString &value)
{
    if (index < unsigned(record.m_list_param.size()))
        record.m_list_param[int(index)].m_str_value = value.toUtf8();
}

} // namespace

CZT_Gui_Control_App_Hausstatus_Einstellungen::CZT_Gui_Control_App_Hausstatus_Einstellungen(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record), m_pin_gate(new ZT_Pin_Gate(this))
{
    declare_params(k_settings_menu_params, tile_decl_count(k_settings_menu_params));
    m_pixmap_settings = host()->cached_pixmap(QStringLiteral(":/images/icons/zahnrad_rot.png"));
    m_pixmap_scenes = host()->cached_pixmap(QStringLiteral(":/images/icons/einstellen_szenen_aktiv.png"));
    // Only a starting value, since apply_properties picks this icon again from the icon parameter.
    m_pixmap_normal = host()->cached_pixmap(QStringLiteral(":/images/icons/einstellen_inaktiv.png"));
}

// Copies the parameters into members after the base class has run. It can run again after a
// change, so it sets the values afresh and passes the PIN and colours on to the gate.
void CZT_Gui_Control_App_Hausstatus_Einstellungen::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_caption = decode_caption();
    m_color_bg = param_color(1);
    m_color_text = param_color(2);
    m_icons = param_int(3);
    // A fraction of the tile's shorter side, used as margin in paintEvent. The limits match those
    // of the spin box in property_rows.
    m_icon_spacing = param_in_range(7, -0.99, 0.99);
    m_pin = get_param(10);
    m_color_popup_frame = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    for (int k = 0; k < k_page_count; ++k) {
        m_page_text[k] = get_param(k_settings_menu_page_text_param + 2 * k);
        m_page_id[k] = get_param(k_settings_menu_page_text_param + 2 * k + 1);
    }
    // Icon set 0 takes the "_w" file, other values the plain one; the icons for modes 1 and 2 do
    // not depend on it.
    m_pixmap_normal = host()->cached_pixmap(m_icons == 0 ? QStringLiteral(":/images/icons/einstellen_inaktiv_w.png")
                                                         : QStringLiteral(":/images/icons/einstellen_inaktiv.png"));
    m_pin_gate->set_pin(m_pin);
    m_pin_gate->set_colors(m_color_popup_frame, m_color_popup_bg, m_color_popup_text);
    update();
}

// The tile shows no port value, so what arrives is dropped and the base handler is not called.
void CZT_Gui_Control_App_Hausstatus_Einstellungen::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    (void)index;
    (void)value;
}

void CZT_Gui_Control_App_Hausstatus_Einstellungen::on_click(QPoint pos)
{
    (void)pos;
    // Leaving a mode needs no PIN; only the way into the options popup passes the gate.
    if (m_mode != 0) {
        set_settings_mode(0);
        return;
    }
    m_pin_gate->open([this] { show_options_popup(); });
}

void CZT_Gui_Control_App_Hausstatus_Einstellungen::slot_keyboard_ok()
{
    m_pin_gate->slot_keyboard_ok();
}

// Sets the tile's own mode first, because on_click and paintEvent depend on it, then walks the
// built pages. Null pages and null controls are skipped.
void CZT_Gui_Control_App_Hausstatus_Einstellungen::set_settings_mode(int mode)
{
    m_mode = mode;
    update();
    for (CZT_Gui_Control_Container *page : gui_built_pages(host()->pages())) {
        if (!page)
            continue;
        for (CZT_Gui_Control *c : page->m_list_controls) {
            if (!c)
                continue;
            c->m_mode = mode;
            c->update();
        }
    }
}

void CZT_Gui_Control_App_Hausstatus_Einstellungen::show_options_popup()
{
    // Created on the first use and kept, so later calls show the same popup again.
    if (!m_popup_opt)
        m_popup_opt = new CZT_Gui_Control_App_Hausstatus_Einstellungen_Popup_Opt(this, this);
    m_popup_opt->show_popup(true, 0.95f, true);
    // Laid out again once shown, since the page entries may have changed since the last time.
    m_popup_opt->layout_frame(m_popup_opt->size());
    m_popup_opt->update();
}

// Pages without an ID are left out and the rest move up, while the ids keep the page number. With
// only pages 1 and 3 linked, they sit in rows 2 and 3 with ids 2 and 4.
QList<ZT_Option_Entry> CZT_Gui_Control_App_Hausstatus_Einstellungen::options_entries() const
{
    QList<ZT_Option_Entry> list;
    list.append({Entry_Misc, tr("Verschiedenes"), 0, 0, 6});
    list.append({Entry_Scenes, tr("Szenen"), 1, 0, 6});
    int row = 2;
    for (int k = 0; k < k_page_count; ++k)
        if (!m_page_id[k].isEmpty())
            list.append({Entry_Page + k, m_page_text[k], row++, 0, 6});
    // Four pages fill rows 2 to 5 and ids 2 to 5 at most, so row 6 and id 6 stay free for this
    // entry. A larger k_page_count would collide with both.
    list.append({Entry_Close, tr("Beenden"), 6, 2, 2});
    return list;
}

void CZT_Gui_Control_App_Hausstatus_Einstellungen::option_chosen(int id)
{
    if (id == Entry_Misc) {
        set_settings_mode(1);
    } else if (id == Entry_Scenes) {
        // The id minus Entry_Page is the page index, so id 4 opens m_page_id[2]. Entry_Close
        // matches no branch and changes nothing here.
        set_settings_mode(2);
    } else if (id >= Entry_Page && id < Entry_Page + k_page_count) {
        // Stays empty when the tile has no container.
        const QString own = m_container ? QString::fromUtf8(m_container->m_page.m_str_guid) : QString();
        host()->go_page_by_guid(own, m_page_id[id - Entry_Page]);
    }
}

void CZT_Gui_Control_App_Hausstatus_Einstellungen::options_colors(QColor &frame, QColor &background,
                                                                  QColor &text) const
{
    frame = m_color_popup_frame;
    background = m_color_popup_bg;
    text = m_color_popup_text;
}

// Lists, for each optional page, the project's pages as a submenu and then two top-level entries
// for taking over the title and deleting the link.
QList<ZT_Page_Link_Item> CZT_Gui_Control_App_Hausstatus_Einstellungen::page_link_items() const
{
    QList<ZT_Page_Link_Item> items;
    QList<ZT_GUI_Page> none;
    QList<ZT_GUI_Page> *pages = host()->project_gui_pages();
    // Without a project list an empty one stands in, so the title and delete entries still appear.
    if (!pages)
        pages = &none;
    for (int k = 0; k < k_page_count; ++k) {
        const QString title = tr("Seite") + QLatin1Char(' ') + QString::number(k + 1);
        for (int j = 0; j < pages->size(); ++j) {
            const ZT_GUI_Page &pg = pages->at(j);
            const QString guid = QString::fromUtf8(pg.m_str_guid);
            // The caption and the GUID are filled in last, so a "%1" inside them is not replaced.
            ZT_Page_Link_Item it{k, QStringLiteral("%1: %2").arg(j).arg(QString::fromUtf8(pg.m_str_caption)),
                                 QStringLiteral("P:%1:%2").arg(k).arg(guid), title};
            // An unlinked page has an empty ID and must not tick a project page whose GUID is
            // empty too.
            it.checked = !m_page_id[k].isEmpty() && guid == m_page_id[k];
            it.icon = page_target_icon(pg.m_page_orientation, it.checked);
            items.append(it);
        }
        items.append({k, title + QLatin1Char(' ') + tr("Titel übernehmen"), QStringLiteral("C:%1").arg(k), {}});
        items.append({k, title + QLatin1Char(' ') + tr("Verknüpfung löschen"), QStringLiteral("D:%1").arg(k), {}});
    }
    return items;
}

// Takes the data string of a menu entry apart and checks it before anything changes. "P" sets the
// link, "C" copies the linked page's caption into the text, and "D" clears both.
void CZT_Gui_Control_App_Hausstatus_Einstellungen::apply_page_link(const QString &data)
{
    const QStringList parts = data.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return;
    bool ok = false;
    const int i = parts.at(1).toInt(&ok);
    // The number comes from text and indexes the arrays below, so it has to be within 0 to 3.
    if (!ok || i < 0 || i >= k_page_count)
        return;
    // For i = 1 the text is parameter 22 and the ID parameter 23.
    const unsigned text_param = k_settings_menu_page_text_param + 2 * unsigned(i);
    if (parts.at(0) == QLatin1String("P") && parts.size() >= 3) {
        // Joins the rest again, so a GUID that contains colons survives: "P:1:a:b" gives "a:b".
        const QString guid = parts.mid(2).join(QLatin1Char(':'));
        m_page_id[i] = guid;
        settings_menu_store_param(m_record, text_param + 1, guid);
    } else if (parts.at(0) == QLatin1String("C")) {
        if (QList<ZT_GUI_Page> *pages = host()->project_gui_pages()) {
            for (const ZT_GUI_Page &pg : *pages) {
                // Without a link, or when no project page has the linked GUID, the old text stays.
                if (!m_page_id[i].isEmpty() && QString::fromUtf8(pg.m_str_guid) == m_page_id[i]) {
                    m_page_text[i] = QString::fromUtf8(pg.m_str_caption);
                    settings_menu_store_param(m_record, text_param, m_page_text[i]);
                    break;
                }
            }
        }
    } else if (parts.at(0) == QLatin1String("D")) {
        m_page_text[i].clear();
        m_page_id[i].clear();
        settings_menu_store_param(m_record, text_param, QString());
        settings_menu_store_param(m_record, text_param + 1, QString());
    } else {
        // An unknown letter must not mark the page as modified.
        return;
    }
    // The panel is rebuilt only when this tile is the sole selection.
    if (is_selected() && only_selected()) {
        host()->reload_address_panel(this);
        property_panel_show(this, true);
    }
    mark_page_modified();
    update();
}

// The base class handles the press first. The link menu opens only in the editor, outside play
// mode, on the right button.
void CZT_Gui_Control_App_Hausstatus_Einstellungen::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control::mousePressEvent(event);
    if (host()->play() || !host()->editor() || event->button() != Qt::RightButton)
        return;
    QMenu menu;
    QMenu *sub = nullptr;
    QString sub_title;
    const QList<ZT_Page_Link_Item> items = page_link_items();
    for (int n = 0; n < items.size(); ++n) {
        const ZT_Page_Link_Item &it = items.at(n);
        QAction *a = nullptr;
        if (!it.submenu.isEmpty()) {
            // A new submenu starts when the title changes, so page_link_items has to deliver the
            // entries of one submenu one after another.
            if (!sub || sub_title != it.submenu) {
                sub = menu.addMenu(it.submenu);
                sub_title = it.submenu;
            }
            a = sub->addAction(it.text);
            if (it.checked) {
                a->setCheckable(true);
                a->setChecked(true);
            }
        } else {
            a = menu.addAction(it.text);
        }
        if (!it.icon.isEmpty())
            a->setIcon(QIcon(it.icon));
        a->setData(it.data);
        // Each optional page's group ends with a separator.
        if (n + 1 == items.size() || items.at(n + 1).page != it.page)
            menu.addSeparator();
    }
    const QString chosen = run_logic_link_menu(&menu);
    // An empty answer means nothing was chosen, so the links stay as they are.
    if (!chosen.isEmpty())
        apply_page_link(chosen);
}

// The ID parameters 21, 23, 25 and 27 get no row here; the right-button menu sets them.
QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Einstellungen::property_rows() const
{
    const QString look = tr("Darstellung"), pages = tr("Optionale Seiten"), popup = tr("Popup");
    ZT_Property_Row icons{look, 3, ZT_Property_Editor::Combobox};
    // The position in the list is the stored value: 0 is "Weiß" and makes apply_properties load
    // the "_w" icon.
    icons.items = QStringList{tr("Weiß"), tr("Grau")};
    ZT_Property_Row spacing{look, 7, ZT_Property_Editor::Spinbox};
    spacing.min = double(-0.99f);
    spacing.max = double(0.99f);
    spacing.decimals = 2;
    spacing.suffix = QStringLiteral(" %");
    spacing.step = 0.01;
    ZT_Property_Row pin{look, 10};
    // In a Qt input mask each 9 requires a digit, so the field takes four digits.
    pin.input_mask = QStringLiteral("9999");
    pin.masked = true;
    return {{look, 0},  {look, 1},  {look, 2},  icons,      spacing,    pin,          {pages, 20},
            {pages, 22}, {pages, 24}, {pages, 26}, {popup, 16}, {popup, 17}, {popup, 18}};
}

void CZT_Gui_Control_App_Hausstatus_Einstellungen::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints; two painters must not be
        // active on one widget.
        QPainter p(this);
        begin_tile_paint(p, m_color_bg);
        p.setPen(m_color_text);
        const int s = qMin(width(), height());
        // A tile of 200 x 100 with spacing 0.08 has s = 100 and m = 8, so the icon area runs from
        // (8, 8) to (191, 91). A negative spacing makes the area larger than the tile.
        const int m = int(s * m_icon_spacing);
        const QRect r(QPoint(m, m), QPoint(width() - 1 - m, height() - 1 - m));
        QPixmap *icon = m_mode == 1 ? m_pixmap_settings : m_mode == 2 ? m_pixmap_scenes : m_pixmap_normal;
        if (icon)
            draw_pixmap(p, r, icon, Qt::AlignCenter, true, 0);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}
