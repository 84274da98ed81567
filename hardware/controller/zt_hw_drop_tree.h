// A page's table that takes address drags from the address dock's tree
// only and hands the drop point to its page; the page decides (drop gate,
// target row) and the drop is accepted when it took it.
#pragma once

#include <QTreeWidget>
#include <functional>

class CZT_HW_Settings_Base;

class CZT_HW_Drop_Tree : public QTreeWidget {
    Q_OBJECT
public:
    // True when the page took the drop at this point of the viewport.
    using Drop = std::function<bool(const QPoint &pos, const QObject *source)>;

    CZT_HW_Drop_Tree(QWidget *parent, CZT_HW_Settings_Base *page, Drop drop);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    CZT_HW_Settings_Base *m_page;
    Drop m_drop;
};
