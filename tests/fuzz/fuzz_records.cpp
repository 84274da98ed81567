// Project records from their texts (message payloads and table rows):
// parsed, written again, parsed from what was written, and exported.
#include <QString>
#include <QTextStream>

#include "fuzz_common.h"
#include "model/zt_addr.h"
#include "model/zt_gui_page.h"
#include "model/zt_logic_page.h"
#include "model/zt_project.h"
#include "model/zt_routes.h"
#include "model/zt_sysinfo.h"

namespace {

// Parses project records from fuzzed text, with the first input byte choosing the record type.
// round_trip() builds a record from the text, builds a second one from what the first wrote, and
// exports the first as XML. The two texts are not compared, so only crashes and sanitizer reports
// count.
template <class Record> void round_trip(const QByteArray &text)
{
    Record r(text);
    const QByteArray once = r.serialize();
    Record again(once);
    again.serialize();
    QString xml;
    QTextStream out(&xml);
    xml_init_stream(out);
    r.write_xml(out);
    out.flush();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fz::init();
    if (size == 0)
        return 0;
    const QByteArray text = fz::bytes(data + 1, size - 1);
    // The cursor is global and outlives an input; starting at 0 keeps one run from depending on
    // the run before.
    g_record_read_cursor = 0;
    switch (data[0] % 10) {
    case 0:
        round_trip<ZT_Project>(text);
        break;
    case 1:
        round_trip<ZT_SysInfo>(text);
        break;
    case 2: {
        round_trip<ZT_Routes>(text);
        ZT_Routes routes(text);
        routes.get_default_route();
        break;
    }
    case 3:
        round_trip<ZT_Addr_Db>(text);
        break;
    case 4: {
        // This type gets its text through set_text() and is written once, without a second parse
        // or XML.
        ZT_Addr_MG mg;
        mg.set_text(text);
        mg.serialize();
        break;
    }
    case 5: {
        ZT_Addr_HG hg;
        hg.set_text(text);
        hg.serialize();
        break;
    }
    case 6:
        round_trip<ZT_GUI_Page>(text);
        break;
    case 7:
        round_trip<ZT_GUI_Control>(text);
        break;
    case 8:
        round_trip<ZT_LOGIC_Page>(text);
        break;
    default:
        round_trip<ZT_LOGIC_Control>(text);
        break;
    }
    return 0;
}
