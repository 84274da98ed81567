// The hardware configuration view: a list of the controller's settings
// pages from one row table (label, type, maker, help page) beside the page
// shown. The pages' owner is the engineering window.
#pragma once

#include <QList>
#include <QVector>
#include <QWidget>

#include "net/zt_network_msg.h"

class CZT_HW_Settings_Base;
class QListWidget;
class QStackedWidget;
class ZT_HW_Form;

class CZT_Hardware_Main_Form : public QWidget {
    Q_OBJECT
public:
    struct Page_Row {
        const char *label; // translated in this class's context
        const char *type;  // class name of the page
        QWidget *(*make)(QWidget *parent, ZT_HW_Form *owner);
        const char *help;  // file under "data_html/zt_forgel/01_hw_config/"
    };
    static const QVector<Page_Row> &page_rows();

    CZT_Hardware_Main_Form(QWidget *parent, ZT_HW_Form *owner);

    // Every page reads its record (false) or writes it back (true, which
    // also clears the pages' modified marks).
    void sync_pages(bool to_project);
    // While visible, every page takes the command.
    void edit_delete();
    void edit_copy();
    void edit_cut();
    void edit_paste();
    void on_message(CZT_Network_Msg *msg, unsigned char *data);
    void on_connect(bool connected);
    void set_online(bool online);
    // True when a page is modified.
    bool is_modified();

    QListWidget *page_list() const { return m_list; }
    QStackedWidget *page_stack() const { return m_stack; }
    QList<CZT_HW_Settings_Base *> settings_pages() const { return m_pages; }

private:
    QListWidget *m_list;
    QStackedWidget *m_stack;
    QList<CZT_HW_Settings_Base *> m_pages;
};
