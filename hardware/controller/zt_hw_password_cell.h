// The password cells of the account tables (controller users, coupled
// controllers): a cell shows "********" for the stored password, whose
// digest lies in a hidden cell of the row. A password typed into the cell
// is edited and drawn masked and stays the cell's text until the table is
// stored; take() then turns it into the digest and shows the mask again
// (the users page), digest() only reads it (the host page keeps the text
// until the next load). The clear text never reaches the record.
#pragma once

#include <QByteArray>
#include <QStyledItemDelegate>

class QTreeWidgetItem;

class ZT_HW_Password_Cell : public QStyledItemDelegate {
public:
    // The text of a cell whose stored password stays.
    static const QString &mask();

    explicit ZT_HW_Password_Cell(QObject *parent = nullptr);

    // What a cell's text stands for: `stored` for the mask, else md5_hex
    // of the lower-cased text's Latin-1 bytes.
    static QByteArray digest(const QString &cell, const QByteArray &stored);
    // The row's digest by digest(); a typed password's digest goes into
    // digest_column and the cell shows the mask again.
    static QByteArray take(QTreeWidgetItem *row, int cell_column, int digest_column);

    // A masked editor that opens empty; leaving it empty keeps the cell.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    // A typed password is drawn as the style's password characters.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
