/*
 * Lets the user choose a colour, a white value and a saturation in one main square whose role
 * follows m_mode: 0 colour wheel, 1 white ring, 2 saturation ring. Below it are three channel
 * sliders while m_detail is on, and presets otherwise. m_colour_base is the picked colour and
 * m_colour_current the one after saturation; a channel slider sets both. Wheels and sliders only
 * change these members, and on_tick hands them to the tile when they differ from what was last
 * sent. start_from sets the current and sent sides equal, and layout_frame must run before touches
 * are tested.
 */
#include "gui/house_state/zt_gui_control_popup_rgbw_colour.h"

#include <QConicalGradient>
#include <QMouseEvent>
#include <QPainter>

#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"

using Rgbw_Colour_Base = CZT_Gui_Control_App_Hausstatus_RGBW_Base;

namespace {

// Indexed by channel: red, green, blue. showKeyboard passes the key as a tag and slot_keyboard_ok
// compares it with the same table, so both find the same slider.
const char *const k_rgbw_colour_slider_keys[3] = {"m_slider_pos_r", "m_slider_pos_g", "m_slider_pos_b"};

// Shrunk by s x its side on every side.
QRectF rgbw_colour_inset(const QRectF &r, float s)
{
    // The width sets the margin on all four sides, which suits the squares used here: side 200 and
    // s = 0.3 take off 60 per side and leave 80.
    const double d = s * float(r.width());
    return r.adjusted(d, d, -d, -d);
}

} // namespace

CZT_RGBW_Popup_Colour_Core::CZT_RGBW_Popup_Colour_Core(Rgbw_Colour_Base *tile)
    : CZT_Gui_Control_Popup_Base_Kovr(tile)
{
    zt_init_house_state_resources();
    // Both the tab pictures and the canvas that colours are picked from use this wheel image.
    m_pixmap_wheel = QPixmap(QStringLiteral(":/images/icons/wheel.png"));
    m_pixmap_detail = QPixmap(QStringLiteral(":/images/icons/rgbw_einstellen.png"));
    m_pixmap_saturation = QPixmap(QStringLiteral(":/images/icons/rgbw_saettigung.png"));
    m_pixmap_white = QPixmap(QStringLiteral(":/images/icons/rgbw_helligkeit.png"));
}

Rgbw_Colour_Base *CZT_RGBW_Popup_Colour_Core::colour_tile() const
{
    // Gives null when there is no owner or it is not an RGBW tile. The event handlers and on_tick
    // test this before they touch the tile.
    return qobject_cast<Rgbw_Colour_Base *>(owner());
}

bool CZT_RGBW_Popup_Colour_Core::white_linked() const
{
    Rgbw_Colour_Base *t = colour_tile();
    return t && t->white_linked();
}

void CZT_RGBW_Popup_Colour_Core::layout_frame(QSize size)
{
    CZT_Gui_Control_Popup_Base_Kovr::layout_frame(size);
    set_grid(8, 8, 10);
    m_rect_dot = square_rect(cell_rect_f(0, 0, 2, 2, 10), 0);
    m_rect_tab_colour = square_rect(cell_rect_f(0, 6, 2, 2, 10), 0);
    m_rect_tab_colour_pic = rgbw_colour_inset(m_rect_tab_colour, 0.2f);
    m_rect_tab_saturation = square_rect(cell_rect_f(2, 6, 2, 2, 10), 0);
    m_rect_tab_saturation_wheel = rgbw_colour_inset(m_rect_tab_saturation, 0.2f);
    m_rect_tab_white = square_rect(cell_rect_f(4, 6, 2, 2, 10), 0);
    m_rect_tab_white_wheel = rgbw_colour_inset(m_rect_tab_white, 0.2f);
    m_rect_tab_detail = square_rect(cell_rect_f(4, 0, 2, 2, 10), 0);
    m_rect_tab_detail_icon = rgbw_colour_inset(m_rect_tab_detail, 0.2f);
    m_rect_main = square_rect(cell_rect_f(0, 2, 5, 4, 10), 0);
    // The middle of the main square. A release here in mode 1 or 2 opens the keypad instead of
    // setting the ring.
    m_rect_centre = rgbw_colour_inset(m_rect_main, 0.3f);
    // Both rings use the whole main square. They do not collide, because m_mode lets only one of
    // them be drawn and touched there.
    m_wheel_white.rect = m_rect_main;
    m_wheel_saturation.rect = m_rect_main;
    m_rect_sliders = cell_rect_f(5, 2, 3, 4, 20);
    // Each slider gets a third of the width. In an area of 300 x 200 a column is 100 wide, with 40
    // pixels of text on top and a bar 40 wide and 160 high below it, starting 30 pixels in.
    const double c = m_rect_sliders.width() / 3, sh = m_rect_sliders.height();
    for (int k = 0; k < 3; ++k) {
        ZT_RGBW_Slider &s = m_slider[k];
        s.area = QRectF(m_rect_sliders.x() + k * c, m_rect_sliders.y(), c, sh);
        s.text_rect = QRectF(s.area.x(), s.area.y(), c, 0.2 * sh);
        s.bar = QRectF(s.area.x() + 0.3 * c, s.area.y() + 0.2 * sh, 0.4 * c, 0.8 * sh);
    }
    layout_presets();
    // The canvas colours are picked from: the wheel over the tile background.
    Rgbw_Colour_Base *t = colour_tile();
    // At least 1 x 1, because a pixmap without size is null and cannot be painted on.
    const QSize cs(qMax(1, qRound(m_rect_main.width())), qMax(1, qRound(m_rect_main.height())));
    m_canvas = QPixmap(cs);
    // The fill is the same colour that paintEvent uses for the popup background, so the corners
    // blend in. pick_colour also uses it to tell the disc from its surroundings.
    m_canvas.fill(t ? t->m_color_bg : QColor(Qt::white));
    {
        // The inner scope ends the painter before the pixmap is turned into an image.
        QPainter p(&m_canvas);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawPixmap(QRect(0, 0, int(m_rect_main.width()), int(m_rect_main.height())), m_pixmap_wheel);
    }
    // pick_colour reads single pixels from this copy. It has to be renewed with the canvas, or
    // picked colours would not match the ones shown.
    m_image_wheel = m_canvas.toImage();
}

QColor CZT_RGBW_Popup_Colour_Core::pick_colour(const QPointF &point)
{
    Rgbw_Colour_Base *t = colour_tile();
    // Outside the wheel the last base colour stays; the checks below do the same.
    if (!t || !m_rect_main.contains(point))
        return m_colour_base;
    const int x = int(point.x() - m_rect_main.x()), y = int(point.y() - m_rect_main.y());
    // The square may end on a fraction while the image has whole pixels: at a width of 100.4 the
    // image is 100 wide, and a touch on the right edge gives x = 100, which is not valid.
    if (!m_image_wheel.valid(x, y))
        return m_colour_base;
    const QRgb px = m_image_wheel.pixel(x, y);
    const QColor c(qRed(px), qGreen(px), qBlue(px));
    // A pixel in the background colour counts as beside the disc, so dragging across a corner
    // keeps the last colour.
    if (c != t->m_color_bg)
        m_colour_base = c;
    return m_colour_base;
}

void CZT_RGBW_Popup_Colour_Core::sync_sliders()
{
    // Derives the three sliders from the current colour. Call it after each change of
    // m_colour_current that does not come from a slider.
    m_slider[0].value = Rgbw_Colour_Base::byte_to_percent(m_colour_current.red());
    m_slider[1].value = Rgbw_Colour_Base::byte_to_percent(m_colour_current.green());
    m_slider[2].value = Rgbw_Colour_Base::byte_to_percent(m_colour_current.blue());
}

void CZT_RGBW_Popup_Colour_Core::take_base()
{
    // A fresh pick drops the earlier saturation setting: the current colour becomes the base, and
    // the ring shows the saturation that colour has by itself.
    m_colour_current = m_colour_base;
    m_wheel_saturation.value = Rgbw_Colour_Base::saturation_percent(m_colour_base);
    sync_sliders();
    update();
}

void CZT_RGBW_Popup_Colour_Core::set_channel(int channel, double percent)
{
    // The slider works in percent, the colour in bytes.
    const int b = Rgbw_Colour_Base::percent_to_byte(percent);
    if (channel == 0)
        m_colour_current.setRed(b);
    else if (channel == 1)
        m_colour_current.setGreen(b);
    else
        m_colour_current.setBlue(b);
    // The edited colour becomes the new base, so a later turn of the saturation ring starts from
    // it and keeps the slider change.
    m_colour_base = m_colour_current;
}

void CZT_RGBW_Popup_Colour_Core::end_press()
{
    // These resets match the last steps of mouseReleaseEvent; keep the two in step.
    release_end();
    m_wheel_white.press_point = QPointF(0, 0);
    m_wheel_saturation.press_point = QPointF(0, 0);
}

void CZT_RGBW_Popup_Colour_Core::on_tick(int ms)
{
    Rgbw_Colour_Base *t = colour_tile();
    // Changes between two 300 ms ticks collapse into one, so a fast drag sends its latest colour
    // and not every step.
    if (ms != 300 || !t)
        return;
    if (m_colour_current != m_colour_sent) {
        t->set_colour(m_colour_current, m_wheel_white.value, 0);
        m_colour_sent = m_colour_current;
    }
    // White is compared separately, so a change of white alone is sent too, together with the
    // current colour.
    if (m_wheel_white.value != m_white_sent) {
        t->set_colour(m_colour_current, m_wheel_white.value, 0);
        m_white_sent = m_wheel_white.value;
    }
}

void CZT_RGBW_Popup_Colour_Core::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    // The base class sees each message first; a settings block then only triggers a repaint.
    CZT_Gui_Control_Popup_Base_Kovr::on_message(msg, data);
    if (msg && msg->id == zt_msg::k_block_settings)
        update();
}

void CZT_RGBW_Popup_Colour_Core::start_from(const QColor &colour, double white)
{
    // With the sent values equal to the current ones, the next tick finds no difference and does
    // not send the starting colour back.
    m_colour_base = m_colour_current = m_colour_sent = colour;
    m_wheel_white.value = m_white_sent = white;
    m_wheel_saturation.value = Rgbw_Colour_Base::saturation_percent(m_colour_current);
    sync_sliders();
}

void CZT_RGBW_Popup_Colour_Core::draw_tab(QPainter &p, const QRectF &r, const QString &caption, const QPixmap *icon,
                                          bool active)
{
    Rgbw_Colour_Base *t = colour_tile();
    p.save();
    p.setPen(QPen(t->m_color_popup_text, 1));
    p.setBrush(t->m_color_popup_bg.darker(160));
    // Only the active tab gets a filled background. Callers therefore draw the tab's wheel or
    // picture after this call, or the fill would cover it.
    if (active)
        p.drawRoundedRect(r, 0.1 * r.width(), 0.1 * r.width());
    const double w = r.width();
    if (icon && !icon->isNull())
        t->draw_pixmap(p, QRectF(r.x() + 0.07 * w, r.y() + 0.07 * w, 0.2 * w, 0.2 * w), const_cast<QPixmap *>(icon),
                       Qt::AlignCenter, true, 0);
    if (!caption.isEmpty()) {
        const QRectF cr(r.x(), r.y() + r.height() - 0.15 * r.height(), r.width(), 0.15 * r.height());
        QFont f = t->m_font;
        f.setPixelSize(qMax(1, int(0.9 * cr.height())));
        p.setFont(f);
        p.drawText(cr, Qt::AlignCenter, caption);
    }
    p.restore();
}

void CZT_RGBW_Popup_Colour_Core::draw_saturation_wheel(QPainter &p, const QRectF &r, double value, double knob,
                                                       double text)
{
    Rgbw_Colour_Base *t = colour_tile();
    // Qt starts the gradient at 90 degrees, the top, and runs counter-clockwise: black first, the
    // base colour at the bottom, white on returning to the top. Using m_colour_base keeps the ring
    // steady while the saturation is turned.
    QConicalGradient g(r.center(), 90);
    g.setColorAt(0, Qt::black);
    g.setColorAt(0.5, m_colour_base);
    g.setColorAt(1, Qt::white);
    Rgbw_Colour_Base::draw_value_wheel(p, r, t->m_color_popup_bg, t->m_color_popup_bg.lighter(150), t->m_color_text,
                                       g, value, knob, text);
}

void CZT_RGBW_Popup_Colour_Core::paintEvent(QPaintEvent *event)
{
    (void)event;
    Rgbw_Colour_Base *t = colour_tile();
    if (!t)
        return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QFont f = text_font();
    p.setFont(f);
    draw_frame(&p, t->m_color_popup_title, t->m_color_bg, t->m_caption);
    Rgbw_Colour_Base::draw_colour_dot(p, m_rect_dot, m_colour_current);
    const QColor bg = t->m_color_popup_bg, fg = t->m_color_popup_text;
    const double white = m_wheel_white.value, saturation = m_wheel_saturation.value;

    draw_tab(p, m_rect_tab_colour, tr("Farbe"), &m_pixmap_wheel, m_mode == 0);
    t->draw_pixmap(p, m_rect_tab_colour_pic, &m_pixmap_wheel, Qt::AlignCenter, true, 0);
    // Without a linked white channel its tab is not drawn, and mouseReleaseEvent does not react
    // there either.
    if (white_linked()) {
        draw_tab(p, m_rect_tab_white, tr("Weiß"), &m_pixmap_white, m_mode == 1);
        Rgbw_Colour_Base::draw_gradient_wheel(p, m_rect_tab_white_wheel, bg, bg.lighter(150), t->m_color_text,
                                              Qt::white, Qt::white, white, -1, white);
    }
    draw_tab(p, m_rect_tab_saturation, tr("Sättigung"), &m_pixmap_saturation, m_mode == 2);
    draw_saturation_wheel(p, m_rect_tab_saturation_wheel, 100, -1, saturation);
    t->draw_pixmap(p, m_rect_tab_detail_icon, &m_pixmap_detail, Qt::AlignCenter, true, 0);
    draw_tab(p, m_rect_tab_detail, tr("Detail"), nullptr, m_detail);
    t->draw_pixmap(p, m_rect_tab_detail_icon, &m_pixmap_detail, Qt::AlignCenter, true, 0);

    // Paints the canvas itself rather than the wheel image, so the colour seen under the finger is
    // the one pick_colour reads.
    if (m_mode == 0)
        t->draw_pixmap(p, m_rect_main, &m_canvas, Qt::AlignCenter, true, 0);
    else if (m_mode == 1)
        Rgbw_Colour_Base::draw_gradient_wheel(p, m_rect_main, bg, bg.lighter(150), t->m_color_text, Qt::white,
                                              Qt::white, white, white, white);
    else if (m_mode == 2)
        draw_saturation_wheel(p, m_rect_main, 100, saturation, saturation);

    if (m_detail) {
        const QColor bottoms[3] = {Qt::red, Qt::green, Qt::blue};
        for (int k = 0; k < 3; ++k)
            Rgbw_Colour_Base::draw_slider(p, m_slider[k], fg, Qt::white, bottoms[k]);
    } else {
        paint_presets(p, f);
    }
}

void CZT_RGBW_Popup_Colour_Core::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mousePressEvent(event);
    if (!isVisible() || !colour_tile())
        return;
    const QPoint pt = event->localPos().toPoint();
    // press_first sees the press before the wheels and sliders, and a true result ends the
    // handling here.
    if (press_first(pt))
        return;
    if (m_rect_main.contains(pt)) {
        if (m_mode == 1) {
            if (Rgbw_Colour_Base::wheel_press(pt, m_wheel_white))
                sync_sliders();
            update();
            return;
        }
        if (m_mode == 2) {
            if (Rgbw_Colour_Base::wheel_press(pt, m_wheel_saturation)) {
                // Computed from the base colour each time, not from the previous result. Turning
                // the ring down to 0 and up again therefore brings the colour back instead of
                // leaving it grey.
                m_colour_current = Rgbw_Colour_Base::with_saturation_percent(m_colour_base, m_wheel_saturation.value);
                sync_sliders();
            }
            update();
            return;
        }
        pick_colour(pt);
    } else {
        // Presses on the two small rings change no value; these tabs switch the mode on release.
        if ((white_linked() && m_rect_tab_white_wheel.contains(pt)) || m_rect_tab_saturation_wheel.contains(pt)) {
            update();
            return;
        }
        if (m_detail) {
            // The first slider that accepts the press takes it, so one press changes one channel.
            for (int k = 0; k < 3; ++k) {
                if (Rgbw_Colour_Base::slider_press(pt, m_slider[k])) {
                    set_channel(k, m_slider[k].value);
                    break;
                }
            }
            update();
            return;
        }
        press_preset(pt);
        update();
        return;
    }
    // Reached only by a press on the main square in colour mode; the other branches have returned.
    take_base();
}

void CZT_RGBW_Popup_Colour_Core::mouseMoveEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseMoveEvent(event);
    if (!isVisible() || !colour_tile())
        return;
    const QPoint pt = event->localPos().toPoint();
    // The wheel needs the left button held during the move. For the rings and sliders, wheel_drag
    // and slider_drag decide whether a drag is under way.
    if (m_mode == 0 && m_rect_main.contains(pt) && (event->buttons() & Qt::LeftButton)) {
        pick_colour(pt);
        take_base();
    } else if (m_mode == 1) {
        if (Rgbw_Colour_Base::wheel_drag(pt, m_wheel_white))
            sync_sliders();
    } else if (m_mode == 2) {
        if (Rgbw_Colour_Base::wheel_drag(pt, m_wheel_saturation)) {
            m_colour_current = Rgbw_Colour_Base::with_saturation_percent(m_colour_base, m_wheel_saturation.value);
            sync_sliders();
        }
    }
    if (m_detail)
        for (int k = 0; k < 3; ++k)
            if (Rgbw_Colour_Base::slider_drag(pt, m_slider[k]))
                set_channel(k, m_slider[k].value);
    update();
}

void CZT_RGBW_Popup_Colour_Core::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_Popup_Base_Kovr::mouseReleaseEvent(event);
    if (!isVisible() || !colour_tile())
        return;
    const QPoint pt = event->localPos().toPoint();
    // Tabs react to where the finger lifts, whatever was pressed. The white tab is tested only
    // when white is linked, so mode 1 cannot be chosen without it.
    if (white_linked() && m_rect_tab_white.contains(pt)) {
        m_mode = 1;
    } else if (m_rect_tab_saturation.contains(pt)) {
        m_mode = 2;
    } else if (m_rect_tab_colour.contains(pt)) {
        m_mode = 0;
    } else if (m_rect_tab_detail.contains(pt)) {
        m_detail = !m_detail;
    } else if (m_rect_main.contains(pt)) {
        if (m_mode == 0) {
            pick_colour(pt);
            take_base();
        } else if (m_mode == 1) {
            if (m_rect_centre.contains(pt)) {
                // The keypad starts with the whole percent, cut off and not rounded: 33.7 is
                // offered as 33.
                showKeyboard(QStringLiteral("m_wheel_pos_white"), QString::number(int(m_wheel_white.value)), 0, 100,
                             QStringLiteral("%"));
            } else {
                Rgbw_Colour_Base::wheel_release(pt, m_wheel_white);
                sync_sliders();
            }
        } else if (m_mode == 2) {
            if (m_rect_centre.contains(pt)) {
                showKeyboard(QStringLiteral("m_wheel_pos_saettigung"), QString::number(int(m_wheel_saturation.value)),
                             0, 100, QStringLiteral("%"));
            } else {
                // The result is recomputed whatever wheel_release returns. That does no harm,
                // because it starts from the unchanged base colour.
                Rgbw_Colour_Base::wheel_release(pt, m_wheel_saturation);
                m_colour_current = Rgbw_Colour_Base::with_saturation_percent(m_colour_base, m_wheel_saturation.value);
                sync_sliders();
            }
        }
    }
    if (m_detail) {
        // The first match ends both loops. Bars are tried before the number fields, so a release
        // taken by a slider does not also open the keypad.
        bool released = false;
        for (int k = 0; k < 3 && !released; ++k) {
            if (Rgbw_Colour_Base::slider_release(pt, m_slider[k])) {
                set_channel(k, m_slider[k].value);
                released = true;
            }
        }
        for (int k = 0; k < 3 && !released; ++k) {
            if (m_slider[k].text_rect.contains(pt)) {
                showKeyboard(QString::fromLatin1(k_rgbw_colour_slider_keys[k]), QString::number(int(m_slider[k].value)),
                             0, 100, QStringLiteral("%"));
                released = true;
            }
        }
    } else {
        release_preset(pt);
    }
    release_end();
    m_wheel_white.press_point = QPointF(0, 0);
    m_wheel_saturation.press_point = QPointF(0, 0);
    update();
}

void CZT_RGBW_Popup_Colour_Core::showKeyboard(QString str_data, QString str_value, double min, double max,
                                              QString str_suffix)
{
    Rgbw_Colour_Base *t = colour_tile();
    if (!t)
        return;
    // Created on first use and then kept, so signal_ok is connected once per keypad and an OK is
    // handled once.
    if (!m_keyboard) {
        m_keyboard = new CZT_Gui_Control_Popup_Keyboard_10(t);
        connect(m_keyboard.data(), &CZT_Gui_Control_Popup_Keyboard_Base::signal_ok, this,
                &CZT_RGBW_Popup_Colour_Core::slot_keyboard_ok);
        m_keyboard->m_color_frame = t->m_color_popup_title;
        m_keyboard->m_color_bg = t->m_color_popup_bg;
        m_keyboard->m_color_text = t->m_color_popup_text;
    }
    m_keyboard->open_entry(str_data, str_value, min, max, str_suffix);
}

void CZT_RGBW_Popup_Colour_Core::slot_keyboard_ok()
{
    if (!m_keyboard)
        return;
    // The entry is read as a whole number, with 100 passed as the limit to match the percent range
    // given to the keypad.
    const int v = ZT_Keypad_Reader::unsigned_whole(m_keyboard->m_str_input, 100);
    const QString &key = m_keyboard->m_str_tag;
    for (int k = 0; k < 3; ++k) {
        if (key == QLatin1String(k_rgbw_colour_slider_keys[k])) {
            // An entry of 50 under the green key sets slider 1 to 50 and then the green channel.
            // Both steps are needed, since set_channel does not move the slider.
            m_slider[k].value = v;
            set_channel(k, v);
        }
    }
    if (key == QLatin1String("m_wheel_pos_saettigung")) {
        m_wheel_saturation.value = v;
        // Same order as with the ring: first the ring value, then the colour from the base, then
        // the sliders.
        m_colour_current = Rgbw_Colour_Base::with_saturation_percent(m_colour_base, v);
        sync_sliders();
    } else if (key == QLatin1String("m_wheel_pos_white")) {
        // White does not enter the colour, so the ring value is enough; on_tick notices the
        // difference and sends it.
        m_wheel_white.value = v;
    }
    update();
}
