/*
 * Lets the user pick, search and manage the project files of the host's working folder.
 * fill_tree() lists files by name and path; a 100 ms timer then reads one file per tick and adds
 * date, comment, name and ID to its row. Rename, copy, delete and copying to the archive work on
 * the tree's current item and take the file from its k_col_path text, so that column must stay in
 * step with the disk. Choosing a project sets m_str_path before done(1), and the caller reads the
 * path after the dialog has ended.
 */
#include "workbench/zt_dlg_project_open.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTimerEvent>

#include "model/zt_project.h"
#include "resources/zt_resources.h"
#include "store/zt_database.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_dialog_fit.h"
#include "ui_zt_dlg_project_open.h"
#include "workbench/zt_dlg_projekt_new.h"
#include "workbench/zt_project_files.h"
#include "workbench/zt_project_host.h"

namespace {

const char k_open_icon_project[] = ":/images/icons/disk_1.png";
const char k_open_icon_star[] = ":/images/icons/stern6.png";
const char k_open_icon_backup[] = ":/images/icons/redo.png";
const char k_open_help_page[] = "data_html/zt_forgel/zt-forgel-project.html";
// Characters of a project comment kept for the tree. The three dots come on top, so a cut comment
// is 27 characters long.
const int k_open_comment_max = 24;

// Context menu entries, by their numbers.
enum Open_Menu_Entry { k_menu_new = 1, k_menu_rename = 2, k_menu_copy = 3, k_menu_delete = 4,
                       k_menu_from_archive = 10, k_menu_to_archive = 11 };

// ".ztp." and the number at the end of a backup name, or -1.
int open_backup_suffix_at(const QString &text)
{
    // The pattern takes 0 to 99 without a leading zero, and the test below drops 50 to 99. For
    // example "haus.ztp.12" gives 4, the position of the dot before ztp, while "haus.ztp.50" and
    // "haus.ztp.07" give -1. The match is case-sensitive, which is why move_backups_to_history()
    // passes a lower-case name.
    static const QRegularExpression re(QStringLiteral("\\.ztp\\.(0|[1-9][0-9]?)$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch() || m.captured(1).toInt() > 49)
        return -1;
    return m.capturedStart(0);
}

} // namespace

// The host is stored but not owned: it has to outlive the dialog, and the destructor deletes only
// ui.
CZT_Dlg_Project_Open::CZT_Dlg_Project_Open(QWidget *parent, ZT_Project_Host *host)
    : QDialog(parent), ui(new Ui::CZT_Dlg_Project_Open), m_host(host ? host : ZT_Project_Host::program())
{
    zt_init_icon_resources();
    // setupUi() also connects the slots named on_object_signal by that name. Renaming such a slot,
    // or its widget in the form, cuts the connection without a compile error.
    ui->setupUi(this);
    // The title bar gets no close button, so the dialog is meant to end through its own buttons,
    // each with its own result.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui->m_treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    // This slot's name does not follow the on_object_signal pattern, so it needs a connection of
    // its own.
    connect(ui->m_treeWidget, &QTreeWidget::customContextMenuRequested, this,
            &CZT_Dlg_Project_Open::slot_tree_customContextMenuRequested);
    // Runs before fill_tree(), so that backups moved just now can already be listed from the
    // history folder.
    move_backups_to_history();
    fill_tree();
    ui->m_treeWidget->setColumnHidden(k_col_guid, true);
    // One file per tick keeps the dialog usable while the details come in: 30 projects need about
    // 3 seconds.
    m_timer.start(100, Qt::CoarseTimer, this);
    zt_keep_dialog_fitted(this);
}

CZT_Dlg_Project_Open::~CZT_Dlg_Project_Open()
{
    delete ui;
}

bool CZT_Dlg_Project_Open::is_backup(const QString &text)
{
    // Position 0 counts as well: it means that the text consists of the suffix alone.
    return open_backup_suffix_at(text) >= 0;
}

// The backup suffix is replaced first, because removing ".ztp" alone would leave the number
// behind. "haus.ztp.3" becomes "haus_backup" and "haus.ztp" becomes "haus".
QString CZT_Dlg_Project_Open::proposal(const QString &file_name)
{
    QString p = file_name;
    const int at = open_backup_suffix_at(p);
    if (at >= 0)
        p = p.left(at) + QLatin1String("_backup");
    // Removes each ".ztp" in the name, not just one at the end.
    p.remove(QLatin1String(".ztp"));
    return p;
}

QString CZT_Dlg_Project_Open::history_folder() const
{
    // The name is appended without a separator, so working_folder() has to end with a slash. The
    // same holds wherever a file name is added to it in this dialog.
    return m_host->working_folder() + QLatin1String("history");
}

QString CZT_Dlg_Project_Open::project_filter() const
{
    return tr("%1 Projekt (*.ztp)").arg(QStringLiteral("tarnovalis"));
}

void CZT_Dlg_Project_Open::move_backups_to_history()
{
    // The folder's existence is the mark that the move has been done. Once it is there, later
    // starts return here and leave backups in the working folder alone.
    const QString history = history_folder();
    if (QFileInfo::exists(history))
        return;
    if (!QDir().mkpath(history))
        return;
    const QDir working(m_host->working_folder());
    for (const QString &name : working.entryList(QDir::Files)) {
        // The lower-case name serves for the suffix test and as the name in the history folder:
        // "Haus.ZTP.3" is stored as "haus.ztp.3". The source is still addressed by its own
        // spelling.
        const QString lower = name.toLower();
        if (!is_backup(lower))
            continue;
        // The original is removed only after a successful copy. QFile::copy() does not overwrite,
        // so if two names differ only in case, the second one stays in the working folder.
        if (QFile::copy(working.filePath(name), history + QLatin1Char('/') + lower))
            QFile::remove(working.filePath(name));
    }
}

void CZT_Dlg_Project_Open::fill_tree()
{
    QTreeWidget *tree = ui->m_treeWidget;
    // clear() deletes the items, so an item pointer taken before a call of fill_tree() must not be
    // used after it.
    tree->clear();
    // The open and the last project are compared by file name alone, so a project of the same name
    // from another folder also gives its star to the row here.
    const QString current = QFileInfo(m_host->open_project_path()).fileName();
    const QString last = QFileInfo(m_host->last_project()).fileName();
    QTreeWidgetItem *remembered = nullptr;

    // cleanPath() drops a trailing slash, so the slash added for each row does not appear twice.
    const QString working = QDir::cleanPath(m_host->working_folder());
    const QStringList files = QDir(working).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : files) {
        // Backups such as "haus.ztp.3" do not end in ".ztp" and are passed over here; they are
        // listed from the history folder below.
        if (!name.endsWith(QLatin1String(".ztp")))
            continue;
        auto *item = new QTreeWidgetItem(k_item_project);
        item->setText(k_col_file, name);
        item->setText(k_col_path, working + QLatin1Char('/') + name);
        // The isEmpty() tests come first because either path can be unset. If the open and the
        // last project are two different files, both get the star and the later one in the listing
        // becomes the current row.
        const bool star = (!current.isEmpty() && name == current) || (!last.isEmpty() && name == last);
        item->setIcon(k_col_file, QIcon(QLatin1String(star ? k_open_icon_star : k_open_icon_project)));
        if (star)
            remembered = item;
        tree->addTopLevelItem(item);
    }
    if (ui->m_checkBox_show_backup->isChecked()) {
        const QString history = QDir::cleanPath(history_folder());
        for (const QString &name : QDir(history).entryList(QDir::Files)) {
            auto *item = new QTreeWidgetItem(k_item_backup);
            item->setText(k_col_file, name);
            item->setText(k_col_path, history + QLatin1Char('/') + name);
            item->setIcon(k_col_file, QIcon(QLatin1String(k_open_icon_backup)));
            tree->addTopLevelItem(item);
        }
    }
    for (int c = 0; c < tree->columnCount(); ++c)
        tree->resizeColumnToContents(c);
    // Projects and backups were added one group after the other; sorting by file name brings a
    // project and its backups together.
    tree->sortItems(k_col_file, Qt::AscendingOrder);
    // The current item is what OK, rename, copy and delete work on, so preselecting it lets the
    // user confirm at once.
    if (remembered)
        tree->setCurrentItem(remembered);
    ui->m_edit_find->setFocus();
    // The new rows hold no details yet, so the timer has to start again at the first one.
    m_metadata_cursor = 0;
}

// Fills the detail columns of one row from the ZT_PROJECT record inside its file. If the file
// cannot be opened or the record cannot be read, the row keeps its previous texts. The database is
// closed on each path after a successful open.
void CZT_Dlg_Project_Open::read_project_info(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const QString path = item->text(k_col_path);
    ZT_Database db;
    if (!db.open(QFile::encodeName(path), false))
        return;
    ZT_Project project;
    if (!db.read_record("ZT_PROJECT", project)) {
        db.close();
        return;
    }
    const QString format = QStringLiteral("yyyy.MM.dd hh:mm:ss");
    // A backup shows the time of its file, a project the modification time kept in its record, in
    // seconds since 1970.
    if (is_backup(path))
        item->setText(k_col_date, QFileInfo(path).lastModified().toString(format));
    else
        item->setText(k_col_date, QDateTime::fromSecsSinceEpoch(qint64(project.m_tm_modified)).toString(format));
    QString comment = QString::fromUtf8(project.m_str_comment);
    // A line break would make the row higher than one line. Each break character becomes one
    // space, so a Windows line end gives two.
    comment.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    // A comment of 30 characters is cut to 24 and gets the dots; one of exactly 24 stays whole.
    if (comment.size() > k_open_comment_max)
        comment = comment.left(k_open_comment_max) + QLatin1String("...");
    item->setText(k_col_comment, comment);
    item->setText(k_col_name, QString::fromUtf8(project.m_str_name));
    item->setText(k_col_guid, QString::fromUtf8(project.m_str_gud));
    db.close();
    for (int c = 0; c < ui->m_treeWidget->columnCount(); ++c)
        ui->m_treeWidget->resizeColumnToContents(c);
}

void CZT_Dlg_Project_Open::read_next_project_info()
{
    if (m_metadata_cursor < ui->m_treeWidget->topLevelItemCount()) {
        // The cursor moves on even if the file could not be read, so one bad file does not hold up
        // the rows after it. At the end of the list the ticks do nothing until fill_tree() sets
        // the cursor back.
        read_project_info(ui->m_treeWidget->topLevelItem(m_metadata_cursor));
        ++m_metadata_cursor;
    }
}

void CZT_Dlg_Project_Open::timerEvent(QTimerEvent *event)
{
    // Other timers of the base class share this handler and have to be passed on.
    if (event->timerId() == m_timer.timerId())
        read_next_project_info();
    else
        QDialog::timerEvent(event);
}

// The event is accepted here and not handed to QDialog, so QDialog's own handling of Escape and of
// the default button does not run.
void CZT_Dlg_Project_Open::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F1:
        m_host->show_help(QLatin1String(k_open_help_page));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The search field's own Return has run its slot already.
        if (!ui->m_edit_find->hasFocus())
            on_m_edit_find_returnPressed();
        // Without the focus test above, one Return in the search field would run the open step
        // twice.
        break;
    default:
        break;
    }
    event->accept();
}

// A backup is refused because it has to be copied to a project first; the dialog then stays open.
// For a project the path is set before done(1), since the caller reads it afterwards.
void CZT_Dlg_Project_Open::open_item(QTreeWidgetItem *item)
{
    if (is_backup(item->text(k_col_file))) {
        m_host->notice(this, tr("Backups können nicht geöffnet werden, bitte kopieren Sie die Datei vorher "
                                "(rechte Maustaste - kopieren)"));
        return;
    }
    m_str_path = item->text(k_col_path);
    done(1);
}

void CZT_Dlg_Project_Open::on_pushButtonOk_clicked()
{
    // OK goes by the current item, while Return in the search field goes by the selection.
    // on_m_edit_find_textChanged() therefore sets both.
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    if (!item) {
        m_host->notice(this, tr("Auswahl darf nicht leer sein."));
        return;
    }
    open_item(item);
}

void CZT_Dlg_Project_Open::on_m_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    if (!item)
        return;
    // A search can leave several rows selected, so the selection is reduced to the row that was
    // clicked.
    ui->m_treeWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->m_treeWidget->clearSelection();
    item->setSelected(true);
    open_item(item);
}

void CZT_Dlg_Project_Open::on_m_edit_find_returnPressed()
{
    // Opens only a unique selection. With several hits of a search, or none, Return does nothing
    // and the user has to narrow the text or pick a row.
    const QList<QTreeWidgetItem *> selected = ui->m_treeWidget->selectedItems();
    if (selected.size() == 1)
        open_item(selected.first());
}

void CZT_Dlg_Project_Open::on_m_toolButton_explorer_clicked()
{
    // A file chosen here may lie outside the working folder. It goes straight into m_str_path
    // without a row in the tree; an empty answer leaves the dialog open.
    const QString file = m_host->open_file(this, tr("Datei öffnen"), project_filter(), m_host->archive_from());
    if (file.isEmpty())
        return;
    m_str_path = file;
    done(1);
}

void CZT_Dlg_Project_Open::on_pushButtonCancel_clicked()
{
    // A single click has already put a path into m_str_path, so it is cleared to keep the caller
    // from finding one after a cancel.
    m_str_path.clear();
    done(0);
}

void CZT_Dlg_Project_Open::on_m_pushButton_exit_clicked()
{
    m_str_path.clear();
    done(2);
}

void CZT_Dlg_Project_Open::on_CZT_Dlg_Project_Open_rejected() {}

void CZT_Dlg_Project_Open::on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int)
{
    if (!item)
        return;
    // Reads the clicked row at once, without waiting for the timer to reach it.
    read_project_info(item);
    ui->m_treeWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->m_treeWidget->clearSelection();
    item->setSelected(true);
    m_str_path = item->text(k_col_path);
}

void CZT_Dlg_Project_Open::on_m_edit_find_textChanged(const QString &str)
{
    QTreeWidget *tree = ui->m_treeWidget;
    tree->clearSelection();
    const int count = tree->topLevelItemCount();
    // An empty search shows each row again. The selection has been cleared above, while the
    // current item stays.
    if (str.isEmpty()) {
        for (int i = 0; i < count; ++i)
            tree->topLevelItem(i)->setHidden(false);
        return;
    }
    QList<QTreeWidgetItem *> found;
    QString text = str;
    // A star is no real wildcard: it is removed and switches from "starts with" to "contains".
    // "gar" first looks for names beginning with gar, "*gar" for names with gar anywhere.
    if (text.contains(QLatin1Char('*'))) {
        text.remove(QLatin1Char('*'));
        found = tree->findItems(text, Qt::MatchContains, k_col_file);
    } else {
        found = tree->findItems(text, Qt::MatchStartsWith, k_col_file);
    }
    // The search widens step by step, and only while nothing was found: file name by its start,
    // file name by any part, then the comment. The comment column is filled by the timer, so rows
    // not read yet cannot be found by it, nor can text beyond the cut.
    if (found.isEmpty())
        found = tree->findItems(text, Qt::MatchContains, k_col_file);
    if (found.isEmpty())
        found = tree->findItems(text, Qt::MatchContains, k_col_comment);
    // All rows are hidden first and the hits shown again; with no hit the tree is empty.
    for (int i = 0; i < count; ++i)
        tree->topLevelItem(i)->setHidden(true);
    for (int i = 0; i < found.size(); ++i) {
        QTreeWidgetItem *item = found.at(i);
        item->setHidden(false);
        item->setExpanded(true);
        item->setSelected(true);
        tree->scrollToItem(item);
        // The first hit becomes current so that OK opens it. NoUpdate leaves the selection alone;
        // the default would reduce the selected hits.
        if (i == 0)
            tree->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    }
}

void CZT_Dlg_Project_Open::on_m_checkBox_show_backup_clicked()
{
    fill_tree();
}

void CZT_Dlg_Project_Open::on_m_toolButton_update_clicked()
{
    fill_tree();
}

// Appends the row at the end without sorting again; the next fill_tree() puts it in order. The
// details are read at once, and the row becomes current, ready for OK.
void CZT_Dlg_Project_Open::add_project_item(const QString &path)
{
    auto *item = new QTreeWidgetItem(k_item_project);
    item->setText(k_col_file, QFileInfo(path).fileName());
    item->setText(k_col_path, path);
    item->setIcon(k_col_file, QIcon(QLatin1String(k_open_icon_project)));
    ui->m_treeWidget->addTopLevelItem(item);
    read_project_info(item);
    ui->m_treeWidget->setCurrentItem(item);
    ui->m_treeWidget->resizeColumnToContents(k_col_file);
}

void CZT_Dlg_Project_Open::on_m_pushButton_new_clicked()
{
    CZT_Dlg_Projekt_New dlg(this, m_host);
    dlg.set_new_mode();
    if (m_host->run_dialog(&dlg) != 1)
        return;
    // The values are taken while the dialog object still exists; the file itself is created in the
    // next step.
    const ZT_New_Project values = dlg.new_project();
    if (zt_create_project_file(values, m_host, this) != ZT_Create_Result::created)
        return;
    QTreeWidget *tree = ui->m_treeWidget;
    // A row for the same path is removed so that the file does not appear twice. The loop runs
    // backwards because taking a row out shifts those behind it, and takeTopLevelItem() hands over
    // ownership, hence the delete. Paths are compared as text and must be spelled alike.
    for (int i = tree->topLevelItemCount() - 1; i >= 0; --i) {
        if (tree->topLevelItem(i)->text(k_col_path) == values.path)
            delete tree->takeTopLevelItem(i);
    }
    add_project_item(values.path);
}

// Returns true when the caller has to stop; the user has then already been told why.
bool CZT_Dlg_Project_Open::refuse_open_project(QTreeWidgetItem *item)
{
    if (!zt_is_open_project(m_host, item->text(k_col_path)))
        return false;
    m_host->notice(this, tr("Projekt ist bereits geöffnet und kann nicht überschrieben werden."));
    return true;
}

QString CZT_Dlg_Project_Open::ask_new_path(const QString &title)
{
    // The callers have checked that there is a current item; it is used here without a test.
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    QString answer;
    if (!m_host->input_text(this, title, tr("Name:"), proposal(item->text(k_col_file)), &answer))
        return QString();
    QString name;
    const ZT_Name_Read read = zt_read_project_name(answer, true, &name);
    // An empty name counts as a cancel and ends without a notice; other refusals are explained to
    // the user.
    if (read == ZT_Name_Read::empty)
        return QString();
    if (read != ZT_Name_Read::ok) {
        m_host->notice(this, zt_name_refusal(read));
        return QString();
    }
    const QString path = m_host->working_folder() + name + QLatin1String(".ztp");
    // With this test rename and copy can count on a target that did not exist when the name was
    // given.
    if (QFileInfo::exists(path)) {
        m_host->notice(this, tr("Projekt bereits vorhanden!"));
        return QString();
    }
    return path;
}

void CZT_Dlg_Project_Open::on_m_toolButton_rename_clicked()
{
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    if (!item || refuse_open_project(item))
        return;
    const QString path = ask_new_path(tr("Umbenennen"));
    if (path.isEmpty())
        return;
    // The new path lies in the working folder whatever the source, so renaming a backup moves it
    // out of the history folder and makes it a project.
    if (!QFile::rename(item->text(k_col_path), path)) {
        m_host->notice(this, tr("Fehler beim Umbenennen des Projektes!"));
        return;
    }
    // The row stays where it is, with the new file and the project icon.
    item->setText(k_col_file, QFileInfo(path).fileName());
    item->setText(k_col_path, path);
    item->setIcon(k_col_file, QIcon(QLatin1String(k_open_icon_project)));
    ui->m_treeWidget->resizeColumnToContents(k_col_file);
}

void CZT_Dlg_Project_Open::on_m_toolButton_copy_clicked()
{
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    // The open project is not refused here, unlike for rename and delete, because the copy goes to
    // a new file.
    if (!item)
        return;
    const QString path = ask_new_path(tr("Kopieren"));
    if (path.isEmpty())
        return;
    // The copy takes its new name only with its new identity.
    QByteArray error;
    const ZT_Identity_Write written =
        zt_write_with_new_identity(item->text(k_col_path), false, path,
                                   [&path](ZT_Project &p) {
                                       // The copy is named after its new file and gets a fresh ID,
                                       // so it does not share the identity of its source.
                                       p.m_str_name = zt_project_base_name(path).toUtf8();
                                       p.m_str_gud = zt_new_project_guid();
                                   },
                                   &error);
    // The two failures are told apart: either the file could not be copied, or the copy could not
    // be saved with its new identity. Neither adds a row.
    if (written == ZT_Identity_Write::not_copied) {
        m_host->notice(this, tr("Fehler beim Kopieren des Projektes!"));
        return;
    }
    if (written == ZT_Identity_Write::not_saved) {
        m_host->notice(this, tr("Fehler beim Speichern der Datei: ") + QString::fromUtf8(error));
        return;
    }
    add_project_item(path);
}

void CZT_Dlg_Project_Open::on_m_toolButton_delete_clicked()
{
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    if (!item || refuse_open_project(item))
        return;
    if (!m_host->ask_yes_no(this, tr("Projekt wirklich löschen?")))
        return;
    // The row goes only when the file is gone. Deleting a QTreeWidgetItem also takes it out of its
    // tree.
    if (QFile::remove(item->text(k_col_path)))
        delete item;
    else
        m_host->notice(this, tr("Fehler beim Löschen des Projektes"));
}

void CZT_Dlg_Project_Open::copy_to_archive()
{
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    if (!item)
        return;
    const QString source = item->text(k_col_path);
    QString target = m_host->save_file_at(this, tr("Datei speichern"), project_filter(),
                                          m_host->archive_to() + zt_project_base_name(source));
    if (target.isEmpty())
        return;
    // The extension is added before the check for an existing file, so that the question is about
    // the final name: "haus" is checked as "haus.ztp".
    if (!target.contains(QLatin1String(".ztp")))
        target += QLatin1String(".ztp");
    if (QFileInfo::exists(target) && !m_host->ask_yes_no(this, tr("Datei bereits vorhanden, überschreiben?")))
        return;
    if (!zt_copy_file_safely(source, target))
        m_host->notice(this, tr("Fehler beim Kopieren der Datei: ") + QLatin1Char('\n') + source);
}

void CZT_Dlg_Project_Open::copy_from_archive()
{
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    // The current row only supplies the proposed name; without one the dialog starts in the
    // archive folder with no name.
    const QString proposed =
        item ? zt_project_base_name(item->text(k_col_path)) + QLatin1String(".ztp") : QString();
    QString chosen =
        m_host->open_file(this, tr("Datei öffnen"), project_filter(), m_host->archive_from() + proposed);
    if (chosen.isEmpty())
        return;
    if (!chosen.contains(QLatin1String(".ztp")))
        chosen += QLatin1String(".ztp");
    const QString target = m_host->working_folder() + zt_project_base_name(chosen) + QLatin1String(".ztp");
    // The target is known only after the choice, so the open project is checked here and not at
    // the start.
    if (zt_is_open_project(m_host, target)) {
        m_host->notice(this, tr("Projekt ist bereits geöffnet und kann nicht überschrieben werden."));
        return;
    }
    if (QFileInfo::exists(target) && !m_host->ask_yes_no(this, tr("Lokales Projekt überschreiben?")))
        return;
    if (zt_copy_file_safely(chosen, target))
        m_host->notice(this, tr("Projekt erfolgreich aus Archiv kopiert"));
    else
        m_host->notice(this, tr("Fehler beim Kopieren der Datei: ") + QLatin1Char('\n') + chosen);
    // The copy may have added a file or replaced one already listed, so the whole tree is built
    // again, which also deletes the item used above.
    fill_tree();
}

void CZT_Dlg_Project_Open::slot_tree_customContextMenuRequested(const QPoint &)
{
    // The menu works on the current item, not on the position of the click, and does not appear
    // without one.
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    if (!item)
        return;
    // The open project's file must not be renamed or deleted; the two entries are disabled, and
    // their slots check again because buttons reach them too.
    const bool open = zt_is_open_project(m_host, item->text(k_col_path));
    QMenu menu(this);
    auto add = [&menu](const char *icon, const QString &text, int number, bool enabled) {
        QAction *a = menu.addAction(QIcon(QLatin1String(icon)), text);
        a->setData(number);
        a->setEnabled(enabled);
    };
    add(":/images/icons/stern6.png", tr("Neu"), k_menu_new, true);
    add(":/images/icons/edit.png", tr("Umbenennen"), k_menu_rename, !open);
    add(":/images/icons/edit_copy.png", tr("Kopieren"), k_menu_copy, true);
    add(":/images/icons/cancel.png", tr("Löschen"), k_menu_delete, !open);
    menu.addSeparator();
    add(":/images/icons/pfeil_links.png", tr("Projekt aus Archiv holen"), k_menu_from_archive, true);
    add(":/images/icons/pfeil_rechts.png", tr("Projekt in Archiv kopieren"), k_menu_to_archive, true);
    QAction *chosen = m_host->menu_choice(&menu);
    // The answer comes from the host, so a disabled entry is refused here as well.
    if (!chosen || !chosen->isEnabled())
        return;
    switch (chosen->data().toInt()) {
    case k_menu_new:
        on_m_pushButton_new_clicked();
        break;
    case k_menu_rename:
        on_m_toolButton_rename_clicked();
        break;
    case k_menu_copy:
        on_m_toolButton_copy_clicked();
        break;
    case k_menu_delete:
        on_m_toolButton_delete_clicked();
        break;
    case k_menu_from_archive:
        copy_from_archive();
        break;
    case k_menu_to_archive:
        copy_to_archive();
        break;
    default:
        break;
    }
}
