/*
 * Switches the project's language by position in a list built from the project's file names. A
 * popup choice passes through choose_language, which switches and then writes the position to link
 * 0; a value arriving on link 0 passes through on_port_value, which switches without writing. Both
 * index m_languages, which apply_properties rebuilds, so the order of the file names decides what
 * a position means.
 */
#include "gui/classic/zt_gui_control_sprachumschaltung.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/classic/zt_gui_control_sprachumschaltung_popup_opt.h"
#include "gui/framework/zt_gui_host.h"
#include "model/zt_language_table.h"

namespace {

// Has to equal the context spelled out in the QT_TRANSLATE_NOOP entries below: that macro only
// marks a text for extraction, and a lookup under another context would return the source text.
const char k_switch_ctx[] = "CZT_Gui_Control_Sprachumschaltung";

// The second number of a row is the one get_param and property_rows use, which tells the two
// "Hintergrund" rows apart: 1 is the control's own, 11 the popup's.
const ZT_Classic_Param_Decl k_switch_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Sprachumschaltung", "Überschrift"),
     QT_TRANSLATE_NOOP("CZT_Gui_Control_Sprachumschaltung", "Sprachumschaltung")},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Sprachumschaltung", "Hintergrund"), "191919"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Sprachumschaltung", "Schrift/Linie"), "ffffff"},
    {7, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Sprachumschaltung", "Icon"), ""},
    {6, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Sprachumschaltung", "Titelleiste"), "434b51"},
    {6, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Sprachumschaltung", "Hintergrund"), "dfdfdf"},
    {6, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_Sprachumschaltung", "Schrift/Linie"), "000000"},
};

} // namespace

CZT_Gui_Control_Sprachumschaltung::CZT_Gui_Control_Sprachumschaltung(CZT_Gui_Control_Container *container,
                                                                     const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Umschaltung"));
    classic_declare_params(this, k_switch_ctx, k_switch_params);
}

// The popup goes with the control's popups.
CZT_Gui_Control_Sprachumschaltung::~CZT_Gui_Control_Sprachumschaltung() = default;

QStringList CZT_Gui_Control_Sprachumschaltung::language_list(const QStringList &file_names)
{
    // Positions count the accepted names, not the files: "logo.png", "de.lng", "en.lng" puts
    // en.lng at position 1. The limit is likewise tested against accepted entries, so other files
    // don't use it up.
    QStringList out;
    for (const QString &name : file_names) {
        if (out.size() >= k_max_languages)
            break;
        const QString lower = name.toLower();
        if (lower.contains(QLatin1String(".lng")))
            out.append(language_entry(lower));
    }
    return out;
}

QString CZT_Gui_Control_Sprachumschaltung::entry_code(const QString &entry)
{
    // An entry without a semicolon is its own code, and an empty entry gives an empty code.
    return entry.split(QLatin1Char(';')).value(0);
}

void CZT_Gui_Control_Sprachumschaltung::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_color_bg = parse_color_hex(get_param(1));
    m_color_text = parse_color_hex(get_param(2));
    const QByteArray caption = get_param(0).toUtf8();
    // A caption found in the translation table appears translated, and one the user typed comes
    // back unchanged. An empty caption stays empty without a lookup.
    m_str_caption = caption.isEmpty() ? QString() : QCoreApplication::translate(k_switch_ctx, caption.constData());
    m_color_title = parse_color_hex(get_param(10));
    m_color_popup_bg = parse_color_hex(get_param(11));
    m_color_popup_line = parse_color_hex(get_param(12));
    const QString icon = get_param(3);
    m_icon = icon.isEmpty() ? nullptr : host()->project_pixmap(icon);
    m_languages = language_list(host()->project_file_names());
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Sprachumschaltung::property_rows() const
{
    QList<ZT_Property_Row> rows;
    classic_add_rows(rows, tr("Darstellung"), {0, 1, 2, 3});
    classic_add_rows(rows, tr("Popup"), {10, 11, 12});
    return rows;
}

void CZT_Gui_Control_Sprachumschaltung::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Sprachumschaltung::switch_language(const QString &code)
{
    ZT_Gui_Host *h = host();
    // set_language takes both languages at once, so the workbench hands language_main() back to
    // keep it as it is.
    if (h->app_mode())
        h->set_language(code, code);
    else
        h->set_language(h->language_main(), code);
}

void CZT_Gui_Control_Sprachumschaltung::choose_language(int index)
{
    // With an empty list every index fails here, so at() below is not reached out of range.
    if (index < 0 || index >= m_languages.size())
        return;
    switch_language(entry_code(m_languages.at(index)));
    write_addr_value(0, index);
}

void CZT_Gui_Control_Sprachumschaltung::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    // The base class sees the value first, including values and links that the tests below turn
    // away.
    CZT_Gui_Control::on_port_value(entry, index, value);
    // A value that is no finite number selects nothing.
    // The language is switched by a value that arrives, not by the one a
    // page built late finds.
    if (index != 0 || !std::isfinite(value) || restoring_values())
        return;
    // The range is tested while the position is still a double, so a huge value such as 1e12 is
    // dropped before the cast to int could overflow. Fractions are cut: 1.9 selects position 1,
    // and -0.5 becomes -0.0, which passes the test and selects position 0.
    const double position = std::trunc(value);
    if (position < 0.0 || position >= m_languages.size())
        return;
    const QString code = entry_code(m_languages.at(int(position)));
    // Avoids a second switch to the language in use, for instance should the position written by
    // choose_language arrive here again.
    if (code == host()->language_usr())
        return;
    switch_language(code);
}

void CZT_Gui_Control_Sprachumschaltung::on_click(QPoint pos)
{
    (void)pos;
    if (!host()->play())
        return;
    if (m_languages.isEmpty()) {
        classic_show_notice(this, tr("Keine benutzerdefinierten Sprachen angelegt. Legen Sie unter Bearbeiten - Benutzerdefinierte Sprachen - neue Sprachen an."));
        return;
    }
    // Built on the first click that has languages to offer, then reused. The popup reads list,
    // colours and caption from this control when it paints, so a reused one follows later property
    // changes.
    if (!m_popup)
        m_popup = new CZT_Gui_Control_Sprachumschaltung_Popup_Opt(this);
    m_popup->show_popup(true, m_popup->size_fraction(), m_popup->square());
}

void CZT_Gui_Control_Sprachumschaltung::take_address_name(ZT_Addr_Db *entry)
{
    // An empty result leaves the present caption alone. A name is shown as it is, without the
    // translation lookup of apply_properties.
    const QString name = classic_take_name(this, entry, {0});
    if (name.isEmpty())
        return;
    m_str_caption = name;
    update();
}

void CZT_Gui_Control_Sprachumschaltung::paintEvent(QPaintEvent *event)
{
    {
        // The inner block destroys this painter before the base class paints, because a widget can
        // have only one active painter at a time.
        QPainter p(this);
        begin_control_paint(p, m_color_bg);
        p.setFont(m_font);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(m_color_text, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // Icon and caption share the whole rectangle, so the caption has to be drawn second to lie
        // on top.
        draw_pixmap(p, rect(), m_icon, Qt::AlignCenter, true, 0.0f);
        draw_text(p, m_str_caption, rect());
    }
    CZT_Gui_Control::paintEvent(event);
}
