#include "gui/framework/zt_gui_control_factory.h"

#include <QMap>
#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"

namespace {

struct Type_Entry {
    int id;
    const char *title;
};

// Titles in the context of the control base (translated through tr).
const Type_Entry k_types[] = {
    {0, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Statischer Text")},
    {1, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Wertanzeige")},
    {10, QT_TRANSLATE_NOOP("CZT_Gui_Control", "IP Kamera - HTTP Bild")},
    {11, QT_TRANSLATE_NOOP("CZT_Gui_Control", "IP Kamera - MJPEG (experimentell)")},
    {12, QT_TRANSLATE_NOOP("CZT_Gui_Control", "HTTP Seite")},
    {14, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Grafik Anzeige statisch")},
    {15, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Grafik Anzeige ein/aus")},
    {16, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Füllstand")},
    {17, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Form")},
    {18, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Wert/Meldung")},
    {19, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Analoganzeige")},
    {20, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Alarmanzeige")},
    {21, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Grafik Anzeige GIF")},
    {22, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Grafik Anzeige Wert")},
    {100, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Flipswitch")},
    {101, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Schieberegler horizontal")},
    {102, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Schieberegler vertikal")},
    {103, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Eingabefeld")},
    {104, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Fortschrittanzeige horizontal")},
    {105, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Fortschrittanzeige vertikal")},
    {106, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Rollo")},
    {107, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Raffstore")},
    {108, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Dimmer Wert")},
    {109, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Schalter")},
    {110, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Seitenwechsel")},
    {111, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Uhr")},
    {112, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Istwert")},
    {113, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Sollwert")},
    {114, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Statischer Text")},
    {115, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Szene")},
    {116, QT_TRANSLATE_NOOP("CZT_Gui_Control", "IP Kamera (http)")},
    {117, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Raumregler")},
    {118, QT_TRANSLATE_NOOP("CZT_Gui_Control", "RGBW")},
    {120, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Schalten")},
    {121, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Seitenwechsel")},
    {122, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Gruppe")},
    {123, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Url-Programmaufruf")},
    {124, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Audio abspielen")},
    {125, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button Exit")},
    {200, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Popup Aufruf Mehrfach")},
    {201, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Popup Container")},
    {202, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Popup Aufruf Einfach")},
    {210, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Sprachumschaltung")},
    {1103, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Logik Parameter")},
    {1116, QT_TRANSLATE_NOOP("CZT_Gui_Control", "IP Kamera (http) Snapshot")},
    {1119, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Dimmer +/-")},
    {1120, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Uhr Gruppe")},
    {1121, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Rahmen/Container")},
    {1122, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Seite Titel")},
    {1123, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Heizkreis")},
    {1124, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Online Wetter (experimentell)")},
    {1125, QT_TRANSLATE_NOOP("CZT_Gui_Control", "System Einstellungen")},
    {1126, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Szene Seite")},
    {1500, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Dimmer Wert")},
    {1501, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Jalousie")},
    {1502, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Seitenwechsel")},
    {1503, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Seite Titel")},
    {1504, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Seitenwechsel Slider")},
    {1505, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Uhr")},
    {1506, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Einstellungen")},
    {1507, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Raumregler")},
    {1508, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Hausstatus")},
    {1509, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Szene Gruppe")},
    {1510, QT_TRANSLATE_NOOP("CZT_Gui_Control", "High/Middle/Low/Off")},
    {1511, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Bewegungsmelder")},
    {1512, QT_TRANSLATE_NOOP("CZT_Gui_Control", "RGB")},
    {1513, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Popup Aufruf Mehrfach")},
    {1514, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Popup Container")},
    {1515, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Popup Aufruf Einfach")},
    {1516, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Beschattung")},
    {1517, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Seitenwechsel Gruppe")},
    {1518, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Wetterstation Sicherheit")},
    {1519, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Wetterstation Anzeige")},
    {1520, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Szene Einzel")},
    {1521, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Codeschalter")},
    {1522, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Raumregler KNX")},
    {1523, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Button universal")},
    {1524, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Online Wetter (experimentell)")},
    {1525, QT_TRANSLATE_NOOP("CZT_Gui_Control", "RGBW")},
    {1526, QT_TRANSLATE_NOOP("CZT_Gui_Control", "RGBW Sequenz")},
    {1527, QT_TRANSLATE_NOOP("CZT_Gui_Control", "Anwesenheit Sim. (experimentell)")},
    {1528, QT_TRANSLATE_NOOP("CZT_Gui_Control", "System Einstellungen")},
};

const char *title_of(int id)
{
    for (const Type_Entry &e : k_types)
        if (e.id == id)
            return e.title;
    return nullptr;
}

QMap<int, ZT_Gui_Control_Maker> &makers()
{
    static QMap<int, ZT_Gui_Control_Maker> m;
    return m;
}

} // namespace

void register_gui_control_class(int type_id, ZT_Gui_Control_Maker maker)
{
    if (maker)
        makers().insert(type_id, maker);
    else
        makers().remove(type_id);
}

ZT_Gui_Control_Maker gui_control_maker(int type_id)
{
    return makers().value(type_id, nullptr);
}

QList<int> gui_control_type_ids()
{
    QList<int> out;
    for (const Type_Entry &e : k_types)
        out.append(e.id);
    return out;
}

QString CZT_Gui_Control::type_title(int type_id)
{
    const char *t = title_of(type_id);
    return t ? tr(t) : QStringLiteral("UNKNOWN");
}

CZT_Gui_Control_Placeholder::CZT_Gui_Control_Placeholder(CZT_Gui_Control_Container *container,
                                                         const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
}

void CZT_Gui_Control_Placeholder::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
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
    c->installEventFilter(this);
    return c;
}
