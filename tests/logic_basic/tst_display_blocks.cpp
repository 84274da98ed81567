// Constant, display and comment blocks: sizes by pin pitch, the constant's
// value normalised before its Apply sends, display texts by format and
// address type (the checked format for hostile ones, text addresses read
// to 255 bytes), the width change found by a paint taken in it, once, and
// comments with line breaks; hostile minimum widths held to what a page
// draws, and such a block painted within its bound (timed: listed alone);
// each block's text drawn in its rectangle, edges included.
#include <QtTest>
#include <algorithm>
#include <cstdlib>

#include <QLineEdit>

#include "bit_test_util.h"
#include "gui/framework/zt_bounded_number.h"
#include "logic/basic/zt_logic_control_display.h"
#include "support/fake_controller.h"
#include "support/growth_timing.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

class Tst_Display_Blocks : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;
    std::unique_ptr<tt::Fake_Controller> m_fake;

    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    bool login();
    // A display block on 1/2/3 of the type, holding the value or text.
    CZT_Logic_Control_Label *display_on(int typ, double value, const QByteArray &text, const QString &format);

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void geometry_data();
    void geometry();
    void constant_apply_sends_points();
    void display_texts_data();
    void display_texts();
    void text_address_bounded();
    void width_change_in_paint();
    void hostile_widths_data();
    void hostile_widths();
    void text_areas_data();
    void text_areas();
};

void Tst_Display_Blocks::initTestCase()
{
    register_basic_logic_blocks();
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    m_w.reset(new Logic_Test_Window);
    m_w->resize(1100, 700);
    m_boxes.reset(new ot::Box_Watcher);
    g_settings->m_raster_on_logic = 0;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

void Tst_Display_Blocks::init()
{
    g_project_store->m_logic_pages.clear();
    g_project_store->m_addr_tree = ZT_Addr_Tree();
    m_w->form->sync_pages(false);
    QVERIFY(canvas());
}

void Tst_Display_Blocks::cleanupTestCase()
{
    if (g_network_client)
        g_network_client->close_connection();
    m_boxes.reset();
    m_w.reset();
    m_fake.reset();
}

bool Tst_Display_Blocks::login()
{
    m_fake.reset(new tt::Fake_Controller);
    return m_fake->listen() && bt::login(*m_fake, *m_w);
}

CZT_Logic_Control_Label *Tst_Display_Blocks::display_on(int typ, double value, const QByteArray &text,
                                                        const QString &format)
{
    ZT_Addr_Db *entry = g_project_store->m_addr_tree.add_addr_db(1, 2, 3);
    entry->m_data_typ = typ;
    if (typ == 15) {
        memset(entry->get_data(), 0, k_addr_data_size);
        memcpy(entry->get_data(), text.constData(), size_t(std::min<int>(text.size(), k_addr_data_size)));
    } else {
        entry->set_value(value);
    }
    ZT_LOGIC_Control r = bt::record(canvas(), 12, {format});
    r.m_list_io_input.resize(1);
    r.m_list_io_input[0].io = *entry;
    return static_cast<CZT_Logic_Control_Label *>(canvas()->create_logic_control(&r));
}

void Tst_Display_Blocks::geometry_data()
{
    // Sizes in pitches: width, height; -1 for "at least 100 px".
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("new constant") << 11 << "#0" << QStringList() << 6 << 1;
    QTest::newRow("constant no minimum") << 11 << "#0" << QStringList{"0", "0"} << 4 << 1;
    QTest::newRow("constant minimum abc") << 11 << "#0" << QStringList{"0", "abc"} << 4 << 1;
    QTest::newRow("constant minimum 12") << 11 << "#0" << QStringList{"0", "12"} << 12 << 1;
    QTest::newRow("new display") << 12 << "" << QStringList() << 10 << 1;
    QTest::newRow("display no minimum") << 12 << "" << QStringList{"%.1f", "0"} << 5 << 1;
    QTest::newRow("empty comment") << 10 << "" << QStringList() << -1 << 0;
}

void Tst_Display_Blocks::geometry()
{
    QFETCH(int, typ);
    QFETCH(QString, name);
    QFETCH(QStringList, values);
    QFETCH(int, width);
    QFETCH(int, height);
    ZT_LOGIC_Control r = bt::record(canvas(), typ, values);
    r.m_str_name = name.toUtf8();
    CZT_Logic_Control *b = canvas()->create_logic_control(&r);
    const int p = b->pitch();
    QVERIFY(p >= 16);
    if (width < 0) {
        QVERIFY(b->width() >= 100);
        QVERIFY(b->height() >= p);
        // Measured on the title and a line break: two lines.
        QVERIFY(b->height() >= 2 * QFontMetrics(QFont(QStringLiteral("Courier"), 8)).height());
        return;
    }
    QCOMPARE(b->width(), width * p);
    QCOMPARE(b->height(), height * p);
    QCOMPARE(b->output_rects().size() + b->input_rects().size(), 1);
}

void Tst_Display_Blocks::constant_apply_sends_points()
{
    QVERIFY(login());
    CZT_Logic_Control *b = canvas()->create_new_block(11, 40, 40);
    tt::Fake_Controller::pump(100);
    m_fake->clear_received();
    bool name_disabled = false;
    m_boxes->dialog_handler = [&](QWidget *w) {
        auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
        if (!dlg)
            return false;
        name_disabled = !dlg->findChild<QWidget *>(QStringLiteral("m_Edit_name"))->isEnabled();
        qobject_cast<QLineEdit *>(dlg->editor_of(0))->setText(QStringLiteral("1,5"));
        bt::button(dlg, "m_pushButton_Apply")->click();
        bt::button(dlg, "m_pushButton_Ok")->click();
        return true;
    };
    b->show_properties();
    m_boxes->dialog_handler = nullptr;
    QVERIFY(name_disabled);
    QCOMPARE(b->param_value(0), QStringLiteral("1.5"));
    QCOMPARE(QString::fromUtf8(b->record().m_str_name), QStringLiteral("#1.5"));
    QVERIFY(m_fake->wait_for_message(523));
    tt::Fake_Controller::pump(200);
    // Apply's record already carries the point.
    const QByteArray payload = m_fake->received(523).value(0).payload;
    const ZT_LOGIC_Control got(payload.left(payload.indexOf('\0')));
    QCOMPARE(QString::fromUtf8(got.m_list_param.value(0).m_str_value), QStringLiteral("1.5"));
    QCOMPARE(QString::fromUtf8(got.m_str_name), QStringLiteral("#1.5"));
    g_network_client->close_connection();
}

void Tst_Display_Blocks::display_texts_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");
    QTest::newRow("21.456 %.1f") << 9 << 21.456 << QByteArray() << "%.1f" << "21.5";
    QTest::newRow("3 no format") << 9 << 3.0 << QByteArray() << "" << "3";
    QTest::newRow("0.1 no percent") << 9 << 0.1 << QByteArray() << "Wert" << "0.1";
    QTest::newRow("Temp %s on text") << 15 << 0.0 << QByteArray("warm") << "Temp %s" << "Temp warm";
    QTest::newRow("%.1f on text") << 15 << 0.0 << QByteArray("warm") << "%.1f" << "%.1fwarm";
    QTest::newRow("text no format") << 15 << 0.0 << QByteArray("warm") << "" << "warm";
    QTest::newRow("%s on number") << 9 << 2.5 << QByteArray() << "%s" << "2.5";
    QTest::newRow("%n") << 9 << 2.5 << QByteArray() << "%n" << "2.5";
    QTest::newRow("%d%d") << 9 << 2.5 << QByteArray() << "%d%d" << "2.5";
    QTest::newRow("%5.2f %%") << 9 << 2.5 << QByteArray() << "%5.2f %%" << " 2.50 %";
    QTest::newRow("%lf") << 9 << 2.5 << QByteArray() << "%lf" << "2.500000";
    QTest::newRow("300 characters") << 9 << 2.5 << QByteArray() << QString(300, QLatin1Char('x')) + "%.1f"
                                    << QString(300, QLatin1Char('x')) + "2.5";
}

void Tst_Display_Blocks::display_texts()
{
    QFETCH(int, typ);
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QFETCH(QString, format);
    QFETCH(QString, shown);
    CZT_Logic_Control_Label *b = display_on(typ, value, text, format);
    QCOMPARE(b->display_text(), shown);
    QVERIFY(b->width() >= 5 * b->pitch());
}

void Tst_Display_Blocks::text_address_bounded()
{
    // 255 non-zero bytes: the text stops at the entry's end.
    CZT_Logic_Control_Label *b = display_on(15, 0, QByteArray(k_addr_data_size, 'a'), QString());
    QCOMPARE(b->display_text(), QString(k_addr_data_size, QLatin1Char('a')));
    // No address linked: nothing shown, the minimum size kept.
    CZT_Logic_Control *unlinked = canvas()->create_new_block(12, 40, 200);
    QCOMPARE(static_cast<CZT_Logic_Control_Label *>(unlinked)->display_text(), QString());
    QCOMPARE(unlinked->width(), 10 * unlinked->pitch());
}

void Tst_Display_Blocks::width_change_in_paint()
{
    CZT_Logic_Control_Label *b = display_on(9, 1.0, QByteArray(), QStringLiteral("%.1f"));
    b->set_param_value(1, QStringLiteral("0"));
    b->relayout();
    const int narrow = b->width();
    ZT_Addr_Db *entry = g_project_store->m_addr_tree.find_addr_db(1, 2, 3);
    entry->set_value(12345678.0);
    const auto paint = [b] {
        QPixmap pm(b->size());
        b->render(&pm);
    };
    paint();
    // The paint finds the new text and lays the block out in it.
    QCOMPARE(b->display_text(), QStringLiteral("12345678.0"));
    const int wide = b->width();
    QVERIFY(wide > narrow);
    // The next paint finds the text unchanged: no further relayout.
    paint();
    QCOMPARE(b->width(), wide);
    QCoreApplication::processEvents();
    QCOMPARE(b->width(), wide);
    // The same in a repaint of the shown page.
    b->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QVERIFY(b->isVisible());
    entry->set_value(1.0);
    b->update();
    QTRY_COMPARE(b->display_text(), QStringLiteral("1.0"));
    QCOMPARE(b->width(), narrow);
}

namespace {

// What a block's paint may cost against a plain paint of its area.
constexpr double k_max_paint_ratio = 4;

} // namespace

void Tst_Display_Blocks::hostile_widths_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("values");
    const QString nines = QStringLiteral("99999999999999999999");
    QTest::newRow("constant 20 nines") << 11 << QStringList{"0", nines};
    QTest::newRow("constant 4294967296") << 11 << QStringList{"0", "4294967296"};
    QTest::newRow("display 20 nines") << 12 << QStringList{"%.1f", nines};
    QTest::newRow("display 4294967296") << 12 << QStringList{"%.1f", "4294967296"};
    QTest::newRow("comment 20 nines") << 10 << QStringList{nines};
    QTest::newRow("comment 4294967296") << 10 << QStringList{"4294967296"};
    QTest::newRow("constant of a long value") << 11 << QStringList{QString(12000, QLatin1Char('7')), "0"};
}

void Tst_Display_Blocks::hostile_widths()
{
    QFETCH(int, typ);
    QFETCH(QStringList, values);
    ZT_LOGIC_Control r = bt::record(canvas(), typ, values);
    r.m_str_name = typ == 11 ? ("#" + values[0]).toUtf8() : QByteArray("Notiz");
    CZT_Logic_Control *b = canvas()->create_logic_control(&r);
    QVERIFY(b);
    // As wide as a page can draw, no wider; the stored text stays.
    QCOMPARE(b->width(), int(k_zt_max_pixels));
    QCOMPARE(b->record().m_list_param.value(values.size() - 1).m_str_value, values.last().toUtf8());
    // The whole block painted at the cost of filling its area with a frame
    // and its texts drawn once, the two taken in turn (a busy machine
    // stretches both alike): a paint that loops over a hostile number or
    // draws beyond its area costs many times that.
    QPixmap pm(b->size());
    QPixmap plain_pm(b->size());
    const QString texts = QString::fromUtf8(r.m_str_name) + QLatin1Char(' ') + values.join(QLatin1Char(' '));
    auto plain = [&plain_pm, &texts, b] {
        QPainter p(&plain_pm);
        p.setFont(b->font());
        p.fillRect(plain_pm.rect(), Qt::white);
        p.drawRect(plain_pm.rect().adjusted(0, 0, -1, -1));
        p.drawText(plain_pm.rect(), Qt::AlignLeft | Qt::AlignVCenter, texts);
    };
    const double ratio = tt::cost_ratio([&] { b->render(&pm); }, plain, k_max_paint_ratio);
    qInfo("paint against a plain one: %.2f", ratio);
    QVERIFY2(ratio <= k_max_paint_ratio, qPrintable(QString::number(ratio)));
    // Its start, to look at.
    QVERIFY(b->grab(QRect(0, 0, 320, b->height()))
                .save(tarno_test::shot_path(QStringLiteral("display_blocks"), QStringLiteral("%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))))));
}

void Tst_Display_Blocks::text_areas_data()
{
    // The text's rectangle, its edges included: x from x0 to the width
    // less one less right, y from 0 to the height less one; -1 for x0 or
    // right is one pitch.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("align");
    QTest::newRow("constant, left") << 11 << "#12.5" << 4 << -1 << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("display, right") << 12 << "" << -1 << 5 << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("comment, centred") << 10 << "Licht Flur" << -1 << -1 << int(Qt::AlignCenter);
}

// Each block draws its text in its own rectangle, edges included: the text
// drawn there alone, in the blocks' font resolved for the block's screen,
// covers the same pixels in the block's picture.
void Tst_Display_Blocks::text_areas()
{
    QFETCH(int, typ);
    QFETCH(QString, name);
    QFETCH(int, x0);
    QFETCH(int, right);
    QFETCH(int, align);
    CZT_Logic_Control *b = nullptr;
    QString text = name;
    if (typ == 12) {
        CZT_Logic_Control_Label *display = display_on(9, 21.456, QByteArray(), QStringLiteral("%.1f"));
        text = QStringLiteral("21.5");
        QCOMPARE(display->display_text(), text);
        b = display;
    } else {
        ZT_LOGIC_Control r = bt::record(canvas(), typ, typ == 10 ? QStringList{"12"} : QStringList{"12.5"});
        r.m_str_name = name.toUtf8();
        b = canvas()->create_logic_control(&r);
    }
    QVERIFY(b);
    b->show();
    QCoreApplication::processEvents();
    const int p = b->pitch();
    const QRect area(QPoint(x0 < 0 ? p : x0, 0), QPoint(b->width() - 1 - (right < 0 ? p : right), b->height() - 1));
    QImage ink(b->size(), QImage::Format_ARGB32);
    ink.setDotsPerMeterX(qRound(b->logicalDpiX() / 0.0254));
    ink.setDotsPerMeterY(qRound(b->logicalDpiY() / 0.0254));
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(QFont(zt_logic_display_font(), b));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawText(area, align, text);
    }
    const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    shown.save(tarno_test::shot_path(QStringLiteral("text_areas"), QStringLiteral("text_area_%1.png").arg(typ)));
    // The inked rows of the text alone.
    int top = ink.height(), bottom = -1, left = ink.width(), last = -1;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(ink.pixel(x, y)) > 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                last = std::max(last, x);
            }
    QVERIFY(last > left + 10);
    // Each column's darkness over those rows, in the text alone and in the
    // block's picture (against the body's colour, the lightest pixel of the
    // rectangle there): the text lies where the two agree best, the picture
    // moved by no pixel.
    int background = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            background = std::max(background, qGray(shown.pixel(x, y)));
    QVERIFY(background > 128);
    const auto ink_at = [&](int x) {
        int sum = 0;
        if (x >= 0 && x < ink.width())
            for (int y = top; y <= bottom; ++y)
                sum += qAlpha(ink.pixel(x, y)) * background / 255;
        return sum;
    };
    const auto shown_at = [&](int x) {
        int sum = 0;
        if (x >= 0 && x < shown.width())
            for (int y = top; y <= bottom; ++y)
                sum += std::max(0, background - qGray(shown.pixel(x, y)));
        return sum;
    };
    long long best = -1;
    int best_shift = 99;
    for (int shift = -3; shift <= 3; ++shift) {
        long long miss = 0;
        for (int x = left - 4; x <= last + 4; ++x)
            miss += std::abs(ink_at(x) - shown_at(x + shift));
        if (best < 0 || miss < best) {
            best = miss;
            best_shift = shift;
        }
    }
    QCOMPARE(best_shift, 0);
}

TARNO_TEST_MAIN(Tst_Display_Blocks)
#include "tst_display_blocks.moc"
