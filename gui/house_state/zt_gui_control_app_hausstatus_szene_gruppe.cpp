/*
 * Shows a group of consecutive project scenes behind one tile: a tap opens a paged list, and a tap
 * in the list either starts a scene or, in mode 2, opens a menu to call, store, reset, rename or
 * automate it. The linked block supplies the first scene and the count, from which place_of turns
 * a list button into a project position and automation_slot turns a scene into an index of the
 * settings record. The popups pass scenes on by GUID and look them up again before acting. The
 * menu must set the automation popup's scene before showing it, because the slot is worked out in
 * showEvent.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_szene_gruppe.h"

#include "gui/framework/zt_bounded_number.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_hausstatus_scene.h"
#include "gui/tiles/zt_clock_list_model.h"
#include "gui/tiles/zt_scene_exchange.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {

// The 14 is the parameter that apply_properties reads into m_str_link, so the key written by
// linking and the key read back have to stay the same parameter.
const ZT_Hausstatus_Link_Row k_szene_gruppe_link = {
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::k_logic_type,
    14,
    false, // the block's GUID is the settings key
    true,
    true,
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe",
                      "Keine Logiken von Typ Hausstatus Szene Gruppe vorhanden. Legen Sie zuerst Logiken vom Typ "
                      "Hausstatus Szene Gruppe an um diese dann mit Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_Szene_Gruppe",
    false,
    true, // a GUID naming no block stays the key; the list stays empty
    false,
};

// Outlines the list's scene buttons in mode 2, where a tap opens the scene menu instead of
// starting the scene.
const QColor k_szene_gruppe_red(Qt::red);

} // namespace

// Declares the addresses and parameters first, then fills m_settings, and creates the popups last:
// the automation popup builds its working copy from m_settings in its own constructor.
CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::CZT_Gui_Control_App_Hausstatus_Szene_Gruppe(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    m_icon = host()->cached_pixmap(QStringLiteral(":/images/icons/szene_grau.png"));
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Hausstatus"));
    declare_addr_tr(1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Aktuelle Szene"));
    declare_addr_tr(2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Erste Szene"));
    declare_addr_tr(3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Anzahl Szenen"));
    const int o = page_orientation();
    const bool portrait = o != 0;
    const QByteArray view = QByteArray::number(o);
    // The second column is the parameter index that apply_properties and property_rows use, so an
    // index changed here must change there too. Several defaults follow the page orientation: with
    // orientation 0 the tile gets view 0 and the white icon on 434b51, with orientation 1 it gets
    // view 1 and the grey icon on dfdfdf. The entry for parameter 6 points into the local view
    // array, which therefore has to live until declare_params has run.
    const ZT_Tile_Param_Decl params[] = {
        {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Text"), "Szene"},
        {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Vordergrund"), "f3f4f5"},
        {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Schrift"), "000000"},
        {8, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Rahmen"),
         portrait ? "1;0;0;0;1;#000000" : "1;0;0;0;0;#000000"},
        {7, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Icon"), portrait ? "1" : "0"},
        {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Icon Abstand"), "0.08"},
        {3, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Ansicht"), view.constData()},
        {1, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Speichern erlauben"), "1"},
        {5, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "ID"), ""},
        {2, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Zeit Popup"), "1.0"},
        {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Titelleiste"), "434b51"},
        {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Hintergrund"), "dfdfdf"},
        {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Schrift/Linie"), "000000"},
        {6, 19, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Gruppe", "Hintergrund"),
         portrait ? "dfdfdf" : "434b51"},
    };
    declare_params(params, tile_decl_count(params));
    // This count belongs to the settings record and is separate from the tile's own m_scene_count.
    // The 5 holds until copy_block_addresses replaces it with the count of the linked block.
    m_settings.m_scene_count = 5;
    m_settings.load_defaults();
    m_popup_list = new CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List(this);
    m_popup_menu = new CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit(this);
    m_popup_auto = new CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus(this);
}

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::link_row() const
{
    return &k_szene_gruppe_link;
}

// Reads the parameters into members before using them: layout_areas depends on m_view, and
// link_logic comes last so that m_str_link already holds the new key.
void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_color_bg = param_color(19);
    m_color_fg = param_color(2);
    m_color_text = param_color(4);
    m_border = parse_border_style(get_param(5), this);
    m_view = param_int(6);
    m_allow_save = param_int(7);
    m_icon_choice = param_int(8);
    // Zero picks the white icon and any other value the grey one, matching the order of the
    // combobox items in property_rows.
    m_icon = host()->cached_pixmap(m_icon_choice ? QStringLiteral(":/images/icons/szene_grau.png")
                                                 : QStringLiteral(":/images/icons/szene_weiss.png"));
    // A fraction of the icon area's shorter side, not a pixel count. A negative value makes the
    // icon larger than its area; the limits are the same as those of the spinbox in property_rows.
    m_icon_spacing = param_in_range(10, -0.99, 0.99);
    m_str_link = get_param(14);
    m_popup_time = qMax(0.1, param_number(15));
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    layout_areas(width(), height());
    link_logic();
}

// Clears the group before linking, so a key that names no block leaves a count of 0. place_of then
// returns -1 for each button and the list stays empty instead of showing the scenes of the
// previous link.
void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::link_logic()
{
    m_first_scene = 1;
    m_scene_count = 0;
    CZT_Gui_Control_App_Hausstatus_Base::link_logic();
}

// Takes over the block's addresses and its scene range. Address 0 comes from the first input,
// addresses 1 to 3 from the first three outputs; with fewer than three outputs none of those is
// copied.
void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    zt_copy_pin_addresses(this, block.m_list_io_input, 0, 0, 1);
    if (block.m_list_io_output.size() > 2)
        zt_copy_pin_addresses(this, block.m_list_io_output, 0, 1, 3);
    m_first_scene = 1;
    m_scene_count = 0;
    // Parameter 0 is the 1-based first scene and parameter 1 the count; with fewer than two
    // parameters the group stays empty. The count is held between 0 and k_scene_limit and then cut
    // to the number of project scenes, so "12" in a project of 8 scenes gives 8. It is not reduced
    // by the first scene: a group of 6 starting at scene 5 of 8 keeps the count 6, and place_of
    // rejects the positions past the end.
    if (block.m_list_param.size() >= 2) {
        const ZT_Settings_Scene *scenes = zt_project_scenes(host());
        const int in_project = scenes ? scenes->m_list_scene.size() : 0;
        m_scene_count = qBound(0, zt_leading_int(block.m_list_param[1].m_str_value), int(k_scene_limit));
        m_scene_count = qMin(m_scene_count, in_project);
        m_first_scene = qMax(1, zt_leading_int(block.m_list_param[0].m_str_value));
    }
    // automation_slot checks against this copy, so it has to follow the group's count for the
    // slots to match the linked scenes.
    m_settings.m_scene_count = m_scene_count;
}

void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::link_chosen()
{
    zt_relink_tiles_of_type(host(), k_gui_type);
}

void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::settings_received()
{
    update();
    if (m_popup_auto && m_popup_auto->isVisible())
        m_popup_auto->update();
}

ZT_Settings_Scene::Scene *CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::find_scene(const QByteArray &guid) const
{
    return zt_find_scene(host(), guid, k_scene_limit);
}

int CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::scene_place(const QByteArray &guid) const
{
    return zt_scene_place(host(), guid, k_scene_limit);
}

// Turns button k of the page starting at offset into a 0-based index of the project's scene list,
// or -1 if there is nothing to show. With offset 10, first scene 3 and k 2 the sum is 15 and the
// result 14, the fifteenth project scene, provided the group has more than 12 scenes and the
// project at least 15.
int CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::place_of(int offset, int k) const
{
    // Places beyond the group's count show nothing of the scenes after it.
    if (k < 0 || offset + k >= m_scene_count)
        return -1;
    // A first scene from the block may be any int: counted wide.
    const qint64 sum = qint64(offset) + m_first_scene + k;
    // The first scene is 1-based while the list is 0-based, hence the minus one. The comparison
    // with the list size is made in 64 bits before narrowing, so a huge first scene ends as -1 and
    // does not wrap into a valid index.
    const qint64 place = sum > 0 ? sum - 1 : sum;
    const ZT_Settings_Scene *scenes = zt_project_scenes(host());
    return scenes && place < scenes->m_list_scene.size() ? int(place) : -1;
}

// Finds which entry of the settings record belongs to a scene, the reverse of place_of. With first
// scene 3, the scene at project index 4 has slot 4 - 2 = 2. A scene that is unknown, lies before
// the group or lies beyond the record's count gives -1, which the automation popup treats as not
// editable.
int CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::automation_slot(const QByteArray &guid) const
{
    const int place = scene_place(guid);
    if (place < 0)
        return -1;
    const int slot = place - (m_first_scene - 1);
    return slot >= 0 && slot < m_settings.m_scene_count ? slot : -1;
}

// Starts the scene and then marks its members. A GUID that names no scene does nothing.
void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::call_scene(const QByteArray &guid)
{
    const ZT_Settings_Scene::Scene *s = find_scene(guid);
    if (!s)
        return;
    // Works on a copy because find_scene returns a pointer into the project's data; the second
    // call below then does not depend on that pointer surviving zt_start_scene.
    const ZT_Settings_Scene::Scene scene = *s;
    zt_start_scene(host(), scene.m_str_guid);
    zt_hausstatus_mark_scene_members(host(), scene);
}

// Common path of storing, resetting and renaming. False means the scene is not in the project and
// nothing was changed; being offline still returns true, so the menu closes in that case as well.
// The load flag selects whether the upload ends with the GUID alone or with the GUID and a load.
bool CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::upload(
    const QByteArray &guid, const std::function<void(ZT_Settings_Scene::Scene &)> &change, bool load)
{
    if (!find_scene(guid))
        return false;
    // Offline the project keeps the change all the same, without a word.
    zt_upload_scene_change(host(), guid, change,
                           load ? ZT_Scene_Upload_Tail::Guid_Then_Load : ZT_Scene_Upload_Tail::Guid_Only,
                           ZT_Scene_Offline::Keep);
    // Within the editor the change also alters the open project, so the settings pages are
    // refilled and the project is marked as modified.
    if (host()->editor()) {
        host()->refill_settings_pages();
        host()->set_modified(true);
    }
    return true;
}

// Replaces the scene's items with those collected from the host at this moment and sets it active,
// which also removes the stop icon from its button in the list.
bool CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::store_scene(const QByteArray &guid)
{
    const QVector<ZT_Settings_Scene::Item> items = zt_hausstatus_collect_scene_items(host());
    // The lambda holds the local items by reference, so the change has to be applied before upload
    // returns; it must not be kept for later.
    return upload(
        guid,
        [&items](ZT_Settings_Scene::Scene &s) {
            s.m_list_item = items;
            s.m_active = 1;
        },
        true);
}

// Empties the items and the name. The GUID, the icon and the active flag are left as they are, so
// the scene keeps its place in the list.
bool CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::reset_scene(const QByteArray &guid)
{
    return upload(
        guid,
        [](ZT_Settings_Scene::Scene &s) {
            s.m_list_item.clear();
            s.m_str_name.clear();
        },
        true);
}

// The name passes through zt_hausstatus_scene_name first. If nothing remains of it, the old name
// is kept and false leaves the menu open. Only the text changes, so no load is requested.
bool CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::rename_scene(const QByteArray &guid, const QString &name)
{
    const QByteArray clean = zt_hausstatus_scene_name(name);
    if (clean.isEmpty())
        return false;
    return upload(
        guid, [&clean](ZT_Settings_Scene::Scene &s) { s.m_str_name = clean; }, false);
}

// In view 0 the whole tile opens the list, in view 1 just the icon area does; a tap on the caption
// has no effect there.
void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::on_click(QPoint pos)
{
    no_logic_notice();
    if (!m_popup_list)
        return;
    if (m_view == 0 || (m_view == 1 && m_rect_icon.contains(pos)))
        m_popup_list->show_popup(true, 0.95f, true);
}

// View 0 uses the whole tile for both areas. Otherwise the caption gets six eighths of the width
// and the icon the last two: at 160 by 80 the text runs from x 8 to 119 and the icon from 120 to
// 159. The corners are given as points, which QRect includes, hence the minus ones.
void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::layout_areas(int w, int h)
{
    if (m_view == 0) {
        m_rect_text = m_rect_icon = QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
        return;
    }
    const double e = w / 8.0;
    const int six = int(6 * e), two = int(2 * e);
    m_rect_text = QRect(QPoint(int(0.1 * qMin(w, h)), 0), QPoint(six - 1, h - 1));
    m_rect_icon = QRect(QPoint(six, 0), QPoint(six + two - 1, h - 1));
}

void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_areas(width(), height());
}

void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::paintEvent(QPaintEvent *event)
{
    {
        // This painter lives in its own block so that it has ended before the base paintEvent
        // runs; Qt allows one active painter on a widget at a time.
        QPainter p(this);
        begin_tile_paint(p);
        auto draw_icon = [this, &p](const QRect &r) {
            // The same inset applies to all four sides, taken from the shorter one: a 40 by 60
            // area with 0.08 loses 3 pixels per side. A negative inset widens the area.
            const int s = int(qMin(r.width(), r.height()) * m_icon_spacing);
            draw_pixmap(p, r.adjusted(s, s, -s, -s), m_icon, Qt::AlignCenter, true, 0);
        };
        if (m_view == 0) {
            p.save();
            if (m_record.m_transparenz > 0)
                fill_tile_background(p, m_color_bg);
            // The background may be translucent; resetting the opacity keeps the icon at full
            // strength.
            p.setOpacity(1.0);
            draw_icon(m_rect_text);
            p.restore();
        } else if (m_view == 1) {
            if (m_record.m_transparenz > 0)
                fill_tile_background(p, m_color_bg);
            p.setOpacity(1.0);
            draw_icon(m_rect_icon);
            p.setFont(m_font);
            p.setPen(QPen(m_color_text, 1));
            p.drawText(m_rect_text, int(m_record.m_align), m_caption);
        }
        if (m_mode == 2)
            draw_gear(p);
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Szene_Gruppe::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), popup = tr("Popup");
    ZT_Property_Row icon{look, 8, ZT_Property_Editor::Combobox};
    icon.items = QStringList{tr("Weiß"), tr("Grau")};
    ZT_Property_Row spacing{look, 10, ZT_Property_Editor::Spinbox};
    spacing.decimals = 2;
    spacing.suffix = QStringLiteral(" %");
    spacing.step = 0.01;
    spacing.min = -0.99;
    spacing.max = 0.99;
    ZT_Property_Row view{look, 6, ZT_Property_Editor::Combobox};
    // The item order gives the meaning of parameter 6: the first is view 0 with the icon alone,
    // the second view 1 with caption and icon side by side. The paint, layout and click code test
    // these numbers.
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    ZT_Property_Row time{popup, 15, ZT_Property_Editor::Spinbox};
    time.decimals = 1;
    time.suffix = QStringLiteral(" s");
    time.step = 0.1;
    return {{look, 0}, {look, 19}, {look, 2}, {look, 4}, {look, 7}, icon, spacing, view,
            {frame, 5}, time, {popup, 16}, {popup, 17}, {popup, 18}};
}

// ---- scene list -----------------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List::CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List(
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
    m_stop = host()->cached_pixmap(QStringLiteral(":/images/icons/stop_2.png"));
}

// Null if the owner is not a group tile; the popup's methods check for that before using it.
CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *>(owner());
}

// Returns the scene behind button k on the current page, or null for an empty place. The pointer
// leads into the project's list, so copy what is needed before calling something that may change
// scenes. The list needs no null check here because place_of gives a non-negative place only when
// it exists.
const ZT_Settings_Scene::Scene *CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List::scene_at(int k) const
{
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *t = tile();
    if (!t || k < 0 || k >= k_places)
        return nullptr;
    const int place = t->place_of(m_offset, k);
    return place < 0 ? nullptr : &zt_project_scenes(host())->m_list_scene[place];
}

// A button is lit while it is pressed or while its scene is the one last reported as running. An
// empty place is not lit.
bool CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List::highlighted(int k) const
{
    const ZT_Settings_Scene::Scene *s = scene_at(k);
    return s && (k == m_pressed || (!m_running.isEmpty() && QString::fromUtf8(s->m_str_guid) == m_running));
}

bool CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List::up_shown() const
{
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *t = tile();
    return t && t->m_scene_count > k_places && m_offset >= k_places;
}

// More scenes follow as long as the offset is below the count less one page. A group of exactly
// k_places scenes fits on one page and shows neither arrow.
bool CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List::down_shown() const
{
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *t = tile();
    return t && t->m_scene_count > k_places && m_offset < t->m_scene_count - k_places;
}

void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    if (!msg)
        return;
    if (msg->id == zt_msg::k_scene_list) {
        // The message text is kept as the GUID of the running scene, to be compared in
        // highlighted; the empty variant of the message clears it.
        m_running = QString::fromUtf8(zt_msg_text(msg, data));
        update();
    } else if (msg->id == zt_msg::k_scene_list_empty) {
        m_running.clear();
        update();
    }
}

// Lays out a grid of six rows and six columns. The first five rows hold two buttons each, three
// columns wide, counted row by row: row 3, right side, is button 7 and starts at column 3. Each
// button has its number in its left column and its icon in the middle one; the last row holds
// paging and the end button.
void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(6, 6, 10.0f);
    for (int r = 0; r < 5; ++r) {
        for (int side = 0; side < 2; ++side) {
            const int k = 2 * r + side, c0 = 3 * side;
            m_rect_button[k] = cell_rect_f(r, c0, 1, 3, 10);
            m_rect_icon[k] = cell_rect_f(r, c0 + 1, 1, 1, 25);
            m_rect_number[k] = cell_rect_f(r, c0, 1, 1, 15);
        }
    }
    m_rect_up = cell_rect_f(5, 0, 1, 1, 10);
    m_rect_end = cell_rect_f(5, 2, 1, 2, 10);
    m_rect_down = cell_rect_f(5, 5, 1, 1, 10);
    m_text_size = float(0.5 * m_rect_up.height());
}

void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *t = tile();
    // The base handler has run by now, and a popup that is no longer visible must not react to the
    // same press again.
    if (!t || !isVisible())
        return;
    const QPointF pos = event->localPos();
    if (m_rect_up.contains(pos)) {
        // Paging moves by whole pages and stops at 0. The down branch repeats the test of
        // down_shown, so a press on the area of a hidden arrow does not run past the last page.
        m_offset = qMax(0, m_offset - k_places);
    } else if (m_rect_down.contains(pos)) {
        if (m_offset < t->m_scene_count - k_places)
            m_offset += k_places;
    } else if (m_rect_end.contains(pos)) {
        hide();
    } else {
        m_pressed = -1;
        for (int k = 0; k < k_places; ++k) {
            if (!m_rect_button[k].contains(pos))
                continue;
            const ZT_Settings_Scene::Scene *s = scene_at(k);
            // A press on a place without a scene ends the search with m_pressed still -1, so
            // nothing lights up and nothing starts.
            if (!s)
                break;
            m_pressed = k;
            // Copied because s points into the project's scene list, and the calls below may
            // outlast that entry.
            const QByteArray guid = s->m_str_guid;
            if (t->m_mode == 2) {
                if (CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit *menu = t->menu_popup()) {
                    menu->m_scene = QString::fromUtf8(guid);
                    menu->show_popup(true, 0.95f, true);
                }
            } else {
                t->call_scene(guid);
            }
            break;
        }
    }
    update();
}

void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    m_pressed = -1;
    update();
}

void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QColor title = t->m_color_popup_title, bg = t->m_color_popup_bg, ink = t->m_color_popup_text;
    draw_frame(&p, title, bg, t->m_caption);
    p.setPen(QPen(ink, 1));
    p.setBrush(bg);
    QFont big = owner_font();
    // Qt rejects pixel sizes of zero or less, so a very small popup still gets a size of 1.
    big.setPixelSize(qMax(1, int(m_text_size)));
    QFont small = big;
    small.setPixelSize(qMax(1, int(0.5f * m_text_size)));
    const bool select = t->m_mode == 2;
    const QColor outline = select ? k_szene_gruppe_red : ink;
    for (int k = 0; k < k_places; ++k) {
        const ZT_Settings_Scene::Scene *s = scene_at(k);
        if (!s)
            continue;
        const bool lit = highlighted(k);
        // An inactive scene shows the stop icon even if it has one of its own. An active scene
        // shows its own icon, or none if it has no icon or the pixmap is null.
        QPixmap *pm = nullptr;
        if (!s->m_active)
            pm = m_stop;
        else if (!s->m_str_icon.isEmpty())
            pm = host()->project_pixmap(QString::fromUtf8(s->m_str_icon));
        if (pm && pm->isNull())
            pm = nullptr;
        p.setFont(big);
        draw_button_f(&p, m_rect_button[k], bg, outline, ink, QString::fromUtf8(s->m_str_name), lit, 2, 6);
        if (pm)
            t->draw_pixmap(p, m_rect_icon[k], pm, Qt::AlignCenter, true, 0);
        p.setFont(small);
        p.setPen(QPen(lit ? bg : ink, 1));
        // The number is the scene's position in the project, not in the group: with first scene 3
        // the first button of the first page shows 3.
        p.drawText(m_rect_number[k], Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("%1").arg(t->place_of(m_offset, k) + 1));
    }
    if (up_shown())
        t->draw_chevron_up(p, m_rect_up, title, 0, 0.1f);
    if (down_shown())
        t->draw_chevron_up(p, m_rect_down, title, 180, 0.1f);
    p.setFont(big);
    draw_button_f(&p, m_rect_end, bg, ink, ink, tr("Beenden"), false, 2, 6);
}

// ---- scene menu -----------------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit::CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit(
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
}

CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *>(owner());
}

QString CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit::button_text(int b)
{
    switch (b) {
    case Call:
        return tr("Szene Aufrufen");
    case Store:
        return tr("Szene Speichern");
    case Automation:
        return tr("Szenen Automatik");
    case Reset:
        return tr("zurücksetzen");
    case Rename:
        return tr("Beschriftung");
    case End:
        return tr("Beenden");
    default:
        return QString();
    }
}

void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(6, 6, 10.0f);
    // The actions before End fill one full-width row each and End sits in row 5, so the
    // enumeration has to keep End last with no more than five actions before it.
    for (int b = 0; b < End; ++b)
        m_rect_button[b] = cell_rect_f(b, 0, 1, 6, 10);
    m_rect_button[End] = cell_rect_f(5, 2, 1, 2, 20);
}

// Runs one menu entry for the scene kept in m_scene, which is looked up again on each call. Store,
// reset and rename close the menu just when they return true, so after a refusal it stays open.
void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit::run_button(int b)
{
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *t = tile();
    const QByteArray guid = m_scene.toUtf8();
    // A scene gone meanwhile: only the close box closes the menu.
    if (!t || !t->find_scene(guid))
        return;
    switch (b) {
    case Call:
        t->call_scene(guid);
        close_popup();
        break;
    case Store:
        if (t->store_scene(guid))
            hide();
        break;
    case Automation:
        hide();
        if (CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus *a = t->automation_popup()) {
            // The scene has to be set before the popup is shown, since its showEvent derives the
            // slot from it.
            a->m_scene = m_scene;
            a->show_popup(true, 0.95f, true);
        }
        break;
    case Reset:
        if (t->reset_scene(guid))
            hide();
        break;
    case Rename: {
        // The lookup cannot fail here, as the scene was found on entry. The name is copied before
        // the dialog opens, and rename_scene finds the scene anew afterwards, so no pointer is
        // held while the user types. Cancelling leaves both name and menu as they were.
        QString name = QString::fromUtf8(t->find_scene(guid)->m_str_name);
        if (zt_clock_ask_name(this, tr("Name"), tr("Name:"), &name) && t->rename_scene(guid, name))
            hide();
        break;
    }
    case End:
        hide();
        break;
    default:
        break;
    }
}

// Entries run on release and by the release point alone, wherever the press began. The search ends
// with the first hit.
void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    const QPointF pos = event->localPos();
    for (int b = 0; b < k_buttons; ++b) {
        if (m_rect_button[b].contains(pos)) {
            run_button(b);
            break;
        }
    }
    update();
}

void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_List_Edit::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QColor bg = t->m_color_popup_bg, ink = t->m_color_popup_text;
    draw_frame(&p, t->m_color_popup_title, bg, t->m_caption);
    p.setPen(QPen(ink, 1));
    p.setBrush(bg);
    QFont f = owner_font();
    f.setPixelSize(qMax(1, int(0.45 * m_rect_button[Call].height())));
    p.setFont(f);
    for (int b = 0; b < k_buttons; ++b)
        draw_button_f(&p, m_rect_button[b], bg, ink, ink, button_text(b), false, 2, 6);
}

// ---- automation grid ------------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus(
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *tile)
    : CZT_Gui_Control_Popup_Hausstatus_Scene_Brush(tile, Group), m_copy(tile->m_settings)
{
}

QColor CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::popup_bg_colour() const
{
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *t = group();
    return t ? t->m_color_popup_bg : m_color_bg;
}

CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::group() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *>(owner());
}

QColor CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::popup_text_colour() const
{
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *t = group();
    return t ? t->m_color_popup_text : QColor(Qt::black);
}

// The slot is worked out before the base showEvent, so whatever that reads through this class
// already refers to the right scene. It is then kept while the popup is open. With -1 the edit
// methods return null, the writing methods change nothing and accept_popup merely closes.
void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Szene_Gruppe *t = group();
    m_slot = t ? t->automation_slot(m_scene.toUtf8()) : -1;
    CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::showEvent(event);
}

CTRL_Settings_Hausstatus_Base *CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::edit_record()
{
    return m_slot < 0 ? nullptr : m_copy.edit();
}

int *CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::edit_change_only()
{
    // Taken also before the record is received: OK sends nothing then,
    // and the next 601 replaces it.
    return m_slot < 0 ? nullptr : &m_copy.tile_record().m_only_on_change;
}

CTRL_Settings_Hausstatus_Base *CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::edit_clock_record()
{
    // As the change-only flag.
    return m_slot < 0 ? nullptr : &m_copy.tile_record();
}

// Rows 0 to 2 show the scene's mode for a state in each of four columns, row 3 the active flag of
// timer 0 to 3. For example row 3, column 2 is the flag of timer 2. Without a slot or outside the
// grid the result is -1.
int CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::shown_mode(int row, int column)
{
    if (m_slot < 0 || column < 0 || column > 3)
        return -1;
    const CTRL_Scene_Entry &e = m_copy.view().m_scene[m_slot];
    if (row >= 0 && row < 3)
        return e.m_state_mode[row][column];
    return row == 3 ? e.m_timer[column].m_active : -1;
}

// Writes the brush by the same row and column mapping that shown_mode reads, so the two have to be
// changed together. The cast is unchecked: the record passed in must be a group record.
void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::apply_brush(CTRL_Settings_Hausstatus_Base &record,
                                                                              int row, int column)
{
    if (m_slot < 0 || column < 0 || column > 3)
        return;
    CTRL_Scene_Entry &e = static_cast<CTRL_Settings_Hausstatus_Scene_Gruppe &>(record).m_scene[m_slot];
    if (row >= 0 && row < 3)
        e.m_state_mode[row][column] = brush_value();
    else if (row == 3)
        e.m_timer[column].m_active = brush_value();
}

// Without a slot the values of a default-constructed timer are returned, so the outputs are filled
// in either case. The index t is used as it comes and has to be one of the entry's timers.
void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::timer_time(int t, bool days[7], int *hour,
                                                                             int *minute)
{
    const CTRL_Scene_Timer tm = m_slot < 0 ? CTRL_Scene_Timer() : m_copy.view().m_scene[m_slot].m_timer[t];
    for (int d = 0; d < 7; ++d)
        days[d] = tm.m_weekday[d] != 0;
    *hour = tm.m_hour;
    *minute = tm.m_minute;
}

void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::set_timer_time(CTRL_Settings_Hausstatus_Base &record,
                                                                                 int t, const bool days[7], int hour,
                                                                                 int minute)
{
    if (m_slot < 0)
        return;
    CTRL_Scene_Timer &tm = static_cast<CTRL_Settings_Hausstatus_Scene_Gruppe &>(record).m_scene[m_slot].m_timer[t];
    for (int d = 0; d < 7; ++d)
        tm.m_weekday[d] = days[d] ? 1 : 0;
    tm.m_hour = hour;
    tm.m_minute = minute;
}

// The texts are cleared before the base method runs, so values of a scene shown earlier do not
// remain in cells that it leaves untouched.
void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::refresh_cells()
{
    // A scene without a slot shows no values.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int line = 0; line < 2; ++line)
                set_cell_text(r, c, line, QString(), Qt::black);
    CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::refresh_cells();
}

void CZT_Gui_Control_App_Hausstatus_Szene_Gruppe_Popup_Hausstatus::accept_popup()
{
    // Nothing of a scene outside the group's slots is written.
    if (m_slot < 0) {
        close_popup();
        return;
    }
    CZT_Gui_Control_Popup_Hausstatus_Scene_Brush::accept_popup();
}
