// The DCON programming console of the DCON page: a modal dialog that stops
// the controller's DCON bus while shown (153 "BUS_STOP", "BUS_START" when
// hidden) and hands DCON commands to it (153 "BUS_CMD;<param>;<command>");
// the module's reply comes back as 154. It programs a module's ID and baud
// rate, a channel's range, and sends typed commands (group "Befehl manuell
// senden", shown by a double click). Command texts: zt_adam_catalogue.h.
#pragma once

#include <QByteArray>
#include <QDialog>

#include "hardware/controller/zt_hw_msg_table.h"

class QAction;
class QMenu;
class ZT_HW_Form;
struct CZT_Network_Msg;
struct ZT_Addr_Tgm;

namespace Ui {
class CZT_HW_Settings_Adam_Prg;
}

class CZT_HW_Settings_Adam_Prg : public QDialog {
    Q_OBJECT
public:
    CZT_HW_Settings_Adam_Prg(QWidget *parent, ZT_HW_Form *owner);
    ~CZT_HW_Settings_Adam_Prg() override;

    // The module of the next showing: IDs into both ID fields, the name as
    // the window title.
    void set_module(int id, int type, const QString &name);
    // Every controller message, shown or not: 154 (reply) and 153 (bus
    // state words, nothing changes).
    void on_message(CZT_Network_Msg *msg, unsigned char *data);
    void on_telegram(const ZT_Addr_Tgm &tgm);
    // A "BUS_START" that could not go out when the console closed goes out
    // at the next connection.
    void on_connect(bool connected);

    // The template menu of the module type; take_template fills a chosen
    // entry into the command field.
    void fill_template_menu(QMenu *menu);
    void take_template(const QAction *action);

    int module_type() const { return m_module_type; }
    const QByteArray &command_param() const { return m_command_param; }
    bool id_pending() const { return m_id_pending; }
    bool range_pending() const { return m_range_pending; }
    bool bus_start_owed() const { return m_bus_start_owed; }
    Ui::CZT_HW_Settings_Adam_Prg *form() const { return ui; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private slots:
    void on_m_pushButton_Program_id_clicked();
    void on_m_tm_ad2_pushButton_Program_analog_clicked();
    void on_m_toolButton_cmd_clicked();
    void on_m_pushButton_Send_clicked();

private:
    static const ZT_HW_Msg_Table<CZT_HW_Settings_Adam_Prg> &messages();
    void on_reply(const QByteArray &text);
    void on_bus_state(const QByteArray &text);
    // 153 with a DCON command; false (and "Keine Verbindung zur Steuerung")
    // when it did not go out.
    bool send_command(const QByteArray &command);
    bool send_bus(const QByteArray &text);
    void show_box(const QString &text);
    QString button_text(const char *suffix) const;
    void reset_runs();

    Ui::CZT_HW_Settings_Adam_Prg *ui;
    ZT_HW_Form *m_owner;
    int m_module_type = 0;
    QString m_module_name;
    QByteArray m_command_param = "6";
    bool m_id_pending = false;
    bool m_range_pending = false;
    bool m_bus_start_owed = false;
};
