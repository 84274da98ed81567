/*
 * Fills a palette dialog from which a visual control type is picked. A fixed table assigns type
 * ids to titled pages, and the constructor hands it to build() of the palette base together with
 * the tool box from the form. For a single type id, entry_text() gives the title and
 * entry_available() tells whether the control factory can make it. Neither keeps a list of its
 * own, so titles and makers stay defined in the control framework.
 */
#include "editor/zt_dlg_gui_new_control.h"

#include <iterator>

#include "ui_zt_dlg_gui_new_control.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_factory.h"

namespace {

// The pages in order, each entry a visual control type id.
const char k_gui_page_1[] = QT_TRANSLATE_NOOP("CZT_Dlg_GUI_New_Control", "Smartphone optimiert dunkel");
// QT_TRANSLATE_NOOP only marks the text for the translation files and leaves the German literal in
// place. Translating it later needs the same context, "CZT_Dlg_GUI_New_Control".
const char k_gui_page_2[] = QT_TRANSLATE_NOOP("CZT_Dlg_GUI_New_Control", "Smartphone optimiert Hausstatus");
const char k_gui_page_3[] = QT_TRANSLATE_NOOP("CZT_Dlg_GUI_New_Control", "Anzeige");
const char k_gui_page_4[] = QT_TRANSLATE_NOOP("CZT_Dlg_GUI_New_Control", "Bedienung");
const char k_gui_page_5[] = QT_TRANSLATE_NOOP("CZT_Dlg_GUI_New_Control", "Allgemein");

// Rows of a page stand together and are not sorted by id: the first page starts with 1122, 114,
// 1121. Each id occurs once. Id 0 is a real entry, the first of the third page, so zero cannot
// stand for "no type". The third field is true for 1123 and 1524 only. A new type needs a row here
// and a maker in the factory, or entry_available() answers false for it.
const ZT_Palette_Row k_gui_palette[] = {
    {k_gui_page_1, 1122, false, nullptr},
    {k_gui_page_1, 114, false, nullptr},
    {k_gui_page_1, 1121, false, nullptr},
    {k_gui_page_1, 106, false, nullptr},
    {k_gui_page_1, 107, false, nullptr},
    {k_gui_page_1, 108, false, nullptr},
    {k_gui_page_1, 1119, false, nullptr},
    {k_gui_page_1, 109, false, nullptr},
    {k_gui_page_1, 110, false, nullptr},
    {k_gui_page_1, 111, false, nullptr},
    {k_gui_page_1, 1120, false, nullptr},
    {k_gui_page_1, 112, false, nullptr},
    {k_gui_page_1, 113, false, nullptr},
    {k_gui_page_1, 115, false, nullptr},
    {k_gui_page_1, 1126, false, nullptr},
    {k_gui_page_1, 116, false, nullptr},
    {k_gui_page_1, 1116, false, nullptr},
    {k_gui_page_1, 117, false, nullptr},
    {k_gui_page_1, 125, false, nullptr},
    {k_gui_page_1, 1123, true, nullptr},
    {k_gui_page_1, 118, false, nullptr},
    {k_gui_page_1, 1124, false, nullptr},
    {k_gui_page_1, 1125, false, nullptr},
    {k_gui_page_2, 1503, false, nullptr},
    {k_gui_page_2, 1523, false, nullptr},
    {k_gui_page_2, 1500, false, nullptr},
    {k_gui_page_2, 1501, false, nullptr},
    {k_gui_page_2, 1505, false, nullptr},
    {k_gui_page_2, 1502, false, nullptr},
    {k_gui_page_2, 1504, false, nullptr},
    {k_gui_page_2, 1517, false, nullptr},
    {k_gui_page_2, 1507, false, nullptr},
    {k_gui_page_2, 1522, false, nullptr},
    {k_gui_page_2, 1508, false, nullptr},
    {k_gui_page_2, 1521, false, nullptr},
    {k_gui_page_2, 1509, false, nullptr},
    {k_gui_page_2, 1520, false, nullptr},
    {k_gui_page_2, 1510, false, nullptr},
    {k_gui_page_2, 1511, false, nullptr},
    {k_gui_page_2, 1512, false, nullptr},
    {k_gui_page_2, 1525, false, nullptr},
    {k_gui_page_2, 1526, false, nullptr},
    {k_gui_page_2, 1527, false, nullptr},
    {k_gui_page_2, 1516, false, nullptr},
    {k_gui_page_2, 1518, false, nullptr},
    {k_gui_page_2, 1519, false, nullptr},
    {k_gui_page_2, 1524, true, nullptr},
    {k_gui_page_2, 1514, false, nullptr},
    {k_gui_page_2, 1513, false, nullptr},
    {k_gui_page_2, 1515, false, nullptr},
    {k_gui_page_2, 1506, false, nullptr},
    {k_gui_page_2, 1528, false, nullptr},
    {k_gui_page_3, 0, false, nullptr},
    {k_gui_page_3, 18, false, nullptr},
    {k_gui_page_3, 1, false, nullptr},
    {k_gui_page_3, 104, false, nullptr},
    {k_gui_page_3, 105, false, nullptr},
    {k_gui_page_3, 14, false, nullptr},
    {k_gui_page_3, 15, false, nullptr},
    {k_gui_page_3, 22, false, nullptr},
    {k_gui_page_3, 21, false, nullptr},
    {k_gui_page_3, 19, false, nullptr},
    {k_gui_page_3, 20, false, nullptr},
    {k_gui_page_3, 16, false, nullptr},
    {k_gui_page_3, 17, false, nullptr},
    {k_gui_page_4, 100, false, nullptr},
    {k_gui_page_4, 120, false, nullptr},
    {k_gui_page_4, 122, false, nullptr},
    {k_gui_page_4, 121, false, nullptr},
    {k_gui_page_4, 123, false, nullptr},
    {k_gui_page_4, 124, false, nullptr},
    {k_gui_page_4, 101, false, nullptr},
    {k_gui_page_4, 102, false, nullptr},
    {k_gui_page_4, 103, false, nullptr},
    {k_gui_page_4, 1103, false, nullptr},
    {k_gui_page_5, 201, false, nullptr},
    {k_gui_page_5, 200, false, nullptr},
    {k_gui_page_5, 202, false, nullptr},
    {k_gui_page_5, 210, false, nullptr},
};

} // namespace

CZT_Dlg_GUI_New_Control::CZT_Dlg_GUI_New_Control(QWidget *parent, bool experimental)
    : CZT_Dlg_Palette(parent), ui(new Ui::CZT_Dlg_GUI_New_Control)
{
    // This creates the tool box, so it must run before the two lines that use it.
    ui->setupUi(this);
    ui->m_toolBox->layout()->setSpacing(6);
    // The count is taken from the table itself, so adding or removing a row needs no change here.
    build(ui->m_toolBox, k_gui_palette, int(std::size(k_gui_palette)), experimental);
}

CZT_Dlg_GUI_New_Control::~CZT_Dlg_GUI_New_Control()
{
    // Only the struct of pointers is freed here; the widgets are children of the dialog and go
    // with it.
    delete ui;
}

QString CZT_Dlg_GUI_New_Control::entry_text(int type_id) const
{
    return CZT_Gui_Control::type_title(type_id);
}

bool CZT_Dlg_GUI_New_Control::entry_available(int type_id) const
{
    // The maker is only looked up and compared with null; no control is created for the test.
    return gui_control_maker(type_id) != nullptr;
}
