/*
 * Ties type ids to the classes that draw them. The makers sit in the rows of the type table, so
 * registration, lookup and listing all work on that table and no second registry exists here.
 * create_control() asks for the maker of a record's type and falls back to the placeholder, so a
 * page holding an unregistered type still gets a control for it. A maker has to be registered
 * before the controls of its type are created, because create_control() looks it up once for each
 * control.
 */
#include "gui/framework/zt_gui_control_factory.h"

#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "tarno_valis_common/zt_trace.h"

void register_gui_control_class(int type_id, ZT_Gui_Control_Maker maker)
{
    if (!set_gui_type_maker(type_id, maker))
        TRACE(0, 4, "GUI CONTROL CLASS WITHOUT TYPE ROW: %d\n", type_id);
}

ZT_Gui_Control_Maker gui_control_maker(int type_id)
{
    const ZT_Gui_Type *row = gui_type(type_id);
    return row ? row->maker : nullptr;
}

QList<int> gui_control_type_ids()
{
    QList<int> out;
    int n = 0;
    const ZT_Gui_Type *rows = gui_types(&n);
    for (int i = 0; i < n; ++i)
        if (rows[i].title)
            out.append(rows[i].id);
    return out;
}

QString CZT_Gui_Control::type_title(int type_id)
{
    const ZT_Gui_Type *row = gui_type(type_id);
    return row && row->title ? tr(row->title) : QStringLiteral("UNKNOWN");
}

CZT_Gui_Control_Placeholder::CZT_Gui_Control_Placeholder(CZT_Gui_Control_Container *container,
                                                         const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
}

QString CZT_Gui_Control_Placeholder::help_page()
{
    const ZT_Gui_Type *row = gui_type(m_record.m_typ);
    return row && row->help_page ? QString::fromLatin1(row->help_page) : QString();
}

void CZT_Gui_Control_Placeholder::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints; Qt does not allow two
        // active painters on one widget.
        QPainter p(this);
        // A percentage: 25 gives an opacity of 0.25, which applies to fill, frame and text alike.
        p.setOpacity(m_record.m_transparenz / 100.0);
        p.fillRect(rect(), QColor(255, 255, 255, 150));
        p.setPen(QPen(QColor(80, 80, 80), 1, Qt::DashLine));
        p.drawRect(0, 0, width() - 1, height() - 1);
        p.setFont(m_font);
        p.setPen(Qt::black);
        const QString t = m_record.m_str_name.isEmpty()
                              ? type_title()
                              : type_title() + QLatin1Char('\n') + QString::fromUtf8(m_record.m_str_name);
        p.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, t);
    }
    CZT_Gui_Control::paintEvent(event);
}

CZT_Gui_Control *CZT_Gui_Control_Container::create_control(ZT_GUI_Control &record, bool append)
{
    // An id without a class keeps its type: the record is never rewritten.
    const ZT_Gui_Control_Maker maker = gui_control_maker(record.m_typ);
    CZT_Gui_Control *c = maker ? maker(this, record) : new CZT_Gui_Control_Placeholder(this, record);
    c->show();
    c->apply_properties();
    if (append)
        m_list_controls.append(c);
    // Installed last, so events sent during show() and apply_properties() do not pass through the
    // container's filter.
    c->installEventFilter(this);
    return c;
}
