// Code-switch keypad block (928): the PINs of users 0 to 9.
#pragma once

#include "settings_records/ctrl_settings_hausstatus_base.h"

// The PINs are secrets: nothing of this record's text goes to a trace line.
class CTRL_Settings_Hausstatus_Codeschalter : public CTRL_Settings_Hausstatus_Base {
public:
    enum { FIELDS = 78, USERS = 10 };
    CTRL_Settings_Hausstatus_Codeschalter() { load_defaults(); }

    // Empty for a user out of range.
    QByteArray get_user_pin(int user) const;
    // False (PIN unchanged) for a user out of range or a PIN that cannot
    // stand as a field ('#', ';').
    bool set_user_pin(int user, const QByteArray &pin);

    static CTRL_Layout own_layout();

protected:
    void read_own(const QList<QByteArray> &fields, bool empty_text) override;
    void write_own(QByteArray &out) override;

private:
    QByteArray m_user_pin[USERS];
};
