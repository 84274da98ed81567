// The property panel and the address link panel behind the editor
// interface: a control's property_panel_show and the host's
// reload_address_panel reach them here. The engineering window's editing
// services derive from it; the panels are not owned.
#pragma once

#include <QPointer>

#include "editor/zt_dlg_gui_control_properties.h"
#include "editor/zt_dlg_gui_control_properties_addr.h"
#include "gui/framework/zt_gui_editor.h"

class ZT_Gui_Editor_Panels : public ZT_Gui_Editor {
public:
    void set_panels(CZT_Dlg_GUI_Control_Properties *properties, CZT_Dlg_GUI_Control_Properties_Addr *addresses)
    {
        m_properties = properties;
        m_addresses = addresses;
        if (properties)
            properties->set_address_panel(addresses);
    }
    void set_control(CZT_Gui_Control *control, bool force) override
    {
        if (m_properties)
            m_properties->set_control(control, force);
    }
    void clear_control() override
    {
        if (m_properties)
            m_properties->clear_control();
    }
    void reload_address_panel(CZT_Gui_Control *control) override
    {
        if (m_addresses)
            m_addresses->set_control(control, false);
    }

private:
    QPointer<CZT_Dlg_GUI_Control_Properties> m_properties;
    QPointer<CZT_Dlg_GUI_Control_Properties_Addr> m_addresses;
};
