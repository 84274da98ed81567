/*
 * Shows one group address as text and colour and keeps it in m_addr, which the click handler reads
 * too. A drag passes through dropped_item twice, on entry and again on the drop; the drop then
 * looks the row's numbers up in the project store, hands the result to set_address and announces
 * it with onDrop. The colour is worked out in set_address alone, so a later change to the project
 * shows after the next call.
 */
#include "address/zt_dlg_dock_address_drop_label.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QTreeWidget>

#include "address/zt_address_host.h"
#include "address/zt_dlg_dock_address_item.h"
#include "net/zt_address_dock.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_drag_origin.h"

namespace {

const char k_drop_label_grey[] = "background-color: gray;";
const char k_drop_label_green[] = "background-color: rgb(181,230,29);";

} // namespace

CZT_Dlg_Dock_Address_Drop_Label::CZT_Dlg_Dock_Address_Drop_Label(QWidget *parent) : QLabel(parent)
{
    setAcceptDrops(true);
    setStyleSheet(QLatin1String(k_drop_label_grey));
    setToolTip(tr("Variablen via Drag & Drop vom Adressfenster in dieses Fenster ziehen"));
}

void CZT_Dlg_Dock_Address_Drop_Label::set_address(const ZT_Addr &addr)
{
    m_addr = addr;
    setText(addr.is_null() ? QString() : QString::fromLatin1(format_addr_text(addr, '/')));
    ZT_Project_Store *s = address_env().store();
    // Without a store the address counts as unknown and the label turns grey, though its text is
    // still shown.
    const bool known = s && s->m_addr_tree.find_addr_db(addr);
    setStyleSheet(QLatin1String(known ? k_drop_label_green : k_drop_label_grey));
}

void CZT_Dlg_Dock_Address_Drop_Label::clear_address()
{
    set_address(ZT_Addr());
}

void CZT_Dlg_Dock_Address_Drop_Label::mousePressEvent(QMouseEvent *event)
{
    (void)event;
    ZT_Address_Dock *dock = address_env().address_dock();
    if (dock && !m_addr.is_null())
        dock->select_address(m_addr.hg, m_addr.mg, m_addr.ug);
}

void CZT_Dlg_Dock_Address_Drop_Label::mouseMoveEvent(QMouseEvent *event)
{
    (void)event;
}

CZT_Dlg_Dock_Address_Item_UG *CZT_Dlg_Dock_Address_Drop_Label::dropped_item(const QDropEvent *event) const
{
    ZT_Address_Dock *dock = address_env().address_dock();
    // The mime data only proves where the drag came from; the address itself is taken from the
    // dock's current row. The cast below turns group rows into null.
    if (!dock || !dock->is_own_tree(zt_drag_source(event->source(), event->mimeData())))
        return nullptr;
    QTreeWidget *tree = dock->address_tree();
    return tree ? dynamic_cast<CZT_Dlg_Dock_Address_Item_UG *>(tree->currentItem()) : nullptr;
}

void CZT_Dlg_Dock_Address_Drop_Label::dragEnterEvent(QDragEnterEvent *event)
{
    // Without this accept Qt sends no drop to the label.
    if (dropped_item(event))
        event->acceptProposedAction();
}

void CZT_Dlg_Dock_Address_Drop_Label::dropEvent(QDropEvent *event)
{
    const CZT_Dlg_Dock_Address_Item_UG *item = dropped_item(event);
    if (!item)
        return;
    event->acceptProposedAction();
    ZT_Project_Store *s = address_env().store();
    // The row holds only numbers, so its record may be gone by now; the label then keeps its old
    // address and no signal goes out.
    const ZT_Addr_Db *db = s ? s->m_addr_tree.find_addr_db(item->m_hg, item->m_mg, item->m_ug) : nullptr;
    if (!db)
        return;
    const ZT_Addr a = db->address();
    // Set before the signal, so that a slot reading address() gets the new value.
    set_address(a);
    emit onDrop(a);
}
