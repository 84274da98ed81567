// The web data blocks (outputs from "Daten", the data path dialog,
// templates, authentication, their addresses), the weather station (GPS
// outputs, its generator) and the alarm panels' address layouts, their
// pages and screenshots.
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QTranslator>
#include <QTreeWidget>

#include "logic/devices/zt_logic_devices_web_data.h"
#include "logic/framework/zt_logic_control_container.h"
#include "logic/framework/zt_logic_registry.h"
#include "logic_basic/bit_test_util.h"
#include "logic_basic/gen_test_util.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"

namespace {

// The generator's closing message. Tests compare it exactly, joined with "|" to any earlier box
// text, so changing the wording breaks every success case at once.
const QString k_ok = QStringLiteral("Variablen erfolgreich generiert");
const QString k_invalid =
    QStringLiteral("Adresse nicht gültig! Bitte geben Sie eine Adresse im Format \"hg/mg/ug\" z.B. \"100/0/0\" an.");

// "p1;p2;...;pn".
QString numbered_paths(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("p%1").arg(i);
    return out.join(QLatin1Char(';'));
}

// "@n" stands for n numbered paths.
QString paths_text(const QString &text)
{
    // "@3" becomes "p1;p2;p3". Text without the "@" is passed through as it stands, so a literal
    // path list in a data row must not begin with that sign.
    return text.startsWith(QLatin1Char('@')) ? numbered_paths(text.mid(1).toInt()) : text;
}

// Gives what the data path dialog lists, for comparing with a data row. Up to 20 items are joined
// with "|"; a longer list is reduced to its count, so 200 items read "#200".
QString items_text(CZT_Logic_Control_JSON_Dlg *d)
{
    if (d->item_count() > 20)
        return QStringLiteral("#%1").arg(d->item_count());
    return d->paths().join(QLatin1Char('|'));
}

// gt::links writes the inputs' links, a "|", then the outputs' links, as in "-|1602/3/1". Taking
// everything from field 1 on drops the inputs.
QString output_links(const ZT_LOGIC_Control &r)
{
    return gt::links(r).section(QLatin1Char('|'), 1);
}

// Finds the nth button with the given text, counted from 0. The count drops only on a matching
// text, because && skips nth-- for other buttons. The result is null when there are too few
// matches, and callers click it unchecked.
QPushButton *button_with(QWidget *w, const QString &text, int nth = 0)
{
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->text() == text && nth-- == 0)
            return b;
    return nullptr;
}

} // namespace

class Tst_Data_Panel_Blocks : public QObject {
    Q_OBJECT
private:
    // The window owns the canvas all cases build on, and the watcher answers the dialogs, prompts
    // and menus the blocks open. Both live for the whole run and are put back to a known state by
    // init().
    std::unique_ptr<Logic_Test_Window> m_w;
    std::unique_ptr<ot::Box_Watcher> m_boxes;

    // Looked up on each call and not kept, because screenshots() clears the pages and syncs the
    // form again. It is null when the form has no page, which init() checks for.
    CZT_Logic_Control_Container *canvas() { return m_w->form->containers().value(0); }
    // Creates a block from a record of the given type. Values fill the parameters from 0; with
    // none given the type's defaults stand.
    CZT_Logic_Control *build(int typ, const QStringList &values = {})
    {
        ZT_LOGIC_Control r = bt::record(canvas(), typ, values);
        CZT_Logic_Control *b = canvas()->create_logic_control(&r);
        // This name shows up in the expected address trees: the web blocks name their middle group
        // after it, as in "1602 JSON API[3 Block: 0-1]".
        b->record().m_str_name = "Block";
        // Building must not count as a change, since the cases check afterwards whether their own
        // action marked the canvas.
        canvas()->set_modified(false);
        return b;
    }
    // Builds a web data block and, if asked, gives it its own paths. A null daten keeps the
    // default path list, while an empty but non-null one really stores an empty "Daten". The
    // result is null if the type is not a web data block.
    CZT_Logic_Control_JSON *web(int typ, const QString &daten = QString())
    {
        auto *b = qobject_cast<CZT_Logic_Control_JSON *>(build(typ));
        if (b && !daten.isNull()) {
            b->set_param_value(CZT_Logic_Control_JSON::k_data_param, paths_text(daten));
            // Changing "Daten" does not by itself change the outputs, so they are rebuilt here to
            // start the case with one output per path.
            b->rebuild_pins();
        }
        return b;
    }
    // Runs work on the data path dialog, which is closed with Abbrechen
    // unless work closed it.
    bool with_paths(CZT_Logic_Control_JSON *b, const std::function<void(CZT_Logic_Control_JSON_Dlg *)> &work)
    {
        bool seen = false;
        // The watcher calls this for a dialog that appears; true means it was dealt with here,
        // false leaves it to the watcher.
        m_boxes->dialog_handler = [&](QWidget *w) {
            auto *d = qobject_cast<CZT_Logic_Control_JSON_Dlg *>(w);
            if (!d)
                return false;
            seen = true;
            work(d);
            // A step such as "ok" may already have closed the dialog. Rejecting it only while
            // visible keeps that result from being overwritten.
            if (d->isVisible())
                d->reject();
            return true;
        };
        b->slot_edit_def();
        // The handler captures seen and work by reference, so it has to go before this function
        // returns.
        m_boxes->dialog_handler = nullptr;
        return seen;
    }
    // Opens the block's page and runs work on it from a timer, so that
    // nested handles the dialogs work opens; then the close button.
    bool on_page(CZT_Logic_Control *b, const std::function<void(CZT_Dlg_Logic_Control_Properties *)> &work,
                 const std::function<bool(QWidget *)> &nested = {}, const char *close = "m_pushButton_Cancel")
    {
        bool seen = false;
        m_boxes->dialog_handler = [&](QWidget *w) {
            if (auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w)) {
                // Only the first properties page is taken; another one would otherwise run work a
                // second time.
                if (seen)
                    return false;
                seen = true;
                // work may close the page, and with that it may be deleted. The guarded pointer is
                // tested before work and again before the close button is clicked.
                const QPointer<CZT_Dlg_Logic_Control_Properties> open(dlg);
                // The page is also the timer's context object, so nothing fires if it is destroyed
                // first. By returning straight away the handler is free again for the dialogs that
                // work opens.
                QTimer::singleShot(0, dlg, [open, work, close] {
                    if (open)
                        work(open);
                    if (open && open->isVisible())
                        bt::button(open, close)->click();
                });
                return true;
            }
            return nested && nested(w);
        };
        b->show_properties();
        // As in with_paths(), the handler refers to locals of this call and must not outlive it.
        m_boxes->dialog_handler = nullptr;
        return seen;
    }
    // Starts address generation with prepared replies. A null answer queues no prompt reply, as
    // for the Jablotron block, which asks for no start address. The result only says that the
    // block is one that generates; whether addresses were made is read from the box texts, the
    // tree and the links.
    bool generate(CZT_Logic_Control *b, const QString &answer, const QList<QMessageBox::StandardButton> &boxes)
    {
        m_boxes->prompt_answers = answer.isNull() ? QStringList() : QStringList{answer};
        m_boxes->answers = boxes;
        auto *g = qobject_cast<CZT_Logic_Control_Generating *>(b);
        if (!g)
            return false;
        g->slot_generate_address();
        return true;
    }
    // The one address tree of the project, shared by all cases. Most of them compare its complete
    // text, so an entry left from an earlier case would show up as a difference.
    ZT_Addr_Tree &tree() { return g_project_store->m_addr_tree; }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void outputs_data();
    void outputs();
    void data_dialog_data();
    void data_dialog();
    void path_separator_refused();
    void page_marks_and_follows();
    void templates_data();
    void templates();
    void template_on_page_data();
    void template_on_page();
    void template_units_data();
    void template_units();
    void authentication();
    void web_addresses_data();
    void web_addresses();
    void weather_outputs();
    void weather_ok_sends_previous_outputs();
    void weather_generate_data();
    void weather_generate();
    void weather_start_unapplied();
    void panels_data();
    void panels();
    void counts_bounded_data();
    void counts_bounded();
    void jablotron_load();
    void pages_data();
    void pages();
    void screenshots();
};

void Tst_Data_Panel_Blocks::initTestCase()
{
    register_device_logic_blocks();
    QVERIFY(bt::open_block_window(m_w, m_boxes));
}

void Tst_Data_Panel_Blocks::init()
{
    gt::fresh_case(*m_w, *m_boxes);
    m_boxes->menu_choices.clear();
    // A new Jablotron block takes its password from this setting, and jablotron_load() sets it.
    // Cleared here, it cannot reach the default checks of another case.
    g_settings->m_str_panel_password.clear();
    QVERIFY(canvas());
    canvas()->set_modified(false);
}

void Tst_Data_Panel_Blocks::cleanupTestCase()
{
    // The reverse of the order in which open_block_window() is handed them: the watcher goes
    // before the window it watches.
    m_boxes.reset();
    m_w.reset();
}

void Tst_Data_Panel_Blocks::outputs_data()
{
    // Columns for the paths a block is loaded with and the outputs expected. The short labels keep
    // to two characters, so the tenth output is "10" and not "A10".
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("daten"); // null: the default
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("last_caption");
    QTest::newRow("new JSON block") << 1924 << QString() << "A1" << "Wert 1";
    QTest::newRow("new inverter") << 1922 << QString() << "A1 A2 A3 A4 A5 A6 A7 A8 A9 10 11" << "Wert 11";
    // An empty field between two separators still counts as a path. "a;;b" gives three outputs and
    // "b" stays on the third.
    QTest::newRow("empty field kept") << 1924 << "a;;b" << "A1 A2 A3" << "Wert 3";
    // Empty fields at the ends do not count: ";a;b;" gives two outputs, not four.
    QTest::newRow("leading and trailing ;") << 1924 << ";a;b;" << "A1 A2" << "Wert 2";
    // An empty "Daten" is not the same as the default one: the block then has no output at all.
    QTest::newRow("empty") << 1924 << "" << "" << "";
    // More paths can be stored than a block has outputs. The outputs stop at 128, and the label
    // text shrinks to a count.
    QTest::newRow("200 paths, 128 outputs") << 1924 << "@200" << "#128" << "Wert 128";
}

void Tst_Data_Panel_Blocks::outputs()
{
    QFETCH(int, typ);
    QFETCH(QString, daten);
    QFETCH(QString, labels);
    QFETCH(QString, last_caption);
    QStringList values;
    // Parameter 2 is "Daten". The values are in the record before the block is created, so this
    // covers loading, whereas web() changes a block that already exists.
    if (!daten.isNull())
        values = QStringList{"ip", "url", paths_text(daten)};
    CZT_Logic_Control *b = build(typ, values);
    QCOMPARE(bt::labels(b->record().m_list_io_output), labels);
    // With no outputs the index is -1, for which value() returns a default entry. Its empty
    // caption matches the "empty" row without a special case.
    QCOMPARE(QString::fromUtf8(b->record().m_list_io_output.value(b->record().m_list_io_output.size() - 1)
                                   .m_str_label_long),
             last_caption);
    QCOMPARE(bt::pins(b->record().m_list_io_input), QStringLiteral("FG Freigabe (optional)"));
}

// Steps on the dialog: "del i" (item i current, Löschen), "add", "cpy i",
// "set i text", "clear", then "ok" or "cancel". Outputs start linked to
// 9/9/1 onwards.
void Tst_Data_Panel_Blocks::data_dialog_data()
{
    // In the first row "a;;b" has three outputs linked to 9/9/1, 9/9/2 and 9/9/3. The dialog
    // leaves out the empty field and OK stores "a;b". "b" was the third path, so its link 9/9/3
    // moves to the second output and the third is left unlinked.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("daten");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("reopened");
    // The links after the dialog, on the outputs the block had; an accepted
    // page then leaves one output per path.
    QTest::newRow("a;;b: two items, OK a;b")
        << 1924 << "a;;b" << QStringList{"ok"} << "a|b" << "a;b" << "9/9/1 9/9/3 -" << "a|b";
    // Deleting from the end, index 4 and then 3, leaves the first three paths and their links in
    // place. The two outputs no longer backed by a path lose theirs.
    QTest::newRow("5 to 3 keeps links 1-3") << 1924 << "@5" << QStringList{"del 4", "del 3", "ok"}
                                            << "p1|p2|p3|p4|p5" << "p1;p2;p3" << "9/9/1 9/9/2 9/9/3 - -"
                                            << "p1|p2|p3";
    // A link belongs to its path, not to its position. With p2 gone, p3 is the second path and
    // brings 9/9/3 to the second output; the fifth output ends up unlinked.
    QTest::newRow("path 2 of 5 deleted: 3-5 keep theirs")
        << 1924 << "@5" << QStringList{"del 1", "ok"} << "p1|p2|p3|p4|p5" << "p1;p3;p4;p5"
        << "9/9/1 9/9/3 9/9/4 9/9/5 -" << "p1|p3|p4|p5";
    // OK on an empty list stores an empty "Daten" and removes all links. "Key" is merely what the
    // dialog shows for it when opened again.
    QTest::newRow("all cleared: the placeholder")
        << 1924 << "@3" << QStringList{"clear", "ok"} << "p1|p2|p3" << "" << "- - -" << "Key";
    // Here the placeholder is still in the list when OK is clicked, so it is stored as a real
    // path. That differs from the cleared list above, which stores nothing.
    QTest::newRow("inverter placeholder") << 1922 << "" << QStringList{"ok"} << "Key1::Key2::Value"
                                          << "Key1::Key2::Value" << "" << "Key1::Key2::Value";
    // "add" makes item 2, "cpy 0" appends a copy of "a" as item 3, and "set 2 c" then names the
    // new one, giving "a;b;c;a". The copy does not take over the link of the path it came from.
    QTest::newRow("new and copied paths unlinked")
        << 1924 << "a;b" << QStringList{"add", "cpy 0", "set 2 c", "ok"} << "a|b" << "a;b;c;a" << "9/9/1 9/9/2"
        << "a|b|c|a";
    // The deletion happens in the dialog's list alone; neither "Daten" nor a link changes until
    // OK.
    QTest::newRow("cancel changes nothing")
        << 1924 << "@3" << QStringList{"del 0", "cancel"} << "p1|p2|p3" << "p1;p2;p3" << "9/9/1 9/9/2 9/9/3"
        << "p1|p2|p3";
    // At 200 paths both "Neu" and copying are refused, so the count stays as it is. The links
    // column is empty because long lists are not compared link by link.
    QTest::newRow("200 stored: no more added")
        << 1924 << "@200" << QStringList{"add", "cpy 0", "ok"} << "#200" << "@200" << "" << "#200";
}

// Checks three stages: what the dialog shows, what closing it does to "Daten" and the links, and
// what an accepted properties page then does to the number of outputs.
void Tst_Data_Panel_Blocks::data_dialog()
{
    QFETCH(int, typ);
    QFETCH(QString, daten);
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    QFETCH(QString, after);
    QFETCH(QString, links);
    QFETCH(QString, reopened);
    CZT_Logic_Control_JSON *b = web(typ, daten);
    QVERIFY(b);
    // Every output gets a link of its own, 9/9/1 for the first, so that a moved link can be told
    // from one that stayed.
    for (int i = 0; i < b->record().m_list_io_output.size(); ++i)
        b->record().m_list_io_output[i].io.set_address(9, 9, i + 1);
    const int outputs_before = b->record().m_list_io_output.size();
    QString seen;
    // Stays true when a row has no "ok" step, which suits the cancel row, whose three paths are
    // far from the limit.
    bool add_enabled = true;
    QVERIFY(with_paths(b, [&](CZT_Logic_Control_JSON_Dlg *d) {
        // Read before the steps run, so it is the list as the dialog opened.
        seen = items_text(d);
        auto *tree = d->findChild<QTreeWidget *>(QStringLiteral("m_tree"));
        // A step is split at spaces: in "set 2 c" field 1 is the item index and everything from
        // field 2 on is the text. Any step that is not recognised ends up in the last branch and
        // cancels.
        for (const QString &step : steps) {
            const QString arg = step.section(QLatin1Char(' '), 1, 1);
            if (step.startsWith(QLatin1String("del "))) {
                // Deleting and copying act on the tree's current item, so it is selected first.
                tree->setCurrentItem(d->item(arg.toInt()));
                d->slot_del();
            } else if (step == QLatin1String("add")) {
                d->slot_add();
            } else if (step.startsWith(QLatin1String("cpy "))) {
                tree->setCurrentItem(d->item(arg.toInt()));
                d->slot_cpy();
            } else if (step.startsWith(QLatin1String("set "))) {
                d->item(arg.toInt())->setText(0, step.section(QLatin1Char(' '), 2));
            } else if (step == QLatin1String("clear")) {
                // Deletes the first item until none is left; the loop ends because each deletion
                // lowers the count.
                while (d->item_count()) {
                    tree->setCurrentItem(d->item(0));
                    d->slot_del();
                }
            } else if (step == QLatin1String("ok")) {
                // The state of "Neu" is taken before OK closes the dialog.
                add_enabled = button_with(d, QStringLiteral("Neu"))->isEnabled();
                button_with(d, QStringLiteral("OK"))->click();
            } else {
                button_with(d, QStringLiteral("Abbrechen"))->click();
            }
        }
    }));
    QCOMPARE(seen, shown);
    QCOMPARE(b->param_value(CZT_Logic_Control_JSON::k_data_param), paths_text(after));
    const bool ok = steps.contains(QStringLiteral("ok"));
    // OK marks the canvas even if the list is unchanged, as in the row with 200 paths; Abbrechen
    // leaves it unmarked.
    QCOMPARE(canvas()->is_modified(), ok);
    // "Daten" alone changed: the outputs are those the block had.
    QCOMPARE(b->record().m_list_io_output.size(), outputs_before);
    // gt::links is compared in full for short lists only; for longer ones the counts have to do.
    if (outputs_before <= 20)
        QCOMPARE(output_links(b->record()), links);
    QCOMPARE(add_enabled, !daten.startsWith(QLatin1String("@200")));
    QString again;
    // Opening the dialog again shows what was really stored. with_paths() closes it with
    // Abbrechen, so this look changes nothing.
    QVERIFY(with_paths(b, [&](CZT_Logic_Control_JSON_Dlg *d) { again = items_text(d); }));
    QCOMPARE(again, reopened);
    // An accepted page: one output per path, the links kept by position.
    QVERIFY(on_page(b, [](CZT_Dlg_Logic_Control_Properties *) {}, {}, "m_pushButton_Ok"));
    // The block never has more than 128 outputs: 200 paths give 128, three paths give three.
    const int outputs = qMin(b->data_paths().size(), 128);
    QCOMPARE(b->record().m_list_io_output.size(), outputs);
    if (outputs <= 20) {
        // Derives the links expected after the page from those before it. "9/9/1 9/9/3 -" with two
        // paths is cut to "9/9/1 9/9/3"; "9/9/1 9/9/2" with four paths is filled up to "9/9/1
        // 9/9/2 - -".
        QStringList kept = links.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(0, outputs);
        while (kept.size() < outputs)
            kept << QStringLiteral("-");
        QCOMPARE(output_links(b->record()), kept.join(QLatin1Char(' ')));
    }
}

void Tst_Data_Panel_Blocks::path_separator_refused()
{
    // A ";" typed into a path is not taken: the path stays one.
    CZT_Logic_Control_JSON *b = web(1924);
    // The path is typed through the tree's own editor, because setting the item text directly
    // would go past the check on typed characters. ";" separates the paths in "Daten", so
    // accepting it would turn one path into two.
    QVERIFY(with_paths(b, [](CZT_Logic_Control_JSON_Dlg *d) {
        auto *tree = d->findChild<QTreeWidget *>(QStringLiteral("m_tree"));
        tree->setCurrentItem(d->item(0));
        tree->editItem(d->item(0));
        // Lets the inline editor come up before it is looked for below the tree's viewport.
        QApplication::processEvents();
        auto *editor = tree->viewport()->findChild<QLineEdit *>();
        // A failed check in here leaves the lambda, not the test function. with_paths() then still
        // closes the dialog.
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("x;y"));
        // Return commits the edit; the events are processed so that the item holds the new text
        // before it is read.
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(d->item(0)->text(0), QStringLiteral("xy"));
        button_with(d, QStringLiteral("OK"))->click();
    }));
    QCOMPARE(b->param_value(CZT_Logic_Control_JSON::k_data_param), QStringLiteral("xy"));
    QCOMPARE(b->record().m_list_io_output.size(), 1);
}

void Tst_Data_Panel_Blocks::page_marks_and_follows()
{
    // The data path dialog's OK on the page, then Abbrechen: "Daten", the
    // outputs and the page's mark agree.
    CZT_Logic_Control_JSON *b = web(1924, QStringLiteral("@4"));
    // Setting up the four paths is not part of the test. From here on a mark can only come from
    // the page.
    canvas()->set_modified(false);
    QVERIFY(on_page(
        b,
        [](CZT_Dlg_Logic_Control_Properties *dlg) {
            // The new URL is typed but not applied. It must still reach the block, because opening
            // the data path dialog applies the page first.
            qobject_cast<QLineEdit *>(dlg->editor_of(1))->setText(QStringLiteral("neu.json"));
            // A JSON page has two buttons "Bearbeiten"; the first belongs to "Daten", the second
            // to the authentication.
            button_with(dlg, QStringLiteral("Bearbeiten"), 0)->click();
        },
        [](QWidget *w) {
            auto *d = qobject_cast<CZT_Logic_Control_JSON_Dlg *>(w);
            if (!d)
                return false;
            // Removes p1, which leaves "p2;p3;p4": three paths against the four outputs the block
            // still has.
            d->findChild<QTreeWidget *>(QStringLiteral("m_tree"))->setCurrentItem(d->item(0));
            d->slot_del();
            button_with(d, QStringLiteral("OK"))->click();
            return true;
        }));
    QCOMPARE(b->param_value(1), QStringLiteral("neu.json")); // the page was applied first
    QCOMPARE(b->param_value(2), QStringLiteral("p2;p3;p4"));
    // The page was not accepted: the outputs stay.
    QCOMPARE(bt::labels(b->record().m_list_io_output), QStringLiteral("A1 A2 A3 A4"));
    // Although the page was closed with Abbrechen, the path dialog's OK has already changed the
    // block, so the mark has to stay.
    QVERIFY(canvas()->is_modified());
    // Übernehmen and Abbrechen neither.
    QVERIFY(on_page(b, [](CZT_Dlg_Logic_Control_Properties *dlg) { bt::button(dlg, "m_pushButton_Apply")->click(); }));
    QCOMPARE(bt::labels(b->record().m_list_io_output), QStringLiteral("A1 A2 A3 A4"));
    // OK is what finally brings the outputs down to the three remaining paths.
    QVERIFY(on_page(b, [](CZT_Dlg_Logic_Control_Properties *) {}, {}, "m_pushButton_Ok"));
    QCOMPARE(bt::labels(b->record().m_list_io_output), QStringLiteral("A1 A2 A3"));
}

void Tst_Data_Panel_Blocks::templates_data()
{
    // Each row names the menu entry chosen and the address, URL and paths it must leave behind.
    // The menu column holds all entries offered, which differ between the two block types.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("paths");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("menu");
    const QString json_menu = QStringLiteral("AWATTAR|World Time API");
    const QString fronius_menu = QStringLiteral(
        "GetInverterRealtimeData, System|GetInverterRealtimeData, Device=1|GetMeterRealtimeData|"
        "GetStorageRealtimeData.cgi System|GetPowerFlowRealtimeData.fcgi|GetMeterRealtimeData, Smartmeter");
    // A JSON template empties the first parameter and puts the complete URL in the second. The
    // inverter templates fill both, with a host and a path.
    QTest::newRow("AWATTAR") << 1924 << "AWATTAR" << "" << "https://api.awattar.at/v1/marketdata" << 28
                             << "data:0:start_timestamp" << json_menu;
    QTest::newRow("World Time API") << 1924 << "World Time API" << ""
                                    << "http://worldtimeapi.org/api/timezone/Europe/Vienna" << 5 << "datetime"
                                    << json_menu;
    QTest::newRow("inverter system") << 1922 << "GetInverterRealtimeData, System" << "192.168.1.200"
                                     << "/solar_api/v1/GetInverterRealtimeData.cgi?Scope=System" << 4
                                     << "Body:Data:DAY_ENERGY:Values:1" << fronius_menu;
    QTest::newRow("meter") << 1922 << "GetMeterRealtimeData" << "192.168.1.200"
                           << "/solar_api/v1/GetMeterRealtimeData.cgi?Scope=System" << 19
                           << "Body:Data:0:Current_AC_Phase_1" << fronius_menu;
    QTest::newRow("storage") << 1922 << "GetStorageRealtimeData.cgi System" << "192.168.1.200"
                             << "/solar_api/v1/GetStorageRealtimeData.cgi?Scope=System" << 3
                             << "Body:Data:0:Controller:Current_DC" << fronius_menu;
    QTest::newRow("power flow") << 1922 << "GetPowerFlowRealtimeData.fcgi" << "192.168.1.200"
                                << "/solar_api/v1/GetPowerFlowRealtimeData.fcgi" << 5 << "Body:Data:Site:P_Akku"
                                << fronius_menu;
    QTest::newRow("smart meter") << 1922 << "GetMeterRealtimeData, Smartmeter" << "192.168.1.200"
                                 << "/solar_api/v1/GetMeterRealtimeData.cgi?Scope=System" << 4
                                 << "Body:Data:PowerReal_P_Phase_1" << fronius_menu;
    // An empty choice closes the menu. The expected values are then the defaults of a new JSON
    // block.
    QTest::newRow("menu closed: nothing") << 1924 << "" << "192.168.1.100" << "test.json" << 1
                                          << "Pfad:zum:Datensatz" << json_menu;
}

void Tst_Data_Panel_Blocks::templates()
{
    QFETCH(int, typ);
    QFETCH(QString, entry);
    QFETCH(QString, ip);
    QFETCH(QString, url);
    QFETCH(int, paths);
    QFETCH(QString, first);
    QFETCH(QString, menu);
    CZT_Logic_Control_JSON *b = web(typ);
    const int outputs_before = b->record().m_list_io_output.size();
    // The watcher picks this entry when the block opens its template menu, so it must be set
    // before the slot runs.
    m_boxes->menu_choices = QStringList{entry};
    b->slot_vorlage();
    QCOMPARE(m_boxes->menu_entries.join(QLatin1Char('/')), menu);
    QCOMPARE(b->param_value(0), ip);
    QCOMPARE(b->param_value(1), url);
    QCOMPARE(b->data_paths().size(), paths);
    QCOMPARE(b->data_paths().value(0), first);
    // "Daten" alone: the outputs follow on an accepted page.
    QCOMPARE(b->record().m_list_io_output.size(), outputs_before);
    // The block remembers which JSON template was used: 1 for AWATTAR, 2 for World Time API. It
    // stays 0 for the inverter block and when the menu was closed.
    QCOMPARE(b->applied_template(), typ == 1924 && !entry.isEmpty() ? (entry == QLatin1String("AWATTAR") ? 1 : 2) : 0);
    QCOMPARE(canvas()->is_modified(), !entry.isEmpty());
    // The stored text ends with a separator, yet the count above is 28: the closing ";" does not
    // add a path.
    if (entry == QLatin1String("AWATTAR"))
        QVERIFY(b->param_value(2).endsWith(QLatin1String("data:6:unit;")));
}

void Tst_Data_Panel_Blocks::template_on_page_data()
{
    // The same template is chosen in both rows; what differs is the button the page is closed
    // with. Five paths give five outputs after OK, while Abbrechen leaves the single output of a
    // new block.
    QTest::addColumn<QByteArray>("close");
    QTest::addColumn<int>("outputs");
    QTest::newRow("OK: one output per path") << QByteArray("m_pushButton_Ok") << 5;
    QTest::newRow("Abbrechen: the one output stays") << QByteArray("m_pushButton_Cancel") << 1;
}

void Tst_Data_Panel_Blocks::template_on_page()
{
    // The page's fields show what the template wrote; "Daten" holds it
    // however the page closes, the outputs follow only an accepted page.
    QFETCH(QByteArray, close);
    QFETCH(int, outputs);
    CZT_Logic_Control_JSON *b = web(1924);
    m_boxes->menu_choices = QStringList{QStringLiteral("World Time API")};
    // The template is expected to empty this field. Starting from "?" makes sure the check fails
    // if the field was never read.
    QString field_ip = QStringLiteral("?"), field_url;
    QVERIFY(on_page(
        b,
        [&](CZT_Dlg_Logic_Control_Properties *dlg) {
            // The fields are read while the page is still open, which shows that they were
            // refreshed by the template and not just by opening the page again.
            button_with(dlg, QStringLiteral("Vorlage"))->click();
            field_ip = qobject_cast<QLineEdit *>(dlg->editor_of(0))->text();
            field_url = qobject_cast<QLineEdit *>(dlg->editor_of(1))->text();
        },
        {}, close.constData()));
    QCOMPARE(field_ip, QString());
    QCOMPARE(field_url, QStringLiteral("http://worldtimeapi.org/api/timezone/Europe/Vienna"));
    // Holds for both rows: the template writes to the block at once, so Abbrechen does not take
    // the URL back.
    QCOMPARE(b->param_value(1), field_url);
    QCOMPARE(b->data_paths().size(), 5);
    QCOMPARE(b->record().m_list_io_output.size(), outputs);
}

// Addresses after a template and a middle group; "open" opens the data
// path dialog (Abbrechen) before generating again.
void Tst_Data_Panel_Blocks::template_units_data()
{
    // text_subs lists the sub addresses that must get type 15; all other paths get 17. In the
    // AWATTAR template every fourth path is concerned, up to path 28, "data:6:unit".
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("middle");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QList<int>>("text_subs");
    QTest::addColumn<QString>("tree_text");
    QTest::newRow("AWATTAR units") << "AWATTAR" << 2 << false << QList<int>{4, 8, 12, 16, 20, 24, 28}
                                   << "1602 JSON API[2 Block: 0-28]";
    // Merely opening the path dialog makes the block give up the template's types, even though the
    // dialog is cancelled and the paths stay the same.
    QTest::newRow("AWATTAR, dialog opened: all 17")
        << "AWATTAR" << 2 << true << QList<int>{} << "1602 JSON API[2 Block: 0-28]";
    QTest::newRow("World Time API") << "World Time API" << 0 << false << QList<int>{1, 5}
                                    << "1602 JSON API[0 Block: 0-5]";
}

void Tst_Data_Panel_Blocks::template_units()
{
    QFETCH(QString, entry);
    QFETCH(int, middle);
    QFETCH(bool, open);
    QFETCH(QList<int>, text_subs);
    QFETCH(QString, tree_text);
    CZT_Logic_Control_JSON *b = web(1924);
    m_boxes->menu_choices = QStringList{entry};
    // The template leaves the block with its one output. Generating has to add the rest, since the
    // loop below looks at an output for every path.
    b->slot_vorlage();
    if (open)
        QVERIFY(with_paths(b, [](CZT_Logic_Control_JSON_Dlg *) {}));
    // A web block asks for the middle group alone; the main group is fixed by the block type, 1602
    // for JSON.
    QVERIFY(generate(b, QString::number(middle), {QMessageBox::Ok}));
    QCOMPARE(m_boxes->texts.join(QLatin1Char('|')), k_ok);
    QCOMPARE(gt::tree_text(tree()), tree_text);
    const QStringList paths = b->data_paths();
    for (int i = 0; i < paths.size(); ++i) {
        // Sub address 0 holds "Freigabe", so path i, counted from 0, is found at i + 1.
        const ZT_Addr_Db *db = tree().find_addr_db(1602, middle, i + 1);
        QVERIFY(db);
        QCOMPARE(db->m_data_typ, text_subs.contains(i + 1) ? 15 : 17);
        QCOMPARE(QString::fromUtf8(db->m_str_comment), paths[i]);
        QCOMPARE(b->record().m_list_io_output[i].io.address(), ZT_Addr(1602, middle, i + 1));
    }
}

void Tst_Data_Panel_Blocks::authentication()
{
    // Empty: "Name:Password" proposed masked; OK unchanged stores nothing;
    // a new text is stored and marks the page; an empty entry changes
    // nothing.
    CZT_Logic_Control_JSON *b = web(1924);
    m_boxes->prompt_answers = QStringList{QStringLiteral("Name:Password")};
    // prompt_values collects the proposals the prompts opened with, and prompt_answers supplies
    // the replies. They are checked separately because an unchanged proposal must not be stored as
    // a login.
    b->slot_auth();
    QCOMPARE(m_boxes->prompt_values, QStringList{QStringLiteral("Name:Password")});
    QCOMPARE(m_boxes->prompt_masked, QList<bool>{true});
    QCOMPARE(m_boxes->prompt_labels, QStringList{QStringLiteral("Name:Password")});
    QCOMPARE(b->param_value(3), QString());
    QVERIFY(!canvas()->is_modified());
    m_boxes->prompt_answers = QStringList{QStringLiteral("admin:geheim")};
    b->slot_auth();
    QCOMPARE(b->param_value(3), QStringLiteral("admin:geheim"));
    QVERIFY(canvas()->is_modified());
    // A null reply stands for a cancelled prompt, the non-null empty one further down for OK on an
    // empty field. Both must leave the stored login alone.
    m_boxes->prompt_answers = QStringList{QString()}; // cancelled
    b->slot_auth();
    QCOMPARE(b->param_value(3), QStringLiteral("admin:geheim"));
    m_boxes->prompt_answers = QStringList{QStringLiteral("")};
    b->slot_auth();
    QCOMPARE(m_boxes->prompt_values.last(), QStringLiteral("admin:geheim"));
    QCOMPARE(b->param_value(3), QStringLiteral("admin:geheim"));
    // The inverter block has no authentication: its parameter 3 is the interval.
    CZT_Logic_Control_JSON *inverter = web(1922);
    // This reply must stay unused: the slot may neither open a prompt nor write parameter 3, where
    // the inverter block keeps its interval.
    m_boxes->prompt_answers = QStringList{QStringLiteral("x:y")};
    inverter->slot_auth();
    QCOMPARE(inverter->param_value(3), QStringLiteral("120"));
    // Four prompts came from the four calls on the JSON block; a fifth would mean that the
    // inverter block had asked too.
    QCOMPARE(m_boxes->prompt_values.size(), 4);
}

void Tst_Data_Panel_Blocks::web_addresses_data()
{
    // prep is an address that exists beforehand. entries lists samples as "address=type comment",
    // and a row with empty links does not compare them.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("daten"); // null: the default
    QTest::addColumn<QString>("prep");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("tree_text");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("links");
    // "Freigabe" gets an entry at sub address 0, but the input is not linked to it. The links
    // therefore read "-" for the input and 1602/3/1 for the output.
    QTest::newRow("JSON at 3") << 1924 << QString() << "" << "3" << QStringList{"Ok"}
                               << "1602 JSON API[3 Block: 0-1]"
                               << "1602/3/0=1 Freigabe;1602/3/1=17 Pfad:zum:Datensatz" << "-|1602/3/1";
    QTest::newRow("inverter default") << 1922 << QString() << "" << "0" << QStringList{"Ok"}
                                      << "1501 Fronius JSON API[0 Block: 0-11]"
                                      << "1501/0/11=17 Body:Data:YEAR_ENERGY:Value" << "";
    // The empty field keeps its place in the numbering: it gets 1602/1/2 with an empty comment,
    // and "b" stays at 1602/1/3.
    QTest::newRow("empty field gets an address") << 1924 << "a;;b" << "" << "1" << QStringList{"Ok"}
                                                 << "1602 JSON API[1 Block: 0-3]" << "1602/1/2=17 ;1602/1/3=17 b"
                                                 << "-|1602/1/1 1602/1/2 1602/1/3";
    // The addresses follow the outputs, not the paths: 1 to 128 are used and p129 onwards get
    // none.
    QTest::newRow("200 paths: 128 addresses") << 1924 << "@200" << "" << "0" << QStringList{"Ok"}
                                              << "1602 JSON API[0 Block: 0-128]" << "1602/0/128=17 p128" << "";
    // 1602/4/0 is taken already. Answering "No" leaves the tree as it was, with unnamed groups,
    // and links nothing.
    QTest::newRow("existing H/M/0, No") << 1924 << QString() << "1602/4/0" << "4" << QStringList{"No"}
                                        << "1602 [4 : 0]" << "" << "-|-";
}

void Tst_Data_Panel_Blocks::web_addresses()
{
    QFETCH(int, typ);
    QFETCH(QString, daten);
    QFETCH(QString, prep);
    QFETCH(QString, answer);
    QFETCH(QStringList, boxes);
    QFETCH(QString, tree_text);
    QFETCH(QString, entries);
    QFETCH(QString, links);
    CZT_Logic_Control_JSON *b = web(typ, daten);
    if (!prep.isEmpty()) {
        const ZT_Addr a = parse_addr_text(prep.toLatin1());
        tree().add_addr_db(a.hg, a.mg, a.ug);
    }
    QVERIFY(generate(b, answer, gt::box_answers(boxes)));
    QCOMPARE(gt::tree_text(tree()), tree_text);
    QCOMPARE(gt::entries_fault(tree(), entries), QString());
    if (!links.isEmpty())
        QCOMPARE(gt::links(b->record()), links);
    // The middle group's proposal is the block's instance index.
    QCOMPARE(m_boxes->prompt_values.value(0), QStringLiteral("0"));
}

void Tst_Data_Panel_Blocks::weather_outputs()
{
    // 11 -> 25 -> 11 through the page: the GPS outputs come and go with
    // their links; the fixed outputs keep theirs.
    CZT_Logic_Control *b = build(910);
    QCOMPARE(b->record().m_list_io_output.size(), 11);
    // A link on one of the 11 fixed outputs, to be checked again after GPS was switched on, off
    // and on.
    b->record().m_list_io_output[3].io.set_address(5, 5, 3);
    // Parameter 6 is the GPS choice, 1 meaning with a receiver. The page is closed with OK because
    // the outputs follow an accepted page.
    const auto set_gps = [this, b](int index) {
        return on_page(
            b, [index](CZT_Dlg_Logic_Control_Properties *dlg) {
                qobject_cast<QComboBox *>(dlg->editor_of(6))->setCurrentIndex(index);
            },
            {}, "m_pushButton_Ok");
    };
    QVERIFY(set_gps(1));
    // 14 GPS outputs are added behind the 11 fixed ones, at indexes 11 to 24.
    QCOMPARE(b->record().m_list_io_output.size(), 25);
    QCOMPARE(bt::pins(b->record().m_list_io_output.mid(11, 3)),
             QStringLiteral("WT Wochentag: 1-7|DT Datum: Tag|DM Datum: Monat"));
    QCOMPARE(QString::fromUtf8(b->record().m_list_io_output[24].m_str_label_short), QStringLiteral("KZ"));
    b->record().m_list_io_output[20].io.set_address(5, 5, 20);
    QVERIFY(set_gps(0));
    QCOMPARE(b->record().m_list_io_output.size(), 11);
    QVERIFY(set_gps(1));
    QCOMPARE(b->record().m_list_io_output.size(), 25);
    // Switching GPS off deletes the outputs and their links, so the new output 20 comes back
    // unlinked.
    QVERIFY(!b->record().m_list_io_output[20].io.has_address());
    QCOMPARE(b->record().m_list_io_output[3].io.address(), ZT_Addr(5, 5, 3));
    // A record stored with GPS on comes back with its links.
    b->record().m_list_io_output[22].io.set_address(5, 5, 22);
    canvas()->sync_blocks(true);
    canvas()->sync_blocks(false);
    // The blocks have been written to their records and read back, so the block is looked up anew;
    // b must not be used any more.
    CZT_Logic_Control *loaded = canvas()->blocks().value(0);
    QCOMPARE(loaded->record().m_list_io_output.size(), 25);
    QCOMPARE(loaded->record().m_list_io_output[22].io.address(), ZT_Addr(5, 5, 22));
}

void Tst_Data_Panel_Blocks::weather_ok_sends_previous_outputs()
{
    // OK with GPS switched on sends the record as it stands (11 outputs);
    // the outputs follow once the page has closed.
    tt::Fake_Controller fake;
    QVERIFY(fake.listen());
    QVERIFY(bt::login(fake, *m_w));
    CZT_Logic_Control *b = build(910);
    // Drops what the login exchanged, so that the count below covers only what OK sends.
    fake.clear_received();
    QVERIFY(on_page(
        b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
            qobject_cast<QComboBox *>(dlg->editor_of(6))->setCurrentIndex(1);
        },
        {}, "m_pushButton_Ok"));
    QVERIFY(QTest::qWaitFor([&] { return fake.count(523) >= 1; }, 5000));
    // Waits a little longer after the first message, so that a second one would be counted and
    // fail the next check.
    tt::Fake_Controller::pump(50);
    QCOMPARE(fake.count(523), 1);
    const ZT_LOGIC_Control sent(fake.received(523)[0].payload);
    // The message already carries the new GPS choice but still the old outputs. The block itself
    // has 25 by now.
    QCOMPARE(sent.m_list_param[6].m_str_value, QByteArray("1"));
    QCOMPARE(sent.m_list_io_output.size(), 11);
    QCOMPARE(b->record().m_list_io_output.size(), 25);
    // The network client is shared; closing it here lets the following cases run without a
    // connection.
    g_network_client->close_connection();
}

void Tst_Data_Panel_Blocks::weather_generate_data()
{
    QTest::addColumn<bool>("gps");
    QTest::addColumn<QString>("prep");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("tree_text");
    QTest::addColumn<QString>("links");
    // The links of the 11 fixed outputs, sub addresses 0 to 10 in order of the outputs.
    const QString eleven = QStringLiteral("1400/0/0 1400/0/1 1400/0/2 1400/0/3 1400/0/4 1400/0/5 1400/0/6 "
                                          "1400/0/7 1400/0/8 1400/0/9 1400/0/10");
    // All 25 entries are created even without GPS, hence 0-24 in the tree, while only the 11
    // outputs that exist get linked.
    QTest::newRow("first block") << false << "" << "1400/0/0" << k_ok << "1400 Wetterstation[0 Wetterstation: 0-24]"
                                 << "-|" + eleven;
    // The sub address in the answer is ignored: 1400/0/7 gives the same result as 1400/0/0.
    QTest::newRow("1400/0/7 starts at 0") << false << "" << "1400/0/7" << k_ok
                                          << "1400 Wetterstation[0 Wetterstation: 0-24]" << "-|" + eleven;
    QTest::newRow("GPS outputs linked")
        << true << "" << "1400/0/0" << k_ok << "1400 Wetterstation[0 Wetterstation: 0-24]"
        << "-|" + eleven +
               " 1400/0/11 1400/0/12 1400/0/13 1400/0/14 1400/0/15 1400/0/16 1400/0/17 1400/0/18 1400/0/19 1400/0/20 "
               "1400/0/21 1400/0/22 1400/0/23 1400/0/24";
    // An entry in the chosen middle group leads to a question. After "Yes" 1400/0/30 is gone and 0
    // to 24 are written. The main group was created without a name and keeps it that way.
    QTest::newRow("hand-made 1400/0/30 goes after Yes")
        << false << "1400/0/30" << "1400/0/0"
        << "Adresse bereits vorhanden, löschen?|" + k_ok
        << "1400 [0 Wetterstation: 0-24]" << "-|" + eleven;
    // An existing main group alone is no conflict, so no question comes and its own name "Wetter"
    // is kept.
    QTest::newRow("existing main group keeps its name")
        << false << "hg" << "1400/3/0" << k_ok << "1400 Wetter[3 Wetterstation: 0-24]" << "";
    // A refused answer changes nothing: the tree stays empty and the 11 outputs stay unlinked.
    QTest::newRow("0/0/7 refused") << false << "" << "0/0/7" << k_invalid << "" << "-|- - - - - - - - - - -";
}

void Tst_Data_Panel_Blocks::weather_generate()
{
    QFETCH(bool, gps);
    QFETCH(QString, prep);
    QFETCH(QString, answer);
    QFETCH(QString, boxes);
    QFETCH(QString, tree_text);
    QFETCH(QString, links);
    CZT_Logic_Control *b = build(910);
    if (gps) {
        // The parameter alone does not add outputs; rebuilding the pins brings in the GPS ones
        // before generating.
        b->set_param_value(6, QStringLiteral("1"));
        b->rebuild_pins();
    }
    if (prep == QLatin1String("hg")) {
        tree().add_or_update_addr_hg(ZT_Addr_HG(1400, "Wetter"));
    } else if (!prep.isEmpty()) {
        const ZT_Addr a = parse_addr_text(prep.toLatin1());
        tree().add_or_update_addr_db(ZT_Addr_Db(a.hg, a.mg, a.ug, "Hand", 1));
    }
    QVERIFY(generate(b, answer, {QMessageBox::Yes, QMessageBox::Ok}));
    QCOMPARE(m_boxes->prompt_values.value(0), QStringLiteral("1400/0/0"));
    QCOMPARE(m_boxes->texts.join(QLatin1Char('|')), boxes);
    QCOMPARE(gt::tree_text(tree()), tree_text);
    if (!links.isEmpty())
        QCOMPARE(gt::links(b->record()), links);
    // Entries exist only after a success. The sample addresses are put together from the answer's
    // main and middle group, so "1400/3/0" is checked from 1400/3/0 on.
    if (boxes.endsWith(k_ok)) {
        const ZT_Addr s = parse_addr_text(answer.toLatin1());
        const QString at = QStringLiteral("%1/%2/").arg(s.hg).arg(s.mg);
        QCOMPARE(gt::entries_fault(tree(), at + "0=17 Außentemperatur Grad;" + at + "4=1 Dämmerung 1/0;" + at +
                                               "9=1 Kommunikationsfehler;" + at + "10=17 Helligkeit Maximum;" + at +
                                               "17=17 Uhrzeit: Sec;" + at + "23=4 KNX Datum;" + at + "24=3 KNX Zeit"),
                 QString());
    }
}

void Tst_Data_Panel_Blocks::weather_start_unapplied()
{
    // "Start" after switching GPS on, without "Übernehmen": the page is
    // applied and the outputs rebuilt first, so the GPS outputs get linked.
    CZT_Logic_Control *b = build(910);
    m_boxes->prompt_answers = QStringList{QStringLiteral("1400/0/0")};
    m_boxes->answers = {QMessageBox::Ok};
    // Changes the GPS choice on the open page and then lets the page's "Start" run, with no
    // "Übernehmen" in between.
    QVERIFY(gt::run_in_dialog(*m_boxes, b, [](CZT_Dlg_Logic_Control_Properties *dlg) {
        qobject_cast<QComboBox *>(dlg->editor_of(6))->setCurrentIndex(1);
    }));
    QCOMPARE(m_boxes->texts.join(QLatin1Char('|')), k_ok);
    QCOMPARE(b->record().m_list_io_output.size(), 25);
    QCOMPARE(b->record().m_list_io_output[24].io.address(), ZT_Addr(1400, 0, 24));
    // Index 11 is the first GPS output and 24 the last. Were the page applied after generating,
    // neither would have a link.
    QCOMPARE(b->record().m_list_io_output[11].io.address(), ZT_Addr(1400, 0, 11));
}

// The panels' layouts: parameter values (all of them, from 0), a
// preparation ("a/b/c comment eis" an existing entry), the start answer
// (none for Jablotron), the tree, sampled entries and the pins' links.
void Tst_Data_Panel_Blocks::panels_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("prep");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("tree_text");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("links");
    // This part closes the bracket because middle group 150 comes last in every ABI layout; the
    // other parts end in "; " to be joined.
    const QString commands = QStringLiteral("150 Befehle: 0-11]");
    const QString faults = QStringLiteral("140 Störungen: 0-15; ");
    // Five states for eight detector groups. Numbering runs on across the middle groups instead of
    // starting again, so MG 001 is 120/0 and 121/8, and MG 008 in the last one is 124/39, from 32
    // + 7.
    const QString groups8 = QStringLiteral(
        "120 Meldergruppe Ruhe/Offen: 0-7; 121 Meldergruppe Auslösung: 8-15; 122 Meldergruppe Ein/Aus: 16-23; "
        "123 Meldergruppe Sabotage: 24-31; 124 Meldergruppe Servicebetrieb: 32-39; ");
    const auto abi = [](const QString &s) { return QStringLiteral("1701 ABI[0 Logik Ein- Ausgänge: 0-2; ") + s; };
    // The first input, the enable, stays unlinked although it has an entry; the reset input takes
    // sub address 1 and the output 2.
    const QString abi_links = QStringLiteral("- 1701/0/1|1701/0/2");
    QTest::newRow("ABI defaults")
        << 919 << QStringList() << "" << "1701/0/0" << k_ok
        << abi("100 Sicherungsbereiche: 0-15; " + groups8 + faults + commands)
        << "1701/0/0=1 Freigabe;1701/0/1=1 Reset;1701/0/2=11 Kommunikationsfehler;"
           "1701/100/0=1 SB 01 0=Unscharf,1=Scharf;1701/100/1=1 SB 01 0=Intern Scharf, 1=Extern Scharf;"
           "1701/100/15=1 SB 02 1=Alarm;1701/120/0=1 MG 001;1701/124/39=1 MG 008;1701/121/8=1 MG 001;"
           "1701/140/0=1 Batterie;1701/140/7=1 M-BUS (Leitungsbruch);1701/140/15=1 Reserve;"
           "1701/150/0=14 Zentrale_Rueckstellen;1701/150/4=14 Rückstellen Excl.;"
           "1701/150/11=14 Sicherungsbereich Extern Scharf;1701/110/0=none"
        << abi_links;
    QTest::newRow("ABI three reporting areas")
        << 919 << QStringList{"0", "", "8", "0", "2", "3", "0"} << "" << "1701/0/0" << k_ok
        << abi("100 Sicherungsbereiche: 0-15; 110 Meldebereich Ruhe/Offen: 0-15; 111 Meldebereich Auslösung: 0-15; "
               "112 Meldebereich Ein/Aus: 0-15; 113 Meldebereich Sabotage: 0-15; " +
               faults + commands)
        << "1701/110/0=1 SB 01 / MB 1;1701/111/7=1 SB 01 / MB 8;1701/113/15=1 SB 02 / MB 8;1701/112/8=1 SB 02 / MB 1"
        << abi_links;
    // The start's sub address moves the block's own entries to 5-7 and the security areas to 5-20.
    // The detector groups, faults and commands keep their fixed numbers.
    QTest::newRow("ABI S = 5") << 919 << QStringList() << "" << "1701/0/5" << k_ok
                               << QStringLiteral("1701 ABI[0 Logik Ein- Ausgänge: 5-7; 100 Sicherungsbereiche: 5-20; ") +
                                      groups8 + faults + commands
                               << "1701/0/5=1 Freigabe;1701/100/5=1 SB 01 0=Unscharf,1=Scharf;1701/100/20=1 SB 02 "
                                  "1=Alarm;1701/120/0=1 MG 001;1701/150/0=14 Zentrale_Rueckstellen"
                               << "- 1701/0/6|1701/0/7";
    // This model has four areas whatever parameter 4 says: 4 x 8 = 32 entries although 2 is
    // stored. 20 detector groups are cut to 16, which gives 16 x 8 = 128 entries, and their
    // summary continues at 128 to 143.
    QTest::newRow("MC1200, 20 groups")
        << 919 << QStringList{"0", "", "8", "1", "2", "0", "20"} << "" << "1701/0/0" << k_ok
        << abi("100 Sicherungsbereiche: 0-31; 130 Meldergruppen: 0-127; 131 Meldergruppen Sammelstatus: 128-143; " +
               commands)
        << "1701/100/0=1 SB 01 Unscharf;1701/100/31=1 SB 04 Alarm;1701/130/0=1 MG 001 Offen;1701/130/4=1 MG 001 "
           "Reserve;1701/130/127=1 MG 016 Reserve;1701/131/128=1 MG 001 Offen;1701/131/143=1 MG 016 Offen"
        << abi_links;
    // With no detector groups, middle groups 130 and 131 are left out. The areas still number four
    // although 9 is stored.
    QTest::newRow("MC1100, 0 groups") << 919 << QStringList{"0", "", "8", "2", "9", "1", "0"} << "" << "1701/0/0"
                                      << k_ok << abi("100 Sicherungsbereiche: 0-31; " + commands)
                                      << "1701/100/3=1 SB 01 Intern Bereit" << abi_links;
    // Text, a decimal, an empty value and a negative one all read as 0. That selects the first
    // model with no areas: middle group 100 is still created, but without entries.
    QTest::newRow("ABI no numbers read 0") << 919 << QStringList{"0", "", "8", "x", "2.5", "", "-3"} << ""
                                           << "1701/0/0" << k_ok
                                           << abi("100 Sicherungsbereiche: ; " + faults + commands) << "" << abi_links;
    // The security areas replace the block's three entries; the pins keep
    // their links, the middle group takes the areas' name.
    QTest::newRow("ABI start in 100")
        << 919 << QStringList() << "" << "1701/100/0" << k_ok
        << QStringLiteral("1701 ABI[100 Sicherungsbereiche: 0-15; ") + groups8 + faults + commands
        << "1701/100/0=1 SB 01 0=Unscharf,1=Scharf;1701/100/1=1 SB 01 0=Intern Scharf, 1=Extern Scharf;"
           "1701/100/2=1 SB 01 1=Intern Bereit;1701/0/0=none"
        << "- 1701/100/1|1701/100/2";
    // The reset input gets sub address 2 and the error output 1, the other way round than in the
    // ABI layout.
    const QString jab_links = QStringLiteral("- 1700/0/2|1700/0/1");
    // Builds the expected Jablotron tree from the numbers of areas, PG outputs and detectors.
    // Areas and PG outputs each fill two middle groups. Numbering starts at 1, and a count of 0
    // leaves the middle group in place without entries.
    const auto jab = [](int a, int p, int d) {
        const auto run = [](int n) { return n ? QStringLiteral("1-%1").arg(n) : QString(); };
        return QStringLiteral("1700 JABLOTRON[0 Zentral: 1-2; 1 Scharf/Teilscharf/Unscharf: %1; "
                              "2 RM Scharf/Teilscharf/Unscharf: %1; 3 Ausgänge PG: %2; 4 RM Ausgänge PG: %2; "
                              "5 RM Melder: %3]")
            .arg(run(a), run(p), run(d));
    };
    QTest::newRow("Jablotron defaults")
        << 913 << QStringList() << "" << QString() << k_ok << jab(16, 16, 16)
        << "1700/0/1=11 Kommunikationsfehler Anzahl;1700/0/2=1 Reset Kommunikationsfehler;1700/1/1=14 B 1: S/TS/US;"
           "1700/2/16=14 RM B 16: S/TS/US;1700/3/1=1 PG 1;1700/4/16=1 RM PG 16;1700/5/7=1 M 7;1700/1/0=none"
        << jab_links;
    QTest::newRow("Jablotron keeps a user's comment")
        << 913 << QStringList() << "1700/3/2 Mein Ausgang 14" << QString() << k_ok
        << jab(16, 16, 16).replace(QStringLiteral("0 Zentral"), QStringLiteral("3 Ausgänge PG: 1-16; 0 Zentral"))
               .replace(QStringLiteral("16; 3 Ausgänge PG: 1-16; 4"), QStringLiteral("16; 4"))
        << "1700/3/2=1 Mein Ausgang;1700/3/3=1 PG 3" << jab_links;
    QTest::newRow("Jablotron count 0")
        << 913 << QStringList{"0", "", "", "0", "", "3", "2.5", "0", "0"} << "" << QString() << k_ok << jab(3, 0, 0)
        << "1700/1/3=14 B 3: S/TS/US" << jab_links;
}

void Tst_Data_Panel_Blocks::panels()
{
    QFETCH(int, typ);
    QFETCH(QStringList, values);
    QFETCH(QString, prep);
    QFETCH(QString, answer);
    QFETCH(QString, box);
    QFETCH(QString, tree_text);
    QFETCH(QString, entries);
    QFETCH(QString, links);
    CZT_Logic_Control *b = build(typ, values);
    if (!prep.isEmpty()) {
        // "1700/3/2 Mein Ausgang 14" splits into the address, the comment "Mein Ausgang" and the
        // type 14. Taking the comment from field 1 up to the last but one allows spaces in it.
        // Generating keeps that comment but sets the type to 1.
        const ZT_Addr a = parse_addr_text(prep.section(QLatin1Char(' '), 0, 0).toLatin1());
        const QString comment = prep.section(QLatin1Char(' '), 1, -2);
        tree().add_or_update_addr_db(
            ZT_Addr_Db(a.hg, a.mg, a.ug, comment.toUtf8(), prep.section(QLatin1Char(' '), -1).toInt()));
    }
    QVERIFY(generate(b, answer, {QMessageBox::Ok}));
    QCOMPARE(m_boxes->texts.join(QLatin1Char('|')), box);
    // A null answer stands for a block that must not ask for a start address, so no prompt may
    // have been opened.
    QCOMPARE(m_boxes->prompt_values.size(), answer.isNull() ? 0 : 1);
    QCOMPARE(gt::tree_text(tree()), tree_text);
    QCOMPARE(gt::entries_fault(tree(), entries), QString());
    QCOMPARE(gt::links(b->record()), links);
    // Pins never follow the counts.
    QCOMPARE(b->record().m_list_io_input.size(), 2);
    QCOMPARE(b->record().m_list_io_output.size(), 1);
}

// Counts stored unbounded: the tables hold the page's ranges ("mg:n" the
// entries per middle group).
void Tst_Data_Panel_Blocks::counts_bounded_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("counts");
    // The largest 32-bit unsigned number. Used as a count without a limit, it would make the
    // tables enormous.
    const QString huge = QStringLiteral("4294967295");
    // 16 areas x 8 entries give 128, and the detector groups stop at 480.
    QTest::newRow("ABI MC1500") << 919 << QStringList{"0", "", "8", "0", huge, huge, huge}
                                << "100:128 110:128 111:128 112:128 113:128 120:480 121:480 122:480 123:480 "
                                   "124:480 140:16 150:12";
    // The model number is out of range too, and the result is the layout with fixed sizes: 4 x 8 =
    // 32 area entries, 16 x 8 = 128 for the groups and 16 summaries.
    QTest::newRow("ABI MC1200") << 919 << QStringList{"0", "", "8", huge, huge, huge, huge}
                                << "100:32 130:128 131:16 150:12";
    // A count above the limit becomes 999 and a negative one 0. Middle groups 3 and 4 are still
    // listed, with no entries.
    QTest::newRow("Jablotron") << 913 << QStringList{"0", "", "", "0", "", huge, "-7", "1000", "0"}
                               << "0:2 1:999 2:999 3:0 4:0 5:999";
}

void Tst_Data_Panel_Blocks::counts_bounded()
{
    QFETCH(int, typ);
    QFETCH(QStringList, values);
    QFETCH(QString, counts);
    auto *b = qobject_cast<CZT_Logic_Control_Device *>(build(typ, values));
    QVERIFY(b && b->generator().tables);
    ZT_Logic_Gen_Tables tables;
    // Asks the table function directly. No prompt opens and nothing is written to the project's
    // tree, so just the size of the tables is tested.
    QVERIFY(b->generator().tables(b, ZT_Addr(typ == 919 ? 1701 : 1700, 0, 0), &tables));
    QStringList out;
    // Goes over the groups and not the entries, so that a middle group without entries is reported
    // as "3:0" and not lost.
    for (const ZT_Logic_Gen_Table_Group &g : tables.groups) {
        int n = 0;
        for (const ZT_Logic_Gen_Entry &e : tables.entries)
            n += e.addr.mg == g.mg ? 1 : 0;
        out << QStringLiteral("%1:%2").arg(g.mg).arg(n);
    }
    QCOMPARE(out.join(QLatin1Char(' ')), counts);
    // The last entries of the largest tables.
    if (typ == 913)
        QCOMPARE(tables.entries.last().comment, QByteArray("M 999"));
}

void Tst_Data_Panel_Blocks::jablotron_load()
{
    // A stored third input is dropped with its link; a new block's
    // password is the program setting, empty unless set; a stored one stays.
    ZT_LOGIC_Control r = bt::record(canvas(), 913);
    // Makes the record look like one stored with three inputs. The link on the second must
    // survive, the one on the third must go with its pin.
    r.m_list_io_input.resize(3);
    r.m_list_io_input[1].io.set_address(1, 1, 1);
    r.m_list_io_input[2].io.set_address(1, 1, 2);
    CZT_Logic_Control *b = canvas()->create_logic_control(&r);
    QCOMPARE(bt::pins(b->record().m_list_io_input), QStringLiteral("FG Freigabe|RS Reset Fehler"));
    QCOMPARE(gt::links(b->record()), QStringLiteral("- 1/1/1|-"));
    QCOMPARE(b->param_value(4), QString());
    QCOMPARE(bt::params(b->record()),
             QStringLiteral("Schnittstelle=0|Schnittstelle Manuell=|Seriennummer=|Benutzer=0|Passwort=|Anzahl "
                            "Bereiche=16|Anzahl PG Ausgänge=16|Anzahl Melder=16|Diagnoselevel=0"));
    // Set after the first block was built, so the empty password checked above comes from an empty
    // setting.
    g_settings->m_str_panel_password = QStringLiteral("4711");
    QCOMPARE(build(913)->param_value(4), QStringLiteral("4711"));
    QCOMPARE(build(913, {"0", "", "", "0", "1234"})->param_value(4), QStringLiteral("1234"));
    // An empty password that was stored counts as stored, so the setting does not replace it.
    QCOMPARE(build(913, {"0", "", "", "0", ""})->param_value(4), QString());
}

void Tst_Data_Panel_Blocks::pages_data()
{
    // In page, each token gives the kind of editor and its parameter index, with the choices in
    // braces or the range after the colon. buttons lists the push buttons in the order they are
    // found on the page.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("buttons");
    // The interface choice shared by three of the blocks, followed by the typed interface, which
    // is off until "Manuell" is chosen.
    const QString serial = QStringLiteral("k0{tarnovalis CPU Onboard|tarnovalis USB Stick 1|tarnovalis USB Stick 2|"
                                          "tarnovalis USB Stick 3|tarnovalis USB Stick 4|Manuell} t1-");
    // The three number fields the web blocks have in common. The placeholders take their parameter
    // indexes: 4, 5 and 6 for the JSON block, 3, 4 and 5 for the inverter, which has no
    // authentication parameter before them.
    const QString web_numbers = QStringLiteral("n%1:10..65000/0' s' n%2:1..60/0' s' n%3:-4294967295..4294967295/0");
    QTest::newRow("1924") << 1924 << "t0 t1 " + web_numbers.arg(4).arg(5).arg(6)
                          << "Bearbeiten|Vorlage|Bearbeiten|Start";
    QTest::newRow("1922") << 1922 << "t0 t1 " + web_numbers.arg(3).arg(4).arg(5) << "Bearbeiten|Vorlage|Start";
    QTest::newRow("910") << 910
                         << serial + " n2:-4294967295..4294967295/0 c3 k5{kLux|Lux} n4:-4294967295..4294967295/0 "
                                     "k6{Ohne GPS Empfänger|Mit GPS Empfänger}"
                         << "Start";
    QTest::newRow("919") << 919
                         << serial + " k2{110|300|600|1200|2400|4800|9600|14400|19200|38400|56000|57600|115200} "
                                     "k3{MC1500|MC1200|MC1100} n4:0..16/0 n5:0..8/0 n6:0..480/0"
                         << "Start";
    QTest::newRow("913") << 913
                         << serial + " n2:-4294967295..4294967295/0 t3 m4 n5:0..999/2 n6:0..999/2 n7:0..999/2 "
                                     "n8:-4294967295..4294967295/0"
                         << "Start";
}

void Tst_Data_Panel_Blocks::pages()
{
    QFETCH(int, typ);
    QFETCH(QString, page);
    QFETCH(QString, buttons);
    CZT_Logic_Control *b = build(typ);
    QVERIFY(bt::with_dialog(*m_boxes, b, [&](CZT_Dlg_Logic_Control_Properties *dlg) {
        QCOMPARE(bt::row_summary(dlg), page);
        QStringList texts;
        // Searching the parameter frame leaves out the page's own OK, Übernehmen and Abbrechen.
        for (QPushButton *p : dlg->param_frame()->findChildren<QPushButton *>())
            texts << p->text();
        QCOMPARE(texts.join(QLatin1Char('|')), buttons);
        // These blocks have the interface choice as parameter 0. "Manuell" is the last of its six
        // entries, index 5.
        if (typ == 919 || typ == 910 || typ == 913) {
            // "Manuell" enables the typed interface.
            qobject_cast<QComboBox *>(dlg->editor_of(0))->setCurrentIndex(5);
            QVERIFY(dlg->editor_of(1)->isEnabled());
        }
    }));
}

void Tst_Data_Panel_Blocks::screenshots()
{
    // Makes the translation files under ":/translations" available; the load below depends on it.
    zt_shell_init_resources();
    for (const QString language : {"de", "en", "ru"}) {
        QTranslator translator;
        // German is the language of the source texts, so it needs no translator.
        if (language != QLatin1String("de")) {
            QVERIFY(translator.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        // Starts each language on a fresh page, because the blocks take their captions when they
        // are created and old ones would keep the previous language.
        g_project_store->m_logic_pages.clear();
        m_w->form->sync_pages(false);
        CZT_Logic_Control_JSON *json = web(1924, QStringLiteral("data:0:marketprice;data:0:unit;;Body:Data:PAC:Value"));
        json->record().m_str_name = "JSON API";
        ZT_LOGIC_Control r = bt::record(canvas(), 919);
        // The position is set in the record before the block exists, so that it is created beside
        // the JSON block and not on top of it.
        r.m_x = 320;
        r.m_str_name = "ABI";
        CZT_Logic_Control *abi = canvas()->create_logic_control(&r);
        CZT_Logic_Control *elsner = build(910);
        elsner->set_block_geometry(560, 40, elsner->width(), elsner->height());
        abi->show();
        elsner->show();
        json->show();
        // Set from inside the nested handler. It tells a path dialog that was opened and captured
        // from one that never appeared.
        bool dialog_shot = false;
        // Opens a block's page, takes its picture and, with open_paths, clicks through to the path
        // dialog, which the second lambda captures and closes. The result only says that the page
        // appeared.
        const auto shot_page = [&](CZT_Logic_Control *b, const QString &name, bool open_paths) {
            return on_page(
                b,
                [&, name, open_paths](CZT_Dlg_Logic_Control_Properties *dlg) {
                    dlg->resize(620, 480);
                    // Lets the new size take effect before the picture is taken; the path dialog
                    // below needs the same.
                    QApplication::processEvents();
                    QVERIFY(ot::screenshot(dlg, QStringLiteral("data_panel_blocks/%1_%2").arg(name, language)));
                    // The row "Daten" has the page's first button.
                    if (open_paths)
                        dlg->param_frame()->findChildren<QPushButton *>().value(0)->click();
                },
                [&](QWidget *w) {
                    auto *d = qobject_cast<CZT_Logic_Control_JSON_Dlg *>(w);
                    if (!d)
                        return false;
                    d->resize(420, 300);
                    QApplication::processEvents();
                    dialog_shot = ot::screenshot(d, QStringLiteral("data_panel_blocks/paths_") + language);
                    d->reject();
                    return true;
                });
        };
        QVERIFY(shot_page(json, QStringLiteral("page_1924"), true));
        QVERIFY(dialog_shot);
        QVERIFY(shot_page(abi, QStringLiteral("page_919"), false));
        QVERIFY(ot::screenshot(m_w->form, QStringLiteral("data_panel_blocks/blocks_") + language));
        // One language is also checked as text: the pins' captions must come from the translator
        // that was installed before the block was built.
        if (language == QLatin1String("en")) {
            QCOMPARE(QString::fromUtf8(abi->record().m_list_io_input[1].m_str_label_long), QStringLiteral("Reset"));
            QCOMPARE(QString::fromUtf8(abi->record().m_list_io_output[0].m_str_label_long),
                     QStringLiteral("Communication error"));
        }
        // The translator is a local of this pass. Removing it here keeps its texts out of the next
        // language and of whatever runs afterwards.
        QCoreApplication::removeTranslator(&translator);
    }
}

// The test class is declared in this source file with Q_OBJECT, so its moc output has to be
// included below.
TARNO_TEST_MAIN(Tst_Data_Panel_Blocks)
#include "tst_data_panel_blocks.moc"
