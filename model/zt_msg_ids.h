// Message ids of the controller link. Direction: out = to the controller,
// in = from it, both = either way, local = never on the wire.
#pragma once

namespace zt_msg {

// Log-in, relay server and connection state
constexpr unsigned int k_login_operator = 9;       // out: single-route text, direct route / after 1007
constexpr unsigned int k_login_workbench = 10;     // out: single-route text, direct route / after 1007
constexpr unsigned int k_login_ok = 11;            // in: log-in accepted
constexpr unsigned int k_login_refused = 12;       // in: log-in refused
constexpr unsigned int k_relay_login_operator = 1000;  // out: single-route text at the relay server
constexpr unsigned int k_relay_login_workbench = 1001; // out: single-route text at the relay server
constexpr unsigned int k_relay_not_registered = 1006;  // in: controller not registered at the relay
constexpr unsigned int k_relay_reachable = 1007;       // in: controller reachable through the relay
constexpr unsigned int k_relay_lookup = 1008;          // out: single-route text, relay look-up
constexpr unsigned int k_relay_lookup_reply = 1009;    // in: text, the relay host
constexpr unsigned int k_keep_alive = 2000;            // out: none, every 10 s
constexpr unsigned int k_local_disconnected = 1100;    // local: none, made when the link drops

// Project, files and commands
constexpr unsigned int k_server_update = 3;        // out: none
constexpr unsigned int k_server_update_started = 4; // in
constexpr unsigned int k_server_update_failed = 5;  // in
constexpr unsigned int k_reset = 7;                // out: none
constexpr unsigned int k_reboot = 8;               // out: none
constexpr unsigned int k_halt = 14;                // out: none, before a boot-project upload
constexpr unsigned int k_save_boot_project = 15;   // out: none
constexpr unsigned int k_project_saved = 16;       // in: record text of ZT_Project
constexpr unsigned int k_upload_begin = 17;        // out: none
constexpr unsigned int k_upload_end = 19;          // out: none
constexpr unsigned int k_transfer_end = 20;        // in: none
constexpr unsigned int k_file = 21;                // out: 255-byte file name field, then the content
constexpr unsigned int k_file_received = 22;       // in: text
constexpr unsigned int k_file_transfer_begin = 23; // out: none
constexpr unsigned int k_file_request = 25;        // out: text, file name
constexpr unsigned int k_file_reply = 26;          // in: 255-byte file name field, then the content
constexpr unsigned int k_file_request_failed = 27; // in: none
constexpr unsigned int k_file_announce = 28;       // in: text "name;size"
constexpr unsigned int k_sysinfo_request = 29;     // out: none
constexpr unsigned int k_sysinfo = 30;             // in: record text of ZT_SysInfo
constexpr unsigned int k_save_values = 31;         // out: none
constexpr unsigned int k_values_request = 33;      // out: none
constexpr unsigned int k_update_running = 34;      // in: 32-bit number
constexpr unsigned int k_update_finished = 35;     // in: none
constexpr unsigned int k_main_info_request = 60;   // out: none
constexpr unsigned int k_main_info = 61;           // in: text, lines
constexpr unsigned int k_simulation_on = 62;       // out: none
constexpr unsigned int k_simulation_off = 63;      // out: none
constexpr unsigned int k_vacuum = 64;              // out: text "VACUUM"
constexpr unsigned int k_command_done = 65;        // in: none
constexpr unsigned int k_command_failed = 66;      // in: text, the error
constexpr unsigned int k_project = 103;            // both: record text of ZT_Project
constexpr unsigned int k_project_identity_request = 305; // out: none, after 11; answered by 103
constexpr unsigned int k_routes = 105;             // out: record text of ZT_Routes
constexpr unsigned int k_after_update = 181;       // out: none, after 35
constexpr unsigned int k_online = 185;             // in: text, a number (also the time-switch group after 184)
constexpr unsigned int k_online_also = 306;        // in: any, counts as online as 185 does
constexpr unsigned int k_reload_gui = 650;         // both: none
constexpr unsigned int k_online_confirm = 1198;    // both: none

// Diagnostics
constexpr unsigned int k_trace_line = 40;          // in: text
constexpr unsigned int k_diag_telegram = 41;       // in: telegram
constexpr unsigned int k_diag_start = 42;          // out: 32-bit view number
constexpr unsigned int k_diag_stop = 43;           // out: 32-bit view number
constexpr unsigned int k_diag_can_in = 44;         // in: raw frame
constexpr unsigned int k_diag_can_out = 45;
constexpr unsigned int k_diag_knx_in = 46;
constexpr unsigned int k_diag_knx_out = 47;
constexpr unsigned int k_diag_modbus_in = 48;
constexpr unsigned int k_diag_modbus_out = 49;
constexpr unsigned int k_diag_dcon_in = 50;
constexpr unsigned int k_diag_dcon_out = 51;
constexpr unsigned int k_diag_mbus_in = 54;
constexpr unsigned int k_diag_mbus_out = 55;
// Views of k_diag_start / k_diag_stop
constexpr unsigned int k_diag_view_telegrams = 0;
constexpr unsigned int k_diag_view_knx = 1;
constexpr unsigned int k_diag_view_can = 2;
constexpr unsigned int k_diag_view_modbus = 3;
constexpr unsigned int k_diag_view_dcon = 4;
constexpr unsigned int k_diag_view_mbus = 6;

// Bus telegrams: both, delivered through the telegram signal only
constexpr unsigned int k_telegram = 13;

// Settings records (record text) and their follow-up commands
constexpr unsigned int k_settings_knx = 110;
constexpr unsigned int k_settings_knx_apply = 112;
constexpr unsigned int k_knx_state_request = 113;  // out: none
constexpr unsigned int k_knx_114 = 114;            // in
constexpr unsigned int k_knx_ip_states = 116;      // in: text, ";"-separated
constexpr unsigned int k_settings_can_esd = 120;
constexpr unsigned int k_settings_can_esd_apply = 122;
constexpr unsigned int k_settings_can_hmi = 125;
constexpr unsigned int k_settings_can_hmi_apply = 127;
constexpr unsigned int k_settings_adam = 150;
constexpr unsigned int k_settings_adam_apply = 152;
constexpr unsigned int k_adam_console = 153;       // out: text
constexpr unsigned int k_adam_reply = 154;         // in: text, the module's reply
constexpr unsigned int k_adam_status_request = 155; // out: none
constexpr unsigned int k_adam_status = 156;        // in: text, ";"-separated
constexpr unsigned int k_adam_status_reset = 157;  // out: none
constexpr unsigned int k_settings_owfs = 160;
constexpr unsigned int k_settings_owfs_apply = 162;
constexpr unsigned int k_owfs_scan = 163;          // out: none
constexpr unsigned int k_owfs_devices = 164;       // in: text, one line per device
constexpr unsigned int k_settings_modbus_master = 170;
constexpr unsigned int k_settings_modbus_master_apply = 171;
constexpr unsigned int k_settings_modbus_slave = 172;
constexpr unsigned int k_settings_modbus_slave_apply = 173;
constexpr unsigned int k_settings_clock = 180;     // both
constexpr unsigned int k_settings_clock_apply = 182;
constexpr unsigned int k_settings_clock_apply_2 = 183;
constexpr unsigned int k_clock_184 = 184;          // out: none
constexpr unsigned int k_clock_186 = 186;          // out: text
constexpr unsigned int k_settings_broadcast = 190;
constexpr unsigned int k_settings_broadcast_apply = 191;
constexpr unsigned int k_settings_scene = 192;     // both
constexpr unsigned int k_settings_scene_apply = 193;
constexpr unsigned int k_scene_start = 194;        // out: text
constexpr unsigned int k_scene_list = 195;         // in: text
constexpr unsigned int k_scene_list_empty = 196;   // in: none
constexpr unsigned int k_scene_confirmed = 197;    // out: text
constexpr unsigned int k_scene_1197 = 1197;        // out: text, between 192 and 193
constexpr unsigned int k_settings_dmx = 198;
constexpr unsigned int k_settings_dmx_apply = 199;
constexpr unsigned int k_settings_ip_cam = 200;
constexpr unsigned int k_settings_ip_cam_apply = 201;
constexpr unsigned int k_cam_picture_request = 202; // out: text
constexpr unsigned int k_cam_picture = 203;        // in: 255-byte camera name field, then the picture
constexpr unsigned int k_cam_no_picture = 204;     // in
constexpr unsigned int k_cam_snapshot_1208 = 1208; // out: text
constexpr unsigned int k_cam_snapshot = 1209;      // in: text and picture data
constexpr unsigned int k_cam_snapshot_1210 = 1210; // in
constexpr unsigned int k_cam_snapshot_1211 = 1211; // out: text
constexpr unsigned int k_settings_mail = 210;
constexpr unsigned int k_settings_mail_apply = 211;
constexpr unsigned int k_settings_users = 212;
constexpr unsigned int k_settings_host = 214;
constexpr unsigned int k_settings_host_apply = 215;
constexpr unsigned int k_host_state_request = 216; // out: none
constexpr unsigned int k_host_states = 217;        // in: text, ";"-separated
constexpr unsigned int k_settings_mbus = 218;
constexpr unsigned int k_settings_mbus_apply = 219;
constexpr unsigned int k_mbus_read = 220;          // out: text
constexpr unsigned int k_mbus_data = 221;          // in: text
constexpr unsigned int k_mbus_sent = 222;          // in: text, the frame sent to the meter
constexpr unsigned int k_mbus_option_223 = 223;    // out: text
constexpr unsigned int k_mbus_option_224 = 224;    // out: text
constexpr unsigned int k_mbus_search_start = 226;  // out: text
constexpr unsigned int k_mbus_search_stop = 227;   // out: none
constexpr unsigned int k_mbus_search_end = 228;    // in: none
constexpr unsigned int k_mbus_search_text = 229;   // in: text
constexpr unsigned int k_mbus_frame = 230;         // in: "id;frame number;frame"
constexpr unsigned int k_mbus_device_231 = 231;    // out: none
constexpr unsigned int k_mbus_device_232 = 232;    // out: none
constexpr unsigned int k_settings_ixb = 350;
constexpr unsigned int k_settings_ixb_apply = 351;
constexpr unsigned int k_ixb_read = 354;           // out: text
constexpr unsigned int k_ixb_config = 355;         // in: text, ";"-separated
constexpr unsigned int k_ixb_read_failed = 356;    // in
constexpr unsigned int k_settings_alexa = 370;
constexpr unsigned int k_settings_alexa_apply = 371;
constexpr unsigned int k_settings_sonos = 380;
constexpr unsigned int k_settings_sonos_apply = 381;

// Controller's own settings
constexpr unsigned int k_restart = 300;            // out: none
constexpr unsigned int k_net_settings_request = 310; // out: none
constexpr unsigned int k_net_settings = 311;       // in: text
constexpr unsigned int k_net_settings_store = 312; // out: text
constexpr unsigned int k_net_settings_stored = 313; // in: none
constexpr unsigned int k_time_request = 320;       // out: none
constexpr unsigned int k_time = 321;               // in: text
constexpr unsigned int k_time_set = 322;           // out: text
constexpr unsigned int k_time_set_done = 323;      // in: none
constexpr unsigned int k_time_sync_on = 1324;      // out: none
constexpr unsigned int k_time_sync_on_done = 1325; // in: none
constexpr unsigned int k_time_sync_off = 1326;     // out: none
constexpr unsigned int k_time_sync_off_done = 1327; // in: none
constexpr unsigned int k_password_change = 324;    // out: text, the new password
constexpr unsigned int k_password_changed = 325;   // in: none
constexpr unsigned int k_module_firmware = 1150;   // out: the firmware file and one byte more
constexpr unsigned int k_module_firmware_progress = 1152; // in: text, bytes transferred
constexpr unsigned int k_module_firmware_done = 1153;     // in: none
constexpr unsigned int k_module_firmware_failed = 1154;   // in: none

// Project stream
constexpr unsigned int k_addr_begin = 500;
constexpr unsigned int k_addr_main_group = 501;    // record text of ZT_Addr_HG
constexpr unsigned int k_addr_middle_group = 502;  // record text of ZT_Addr_MG
constexpr unsigned int k_addr_entry = 503;         // record text of ZT_Addr_Db
constexpr unsigned int k_addr_end = 504;
constexpr unsigned int k_gui_begin = 510;
constexpr unsigned int k_gui_page = 511;           // record text of ZT_GUI_Page
constexpr unsigned int k_gui_control = 512;        // record text of ZT_GUI_Control
constexpr unsigned int k_gui_end = 513;
constexpr unsigned int k_logic_begin = 520;
constexpr unsigned int k_logic_page = 521;         // record text of ZT_LOGIC_Page
constexpr unsigned int k_logic_control = 522;      // record text of ZT_LOGIC_Control
constexpr unsigned int k_logic_end = 524;
constexpr unsigned int k_logger_begin = 550;
constexpr unsigned int k_logger_settings = 551;
constexpr unsigned int k_logger_channel = 552;
constexpr unsigned int k_logger_view = 553;
constexpr unsigned int k_logger_end = 555;

// Visualisation and logic online
constexpr unsigned int k_gui_current_page = 514;   // out: text
constexpr unsigned int k_gui_515 = 515;            // out: text (empty)
constexpr unsigned int k_logic_block = 523;        // both: record text of ZT_LOGIC_Control
constexpr unsigned int k_logic_online_request = 525; // out: text, a page GUID
constexpr unsigned int k_logic_526 = 526;          // out: text
constexpr unsigned int k_logic_online_stop = 527;  // out: text (empty)
constexpr unsigned int k_logic_online_values = 528; // in: text
constexpr unsigned int k_logic_script_trace = 529; // in: text "guid#line"
constexpr unsigned int k_logic_script_watch = 530; // in: text "guid#name#value"
constexpr unsigned int k_logic_block_param = 1523; // both: record text of ZT_LOGIC_Control
constexpr unsigned int k_block_settings_request = 600; // out: text, block GUID
constexpr unsigned int k_block_settings = 601;     // in: text "GUID;settings"
constexpr unsigned int k_block_settings_write = 602; // out: text "GUID;settings"

// Data logger
constexpr unsigned int k_log_request = 556;        // out: bytes, the time range
constexpr unsigned int k_log_begin = 559;          // in: none
constexpr unsigned int k_log_chunk = 560;          // in: records of 304 bytes
constexpr unsigned int k_log_end = 561;            // in: none
constexpr unsigned int k_log_size_request = 562;   // out: none
constexpr unsigned int k_log_size = 563;           // in: at least 8 bytes
constexpr unsigned int k_log_addresses_edited = 564; // out: none
constexpr unsigned int k_log_query = 566;          // out: text, SQL query
constexpr unsigned int k_log_query_result = 567;   // in: text
constexpr unsigned int k_log_console_message = 568; // in: text

} // namespace zt_msg
