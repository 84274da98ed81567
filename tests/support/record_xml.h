// The XML element a record writes, as bytes.
#pragma once

#include <QByteArray>
#include <QTextStream>

#include "model/zt_data.h"

namespace tt {

inline QByteArray xml_of(ZT_Data &record)
{
    QByteArray out;
    {
        QTextStream s(&out);
        xml_init_stream(s);
        record.write_xml(s);
    }
    return out;
}

} // namespace tt
