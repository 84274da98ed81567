/*
 * Supplies the sound-specific parts of the shared library dialog and plays the current entry.
 * Playback copies the embedded bytes into a temporary file and starts a player on its path. The
 * file, and the QSound if one is used, are members because they must outlive the click handler.
 */
#include "editor/zt_dlg_gui_select_wav.h"

#include <QDir>
#include <QSound>
#include <QTemporaryFile>
#include <QTreeWidget>

#include "gui/classic/zt_gui_control_button_sound.h"
#include "gui/framework/zt_gui_control_container.h"
#include "shell/zt_forgel_main.h"
#include "tarno_valis_common/zt_dialog_fit.h"
#include "ui_zt_dlg_gui_select_wav.h"

namespace {
const int k_wav_sound_button_type = 124;
}

CZT_Dlg_GUI_Select_Wav::CZT_Dlg_GUI_Select_Wav(CZT_Forgel_Main *main)
    : CZT_Dlg_GUI_Library_Base(main), ui(new Ui::CZT_Dlg_GUI_Select_Wav)
{
    ui->setupUi(this);
    attach(ui->m_treeWidget, ui->m_lineEdit, {tr("Name"), tr("V"), tr("Größe")}, 2);
    zt_keep_dialog_fitted(this);
}

CZT_Dlg_GUI_Select_Wav::~CZT_Dlg_GUI_Select_Wav()
{
    // Members are destroyed in reverse order of declaration, which would remove the file before
    // the sound that plays from it. The explicit resets turn that order round.
    m_sound.reset();
    m_temp.reset();
    delete ui;
}

QString CZT_Dlg_GUI_Select_Wav::temp_path() const
{
    return m_temp ? m_temp->fileName() : QString();
}

QStringList CZT_Dlg_GUI_Select_Wav::extensions() const
{
    return {QStringLiteral(".wav")};
}

QStringList CZT_Dlg_GUI_Select_Wav::used_names()
{
    QStringList names;
    walk_pages(nullptr, [&names](CZT_Gui_Control *c) {
        if (c->m_record.m_typ != k_wav_sound_button_type)
            return;
        // Adds one name per matching control, so a sound used by two buttons appears twice in the
        // list.
        if (auto *sound = qobject_cast<CZT_Gui_Control_Button_Sound *>(c))
            names << sound->m_str_sound;
    });
    return names;
}

CZT_Dlg_GUI_Library_Base::Library_Texts CZT_Dlg_GUI_Select_Wav::library_texts() const
{
    return {tr("Ausgewählte Audiodateien wirklich löschen? Vorgang kann nicht rückgängig gemacht werden."),
            tr("Auswahl Adiodatei"), tr("Klänge (*.wav)"), QMessageBox::Cancel, QString()};
}

void CZT_Dlg_GUI_Select_Wav::after_import()
{
    if (main_window())
        main_window()->refresh_all_pages();
}

void CZT_Dlg_GUI_Select_Wav::on_m_toolButton_play_clicked()
{
    QTreeWidgetItem *item = tree()->currentItem();
    if (!item)
        return;
    const QByteArray bytes = read_file(item->text(0));
    if (bytes.isEmpty())
        return;
    // Stops the sound that still plays before its file goes.
    m_sound.reset();
    m_temp.reset();
    std::unique_ptr<QTemporaryFile> f(new QTemporaryFile(QDir::tempPath() + QStringLiteral("/zt_sound_XXXXXX.wav")));
    if (!f->open())
        return;
    // A short write or failed flush ends the play. The local pointer then deletes the partial
    // file, and m_temp stays empty, so temp_path() returns an empty string.
    const bool written = f->write(bytes) == bytes.size() && f->flush();
    // Closing keeps the file on disk; it is removed when the QTemporaryFile object is destroyed.
    f->close();
    if (!written)
        return;
    m_temp = std::move(f);
    const QString path = m_temp->fileName();
    if (!play_through_sound_player(path)) {
        // Fallback when the sound player did not take the file. QSound must stay alive while it
        // plays, hence the member.
        m_sound.reset(new QSound(path));
        m_sound->play();
    }
}

void CZT_Dlg_GUI_Select_Wav::on_m_toolButton_used_clicked()
{
    mark_used();
}
