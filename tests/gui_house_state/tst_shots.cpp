// The dimmer (both views, gear, scene box), its value popup, its
// per-house-state popup (landscape, portrait, loading) and the button off
// and on, rendered offscreen to test-shots/house_state/; and the catalogues of the
// folder, which hold every text in German, English and Russian.
#include "house_state_test_support.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "gui/house_state/zt_gui_control_app_hausstatus_button.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_dimmer_popups.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_rollo.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "support/catalogue.h"
#include "support/test_registry.h"
#include "support/test_util.h"

using namespace house_state_test;

namespace {

// Host of the rendered tests. It reports the orientation that Shot_World was given and loads real
// images, so that tiles and popups are painted with pictures and not with placeholders.
class Portrait_Host : public Recording_Host {
public:
    int orientation() const override { return m_orientation; }
    QPixmap *cached_pixmap(const QString &name) override
    {
        // Each name is loaded on its first request and found in the map afterwards. A name that
        // cannot be loaded is kept as a null QPixmap, so the caller gets a pointer to an empty
        // picture and not nullptr.
        auto it = m_cache.find(name);
        if (it == m_cache.end())
            it = m_cache.insert(name, QPixmap(name));
        // The pointer leads into the map's own node, which stays where it is when further names
        // are inserted. It ends with the host, so a caller must not keep it longer.
        return &it.value();
    }
    // 2 stands for landscape and 1 for portrait: the grid rows pair them with pages of 800 x 600
    // and 480 x 800.
    int m_orientation = 2;
    QMap<QString, QPixmap> m_cache;
};

// The surroundings of one test: the project data, the host and a shown page of the wanted size.
// Tests declare it before their tiles, so C++ destroys the tiles first, while page and host still
// exist.
struct Shot_World {
    explicit Shot_World(int orientation = 2, QSize page = QSize(800, 600))
    {
        dimmer_project(world);
        host.m_orientation = orientation;
        // The host only borrows the store. The world owns it and, being declared before the host,
        // is destroyed after it.
        host.m_store = world.m_store.get();
        host.m_images.insert(QStringLiteral("lamp"), QPixmap(QStringLiteral(":/images/icons/stern6.png")));
        // The global host is set before the page and its tiles are made, so code that asks for it
        // during construction or layout already finds this one.
        set_gui_host(&host);
        {
            ZT_GUI_Page pg;
            pg.m_str_guid = "{page-a}";
            pg.m_width = pg.m_width_virt = page.width();
            pg.m_height = pg.m_height_virt = page.height();
            // The page record codes the orientation differently from the host: the host's 1 stays
            // 1 for portrait, while any other value, such as 2, becomes 0.
            pg.m_page_orientation = orientation == 1 ? 1 : 0;
            // A container the world held before is deleted by this reset, so no tile may be placed
            // before this line.
            world.m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, pg));
            world.m_sv->m_container->resize(page);
            world.m_sv->resize(page);
            world.m_sv->show();
        }
        // Delivers the pending resize and show events, so the page has its final size when the
        // first tile is made.
        QCoreApplication::processEvents();
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // host it points to is still alive.
    ~Shot_World() { set_gui_host(nullptr); }
    // Makes a visible dimmer that is linked to the block k_block_guid through parameter 14. The
    // caller takes the pointer over; the tests put it into a unique_ptr declared after the
    // Shot_World.
    CZT_Gui_Control_App_Hausstatus_Dimmer *dimmer(QSize size, int view, double level)
    {
        ZT_GUI_Control r = tile_record(1500, size.width(), size.height());
        r.m_str_font = "Arial,12,50,0";
        set_param(r, 14, k_block_guid);
        // Parameter 10 selects the view; the tests here use 0 for the square tile and 1 for the
        // wide one.
        set_param(r, 10, QByteArray::number(view));
        set_param(r, 0, "Wohnzimmer");
        set_param(r, 12, "lamp");
        auto *t = new CZT_Gui_Control_App_Hausstatus_Dimmer(world.page(), r);
        t->apply_properties();
        t->show();
        // Written last and straight into the field, so that neither applying the properties nor
        // showing the tile can replace the level a test asked for.
        t->m_level = level;
        return t;
    }
    Tile_World world;
    Portrait_Host host;
};

using Key = QPair<QString, QString>; // context, source

// The joined string literals of a match ("a" "b" -> ab), escapes read.
QString joined_literals(const QString &group)
{
    QString out;
    // A backslash is taken together with the character after it, so an escaped quote does not end
    // the literal. Group 1 is the text without its outer quotes.
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\"")).globalMatch(group);
    while (it.hasNext())
        out += it.next().captured(1);
    // Only these two escapes become characters; any other escape stays as it is written in the
    // source.
    out.replace(QLatin1String("\\n"), QLatin1String("\n"));
    out.replace(QLatin1String("\\\""), QLatin1String("\""));
    return out;
}

// tr(...) under the class of the member function it stands in, the tile
// macros under their tile, and QT_TRANSLATE_NOOP("context", ...); literals
// may be split over lines.
QSet<Key> source_texts(const QString &file)
{
    // The file is read as plain text in several passes: first the places of the member functions,
    // then the macro names, then the calls. Being a set, the result holds a text once even if the
    // same class uses it several times.
    QSet<Key> out;
    QFile f(file);
    // A file that cannot be opened yields no texts. In catalogues() its entries would then show up
    // as unused.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QString code = QString::fromUtf8(f.readAll());
    // A definition has to begin in the first column, which keeps out indented calls such as a
    // qualified base call inside a body. The optional part in the middle skips a return type, so
    // both a constructor and a "void CZT_A::paint(" give the class name.
    const QRegularExpression def(QStringLiteral("^(?=\\S)(?:.*[\\s*&])?(CZT_\\w+)::~?\\w+\\("),
                                 QRegularExpression::MultilineOption);
    // Start position and class of each definition. The matches come in text order, so the list is
    // sorted by position, and context_at relies on that.
    QList<QPair<int, QString>> defs;
    QRegularExpressionMatchIterator d = def.globalMatch(code);
    while (d.hasNext()) {
        const QRegularExpressionMatch m = d.next();
        defs.append({m.capturedStart(), m.captured(1)});
    }
    auto context_at = [&](int pos) {
        // The last definition that starts at or before the position wins. With A at 100 and B at
        // 900, position 500 gives A; a position before the first definition gives an empty
        // context.
        QString c;
        for (const auto &e : defs)
            if (e.first <= pos)
                c = e.second;
        return c;
    };
    // One or more adjacent literals up to the closing bracket. A call with a variable, or with a
    // second argument after the literal, does not match and is left out.
    const QString lits = QStringLiteral("((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)\\)");
    // File-local macros "#define X_TR(text) QT_TRANSLATE_NOOP("context", text)".
    QMap<QString, QString> macros;
    // The spelling is taken literally: a name ending in _TR, a parameter called text and single
    // spaces. Texts in a macro defined in another form would not be collected.
    QRegularExpressionMatchIterator mi =
        QRegularExpression(QStringLiteral("#define (\\w+_TR)\\(text\\) QT_TRANSLATE_NOOP\\(\"(\\w+)\""))
            .globalMatch(code);
    while (mi.hasNext()) {
        const QRegularExpressionMatch m = mi.next();
        macros.insert(m.captured(1), m.captured(2));
    }
    QStringList names = macros.keys();
    // With tr always in the list, the alternation below is not empty even in a file without
    // macros.
    names.prepend(QStringLiteral("tr"));
    // The word boundary keeps out names that merely end in one of these, such as str(.
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("\\b(%1)\\(\\s*").arg(names.join(QLatin1Char('|'))) + lits).globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // tr is not a key of the macro map, so it falls back to the class found by position, while
        // a macro brings its own context along.
        const QString ctx = macros.value(m.captured(1), context_at(m.capturedStart()));
        out.insert(Key(ctx, joined_literals(m.captured(2))));
    }
    // The macro definitions themselves do not match here, because the word text and not a quote
    // follows their comma.
    it = QRegularExpression(QStringLiteral("QT_TRANSLATE_NOOP\\(\\s*\"(\\w+)\"\\s*,\\s*") + lits).globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out.insert(Key(m.captured(1), joined_literals(m.captured(2))));
    }
    return out;
}

} // namespace

class Tst_Shots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Global state for the whole process, set once before the first test and not reset
        // afterwards.
        g_app_mode = true;
        zt_init_house_state_resources();
    }
    void dimmer_views();
    void value_popup();
    void grid_data();
    void grid();
    void grid_loading();
    void rollo_grid_data();
    void rollo_grid();
    void button();
    void catalogues_data();
    void catalogues();
};

// The tile of view 0 is used again for the pictures of modes 1 and 2. Its plain picture therefore
// has to be taken before m_mode is changed.
void Tst_Shots::dimmer_views()
{
    Shot_World w;
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Dimmer> v0(w.dimmer(QSize(200, 200), 0, 60));
    // The address gets the same 60 as the tile's level, so the two cannot disagree in the picture.
    w.world.m_store->m_addr_tree.find_addr_db(k_value)->set_value(60);
    QVERIFY(save_shot36(v0.get(), QStringLiteral("dimmer_view0")));
    const QImage img = v0->grab().toImage();
    QVERIFY(img.pixelColor(100, 100) != img.pixelColor(2, 2)); // something drawn in the middle
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Dimmer> v1(w.dimmer(QSize(320, 100), 1, 25));
    QVERIFY(save_shot36(v1.get(), QStringLiteral("dimmer_view1")));
    // This point lies near the bottom left corner of the 320 x 100 tile. The comparison is exact,
    // so no text, symbol or blended edge may reach it.
    QCOMPARE(v1->grab().toImage().pixelColor(5, 95), QColor(0xdf, 0xdf, 0xdf));
    v0->m_mode = 1;
    QVERIFY(save_shot36(v0.get(), QStringLiteral("dimmer_mode1_gear")));
    v0->m_mode = 2;
    v0->set_checked(true);
    QVERIFY(save_shot36(v0.get(), QStringLiteral("dimmer_mode2_box")));
}

void Tst_Shots::value_popup()
{
    Shot_World w;
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Dimmer> t(w.dimmer(QSize(200, 200), 0, 65));
    t->show_value_popup();
    auto *p = t->m_popup_value.data();
    QVERIFY(p && p->isVisible());
    // Marks a preset by hand, so the picture shows the highlight without a touch.
    p->m_preset_highlight = 1;
    QVERIFY(save_shot36(p, QStringLiteral("dimmer_value_popup")));
    // The popup has to be square although the page is 800 x 600.
    QCOMPARE(p->width(), p->height());
}

void Tst_Shots::grid_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<bool>("brush");
    QTest::addColumn<QString>("name");
    // The last column is the file name of the picture, so it must differ from row to row or one
    // picture would overwrite another.
    QTest::newRow("landscape") << 2 << QSize(800, 600) << true << "dimmer_grid_landscape";
    QTest::newRow("landscape, brush off") << 2 << QSize(800, 600) << false << "dimmer_grid_landscape_brush_off";
    QTest::newRow("portrait") << 1 << QSize(480, 800) << true << "dimmer_grid_portrait";
}

void Tst_Shots::grid()
{
    QFETCH(int, orientation);
    QFETCH(QSize, page);
    QFETCH(bool, brush);
    QFETCH(QString, name);
    Shot_World w(orientation, page);
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Dimmer> t(w.dimmer(QSize(200, 200), 0, 40));
    // Positions 0 to 11 hold the mode of a cell, counted as row * 4 + column, and 72 to 83 the
    // level of the same cell. Position 5 is row 1, column 1, and its level at 72 + 5 = 77 is the
    // 40 that is read back below as "40%".
    QMap<int, int> f{{0, 1}, {72, 80}, {1, 1}, {73, 60}, {5, 1}, {77, 40}, {11, 1}, {83, 10}, {88, 1}};
    // A timer takes 14 positions, with timer 0 at 12 and timer 1 at 26. The hour is at offset 7
    // and the minute at offset 8: 19 and 20 give 6:30, 33 and 34 give 22:05. The timer levels
    // follow those of the cells, at 84 and 85.
    f[12 + 1] = 1; f[19] = 6; f[20] = 30; f[21] = 1; f[84] = 70;          // timer 0
    f[26 + 5] = 1; f[33] = 22; f[34] = 5; f[35] = 1; f[85] = 0;           // timer 1
    const QByteArray reply = k_block_guid + ";" + dimmer_text(f);
    // The reply begins with the guid of the tile's own block and is handed in before the popup is
    // opened, so the popup has received settings to show.
    QVERIFY(t->m_settings.on_message(601, reply.constData(), reply.size()));
    t->show_house_state_popup();
    auto *g = t->m_popup_house_state.data();
    QVERIFY(g && g->isVisible());
    g->m_brush_on = brush;
    // The flag was written directly into the field, so the cells are refreshed by hand.
    g->refresh_cells();
    QCOMPARE(g->orientation(), orientation);
    QCOMPARE(g->get_cell_text(1, 1, 0), QStringLiteral("40%"));
    QCOMPARE(g->get_cell_text(3, 0, 0), QStringLiteral("6:30"));
    QCOMPARE(g->get_cell_text(3, 1, 1), QStringLiteral("0%"));
    QVERIFY2(orientation == 1 ? g->height() > g->width() : g->width() > g->height(),
             qPrintable(QStringLiteral("%1 x %2").arg(g->width()).arg(g->height())));
    QVERIFY(save_shot36(g, name));
}

// No 601 reply is handed to the settings here, so the popup stays in its loading state.
void Tst_Shots::grid_loading()
{
    Shot_World w;
    Online online(&w.host);
    QVERIFY(online.start());
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Dimmer> t(w.dimmer(QSize(200, 200), 0, 40));
    t->show_house_state_popup();
    auto *g = t->m_popup_house_state.data();
    QVERIFY(g->loading());
    QVERIFY(save_shot36(g, QStringLiteral("dimmer_grid_loading")));
    // Deletes the tile while its popup is still loading and the connection is still there, so this
    // way of ending is run through as well.
    t.reset();
}

void Tst_Shots::button()
{
    Shot_World w;
    w.world.add_addr(4, 0, 1, "Taste", 14);
    ZT_GUI_Control r = tile_record(1523, 260, 90);
    r.m_str_font = "Arial,12,50,0";
    set_param(r, 8, "1");
    // Of this frame text the test relies on two results: a bottom edge one pixel wide, and its
    // white colour.
    set_param(r, 9, "2;0;0;0;1;#ffffff");
    set_param(r, 2, "lamp");
    set_param(r, 3, "lamp");
    set_param(r, 5, "2e7d32");
    // The tile switches the address that was added to the store above.
    set_addr(r, 0, ZT_Addr(4, 0, 1));
    // Declared after w, the tile is destroyed before the page it stands on.
    CZT_Gui_Control_App_Hausstatus_Button b(w.world.page(), r);
    b.apply_properties();
    b.show();
    QVERIFY(save_shot36(&b, QStringLiteral("button_off")));
    QCOMPARE(b.grab().toImage().pixelColor(5, 5), QColor(0x42, 0x48, 0x4e));
    QCOMPARE(b.m_border.m_bottom, 1);
    // Row 89 is the last one of a tile 90 pixels high.
    QCOMPARE(b.grab().toImage().pixelColor(100, 89), QColor(Qt::white)); // the frame's bottom edge
    tap(&b, QPoint(100, 45));
    QVERIFY(b.m_on);
    QVERIFY(save_shot36(&b, QStringLiteral("button_on")));
    // The colour is the 2e7d32 from parameter 5, shown only after the tap has set m_on.
    QCOMPARE(b.grab().toImage().pixelColor(5, 5), QColor(0x2e, 0x7d, 0x32));
    b.m_mode = 2;
    QVERIFY(save_shot36(&b, QStringLiteral("button_mode2_box")));
}

void Tst_Shots::rollo_grid_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<bool>("switch_on");
    QTest::addColumn<bool>("slat");
    // The row names become part of the picture's file name in rollo_grid(), hence the underscores.
    QTest::newRow("landscape") << 2 << QSize(800, 600) << true << true;
    QTest::newRow("landscape_switch_off") << 2 << QSize(800, 600) << false << true;
    QTest::newRow("landscape_no_slat") << 2 << QSize(800, 600) << true << false;
    QTest::newRow("portrait") << 1 << QSize(480, 800) << true << true;
    QTest::newRow("portrait_switch_off") << 1 << QSize(480, 800) << false << true;
}

void Tst_Shots::rollo_grid()
{
    QFETCH(int, orientation);
    QFETCH(QSize, page);
    QFETCH(bool, switch_on);
    QFETCH(bool, slat);
    Shot_World w(orientation, page);
    // A default address leaves the fourth pin unconnected, which is the case without a slat.
    const ZT_Addr slat_addr = slat ? ZT_Addr(5, 0, 4) : ZT_Addr();
    add_logic_page(w.world, "{logic-r}",
                   {make_block(920, "{rollo-shot}", "",
                               {ZT_Addr(5, 0, 1), ZT_Addr(5, 0, 2), ZT_Addr(5, 0, 3), slat_addr, ZT_Addr(), ZT_Addr()})});
    ZT_GUI_Control r = tile_record(1501, 200, 200);
    r.m_str_font = "Arial,12,50,0";
    set_param(r, 14, "{rollo-shot}");
    set_param(r, 0, "Jalousie Süd");
    std::unique_ptr<CZT_Gui_Control_App_Hausstatus_Rollo> t(new CZT_Gui_Control_App_Hausstatus_Rollo(w.world.page(), r));
    t->apply_properties();
    t->show();
    // The values are handed to the ports directly and do not pass through the address store.
    t->on_port_value(nullptr, 2, 60);
    t->on_port_value(nullptr, 3, 30);
    CTRL_Settings_Hausstatus_Rollo rec;
    rec.m_mode[0][1] = 1;
    rec.m_state_height[0][1] = 100;
    rec.m_mode[2][3] = 1;
    rec.m_state_height[2][3] = 40;
    rec.m_timer[1].m_active = 1;
    rec.m_timer[1].m_hour = 6;
    rec.m_timer[1].m_minute = 45;
    rec.m_timer_height[1] = 20;
    rec.m_only_on_change = 1;
    // The record travels as text and is parsed again by on_message(), so the cell texts checked
    // below have been through both directions.
    const QByteArray reply = "{rollo-shot};" + rec.serialize();
    QVERIFY(t->m_settings.on_message(601, reply.constData(), reply.size()));
    t->m_mode = 1;
    // Only the first data row takes this picture, so the other rows do not write the same file
    // again.
    if (orientation == 2 && switch_on && slat) {
        // Settings mode: the red gear in the box rectangle, top left.
        QVERIFY(save_shot36(t.get(), QStringLiteral("rollo_tile_settings_mode")));
        const QImage tile_img = t->grab().toImage();
        int red = 0;
        for (int x = 0; x < int(t->box_rect().width()); ++x)
            for (int y = 0; y < int(t->box_rect().height()); ++y)
                red += tile_img.pixelColor(x, y).red() > 150 && tile_img.pixelColor(x, y).green() < 100 ? 1 : 0;
        // More than 20 strongly red pixels are asked for, so a few stray ones do not pass as the
        // gear.
        QVERIFY2(red > 20, qPrintable(QString::number(red)));
    }
    // In mode 1 a tap on the tile opens the house-state popup.
    tap(t.get(), QPoint(100, 100));
    auto *g = t->m_popup_house_state.data();
    QVERIFY(g && g->isVisible());
    QCOMPARE(g->orientation(), orientation);
    QCOMPARE(g->get_cell_text(2, 3, 0), QStringLiteral("40%"));
    QCOMPARE(g->get_cell_text(3, 1, 0), QStringLiteral("6:45"));
    QCOMPARE(g->get_cell_text(3, 1, 1), QStringLiteral("20"));
    // The popup opens with the switch on. Only the rows that want it off tap its box, and the next
    // check covers both cases.
    if (!switch_on)
        tap(g, g->m_rect_brush_box.center().toPoint());
    QCOMPARE(g->m_brush_on, switch_on);
    g->m_point_press = g->m_rect_button[1].center().toPoint(); // the pressed mark
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(save_shot36(g, QStringLiteral("rollo_grid_") + tag));
    // The separator: a vertical line at the panel's right in portrait, a
    // horizontal one below the move buttons in landscape.
    const QImage img = g->grab().toImage();
    const QRectF &s = g->m_rect_strip_separator;
    // The middle of the edge that carries the line: the right edge in portrait, the bottom edge in
    // landscape.
    const QPointF probe = orientation == 1 ? QPointF(s.right(), s.center().y()) : QPointF(s.center().x(), s.bottom());
    int darkest = 255; // the 2-pixel line, antialiased, across its edge
    for (int d = -1; d <= 1; ++d)
        darkest = qMin(darkest, img.pixelColor(probe.toPoint() + (orientation == 1 ? QPoint(d, 0) : QPoint(0, d))).red());
    QVERIFY2(darkest <= 0xa6, qPrintable(QString::number(darkest)));
    // Eight pixels further inside, the plain background has to show. This proves that the dark
    // pixel above belongs to a line and not to a filled area.
    const QPointF off_line = orientation == 1 ? QPointF(s.right() - 8, s.center().y()) : QPointF(s.center().x(), s.bottom() - 8);
    QCOMPARE(img.pixelColor(off_line.toPoint()), g->m_color_bg);
    if (orientation == 2)
        QVERIFY(s.bottom() > g->m_rect_button[0].bottom());
    // Bars and buttons only while the switch is on.
    const QRectF &b = g->m_rect_bars;
    // In the height bar, below its value band.
    const QPoint bar_probe = QPointF(b.left() + b.width() / 4, b.top() + 0.35 * b.height()).toPoint();
    // One comparison serves both states: with the switch off the pixel has to be background, with
    // it on it must not be.
    QCOMPARE(img.pixelColor(bar_probe) == g->m_color_bg, !switch_on);
}

void Tst_Shots::catalogues_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("de") << "de";
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

void Tst_Shots::catalogues()
{
    QFETCH(QString, lang);
    // Every catalogue of the folder: house_state_<lang>.ts and house_state_<part>_<lang>.ts.
    const QDir ts_dir(tt::source_path(QStringLiteral("gui/house_state/translations")));
    const QStringList files = ts_dir.entryList({QStringLiteral("house_state*_%1.ts").arg(lang)}, QDir::Files);
    // A wrong path or an empty folder fails here and does not go on with an empty list.
    QVERIFY(files.contains(QStringLiteral("house_state_%1.ts").arg(lang)));
    QMap<Key, QString> ts;
    for (const QString &name : files) {
        const QString file = ts_dir.filePath(name);
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QString err;
        QVERIFY2(tt::xml_well_formed(raw.readAll(), false, &err), qPrintable(err));
        QString language;
        const QMap<Key, QString> part = tt::read_catalogue(file, &language);
        // The language noted inside the file has to agree with the one in its name.
        QCOMPARE(language, lang);
        for (auto it = part.cbegin(); it != part.cend(); ++it) {
            // Inserting a key again would silently replace the first translation, so a text found
            // in two catalogues is reported first.
            QVERIFY2(!ts.contains(it.key()), qPrintable(QLatin1String("twice: ") + it.key().second));
            ts.insert(it.key(), it.value());
        }
    }
    QSet<Key> wanted;
    const QDir dir(tt::source_path(QStringLiteral("gui/house_state")));
    // Only the .cpp files directly in the folder are searched. A text that stood in a header alone
    // would be reported as unused.
    for (const QString &name : dir.entryList({QStringLiteral("*.cpp")}, QDir::Files))
        wanted += source_texts(dir.filePath(name));
    // The loops below would pass with hardly any texts, so a search pattern that no longer matches
    // has to fail here.
    QVERIFY2(wanted.size() >= 50, qPrintable(QString::number(wanted.size())));
    QVERIFY(wanted.contains(Key("CZT_Gui_Control_Popup_Hausstatus_Brush", "Lade Daten\nBitte warten\n...")));
    QVERIFY(wanted.contains(Key("CZT_Gui_Control_App_Hausstatus_Dimmer", "Schalten RM")));
    for (const Key &k : wanted)
        QVERIFY2(ts.contains(k), qPrintable(k.first + QLatin1String(": ") + k.second));
    // The opposite direction: an entry whose text has left the sources fails, and so does an empty
    // translation.
    for (auto it = ts.cbegin(); it != ts.cend(); ++it) {
        QVERIFY2(wanted.contains(it.key()), qPrintable(QLatin1String("unused: ") + it.key().second));
        QVERIFY(!it.value().isEmpty());
        // The source texts are German, so the German catalogue has to repeat them unchanged.
        if (lang == QLatin1String("de"))
            QCOMPARE(it.value(), it.key().second);
    }
}

TARNO_TEST_MAIN(Tst_Shots)
#include "tst_shots.moc"
