/*
 * Shows project pictures with a frame, a background and a text, either fixed or switched by a
 * value. In both controls apply_properties() reads the parameters into a ZT_Classic_Picture_Look
 * and fetches the pixmap pointers from the host, and paintEvent() hands the look a picture and a
 * text to draw. The switched control loads both pictures and both texts up front, so a change of
 * m_state needs just a repaint. The pixmaps are borrowed from the host and not deleted here.
 */
#include "gui/classic/zt_gui_control_image.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/classic/zt_gui_classic_common.h"
#include "gui/framework/zt_gui_host.h"

namespace {

const char k_image_ctx[] = "CZT_Gui_Control_Image";
const char k_image_onoff_ctx[] = "CZT_Gui_Control_Image_OnOff";

// Two rows share the caption "Hintergrund": index 3 is the colour and index 10 the switch that
// turns the background on.
const ZT_Classic_Param_Decl k_image_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image", "Text"), ""},
    {2, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image", "Rahmen außen"), "0"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image", "Schrift/Linie"), "FFFFFF"},
    {1, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image", "Hintergrund"), "1"},
    {7, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image", "Grafik"), ""},
    {3, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image", "Horizontal"), "1"},
    {3, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image", "Vertikal"), "1"},
    {1, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image", "Proportional"), "1"},
};

// The indices differ from the table above: here 6 is the second picture and 7 to 9 hold placement
// and proportion. Index 20 is a marker for upgrade_record() and does not appear in
// property_rows().
const ZT_Classic_Param_Decl k_image_onoff_params[] = {
    {5, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_OnOff", "Text AUS"), ""},
    {5, 10, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_OnOff", "Text EIN"), ""},
    {2, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_OnOff", "Rahmenbreite"), "0"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_OnOff", "Hintergrund"), "191919"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_OnOff", "Schrift/Linie"), "FFFFFF"},
    {1, 12, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_OnOff", "Hintergrund"), "1"},
    {7, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_OnOff", "Grafik AUS"), ""},
    {7, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_OnOff", "Grafik EIN"), ""},
    {3, 7, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_OnOff", "Horizontal"), "1"},
    {3, 8, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_OnOff", "Vertikal"), "1"},
    {1, 9, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_OnOff", "Proportional"), "1"},
    {1, 20, QT_TRANSLATE_NOOP("CZT_Gui_Control_Image_OnOff", "UpdateOk"), "0"},
};

// Reads the look from its parameters: frame, background and text colours,
// background switch, horizontal, vertical, proportional.
void image_read_look(CZT_Gui_Control *c, ZT_Classic_Picture_Look &look, std::initializer_list<unsigned> params)
{
    // The meaning of an index lies in its position alone, so a caller must pass seven in the
    // stated order. {1, 3, 4, 12, 7, 8, 9} takes the frame from parameter 1, the background switch
    // from 12 and the proportional switch from 9.
    const unsigned *p = params.begin();
    look.frame = classic_pixels(c->get_param(p[0]));
    look.color_bg = parse_color_hex(c->get_param(p[1]));
    look.color_text = parse_color_hex(c->get_param(p[2]));
    look.background = classic_leading_int(c->get_param(p[3]));
    look.horizontal = classic_leading_int(c->get_param(p[4]));
    look.vertical = classic_leading_int(c->get_param(p[5]));
    // Derived from the two values just read, so it has to follow them; paint() uses this combined
    // form only.
    look.alignment = classic_alignment(look.horizontal, look.vertical);
    look.proportional = classic_leading_int(c->get_param(p[6]));
}

// An empty name gives null without asking the host, and paint() draws no picture for null.
QPixmap *image_pixmap(CZT_Gui_Control *c, unsigned param)
{
    const QString name = c->get_param(param);
    return name.isEmpty() ? nullptr : c->host()->project_pixmap(name);
}

} // namespace

void ZT_Classic_Picture_Look::paint(CZT_Gui_Control *c, QPixmap *picture, const QString &text, int text_inset) const
{
    const int w = c->width();
    const int h = c->height();
    const int f = frame;
    QPainter p(c);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(float(c->m_record.m_transparenz) / 100.0f);
    // A width of 0 needs NoPen, because Qt would draw a QPen of width 0 as a one-pixel line.
    if (f < 1)
        p.setPen(Qt::NoPen);
    else
        p.setPen(QPen(color_text, f, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (c->m_record.m_transparenz < 1)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(color_bg);
    // One call draws both fill and frame, so switching the background off removes the frame too.
    // The picture keeps its inset from the frame width even then.
    if (background)
        p.drawRect(QRect(QPoint(f / 2, f / 2), QPoint(w - 1 - f / 2, h - 1 - f / 2)));
    // The inset of two frame widths leaves a gap as wide as the frame between frame and picture.
    // With w 100 and f 3 the picture area runs from 6 to 93, which is 88 pixels.
    if (picture)
        c->draw_pixmap(p, QRect(QPoint(2 * f, 2 * f), QPoint(w - 1 - 2 * f, h - 1 - 2 * f)), picture, alignment,
                       proportional != 0, 0.0f);
    // The record's opacity applies to background, frame and picture; the text is drawn fully
    // opaque.
    p.setOpacity(1.0);
    // Replaces the frame pen, which may be NoPen, and Qt draws no text with that.
    p.setPen(QPen(color_text, 1));
    p.setFont(c->m_font);
    const int t = text_inset;
    c->draw_text(p, text, QRect(QPoint(t, t), QPoint(w - 1 - t, h - 1 - t)));
}

CZT_Gui_Control_Image::CZT_Gui_Control_Image(CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    // No address is declared, so what this control shows changes only through apply_properties().
    classic_declare_params(this, k_image_ctx, k_image_params);
}

void CZT_Gui_Control_Image::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    m_str_text = classic_shown_text(this, get_param(0));
    image_read_look(this, m_look, {1, 3, 4, 10, 6, 7, 8});
    // Fetched anew on each apply, so a changed picture name takes effect here.
    m_pixmap = image_pixmap(this, 5);
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Image::property_rows() const
{
    QList<ZT_Property_Row> rows;
    classic_add_rows(rows, tr("Darstellung"), {0, 1, 3, 4, 10});
    const QString g = tr("Grafik");
    rows.append(ZT_Property_Row(g, 5));
    classic_add_placement_rows(rows, g, 6, 7);
    rows.append(ZT_Property_Row(g, 8));
    return rows;
}

void CZT_Gui_Control_Image::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Image::paintEvent(QPaintEvent *event)
{
    // Inset 0 gives the text the whole control, frame included; the on/off control passes its
    // frame width instead.
    m_look.paint(this, m_pixmap, m_str_text, 0);
    CZT_Gui_Control::paintEvent(event);
}

void CZT_Gui_Control_Image::mousePressEvent(QMouseEvent *event)
{
    // The helper returns true when it has dealt with the event. Press, release and move pass the
    // same m_pass, which ties the three together, so change them as one.
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mousePressEvent(event);
}

void CZT_Gui_Control_Image::mouseReleaseEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseReleaseEvent(event);
}

void CZT_Gui_Control_Image::mouseMoveEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseMoveEvent(event);
}

CZT_Gui_Control_Image_OnOff::CZT_Gui_Control_Image_OnOff(CZT_Gui_Control_Container *container,
                                                         const ZT_GUI_Control &record)
    : CZT_Gui_Control(container, record)
{
    declare_addr(0, tr("Anzeige"));
    classic_declare_params(this, k_image_onoff_ctx, k_image_onoff_params);
}

void CZT_Gui_Control_Image_OnOff::upgrade_record()
{
    // A marker other than 0 means the record is already converted. Without this test each apply
    // would overwrite the background settings chosen since.
    if (classic_leading_int(get_param(20)) != 0)
        return;
    m_record.m_transparenz = 100;
    m_record.m_list_param[12].m_str_value = "0";
    m_record.m_list_param[3].m_str_value = "191919";
    // Stored in the record itself, so the next call returns at the test above.
    m_record.m_list_param[20].m_str_value = "1";
}

void CZT_Gui_Control_Image_OnOff::apply_properties()
{
    CZT_Gui_Control::apply_properties();
    // Must precede image_read_look(), which reads parameters 3 and 12; in the other order the look
    // would hold the values from before the conversion.
    upgrade_record();
    m_str_off = classic_shown_text(this, get_param(0));
    m_str_on = classic_shown_text(this, get_param(10));
    image_read_look(this, m_look, {1, 3, 4, 12, 7, 8, 9});
    m_pixmap_off = image_pixmap(this, 5);
    m_pixmap_on = image_pixmap(this, 6);
    update();
}

QList<ZT_Property_Row> CZT_Gui_Control_Image_OnOff::property_rows() const
{
    QList<ZT_Property_Row> rows;
    const QString d = tr("Darstellung");
    ZT_Property_Row frame(d, 1, ZT_Property_Editor::Spinbox);
    // The range is whole pixels from 0 to the largest int, as the width is kept in an int.
    frame.min = 0;
    frame.max = 2147483647.0;
    frame.decimals = 0;
    rows.append(frame);
    classic_add_rows(rows, d, {3, 4, 12});
    const QString g = tr("Grafik/Status");
    classic_add_rows(rows, g, {0, 10, 5, 6});
    classic_add_placement_rows(rows, g, 7, 8);
    rows.append(ZT_Property_Row(g, 9));
    return rows;
}

void CZT_Gui_Control_Image_OnOff::build_property_page(CZT_Dlg_GUI_Control_Properties *dlg)
{
    classic_build_property_page(dlg, this, property_rows());
}

void CZT_Gui_Control_Image_OnOff::on_port_value(ZT_Addr_Db *entry, int index, double value)
{
    CZT_Gui_Control::on_port_value(entry, index, value);
    // Every value other than 0 counts as on, so 0.5 and -1 both select the second picture and
    // text.
    m_state = value != 0.0;
    update();
}

void CZT_Gui_Control_Image_OnOff::set_on_state(bool on)
{
    CZT_Gui_Control::set_on_state(on);
    // Sets the state without a value from the address; the next on_port_value() replaces it.
    m_state = on;
    update();
}

void CZT_Gui_Control_Image_OnOff::paintEvent(QPaintEvent *event)
{
    // A missing picture of the shown state leaves the picture out.
    m_look.paint(this, m_state ? m_pixmap_on : m_pixmap_off, m_state ? m_str_on : m_str_off, m_look.frame);
    CZT_Gui_Control::paintEvent(event);
}

void CZT_Gui_Control_Image_OnOff::mousePressEvent(QMouseEvent *event)
{
    // Same routing as in CZT_Gui_Control_Image, with this control's own m_pass for all three
    // handlers.
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mousePressEvent(event);
}

void CZT_Gui_Control_Image_OnOff::mouseReleaseEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseReleaseEvent(event);
}

void CZT_Gui_Control_Image_OnOff::mouseMoveEvent(QMouseEvent *event)
{
    if (!classic_display_only_event(this, m_pass, event))
        CZT_Gui_Control::mouseMoveEvent(event);
}
