// Shared pieces of the bit block tests: pin and parameter texts of a block
// and a test window with the basic blocks registered.
#pragma once

#include <QDoubleSpinBox>
#include <QPushButton>

#include "logic/basic/zt_logic_basic_blocks.h"
#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_control_container.h"
#include "support/logic_test_window.h"
#include "support/online_test_util.h"

namespace bt {

// "E1 E2 ..." of a pin list; "#n" beyond 20 pins.
inline QString labels(const QVector<ZT_Logic_Pin> &pins)
{
    if (pins.size() > 20)
        return QStringLiteral("#%1").arg(pins.size());
    QStringList out;
    for (const ZT_Logic_Pin &p : pins)
        out << QString::fromUtf8(p.m_str_label_short);
    return out.join(QLatin1Char(' '));
}

inline QString captions(const QVector<ZT_Logic_Pin> &pins)
{
    QStringList out;
    for (const ZT_Logic_Pin &p : pins)
        out << QString::fromUtf8(p.m_str_label_long);
    return out.join(QLatin1Char('|'));
}

inline QString params(const ZT_LOGIC_Control &r)
{
    QStringList out;
    for (const auto &p : r.m_list_param)
        out << QString::fromUtf8(p.m_str_name) + QLatin1Char('=') + QString::fromUtf8(p.m_str_value);
    return out.join(QLatin1Char('|'));
}

inline QPushButton *button(QWidget *dlg, const char *name)
{
    return dlg->findChild<QPushButton *>(QString::fromLatin1(name));
}

// A parameter record of the block's page with the given parameter values.
inline ZT_LOGIC_Control record(CZT_Logic_Control_Container *canvas, int typ, const QStringList &values = {})
{
    ZT_LOGIC_Control r;
    r.m_typ = typ;
    r.m_x = 40;
    r.m_y = 40;
    r.m_str_guid = QUuid::createUuid().toString().toUtf8();
    r.m_str_guid_parent_page = canvas->page().m_str_guid;
    for (const QString &v : values) {
        ZT_LOGIC_Control::_param p;
        p.m_str_value = v.toUtf8();
        r.m_list_param.append(p);
    }
    return r;
}

} // namespace bt
