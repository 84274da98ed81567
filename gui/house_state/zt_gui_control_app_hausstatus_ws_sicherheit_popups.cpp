/*
 * Builds the three popups of one tile: a menu, a form for the wind and rain limits, delays and the
 * manual alarm, and a per-state grid that leaves most of its work to a shared base class. They
 * look up the tile through owner() and take colours, font and live values from it. The form has no
 * record of its own: edit() hands out the tile's record once the block's settings have arrived,
 * the handler changes it, and write_settings() sends it. One table places the form's elements for
 * both orientations; another ties each number to its caption, record field and keypad key, so that
 * a keypad result finds its way back to the right field.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_sicherheit_popups.h"

#include <QMouseEvent>
#include <QPainter>
#include <climits>

#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_ws_sicherheit.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

namespace {

using WS_Tile = CZT_Gui_Control_App_Hausstatus_WS_Sicherheit;
using WS_Settings = CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen;


// A cell of the settings popup's grid: row, column, spans, margin (below 0
// the default).
struct WS_Popup_Cell {
    // Row and column count from 0, the spans count cells. The OK button is {10, 2, 1, 4} in
    // portrait, row 10 and columns 2 to 5 of 8, and {10, 5, 1, 2} in landscape, columns 5 and 6 of
    // 12, so it is centred in both. The table below is indexed by Element, so its lines must stay
    // in the order of that enum.
    int row, column, rows, columns;
    float margin;
};

// A margin of 0 is a real value in the table (the separators use it), so the default needs a
// negative marker.
const float k_ws_def_margin = -1;

// [element][0 portrait, 1 landscape]
const WS_Popup_Cell k_ws_settings_cells[WS_Settings::E_Count][2] = {
    {{0, 0, 3, 8, 0}, {0, 0, 10, 4, 0}},          // separator 1
    {{7, 0, 8, 8, 0}, {0, 4, 5, 8, 0}},           // separator 2
    {{0, 0, 2, 3, 20}, {0, 1, 2, 2, 20}},         // symbol
    {{0, 3, 2, 2, 10}, {6, 0, 2, 2, 10}},         // "Als def. speichern"
    {{0, 3, 1, 2, 15}, {6, 0, 1, 2, 5}},          //   icon
    {{1, 3, 1, 2, 15}, {7, 0, 1, 2, 5}},          //   caption
    {{0, 5, 2, 2, 10}, {6, 2, 2, 2, 10}},         // "Als def. laden"
    {{0, 5, 1, 2, 15}, {6, 2, 1, 2, 5}},          //   icon
    {{1, 5, 1, 2, 15}, {7, 2, 1, 2, 5}},          //   caption
    {{3, 0, 1, 1, k_ws_def_margin}, {0, 4, 1, 1, k_ws_def_margin}},   // wind check box
    {{3, 1, 1, 5, k_ws_def_margin}, {0, 5, 1, 5, k_ws_def_margin}},   // "Sicherheit Wind"
    {{3, 5, 1, 1, 20}, {0, 9, 1, 1, 15}},         // wind limit icon
    {{3, 6, 1, 1, 0}, {0, 10, 1, 1, 0}},          // current wind
    {{3, 7, 1, 1, k_ws_def_margin}, {0, 11, 1, 1, k_ws_def_margin}},  // wind icon
    {{4, 1, 1, 1, 20}, {1, 5, 1, 1, 15}},         // "Aktiv über:"
    {{4, 2, 1, 4, k_ws_def_margin}, {1, 6, 1, 4, k_ws_def_margin}},
    {{4, 6, 1, 2, k_ws_def_margin}, {1, 10, 1, 2, k_ws_def_margin}},
    {{5, 1, 1, 1, 20}, {2, 5, 1, 1, 15}},         // "Inaktiv unter:"
    {{5, 2, 1, 4, k_ws_def_margin}, {2, 6, 1, 4, k_ws_def_margin}},
    {{5, 6, 1, 2, k_ws_def_margin}, {2, 10, 1, 2, k_ws_def_margin}},
    {{6, 1, 1, 1, 20}, {3, 5, 1, 1, 15}},         // wind "Verzögerung:"
    {{6, 2, 1, 4, k_ws_def_margin}, {3, 6, 1, 4, k_ws_def_margin}},
    {{6, 6, 1, 2, k_ws_def_margin}, {3, 10, 1, 2, k_ws_def_margin}},
    {{7, 0, 1, 1, k_ws_def_margin}, {6, 4, 1, 1, k_ws_def_margin}},   // rain check box
    {{7, 1, 1, 5, k_ws_def_margin}, {6, 5, 1, 5, k_ws_def_margin}},   // "Sicherheit Regen"
    {{7, 5, 1, 1, 20}, {6, 9, 1, 1, 15}},         // rain limit icon
    {{7, 6, 1, 1, 0}, {6, 10, 1, 1, 0}},          // current rain
    {{7, 7, 1, 1, k_ws_def_margin}, {6, 11, 1, 1, k_ws_def_margin}},  // rain icon
    {{8, 1, 1, 1, 20}, {7, 5, 1, 1, 15}},         // rain "Verzögerung:"
    {{8, 2, 1, 4, k_ws_def_margin}, {7, 6, 1, 4, k_ws_def_margin}},
    {{8, 6, 1, 2, k_ws_def_margin}, {7, 10, 1, 2, k_ws_def_margin}},
    {{4, 1, 1, 6, k_ws_def_margin}, {1, 6, 1, 4, k_ws_def_margin}},   // "Sicherheitsalarm ein"
    {{6, 1, 1, 6, k_ws_def_margin}, {3, 6, 1, 4, k_ws_def_margin}},   // "Sicherheitsalarm aus"
    {{10, 2, 1, 4, k_ws_def_margin}, {10, 5, 1, 2, k_ws_def_margin}}, // OK
};

// One line per number that can be edited. The caption is only marked for translation here and
// translated by tr() while painting, so the context string must remain the class name or the
// lookup fails. The key travels to the keypad and comes back as its tag; slot_keyboard_ok() takes
// the first line that matches, so the four keys must differ from each other. The unit's %1
// receives the number.
const WS_Settings::Value_Row k_ws_value_rows[WS_Settings::k_value_rows] = {
    {WS_Settings::E_On_Icon, WS_Settings::E_On_Text, WS_Settings::E_On_Value,
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen", "Aktiv über:"),
     ":/images/icons/ws_aktiv_ueber.png", &CTRL_Settings_Hausstatus_WS_Sicherheit::m_wind_on_above,
     "m_rc_sichherheit_wind_aktiv_ueber_button", "%1 km/h", true},
    {WS_Settings::E_Off_Icon, WS_Settings::E_Off_Text, WS_Settings::E_Off_Value,
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen", "Inaktiv unter:"),
     ":/images/icons/ws_inaktiv_unter.png", &CTRL_Settings_Hausstatus_WS_Sicherheit::m_wind_off_below,
     "m_rc_sichherheit_wind_inaktiv_unter_button", "%1 km/h", true},
    {WS_Settings::E_Wind_Delay_Icon, WS_Settings::E_Wind_Delay_Text, WS_Settings::E_Wind_Delay_Value,
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen", "Verzögerung:"),
     ":/images/icons/zeit_verzoegerung.png", &CTRL_Settings_Hausstatus_WS_Sicherheit::m_wind_delay,
     "m_rc_sichherheit_wind_verzoegerung_button", "%1 Sek", true},
    {WS_Settings::E_Rain_Delay_Icon, WS_Settings::E_Rain_Delay_Text, WS_Settings::E_Rain_Delay_Value,
     QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen", "Verzögerung:"),
     ":/images/icons/zeit_verzoegerung.png", &CTRL_Settings_Hausstatus_WS_Sicherheit::m_rain_delay,
     "m_rc_sichherheit_regen_verzoegerung_button", "%1 Sek", false},
};

const QColor k_ws_dark_grey(0x80, 0x80, 0x80);

// The pixmap comes from the host's cache, so callers ask by name at each paint and do not delete
// what they get.
QPixmap *ws_icon(ZT_Gui_Host *host, const char *name)
{
    return host->cached_pixmap(QString::fromLatin1(name));
}

} // namespace

// ---- menu ----------------------------------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu::CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu(
    CZT_Gui_Control_App_Hausstatus_WS_Sicherheit *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
}

// Null when the owner is gone or is not this kind of tile; the handlers test for that before they
// use it.
CZT_Gui_Control_App_Hausstatus_WS_Sicherheit *CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu::tile() const
{
    return qobject_cast<WS_Tile *>(owner());
}

// cell_rect() works from the grid in force, so set_grid() has to come before the three rectangles.
// The two entries fill rows 0 and 1 over all 6 columns; the quit button takes columns 1 to 4 of
// row 5, which leaves one column free on either side.
void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(6, 6, 10);
    m_rect_safety = cell_rect(0, 0, 1, 6, 0);
    m_rect_automatic = cell_rect(1, 0, 1, 6, 0);
    m_rect_quit = cell_rect(5, 1, 1, 4, 20);
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu::paintEvent(QPaintEvent *event)
{
    (void)event;
    WS_Tile *t = tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont f = t->m_font;
    // Text takes 40 % of a button's height, so a 50 px button gets 20 px. The lower bound of 1
    // matters because QFont rejects a pixel size of 0, which a very small popup would produce.
    f.setPixelSize(qMax(1, int(0.4 * m_rect_safety.height())));
    p.setFont(f);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, tr("Sicherheit"));
    draw_button(&p, m_rect_safety, t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text,
                tr("Einstellen Sicherheit"), false, 2, 6);
    draw_button(&p, m_rect_automatic, t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text,
                tr("Einstellen Automatik"), false, 2, 6);
    draw_button(&p, m_rect_quit, t->m_color_popup_bg, t->m_color_popup_text, t->m_color_popup_text, tr("Beenden"),
                false, 2, 6);
}

// The buttons act on the press, not on the release. Visibility is tested after the base handler,
// so a press that leaves the popup hidden triggers no button. The next popup is opened before this
// one is accepted.
void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    WS_Tile *t = tile();
    const QPoint pt = event->localPos().toPoint();
    if (t && isVisible()) {
        if (m_rect_safety.contains(pt)) {
            t->open_settings_popup();
            accept_popup();
        } else if (m_rect_automatic.contains(pt)) {
            t->open_state_popup();
            accept_popup();
        } else if (m_rect_quit.contains(pt)) {
            accept_popup();
        }
    }
    update();
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    update();
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Menu::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    if (msg && msg->id == zt_msg::k_block_settings && isVisible())
        update();
}

// ---- settings popup -----------------------------------------------------------------------

const CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::Value_Row *
CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::value_rows()
{
    return k_ws_value_rows;
}

CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen(
    CZT_Gui_Control_App_Hausstatus_WS_Sicherheit *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
    // The results are dropped on purpose: the calls only make the host load the nine pixmaps that
    // paintEvent() later asks for by the same names.
    static const char *const icons[] = {
        ":/images/icons/ws_wind_dunkel.png",        ":/images/icons/ws_regen_dunkel.png",
        ":/images/icons/ws_aktiv_ueber.png",        ":/images/icons/ws_inaktiv_unter.png",
        ":/images/icons/zeit_verzoegerung.png",     ":/images/icons/ws_def_save.png",
        ":/images/icons/ws_def_restore.png",        ":/images/icons/ws_grenzwert_erreicht.png",
        ":/images/icons/ws_grenzwert_nicht_erreicht.png",
    };
    for (const char *name : icons)
        ws_icon(host(), name);
}

CZT_Gui_Control_App_Hausstatus_WS_Sicherheit *CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::tile() const
{
    return qobject_cast<WS_Tile *>(owner());
}

// Element rectangles depend on the orientation, so they are worked out again at each layout. The
// order counts: orientation awareness is switched on before the base layout, orientation() is read
// after it, and the grid of 8 or 12 columns by 11 rows is set before any cell is measured. An
// orientation other than 1 uses the landscape cells.
void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::layout_frame(QSize size)
{
    set_orientation_aware(true);
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    const int o = orientation() == 1 ? 0 : 1;
    set_grid(o == 0 ? 8 : 12, 11, 10);
    for (int e = 0; e < E_Count; ++e) {
        const WS_Popup_Cell &c = k_ws_settings_cells[e][o];
        m_rect[e] = cell_rect_f(c.row, c.column, c.rows, c.columns, c.margin);
    }
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::resizeEvent(QResizeEvent *event)
{
    // Cleared before the base handler runs, here and in showEvent(), so the base class works with
    // the flag already off whichever event comes first.
    m_square = false;
    CZT_Gui_Control_Popup_Base_Kovr::resizeEvent(event);
}

// Decides from the record whether an element is present. With m_safety_auto 1 and m_wind_enabled
// 0, the wind heading and its check box stay, so that wind can be switched on again, while its
// three value rows disappear; the two manual alarm buttons appear only with m_safety_auto 0. The
// range tests depend on the enum order, so a new element must go inside the group it belongs to.
bool CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::shown(Element e) const
{
    WS_Tile *t = tile();
    if (!t)
        return false;
    const CTRL_Settings_Hausstatus_WS_Sicherheit &rec = t->m_settings;
    const bool automatic = rec.m_safety_auto != 0;
    if (e >= E_Wind_Check && e <= E_Wind_Icon)
        return automatic;
    if (e >= E_On_Icon && e <= E_Wind_Delay_Value)
        return automatic && rec.m_wind_enabled != 0;
    if (e >= E_Rain_Check && e <= E_Rain_Icon)
        return automatic;
    if (e >= E_Rain_Delay_Icon && e <= E_Rain_Delay_Value)
        return automatic && rec.m_rain_enabled != 0;
    if (e == E_Alarm_On || e == E_Alarm_Off)
        return !automatic;
    return true;
}

// True only while an answer can still be expected. A tile without a link has no block to wait for,
// and without a connection no reply can arrive; in both cases the form is drawn without the
// loading box.
bool CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::loading() const
{
    WS_Tile *t = tile();
    return t && t->is_linked() && !t->m_settings.is_received() && t->host()->connected();
}

// The gate for changes to the record. A null result means that nothing may be changed; if the tile
// exists, the user has then already been told why and the settings have been requested again, so
// callers simply skip their change. The pointer leads into the tile's own record, so a change
// shows at the next paint, and closing the popup does not undo it.
CTRL_Settings_Hausstatus_WS_Sicherheit *CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::edit()
{
    WS_Tile *t = tile();
    if (!t)
        return nullptr;
    if (!t->m_settings.is_received()) {
        // Defaults must not overwrite the block: say why and ask again.
        show_hausstatus_notice(t, CZT_Gui_Control_Popup_Hausstatus_Brush::not_loaded_text());
        t->request_settings();
        return nullptr;
    }
    return &t->m_settings;
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::showEvent(QShowEvent *event)
{
    m_square = false;
    CZT_Gui_Control_Popup_Base_Kovr::showEvent(event);
    WS_Tile *t = tile();
    if (t && !t->m_settings.is_received())
        t->request_settings();
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::hideEvent(QHideEvent *event)
{
    if (m_keyboard)
        m_keyboard->hide();
    // A popup hidden while the button is down may never see the release. Without this reset, a
    // default button could still be drawn as pressed when the popup opens again.
    m_pressed = false;
    CZT_Gui_Control_Popup_Base_Kovr::hideEvent(event);
}

// Uses the tile without a test, so it may be called only where the tile is known to exist, as in
// paintEvent().
void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::paint_button(QPainter &p, Element e,
                                                                                const QString &text, bool active)
{
    WS_Tile *t = tile();
    draw_button_f(&p, m_rect[e], t->m_color_popup_bg, t->m_color_popup_title, t->m_color_popup_text, text, active, 2,
                  6);
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::paintEvent(QPaintEvent *event)
{
    (void)event;
    WS_Tile *t = tile();
    if (!t)
        return;
    const CTRL_Settings_Hausstatus_WS_Sicherheit &rec = t->m_settings;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setFont(t->m_font);
    draw_frame(&p, t->m_color_popup_title, t->m_color_popup_bg, t->m_caption);
    p.setOpacity(1.0);

    const bool portrait = orientation() == 1;
    // The OK button is one grid row high and serves as the measure for the text. At 100 px,
    // landscape gets 50 px for font_a and 40 px for font_b, while portrait gets 25 px for both.
    const double ok_h = m_rect[E_Ok].height();
    QFont font_a = t->m_font, font_b = t->m_font;
    font_a.setPixelSize(qMax(1, int((portrait ? 0.25 : 0.5) * ok_h)));
    font_b.setPixelSize(qMax(1, int((portrait ? 0.25 : 0.4) * ok_h)));
    p.setFont(font_a);

    // Only one edge of each separator's area is drawn: in portrait the bottom of the first and the
    // top of the second, in landscape the right of the first and the bottom of the second. That is
    // why the second may span 8 rows from row 7 in portrait although the grid ends after row 10.
    p.setPen(QPen(k_ws_dark_grey, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QRectF s1 = m_rect[E_Separator_1], s2 = m_rect[E_Separator_2];
    if (portrait) {
        p.drawLine(s1.bottomLeft(), s1.bottomRight());
        p.drawLine(s2.topLeft(), s2.topRight());
    } else {
        p.drawLine(s1.topRight(), s1.bottomRight());
        p.drawLine(s2.bottomLeft(), s2.bottomRight());
    }

    t->draw_symbol(p, m_rect[E_Symbol], false);

    // The default buttons.
    const struct {
        Element button, icon, caption;
        const char *icon_name;
        QString text;
    } defaults[] = {
        {E_Save, E_Save_Icon, E_Save_Caption, ":/images/icons/ws_def_save.png", tr("Als def.\nspeichern")},
        {E_Load, E_Load_Icon, E_Load_Caption, ":/images/icons/ws_def_restore.png", tr("Als def.\nladen")},
    };
    for (const auto &d : defaults) {
        // Tests where the press began, not where the pointer is now, so the highlight stays until
        // the release. It is drawn first because icon and caption go on top of it.
        if (m_pressed && m_rect[d.button].contains(m_press))
            draw_button_f(&p, m_rect[d.button], t->m_color_popup_text, t->m_color_popup_bg, t->m_color_popup_bg,
                          QString(), true, 2, 6);
        t->draw_pixmap(p, m_rect[d.icon], ws_icon(host(), d.icon_name), Qt::AlignCenter, true, 0);
        p.setFont(font_b);
        p.setPen(QPen(k_ws_dark_grey, 1));
        p.drawText(m_rect[d.caption], Qt::AlignCenter, d.text);
    }

    if (rec.m_safety_auto != 0) {
        p.setFont(font_a);
        p.setPen(QPen(Qt::black, 1));
        const int text_flags = Qt::AlignLeft | Qt::AlignVCenter;
        p.drawText(m_rect[E_Wind_Label], text_flags, tr("Sicherheit Wind"));
        p.drawText(m_rect[E_Wind_Current], text_flags,
                   QStringLiteral("%1 km/h").arg(t->value(WS_Tile::Addr_Wind), 0, 'g', 6));
        t->draw_pixmap(p, m_rect[E_Wind_Icon], ws_icon(host(), ":/images/icons/ws_wind_dunkel.png"), Qt::AlignCenter,
                       true, 0);
        // The limit counts as reached as soon as the delay runs, not only when the alarm is on:
        // alarm 0 with an alarm time of 30 already gives the "erreicht" icon. Rain below follows
        // the same rule.
        const bool wind_limit =
            t->value(WS_Tile::Addr_Wind_Alarm) != 0 || t->value(WS_Tile::Addr_Wind_Alarm_Time) > 0;
        t->draw_pixmap(p, m_rect[E_Wind_Limit],
                       ws_icon(host(), wind_limit ? ":/images/icons/ws_grenzwert_erreicht.png"
                                                  : ":/images/icons/ws_grenzwert_nicht_erreicht.png"),
                       Qt::AlignCenter, true, 0);
        t->draw_pixmap(p, m_rect[E_Wind_Check], rec.m_wind_enabled ? t->m_pixmap_box_on : t->m_pixmap_box_off,
                       Qt::AlignCenter, true, 0);

        p.drawText(m_rect[E_Rain_Label], text_flags, tr("Sicherheit Regen"));
        p.drawText(m_rect[E_Rain_Current], text_flags, t->value(WS_Tile::Addr_Rain) != 0 ? tr("Ja") : tr("Nein"));
        t->draw_pixmap(p, m_rect[E_Rain_Icon], ws_icon(host(), ":/images/icons/ws_regen_dunkel.png"), Qt::AlignCenter,
                       true, 0);
        const bool rain_limit =
            t->value(WS_Tile::Addr_Rain_Alarm) != 0 || t->value(WS_Tile::Addr_Rain_Alarm_Time) > 0;
        t->draw_pixmap(p, m_rect[E_Rain_Limit],
                       ws_icon(host(), rain_limit ? ":/images/icons/ws_grenzwert_erreicht.png"
                                                  : ":/images/icons/ws_grenzwert_nicht_erreicht.png"),
                       Qt::AlignCenter, true, 0);
        t->draw_pixmap(p, m_rect[E_Rain_Check], rec.m_rain_enabled ? t->m_pixmap_box_on : t->m_pixmap_box_off,
                       Qt::AlignCenter, true, 0);

        for (const Value_Row &r : k_ws_value_rows) {
            // The value element stands for its whole row, as icon, text and value share one group
            // in shown(). Font and pen are set again for each row, so nothing that paint_button()
            // leaves on the painter carries over.
            if (!shown(r.value))
                continue;
            t->draw_pixmap(p, m_rect[r.icon], ws_icon(host(), r.icon_name), Qt::AlignCenter, true, 0);
            p.setFont(font_a);
            p.setPen(QPen(Qt::black, 1));
            p.drawText(m_rect[r.text], text_flags, tr(r.caption));
            // The field pointer picks the number out of the record: a wind delay of 45 becomes "45
            // Sek".
            paint_button(p, r.value, QString::fromLatin1(r.unit).arg(rec.*r.field), false);
        }
    } else {
        // The button that matches the stored value is drawn active; a value other than 0 or 1
        // highlights neither.
        paint_button(p, E_Alarm_On, tr("Sicherheitsalarm ein"), rec.m_safety_manual == 1);
        paint_button(p, E_Alarm_Off, tr("Sicherheitsalarm aus"), rec.m_safety_manual == 0);
    }
    paint_button(p, E_Ok, QStringLiteral("OK"), false);

    // Painted last so that it covers the values, which are not the block's yet. It spans rows 0 to
    // 9 and leaves the OK button in row 10 visible. It does not block presses; edit() turns
    // changes down in the meantime.
    if (loading()) {
        const QRectF box = cell_rect_f(0, 0, 10, grid_columns(), 20);
        const double radius = 0.1 * qMin(box.width(), box.height());
        p.setPen(QPen(t->m_color_popup_title, 2));
        p.setBrush(t->m_color_popup_bg);
        p.drawRoundedRect(box, radius, radius);
        QFont lf = t->m_font;
        lf.setPixelSize(qMax(1, int(box.height() / 10)));
        p.setFont(lf);
        p.setPen(QPen(t->m_color_popup_text, 1));
        p.drawText(box, Qt::AlignCenter, CZT_Gui_Control_Popup_Hausstatus_Brush::loading_text());
    }
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    WS_Tile *t = tile();
    if (!t || !isVisible()) {
        update();
        return;
    }
    const QPoint pt = event->localPos().toPoint();
    m_press = pt;
    m_pressed = true;
    // Hidden elements must not react, because cells overlap. In portrait, "Sicherheitsalarm ein"
    // covers columns 1 to 6 of row 4 and the value of "Aktiv über:" covers columns 6 and 7 of the
    // same row; shown() lets only one of them take the press.
    auto hit = [this, &pt](Element e) { return shown(e) && m_rect[e].contains(pt); };

    // First group: the check boxes and the manual alarm, each written at once.
    if (hit(E_Wind_Check)) {
        if (CTRL_Settings_Hausstatus_WS_Sicherheit *rec = edit()) {
            rec->m_wind_enabled = rec->m_wind_enabled != 0 ? 0 : 1;
            t->write_settings();
        }
    } else if (hit(E_Rain_Check)) {
        if (CTRL_Settings_Hausstatus_WS_Sicherheit *rec = edit()) {
            rec->m_rain_enabled = rec->m_rain_enabled != 0 ? 0 : 1;
            t->write_settings();
        }
    } else if (hit(E_Alarm_On) || hit(E_Alarm_Off)) {
        const int alarm = hit(E_Alarm_On) ? 1 : 0;
        if (CTRL_Settings_Hausstatus_WS_Sicherheit *rec = edit()) {
            rec->m_safety_manual = alarm;
            t->write_settings();
        }
    }

    // Second group.
    bool value_hit = false;
    // Only the first matching row opens the keypad, and a hit here also keeps the buttons below
    // from being tested.
    for (const Value_Row &r : k_ws_value_rows) {
        if (!value_hit && hit(r.value)) {
            value_hit = true;
            if (t->m_settings.is_received())
                open_keyboard(t->m_settings.*r.field, QString::fromLatin1(r.key));
            else
                edit(); // the notice
        }
    }
    if (value_hit) {
    } else if (hit(E_Symbol)) {
        if (CTRL_Settings_Hausstatus_WS_Sicherheit *rec = edit()) {
            rec->m_safety_auto = rec->m_safety_auto == 0 ? 1 : 0;
            t->write_settings();
        }
    } else if (hit(E_Save)) {
        t->m_settings.save_as_default();
    } else if (hit(E_Load)) {
        if (!CTRL_Settings_Hausstatus_WS_Sicherheit::has_default()) {
            // Cleared before the notice opens, so the load button does not stay highlighted if the
            // release goes to the notice instead of this popup.
            m_pressed = false;
            show_hausstatus_notice(t, tr("Keine Default Werte gepeichert."));
        } else if (CTRL_Settings_Hausstatus_WS_Sicherheit *rec = edit()) {
            // The form shows the loaded values after the update below, while the block keeps its
            // old ones until OK or another edit writes the record.
            rec->load_default(); // sent with the next write
        }
    } else if (hit(E_Ok)) {
        // The changes are in the record; a write refused (offline, the
        // record not received) leaves them there.
        const bool sent = t->write_settings();
        // The popup closes whether or not the write went out; the result is kept and reported
        // afterwards, on the tile.
        accept_popup();
        CZT_Gui_Control_Popup_Hausstatus_Brush::say_unsent(t, sent);
    }
    update();
}

// The actions have already run at the press; the release only removes the highlight.
void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    m_pressed = false;
    update();
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::open_keyboard(int value, const QString &key)
{
    WS_Tile *t = tile();
    if (!t)
        return;
    // The keypad is created at first use and then kept. The signal is connected only at creation,
    // since a connection at each opening would run the slot several times for one OK. Colours are
    // copied at each opening, so changed tile properties take effect.
    if (!m_keyboard) {
        m_keyboard = new CZT_Gui_Control_Popup_Keyboard_10(t);
        connect(m_keyboard.data(), &CZT_Gui_Control_Popup_Keyboard_10::signal_ok, this,
                &CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::slot_keyboard_ok);
    }
    m_keyboard->m_color_frame = t->m_color_popup_title;
    m_keyboard->m_color_bg = t->m_color_popup_bg;
    m_keyboard->m_color_text = t->m_color_popup_text;
    m_keyboard->open_entry(key, QStringLiteral("%1").arg(double(value), 0, 'g', 6), 0, 0);
}

// Finds the row whose key equals the keypad's tag and stores the number in that row's field.
// Opened from the wind delay and closed with 30, it sets m_wind_delay to 30 and writes the record
// at once. A tag without a row changes nothing, and if edit() refuses, the number is dropped.
void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::slot_keyboard_ok()
{
    WS_Tile *t = tile();
    if (!t || !m_keyboard)
        return;
    for (const Value_Row &r : k_ws_value_rows) {
        if (m_keyboard->m_str_tag != QLatin1String(r.key))
            continue;
        const int v = ZT_Keypad_Reader::unsigned_whole(m_keyboard->m_str_input, INT_MAX);
        if (CTRL_Settings_Hausstatus_WS_Sicherheit *rec = edit()) {
            rec->*r.field = v;
            t->write_settings();
        }
        break;
    }
    update();
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen::on_message(CZT_Network_Msg *msg,
                                                                              unsigned char *data)
{
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    WS_Tile *t = tile();
    // Repaints only for a reply that carries this tile's GUID, which is also what makes the
    // loading box go away once the record has been received.
    if (t && isVisible() && zt_settings_reply_for(t->m_settings.get_guid(), msg, data))
        update();
}

// ---- per-house-state popup --------------------------------------------------------------

namespace {

// The two masks count different things. In the first, a bit is a part of a cell: bits 0 and 2 give
// 5. In the second, a bit is a brush state: bits 1 and 2 give 6.
const ZT_Hausstatus_Grid_Row k_ws_safety_grid = {
    "-------",             // dashes
    (1u << 0) | (1u << 2), // the upper area and the first text line act
    true,                  // state cells act at the press
    (1u << 1) | (1u << 2), // "inaktiv" and "aktiv" show the time
    true,                  // brush text "aktiv" / "inaktiv"
    true,                  // an OK that sent nothing says why
    true,
};

} // namespace

CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen_Hausstatus::
    CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen_Hausstatus(
        CZT_Gui_Control_App_Hausstatus_WS_Sicherheit *tile)
    : CZT_Gui_Control_Popup_Hausstatus_Brush(tile, k_ws_safety_grid), m_copy(tile->m_settings)
{
}

// The brush text's rectangle is set after the base layout, so the base cannot replace it and the
// grid it is measured in is already up to date. It covers columns 1 to 5 of row 3.
void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen_Hausstatus::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Hausstatus_Brush::layout_frame(size);
    m_rect_brush_text = cell_rect_f(3, 1, 1, 5, 0);
}

void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen_Hausstatus::showEvent(QShowEvent *event)
{
    // Fetched at each showing and before the base handler, so a text colour changed on the tile
    // since the last opening is used.
    if (auto *t = qobject_cast<WS_Tile *>(owner()))
        m_color_text = t->m_color_popup_text;
    CZT_Gui_Control_Popup_Hausstatus_Brush::showEvent(event);
}

// In row 3 only the upper area, sub-cell 0, reacts. A tap on sub-cell 2 is dropped there, although
// the grid's mask lets that text line act; in the other rows the same tap goes on to the base
// class.
void CZT_Gui_Control_App_Hausstatus_WS_Sicherheit_Popup_Einstellen_Hausstatus::on_cell_tapped(int row, int column,
                                                                                             int sub_cell)
{
    if (row == 3 && sub_cell != 0)
        return;
    CZT_Gui_Control_Popup_Hausstatus_Brush::on_cell_tapped(row, column, sub_cell);
}
