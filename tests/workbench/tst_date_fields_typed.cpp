// Every date, time and date-time field of both windows takes digits typed
// with the keys after the click that brings the focus and after Ctrl+A,
// and Tab leaves the typed value. The fields are taken from the windows'
// widget trees (the workbench with every hardware page, the send-value
// dialog and the logger; the operator window with its logger), and every
// field that the sources make (each form's, each made in code) must be
// among them, so that a new field cannot be left out.
#include <QDirIterator>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "shell/tst_app_support.h"
#include "support/catalogue.h"
#include "support/online_test_util.h"
#include "support/test_registry.h"
#include "support/test_util.h"
#include "support/typed_dates.h"
#include "workbench_test_window.h"

namespace {

// A field the sources make: the class whose form or code makes it, and its
// object name.
struct Source_Field {
    QString owner;
    QString name;
    QString where;
};

const char k_field_classes[] = "QDateEdit|QTimeEdit|QDateTimeEdit";

// The fields of a designer form.
void fields_of_form(const QString &path, const QString &rel, QList<Source_Field> *out)
{
    QXmlStreamReader xml{tt::read_file(path)};
    QString owner;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (owner.isEmpty() && xml.name() == QLatin1String("class"))
            owner = xml.readElementText();
        else if (xml.name() == QLatin1String("widget") &&
                 QRegularExpression(QStringLiteral("^(%1)$").arg(QLatin1String(k_field_classes)))
                     .match(xml.attributes().value(QLatin1String("class")).toString())
                     .hasMatch())
            out->append({owner, xml.attributes().value(QLatin1String("name")).toString(), rel});
    }
}

// The fields made in code: `x = new QDateEdit(...)` with
// `x->setObjectName(...)`, owned by the class of the function around it.
// What the walk cannot name (a field without an object name, a class
// derived from a field) is a problem.
void fields_of_code(const QString &text, const QString &rel, QList<Source_Field> *out, QStringList *problems)
{
    const QString classes = QLatin1String(k_field_classes);
    const QRegularExpression any(QStringLiteral("\\bnew\\s+(%1)\\b").arg(classes));
    const QRegularExpression named(QStringLiteral("(\\w+)\\s*=\\s*new\\s+(%1)\\b").arg(classes));
    const QRegularExpression derived(QStringLiteral(":\\s*(public|protected|private)\\s+(%1)\\b").arg(classes));
    const QRegularExpression function(QStringLiteral("^\\S[^\\n;]*\\b(\\w+)::~?\\w+\\s*\\("),
                                      QRegularExpression::MultilineOption);
    auto line_of = [&text](int pos) { return text.left(pos).count(QLatin1Char('\n')) + 1; };
    if (derived.match(text).hasMatch())
        *problems << QStringLiteral("%1:%2: a class derived from a date or time field")
                         .arg(rel)
                         .arg(line_of(derived.match(text).capturedStart()));
    int made = 0;
    for (auto it = any.globalMatch(text); it.hasNext(); it.next())
        ++made;
    int found = 0;
    for (auto it = named.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++found;
        const QRegularExpression set_name(
            QStringLiteral("\\b%1->setObjectName\\((?:QStringLiteral|QLatin1String)?\\(?\"([^\"]+)\"")
                .arg(QRegularExpression::escape(m.captured(1))));
        const QRegularExpressionMatch name = set_name.match(text, m.capturedEnd());
        QString owner;
        for (auto f = function.globalMatch(text.left(m.capturedStart())); f.hasNext();)
            owner = f.next().captured(1);
        if (!name.hasMatch() || owner.isEmpty())
            *problems << QStringLiteral("%1:%2: a field made without an object name or outside a member function")
                             .arg(rel)
                             .arg(line_of(m.capturedStart()));
        else
            out->append({owner, name.captured(1), QStringLiteral("%1:%2").arg(rel).arg(line_of(m.capturedStart()))});
    }
    if (found != made)
        *problems << QStringLiteral("%1: %2 fields made, %3 of them into a named variable").arg(rel).arg(made).arg(found);
}

// Makes the field visible and enabled as the user would have it: the
// stacked pages around it current, hidden parents and its window shown,
// disabled parents (for want of a connection) enabled.
bool reveal(QDateTimeEdit *field)
{
    QList<QWidget *> chain;
    for (QWidget *w = field; w; w = w->parentWidget())
        chain.prepend(w);
    for (QWidget *w : chain) {
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
            stack->setCurrentWidget(w);
        if (w->isHidden())
            w->show();
        if (!w->isEnabled())
            w->setEnabled(true);
    }
    return field->isVisible() && field->isEnabled();
}

QString field_label(const QDateTimeEdit *field)
{
    QStringList path;
    for (const QWidget *w = field; w; w = w->parentWidget())
        if (QByteArray(w->metaObject()->className()).startsWith("CZT_") || w == field)
            path.prepend(w == field ? field->objectName() : QLatin1String(w->metaObject()->className()));
    return path.join(QLatin1Char('/'));
}

} // namespace

class Tst_Date_Fields_Typed : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sources_name_their_fields();
    void workbench_fields();
    void operator_window_fields();
    void every_field_reached();

private:
    // Types into every field of root not yet typed into; what failed.
    QStringList type_into_fields(QWidget *root);
    QString type_into(QDateTimeEdit *field);

    std::unique_ptr<tt::Scoped_German_Dates> m_german;
    std::unique_ptr<QTemporaryDir> m_dir;
    QList<Source_Field> m_sources;
    // The fields of the window at hand typed into.
    QList<QPointer<QDateTimeEdit>> m_done;
    // Every field typed into: the classes around it, its name.
    QList<QPair<QStringList, QString>> m_reached;
};

void Tst_Date_Fields_Typed::initTestCase()
{
    m_german.reset(new tt::Scoped_German_Dates);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void Tst_Date_Fields_Typed::cleanupTestCase()
{
    m_dir.reset();
    m_german.reset();
}

void Tst_Date_Fields_Typed::sources_name_their_fields()
{
    const QString root = QDir::cleanPath(tt::source_path(QString()));
    QVERIFY2(QFileInfo::exists(root + QStringLiteral("/tarno_valis_common/zt_typed_sections.h")), qPrintable(root));
    QStringList problems;
    QDirIterator it(root, {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        const QString top = rel.section(QLatin1Char('/'), 0, 0);
        if (top == QLatin1String("tests") || top == QLatin1String("bench") || top.startsWith(QLatin1String("build")) ||
            top.startsWith(QLatin1Char('.')))
            continue;
        if (rel.endsWith(QLatin1String(".ui")))
            fields_of_form(path, rel, &m_sources);
        else
            fields_of_code(QString::fromUtf8(tt::read_file(path)), rel, &m_sources, &problems);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // Today's fields: the "Uhren" page's two, the controller time page's,
    // the send-value dialog's two and the logger's two.
    QVERIFY2(m_sources.size() >= 7, qPrintable(QString::number(m_sources.size())));
}

QString Tst_Date_Fields_Typed::type_into(QDateTimeEdit *field)
{
    const QString label = field_label(field);
    if (!reveal(field))
        return label + QStringLiteral(": not shown");
    QWidget *window = field->window();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return label + QStringLiteral(": its window not active");
    const struct {
        tt::Date_Start start;
        const char *after;
        QDateTime value;
    } cases[] = {
        {tt::Date_Start::click, "a click", QDateTime(QDate(2027, 10, 21), QTime(14, 38, 52))},
        {tt::Date_Start::select_all, "Ctrl+A", QDateTime(QDate(2023, 8, 16), QTime(9, 5, 27))},
    };
    QStringList failed;
    for (const auto &c : cases) {
        // January: a day typed before its month is not cut to a shorter one.
        field->setDateTime(QDateTime(QDate(2020, 1, 4), QTime(4, 4, 4)));
        // The click brings the focus.
        if (field->hasFocus())
            field->clearFocus();
        const QString keys = tt::date_keys(field, c.value);
        if (keys.isEmpty())
            return label + QStringLiteral(": a section of %1 is no number").arg(field->displayFormat());
        tt::type_date(field, c.start, keys);
        if (!field->hasFocus())
            return label + QStringLiteral(": no focus after the click");
        QTest::keyClick(field, Qt::Key_Tab);
        const QString shown = tt::date_shown(field, field->dateTime());
        if (shown != tt::date_shown(field, c.value))
            failed << QStringLiteral("%1: %2 typed after %3, then Tab: %4")
                          .arg(label, keys, QLatin1String(c.after), shown);
    }
    return failed.join(QLatin1Char('\n'));
}

QStringList Tst_Date_Fields_Typed::type_into_fields(QWidget *root)
{
    QStringList failed;
    for (QDateTimeEdit *field : root->findChildren<QDateTimeEdit *>()) {
        if (m_done.contains(field))
            continue;
        m_done.append(field);
        QStringList around;
        for (const QWidget *w = field->parentWidget(); w; w = w->parentWidget())
            for (const QMetaObject *m = w->metaObject(); m; m = m->superClass())
                around << QLatin1String(m->className());
        m_reached.append({around, field->objectName()});
        qInfo("%s", qPrintable(field_label(field)));
        const QString error = type_into(field);
        if (!error.isEmpty())
            failed << error;
    }
    return failed;
}

void Tst_Date_Fields_Typed::workbench_fields()
{
    Project_Test_Host host(m_dir->path() + QStringLiteral("/workbench"));
    reset_workbench_settings(host.working);
    const QString path = host.working + QStringLiteral("Haus.ztp");
    QVERIFY(write_haus_project(path, [](ZT_Project_Store &) {}));
    ot::Box_Watcher boxes;
    std::unique_ptr<CZT_Forgel_Main_Dev> w = show_workbench(host);
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(w->project().open(path));

    // Every page the hardware form makes, shown by its type.
    QVERIFY(open_hardware_page(w.get(), QStringLiteral("Zeit/Datum")));
    CZT_Hardware_Main_Form *hw = w->hardware_form();
    QStringList failed;
    for (const CZT_Hardware_Main_Form::Page_Row &row : CZT_Hardware_Main_Form::page_rows()) {
        if (!row.make)
            continue;
        hw->show_page(row.type);
        QWidget *page = hw->current_page();
        QVERIFY2(page && page == hw->page(row.type), row.class_name);
        failed << type_into_fields(page);
    }
    // The logger, as its view command shows it; then what else the window
    // holds (the address dock's send-value dialog among it).
    w->slot_project_view_logger();
    failed << type_into_fields(w->logger_form());
    failed << type_into_fields(w.get());
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != w.get() && !top->parentWidget())
            failed << type_into_fields(top);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
    QCOMPARE(boxes.texts, QStringList());
    m_done.clear();
}

void Tst_Date_Fields_Typed::operator_window_fields()
{
    app_clear_settings();
    const QString working = m_dir->path() + QStringLiteral("/app/");
    QVERIFY(QDir().mkpath(working));
    app_settings(working);
    {
        Test_App w;
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.slot_logger();
        QStringList failed = type_into_fields(w.logger_form());
        failed << type_into_fields(&w);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
        QCOMPARE(w.boxes.size(), 0);
    }
    app_clear_settings();
    m_done.clear();
}

void Tst_Date_Fields_Typed::every_field_reached()
{
    using Reached = QPair<QStringList, QString>;
    auto same = [](const Source_Field &s, const Reached &r) { return r.second == s.name && r.first.contains(s.owner); };
    QStringList missing;
    for (const Source_Field &s : m_sources)
        if (std::none_of(m_reached.begin(), m_reached.end(), [&](const Reached &r) { return same(s, r); }))
            missing << QStringLiteral("%1 (%2, %3)").arg(s.name, s.owner, s.where);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("fields not reached in the windows:\n") +
                                           missing.join(QLatin1Char('\n'))));
    // And nothing reached that the sources do not name.
    QStringList unnamed;
    for (const Reached &r : m_reached)
        if (std::none_of(m_sources.begin(), m_sources.end(), [&](const Source_Field &s) { return same(s, r); }))
            unnamed << r.second + QStringLiteral(" in ") + r.first.value(0);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

TARNO_TEST_MAIN(Tst_Date_Fields_Typed)
#include "tst_date_fields_typed.moc"
