/*
 * Shows one of a fixed set of texts, each with its own value and colours, depending on the current
 * value. apply_properties() fills the entries and the standard look, while on_port_value() and
 * set_on_state() do no more than store m_value and ask for a repaint. The choice is made in
 * chosen() at paint time, so a change of either the value or the entries shows with the next
 * repaint.
 */
#include "gui/classic/zt_gui_control_label_var_text.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/classic/zt_gui_classic_common.h"

namespace {

const char k_var_text_ctx[] = "CZT_Gui_Control_Label_Var_Text";

// These four give the frame width and the look used when no entry matches. The entries start at
// parameter 10.
const ZT_Classic_Param_Decl k_var_text_params[] = {
    {2, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Var_Text", "Rahmenbreite"), "0"},
    {5, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Var_Text", "Text undefiniert"), "-----"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Var_Text", "Hintergrund Standard"), "191919"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Label_Var_Text", "Schrift/Linie Standard"), "FFFFFF"},
};

// First parameter of entry n (0-based): text, value, background, font/line.
unsigned var_text_entry_param(int n)
{
    // Entry 2 has its text at 18, value at 19, background at 20 and font/line at 21; the last
    // entry ends at 73. The constructor, apply_properties() and texts() rely on this layout.
    return unsigned(10 + 4 * n);
}

} // namespace

CZT_Gui_Control_Label_Var_Text::CZT_Gui_Control_Label_Var_Text(CZT_Gui_Control_Container *container,
                                                               const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Anzeige"));
    classic_declare_params(this, k_var_text_ctx, k_var_text_params);
    // The entry captions carry their number and are not translated.
    for (int n = 0; n < k_entries; ++n) {
        const unsigned k = var_text_entry_param(n);
        const QString num = QString::number(n + 1);
        declare_param(5, k, QStringLiteral("%1: Text").arg(num), QString());
        // The default value is the 0-based number, so the entry captioned 1 answers to 0 and the
        // one captioned 2 to 1.
        declare_param(2, k + 1, QStringLiteral("%1: Wert").arg(num), QString::number(n));
        declare_param(6, k + 2, QStringLiteral("%1: Hintergrund").arg(num), QStringLiteral("191919"));
        declare_param(6, k + 3, QStringLiteral("%1: Schrift/Linie").arg(num), QStringLiteral("FFFFFF"));
    }
}

void CZT_Gui_Control_Label_Var_Text::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_frame_width = classic_pixels(get_param(0));
    m_str_undefined = unescape_text(get_param(1));
    m_color_bg = parse_color_hex(get_param(2));
    m_color_text = parse_color_hex(get_param(3));
    for (int n = 0; n < k_entries; ++n) {
        const unsigned k = var_text_entry_param(n);
        Entry &e = m_entries[n];
        e.text = classic_shown_text(this, get_param(k));
        e.value = text_to_double(get_param(k + 1));
        e.color_bg = parse_color_hex(get_param(k + 2));
        e.color_text = parse_color_hex(get_param(k + 3));
    }
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Label_Var_Text::property_rows() const
{
    const QString g = tr("Darstellung");
    QList<ZT_Property_Row> rows;
    ZT_Property_Row frame(g, 0, ZT_Property_Editor::Spinbox);
    frame.min = 0;
    frame.max = 2147483647.0;
    frame.decimals = 0;
    rows.append(frame);
    classic_add_rows(rows, g, {1, 2, 3});
    // Only the entries 1 to 8 have rows; 9 to 16 keep their stored texts.
    const QString s = tr("Text/Status");
    // These are 32 parameters, four for each of 8 entries; entry 8 has 38 to 41. The range has to
    // follow if the layout in var_text_entry_param() changes.
    for (int p = 10; p <= 41; ++p)
        rows.append(ZT_Property_Row(s, p));
    return rows;
}

void CZT_Gui_Control_Label_Var_Text::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Label_Var_Text::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    m_value = value;
    update();
}

// Translates the state into a value, so the same entries serve both ways in: with the default
// values, off shows entry 1 and on shows entry 2.
void CZT_Gui_Control_Label_Var_Text::set_on_state(bool on)
{
    CZT_Gui_Control::set_on_state(on);
    m_value = on ? 1.0 : 0.0;
    update();
}

QStringList CZT_Gui_Control_Label_Var_Text::texts()
{
    QStringList out;
    // Covers the entries without rows on the property page too.
    for (int n = 0; n < k_entries; ++n)
        out << get_param(var_text_entry_param(n));
    return out;
}

// Returns the first entry whose value is exactly equal, so a duplicate value further down is never
// shown. Without a match, which includes NaN, it builds an entry from the undefined text and the
// standard colours.
CZT_Gui_Control_Label_Var_Text::Entry CZT_Gui_Control_Label_Var_Text::chosen() const
{
    for (const Entry &e : m_entries)
        if (e.value == m_value)
            return e;
    Entry d;
    d.text = m_str_undefined;
    d.value = m_value;
    d.color_bg = m_color_bg;
    d.color_text = m_color_text;
    return d;
}

void CZT_Gui_Control_Label_Var_Text::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    const int f = m_frame_width;
    // Fetched once, so frame, background and text come from the same entry.
    const Entry e = chosen();
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(float(m_record.m_transparenz) / 100.0f);
        if (f < 1)
            p.setPen(Qt::NoPen);
        else
            p.setPen(QPen(e.color_text, f, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // At 0 or below the background is not filled at all.
        if (m_record.m_transparenz < 1)
            p.setBrush(Qt::NoBrush);
        else
            p.setBrush(e.color_bg);
        p.drawRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)));
        p.setOpacity(1.0);
        p.setFont(m_font);
        // Set anew because NoPen may be active from above and would suppress the text. With a
        // frame width of 0 the pen still carries the text colour.
        p.setPen(QPen(e.color_text, f));
        // Margin of 8 percent of the shorter side, cut to whole pixels: 200 x 60 gives 4.8, so 4,
        // and the text area runs from 4, 4 to 195, 55 inclusive.
        const int m = int(0.08f * float(qMin(w, h)));
        draw_text(p, e.text, QRect(QPoint(m, m), QPoint(w - 1 - m, h - 1 - m)));
    }
    CZT_Gui_Control::paintEvent(event);
}

// Events not taken by classic_display_only_event() go on to the base class; release and move do
// the same with the same m_pass.
void CZT_Gui_Control_Label_Var_Text::mousePressEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mousePressEvent(event);
}

void CZT_Gui_Control_Label_Var_Text::mouseReleaseEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseReleaseEvent(event);
}

void CZT_Gui_Control_Label_Var_Text::mouseMoveEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseMoveEvent(event);
}
