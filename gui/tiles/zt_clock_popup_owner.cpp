#include "gui/tiles/zt_clock_popup_owner.h"

#include <QPainter>
#include <QPixmap>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_host.h"

void zt_draw_clock_icon(CZT_Gui_Control *control, QPainter &p, const QRect &r, bool automatic)
{
    const QString name = automatic ? QStringLiteral(":/images/icons/uhr_gr.png") : QStringLiteral(":/images/icons/uhr_rt.png");
    if (QPixmap *pm = control->host()->cached_pixmap(name)) {
        if (!pm->isNull()) {
            control->draw_pixmap(p, r, pm, Qt::AlignCenter, true, 0.0f);
            return;
        }
    }
    // Drawn clock face when the window has no icon.
    const QColor c = automatic ? QColor(0x2E, 0xCC, 0x40) : QColor(0xE0, 0x30, 0x30);
    const int side = qMin(r.width(), r.height());
    if (side < 4)
        return;
    const QRectF face(r.center().x() - side / 2.0 + 1, r.center().y() - side / 2.0 + 1, side - 2, side - 2);
    p.save();
    p.setPen(QPen(c, qMax(1.5, side * 0.08)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(face);
    const QPointF m = face.center();
    p.setPen(QPen(c, qMax(1.5, side * 0.08), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m, m + QPointF(0, -side * 0.32));
    p.drawLine(m, m + QPointF(side * 0.22, 0));
    p.restore();
}
