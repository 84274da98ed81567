// The address dock's imports (ESF, address file) and the address-file export.
#include <QFileInfo>

#include "address/zt_address_file.h"
#include "address/zt_address_host.h"
#include "address/zt_address_import.h"
#include "address/zt_dlg_dock_address.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "address/zt_dlg_import_esf.h"
#include "address/zt_dlg_import_zta.h"
#include "store/zt_project_store.h"

QString CZT_Dlg_Dock_Address::choose_import_file(const QString &filter)
{
    // A cancelled file dialog gives an empty path, which callers test for; the remembered folder
    // then stays as it was.
    const QString path = host().open_file_name(this, tr("Datei öffnen"), host().import_folder(), filter);
    if (!path.isEmpty())
        host().set_import_folder(QFileInfo(path).absolutePath());
    return path;
}

// Dialog must offer a constructor taking parent and host, load_file(path) and exec(). A file that
// fails to load never opens the dialog, and the tree and the modified flag are touched only after
// Accepted, so a cancelled import leaves both alone.
template <class Dialog>
void CZT_Dlg_Dock_Address::run_import(const QString &filter)
{
    const QString path = choose_import_file(filter);
    if (path.isEmpty())
        return;
    Dialog dlg(this, m_host);
    if (dlg.load_file(path) && dlg.exec() == QDialog::Accepted) {
        sync_tree(false);
        set_modified(true);
    }
}

void CZT_Dlg_Dock_Address::slot_esf_import()
{
    run_import<CZT_Dlg_Import_ESF>(tr("ESF Dateien (*.esf)"));
}

void CZT_Dlg_Dock_Address::slot_csv_import()
{
    run_import<CZT_Dlg_Import_ZTA>(tr("Adressen (*.zta)"));
}

void CZT_Dlg_Dock_Address::slot_csv_export(bool selection)
{
    const QString path =
        host().save_file_name(this, tr("Datei speichern"), host().import_folder(), tr("Adressen (*.zta)"));
    if (path.isEmpty())
        return;
    // Imports and the export share this folder, so each starts where the last one ended.
    host().set_import_folder(QFileInfo(path).absolutePath());
    // Must come before the lines are gathered, since they are read from the store and not from the
    // rows.
    sync_tree(true);
    ZT_Project_Store *s = store();
    QList<QByteArray> lines;
    if (s && !selection) {
        zta_lines_of_tree(s->m_addr_tree, &lines);
    } else if (s) {
        const ZT_Addr_Tree &tree = s->m_addr_tree;
        // A row tells its level by its class and gives only its numbers; the lines come from the
        // store's records.
        for (QTreeWidgetItem *i : m_tree->selectedItems()) {
            if (auto *h = dynamic_cast<CZT_Dlg_Dock_Address_Item_HG *>(i))
                zta_lines_of_hg(tree, h->m_hg, &lines);
            else if (auto *m = dynamic_cast<CZT_Dlg_Dock_Address_Item_MG *>(i))
                zta_lines_of_mg(tree, m->m_hg, m->m_mg, &lines);
            else if (auto *u = dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(i))
                zta_lines_of_db(tree, u->m_hg, u->m_mg, u->m_ug, &lines);
        }
    }
    // Also reached without a store or a selection: the file is then written from an empty list.
    if (!zta_write_file(path, lines))
        zt_import_save_error(this, path);
}
