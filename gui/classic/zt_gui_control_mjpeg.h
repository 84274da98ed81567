// Stream view (type 11): plays a network video stream (a camera's MJPEG
// stream) in a video widget. In the workbench it plays while Login/Play is
// on; in the operator window while its page is shown. An empty address
// requests nothing.
#pragma once

#include <QColor>
#include <QString>

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/tiles/zt_gui_control_app_tile.h"

class QMediaPlayer;
class QVideoWidget;

class CZT_Gui_Control_MJPEG : public CZT_Gui_Control {
    Q_OBJECT
public:
    CZT_Gui_Control_MJPEG(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_MJPEG() override;

    void apply_properties() override;
    void attach_to_parent() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    void set_play_mode(bool on) override;
    QStringList texts() override { return {get_param(0)}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }
    QList<ZT_Property_Row> property_rows() const;

    QMediaPlayer *player() const { return m_player; }
    QVideoWidget *video_widget() const { return m_video; }
    // Whether the view plays now (set the media and started).
    bool playing() const { return m_playing; }

    QString m_str_text;
    QColor m_color_bg;
    QColor m_color_text;
    QString m_str_url;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The media anew from the address, then play; nothing for an empty one.
    void start_stream();
    void stop_stream();

    QMediaPlayer *m_player = nullptr;
    QVideoWidget *m_video = nullptr;
    // Login/Play of the workbench as last switched.
    bool m_play_mode = false;
    bool m_playing = false;
};
