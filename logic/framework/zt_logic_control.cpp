/*
 * Base widget of a block on a logic page: it holds the record, sizes and paints the block, and
 * turns mouse, key and drop events into moves, links and dialogs. Derived blocks declare
 * parameters and pins, then relayout() derives the size from the pin counts, set_block_geometry()
 * clamps and stores it, and layout_pins() makes the rectangles used for painting, hit tests and
 * wires. CZT_Logic_Control_Described takes the same steps from a description table. A change to
 * the pin lists has to end in pins_changed(), and a move in set_block_geometry(), so that canvas,
 * record and widget agree.
 */
#include "logic/framework/zt_logic_control.h"

#include <QCoreApplication>
#include <limits>
#include <QLocale>
#include <QFontMetrics>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_connections.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_main_form.h"
#include "logic/framework/zt_logic_raster.h"
#include "logic/framework/zt_logic_registry.h"
#include "logic/framework/zt_logic_undo.h"
#include "model/zt_msg_ids.h"
#include "net/zt_address_dock.h"
#include "net/zt_message_box.h"
#include "store/zt_project_store.h"

namespace {

const QColor k_block_body(0xe6, 0xe6, 0xe6);
const QColor k_block_body_off(0x82, 0x82, 0x82);
const QColor k_block_selected(0xca, 0xc0, 0x00);
const QColor k_block_title(0xa4, 0xa4, 0xff);
const QColor k_block_symbol(0x19, 0x19, 0x7a);
const QColor k_pin_grey(0xa0, 0xa0, 0xa4);
const QColor k_pin_green(0x00, 0xff, 0x00);
const QColor k_pin_yellow(0xff, 0xff, 0x00);
const QColor k_pin_unlinked(0x80, 0x80, 0x80);

// For these types layout_pins() starts the pins at the top edge instead of one pitch lower,
// paint_body() draws a single plain frame, and paint_pin_row() shows no values.
bool block_has_no_title_band(int type)
{
    return type == 11 || type == 12 || type == 53;
}

bool block_is_comparison(int type)
{
    return (type >= 200 && type <= 205) || type == 220;
}

// Any comment counts as linked here, not just a connection name; the result only chooses the pin's
// frame colour.
bool pin_is_unlinked(const ZT_Logic_Pin &pin)
{
    return !pin.io.has_address() && pin.io.m_str_comment.isEmpty();
}

// Leading decimal integer of a text; 0 when it starts with none.
int block_leading_int(const QString &text)
{
    // Text after the digits is ignored: "-3 x" gives -3. A number too large for int makes toInt()
    // fail and so gives 0 as well.
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    int start = i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    while (i < text.size() && text[i].isDigit())
        ++i;
    bool ok = false;
    const int v = text.mid(start, i - start).toInt(&ok);
    return ok ? v : 0;
}

ZT_Project_Store *block_store()
{
    return logic_env().store();
}

// The group-address row current in the address dock's tree, when the drag
// comes from that tree; null otherwise.
QTreeWidgetItem *block_dragged_address_row(ZT_Logic_Host &host, const QObject *source)
{
    // The source has to be checked, because the tree keeps a current row even while something else
    // is being dragged.
    ZT_Address_Dock *dock = host.address_dock();
    if (!dock || !dock->is_own_tree(source))
        return nullptr;
    QTreeWidget *tree = dock->address_tree();
    QTreeWidgetItem *item = tree ? tree->currentItem() : nullptr;
    return item && item->type() == 2 ? item : nullptr;
}

} // namespace

CZT_Logic_Control::CZT_Logic_Control(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
    : QWidget(container), m_record(record), m_container(container),
      m_main_form(container ? container->main_form() : nullptr)
{
    setAcceptDrops(true);
    // Without tracking Qt reports moves only while a button is held, and the pin tooltips in
    // mouseMoveEvent() would never change.
    setMouseTracking(true);
    m_font = QFont(QStringLiteral("Courier"));
    m_font.setPointSize(8);
    // A first value only; relayout() replaces it with one that also follows the raster. The
    // constructor gives the block no size, so derived constructors have to call relayout() once
    // their pins are declared.
    m_pitch = font_pitch();
}

// The second test covers a source guard that is already null: the state would otherwise stay at 1
// with no source behind it.
CZT_Logic_Control::~CZT_Logic_Control()
{
    // A pending connection from this block ends with it.
    if (g_connect_source == this || (g_connect_state == 1 && !g_connect_source))
        zt_logic_connect_reset();
    if (m_container)
        m_container->forget_block(this);
}

void CZT_Logic_Control::pins_changed()
{
    if (m_container)
        m_container->pins_changed();
}

// Grows the list with blank pins up to the index, so index 2 on an empty list makes three pins.
// Just the two labels are written; address, name and value stay, and a stored record keeps its
// links when its block declares the pins again. The canvas is not told, so the caller has to see
// to pins_changed().
bool CZT_Logic_Control::declare_pin(int direction, unsigned index, const QString &label, const QString &caption)
{
    if (direction != 0 && direction != 1)
        return false;
    if (index >= unsigned(ZT_LOGIC_Control::k_max_io))
        return false;
    QVector<ZT_Logic_Pin> &list = direction == 0 ? m_record.m_list_io_input : m_record.m_list_io_output;
    while (unsigned(list.size()) < index + 1)
        list.append(ZT_Logic_Pin());
    list[int(index)].m_str_label_short = label.toUtf8();
    list[int(index)].m_str_label_long = caption.toUtf8();
    return true;
}

// Entries added on the way to the index get this caption and default too, until they are declared
// themselves. A value that already exists is kept and only its caption is renewed.
bool CZT_Logic_Control::declare_parameter(unsigned index, const QString &caption, const QString &default_value)
{
    if (index >= unsigned(ZT_LOGIC_Control::k_max_param))
        return false;
    QVector<ZT_LOGIC_Control::_param> &list = m_record.m_list_param;
    while (unsigned(list.size()) < index + 1) {
        ZT_LOGIC_Control::_param p;
        p.m_str_value = default_value.toUtf8();
        p.m_str_name = caption.toUtf8();
        list.append(p);
    }
    list[int(index)].m_str_name = caption.toUtf8();
    return true;
}

unsigned CZT_Logic_Control::pin_count(unsigned param, unsigned minimum, bool write_back)
{
    return pin_count(ZT_Logic_Count_Rule{param, k_count_leading, minimum, 0, write_back, nullptr, 0});
}

// Turns a parameter text into a number of pins. The reading is cut to the range from 0 to the room
// beside the fixed pins, or to the rule's maximum if that is smaller. The minimum comes last and
// so wins over both. With minimum 2 the text "1" gives 2, and with write_back the parameter itself
// becomes "2", so that the dialog shows what the block really has.
unsigned CZT_Logic_Control::pin_count(const ZT_Logic_Count_Rule &rule, unsigned fixed)
{
    const QString text = param_value(rule.param);
    qint64 read = 0;
    switch (rule.reading) {
    case k_count_whole: {
        bool ok = false;
        // The whole text has to be a number here: "4x" gives 0, while the default reading below
        // gives 4. The cut to k_max_io comes before the cast, since a value beyond the qint64
        // range would turn negative.
        const qulonglong v = text.toULongLong(&ok, 10);
        read = ok ? qint64(std::min<qulonglong>(v, qulonglong(ZT_LOGIC_Control::k_max_io))) : 0;
        break;
    }
    case k_count_type_map: {
        // A type outside the table, negative ones included, counts as 0 pins and is then raised to
        // the rule's minimum.
        const qint64 type = zt_logic_leading_integer(text);
        read = type >= 0 && type < rule.type_count_size ? qint64(rule.type_counts[type]) : 0;
        break;
    }
    default:
        read = zt_logic_leading_integer(text);
    }
    // A fixed count above the limit is cut first, so the room can reach 0 but not go below it.
    qint64 max = ZT_LOGIC_Control::k_max_io - qint64(std::min(fixed, unsigned(ZT_LOGIC_Control::k_max_io)));
    if (rule.maximum > 0)
        max = std::min(max, qint64(rule.maximum));
    unsigned count = unsigned(std::min(std::max(read, qint64(0)), max));
    if (count < rule.minimum) {
        count = rule.minimum;
        if (rule.write_back)
            set_param_value(rule.param, QString::number(count));
    }
    return count;
}

// With the prefix "E", k_label_prefix_to_9 gives "E9" and then "10", k_label_prefix_to_10 still
// gives "E10" and then "11". Two digits turn 7 into "07". An unknown style falls out of the switch
// and is treated like k_label_prefix_to_9.
QString CZT_Logic_Control::pin_rule_label(Pin_Label_Style style, const QString &prefix, unsigned number)
{
    switch (style) {
    case k_label_prefix_always:
        return prefix + QString::number(number);
    case k_label_two_digits:
        return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    case k_label_prefix_to_10:
        return number <= 10 ? prefix + QString::number(number) : QString::number(number);
    case k_label_fixed:
        return prefix;
    case k_label_prefix_to_9:
        break;
    }
    return number <= 9 ? prefix + QString::number(number) : QString::number(number);
}

// The plain case: the list consists of these pins alone, numbered from 1. The caption "X" with a
// count of 2 gives "X 1" and "X 2".
void CZT_Logic_Control::rebuild_pin_list(int direction, unsigned count, Pin_Label_Style style,
                                         const QString &prefix, const QString &caption)
{
    rebuild_pin_list(direction, 0, count, style, prefix, 1, caption + QStringLiteral(" %1"), 1);
}

// Sets the pins from first to first + count - 1 and makes them the end of the list. Pins that
// remain keep their links, because declare_pin() rewrites labels only.
void CZT_Logic_Control::rebuild_pin_list(int direction, unsigned first, unsigned count, Pin_Label_Style style,
                                         const QString &prefix, unsigned label_base, const QString &caption_pattern,
                                         unsigned caption_base)
{
    if (direction != 0 && direction != 1)
        return;
    const unsigned max = unsigned(ZT_LOGIC_Control::k_max_io);
    first = std::min(first, max);
    // Measured against max - first, so that first + count can neither pass the limit nor wrap
    // around.
    count = std::min(count, max - first);
    QVector<ZT_Logic_Pin> &list = direction == 0 ? m_record.m_list_io_input : m_record.m_list_io_output;
    // Whatever lies behind the new end is dropped together with its links; pins that belong after
    // this run have to be declared again.
    if (unsigned(list.size()) > first + count)
        list.resize(int(first + count));
    for (unsigned i = 0; i < count; ++i)
        declare_pin(direction, first + i, pin_rule_label(style, prefix, label_base + i),
                    caption_pattern.arg(caption_base + i));
    pins_changed();
}

// A missing parameter reads as empty text, which the counting rules take as 0; set_param_value()
// ignores such an index in the same way.
QString CZT_Logic_Control::param_value(unsigned index) const
{
    if (index >= unsigned(m_record.m_list_param.size()))
        return QString();
    return QString::fromUtf8(m_record.m_list_param[int(index)].m_str_value);
}

void CZT_Logic_Control::set_param_value(unsigned index, const QString &text)
{
    if (index >= unsigned(m_record.m_list_param.size()))
        return;
    m_record.m_list_param[int(index)].m_str_value = text.toUtf8();
}

QString CZT_Logic_Control::type_title() const
{
    return logic_type_title(m_record.m_typ);
}

int CZT_Logic_Control::instance_index(const ZT_LOGIC_Control &record) const
{
    return instance_index_of_types(record, QList<int>() << record.m_typ);
}

// Counts the blocks of the given types in page order up to the one with the record's GUID, so the
// third of them gets 2. Note that 0 is also returned when the block is not found or there is no
// main form.
int CZT_Logic_Control::instance_index_of_types(const ZT_LOGIC_Control &record, const QList<int> &types) const
{
    if (!m_main_form)
        return 0;
    int n = 0;
    for (CZT_Logic_Control_Container *page : m_main_form->containers()) {
        for (CZT_Logic_Control *block : page->blocks()) {
            for (int t : types) {
                if (block->m_record.m_typ != t)
                    continue;
                if (block->m_record.m_str_guid == record.m_str_guid)
                    return n;
                ++n;
            }
        }
    }
    return 0;
}

// Takes over the whole entry from the address tree, comment included, so an address pin shows the
// tree's present data. An address the tree does not know leaves the pin as it was.
void CZT_Logic_Control::refresh_pin_address(ZT_Logic_Pin &pin)
{
    if (!pin.io.has_address())
        return;
    ZT_Project_Store *store = block_store();
    if (!store)
        return;
    if (const ZT_Addr_Db *entry = store->m_addr_tree.find_addr_db(pin.io.address()))
        pin.io = *entry;
}

// Inputs come before outputs, and an address used on several pins appears several times.
QList<ZT_Addr> CZT_Logic_Control::linked_addresses() const
{
    QList<ZT_Addr> out;
    for (const ZT_Logic_Pin &pin : m_record.m_list_io_input)
        if (pin.io.has_address())
            out.append(pin.io.address());
    for (const ZT_Logic_Pin &pin : m_record.m_list_io_output)
        if (pin.io.has_address())
            out.append(pin.io.address());
    return out;
}

void CZT_Logic_Control::on_telegram(ZT_Addr_Tgm telegram)
{
    (void)telegram;
}

void CZT_Logic_Control::on_message(CZT_Network_Msg *header, const char *data)
{
    (void)header;
    (void)data;
}

void CZT_Logic_Control::refresh()
{
    update();
}

void CZT_Logic_Control::tick(int period_ms)
{
    (void)period_ms;
}

void CZT_Logic_Control::update_tick()
{
    if (m_container && needs_tick())
        m_container->tick_join(this);
}

// The snapshot is taken before the dialog opens, so the state from before the change can be
// brought back.
void CZT_Logic_Control::show_properties()
{
    push_undo();
    exec_guarded(new CZT_Dlg_Logic_Control_Properties(this));
}

void CZT_Logic_Control::apply_changes()
{
    // Sent only while connected; the page upload carries it otherwise.
    logic_env().send_text(zt_msg::k_logic_block, m_record.serialize());
    if (m_container)
        m_container->set_modified(true);
    relayout();
    update();
    // Taken last, because relayout() can still clamp the position stored in the record.
    push_undo();
}

void CZT_Logic_Control::rebuild_pins() {}

// Takes over the dialog and deletes it. exec() runs an event loop in which the block itself can be
// destroyed; on false the block is gone, and the caller must return without touching a member.
bool CZT_Logic_Control::exec_guarded(QDialog *dialog, int *result)
{
    const QPointer<CZT_Logic_Control> alive(this);
    const QPointer<QDialog> guard(dialog);
    const int r = dialog->exec();
    if (!alive)
        return false;
    // The guard is null if the dialog was destroyed during exec(), and deleting null does nothing.
    delete guard.data();
    if (result)
        *result = r;
    return true;
}

// The same guard for a menu. The choice is the position in the menu's actions, separators counted,
// or -1 if the menu was dismissed.
bool CZT_Logic_Control::exec_guarded(QMenu *menu, const QPoint &pos, int *choice)
{
    const QPointer<CZT_Logic_Control> alive(this);
    const QPointer<QMenu> guard(menu);
    QAction *chosen = menu->exec(pos);
    if (!alive)
        return false;
    if (choice)
        *choice = guard ? guard->actions().indexOf(chosen) : -1;
    delete guard.data();
    return true;
}

void CZT_Logic_Control::push_undo()
{
    if (m_container)
        m_container->undo_history().push(CZT_Logic_Control_Undo::k_changed, m_record);
}

void CZT_Logic_Control::mark_page_modified()
{
    if (m_container)
        m_container->set_modified(true);
}

// Clamps first and snaps second: x is then not negative, so the division rounds down and the
// result stays on the canvas. With a step of 8, x = 37 becomes 32.
void CZT_Logic_Control::move_block_to(int x, int y)
{
    x = logic_canvas_coord(x, width());
    y = logic_canvas_coord(y, height());
    ZT_Logic_Host &env = logic_env();
    const int step = env.raster_move();
    if (env.raster_on() && step > 0) {
        x = x / step * step;
        y = y / step * step;
    }
    set_block_geometry(x, y, width(), height());
}

// A left press selects, records the state for undo and hands a hit pin to the canvas; whether it
// becomes a drag is decided in mouseMoveEvent(). A right press opens the properties for this block
// alone.
void CZT_Logic_Control::mousePressEvent(QMouseEvent *event)
{
    ZT_Logic_Host *host = logic_host();
    if (!host)
        return;
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        host->show_block_pins(this);
        const bool extend = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        // Pressing a block that is already selected leaves the others selected, otherwise a group
        // could not be dragged.
        if (!extend && !m_selected && m_container)
            m_container->slot_clear_selection(this);
        m_pressed = true;
        m_press_x = event->pos().x();
        m_press_y = event->pos().y();
        set_selected(true);
        if (m_container) {
            // This is the state before a possible drag; mouseReleaseEvent() records the one after
            // it. The block was selected above, so it is among the selected blocks.
            const ZT_Logic_Undo_Step step(m_container);
            for (CZT_Logic_Control *b : m_container->selected_blocks())
                b->push_undo();
        }
        m_hover_input = input_pin_at(event->pos());
        m_hover_output = output_pin_at(event->pos());
        if (m_container && m_hover_input >= 0) {
            m_container->pin_clicked(this, 0, m_hover_input);
            // Shown a second time because pin_clicked() may have changed the pin's address or
            // name.
            host->show_block_pins(this);
            host->select_block_pin(0, m_hover_input);
        } else if (m_container && m_hover_output >= 0) {
            m_container->pin_clicked(this, 1, m_hover_output);
            host->show_block_pins(this);
            host->select_block_pin(1, m_hover_output);
        }
    } else if (event->button() == Qt::RightButton) {
        if (m_container)
            m_container->slot_clear_selection(this);
        set_selected(true);
        show_properties();
    }
    update();
}

void CZT_Logic_Control::mouseDoubleClickEvent(QMouseEvent *event)
{
    (void)event;
    if (!logic_host())
        return;
    set_selected(true);
    show_properties();
}

void CZT_Logic_Control::mouseMoveEvent(QMouseEvent *event)
{
    ZT_Logic_Host *host = logic_host();
    if (!host)
        return;
    const QPoint pos = event->pos();
    // The pending line ends at the cursor, so the canvas has to repaint with each move, even where
    // this block itself does not change.
    if (g_connect_state == 1 && m_container)
        m_container->update();
    if (m_pressed && !m_dragging) {
        // The distance is the sum of both axes: 3 + 2 is still a click, 3 + 3 starts a drag. A
        // slightly shaky click on a pin thus does not move the block.
        const int dist = std::abs(pos.x() - m_press_x) + std::abs(pos.y() - m_press_y);
        if (g_connect_state == 1 || host->play() || dist < 6)
            return;
        m_dragging = true;
    }
    if (m_dragging) {
        // Positions are relative to the block, which moves along under the cursor, so each event
        // adds just the part not yet carried out. With a raster of 10, a block at 20 and dx = 7
        // lands on 27 and snaps back to 20; the offset remains and at dx = 10 the block goes to
        // 30.
        const int dx = pos.x() - m_press_x;
        const int dy = pos.y() - m_press_y;
        const QList<CZT_Logic_Control *> group =
            m_container ? m_container->selected_blocks() : QList<CZT_Logic_Control *>{this};
        for (CZT_Logic_Control *b : group) {
            int x = b->m_record.m_x + dx;
            int y = b->m_record.m_y + dy;
            // At the edge the press point moves to the cursor. Otherwise the way the cursor went
            // too far would have to be travelled back before the block follows again.
            if (x < 0) {
                x = 0;
                m_press_x = pos.x();
            }
            if (y < 0) {
                y = 0;
                m_press_y = pos.y();
            }
            b->move_block_to(x, y);
        }
        if (m_container) {
            m_container->update();
            // The moves belong to the page: it is stored and uploaded again.
            m_container->set_modified(true);
        }
        host->set_modified(true);
        return;
    }
    // Acts only when the pin under the cursor changes, which spares a repaint for each pixel
    // moved. While a button is held, the pin that was pressed stays marked.
    if (!m_pressed) {
        const int in = input_pin_at(pos);
        const int out = output_pin_at(pos);
        if (in != m_hover_input || out != m_hover_output) {
            m_hover_input = in;
            m_hover_output = out;
            refresh_tooltip();
            update();
        }
    }
}

void CZT_Logic_Control::mouseReleaseEvent(QMouseEvent *event)
{
    (void)event;
    if (!logic_host())
        return;
    // The canvas size is settled once at the end of a drag, not at each step.
    if (m_dragging && m_container)
        m_container->update_minimum_size();
    if (m_pressed && m_container) {
        const ZT_Logic_Undo_Step step(m_container);
        for (CZT_Logic_Control *b : m_container->selected_blocks())
            b->push_undo();
    }
    m_hover_input = m_hover_output = -1;
    m_pressed = m_dragging = false;
    update();
    if (m_container)
        m_container->update();
}

// Other keys go to QWidget, which passes them on to the parent. Arrows move the whole selection by
// one raster step, or by one pixel without a raster.
void CZT_Logic_Control::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) {
        QWidget::keyPressEvent(event);
        return;
    }
    ZT_Logic_Host *host = logic_host();
    if (!host || host->play() || !m_container)
        return;
    const QList<CZT_Logic_Control *> group = m_container->selected_blocks();
    if (group.isEmpty())
        return;
    const int step = host->raster_on() && host->raster_move() > 0 ? host->raster_move() : 1;
    const int dx = key == Qt::Key_Left ? -step : (key == Qt::Key_Right ? step : 0);
    const int dy = key == Qt::Key_Up ? -step : (key == Qt::Key_Down ? step : 0);
    // Keyboard moves record no undo snapshot.
    for (CZT_Logic_Control *b : group)
        b->move_block_to(b->m_record.m_x + dx, b->m_record.m_y + dy);
    m_container->update();
    m_container->set_modified(true);
}

void CZT_Logic_Control::dragEnterEvent(QDragEnterEvent *event)
{
    ZT_Logic_Host *host = logic_host();
    if (!host)
        return;
    if (block_dragged_address_row(*host, event->source())) {
        // paint_pin_row() marks the pin under the cursor yellow while this is set; leaving or
        // dropping has to clear it.
        m_drop_target = true;
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
    update();
}

// The drag needs no second check, as Qt sends move events after dragEnterEvent() has accepted. The
// pins are looked up here because ordinary mouse moves do not arrive during a drag.
void CZT_Logic_Control::dragMoveEvent(QDragMoveEvent *event)
{
    if (!logic_host())
        return;
    m_hover_input = input_pin_at(event->pos());
    m_hover_output = output_pin_at(event->pos());
    if (!m_selected)
        set_selected(true);
    update();
    event->acceptProposedAction();
}

void CZT_Logic_Control::dragLeaveEvent(QDragLeaveEvent *event)
{
    (void)event;
    m_drop_target = false;
    if (m_selected)
        set_selected(false);
    update();
}

// Puts an address from the dock on the pin under the cursor. Alt also names the block after the
// text in parentheses of the address comment. Ctrl leaves the pins alone and takes the whole
// comment as the name.
void CZT_Logic_Control::dropEvent(QDropEvent *event)
{
    ZT_Logic_Host *host = logic_host();
    if (!host)
        return;
    if (host->play()) {
        // The mark is cleared before the message box opens, since the block repaints while the box
        // is waiting.
        event->ignore();
        m_drop_target = false;
        update();
        QMessageBox::information(this, QString::fromLatin1(k_zt_box_title),
                                 tr("Nur möglich wenn Play ausgeschaltet ist."));
        return;
    }
    const QPoint pos = event->pos();
    m_hover_input = input_pin_at(pos);
    m_hover_output = output_pin_at(pos);
    if (m_container)
        m_container->slot_clear_selection(this);
    set_selected(true);
    // The address comes from the dock's current row, not from the drag.
    const ZT_Addr_Db *entry = nullptr;
    if (QTreeWidgetItem *row = block_dragged_address_row(*host, event->source())) {
        const ZT_Addr addr = parse_addr_text(row->text(6).toLatin1());
        if (ZT_Project_Store *store = block_store())
            entry = store->m_addr_tree.find_addr_db(addr);
    }
    if (entry) {
        const Qt::KeyboardModifiers mods = event->keyboardModifiers();
        const QString comment = QString::fromUtf8(entry->m_str_comment);
        if (mods & Qt::AltModifier) {
            // From "Lamp (Hall)" the block is named "Hall". Empty parentheses give an empty text,
            // and the old name stays.
            const QString name = text_in_parentheses(comment);
            if (!name.isEmpty())
                m_record.m_str_name = name.toUtf8();
            update();
        }
        if (!(mods & Qt::ControlModifier)) {
            // A drop beside the pins gives side -1. The output list is then picked below but not
            // used, because the test of side comes before any access.
            const int side = m_hover_input >= 0 ? 0 : (m_hover_output >= 0 ? 1 : -1);
            const int index = side == 0 ? m_hover_input : m_hover_output;
            QVector<ZT_Logic_Pin> &list = side == 0 ? m_record.m_list_io_input : m_record.m_list_io_output;
            if (side >= 0 && index < list.size()) {
                list[index].io = *entry;
                pins_changed();
                host->show_block_pins(this);
                host->select_block_pin(side, index);
                if (m_container)
                    m_container->pin_clicked(this, side, index);
                refresh_tooltip();
            }
        } else if (!comment.isEmpty()) {
            m_record.m_str_name = entry->m_str_comment;
        }
    }
    event->acceptProposedAction();
    m_drop_target = false;
    update();
    if (m_container) {
        m_container->update();
        m_container->set_modified(true);
    }
}

// A refreshed entry replaces the pin's comment too, and with it possibly a connection name, so the
// wires have to be worked out anew.
void CZT_Logic_Control::refresh_pin_addresses()
{
    for (ZT_Logic_Pin &pin : m_record.m_list_io_input)
        refresh_pin_address(pin);
    for (ZT_Logic_Pin &pin : m_record.m_list_io_output)
        refresh_pin_address(pin);
    pins_changed();
}

void CZT_Logic_Control::on_restored() {}

// Works out the pitch, then the size, then the pin rectangles. With a pitch of 16, a page size of
// 10, three inputs and one output, and a title that fits, the block is 160 wide and 3 * 16 + 2 *
// 16 = 80 high. The position comes from the record and is clamped again.
void CZT_Logic_Control::relayout()
{
    const QFontMetrics fm(m_font);
    int p = std::max(fm.horizontalAdvance(QLatin1Char('X')), fm.height()) + 2;
    if (p <= 15)
        p = 16;
    const ZT_Logic_Host &env = logic_env();
    // On a raster the pitch is snapped so that pins fall on its steps, and it is not smaller than
    // the visible raster. Snapping may have lowered it, so the floor of 16 is applied once more.
    if (env.raster_on()) {
        p = logic_raster_snap(p, env.raster_move());
        if (p < env.raster_view())
            p = env.raster_view();
        if (p <= 15)
            p = 16;
    }
    m_pitch = p;
    const int n_in = m_record.m_list_io_input.size();
    const int n_out = m_record.m_list_io_output.size();
    int w = 0;
    int h = 0;
    if (m_record.m_typ == 53) {
        w = 6 * p;
        h = std::max(n_in * p, n_out * p);
    } else {
        // The page's size may come from a file: the width stays on the canvas.
        const qint64 size_logic = m_container ? m_container->page().m_size_logic : 10;
        w = int(std::min<qint64>(std::max<qint64>({size_logic * p, 10 * p,
                                                   qint64(type_title().size()) *
                                                       fm.horizontalAdvance(QLatin1Char('_'))}),
                                 k_logic_canvas_max));
        h = std::max(n_in, n_out) * p + 2 * p;
    }
    set_block_geometry(m_record.m_x, m_record.m_y, w, h);
    // Has to follow the geometry: output pins are placed from width().
    layout_pins();
}

int CZT_Logic_Control::font_pitch() const
{
    const QFontMetrics fm(m_font);
    const int p = std::max(fm.horizontalAdvance(QLatin1Char('_')) + 2, fm.height());
    return p <= 15 ? 16 : p;
}

// Keeps a block of the given extent wholly on the canvas. Negative values become 0, values too
// large become the canvas limit minus the extent, and an extent as large as the canvas leaves only
// 0.
int logic_canvas_coord(qint64 value, int extent)
{
    const qint64 room = k_logic_canvas_max - qint64(std::min(std::max(extent, 0), k_logic_canvas_max));
    return int(std::min(std::max<qint64>(value, 0), room));
}

// Writes the position to the record and the widget together; setting one alone would make the
// block jump at the next relayout(). The canvas grows with the block here but does not shrink.
void CZT_Logic_Control::set_block_geometry(int x, int y, int width, int height)
{
    width = std::min(std::max(width, 0), k_logic_canvas_max);
    height = std::min(std::max(height, 0), k_logic_canvas_max);
    x = logic_canvas_coord(x, width);
    y = logic_canvas_coord(y, height);
    int sw = 0;
    int sh = 0;
    if (m_container && m_container->scroll_area()) {
        sw = m_container->scroll_area()->width();
        sh = m_container->scroll_area()->height();
    }
    // A paste sizes the canvas once, at its end.
    if (m_container && !m_container->is_pasting()) {
        // Leaves a fifth of the visible area free beyond the block, so there is room to go on
        // dragging: a right edge at 900 in a view 1000 wide asks for a canvas of 1100.
        const float need_w = std::min(float(x + width) + 0.2f * float(sw), float(k_logic_canvas_max));
        if (need_w > float(m_container->width()))
            m_container->setMinimumWidth(int(need_w));
        const float need_h = std::min(float(y + height) + 0.2f * float(sh), float(k_logic_canvas_max));
        if (need_h > float(m_container->height()))
            m_container->setMinimumHeight(int(need_h));
    }
    m_record.m_x = x;
    m_record.m_y = y;
    setGeometry(x, y, width, height);
}

void CZT_Logic_Control::layout_pins()
{
    m_list_rect_input.clear();
    m_list_rect_output.clear();
    const int p = m_pitch;
    const int y0 = block_has_no_title_band(m_record.m_typ) ? 0 : p;
    const int n_in = m_record.m_list_io_input.size();
    // In this setting the last input is drawn in the first row. With three inputs and a pitch of
    // 16, input 2 lies at y = 16, input 0 at 32 and input 1 at 48. The rectangles stay in pin
    // order, so hit tests and wires still use the pin's own index.
    const bool last_first = m_record.m_typ == 300 && n_in > 1 && m_record.m_list_param.size() > 1 &&
                            param_value(1).trimmed().toDouble() == 1.0;
    for (int i = 0; i < n_in; ++i) {
        if (last_first)
            m_list_rect_input.append(i == n_in - 1 ? QRectF(0, p, p, p) : QRectF(0, y0 + (i + 1) * p, p, p));
        else
            m_list_rect_input.append(QRectF(0, y0 + i * p, p, p));
    }
    for (int j = 0; j < m_record.m_list_io_output.size(); ++j)
        m_list_rect_output.append(QRectF(width() - p, y0 + j * p, p, p));
    // Pin lists may have been rebuilt with the layout.
    pins_changed();
}

void CZT_Logic_Control::set_selected(bool selected)
{
    // Only a block whose look changes repaints (a canvas shown clears the
    // selection of all its blocks).
    const bool changed = m_selected != selected || (!selected && (m_hover_input >= 0 || m_hover_output >= 0));
    m_selected = selected;
    if (ZT_Logic_Host *host = logic_host()) {
        if (selected) {
            // A paste or a selection of many shows its last block's pins
            // once, at its end.
            if (!m_container || (!m_container->is_pasting() && !m_container->is_selecting_many()))
                host->show_block_pins(this);
        } else {
            // The need to repaint was worked out before this; tested afterwards, a block losing
            // nothing but its pin mark would keep showing it.
            m_hover_input = -1;
            m_hover_output = -1;
        }
        if (changed)
            update();
    }
}

void CZT_Logic_Control::set_hovered_pins(int input, int output)
{
    m_hover_input = input;
    m_hover_output = output;
}

// QRectF counts its edges as inside, so a point on the border between two rows matches both and
// the lower index is returned. -1 means no pin.
int CZT_Logic_Control::input_pin_at(const QPoint &point) const
{
    for (int i = 0; i < m_list_rect_input.size(); ++i)
        if (m_list_rect_input[i].contains(point))
            return i;
    return -1;
}

int CZT_Logic_Control::output_pin_at(const QPoint &point) const
{
    for (int i = 0; i < m_list_rect_output.size(); ++i)
        if (m_list_rect_output[i].contains(point))
            return i;
    return -1;
}

// Labels are free text inside rich text, so they are escaped; a "<" in a caption would otherwise
// be read as markup.
QString CZT_Logic_Control::pin_tooltip(const ZT_Logic_Pin &pin) const
{
    QString s = QStringLiteral("<b>%1 (%2: %3)</b><br>")
                    .arg(QString::fromUtf8(pin.m_str_label_long).toHtmlEscaped(), tr("Wert").toHtmlEscaped(),
                         QString::number(pin.m_value, 'f', 6));
    if (pin.io.m_str_comment.contains("_@ac_"))
        s += QString::fromUtf8(pin.io.m_str_comment).toHtmlEscaped() + QStringLiteral("<br>");
    if (pin.io.has_address())
        s += QString::fromLatin1(format_addr_text(pin.io.address(), '/')) + QStringLiteral("<br>");
    return s;
}

// Describes the pin under the cursor, else the block. The indexes are checked against the record
// because the pins may have been rebuilt since the cursor was last looked up.
QString CZT_Logic_Control::refresh_tooltip()
{
    QString s;
    if (m_hover_input >= 0 && m_hover_input < m_record.m_list_io_input.size()) {
        s = pin_tooltip(m_record.m_list_io_input[m_hover_input]);
    } else if (m_hover_output >= 0 && m_hover_output < m_record.m_list_io_output.size()) {
        s = pin_tooltip(m_record.m_list_io_output[m_hover_output]);
    } else {
        s = QStringLiteral("<b>%1</b><br>").arg(type_title().toHtmlEscaped()) +
            QString::fromUtf8(m_record.m_str_name).toHtmlEscaped();
        if (m_record.m_activ == 0)
            s += QLatin1Char('\n') + tr("Deaktiviert");
    }
    // Compared with the last text so that Qt is not given the same tooltip again on each call.
    if (s != m_str_tooltip)
        setToolTip(s);
    m_str_tooltip = s;
    return s;
}

void CZT_Logic_Control::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont f = m_font;
    f.setFamily(QStringLiteral("Arial"));
    // Qt does not accept a pixel size of 0, hence the lower bound of 1.
    f.setPixelSize(std::max(1, int(0.7 * m_pitch)));
    painter.setFont(f);
    paint_body(painter);
    paint_texts(painter, face_title());
    paint_pins(painter);
}

void CZT_Logic_Control::paint_body(QPainter &painter)
{
    const int w = width();
    const int h = height();
    painter.setBrush(m_record.m_activ ? k_block_body : k_block_body_off);
    painter.setPen(m_selected ? QPen(k_block_selected, 3) : QPen(Qt::black, 2));
    if (block_has_no_title_band(m_record.m_typ)) {
        painter.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 4, 4);
        return;
    }
    const int r = m_pitch / 2;
    const QRectF body(r, 1, w - 2 * r, h - r - 1);
    painter.drawRoundedRect(body, r, r);
    painter.save();
    // The body is drawn a second time in the title colour but clipped to one line of text, which
    // gives a band with the same rounded corners. The clip must not outlive this, or the texts and
    // pins painted next would be cut off.
    painter.setClipRect(QRect(0, 0, w, painter.fontMetrics().height()));
    painter.setBrush(k_block_title);
    painter.drawRoundedRect(body, r, r);
    painter.restore();
}

void CZT_Logic_Control::paint_texts(QPainter &painter, const QString &title)
{
    const int w = width();
    const int h = height();
    const int p = m_pitch;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawText(QRect(0, 0, w, h), Qt::AlignHCenter | Qt::AlignTop, title);
    const bool show_values = m_main_form && m_main_form->show_values();
    // The name and the pin values share the same room inside the block, so the name is left out
    // while values are shown.
    if (!show_values) {
        painter.setPen(k_block_title);
        QString name = QString::fromUtf8(m_record.m_str_name);
        name.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        painter.drawText(QRect(2 * p, p, w - 4 * p, h), Qt::AlignHCenter | Qt::AlignTop, name);
    }
    if (block_is_comparison(m_record.m_typ)) {
        const unsigned param = m_record.m_typ == 220 ? 0u : 2u;
        if (param < unsigned(m_record.m_list_param.size())) {
            static const char *const symbols[] = {"=", "!=", "<", ">", "<=", ">="};
            // The parameter picks the symbol by its position: 3 gives ">". A number outside 0 to 5
            // draws nothing.
            const int op = block_leading_int(param_value(param));
            if (op >= 0 && op <= 5) {
                painter.setPen(k_block_symbol);
                painter.drawText(QRect(0, p, w, h), Qt::AlignCenter, QString::fromLatin1(symbols[op]));
            }
        }
    }
}

void CZT_Logic_Control::paint_pin_row(QPainter &painter, const ZT_Logic_Pin &pin, const QRectF &rect, bool input,
                                      bool hovered)
{
    const int p = m_pitch;
    const int w = width();
    QColor brush = k_pin_grey;
    if (logic_env().play() && pin.m_value != 0.0)
        brush = k_pin_green;
    // Set after the green, so a drop target is visible even on a pin that carries a value.
    if (m_drop_target && hovered)
        brush = k_pin_yellow;
    const QPen pen(pin_is_unlinked(pin) ? k_pin_unlinked : QColor(Qt::black), 1);
    painter.setBrush(brush);
    painter.setPen(pen);
    painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), 3, 3);
    const QString label = QString::fromUtf8(pin.m_str_label_short);
    if (input)
        painter.drawText(QRectF(rect.x() + p, rect.y(), rect.width() + p, rect.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
    else
        painter.drawText(QRectF(rect.x() - 2 * p, rect.y(), rect.width() + p, rect.height()),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    if (!(m_main_form && m_main_form->show_values()) || block_has_no_title_band(m_record.m_typ))
        return;
    QString text;
    const int eis = pin.io.m_data_typ;
    // These two data types are not shown as a number but from the bytes held in the address tree,
    // with dashes if the address is unknown. The mask keeps the low five bits of the first byte:
    // 0x2e is shown as 14.
    if (eis == 3 || eis == 4) {
        const ZT_Project_Store *store = block_store();
        const ZT_Addr_Db *entry = store ? store->m_addr_tree.find_addr_db(pin.io.address()) : nullptr;
        if (eis == 3)
            text = entry ? QStringLiteral("%1:%2").arg(entry->m_data[0] & 0x1f).arg(entry->m_data[1])
                         : QStringLiteral("-:-");
        else
            text = entry ? QStringLiteral("%1.%2.%3").arg(entry->m_data[0]).arg(entry->m_data[1]).arg(entry->m_data[2])
                         : QStringLiteral("-.-.-");
    } else {
        const QString v = QString::number(pin.m_value, 'f', 1);
        text = input ? QStringLiteral(":%1").arg(v) : QStringLiteral("%1:").arg(v);
    }
    // Each side clears its half of the row before writing. With w = 160 and p = 16 a half is 48
    // wide: inputs cover 32 to 80, outputs 80 to 128.
    const int half = int((w - 4 * p) / 2);
    if (input) {
        // The operator symbol was painted earlier by paint_texts() and would be partly wiped out
        // by this fill.
        if (!block_is_comparison(m_record.m_typ))
            painter.fillRect(QRectF(2 * p, rect.y(), half, rect.height()), k_block_body);
    } else {
        painter.fillRect(QRectF(2 * p + half, rect.y(), half, rect.height()), k_block_body);
    }
    painter.setPen(QPen(k_block_title, 1));
    painter.drawText(QRectF(2 * p, rect.y(), w - 4 * p, rect.height()),
                     (input ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);
}

// Bounded by both lists, because a record can gain pins before layout_pins() has made their
// rectangles. The two types tested here do not draw one of their sides, though its rectangles
// exist.
void CZT_Logic_Control::paint_pins(QPainter &painter)
{
    QFont f = m_font;
    f.setPixelSize(std::max(1, int(0.7 * m_pitch)));
    painter.setFont(f);
    if (m_record.m_typ != 1001)
        for (int i = 0; i < m_record.m_list_io_input.size() && i < m_list_rect_input.size(); ++i)
            paint_pin_row(painter, m_record.m_list_io_input[i], m_list_rect_input[i], true, m_hover_input == i);
    if (m_record.m_typ != 1002)
        for (int j = 0; j < m_record.m_list_io_output.size() && j < m_list_rect_output.size(); ++j)
            paint_pin_row(painter, m_record.m_list_io_output[j], m_list_rect_output[j], false, m_hover_output == j);
}

void CZT_Logic_Control::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // relayout sets the geometry itself; only a size it did not set starts it.
    if (event->size() != event->oldSize() && !m_in_relayout) {
        // relayout() calls setGeometry(), which can raise another resize event; the flag keeps
        // that one from calling relayout() again without end.
        m_in_relayout = true;
        relayout();
        m_in_relayout = false;
    }
}

void CZT_Logic_Control::keyReleaseEvent(QKeyEvent *event)
{
    (void)event;
}

bool CZT_Logic_Control::event(QEvent *event)
{
    // A language change reaches every block and then its canvas, which
    // repaints them all; a block marked dirty on its own would be weighed
    // by Qt against all its siblings at the next paint.
    if (event->type() == QEvent::LanguageChange && m_container && parentWidget() == m_container) {
        changeEvent(event);
        // QWidget::event() would pass the change on to the children; it is skipped here, so they
        // are told by hand. The list is a copy, in case a handler adds or removes a child.
        const QObjectList children = this->children();
        for (QObject *child : children)
            QCoreApplication::sendEvent(child, event);
        return true;
    }
    return QWidget::event(event);
}

void CZT_Logic_Control::showEvent(QShowEvent *event)
{
    (void)event;
}

// Reads spaces, a sign and ASCII digits, and stops at the first other character: " -7 x" gives -7,
// "x7" gives 0. Digits beyond the qint64 range stop at its maximum instead of wrapping.
qint64 zt_logic_leading_integer(const QString &text)
{
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        const int digit = text[i].unicode() - '0';
        // Tested before multiplying, since signed overflow is undefined. Once the limit is
        // reached, further digits leave it there, and its negative still fits.
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    return negative ? -value : value;
}

// "Bad/WC 1" becomes "bad_wc_1". Different texts can end up equal, as "a b" and "a-b" do, and
// characters not in the table pass through unchanged apart from their case.
QString to_file_name(QString text)
{
    static const char *const pairs[][2] = {
        {" ", "_"},  {"=", "_"},  {"-", "_"},  {":", "_"},  {"\xc3\xb6", "oe"}, {"\xc3\x96", "Oe"},
        {"\xc3\xbc", "ue"}, {"\xc3\x9c", "Ue"}, {"&", "_"}, {"\\", "_"}, {"/", "_"}, {"\xc3\xa4", "ae"},
        {"\xc3\x84", "ae"}, {"\xc3\x9f", "ss"},
    };
    for (const auto &p : pairs)
        text.replace(QString::fromUtf8(p[0]), QString::fromUtf8(p[1]));
    return text.toLower();
}

QString unescape_logic_text(QString text)
{
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
    return text;
}

// Uses the first parenthesis of each kind: "Lamp (Hall) 2" gives "Hall", and "a(b(c)d)" gives
// "b(c". If either is missing, the whole text is returned; if the closing one comes first,
// everything after the opening one.
QString text_in_parentheses(const QString &text)
{
    const QString t = unescape_logic_text(text);
    const int open = t.indexOf(QLatin1Char('('));
    const int close = t.indexOf(QLatin1Char(')'));
    if (open < 0 || close < 0)
        return t;
    if (close < open)
        return t.mid(open + 1);
    return t.mid(open + 1, close - open - 1);
}

// Parameters are declared before the pins because the pin rules read their counts from them.
// Values already in the record survive, as declare_parameter() adds defaults just for entries that
// are not there yet.
CZT_Logic_Control_Described::CZT_Logic_Control_Described(CZT_Logic_Control_Container *container,
                                                         const ZT_LOGIC_Control &record, const char *context,
                                                         const ZT_Logic_Block_Desc &desc)
    : CZT_Logic_Control(container, record), m_context(context), m_desc(desc)
{
    // A parameter without caption is not declared: a later one's growth
    // fills it.
    for (int i = 0; i < desc.param_count; ++i)
        if (desc.params[i].caption)
            declare_parameter(unsigned(i), translated(desc.params[i].caption),
                              QString::fromUtf8(desc.params[i].default_value));
    const auto caption = [this, &desc](const char *text) {
        return desc.pin_captions_as_written ? QString::fromUtf8(text) : translated(text);
    };
    for (int i = 0; i < desc.input_count; ++i)
        declare_pin(0, unsigned(i), QString::fromUtf8(desc.inputs[i].label), caption(desc.inputs[i].caption));
    for (int i = 0; i < desc.output_count; ++i)
        declare_pin(1, unsigned(i), QString::fromUtf8(desc.outputs[i].label), caption(desc.outputs[i].caption));
    // Both ways end in a layout, as rebuild_pins() calls relayout() itself. Inside a constructor
    // these calls reach this class's own versions, so a class derived from it that needs more has
    // to do it in its own constructor.
    if (desc.pin_rule_count > 0)
        rebuild_pins();
    else
        relayout();
    if (desc.cyclic_send_held)
        m_record.m_zykl_senden = 0;
}

QString CZT_Logic_Control_Described::translated(const char *text) const
{
    return text ? QCoreApplication::translate(m_context, text) : QString();
}

QString CZT_Logic_Control_Described::help_page_name()
{
    return QString::fromLatin1(m_desc.help_page);
}

namespace {

// How many members of the rule fit the record beside its fixed pins.
unsigned described_rule_fit(const ZT_Logic_Pin_Rule &rule)
{
    // The room left by the pins before and after the groups, divided by the group size. If the
    // limit were 32, with 2 pins before, 1 after and groups of 3, this would give 29 / 3 = 9. At
    // least one group is granted.
    const unsigned max = unsigned(ZT_LOGIC_Control::k_max_io);
    const unsigned fixed = std::min(rule.first + unsigned(std::max(rule.after_count, 0)), max);
    if (rule.member_count <= 0)
        return max - fixed;
    return std::max(1u, (max - fixed) / unsigned(rule.member_count));
}

} // namespace

// If one parameter drives two rules with room for 30 and for 10, both stop at 10, so that pins
// belonging together on either side stay in step. An index outside the rules gives 0.
unsigned CZT_Logic_Control_Described::rule_count(int i)
{
    if (i < 0 || i >= m_desc.pin_rule_count)
        return 0;
    const ZT_Logic_Pin_Rule &rule = m_desc.pin_rules[i];
    // The rules reading one parameter keep one count.
    unsigned fit = described_rule_fit(rule);
    for (int j = 0; j < m_desc.pin_rule_count; ++j)
        if (m_desc.pin_rules[j].count.param == rule.count.param)
            fit = std::min(fit, described_rule_fit(m_desc.pin_rules[j]));
    ZT_Logic_Count_Rule bounded = rule.count;
    bounded.maximum = bounded.maximum > 0 ? std::min(bounded.maximum, fit) : fit;
    return pin_count(bounded, rule.first);
}

// Each rule cuts its list off behind its own pins, so rules for the same side must stand in
// ascending order of their first pin; a lower one coming later would remove the pins before it.
void CZT_Logic_Control_Described::rebuild_pins()
{
    for (int i = 0; i < m_desc.pin_rule_count; ++i) {
        const ZT_Logic_Pin_Rule &rule = m_desc.pin_rules[i];
        const unsigned count = rule_count(i);
        if (rule.member_count > 0) {
            rebuild_pin_group(rule, count);
            continue;
        }
        QString pattern = rule.caption_translated ? translated(rule.caption) : QString::fromUtf8(rule.caption);
        // A caption without a place for the number gets it at the end. The test looks at the
        // source caption, not at the translation.
        if (!QString::fromUtf8(rule.caption).contains(QLatin1String("%1")))
            pattern += QStringLiteral(" %1");
        rebuild_pin_list(rule.direction, rule.first, count, Pin_Label_Style(rule.style),
                         QString::fromUtf8(rule.prefix), rule.label_base, pattern, rule.caption_base);
    }
    // Done once after the last rule, since the height depends on the longer of the two finished
    // lists.
    relayout();
}

// Lays out count groups of member_count pins and then the pins that follow them. With first = 1,
// groups of 2, a count of 3 and one pin after, the groups take 1-2, 3-4 and 5-6 and the last pin
// is 7, so the list ends at 8. The members of a group share one number.
void CZT_Logic_Control_Described::rebuild_pin_group(const ZT_Logic_Pin_Rule &rule, unsigned count)
{
    const int direction = rule.direction;
    if (direction != 0 && direction != 1)
        return;
    const unsigned per = unsigned(rule.member_count);
    QVector<ZT_Logic_Pin> &list = direction == 0 ? m_record.m_list_io_input : m_record.m_list_io_output;
    const unsigned after = unsigned(std::max(rule.after_count, 0));
    const unsigned end = rule.first + count * per + after;
    // Only shortens the list; growing is left to declare_pin() below.
    if (unsigned(list.size()) > end)
        list.resize(int(end));
    QStringList patterns;
    for (unsigned j = 0; j < per; ++j) {
        const ZT_Logic_Pin_Member &m = rule.members[j];
        QString pattern = rule.caption_translated ? translated(m.caption) : QString::fromUtf8(m.caption);
        if (!QString::fromUtf8(m.caption).contains(QLatin1String("%1")))
            pattern += QStringLiteral(" %1");
        patterns << pattern;
    }
    for (unsigned k = 0; k < count; ++k)
        for (unsigned j = 0; j < per; ++j)
            declare_pin(direction, rule.first + k * per + j,
                        pin_rule_label(Pin_Label_Style(rule.style), QString::fromUtf8(rule.members[j].prefix),
                                       rule.label_base + k),
                        patterns[int(j)].arg(rule.caption_base + k));
    for (unsigned j = 0; j < after; ++j) {
        const ZT_Logic_Pin_Desc &pin = rule.after[j];
        declare_pin(direction, rule.first + count * per + j, QString::fromUtf8(pin.label),
                    rule.caption_translated ? translated(pin.caption) : QString::fromUtf8(pin.caption));
    }
    pins_changed();
}

void CZT_Logic_Control_Described::show_properties()
{
    auto *dialog = new CZT_Dlg_Logic_Control_Properties(this);
    dialog->add_rows(m_desc.dialog_rows, m_desc.dialog_row_count, m_context);
    // Passing the block as context ends the connection with it, so the lambda cannot run on a
    // destroyed block.
    QObject::connect(dialog, &CZT_Dlg_Logic_Control_Properties::row_button_clicked, this,
                     [this, dialog](int id, int button) { dialog_button(dialog, id, button); });
    int result = 0;
    // On false the block no longer exists, and the steps below all use its members.
    if (!exec_guarded(dialog, &result))
        return;
    if (result == QDialog::Accepted)
        follow_parameters();
    // Checked after a cancel too, because the dialog may have applied a value before it was
    // closed.
    if (m_desc.cyclic_send_held && m_record.m_zykl_senden != 0)
        commit_own_change([this] { m_record.m_zykl_senden = 0; });
    if (result == QDialog::Accepted && m_desc.capped_param >= 0) {
        const unsigned param = unsigned(m_desc.capped_param);
        bool ok = false;
        const qulonglong value = param_value(param).toULongLong(&ok, 10);
        // With a cap of 100 the text "250" becomes "100"; a text that is no whole number, such as
        // "abc" or "-5", is left as it stands.
        if (ok && value > m_desc.capped_max)
            commit_own_change([this, param] { set_param_value(param, QString::number(m_desc.capped_max)); });
    }
}

void CZT_Logic_Control_Described::apply_changes()
{
    // Cleared before the base class sends and stores the record, so neither copy carries another
    // value.
    if (m_desc.cyclic_send_held)
        m_record.m_zykl_senden = 0;
    // The record goes out with the pins as they are; a count reaches the
    // pins afterwards, or only with OK.
    CZT_Logic_Control::apply_changes();
    if (m_desc.pins_follow_apply)
        follow_parameters();
}

void CZT_Logic_Control_Described::follow_parameters()
{
    rebuild_pins();
    // set_selected() also has the host show the block's pins, which brings its list up to date
    // after the rebuild.
    if (m_desc.select_after_rebuild)
        set_selected(true);
}

void CZT_Logic_Control_Described::dialog_button(CZT_Dlg_Logic_Control_Properties *dialog, int id, int button)
{
    (void)dialog;
    (void)id;
    (void)button;
}

CZT_Logic_Control_Placeholder::CZT_Logic_Control_Placeholder(CZT_Logic_Control_Container *container,
                                                             const ZT_LOGIC_Control &record)
    : CZT_Logic_Control(container, record)
{
    relayout();
}

// Lets the base class find pitch and size, then enlarges the block if the notice needs more. With
// a pitch of 16 and a text 200 wide it becomes 248 wide and at least 80 high.
void CZT_Logic_Control_Placeholder::relayout()
{
    CZT_Logic_Control::relayout();
    QFont f = m_font;
    // The same font as in paintEvent(); if they differ, the measured width no longer fits the
    // drawn text.
    f.setFamily(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, int(0.7 * m_pitch)));
    const QFontMetrics fm(f);
    const int text_w = std::max(fm.horizontalAdvance(CZT_Logic_Control::tr("Logik noch nicht implementiert")),
                                fm.horizontalAdvance(CZT_Logic_Control::tr("das ist ein Platzhalter")));
    const int w = std::max(width(), text_w + 3 * m_pitch);
    const int h = std::max(height(), 5 * m_pitch);
    if (h != height() || w != width()) {
        set_block_geometry(m_record.m_x, m_record.m_y, w, h);
        // Output pins hang on the right edge, so they have to be placed again after the widening.
        layout_pins();
    }
}

QString CZT_Logic_Control_Placeholder::placeholder_text()
{
    return QStringLiteral("Logik noch nicht implementiert\ndas ist ein Platzhalter");
}

void CZT_Logic_Control_Placeholder::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont f = m_font;
    f.setFamily(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, int(0.7 * m_pitch)));
    painter.setFont(f);
    paint_body(painter);
    paint_texts(painter, type_title());
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.drawText(rect().adjusted(m_pitch, 2 * m_pitch, -m_pitch, -m_pitch / 2), Qt::AlignCenter,
                     CZT_Logic_Control::tr("Logik noch nicht implementiert") + QLatin1Char('\n') +
                         CZT_Logic_Control::tr("das ist ein Platzhalter"));
    paint_pins(painter);
}

QString zt_logic_number_text(double value)
{
    // Shortest round-trip form; QByteArray::number ignores the locale.
    return QString::fromLatin1(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
}
