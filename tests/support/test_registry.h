// One executable per test folder: each test file registers its Qt Test class
// (or its own main function) under its short name, and the folder's
// executable runs the one its first argument names:
//     tst_<folder> <name> [Qt Test options]
// The name is the file's name without "tst_" and ".cpp", or for a test made
// of a tst_<name>/ folder of sources, that folder's name without "tst_".
//
// TARNO_TEST_MAIN, TARNO_TEST_GUILESS_MAIN and TARNO_TEST_APPLESS_MAIN take
// the place of QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN and do
// what those do; TARNO_TEST_MAIN_FUNCTION(fn) registers a file's own
// int fn(int argc, char **argv), which gets the arguments without the name.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QtTest>

namespace tarno_test {

using Run = int (*)(int argc, char **argv);

// Adds a test to the executable's list; made once per test file.
class Registration {
public:
    Registration(const char *source_file, Run run);
};

// What QTEST_SET_MAIN_SOURCE_PATH does, for the registering file.
inline void set_main_source_path(const char *source_file)
{
#ifdef QT_TESTCASE_BUILDDIR
    QTest::setMainSourcePath(source_file, QT_TESTCASE_BUILDDIR);
#else
    QTest::setMainSourcePath(source_file);
#endif
}

template <typename TestObject>
int run_widgets(int argc, char **argv, const char *source_file)
{
    QTest::Internal::callInitMain<TestObject>();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
#ifdef QT_KEYPAD_NAVIGATION
    QApplication::setNavigationMode(Qt::NavigationModeNone);
#endif
    TestObject tc;
    set_main_source_path(source_file);
    return QTest::qExec(&tc, argc, argv);
}

template <typename TestObject>
int run_guiless(int argc, char **argv, const char *source_file)
{
    QTest::Internal::callInitMain<TestObject>();
    QCoreApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestObject tc;
    set_main_source_path(source_file);
    return QTest::qExec(&tc, argc, argv);
}

template <typename TestObject>
int run_appless(int argc, char **argv, const char *source_file)
{
    TestObject tc;
    set_main_source_path(source_file);
    return QTest::qExec(&tc, argc, argv);
}

} // namespace tarno_test

#define TARNO_TEST_REGISTER_(TestObject, runner)                                                 \
    namespace {                                                                                  \
    int tarno_test_run(int argc, char **argv)                                                    \
    {                                                                                            \
        return ::tarno_test::runner<TestObject>(argc, argv, __FILE__);                           \
    }                                                                                            \
    const ::tarno_test::Registration tarno_test_registration(__FILE__, &tarno_test_run);        \
    }

#define TARNO_TEST_MAIN(TestObject) TARNO_TEST_REGISTER_(TestObject, run_widgets)
#define TARNO_TEST_GUILESS_MAIN(TestObject) TARNO_TEST_REGISTER_(TestObject, run_guiless)
#define TARNO_TEST_APPLESS_MAIN(TestObject) TARNO_TEST_REGISTER_(TestObject, run_appless)
#define TARNO_TEST_MAIN_FUNCTION(function)                                                       \
    namespace {                                                                                  \
    const ::tarno_test::Registration tarno_test_registration(__FILE__, &function);              \
    }
