// One logic page on the editor: the canvas that holds the page's blocks,
// paints raster and rubber band, takes blocks from the palette, writes its
// blocks into the project and builds them from it, and asks the controller
// for the page's online values; and the scroll area around it.
#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <memory>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QWidget>

#include "model/zt_addr_tgm.h"
#include "model/zt_logic_page.h"
#include "model/zt_network_msg.h"

class CZT_Logic_Control;
class CZT_Logic_Control_Container_Sv;

// The clipboard format of logic blocks.
extern const char k_logic_clipboard_format[];
// A paste that would leave more blocks on the page is refused, and a page
// read with more shows only these many. Qt paints
// siblings that share the repainted area one recursion level each: 20,000
// piled up at one place paint, some 26,000 overflow an 8 MB stack.
extern const int k_logic_page_max_blocks;
class CZT_Logic_Main_Form;
class CZT_Logic_Control_Undo;
class QPainter;

class CZT_Logic_Control_Container : public QWidget {
    Q_OBJECT
public:
    CZT_Logic_Control_Container(QWidget *parent, CZT_Logic_Main_Form *form, const ZT_LOGIC_Page *page);
    ~CZT_Logic_Control_Container() override;

    CZT_Logic_Control *create_logic_control(ZT_LOGIC_Control *record);
    CZT_Logic_Control *create_new_block(int type, int x, int y);
    // Read: the page's records become blocks, up to what a page holds; the
    // records past it are kept as read and written back after the blocks.
    void sync_blocks(bool to_project);
    // Records of the page read but not built (past what a page holds).
    int unshown_count() const { return m_unshown.size(); }
    // Tells the user (message and trace line) of the records not built.
    void report_unshown();
    void update_minimum_size();
    int count_blocks_of_type(int type) const;
    bool check_instance_limit(int type, int max);

    void set_modified(bool modified);
    // The logic's mark was cleared as a whole: this page's mark goes with
    // it, without telling the form.
    void forget_modified() { m_modified = false; }

    // A left click on a pin (side 0 input, 1 output) with the tools.
    void pin_clicked(CZT_Logic_Control *block, int side, int index);
    // The connections of the page in drawing order: output block and pin,
    // input block and pin, as block indices of blocks().
    struct Connection {
        int output_block, output_index, input_block, input_index;
        bool operator==(const Connection &o) const
        {
            return output_block == o.output_block && output_index == o.output_index &&
                   input_block == o.input_block && input_index == o.input_index;
        }
    };
    const QList<Connection> &connections() const;
    // The link index is kept between paints; every change of a pin, of the
    // pin lists or of the block list calls this.
    void pins_changed();
    // The block goes: out of the list, and the index with it.
    void forget_block(CZT_Logic_Control *block);
    // The blocks go at once, in one pass over the list (the page is
    // marked modified).
    void remove_blocks(const QSet<CZT_Logic_Control *> &blocks);
    // Blocks built hidden on this canvas are shown, with one repaint.
    void show_blocks(const QList<CZT_Logic_Control *> &blocks);
    // The connections the last paint drew (stubs included), in order.
    const QList<Connection> &drawn_connections() const { return m_drawn; }
    // The refusals of a second click: same side, or the source block itself.
    void connect_refused(bool same_block);
    void paint_connections(QPainter &painter, const QRect &exposed);
    // How often the index was built; for the tests and the benchmark.
    int index_builds() const { return m_index_builds; }
    bool is_modified() const { return m_modified; }
    // A paste is building its copies.
    bool is_pasting() const { return m_pasting; }
    // Selects the blocks; the pin dock shows the last one's pins once.
    void select_blocks(const QList<CZT_Logic_Control *> &blocks);
    // select_blocks is running: a block's selection leaves the pin dock.
    bool is_selecting_many() const { return m_selecting_many; }

    QList<CZT_Logic_Control *> selected_blocks() const;
    void clear_selection(CZT_Logic_Control *except);

    void refresh_blocks();
    // Ticks only the blocks that joined (update_tick) and still need it.
    void tick(int period_ms);
    void tick_join(CZT_Logic_Control *block);
    int ticking_count() const { return m_ticking.size(); }
    // A block is on the tick list; tick_busy_started is sent when the first
    // joins, so that the form ticks only busy pages.
    bool tick_busy() const { return !m_ticking.isEmpty(); }
    void on_message(CZT_Network_Msg *header, const char *data);
    void on_telegram(ZT_Addr_Tgm telegram);

    void set_online(bool logged_in);
    void on_play(bool play);
    void request_online_values(bool on);

    ZT_LOGIC_Page &page() { return m_page; }
    const ZT_LOGIC_Page &page() const { return m_page; }
    CZT_Logic_Main_Form *main_form() const { return m_main_form; }
    CZT_Logic_Control_Container_Sv *scroll_area() const { return m_scroll_area; }
    const QList<CZT_Logic_Control *> &blocks() const { return m_list_controls; }
    // The page's undo history.
    CZT_Logic_Control_Undo &undo_history() { return *m_undo; }
    QRect rubber_rect() const { return m_rect_rubber; }
    QPoint rubber_start() const { return m_point_rubber; }
    const QList<QByteArray> &caller_guids() const { return m_list_caller_guids; }
    int caller_index() const { return m_caller_index; }

signals:
    void tick_busy_started();

public slots:
    void slot_combo_up_currentIndexChanged(int index);
    void slot_clear_selection(CZT_Logic_Control *except);
    void slot_undo();
    void slot_redo();
    void slot_select_all();
    // The selected blocks through the clipboard, as record texts each ended
    // by a zero byte under k_logic_clipboard_format; the focused canvas only.
    void slot_copy();
    void slot_cut();
    void slot_paste();
    void slot_delete();
    bool haveFocus();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The page properties dialog, modal; after OK the blocks are laid out
    // again and the page tree rebuilt. false: the canvas went meanwhile.
    bool edit_page_properties();
    void fill_callers();
    bool send_page_text(unsigned int id, const QByteArray &text);
    // A paste of these many blocks fits on the page; else the refusal.
    bool paste_allowed(int count);

    ZT_LOGIC_Page m_page;
    CZT_Logic_Main_Form *m_main_form;
    CZT_Logic_Control_Container_Sv *m_scroll_area = nullptr;
    QList<CZT_Logic_Control *> m_list_controls;
    QList<ZT_LOGIC_Control> m_unshown;
    QList<QPointer<CZT_Logic_Control>> m_ticking;
    bool m_modified = false;
    bool m_pasting = false;
    bool m_selecting_many = false;
    // remove_blocks is deleting blocks it took off the list already.
    bool m_removing = false;
    QRect m_rect_rubber;
    QPoint m_point_rubber;
    bool m_filling_combo = false;
    int m_caller_index = 0;
    QList<QByteArray> m_list_caller_guids;
    std::unique_ptr<CZT_Logic_Control_Undo> m_undo;
    mutable QList<Connection> m_connections;
    mutable bool m_index_valid = false;
    mutable int m_index_builds = 0;
    QList<Connection> m_drawn;
};

class CZT_Logic_Control_Container_Sv : public QScrollArea {
    Q_OBJECT
public:
    CZT_Logic_Control_Container_Sv(QWidget *parent, CZT_Logic_Main_Form *form, const ZT_LOGIC_Page *page);
    CZT_Logic_Control_Container *container() const { return m_container; }

private:
    CZT_Logic_Control_Container *m_container;
};
