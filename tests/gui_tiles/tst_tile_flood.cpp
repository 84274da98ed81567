// A switch tile tapped while the fake controller floods its address: the
// client goes back to the event loop between slices of telegrams, so each
// tap is taken during the flood and toggles from the last value applied.
#include "tile_test_support.h"

#include "gui/tiles/zt_gui_control_app_schalter.h"
#include "gui/tiles/zt_gui_operator_tiles.h"
#include "support/test_registry.h"

using namespace tiles_test;

namespace {
const ZT_Addr k_value_addr(1, 1, 1);
const QPoint k_in_button(120, 20); // the button of a 160 x 40 switch
} // namespace

class Tst_Tile_Flood : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_operator_tiles(); }
    void tap_during_flood();
};

void Tst_Tile_Flood::tap_during_flood()
{
    Tile_World world;
    world.add_addr(1, 1, 1, "Licht", 14, 0);
    Online online(&world.m_host);
    QVERIFY(online.start());
    ZT_GUI_Control r = tile_record(109, 160, 40);
    set_addr(r, 0, k_value_addr);
    set_param(r, 13, "0");
    set_param(r, 14, "1");
    set_param(r, 15, "0"); // toggle
    CZT_Gui_Control_App_Schalter tile(world.page(), r);
    tile.apply_properties();
    tile.show();
    online.m_watched = &tile;

    // Telegrams to the switch, 0 and 1 in turn; a tap is posted every 1500.
    constexpr int k_count = 16000;
    constexpr int k_taps = 10;
    int applied = 0;
    int last_value = -1;
    QList<int> at_press;      // telegrams applied when a tap was taken
    QList<int> value_at_press; // the last value applied then
    struct Press_Watch : QObject {
        std::function<void()> on_press;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                on_press();
            return false;
        }
    } watch;
    watch.on_press = [&] {
        at_press << applied;
        value_at_press << last_value;
    };
    tile.installEventFilter(&watch);
    connect(&online.m_client, qOverload<ZT_Addr_Tgm>(&CZT_Forgel_Network_Client::onDataReadClient), this,
            [&](ZT_Addr_Tgm t) {
                last_value = t.m_data[0];
                if (++applied % 1500 == 0 && applied / 1500 <= k_taps) {
                    const QPoint g = tile.mapToGlobal(k_in_button);
                    QCoreApplication::postEvent(&tile, new QMouseEvent(QEvent::MouseButtonPress, k_in_button, g,
                                                                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
                    QCoreApplication::postEvent(&tile, new QMouseEvent(QEvent::MouseButtonRelease, k_in_button, g,
                                                                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
                }
            });
    QByteArray flood;
    for (int i = 0; i < k_count; ++i)
        flood += online.m_fake.frame(13, tt::Fake_Controller::telegram(1, 1, 1, QByteArray(1, char(i % 2)), 2, 14));
    online.m_fake.send_raw(flood);
    online.m_fake.push();
    QTRY_COMPARE_WITH_TIMEOUT(applied, k_count, 30000);
    QCOMPARE(at_press.size(), k_taps);
    // Each tap came within two slices of its posting, well before the end: a
    // slice may end on the very telegram that posted it, and a socket
    // notification of the same loop turn may run one more slice first.
    for (int i = 0; i < k_taps; ++i) {
        QVERIFY2(at_press[i] >= 1500 * (i + 1) && at_press[i] <= 1500 * (i + 1) + 2 * 512,
                 qPrintable(QString::number(at_press[i])));
        QVERIFY(value_at_press[i] == 0 || value_at_press[i] == 1);
    }
    QList<int> expected;
    for (int v : value_at_press)
        expected << (v ? 0 : 1);
    QCOMPARE(online.writes_to(k_value_addr), expected);
    // The flood's last value shows.
    QCOMPARE(tile.m_is_on, (k_count - 1) % 2 == 1);
}

TARNO_TEST_MAIN(Tst_Tile_Flood)
#include "tst_tile_flood.moc"
