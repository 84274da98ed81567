/*
 * Turns GUI pages and their controls into record texts and back, and into XML. Each record fills
 * its members from its text in parse and writes them in the same field order in serialize, while
 * the base class carries along the fields it does not know. A page holds its controls in a list
 * that its own text does not contain; the add_or_update functions place them there, matching by
 * guid. The page list functions at the end find a page first and then hand the control to it.
 */
#include "model/zt_gui_page.h"

#include "model/zt_gui_types.h"

#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

// strtoul with base 16 on a 32-bit unsigned long; an overflow gives all
// 32 bits set.
uint32_t hex_to_u32(const QByteArray &text)
{
    return zt_strtoul32(text.constData(), text.size(), 16);
}

// The background colour as the frame colour's default: "%06lx" of the number.
QByteArray normalised_colour(const QByteArray &text)
{
    char buf[16];
    // Six is a minimum width: "FF8000" comes back as "ff8000" and "ff" as "0000ff", while a
    // saturated number gives eight digits, which buf still holds.
    const int n = std::snprintf(buf, sizeof buf, "%06x", unsigned(hex_to_u32(text)));
    return QByteArray(buf, n);
}

QByteArray addr_text(const ZT_Addr &addr)
{
    return format_addr_text(addr, '/');
}

void gui_page_end_line(QTextStream &out)
{
    out << '\n';
    // Hands each finished line to the device at once instead of leaving it in the stream's buffer.
    out.flush();
}

} // namespace

// ---------------------------------------------------------------- control

const QByteArray &ZT_GUI_Control::default_font()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const QByteArray font = QByteArrayLiteral("Arial,10,-1,0");
    return font;
}

const QByteArray &ZT_GUI_Page::default_colour()
{
    static const QByteArray colour = QByteArrayLiteral("ffffff");
    return colour;
}

ZT_GUI_Control::ZT_GUI_Control()
{
    keep_unknown_fields();
}

ZT_GUI_Control::ZT_GUI_Control(const QByteArray &text)
    : ZT_Data(text)
{
    // Must come before the parse, which notes unread fields only when this flag is set; otherwise
    // the next serialize would lose them.
    keep_unknown_fields();
    // The parse starts here because a base constructor cannot reach this class's override of
    // parse.
    parse_indexed();
}

QByteArray ZT_GUI_Control::serialize()
{
    // Measured before the old text gives up its buffer: 1000 bytes ask for 1064, 300 bytes for the
    // minimum of 512. From the next line until take(), m_text must not be read; the fields come
    // from the members alone.
    const int expected = std::max(m_text.size() + 64, 512);
    ZT_Text_Writer t(std::move(m_text), expected);
    t.field("m_typ", m_typ);
    t.field("m_activ", m_activ);
    t.field("m_x", m_x);
    t.field("m_y", m_y);
    t.field("m_width", m_width);
    t.field("m_height", m_height);
    t.field("m_transparenz", m_transparenz);
    t.field("m_str_font", m_str_font);
    t.field("m_align", m_align);
    t.field("m_text_offs_x", m_text_offs_x);
    t.field("m_text_offs_y", m_text_offs_y);
    t.field("m_str_guid", m_str_guid);
    t.field("m_str_guid_parent_page", m_str_guid_parent_page);
    t.field("m_str_guid_parent_control", m_str_guid_parent_control);
    t.field("m_str_name", m_str_name);
    addr_field(t, "m_addr_disable", m_addr_disable);
    addr_field(t, "m_addr_hide", m_addr_hide);
    for (int i = 0; i < m_list_addr.size(); ++i) {
        // The marker tells parse that entry i exists, so an entry with an empty value still keeps
        // its place. The arguments are value, then index: entry 2 is written as key
        // "m_list_addr.addr.m_use_it_2" with value 1.
        t.field("m_list_addr.addr.m_use_it", 1, i);
        addr_field(t, "m_list_addr.addr.m_addr", m_list_addr.at(i).m_addr, i);
    }
    for (int i = 0; i < m_list_param.size(); ++i) {
        t.field("m_list_param.m_use_it", 1, i);
        t.field("m_list_param.m_str_value", m_list_param.at(i).m_str_value, i);
    }
    m_text = t.take();
    // Works on m_text, so it has to follow take() and precede the return.
    merge_kept_fields();
    return m_text;
}

// Reads in the order serialize writes, which lets the shared cursor move forward only. A new field
// belongs at the same place in both methods.
void ZT_GUI_Control::parse()
{
    m_typ = get_int("m_typ", 0);
    m_activ = get_int("m_activ", 1);
    m_x = get_int("m_x", 0);
    m_y = get_int("m_y", 0);
    m_width = get_int("m_width", 100);
    m_height = get_int("m_height", 30);
    m_transparenz = get_int("m_transparenz", 100);
    m_str_font = get_string("m_str_font", default_font());
    m_align = get_int("m_align", 132);
    m_text_offs_x = get_int("m_text_offs_x", 0);
    m_text_offs_y = get_int("m_text_offs_y", 0);
    m_str_guid = get_string("m_str_guid", QByteArray());
    m_str_guid_parent_page = get_string("m_str_guid_parent_page", QByteArray());
    m_str_guid_parent_control = get_string("m_str_guid_parent_control", QByteArray());
    m_str_name = get_string("m_str_name", QByteArray());
    m_addr_disable = read_addr_field(*this, "m_addr_disable");
    m_addr_hide = read_addr_field(*this, "m_addr_hide");

    // Emptied first, since parse can run again on a record that already has entries.
    m_list_addr.clear();
    for (int i = 0; i < k_max_addr; ++i) {
        // The first index without a marker ends the list, so entries must be numbered from 0
        // without gaps. Any marker value from 0 up counts as an entry; only the default -1 or
        // another negative number stops the loop, as does the k_max_addr bound.
        if (get_int("m_list_addr.addr.m_use_it", -1, i) < 0)
            break;
        // Reserved only once an entry is known to exist, so a control without addresses allocates
        // nothing here.
        if (i == 0)
            m_list_addr.reserve(4);
        _addr a;
        a.m_addr = read_addr_field(*this, "m_list_addr.addr.m_addr", i);
        m_list_addr.append(std::move(a));
    }

    m_list_param.clear();
    for (int i = 0; i < k_max_param; ++i) {
        if (get_int("m_list_param.m_use_it", -1, i) < 0)
            break;
        if (i == 0)
            m_list_param.reserve(4);
        _param p;
        p.m_str_value = get_string("m_list_param.m_str_value", QByteArray(), i);
        m_list_param.append(std::move(p));
    }
}

void ZT_GUI_Control::write_xml(QTextStream &out)
{
    const char *type_name = gui_type_name(m_typ);
    out << "\t\t\t<gui_control ";
    xml_attr(out, "id", m_typ);
    xml_attr(out, "type", QByteArray(type_name ? type_name : ""));
    // A missing attribute means 0 here, whereas a missing m_activ field in the record text is read
    // as 1.
    if (m_activ != 0)
        xml_attr(out, "active", m_activ);
    xml_attr(out, "x", m_x);
    xml_attr(out, "y", m_y);
    xml_attr(out, "width", m_width);
    xml_attr(out, "height", m_height);
    xml_attr(out, "transparent", m_transparenz);
    xml_attr(out, "font", m_str_font);
    xml_attr(out, "align", m_align);
    if (m_text_offs_x != 0)
        xml_attr(out, "text_offs_x", m_text_offs_x);
    if (m_text_offs_y != 0)
        xml_attr(out, "text_offs_y", m_text_offs_y);
    xml_attr(out, "guid", m_str_guid);
    xml_attr(out, "guid_parent_page", m_str_guid_parent_page);
    if (!m_str_guid_parent_control.isEmpty())
        xml_attr(out, "guid_parent_control", m_str_guid_parent_control);
    if (!m_str_name.isEmpty())
        xml_attr(out, "name", m_str_name);
    xml_attr(out, "addr_disable", addr_text(m_addr_disable));
    xml_attr(out, "addr_hide", addr_text(m_addr_hide));
    out << ">";
    gui_page_end_line(out);

    for (int i = 0; i < m_list_addr.size(); ++i) {
        out << "\t\t\t\t<addr ";
        xml_attr(out, "idx", i);
        xml_attr(out, "addr", addr_text(m_list_addr.at(i).m_addr));
        out << "/>";
        gui_page_end_line(out);
    }
    for (int i = 0; i < m_list_param.size(); ++i) {
        const QByteArray &value = m_list_param.at(i).m_str_value;
        // Empty parameters are skipped but idx stays the list position: "a", "", "b" goes out with
        // idx 0 and 2, so a reader must not count elements.
        if (value.isEmpty())
            continue;
        out << "\t\t\t\t<par ";
        xml_attr(out, "idx", i);
        xml_attr(out, "addr", value);
        out << "/>";
        gui_page_end_line(out);
    }
    out << "\t\t\t</gui_control>";
    gui_page_end_line(out);
}

// ---------------------------------------------------------------- page

ZT_GUI_Page::ZT_GUI_Page()
{
    keep_unknown_fields();
}

ZT_GUI_Page::ZT_GUI_Page(const QByteArray &text)
    : ZT_Data(text)
{
    keep_unknown_fields();
    parse_indexed();
}

// Writes the page's own fields only; the controls in m_list_control are not part of this text and
// have to be serialized separately.
QByteArray ZT_GUI_Page::serialize()
{
    const int expected = std::max(m_text.size() + 64, 512);
    ZT_Text_Writer t(std::move(m_text), expected);
    t.field("m_page_orientation", m_page_orientation);
    t.field("m_str_guid", m_str_guid);
    t.field("m_str_caption", m_str_caption);
    t.field("m_str_users", m_str_users);
    t.field("m_str_bg_color", m_str_bg_color);
    t.field("m_str_frame_color", m_str_frame_color);
    t.field("m_str_image_bg", m_str_image_bg);
    t.field("m_str_image_icon", m_str_image_icon);
    t.field("m_align", m_align);
    t.field("m_zoom_to_page", m_zoom_to_page);
    t.field("m_keep_aspect", m_keep_aspect);
    t.field("m_width", m_width);
    t.field("m_height", m_height);
    t.field("m_width_virt", m_width_virt);
    t.field("m_height_virt", m_height_virt);
    m_text = t.take();
    merge_kept_fields();
    return m_text;
}

void ZT_GUI_Page::parse()
{
    m_page_orientation = get_int("m_page_orientation", 0);
    m_str_guid = get_string("m_str_guid", QByteArray());
    m_str_caption = get_string("m_str_caption", QByteArray());
    m_str_users = get_string("m_str_users", QByteArray());
    m_str_bg_color = get_string("m_str_bg_color", default_colour());
    // Needs m_str_bg_color read first: a page with background "FF8000" and no frame colour gets
    // the frame "ff8000".
    m_str_frame_color = get_string("m_str_frame_color", normalised_colour(m_str_bg_color));
    m_str_image_bg = get_string("m_str_image_bg", QByteArray());
    m_str_image_icon = get_string("m_str_image_icon", QByteArray());
    m_align = get_int("m_align", 0);
    m_zoom_to_page = get_int("m_zoom_to_page", 0);
    m_keep_aspect = get_int("m_keep_aspect", 0);
    m_width = get_int("m_width", 1024);
    m_height = get_int("m_height", 576);
    // m_width must already be read, as it is both the default and the lower limit: width 1024 with
    // a stored virtual width of 800 gives 1024. The height below follows the same rule.
    m_width_virt = get_int("m_width_virt", m_width);
    if (m_width_virt < m_width)
        m_width_virt = m_width;
    m_height_virt = get_int("m_height_virt", m_height);
    if (m_height_virt < m_height)
        m_height_virt = m_height;
}

// Writes the opening tag only. The caller adds the controls and the closing gui_page tag.
void ZT_GUI_Page::write_xml(QTextStream &out)
{
    out << "\t\t<gui_page ";
    xml_attr(out, "orientation", m_page_orientation);
    xml_attr(out, "guid", m_str_guid);
    xml_attr(out, "caption", m_str_caption);
    if (!m_str_users.isEmpty())
        xml_attr(out, "users", m_str_users);
    xml_attr(out, "bg_color", m_str_bg_color);
    xml_attr(out, "frame_color", m_str_frame_color);
    if (!m_str_image_bg.isEmpty())
        xml_attr(out, "image_bg", m_str_image_bg);
    if (!m_str_image_icon.isEmpty())
        xml_attr(out, "image_icon", m_str_image_icon);
    xml_attr(out, "align", m_align);
    if (m_zoom_to_page != 0)
        xml_attr(out, "zoom_to_page", m_zoom_to_page);
    if (m_keep_aspect != 0)
        xml_attr(out, "keep_aspect", m_keep_aspect);
    xml_attr(out, "width", m_width);
    xml_attr(out, "height", m_height);
    // Left out when equal, matching parse, where a missing virtual size takes the real one.
    if (m_width_virt != m_width)
        xml_attr(out, "width_virt", m_width_virt);
    if (m_height_virt != m_height)
        xml_attr(out, "height_virt", m_height_virt);
    out << ">";
    gui_page_end_line(out);
}

// Member pointers, the real sizes before the virtual ones, so a caller can treat all four in one
// loop through page.*field.
const std::array<ZT_GUI_Page::Size_Field, 4> &ZT_GUI_Page::size_fields()
{
    static const std::array<Size_Field, 4> fields = {&ZT_GUI_Page::m_width, &ZT_GUI_Page::m_height,
                                                     &ZT_GUI_Page::m_width_virt, &ZT_GUI_Page::m_height_virt};
    return fields;
}

ZT_GUI_Control *ZT_GUI_Page::find_control(const QByteArray &guid)
{
    return zt_find_by_guid(m_list_control, guid);
}

// A known guid keeps its place in the list and takes over the given control's serialized text.
// Empty guids match each other too, so a second control without a guid overwrites the first.
void ZT_GUI_Page::add_or_update_control(const ZT_GUI_Control &control)
{
    zt_add_or_update_by_guid(m_list_control, control);
}

// The move pays off only for a new guid; for a known one the control is copied and serialized as
// in the overload above.
void ZT_GUI_Page::add_or_update_control(ZT_GUI_Control &&control)
{
    zt_add_or_update_by_guid(m_list_control, std::move(control));
}

// ---------------------------------------------------------------- page list

ZT_GUI_Page *find_gui_page(ZT_GUI_Page_List &pages, const QByteArray &guid)
{
    return zt_find_by_guid(pages, guid);
}

// The controls go with their pages, so pointers obtained from find_gui_page or find_control are
// invalid afterwards.
void clear_gui_pages(ZT_GUI_Page_List &pages)
{
    pages.clear();
}

// Updating a known page passes on its serialized fields only, so controls held by the given page
// do not arrive with it.
void add_or_update_gui_page(ZT_GUI_Page_List &pages, const ZT_GUI_Page &page)
{
    zt_add_or_update_by_guid(pages, page);
}

void add_or_update_gui_control(ZT_GUI_Page_List &pages, const ZT_GUI_Control &control)
{
    ZT_GUI_Page *page = find_gui_page(pages, control.m_str_guid_parent_page);
    // A control whose parent page is not in the list is dropped without a report, so pages have to
    // be added before their controls.
    if (!page)
        return;
    page->add_or_update_control(control);
}
