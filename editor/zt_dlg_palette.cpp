#include "editor/zt_dlg_palette.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QIcon>
#include <QListWidget>
#include <QToolBox>
#include <cstring>

#include "resources/zt_resources.h"
#include "tarno_valis_common/zt_drag_origin.h"

QListWidget *CZT_Dlg_Palette::find_list(const QObject *source) const
{
    for (QListWidget *list : m_lists)
        if (list == source)
            return list;
    return nullptr;
}

void CZT_Dlg_Palette::build(QToolBox *box, const ZT_Palette_Row *rows, int count, bool experimental)
{
    m_box = box;
    while (box->count() > 0) {
        QWidget *w = box->widget(0);
        box->removeItem(0);
        delete w;
    }
    const char *context = metaObject()->className();
    const char *page = nullptr;
    QListWidget *list = nullptr;
    for (int i = 0; i < count; ++i) {
        const ZT_Palette_Row &r = rows[i];
        if (!page || std::strcmp(page, r.page) != 0) {
            page = r.page;
            list = add_page(QCoreApplication::translate(context, r.page), QStringLiteral(":/images/icons/archiv.png"));
            if (r.page_tip)
                list->setToolTip(QCoreApplication::translate(context, r.page_tip));
        }
        if (r.experimental && !experimental)
            continue;
        add_type_entry(list, r.type_id);
    }
}

namespace {

// A palette page whose drags name it as their origin.
class Palette_List : public QListWidget {
protected:
    QMimeData *mimeData(const QList<QListWidgetItem *> items) const override
    {
        QMimeData *mime = QListWidget::mimeData(items);
        zt_mark_drag(mime, const_cast<Palette_List *>(this));
        return mime;
    }
};

} // namespace

QListWidget *CZT_Dlg_Palette::add_page(const QString &title, const QString &icon)
{
    auto *list = new Palette_List;
    list->setDragEnabled(true);
    m_lists.append(list);
    if (m_box)
        m_box->addItem(list, QIcon(icon), title);
    return list;
}

void CZT_Dlg_Palette::add_type_entry(QListWidget *list, int type_id)
{
    auto *item = new QListWidgetItem(zt_icon(QStringLiteral(":/images/icons/dot.png")), entry_text(type_id), list,
                                     type_id);
    const QString tip = entry_tip(type_id);
    if (!tip.isEmpty())
        item->setToolTip(tip);
    if (!entry_available(type_id))
        item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsDragEnabled));
}
