/*
 * Runs the drag of address rows by hand instead of leaving it to the item view. A left press on an
 * address row stores its position in m_press_pos, a move far enough from there calls start_drag,
 * and both the start and the release set the position back to (0, 0), which stands for no drag.
 * The owner calls apply_dock_settings separately; the constructor alone leaves columns and headers
 * unset.
 */
#include "address/zt_dlg_dock_address_tree.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "address/zt_dlg_dock_address_item.h"
#include "resources/zt_resources.h"
#include "tarno_valis_common/zt_drag_origin.h"

CZT_Dlg_Dock_Address_Tree::CZT_Dlg_Dock_Address_Tree(QWidget *parent) : QTreeWidget(parent)
{
    // Moves now arrive with no button held as well, so mouseMoveEvent has to test the left button
    // itself.
    setMouseTracking(true);
}

QStringList CZT_Dlg_Dock_Address_Tree::header_labels()
{
    // The order is fixed by the column numbers the rows write to, from 0 for the group to 7 for
    // the listen addresses.
    return {QCoreApplication::translate("CZT_Dlg_Dock_Address", "Gruppe"),
            QCoreApplication::translate("CZT_Dlg_Dock_Address", "Name"),
            QCoreApplication::translate("CZT_Dlg_Dock_Address", "Wert"),
            QCoreApplication::translate("CZT_Dlg_Dock_Address", "Datentyp"),
            QCoreApplication::translate("CZT_Dlg_Dock_Address", "Lesen Init"),
            QCoreApplication::translate("CZT_Dlg_Dock_Address", "Lesen zyklisch"),
            QCoreApplication::translate("CZT_Dlg_Dock_Address", "Adresse"),
            QCoreApplication::translate("CZT_Dlg_Dock_Address", "Mithöradressen")};
}

QString CZT_Dlg_Dock_Address_Tree::tree_style_sheet()
{
    return QStringLiteral(
        "QTreeView{show-decoration-selected: 1;selection-color: white;alternate-background-color: "
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #EFEFEF, stop: 1 #DFDFDF);}QTreeView::item {border: "
        "transparent;}QTreeView::item:!selected:hover {background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#D0D0D0, stop: 1 #CFCFCF);}QTreeView::item:selected:!hover{background: qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #8F9CBF, stop: 1 #838FAF);}QTreeView::item:selected:hover{background: qlineargradient(x1: 0, "
        "y1: 0, x2: 0, y2: 1, stop: 0 #7888AF, stop: 1 #6D7C9F);};background-color: rgb(230,230,230);");
}

void CZT_Dlg_Dock_Address_Tree::apply_dock_settings()
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Must match the number of header labels and the eight columns an address row fills.
    setColumnCount(8);
    setHeaderLabels(header_labels());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setStyleSheet(tree_style_sheet());
}

QMimeData *CZT_Dlg_Dock_Address_Tree::make_drag_data(const QTreeWidgetItem *item)
{
    auto *mime = new QMimeData;
    mime->setText(item ? item->text(6) : QString());
    // The mark lets a drop target such as the address label check that the drag came from this
    // tree. A null item gives empty text and no origin.
    zt_mark_drag(mime, item ? item->treeWidget() : nullptr);
    return mime;
}

void CZT_Dlg_Dock_Address_Tree::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first so that the pressed row is already current: the address label
    // reads the dock's current row, not the dragged text.
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    QTreeWidgetItem *item = itemAt(event->pos());
    // A press on a group row or on empty space also wipes an older position, so no drag can start
    // from it.
    m_press_pos = item && item->type() == k_addr_item_ug ? event->pos() : QPoint(0, 0);
}

void CZT_Dlg_Dock_Address_Tree::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && !m_press_pos.isNull()) {
        // The distance is the sum of both axes. With a start distance of 10, a press at (40, 50)
        // and a move to (44, 53) gives 7 and waits; (46, 55) gives 11 and starts. The short moves
        // are swallowed, which keeps the base class from extending the selection meanwhile.
        if ((event->pos() - m_press_pos).manhattanLength() < QApplication::startDragDistance())
            return;
        start_drag();
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void CZT_Dlg_Dock_Address_Tree::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    m_press_pos = QPoint(0, 0);
}

void CZT_Dlg_Dock_Address_Tree::start_drag()
{
    // The row under the press may have gone with a rebuild: then no drag.
    QTreeWidgetItem *item = itemAt(m_press_pos);
    // Cleared before the drag runs, because the drag may consume the release that would otherwise
    // clear it.
    m_press_pos = QPoint(0, 0);
    if (!item || item->type() != k_addr_item_ug)
        return;
    zt_init_icon_resources();
    auto *drag = new QDrag(this);
    drag->setPixmap(QPixmap(QStringLiteral(":/images/icons/addr_hg.png"))
                        .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // The drag takes ownership of the mime data, and Qt disposes of the drag object after it has
    // run.
    drag->setMimeData(make_drag_data(item));
    run_drag(drag);
}

Qt::DropAction CZT_Dlg_Dock_Address_Tree::run_drag(QDrag *drag)
{
    // Blocks until the drag ends. Being virtual, it lets a subclass replace this step.
    return drag->exec(Qt::MoveAction);
}

// This and the three handlers below stay empty so that the events do not reach QTreeWidget, whose
// own handling could accept a drag and move rows.
void CZT_Dlg_Dock_Address_Tree::dragEnterEvent(QDragEnterEvent *event)
{
    (void)event;
}

void CZT_Dlg_Dock_Address_Tree::dragMoveEvent(QDragMoveEvent *event)
{
    (void)event;
}

void CZT_Dlg_Dock_Address_Tree::dragLeaveEvent(QDragLeaveEvent *event)
{
    (void)event;
}

void CZT_Dlg_Dock_Address_Tree::dropEvent(QDropEvent *event)
{
    (void)event;
}
