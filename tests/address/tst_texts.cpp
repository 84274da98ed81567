// Texts of the address folder: every text handed to the translator is in
// the folder's German, English and Russian catalogues (and nothing else is),
// and the dock, both menus and the send-value dialog's six pages rendered
// in each language under test-shots/address_texts/.
#include <QtTest>

#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTranslator>
#include <QVBoxLayout>

#include "address/zt_dlg_dock_address.h"
#include "address/zt_dlg_dock_address_drop_label.h"
#include "address/zt_dlg_dock_address_tree.h"
#include "address/zt_dlg_sendvalue.h"
#include "address_test_support.h"
#include "support/catalogue.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "support/test_shots.h"
#include "shell/zt_gui_translator.h"

namespace {

using Key = tt::Catalogue_Key;

// tr() and QT_TRANSLATE_NOOP texts by class, QCoreApplication::translate
// texts by their context, form texts by the form's class.
QSet<Key> folder_texts(const QString &folder)
{
    // A set, because the same text may be used in several places but has one entry per context in
    // the catalogue.
    QSet<Key> out;
    const QDir dir(tt::source_path(folder));
    // Finds translate("Context", "text") only in this exact form: two plain literals, one blank
    // after the comma, and the closing bracket straight after. A call written differently is not
    // collected, and its catalogue entry is then reported as unused. The second group lets escaped
    // characters pass, so an escaped quote does not end the text.
    const QRegularExpression translate(QStringLiteral("translate\\(\"(\\w+)\", \"((?:[^\"\\\\]|\\\\.)*)\"\\)"));
    for (const QString &name : dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
        // Taken by value because the text is changed before it is stored.
        for (Key k : tt::class_tr_texts(dir.filePath(name))) {
            // The source writes a quote as \" while the catalogue holds the bare character;
            // without this step the keys would not match.
            k.second.replace(QStringLiteral("\\\""), QStringLiteral("\""));
            out.insert(k);
        }
        QRegularExpressionMatchIterator it =
            translate.globalMatch(QString::fromUtf8(tt::read_file(dir.filePath(name))));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            out.insert(Key(m.captured(1), m.captured(2)));
        }
    }
    for (const QString &name : dir.entryList({QStringLiteral("*.ui")}, QDir::Files))
        out += tt::form_texts(dir.filePath(name));
    return out;
}

// Images side by side, each under its caption.
QImage sheet(const QList<QPair<QString, QImage>> &parts)
{
    // The first pass only measures. Each image takes its width plus a gap of 10, and the tallest
    // one plus 24 for the caption sets the height. Images of 100x50 and 200x80 give w = 320 and h
    // = 104, hence a sheet of 330x114.
    int w = 0, h = 0;
    for (const auto &p : parts) {
        w += p.second.width() + 10;
        h = qMax(h, p.second.height() + 24);
    }
    QImage out(w + 10, h + 10, QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    // The second pass must advance exactly as the first one measured, or the last image would be
    // cut off.
    int x = 10;
    for (const auto &p : parts) {
        // The y value is the baseline of the text, so the caption sits just above the image that
        // begins at 24.
        painter.drawText(x, 16, p.first);
        painter.drawImage(x, 24, p.second);
        x += p.second.width() + 10;
    }
    return out;
}

QImage menu_image(QMenu *menu)
{
    // The menu is never popped up here, so it has to be brought to its proper size before it is
    // grabbed.
    menu->adjustSize();
    return menu->grab().toImage();
}

} // namespace

// Qt wants this macro in the global namespace, so it stands after the unnamed namespace has been
// closed.
Q_DECLARE_METATYPE(ZT_Addr)

class Tst_Texts : public QObject {
    Q_OBJECT
private slots:
    void catalogues_data()
    {
        // "suffix" selects the files and "language" is what the catalogue must declare inside, so
        // a file copied under a new name without changing its language is noticed.
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "_de.ts" << "de_DE";
        QTest::newRow("en") << "_en.ts" << "en_GB";
        QTest::newRow("ru") << "_ru.ts" << "ru_RU";
    }
    // Compares in both directions: every text used in the folder must have a translation, and
    // every entry must belong to a text that is still used. Adding, rewording or removing a text
    // in the sources therefore means changing the catalogues of all three languages.
    void catalogues()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, language);
        QMap<Key, QString> ts;
        const QDir dir(tt::source_path(QStringLiteral("address/translations")));
        const QStringList files = dir.entryList({QLatin1Char('*') + suffix}, QDir::Files);
        // Every catalogue of the folder in all three languages.
        QVERIFY(!files.isEmpty());
        // The German files set the number, so an English or Russian catalogue missing beside its
        // German one fails here.
        QCOMPARE(files.size(), dir.entryList({QStringLiteral("*_de.ts")}, QDir::Files).size());
        for (const QString &f : files) {
            QString err;
            QVERIFY2(tt::xml_well_formed(tt::read_file(dir.filePath(f)), false, &err), qPrintable(err));
            QString lang;
            const QMap<Key, QString> one = tt::read_catalogue(dir.filePath(f), &lang);
            QCOMPARE(lang, language);
            for (auto it = one.cbegin(); it != one.cend(); ++it) {
                // The catalogues of one language are merged into one map, so a text entered in two
                // of them is reported here and does not silently replace the first entry.
                QVERIFY2(!ts.contains(it.key()), qPrintable(QLatin1String("twice: ") + it.key().second));
                ts.insert(it.key(), it.value());
            }
        }
        const QSet<Key> wanted = folder_texts(QStringLiteral("address"));
        // Samples of known texts, which show that the collecting works before its result is used
        // as the measure.
        QVERIFY(wanted.contains(Key(QStringLiteral("CZT_Dlg_Dock_Address"), QStringLiteral("Mithöradressen"))));
        QVERIFY(wanted.contains(Key(QStringLiteral("CZT_Dlg_Dock_Address"), QStringLiteral("Wert senden"))));
        QVERIFY(wanted.contains(Key(QStringLiteral("CZT_Dlg_SendValue"), QStringLiteral("Fließkomma"))));
        QVERIFY(wanted.contains(Key(QStringLiteral("CZT_Dlg_SendValue"),
                                    QStringLiteral("Das Zeichen „%1“ (U+%2) ist in Latin-1 nicht darstellbar."))));
        for (const Key &k : wanted) {
            QVERIFY2(ts.contains(k), qPrintable(k.first + QLatin1String(": ") + k.second));
            const QString t = ts.value(k);
            QVERIFY2(!t.isEmpty(), qPrintable(k.second));
            // A translation must carry the same place markers as its source. Were %2 lost in the
            // Latin-1 message, for instance, the character code would not appear in it.
            QCOMPARE(tt::place_markers(t), tt::place_markers(k.second));
            // German is the source language, so its entries have to repeat the source text
            // unchanged.
            if (language == QLatin1String("de_DE"))
                QCOMPARE(t, k.second);
        }
        // The opposite direction: an entry whose text is no longer in the folder fails as unused.
        for (auto it = ts.cbegin(); it != ts.cend(); ++it)
            QVERIFY2(wanted.contains(it.key()), qPrintable(QLatin1String("unused: ") + it.key().second));
    }

    void shots_data()
    {
        QTest::addColumn<QString>("lang");
        // The expected first entry of the context menu, which also proves that the language has
        // taken effect.
        QTest::addColumn<QString>("send");
        QTest::newRow("de") << "de" << "Wert senden";
        QTest::newRow("en") << "en" << "Send value";
        QTest::newRow("ru") << "ru" << "Отправить значение";
    }
    void shots()
    {
        QFETCH(QString, lang);
        QFETCH(QString, send);
        // Called before the load below, which reads the .qm file from the resource tree under
        // ":/".
        zt_shell_init_resources();
        QTranslator qm;
        // The texts in the sources are German, so that language needs no translator.
        if (lang != QLatin1String("de")) {
            QVERIFY(qm.load(QStringLiteral(":/translations/qt_%1.qm").arg(lang)));
            // Installed before any widget is created, because the texts are fetched while the
            // widgets are being built.
            QCoreApplication::installTranslator(&qm);
        }
        ZT_Project_Store store;
        // Points to a local object, so it is set back to null at the end of the function.
        g_project_store = &store;
        at::fill_fixture(store);
        at::Test_Host host;
        host.m_store = &store;
        host.m_play = false;
        {
            // The inner block destroys the window, and with it the dock and the label, while the
            // store, the host and the translator still exist.
            QWidget window;
            auto *lay = new QVBoxLayout(&window);
            auto *dock = new CZT_Dlg_Dock_Address(&window, &host);
            lay->addWidget(dock);
            // The host and the dock need each other: the dock is built with the host, and the host
            // learns of the dock afterwards.
            host.m_dock = dock;
            set_address_host(&host);
            auto *label = new CZT_Dlg_Dock_Address_Drop_Label(&window);
            label->setMinimumHeight(22);
            label->set_address(ZT_Addr(1, 2, 3));
            lay->addWidget(label);
            window.resize(760, 520);
            window.show();
            dock->get_tree()->expandAll();
            dock->resize_columns();
            dock->set_modified(true);
            for (int i = 0; i < k_dock_title_ticks; ++i)
                dock->title_tick(); // nothing pending after construction
            // From here on a title change is pending, and it takes k_dock_title_ticks ticks to
            // show. That is why the loop is run once more before the title is checked.
            dock->sync_tree(false);
            dock->get_tree()->expandAll();
            for (int i = 0; i < k_dock_title_ticks; ++i)
                dock->title_tick();
            // Only the end is compared, since the words before the count depend on the language.
            QVERIFY(window.windowTitle().endsWith(QStringLiteral(" (%1)").arg(store.m_addr_tree.count_addr_db())));
            // Selects the address whose context menu is filled below.
            dock->select_address(1, 2, 3);
            dock->resize_columns();
            dock->get_tree()->setColumnWidth(1, 130);
            const QImage dock_img = window.grab().toImage();

            QMenu context;
            dock->fill_context_menu(&context);
            QCOMPARE(context.actions().first()->text(), send);
            QMenu add;
            dock->fill_add_menu(&add);
            QMenu *sub = add.actions().at(1)->menu();
            // menu() is null for an entry without a submenu, so the position of Import/Export in
            // the add menu matters here.
            QVERIFY(sub);
            // grab() returns the inside of the window without its frame, so the title is drawn as
            // the caption to be visible in the picture.
            QVERIFY(sheet({{QStringLiteral("%1").arg(window.windowTitle()), dock_img}})
                        .save(tarno_test::shot_path(QStringLiteral("address_texts"), QStringLiteral("dock_%1.png").arg(lang))));
            QVERIFY(sheet({{QString(), menu_image(&context)}, {QStringLiteral("+"), menu_image(&add)},
                           {QStringLiteral("Import/Export"), menu_image(sub)}})
                        .save(tarno_test::shot_path(QStringLiteral("address_texts"), QStringLiteral("menus_%1.png").arg(lang))));

            // Obtained from the dock and only hidden afterwards, not deleted here.
            CZT_Dlg_SendValue *dlg = dock->send_value_dialog();
            QList<QPair<QString, QImage>> pages;
            // One type for each page, in page order 0 to 5: bit, integer, float, text, date, time.
            for (int typ : {1, 13, 9, 15, 4, 3}) {
                ZT_Addr_Db db(1, 2, 3, "Licht", typ);
                // The float page gets a value with a decimal place, so the picture shows how it is
                // written; the others get 1.
                db.set_value(typ == 9 ? 21.5 : 1);
                dlg->m_addr_db = db;
                dlg->show();
                dlg->update_form();
                pages.append({QStringLiteral("EIS %1").arg(typ), dlg->grab().toImage()});
            }
            dlg->hide();
            // The six pages are spread over two sheets of three to keep the images from getting
            // too wide.
            QVERIFY(sheet(pages.mid(0, 3)).save(tarno_test::shot_path(QStringLiteral("address_texts"), QStringLiteral("send_value_a_%1.png").arg(lang))));
            QVERIFY(sheet(pages.mid(3, 3)).save(tarno_test::shot_path(QStringLiteral("address_texts"), QStringLiteral("send_value_b_%1.png").arg(lang))));
            // The global pointer is reset while the host is still alive, because the host is local
            // to this function.
            set_address_host(nullptr);
        }
        // Must happen before qm goes out of scope. For German nothing was installed, and the call
        // then has no effect.
        QCoreApplication::removeTranslator(&qm);
        g_project_store = nullptr;
    }
};

TARNO_TEST_MAIN(Tst_Texts)
#include "tst_texts.moc"
