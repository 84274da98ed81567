// The settings of one visualisation page: name, page and working-area size
// (optionally in proportion), colours, orientation, the background image
// with its alignment, zoom and aspect, and the users who see the page. It
// works on the page canvas's own record; the user dialog picks the users
// from the project's operator users.
#pragma once

#include <QDialog>
#include <QList>
#include <functional>

class CZT_Gui_Control_Container;
class QCheckBox;
class QLabel;
class QSpinBox;

namespace Ui {
class CZT_Dlg_Gui_Page_Properties;
}

class CZT_Dlg_Gui_Page_Properties : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Dlg_Gui_Page_Properties(CZT_Gui_Control_Container *canvas);
    ~CZT_Dlg_Gui_Page_Properties() override;

    // false: the widgets from the record; true: the record from the widgets,
    // then the canvas applies it and is marked modified.
    void sync_page(bool to_page);

    // Runs the dialog modally for the canvas (through exec_dialog when given,
    // which returns the dialog's result); true when accepted.
    static bool run(CZT_Gui_Control_Container *canvas, const std::function<int(QDialog *)> &exec_dialog = {});

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_m_pushButton_Ok_clicked();
    void on_m_pushButton_Cancel_clicked();
    void on_m_pushButton_Apply_clicked();
    void on_toolButton_select_image_clicked();
    void on_toolButton_del_image_clicked();
    void on_toolButton_sel_bg_color_clicked();
    void on_toolButton_sel_frame_color_clicked();
    void on_m_pushButton_users_clicked();
    void on_m_spinBox_width_valueChanged(int value);
    void on_m_spinBox_height_valueChanged(int value);
    void on_m_spinBox_width_virt_valueChanged(int value);
    void on_m_spinBox_height_virt_valueChanged(int value);
    void on_m_checkBox_proportional_clicked();
    void on_m_comboBox_orientation_currentIndexChanged(int index) { (void)index; }

private:
    // The partner of a changed size, in the ratio of the two references.
    void size_changed(int value, int ref_changed, int ref_partner, QSpinBox *partner, int *ref_a, int *ref_b,
                      QSpinBox *box_a, QSpinBox *box_b);
    void take_references();
    void choose_colour(QByteArray *field);

    CZT_Gui_Control_Container *m_canvas;
    int m_ref_height = 0;
    int m_ref_width = 0;
    int m_ref_height_virt = 0;
    int m_ref_width_virt = 0;
    bool m_guard = false;
    Ui::CZT_Dlg_Gui_Page_Properties *ui;
};

// Check boxes of the project's operator users for a page's users text.
class CZT_Dlg_Gui_Page_Properties_User : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Dlg_Gui_Page_Properties_User(QWidget *parent = nullptr);

    // users: the page's users text, names each followed by ";"; names
    // holds the project's users (UTF-8) in their order.
    void build_user_list(const QByteArray &users, const QList<QByteArray> &names);
    // The checked names in list order, each followed by ";"; empty for none.
    QByteArray checked_users() const;
    const QList<QCheckBox *> &check_boxes() const { return m_list_check; }

private:
    QList<QCheckBox *> m_list_check;
};
