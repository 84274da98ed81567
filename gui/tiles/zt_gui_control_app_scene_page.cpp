/*
 * Runs a tile whose popup lists the scenes offered on its page, starts them and records new values
 * into them. The popup is the control centre: it calls start_scene directly, or in save mode goes
 * through two presses with m_selected, show_scene_marks and store_scene. Between those presses it
 * closes, so that the user can tick the page's controls. Tile and popup share m_scene_list,
 * m_scene_count and m_save_mode, and pass scenes around as GUIDs. rebuild_scene_list has to run
 * before find_scene, which refuses a GUID the list does not hold.
 */
#include "gui/tiles/zt_gui_control_app_scene_page.h"

#include "gui/framework/zt_bounded_number.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "gui/tiles/zt_scene_exchange.h"
#include "gui/tiles/zt_tiles_resources.h"
#include "model/zt_addr.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "store/zt_project_store.h"

namespace {

// The constructor declares these one by one so that it can swap in the portrait defaults; the
// second number is the index that apply_properties reads.
const ZT_Tile_Param_Decl k_scene_page_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "Text"), "Szene"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "Vordergrund"), "f3f4f5"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "Schrift"), "000000"},
    {8, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "Rahmen"), "1;0;0;0;0;#000000"},
    {7, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "Icon"), "0"},
    {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "Icon Abstand"), "0.08"},
    {6, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "Ansicht"), "0"},
    {1, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "Speichern erlauben"), "1"},
    {5, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "ID"), ""},
    {2, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "Zeit Popup"), "1.0"},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "Titelleiste"), "434b51"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "Hintergrund"), "dfdfdf"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "Schrift/Linie"), "000000"},
    {6, 19, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Scene_Page", "Hintergrund"), "434b51"},
};

// Defaults of a new tile on a portrait page.
struct Scene_Page_Portrait_Default {
    // Matches the index of a row in k_scene_page_params; a value without a matching row would have
    // no effect.
    unsigned index;
    const char *portrait;
};
const Scene_Page_Portrait_Default k_scene_page_portrait[] = {
    {5, "1;0;0;0;1;#000000"}, {6, "1"}, {8, "1"}, {19, "dfdfdf"}};

// The result can be null, and the callers test it before use.
ZT_Settings_Scene *scene_page_scenes(ZT_Gui_Host *host)
{
    return zt_project_scenes(host);
}

} // namespace

// Tells which links of a control type can be recorded in a scene: type, link indices and how many
// of them count. Type 107, for example, contributes the addresses of its links 2 and 4. The count
// has to match the list, since store_scene reads exactly that many entries. The list is a function
// static, so pointers into it stay valid after the call.
const QList<ZT_Scene_Capable_Type> &scene_capable_types()
{
    static const QList<ZT_Scene_Capable_Type> rows = {
        {100, {0}, 1},          {101, {0}, 1},          {102, {0}, 1},
        {106, {2}, 1},          {107, {2, 4}, 2},       {108, {0}, 1},
        {109, {0}, 1},          {117, {0, 1, 2, 3, 4}, 5}, {118, {0, 3, 5, 6, 7, 8}, 6},
        {120, {0}, 1},          {121, {0}, 1},          {122, {0}, 1},
        {123, {0}, 1},          {124, {0}, 1},          {1119, {0}, 1},
        {1123, {0, 1, 2, 3, 4}, 5},
    };
    return rows;
}

const ZT_Scene_Capable_Type *scene_capable_type(int type_id)
{
    for (const ZT_Scene_Capable_Type &r : scene_capable_types())
        if (r.type_id == type_id)
            return &r;
    // Null means that the control type takes no part in scenes: it gets no tick box and
    // store_scene passes over it.
    return nullptr;
}

CZT_Gui_Control_App_Scene_Page::CZT_Gui_Control_App_Scene_Page(CZT_Gui_Control_Container *container,
                                                               const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    zt_init_tiles_resources();
    m_icon = host()->cached_pixmap(QStringLiteral(":/images/icons/szene_grau.png"));
    // Without a container the tile takes the landscape defaults.
    const bool portrait = container && container->m_page.m_page_orientation;
    for (const ZT_Tile_Param_Decl &d : k_scene_page_params) {
        const char *def = d.def;
        // The portrait table replaces a default by index. Index 19, for example, becomes dfdfdf
        // instead of 434b51, while an index missing there keeps its normal default.
        if (portrait)
            for (const Scene_Page_Portrait_Default &p : k_scene_page_portrait)
                if (p.index == d.index)
                    def = p.portrait;
        declare_param(d.kind, d.index, tile_tr(QString::fromUtf8(d.caption)), QString::fromUtf8(def));
    }
    m_popup = new CZT_Gui_Control_App_Scene_Page_Popup_List(this);
}

CZT_Gui_Control_App_Scene_Page::~CZT_Gui_Control_App_Scene_Page() = default;

void CZT_Gui_Control_App_Scene_Page::apply_properties()
{
    CZT_Gui_Control_App_Tile::apply_properties();
    m_color_bg = param_color(19);
    m_color_fg = param_color(2);
    m_color_text = param_color(4);
    m_border = parse_border_style(get_param(5), this);
    m_view = param_int(6);
    m_allow_save = param_int(7);
    m_icon_choice = param_int(8);
    // 0 picks the white icon and other values the grey one, in the order of the combobox in
    // property_rows. This replaces the grey icon the constructor set.
    m_icon = host()->cached_pixmap(m_icon_choice ? QStringLiteral(":/images/icons/szene_grau.png")
                                                 : QStringLiteral(":/images/icons/szene_weiss.png"));
    // The limits are the same as those of the spinbox in property_rows. Staying below 1 in size
    // keeps the inset smaller than the icon area's shorter side.
    m_icon_inset = param_in_range(10, -0.99, 0.99);
    m_id = get_param(14);
    // A stored time below 0.1 is raised to 0.1, the smallest value the editor offers.
    m_popup_time = qMax(0.1, param_number(15));
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_text = param_color(18);
    rebuild_scene_list();
    // Comes after m_view is read, because the view decides the icon's rectangle.
    layout_icon(size());
}

void CZT_Gui_Control_App_Scene_Page::build_property_page(CZT_Dlg_GUI_Control_Properties *panel)
{
    CZT_Gui_Control_App_Tile::build_property_page(panel);
    rebuild_scene_list();
}

// Index 14, the ID, has no row here. The minimum and maximum values repeat the limits of
// apply_properties, so a change has to be made in both places.
QList<ZT_Property_Row> CZT_Gui_Control_App_Scene_Page::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), popup = tr("Popup");
    ZT_Property_Row icon{look, 8, ZT_Property_Editor::Combobox};
    icon.items = QStringList{tr("Weiß"), tr("Grau")};
    ZT_Property_Row inset{look, 10, ZT_Property_Editor::Spinbox};
    inset.min = -0.99;
    inset.max = 0.99;
    inset.decimals = 2;
    inset.suffix = QStringLiteral(" %");
    inset.step = 0.01;
    ZT_Property_Row view{look, 6, ZT_Property_Editor::Combobox};
    view.items = QStringList{tr("Horizontal"), tr("Vertikal")};
    ZT_Property_Row time{popup, 15, ZT_Property_Editor::Spinbox};
    time.min = 0.1;
    time.max = 60.0;
    time.decimals = 1;
    time.suffix = QStringLiteral(" s");
    time.step = 0.1;
    return {{look, 0}, {look, 19}, {look, 2}, {look, 4}, {look, 7}, icon, inset, view,
            {frame, 5}, time, {popup, 16}, {popup, 17}, {popup, 18}};
}

QString CZT_Gui_Control_App_Scene_Page::own_page_guid() const
{
    return m_container ? QString::fromUtf8(m_container->m_page.m_str_guid) : QString();
}

// Collects the GUIDs of the scenes this page may show. A scene with an empty m_gui_used is offered
// on all pages, another one just on the pages it names. The list is cleared first, so without
// project scenes it ends up empty.
void CZT_Gui_Control_App_Scene_Page::rebuild_scene_list()
{
    m_scene_list.clear();
    ZT_Settings_Scene *scenes = scene_page_scenes(host());
    if (!scenes)
        return;
    const QByteArray page = own_page_guid().toUtf8();
    for (const ZT_Settings_Scene::Scene &s : scenes->m_list_scene)
        if (s.m_gui_used.isEmpty() || s.m_gui_used.contains(page))
            m_scene_list.append(QString::fromUtf8(s.m_str_guid));
}

// Answers null for a scene that exists in the project but is not offered on this page. The pointer
// leads into the project's scene list, so it must not be kept across a call that may replace that
// list.
ZT_Settings_Scene::Scene *CZT_Gui_Control_App_Scene_Page::find_scene(const QString &guid) const
{
    ZT_Settings_Scene *scenes = scene_page_scenes(host());
    if (!scenes || guid.isEmpty() || !m_scene_list.contains(guid))
        return nullptr;
    return scenes->find_scene(guid.toUtf8());
}

// Returns false without a box when the GUID is empty or not offered here; the box is for a start
// that could not be sent.
bool CZT_Gui_Control_App_Scene_Page::start_scene(const QString &guid)
{
    ZT_Settings_Scene::Scene *s = find_scene(guid);
    if (!s)
        return false;
    if (!zt_start_scene(host(), s->m_str_guid)) {
        show_msgbox_ok(tr("Keine Verbindung zur Steuerung"), this, 0);
        return false;
    }
    return true;
}

// Shows or hides the tick boxes on the page's controls. When showing, a box starts ticked if the
// selected scene holds at least one of the control's addresses: with 1/2/3 and 1/2/4 linked, an
// item for 1/2/4 is enough.
void CZT_Gui_Control_App_Scene_Page::show_scene_marks(bool show)
{
    if (!m_container)
        return;
    const ZT_Settings_Scene::Scene *selected = show ? find_scene(m_selected) : nullptr;
    for (CZT_Gui_Control *c : m_container->m_list_controls) {
        // Hiding touches just the boxes that already exist, so none is requested merely to be
        // hidden.
        if (!show) {
            if (c->m_checkbox_scene)
                c->m_checkbox_scene->hide();
            continue;
        }
        if (!scene_capable_type(c->m_record.m_typ))
            continue;
        const QList<ZT_Addr> linked = c->used_addrs();
        if (linked.isEmpty())
            continue;
        bool ticked = false;
        if (selected)
            for (const ZT_Settings_Scene::Item &item : selected->m_list_item)
                if (linked.contains(item.m_addr))
                    ticked = true;
        QCheckBox *box = c->scene_checkbox();
        box->setChecked(ticked);
        box->show();
        // Lifts the box above its sibling widgets, which could otherwise cover it.
        box->raise();
    }
}

// Rebuilds the scene's items from the tick boxes and the current values of the linked addresses,
// then uploads them. True means that the change was sent; after a failed send the project still
// holds it, and the user gets a box.
bool CZT_Gui_Control_App_Scene_Page::store_scene(const QString &guid)
{
    ZT_Settings_Scene *scenes = scene_page_scenes(host());
    ZT_Settings_Scene::Scene *s = find_scene(guid);
    if (!s || !scenes)
        return false;
    // Works on a copy of the old items, so addresses that no scene-capable control on this page
    // links keep their entries.
    QVector<ZT_Settings_Scene::Item> items = s->m_list_item;
    if (m_container) {
        for (CZT_Gui_Control *c : m_container->m_list_controls) {
            const ZT_Scene_Capable_Type *row = scene_capable_type(c->m_record.m_typ);
            if (!row)
                continue;
            // A control whose box was not created counts as not ticked.
            const bool ticked = c->m_checkbox_scene && c->m_checkbox_scene->isChecked();
            for (int k = 0; k < row->link_count; ++k) {
                const ZT_Addr a = c->get_addr(unsigned(row->links[k]));
                // An unlinked link or an address missing from the project is
                // never recorded.
                ZT_Addr_Db *entry = a.is_null() ? nullptr : host()->find_addr(a);
                if (!entry)
                    continue;
                // Four cases follow for an address. Present and ticked updates the value and keeps
                // the item's other fields; present and unticked removes the item; absent and
                // ticked appends a new active one; absent and unticked changes nothing.
                int found = -1;
                for (int i = 0; i < items.size() && found < 0; ++i)
                    if (items[i].m_addr == a)
                        found = i;
                if (found >= 0 && ticked) {
                    items[found].m_value = zt_entry_value(entry);
                } else if (found >= 0) {
                    items.remove(found);
                } else if (ticked) {
                    ZT_Settings_Scene::Item item;
                    item.m_use_it = 1;
                    item.m_active = 1;
                    item.m_addr = a;
                    item.m_value = zt_entry_value(entry);
                    item.m_time = 0;
                    items.append(item);
                }
            }
        }
    }
    // Copied out because the upload may change the scene list, after which s could point nowhere.
    // For the same reason the failure branch looks the scene up again.
    const QByteArray scene_guid = s->m_str_guid;
    // Without a connection the upload is not even tried, and the branch below stores the items
    // locally.
    const bool sent =
        host()->connected() &&
        zt_upload_scene_change(
            host(), scene_guid, [&items](ZT_Settings_Scene::Scene &scene) { scene.m_list_item = items; },
            ZT_Scene_Upload_Tail::Guid_Then_Load);
    if (!sent) {
        // Not sent: the project holds the change all the same.
        if (ZT_Settings_Scene::Scene *again = scenes->find_scene(scene_guid))
            again->m_list_item = items;
        scenes->serialize();
    }
    // After the rewrite, so that a store from the settings pages does not
    // write the old items back.
    host()->refill_settings_pages();
    host()->set_modified(true);
    // Shown last, when the project, the settings pages and the modified mark already agree.
    if (!sent)
        show_msgbox_ok(tr("Keine Verbindung zur Steuerung"), this, 0);
    return sent;
}

void CZT_Gui_Control_App_Scene_Page::on_click(QPoint pos)
{
    (void)pos;
    if ((m_view == 0 || m_view == 1) && m_popup)
        m_popup->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Scene_Page::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    layout_icon(size());
}

// View 0 gives the icon the whole tile. Otherwise it starts a tenth of the shorter side from the
// left and ends at six eighths of the width: a tile of 400 by 80 gets columns 8 to 299.
void CZT_Gui_Control_App_Scene_Page::layout_icon(QSize size)
{
    const int w = size.width(), h = size.height();
    if (m_view == 0) {
        m_rect_icon = QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
        return;
    }
    const float e = float(w) * 0.125f;
    m_rect_icon = QRect(QPoint(int(0.1 * qMin(w, h)), 0), QPoint(int(6 * e) - 1, h - 1));
}

// Paints the background with the opacity set by paintEvent and the icon fully opaque. The save and
// restore pair brings the tile's opacity back for the border that paintEvent draws next.
void CZT_Gui_Control_App_Scene_Page::draw_body(QPainter &p)
{
    p.save();
    if (m_record.m_transparenz > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_color_bg);
        p.drawRect(rect());
    }
    p.setOpacity(1.0);
    const int a = qMin(m_rect_icon.width(), m_rect_icon.height());
    // The inset is a share of the shorter side: 80 pixels at 0.08 give 6. A negative share makes d
    // negative, and adjusted then enlarges the rectangle.
    const int d = int(float(a) * float(m_icon_inset));
    if (m_icon)
        draw_pixmap(p, m_rect_icon.adjusted(d, d, -d, -d), m_icon, Qt::AlignCenter, true, 0.0f);
    p.restore();
}

void CZT_Gui_Control_App_Scene_Page::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.setOpacity(m_record.m_transparenz / 100.0);
        if (m_view == 0 || m_view == 1)
            draw_body(p);
        // Drawn after the body so that the background does not cover the border.
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}

// -- the popup --

CZT_Gui_Control_App_Scene_Page_Popup_List::CZT_Gui_Control_App_Scene_Page_Popup_List(
    CZT_Gui_Control_App_Scene_Page *owner)
    : CZT_Gui_Control_Popup_Base(owner)
{
    m_stop = host() ? host()->cached_pixmap(QStringLiteral(":/images/icons/stop_2.png")) : nullptr;
}

// qobject_cast gives null for a missing owner or one of another type, and the methods here check
// for that.
CZT_Gui_Control_App_Scene_Page *CZT_Gui_Control_App_Scene_Page_Popup_List::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Scene_Page *>(owner());
}

// Turns a button position into a scene GUID by adding m_first, the list index of the first button.
// Positions outside the buttons or past the end of the list give an empty string, which callers
// take as an unused button.
QString CZT_Gui_Control_App_Scene_Page_Popup_List::scene_at(int position) const
{
    CZT_Gui_Control_App_Scene_Page *t = tile();
    const int i = m_first + position;
    if (!t || position < 0 || position >= k_buttons || i >= t->m_scene_list.size())
        return QString();
    return t->m_scene_list[i];
}

bool CZT_Gui_Control_App_Scene_Page_Popup_List::up_mark_shown() const
{
    CZT_Gui_Control_App_Scene_Page *t = tile();
    return t && t->m_scene_count > k_buttons && m_first > 9;
}

// Relies on m_scene_count, which paintEvent refreshes before it asks for the marks. The mark shows
// as long as scenes remain beyond the current page of buttons.
bool CZT_Gui_Control_App_Scene_Page_Popup_List::down_mark_shown() const
{
    CZT_Gui_Control_App_Scene_Page *t = tile();
    return t && t->m_scene_count > k_buttons && m_first + k_buttons < t->m_scene_count;
}

// Lights the button of the running scene and the one being pressed. The test for an empty GUID
// comes first; otherwise unused buttons would match an empty m_running.
bool CZT_Gui_Control_App_Scene_Page_Popup_List::highlighted(int position) const
{
    const QString guid = scene_at(position);
    return !guid.isEmpty() && (guid == m_running || position == m_pressed);
}

void CZT_Gui_Control_App_Scene_Page_Popup_List::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base::on_message(msg, data);
    if (!msg)
        return;
    // Remembers the running scene by GUID, not by button, so the highlight follows it when the
    // list is paged. k_scene_list_empty clears it whatever scene that message names.
    if (msg->id == zt_msg::k_scene_list) {
        m_running = QString::fromUtf8(zt_msg_text(msg, data));
        update();
    } else if (msg->id == zt_msg::k_scene_list_empty) {
        m_running.clear();
        update();
    }
}

void CZT_Gui_Control_App_Scene_Page_Popup_List::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base::layout_frame(size);
    set_grid(6, 6, 10.0f);
    auto cell = [this](int r, int c, int rs, int cs, float m) {
        const QRect q = cell_rect(r, c, rs, cs, m);
        // QRect's right() and bottom() lie one pixel inside, so the + 1 restores the true width
        // and height: left 10 and right 19 give 10.
        return QRectF(q.x(), q.y(), q.right() - q.left() + 1, q.bottom() - q.top() + 1);
    };
    for (int r = 0; r < 5; ++r) {
        for (int side = 0; side < 2; ++side) {
            // Buttons are numbered across and then down, three columns wide: r = 2 and side = 1
            // give button 5, starting at column 3. Icon and number share the button's cells.
            const int k = 2 * r + side, c0 = 3 * side;
            m_rect_button[k] = cell(r, c0, 1, 3, 10);
            m_rect_icon[k] = cell(r, c0 + 1, 1, 1, 25);
            m_rect_number[k] = cell(r, c0, 1, 1, 15);
        }
    }
    m_rect_up = cell(5, 0, 1, 1, 10);
    m_rect_mode = cell(5, 1, 1, 2, 10);
    m_rect_end = cell(5, 3, 1, 2, 10);
    m_rect_down = cell(5, 5, 1, 1, 10);
    m_font_size = float(0.5 * m_rect_up.height());
}

void CZT_Gui_Control_App_Scene_Page_Popup_List::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Scene_Page *t = tile();
    if (!t)
        return;
    // The list is rebuilt on painting, so scenes added, removed or assigned to other pages show up
    // at the next repaint. The count is taken right after it, because the marks and the down
    // button depend on it.
    t->rebuild_scene_list();
    t->m_scene_count = t->m_scene_list.size();
    ZT_Settings_Scene *scenes = scene_page_scenes(host());
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_caption);
    p.setPen(QPen(t->m_color_popup_text, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(t->m_color_popup_bg);
    QFont font_a = owner_font();
    font_a.setPixelSize(qMax(1, int(m_font_size)));
    QFont font_b = font_a;
    font_b.setPixelSize(qMax(1, int(0.5f * m_font_size)));
    for (int k = 0; k < k_buttons; ++k) {
        const QString guid = scene_at(k);
        const ZT_Settings_Scene::Scene *s = scenes && !guid.isEmpty() ? scenes->find_scene(guid.toUtf8()) : nullptr;
        if (!s)
            continue;
        const bool lit = highlighted(k);
        QPixmap *pm = nullptr;
        // A scene that is not active shows the stop icon in place of its own.
        if (!s->m_active)
            pm = m_stop;
        else if (!s->m_str_icon.isEmpty())
            pm = host() ? host()->project_pixmap(QString::fromUtf8(s->m_str_icon)) : nullptr;
        p.setFont(font_a);
        draw_button_f(&p, m_rect_button[k], t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text,
                      QString::fromUtf8(s->m_str_name), lit, 2, 6);
        if (pm)
            t->draw_pixmap(p, m_rect_icon[k], pm, Qt::AlignCenter, true, 0.0f);
        // The number with the list's pen, also on a highlighted button.
        p.setFont(font_b);
        p.setPen(QPen(t->m_color_popup_text, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Numbers count from 1 over the whole list: with m_first at 10, the button at k = 2 shows
        // 13.
        p.drawText(m_rect_number[k], Qt::AlignLeft | Qt::AlignTop, QString::number(m_first + k + 1));
    }
    if (up_mark_shown())
        t->draw_chevron_up(p, m_rect_up, t->m_color_popup_title, 0, 0.1f);
    if (down_mark_shown())
        t->draw_chevron_up(p, m_rect_down, t->m_color_popup_title, 180, 0.1f);
    p.setFont(font_a);
    // The label names the mode that a press switches to, not the present one.
    draw_button_f(&p, m_rect_mode, t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text,
                  t->m_save_mode ? tr("Ausführen") : tr("Speichern"), false, 2, 6);
    draw_button_f(&p, m_rect_end, t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text,
                  tr("Beenden"), false, 2, 6);
}

void CZT_Gui_Control_App_Scene_Page_Popup_List::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base::mousePressEvent(event);
    CZT_Gui_Control_App_Scene_Page *t = tile();
    if (!t || !isVisible())
        return;
    const QPointF pos = event->pos();
    if (m_rect_up.contains(pos)) {
        // Paging up stops at 0, even if m_first is smaller than one page.
        m_first = qMax(0, m_first - k_buttons);
    } else if (m_rect_down.contains(pos)) {
        if (m_first < t->m_scene_count - k_buttons)
            m_first += k_buttons;
    } else if (m_rect_end.contains(pos)) {
        // Ending also leaves save mode and takes the tick boxes off the page, so the next opening
        // begins in start mode.
        t->m_save_mode = false;
        t->show_scene_marks(false);
        close_popup();
    } else if (m_rect_mode.contains(pos)) {
        if (t->m_save_mode) {
            t->m_save_mode = false;
        } else {
            t->m_save_mode = true;
            // A selection left from an earlier round would make the first press store at once
            // instead of showing the tick boxes.
            t->m_selected.clear();
        }
    } else {
        m_pressed = -1;
        for (int k = 0; k < k_buttons; ++k) {
            if (!m_rect_button[k].contains(pos))
                continue;
            m_pressed = k;
            const QString guid = scene_at(k);
            if (guid.isEmpty())
                break;
            // In start mode a press starts the scene. In save mode the first press selects a
            // scene, shows the tick boxes and closes the popup; after reopening, the second press
            // stores into the scene pressed then and ends save mode.
            if (!t->m_save_mode) {
                t->start_scene(guid);
            } else if (!t->m_selected.isEmpty()) {
                t->store_scene(guid);
                t->m_save_mode = false;
                t->show_scene_marks(false);
                t->m_selected.clear();
            } else {
                t->m_selected = guid;
                t->show_scene_marks(true);
                close_popup();
                // Cleared by hand so that the button is not still lit when the popup opens again.
                m_pressed = -1;
            }
            break;
        }
    }
    update();
}

void CZT_Gui_Control_App_Scene_Page_Popup_List::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base::mouseReleaseEvent(event);
    m_pressed = -1;
    update();
}
