// The property panel of the visualisation editor: the fixed rows of every
// control (name, transparency, position and size, font, alignment, text
// offset) and the parameter rows that the control's class declares through
// the page-builder protocol. Edits go to the selected controls of the shown
// control's page, with undo snapshots; without the engineering window
// nothing acts.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "address/zt_addr_link_rows.h"
#include "editor/zt_dlg_gui_control_properties_rows.h"

class CZT_Dlg_GUI_Control_Properties_Addr;
#include "gui/framework/zt_gui_control.h"
class QComboBox;
class QPushButton;
class QSlider;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
struct ZT_Property_Row;
class ZT_Gui_Editor;

namespace Ui {
class CZT_Dlg_GUI_Control_Properties;
}

class CZT_Dlg_GUI_Control_Properties : public QWidget {
    Q_OBJECT
public:
    // A group's tree item and its rows, in the order added.
    struct Property_Group {
        QTreeWidgetItem *item = nullptr;
        QList<Property_Row *> rows;
    };

    explicit CZT_Dlg_GUI_Control_Properties(QWidget *parent = nullptr);
    ~CZT_Dlg_GUI_Control_Properties() override;

    // The address link panel that set_control refreshes (not owned).
    void set_address_panel(CZT_Dlg_GUI_Control_Properties_Addr *panel) { m_addr_panel = panel; }

    // Page-builder protocol: begin, groups and rows, end (loads the values).
    void begin_control_page(CZT_Gui_Control *control);
    int add_property_group(const QString &title);
    QWidget *add_property_editor(int param, int group);
    CZT_Dlg_GUI_Control_Properties_Checkbox *add_checkbox_editor(int param, int group);
    CZT_Dlg_GUI_Control_Properties_SpinBox *add_spinbox_editor(int param, int group);
    CZT_Dlg_GUI_Control_Properties_ComboBox *add_combobox_editor(int param, int group);
    void end_control_page();
    // A whole page from a class's row list (the hook of build_property_page).
    void build_page(CZT_Gui_Control *control, const QList<ZT_Property_Row> &rows);

    void set_control(CZT_Gui_Control *control, bool force);
    void clear_control();
    void load_values();

    CZT_Gui_Control *shown_control() const { return m_shown; }
    const QList<Property_Group *> &groups() const { return m_groups; }
    // The editor widget of a parameter row, or null.
    QWidget *row_editor(const Property_Row *row) const;
    QWidget *editor_of_param(int param) const;

    // The general editors, for the workbench's tests and screenshots.
    QLineEdit *name_edit() const { return m_name; }
    QSlider *transparency_slider() const { return m_transparency; }
    QSpinBox *transparency_box() const { return m_transparency_box; }
    QSpinBox *geometry_box(int n) const { return m_geometry[n]; } // x, y, width, height
    QComboBox *align_combo(bool vertical) const { return vertical ? m_align_ver : m_align_hor; }
    QSpinBox *offset_box(bool y) const { return y ? m_offs_y : m_offs_x; }
    QPushButton *font_button() const { return m_font; }
    QTreeWidget *tree() const;

public slots:
    void slot_checkbox_clicked(CZT_Dlg_GUI_Control_Properties_Checkbox *cb);
    void slot_spinbox_valueChanged(CZT_Dlg_GUI_Control_Properties_SpinBox *sb);
    void slot_button_color_clicked(CZT_Dlg_GUI_Control_Properties_Color *c);
    void slot_button_image_new_clicked(CZT_Dlg_GUI_Control_Properties_Image *i);
    void slot_button_image_del_clicked(CZT_Dlg_GUI_Control_Properties_Image *i);
    void slot_combo_box_currentIndexChanged(CZT_Dlg_GUI_Control_Properties_ComboBox *cb);
    void slot_combo_box_editTextChanged(CZT_Dlg_GUI_Control_Properties_ComboBox *) {}
    void slot_line_edit_editingFinished(CZT_Dlg_GUI_Control_Properties_LineEdit *le);
    // A masked row left with text its mask does not accept: empty clears the
    // parameter, anything else shows the stored text again.
    void slot_line_edit_ended(CZT_Dlg_GUI_Control_Properties_LineEdit *le);
    void slot_combo_box_format_currentIndexChanged(CZT_Dlg_GUI_Control_Properties_ComboBox *) {}
    void slot_combo_box_format_editTextChanged(CZT_Dlg_GUI_Control_Properties_ComboBox *cb);
    void slot_frame_changed(CZT_Dlg_GUI_Control_Properties_Frame *w);

private slots:
    void on_m_toolButton_On_clicked();
    void on_m_toolButton_Off_clicked();
    void slot_name_textChanged(QString str);
    void slot_x_valueChanged(int v);
    void slot_y_valueChanged(int v);
    void slot_w_valueChanged(int v);
    void slot_h_valueChanged(int v);
    void slot_transparenz_valueChanged(int value);
    void slot_spinbox_transparenz_valueChanged(int value);
    void slot_font_clicked();
    void slot_font_align_hor_currentIndexChanged(int);
    void slot_font_align_ver_currentIndexChanged(int);
    void slot_font_align_currentIndexChanged();
    void slot_font_text_offs_valueChanged(int);
    void on_m_treeWidget_Properties_itemExpanded(QTreeWidgetItem *);

private:
    friend struct Property_Kind_Makers;
    void build_general_rows();
    QWidget *add_row(int kind, int param, int group);
    void delete_groups();
    // The engineering window's services, through the shown control's host.
    ZT_Gui_Editor *editor() const;
    bool play() const;
    bool editing() const { return m_shown && !m_filling; }
    // The selected controls of the shown control's page (of its type only).
    QList<CZT_Gui_Control *> selection(bool same_type) const;
    // Parameter p of every selected control of the shown type, with a
    // snapshot before and after each.
    void propagate(const Property_Row *row, const QString &text);
    // A general field of every selected control, a snapshot after each.
    template <typename F>
    void propagate_general(F set, bool snapshot);
    void resize_to(bool width, int v);
    // The On/Off look of "EIN" on every selected control.
    void apply_on_state();
    void shown_gone();

    Ui::CZT_Dlg_GUI_Control_Properties *ui;
    ZT_Watched_Object<CZT_Gui_Control> m_shown;
    QPointer<CZT_Gui_Control> m_previous;
    int m_previous_typ = -1;
    bool m_has_previous_typ = false;
    bool m_filling = false;
    QList<Property_Group *> m_groups;
    CZT_Dlg_GUI_Control_Properties_Addr *m_addr_panel = nullptr;

    QLineEdit *m_name = nullptr;
    QSlider *m_transparency = nullptr;
    QSpinBox *m_transparency_box = nullptr;
    QSpinBox *m_geometry[4] = {};
    QPushButton *m_font = nullptr;
    QComboBox *m_align_hor = nullptr;
    QComboBox *m_align_ver = nullptr;
    QSpinBox *m_offs_x = nullptr;
    QSpinBox *m_offs_y = nullptr;
};
