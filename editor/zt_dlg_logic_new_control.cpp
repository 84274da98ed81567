/*
 * Fills the palette of logic blocks from a fixed table. The constructor passes the table to the
 * base class's build(), which opens the pages and calls back into the entry methods here for each
 * row it offers. Those methods look the type id up in the logic type registry, so the table
 * decides only place and order, while title and availability come from the registry. A new block
 * therefore needs a row here as well as a registry entry before it can be dragged.
 */
#include "editor/zt_dlg_logic_new_control.h"

#include <iterator>

#include "ui_zt_dlg_logic_new_control.h"
#include "model/zt_logic_types.h"

namespace {

// The pages in order, each entry a logic block type id.
const char k_logic_page_1[] = QT_TRANSLATE_NOOP("CZT_Dlg_LOGIC_New_Control", "Allgemein");
// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the literal as it is;
// the lookup happens later in build(). That lookup uses the class name from the meta object as its
// context, so the context string written here must stay equal to the class name. If the class is
// renamed without these strings, the titles appear untranslated.
const char k_logic_page_2[] = QT_TRANSLATE_NOOP("CZT_Dlg_LOGIC_New_Control", "Bitlogiken");
const char k_logic_page_3[] = QT_TRANSLATE_NOOP("CZT_Dlg_LOGIC_New_Control", "Ablaufsteuerung");
const char k_logic_page_4[] = QT_TRANSLATE_NOOP("CZT_Dlg_LOGIC_New_Control", "Zeiten");
const char k_logic_page_5[] = QT_TRANSLATE_NOOP("CZT_Dlg_LOGIC_New_Control", "Berechnungen");
const char k_logic_page_6[] = QT_TRANSLATE_NOOP("CZT_Dlg_LOGIC_New_Control", "Vergleicher");
const char k_logic_page_7[] = QT_TRANSLATE_NOOP("CZT_Dlg_LOGIC_New_Control", "Regelung/Heizung");
const char k_logic_page_8[] = QT_TRANSLATE_NOOP("CZT_Dlg_LOGIC_New_Control", "Meldesystem");
// Without a translation, Qt decodes the source text as UTF-8, so the umlauts here and in the
// titles below rely on this file being compiled with UTF-8 literals.
const char k_logic_page_9[] = QT_TRANSLATE_NOOP("CZT_Dlg_LOGIC_New_Control", "Zähler");
const char k_logic_page_10[] = QT_TRANSLATE_NOOP("CZT_Dlg_LOGIC_New_Control", "Energie");
const char k_logic_page_11[] = QT_TRANSLATE_NOOP("CZT_Dlg_LOGIC_New_Control", "Funktionen/Geräte");
const char k_logic_page_12[] = QT_TRANSLATE_NOOP("CZT_Dlg_LOGIC_New_Control", "Hausstatus");
// Tool tip for the whole page list, not for a single entry. It goes through the same translation
// context as the titles.
const char k_logic_page_tip_house_state[] = QT_TRANSLATE_NOOP("CZT_Dlg_LOGIC_New_Control", "Diese Logiken können mit Bedienelementen in der Visualisierung Design Hell verknüpft werden.");

// Row order is display order, and ids need not ascend: 60 is followed by 63, then 61. A page
// starts where the title differs from the row before, so rows of one page must stay together; a
// stray row further down would open a second page with the same title. Rows 10, 11 and 12 share
// "Allgemein", and row 50 opens "Bitlogiken". Rows marked true, such as 1114 and 1111, are dropped
// unless the experimental flag is passed. A page tip is read only from the page's first row, which
// is why 914 carries it.
const ZT_Palette_Row k_logic_palette[] = {
    {k_logic_page_1, 10, false, nullptr},
    {k_logic_page_1, 11, false, nullptr},
    {k_logic_page_1, 12, false, nullptr},
    {k_logic_page_2, 50, false, nullptr},
    {k_logic_page_2, 51, false, nullptr},
    {k_logic_page_2, 52, false, nullptr},
    {k_logic_page_2, 53, false, nullptr},
    {k_logic_page_2, 54, false, nullptr},
    {k_logic_page_2, 55, false, nullptr},
    {k_logic_page_2, 60, false, nullptr},
    {k_logic_page_2, 63, false, nullptr},
    {k_logic_page_2, 61, false, nullptr},
    {k_logic_page_2, 62, false, nullptr},
    {k_logic_page_2, 64, false, nullptr},
    {k_logic_page_2, 65, false, nullptr},
    {k_logic_page_2, 71, false, nullptr},
    {k_logic_page_2, 66, false, nullptr},
    {k_logic_page_2, 67, false, nullptr},
    {k_logic_page_2, 68, false, nullptr},
    {k_logic_page_2, 74, false, nullptr},
    {k_logic_page_2, 73, false, nullptr},
    {k_logic_page_2, 72, false, nullptr},
    {k_logic_page_2, 69, false, nullptr},
    {k_logic_page_2, 70, false, nullptr},
    {k_logic_page_3, 1000, false, nullptr},
    {k_logic_page_3, 1001, false, nullptr},
    {k_logic_page_3, 1002, false, nullptr},
    {k_logic_page_4, 100, false, nullptr},
    {k_logic_page_4, 101, false, nullptr},
    {k_logic_page_4, 110, false, nullptr},
    {k_logic_page_4, 102, false, nullptr},
    {k_logic_page_4, 103, false, nullptr},
    {k_logic_page_4, 104, false, nullptr},
    {k_logic_page_4, 105, false, nullptr},
    {k_logic_page_4, 106, false, nullptr},
    {k_logic_page_4, 107, false, nullptr},
    {k_logic_page_4, 112, false, nullptr},
    {k_logic_page_4, 9107, false, nullptr},
    {k_logic_page_4, 108, false, nullptr},
    {k_logic_page_4, 109, false, nullptr},
    {k_logic_page_4, 111, false, nullptr},
    {k_logic_page_5, 300, false, nullptr},
    {k_logic_page_5, 301, false, nullptr},
    {k_logic_page_5, 302, false, nullptr},
    {k_logic_page_5, 303, false, nullptr},
    {k_logic_page_5, 306, false, nullptr},
    {k_logic_page_5, 307, false, nullptr},
    {k_logic_page_5, 311, false, nullptr},
    {k_logic_page_5, 304, false, nullptr},
    {k_logic_page_5, 310, false, nullptr},
    {k_logic_page_5, 308, false, nullptr},
    {k_logic_page_5, 309, false, nullptr},
    {k_logic_page_5, 305, false, nullptr},
    {k_logic_page_5, 312, false, nullptr},
    {k_logic_page_5, 313, false, nullptr},
    {k_logic_page_6, 220, false, nullptr},
    {k_logic_page_6, 205, false, nullptr},
    {k_logic_page_6, 210, false, nullptr},
    {k_logic_page_7, 1104, false, nullptr},
    {k_logic_page_7, 1113, false, nullptr},
    {k_logic_page_7, 1106, false, nullptr},
    {k_logic_page_7, 1112, false, nullptr},
    {k_logic_page_7, 1114, true, nullptr},
    {k_logic_page_7, 1111, true, nullptr},
    {k_logic_page_7, 1103, false, nullptr},
    {k_logic_page_7, 1100, false, nullptr},
    {k_logic_page_7, 1101, false, nullptr},
    {k_logic_page_7, 1107, false, nullptr},
    {k_logic_page_7, 1102, false, nullptr},
    {k_logic_page_7, 1105, false, nullptr},
    {k_logic_page_7, 1109, false, nullptr},
    {k_logic_page_7, 1110, false, nullptr},
    {k_logic_page_7, 1120, false, nullptr},
    {k_logic_page_7, 1121, false, nullptr},
    {k_logic_page_7, 1122, false, nullptr},
    {k_logic_page_7, 1123, false, nullptr},
    {k_logic_page_7, 1124, false, nullptr},
    {k_logic_page_7, 1170, false, nullptr},
    {k_logic_page_7, 1171, false, nullptr},
    {k_logic_page_7, 1172, false, nullptr},
    {k_logic_page_7, 1150, false, nullptr},
    {k_logic_page_7, 1151, false, nullptr},
    {k_logic_page_8, 1020, false, nullptr},
    {k_logic_page_8, 1021, false, nullptr},
    {k_logic_page_8, 1023, false, nullptr},
    {k_logic_page_8, 1022, false, nullptr},
    {k_logic_page_9, 1200, false, nullptr},
    {k_logic_page_9, 1201, false, nullptr},
    {k_logic_page_9, 1202, false, nullptr},
    {k_logic_page_9, 1203, false, nullptr},
    {k_logic_page_9, 1204, false, nullptr},
    {k_logic_page_9, 1205, false, nullptr},
    {k_logic_page_9, 1206, false, nullptr},
    {k_logic_page_10, 1300, false, nullptr},
    {k_logic_page_10, 1301, false, nullptr},
    {k_logic_page_10, 1309, true, nullptr},
    {k_logic_page_10, 1307, false, nullptr},
    {k_logic_page_10, 1305, false, nullptr},
    {k_logic_page_10, 1304, false, nullptr},
    {k_logic_page_10, 1306, false, nullptr},
    {k_logic_page_10, 1308, false, nullptr},
    {k_logic_page_11, 900, false, nullptr},
    {k_logic_page_11, 901, false, nullptr},
    {k_logic_page_11, 902, false, nullptr},
    {k_logic_page_11, 918, false, nullptr},
    {k_logic_page_11, 906, false, nullptr},
    {k_logic_page_11, 903, false, nullptr},
    {k_logic_page_11, 904, false, nullptr},
    {k_logic_page_11, 1903, false, nullptr},
    {k_logic_page_11, 905, false, nullptr},
    {k_logic_page_11, 908, false, nullptr},
    {k_logic_page_11, 1908, false, nullptr},
    {k_logic_page_11, 910, false, nullptr},
    {k_logic_page_11, 1921, false, nullptr},
    {k_logic_page_11, 909, false, nullptr},
    {k_logic_page_11, 1922, true, nullptr},
    {k_logic_page_11, 1923, true, nullptr},
    {k_logic_page_11, 1924, false, nullptr},
    {k_logic_page_11, 911, false, nullptr},
    {k_logic_page_11, 912, false, nullptr},
    {k_logic_page_11, 9111, false, nullptr},
    {k_logic_page_11, 9112, false, nullptr},
    {k_logic_page_11, 913, false, nullptr},
    {k_logic_page_11, 919, true, nullptr},
    {k_logic_page_11, 917, false, nullptr},
    {k_logic_page_11, 907, false, nullptr},
    {k_logic_page_11, 1920, false, nullptr},
    {k_logic_page_12, 914, false, k_logic_page_tip_house_state},
    {k_logic_page_12, 915, false, nullptr},
    {k_logic_page_12, 916, false, nullptr},
    {k_logic_page_12, 920, false, nullptr},
    {k_logic_page_12, 921, false, nullptr},
    {k_logic_page_12, 922, false, nullptr},
    {k_logic_page_12, 923, false, nullptr},
    {k_logic_page_12, 932, true, nullptr},
    {k_logic_page_12, 933, true, nullptr},
    {k_logic_page_12, 934, true, nullptr},
    {k_logic_page_12, 924, false, nullptr},
    {k_logic_page_12, 927, false, nullptr},
    {k_logic_page_12, 925, false, nullptr},
    {k_logic_page_12, 926, false, nullptr},
    {k_logic_page_12, 928, false, nullptr},
    {k_logic_page_12, 930, false, nullptr},
    {k_logic_page_12, 929, false, nullptr},
    {k_logic_page_12, 931, false, nullptr},
};

} // namespace

CZT_Dlg_LOGIC_New_Control::CZT_Dlg_LOGIC_New_Control(QWidget *parent, bool experimental)
    : CZT_Dlg_Palette(parent), ui(new Ui::CZT_Dlg_LOGIC_New_Control)
{
    ui->setupUi(this);
    // Must run after setupUi, which creates the tool box, and from this constructor rather than
    // the base one. Only here do the virtual entry methods and metaObject() resolve to this class;
    // during base construction the entry methods are still pure virtual and the translation
    // context would be the base's name. The count comes from the array itself, so added rows need
    // no other change.
    build(ui->m_toolBox, k_logic_palette, int(std::size(k_logic_palette)), experimental);
}

CZT_Dlg_LOGIC_New_Control::~CZT_Dlg_LOGIC_New_Control()
{
    // Frees only the struct of widget pointers. The widgets are children of this dialog and go
    // with the QWidget base destructor, which runs afterwards.
    delete ui;
}

QString CZT_Dlg_LOGIC_New_Control::entry_text(int type_id) const
{
    // Blanks around the registered title are cut for the list, so entries line up at the left
    // edge.
    return logic_type_title(type_id).trimmed();
}

QString CZT_Dlg_LOGIC_New_Control::entry_tip(int type_id) const
{
    // The same title as in the list, but with any surrounding blanks kept. An empty title gives no
    // tool tip, because add_type_entry sets only non-empty ones.
    return logic_type_title(type_id);
}

bool CZT_Dlg_LOGIC_New_Control::entry_available(int type_id) const
{
    // Null means the id has no registry row. Such an id, or a row with neither maker nor desc,
    // still gets its entry in the list, but add_type_entry disables it. Either of the two fields
    // alone is enough to make the entry draggable.
    const ZT_Logic_Type *row = logic_type(type_id);
    return row && (row->maker || row->desc);
}
