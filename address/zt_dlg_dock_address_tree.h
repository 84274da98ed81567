// The address tree of the address dock. A left press on an address row and a
// move beyond the start distance drag the row's address text ("1/2/3 ") with
// the move action; the tree itself takes no drops.
#pragma once

#include <QPoint>
#include <QStringList>
#include <QTreeWidget>

class QMimeData;

class CZT_Dlg_Dock_Address_Tree : public QTreeWidget {
    Q_OBJECT
public:
    explicit CZT_Dlg_Dock_Address_Tree(QWidget *parent = nullptr);

    // Column headers and view settings of the dock's tree.
    static QStringList header_labels();
    void apply_dock_settings();
    // The rows' style sheet, shared with the logic editor's pin dock.
    static QString tree_style_sheet();
    // What a drag of the row carries: column 6 as plain text.
    static QMimeData *make_drag_data(const QTreeWidgetItem *item);
    // Where the last left press on an address row was; (0, 0): no drag.
    QPoint press_pos() const { return m_press_pos; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Runs the drag; returns its result.
    virtual Qt::DropAction run_drag(QDrag *drag);

private:
    void start_drag();

    QPoint m_press_pos;
};
