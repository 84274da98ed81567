/*
 * Shows an icon, a text and a red count badge for a camera snapshot block, and on a tap a popup
 * with the camera's pictures. load_block finds the block by its GUID and takes over its pin
 * addresses, the camera id and the limit on the list. The popup asks for the pictures when it is
 * shown, receives them one by one in on_message and keeps them sorted by the number in their
 * names. A tap in the list opens a picture or deletes it; leaving by the button pulses the block's
 * reset input. m_cells holds one cell per entry, so layout_frame has to run after the list has
 * changed.
 */
#include "gui/classic/zt_gui_control_app_ip_cam_snapshot.h"

#include "gui/framework/zt_bounded_number.h"
#include "gui/framework/zt_bounded_picture.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/classic/zt_gui_classic_logic_link.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_telegram_index.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "resources/zt_resources.h"
#include "tarno_valis_common/zt_trace.h"

namespace {

const char k_snapshot_ctx[] = "CZT_Gui_Control_App_IP_Cam_Snapshot";
const int k_snapshot_logic_type = 1920;
// The trace module of camera pictures.
constexpr unsigned k_snapshot_trace_module = 18;

// A text field of the 1209 head: up to its first zero byte, at most the field.
QByteArray snapshot_field(const QByteArray &payload, int field)
{
    // mid clips at the end of the payload, so a telegram that is too short gives a shorter or
    // empty field. on_message reads field 0 as the camera id, 1 as the label and 2 as the name.
    const QByteArray f = payload.mid(field * CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::k_text_field,
                                     CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::k_text_field);
    const int zero = f.indexOf('\0');
    return zero < 0 ? f : f.left(zero);
}

// Cuts to a whole number and writes it without an exponent: 3.9 gives 3, and 0.5 gives 0.
QString snapshot_count_text(double v)
{
    // Adding 0 turns a truncated -0 into 0.
    return QString::number(std::trunc(v) + 0.0, 'f', 0);
}

} // namespace

// The 2 and the 1 match the input and output pins that load_block copies.
const ZT_Logic_Block_Shape CZT_Gui_Control_App_IP_Cam_Snapshot::k_block_shape = {k_snapshot_logic_type, 2, 1, 9};

CZT_Gui_Control_App_IP_Cam_Snapshot::CZT_Gui_Control_App_IP_Cam_Snapshot(CZT_Gui_Control_Container *container,
                                                                         const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Trigger"));
    declare_addr(1, tr("Reset"));
    declare_addr(2, tr("Anzahl"));
    // A page with an orientation other than 0 starts with a caption and the horizontal layout. Any
    // other page, or no container, starts without a caption in the compact layout, where text and
    // icon share one area.
    const bool vertical = container && container->m_page.m_page_orientation != 0;
    const ZT_Classic_Param_Decl params[] = {
        {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam_Snapshot", "Text"), vertical ? "Snapshot" : ""},
        {1, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam_Snapshot", "Bild Strecken"), "0"},
        {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam_Snapshot", "Hintergrund"), "191919"},
        {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam_Snapshot", "Schrift"), "FFFFFF"},
        {7, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam_Snapshot", "Icon"), ""},
        {3, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam_Snapshot", "Aurichtung"), vertical ? "0" : "1"},
        {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_IP_Cam_Snapshot", "GUID"), ""},
    };
    classic_declare_params(this, k_snapshot_ctx, params);
}

void CZT_Gui_Control_App_IP_Cam_Snapshot::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_stretch = zt_to_int(classic_whole_number(get_param(1)));
    m_color_bg = parse_color_hex(get_param(2));
    m_color_fg = parse_color_hex(get_param(3));
    m_icon = get_param(4).isEmpty() ? nullptr : host()->project_pixmap(get_param(4));
    m_layout = classic_leading_int(get_param(5));
    m_block_guid = get_param(10).toUtf8();
    m_text = unescape_text(get_param(0));
    // Needs m_block_guid from above, as update_layout needs m_layout, so both calls come after the
    // parameters have been read.
    load_block();
    update_layout(width(), height());
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_App_IP_Cam_Snapshot::property_rows() const
{
    QList<ZT_Property_Row> rows;
    const QString look = tr("Darstellung");
    // Parameter 10, the GUID, gets no row; the link menu sets it through apply_link_choice.
    classic_add_rows(rows, look, {0, 1, 2, 3, 4});
    ZT_Property_Row layout(look, 5, ZT_Property_Editor::Combobox);
    layout.items = QStringList{QStringLiteral("Horizontal"), QStringLiteral("Kompakt")};
    rows.append(layout);
    return rows;
}

void CZT_Gui_Control_App_IP_Cam_Snapshot::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_App_IP_Cam_Snapshot::load_block()
{
    host()->sync_logic_editor();
    // With no GUID, or no matching block below, the addresses, the camera id and the limit stay as
    // they were.
    if (m_block_guid.isEmpty())
        return;
    const ZT_Logic_Block_Ref r = zt_find_logic_block(host(), m_block_guid, k_block_shape);
    if (!r.block)
        return;
    // The two inputs go to links 0 and 1, trigger and reset, and the output to link 2, the count.
    // This order has to match the declarations in the constructor and the index tested in
    // on_port_value.
    zt_copy_pin_addresses(this, r.block->m_list_io_input, 0, 0, 2);
    zt_copy_pin_addresses(this, r.block->m_list_io_output, 0, 2, 1);
    m_camera_id = r.block->m_list_param[k_camera_id_param].m_str_value;
    const int limit = zt_count(zt_number(QString::fromUtf8(r.block->m_list_param[k_max_count_param].m_str_value)),
                               k_zt_default_list_limit);
    // A limit of 0 or less would keep every picture out of the list, so the default takes its
    // place.
    m_snapshot_limit = limit > 0 ? limit : k_zt_default_list_limit;
    // Comes after the copying, because the links may now carry other addresses.
    zt_telegram_keys_changed(this);
}

void CZT_Gui_Control_App_IP_Cam_Snapshot::update_layout(int w, int h)
{
    const float W = float(w), H = float(h);
    if (m_layout == 1) {
        m_rect_text = QRectF(0, 0, W, H);
        m_rect_icon = m_rect_text;
    } else {
        // Three quarters of the width are for the text and one for the icon. At 200 x 60 the text
        // gets x 6 to 150 and the icon 40 x 50 at (155, 5), each inset by a tenth of its shorter
        // side. The badge is then 24 wide at (169, 7), in the icon's upper right corner.
        const float t = 0.75f * W;
        const float a = 0.1f * qMin(H, t);
        m_rect_text = QRectF(a, 0, t - a, H);
        const float q = 0.25f * W;
        const float b = 0.1f * qMin(H, q);
        m_rect_icon = QRectF(t + b, b, q - 2 * b, H - 2 * b);
    }
    const float s = 0.4f * qMin(W, H);
    m_rect_badge = QRectF(float(m_rect_icon.x() + m_rect_icon.width()) - s - 2, float(m_rect_icon.y()) + 2, s, s);
}

void CZT_Gui_Control_App_IP_Cam_Snapshot::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    if (index == 2)
        m_count = value;
}

void CZT_Gui_Control_App_IP_Cam_Snapshot::on_click(QPoint pos)
{
    (void)pos;
    // The popup is made on the first tap and used again afterwards, so pictures already received
    // are still there when it opens the next time.
    if (!m_popup)
        m_popup = new CZT_Gui_Control_App_IP_Cam_Snapshot_Popup(this);
    m_popup->show_popup(true, 0.95f, true);
}

QList<ZT_Logic_Link_Entry> CZT_Gui_Control_App_IP_Cam_Snapshot::link_entries() const
{
    return logic_link_entries(host(), k_snapshot_logic_type, QString::fromUtf8(m_block_guid), false);
}

void CZT_Gui_Control_App_IP_Cam_Snapshot::apply_link_choice(const QString &data)
{
    // An empty choice leaves the present link alone.
    if (data.isEmpty())
        return;
    // A record may hold fewer parameters, so the list is filled up until index 10 exists.
    while (m_record.m_list_param.size() <= 10)
        m_record.m_list_param.append(ZT_GUI_Control::_param());
    m_block_guid = data.toUtf8();
    m_record.m_list_param[10].m_str_value = m_block_guid;
    load_block();
    classic_link_chosen(this);
}

bool CZT_Gui_Control_App_IP_Cam_Snapshot::show_link_menu()
{
    host()->sync_logic_editor();
    int blocks = 0;
    const QList<ZT_Logic_Link_Entry> entries =
        logic_link_entries(host(), k_snapshot_logic_type, QString::fromUtf8(m_block_guid), false, &blocks);
    // Returns false only in this case, where a notice took the place of the menu. A menu closed
    // without a choice still returns true.
    if (blocks == 0) {
        // clang-format off
        classic_show_notice(this, tr("Keine Logiken von Typ IP Can Snapshot vorhanden. Legen Sie zuerst Logiken vom Typ IP Can Snapshot an um diese dann mit Bedienelemente zu verknüpfen."));
        // clang-format on
        return false;
    }
    QMenu *menu = build_logic_link_menu(entries, this);
    const QString chosen = run_logic_link_menu(menu);
    delete menu;
    apply_link_choice(chosen);
    return true;
}

void CZT_Gui_Control_App_IP_Cam_Snapshot::mousePressEvent(QMouseEvent *event)
{
    // The menu opens only for a right click in the editor. After a notice the press ends here;
    // after a menu it goes on to the base class like any other press.
    if (host()->editor() && event->button() == Qt::RightButton && !show_link_menu())
        return;
    CZT_Gui_Control::mousePressEvent(event);
}

void CZT_Gui_Control_App_IP_Cam_Snapshot::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control::resizeEvent(event);
    update_layout(width(), height());
}

void CZT_Gui_Control_App_IP_Cam_Snapshot::paintEvent(QPaintEvent *event)
{
    {
        // The block around this painter ends it before the base class paints, since a widget takes
        // one active painter at a time.
        QPainter p(this);
        begin_control_paint(p, m_color_bg);
        p.setOpacity(1.0);
        p.setBrush(m_color_bg);
        p.setPen(QPen(m_color_fg, 1));
        p.setFont(m_font);
        draw_pixmap(p, m_rect_icon, m_icon, Qt::AlignCenter, true, 0);
        if (!m_text.isEmpty())
            draw_text(p, m_text, m_rect_text);
        // Drawn after icon and text so that it lies on top. The saved state brings back font, pen
        // and brush for the border.
        if (m_count > 0) {
            p.save();
            QFont f = m_font;
            // At least 1, because setPixelSize does not accept 0 on a very small control.
            f.setPixelSize(qMax(1, int(0.7 * m_rect_badge.height())));
            p.setFont(f);
            p.setBrush(Qt::red);
            p.setPen(QPen(Qt::white, 1));
            p.drawEllipse(m_rect_badge);
            p.drawText(m_rect_badge, Qt::AlignCenter, snapshot_count_text(m_count));
            p.restore();
        }
        if (m_layout != 1 && m_record.m_transparenz > 0)
            draw_border(p, m_color_bg, 2, 2);
    }
    CZT_Gui_Control::paintEvent(event);
}

CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::CZT_Gui_Control_App_IP_Cam_Snapshot_Popup(
    CZT_Gui_Control_App_IP_Cam_Snapshot *owner)
    : CZT_Gui_Control_Popup_Base(owner), m_snap(owner)
{
    // Has to come before the lookup, as a path beginning with a colon is found only among
    // registered resources.
    zt_init_icon_resources();
    m_icon_delete = host()->cached_pixmap(QStringLiteral(":/images/icons/loeschen.png"));
}

// Reads the number after the first dot, or from the start when there is none: "cam.12" gives from
// = 4, and at most 3 bytes from there are "12". Text that is not a number gives 0 and still
// returns true, so such a name ranks as number 0. Only a name beginning with a dot returns false,
// and then *number is left unset.
bool CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::name_number(const QByteArray &name, int *number)
{
    if (name.startsWith('.'))
        return false;
    const int from = name.indexOf('.') + 1;
    bool ok = false;
    const int n = name.mid(from, qMax(0, name.size() - 3)).toInt(&ok);
    *number = ok ? n : 0;
    return true;
}

namespace {

// The display rank of a name: numbered entries up to 1000 by their number,
// then all others.
struct Snapshot_Rank {
    bool numbered;
    int number;
};

Snapshot_Rank snapshot_rank(const QByteArray &name)
{
    int n = 0;
    // name_number has to run first, as it fills n. "cam.1000" is still numbered, "cam.1001" is
    // not.
    const bool numbered = CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::name_number(name, &n) && n <= 1000;
    return {numbered, numbered ? n : 0};
}

} // namespace

// Smallest number first, of equal numbers the later entry; the entries
// without a number up to 1000 after them in their order.
QList<ZT_Cam_Snapshot_Entry> CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::sort_snapshots(
    const QList<ZT_Cam_Snapshot_Entry> &entries)
{
    // Sorts indices instead of entries, so the pictures are not moved about and the comparison can
    // tell which of two entries came later. The ranks are worked out once per entry.
    QVector<int> order(entries.size());
    QVector<Snapshot_Rank> ranks(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        order[i] = i;
        ranks[i] = snapshot_rank(entries[i].name);
    }
    // The names cam.2, cam.1, cam.2 and cam.2000 come out as indices 1, 2, 0, 3. Two unnumbered
    // entries compare as equal, and the stable sort then keeps their order.
    std::stable_sort(order.begin(), order.end(), [&ranks](int a, int b) {
        const Snapshot_Rank &ra = ranks[a], &rb = ranks[b];
        if (ra.numbered != rb.numbered)
            return ra.numbered;
        if (!ra.numbered)
            return false;
        return ra.number != rb.number ? ra.number < rb.number : a > b;
    });
    QList<ZT_Cam_Snapshot_Entry> out;
    out.reserve(entries.size());
    for (int i : order)
        out.append(entries[i]);
    return out;
}

int CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::snapshot_insert_index(const QList<ZT_Cam_Snapshot_Entry> &entries,
                                                                    const QByteArray &name)
{
    const Snapshot_Rank r = snapshot_rank(name);
    if (!r.numbered)
        return entries.size();
    // The numbered entries lead the list in ascending order.
    int lo = 0, hi = entries.size();
    // Finds the first place whose number is not smaller, so a new entry goes before those with the
    // same number, as in sort_snapshots. With 1, 3, 3, 7 and a new 3, hi goes from 4 to 2 to 1,
    // then lo becomes 1, the result. The list must already be in display order.
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const Snapshot_Rank m = snapshot_rank(entries[mid].name);
        if (m.numbered && m.number < r.number)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

QString CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::title() const
{
    // The number counts picture telegrams, not entries in the list.
    if (m_receiving)
        return QStringLiteral("%1: %2").arg(tr("Emfange")).arg(m_received);
    return tr("Kamera");
}

void CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base::showEvent(event);
    // Only the scroll position starts anew. The entries stay, and pictures sent again replace them
    // by name.
    m_scroll = 0;
    // Offline nothing is asked, so the title does not wait for a transfer.
    if (owner() && !m_snap->m_camera_id.isEmpty()
        && host()->send_text(zt_msg::k_cam_snapshot_1208, m_snap->m_camera_id)) {
        m_receiving = 1;
        m_received = 0;
    }
}

void CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!msg || !owner())
        return;
    // Ends the transfer begun in showEvent, and the title goes back to the plain one.
    if (msg->id == zt_msg::k_cam_snapshot_1210) {
        m_receiving = 0;
        m_received = 0;
        update();
        return;
    }
    if (msg->id != zt_msg::k_cam_snapshot || msg->size == 0 || !data)
        return;
    // Counted before the checks below, so the title also moves on for pictures that are then left
    // out.
    ++m_received;
    update();
    const QByteArray payload(reinterpret_cast<const char *>(data), int(msg->size));
    // Pictures of another camera are dropped. The size check keeps mid below from starting past
    // the end of the payload.
    if (snapshot_field(payload, 0) != m_snap->m_camera_id || payload.size() < k_head_size)
        return;
    // A picture beyond the decoding limit is never decoded and, like any
    // picture that cannot be read, changes nothing more.
    QSize claimed;
    bool too_large = false;
    const QImage decoded = zt_decode_picture(payload.mid(k_head_size), &claimed, &too_large);
    if (too_large)
        TRACE(1, k_snapshot_trace_module, "CAMERA IMAGE %s: %dx%d PIXELS, MORE THAN %lld DECODED: SNAPSHOT LEFT OUT\n",
              m_snap->m_camera_id.constData(), claimed.width(), claimed.height(), k_zt_max_decoded_pixels);
    if (decoded.isNull())
        return;
    const QPixmap image = QPixmap::fromImage(decoded);
    const QString label = QString::fromUtf8(snapshot_field(payload, 1));
    const QByteArray name = snapshot_field(payload, 2);
    // A known name keeps its place, since the order depends on the name alone; only label and
    // picture are replaced.
    bool known = false;
    for (ZT_Cam_Snapshot_Entry &e : m_entries)
        if (e.name == name) {
            e.label = label;
            e.image = image;
            known = true;
            break;
        }
    // The list stays in display order: a new entry is inserted at its place,
    // and beyond the limit the last one in that order goes.
    if (!known) {
        // With a limit of 3 and the numbers 1, 2, 3 in the list, a 5 would go to index 3 and is
        // left out, while another 2 goes to index 1 and pushes out the 3.
        const int at = snapshot_insert_index(m_entries, name);
        if (at >= m_snap->m_snapshot_limit)
            return;
        m_entries.insert(at, ZT_Cam_Snapshot_Entry{image, m_snap->m_camera_id, label, name});
        // The entry shown large has moved down by one, so the index follows it. In the list view
        // m_shown is -1 and stays so.
        if (m_shown >= at)
            ++m_shown;
        // A loop, because the limit may have become smaller since the list was filled. If the
        // picture being shown is the one that goes, the popup returns to the list.
        while (m_entries.size() > m_snap->m_snapshot_limit) {
            if (m_shown == m_entries.size() - 1)
                m_shown = -1;
            m_entries.removeLast();
        }
    }
    // Gives the new entry its cell.
    layout_frame(size());
    update();
}

void CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base::layout_frame(size);
    set_grid(4, 7, 10.0f);
    const QRectF v = cell_rect_f(0, 0, 6, 4, 0);
    const double k = qMax(1.0, 0.04 * qMin(v.width(), v.height()));
    // The upper nine tenths of the area are for the picture, the rest for its caption.
    m_rect_image = QRectF(v.x() + k, v.y() + k, v.width() - 2 * k, 0.9 * v.height() - 2 * k);
    m_rect_caption = QRectF(v.x(), v.y() + 0.9 * v.height(), v.width(), v.height() - 0.9 * v.height());
    m_rect_list = cell_rect_f(0, 0, 6.1f, 4, 0);
    const QRectF left = cell_rect_f(0, 0, 3, 2, 2);
    const QRectF right = cell_rect_f(0, 2, 3, 2, 2);
    const double step = left.height();
    // Two cells per row: entry 5 is in the right column, two steps down. The cells are kept
    // unscrolled; paintEvent adds m_scroll and tap subtracts it.
    m_cells.clear();
    for (int i = 0; i < m_entries.size(); ++i)
        m_cells.append((i % 2 == 0 ? left : right).translated(0, step * (i / 2)));
    m_rect_button = cell_rect_f(6, 1, 1, 2, -1);
}

int CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::scroll_limit() const
{
    if (m_cells.isEmpty())
        return 0;
    // Scrolling up is negative, and the limit brings the last row to the top. Five cells make
    // three rows, so 4 / 2 = 2 heights; the integer division has to come before the
    // multiplication.
    return -int((m_cells.size() - 1) / 2 * m_cells.first().height());
}

void CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::bound_scroll(int offset)
{
    // With a limit of -200, an offset of 30 becomes 0 and one of -350 becomes -200.
    m_scroll = m_cells.isEmpty() ? 0 : qMax(qMin(0, offset), scroll_limit());
}

QRectF CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::delete_box(const QRectF &cell) const
{
    // The same square in which paintEvent draws the delete icon; both have to keep the factor 0.2.
    const double s = 0.2 * qMin(cell.width(), cell.height());
    return QRectF(cell.right() - s, cell.top(), s, s);
}

void CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::paintEvent(QPaintEvent *event)
{
    (void)event;
    if (!owner())
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QFont font = owner_font();
    p.setFont(font);
    const QColor fg = m_snap->m_color_fg, bg = m_snap->m_color_bg;
    draw_frame(&p, fg, bg, title());
    p.setPen(QPen(fg, 1));
    p.setBrush(Qt::NoBrush);
    QString button = tr("Beenden");
    // An index outside the list shows the list view, so m_entries is never read out of range
    // below.
    if (m_shown < 0 || m_shown >= m_entries.size()) {
        p.save();
        p.setClipRect(m_rect_list);
        for (int i = 0; i < m_entries.size() && i < m_cells.size(); ++i) {
            const QRectF c = m_cells[i].translated(0, m_scroll);
            p.drawRect(c);
            const double m = qMax(1.0, 0.03 * qMin(c.width(), c.height()));
            // A copy, because draw_pixmap takes a pointer to it; QPixmap shares its data, so this
            // costs little.
            QPixmap image = m_entries[i].image;
            m_snap->draw_pixmap(p, QRectF(c.x() + m, c.y() + m, c.width() - 2 * m, 0.6 * c.height() - 2 * m), &image,
                                Qt::AlignCenter, true, 0);
            const QRectF label(c.x(), c.y() + 0.6 * c.height(), c.width(), c.height() - 0.6 * c.height());
            QFont lf = font;
            lf.setPixelSize(qMax(1, int(0.3 * label.height())));
            p.setFont(lf);
            p.drawText(label, Qt::AlignCenter, m_entries[i].label);
            const double v = 0.2 * qMin(c.width(), c.height()), pad = 0.1 * v;
            m_snap->draw_pixmap(p, QRectF(c.right() - v + pad, c.y() + pad, v - 2 * pad, v - 2 * pad), m_icon_delete,
                                Qt::AlignCenter, true, 0);
            QFont nf = font;
            nf.setPixelSize(qMax(1, int(0.7 * (v - 2 * pad))));
            p.setFont(nf);
            // The position in the list, counted from 1, not the number from the name.
            p.drawText(QRectF(c.x() + pad, c.y() + pad, v - 2 * pad, v - 2 * pad), Qt::AlignCenter,
                       QStringLiteral("%1").arg(i + 1));
        }
        p.restore();
    } else {
        const ZT_Cam_Snapshot_Entry &e = m_entries[m_shown];
        p.drawRect(m_rect_image);
        QPixmap image = e.image;
        m_snap->draw_pixmap(p, m_rect_image.adjusted(1, 1, -1, -1), &image, Qt::AlignCenter, true, 0);
        QFont cf = font;
        cf.setPixelSize(qMax(1, int(0.6 * m_rect_caption.height())));
        p.setFont(cf);
        QString caption = e.label;
        // Breaks the caption into lines: "A - B" is shown as A above B.
        caption.replace(QStringLiteral(" - "), QStringLiteral("\n"));
        p.drawText(m_rect_caption, Qt::AlignCenter, caption);
        // The button would otherwise be drawn with the caption's font; in the list view restore
        // does this.
        p.setFont(font);
        button = tr("Zurück");
    }
    draw_button_f(&p, m_rect_button, fg, bg, bg, button, false, 2, 6);
}

void CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base::mousePressEvent(event);
    m_press = m_last = event->pos();
    m_moved = false;
    update();
}

void CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    // Beyond a twentieth of the list height the press counts as a drag, at 400 pixels after more
    // than 20. It remains a drag until release, even if the pointer comes back.
    if ((pos - m_press).manhattanLength() > m_rect_list.height() / 20.0)
        m_moved = true;
    bound_scroll(m_scroll + pos.y() - m_last.y());
    m_last = pos;
    update();
}

void CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::wheelEvent(QWheelEvent *event)
{
    // A usual wheel notch reports 120 and so moves the list by 120 pixels.
    bound_scroll(m_scroll + event->angleDelta().y());
    update();
}

void CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base::mouseReleaseEvent(event);
    // A drag has only scrolled and must not open or delete anything. Visibility and owner are
    // tested after the base class has handled the release.
    if (!m_moved && isVisible() && owner())
        tap(event->pos());
    m_press = m_last = QPoint();
    m_moved = false;
    update();
}

void CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::tap(const QPoint &pos)
{
    // In the picture view a tap anywhere leads back to the list, not just one on the button.
    if (m_shown >= 0) {
        m_shown = -1;
        return;
    }
    const QPointF at(pos);
    // Tested before the cells, whose rectangles run on below the list area and can reach under the
    // button once scrolled.
    if (m_rect_button.contains(at)) {
        close_popup();
        // 1 and then 0 make a pulse, so the reset input does not stay set and the next closing can
        // trigger it again.
        m_snap->write_addr_value(1, 1);
        m_snap->write_addr_value(1, 0);
        return;
    }
    const QPointF in_list(at.x(), at.y() - m_scroll);
    for (int i = 0; i < m_cells.size() && i < m_entries.size(); ++i) {
        // The delete box lies inside the cell, so it has to be tested first, or the tap would open
        // the picture. The loop ends after a deletion because entries and cells have changed.
        if (delete_box(m_cells[i]).contains(in_list)) {
            delete_entry(i);
            return;
        }
        if (m_cells[i].contains(in_list)) {
            m_shown = i;
            return;
        }
    }
}

void CZT_Gui_Control_App_IP_Cam_Snapshot_Popup::delete_entry(int index)
{
    // Taken out by value, since name and camera id are still needed once the entry has left the
    // list.
    const ZT_Cam_Snapshot_Entry e = m_entries.takeAt(index);
    // Offline the entry goes from the list all the same; the box says that
    // the controller was not told.
    if (host()->connected()) {
        // The deletion goes out before the new request for the camera's pictures. m_receiving is
        // not set here, so the title does not change to receiving.
        host()->send_text(zt_msg::k_cam_snapshot_1211, e.name);
        host()->send_text(zt_msg::k_cam_snapshot_1208, e.camera_id);
    } else {
        show_msgbox_ok(tr("Keine Verbindung zur Steuerung"), m_snap, 0);
    }
    // Cells first, as bound_scroll works from their number: with one row fewer, the old offset may
    // lie beyond the new limit.
    layout_frame(size());
    bound_scroll(m_scroll);
}
