/*
 * Shows a picture chosen by the last value received. apply_properties() parses the parameters into
 * members, and on_port_value() compares the value with those members to fill m_selection. An empty
 * selection means the default picture and the standard colours; one or more entries mean the
 * active colours and m_pixmap_current. When several pictures are selected, on_port_value() arms
 * m_cycle and tick() steps m_pixmap_current through the list. paintEvent() only reads this state,
 * so whatever changes it has to be followed by a repaint.
 */
#include "gui/classic/zt_gui_control_image_value.h"

#include <cmath>
#include <limits>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_host.h"

namespace {

const char k_image_value_ctx[] = "CZT_Gui_Control_Image_Value";

// The second field is the number that get_param() takes in apply_properties(), and the last one is
// the default. The captions are only marked for translation here, under the same context name as
// k_image_value_ctx. Numbers from 20 on belong to the entries.
const ZT_Classic_Param_Decl k_image_value_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Text"), ""},
    {2, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Rahmenbreite"), "0"},
    {1, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Hintergrund"), "1"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Schrift/Linie"), "FFFFFF"},
    {7, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Standard Grafik"), ""},
    {6, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Hintergrund"), "191919"},
    {6, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Schrift/Linie"), "FFFFFF"},
    {3, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Horizontal"), "1"},
    {3, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Vertikal"), "1"},
    {1, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Proportional"), "1"},
    {3, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Kodierung"), "0"},
    {5, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Bitmaske"), "1111111111111111"},
    {2, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Value", "Taktzeit"), "1"},
};

// One 100 ms tick as the countdown counts it (0.1 in single precision).
const double k_image_value_tick_s = 0.10000000149011612;
// Longest cycle counted, in ticks (about 3 years).
const double k_image_value_max_ticks = 1.0e9;

// Value parameter of entry k (0-based); its picture is the next number. Entry 0 uses 20 and 21,
// entry 15 uses 50 and 51, so the pairs stay clear of the fixed parameters 0 to 13.
unsigned image_value_param(int k)
{
    return unsigned(20 + 2 * k);
}

// Truncated toward 0 into the 64-bit range; 0 for no finite number.
qint64 image_value_i64(double v)
{
    return std::isfinite(v) ? zt_to_i64(v) : 0;
}

} // namespace

CZT_Gui_Control_Image_Value::CZT_Gui_Control_Image_Value(CZT_Gui_Control_Container *container,
                                                         const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Wert"));
    classic_declare_params(this, k_image_value_ctx, k_image_value_params);
    // Captions count from 1 but the default values from 0, so "1: Wert" starts as 0 and "16: Wert"
    // as 15. In bit coding these defaults make entry k stand for bit k.
    for (int k = 0; k < k_entries; ++k) {
        declare_param(2, image_value_param(k), QStringLiteral("%1: Wert").arg(k + 1), QString::number(k));
        declare_param(7, image_value_param(k) + 1, QStringLiteral("%1: Grafik").arg(k + 1), QString());
    }
}

quint32 CZT_Gui_Control_Image_Value::bit_mask(const QString &text)
{
    quint32 m = 0;
    for (int i = 0; i < text.size(); ++i) {
        // The shift is left out after the last character, so that one lands in bit 0: "101" goes
        // 1, 2, 4, 5. An empty text gives 0, which lets no bit through, and with more than 32
        // characters the leftmost ones are shifted out.
        if (text[i] != QLatin1Char('0'))
            m |= 1u;
        if (i + 1 < text.size())
            m <<= 1;
    }
    return m;
}

int CZT_Gui_Control_Image_Value::cycle_ticks(double seconds)
{
    // Written as a negation so that NaN also ends here, as well as zero and negative times.
    if (!(seconds > 0.0))
        return 0;
    // Rounds up, so any positive time lasts at least one tick: 0.25 s gives 2.5 and so 3 ticks.
    // The limit is applied while the number is still a double, because an infinite or huge value
    // must not reach the conversion to int.
    const double n = std::ceil(seconds / k_image_value_tick_s);
    return int(qMin(n, k_image_value_max_ticks));
}

// Entry values, entry pictures and the bit mask are only stored here; they take effect when
// on_port_value() next builds the selection. The alignment is derived from m_horizontal and
// m_vertical, so both have to be read before it.
void CZT_Gui_Control_Image_Value::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_str_text = classic_shown_text(this, get_param(0));
    m_frame_width = classic_pixels(get_param(1));
    m_background = classic_leading_int(get_param(2));
    m_color_bg = parse_color_hex(get_param(3));
    m_color_fg = parse_color_hex(get_param(4));
    const QString def = get_param(5);
    m_pixmap_default = def.isEmpty() ? nullptr : host()->project_pixmap(def);
    m_color_bg_active = parse_color_hex(get_param(6));
    m_color_fg_active = parse_color_hex(get_param(7));
    m_horizontal = classic_leading_int(get_param(8));
    m_vertical = classic_leading_int(get_param(9));
    m_alignment = classic_alignment(m_horizontal, m_vertical);
    m_proportional = classic_leading_int(get_param(10));
    m_coding = classic_leading_int(get_param(11));
    m_bit_mask = bit_mask(get_param(12));
    m_cycle_time = classic_whole_number(get_param(13));
    for (int k = 0; k < k_entries; ++k) {
        m_entry_values[k] = classic_whole_number(get_param(image_value_param(k)));
        m_entry_images[k] = get_param(image_value_param(k) + 1);
    }
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Image_Value::property_rows() const
{
    QList<ZT_Property_Row> rows;
    const QString look = tr("Darstellung");
    rows.append(ZT_Property_Row(look, 0));
    ZT_Property_Row frame(look, 1, ZT_Property_Editor::Spinbox);
    frame.decimals = 0;
    frame.min = 0;
    frame.max = 2147483647.0;
    rows.append(frame);
    rows.append(ZT_Property_Row(look, 2));
    classic_add_rows(rows, tr("Anzeige Standard"), {3, 4, 5});
    classic_add_rows(rows, tr("Anzeige aktiv"), {6, 7});
    const QString picture = tr("Grafik Anzeige");
    classic_add_placement_rows(rows, picture, 8, 9);
    rows.append(ZT_Property_Row(picture, 10));
    const QString value = tr("Wert");
    ZT_Property_Row coding(value, 11, ZT_Property_Editor::Combobox);
    coding.items << tr("Nach Wert") << tr("Bikodiert");
    rows.append(coding);
    rows.append(ZT_Property_Row(value, 12));
    ZT_Property_Row cycle(value, 13, ZT_Property_Editor::Spinbox);
    cycle.decimals = 1;
    cycle.suffix = QStringLiteral(" s");
    cycle.step = 0.1;
    rows.append(cycle);
    const QString pictures = tr("Grafiken");
    for (int k = 0; k < k_entries; ++k)
        classic_add_rows(rows, pictures, {int(image_value_param(k)), int(image_value_param(k)) + 1});
    return rows;
}

void CZT_Gui_Control_Image_Value::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

// Cycle, position and selection are cleared before the new value is examined, so a cycle left from
// the previous value cannot step through the new list. The pixmap pointers come from the host and
// are not deleted here.
void CZT_Gui_Control_Image_Value::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    m_cycle.stop();
    m_cycle_position = 0;
    m_last_value = value;
    m_selection.clear();
    ZT_Gui_Host *h = host();
    auto picture = [h](const QString &name) { return name.isEmpty() ? nullptr : h->project_pixmap(name); };
    if (m_coding != 0) {
        // A value that is no finite number sets no bit.
        const quint64 b = quint64(image_value_i64(value)) & quint64(m_bit_mask);
        for (int k = 0; k < k_entries; ++k) {
            // The bit number wraps at 32, which keeps the shift below in range: an entry value of
            // 35 tests bit 3.
            const int bit = int(image_value_i64(m_entry_values[k]) & 31);
            // With the default mask and entry values, a value of 5 selects entries 1 and 3 (bits 0
            // and 2). An entry without a picture adds a null pointer and still counts as selected.
            if (b & (quint64(1) << bit))
                m_selection.append(picture(m_entry_images[k]));
        }
    } else {
        // The comparison is exact and stops at the first match, so of two entries with the same
        // value the lower-numbered one wins. NaN matches none.
        for (int k = 0; k < k_entries; ++k)
            if (m_entry_values[k] == value) {
                m_selection.append(picture(m_entry_images[k]));
                break;
            }
    }
    m_pixmap_current = m_selection.isEmpty() ? nullptr : m_selection.first();
    // A single picture needs no cycle, and comparing by value never selects more than one. If the
    // cycle time gives 0 ticks, the first selected picture stays.
    if (m_selection.size() >= 2) {
        const int n = cycle_ticks(m_cycle_time);
        if (n > 0) {
            m_cycle.arm(n, n);
            update_tick();
        }
    }
}

void CZT_Gui_Control_Image_Value::tick(int ms)
{
    CZT_Gui_Control::tick(ms);
    // The period is tested first, so ticks of other lengths do not count down the cycle.
    if (ms != 100 || !m_cycle.tick())
        return;
    // The empty test also protects the modulo below from a division by zero. Outside play mode the
    // countdown runs on but the picture stays.
    if (m_selection.isEmpty() || !host()->play())
        return;
    m_cycle_position = (m_cycle_position + 1) % m_selection.size();
    m_pixmap_current = m_selection[m_cycle_position];
    if (isVisible())
        update();
}

QStringList CZT_Gui_Control_Image_Value::used_images()
{
    QStringList out;
    for (int k = 0; k < k_entries; ++k)
        out << get_param(image_value_param(k) + 1);
    return out;
}

void CZT_Gui_Control_Image_Value::paintEvent(QPaintEvent *event)
{
    // Decided by the selection and not by the pixmap, so a selected entry without a picture still
    // gets the active colours and not the default picture.
    const bool active = !m_selection.isEmpty();
    ZT_Classic_Picture_Look look;
    look.frame = m_frame_width;
    look.color_bg = active ? m_color_bg_active : m_color_bg;
    look.color_text = active ? m_color_fg_active : m_color_fg;
    look.background = m_background;
    look.horizontal = m_horizontal;
    look.vertical = m_vertical;
    look.alignment = m_alignment;
    look.proportional = m_proportional;
    look.paint(this, active ? m_pixmap_current : m_pixmap_default, m_str_text, m_frame_width);
    CZT_Gui_Control::paintEvent(event);
}

// The base class sees a mouse event only if classic_display_only_event() returns false. Press,
// release and move all hand over the same m_pass.
void CZT_Gui_Control_Image_Value::mousePressEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mousePressEvent(event);
}

void CZT_Gui_Control_Image_Value::mouseReleaseEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseReleaseEvent(event);
}

void CZT_Gui_Control_Image_Value::mouseMoveEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseMoveEvent(event);
}
