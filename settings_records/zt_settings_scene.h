// Scenes: named lists of items, each writing one value to one group address
// after a delay; started, saved or stopped through bit addresses of their
// own or through one scene number address shared by all scenes.
//
// Record text keys:
//   m_use_it, m_addr_num, m_addr_num_save
//   scene_<i>_m_use_it ... scene_<i>_m_gui_used
//   scene_<i>_item_<j>_m_use_it ... scene_<i>_item_<j>_m_str_gui_control
#pragma once

#include <QByteArray>
#include <QVector>

#include "model/zt_addr.h"
#include "settings_records/zt_settings_base.h"

class ZT_Settings_Scene : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_Scene)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_scenes = 1024;
    static constexpr int k_max_items = 1024;

    // Trigger codes of the three bit addresses.
    enum Trigger { k_trigger_tgm_1 = 0, k_trigger_tgm_0 = 1, k_trigger_rising = 2, k_trigger_falling = 3 };

    struct Item {
        int m_use_it = 1;
        int m_active = 1; // 0: skipped when the scene runs
        ZT_Addr m_addr;
        double m_value = 0;
        double m_time = 0; // delay in seconds
        QByteArray m_str_gui_control; // GUID of the control the item was taken from
        ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
    };

    struct Scene {
        int m_use_it = 1;
        int m_active = 1;
        QByteArray m_str_name;
        QByteArray m_str_guid;
        QByteArray m_str_icon;
        ZT_Addr m_addr_bit_load;
        int m_addr_bit_load_trigger = 0;
        ZT_Addr m_addr_bit_save;
        int m_addr_bit_save_trigger = 0;
        ZT_Addr m_addr_bit_stop;
        int m_addr_bit_stop_trigger = 0;
        double m_time = 0.5; // delay in seconds for all items
        QByteArray m_gui_used; // page GUIDs joined by ';'
        QVector<Item> m_list_item;
        ZT_Unknown_Fields m_unknown; // a newer version's fields of this member
    };

    ZT_Settings_Scene();

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // The scene with that GUID, or null (valid until the list changes).
    Scene *find_scene(const QByteArray &guid);

    int m_use_it = 0;
    ZT_Addr m_addr_num;       // global scene number address; 0/0/0: none
    int m_addr_num_save = 128; // number of scenes N: 1..N start, N+k saves k, 2N+1 stops all
    QVector<Scene> m_list_scene;
};
