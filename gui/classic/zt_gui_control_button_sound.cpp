/*
 * Copies a sound embedded in the project into a temporary file and plays that file when the
 * trigger base class calls run_action(). apply_properties() reads the sound's name and calls
 * prepare_sound() at once, so playing later just needs temp_path(). Playback goes to the
 * replaceable player when one is set, otherwise to QSound.
 */
#include "gui/classic/zt_gui_control_button_sound.h"

#include <QDir>
#include <QSound>
#include <QTemporaryFile>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_host.h"

namespace {

const char k_sound_ctx[] = "CZT_Gui_Control_Button_Sound";

const ZT_Classic_Param_Decl k_sound_params[] = {
    {7, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Sound", "Grafik"), ""},
    {9, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Sound", "Audio"), ""},
};

ZT_Sound_Player &sound_player_store()
{
    static ZT_Sound_Player player;
    return player;
}

} // namespace

void set_sound_player(ZT_Sound_Player player)
{
    sound_player_store() = std::move(player);
}

bool play_through_sound_player(const QString &file_path)
{
    if (!sound_player_store())
        return false;
    sound_player_store()(file_path);
    return true;
}

CZT_Gui_Control_Button_Sound::CZT_Gui_Control_Button_Sound(CZT_Gui_Control_Container *container,
                                                           const ZT_GUI_Control &record)
    : CZT_Gui_Control_Button_Trigger(container, record, 5)
{
    classic_declare_params(this, k_sound_ctx, k_sound_params);
}

// The temporary file removes itself.
CZT_Gui_Control_Button_Sound::~CZT_Gui_Control_Button_Sound() = default;

QString CZT_Gui_Control_Button_Sound::help_page()
{
    return classic_help_page(m_record.m_typ);
}

void CZT_Gui_Control_Button_Sound::apply_properties()
{
    CZT_Gui_Control_Button_Trigger::apply_properties();
    m_str_sound = get_param(6);
    prepare_sound();
}

QList<ZT_Property_Row> CZT_Gui_Control_Button_Sound::property_rows() const
{
    QList<ZT_Property_Row> rows;
    classic_add_rows(rows, tr("Darstellung"), {0, 1, 2, 3, 4, 5});
    const QString audio = tr("Audio");
    rows.append(ZT_Property_Row(audio, 6));
    ZT_Property_Row trigger(audio, 7, ZT_Property_Editor::Combobox);
    trigger.items = trigger_items();
    rows.append(trigger);
    rows.append(ZT_Property_Row(audio, 8));
    return rows;
}

void CZT_Gui_Control_Button_Sound::prepare_sound()
{
    // A sound the project lacks leaves the copy as it was: a button that
    // had a sound keeps playing the earlier one.
    QByteArray bytes;
    if (m_str_sound.isEmpty() || !host()->read_project_file(m_str_sound, &bytes))
        return;
    // From here the earlier copy is gone, so a failure to open or write the new file leaves the
    // button silent, with an empty temp_path().
    m_temp_file.reset();
    // Named by a pattern of ours, never by the project's text.
    std::unique_ptr<QTemporaryFile> f(new QTemporaryFile(QDir::tempPath() + QStringLiteral("/zt_sound_XXXXXX")));
    if (!f->open())
        return;
    // A short write counts as a failure: f then goes out of scope and QTemporaryFile deletes the
    // incomplete file. Closing leaves the file on disk, where the player opens it by name.
    const bool written = f->write(bytes) == bytes.size() && f->flush();
    f->close();
    if (written)
        m_temp_file = std::move(f);
}

QString CZT_Gui_Control_Button_Sound::temp_path() const
{
    return m_temp_file ? m_temp_file->fileName() : QString();
}

void CZT_Gui_Control_Button_Sound::play_sound()
{
    // The page change comes first, so it does not depend on there being a sound to play.
    show_own_page();
    const QString path = temp_path();
    if (path.isEmpty())
        return;
    // QSound::play() returns before the sound has ended, so the file has to outlive this call;
    // m_temp_file holds it.
    if (!play_through_sound_player(path))
        QSound::play(path);
}

void CZT_Gui_Control_Button_Sound::run_action(bool from_tap)
{
    (void)from_tap;
    play_sound();
}
