// The visual editor in the real workbench window with its own hosts: a new
// project from the shipped template, a "Schalter" dragged from the palette
// onto the page, moved, resized and renamed in the property panel, an
// address dragged from the address dock onto a link row and onto the
// control, every step undone with Ctrl+Z and redone with the redo key, the
// "*" in the title and the close question, the page properties from the
// page's context menu, the page tree and the control list, save and reopen;
// then Login/Play against the fake controller; last, the geometry across a
// restart. One window serves the cases in order.
#include <QtTest>

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include "address/zt_dlg_dock_address.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "editor/zt_dlg_gui_control_properties.h"
#include "editor/zt_dlg_gui_control_properties_addr.h"
#include "editor/zt_dlg_gui_new_control.h"
#include "editor/zt_dlg_gui_page_properties.h"
#include "editor/zt_dlg_gui_select_control.h"
#include "editor/zt_dlg_gui_select_page.h"
#include "editor/zt_gui_main_form.h"
#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_undo.h"
#include "gui/tiles/zt_gui_control_app_schalter.h"
#include "gui/tiles/zt_gui_control_app_value.h"
#include "logic/basic/zt_logic_basic_blocks.h"
#include "net/zt_forgel_network_client.h"
#include "model/zt_msg_ids.h"
#include "project_test_host.h"
#include "shell/zt_dlg_settings.h"
#include "store/zt_project_store.h"
#include "support/fake_controller.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "workbench/zt_dlg_project_open.h"
#include "workbench/zt_dlg_projekt_new.h"
#include "workbench/zt_forgel_main_dev.h"
#include "workbench/zt_forgel_main_init_gui.h"

using tt::Fake_Controller;

namespace {

// The workbench window; its questions are recorded and answered from a
// queue (none queued: No).
class Test_Dev : public CZT_Forgel_Main_Dev {
public:
    explicit Test_Dev(ZT_Project_Host *host) : CZT_Forgel_Main_Dev(nullptr, host) {}
    QStringList asked, notices;
    QList<QMessageBox::StandardButton> answers;

protected:
    QMessageBox::StandardButton ask(const QString &text, QMessageBox::StandardButtons) override
    {
        asked << text;
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    }
    void notice(const QString &text) override { notices << text; }
};

template <class T> T *part(QWidget *w) { return w->findChild<T *>(); }

// The drop of a drag's mime data at `at` inside target: enter, move and
// drop as the window hands them on. The platform reports no drag source
// here; the mark the drag data carries names it. Owns the mime data.
bool drop_at(QWidget *target, QMimeData *mime, QPoint at)
{
    std::unique_ptr<QMimeData> owned(mime);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// One line per control of the page: guid, type, geometry, name, links.
QStringList page_state(CZT_Gui_Control_Container *page)
{
    QStringList out;
    for (CZT_Gui_Control *c : page->m_list_controls) {
        const QRect g = c->geometry();
        QStringList links;
        for (const ZT_GUI_Control::_addr &a : c->m_record.m_list_addr)
            links << QString::fromUtf8(format_addr_text(a.m_addr));
        const QString text = c->m_record.m_list_param.isEmpty()
                                 ? QString()
                                 : QString::fromUtf8(c->m_record.m_list_param[0].m_str_value);
        out << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 '%8' [%9]")
                   .arg(QString::fromUtf8(c->m_record.m_str_guid))
                   .arg(c->m_record.m_typ)
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height())
                   .arg(QString::fromUtf8(c->m_record.m_str_name), text, links.join(QLatin1Char(',')));
    }
    out.sort();
    return out;
}

QStringList tree_texts(QTreeWidget *tree)
{
    QStringList out;
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it)
        for (int col = 0; col < tree->columnCount(); ++col)
            out << (*it)->text(col);
    return out;
}

} // namespace

class Tst_Visual_Editor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void new_project_from_template();
    void icon_buttons_have_tooltips();
    void palette_drop();
    void address_onto_control();
    void property_panel_edits() { property_panel_edits(true); }
    void mouse_and_text_steps();
    void address_onto_link_row();
    void undo_and_redo_each_step();
    void one_undo_per_command_data();
    void one_undo_per_command();
    void close_asks();
    void page_properties_from_context_menu();
    void lists_follow_selection();
    void save_and_reopen();
    void same_height_marks_project();
    void hover_shows_handle_cursor();
    void login_play();
    void geometry_survives_restart();

private:
    Test_Dev *make_window();
    CZT_Gui_Control_Container *page() const { return m_w->gui_form()->pages().value(0); }
    CZT_Gui_Control *control(const QByteArray &guid) const;
    // One editing step done: the state recorded, "*" in the title.
    void step_done();
    void drop_address(int sub, QWidget *target, QPoint at);
    void edit_steps(bool record = false);
    void property_panel_edits(bool record);
    bool drop_on_link_row();

    QTemporaryDir *m_dir = nullptr;
    Project_Test_Host *m_host = nullptr;
    Test_Dev *m_w = nullptr;
    Fake_Controller *m_fake = nullptr;
    QString m_path;
    QByteArray m_new_guid;
    QStringList m_template_state;
    QList<QStringList> m_states; // after each undoable step, [0] after the drop
};

Test_Dev *Tst_Visual_Editor::make_window()
{
    m_host->fill_dialog = [](QDialog *dlg) {
        if (qobject_cast<CZT_Dlg_Project_Open *>(dlg))
            dlg->done(0);
    };
    auto *w = new Test_Dev(m_host);
    m_host->fill_dialog = nullptr;
    return w;
}

void Tst_Visual_Editor::initTestCase()
{
    register_basic_logic_blocks();
    m_dir = new QTemporaryDir;
    m_host = new Project_Test_Host(m_dir->path());
    // The template the build ships.
    m_host->install = QStringLiteral(TARNO_BUILD_DIR "/");
    reset_workbench_settings(m_host->working);
    m_fake = new Fake_Controller;
    QVERIFY(m_fake->listen());
    m_w = make_window();
    m_w->resize(1400, 900);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
}

void Tst_Visual_Editor::cleanupTestCase()
{
    if (g_network_client)
        g_network_client->close_connection();
    delete m_w;
    delete m_fake;
    delete m_host;
    delete m_dir;
}

CZT_Gui_Control *Tst_Visual_Editor::control(const QByteArray &guid) const
{
    for (CZT_Gui_Control *c : page()->m_list_controls)
        if (c->m_record.m_str_guid == guid)
            return c;
    return nullptr;
}

void Tst_Visual_Editor::step_done()
{
    QCoreApplication::processEvents();
    m_states << page_state(page());
    QVERIFY2(m_states.last() != m_states.value(m_states.size() - 2), qPrintable(m_states.last().join('\n')));
    QVERIFY2(m_w->windowTitle().contains(QLatin1Char('*')), qPrintable(m_w->windowTitle()));
    QVERIFY(m_w->init_gui()->m_action_edit_undo->isEnabled());
}

void Tst_Visual_Editor::new_project_from_template()
{
    m_host->fill_dialog = [](QDialog *dlg) {
        if (!qobject_cast<CZT_Dlg_Projekt_New *>(dlg))
            return;
        dlg->findChild<QLineEdit *>(QStringLiteral("m_edit_name"))->setText(QStringLiteral("Mein Haus"));
        dlg->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    };
    m_w->project().create();
    m_host->fill_dialog = nullptr;
    m_path = m_host->working + QStringLiteral("Mein Haus.ztp");
    QCOMPARE(QString::fromUtf8(g_project_store->project_path()), m_path);
    QCOMPARE(g_project_store->m_project.m_str_name, QByteArray("Mein Haus"));
    m_w->slot_project_view(2);
    QCoreApplication::processEvents();
    QVERIFY(page());
    QVERIFY(page()->isVisible());
    QCOMPARE(page()->m_list_controls.size(), 3);
    QVERIFY(!m_w->windowTitle().contains(QLatin1Char('*')));
    QVERIFY(!m_w->init_gui()->m_action_edit_undo->isEnabled());
    m_template_state = page_state(page());
    // The page shows the grid of the settings' display raster (16) in the
    // complement of its background colour.
    {
        const QImage shot = page()->grab().toImage();
        const QColor bg = page()->m_color_bg;
        const QRgb inverse = QColor(255 - bg.red(), 255 - bg.green(), 255 - bg.blue()).rgb();
        int points = 0, between = 0;
        for (int y = 16; y < page()->m_page.m_height - 8; y += 16)
            for (int x = 16; x < page()->m_page.m_width - 8; x += 16) {
                if (page()->childAt(x, y) || page()->childAt(x + 8, y + 8))
                    continue;
                points += shot.pixel(x, y) == inverse ? 1 : 0;
                between += shot.pixel(x + 8, y + 8) == inverse ? 1 : 0;
            }
        QVERIFY2(points > 100 && between == 0, qPrintable(QStringLiteral("%1 %2").arg(points).arg(between)));
    }
    // The editing services are the window's own.
    ZT_Gui_Editor *ed = m_w->hosts().gui.gui_editor();
    QVERIFY(ed);
    QCOMPARE(ed->address_dock(), static_cast<ZT_Address_Dock *>(m_w->dock_address()));
    QCOMPARE(address_host(), static_cast<ZT_Address_Host *>(&m_w->hosts().address));
    // The pages' images come from the window's cache of the project's files.
    ZT_Gui_Host *h = &m_w->hosts().gui;
    QCOMPARE(h->project_pixmap(QStringLiteral("kein.png")), nullptr);
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    QVERIFY(g_project_store->put_file(QByteArray("probe.png"), png));
    QPixmap *shown = h->project_pixmap(QStringLiteral("probe.png"));
    QVERIFY(shown);
    QCOMPARE(shown->size(), QSize(4, 3));
    QCOMPARE(h->project_pixmap(QStringLiteral("probe.png")), shown);
    QVERIFY(g_project_store->delete_file("probe.png"));
}

// Every button of the view that shows an icon only says what it does in
// its tooltip, in each language.
void Tst_Visual_Editor::icon_buttons_have_tooltips()
{
    m_w->slot_project_view(2);
    QCoreApplication::processEvents();
    QStringList bare, tips;
    for (QAbstractButton *b : m_w->findChildren<QAbstractButton *>()) {
        if (!b->isVisible())
            continue;
        auto *tool = qobject_cast<QToolButton *>(b);
        const bool icon_only =
            b->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !b->icon().isNull());
        if (!icon_only || (tool && tool->defaultAction()))
            continue;
        if (b->toolTip().isEmpty())
            bare << b->objectName() + QLatin1Char('(') + QString::fromLatin1(b->metaObject()->className()) +
                        QLatin1Char(')');
        else
            tips << b->toolTip();
    }
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(QLatin1Char(' '))));
    for (const char *tip : {"Erste Seite", "Vorherige Seite", "Nächste Seite", "Letzte Seite", "Auswahl löschen",
                            "Neue Hauptgruppe, Adressen importieren und exportieren",
                            "Reihenfolge. Bedienelement nach oben verschieben",
                            "Reihenfolge. Bedienelement nach unten verschieben"})
        QVERIFY2(tips.contains(QString::fromUtf8(tip)), tip);
    const struct {
        const char *context, *text;
    } rows[] = {
        {"CZT_Gui_Main_Form", "Erste Seite"},
        {"CZT_Gui_Main_Form", "Vorherige Seite"},
        {"CZT_Gui_Main_Form", "Nächste Seite"},
        {"CZT_Gui_Main_Form", "Letzte Seite"},
        {"CZT_Dlg_Dock_Address", "Auswahl löschen"},
        {"CZT_Dlg_Dock_Address", "Neue Hauptgruppe, Adressen importieren und exportieren"},
        {"CZT_Dlg_Gui_Select_Control", "Reihenfolge. Bedienelement nach oben verschieben"},
        {"CZT_Dlg_Gui_Select_Control", "Reihenfolge. Bedienelement nach unten verschieben"},
    };
    for (const char *lang : {"en", "ru"}) {
        QTranslator t;
        QVERIFY(t.load(QStringLiteral(":/translations/qt_%1.qm").arg(QLatin1String(lang))));
        for (const auto &row : rows) {
            const QString done = t.translate(row.context, row.text);
            QVERIFY2(!done.isEmpty() && done != QString::fromUtf8(row.text), row.text);
        }
    }
}

void Tst_Visual_Editor::palette_drop()
{
    auto *palette = part<CZT_Dlg_GUI_New_Control>(m_w);
    QListWidget *list = nullptr;
    for (QListWidget *l : palette->page_lists())
        for (int i = 0; i < l->count() && !list; ++i)
            if (l->item(i)->type() == 109) {
                list = l;
                l->setCurrentRow(i);
            }
    QVERIFY(list);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Schalter"));
    QCOMPARE(m_w->hosts().gui.gui_editor()->palette_list(list), list);
    QVERIFY(drop_at(page(), list->model()->mimeData({list->currentIndex()}), QPoint(203, 301)));
    QCOMPARE(page()->m_list_controls.size(), 4);
    CZT_Gui_Control *c = page()->m_list_controls.last();
    QCOMPARE(c->m_record.m_typ, 109);
    // Snapped to the move raster of 8.
    QCOMPARE(c->pos(), QPoint(200, 296));
    m_new_guid = c->m_record.m_str_guid;
    // The drop is the first step of the undo history; the page is marked.
    m_states << m_template_state;
    step_done();
    // The control list shows the new control.
    auto *list_dock = part<CZT_Dlg_Gui_Select_Control>(m_w);
    QTreeWidget *rows = list_dock->findChild<QTreeWidget *>();
    QCOMPARE(rows->topLevelItemCount(), 4);
    QVERIFY(ot::screenshot(m_w, QStringLiteral("visual_editor/drop")));
}

// A press at `from` in w, one move with the button held, the release.
void mouse_drag(QWidget *w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(w->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
}

// Moved and resized with the mouse, the tile's text row in the panel
// changed; with record each is a step of the history.
void Tst_Visual_Editor::edit_steps(bool record)
{
    CZT_Gui_Control *c = control(m_new_guid);
    QVERIFY(c);
    mouse_drag(c, QPoint(30, 20), QPoint(70, 44));
    QCOMPARE(c->pos(), QPoint(360, 360));
    if (record)
        step_done();
    const QPoint corner = c->m_rect_handles[7].center();
    mouse_drag(c, corner, corner + QPoint(30, 20));
    QVERIFY2(c->width() > 240 && c->height() > 48, qPrintable(QStringLiteral("%1x%2").arg(c->width()).arg(c->height())));
    if (record)
        step_done();
    auto *panel = part<CZT_Dlg_GUI_Control_Properties>(m_w);
    QCOMPARE(panel->shown_control(), c);
    auto *text = qobject_cast<QLineEdit *>(panel->editor_of_param(0));
    QVERIFY(text);
    text->setText(QStringLiteral("Küche"));
    if (record)
        step_done();
    QCOMPARE(control(m_new_guid)->m_record.m_list_param[0].m_str_value, QByteArray("Küche"));
}

// X, Y and width in the panel, each a step; the page is marked. A click
// without a move is none.
void Tst_Visual_Editor::property_panel_edits(bool record)
{
    CZT_Gui_Control *c = control(m_new_guid);
    const int undo_steps = page()->undo_history()->step_count();
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(page()->undo_history()->step_count(), undo_steps);
    auto *panel = part<CZT_Dlg_GUI_Control_Properties>(m_w);
    QCOMPARE(panel->shown_control(), c);
    panel->geometry_box(0)->setValue(320);
    if (record)
        step_done();
    panel->geometry_box(1)->setValue(336);
    if (record)
        step_done();
    const int height = c->height();
    panel->geometry_box(2)->setValue(240);
    if (record)
        step_done();
    QCOMPARE(control(m_new_guid)->geometry(), QRect(320, 336, 240, height));
    QVERIFY(m_w->windowTitle().contains(QLatin1Char('*')));
}

void Tst_Visual_Editor::mouse_and_text_steps() { edit_steps(true); }

// An address dropped from the dock: the row's drag data at the point.
void Tst_Visual_Editor::drop_address(int sub, QWidget *target, QPoint at)
{
    QTreeWidgetItem *row = m_w->dock_address()->select_address(1, 0, sub);
    QVERIFY(row);
    QVERIFY(drop_at(target, CZT_Dlg_Dock_Address_Tree::make_drag_data(row), at));
}

// Onto the control itself: its value link, a step of its own.
void Tst_Visual_Editor::address_onto_control()
{
    CZT_Gui_Control *c = control(m_new_guid);
    drop_address(1, c, QPoint(20, 20));
    QCOMPARE(format_addr_text(control(m_new_guid)->m_record.m_list_addr.value(0).m_addr), QByteArray("1/0/1"));
    QCOMPARE(part<CZT_Dlg_GUI_Control_Properties>(m_w)->shown_control(), control(m_new_guid));
    step_done();
}

// Onto the link panel's feedback row.
bool Tst_Visual_Editor::drop_on_link_row()
{
    QTreeWidget *rows = part<CZT_Dlg_GUI_Control_Properties_Addr>(m_w)->tree();
    if (rows->topLevelItemCount() != 2)
        return false;
    QTreeWidgetItem *row = m_w->dock_address()->select_address(1, 0, 2);
    return row
           && drop_at(rows->viewport(), CZT_Dlg_Dock_Address_Tree::make_drag_data(row),
                      rows->visualItemRect(rows->topLevelItem(1)).center())
           && format_addr_text(control(m_new_guid)->m_record.m_list_addr.value(1).m_addr) == "1/0/2";
}

void Tst_Visual_Editor::address_onto_link_row()
{
    QVERIFY(drop_on_link_row());
    step_done();
}

// One Ctrl+Z takes back one step, newest first: each press goes back
// exactly one state. The visual pages have no redo: Ctrl+Y (the redo
// action's key) changes nothing and the action stays off. The drop stays
// (its undo is a row of the command table); the edits are made again
// afterwards for the save.
void Tst_Visual_Editor::undo_and_redo_each_step()
{
    CZT_Forgel_Main_Init_Gui *g = m_w->init_gui();
    QCOMPARE(g->m_action_edit_undo->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_Z));
    QVERIFY(g->m_action_edit_redo->shortcuts().contains(QKeySequence(Qt::CTRL + Qt::Key_Y)));
    // The keys reach the window's shortcuts while it is the active one.
    QApplication::setActiveWindow(m_w);
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_w));
    page()->setFocus();
    // Drop, address, X, Y, width, move, resize, text, link row.
    const int steps = m_states.size() - 1;
    QCOMPARE(steps, 9);
    QVERIFY(!g->m_action_edit_redo->isEnabled());
    QTest::keyClick(m_w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(page_state(page()), m_states.last());
    QSignalSpy undos(g->m_action_edit_undo, &QAction::triggered);
    for (int at = steps; at > 1; --at) {
        QTest::keyClick(m_w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undos.count(), steps - at + 1);
        QVERIFY2(page_state(page()) == m_states[at - 1],
                 qPrintable(QString::number(at) + QLatin1Char('\n') + page_state(page()).join(QLatin1Char('\n'))));
        QVERIFY(m_w->windowTitle().contains(QLatin1Char('*')));
    }
    QVERIFY(g->m_action_edit_undo->isEnabled());
    QTest::keyClick(m_w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(page_state(page()), m_states[1]);
    QVERIFY(!g->m_action_edit_redo->isEnabled());
    // Again, for the save.
    m_w->dock_address()->address_tree()->clearSelection();
    drop_address(1, control(m_new_guid), QPoint(20, 20));
    property_panel_edits(false);
    edit_steps();
    QVERIFY(drop_on_link_row());
    QCOMPARE(page_state(page()), m_states.last());
}

// The button of an action in a shown tool bar, clicked with the mouse.
bool click_tool_button(QWidget *window, QAction *action)
{
    for (QToolBar *bar : window->findChildren<QToolBar *>())
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            if (button->isVisible() && button->isEnabled()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
    return false;
}

// Each user command, made as the user makes it, is taken back by exactly
// one Ctrl+Z sent to the window; the page is as before.
void Tst_Visual_Editor::one_undo_per_command_data()
{
    QTest::addColumn<QString>("command");
    for (const char *c : {"move", "resize", "arrow key", "Gleiche Größe", "Links ausrichten", "panel text",
                          "panel X", "panel X typed", "address drop", "palette drop", "paste", "delete"})
        QTest::newRow(c) << QString::fromUtf8(c);
}

void Tst_Visual_Editor::one_undo_per_command()
{
    QFETCH(QString, command);
    QApplication::setActiveWindow(m_w);
    CZT_Forgel_Main_Init_Gui *g = m_w->init_gui();
    CZT_Gui_Control *tile = control("{6f1d2a40-5b7e-4c1a-9d3e-000000000111}");
    CZT_Gui_Control *sw = control(m_new_guid);
    QVERIFY(tile && sw);
    const bool two = command == QStringLiteral("Gleiche Größe") || command == QLatin1String("Links ausrichten");
    page()->clear_selection(nullptr);
    if (two)
        QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseClick(sw, Qt::LeftButton, two ? Qt::ControlModifier : Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(page()->selected_controls().size(), two ? 2 : 1);
    const QStringList before = page_state(page());
    auto *panel = part<CZT_Dlg_GUI_Control_Properties>(m_w);
    if (command == QLatin1String("move")) {
        mouse_drag(sw, QPoint(30, 20), QPoint(70, 44));
    } else if (command == QLatin1String("resize")) {
        const QPoint corner = sw->m_rect_handles[7].center();
        mouse_drag(sw, corner, corner + QPoint(30, 20));
    } else if (command == QLatin1String("arrow key")) {
        QTest::keyClick(sw, Qt::Key_Right);
    } else if (command == QStringLiteral("Gleiche Größe")) {
        QVERIFY(click_tool_button(m_w, g->m_action_gui_arrange_same_size));
    } else if (command == QLatin1String("Links ausrichten")) {
        QVERIFY(click_tool_button(m_w, g->m_action_gui_arrange_same_left));
    } else if (command == QLatin1String("panel text")) {
        QTest::keyClick(panel->editor_of_param(0), Qt::Key_X);
    } else if (command == QLatin1String("panel X")) {
        QTest::keyClick(panel->geometry_box(0), Qt::Key_Up);
    } else if (command == QLatin1String("panel X typed")) {
        // Typed over the old number, Return; then back to the tile.
        QSpinBox *x = panel->geometry_box(0);
        QTest::mouseClick(x, Qt::LeftButton);
        QTest::keyClick(x, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(x, QStringLiteral("200"));
        QTest::keyClick(x, Qt::Key_Return);
        QCOMPARE(sw->x(), 200);
        QTest::mouseClick(sw, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    } else if (command == QLatin1String("address drop")) {
        drop_address(3, sw, QPoint(20, 20));
    } else if (command == QLatin1String("palette drop")) {
        QListWidget *list = nullptr;
        for (QListWidget *l : part<CZT_Dlg_GUI_New_Control>(m_w)->page_lists())
            for (int i = 0; i < l->count() && !list; ++i)
                if (l->item(i)->type() == 109) {
                    list = l;
                    l->setCurrentRow(i);
                }
        QVERIFY(list);
        QVERIFY(drop_at(page(), list->model()->mimeData({list->currentIndex()}), QPoint(603, 401)));
    } else if (command == QLatin1String("paste")) {
        QTest::keyClick(m_w, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(m_w, Qt::Key_V, Qt::ControlModifier);
    } else if (command == QLatin1String("delete")) {
        QTest::keyClick(m_w, Qt::Key_Delete);
    }
    QCoreApplication::processEvents();
    QVERIFY2(page_state(page()) != before, qPrintable(command + QLatin1Char('\n') + before.join(QLatin1Char('\n'))));
    QTest::keyClick(m_w, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY2(page_state(page()) == before, qPrintable(page_state(page()).join(QLatin1Char('\n'))));
}

void Tst_Visual_Editor::close_asks()
{
    m_w->asked.clear();
    m_w->answers = {QMessageBox::Cancel};
    QVERIFY(!m_w->close());
    QCOMPARE(m_w->asked, QStringList{QStringLiteral("Projekt speichern?")});
    QVERIFY(m_w->isVisible());
}

void Tst_Visual_Editor::page_properties_from_context_menu()
{
    ot::Box_Watcher watcher;
    watcher.menu_choices << QStringLiteral("Eigenschaften");
    int dialogs = 0;
    m_host->fill_dialog = [&dialogs](QDialog *dlg) {
        if (!qobject_cast<CZT_Dlg_Gui_Page_Properties *>(dlg))
            return;
        ++dialogs;
        dlg->findChild<QLineEdit *>(QStringLiteral("m_lineEdit_page_name"))->setText(QStringLiteral("Wohnen"));
        dlg->findChild<QPushButton *>(QStringLiteral("m_pushButton_Ok"))->click();
    };
    const QPoint empty(900, 700);
    QVERIFY(!page()->childAt(empty));
    QTest::mouseClick(page(), Qt::RightButton, Qt::NoModifier, empty);
    m_host->fill_dialog = nullptr;
    QCOMPARE(watcher.menu_entries, QStringList{QStringLiteral("Eigenschaften")});
    QCOMPARE(dialogs, 1);
    QCOMPARE(page()->m_page.m_str_caption, QByteArray("Wohnen"));
    QCOMPARE(m_w->gui_form()->tab_widget()->tabText(0), QStringLiteral("Wohnen"));
    QVERIFY(tree_texts(part<CZT_Dlg_GUI_Select_Page>(m_w)->tree()).contains(QStringLiteral("Wohnen")));
    QVERIFY(m_w->windowTitle().contains(QLatin1Char('*')));
}

void Tst_Visual_Editor::lists_follow_selection()
{
    QTreeWidget *rows = part<CZT_Dlg_Gui_Select_Control>(m_w)->findChild<QTreeWidget *>();
    QCOMPARE(rows->topLevelItemCount(), 4);
    QStringList names;
    for (CZT_Gui_Control *c : page()->m_list_controls)
        names << QString::fromUtf8(c->m_record.m_str_name);
    const QStringList shown = tree_texts(rows);
    for (const QString &n : names)
        QVERIFY2(shown.join('|').contains(n), qPrintable(shown.join('|')));
    // The page tree lists the page with its controls.
    const QStringList pages = tree_texts(part<CZT_Dlg_GUI_Select_Page>(m_w)->tree());
    QVERIFY2(pages.contains(QStringLiteral("Wohnen")), qPrintable(pages.join('|')));
    for (CZT_Gui_Control *c : page()->m_list_controls) {
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(rows->currentItem());
        QVERIFY2(rows->currentItem()->text(0).contains(QString::fromUtf8(c->m_record.m_str_name))
                     || rows->currentItem()->text(1).contains(QString::fromUtf8(c->m_record.m_str_name)),
                 qPrintable(rows->currentItem()->text(0)));
        QCOMPARE(part<CZT_Dlg_GUI_Control_Properties>(m_w)->shown_control(), c);
    }
}

void Tst_Visual_Editor::save_and_reopen()
{
    const QStringList edited = page_state(page());
    QCOMPARE(edited, m_states.last());
    QVERIFY(m_w->project().save());
    QVERIFY(!m_w->windowTitle().contains(QLatin1Char('*')));
    QVERIFY(m_w->project().open(m_path));
    QCoreApplication::processEvents();
    QVERIFY(page());
    QCOMPARE(page()->m_page.m_str_caption, QByteArray("Wohnen"));
    QCOMPARE(page_state(page()), edited);
    // Only the edits: the template's three tiles as they came.
    const QStringList original = m_template_state;
    QStringList now = page_state(page());
    now.removeOne(now.filter(QString::fromUtf8(m_new_guid)).value(0));
    QCOMPARE(now, original);
    QVERIFY(!m_w->is_modified());
}

// "Gleiche Höhe" on two selected tiles marks the saved project.
void Tst_Visual_Editor::same_height_marks_project()
{
    QVERIFY(!m_w->windowTitle().contains(QLatin1Char('*')));
    QApplication::setActiveWindow(m_w);
    CZT_Gui_Control *tile = control("{6f1d2a40-5b7e-4c1a-9d3e-000000000111}");
    CZT_Gui_Control *sw = control(m_new_guid);
    QVERIFY(tile && sw);
    QVERIFY(sw->height() != tile->height());
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(sw, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    QCOMPARE(page()->selected_controls().size(), 2);
    m_w->init_gui()->m_action_gui_arrange_same_height->trigger();
    QCOMPARE(sw->height(), tile->height());
    QVERIFY2(m_w->windowTitle().contains(QLatin1Char('*')), qPrintable(m_w->windowTitle()));
    QVERIFY(m_w->is_modified());
}

// Over a selected control's resize handles the cursor shows the handle's
// arrows as the mouse passes, before any button is pressed.
void Tst_Visual_Editor::hover_shows_handle_cursor()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    CZT_Gui_Control *tile = control("{6f1d2a40-5b7e-4c1a-9d3e-000000000111}");
    QVERIFY(tile);
    const QPoint centre = tile->rect().center();
    // The pointer finds only what lies on a screen: bring the tile there,
    // wherever the window was placed.
    const QRect screen = m_w->screen()->geometry();
    m_w->move(m_w->pos() + screen.center() - tile->mapToGlobal(centre));
    QTRY_VERIFY(screen.contains(tile->mapToGlobal(tile->rect().topLeft())) &&
                screen.contains(tile->mapToGlobal(tile->rect().bottomRight())));
    QVERIFY(QApplication::widgetAt(tile->mapToGlobal(centre)) == tile);
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(tile->m_selected);
    QVERIFY(tile->hasMouseTracking());
    QTest::mouseMove(tile, centre);
    QCOMPARE(tile->cursor().shape(), Qt::ArrowCursor);
    const struct {
        int handle;
        Qt::CursorShape shape;
    } rows[] = {{0, Qt::SizeFDiagCursor}, {1, Qt::SizeVerCursor}, {3, Qt::SizeHorCursor}}; // left and top: in view
    for (const auto &r : rows) {
        const QPoint at = tile->m_rect_handles[r.handle].center();
        QWidget *under = QApplication::widgetAt(tile->mapToGlobal(at));
        QVERIFY2(under == tile, under ? under->metaObject()->className() : "nothing");
        QTest::mouseMove(tile, at);
        QCOMPARE(tile->cursor().shape(), r.shape);
    }
    QTest::mouseMove(tile, centre);
    QCOMPARE(tile->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(QApplication::mouseButtons(), Qt::NoButton);
}

void Tst_Visual_Editor::login_play()
{
    ZT_Routes::_route route;
    route.m_str_name = "controller";
    route.m_str_ip = m_fake->host_port();
    g_project_store->m_routes.m_list_route = {route};
    QVERIFY(g_project_store->m_routes.get_default_route());
    m_fake->on_message(zt_msg::k_login_workbench, zt_msg::k_login_ok);
    m_w->online().login();
    QVERIFY(m_fake->wait_for_message(zt_msg::k_login_workbench));
    QTRY_VERIFY(m_w->online().logged_in());
    m_w->online().set_play(true);
    QVERIFY(m_w->m_play);
    // The logic tools are greyed while in Login/Play.
    m_w->slot_project_view(1);
    QVERIFY(!m_w->init_gui()->m_action_logic_connect->isEnabled());
    m_w->slot_project_view(2);
    QCoreApplication::processEvents();
    CZT_Gui_Control_App_Value *value = nullptr;
    CZT_Gui_Control *sw = nullptr;
    for (CZT_Gui_Control *c : page()->m_list_controls) {
        if (c->m_record.m_typ == 112)
            value = qobject_cast<CZT_Gui_Control_App_Value *>(c);
        if (c->m_record.m_str_guid == m_new_guid)
            sw = c;
    }
    QVERIFY(value && sw);
    // 21.5 as a two-byte float: exponent 1, mantissa 1075.
    m_fake->send_message(zt_msg::k_telegram, Fake_Controller::telegram(1, 0, 5, QByteArray("\x0c\x33", 2)));
    QTRY_VERIFY2(value->m_str_value.contains(QStringLiteral("21.5")), qPrintable(value->m_str_value));
    m_fake->clear_received();
    QTest::mouseClick(sw, Qt::LeftButton, Qt::NoModifier,
                      static_cast<CZT_Gui_Control_App_Schalter *>(sw)->m_rect_button.center());
    tt::Fake_Message m;
    QVERIFY(m_fake->wait_for_message(zt_msg::k_telegram, 5000, &m));
    const auto *p = reinterpret_cast<const int32_t *>(m.payload.constData());
    QCOMPARE(p[6], 1); // group 1/0/1, the switch's value link
    QCOMPARE(p[7], 0);
    QCOMPARE(p[8], 1);
    QVERIFY(ot::screenshot(m_w, QStringLiteral("visual_editor/play")));
    m_w->online().set_play(false);
    QVERIFY(m_w->init_gui()->m_action_logic_connect->isEnabled());
    m_w->online().logout();
    QTRY_VERIFY(!g_network_client->is_connected());
}

void Tst_Visual_Editor::geometry_survives_restart()
{
    const QRect wanted(70, 50, 1234, 777);
    m_w->setGeometry(wanted);
    QCoreApplication::processEvents();
    m_w->set_modified(false);
    QVERIFY(m_w->close());
    delete m_w;
    m_w = make_window();
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    QCOMPARE(m_w->geometry(), wanted);
}

TARNO_TEST_MAIN(Tst_Visual_Editor)
#include "tst_visual_editor.moc"
