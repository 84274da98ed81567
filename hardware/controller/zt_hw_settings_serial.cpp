/*
 * Converts a serial port between its text of ";"-ended fields and the widgets of a dialog.
 * ZT_Serial_Port parses and builds the text; set_port_string spreads a parsed text over the lists,
 * and port_string gathers it again. m_read links the two: it keeps the stored indexes, so one
 * without a list entry is not lost on the way back.
 */
#include "hardware/controller/zt_hw_settings_serial.h"

#include <QRegularExpressionValidator>

#include "ui_zt_hw_settings_serial.h"

namespace {

qint64 read_index(const QString &field)
{
    bool ok = false;
    const uint value = field.toUInt(&ok, 10);
    // The wide return type keeps the whole unsigned range positive: 4294967295 stays itself and
    // later counts as beyond the list.
    return ok ? qint64(value) : 0;
}

// The list's entry, or the stored index when that lay beyond the list and
// nothing was picked since.
qint64 index_of(const QComboBox *combo, qint64 stored)
{
    if (combo->currentIndex() >= 0)
        return combo->currentIndex();
    // With four entries and nothing selected, a stored 7 is returned as 7, but a stored 2 gives
    // -1, since entry 2 could have been shown.
    return stored >= combo->count() ? stored : -1;
}

void select(QComboBox *combo, qint64 index)
{
    // The range is checked before the cast to int; -1 leaves the list without a selection.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? int(index) : -1);
}

} // namespace

bool ZT_Serial_Port::read(const QString &text)
{
    const QStringList f = text.split(QLatin1Char(';'));
    // A text ended by ";" splits into seven parts, the last one empty, so more than six must be
    // accepted; extra parts are ignored.
    if (f.size() <= k_fields - 1)
        return false;
    interface = read_index(f[0]);
    port_name = f[1];
    baud = read_index(f[2]);
    databit = read_index(f[3]);
    parity = read_index(f[4]);
    stopbit = read_index(f[5]);
    return true;
}

QString ZT_Serial_Port::text() const
{
    const QChar sep(QLatin1Char(';'));
    return QString::number(interface) + sep + port_name + sep + QString::number(baud) + sep +
           QString::number(databit) + sep + QString::number(parity) + sep + QString::number(stopbit) + sep;
}

CZT_HW_Settings_Serial::CZT_HW_Settings_Serial(QWidget *parent)
    : QDialog(parent), ui(new Ui::CZT_HW_Settings_Serial)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // A ";" would end the field and shift every later one.
    ui->m_lineEdit_port_manual->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;]*")), ui->m_lineEdit_port_manual));
}

CZT_HW_Settings_Serial::~CZT_HW_Settings_Serial()
{
    delete ui;
}

void CZT_HW_Settings_Serial::set_port_string(const QString &text)
{
    ZT_Serial_Port p;
    if (p.read(text)) {
        m_read = p;
        select(ui->m_comboBox_comm_typ, p.interface);
        ui->m_lineEdit_port_manual->setText(p.port_name);
        select(ui->m_comboBox_baud, p.baud);
        select(ui->m_comboBox_databit, p.databit);
        select(ui->m_comboBox_parity, p.parity);
        select(ui->m_comboBox_stopbit, p.stopbit);
    }
    // Needed besides the slot, because setCurrentIndex emits no change signal when the index stays
    // the same.
    ui->m_lineEdit_port_manual->setVisible(ui->m_comboBox_comm_typ->currentIndex() == ZT_Serial_Port::k_manual);
}

QString CZT_HW_Settings_Serial::port_string() const
{
    ZT_Serial_Port p;
    p.interface = index_of(ui->m_comboBox_comm_typ, m_read.interface);
    // The name is written for every interface, so a hidden one survives too.
    p.port_name = ui->m_lineEdit_port_manual->text();
    p.baud = index_of(ui->m_comboBox_baud, m_read.baud);
    p.databit = index_of(ui->m_comboBox_databit, m_read.databit);
    p.parity = index_of(ui->m_comboBox_parity, m_read.parity);
    p.stopbit = index_of(ui->m_comboBox_stopbit, m_read.stopbit);
    return p.text();
}

void CZT_HW_Settings_Serial::on_m_comboBox_comm_typ_currentIndexChanged(int index)
{
    ui->m_lineEdit_port_manual->setVisible(index == ZT_Serial_Port::k_manual);
}
