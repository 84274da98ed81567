/*
 * Keeps a list of the project's embedded files in step with the project store and lets the user
 * choose, filter, import, delete and export them. Names come from the store as local 8-bit bytes,
 * are shown as text in column 0, and are converted back for each store call, so column 0 is the
 * key of a row. m_str_selected carries the choice through reloads, showing and closing. A derived
 * library must call attach() before anything else, because the tree and filter pointers are null
 * until then; its overrides supply extensions, texts and extra columns.
 */
#include "editor/zt_dlg_gui_library_base.h"

#include <QBrush>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QSet>
#include <QTreeWidget>

#include "shell/zt_forgel_main.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_local8bit.h"

CZT_Dlg_GUI_Library_Base::CZT_Dlg_GUI_Library_Base(CZT_Forgel_Main *main) : CZT_Dlg_Editor_Base(main) {}

void CZT_Dlg_GUI_Library_Base::attach(QTreeWidget *tree, QLineEdit *filter, const QStringList &headers,
                                      int size_column)
{
    // Only the size column can be chosen. Column 0 must be the name and column 1 the in-use mark,
    // since the other methods use these numbers directly.
    m_tree = tree;
    m_filter = filter;
    m_size_column = size_column;
    m_tree->setIconSize(QSize(24, 24));
    m_tree->setColumnCount(headers.size());
    m_tree->setHeaderLabels(headers);
    zt_set_list_colours(m_tree);
}

QString CZT_Dlg_GUI_Library_Base::size_text(int bytes)
{
    // 1234567 bytes give "1.23457" and 500 bytes give "0.0005"; very small files switch to
    // exponent form, so 50 bytes give "5e-05".
    return QString::number(double(float(bytes) / 1000000.0f), 'g', 6);
}

bool CZT_Dlg_GUI_Library_Base::holds_extension(const QString &name, const QStringList &extensions)
{
    const QString lower = name.toLower();
    for (const QString &ext : extensions) {
        // Only the name is lowered, so the extensions must be passed in lower case. A match
        // anywhere counts: "Logo.PNG.bak" holds ".png".
        if (lower.contains(ext))
            return true;
    }
    return false;
}

QTreeWidgetItem *CZT_Dlg_GUI_Library_Base::add_row(const QString &name)
{
    const QByteArray bytes = read_file(name);
    QTreeWidgetItem *item = nullptr;
    // A row with exactly this name is reused, so importing over an existing file refreshes its
    // size and columns instead of listing it twice.
    for (int i = 0; i < m_tree->topLevelItemCount() && !item; ++i) {
        if (m_tree->topLevelItem(i)->text(0) == name)
            item = m_tree->topLevelItem(i);
    }
    if (!item)
        item = new QTreeWidgetItem(m_tree, 0);
    item->setText(0, name);
    item->setText(m_size_column, size_text(bytes.size()));
    fill_row(item, bytes);
    return item;
}

void CZT_Dlg_GUI_Library_Base::reload()
{
    ZT_Editor_Wait wait;
    // The rows go before the filter text, so a filter change that reaches
    // on_m_lineEdit_textChanged() finds an empty list and selects nothing.
    m_tree->clear();
    m_filter->clear();
    QTreeWidgetItem *remembered = nullptr;
    const QStringList exts = extensions();
    for (const QByteArray &raw : file_names()) {
        const QString name = from_local8bit(raw);
        if (!holds_extension(name, exts))
            continue;
        QTreeWidgetItem *item = add_row(name);
        // The row to restore is found through m_str_selected, not through the row that was current
        // before. If that name is gone, reloaded() receives null.
        if (name == m_str_selected)
            remembered = item;
    }
    m_tree->resizeColumnToContents(0);
    m_tree->resizeColumnToContents(m_size_column);
    if (remembered)
        m_tree->setCurrentItem(remembered);
    reloaded(remembered);
}

bool CZT_Dlg_GUI_Library_Base::import_file(const QString &path)
{
    ZT_Project_Store *s = store();
    const QString name = QFileInfo(path).fileName();
    if (!s || name.isEmpty() || !zt_local8bit_holds(name))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    // readAll() returns nothing both for an empty file and for a failed read. Stopping here leaves
    // a stored file of the same name untouched.
    if (bytes.isEmpty())
        return false;
    if (!s->put_file(to_local8bit(name), bytes))
        return false;
    mark_project_modified();
    return true;
}

void CZT_Dlg_GUI_Library_Base::mark_used()
{
    QStringList names = used_names();
    names.removeDuplicates();
    // The rows first: a sorted list moves a row whose text changes.
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        rows.append(m_tree->topLevelItem(i));
    for (const QString &name : names) {
        if (name.isEmpty())
            continue;
        for (QTreeWidgetItem *item : rows) {
            if (item->text(0) != name)
                continue;
            for (int c = 0; c < m_tree->columnCount(); ++c)
                item->setBackground(c, QBrush(Qt::green, Qt::SolidPattern));
            // Nothing in this method removes a mark, so one from an earlier run stays while its
            // row exists.
            item->setText(1, tr("Ja"));
        }
    }
    m_tree->resizeColumnToContents(1);
    // Descending order puts "Ja" above the rows whose column 1 is empty.
    m_tree->sortItems(1, Qt::DescendingOrder);
}

void CZT_Dlg_GUI_Library_Base::showEvent(QShowEvent *event)
{
    CZT_Dlg_Editor_Base::showEvent(event);
    if (m_str_selected.isEmpty())
        return;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        if (m_tree->topLevelItem(i)->text(0) == m_str_selected) {
            m_tree->setCurrentItem(m_tree->topLevelItem(i));
            break;
        }
    }
}

void CZT_Dlg_GUI_Library_Base::on_pushButton_Ok_clicked()
{
    // Without a current row the preset name stays and is returned as the choice.
    if (QTreeWidgetItem *item = m_tree->currentItem())
        m_str_selected = item->text(0);
    accept();
}

void CZT_Dlg_GUI_Library_Base::on_pushButton_Cancel_clicked()
{
    m_str_selected.clear();
    reject();
}

void CZT_Dlg_GUI_Library_Base::on_m_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    if (!item)
        return;
    m_str_selected = item->text(0);
    accept();
}

void CZT_Dlg_GUI_Library_Base::on_m_lineEdit_textChanged(QString str)
{
    m_tree->clearSelection();
    const int n = m_tree->topLevelItemCount();
    if (str.isEmpty()) {
        for (int i = 0; i < n; ++i)
            m_tree->topLevelItem(i)->setHidden(false);
        return;
    }
    for (int i = 0; i < n; ++i)
        m_tree->topLevelItem(i)->setHidden(true);
    QTreeWidgetItem *first = nullptr;
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem *item = m_tree->topLevelItem(i);
        if (!item->text(0).contains(str, Qt::CaseInsensitive))
            continue;
        item->setHidden(false);
        if (!first)
            first = item;
    }
    // The first match becomes the current row, which is the one Ok takes. Matching ignores case
    // and position: "log" finds both "Logo.png" and "dialog.png".
    if (first)
        m_tree->setCurrentItem(first);
}

void CZT_Dlg_GUI_Library_Base::on_toolButton_Import_clicked()
{
    const Library_Texts texts = library_texts();
    const QStringList files = questions()->open_files(this, texts.import_title, texts.import_filter, import_dir());
    if (files.isEmpty())
        return;
    remember_import_dir(files.first());
    QSet<QByteArray> present;
    for (const QByteArray &name : file_names())
        present.insert(name);
    bool clash = false;
    for (const QString &path : files) {
        const QString name = QFileInfo(path).fileName();
        // Names are compared as the bytes the store uses. A name that does not fit the encoding
        // cannot clash, because import_file() refuses it later.
        if (zt_local8bit_holds(name) && present.contains(to_local8bit(name)))
            clash = true;
    }
    // One question covers the whole batch; a refusal ends the import before any file is stored.
    if (clash && !questions()->ask_yes_no(this, tr("Datei(en) bereits vorhanden, überschreiben?")))
        return;
    ZT_Editor_Wait wait;
    QTreeWidgetItem *last = nullptr;
    for (const QString &path : files) {
        if (import_file(path)) {
            last = add_row(QFileInfo(path).fileName());
            continue;
        }
        setCursor(Qt::ArrowCursor);
        // Stopping here keeps the files already imported, and the steps after the loop still run
        // for them.
        if (!questions()->import_failed_go_on(this, texts.import_failure_title, tr("Fehler beim Import der Datei"),
                                              texts.import_stop))
            break;
    }
    if (last)
        m_tree->setCurrentItem(last);
    after_import();
}

void CZT_Dlg_GUI_Library_Base::on_toolButton_Delete_clicked()
{
    // This list is a copy, so deleting items in the loop does not disturb the iteration. Each
    // pointer is visited once and not used after its item is gone.
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    if (selected.isEmpty()) {
        after_delete();
        return;
    }
    if (!questions()->ask_yes_no(this, library_texts().delete_question))
        return;
    ZT_Project_Store *s = store();
    bool failed = false;
    for (QTreeWidgetItem *item : selected) {
        // A file the store cannot remove keeps its row.
        if (!s || !s->delete_file(to_local8bit(item->text(0)).constData())) {
            failed = true;
            continue;
        }
        mark_project_modified();
        // Destroying the item also takes it out of the tree.
        delete item;
    }
    if (failed)
        questions()->notice(this, tr("Fehler beim Löschen der Datei"));
    after_delete();
}

void CZT_Dlg_GUI_Library_Base::on_m_pushButton_Export_clicked()
{
    QString dir = questions()->folder(this, tr("Verzeichnis wählen"), m_str_export_dir);
    if (dir.isEmpty())
        return;
    ZT_Editor_Wait wait;
    // "D:/out" becomes "D:/out/", so that appending "logo.png" gives a path inside the folder; a
    // folder that already ends in either separator stays as it is.
    if (!dir.endsWith(QLatin1Char('/')) && !dir.endsWith(QLatin1Char('\\')))
        dir += QLatin1Char('/');
    m_str_export_dir = dir;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        const QString name = m_tree->topLevelItem(i)->text(0);
        // Only the name itself: a stored "../x" stays inside the folder.
        const QString plain = zt_plain_file_name(name);
        if (plain.isEmpty())
            continue;
        // Reading needs the full stored name; the plain name serves only for the target. Rows
        // hidden by the filter are exported too, and files of the same name in the folder are
        // overwritten.
        const QByteArray bytes = read_file(name);
        if (bytes.isEmpty())
            continue;
        QFile out(dir + plain);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            continue;
        out.write(bytes);
    }
}

void CZT_Dlg_GUI_Library_Base::on_m_toolButton_update_clicked()
{
    // This also empties the filter, so a narrowed list comes back complete.
    reload();
}
