// The palette of visual control types of the visualisation editor.
#pragma once

#include "editor/zt_dlg_palette.h"

namespace Ui {
class CZT_Dlg_GUI_New_Control;
}

class CZT_Dlg_GUI_New_Control : public CZT_Dlg_Palette {
    Q_OBJECT
public:
    // experimental: the program setting m_experimentell_.
    CZT_Dlg_GUI_New_Control(QWidget *parent, bool experimental);
    ~CZT_Dlg_GUI_New_Control() override;

protected:
    QString entry_text(int type_id) const override;
    bool entry_available(int type_id) const override;

private:
    Ui::CZT_Dlg_GUI_New_Control *ui;
};
