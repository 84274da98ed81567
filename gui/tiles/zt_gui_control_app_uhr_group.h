// Clock-status tile (type 1120): the caption and the current status name
// of the time switches, two arrows step through the names. The index is
// written to the record's group address when one is set and always sent
// as 186; without a group address it is asked for with 184 (on show, in
// play mode and when the link logs in) and read from 185.
#pragma once

#include "gui/tiles/zt_gui_control_app_tile.h"

class CZT_Gui_Control_App_Uhr_Group : public CZT_Gui_Control_App_Tile {
    Q_OBJECT
public:
    CZT_Gui_Control_App_Uhr_Group(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record);

    void apply_properties() override;
    bool on_telegram(ZT_Addr_Tgm tgm) override;
    void on_message(CZT_Network_Msg *msg, unsigned char *data) override;
    void set_play_mode(bool on) override;
    void on_link_online() override { ask_index(); }
    void on_click(QPoint pos) override;
    QList<ZT_Addr> telegram_keys() override;
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-uhr-gruppe.html"); }

    // The status shown: the index when known and inside the names, else empty.
    QString status_text() const;
    void read_names();
    // Refused (false) offline or without names.
    bool step(int delta);

    QColor m_color_bg;
    QColor m_color_text;
    QRect m_rect_text;
    QRect m_rect_prev;
    QRect m_rect_next;
    int m_index = 0;
    bool m_index_known = false; // set by 185, a group telegram or a known entry
    QList<QByteArray> m_names;
    ZT_Addr m_group_key; // the group address the page has indexed

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ask_index();
    void take_group_entry();
    void paint_arrow(QPainter &p, const QRect &r, qreal angle);
};
