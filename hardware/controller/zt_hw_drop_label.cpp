/*
 * Fills a frame that has no layout yet with one address drop label; the frame owns both layout and
 * label.
 */
#include "hardware/controller/zt_hw_drop_label.h"

#include <QFrame>
#include <QGridLayout>

#include "address/zt_dlg_dock_address_drop_label.h"

CZT_Dlg_Dock_Address_Drop_Label *zt_hw_drop_label_in(QFrame *frame)
{
    auto *layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new CZT_Dlg_Dock_Address_Drop_Label(frame);
    layout->addWidget(label, 0, 0);
    return label;
}
