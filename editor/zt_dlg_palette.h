// The element palettes' common builder: a tool box of pages, each a
// drag-enabled list, each entry one element type (its item type is the
// type id). The pages and entries are rows of the palette's table; an
// entry whose type has no class yet is greyed and cannot be dragged.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QListWidget;
class QToolBox;

struct ZT_Palette_Row {
    const char *page;      // untranslated page title; a new title starts a page
    int type_id;
    bool experimental;     // offered only while m_experimentell_ is set
    const char *page_tip;  // the page list's tool tip (first row of a page), or null
};

class CZT_Dlg_Palette : public QWidget {
    Q_OBJECT
public:
    // The page list that is the drag source, else null.
    QListWidget *find_list(const QObject *source) const;
    const QList<QListWidget *> &page_lists() const { return m_lists; }
    // The width at which every page title shows whole on its tab, clear of
    // the tab's slanted end.
    int title_width() const;

protected:
    explicit CZT_Dlg_Palette(QWidget *parent) : QWidget(parent) {}
    // Empties the form's tool box and adds the table's pages (titles
    // translated in the palette's class context).
    void build(QToolBox *box, const ZT_Palette_Row *rows, int count, bool experimental);
    QListWidget *add_page(const QString &title, const QString &icon);
    void add_type_entry(QListWidget *list, int type_id);

    virtual QString entry_text(int type_id) const = 0;
    virtual QString entry_tip(int type_id) const { (void)type_id; return QString(); }
    // The type has a class: its entry can be dragged.
    virtual bool entry_available(int type_id) const = 0;

private:
    QToolBox *m_box = nullptr;
    QList<QListWidget *> m_lists;
};
