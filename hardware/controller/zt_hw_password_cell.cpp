/*
 * Edits passwords in a tree cell, draws them masked and turns a typed one into its digest. The
 * mask text is the marker all steps share: a cell holding it means the stored digest stays, while
 * other text is a newly typed password. The editor's text is written into the cell as typed, and
 * digest() or take() read it from there later.
 */
#include "hardware/controller/zt_hw_password_cell.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTreeWidgetItem>

#include "tarno_valis_common/zt_crypt.h"

const QString &ZT_HW_Password_Cell::mask()
{
    static const QString m = QStringLiteral("********");
    return m;
}

ZT_HW_Password_Cell::ZT_HW_Password_Cell(QObject *parent) : QStyledItemDelegate(parent)
{
}

QByteArray ZT_HW_Password_Cell::digest(const QString &cell, const QByteArray &stored)
{
    if (cell == mask())
        return stored;
    // Case does not count: "Abc" and "abc" give the same digest.
    return md5_hex(cell.toLower().toLatin1());
}

QByteArray ZT_HW_Password_Cell::take(QTreeWidgetItem *row, int cell_column, int digest_column)
{
    const QString cell = row->text(cell_column);
    const QByteArray md5 = digest(cell, row->text(digest_column).toLatin1());
    // After this the cell shows the mask and the digest column holds the new digest, so a second
    // call returns the same value.
    if (cell != mask()) {
        row->setText(digest_column, QString::fromLatin1(md5));
        row->setText(cell_column, mask());
    }
    return md5;
}

QWidget *ZT_HW_Password_Cell::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *edit = new QLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    edit->setFrame(false);
    return edit;
}

void ZT_HW_Password_Cell::setEditorData(QWidget *editor, const QModelIndex &) const
{
    static_cast<QLineEdit *>(editor)->clear();
}

void ZT_HW_Password_Cell::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QString text = static_cast<QLineEdit *>(editor)->text();
    if (!text.isEmpty())
        model->setData(index, text, Qt::EditRole);
}

void ZT_HW_Password_Cell::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base call fills option->text from the model, so it has to run before that text is
    // compared and replaced.
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->text == mask())
        return;
    const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
    const QChar c(style->styleHint(QStyle::SH_LineEdit_PasswordCharacter, option, option->widget));
    option->text = QString(option->text.size(), c);
}
