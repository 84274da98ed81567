// The cells of one KNX raw row, taken out of a TP1 standard data frame.
#pragma once

#include <QString>

struct ZT_Knx_Raw_Row {
    QString length;    // payload octets, decimal
    bool decoded = false; // at least six octets: the four fields below are set
    QString source;    // area.line.device
    QString dest;      // main/middle/sub, or area.line.device for an individual address
    QString data_length; // the frame's length field
    QString data_hex;  // data octets, "xx " each
    QString frame_hex; // every octet, "xx " each
};

// Octets after the payload's end count as 0x00; nothing past size is read.
ZT_Knx_Raw_Row zt_knx_raw_row(const unsigned char *payload, int size);
// "xx " for each octet.
QString zt_diag_hex(const unsigned char *bytes, int count);
