// The options popup of the menu tiles: a frame with the owner's caption and
// one button row per entry offered now. The owner lists the entries
// (options_entries) each time the popup lays itself out; the rows take the
// grid rows the entries name, and a release hits only rows of that layout,
// so an entry switched off later no longer reacts where its row was.
#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

#include "gui/tiles/zt_gui_control_popup_base_zt.h"

struct ZT_Option_Entry {
    int id;          // handed back to the owner on a tap
    QString text;    // shown as it is (translated by the owner)
    int row;         // grid row (7 rows)
    int column;      // first of 6 columns
    int column_span; // columns taken
};

class ZT_Options_Owner {
public:
    virtual ~ZT_Options_Owner() = default;
    virtual QList<ZT_Option_Entry> options_entries() const = 0;
    virtual void option_chosen(int id) = 0;
    // Whether a tap on the entry acts now; when not, the popup stays open.
    virtual bool option_available(int) const { return true; }
    virtual QString options_title() const = 0;
    // Title bar, background, text and outline.
    virtual void options_colors(QColor &frame, QColor &background, QColor &text) const = 0;
};

class CZT_Gui_Control_Popup_Options : public CZT_Gui_Control_Popup_Base_Kovr {
    Q_OBJECT
public:
    static constexpr int k_columns = 6;
    static constexpr int k_rows = 7;

    CZT_Gui_Control_Popup_Options(CZT_Gui_Control *owner, ZT_Options_Owner *options);

    void layout_frame(QSize size) override;
    // The entry row under the point (whole pixels), -1 for none.
    int entry_at(const QPoint &pt) const;

    struct Laid_Row {
        ZT_Option_Entry entry;
        QRectF rect;
    };
    const QList<Laid_Row> &rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ZT_Options_Owner *m_options;
    QList<Laid_Row> m_rows;
};
