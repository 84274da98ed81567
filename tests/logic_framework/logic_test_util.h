// Shared pieces of the logic editor tests: descriptions of a few blocks
// (registered for a test, removed afterwards), records and a fixture
// project with pages, a sub-programme and 50 blocks.
#pragma once

#include <QUuid>

#include "logic/framework/zt_logic_control.h"
#include "logic/framework/zt_logic_registry.h"
#include "model/zt_logic_page.h"
#include "store/zt_project_store.h"

namespace lt {

// Each descriptor pairs an array with a hand-written element count, so adding or removing an entry
// means changing the number as well, here the 3 in k_and_desc.
const ZT_Logic_Pin_Desc k_and_in[] = {{"E1", "Eingang 1"}, {"E2", "Eingang 2"}, {"E3", "Eingang 3"}};
const ZT_Logic_Pin_Desc k_and_out[] = {{"A", "Ausgang"}};
const ZT_Logic_Block_Desc k_and_desc = {k_and_in, 3, k_and_out, 1, nullptr, 0, nullptr, 0, "zt-logik-bit-and.html"};

const ZT_Logic_Pin_Desc k_ton_in[] = {{"FG", "Freigabe"}, {"TE", "Zeit"}};
const ZT_Logic_Pin_Desc k_ton_out[] = {{"TA", "Ausgang"}, {"DT", "Restzeit"}};
const ZT_Logic_Param_Desc k_ton_params[] = {{"Zeitbasis", "1"}};
const ZT_Logic_Block_Desc k_ton_desc = {k_ton_in, 2, k_ton_out, 2, k_ton_params, 1, nullptr, 0,
                                        "zt-logik-timer-ton.html"};

const ZT_Logic_Pin_Desc k_cmp_in[] = {{"E1", "Eingang 1"}, {"E2", "Eingang 2"}};
const ZT_Logic_Pin_Desc k_cmp_out[] = {{"A", "Ausgang"}};
const ZT_Logic_Param_Desc k_cmp_params[] = {{"Hysterese", "0"}, {"Typ", "0"}, {"Vergleich", "0"}};
const ZT_Logic_Block_Desc k_cmp_desc = {k_cmp_in, 2, k_cmp_out, 1, k_cmp_params, 3, nullptr, 0,
                                        "zt-logik-vergleich.html"};

const ZT_Logic_Pin_Desc k_inv_in[] = {{"E", "Eingang"}};
const ZT_Logic_Pin_Desc k_inv_out[] = {{"A", "Ausgang"}};
const ZT_Logic_Block_Desc k_inv_desc = {k_inv_in, 1, k_inv_out, 1, nullptr, 0, nullptr, 0, "zt-logik-bit-inv.html"};

const ZT_Logic_Pin_Desc k_call_in[] = {{"E1", "Eingang 1"}};
const ZT_Logic_Param_Desc k_call_params[] = {{"Name", ""}, {"Unterprogramm", ""}};
// Has no outputs, hence nullptr with a count of 0. The two parameters are matched by position in
// fill_fixture: value 0 is the name, value 1 the GUID of the called page.
const ZT_Logic_Block_Desc k_call_desc = {k_call_in, 1, nullptr, 0, k_call_params, 2, nullptr, 0,
                                         "zt-logik-up-aufruf.html"};

// Registers the descriptions above while it lives.
struct Test_Blocks {
    Test_Blocks()
    {
        // The registry gets addresses of namespace-level constants, which outlive any Test_Blocks
        // object.
        register_logic_block_desc(50, &k_and_desc);
        register_logic_block_desc(100, &k_ton_desc);
        register_logic_block_desc(204, &k_cmp_desc);
        register_logic_block_desc(53, &k_inv_desc);
        register_logic_block_desc(1000, &k_call_desc);
    }
    ~Test_Blocks()
    {
        // The ids must match those in the constructor. Passing nullptr does not bring back a
        // description that was registered under the same id before.
        for (int id : {50, 100, 204, 53, 1000})
            register_logic_block_desc(id, nullptr);
    }
};

inline QByteArray new_guid()
{
    // Random on each call, so record texts from two separately filled stores differ; compare texts
    // taken from the same store.
    return QUuid::createUuid().toString().toUtf8();
}

// Sets the parent GUID but does not attach the block; the caller still has to append it to that
// page's m_list_control.
inline ZT_LOGIC_Control block(int typ, int x, int y, const QByteArray &page_guid, const QByteArray &name = QByteArray())
{
    ZT_LOGIC_Control r;
    r.m_typ = typ;
    r.m_x = x;
    r.m_y = y;
    r.m_str_guid = new_guid();
    r.m_str_guid_parent_page = page_guid;
    r.m_str_name = name;
    return r;
}

inline ZT_LOGIC_Page page(const QByteArray &caption, int typ)
{
    // Braces matter here: with round brackets the line would declare a function instead of a page.
    ZT_LOGIC_Page p{QByteArray()};
    p.m_str_guid = new_guid();
    p.m_str_caption = caption;
    p.m_typ = typ;
    return p;
}

// Two main pages and a sub-programme with 50 blocks in all, some linked to
// addresses of the project, one calling the sub-programme.
inline void fill_fixture(ZT_Project_Store &store)
{
    store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 0, 1, "Licht Flur", 1));
    store.m_addr_tree.add_or_update_addr_db(ZT_Addr_Db(1, 0, 2, "Temperatur <b>Bad</b>", 9));
    ZT_LOGIC_Page p1 = page("Licht", 0);
    ZT_LOGIC_Page p2 = page("Heizung", 0);
    // Created before the loop because block 5 on the first page needs its GUID, although the page
    // is stored last.
    ZT_LOGIC_Page up = page("Rollos", 1);
    up.m_size_logic = 12;
    // Only 50, 100, 204 and 53 are covered by Test_Blocks; the other types get no description from
    // it.
    const int types[] = {50, 100, 204, 53, 10, 1104, 1302, 950, 112, 300};
    for (int i = 0; i < 50; ++i) {
        ZT_LOGIC_Page &pg = i < 20 ? p1 : (i < 40 ? p2 : up);
        // Five columns and four rows per page, so no two blocks of a page share a position. For
        // example, i = 27 lands on p2 at x = 420, y = 140.
        ZT_LOGIC_Control b = block(types[i % 10], 20 + (i % 5) * 200, 20 + (i / 5 % 4) * 120, pg.m_str_guid,
                                   QByteArray("Baustein ") + QByteArray::number(i));
        if (i % 3 == 0) {
            ZT_LOGIC_Control::_io pin;
            pin.io = ZT_Addr_Db(1, 0, 1, "Licht Flur", 1);
            b.m_list_io_input.append(pin);
        }
        // Applies whatever the type: of the blocks hit, only i = 21 is a 100, whose description
        // has this parameter.
        if (i % 7 == 0) {
            ZT_LOGIC_Control::_param prm;
            prm.m_str_value = "60";
            prm.m_str_name = "Zeitbasis";
            b.m_list_param.append(prm);
        }
        // 5 is divisible by neither 3 nor 7, so this block has no linked input and its parameter
        // list is still empty.
        if (i == 5) {
            b.m_typ = 1000;
            ZT_LOGIC_Control::_param prm;
            b.m_list_param.clear();
            prm.m_str_value = "Aufruf";
            b.m_list_param.append(prm);
            prm.m_str_value = up.m_str_guid;
            b.m_list_param.append(prm);
            b.m_str_name = "Rollo Süd";
        }
        // Runs once all fields are set and before the append, which copies the block into the
        // page.
        b.serialize();
        pg.m_list_control.append(b);
    }
    // The store receives copies, so the pages must be complete by now; later changes to p1, p2 or
    // up would not reach it.
    store.m_logic_pages.append(p1);
    store.m_logic_pages.append(p2);
    store.m_logic_pages.append(up);
}

// Record texts of every page and block of the project, in order.
inline QList<QByteArray> project_logic_texts(ZT_Project_Store &store)
{
    QList<QByteArray> out;
    for (ZT_LOGIC_Page &p : store.m_logic_pages) {
        // Each page's text comes directly before those of its blocks. The fixture alone gives 53
        // entries, with the pages at indexes 0, 21 and 42.
        out.append(p.serialize());
        for (ZT_LOGIC_Control &b : p.m_list_control)
            out.append(b.serialize());
    }
    return out;
}

} // namespace lt
