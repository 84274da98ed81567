/*
 * Turns a flat table of rows into a tool box of draggable lists. build() walks the table once,
 * opening a page at each change of title and adding entries to the page opened last, with text,
 * tip and availability supplied by the subclass. The lists are also remembered in m_lists, so that
 * a drag's source can later be matched to its page by pointer.
 */
#include "editor/zt_dlg_palette.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QIcon>
#include <QAbstractButton>
#include <QLayout>
#include <QListWidget>
#include <QStyle>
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
        // removeItem only takes the page out of the box and does not delete its widget, so that is
        // done here.
        delete w;
    }
    const char *context = metaObject()->className();
    const char *page = nullptr;
    QListWidget *list = nullptr;
    for (int i = 0; i < count; ++i) {
        const ZT_Palette_Row &r = rows[i];
        // Compares the text, not the pointer, so equal titles in separate arrays still share a
        // page when their rows are adjacent.
        if (!page || std::strcmp(page, r.page) != 0) {
            page = r.page;
            list = add_page(QCoreApplication::translate(context, r.page), QStringLiteral(":/images/icons/archiv.png"));
            if (r.page_tip)
                list->setToolTip(QCoreApplication::translate(context, r.page_tip));
        }
        // Tested after the page is opened, so a skipped first row still creates its page and sets
        // its tip.
        if (r.experimental && !experimental)
            continue;
        add_type_entry(list, r.type_id);
    }
}

int CZT_Dlg_Palette::title_width() const
{
    if (!m_box)
        return 0;
    const QFontMetrics fm(m_box->font());
    int widest = 0;
    for (int i = 0; i < m_box->count(); ++i)
        widest = qMax(widest, fm.horizontalAdvance(m_box->itemText(i)));
    const int icon = m_box->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_box);
    int tab = qMax(icon, fm.height()) + 8;
    for (const QAbstractButton *button : m_box->findChildren<QAbstractButton *>())
        tab = qMax(tab, button->sizeHint().height());
    // The tab's margins and icon gap, its slanted end (as wide as 20 px
    // plus its height), the tool box frame and the form's margins.
    int frame = 2 * m_box->frameWidth();
    if (layout())
        frame += layout()->contentsMargins().left() + layout()->contentsMargins().right();
    // With a widest title of 120, icon 16, font height 16, no taller button, no frame and no
    // layout, tab is 24 and the result is 120 + 16 + 40 + 20 + 24 = 220.
    return widest + icon + 40 + 20 + tab + frame;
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
    // The list has no parent until addItem takes it into the box, which then owns it.
    if (m_box)
        m_box->addItem(list, QIcon(icon), title);
    return list;
}

void CZT_Dlg_Palette::add_type_entry(QListWidget *list, int type_id)
{
    // Passing the list as parent appends the item at once; its type() later gives the type id
    // back.
    auto *item = new QListWidgetItem(zt_icon(QStringLiteral(":/images/icons/dot.png")), entry_text(type_id), list,
                                     type_id);
    const QString tip = entry_tip(type_id);
    if (!tip.isEmpty())
        item->setToolTip(tip);
    if (!entry_available(type_id))
        item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsDragEnabled));
}
