#include "gui/classic/zt_gui_classic_common.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_host.h"
#include "model/zt_addr.h"

void classic_declare_params(CZT_Gui_Control *c, const char *context, const ZT_Classic_Param_Decl *rows, int count)
{
    for (int i = 0; i < count; ++i)
        c->declare_param(rows[i].kind, rows[i].index, QCoreApplication::translate(context, rows[i].caption),
                         QString::fromUtf8(rows[i].def));
}

int classic_leading_int(const QString &text)
{
    const QByteArray b = text.trimmed().toLatin1();
    int i = 0;
    bool neg = false;
    if (i < b.size() && (b[i] == '-' || b[i] == '+'))
        neg = b[i++] == '-';
    qint64 v = 0;
    for (; i < b.size() && b[i] >= '0' && b[i] <= '9'; ++i) {
        v = v * 10 + (b[i] - '0');
        if (v > 2147483648LL)
            v = 2147483648LL;
    }
    v = neg ? -v : v;
    return int(qBound<qint64>(-2147483647LL - 1, v, 2147483647LL));
}

double classic_leading_number(const QString &text)
{
    const QByteArray b = text.trimmed().toLatin1();
    int end = 0;
    if (end < b.size() && (b[end] == '-' || b[end] == '+'))
        ++end;
    bool digits = false;
    while (end < b.size() && b[end] >= '0' && b[end] <= '9') {
        ++end;
        digits = true;
    }
    if (end < b.size() && b[end] == '.') {
        ++end;
        while (end < b.size() && b[end] >= '0' && b[end] <= '9') {
            ++end;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    bool ok = false;
    const double v = QLocale::c().toDouble(QString::fromLatin1(b.left(end)), &ok);
    return ok ? v : 0.0;
}

double classic_whole_number(const QString &text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? v : 0.0;
}

int classic_alignment(int horizontal, int vertical)
{
    int a = 0;
    if (horizontal == 0)
        a |= Qt::AlignLeft;
    else if (horizontal == 1)
        a |= Qt::AlignHCenter;
    else if (horizontal == 2)
        a |= Qt::AlignRight;
    if (vertical == 0)
        a |= Qt::AlignTop;
    else if (vertical == 1)
        a |= Qt::AlignVCenter;
    else if (vertical == 2)
        a |= Qt::AlignBottom;
    return a;
}

void classic_build_property_page(CZT_Dlg_GUI_Control_Properties *dlg, CZT_Gui_Control *c,
                                 const QList<ZT_Property_Row> &rows)
{
    const ZT_Property_Page_Builder &b = property_page_builder();
    if (b)
        b(dlg, c, rows);
}

void classic_add_rows(QList<ZT_Property_Row> &rows, const QString &group, std::initializer_list<int> params)
{
    for (int p : params)
        rows.append(ZT_Property_Row(group, p));
}

QString classic_dropped_name(ZT_Addr_Db *entry)
{
    if (!entry)
        return {};
    return caption_from_name(QString::fromUtf8(entry->m_str_comment));
}

bool classic_display_only_event(CZT_Gui_Control *c, QMouseEvent *event)
{
    ZT_Gui_Host *h = c->host();
    if (!h->play())
        return false;
    if (event->type() == QEvent::MouseButtonPress && !h->app_mode())
        property_panel_show(c, false);
    event->ignore();
    return true;
}

void classic_centre_transform(QPainter &p, int w, int h, double rotation, double zoom)
{
    p.translate(float(w) * 0.5f, float(h) * 0.5f);
    p.rotate(float(rotation));
    p.scale(float(zoom) / 100.0f, float(zoom) / 100.0f);
}

void classic_store_feedback(CZT_Gui_Control *c, unsigned write_index, double value)
{
    const ZT_Addr a = c->get_addr(write_index);
    if (a.is_null())
        return;
    if (ZT_Addr_Db *e = c->host()->find_addr(a))
        e->set_value(value);
}
