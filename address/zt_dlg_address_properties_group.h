// "Eigenschaften Hauptgruppe" and "Eigenschaften Mittelgruppe": rename the
// groups selected in the address dock, several at once with number
// placeholders, and renumber the first one with everything it holds. One
// dialog driven by its level's row; the two classes only pick the row.
#pragma once

#include <QDialog>
#include <QList>

#include "model/zt_addr.h"

class CZT_Dlg_Dock_Address;
struct ZT_Group_Props_Level;

namespace Ui {
class CZT_Dlg_Address_Properties_Group;
}

class CZT_Dlg_Address_Properties_Group : public QDialog {
    Q_OBJECT
public:
    ~CZT_Dlg_Address_Properties_Group() override;

    // load_selection, then modal; 0 without a selection.
    int exec() override;
    // Takes the leading run of the dock's selected groups of this level and
    // fills the form from the first; false when there is none.
    bool load_selection();

    CZT_Dlg_Dock_Address *m_dock = nullptr;
    // The selected groups by their numbers (sub group 0; middle group 0 for
    // main groups): a rebuild of the dock never leaves them dangling.
    QList<ZT_Addr> m_selected;
    QString m_str_name_old;
    int m_number_old = 0;

public slots:
    void on_pushButton_Ok_clicked();
    void on_pushButton_cancel_clicked();

protected:
    CZT_Dlg_Address_Properties_Group(CZT_Dlg_Dock_Address *dock, const ZT_Group_Props_Level &level);

private:
    Ui::CZT_Dlg_Address_Properties_Group *m_ui = nullptr;
    const ZT_Group_Props_Level &m_level;
};

class CZT_Dlg_Address_Properties_HG : public CZT_Dlg_Address_Properties_Group {
public:
    explicit CZT_Dlg_Address_Properties_HG(CZT_Dlg_Dock_Address *dock);
};

class CZT_Dlg_Address_Properties_MG : public CZT_Dlg_Address_Properties_Group {
public:
    explicit CZT_Dlg_Address_Properties_MG(CZT_Dlg_Dock_Address *dock);
};
