// The project's sound library: the embedded ".wav" files with their size,
// playback of the current one and the choice of one sound.
#pragma once

#include <memory>

#include "editor/zt_dlg_gui_library_base.h"

class QSound;
class QTemporaryFile;

namespace Ui {
class CZT_Dlg_GUI_Select_Wav;
}

class CZT_Dlg_GUI_Select_Wav : public CZT_Dlg_GUI_Library_Base {
    Q_OBJECT
public:
    explicit CZT_Dlg_GUI_Select_Wav(CZT_Forgel_Main *main);
    ~CZT_Dlg_GUI_Select_Wav() override;

    void reload_sounds() { reload(); }
    Ui::CZT_Dlg_GUI_Select_Wav *form() const { return ui; }
    // The copy that the last play wrote (empty before the first).
    QString temp_path() const;

protected:
    QStringList extensions() const override;
    QStringList used_names() override;
    Library_Texts library_texts() const override;
    void after_import() override;

private slots:
    void on_m_toolButton_play_clicked();
    void on_m_toolButton_used_clicked();

private:
    Ui::CZT_Dlg_GUI_Select_Wav *ui;
    std::unique_ptr<QSound> m_sound;
    // Named by a pattern of ours; removed at the next play and with the dialog.
    std::unique_ptr<QTemporaryFile> m_temp;
};
