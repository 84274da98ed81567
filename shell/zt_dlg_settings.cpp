/*
 * Moves the program's options between three places: the stored settings, the member values and the
 * form. Loading and saving connect store and values, fill_form and exchange_form connect values
 * and form, and the form may not exist yet, so code that touches its widgets depends on
 * m_form_made. OK runs the way back: form to values, values to store. The same class starts the
 * version check through its network manager and keeps window layouts in settings files of their
 * own. Settings files are narrowed to their owner around writes and before reads.
 */
#include "shell/zt_dlg_settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>

#include "shell/zt_forgel_main.h"
#include "shell/zt_program_folders.h"
#include "shell/zt_version_check.h"
#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_dialog_fit.h"
#include "ui_zt_dlg_settings.h"

#include <fcntl.h>
#include <unistd.h>

CZT_Dlg_Settings *g_settings = nullptr;
const char CZT_Dlg_Settings::k_default_longitude[] = "16.373819";
const char CZT_Dlg_Settings::k_default_latitude[] = "48.208176";
void (*g_workbench_local_help)(const QString &page) = nullptr;

namespace {
const char k_settings_org[] = "tarnovalis-V2";
const char k_app[] = "Common";

// The default stands in only for a missing key. A stored text that is no number comes back as 0,
// not as the default.
uint32_t read_uint(QSettings &s, const char *key, uint32_t def)
{
    return s.value(QLatin1String(key), def).toUInt();
}

// A key stored with an empty text stays empty; only a missing key gets the default.
QString read_text(QSettings &s, const char *key, const QString &def)
{
    return s.value(QLatin1String(key), def).toString();
}
} // namespace

CZT_Dlg_Settings::CZT_Dlg_Settings(QWidget *parent, bool form_at_once)
    : QDialog(parent), ui(new Ui::CZT_Dlg_Settings)
{
    // The values come first, since both the form and the version check below depend on them.
    load_settings();
    if (form_at_once)
        ensure_form();

    m_nam = new QNetworkAccessManager;
    // Connected before the first check starts, so that its reply finds the slot.
    connect(m_nam, &QNetworkAccessManager::finished, this, &CZT_Dlg_Settings::slot_downloadFinished);
    if (m_check_version_)
        slot_check_version();
}

CZT_Dlg_Settings::~CZT_Dlg_Settings()
{
    // Made without a parent, so no parent object deletes it.
    delete m_nam;
    delete ui;
    // Another instance may be the program-wide one; deleting this one must then leave the pointer
    // alone.
    if (g_settings == this)
        g_settings = nullptr;
}

// Callers append names directly to the result: "/data" becomes "/data/", and with "archiv/" after
// it "/data/archiv/".
QString CZT_Dlg_Settings::with_trailing_separator(const QString &folder)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

// arg() with plain %1 writes a decimal point whatever the locale, so a factor typed as "1,25" is
// shown as "1.25" when the form is filled again.
QString CZT_Dlg_Settings::format_font_factor(double factor)
{
    return QStringLiteral("%1").arg(factor, 0, 'g', 6);
}

// Every comma becomes a point before the conversion: " 1,25" gives 1.25. A text with a thousands
// mark such as "1.234,5" turns into "1.234.5", which is no number, and gives 0.
double CZT_Dlg_Settings::parse_font_factor(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.trimmed().toDouble();
}

// Replaces the values only; a form that already exists shows them after exchange_form(false). The
// keys have to match those in save_settings letter by letter, or an option falls back to its
// default at the next start.
void CZT_Dlg_Settings::load_settings()
{
    QSettings s{QLatin1String(k_settings_org), QLatin1String(k_app)};
    zt_narrow_settings_file(s);
    // Read before the others because further defaults build on it: with "/data/" the archive
    // folders default to "/data/archiv/" and the last project to "/data/app_demo.ztp".
    m_str_working_dir__ = with_trailing_separator(
        read_text(s, "m_str_working_dir__", QString::fromUtf8(g_default_project_folder)));
    const QString archiv = m_str_working_dir__ + QLatin1String("archiv/");
    m_str_last_archiv_dir_to = read_text(s, "m_str_last_archiv_dir_to", archiv);
    m_str_last_archiv_dir_from = read_text(s, "m_str_last_archiv_dir_from", archiv);
    m_open_last_project_1 = read_uint(s, "m_open_last_project_1", 0);
    m_experimentell_ = read_uint(s, "m_experimentell_", 1);
    m_autosave_ = read_uint(s, "m_autosave_", 30);
    m_history = read_uint(s, "m_history", 10);
    m_check_version_ = read_uint(s, "m_check_version_", 1);
    m_str_last_project = read_text(s, "m_str_last_project", m_str_working_dir__ + QLatin1String("app_demo.ztp"));
    m_str_last_esf_import_dir = read_text(s, "m_str_last_esf_import_dir", QString());
    m_str_last_image_import_dir = read_text(s, "m_str_last_image_import_dir", QString());
    m_raster_move___ = read_uint(s, "m_raster_move___", 8);
    m_raster_view___ = read_uint(s, "m_raster_view___", 16);
    m_last_orientation = read_uint(s, "m_last_orientation", 2);
    m_raster_on_gui = read_uint(s, "m_raster_on_gui", 1);
    m_raster_on_logic = read_uint(s, "m_raster_on_logic", 1);
    m_diag_max_rows = read_uint(s, "m_diag_max_rows", 200);
    m_toolbar_on_off_state = read_uint(s, "m_toolbar_on_off_state", 1);
    m_warning_schweiz = read_uint(s, "m_warning_schweiz", 1);
    m_app_font_factor__ = s.value(QStringLiteral("m_app_font_factor__"), 1.0).toDouble();
    _m_app_full_screen = read_uint(s, "_m_app_full_screen", 0);
    m_app_show_toolbar_ver = read_uint(s, "m_app_show_toolbar_ver", 1);
    m_app_show_toolbar_hor = read_uint(s, "m_app_show_toolbar_hor", 0);
    m_app_stay_active = read_uint(s, "m_app_stay_active", 1);
    m_app_netvar_update_in_background = read_uint(s, "m_app_netvar_update_in_background", 1);
    m_app_str_last_guid = read_text(s, "m_app_str_last_guid", QString());
    m_last_view = read_uint(s, "m_last_view", 0);
    m_show_can_esd = read_uint(s, "m_show_can_esd", 0);
    m_allow_program_start = read_uint(s, "m_allow_program_start", 0);
    m_str_default_longitude = read_text(s, "m_str_default_longitude", QLatin1String(k_default_longitude));
    m_str_default_latitude = read_text(s, "m_str_default_latitude", QLatin1String(k_default_latitude));
    m_str_mail_recipient = read_text(s, "m_str_mail_recipient", QString());
    m_str_panel_password = read_text(s, "m_str_panel_password", QString());
}

void zt_keep_settings_private(const QSettings &settings)
{
    // In other formats fileName() need not be one of these plain files, so nothing is touched.
    if (settings.format() != QSettings::NativeFormat && settings.format() != QSettings::IniFormat)
        return;
    const QString name = settings.fileName();
    if (name.isEmpty())
        return;
    if (!QFileInfo::exists(name)) {
        // Born private: the writer keeps the modes of the file it replaces.
        QDir().mkpath(QFileInfo(name).absolutePath());
        // O_EXCL lets the call fail if the file has appeared since the check above. That is no
        // loss, because the permissions are set below in either case; the descriptor serves only
        // to create the empty file.
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    }
    // Also reached for a file that existed before, whose modes may be wider.
    QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void zt_narrow_settings_file(const QSettings &settings)
{
    if (settings.format() != QSettings::NativeFormat && settings.format() != QSettings::IniFormat)
        return;
    const QString name = settings.fileName();
    if (name.isEmpty() || !QFileInfo::exists(name))
        return;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Changes the file only if group or others hold a right: mode 0640 has the group's read bit
    // and becomes 0600, while 0600 or 0400 gives no match and stays as it is.
    if (QFile::permissions(name) & others)
        QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Writes the values as they stand and does not look at the form, so edits have to be fetched with
// exchange_form(true) first.
void CZT_Dlg_Settings::save_settings()
{
    QSettings s{QLatin1String(k_settings_org), QLatin1String(k_app)};
    zt_keep_settings_private(s);
    auto put = [&s](const char *key, const QVariant &v) { s.setValue(QLatin1String(key), v); };
    put("m_str_working_dir__", m_str_working_dir__);
    put("m_str_last_archiv_dir_to", m_str_last_archiv_dir_to);
    put("m_str_last_archiv_dir_from", m_str_last_archiv_dir_from);
    put("m_open_last_project_1", m_open_last_project_1);
    put("m_experimentell_", m_experimentell_);
    put("m_autosave_", m_autosave_);
    put("m_history", m_history);
    put("m_check_version_", m_check_version_);
    put("m_str_last_project", m_str_last_project);
    put("m_str_last_esf_import_dir", m_str_last_esf_import_dir);
    put("m_str_last_image_import_dir", m_str_last_image_import_dir);
    put("m_raster_move___", m_raster_move___);
    put("m_raster_view___", m_raster_view___);
    put("m_last_orientation", m_last_orientation);
    put("m_raster_on_gui", m_raster_on_gui);
    put("m_raster_on_logic", m_raster_on_logic);
    put("m_diag_max_rows", m_diag_max_rows);
    put("m_toolbar_on_off_state", m_toolbar_on_off_state);
    put("m_warning_schweiz", m_warning_schweiz);
    put("m_app_font_factor__", m_app_font_factor__);
    put("_m_app_full_screen", _m_app_full_screen);
    put("m_app_show_toolbar_ver", m_app_show_toolbar_ver);
    put("m_app_show_toolbar_hor", m_app_show_toolbar_hor);
    put("m_app_stay_active", m_app_stay_active);
    put("m_app_netvar_update_in_background", m_app_netvar_update_in_background);
    put("m_app_str_last_guid", m_app_str_last_guid);
    put("m_last_view", m_last_view);
    put("m_show_can_esd", m_show_can_esd);
    put("m_allow_program_start", m_allow_program_start);
    put("m_str_default_longitude", m_str_default_longitude);
    put("m_str_default_latitude", m_str_default_latitude);
    put("m_str_mail_recipient", m_str_mail_recipient);
    put("m_str_panel_password", m_str_panel_password);
    // Writes now instead of when s is destroyed, so that the call below meets the finished file.
    s.sync();
    zt_keep_settings_private(s);
}

// Needs the widgets, so it may run only after setupUi. Values without a widget here, such as the
// last project, are changed elsewhere and pass through the dialog untouched.
void CZT_Dlg_Settings::fill_form()
{
    ui->m_edit_working_dir->setText(m_str_working_dir__);
    ui->m_checkbox_open_last_project->setChecked(m_open_last_project_1 != 0);
    ui->m_checkbox_experiementell->setChecked(m_experimentell_ != 0);
    // The limit comes before the cast: a stored 4294967295 would otherwise turn into -1. It
    // becomes 2147483647, which the spin box then cuts to its own maximum.
    ui->m_spinBox_autosave->setValue(int(qMin<uint32_t>(m_autosave_, INT32_MAX)));
    ui->m_spinBox_history->setValue(int(qMin<uint32_t>(m_history, INT32_MAX)));
    ui->m_checkbox_check_version_dev->setChecked(m_check_version_ != 0);
    ui->m_checkbox_check_version_app->setChecked(m_check_version_ != 0);
    ui->m_spinBox_raster_move->setValue(int(qMin<uint32_t>(m_raster_move___, INT32_MAX)));
    ui->m_spinBox_raster_view->setValue(int(qMin<uint32_t>(m_raster_view___, INT32_MAX)));
    ui->m_spinBox_diag_max_tgm->setValue(int(qMin<uint32_t>(m_diag_max_rows, INT32_MAX)));
    ui->m_lineEdit_factor_font->setText(format_font_factor(m_app_font_factor__));
    ui->m_checkBox_Fullscreen->setChecked(_m_app_full_screen != 0);
    ui->m_checkBox_ShowToolbar_Ver->setChecked(m_app_show_toolbar_ver != 0);
    ui->m_checkBox_ShowToolbar_Hor->setChecked(m_app_show_toolbar_hor != 0);
    ui->m_checkBox_Stay_Active->setChecked(m_app_stay_active != 0);
    ui->m_checkbox_update_in_background->setChecked(m_app_netvar_update_in_background != 0);
    ui->m_checkBox_allow_program_start->setChecked(m_allow_program_start != 0);
    ui->m_lineEdit_longitude->setText(m_str_default_longitude);
    ui->m_lineEdit_latitude->setText(m_str_default_latitude);
    ui->m_lineEdit_mail_recipient->setText(m_str_mail_recipient);
    ui->m_lineEdit_panel_password->setText(m_str_panel_password);
}

void CZT_Dlg_Settings::ensure_form()
{
    if (m_form_made)
        return;
    // Set before the work, so that a nested call returns instead of building the widgets a second
    // time.
    m_form_made = true;
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    fill_form();
    if (g_app_mode) {
        // removeTab takes the page out of view but does not delete it, so fill_form and
        // exchange_form can still use its controls. Each index is looked up just before its
        // removal, since the first removal may shift the second page.
        ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(ui->tab_allgemein));
        ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(ui->tab_diagnose));
    }
    ui->m_tabWidget->setCurrentIndex(0);
    zt_keep_dialog_fitted(this);
}

// show() and exec() both come through here, so the form is ready whichever way the dialog is
// opened. Hiding a dialog that was never shown builds nothing.
void CZT_Dlg_Settings::setVisible(bool visible)
{
    if (visible)
        ensure_form();
    QDialog::setVisible(visible);
}

void CZT_Dlg_Settings::exchange_form(bool to_settings)
{
    if (!to_settings) {
        // ensure_form fills a new form itself, so fill_form is needed only for one that exists.
        if (m_form_made)
            fill_form();
        else
            ensure_form();
        return;
    }
    if (!m_form_made)
        return;
    m_str_working_dir__ = with_trailing_separator(ui->m_edit_working_dir->text());
    m_open_last_project_1 = ui->m_checkbox_open_last_project->isChecked() ? 1 : 0;
    m_experimentell_ = ui->m_checkbox_experiementell->isChecked() ? 1 : 0;
    m_autosave_ = uint32_t(ui->m_spinBox_autosave->value());
    m_history = uint32_t(ui->m_spinBox_history->value());
    // Both boxes were filled from the same value, but the user's change is in the one for the
    // running mode. Reading the other would bring back the old value.
    m_check_version_ =
        (g_app_mode ? ui->m_checkbox_check_version_app : ui->m_checkbox_check_version_dev)->isChecked() ? 1 : 0;
    m_raster_move___ = uint32_t(ui->m_spinBox_raster_move->value());
    m_raster_view___ = uint32_t(ui->m_spinBox_raster_view->value());
    m_diag_max_rows = uint32_t(ui->m_spinBox_diag_max_tgm->value());
    m_app_font_factor__ = parse_font_factor(ui->m_lineEdit_factor_font->text());
    _m_app_full_screen = ui->m_checkBox_Fullscreen->isChecked() ? 1 : 0;
    m_app_show_toolbar_ver = ui->m_checkBox_ShowToolbar_Ver->isChecked() ? 1 : 0;
    m_app_show_toolbar_hor = ui->m_checkBox_ShowToolbar_Hor->isChecked() ? 1 : 0;
    m_app_stay_active = ui->m_checkBox_Stay_Active->isChecked() ? 1 : 0;
    m_app_netvar_update_in_background = ui->m_checkbox_update_in_background->isChecked() ? 1 : 0;
    m_allow_program_start = ui->m_checkBox_allow_program_start->isChecked() ? 1 : 0;
    m_str_default_longitude = ui->m_lineEdit_longitude->text().trimmed();
    m_str_default_latitude = ui->m_lineEdit_latitude->text().trimmed();
    m_str_mail_recipient = ui->m_lineEdit_mail_recipient->text().trimmed();
    // Taken as typed, unlike the texts above: spaces at either end may belong to a password.
    m_str_panel_password = ui->m_lineEdit_panel_password->text();
}

// setupUi connects slots named on_<object>_<signal> by that name, so renaming the widget or the
// slot silently cuts the connection. The same holds for the other slots of this pattern.
void CZT_Dlg_Settings::on_buttonBox_accepted()
{
    // Values first, so that whoever handles finished() sees the new ones.
    exchange_form(true);
    save_settings();
    accept();
}

void CZT_Dlg_Settings::on_buttonBox_rejected() {}

QString CZT_Dlg_Settings::choose_folder(const QString &title, const QString &start)
{
    return QFileDialog::getExistingDirectory(this, title, start, QFileDialog::ShowDirsOnly);
}

void CZT_Dlg_Settings::on_toolButton_selWorkingDit_clicked()
{
    const QString folder = choose_folder(tr("%1 Projekt").arg(QStringLiteral("tarnovalis")), m_str_working_dir__);
    // Has to return before the next step, as with_trailing_separator would turn an empty text into
    // "/".
    if (folder.isEmpty())
        return;
    m_str_working_dir__ = with_trailing_separator(folder);
    exchange_form(false);
}

void CZT_Dlg_Settings::show_notice(const QString &text)
{
    // The casts give both branches one type, which the conditional operator needs.
    QWidget *parent = g_main_window ? static_cast<QWidget *>(g_main_window) : static_cast<QWidget *>(this);
    QMessageBox::information(parent, QStringLiteral("tarnovalis"), text, QMessageBox::Ok);
}

void CZT_Dlg_Settings::restart_notice()
{
    show_notice(tr("Wichtig: Nach Änderung dieser Option ist ein Neustart der Anwednung notwendig."));
}

// clicked() comes after the box has changed, so isChecked() is the new state. It comes from the
// user only: setChecked in fill_form does not raise it and so starts no check.
void CZT_Dlg_Settings::on_m_checkbox_check_version_dev_clicked()
{
    if (ui->m_checkbox_check_version_dev->isChecked())
        slot_check_version();
}

void CZT_Dlg_Settings::on_m_checkbox_check_version_app_clicked()
{
    if (ui->m_checkbox_check_version_app->isChecked())
        slot_check_version();
}

// Shown on switching on as well as off, since either change needs the restart.
void CZT_Dlg_Settings::on_m_checkBox_Fullscreen_clicked()
{
    show_notice(tr("Mit dieser Option wird das Hauptmenü nur mehr mit einem Doppelklick auf einen freien Bereich "
                   "der Visulalisierung angezeigt!\n\nNach Änderung der Einstellung ist ein Neustart der Anwendung "
                   "notwendig."));
}

void CZT_Dlg_Settings::on_m_checkbox_experiementell_clicked()
{
    restart_notice();
}

void CZT_Dlg_Settings::on_m_checkBox_ShowToolbar_Ver_clicked()
{
    restart_notice();
}

void CZT_Dlg_Settings::on_m_checkBox_ShowToolbar_Hor_clicked()
{
    restart_notice();
}

void CZT_Dlg_Settings::keyReleaseEvent(QKeyEvent *event)
{
    // Both pointers are tested because without a workbench there is no help page to show.
    if (event->key() == Qt::Key_F1 && g_forgel_window && g_workbench_local_help)
        g_workbench_local_help(QStringLiteral("data_html/zt_forgel/zt-forgel-settings.html"));
}

void CZT_Dlg_Settings::showEvent(QShowEvent *) {}

// Only starts the check; the answer arrives later, through the manager's finished signal, in
// slot_downloadFinished.
void CZT_Dlg_Settings::slot_check_version()
{
    zt_version_check_start(m_nam);
}

// The manager raises finished for every request made through it, including those of code that got
// it from network_access_manager(), so each of these replies passes through here too.
void CZT_Dlg_Settings::slot_downloadFinished(QNetworkReply *data)
{
    if (!data)
        return;
    QWidget *parent = g_main_window ? static_cast<QWidget *>(g_main_window) : static_cast<QWidget *>(this);
    zt_version_check_finished(data, parent);
}

// Uses none of the option values: the organisation name alone selects the file, which keeps the
// layouts of different programs apart.
void CZT_Dlg_Settings::save_geometry(const QString &organisation, QWidget *window)
{
    QSettings s(organisation, QStringLiteral("ViewState"));
    zt_keep_settings_private(s);
    s.setValue(QStringLiteral("_geometry"), window->saveGeometry());
    s.sync();
    zt_keep_settings_private(s);
}

void CZT_Dlg_Settings::restore_geometry(const QString &organisation, QWidget *window)
{
    QSettings s(organisation, QStringLiteral("ViewState"));
    zt_narrow_settings_file(s);
    // With nothing stored yet the array is empty; restoreGeometry then returns false and the
    // window keeps its place and size.
    window->restoreGeometry(s.value(QStringLiteral("_geometry")).toByteArray());
    s.sync();
}

void CZT_Dlg_Settings::save_window_state(const QString &organisation, QMainWindow *window, int view)
{
    // The view number is part of the file name, so each view has a layout of its own: view 2 uses
    // "_ViewState_2". Restoring has to build the same name.
    QSettings s(organisation, QStringLiteral("_ViewState_%1").arg(view));
    zt_keep_settings_private(s);
    s.setValue(QStringLiteral("_windowState"), window->saveState(0));
    s.sync();
    zt_keep_settings_private(s);
}

void CZT_Dlg_Settings::restore_window_state(const QString &organisation, QMainWindow *window, int view)
{
    QSettings s(organisation, QStringLiteral("_ViewState_%1").arg(view));
    zt_narrow_settings_file(s);
    // The 0 is the state version and has to equal the one given to saveState, or Qt refuses the
    // data. Toolbars and docks are found by object name, so they have to exist and be named before
    // this call.
    window->restoreState(s.value(QStringLiteral("_windowState")).toByteArray(), 0);
    s.sync();
}
