// Page slider (type 1504): a row of dots, one per page of the tile's page
// list, the dot of the tile's own page filled in the on colour. A swipe
// goes to the next or previous page of the list; a tap on a dot opens its
// page, a tap on the end zones steps with wrap-around. In the page editor a
// right click opens the page selection dialog. Records with an older page
// range ("Seite Begin", "Seite End") are turned into the list.
#pragma once

#include <QDialog>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <functional>

#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"

class QTreeWidget;

class CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider : public CZT_Gui_Control_App_Hausstatus_Base {
    Q_OBJECT
public:
    static constexpr int k_gui_type = 1504;
    // Moves up to this (|dx| + |dy|) are taps.
    static constexpr int k_tap_distance = 15;

    CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider(CZT_Gui_Control_Container *container,
                                                        const ZT_GUI_Control &record);

    void apply_properties() override;
    void on_port_value(ZT_Addr_Db *entry, int index, double value) override
    {
        (void)entry;
        (void)index;
        (void)value;
    }
    void set_play_mode(bool on) override;
    void on_click(QPoint pos) override { (void)pos; }
    QStringList texts() override { return {}; }
    QList<ZT_Property_Row> property_rows() const override;
    QString help_page() override { return QStringLiteral("zt-gui-smartphone-hausstatus-seitenwechsel-slider.html"); }

    // An older range becomes the list ("Seiten"); the page is marked modified.
    void take_page_range();
    void layout_dots();
    QString own_page_guid() const;
    void go_previous_page(bool wrap);
    void go_next_page(bool wrap);
    // The page list and "Seiten" (each GUID followed by ";").
    void set_pages(const QStringList &pages);
    // The page selection dialog (page editor); true when accepted.
    bool edit_pages();

    QColor m_color_bg;
    QColor m_color_line;
    QColor m_color_off;
    QColor m_color_on;
    float m_dot_size = 85;
    QString m_range_begin;
    QString m_range_end;
    QStringList m_pages;
    QList<QRectF> m_rect_dots;
    QRectF m_rect_left;
    QRectF m_rect_right;
    QPoint m_point_press;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// Runs a modal dialog of the page editor and gives its result; tests
// replace it (null restores exec()).
using ZT_Page_Dialog_Runner = std::function<int(QDialog *dialog)>;
void set_page_dialog_runner(ZT_Page_Dialog_Runner runner);

// The page selection of a page slider: every page of the window, the
// slider's pages first and ticked; ticks and order go back on "Ok".
class CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider_Dlg_Sel : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider_Dlg_Sel(
        CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider *owner);

    QTreeWidget *tree() const { return m_tree; }

public slots:
    void slot_move_up();
    void slot_move_down();
    void accept() override;

private:
    void move_current(int step);

    CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider *m_owner;
    QTreeWidget *m_tree = nullptr;
};
