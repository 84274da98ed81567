/*
 * Shows an alarm state as a coloured circle beside or behind a title, and offers a popup that
 * resets the alarm and its counter. Values arrive through on_port_value() and are kept as status
 * and count, which painting turns into colour and text. The five addresses can be copied from a
 * logic block whose GUID is stored in parameter 11, chosen from a right-click menu in the
 * workbench. A click on the circle passes the pin gate before the popup opens, and the popup
 * writes its pulses through the control's own addresses.
 */
#include "gui/classic/zt_gui_control_alarmanzeige.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/classic/zt_gui_classic_logic_link.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_telegram_index.h"
#include "gui/tiles/zt_gui_control_popup_keyboards.h"
#include "gui/tiles/zt_pin_gate.h"

namespace {

const char k_alarm_ctx[] = "CZT_Gui_Control_Alarmanzeige";
const int k_alarm_logic_type = 918;

// Adding 0 turns a truncated -0 into 0.
QString alarm_count_text(double count)
{
    // The count stays a double throughout, so a huge value cannot overflow an integer, and 'f'
    // avoids an exponent: 3.9 gives "3".
    return QString::number(std::trunc(count) + 0.0, 'f', 0);
}

} // namespace

// Three inputs and two outputs, matching addresses 0 to 2 and 3 to 4 declared in the constructor.
// load_block() refuses a block with fewer pins.
const ZT_Logic_Block_Shape CZT_Gui_Control_Alarmanzeige::k_block_shape = {k_alarm_logic_type, 3, 2, 0};

CZT_Gui_Control_Alarmanzeige::CZT_Gui_Control_Alarmanzeige(CZT_Gui_Control_Container *container,
                                                           const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    // The indexes are fixed by their users: load_block() fills them by position, the popup pulses
    // 1 and 2, and on_port_value() reads 3 and 4.
    declare_addr(0, tr("Trigger"));
    declare_addr(1, tr("Reset Alarm"));
    declare_addr(2, tr("Reset Zähler"));
    declare_addr(3, tr("Alarm Status"));
    declare_addr(4, tr("Alarm Anzahl"));
    // Orientation 0 defaults to the short title and the compact view. Without a container the long
    // title and the horizontal view apply.
    const bool landscape = container && container->m_page.m_page_orientation == 0;
    // The second number is the index apply_properties() reads with get_param(). Indexes have gaps,
    // so a row's position in the table is not its index.
    const ZT_Classic_Param_Decl params[] = {
        {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "Überschrift"), landscape ? "ALM" : "Alarmanzeige"},
        {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "Hintergrund"), "191919"},
        {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "Schrift"), "ffffff"},
        {3, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "Ansicht"), landscape ? "1" : "0"},
        {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "Kein Alarm"), "00ff00"},
        {6, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "Alarm anstehend"), "ff0000"},
        {6, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "Alarm war anstehend"), "ffff00"},
        {1, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "Seite wechseln"), "0"},
        {1, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "Anzahl anzeigen"), "0"},
        {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "Pin"), ""},
        {5, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "ID"), ""},
        {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "Titelleiste"), "FFFFFF"},
        {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "Hintergrund"), "191919"},
        {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_Alarmanzeige", "Schrift/Linie"), "FFFFFF"},
    };
    classic_declare_params(this, k_alarm_ctx, params);
    m_pin_gate = new ZT_Pin_Gate(this);
    m_popup = new CZT_Gui_Control_Alarmanzeige_Popup_Opt(this);
}

CZT_Gui_Control_Alarmanzeige::~CZT_Gui_Control_Alarmanzeige() = default;

void CZT_Gui_Control_Alarmanzeige::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_color_bg = parse_color_hex(get_param(1));
    m_color_fg = parse_color_hex(get_param(2));
    m_view = classic_leading_int(get_param(3));
    m_color_no_alarm = parse_color_hex(get_param(4));
    m_color_alarm = parse_color_hex(get_param(5));
    m_color_alarm_was = parse_color_hex(get_param(6));
    m_change_page = classic_leading_int(get_param(7));
    m_show_count = classic_leading_int(get_param(8));
    m_str_pin = get_param(10);
    m_str_guid_logic = get_param(11).toUtf8();
    m_color_popup_title = parse_color_hex(get_param(16));
    m_color_popup_bg = parse_color_hex(get_param(17));
    m_color_popup_fg = parse_color_hex(get_param(18));
    m_str_title = classic_shown_text(this, get_param(0));
    m_pin_gate->set_pin(m_str_pin);
    // Needs m_view, which decides how the area is divided, so it follows the parameter reads.
    update_layout(size());
    load_block();
    update();
}

// Parameter 11, the block's GUID, gets no row; the link menu sets it.
QList<ZT_Property_Row> CZT_Gui_Control_Alarmanzeige::property_rows() const
{
    QList<ZT_Property_Row> rows;
    const QString look = tr("Darstellung");
    classic_add_rows(rows, look, {0, 1, 2});
    ZT_Property_Row view(look, 3, ZT_Property_Editor::Combobox);
    view.items = QStringList{QStringLiteral("Horizontal"), QStringLiteral("Kompakt")};
    rows.append(view);
    const QString alarms = tr("Alarme");
    classic_add_rows(rows, alarms, {4, 5, 6, 7, 8});
    ZT_Property_Row pin(alarms, 10);
    // Four digit positions.
    pin.input_mask = QStringLiteral("9999");
    pin.masked = true;
    rows.append(pin);
    classic_add_rows(rows, tr("Popup"), {16, 17, 18});
    return rows;
}

void CZT_Gui_Control_Alarmanzeige::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Alarmanzeige::load_block()
{
    host()->sync_logic_editor();
    // Without a link the addresses already in the control stay as they are.
    if (m_str_guid_logic.isEmpty())
        return;
    // The GUID alone decides, whatever the block's type; a block with fewer
    // pins than taken by position changes nothing.
    const ZT_Logic_Block_Ref r = zt_find_logic_block(host(), m_str_guid_logic);
    if (!r.block || r.block->m_list_io_input.size() < k_block_shape.inputs
        || r.block->m_list_io_output.size() < k_block_shape.outputs)
        return;
    // Inputs 0 to 2 go to addresses 0 to 2, and outputs 0 and 1 to addresses 3 and 4.
    zt_copy_pin_addresses(this, r.block->m_list_io_input, 0, 0, 3);
    zt_copy_pin_addresses(this, r.block->m_list_io_output, 0, 3, 2);
    // The addresses have just changed, so the page has to index them again for incoming values to
    // find this control.
    zt_telegram_keys_changed(this);
    if (classic_only_selected(this))
        property_panel_show(this, false);
}

// Places the circle and the text. The compact view gives both the whole control, so the text lies
// over the circle; otherwise the left three quarters hold the text and the right quarter the
// circle. At 200 x 40 the quarter is 50 wide, the square side m is 40 and the margin r is 4: the
// circle gets (159, 4, 32, 32) and the text (4, 4, 142, 32).
void CZT_Gui_Control_Alarmanzeige::update_layout(QSize size)
{
    float W, H, T, a0, aw;
    if (m_view == 1) {
        W = float(width());
        H = float(height());
        T = W;
        a0 = 0;
        aw = W;
    } else {
        W = float(size.width());
        H = float(size.height());
        T = 0.75f * W;
        a0 = 0.75f * W;
        aw = 0.25f * W;
    }
    const float m = qMin(aw, H);
    const float r = 0.1f * m;
    m_rect_state = QRectF(a0 + aw / 2 - m / 2 + r, H / 2 - m / 2 + r, m - 2 * r, m - 2 * r);
    m_rect_text = QRectF(r, r, T - 2 * r, H - 2 * r);
}

int CZT_Gui_Control_Alarmanzeige::status_code(double status)
{
    // Written as a negated range so that NaN fails it too, and tested before the cast because
    // converting an out-of-range double to int is undefined. Truncation makes -0.5 a 0 and 2.9 a
    // 2; 3 gives -1.
    if (!(status > -1.0 && status < 3.0))
        return -1;
    return int(std::trunc(status));
}

QString CZT_Gui_Control_Alarmanzeige::shown_text() const
{
    // The count follows the title with no separator: "ALM" and 3 give "ALM3".
    return m_show_count ? m_str_title + alarm_count_text(m_alarm_count) : m_str_title;
}

QRectF CZT_Gui_Control_Alarmanzeige::painted_text_area() const
{
    if (m_view == 1)
        return m_rect_text;
    // Moves the left edge 5 pixels in while the right edge stays, so (4, 4, 142, 32) becomes (9,
    // 4, 137, 32).
    return QRectF(m_rect_text.adjusted(5, 0, 0, 0).toRect());
}

void CZT_Gui_Control_Alarmanzeige::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    if (index == 3) {
        // An alarm that stood before the page was built turns no page.
        if (m_change_page && !restoring_values() && status_code(m_alarm_status) != 1 && status_code(value) == 1 && m_container) {
            const QString page = QString::fromUtf8(m_container->m_page.m_str_guid);
            host()->go_page_by_guid(page, page);
        }
        // Stored after the comparison above, which still needs the previous status.
        m_alarm_status = value;
    } else if (index == 4) {
        m_alarm_count = value;
    }
}

void CZT_Gui_Control_Alarmanzeige::show_options()
{
    if (m_popup)
        m_popup->show_popup(true, m_popup->size_fraction(), m_popup->square());
}

void CZT_Gui_Control_Alarmanzeige::on_click(QPoint pos)
{
    // Tests the square around the circle, so its corners react as well.
    if (!m_rect_state.contains(QPointF(pos)))
        return;
    // Set before opening, so the pin entry takes the popup's colours.
    m_pin_gate->set_colors(m_color_popup_title, m_color_popup_bg, m_color_popup_fg);
    m_pin_gate->open([this] { show_options(); });
}

void CZT_Gui_Control_Alarmanzeige::take_address_name(ZT_Addr_Db *entry)
{
    const QString name = classic_take_name(this, entry, {0});
    if (name.isEmpty())
        return;
    // Shown as it came from the address; the next apply_properties() runs the stored parameter
    // through translation and unescaping.
    m_str_title = name;
    update();
}

QList<ZT_Logic_Link_Entry> CZT_Gui_Control_Alarmanzeige::link_entries() const
{
    return logic_link_entries(host(), k_alarm_logic_type, QString::fromUtf8(m_str_guid_logic), true);
}

void CZT_Gui_Control_Alarmanzeige::apply_link_choice(const QString &data)
{
    // An empty choice changes nothing, and the page is not marked modified.
    if (data.isEmpty())
        return;
    // A record may hold fewer parameters; padding it to 12 entries makes index 11 writable below.
    while (m_record.m_list_param.size() <= 11)
        m_record.m_list_param.append(ZT_GUI_Control::_param());
    // Unlinking clears the GUID in the member and in the record but keeps the addresses copied
    // earlier.
    if (data == QLatin1String(k_logic_link_unlink)) {
        m_str_guid_logic.clear();
        m_record.m_list_param[11].m_str_value.clear();
    } else {
        m_str_guid_logic = data.toUtf8();
        m_record.m_list_param[11].m_str_value = m_str_guid_logic;
        load_block();
    }
    classic_link_chosen(this);
}

void CZT_Gui_Control_Alarmanzeige::show_link_menu()
{
    host()->sync_logic_editor();
    int blocks = 0;
    const QList<ZT_Logic_Link_Entry> entries =
        logic_link_entries(host(), k_alarm_logic_type, QString::fromUtf8(m_str_guid_logic), true, &blocks);
    // With no block of this type there is nothing to offer, so a notice replaces the menu.
    if (blocks == 0) {
        // clang-format off
        classic_show_notice(this, tr("Keine Logiken von Typ Alarmanzeige vorhanden. Legen Sie zuerst Logiken vom Typ Alarmanzeige an um diese dann mit Bedienelemente zu verknüpfen."));
        // clang-format on
        return;
    }
    QMenu *menu = build_logic_link_menu(entries, this);
    const QString chosen = run_logic_link_menu(menu);
    // The choice is a string of its own, so the menu can go before it is applied.
    delete menu;
    apply_link_choice(chosen);
}

void CZT_Gui_Control_Alarmanzeige::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control::mousePressEvent(event);
    // Linking is an editing step, so the menu stays closed in play mode and in the operator
    // window.
    if (host()->editor() && !host()->play() && event->button() == Qt::RightButton)
        show_link_menu();
}

void CZT_Gui_Control_Alarmanzeige::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control::resizeEvent(event);
    // Both rectangles depend on the size and serve painting as well as the click test.
    update_layout(size());
}

void CZT_Gui_Control_Alarmanzeige::draw_state(QPainter &p)
{
    p.save();
    const int code = status_code(m_alarm_status);
    // Without a valid code the caller's pen and brush stay in force, so the circle is drawn
    // without a state colour. Codes 0, 1 and 2 select no alarm, alarm pending and alarm was
    // pending.
    if (code >= 0) {
        const QColor c = code == 0 ? m_color_no_alarm : (code == 1 ? m_color_alarm : m_color_alarm_was);
        p.setBrush(c);
        p.setPen(QPen(c, 2, Qt::SolidLine));
    }
    p.drawEllipse(m_rect_state);
    p.restore();
}

void CZT_Gui_Control_Alarmanzeige::draw_view_horizontal(QPainter &p)
{
    p.save();
    if (m_record.m_transparenz > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_color_bg);
        p.drawRect(rect());
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(m_color_bg.lighter(150), 2, Qt::SolidLine));
    draw_border(p, m_color_bg, 2, 2);
    draw_state(p);
    // Text is drawn fully opaque, whatever opacity was set for the background.
    p.setOpacity(1.0);
    p.setFont(m_font);
    p.setPen(QPen(m_color_fg, 1));
    draw_text_at(p, shown_text(), painted_text_area().toRect(), m_record.m_align, 0, 0);
    p.restore();
}

void CZT_Gui_Control_Alarmanzeige::draw_view_compact(QPainter &p)
{
    p.save();
    if (m_record.m_transparenz > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_color_bg);
        p.drawRect(rect());
    }
    draw_state(p);
    p.setOpacity(1.0);
    p.setFont(m_font);
    p.setPen(QPen(m_color_fg, 1));
    // Centred over the circle; unlike the horizontal view this ignores the record's alignment.
    p.drawText(painted_text_area(), Qt::AlignCenter, shown_text());
    p.restore();
}

void CZT_Gui_Control_Alarmanzeige::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        begin_control_paint(p, m_color_bg);
        p.setFont(m_font);
        if (m_view == 0)
            draw_view_horizontal(p);
        else if (m_view == 1)
            draw_view_compact(p);
    }
    CZT_Gui_Control::paintEvent(event);
}

CZT_Gui_Control_Alarmanzeige_Popup_Opt::CZT_Gui_Control_Alarmanzeige_Popup_Opt(CZT_Gui_Control_Alarmanzeige *owner)
    : CZT_Gui_Control_Popup_Base(owner), m_alarm(owner)
{
}

// Both reset buttons span a full row of the 6 x 6 grid, and the quit button takes the two middle
// columns of row 5. Painting and hit testing use these same rectangles, so they cannot drift
// apart.
void CZT_Gui_Control_Alarmanzeige_Popup_Opt::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base::layout_frame(size);
    set_grid(6, 6, 10.0f);
    m_rect_reset_alarm = cell_rect_f(0, 0, 1, 6, -1);
    m_rect_reset_count = cell_rect_f(1, 0, 1, 6, -1);
    m_rect_quit = cell_rect_f(5, 2, 1, 2, 15.0f);
}

void CZT_Gui_Control_Alarmanzeige_Popup_Opt::paintEvent(QPaintEvent *event)
{
    (void)event;
    // m_alarm points to the owner, so this check has to come before it is used.
    if (!owner())
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw_frame(&p, m_alarm->m_color_popup_title, m_alarm->m_color_popup_bg, m_alarm->m_str_title);
    const QRectF rects[] = {m_rect_reset_alarm, m_rect_reset_count, m_rect_quit};
    // Same order as rects; the loop pairs them by index.
    const QString texts[] = {tr("Alarm Rücksetzen"), tr("Alarm Zähler Rücksetzen"), tr("Beenden")};
    for (int i = 0; i < 3; ++i)
        draw_button_f(&p, rects[i], m_alarm->m_color_popup_bg, m_alarm->m_color_popup_fg, m_alarm->m_color_popup_fg,
                      texts[i], false, 2, 6);
}

void CZT_Gui_Control_Alarmanzeige_Popup_Opt::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base::mouseReleaseEvent(event);
    if (!owner())
        return;
    const QPointF at(event->pos());
    // Writing 0, 1, 0 produces a rising edge even when the link already stood at 1, and leaves it
    // at 0 for the next press.
    auto pulse = [this](unsigned link) {
        m_alarm->write_addr_value(link, 0);
        m_alarm->write_addr_value(link, 1);
        m_alarm->write_addr_value(link, 0);
    };
    if (m_rect_reset_alarm.contains(at)) {
        // Link 1 resets the alarm and link 2 below the counter, as declared in the control's
        // constructor.
        pulse(1);
        close_popup();
    } else if (m_rect_reset_count.contains(at)) {
        pulse(2);
        close_popup();
    } else if (m_rect_quit.contains(at)) {
        close_popup();
    }
    update();
}
