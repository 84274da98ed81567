// Base of every logic block widget: a working copy of the block's record,
// the pins and parameters its class declares, its layout, painting and
// tooltips, and the virtual operations through which the page canvas and
// the logic main form drive every block alike.
#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "model/zt_addr.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_logic_page.h"
#include "net/zt_network_msg.h"

class CZT_Logic_Control_Container;
class CZT_Logic_Main_Form;
class QPainter;

using ZT_Logic_Pin = ZT_LOGIC_Control::_io;

// The widest and highest a canvas can be (Qt's widget size limit): block
// positions and sizes are held inside it.
constexpr int k_logic_canvas_max = QWIDGETSIZE_MAX;
// A coordinate held so that an extent from it stays on the canvas.
int logic_canvas_coord(qint64 value, int extent = 0);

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
    };
    unsigned pin_count(unsigned param, unsigned minimum, bool write_back);
    // Cuts the list to the count (dropping the links of the pins beyond)
    // and sets label and caption ("<caption> <n>") of every pin below it;
    // existing pins keep their addresses. The caller lays out once after.
    void rebuild_pin_list(int direction, unsigned count, Pin_Label_Style style, const QString &prefix,
                          const QString &caption);
    static QString pin_rule_label(Pin_Label_Style style, const QString &prefix, unsigned number);

    QString param_value(unsigned index) const;
    void set_param_value(unsigned index, const QString &text);
    QString type_title() const;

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

    // Virtual operations, in this order.
    virtual void on_telegram(ZT_Addr_Tgm telegram);
    virtual void on_message(CZT_Network_Msg *header, const char *data);
    virtual void refresh();
    virtual void tick(int period_ms);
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
    bool m_in_relayout = false;

    // Moves the block to (x, y) as a drag or arrow key does: clamped at 0,
    // truncated to the raster step when the raster is on, canvas grown.
    void move_block_to(int x, int y);
    // A snapshot of this block in its page's undo history.
    void push_undo();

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
    const char *caption; // translated in the block class's context
    const char *default_value;
};
// One row of a block's parameter dialog; filled in by the dialog's code.
struct ZT_Logic_Dialog_Row_Desc;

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
};

// Builds a block from the description of its type's row.
class CZT_Logic_Control_Described : public CZT_Logic_Control {
public:
    CZT_Logic_Control_Described(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record,
                                const char *context, const ZT_Logic_Block_Desc &desc);
    QString help_page_name() override;
    const ZT_Logic_Block_Desc &desc() const { return m_desc; }

private:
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
