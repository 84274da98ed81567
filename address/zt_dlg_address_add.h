// "Hauptgruppe", "Mittelgruppe", "Untergruppe": add groups in runs with
// consecutive numbers and names with number placeholders, skipping numbers
// that are taken. One dialog driven by its level's row; the three classes
// only pick the row.
#pragma once

#include <QDialog>

#include "model/zt_addr.h"

class CZT_Dlg_Dock_Address;
struct ZT_Addr_Add_Level;

namespace Ui {
class CZT_Dlg_Address_Add;
}

class CZT_Dlg_Address_Add : public QDialog {
    Q_OBJECT
public:
    ~CZT_Dlg_Address_Add() override;

    // propose, then modal; 0 without showing when the dock's current row
    // does not fit.
    int exec() override;
    // Fills the proposal from the project and the dock's current row; false
    // when the current row does not fit this dialog.
    bool propose();

    CZT_Dlg_Dock_Address *m_dock = nullptr;
    // The group the new ones go into, by its numbers (main groups: 0/0/0).
    ZT_Addr m_parent;

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

protected:
    CZT_Dlg_Address_Add(CZT_Dlg_Dock_Address *dock, const ZT_Addr_Add_Level &level);

private:
    Ui::CZT_Dlg_Address_Add *m_ui = nullptr;
    const ZT_Addr_Add_Level &m_level;
};

class CZT_Dlg_Address_Add_HG : public CZT_Dlg_Address_Add {
public:
    explicit CZT_Dlg_Address_Add_HG(CZT_Dlg_Dock_Address *dock);
};

class CZT_Dlg_Address_Add_MG : public CZT_Dlg_Address_Add {
public:
    explicit CZT_Dlg_Address_Add_MG(CZT_Dlg_Dock_Address *dock);
};

class CZT_Dlg_Address_Add_UG : public CZT_Dlg_Address_Add {
public:
    explicit CZT_Dlg_Address_Add_UG(CZT_Dlg_Dock_Address *dock);
};
