// The schematic blocks (1120 to 1124, 1170 to 1172): rows of blocks that
// show a picture of their installation between the pin columns, at a
// fixed size in pitches.
#pragma once

#include <QIcon>

#include "logic/basic/zt_logic_address_generator.h"

// Description, generator and picture file of such a type id, or null.
const ZT_Logic_Block_Desc *schema_block_desc(int type_id);
const ZT_Logic_Gen_Desc *schema_generator(int type_id);
const char *schema_picture_name(int type_id);
// Those type ids, in the table's order.
QList<int> schema_block_types();
void register_schema_logic_blocks();

class CZT_Logic_Control_Schema_Base : public CZT_Logic_Control_Generating {
    Q_OBJECT
public:
    // The first and last type id counted by the schematic instance index.
    static constexpr int k_first_counted = 1120;
    static constexpr int k_last_counted = 1199;

    CZT_Logic_Control_Schema_Base(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record,
                                  const char *context, const ZT_Logic_Block_Desc &desc,
                                  const ZT_Logic_Gen_Desc &generator, const char *picture);

    // The picture read from "images/<name>" in the program's folder.
    void set_picture(const QString &name);
    const QString &picture_path() const { return m_picture_path; }
    // 24 pitches wide, at least 22 high; the pitch stays the font's.
    void relayout() override;
    // This block's position among the blocks of the ids 1120 to 1199 on
    // all pages; 0 when not found.
    int schema_instance_index() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_picture;
    QString m_picture_path;
};
