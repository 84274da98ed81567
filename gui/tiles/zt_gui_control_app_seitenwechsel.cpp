/*
 * Implements a tile that switches to another page when tapped in play mode, either at once or
 * after the PIN typed on a keypad matches. apply_properties copies the parameters into members,
 * and painting and click handling work from these copies. Both ways to the target end in
 * go_target. Outside play mode a right click opens the target picker, and apply_target_choice puts
 * the chosen page into the member and the record together so that the two agree.
 */
#include "gui/tiles/zt_gui_control_app_seitenwechsel.h"

#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <memory>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_gui_page_target_menu.h"

namespace {

// The second number of a row is the index passed to get_param, param_color and param_number below,
// so renumbering a row also means changing apply_properties, property_rows and
// apply_target_choice. The order of the rows is independent of it: 9 stands between 3 and 4.
const ZT_Tile_Param_Decl k_page_change_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Seitenwechsel", "Text"), "Licht"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Seitenwechsel", "Hintergrund aus"), "191919"},
    {6, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Seitenwechsel", "Hintergrund ein"), "2D2D2D"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Seitenwechsel", "Schrift"), "FFFFFF"},
    {6, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Seitenwechsel", "Linie"), "2D2D2D"},
    {7, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Seitenwechsel", "Icon"), ""},
    {5, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Seitenwechsel", "Seite"), ""},
    {5, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Seitenwechsel", "Pin (nur 4 stellig)"), ""},
    {4, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Seitenwechsel", "Format"), "%d%%"},
    {2, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Seitenwechsel", "Faktor"), "1"},
    {2, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Seitenwechsel", "Offset"), "0"},
};

} // namespace

CZT_Gui_Control_App_Seitenwechsel::CZT_Gui_Control_App_Seitenwechsel(CZT_Gui_Control_Container *container,
                                                                     const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    // Index 0 is how get_addr, format_value and on_port_value refer to this address.
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Seitenwechsel", "Wert"));
    declare_params(k_page_change_params, tile_decl_count(k_page_change_params));
}

void CZT_Gui_Control_App_Seitenwechsel::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_color_bg_off = param_color(3);
    m_color_bg_on = param_color(9);
    m_color_font = param_color(4);
    m_color_line = param_color(5);
    const QString icon = get_param(6);
    // Without an icon or a loaded image m_icon becomes a null pixmap, which paintEvent skips. The
    // tile keeps its own QPixmap, so the host's pointer is not needed after this call.
    QPixmap *pm = icon.isEmpty() ? nullptr : host()->project_pixmap(icon);
    m_icon = pm ? *pm : QPixmap();
    m_str_target = get_param(7);
    m_str_pin = get_param(8);
    m_format = get_param(10);
    m_factor = param_number(11);
    m_offset = param_number(12);
    // Cleared first, so that an earlier value text disappears once the format or the address has
    // been removed.
    m_str_value.clear();
    if (!m_format.isEmpty() && !get_addr(0).is_null())
        m_str_value = format_value(0, m_format, m_factor, m_offset);
    update_layout(width(), height());
}

void CZT_Gui_Control_App_Seitenwechsel::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    (void)value;
    // The text comes from address 0 through format_value, not from the value passed in. With an
    // empty format it stays empty and no value is drawn.
    if (index == 0 && !m_format.isEmpty())
        m_str_value = format_value(0, m_format, m_factor, m_offset);
}

void CZT_Gui_Control_App_Seitenwechsel::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    update_layout(width(), height());
}

// The icon gets a square at the right end and the text gets the rest. With w = 300 and h = 100 the
// text covers x 0 to 199 and the icon x 200 to 299. A tile with w not above h leaves a text width
// of 0.
void CZT_Gui_Control_App_Seitenwechsel::update_layout(int w, int h)
{
    const int side = qMin(w, h);
    m_rect_text = QRect(QPoint(0, 0), QPoint(w - side - 1, h - 1));
    m_rect_value = m_rect_text;
    m_rect_icon = QRect(QPoint(w - side, 0), QPoint(w - 1, h - 1));
}

QString CZT_Gui_Control_App_Seitenwechsel::own_page_guid() const
{
    return m_container ? QString::fromUtf8(m_container->m_page.m_str_guid) : QString();
}

// Compares the GUIDs as UTF-8 bytes and answers false without a container.
bool CZT_Gui_Control_App_Seitenwechsel::targets_own_page() const
{
    return m_container && m_str_target.toUtf8() == m_container->m_page.m_str_guid;
}

void CZT_Gui_Control_App_Seitenwechsel::go_target()
{
    host()->go_page_by_guid(own_page_guid(), m_str_target);
}

void CZT_Gui_Control_App_Seitenwechsel::on_click(QPoint pos)
{
    (void)pos;
    if (!host()->play())
        return;
    if (m_str_pin.isEmpty()) {
        go_target();
        return;
    }
    // The keypad is created on the first tap that needs a PIN and then reused, so the signal is
    // connected only once.
    if (!m_keyboard) {
        m_keyboard = new CZT_Gui_Control_Popup_Keyboard_Pin(this);
        connect(m_keyboard, &CZT_Gui_Control_Popup_Keyboard_Base::signal_ok, this,
                &CZT_Gui_Control_App_Seitenwechsel::slot_keyboard_ok);
        m_keyboard->m_color_bg = m_color_bg_off;
        m_keyboard->m_color_text = m_color_font;
    }
    // Handed over on each tap, because apply_properties may have changed the PIN since the keypad
    // was created.
    m_keyboard->m_str_pin = m_str_pin;
    m_keyboard->show_keyboard();
}

void CZT_Gui_Control_App_Seitenwechsel::slot_keyboard_ok()
{
    // The input is compared with the tile's current PIN. An empty PIN never matches here and leads
    // to the message, since tiles without a PIN go to the target straight from on_click.
    if (m_keyboard && !m_str_pin.isEmpty() && m_keyboard->m_str_input == m_str_pin) {
        go_target();
        return;
    }
    QMessageBox::information(this, QStringLiteral("tarnovalis"), tr("Falsches Passwort"), QMessageBox::Ok);
}

QString CZT_Gui_Control_App_Seitenwechsel::update_tooltip()
{
    QString t = CZT_Gui_Control_App_Tile::update_tooltip();
    // The target line is appended to the base text, so the tooltip has to be set again with the
    // complete string.
    t += page_target_tooltip_line(host()->pages(), m_str_target, tr("Zielseite"));
    setToolTip(t);
    return t;
}

void CZT_Gui_Control_App_Seitenwechsel::mousePressEvent(QMouseEvent *event)
{
    // Only a right click outside play mode is kept from the base class; other presses take its
    // normal path.
    if (host()->play() || event->button() != Qt::RightButton) {
        CZT_Gui_Control_App_Tile::mousePressEvent(event);
        return;
    }
    show_target_menu();
}

void CZT_Gui_Control_App_Seitenwechsel::show_target_menu()
{
    // An empty result means that nothing was chosen, and the tile and the page stay unchanged.
    const QString data = choose_page_target(host()->pages(), m_str_target, this);
    if (data.isEmpty())
        return;
    apply_target_choice(data);
    property_panel_show(this, true);
}

void CZT_Gui_Control_App_Seitenwechsel::apply_target_choice(const QString &data)
{
    // This entry is a command, not a page: it copies the target page's title into the caption and
    // leaves the target alone. If the target is not among the pages, nothing changes.
    if (data == QLatin1String(k_page_target_take_title)) {
        bool found = false;
        const QString caption = page_caption_of(host()->pages(), m_str_target, &found);
        if (!found)
            return;
        set_caption_param(caption);
        // The caption is part of the project: the change must be saved.
        mark_page_modified();
        return;
    }
    m_str_target = data;
    // The record must carry the choice too, because apply_properties refills m_str_target from
    // parameter 7. The size check keeps a shorter list from being indexed past its end.
    if (m_record.m_list_param.size() > 7)
        m_record.m_list_param[7].m_str_value = data.toUtf8();
    mark_page_modified();
    update();
}

QStringList CZT_Gui_Control_App_Seitenwechsel::used_images()
{
    return QStringList{get_param(6)};
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Seitenwechsel::property_rows() const
{
    // Parameter 7, the target, has no row here; show_target_menu sets it.
    const QString look = tr("Darstellung"), value = tr("Wert");
    // The PIN is a secret: dots on screen, at most four digits.
    ZT_Property_Row pin{look, 8};
    pin.input_mask = QStringLiteral("0000");
    pin.masked = true;
    return {{look, 0}, pin, {look, 3}, {look, 9}, {look, 4}, {look, 5}, {look, 6},
            {value, 10}, {value, 11}, {value, 12}};
}

void CZT_Gui_Control_App_Seitenwechsel::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base paintEvent runs, as Qt allows only one
        // active painter on a widget at a time.
        QPainter p(this);
        p.setFont(m_font);
        const int side = qMin(width(), height());
        begin_tile_paint(p, targets_own_page() ? m_color_bg_on : m_color_bg_off);
        draw_shaded_edge(p, m_color_bg_off);
        p.setPen(tile_pen(m_color_font, 1));
        if (!m_icon.isNull()) {
            // With side = 100 the margin is 30 on each edge, which leaves 40 x 40 pixels for the
            // icon.
            const int m = int(0.3 * side);
            draw_pixmap(p, m_rect_icon.adjusted(m, m, -m, -m), &m_icon, Qt::AlignCenter, true, 0.0f);
        }
        p.setOpacity(1.0);
        const int in = int(0.08 * side);
        // A tile not wider than high has no room for caption and value.
        const QRect text = m_rect_text.adjusted(in, in, -in, -in);
        if (text.width() > 0 && text.height() > 0) {
            draw_text(p, m_caption, text);
            if (!m_str_value.isEmpty())
                p.drawText(m_rect_value.adjusted(in, in, -in, -in), Qt::AlignRight | Qt::AlignBottom, m_str_value);
        }
        // Outside play mode the icon area is outlined, so it can be seen even when no icon is set.
        if (!host()->play()) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::darkGray, 1));
            p.drawRect(m_rect_icon);
        }
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}
