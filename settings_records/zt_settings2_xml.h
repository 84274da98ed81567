// One XML line of a settings record whose end differs from the common
// " >", " />" and ">" forms (" /> " of the camera lines, "/> " of the scene
// items). Attributes are written as in ZT_Xml_Line: a blank, name="value".
#pragma once

#include <QByteArray>

#include "model/zt_data.h"

class QTextStream;
struct ZT_Addr;

class ZT_Xml_Line2 {
public:
    ZT_Xml_Line2(QTextStream &out, int tabs, const char *element);
    ZT_Xml_Line2(const ZT_Xml_Line2 &) = delete;
    ZT_Xml_Line2 &operator=(const ZT_Xml_Line2 &) = delete;

    ZT_Xml_Line2 &attr(const char *name, int value);
    ZT_Xml_Line2 &attr_double(const char *name, double value);
    ZT_Xml_Line2 &attr_text(const char *name, const QByteArray &value);
    ZT_Xml_Line2 &attr_addr(const char *name, const ZT_Addr &value);

    // Appends tail and a line feed, writes the line and flushes.
    void finish(const char *tail);

private:
    QTextStream &m_out;
    QByteArray m_line;
};
