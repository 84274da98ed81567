/*
 * Reads and writes scenes, each with its own list of items, as record text and as XML. Keys are
 * built by hand: a scene's prefix is extended by the item's prefix, so item 2 of scene 0 stores
 * its address under "scene_0_item_2_m_addr". No count is stored; parse() probes index after index
 * until m_use_it is missing or negative. Since no table ties the two directions together, a field
 * added to write_fields() needs a matching read with a default in parse(), and the key names must
 * agree letter for letter.
 */
#include "settings_records/zt_settings_base.h"
#include "settings_records/zt_settings_scene.h"

#include <QTextStream>

ZT_SETTINGS_RECORD_IMPL(ZT_Settings_Scene)

ZT_Settings_Scene::ZT_Settings_Scene()
{
    // Runs after the member initializers, so the fallback values in parse() decide what a new
    // object holds for keys that m_text lacks. A virtual call in a constructor reaches this
    // class's parse(), not an override in a derived class.
    parse();
}

void ZT_Settings_Scene::write_fields(ZT_Settings_Writer &w)
{
    w.put_int(ZT_SKey("m_use_it"), m_use_it);
    w.put_addr(ZT_SKey("m_addr_num"), m_addr_num);
    w.put_int(ZT_SKey("m_addr_num_save"), m_addr_num_save);
    for (int i = 0; i < m_list_scene.size(); ++i) {
        const Scene &s = m_list_scene.at(i);
        const QByteArray p = zs_list_prefix(QByteArray(), "scene", i);
        // A named object, since a temporary would be gone at the end of the statement. It lives to
        // the end of the loop pass, so the scene's fields and all its items are written inside it,
        // and each item scope below closes before it does.
        ZT_Member_Scope scene(w, p, -1, s.m_unknown);
        w.put_int(ZT_SKey(p, "m_use_it"), s.m_use_it);
        w.put_int(ZT_SKey(p, "m_active"), s.m_active);
        w.put_text(ZT_SKey(p, "m_str_name"), s.m_str_name);
        w.put_text(ZT_SKey(p, "m_str_guid"), s.m_str_guid);
        w.put_text(ZT_SKey(p, "m_str_icon"), s.m_str_icon);
        w.put_double(ZT_SKey(p, "m_time"), s.m_time);
        w.put_addr(ZT_SKey(p, "m_addr_bit_load"), s.m_addr_bit_load);
        w.put_int(ZT_SKey(p, "m_addr_bit_load_trigger"), s.m_addr_bit_load_trigger);
        w.put_addr(ZT_SKey(p, "m_addr_bit_save"), s.m_addr_bit_save);
        w.put_int(ZT_SKey(p, "m_addr_bit_save_trigger"), s.m_addr_bit_save_trigger);
        w.put_addr(ZT_SKey(p, "m_addr_bit_stop"), s.m_addr_bit_stop);
        w.put_int(ZT_SKey(p, "m_addr_bit_stop_trigger"), s.m_addr_bit_stop_trigger);
        w.put_text(ZT_SKey(p, "m_gui_used"), s.m_gui_used);
        for (int j = 0; j < s.m_list_item.size(); ++j) {
            const Item &it = s.m_list_item.at(j);
            const QByteArray q = zs_list_prefix(p, "item", j);
            ZT_Member_Scope item(w, q, -1, it.m_unknown);
            w.put_int(ZT_SKey(q, "m_use_it"), it.m_use_it);
            w.put_int(ZT_SKey(q, "m_active"), it.m_active);
            w.put_addr(ZT_SKey(q, "m_addr"), it.m_addr);
            w.put_double(ZT_SKey(q, "m_value"), it.m_value);
            w.put_double(ZT_SKey(q, "m_time"), it.m_time);
            w.put_text(ZT_SKey(q, "m_str_gui_control"), it.m_str_gui_control);
        }
    }
}

void ZT_Settings_Scene::parse()
{
    ZT_Settings_Reader r(m_text);
    m_use_it = r.get_int(ZT_SKey("m_use_it"), 0);
    m_addr_num = r.get_addr(ZT_SKey("m_addr_num"), "0/0/0");
    m_addr_num_save = r.get_int(ZT_SKey("m_addr_num_save"), 128);

    // parse() can run again on a filled object; without this the scenes would be appended to the
    // old ones. Pointers obtained from find_scene() are invalid from here on.
    m_list_scene.clear();
    for (int i = 0; i < k_max_scenes; ++i) {
        const QByteArray p = zs_list_prefix(QByteArray(), "scene", i);
        Scene s;
        // The fallback -1 marks the end of the list. Three stored scenes take four probes: indexes
        // 0 to 2 are found and index 3 yields -1. Indexes must run without a gap, since a scene
        // behind a missing one is not reached, and m_use_it must not be negative in a stored
        // scene. A value of 0 is kept as a scene.
        s.m_use_it = r.get_int(ZT_SKey(p, "m_use_it"), -1);
        if (s.m_use_it < 0)
            break;
        s.m_active = r.get_int(ZT_SKey(p, "m_active"), 1);
        s.m_str_name = r.get_string(ZT_SKey(p, "m_str_name"), QByteArray());
        s.m_str_guid = r.get_string(ZT_SKey(p, "m_str_guid"), QByteArray());
        s.m_str_icon = r.get_string(ZT_SKey(p, "m_str_icon"), QByteArray());
        s.m_time = r.get_double(ZT_SKey(p, "m_time"), 0.5);
        s.m_addr_bit_load = r.get_addr(ZT_SKey(p, "m_addr_bit_load"), "");
        s.m_addr_bit_load_trigger = r.get_int(ZT_SKey(p, "m_addr_bit_load_trigger"), 0);
        s.m_addr_bit_save = r.get_addr(ZT_SKey(p, "m_addr_bit_save"), "");
        s.m_addr_bit_save_trigger = r.get_int(ZT_SKey(p, "m_addr_bit_save_trigger"), 0);
        s.m_addr_bit_stop = r.get_addr(ZT_SKey(p, "m_addr_bit_stop"), "");
        s.m_addr_bit_stop_trigger = r.get_int(ZT_SKey(p, "m_addr_bit_stop_trigger"), 0);
        s.m_gui_used = r.get_string(ZT_SKey(p, "m_gui_used"), QByteArray());
        for (int j = 0; j < k_max_items; ++j) {
            const QByteArray q = zs_list_prefix(p, "item", j);
            Item it;
            it.m_use_it = r.get_int(ZT_SKey(q, "m_use_it"), -1);
            // Leaves the item loop only. The scene is still appended below, even when it has no
            // items.
            if (it.m_use_it < 0)
                break;
            it.m_active = r.get_int(ZT_SKey(q, "m_active"), 1);
            it.m_addr = r.get_addr(ZT_SKey(q, "m_addr"), "0/0/0");
            it.m_value = r.get_double(ZT_SKey(q, "m_value"), 0.0);
            it.m_time = r.get_double(ZT_SKey(q, "m_time"), 0.0);
            it.m_str_gui_control = r.get_string(ZT_SKey(q, "m_str_gui_control"), QByteArray());
            s.m_list_item.append(it);
        }
        m_list_scene.append(s);
    }
}

void ZT_Settings_Scene::write_xml(QTextStream &out)
{
    ZT_Xml_Line(out, 1, "settings_scene")
        .attr("use", m_use_it)
        .attr_addr("addr_num", m_addr_num)
        .attr("addr_num_save", m_addr_num_save)
        .open();
    for (int i = 0; i < m_list_scene.size(); ++i) {
        const Scene &s = m_list_scene.at(i);
        // The scene's m_use_it is not exported, though it is in the record text; only the record's
        // own and the items' are.
        ZT_Xml_Line(out, 2, "scene")
            .attr("idx", i)
            .attr_if_not("active", s.m_active, 0)
            .attr_text_nonempty("name", s.m_str_name)
            .attr_text_nonempty("icon", s.m_str_icon)
            .attr_text("guid", s.m_str_guid)
            .attr_double("time", s.m_time)
            .attr_addr("addr_bit_load", s.m_addr_bit_load)
            .attr("addr_bit_load_trigger", s.m_addr_bit_load_trigger)
            .attr_addr("addr_bit_save", s.m_addr_bit_save)
            .attr("addr_bit_save_trigger", s.m_addr_bit_save_trigger)
            .attr_addr("addr_bit_stop", s.m_addr_bit_stop)
            .attr("addr_bit_stop_trigger", s.m_addr_bit_stop_trigger)
            .attr_text("gui_used", s.m_gui_used)
            .open();
        for (const Item &it : s.m_list_item) {
            ZT_Xml_Line line(out, 3, "item");
            // Items carry no idx, so their order is their only position. Attributes are dropped
            // for use 1, active 0, value 0, time 0 and an empty control: an inactive item that
            // just holds an address gets addr alone. A missing active thus means 0, although the
            // member and parse() default to 1.
            if (it.m_use_it != 1)
                line.attr("use", it.m_use_it);
            if (it.m_active != 0)
                line.attr("active", it.m_active);
            line.attr_addr("addr", it.m_addr);
            if (it.m_value != 0)
                line.attr_double("value", it.m_value);
            if (it.m_time != 0)
                line.attr_double("time", it.m_time);
            if (!it.m_str_gui_control.isEmpty())
                line.attr_text("gui_control", it.m_str_gui_control);
            // Ends the item with a space after the bracket, so the text is given here in place of
            // a call to empty().
            line.finish("/> ");
        }
        zs_xml_close(out, 2, "scene");
    }
    zs_xml_close(out, 1, "settings_scene");
}

ZT_Settings_Scene::Scene *ZT_Settings_Scene::find_scene(const QByteArray &guid)
{
    // Iterates by reference so that the result points into the list and not at a copy. If several
    // scenes share a GUID the first one wins, and an empty guid finds the first scene without one.
    for (Scene &s : m_list_scene)
        if (s.m_str_guid == guid)
            return &s;
    return nullptr;
}
