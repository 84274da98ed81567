// "Bootprojekt": the complete transfer of the open project to the
// controller (save locally, halt, upload, save on the controller, take over
// its change stamp, optional embedded files, compaction of both databases),
// driven by the controller's replies 16, 22 and 65.
#pragma once

#include <QDialog>
#include <QString>

struct CZT_Network_Msg;

namespace Ui {
class CZT_Dlg_Bootproject;
}

class CZT_Dlg_Bootproject : public QDialog {
    Q_OBJECT
public:
    // A project file larger than this gives a warning.
    static constexpr qint64 k_max_project_size = 15777214;
    // Board types 2 and 4 take at most this many addresses.
    static constexpr int k_max_addresses_small = 128;

    explicit CZT_Dlg_Bootproject(QWidget *parent = nullptr);
    ~CZT_Dlg_Bootproject() override;

    // Starts a transfer; stamp_time: the local save sets the change time.
    void start_upload(bool stamp_time);
    // Every controller message; ignored while the dialog is hidden.
    void on_controller_msg(CZT_Network_Msg *msg, unsigned char *data);
    // Appends a line to the log and scrolls to it.
    void add_message(const QString &text);
    // 23 and one 21 per embedded file.
    void transfer_files();

    // Warning for a project file of this size; empty up to the limit.
    static QString size_warning(qint64 size);
    // Largest project file the controller can send back in one message (the
    // message's payload less the file name field).
    static qint64 transfer_limit();
    // "too large to transfer" with size and limit; empty up to the limit.
    static QString transfer_limit_text(qint64 size);
    // Refusal for too many addresses on board types 2 and 4; empty otherwise.
    static QString address_limit_text(int board_type, int count);

    int pending_files() const { return m_pending_files; }
    bool is_running() const { return m_running; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_m_pushButton_start_clicked();
    void on_m_pushButton_start_ohne_datum_clicked();
    void on_m_pushButton_exit_clicked();

private:
    void compact();
    // A send of the transfer failed: says so, the transfer ends.
    void abort_transfer();
    void handle_trace_line(const QByteArray &text);
    void info_box(const QString &text);

    Ui::CZT_Dlg_Bootproject *ui;
    int m_pending_files = 0;
    bool m_running = false;       // from a successful start until 65 or an abort
    bool m_awaiting_done = false; // 64 was sent
};
