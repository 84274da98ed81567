// The account pages against the fake controller: users (names lower-case
// and unique, passwords only as digests, 212 without follow-up, the cap of
// 64) and the host coupling (slave rows, the password rule, 214/215, the
// status request 216 and the status table of 217), with their screenshots.
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "hardware/controller/zt_hw_password_cell.h"
#include "hardware/controller/zt_hw_settings_host.h"
#include "hardware/controller/zt_hw_settings_user.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/scoped_language.h"
#include "support/test_registry.h"
#include "tarno_valis_common/zt_common_settings.h"
#include "tarno_valis_common/zt_crypt.h"

namespace {

using Users = ZT_Settings_Users;
using Host = ZT_Settings_Host;

// Stands in the visible password columns for a stored password. On the host page it also means
// "unchanged": a cell still holding it when the page is left keeps the old digest.
const QString k_mask = QStringLiteral("********");
const QString k_root = QStringLiteral("Vordefinierter Benutzername root nicht möglich!");
const QString k_taken = QStringLiteral("Benutzername bereits vorhanden!");

// The delegate's protected drawing text, for the test.
class Open_Cell : public ZT_HW_Password_Cell {
public:
    // initStyleOption() is protected, so the test derives from the delegate to reach it. The
    // result is the text that would be painted, which for a typed password differs from the text
    // the model holds. The cell needs no view of its own, as the index carries the model.
    QString drawn(const QModelIndex &index) const
    {
        QStyleOptionViewItem option;
        initStyleOption(&option, index);
        return option.text;
    }
};

// Both account pages name their table m_treeWidget, so one lookup serves them. The callers use the
// result at once without a null check.
QTreeWidget *table(QWidget *page)
{
    return page->findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"));
}

// click() runs the button's handler before it returns. A test whose handler opens prompts or boxes
// must therefore have its Box_Watcher in place beforehand.
void click(QWidget *page, const char *name)
{
    page->findChild<QToolButton *>(QLatin1String(name))->click();
}

// Types a password into a cell through the page's own delegate, as the
// table's editor does.
void type_password(QTreeWidget *t, int row, int column, const QString &text)
{
    // Follows the steps a view takes for an edit: create the editor, load it, change it, write it
    // back. A failing QVERIFY in here leaves this helper, not the calling test, though the test is
    // still recorded as failed.
    const QModelIndex index = t->model()->index(row, column);
    QAbstractItemDelegate *d = t->itemDelegateForColumn(column);
    QVERIFY(d);
    QWidget *editor = d->createEditor(t->viewport(), QStyleOptionViewItem(), index);
    auto *edit = qobject_cast<QLineEdit *>(editor);
    QVERIFY(edit);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    d->setEditorData(editor, index);
    // The editor has to open empty although the cell shows the mask. Otherwise the asterisks would
    // be taken as part of the new password.
    QVERIFY(edit->text().isEmpty());
    edit->setText(text);
    // This write to the model is what the page sees as the edit. The editor is deleted by hand
    // because it was created outside the view's own editing and would otherwise stay a child of
    // the viewport.
    d->setModelData(editor, t->model(), index);
    delete editor;
}

// The text of the last message with that id, without its zero byte.
QByteArray sent_text(const tt::Fake_Controller &fake, quint32 id)
{
    // The loop has no early exit, so a later message with the same id overwrites an earlier one.
    // qstrnlen() stops at the first zero byte or at the payload's end, which keeps a payload
    // without terminator within bounds. If nothing matched, the result is empty.
    QByteArray text;
    for (const tt::Fake_Message &m : fake.received())
        if (m.id() == id)
            text = m.payload.left(int(qstrnlen(m.payload.constData(), uint(m.payload.size()))));
    return text;
}

// Collects the chosen columns in the order given, so a single QCOMPARE can check a whole row and
// leave out columns such as a random GUID.
QStringList row_texts(const QTreeWidgetItem *row, const QList<int> &columns)
{
    QStringList texts;
    for (int c : columns)
        texts << row->text(c);
    return texts;
}

// Digests the password exactly as given, without lower-casing it. The pages lower-case what is
// typed, so an expected value has to be built from the lower-case word: "GeHeim" typed matches
// md5_hex("geheim").
Users::User user(const char *name, const char *password)
{
    return Users::User{name, md5_hex(password), {}};
}

} // namespace

// Most tests take the same path: fill the record in the rig's store, show the page, edit cells or
// press buttons, leave the page, then compare the record and the message ids that the fake
// controller received. Edits stay in the table until the page stores them, so a check of the
// record belongs after leave() or another step that stores. Tests of incoming data go the other
// way, with receive() delivering a message to a page that is already shown.
class Tst_Accounts : public QObject {
    Q_OBJECT
private:
    // Rebuilt for each test function and each data row, so records, received messages and
    // modified_calls start afresh. The pages are locals of the tests and are gone before cleanup()
    // drops the rig they work with.
    std::unique_ptr<HW_Test_Rig> m_rig;

    // References into the rig's store, not copies: what a test writes here is what the page loads,
    // and what the page stores can be read back here. Fill them before show_page().
    Users &users() { return m_rig->store.m_settings_users; }
    Host &hosts() { return m_rig->store.m_settings_host; }


private slots:
    void init()
    {
        m_rig.reset(new HW_Test_Rig);
        // If the start fails here, QtTest skips the test function for this row, so the tests can
        // rely on a running rig.
        QVERIFY(m_rig->start());
    }
    void cleanup() { m_rig.reset(); }

    // ---- users ----------------------------------------------------------

    void user_form()
    {
        users().m_list_user = {user("anna", "x")};
        auto page = m_rig->show_page<CZT_HW_Settings_User>();
        QCOMPARE(page->windowTitle(), QStringLiteral("Benutzerverwaltung"));
        // On the user page this name belongs to a push button with no text, while the host page
        // has a check box under the same name. The type given to findChild() matters.
        auto *header = page->findChild<QPushButton *>(QStringLiteral("m_checkbox_useit"));
        QVERIFY(header && header->text().isEmpty());
        QTreeWidget *t = table(page.get());
        QVERIFY(!t->rootIsDecorated() && t->alternatingRowColors());
        // Column 2 carries the digest. It is hidden from the user but still readable through the
        // item, which is how the tests check it.
        QVERIFY(t->isColumnHidden(2));
        QCOMPARE(t->headerItem()->text(1), QStringLiteral("Passwort"));
        QCOMPARE(row_texts(t->topLevelItem(0), {0, 1, 2}),
                 (QStringList{"anna", k_mask, QString::fromLatin1(md5_hex("x"))}));
        QVERIFY(t->topLevelItem(0)->flags() & Qt::ItemIsEditable);
        QVERIFY(!page->is_modified());
    }

    void user_add_data()
    {
        // The answers are handed to the prompts in order. A missing answer means the prompt is
        // cancelled, and "" means it is confirmed empty. "password cancelled" thus has one answer
        // but two prompts: the name is given, the password is not.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("prompts");
        const QStringList bert{"bert"};
        // "Anna" is kept as "anna" and appended behind "bert", so the new user is row 1.
        QTest::newRow("capitals") << QStringList{"Anna", "GeHeim"} << QStringList() << QStringList{"bert", "anna"} << 2;
        QTest::newRow("root") << QStringList{"ROOT"} << QStringList{k_root} << bert << 1;
        // The check for duplicates ignores case: "BERT" collides with the stored "bert", and the
        // password prompt is not reached.
        QTest::newRow("taken") << QStringList{"BERT"} << QStringList{k_taken} << bert << 1;
        QTest::newRow("name cancelled") << QStringList() << QStringList() << bert << 1;
        QTest::newRow("empty name") << QStringList{""} << QStringList() << bert << 1;
        QTest::newRow("password cancelled") << QStringList{"Anna"} << QStringList() << bert << 2;
        QTest::newRow("empty password") << QStringList{"Anna", ""} << QStringList() << bert << 2;
    }
    void user_add()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, names);
        QFETCH(int, prompts);
        users().m_list_user = {user("bert", "b")};
        auto page = m_rig->show_page<CZT_HW_Settings_User>();
        ot::Box_Watcher watcher;
        watcher.prompt_answers = answers;
        click(page.get(), "m_toolButton_add");
        QCOMPARE(watcher.texts, boxes);
        QCOMPARE(watcher.prompt_labels.size(), prompts);
        // Every data row expects at least one prompt, so first() has an element once the count
        // above has matched.
        QCOMPARE(watcher.prompt_labels.first(), QStringLiteral("Benutzername:"));
        QTreeWidget *t = table(page.get());
        QStringList shown;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            shown << t->topLevelItem(i)->text(0);
        QCOMPARE(shown, names);
        // The names column decides it: "bert" alone means the add was refused or cancelled, two
        // names mean it went through. The checks from here on apply to the successful case.
        const bool added = names.size() == 2;
        QCOMPARE(m_rig->host.modified_calls, added ? QList<bool>{true} : QList<bool>());
        if (!added)
            return;
        QCOMPARE(watcher.prompt_labels.last(), QStringLiteral("Passwort für anna:"));
        QCOMPARE(t->currentItem(), t->topLevelItem(1));
        QCOMPARE(t->topLevelItem(1)->text(1), k_mask);
        // Leaving stores the table into the record and sends it. Up to this point the new user
        // exists in the table alone.
        QVERIFY(m_rig->leave(page.get()));
        QCOMPARE(users().m_list_user.size(), 2);
        QCOMPARE(users().m_list_user[1].m_str_name, QByteArray("anna"));
        QCOMPARE(users().m_list_user[1].m_str_passwd_md5, md5_hex("geheim"));
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{212});
        QCOMPARE(sent_text(m_rig->fake, 212), users().serialize());
        // The digest may go out, the word as typed may not.
        QVERIFY(!sent_text(m_rig->fake, 212).contains("GeHeim"));
    }

    void user_password_typed()
    {
        users().m_list_user = {user("anna", "alt"), user("bert", "b")};
        auto page = m_rig->show_page<CZT_HW_Settings_User>();
        QTreeWidget *t = table(page.get());
        type_password(t, 0, 1, QStringLiteral("NeuesWort"));
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
        // Drawn masked while it waits in the cell.
        Open_Cell cell;
        const QString drawn = cell.drawn(t->model()->index(0, 1));
        // "NeuesWort" has nine characters and the mask eight. The length shows that the drawn text
        // comes from the waiting password and not from the fixed mask, which row 1 still shows.
        QCOMPARE(drawn.size(), 9);
        QVERIFY(!drawn.contains(QLatin1Char('N')));
        QCOMPARE(cell.drawn(t->model()->index(1, 1)), k_mask);
        // An editor left empty keeps the stored password.
        type_password(t, 1, 1, QString());
        QCOMPARE(t->topLevelItem(1)->text(1), k_mask);
        QVERIFY(m_rig->leave(page.get()));
        // The digest is made from the lower-case form, although the cell held "NeuesWort".
        QCOMPARE(users().m_list_user[0].m_str_passwd_md5, md5_hex("neueswort"));
        QCOMPARE(users().m_list_user[1].m_str_passwd_md5, md5_hex("b"));
        // After storing, the typed text is gone from the cell and the hidden column holds the new
        // digest. The host page differs here: its cell keeps the typed text until the next load,
        // see host_password_rule().
        QCOMPARE(t->topLevelItem(0)->text(1), k_mask);
        QCOMPARE(t->topLevelItem(0)->text(2), QString::fromLatin1(md5_hex("neueswort")));
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{212});
        // Searches all raw bytes received, not just the payload of 212, so the word cannot slip
        // out in another message.
        QVERIFY(!m_rig->fake.raw_received().contains("NeuesWort"));
        // Shown and left again without an edit: nothing goes out.
        m_rig->fake.clear_received();
        page->show();
        QVERIFY(m_rig->leave(page.get()));
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    void user_received_replaces()
    {
        users().m_list_user = {user("anna", "a"), user("bert", "b")};
        auto page = m_rig->show_page<CZT_HW_Settings_User>();
        // Leaves an edit that is not stored yet, to show that a list from the controller wins over
        // it.
        type_password(table(page.get()), 0, 1, QStringLiteral("offen"));
        Users other;
        other.m_list_user = {user("carl", "c")};
        QVERIFY(m_rig->receive(212, tt::Fake_Controller::text(other.serialize())));
        // Look the rows up again after a receive: the table has been filled anew, and item
        // pointers from before must not be reused.
        QTreeWidget *t = table(page.get());
        QCOMPARE(t->topLevelItemCount(), 1);
        QCOMPARE(row_texts(t->topLevelItem(0), {0, 1, 2}),
                 (QStringList{"carl", k_mask, QString::fromLatin1(md5_hex("c"))}));
        // The mark has to go along with the discarded edit, as the table now shows just what was
        // received.
        QVERIFY(!page->is_modified());
    }

    void user_name_cell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("marks");
        QTest::newRow("empty") << "" << "anna" << QStringList() << false;
        QTest::newRow("root") << "Root" << "anna" << QStringList{k_root} << false;
        QTest::newRow("taken") << "BERT" << "anna" << QStringList{k_taken} << false;
        // Lower-cased, "ANNA" is the row's own name. It must count neither as taken by another
        // user nor as a change.
        QTest::newRow("own name in capitals") << "ANNA" << "anna" << QStringList() << false;
        QTest::newRow("new name") << "Dora" << "dora" << QStringList() << true;
    }
    void user_name_cell()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, boxes);
        QFETCH(bool, marks);
        users().m_list_user = {user("anna", "a"), user("bert", "b")};
        auto page = m_rig->show_page<CZT_HW_Settings_User>();
        ot::Box_Watcher watcher;
        QTreeWidgetItem *row = table(page.get())->topLevelItem(0);
        // setText() raises the same item-changed signal as an edit in the view, so the page's name
        // check runs without an editor.
        row->setText(0, typed);
        // Waits for the expected texts instead of comparing once, since a message box may come up
        // after setText() has returned.
        QTRY_COMPARE(watcher.texts, boxes);
        QCOMPARE(row->text(0), shown);
        QCOMPARE(m_rig->host.modified_calls, marks ? QList<bool>{true} : QList<bool>());
        QVERIFY(m_rig->leave(page.get()));
        QCOMPARE(users().m_list_user.size(), 2);
        QCOMPARE(users().m_list_user[0].m_str_name, shown.toUtf8());
        QCOMPARE(users().m_list_user[0].m_str_passwd_md5, md5_hex("a"));
        // A refused edit never reappears: the next edit falls back to the name kept.
        row->setText(0, QString());
        // For "new name" the fallback is "dora", not the "anna" the row began with: the page falls
        // back to the last accepted name.
        QCOMPARE(row->text(0), shown);
    }

    void user_limit()
    {
        // Fills the list exactly to the cap, so the very next add is the first to be refused.
        for (int i = 0; i < Users::k_max_users; ++i)
            users().m_list_user.append(Users::User{"u" + QByteArray::number(i), md5_hex("p"), {}});
        auto page = m_rig->show_page<CZT_HW_Settings_User>();
        ot::Box_Watcher watcher;
        // Answers are ready although none should be used. Were a prompt to open after all, it
        // would be answered, and the checks below would fail instead of the test waiting at a
        // dialog.
        watcher.prompt_answers = QStringList{"neu", "pw"};
        click(page.get(), "m_toolButton_add");
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("Höchstens 64 Einträge.")});
        // The cap is checked before anything is asked, so the user does not type a name in vain.
        QVERIFY(watcher.prompt_labels.isEmpty());
        QCOMPARE(table(page.get())->topLevelItemCount(), Users::k_max_users);
        // Removing without a current row still marks.
        table(page.get())->setCurrentItem(nullptr);
        click(page.get(), "m_toolButton_remove");
        QCOMPARE(table(page.get())->topLevelItemCount(), Users::k_max_users);
        // The single mark comes from the remove click. The refused add left none.
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
    }

    void user_online()
    {
        auto page = m_rig->show_page<CZT_HW_Settings_User>();
        // Set before set_online(), so that the page finds the host already in play when it is
        // switched.
        m_rig->host.m_play = true;
        page->set_online(true);
        QVERIFY(!page->isEnabled());
        // Lets pending traffic finish first. Without it, the empty list could merely mean that a
        // message had not arrived yet.
        QVERIFY(m_rig->settle());
        QVERIFY(m_rig->sent_ids().isEmpty());
    }

    // ---- host coupling ----------------------------------------------------

    void host_add()
    {
        // Switches the coupling on, because the page disables its frame while m_use_it is 0, as
        // host_cells_and_use() shows.
        hosts().m_use_it = 1;
        auto page = m_rig->show_page<CZT_HW_Settings_Host>();
        QCOMPARE(page->windowTitle(), QStringLiteral("Host"));
        QTreeWidget *t = table(page.get());
        QCOMPARE(t->columnCount(), 12);
        QVERIFY(t->isColumnHidden(4) && t->isColumnHidden(10));
        QCOMPARE(t->headerItem()->text(5), QStringLiteral("HG Filter In\n(Trennzeichen \";\")"));
        click(page.get(), "m_toolButton_add_slave");
        click(page.get(), "m_toolButton_add_slave");
        QCOMPARE(t->topLevelItemCount(), 2);
        // Column 10 is left out because its GUID differs from run to run. Its form and uniqueness
        // are checked separately below.
        QCOMPARE(row_texts(t->topLevelItem(0), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}),
                 (QStringList{"Slave: 1", "192.168.1.100", "root", k_mask, QString::fromLatin1(zt_default_password_md5()),
                              "", "", "0", "0", "0", ""}));
        QCOMPARE(t->topLevelItem(1)->text(0), QStringLiteral("Slave: 2"));
        const QString g1 = t->topLevelItem(0)->text(10);
        const QString g2 = t->topLevelItem(1)->text(10);
        // Braces around 36 characters, that is 32 lower-case hex digits and four hyphens. The page
        // compares GUIDs with regard to case when a status arrives, so the spelling counts.
        QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f-]{36}\\}$")).match(g1).hasMatch());
        QVERIFY(!QUuid(g2).isNull() && g1 != g2);
        // One mark per added slave. The second add reports again although the page is already
        // modified.
        QCOMPARE(m_rig->host.modified_calls, (QList<bool>{true, true}));
        // The record takes them when the page is left.
        QVERIFY(hosts().m_list_host.isEmpty());
        QVERIFY(m_rig->leave(page.get()));
        // One store of the host page sends both messages, 214 before 215.
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{214, 215}));
        QCOMPARE(hosts().m_list_host.size(), 2);
        // The GUID made when the row was added is the one stored. It must not be drawn anew, since
        // a status from 217 finds its row by it.
        QCOMPARE(hosts().m_list_host[1].m_str_guid, g2.toLatin1());
    }

    void host_password_rule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("capitals") << "Geheim" << md5_hex("geheim");
        QTest::newRow("lower case") << "geheim" << md5_hex("geheim");
        QTest::newRow("the mask kept") << k_mask << md5_hex("alt");
        // The digest is taken over Latin-1 bytes: "Größe" becomes "größe", with F6 and DF as
        // single bytes where UTF-8 would have two each and give another digest. The literal is
        // split before the "e" because the compiler would read it as a further hex digit of \xDF.
        QTest::newRow("latin-1") << QStringLiteral("Größe") << md5_hex("gr\xF6\xDF" "e");
    }
    void host_password_rule()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, digest);
        Host::Host h = Host::make_host(1);
        h.m_str_passwd_md5 = md5_hex("alt");
        h.m_str_guid = "{g}";
        hosts().m_list_host = {h};
        auto page = m_rig->show_page<CZT_HW_Settings_Host>();
        table(page.get())->topLevelItem(0)->setText(3, typed);
        // Writing the mask over the mask changes nothing in the cell, so that row expects no mark
        // and, further down, no message.
        QCOMPARE(m_rig->host.modified_calls, typed == k_mask ? QList<bool>() : QList<bool>{true});
        QVERIFY(m_rig->leave(page.get()));
        QCOMPARE(hosts().m_list_host[0].m_str_passwd_md5, digest);
        QCOMPARE(m_rig->sent_ids(), typed == k_mask ? QList<quint32>() : (QList<quint32>{214, 215}));
        QVERIFY(!m_rig->fake.raw_received().contains(typed.toUtf8()));
        // The typed text stays the cell's value, drawn masked, until the
        // table is loaded again; a second store takes the same digest.
        QTreeWidget *t = table(page.get());
        QCOMPARE(t->topLevelItem(0)->text(3), typed);
        // The hidden digest column still shows the old value at this point. Code that reads it
        // after a store, before a reload, gets the digest of "alt".
        QCOMPARE(t->topLevelItem(0)->text(4), QString::fromLatin1(md5_hex("alt")));
        Open_Cell cell;
        // The mask row is exempt: its first character is an asterisk, which the drawn text
        // naturally contains.
        QVERIFY(!cell.drawn(t->model()->index(0, 3)).contains(typed.left(1)) || typed == k_mask);
        m_rig->fake.clear_received();
        // The typed text is still in the cell, so this store works from it again. Digesting the
        // digest or falling back to "alt" would show up here, and the unchanged record must not be
        // sent a second time.
        page->sync_settings(true);
        QVERIFY(m_rig->settle());
        QCOMPARE(hosts().m_list_host[0].m_str_passwd_md5, digest);
        QVERIFY(m_rig->sent_ids().isEmpty());
        page->show();
        QCOMPARE(t->topLevelItem(0)->text(3), k_mask);
    }

    void host_cells_and_use()
    {
        Host::Host h = Host::make_host(1);
        h.m_str_guid = "{g}";
        h.m_filter_hg_in = "1;2";
        hosts().m_use_it = 1;
        hosts().m_list_host = {h};
        auto page = m_rig->show_page<CZT_HW_Settings_Host>();
        auto *frame = page->findChild<QFrame *>(QStringLiteral("m_frame_bg"));
        QVERIFY(frame->isEnabled());
        QTreeWidgetItem *row = table(page.get())->topLevelItem(0);
        // One plain number, one word and one negative number: they are stored as 12, 0 and -3.
        row->setText(7, QStringLiteral("12"));
        row->setText(8, QStringLiteral("zwölf"));
        row->setText(9, QStringLiteral("-3"));
        QCOMPARE(m_rig->host.modified_calls, (QList<bool>{true, true, true}));
        // Unticking stores and reloads at once.
        page->findChild<QCheckBox *>(QStringLiteral("m_checkbox_useit"))->click();
        // No leave() is needed: the click alone disables the frame, stores the three edits above
        // and sends them.
        QVERIFY(!frame->isEnabled());
        QVERIFY(m_rig->settle());
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{214, 215}));
        QCOMPARE(hosts().m_use_it, 0);
        QCOMPARE(hosts().m_list_host.size(), 1);
        const Host::Host &stored = hosts().m_list_host[0];
        QCOMPARE(stored.m_offset_hg_in, 12);
        QCOMPARE(stored.m_offset_hg_out, 0);
        QCOMPARE(stored.m_routing, -3);
        QCOMPARE(stored.m_filter_hg_in, QByteArray("1;2"));
        // The reload replaces the typed "zwölf" by the 0 that was stored, so the user sees what
        // the record really holds.
        QCOMPARE(table(page.get())->topLevelItem(0)->text(8), QStringLiteral("0"));
        // The edit commands with the table in focus only mark.
        page->findChild<QCheckBox *>(QStringLiteral("m_checkbox_useit"))->click();
        QVERIFY(frame->isEnabled());
        // Clears the marks left by the steps before, so that is_modified() below can be true only
        // through edit_delete().
        m_rig->host.modified_calls.clear();
        page->set_modified(false);
        table(page.get())->setFocus();
        // Focus may arrive with a delay, and edit_delete() is to be tested with the table as the
        // focus widget.
        QTRY_COMPARE(page->focusWidget(), static_cast<QWidget *>(table(page.get())));
        page->edit_delete();
        // The row survives the delete command, yet the page counts as modified.
        QCOMPARE(table(page.get())->topLevelItemCount(), 1);
        QVERIFY(page->is_modified());
        // Remove without a current row only marks.
        table(page.get())->setCurrentItem(nullptr);
        click(page.get(), "m_toolButton_remove_slave");
        QCOMPARE(table(page.get())->topLevelItemCount(), 1);
    }

    void host_status_data()
    {
        // An invalid colour means that no row may change at all. A valid colour with the text
        // "alt" means that the code has no text of its own and recolours the cell only. The sign
        // picks the colour: negative red, zero gray, positive green.
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("row");
        const QColor none;
        QTest::newRow("2") << QByteArray("{a};2") << "2: Verbunden, Authentifizierung OK" << QColor(Qt::green) << 0;
        QTest::newRow("1") << QByteArray("{b};1") << "1: Verbunden, Authentifizierung gestartet..."
                           << QColor(Qt::green) << 1;
        QTest::newRow("-3") << QByteArray("{a};-3") << "-3: Fehler Authentifizierung" << QColor(Qt::red) << 0;
        QTest::newRow("-1") << QByteArray("{a};-1") << "-1: Fehler Socket" << QColor(Qt::red) << 0;
        QTest::newRow("-9") << QByteArray("{a};-9") << "alt" << QColor(Qt::red) << 0;
        QTest::newRow("0") << QByteArray("{a};0") << "0: Nicht Verbunden" << QColor(Qt::gray) << 0;
        QTest::newRow("7") << QByteArray("{a};7") << "alt" << QColor(Qt::green) << 0;
        // An empty third field is accepted, while "{a};2;x" below, with something in it, is
        // ignored as a whole.
        QTest::newRow("trailing delimiter") << QByteArray("{a};2;") << "2: Verbunden, Authentifizierung OK"
                                            << QColor(Qt::green) << 0;
        QTest::newRow("guid alone") << QByteArray("{a}") << "alt" << none << 0;
        QTest::newRow("three fields") << QByteArray("{a};2;x") << "alt" << none << 0;
        QTest::newRow("unknown guid") << QByteArray("{z};2") << "alt" << none << 0;
        QTest::newRow("case differs") << QByteArray("{A};2") << "alt" << none << 0;
    }
    void host_status()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(int, row);
        QList<Host::Host> list;
        // The first and third host share "{a}" on purpose: a status goes to the first match, so
        // row 2 has to stay as it was.
        for (const char *g : {"{a}", "{b}", "{a}"}) {
            Host::Host h = Host::make_host(list.size() + 1);
            h.m_str_guid = g;
            list.append(h);
        }
        hosts().m_list_host = list.toVector();
        auto page = m_rig->show_page<CZT_HW_Settings_Host>();
        QTreeWidget *t = table(page.get());
        // Seeded after the page is shown, because the status lives in the table and a load clears
        // it. "alt" makes an untouched cell recognisable.
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            t->topLevelItem(i)->setText(11, QStringLiteral("alt"));
        QVERIFY(m_rig->receive(217, tt::Fake_Controller::text(payload)));
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            // With "{b};1" just row 1 is a hit. With "{a}" alone the colour is invalid, so no row
            // is, although the expected row number says 0.
            const bool hit = i == row && colour.isValid();
            QCOMPARE(t->topLevelItem(i)->text(11), hit ? text : QStringLiteral("alt"));
            const QBrush b = t->topLevelItem(i)->background(11);
            // A cell that was not hit has no background brush, which tells it apart from one
            // painted in some default colour.
            QCOMPARE(b.style(), hit ? Qt::SolidPattern : Qt::NoBrush);
            if (hit)
                QCOMPARE(b.color(), colour);
        }
    }

    void host_status_requests()
    {
        auto page = m_rig->show_page<CZT_HW_Settings_Host>();
        page->hide();
        page->show();
        QVERIFY(m_rig->settle());
        // Showing, hiding and showing the page again amounts to one request, not two.
        QCOMPARE(m_rig->sent_ids(), QList<quint32>{216});
        page->poll_status();
        page->hide();
        page->poll_status();
        QVERIFY(m_rig->settle());
        // Of the two polls, the one on the visible page sends a 216 and the one on the hidden page
        // sends nothing: two ids in all, not three.
        QCOMPARE(m_rig->sent_ids(), (QList<quint32>{216, 216}));
        // A 214 from the controller reloads and clears the statuses.
        Host other;
        other.m_list_host = {Host::make_host(4)};
        page->show();
        // The record was empty before, so the row "Slave: 4" can only come from this message.
        QVERIFY(m_rig->receive(214, tt::Fake_Controller::text(other.serialize())));
        QCOMPARE(table(page.get())->topLevelItemCount(), 1);
        QCOMPARE(table(page.get())->topLevelItem(0)->text(0), QStringLiteral("Slave: 4"));
    }

    void host_limit()
    {
        for (int i = 0; i < Host::k_max_hosts; ++i)
            hosts().m_list_host.append(Host::make_host(i + 1));
        hosts().m_use_it = 1;
        auto page = m_rig->show_page<CZT_HW_Settings_Host>();
        ot::Box_Watcher watcher;
        click(page.get(), "m_toolButton_add_slave");
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("Höchstens 255 Einträge.")});
        QCOMPARE(table(page.get())->topLevelItemCount(), Host::k_max_hosts);
        // A refused add must leave the page unmarked, or leaving it would count as a change.
        QVERIFY(m_rig->host.modified_calls.isEmpty());
    }

    // ---- screenshots --------------------------------------------------------

    void shots_data()
    {
        // Besides the language, each row carries a header and a status text in that language, so a
        // missing translation fails the test before a wrong picture is saved.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("user_header");
        QTest::addColumn<QString>("status");
        QTest::newRow("de") << "de" << "Benutzername" << "2: Verbunden, Authentifizierung OK";
        QTest::newRow("en") << "en" << "User name" << "2: Connected, authentication OK";
        QTest::newRow("ru") << "ru" << "Имя пользователя" << "2: Подключено, аутентификация успешна";
    }
    void shots()
    {
        QFETCH(QString, lang);
        QFETCH(QString, user_header);
        QFETCH(QString, status);
        // Created before the pages, so they are built in this language, and kept to the end of the
        // function, so it covers both shots.
        const tt::Scoped_Language language(lang);
        QVERIFY(language.ok());
        users().m_list_user = {user("anna", "a"), user("bert", "b")};
        Host::Host h = Host::make_host(1);
        h.m_str_guid = "{a}";
        h.m_filter_hg_in = "1;2";
        hosts().m_use_it = 1;
        hosts().m_list_host = {h, Host::make_host(2)};
        {
            auto page = m_rig->show_page<CZT_HW_Settings_User>();
            page->resize(560, 300);
            // Leaves a typed password waiting in bert's row, so the picture shows the masked
            // drawing of an open edit next to the plain mask in anna's row.
            type_password(table(page.get()), 1, 1, QStringLiteral("neu"));
            QCOMPARE(table(page.get())->headerItem()->text(0), user_header);
            QVERIFY(ot::screenshot(page.get(), QStringLiteral("accounts/users_%1").arg(lang)));
        }
        {
            auto page = m_rig->show_page<CZT_HW_Settings_Host>();
            page->resize(1600, 260);
            // The status column is not part of the record, so the message has to arrive after the
            // page is shown for the picture to contain it.
            QVERIFY(m_rig->receive(217, tt::Fake_Controller::text("{a};2")));
            QCOMPARE(table(page.get())->topLevelItem(0)->text(11), status);
            QVERIFY(ot::screenshot(page.get(), QStringLiteral("accounts/host_%1").arg(lang)));
        }
    }
};

TARNO_TEST_MAIN(Tst_Accounts)
#include "tst_accounts.moc"
