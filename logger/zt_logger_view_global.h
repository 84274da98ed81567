// Plot view settings: decimals of the value axis, raster and background
// colours, raster width, live-view span and legend, written on OK; a colour
// picked with its button is written at once.
#pragma once

#include <QColor>
#include <QDialog>

class CZT_Logger_Main_Form;

namespace Ui {
class CZT_Logger_View_Global;
}

class CZT_Logger_View_Global : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Logger_View_Global(CZT_Logger_Main_Form *form);
    ~CZT_Logger_View_Global() override;

    void sync_record(bool to_record);

protected:
    virtual QColor pick_colour(const QColor &initial);

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_toolButton_Color_Raster_clicked();
    void on_toolButton_Color_Background_clicked();

private:
    void pick(bool background);

    Ui::CZT_Logger_View_Global *ui;
    CZT_Logger_Main_Form *m_form;
};
