// Data logger settings: the logger record (database limits, plot settings)
// with its ordered lists of channels (one per logged group address) and of
// views (named address lists shown together in one tab).
//
// Storage: three tables with the one column DATA, the logger record as the
// one row of ZT_SETTINGS_LOGGER, one row per channel in ZT_SETTINGS_LOGGER_CH
// and one row per view in ZT_SETTINGS_LOGGER_VIEW, in list order.
// Upload: 550 (empty), 551 logger, 552 per channel, 553 per view, 555 (empty).
#pragma once

#include <QByteArray>
#include <QVector>
#include <cstdint>

#include "model/zt_addr.h"
#include "model/zt_addr_tgm.h"
#include "settings_records/zt_settings_base.h"

class ZT_Msg_Sender;

// One record of the controller's log database: a telegram and the logging
// time in Unix seconds (304 bytes, little-endian).
struct ZT_Log_Record {
    ZT_Addr_Tgm m_tgm;
    uint32_t m_time = 0;
};
static_assert(sizeof(ZT_Log_Record) == 304, "log record size");

class ZT_Settings_Logger_CH : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_Logger_CH)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    ZT_Settings_Logger_CH();
    explicit ZT_Settings_Logger_CH(const QByteArray &text);

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    int m_activ = 0;
    int m_filter_changed_only = 1;
    double m_filter_diff_value = 0;
    int m_filter_diff_secs = 0;
    int m_filter_time_base = 0; // 0 none, 1 minute, 2 hour, 3 day, 4 week, 5 month
    ZT_Addr m_addr;
    QByteArray m_str_alias;
    int m_show = 1;
    double m_facor = 1;
    double m_offset = 0;
    double m_minimum = 0;
    double m_maximum = 0;
    int m_line_style = 1;
    int m_line_width = 1;
    int m_line_scatter_style = 1;
    int m_line_scatter_width = 4;
    int m_line_fill_tranparenz = 100;
    zt_ulong m_line_color_fg = 0;
    zt_ulong m_line_color_bg = 0xFFFFFF;

    // Run-time data, never in the record text.
    ZT_Log_Record m_log_record;
    QVector<ZT_Log_Record> m_list_log;
};

class ZT_Settings_Logger_View : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_Logger_View)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    static constexpr int k_max_addresses = 255;

    ZT_Settings_Logger_View();
    explicit ZT_Settings_Logger_View(const QByteArray &text);

    void parse() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // Appends the address unless it is already there. 0/0/0 is refused
    // (false): it would end the list when the view is read back; so is a
    // new address once the view holds k_max_addresses, the most it reads
    // back.
    bool add_address(const ZT_Addr &addr);
    void remove_address(const ZT_Addr &addr);
    bool contains_address(const ZT_Addr &addr) const;
    // The view holds k_max_addresses: no further address is added.
    bool is_full() const { return m_list_addr.size() >= k_max_addresses; }

    QByteArray m_str_name;
    QByteArray m_str_guid;
    QVector<ZT_Addr> m_list_addr;

private:
    // A newer version's fields of each address of m_list_addr, kept beside
    // it by add_address and remove_address; dropped when the list was
    // changed past them.
    QVector<ZT_Unknown_Fields> m_addr_unknown;
};

class ZT_Settings_Logger : public ZT_Settings_Data {
    ZT_SETTINGS_RECORD(ZT_Settings_Logger)
protected:
    void write_fields(ZT_Settings_Writer &w) override;

public:
    ZT_Settings_Logger();

    // Sets the nine fields only; the channel and view lists stay.
    void parse() override;
    // Empties both lists, then resets text and fields.
    void reset() override;
    void write_xml(QTextStream &out) override;
    void reserved() override {}

    // Pointers point into the lists and are valid until that list changes.
    ZT_Settings_Logger_CH *find_channel(const ZT_Addr &addr);
    ZT_Settings_Logger_CH *get_or_add_channel(const ZT_Addr &addr);
    // Removes the first channel of the address, then the address from every view.
    void remove_address(const ZT_Addr &addr);
    // Removes the first view with that GUID, with its addresses' channels and
    // the addresses from every view.
    void remove_view(const QByteArray &guid);
    ZT_Settings_Logger_View *find_view_of_address(const ZT_Addr &addr);

    // Sends 550, 551, 552 per channel, 553 per view, 555; stops at the first
    // failed send. False when not connected or a send failed.
    bool upload(ZT_Msg_Sender *sender);

    zt_ulong m_max_size_db_records = 200000;
    int m_max_size_db_days = 28; // 0 unlimited
    zt_ulong m_color_background = 0xFFFFFF;
    zt_ulong m_color_raster = 0;
    int m_raster_width = 1;
    int m_decimal_y = 1;
    int m_live_view_secs = 120;
    int m_show_legend = 1;
    int m_scale_x_data = 0;

    QVector<ZT_Settings_Logger_CH> m_list_ch;
    QVector<ZT_Settings_Logger_View> m_list_view;
};
