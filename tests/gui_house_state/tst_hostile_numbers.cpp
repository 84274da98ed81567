// Every visual control type of the type table, built from hostile parameter
// texts and fed hostile telegram values: pressed, held, released, hidden
// and painted. The sanitizer build stops on any undefined conversion; no
// paint hangs on a number (a loop over a huge range).
#include "house_state_test_support.h"

#include <QTimer>
#include <cfloat>
#include <climits>
#include <cmath>
#include <ctime>

#include "support/growth_timing.h"
#include "support/test_registry.h"

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_control_popup_button.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "gui/framework/zt_gui_popup_iface.h"
#include "gui/framework/zt_logic_link.h"
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel_slider.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "gui/tiles/zt_gui_page_target_menu.h"
#include "model/zt_gui_types.h"

using namespace house_state_test;

namespace {

const int k_links = 40;
// A logic block that every tile taking its GUID links to: hostile
// parameters, its pins on the hostile addresses.
const QByteArray k_hostile_block = "{hostile-block}";
// A paint's processor time that only a hang or a loop over a hostile range
// reaches (the slowest hostile paint of the sanitizer build takes about a
// tenth of it on a busy machine).
const qint64 k_hang_ms = 3000;

QList<QByteArray> block_texts()
{
    return {"nan", "inf", "-inf", "1e308", "-1e9", "99999999999999", "", "2147483647", "-2147483648", "255"};
}

// The texts of the rounds; the block's GUID links the house-state tiles,
// once for each turn of the block's parameters.
QList<QByteArray> hostile_texts()
{
    QList<QByteArray> out = {"nan", "inf", "-inf", "1e308", "-1e9", "99999999999999", "", QByteArray(64 * 1024, '7')};
    for (int turn = 0; turn < 5; ++turn)
        out.append("{hostile-block}");
    return out;
}

// A 601 for the block's key with that suffix, hostile numbers in 2,000
// fields.
QByteArray hostile_reply(const QByteArray &suffix)
{
    QByteArray out = "{hostile-block}" + suffix + ";";
    const QList<QByteArray> bt = block_texts();
    for (int i = 0; i < 2000; ++i)
        out += bt[i % bt.size()] + '#';
    return out;
}

QList<double> hostile_values()
{
    return {INFINITY, -INFINITY, NAN, 1e38, -1e38, DBL_MAX, -DBL_MAX};
}

ZT_Addr link_addr(int i)
{
    return ZT_Addr(7, i / 200, 1 + i % 200);
}

} // namespace

class Tst_Hostile_Numbers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void walk_data();
    void walk();

private:
    // Sets every linked entry (EIS type typ) to the value and hands the
    // control one telegram per link.
    void feed(CZT_Gui_Control *c, int typ, double value, bool is_signed);
    // Paints the control and its shown popups; the slowest paint in ms.
    qint64 paint(CZT_Gui_Control *c);
    void gestures(CZT_Gui_Control *c);

    std::unique_ptr<Tile_World> m_world;
    std::unique_ptr<Notices> m_notices;
    QTimer m_closer;
    int m_closed = 0;
};

void Tst_Hostile_Numbers::initTestCase()
{
    // Media and network warnings about the hostile texts (one of 64 KB) say
    // nothing here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type == QtFatalMsg)
            abort();
        (void)msg;
    });
    register_operator_tiles();
    register_house_state_tiles();
    register_classic_controls();
    m_world.reset(new Tile_World);
    for (int i = 0; i < k_links; ++i) {
        const ZT_Addr a = link_addr(i);
        m_world->add_addr(a.hg, a.mg, a.ug, "Feindlich", 17);
    }
    ZT_LOGIC_Control b;
    b.m_typ = 923;
    b.m_str_guid = k_hostile_block;
    const QList<QByteArray> bt = block_texts();
    for (int i = 0; i < 64; ++i) {
        ZT_LOGIC_Control::_param p;
        p.m_str_value = bt[i % bt.size()];
        b.m_list_param.append(p);
    }
    for (int i = 0; i < k_links; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(link_addr(i));
        b.m_list_io_input.append(io);
        b.m_list_io_output.append(io);
    }
    add_logic_page(*m_world, "{hostile-logic}", {b});
    m_notices.reset(new Notices);
    set_classic_notice_runner([](CZT_Gui_Control *, const QString &) {});
    set_popup_notice_runner([](CZT_Gui_Control *, const QString &) {});
    set_popup_link_runner([](QMenu *) { return -1; });
    set_logic_link_runner([](QMenu *) { return QString(); });
    set_page_target_runner([](QMenu *) { return QString(); });
    set_page_dialog_runner([](QDialog *) { return 0; });
    // Anything modal that a tap opens is closed again at once.
    m_closer.setInterval(0);
    connect(&m_closer, &QTimer::timeout, this, [this]() {
        if (QWidget *w = QApplication::activeModalWidget()) {
            w->close();
            ++m_closed;
        }
        if (QWidget *w = QApplication::activePopupWidget()) {
            w->close();
            ++m_closed;
        }
    });
    m_closer.start();
}

void Tst_Hostile_Numbers::cleanupTestCase()
{
    m_closer.stop();
    set_classic_notice_runner(nullptr);
    set_popup_notice_runner(nullptr);
    set_popup_link_runner(nullptr);
    set_logic_link_runner(nullptr);
    set_page_target_runner(nullptr);
    set_page_dialog_runner(nullptr);
    m_notices.reset();
    m_world.reset();
}

void Tst_Hostile_Numbers::cleanup()
{
    m_world->m_host.m_app = true;
    g_app_mode = true;
    m_world->page()->m_page.m_page_orientation = 0;
}

void Tst_Hostile_Numbers::walk_data()
{
    QTest::addColumn<int>("id");
    int n = 0;
    const ZT_Gui_Type *rows = gui_types(&n);
    for (int i = 0; i < n; ++i)
        if (rows[i].maker)
            QTest::newRow(QByteArray::number(rows[i].id).constData()) << rows[i].id;
}

void Tst_Hostile_Numbers::feed(CZT_Gui_Control *c, int typ, double value, bool is_signed)
{
    for (int i = 0; i < k_links; ++i) {
        ZT_Addr_Db *e = m_world->m_store->m_addr_tree.find_addr_db(link_addr(i));
        e->m_data_typ = typ;
        e->m_data_signed = is_signed ? 1 : 0;
        e->set_value(value);
    }
    for (int i = 0; i < k_links; ++i) {
        ZT_Addr_Tgm tgm;
        tgm.m_cmd = ZT_TGM_CMD_WRITE;
        tgm.m_addr_group = link_addr(i);
        c->on_telegram(tgm);
    }
}

qint64 Tst_Hostile_Numbers::paint(CZT_Gui_Control *c)
{
    qint64 slowest = 0;
    // The paint's processor time, the best of up to three while over the
    // hang bound.
    auto one = [&slowest](QWidget *w) {
        QPixmap pm(w->size().boundedTo(QSize(2000, 2000)).expandedTo(QSize(1, 1)));
        slowest = qMax(slowest, tt::run_ms_within([&](int) { w->render(&pm); }, 0, k_hang_ms));
    };
    one(c);
    for (ZT_Gui_Popup_Iface *p : c->m_list_popups)
        if (p->popup_widget() && p->popup_widget()->isVisible())
            one(p->popup_widget());
    return slowest;
}

void Tst_Hostile_Numbers::gestures(CZT_Gui_Control *c)
{
    const QPoint centre = c->rect().center();
    const QPoint corner(4, 4);
    for (const QPoint &at : {centre, corner}) {
        press(c, at);
        for (int i = 0; i < 12; ++i)
            c->tick(100);
        release(c, at);
    }
    for (ZT_Gui_Popup_Iface *p : c->m_list_popups) {
        QWidget *w = p->popup_widget();
        if (!w || !w->isVisible())
            continue;
        const QPoint in = w->rect().center();
        press(w, in);
        for (int i = 0; i < 12; ++i)
            c->tick(100);
        release(w, in);
        press(w, in);
        c->tick(100);
        w->hide();
        for (int i = 0; i < 5; ++i)
            c->tick(100);
    }
    press(c, centre);
    c->tick(100);
    c->hide();
    for (int i = 0; i < 5; ++i)
        c->tick(300);
    c->show();
}

void Tst_Hostile_Numbers::walk()
{
    QFETCH(int, id);
    const QList<QByteArray> texts = hostile_texts();
    const QList<double> values = hostile_values();
    qint64 slowest = 0;
    QString slow_at;
    auto note = [&slowest, &slow_at](qint64 ms, const QString &where) {
        if (ms > slowest) {
            slowest = ms;
            slow_at = where;
        }
    };
    for (int round = 0; round <= texts.size(); ++round) {
        const QString text_name = round == 0 ? QStringLiteral("defaults") : QString::fromLatin1(texts[round - 1].left(16));
        // Round 0 keeps the declared defaults and gets every value; the others
        // hold one hostile text in every parameter.
        // The block's parameters turn by two texts each round.
        const QList<QByteArray> bt = block_texts();
        QVector<ZT_LOGIC_Control::_param> &bp = m_world->m_store->m_logic_pages.last().m_list_control.first().m_list_param;
        for (int i = 0; i < bp.size(); ++i)
            bp[i].m_str_value = bt[(i + 2 * round) % bt.size()];
        // Every other round plays in the engineering window, every third on
        // a portrait page.
        const bool workbench = round % 2 == 1;
        m_world->m_host.m_app = !workbench;
        g_app_mode = !workbench;
        m_world->page()->m_page.m_page_orientation = round % 3 == 2 ? 1 : 0;
        ZT_GUI_Control r = tile_record(id, 240, 160);
        if (round > 0)
            for (int p = 0; p < 64; ++p)
                set_param(r, p, texts[round - 1]);
        for (int i = 0; i < k_links; ++i)
            set_addr(r, i, link_addr(i));
        std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(id)(m_world->page(), r));
        QVERIFY(c);
        c->apply_properties();
        c->setGeometry(10, 10, 240, 160);
        c->show();
        note(paint(c.get()), text_name);
        if (round == 0) {
            for (double v : values) {
                feed(c.get(), 17, v, true);
                note(paint(c.get()), QStringLiteral("value %1").arg(v));
            }
            const struct {
                int typ;
                double value;
                bool is_signed;
            } extremes[] = {{9, FLT_MAX, true},      {9, -FLT_MAX, true}, {11, double(INT_MIN), true},
                            {11, 4294967295.0, false}, {16, 9.2e18, true},  {14, -128, true},
                            {10, 65535, false},        {5, -671088.64, true}};
            for (const auto &x : extremes) {
                feed(c.get(), x.typ, x.value, x.is_signed);
                note(paint(c.get()), QStringLiteral("EIS %1 value %2").arg(x.typ).arg(x.value));
            }
        } else {
            feed(c.get(), 17, values[(round - 1) % values.size()], true);
        }
        for (const char *suffix : {"", "_hs", "_c", "_f"}) {
            QByteArray reply = hostile_reply(suffix);
            CZT_Network_Msg m{};
            m.id = 601;
            m.size = uint32_t(reply.size());
            c->on_message(&m, reinterpret_cast<unsigned char *>(reply.data()));
        }
        note(paint(c.get()), text_name + QStringLiteral(" after a 601"));
        gestures(c.get());
        note(paint(c.get()), text_name + QStringLiteral(" after the gestures"));
        c->hide();
        for (int i = 0; i < 30; ++i)
            c->tick(100);
    }
    QVERIFY2(slowest < k_hang_ms, qPrintable(QStringLiteral("slowest paint %1 ms (%2)").arg(slowest).arg(slow_at)));
}

TARNO_TEST_MAIN(Tst_Hostile_Numbers)
#include "tst_hostile_numbers.moc"
