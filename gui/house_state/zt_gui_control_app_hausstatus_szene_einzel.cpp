/*
 * Starts a scene by a tap or, when linked to a logic block in mode 1, opens a popup with settings
 * per house state. apply_properties() copies the record's parameters into members, computes the
 * areas for the chosen view and then links the logic. A tap that sends the start sets m_playing,
 * and the message that names the same scene clears it again in on_message(). A right click builds
 * a menu whose entries carry prefixed strings, and apply_link_choice() turns the chosen string
 * into a changed scene, link or caption. The scene GUID is held in m_str_scene and in parameter
 * 13, which set_scene_param() writes together.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_szene_einzel.h"

#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_hausstatus_link_menu.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/tiles/zt_scene_exchange.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {


// The 14 matches the index of "ID Logik", which apply_properties() reads into m_str_link.
const ZT_Hausstatus_Link_Row k_szene_einzel_link = {
    CZT_Gui_Control_App_Hausstatus_Szene_Einzel::k_logic_type,
    14,
    false, // the block's GUID is the settings key
    true,
    true,
    "", // an empty "Logik" submenu, no notice
    "CZT_Gui_Control_App_Hausstatus_Szene_Einzel",
    false,
    true, // a GUID naming no block stays the key
    false,
};

} // namespace

CZT_Gui_Control_App_Hausstatus_Szene_Einzel::CZT_Gui_Control_App_Hausstatus_Szene_Einzel(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    m_icon = host()->cached_pixmap(QStringLiteral(":/images/icons/szene_grau.png"));
    m_play = host()->cached_pixmap(QStringLiteral(":/images/icons/play_re.png"));
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "Hausstatus"));
    // The page orientation decides several defaults: any value but 0 counts as portrait and gets
    // another border, the grey icon and a lighter background. The number itself becomes the
    // default of "Ansicht".
    const int o = page_orientation();
    const bool portrait = o != 0;
    // Kept in a named variable because the table below holds a bare pointer into it, which must
    // stay valid until declare_params() has run.
    const QByteArray view = QByteArray::number(o);
    const ZT_Tile_Param_Decl params[] = {
        {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "Text"), "Szene"},
        {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "Vordergrund"), "f3f4f5"},
        {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "Schrift"), "000000"},
        {8, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "Rahmen"),
         portrait ? "1;0;0;0;1;#000000" : "1;0;0;0;0;#000000"},
        {7, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "Icon"), portrait ? "1" : "0"},
        {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "Icon Abstand"), "0.08"},
        {3, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "Ansicht"), view.constData()},
        {1, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "Speichern erlauben"), "1"},
        {5, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "ID Szene"), ""},
        {5, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "ID Logik"), ""},
        {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "Titelleiste"), "434b51"},
        {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "Hintergrund"), "dfdfdf"},
        {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "Schrift/Linie"), "000000"},
        {6, 19, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Szene_Einzel", "Hintergrund"),
         portrait ? "dfdfdf" : "434b51"},
    };
    declare_params(params, tile_decl_count(params));
    m_settings.load_defaults();
}

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_Szene_Einzel::link_row() const
{
    return &k_szene_einzel_link;
}

void CZT_Gui_Control_App_Hausstatus_Szene_Einzel::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_color_bg = param_color(19);
    m_color_fg = param_color(2);
    m_color_text = param_color(4);
    m_border = parse_border_style(get_param(5), this);
    m_view = param_int(6);
    m_allow_save = param_int(7);
    m_icon_choice = param_int(8);
    m_icon = host()->cached_pixmap(m_icon_choice ? QStringLiteral(":/images/icons/szene_grau.png")
                                                 : QStringLiteral(":/images/icons/szene_weiss.png"));
    // The same limits as the spin box in property_rows(); a change has to be made in both places.
    m_icon_spacing = param_in_range(10, -0.99, 0.99);
    m_str_scene = get_param(13);
    m_str_link = get_param(14);
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    // Needs m_view from above, as the areas differ between the two views.
    layout_areas(width(), height());
    // Comes last, when m_str_link and the other members hold the values of the record.
    link_logic();
}

// Takes the scene from the block's first parameter into the member and leaves parameter 13 of the
// record as it is. A block without parameters keeps the present scene.
void CZT_Gui_Control_App_Hausstatus_Szene_Einzel::copy_block_addresses(const ZT_LOGIC_Control &block)
{
    zt_copy_pin_addresses(this, block.m_list_io_input, 0, 0, 1);
    if (!block.m_list_param.isEmpty())
        m_str_scene = QString::fromUtf8(block.m_list_param[0].m_str_value);
}

// View 1 divides the width into eighths, six for the text and two for the icon. At 400 x 100 the
// text runs from x = 10 to 300, the icon from 300 to 400, and the play mark is a 50 x 50 square at
// the icon's top left. In any other view text and icon area both fill the tile.
void CZT_Gui_Control_App_Hausstatus_Szene_Einzel::layout_areas(int w, int h)
{
    if (m_view == 1) {
        const double m = 0.1 * qMin(w, h), e = w / 8.0;
        m_rect_text = QRectF(m, 0, 6 * e - m, h);
        m_rect_icon = QRectF(6 * e, 0, 2 * e, h);
        const double s = 0.5 * qMin(2 * e, double(h));
        m_rect_play = QRectF(6 * e, 0, s, s);
    } else {
        m_rect_text = m_rect_icon = QRectF(0, 0, w, h);
        const double s = 0.5 * qMin(w, h);
        m_rect_play = QRectF(0, 0, s, s);
    }
}

void CZT_Gui_Control_App_Hausstatus_Szene_Einzel::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_areas(width(), height());
}

void CZT_Gui_Control_App_Hausstatus_Szene_Einzel::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    // Compares the message text with the tile's own scene, so the end of another scene leaves the
    // mark alone. The base class gets the message in either case.
    if (msg && msg->id == zt_msg::k_scene_list_empty && m_playing && zt_msg_text(msg, data) == m_str_scene.toUtf8()) {
        m_playing = false;
        update();
    }
    CZT_Gui_Control_App_Hausstatus_Base::on_message(msg, data);
}

void CZT_Gui_Control_App_Hausstatus_Szene_Einzel::on_click(QPoint pos)
{
    // In this state a tap anywhere on the tile opens the popup and starts no scene. The popup is
    // made on the first tap and used again afterwards.
    if (m_mode == 1 && is_linked()) {
        if (!m_popup)
            m_popup = new CZT_Gui_Control_App_Hausstatus_Szene_Einzel_Popup_Hausstatus(this);
        m_popup->show_popup(true, 0.95f, false);
        return;
    }
    // In view 1 a tap on the caption does nothing. In view 0 the icon area is the whole tile.
    if (!m_rect_icon.contains(pos))
        return;
    // The mark only for a start that went out.
    if (zt_start_scene(host(), m_str_scene.toUtf8())) {
        m_playing = true;
        update();
    }
}

void CZT_Gui_Control_App_Hausstatus_Szene_Einzel::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        begin_tile_paint(p);
        auto draw_icon = [this, &p]() {
            // The spacing is a share of the icon area's shorter side: 0.08 on 100 x 100 insets 8
            // on each side and leaves 84 x 84. A negative value lets the icon grow beyond its
            // area.
            const double s = qMin(m_rect_icon.width(), m_rect_icon.height()) * m_icon_spacing;
            draw_pixmap(p, m_rect_icon.adjusted(s, s, -s, -s), m_icon, Qt::AlignCenter, true, 0);
            // Drawn after the icon, so that the mark lies on top of its corner.
            if (m_playing)
                draw_pixmap(p, m_rect_play, m_play, Qt::AlignCenter, true, 0);
        };
        if (m_view == 0) {
            p.save();
            if (m_record.m_transparenz > 0)
                fill_tile_background(p, m_color_bg);
            draw_icon();
            p.restore();
        } else if (m_view == 1) {
            if (m_record.m_transparenz > 0)
                fill_tile_background(p, m_color_bg);
            draw_icon();
            // The caption is drawn at full opacity, whatever the painter was set to before.
            p.setOpacity(1.0);
            p.setFont(m_font);
            p.setPen(QPen(m_color_text, 1));
            p.drawText(m_rect_text, int(m_record.m_align), m_caption);
        }
        if (m_mode == 1 && is_linked())
            draw_gear(p);
        // The frame comes after background, icon and gear, so none of them covers it.
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    // Called after the block above has ended its painter, since Qt allows one active painter per
    // widget.
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_Szene_Einzel::mousePressEvent(QMouseEvent *event)
{
    // The tile's own link menu in place of the family's "Logik" menu.
    CZT_Gui_Control_App_Tile::mousePressEvent(event);
    if (event->button() == Qt::RightButton && link_menu_offered())
        run_scene_link_menu();
}

// Offers logic blocks and scenes in one menu and passes the choice on as a string. The prefixes
// "L:" and "S:" tell the two kinds apart, as the menu returns nothing but the entry's data.
void CZT_Gui_Control_App_Hausstatus_Szene_Einzel::run_scene_link_menu()
{
    host()->sync_logic_editor();
    QList<ZT_Logic_Link_Entry> entries = logic_link_entries(host(), k_logic_type, m_str_link, false);
    for (ZT_Logic_Link_Entry &e : entries)
        e.data = QStringLiteral("L:") + e.data;
    QMenu *menu = build_logic_link_menu(entries, this);
    QList<ZT_Logic_Link_Entry> scene_entries = scene_link_entries(zt_project_scenes(host()), m_str_scene);
    for (ZT_Logic_Link_Entry &e : scene_entries)
        e.data = QStringLiteral("S:") + e.data;
    QMenu *scenes = add_scene_link_menu(menu, scene_entries);
    menu->addSeparator();
    // Either kind of link is enough to enable unlinking and taking over the name.
    const bool linked = !m_str_scene.isEmpty() || is_linked();
    QAction *unlink = menu->addAction(tr("Verknüpfung aufheben"));
    unlink->setData(QStringLiteral("del"));
    unlink->setEnabled(linked);
    QAction *name = menu->addAction(tr("Name übernehmen"));
    name->setData(QStringLiteral("name"));
    name->setEnabled(linked);
    // A tile links a block or a scene; the other kind waits for the unlink.
    if (is_linked())
        scenes->menuAction()->setEnabled(false);
    else if (!m_str_scene.isEmpty() && !menu->actions().isEmpty())
        menu->actions().first()->setEnabled(false);
    const QString chosen = run_logic_link_menu(menu);
    // The choice is a string of its own, so the menu can be deleted before it is applied.
    delete menu;
    apply_link_choice(chosen);
}

// Member and record change together; with the member alone, the next apply_properties() would
// bring back the old scene. A record with fewer than 14 parameters gets the member change only.
void CZT_Gui_Control_App_Hausstatus_Szene_Einzel::set_scene_param(const QString &guid)
{
    m_str_scene = guid;
    if (m_record.m_list_param.size() > 13)
        m_record.m_list_param[13].m_str_value = guid.toUtf8();
}

void CZT_Gui_Control_App_Hausstatus_Szene_Einzel::apply_link_choice(const QString &data)
{
    // An empty string, as from a menu closed without a choice, repaints the tile and leaves the
    // page unmodified.
    if (data.isEmpty()) {
        update();
        return;
    }
    // Clears both kinds of link, so it need not know which one was set.
    if (data == QLatin1String("del")) {
        set_scene_param(QString());
        set_link(QString());
    } else if (data == QLatin1String("name")) {
        // The caption stays as it is when the scene is not found.
        if (const ZT_Settings_Scene::Scene *s = zt_find_scene(host(), m_str_scene.toUtf8()))
            set_caption_param(QString::fromUtf8(s->m_str_name));
    } else if (data.startsWith(QLatin1String("S:"))) {
        set_scene_param(data.mid(2));
    } else if (data.startsWith(QLatin1String("L:"))) {
        // The link has to be set before link_logic() and the settings request, which are meant for
        // the new block.
        set_link(data.mid(2));
        link_logic();
        request_settings();
    } else {
        return;
    }
    // The panels are refreshed only when this tile alone is selected. An unknown string has
    // already returned above, without marking the page modified.
    if (only_selected()) {
        host()->reload_address_panel(this);
        property_panel_show(this, true);
    }
    mark_page_modified();
    update();
}

// The order of the combo box items must follow the stored numbers: 0 is the white icon and the
// horizontal view, 1 the grey icon and the vertical view. The scene and logic GUIDs (13 and 14)
// get no row, as the link menu sets them.
QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Szene_Einzel::property_rows() const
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
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    return {{look, 0}, {look, 19}, {look, 2}, {look, 4}, {look, 7}, icon, spacing, view,
            {frame, 5}, {popup, 16}, {popup, 17}, {popup, 18}};
}

// ---- per-house-state grid ----------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Szene_Einzel_Popup_Hausstatus::CZT_Gui_Control_App_Hausstatus_Szene_Einzel_Popup_Hausstatus(
    CZT_Gui_Control_App_Hausstatus_Szene_Einzel *tile)
    : CZT_Gui_Control_Popup_Hausstatus_Scene_Brush(tile, Single), m_copy(tile->m_settings)
{
}

// Gives a pointer into the record being edited in the popup's copy, so a write through it changes
// that copy. It is null when there is no record to edit.
int *CZT_Gui_Control_App_Hausstatus_Szene_Einzel_Popup_Hausstatus::edit_change_only()
{
    CTRL_Settings_Hausstatus_Scene_Einzel *rec = m_copy.edit();
    return rec ? &rec->m_only_on_change : nullptr;
}

// Falls back to black when the owner is not a tile of this class or is gone, as qobject_cast then
// gives null.
QColor CZT_Gui_Control_App_Hausstatus_Szene_Einzel_Popup_Hausstatus::popup_text_colour() const
{
    auto *t = qobject_cast<CZT_Gui_Control_App_Hausstatus_Szene_Einzel *>(owner());
    return t ? t->m_color_popup_text : QColor(Qt::black);
}
