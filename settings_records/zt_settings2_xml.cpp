/*
 * Collects one XML line in a byte array and hands it to the stream in one go. The constructor lays
 * down the tabs and the element's start, the attribute calls return the object so they can be
 * chained, and finish must come last: a line dropped without it writes nothing.
 */
#include "settings_records/zt_settings2_xml.h"
#include "settings_records/zt_settings_base.h"

#include <QTextStream>

ZT_Xml_Line2::ZT_Xml_Line2(QTextStream &out, int tabs, const char *element)
    : m_out(out)
    , m_line(tabs, '\t')
{
    m_line.append('<');
    m_line.append(element);
}

ZT_Xml_Line2 &ZT_Xml_Line2::attr(const char *name, int value)
{
    m_line.append(' ');
    m_line.append(name);
    m_line.append("=\"");
    m_line.append(QByteArray::number(value));
    m_line.append('"');
    return *this;
}

ZT_Xml_Line2 &ZT_Xml_Line2::attr_double(const char *name, double value)
{
    m_line.append(' ');
    m_line.append(name);
    m_line.append("=\"");
    m_line.append(zs_xml_double(value));
    m_line.append('"');
    return *this;
}

ZT_Xml_Line2 &ZT_Xml_Line2::attr_text(const char *name, const QByteArray &value)
{
    m_line.append(' ');
    m_line.append(name);
    m_line.append("=\"");
    m_line.append(zs_xml_escape(value));
    m_line.append('"');
    return *this;
}

ZT_Xml_Line2 &ZT_Xml_Line2::attr_addr(const char *name, const ZT_Addr &value)
{
    return attr_text(name, zs_addr_text(value));
}

void ZT_Xml_Line2::finish(const char *tail)
{
    // The tail carries the closing bracket itself. m_line is not cleared afterwards, so one object
    // serves for one line.
    m_line.append(tail);
    m_line.append('\n');
    xml_write(m_out, m_line);
    m_out.flush();
}
