// Sound button (type 124): plays a sound file embedded in the project on a
// tap, or when a write to its switching address shows the chosen edge.
// Each button copies its sound into a temporary file of its own, which goes
// with the button.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "gui/classic/zt_gui_control_button_trigger.h"

class QTemporaryFile;

// What plays a sound file; tests replace it (null restores Qt's QSound).
using ZT_Sound_Player = std::function<void(const QString &file_path)>;
void set_sound_player(ZT_Sound_Player player);
// Hands the file to the replaced player; false while none is set (the caller
// plays it with a QSound of its own).
bool play_through_sound_player(const QString &file_path);

class CZT_Gui_Control_Button_Sound : public CZT_Gui_Control_Button_Trigger {
    Q_OBJECT
public:
    CZT_Gui_Control_Button_Sound(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_Button_Sound() override;

    void apply_properties() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override;

    // Copies the embedded sound into this button's temporary file; a name
    // the project does not hold leaves no file.
    void prepare_sound();
    // Optional page change, then the temporary file plays.
    void play_sound();
    // Path of the temporary copy; empty without one.
    QString temp_path() const;

    QString m_str_sound;

protected:
    void run_action(bool from_tap) override;

private:
    std::unique_ptr<QTemporaryFile> m_temp_file;
};
