// Tables whose rows carry cell widgets (line edits, combo boxes, buttons).
// A widget set into a shown table is laid out and painted on its own, row
// by row, so such a table is filled while it is hidden and shown once at
// the end; and its columns are fitted to the widgets' own sizes, which a
// hidden table does not measure.
//
//   {
//       ZT_HW_Hidden_Table hidden(tree);
//       tree->clear();
//       for (...) add_row(...);
//       zt_hw_fit_columns(tree);
//   } // shown again here, when it was shown before
//
// A table of many such rows makes the widgets of a row only when the row
// comes into view (ZT_HW_Lazy_Cells): making and first painting a few
// thousand cell widgets takes Qt most of a second.
#pragma once

#include <QObject>
#include <QVector>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Hides the table for its life; shows it again at the end when it was
// shown, with the focus when it had it.
class ZT_HW_Hidden_Table {
public:
    explicit ZT_HW_Hidden_Table(QTreeWidget *table);
    ~ZT_HW_Hidden_Table();
    ZT_HW_Hidden_Table(const ZT_HW_Hidden_Table &) = delete;
    ZT_HW_Hidden_Table &operator=(const ZT_HW_Hidden_Table &) = delete;

private:
    QTreeWidget *m_table;
    bool m_was_hidden;
    bool m_had_focus;
};

// Every column as wide as its header, its texts and the size hints of its
// cell widgets.
void zt_hw_fit_columns(QTreeWidget *table);

// Cell widgets of a flat table (top-level rows only), made for the rows in
// the viewport: when the table is shown, scrolled or resized, for the
// current row, and when the page asks. The page keeps each row's values in
// its items until the row has widgets and reads rows without widgets from
// there. A row keeps its widgets once made; the focus chain runs through
// the made rows in row order, and Tab out of a row makes its neighbour.
class ZT_HW_Lazy_Cells : public QObject {
public:
    // Sets the row's widgets in the given columns from the row's data.
    using Make = std::function<void(QTreeWidgetItem *row)>;

    ZT_HW_Lazy_Cells(QTreeWidget *table, const QVector<int> &columns, Make make);

    bool made(const QTreeWidgetItem *row) const;
    // The row's widgets, made now when it has none.
    void make(QTreeWidgetItem *row);
    // Makes the rows in view (none while the table is hidden).
    void make_shown();
    // zt_hw_fit_columns, and no widget column narrower than its widgets.
    void fit_columns();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void make_row(int row);
    void link_focus(int row);
    QWidget *widget(int row, int index) const;
    int row_of(const QWidget *cell) const;
    void queue();

    QTreeWidget *m_table;
    QWidget *m_viewport;
    QVector<int> m_columns;
    Make m_make;
    // Per column: the widest size hint of its widgets made so far.
    QVector<int> m_widths;
    bool m_making = false;
    bool m_queued = false;
};
