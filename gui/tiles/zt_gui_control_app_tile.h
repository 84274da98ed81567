// What the operator tiles share: parameter declarations from a table, the
// caption, the eighths layout, the painting frame (background, separators,
// shaded edge) and the property page as a table of rows.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

#include "gui/framework/zt_bounded_number.h"
#include "gui/framework/zt_gui_control.h"

class QPainter;

// One parameter declaration: editor kind, index, German caption (translated
// in the tile's class context), default text.
struct ZT_Tile_Param_Decl {
    int kind;
    unsigned index;
    const char *caption;
    const char *def;
};

// How a property row is edited.
enum class ZT_Property_Editor {
    By_Kind,  // the panel picks the editor from the parameter's kind
    Spinbox,  // a number row; range and decimals below
    Combobox, // a list row whose value is the item index; items below
    Checkbox, // "1" ticked
};

// One row of a tile's property page, in page order.
struct ZT_Property_Row {
    ZT_Property_Row() = default;
    ZT_Property_Row(const QString &group_title, int param_index,
                    ZT_Property_Editor row_editor = ZT_Property_Editor::By_Kind)
        : group(group_title), param(param_index), editor(row_editor)
    {
    }

    QString group; // translated group title
    int param = 0;
    ZT_Property_Editor editor = ZT_Property_Editor::By_Kind;
    QStringList items; // translated list items (Combobox)
    double min = 0.0;  // range when min < max (Spinbox)
    double max = 0.0;
    int decimals = -1; // -1: the panel's default
    double step = 0.0; // single step of a number row, 0: the panel's default
    QString suffix;    // unit behind a number row's value, e.g. " %" (Spinbox)
    bool read_only = false; // shown, never edited
    QString input_mask; // line edit input mask, empty for none
    bool masked = false; // secret: shown as dots and never traced
};

class CZT_Dlg_GUI_Control_Properties;

// The property panel of the workbench fills a page from the rows (begin, a
// group per new title, one editor per row, end). Installed by the panel;
// without one build_property_page does nothing.
using ZT_Property_Page_Builder = std::function<void(CZT_Dlg_GUI_Control_Properties *panel, CZT_Gui_Control *control,
                                                    const QList<ZT_Property_Row> &rows)>;
void set_property_page_builder(ZT_Property_Page_Builder builder);
const ZT_Property_Page_Builder &property_page_builder();

// The workbench's property panel shows a control again (force: rebuild its
// page), through the control's host; nothing in the operator window.
void property_panel_show(CZT_Gui_Control *control, bool force);

// An area of the full height: left edge trunc(left), width trunc(width)
// pixels (inclusive corners; empty when width truncates to 0).
QRect tile_eighths_area(float left, float width, int h);

class CZT_Gui_Control_App_Tile : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Tile(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    // The base's apply, then the caption and the line width.
    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *panel) override;
    void take_address_name(ZT_Addr_Db *entry) override;
    QStringList texts() override;

    // The tile's property page, in page order.
    virtual QList<ZT_Property_Row> property_rows() const = 0;

    // Parameter 0 through the tile's translation, then unescaped.
    QString decode_caption() const;
    // A stored text in the tile's class context of the run-time translator.
    QString tile_tr(const QString &text) const;
    // Number parameter in the C locale, finite: a text that is none takes the
    // declared default (0 without one); whole-number parameter
    // (leading integer, as atoi reads it, held to the int range).
    double param_number(unsigned index) const;
    int param_int(unsigned index) const;
    // A number parameter within the range of its property row.
    double param_in_range(unsigned index, double lo, double hi) const
    {
        return zt_in_scale(param_number(index), lo, hi);
    }
    // A size in pixels: the whole-number parameter held to what a page can
    // draw (+-65536).
    int param_pixels(unsigned index) const { return zt_pixels(param_int(index)); }
    // A number parameter truncated toward 0 into the int range (0 when it
    // is no finite number).
    int param_whole(unsigned index) const;
    QColor param_color(unsigned index) const { return parse_color_hex(get_param(index)); }
    // A copy of the project image of that name, or a null pixmap.
    QPixmap project_image(const QString &name) const;
    // The orientation number of the tile's page (0 without a page).
    int page_orientation() const;

    // Paint frame: hints on, opacity m_transparenz / 100, the whole tile
    // filled with the colour when m_transparenz > 0 (corner radius 0).
    void begin_tile_paint(QPainter &p, const QColor &fill) const;
    // The same without the fill.
    void begin_tile_paint(QPainter &p) const;
    // The fill alone; leaves no pen and the colour as brush.
    void fill_tile_background(QPainter &p, const QColor &fill) const;
    // Separator lines: the background lightened by 150, line width.
    QPen separator_pen(const QColor &bg) const;
    // The shaded panel edge in the background colour.
    void draw_shaded_edge(QPainter &p, const QColor &bg);
    // Vertical separator at x from y = line width to h - 2 x line width.
    void draw_separator(QPainter &p, int x) const;
    // Solid pen, square cap, bevel join.
    static QPen tile_pen(const QColor &color, int width);

    int m_line_width = 2;
    QString m_caption;

    // The tile is painted on its own, without the page and the controls
    // below it: its last face filled it whole with an opaque colour, the
    // page plays, and no control above it in the stacking order overlaps it.
    bool painted_alone() const { return testAttribute(Qt::WA_OpaquePaintEvent); }
    // A control of the page lies above this one and overlaps it.
    bool covered() const;
    // Times a layer of the face was drawn anew (a telegram draws none).
    int m_layer_builds = 0;

    // How tiles fitted to a new size draw their faces anew: each paint of a
    // paced window lets the next tiles in turn draw theirs, for about
    // budget_ns of drawing as `clock` (nanoseconds, rising) counts it.
    struct Face_Pace {
        qint64 budget_ns;
        std::function<qint64()> clock; // empty: the steady clock
    };
    // The program's pace: 4 ms of the steady clock.
    static Face_Pace program_face_pace();
    static void set_face_pace(const Face_Pace &pace);

protected:
    // Layers of the face drawn once into pixmaps and kept while the key
    // they were drawn from holds (and the font); a hidden tile keeps none.
    // The key's common part: size, pixel ratio, caption, line width,
    // transparency, alignment, offsets, page scale and mode.
    QByteArray face_key_base() const;
    template <class T> static void face_key_add(QByteArray &key, const T &v)
    {
        key.append(reinterpret_cast<const char *>(&v), int(sizeof v));
    }
    static void face_key_add(QByteArray &key, const QString &text);
    static void face_key_add(QByteArray &key, const QColor &color) { face_key_add(key, color.rgba()); }
    static void face_key_add(QByteArray &key, const QPixmap &pixmap) { face_key_add(key, pixmap.cacheKey()); }
    // Layer `index` (0..3) of the face of `key`, drawn by `draw` when not kept.
    // After the tile changed its size, a window's paint may get the layer
    // of the last size instead (draw it with draw_layer): the tile then
    // waits for its turn to draw its face anew (see ZT_Face_Queue).
    const QPixmap &face_layer(const QByteArray &key, int index, const std::function<void(QPainter &)> &draw);
    // The layer to keep of a pixmap just drawn (without what drawing left).
    static QPixmap kept_layer(const QPixmap &drawn);
    // A layer over the whole tile, scaled when it was drawn at another size.
    void draw_layer(QPainter &p, const QPixmap &layer) const;
    // Whether a tile that has a face of its last size shows it now instead
    // of drawing its face anew (then it waits for its turn); face_drawn
    // tells the queue that `layers` layers were drawn since the pace's clock
    // read `started` (face_clock).
    bool defer_face();
    static qint64 face_clock();
    static void face_drawn(qint64 started, int layers);
    // The render hints of a tile's paint.
    static void set_tile_hints(QPainter &p);
    // A face kept as two layers of `key` around what changes: `under` on
    // the tile's fill, then `middle` on the widget, then `over`; each layer
    // and the middle painted with the tile's font.
    void paint_layered(const QByteArray &key, const QColor &fill, const std::function<void(QPainter &)> &under,
                       const std::function<void(QPainter &)> &middle, const std::function<void(QPainter &)> &over);

    bool event(QEvent *event) override;
    // The current press has turned into drag-scrolling of the page.
    bool drag_scrolling() const;
    // The release of a tile that tests it by its position: the base's
    // release, then on_click also after a move of more than 20 px, unless
    // the press turned into drag-scrolling.
    void release_by_position(QMouseEvent *event);
    // Ends each paint of a tile: whether its next paint may be alone.
    void paintEvent(QPaintEvent *event) override;
    void declare_params(const ZT_Tile_Param_Decl *decls, int count);
    void declare_addr_tr(unsigned index, const char *caption);
    // The page and the window take the project as changed.
    void mark_page_modified();
    // The caption becomes parameter 0 and the shown caption (untranslated).
    void set_caption_param(const QString &caption);
    // The caption member after the caption was taken from an address or a
    // page (default: the text as it is).
    virtual void caption_taken(const QString &caption) { m_caption = caption; }

private:
    friend class ZT_Tile_Cover;
    friend class ZT_Face_Queue;
    void set_covered(bool covered);
    mutable bool m_face_filled = false; // the last face filled the whole tile, opaque
    bool m_covered = true;              // as the page's cover map last found
    QByteArray m_layers_key;
    QFont m_layers_font; // the font is part of the key
    QPixmap m_layers[4];
    // The layers of the tile's last size, shown in their place until each
    // is drawn anew; the size the layers are drawn at.
    QPixmap m_standins[4];
    QSize m_layers_size;
    bool m_face_queued = false;   // waits for its turn in the queue
    bool m_face_released = false; // its turn: its next paint draws its face anew
};

template <int N>
inline int tile_decl_count(const ZT_Tile_Param_Decl (&)[N])
{
    return N;
}
