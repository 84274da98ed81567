// The properties of one logic page: its name (also the tab text), its
// activation delay and the minimum width of its blocks. Only the canvas's
// copy of the page record changes; the main form stores it with the pages.
#pragma once

#include <QDialog>

class CZT_Logic_Control_Container;

namespace Ui {
class CZT_Dlg_Logic_Properties_Page;
}

class CZT_Dlg_Logic_Properties_Page : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Dlg_Logic_Properties_Page(CZT_Logic_Control_Container *canvas);
    ~CZT_Dlg_Logic_Properties_Page() override;

    // false: the page copy into the form; true: the form into the page copy,
    // the tab text and the page's modified mark.
    void transfer(bool apply);

public slots:
    void on_m_pushButton_Ok_clicked();
    void on_m_pushButton_Apply_clicked();
    void on_m_pushButton_Cancel_clicked();

private:
    Ui::CZT_Dlg_Logic_Properties_Page *ui;
    CZT_Logic_Control_Container *m_canvas;
};
