// The controller overview: requests 60 (show, connect, sixth tick,
// "Aktualisieren"), reply 61 per service row, the countdown back to "...",
// the I/O row that keeps its state; against the fake controller.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_main.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

namespace {

const QString k_red = QStringLiteral("background-color: red; border-style: outset; border-width: 1px; border-color: black;");
const QString k_green =
    QStringLiteral("background-color: rgb(34,177,76); border-style: outset; border-width: 1px; border-color: black;");

QByteArray reply(const char *text)
{
    return tt::Fake_Controller::text(QByteArray(text));
}

} // namespace

// Each case runs on a fresh rig and form from init(). Messages from the rig go straight to the
// overview page's on_message(), while requests travel to the fake controller and are counted
// there. A row's text is the observable state: "STOP" before the first show, "..." while an answer
// is awaited, then "RUN" or "STOP".
class Tst_Overview : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HW_Test_Rig> m_rig;
    std::unique_ptr<CZT_Hardware_Main_Form> m_form;
    // Owned by the form, except in countdown_back_to_pending(), where it points at a local page so
    // that label() and pending_count() read that one. init() sets it anew for the next case.
    CZT_HW_Settings_Main *m_page = nullptr;

    QLabel *label(const char *name) { return m_page->status_label(name); }
    // Of the 20 rows 18 can become pending: m_label_ixb and m_label_reserve keep their text, so a
    // full reset counts 18, not 20.
    int pending_count()
    {
        int n = 0;
        for (const auto &row : CZT_HW_Settings_Main::service_rows())
            n += label(row.label)->text() == QLatin1String("...");
        return n;
    }
    int requests()
    {
        // The requests must have arrived before they are counted. A failed settle gives -1, which
        // no expected count can match.
        return m_rig->settle() ? m_rig->fake.count(60) : -1;
    }

private slots:
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
        m_form.reset(new CZT_Hardware_Main_Form(nullptr, &m_rig->host));
        m_page = m_form->overview();
        CZT_HW_Settings_Main *page = m_page;
        // The lambda copies the page pointer instead of reading m_page later, so pointing m_page
        // at another page does not redirect messages by accident.
        m_rig->target = [page](CZT_Network_Msg *m, unsigned char *d) { page->on_message(m, d); };
    }
    void cleanup()
    {
        // The form was built with a pointer to the rig's host, so it has to go before the rig.
        m_form.reset();
        m_rig.reset();
    }

    void form_labels()
    {
        QCOMPARE(m_page->windowTitle(), QStringLiteral("Übersicht"));
        QCOMPARE(CZT_HW_Settings_Main::service_rows().size(), 20);
        for (const auto &row : CZT_HW_Settings_Main::service_rows()) {
            QLabel *l = label(row.label);
            QVERIFY2(l, row.label);
            QCOMPARE(l->text(), QStringLiteral("STOP"));
            QCOMPARE(l->styleSheet(), k_red);
        }
        QVERIFY(m_page->findChild<QPushButton *>(QStringLiteral("m_pushButton_update")));
    }

    void requests_60()
    {
        m_form->show(); // the overview is shown with the form
        QCOMPARE(requests(), 1);
        QCOMPARE(pending_count(), 18);
        QCOMPARE(m_page->countdown(), 10);
        m_form->on_connect(true);
        QCOMPARE(requests(), 2);
        m_page->findChild<QPushButton *>(QStringLiteral("m_pushButton_update"))->click();
        QCOMPARE(requests(), 3);
        // The poll comes with the sixth tick: requests 1 to 3 came from show, connect and button,
        // and these six ticks add exactly the fourth.
        for (int i = 0; i < 6; ++i)
            m_form->tick();
        QCOMPARE(requests(), 4);
        // Request 60 has no payload; its number alone is the question.
        QCOMPARE(m_rig->fake.received(60).at(0).header.size, 0u);
        // Hidden: no poll.
        m_form->show_page(29);
        for (int i = 0; i < 6; ++i)
            m_form->tick();
        QCOMPARE(requests(), 4);
    }

    void reply_lines()
    {
        struct C {
            const char *text;
            const char *knx;
        };
        // A line needs a known numeric id and a tab to count. "6\t" has the tab but no state and
        // gives STOP, while plain "6" is ignored. Only a capital R means RUN, and further fields
        // after the state are skipped.
        const C cases[] = {
            {"6\tR", "RUN"},    {"6\tS", "STOP"}, {"6\tr", "STOP"}, {"6\t", "STOP"},    {"6\tR\tx", "RUN"},
            {"6", "..."},       {"", "..."},      {"99\tR", "..."}, {"x6\tR", "..."},
        };
        m_form->show();
        for (const C &c : cases) {
            // Shown again: every row pending.
            m_form->show_page(29);
            m_form->show_page(0);
            QVERIFY(m_rig->receive(61, reply(c.text)));
            const QString knx = QString::fromLatin1(c.knx);
            QVERIFY2(label("m_label_knx_tp")->text() == knx, c.text);
            QVERIFY2(label("m_label_knx_tp")->styleSheet() == (knx == QLatin1String("RUN") ? k_green : k_red), c.text);
            // An accepted line takes just its own row out of the pending ones, 18 - 1 = 17; an
            // ignored one leaves all 18.
            QVERIFY2(pending_count() == (knx == QLatin1String("...") ? 18 : 17), c.text);
        }
    }

    void several_lines_and_no_payload()
    {
        m_form->show();
        // The empty line and the id -5 are skipped without stopping the rest. Four pending rows
        // are answered, 18 - 4 = 14; m_label_ixb changes too but was not pending, so it does not
        // lower the count.
        QVERIFY(m_rig->receive(61, reply("6\tR\n28\tR\n\n10\tS\n1\tR\n27\tR\n-5\tR\n")));
        QCOMPARE(label("m_label_knx_tp")->text(), QStringLiteral("RUN"));
        QCOMPARE(label("m_label_alexa")->text(), QStringLiteral("RUN"));
        QCOMPARE(label("m_label_io_dcon")->text(), QStringLiteral("STOP"));
        QCOMPARE(label("m_label_logic")->text(), QStringLiteral("RUN"));
        QCOMPARE(label("m_label_ixb")->text(), QStringLiteral("RUN"));
        QCOMPARE(label("m_label_reserve")->text(), QStringLiteral("STOP"));
        QCOMPARE(pending_count(), 14);
        // A reply without payload must change nothing.
        QVERIFY(m_rig->receive(61));
        QCOMPARE(pending_count(), 14);
    }

    void countdown_back_to_pending()
    {
        // A page of its own, without the form's poll.
        CZT_HW_Settings_Main alone(nullptr, &m_rig->host);
        m_page = &alone;
        m_rig->route_to(&alone);
        m_page->show();
        QVERIFY(m_rig->receive(61, reply("6\tR\n27\tR")));
        QCOMPARE(m_page->countdown(), 10);
        // The countdown starts at 10, so nine ticks still show the old state and the tenth resets
        // it.
        for (int i = 0; i < 9; ++i)
            m_page->timer_tick();
        QCOMPARE(label("m_label_knx_tp")->text(), QStringLiteral("RUN"));
        m_page->timer_tick();
        QCOMPARE(label("m_label_knx_tp")->text(), QStringLiteral("..."));
        // The I/O row keeps its state, also on the next show.
        QCOMPARE(label("m_label_ixb")->text(), QStringLiteral("RUN"));
        m_page->hide();
        m_page->show();
        QCOMPARE(label("m_label_ixb")->text(), QStringLiteral("RUN"));
        QCOMPARE(pending_count(), 18);
        // Hidden: the countdown stands.
        m_page->hide();
        const int left = m_page->countdown();
        m_page->timer_tick();
        QCOMPARE(m_page->countdown(), left);
    }

    void with_the_form_the_poll_rearms()
    {
        m_form->show();
        QVERIFY(m_rig->receive(61, reply("6\tR")));
        // Thirty ticks are three times the countdown, so the row stays RUN only because each sixth
        // tick polls and sets it back to 10. Between polls it can fall no lower than 10 - 6 = 4.
        for (int i = 0; i < 30; ++i)
            m_form->tick();
        QCOMPARE(label("m_label_knx_tp")->text(), QStringLiteral("RUN"));
        QVERIFY(m_page->countdown() >= 4);
    }

    void not_connected_sends_nothing()
    {
        m_rig->disconnect_client();
        m_rig->fake.clear_received();
        m_form->show();
        QCOMPARE(pending_count(), 18);
        QVERIFY(m_rig->connect_client());
        QVERIFY(m_rig->settle());
        // Showing the page while disconnected makes the rows pending but queues no request, so
        // none turns up after connecting either.
        QCOMPARE(m_rig->fake.count(60), 0);
        QVERIFY(m_page->isEnabled());
        m_rig->host.m_play = true;
        // Going online in play mode leaves the overview usable, unlike the scene page, which is
        // disabled then.
        m_form->set_online(true);
        QVERIFY(m_page->isEnabled());
    }
};

TARNO_TEST_MAIN(Tst_Overview)
#include "tst_overview.moc"
