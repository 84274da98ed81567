// The KNX interface page against the fake controller: the interface types,
// the status of 114 and 116, the gateway list both ways between record and
// table, the status requests on show and on the form's poll, the record
// cycle (110, then 112) and its screenshots.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "hardware/fieldbus/zt_hw_settings_knx.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "settings_records/zt_settings_knx.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "ui_zt_hw_settings_knx.h"

using namespace zt_knx;

namespace {

// Builds one row of the gateway list. Fields not set here keep the defaults of ZT_KNX_Interface,
// so a test that depends on another field must set it itself. The port may lie outside the valid
// range: stored_values passes -1.
ZT_KNX_Interface gateway(const char *name, const char *ip, int port = 3671)
{
    ZT_KNX_Interface g;
    g.m_str_name = name;
    g.m_str_ip_addr = ip;
    g.m_port = port;
    return g;
}

} // namespace

class Tst_KNX : public QObject {
    Q_OBJECT
private:
    // Declared before the page, so it is destroyed after it. The page is made on this rig, and
    // cleanup() keeps the same order by hand.
    std::unique_ptr<HW_Test_Rig> m_rig;
    std::unique_ptr<CZT_HW_Settings_KNX> m_page;

    // A reference into the rig's store, not a copy: writing through it changes what the page will
    // load on its next show, as record_cycle does with one flag.
    ZT_Settings_KNX &record() const { return m_rig->store.m_settings_knx; }
    Ui::CZT_HW_Settings_KNX *ui() const { return m_page->form(); }
    QTreeWidget *tree() const { return m_page->tree(); }

    // The record (in use) into the store, then the page shown on the rig.
    void show_with(ZT_Settings_KNX r)
    {
        // The parameter is a copy, so the caller's record keeps its own flag. The record then
        // takes the way through serialize() and set_text(), which means the page sees what
        // survives the text form and not the fields as the test set them.
        r.m_use_it = 1;
        record().set_text(r.serialize());
        m_page = m_rig->show_page<CZT_HW_Settings_KNX>();
    }
    QStringList column(int c) const { return hw_column_texts(tree(), c); }

private slots:
    void init()
    {
        // QtTest runs init() and cleanup() around each data row as well, so message counts, store
        // and host calls of one row cannot leak into the next.
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
    }
    void cleanup()
    {
        m_page.reset();
        m_rig.reset();
    }

    // Every frame of the form a raised styled panel.
    void form_frames()
    {
        show_with(ZT_Settings_KNX());
        QStringList frames;
        // findChildren also returns classes derived from QFrame, such as QLabel or the tree.
        // Comparing the meta object keeps plain frames; a frame with another shape or shadow
        // appears with " flat" behind its name, so the failed comparison names it.
        for (const QFrame *f : m_page->findChildren<QFrame *>())
            if (f->metaObject() == &QFrame::staticMetaObject)
                frames << f->objectName() + (f->frameShape() == QFrame::StyledPanel && f->frameShadow() == QFrame::Raised
                                                 ? QString()
                                                 : QStringLiteral(" flat"));
        frames.sort();
        QCOMPARE(frames, (QStringList{"frame", "m_frame_bg", "m_frame_bg_knx_onboard"}));
    }

    void interface_types_data()
    {
        // The columns give the combo box index, whether the port name field is visible, whether
        // the gateway box is enabled, and the onboard flag that an edited page writes for that
        // type.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("port_field");
        QTest::addColumn<bool>("gateway_box");
        QTest::addColumn<int>("onboard");
        QTest::newRow("onboard") << 0 << false << false << 1;
        QTest::newRow("stick") << 1 << false << false << 1;
        QTest::newRow("knxd") << 2 << false << false << 0;
        QTest::newRow("ip gateway") << 3 << false << true << 0;
        QTest::newRow("manual") << 4 << true << false << 1;
    }
    void interface_types()
    {
        QFETCH(int, index);
        QFETCH(bool, port_field);
        QFETCH(bool, gateway_box);
        QFETCH(int, onboard);
        ZT_Settings_KNX r;
        r.m_comm_port_typ = index;
        // 7 is a value the page does not write for the types tested here (they give 0 or 1). If it
        // is still there after leaving, the page has not touched the field.
        r.m_use_knx_onboard = 7;
        r.m_str_com_port = "/dev/knx9";
        show_with(r);
        // Loading a type marks nothing.
        QVERIFY(!m_page->is_modified());
        QVERIFY(!m_rig->host.modified_calls.contains(true));
        QCOMPARE(ui()->m_comboBox_comm_typ->currentIndex(), index);
        // isVisible() is true only when the parents are shown too, so this check needs the page on
        // screen, which show_with() has done.
        QCOMPARE(ui()->m_lineEdit_comm_port->isVisible(), port_field);
        QCOMPARE(ui()->IP_Gateway_Box->isEnabled(), gateway_box);
        QVERIFY(m_rig->leave(m_page.get()));
        // Left without an edit, the record stays as stored.
        QCOMPARE(record().m_use_knx_onboard, 7);
        // An edit writes the flag of the type.
        m_page->show();
        // show_with() stored the flag as 1, so the click is a real change and leaving now writes
        // the record. For example "knxd", index 2, turns the 7 into 0.
        ui()->m_checkbox_useit->click();
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(record().m_use_knx_onboard, onboard);
        // The port name stays whatever the type.
        QCOMPARE(record().m_str_com_port, QByteArray("/dev/knx9"));
        // Indexes outside the list: no selection (-1) counts as onboard, an index past the last
        // type (5) does not.
        QCOMPARE(use_onboard(-1), 1);
        QCOMPARE(use_onboard(5), 0);
    }

    void port_status_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("shown");
        const QString red = QStringLiteral("background-color: red;");
        const QString green = QStringLiteral("background-color: green;");
        const QString before = QStringLiteral("vorher");
        // With three fields green needs both a port flag of 1 and sends above 0: "1;0;5" is red
        // because nothing was sent, "0;7;5" because the port is down.
        QTest::newRow("no sends") << 0 << QByteArray("1;0;5") << red << "Commport: OK (S:0 / R:5)";
        QTest::newRow("ok") << 0 << QByteArray("1;7;5") << green << "Commport: OK (S:7 / R:5)";
        QTest::newRow("port down") << 0 << QByteArray("0;7;5") << red << "Commport: ERR (S:7 / R:5)";
        // A fourth field changes the text to the S/R/E form and takes over the colour: E 0 is
        // green, E 2 is red. The port flag then decides only between OK and ERR, so "0;7;5;0"
        // reads ERR on green.
        QTest::newRow("no errors") << 1 << QByteArray("1;7;5;0") << green << "Commport: OK (S:7/R:5/E:0)";
        QTest::newRow("errors") << 0 << QByteArray("1;7;5;2") << red << "Commport: OK (S:7/R:5/E:2)";
        QTest::newRow("errors, port down") << 4 << QByteArray("0;7;5;0") << green << "Commport: ERR (S:7/R:5/E:0)";
        QTest::newRow("fifth field") << 0 << QByteArray("1;7;5;0;9") << green << "Commport: OK (S:7/R:5/E:0)";
        // Fields that are not numbers count as 0, which gives ERR, S 0 and R 0. Fewer than three
        // fields leave the label alone.
        QTest::newRow("no numbers") << 0 << QByteArray("x;y;z") << red << "Commport: ERR (S:0 / R:0)";
        QTest::newRow("two fields") << 0 << QByteArray("1;7") << QString() << before;
        // Type 2 leaves the label to the gateway status (116), so 114 changes nothing. Type 3 does
        // react, by putting the label back to dashes without a colour.
        QTest::newRow("knxd ignores") << 2 << QByteArray("1;7;5") << QString() << before;
        QTest::newRow("ip gateway resets") << 3 << QByteArray("1;7;5") << "background-color: none;" << "------";
    }
    void port_status()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, text);
        QFETCH(QString, style);
        QFETCH(QString, shown);
        ZT_Settings_KNX r;
        r.m_comm_port_typ = type;
        show_with(r);
        // A known text set before the message tells "label not touched" apart from "label
        // written": the rows that expect no change look for this word and an empty style.
        ui()->m_label_status->setText(QStringLiteral("vorher"));
        QVERIFY(m_rig->receive(114, hw_text0(text)));
        QCOMPARE(ui()->m_label_status->text(), shown);
        QCOMPARE(ui()->m_label_status->styleSheet(), style);
    }

    void gateway_status()
    {
        ZT_Settings_KNX r;
        r.m_comm_port_typ = 2;
        // A and C share one address, B writes the same address with leading zeros. The status is
        // matched by the address as text, so one message fills A and C and leaves B empty.
        r.m_list_ip = {gateway("A", "192.168.1.123"), gateway("B", "192.168.001.123"), gateway("C", "192.168.1.123")};
        show_with(r);
        QLabel *label = ui()->m_label_status;
        // The controller's fields are shown as they stand, never as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);

        QVERIFY(m_rig->receive(116, hw_text0("192.168.1.123;3;10;20")));
        QCOMPARE(column(col_status), (QStringList{"3 (10:20)", "", "3 (10:20)"}));
        QCOMPARE(tree()->topLevelItem(0)->background(col_status).color(), QColor(Qt::green));
        // The brush style is checked beside the colour because a cell without a background has
        // NoBrush, whatever its colour reads.
        QCOMPARE(tree()->topLevelItem(2)->background(col_status).style(), Qt::SolidPattern);
        QCOMPARE(tree()->topLevelItem(1)->background(col_status).style(), Qt::NoBrush);
        QCOMPARE(label->text(), QStringLiteral("3 (10:20)"));
        QCOMPARE(label->styleSheet(), QStringLiteral("background-color: green;"));

        QVERIFY(m_rig->receive(116, hw_text0("192.168.1.123;2;10;20")));
        QCOMPARE(column(col_status), (QStringList{"2 (10:20)", "", "2 (10:20)"}));
        // The first number after the address picks the colours: 3 gives a green cell and a green
        // label, 2 a gray cell and a red label. The other two numbers stand in the brackets.
        QCOMPARE(tree()->topLevelItem(0)->background(col_status).color(), QColor(Qt::gray));
        QCOMPARE(label->styleSheet(), QStringLiteral("background-color: red;"));

        // Fewer than four fields: ignored.
        QVERIFY(m_rig->receive(116, hw_text0("192.168.1.123;5")));
        QCOMPARE(column(col_status), (QStringList{"2 (10:20)", "", "2 (10:20)"}));
        QCOMPARE(label->text(), QStringLiteral("2 (10:20)"));

        // Another type: the rows follow, the label does not.
        ui()->m_comboBox_comm_typ->setCurrentIndex(0);
        // This time the spelling with zeros is sent, so row B gets "4 (1:2)" while A and C keep
        // their earlier text.
        QVERIFY(m_rig->receive(116, hw_text0("192.168.001.123;4;1;2")));
        QCOMPARE(column(col_status), (QStringList{"2 (10:20)", "4 (1:2)", "2 (10:20)"}));
        QCOMPARE(label->text(), QStringLiteral("2 (10:20)"));
        // A reload empties the column, the label keeps its text.
        QVERIFY(m_rig->receive(110, hw_text0(record().serialize())));
        QCOMPARE(column(col_status), (QStringList{"", "", ""}));
        QCOMPARE(label->text(), QStringLiteral("2 (10:20)"));
    }

    void status_requests()
    {
        CZT_Hardware_Main_Form form(nullptr, &m_rig->host);
        // The messages go to the form here and not to a single page, so the form has to pass them
        // on to the page that is shown.
        m_rig->target = [&form](CZT_Network_Msg *m, unsigned char *d) { form.on_message(m, d); };
        form.show();
        // The test counts the ticks: a slow settle must not let the form's
        // own second pass.
        form.stop_timer();
        form.show_page(10);
        QVERIFY(m_rig->settle());
        // Showing the page sends the first request itself, before a single tick.
        QCOMPARE(m_rig->fake.count(113), 1);
        // The form asks once in six ticks. Five ticks leave the count at 1, the sixth raises it to
        // 2; settle() before each count makes sure that a request on its way has arrived.
        for (int i = 0; i < 5; ++i)
            form.tick();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->fake.count(113), 1);
        form.tick();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->fake.count(113), 2);
        // Hidden: the poll asks nothing; unchanged, nothing is stored.
        form.show_page(0);
        // Twelve ticks are two full periods, so a poll that still ran for the hidden page would
        // show up as two more requests.
        for (int i = 0; i < 12; ++i)
            form.tick();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->fake.count(113), 2);
        QCOMPARE(m_rig->fake.count(110), 0);
        QCOMPARE(m_rig->fake.count(112), 0);
        form.hide();
    }

    void record_cycle()
    {
        ZT_Settings_KNX r;
        // The first gateway takes the default port 3671 of the helper, the second its own, so the
        // port column is checked with two different values.
        r.m_list_ip = {gateway("A", "10.0.0.1"), gateway("B", "10.0.0.2", 4000)};
        show_with(r);
        QCOMPARE(column(col_name), (QStringList{"A", "B"}));
        QCOMPARE(column(col_port), (QStringList{"3671", "4000"}));
        // No change: nothing goes out.
        QVERIFY(m_rig->leave(m_page.get()));
        QVERIFY(m_rig->sent_ids().isEmpty());

        // Written behind the page's back, straight into the store. After the edited page has been
        // left the flag is expected to be 0: the stored rows are those the page builds from its
        // table.
        record().m_list_ip[0].m_ignore_state_errors = 1;
        m_page->show();
        ui()->m_spinbox_sleeptime->setValue(25);
        ui()->m_comboBox_routing->setCurrentIndex(1);
        QVERIFY(m_page->is_modified());
        // A cell text that is no number is stored as port 0, which is checked further down.
        tree()->topLevelItem(1)->setText(col_port, QStringLiteral("abc"));
        // Without this wait the request from showing could arrive after clear_received() and end
        // up in the list of sent messages.
        QVERIFY(m_rig->settle()); // the show's 113
        m_rig->fake.clear_received();
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{110, 112}));
        // The payload is the record's text plus one zero byte, the same form that hw_text0() gives
        // the messages in the other direction.
        QCOMPARE(m_rig->fake.received(110).first().payload, record().serialize() + '\0');
        QCOMPARE(record().m_sleeptime, 25);
        QCOMPARE(record().m_ip_routing, 1);
        QCOMPARE(record().m_list_ip[1].m_port, 0);
        QCOMPARE(record().m_list_ip[0].m_ignore_state_errors, 0);
        // Not in Login/Play: it stays modified.
        QVERIFY(m_page->is_modified());

        // The controller's copy reloads the page, unmarked.
        m_page->show();
        // Cleared after show(), so the list holds only what the reload from the controller causes.
        m_rig->host.modified_calls.clear();
        ZT_Settings_KNX from;
        from.m_list_ip = {gateway("vom Controller", "10.0.0.9")};
        QVERIFY(m_rig->receive(110, hw_text0(from.serialize())));
        QCOMPARE(column(col_name), QStringList{"vom Controller"});
        QVERIFY(!m_page->is_modified());
        QVERIFY(!m_rig->host.modified_calls.contains(true));
    }

    void play_clears_mark()
    {
        show_with(ZT_Settings_KNX());
        // In this mode the click alone stores and sends: the page is not left, yet 110 and 112 go
        // out and the mark is gone afterwards.
        m_rig->host.m_play = true;
        ui()->m_checkbox_useit->click();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{110, 112}));
        QCOMPARE(record().m_use_it, 0);
        QVERIFY(!m_page->is_modified());
        QVERIFY(!ui()->m_frame_bg->isEnabled());
        m_page->set_online(true);
        QVERIFY(!m_page->isEnabled());
    }

    void emptied_ip_row()
    {
        ZT_Settings_KNX r;
        r.m_list_ip = {gateway("A", "10.0.0.1"), gateway("B", "10.0.0.2"), gateway("C", "10.0.0.3")};
        show_with(r);
        // Emptying the address colours the cell at once but does not stop the page from being
        // stored. Reading the record back drops that row and keeps C behind it, so the list goes
        // from three entries to two.
        tree()->topLevelItem(1)->setText(col_ip, QString());
        QCOMPARE(tree()->topLevelItem(1)->background(col_ip).color(), QColor(Qt::red));
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{110, 112}));
        // Read back as the controller would: the later row is kept.
        ZT_Settings_KNX back;
        back.set_text(record().serialize());
        QCOMPARE(back.m_list_ip.size(), 2);
        QCOMPARE(back.m_list_ip[1].m_str_name, QByteArray("C"));
        // Showing loads the rows anew from the record. Row 1 is now C, and its address cell must
        // not inherit the red of the former row 1.
        m_page->show();
        QCOMPARE(column(col_name), (QStringList{"A", "C"}));
        QCOMPARE(tree()->topLevelItem(1)->background(col_ip).style(), Qt::NoBrush);
    }

    void gateway_limit()
    {
        ZT_Settings_KNX r;
        // One below the limit: 63 rows, so the first click still adds row 64 (index 63) and the
        // second meets the limit. The temporary QByteArray lives until the end of the statement,
        // long enough for the pointer passed on.
        for (int i = 0; i < ZT_Settings_KNX::k_max_interfaces - 1; ++i)
            r.m_list_ip.append(gateway("G", QByteArray("10.0.0." + QByteArray::number(i)).constData()));
        // Type 3 is the one for which interface_types expects the gateway box to be enabled;
        // click() on a disabled button would do nothing.
        r.m_comm_port_typ = 3;
        show_with(r);
        ot::Box_Watcher boxes;
        ui()->m_toolButton_add_slave->click();
        QCOMPARE(tree()->topLevelItemCount(), 64);
        QCOMPARE(tree()->topLevelItem(63)->text(col_ip), QStringLiteral("192.168.1.123"));
        QVERIFY(boxes.texts.isEmpty());
        ui()->m_toolButton_add_slave->click();
        QCOMPARE(tree()->topLevelItemCount(), 64);
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Höchstens 64 Einträge.")});
        // Removing with nothing selected still marks the page.
        m_page->set_modified(false);
        tree()->clearSelection();
        ui()->m_toolButton_remove_slave->click();
        QCOMPARE(tree()->topLevelItemCount(), 64);
        QVERIFY(m_page->is_modified());
    }

    // Stored values beyond what the editors show go back as stored while
    // nothing is edited; an edited editor sends what it holds, within its
    // bound.
    void stored_values_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QByteArray>("addr");
        QTest::addColumn<int>("intern_ab");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("sent");
        // The address column shows which parts an edit may change. Typing the area turns
        // 300/300/300 into 255/300/300: line and device keep 300 although their spin boxes show
        // 255 as well.
        QTest::newRow("nothing edited") << QString() << QByteArray("300/300/300") << 0 << -1 << false;
        QTest::newRow("area typed") << QString("area") << QByteArray("255/300/300") << 0 << -1 << true;
        QTest::newRow("area and line typed") << QString("area line") << QByteArray("200/200/300") << 0 << -1 << true;
        QTest::newRow("device typed") << QString("device") << QByteArray("300/300/7") << 0 << -1 << true;
        QTest::newRow("internal typed") << QString("internal") << QByteArray("300/300/300") << 31 << -1 << true;
        QTest::newRow("port cell typed") << QString("port") << QByteArray("300/300/300") << 0 << 0 << true;
    }
    void stored_values()
    {
        QFETCH(QString, edit);
        QFETCH(QByteArray, addr);
        QFETCH(int, intern_ab);
        QFETCH(int, port);
        QFETCH(bool, sent);
        ZT_Settings_KNX r;
        // The values lie outside what the editors can hold: 300 is shown as 255, internal 0 as 1,
        // and type 7 has no item, so the index is -1.
        r.m_addr_src = ZT_Addr(300, 300, 300);
        r.m_intern_ab = 0;
        r.m_sleeptime = 40000;
        r.m_read_zykl = -5;
        r.m_comm_port_typ = 7;
        r.m_use_knx_onboard = 0; // as the page derives it for type 7
        r.m_ip_routing = 9;
        r.m_list_ip = {gateway("A", "192.168.1.123", -1)};
        show_with(r);
        const QByteArray before = record().serialize();
        // Area, line and device each take 0 to 255.
        QCOMPARE(ui()->m_phys_addr_hg->value(), 255);
        QCOMPARE(ui()->m_phys_addr_mg->value(), 255);
        QCOMPARE(ui()->m_spinbox_intern_ab->value(), 1);
        QCOMPARE(ui()->m_comboBox_comm_typ->currentIndex(), -1);
        // Typed over the whole text; the spin box takes no more than its range.
        auto type = [](QSpinBox *spin, const char *text) {
            // Selecting first makes the keys replace the old text. Without it the digits would be
            // added to a full "255" and refused.
            spin->selectAll();
            QTest::keyClicks(spin, QLatin1String(text));
        };
        if (edit == QLatin1String("area")) {
            type(ui()->m_phys_addr_hg, "255"); // what it shows, typed
        } else if (edit == QLatin1String("area line")) {
            type(ui()->m_phys_addr_hg, "200");
            type(ui()->m_phys_addr_mg, "200");
        } else if (edit == QLatin1String("device")) {
            type(ui()->m_phys_addr_ug, "7");
        } else if (edit == QLatin1String("internal")) {
            ui()->m_spinbox_intern_ab->stepBy(40); // 1 + 40, held at 31
        } else if (edit == QLatin1String("port")) {
            // "-1x" is not a number as a whole, so port 0 is expected and not the -1 with which it
            // begins.
            tree()->topLevelItem(0)->setText(col_port, QStringLiteral("-1x"));
        }
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(format_addr_text(record().m_addr_src, '/'), addr);
        QCOMPARE(record().m_intern_ab, intern_ab);
        // value(0) gives a default entry for an empty list, so a lost row fails the comparison and
        // does not read past the end.
        QCOMPARE(record().m_list_ip.value(0).m_port, port);
        // Untouched: as stored.
        QCOMPARE(record().m_sleeptime, 40000);
        QCOMPARE(record().m_read_zykl, -5);
        QCOMPARE(record().m_comm_port_typ, 7);
        QCOMPARE(record().m_ip_routing, 9);
        if (sent) {
            QCOMPARE(m_rig->sent_ids(), (QList<quint32>{110, 112}));
        } else {
            // The whole text is compared here, which also covers fields that the checks above do
            // not name.
            QCOMPARE(record().serialize(), before);
            QVERIFY(m_rig->sent_ids().isEmpty());
        }
    }

    // A port name longer than a line edit keeps by default goes back whole.
    void long_port_name()
    {
        ZT_Settings_KNX r;
        r.m_comm_port_typ = 4;
        // 5 characters of "/dev/" plus 65531 make 65536. QLineEdit keeps 32767 by default, so an
        // unchanged limit would cut the name and make the page look edited.
        r.m_str_com_port = QByteArray("/dev/").append(QByteArray(65531, 'k'));
        show_with(r);
        QCOMPARE(ui()->m_lineEdit_comm_port->text().size(), 65536);
        QVERIFY(m_rig->leave(m_page.get()));
        QCOMPARE(record().m_str_com_port.size(), 65536);
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    void shots()
    {
        for (const QString lang : {"de", "en", "ru"}) {
            // Set before the page is built, so its texts are created in this language; the object
            // stays alive until the screenshot is taken.
            tt::Scoped_Language language(lang);
            QVERIFY(language.ok());
            ZT_Settings_KNX r;
            r.m_use_it = 1;
            r.m_comm_port_typ = 3;
            r.m_list_ip = {gateway("Haus", "192.168.1.123"), gateway("Garage", "192.168.1.124")};
            record().set_text(r.serialize());
            CZT_HW_Settings_KNX page(nullptr, &m_rig->host);
            m_rig->route_to(&page);
            page.resize(686, 527);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            // The address is that of the first gateway, so the picture shows one row with a status
            // and one without.
            QVERIFY(m_rig->receive(116, hw_text0("192.168.1.123;3;10;20")));
            QVERIFY(ot::screenshot(&page, QStringLiteral("knx/knx_%1").arg(lang)));
            page.hide();
        }
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included after it.
TARNO_TEST_MAIN(Tst_KNX)
#include "tst_knx.moc"
