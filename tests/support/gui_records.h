// Records of visualisation controls as the tests put them into project files.
#pragma once

#include <QByteArray>

#include "model/zt_gui_page.h"

namespace tt {

// A page-change button (type 121) of 200 x 60 at x, y on the page, its
// PIN in param 12; every param up to 14 in use.
inline ZT_GUI_Control page_change_button(const QByteArray &guid, const QByteArray &page, int x, int y,
                                         const QByteArray &pin)
{
    ZT_GUI_Control c;
    c.m_typ = 121;
    c.m_str_guid = guid;
    c.m_str_guid_parent_page = page;
    c.m_x = x;
    c.m_y = y;
    c.m_width = 200;
    c.m_height = 60;
    while (c.m_list_param.size() <= 14) {
        ZT_GUI_Control::_param p;
        p.m_use_it = 1;
        c.m_list_param.append(p);
    }
    c.m_list_param[12].m_str_value = pin;
    return c;
}

} // namespace tt
