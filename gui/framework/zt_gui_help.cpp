/*
 * Turns the current selection into a help path by asking the first selected control of each page
 * for its page name, with the quick start as fallback.
 */
#include "gui/framework/zt_gui_help.h"

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"

const char k_gui_help_folder[] = "data_html/zt_forgel/03_layout_visu/";
const char k_gui_help_quickstart[] = "data_html/zt_forgel/zt-quickstart.html";

CZT_Gui_Control *gui_first_selected_control(const QList<CZT_Gui_Control_Container *> &pages)
{
    for (CZT_Gui_Control_Container *page : pages) {
        if (!page)
            continue;
        for (CZT_Gui_Control *c : page->m_list_controls)
            if (c && c->is_selected())
                return c;
    }
    return nullptr;
}

QString gui_help_path(const QList<CZT_Gui_Control_Container *> &pages)
{
    // The first selected control of each page; one without a help page
    // passes on to the next page.
    for (CZT_Gui_Control_Container *page : pages) {
        // The one-element list confines the search to this page. A first selected control without
        // a help page ends the page's turn, even if another selected control there has one.
        CZT_Gui_Control *c = gui_first_selected_control({page});
        const QString name = c ? c->help_page() : QString();
        if (!name.isEmpty())
            return QString::fromLatin1(k_gui_help_folder) + name;
    }
    return QString::fromLatin1(k_gui_help_quickstart);
}
