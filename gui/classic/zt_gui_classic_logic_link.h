// The steps the classic controls that link to a logic block share: the
// notice shown instead of an empty link menu, and what follows a choice in
// a link menu (panels shown again, page marked modified, telegram keys).
#pragma once

#include <functional>

#include <QString>

class CZT_Gui_Control;

// True when the control is selected and no other control of its page is.
bool classic_only_selected(const CZT_Gui_Control *c);
// After a link choice: when only this control is selected the workbench's
// panels show it again with a rebuilt page; the page and project are marked
// modified; the page indexes the control's addresses again.
void classic_link_chosen(CZT_Gui_Control *c);

// The information box "tarnovalis" with OK; tests replace the runner (null
// restores the box).
using ZT_Classic_Link_Notice_Runner = std::function<void(CZT_Gui_Control *owner, const QString &text)>;
void set_classic_link_notice_runner(ZT_Classic_Link_Notice_Runner runner);
void show_classic_link_notice(CZT_Gui_Control *owner, const QString &text);
