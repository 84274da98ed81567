/*
 * Edits a list of names in a tree widget and hands it over only on OK. The constructor copies the
 * record's group names into rows; add, delete, rename and move then work on these rows alone and
 * end with a renumbering, so column 0 shows the row's current index. OK joins the rows into one
 * text for the record, while Cancel closes the dialog with the record as it was.
 */
#include "hardware/controller/zt_hw_settings_clock_edit_status.h"

#include <QInputDialog>
#include <QMessageBox>

#include "net/zt_message_box.h"
#include "settings_records/zt_settings_clock.h"
#include "ui_zt_hw_settings_clock_edit_status.h"

CZT_HW_Settings_Clock_Edit_Status::CZT_HW_Settings_Clock_Edit_Status(ZT_Settings_Clock *record, QWidget *parent)
    : QDialog(parent), ui(new Ui::CZT_HW_Settings_Clock_Edit_Status), m_record(record)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(ui->m_toolButton_up, &QToolButton::clicked, this, &CZT_HW_Settings_Clock_Edit_Status::slot_button_up);
    connect(ui->m_toolButton_down, &QToolButton::clicked, this, &CZT_HW_Settings_Clock_Edit_Status::slot_button_down);
    connect(ui->m_toolButton_add, &QToolButton::clicked, this, &CZT_HW_Settings_Clock_Edit_Status::slot_button_add);
    connect(ui->m_toolButton_del, &QToolButton::clicked, this, &CZT_HW_Settings_Clock_Edit_Status::slot_button_del);
    connect(ui->m_toolButton_edit, &QToolButton::clicked, this, &CZT_HW_Settings_Clock_Edit_Status::slot_button_edit);
    connect(ui->m_pushButton_ok, &QPushButton::clicked, this, &CZT_HW_Settings_Clock_Edit_Status::slot_ok);
    connect(ui->m_pushButton_cancel, &QPushButton::clicked, this, &CZT_HW_Settings_Clock_Edit_Status::slot_cancel);
    // A null record is allowed: the list starts empty, and OK then fills only m_result.
    if (m_record)
        for (const QByteArray &name : m_record->group_names())
            add_row(QString::fromUtf8(name));
    renumber();
}

CZT_HW_Settings_Clock_Edit_Status::~CZT_HW_Settings_Clock_Edit_Status()
{
    delete ui;
}

QTreeWidget *CZT_HW_Settings_Clock_Edit_Status::list() const
{
    return ui->m_treeWidget;
}

// The tree owns the new item. Its number cell stays empty until renumber() runs, so callers finish
// with that call.
void CZT_HW_Settings_Clock_Edit_Status::add_row(const QString &name)
{
    new QTreeWidgetItem(ui->m_treeWidget, QStringList{QString(), name});
}

// Numbers start at 0 because a switching time refers to its group by row index: the third row
// shows 2.
void CZT_HW_Settings_Clock_Edit_Status::renumber()
{
    QTreeWidget *t = ui->m_treeWidget;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        t->topLevelItem(i)->setText(0, QString::number(i));
    t->resizeColumnToContents(0);
}

bool CZT_HW_Settings_Clock_Edit_Status::name_allowed(const QString &name)
{
    if (!name.contains(QLatin1Char(';')))
        return true;
    QMessageBox::information(this, QString::fromLatin1(k_zt_box_title), tr("Kein ';' im Namen."), QMessageBox::Ok);
    return false;
}

void CZT_HW_Settings_Clock_Edit_Status::slot_button_add()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Name"), tr("Name:"), QLineEdit::Normal,
                                               QStringLiteral("Name: %1").arg(ui->m_treeWidget->topLevelItemCount()), &ok);
    // A cancelled input, an empty name or a refused one adds no row.
    if (ok && !name.isEmpty() && name_allowed(name))
        add_row(name);
    renumber();
}

void CZT_HW_Settings_Clock_Edit_Status::slot_button_del()
{
    QTreeWidget *t = ui->m_treeWidget;
    // Deleting an item also takes it out of the tree, and deleting null does nothing, so no check
    // for a current row is needed.
    delete t->currentItem();
    // The list is never left empty here: removing the last row puts "Standard" in its place as
    // number 0.
    if (t->topLevelItemCount() == 0)
        add_row(QStringLiteral("Standard"));
    renumber();
}

void CZT_HW_Settings_Clock_Edit_Status::slot_button_edit()
{
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    if (item) {
        bool ok = false;
        const QString name =
            QInputDialog::getText(this, tr("Neuer Name"), tr("Name:"), QLineEdit::Normal, item->text(1), &ok);
        if (ok && !name.isEmpty() && name_allowed(name))
            item->setText(1, name);
    }
    renumber();
}

void CZT_HW_Settings_Clock_Edit_Status::move_current(int step)
{
    QTreeWidget *t = ui->m_treeWidget;
    QTreeWidgetItem *item = t->currentItem();
    if (item) {
        const int index = t->indexOfTopLevelItem(item);
        const int to = index + step;
        // A step past either end is ignored: with three rows, moving row 2 down gives 3 and
        // nothing happens.
        if (to >= 0 && to < t->topLevelItemCount()) {
            // Taking the item out does not delete it. The target index fits both directions: in A,
            // B, C, moving A down leaves B, C, and inserting at 1 gives B, A, C.
            t->takeTopLevelItem(index);
            t->insertTopLevelItem(to, item);
            // Taking the row out made another one current; setting it again lets repeated clicks
            // move the same name.
            t->setCurrentItem(item);
        }
    }
    renumber();
}

void CZT_HW_Settings_Clock_Edit_Status::slot_button_up()
{
    move_current(-1);
}

void CZT_HW_Settings_Clock_Edit_Status::slot_button_down()
{
    move_current(1);
}

void CZT_HW_Settings_Clock_Edit_Status::slot_ok()
{
    QTreeWidget *t = ui->m_treeWidget;
    // Filled only here, so result_text() is empty unless OK was pressed. Rows A and B give "A;B;".
    m_result.clear();
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        m_result += t->topLevelItem(i)->text(1) + QLatin1Char(';');
    if (m_record)
        m_record->m_str_groups = m_result.toUtf8();
    done(QDialog::Accepted);
}

void CZT_HW_Settings_Clock_Edit_Status::slot_cancel()
{
    done(QDialog::Rejected);
}
