/*
 * Supplies the image-specific parts of the library dialog, whose list handling sits in the base
 * class. The overrides turn a file's bytes into a row with icon and resolution, name the accepted
 * file types and collect the image names used by pages and controls. Every picture shown here, as
 * icon or preview, passes through decode().
 */
#include "editor/zt_dlg_gui_select_image.h"

#include <QTreeWidget>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "shell/zt_forgel_main.h"
#include "tarno_valis_common/zt_dialog_fit.h"
#include "ui_zt_dlg_gui_select_image.h"

CZT_Dlg_GUI_Select_Image::CZT_Dlg_GUI_Select_Image(CZT_Forgel_Main *main)
    : CZT_Dlg_GUI_Library_Base(main), ui(new Ui::CZT_Dlg_GUI_Select_Image)
{
    ui->setupUi(this);
    attach(ui->m_treeWidget, ui->m_lineEdit, {tr("Name"), tr("V"), tr("Auflösung BxH"), tr("Größe")}, 3);
    zt_keep_dialog_fitted(this);
}

CZT_Dlg_GUI_Select_Image::~CZT_Dlg_GUI_Select_Image()
{
    delete ui;
}

QPixmap CZT_Dlg_GUI_Select_Image::decode(const QByteArray &bytes, QSize *header_size)
{
    return QPixmap::fromImage(zt_decode_picture(bytes, header_size));
}

// Only larger pictures are scaled, since scaled() would also enlarge small ones: 1024 x 256
// becomes 512 x 128, while 100 x 50 stays as it is.
QPixmap CZT_Dlg_GUI_Select_Image::icon_picture(const QPixmap &picture)
{
    if (picture.width() <= 512 && picture.height() <= 512)
        return picture;
    return picture.scaled(512, 512, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QStringList CZT_Dlg_GUI_Select_Image::extensions() const
{
    return {QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".gif")};
}

// A picture that cannot be decoded still gets its row, with an empty icon and the size reported
// through header_size.
void CZT_Dlg_GUI_Select_Image::fill_row(QTreeWidgetItem *item, const QByteArray &bytes)
{
    QSize size;
    const QPixmap picture = decode(bytes, &size);
    item->setIcon(0, picture.isNull() ? QIcon() : QIcon(icon_picture(picture)));
    item->setText(2, QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
}

// Without a remembered row the preview is emptied, so it does not go on showing an image that may
// have left the list.
void CZT_Dlg_GUI_Select_Image::reloaded(QTreeWidgetItem *remembered)
{
    if (remembered)
        show_preview(remembered->text(0));
    else
        ui->m_label_preview->setPixmap(QPixmap());
}

void CZT_Dlg_GUI_Select_Image::show_preview(const QString &name)
{
    ui->m_label_preview->setPixmap(decode(read_file(name)));
}

// The list may hold a name several times, once for each use.
QStringList CZT_Dlg_GUI_Select_Image::used_names()
{
    QStringList names;
    walk_pages([&names](CZT_Gui_Control_Container *page) { names += page->used_images(); },
               [&names](CZT_Gui_Control *c) { names += c->used_images(); });
    return names;
}

// The file filter repeats the types of extensions(); a new format has to be added in both places.
CZT_Dlg_GUI_Library_Base::Library_Texts CZT_Dlg_GUI_Select_Image::library_texts() const
{
    return {tr("Grafiken wirklich löschen? Vorgang kann nicht rückgängig gemacht werden."), tr("Auswahl Grafiken"),
            tr("Grafiken (*.png *.jpg *.gif)"), QMessageBox::Abort, QStringLiteral("tarnovalis")};
}

void CZT_Dlg_GUI_Select_Image::after_delete()
{
    // Redraws the pages without the images that have gone.
    if (main_window())
        main_window()->clear_image_cache();
}

void CZT_Dlg_GUI_Select_Image::after_import()
{
    if (main_window())
        main_window()->clear_image_cache();
}

void CZT_Dlg_GUI_Select_Image::on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int)
{
    if (item)
        show_preview(item->text(0));
}

void CZT_Dlg_GUI_Select_Image::on_m_toolButton_used_images_clicked()
{
    mark_used();
}
