// Blind (920), scene group (924), single scene (927) and presence
// simulation (934) settings.
#pragma once

#include "settings_records/ctrl_settings_hausstatus_base.h"

// Positions in percent. The timers' m_timer_kind is always 6.
class CTRL_Settings_Hausstatus_Rollo : public CTRL_Settings_Hausstatus_Base {
public:
    enum { FIELDS = 109 };
    CTRL_Settings_Hausstatus_Rollo() { load_defaults(); }

    int m_preset_height[4] = {100, 100, 100, 100};
    int m_preset_slat[4] = {70, 50, 20, 0};
    int m_state_height[3][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    int m_state_slat[3][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    int m_timer_height[4] = {0, 0, 0, 0};
    int m_timer_slat[4] = {0, 0, 0, 0};
    int m_only_on_change = 0;

    static CTRL_Layout own_layout();

protected:
    void read_own(const QList<QByteArray> &fields, bool empty_text) override;
    void write_own(QByteArray &out) override;
};

struct CTRL_Scene_Timer {
    unsigned char m_weekday[7] = {0, 0, 0, 0, 0, 0, 0};
    int m_hour = 0;
    int m_minute = 0;
    int m_active = 0;
};

struct CTRL_Scene_Entry {
    CTRL_Scene_Timer m_timer[4];
    int m_state_mode[3][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
};

// The text holds the first m_scene_count scenes (52 fields each); the count
// itself is not sent, the owner sets it from the block's "Anzahl Szenen"
// before it parses or writes.
class CTRL_Settings_Hausstatus_Scene_Gruppe : public CTRL_Settings_Hausstatus_Base {
public:
    enum { MAX_SCENES = 128, SCENE_FIELDS = 52 };
    CTRL_Settings_Hausstatus_Scene_Gruppe() { load_defaults(); }

    int m_scene_count = 0;
    CTRL_Scene_Entry m_scene[MAX_SCENES];
    int m_only_on_change = 0;

    int field_count() const; // 68 + 52 * scenes + 1

    static CTRL_Layout scene_layout(); // one scene at 68 + 52 * scene
    static CTRL_Layout tail_layout();  // m_only_on_change, placed after the last scene

protected:
    void read_own(const QList<QByteArray> &fields, bool empty_text) override;
    void write_own(QByteArray &out) override;

private:
    int clamp_scene_count();
};

// Mode value 1 triggers the scene ("auslösen").
class CTRL_Settings_Hausstatus_Scene_Einzel : public CTRL_Settings_Hausstatus_Base {
public:
    enum { FIELDS = 69 };
    CTRL_Settings_Hausstatus_Scene_Einzel() { load_defaults(); }

    int m_only_on_change = 0;

    static CTRL_Layout own_layout();

protected:
    void read_own(const QList<QByteArray> &fields, bool empty_text) override;
    void write_own(QByteArray &out) override;
};

// The common block only.
class CTRL_Settings_Hausstatus_AW_Sim : public CTRL_Settings_Hausstatus_Base {
public:
    enum { FIELDS = 68 };
    CTRL_Settings_Hausstatus_AW_Sim() { load_defaults(); }

protected:
    void read_own(const QList<QByteArray> &, bool) override {}
    void write_own(QByteArray &) override {}
};
