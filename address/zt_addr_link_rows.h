// What the editors' link panels (the visual control's address links, the
// logic block's pins) share: the tree's look, the changed mark of a row,
// the address dock as drag source and the dock rows that a drop fills in.
#pragma once

#include <QList>
#include <QTreeWidget>

class QDropEvent;
class QObject;
class ZT_Address_Dock;
struct ZT_Addr;

namespace zt_link_rows {

enum { k_col_name = 0, k_col_addr = 1, k_col_comment = 2, k_col_extra = 3 };

// Drops, four columns, custom menu, alternating colours, whole-row and
// extended selection, the address tree's style sheet; column 1 is edited
// only on request.
void setup_tree(QTreeWidget *tree);
void resize_columns(QTreeWidget *tree);

// Set on a row the user changed; only such rows are written back.
void mark_changed(QTreeWidgetItem *row, bool changed);
bool changed(const QTreeWidgetItem *row);

// The dock's address tree, when not playing, the drag comes from it and its
// current row is an address row; null otherwise.
QTreeWidget *drag_source(ZT_Address_Dock *dock, bool play, const QObject *source);

// The dock's address rows a drop takes: its selected address rows when two
// or more, else its current row when that is one. Group rows never count.
QList<QTreeWidgetItem *> dropped_rows(QTreeWidget *source);
// True for a dock address row (item type 2), false for group rows.
bool is_address_row(const QTreeWidgetItem *dock_row);
// The dock's selected address rows in selection order; group rows skipped,
// the current row not taken in.
QList<QTreeWidgetItem *> selected_address_rows(QTreeWidget *source);
// The group address of a dock address row (from its numbers).
ZT_Addr dock_row_address(const QTreeWidgetItem *dock_row);

// Fills the rows from `first` down with the dock rows' addresses (column 1
// from the numbers, column 2 the name) and marks them changed; stops at
// the last row.
void fill_rows(QTreeWidget *tree, int first, const QList<QTreeWidgetItem *> &dock_rows);

} // namespace zt_link_rows

// The tree of a link panel: takes a drag its panel accepts, selects the row
// under the pointer while it moves and hands the drop to the panel. The
// events are public, so that a drag can be handed to the tree directly;
// positions are in the viewport's coordinates.
class ZT_Link_Tree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

protected:
    // The drag comes from where the panel takes addresses (and it may now).
    virtual bool accepts_drag(const QObject *source) const = 0;
    virtual void drop(QDropEvent *event) = 0;
};

#include <QMetaObject>
#include <QObject>
#include <QPointer>

// The object a link panel shows: null once it is destroyed, and then the
// panel's handler runs, so that no row of it stays.
template <class T>
class ZT_Watched_Object {
public:
    ZT_Watched_Object() = default;
    ZT_Watched_Object(const ZT_Watched_Object &) = delete;
    ZT_Watched_Object &operator=(const ZT_Watched_Object &) = delete;
    ~ZT_Watched_Object() { QObject::disconnect(m_gone); }

    T *get() const { return m_object.data(); }
    operator T *() const { return m_object.data(); }
    T *operator->() const { return m_object.data(); }

    // Watches the object (null: none); gone runs in the receiver's context.
    template <class R, class F>
    void set(T *object, R *receiver, F gone)
    {
        if (object == m_object.data())
            return;
        QObject::disconnect(m_gone);
        m_object = object;
        if (object)
            m_gone = QObject::connect(object, &QObject::destroyed, receiver, gone);
    }
    void reset()
    {
        QObject::disconnect(m_gone);
        m_object = nullptr;
    }

private:
    QPointer<T> m_object;
    QMetaObject::Connection m_gone;
};
