// What every classic control shares: its parameter table, the readers of
// parameter texts, the picture placement flags and the property page rows.
#pragma once

#include <QList>
#include <QString>

#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control;
class QMouseEvent;
class QPainter;

// One declared parameter: editor kind, index, untranslated caption (its
// context given to classic_declare_params), default text.
struct ZT_Classic_Param_Decl {
    int kind;
    unsigned index;
    const char *caption;
    const char *def;
};

// Declares the rows in table order, captions translated in context.
void classic_declare_params(CZT_Gui_Control *c, const char *context, const ZT_Classic_Param_Decl *rows, int count);
template <int N>
void classic_declare_params(CZT_Gui_Control *c, const char *context, const ZT_Classic_Param_Decl (&rows)[N])
{
    classic_declare_params(c, context, rows, N);
}

// Leading digits (with sign) of a text, as C atoi does; 0 without any.
int classic_leading_int(const QString &text);
// Leading decimal number ('.' point, trailing rest ignored); 0 without one.
double classic_leading_number(const QString &text);
// The whole text as a decimal number; 0 when it is not one.
double classic_whole_number(const QString &text);
// "Horizontal" 0 left, 1 centre, 2 right and "Vertikal" 0 top, 1 centre,
// 2 bottom; another value adds nothing for its direction.
int classic_alignment(int horizontal, int vertical);
// Fills the workbench's property page from rows (nothing without a panel).
void classic_build_property_page(CZT_Dlg_GUI_Control_Properties *dlg, CZT_Gui_Control *c,
                                 const QList<ZT_Property_Row> &rows);
// A run of rows of one group.
void classic_add_rows(QList<ZT_Property_Row> &rows, const QString &group, std::initializer_list<int> params);
// Text of the dropped address's comment for a caption, empty when none.
QString classic_dropped_name(ZT_Addr_Db *entry);

// Display-only controls in play mode: the event is left unaccepted so it
// reaches the page beneath (a drag scrolls it); in the workbench a press
// also shows the control in the property panel. False outside play mode:
// the base handlers run (selection, moving, resizing).
bool classic_display_only_event(CZT_Gui_Control *c, QMouseEvent *event);
// Moves the origin to the centre of a w x h control, rotates by degrees
// (clockwise) and scales by zoom percent.
void classic_centre_transform(QPainter &p, int w, int h, double rotation, double zoom);

// The feedback rule: a value received on an "RM" link becomes the stored
// value of the write link's entry, locally; nothing is sent.
void classic_store_feedback(CZT_Gui_Control *c, unsigned write_index, double value);
