// The service blocks with behaviour of their own: mail (902) with its
// value inputs and attachment name, the camera snapshot (1920) with its
// camera choice, and the online weather (1921) with its default position.
#pragma once

#include "logic/devices/zt_logic_device_blocks.h"

class CZT_Logic_Control_Mail : public CZT_Logic_Control_Device {
    Q_OBJECT
public:
    CZT_Logic_Control_Mail(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
    // "Anhang" in file-name form and the value inputs rebuilt before the
    // record is sent.
    void apply_changes() override;
};

class CZT_Logic_Control_IP_Cam_Snapshot : public CZT_Logic_Control_Device {
    Q_OBJECT
public:
    // The id of the page's "Auswahl" row.
    static constexpr int k_select_id = 1001;
    CZT_Logic_Control_IP_Cam_Snapshot(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);

public slots:
    // The project's cameras as a menu; a choice stores the camera's GUID
    // as "ID" and marks the page.
    void slot_sel_cam();

protected:
    void dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id, int button) override;
};

class CZT_Logic_Control_Open_Weather : public CZT_Logic_Control_Device {
    Q_OBJECT
public:
    CZT_Logic_Control_Open_Weather(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
};
