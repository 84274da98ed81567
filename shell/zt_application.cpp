#include "shell/zt_application.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFont>
#include <QWindow>
#include <clocale>
#include <cstdint>

#include "shell/zt_forgel_main.h"
#include "shell/zt_program_folders.h"
#include "tarno_valis_common/zt_globals.h"
#include "tarno_valis_common/zt_trace.h"

void zt_prepare_platform()
{
    static const char *const settings[][2] = {
        {"QT_NO_SUBTRACTOPAQUESIBLINGS", "1"},
        {"QT_XCB_GL_INTEGRATION", "none"},
    };
    for (const auto &s : settings)
        if (!qEnvironmentVariableIsSet(s[0]))
            qputenv(s[0], s[1]);
}

namespace {

// The head of an error as the X server sends it (an error is 32 bytes).
struct X_Error_Head {
    uint8_t response_type; // 0: an error
    uint8_t error_code;
    uint16_t sequence;
    uint32_t resource_id;
    uint16_t minor_code;
    uint8_t major_code;
};
constexpr uint8_t k_x_bad_window = 3;
constexpr uint8_t k_x_translate_coordinates = 40;

bool is_own_window(uint32_t id)
{
    for (QWindow *w : QGuiApplication::allWindows())
        if (w->handle() && uint32_t(w->winId()) == id)
            return true;
    return false;
}

// When a modal window is hidden, Qt's X11 platform (before Qt 5.15.11) looks
// for the top-level window under the pointer to give it an enter event: it
// asks the server down the window stack from the root, and the window under
// the pointer is then the window manager's frame of the very window just
// hidden, which the window manager destroys at the same time. When the frame
// is gone first, the server answers BadWindow and Qt prints it as an error
// although nothing went wrong (the window found is not used). Only that
// answer is dropped: BadWindow for TranslateCoordinates on a window that is
// not one of the program's own.
class Gone_Frame_Filter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &type, void *message, long *) override
    {
        if (!message || type != "xcb_generic_event_t")
            return false;
        const auto *error = static_cast<const X_Error_Head *>(message);
        return error->response_type == 0 && error->error_code == k_x_bad_window &&
               error->major_code == k_x_translate_coordinates && !is_own_window(error->resource_id);
    }
};

} // namespace

void zt_setup_application(QApplication &app)
{
    std::setlocale(LC_NUMERIC, "C");
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    // Kept for the whole run (never destroyed after the application).
    static Gone_Frame_Filter *const gone_frames = new Gone_Frame_Filter;
    app.removeNativeEventFilter(gone_frames);
    app.installNativeEventFilter(gone_frames);
}

int zt_run_program(int &argc, char **argv, bool always_app_mode, const ZT_Window_Maker &make_window)
{
    g_app_window = nullptr;
    g_forgel_window = nullptr;
    g_trace_file_path.clear();

    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    zt_prepare_platform();
    QApplication app(argc, argv);
    // The executable's own path needs the application object.
    init_program_folders(QCoreApplication::applicationFilePath().toUtf8(), true);
    zt_setup_application(app);

    const ZT_Start_Switches sw = zt_read_start_switches(QCoreApplication::arguments());
    g_start_hidden = sw.tray;
    g_app_mode = sw.app || always_app_mode;

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setPalette(QApplication::palette());

    CZT_Forgel_Main *window = make_window();
    if (!window)
        return 0;

    const int rc = app.exec();
    delete window;
    g_app_window = nullptr;
    g_forgel_window = nullptr;
    return rc;
}
