// The script editor of a script block: the Lua text with highlighting, the
// commands menu, saving into the block (which sends the block record), and
// the script's output from the controller in a trace and a watch table.
#pragma once

#include <QDialog>
#include <QHash>
#include <QPoint>
#include <QTextEdit>

#include "model/zt_network_msg.h"

class CQFrame_Logic_Script_Highlight;
class CZT_Logic_Control_Script;
class QTableWidget;
class QToolBar;

namespace Ui {
class CZT_Logic_Control_Script_Edit_Dlg;
}

// Takes no drops: a drag only moves the text cursor with the pointer.
class CZT_Logic_Control_Script_TextEdit : public QTextEdit {
public:
    explicit CZT_Logic_Control_Script_TextEdit(QWidget *parent = nullptr) : QTextEdit(parent) {}

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

class CZT_Logic_Control_Script_Edit_Dlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int k_trace_rows_max = 500;
    static constexpr int k_trace_rows_dropped = 10;

    explicit CZT_Logic_Control_Script_Edit_Dlg(CZT_Logic_Control_Script *block);
    ~CZT_Logic_Control_Script_Edit_Dlg() override;

    // A controller message that reached the block: 529, 530 and 40.
    void on_controller_message(CZT_Network_Msg *header, const char *data);

    // The commands menu's entries and what they insert.
    struct Command {
        const char *entry;
        const char *text;
    };
    static const Command k_commands[7];
    // Inserts the text of a commands entry, or asks for the template.
    void run_command(const QString &entry);

    CZT_Logic_Control_Script_TextEdit *text_edit() const;
    QTableWidget *trace_table() const;
    QTableWidget *watch_table() const;
    QToolBar *tool_bar() const;
    QAction *save_action() const;
    QAction *commands_action() const;
    CQFrame_Logic_Script_Highlight *highlighter() const { return m_highlight; }

    void accept() override;
    void reject() override;

public slots:
    void slot_load();
    void slot_save();
    void slot_cmd();
    void slot_clr_trace();
    void slot_clr_watch();

private:
    void add_trace_row(const QString &text);
    // The watch row of a name through the index by name; -1 when none.
    int watch_row(const QString &name);
    void set_watch_value(const QString &name, const QString &value);
    void scroll_watch_to(int row, int column);

    Ui::CZT_Logic_Control_Script_Edit_Dlg *ui;
    CZT_Logic_Control_Script *m_block;
    CQFrame_Logic_Script_Highlight *m_highlight;
    // Row of each name in the watch table.
    QHash<QString, int> m_watch_rows;
    // Cell (column, row) the watch table scrolls to at the next event-loop turn.
    QPoint m_watch_scroll;
    bool m_watch_scroll_queued = false;
};
