// The project's image library: the embedded images with icon, resolution
// and size, a preview of the clicked one, and the choice of one image.
#pragma once

#include <QPixmap>
#include <QSize>

#include "editor/zt_dlg_gui_library_base.h"
#include "gui/framework/zt_bounded_picture.h"

namespace Ui {
class CZT_Dlg_GUI_Select_Image;
}

class CZT_Dlg_GUI_Select_Image : public CZT_Dlg_GUI_Library_Base {
    Q_OBJECT
public:
    explicit CZT_Dlg_GUI_Select_Image(CZT_Forgel_Main *main);
    ~CZT_Dlg_GUI_Select_Image() override;

    void reload_images() { reload(); }
    Ui::CZT_Dlg_GUI_Select_Image *form() const { return ui; }

    // Images whose header claims more pixels are listed, never decoded.
    static constexpr qint64 k_max_decoded_pixels = k_zt_max_decoded_pixels;
    // The picture of an image file's bytes and the size its header gives;
    // a null picture when it cannot be decoded or is too large to.
    static QPixmap decode(const QByteArray &bytes, QSize *header_size = nullptr);
    // The icon's picture: within 512 x 512, aspect kept.
    static QPixmap icon_picture(const QPixmap &picture);

protected:
    QStringList extensions() const override;
    void fill_row(QTreeWidgetItem *item, const QByteArray &bytes) override;
    void reloaded(QTreeWidgetItem *remembered) override;
    QStringList used_names() override;
    Library_Texts library_texts() const override;
    void after_delete() override;
    void after_import() override;

private slots:
    void on_m_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void on_m_toolButton_used_images_clicked();

private:
    void show_preview(const QString &name);

    Ui::CZT_Dlg_GUI_Select_Image *ui;
};
