/*
 * Manages the translation files of the project: each ".lng" file in the store holds a list of
 * entries, a source text and its translation joined by k_lng_separator. The tree lists the files,
 * and its current row decides which one Edit, Export and Import work on. Editing loads the entries
 * into a table on the second page of the stacked widget, and only its Ok button writes them back.
 * New languages and missing rows are filled from the texts of the pages and controls. CSV export
 * and import convert the same entries to and from tab-separated lines.
 */
#include "editor/zt_dlg_gui_select_lng.h"

#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QSet>
#include <QTableWidget>
#include <QTreeWidget>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "model/zt_language_table.h"
#include "shell/zt_forgel_main.h"
#include "shell/zt_gui_translator.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_dialog_fit.h"
#include "tarno_valis_common/zt_local8bit.h"
#include "ui_zt_dlg_gui_select_lng.h"

namespace {

// A control character, so that semicolons, tabs and other ordinary characters in a text do not
// split an entry.
const QChar k_lng_separator(0x2);
// Keeps the real file name at the row, as the visible columns show only the fields of the language
// entry.
const int k_lng_file_role = Qt::UserRole + 1;

QStringList lng_fields(const QString &code_or_file)
{
    return language_entry(code_or_file).split(QLatin1Char(';'));
}

// Gives an empty text for a missing field, so a short language entry leads to blank columns
// instead of an index out of range.
QString lng_field(const QStringList &fields, int index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

} // namespace

CZT_Dlg_GUI_Select_Lng::CZT_Dlg_GUI_Select_Lng(CZT_Forgel_Main *main)
    : CZT_Dlg_Editor_Base(main), ui(new Ui::CZT_Dlg_GUI_Select_Lng)
{
    ui->setupUi(this);
    ui->m_treeWidget->setIconSize(QSize(24, 24));
    ui->m_treeWidget->setColumnCount(3);
    ui->m_treeWidget->setHeaderLabels({tr("LC"), tr("Name"), tr("Name GR")});
    zt_set_list_colours(ui->m_treeWidget);
    ui->m_stackedWidget->setCurrentIndex(0);
    enable_row_buttons(nullptr);
    zt_keep_dialog_fitted(this);
}

CZT_Dlg_GUI_Select_Lng::~CZT_Dlg_GUI_Select_Lng()
{
    delete ui;
}

// m_changed is reset here, so it covers one showing of the dialog.
void CZT_Dlg_GUI_Select_Lng::showEvent(QShowEvent *event)
{
    CZT_Dlg_Editor_Base::showEvent(event);
    m_changed = false;
    reload_languages();
}

QString CZT_Dlg_GUI_Select_Lng::row_file(const QTreeWidgetItem *item)
{
    return item ? item->data(0, k_lng_file_role).toString() : QString();
}

// Edit, Export and Import need a current row. The delete button is not switched here, because its
// slot works on the selection and copes with an empty one.
void CZT_Dlg_GUI_Select_Lng::enable_row_buttons(const QTreeWidgetItem *item)
{
    const bool on = item != nullptr;
    ui->m_pushButton_Edit->setEnabled(on);
    ui->m_pushButton_Export->setEnabled(on);
    ui->m_pushButton_Import->setEnabled(on);
}

// Fields and columns differ in order: field 2 goes to column 1 and field 1 to column 2.
QTreeWidgetItem *CZT_Dlg_GUI_Select_Lng::add_language_row(const QString &entry, const QString &file)
{
    const QStringList f = entry.split(QLatin1Char(';'));
    auto *item = new QTreeWidgetItem(ui->m_treeWidget);
    item->setText(0, lng_field(f, 0));
    item->setText(1, lng_field(f, 2));
    item->setText(2, lng_field(f, 1));
    item->setData(0, k_lng_file_role, file);
    return item;
}

void CZT_Dlg_GUI_Select_Lng::reload_languages()
{
    {
        ZT_Editor_Wait wait;
        ui->m_treeWidget->clear();
        for (const QByteArray &raw : file_names()) {
            const QString name = from_local8bit(raw);
            const QString lower = name.toLower();
            if (!lower.contains(QLatin1String(".lng")))
                continue;
            // The lookup gets the lower-case name, while the row keeps the name as stored;
            // reading, saving and deleting use the latter.
            add_language_row(language_entry(lower), name);
        }
        for (int c = 0; c < ui->m_treeWidget->columnCount(); ++c)
            ui->m_treeWidget->resizeColumnToContents(c);
    }
    // clear() has dropped the former current row, so the buttons are matched to the new state.
    enable_row_buttons(ui->m_treeWidget->currentItem());
}

// Gathers the texts of all walked pages and controls, each once and without empty ones. With
// as_entries each text becomes a full entry whose translation is the text itself: "Start" gives
// "Start", the separator and "Start". A new language thus shows the source texts until they are
// translated.
QStringList CZT_Dlg_GUI_Select_Lng::collect_visu_texts(bool as_entries)
{
    ZT_Editor_Wait wait;
    QStringList texts;
    walk_pages([&texts](CZT_Gui_Control_Container *page) { texts += page->texts(); },
               [&texts](CZT_Gui_Control *c) { texts += c->texts(); });
    texts.removeDuplicates();
    QStringList out;
    for (const QString &t : texts) {
        if (t.isEmpty())
            continue;
        out << (as_entries ? t + k_lng_separator + t : t);
    }
    return out;
}

// Each action carries the language code as its data, and the New slot reads only that, so the
// labels can be translated freely.
void CZT_Dlg_GUI_Select_Lng::build_new_menu(QMenu *menu) const
{
    const struct {
        const char *code;
        const char *text;
    } firsts[] = {
        {"de", QT_TR_NOOP("de\tDeutsch (Deutsch)")},
        {"en", QT_TR_NOOP("en\tEnglisch (English)")},
        {"fr", QT_TR_NOOP("fr\tFranzösisch (français)")},
        {"es", QT_TR_NOOP("es\tSpanisch (español)")},
        {"it", QT_TR_NOOP("it\tItalienisch (italiano)")},
    };
    for (const auto &f : firsts)
        menu->addAction(tr(f.text))->setData(QString::fromLatin1(f.code));
    menu->addSeparator();
    const QStringList &table = iso639_language_list();
    // Each range includes from and excludes to, so 45 and 90 start the next submenu without a
    // repeat. The labels name the first and last codes of the fixed ranges; a change of the
    // table's order or length needs new numbers and labels here.
    const struct {
        const char *range;
        int from;
        int to;
    } subs[] = {{" aa-hu", 0, 45}, {" hy-rm", 45, 90}, {" rn-zu", 90, 136}};
    for (const auto &s : subs) {
        QMenu *sub = menu->addMenu(tr("Weitere Sprachen") + QLatin1String(s.range));
        for (int i = s.from; i < s.to && i < table.size(); ++i) {
            const QStringList f = table.at(i).split(QLatin1Char(';'));
            // The arg() call with three texts replaces all places in one pass, so a percent sign
            // within a name is not taken for a placeholder.
            sub->addAction(QStringLiteral("%1\t%2 (%3)").arg(lng_field(f, 0), lng_field(f, 1), lng_field(f, 2)))
                ->setData(lng_field(f, 0));
        }
    }
}

// Fails without a store, for a file name that the local 8-bit encoding cannot hold, or when
// put_file() fails. The name is tested before the conversion, since a lossy one would store the
// language under another name.
bool CZT_Dlg_GUI_Select_Lng::store_language(const QString &file, const QStringList &entries)
{
    ZT_Project_Store *s = store();
    return s && zt_local8bit_holds(file) && s->put_file(to_local8bit(file), string_list_to_bytes(entries));
}

void CZT_Dlg_GUI_Select_Lng::on_m_pushButton_New_clicked()
{
    QMenu menu(this);
    build_new_menu(&menu);
    QAction *chosen = questions()->menu_choice(&menu);
    if (!chosen)
        return;
    const QStringList f = lng_fields(chosen->data().toString());
    const QString code = lng_field(f, 0);
    // One file per code: the file name is built from the code, so a second "de" would write to the
    // same "de.lng".
    for (int i = 0; i < ui->m_treeWidget->topLevelItemCount(); ++i) {
        if (ui->m_treeWidget->topLevelItem(i)->text(0) == code) {
            questions()->notice(this, tr("Sprache bereits vorhanden"));
            return;
        }
    }
    const QString file = code + QLatin1String(".lng");
    QTreeWidgetItem *item = add_language_row(language_entry(code), file);
    ui->m_treeWidget->setCurrentItem(item);
    item->setSelected(true);
    if (!store_language(file, collect_visu_texts(true))) {
        questions()->notice(this, tr("Fehler beim Speichern der Datei"));
        // The row was added before the file was written, so it is taken out again and the list is
        // read afresh from the store.
        delete item;
        reload_languages();
    }
    for (int c = 0; c < ui->m_treeWidget->columnCount(); ++c)
        ui->m_treeWidget->resizeColumnToContents(c);
    m_changed = true;
}

void CZT_Dlg_GUI_Select_Lng::fill_table(const QStringList &entries)
{
    QTableWidget *t = ui->m_tableWidget_Edit;
    // clear() also removes the header texts, so they are set again after it.
    t->clear();
    t->setColumnCount(2);
    t->setHorizontalHeaderLabels({tr("Ursprungstext"), tr("Übersetzung")});
    t->setRowCount(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const QStringList parts = entries.at(i).split(k_lng_separator);
        // An entry without a separator leaves its row without cells; table_entries() later skips
        // such a row, so saving drops it.
        if (parts.size() < 2)
            continue;
        auto *source = new QTableWidgetItem(parts.at(0));
        // The source text is the key of the entry, so a loaded one cannot be edited; only its
        // translation can.
        source->setFlags(source->flags() & ~Qt::ItemIsEditable);
        t->setItem(i, 0, source);
        t->setItem(i, 1, new QTableWidgetItem(parts.at(1)));
    }
    t->resizeColumnsToContents();
    t->resizeRowsToContents();
}

// Empty bytes count as a failed read and are reported here, so callers just return on false.
bool CZT_Dlg_GUI_Select_Lng::read_language(const QTreeWidgetItem *item, QStringList &entries)
{
    const QByteArray bytes = read_file(row_file(item));
    if (bytes.isEmpty()) {
        questions()->notice(this, tr("Fehler beim Öffnen der Datei"));
        return false;
    }
    // A damaged file gives an empty list.
    string_list_from_bytes(bytes, entries);
    return true;
}

void CZT_Dlg_GUI_Select_Lng::on_m_pushButton_Edit_clicked()
{
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    if (!item)
        return;
    QStringList entries;
    if (!read_language(item, entries))
        return;
    fill_table(entries);
    ui->m_label_edit_lng_akt->setText(item->text(1));
    ui->m_stackedWidget->setCurrentIndex(1);
}

// Rows with an empty source or translation are left out. Clearing a translation and pressing Ok
// therefore removes the entry from the file.
QStringList CZT_Dlg_GUI_Select_Lng::table_entries() const
{
    QStringList out;
    const QTableWidget *t = ui->m_tableWidget_Edit;
    for (int r = 0; r < t->rowCount(); ++r) {
        const QTableWidgetItem *source = t->item(r, 0);
        const QTableWidgetItem *translation = t->item(r, 1);
        if (!source || !translation || source->text().isEmpty() || translation->text().isEmpty())
            continue;
        out << source->text() + k_lng_separator + translation->text();
    }
    return out;
}

void CZT_Dlg_GUI_Select_Lng::on_m_pushButton_Edit_Ok_clicked()
{
    m_changed = true;
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    if (!item)
        return;
    // The tree's current row still names the file that Edit loaded, so the table goes back to the
    // same one. The pages are refreshed after the store has the new texts.
    if (!store_language(row_file(item), table_entries()))
        questions()->notice(this, tr("Fehler beim Speichern der Datei"));
    ui->m_stackedWidget->setCurrentIndex(0);
    if (main_window())
        main_window()->refresh_all_pages();
}

// The table is not written; the next Edit fills it again from the file.
void CZT_Dlg_GUI_Select_Lng::on_m_pushButton_Edit_Cancel_clicked()
{
    ui->m_stackedWidget->setCurrentIndex(0);
}

void CZT_Dlg_GUI_Select_Lng::on_m_pushButton_Edit_Insert_Row_clicked()
{
    QTableWidget *t = ui->m_tableWidget_Edit;
    const int row = t->rowCount();
    t->insertRow(row);
    // Both cells get an item, as table_entries() skips rows where one is missing. Unlike in loaded
    // rows, the source can be typed in here.
    t->setItem(row, 0, new QTableWidgetItem);
    t->setItem(row, 1, new QTableWidgetItem);
    t->setCurrentCell(row, 0);
}

void CZT_Dlg_GUI_Select_Lng::on_m_pushButton_Edit_Delete_Row_clicked()
{
    QTableWidget *t = ui->m_tableWidget_Edit;
    // Rows move up after each removal, so the selection is asked for again every time: with rows 2
    // and 4 selected, removing 2 turns 4 into 3. One selected cell is enough to remove its row.
    for (;;) {
        const QModelIndexList selected = t->selectionModel()->selectedIndexes();
        if (selected.isEmpty())
            break;
        t->removeRow(selected.first().row());
    }
}

// Adds the visualisation texts that have no row yet, with the text itself as translation. Existing
// rows stay as they are, also those whose text is no longer used. Nothing is stored until Ok.
void CZT_Dlg_GUI_Select_Lng::on_m_pushButton_Edit_New_FromVisu_clicked()
{
    QTableWidget *t = ui->m_tableWidget_Edit;
    QSet<QString> sources;
    for (int r = 0; r < t->rowCount(); ++r) {
        if (const QTableWidgetItem *source = t->item(r, 0))
            sources.insert(source->text());
    }
    for (const QString &text : collect_visu_texts(false)) {
        if (sources.contains(text))
            continue;
        sources.insert(text);
        const int row = t->rowCount();
        t->insertRow(row);
        t->setItem(row, 0, new QTableWidgetItem(text));
        t->setItem(row, 1, new QTableWidgetItem(text));
    }
}

// Looks in both columns without regard to case, so "start" finds "Neustart". The hits become the
// table's selection, which is the same one the delete-row button works on. An empty search text
// just clears it.
void CZT_Dlg_GUI_Select_Lng::on_m_pushButton_Edit_Search_released()
{
    QTableWidget *t = ui->m_tableWidget_Edit;
    const QString needle = ui->m_lineEdit_Edit_Search->text();
    t->clearSelection();
    if (needle.isEmpty())
        return;
    QTableWidgetItem *first = nullptr;
    for (int r = 0; r < t->rowCount(); ++r) {
        for (int c = 0; c < 2; ++c) {
            QTableWidgetItem *cell = t->item(r, c);
            if (!cell || !cell->text().contains(needle, Qt::CaseInsensitive))
                continue;
            cell->setSelected(true);
            if (!first)
                first = cell;
        }
    }
    if (first)
        t->scrollToItem(first);
    t->setFocus();
}

void CZT_Dlg_GUI_Select_Lng::on_m_lineEdit_Edit_Search_editingFinished()
{
    on_m_pushButton_Edit_Search_released();
}

// Asks once for the whole selection. The rows are needed until each file name has been read, so
// the reload, which deletes them, follows the loop.
void CZT_Dlg_GUI_Select_Lng::on_m_pushButton_Del_clicked()
{
    const QList<QTreeWidgetItem *> selected = ui->m_treeWidget->selectedItems();
    if (!selected.isEmpty() &&
        !questions()->ask_yes_no(this, tr("Element wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.")))
        return;
    ZT_Project_Store *s = store();
    for (QTreeWidgetItem *item : selected) {
        if (s)
            s->delete_file(to_local8bit(row_file(item)).constData());
        mark_project_modified();
    }
    reload_languages();
    m_changed = true;
}

QByteArray CZT_Dlg_GUI_Select_Lng::entries_to_csv(const QStringList &entries)
{
    QByteArray out = QStringLiteral("Ursprungstext\tÜbersetzung\n").toUtf8();
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(k_lng_separator);
        // An entry without a translation is no pair.
        if (parts.size() < 2)
            continue;
        out += (parts.at(0) + QLatin1Char('\t') + parts.at(1) + QLatin1Char('\n')).toUtf8();
    }
    return out;
}

// Turns lines such as "Start", a tab and "Begin" into entries by putting the separator in place of
// the tab. The first line is skipped as the header whatever it says, and so are lines without a
// tab, among them the empty one after the last line break.
QStringList CZT_Dlg_GUI_Select_Lng::entries_from_csv(const QByteArray &csv)
{
    QByteArray bytes = csv;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    QStringList entries;
    for (int i = 1; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Files with Windows line ends leave a carriage return after the split, which would
        // otherwise become part of the translation.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || !line.contains(QLatin1Char('\t')))
            continue;
        line.replace(QLatin1Char('\t'), k_lng_separator);
        entries << line;
    }
    return entries;
}

void CZT_Dlg_GUI_Select_Lng::on_m_pushButton_Export_clicked()
{
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    if (!item)
        return;
    const QString path = questions()->save_file(this, tr("Datei speichern"), tr("CSV Dateien (*.csv)"));
    if (path.isEmpty())
        return;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        questions()->notice(this, tr("Fehler beim Öffnen der Datei") + QLatin1String(":\n") + path);
        return;
    }
    QStringList entries;
    if (!read_language(item, entries))
        return;
    // QFile flushes and closes when out goes out of scope.
    out.write(entries_to_csv(entries));
}

void CZT_Dlg_GUI_Select_Lng::on_m_pushButton_Import_clicked()
{
    QTreeWidgetItem *item = ui->m_treeWidget->currentItem();
    if (!item) {
        questions()->notice(this, tr("Bitte wählen Sie erst einen Eintrag aus der Liste"));
        return;
    }
    const QString path =
        questions()->open_file(this, tr("Auswahl Sprachdatei"), tr("CSV Dateien (*.csv)"), import_dir());
    if (path.isEmpty())
        return;
    // The import replaces the language's whole entry list and does not merge, hence the question
    // before the file is read.
    if (!questions()->ask_yes_no(this, tr("Ausgewählte Sprache wird mit Inhalt der Datei überschrieben, fortfahren?")))
        return;
    remember_import_dir(path);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        questions()->notice(this, tr("Fehler beim Öffnen der Datei") + QLatin1String(":\n") + path);
        return;
    }
    QStringList entries;
    {
        ZT_Editor_Wait wait;
        entries = entries_from_csv(in.readAll());
        // A file without usable lines ends the import before anything is stored, so the existing
        // translations stay.
        if (entries.isEmpty()) {
            questions()->notice(this, tr("Fehler beim Lesen der Datei"));
            return;
        }
        if (!store_language(row_file(item), entries))
            questions()->notice(this, tr("Fehler beim Speichern der Datei"));
        if (main_window())
            main_window()->refresh_all_pages();
    }
    questions()->notice(this, tr("Anzahl der importierten Texte:") + QLatin1Char(' ') + QString::number(entries.size()));
    m_changed = true;
}

void CZT_Dlg_GUI_Select_Lng::on_m_pushButton_Exit_clicked()
{
    accept();
}

void CZT_Dlg_GUI_Select_Lng::on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int)
{
    enable_row_buttons(item);
}

// current is null when the tree loses its current row, for example on clear(); the buttons are
// then disabled.
void CZT_Dlg_GUI_Select_Lng::on_m_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    enable_row_buttons(current);
}

void CZT_Dlg_GUI_Select_Lng::on_m_treeWidget_itemActivated(QTreeWidgetItem *item, int)
{
    enable_row_buttons(item);
}

// The slot called here takes the current row, which the double click has already set.
void CZT_Dlg_GUI_Select_Lng::on_m_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    (void)item;
    on_m_pushButton_Edit_clicked();
}
