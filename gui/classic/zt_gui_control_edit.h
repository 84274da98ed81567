// Value entry field (type 103): caption, optional minus and plus, and a box
// with the value of "Wert"; the box opens the numeric keypad, or a text
// dialog when the address holds text. Values are limited, converted with
// offset and factor and written; "Wert RM" is the feedback.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_classic_value_field.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_Edit : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_Edit(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList texts() override { return {get_param(4)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    // The shown value limited, converted for the bus and written to "Wert".
    void write_shown();
    // Writes a text to a text address: cut to at most 254 bytes of whole
    // UTF-8 characters; factor, offset and limits do not apply.
    void write_text(const QString &text);
    // The box's text of the shown value.
    QString value_text() const;

    ZT_Classic_Value_Field m_field;
    QString m_format;
    double m_factor = 1;
    double m_offset = 0;
    QColor m_color_bg;

public slots:
    void slot_keyboard_ok();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void edit_text(const ZT_Addr_Db &entry);
};

// At most max_bytes of the text's UTF-8 form, cut before a character that
// would not fit whole.
QByteArray classic_utf8_prefix(const QString &text, int max_bytes);
