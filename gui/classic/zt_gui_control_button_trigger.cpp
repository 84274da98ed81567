/*
 * Draws a framed button and runs the action a derived class supplies through run_action. A tap in
 * play mode reaches it from on_click, a telegram from on_telegram, where the edge memory in
 * m_trigger decides whether the value counts. apply_properties copies the parameters into the
 * members that paintEvent and on_telegram use, so a changed parameter takes effect after that
 * call.
 */
#include "gui/classic/zt_gui_control_button_trigger.h"

#include <QCoreApplication>
#include <QPainter>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"

namespace {

// lupdate files the texts below under the context literal in each macro, so this name has to stay
// equal to that literal for a lookup to find them.
const char k_trigger_ctx[] = "CZT_Gui_Control_Button_Trigger";

const ZT_Classic_Param_Decl k_trigger_button_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Trigger", "Text"), "Button"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Trigger", "Hintergrund"), "191919"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Trigger", "Linie"), "474747"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Trigger", "Schrift"), "FFFFFF"},
    {2, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Trigger", "Linie außen"), "1"},
    {3, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Trigger", "Trigger"), "0"},
    {1, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Trigger", "Seite wechseln"), "0"},
};

} // namespace

bool ZT_Classic_Edge_Trigger::take(double value)
{
    const bool now_zero = value == 0.0; // NaN counts as not 0
    const bool last_zero = last == 0.0;
    bool fire = false;
    switch (mode) {
    case Rising:
        // With last at 0, the writes 1, 2, 0, 5 fire on 1 and on 5: 2 follows a value that is not
        // 0, and 0 itself is no rising edge.
        fire = !now_zero && last_zero;
        last = value;
        return fire;
    case Falling:
        fire = now_zero && !last_zero;
        last = value;
        return fire;
    case Every_Write:
        return true;
    default:
        return false;
    }
}

CZT_Gui_Control_Button_Trigger::CZT_Gui_Control_Button_Trigger(CZT_Gui_Control_Container *container,
                                                               const ZT_GUI_Control &record, unsigned picture_param)
    : CZT_Gui_Control(container, record), m_picture_param(picture_param)
{
    declare_addr(0, tr("Schaltadresse"));
    classic_declare_params(this, k_trigger_ctx, k_trigger_button_params);
}

QStringList CZT_Gui_Control_Button_Trigger::trigger_items()
{
    // The order follows Mode: 0 rising, 1 falling, 2 every write.
    return {tr("Steigende Flanke"), tr("Fallende Flanke"), tr("Jedem Telegramm")};
}

void CZT_Gui_Control_Button_Trigger::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_str_text = classic_shown_text(this, get_param(0));
    m_color_bg = parse_color_hex(get_param(1));
    m_color_line = parse_color_hex(get_param(2));
    m_color_text = parse_color_hex(get_param(3));
    m_frame_width = classic_pixels_leading(get_param(4));
    // The mode changes but m_trigger.last stays, so applying properties again does not make a held
    // value look like a new edge.
    m_trigger.mode = classic_leading_int(get_param(7));
    m_change_page = classic_leading_int(get_param(8));
    const QString picture = get_param(m_picture_param);
    m_pixmap = picture.isEmpty() ? nullptr : host()->project_pixmap(picture);
    update();
}

void CZT_Gui_Control_Button_Trigger::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

bool CZT_Gui_Control_Button_Trigger::on_telegram(ZT_Addr_Tgm tgm)
{
    const bool mine = CZT_Gui_Control::on_telegram(tgm);
    // A page built late takes the value it finds as the last one, running
    // nothing.
    const bool restoring = restoring_values();
    // Outside a restore just write telegrams go on; during a restore the command does not matter.
    // The base class's answer is returned on every path, whatever the trigger does.
    if (!mine || (tgm.m_cmd != ZT_TGM_CMD_WRITE && !restoring))
        return mine;
    const ZT_Addr link = get_addr(0);
    if (link == ZT_Addr())
        return mine;
    ZT_Addr_Db *entry = host_entry(link);
    // A telegram that came through one of the entry's listening addresses
    // does not count.
    if (!entry || !entry->is_address(tgm.m_addr_group) || !host()->play())
        return mine;
    // The value as it stands: not a number counts as not 0.
    m_current_value = entry->get_value();
    // take stands first so that the edge memory is filled during a restore too. In rising mode a
    // restored 1 sets last to 1, and a later write of 1 then fires nothing; with the operands
    // swapped it would fire.
    if (m_trigger.take(m_current_value) && !restoring)
        run_action(false);
    return mine;
}

void CZT_Gui_Control_Button_Trigger::on_press(QPoint pos)
{
    (void)pos;
    update();
}

void CZT_Gui_Control_Button_Trigger::on_click(QPoint pos)
{
    (void)pos;
    if (host()->play())
        run_action(true);
    update();
}

void CZT_Gui_Control_Button_Trigger::take_address_name(ZT_Addr_Db *entry)
{
    const QString name = classic_take_name(this, entry, {0});
    if (name.isEmpty())
        return;
    m_str_text = name;
    update();
}

void CZT_Gui_Control_Button_Trigger::show_own_page()
{
    // The container is tested because its page supplies the guid.
    if (m_change_page != 0 && m_container)
        host()->go_page_by_guid(QString(), QString::fromUtf8(m_container->m_page.m_str_guid));
}

void CZT_Gui_Control_Button_Trigger::paintEvent(QPaintEvent *event)
{
    {
        const int w = width(), h = height();
        const int l = m_frame_width;
        // The inner block ends this painter before the base class's paintEvent runs, as Qt allows
        // one active painter on a widget.
        QPainter p(this);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // The value works as opacity in percent: 100 is solid, 0 is invisible.
        p.setOpacity(m_record.m_transparenz / 100.0);
        p.setBrush(m_record.m_transparenz <= 0 ? QBrush(Qt::NoBrush) : QBrush(m_color_bg));
        if (l <= 0)
            p.setPen(Qt::NoPen);
        else
            p.setPen(QPen(m_color_line, l, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const int half = l / 2;
        p.drawRect(half, half, w - 2 * half, h - 2 * half);
        const QRect inner(2 * l, 2 * l, w - 4 * l, h - 4 * l);
        if (m_pixmap && m_pixmap->width() > 0)
            draw_pixmap(p, inner, m_pixmap, Qt::AlignCenter, true, 0.0f);
        p.setPen(QPen(m_color_text, l, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.setBrush(Qt::NoBrush);
        p.setFont(m_font);
        // At line width 0 the inner rectangle would touch the widget's edges, so the text gets a
        // margin of one pixel instead.
        draw_text(p, m_str_text, l == 0 ? QRect(1, 1, w - 2, h - 2) : inner);
    }
    CZT_Gui_Control::paintEvent(event);
}
