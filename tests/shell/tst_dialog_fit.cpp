// Every dialog of the program in German, English and Russian: shown at the
// size it opens with, each page or tab in turn, no label, button or group
// title is narrower than its text, nothing lies outside the dialog and no
// scroll area scrolls sideways. Screenshots go to test-shots/dialog_fit/.
#include <QtTest>

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "editor/zt_dlg_gui_select_image.h"
#include "editor/zt_dlg_gui_select_lng.h"
#include "editor/zt_dlg_gui_select_wav.h"
#include "net/zt_dlg_app_target.h"
#include "net/zt_dlg_app_wizard.h"
#include "net/zt_dlg_bootproject.h"
#include "net/zt_dlg_broadcast_search.h"
#include "net/zt_dlg_connect_to_host.h"
#include "net/zt_dlg_password.h"
#include "net/zt_dlg_select_target.h"
#include "net/zt_dlg_target_info.h"
#include "shell/zt_dlg_about.h"
#include "shell/zt_dlg_progress.h"
#include "shell/zt_dlg_settings.h"
#include "shell/zt_gui_translator.h"
#include "store/zt_project_store.h"
#include "tarno_valis_common/zt_globals.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_dlg_projekt_new.h"
#include "workbench/zt_project_host.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

namespace {

// One view of a dialog: brings a page or tab to the front; false when the
// dialog has no such view.
using View = std::function<bool(QDialog *, int)>;

// One dialog of the table in dialogs(). The name goes into the test row's tag and the screenshot's
// file name, so it has to be unique.
struct Dialog_Row {
    const char *name;
    // Returns a new dialog that the caller owns. It is called once per test row, after the
    // language is installed.
    std::function<QDialog *()> make;
    // Number of views texts_fit() asks for, with indexes from 0 to views - 1. Each has to exist,
    // or the row fails; views beyond the number are not visited, so a new tab or page needs a
    // higher number here.
    int views;
    View show_view;
};

bool only_view(QDialog *, int index)
{
    return index == 0;
}

bool tab_view(QDialog *dlg, int index)
{
    // Takes the first tab widget found below the dialog. A missing tab gives false, which
    // texts_fit() later sees as one view too few.
    auto *tabs = dlg->findChild<QTabWidget *>();
    if (!tabs || index >= tabs->count())
        return false;
    tabs->setCurrentIndex(index);
    return true;
}

// The language editor's list and its table page.
bool stack_view(QDialog *dlg, int index)
{
    auto *stack = dlg->findChild<QStackedWidget *>(QStringLiteral("m_stackedWidget"));
    if (!stack || index >= stack->count())
        return false;
    stack->setCurrentIndex(index);
    return true;
}

bool wizard_view(QDialog *dlg, int index)
{
    auto *stack = dlg->findChild<QStackedWidget *>(QStringLiteral("m_stackedWidget"));
    if (!stack || index >= stack->count())
        return false;
    // The LAN page without a search; the credentials page with every row
    // (the online choice).
    const char *radio = index == 1 ? "m_start_radioButton_manual" : "m_start_radioButton_online";
    // Pages 0, 2 and 3 get the online choice, page 1 the manual one. The choice is made before the
    // page is brought to the front, so the page is measured in the state that belongs to it.
    if (auto *r = dlg->findChild<QRadioButton *>(QLatin1String(radio)))
        r->setChecked(true);
    stack->setCurrentIndex(index);
    return true;
}

// The project dialogs' folders: a working folder with a project and a
// backup, and an installation with a template (set by initTestCase).
class Fit_Project_Host : public ZT_Project_Host {
public:
    QString working_folder() const override { return root + QLatin1String("/work/"); }
    QString install_folder() const override { return root + QLatin1String("/install/"); }
    QString open_project_path() const override { return QString(); }
    // Without a trailing slash, as the folder methods add their own. It has to be set before a
    // dialog is made with this host.
    QString root;
};

// One object for the whole run: initTestCase() sets root on the same host whose address the
// table's rows later pass to the dialogs, and it outlives each of them.
Fit_Project_Host &fit_project_host()
{
    static Fit_Project_Host host;
    return host;
}

// The new-project dialog in new and in property mode.
bool project_new_view(QDialog *dlg, int index)
{
    // The cast is unchecked, so this view function may only stand in a row whose make returns a
    // CZT_Dlg_Projekt_New.
    auto *d = static_cast<CZT_Dlg_Projekt_New *>(dlg);
    if (index == 0)
        d->set_new_mode();
    else if (index == 1)
        d->set_property_mode();
    return index < 2;
}

// The project manager without and with the backups of "history".
bool project_open_view(QDialog *dlg, int index)
{
    auto *box = dlg->findChild<QAbstractButton *>(QStringLiteral("m_checkBox_show_backup"));
    if (!box || index > 1)
        return false;
    // click() runs the slots a user's click would, but it toggles, so it is called only when the
    // state differs. Index 0 wants the box off and index 1 on: a box that starts unchecked is left
    // alone for view 0 and clicked once for view 1.
    if (box->isChecked() != (index == 1))
        box->click();
    return true;
}

// Made as the operator program makes it (the mode stays on while shown).
QDialog *in_app_mode(const std::function<QDialog *()> &make)
{
    // Set before make() so that the dialog's constructor already sees the mode. It is not reset
    // here; texts_fit() does that before the next dialog is made and after this one is gone.
    g_app_mode = true;
    return make();
}

const QList<Dialog_Row> &dialogs()
{
    // The list is built once, but it holds functions and not dialogs: each dialog is constructed
    // only when texts_fit() calls make, under the language of that test row.
    static const QList<Dialog_Row> rows = {
        {"settings", [] { return new CZT_Dlg_Settings; }, 3, tab_view},
        {"settings_app", [] { return in_app_mode([] { return new CZT_Dlg_Settings; }); }, 1, tab_view},
        {"wizard", [] { return new CZT_Dlg_App_Wizard; }, 4, wizard_view},
        {"wizard_app", [] { return in_app_mode([] { return new CZT_Dlg_App_Wizard; }); }, 4, wizard_view},
        {"target_list", [] { return new CZT_Dlg_App_Target; }, 1, only_view},
        {"select_target", [] { return new CZT_Dlg_Select_Target; }, 1, only_view},
        {"bootproject", [] { return new CZT_Dlg_Bootproject; }, 1, only_view},
        {"broadcast_search", [] { return new CZT_Dlg_Broadcast_Search; }, 1, only_view},
        {"connect_to_host", [] { return new CZT_Dlg_ConnectToHost; }, 1, only_view},
        {"password", [] { return new CZT_Dlg_Password; }, 1, only_view},
        {"target_info", [] { return new CZT_Dlg_Taget_Info; }, 1, only_view},
        {"about", [] { return new CZT_Dlg_Version; }, 1, only_view},
        {"progress", [] { return new CZT_Dlg_Progress; }, 1, only_view},
        {"image_library", [] { return new CZT_Dlg_GUI_Select_Image(nullptr); }, 1, only_view},
        {"sound_library", [] { return new CZT_Dlg_GUI_Select_Wav(nullptr); }, 1, only_view},
        {"user_languages", [] { return new CZT_Dlg_GUI_Select_Lng(nullptr); }, 2, stack_view},
        {"project_new", [] { return new CZT_Dlg_Projekt_New(nullptr, &fit_project_host()); }, 2, project_new_view},
        {"project_manager", [] { return new CZT_Dlg_Project_Open(nullptr, &fit_project_host()); }, 2,
         project_open_view},
    };
    return rows;
}

QString describe(const QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return name;
}

// Width a widget needs for its text, 0 when it is not checked.
int needed_width(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        // A wrapping label may be narrower than its text on one line; problems_of() checks its
        // height instead.
        if (l->text().isEmpty() || l->wordWrap())
            return 0;
        return l->sizeHint().width();
    }
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text().isEmpty() ? 0 : b->sizeHint().width();
    // For a group box the minimum hint takes in the title's width, and the minimum of its layout
    // if it has one.
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title().isEmpty() ? 0 : g->minimumSizeHint().width();
    return 0;
}

// The part of w that is not hidden by the dialog's edge or by a scroll
// area's viewport it lies in, in w's coordinates.
QRect visible_part(const QWidget *w, const QDialog *dlg)
{
    // Starts with the whole widget and clips it by each ancestor up to and including the dialog. A
    // button 100 px wide at x = 80 in a viewport 150 px wide spans 80 to 180 there, so 70 px are
    // left, moved back to 0 to 70 in its own coordinates. A widget wholly outside ends with an
    // empty rectangle. Siblings lying on top are not considered.
    QRect r = w->rect();
    for (const QWidget *p = w; p && p != dlg; p = p->parentWidget()) {
        const QWidget *parent = p->parentWidget();
        if (!parent)
            break;
        // The offset is taken from w, not from p, because r stays in w's coordinates through the
        // whole walk.
        const QPoint off = w->mapTo(parent, QPoint(0, 0));
        const QRect in_parent = r.translated(off) & parent->rect();
        r = in_parent.translated(-off);
    }
    return r;
}

QStringList problems_of(QDialog *dlg)
{
    QStringList out;
    if (dlg->width() < dlg->minimumSizeHint().width() || dlg->height() < dlg->minimumSizeHint().height())
        out << QStringLiteral("dialog %1x%2 below its layout's %3x%4")
                   .arg(dlg->width())
                   .arg(dlg->height())
                   .arg(dlg->minimumSizeHint().width())
                   .arg(dlg->minimumSizeHint().height());
    for (QWidget *w : dlg->findChildren<QWidget *>()) {
        // Widgets on pages or tabs not in front are not visible, so each call judges the current
        // view only. Names beginning with qt_ belong to Qt's own inner widgets, such as a scroll
        // area's viewport; the children of these are still visited, as findChildren() goes through
        // all levels.
        if (!w->isVisible() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Only the sideways bar matters for the area itself. The widgets inside come up in this
        // loop on their own and are clipped by the viewport in visible_part().
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            if (area->horizontalScrollBar()->isVisible())
                out << QStringLiteral("%1 scrolls sideways").arg(describe(w));
            continue;
        }
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // A wrapped text that lacks width grows in height. If a label 200 px wide needs three
            // lines of 16 px, it wants 48 px, and with 32 px it is reported.
            if (l->wordWrap() && !l->text().isEmpty() && l->heightForWidth(l->width()) > l->height())
                out << QStringLiteral("%1 \"%2\": needs %3 px height, has %4")
                           .arg(describe(w), l->text())
                           .arg(l->heightForWidth(l->width()))
                           .arg(l->height());
        }
        const int need = needed_width(w);
        if (need <= 0)
            continue;
        const QRect seen = visible_part(w, dlg);
        // Two ways to lose text: the layout squeezed the widget, or the widget is wide enough but
        // partly hidden. With 90 px needed, a width of 100 and 70 visible, only the second test
        // catches it.
        if (w->width() < need || seen.width() < need)
            out << QStringLiteral("%1: needs %2 px, has %3 (%4 visible)")
                       .arg(describe(w))
                       .arg(need)
                       .arg(w->width())
                       .arg(seen.width());
        // Compares with the widget's actual height, so clipping at the top counts as well, and so
        // does a widget that lies below the viewport of a scroll area.
        if (seen.height() < w->height())
            out << QStringLiteral("%1: cut at the bottom (%2 of %3 px)").arg(describe(w)).arg(seen.height()).arg(
                w->height());
    }
    return out;
}

} // namespace

class Tst_Dialog_Fit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void texts_fit_data();
    void texts_fit();

private:
    // Holds the store's file, so it is declared before m_store and thereby destroyed after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ZT_Project_Store> m_store;
};

void Tst_Dialog_Fit::initTestCase()
{
    // The wizard's test page connects: only to 127.0.0.1.
    QSettings common(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common"));
    common.setValue(QStringLiteral("m_str_broadcast_address"), QStringLiteral("127.0.0.1"));
    common.setValue(QStringLiteral("m_str_relay_host"), QStringLiteral("127.0.0.1:1"));
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_store.reset(new ZT_Project_Store);
    QVERIFY(m_store->open(m_dir->filePath(QStringLiteral("p.ztp")).toUtf8(), true));
    QVERIFY(m_store->create_tables());
    QVERIFY(m_store->load(m_dir->filePath(QStringLiteral("p.ztp")).toUtf8()));
    ZT_Routes::_route r;
    r.m_str_name = "Wohnhaus Erdgeschoss";
    r.m_str_ip = "127.0.0.1:1";
    m_store->m_routes.m_list_route.append(r);
    // A plain pointer into m_store, which stays the owner; cleanupTestCase() has to clear it
    // before the store goes.
    g_project_store = m_store.get();
    g_app_mode = false;
    fit_project_host().root = m_dir->path();
    // mkpath() also creates the parent work. The folders have to be there before the copies below,
    // because QFile::copy() creates none.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("work/history"))));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("install/template/project"))));
    for (const char *f : {"work/Wohnhaus.ztp", "work/history/wohnhaus.ztp.0", "install/template/project/Haus.ztp"})
        QVERIFY(QFile::copy(m_dir->filePath(QStringLiteral("p.ztp")), m_dir->filePath(QLatin1String(f))));
}

void Tst_Dialog_Fit::cleanupTestCase()
{
    // The global pointer goes first, so that nothing can reach the store through it while it is
    // closed and deleted.
    g_project_store = nullptr;
    m_store->close_project();
    m_store.reset();
}

void Tst_Dialog_Fit::texts_fit_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("lang");
    // Each dialog in each language, with tags such as "wizard_app ru". The data carries the index
    // into dialogs() rather than the row itself, as Dialog_Row is not a type registered for test
    // data.
    for (int i = 0; i < dialogs().size(); ++i)
        for (const char *lang : {"de", "en", "ru"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(dialogs().at(i).name),
                                                               QLatin1String(lang))))
                << i << QString::fromLatin1(lang);
}

void Tst_Dialog_Fit::texts_fit()
{
    QFETCH(int, row);
    QFETCH(QString, lang);
    const Dialog_Row &d = dialogs().at(row);
    // Declared before dlg, so that on an early return from a failed check the dialog is still
    // destroyed first.
    CZT_GUITranslator translator;
    QVERIFY(translator.load_languages(lang, QString()));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Needed although the mode is also reset at the end: a failed QVERIFY in an earlier row
    // returns before that point and could leave the mode on.
    g_app_mode = false;
    std::unique_ptr<QDialog> dlg(d.make());
    dlg->show();
    // Sizes and visibility are only meaningful once the window is on screen and its layouts have
    // run.
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    QStringList problems;
    int shown = 0;
    for (int v = 0; v < d.views; ++v) {
        // A missing view is not an error at once; it is left out of shown, and the comparison with
        // d.views fails at the end.
        if (!d.show_view(dlg.get(), v))
            continue;
        ++shown;
        // Changing a page posts layout events, and handling those can post further ones. The
        // second round lets the sizes settle before the screenshot and the measuring.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Dialog, language and view are all in the name, as in dialog_wizard_de_2.png, so the
        // shots of different rows do not overwrite each other.
        const QString shot = tarno_test::shot_path(QStringLiteral("dialog_fit"), QStringLiteral("dialog_%1_%2_%3.png").arg(QLatin1String(d.name), lang).arg(v));
        QVERIFY(dlg->grab().save(shot));
        // Problems are collected over the views instead of failing at the first, so one run
        // reports them together and still takes the later screenshots.
        for (const QString &p : problems_of(dlg.get()))
            problems << QStringLiteral("view %1: %2").arg(v).arg(p);
    }
    // The dialog goes before the translator, because removing a translator sends a language change
    // to the windows still open.
    dlg.reset();
    QCoreApplication::removeTranslator(&translator);
    g_app_mode = false;
    // The verdicts come after the clean-up, since a failed check returns at once and would leave
    // the translator and the mode to the end of the function undone.
    QCOMPARE(shown, d.views);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

TARNO_TEST_MAIN(Tst_Dialog_Fit)
#include "tst_dialog_fit.moc"
