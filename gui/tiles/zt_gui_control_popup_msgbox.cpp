/*
 * Builds one-shot message boxes on the popup keyboard base: the text area and the buttons are grid
 * cells, and the index of the pressed cell is the answer. The show functions create, fill and show
 * a box; key_pressed then emits signal_button, hides the box and has it deleted. The Ok box can
 * also close on a tick countdown, without an answer. Yes/no boxes share the static pointer
 * current, through which a receiver finds the box that is answering.
 */
#include "gui/tiles/zt_gui_control_popup_msgbox.h"

#include <QPainter>
#include <algorithm>

namespace {
const char k_msgbox_title[] = "tarnovalis";

// The order must follow enum Key, since rectangles are looked up by Key value. On 4 columns and 6
// rows, {5, 1, 1, 2} puts Ok in the last row, centred on columns 1 and 2; row 4 stays empty as a
// gap.
const CZT_Gui_Control_Popup_Keyboard_Base::Key_Cell k_msgbox_ok_cells[] = {{0, 0, 4, 4}, {5, 1, 1, 2}};
const CZT_Gui_Control_Popup_Keyboard_Base::Key_Cell k_msgbox_yes_no_cells[] = {
    {0, 0, 4, 4}, {5, 0, 1, 2}, {5, 2, 1, 2}};

void msgbox_draw_text(QPainter &p, const QFont &base, const QRect &text_rect, const QRect &button,
                      double factor, const QColor &color, const QString &text)
{
    QFont f = base;
    // The font follows the button height: 50 pixels and factor 0.6 give 30. The lower bound of 1
    // covers tiny layouts, as Qt does not accept a pixel size of 0.
    f.setPixelSize(std::max(1, int(factor * button.height())));
    p.setFont(f);
    p.setPen(QPen(color, 1));
    p.drawText(text_rect, Qt::AlignCenter | Qt::TextWordWrap, text);
}
} // namespace

CZT_Gui_Control_Popup_MsgBox_Ok::CZT_Gui_Control_Popup_MsgBox_Ok(CZT_Gui_Control *owner)
    : CZT_Gui_Control_Popup_Keyboard_Base(owner)
{
    set_grid(4, 6, 10.0f);
}

void CZT_Gui_Control_Popup_MsgBox_Ok::show_keyboard()
{
    m_str_input.clear();
    CZT_Gui_Control_Popup_Keyboard_Base::show_keyboard();
}

void CZT_Gui_Control_Popup_MsgBox_Ok::on_tick(int ms)
{
    CZT_Gui_Control_Popup_Keyboard_Base::on_tick(ms);
    // The countdown is armed in units of 100 ms, so ticks of another period must not advance it;
    // the && skips tick() for them.
    if (ms == 100 && m_timeout.tick())
        slot_hide();
}

void CZT_Gui_Control_Popup_MsgBox_Ok::slot_hide()
{
    m_timeout.stop();
    hide();
    // Deferred, because this is called from the box's own key and tick handlers, which still have
    // to return.
    deleteLater();
}

void CZT_Gui_Control_Popup_MsgBox_Ok::layout_frame(QSize size)
{
    layout_keys(size, 4, 6, k_msgbox_ok_cells, Key_Count);
}

void CZT_Gui_Control_Popup_MsgBox_Ok::key_pressed(int index)
{
    emit signal_button(index);
    slot_hide();
}

void CZT_Gui_Control_Popup_MsgBox_Ok::paint_keys(QPainter &p)
{
    if (m_list_key_rects.size() < Key_Count)
        return;
    msgbox_draw_text(p, owner_font(), m_list_key_rects[Key_Text], m_list_key_rects[Key_Ok], 0.6, m_color_text,
                     m_str_text);
    // With a timeout only the drawing of Ok is left out; its cell is still laid out, and the text
    // size above depends on it.
    if (m_timeout_ms == 0)
        draw_key(&p, m_list_key_rects[Key_Ok], tr("Ok"), false);
}

// ---------------------------------------------------------------------------

CZT_Gui_Control_Popup_MsgBox_YesNo *CZT_Gui_Control_Popup_MsgBox_YesNo::current = nullptr;

CZT_Gui_Control_Popup_MsgBox_YesNo::CZT_Gui_Control_Popup_MsgBox_YesNo(CZT_Gui_Control *owner)
    : CZT_Gui_Control_Popup_Keyboard_Base(owner), m_str_yes(tr("Ja")), m_str_no(tr("Nein"))
{
    m_str_title = QString::fromLatin1(k_msgbox_title);
    set_grid(4, 6, 10.0f);
}

CZT_Gui_Control_Popup_MsgBox_YesNo::~CZT_Gui_Control_Popup_MsgBox_YesNo()
{
    // A newer box may already have taken over the pointer, and clearing it then would lose that
    // box.
    if (current == this)
        current = nullptr;
}

void CZT_Gui_Control_Popup_MsgBox_YesNo::show_keyboard()
{
    m_str_input.clear();
    CZT_Gui_Control_Popup_Keyboard_Base::show_keyboard();
}

void CZT_Gui_Control_Popup_MsgBox_YesNo::layout_frame(QSize size)
{
    layout_keys(size, 4, 6, k_msgbox_yes_no_cells, Key_Count);
}

void CZT_Gui_Control_Popup_MsgBox_YesNo::key_pressed(int index)
{
    // Another box may have been shown since this one, so current is set back before the signal and
    // the receiver reads the right m_str_tag.
    current = this;
    emit signal_button(index);
    hide();
    deleteLater();
}

void CZT_Gui_Control_Popup_MsgBox_YesNo::paint_keys(QPainter &p)
{
    if (m_list_key_rects.size() < Key_Count)
        return;
    msgbox_draw_text(p, owner_font(), m_list_key_rects[Key_Text], m_list_key_rects[Key_Yes], 0.7, m_color_text,
                     m_str_text);
    draw_key(&p, m_list_key_rects[Key_Yes], m_str_yes, false);
    draw_key(&p, m_list_key_rects[Key_No], m_str_no, false);
}

// ---------------------------------------------------------------------------

CZT_Gui_Control_Popup_MsgBox_Ok *show_msgbox_ok(const QString &text, CZT_Gui_Control *owner, int timeout_ms)
{
    auto *box = new CZT_Gui_Control_Popup_MsgBox_Ok(owner);
    box->m_str_text = text;
    box->m_str_title = QString::fromLatin1(k_msgbox_title);
    box->show_popup(true, 0.95f, true);
    box->m_timeout_ms = timeout_ms > 0 ? timeout_ms : 0;
    // Rounded up to whole ticks: 250 ms gives 349 / 100 = 3, and 1 ms gives 1. Zero or a negative
    // time leaves the countdown unarmed.
    if (timeout_ms > 0)
        box->m_timeout.arm((timeout_ms + 99) / 100);
    return box;
}

CZT_Gui_Control_Popup_MsgBox_YesNo *show_msgbox_yes_no_styled(const QString &text, CZT_Gui_Control *owner,
                                                              QObject *receiver, const QColor &frame,
                                                              const QColor &background, const QColor &text_color,
                                                              const QString &tag)
{
    auto *box = new CZT_Gui_Control_Popup_MsgBox_YesNo(owner);
    box->m_color_frame = frame;
    box->m_color_bg = background;
    box->m_color_text = text_color;
    CZT_Gui_Control_Popup_MsgBox_YesNo::current = box;
    box->m_str_text = text;
    box->m_str_title = QString::fromLatin1(k_msgbox_title);
    box->m_str_tag = tag;
    if (receiver)
        QObject::connect(box, SIGNAL(signal_button(int)), receiver, SLOT(slot_MsgBox_YesNo(int)));
    box->show_popup(true, 0.95f, true);
    return box;
}

CZT_Gui_Control_Popup_MsgBox_YesNo *show_msgbox_yes_no(const QString &text, CZT_Gui_Control *owner,
                                                       QObject *receiver, const QString &tag)
{
    return show_msgbox_yes_no_styled(text, owner, receiver, QColor(QStringLiteral("#434b51")),
                                     QColor(QStringLiteral("#dfdfdf")), QColor(QStringLiteral("#000000")), tag);
}
