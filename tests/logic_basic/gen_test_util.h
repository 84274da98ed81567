// Shared pieces of the address generator tests: the address tree and a
// block's links as short texts, and a run of the generator through the
// block's parameter dialog.
#pragma once

#include <QPushButton>
#include <QSet>

#include "logic/basic/zt_logic_address_generator.h"
#include "logic_basic/bit_test_util.h"
#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_control_container.h"
#include "support/catalogue.h"
#include "support/logic_test_window.h"
#include "support/online_test_util.h"

namespace gt {

// "620 Hausstatus[0 Name: 0-9,100]" per main group, sub groups in runs.
inline QString tree_text(const ZT_Addr_Tree &tree)
{
    QStringList out;
    for (const ZT_Addr_HG &hg : tree.hg_list()) {
        QStringList mgs;
        for (const ZT_Addr_MG &mg : hg.mg_list()) {
            QList<int> ugs;
            for (const ZT_Addr_Db &db : mg.db_list())
                ugs << db.address().ug;
            std::sort(ugs.begin(), ugs.end());
            QStringList runs;
            for (int i = 0; i < ugs.size();) {
                int j = i;
                while (j + 1 < ugs.size() && ugs[j + 1] == ugs[j] + 1)
                    ++j;
                runs << (j > i ? QStringLiteral("%1-%2").arg(ugs[i]).arg(ugs[j]) : QString::number(ugs[i]));
                i = j + 1;
            }
            mgs << QStringLiteral("%1 %2: %3").arg(mg.m_num_mg).arg(QString::fromUtf8(mg.m_str_name),
                                                                    runs.join(QLatin1Char(',')));
        }
        out << QStringLiteral("%1 %2[%3]").arg(hg.m_num_hg).arg(QString::fromUtf8(hg.m_str_name),
                                                               mgs.join(QStringLiteral("; ")));
    }
    return out.join(QLatin1Char(' '));
}

// Every group and address of the tree as its record text, in order.
inline QByteArray tree_bytes(const ZT_Addr_Tree &tree)
{
    QByteArray out;
    for (const ZT_Addr_HG &hg : tree.hg_list()) {
        out += hg.make_text() + '\n';
        for (const ZT_Addr_MG &mg : hg.mg_list()) {
            out += mg.make_text() + '\n';
            for (const ZT_Addr_Db &db : mg.db_list())
                out += db.make_text() + '\n';
        }
    }
    return out;
}

// Links of the pins, "-" for none: "in|out".
inline QString links(const ZT_LOGIC_Control &r)
{
    const auto side = [](const QVector<ZT_Logic_Pin> &pins) {
        QStringList out;
        for (const ZT_Logic_Pin &p : pins)
            out << (p.io.has_address() ? QString::fromLatin1(format_addr_text(p.io.address())) : QStringLiteral("-"));
        return out.join(QLatin1Char(' '));
    };
    return side(r.m_list_io_input) + QLatin1Char('|') + side(r.m_list_io_output);
}

// Every row of the generator names a pin the block has and an address of
// its own (from 1/2/3): empty, else the first faulty row's name.
inline QString generator_rows_fault(CZT_Logic_Control *b, const ZT_Logic_Gen_Desc &gen)
{
    QList<ZT_Addr> addresses;
    if (!logic_generator_addresses(gen, ZT_Addr(1, 2, 3), &addresses))
        return QStringLiteral("no addresses");
    QSet<QByteArray> once;
    for (int i = 0; i < gen.var_count; ++i) {
        const ZT_Logic_Gen_Var &v = gen.vars[i];
        const auto &list = v.direction == 0 ? b->record().m_list_io_input : b->record().m_list_io_output;
        const QByteArray where = format_addr_text(addresses[i]);
        if ((v.direction >= 0 && (v.pin < 0 || v.pin >= list.size())) || once.contains(where))
            return QString::fromUtf8(v.name);
        once.insert(where);
    }
    return QString();
}

// Entries "a/b/c=eis name;..." compared with the tree: empty when all
// match, else what differs.
inline QString entries_fault(const ZT_Addr_Tree &tree, const QString &entries)
{
    QStringList out;
    for (const QString &e : entries.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString where = e.section(QLatin1Char('='), 0, 0);
        const QString what = e.section(QLatin1Char('='), 1);
        const ZT_Addr_Db *db = tree.find_addr_db(parse_addr_text(where.toLatin1()));
        const QString got = db ? QStringLiteral("%1 %2").arg(db->m_data_typ).arg(QString::fromUtf8(db->m_str_comment))
                               : QStringLiteral("none");
        if (got != what)
            out << where + QLatin1Char('=') + got;
    }
    return out.join(QLatin1Char(';'));
}

// The texts a described block with a generator translates in its context:
// pin and parameter captions, button rows, translated choice entries and
// the translated names of its generator's rows.
inline QSet<tt::Catalogue_Key> described_texts(CZT_Logic_Control_Generating *b)
{
    QSet<tt::Catalogue_Key> out;
    const QString context = QString::fromLatin1(b->context());
    const auto add = [&](const char *text) {
        if (text)
            for (const QString &part : QString::fromUtf8(text).split(QLatin1Char('|')))
                out.insert(tt::Catalogue_Key(context, part));
    };
    const ZT_Logic_Block_Desc &d = b->desc();
    for (int i = 0; i < d.input_count; ++i)
        add(d.inputs[i].caption);
    for (int i = 0; i < d.output_count; ++i)
        add(d.outputs[i].caption);
    for (int i = 0; i < d.param_count; ++i)
        add(d.params[i].caption);
    for (int i = 0; i < d.dialog_row_count; ++i) {
        const ZT_Logic_Dialog_Row_Desc &row = d.dialog_rows[i];
        if (row.kind == ZT_Logic_Dialog_Row_Desc::k_buttons)
            add(row.caption);
        if (row.translated)
            add(row.items);
    }
    const ZT_Logic_Gen_Desc &g = b->generator();
    for (int i = 0; i < g.var_count; ++i)
        if (g.vars[i].translated)
            add(g.vars[i].name);
    return out;
}

inline QPushButton *start_button(QWidget *dialog)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("Start"))
            return b;
    return nullptr;
}

// Opens the block's dialog, runs work on it (before Start), presses Start
// and then the dialog's button (Cancel or Ok), unless the dialog went.
// Start runs from a timer of its own, so that the watcher answers the
// generator's prompts and boxes.
inline bool run_in_dialog(ot::Box_Watcher &boxes, CZT_Logic_Control *block,
                          const std::function<void(CZT_Dlg_Logic_Control_Properties *)> &work,
                          const char *close_button = "m_pushButton_Cancel")
{
    bool seen = false;
    boxes.dialog_handler = [&](QWidget *w) {
        auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
        if (!dlg || seen)
            return false;
        seen = true;
        const QPointer<CZT_Dlg_Logic_Control_Properties> open(dlg);
        QTimer::singleShot(0, dlg, [open, work, close_button] {
            if (work)
                work(open);
            if (QPushButton *start = open ? start_button(open) : nullptr)
                start->click();
            if (open && open->isVisible())
                open->findChild<QPushButton *>(QString::fromLatin1(close_button))->click();
        });
        return true;
    };
    block->show_properties();
    boxes.dialog_handler = nullptr;
    return seen;
}

// A fresh case: no logic pages and addresses in the project, Login/Play
// off, the window's and the watcher's records and the remembered start
// texts cleared.
inline void fresh_case(Logic_Test_Window &w, ot::Box_Watcher &boxes)
{
    g_project_store->m_logic_pages.clear();
    g_project_store->m_addr_tree.clear_addr_tree();
    w.form->sync_pages(false);
    w.set_play(false);
    w.play_left_at.clear();
    w.sent.clear();
    w.dock.modified_calls.clear();
    w.dock.syncs = 0;
    boxes.clear();
    boxes.answers.clear();
    boxes.prompt_answers.clear();
    reset_logic_generator_memories();
}

// n logic pages in the project, "Seite 1" .. "Seite n", and the form's
// tabs built from them.
inline void make_pages(CZT_Logic_Main_Form *form, int n)
{
    g_project_store->m_logic_pages.clear();
    for (int i = 0; i < n; ++i) {
        ZT_LOGIC_Page p{QByteArray()};
        p.m_str_guid = QUuid::createUuid().toString().toUtf8();
        p.m_str_caption = QStringLiteral("Seite %1").arg(i + 1).toUtf8();
        g_project_store->m_logic_pages.append(p);
    }
    form->sync_pages(false);
}

// The block of the GUID on any page of the form, or null.
inline CZT_Logic_Control *find_block(CZT_Logic_Main_Form *form, const QByteArray &guid)
{
    for (CZT_Logic_Control_Container *c : form->containers())
        for (CZT_Logic_Control *b : c->blocks())
            if (b->record().m_str_guid == guid)
                return b;
    return nullptr;
}

// Opens the block's page and presses Start; while the start prompt is
// open the pages are rebuilt from the project, as the controller's page
// messages do. Returns how often they were rebuilt. No Box_Watcher may
// run meanwhile: the timer here is the only one acting.
inline int rebuild_under_prompt(CZT_Logic_Main_Form *form, CZT_Logic_Control *block)
{
    bool started = false;
    int rebuilds = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w)) {
                if (!started) {
                    started = true;
                    QPushButton *start = start_button(dlg);
                    QTimer::singleShot(0, start, [start] { start->click(); });
                }
            } else if (qobject_cast<QInputDialog *>(w)) {
                ++rebuilds;
                form->sync_pages(false);
                return;
            }
        }
    });
    timer.start();
    block->show_properties();
    return rebuilds;
}

// Blocks of the type on the pages listed ("0,1,1": one on page 0, two on
// page 1; the pages made first), named; their GUIDs in order.
inline QList<QByteArray> blocks_on_pages(CZT_Logic_Main_Form *form, int typ, const QString &pages,
                                         const QByteArray &name)
{
    const QStringList on_pages = pages.split(QLatin1Char(','));
    int page_count = 0;
    for (const QString &p : on_pages)
        page_count = qMax(page_count, p.toInt() + 1);
    make_pages(form, page_count);
    QList<QByteArray> guids;
    for (const QString &p : on_pages) {
        CZT_Logic_Control_Container *canvas = form->containers().value(p.toInt());
        ZT_LOGIC_Control r = bt::record(canvas, typ);
        CZT_Logic_Control *b = canvas->create_logic_control(&r);
        b->record().m_str_name = name;
        guids << r.m_str_guid;
    }
    return guids;
}

// "Yes", "No", anything else Ok.
inline QList<QMessageBox::StandardButton> box_answers(const QStringList &answers)
{
    QList<QMessageBox::StandardButton> out;
    for (const QString &a : answers)
        out << (a == QLatin1String("Yes") ? QMessageBox::Yes : a == QLatin1String("No") ? QMessageBox::No
                                                                                         : QMessageBox::Ok);
    return out;
}

// Runs of a generator case: "g<i>:<text>" the generator of block i,
// "d<i>:<text>" Start in its open page after page_work (then Abbrechen),
// "u" undo; the text answers the start prompt, "~" cancels it. Returns
// the remembered text after each generator run; last gets the last run's
// block, dialog_runs how many ran from the page.
inline QStringList run_generator_script(ot::Box_Watcher &boxes, CZT_Logic_Main_Form *form,
                                        const QList<QByteArray> &guids, const QStringList &runs,
                                        const std::function<QString()> &memory,
                                        const std::function<void(CZT_Dlg_Logic_Control_Properties *)> &page_work,
                                        QByteArray *last, int *dialog_runs)
{
    QStringList seen;
    *dialog_runs = 0;
    for (const QString &run : runs) {
        if (run == QLatin1String("u")) {
            // The newest snapshot is the state after the run, the one before it the state before.
            form->undo();
            continue;
        }
        const int colon = run.indexOf(QLatin1Char(':'));
        *last = guids.value(run.mid(1, colon - 1).toInt());
        const QString text = run.mid(colon + 1);
        boxes.prompt_answers = QStringList{text == QLatin1String("~") ? QString() : text};
        auto *b = qobject_cast<CZT_Logic_Control_Generating *>(find_block(form, *last));
        if (!b) {
            seen << QStringLiteral("no block");
            return seen;
        }
        if (run.startsWith(QLatin1Char('d'))) {
            ++*dialog_runs;
            if (!run_in_dialog(boxes, b, page_work))
                seen << QStringLiteral("no page");
        } else {
            b->slot_generate_address();
        }
        seen << memory();
    }
    return seen;
}

} // namespace gt
