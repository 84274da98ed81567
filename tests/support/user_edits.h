// What a user does to edit a cell or a field, as events: a click on the
// cell, F2, the old text replaced and Return; a click into a field and its
// text typed over; a click on a widget.
#pragma once

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace tt {

// The middle of a cell, in the tree's viewport (scrolled into view).
inline QPoint cell_point(QTreeWidget *tree, QTreeWidgetItem *item, int column)
{
    tree->scrollToItem(item);
    const QRect row = tree->visualItemRect(item);
    const int x = tree->header()->sectionViewportPosition(column) + tree->header()->sectionSize(column) / 2;
    return QPoint(x, row.center().y());
}

// A click where the user clicks: on the widget under the point (a field's
// line edit, not the field around it).
inline void click_at(QWidget *w, QPoint p)
{
    if (!w)
        return;
    QWidget *target = w->childAt(p) ? w->childAt(p) : w;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(w, p));
}

inline void click(QWidget *w)
{
    if (w)
        click_at(w, w->rect().center());
}

inline void click_cell(QTreeWidget *tree, QTreeWidgetItem *item, int column)
{
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, cell_point(tree, item, column));
}

// False when no cell editor opened.
inline bool edit_cell(QTreeWidget *tree, QTreeWidgetItem *item, int column, const QString &text)
{
    if (!tree || !item)
        return false;
    click_cell(tree, item, column);
    // The editor: the line edit that F2 adds to the viewport.
    const QList<QLineEdit *> before = tree->viewport()->findChildren<QLineEdit *>();
    QTest::keyClick(tree, Qt::Key_F2);
    QLineEdit *editor = nullptr;
    for (QLineEdit *e : tree->viewport()->findChildren<QLineEdit *>())
        if (e->isVisible() && !before.contains(e))
            editor = e;
    if (!editor)
        return false;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the editor's text queued.
    QCoreApplication::processEvents();
    return true;
}

inline void type_over(QWidget *field, const QString &text)
{
    if (!field)
        return;
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

} // namespace tt
