// SQL console on the controller's log table ZT_LOG_V1: the statement goes
// out as 566; text answers (567) land in the info field, result rows (568,
// tab-separated) in the table.
#pragma once

#include <QDialog>

struct CZT_Network_Msg;
class ZT_Logger_Host;
class QAction;
class QMenu;

namespace Ui {
class CZT_Logger_SQL;
}

class CZT_Logger_SQL : public QDialog {
    Q_OBJECT
public:
    // The info field keeps the last this many lines of the answers.
    static constexpr int k_info_lines_max = 10000;
    // The table shows at most as many columns as the info field keeps
    // lines; the fields of a row beyond them are dropped with a notice.
    static constexpr int k_columns_max = k_info_lines_max;

    // The host (not owned) gives the controller link.
    explicit CZT_Logger_SQL(ZT_Logger_Host *host, QWidget *parent = nullptr);
    ~CZT_Logger_SQL() override;

    // Every controller message; data is the payload or null.
    void on_message(CZT_Network_Msg *msg, unsigned char *data);
    QMenu *commands_menu() const { return m_menu_cmd; }
    QMenu *columns_menu() const { return m_menu_column; }

public slots:
    void slot_mneu_cmd_triggered(QAction *action);
    void slot_mneu_column_triggered(QAction *action);

private slots:
    void on_pushButton_Start_clicked();
    void on_pushButton_Exit_clicked();

private:
    void add_info(const QString &text);
    void add_row(const unsigned char *data, uint32_t size);

    ZT_Logger_Host *m_host;
    Ui::CZT_Logger_SQL *ui;
    QMenu *m_menu_cmd;
    QMenu *m_menu_column;
    // The notice of a row cut to k_columns_max was given since the last run.
    bool m_columns_cut_told = false;
};
