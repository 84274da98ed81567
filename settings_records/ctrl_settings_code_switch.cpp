/*
 * Maps the ten user PINs to text fields 68 to 77 with a single table row that serves both reading
 * and writing, so the two directions share one field order. The accessors check the user number
 * before touching the array and keep separator characters out of the stored PINs.
 */
#include "settings_records/ctrl_settings_code_switch.h"

#include "tarno_valis_common/zt_trace.h"

CTRL_Layout CTRL_Settings_Hausstatus_Codeschalter::own_layout()
{
    using R = CTRL_Settings_Hausstatus_Codeschalter;
    static const CTRL_Field rows[] = {
        {68, USERS, CTRL_Field_Kind::Text, 0, nullptr, CTRL_AT(R, r.m_user_pin[e]), 0},
    };
    return rows;
}

void CTRL_Settings_Hausstatus_Codeschalter::read_own(const QList<QByteArray> &fields, bool)
{
    ctrl_read_layout(*this, fields, own_layout());
}

void CTRL_Settings_Hausstatus_Codeschalter::write_own(QByteArray &out)
{
    ctrl_write_layout(*this, out, own_layout());
}

QByteArray CTRL_Settings_Hausstatus_Codeschalter::get_user_pin(int user) const
{
    return user >= 0 && user < USERS ? m_user_pin[user] : QByteArray();
}

bool CTRL_Settings_Hausstatus_Codeschalter::set_user_pin(int user, const QByteArray &pin)
{
    if (user < 0 || user >= USERS)
        return false;
    // Checked before the assignment, so a refused PIN leaves the old one in place.
    if (!ctrl_text_field_ok(pin)) {
        // The PIN itself stays out of the trace.
        TRACE(1, 1, "CTRL_SETTINGS: PIN of user %d refused (separator inside)\n", user);
        return false;
    }
    m_user_pin[user] = pin;
    return true;
}
