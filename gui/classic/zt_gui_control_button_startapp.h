// Programme button (type 123): opens its general address, then its Windows
// address, on a tap or when a write to its switching address shows the
// chosen edge. Unless the program setting allows programme starts, only
// web and mail addresses (http, https, mailto) are opened.
#pragma once

#include <QString>
#include <QUrl>

#include "gui/classic/zt_gui_control_button_trigger.h"

class CZT_Gui_Control_Button_Startapp : public CZT_Gui_Control_Button_Trigger {
    Q_OBJECT
public:
    CZT_Gui_Control_Button_Startapp(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override;

    // Page change, then the general and the Windows text, each on its own;
    // with show_errors a box per text that did not open.
    void launch(bool show_errors);
    // Whether the address may be opened under the setting.
    static bool address_allowed(const QUrl &url, bool allow_program_start);

    QString m_str_general;
    QString m_str_ios;
    QString m_str_android;
    QString m_str_windows;

protected:
    void run_action(bool from_tap) override;

private:
    void open_text(const QString &text, bool show_errors);
};
