/*
 * Draws a wall tile linked to a code-lock block, the keypad it opens and the grid shown in
 * settings mode. The tile takes the pin addresses, labels and code length from the block, and
 * on_port_value keeps the block's latest answers in members that the keypad reads when it paints
 * or takes a press. On the keypad a press extends the entry, and the release acts on a full one:
 * it goes to the block as a number or moves a code change one step on. A countdown run by on_tick
 * ends the message phases and returns the keypad to plain entry.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_codeschalter.h"

#include "gui/framework/zt_bounded_number.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/framework/zt_gui_border_style.h"

namespace {

// The position in this table is the address index used throughout: 0 to 25 are the block's inputs,
// 26 to 33 its outputs. on_port_value and the write_addr_value calls use these numbers directly,
// so a row inserted in the middle would shift their meaning. A caption that appears twice stands
// once for an input and once for an output.
const char *const k_codesw_addr_captions[] = {
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Hausstatus Byte"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Freigabe"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code Wert"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code Bit 0"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code Bit 1"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code Bit 2"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code Bit 3"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code Bit 4"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code Bit 5"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code Bit 6"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code Bit 7"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code Bit 8"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code Bit 9"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Benutzer Byte"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Benutzer Bit 0"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Benutzer Bit 1"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Benutzer Bit 2"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Benutzer Bit 3"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Benutzer Bit 4"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Benutzer Bit 5"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Benutzer Bit 6"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Benutzer Bit 7"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Benutzer Bit 8"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Benutzer Bit 9"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "One Time Code Zeit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "One Time Code Trigger"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code richtig"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code richtig Benutzer"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code falsch"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code gesperrt"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Code Sperre Zeit"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "One Time Code"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "One Time Code Trigger"),
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "One Time Code Zeit"),
};

// The second number of a row is the index that apply_properties passes to get_param and its
// relatives. Indices 4 and 5 are absent here because their defaults depend on the page
// orientation; the constructor declares them.
const ZT_Tile_Param_Decl k_codesw_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Text"), "Codeschalter"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Hintergrund"), "dfdfdf"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Schrift"), "000000"},
    {7, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Icon"), ""},
    {2, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Icon Abstand"), "0.08"},
    {5, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "ID"), ""},
    {1, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Pin änderbar"), "0"},
    {6, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Titelleiste"), "434b51"},
    {6, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Hintergrund"), "dfdfdf"},
    {6, 18, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Schrift/Linie"), "000000"},
};

// The 11 is the parameter that holds the link, the same one apply_properties reads into
// m_str_link.
const ZT_Hausstatus_Link_Row k_codesw_link = {
    CZT_Gui_Control_App_Hausstatus_Codeschalter::k_logic_type,
    11,
    false,
    false,
    true,
    QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter",
                      "Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um "
                      "diese dann mit Bedienelemente zu verknüpfen."),
    "CZT_Gui_Control_App_Hausstatus_Codeschalter",
    false,
    true, // the link stays when its block is gone
    false,
};

const char k_codesw_default_keys[] = "0,1,2,3,4,5,6,7,8,9";
const char k_codesw_default_users[] = "B0,B1,B2,B3,B4,B5,B6,B7,B8,B9";
// Together 34 addresses, one for each row of the caption table; the first output therefore sits at
// index 26.
const int k_codesw_inputs = 26;
const int k_codesw_outputs = 8;

// A block parameter's text; empty past the list.
QString codesw_block_param(const ZT_LOGIC_Control &b, int i)
{
    // A parameter missing from the block reads as empty text, which toInt turns into 0. For the
    // code length the limits in copy_block_addresses then make 4 of it.
    return i < b.m_list_param.size() ? QString::fromUtf8(b.m_list_param[i].m_str_value) : QString();
}

} // namespace

// ---- tile ---------------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Codeschalter::CZT_Gui_Control_App_Hausstatus_Codeschalter(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record),
      m_key_labels(QString::fromLatin1(k_codesw_default_keys).split(QLatin1Char(','))),
      m_user_labels(QString::fromLatin1(k_codesw_default_users).split(QLatin1Char(',')))
{
    // The loop index becomes the address index, so the order of the table is binding.
    for (unsigned i = 0; i < sizeof k_codesw_addr_captions / sizeof k_codesw_addr_captions[0]; ++i)
        declare_addr_tr(i, k_codesw_addr_captions[i]);
    declare_params(k_codesw_params, tile_decl_count(k_codesw_params));
    // The orientation decides two defaults: the fifth field of the frame style is 1 on any
    // orientation but 0, and the view number is the orientation itself.
    const int o = page_orientation();
    declare_param(
        8, 4, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Rahmen"))),
        o != 0 ? QStringLiteral("1;0;0;0;1;#000000") : QStringLiteral("1;0;0;0;0;#000000"));
    declare_param(
        6, 5, tile_tr(QString::fromUtf8(QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Codeschalter", "Ansicht"))),
        QStringLiteral("%1").arg(o));
    m_settings.parse(QByteArray());
}

const ZT_Hausstatus_Link_Row *CZT_Gui_Control_App_Hausstatus_Codeschalter::link_row() const
{
    return &k_codesw_link;
}

// Copies the parameters into members so that painting and clicks need not parse them again. The
// areas depend on m_view and are therefore worked out after it has been read.
void CZT_Gui_Control_App_Hausstatus_Codeschalter::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_color_bg = param_color(1);
    m_color_text = param_color(2);
    m_border = parse_border_style(get_param(4), this);
    m_view = param_int(5);
    m_icon = project_image(get_param(6));
    // The spacing is a fraction of the icon area's shorter side; the limits match those of the
    // spinbox in property_rows.
    m_icon_spacing = param_in_range(7, -0.99, 0.99);
    m_str_link = get_param(11);
    m_pin_changeable = param_int(15);
    m_color_popup_title = param_color(16);
    m_color_popup_bg = param_color(17);
    m_color_popup_line = param_color(18);
    layout_areas(width(), height());
    link_logic();
}

// Takes over what the keypad needs from the linked block. The label lists are replaced whole, so
// the defaults set in the constructor last until a block has been copied.
void CZT_Gui_Control_App_Hausstatus_Codeschalter::copy_block_addresses(const ZT_LOGIC_Control &b)
{
    // A block with 24 inputs or fewer changes nothing here: addresses, code length, key count and
    // labels keep their previous values.
    if (b.m_list_io_input.size() <= 24)
        return;
    // Source start, target start and count: output 0 lands at index 26 and output 7 at 33, where
    // on_port_value expects the answers.
    zt_copy_pin_addresses(this, b.m_list_io_input, 0, 0, k_codesw_inputs);
    zt_copy_pin_addresses(this, b.m_list_io_output, 0, k_codesw_inputs, k_codesw_outputs);
    // The keypad has room for 4 to 10 keys and codes of 4 to 10 digits.
    m_code_length = qBound(k_min_code_length, codesw_block_param(b, 3).toInt(), k_max_code_length);
    m_key_count = zt_count(codesw_block_param(b, 0).toInt(), int(k_max_keys));
    // The labels are also what a key press appends to the entry, so the block's text decides which
    // characters a code is made of. Splitting an empty text leaves one empty label, not an empty
    // list.
    m_key_labels = codesw_block_param(b, 1).split(QLatin1Char(','));
    m_user_labels = codesw_block_param(b, 2).split(QLatin1Char(','));
}

void CZT_Gui_Control_App_Hausstatus_Codeschalter::link_chosen()
{
    relink_code_switches();
}

int CZT_Gui_Control_App_Hausstatus_Codeschalter::relink_code_switches()
{
    return zt_relink_tiles_of_type(host(), k_gui_type);
}

QString CZT_Gui_Control_App_Hausstatus_Codeschalter::key_label(int key) const
{
    // The block's list may be shorter than its key count; such keys get an empty label instead of
    // an access past the end.
    return key >= 0 && key < m_key_labels.size() ? m_key_labels[key] : QString();
}

QString CZT_Gui_Control_App_Hausstatus_Codeschalter::user_label(int user) const
{
    return user >= 0 && user < m_user_labels.size() ? m_user_labels[user] : QString();
}

// Splits the tile into caption and icon. In view 0 both areas are the full tile, which is why
// on_click can test m_rect_text there and accept a tap anywhere.
void CZT_Gui_Control_App_Hausstatus_Codeschalter::layout_areas(int w, int h)
{
    if (m_view == 0) {
        m_rect_text = m_rect_icon = QRectF(0, 0, w, h);
        return;
    }
    // Six eighths go to the caption and two to the icon, each cut to whole pixels. A width of 200
    // gives 150 and 50; a width of 101 gives 75 and 25, leaving one pixel column on the right
    // outside both areas.
    const float q = float(w) * 0.125f;
    m_rect_text = QRectF(0, 0, int(6 * q), h);
    m_rect_icon = QRectF(int(6 * q), 0, int(2 * q), h);
}

void CZT_Gui_Control_App_Hausstatus_Codeschalter::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_areas(width(), height());
}

// Keeps the block's answers for message_text, which reads them afresh at each call. The indices
// are rows of the caption table: 1 is an input, 26 to 30 are outputs.
void CZT_Gui_Control_App_Hausstatus_Codeschalter::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control_App_Hausstatus_Base::on_port_value(entry, index, value);
    switch (index) {
    case 1:
        m_enable = zt_to_int(value);
        break;
    case 26:
        m_code_right = value;
        break;
    case 27:
        // Limited before the conversion to int, so that m_user stays in 0..9: a value of 12
        // becomes 9 and -1 becomes 0. The arrows on the keypad keep the same range.
        m_user = int(qBound(0.0, value, double(k_users - 1)));
        break;
    case 28:
        m_code_wrong = value;
        break;
    case 29:
        m_locked = value;
        break;
    case 30:
        m_lock_time = value;
        break;
    default:
        break;
    }
}

// The checks run from the most basic to the most specific. A missing link or fewer than 4 keys
// ends in a notice, in settings mode too, before either popup can open.
void CZT_Gui_Control_App_Hausstatus_Codeschalter::on_click(QPoint pos)
{
    if (m_str_link.isEmpty()) {
        no_logic_notice();
        return;
    }
    if (m_key_count < k_min_keys) {
        show_hausstatus_notice(this, tr("Tasten nicht konfiguriert"));
        return;
    }
    if (m_mode == 1) {
        show_house_state_popup();
        return;
    }
    // In view 1 the icon area alone opens the keypad, and a tap on the caption does nothing.
    const QRectF &area = m_view == 1 ? m_rect_icon : m_rect_text;
    if (area.contains(pos))
        show_keyboard();
}

void CZT_Gui_Control_App_Hausstatus_Codeschalter::show_keyboard()
{
    // The popup is created at the first tap and reused afterwards, so its mode and timer outlast a
    // closing. The QPointer turns null if the popup is destroyed, and the next tap then builds a
    // new one.
    if (!m_keyboard)
        m_keyboard = new CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard(this);
    m_keyboard->show_popup(true, 0.95f, true);
}

void CZT_Gui_Control_App_Hausstatus_Codeschalter::show_house_state_popup()
{
    if (!m_popup_house_state)
        m_popup_house_state = new CZT_Gui_Control_App_Hausstatus_Codeschalter_Hausstatus(this);
    m_popup_house_state->show_popup(true, 0.95f, false);
}

void CZT_Gui_Control_App_Hausstatus_Codeschalter::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base's paintEvent runs, because Qt allows
        // one active painter at a time on a widget.
        QPainter p(this);
        begin_tile_paint(p);
        auto draw_icon = [&]() {
            if (m_icon.isNull())
                return;
            // An icon area of 60 x 100 with a spacing of 0.08 loses 4.8 pixels on each side; a
            // negative spacing lets the icon grow beyond its area.
            const double s = m_icon_spacing * qMin(m_rect_icon.width(), m_rect_icon.height());
            draw_pixmap(p, m_rect_icon.adjusted(s, s, -s, -s), &m_icon, Qt::AlignCenter, true, 0);
        };
        if (m_view == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(m_color_bg);
            p.drawRect(rect());
            draw_icon();
        } else if (m_view == 1) {
            fill_tile_background(p, m_color_bg);
            draw_icon();
            draw_view_caption(p, m_caption, m_rect_text, m_color_text);
        }
        if (m_mode == 1 && host()->play())
            draw_gear(p);
        draw_frame_style(p, QRectF(0, 0, width(), height()), m_border);
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

QStringList CZT_Gui_Control_App_Hausstatus_Codeschalter::used_images()
{
    return QStringList{get_param(6)};
}

QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Codeschalter::property_rows() const
{
    const QString look = tr("Darstellung"), frame = tr("Rahmen"), popup = tr("Popup");
    ZT_Property_Row view{look, 5, ZT_Property_Editor::Combobox};
    view.items = QStringList{QStringLiteral("Horizontal"), QStringLiteral("Vertikal")};
    ZT_Property_Row spacing{look, 7, ZT_Property_Editor::Spinbox};
    spacing.decimals = 2;
    spacing.suffix = QStringLiteral(" %");
    spacing.step = 0.01;
    spacing.min = -0.99;
    spacing.max = 0.99;
    return {{look, 0}, {look, 1}, {look, 2}, view, {look, 6}, spacing,
            {frame, 4}, {popup, 15}, {popup, 16}, {popup, 17}, {popup, 18}};
}

// ---- keypad -------------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard(
    CZT_Gui_Control_App_Hausstatus_Codeschalter *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
    m_pixmap_gear = host()->cached_pixmap(QStringLiteral(":/images/icons/zahnrad.png"));
}

CZT_Gui_Control_App_Hausstatus_Codeschalter *CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::tile() const
{
    // Null when the owner is gone or of another type, hence the checks in the event handlers.
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_Codeschalter *>(owner());
}

// Follows the step of a code change. Plain entry and an accepted code fall to the default and show
// the tile's caption.
QString CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::title() const
{
    switch (m_mode) {
    case Old_Code:
        return tr("Bestehender Code");
    case New_Code:
        return tr("Neuer Code");
    case New_Code_Again:
        return tr("Neuer Code wiederholen");
    case Stored:
        return tr("Neuer Code gespeichert");
    case Wrong:
        return tr("Code falsch");
    default:
        return tile() ? tile()->m_caption : QString();
    }
}

// The order sets the priority. The block's states come first, lock before missing release before
// the answers, and the keypad's own Wrong and Stored follow. A code change that fails while the
// block is locked therefore shows the lock. Any text returned here also makes mousePressEvent
// ignore keys, arrows and gear.
QString CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::message_text() const
{
    const CZT_Gui_Control_App_Hausstatus_Codeschalter *t = tile();
    if (!t)
        return QString();
    if (t->m_locked != 0)
        return tr("Code gesperrt") + QLatin1Char('\n') + QStringLiteral("%1 ").arg(t->m_lock_time, 0, 'g', -1) +
               QLatin1Char('\n') + tr("Sekunden");
    if (t->m_enable == 0)
        return tr("Keine\nFreigabe");
    if (t->m_code_wrong != 0)
        return tr("Code falsch");
    if (t->m_code_right != 0)
        return tr("Code richtig");
    if (m_mode == Wrong)
        return tr("Code falsch");
    if (m_mode == Stored)
        return tr("Neuer Code\ngespeichert");
    return QString();
}

std::optional<qint32> CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::code_value(const QString &entry)
{
    // The leading digits, as atol reads them; 0 without any.
    qint64 v = 0;
    for (const QChar c : entry) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // The limit is tested after each digit, so v is at most 2147483647 before the next one and
        // the product fits easily into 64 bits. "0123" gives 123, "12a4" gives 12, "2147483647"
        // still passes, and "2147483648" returns empty.
        v = v * 10 + (c.unicode() - '0');
        if (v > std::numeric_limits<qint32>::max())
            return std::nullopt;
    }
    return qint32(v);
}

// Lays out eight columns: row 0 holds gear, dots and backspace, row 1 the user with an arrow on
// each side, and the keys follow from row 2.
void CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    const CZT_Gui_Control_App_Hausstatus_Codeschalter *t = tile();
    const int keys = t ? qBound(0, t->m_key_count, int(CZT_Gui_Control_App_Hausstatus_Codeschalter::k_max_keys)) : 0;
    // Two keys share a row, rounded up: 7 keys need 4 rows, so the grid has 6 and the last key
    // stands alone on the left.
    const int r = (keys + 1) / 2;
    set_grid(8, r + 2, 10);
    m_rect_display = cell_rect(0, 0, 1, 8, 0);
    m_rect_gear = cell_rect(0, 0, 1, 1, 10);
    m_rect_dots = cell_rect(0, 1, 1, 6, 30);
    m_rect_backspace = cell_rect(0, 7, 1, 1, 0);
    m_rect_prev_user = cell_rect(1, 0, 1, 1, 10);
    m_rect_user = cell_rect(1, 1, 1, 6, 0);
    m_rect_next_user = cell_rect(1, 7, 1, 1, 10);
    m_rect_message = cell_rect(0, 0, r + 2, 8, 35);
    // Even keys start at column 0 and odd ones at column 5, each three wide; key 7 lands in row 5
    // on the right. The loop covers all ten rectangles so that those beyond the current key count
    // are emptied.
    for (int i = 0; i < CZT_Gui_Control_App_Hausstatus_Codeschalter::k_max_keys; ++i)
        m_rect_key[i] = i < keys ? QRectF(cell_rect(2 + i / 2, (i % 2) ? 5 : 0, 1, 3, 0)) : QRectF();
}

// Index of the key under the point, -1 for none. The count is limited as in layout_frame, so the
// array is not read past its end.
int CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::key_at(const QPointF &p) const
{
    const CZT_Gui_Control_App_Hausstatus_Codeschalter *t = tile();
    const int keys = t ? qBound(0, t->m_key_count, int(CZT_Gui_Control_App_Hausstatus_Codeschalter::k_max_keys)) : 0;
    for (int i = 0; i < keys; ++i)
        if (m_rect_key[i].contains(p))
            return i;
    return -1;
}

void CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::showEvent(event);
    // The record holds the users' codes, which the Old_Code step compares against, so it is
    // requested on each opening until it has arrived.
    if (CZT_Gui_Control_App_Hausstatus_Codeschalter *t = tile())
        if (!t->m_settings.is_received())
            t->request_settings();
    m_pressed = -1;
    m_entry.clear();
}

// The range test relies on Old_Code, New_Code and New_Code_Again having consecutive values.
// Accepted, Stored and Wrong are left alone here; on_tick ends them when the countdown runs out.
void CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::hideEvent(QHideEvent *event)
{
    // A code change left half done must not let the next person set a code
    // without the old one.
    if (m_mode >= Old_Code && m_mode <= New_Code_Again)
        m_mode = Entry;
    // The popup object lives on after hiding, so typed digits are cleared here instead of waiting
    // in its members.
    m_entry.clear();
    m_new_code.clear();
    m_new_code_again.clear();
    CZT_Gui_Control_Popup_Base_Kovr::hideEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    (void)entry;
    // Index 26 is "Code richtig". Any value on it, 0 included, starts the countdown, during which
    // keys and backspace are ignored; a non-zero value also marks the code as accepted, so that
    // on_tick closes the keypad.
    if (index != 26)
        return;
    m_message_timer.arm(k_answer_ticks);
    if (value != 0)
        m_mode = Accepted;
}

void CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::on_tick(int ms)
{
    // tick() comes last in the condition, so ticks of another period do not count. With the 100 ms
    // tick, the 10 ticks after an answer last about one second and the 18 after a code change
    // about 1.8 seconds.
    if (ms != 100 || !tile() || !m_message_timer.tick())
        return;
    if (m_mode == Accepted)
        hide();
    // Needed after hide() as well, because hideEvent does not reset Accepted; without it the next
    // opening would start in that mode.
    m_mode = Entry;
    update();
}

void CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_Codeschalter *t = tile();
    // Tested after the base's handler, which covers the case that it has hidden the popup. While a
    // panel covers the keys a press just repaints.
    if (!t || !isVisible() || message_shown()) {
        update();
        return;
    }
    const QPointF pt = event->localPos();
    if (m_rect_prev_user.contains(pt)) {
        if (t->m_user > 0)
            --t->m_user;
        // Index 13 is "Benutzer Byte". The number is written even when the first user was already
        // reached and nothing changed.
        t->write_addr_value(13, t->m_user);
    } else if (m_rect_next_user.contains(pt)) {
        // Stops at user 9 or before the first user without a label: with the labels "A,B" user 1
        // is the last one reachable.
        if (t->m_user < CZT_Gui_Control_App_Hausstatus_Codeschalter::k_users - 1 &&
            !t->user_label(t->m_user + 1).isEmpty())
            ++t->m_user;
        t->write_addr_value(13, t->m_user);
    } else if (m_rect_backspace.contains(pt)) {
        if (!m_entry.isEmpty() && !m_message_timer.running())
            m_entry.chop(1);
    } else if (m_rect_gear.contains(pt)) {
        if (t->m_pin_changeable) {
            m_entry.clear();
            // The gear starts a code change from plain entry; in any other mode it returns to
            // plain entry, so a second tap cancels the change.
            m_mode = m_mode == Entry ? Old_Code : Entry;
        }
    } else {
        const int k = key_at(pt);
        if (k >= 0 && !m_message_timer.running()) {
            m_pressed = k;
            // A full entry takes no more characters, but m_pressed is still set, so the key lights
            // up.
            if (m_entry.size() < t->m_code_length)
                m_entry += t->key_label(k);
        }
    }
    update();
}

// Acts at the release over a key, which need not be the key pressed. With a length of 4 the fourth
// press fills the entry and its release completes it. If the finger slides off the keys, the entry
// stays full, and the next tap on any key completes it without adding to it.
void CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    CZT_Gui_Control_App_Hausstatus_Codeschalter *t = tile();
    const QPointF pt = event->localPos();
    if (t && !message_shown() && !m_rect_backspace.contains(pt) && !m_rect_gear.contains(pt) && key_at(pt) >= 0 &&
        t->m_code_wrong == 0 && t->m_locked == 0 && m_entry.size() == t->m_code_length)
        code_complete();
    m_pressed = -1;
    update();
}

// One step of the keypad's state machine, called with a full entry. A code change runs Old_Code,
// New_Code, New_Code_Again and then Stored; a failed comparison leads to Wrong, and from there the
// countdown returns to Entry, so the change has to start over.
void CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::code_complete()
{
    CZT_Gui_Control_App_Hausstatus_Codeschalter *t = tile();
    switch (m_mode) {
    case Entry: {
        const std::optional<qint32> v = code_value(m_entry);
        if (v) {
            // The mode stays Entry after sending. The verdict arrives later through the block's
            // outputs, which the tile stores and on_port_value here reacts to.
            t->write_addr_value(2, double(*v));
        } else {
            // Too many digits for the block: nothing sent.
            m_mode = Wrong;
            m_message_timer.arm(k_change_ticks);
        }
        break;
    }
    case Old_Code:
        // Compared as text with the selected user's stored code, so leading zeros count here,
        // while the number sent in Entry mode drops them.
        if (m_entry.toUtf8() != t->m_settings.get_user_pin(t->m_user)) {
            m_mode = Wrong;
            m_message_timer.arm(k_change_ticks);
        } else {
            m_mode = New_Code;
        }
        break;
    case New_Code:
        // Kept aside for the comparison, since the entry is cleared at the end and typed again.
        m_new_code = m_entry;
        m_mode = New_Code_Again;
        break;
    case New_Code_Again:
        m_new_code_again = m_entry;
        if (m_new_code_again != m_new_code) {
            m_mode = Wrong;
            m_message_timer.arm(k_change_ticks);
        } else {
            // set_user_pin changes the tile's record before anything is sent, so the old code is
            // fetched first to be put back if write_settings fails.
            const QByteArray old_code = t->m_settings.get_user_pin(t->m_user);
            if (!t->m_settings.set_user_pin(t->m_user, m_new_code.toUtf8())) {
                m_mode = Wrong;
                m_message_timer.arm(k_change_ticks);
            } else if (t->write_settings()) {
                m_mode = Stored;
                m_message_timer.arm(k_change_ticks);
            } else {
                // Not sent (no connection, or the record not received):
                // the old code stays, and the user is told why.
                t->m_settings.set_user_pin(t->m_user, old_code);
                m_mode = Entry;
                CZT_Gui_Control_Popup_Hausstatus_Brush::say_unsent(t, false);
            }
        }
        // Both copies go whatever the outcome.
        m_new_code.clear();
        m_new_code_again.clear();
        break;
    default:
        // Accepted, Stored and Wrong take no code: the return skips the clearing and leaves the
        // entry as it is.
        return;
    }
    m_entry.clear();
}

// Paints from the bottom up: frame, display line, dots, user row, keys, and last the message
// panel, which has to cover the rest.
void CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_Codeschalter *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont f = t->m_font;
    // A display 80 pixels high gives a 36 pixel font. The minimum of 1 matters before the first
    // layout, because Qt rejects a pixel size of 0.
    f.setPixelSize(qMax(1, int(0.45 * m_rect_display.height())));
    p.setFont(f);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, title());
    const QPen grey(Qt::darkGray, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setPen(grey);
    p.drawLine(m_rect_display.bottomLeft(), m_rect_display.bottomRight());
    if (t->m_pin_changeable)
        t->draw_pixmap(p, m_rect_gear, m_pixmap_gear, Qt::AlignCenter, true, 0);
    const int n = t->m_code_length;
    // copy_block_addresses keeps the length at 4 or more, so this does not divide by zero. An area
    // of 300 x 40 with 6 digits gives slots 50 wide and circles 40 across, the first centred at 25
    // and the second at 75.
    const double step = m_rect_dots.width() / n;
    const double d = qMin(step, m_rect_dots.height());
    for (int i = 0; i < n; ++i) {
        const QPointF c(m_rect_dots.x() + step / 2 + i * step, m_rect_dots.y() + m_rect_dots.height() / 2);
        p.setPen(grey);
        // Just the number of typed characters shows, as filled circles; the characters themselves
        // are not drawn.
        p.setBrush(i < m_entry.size() ? QBrush(Qt::darkGray) : Qt::NoBrush);
        p.drawEllipse(c, d / 2, d / 2);
    }
    p.setBrush(Qt::NoBrush);
    p.drawText(m_rect_backspace, Qt::AlignCenter, QStringLiteral("<"));
    const QColor bg = t->m_color_popup_bg, line = t->m_color_popup_line;
    draw_button_f(&p, m_rect_prev_user, bg, line, line, QStringLiteral("<"), false, 2, 6);
    draw_button_f(&p, m_rect_next_user, bg, line, line, QStringLiteral(">"), false, 2, 6);
    draw_button_f(&p, m_rect_user, bg, bg, line, unescape_text(t->user_label(t->m_user)), false, 2, 6);
    const int keys = qBound(0, t->m_key_count, int(CZT_Gui_Control_App_Hausstatus_Codeschalter::k_max_keys));
    for (int i = 0; i < keys; ++i)
        draw_button_f(&p, m_rect_key[i], bg, line, line, t->key_label(i), i == m_pressed, 2, 6);
    const QString msg = message_text();
    if (msg.isEmpty())
        return;
    const QRectF &r = m_rect_message;
    const double radius = 0.08 * qMin(r.width(), r.height());
    p.setPen(grey);
    p.setBrush(bg);
    p.drawRoundedRect(r, radius, radius);
    p.drawText(r, Qt::AlignCenter, msg);
}

// ---- per-house-state grid ----------------------------------------------------------

namespace {

const ZT_Hausstatus_Grid_Row k_codesw_grid = {
    "-------",
    0xF,     // any sub-cell
    false,   // state cells at the tap
    1u << 2, // only "aktiv" timers show their time
    true,
    true, // an OK that sent nothing says why
    true,
};

} // namespace

// m_copy is built from the tile's record, and the base popup reads and edits the settings through
// it by way of working_copy, shown_record and edit_record.
CZT_Gui_Control_App_Hausstatus_Codeschalter_Hausstatus::CZT_Gui_Control_App_Hausstatus_Codeschalter_Hausstatus(
    CZT_Gui_Control_App_Hausstatus_Codeschalter *tile)
    : CZT_Gui_Control_Popup_Hausstatus_Brush(tile, k_codesw_grid), m_copy(tile->m_settings)
{
    // Laid out the landscape way on any page.
    m_follows_orientation = false;
    set_clock_row_visible(true);
}

void CZT_Gui_Control_App_Hausstatus_Codeschalter_Hausstatus::showEvent(QShowEvent *event)
{
    // Brush and cell texts in the tile's line colour ("aktiv" stays green).
    if (auto *t = qobject_cast<CZT_Gui_Control_App_Hausstatus_Codeschalter *>(owner()))
        m_color_text = m_color_cells = t->m_color_popup_line;
    // Called after the colours are set, so the base shows the grid with them. Setting them at each
    // opening picks up a line colour changed since the last one, as the tile keeps and reuses this
    // popup.
    CZT_Gui_Control_Popup_Hausstatus_Brush::showEvent(event);
}
