// Language switch (type 210): a tap opens a popup with one button per user
// language of the project (its ".lng" files, at most five); a choice
// switches the languages through the host and writes the language's
// position to address link 0, and a value on that address switches the
// same way.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_Sprachumschaltung_Popup_Opt;

class CZT_Gui_Control_Sprachumschaltung : public CZT_Gui_Control {
    Q_OBJECT
public:
    static constexpr int k_max_languages = 5;

    CZT_Gui_Control_Sprachumschaltung(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_Sprachumschaltung() override;

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void on_press(QPoint pos) override { (void)pos; }
    void on_click(QPoint pos) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList used_images() override { return {get_param(3)}; }
    QStringList texts() override { return {get_param(0)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    // The language entries of embedded file names: each name holding ".lng"
    // (any case) gives its built-in entry, at most five, in the given order.
    static QStringList language_list(const QStringList &file_names);
    // Code (first field) of an entry.
    static QString entry_code(const QString &entry);
    // The popup's choice of position i: the languages switch (also to the
    // one in use), then i is written to link 0.
    void choose_language(int index);
    // Operator window: the code for both languages; workbench: the user
    // language only.
    void switch_language(const QString &code);
    CZT_Gui_Control_Sprachumschaltung_Popup_Opt *popup() const { return m_popup; }

    QColor m_color_bg;
    QColor m_color_text;
    QString m_str_caption;
    QColor m_color_title;
    QColor m_color_popup_bg;
    QColor m_color_popup_line;
    QPixmap *m_icon = nullptr;
    QStringList m_languages;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CZT_Gui_Control_Sprachumschaltung_Popup_Opt *m_popup = nullptr;
};
