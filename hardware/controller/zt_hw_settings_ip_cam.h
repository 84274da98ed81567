// IP camera page ("IP Kamera", page type 24): the controller's camera list
// (ZT_Settings_IP_Cam, 200 then 201) as an editable list in the record
// cycle of its base, and, while Login/Play is on, a picture test that asks
// the controller for each camera's picture in turn (202) and shows its
// answer (203: picture, 204: time-out) in the row of the camera asked for.
// A camera's password stays in a data role of its cell, which shows "*****".
#pragma once

#include <QByteArray>
#include <QWidget>

#include "hardware/controller/zt_hw_settings_base.h"
#include "settings_records/zt_settings_ip_cam.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class CZT_HW_Settings_IP_Cam;
}

class CZT_HW_Settings_IP_Cam : public QWidget, public CZT_HW_Settings_Base {
    Q_OBJECT
public:
    enum Column { col_name, col_url, col_user, col_passwd, col_guid, col_options, col_status, k_column_count };
    // The cell of col_passwd keeps the camera's password in this role.
    static constexpr int k_passwd_role = Qt::UserRole + 1;
    // What col_passwd shows for every camera.
    static constexpr const char *k_passwd_mask = "*****";
    // Ticks each camera is given before the next one is asked for.
    static constexpr int k_test_ticks = 30;
    // The GUID field that leads a picture message.
    static constexpr int k_guid_field = 255;
    // Larger pictures are not decoded.
    static constexpr int k_max_picture_side = 8192;

    CZT_HW_Settings_IP_Cam(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_IP_Cam() override;

    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void set_online(bool online) override;
    void on_timer() override;
    void edit_delete() override;
    void edit_copy() override;
    void edit_cut() override;
    void edit_paste() override;

    QTreeWidget *tree() const;
    int test_countdown() const { return m_test_countdown; }
    // The GUID asked for last (empty while the test does not run).
    const QByteArray &test_guid() const { return m_test_guid; }
    bool test_running() const { return m_test_running; }

protected:
    void record_to_widgets() override;
    void widgets_to_record() override;
    void page_shown() override;

private slots:
    void on_m_checkbox_useit_clicked();
    void on_m_toolButton_add_cam_clicked();
    void on_m_toolButton_remove_cam_clicked();

private:
    ZT_Settings_IP_Cam *cam_record() const;
    QTreeWidgetItem *camera_to_item(const ZT_Settings_IP_Cam::Cam &cam) const;
    static ZT_Settings_IP_Cam::Cam item_to_camera(const QTreeWidgetItem *item);
    void fit_columns();
    // Asks for the next camera's picture (restart: from the first one, all
    // rows waiting); stops the test while its conditions do not hold.
    void request_next_picture(bool restart);
    void on_picture(const QByteArray &payload);
    // The row at the position of the camera asked for last, or null.
    QTreeWidgetItem *tested_item() const;
    void show_status(QTreeWidgetItem *item, const QString &text, const QColor &color);
    bool edit_command_allowed() const;

    Ui::CZT_HW_Settings_IP_Cam *ui;
    int m_test_index = 0;
    int m_test_countdown = 0;
    QByteArray m_test_guid;
    // A camera was asked for and the test's conditions held at that time.
    bool m_test_running = false;
};
