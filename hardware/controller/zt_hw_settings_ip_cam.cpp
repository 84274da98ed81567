/*
 * Converts a camera list to tree rows and back, and runs a picture test that goes round the
 * cameras. request_next_picture is the test's centre: it checks the conditions, picks a camera,
 * sends its GUID and starts a countdown, or clears the whole test state. A failed answer moves on
 * to the next camera at once, while after a good picture the countdown in on_timer does so. The
 * test index is a position in the record's list and is used for the tree as well, so both must
 * keep the same order.
 */
#include "hardware/controller/zt_hw_settings_ip_cam.h"

#include <QBuffer>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QUuid>

#include "hardware/controller/zt_hw_member_rows.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "store/zt_project_store.h"
#include "ui_zt_hw_settings_ip_cam.h"

namespace {

// Gives a null image for everything it refuses. The size is asked for before the pixels are
// decoded, so a picture of 9000 x 100 with a limit of 8192 is turned down without being read in
// full. A format that cannot tell its size beforehand is refused too.
QImage read_picture(const QByteArray &bytes, int max_side)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > max_side || size.height() > max_side)
        return QImage();
    return reader.read();
}

} // namespace

CZT_HW_Settings_IP_Cam::CZT_HW_Settings_IP_Cam(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_IP_Cam::info()),
      ui(new Ui::CZT_HW_Settings_IP_Cam)
{
    m_updating = true;
    ui->setupUi(this);
    QTreeWidget *t = ui->m_treeWidget;
    t->setColumnCount(k_column_count);
    // The labels follow the order of the Column enum, so a new column needs its label at the same
    // position.
    t->setHeaderLabels({tr("Name"), tr("Link zur Grafik") + QStringLiteral(" (http://192.168.0.20/snapshot.jpg)"),
                        tr("Benutzername (optional)"), tr("Passwort (optional)"), QStringLiteral("Col_Guid"),
                        QString(), tr("Status")});
    // The GUID and the options have no visible cell, but must stay in the row because
    // item_to_camera reads them back from there.
    t->setColumnHidden(col_guid, true);
    t->setColumnHidden(col_options, true);
    t->setIconSize(QSize(32, 32));
    // The status column is not stored.
    mark_cell_edits(t, {col_status});
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
    m_updating = false;
}

CZT_HW_Settings_IP_Cam::~CZT_HW_Settings_IP_Cam()
{
    delete ui;
}

QTreeWidget *CZT_HW_Settings_IP_Cam::tree() const
{
    return ui->m_treeWidget;
}

ZT_Settings_IP_Cam *CZT_HW_Settings_IP_Cam::cam_record() const
{
    return settings<ZT_Settings_IP_Cam>();
}

void CZT_HW_Settings_IP_Cam::fit_columns()
{
    for (int c = 0; c < k_column_count; ++c)
        ui->m_treeWidget->resizeColumnToContents(c);
}

// The item is built outside any tree, so filling it raises no itemChanged. It belongs to the
// caller until it is added to a tree.
QTreeWidgetItem *CZT_HW_Settings_IP_Cam::camera_to_item(const ZT_Settings_IP_Cam::Cam &cam) const
{
    auto *item = new QTreeWidgetItem;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setText(col_name, QString::fromUtf8(cam.m_str_name));
    item->setText(col_guid, QString::fromUtf8(cam.m_str_guid));
    item->setText(col_options, QString::fromUtf8(cam.m_str_options));
    item->setText(col_user, QString::fromUtf8(cam.m_str_user));
    item->setText(col_passwd, QString::fromLatin1(k_passwd_mask));
    // The password itself lies in this role, while the cell's text is only the mask.
    item->setData(col_passwd, k_passwd_role, cam.m_str_passwd);
    item->setText(col_url, QString::fromUtf8(cam.m_str_url));
    return item;
}

ZT_Settings_IP_Cam::Cam CZT_HW_Settings_IP_Cam::item_to_camera(const QTreeWidgetItem *item)
{
    ZT_Settings_IP_Cam::Cam cam;
    cam.m_use_it = 1;
    cam.m_str_name = item->text(col_name).toUtf8();
    cam.m_str_url = item->text(col_url).toUtf8();
    cam.m_str_user = item->text(col_user).toUtf8();
    cam.m_str_guid = item->text(col_guid).toUtf8();
    cam.m_str_options = item->text(col_options).toUtf8();
    const QString shown = item->text(col_passwd);
    // A cell still showing the mask means the password was not touched, so the held one is kept.
    // Any other text replaces it: "abc" stores "abc", and an emptied cell stores an empty
    // password.
    cam.m_str_passwd = shown == QLatin1String(k_passwd_mask) ? item->data(col_passwd, k_passwd_role).toByteArray()
                                                              : shown.toUtf8();
    return cam;
}

// ---------------------------------------------------------------------------
// Record cycle

void CZT_HW_Settings_IP_Cam::record_to_widgets()
{
    ZT_Settings_IP_Cam *r = cam_record();
    if (!r)
        return;
    QTreeWidget *t = ui->m_treeWidget;
    // This deletes the old rows together with their pictures and status texts, which are not part
    // of the record.
    t->clear();
    ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
    QList<QTreeWidgetItem *> items;
    items.reserve(r->m_list_cam.size());
    for (const ZT_Settings_IP_Cam::Cam &cam : r->m_list_cam) {
        items.append(camera_to_item(cam));
        zt_hw_hold_unknown(items.last(), cam.m_unknown);
    }
    // The rows join the tree only when complete, including the m_unknown they hold for the way
    // back.
    t->addTopLevelItems(items);
    fit_columns();
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_IP_Cam::widgets_to_record()
{
    ZT_Settings_IP_Cam *r = cam_record();
    if (!r)
        return;
    QTreeWidget *t = ui->m_treeWidget;
    r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
    r->m_list_cam.clear();
    r->m_list_cam.reserve(t->topLevelItemCount());
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        r->m_list_cam.append(item_to_camera(t->topLevelItem(i)));
        // item_to_camera does not fill m_unknown, so it is fetched from the row here.
        r->m_list_cam.last().m_unknown = zt_hw_unknown_of(t->topLevelItem(i));
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_IP_Cam::page_shown()
{
    CZT_HW_Settings_Base::page_shown();
    request_next_picture(true);
}

void CZT_HW_Settings_IP_Cam::set_online(bool online)
{
    CZT_HW_Settings_Base::set_online(online);
    // No look at the argument is needed: request_next_picture asks play() itself and stops the
    // test when that is off.
    request_next_picture(true);
}

void CZT_HW_Settings_IP_Cam::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    if (!msg)
        return;
    switch (msg->id) {
    case zt_msg::k_settings_ip_cam:
        CZT_HW_Settings_Base::on_message(msg, data);
        break;
    case zt_msg::k_cam_picture:
        // A message without data becomes an empty payload, which on_picture reports as a failed
        // picture.
        on_picture(data ? QByteArray(reinterpret_cast<const char *>(data), int(msg->size)) : QByteArray());
        break;
    case zt_msg::k_cam_no_picture:
        // The status has to be set before the next request, which moves m_test_index and would
        // make tested_item() return the following row.
        show_status(tested_item(), QStringLiteral("Fehler Timeout"), Qt::red);
        request_next_picture(false);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Picture test

void CZT_HW_Settings_IP_Cam::request_next_picture(bool restart)
{
    ZT_Settings_IP_Cam *r = cam_record();
    // If one condition fails, all four test fields are cleared together. on_timer then stays idle
    // and tested_item() returns null, until a later call finds the conditions met.
    if (!r || !m_owner || !m_owner->play() || r->m_use_it == 0 || r->m_list_cam.isEmpty() || !isVisible()) {
        m_test_index = 0;
        m_test_countdown = 0;
        m_test_guid.clear();
        m_test_running = false;
        return;
    }
    if (restart) {
        m_test_index = 0;
        QTreeWidget *t = ui->m_treeWidget;
        // The invalid colour makes show_status remove the background left by an earlier test.
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            show_status(t->topLevelItem(i), tr("Warte auf Daten..."), QColor());
    } else if (++m_test_index >= r->m_list_cam.size()) {
        // Past the last camera the test begins again: with 3 cameras, index 2 becomes 3 and wraps
        // to 0. The other rows keep their last result.
        m_test_index = 0;
    }
    m_test_countdown = k_test_ticks;
    m_test_guid = r->m_list_cam.at(m_test_index).m_str_guid;
    m_test_running = true;
    m_owner->send_text(zt_msg::k_cam_picture_request, m_test_guid);
}

void CZT_HW_Settings_IP_Cam::on_timer()
{
    if (!isVisible() || m_test_countdown <= 0)
        return;
    // Started at k_test_ticks, the countdown reaches 0 on the 30th tick, whether or not an answer
    // came in between. Ticks on a hidden page do not count.
    if (--m_test_countdown == 0)
        request_next_picture(false);
}

void CZT_HW_Settings_IP_Cam::on_picture(const QByteArray &payload)
{
    // The payload is a GUID field of fixed length followed by the picture's bytes; a shorter one
    // goes straight to the failure below.
    if (payload.size() >= k_guid_field) {
        const QByteArray field = payload.left(k_guid_field);
        // The text ends at the first zero byte or at the end of the field, so a completely filled
        // field needs no terminator.
        const QString guid = QString::fromUtf8(field.left(int(qstrnlen(field.constData(), k_guid_field))));
        const QImage image = read_picture(payload.mid(k_guid_field), k_max_picture_side);
        QTreeWidget *t = ui->m_treeWidget;
        // The row is found by the GUID in the answer, not by the test index, so a late picture
        // still lands on its own camera. A null image skips the loop.
        for (int i = 0; i < t->topLevelItemCount() && !image.isNull(); ++i) {
            QTreeWidgetItem *item = t->topLevelItem(i);
            if (item->text(col_guid) != guid)
                continue;
            {
                // A picture is no edit of the camera.
                const QSignalBlocker block(t);
                item->setIcon(col_name, QIcon(QPixmap::fromImage(image)));
            }
            show_status(item, QStringLiteral("OK"), Qt::green);
            // No new request here: the rest of the countdown runs down first, which spaces out the
            // requests while cameras answer.
            return;
        }
    }
    // A short payload, an unreadable picture and an unknown GUID all end here and are charged to
    // the camera under test, again before the index moves on.
    show_status(tested_item(), QStringLiteral("Fehler Grafik"), Qt::red);
    request_next_picture(false);
}

QTreeWidgetItem *CZT_HW_Settings_IP_Cam::tested_item() const
{
    // The row at the position of the camera asked for; none without a test.
    // A camera without a GUID is asked for with an empty text all the same.
    if (!m_test_running)
        return nullptr;
    // topLevelItem gives null for a position beyond the rows, and show_status accepts that.
    return ui->m_treeWidget->topLevelItem(m_test_index);
}

void CZT_HW_Settings_IP_Cam::show_status(QTreeWidgetItem *item, const QString &text, const QColor &color)
{
    if (!item)
        return;
    // The status is not part of the record, so writing it must not look like an edit of the
    // camera.
    const QSignalBlocker block(ui->m_treeWidget);
    item->setText(col_status, text);
    item->setBackground(col_status, color.isValid() ? QBrush(color) : QBrush());
}

// ---------------------------------------------------------------------------
// Commands

void CZT_HW_Settings_IP_Cam::on_m_checkbox_useit_clicked()
{
    if (!take_edit())
        return;
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    sync_settings(true);
}

void CZT_HW_Settings_IP_Cam::on_m_toolButton_add_cam_clicked()
{
    QTreeWidget *t = ui->m_treeWidget;
    if (!add_allowed(t->topLevelItemCount(), ZT_Settings_IP_Cam::k_max_cams))
        return;
    set_modified(true);
    ZT_Settings_IP_Cam::Cam cam;
    // The number is the row count plus one, so names can repeat after a removal; the new GUID is
    // what tells cameras apart.
    cam.m_str_name = tr("Kamera: %1").arg(t->topLevelItemCount() + 1).toUtf8();
    cam.m_str_guid = QUuid::createUuid().toString().toUtf8();
    t->addTopLevelItem(camera_to_item(cam));
    fit_columns();
}

void CZT_HW_Settings_IP_Cam::on_m_toolButton_remove_cam_clicked()
{
    set_modified(true);
    // Deleting the item also removes it from the tree, and a null current item is harmless to
    // delete.
    delete ui->m_treeWidget->currentItem();
}

bool CZT_HW_Settings_IP_Cam::edit_command_allowed() const
{
    return isVisible() && ui->m_treeWidget->hasFocus();
}

void CZT_HW_Settings_IP_Cam::edit_delete()
{
    if (edit_command_allowed())
        set_modified(true);
}

void CZT_HW_Settings_IP_Cam::edit_copy()
{
    if (edit_command_allowed())
        set_modified(true);
}

void CZT_HW_Settings_IP_Cam::edit_paste()
{
    if (edit_command_allowed())
        set_modified(true);
}

void CZT_HW_Settings_IP_Cam::edit_cut()
{
    if (!edit_command_allowed())
        return;
    set_modified(true);
    edit_copy();
    edit_delete();
}
