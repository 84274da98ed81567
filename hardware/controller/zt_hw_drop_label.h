// An address drop label of the address dock put alone into a frame of a
// page's form (a grid layout without margins), as the pages hold their
// address fields.
#pragma once

class CZT_Dlg_Dock_Address_Drop_Label;
class QFrame;

CZT_Dlg_Dock_Address_Drop_Label *zt_hw_drop_label_in(QFrame *frame);
