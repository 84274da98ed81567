// Channel settings dialog: recording filters, scaling, limits, display name
// and graph look of one logged address. Channel edits take effect at once in
// the edited channel and in every channel selected in the form's current
// view tree; the log database's record limit and period are written on "Ok".
#pragma once

#include <QColor>
#include <QDialog>
#include <QList>

#include "model/zt_addr.h"

class CZT_Logger_Main_Form;
class QLabel;
class QTreeWidgetItem;
class ZT_Settings_Logger_CH;

namespace Ui {
class CZT_Logger_Addr;
}

class CZT_Logger_Addr : public QDialog {
    Q_OBJECT
public:
    explicit CZT_Logger_Addr(CZT_Logger_Main_Form *form);
    ~CZT_Logger_Addr() override;

    // false: widgets from the logger record and the channel; true: back.
    void sync_record(ZT_Settings_Logger_CH *ch, bool to_record);
    // Distinct line and fill colours for a run of rows or the selected rows.
    void set_auto_colours();
    // The channel of the last load (looked up by its address), or null.
    ZT_Settings_Logger_CH *edited_channel() const;

protected:
    // Qt's colour dialog; an invalid colour when cancelled.
    virtual QColor pick_colour(const QColor &initial);

private slots:
    void on_pushButton_Ok_clicked();
    void on_pushButton_Cancel_clicked();
    void on_m_spinBox_max_db_records_valueChanged(int value);
    void on_m_checkBox_activ_clicked();
    void on_m_checkBox_changes_only_clicked();
    void on_m_spinBox_filter_diff_value_valueChanged(double value);
    void on_m_spinBox_filter_diff_secs_valueChanged(int value);
    void on_m_comboBox_filter_time_base_currentIndexChanged(int index);
    void on_m_spinBox_Faktor_valueChanged(double value);
    void on_m_spinBox_Offset_valueChanged(double value);
    void on_m_spinBox_Minimum_valueChanged(double value);
    void on_m_spinBox_Maximum_valueChanged(double value);
    void on_m_lineEdit_alias_textChanged(const QString &text);
    void on_m_comboBox_line_style_currentIndexChanged(int index);
    void on_m_spinBox_line_width_valueChanged(int value);
    void on_m_Slider_line_transparenz_valueChanged(int value);
    void on_m_comboBox_line_scatter_currentIndexChanged(int index);
    void on_m_spinBox_line_scatter_width_valueChanged(int value);
    void on_toolButton_Color_Line_Fg_clicked();
    void on_toolButton_Color_Line_Bg_clicked();

private:
    struct Selected {
        QTreeWidgetItem *item;
        ZT_Settings_Logger_CH *ch;
    };
    QList<Selected> selected_channels() const;
    // Writes an edit into the channels (edited one first when asked), then
    // refreshes the selected rows and marks the logger settings changed.
    template <class Set> void live_edit(bool edited_first, Set set);
    void enable_groups();
    void pick_line_colour(bool fill);

    Ui::CZT_Logger_Addr *ui;
    CZT_Logger_Main_Form *m_form;
    // The edited channel by its address: the channel list may move in memory.
    bool m_has_channel = false;
    ZT_Addr m_addr;
    bool m_loading = false;
};

// The colour of a swatch label, and a colour shown in one.
QColor logger_swatch_colour(const QLabel *swatch);
void logger_show_swatch(QLabel *swatch, const QColor &colour);
// A colour as the records keep it, opaque.
quint32 logger_opaque(const QColor &colour);
