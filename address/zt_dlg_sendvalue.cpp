/*
 * Sends hand-entered values as write telegrams, using m_addr_db as the working record between
 * widgets and bus. update_form copies the record into the widgets, and the send slot copies the
 * field of the current type's page and the address back into the record, then builds the telegram
 * from it. The table k_send_types ties both directions together by giving each EIS type its page,
 * integer range and focus. The on and off buttons fill a field first and then take the same send
 * path. m_updating keeps widget changes made by update_form from starting it again.
 */
#include "address/zt_dlg_sendvalue.h"

#include <QDateTime>
#include <QShowEvent>
#include <cmath>
#include <cstring>
#include <limits>

#include "address/zt_address_host.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_eis.h"
#include "settings_records/zt_settings_knx.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_typed_sections.h"
#include "ui_zt_dlg_sendvalue.h"

namespace {

enum class Send_Focus { none, bit, integer, date, floating, string };

// Per EIS type: the page shown (-1 keeps the page), the integer field's
// range when signed and when not (set only when set_range), the field that
// takes the focus.
struct Send_Type_Row {
    int page;
    bool set_range;
    int signed_lo, signed_hi;
    int lo, hi;
    Send_Focus focus;
};

// Indexed directly by the EIS type, so the order of the rows is the mapping and a new type needs
// its row at its own number. Type 14, for example, allows -127 to 127 when signed and 0 to 255
// when not.
const Send_Type_Row k_send_types[k_eis_type_max + 1] = {
    {k_send_page_float, false, 0, 0, 0, 0, Send_Focus::none},                      // 0
    {k_send_page_bit, false, 0, 0, 0, 0, Send_Focus::bit},                         // 1
    {k_send_page_int, true, -32767, 32767, 0, 65535, Send_Focus::integer},         // 2
    {k_send_page_time, false, 0, 0, 0, 0, Send_Focus::none},                       // 3
    {k_send_page_date, false, 0, 0, 0, 0, Send_Focus::date},                       // 4
    {k_send_page_float, false, 0, 0, 0, 0, Send_Focus::floating},                  // 5
    {k_send_page_int, true, 0, 100, 0, 100, Send_Focus::integer},                  // 6
    {k_send_page_int, true, 0, 8, 0, 8, Send_Focus::integer},                      // 7
    {k_send_page_int, true, 0, 8, 0, 8, Send_Focus::integer},                      // 8
    {k_send_page_float, false, 0, 0, 0, 0, Send_Focus::floating},                  // 9
    {k_send_page_int, true, -32768, 32767, 0, 65535, Send_Focus::integer},         // 10
    {k_send_page_int, true, -2147483647, 2147483647, -2147483647, 2147483647, Send_Focus::integer}, // 11
    {-1, false, 0, 0, 0, 0, Send_Focus::none},                                     // 12
    {k_send_page_int, true, 0, 255, 0, 255, Send_Focus::integer},                  // 13
    {k_send_page_int, true, -127, 127, 0, 255, Send_Focus::integer},               // 14
    {k_send_page_string, false, 0, 0, 0, 0, Send_Focus::string},                   // 15
    {k_send_page_float, false, 0, 0, 0, 0, Send_Focus::floating},                  // 16
    {k_send_page_float, false, 0, 0, 0, 0, Send_Focus::floating},                  // 17
};

// Null for a type outside the table: update_form then leaves page, range and focus alone, and the
// send slot goes by the page on show.
const Send_Type_Row *send_type_row(int type)
{
    return type >= 0 && type <= k_eis_type_max ? &k_send_types[type] : nullptr;
}

// x truncated into an int (NaN gives 0).
int send_truncated(double x)
{
    if (std::isnan(x))
        return 0;
    // Converting a double outside the int range is undefined in C++, so the value is bounded
    // first: 1e12 becomes 2147483647, while -2.7 is merely cut to -2.
    const double lo = double(std::numeric_limits<int>::min());
    const double hi = double(std::numeric_limits<int>::max());
    return int(std::trunc(qBound(lo, x, hi)));
}

} // namespace

CZT_Dlg_SendValue::CZT_Dlg_SendValue(QWidget *parent, ZT_Address_Host *host)
    : QDialog(parent), m_ui(new Ui::CZT_Dlg_SendValue), m_host(host)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_updating = false;
    // Entries are added in type order because the combo box index is used as the type number, both
    // in update_form and in the index slot.
    for (int t = 0; t <= k_eis_type_max; ++t)
        m_ui->m_comboBox_data_typ->addItem(QString::fromUtf8(get_eis_type_name(t)));
    // update_form never writes the date and time fields, so they start at the present moment and
    // then keep what the user enters.
    m_ui->m_timeEdit->setTime(QTime::currentTime());
    m_ui->m_dateEdit->setDate(QDate::currentDate());
    zt_typed_sections(m_ui->m_timeEdit);
    zt_typed_sections(m_ui->m_dateEdit);
}

CZT_Dlg_SendValue::~CZT_Dlg_SendValue()
{
    delete m_ui;
}

ZT_Address_Host &CZT_Dlg_SendValue::host() const
{
    return m_host ? *m_host : address_env();
}

void CZT_Dlg_SendValue::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The owner fills m_addr_db before showing the dialog; the widgets pick the record up here, on
    // each show event.
    update_form();
}

void CZT_Dlg_SendValue::update_form()
{
    if (m_updating)
        return;
    // setCurrentIndex below can fire the combo box slot, which would write the type and call
    // update_form again in the middle of the filling; the flag makes both return at once.
    m_updating = true;
    const ZT_Addr &a = m_addr_db.address();
    m_ui->m_spinBox_hg->setValue(a.hg);
    m_ui->m_spinBox_mg->setValue(a.mg);
    m_ui->m_spinBox_ug->setValue(a.ug);
    m_ui->m_comboBox_data_typ->setCurrentIndex(m_addr_db.m_data_typ);
    if (const Send_Type_Row *row = send_type_row(m_addr_db.m_data_typ)) {
        if (row->page >= 0)
            m_ui->m_stackedWidget->setCurrentIndex(row->page);
        // The range has to be in place before setValue further down, since a spin box bounds a
        // value to its current range. With type 6 a record value of 250 shows as 100; the record
        // itself keeps 250 until something is sent.
        if (row->set_range) {
            if (m_addr_db.m_data_signed)
                m_ui->m_spinBox_value_int->setRange(row->signed_lo, row->signed_hi);
            else
                m_ui->m_spinBox_value_int->setRange(row->lo, row->hi);
        }
        if (m_addr_db.m_data_typ == 1)
            m_ui->m_spinBox_value_bit->setRange(0, 1);
        QWidget *focus = nullptr;
        switch (row->focus) {
        case Send_Focus::none:
            break;
        case Send_Focus::bit:
            focus = m_ui->m_spinBox_value_bit;
            break;
        case Send_Focus::integer:
            focus = m_ui->m_spinBox_value_int;
            break;
        case Send_Focus::date:
            focus = m_ui->m_dateEdit;
            break;
        case Send_Focus::floating:
            focus = m_ui->m_lineEdit_float;
            break;
        case Send_Focus::string:
            focus = m_ui->m_lineEdit_string;
            break;
        }
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
    }
    // All value fields are filled whatever the page, so a later change of page finds them in step
    // with the record.
    const double x = m_addr_db.get_value();
    m_ui->m_spinBox_value_bit->setValue(send_truncated(x));
    m_ui->m_spinBox_value_int->setValue(send_truncated(x));
    const QString text = QStringLiteral("%1").arg(x);
    m_ui->m_lineEdit_float->setText(text);
    m_ui->m_lineEdit_float->selectAll();
    m_ui->m_lineEdit_string->setText(text);
    m_ui->m_lineEdit_string->selectAll();
    m_updating = false;
}

void CZT_Dlg_SendValue::on_m_comboBox_data_typ_currentIndexChanged(int index)
{
    if (m_updating)
        return;
    // Only the type changes here; the data bytes stay, and update_form shows what get_value makes
    // of them now.
    m_addr_db.m_data_typ = index;
    update_form();
}

bool CZT_Dlg_SendValue::take_string()
{
    QLineEdit *field = m_ui->m_lineEdit_string;
    const QString text = field->text();
    // Going by whole code points lets a character outside the 16-bit range be reported as one. "ä"
    // (U+00E4) passes, "€" (U+20AC) is refused. The check runs before the record is touched, so a
    // refused text leaves the old data in place.
    for (uint c : text.toUcs4()) {
        if (c > 0xFF) {
            field->setStyleSheet(QStringLiteral("background-color: rgb(255,160,160);"));
            const QString code = QStringLiteral("%1").arg(c, 4, 16, QLatin1Char('0')).toUpper();
            field->setToolTip(tr("Das Zeichen „%1“ (U+%2) ist in Latin-1 nicht darstellbar.")
                                  .arg(QString::fromUcs4(&c, 1), code));
            return false;
        }
    }
    // Up to 255 bytes; the telegram of type 15 carries the first 254.
    std::memset(m_addr_db.m_data, 0, sizeof m_addr_db.m_data);
    // The cut bounds the copy below, and the zeroing above removes the tail of a longer earlier
    // text.
    const QByteArray bytes = text.toLatin1().left(k_addr_data_size);
    std::memcpy(m_addr_db.m_data, bytes.constData(), size_t(bytes.size()));
    return true;
}

void CZT_Dlg_SendValue::on_m_lineEdit_string_textEdited(const QString &text)
{
    (void)text;
    // The first keystroke after a refusal takes the mark away; textEdited does not fire for
    // setText, so update_form does not come through here.
    m_ui->m_lineEdit_string->setStyleSheet(QString());
    m_ui->m_lineEdit_string->setToolTip(QString());
}

void CZT_Dlg_SendValue::on_m_pushButton_send_clicked()
{
    // A half-typed date or time is taken as leaving its field takes it.
    zt_take_typed(this);
    const Send_Type_Row *row = send_type_row(m_addr_db.m_data_typ);
    // The type's own page decides which field is read. Type 12 has none (-1), and like an unknown
    // type it uses the page on show.
    const int page = row && row->page >= 0 ? row->page : m_ui->m_stackedWidget->currentIndex();
    switch (page) {
    case k_send_page_bit:
        m_addr_db.set_value(m_ui->m_spinBox_value_bit->value());
        break;
    case k_send_page_int:
        m_addr_db.set_value(m_ui->m_spinBox_value_int->value());
        break;
    case k_send_page_float: {
        QString text = m_ui->m_lineEdit_float->text();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        m_addr_db.set_value(text.toDouble());
        break;
    }
    case k_send_page_string:
        // The field is marked already; leaving here means no telegram goes out.
        if (!take_string())
            return;
        break;
    case k_send_page_date: {
        const QDate d = m_ui->m_dateEdit->date();
        // Three bytes carry the date and the rest is zeroed: 5 March 2024 gives 5, 3, 24.
        std::memset(m_addr_db.m_data, 0, sizeof m_addr_db.m_data);
        m_addr_db.m_data[0] = uchar(d.day());
        m_addr_db.m_data[1] = uchar(d.month());
        // The bus reads the year as two digits.
        m_addr_db.m_data[2] = uchar(d.year() % 100);
        break;
    }
    case k_send_page_time: {
        const QTime t = m_ui->m_timeEdit->time();
        // The time field holds no day, so the weekday comes from the host's date. Qt counts Monday
        // as 1 to Sunday as 7, which fits three bits.
        const int weekday = host().current_date().dayOfWeek();
        std::memset(m_addr_db.m_data, 0, sizeof m_addr_db.m_data);
        // Weekday in the upper three bits, hour in the lower five: Wednesday 14:30:05 gives 3 * 32
        // + 14 = 110, then 30 and 5.
        m_addr_db.m_data[0] = uchar(((weekday & 0x07) << 5) | (t.hour() & 0x1F));
        m_addr_db.m_data[1] = uchar(t.minute());
        m_addr_db.m_data[2] = uchar(t.second());
        break;
    }
    default:
        break;
    }
    // The address is taken from the spin boxes at each send, so a number changed by hand applies
    // without a further step.
    m_addr_db.set_address(m_ui->m_spinBox_hg->value(), m_ui->m_spinBox_mg->value(), m_ui->m_spinBox_ug->value());
    ZT_Project_Store *s = host().store();
    // Without an open project the sender is the address that freshly built KNX settings hold.
    const ZT_Addr sender = s ? s->m_settings_knx.m_addr_src : ZT_Settings_KNX().m_addr_src;
    ZT_Addr_Tgm tgm;
    tgm.fill_from_addr_db(m_addr_db, ZT_TGM_CMD_WRITE, 4, 2, sender);
    host().send_netvar(tgm);
}

// Sends a fixed value as if it had been typed. The field must be set first, because the send slot
// reads the value back from the field of the type's page and overwrites the record with it.
void CZT_Dlg_SendValue::send_page(int page, int value)
{
    if (page == k_send_page_bit)
        m_ui->m_spinBox_value_bit->setValue(value);
    else if (page == k_send_page_int)
        m_ui->m_spinBox_value_int->setValue(value);
    else
        m_ui->m_lineEdit_float->setText(QString::number(value));
    m_addr_db.set_value(value);
    on_m_pushButton_send_clicked();
}

void CZT_Dlg_SendValue::on_m_pushButton_bit_on_clicked()
{
    send_page(k_send_page_bit, 1);
}

void CZT_Dlg_SendValue::on_m_pushButton_bit_off_clicked()
{
    send_page(k_send_page_bit, 0);
}

// Works as a push button: 1 goes out when it is pressed and 0 when it is let go, as two separate
// telegrams.
void CZT_Dlg_SendValue::on_m_pushButton_bit_on_off_pressed()
{
    on_m_pushButton_bit_on_clicked();
}

void CZT_Dlg_SendValue::on_m_pushButton_bit_on_off_released()
{
    on_m_pushButton_bit_off_clicked();
}

// Qt emits clicked after released, when both telegrams are already out; sending here would add a
// third.
void CZT_Dlg_SendValue::on_m_pushButton_bit_on_off_clicked() {}

void CZT_Dlg_SendValue::on_m_pushButton_integer_on_clicked()
{
    send_page(k_send_page_int, 1);
}

void CZT_Dlg_SendValue::on_m_pushButton_integer_off_clicked()
{
    send_page(k_send_page_int, 0);
}

// Same press and release pair as for the bit, through the integer field and therefore within the
// range set for the type.
void CZT_Dlg_SendValue::on_m_pushButton_integer_on_off_pressed()
{
    on_m_pushButton_integer_on_clicked();
}

void CZT_Dlg_SendValue::on_m_pushButton_integer_on_off_released()
{
    on_m_pushButton_integer_off_clicked();
}

void CZT_Dlg_SendValue::on_m_pushButton_float_on_clicked()
{
    send_page(k_send_page_float, 1);
}

void CZT_Dlg_SendValue::on_m_pushButton_float_off_clicked()
{
    send_page(k_send_page_float, 0);
}

// Press and release again, this time through the text field, which receives "1" and then "0".
void CZT_Dlg_SendValue::on_m_pushButton_float_on_off_pressed()
{
    on_m_pushButton_float_on_clicked();
}

void CZT_Dlg_SendValue::on_m_pushButton_float_on_off_released()
{
    on_m_pushButton_float_off_clicked();
}
