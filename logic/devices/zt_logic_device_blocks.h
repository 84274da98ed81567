// The device and service logic blocks: one row per type with its block
// class, help page and generator row. A row with a description is built
// by CZT_Logic_Control_Device, a row with a maker by its own class; any
// other row stays a placeholder that keeps its record.
#pragma once

#include "logic/basic/zt_logic_address_generator.h"
#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "model/zt_logic_types.h"

// What a block's file gives its row: the description and the variables of
// its generator, in the order they are written.
struct ZT_Logic_Device_Part {
    const ZT_Logic_Block_Desc *desc = nullptr;
    const ZT_Logic_Gen_Var *vars = nullptr;
    int var_count = 0;
    // The captions' context when blocks of a family share it; null: the
    // class name.
    const char *context = nullptr;
};

struct ZT_Logic_Device_Row {
    int type_id;
    // The generator's memory key, and the captions' context unless the
    // part names one.
    const char *class_name;
    const char *help_page;
    ZT_Logic_Gen_Desc generator;
    ZT_Logic_Device_Part part;
    ZT_Logic_Control_Maker maker; // a class of its own, else null
};

// The rows, ascending by type id.
int device_logic_row_count();
const ZT_Logic_Device_Row &device_logic_row_at(int index);
// The row of a type id, or null.
const ZT_Logic_Device_Row *device_logic_row(int type_id);
// Registers the blocks of every row that has a description or a class.
void register_device_logic_blocks();

// The parts of the described blocks, one file each; a block described
// later adds its part here and names it in its row.
ZT_Logic_Device_Part rollo_device_part(int type_id); // 911, 912, 9111, 9112
ZT_Logic_Device_Part rgb_device_part();
ZT_Logic_Device_Part alarmanzeige_device_part();
ZT_Logic_Device_Part sentiotec_device_part();
ZT_Logic_Device_Part ekey_device_part();        // 908
ZT_Logic_Device_Part ekey_action_device_part(); // 1908
ZT_Logic_Device_Part keba_device_part();        // 1923
ZT_Logic_Device_Part kostal_device_part();      // 909

// Push button (901), network in/out (903, 904), API (1903), wake-on-LAN
// (905) and command (906): described rows. Mail (902), camera snapshot
// (1920) and online weather (1921): classes of their own, the weather's
// generator row completed by its file.
ZT_Logic_Device_Part net_device_part(int type_id);
ZT_Logic_Device_Part mail_device_part();
CZT_Logic_Control *make_mail_block(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
ZT_Logic_Device_Part ip_cam_snapshot_device_part();
CZT_Logic_Control *make_ip_cam_snapshot_block(CZT_Logic_Control_Container *container,
                                              const ZT_LOGIC_Control &record);
ZT_Logic_Device_Part open_weather_device_part();
ZT_Logic_Gen_Desc open_weather_generator(ZT_Logic_Gen_Desc g);
CZT_Logic_Control *make_open_weather_block(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
// The trigger choice the blocks of the family share; some add entries.
#define ZT_DEVICE_TRIGGER_ITEMS "Steigende Flanke|Fallende Flanke|Bei Änderung"
// Web data (1922, 1924), weather station (910) and alarm panels (913,
// 919): their parts, the generator rows their tables complete and the
// makers of their classes.
ZT_Logic_Device_Part web_data_device_part(int type_id);
ZT_Logic_Gen_Desc web_data_generator(ZT_Logic_Gen_Desc g);
CZT_Logic_Control *make_web_data_block(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
ZT_Logic_Device_Part elsner_device_part();
ZT_Logic_Gen_Desc elsner_generator(ZT_Logic_Gen_Desc g);
CZT_Logic_Control *make_elsner_block(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
ZT_Logic_Device_Part abi_device_part();
ZT_Logic_Gen_Desc abi_generator(ZT_Logic_Gen_Desc g);
ZT_Logic_Device_Part jablotron_device_part();
ZT_Logic_Gen_Desc jablotron_generator(ZT_Logic_Gen_Desc g);
CZT_Logic_Control *make_jablotron_block(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);

// A block of a described row: its description, its generator and the
// row's help page.
class CZT_Logic_Control_Device : public CZT_Logic_Control_Generating {
    Q_OBJECT
public:
    CZT_Logic_Control_Device(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record,
                             const ZT_Logic_Device_Row &row);
    QString help_page_name() override;
    const ZT_Logic_Device_Row &device_row() const { return m_row; }

private:
    const ZT_Logic_Device_Row &m_row;
};

// Element count of an array, for the description lists.
template <typename T, int N> constexpr int zt_device_count(const T (&)[N])
{
    return N;
}
#define ZT_DEVICE_LIST(array) array, zt_device_count(array)

// The rows of the serial interface pair at the head of a block's
// parameters ("Schnittstelle", "Schnittstelle Manuell"): the choice (stored
// as its index) and the interface typed by hand, enabled while the choice
// reads "Manuell" (5).
#define ZT_DEVICE_SERIAL_ROWS                                                                                  \
    zt_row_choice(0, "tarnovalis CPU Onboard|tarnovalis USB Stick 1|tarnovalis USB Stick 2|"                   \
                     "tarnovalis USB Stick 3|tarnovalis USB Stick 4|Manuell"),                                 \
        zt_row_enabled_when(zt_row_text(1), k_device_serial_manual, 1)
extern const ZT_Logic_Row_Condition k_device_serial_manual[1];
