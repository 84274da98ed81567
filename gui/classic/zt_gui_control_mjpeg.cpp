/*
 * Plays a network stream in a video widget placed inside the control. The address read in
 * apply_properties is used when start_stream loads the media, so a changed address takes effect at
 * the next start. Showing or hiding the control and switching play mode decide when start_stream
 * and stop_stream run, and m_playing follows them.
 */
#include "gui/classic/zt_gui_control_mjpeg.h"

#include <QMediaContent>
#include <QMediaPlayer>
#include <QPainter>
#include <QResizeEvent>
#include <QUrl>
#include <QVideoWidget>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_host.h"

namespace {

const char k_mjpeg_ctx[] = "CZT_Gui_Control_MJPEG";

// No public camera is built in: the address starts empty.
const ZT_Classic_Param_Decl k_mjpeg_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_MJPEG", "Text"), "Click to Play"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_MJPEG", "Hintergrund"), "FFFFFF"},
    {6, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_MJPEG", "Schrift/Linie"), "000000"},
    {5, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_MJPEG", "Url"), ""},
};

} // namespace

CZT_Gui_Control_MJPEG::CZT_Gui_Control_MJPEG(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    classic_declare_params(this, k_mjpeg_ctx, k_mjpeg_params);
    m_player = new QMediaPlayer(this);
    // Player and video widget are children of the control, so Qt deletes them with it.
    m_video = new QVideoWidget(this);
    m_player->setVideoOutput(m_video);
}

CZT_Gui_Control_MJPEG::~CZT_Gui_Control_MJPEG()
{
    // Ends playback while the player and its video widget both still exist; the base class
    // destructor deletes them later.
    m_player->stop();
}

void CZT_Gui_Control_MJPEG::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_str_text = classic_shown_text(this, get_param(0));
    m_color_bg = parse_color_hex(get_param(1));
    m_color_text = parse_color_hex(get_param(2));
    m_str_url = get_param(3);
}

void CZT_Gui_Control_MJPEG::attach_to_parent()
{
    CZT_Gui_Control::attach_to_parent();
    m_video->show();
}

QList<ZT_Property_Row> CZT_Gui_Control_MJPEG::property_rows() const
{
    QList<ZT_Property_Row> rows;
    classic_add_rows(rows, tr("Darstellung"), {0, 1, 2});
    classic_add_rows(rows, tr("URL"), {3});
    return rows;
}

void CZT_Gui_Control_MJPEG::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_MJPEG::start_stream()
{
    // Stopped first, so that a start during playback loads the address anew and an empty address
    // leaves the view stopped.
    m_player->stop();
    m_playing = false;
    if (m_str_url.isEmpty())
        return;
    m_player->setMedia(QMediaContent(QUrl(m_str_url, QUrl::TolerantMode)));
    m_player->play();
    m_playing = true;
}

void CZT_Gui_Control_MJPEG::stop_stream()
{
    m_player->stop();
    m_playing = false;
}

void CZT_Gui_Control_MJPEG::set_play_mode(bool on)
{
    // Kept even while the control is hidden: showEvent reads it and starts the stream once the
    // control appears.
    m_play_mode = on;
    if (on && isVisible())
        start_stream();
    else
        stop_stream();
}

void CZT_Gui_Control_MJPEG::showEvent(QShowEvent *event)
{
    CZT_Gui_Control::showEvent(event);
    // The operator window never switches play mode: its pages play while
    // shown.
    if (host()->app_mode() || m_play_mode)
        start_stream();
}

void CZT_Gui_Control_MJPEG::hideEvent(QHideEvent *event)
{
    CZT_Gui_Control::hideEvent(event);
    stop_stream();
}

void CZT_Gui_Control_MJPEG::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control::resizeEvent(event);
    // A control of 400 x 300 gets a video of 340 x 240: 20 pixels stay free at the left and top,
    // 40 at the right and bottom.
    m_video->setGeometry(20, 20, width() - 60, height() - 60);
}

void CZT_Gui_Control_MJPEG::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(m_record.m_transparenz / 100.0);
    }
    CZT_Gui_Control::paintEvent(event);
}
