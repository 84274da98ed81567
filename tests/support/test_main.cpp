// The main function of every test folder's executable: runs the registered
// test its first argument names, with the rest of the arguments.
#include "support/test_registry.h"
#include "support/test_util.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Qt's offscreen platform plugin keeps its screen objects past the end of
// QApplication; those (and only those) are not reported as leaks. The
// sanitizer's quick stacks end at the first Qt frame, which the
// suppressions of tools/lsan.supp name.
#if TARNO_TEST_ASAN
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}
#endif

namespace {

struct Entry {
    std::string name;
    std::string source_file;
    tarno_test::Run run;
};

// Filled while the test files' objects are initialised, before main.
std::vector<Entry> &entries()
{
    static std::vector<Entry> all;
    return all;
}

// "a/b/tst_name.cpp" -> "name"; "a/tst_name/part.cpp" -> "name".
std::string short_name(const std::string &path)
{
    const std::string::size_type slash = path.find_last_of("/\\");
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string name = file.substr(0, file.rfind('.'));
    if (slash != std::string::npos) {
        const std::string dir = path.substr(0, slash);
        const std::string::size_type up = dir.find_last_of("/\\");
        const std::string parent = up == std::string::npos ? dir : dir.substr(up + 1);
        if (parent.compare(0, 4, "tst_") == 0)
            name = parent;
    }
    if (name.compare(0, 4, "tst_") == 0)
        name.erase(0, 4);
    return name;
}

void print_names(std::FILE *to)
{
    std::vector<std::string> names;
    for (const Entry &e : entries())
        names.push_back(e.name);
    std::sort(names.begin(), names.end());
    for (const std::string &n : names)
        std::fprintf(to, "  %s\n", n.c_str());
}

} // namespace

tarno_test::Registration::Registration(const char *source_file, Run run)
{
    entries().push_back(Entry{short_name(source_file), source_file, run});
}

int main(int argc, char **argv)
{
    const std::vector<Entry> &all = entries();
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            if (all[i].name == all[j].name) {
                std::fprintf(stderr, "test \"%s\" registered twice: %s and %s\n", all[i].name.c_str(),
                             all[i].source_file.c_str(), all[j].source_file.c_str());
                return 1;
            }
        }
    }
    const Entry *found = nullptr;
    if (argc >= 2) {
        for (const Entry &e : all) {
            if (e.name == argv[1])
                found = &e;
        }
    }
    if (!found) {
        if (argc >= 2)
            std::printf("no test \"%s\"; ", argv[1]);
        std::printf("usage: %s <test> [Qt Test options]\ntests:\n", argc >= 1 ? argv[0] : "test");
        print_names(stdout);
        return 1;
    }
    // The test sees the arguments as its own executable did.
    for (int i = 1; i < argc; ++i)
        argv[i] = argv[i + 1];
    --argc;
    return found->run(argc, argv);
}
