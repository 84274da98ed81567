/*
 * Hands up to two texts from the project to the desktop as URLs when the trigger base class calls
 * run_action(). The path runs through launch() to open_text(), where address_allowed() decides
 * before QDesktopServices sees the URL. apply_properties() fills the texts beforehand, while the
 * host is asked for the permission at each opening.
 */
#include "gui/classic/zt_gui_control_button_startapp.h"

#include <QDesktopServices>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/framework/zt_gui_host.h"

namespace {

const char k_startapp_ctx[] = "CZT_Gui_Control_Button_Startapp";

// A new button opens the maker's home page.
const ZT_Classic_Param_Decl k_startapp_params[] = {
    {5, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Startapp", "Programm Allgemein"), "https://www.tarnovalis.de"},
    {7, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Startapp", "Grafik"), ""},
    {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Startapp", "Programm Windows"), ""},
    {5, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Startapp", "Programm IOs"), ""},
    {5, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_Button_Startapp", "Programm Android"), ""},
};

} // namespace

CZT_Gui_Control_Button_Startapp::CZT_Gui_Control_Button_Startapp(CZT_Gui_Control_Container *container,
                                                                 const ZT_GUI_Control &record)
    : CZT_Gui_Control_Button_Trigger(container, record, 9)
{
    classic_declare_params(this, k_startapp_ctx, k_startapp_params);
}

QString CZT_Gui_Control_Button_Startapp::help_page()
{
    return classic_help_page(m_record.m_typ);
}

void CZT_Gui_Control_Button_Startapp::apply_properties()
{
    CZT_Gui_Control_Button_Trigger::apply_properties();
    m_str_general = get_param(6);
    m_str_ios = get_param(11);
    m_str_android = get_param(12);
    m_str_windows = get_param(10);
}

QList<ZT_Property_Row> CZT_Gui_Control_Button_Startapp::property_rows() const
{
    QList<ZT_Property_Row> rows;
    classic_add_rows(rows, tr("Darstellung"), {0, 1, 2, 3, 4, 9});
    const QString programme = tr("Programm");
    classic_add_rows(rows, programme, {6, 10, 11, 12});
    ZT_Property_Row trigger(programme, 7, ZT_Property_Editor::Combobox);
    trigger.items = trigger_items();
    rows.append(trigger);
    rows.append(ZT_Property_Row(programme, 8));
    return rows;
}

// With program starts allowed every URL passes, even an invalid one. Otherwise the scheme decides:
// a text such as notepad.exe has none and a file URL has one that is not listed, so both are
// refused.
bool CZT_Gui_Control_Button_Startapp::address_allowed(const QUrl &url, bool allow_program_start)
{
    if (allow_program_start)
        return true;
    const QString scheme = url.scheme().toLower();
    return url.isValid() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"));
}

void CZT_Gui_Control_Button_Startapp::open_text(const QString &text, bool show_errors)
{
    if (text.isEmpty())
        return;
    const QUrl url(text, QUrl::TolerantMode);
    // The && keeps a refused URL from reaching openUrl(). Refusal and failure to open bring the
    // same notice; an empty text has already returned without one.
    const bool opened = address_allowed(url, host()->allow_program_start()) && QDesktopServices::openUrl(url);
    if (!opened && show_errors)
        classic_show_notice(this, tr("Fehler beim Aufruf der Url") + QStringLiteral(":\n") + text);
}

void CZT_Gui_Control_Button_Startapp::launch(bool show_errors)
{
    show_own_page();
    open_text(m_str_general, show_errors);
    open_text(m_str_windows, show_errors);
}

// The tap flag doubles as show_errors: a failure after a tap brings a notice, one after a
// switching telegram stays silent.
void CZT_Gui_Control_Button_Startapp::run_action(bool from_tap)
{
    launch(from_tap);
}
