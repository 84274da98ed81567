// Upload of the open project to the controller, as runs of record-text
// messages through the global network client. Each returns true when every
// message of its run was sent; the first failed send (link down, write
// error) ends the run and gives false.
#pragma once

#include <QByteArray>
#include <QList>

class ZT_Settings_Logger;

// 500; per main group 501, its middle groups 502, their addresses 503; 504.
bool upload_addresses();
// The 19 settings records, each under its own id (order of k_device_settings_ids).
bool upload_device_settings();
// 520; per logic page 521 and 522 per block; 524.
bool upload_logic_pages();
// 510; per visualisation page 511 and 512 per control; 513.
bool upload_gui_pages();
// 550; 551 logger; 552 per channel; 553 per view; 555.
bool upload_logger_settings();
bool upload_logger_settings(ZT_Settings_Logger &logger);
// Nothing (false) while not connected. Otherwise 17 when framed, 103, 105,
// addresses, device settings, logic pages, visualisation pages, logger, 19
// when framed.
bool upload_project(bool framed);

// Ids of upload_device_settings in sending order.
extern const QList<unsigned int> k_device_settings_ids;

// Largest name of an embedded file in message 21 (the field is 255 bytes
// with a terminating zero).
constexpr int k_file_name_field = 255;
constexpr int k_file_name_max = k_file_name_field - 1;

enum class ZT_File_Msg_Result { ok, name_too_long, name_invalid, too_large };
// Payload of message 21: the name in a zero-filled 255-byte field, then the
// content. A name that does not fit (or holds a zero byte, or is empty)
// is refused, never cut.
ZT_File_Msg_Result make_file_message(const QByteArray &name, const QByteArray &content, QByteArray *payload);
