// The visual control type table, walked row by row: names, titles, makers or
// placeholders, the hand cursor, the child clamp and help pages; and the
// host a control is given instead of the process-wide one.
#include <QCheckBox>
#include <QtTest>
#include <memory>
#include <set>

#include "gui/framework/zt_gui_control.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "support/gui_test_host.h"
#include "support/test_registry.h"
#include "support/test_shots.h"
#include "model/zt_gui_types.h"

namespace {

class Made : public CZT_Gui_Control {
public:
    Made(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r) : CZT_Gui_Control(c, r) {}
    QString help_page() override { return QStringLiteral("made.html"); }
};

CZT_Gui_Control *make_made(CZT_Gui_Control_Container *c, const ZT_GUI_Control &r)
{
    return new Made(c, r);
}

// Operable types (pointing hand while playing), written out independently
// of the table.
std::set<int> hand_types()
{
    std::set<int> s = {17, 113, 115, 117, 118, 1103, 1119, 1120, 1126, 1516, 1517};
    const int ranges[][2] = {{100, 111}, {120, 124}, {1122, 1124}, {1500, 1512}, {1520, 1523}, {1525, 1528}};
    for (const auto &r : ranges)
        for (int i = r[0]; i <= r[1]; ++i)
            s.insert(i);
    return s;
}

// A host that counts what a control asks of it.
class Counting_Host : public Gui_Test_Host {
public:
    bool send_value(const ZT_Addr &addr, double value) override
    {
        sent.append(qMakePair(format_addr_text(addr), value));
        return true;
    }
    bool connected() const override { return true; }
    QList<QPair<QByteArray, double>> sent;
};

} // namespace

class Tst_Type_Table : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rows_ascending_and_named();
    void walk_data();
    void walk();
    void unknown_ids();
    void own_host_wins();
    void scene_checkbox_made_on_first_use();

private:
    CZT_Gui_Control_Container *page() { return m_sv->m_container; }
    std::unique_ptr<ZT_Project_Store> m_store;
    std::unique_ptr<CZT_Gui_Control_Container_Sv> m_sv;
    ZT_GUI_Page m_page;
    Gui_Test_Host m_host;
};

void Tst_Type_Table::init()
{
    m_store.reset(new ZT_Project_Store);
    m_host = Gui_Test_Host();
    m_host.m_store = m_store.get();
    m_page = ZT_GUI_Page();
    m_page.m_str_guid = "{types}";
    m_page.m_width = 800;
    m_page.m_height = 600;
    m_sv.reset(new CZT_Gui_Control_Container_Sv(nullptr, nullptr, m_page, &m_host));
}

void Tst_Type_Table::cleanup()
{
    m_sv.reset();
    m_store.reset();
}

void Tst_Type_Table::rows_ascending_and_named()
{
    int n = 0;
    const ZT_Gui_Type *rows = gui_types(&n);
    QCOMPARE(n, 85);
    int titled = 0, named = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            QVERIFY2(rows[i - 1].id < rows[i].id, QByteArray::number(rows[i].id).constData());
        QVERIFY(rows[i].name || rows[i].title);
        QVERIFY(!rows[i].maker); // no class is registered in this test yet
        QCOMPARE(gui_type(rows[i].id), &rows[i]);
        titled += rows[i].title ? 1 : 0;
        named += rows[i].name ? 1 : 0;
    }
    QCOMPARE(titled, 82);
    QCOMPARE(named, 84);
    QCOMPARE(gui_control_type_ids().size(), titled);
}

void Tst_Type_Table::walk_data()
{
    QTest::addColumn<int>("id");
    int n = 0;
    const ZT_Gui_Type *rows = gui_types(&n);
    for (int i = 0; i < n; ++i)
        QTest::newRow(QByteArray::number(rows[i].id).constData()) << rows[i].id;
}

void Tst_Type_Table::walk()
{
    QFETCH(int, id);
    const ZT_Gui_Type *row = gui_type(id);
    QVERIFY(row);
    QCOMPARE(gui_type_name(id), row->name);
    QCOMPARE(CZT_Gui_Control::type_title(id),
             row->title ? QString::fromUtf8(row->title) : QStringLiteral("UNKNOWN"));
    QCOMPARE(gui_control_type_ids().contains(id), row->title != nullptr);

    // Without a maker: a placeholder that keeps the type and names the row's help page.
    ZT_GUI_Control r;
    r.m_typ = id;
    r.m_str_guid = "{parent}";
    r.m_width = 100;
    r.m_height = 100;
    CZT_Gui_Control *c = page()->create_control(r, true);
    QVERIFY(dynamic_cast<CZT_Gui_Control_Placeholder *>(c));
    QCOMPARE(c->m_record.m_typ, id);
    QCOMPARE(c->help_page(), row->help_page ? QString::fromLatin1(row->help_page) : QString());

    // The hand cursor while playing, the arrow while not.
    const bool hand = hand_types().count(id) > 0;
    QCOMPARE(bool(row->flags & k_gui_type_clickable), hand);
    c->update_cursor();
    QCOMPARE(c->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_host.m_play = false;
    c->update_cursor();
    QCOMPARE(c->cursor().shape(), Qt::ArrowCursor);
    m_host.m_play = true;

    // A child reaching out of the parent is clamped, except under the popup
    // call buttons.
    const bool keeps = id == 200 || id == 202 || id == 1513 || id == 1515;
    QCOMPARE(bool(row->flags & k_gui_type_keeps_child_geometry), keeps);
    ZT_GUI_Control ch;
    ch.m_typ = 0;
    ch.m_str_guid = "{child}";
    ch.m_str_guid_parent_control = "{parent}";
    ch.m_x = 90;
    ch.m_y = -5;
    ch.m_width = 30;
    ch.m_height = 20;
    CZT_Gui_Control *child = page()->create_control(ch, true);
    page()->attach_controls();
    QCOMPARE(child->parentWidget(), c);
    QCOMPARE(child->pos(), keeps ? QPoint(90, -5) : QPoint(70, 0));
    QCOMPARE(child->m_record.m_x, keeps ? 90 : 70);

    // The frame and the popup containers hold children by their nature.
    QCOMPARE(bool(row->flags & k_gui_type_container), id == 201 || id == 1514 || id == 1121);

    // With a maker: the factory builds that class; removing it gives the placeholder back.
    register_gui_control_class(id, &make_made);
    QVERIFY(gui_control_maker(id) == &make_made);
    QVERIFY(dynamic_cast<Made *>(page()->create_control(r, false)));
    register_gui_control_class(id, nullptr);
    QVERIFY(!gui_control_maker(id));
    QVERIFY(dynamic_cast<CZT_Gui_Control_Placeholder *>(page()->create_control(r, false)));
}

void Tst_Type_Table::unknown_ids()
{
    for (int id : {-1, 2, 13 + 1000, 119, 9999}) {
        QVERIFY(!gui_type(id));
        QCOMPARE(gui_type_flags(id), 0u);
        QCOMPARE(gui_type_name(id), static_cast<const char *>(nullptr));
        register_gui_control_class(id, &make_made); // refused: no row
        QVERIFY(!gui_control_maker(id));
        ZT_GUI_Control r;
        r.m_typ = id;
        CZT_Gui_Control *c = page()->create_control(r, false);
        QVERIFY(dynamic_cast<CZT_Gui_Control_Placeholder *>(c));
        c->update_cursor();
        QCOMPARE(c->cursor().shape(), Qt::ArrowCursor);
    }
}

void Tst_Type_Table::own_host_wins()
{
    ZT_Addr_Db a(2, 3, 4, "Wert", 9);
    m_store->m_addr_tree.add_or_update_addr_db(a);
    ZT_Project_Store other;
    ZT_Addr_Db b(2, 3, 4, "Anderer Wert", 9);
    other.m_addr_tree.add_or_update_addr_db(b)->set_value(7.0);
    Counting_Host own;
    own.m_store = &other;
    own.m_app = false;

    ZT_GUI_Control r;
    r.m_typ = 109;
    ZT_GUI_Control::_addr l;
    l.m_addr = ZT_Addr(2, 3, 4);
    r.m_list_addr.append(l);
    Made c(page(), r);
    QCOMPARE(c.host(), static_cast<ZT_Gui_Host *>(&m_host)); // the page's host
    QCOMPARE(c.get_addr_value(0), 0.0);
    QVERIFY(!c.write_addr_value(0, 1.0)); // the page's host sends nothing
    QCOMPARE(c.get_addr_value(0), 1.0);

    c.set_host(&own);
    QCOMPARE(c.host(), static_cast<ZT_Gui_Host *>(&own));
    QCOMPARE(c.get_addr_value(0), 7.0);
    QVERIFY(c.write_addr_value(0, 3.0));
    QCOMPARE(own.sent.size(), 1);
    QCOMPARE(own.sent.first().first, QByteArray("2/3/4"));
    QCOMPARE(own.sent.first().second, 3.0);
    QCOMPARE(c.get_addr_value(0), 3.0);
    QCOMPARE(m_store->m_addr_tree.find_addr_db(ZT_Addr(2, 3, 4))->get_value(), 1.0); // untouched

    // The host's mode decides the tooltip (workbench only) and the play reset.
    c.m_mode = 5;
    c.set_play_mode(true);
    QCOMPARE(c.m_mode, 0);
    c.setToolTip(QString());
    c.apply_properties();
    QVERIFY(c.toolTip().contains(QStringLiteral("Schalter")));

    c.set_host(nullptr);
    QCOMPARE(c.host(), static_cast<ZT_Gui_Host *>(&m_host));
    c.m_mode = 5;
    c.set_play_mode(true);
    QCOMPARE(c.m_mode, 5); // app mode leaves it
}

void Tst_Type_Table::scene_checkbox_made_on_first_use()
{
    ZT_GUI_Control r;
    r.m_typ = 115;
    r.m_str_name = "Szene Abend";
    r.m_width = 160;
    r.m_height = 80;
    CZT_Gui_Control *c = page()->create_control(r, true);
    QVERIFY(!c->m_checkbox_scene);
    QVERIFY(c->findChildren<QCheckBox *>().isEmpty());
    // Painting makes nothing and sets no style sheet.
    m_host.m_play = false;
    const QImage shot = c->grab().toImage();
    QVERIFY(!c->m_checkbox_scene);
    shot.save(tarno_test::shot_path(QStringLiteral("placeholder"), QStringLiteral("placeholder_115.png")));
    QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::darkGray)); // the editor frame
    QCheckBox *box = c->scene_checkbox();
    QVERIFY(box);
    QCOMPARE(c->scene_checkbox(), box);
    QVERIFY(box->isHidden());
    QCOMPARE(box->parentWidget(), c);
    QVERIFY(box->styleSheet().contains(QStringLiteral("width:40px; height:40px")));
    m_sv->show(); // a hidden control gets its resize events when shown
    c->resize(60, 200);
    QVERIFY(box->styleSheet().contains(QStringLiteral("width:30px; height:30px")));
    const QString sheet = box->styleSheet();
    c->grab();
    QCOMPARE(box->styleSheet(), sheet);
}

TARNO_TEST_MAIN(Tst_Type_Table)
#include "tst_type_table.moc"
