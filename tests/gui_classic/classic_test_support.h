// Shared pieces of the classic control tests: bus telegrams with any data,
// rendering a control and reading its pixels, the page's drag scrolling,
// sheets of rendered controls.
#pragma once

#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include "gui_tiles/tile_test_support.h"

namespace classic_test {

// A write telegram with the given data bytes from the bus; waits until the
// client has taken it.
inline bool bus_data(tiles_test::Online &online, const ZT_Addr &a, const QByteArray &data, int typ)
{
    const int before = online.m_telegrams;
    online.m_fake.send_message(13, tt::Fake_Controller::telegram(a.hg, a.mg, a.ug, data, 2, typ));
    QElapsedTimer t;
    t.start();
    while (online.m_telegrams == before && t.elapsed() < 5000)
        tt::Fake_Controller::pump(5);
    return online.m_telegrams > before;
}

// Big-endian bytes of a 4-byte float (EIS 9).
inline QByteArray float_bytes(float v)
{
    quint32 u;
    memcpy(&u, &v, 4);
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char((u >> (24 - 8 * i)) & 0xff);
    return b;
}

inline QImage render(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QString rgb(const QImage &img, int x, int y)
{
    return QColor(img.pixel(x, y)).name();
}

// Vertical scroll of the page after a drag from y0 to y1 over the control
// at x (two moves: the first starts the scroll, the second moves it).
inline int drag_scroll_over(tiles_test::Tile_World &world, CZT_Gui_Control *c, int x, int y0, int y1)
{
    QScrollBar *vb = world.m_sv->verticalScrollBar();
    vb->setValue(0);
    tiles_test::press(c, QPoint(x, y0));
    tiles_test::move(c, QPoint(x, (y0 + y1) / 2));
    tiles_test::move(c, QPoint(x, y1));
    tiles_test::release(c, QPoint(x, y1));
    return vb->value();
}

// Whether the control itself accepts a press (nothing handed on).
inline bool press_accepted(CZT_Gui_Control *c, const QPoint &p)
{
    QMouseEvent e(QEvent::MouseButtonPress, p, c->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject *>(c)->event(&e);
    const bool accepted = e.isAccepted();
    QMouseEvent r(QEvent::MouseButtonRelease, p, c->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    static_cast<QObject *>(c)->event(&r);
    return accepted;
}

// Cells of one sheet: caption above, the control below.
class Shot_Sheet {
public:
    explicit Shot_Sheet(int columns, const QSize &cell = QSize(220, 150)) : m_columns(columns), m_cell(cell) {}
    void add(const QString &caption, const QImage &img) { m_cells.append({caption, img}); }
    QImage image() const
    {
        const int cw = m_cell.width(), ch = m_cell.height();
        const int rows = (m_cells.size() + m_columns - 1) / m_columns;
        QImage out(cw * m_columns, ch * rows, QImage::Format_RGB32);
        out.fill(QColor(70, 70, 70));
        QPainter p(&out);
        p.setPen(Qt::white);
        for (int i = 0; i < m_cells.size(); ++i) {
            const QRect cell((i % m_columns) * cw, (i / m_columns) * ch, cw, ch);
            p.drawText(cell.adjusted(4, 2, -4, 0), Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap,
                       m_cells[i].first);
            const QImage &img = m_cells[i].second;
            p.drawImage(QPoint(cell.center().x() - img.width() / 2, cell.top() + 36), img);
        }
        return out;
    }

private:
    int m_columns;
    QSize m_cell;
    QList<QPair<QString, QImage>> m_cells;
};

} // namespace classic_test
