/*
 * Shows one value with a caption and lets the user change it by steps, keypad or text dialog.
 * m_field holds the shown number and handles areas, steps, limits and the keypad, while this class
 * feeds it parameters and bus values and writes the result. A number comes in through
 * on_port_value, is converted with offset and factor, and goes back through write_shown, which
 * limits it and converts it the other way. Entries of data type 15 hold text and take the separate
 * path edit_text and write_text, which uses neither limits nor conversion.
 */
#include "gui/classic/zt_gui_control_edit.h"

#include <QInputDialog>
#include <QPainter>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_host.h"
#include "gui/tiles/zt_gui_control_popup_msgbox.h"
#include "model/zt_addr.h"
#include "model/zt_addr_tgm.h"
#include "model/zt_msg_ids.h"
#include "store/zt_project_store.h"

namespace {

const char k_edit_ctx[] = "CZT_Gui_Control_Edit";

// In the order the field declares them.
const ZT_Classic_Param_Decl k_edit_params[] = {
    {2, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Minimum"), "0"},
    {2, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Maximum"), "0"},
    {2, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Schrittweite"), "1"},
    {2, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Faktor"), "1"},
    {2, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Offset"), "0"},
    {4, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Format"), "%d%%"},
    {5, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Überschrift"), "Wert"},
    {2, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Breite Text"), "55"},
    {1, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Text anzeigen"), "1"},
    {1, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Buttons anzeigen"), "0"},
    {6, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Hintergrund"), "191919"},
    {6, 13, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Hintergrund innen"), "2d2d2d"},
    {6, 11, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Schrift außen"), "00ff00"},
    {6, 14, QT_TRANSLATE_NOOP("CZT_Gui_Control_Edit", "Schrift innen"), "FFFFFF"},
};

// The text of a text entry: its data bytes up to the first zero.
QString edit_entry_text(const ZT_Addr_Db &e)
{
    const unsigned char *d = e.get_data();
    int n = 0;
    // The bound is tested before the byte is read, so data that fills the buffer without a zero
    // ends at k_addr_data_size.
    while (n < k_addr_data_size && d[n])
        ++n;
    return QString::fromUtf8(reinterpret_cast<const char *>(d), n);
}

} // namespace

QByteArray classic_utf8_prefix(const QString &text, int max_bytes)
{
    const QByteArray u = text.toUtf8();
    if (u.size() <= max_bytes)
        return u;
    // u[n] is the first byte to be dropped. If it is a continuation byte, the cut lies inside a
    // character and moves back. "aä" is 61 C3 A4; with max_bytes 2 the byte A4 moves n to 1, where
    // C3 is a lead byte, and "a" remains.
    int n = max_bytes;
    // Back over continuation bytes to the lead byte of the cut character.
    while (n > 0 && (uchar(u[n]) & 0xC0) == 0x80)
        --n;
    return u.left(n);
}

CZT_Gui_Control_Edit::CZT_Gui_Control_Edit(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record), m_field(this)
{
    declare_addr(0, tr("Wert"));
    declare_addr(1, tr("Wert RM"));
    classic_declare_params(this, k_edit_ctx, k_edit_params);
}

void CZT_Gui_Control_Edit::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_field.m_min = classic_whole_number(get_param(0));
    m_field.m_max = classic_whole_number(get_param(1));
    m_field.m_step = classic_whole_number(get_param(2));
    m_format = get_param(3);
    // The byte array is a temporary that lives to the end of the statement, so the pointer given
    // to tr stays valid during the call.
    m_field.m_caption = unescape_text(tr(get_param(4).toUtf8().constData()));
    m_field.m_caption_percent = classic_leading_int(get_param(5));
    m_field.m_show_caption = classic_leading_int(get_param(6)) != 0;
    m_field.m_show_buttons = classic_leading_int(get_param(15)) != 0;
    m_color_bg = parse_color_hex(get_param(10));
    m_field.m_color_box = parse_color_hex(get_param(13));
    m_field.m_color_caption = parse_color_hex(get_param(11));
    m_field.m_color_text = parse_color_hex(get_param(14));
    m_factor = classic_leading_number(get_param(16));
    m_offset = classic_leading_number(get_param(17));
    // Runs after the caption width and the show flags are set, so that the layout can use the new
    // ones. resizeEvent repeats it for a new size.
    m_field.layout(width(), height());
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Edit::property_rows() const
{
    QList<ZT_Property_Row> rows;
    classic_add_rows(rows, tr("Werte"), {0, 1, 2, 16, 17, 3});
    const QString look = tr("Darstellung");
    rows.append(ZT_Property_Row(look, 4));
    // This local hides the width() method for the rest of the function.
    ZT_Property_Row width(look, 5, ZT_Property_Editor::Spinbox);
    width.min = 0;
    width.max = 100;
    width.decimals = 0;
    width.suffix = QStringLiteral(" %");
    rows.append(width);
    classic_add_rows(rows, look, {6, 15, 10, 13, 11, 14});
    return rows;
}

void CZT_Gui_Control_Edit::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Edit::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control::resizeEvent(event);
    m_field.layout(width(), height());
}

void CZT_Gui_Control_Edit::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    if (index > 1)
        return;
    if (index == 1)
        classic_store_feedback(this, 0, value);
    // The value is not limited here, so one from the bus outside minimum and maximum is kept as it
    // came. Limits apply when the user writes.
    m_field.m_value = zt_value_from_bus(value, m_offset, m_factor);
}

void CZT_Gui_Control_Edit::write_shown()
{
    // The limited value is stored back first, so the box shows the number that is written.
    m_field.m_value = m_field.limited(m_field.m_value);
    write_addr_value(0, zt_value_to_bus(m_field.m_value, m_offset, m_factor));
}

void CZT_Gui_Control_Edit::write_text(const QString &text)
{
    ZT_Gui_Host *h = host();
    ZT_Addr_Db *e = get_addr(0).is_null() ? nullptr : h->find_addr(get_addr(0));
    // An empty link and an address the host does not know both end here without a write.
    if (!e)
        return;
    // The entry takes the text first because the telegram below is filled from the entry.
    e->set_text_value(classic_utf8_prefix(text, k_addr_text_max).constData());
    ZT_Addr_Tgm tgm;
    const ZT_Addr sender = h->store() ? h->store()->m_settings_knx.m_addr_src : ZT_Addr();
    tgm.fill_from_addr_db(*e, ZT_TGM_CMD_WRITE, 4, 2, sender);
    // send_text adds one zero byte: head, data and that byte are the
    // telegram's wire form (data length + 45 bytes).
    const int n = ZT_Addr_Tgm::k_head_size + qBound(0, tgm.m_data_length, k_addr_data_size - 1);
    // The first n bytes of the struct are sent as they lie in memory, so the field order and
    // packing of ZT_Addr_Tgm are part of the wire form. The length is held one below the data size
    // before it is added to the head size.
    h->send_text(zt_msg::k_telegram, QByteArray(reinterpret_cast<const char *>(&tgm), n));
}

void CZT_Gui_Control_Edit::on_click(QPoint pos)
{
    ZT_Gui_Host *h = host();
    if (!h->play())
        return;
    ZT_Addr_Db *e = get_addr(0).is_null() ? nullptr : h->find_addr(get_addr(0));
    if (!e) {
        show_msgbox_ok(tr("Keine Variable verknüpft!"), this, 0);
        return;
    }
    switch (m_field.area_at(pos)) {
    case ZT_Classic_Value_Field::Area_Minus:
    case ZT_Classic_Value_Field::Area_Plus: {
        // A number written to a text address would send an empty text.
        if (e->m_data_typ == 15)
            break;
        const double s = m_field.area_at(pos) == ZT_Classic_Value_Field::Area_Minus ? -m_field.m_step
                                                                                    : m_field.m_step;
        // Nothing is written when step returns false.
        if (m_field.step(s)) {
            write_shown();
            update();
        }
        break;
    }
    case ZT_Classic_Value_Field::Area_Box:
        // Neither branch has a result yet for a number: the keypad reports back through
        // slot_keyboard_ok, which does the writing. The text dialog finishes within the call.
        if (e->m_data_typ == 15)
            edit_text(*e);
        else
            m_field.open_keypad(this, &CZT_Gui_Control_Edit::slot_keyboard_ok);
        break;
    case ZT_Classic_Value_Field::Area_None:
        break;
    }
}

void CZT_Gui_Control_Edit::edit_text(const ZT_Addr_Db &entry)
{
    bool ok = false;
    // The dialog runs its own event loop, so entry serves to fill in the old text and must not be
    // used after the call returns. A cancelled or empty input leaves the address as it is.
    const QString t = QInputDialog::getText(this, tr("Text"), tr("Text:"), QLineEdit::Normal, edit_entry_text(entry),
                                            &ok);
    // The entry is looked up again: the project may have changed meanwhile.
    if (ok && !t.isEmpty())
        write_text(t);
    update();
}

void CZT_Gui_Control_Edit::slot_keyboard_ok()
{
    // The typed number has to reach m_field first, since write_shown limits and sends whatever
    // m_field.m_value holds.
    m_field.take_keypad_entry();
    write_shown();
    update();
}

void CZT_Gui_Control_Edit::take_address_name(ZT_Addr_Db *entry)
{
    CZT_Gui_Control::take_address_name(entry);
    const QString name = classic_dropped_name(entry);
    if (name.isEmpty())
        return;
    // The record gets the name as well as the caption on screen, so the change is more than a
    // matter of painting.
    m_record.m_list_param[4].m_str_value = name.toUtf8();
    m_field.m_caption = name;
    update();
}

QString CZT_Gui_Control_Edit::value_text() const
{
    // on_port_value has already applied offset and factor to m_value. Passing m_offset and
    // m_factor here would convert the number twice.
    return format_number(m_field.m_value, m_format, true, 1.0, 0.0, 17);
}

void CZT_Gui_Control_Edit::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setOpacity(m_record.m_transparenz / 100.0);
        p.setPen(Qt::NoPen);
        // Below 1 percent the background is left out; the field is painted afterwards with the
        // same painter and so with the same opacity.
        p.setBrush(m_record.m_transparenz < 1 ? QBrush(Qt::NoBrush) : QBrush(m_color_bg));
        p.drawRect(rect());
        m_field.paint(p, value_text());
    }
    CZT_Gui_Control::paintEvent(event);
}
