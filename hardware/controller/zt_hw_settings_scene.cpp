/*
 * Edits the scenes of the controller in a tree: a top-level row is a scene, its child rows are
 * group addresses with a value and a time. One column table drives the traffic between record
 * fields, tree cells and editor widgets, so most methods just loop over it. Loading fills the tree
 * from the record; editing changes cells, and storing first flushes the open editor into its row,
 * then rebuilds the record's list from the tree. The flag m_updating is shared by the handlers:
 * while it is set, signals raised by filling widgets or moving rows are not taken for user input.
 */
#include "hardware/controller/zt_hw_settings_scene.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QUuid>

#include "address/zt_dlg_dock_address_drop_label.h"
#include "address/zt_dlg_dock_address_item.h"
#include "gui/framework/zt_gui_control_container.h"
#include "hardware/controller/zt_hw_member_rows.h"
#include "model/zt_msg_ids.h"
#include "net/zt_address_dock.h"
#include "store/zt_project_store.h"
#include "ui_zt_hw_settings_scene.h"

namespace {

using Scene = ZT_Settings_Scene::Scene;
using Item = ZT_Settings_Scene::Item;
using Page = CZT_HW_Settings_Scene;

// How a column's value is shown: as it is, a number with at most six
// significant digits (the exact value kept beside it), a group address, an
// integer.
enum class Scene_Rule { text, number, address, integer };

// These overloads turn a field into the value a cell takes, and the scene_take ones turn it back.
// The field's type picks the overload, so a new field type needs one of both before it can go in
// the column table. Byte arrays pass as UTF-8, as names may hold umlauts.
QVariant scene_value(const QByteArray &v)
{
    return QString::fromUtf8(v);
}
QVariant scene_value(int v)
{
    return v;
}
QVariant scene_value(double v)
{
    return v;
}
// A group address travels through cells as its text with slashes, the form that parse_addr_text
// reads back in scene_take and in the slots that look up an address from a row.
QVariant scene_value(const ZT_Addr &v)
{
    return QString::fromLatin1(format_addr_text(v, '/'));
}
void scene_take(const QVariant &v, QByteArray &out)
{
    out = v.toString().toUtf8();
}
void scene_take(const QVariant &v, int &out)
{
    out = v.toInt();
}
void scene_take(const QVariant &v, double &out)
{
    out = v.toDouble();
}
void scene_take(const QVariant &v, ZT_Addr &out)
{
    out = parse_addr_text(v.toString().toLatin1());
}

// With the member pointer as a template argument, each field gets its own plain function. That is
// what lets the column table hold simple function pointers of one type for fields of different
// types.
template <class Record, auto Member>
QVariant scene_get(const Record &r)
{
    return scene_value(r.*Member);
}
template <class Record, auto Member>
void scene_set(Record &r, const QVariant &v)
{
    scene_take(v, r.*Member);
}

// One tree column and its way to a record field and an editor. At most one of the two get/set
// pairs is filled, for a scene or for an item; the loops below take a null pointer as "not a field
// of this record" and skip the column.
struct Scene_Column {
    int column;
    const char *header; // translated when shown
    bool shown;
    // Compared with the type of a tree row, so that a row exchanges values just with the editors
    // meant for its kind. With -1 the column matches no row kind and is left out of the editor
    // transfer.
    int kind; // the row kind whose record field the column holds; -1: none
    Scene_Rule rule;
    QVariant (*get_scene)(const Scene &);
    void (*set_scene)(Scene &, const QVariant &);
    QVariant (*get_item)(const Item &);
    void (*set_item)(Item &, const QVariant &);
    const char *editor; // its editor widget (a frame: the drop label in it)
};

// Each macro fills the four function slots of a table line, in the order get_scene, set_scene,
// get_item, set_item.
#define SCENE_FIELD(m) &scene_get<Scene, &Scene::m>, &scene_set<Scene, &Scene::m>, nullptr, nullptr
#define ITEM_FIELD(m) nullptr, nullptr, &scene_get<Item, &Item::m>, &scene_set<Item, &Item::m>
#define NO_FIELD nullptr, nullptr, nullptr, nullptr

// The order matters: set_cell and cell use the column number as index into this table, so the line
// at index n must describe column n. This is why the reserve columns 12 to 14 have lines although
// they hold no field. Columns that are not shown still carry their field from load to store; one
// left out would lose its value when the record is rebuilt from the tree.
const Scene_Column k_scene_columns[Page::k_column_count] = {
    {Page::k_col_num, QT_TRANSLATE_NOOP("CZT_HW_Settings_Scene", "Num"), true, -1, Scene_Rule::integer, NO_FIELD,
     nullptr},
    {Page::k_col_name, QT_TRANSLATE_NOOP("CZT_HW_Settings_Scene", "Name"), true, Page::k_row_scene, Scene_Rule::text,
     SCENE_FIELD(m_str_name), "m_lineEdit_scene_name"},
    {Page::k_col_guid, "Col_Scene_GUID", false, Page::k_row_scene, Scene_Rule::text, SCENE_FIELD(m_str_guid),
     nullptr},
    {Page::k_col_scene_time, "Zeit", false, Page::k_row_scene, Scene_Rule::number, SCENE_FIELD(m_time),
     "m_doubleSpinBox_scene_time"},
    {Page::k_col_icon, "Icon", false, Page::k_row_scene, Scene_Rule::text, SCENE_FIELD(m_str_icon), nullptr},
    {Page::k_col_bit_load, "Col_Scene_Addr_Bit_Load", false, Page::k_row_scene, Scene_Rule::address,
     SCENE_FIELD(m_addr_bit_load), "m_frame_bg_scene_addr_bit_load"},
    {Page::k_col_bit_load_trigger, "Col_Scene_Addr_Bit_Load_Trigger", false, Page::k_row_scene, Scene_Rule::integer,
     SCENE_FIELD(m_addr_bit_load_trigger), "m_comboBox_addr_load_trigger"},
    {Page::k_col_bit_save, "Col_Scene_Addr_Bit_Save", false, Page::k_row_scene, Scene_Rule::address,
     SCENE_FIELD(m_addr_bit_save), "m_frame_bg_scene_addr_bit_save"},
    {Page::k_col_bit_save_trigger, "Col_Scene_Addr_Bit_Save_Trigger", false, Page::k_row_scene, Scene_Rule::integer,
     SCENE_FIELD(m_addr_bit_save_trigger), "m_comboBox_addr_save_trigger"},
    {Page::k_col_bit_stop, "Col_Scene_Addr_Bit_Stop", false, Page::k_row_scene, Scene_Rule::address,
     SCENE_FIELD(m_addr_bit_stop), "m_frame_bg_scene_addr_bit_stop"},
    {Page::k_col_bit_stop_trigger, "Col_Scene_Addr_Bit_Stop_Trigger", false, Page::k_row_scene, Scene_Rule::integer,
     SCENE_FIELD(m_addr_bit_stop_trigger), "m_comboBox_addr_stop_trigger"},
    {Page::k_col_scene_active, "Col_Scene_Activ", false, Page::k_row_scene, Scene_Rule::integer,
     SCENE_FIELD(m_active), "m_checkBox_scene_activ"},
    {12, "Col_Scene_Reserve_1", false, -1, Scene_Rule::text, NO_FIELD, nullptr},
    {13, "Col_Scene_Reserve_2", false, -1, Scene_Rule::text, NO_FIELD, nullptr},
    {14, "Col_Scene_Reserve_3", false, -1, Scene_Rule::text, NO_FIELD, nullptr},
    {Page::k_col_value, QT_TRANSLATE_NOOP("CZT_HW_Settings_Scene", "Wert"), true, Page::k_row_address,
     Scene_Rule::number, ITEM_FIELD(m_value), "m_doubleSpinBox_item_value"},
    {Page::k_col_item_time, QT_TRANSLATE_NOOP("CZT_HW_Settings_Scene", "Zeit"), true, Page::k_row_address,
     Scene_Rule::number, ITEM_FIELD(m_time), "m_doubleSpinBox_item_time"},
    {Page::k_col_addr, QT_TRANSLATE_NOOP("CZT_HW_Settings_Scene", "Adresse"), true, Page::k_row_address,
     Scene_Rule::address, ITEM_FIELD(m_addr), nullptr},
    {Page::k_col_item_active, "Aktiv", false, Page::k_row_address, Scene_Rule::integer, ITEM_FIELD(m_active),
     "m_checkBox_active"},
    {Page::k_col_pages, QT_TRANSLATE_NOOP("CZT_HW_Settings_Scene", "Aktiv für Viusalisierungsseite:"), true, -1,
     Scene_Rule::text, NO_FIELD, nullptr},
    {Page::k_col_page_guids, "", false, -1, Scene_Rule::text, NO_FIELD, nullptr},
};

#undef SCENE_FIELD
#undef ITEM_FIELD
#undef NO_FIELD

// An editor widget's value in its column's terms; invalid when it has none.
QVariant scene_editor_value(QWidget *w)
{
    // The type tests decide by widget class, so an editor of a new class needs a branch here and
    // one in scene_show_in_editor.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *s = qobject_cast<QDoubleSpinBox *>(w))
        return s->value();
    if (auto *c = qobject_cast<QCheckBox *>(w))
        return c->isChecked() ? 1 : 0;
    // A combo box without a selection has index -1. It yields an invalid value, on which
    // write_editor_to_item leaves the cell as it is instead of storing -1.
    if (auto *b = qobject_cast<QComboBox *>(w))
        return b->currentIndex() >= 0 ? QVariant(b->currentIndex()) : QVariant();
    if (auto *l = qobject_cast<CZT_Dlg_Dock_Address_Drop_Label *>(w))
        return scene_value(l->address());
    return QVariant();
}

// The setters used here emit the same change signals as typing does. Callers therefore set
// m_updating first, or the handlers would mark the page as modified and write the values back to
// rows.
void scene_show_in_editor(QWidget *w, const QVariant &v)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(v.toString());
    else if (auto *s = qobject_cast<QDoubleSpinBox *>(w))
        s->setValue(v.toDouble());
    else if (auto *c = qobject_cast<QCheckBox *>(w))
        c->setChecked(v.toInt() != 0);
    else if (auto *b = qobject_cast<QComboBox *>(w))
        b->setCurrentIndex(v.toInt());
    else if (auto *l = qobject_cast<CZT_Dlg_Dock_Address_Drop_Label *>(w))
        l->set_address(parse_addr_text(v.toString().toLatin1()));
}

// A spin box shows a cell rounded to its decimals: the cell keeps its exact
// value while the box still shows it.
bool scene_editor_unchanged(QWidget *w, const QVariant &cell)
{
    // The cell is passed through the box's own text, which rounds it the way the box shows it.
    // With two decimals a cell of 0.123 becomes 0.12; if the box still holds 0.12 the user changed
    // nothing and 0.123 stays. For widgets other than a spin box the result is false, so their
    // value is written back.
    auto *s = qobject_cast<QDoubleSpinBox *>(w);
    return s && s->value() == s->valueFromText(s->textFromValue(cell.toDouble()));
}

// A grid without margins in the frame, holding the widget.
void scene_fill_frame(QWidget *frame, QWidget *w)
{
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(w, 0, 0);
}

} // namespace

// --- the tree ---------------------------------------------------------------

CZT_HW_Settings_Scene_Tree::CZT_HW_Settings_Scene_Tree(QWidget *parent) : QTreeWidget(parent)
{
    setAcceptDrops(true);
    // In a scroll area the viewport is the widget under the pointer, so it has to accept drops as
    // well as the tree itself.
    viewport()->setAcceptDrops(true);
}

// Takes drags that start in the tree of the address dock. A drag from another application has no
// source object and is not accepted. The base class is not called, so the tree's own drag handling
// stays out of it here and in the two handlers below.
void CZT_HW_Settings_Scene_Tree::dragEnterEvent(QDragEnterEvent *event)
{
    ZT_Address_Dock *dock = m_page && m_page->owner() ? m_page->owner()->address_dock() : nullptr;
    if (dock && event->source() && dock->is_own_tree(event->source()))
        event->acceptProposedAction();
}

void CZT_HW_Settings_Scene_Tree::dragMoveEvent(QDragMoveEvent *event)
{
    ZT_Address_Dock *dock = m_page && m_page->owner() ? m_page->owner()->address_dock() : nullptr;
    if (!dock || !event->source() || !dock->is_own_tree(event->source()))
        return;
    // The row under the pointer becomes the current one during the drag. The drop itself carries
    // no position to the page; drop_addresses relies on the current row set here.
    m_page->drag_over(event->source(), itemAt(event->pos()));
    event->acceptProposedAction();
}

void CZT_HW_Settings_Scene_Tree::dropEvent(QDropEvent *event)
{
    // A false result, from a refused drop or from a scene that could not take the whole selection,
    // leaves the proposed action unaccepted.
    if (m_page && m_page->drop_addresses(event->source()))
        event->acceptProposedAction();
}

// --- the page ---------------------------------------------------------------

CZT_HW_Settings_Scene::CZT_HW_Settings_Scene(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_Scene::info()),
      ui(new Ui::CZT_HW_Settings_Scene)
{
    // Only this constructor and the comparison set the snapshot.
    m_load_renews_snapshot = false;
    ui->setupUi(this);
    // The comparison state is taken from the record before a widget is filled, so it holds the
    // settings as they were when the page was built.
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    load_pages();

    m_tree = new CZT_HW_Settings_Scene_Tree(ui->m_frame_bg_tree);
    // The drag handlers of the tree reach the page through this pointer and ignore drags as long
    // as it is null.
    m_tree->m_page = this;
    scene_fill_frame(ui->m_frame_bg_tree, m_tree);

    // The labels must exist before the loop over the columns below, which looks inside the frames
    // for them. A frame without its label would be entered as the editor itself, and
    // scene_editor_value knows no value for a frame.
    m_label_num = new CZT_Dlg_Dock_Address_Drop_Label(ui->m_frame_bg_addr_scene_num);
    m_label_load = new CZT_Dlg_Dock_Address_Drop_Label(ui->m_frame_bg_scene_addr_bit_load);
    m_label_save = new CZT_Dlg_Dock_Address_Drop_Label(ui->m_frame_bg_scene_addr_bit_save);
    m_label_stop = new CZT_Dlg_Dock_Address_Drop_Label(ui->m_frame_bg_scene_addr_bit_stop);
    for (CZT_Dlg_Dock_Address_Drop_Label *l : {m_label_num, m_label_load, m_label_save, m_label_stop})
        scene_fill_frame(l->parentWidget(), l);
    connect(m_label_num, &CZT_Dlg_Dock_Address_Drop_Label::onDrop, this, &Page::onDrop_Addr_Scene_Num);
    connect(m_label_load, &CZT_Dlg_Dock_Address_Drop_Label::onDrop, this, &Page::onDrop_Addr_Scene_Bit_Load);
    connect(m_label_save, &CZT_Dlg_Dock_Address_Drop_Label::onDrop, this, &Page::onDrop_Addr_Scene_Bit_Save);
    connect(m_label_stop, &CZT_Dlg_Dock_Address_Drop_Label::onDrop, this, &Page::onDrop_Addr_Scene_Bit_Stop);

    QStringList headers;
    m_editors.fill(nullptr, k_column_count);
    for (const Scene_Column &c : k_scene_columns) {
        // Shown headers are translated; hidden ones keep their raw text, as nobody sees them.
        headers.append(c.shown ? tr(c.header) : QString::fromLatin1(c.header));
        if (c.editor) {
            // The table names editors by object name. A name that is not found leaves a null
            // entry, and the transfer loops skip it.
            QWidget *w = findChild<QWidget *>(QLatin1String(c.editor));
            if (auto *frame = qobject_cast<QFrame *>(w))
                if (auto *label = frame->findChild<CZT_Dlg_Dock_Address_Drop_Label *>())
                    w = label;
            m_editors[c.column] = w;
        }
    }
    m_tree->setColumnCount(k_column_count);
    m_tree->setHeaderLabels(headers);
    for (const Scene_Column &c : k_scene_columns)
        m_tree->setColumnHidden(c.column, !c.shown);

    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSortingEnabled(false);
    // Several neighbouring rows can be selected, which is why the value, time and active editors
    // and the time steps work on the selection and not just on the current row.
    m_tree->setSelectionMode(QAbstractItemView::ContiguousSelection);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &Page::slot_currentItemChanged);
    connect(m_tree, &QTreeWidget::itemClicked, this, &Page::slot_itemClicked);

    ui->m_toolButton_time_plus->setEnabled(false);
    ui->m_toolButton_time_minus->setEnabled(false);
    // Page 0 of the stack edits a scene, page 1 an address; page 2 is used when no row is being
    // edited.
    show_editor_page(2);
    // Calls the toggle once. It hides the three bit address groups if the form has not hidden the
    // save group explicitly, so they start folded away.
    on_m_pushButton_show_bit_addr_clicked();
    ui->m_pushButton_apply_scene_count->hide();
    ui->m_groupBox_global_scene_nr->hide();
}

CZT_HW_Settings_Scene::~CZT_HW_Settings_Scene()
{
    delete ui;
}

// --- cells and rows -----------------------------------------------------------

void CZT_HW_Settings_Scene::set_cell(QTreeWidgetItem *row, int column, const QVariant &value)
{
    // Writes a value in the form its column's rule asks for. For numbers the text is a short
    // display form and the exact value goes beside it under k_number_role: 21.123456 is shown as
    // 21.1235 but is read back unrounded. Changing just the text of a number column would thus not
    // change its value.
    switch (k_scene_columns[column].rule) {
    case Scene_Rule::number:
        row->setText(column, QStringLiteral("%1").arg(value.toDouble()));
        row->setData(column, k_number_role, value.toDouble());
        break;
    case Scene_Rule::integer:
        row->setText(column, QString::number(value.toInt()));
        break;
    default:
        row->setText(column, value.toString());
        break;
    }
}

// The counterpart of set_cell, used wherever a value leaves the tree. A number is taken from the
// exact value under k_number_role; a cell that has none falls back to its text, and text that is
// no number, such as that of an unfilled cell, gives 0.
QVariant CZT_HW_Settings_Scene::cell(const QTreeWidgetItem *row, int column)
{
    switch (k_scene_columns[column].rule) {
    case Scene_Rule::number: {
        const QVariant v = row->data(column, k_number_role);
        return v.isValid() ? v.toDouble() : row->text(column).toDouble();
    }
    case Scene_Rule::integer:
        return row->text(column).toInt();
    default:
        return row->text(column);
    }
}

// Maps the current row to its scene, whether the scene or one of its addresses is selected.
// Callers pass the current item unchecked and test the result for null.
QTreeWidgetItem *CZT_HW_Settings_Scene::scene_of(QTreeWidgetItem *row)
{
    return is_address_row(row) ? row->parent() : row;
}

// Null when there is no owner, no store or no entry for the address. Callers treat that as
// "nothing known about this address" and leave the row as it is.
ZT_Addr_Db *CZT_HW_Settings_Scene::find_db(const ZT_Addr &addr) const
{
    ZT_Project_Store *s = m_owner ? m_owner->store() : nullptr;
    return s ? s->m_addr_tree.find_addr_db(addr) : nullptr;
}

// Fills the cells from the table first; the number, the page links and the icon are derived
// afterwards. The icon has to come last because it is read from the active cell.
void CZT_HW_Settings_Scene::fill_scene_row(QTreeWidgetItem *row, const Scene &scene)
{
    for (const Scene_Column &c : k_scene_columns)
        if (c.get_scene)
            set_cell(row, c.column, c.get_scene(scene));
    // A row not yet in the tree has index -1 and gets number 0 here. On load this is corrected by
    // renumber_scenes once the rows have been joined.
    set_cell(row, k_col_num, m_tree->indexOfTopLevelItem(row) + 1);
    // The linked pages are kept as a list of GUIDs in the data of a hidden column; the visible
    // column shows just their captions. sort_Visu below needs the list to be in place.
    row->setData(k_col_page_guids, Qt::UserRole,
                 QString::fromUtf8(scene.m_gui_used).split(QLatin1Char(';'), Qt::KeepEmptyParts));
    sort_Visu(row);
    set_active_icon(row);
}

// The reverse of fill_scene_row. The row number is not read back, since the position in the
// record's list expresses it.
void CZT_HW_Settings_Scene::read_scene_row(const QTreeWidgetItem *row, Scene &scene) const
{
    scene.m_use_it = 1;
    for (const Scene_Column &c : k_scene_columns)
        if (c.set_scene)
            c.set_scene(scene, cell(row, c.column));
    scene.m_gui_used = row->data(k_col_page_guids, Qt::UserRole).toStringList().join(QLatin1Char(';')).toUtf8();
}

void CZT_HW_Settings_Scene::fill_address_row(QTreeWidgetItem *row, const Item &item)
{
    for (const Scene_Column &c : k_scene_columns)
        if (c.get_item)
            set_cell(row, c.column, c.get_item(item));
    // For an address row the name column shows the comment from the address tree. It belongs to no
    // item field and is not stored, so a changed comment appears at the next load.
    if (const ZT_Addr_Db *db = find_db(item.m_addr))
        row->setText(k_col_name, QString::fromUtf8(db->m_str_comment));
}

void CZT_HW_Settings_Scene::read_address_row(const QTreeWidgetItem *row, Item &item) const
{
    item.m_use_it = 1;
    for (const Scene_Column &c : k_scene_columns)
        if (c.set_item)
            c.set_item(item, cell(row, c.column));
    // No column carries this field, so an item read from the tree leaves here with it empty.
    item.m_str_gui_control.clear();
}

void CZT_HW_Settings_Scene::set_active_icon(QTreeWidgetItem *row)
{
    static const QIcon active_icon(QStringLiteral(":/images/icons/haken.png"));
    static const QIcon inactive_icon(QStringLiteral(":/images/icons/stop_2.png"));
    row->setIcon(k_col_num, cell(row, k_col_scene_active).toInt() != 0 ? active_icon : inactive_icon);
}

// Copies the open editor into the given row. It must run while the widgets still show that row:
// before another row is shown in them, before storing and before copying. Values that come by
// label or by spin box reach the cell here even if no handler wrote them.
void CZT_HW_Settings_Scene::write_editor_to_item(QTreeWidgetItem *row)
{
    if (!row)
        return;
    for (const Scene_Column &c : k_scene_columns) {
        QWidget *w = m_editors.value(c.column);
        // The row's type is set when it is created. Scene editors hold values of some other row
        // while an address is edited, and this test keeps them out of it.
        if (c.kind != row->type() || !w)
            continue;
        const QVariant v = scene_editor_value(w);
        // The check keeps an exact value that the box can only show rounded. Without it, merely
        // visiting a row would cut its time or value to the box's decimals.
        if (v.isValid() && !scene_editor_unchanged(w, cell(row, c.column)))
            set_cell(row, c.column, v);
    }
    if (row->type() == k_row_scene)
        set_cell(row, k_col_num, m_tree->indexOfTopLevelItem(row) + 1);
}

// Sets the widgets of this row's kind and leaves the others untouched. Callers hold m_updating,
// see scene_show_in_editor.
void CZT_HW_Settings_Scene::show_item_in_editor(QTreeWidgetItem *row)
{
    if (!row)
        return;
    for (const Scene_Column &c : k_scene_columns) {
        QWidget *w = m_editors.value(c.column);
        if (c.kind == row->type() && w)
            scene_show_in_editor(w, cell(row, c.column));
    }
}

// Numbers are positions counted from 1, so this has to follow whatever adds, removes or moves
// scenes.
void CZT_HW_Settings_Scene::renumber_scenes()
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        set_cell(m_tree->topLevelItem(i), k_col_num, i + 1);
}

void CZT_HW_Settings_Scene::resize_columns()
{
    for (const Scene_Column &c : k_scene_columns)
        if (c.shown)
            m_tree->resizeColumnToContents(c.column);
}

void CZT_HW_Settings_Scene::update_scene_info()
{
    // The number entered shifts the save numbers behind the load numbers. With 8 the text gives
    // 1-8 for loading, 9 for saving scene 1 and 2 * 8 + 1 = 17 for cancelling everything.
    const int n = ui->m_spinBox_scene_offs_save->value();
    ui->m_label_szene_info->setText(
        tr("Szene laden 1-%1\nSzene 1 speichern %2, alles Abbrechen = %3").arg(n).arg(n + 1).arg(2 * n + 1));
}

void CZT_HW_Settings_Scene::show_editor_page(int index)
{
    ui->m_stackedWidget->setCurrentIndex(index);
}

int CZT_HW_Settings_Scene::scene_count() const
{
    return m_tree->topLevelItemCount();
}

// --- record cycle -------------------------------------------------------------

void CZT_HW_Settings_Scene::sync_settings(bool to_project)
{
    if (m_owner)
        m_owner->push_wait_cursor();
    // The pages are fetched before the transfer because filling a row matches its GUID list
    // against m_pages. With an outdated list, links to new pages would drop out of the rows.
    load_pages();
    CZT_HW_Settings_Base::sync_settings(to_project);
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    update_scene_info();
    if (m_owner)
        m_owner->pop_wait_cursor();
}

void CZT_HW_Settings_Scene::record_to_widgets()
{
    ZT_Settings_Scene *r = scenes();
    if (!r)
        return;
    ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
    m_label_num->set_address(r->m_addr_num);
    ui->m_spinBox_scene_offs_save->setValue(r->m_addr_num_save);
    m_tree->clear();
    // Filled apart, then joined in one step.
    QList<QTreeWidgetItem *> rows;
    // Builds the rows in the order of the record, each scene with its addresses below it. The
    // m_unknown part of scene and item has no column; it is hung on the row and fetched again by
    // widgets_to_record, otherwise a load and store would lose it.
    for (const Scene &s : r->m_list_scene) {
        auto *row = new QTreeWidgetItem(k_row_scene);
        fill_scene_row(row, s);
        zt_hw_hold_unknown(row, s.m_unknown);
        for (const Item &it : s.m_list_item) {
            auto *child = new QTreeWidgetItem(row, k_row_address);
            fill_address_row(child, it);
            zt_hw_hold_unknown(child, it.m_unknown);
        }
        rows.append(row);
    }
    m_tree->addTopLevelItems(rows);
    // The rows had no position while they were filled, so the numbers can be set just now.
    renumber_scenes();
    resize_columns();
}

void CZT_HW_Settings_Scene::widgets_to_record()
{
    ZT_Settings_Scene *r = scenes();
    if (!r)
        return;
    // Pending input, for instance a cleared address label, may exist in the widgets alone. It has
    // to be in the row before the rows are read.
    write_editor_to_item(m_tree->currentItem());
    // The list is rebuilt from the tree rather than updated, so the tree decides on order,
    // additions and deletions of scenes and addresses.
    r->m_list_scene.clear();
    r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
    r->m_addr_num = m_label_num->address();
    r->m_addr_num_save = ui->m_spinBox_scene_offs_save->value();
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_tree->topLevelItem(i);
        Scene s;
        read_scene_row(row, s);
        // A new Scene knows nothing of the data that came with the loaded one; it is taken back
        // from the row, and below likewise for the items.
        s.m_unknown = zt_hw_unknown_of(row);
        // Runs after the row has been read, so it refreshes the row's links and captions but not
        // the scene just taken from it.
        sort_Visu(row);
        for (int j = 0; j < row->childCount(); ++j) {
            Item it;
            read_address_row(row->child(j), it);
            it.m_unknown = zt_hw_unknown_of(row->child(j));
            s.m_list_item.append(it);
        }
        r->m_list_scene.append(s);
    }
}

// --- tree events ----------------------------------------------------------------

void CZT_HW_Settings_Scene::slot_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    // Set while rows are deleted or moved. Returning here keeps the editor's contents from being
    // written to a row that is about to vanish or is just changing place.
    if (m_updating)
        return;
    // Filling the editors below raises their change signals. With the flag set, the handlers
    // ignore them and the selected rows keep their values.
    m_updating = true;
    ui->m_toolButton_time_minus->setEnabled(false);
    ui->m_toolButton_time_plus->setEnabled(false);
    if (is_address_row(current)) {
        ui->m_toolButton_time_minus->setEnabled(true);
        ui->m_toolButton_time_plus->setEnabled(true);
        ui->m_toolButton_down->setEnabled(true);
        ui->m_toolButton_up->setEnabled(true);
    }
    // The order matters: the widgets still hold the values of the previous row, so these are saved
    // before the new row is shown. Previous is null at the first selection, which
    // write_editor_to_item accepts.
    write_editor_to_item(previous);
    if (current) {
        show_item_in_editor(current);
        show_editor_page(is_address_row(current) ? 1 : 0);
    }
    m_updating = false;
}

// A click on the row that is already current does not change the current item, so the editor page
// is chosen here too. For an address the dock follows and selects the same one.
void CZT_HW_Settings_Scene::slot_itemClicked(QTreeWidgetItem *item, int)
{
    if (is_address_row(item)) {
        show_editor_page(1);
        const ZT_Addr a = parse_addr_text(item->text(k_col_addr).toLatin1());
        if (ZT_Address_Dock *dock = m_owner ? m_owner->address_dock() : nullptr)
            dock->select_address(a.hg, a.mg, a.ug);
    } else if (item) {
        show_editor_page(0);
    }
}

// Finds the scene by its GUID, as names may repeat and numbers change when scenes are moved. A
// GUID that is not in the tree leaves the selection as it is.
void CZT_HW_Settings_Scene::select_scene(const QString &guid)
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_tree->topLevelItem(i);
        if (row->text(k_col_guid) == guid) {
            m_tree->setCurrentItem(row);
            row->setExpanded(true);
            return;
        }
    }
}

void CZT_HW_Settings_Scene::drag_over(const QObject *source, QTreeWidgetItem *row)
{
    ZT_Address_Dock *dock = m_owner ? m_owner->address_dock() : nullptr;
    // The last test avoids making the same row current again with each movement of the pointer.
    if (row && dock && dock->is_own_tree(source) && m_tree->currentItem() != row)
        m_tree->setCurrentItem(row);
}

// Appends the addresses selected in the dock to the scene of the current row. The result is false
// if nothing could be dropped or if the limit was reached before the whole selection was in; what
// was added until then stays.
bool CZT_HW_Settings_Scene::drop_addresses(const QObject *source)
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current || !drop_allowed(source))
        return false;
    QTreeWidget *dock_tree = m_owner->address_dock()->address_tree();
    current->setExpanded(true);
    set_modified(true);
    QTreeWidgetItem *scene = scene_of(current);
    bool whole = true;
    if (dock_tree) {
        for (QTreeWidgetItem *selected : dock_tree->selectedItems()) {
            auto *ug = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(selected);
            // Entries of the dock that are not single addresses, such as the groups above them,
            // fail the cast and are passed over, as are addresses the store does not know.
            ZT_Addr_Db *db = ug ? find_db(ZT_Addr(ug->m_hg, ug->m_mg, ug->m_ug)) : nullptr;
            if (!db)
                continue;
            // Checked before each row, since the child count grows within the loop.
            if (!add_allowed(scene->childCount(), ZT_Settings_Scene::k_max_items)) {
                whole = false;
                break;
            }
            Item it;
            it.m_addr = db->address();
            // A new row starts with the value the address has at this moment, so a scene can be
            // put together from the present state. Its time starts at 0.
            it.m_value = db->get_value();
            it.m_time = 0;
            fill_address_row(new QTreeWidgetItem(scene, k_row_address), it);
        }
    }
    drop_taken();
    return whole;
}

// The keys call the slots directly, so a disabled tool button does not stop them; time_step itself
// checks that an address row is current.
void CZT_HW_Settings_Scene::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Plus)
        on_m_toolButton_time_plus_clicked();
    else if (event->key() == Qt::Key_Minus)
        on_m_toolButton_time_minus_clicked();
    else
        QWidget::keyReleaseEvent(event);
}

// --- scenes: add, remove, move, start --------------------------------------------

Scene CZT_HW_Settings_Scene::new_scene(int number) const
{
    // The defaults of a new scene: used, active, a time of 0.1 and a fresh GUID. The number goes
    // just into the name and does not follow later moves.
    Scene s;
    s.m_use_it = 1;
    s.m_active = 1;
    s.m_str_name = tr("Szene %1").arg(number).toUtf8();
    s.m_str_guid = QUuid::createUuid().toString().toLatin1();
    s.m_time = 0.1;
    return s;
}

void CZT_HW_Settings_Scene::on_m_toolButton_add_scene_clicked()
{
    set_modified(true);
    if (!add_allowed(scene_count(), ZT_Settings_Scene::k_max_scenes))
        return;
    // The new scene goes right behind the scene of the current row, also when an address in it is
    // selected, and to the end if there is no current row.
    QTreeWidgetItem *current = scene_of(m_tree->currentItem());
    auto *row = new QTreeWidgetItem(k_row_scene);
    if (current)
        m_tree->insertTopLevelItem(m_tree->indexOfTopLevelItem(current) + 1, row);
    else
        m_tree->addTopLevelItem(row);
    // The row is already in the tree, so scene_count includes it: with three scenes present the
    // new one is called "Szene 4", wherever it was inserted.
    fill_scene_row(row, new_scene(scene_count()));
    m_tree->clearSelection();
    // Making the row current saves the editor to the previous row and shows the new scene, which
    // is why the row is filled before.
    m_tree->setCurrentItem(row);
    row->setSelected(true);
    renumber_scenes();
    resize_columns();
    show_editor_page(0);
}

void CZT_HW_Settings_Scene::on_m_toolButton_remove_clicked()
{
    set_modified(true);
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    if (selected.isEmpty())
        return;
    if (question_box(tr("Szene/Adressen wirklich löschen?"))) {
        QList<QTreeWidgetItem *> doomed;
        // Deleting a scene row deletes its address rows as well. An address whose scene is also
        // selected is left out, or it would be deleted twice.
        for (QTreeWidgetItem *row : selected)
            if (!is_address_row(row) || !selected.contains(row->parent()))
                doomed.append(row);
        // No row takes over the editor, which still shows a deleted one.
        m_updating = true;
        qDeleteAll(doomed);
        // With the flag set, slot_currentItemChanged does not switch the time buttons, so this is
        // done by hand below.
        m_tree->setCurrentItem(nullptr);
        m_updating = false;
        ui->m_toolButton_time_plus->setEnabled(false);
        ui->m_toolButton_time_minus->setEnabled(false);
    }
    show_editor_page(2);
    renumber_scenes();
}

// Moves a scene by one place in the tree, or the selected addresses within their scene. The
// current row decides which of the two; addresses do not change to another scene.
void CZT_HW_Settings_Scene::move_rows(bool up)
{
    QTreeWidgetItem *current = m_tree->currentItem();
    if (!current)
        return;
    set_modified(true);
    if (!is_address_row(current)) {
        const int i = m_tree->indexOfTopLevelItem(current);
        const int to = up ? i - 1 : i + 1;
        if (to < 0 || to >= m_tree->topLevelItemCount())
            return;
        // Taking a row out of the tree loses its expanded state, so it is noted before and set
        // again after the insertion.
        const bool expanded = current->isExpanded();
        // Taking out the current row makes another one current for a moment. The flag keeps the
        // editor from following it.
        m_updating = true;
        m_tree->takeTopLevelItem(i);
        m_tree->insertTopLevelItem(to, current);
        current->setExpanded(expanded);
        m_tree->setCurrentItem(current);
        current->setSelected(true);
        m_updating = false;
        renumber_scenes();
        return;
    }
    QTreeWidgetItem *scene = current->parent();
    QList<QTreeWidgetItem *> rows;
    int p = scene->childCount();
    // Selected rows of other scenes are ignored. The smallest index found, p, is the place from
    // which the target is reckoned.
    for (QTreeWidgetItem *row : m_tree->selectedItems())
        if (row->parent() == scene) {
            rows.append(row);
            p = qMin(p, scene->indexOfChild(row));
        }
    if (rows.isEmpty())
        return;
    m_updating = true;
    // The rows are taken out first and inserted afterwards, so n below counts the rows that stay
    // plus those already put back.
    for (QTreeWidgetItem *row : rows) {
        row->setSelected(false);
        scene->takeChild(scene->indexOfChild(row));
    }
    for (QTreeWidgetItem *row : rows) {
        const int n = scene->childCount();
        // The clamping keeps the target inside the list. Take one row B out of A, B, C: p is 1 and
        // n is 2, so up gives 0 and the order B, A, C, while down gives 2 and the order A, C, B.
        // The first row moved up stays at 0 and the last moved down stays last.
        const int at = up ? qMax(qMin(p, n), 1) - 1 : qMax(qMin(p, n - 1), 0) + 1;
        scene->insertChild(qMin(at, n), row);
        row->setSelected(true);
    }
    // NoUpdate makes the row current without touching the selection restored in the loop, so the
    // buttons can be pressed repeatedly for the same rows.
    m_tree->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    m_updating = false;
}

void CZT_HW_Settings_Scene::on_m_toolButton_up_clicked()
{
    move_rows(true);
}

void CZT_HW_Settings_Scene::on_m_toolButton_down_clicked()
{
    move_rows(false);
}

void CZT_HW_Settings_Scene::on_m_pushButton_scene_start_clicked()
{
    QTreeWidgetItem *scene = scene_of(m_tree->currentItem());
    if (!scene)
        return;
    // The GUID is copied before the settings are stored, so the row is not needed afterwards. The
    // store comes before the start message, which names the scene by its GUID alone.
    const QString guid = scene->text(k_col_guid);
    sync_settings(true);
    if (m_owner)
        m_owner->send_text(zt_msg::k_scene_start, guid.toLatin1());
}

void CZT_HW_Settings_Scene::on_m_pushButton_apply_scene_count_clicked()
{
    if (m_updating)
        return;
    // Pending edits go to the record first, because the list is changed there and the tree is
    // loaded anew from it at the end.
    sync_settings(true);
    ZT_Settings_Scene *r = scenes();
    if (!r)
        return;
    const int n = ui->m_spinBox_scene_offs_save->value();
    // Too many scenes are cut from the end, and just after a confirmation; a refusal leaves the
    // list as it is. Too few are filled up: from 3 to 5 this adds "Szene 4" and "Szene 5".
    if (n < r->m_list_scene.size() && question_box(tr("Überzählige Szenen werden gelöscht, fortfahren?")))
        r->m_list_scene.resize(n);
    while (r->m_list_scene.size() < n)
        r->m_list_scene.append(new_scene(r->m_list_scene.size() + 1));
    show_editor_page(0);
    sync_settings(false);
    set_modified(true);
}

// --- time steps -------------------------------------------------------------------

void CZT_HW_Settings_Scene::time_step(double delta)
{
    if (m_updating)
        return;
    m_updating = true;
    QTreeWidgetItem *current = m_tree->currentItem();
    if (is_address_row(current)) {
        set_modified(true);
        for (QTreeWidgetItem *row : m_tree->selectedItems()) {
            if (!is_address_row(row))
                continue;
            const double t = cell(row, k_col_item_time).toDouble();
            // A row below 1 is not lowered, so the step of -1 cannot make a time negative: 1.5
            // becomes 0.5 and then stays there.
            if (delta > 0 || t >= 1)
                set_cell(row, k_col_item_time, t + delta);
        }
        // The time editor must show the new time of the current row, or its old content would be
        // written back at the next change of row. The flag keeps this from counting as input for
        // the selection.
        show_item_in_editor(current);
    }
    m_updating = false;
}

void CZT_HW_Settings_Scene::on_m_toolButton_time_plus_clicked()
{
    time_step(1);
}

void CZT_HW_Settings_Scene::on_m_toolButton_time_minus_clicked()
{
    time_step(-1);
}

// --- scene editor -------------------------------------------------------------------

QTreeWidgetItem *CZT_HW_Settings_Scene::take_scene_edit()
{
    // The common entry of the scene editor's handlers. It hands out the current scene row and
    // marks the page, or returns null when the editor is just being filled or no scene row is
    // current; the handlers then do nothing.
    QTreeWidgetItem *current = m_tree->currentItem();
    if (m_updating || !current || is_address_row(current))
        return nullptr;
    set_modified(true);
    return current;
}

// textChanged also fires when the program sets the text, so the row is guarded by take_scene_edit
// and not by the signal.
void CZT_HW_Settings_Scene::on_m_lineEdit_scene_name_textChanged(const QString &text)
{
    if (QTreeWidgetItem *row = take_scene_edit())
        set_cell(row, k_col_name, text);
}

void CZT_HW_Settings_Scene::on_m_doubleSpinBox_scene_time_valueChanged(double value)
{
    if (QTreeWidgetItem *row = take_scene_edit())
        set_cell(row, k_col_scene_time, value);
}

void CZT_HW_Settings_Scene::on_m_checkBox_scene_activ_clicked()
{
    if (QTreeWidgetItem *row = take_scene_edit()) {
        set_cell(row, k_col_scene_active, ui->m_checkBox_scene_activ->isChecked() ? 1 : 0);
        // The icon is derived from the cell, so it has to be set after it.
        set_active_icon(row);
    }
}

void CZT_HW_Settings_Scene::on_m_comboBox_addr_load_trigger_activated(int index)
{
    if (QTreeWidgetItem *row = take_scene_edit())
        set_cell(row, k_col_bit_load_trigger, index);
}

void CZT_HW_Settings_Scene::on_m_comboBox_addr_save_trigger_activated(int index)
{
    if (QTreeWidgetItem *row = take_scene_edit())
        set_cell(row, k_col_bit_save_trigger, index);
}

void CZT_HW_Settings_Scene::on_m_comboBox_addr_stop_trigger_activated(int index)
{
    if (QTreeWidgetItem *row = take_scene_edit())
        set_cell(row, k_col_bit_stop_trigger, index);
}

// The label has its new address from the drop; writing it to the row at once keeps cell and label
// equal. The two handlers below do the same for their columns.
void CZT_HW_Settings_Scene::onDrop_Addr_Scene_Bit_Load(ZT_Addr a)
{
    if (QTreeWidgetItem *row = take_scene_edit())
        set_cell(row, k_col_bit_load, scene_value(a));
}

void CZT_HW_Settings_Scene::onDrop_Addr_Scene_Bit_Save(ZT_Addr a)
{
    if (QTreeWidgetItem *row = take_scene_edit())
        set_cell(row, k_col_bit_save, scene_value(a));
}

void CZT_HW_Settings_Scene::onDrop_Addr_Scene_Bit_Stop(ZT_Addr a)
{
    if (QTreeWidgetItem *row = take_scene_edit())
        set_cell(row, k_col_bit_stop, scene_value(a));
}

// This address belongs to the whole page and not to a scene, so it goes straight into the record
// instead of a row.
void CZT_HW_Settings_Scene::onDrop_Addr_Scene_Num(ZT_Addr a)
{
    if (!take_edit())
        return;
    if (ZT_Settings_Scene *r = scenes())
        r->m_addr_num = a;
}

void CZT_HW_Settings_Scene::on_m_spinBox_scene_offs_save_valueChanged(int value)
{
    // The hint text must also follow values set by the program, so it is renewed before take_edit
    // is asked.
    update_scene_info();
    if (!take_edit())
        return;
    if (ZT_Settings_Scene *r = scenes())
        r->m_addr_num_save = value;
}

void CZT_HW_Settings_Scene::on_m_checkbox_useit_clicked()
{
    set_modified(true);
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    sync_settings(true);
}

// A cleared label reaches the record at the next store; the click marks.
void CZT_HW_Settings_Scene::on_m_toolButton_remove_addr_scene_clicked()
{
    take_edit();
    m_label_num->clear_address();
}

// Clears the label alone. The row's cell keeps the old address until write_editor_to_item takes
// over the empty label, at the next change of row or store. The two handlers below work the same
// way.
void CZT_HW_Settings_Scene::on_m_toolButton_remove_addr_scene_bit_load_clicked()
{
    take_edit();
    m_label_load->clear_address();
}

void CZT_HW_Settings_Scene::on_m_toolButton_remove_addr_scene_bit_save_clicked()
{
    take_edit();
    m_label_save->clear_address();
}

void CZT_HW_Settings_Scene::on_m_toolButton_remove_addr_scene_bit_stop_clicked()
{
    take_edit();
    m_label_stop->clear_address();
}

void CZT_HW_Settings_Scene::on_m_pushButton_show_global_sceene_clicked()
{
    // isHidden tells whether the group itself was hidden, regardless of whether the page is on
    // screen, so the toggle also works before the page is shown.
    ui->m_groupBox_global_scene_nr->setVisible(ui->m_groupBox_global_scene_nr->isHidden());
}

// The three groups are switched together, so the state of one, the save group, can stand for them
// in the toggle below.
void CZT_HW_Settings_Scene::set_bit_groups_visible(bool visible)
{
    ui->m_groupBox_bit_addr_load->setVisible(visible);
    ui->m_groupBox_bit_addr_save->setVisible(visible);
    ui->m_groupBox_bit_addr_stop->setVisible(visible);
}

void CZT_HW_Settings_Scene::on_m_pushButton_show_bit_addr_clicked()
{
    set_bit_groups_visible(ui->m_groupBox_bit_addr_save->isHidden());
}

// --- address editor and learning ------------------------------------------------------

void CZT_HW_Settings_Scene::on_m_doubleSpinBox_item_value_valueChanged(double value)
{
    // Without the m_updating test, showing a row in the editor would copy its value to the other
    // selected addresses.
    if (m_updating || !is_address_row(m_tree->currentItem()))
        return;
    set_modified(true);
    // One input sets the value of the selected addresses together; scene rows in the selection are
    // passed over.
    for (QTreeWidgetItem *row : m_tree->selectedItems())
        if (is_address_row(row))
            set_cell(row, k_col_value, value);
}

void CZT_HW_Settings_Scene::on_m_doubleSpinBox_item_time_valueChanged(double value)
{
    if (m_updating || !is_address_row(m_tree->currentItem()))
        return;
    set_modified(true);
    for (QTreeWidgetItem *row : m_tree->selectedItems())
        if (is_address_row(row))
            set_cell(row, k_col_item_time, value);
}

void CZT_HW_Settings_Scene::on_m_checkBox_active_clicked()
{
    // No m_updating test is needed: clicked comes from the user and not from setChecked, with
    // which the editor is filled.
    for (QTreeWidgetItem *row : m_tree->selectedItems())
        if (is_address_row(row))
            set_cell(row, k_col_item_active, ui->m_checkBox_active->isChecked() ? 1 : 0);
    set_modified(true);
}

void CZT_HW_Settings_Scene::on_m_pushButton_sync_clicked()
{
    if (!m_tree->currentItem())
        return;
    set_modified(true);
    // Several selected rows can belong to one scene. The list makes sure its addresses are read
    // just once.
    QList<QTreeWidgetItem *> learned;
    for (QTreeWidgetItem *row : m_tree->selectedItems()) {
        QTreeWidgetItem *scene = scene_of(row);
        if (learned.contains(scene))
            continue;
        learned.append(scene);
        for (int i = 0; i < scene->childCount(); ++i) {
            QTreeWidgetItem *child = scene->child(i);
            // Takes over the value the store holds for the address now. An address it does not
            // know keeps the value it has in the scene.
            if (ZT_Addr_Db *db = find_db(parse_addr_text(child->text(k_col_addr).toLatin1())))
                set_cell(child, k_col_value, db->get_value());
        }
    }
}

// Learns the selected addresses alone, where the slot above takes in the whole scene.
void CZT_HW_Settings_Scene::on_m_pushButton_sync_item_clicked()
{
    QTreeWidgetItem *last = nullptr;
    for (QTreeWidgetItem *row : m_tree->selectedItems()) {
        if (!is_address_row(row))
            continue;
        if (ZT_Addr_Db *db = find_db(parse_addr_text(row->text(k_col_addr).toLatin1()))) {
            set_cell(row, k_col_value, db->get_value());
            last = row;
        }
    }
    if (last) {
        const bool was = m_updating;
        // Setting the box raises valueChanged, whose handler would give this one value to the
        // selected addresses, although each has just received its own. The former state of the
        // flag is put back afterwards.
        m_updating = true;
        ui->m_doubleSpinBox_item_value->setValue(cell(last, k_col_value).toDouble());
        m_updating = was;
    }
    set_modified(true);
}

// --- copy buffer ------------------------------------------------------------------------

CZT_HW_Settings_Scene::Copied_Row CZT_HW_Settings_Scene::copy_line(const QTreeWidgetItem *row) const
{
    Copied_Row line;
    line.kind = row->type();
    // The page links lie in the data of their column as a list, not as a cell value. The place is
    // kept with an empty entry so that the index in cells stays equal to the column number.
    for (int c = 0; c < k_column_count; ++c)
        line.cells.append(c == k_col_page_guids ? QVariant() : cell(row, c));
    return line;
}

void CZT_HW_Settings_Scene::edit_copy()
{
    if (!isVisible() || focusWidget() != m_tree)
        return;
    set_modified(true);
    // The buffer is filled from the cells, so input still in the editor has to be there first.
    write_editor_to_item(m_tree->currentItem());
    m_copy_buffer.clear();
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    // The kind of the first selected row decides. If it is an address, the selected addresses are
    // copied and scenes left out; otherwise the scenes are copied, each followed by its complete
    // addresses. A selected address below a copied scene thus enters the buffer once, with its
    // scene.
    if (!selected.isEmpty() && is_address_row(selected.first())) {
        for (QTreeWidgetItem *row : selected)
            if (is_address_row(row))
                m_copy_buffer.append(copy_line(row));
    } else {
        for (QTreeWidgetItem *row : selected) {
            if (is_address_row(row))
                continue;
            m_copy_buffer.append(copy_line(row));
            for (int i = 0; i < row->childCount(); ++i)
                m_copy_buffer.append(copy_line(row->child(i)));
        }
    }
    m_tree->clearSelection();
}

// Adds one copied row: a scene at the end of the tree, an address at the end of the current scene.
// Since the new row becomes current, the addresses that follow a scene in the buffer land below
// it.
void CZT_HW_Settings_Scene::paste_line(const Copied_Row &line)
{
    QTreeWidgetItem *row = nullptr;
    if (line.kind == k_row_scene) {
        if (!add_allowed(scene_count(), ZT_Settings_Scene::k_max_scenes))
            return;
        row = new QTreeWidgetItem(m_tree, k_row_scene);
    } else {
        QTreeWidgetItem *scene = scene_of(m_tree->currentItem());
        if (!scene || !add_allowed(scene->childCount(), ZT_Settings_Scene::k_max_items))
            return;
        row = new QTreeWidgetItem(scene, k_row_address);
    }
    for (int c = 0; c < k_column_count && c < line.cells.size(); ++c)
        if (c != k_col_page_guids)
            set_cell(row, c, line.cells.at(c));
    if (line.kind == k_row_scene) {
        // Without a page list; its icon comes with the next load.
        set_cell(row, k_col_guid, QUuid::createUuid().toString());
        // The new row has no GUID list, so this also empties the captions that were copied with
        // the cells.
        sort_Visu(row);
    } else {
        row->setSelected(true);
    }
    m_tree->setCurrentItem(row);
}

void CZT_HW_Settings_Scene::edit_paste()
{
    if (!isVisible() || focusWidget() != m_tree)
        return;
    // The buffer is not emptied, so it can be pasted several times. The copied numbers are
    // replaced at the end.
    set_modified(true);
    for (const Copied_Row &line : m_copy_buffer)
        paste_line(line);
    renumber_scenes();
}

// --- visualisation page link ---------------------------------------------------------

void CZT_HW_Settings_Scene::load_pages()
{
    m_pages = m_owner ? m_owner->pages() : QList<CZT_Gui_Control_Container *>();
}

void CZT_HW_Settings_Scene::apply_link(QTreeWidgetItem *row, const QStringList &guids)
{
    // Brings the links into the order of the pages and drops duplicates and GUIDs without a page.
    // With pages A, B, C and the links C, X, A the row keeps A, C.
    QStringList w;
    for (const CZT_Gui_Control_Container *p : m_pages) {
        const QString g = QString::fromUtf8(p->m_page.m_str_guid);
        if (guids.contains(g) && !w.contains(g))
            w.append(g);
    }
    QStringList captions;
    for (const QString &g : w)
        for (const CZT_Gui_Control_Container *p : m_pages)
            if (QString::fromUtf8(p->m_page.m_str_guid) == g) {
                captions.append(QString::fromUtf8(p->m_page.m_str_caption));
                break;
            }
    m_visu_guids = w;
    // List and captions are written together, so that the visible text matches what read_scene_row
    // will store.
    row->setData(k_col_page_guids, Qt::UserRole, w);
    row->setText(k_col_pages, captions.join(QStringLiteral(", ")));
}

void CZT_HW_Settings_Scene::sort_Visu(QTreeWidgetItem *current)
{
    if (current)
        apply_link(current, current->data(k_col_page_guids, Qt::UserRole).toStringList());
}

// Builds one checkable entry per page, ticked if the current scene is linked to it. Returns null
// without a current scene; otherwise the caller has to delete the menu.
QMenu *CZT_HW_Settings_Scene::make_visu_menu(QWidget *parent)
{
    QTreeWidgetItem *scene = scene_of(m_tree->currentItem());
    if (!scene)
        return nullptr;
    m_visu_guids = scene->data(k_col_page_guids, Qt::UserRole).toStringList();
    auto *menu = new QMenu(parent);
    for (const CZT_Gui_Control_Container *p : m_pages) {
        const QString guid = QString::fromUtf8(p->m_page.m_str_guid);
        QAction *a = menu->addAction(tr(p->m_page.m_str_caption.constData()));
        a->setCheckable(true);
        a->setChecked(m_visu_guids.contains(guid));
        // The GUID is captured by value, as the action fires after the loop has ended.
        connect(a, &QAction::triggered, this, [this, guid] { visu_Checked(guid); });
    }
    return menu;
}

void CZT_HW_Settings_Scene::on_m_pushButton_visu_clicked()
{
    QMenu *menu = make_visu_menu(this);
    if (!menu)
        return;
    // exec returns after the chosen action has run, so the menu can be deleted right behind it.
    menu->exec(QCursor::pos());
    delete menu;
}

void CZT_HW_Settings_Scene::visu_Checked(const QString &guid)
{
    QTreeWidgetItem *scene = scene_of(m_tree->currentItem());
    if (!scene)
        return;
    // Reads the links from the row anew and toggles the one page. A GUID that belongs to no page
    // leaves the list unchanged; apply_link then restores the page order.
    QStringList w = scene->data(k_col_page_guids, Qt::UserRole).toStringList();
    for (const CZT_Gui_Control_Container *p : m_pages) {
        if (QString::fromUtf8(p->m_page.m_str_guid) != guid)
            continue;
        if (w.contains(guid))
            w.removeOne(guid);
        else
            w.append(guid);
        break;
    }
    apply_link(scene, w);
    set_modified(true);
}
