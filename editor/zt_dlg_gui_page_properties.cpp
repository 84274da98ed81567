/*
 * Shows the page record of a canvas in a form and writes the form back into it. sync_page() copies
 * in either direction, and the buttons that change the record go through it, except the one for
 * the users. Image, colours and users are not read from input widgets; their slots write the
 * record directly. m_guard quiets the spin box slots while code sets the boxes, and the m_ref_
 * sizes are the base of the proportional mode.
 */
#include "editor/zt_dlg_gui_page_properties.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "editor/zt_align_combos.h"
#include "editor/zt_gui_main_form.h"
#include "gui/framework/zt_gui_border_style.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_editor.h"
#include "gui/framework/zt_gui_host.h"
#include "resources/zt_resources.h"
#include "store/zt_project_store.h"
#include "ui_zt_dlg_gui_page_properties.h"

namespace {

// The palette keeps separate brushes for active, inactive and disabled widgets; setting all three
// keeps the swatch the same when the window loses focus. The label needs autoFillBackground, which
// the constructor sets.
void show_swatch(QLabel *swatch, const QByteArray &hex)
{
    const QColor colour = parse_color_hex(QString::fromLatin1(hex));
    QPalette pal = swatch->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setBrush(g, swatch->backgroundRole(), QBrush(colour));
        pal.setBrush(g, swatch->foregroundRole(), QBrush(colour));
    }
    swatch->setPalette(pal);
}

} // namespace

// setupUi() creates the widgets and connects the on_ slots by their names, so it comes before any
// use of ui, and renaming a widget or its slot breaks the connection.
CZT_Dlg_Gui_Page_Properties::CZT_Dlg_Gui_Page_Properties(CZT_Gui_Control_Container *canvas)
    : QDialog(canvas), m_canvas(canvas), ui(new Ui::CZT_Dlg_Gui_Page_Properties)
{
    zt_init_icon_resources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->m_label_bg_color->setAutoFillBackground(true);
    ui->m_label_frame_color->setAutoFillBackground(true);
    setWindowTitle(tr("Eigenschaften Seite"));
    sync_page(false);
}

CZT_Dlg_Gui_Page_Properties::~CZT_Dlg_Gui_Page_Properties()
{
    delete ui;
}

// The result tells how the dialog was closed, not whether the record changed: after Apply and then
// Cancel it is false although the record has been written.
bool CZT_Dlg_Gui_Page_Properties::run(CZT_Gui_Control_Container *canvas,
                                      const std::function<int(QDialog *)> &exec_dialog)
{
    CZT_Dlg_Gui_Page_Properties dlg(canvas);
    return (exec_dialog ? exec_dialog(&dlg) : dlg.exec()) == QDialog::Accepted;
}

void CZT_Dlg_Gui_Page_Properties::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    sync_page(false);
}

// Starts a new ratio from what the boxes show now, for the page and the virtual size alike.
void CZT_Dlg_Gui_Page_Properties::take_references()
{
    m_ref_height = ui->m_spinBox_height->value();
    m_ref_width = ui->m_spinBox_width->value();
    m_ref_height_virt = ui->m_spinBox_height_virt->value();
    m_ref_width_virt = ui->m_spinBox_width_virt->value();
}

void CZT_Dlg_Gui_Page_Properties::sync_page(bool to_page)
{
    ZT_GUI_Page &page = m_canvas->m_page;
    // setValue() below emits valueChanged. With the guard set, size_changed() returns at once, so
    // loading one box does not rescale its partner.
    m_guard = true;
    if (!to_page) {
        ui->m_lineEdit_page_name->setText(QString::fromUtf8(page.m_str_caption));
        ui->m_spinBox_height->setValue(page.m_height);
        ui->m_spinBox_width->setValue(page.m_width);
        ui->m_spinBox_height_virt->setValue(page.m_height_virt);
        ui->m_spinBox_width_virt->setValue(page.m_width_virt);
        show_align(page.m_align, ui->m_comboBox_Align_Hor, ui->m_comboBox_Align_Ver);
        ui->m_checkBox_zoom->setChecked(page.m_zoom_to_page != 0);
        ui->m_checkBox_keep_aspect->setChecked(page.m_keep_aspect != 0);
        show_swatch(ui->m_label_bg_color, page.m_str_bg_color);
        show_swatch(ui->m_label_frame_color, page.m_str_frame_color);
        ui->m_comboBox_orientation->setCurrentIndex(page.m_page_orientation);
        // The record's sizes, also where the boxes show them at a limit.
        m_ref_height = page.m_height;
        m_ref_width = page.m_width;
        m_ref_height_virt = page.m_height_virt;
        m_ref_width_virt = page.m_width_virt;
    } else {
        page.m_str_caption = ui->m_lineEdit_page_name->text().toUtf8();
        // The page size is stored before the virtual size because the qMax() calls read it from
        // the record: a height of 600 with a virtual height of 400 stores 600 for both.
        page.m_height = ui->m_spinBox_height->value();
        page.m_width = ui->m_spinBox_width->value();
        page.m_height_virt = qMax(ui->m_spinBox_height_virt->value(), page.m_height);
        page.m_width_virt = qMax(ui->m_spinBox_width_virt->value(), page.m_width);
        page.m_align = read_align(ui->m_comboBox_Align_Hor, ui->m_comboBox_Align_Ver);
        page.m_zoom_to_page = ui->m_checkBox_zoom->isChecked() ? 1 : 0;
        page.m_keep_aspect = ui->m_checkBox_keep_aspect->isChecked() ? 1 : 0;
        page.m_page_orientation = ui->m_comboBox_orientation->currentIndex();
        m_canvas->apply_page_properties();
        if (m_canvas->m_tab_form)
            m_canvas->m_tab_form->update_tab(m_canvas);
        m_canvas->set_modified(true);
    }
    // Runs in both directions, as the image slots change the name in the record and then call
    // sync_page(true).
    ui->m_label_image_name->setText(QString::fromUtf8(page.m_str_image_bg));
    m_guard = false;
}

void CZT_Dlg_Gui_Page_Properties::on_m_pushButton_Ok_clicked()
{
    sync_page(true);
    accept();
}

// Undoes nothing: what Apply and the image, colour and user buttons have stored stays in the
// record.
void CZT_Dlg_Gui_Page_Properties::on_m_pushButton_Cancel_clicked()
{
    reject();
}

void CZT_Dlg_Gui_Page_Properties::on_m_pushButton_Apply_clicked()
{
    sync_page(true);
}

void CZT_Dlg_Gui_Page_Properties::on_toolButton_select_image_clicked()
{
    ZT_Gui_Editor *ed = m_canvas->editor();
    QString name = QString::fromUtf8(m_canvas->m_page.m_str_image_bg);
    if (!ed || !ed->run_library(false, &name))
        return;
    m_canvas->m_page.m_str_image_bg = name.toUtf8();
    // Writes the whole form, so edits not yet applied are stored together with the image.
    sync_page(true);
}

void CZT_Dlg_Gui_Page_Properties::on_toolButton_del_image_clicked()
{
    m_canvas->m_page.m_str_image_bg.clear();
    sync_page(true);
}

// field points into the canvas's page record. The new colour goes there first, then
// sync_page(true) applies it with the other form values. That direction leaves the swatches alone,
// so both are redrawn here, whichever field was meant. A cancelled colour dialog gives an invalid
// colour and changes nothing.
void CZT_Dlg_Gui_Page_Properties::choose_colour(QByteArray *field)
{
    const QColor colour = QColorDialog::getColor(parse_color_hex(QString::fromLatin1(*field)), this, QString());
    if (!colour.isValid())
        return;
    *field = format_color_hex(colour.rgb()).toLatin1();
    sync_page(true);
    show_swatch(ui->m_label_bg_color, m_canvas->m_page.m_str_bg_color);
    show_swatch(ui->m_label_frame_color, m_canvas->m_page.m_str_frame_color);
}

void CZT_Dlg_Gui_Page_Properties::on_toolButton_sel_bg_color_clicked()
{
    choose_colour(&m_canvas->m_page.m_str_bg_color);
}

void CZT_Dlg_Gui_Page_Properties::on_toolButton_sel_frame_color_clicked()
{
    choose_colour(&m_canvas->m_page.m_str_frame_color);
}

void CZT_Dlg_Gui_Page_Properties::on_m_pushButton_users_clicked()
{
    QList<QByteArray> names;
    if (ZT_Project_Store *store = m_canvas->host()->store())
        for (const ZT_Settings_Users::User &u : qAsConst(store->m_settings_users.m_list_user))
            names.append(u.m_str_name);
    if (names.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("tarnovalis"),
                                 tr("Keine Benutzer angelegt. Sie können neue Benutzer in der "
                                    "Steuerungskonfiguration - Allgemein anlegen."),
                                 QMessageBox::Ok);
        return;
    }
    CZT_Dlg_Gui_Page_Properties_User dlg(this);
    dlg.build_user_list(m_canvas->m_page.m_str_users, names);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The text is rebuilt from the boxes in the order of the project's list. A name in the old
    // text that is no longer a project user has no box, so accepting the dialog drops it.
    const QByteArray chosen = dlg.checked_users();
    if (chosen == m_canvas->m_page.m_str_users)
        return;
    m_canvas->m_page.m_str_users = chosen;
    // Stored at once: the change stays even after "Abbrechen", so it is marked.
    m_canvas->set_modified(true);
}

// -- Proportional sizes --

void CZT_Dlg_Gui_Page_Properties::size_changed(int value, int ref_changed, int ref_partner, QSpinBox *partner,
                                               int *ref_a, int *ref_b, QSpinBox *box_a, QSpinBox *box_b)
{
    // The guard is set when the change comes from sync_page() or from setValue() on the partner
    // below. Without it the two boxes would answer each other.
    if (m_guard)
        return;
    m_guard = true;
    // While ticked, the references stay fixed, so rounding does not add up over several steps.
    // From 800 x 600, a width of 1000 gives a height of ceil(600 / 800 * 1000) = 750, and a width
    // of 801 gives ceil(600.75) = 601. Unticked, the partner is left alone and both references
    // follow the boxes.
    if (ui->m_checkBox_proportional->isChecked()) {
        // A reference of 0 gives no ratio: the partner keeps its value.
        if (ref_changed > 0)
            partner->setValue(int(std::ceil(double(ref_partner) / double(ref_changed) * double(value))));
    } else {
        *ref_a = box_a->value();
        *ref_b = box_b->value();
    }
    m_guard = false;
}

void CZT_Dlg_Gui_Page_Properties::on_m_spinBox_width_valueChanged(int value)
{
    // The changed side's reference comes first, then its partner's; the last four arguments stay
    // width before height in all four slots.
    size_changed(value, m_ref_width, m_ref_height, ui->m_spinBox_height, &m_ref_width, &m_ref_height,
                 ui->m_spinBox_width, ui->m_spinBox_height);
}

void CZT_Dlg_Gui_Page_Properties::on_m_spinBox_height_valueChanged(int value)
{
    size_changed(value, m_ref_height, m_ref_width, ui->m_spinBox_width, &m_ref_width, &m_ref_height,
                 ui->m_spinBox_width, ui->m_spinBox_height);
}

void CZT_Dlg_Gui_Page_Properties::on_m_spinBox_width_virt_valueChanged(int value)
{
    size_changed(value, m_ref_width_virt, m_ref_height_virt, ui->m_spinBox_height_virt, &m_ref_width_virt,
                 &m_ref_height_virt, ui->m_spinBox_width_virt, ui->m_spinBox_height_virt);
}

void CZT_Dlg_Gui_Page_Properties::on_m_spinBox_height_virt_valueChanged(int value)
{
    size_changed(value, m_ref_height_virt, m_ref_width_virt, ui->m_spinBox_width_virt, &m_ref_width_virt,
                 &m_ref_height_virt, ui->m_spinBox_width_virt, ui->m_spinBox_height_virt);
}

void CZT_Dlg_Gui_Page_Properties::on_m_checkBox_proportional_clicked()
{
    take_references();
}

// -- The user dialog --

CZT_Dlg_Gui_Page_Properties_User::CZT_Dlg_Gui_Page_Properties_User(QWidget *parent) : QDialog(parent) {}

// Call it once per dialog, before exec(): it installs the layout, and a widget takes only one.
// Comparing whole parts of the split text keeps a user A from matching a stored AB.
void CZT_Dlg_Gui_Page_Properties_User::build_user_list(const QByteArray &users, const QList<QByteArray> &names)
{
    const QList<QByteArray> parts = users.split(';');
    auto *box = new QVBoxLayout(this);
    box->addWidget(
        new QLabel(tr("Hinweis: Wird kein Benutzer ausgewählt, ist die Seite für alle Benutzer sichtbar."), this));
    for (const QByteArray &name : names) {
        auto *check = new QCheckBox(QString::fromUtf8(name), this);
        if (name.contains(';')) {
            // Such a name would read back as two from the users text.
            check->setEnabled(false);
            check->setToolTip(tr("Der Name enthält \";\" und kann nicht gewählt werden."));
        } else {
            check->setChecked(parts.contains(name));
        }
        box->addWidget(check);
        m_list_check.append(check);
    }
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    box->addWidget(ok);
}

// Follows the order of the boxes, not of the clicks: with A, B and C listed and C ticked before A,
// the result is "A;C;".
QByteArray CZT_Dlg_Gui_Page_Properties_User::checked_users() const
{
    QByteArray out;
    for (const QCheckBox *check : m_list_check)
        if (check->isChecked() && check->isEnabled())
            out += check->text().toUtf8() + ';';
    return out;
}
