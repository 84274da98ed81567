// Base of the program's main windows: creates the global services (project
// store, program settings, network client), runs the 100 ms tick, hands the
// client's messages, telegrams and connection changes to the window's
// virtual operations, and keeps the title, orientation, languages, image
// caches and the project-modified mark.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QSet>
#include <QSize>
#include <QString>
#include <string>

#include "model/zt_addr_tgm.h"
#include "model/zt_routes.h"
#include "model/zt_network_msg.h"
#include "shell/zt_tick_fanout.h"

class CZT_GUITranslator;
class CZT_Gui_Control_Container;
class QAction;
class QPixmap;

class CZT_Forgel_Main : public QMainWindow {
    Q_OBJECT
public:
    explicit CZT_Forgel_Main(QWidget *parent = nullptr);
    ~CZT_Forgel_Main() override;

    // Operations the windows override.
    virtual void tick(int ms);
    virtual void update_title();
    virtual void set_modified(bool modified);
    virtual bool is_modified();
    virtual void on_connect(bool connected, ZT_Routes::_route route);
    virtual void on_message(CZT_Network_Msg *msg, unsigned char *data);
    virtual void on_telegram(ZT_Addr_Tgm tgm);
    virtual QList<CZT_Gui_Control_Container *> pages();
    virtual CZT_Gui_Control_Container *current_page();
    virtual void set_orientation(int orientation);
    virtual void go_page_by_guid(QString guid_from, QString guid_to);
    virtual void refresh_views();
    virtual void scale_pages(QSize size);

    // Applies every page record and control again, then scales the pages.
    void refresh_all_pages();
    // How a page applies its record and its controls' properties again; set
    // by the page framework (nothing is done while unset).
    using Page_Refresh_Fn = void (*)(CZT_Gui_Control_Container *page);
    static void set_page_refresh(Page_Refresh_Fn fn);

    // Languages: stores both codes (also in "Global"), replaces the
    // translator and installs it when it loaded something.
    void set_language(const QString &language_main, const QString &language_usr);
    void reload_translator();
    CZT_GUITranslator *translator() const { return m_translator; }
    bool translator_installed() const { return m_translator_installed; }

    // Every address entry of the project as a response telegram to
    // on_telegram; lets events run every 102 telegrams.
    void replay_address_values();

    // Image caches and embedded files.
    QPixmap *cached_pixmap(const QString &name);
    QPixmap project_pixmap(const QString &name, int *size = nullptr);
    QPixmap project_pixmap(const std::string &name_utf8, int *size = nullptr);
    QPixmap *cached_project_pixmap(const QString &name);
    void clear_image_cache();
    // A new[] buffer with the embedded file's bytes (the caller delete[]s
    // it), or null.
    char *read_project_file(const QString &name, int *size = nullptr);

    // Path of a remote-support launcher: an absolute setting as it stands,
    // else installation folder + "bin" + the name.
    static QString support_launcher_path(const QString &file_name);

    int tick_timer_id() const { return m_ticks.timer_id(); }

    static int map_orientation(int qt_orientation);
    static int base_icon_size(int screen_width, int screen_height);
    // Title of a project path (empty: none) and modified mark.
    static QString make_title(const QByteArray &project_path, bool modified);

    bool m_modified = false;
    bool m_play = false;
    bool m_online = false;
    int m_orientation = 2;
    int m_screen_width = -1;
    int m_screen_height = -1;
    int m_icon_width = -1;
    int m_icon_height = -1;
    QString m_str_language_main;
    QString m_str_language_usr;
    bool m_update_running = false;

public slots:
    void slot_onConnectClient(bool fconnected, ZT_Routes::_route r);
    void slot_onDataReadClient(CZT_Network_Msg *msg, unsigned char *data);
    void slot_onDataReadClient(ZT_Addr_Tgm tgm);
    void slot_orientationChanged(Qt::ScreenOrientation orientation);
    void slot_extras_lang(QAction *a);
    void slot_help_quick_at();
    void slot_help_quick_ch();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void start_support_launcher(const QString &file_name);
    // project_pixmap; too_large: refused for its size (a trace line says so).
    QPixmap load_project_pixmap(const QString &name, int *size, bool *too_large);

    ZT_Tick_Fanout m_ticks;
    QList<QPair<QString, QPixmap *>> m_pixmap_cache;
    QList<QPair<QString, QPixmap *>> m_project_image_cache;
    // Project images refused for their size, asked for again only after
    // the cache was emptied.
    QSet<QString> m_project_images_too_large;
    CZT_GUITranslator *m_translator = nullptr;
    bool m_translator_installed = false;
};

// The current main window (null while there is none).
extern CZT_Forgel_Main *g_main_window;
