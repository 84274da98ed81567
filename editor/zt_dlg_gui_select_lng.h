// The project's user languages: one ".lng" file per language in the
// project's file table. Lists them, creates one filled with the texts of the
// visualisation, edits its source and translation table, exports it to and
// imports it from CSV, deletes languages.
#pragma once

#include <QStringList>

#include "editor/zt_dlg_editor_base.h"

class QMenu;
class QShowEvent;
class QTreeWidgetItem;

namespace Ui {
class CZT_Dlg_GUI_Select_Lng;
}

class CZT_Dlg_GUI_Select_Lng : public CZT_Dlg_Editor_Base {
    Q_OBJECT
public:
    explicit CZT_Dlg_GUI_Select_Lng(CZT_Forgel_Main *main);
    ~CZT_Dlg_GUI_Select_Lng() override;

    // Whether a language file was stored, created, imported or deleted since
    // the dialog was last shown.
    bool languages_changed() const { return m_changed; }
    Ui::CZT_Dlg_GUI_Select_Lng *form() const { return ui; }

    void reload_languages();
    // The texts of the visualisation's pages in page and control order, each
    // once, empty ones left out; as_entries: "text" U+0002 "text".
    QStringList collect_visu_texts(bool as_entries);
    // The "Neu" menu: five languages, then three sub-menus of the table.
    void build_new_menu(QMenu *menu) const;
    // The table's rows with both cells set and not empty, as entries.
    QStringList table_entries() const;

    // CSV: header, then "source" tab "translation" per entry; reading skips
    // the first line, a byte-order mark, empty lines and lines without a tab.
    static QByteArray entries_to_csv(const QStringList &entries);
    static QStringList entries_from_csv(const QByteArray &csv);

    // The row's file (its own name, also when its code is unknown).
    static QString row_file(const QTreeWidgetItem *item);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_m_treeWidget_itemActivated(QTreeWidgetItem *item, int column);
    void on_m_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_m_pushButton_New_clicked();
    void on_m_pushButton_Edit_clicked();
    void on_m_pushButton_Export_clicked();
    void on_m_pushButton_Import_clicked();
    void on_m_pushButton_Del_clicked();
    void on_m_pushButton_Exit_clicked();
    void on_m_lineEdit_Edit_Search_editingFinished();
    void on_m_pushButton_Edit_Search_released();
    void on_m_pushButton_Edit_Insert_Row_clicked();
    void on_m_pushButton_Edit_Delete_Row_clicked();
    void on_m_pushButton_Edit_New_FromVisu_clicked();
    void on_m_pushButton_Edit_Cancel_clicked();
    void on_m_pushButton_Edit_Ok_clicked();

private:
    void enable_row_buttons(const QTreeWidgetItem *item);
    QTreeWidgetItem *add_language_row(const QString &entry, const QString &file);
    void fill_table(const QStringList &entries);
    bool store_language(const QString &file, const QStringList &entries);
    // The row's file as entries; a notice and false when it has no bytes.
    bool read_language(const QTreeWidgetItem *item, QStringList &entries);

    Ui::CZT_Dlg_GUI_Select_Lng *ui;
    bool m_changed = false;
};
