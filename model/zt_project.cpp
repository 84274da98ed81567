/*
 * Converts a project and its tree of buildings, floors, rooms and their m_gui and m_logic strings
 * between record text and members, and writes it as XML. The record text is a flat run of key,
 * 0x02, value, 0x03; the tree exists only in composed key prefixes, so the prefix helpers,
 * serialize and parse must change together. parse reads the plain fields first and then looks the
 * tree up through a Project_Key_Index over m_text. serialize rebuilds m_text from the members,
 * while write_xml reads the members only.
 */
#include "model/zt_project.h"

#include <QDateTime>
#include <QTextStream>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>
#include <algorithm>

namespace {

QByteArray building_prefix(int i)
{
    return "_buildings.hg." + make_index_suffix(i) + "_";
}

QByteArray floor_prefix(const QByteArray &b, int j)
{
    return b + "mg." + make_index_suffix(j) + "_";
}

// The building prefix stands twice: alone and at the start of the floor's.
QByteArray room_prefix(const QByteArray &b, const QByteArray &f, int k)
{
    return b + f + "ug." + make_index_suffix(k) + "_";
}

QByteArray entry_prefix(const QByteArray &b, const QByteArray &f, const QByteArray &r, int n)
{
    // The arguments already contain each other. With B, F and R for the parts each level adds, b
    // is B, f is BF and r is BBFR, so an entry key starts B BF BBFR. The repetition is part of the
    // stored key; shortening it would leave existing texts unreadable.
    return b + f + r + make_index_suffix(n) + "_";
}

// The fields of the building structure by key: the text is walked once and
// its keys hashed, so a structure with many absent names or entries reads
// in linear time.
class Project_Key_Index {
public:
    // The keys are views into text and the index keeps a reference to it, so text must outlive the
    // index and stay unchanged while it is in use.
    explicit Project_Key_Index(const QByteArray &text) : m_text(text), m_base(text.constData())
    {
        const int size = text.size();
        int start = 0;
        while (start < size) {
            const char *stx = static_cast<const char *>(std::memchr(m_base + start, '\x02', size_t(size - start)));
            if (!stx)
                break;
            // For a one-byte key at 0 with a one-byte value, 0x02 stands at 1 and 0x03 at 3: the
            // value has position 2 and length 1, and the next field starts at 4.
            const int key_end = int(stx - m_base);
            const char *etx =
                static_cast<const char *>(std::memchr(m_base + key_end + 1, '\x03', size_t(size - key_end - 1)));
            // A last field without its closing byte is dropped; the fields before it are kept.
            if (!etx)
                break;
            const int value_end = int(etx - m_base);
            m_fields.push_back({std::string_view(m_base + start, size_t(key_end - start)), key_end + 1,
                                value_end - key_end - 1});
            start = value_end + 1;
        }
        // Open addressing over a power-of-two table; the first field of a key counts.
        size_t n_slots = 16;
        // At most half the slots get used: 20 fields give 64 slots. A free slot therefore remains,
        // and that is what ends the search in find for an absent key.
        while (n_slots < m_fields.size() * 2)
            n_slots *= 2;
        m_slots.assign(n_slots, -1);
        for (int i = 0; i < int(m_fields.size()); ++i) {
            // Slots hold indexes into m_fields, -1 when free. Probing ends at a free slot or at
            // one with an equal key, and the latter is left as it is, so a duplicate never
            // replaces the earlier field.
            size_t h = hash(m_fields[size_t(i)].key) & (n_slots - 1);
            while (m_slots[h] >= 0 && m_fields[size_t(m_slots[h])].key != m_fields[size_t(i)].key)
                h = (h + 1) & (n_slots - 1);
            if (m_slots[h] < 0)
                m_slots[h] = i;
        }
    }

    // Keys are built in one buffer: prefixes pushed and popped level by level.
    int mark() const { return m_key_length; }
    void push(const char *bytes, int n)
    {
        // Clipped to the room left, so an overlong key cannot write past the end of m_key.
        n = std::min(n, int(sizeof m_key) - m_key_length);
        std::memcpy(m_key + m_key_length, bytes, size_t(n));
        m_key_length += n;
    }
    void push(const QByteArray &bytes) { push(bytes.constData(), bytes.size()); }
    void pop(int mark) { m_key_length = mark; }

    // Value of the current key plus name: def when absent or empty.
    int get_int(const char *name, int def)
    {
        const Field *f = find(name);
        // parse passes -1 as def and takes a negative result as the end of a level, so an empty
        // m_use_it value ends it just as a missing one does.
        return f && f->length > 0 ? zt_atoi(m_base + f->pos, f->length) : def;
    }
    QByteArray get_string(const char *name)
    {
        const Field *f = find(name);
        // The bytes are copied, so the result stays valid after m_text is rebuilt.
        return f ? QByteArray(m_base + f->pos, f->length) : QByteArray("");
    }

private:
    struct Field {
        std::string_view key;
        int pos;
        int length;
    };

    const Field *find(const char *name)
    {
        // The name is joined to the prefix for this look-up only. Setting the length back leaves
        // the bytes in the buffer, so key stays readable until the next push while the caller's
        // prefix is restored.
        const int mark = m_key_length;
        push(name, int(std::strlen(name)));
        const std::string_view key(m_key, size_t(m_key_length));
        m_key_length = mark;
        const size_t mask = m_slots.size() - 1;
        // Start slot and step must match those in the constructor, or stored keys would be missed.
        for (size_t h = hash(key) & mask; m_slots[h] >= 0; h = (h + 1) & mask) {
            const Field &f = m_fields[size_t(m_slots[h])];
            if (f.key == key) {
                // The range passed on runs from the first byte of the key to just past the 0x03
                // that closes the value, as offsets into m_text.
                zt_note_field_read(m_text, int(f.key.data() - m_base), f.pos, f.pos + f.length + 1);
                return &f;
            }
        }
        return nullptr;
    }

    static size_t hash(std::string_view key)
    {
        // Each byte is taken as unsigned, so the result does not depend on the signedness of char.
        // The final shift mixes upper bits into the lower ones, since the table mask keeps only
        // the lower ones.
        uint64_t h = 1469598103934665603ULL;
        for (const char c : key)
            h = (h ^ uint8_t(c)) * 1099511628211ULL;
        return size_t(h ^ (h >> 29));
    }

    const QByteArray &m_text;
    const char *m_base;
    std::vector<Field> m_fields;
    std::vector<int> m_slots;
    char m_key[512];
    int m_key_length = 0;
};

// A change stamp as a 64-bit number; out of range and non-finite read as 0.
int64_t project_stamp(double v)
{
    // Converting a double that does not fit is undefined in C++, so the range is tested first. The
    // lower bound is itself a valid 64-bit value and passes; the upper one is one too large and is
    // refused. 1e19, for example, gives 0.
    if (!std::isfinite(v) || v < -9223372036854775808.0 || v >= 9223372036854775808.0)
        return 0;
    return int64_t(v);
}

} // namespace

ZT_Project::ZT_Project()
{
    keep_unknown_fields();
    parse();
}

ZT_Project::ZT_Project(const QByteArray &text)
    : ZT_Data(text)
{
    keep_unknown_fields();
    parse_indexed();
}

// Elements are numbered by their position in the lists, so removing one renumbers those after it
// and leaves no gap at which parse would stop early.
QByteArray ZT_Project::serialize()
{
    m_text.clear();
    append_field(m_text, "m_tm_modified", double(m_tm_modified));
    append_field(m_text, "m_str_gud", m_str_gud);
    append_field(m_text, "m_str_name", m_str_name);
    append_field(m_text, "m_str_comment", m_str_comment);
    append_field(m_text, "m_str_filename", m_str_filename);
    append_field(m_text, "m_last_page_gui", m_last_page_gui);
    append_field(m_text, "m_last_page_logic", m_last_page_logic);
    append_field(m_text, "m_last_page_hw_settings", m_last_page_hw_settings);
    append_field(m_text, "m_mark_project_changed_on_clock", m_mark_project_changed_on_clock);
    append_field(m_text, "m_mark_project_changed_on_scene", m_mark_project_changed_on_scene);
    for (int i = 0; i < m_buildings.size(); ++i) {
        const _building &bld = m_buildings.at(i);
        const QByteArray b = building_prefix(i);
        // This marker is what tells parse that the element exists; without it the element and its
        // later siblings would not be read.
        append_field(m_text, b + "m_use_it", 1);
        append_field(m_text, b + "m_str_name", bld.m_str_name);
        for (int j = 0; j < bld.m_floors.size(); ++j) {
            const _floor &flr = bld.m_floors.at(j);
            const QByteArray f = floor_prefix(b, j);
            append_field(m_text, f + "m_use_it", 1);
            append_field(m_text, f + "m_str_name", flr.m_str_name);
            for (int k = 0; k < flr.m_rooms.size(); ++k) {
                const _room &room = flr.m_rooms.at(k);
                const QByteArray r = room_prefix(b, f, k);
                append_field(m_text, r + "m_use_it", 1);
                append_field(m_text, r + "m_str_name", room.m_str_name);
                for (int n = 0; n < room.m_gui.size(); ++n) {
                    const QByteArray e = entry_prefix(b, f, r, n);
                    append_field(m_text, e + "m_use_it", 1);
                    append_field(m_text, e + "m_gui", room.m_gui.at(n));
                }
                for (int n = 0; n < room.m_logic.size(); ++n) {
                    // The m_logic entries use the same prefixes as the m_gui entries, so where
                    // both lists have an entry n, its m_use_it is written twice with the same
                    // value.
                    const QByteArray e = entry_prefix(b, f, r, n);
                    append_field(m_text, e + "m_use_it", 1);
                    append_field(m_text, e + "m_logic", room.m_logic.at(n));
                }
            }
        }
    }
    merge_kept_fields();
    return m_text;
}

void ZT_Project::parse()
{
    // The current time serves as the default for a text that has no m_tm_modified.
    m_tm_modified = QDateTime::currentSecsSinceEpoch();
    m_tm_modified = project_stamp(get_double("m_tm_modified", double(m_tm_modified)));
    m_str_gud = get_string("m_str_gud", "");
    m_str_name = get_string("m_str_name", "");
    m_str_comment = get_string("m_str_comment", "");
    m_str_filename = get_string("m_str_filename", "");
    m_last_page_gui = get_int("m_last_page_gui", 0);
    m_last_page_logic = get_int("m_last_page_logic", 0);
    m_last_page_hw_settings = get_int("m_last_page_hw_settings", 0);
    m_mark_project_changed_on_clock = get_int("m_mark_project_changed_on_clock", 0);
    m_mark_project_changed_on_scene = get_int("m_mark_project_changed_on_scene", 0);

    // Without this, parsing again would append the tree to the one already held.
    m_buildings.clear();
    // Prefixes as the writer composes them: building b, floor b+f, room
    // b+(b+f)+r, entry b+(b+f)+(b+(b+f)+r)+n.
    Project_Key_Index keys(m_text);
    // Reading stops at the first index without a marker: with buildings 0 and 2 but no 1, only 0
    // is read. The same holds for floors, rooms and entries, and k_max_per_level caps each level.
    for (int i = 0; i < k_max_per_level; ++i) {
        const QByteArray b = building_prefix(i);
        keys.pop(0);
        keys.push(b);
        if (keys.get_int("m_use_it", -1) < 0)
            break;
        _building bld;
        bld.m_str_name = keys.get_string("m_str_name");
        for (int j = 0; j < k_max_per_level; ++j) {
            const QByteArray f = floor_prefix(b, j);
            // The floor prefix already begins with the building's, so the key is started afresh
            // instead of extended. The room prefix below is treated the same way.
            keys.pop(0);
            keys.push(f);
            if (keys.get_int("m_use_it", -1) < 0)
                break;
            _floor flr;
            flr.m_str_name = keys.get_string("m_str_name");
            for (int k = 0; k < k_max_per_level; ++k) {
                const QByteArray r = room_prefix(b, f, k);
                keys.pop(0);
                keys.push(r);
                if (keys.get_int("m_use_it", -1) < 0)
                    break;
                _room room;
                room.m_str_name = keys.get_string("m_str_name");
                // Entry keys need all three prefixes in a row, as entry_prefix joins them. They
                // are pushed once per room; both loops below return to entry_mark and replace only
                // the number.
                keys.pop(0);
                keys.push(b);
                keys.push(f);
                keys.push(r);
                const int entry_mark = keys.mark();
                char suffix[16];
                for (int n = 0; n < k_max_per_level; ++n) {
                    keys.pop(entry_mark);
                    // This must give the same bytes as make_index_suffix, or the entries that
                    // serialize wrote would not be found.
                    const int sn = zt_format_suffix(suffix, n);
                    keys.push(suffix, sn);
                    keys.push("_", 1);
                    if (keys.get_int("m_use_it", -1) < 0)
                        break;
                    room.m_gui.append(keys.get_string("m_gui"));
                }
                // The marker is shared with the m_gui entries, so both lists come out equally
                // long. A room written with two m_gui strings and one m_logic string reads back
                // with two of each, the second m_logic being empty.
                for (int n = 0; n < k_max_per_level; ++n) {
                    keys.pop(entry_mark);
                    const int sn = zt_format_suffix(suffix, n);
                    keys.push(suffix, sn);
                    keys.push("_", 1);
                    if (keys.get_int("m_use_it", -1) < 0)
                        break;
                    room.m_logic.append(keys.get_string("m_logic"));
                }
                // Rooms, floors and buildings are appended only once filled, because the list
                // stores a copy that later changes to the local object would not reach.
                flr.m_rooms.append(room);
            }
            bld.m_floors.append(flr);
        }
        m_buildings.append(bld);
    }
}

void ZT_Project::write_xml(QTextStream &out)
{
    out << "\t<project ";
    out << "modified=\"" << double(m_tm_modified) << "\" ";
    xml_attr(out, "gud", m_str_gud);
    // Name and comment are left out when empty, whereas gud and filename are written in any case.
    if (!m_str_name.isEmpty())
        xml_attr(out, "name", m_str_name);
    if (!m_str_comment.isEmpty())
        xml_attr(out, "comment", m_str_comment);
    xml_attr(out, "filename", m_str_filename);
    xml_attr(out, "last_page_gui", m_last_page_gui);
    xml_attr(out, "last_page_logic", m_last_page_logic);
    xml_attr(out, "last_page_hw_settings", m_last_page_hw_settings);
    xml_attr(out, "mark_project_changed_on_clock", m_mark_project_changed_on_clock);
    xml_attr(out, "mark_project_changed_on_scene", m_mark_project_changed_on_scene);
    out << ">";
    for (int i = 0; i < m_buildings.size(); ++i) {
        const _building &bld = m_buildings.at(i);
        out << "\t\t<building ";
        xml_attr(out, "idx", i);
        xml_attr(out, "name", bld.m_str_name);
        out << ">";
        for (int j = 0; j < bld.m_floors.size(); ++j) {
            const _floor &flr = bld.m_floors.at(j);
            out << "\t\t\t<floor ";
            xml_attr(out, "idx", j);
            xml_attr(out, "name", flr.m_str_name);
            out << ">";
            for (int k = 0; k < flr.m_rooms.size(); ++k) {
                const _room &room = flr.m_rooms.at(k);
                out << "\t\t\t\t<room ";
                xml_attr(out, "idx", k);
                xml_attr(out, "name", room.m_str_name);
                out << ">";
                for (int n = 0; n < room.m_gui.size(); ++n) {
                    out << "\t\t\t\t\t<gui ";
                    xml_attr(out, "idx", n);
                    xml_attr(out, "name", room.m_gui.at(n));
                    out << "/>";
                }
                for (int n = 0; n < room.m_logic.size(); ++n) {
                    out << "\t\t\t\t\t<fb ";
                    xml_attr(out, "idx", n);
                    // An empty string still gets its element, so the idx values run without a gap;
                    // only the name attribute is left out. parse yields such strings when a room
                    // has fewer m_logic than m_gui entries.
                    if (!room.m_logic.at(n).isEmpty())
                        xml_attr(out, "name", room.m_logic.at(n));
                    out << "/>";
                }
                out << "\t\t\t\t</room>";
            }
            out << "\t\t\t\t</floor>";
        }
        out << "\t\t\t</building>";
    }
    out << "\t\t</project>";
}
