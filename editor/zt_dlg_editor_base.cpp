/*
 * Gives the editor dialogs their questions to the user, their access to the project's files and
 * pages, and a few helpers for names and lists. Dialogs ask through questions(), which hands out
 * the replacement set by set_questions or else one shared real object. Whatever touches the
 * project goes through m_main and yields nothing when that is null.
 */
#include "editor/zt_dlg_editor_base.h"

#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPalette>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_forgel_main.h"
#include "tarno_valis_common/zt_wait_cursor.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_local8bit.h"

bool ZT_Editor_Questions::ask_yes_no(QWidget *parent, const QString &text)
{
    return QMessageBox::question(parent, QStringLiteral("tarnovalis"), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void ZT_Editor_Questions::notice(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QStringLiteral("tarnovalis"), text, QMessageBox::Ok);
}

bool ZT_Editor_Questions::import_failed_go_on(QWidget *parent, const QString &title, const QString &text,
                                              QMessageBox::StandardButton stop)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ignore | stop, parent);
    // Only Ignore goes on; every other result of the box stops the import.
    return box.exec() == QMessageBox::Ignore;
}

QStringList ZT_Editor_Questions::open_files(QWidget *parent, const QString &title, const QString &filter,
                                            const QString &start)
{
    return QFileDialog::getOpenFileNames(parent, title, start, filter);
}

QString ZT_Editor_Questions::open_file(QWidget *parent, const QString &title, const QString &filter,
                                       const QString &start)
{
    return QFileDialog::getOpenFileName(parent, title, start, filter);
}

QString ZT_Editor_Questions::save_file(QWidget *parent, const QString &title, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, title, QString(), filter);
}

QString ZT_Editor_Questions::folder(QWidget *parent, const QString &title, const QString &start)
{
    return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

QAction *ZT_Editor_Questions::menu_choice(QMenu *menu)
{
    return menu->exec(QCursor::pos());
}

CZT_Dlg_Editor_Base::CZT_Dlg_Editor_Base(CZT_Forgel_Main *main) : QDialog(main), m_main(main)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ZT_Editor_Questions *CZT_Dlg_Editor_Base::questions()
{
    // One object serves all dialogs; it holds no state of its own, so sharing it is harmless.
    static ZT_Editor_Questions real;
    return m_questions ? m_questions : &real;
}

ZT_Project_Store *CZT_Dlg_Editor_Base::store() const
{
    return m_main ? g_project_store : nullptr;
}

QByteArray CZT_Dlg_Editor_Base::read_file(const QString &name) const
{
    if (!m_main)
        return QByteArray();
    // read_project_file hands over an array that is freed here with delete[], so the bytes are
    // copied into the QByteArray first. The delete also covers a buffer of size 0, and does
    // nothing on null.
    int size = 0;
    char *data = m_main->read_project_file(name, &size);
    QByteArray bytes;
    if (data && size > 0)
        bytes = QByteArray(data, size);
    delete[] data;
    return bytes;
}

void CZT_Dlg_Editor_Base::mark_project_modified()
{
    if (m_main)
        m_main->set_modified(true);
}

void CZT_Dlg_Editor_Base::walk_pages(const std::function<void(CZT_Gui_Control_Container *)> &on_page,
                                     const std::function<void(CZT_Gui_Control *)> &on_control) const
{
    if (!m_main)
        return;
    // Every control counts, also those of pages not shown yet.
    for (CZT_Gui_Control_Container *page : gui_built_pages(m_main->pages())) {
        if (!page)
            continue;
        if (on_page)
            on_page(page);
        for (CZT_Gui_Control *c : page->m_list_controls) {
            if (on_control)
                on_control(c);
        }
    }
}

QList<QByteArray> CZT_Dlg_Editor_Base::file_names() const
{
    ZT_Project_Store *s = store();
    return s ? s->list_files() : QList<QByteArray>();
}

QString CZT_Dlg_Editor_Base::import_dir()
{
    return g_settings ? g_settings->m_str_last_image_import_dir : QString();
}

void CZT_Dlg_Editor_Base::remember_import_dir(const QString &chosen_file)
{
    if (!g_settings)
        return;
    // The settings are written out at once, so the folder is kept even if the dialog is cancelled
    // afterwards.
    g_settings->m_str_last_image_import_dir = QFileInfo(chosen_file).absolutePath();
    g_settings->save_settings();
}

QString zt_plain_file_name(const QString &stored_name)
{
    // The later of the two separators counts: in "a/b\c.png" they stand at 1 and 3, so the name
    // starts at 4. Without a separator both searches give -1 and the whole name is kept; "pics/"
    // ends up empty.
    const int cut = qMax(stored_name.lastIndexOf(QLatin1Char('/')), stored_name.lastIndexOf(QLatin1Char('\\')));
    const QString name = stored_name.mid(cut + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

void zt_set_list_colours(QWidget *list)
{
    QPalette pal = list->palette();
    // Each colour group of a palette has its own base colour, so all three are set.
    pal.setColor(QPalette::Active, QPalette::Base, QColor(214, 214, 214));
    pal.setColor(QPalette::Inactive, QPalette::Base, QColor(214, 214, 214));
    pal.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 240, 240));
    list->setPalette(pal);
}

bool zt_local8bit_holds(const QString &name)
{
    // A character the encoding lacks does not survive the way there and back, so the comparison
    // fails.
    return from_local8bit(to_local8bit(name)) == name;
}

ZT_Editor_Wait::ZT_Editor_Wait()
{
    // Pushed once and popped once per object; a copy would pop twice, hence the deleted copy
    // operations.
    push_wait_cursor();
}

ZT_Editor_Wait::~ZT_Editor_Wait()
{
    pop_wait_cursor();
}
