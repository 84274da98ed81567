// The record cycle of the settings-page base on two test pages (the mail
// record, N 210 with M 211, and the users' record, 212 alone) against the
// fake controller; the cap of a list and the address-drop gate.
#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_base.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"

namespace {

// A record page as the page helpers write them: a row, two copies, change
// handlers that begin with take_edit.
class Mail_Page : public QWidget, public CZT_HW_Settings_Base {
public:
    // info() ties the page to its record and with it to the message ids 210 and 211. The handlers
    // are connected in the body, when both widgets exist. They also fire while a record is being
    // loaded, and take_edit() must not count that as an edit.
    Mail_Page(QWidget *parent, ZT_HW_Form *owner)
        : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_Mail::info()),
          server(new QLineEdit(this)), use(new QCheckBox(this))
    {
        QObject::connect(server, &QLineEdit::textChanged, this, [this] { take_edit(); });
        QObject::connect(use, &QCheckBox::toggled, this, [this] { take_edit(); });
    }

    QLineEdit *server;
    QCheckBox *use;

protected:
    void record_to_widgets() override
    {
        ZT_Settings_Mail *r = settings<ZT_Settings_Mail>();
        // Without a record the field is emptied and the box unticked, which is the case in
        // without_store_nothing_happens().
        server->setText(r ? QString::fromUtf8(r->m_str_smtp_server) : QString());
        use->setChecked(r && r->m_use_it);
    }
    void widgets_to_record() override
    {
        // Writes only the two fields that have a widget, so the rest of the record keeps its
        // values. Without a record nothing is written.
        if (ZT_Settings_Mail *r = settings<ZT_Settings_Mail>()) {
            r->m_str_smtp_server = server->text().toUtf8();
            r->m_use_it = use->isChecked() ? 1 : 0;
        }
    }
};

class Users_Page : public QWidget, public CZT_HW_Settings_Base {
public:
    // The same cycle as Mail_Page, but for a record that has no follow-up message.
    Users_Page(QWidget *parent, ZT_HW_Form *owner)
        : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_Users::info()), name(new QLineEdit(this))
    {
        QObject::connect(name, &QLineEdit::textChanged, this, [this] { take_edit(); });
    }
    // The user list's add: one more entry unless full.
    bool add_user()
    {
        ZT_Settings_Users *r = settings<ZT_Settings_Users>();
        // Asked with the size before adding: at 63 entries one more fits, at 64 the base refuses
        // and shows its message, and the list stays untouched.
        if (!add_allowed(r->m_list_user.size(), ZT_Settings_Users::k_max_users))
            return false;
        // The new name is made from the size before the append, so an empty list gets "u0" first.
        r->m_list_user.append(ZT_Settings_Users::User{"u" + QByteArray::number(r->m_list_user.size()), QByteArray(), {}});
        // No widget changes here, so no handler would run and the edit has to be reported
        // directly.
        set_modified(true);
        return true;
    }

    QLineEdit *name;

protected:
    void record_to_widgets() override
    {
        ZT_Settings_Users *r = settings<ZT_Settings_Users>();
        // The field stands for the first user only and is empty when there is none.
        name->setText(r && !r->m_list_user.isEmpty() ? QString::fromUtf8(r->m_list_user[0].m_str_name) : QString());
    }
    void widgets_to_record() override
    {
        ZT_Settings_Users *r = settings<ZT_Settings_Users>();
        // With an empty list there is no entry to write the name to, so the typed text is left
        // out.
        if (r && !r->m_list_user.isEmpty())
            r->m_list_user[0].m_str_name = name->text().toUtf8();
    }
};

// Makes the record text used for the store, for messages from the controller and for the expected
// payload. All fields but these two keep their defaults, so equal server names give equal texts.
QByteArray mail_text(const QByteArray &server)
{
    ZT_Settings_Mail m;
    m.m_str_smtp_server = server;
    m.m_use_it = 1;
    return m.serialize();
}

} // namespace

class Tst_Settings_Base : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HW_Test_Rig> m_rig;
    std::unique_ptr<Mail_Page> m_page;

private slots:
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        QVERIFY(m_rig->start());
        // Filled before the page is shown, since showing is what loads the record.
        m_rig->store.m_settings_mail.set_text(mail_text("mail.example"));
        m_page.reset(new Mail_Page(nullptr, &m_rig->host));
        // Directs the rig to this page, so a message the fake sends can reach it even while it is
        // hidden.
        m_rig->route_to(m_page.get());
    }
    void cleanup()
    {
        // The page was given a pointer to the rig's host, so it must go before the rig.
        m_page.reset();
        m_rig.reset();
    }

    void show_loads_and_snapshots()
    {
        m_page->show();
        QCOMPARE(m_page->server->text(), QStringLiteral("mail.example"));
        QVERIFY(m_page->use->isChecked());
        // The snapshot is the record's text at loading; later comparisons use it to find a change.
        QCOMPARE(m_page->snapshot(), m_rig->store.m_settings_mail.serialize());
        QVERIFY(!m_page->is_modified());
        // Loading is no edit.
        QVERIFY(m_rig->host.modified_calls.isEmpty());
        QCOMPARE(m_page->settings_msg_id(), 210);
        QCOMPARE(m_page->follow_up_msg_id(), 211);
    }

    void undone_edit_sends_nothing()
    {
        m_page->show();
        m_page->server->setText(QStringLiteral("other"));
        m_page->server->setText(QStringLiteral("mail.example"));
        // The modified state only notes that an edit took place, so it holds although the old text
        // is back. Hiding then compares the texts, finds them equal and ends it without sending.
        QVERIFY(m_page->is_modified());
        m_page->hide();
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());
        QVERIFY(!m_page->is_modified());
        // The project stays marked.
        QVERIFY(m_rig->host.modified_calls.contains(true));
    }

    void changed_page_sends_n_then_m()
    {
        m_page->show();
        m_page->server->setText(QStringLiteral("smtp.example"));
        m_page->hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{210, 211}));
        QCOMPARE(m_rig->fake.received(210).at(0).payload, tt::Fake_Controller::text(mail_text("smtp.example")));
        // 211 carries no data; the record travels in 210 alone.
        QCOMPARE(m_rig->fake.received(211).at(0).header.size, 0u);
        QCOMPARE(m_rig->store.m_settings_mail.m_str_smtp_server, QByteArray("smtp.example"));
        // Not in Login/Play: modified until a comparison finds no change.
        QVERIFY(m_page->is_modified());
        // The first comparison has renewed the snapshot, so this one finds no change. It ends the
        // modified state and sends no second 210.
        m_page->sync_settings(true);
        QVERIFY(!m_page->is_modified());
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->fake.count(210), 1);
    }

    void hidden_page_reloads_on_n()
    {
        m_page->show();
        m_page->hide();
        QVERIFY(m_rig->receive(210, tt::Fake_Controller::text(mail_text("from.controller"))));
        QCOMPARE(m_page->server->text(), QStringLiteral("from.controller"));
        QCOMPARE(m_page->snapshot(), m_rig->store.m_settings_mail.serialize());
        // Another id leaves it alone.
        m_rig->store.m_settings_mail.m_str_smtp_server = "changed.here";
        QVERIFY(m_rig->receive(211));
        // The store now holds "changed.here", so a reload caused by 211 would show in the field.
        QCOMPARE(m_page->server->text(), QStringLiteral("from.controller"));
    }

    void n_replaces_an_uncompared_edit()
    {
        m_page->show();
        m_page->server->setText(QStringLiteral("mine"));
        // The page is still shown and was not compared, so the controller's record wins and "mine"
        // is lost. The snapshot follows it, which is why hiding sends nothing.
        QVERIFY(m_rig->receive(210, tt::Fake_Controller::text(mail_text("theirs"))));
        QCOMPARE(m_page->server->text(), QStringLiteral("theirs"));
        QVERIFY(!m_page->is_modified());
        m_page->hide();
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    void login_play_sends_and_ends_clean()
    {
        m_page->show();
        m_page->server->setText(QStringLiteral("online.example"));
        m_rig->host.m_play = true;
        // With the host in play this compares and sends while the page is still shown. Unlike
        // hiding, it also ends the modified state at once.
        m_page->set_online(true);
        QVERIFY(!m_page->isEnabled());
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{210, 211}));
        QVERIFY(!m_page->is_modified());
        m_rig->host.m_play = false;
        m_page->set_online(false);
        QVERIFY(m_page->isEnabled());
        QVERIFY(m_rig->settle());
        // Still the two messages from before: going offline again only enables the page.
        QCOMPARE(m_rig->sent_ids().size(), 2);
    }

    void disconnected_stays_modified()
    {
        // Cut off before the edit, so hiding the page cannot send. The change is still written to
        // the store.
        m_rig->disconnect_client();
        m_page->show();
        m_page->use->setChecked(false);
        m_page->hide();
        QVERIFY(m_page->is_modified());
        QCOMPARE(m_rig->store.m_settings_mail.m_use_it, 0);
        // Compared once: not sent later on connecting.
        QVERIFY(m_rig->connect_client());
        m_page->sync_settings(true);
        QVERIFY(!m_page->is_modified());
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    void updating_is_no_edit()
    {
        m_page->show();
        m_rig->host.modified_calls.clear();
        m_page->sync_settings(false);
        // The updating state must end with the call, otherwise the text change below would not
        // count as an edit.
        QVERIFY(!m_page->updating());
        QVERIFY(m_rig->host.modified_calls.isEmpty());
        m_page->server->setText(QStringLiteral("x"));
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
    }

    void users_row_sends_212_alone()
    {
        // A user has to be there before the page is shown: with an empty list the typed name would
        // be written nowhere and 212 would not be sent.
        m_rig->store.m_settings_users.m_list_user.append(ZT_Settings_Users::User{"anna", QByteArray(32, 'a'), {}});
        Users_Page page(nullptr, &m_rig->host);
        page.show();
        page.name->setText(QStringLiteral("berta"));
        page.hide();
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{212});
        // -1 stands for a record without a follow-up, so 212 goes out alone.
        QCOMPARE(page.follow_up_msg_id(), -1);
    }

    void add_beyond_the_cap_is_refused()
    {
        ot::Box_Watcher boxes;
        Users_Page page(nullptr, &m_rig->host);
        for (int i = 0; i < ZT_Settings_Users::k_max_users; ++i)
            QVERIFY(page.add_user());
        // All 64 adds, from u0 to u63, pass without a message; only the next one brings up the
        // box.
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(!page.add_user());
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Höchstens 64 Einträge.")});
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("tarnovalis")});
        QCOMPARE(m_rig->store.m_settings_users.m_list_user.size(), ZT_Settings_Users::k_max_users);
    }

    void drop_gate()
    {
        QTreeWidget other;
        QVERIFY(m_page->drop_allowed(&m_rig->host.dock.tree));
        QVERIFY(m_page->drop_allowed(m_rig->host.dock.tree.viewport()));
        // Also a QTreeWidget, so it is the dock's own tree that counts and not the type of the
        // source.
        QVERIFY(!m_page->drop_allowed(&other));
        QVERIFY(!m_page->drop_allowed(nullptr));
        // A taken drop closes the gate, and it takes two ticks on a shown page to open it. The two
        // hidden ticks below leave it closed, as does showing the page; after the first visible
        // tick it is still closed, after the second it is open.
        m_page->drop_taken();
        // Ticks while the page is hidden do not count.
        m_page->timer_tick();
        m_page->timer_tick();
        QVERIFY(!m_page->drop_allowed(&m_rig->host.dock.tree));
        m_page->show();
        QVERIFY(!m_page->drop_allowed(&m_rig->host.dock.tree));
        m_page->timer_tick();
        QVERIFY(!m_page->drop_allowed(&m_rig->host.dock.tree));
        m_page->timer_tick();
        QVERIFY(m_page->drop_allowed(&m_rig->host.dock.tree));
    }

    void without_store_nothing_happens()
    {
        // A host without the rig has no store behind it, so the page finds no record to load or to
        // write to.
        HW_Test_Host bare;
        Mail_Page page(nullptr, &bare);
        page.show();
        QVERIFY(!page.record());
        page.server->setText(QStringLiteral("x"));
        page.hide();
        QVERIFY(page.is_modified()); // nothing to compare with
        // The edit still reaches the host exactly once; neither loading the empty page nor hiding
        // it adds a call.
        QCOMPARE(bare.modified_calls, QList<bool>{true});
    }
};

TARNO_TEST_MAIN(Tst_Settings_Base)
#include "tst_settings_base.moc"
