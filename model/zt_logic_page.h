// Logic pages and their logic blocks.
#pragma once

#include "model/zt_addr.h"
#include "model/zt_data.h"

#include <QList>
#include <QVector>

class ZT_LOGIC_Control : public ZT_Data {
public:
    // One input or output pin; the entry's address and comment are stored.
    struct _io {
        ZT_Addr_Db io;
        QByteArray m_str_label_short;
        QByteArray m_str_label_long;
        double m_value = 0.0;
        double m_value_2 = 0.0;
    };
    struct _param {
        QByteArray m_str_value;
        QByteArray m_str_name;
    };

    static constexpr int k_max_io = 128;
    static constexpr int k_max_param = 64;

    ZT_LOGIC_Control();
    explicit ZT_LOGIC_Control(const QByteArray &text);

    QByteArray serialize() override;
    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // Settings from the controller: name, execution mode, active, cyclic
    // sending and the names and values of the parameters the block has.
    void set_online_settings(const QByteArray &text);
    // Current pin values from the controller, for the pins the block has.
    void set_online_values(const QByteArray &text);
    QByteArray online_values_text() const;

    int m_typ = 0;
    int m_x = 0;
    int m_y = 0;
    QByteArray m_str_guid;
    QByteArray m_str_guid_parent_page;
    QByteArray m_str_name;
    int m_vke_typ = 0;
    int m_activ = 1;
    int m_zykl_senden = 0;
    int m_reread_outputs = 0;
    QVector<_io> m_list_io_input;
    QVector<_io> m_list_io_output;
    QVector<_param> m_list_param;
};

class ZT_LOGIC_Page : public ZT_Data {
public:
    ZT_LOGIC_Page();
    explicit ZT_LOGIC_Page(const QByteArray &text);

    QByteArray serialize() override;
    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // First block with exactly this guid, or null. Valid until the list changes.
    ZT_LOGIC_Control *find_control(const QByteArray &guid);
    // Updates the block of the same guid in place, else appends a copy.
    void add_or_update_control(const ZT_LOGIC_Control &block);
    void add_or_update_control(ZT_LOGIC_Control &&block);

    QByteArray m_str_guid;
    QByteArray m_str_caption;
    int m_typ = 0;
    int m_start_verz = 0;
    int m_size_logic = 10;
    QList<ZT_LOGIC_Control> m_list_control;
};

using ZT_LOGIC_Page_List = QList<ZT_LOGIC_Page>;

// First page with exactly this guid, or null. Valid until the list changes.
ZT_LOGIC_Page *find_logic_page(ZT_LOGIC_Page_List &pages, const QByteArray &guid);
void clear_logic_pages(ZT_LOGIC_Page_List &pages);
// A page of the same guid takes the given page's fields and keeps its blocks;
// otherwise a copy of the page with its blocks is appended.
void add_or_update_logic_page(ZT_LOGIC_Page_List &pages, const ZT_LOGIC_Page &page);
// Adds or updates the block on the page named by its parent page guid;
// a block whose page is not in the list is dropped.
void add_or_update_logic_control(ZT_LOGIC_Page_List &pages, const ZT_LOGIC_Control &block);
