// The steps the classic controls that link to a logic block share: what
// follows a choice in a link menu (panels shown again, page marked
// modified, telegram keys).
#pragma once

class CZT_Gui_Control;

// True when the control is selected and no other control of its page is.
bool classic_only_selected(const CZT_Gui_Control *c);
// After a link choice: when only this control is selected the workbench's
// panels show it again with a rebuilt page; the page and project are marked
// modified; the page indexes the control's addresses again.
void classic_link_chosen(CZT_Gui_Control *c);
