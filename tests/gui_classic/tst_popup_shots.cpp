// The popup container, popup buttons closed and open in both colour
// schemes, the button group both ways, a GIF frame and the value image in
// both colour sets, rendered offscreen to test-shots/classic_popups/ in German,
// English and Russian.
#include <QDir>
#include <QMovie>
#include <QTemporaryDir>
#include <QTranslator>

#include "gui_classic/classic_test_support.h"

#include "gui/classic/zt_gui_classic_controls.h"
#include "gui/classic/zt_gui_control_button_gruppe.h"
#include "gui/classic/zt_gui_control_image_gif.h"
#include "gui/classic/zt_gui_control_image_value.h"
#include "gui/classic/zt_gui_control_popup_button.h"
#include "gui/classic/zt_gui_control_popup_container.h"
#include "gui/framework/zt_gui_control_factory.h"
#include "shell/zt_gui_translator.h"
#include "support/test_registry.h"
#include "support/test_shots.h"

using namespace tiles_test;
using namespace classic_test;

namespace {

// The GIF of the group and image tests: red, then a blue ring.
const unsigned char k_popup_shots_gif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x04, 0x00, 0x81, 0x00, 0x00, 0xff, 0x30, 0x30,
    0x30, 0x60, 0xff, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54, 0x53,
    0x43, 0x41, 0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00,
    0x0a, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x02, 0x04,
    0x84, 0x8f, 0x09, 0x05, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x02, 0x05, 0x8c, 0x0d, 0x80, 0x7a, 0x51, 0x00, 0x3b,
};

// Draws a lamp in the given colour: a 48 x 44 bulb with a white outline, and a grey base centred
// under it (8 + 24 = 32 = 22 + 10). The transparent fill comes first because a new QPixmap has
// undefined content, and it lets a control's background show around the lamp.
QPixmap popup_shots_lamp(const QColor &c)
{
    QPixmap p(64, 64);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::white, 3));
    g.setBrush(c);
    g.drawEllipse(QRect(8, 4, 48, 44));
    g.fillRect(QRect(22, 50, 20, 10), Qt::lightGray);
    return p;
}

// Splits the rectangle: the size goes to tile_record(), the position into the record. The parent
// is the guid of the container the control belongs to; containers and buttons pass an empty one.
// The font is fixed so that every record asks for the same one.
ZT_GUI_Control popup_shots_record(int typ, const QByteArray &guid, const QByteArray &parent, const QRect &g)
{
    ZT_GUI_Control r = tile_record(typ, g.width(), g.height());
    r.m_x = g.x();
    r.m_y = g.y();
    r.m_str_guid = guid;
    r.m_str_guid_parent_control = parent;
    r.m_str_font = "DejaVu Sans,10,-1,0";
    return r;
}

// The caption a control declared for a parameter (translated when declared).
QString popup_shots_caption(CZT_Gui_Control *c, int param)
{
    return QString::fromUtf8(c->m_record.m_list_param[param].m_str_caption);
}

} // namespace

// Each language row runs sheets() once with a new project, world and set of controls, and writes
// two PNG files named after the language. The assertions cover links, captions and GIF frames; the
// look itself is left to whoever views the sheets.
class Tst_Popup_Shots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The types have to be registered before the page builds its controls and before
        // gui_control_maker() is asked for 122, 21 and 22.
        register_classic_controls();
        zt_shell_init_resources();
    }
    void sheets_data();
    void sheets();
};

void Tst_Popup_Shots::sheets_data()
{
    QTest::addColumn<QString>("lang");
    // Expected caption of parameter 10 of a popup button, as a literal for each language.
    QTest::addColumn<QString>("align_caption");
    QTest::newRow("de") << "de" << "Ausrichtung Horizontal";
    QTest::newRow("en") << "en" << "Horizontal alignment";
    QTest::newRow("ru") << "ru" << "Выравнивание по горизонтали";
}

void Tst_Popup_Shots::sheets()
{
    QFETCH(QString, lang);
    QFETCH(QString, align_caption);
    QTranslator qm;
    // The source strings are German, so "de" runs without a translator. For the others it must be
    // installed before any control is made, because captions are translated when they are
    // declared.
    if (lang != QLatin1String("de")) {
        QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
        QCoreApplication::installTranslator(&qm);
    }
    // Declared before the world, so the directory is removed only after the world and its store
    // are gone.
    QTemporaryDir project_dir;
    Tile_World world;
    QVERIFY(world.m_store->load(project_dir.filePath("p.ztp").toUtf8()));
    QVERIFY(world.m_store->create_tables());
    // Stored under the name that parameter 1 of the GIF control refers to further down.
    QVERIFY(world.m_store->put_file(
        QByteArray("flamme.gif"),
        QByteArray(reinterpret_cast<const char *>(k_popup_shots_gif), int(sizeof k_popup_shots_gif))));
    world.m_host.m_images.insert("lampe_aus", popup_shots_lamp(QColor(90, 90, 90)));
    world.m_host.m_images.insert("lampe_ein", popup_shots_lamp(QColor(255, 210, 0)));
    world.m_host.m_images.insert("lampe_rot", popup_shots_lamp(QColor(230, 40, 40)));
    world.add_addr(1, 1, 1, "Licht", 1, 1);
    world.add_addr(1, 1, 3, "Wert", 14, 42);
    world.m_host.m_pages = {world.page()};
    ZT_GUI_Page page;
    page.m_str_guid = "{page-a}";
    page.m_str_caption = "Wohnen";
    // Both schemes: a container with a flip switch and a value label, a
    // multiple and a single button linked to it.
    struct Scheme {
        // Control types of one colour scheme. The suffix keeps the guids of the two sets apart:
        // "d" gives the container "{cd}" and its controls "{cd}f", "{cd}l", "{cd}m" and "{cd}s".
        // Both sets use the same rectangles, as the sheet shows them control by control.
        int container, multiple, single;
        const char *suffix;
    };
    const Scheme schemes[] = {{201, 200, 202, "d"}, {1514, 1513, 1515, "h"}};
    for (const Scheme &s : schemes) {
        const QByteArray c = QByteArray("{c") + s.suffix + "}";
        ZT_GUI_Control cont = popup_shots_record(s.container, c, QByteArray(), QRect(420, 10, 260, 170));
        set_param(cont, 0, "Licht Wohnen");
        page.m_list_control.append(cont);
        // Flip switch and label name the container as parent. Counted from its corner they reach
        // 20 + 220 = 240 and 105 + 50 = 155, inside its 260 x 170.
        ZT_GUI_Control flip = popup_shots_record(100, c + "f", c, QRect(20, 40, 220, 50));
        set_param(flip, 2, "Decke");
        set_addr(flip, 0, ZT_Addr(1, 1, 1));
        page.m_list_control.append(flip);
        ZT_GUI_Control label = popup_shots_record(1, c + "l", c, QRect(20, 105, 220, 50));
        set_addr(label, 0, ZT_Addr(1, 1, 3));
        page.m_list_control.append(label);
        ZT_GUI_Control m = popup_shots_record(s.multiple, c + "m", QByteArray(), QRect(10, 10, 150, 50));
        // Parameter 0 of a popup button holds the guid of the container it opens.
        set_param(m, 0, c);
        page.m_list_control.append(m);
        ZT_GUI_Control one = popup_shots_record(s.single, c + "s", QByteArray(), QRect(10, 70, 150, 50));
        set_param(one, 0, c);
        set_param(one, 9, "lampe_ein");
        page.m_list_control.append(one);
    }
    world.m_store->m_gui_pages.append(page);
    // The page builds its controls from the stored records, so the page record has to be in the
    // store by now. The loop below then finds the finished controls in m_list_controls.
    world.page()->sync_controls(false);
    world.page()->attach_controls();
    Shot_Sheet popups(3, QSize(300, 240));
    // A container gives one picture and a popup button two, closed and open. The switch and the
    // label are neither and get no picture of their own.
    for (CZT_Gui_Control *c : world.page()->m_list_controls) {
        if (CZT_Gui_Control_Popup_Container::is_container_type(c->m_record.m_typ)) {
            popups.add(CZT_Gui_Control::type_title(c->m_record.m_typ) + QLatin1Char('\n') + popup_shots_caption(c, 5),
                       render(c));
            continue;
        }
        auto *b = qobject_cast<CZT_Gui_Control_Popup_Button *>(c);
        if (!b)
            continue;
        // Shows that the guid in parameter 0 was resolved to a container.
        QVERIFY(b->m_popup_container);
        QCOMPARE(popup_shots_caption(b, 11), QCoreApplication::translate("CZT_Gui_Control_Popup_Button",
                                                                          "Ausrichtung Vertikal"));
        // Compared with a literal, because translate() returns the source text when a translation
        // is missing and would then agree with an untranslated caption.
        QCOMPARE(popup_shots_caption(b, 10), align_caption);
        popups.add(b->type_title() + QLatin1Char('\n') + b->m_str_text, render(b));
        b->set_popup_open(true);
        popups.add(b->type_title() + QLatin1Char('\n') + popup_shots_caption(b, 6), render(b));
        // Closed again before the next button is drawn, since both buttons of a scheme share one
        // container.
        b->set_popup_open(false);
    }
    QVERIFY(popups.image().save(tarno_test::shot_path(QStringLiteral("classic_popups"), QStringLiteral("popup_%1.png").arg(lang))));

    Shot_Sheet others(3, QSize(340, 200));
    for (int orientation : {0, 1}) {
        ZT_GUI_Control r = popup_shots_record(122, "{g}", QByteArray(), orientation ? QRect(0, 0, 110, 150)
                                                                                    : QRect(0, 0, 320, 50));
        set_param(r, 7, orientation ? "2" : "0");
        set_param(r, 9, QByteArray::number(orientation));
        set_param(r, 12, "3");
        set_param(r, 20, "Aus");
        set_param(r, 22, "Auto");
        set_param(r, 23, "1");
        set_param(r, 24, "Ein\\n100 %");
        set_param(r, 25, "2");
        // Made directly by the factory, not from a stored record. The pointer owns the control and
        // deletes it at the end of the pass, while the page still exists.
        std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(122)(world.page(), r));
        c->apply_properties();
        c->show();
        // Hands the value 1 straight to the control without a bus; it equals parameter 23, which
        // follows the caption "Auto".
        c->on_port_value(nullptr, 0, 1);
        others.add(c->type_title() + QLatin1Char('\n') + popup_shots_caption(c.get(), 9) + QLatin1Char(' ')
                       + QString::number(orientation),
                   render(c.get()));
    }
    {
        ZT_GUI_Control r = popup_shots_record(21, "{gif}", QByteArray(), QRect(0, 0, 120, 120));
        set_param(r, 1, "flamme.gif");
        std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(21)(world.page(), r));
        c->apply_properties();
        c->show();
        auto *gif = qobject_cast<CZT_Gui_Control_Image_Gif *>(c.get());
        QVERIFY(gif->movie()->isValid());
        for (int frame : {0, 1}) {
            // jumpToFrame() fails for a frame that can't be reached, so this also proves that both
            // frames of the GIF decode.
            QVERIFY(gif->movie()->jumpToFrame(frame));
            others.add(c->type_title() + QStringLiteral("\n%1 %2").arg(popup_shots_caption(c.get(), 1)).arg(frame),
                       render(c.get()));
        }
    }
    for (int active : {0, 1}) {
        ZT_GUI_Control r = popup_shots_record(22, "{val}", QByteArray(), QRect(0, 0, 140, 110));
        set_param(r, 0, "Status");
        set_param(r, 1, "3");
        set_param(r, 5, "lampe_aus");
        set_param(r, 6, "303a60");
        set_param(r, 7, "FFD200");
        set_param(r, 21, "lampe_ein");
        set_param(r, 23, "lampe_rot");
        std::unique_ptr<CZT_Gui_Control> c(gui_control_maker(22)(world.page(), r));
        c->apply_properties();
        c->show();
        // Pass 0 shows the control before any value has arrived, which is not the same as
        // receiving a 0.
        if (active)
            c->on_port_value(nullptr, 0, 1);
        others.add(c->type_title() + QLatin1Char('\n') + popup_shots_caption(c.get(), active ? 7 : 4)
                       + QStringLiteral(" (%1)").arg(active),
                   render(c.get()));
    }
    // Taken out so that the next row starts from German again; for "de" nothing was installed and
    // the call has no effect. The captions are already drawn into the sheet.
    QCoreApplication::removeTranslator(&qm);
    QVERIFY(others.image().save(tarno_test::shot_path(QStringLiteral("classic_popups"), QStringLiteral("group_images_%1.png").arg(lang))));
}

TARNO_TEST_MAIN(Tst_Popup_Shots)
#include "tst_popup_shots.moc"
