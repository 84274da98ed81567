// The sub-programme fixture of the value block tests: the pages Haupt (main
// programme, tab 0), UP1 and UP2 (sub-programmes, tabs 1 and 2) with their
// interface blocks, in the project store.
#pragma once

#include <QUuid>

#include "store/zt_project_store.h"

namespace bt {

struct Up_Pages {
    QByteArray haupt;
    QByteArray up1;
    QByteArray up2;
};

inline ZT_LOGIC_Control up_block(const ZT_LOGIC_Page &page, int typ, int x, const QStringList &values)
{
    ZT_LOGIC_Control r;
    r.m_typ = typ;
    r.m_x = x;
    r.m_y = 40;
    r.m_str_guid = QUuid::createUuid().toString().toUtf8();
    r.m_str_guid_parent_page = page.m_str_guid;
    for (const QString &v : values) {
        ZT_LOGIC_Control::_param p;
        p.m_str_value = v.toUtf8();
        r.m_list_param.append(p);
    }
    return r;
}

// UP1 counts 1 and 1, UP2 3 and 2; `with` names the pages kept, in order.
inline Up_Pages fill_up_pages(const QStringList &with = {"Haupt", "UP1", "UP2"})
{
    Up_Pages ids;
    QList<ZT_LOGIC_Page> pages;
    const struct {
        const char *caption;
        int typ;
        const char *inputs;
        const char *outputs;
        QByteArray *guid;
    } rows[] = {{"Haupt", 0, nullptr, nullptr, &ids.haupt},
                {"UP1", 1, "1", "1", &ids.up1},
                {"UP2", 1, "3", "2", &ids.up2}};
    for (const auto &row : rows) {
        ZT_LOGIC_Page page;
        page.m_str_guid = QUuid::createUuid().toString().toUtf8();
        page.m_str_caption = row.caption;
        page.m_typ = row.typ;
        *row.guid = page.m_str_guid;
        if (row.inputs) {
            page.m_list_control.append(up_block(page, 1001, 20, {QString::fromLatin1(row.inputs)}));
            page.m_list_control.append(up_block(page, 1002, 400, {QString::fromLatin1(row.outputs)}));
        }
        if (with.contains(QLatin1String(row.caption)))
            pages.append(page);
    }
    g_project_store->m_logic_pages = pages;
    return ids;
}

} // namespace bt
