// The animated image (type 21): plays a GIF embedded in the project, from
// memory, in a label stretched over the control. Three addresses start and
// stop it, show and hide it and set its speed in percent.
#pragma once

#include "gui/classic/zt_gui_classic_controls.h"
#include <QByteArray>

#include "gui/framework/zt_gui_control.h"

class QBuffer;
class QLabel;
class QMovie;

class CZT_Gui_Control_Image_Gif : public CZT_Gui_Control {
    Q_OBJECT
public:
    // Bounds of the speed in percent.
    static constexpr int k_speed_min = 10;
    static constexpr int k_speed_max = 10000;

    CZT_Gui_Control_Image_Gif(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);
    ~CZT_Gui_Control_Image_Gif() override;

    void apply_properties() override;
    void build_property_page(CZT_Dlg_GUI_Control_Properties *dlg) override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override;
    void set_play_mode(bool on) override;
    QStringList used_images() override { return {get_param(1)}; }
    QStringList texts() override { return {}; }
    QString help_page() override { return classic_help_page(m_record.m_typ); }

    void load_movie(const QString &name);
    void update_layout(const QSize &size);
    // The speed a received value gives (the factor applied, bounded); false
    // for a value that is no finite number.
    static bool speed_of(double value, double factor, int *speed);

    QMovie *movie() const { return m_movie; }
    QLabel *label() const { return m_label; }

    double m_factor = 1.0;
    QString m_str_image;
    double m_start_value = 1.0;
    double m_show_value = 1.0;
    double m_speed = 100.0;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_label = nullptr;
    QMovie *m_movie = nullptr;
    // The GIF's bytes and the device the movie reads them from.
    QByteArray m_gif;
    QBuffer *m_buffer = nullptr;
};
