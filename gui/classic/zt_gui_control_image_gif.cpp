/*
 * Plays an animated picture from the project in a label that fills the control. load_movie()
 * copies the file into m_gif, a QBuffer reads from those bytes, and the movie reads from the
 * buffer, so teardown has to run in the reverse order. Three addresses control start and stop,
 * visibility and speed; their last values are kept so that set_play_mode() and update_layout() can
 * apply them again. update_layout() also restarts the movie, since a new size affects only frames
 * decoded afterwards.
 */
#include "gui/classic/zt_gui_control_image_gif.h"

#include <QBuffer>
#include <QLabel>
#include <QMovie>
#include <cmath>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_bounded_picture.h"
#include "gui/framework/zt_gui_host.h"
#include "tarno_valis_common/zt_trace.h"

namespace {

const char k_image_gif_ctx[] = "CZT_Gui_Control_Image_Gif";

const ZT_Classic_Param_Decl k_image_gif_params[] = {
    {2, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Gif", "Faktor"), "1.0"},
    {7, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_Gif", "Grafik"), ""},
};

// Inset of the label in the page editor, so that the resize handles show.
const int k_image_gif_edit_inset = 5;

} // namespace

CZT_Gui_Control_Image_Gif::CZT_Gui_Control_Image_Gif(CZT_Gui_Control_Container *container,
                                                     const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    m_label = new QLabel(this);
    m_label->setAutoFillBackground(false);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    // The label covers the control, so without this it would take the mouse events meant for the
    // control.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_movie = new QMovie(m_label);
    m_label->setMovie(m_movie);
    declare_addr(0, tr("Start/Stop"));
    declare_addr(1, tr("Anzeige ein/aus"));
    declare_addr(2, tr("Geschwindigkeit %"));
    classic_declare_params(this, k_image_gif_ctx, k_image_gif_params);
}

CZT_Gui_Control_Image_Gif::~CZT_Gui_Control_Image_Gif()
{
    m_movie->stop();
    m_label->setMovie(nullptr);
    delete m_label; // and the movie with it
    m_label = nullptr;
    m_movie = nullptr;
    // Deleted after the movie that reads from it; m_gif, which the buffer points to, lives on
    // until the members are destroyed.
    delete m_buffer;
}

void CZT_Gui_Control_Image_Gif::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    const double f = classic_whole_number(get_param(0));
    // A factor of 0 makes speed_of() use the value unscaled, so a factor that is not finite has
    // the same effect as none.
    m_factor = std::isfinite(f) ? f : 0.0;
    m_str_image = get_param(1);
    load_movie(QString(m_str_image));
}

void CZT_Gui_Control_Image_Gif::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    QList<ZT_Property_Row> rows;
    classic_add_rows(rows, tr("Darstellung"), {0, 1});
    classic_build_property_page(dlg, this, rows);
}

void CZT_Gui_Control_Image_Gif::load_movie(const QString &name)
{
    // Read into a local first, because the current movie may still be reading m_gif through its
    // buffer.
    QByteArray bytes;
    if (name.isEmpty() || !host()->read_project_file(name, &bytes))
        return; // the movie keeps what it plays
    // The movie must let go of the buffer before it is deleted, and the buffer must be gone before
    // m_gif changes.
    m_movie->stop();
    m_movie->setDevice(nullptr);
    delete m_buffer;
    m_buffer = nullptr;
    // Every frame would be decoded at the picture's full size.
    QSize claimed;
    if (zt_picture_too_large(bytes, &claimed)) {
        TRACE(1, 4, "PROJECT IMAGE %s: %dx%d PIXELS, MORE THAN %lld DECODED: SHOWN AS MISSING\n",
              name.toUtf8().constData(), claimed.width(), claimed.height(), k_zt_max_decoded_pixels);
        m_gif.clear();
        m_label->setMovie(nullptr);
        update_layout(size());
        return;
    }
    m_gif = bytes;
    // An earlier picture that was too large may have taken the movie off the label.
    m_label->setMovie(m_movie);
    m_buffer = new QBuffer(&m_gif);
    m_buffer->open(QIODevice::ReadOnly);
    m_movie->setDevice(m_buffer);
    // Starting loads the first frame at once, so the stop that follows leaves a still picture to
    // show.
    m_movie->start();
    m_movie->stop();
    update_layout(size());
}

void CZT_Gui_Control_Image_Gif::update_layout(const QSize &size)
{
    const int w = size.width(), h = size.height();
    if (w <= 0 || h <= 0)
        return;
    ZT_Gui_Host *hs = host();
    if (hs->app_mode() || hs->play()) {
        m_label->setGeometry(0, 0, w, h);
    } else {
        const int i = qMax(4, k_image_gif_edit_inset);
        // A 100 x 60 control gives a 90 x 50 label at 5, 5. The lower limit of 1 matters for tiny
        // controls: width 8 would otherwise give -2.
        m_label->setGeometry(i, i, qMax(1, w - 2 * i), qMax(1, h - 2 * i));
    }
    if (!m_movie->isValid())
        return;
    m_movie->setScaledSize(m_label->size());
    // start() has no effect on a running movie, hence the stop before it. The restart decodes the
    // first frame at the new size, so a playing animation begins again after each layout.
    m_movie->stop();
    m_movie->start();
    m_movie->stop();
    if (m_start_value != 0.0)
        m_movie->start();
}

// Cuts the value to a whole number before scaling: 50.9 with factor 2 becomes 50, then 100, before
// the limits apply. On false *speed is left untouched.
bool CZT_Gui_Control_Image_Gif::speed_of(double value, double factor, int *speed)
{
    if (!std::isfinite(value) || !std::isfinite(factor))
        return false;
    double s = std::trunc(value);
    if (factor != 0.0)
        s *= factor;
    // Two finite numbers can still overflow to infinity when multiplied.
    if (!std::isfinite(s))
        return false;
    *speed = int(std::trunc(qBound(double(k_speed_min), s, double(k_speed_max))));
    return true;
}

void CZT_Gui_Control_Image_Gif::set_play_mode(bool on)
{
    CZT_Gui_Control::set_play_mode(on);
    if (!m_movie->isValid())
        return;
    if (!get_addr(1).is_null())
        m_label->setVisible(m_show_value != 0.0);
    // With a start address its last value decides; without one the movie follows the play mode.
    if (!get_addr(0).is_null()) {
        if (m_start_value != 0.0) {
            if (!get_addr(2).is_null())
                m_movie->setSpeed(int(m_speed));
            m_movie->start();
        } else {
            m_movie->stop();
        }
    } else if (on) {
        m_movie->start();
    } else {
        m_movie->stop();
    }
    // Laid out last: a start value that is not 0 starts the movie again.
    update_layout(size());
}

void CZT_Gui_Control_Image_Gif::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    switch (index) {
    case 0:
        // Stored before the validity check, so a value that arrives while no movie is loaded still
        // counts in the next update_layout().
        m_start_value = value;
        if (!m_movie->isValid())
            break;
        if (value == 0.0) {
            m_movie->stop();
        } else {
            if (!get_addr(2).is_null())
                m_movie->setSpeed(int(m_speed));
            m_movie->start();
        }
        break;
    case 1:
        m_show_value = value;
        m_label->setVisible(value != 0.0);
        break;
    case 2: {
        int s = 0;
        if (!speed_of(value, m_factor, &s))
            break; // no number: the speed stays
        // Kept even without a valid movie; the next start applies it when address 2 is assigned.
        m_speed = s;
        if (m_movie->isValid())
            m_movie->setSpeed(s);
        break;
    }
    default:
        break;
    }
}

void CZT_Gui_Control_Image_Gif::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control::resizeEvent(event);
    update_layout(size());
}
