/*
 * Helpers the classic controls call at each stage of their life. Parameter tables are declared
 * with translated captions, stored texts are turned into bounded numbers, flags or shown text, and
 * property rows are assembled for the page builder. At run time the helpers pass mouse events on,
 * store feedback values in address entries and show notices. Apart from the replaceable notice
 * runner they keep no state of their own; everything else lives in the control and its host.
 */
#include "gui/classic/zt_gui_classic_common.h"

#include <cfloat>
#include <cmath>

#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_bounded_number.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "model/zt_addr.h"

void classic_declare_params(CZT_Gui_Control *c, const char *context, const ZT_Classic_Param_Decl *rows, int count)
{
    // Captions are translated at the moment of this call, and defaults are read as UTF-8, so both
    // may hold umlauts.
    for (int i = 0; i < count; ++i)
        c->declare_param(rows[i].kind, rows[i].index, QCoreApplication::translate(context, rows[i].caption),
                         QString::fromUtf8(rows[i].def));
}

int classic_leading_int(const QString &text)
{
    return zt_leading_int(text);
}

double classic_leading_number(const QString &text)
{
    return zt_leading_number(text);
}

double classic_whole_number(const QString &text)
{
    return zt_number(text);
}

float classic_whole_float(const QString &text)
{
    const double v = zt_number(text);
    // Clamped while still a double, because converting a double outside the float range is
    // undefined: 1e40 becomes FLT_MAX.
    return float(qBound(double(-FLT_MAX), v, double(FLT_MAX)));
}

double classic_pixels_f(const QString &text)
{
    return zt_pixels_f(zt_number(text));
}

int classic_pixels(const QString &text)
{
    return zt_pixels(zt_number(text));
}

int classic_pixels_leading(const QString &text)
{
    return zt_pixels(zt_leading_int(text));
}

int classic_alignment(int horizontal, int vertical)
{
    // The two directions are independent: 2 and 1 give AlignRight with AlignVCenter, 5 and 0 give
    // AlignTop alone.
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

QString classic_take_name(CZT_Gui_Control *c, ZT_Addr_Db *entry, std::initializer_list<int> params)
{
    // Named with its class to bypass virtual dispatch: an override of take_address_name calls this
    // helper, and a virtual call would recurse into it.
    c->CZT_Gui_Control::take_address_name(entry);
    const QString name = classic_dropped_name(entry);
    if (name.isEmpty())
        return {};
    for (int p : params)
        if (p >= 0 && p < c->m_record.m_list_param.size())
            c->m_record.m_list_param[p].m_str_value = name.toUtf8();
    c->update();
    return name;
}

QString classic_shown_text(const CZT_Gui_Control *c, const QString &raw)
{
    if (raw.isEmpty())
        return {};
    const QByteArray source = raw.toUtf8();
    // The lookup comes before unescaping because the stored, still escaped text is the translation
    // key. The context is the control's runtime class.
    return unescape_text(QCoreApplication::translate(c->metaObject()->className(), source.constData()));
}

void classic_store_feedback(CZT_Gui_Control *c, int write_index, double value)
{
    const ZT_Addr a = c->get_addr(unsigned(write_index));
    // A null address, or one without an entry, leaves everything unchanged.
    if (a.is_null())
        return;
    if (ZT_Addr_Db *e = c->host()->find_addr(a))
        e->set_value(value);
}

void classic_add_placement_rows(QList<ZT_Property_Row> &rows, const QString &group, int horizontal, int vertical)
{
    // The item order matches the codes of classic_alignment: "Rechts" is item 2, and 2 sets
    // AlignRight. Reordering one side alone would swap the placements.
    static const char *const h_items[] = {QT_TRANSLATE_NOOP("ZT_Classic_Placement", "Links"),
                                          QT_TRANSLATE_NOOP("ZT_Classic_Placement", "Zentriert"),
                                          QT_TRANSLATE_NOOP("ZT_Classic_Placement", "Rechts")};
    static const char *const v_items[] = {QT_TRANSLATE_NOOP("ZT_Classic_Placement", "Oben"),
                                          QT_TRANSLATE_NOOP("ZT_Classic_Placement", "Mitte"),
                                          QT_TRANSLATE_NOOP("ZT_Classic_Placement", "Unten")};
    ZT_Property_Row h(group, horizontal, ZT_Property_Editor::Combobox);
    for (const char *t : h_items)
        h.items << QCoreApplication::translate("ZT_Classic_Placement", t);
    rows.append(h);
    ZT_Property_Row v(group, vertical, ZT_Property_Editor::Combobox);
    for (const char *t : v_items)
        v.items << QCoreApplication::translate("ZT_Classic_Placement", t);
    rows.append(v);
}

bool classic_display_only_event(CZT_Gui_Control *c, ZT_Mouse_Pass_Through &pass, QMouseEvent *event)
{
    ZT_Gui_Host *h = c->host();
    if (!h->play())
        return false;
    if (event->type() == QEvent::MouseButtonPress && !h->app_mode())
        property_panel_show(c, false);
    pass.handle(c, event);
    // True even when the pass-through did not deliver the event, so the caller skips its base
    // handlers in play mode either way.
    return true;
}

void classic_centre_transform(QPainter &p, int w, int h, double rotation, double zoom)
{
    // Drawn points are scaled first, then rotated, then moved. In a 200 x 100 control the point
    // (0, 0) lands on (100, 50), so callers draw around the origin; zoom 50 halves the size.
    p.translate(float(w) * 0.5f, float(h) * 0.5f);
    p.rotate(float(rotation));
    p.scale(float(zoom) / 100.0f, float(zoom) / 100.0f);
}

// Same steps as the int overload; a change to one belongs in the other.
void classic_store_feedback(CZT_Gui_Control *c, unsigned write_index, double value)
{
    const ZT_Addr a = c->get_addr(write_index);
    if (a.is_null())
        return;
    if (ZT_Addr_Db *e = c->host()->find_addr(a))
        e->set_value(value);
}

namespace {

ZT_Classic_Notice_Runner &classic_notice_runner_store()
{
    // Created on first use, so a runner can be set during static initialisation of another source
    // file.
    static ZT_Classic_Notice_Runner runner;
    return runner;
}

} // namespace

void set_classic_notice_runner(ZT_Classic_Notice_Runner runner)
{
    classic_notice_runner_store() = std::move(runner);
}

void classic_show_notice(CZT_Gui_Control *owner, const QString &text)
{
    if (classic_notice_runner_store()) {
        classic_notice_runner_store()(owner, text);
        return;
    }
    if (owner->host()->editor()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("tarnovalis"), text, QMessageBox::Ok, owner);
        // Otherwise the box would guess the format and could render markup contained in the text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    } else {
        show_msgbox_ok(text, owner, 0);
    }
}
