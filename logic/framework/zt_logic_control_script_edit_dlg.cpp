/*
 * Edits the script of one block and shows what the running script reports in a trace table and a
 * watch table. The text is a working copy: slot_load fetches it from the block and slot_save
 * writes it back, whereas inserting the template changes the block at once and then reloads.
 * Controller messages arrive through the block and are sorted into the tables by
 * on_controller_message. The dialog is a child of its block and can be destroyed while a menu or
 * question is open, so code after such a step checks that it still exists.
 */
#include "logic/framework/zt_logic_control_script_edit_dlg.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPointer>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>

#include "logic/framework/zt_logic_control_script.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_script_highlight.h"
#include "model/zt_data.h"
#include "model/zt_msg_ids.h"
#include "net/zt_message_box.h"
#include "resources/zt_resources.h"
#include "tarno_valis_common/zt_question_box.h"
#include "ui_zt_logic_control_script_edit_dlg.h"

namespace {

const char k_script_trace_marker[] = "GUI_CONTROL_SCRIPT::";

} // namespace

void CZT_Logic_Control_Script_TextEdit::dragEnterEvent(QDragEnterEvent *event)
{
    // Taken, so that the moves arrive; the drop is refused below.
    event->accept();
}

void CZT_Logic_Control_Script_TextEdit::dragMoveEvent(QDragMoveEvent *event)
{
    // The text cursor follows the mouse during the drag, although the drop itself is refused.
    setTextCursor(cursorForPosition(event->pos()));
    event->accept();
}

void CZT_Logic_Control_Script_TextEdit::dragLeaveEvent(QDragLeaveEvent *event)
{
    (void)event;
}

void CZT_Logic_Control_Script_TextEdit::dropEvent(QDropEvent *event)
{
    // Refused: the source keeps a moved text.
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

// The first string is the menu text and also the key by which run_command finds the row; the
// second is what goes into the script. The entries must therefore differ from each other and from
// the template entry's text.
const CZT_Logic_Control_Script_Edit_Dlg::Command CZT_Logic_Control_Script_Edit_Dlg::k_commands[7] = {
    {"hmi_get_var", "hmi_get_var(\"0/0/0\")"},
    {"hmi_write_var", "hmi_write_var(\"0/0/0\",value,force)"},
    {"hmi_print", "hmi_print(\"Text: \",value)"},
    {"hmi_watch", "hmi_watch(\"Text: \",variable)"},
    {"hmi_get_wdir", "hmi_get_wdir()"},
    {"hmi_alias", "hmi_alias(\"E1\",\"Wert_xy\")"},
    {"hmi_update_output", "hmi_update_output(1)"},
};

CZT_Logic_Control_Script_Edit_Dlg::CZT_Logic_Control_Script_Edit_Dlg(CZT_Logic_Control_Script *block)
    : QDialog(block), ui(new Ui::CZT_Logic_Control_Script_Edit_Dlg), m_block(block), m_highlight(nullptr)
{
    zt_init_icon_resources();
    ui->setupUi(this);
    connect(ui->m_action_save, &QAction::triggered, this, &CZT_Logic_Control_Script_Edit_Dlg::slot_save);
    connect(ui->m_action_cmd, &QAction::triggered, this, &CZT_Logic_Control_Script_Edit_Dlg::slot_cmd);
    connect(ui->m_pushButton_clr_trace, &QPushButton::clicked, this, &CZT_Logic_Control_Script_Edit_Dlg::slot_clr_trace);
    connect(ui->m_pushButton_clr_watch, &QPushButton::clicked, this, &CZT_Logic_Control_Script_Edit_Dlg::slot_clr_watch);

    QTextEdit *edit = ui->m_textEdit;
    // "font: Courier 10" is no valid font rule and would leave the default font.
    edit->setStyleSheet(QStringLiteral("font: 10pt \"Courier\""));
    QFont font(QStringLiteral("Courier"));
    font.setPointSize(10);
    edit->setFont(font);
    edit->setLineWrapMode(QTextEdit::NoWrap);
    // A tab is as wide as four spaces, measured with the same font as the editor, so that tabs and
    // spaces line up.
    edit->setTabStopDistance(4 * QFontMetrics(font).horizontalAdvance(QLatin1Char(' ')));
    m_highlight = new CQFrame_Logic_Script_Highlight(edit->document());

    ui->m_tableWidget_trace->setColumnWidth(0, 300);
    ui->m_splitter->setStretchFactor(0, 20);
    ui->m_splitter->setStretchFactor(1, 8);
}

CZT_Logic_Control_Script_Edit_Dlg::~CZT_Logic_Control_Script_Edit_Dlg()
{
    delete ui;
}

CZT_Logic_Control_Script_TextEdit *CZT_Logic_Control_Script_Edit_Dlg::text_edit() const
{
    return ui->m_textEdit;
}

QTableWidget *CZT_Logic_Control_Script_Edit_Dlg::trace_table() const
{
    return ui->m_tableWidget_trace;
}

QTableWidget *CZT_Logic_Control_Script_Edit_Dlg::watch_table() const
{
    return ui->m_tableWidget_watch;
}

QToolBar *CZT_Logic_Control_Script_Edit_Dlg::tool_bar() const
{
    return ui->m_toolBar;
}

QAction *CZT_Logic_Control_Script_Edit_Dlg::save_action() const
{
    return ui->m_action_save;
}

QAction *CZT_Logic_Control_Script_Edit_Dlg::commands_action() const
{
    return ui->m_action_cmd;
}

void CZT_Logic_Control_Script_Edit_Dlg::slot_load()
{
    ui->m_textEdit->setAutoFormatting(QTextEdit::AutoNone);
    // setPlainText also clears the editor's undo history, so the text before a load cannot be
    // brought back with undo.
    ui->m_textEdit->setPlainText(m_block->script());
}

// The order matters: the block must hold the new text before apply_changes reads the aliases from
// it, and the pins must have their labels before the pin dock shows them. The tables are emptied
// in between because their rows stem from the script as it was before.
void CZT_Logic_Control_Script_Edit_Dlg::slot_save()
{
    m_block->set_script(ui->m_textEdit->toPlainText());
    slot_clr_trace();
    slot_clr_watch();
    m_block->apply_changes();
    // The pin dock shows the captions of the new aliases.
    if (ZT_Logic_Host *host = logic_host())
        host->show_block_pins(m_block);
}

void CZT_Logic_Control_Script_Edit_Dlg::slot_cmd()
{
    // The block (and this editor with it) may go while the menu is open.
    auto *menu = new QMenu(this);
    for (const Command &c : k_commands)
        menu->addAction(QString::fromLatin1(c.entry));
    menu->addSeparator();
    menu->addAction(QString::fromUtf8("Vorlage einfügen"));
    // The texts are copied before the menu runs, so the choice can be resolved without the menu.
    // The separator is an action too and takes a place with an empty text: the commands are 0 to
    // 6, the separator 7, the template 8.
    QStringList entries;
    for (QAction *a : menu->actions())
        entries << a->text();
    int choice = -1;
    // value() gives an empty text for a position outside the list, and run_command ignores that.
    if (m_block->exec_guarded(menu, QCursor::pos(), &choice) && choice >= 0)
        run_command(entries.value(choice));
}

// A command goes in at the cursor, replacing any selection, and changes just the editor's text
// until it is saved. Choosing hmi_update_output, for example, inserts hmi_update_output(1). The
// template entry is different: after a confirmed question it overwrites the block's script
// directly.
void CZT_Logic_Control_Script_Edit_Dlg::run_command(const QString &entry)
{
    for (const Command &c : k_commands) {
        if (entry == QLatin1String(c.entry)) {
            ui->m_textEdit->insertPlainText(QString::fromLatin1(c.text));
            return;
        }
    }
    if (entry != QString::fromUtf8("Vorlage einfügen"))
        return;
    const QString question =
        tr("Vorsicht: Alle Änderungen werden überschriben.") + QLatin1Char('\n') + tr("Script wirklich löschen und Vorlage einfügen?");
    // The question runs its own event loop, in which the block may be deleted together with this
    // dialog. The pointer then turns null, and the members below must not be used.
    const QPointer<CZT_Logic_Control_Script_Edit_Dlg> alive(this);
    if (QMessageBox::question(this, QString::fromLatin1(k_zt_box_title), question, QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes ||
        !alive)
        return;
    m_block->insert_template();
    // Reads back what the block now holds, so that editor and block agree again.
    slot_load();
}

void CZT_Logic_Control_Script_Edit_Dlg::slot_clr_trace()
{
    ui->m_tableWidget_trace->setRowCount(0);
}

void CZT_Logic_Control_Script_Edit_Dlg::slot_clr_watch()
{
    ui->m_tableWidget_watch->setRowCount(0);
    // The index goes with the rows; left behind, it would send the next lookup into a needless
    // rebuild.
    m_watch_rows.clear();
}

// Returns the row that shows this name, or -1. The index spares a search through the table for
// each message, but a hit counts only if the cell still has that name. A miss is believed as long
// as index and table have the same number of entries; otherwise the index is rebuilt and asked
// once more.
int CZT_Logic_Control_Script_Edit_Dlg::watch_row(const QString &name)
{
    QTableWidget *table = ui->m_tableWidget_watch;
    const auto holds = [table, &name](int row) {
        const QTableWidgetItem *cell = row < table->rowCount() ? table->item(row, 0) : nullptr;
        return cell && cell->text() == name;
    };
    auto it = m_watch_rows.constFind(name);
    if (it != m_watch_rows.cend() && holds(it.value()))
        return it.value();
    // The table changed behind the index: it is built again, the first row
    // of a name winning.
    if (it != m_watch_rows.cend() || m_watch_rows.size() != table->rowCount()) {
        m_watch_rows.clear();
        // Runs from the bottom up because a later insert replaces an earlier one: with the same
        // name in rows 3 and 0, 3 is entered first and then overwritten by 0.
        for (int row = table->rowCount() - 1; row >= 0; --row)
            if (const QTableWidgetItem *cell = table->item(row, 0))
                m_watch_rows.insert(cell->text(), row);
        it = m_watch_rows.constFind(name);
        if (it != m_watch_rows.cend())
            return it.value();
    }
    return -1;
}

void CZT_Logic_Control_Script_Edit_Dlg::set_watch_value(const QString &name, const QString &value)
{
    QTableWidget *table = ui->m_tableWidget_watch;
    const int found = watch_row(name);
    if (found >= 0) {
        // The table owns its items and deletes the one that is replaced, so no pointer to a value
        // cell may be kept across an update.
        table->setItem(found, 1, new QTableWidgetItem(value));
        scroll_watch_to(found, 1);
        return;
    }
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(name));
    table->setItem(row, 1, new QTableWidgetItem(value));
    // Entering the new row at once keeps index and table equally long, so the next unknown name
    // needs no rebuild.
    m_watch_rows.insert(name, row);
    scroll_watch_to(row, 0);
}

void CZT_Logic_Control_Script_Edit_Dlg::scroll_watch_to(int row, int column)
{
    // Scrolling measures the table: done once for a burst of messages, to
    // the cell of the last one.
    m_watch_scroll = QPoint(column, row);
    if (m_watch_scroll_queued)
        return;
    m_watch_scroll_queued = true;
    // Runs when control is back in the event loop, so fifty values handled in one go cause one
    // scroll. With the dialog as context the call is dropped if the dialog goes first. The tables
    // may be cleared in the meantime, hence the test for a missing item.
    QTimer::singleShot(0, this, [this] {
        m_watch_scroll_queued = false;
        if (QTableWidgetItem *item = ui->m_tableWidget_watch->item(m_watch_scroll.y(), m_watch_scroll.x()))
            ui->m_tableWidget_watch->scrollToItem(item);
    });
}

// Accepting neither saves nor closes. Escape and the window's close button arrive in reject, which
// asks first.
void CZT_Logic_Control_Script_Edit_Dlg::accept() {}

void CZT_Logic_Control_Script_Edit_Dlg::reject()
{
    const QPointer<CZT_Logic_Control_Script_Edit_Dlg> alive(this);
    ZT_Question_Box box(QString::fromLatin1(k_zt_box_title), tr("Änderungen speichern?"),
                        QMessageBox::Yes | QMessageBox::No, this);
    const QMessageBox::StandardButton answer = box.ask();
    // Escape or the box's close: the editor stays open with its text.
    if (!alive || (answer != QMessageBox::Yes && answer != QMessageBox::No))
        return;
    if (answer == QMessageBox::Yes)
        slot_save();
    // Hidden, not destroyed: the block keeps its pointer to the editor, and the tables go on
    // filling. After No the text stays in the widget until the next opening loads the stored
    // script over it.
    hide();
}

void CZT_Logic_Control_Script_Edit_Dlg::add_trace_row(const QString &text)
{
    QTableWidget *table = ui->m_tableWidget_trace;
    const int row = table->rowCount();
    table->insertRow(row);
    auto *item = new QTableWidgetItem(text);
    table->setItem(row, 0, item);
    // The oldest rows go in a batch, so a full table is not trimmed again with each new line. The
    // batch must not exceed the maximum, or the row just added would be deleted too and the item
    // used below with it.
    if (table->rowCount() > k_trace_rows_max)
        for (int i = 0; i < k_trace_rows_dropped; ++i)
            table->removeRow(0);
    // Scrolls by item because the row number taken above no longer fits once rows were removed at
    // the top.
    table->scrollToItem(item);
}

void CZT_Logic_Control_Script_Edit_Dlg::on_controller_message(CZT_Network_Msg *header, const char *data)
{
    if (!header || !data)
        return;
    const QByteArray text = zt_msg_text(header, reinterpret_cast<const unsigned char *>(data));
    const QByteArray guid = m_block->record().m_str_guid;
    if (header->id == zt_msg::k_logic_script_trace) {
        const QList<QByteArray> f = split_string(text, "#");
        // A trace message has two fields, the block's guid and the text. Other blocks' messages
        // arrive here as well and are left out by the guid.
        if (f.size() == 2 && f[0] == guid)
            add_trace_row(QString::fromUtf8(f[1]));
    } else if (header->id == zt_msg::k_logic_script_watch) {
        const QList<QByteArray> f = split_string(text, "#");
        // A watch message has three fields: guid, name and value. The name picks the row, so a
        // repeated name updates its value instead of adding a line.
        if (f.size() != 3 || f[0] != guid)
            return;
        set_watch_value(QString::fromUtf8(f[1]), QString::fromUtf8(f[2]));
    } else if (header->id == zt_msg::k_trace_line) {
        QString line = QString::fromUtf8(text);
        line.remove(QLatin1Char('\n'));
        line.remove(QLatin1Char('\r'));
        const QString marker = QString::fromLatin1(k_script_trace_marker);
        if (!line.contains(marker))
            return;
        line.remove(marker);
        const QStringList fields = line.split(QLatin1Char('\t'));
        // These lines are chosen by the marker and not by a guid, so they are not tied to this
        // block. Shown is the third tab-separated field: with tabs between a, b and
        // GUI_CONTROL_SCRIPT::x the row reads x. A line with fewer than three fields is ignored.
        if (fields.size() > 2)
            add_trace_row(fields[2]);
    }
}
