// EIS data types and the codec between a value (double) and the raw data
// bytes a group address carries on the bus. Multi-byte values are big-endian.
#pragma once

#include <QByteArray>
#include <cstdint>

// Largest EIS type number; 0..k_eis_type_max are known types.
constexpr int k_eis_type_max = 17;

// Display name ("EIS 5 - Gleitkomma (2 Byte)" ...), UTF-8; "EIS ?" for others.
QByteArray get_eis_type_name(int type);
// Data bytes of a type: 254 for text (15); 1 for unknown types.
int get_eis_data_length(int type);

// Writes the value's bytes into data (at least 8 bytes) by type; nothing for
// types 0, 15 and unknown types. Out-of-range values saturate, never wrap in
// a way the target type cannot hold; NaN writes 0 for integer types.
void encode_eis_value(double value, unsigned char *data, int type);
// The value of data by type; 0 for types 0, 3, 4, 15 and unknown types.
// For type 1 the first byte is rewritten to 0 or 1.
double decode_eis_value(int type, unsigned char *data, bool is_signed);

// KNX 2-octet float (DPT 9): value -> word. Hundredths truncate toward zero;
// a value whose hundredths are 0 gives 0x0000; values beyond the format are
// clamped to 0x7FFF (670760.96) or 0xF800 (-671088.64); NaN gives 0x7FFF.
uint16_t encode_knx_float16(double value);
// Word (2 bytes, high byte first) -> hundredths.
int decode_knx_float16(const unsigned char *data);
// Word -> value as shown: tenths kept, hundredths dropped, +0.00001 when the
// tenths digit is not 0.
double decode_knx_float16_value(const unsigned char *data);

// Type whose data length is n - 1 (14, 10, 3, 11 for 2..5), else 1.
int eis_type_for_length_code(int n);

// Byte order helpers (big-endian on the byte side).
uint16_t read_be16(const unsigned char *p);
uint32_t read_be32(const unsigned char *p);
uint64_t read_be64(const unsigned char *p);
void write_be16(unsigned char *p, uint16_t v);
void write_be32(unsigned char *p, uint32_t v);
void write_be64(unsigned char *p, uint64_t v);
float read_be_float(const unsigned char *p);
void write_be_float(unsigned char *p, float v);
double read_be_double(const unsigned char *p);
// Rounds v to single precision first, then writes it as an IEEE double.
void write_be_double_single(unsigned char *p, double v);
// v rounded to single precision (round to nearest): values too large for a
// single become infinite, NaN stays NaN.
float eis_to_single(double v);
