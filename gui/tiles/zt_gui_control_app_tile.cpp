#include "gui/tiles/zt_gui_control_app_tile.h"

#include "gui/framework/zt_bounded_number.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_editor.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_paint_pacer.h"
#include "model/zt_addr.h"

namespace {

ZT_Property_Page_Builder &tile_page_builder()
{
    static ZT_Property_Page_Builder b;
    return b;
}

} // namespace

// Tiles shown with the layers of their last size (a page fitted to another
// size, as when the connection banner comes or goes): every paint of a paced
// window lets some of them, as many as the pace's budget of drawing allows,
// draw their faces anew in the next paint. A page of thousands of tiles is
// so redrawn over some frames, while telegrams go on reaching it, instead of
// in one paint that holds every telegram back until all faces are drawn.
class ZT_Face_Queue : public QObject {
public:
    static ZT_Face_Queue &get()
    {
        static QPointer<ZT_Face_Queue> q;
        if (!q)
            q = new ZT_Face_Queue(QCoreApplication::instance());
        return *q;
    }
    void add(CZT_Gui_Control_App_Tile *tile)
    {
        if (tile->m_face_queued)
            return;
        tile->m_face_queued = true;
        m_tiles.emplace_back(tile);
        if (!m_timer.isActive())
            m_timer.start();
    }
    // A layer was drawn in that many nanoseconds.
    void drawn(qint64 ns) { m_layer_ns = (7 * m_layer_ns + std::min<qint64>(std::max<qint64>(ns, 0), 10000000)) / 8; }
    qint64 now() const { return m_pace.clock ? m_pace.clock() : m_steady.nsecsElapsed(); }
    void set_pace(const CZT_Gui_Control_App_Tile::Face_Pace &pace) { m_pace = pace; }

private:
    explicit ZT_Face_Queue(QObject *parent)
        : QObject(parent), m_pace(CZT_Gui_Control_App_Tile::program_face_pace())
    {
        m_steady.start();
        m_timer.setInterval(16);
        connect(&m_timer, &QTimer::timeout, this, &ZT_Face_Queue::release);
    }
    // The next tiles' turn: about the budget of drawing (two layers a
    // tile). One turn a paint: a turn waits for a paced paint since the
    // last one, which drew that one's tiles.
    void release()
    {
        const qint64 frames = ZT_Paint_Pacer::all_frames();
        if (frames == m_released_at)
            return;
        m_released_at = frames;
        qint64 left = m_pace.budget_ns;
        while (!m_tiles.empty() && left > 0) {
            QPointer<CZT_Gui_Control_App_Tile> t = m_tiles.front();
            m_tiles.pop_front();
            if (!t)
                continue;
            t->m_face_queued = false;
            if (!t->isVisible())
                continue;
            t->m_face_released = true;
            t->update();
            left -= 2 * std::max<qint64>(m_layer_ns, 1000);
        }
        if (m_tiles.empty())
            m_timer.stop();
    }
    CZT_Gui_Control_App_Tile::Face_Pace m_pace;
    QElapsedTimer m_steady;
    std::deque<QPointer<CZT_Gui_Control_App_Tile>> m_tiles;
    QTimer m_timer;
    qint64 m_layer_ns = 50000;
    qint64 m_released_at = -1; // the paced paints counted at the last turn
};

CZT_Gui_Control_App_Tile::Face_Pace CZT_Gui_Control_App_Tile::program_face_pace()
{
    return {4000000, {}};
}

void CZT_Gui_Control_App_Tile::set_face_pace(const Face_Pace &pace)
{
    ZT_Face_Queue::get().set_pace(pace);
}

// Which children of a page have a shown sibling above them (later in the
// stacking order) that overlaps them: only a tile without one may be painted
// alone. Found again, over a grid of cells, at the first question
// after any child was added, removed, moved, resized, raised, shown or
// hidden; until then no tile of the page is painted alone.
class ZT_Tile_Cover : public QObject {
public:
    static ZT_Tile_Cover *of(QWidget *page)
    {
        ZT_Tile_Cover *&c = covers()[page];
        if (!c)
            c = new ZT_Tile_Cover(page);
        return c;
    }
    static void changed(QWidget *page)
    {
        if (!page)
            return;
        auto it = covers().constFind(page);
        if (it != covers().constEnd())
            it.value()->set_stale();
    }
    bool covered(const CZT_Gui_Control_App_Tile *tile)
    {
        if (m_stale)
            rebuild();
        return tile->m_covered;
    }
    // A tile was raised to the top (a press raises it): it lies below none,
    // and those it overlaps lie below it now.
    static void raised(CZT_Gui_Control_App_Tile *tile)
    {
        QWidget *page = tile->parentWidget();
        auto it = covers().constFind(page);
        if (it == covers().constEnd())
            return;
        ZT_Tile_Cover *c = it.value();
        if (c->m_stale || page->children().isEmpty() || page->children().last() != tile) {
            c->set_stale();
            return;
        }
        const QRect g = tile->isHidden() ? QRect() : tile->geometry();
        for (QObject *o : page->children()) {
            auto *t = qobject_cast<CZT_Gui_Control_App_Tile *>(o);
            if (t && t != tile && !t->m_covered && g.intersects(t->geometry()))
                t->set_covered(true);
        }
        tile->set_covered(false);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
            if (o == m_page)
                set_stale();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            if (o != m_page)
                set_stale();
            break;
        default: break;
        }
        return false;
    }

private:
    explicit ZT_Tile_Cover(QWidget *page) : QObject(page), m_page(page) { page->installEventFilter(this); }
    ~ZT_Tile_Cover() override { covers().remove(m_page); }

    static QHash<QWidget *, ZT_Tile_Cover *> &covers()
    {
        static QHash<QWidget *, ZT_Tile_Cover *> h;
        return h;
    }

    void set_stale()
    {
        if (m_stale)
            return;
        m_stale = true;
        // None is painted alone until the map is found again.
        for (QObject *o : m_page->children())
            if (auto *t = qobject_cast<CZT_Gui_Control_App_Tile *>(o))
                t->set_covered(true);
    }

    void rebuild()
    {
        m_stale = false;
        std::vector<QWidget *> w;
        std::vector<QRect> r;
        for (QObject *o : m_page->children()) {
            auto *x = qobject_cast<QWidget *>(o);
            if (!x || x->isWindow())
                continue;
            // other controls and popups tell their changes too
            if (!qobject_cast<CZT_Gui_Control_App_Tile *>(x))
                x->installEventFilter(this);
            w.push_back(x);
            // one not shown is painted over by none
            r.push_back(x->isHidden() ? QRect() : x->geometry());
        }
        if (w.empty())
            return;
        QRect all;
        long long extent = 0;
        for (const QRect &g : r) {
            all |= g;
            extent += std::max(g.width(), g.height());
        }
        const int cell = std::max(16, int(extent / (long long)r.size()));
        const int cols = all.width() / cell + 1, rows = all.height() / cell + 1;
        if ((long long)cols * rows > 4LL * 1024 * 1024) {
            // a degenerate page: no tile is painted alone
            for (QWidget *x : w)
                if (auto *t = qobject_cast<CZT_Gui_Control_App_Tile *>(x))
                    t->set_covered(true);
            return;
        }
        std::vector<std::vector<int>> cells(size_t(cols) * size_t(rows));
        // from the top of the stacking order down: what lies above is in the cells
        for (int i = int(w.size()) - 1; i >= 0; --i) {
            const QRect &g = r[size_t(i)];
            auto *tile = qobject_cast<CZT_Gui_Control_App_Tile *>(w[size_t(i)]);
            if (g.isEmpty()) {
                // not shown (or of no size): covers none; taken again when shown
                if (tile)
                    tile->set_covered(true);
                continue;
            }
            bool over = false;
            const int c0 = (g.left() - all.left()) / cell, c1 = (g.right() - all.left()) / cell;
            const int r0 = (g.top() - all.top()) / cell, r1 = (g.bottom() - all.top()) / cell;
            for (int y = r0; y <= r1; ++y)
                for (int x = c0; x <= c1; ++x) {
                    std::vector<int> &in = cells[size_t(y) * size_t(cols) + size_t(x)];
                    for (int k = 0; !over && k < int(in.size()); ++k)
                        over = r[size_t(in[size_t(k)])].intersects(g);
                    in.push_back(i);
                }
            if (tile)
                tile->set_covered(over);
        }
    }

    QWidget *m_page;
    bool m_stale = true;
};

void set_property_page_builder(ZT_Property_Page_Builder builder)
{
    tile_page_builder() = std::move(builder);
}

const ZT_Property_Page_Builder &property_page_builder()
{
    return tile_page_builder();
}

void property_panel_show(CZT_Gui_Control *control, bool force)
{
    if (!control)
        return;
    if (ZT_Gui_Editor *editor = control->host()->gui_editor())
        editor->set_control(control, force);
}

QRect tile_eighths_area(float left, float width, int h)
{
    const int l = int(left);
    return QRect(QPoint(l, 0), QPoint(l + int(width) - 1, h - 1));
}

CZT_Gui_Control_App_Tile::CZT_Gui_Control_App_Tile(CZT_Gui_Control_Container *container,
                                                   const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
}

void CZT_Gui_Control_App_Tile::declare_params(const ZT_Tile_Param_Decl *decls, int count)
{
    for (int i = 0; i < count; ++i)
        declare_param(decls[i].kind, decls[i].index, tile_tr(QString::fromUtf8(decls[i].caption)),
                      QString::fromUtf8(decls[i].def));
}

void CZT_Gui_Control_App_Tile::declare_addr_tr(unsigned index, const char *caption)
{
    declare_addr(index, tile_tr(QString::fromUtf8(caption)));
}

QString CZT_Gui_Control_App_Tile::tile_tr(const QString &text) const
{
    if (text.isEmpty())
        return text;
    const QByteArray src = text.toUtf8();
    return QCoreApplication::translate(metaObject()->className(), src.constData());
}

QString CZT_Gui_Control_App_Tile::decode_caption() const
{
    return unescape_text(tile_tr(get_param(0)));
}

double CZT_Gui_Control_App_Tile::param_number(unsigned index) const
{
    // A text that is no finite number reads as 0.
    return text_to_double(get_param(index));
}

int CZT_Gui_Control_App_Tile::param_whole(unsigned index) const
{
    return zt_to_int(param_number(index));
}

int CZT_Gui_Control_App_Tile::param_int(unsigned index) const
{
    return zt_leading_int(get_param(index));
}

void CZT_Gui_Control_App_Tile::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_line_width = 2;
    m_caption = decode_caption();
}

void CZT_Gui_Control_App_Tile::build_property_page(CZT_Dlg_GUI_Control_Properties *panel)
{
    if (property_page_builder())
        property_page_builder()(panel, this, property_rows());
}

void CZT_Gui_Control_App_Tile::set_caption_param(const QString &caption)
{
    if (m_record.m_list_param.isEmpty())
        return;
    m_record.m_list_param[0].m_str_value = caption.toUtf8();
    caption_taken(caption);
    update();
}

QPixmap CZT_Gui_Control_App_Tile::project_image(const QString &name) const
{
    if (name.isEmpty())
        return QPixmap();
    QPixmap *p = host()->project_pixmap(name);
    return p ? *p : QPixmap();
}

void CZT_Gui_Control_App_Tile::mark_page_modified()
{
    if (m_container)
        m_container->set_modified(true);
    host()->set_modified(true);
}

void CZT_Gui_Control_App_Tile::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control::take_address_name(entry);
    if (!entry)
        return;
    const QString name = caption_from_name(QString::fromUtf8(entry->m_str_comment));
    if (!name.isEmpty())
        set_caption_param(name);
}

int CZT_Gui_Control_App_Tile::page_orientation() const
{
    return m_container ? m_container->m_page.m_page_orientation : 0;
}

QStringList CZT_Gui_Control_App_Tile::texts()
{
    return QStringList{get_param(0)};
}

void CZT_Gui_Control_App_Tile::begin_tile_paint(QPainter &p, const QColor &fill) const
{
    begin_tile_paint(p);
    if (m_record.m_transparenz > 0)
        fill_tile_background(p, fill);
    m_face_filled = m_record.m_transparenz >= 100 && fill.alpha() == 255;
}

bool CZT_Gui_Control_App_Tile::covered() const
{
    QWidget *page = parentWidget();
    return !page || ZT_Tile_Cover::of(page)->covered(this);
}

void CZT_Gui_Control_App_Tile::set_covered(bool covered)
{
    m_covered = covered;
    // as its last face was: a face that changed corrects itself in its paint
    const bool alone = !covered && m_face_filled && host()->play();
    if (alone != painted_alone())
        setAttribute(Qt::WA_OpaquePaintEvent, alone);
}

bool CZT_Gui_Control_App_Tile::drag_scrolling() const
{
    return m_container && m_container->m_drag_scroll_active;
}

void CZT_Gui_Control_App_Tile::release_by_position(QMouseEvent *event)
{
    // The base clicks only a release that was not moved.
    const bool moved = m_moved && event->button() == Qt::LeftButton;
    CZT_Gui_Control_App_Tile::mouseReleaseEvent(event);
    if (moved && host()->play() && !drag_scrolling())
        on_click(event->localPos().toPoint());
}

bool CZT_Gui_Control_App_Tile::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ZOrderChange: ZT_Tile_Cover::raised(this); break;
    case QEvent::Hide:
        // a page not shown keeps no pixmaps
        for (QPixmap &l : m_layers)
            l = QPixmap();
        for (QPixmap &l : m_standins)
            l = QPixmap();
        m_layers_key.clear();
        m_face_released = false;
        ZT_Tile_Cover::changed(parentWidget());
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::ParentAboutToChange:
    case QEvent::ParentChange: ZT_Tile_Cover::changed(parentWidget()); break;
    default: break;
    }
    return CZT_Gui_Control::event(event);
}

void CZT_Gui_Control_App_Tile::paintEvent(QPaintEvent *event)
{
    m_face_released = false;
    // Alone, Qt paints neither the page nor the controls below: only a
    // face that covers every pixel may be.
    const bool alone = m_face_filled && host()->play() && !covered();
    if (alone != painted_alone()) {
        setAttribute(Qt::WA_OpaquePaintEvent, alone);
        if (!alone)
            update(); // what lies below is painted again with it
    }
    CZT_Gui_Control::paintEvent(event);
}

void CZT_Gui_Control_App_Tile::set_tile_hints(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QByteArray CZT_Gui_Control_App_Tile::face_key_base() const
{
    QByteArray k;
    k.reserve(256);
    face_key_add(k, size());
    face_key_add(k, devicePixelRatioF());
    face_key_add(k, m_line_width);
    face_key_add(k, m_record.m_transparenz);
    face_key_add(k, m_record.m_align);
    face_key_add(k, m_record.m_text_offs_x);
    face_key_add(k, m_record.m_text_offs_y);
    face_key_add(k, page_scale());
    face_key_add(k, host()->app_mode());
    face_key_add(k, host()->play());
    face_key_add(k, m_caption);
    return k;
}

void CZT_Gui_Control_App_Tile::face_key_add(QByteArray &key, const QString &text)
{
    face_key_add(key, text.size());
    key.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

const QPixmap &CZT_Gui_Control_App_Tile::face_layer(const QByteArray &key, int index,
                                                     const std::function<void(QPainter &)> &draw)
{
    if (key != m_layers_key || !(m_font == m_layers_font)) {
        // Drawn at another size, the layers stand in for the new ones until
        // each is drawn; a new face of the same size has none.
        const bool resized = m_layers_size != size();
        for (int i = 0; i < 4; ++i) {
            if (!resized)
                m_standins[i] = QPixmap();
            else if (!m_layers[i].isNull())
                m_standins[i] = m_layers[i];
            m_layers[i] = QPixmap();
        }
        m_layers_key = key;
        m_layers_font = m_font;
        m_layers_size = size();
    }
    QPixmap &l = m_layers[index];
    if (l.isNull() && !size().isEmpty()) {
        QPixmap &standin = m_standins[index];
        if (!standin.isNull() && defer_face())
            return standin;
        const qint64 started = face_clock();
        const qreal ratio = devicePixelRatioF();
        l = QPixmap((QSizeF(size()) * ratio).toSize());
        l.setDevicePixelRatio(ratio);
        l.fill(Qt::transparent);
        {
            QPainter lp(&l);
            draw(lp);
        }
        l = kept_layer(l);
        ++m_layer_builds;
        standin = QPixmap();
        face_drawn(started, 1);
    }
    return l;
}

QPixmap CZT_Gui_Control_App_Tile::kept_layer(const QPixmap &drawn)
{
    // A pixmap painted on keeps its paint engine (some kilobytes) as long
    // as it lives; its copy has the pixels alone.
    return drawn.copy();
}

bool CZT_Gui_Control_App_Tile::defer_face()
{
    if (m_face_released || !ZT_Paint_Pacer::painting())
        return false;
    ZT_Face_Queue::get().add(this);
    return true;
}

qint64 CZT_Gui_Control_App_Tile::face_clock()
{
    return ZT_Face_Queue::get().now();
}

void CZT_Gui_Control_App_Tile::face_drawn(qint64 started, int layers)
{
    ZT_Face_Queue &q = ZT_Face_Queue::get();
    q.drawn((q.now() - started) / std::max(1, layers));
}

void CZT_Gui_Control_App_Tile::draw_layer(QPainter &p, const QPixmap &layer) const
{
    if ((QSizeF(layer.size()) / layer.devicePixelRatioF()).toSize() == size())
        p.drawPixmap(0, 0, layer);
    else {
        // a stand-in for a few frames: fast before fine
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawPixmap(rect(), layer);
        p.restore();
    }
}

void CZT_Gui_Control_App_Tile::paint_layered(const QByteArray &key, const QColor &fill,
                                             const std::function<void(QPainter &)> &under,
                                             const std::function<void(QPainter &)> &middle,
                                             const std::function<void(QPainter &)> &over)
{
    const QPixmap &below = face_layer(key, 0, [this, &fill, &under](QPainter &lp) {
        begin_tile_paint(lp, fill);
        lp.setFont(m_font);
        under(lp);
    });
    const QPixmap &above = face_layer(key, 1, [this, &over](QPainter &lp) {
        set_tile_hints(lp);
        lp.setFont(m_font);
        over(lp);
    });
    QPainter p(this);
    set_tile_hints(p);
    draw_layer(p, below);
    p.setFont(m_font);
    middle(p);
    draw_layer(p, above);
}

void CZT_Gui_Control_App_Tile::begin_tile_paint(QPainter &p) const
{
    m_face_filled = false;
    set_tile_hints(p);
    p.setOpacity(float(m_record.m_transparenz) / 100.0f);
}

void CZT_Gui_Control_App_Tile::fill_tile_background(QPainter &p, const QColor &fill) const
{
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(fill, Qt::SolidPattern));
    if (m_record.m_transparenz > 0)
        p.drawRect(QRect(0, 0, width(), height()));
}

QPen CZT_Gui_Control_App_Tile::tile_pen(const QColor &color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QPen CZT_Gui_Control_App_Tile::separator_pen(const QColor &bg) const
{
    return tile_pen(bg.lighter(150), m_line_width);
}

void CZT_Gui_Control_App_Tile::draw_separator(QPainter &p, int x) const
{
    p.drawLine(QPoint(x, m_line_width), QPoint(x, height() - 2 * m_line_width));
}

void CZT_Gui_Control_App_Tile::draw_shaded_edge(QPainter &p, const QColor &bg)
{
    draw_border(p, bg, 2, m_line_width);
}
