/*
 * Provides the three popups behind the motion-detector tile: a menu that leads on to the other
 * two, a form for the detector's levels and times, and a grid per house state built on a shared
 * brush popup. The form is driven by one table that layout, painting, presses and keypad input all
 * walk, so a setting is described in one place. Edits go into a working copy of the tile's
 * settings record, taken when the form is shown, committed and sent on OK and dropped on closing.
 * If the record has not been received yet, showing the menu or the form requests it.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_bwm_popups.h"

#include <QMouseEvent>
#include <QPainter>
#include <climits>
#include <cmath>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_bwm.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {


using BWM_Rec = CTRL_Settings_Hausstatus_BWM;

// Marks an item that a row does not have. place() turns it into a null rectangle, which holds no
// point and so never reacts to a press.
constexpr ZT_BWM_Cell bwm_none = {0, 0, 0, 0, -1};
// Handed on unchanged as the margin of a cell; only the two delay icons set a margin of their own,
// 15.
constexpr float bwm_def = -1;

// Landscape 12 x 10, portrait 12 x 18 (cells as row, column, spans, margin).
const ZT_BWM_Detector_Row k_bwm_detector_rows[CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::k_rows] = {
    {QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "Keine Bewegung"),
     ":/images/icons/bwm_nicht_aktiv.png",
     nullptr,
     &BWM_Rec::m_level_no_motion,
     "m_rc_sollwert_keine_bewegung_value",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "%1 %"),
     false,
     {bwm_none, bwm_none},
     {{0, 6, 1, 1, bwm_def}, {5, 1, 1, 1, bwm_def}},
     {{0, 7, 1, 3, bwm_def}, {5, 2, 1, 8, bwm_def}},
     {{0, 10, 1, 2, bwm_def}, {5, 10, 1, 2, bwm_def}}},
    {QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "Tag"),
     ":/images/icons/bwm_dunkel.png",
     nullptr,
     &BWM_Rec::m_level_day,
     "m_rc_sollwert_tag_value",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "%1 %"),
     false,
     {bwm_none, bwm_none},
     {{1, 6, 1, 1, bwm_def}, {6, 1, 1, 1, bwm_def}},
     {{1, 7, 1, 3, bwm_def}, {6, 2, 1, 6, bwm_def}},
     {{1, 10, 1, 2, bwm_def}, {6, 10, 1, 2, bwm_def}}},
    {QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "Dämmerung"),
     ":/images/icons/bwm_daemmerung.png",
     &BWM_Rec::m_twilight_enabled,
     &BWM_Rec::m_level_twilight,
     "m_rc_sollwert_daemmerung_value",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "%1 %"),
     false,
     {{2, 5, 1, 1, bwm_def}, {7, 0, 1, 1, bwm_def}},
     {{2, 6, 1, 1, bwm_def}, {7, 1, 1, 1, bwm_def}},
     {{2, 7, 1, 3, bwm_def}, {7, 2, 1, 6, bwm_def}},
     {{2, 10, 1, 2, bwm_def}, {7, 10, 1, 2, bwm_def}}},
    {QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "Nacht"),
     ":/images/icons/bwm_nacht.png",
     &BWM_Rec::m_night_enabled,
     &BWM_Rec::m_level_night,
     "m_rc_sollwert_nacht_value",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "%1 %"),
     false,
     {{3, 5, 1, 1, bwm_def}, {8, 0, 1, 1, bwm_def}},
     {{3, 6, 1, 1, bwm_def}, {8, 1, 1, 1, bwm_def}},
     {{3, 7, 1, 3, bwm_def}, {8, 2, 1, 6, bwm_def}},
     {{3, 10, 1, 2, bwm_def}, {8, 10, 1, 2, bwm_def}}},
    {QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "Ausschaltverzögerung"),
     ":/images/icons/bwm_verzoegerung.png",
     nullptr,
     &BWM_Rec::m_off_delay,
     "m_rc_ausschaltv_value",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "%1 Sek"),
     false,
     {bwm_none, bwm_none},
     {{4, 6, 1, 1, 15}, {9, 1, 1, 1, 15}},
     {{4, 7, 1, 3, bwm_def}, {9, 2, 1, 6, bwm_def}},
     {{4, 10, 1, 2, bwm_def}, {9, 10, 1, 2, bwm_def}}},
    {QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "Helligkeitsabhängig"),
     nullptr,
     &BWM_Rec::m_brightness_dependent,
     nullptr,
     nullptr,
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "aktuell: %1 Lux"),
     false,
     {{5, 5, 1, 1, bwm_def}, {10, 1, 1, 1, bwm_def}},
     {bwm_none, bwm_none},
     {{5, 6, 1, 3, bwm_def}, {10, 2, 1, 6, bwm_def}},
     {{5, 8, 1, 4, bwm_def}, {10, 8, 1, 4, bwm_def}}},
    {QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "Hell über"),
     ":/images/icons/sonne_hell.png",
     nullptr,
     &BWM_Rec::m_bright_above,
     "m_rc_helligkeit_hell_value",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "%1 Lux"),
     true,
     {bwm_none, bwm_none},
     {{6, 6, 1, 1, bwm_def}, {11, 1, 1, 1, bwm_def}},
     {{6, 7, 1, 3, bwm_def}, {11, 2, 1, 6, bwm_def}},
     {{6, 10, 1, 2, bwm_def}, {11, 10, 1, 2, bwm_def}}},
    {QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "Dunkel unter"),
     ":/images/icons/sonne_dunkel.png",
     nullptr,
     &BWM_Rec::m_dark_below,
     "m_rc_helligkeit_dunkel_value",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "%1 Lux"),
     true,
     {bwm_none, bwm_none},
     {{7, 6, 1, 1, bwm_def}, {12, 1, 1, 1, bwm_def}},
     {{7, 7, 1, 3, bwm_def}, {12, 2, 1, 6, bwm_def}},
     {{7, 10, 1, 2, bwm_def}, {12, 10, 1, 2, bwm_def}}},
    {QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "Verzögerungszeit"),
     ":/images/icons/bwm_verzoegerung.png",
     nullptr,
     &BWM_Rec::m_brightness_delay,
     "m_rc_helligkeit_zeit_value",
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder", "%1 Sek"),
     true,
     {bwm_none, bwm_none},
     {{8, 6, 1, 1, 15}, {13, 1, 1, 1, 15}},
     {{8, 7, 1, 3, bwm_def}, {13, 2, 1, 6, bwm_def}},
     {{8, 10, 1, 2, bwm_def}, {13, 10, 1, 2, bwm_def}}},
};

// Snaps a floating cell to whole pixels for the hit test on the status icon.
QRectF bwm_rounded(const QRectF &r)
{
    return QRectF(r.toRect());
}

// Integer cell stored as a floating rectangle of the same pixels.
QRectF bwm_int_cell(const QRect &r)
{
    // QRect::right() is left + width - 1, so the width needs the + 1: a cell at 10 that is 100
    // wide has right() = 109, and 109 - 10 + 1 gives 100 again.
    return QRectF(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1);
}

// Gives the fewest digits that still read back as the same number, so 21.5 shows as "21.5" and
// 300.0 as "300". QString::number ignores the locale, so the decimal sign is a point.
QString bwm_shortest(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// ---- settings popup -------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen::CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen(
    CZT_Gui_Control_App_Hausstatus_BWM *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
}

// Null when the owner is gone or of another class; the callers test for that before they use the
// tile.
CZT_Gui_Control_App_Hausstatus_BWM *CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_BWM *>(owner());
}

// The grid must be set before the cells are asked for, as they are counted in its 6 x 6 units. The
// two menu buttons take the full width of rows 0 and 1; the quit button sits in row 5, four
// columns wide and one column in from the left.
void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(6, 6, 10);
    m_rect_detector = bwm_int_cell(cell_rect(0, 0, 1, 6, -1));
    m_rect_house_state = bwm_int_cell(cell_rect(1, 0, 1, 6, -1));
    m_rect_quit = bwm_int_cell(cell_rect(5, 1, 1, 4, 20));
}

void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_BWM *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont f = t->m_font;
    // The text height follows the button: a button 50 pixels high gives 20 pixel text. The lower
    // bound of 1 is needed because QFont accepts only pixel sizes above zero, and a popup not laid
    // out yet has empty cells.
    f.setPixelSize(qMax(1, int(0.4 * m_rect_detector.height())));
    p.setFont(f);
    draw_frame(&p, t->m_color_title, t->m_color_bg, tr("Melder"));
    // The entries refer to the member rectangles instead of copying them, which is fine as the
    // array lives only for this paint. The texts are translated at each paint.
    const struct {
        const QRectF &r;
        QString text;
    } buttons[] = {
        {m_rect_detector, tr("Einstellen Melder")},
        {m_rect_house_state, tr("Einstellen Automatik")},
        {m_rect_quit, tr("Beenden")},
    };
    for (const auto &b : buttons)
        draw_button(&p, b.r.toRect(), t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text, b.text,
                    false, 2, 6);
}

// The base class handles the press first. The visibility test comes after it, so a press that has
// already closed the popup does not open another one.
void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_BWM *t = tile();
    if (!t || !isVisible())
        return;
    const QPoint pt = event->localPos().toPoint();
    if (m_rect_detector.contains(pt)) {
        // The next popup is shown first and this one closed after it; the other branch does the
        // same.
        t->show_detector_popup();
        accept_popup();
    } else if (m_rect_house_state.contains(pt)) {
        t->show_house_state_popup();
        accept_popup();
    } else if (m_rect_quit.contains(pt)) {
        accept_popup();
    }
    update();
}

void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    update();
}

// Asks for the record already here, so that it can be on its way before one of the two other
// popups is opened. A record that was received earlier is not asked for again.
void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen::showEvent(QShowEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::showEvent(event);
    CZT_Gui_Control_App_Hausstatus_BWM *t = tile();
    if (t && !t->m_settings.is_received())
        t->request_settings();
}

void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    if (msg && msg->id == zt_msg::k_block_settings)
        update();
}

// ---- detector popup ---------------------------------------------------------------

const ZT_BWM_Detector_Row *CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::rows()
{
    // The table is static and holds k_rows entries; callers must not index beyond that.
    return k_bwm_detector_rows;
}

// The working copy is bound to the tile's own record, so tile must not be null here, although the
// methods below tolerate a missing tile.
CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder(
    CZT_Gui_Control_App_Hausstatus_BWM *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile), m_copy(tile->m_settings)
{
}

CZT_Gui_Control_App_Hausstatus_BWM *CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::tile() const
{
    return qobject_cast<CZT_Gui_Control_App_Hausstatus_BWM *>(owner());
}

// The three rows marked as brightness rows show only while "Helligkeitsabhängig" is set. The flag
// is read from the record on display, so ticking the box reveals them at once, before OK.
bool CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::row_shown(int row) const
{
    if (row < 0 || row >= k_rows)
        return false;
    return !k_bwm_detector_rows[row].brightness || shown().m_brightness_dependent != 0;
}

QString CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::value_text(int row) const
{
    if (row < 0 || row >= k_rows)
        return QString();
    const ZT_BWM_Detector_Row &r = k_bwm_detector_rows[row];
    const QString unit = tr(r.unit);
    // The only row without a value member is the brightness switch. It shows the measured
    // brightness from the tile's address instead of a setting, or 0 when there is no tile.
    if (!r.value) {
        const CZT_Gui_Control_App_Hausstatus_BWM *t = tile();
        const double lux = t ? t->get_addr_value(CZT_Gui_Control_App_Hausstatus_BWM::Addr_Brightness) : 0.0;
        return unit.arg(bwm_shortest(lux));
    }
    // The unit text carries the placeholder: a level of 60 with "%1 %" becomes "60 %".
    return unit.arg(shown().*r.value);
}

// True only while an answer can still be expected. An unlinked tile or a broken connection would
// leave the notice standing for good, so in those cases the rows are shown without it.
bool CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::loading() const
{
    return !m_copy.editable() && tile() && tile()->is_linked() && host()->connected();
}

// The null rectangle for an absent item matters to others: mousePressEvent finds no point in it,
// and paintEvent leaves it out of the area it covers while loading.
QRectF CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::place(const ZT_BWM_Cell &c)
{
    if (!c.present())
        return QRectF();
    return cell_rect_f(c.row, c.column, c.rows, c.columns, c.margin);
}

void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::layout_frame(QSize size)
{
    // Set before the base layout, and orientation() is read only after it, so that the grid below
    // is chosen for the current page.
    set_orientation_aware(true);
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    const bool portrait = orientation() == 1;
    // Index into the cell pairs of the table: 0 is landscape, 1 portrait.
    const int o = portrait ? 1 : 0;
    set_grid(12, portrait ? 18 : 10, 10);
    // Portrait stacks everything: status in rows 0 to 4, levels and off delay in 5 to 9,
    // brightness from row 10, OK in row 17. Both panels start at the top because only their bottom
    // edges are drawn, as dividers below rows 4 and 9.
    if (portrait) {
        m_rect_panel_a = cell_rect_f(0, 0, 5, 12, 0);
        m_rect_panel_b = cell_rect_f(0, 0, 10, 12, 0);
        m_rect_status_icon = cell_rect_f(0, 4, 3, 3, 0);
        m_rect_status_text = cell_rect_f(3, 4, 1, 3, -1);
        m_rect_remaining = cell_rect_f(4, 4, 1, 3, -1);
        m_rect_ok = cell_rect_f(17, 4, 1, 4, 10);
    } else {
        // Landscape puts the status in the left five columns and the settings in the right seven,
        // with the brightness rows below row 4. Here the right edge of panel a and the bottom edge
        // of panel b serve as dividers.
        m_rect_panel_a = cell_rect_f(0, 0, 9, 5, 0);
        m_rect_panel_b = cell_rect_f(0, 5, 5, 7, 0);
        m_rect_status_icon = cell_rect_f(1, 1, 3, 3, -1);
        m_rect_status_text = cell_rect_f(4, 1, 1, 3, -1);
        m_rect_remaining = cell_rect_f(5, 1, 1, 3, -1);
        m_rect_ok = cell_rect_f(9, 4, 1, 4, 10);
    }
    for (int i = 0; i < k_rows; ++i) {
        const ZT_BWM_Detector_Row &r = k_bwm_detector_rows[i];
        m_rect_check[i] = place(r.check_cell[o]);
        m_rect_icon[i] = place(r.icon_cell[o]);
        m_rect_caption[i] = place(r.caption_cell[o]);
        m_rect_value[i] = place(r.value_cell[o]);
    }
}

void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::resizeEvent(QResizeEvent *event)
{
    // 95 % of the visible page in both directions, whatever the opener asked.
    m_size_fraction = 0.95f;
    // Both fields have to be set before the base handler runs, since they are meant for the sizing
    // it does.
    m_square = false;
    CZT_Gui_Control_Popup_Base_Kovr::resizeEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::showEvent(QShowEvent *event)
{
    m_square = false;
    CZT_Gui_Control_Popup_Base_Kovr::showEvent(event);
    CZT_Gui_Control_App_Hausstatus_BWM *t = tile();
    if (!t)
        return;
    // The copy is taken anew at each showing, so edits of an earlier, cancelled visit do not come
    // back. If the record is still to come, on_message brings the copy up to date later.
    m_copy.take();
    if (!t->m_settings.is_received())
        t->request_settings();
    // Built once and kept. Connecting outside this guard would add a connection with each showing,
    // and slot_keyboard_ok would then run several times for one input.
    if (!m_keyboard) {
        m_keyboard = new CZT_Gui_Control_Popup_Keyboard_10(t);
        connect(m_keyboard.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                &CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::slot_keyboard_ok);
        m_keyboard->m_color_frame = t->m_color_popup_title;
        m_keyboard->m_color_bg = t->m_color_popup_bg;
        m_keyboard->m_color_text = t->m_color_popup_text;
    }
}

// The keypad is a popup of its own and would stay open without its form, so it is hidden along
// with it. Hiding also ends the working copy, whichever way the popup was closed.
void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::hideEvent(QHideEvent *event)
{
    m_copy.drop();
    if (m_keyboard)
        m_keyboard->hide();
    CZT_Gui_Control_Popup_Base_Kovr::hideEvent(event);
}

// Edits that were not confirmed end here. press_ok commits before it closes the popup, so its
// changes are already in the tile's record by then.
void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::close_popup()
{
    m_copy.drop();
    CZT_Gui_Control_Popup_Base_Kovr::close_popup();
}

void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::paintEvent(QPaintEvent *event)
{
    (void)event;
    CZT_Gui_Control_App_Hausstatus_BWM *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont f = t->m_font;
    f.setPixelSize(qMax(1, int(0.4 * m_rect_ok.height())));
    p.setFont(f);
    draw_frame(&p, t->m_color_title, t->m_color_bg, t->m_caption);

    p.setPen(QPen(t->m_color_popup_title, 2));
    p.setBrush(Qt::NoBrush);
    // The dividers follow the panels chosen in layout_frame, so the two orientation branches have
    // to be changed together.
    if (orientation() == 1) {
        p.drawLine(m_rect_panel_a.bottomLeft(), m_rect_panel_a.bottomRight());
        p.drawLine(m_rect_panel_b.bottomLeft(), m_rect_panel_b.bottomRight());
    } else {
        p.drawLine(m_rect_panel_a.topRight(), m_rect_panel_a.bottomRight());
        p.drawLine(m_rect_panel_b.bottomLeft(), m_rect_panel_b.bottomRight());
    }
    // The remaining time is drawn only while the detector is enabled; a locked one shows
    // "gesperrt" and leaves that cell empty. Both values come straight from the tile's addresses,
    // not from the settings record.
    if (t->get_addr_value(CZT_Gui_Control_App_Hausstatus_BWM::Addr_Enable) != 0) {
        p.drawText(m_rect_status_text, Qt::AlignCenter, tr("freigegeben"));
        p.drawText(m_rect_remaining, Qt::AlignCenter,
                   QStringLiteral("%1 s").arg(bwm_shortest(
                       t->get_addr_value(CZT_Gui_Control_App_Hausstatus_BWM::Addr_Remaining))));
    } else {
        p.drawText(m_rect_status_text, Qt::AlignCenter, tr("gesperrt"));
    }
    t->draw_status_icon(p, m_rect_status_icon);

    p.setPen(QPen(t->m_color_popup_text, 1));
    const CTRL_Settings_Hausstatus_BWM &rec = shown();
    QPixmap *box_on = host()->cached_pixmap(QStringLiteral(":/images/icons/checkbox_on.png"));
    QPixmap *box_off = host()->cached_pixmap(QStringLiteral(":/images/icons/checkbox_off.png"));
    // Each row draws only what it has: a null check or icon member skips that item, while caption
    // and value are drawn for each visible row. Hidden rows leave their space empty, so the other
    // rows do not move when the brightness switch changes.
    for (int i = 0; i < k_rows; ++i) {
        if (!row_shown(i))
            continue;
        const ZT_BWM_Detector_Row &r = k_bwm_detector_rows[i];
        if (r.check)
            t->draw_pixmap(p, m_rect_check[i], rec.*r.check != 0 ? box_on : box_off, Qt::AlignCenter, true, 0);
        if (r.icon)
            t->draw_pixmap(p, m_rect_icon[i], host()->cached_pixmap(QString::fromLatin1(r.icon)), Qt::AlignCenter,
                           true, 0);
        p.drawText(m_rect_caption[i], Qt::AlignLeft | Qt::AlignVCenter, tr(r.caption));
        p.drawText(m_rect_value[i], Qt::AlignRight | Qt::AlignVCenter, value_text(i));
    }
    draw_button_f(&p, m_rect_ok, t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text, tr("OK"), false,
                  2, 6);

    // Drawn last, so that it lies over the rows. The area is the union of the cells of all rows,
    // hidden ones included, and so keeps its size whatever the switch says. The status icon and
    // the OK button lie outside it.
    if (loading()) {
        QRectF area;
        for (int i = 0; i < k_rows; ++i)
            for (const QRectF &c : {m_rect_check[i], m_rect_icon[i], m_rect_caption[i], m_rect_value[i]})
                if (!c.isNull())
                    area = area.isNull() ? c : area.united(c);
        // At 85 % opacity the rows stay faintly visible behind the notice. Opacity goes back to
        // full before the text is drawn.
        p.setOpacity(0.85);
        p.setPen(Qt::NoPen);
        p.setBrush(t->m_color_bg);
        p.drawRect(area);
        p.setOpacity(1.0);
        QFont lf = t->m_font;
        // A tenth of the covered height, so 400 pixels give 40 pixel text; again at least 1 for
        // QFont.
        lf.setPixelSize(qMax(1, int(area.height() / 10)));
        p.setFont(lf);
        p.setPen(QPen(t->m_color_popup_title, 1));
        p.drawText(area, Qt::AlignCenter, CZT_Gui_Control_Popup_Hausstatus_Brush::loading_text());
    }
}

void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    CZT_Gui_Control_App_Hausstatus_BWM *t = tile();
    if (!t || !isVisible()) {
        update();
        return;
    }
    const QPoint pt = event->localPos().toPoint();
    // This writes the enable address at once and does not touch the working copy: it takes effect
    // without OK, and closing the popup does not undo it.
    if (bwm_rounded(m_rect_status_icon).contains(pt)) {
        t->toggle_enable();
        update();
        return;
    }
    // The value cells of the brightness rows react also while they are not drawn.
    for (int i = 0; i < k_rows; ++i) {
        const ZT_BWM_Detector_Row &r = k_bwm_detector_rows[i];
        // edit() gives null while the copy cannot be changed, for instance before the record has
        // arrived; the press then changes nothing. A stored value other than 0 counts as ticked
        // and becomes 0.
        if (r.check && m_rect_check[i].contains(pt)) {
            if (CTRL_Settings_Hausstatus_BWM *rec = m_copy.edit())
                rec->*r.check = rec->*r.check != 0 ? 0 : 1;
            update();
            return;
        }
        if (r.value && m_rect_value[i].contains(pt)) {
            // The keypad opens with the current value and carries the row's key as its tag. The
            // popup is not blocked meanwhile; the tag is how slot_keyboard_ok finds the row again
            // when the input is confirmed.
            if (m_keyboard && m_copy.editable()) {
                m_keyboard->m_str_input = QStringLiteral("%1").arg(shown().*r.value);
                m_keyboard->m_str_tag = QString::fromLatin1(r.key);
                m_keyboard->show_keyboard();
            }
            update();
            return;
        }
    }
    if (m_rect_ok.contains(pt))
        press_ok();
    update();
}

// The order is fixed: commit moves the edits into the tile's record, and only then can
// write_settings send them. The result is kept until the popup is closed, and the notice about an
// unsent write is then given for the tile.
void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::press_ok()
{
    CZT_Gui_Control_App_Hausstatus_BWM *t = tile();
    if (!t)
        return;
    // The edits are in the tile's record; the write refuses what it cannot
    // send (offline, the record not received), and the record keeps it.
    m_copy.commit();
    const bool sent = t->write_settings();
    accept_popup();
    CZT_Gui_Control_Popup_Hausstatus_Brush::say_unsent(t, sent);
}

void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    update();
}

void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::slot_keyboard_ok()
{
    if (!m_keyboard)
        return;
    // The tag names the row the keypad was opened for, so the keys in the table must be unique.
    // The row without a value has a null key and is passed over before the comparison.
    const QString key = m_keyboard->m_str_tag;
    for (int i = 0; i < k_rows; ++i) {
        const ZT_BWM_Detector_Row &r = k_bwm_detector_rows[i];
        if (!r.value || key != QLatin1String(r.key))
            continue;
        CTRL_Settings_Hausstatus_BWM *rec = m_copy.edit();
        // The copy may have been dropped while the keypad was open; the input is then discarded.
        if (!rec)
            break;
        // Whole units toward zero, stored as typed; only the int range
        // bounds it (a conversion beyond it is undefined).
        const double v = std::trunc(ZT_Keypad_Reader::number(m_keyboard->m_str_input).value_or(0.0));
        // The bounds are applied while the value is still a double, before the conversion:
        // 3000000000 ends as 2147483647.
        rec->*r.value = int(qBound(double(INT_MIN), v, double(INT_MAX)));
        break;
    }
    update();
}

// Replies for other blocks reach this popup as well. Only one that carries the GUID of the tile's
// own record may update the working copy; the others merely cause a repaint.
void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    if (!msg || msg->id != zt_msg::k_block_settings)
        return;
    CZT_Gui_Control_App_Hausstatus_BWM *t = tile();
    if (t && zt_settings_reply_for(t->m_settings.get_guid(), msg, data))
        m_copy.follow();
    update();
}

// ---- per-house-state popup -----------------------------------------------------------

namespace {

// The masks count bits from 0. The first, 1 + 4 = 5, selects cells 0 and 2 of a row; the second, 2
// + 4 = 6, selects states 1 and 2, so state 0 shows no time.
const ZT_Hausstatus_Grid_Row k_bwm_grid = {
    "-------",            // dashes
    (1u << 0) | (1u << 2), // state icon and first text line act
    true,                 // state cells act at the press
    (1u << 1) | (1u << 2), // "inaktiv" and "aktiv" show the time
    true,                 // brush text "aktiv" / "inaktiv"
    true,                 // an OK that sent nothing says why
    true,
};

} // namespace

// Works on the same tile record as the detector popup, through a copy of its own. The grid
// description is a constant with static lifetime, so it outlives the popup, and tile must not be
// null.
CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Hausstatus::CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Hausstatus(
    CZT_Gui_Control_App_Hausstatus_BWM *tile)
    : CZT_Gui_Control_Popup_Hausstatus_Brush(tile, k_bwm_grid), m_copy(tile->m_settings)
{
    set_clock_row_visible(true);
}

void CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Hausstatus::showEvent(QShowEvent *event)
{
    // The colour is set before the base handler so that it is in place when the grid first
    // appears. Reading it at each showing also picks up a parameter changed since the last one.
    if (auto *t = qobject_cast<CZT_Gui_Control_App_Hausstatus_BWM *>(owner()))
        m_color_text = t->m_color_popup_text;
    CZT_Gui_Control_Popup_Hausstatus_Brush::showEvent(event);
}
