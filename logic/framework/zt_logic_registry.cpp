/*
 * Answers questions about the logic block types from the shared type table and builds the block
 * for a record. Registration stores a maker or a description in the type's row, and
 * make_logic_control later reads that row, so registration has to come before the blocks are
 * built.
 */
#include "logic/framework/zt_logic_registry.h"

#include <QCoreApplication>

#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_control_script.h"

QList<int> logic_block_type_ids()
{
    QList<int> ids;
    for (int i = 0; i < logic_type_count(); ++i)
        if (logic_type_at(i).title)
            ids.append(logic_type_at(i).id);
    return ids;
}

QString logic_comparator_code(int type_id)
{
    const ZT_Logic_Type *row = logic_type(type_id);
    return row && row->comparator ? QString(QLatin1Char(row->comparator)) : QString();
}

bool register_logic_control_class(int type_id, ZT_Logic_Control_Maker maker)
{
    // The maker and the description are set by one call, so the row's present description is
    // passed along; otherwise registering a maker would drop it.
    const ZT_Logic_Type *row = logic_type(type_id);
    return row && set_logic_type_maker(type_id, maker, row->desc);
}

bool register_logic_block_desc(int type_id, const ZT_Logic_Block_Desc *desc)
{
    const ZT_Logic_Type *row = logic_type(type_id);
    return row && set_logic_type_maker(type_id, row->maker, desc);
}

CZT_Logic_Control *make_logic_control(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    const ZT_Logic_Type *row = logic_type(record.m_typ);
    if (row && row->class_name) {
        // A maker may decline by returning null; the description, then the placeholder, is tried
        // next.
        if (row->maker)
            if (CZT_Logic_Control *block = row->maker(container, record))
                return block;
        if (row->desc)
            return new CZT_Logic_Control_Described(container, record, row->class_name, *row->desc);
    }
    return new CZT_Logic_Control_Placeholder(container, record);
}

void register_framework_logic_blocks()
{
    static const struct {
        int type_id;
        ZT_Logic_Control_Maker maker;
    } k_framework_blocks[] = {
        {900, make_logic_control_script},
    };
    for (const auto &row : k_framework_blocks)
        register_logic_control_class(row.type_id, row.maker);
}
