// Shared pieces of the address generator tests: the address tree and a
// block's links as short texts, and a run of the generator through the
// block's parameter dialog.
#pragma once

#include <QPushButton>

#include "logic/basic/zt_logic_address_generator.h"
#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_control_container.h"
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

} // namespace gt
