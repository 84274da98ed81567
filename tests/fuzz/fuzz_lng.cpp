// Language files (".lng" in the project): a string list as Qt streams it.
#include <QStringList>

#include "fuzz_common.h"
#include "shell/zt_gui_translator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList list;
    if (string_list_from_bytes(fz::bytes(data, size), list)) {
        QStringList back;
        fz::check(string_list_from_bytes(string_list_to_bytes(list), back) && back == list);
    } else {
        fz::check(list.isEmpty());
    }
    return 0;
}
