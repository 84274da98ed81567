#include "model/zt_project.h"

#include <QDateTime>
#include <QTextStream>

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
    return b + f + r + make_index_suffix(n) + "_";
}

} // namespace

ZT_Project::ZT_Project()
{
    parse();
}

ZT_Project::ZT_Project(const QByteArray &text)
    : ZT_Data(text)
{
    parse();
}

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
                    const QByteArray e = entry_prefix(b, f, r, n);
                    append_field(m_text, e + "m_use_it", 1);
                    append_field(m_text, e + "m_logic", room.m_logic.at(n));
                }
            }
        }
    }
    return m_text;
}

void ZT_Project::parse()
{
    m_tm_modified = QDateTime::currentSecsSinceEpoch();
    m_tm_modified = int64_t(get_double("m_tm_modified", double(m_tm_modified)));
    m_str_gud = get_string("m_str_gud", "");
    m_str_name = get_string("m_str_name", "");
    m_str_comment = get_string("m_str_comment", "");
    m_str_filename = get_string("m_str_filename", "");
    m_last_page_gui = get_int("m_last_page_gui", 0);
    m_last_page_logic = get_int("m_last_page_logic", 0);
    m_last_page_hw_settings = get_int("m_last_page_hw_settings", 0);
    m_mark_project_changed_on_clock = get_int("m_mark_project_changed_on_clock", 0);
    m_mark_project_changed_on_scene = get_int("m_mark_project_changed_on_scene", 0);

    m_buildings.clear();
    for (int i = 0; i < k_max_per_level; ++i) {
        const QByteArray b = building_prefix(i);
        if (get_int(b + "m_use_it", -1) < 0)
            break;
        _building bld;
        bld.m_str_name = get_string(b + "m_str_name", "");
        for (int j = 0; j < k_max_per_level; ++j) {
            const QByteArray f = floor_prefix(b, j);
            if (get_int(f + "m_use_it", -1) < 0)
                break;
            _floor flr;
            flr.m_str_name = get_string(f + "m_str_name", "");
            for (int k = 0; k < k_max_per_level; ++k) {
                const QByteArray r = room_prefix(b, f, k);
                if (get_int(r + "m_use_it", -1) < 0)
                    break;
                _room room;
                room.m_str_name = get_string(r + "m_str_name", "");
                for (int n = 0; n < k_max_per_level; ++n) {
                    const QByteArray e = entry_prefix(b, f, r, n);
                    if (get_int(e + "m_use_it", -1) < 0)
                        break;
                    room.m_gui.append(get_string(e + "m_gui", ""));
                }
                for (int n = 0; n < k_max_per_level; ++n) {
                    const QByteArray e = entry_prefix(b, f, r, n);
                    if (get_int(e + "m_use_it", -1) < 0)
                        break;
                    room.m_logic.append(get_string(e + "m_logic", ""));
                }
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
