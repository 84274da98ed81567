// The hardware form: its row table and tree, the page choice, Login/Play,
// the tick and poll, the hand-over of the window's calls, help and the
// password question. Record pages of a test table run against the fake
// controller.
#include <QAbstractButton>
#include <algorithm>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "hardware/controller/zt_hw_settings_main.h"
#include "hardware/controller/zt_hw_settings_svr_update.h"
#include "hardware/tree/zt_hardware_main_form.h"
#include "model/zt_addr_tgm.h"
#include "store/store_project_fill.h"
#include "support/hw_test_host.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "tarno_valis_common/zt_crypt.h"

namespace {

// A record page that counts what the form hands it.
class Count_Page : public QWidget, public CZT_HW_Settings_Base {
public:
    // Each Count_Page is bound to the mail record of the project, so the test rows 5, 6, 8 and 16
    // share one record. The widget passes itself to its second base as the page that base works
    // on.
    Count_Page(QWidget *parent, ZT_HW_Form *owner)
        : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_Mail::info()), server(new QLineEdit(this))
    {
        // textChanged also fires on setText, unlike textEdited. That is how a case makes an edit:
        // setText on the server field ends in take_edit and marks the page changed.
        QObject::connect(server, &QLineEdit::textChanged, this, [this] { take_edit(); });
    }
    void on_telegram(const ZT_Addr_Tgm &tgm) override
    {
        // The data type alone is kept, which is enough to tell which telegram arrived and how
        // often.
        telegrams.append(tgm.m_data_typ);
    }
    void on_connect(bool connected) override { connects.append(connected); }
    // Counts ticks, while polls below counts the slower status polls. tick_and_poll compares the
    // two to pin down their ratio.
    void on_timer() override { ++timers; }
    void poll_status() override { ++polls; }
    // The four edit commands write their names into one list, so a case can check the order and
    // the number of calls at once.
    void edit_delete() override { edits << QStringLiteral("delete"); }
    void edit_copy() override { edits << QStringLiteral("copy"); }
    void edit_cut() override { edits << QStringLiteral("cut"); }
    void edit_paste() override { edits << QStringLiteral("paste"); }

    // Public so that a case can type into the page and read back what it loaded from the record.
    QLineEdit *server;
    QList<int> telegrams;
    QList<bool> connects;
    QStringList edits;
    int timers = 0;
    int polls = 0;

protected:
    void record_to_widgets() override
    {
        // Without a record the field is emptied, so no text of an earlier record stays on show.
        server->setText(QString::fromUtf8(settings<ZT_Settings_Mail>() ? settings<ZT_Settings_Mail>()->m_str_smtp_server
                                                                        : QByteArray()));
    }
    void widgets_to_record() override
    {
        // Without a record there is nowhere to store the text, and the edit stays in the widget.
        if (ZT_Settings_Mail *r = settings<ZT_Settings_Mail>())
            r->m_str_smtp_server = server->text().toUtf8();
    }
};

using Form = CZT_Hardware_Main_Form;

// Test table: a record page (5), one that stays enabled (6), one without a
// page yet (7), one without an entry (8).
const QVector<Form::Page_Row> &test_rows()
{
    // A row reads category, label, label argument, type, class name, maker, help file and flags.
    // The table is static because the form gets its address, not a copy, and must find it
    // unchanged for as long as it lives. The CANopen row stands last on purpose: its entry still
    // has to appear under the bus category, ahead of the functions.
    static const QVector<Form::Page_Row> rows = {
        {Form::k_general, "Remote Update", nullptr, 29, "CZT_HW_Settings_Svr_Update",
         &Form::make_page<CZT_HW_Settings_Svr_Update>, "zt-forgel-hw-config-svr-update.html", Form::k_row_stays_enabled},
        {Form::k_buses, "Zählseite", nullptr, 5, "Count_Page", &Form::make_page<Count_Page>, "count.html", 0},
        {Form::k_functions, "Zweite", nullptr, 6, "Count_Page", &Form::make_page<Count_Page>, nullptr,
         Form::k_row_stays_enabled},
        {Form::k_functions, "Fehlt", nullptr, 7, "Missing_Page", nullptr, "missing.html", 0},
        {Form::k_no_entry, nullptr, nullptr, 8, "Count_Page", &Form::make_page<Count_Page>, "hidden.html", 0},
        {Form::k_buses, "IO Bus CANopen", nullptr, 16, "Count_Page", &Form::make_page<Count_Page>, "can.html",
         Form::k_row_can_esd},
    };
    return rows;
}

QStringList tree_texts(QTreeWidget *t)
{
    // Gives one text per tree item, from top to bottom, as label and type with children indented
    // by two spaces: "Allgemein:0" for a category, "  Zählseite:5" for a page entry.
    QStringList out;
    // The three-argument arg() fills the placeholders in one go, so a percent sign in a label is
    // not taken for a placeholder.
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        out << QStringLiteral("%1%2:%3").arg((*it)->parent() ? QStringLiteral("  ") : QString(),
                                             (*it)->text(0), (*it)->data(0, Qt::UserRole).toString());
    return out;
}

QTreeWidgetItem *entry(QTreeWidget *t, int type)
{
    // Categories are passed over by asking for a parent, as they carry type 0 and are no page
    // entries. Null means that the type has no entry, which program_tree_walk relies on.
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == type)
            return *it;
    return nullptr;
}

bool same_icon(const QIcon &a, const char *resource)
{
    // QIcon has no comparison of its own, and two icons loaded from one resource are separate
    // objects. So both are drawn at 16 pixels and their images compared.
    return a.pixmap(16).toImage() == QIcon(QString::fromLatin1(resource)).pixmap(16).toImage();
}


// Every number of a record text made hostile: whole numbers become `whole`,
// numbers with a point `real`; texts and addresses stay, and so do the use
// flags of DMX adapters and channels, which the DMX page sets to 1 when it
// shows them.
QByteArray hostile_numbers(const QByteArray &text, const QByteArray &whole, const QByteArray &real)
{
    // The value alone decides, not the field: anything made up of digits with an optional minus
    // counts as a whole number. An address such as 1/2/3 matches neither pattern and stays, and so
    // does an empty value.
    static const QRegularExpression k_whole(QStringLiteral("^-?[0-9]+$"));
    static const QRegularExpression k_real(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
    QByteArray out;
    int at = 0;
    // A record text is a run of fields, each a key, a 2 byte, a value and a 3 byte. One turn
    // handles one field: "m_hour", 2, "6", 3 comes out with 2147483647 in place of the 6 when that
    // is the whole number given.
    while (at < text.size()) {
        const int value = text.indexOf('\x02', at);
        // The search for the end is skipped when no value begins, because Qt would count a
        // negative start from the end of the array.
        const int end = value < 0 ? -1 : text.indexOf('\x03', value);
        if (end < 0) {
            // What follows the last complete field is copied as it is, so a text without fields
            // comes back unchanged.
            out += text.mid(at);
            break;
        }
        const QByteArray key = text.mid(at, value - at);
        const QByteArray v = text.mid(value + 1, end - value - 1);
        const QString sv = QString::fromLatin1(v);
        // Copies the key together with its 2 byte. The value and the 3 byte follow separately,
        // which keeps the field structure intact whatever the value becomes.
        out += text.mid(at, value + 1 - at);
        // Both the prefix and the ending must fit, so a use flag whose key does not begin with
        // dmx_ is still replaced.
        if (key.startsWith("dmx_") && key.endsWith("m_use_it"))
            out += v;
        else
            out += k_whole.match(sv).hasMatch() ? whole : k_real.match(sv).hasMatch() ? real : v;
        out += '\x03';
        // Continues behind the 3 byte, so each turn moves forward by at least the two separators
        // and the loop ends.
        at = end + 1;
    }
    return out;
}
} // namespace

class Tst_Main_Form : public QObject {
    Q_OBJECT
private:
    // Declared before the form, and so destroyed after it, because the form holds a pointer to the
    // rig's host.
    std::unique_ptr<HW_Test_Rig> m_rig;
    std::unique_ptr<Form> m_form;

    // Makes the form over the test table and connects it to the rig. A case may call it again to
    // replace the form from init, as tree_of_the_test_table does.
    void make_form(bool can_esd = false)
    {
        // Set before the form is made, because the constructor builds the tree and the CANopen row
        // gets its entry only with this flag.
        m_rig->host.m_can_esd = can_esd;
        m_form.reset(new Form(nullptr, &m_rig->host, &test_rows()));
        Form *f = m_form.get();
        // The lambda holds a bare pointer, so a new form needs a new target. With the old one left
        // in place the next message would go to the deleted form.
        m_rig->target = [f](CZT_Network_Msg *m, unsigned char *d) { f->on_message(m, d); };
    }
    // Null when the page is of another class, as for type 29 with its real remote-update page. The
    // cases choose the page with show_page before they ask for it here.
    Count_Page *count_page(int type) { return dynamic_cast<Count_Page *>(m_form->page(type)); }

private slots:
    // Runs before each case and data row, so the record, the list of modified calls and the help
    // paths start fresh and the cases can compare whole lists.
    void init()
    {
        // Connected only where a case talks to the controller.
        m_rig.reset(new HW_Test_Rig);
        make_form();
    }
    void cleanup()
    {
        // The form goes first, while the host it points to is still there.
        m_form.reset();
        m_rig.reset();
    }

    // The program's table as the hardware view lists it, in its order.
    void program_rows()
    {
        // The expected rows are written out a second time instead of being derived from the table,
        // so a changed order, type or file name there shows up here.
        struct R {
            int category;
            const char *label;
            int type;
            const char *class_name;
            const char *help; // between "zt-forgel-hw-config-" and ".html"; empty: general
            bool stays_enabled;
        };
        // Category -1 marks the rows without a tree entry; they have an empty label as well.
        const R rows[] = {
            {0, "Remote Update", 29, "CZT_HW_Settings_Svr_Update", "svr-update", true},
            {0, "Zeit/Datum", 2, "CZT_HW_Settings_Svr_Time", "zeit-datum", true},
            {0, "Passwort", 3, "CZT_HW_Settings_Svr_Passwd", "passwort", true},
            {0, "Benutzerverwaltung", 4, "CZT_HW_Settings_User", "benutzer", false},
            {1, "IO Bus DCON", 14, "CZT_HW_Settings_Adam", "dcon", false},
            {1, "IO tarnovalis", 30, "CZT_HW_Settings_IXB", "io-tarno-valis", false},
            {1, "IO Bus CANopen", 16, "CZT_HW_Settings_Can_ZT", "can-open", false},
            {1, "KNX", 10, "CZT_HW_Settings_KNX", "knx", false},
            {1, "Modbus Master", 11, "CZT_HW_Settings_Modbus_Master", "modbus-master", false},
            {1, "Modbus Slave", 12, "CZT_HW_Settings_Modbus_Slave", "modbus-slave", false},
            {1, "1-Wire", 13, "CZT_HW_Settings_Owfs", "1-wire", false},
            {1, "IP Kamera", 24, "CZT_HW_Settings_IP_Cam", "ip-kamera", false},
            {1, "Leitrechner", 26, "CZT_HW_Settings_Host", "leitrechner", false},
            {1, "M-BUS", 27, "CZT_HW_Settings_MBus", "m-bus", false},
            {1, "DMX", 28, "CZT_HW_Settings_DMX", "dmx", false},
            {1, "Alexa", 31, "CZT_HW_Settings_Alexa", "alexa", false},
            {1, "Sonos", 32, "CZT_HW_Settings_Sonos", "sonos", false},
            {2, "Ablaufsteuerung", 20, "CZT_HW_Settings_Scene", "ablaufsteuerung", false},
            {2, "Uhren", 22, "CZT_HW_Settings_Clock", "uhren", false},
            {2, "Email/Alarm", 25, "CZT_HW_Settings_Mail", "email", false},
            {-1, "", 1, "CZT_HW_Settings_Svr_IP", "", true},
            {-1, "", 15, "CZT_HW_Settings_Can_HMI", "can-hmi", false},
            {-1, "", 21, "CZT_HW_Settings_AWSim", "aw-sim", false},
        };
        const QVector<Form::Page_Row> &table = Form::page_rows();
        // Compared before the loop, which indexes both arrays with the same number. QCOMPARE
        // leaves the case on a difference, so the loop cannot run past the shorter one.
        QCOMPARE(table.size(), int(sizeof rows / sizeof rows[0]));
        for (int i = 0; i < table.size(); ++i) {
            const Form::Page_Row &r = table[i];
            const R &want = rows[i];
            // Names the row in a failure, for example "row 0 CZT_HW_Settings_Svr_Update", as the
            // loop would otherwise not tell which one differs.
            const QByteArray where = QByteArray("row ") + QByteArray::number(i) + " " + want.class_name;
            QVERIFY2(r.type == want.type, where);
            // Compares addresses, not contents. The lookup gives one row per type, so two rows
            // with the same type could not both pass and the types are proved unique along the
            // way.
            QVERIFY2(Form::page_row(r.type) == &r, where);
            QVERIFY2(r.category == want.category, where);
            // A missing label becomes a null string, which Qt treats as equal to the empty one
            // expected. A label argument fills the placeholder first, so the finished text is
            // compared.
            QString text = r.label ? QString::fromUtf8(r.label) : QString();
            if (r.label_arg)
                text = text.arg(QString::fromLatin1(r.label_arg));
            QVERIFY2(text == QString::fromUtf8(want.label), where);
            QVERIFY2(qstrcmp(r.class_name, want.class_name) == 0, where);
            // The short name is completed here: "svr-update" becomes
            // "zt-forgel-hw-config-svr-update.html". An empty one stands for a row without a file
            // of its own, for which the form falls back on the general help.
            const QString help = *want.help ? QStringLiteral("zt-forgel-hw-config-%1.html").arg(QLatin1String(want.help))
                                            : QString();
            QVERIFY2((r.help ? QString::fromLatin1(r.help) : QString()) == help, where);
            QVERIFY2(bool(r.flags & Form::k_row_stays_enabled) == want.stays_enabled, where);
            // The flag must be on type 16 and nowhere else, so it is derived from the type and has
            // no column in R.
            QVERIFY2(bool(r.flags & Form::k_row_can_esd) == (r.type == 16), where);
        }
    }

    // One form with the program's table: every row with a page has its
    // entry and makes its class; the others show the overview.
    void program_tree_walk()
    {
        HW_Test_Host host;
        // With the flag set the CANopen row gets its entry too, and one rule for entries holds for
        // the whole table below.
        host.m_can_esd = true;
        Form form(nullptr, &host);
        for (const Form::Page_Row &r : Form::page_rows()) {
            // Translated in the form's own context and then filled, in this order, since the
            // translation is looked up by the text with its placeholder.
            QString label = r.label ? form.tr(r.label) : QString();
            if (r.label_arg)
                label = label.arg(QString::fromLatin1(r.label_arg));
            QTreeWidgetItem *item = entry(form.tree(), r.type);
            // An entry needs both a page to make and a category. A row lacking either must not
            // appear in the tree.
            QCOMPARE(item != nullptr, r.make != nullptr && r.category >= 0);
            if (item) {
                QCOMPARE(item->text(0), label);
                QVERIFY(same_icon(item->icon(0), ":/images/icons/werkzeug.png"));
                // The category number doubles as the position of the top-level item, so the three
                // categories have to be created in their numeric order.
                QCOMPARE(form.tree()->indexOfTopLevelItem(item->parent()), r.category);
            }
            // Called for rows without an entry as well: show_page reaches their pages by type,
            // without the tree.
            form.show_page(r.type);
            if (r.make) {
                // The name comes from the meta-object. A page class without Q_OBJECT would report
                // the name of its base class and fail here.
                QCOMPARE(form.current_page()->metaObject()->className(), r.class_name);
                QCOMPARE(form.current_type(), r.type);
                // every page header has the one style
                if (auto *header = form.current_page()->findChild<QAbstractButton *>(QStringLiteral("m_checkbox_useit")))
                    QVERIFY2(header->styleSheet() == QLatin1String("border-bottom-style: outset;\nborder-bottom-width: 1px;\n"
                                                                   "border-bottom-color: black;\npadding: 4px;"),
                             r.class_name);
                // the header above the frame, both in the page's grid
                auto *grid = qobject_cast<QGridLayout *>(form.current_page()->layout());
                auto *frame = form.current_page()->findChild<QFrame *>(QStringLiteral("m_frame_bg"));
                // (the remote-update page lays out a form of its own)
                if (!frame || r.type == 29)
                    continue;
                // The grid is null when the page has another kind of layout. That has to fail
                // here, before the positions are asked for.
                QVERIFY2(grid, r.class_name);
                // The cell is checked before its widget is used, so an empty cell gives a failure
                // with the class name and not a crash.
                QVERIFY2(grid->itemAtPosition(1, 0) && grid->itemAtPosition(1, 0)->widget() == frame, r.class_name);
                QVERIFY2(grid->itemAtPosition(0, 0) &&
                             grid->itemAtPosition(0, 0)->widget()->objectName() == QLatin1String("m_checkbox_useit"),
                         r.class_name);
                QVERIFY2(frame->frameShape() == QFrame::StyledPanel && frame->frameShadow() == QFrame::Raised,
                         r.class_name);
                // the tool buttons that show their icon alone: "...", raised on
                // hover, 24 x 24 (the clear buttons of address fields 20 x 20)
                for (QToolButton *b : frame->findChildren<QToolButton *>()) {
                    // Buttons with text beside the icon, and those without an icon, follow other
                    // rules and are left out.
                    if (b->toolButtonStyle() != Qt::ToolButtonIconOnly || b->icon().isNull())
                        continue;
                    // The icon tells which size to expect: the cancel picture marks a clear button
                    // with 20 x 20, the others have 24 x 24.
                    const QSize size = same_icon(b->icon(), ":/images/icons/cancel.png") ? QSize(20, 20) : QSize(24, 24);
                    const QByteArray what = QByteArray(r.class_name) + ' ' + b->objectName().toLatin1();
                    QVERIFY2(b->text() == QLatin1String("...") && b->iconSize() == size && b->autoRaise(),
                             what.constData());
                }
            } else {
                // A row without a maker shows the overview. The cast gives both sides the same
                // pointer type, which QCOMPARE needs.
                QCOMPARE(form.current_page(), static_cast<QWidget *>(form.overview()));
            }
        }
    }

    // Every page of the program's table, shown and left without an edit
    // over records whose numbers lie beyond what its editors hold: every
    // record stays as stored and nothing is marked changed.
    void program_pages_keep_hostile_records_data()
    {
        QTest::addColumn<QByteArray>("whole");
        QTest::addColumn<QByteArray>("real");
        // 2147483647 is the largest signed 32-bit number, so it still fits an int field while
        // going beyond what an editor with a smaller range can show.
        QTest::newRow("large") << QByteArray("2147483647") << QByteArray("99999999999.500000");
        // a negative number ends most lists: the values of the records' own
        // fields and the first members' are hostile
        QTest::newRow("negative") << QByteArray("-7") << QByteArray("-0.500000");
    }
    void program_pages_keep_hostile_records()
    {
        QFETCH(QByteArray, whole);
        QFETCH(QByteArray, real);
        HW_Test_Host host;
        ZT_Project_Store store;
        host.m_store = &store;
        host.m_can_esd = true;
        // The store is filled and altered before the form exists, so the pages load the hostile
        // values when they are first shown.
        fill::fill_settings(store, fill::Sizes());
        int count = 0;
        // The family lists the kinds of settings records with their count. Going through it covers
        // the records without naming them one by one.
        const ZT_Settings_Info *family = zt_settings_family(&count);
        QMap<QByteArray, QByteArray> stored;
        for (int i = 0; i < count; ++i) {
            ZT_Data &r = family[i].member(store);
            // The text is read in and then written out again for the comparison. What counts as
            // stored is what the record kept, as a negative count, for instance, can shorten a
            // list while it is read.
            r.set_text(hostile_numbers(r.serialize(), whole, real));
            stored.insert(family[i].record, r.serialize());
        }
        // Guards against a test that proves nothing: at least one record must still hold the
        // hostile number after being read in.
        QVERIFY(std::any_of(stored.cbegin(), stored.cend(),
                            [&](const QByteArray &t) { return t.contains("\x02" + whole + "\x03"); }));
        Form form(nullptr, &host);
        form.resize(1200, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const Form::Page_Row &row : Form::page_rows()) {
            // Such a row would show the overview, which is visited after each page anyway.
            if (!row.make)
                continue;
            // Showing a page loads its editors, and an editor such as a spin box cuts a number
            // down to its range. If leaving the page then wrote the editors back without an edit,
            // the stored number would be lost.
            form.show_page(row.type);
            form.show_page(0); // the overview: the page is left
            // Looks through the whole family after each page, not just the page's own record, so a
            // page that touches a foreign record is named as well.
            for (int i = 0; i < count; ++i) {
                const QList<QByteArray> now = family[i].member(store).serialize().split('\x03');
                const QList<QByteArray> was = stored.value(family[i].record).split('\x03');
                int at = 0;
                // Finds the first field that differs, for the message. When both lists are equal,
                // the position ends behind the last field.
                while (at < now.size() && at < was.size() && now[at] == was[at])
                    ++at;
                // value() returns an empty text for a position behind the end, where the index
                // operator would not be allowed. The 2 byte is shown as "=", so a field reads as
                // key=value.
                QVERIFY2(now == was, QByteArray(row.class_name) + " changed " + family[i].record + ": " +
                                         now.value(at).replace('\x02', '=') + " was " +
                                         was.value(at).replace('\x02', '='));
            }
            // The list of calls grows over the whole loop, so the class named is the first page
            // that reported a change.
            QVERIFY2(!host.modified_calls.contains(true), row.class_name);
        }
    }

    void tree_of_the_test_table_data()
    {
        QTest::addColumn<bool>("can_esd");
        QTest::addColumn<QStringList>("texts");
        // The rows "Fehlt" and type 8 are absent: the first has no page to make, the second no
        // category.
        const QStringList common = {QStringLiteral("Allgemein:0"), QStringLiteral("  Remote Update:29"),
                                    QStringLiteral("Bussysteme/Vernetzung:0"), QStringLiteral("  Zählseite:5")};
        QTest::newRow("without CANopen") << false
                                         << (common + QStringList{QStringLiteral("Funktionen:0"),
                                                                  QStringLiteral("  Zweite:6")});
        // The CANopen entry follows "Zählseite" although its row comes last in the table. Entries
        // are grouped by category, and the table order counts within a category.
        QTest::newRow("with CANopen") << true
                                      << (common + QStringList{QStringLiteral("  IO Bus CANopen:16"),
                                                               QStringLiteral("Funktionen:0"),
                                                               QStringLiteral("  Zweite:6")});
    }
    void tree_of_the_test_table()
    {
        QFETCH(bool, can_esd);
        QFETCH(QStringList, texts);
        // Replaces the form from init, whose tree was built without the flag.
        make_form(can_esd);
        QCOMPARE(tree_texts(m_form->tree()), texts);
        QTreeWidget *t = m_form->tree();
        QCOMPARE(t->headerItem()->text(0), QStringLiteral("Kategorie"));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Hardwarekonfiguration"));
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            QVERIFY(same_icon(t->topLevelItem(i)->icon(0), ":/images/icons/zahnrad.png"));
        // Nothing chosen: the overview, the only page.
        QVERIFY(!t->currentItem());
        QCOMPARE(m_form->current_page(), static_cast<QWidget *>(m_form->overview()));
        // Pages are made when they are first chosen, so a new form has just the overview.
        QCOMPARE(m_form->settings_pages().size(), 1);
    }

    void choice_shows_pages()
    {
        struct C {
            int type;
            bool overview;
        };
        // category, record page, no page yet, no entry, unknown, negative, above 32
        const C cases[] = {{0, true}, {5, false}, {7, true}, {8, false}, {9, true}, {-3, true}, {33, true}};
        m_form->show();
        // Starts from another page, so that already the first case has to change what is shown.
        m_form->show_page(29);
        for (const C &c : cases) {
            const QByteArray where = "type " + QByteArray::number(c.type);
            m_form->show_page(c.type);
            QWidget *first = m_form->current_page();
            QVERIFY2((first == m_form->overview()) == c.overview, where);
            // The type is stored as it was asked for, even -3, 9 or 33, for which the overview is
            // shown. The project keeps the request, not the page that came of it.
            QVERIFY2(m_rig->store.m_project.m_last_page_hw_settings == c.type, where);
            // Taken after the first showing; the second showing of the same type must not make
            // another page.
            const int pages = m_form->settings_pages().size();
            m_form->show_page(29);
            QVERIFY2(!first->isVisible(), where);
            QVERIFY2(first->parentWidget() == m_form.get(), where); // kept, hidden
            m_form->show_page(c.type);
            // The same object must come back, since a page made anew would have lost what its
            // widgets hold.
            QVERIFY2(m_form->current_page() == first, where);
            QVERIFY2(first->isVisible(), where);
            QVERIFY2(m_form->settings_pages().size() == pages, where);
        }
        QCOMPARE(m_form->settings_pages().size(), 4); // overview, 29, 5, 8
    }

    void tree_choice_and_category()
    {
        m_form->show();
        QTreeWidget *t = m_form->tree();
        t->setCurrentItem(entry(t, 5));
        QCOMPARE(m_form->current_page(), m_form->page(5));
        // The third top-level item is the functions category; choosing it leaves page 5 and shows
        // the overview.
        t->setCurrentItem(t->topLevelItem(2));
        QCOMPARE(m_form->current_page(), static_cast<QWidget *>(m_form->overview()));
        t->setCurrentItem(entry(t, 5));
        // Page 5 was chosen twice but made once, so the overview and one page are all there is.
        QCOMPARE(m_form->settings_pages().size(), 2);
        QCOMPARE(m_form->settings_pages().first(), static_cast<CZT_HW_Settings_Base *>(m_form->overview()));
    }

    void login_play_enabling()
    {
        m_form->show();
        // The enabled state is settled when a page is shown, from the host's flag and the row's
        // flag. Row 5 has none and is disabled, while 6 and 29 carry k_row_stays_enabled.
        m_rig->host.m_play = true;
        m_form->show_page(5);
        QVERIFY(!m_form->page(5)->isEnabled());
        m_form->show_page(6);
        QVERIFY(m_form->page(6)->isEnabled());
        m_form->show_page(29);
        QVERIFY(m_form->page(29)->isEnabled());
        m_form->show_page(0);
        QVERIFY(m_form->overview()->isEnabled());
        m_rig->host.m_play = false;
        // Showing the page again after Login/Play enables it; clearing the host's flag alone does
        // not.
        m_form->show_page(5);
        QVERIFY(m_form->page(5)->isEnabled());
    }

    void login_play_sends_the_changed_page()
    {
        QVERIFY(m_rig->start());
        m_form->show();
        m_form->show_page(5);
        // A text set by the program counts as an edit here, as the page listens to textChanged.
        count_page(5)->server->setText(QStringLiteral("changed.example"));
        QVERIFY(m_form->is_modified());
        // The whole list is compared, so the host must have been told exactly once.
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
        m_rig->host.m_play = true;
        m_form->set_online(true);
        // The page was on show already, so set_online itself has to disable it, without another
        // show_page.
        QVERIFY(!m_form->page(5)->isEnabled());
        QVERIFY(m_form->overview()->isEnabled());
        // Waits for the traffic to finish before the counts, as the messages are on their way when
        // set_online returns.
        QVERIFY(m_rig->settle());
        // Message 210 carries the text of the mail record, the same one
        // telegrams_and_messages_reach_every_page sends back to the form.
        QCOMPARE(m_rig->fake.count(210), 1);
        QCOMPARE(m_rig->fake.count(211), 1);
        QVERIFY(!count_page(5)->is_modified());
    }

    void drop_in_login_play_keeps_the_page_disabled()
    {
        m_form->show();
        m_rig->host.m_play = true;
        m_form->show_page(5);
        m_form->set_online(true);
        QVERIFY(!m_form->page(5)->isEnabled());
        // The window clears the flag, then passes only the drop: the page
        // stays disabled until it is shown again.
        m_rig->host.m_play = false;
        // on_connect passes the drop on to the page but leaves the enabled state alone.
        m_form->on_connect(false);
        QVERIFY(!m_form->page(5)->isEnabled());
        // One entry, false: the earlier set_online(true) did not come to the page as an
        // on_connect.
        QCOMPARE(count_page(5)->connects, QList<bool>{false});
        m_form->show_page(5);
        QVERIFY(m_form->page(5)->isEnabled());
    }

    void tick_and_poll()
    {
        // Choosing a page in a hidden form must not start the timer; showing the form does.
        m_form->show_page(5);
        Count_Page *p = count_page(5);
        QCOMPARE(m_form->timer_id(), -1);
        m_form->show();
        QVERIFY(m_form->timer_id() != -1);
        // The form's own timer is the tick.
        QTimerEvent timer(m_form->timer_id());
        // Delivers the event directly and at once. The case never runs the event loop, so no real
        // timer event can disturb the counts that follow.
        QCoreApplication::sendEvent(m_form.get(), &timer);
        QCOMPARE(p->timers, 1);
        for (int i = 0; i < 4; ++i)
            m_form->tick();
        QCOMPARE(p->timers, 5);
        // Five ticks so far, one by the event and four by calls. The poll is due on the sixth, and
        // the six ticks after that bring the second on the twelfth.
        QCOMPARE(p->polls, 0);
        m_form->tick();
        QCOMPARE(p->polls, 1);
        for (int i = 0; i < 6; ++i)
            m_form->tick();
        QCOMPARE(p->polls, 2);
        // Hidden: no timer; shown again the count starts from 0.
        m_form->tick();
        // One tick has been counted towards the next poll at this point. Had the count gone on,
        // the fifth tick after showing would poll; the expected 2 there proves that it starts
        // again, and the sixth makes 3.
        m_form->hide();
        QCOMPARE(m_form->timer_id(), -1);
        m_form->show();
        for (int i = 0; i < 5; ++i)
            m_form->tick();
        QCOMPARE(p->polls, 2);
        m_form->tick();
        QCOMPARE(p->polls, 3);
        // The page got each tick: 12 up to the second poll, 1 before hiding and 6 after, 19 in
        // all.
        QCOMPARE(p->timers, 19);
    }

    void show_and_hide_sync_every_page()
    {
        m_form->show();
        m_form->show_page(5);
        m_form->show_page(8); // 5 hidden, stored and kept
        m_form->hide();
        // Changed behind the form's back, as loading another project would do. Hiding has stored
        // the pages before, so nothing of theirs is left to write over it.
        m_rig->store.m_settings_mail.m_str_smtp_server = "from.project";
        m_form->show();
        // Page 5 is not the one on show, yet it loads again with the form.
        QCOMPARE(count_page(5)->server->text(), QStringLiteral("from.project"));
        QCOMPARE(count_page(8)->server->text(), QStringLiteral("from.project"));
        count_page(8)->server->setText(QStringLiteral("edited"));
        QVERIFY(m_form->is_modified());
        // Stores the edit and clears the mark. Page 5 shares the record and still shows
        // "from.project", but the text of the edited page 8 has to be the one that remains.
        m_form->sync_pages(true);
        QVERIFY(!m_form->is_modified());
        QCOMPARE(m_rig->store.m_settings_mail.m_str_smtp_server, QByteArray("edited"));
    }

    void edit_commands_only_while_visible()
    {
        m_form->show();
        m_form->show_page(5);
        m_form->show_page(6);
        m_form->hide();
        // The pages exist but the form is hidden, so the commands must end at the form.
        m_form->edit_delete();
        m_form->edit_copy();
        m_form->edit_cut();
        m_form->edit_paste();
        QVERIFY(count_page(5)->edits.isEmpty());
        m_form->show();
        m_form->edit_delete();
        m_form->edit_copy();
        m_form->edit_cut();
        m_form->edit_paste();
        const QStringList all = {QStringLiteral("delete"), QStringLiteral("copy"), QStringLiteral("cut"),
                                 QStringLiteral("paste")};
        // Page 5 lies hidden behind page 6 and still gets the commands: the form's own visibility
        // decides, not the page's.
        QCOMPARE(count_page(5)->edits, all);
        QCOMPARE(count_page(6)->edits, all);
    }

    void telegrams_and_messages_reach_every_page()
    {
        QVERIFY(m_rig->start());
        m_form->show_page(5);
        m_form->show_page(6);
        ZT_Addr_Tgm tgm;
        // Any number would do; it only has to come out again in the pages' lists.
        tgm.m_data_typ = 7;
        m_form->on_telegram(tgm);
        QCOMPARE(count_page(5)->telegrams, QList<int>{7});
        QCOMPARE(count_page(6)->telegrams, QList<int>{7});
        // A record from the controller reloads the hidden page too.
        ZT_Settings_Mail m;
        m.m_str_smtp_server = "sent.by.controller";
        // The message goes through the rig's target to on_message. Page 6 was chosen last, so page
        // 5 proves that a hidden page loads the record as well.
        QVERIFY(m_rig->receive(210, tt::Fake_Controller::text(m.serialize())));
        QCOMPARE(count_page(5)->server->text(), QStringLiteral("sent.by.controller"));
    }

    void help_paths_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        // The type is a key for help_paths: -1 chooses nothing, 0 the first category, a larger one
        // the entry of that type.
        QTest::newRow("none chosen") << -1 << QStringLiteral("zt-forgel-hw-config.html");
        QTest::newRow("category") << 0 << QStringLiteral("zt-forgel-hw-config.html");
        QTest::newRow("remote update") << 29 << QStringLiteral("zt-forgel-hw-config-svr-update.html");
        QTest::newRow("own file") << 5 << QStringLiteral("count.html");
        // Row 6 has a null help file, so the general page is expected although its entry is
        // chosen.
        QTest::newRow("no file") << 6 << QStringLiteral("zt-forgel-hw-config.html");
    }
    void help_paths()
    {
        QFETCH(int, type);
        QFETCH(QString, file);
        QTreeWidget *t = m_form->tree();
        if (type == 0)
            t->setCurrentItem(t->topLevelItem(0));
        else if (type > 0)
            t->setCurrentItem(entry(t, type));
        // Help is refused while the form is hidden, and the host must not hear of it. The same
        // choice then works once the form is shown.
        QVERIFY(!m_form->show_context_help());
        QVERIFY(m_rig->host.help_paths.isEmpty());
        m_form->show();
        QVERIFY(m_form->show_context_help());
        // The form puts the folder in front of the file name from the row.
        QCOMPARE(m_rig->host.help_paths, QStringList{QStringLiteral("data_html/zt_forgel/01_hw_config/") + file});
    }

    void ask_password_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("answer"); // null: cancelled
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("boxes");
        // The expected value is the digest in lower-case hex, not the password itself.
        const QString digest = QString::fromLatin1(md5_hex(QByteArray("geheim")));
        const QString empty = QString::fromLatin1(md5_hex(QByteArray()));
        QTest::newRow("right") << digest << QStringLiteral("geheim") << true << QStringList();
        QTest::newRow("wrong") << digest << QStringLiteral("Geheim") << false
                               << QStringList{QStringLiteral("Falsches Passwort")};
        // An empty literal is not null, which sets a confirmed empty answer apart from a cancelled
        // question.
        QTest::newRow("empty right") << empty << QStringLiteral("") << true << QStringList();
        // A cancelled question gives false even where an empty password would be right, but
        // without the box. With a password set, the next row expects the box as well, because the
        // empty text does not fit the digest.
        QTest::newRow("cancelled") << empty << QString() << false << QStringList();
        QTest::newRow("cancelled, password set") << digest << QString() << false
                                                 << QStringList{QStringLiteral("Falsches Passwort")};
        // The digests are compared with regard to case, so the right password fails against an
        // upper-case one.
        QTest::newRow("upper-case digest") << digest.toUpper() << QStringLiteral("geheim") << false
                                           << QStringList{QStringLiteral("Falsches Passwort")};
    }
    void ask_password()
    {
        QFETCH(QString, expected);
        QFETCH(QString, answer);
        QFETCH(bool, result);
        QFETCH(QStringList, boxes);
        // Has to be in place before the question opens, since the dialog blocks until it is
        // answered.
        ot::Box_Watcher watcher;
        watcher.prompt_answers = QStringList{answer};
        QCOMPARE(Form::ask_password(nullptr, expected), result);
        // One label means that the question was asked once and not repeated after a wrong answer.
        QCOMPARE(watcher.prompt_labels, QStringList{QStringLiteral("Passwort:")});
        QCOMPARE(watcher.texts, boxes);
        for (const QString &title : watcher.titles)
            QCOMPARE(title, QStringLiteral("tarnovalis"));
    }

    void modified_mark_and_double_click()
    {
        m_form->show_page(5);
        count_page(5)->set_modified(true);
        QVERIFY(m_form->is_modified());
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
        count_page(5)->set_modified(false);
        // The mark sticks to the form: a page that takes back its own change does not clear it, as
        // other pages may have changed too.
        QVERIFY(m_form->is_modified());
        m_form->set_modified(false);
        QVERIFY(!m_form->is_modified());
        // Clearing the form's mark is not reported to the host, so the list still holds the single
        // true.
        QCOMPARE(m_rig->host.modified_calls, QList<bool>{true});
    }
};

TARNO_TEST_MAIN(Tst_Main_Form)
#include "tst_main_form.moc"
