/*
 * Implements three page blocks that size themselves from their own text: a constant, a live
 * display of a linked address and a comment box. A constructor declares the parameters first and
 * then calls relayout, which gets the pitch through the base class, measures the text and sets the
 * geometry. Painting uses the same font as measuring, which the computed widths rely on. The
 * display block caches its text in m_str_display: paintEvent refreshes it from the address tree,
 * and relayout measures it, so a changed value shows with the next paint.
 */
#include "logic/basic/zt_logic_control_display.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>

#include "gui/framework/zt_bounded_number.h"
#include "gui/framework/zt_gui_control.h"
#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_host.h"
#include "logic/framework/zt_logic_registry.h"
#include "store/zt_project_store.h"

// Measuring in the relayout methods and drawing in the paintEvent methods both take the font from
// here; a different font in one of them would make the computed widths wrong for the text.
QFont zt_logic_display_font()
{
    QFont f(QStringLiteral("Courier"));
    f.setPointSize(8);
    return f;
}

namespace {

// The width in pixels of a minimum-width parameter (in pitches, its
// leading integer); 0 or less none. Held to what a page can draw.
int min_width(const CZT_Logic_Control *block, unsigned param)
{
    // With a pitch of 10, the parameter "6" asks for 60 pixels. The product is formed in double,
    // so a huge number typed into the dialog cannot overflow int before zt_pixels limits it.
    const int m = zt_leading_int(block->param_value(param));
    return m > 0 ? zt_pixels(double(m) * block->pitch()) : 0;
}

// A width of n characters of the advance a plus two pitches, held as above.
int text_width(qint64 n, int advance, int pitch)
{
    // Four characters of advance 7 at a pitch of 10 give 28 + 20 = 48 pixels.
    return zt_pixels(double(n) * advance + 2.0 * pitch);
}

// Looks for the two characters backslash and n, as typed in a one-line name, and not for a real
// line break. The text is taken by value, so the caller's string stays as it is.
QString with_breaks(QString text)
{
    return text.replace(QLatin1String("\\n"), QLatin1String("\n"));
}

// Gives each block class a plain function of one signature, as the class registration takes it.
template <class T> CZT_Logic_Control *make(CZT_Logic_Control_Container *container, const ZT_LOGIC_Control &record)
{
    return new T(container, record);
}

} // namespace

void register_display_logic_blocks()
{
    register_logic_control_class(10, make<CZT_Logic_Control_Comment>);
    register_logic_control_class(11, make<CZT_Logic_Control_Const>);
    register_logic_control_class(12, make<CZT_Logic_Control_Label>);
}

// Constant

CZT_Logic_Control_Const::CZT_Logic_Control_Const(CZT_Logic_Control_Container *container,
                                                 const ZT_LOGIC_Control &record)
    : CZT_Logic_Control(container, record)
{
    // Side 1 is the output list; the display block declares its input with side 0.
    declare_pin(1, 0, tr(" "), tr("Wert"));
    declare_parameter(0, tr("Konstanter Wert"), QStringLiteral("0"));
    declare_parameter(1, tr("Minimum Breite Anzeige"), QStringLiteral("6"));
    // Must follow the declarations, because relayout reads parameters 0 and 1.
    relayout();
}

QString CZT_Logic_Control_Const::help_page_name()
{
    return QStringLiteral("zt-logik-allg-konstante.html");
}

// The widest of three demands wins: the value's text, four pitches and the minimum from parameter
// 1. With value "21.5", advance 7, pitch 10 and minimum "6" these are 48, 40 and 60, so the block
// becomes 60 wide. The text is counted in UTF-8 bytes, so a character outside ASCII counts more
// than once.
void CZT_Logic_Control_Const::relayout()
{
    CZT_Logic_Control::relayout(); // the pitch
    const int p = m_pitch;
    const QFontMetrics fm(zt_logic_display_font());
    const int w = std::max({text_width(param_value(0).toUtf8().size(), fm.horizontalAdvance(QLatin1Char('_')), p),
                            4 * p, min_width(this, 1)});
    set_block_geometry(m_record.m_x, m_record.m_y, w, p);
    layout_pins();
}

void CZT_Logic_Control_Const::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_body(painter);
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(zt_logic_display_font());
    // Left aligned on one line: no more characters than the width has pixels.
    const QRect area(QPoint(4, 0), QPoint(width() - 1 - m_pitch, height() - 1));
    // The area ends one pitch before the right edge, and the pins are painted last, on top of body
    // and text.
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     zt_drawable_text(QString::fromUtf8(m_record.m_str_name), area.width(), 1));
    paint_pins(painter);
}

// The name field is locked because apply_changes derives the name from the value and would
// overwrite anything typed there. The minimum width has no decimals, since min_width reads only
// its leading integer.
void CZT_Logic_Control_Const::show_properties()
{
    auto *dialog = new CZT_Dlg_Logic_Control_Properties(this);
    dialog->add_line_edit(0);
    dialog->add_double_spin_box(1)->setDecimals(0);
    // The name follows the value.
    if (QWidget *name = dialog->findChild<QPlainTextEdit *>(QStringLiteral("m_Edit_name")))
        name->setEnabled(false);
    exec_guarded(dialog);
}

void CZT_Logic_Control_Const::apply_changes()
{
    // A value typed as "21,5" is stored as "21.5" and gives the name "#21.5", which is the text
    // paintEvent draws.
    const QString value = param_value(0).replace(QLatin1Char(','), QLatin1Char('.'));
    set_param_value(0, value);
    m_record.m_str_name = QStringLiteral("#%1").arg(value).toUtf8();
    CZT_Logic_Control::apply_changes();
}

// Display

CZT_Logic_Control_Label::CZT_Logic_Control_Label(CZT_Logic_Control_Container *container,
                                                 const ZT_LOGIC_Control &record)
    : CZT_Logic_Control(container, record)
{
    declare_pin(0, 0, QStringLiteral("  "), tr("Wert"));
    declare_parameter(0, tr("Anzeigeformat"), QStringLiteral("%.1f"));
    declare_parameter(1, tr("Minimum Breite Anzeige"), QStringLiteral("10"));
    // The first layout runs with an empty display text and gives the block its geometry in any
    // case; refresh_display lays out again only if it finds a text that differs.
    relayout();
    refresh_display();
}

QString CZT_Logic_Control_Label::help_page_name()
{
    return QStringLiteral("zt-logik-allg-anzeige.html");
}

// A format without "%" is ignored: text is shown as it is, and a number in general notation with
// six significant digits, so 1234567 becomes "1.23457e+06". For type 15 each "%s" is replaced by
// the text, so "T: %s" with "on" gives "T: on". For other types an empty result of format_number
// falls back to the general notation.
QString CZT_Logic_Control_Label::display_text_for(const QString &format, int data_typ, double value,
                                                  const QString &text)
{
    const QString general = QStringLiteral("%1").arg(value, 0, 'g', 6);
    if (!format.isEmpty() && format.contains(QLatin1Char('%'))) {
        if (data_typ == 15)
            return format.contains(QLatin1String("%s")) ? QString(format).replace(QLatin1String("%s"), text)
                                                         : format + text;
        // One numeric conversion, checked; anything else in general notation.
        const QString shown = CZT_Gui_Control::format_number(value, format, true, 0.0, 0.0, data_typ);
        return shown.isEmpty() ? general : shown;
    }
    return data_typ == 15 ? text : general;
}

// Leaves the old text standing and returns false when there is no project store, the address tree
// is empty, the input is missing or unlinked, or its address is not in the tree.
bool CZT_Logic_Control_Label::update_display_text()
{
    ZT_Project_Store *store = logic_env().store();
    if (!store || store->m_addr_tree.count_addr_db() <= 0 || m_record.m_list_io_input.isEmpty())
        return false;
    const ZT_Logic_Pin &pin = m_record.m_list_io_input[0];
    if (!pin.io.has_address())
        return false;
    ZT_Addr_Db *entry = store->m_addr_tree.find_addr_db(pin.io.address());
    if (!entry)
        return false;
    const unsigned char *d = entry->get_data();
    // Finds the text's end without relying on a closing zero: the bound is tested before the byte
    // is read, so data that fills the whole buffer is not overrun. The bytes 'o', 'n', 0 give n =
    // 2.
    int n = 0;
    while (n < k_addr_data_size && d[n])
        ++n;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(d), n);
    const QString shown = display_text_for(param_value(0), pin.io.m_data_typ, entry->get_value(), text);
    // Reporting no change for an equal text is what ends the cycle of paint, relayout and paint
    // again.
    if (shown == m_str_display)
        return false;
    m_str_display = shown;
    return true;
}

void CZT_Logic_Control_Label::refresh_display()
{
    if (update_display_text())
        relayout();
}

// Works like the constant's layout, but measures the cached text and keeps at least five pitches.
// Twelve characters of advance 7 at pitch 10 need 84 + 20 = 104 pixels, just more than the 100 of
// the default minimum "10".
void CZT_Logic_Control_Label::relayout()
{
    CZT_Logic_Control::relayout();
    const int p = m_pitch;
    const QFontMetrics fm(zt_logic_display_font());
    const int w = std::max({text_width(m_str_display.size(), fm.horizontalAdvance(QLatin1Char('-')), p), 5 * p,
                            min_width(this, 1)});
    set_block_geometry(m_record.m_x, m_record.m_y, w, p);
    layout_pins();
}

void CZT_Logic_Control_Label::paintEvent(QPaintEvent *event)
{
    (void)event;
    // A new width is taken at once; the paint that follows finds the text
    // unchanged.
    refresh_display();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_body(painter);
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(zt_logic_display_font());
    // Right aligned with five pixels free at the right edge; the first pitch on the left is kept
    // clear of text.
    painter.drawText(QRect(QPoint(m_pitch, 0), QPoint(width() - 1 - 5, height() - 1)), Qt::AlignRight | Qt::AlignVCenter,
                     m_str_display);
    paint_pins(painter);
}

void CZT_Logic_Control_Label::show_properties()
{
    auto *dialog = new CZT_Dlg_Logic_Control_Properties(this);
    QComboBox *format = dialog->add_combo_box(0);
    // The box must be editable before the stored format is set: setCurrentText on a fixed list can
    // only select an existing entry, and a user's own format would be lost.
    format->setEditable(true);
    format->addItems({QStringLiteral("%d"), QStringLiteral("%.1f"), QStringLiteral("%.2f"), QStringLiteral("%.3f")});
    format->setCurrentText(param_value(0));
    dialog->add_double_spin_box(1)->setDecimals(0);
    int result = 0;
    if (exec_guarded(dialog, &result) && result == QDialog::Accepted)
        refresh_display();
}

// Comment

CZT_Logic_Control_Comment::CZT_Logic_Control_Comment(CZT_Logic_Control_Container *container,
                                                     const ZT_LOGIC_Control &record)
    : CZT_Logic_Control(container, record)
{
    // This block declares no pins, so its relayout and paintEvent have no pin step.
    declare_parameter(0, tr("Minimum Breite"), QStringLiteral("0"));
    relayout();
}

QString CZT_Logic_Control_Comment::help_page_name()
{
    return QStringLiteral("zt-logik-allg-kommentar.html");
}

// Measures the type title together with the name, although paintEvent draws only the name, so the
// box also has room for its title. A text rectangle of 84 by 30 at pitch 10 gives a width of 104
// and a height of 30 + 5 = 35. The width is at least 100, the height at least one pitch, and a
// larger minimum from parameter 0 replaces the width.
void CZT_Logic_Control_Comment::relayout()
{
    CZT_Logic_Control::relayout(); // the pitch
    const int p = m_pitch;
    const QString text = with_breaks(type_title() + QLatin1Char('\n') + QString::fromUtf8(m_record.m_str_name));
    const QRect r = QFontMetrics(zt_logic_display_font()).boundingRect(QRect(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    int w = std::max(zt_pixels(double(r.width()) + 2.0 * p), 100);
    const int h = std::max(zt_pixels(double(r.height()) + p / 2), p);
    const int m = min_width(this, 0);
    if (m >= w)
        w = m;
    set_block_geometry(m_record.m_x, m_record.m_y, w, h);
}

void CZT_Logic_Control_Comment::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xa4, 0xa4, 0xff));
    const bool selected = is_selected();
    painter.setPen(QPen(selected ? QColor(0xca, 0xc0, 0x00) : QColor(Qt::black), selected ? 3 : 2, Qt::SolidLine,
                        Qt::SquareCap, Qt::BevelJoin));
    // The frame is inset by half a pitch on all sides, and the same half pitch rounds its corners.
    const int h2 = m_pitch / 2;
    painter.drawRoundedRect(QRectF(h2, h2, width() - 2 * h2, height() - 2 * h2), h2, h2);
    painter.setFont(zt_logic_display_font());
    painter.setPen(QPen(Qt::black, 1));
    painter.drawText(QRect(QPoint(m_pitch, 0), QPoint(width() - 1 - m_pitch, height() - 1)), Qt::AlignCenter,
                     with_breaks(QString::fromUtf8(m_record.m_str_name)));
}

void CZT_Logic_Control_Comment::show_properties()
{
    auto *dialog = new CZT_Dlg_Logic_Control_Properties(this);
    dialog->add_double_spin_box(0)->setDecimals(0);
    int result = 0;
    if (exec_guarded(dialog, &result) && result == QDialog::Accepted)
        relayout();
}

// The size depends on the name and the minimum width, so the box is measured again once the base
// class has applied them.
void CZT_Logic_Control_Comment::apply_changes()
{
    CZT_Logic_Control::apply_changes();
    relayout();
}
