/*
 * Holds what the time-switch tiles share: refreshing their clock copy, switching the clock,
 * reporting a refusal and drawing the state icon. A switch goes through the clock service and is
 * framed by two reloads, so the tile's copy matches the project before and after. The icon is a
 * tinted pixmap kept in the global QPixmapCache, or a painted clock face when the host supplies no
 * usable image.
 */
#include "gui/tiles/zt_clock_popup_owner.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/framework/zt_gui_telegram_index.h"

void zt_reload_clock_copy(CZT_Gui_Control *tile, const QByteArray &guid, ZT_Settings_Clock::Clock &copy)
{
    // Saved before the copy is overwritten, as the comparison below needs the old address.
    const ZT_Addr lock = copy.m_addr_db_lock;
    copy = ZT_Settings_Clock::Clock();
    // Holds for a GUID without a clock; a clock that is found overwrites it.
    copy.m_active = 0;
    if (const ZT_Settings_Clock::Clock *c = zt_find_clock(tile->host(), guid))
        copy = *c;
    // The lock address is one of the telegram keys.
    if (!(lock == copy.m_addr_db_lock))
        zt_telegram_keys_changed(tile);
    tile->update();
}

void ZT_Clock_Popup_Owner::show_clock_result(ZT_Clock_Result result)
{
    const QString text = zt_clock_result_text(result);
    if (!text.isEmpty())
        show_clock_notice(text);
}

ZT_Clock_Result ZT_Clock_Popup_Owner::toggle_followed_clock()
{
    reload_clock();
    CZT_Gui_Control *c = clock_control();
    const ZT_Clock_Result result = zt_clock_toggle(c->host(), followed_clock_guid(), c);
    // After a written change the service leaves its origin, here this control, out of the follower
    // reload, so the tile fetches the new state itself, before any notice appears.
    reload_clock();
    show_clock_result(result);
    return result;
}

void zt_draw_clock_icon(CZT_Gui_Control *control, QPainter &p, const QRect &r, bool automatic)
{
    const QString name = automatic ? QStringLiteral(":/images/icons/uhr_gr.png") : QStringLiteral(":/images/icons/uhr_rt.png");
    const QColor c = automatic ? QColor(0x2E, 0xCC, 0x40) : QColor(0xE0, 0x30, 0x30);
    if (QPixmap *pm = control->host()->cached_pixmap(name)) {
        if (!pm->isNull()) {
            // The resource's icon is a grey outline: shown in the state's colour.
            const QString key = QStringLiteral("zt_clock_icon_%1_%2").arg(pm->cacheKey()).arg(c.rgb());
            QPixmap tinted;
            // The key joins the source pixmap's cacheKey with the colour, so green and red are
            // stored apart and a replaced image gets a new tint.
            if (!QPixmapCache::find(key, &tinted)) {
                tinted = QPixmap(pm->size());
                tinted.setDevicePixelRatio(pm->devicePixelRatio());
                tinted.fill(Qt::transparent);
                QPainter t(&tinted);
                t.drawPixmap(0, 0, *pm);
                // SourceIn takes the fill's colour but keeps the alpha already drawn: a
                // half-transparent edge pixel stays half transparent, now in the state's colour.
                t.setCompositionMode(QPainter::CompositionMode_SourceIn);
                t.fillRect(tinted.rect(), c);
                t.end();
                QPixmapCache::insert(key, tinted);
            }
            control->draw_pixmap(p, r, &tinted, Qt::AlignCenter, true, 0.0f);
            return;
        }
    }
    // Drawn clock face when the window has no icon, ring and pen inside the
    // cell as the icon's are.
    const int side = qMin(r.width(), r.height());
    if (side < 4)
        return;
    // For a side of 50 the pen is 4 and the ring 42 wide, leaving 4 pixels around it, of which
    // half the pen takes 2.
    const double pw = qMax(1.5, side * 0.08);
    const double d = side * 0.84;
    // Through QRectF, because QRect::center() rounds to whole pixels and would shift the ring at
    // even sizes.
    const QPointF m = QRectF(r).center();
    const QRectF face(m.x() - d / 2.0, m.y() - d / 2.0, d, d);
    p.save();
    // Below a side of about 10 the minimum pen of 1.5 reaches past the ring's margin; the clip
    // keeps it inside r.
    p.setClipRect(r, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(c, pw));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(face);
    p.setPen(QPen(c, pw, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m, m + QPointF(0, -d * 0.32));
    p.drawLine(m, m + QPointF(d * 0.22, 0));
    p.restore();
}
