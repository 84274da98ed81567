// Project identity: GUID, change stamp, names, last pages and the building
// structure. Also the payload of message 103.
#pragma once

#include "model/zt_data.h"

// The whole building structure is held by value, so copying a project takes the buildings, floors
// and rooms along and there is no node to free. Nodes carry no link to their parent.
class ZT_Project : public ZT_Data {
public:
    // Declared from the inside out, because each outer level holds a list of the level before it.
    struct _room {
        QByteArray m_str_name;
        QList<QByteArray> m_gui;
        QList<QByteArray> m_logic;
    };
    struct _floor {
        QByteArray m_str_name;
        QList<_room> m_rooms;
    };
    struct _building {
        QByteArray m_str_name;
        QList<_floor> m_floors;
    };

    static constexpr int k_max_per_level = 255;

    ZT_Project();
    explicit ZT_Project(const QByteArray &text);

    QByteArray serialize() override;
    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // Zero until a change stamp has been read or set.
    int64_t m_tm_modified = 0;
    QByteArray m_str_gud;
    QByteArray m_str_name;
    QByteArray m_str_comment;
    QByteArray m_str_filename;
    int m_last_page_gui = 0;
    int m_last_page_logic = 0;
    int m_last_page_hw_settings = 0;
    int m_mark_project_changed_on_clock = 0;
    int m_mark_project_changed_on_scene = 0;
    QList<_building> m_buildings;
};
