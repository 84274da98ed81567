/*
 * Shows a page list as a row of dots and turns swipes and taps on it into page changes.
 * apply_properties() reads the list from the record, converts an older begin/end range into it and
 * then has layout_dots() compute the rectangles. m_pages and m_rect_dots run in parallel by index,
 * so layout_dots() has to follow a change of the list or of the tile size. In play mode the press
 * stores a point, and the release compares it with its own position to choose between swipe and
 * tap. In the page editor a right click runs the selection dialog, which writes the new list
 * straight into the tile.
 */
#include "gui/house_state/zt_gui_control_app_hausstatus_seitenwechsel_slider.h"

#include <QGridLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdlib>
#include <memory>

#include "gui/framework/zt_gui_control_container.h"
#include "gui/framework/zt_gui_host.h"

namespace {


// The second number of a row is the index used with get_param() and set_slider_param(), not the
// position in this table: "Seiten" is the tenth row but has index 17.
const ZT_Tile_Param_Decl k_page_slider_params[] = {
    {6, 0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider", "Hintergrund"), "42484e"},
    {6, 1, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider", "Linie"), "ffffff"},
    {2, 2, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider", "Linie Breite"), "2"},
    {6, 3, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider", "Kreis ein"), "6b8ea5"},
    {6, 4, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider", "Kreis aus"), "eaeaea"},
    {2, 5, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider", "Kreis Größe"), "85"},
    {1, 6, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider", "Einstellungen"), "1"},
    {5, 15, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider", "Seite Begin"), ""},
    {5, 16, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider", "Seite End"), ""},
    {5, 17, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider", "Seiten"), ""},
};

// The runner lives in a function-local static, so it is constructed on first use. While it is
// empty, edit_pages() falls back to exec().
ZT_Page_Dialog_Runner &page_dialog_runner()
{
    static ZT_Page_Dialog_Runner r;
    return r;
}

// Writes to the record alone; the matching member has to be set by the caller. An index beyond the
// record's parameter list is ignored.
void set_slider_param(ZT_GUI_Control &record, int index, const QString &value)
{
    if (record.m_list_param.size() > index)
        record.m_list_param[index].m_str_value = value.toUtf8();
}

// Two pages a and b give "a;b;". The trailing semicolon does no harm, because apply_properties()
// skips empty parts when it splits the text.
QString slider_pages_text(const QStringList &pages)
{
    QString out;
    for (const QString &g : pages)
        out += g + QLatin1Char(';');
    return out;
}

} // namespace

void set_page_dialog_runner(ZT_Page_Dialog_Runner runner)
{
    page_dialog_runner() = std::move(runner);
}

CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider(
    CZT_Gui_Control_Container *container, const ZT_GUI_Control &record)
    : CZT_Gui_Control_App_Hausstatus_Base(container, record)
{
    declare_addr_tr(0, QT_TRANSLATE_NOOP("CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider", "Wert"));
    declare_params(k_page_slider_params, tile_decl_count(k_page_slider_params));
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::apply_properties()
{
    CZT_Gui_Control_App_Hausstatus_Base::apply_properties();
    m_color_bg = param_color(0);
    m_color_line = param_color(1);
    m_color_on = param_color(3);
    m_color_off = param_color(4);
    m_line_width = param_pixels(2);
    // Text without a number gives 0 here, which leads to dots of negative width that paintEvent()
    // skips.
    m_dot_size = float(std::atof(get_param(5).toUtf8().constData()));
    m_range_begin = get_param(15);
    m_range_end = get_param(16);
    m_pages = get_param(17).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Must run after "Seiten" was read, since a range replaces that list, and before
    // layout_dots(), which needs the final number of pages.
    take_page_range();
    layout_dots();
}

// Walks the window's pages in their order and collects those from the begin to the end page, both
// included. With pages A, B, C, D, begin B and end C the list becomes B, C. An empty end runs on
// to the last page, and a begin GUID that no page has gives an empty list.
void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::take_page_range()
{
    if (m_range_begin.isEmpty() && m_range_end.isEmpty())
        return;
    m_pages.clear();
    bool in_range = false;
    for (CZT_Gui_Control_Container *c : host()->pages()) {
        const QString guid = QString::fromUtf8(c->m_page.m_str_guid);
        if (guid == m_range_begin) {
            m_pages.append(guid);
            in_range = true;
        } else {
            if (m_range_begin.isEmpty())
                in_range = true;
            if (in_range)
                m_pages.append(guid);
        }
        // Tested after the page was appended, so the end page itself belongs to the list. Equal
        // begin and end give one page.
        if (guid == m_range_end)
            in_range = false;
    }
    // The list is stored and the range emptied in both members and record. Otherwise the next
    // apply_properties() would build the list from the range again and discard pages chosen in the
    // dialog since.
    set_slider_param(m_record, 17, slider_pages_text(m_pages));
    m_range_begin.clear();
    m_range_end.clear();
    set_slider_param(m_record, 15, QString());
    set_slider_param(m_record, 16, QString());
    mark_page_modified();
}

// Neither lays out the dots nor marks the page modified; the dialog's accept() does both after
// this call.
void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::set_pages(const QStringList &pages)
{
    m_pages = pages;
    set_slider_param(m_record, 17, slider_pages_text(m_pages));
}

// Gives each page a square cell with the tile's shorter side s and centres the row. The gap g is
// taken off on both sides of a dot: at 400 x 100 with three pages and size 85, s is 100, g is 15
// and the row starts at x = 50, so the dots are 70 wide and begin at x = 65, 165 and 265.
void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::layout_dots()
{
    m_rect_dots.clear();
    m_rect_left = m_rect_right = QRectF(0, 0, 0, 0);
    const int n = m_pages.size();
    if (n == 0)
        return;
    const int w = width(), h = height();
    const float s = float(qMin(w, h));
    const float g = s - (m_dot_size / 100) * s;
    const float x0 = float(w / 2) - float(n) * s * 0.5f;
    for (int i = 0; i < n; ++i)
        m_rect_dots.append(QRectF(x0 + float(i) * s + g, g, s - 2 * g, s - 2 * g));
    // The end zones reach from the tile's edges over the first and the last dot, in the example 0
    // to 135 and 265 to 400. With a single page they stay empty, as there is nowhere to step.
    if (n > 1) {
        const QRectF &first = m_rect_dots.first(), &last = m_rect_dots.last();
        m_rect_left = QRectF(0, first.y(), first.x() + first.width(), first.height());
        m_rect_right = QRectF(last.x(), last.y(), w - last.x(), last.height());
    }
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::resizeEvent(QResizeEvent *event)
{
    CZT_Gui_Control_App_Hausstatus_Base::resizeEvent(event);
    layout_dots();
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::set_play_mode(bool on)
{
    CZT_Gui_Control_App_Hausstatus_Base::set_play_mode(on);
    layout_dots();
    update();
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints, because Qt allows one
        // active painter per widget.
        QPainter p(this);
        p.setFont(m_font);
        begin_tile_paint(p, m_color_bg);
        if (!m_pages.isEmpty()) {
            p.setPen(tile_pen(m_color_line, m_line_width));
            const QString own = QString::fromUtf8(m_record.m_str_guid_parent_page);
            // Bounded by both lists, since set_pages() can change the number of pages before the
            // rectangles are computed again.
            for (int i = 0; i < m_pages.size() && i < m_rect_dots.size(); ++i) {
                // Dots below 50 % have no room: nothing is drawn.
                if (m_rect_dots[i].width() <= 0)
                    continue;
                p.setBrush(m_pages[i] == own ? m_color_on : m_color_off);
                p.drawEllipse(m_rect_dots[i]);
            }
        }
    }
    CZT_Gui_Control_App_Hausstatus_Base::paintEvent(event);
}

QString CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::own_page_guid() const
{
    return m_container ? QString::fromUtf8(m_container->m_page.m_str_guid) : QString();
}

// The first page and a page missing from the list (index -1) are handled alike: with wrap the last
// page of the list is shown, without it nothing happens.
void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::go_previous_page(bool wrap)
{
    if (m_pages.isEmpty())
        return;
    const QString own = own_page_guid();
    const int i = m_pages.indexOf(own);
    if (i > 0)
        host()->go_page_by_guid(own, m_pages[i - 1]);
    else if (wrap)
        host()->go_page_by_guid(own, m_pages.last());
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::go_next_page(bool wrap)
{
    if (m_pages.isEmpty())
        return;
    const QString own = own_page_guid();
    const int i = m_pages.indexOf(own);
    // The test for i >= 0 matters: a page missing from the list has index -1 and would otherwise
    // step to entry 0 even without wrap.
    if (i >= 0 && i < m_pages.size() - 1)
        host()->go_page_by_guid(own, m_pages[i + 1]);
    else if (wrap)
        host()->go_page_by_guid(own, m_pages.first());
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::mousePressEvent(QMouseEvent *event)
{
    if (host()->play()) {
        CZT_Gui_Control_App_Hausstatus_Base::mousePressEvent(event);
        m_point_press = event->localPos().toPoint();
        return;
    }
    // The dialog runs before the base class sees the press, and a cancelled dialog changes nothing
    // here.
    if (event->button() == Qt::RightButton && edit_pages()) {
        layout_dots();
        update();
        mark_page_modified();
    }
    CZT_Gui_Control_App_Hausstatus_Base::mousePressEvent(event);
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pt = event->localPos().toPoint();
    // (0, 0) stands for no press.
    if (!m_point_press.isNull() && host()->play()) {
        const int dx = pt.x() - m_point_press.x();
        // Horizontal and vertical movement are added up. A press at (100, 20) released at (70, 24)
        // gives dx = -30 and distance 34, a swipe to the next page. A strictly vertical swipe has
        // dx = 0 and does nothing.
        const int distance = std::abs(dx) + std::abs(pt.y() - m_point_press.y());
        if (distance > k_tap_distance) {
            if (dx < 0)
                go_next_page(false);
            else if (dx > 0)
                go_previous_page(false);
        } else if (!m_rect_dots.isEmpty()) {
            // The end zones are tested before the dots and cover the first and last one, so with
            // several pages the loop below decides for the dots between them. With one page it
            // decides for the single dot.
            if (m_rect_left.contains(pt)) {
                go_previous_page(true);
            } else if (m_rect_right.contains(pt)) {
                go_next_page(true);
            } else {
                for (int i = 0; i < m_rect_dots.size(); ++i) {
                    if (m_rect_dots[i].contains(pt)) {
                        // value() gives an empty string for an index outside the list, where
                        // operator[] would be invalid.
                        host()->go_page_by_guid(own_page_guid(), m_pages.value(i));
                        break;
                    }
                }
            }
        }
    }
    // Back to the "no press" state, so that a release without a new press is not taken for a
    // gesture.
    m_point_press = QPoint();
    CZT_Gui_Control_App_Hausstatus_Base::mouseReleaseEvent(event);
}

// On "Ok" the dialog has already written the pages into the tile; the result just tells the caller
// whether to lay out and repaint.
bool CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::edit_pages()
{
    CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider_Dlg_Sel dlg(this);
    const int result = page_dialog_runner() ? page_dialog_runner()(&dlg) : dlg.exec();
    return result == QDialog::Accepted;
}

// The range and "Seiten" (15 to 17) get no row, because the pages are chosen in the dialog.
QList<ZT_Property_Row> CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider::property_rows() const
{
    const QString look = tr("Darstellung");
    ZT_Property_Row size{look, 5, ZT_Property_Editor::Spinbox};
    size.min = 0;
    size.max = 100;
    size.decimals = 0;
    size.suffix = QStringLiteral(" %");
    return {{look, 0}, {look, 1}, {look, 2}, {look, 3}, {look, 4}, size, {look, 6, ZT_Property_Editor::Checkbox}};
}

// ---- page selection dialog -----------------------------------------------------------

CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider_Dlg_Sel::CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider_Dlg_Sel(
    CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider *owner)
    : QDialog(owner), m_owner(owner)
{
    // The dialog's texts stand untranslated.
    setWindowTitle(QStringLiteral("Auswahl Seiten"));
    auto *grid = new QGridLayout(this);
    auto *up = new QPushButton(QIcon(QStringLiteral(":/images/icons/pfeil_auf.png")), QString(), this);
    auto *down = new QPushButton(QIcon(QStringLiteral(":/images/icons/pfeil_ab.png")), QString(), this);
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(2);
    m_tree->setHeaderHidden(true);
    // The hidden second column carries the page GUID, which accept() reads back.
    m_tree->setColumnHidden(1, true);
    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    auto *cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    grid->addWidget(up, 0, 0);
    grid->addWidget(down, 0, 1);
    grid->addWidget(m_tree, 1, 0, 8, 2);
    grid->addWidget(ok, 10, 0);
    grid->addWidget(cancel, 10, 1);
    connect(up, &QPushButton::clicked, this, &CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider_Dlg_Sel::slot_move_up);
    connect(down, &QPushButton::clicked, this,
            &CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider_Dlg_Sel::slot_move_down);
    connect(ok, &QPushButton::clicked, this, &CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider_Dlg_Sel::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    const QList<CZT_Gui_Control_Container *> pages = owner->host()->pages();
    auto add_item = [this](const ZT_GUI_Page &page, bool ticked) {
        auto *item = new QTreeWidgetItem(m_tree);
        item->setText(0, QString::fromUtf8(page.m_str_caption));
        item->setText(1, QString::fromUtf8(page.m_str_guid));
        item->setIcon(0, QIcon(page.m_page_orientation != 0 ? QStringLiteral(":/images/icons/page_ver.png")
                                                            : QStringLiteral(":/images/icons/page_hor.png")));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    };
    // The outer loop runs over the slider's list to keep its order. A GUID that no page of the
    // window has gets no row and therefore drops out of the list on "Ok".
    for (const QString &guid : owner->m_pages)
        for (CZT_Gui_Control_Container *c : pages)
            if (QString::fromUtf8(c->m_page.m_str_guid) == guid)
                add_item(c->m_page, true);
    for (CZT_Gui_Control_Container *c : pages)
        if (!owner->m_pages.contains(QString::fromUtf8(c->m_page.m_str_guid)))
            add_item(c->m_page, false);
}

// Does nothing without a current row or when the move would leave the list at either end.
void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider_Dlg_Sel::move_current(int step)
{
    QTreeWidgetItem *item = m_tree->currentItem();
    if (!item)
        return;
    const int row = m_tree->indexOfTopLevelItem(item);
    const int to = row + step;
    if (row < 0 || to < 0 || to >= m_tree->topLevelItemCount())
        return;
    // Taking the item out hands it to this method, so it has to be inserted again. The target
    // index holds for both directions: moving B down in A, B, C leaves A, C, and inserting at 2
    // gives A, C, B.
    m_tree->takeTopLevelItem(row);
    m_tree->insertTopLevelItem(to, item);
    // Keeps the moved row current, so repeated clicks carry the same page further.
    m_tree->setCurrentItem(item);
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider_Dlg_Sel::slot_move_up()
{
    move_current(-1);
}

void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider_Dlg_Sel::slot_move_down()
{
    move_current(1);
}

// Collects the ticked GUIDs from top to bottom, so the row order becomes the dot order. The tile
// is updated before QDialog::accept() ends the dialog with the result edit_pages() tests for.
void CZT_Gui_Control_App_Hausstatus_Seitenwechsel_Slider_Dlg_Sel::accept()
{
    QStringList pages;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_tree->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            pages.append(item->text(1));
    }
    m_owner->set_pages(pages);
    m_owner->layout_dots();
    if (m_owner->m_container)
        m_owner->m_container->set_modified(true);
    m_owner->host()->set_modified(true);
    QDialog::accept();
}
