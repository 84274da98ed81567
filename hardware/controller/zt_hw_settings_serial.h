// The serial interface of a device on the controller as one port text: six
// fields, each ended by ";": interface index, manual port name (used with
// interface 5), baud, data-bit, parity and stop-bit index. ZT_Serial_Port
// reads and writes the text for every serial page; the modal dialog
// CZT_HW_Settings_Serial edits it:
//
//   CZT_HW_Settings_Serial dlg(this);
//   dlg.set_port_string(stored);
//   if (dlg.exec()) { stored = dlg.port_string(); set_modified(true); }
#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class CZT_HW_Settings_Serial;
}

struct ZT_Serial_Port {
    static constexpr int k_manual = 5; // interface index of the manual port name
    static constexpr int k_fields = 6;

    // Indexes of the dialog's lists; -1 none.
    qint64 interface = 0;
    QString port_name;
    qint64 baud = 0;
    qint64 databit = 0;
    qint64 parity = 0;
    qint64 stopbit = 0;

    // Fills the fields from a text of more than five fields (an index that
    // is not an unsigned decimal number reads as 0); false, and nothing
    // changed, for five fields or fewer.
    bool read(const QString &text);
    // The six fields, each ended by ";".
    QString text() const;
};

class CZT_HW_Settings_Serial : public QDialog {
    Q_OBJECT
public:
    explicit CZT_HW_Settings_Serial(QWidget *parent = nullptr);
    ~CZT_HW_Settings_Serial() override;

    // Fills the lists and the manual name from a port text (texts of five
    // fields or fewer leave them); the manual name shows with interface 5.
    void set_port_string(const QString &text);
    // The port text of the lists and the manual name. A list whose stored
    // index lay beyond its entries keeps that index until another entry is
    // picked.
    QString port_string() const;

    // The form, for callers that relabel or preset entries before exec.
    Ui::CZT_HW_Settings_Serial *ui;

private slots:
    void on_m_comboBox_comm_typ_currentIndexChanged(int index);

private:
    ZT_Serial_Port m_read; // as last read by set_port_string
};
