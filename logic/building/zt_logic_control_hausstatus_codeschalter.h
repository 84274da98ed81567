// The code-switch block (928): a keypad code lock of the house-state family
// with ten users, a one-time code and a lock-out. The users' PINs live on
// the controller in the block's settings record (600 asks for it when the
// parameter dialog opens, 601 answers, 602 writes it); the key labels and
// user names are parameters, edited in the key and user dialogs. PINs and
// settings texts never reach a trace line.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

#include "logic/basic/zt_logic_address_generator.h"
#include "settings_records/ctrl_settings_code_switch.h"
#include "settings_records/zt_settings_exchange.h"

class QLineEdit;
class QTreeWidget;
class CZT_Logic_Control_Hausstatus_Codeschalter_Dlg;

namespace Ui {
class CZT_Logic_Control_Hausstatus_Codeschalter_Dlg;
}

const ZT_Logic_Block_Desc *codeschalter_logic_block_desc();
const ZT_Logic_Gen_Desc *codeschalter_logic_generator();
void register_codeschalter_logic_blocks();

class CZT_Logic_Control_Hausstatus_Codeschalter : public CZT_Logic_Control_Generating {
    Q_OBJECT
public:
    static constexpr int k_type = 928;
    // Ids of the two "Bearbeiten" rows.
    static constexpr int k_keys_id = 1001;
    static constexpr int k_users_id = 1002;
    // What the keypad of the code-switch tile can show.
    static constexpr int k_min_code_length = 4;
    static constexpr int k_max_code_length = 10;
    static constexpr int k_min_keys = 4;
    static constexpr int k_max_keys = 10;
    // The key count's row offers 2 to 10 in steps of 2; closing holds it
    // to 4 to 10.
    static constexpr int k_key_row_min = 2;
    static constexpr int k_entries = 10;
    static const char k_default_keys[];
    static const char k_default_users[];

    CZT_Logic_Control_Hausstatus_Codeschalter(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);

    // Takes a 601 for this block's exact GUID with a settings text, while
    // logged in; an open user dialog refills its unedited cells.
    void on_message(CZT_Network_Msg *header, const char *data) override;
    // Asks for the settings (600) while logged in, runs the parameter
    // dialog, then the closing checks.
    void show_properties() override;

    CTRL_Settings_Hausstatus_Codeschalter &settings() { return m_settings; }
    // The user dialog while it is open, else null.
    CZT_Logic_Control_Hausstatus_Codeschalter_Dlg *user_dialog() const { return m_user_dlg; }
    // The host's send_text while logged in, else empty.
    ZT_Settings_Send settings_sender() const;
    // Parameter 3 as the dialogs use it: 4 to 10, 4 for no number.
    int code_length() const;
    // A ","-list of exactly ten entries (empty ones counted).
    static bool has_ten_entries(const QString &text);
    // The closing checks: key count and code length into 4..10; a label or
    // name list of other than ten entries replaced by the key labels'
    // default "0,...,9"; written as the block's own change. True when
    // something was corrected.
    bool check_parameters();

public slots:
    void slot_user();
    void slot_tasten();

protected:
    void dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id, int button) override;

private:
    void run_dialog(int mode);

    CTRL_Settings_Hausstatus_Codeschalter m_settings;
    QPointer<CZT_Logic_Control_Hausstatus_Codeschalter_Dlg> m_user_dlg;
};

// The key dialog (mode 0: the ten key labels, digits only, at most the
// code length of them) or the user dialog (mode 1: the ten user names, no
// ",", and their PINs, shown as dots, or "nicht verbunden" while the block's
// settings are not received or the controller is not logged in). An
// untouched PIN cell keeps the received code; an edited one must hold
// exactly the code length in digits. The PINs are edited in a working copy
// of the block's settings record, written (602) on OK.
class CZT_Logic_Control_Hausstatus_Codeschalter_Dlg : public QDialog {
    Q_OBJECT
public:
    enum { k_keys = 0, k_users = 1 };
    CZT_Logic_Control_Hausstatus_Codeschalter_Dlg(int mode, CZT_Logic_Control_Hausstatus_Codeschalter *block);
    ~CZT_Logic_Control_Hausstatus_Codeschalter_Dlg() override;

    // false: fills the rows from the block; cells the user edited keep
    // their text. true: writes them back (enabled PINs as 602 and into the
    // block's record, then labels or names into their parameter); false,
    // and nothing written, when an edited PIN is refused or the 602 could
    // not be sent.
    bool transfer_rows(bool store);
    // A 601 reached the block's record.
    void settings_received();

    int mode() const { return m_mode; }
    QTreeWidget *tree() const { return m_tree; }
    // Column 1: the key label or the user name of a row; column 2: the PIN.
    QLineEdit *text_cell(int row) const { return m_text_cells.value(row); }
    QLineEdit *pin_cell(int row) const { return m_pin_cells.value(row); }
    bool pins_enabled() const { return m_pins_enabled; }

public slots:
    void accept() override;

private:
    // The user whose edited PIN does not have the code length, or -1.
    int refused_pin(int length) const;
    // A warning box over the dialog; the dialog may be gone when it returns.
    void warn(const QString &text);

    Ui::CZT_Logic_Control_Hausstatus_Codeschalter_Dlg *ui;
    int m_mode;
    CZT_Logic_Control_Hausstatus_Codeschalter *m_block;
    QTreeWidget *m_tree;
    ZT_Settings_Working_Copy<CTRL_Settings_Hausstatus_Codeschalter> m_copy;
    QList<QLineEdit *> m_text_cells;
    QList<QLineEdit *> m_pin_cells;
    bool m_pins_enabled = false;
};
