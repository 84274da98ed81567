// What every classic control shares: its parameter table, the readers of
// parameter texts, the picture placement flags and the property page rows.
#pragma once

#include <functional>
#include <initializer_list>

#include <QList>
#include <QString>

#include "gui/tiles/zt_gui_control_app_tile.h"
#include "gui/tiles/zt_mouse_pass_through.h"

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
// The whole text as a single-precision number held to the float range; 0
// when it is no number.
float classic_whole_float(const QString &text);
// A line, frame or corner size in pixels: the whole text as a number held
// to +-65536 (0 when it is no number), so that paint arithmetic on it
// cannot overflow; the int form truncates toward 0.
double classic_pixels_f(const QString &text);
int classic_pixels(const QString &text);
// The same bound for a number read by the leading-number rule.
int classic_pixels_leading(const QString &text);
// "Horizontal" 0 left, 1 centre, 2 right and "Vertikal" 0 top, 1 centre,
// 2 bottom; another value adds nothing for its direction.
int classic_alignment(int horizontal, int vertical);
// Fills the workbench's property page from rows (nothing without a panel).
void classic_build_property_page(CZT_Dlg_GUI_Control_Properties *dlg, CZT_Gui_Control *c,
                                 const QList<ZT_Property_Row> &rows);
// The "Horizontal" and "Vertikal" list rows of the picture placement.
void classic_add_placement_rows(QList<ZT_Property_Row> &rows, const QString &group, int horizontal, int vertical);
// A run of rows of one group.
void classic_add_rows(QList<ZT_Property_Row> &rows, const QString &group, std::initializer_list<int> params);
// Text of the dropped address's comment for a caption, empty when none.
QString classic_dropped_name(ZT_Addr_Db *entry);
// Runs the base step of a dropped address; a name that is not empty is
// stored into the parameters (UTF-8) and returned, untranslated.
QString classic_take_name(CZT_Gui_Control *c, ZT_Addr_Db *entry, std::initializer_list<int> params);
// A shown parameter text: translated in the control's class context, then
// unescaped.
QString classic_shown_text(const CZT_Gui_Control *c, const QString &raw);
// A value on a feedback ("RM") link: stored into the entry of the address
// linked at write_index, locally and without sending.
void classic_store_feedback(CZT_Gui_Control *c, int write_index, double value);

// Display-only controls in play mode: the event goes to the control
// beneath, else it is left unaccepted so it reaches the page (a drag
// scrolls it); in the workbench a press also shows the control in the
// property panel. False outside play mode: the base handlers run
// (selection, moving, resizing).
bool classic_display_only_event(CZT_Gui_Control *c, ZT_Mouse_Pass_Through &pass, QMouseEvent *event);
// Moves the origin to the centre of a w x h control, rotates by degrees
// (clockwise) and scales by zoom percent.
void classic_centre_transform(QPainter &p, int w, int h, double rotation, double zoom);

// The feedback rule: a value received on an "RM" link becomes the stored
// value of the write link's entry, locally; nothing is sent.
void classic_store_feedback(CZT_Gui_Control *c, unsigned write_index, double value);

// The information box of a classic control ("tarnovalis", Ok, the text as
// plain text): a dialog in the workbench, the operator's Ok box in the
// operator window. Tests replace the runner (null restores the boxes).
using ZT_Classic_Notice_Runner = std::function<void(CZT_Gui_Control *owner, const QString &text)>;
void set_classic_notice_runner(ZT_Classic_Notice_Runner runner);
void classic_show_notice(CZT_Gui_Control *owner, const QString &text);
