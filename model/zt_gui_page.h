// Visualisation pages and their visual controls.
#pragma once

#include <array>

#include "model/zt_addr.h"
#include "model/zt_data.h"

#include <QList>
#include <QVector>

class ZT_GUI_Control : public ZT_Data {
public:
    // One address link; only the address is stored in the record text.
    struct _addr {
        ZT_Addr m_addr;
        QByteArray m_str_caption;
        int64_t m_value_i64 = 0;
        double m_value_dbl = 0.0;
    };
    // One parameter; only the value is stored in the record text.
    struct _param {
        QByteArray m_str_value;
        int m_use_it = 0; // -1 filler, 0 read from a text, 1 declared by the control class
        QByteArray m_str_default;
        QByteArray m_str_caption;
        unsigned int m_kind = 0;
        double m_value_dbl = 0.0;
    };

    static constexpr int k_max_addr = 64;
    // Every parameter a control class declares is read back (the value and
    // message control declares 74).
    static constexpr int k_max_param = 128;

    ZT_GUI_Control();
    explicit ZT_GUI_Control(const QByteArray &text);

    QByteArray serialize() override;
    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_typ = 0;
    int m_activ = 1;
    int m_x = 0;
    int m_y = 0;
    int m_width = 100;
    int m_height = 30;
    int m_transparenz = 100;
    static const QByteArray &default_font(); // "Arial,10,-1,0"
    QByteArray m_str_font = default_font();
    int m_align = 132;
    int m_text_offs_x = 0;
    int m_text_offs_y = 0;
    QByteArray m_str_name;
    QByteArray m_str_guid;
    QByteArray m_str_guid_parent_control;
    QByteArray m_str_guid_parent_page;
    QVector<_addr> m_list_addr;
    ZT_Addr m_addr_disable;
    ZT_Addr m_addr_hide;
    QVector<_param> m_list_param;
};

class ZT_GUI_Page : public ZT_Data {
public:
    ZT_GUI_Page();
    explicit ZT_GUI_Page(const QByteArray &text);

    QByteArray serialize() override;
    void parse() override;
    // The opening line only; the caller writes the controls and closes the element.
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // First control with exactly this guid, or null. Valid until the list changes.
    ZT_GUI_Control *find_control(const QByteArray &guid);
    // Updates the control of the same guid in place, else appends a copy.
    void add_or_update_control(const ZT_GUI_Control &control);
    void add_or_update_control(ZT_GUI_Control &&control);

    int m_page_orientation = 0;
    QByteArray m_str_guid;
    QByteArray m_str_caption;
    QByteArray m_str_image_bg;
    QByteArray m_str_image_icon;
    QByteArray m_str_users;
    static const QByteArray &default_colour(); // "ffffff"
    QByteArray m_str_bg_color = default_colour();
    QByteArray m_str_frame_color = default_colour();
    int m_align = 0;
    int m_zoom_to_page = 0;
    int m_keep_aspect = 0;
    int m_width = 1024;
    int m_height = 576;
    int m_width_virt = 1024;
    int m_height_virt = 576;
    QList<ZT_GUI_Control> m_list_control;

    // The page's own sizes: m_width, m_height, m_width_virt, m_height_virt.
    using Size_Field = int ZT_GUI_Page::*;
    static const std::array<Size_Field, 4> &size_fields();
};

using ZT_GUI_Page_List = QList<ZT_GUI_Page>;

// First page with exactly this guid, or null. Valid until the list changes.
ZT_GUI_Page *find_gui_page(ZT_GUI_Page_List &pages, const QByteArray &guid);
void clear_gui_pages(ZT_GUI_Page_List &pages);
// A page of the same guid takes the given page's fields and keeps its controls;
// otherwise a copy of the page with its controls is appended.
void add_or_update_gui_page(ZT_GUI_Page_List &pages, const ZT_GUI_Page &page);
// Adds or updates the control on the page named by its parent page guid;
// a control whose page is not in the list is dropped.
void add_or_update_gui_control(ZT_GUI_Page_List &pages, const ZT_GUI_Control &control);
