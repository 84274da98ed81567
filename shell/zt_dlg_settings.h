// The program's own options (QSettings "tarnovalis-V2" / "Common"): the
// program-wide holder of their values and the dialog that edits them. It
// also keeps the main windows' geometry and toolbar layout.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QMainWindow;
class QSettings;
class QNetworkAccessManager;
class QNetworkReply;

namespace Ui {
class CZT_Dlg_Settings;
}

class CZT_Dlg_Settings : public QDialog {
    Q_OBJECT
public:
    // form_at_once false: the form is made from the values when it is first
    // shown or filled (ensure_form); a program's settings wait for it, since
    // most runs never open the dialog.
    explicit CZT_Dlg_Settings(QWidget *parent = nullptr, bool form_at_once = true);
    ~CZT_Dlg_Settings() override;

    void load_settings();
    void save_settings();
    // false: values into the form (made first if need be); true: form into
    // the values (nothing while there is no form: nothing was edited).
    void exchange_form(bool to_settings);
    void ensure_form();
    bool form_made() const { return m_form_made; }
    void setVisible(bool visible) override;

    // Window layout under an organisation ("tarnovalis-APP-V2",
    // "tarnovalis-Forgel-V2").
    void save_geometry(const QString &organisation, QWidget *window);
    void restore_geometry(const QString &organisation, QWidget *window);
    void save_window_state(const QString &organisation, QMainWindow *window, int view);
    void restore_window_state(const QString &organisation, QMainWindow *window, int view);

    // Folder text with "/" appended unless it ends in "/" or "\".
    static QString with_trailing_separator(const QString &folder);
    // "1" for 1.0, "1.25" for 1.25 (six significant digits, C locale).
    static QString format_font_factor(double factor);
    // Decimal comma or point; text that is no number gives 0.
    static double parse_font_factor(const QString &text);

    QNetworkAccessManager *network_access_manager() const { return m_nam; }

    // Values, in the order of the store.
    QString m_str_working_dir__;
    QString m_str_last_archiv_dir_to;
    QString m_str_last_archiv_dir_from;
    uint32_t m_open_last_project_1 = 0;
    uint32_t m_experimentell_ = 1;
    uint32_t m_autosave_ = 30;
    uint32_t m_history = 10;
    uint32_t m_check_version_ = 1;
    QString m_str_last_project;
    QString m_str_last_esf_import_dir;
    QString m_str_last_image_import_dir;
    uint32_t m_raster_move___ = 8;
    uint32_t m_raster_view___ = 16;
    uint32_t m_last_orientation = 2;
    uint32_t m_raster_on_gui = 1;
    uint32_t m_raster_on_logic = 1;
    uint32_t m_diag_max_rows = 200;
    uint32_t m_toolbar_on_off_state = 1;
    uint32_t m_warning_schweiz = 1;
    double m_app_font_factor__ = 1.0;
    uint32_t _m_app_full_screen = 0;
    uint32_t m_app_show_toolbar_ver = 1;
    uint32_t m_app_show_toolbar_hor = 0;
    uint32_t m_app_stay_active = 1;
    uint32_t m_app_netvar_update_in_background = 1;
    QString m_app_str_last_guid;
    uint32_t m_last_view = 0;
    uint32_t m_show_can_esd = 0;
    // Programme buttons may open any address or programme; off: only http,
    // https and mailto. Only this dialog sets it, never a project.
    uint32_t m_allow_program_start = 0;
    // Default site of new sun-position, house-state and weather blocks,
    // decimal degrees with six decimals (Vienna until set); empty: none.
    static const char k_default_longitude[];
    static const char k_default_latitude[];
    QString m_str_default_longitude;
    QString m_str_default_latitude;
    // The recipient new mail blocks start with; empty: none.
    QString m_str_mail_recipient;
    // The password new alarm-panel blocks start with; empty: none.
    QString m_str_panel_password;

public slots:
    void slot_check_version();
    void slot_downloadFinished(QNetworkReply *data);

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_toolButton_selWorkingDit_clicked();
    void on_m_checkbox_check_version_dev_clicked();
    void on_m_checkbox_check_version_app_clicked();
    void on_m_checkBox_Fullscreen_clicked();
    void on_m_checkbox_experiementell_clicked();
    void on_m_checkBox_ShowToolbar_Ver_clicked();
    void on_m_checkBox_ShowToolbar_Hor_clicked();

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // The folder chooser; returns an empty text when cancelled. Tests
    // replace it.
    virtual QString choose_folder(const QString &title, const QString &start);
    // The notice box of a check box (tests count the calls).
    virtual void show_notice(const QString &text);

private:
    void restart_notice();

    void fill_form();

    Ui::CZT_Dlg_Settings *ui;
    bool m_form_made = false;
    QNetworkAccessManager *m_nam = nullptr;
};

// The program-wide settings (null while there is none).
extern CZT_Dlg_Settings *g_settings;

// Shows the workbench's local help page (path inside the help collection);
// set by a workbench window, null in the operator program.
extern void (*g_workbench_local_help)(const QString &page);

// The settings file readable and writable by its owner alone (it holds the
// panel password and the cipher key): created so before the first write,
// narrowed when it exists with wider modes. Call before and after sync().
void zt_keep_settings_private(const QSettings &settings);
// The same where a settings file is read: a file there that others may
// read is narrowed to its owner; a missing file is not made.
void zt_narrow_settings_file(const QSettings &settings);
