// The data points of one M-Bus meter: the points the controller takes from
// the meter's answers (Index, Name, Faktor, Offset, N) on the left, the
// records of the frames read from the meter (220, answers 221 and 230, the
// request 222) on the right, decoded by ZT_MBus_Frame. Records are taken
// over as points; the meter's primary address (223) and baud rate (224)
// are programmed from the options menu. The M-Bus page runs it modally
// for a copy of a meter entry; OK writes the points into that entry.
#pragma once

#include <QDialog>

#include "hardware/controller/zt_hw_msg_table.h"

class ZT_HW_Form;
class ZT_MBus_Frame;
class QTreeWidgetItem;
struct CZT_Network_Msg;
struct ZT_MBus_Meter;

namespace Ui {
class CZT_HW_Settings_MBus_Data;
}

class CZT_HW_Settings_MBus_Data : public QDialog {
    Q_OBJECT
public:
    enum Data_Column { k_data_n = 0, k_data_index, k_data_name, k_data_factor, k_data_offset, k_data_columns };
    enum Read_Column {
        k_read_n = 0, k_read_index, k_read_value, k_read_unit, k_read_dif, k_read_dife, k_read_vif, k_read_vife,
        k_read_info, k_read_columns
    };
    // Shown bytes of DIFE and VIFE.
    static constexpr int k_shown_extensions = 6;
    // Size of a received frame's buffer.
    static constexpr int k_frame_buffer = 2048;

    CZT_HW_Settings_MBus_Data(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_MBus_Data() override;

    // false: the entry's points into the table (the entry is kept, not
    // owned); true: the table into the entry's data text.
    void sync_data(ZT_MBus_Meter *entry, bool to_entry);
    // Controller messages while the dialog is shown.
    void on_message(CZT_Network_Msg *msg, const unsigned char *data);
    // The records of a frame below those shown (frame 0 starts afresh).
    void show_frame(const QByteArray &bytes, int frame_number);
    // A reply's hexadecimal text as a zeroed buffer of k_frame_buffer bytes:
    // part i between single blanks is byte i (an empty part or one that is
    // no byte gives 0).
    static QByteArray reply_bytes(const QByteArray &text);

    // The options menu's two entries, each after its choice.
    void program_address();
    void program_baud();

    Ui::CZT_HW_Settings_MBus_Data *form() const { return ui; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_m_pushButton_read_clicked();
    void on_m_toolButton_add_slave_clicked();
    void on_m_toolButton_remove_slave_clicked();
    void on_m_toolButton_move_left_clicked();
    void on_m_toolButton_options_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected() {}

private:
    using Messages = ZT_HW_Msg_Table<CZT_HW_Settings_MBus_Data>;
    static const Messages &messages();
    void on_sent_frame(const QByteArray &text);
    void on_data_frame(const QByteArray &text);
    void on_numbered_frame(const QByteArray &text);
    bool connected_or_tell();
    void set_title();
    QTreeWidgetItem *add_point(const QStringList &cells, bool editable);

    ZT_HW_Form *m_owner = nullptr;
    ZT_MBus_Meter *m_entry = nullptr;
    Ui::CZT_HW_Settings_MBus_Data *ui;
};
