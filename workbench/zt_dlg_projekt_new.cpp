/*
 * Collects the values of a new project, or shows those of an existing one in property mode. Data
 * passes through the public members: showEvent() copies them into the fields,
 * on_buttonBox_accepted() copies the fields back, and the caller reads them after result 1. The
 * mode therefore has to be chosen, and the members filled, before the dialog is shown. In new mode
 * the chosen template also supplies the comment, and the name is checked before the dialog ends.
 */
#include "workbench/zt_dlg_projekt_new.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "model/zt_project.h"
#include "resources/zt_resources.h"
#include "shell/zt_dlg_settings.h"
#include "store/zt_database.h"
#include "tarno_valis_common/zt_dialog_fit.h"
#include "ui_zt_dlg_projekt_new.h"
#include "workbench/zt_project_files.h"
#include "workbench/zt_project_host.h"

namespace {

// Organisation, application and keys under which the two change-mark options are remembered
// between runs.
const char k_new_org[] = "tarnovalis-V2";
const char k_new_app[] = "Global";
const char k_new_key_clock[] = "m_mark_project_changed_on_clock";
const char k_new_key_scene[] = "m_mark_project_changed_on_scene";

} // namespace

CZT_Dlg_Projekt_New::CZT_Dlg_Projekt_New(QWidget *parent, ZT_Project_Host *host)
    : QDialog(parent), ui(new Ui::CZT_Dlg_Projekt_New), m_host(host ? host : ZT_Project_Host::program())
{
    zt_init_icon_resources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QSettings s{QLatin1String(k_new_org), QLatin1String(k_new_app)};
    zt_narrow_settings_file(s);
    // Any number other than 0 counts as on and becomes 1; a missing key counts as off. The values
    // go into the members only, so a caller can still replace them before showEvent() sets the
    // checkboxes.
    m_mark_project_changed_on_clock = s.value(QLatin1String(k_new_key_clock), 0).toInt() ? 1 : 0;
    m_mark_project_changed_on_scene = s.value(QLatin1String(k_new_key_scene), 0).toInt() ? 1 : 0;
    set_new_mode();
    zt_keep_dialog_fitted(this);
}

CZT_Dlg_Projekt_New::~CZT_Dlg_Projekt_New()
{
    delete ui;
}

void CZT_Dlg_Projekt_New::set_new_mode()
{
    // m_mode is false for a new project and true for property mode. Here the template is offered
    // and the ID hidden; set_property_mode() does the reverse.
    m_mode = false;
    ui->m_groupBox_Vorlage->setVisible(true);
    ui->m_groupBox_projekt_id->setVisible(false);
}

ZT_New_Project CZT_Dlg_Projekt_New::new_project() const
{
    // The name is not passed on by itself, since it is already part of the path. The template path
    // is set only by an accepted run in new mode.
    ZT_New_Project values;
    values.path = m_str_path;
    values.template_path = m_str_template_path;
    values.comment = m_str_comment;
    values.mark_on_clock = m_mark_project_changed_on_clock;
    values.mark_on_scene = m_mark_project_changed_on_scene;
    return values;
}

void CZT_Dlg_Projekt_New::set_property_mode()
{
    m_mode = true;
    ui->m_groupBox_Vorlage->setVisible(false);
    ui->m_groupBox_projekt_id->setVisible(true);
}

QString CZT_Dlg_Projekt_New::template_folder() const
{
    // Appended without a separator, so install_folder() has to end with a slash.
    return m_host->install_folder() + QLatin1String("template/project/");
}

void CZT_Dlg_Projekt_New::showEvent(QShowEvent *event)
{
    // A name that differs from the field's text also runs on_m_edit_name_textChanged(), which sets
    // path and colour in new mode.
    ui->m_edit_name->setText(m_str_name);
    ui->m_edit_comment->setPlainText(m_str_comment);
    ui->m_lineEdit_projekt_id->setText(m_str_projekt_id);
    ui->m_checkbox_mark_project_changed_on_clock->setChecked(m_mark_project_changed_on_clock != 0);
    ui->m_checkbox_mark_project_changed_on_scene->setChecked(m_mark_project_changed_on_scene != 0);

    // Shown in lower case; each entry keeps its file's own name for the path.
    const QSignalBlocker block(ui->m_combo_template);
    // The blocker above stays active to the end of the function. Without it, clearing and filling
    // the list would run the combo's slot and read a template in between.
    ui->m_combo_template->clear();
    const QDir dir(template_folder());
    const QStringList files = dir.entryList({QStringLiteral("*.ztp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files)
        ui->m_combo_template->addItem(zt_project_base_name(file).toLower(), file);
    if (ui->m_combo_template->count() > 0) {
        ui->m_combo_template->setCurrentIndex(0);
        // With the signals blocked the first template has to be shown by hand; its comment
        // replaces the one set above. In property mode this is left out, so that the project's own
        // comment and ID stay in the fields.
        if (!m_mode)
            show_template_info(ui->m_combo_template->itemData(0).toString());
    }
    QDialog::showEvent(event);
}

void CZT_Dlg_Projekt_New::on_m_edit_name_textChanged(const QString &text)
{
    if (m_mode)
        return;
    // The path follows each change of the name. Red means that a file of this name exists, green
    // that it does not; the colour is a hint and does not keep the user from accepting.
    m_str_path = m_host->working_folder() + text + QLatin1String(".ztp");
    ui->m_edit_name->setStyleSheet(QFileInfo::exists(m_str_path) ? QStringLiteral("background-color: red;")
                                                                  : QStringLiteral("background-color: green;"));
}

void CZT_Dlg_Projekt_New::on_m_combo_template_currentIndexChanged(const QString &)
{
    // In property mode a template must not overwrite the fields of the existing project.
    if (m_mode)
        return;
    show_template_info(ui->m_combo_template->currentData().toString());
}

void CZT_Dlg_Projekt_New::show_template_info(const QString &name)
{
    if (name.isEmpty())
        return;
    QString file = name;
    // A name with a dot is taken as a complete file name, others get the extension: "haus" is read
    // as "haus.ztp".
    if (!file.contains(QLatin1Char('.')))
        file += QLatin1String(".ztp");
    ZT_Database db;
    // If the template cannot be opened or its record cannot be read, the fields keep their
    // contents.
    if (!db.open(QFile::encodeName(template_folder() + file), false))
        return;
    ZT_Project project;
    if (db.read_record("ZT_PROJECT", project)) {
        ui->m_edit_comment->setPlainText(QString::fromUtf8(project.m_str_comment));
        ui->m_lineEdit_projekt_id->setText(QString::fromUtf8(project.m_str_gud));
    }
    db.close();
}

void CZT_Dlg_Projekt_New::on_m_toolButton_new_id_clicked()
{
    // The new ID stands only in the field at first; it reaches m_str_projekt_id when the dialog is
    // accepted.
    ui->m_lineEdit_projekt_id->setText(QString::fromUtf8(zt_new_project_guid()));
}

QString CZT_Dlg_Projekt_New::chosen_template_path() const
{
    // The list shows lower-case names, so the path is taken from the entry's data, which keeps the
    // file's own spelling. This matters on file systems that distinguish case.
    const QString file = ui->m_combo_template->currentData().toString();
    if (!file.isEmpty())
        return template_folder() + file;
    return template_folder() + ui->m_combo_template->currentText() + QLatin1String(".ztp");
}

void CZT_Dlg_Projekt_New::on_buttonBox_accepted()
{
    m_str_name = ui->m_edit_name->text();
    // The path is built again from the final text, because the slot for the name field does not
    // set it in property mode.
    m_str_path = m_host->working_folder() + m_str_name + QLatin1String(".ztp");
    m_str_comment = ui->m_edit_comment->toPlainText();
    m_str_projekt_id = ui->m_lineEdit_projekt_id->text();
    m_mark_project_changed_on_clock = ui->m_checkbox_mark_project_changed_on_clock->isChecked() ? 1 : 0;
    m_mark_project_changed_on_scene = ui->m_checkbox_mark_project_changed_on_scene->isChecked() ? 1 : 0;
    {
        // The options are stored at each OK, in both modes and before the name is checked, and
        // serve as defaults for the next dialog.
        QSettings s{QLatin1String(k_new_org), QLatin1String(k_new_app)};
        zt_keep_settings_private(s);
        s.setValue(QLatin1String(k_new_key_clock), m_mark_project_changed_on_clock);
        s.setValue(QLatin1String(k_new_key_scene), m_mark_project_changed_on_scene);
        s.sync();
        zt_keep_settings_private(s);
    }
    if (!m_mode) {
        QString name;
        const ZT_Name_Read read = zt_read_project_name(m_str_name, false, &name);
        // A refused name keeps the dialog open with the cursor in the name field; done(1) is not
        // reached, so the caller sees no result yet.
        if (read != ZT_Name_Read::ok) {
            m_host->notice(this, zt_name_refusal(read));
            ui->m_edit_name->setFocus();
            return;
        }
        m_str_template_path = chosen_template_path();
    }
    done(1);
}

void CZT_Dlg_Projekt_New::on_buttonBox_rejected()
{
    // m_str_path may already have changed while the user typed, so callers must not use the
    // members unless the result is 1.
    done(0);
}
