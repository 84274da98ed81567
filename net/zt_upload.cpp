/*
 * Sends the open project to the controller as an ordered run of messages through g_network_client.
 * The helpers cmd, text and record sit between the upload functions and the client and treat a
 * missing client as a failed send. Nested data goes out depth first, each parent before its
 * children, between a begin and an end message. upload_project chains the partial uploads and
 * stops at the first failure, so false can come after earlier messages have already gone out.
 * make_file_message only builds a payload and sends nothing.
 */
#include "net/zt_upload.h"

#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "settings_records/zt_settings_logger.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_trace.h"

// Filled during static initialization from the same list that upload_device_settings walks, so the
// two orders cannot drift apart. zt_settings_in_order must therefore work before main starts.
const QList<unsigned int> k_device_settings_ids = [] {
    QList<unsigned int> ids;
    for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::upload))
        ids.append(unsigned(i->msg_id));
    return ids;
}();

namespace {

bool text(unsigned int id, const QByteArray &t)
{
    return g_network_client && g_network_client->send_text(id, t);
}

bool cmd(unsigned int id)
{
    return g_network_client && g_network_client->send_cmd(id);
}

bool record(unsigned int id, ZT_Data &r)
{
    return text(id, r.serialize());
}

} // namespace

bool upload_addresses()
{
    // The store is tested first, so no begin message goes out without a project to follow it.
    if (!g_project_store || !text(zt_msg::k_addr_begin, QByteArray()))
        return false;
    ZT_Addr_Tree &tree = g_project_store->m_addr_tree;
    for (int h = 0; h < tree.hg_count(); ++h) {
        ZT_Addr_HG *hg = tree.hg(h);
        if (!record(zt_msg::k_addr_main_group, *hg))
            return false;
        for (int m = 0; m < hg->mg_count(); ++m) {
            ZT_Addr_MG *mg = hg->mg(m);
            if (!record(zt_msg::k_addr_middle_group, *mg))
                return false;
            // Entries follow their own middle group directly: groups with two and one entries give
            // 502, 503, 503, 502, 503.
            for (int d = 0; d < mg->db_count(); ++d)
                if (!record(zt_msg::k_addr_entry, *mg->db(d)))
                    return false;
        }
    }
    return text(zt_msg::k_addr_end, QByteArray());
}

bool upload_device_settings()
{
    if (!g_project_store)
        return false;
    for (const ZT_Settings_Info *i : zt_settings_in_order(ZT_Settings_Order::upload))
        if (!record(unsigned(i->msg_id), i->member(*g_project_store)))
            return false;
    return true;
}

bool upload_logic_pages()
{
    if (!g_project_store || !text(zt_msg::k_logic_begin, QByteArray()))
        return false;
    for (ZT_LOGIC_Page &page : g_project_store->m_logic_pages) {
        if (!record(zt_msg::k_logic_page, page))
            return false;
        for (ZT_LOGIC_Control &block : page.m_list_control)
            if (!record(zt_msg::k_logic_control, block))
                return false;
    }
    return text(zt_msg::k_logic_end, QByteArray());
}

bool upload_gui_pages()
{
    if (!g_project_store || !text(zt_msg::k_gui_begin, QByteArray()))
        return false;
    for (ZT_GUI_Page &page : g_project_store->m_gui_pages) {
        if (!record(zt_msg::k_gui_page, page))
            return false;
        for (ZT_GUI_Control &control : page.m_list_control)
            if (!record(zt_msg::k_gui_control, control))
                return false;
    }
    return text(zt_msg::k_gui_end, QByteArray());
}

bool upload_logger_settings(ZT_Settings_Logger &logger)
{
    return logger.upload(g_network_client);
}

bool upload_logger_settings()
{
    if (!g_project_store)
        return false;
    return upload_logger_settings(g_project_store->m_settings_logger);
}

bool upload_project(bool framed)
{
    // Only this function looks at m_connected; the partial uploads rely on the result of each
    // send.
    if (!g_network_client || !g_network_client->m_connected || !g_project_store)
        return false;
    if (framed && !cmd(zt_msg::k_upload_begin))
        return false;
    if (!record(zt_msg::k_project, g_project_store->m_project) || !record(zt_msg::k_routes, g_project_store->m_routes))
        return false;
    // Short-circuit evaluation keeps the sending order and skips everything after the first
    // failure, the closing message included.
    if (!upload_addresses() || !upload_device_settings() || !upload_logic_pages() || !upload_gui_pages() ||
        !upload_logger_settings())
        return false;
    return !framed || cmd(zt_msg::k_upload_end);
}

ZT_File_Msg_Result make_file_message(const QByteArray &name, const QByteArray &content, QByteArray *payload)
{
    // Cleared first, so every refusal leaves an empty payload. It must not be the same object as
    // name or content.
    payload->clear();
    if (name.size() > k_file_name_max)
        return ZT_File_Msg_Result::name_too_long;
    // The controller would read the name only up to the zero.
    if (name.isEmpty() || name.contains('\0'))
        return ZT_File_Msg_Result::name_invalid;
    // Added in 64 bits, so a very large content cannot overflow the sum and slip under the limit.
    if (quint64(content.size()) + k_file_name_field > k_msg_max_payload)
        return ZT_File_Msg_Result::too_large;
    payload->reserve(k_file_name_field + content.size());
    payload->append(name);
    // The content always starts at offset 255: a 10-byte name gets 245 zeros, and the longest, 254
    // bytes, still gets one.
    payload->append(QByteArray(k_file_name_field - name.size(), '\0'));
    payload->append(content);
    return ZT_File_Msg_Result::ok;
}
