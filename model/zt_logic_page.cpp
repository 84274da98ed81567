/*
 * Turns logic blocks and pages into record text and back, writes them as XML, and applies settings
 * and pin values that come from the controller. serialize() and parse() share the same keys; list
 * entries are told apart by index, and a list ends at the first index without a marker. A page's
 * text and XML cover its own fields but not its blocks, which have their own records and reach
 * their page through m_str_guid_parent_page. The pin helpers serve inputs and outputs alike, with
 * the keys passed in. Each constructor asks for unknown fields to be kept, so they survive a read
 * and a write.
 */
#include "model/zt_logic_page.h"

#include "model/zt_logic_types.h"

#include <QTextStream>
#include <QVarLengthArray>
#include <algorithm>

namespace {

const char k_script_name[] = "Script";

void logic_page_end_line(QTextStream &out)
{
    // Flushing after each line passes the text on at once, so the output is complete up to the
    // last finished line if a later step stops.
    out << '\n';
    out.flush();
}

// The pin's stored part: address and comment.
void append_pins(ZT_Text_Writer &t, const QVector<ZT_LOGIC_Control::_io> &pins, const char *use_key,
                 const char *addr_key, const char *comment_key)
{
    for (int i = 0; i < pins.size(); ++i) {
        const ZT_Addr_Db &db = pins.at(i).io;
        // The marker carries the list length: no count is stored, and read_pins() goes on only
        // while it finds one. Labels and values are not written.
        t.field(use_key, 1, i);
        addr_field(t, addr_key, db.address(), i);
        t.field(comment_key, db.m_str_comment, i);
    }
}

// Rebuilds the list from scratch, so labels and values of the old pins are lost. Reading first
// collects plain copies and only then creates the entries, because creating an entry disturbs the
// read position that the field lookups share.
void read_pins(const ZT_LOGIC_Control &rec, QVector<ZT_LOGIC_Control::_io> &pins, const char *use_key,
               const char *addr_key, const char *comment_key)
{
    struct Stored {
        ZT_Addr addr;
        QByteArray comment;
    };
    QVarLengthArray<Stored, 16> stored;
    for (int i = 0; i < ZT_LOGIC_Control::k_max_io; ++i) {
        // A missing marker reads as -1 and ends the list, so indexes must run without a gap: with
        // markers at 0, 1 and 3, two pins are read. A marker of 0 still counts as a pin.
        if (rec.get_int(use_key, -1, i) < 0)
            break;
        const ZT_Addr addr = read_addr_field(rec, addr_key, i);
        stored.append(Stored{addr, rec.get_string(comment_key, QByteArray(), i)});
    }
    // New entries rewind the shared cursor; keep the forward pass.
    const uint64_t cursor = g_record_read_cursor;
    pins.clear();
    pins.resize(stored.size());
    g_record_read_cursor = cursor;
    for (int i = 0; i < stored.size(); ++i) {
        pins[i].io.set_address(stored[i].addr);
        pins[i].io.m_str_comment = std::move(stored[i].comment);
    }
}

void write_pins(QTextStream &out, const QVector<ZT_LOGIC_Control::_io> &pins, const char *open)
{
    for (int i = 0; i < pins.size(); ++i) {
        const ZT_Addr_Db &db = pins.at(i).io;
        out << open;
        xml_attr(out, "idx", i);
        xml_attr(out, "addr", format_addr_text(db.address(), '/'));
        if (!db.m_str_comment.isEmpty())
            xml_attr(out, "comment", db.m_str_comment);
        out << "/>";
        logic_page_end_line(out);
    }
}

// Only pins the block already has are set; values at higher indexes are ignored. A pin whose value
// is missing from the text falls back to 0.0 rather than keeping its last value.
void take_values(const QByteArray &text, QVector<ZT_LOGIC_Control::_io> &pins, const char *key)
{
    for (int i = 0; i < pins.size(); ++i) {
        const QByteArray v = read_field(text, key, "0.0", i);
        const double value = zt_strtod(v.constData(), v.size());
        ZT_LOGIC_Control::_io &pin = pins[i];
        pin.m_value = value;
        pin.m_value_2 = value;
        // An entry without a data type keeps its value in the comment, which
        // on a pin is the address name or the connection name.
        if (pin.io.m_data_typ != 0)
            pin.io.set_value(value);
    }
}

// A script as CDATA (in what XML can carry); a "]]>" inside it closes one
// section and opens the next.
QByteArray cdata_body(const QByteArray &script)
{
    // "a]]>b" becomes "a]]" in the first section and ">b" in the next, so a parser joins them to
    // the original text. The replacement works on the cleaned text, so a terminator that cleaning
    // might leave behind is split as well.
    return replace_all(xml_clean_text(script), "]]>", "]]]]><![CDATA[>");
}

} // namespace

// ---------------------------------------------------------------- block

ZT_LOGIC_Control::ZT_LOGIC_Control()
{
    keep_unknown_fields();
}

ZT_LOGIC_Control::ZT_LOGIC_Control(const QByteArray &text)
    : ZT_Data(text)
{
    // Keeping is switched on before the fields are read, since unknown fields are noted during the
    // read. Reading happens here and not in the base constructor, where a virtual call would not
    // reach this class's parse() and its members would not exist yet.
    keep_unknown_fields();
    parse_indexed();
}

QByteArray ZT_LOGIC_Control::serialize()
{
    // Sized before m_text is moved into the writer, as the old length can't be relied on
    // afterwards. A text of 1000 bytes gives 1064, an empty one 512.
    const int expected = std::max(m_text.size() + 64, 512);
    ZT_Text_Writer t(std::move(m_text), expected);
    t.field("m_typ", m_typ);
    t.field("m_x", m_x);
    t.field("m_y", m_y);
    t.field("m_str_guid", m_str_guid);
    t.field("m_str_guid_parent_page", m_str_guid_parent_page);
    t.field("m_str_name", m_str_name);
    t.field("m_vke_typ", m_vke_typ);
    t.field("m_activ", m_activ);
    t.field("m_zykl_senden", m_zykl_senden);
    t.field("m_reread_outputs", m_reread_outputs);
    append_pins(t, m_list_io_input, "m_list_io_input.io.m_use_it", "m_list_io_input.io.m_addr",
                "m_list_io_input.io.m_str_comment");
    append_pins(t, m_list_io_output, "m_list_io_output.io.m_use_it", "m_list_io_output.io.m_addr",
                "m_list_io_output.io.m_str_comment");
    for (int i = 0; i < m_list_param.size(); ++i) {
        t.field("m_list_param.m_use_it", 1, i);
        t.field("m_list_param.m_str_name", m_list_param.at(i).m_str_name, i);
        t.field("m_list_param.m_str_value", m_list_param.at(i).m_str_value, i);
    }
    m_text = t.take();
    // Works on the finished m_text, so it has to follow take(); the returned text then includes
    // the kept fields.
    merge_kept_fields();
    return m_text;
}

// Fields are read in the order serialize() writes them, which suits the forward-moving read
// cursor. Keep both orders in step when adding a field.
void ZT_LOGIC_Control::parse()
{
    m_typ = get_int("m_typ", 0);
    m_x = get_int("m_x", 0);
    m_y = get_int("m_y", 0);
    m_str_guid = get_string("m_str_guid", QByteArray());
    m_str_guid_parent_page = get_string("m_str_guid_parent_page", QByteArray());
    m_str_name = get_string("m_str_name", QByteArray());
    m_vke_typ = get_int("m_vke_typ", 0);
    // A text without this field gives an active block, the same default as a newly made one.
    m_activ = get_int("m_activ", 1);
    m_zykl_senden = get_int("m_zykl_senden", 0);
    m_reread_outputs = get_int("m_reread_outputs", 0);
    read_pins(*this, m_list_io_input, "m_list_io_input.io.m_use_it", "m_list_io_input.io.m_addr",
              "m_list_io_input.io.m_str_comment");
    read_pins(*this, m_list_io_output, "m_list_io_output.io.m_use_it", "m_list_io_output.io.m_addr",
              "m_list_io_output.io.m_str_comment");
    m_list_param.clear();
    for (int i = 0; i < k_max_param; ++i) {
        if (get_int("m_list_param.m_use_it", -1, i) < 0)
            break;
        // Room is reserved only once a first parameter is known to exist, so a block without
        // parameters asks for none.
        if (i == 0)
            m_list_param.reserve(4);
        _param p;
        p.m_str_name = get_string("m_list_param.m_str_name", QByteArray(), i);
        p.m_str_value = get_string("m_list_param.m_str_value", QByteArray(), i);
        m_list_param.append(std::move(p));
    }
}

void ZT_LOGIC_Control::write_xml(QTextStream &out)
{
    const char *type_name = logic_type_name(m_typ);
    out << "\t\t\t<logic_control ";
    xml_attr(out, "id", m_typ);
    xml_attr(out, "type", QByteArray(type_name ? type_name : ""));
    xml_attr(out, "x", m_x);
    xml_attr(out, "y", m_y);
    xml_attr(out, "guid", m_str_guid);
    // A name may hold several lines, and only the first goes into the attribute: "Lamp\nnote" is
    // written as "Lamp". If that first line is empty, the attribute is left out.
    const int lf = m_str_name.indexOf('\n');
    const QByteArray first_line = lf < 0 ? m_str_name : m_str_name.left(lf);
    if (!first_line.isEmpty())
        xml_attr(out, "name", first_line);
    xml_attr(out, "vke_type", m_vke_typ);
    if (m_activ != 0)
        xml_attr(out, "active", m_activ);
    xml_attr(out, "cycle_send", m_zykl_senden);
    xml_attr(out, "reread_outputs", m_reread_outputs);
    out << ">";
    logic_page_end_line(out);

    write_pins(out, m_list_io_input, "\t\t\t\t<input ");
    write_pins(out, m_list_io_output, "\t\t\t\t<output ");

    for (int i = 0; i < m_list_param.size(); ++i) {
        const _param &p = m_list_param.at(i);
        out << "\t\t\t\t<param ";
        xml_attr(out, "idx", i);
        // A parameter with exactly this name has its value written as element content instead of
        // an attribute, so its line breaks stay as they are. The line end after the CDATA opening
        // is part of the content, so a reader gets one newline ahead of the script.
        if (p.m_str_name == k_script_name) {
            xml_attr(out, "name", p.m_str_name);
            out << ">";
            logic_page_end_line(out);
            out << "<![CDATA[";
            logic_page_end_line(out);
            xml_write(out, cdata_body(p.m_str_value));
            out << "]]>";
            logic_page_end_line(out);
            out << "\t\t\t\t</param>";
            logic_page_end_line(out);
            continue;
        }
        if (!p.m_str_name.isEmpty())
            xml_attr(out, "name", p.m_str_name);
        xml_attr(out, "value", p.m_str_value);
        out << "/>";
        logic_page_end_line(out);
    }
    out << "\t\t\t</logic_control>";
    logic_page_end_line(out);
}

// Replaces the record text, then refreshes only the listed members; position, guids and pins keep
// their values. The parameter count does not change either: a parameter missing from the text
// becomes empty, and extra ones are ignored.
void ZT_LOGIC_Control::set_online_settings(const QByteArray &text)
{
    m_text = text;
    m_str_name = get_string("m_str_name", QByteArray());
    m_vke_typ = get_int("m_vke_typ", 0);
    m_activ = get_int("m_activ", 1);
    m_zykl_senden = get_int("m_zykl_senden", 0);
    for (int i = 0; i < m_list_param.size(); ++i) {
        _param &p = m_list_param[i];
        p.m_str_name = get_string("m_list_param.m_str_name", QByteArray(), i);
        p.m_str_value = get_string("m_list_param.m_str_value", QByteArray(), i);
    }
}

// Reads straight from the given text and leaves m_text alone, unlike set_online_settings(). The
// block's guid is taken from the text too.
void ZT_LOGIC_Control::set_online_values(const QByteArray &text)
{
    m_str_guid = read_field(text, "m_str_guid", QByteArray());
    take_values(text, m_list_io_input, "m_list_io_input.m_value");
    take_values(text, m_list_io_output, "m_list_io_output.m_value");
}

// Writes the keys that set_online_values() reads, paired by pin index, so both sides need the same
// pin order. The value sent is m_value, not m_value_2.
QByteArray ZT_LOGIC_Control::online_values_text() const
{
    QByteArray t;
    append_field(t, "m_str_guid", m_str_guid);
    for (int i = 0; i < m_list_io_input.size(); ++i)
        append_field(t, "m_list_io_input.m_value", m_list_io_input.at(i).m_value, i);
    for (int i = 0; i < m_list_io_output.size(); ++i)
        append_field(t, "m_list_io_output.m_value", m_list_io_output.at(i).m_value, i);
    return t;
}

// ---------------------------------------------------------------- page

ZT_LOGIC_Page::ZT_LOGIC_Page()
{
    keep_unknown_fields();
}

ZT_LOGIC_Page::ZT_LOGIC_Page(const QByteArray &text)
{
    keep_unknown_fields();
    // The text is set in the body, after keeping is switched on, when the page's members exist and
    // can be filled.
    ZT_Data::set_text(text);
}

QByteArray ZT_LOGIC_Page::serialize()
{
    QByteArray t;
    append_field(t, "m_str_guid", m_str_guid);
    append_field(t, "m_str_caption", m_str_caption);
    append_field(t, "m_typ", m_typ);
    append_field(t, "m_start_verz", m_start_verz);
    append_field(t, "m_size_logic", m_size_logic);
    // m_text must hold the new text before the merge, which adds the kept fields to it. Blocks in
    // m_list_control are not part of this text.
    m_text = t;
    merge_kept_fields();
    return m_text;
}

void ZT_LOGIC_Page::parse()
{
    m_str_guid = get_string("m_str_guid", QByteArray());
    m_str_caption = get_string("m_str_caption", QByteArray());
    m_typ = get_int("m_typ", 0);
    m_start_verz = get_int("m_start_verz", 0);
    // The fallback 10 equals the member's initial value, so a text without the field matches a new
    // page.
    m_size_logic = get_int("m_size_logic", 10);
}

void ZT_LOGIC_Page::write_xml(QTextStream &out)
{
    out << "\t\t<logic_page ";
    xml_attr(out, "str_guid", m_str_guid);
    xml_attr(out, "str_caption", m_str_caption);
    xml_attr(out, "id", m_typ);
    xml_attr(out, "start_version", m_start_verz);
    xml_attr(out, "size_logic", m_size_logic);
    out << "/>";
    logic_page_end_line(out);
}

ZT_LOGIC_Control *ZT_LOGIC_Page::find_control(const QByteArray &guid)
{
    return zt_find_by_guid(m_list_control, guid);
}

void ZT_LOGIC_Page::add_or_update_control(const ZT_LOGIC_Control &block)
{
    zt_add_or_update_by_guid(m_list_control, block);
}

void ZT_LOGIC_Page::add_or_update_control(ZT_LOGIC_Control &&block)
{
    zt_add_or_update_by_guid(m_list_control, std::move(block));
}

// ---------------------------------------------------------------- page list

ZT_LOGIC_Page *find_logic_page(ZT_LOGIC_Page_List &pages, const QByteArray &guid)
{
    return zt_find_by_guid(pages, guid);
}

void clear_logic_pages(ZT_LOGIC_Page_List &pages)
{
    pages.clear();
}

void add_or_update_logic_page(ZT_LOGIC_Page_List &pages, const ZT_LOGIC_Page &page)
{
    zt_add_or_update_by_guid(pages, page);
}

void add_or_update_logic_control(ZT_LOGIC_Page_List &pages, const ZT_LOGIC_Control &block)
{
    // Only the page the block names is changed. If the block's parent guid has changed, an earlier
    // copy on another page stays there.
    ZT_LOGIC_Page *page = find_logic_page(pages, block.m_str_guid_parent_page);
    if (!page)
        return;
    page->add_or_update_control(block);
}
