/*
 * Accepts address drags by their source and leaves the drop itself to a callback of the page. The
 * base class handlers are not called, so the tree never inserts or moves rows by itself.
 */
#include "hardware/controller/zt_hw_drop_tree.h"

#include <QDragEnterEvent>
#include <QDropEvent>

#include "hardware/controller/zt_hw_settings_base.h"
#include "net/zt_address_dock.h"

CZT_HW_Drop_Tree::CZT_HW_Drop_Tree(QWidget *parent, CZT_HW_Settings_Base *page, Drop drop)
    : QTreeWidget(parent), m_page(page), m_drop(std::move(drop))
{
    setAcceptDrops(true);
}

// The source is checked on entry; without an owner or a dock every drag is refused.
void CZT_HW_Drop_Tree::dragEnterEvent(QDragEnterEvent *event)
{
    ZT_HW_Form *owner = m_page->owner();
    ZT_Address_Dock *dock = owner ? owner->address_dock() : nullptr;
    if (dock && dock->is_own_tree(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// An accepted drag stays accepted over the whole table.
void CZT_HW_Drop_Tree::dragMoveEvent(QDragMoveEvent *event)
{
    (void)event;
}

void CZT_HW_Drop_Tree::dropEvent(QDropEvent *event)
{
    if (m_drop && m_drop(event->pos(), event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}
