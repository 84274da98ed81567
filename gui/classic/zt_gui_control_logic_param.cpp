/*
 * Shows and edits one parameter of one logic block as a number in a value field. m_block_guid and
 * m_param_pos name the parameter, m_block is the control's copy of the block record, and m_field
 * holds the number as shown. load_block and on_message fill the copy and convert the stored text
 * into the shown number. Steps and keypad entries change the shown number and end in send_value,
 * which converts it back, writes it to the copy and to the project, and sends the record. In the
 * editor, a right click with play off opens a menu that replaces the link.
 */
#include "gui/classic/zt_gui_control_logic_param.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/classic/zt_gui_classic_logic_link.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_value_scaling.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {

// Has to equal the context written in the QT_TRANSLATE_NOOP rows below, since Qt finds a
// translation by context and source text together.
const char k_logic_param_ctx[] = "CZT_Gui_Control_Logic_Param";

// The second number of a row is the index that get_param takes in apply_properties. Renumbering a
// row means changing it there, in property_rows and in apply_menu_choice, which writes 0, 14 and
// 15 directly. The last column is the default, kept as text.
const ZT_Classic_Param_Decl k_logic_param_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Überschrift"), "Parameter"},
    {2, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Breite Text"), "55"},
    {1, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Text anzeigen"), "1"},
    {1, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Buttons anzeigen"), "0"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Hintergrund"), "191919"},
    {6, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Hintergrund innen"), "2d2d2d"},
    {6, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Schrift außen"), "00ff00"},
    {6, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Schrift innen"), "FFFFFF"},
    {2, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Minimum"), "0"},
    {2, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Maximum"), "0"},
    {2, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Schrittweite"), "1"},
    {2, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Faktor"), "1"},
    {2, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Offset"), "0"},
    {4, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Format"), "%.1f"},
    {5, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "ID"), ""},
    {2, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_Logic_Param", "Num Param"), "0"},
};

} // namespace

CZT_Gui_Control_Logic_Param::CZT_Gui_Control_Logic_Param(CZT_Gui_Control_Container *container,
                                                         const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record), m_field(this)
{
    classic_declare_params(this, k_logic_param_ctx, k_logic_param_params);
    // Raised to the minimum, then lowered to the maximum: the maximum wins.
    m_field.m_limit_order = ZT_Limit_Order::Max_Last;
}

void CZT_Gui_Control_Logic_Param::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_field.m_caption = classic_shown_text(this, get_param(0));
    m_field.m_caption_percent = classic_leading_int(get_param(1));
    m_field.m_show_caption = classic_leading_int(get_param(2)) != 0;
    m_field.m_show_buttons = classic_leading_int(get_param(3)) != 0;
    m_color_bg = parse_color_hex(get_param(4));
    m_field.m_color_box = parse_color_hex(get_param(5));
    m_field.m_color_caption = parse_color_hex(get_param(6));
    m_field.m_color_text = parse_color_hex(get_param(7));
    m_field.m_min = classic_whole_number(get_param(8));
    m_field.m_max = classic_whole_number(get_param(9));
    m_field.m_step = classic_whole_number(get_param(10));
    m_factor = classic_leading_number(get_param(11));
    m_offset = classic_leading_number(get_param(12));
    m_format = get_param(13);
    m_block_guid = get_param(14).toUtf8();
    m_param_pos = classic_leading_int(get_param(15));
    // Comes after the link, the offset and the factor are read: load_block searches by
    // m_block_guid, and take_param_value needs the position and both scaling values.
    load_block();
    m_field.layout(width(), height());
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Logic_Param::property_rows() const
{
    QList<ZT_Property_Row> rows;
    const QString look = tr("Darstellung");
    rows.append(ZT_Property_Row(look, 0));
    ZT_Property_Row width(look, 1, ZT_Property_Editor::Spinbox);
    width.min = 0;
    width.max = 100;
    width.decimals = 0;
    width.suffix = QStringLiteral(" %");
    rows.append(width);
    classic_add_rows(rows, look, {2, 3, 4, 5, 6, 7});
    // Parameters 14 and 15 get no row, because the link is made through the menu and not typed.
    classic_add_rows(rows, tr("Wert"), {8, 9, 10, 11, 12, 13});
    return rows;
}

void CZT_Gui_Control_Logic_Param::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

// An empty GUID in m_block means that no linked block was found, so this checks the loaded record
// and not just the link. Positions count from 0: with 4 parameters, 0 to 3 pass and 4 fails.
bool CZT_Gui_Control_Logic_Param::param_valid() const
{
    return !m_block.m_str_guid.isEmpty() && m_param_pos >= 0 && m_param_pos < m_block.m_list_param.size();
}

// Converts the stored text with offset and factor; send_value goes the other way with
// zt_value_to_bus. Unlike param_valid this asks for no GUID. With a position outside the list the
// field keeps its previous number.
void CZT_Gui_Control_Logic_Param::take_param_value()
{
    if (m_param_pos < 0 || m_param_pos >= m_block.m_list_param.size())
        return;
    const double stored = classic_whole_number(QString::fromUtf8(m_block.m_list_param[m_param_pos].m_str_value));
    m_field.m_value = zt_value_from_bus(stored, m_offset, m_factor);
}

void CZT_Gui_Control_Logic_Param::load_block()
{
    host()->sync_logic_editor();
    // Cleared first, so that an empty GUID or a block that is not found leaves nothing of the
    // block linked before, and send_value has no target. The number in m_field is not reset.
    m_block = ZT_LOGIC_Control();
    if (m_block_guid.isEmpty())
        return;
    const ZT_Logic_Block_Ref r = zt_find_logic_block(host(), m_block_guid);
    if (!r.block)
        return;
    // A separate copy of the project's record, which is why send_value and on_message have to
    // write a changed parameter to the project as well.
    m_block = *r.block;
    take_param_value();
}

// Both callers check param_valid first, so the GUID is not empty and the position is not negative
// here. The upper end is tested again because the project's list may be shorter than the one in
// m_block.
void CZT_Gui_Control_Logic_Param::store_param_in_project(const QByteArray &text)
{
    ZT_LOGIC_Page_List *pages = host()->project_logic_pages();
    if (!pages)
        return;
    for (ZT_LOGIC_Page &page : *pages)
        if (ZT_LOGIC_Control *b = page.find_control(m_block.m_str_guid)) {
            if (m_param_pos < b->m_list_param.size())
                b->m_list_param[m_param_pos].m_str_value = text;
            // The first block with the GUID ends the search, even if its list was too short to
            // take the text.
            return;
        }
}

void CZT_Gui_Control_Logic_Param::send_value()
{
    if (!param_valid())
        return;
    // Limited before the conversion: minimum and maximum apply to the shown number, not to the
    // stored one.
    m_field.m_value = m_field.limited(m_field.m_value);
    const QByteArray text = ZT_Keypad_Reader::full_text(zt_value_to_bus(m_field.m_value, m_offset, m_factor)).toUtf8();
    // Has to precede serialize below, which sends the whole block record and not just this
    // parameter.
    m_block.m_list_param[m_param_pos].m_str_value = text;
    store_param_in_project(text);
    host()->send_text(zt_msg::k_logic_block_param, m_block.serialize());
}

void CZT_Gui_Control_Logic_Param::step_value(double delta)
{
    // A step that the field reports as not taken sends nothing.
    if (!param_valid() || !m_field.step(delta))
        return;
    send_value();
}

void CZT_Gui_Control_Logic_Param::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (msg && (msg->id == zt_msg::k_logic_block || msg->id == zt_msg::k_logic_block_param)) {
        ZT_LOGIC_Control rec(zt_msg_text(msg, data));
        // Two empty GUIDs are equal: an unlinked control shows the value of a
        // record without a GUID (and still sends nothing).
        if (rec.m_str_guid == m_block_guid) {
            // The received record replaces the whole copy, so a later send_value carries the
            // received values of the block's other parameters and not older ones.
            m_block = rec;
            take_param_value();
            // param_valid keeps a record without a GUID away from the project. Just the shown
            // parameter is stored there; the others change in m_block alone.
            if (param_valid())
                store_param_in_project(m_block.m_list_param[m_param_pos].m_str_value);
            update();
        }
    }
    CZT_Gui_Control::on_message(msg, data);
}

void CZT_Gui_Control_Logic_Param::on_click(QPoint pos)
{
    // Without a valid parameter the keypad does not open and no step is taken, as there would be
    // no target for the value.
    if (!param_valid())
        return;
    switch (m_field.area_at(pos)) {
    case ZT_Classic_Value_Field::Area_Minus:
        step_value(-m_field.m_step);
        break;
    case ZT_Classic_Value_Field::Area_Plus:
        step_value(m_field.m_step);
        break;
    case ZT_Classic_Value_Field::Area_Box:
        m_field.open_keypad(this, &CZT_Gui_Control_Logic_Param::slot_keyboard_ok);
        break;
    case ZT_Classic_Value_Field::Area_None:
        break;
    }
}

void CZT_Gui_Control_Logic_Param::slot_keyboard_ok()
{
    m_field.take_keypad_entry();
    // The link or the record may have changed while the keypad was open, so it matters that
    // send_value checks param_valid again; it also limits the entry.
    send_value();
    update();
}

void CZT_Gui_Control_Logic_Param::take_address_name(ZT_Addr_Db *entry)
{
    const QString name = classic_take_name(this, entry, {0});
    if (name.isEmpty())
        return;
    // The shown caption is a copy of parameter 0 and does not follow it by itself.
    m_field.m_caption = name;
    update();
}

QString CZT_Gui_Control_Logic_Param::value_text() const
{
    // Without a linked block the last value shows; a linked block whose
    // parameter list lacks the position shows nothing.
    if (!m_block.m_str_guid.isEmpty() && !param_valid())
        return QString();
    return format_number(m_field.m_value, m_format, true, 1.0, 0.0, 17);
}

ZT_Logic_Param_Menu CZT_Gui_Control_Logic_Param::menu_model() const
{
    return logic_param_menu(host(), m_block_guid, m_param_pos);
}

void CZT_Gui_Control_Logic_Param::apply_menu_choice(const QString &data)
{
    if (data.isEmpty())
        return;
    // The record may hold fewer parameters than the control declares, and indexes 0, 14 and 15 are
    // written directly below. A list of 3 entries gets 13 more, up to 16.
    while (m_record.m_list_param.size() <= 15)
        m_record.m_list_param.append(ZT_GUI_Control::_param());
    if (data == QLatin1String(k_logic_param_take_name)) {
        const ZT_Logic_Block_Ref r = zt_find_logic_block(host(), m_block_guid);
        if (r.block && m_param_pos >= 0 && m_param_pos < r.block->m_list_param.size()) {
            const QByteArray name = r.block->m_list_param[m_param_pos].m_str_name;
            // The record takes the name as the block stores it, while the caption shows it
            // unescaped.
            m_record.m_list_param[0].m_str_value = name;
            m_field.m_caption = unescape_text(QString::fromUtf8(name));
        }
    } else {
        int pos = 0;
        QByteArray guid;
        if (!parse_logic_param_choice(data, &pos, &guid))
            return;
        // The members take the link at once because load_block reads them and not the record;
        // entries 14 and 15 of the record keep the same choice.
        m_param_pos = pos;
        m_block_guid = guid;
        m_record.m_list_param[14].m_str_value = guid;
        m_record.m_list_param[15].m_str_value = QByteArray::number(pos);
        load_block();
    }
    classic_link_chosen(this);
}

void CZT_Gui_Control_Logic_Param::show_pick_menu()
{
    host()->sync_logic_editor();
    QMenu *menu = build_logic_param_menu(menu_model(), this);
    const QString chosen = run_logic_link_menu(menu);
    // The choice is a string of its own, so the menu can go before it is applied. Without the
    // delete, each right click would leave a menu behind until the control, its parent, is
    // destroyed.
    delete menu;
    apply_menu_choice(chosen);
}

void CZT_Gui_Control_Logic_Param::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control::mousePressEvent(event);
    if (host()->editor() && !host()->play() && event->button() == Qt::RightButton)
        show_pick_menu();
}

void CZT_Gui_Control_Logic_Param::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control::resizeEvent(event);
    m_field.layout(width(), height());
}

void CZT_Gui_Control_Logic_Param::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints, since Qt allows one
        // active painter on a widget at a time.
        QPainter p(this);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // m_transparenz is a percentage of opacity: 25 paints the background at 0.25, 100 paints
        // it solid, and below 1 it is left out.
        p.setOpacity(m_record.m_transparenz / 100.0);
        if (m_record.m_transparenz >= 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(m_color_bg);
            p.drawRect(rect());
        }
        p.setOpacity(1.0);
        m_field.paint(p, value_text());
    }
    CZT_Gui_Control::paintEvent(event);
}
