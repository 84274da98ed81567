/*
 * Carries what the house-state tiles share: the gear and scene check box, the link to a logic
 * block and the exchange of that block's settings. A derived tile supplies a link row, a settings
 * record and a pin copy through virtuals, and the code here drives them. The link menu stores the
 * chosen GUID with set_link(), then link_logic() finds the block, gives the record its key and
 * copies the addresses. Incoming messages go to the record first and then on to the tile base
 * class. Without a link row the menu and set_link() do nothing.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_base.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <climits>
#include <cmath>

#include "gui/framework/zt_gui_telegram_index.h"
#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/house_state/zt_hausstatus_link_menu.h"
#include "gui/house_state/zt_hausstatus_logic.h"
#include "gui/house_state/zt_hausstatus_settings.h"
#include "gui/house_state/zt_house_state_tiles.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "gui/tiles/zt_keypad_reader.h"
#include "model/zt_msg_ids.h"
#include "model/zt_network_msg.h"
#include "settings_records/ctrl_settings_base.h"

namespace {

// The function-local static is built on first use, so a runner can be set at any time during
// start-up. An empty function means the built-in boxes.
ZT_Hausstatus_Notice_Runner &hausstatus_notice_store()
{
    static ZT_Hausstatus_Notice_Runner runner;
    return runner;
}

// Type 1527, the presence simulation, is not listed, so that type gets neither box nor mark in
// mode 2.
const int k_hausstatus_scene_types[] = {1500, 1501, 1512, 1523, 1525, 1526};

} // namespace

int zt_tenth_ticks(double seconds)
{
    // The single-precision tenth is slightly larger than 0.1, so 1.0 s gives about 9.99999985 and
    // rounds up to 10 ticks, while 0.25 s gives about 2.5 and becomes 3.
    const double n = std::ceil(seconds / double(0.1f));
    // Written as a negation so that NaN also ends here, together with zero and negative times.
    if (!(n > 1.0))
        return 1;
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    return n >= double(INT_MAX) ? INT_MAX : int(n);
}

QString zt_keypad_six_digits(double value)
{
    // Infinity and NaN skip the round trip through text.
    if (!std::isfinite(value))
        return ZT_Keypad_Reader::full_text(value);
    return ZT_Keypad_Reader::full_text(QLocale::c().toString(value, 'g', 6).toDouble());
}

void set_hausstatus_notice_runner(ZT_Hausstatus_Notice_Runner runner)
{
    hausstatus_notice_store() = std::move(runner);
}

void show_hausstatus_notice(CZT_Gui_Control *owner, const QString &text)
{
    // A set runner replaces both kinds of box. Otherwise the owner's host decides, or the global
    // host when there is no owner.
    if (hausstatus_notice_store()) {
        hausstatus_notice_store()(owner, text);
        return;
    }
    ZT_Gui_Host *host = owner ? owner->host() : gui_host();
    if (host->editor())
        QMessageBox::information(owner, QStringLiteral("tarnovalis"), text, QMessageBox::Ok);
    else
        show_msgbox_ok(text, owner, 0);
}

CZT_Gui_Control_App_Hausstatus_Base::CZT_Gui_Control_App_Hausstatus_Base(CZT_Gui_Control_Container *container,
                                                                         const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Tile(container, record)
{
    // Runs before the lookups below, which use resource paths.
    zt_init_house_state_resources();
    m_pixmap_gear = host()->cached_pixmap(QStringLiteral(":/images/icons/zahnrad_rot.png"));
    m_pixmap_box_on = host()->cached_pixmap(QStringLiteral(":/images/icons/checkbox_on.png"));
    m_pixmap_box_off = host()->cached_pixmap(QStringLiteral(":/images/icons/checkbox_off.png"));
}

bool CZT_Gui_Control_App_Hausstatus_Base::is_scene_type(int gui_type)
{
    for (int t : k_hausstatus_scene_types)
        if (t == gui_type)
            return true;
    return false;
}

QRectF CZT_Gui_Control_App_Hausstatus_Base::box_rect_for(int width, int height)
{
    // A tile of 120 by 80 gets a box of 40 by 40 in its top left corner.
    const float s = float(qMin(width, height)) * 0.5f;
    return QRectF(0, 0, s, s);
}

void CZT_Gui_Control_App_Hausstatus_Base::set_checked(bool checked)
{
    m_checked = checked;
    update();
}

bool CZT_Gui_Control_App_Hausstatus_Base::toggle_scene_mark(const QPoint &pos)
{
    // Before the first resize the box is a null rectangle, which contains no point, so nothing can
    // be toggled yet.
    if (m_mode != 2 || !is_scene_type(m_record.m_typ) || !m_rect_box.contains(pos))
        return false;
    m_checked = !m_checked;
    update();
    return true;
}

void CZT_Gui_Control_App_Hausstatus_Base::draw_gear(QPainter &p)
{
    draw_pixmap(p, m_rect_box, m_pixmap_gear, Qt::AlignCenter, true, 0);
}

QByteArray CZT_Gui_Control_App_Hausstatus_Base::settings_key() const
{
    const ZT_Hausstatus_Link_Row *row = link_row();
    QByteArray key = m_str_link.toUtf8();
    // An empty link must stay an empty key; with the suffix it would look like a real one.
    if (row && row->key_hs && !key.isEmpty())
        key += "_hs";
    return key;
}

void CZT_Gui_Control_App_Hausstatus_Base::set_link(const QString &guid)
{
    const ZT_Hausstatus_Link_Row *row = link_row();
    if (!row)
        return;
    m_str_link = guid;
    // The member is set even if the record has no such parameter; the range check just protects
    // the list access.
    if (row->link_param < unsigned(m_record.m_list_param.size()))
        m_record.m_list_param[int(row->link_param)].m_str_value = guid.toUtf8();
}

bool CZT_Gui_Control_App_Hausstatus_Base::only_selected() const
{
    // With this tile itself selected, a count of 1 means that no other control of the container
    // is.
    if (!is_selected() || !m_container)
        return false;
    int n = 0;
    for (const CZT_Gui_Control *c : m_container->m_list_controls)
        if (c->is_selected())
            ++n;
    return n == 1;
}

void CZT_Gui_Control_App_Hausstatus_Base::addresses_changed()
{
    zt_telegram_keys_changed(this);
}

void CZT_Gui_Control_App_Hausstatus_Base::link_logic()
{
    if (host()->editor())
        host()->sync_logic_editor();
    // Cleared first, because the test at the end takes an empty block GUID as the sign that
    // nothing was found.
    m_block = ZT_LOGIC_Control();
    if (m_str_link.isEmpty())
        return;
    // The record gets its key before the search, so the key follows the link whether or not a
    // block turns up.
    if (CTRL_Settings_Base *rec = settings_record())
        zt_settings_rekey(*rec, settings_key());
    const QByteArray guid = m_str_link.toUtf8();
    QList<ZT_Logic_Block_Ref> found = zt_find_logic_block_per_page(host(), guid);
    if (!link_each_page() && !found.isEmpty())
        found = {found.first()};
    // With several matches each pass overwrites the block and its addresses, which is how the last
    // page wins.
    for (const ZT_Logic_Block_Ref &r : found) {
        m_block = *r.block;
        copy_block_addresses(m_block);
    }
    if (!found.isEmpty()) {
        addresses_changed();
        if (host()->editor() && only_selected())
            host()->reload_address_panel(this);
    }
    // Unless the row keeps missing links, this empties both the member and the stored parameter.
    const ZT_Hausstatus_Link_Row *row = link_row();
    if (m_block.m_str_guid.isEmpty() && !(row && row->keep_missing_link))
        set_link(QString());
}

bool CZT_Gui_Control_App_Hausstatus_Base::request_settings()
{
    CTRL_Settings_Base *rec = settings_record();
    if (!rec)
        return false;
    if (is_linked())
        return zt_settings_request(host(), *rec);
    // Unlinked: an empty text where the row asks for it, never the key kept.
    const ZT_Hausstatus_Link_Row *row = link_row();
    // The sender is tested before it is called; an empty one makes the request return false.
    const ZT_Settings_Send send = zt_settings_sender(host());
    return row && row->ask_unlinked && send && send(zt_msg::k_block_settings_request, QByteArray());
}

bool CZT_Gui_Control_App_Hausstatus_Base::write_settings()
{
    CTRL_Settings_Base *rec = settings_record();
    if (!rec || !is_linked())
        return false;
    return zt_settings_write(host(), *rec);
}

bool CZT_Gui_Control_App_Hausstatus_Base::link_menu_offered() const
{
    const ZT_Hausstatus_Link_Row *row = link_row();
    return row && host()->editor() && (row->menu_in_play || !host()->play());
}

void CZT_Gui_Control_App_Hausstatus_Base::run_link_menu()
{
    const ZT_Hausstatus_Link_Row *row = link_row();
    if (!row || !link_menu_offered())
        return;
    host()->sync_logic_editor();
    int blocks = 0;
    const QList<ZT_Logic_Link_Entry> entries = logic_link_entries(host(), row->logic_type, m_str_link, row->offer_unlink, &blocks);
    // Counts blocks rather than menu entries, since an unlink entry can be present without any
    // block.
    if (blocks == 0) {
        show_hausstatus_notice(this, QCoreApplication::translate(row->context, row->no_block_text));
        return;
    }
    QMenu *menu = build_logic_link_menu(entries, this);
    const QString chosen = run_logic_link_menu(menu);
    delete menu;
    // An empty result means that nothing was picked; unlinking arrives as its own marker text and
    // becomes an empty GUID below.
    if (chosen.isEmpty())
        return;
    set_link(chosen == QLatin1String(k_logic_link_unlink) ? QString() : chosen);
    auto refresh_panels = [this]() {
        if (!only_selected())
            return;
        host()->reload_address_panel(this);
        property_panel_show(this, true);
    };
    // The row decides whether the panels are refreshed with the resolved link or before it is
    // resolved. In both orders link_chosen() follows link_logic().
    if (row->link_before_panels) {
        link_logic();
        link_chosen();
        refresh_panels();
    } else {
        refresh_panels();
        link_logic();
        link_chosen();
    }
    mark_page_modified();
    update();
}

bool CZT_Gui_Control_App_Hausstatus_Base::no_logic_notice()
{
    // Plain editing, meaning the editor without play, stays silent, because an unlinked tile is
    // normal there.
    if (is_linked() || (host()->editor() && !host()->play()))
        return false;
    show_hausstatus_notice(this, tr("Keine Logik mit dem Bedienelement verknüpft. Klicken Sie mit der rechten "
                                    "maustaste auf das Bedienelement und verknüpfen es mit einer entsprechenden "
                                    "Logik."));
    return true;
}

void CZT_Gui_Control_App_Hausstatus_Base::on_message(CZT_Network_Msg *msg, unsigned char *data)
{
    // settings_received() runs just for an answer the record accepted, but the message is passed
    // on to the tile class either way.
    if (CTRL_Settings_Base *rec = settings_record()) {
        if (zt_settings_on_message(*rec, msg, data) == ZT_Settings_Answer::Received)
            settings_received();
    }
    CZT_Gui_Control_App_Tile::on_message(msg, data);
}

void CZT_Gui_Control_App_Hausstatus_Base::mousePressEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Tile::mousePressEvent(event);
    if (event->button() == Qt::RightButton && link_menu_offered())
        run_link_menu();
}

void CZT_Gui_Control_App_Hausstatus_Base::mouseReleaseEvent(QMouseEvent *event)
{
    CZT_Gui_Control_App_Tile::mouseReleaseEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Tile::resizeEvent(event);
    m_rect_box = box_rect_for(width(), height());
}

void CZT_Gui_Control_App_Hausstatus_Base::draw_view_caption(QPainter &p, const QString &text, const QRectF &r,
                                                            const QColor &colour)
{
    p.setOpacity(1.0);
    p.setFont(m_font);
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    draw_text(p, text, r.adjusted(5, 0, 0, 0));
}

void CZT_Gui_Control_App_Hausstatus_Base::draw_bottom_line(QPainter &p, const QColor &colour, int line_width) const
{
    // The pen is centred on y, so half its width is taken off: height 100 and width 2 give y 99.
    const int y = height() - line_width / 2;
    p.setPen(QPen(colour, line_width));
    p.drawLine(QPoint(0, y), QPoint(width(), y));
}

void CZT_Gui_Control_App_Hausstatus_Base::paintEvent(QPaintEvent *event)
{
    // The painter ends with this block, since Qt allows one active painter per widget and the base
    // class paints next.
    if (m_mode == 2 && is_scene_type(m_record.m_typ)) {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_rect_box);
        draw_pixmap(p, m_rect_box, m_checked ? m_pixmap_box_on : m_pixmap_box_off, Qt::AlignCenter, true, 0);
    }
    CZT_Gui_Control_App_Tile::paintEvent(event);
}
