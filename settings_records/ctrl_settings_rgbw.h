// RGBW light (932) and colour sequence (933) settings.
#pragma once

#include "settings_records/ctrl_settings_hausstatus_base.h"

#include <QVector>

// Colour text: red/green/blue/white/saturation in percent, "%f/%f/%f/%f/%f".
// Each part reads as 0 when the text has fewer than five parts.
float parse_colour_red(const QByteArray &text);
float parse_colour_green(const QByteArray &text);
float parse_colour_blue(const QByteArray &text);
float parse_colour_white(const QByteArray &text);
float parse_colour_saturation(const QByteArray &text);
QByteArray format_colour_text(double red, double green, double blue, double white, double saturation);

// Slots 0-5 presets (red, green, blue, yellow, white, off), 6 + 4 * row +
// column per presence state and day phase, 18 + timer per timer. A mode
// value of 1 sets the state's colour.
class CTRL_Settings_Hausstatus_RGBW : public CTRL_Settings_Hausstatus_Base {
public:
    enum { FIELDS = 91, SLOTS = 22, STATE_SLOT = 6, TIMER_SLOT = 18 };
    CTRL_Settings_Hausstatus_RGBW() { load_defaults(); }

    int m_only_on_change = 0;

    // Empty for a slot out of range.
    QByteArray get_colour_text(int slot) const;
    // False (slot unchanged) for a slot out of range or a text that cannot
    // stand as a field ('#', ';').
    bool set_colour_text(int slot, const QByteArray &text);
    bool set_colour(int slot, double red, double green, double blue, double white, double saturation);
    float get_red(int slot) const;
    float get_green(int slot) const;
    float get_blue(int slot) const;
    float get_white(int slot) const;
    float get_saturation(int slot) const;

    static CTRL_Layout own_layout();

protected:
    void read_own(const QList<QByteArray> &fields, bool empty_text) override;
    void write_own(QByteArray &out) override;

private:
    QByteArray m_colour[SLOTS];
};

struct CTRL_Rgbw_Sequ_Step {
    double m_red = 0; // percent
    double m_green = 0;
    double m_blue = 0;
    double m_white = 0;
    double m_saturation = 0;
    double m_transition = 4; // seconds
    int m_change_type = 1;   // 0 fade, 1 direct, 2 keep
};

// "%.0f/%.0f/%.0f/%.0f/%.0f/%.0f/%d"; fewer than seven parts give the default
// step, the numbers read as integers.
CTRL_Rgbw_Sequ_Step parse_sequence_step(const QByteArray &text);
QByteArray format_sequence_step(const CTRL_Rgbw_Sequ_Step &step);

// Mode values: 0 no action, 1 "inaktiv", 2 "aktiv".
class CTRL_Settings_Hausstatus_RGBW_SEQU : public CTRL_Settings_Hausstatus_Base {
public:
    enum { FIRST_STEP = 71, MAX_STEPS = 64 };
    CTRL_Settings_Hausstatus_RGBW_SEQU() { load_defaults(); }

    int m_only_on_change = 1;
    int m_endless = 1;
    // Read up to the first empty field, at most 64; written whole.
    QVector<CTRL_Rgbw_Sequ_Step> m_step;

    QByteArray get_name() const { return m_name; }
    // False (name unchanged) for a name that cannot stand as a field.
    bool set_name(const QByteArray &name);

    // Process-wide default step list, in memory only.
    void save_as_default();
    // False (steps unchanged) while nothing has been stored.
    bool load_default();
    static bool has_default();

    static CTRL_Layout own_layout();

protected:
    void read_own(const QList<QByteArray> &fields, bool empty_text) override;
    void write_own(QByteArray &out) override;

private:
    QByteArray m_name;
};
