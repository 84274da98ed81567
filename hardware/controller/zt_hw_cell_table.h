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
#pragma once

class QTreeWidget;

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
