// Base of every logic block widget: a working copy of the block's record,
// the pins and parameters its class declares, its layout, painting and
// tooltips, and the virtual operations through which the page canvas and
// the logic main form drive every block alike.
#pragma once

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "model/zt_addr.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_logic_page.h"
#include "model/zt_network_msg.h"

class CZT_Logic_Control_Container;
class CZT_Logic_Main_Form;
class QDialog;
class QMenu;
class QPainter;
struct ZT_Logic_Count_Rule;

using ZT_Logic_Pin = ZT_LOGIC_Control::_io;

// The widest and highest a canvas can be, one below Qt's widget size limit
// (a minimum size of the limit itself is no minimum to the scroll area):
// block positions and sizes are held inside it.
constexpr int k_logic_canvas_max = QWIDGETSIZE_MAX - 1;
// A coordinate held so that an extent from it stays on the canvas.
int logic_canvas_coord(qint64 value, int extent = 0);

// While it lives the undo snapshots of the canvas are one step (one user
// command); a null canvas records nothing anyway.
class ZT_Logic_Undo_Step {
public:
    explicit ZT_Logic_Undo_Step(CZT_Logic_Control_Container *canvas);
    ~ZT_Logic_Undo_Step();
    ZT_Logic_Undo_Step(const ZT_Logic_Undo_Step &) = delete;
    ZT_Logic_Undo_Step &operator=(const ZT_Logic_Undo_Step &) = delete;

private:
    QPointer<CZT_Logic_Control_Container> m_canvas;
};

class CZT_Logic_Control : public QWidget {
    Q_OBJECT
public:
    CZT_Logic_Control(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
    ~CZT_Logic_Control() override;

    // Declarations of the block class. Direction 0 inputs, 1 outputs; an
    // index past the record's limits (128 pins, 64 parameters) is refused
    // with false, as the record could not read such lists back.
    bool declare_pin(int direction, unsigned index, const QString &label, const QString &caption);
    bool declare_parameter(unsigned index, const QString &caption, const QString &default_value);

    // Count-driven pins. The count is the parameter's leading decimal
    // integer (blanks skipped, a sign read, 3.7 reads 3, no number 0),
    // bounded to 0..128, what a record holds; below the minimum it is the
    // minimum, written back into the parameter when asked.
    enum Pin_Label_Style {
        k_label_prefix_to_9,  // E1 .. E9, then 10, 11, ...
        k_label_prefix_always, // E1 .. E32
        k_label_two_digits,   // 01, 02, ...
        k_label_prefix_to_10, // A1 .. A10, then 11, 12, ...
        k_label_fixed,        // the prefix alone on every pin
    };
    // How a count is read from its parameter.
    enum Pin_Count_Reading {
        k_count_leading,  // the leading integer, as above
        k_count_whole,    // the whole text an unsigned decimal number, else 0
        k_count_type_map, // the leading integer picks a count from a table; beyond it 0
    };
    unsigned pin_count(unsigned param, unsigned minimum, bool write_back);
    // The count of a rule, bounded to what the record holds less the fixed
    // pins that stand before the rebuilt ones.
    unsigned pin_count(const ZT_Logic_Count_Rule &rule, unsigned fixed = 0);
    // Cuts the list to the count (dropping the links of the pins beyond)
    // and sets label and caption ("<caption> <n>") of every pin below it;
    // existing pins keep their addresses. The caller lays out once after.
    void rebuild_pin_list(int direction, unsigned count, Pin_Label_Style style, const QString &prefix,
                          const QString &caption);
    // The same from pin `first` on (the pins before it stay as they are):
    // the list is cut to first + count; pin first + i gets the label of
    // number label_base + i and the caption pattern's %1 filled with
    // caption_base + i.
    void rebuild_pin_list(int direction, unsigned first, unsigned count, Pin_Label_Style style,
                          const QString &prefix, unsigned label_base, const QString &caption_pattern,
                          unsigned caption_base);
    static QString pin_rule_label(Pin_Label_Style style, const QString &prefix, unsigned number);

    QString param_value(unsigned index) const;
    void set_param_value(unsigned index, const QString &text);
    QString type_title() const;
    // The title painted in the title band; the type title unless a block
    // names itself otherwise.
    virtual QString face_title() const { return type_title(); }

    bool is_selected() const { return m_selected; }
    bool is_drop_target() const { return m_drop_target; }
    bool is_pressed() const { return m_pressed; }
    int hover_input() const { return m_hover_input; }
    int hover_output() const { return m_hover_output; }
    int instance_index(const ZT_LOGIC_Control &record) const;
    int instance_index_of_types(const ZT_LOGIC_Control &record, const QList<int> &types) const;

    void refresh_pin_address(ZT_Logic_Pin &pin);
    // Tells the canvas that a link of this block's pins or its pin lists
    // changed: its connection index is built again for the next paint.
    void pins_changed();
    QList<ZT_Addr> linked_addresses() const;

    // Layout and painting pieces.
    void set_block_geometry(int x, int y, int width, int height);
    int input_pin_at(const QPoint &point) const;
    int output_pin_at(const QPoint &point) const;
    QString refresh_tooltip();
    QString pin_tooltip(const ZT_Logic_Pin &pin) const;
    void paint_body(QPainter &painter);
    void paint_texts(QPainter &painter, const QString &title);
    void paint_pins(QPainter &painter);

    // Runs a dialog, menu or prompt of this block that was made on the heap
    // with the block as its parent. The pages may be rebuilt meanwhile
    // (the controller's 520 to 524): false then, the block and the dialog
    // are gone and the caller touches neither. Otherwise the dialog is
    // deleted and its result stored.
    bool exec_guarded(QDialog *dialog, int *result = nullptr);
    // The same for a menu at a screen position: the index of the chosen
    // entry among the menu's actions, -1 for none; false when the block went.
    bool exec_guarded(QMenu *menu, const QPoint &pos, int *choice);
    // A value the block writes itself (not through its dialog): snapshot,
    // the change, the page marked modified, snapshot. Nothing is sent.
    template <typename F> void commit_own_change(F change)
    {
        const ZT_Logic_Undo_Step step(m_container);
        push_undo();
        change();
        mark_page_modified();
        push_undo();
    }
    // A value the block writes itself that records no undo snapshot: the
    // change, then the page marked modified. Nothing is sent.
    template <typename F> void commit_unrecorded_change(F change)
    {
        change();
        mark_page_modified();
    }
    // Builds pin lists that follow a parameter again from the parameters;
    // blocks without such lists have nothing to do. Undo calls it between
    // taking a snapshot's parameters and its pins.
    virtual void rebuild_pins();

    // Virtual operations, in this order.
    virtual void on_telegram(ZT_Addr_Tgm telegram);
    virtual void on_message(CZT_Network_Msg *header, const char *data);
    virtual void refresh();
    virtual void tick(int period_ms);
    // The tick has work for this block now (none by default); a block that
    // starts such work calls update_tick, and its page ticks it until false.
    virtual bool needs_tick() const { return false; }
    void update_tick();
    virtual void show_properties();
    virtual void apply_changes();
    virtual void refresh_pin_addresses();
    virtual void on_restored();
    virtual void relayout();
    virtual void layout_pins();
    virtual void set_selected(bool selected);
    virtual QString help_page_name() = 0;

    ZT_LOGIC_Control &record() { return m_record; }
    const ZT_LOGIC_Control &record() const { return m_record; }
    CZT_Logic_Control_Container *container() const { return m_container; }
    int pitch() const { return m_pitch; }
    const QList<QRectF> &input_rects() const { return m_list_rect_input; }
    const QList<QRectF> &output_rects() const { return m_list_rect_output; }
    void set_hovered_pins(int input, int output);
    void set_drop_target(bool on) { m_drop_target = on; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;

    ZT_LOGIC_Control m_record;
    CZT_Logic_Control_Container *m_container;
    CZT_Logic_Main_Form *m_main_form;
    int m_press_x = 0;
    int m_press_y = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_drop_target = false;
    bool m_selected = false;
    QList<QRectF> m_list_rect_input;
    QList<QRectF> m_list_rect_output;
    int m_hover_input = -1;
    int m_hover_output = -1;
    QString m_str_tooltip;
    int m_pitch = 16;
    QFont m_font;
    // The pitch of the block's font, as the constructor sets it.
    int font_pitch() const;
    bool m_in_relayout = false;

    // Moves the block to (x, y) as a drag or arrow key does: clamped at 0,
    // truncated to the raster step when the raster is on, canvas grown.
    void move_block_to(int x, int y);
    // A snapshot of this block in its page's undo history.
    void push_undo();
    void mark_page_modified();

private:
    void paint_pin_row(QPainter &painter, const ZT_Logic_Pin &pin, const QRectF &rect, bool input, bool hovered);
};

// Leading decimal integer of a text, saturated to the range of qint64:
// blanks skipped, an optional sign, digits up to the first other character;
// 0 when there is none.
qint64 zt_logic_leading_integer(const QString &text);

// Text functions of the blocks.
QString to_file_name(QString text);
QString unescape_logic_text(QString text);
QString text_in_parentheses(const QString &text);
// The shortest C-locale text of a number that reads back exactly.
QString zt_logic_number_text(double value);

// A pin or parameter of a described block.
struct ZT_Logic_Pin_Desc {
    const char *label;
    const char *caption; // translated in the block class's context
};
struct ZT_Logic_Param_Desc {
    const char *caption; // translated in the block class's context; null: not declared
    const char *default_value;
};
// How a pin count is read from a parameter (CZT_Logic_Control::pin_count).
struct ZT_Logic_Count_Rule {
    unsigned param;
    int reading; // CZT_Logic_Control::Pin_Count_Reading
    unsigned minimum;
    unsigned maximum; // 0: only the record's bound
    bool write_back;  // a count below the minimum is written into the parameter
    const unsigned *type_counts;
    int type_count_size;
};

// One pin of each member of a count-driven pin group: label prefix and
// caption pattern ("%1" the member's number).
struct ZT_Logic_Pin_Member {
    const char *prefix;
    const char *caption;
};

// A pin list of a described block that follows a parameter.
struct ZT_Logic_Pin_Rule {
    int direction;  // 0 inputs, 1 outputs
    unsigned first; // the pins before it are fixed
    ZT_Logic_Count_Rule count;
    int style; // CZT_Logic_Control::Pin_Label_Style
    const char *prefix;
    unsigned label_base;
    // With "%1" a pattern, else "<caption> %1"; translated in the block
    // class's context when asked.
    const char *caption;
    bool caption_translated;
    unsigned caption_base;
    // A group: each member of the count has these pins, in this order
    // (prefix and caption above unused); none: one pin per member.
    const ZT_Logic_Pin_Member *members = nullptr;
    int member_count = 0;
    // A group's fixed pins after its members (their captions translated as
    // the rule's), moving on with the count.
    const ZT_Logic_Pin_Desc *after = nullptr;
    int after_count = 0;
};

// One row of a block's parameter dialog (zt_dlg_logic_control_properties.h
// has the makers of each kind).
struct ZT_Logic_Row_Condition {
    int param;
    const char *values; // "|"-separated texts, as the rows write them ("1", "0|2")
};
struct ZT_Logic_Dialog_Row_Desc {
    enum Kind { k_check, k_number, k_choice, k_text, k_masked_text, k_buttons, k_hidden, k_held };
    int kind;
    int param; // for k_buttons the id handed to the block
    int decimals;
    double minimum;
    double maximum;
    double step;
    const char *suffix;
    // Choice items or button texts, "|"-separated; the caption of a
    // button row.
    const char *items;
    bool translated;
    const char *caption;
    // The row is enabled while every condition holds.
    const ZT_Logic_Row_Condition *enable_when;
    int enable_count;
    // A choice whose text may be typed; it stores the text, not the index.
    bool editable = false;
};

// The whole of a block that only declares: its pins, parameters, dialog
// rows and help page. Its captions' context is the class name of its row.
struct ZT_Logic_Block_Desc {
    const ZT_Logic_Pin_Desc *inputs;
    int input_count;
    const ZT_Logic_Pin_Desc *outputs;
    int output_count;
    const ZT_Logic_Param_Desc *params;
    int param_count;
    const ZT_Logic_Dialog_Row_Desc *dialog_rows;
    int dialog_row_count;
    const char *help_page;
    const ZT_Logic_Pin_Rule *pin_rules = nullptr;
    int pin_rule_count = 0;
    // After a rebuild from Apply or an accepted dialog the block is
    // selected again (the pin dock shows the new pins).
    bool select_after_rebuild = false;
    // Cyclic sending stays 0: set before every send, after the dialog.
    bool cyclic_send_held = false;
    // After an accepted dialog this parameter, read as an unsigned number,
    // is held at capped_max (a block's own change); below 0 none.
    int capped_param = -1;
    unsigned capped_max = 0;
    // The fixed pins' captions shown as written, not translated.
    bool pin_captions_as_written = false;
    // The pins follow the parameters at every apply, after the record has
    // gone out with the pins as they were; otherwise only when the dialog
    // ends with OK.
    bool pins_follow_apply = false;
};

// The row of a block whose pins follow every apply.
inline ZT_Logic_Block_Desc zt_pins_follow_apply(ZT_Logic_Block_Desc desc)
{
    desc.pins_follow_apply = true;
    return desc;
}

class CZT_Dlg_Logic_Control_Properties;

// Builds a block from the description of its type's row: parameters, fixed
// pins, the pin lists that follow parameters, layout.
class CZT_Logic_Control_Described : public CZT_Logic_Control {
public:
    CZT_Logic_Control_Described(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record,
                                const char *context, const ZT_Logic_Block_Desc &desc);
    QString help_page_name() override;
    const ZT_Logic_Block_Desc &desc() const { return m_desc; }
    const char *context() const { return m_context; }
    QString translated(const char *text) const;

    // The rules' pin lists, then relayout.
    void rebuild_pins() override;
    // The member count of pin rule i as its rebuild reads it (bounded so
    // that the members' pins of every rule reading the same parameter fit
    // the record); 0 for no such rule.
    unsigned rule_count(int i);
    // The description's rows; after OK the pins follow the parameters.
    void show_properties() override;
    // The record is sent as it stands; then the pins follow where the row
    // says so.
    void apply_changes() override;

protected:
    // A button of a button row of the open dialog was pressed.
    virtual void dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id, int button);
    // A group rule's list: cut to first + count members, each member's pins
    // labelled and captioned; existing pins keep their links.
    void rebuild_pin_group(const ZT_Logic_Pin_Rule &rule, unsigned count);
    // The pins rebuilt from the parameters; the block selected again where
    // the row says so.
    void follow_parameters();

private:
    const char *m_context;
    const ZT_Logic_Block_Desc &m_desc;
};

// Stands in for a type without a block class: shows its title and the two
// placeholder lines and keeps the record exactly as it is.
class CZT_Logic_Control_Placeholder : public CZT_Logic_Control {
public:
    CZT_Logic_Control_Placeholder(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record);
    QString help_page_name() override { return QString(); }
    // As the base, and tall enough for the two lines below the name.
    void relayout() override;
    static QString placeholder_text();

protected:
    void paintEvent(QPaintEvent *event) override;
};
