/*
 * Draws and runs a tile that starts or learns one scene, and the popup that edits a copy of that
 * scene. A press arms m_hold; on_click accepts a release while that hold is still running, and
 * tick opens the popup when it runs out. Both classes look the scene up by the tile's m_guid when
 * they need it. The popup changes m_copy and sets m_modified, and nothing reaches the project
 * until OK calls save_copy. Outside play mode a right-click menu links a scene or takes its name
 * as the caption.
 */
#include "gui/tiles/zt_gui_control_app_scene.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <memory>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "gui/tiles/zt_scene_exchange.h"
#include "gui/tiles/zt_tiles_resources.h"
#include "model/zt_addr.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "store/zt_project_store.h"

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be local to this unit. The text travels as menu data beside the scene GUIDs and
// is compared literally in apply_scene_choice, so it must stay untranslated.
const char k_scene_menu_take_name[] = "Name";

namespace {

// The second number of a row is the parameter index that get_param and its relatives take, the
// last text its default. Rows are not sorted by index: 8 (GUID) stands after 9. A changed index
// also has to change in apply_properties, property_rows and the direct writes to m_list_param[1]
// and m_list_param[8].
const ZT_Tile_Param_Decl k_scene_params[] = {
    {1, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene", "Speichern anzeigen"), "0"},
    {5, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene", "Text"), "Szene"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene", "Hintergrund ein"), "00FF00"},
    {6, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene", "Hintergrund aus"), "191919"},
    {6, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene", "Schrift aus"), "FFFFFF"},
    {6, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene", "Schrift ein"), "232323"},
    {5, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene", "GUID"), ""},
    {3, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene", "Ansicht"), "0"},
    {1, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene", "Wert anzeigen"), "0"},
    {1, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene", "Wert ändern"), "0"},
};

// Marked for translation here and translated in scene_menu_entries, a free function without a tr()
// of its own; both places must name the same context.
const char k_scene_take_name_text[] = QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene", "Name aus Szene übernehmen");

// EIS data types the popup shows in their own way.
const int k_scene_type_switch = 1;
const int k_scene_type_percent = 6;

// A QRect built from two corner points includes both: left 200 and right 299 give a width of 100.
// That is why callers pass right edges ending in - 1.
QRect scene_span(int left, int right, int h)
{
    return QRect(QPoint(left, 0), QPoint(right, h - 1));
}

QString scene_number(double v)
{
    return QStringLiteral("%1").arg(v, 0, 'g', -1);
}

} // namespace

QList<ZT_Page_Target_Entry> scene_menu_entries(const ZT_Settings_Scene &scenes, const QString &current_guid)
{
    QList<ZT_Page_Target_Entry> out;
    for (int i = 0; i < scenes.m_list_scene.size(); ++i) {
        const ZT_Settings_Scene::Scene &s = scenes.m_list_scene[i];
        ZT_Page_Target_Entry e;
        // The name goes in with the last arg call, so a percent sequence inside a scene's name is
        // not taken for a placeholder.
        e.text = QStringLiteral("%1: %2").arg(i + 1).arg(QString::fromUtf8(s.m_str_name));
        e.data = QString::fromUtf8(s.m_str_guid);
        e.checkable = true;
        e.checked = e.data == current_guid;
        out.append(e);
    }
    // Appended even when the project has no scenes; the menu then consists of this entry.
    ZT_Page_Target_Entry take;
    take.place = ZT_Page_Target_Entry::In_Menu;
    take.text = QCoreApplication::translate("CZT_Gui_Control_App_Scene", k_scene_take_name_text);
    take.data = QString::fromLatin1(k_scene_menu_take_name);
    take.icon = QStringLiteral(":/images/icons/edit.png");
    out.append(take);
    return out;
}

bool zt_scene_write_value(int main, int middle, int sub, double value)
{
    const ZT_Addr addr(main, middle, sub);
    if (addr.is_null())
        return false;
    ZT_Addr_Db *entry = gui_host()->find_addr(addr);
    if (!entry)
        return false;
    // The entry is set before the send, so it keeps the new value even when send_value answers
    // false.
    entry->set_value(value);
    return gui_host()->send_value(addr, value);
}

CZT_Gui_Control_App_Scene::CZT_Gui_Control_App_Scene(CZT_Gui_Control_Container *container,
                                                     const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    zt_init_tiles_resources();
    declare_params(k_scene_params, tile_decl_count(k_scene_params));
}

// Copies the parameters into members. Painting and mouse handling work from these, so code that
// writes the record directly has to update the matching member too, as apply_scene_choice does.
// The layout comes last because m_learn decides how the width is split.
void CZT_Gui_Control_App_Scene::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_caption = unescape_text(tile_tr(get_param(1)));
    m_learn = param_int(0);
    m_color_bg_on = param_color(4);
    m_color_bg_off = param_color(5);
    m_color_text_off = param_color(6);
    m_color_text_on = param_color(9);
    m_guid = get_param(8);
    // A stored number other than Compact falls back to Horizontal, so an unexpected value still
    // gives a usable view.
    m_view = param_int(10) == Compact ? Compact : Horizontal;
    m_show_value = param_whole(11);
    m_change_value = param_whole(12);
    update_layout(width(), height());
}

void CZT_Gui_Control_App_Scene::properties_changed()
{
    CZT_Gui_Control_App_Tile::properties_changed();
    update_layout(width(), height());
}

// Rows refer to parameters by index. Index 8, the GUID, has no row because the right-click menu
// sets it. The combobox items have to keep the order of the View enum, since apply_properties
// compares the stored number with Compact.
QList<ZT_Property_Row> CZT_Gui_Control_App_Scene::property_rows() const
{
    const QString look = tr("Darstellung");
    ZT_Property_Row view{look, 10, ZT_Property_Editor::Combobox};
    view.items = QStringList{QStringLiteral("Horizontal"), QStringLiteral("Kompakt")};
    return {{look, 1}, {look, 4}, {look, 5}, {look, 6}, {look, 9}, view, {look, 0}, {look, 11}, {look, 12}};
}

void CZT_Gui_Control_App_Scene::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    update_layout(width(), height());
}

// Works in eighths of the width: the start area takes the last two, the learn area the two before
// it, the caption the rest. At w = 400, c is 50: with learning the caption covers 0 to 199, learn
// 200 to 299 and start 300 to 399. Without learning the caption runs to 299.
void CZT_Gui_Control_App_Scene::update_layout(int w, int h)
{
    const float c = float(w) * 0.125f;
    const int c2 = int(2 * c), c4 = int(4 * c), c6 = int(6 * c);
    if (m_learn) {
        m_rect_text = scene_span(0, c4 - 1, h);
        m_rect_learn = scene_span(c4, c2 + c4 - 1, h);
    } else {
        m_rect_text = scene_span(0, c6 - 1, h);
        // A null rectangle contains no point, so on_press arms no hold for a learn area that is
        // switched off.
        m_rect_learn = QRect();
    }
    m_rect_start = scene_span(c6, c2 + c6 - 1, h);
}

void CZT_Gui_Control_App_Scene::caption_taken(const QString &caption)
{
    m_caption = unescape_text(caption);
}

// Uses the address entry's comment as the caption. Record and m_caption are written together,
// because painting reads m_caption while apply_properties reads the record again later. A null
// entry, a record without index 1 or an empty name leaves the caption as it was.
void CZT_Gui_Control_App_Scene::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control::take_address_name(entry);
    if (!entry || m_record.m_list_param.size() <= 1)
        return;
    const QString name = caption_from_name(QString::fromUtf8(entry->m_str_comment));
    if (name.isEmpty())
        return;
    m_record.m_list_param[1].m_str_value = name.toUtf8();
    m_caption = name;
    update();
}

void CZT_Gui_Control_App_Scene::hideEvent(QHideEvent *event)
{
    CZT_Gui_Control_App_Tile::hideEvent(event);
    // A hold does not open the popup on a hidden page.
    m_hold.stop();
}

// Arms the hold that on_click later reads as proof of a valid press. The compact view accepts the
// whole tile, the horizontal one just the start and learn areas, so a tap on the caption does
// nothing. Outside play mode the old hold is stopped and no new one starts.
void CZT_Gui_Control_App_Scene::on_press(QPoint pos)
{
    m_hold.stop();
    if (!host()->play())
        return;
    if (m_view == Compact || m_rect_start.contains(pos) || m_rect_learn.contains(pos))
        m_hold.arm(k_hold_ticks);
}

void CZT_Gui_Control_App_Scene::tick(int ms)
{
    CZT_Gui_Control_App_Tile::tick(ms);
    // The length is tested first, so a tick that is not 100 ms long does not move the countdown.
    // Ten ticks of 100 ms make the one second of k_hold_ticks.
    if (ms != 100 || !m_hold.tick())
        return;
    if (!drag_scrolling())
        open_popup();
}

void CZT_Gui_Control_App_Scene::open_popup()
{
    // m_popup is a QPointer and turns null when the popup is destroyed, so the next hold creates a
    // new one. A popup that still exists is shown again and reset by its showEvent.
    if (!m_popup)
        m_popup = new CZT_Gui_Control_App_Scene_Popup(this);
    m_popup->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Scene::mouseMoveEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Tile::mouseMoveEvent(event);
    // Scrolled: no start, no question, no popup.
    if (drag_scrolling())
        m_hold.stop();
}

void CZT_Gui_Control_App_Scene::mouseReleaseEvent(QMouseEvent *event)
{
    release_by_position(event);
    // on_click asks m_hold.running(), so the hold may be stopped after release_by_position but not
    // before it. The stop here also ends a hold whose release led to no click.
    m_hold.stop();
}

bool CZT_Gui_Control_App_Scene::send_scene_message(unsigned id)
{
    if (m_guid.isEmpty()) {
        show_msgbox_ok(tr("Keine Szene verknüpft!"), this, 0);
        return false;
    }
    // The connection is asked first, so send_text is not called without one. A missing connection
    // and a failed send end in the same box.
    if (!host()->connected() || !host()->send_text(id, m_guid.toLatin1())) {
        show_msgbox_ok(tr("Keine Verbindung zur Steuerung"), this, 0);
        return false;
    }
    return true;
}

void CZT_Gui_Control_App_Scene::learn_scene()
{
    if (send_scene_message(zt_msg::k_scene_confirmed))
        show_msgbox_ok(tr("Szene gespeichert!"), this, 0);
}

void CZT_Gui_Control_App_Scene::on_click(QPoint pos)
{
    // Read before stop() clears the state. A press that on_press did not arm, or one that scrolled
    // the page, is no tap.
    const bool tap = m_hold.running() && !drag_scrolling();
    m_hold.stop();
    if (!tap)
        return;
    if (m_view == Compact) {
        // The running flag follows 195; no scene linked sends the empty text.
        if (!host()->connected() || !host()->send_text(zt_msg::k_scene_start, m_guid.toLatin1()))
            show_msgbox_ok(tr("Keine Verbindung zur Steuerung"), this, 0);
        return;
    }
    if (m_guid.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("tarnovalis"), tr("Keine Szene verknüpft!"), QMessageBox::Ok);
        return;
    }
    if (m_rect_start.contains(pos)) {
        // The horizontal view shows the scene as running as soon as the message went out, without
        // waiting for the controller. The compact branch above leaves m_running to on_message.
        if (send_scene_message(zt_msg::k_scene_start)) {
            m_running = true;
            update();
        }
    } else if (m_learn && m_rect_learn.contains(pos)) {
        // Checked before the question, so nobody confirms something that cannot be sent. The
        // answer arrives in slot_MsgBox_YesNo, where 1 leads to learn_scene.
        if (!host()->connected())
            show_msgbox_ok(tr("Keine Verbindung zur Steuerung"), this, 0);
        else
            show_msgbox_yes_no(tr("Szene lernen?"), this, this, QString());
    }
}

void CZT_Gui_Control_App_Scene::slot_MsgBox_YesNo(int b)
{
    if (b == 1)
        learn_scene();
}

void CZT_Gui_Control_App_Scene::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    // A message for another scene carries a different GUID and leaves m_running alone. For this
    // tile's scene k_scene_list sets the flag and k_scene_list_empty clears it; the base class
    // gets the message either way.
    if (msg && (msg->id == zt_msg::k_scene_list || msg->id == zt_msg::k_scene_list_empty) &&
        QString::fromLatin1(zt_msg_text(msg, data)) == m_guid) {
        m_running = msg->id == zt_msg::k_scene_list;
        update();
    }
    CZT_Gui_Control_App_Tile::on_message(msg, data);
}

void CZT_Gui_Control_App_Scene::mousePressEvent(QMouseEvent *event)
{
    ZT_Project_Store *store = host()->store();
    // The scene menu belongs to editing. In play mode, for other mouse buttons or without a
    // project store the press is left to the base class.
    if (host()->play() || event->button() != Qt::RightButton || !store) {
        CZT_Gui_Control_App_Tile::mousePressEvent(event);
        return;
    }
    const QList<ZT_Page_Target_Entry> entries = scene_menu_entries(store->m_settings_scene, m_guid);
    std::unique_ptr<QMenu> menu(build_page_target_menu(entries, this, tr("Szene")));
    const QString data = run_page_target_menu(menu.get());
    // The menu is gone before the choice is applied; data is a string of its own and outlives it.
    // An empty string changes nothing.
    menu.reset();
    if (!data.isEmpty())
        apply_scene_choice(data);
}

void CZT_Gui_Control_App_Scene::apply_scene_choice(const QString &data)
{
    if (data == QLatin1String(k_scene_menu_take_name)) {
        ZT_Project_Store *store = host()->store();
        const ZT_Settings_Scene::Scene *s = store ? store->m_settings_scene.find_scene(m_guid.toUtf8()) : nullptr;
        if (!s || m_record.m_list_param.size() <= 1)
            return;
        // The record takes the name as the scene stores it, while m_caption gets it unescaped, as
        // apply_properties does with index 1.
        m_record.m_list_param[1].m_str_value = s->m_str_name;
        m_caption = unescape_text(QString::fromUtf8(s->m_str_name));
    } else {
        if (m_record.m_list_param.size() > 8)
            m_record.m_list_param[8].m_str_value = data.toUtf8();
        m_guid = data;
        // Without the reload an existing popup would go on holding the items of the scene linked
        // before.
        if (m_popup)
            m_popup->load_copy();
    }
    mark_page_modified();
    update();
}

void CZT_Gui_Control_App_Scene::paintEvent(QPaintEvent *event)
{
    {
        // The painter sits in its own block so that it ends before the base class paints: Qt
        // allows one active painter on a widget at a time.
        QPainter p(this);
        // While the scene runs the compact view recolours the whole tile; the horizontal view
        // keeps the off colour and fills just the start area further down.
        const QColor bg = m_view == Compact && m_running ? m_color_bg_on : m_color_bg_off;
        begin_tile_paint(p, bg);
        p.setFont(m_font);
        p.setOpacity(1.0);
        if (m_view == Compact) {
            p.setPen(tile_pen(m_running ? m_color_text_on : m_color_text_off, 1));
            // The margin is a tenth of the shorter side: a tile of 200 by 80 gets 8 pixels.
            const int m = int(qMin(width() * 0.1, height() * 0.1));
            const QString text = m_running ? tr("Läuft...") : m_caption;
            if (!text.isEmpty())
                p.drawText(rect().adjusted(m, m, -m, -m), Qt::AlignCenter, text);
        } else {
            p.setBrush(Qt::NoBrush);
            p.setPen(separator_pen(m_color_bg_off));
            if (m_learn) {
                draw_separator(p, m_rect_start.left());
                draw_separator(p, m_rect_learn.left());
            } else {
                p.drawLine(QPoint(m_rect_start.left(), 0), QPoint(m_rect_start.left(), height()));
            }
            p.setBrush(m_color_bg_off);
            const QRect start = m_rect_start.adjusted(2, 2, -2, -2);
            if (m_running) {
                p.setPen(tile_pen(m_color_bg_on, 1));
                p.setBrush(m_color_bg_on);
                p.drawRect(m_rect_start);
                p.setPen(tile_pen(m_color_text_on, 1));
                p.drawText(start, Qt::AlignCenter, tr("Läuft..."));
            } else {
                p.setPen(tile_pen(m_color_text_off, 1));
                p.drawText(start, Qt::AlignCenter, tr("Start"));
            }
            if (m_learn) {
                p.setPen(tile_pen(m_color_text_off, 1));
                p.drawText(m_rect_learn.adjusted(2, 2, -2, -2), Qt::AlignCenter, tr("Lernen"));
            }
            draw_shaded_edge(p, m_color_bg_off);
            p.setPen(tile_pen(m_color_text_off, 1));
            draw_text(p, m_caption, m_rect_text.adjusted(5, 0, 0, 0));
        }
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}

// ----------------------------------------------------------------- popup

CZT_Gui_Control_App_Scene_Popup::CZT_Gui_Control_App_Scene_Popup(CZT_Gui_Control_App_Scene *owner)
    : CZT_Gui_Control_Popup_Base_Zt(owner),
      m_check_on(QStringLiteral(":/images/icons/checkbox_on_white.png")),
      m_check_off(QStringLiteral(":/images/icons/checkbox_off_white.png")),
      m_color_frame(owner->m_color_text_off),
      m_color_body(owner->m_color_bg_off)
{
}

// The constructor takes nothing but a scene tile as owner, which makes the static_cast valid. A
// null owner stays null through the cast.
CZT_Gui_Control_App_Scene *CZT_Gui_Control_App_Scene_Popup::tile() const
{
    return static_cast<CZT_Gui_Control_App_Scene *>(owner());
}

QString CZT_Gui_Control_App_Scene_Popup::item_name(const ZT_Settings_Scene::Item &item) const
{
    const ZT_Addr_Db *e = host()->find_addr(item.m_addr);
    // An address the tree lacks is shown as its number with slashes, so the row still has a label.
    if (!e)
        return QString::fromLatin1(format_addr_text(item.m_addr, '/'));
    return caption_from_name(QString::fromUtf8(e->m_str_comment));
}

int CZT_Gui_Control_App_Scene_Popup::item_data_type(const ZT_Settings_Scene::Item &item) const
{
    const ZT_Addr_Db *e = host()->find_addr(item.m_addr);
    // 0 matches neither the switch nor the percent type, so such an item is shown and edited as a
    // plain number.
    return e ? e->m_data_typ : 0;
}

void CZT_Gui_Control_App_Scene_Popup::load_copy()
{
    // Starting from an empty scene means that a failed lookup leaves no items, and no GUID, of an
    // earlier scene behind.
    m_copy = ZT_Settings_Scene::Scene();
    m_copy.m_time = 0;
    CZT_Gui_Control_App_Scene *t = tile();
    ZT_Project_Store *store = host()->store();
    if (!t || !store)
        return;
    if (const ZT_Settings_Scene::Scene *s = store->m_settings_scene.find_scene(t->m_guid.toUtf8()))
        m_copy = *s;
    // Keeps the top row inside a list that may have become shorter: at row 6 with 3 items left it
    // becomes 2, and with an empty list 0.
    m_first_row = qMin(m_first_row, qMax(0, m_copy.m_list_item.size() - 1));
    update();
}

bool CZT_Gui_Control_App_Scene_Popup::save_copy()
{
    CZT_Gui_Control_App_Scene *t = tile();
    if (!t || !host()->store())
        return false;
    const QByteArray guid = t->m_guid.toUtf8();
    // The copy's GUID is empty when load_copy found no scene; the second test catches a scene that
    // has vanished from the project since the copy was made.
    if (m_copy.m_str_guid.isEmpty() || !zt_find_scene(host(), guid)) {
        show_msgbox_ok(tr("Keine Szene verknüpft!"), t, 0);
        return false;
    }
    const ZT_Settings_Scene::Scene copy = m_copy;
    if (!zt_upload_scene_change(
            host(), guid, [&copy](ZT_Settings_Scene::Scene &s) { s = copy; }, ZT_Scene_Upload_Tail::Load_Then_Guid)) {
        show_msgbox_ok(tr("Keine Verbindung zur Steuerung"), t, 0);
        return false;
    }
    if (host()->editor())
        host()->set_modified(true);
    return true;
}

// Divides the popup into six by six cells: rows 0 to 4 hold items, row 5 the buttons. Column 5 of
// an item row belongs to the name and to the value, so the value box is painted over the end of
// the name.
void CZT_Gui_Control_App_Scene_Popup::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Zt::layout_frame(size);
    set_grid(6, 6, 10.0f);
    for (int r = 0; r < k_rows; ++r) {
        m_rect_check[r] = cell_rect_f(r, 0, 1, 1, -1);
        m_rect_name[r] = cell_rect_f(r, 1, 1, 5, -1);
        m_rect_value[r] = cell_rect_f(r, 5, 1, 1, 10);
    }
    m_rect_up = cell_rect_f(5, 0, 1, 1, -1);
    const bool learn = tile() && tile()->m_learn;
    if (learn) {
        m_rect_learn = cell_rect_f(5, 1, 1, 2, -1);
        m_rect_ok = cell_rect_f(5, 3, 1, 2, -1);
    } else {
        // The null rectangle doubles as the sign that there is no learn button; painting and press
        // handling both test it. OK then widens from columns 3 and 4 to columns 1 to 4.
        m_rect_learn = QRectF();
        m_rect_ok = cell_rect_f(5, 1, 1, 4, -1);
    }
    m_rect_down = cell_rect_f(5, 5, 1, 1, -1);
}

void CZT_Gui_Control_App_Scene_Popup::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::showEvent(event);
    CZT_Gui_Control_App_Scene *t = tile();
    if (!t)
        return;
    // Starts afresh on showing: edits that were not saved the last time are dropped with the old
    // copy, and the colours follow the tile's present ones. The frame is laid out again at the end
    // because m_learn may have changed meanwhile.
    m_first_row = 0;
    m_color_frame = t->m_color_text_off;
    m_color_body = t->m_color_bg_off;
    m_modified = false;
    load_copy();
    layout_frame(size());
}

void CZT_Gui_Control_App_Scene_Popup::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Scene *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw_frame(&p, m_color_frame, m_color_body, t->m_caption);
    p.setPen(QPen(m_color_frame, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(m_color_body);
    p.setFont(owner_font());
    const int count = m_copy.m_list_item.size();
    for (int r = 0; r < k_rows; ++r) {
        const int i = m_first_row + r;
        // With fewer items than rows, or when scrolled near the end, the remaining rows stay
        // blank.
        if (i < 0 || i >= count)
            continue;
        ZT_Settings_Scene::Item &item = m_copy.m_list_item[i];
        QPixmap *check = item.m_active ? &m_check_on : &m_check_off;
        t->draw_pixmap(p, m_rect_check[r].toRect(), check, Qt::AlignCenter, true, 0.0f);
        p.setPen(QPen(m_color_frame, 1));
        p.drawText(m_rect_name[r], Qt::AlignLeft | Qt::AlignVCenter, item_name(item));
        if (t->m_show_value) {
            p.setPen(QPen(m_color_body, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(m_color_frame);
            p.drawRect(m_rect_value[r]);
            const int typ = item_data_type(item);
            QString text;
            if (typ == k_scene_type_switch)
                text = item.m_value != 0 ? tr("Ein") : tr("Aus");
            else if (typ == k_scene_type_percent)
                text = scene_number(item.m_value) + QLatin1Char('%');
            else
                text = scene_number(item.m_value);
            p.drawText(m_rect_value[r], Qt::AlignCenter, text);
            p.setBrush(m_color_body);
        }
        const QRectF row = m_rect_check[r].united(m_rect_name[r]);
        p.setPen(QPen(m_color_frame, 1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(row.bottomLeft(), row.bottomRight());
    }
    p.setBrush(m_color_frame);
    p.setPen(QPen(m_color_body, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Scrolling moves one row at a time until the last item stands at the top: with 7 items
    // m_first_row runs from 0 to 6. The limits must match those in mousePressEvent.
    if (count > k_rows) {
        if (m_first_row > 0)
            t->draw_chevron_up(p, m_rect_up, m_color_frame, 0, 0.1f);
        if (m_first_row < count - 1)
            t->draw_chevron_up(p, m_rect_down, m_color_frame, 180, 0.1f);
    }
    QFont f = owner_font();
    // QFont expects a pixel size above 0, which a very flat button would not give.
    f.setPixelSize(qMax(1, int(m_rect_ok.height() * 0.5)));
    p.setFont(f);
    p.drawRect(m_rect_ok);
    p.drawText(m_rect_ok, Qt::AlignCenter, QStringLiteral("OK"));
    if (!m_rect_learn.isNull()) {
        p.drawRect(m_rect_learn);
        p.drawText(m_rect_learn, Qt::AlignCenter, tr("Lernen"));
    }
}

void CZT_Gui_Control_App_Scene_Popup::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Zt::mousePressEvent(event);
    CZT_Gui_Control_App_Scene *t = tile();
    // The base class has handled the press by now; if that hid the popup, the rest must not act on
    // it.
    if (!t || !isVisible())
        return;
    const QPointF pt = event->localPos();
    const int count = m_copy.m_list_item.size();
    if (m_rect_up.contains(pt)) {
        if (count > k_rows && m_first_row > 0)
            --m_first_row;
        update();
        return;
    }
    if (m_rect_down.contains(pt)) {
        if (count > k_rows && m_first_row < count - 1)
            ++m_first_row;
        update();
        return;
    }
    if (m_rect_ok.contains(pt)) {
        // A refused save keeps the popup and the changes.
        if (m_modified && !save_copy())
            return;
        m_modified = false;
        hide();
        return;
    }
    if (!m_rect_learn.isNull() && m_rect_learn.contains(pt)) {
        if (t->m_learn)
            t->learn_scene();
        return;
    }
    // A visible row r stands for item m_first_row + r: with m_first_row at 2, the third row (r =
    // 2) toggles item 4. The change stays in m_copy until OK.
    for (int r = 0; r < k_rows; ++r) {
        const int i = m_first_row + r;
        if (i >= count)
            break;
        if (m_rect_check[r].contains(pt)) {
            int &active = m_copy.m_list_item[i].m_active;
            active = active ? 0 : 1;
            m_modified = true;
            update();
            return;
        }
    }
    for (int r = 0; r < k_rows; ++r) {
        const int i = m_first_row + r;
        if (i < count && m_rect_value[r].contains(pt)) {
            press_value(i);
            return;
        }
    }
}

// The index has to be valid, which mousePressEvent checks. A switch flips at once, with a non-zero
// value becoming 0; other types open the keypad, and slot_keyboard_ok finishes the edit.
void CZT_Gui_Control_App_Scene_Popup::press_value(int index)
{
    ZT_Settings_Scene::Item &item = m_copy.m_list_item[index];
    const int typ = item_data_type(item);
    if (typ == k_scene_type_switch) {
        item.m_value = item.m_value == 0 ? 1 : 0;
        m_modified = true;
        update();
        return;
    }
    CZT_Gui_Control_App_Scene *t = tile();
    // The signal is connected together with the creation. Connecting on each press would run the
    // slot several times for one OK.
    if (!m_keypad) {
        m_keypad = new CZT_Gui_Control_Popup_Keyboard_10(t);
        connect(m_keypad.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                &CZT_Gui_Control_App_Scene_Popup::slot_keyboard_ok);
    }
    m_keypad->m_color_bg = t->m_color_bg_off;
    m_keypad->m_color_text = t->m_color_text_off;
    m_keypad->m_str_input = scene_number(item.m_value);
    m_keypad->m_str_suffix.clear();
    if (typ == k_scene_type_percent)
        m_keypad->set_range(0, 100);
    else
        m_keypad->set_range(0, 0);
    // The keypad answers later through a signal without arguments, so its tag carries the item
    // index to slot_keyboard_ok.
    m_keypad->m_str_tag = QString::number(index);
    m_keypad->show_keyboard();
}

void CZT_Gui_Control_App_Scene_Popup::slot_keyboard_ok()
{
    if (m_keypad) {
        bool ok = false;
        const uint index = m_keypad->m_str_tag.toUInt(&ok, 10);
        // Checked against the present size because load_copy may have replaced the list while the
        // keypad was open. A tag that is no number leaves ok false and changes nothing.
        if (ok && index < uint(m_copy.m_list_item.size())) {
            // A value text that is no number reads as 0.
            m_copy.m_list_item[int(index)].m_value = ZT_Keypad_Reader::number(m_keypad->m_str_input).value_or(0.0);
            m_modified = true;
        }
    }
    update();
}
