// The web data blocks (1924 JSON API, 1922 Fronius inverter): one class
// configured by its row. "Daten" holds the data paths, ";"-separated, one
// output per path; the data path dialog edits them, a template menu fills
// them, and the JSON block keeps an authentication text.
#pragma once

#include <QDialog>
#include <QPointer>

#include "logic/devices/zt_logic_device_blocks.h"

namespace Ui {
class CZT_Logic_Control_JSON_Dlg;
}
class QTreeWidgetItem;

struct ZT_Logic_Web_Template {
    const char *menu; // translated in the row's context
    const char *ip;   // null: "IP Adresse" left as it is
    const char *url;
    const char *paths;
};

// What tells the two rows apart.
struct ZT_Logic_Web_Config {
    const char *placeholder; // the text of a new path
    const ZT_Logic_Web_Template *templates;
    int template_count;
    bool authentication; // "Authentification" (parameter 3) and its prompt
    // A chosen template is remembered: its text paths get EIS 15.
    bool template_types;
};

class CZT_Logic_Control_JSON : public CZT_Logic_Control_Device {
    Q_OBJECT
public:
    static constexpr int k_data_param = 2;
    static constexpr int k_auth_param = 3;
    // The outputs a block can have; paths beyond them get none.
    static constexpr int k_max_paths = ZT_LOGIC_Control::k_max_io;
    enum Button { k_button_data = 1, k_button_template, k_button_auth };

    CZT_Logic_Control_JSON(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record,
                           const ZT_Logic_Device_Row &row, const ZT_Logic_Web_Config &config);

    const ZT_Logic_Web_Config &config() const { return m_config; }
    // 0 none, else the JSON template last chosen (1 "AWATTAR", 2 "World
    // Time API"); never stored.
    int applied_template() const { return m_applied_template; }
    // "Daten" split at ";": a leading ";" skipped, empty fields between
    // two kept, no field after a trailing one.
    QStringList data_paths() const;
    // The dialog's OK: the paths as "Daten"; origins[i] is the output
    // path i had (-1 new), so the outputs there keep the links of their
    // paths. The number of outputs follows on an accepted page or a run
    // of the generator. One change of the block's own.
    void set_data_paths(const QStringList &paths, const QVector<int> &origins);

    // Outputs from "Daten": "A1".."A9", then "10", ...; "Wert %1".
    void rebuild_pins() override;
    void show_properties() override;
    void apply_changes() override;

public slots:
    void slot_edit_def();
    void slot_vorlage();
    void slot_auth();

protected:
    void dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id, int button) override;

private:
    void apply_page();
    void apply_template(int index);
    void page_accepted();

    const ZT_Logic_Web_Config &m_config;
    QPointer<CZT_Dlg_Logic_Control_Properties> m_page;
    int m_applied_template = 0;
    bool m_page_accepted = false;
};

// The data path dialog: one editable item per path. A ";" cannot be
// typed into a path; no more than the block's outputs can be added.
class CZT_Logic_Control_JSON_Dlg : public QDialog {
    Q_OBJECT
public:
    CZT_Logic_Control_JSON_Dlg(CZT_Logic_Control_JSON *block, const QString &placeholder);
    ~CZT_Logic_Control_JSON_Dlg() override;
    QStringList paths() const;
    QTreeWidgetItem *item(int index) const;
    int item_count() const;

public slots:
    void slot_add();
    void slot_del();
    void slot_cpy();
    void accept() override;

private:
    void add_item(const QString &text, int origin);
    void fitted();

    Ui::CZT_Logic_Control_JSON_Dlg *ui;
    CZT_Logic_Control_JSON *m_block;
    QString m_placeholder;
};

// The weather station (910): outputs 11 to 24 while "GPS" is on.
class CZT_Logic_Control_Elsner : public CZT_Logic_Control_Device {
    Q_OBJECT
public:
    static constexpr int k_gps_param = 6;
    static constexpr int k_fixed_outputs = 11;
    CZT_Logic_Control_Elsner(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record,
                             const ZT_Logic_Device_Row &row);
    void rebuild_outputs();
    void rebuild_pins() override { rebuild_outputs(); }
    // The record goes out as it stands; the outputs follow once the page
    // has closed (or before a generator run).
    void apply_changes() override;
    void show_properties() override;
};

// A pin rebuild after a page closed: a change of the block's own when it
// changes anything.
void zt_device_follow_pins(CZT_Logic_Control *block);
