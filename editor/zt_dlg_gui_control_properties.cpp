/*
 * Shows the fields and parameters of one control in a tree and writes edits back to the selected
 * controls. set_control takes the control and either has its page rebuilt, which ends in
 * build_page, or reloads the rows with load_values. The kind of a row picks the functions that
 * make, load and read its editor. The slots pass a parameter's new text to propagate and a general
 * field to propagate_general, while position and size have their own path. m_filling is set while
 * the panel changes its editors itself, so that this does not count as editing.
 */
#include "editor/zt_dlg_gui_control_properties.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDebug>
#include <QFontDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTreeWidget>
#include <cmath>

#include "editor/zt_align_combos.h"
#include "editor/zt_dlg_gui_control_properties_addr.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_undo.h"
#include "gui/framework/zt_gui_editor.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_gui_control_app_tile.h"
#include "logic/framework/zt_logic_control.h"
#include "ui_zt_dlg_gui_control_properties.h"

// What each editor kind makes, loads and writes: one row per kind.
struct Property_Kind_Makers {
    using Make = QWidget *(*)(CZT_Dlg_GUI_Control_Properties *panel, Property_Row *row, const QString &text,
                              CZT_Gui_Control *shown);
    using Load = void (*)(QWidget *editor, const QString &text, CZT_Gui_Control *shown);
    using Written = QString (*)(QWidget *editor);
    int kind;
    Make make;       // the editor with its value when made, connected
    Load load;       // null: not loaded (file rows)
    Written written; // null: the text comes from a dialog (colour, file)

    // The returned row lies in the constant table and stays valid; an unknown kind gives null. The
    // slots use the result for their own fixed kind without a check, so the kinds they name have
    // to stay in the table.
    static const Property_Kind_Makers *find(int kind);
};

namespace {

using Panel = CZT_Dlg_GUI_Control_Properties;
using Checkbox = CZT_Dlg_GUI_Control_Properties_Checkbox;
using SpinBox = CZT_Dlg_GUI_Control_Properties_SpinBox;
using ComboBox = CZT_Dlg_GUI_Control_Properties_ComboBox;
using LineEdit = CZT_Dlg_GUI_Control_Properties_LineEdit;
using Color = CZT_Dlg_GUI_Control_Properties_Color;
using Image = CZT_Dlg_GUI_Control_Properties_Image;
using Frame = CZT_Dlg_GUI_Control_Properties_Frame;

// These are printf formats, where %% stands for a single percent sign. The degree sign is not
// ASCII, which is why the entries are read with fromUtf8.
const char *const k_format_entries[] = {"%d",   "%d Lux", "%d km/h", "%d kWh",  "%d %%",  "%.1f",
                                        "%.2f", "%.3f",   "%.1f °",  "%.2f °", "%.3f °"};

// An index text as an unsigned decimal number, 0 when it is none.
int index_of_text(const QString &text)
{
    bool ok = false;
    const uint v = text.trimmed().toUInt(&ok, 10);
    // Surrounding blanks are dropped, so " 2 " gives 2. "-1", "abc", an empty text and numbers
    // above INT32_MAX all give 0, the first item.
    return ok && v <= uint(INT32_MAX) ? int(v) : 0;
}

void load_check(QWidget *e, const QString &text, CZT_Gui_Control *)
{
    // Any text but "0" loads as checked, an empty one included.
    static_cast<Checkbox *>(e)->setChecked(text != QLatin1String("0"));
}

void load_number(QWidget *e, const QString &text, CZT_Gui_Control *)
{
    static_cast<SpinBox *>(e)->setValue(text_to_double(text));
}

void load_list(QWidget *e, const QString &text, CZT_Gui_Control *)
{
    auto *cb = static_cast<ComboBox *>(e);
    // A list made by build_page is still empty when it is first loaded, since its items are added
    // later. The index is then set by the load_values call that ends the page.
    if (cb->count() > 0)
        cb->setCurrentIndex(index_of_text(text));
}

void load_format(QWidget *e, const QString &text, CZT_Gui_Control *)
{
    // On an editable box this sets the text itself, so a format that is not among the entries is
    // shown unchanged.
    static_cast<ComboBox *>(e)->setCurrentText(text);
}

void load_line(QWidget *e, const QString &text, CZT_Gui_Control *)
{
    static_cast<LineEdit *>(e)->setText(text);
}

void load_color(QWidget *e, const QString &text, CZT_Gui_Control *)
{
    // name() brings the colour into the form #rrggbb, whatever form the stored text has.
    static_cast<Color *>(e)->set_color_name(parse_color_hex(text).name());
}

void load_frame(QWidget *e, const QString &, CZT_Gui_Control *shown)
{
    static_cast<Frame *>(e)->load_from_control(shown);
}

QWidget *make_check(Panel *p, Property_Row *row, const QString &text, CZT_Gui_Control *)
{
    auto *w = new Checkbox(QString(), p, row);
    w->setChecked(text == QLatin1String("1"));
    QObject::connect(w, &Checkbox::clicked, p, &Panel::slot_checkbox_clicked);
    return w;
}

QWidget *make_number(Panel *p, Property_Row *row, const QString &text, CZT_Gui_Control *shown)
{
    auto *w = new SpinBox(p, row);
    // Range and decimals come before the value, because setValue clamps and rounds to those in
    // force at that moment. These wide limits hold until build_page narrows them for a row.
    w->setRange(-2147483648.0, 2147483647.0);
    w->setDecimals(6);
    load_number(w, text, shown);
    // The signal overload carries the editor itself, through which the slot reaches the row and
    // its parameter. It is connected only after the value is loaded, so the first value triggers
    // no slot; the other make functions keep the same order.
    QObject::connect(w, QOverload<SpinBox *>::of(&SpinBox::valueChanged), p, &Panel::slot_spinbox_valueChanged);
    return w;
}

QWidget *make_list(Panel *p, Property_Row *row, const QString &text, CZT_Gui_Control *shown)
{
    auto *w = new ComboBox(p, row);
    w->setEditable(false);
    load_list(w, text, shown);
    QObject::connect(w, QOverload<ComboBox *>::of(&ComboBox::currentIndexChanged), p,
                     &Panel::slot_combo_box_currentIndexChanged);
    QObject::connect(w, QOverload<ComboBox *>::of(&ComboBox::editTextChanged), p,
                     &Panel::slot_combo_box_editTextChanged);
    return w;
}

QWidget *make_format(Panel *p, Property_Row *row, const QString &text, CZT_Gui_Control *shown)
{
    auto *w = new ComboBox(p, row);
    w->setEditable(true);
    for (const char *f : k_format_entries)
        w->addItem(QString::fromUtf8(f));
    load_format(w, text, shown);
    QObject::connect(w, QOverload<ComboBox *>::of(&ComboBox::currentIndexChanged), p,
                     &Panel::slot_combo_box_format_currentIndexChanged);
    QObject::connect(w, QOverload<ComboBox *>::of(&ComboBox::editTextChanged), p,
                     &Panel::slot_combo_box_format_editTextChanged);
    return w;
}

QWidget *make_line(Panel *p, Property_Row *row, const QString &text, CZT_Gui_Control *shown)
{
    auto *w = new LineEdit(p, row);
    load_line(w, text, shown);
    QObject::connect(w, QOverload<LineEdit *>::of(&LineEdit::editingFinished), p,
                     &Panel::slot_line_edit_editingFinished);
    // Qt does not report editingFinished while the text fails the input mask. This second signal
    // lets the panel deal with such half-filled text when editing ends.
    QObject::connect(w, &LineEdit::editing_ended, p, &Panel::slot_line_edit_ended);
    return w;
}

QWidget *make_color(Panel *p, Property_Row *row, const QString &text, CZT_Gui_Control *shown)
{
    auto *w = new Color(p, row);
    load_color(w, text, shown);
    QObject::connect(w, &Color::clicked, p, &Panel::slot_button_color_clicked);
    return w;
}

QWidget *make_file(Panel *p, Property_Row *row, const QString &text, CZT_Gui_Control *)
{
    // The file name goes in through the constructor, as file rows have no load function and
    // load_values passes them by.
    auto *w = new Image(p, row, text);
    QObject::connect(w, &Image::add_clicked, p, &Panel::slot_button_image_new_clicked);
    QObject::connect(w, &Image::del_clicked, p, &Panel::slot_button_image_del_clicked);
    return w;
}

QWidget *make_frame(Panel *p, Property_Row *row, const QString &, CZT_Gui_Control *shown)
{
    auto *w = new Frame(p, row);
    w->load_from_control(shown);
    QObject::connect(w, &Frame::changed, p, &Panel::slot_frame_changed);
    return w;
}

QString written_check(QWidget *e)
{
    return static_cast<Checkbox *>(e)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

QString written_number(QWidget *e)
{
    return zt_logic_number_text(static_cast<SpinBox *>(e)->value());
}

QString written_index(QWidget *e)
{
    return QString::number(static_cast<ComboBox *>(e)->currentIndex());
}

QString written_format(QWidget *e)
{
    return static_cast<ComboBox *>(e)->currentText();
}

QString written_line(QWidget *e)
{
    return static_cast<LineEdit *>(e)->text();
}

QString written_frame(QWidget *e)
{
    return static_cast<Frame *>(e)->frame_text();
}

// Kinds 7 and 9 share the file editor; slot_button_image_new_clicked tells them apart by the
// parameter's kind. Kinds 6, 7 and 9 have no written function, so their slots must propagate the
// text themselves.
const Property_Kind_Makers k_kinds[] = {
    {1, make_check, load_check, written_check},     {2, make_number, load_number, written_number},
    {3, make_list, load_list, written_index},       {4, make_format, load_format, written_format},
    {5, make_line, load_line, written_line},        {6, make_color, load_color, nullptr},
    {7, make_file, nullptr, nullptr},               {8, make_frame, load_frame, written_frame},
    {9, make_file, nullptr, nullptr},
};

QList<CZT_Gui_Control *> with_shown(QList<CZT_Gui_Control *> controls, CZT_Gui_Control *shown)
{
    // Moving and resizing change the shown control even when it is not selected, so the undo step
    // has to contain it as well.
    if (shown && !controls.contains(shown))
        controls.prepend(shown);
    return controls;
}

// An edit of the panel is one undo step: the controls as they were before.
void record_step(const QList<CZT_Gui_Control *> &controls)
{
    // Has to run before the records change, since the step keeps the controls as they are now. The
    // first control's container supplies the history for all, so the list must come from one
    // container. An empty list, or a container without a history, records nothing.
    if (!controls.isEmpty() && controls.first()->m_container && controls.first()->m_container->undo_history())
        controls.first()->m_container->undo_history()->push_controls(CZT_Gui_Control_Undo::k_changed, controls);
}

void set_param_text(CZT_Gui_Control *c, int p, const QString &text)
{
    // The index was checked against the shown control only; a control with a shorter parameter
    // list is left alone.
    if (p >= 0 && p < c->m_record.m_list_param.size())
        c->m_record.m_list_param[p].m_str_value = text.toUtf8();
}

} // namespace

const Property_Kind_Makers *Property_Kind_Makers::find(int kind)
{
    for (const Property_Kind_Makers &k : k_kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

CZT_Dlg_GUI_Control_Properties::CZT_Dlg_GUI_Control_Properties(QWidget *parent)
    : QWidget(parent), ui(new Ui::CZT_Dlg_GUI_Control_Properties)
{
    // Set before any widget exists, so that values set during construction do not count as edits.
    m_filling = true;
    // setupUi also connects the slots named on_<object>_<signal>, so the on_m_... methods need no
    // connect call. Renaming a button or the tree in the form means renaming its slot as well.
    ui->setupUi(this);
    build_general_rows();
    // Every class's page comes through here; the panel is the builder's argument.
    set_property_page_builder([](CZT_Dlg_GUI_Control_Properties *panel, CZT_Gui_Control *control,
                                 const QList<ZT_Property_Row> &rows) {
        // The lambda captures nothing, so it holds no pointer to this panel that could outlive it.
        if (panel)
            panel->build_page(control, rows);
    });
    m_filling = false;
}

CZT_Dlg_GUI_Control_Properties::~CZT_Dlg_GUI_Control_Properties()
{
    // The group items go while the tree still exists. `delete ui` frees only the struct of
    // pointers; the widgets themselves are deleted later by their parent.
    m_filling = true;
    delete_groups();
    delete ui;
}

QTreeWidget *CZT_Dlg_GUI_Control_Properties::tree() const
{
    return ui->m_treeWidget_Properties;
}

void CZT_Dlg_GUI_Control_Properties::build_general_rows()
{
    QTreeWidget *t = ui->m_treeWidget_Properties;
    auto group = [t](const QString &title) {
        auto *g = new QTreeWidgetItem(t);
        g->setText(0, title);
        return g;
    };
    auto row = [t](QTreeWidgetItem *g, const QString &caption, QWidget *w) {
        auto *i = new QTreeWidgetItem(g);
        i->setText(0, caption);
        t->setItemWidget(i, 1, w);
    };
    auto spin = [this](int lo, int hi) {
        auto *s = new QSpinBox(this);
        s->setRange(lo, hi);
        // A typed number counts once it is committed (Return, leaving the
        // box): one edit, one undo step, as for each arrow step.
        s->setKeyboardTracking(false);
        return s;
    };
    QTreeWidgetItem *general = group(tr("Allgemein"));
    m_name = new QLineEdit(this);
    row(general, tr("Name"), m_name);
    m_transparency = new QSlider(Qt::Horizontal, this);
    m_transparency->setRange(0, 100);
    row(general, tr("Transparenz"), m_transparency);
    m_transparency_box = spin(0, 100);
    row(general, tr("Transparenz"), m_transparency_box);
    QTreeWidgetItem *position = group(tr("Position"));
    const QString captions[] = {QStringLiteral("X"), QStringLiteral("Y"), tr("Breite"), tr("Höhe")};
    // Index 0 to 3 means x, y, width and height. The captions, the slot table further down and the
    // value array in set_control share this order and have to change together.
    for (int n = 0; n < 4; ++n) {
        m_geometry[n] = spin(0, 32000);
        row(position, captions[n], m_geometry[n]);
    }
    QTreeWidgetItem *font = group(tr("Schriftart"));
    m_font = new QPushButton(this);
    row(font, tr("Schrift"), m_font);
    m_align_hor = new QComboBox(this);
    // The order has to match the flag tables behind show_align and read_align, which work by index
    // and not by text.
    m_align_hor->addItems({tr("Links"), tr("Zentriert"), tr("Rechts")});
    row(font, tr("Horizontal"), m_align_hor);
    m_align_ver = new QComboBox(this);
    m_align_ver->addItems({tr("Oben"), tr("Mitte"), tr("Unten")});
    row(font, tr("Vertikal"), m_align_ver);
    m_offs_x = spin(-32000, 32000);
    row(font, tr("Offset X"), m_offs_x);
    m_offs_y = spin(-32000, 32000);
    row(font, tr("Offset Y"), m_offs_y);

    // Connected last: addItems on an empty combo box already selects item 0, and that must not
    // reach a slot as a choice of the user.
    connect(m_name, &QLineEdit::textChanged, this, &Panel::slot_name_textChanged);
    connect(m_transparency, &QSlider::valueChanged, this, &Panel::slot_transparenz_valueChanged);
    connect(m_transparency_box, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &Panel::slot_spinbox_transparenz_valueChanged);
    void (Panel::*geometry_slots[])(int) = {&Panel::slot_x_valueChanged, &Panel::slot_y_valueChanged,
                                           &Panel::slot_w_valueChanged, &Panel::slot_h_valueChanged};
    for (int n = 0; n < 4; ++n)
        connect(m_geometry[n], QOverload<int>::of(&QSpinBox::valueChanged), this, geometry_slots[n]);
    connect(m_font, &QPushButton::clicked, this, &Panel::slot_font_clicked);
    connect(m_align_hor, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Panel::slot_font_align_hor_currentIndexChanged);
    connect(m_align_ver, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Panel::slot_font_align_ver_currentIndexChanged);
    connect(m_offs_x, QOverload<int>::of(&QSpinBox::valueChanged), this, &Panel::slot_font_text_offs_valueChanged);
    connect(m_offs_y, QOverload<int>::of(&QSpinBox::valueChanged), this, &Panel::slot_font_text_offs_valueChanged);
}

ZT_Gui_Editor *CZT_Dlg_GUI_Control_Properties::editor() const
{
    return m_shown ? m_shown->host()->gui_editor() : nullptr;
}

bool CZT_Dlg_GUI_Control_Properties::play() const
{
    return m_shown && m_shown->host()->play();
}

void CZT_Dlg_GUI_Control_Properties::delete_groups()
{
    // The destructor, begin_control_page and shown_gone raise m_filling before they call this.
    // Afterwards the group indices handed out by add_property_group no longer hold.
    for (Property_Group *g : qAsConst(m_groups)) {
        delete g->item; // its rows' items and editor widgets go with it
        qDeleteAll(g->rows);
        delete g;
    }
    m_groups.clear();
}

void CZT_Dlg_GUI_Control_Properties::begin_control_page(CZT_Gui_Control *control)
{
    (void)control;
    // Stays set until end_control_page, across all rows added in between. A caller that begins a
    // page therefore has to end it, or load_values would go on returning without doing anything.
    m_filling = true;
    delete_groups();
}

int CZT_Dlg_GUI_Control_Properties::add_property_group(const QString &title)
{
    auto *g = new Property_Group;
    g->item = new QTreeWidgetItem(ui->m_treeWidget_Properties);
    g->item->setText(0, title);
    m_groups.append(g);
    // The index is the handle for the add functions and holds until the groups are deleted.
    return m_groups.size() - 1;
}

QWidget *CZT_Dlg_GUI_Control_Properties::add_property_editor(int param, int group)
{
    if (group < 0 || group >= m_groups.size()) {
        qDebug("ASSERT(tab < 0)");
        return nullptr;
    }
    if (!m_shown || param < 0 || param >= m_shown->m_record.m_list_param.size()) {
        qDebug("ASSERT(num_param >= m_param.size())");
        return nullptr;
    }
    // The kind comes from the parameter itself; a kind without makers yields null and adds no row.
    return add_row(int(m_shown->m_record.m_list_param[param].m_kind), param, group);
}

QWidget *CZT_Dlg_GUI_Control_Properties::add_row(int kind, int param, int group)
{
    const Property_Kind_Makers *k = Property_Kind_Makers::find(kind);
    if (!k)
        return nullptr;
    if (group < 0 || group >= m_groups.size()) {
        qDebug("ASSERT(tab < 0)");
        return nullptr;
    }
    if (!m_shown || param < 0 || param >= m_shown->m_record.m_list_param.size()) {
        qDebug("ASSERT(num_param >= m_param.size())");
        return nullptr;
    }
    // The former value is put back at the end, so a row can be added inside a page, where filling
    // has to go on, as well as outside one.
    const bool filling = m_filling;
    m_filling = true;
    Property_Group *g = m_groups[group];
    auto *row = new Property_Row;
    row->kind = kind;
    row->param = param;
    // All the refusals lie above this line, so a returned widget always belongs to the last row of
    // its group. build_page depends on that when it sets read_only.
    g->rows.append(row);
    const ZT_GUI_Control::_param &p = m_shown->m_record.m_list_param[param];
    QWidget *w = k->make(this, row, QString::fromUtf8(p.m_str_value), m_shown);
    // The kind is passed as the item's type as well, so it can be read from the tree item.
    row->item = new QTreeWidgetItem(g->item, kind);
    row->item->setText(0, QString::fromUtf8(p.m_str_caption));
    ui->m_treeWidget_Properties->setItemWidget(row->item, 1, w);
    m_filling = filling;
    return w;
}

CZT_Dlg_GUI_Control_Properties_Checkbox *CZT_Dlg_GUI_Control_Properties::add_checkbox_editor(int param, int group)
{
    if (!m_shown)
        return nullptr;
    // The kind is fixed here whatever kind the parameter has, and the row keeps it. Later loads
    // and writes therefore follow the editor and not the parameter's own kind. The typed spin box
    // and combo box functions work alike.
    return static_cast<Checkbox *>(add_row(1, param, group));
}

CZT_Dlg_GUI_Control_Properties_SpinBox *CZT_Dlg_GUI_Control_Properties::add_spinbox_editor(int param, int group)
{
    return static_cast<SpinBox *>(add_row(2, param, group));
}

CZT_Dlg_GUI_Control_Properties_ComboBox *CZT_Dlg_GUI_Control_Properties::add_combobox_editor(int param, int group)
{
    return static_cast<ComboBox *>(add_row(3, param, group));
}

void CZT_Dlg_GUI_Control_Properties::end_control_page()
{
    ui->m_treeWidget_Properties->resizeColumnToContents(0);
    // Has to be cleared before load_values, which returns at once while it is set. This load also
    // gives lists their index and masked lines their text, now that items and masks are in place.
    m_filling = false;
    load_values();
}

void CZT_Dlg_GUI_Control_Properties::build_page(CZT_Gui_Control *control, const QList<ZT_Property_Row> &rows)
{
    begin_control_page(control);
    QStringList titles;
    for (const ZT_Property_Row &r : rows) {
        // begin_control_page has emptied m_groups, and each new title adds one group, so a
        // position in titles is also the group's index. Rows of the groups A, B, A get 0, 1, 0 and
        // make two groups, even though the rows of A do not follow each other.
        int g = titles.indexOf(r.group);
        if (g < 0) {
            titles.append(r.group);
            g = add_property_group(r.group);
        }
        QWidget *w = nullptr;
        switch (r.editor) {
        case ZT_Property_Editor::By_Kind: w = add_property_editor(r.param, g); break;
        case ZT_Property_Editor::Spinbox: w = add_spinbox_editor(r.param, g); break;
        case ZT_Property_Editor::Combobox: w = add_combobox_editor(r.param, g); break;
        case ZT_Property_Editor::Checkbox: w = add_checkbox_editor(r.param, g); break;
        }
        // A row that got no editor is passed over, but the group made for it stays.
        if (!w)
            continue;
        // The row remembers it too, because propagate refuses read-only rows whatever state the
        // widget is in.
        m_groups[g]->rows.last()->read_only = r.read_only;
        if (auto *sb = qobject_cast<SpinBox *>(w)) {
            // Values that make no sense mean "not given": min not below max, negative decimals or
            // a step of 0 leave what make_number or Qt has set.
            if (r.min < r.max)
                sb->setRange(r.min, r.max);
            if (r.decimals >= 0)
                sb->setDecimals(r.decimals);
            if (r.step > 0.0)
                sb->setSingleStep(r.step);
            sb->setSuffix(r.suffix);
            sb->setReadOnly(r.read_only);
        } else if (auto *cb = qobject_cast<ComboBox *>(w)) {
            // An editable box is the format editor, which already has its own entries.
            if (!cb->isEditable())
                cb->addItems(r.items);
        } else if (auto *le = qobject_cast<LineEdit *>(w)) {
            le->setInputMask(r.input_mask);
            if (r.masked)
                le->setEchoMode(QLineEdit::Password);
            le->setReadOnly(r.read_only);
        }
        // Spin boxes and line edits have a read-only state that still lets the text be selected
        // and copied. The other editors lack one and are disabled instead.
        if (r.read_only && !qobject_cast<SpinBox *>(w) && !qobject_cast<LineEdit *>(w))
            w->setEnabled(false);
    }
    end_control_page();
}

QWidget *CZT_Dlg_GUI_Control_Properties::row_editor(const Property_Row *row) const
{
    return row && row->item ? ui->m_treeWidget_Properties->itemWidget(row->item, 1) : nullptr;
}

QWidget *CZT_Dlg_GUI_Control_Properties::editor_of_param(int param) const
{
    // With several rows for one parameter, the first in group order is returned.
    for (const Property_Group *g : m_groups)
        for (const Property_Row *r : g->rows)
            if (r->param == param)
                return row_editor(r);
    return nullptr;
}

void CZT_Dlg_GUI_Control_Properties::load_values()
{
    // Since m_filling is known to be clear past this point, it can simply be cleared at the end
    // instead of being restored.
    if (!m_shown || m_filling)
        return;
    m_filling = true;
    for (const Property_Group *g : qAsConst(m_groups))
        for (const Property_Row *r : g->rows) {
            const Property_Kind_Makers *k = Property_Kind_Makers::find(r->kind);
            QWidget *w = row_editor(r);
            // Reads through get_param of the shown control. Rows without a load function or
            // without a widget are left as they are.
            if (k && k->load && w)
                k->load(w, m_shown->get_param(unsigned(r->param)), m_shown);
        }
    m_filling = false;
}

void CZT_Dlg_GUI_Control_Properties::shown_gone()
{
    // The shown control went (a closed tab, a rebuilt page): keep nothing of it.
    m_shown.reset();
    // The control can go in the middle of a page build, so the flag is put back to what it was and
    // not simply cleared.
    const bool filling = m_filling;
    m_filling = true;
    delete_groups();
    m_filling = filling;
    ui->m_treeWidget_Properties->setEnabled(false);
    if (m_addr_panel)
        m_addr_panel->set_control(nullptr, false);
}

void CZT_Dlg_GUI_Control_Properties::set_control(CZT_Gui_Control *control, bool force)
{
    // Null, or a control whose host has no editor, leaves the panel as it is; clear_control is the
    // way to empty it.
    if (!control || !control->host()->gui_editor())
        return;
    // Registers shown_gone, which runs when the control goes, so m_shown can turn empty during the
    // calls that follow.
    m_shown.set(control, this, &Panel::shown_gone);
    if (control == m_previous) {
        if (force)
            control->build_property_page(this);
    } else {
        // Controls of the same type share the same rows, so new values are enough and the tree is
        // not rebuilt. The same control again without force skips both; only the general fields
        // below are refreshed.
        if (force || !m_has_previous_typ || control->m_record.m_typ != m_previous_typ)
            control->build_property_page(this);
        else
            load_values();
    }
    if (control != m_previous || force) {
        m_previous = control;
        m_previous_typ = control->m_record.m_typ;
        m_has_previous_typ = true;
    }
    if (!m_shown) // a builder may have taken the control away
        return;
    // The page build has cleared the flag by now; it is raised again because each setValue and
    // setText below would otherwise look like an edit.
    m_filling = true;
    ui->m_toolButton_On->setChecked(control->m_on);
    ui->m_toolButton_Off->setChecked(!control->m_on);
    if (m_addr_panel)
        m_addr_panel->set_control(control, false);
    ZT_Gui_Editor *ed = control->host()->gui_editor();
    // One arrow click moves by a whole raster step: with the raster on and a step of 10, x goes
    // from 100 to 110. A step of 0 counts as 1, as the arrows would otherwise do nothing.
    const int step = ed && ed->raster_on() ? qMax(1, ed->raster_move()) : 1;
    const ZT_GUI_Control &r = control->m_record;
    const int geometry[] = {r.m_x, r.m_y, r.m_width, r.m_height};
    for (int n = 0; n < 4; ++n) {
        m_geometry[n]->setSingleStep(step);
        m_geometry[n]->setValue(geometry[n]);
    }
    m_transparency->setValue(r.m_transparenz);
    m_transparency_box->setValue(r.m_transparenz);
    show_align(r.m_align, m_align_hor, m_align_ver);
    m_offs_x->setValue(r.m_text_offs_x);
    m_offs_y->setValue(r.m_text_offs_y);
    const QStringList font = QString::fromUtf8(r.m_str_font).split(QLatin1Char(','));
    if (font.size() >= 4)
        m_font->setText(font[0]);
    m_name->setText(QString::fromUtf8(r.m_str_name));
    ui->m_treeWidget_Properties->setEnabled(!control->host()->play());
    ui->m_treeWidget_Properties->resizeColumnToContents(0);
    m_filling = false;
}

void CZT_Dlg_GUI_Control_Properties::clear_control()
{
    if (m_shown && !m_shown->host()->gui_editor())
        return;
    // The rows and m_previous_typ are kept, so the next control of the same type only has its
    // values loaded. Disabling the tree keeps the remaining rows from being edited meanwhile.
    m_shown.reset();
    m_previous = nullptr;
    if (m_addr_panel)
        m_addr_panel->set_control(nullptr, false);
    ui->m_treeWidget_Properties->setEnabled(false);
}

QList<CZT_Gui_Control *> CZT_Dlg_GUI_Control_Properties::selection(bool same_type) const
{
    // Selected controls come from the container of the shown one. The shown control itself is in
    // the list only if it is selected; callers that need it in any case use with_shown.
    QList<CZT_Gui_Control *> out;
    if (!m_shown || !m_shown->m_container)
        return out;
    for (CZT_Gui_Control *c : m_shown->m_container->selected_controls())
        if (!same_type || c->m_record.m_typ == m_shown->m_record.m_typ)
            out.append(c);
    return out;
}

void CZT_Dlg_GUI_Control_Properties::propagate(const Property_Row *row, const QString &text)
{
    if (!row || row->read_only)
        return;
    const bool filling = m_filling;
    m_filling = true;
    // Only controls of the shown type take part, because a parameter index has the same meaning
    // only within one type. The undo step comes before the first change, and each control is told
    // after its own text is set.
    const QList<CZT_Gui_Control *> controls = selection(true);
    record_step(controls);
    for (CZT_Gui_Control *c : controls) {
        set_param_text(c, row->param, text);
        c->properties_changed();
    }
    m_filling = filling;
}

template <typename F>
void CZT_Dlg_GUI_Control_Properties::propagate_general(F set, bool snapshot)
{
    // Controls of every type take part, as the general fields exist in each record. Without
    // snapshot the change goes through but leaves no undo step.
    const QList<CZT_Gui_Control *> controls = selection(false);
    if (snapshot)
        record_step(controls);
    for (CZT_Gui_Control *c : controls) {
        set(c->m_record);
        c->properties_changed();
    }
}

void CZT_Dlg_GUI_Control_Properties::slot_checkbox_clicked(CZT_Dlg_GUI_Control_Properties_Checkbox *cb)
{
    // Each slot starts with this check, so changes the panel makes itself are not written back.
    // The fixed kind matches the editor class: the row behind a checkbox has kind 1, even if its
    // parameter has another.
    if (editing())
        propagate(cb->m_row, Property_Kind_Makers::find(1)->written(cb));
}

void CZT_Dlg_GUI_Control_Properties::slot_spinbox_valueChanged(CZT_Dlg_GUI_Control_Properties_SpinBox *sb)
{
    if (editing())
        propagate(sb->m_row, Property_Kind_Makers::find(2)->written(sb));
}

void CZT_Dlg_GUI_Control_Properties::slot_combo_box_currentIndexChanged(CZT_Dlg_GUI_Control_Properties_ComboBox *cb)
{
    if (editing())
        propagate(cb->m_row, Property_Kind_Makers::find(3)->written(cb));
}

void CZT_Dlg_GUI_Control_Properties::slot_combo_box_format_editTextChanged(
    CZT_Dlg_GUI_Control_Properties_ComboBox *cb)
{
    if (editing())
        propagate(cb->m_row, Property_Kind_Makers::find(4)->written(cb));
}

void CZT_Dlg_GUI_Control_Properties::slot_line_edit_editingFinished(CZT_Dlg_GUI_Control_Properties_LineEdit *le)
{
    // A masked row stores only text its mask accepts (a PIN of four digits,
    // not its first three).
    if (editing() && (le->inputMask().isEmpty() || le->hasAcceptableInput()))
        propagate(le->m_row, Property_Kind_Makers::find(5)->written(le));
}

void CZT_Dlg_GUI_Control_Properties::slot_line_edit_ended(CZT_Dlg_GUI_Control_Properties_LineEdit *le)
{
    // Takes only what slot_line_edit_editingFinished turns away: text of a masked row that the
    // mask does not accept.
    if (!editing() || le->inputMask().isEmpty() || le->hasAcceptableInput())
        return;
    const QString text = Property_Kind_Makers::find(5)->written(le);
    const QString stored = m_shown->get_param(unsigned(le->m_row->param));
    if (text == stored)
        return;
    // Emptying the field is a valid edit and is stored; half-filled text is not. With 1234 stored
    // and a mask of four digits, "12" is replaced by 1234 again, while a cleared field writes an
    // empty text.
    if (text.isEmpty()) {
        propagate(le->m_row, text);
        return;
    }
    // Putting the stored text back is no edit of the user, so the flag is raised around it.
    m_filling = true;
    Property_Kind_Makers::find(5)->load(le, stored, m_shown);
    m_filling = false;
}

void CZT_Dlg_GUI_Control_Properties::slot_frame_changed(CZT_Dlg_GUI_Control_Properties_Frame *w)
{
    if (editing())
        propagate(w->m_row, Property_Kind_Makers::find(8)->written(w));
}

void CZT_Dlg_GUI_Control_Properties::slot_button_color_clicked(CZT_Dlg_GUI_Control_Properties_Color *c)
{
    if (!editing() || c->m_row->read_only)
        return;
    const QColor start = parse_color_hex(m_shown->get_param(unsigned(c->m_row->param)));
    // The dialog runs its own event loop, in which the row or the shown control can go. Both are
    // checked before they are used again; an invalid colour means the dialog was cancelled.
    QPointer<Color> alive(c);
    const QColor chosen = QColorDialog::getColor(start, this, tr("Farbe"), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid() || !alive || !m_shown)
        return;
    propagate(c->m_row, format_color_hex(chosen.rgb()));
    // Read back from the shown control and not taken from the dialog, so the button shows what is
    // stored.
    c->set_color_name(parse_color_hex(m_shown->get_param(unsigned(c->m_row->param))).name());
}

void CZT_Dlg_GUI_Control_Properties::slot_button_image_new_clicked(CZT_Dlg_GUI_Control_Properties_Image *i)
{
    ZT_Gui_Editor *ed = editor();
    if (!editing() || !ed || i->m_row->read_only)
        return;
    const int p = i->m_row->param;
    // Kind 7 asks the library for images; any other kind, here 9, asks for sounds.
    const bool sound = m_shown->m_record.m_list_param.value(p).m_kind != 7;
    QString name = m_shown->get_param(unsigned(p));
    QPointer<Image> alive(i);
    // Set while the library is open, so that changes to the editors during that time do not count
    // as edits.
    m_filling = true;
    const bool accepted = ed->run_library(sound, &name);
    m_filling = false;
    if (accepted && alive && m_shown)
        propagate(i->m_row, name);
}

void CZT_Dlg_GUI_Control_Properties::slot_button_image_del_clicked(CZT_Dlg_GUI_Control_Properties_Image *i)
{
    // An empty text takes the file away. Read-only rows are turned away by propagate, so there is
    // no check here.
    if (editing())
        propagate(i->m_row, QString());
}

void CZT_Dlg_GUI_Control_Properties::on_m_toolButton_On_clicked()
{
    // The two buttons always show opposite states: clicking On while it is down releases it and
    // presses Off. setChecked does not emit clicked, so the slots do not call each other.
    ui->m_toolButton_Off->setChecked(!ui->m_toolButton_On->isChecked());
    apply_on_state();
}

void CZT_Dlg_GUI_Control_Properties::on_m_toolButton_Off_clicked()
{
    ui->m_toolButton_On->setChecked(!ui->m_toolButton_Off->isChecked());
    apply_on_state();
}

void CZT_Dlg_GUI_Control_Properties::apply_on_state()
{
    if (!editing())
        return;
    m_filling = true;
    // Every selected control takes the state of the On button, whatever its type. Both slots have
    // brought the buttons into line before this reads it.
    for (CZT_Gui_Control *c : selection(false))
        c->set_on_state(ui->m_toolButton_On->isChecked());
    m_filling = false;
}

void CZT_Dlg_GUI_Control_Properties::slot_name_textChanged(QString str)
{
    if (!editing())
        return;
    const QByteArray name = str.toUtf8();
    // No undo step here: textChanged comes with each typed character, and every one of them would
    // become a step.
    propagate_general([&name](ZT_GUI_Control &r) { r.m_str_name = name; }, false);
}

void CZT_Dlg_GUI_Control_Properties::slot_x_valueChanged(int v)
{
    if (!editing())
        return;
    // Recorded with the shown control even if it is not selected, and before the move, so that
    // undo finds the old place.
    record_step(with_shown(selection(false), m_shown));
    // The move takes a distance, not a place: with the shown control at x 100 and 130 entered, the
    // distance is 30. m_shown is tested again afterwards, since it empties itself when its control
    // goes.
    m_shown->move_selection_by(v - m_shown->m_record.m_x, 0);
    if (m_shown && m_shown->m_container)
        m_shown->m_container->set_modified(true);
}

void CZT_Dlg_GUI_Control_Properties::slot_y_valueChanged(int v)
{
    if (!editing())
        return;
    record_step(with_shown(selection(false), m_shown));
    m_shown->move_selection_by(0, v - m_shown->m_record.m_y);
    if (m_shown && m_shown->m_container)
        m_shown->m_container->set_modified(true);
}

void CZT_Dlg_GUI_Control_Properties::resize_to(bool width, int v)
{
    if (!editing())
        return;
    record_step(with_shown(selection(false), m_shown));
    ZT_GUI_Control &s = m_shown->m_record;
    // Taken before the shown control changes, as the others grow by the same amount. From 100 to
    // 120 gives 20, so a control 50 wide becomes 70; from 100 to 40 gives -60, and that control
    // stops at 0 instead of -10.
    const int delta = v - (width ? s.m_width : s.m_height);
    for (CZT_Gui_Control *c : selection(false)) {
        // The shown control gets exactly v after the loop, whether it is selected or not.
        if (c == m_shown)
            continue;
        int &size = width ? c->m_record.m_width : c->m_record.m_height;
        size = qMax(0, size + delta);
        c->setGeometry(c->m_record.m_x, c->m_record.m_y, c->m_record.m_width, c->m_record.m_height);
    }
    (width ? s.m_width : s.m_height) = qMax(0, v);
    m_shown->setGeometry(s.m_x, s.m_y, s.m_width, s.m_height);
    // A changed size is a changed project.
    if (m_shown->m_container)
        m_shown->m_container->set_modified(true);
}

void CZT_Dlg_GUI_Control_Properties::slot_w_valueChanged(int v)
{
    resize_to(true, v);
}

void CZT_Dlg_GUI_Control_Properties::slot_h_valueChanged(int v)
{
    resize_to(false, v);
}

void CZT_Dlg_GUI_Control_Properties::slot_transparenz_valueChanged(int value)
{
    if (!editing())
        return;
    // Setting the box calls its slot, which sets the slider to the value it already has; Qt sends
    // no signal for that, so the circle ends there.
    m_transparency_box->setValue(value);
    propagate_general([value](ZT_GUI_Control &r) { r.m_transparenz = value; }, true);
}

void CZT_Dlg_GUI_Control_Properties::slot_spinbox_transparenz_valueChanged(int value)
{
    // The box writes nothing itself. Entering 40 moves the slider to 40, whose slot finds the box
    // already at 40 and propagates once, so one entry makes one undo step.
    if (editing())
        m_transparency->setValue(value);
}

void CZT_Dlg_GUI_Control_Properties::slot_font_clicked()
{
    if (!editing())
        return;
    const QStringList f = QString::fromUtf8(m_shown->m_record.m_str_font).split(QLatin1Char(','));
    QFont start(QStringLiteral("Arial"), 10);
    // The stored text is family, point size, weight and a slant flag: "Arial,10,50,0" is upright
    // Arial at 10 points. With fewer than four parts the dialog starts from the default above.
    if (f.size() >= 4) {
        start = QFont(f[0], f[1].toInt(), f[2].toInt(), f[3].toInt() != 0);
    }
    bool ok = false;
    QPointer<Panel> alive(this);
    const QFont chosen = QFontDialog::getFont(&ok, start, this, QString());
    if (!ok || !alive || !m_shown)
        return;
    // Written in the order in which it is split above and in set_control; all three places have to
    // agree. Italic and oblique both become 1.
    const QByteArray text = QStringLiteral("%1,%2,%3,%4")
                                .arg(chosen.family())
                                .arg(chosen.pointSize())
                                .arg(chosen.weight())
                                .arg(chosen.style() != QFont::StyleNormal ? 1 : 0)
                                .toUtf8();
    propagate_general([&text](ZT_GUI_Control &r) { r.m_str_font = text; }, true);
}

void CZT_Dlg_GUI_Control_Properties::slot_font_align_hor_currentIndexChanged(int)
{
    slot_font_align_currentIndexChanged();
}

void CZT_Dlg_GUI_Control_Properties::slot_font_align_ver_currentIndexChanged(int)
{
    slot_font_align_currentIndexChanged();
}

void CZT_Dlg_GUI_Control_Properties::slot_font_align_currentIndexChanged()
{
    if (!editing())
        return;
    // Both boxes are read whichever one changed, and the whole value is replaced. Changing the
    // horizontal alignment therefore also gives every selected control the vertical one shown
    // here.
    const int a = read_align(m_align_hor, m_align_ver);
    propagate_general([a](ZT_GUI_Control &r) { r.m_align = a; }, true);
}

void CZT_Dlg_GUI_Control_Properties::slot_font_text_offs_valueChanged(int)
{
    if (!editing())
        return;
    // As with the alignment, both offsets go to every selected control, even if only one was
    // changed.
    const int x = m_offs_x->value(), y = m_offs_y->value();
    propagate_general(
        [x, y](ZT_GUI_Control &r) {
            r.m_text_offs_x = x;
            r.m_text_offs_y = y;
        },
        true);
}

void CZT_Dlg_GUI_Control_Properties::on_m_treeWidget_Properties_itemExpanded(QTreeWidgetItem *)
{
    // Opening a group brings longer captions into view, which the width fitted to the closed tree
    // may cut off.
    ui->m_treeWidget_Properties->resizeColumnToContents(0);
}
