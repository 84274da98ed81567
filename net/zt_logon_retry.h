// A refused log-in (12): 5 ms later the connection is closed, the error is
// shown, the password is asked for and, on Ok, stored as the current
// route's digest before the route is connected again.
#pragma once

#include <QObject>

struct CZT_Network_Msg;
class QWidget;

class CZT_Logon_Retry : public QObject {
    Q_OBJECT
public:
    // parent_widget: parent of the message box and the password dialog.
    // guard: a flag shared with the owner's other deferred slots (null: one
    // of its own).
    explicit CZT_Logon_Retry(QWidget *parent_widget, QObject *parent = nullptr, bool *guard = nullptr);

    // Every controller message; acts on 12 only.
    void on_controller_msg(CZT_Network_Msg *msg, unsigned char *data);

public slots:
    // Guarded against re-entry while its boxes run.
    void slot_cmd_Logon_Error();

private:
    QWidget *m_parent_widget;
    bool m_running = false;
    bool *m_guard;
};
