// The sub-programme blocks of a logic page: the interface blocks of a
// sub-programme page (inputs 1001, outputs 1002, pin pairs by their count)
// and the call block, whose pins follow the called page's interface blocks.
#pragma once

#include <QList>
#include <QPointer>

#include "logic/framework/zt_logic_control.h"

class QComboBox;
class QLineEdit;

// The description of a sub-programme type id (1000-1002), or null.
const ZT_Logic_Block_Desc *up_logic_block_desc(int type_id);
// The sub-programme type ids, ascending.
QList<int> up_logic_block_types();
void register_up_logic_blocks();

class CZT_Logic_Control_UP_Call : public CZT_Logic_Control_Described {
    Q_OBJECT
public:
    CZT_Logic_Control_UP_Call(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);

    // The pins from the called page's interface blocks; a page not found
    // or a missing interface block leaves that list as it is.
    void rebuild_pins() override;
    // The GUID and the row of the entry picked in the open dialog.
    void take_selected_page();
    // The choice of the sub-programme pages, each entry with its GUID.
    void show_properties() override;
    // The record sent, then the picked page and its pins.
    void apply_changes() override;

protected:
    // Follows the called page; a changed pin list is a change of the page.
    void showEvent(QShowEvent *event) override;

private:
    // The counts of the called page's interface blocks, -1 where not set.
    void called_counts(int *inputs, int *outputs) const;
    QPointer<QComboBox> m_page_choice;
    QPointer<QLineEdit> m_guid_edit;
};
