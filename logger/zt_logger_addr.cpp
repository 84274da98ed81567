/*
 * Edits one logged channel in a dialog and writes most changes into the records as they are made.
 * sync_record(ch, false) fills the widgets and keeps the channel's address; after that the change
 * slots go through live_edit, which reaches the channels selected in the form's current tree and,
 * for some fields, the kept channel first. m_loading mutes those edits while the widgets are
 * filled. "Ok" runs sync_record the other way and adds the database limits, while "Cancel" only
 * closes and leaves the live edits in place. set_auto_colours bypasses the widgets and works on
 * the tree's rows.
 */
#include "logger/zt_logger_addr.h"
#include "ui_zt_logger_addr.h"

#include <QColorDialog>
#include <QIcon>
#include <QLabel>
#include <algorithm>

#include "logger/zt_logger_main_form.h"
#include "logger/zt_logger_main_form_tree.h"
#include "settings_records/zt_settings_logger.h"

// The label's palette is the only place the dialog keeps a picked colour, so storing on "Ok" reads
// it back from here.
QColor logger_swatch_colour(const QLabel *swatch)
{
    return swatch->palette().color(QPalette::Window);
}

// Sets all three colour groups because logger_swatch_colour reads the label's current group; with
// one left out, a disabled or inactive label would hand back a different colour than the one
// shown.
void logger_show_swatch(QLabel *swatch, const QColor &colour)
{
    QPalette p = swatch->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setBrush(g, QPalette::Window, QBrush(colour));
        p.setColor(g, QPalette::WindowText, Qt::black);
    }
    swatch->setPalette(p);
}

quint32 logger_opaque(const QColor &colour)
{
    // The OR forces the alpha byte to 255: pure red becomes 0xFFFF0000.
    return quint32(colour.rgb()) | 0xFF000000u;
}

namespace {

int logger_addr_clamp_int(double v, int lo, int hi)
{
    // Limits the value while it is still a double, since casting one outside int's range is
    // undefined. With 0 and 2000000000 as limits, 4000000000 gives 2000000000.
    return int(std::min(std::max(v, double(lo)), double(hi)));
}

} // namespace

CZT_Logger_Addr::CZT_Logger_Addr(CZT_Logger_Main_Form *form) : QDialog(form), ui(new Ui::CZT_Logger_Addr), m_form(form)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

CZT_Logger_Addr::~CZT_Logger_Addr()
{
    delete ui;
}

// Searches by address on each call, so the result should not be kept across anything that may
// change the channel list. Null before the first load, after a load without a channel, without a
// logger record, or when the address is no longer found.
ZT_Settings_Logger_CH *CZT_Logger_Addr::edited_channel() const
{
    ZT_Settings_Logger *lg = m_form->logger();
    return m_has_channel && lg ? lg->find_channel(m_addr) : nullptr;
}

// Collected anew for each edit. Rows whose address has no channel record are left out, so callers
// can use ch unchecked; the list is empty without a tree or a logger record.
QList<CZT_Logger_Addr::Selected> CZT_Logger_Addr::selected_channels() const
{
    QList<Selected> out;
    ZT_Settings_Logger *lg = m_form->logger();
    CZT_Logger_Main_Form_Tree *tree = m_form->current_tree();
    if (!tree || !lg)
        return out;
    for (QTreeWidgetItem *item : tree->selectedItems())
        if (ZT_Settings_Logger_CH *ch = lg->find_channel(CZT_Logger_Main_Form_Tree::address_of(item)))
            out.append({item, ch});
    return out;
}

// Runs set on the channels by reference. An edited channel that is also selected gets it twice, so
// set must assign a fixed value; an increment would count double. With edited_first and no edited
// channel the whole edit is dropped, selected rows included. Without edited_first the edited
// channel changes only if it is selected.
template <class Set> void CZT_Logger_Addr::live_edit(bool edited_first, Set set)
{
    if (m_loading)
        return;
    if (edited_first) {
        ZT_Settings_Logger_CH *ed = edited_channel();
        if (!ed)
            return;
        set(*ed);
    }
    for (const Selected &s : selected_channels()) {
        set(*s.ch);
        m_form->apply_channel_to_item(s.item, s.ch);
    }
    m_form->set_modified(true);
}

void CZT_Logger_Addr::enable_groups()
{
    ui->m_groupBox_bg_channel->setEnabled(ui->m_checkBox_activ->isChecked());
    // The number of seconds can be entered only with the first time base entry.
    ui->m_spinBox_filter_diff_secs->setEnabled(ui->m_comboBox_filter_time_base->currentIndex() == 0);
}

// A null ch is valid in both directions: only the database limits are transferred, and
// edited_channel() returns null afterwards. Without a logger record nothing happens.
void CZT_Logger_Addr::sync_record(ZT_Settings_Logger_CH *ch, bool to_record)
{
    ZT_Settings_Logger *lg = m_form->logger();
    if (!lg)
        return;
    if (to_record) {
        // Both snapshots must be taken before the first write; comparing them with the state after
        // it lets "Ok" mark the settings changed only if the serialized bytes differ.
        const QByteArray before_lg = lg->serialize();
        const QByteArray before_ch = ch ? ch->serialize() : QByteArray();
        lg->m_max_size_db_records = zt_ulong(ui->m_spinBox_max_db_records->value());
        lg->m_max_size_db_days = ui->m_spinBox_max_db_days->value();
        m_has_channel = ch != nullptr;
        if (ch)
            m_addr = ch->m_addr;
        if (ch) {
            ch->m_activ = ui->m_checkBox_activ->isChecked() ? 1 : 0;
            ch->m_filter_changed_only = ui->m_checkBox_changes_only->isChecked() ? 1 : 0;
            ch->m_filter_diff_value = ui->m_spinBox_filter_diff_value->value();
            ch->m_filter_diff_secs = ui->m_spinBox_filter_diff_secs->value();
            ch->m_filter_time_base = ui->m_comboBox_filter_time_base->currentIndex();
            ch->m_facor = ui->m_spinBox_Faktor->value();
            ch->m_offset = ui->m_spinBox_Offset->value();
            ch->m_minimum = ui->m_spinBox_Minimum->value();
            ch->m_maximum = ui->m_spinBox_Maximum->value();
            ch->m_str_alias = ui->m_lineEdit_alias->text().toUtf8();
            ch->m_line_style = ui->m_comboBox_line_style->currentIndex();
            ch->m_line_width = ui->m_spinBox_line_width->value();
            ch->m_line_fill_tranparenz = ui->m_Slider_line_transparenz->value();
            ch->m_line_scatter_style = ui->m_comboBox_line_scatter->currentIndex();
            ch->m_line_scatter_width = ui->m_spinBox_line_scatter_width->value();
            ch->m_line_color_fg = logger_opaque(logger_swatch_colour(ui->m_label_color_line_fg));
            ch->m_line_color_bg = logger_opaque(logger_swatch_colour(ui->m_label_color_line_bg));
        }
        enable_groups();
        if (lg->serialize() != before_lg || (ch && ch->serialize() != before_ch))
            m_form->set_modified(true);
        return;
    }
    // The setters below emit the same change signals as user input. Without the flag, loading one
    // channel would write its values into the selected channels and mark the settings changed.
    m_loading = true;
    // The spin box takes an int, so larger stored limits are shown as 2000000000 and a negative
    // number of days as 0.
    ui->m_spinBox_max_db_records->setValue(logger_addr_clamp_int(double(lg->m_max_size_db_records), 0, 2000000000));
    ui->m_spinBox_max_db_days->setValue(std::max(0, lg->m_max_size_db_days));
    m_has_channel = ch != nullptr;
    if (ch) {
        m_addr = ch->m_addr;
        ui->m_checkBox_activ->setChecked(ch->m_activ != 0);
        ui->m_checkBox_changes_only->setChecked(ch->m_filter_changed_only != 0);
        ui->m_spinBox_filter_diff_value->setValue(ch->m_filter_diff_value);
        ui->m_spinBox_filter_diff_secs->setValue(ch->m_filter_diff_secs);
        ui->m_comboBox_filter_time_base->setCurrentIndex(ch->m_filter_time_base);
        ui->m_spinBox_Faktor->setValue(ch->m_facor);
        ui->m_spinBox_Offset->setValue(ch->m_offset);
        ui->m_spinBox_Minimum->setValue(ch->m_minimum);
        ui->m_spinBox_Maximum->setValue(ch->m_maximum);
        ui->m_lineEdit_alias->setText(QString::fromUtf8(ch->m_str_alias));
        ui->m_comboBox_line_style->setCurrentIndex(ch->m_line_style);
        ui->m_spinBox_line_width->setValue(ch->m_line_width);
        ui->m_Slider_line_transparenz->setValue(ch->m_line_fill_tranparenz);
        ui->m_comboBox_line_scatter->setCurrentIndex(ch->m_line_scatter_style);
        ui->m_spinBox_line_scatter_width->setValue(ch->m_line_scatter_width);
        logger_show_swatch(ui->m_label_color_line_fg, QColor(QRgb(ch->m_line_color_fg)));
        logger_show_swatch(ui->m_label_color_line_bg, QColor(QRgb(ch->m_line_color_bg)));
        // Needed here because the time base slot skips it while loading and setChecked() emits no
        // clicked signal.
        enable_groups();
    }
    m_loading = false;
}

// Stores all widgets in the edited channel, including the active flag and the filters, which the
// live edits give only to selected rows. If the channel is gone, the database limits are still
// stored.
void CZT_Logger_Addr::on_pushButton_Ok_clicked()
{
    sync_record(edited_channel(), true);
    done(QDialog::Accepted);
}

// Discards only what has not been written yet: the database limits, and the active flag and
// filters of an edited channel that is not selected.
void CZT_Logger_Addr::on_pushButton_Cancel_clicked()
{
    done(QDialog::Rejected);
}

void CZT_Logger_Addr::on_m_spinBox_max_db_records_valueChanged(int value)
{
    // Counts 108 bytes per record: 100000 records show as 10.8 MB. Three significant digits turn
    // very large values into exponent form, 2000000000 records into 2.16e+05. The slot ignores
    // m_loading so that the label also follows a load.
    const double mb = double(value) * 108.0 / 1000000.0;
    ui->m_label_max_records->setText(tr("Max. Anzahl Datensätze (~%1MB)").arg(mb, 0, 'g', 3));
}

// Does the work of live_edit itself because each row's icon changes too: none for an active
// channel, the cancel icon for an inactive one. An edited channel outside the selection gets the
// flag on "Ok".
void CZT_Logger_Addr::on_m_checkBox_activ_clicked()
{
    if (m_loading)
        return;
    const int on = ui->m_checkBox_activ->isChecked() ? 1 : 0;
    enable_groups();
    const QIcon off_icon(QStringLiteral(":/images/icons/cancel.png"));
    for (const Selected &s : selected_channels()) {
        s.ch->m_activ = on;
        s.item->setIcon(0, on ? QIcon() : off_icon);
        m_form->apply_channel_to_item(s.item, s.ch);
    }
    m_form->set_modified(true);
}

void CZT_Logger_Addr::on_m_checkBox_changes_only_clicked()
{
    const int on = ui->m_checkBox_changes_only->isChecked() ? 1 : 0;
    // The filter slots pass false: they change the selected rows, and the edited channel only if
    // it is among them, until "Ok" stores it.
    live_edit(false, [on](ZT_Settings_Logger_CH &c) { c.m_filter_changed_only = on; });
}

void CZT_Logger_Addr::on_m_spinBox_filter_diff_value_valueChanged(double value)
{
    live_edit(false, [value](ZT_Settings_Logger_CH &c) { c.m_filter_diff_value = value; });
}

void CZT_Logger_Addr::on_m_spinBox_filter_diff_secs_valueChanged(int value)
{
    live_edit(false, [value](ZT_Settings_Logger_CH &c) { c.m_filter_diff_secs = value; });
}

void CZT_Logger_Addr::on_m_comboBox_filter_time_base_currentIndexChanged(int index)
{
    if (!m_loading)
        enable_groups();
    live_edit(false, [index](ZT_Settings_Logger_CH &c) { c.m_filter_time_base = index; });
}

void CZT_Logger_Addr::on_m_spinBox_Faktor_valueChanged(double value)
{
    // Scaling, limits, alias and line look pass true, so the edited channel follows at once even
    // when its row is not selected.
    live_edit(true, [value](ZT_Settings_Logger_CH &c) { c.m_facor = value; });
}

void CZT_Logger_Addr::on_m_spinBox_Offset_valueChanged(double value)
{
    live_edit(true, [value](ZT_Settings_Logger_CH &c) { c.m_offset = value; });
}

void CZT_Logger_Addr::on_m_spinBox_Minimum_valueChanged(double value)
{
    live_edit(true, [value](ZT_Settings_Logger_CH &c) { c.m_minimum = value; });
}

void CZT_Logger_Addr::on_m_spinBox_Maximum_valueChanged(double value)
{
    live_edit(true, [value](ZT_Settings_Logger_CH &c) { c.m_maximum = value; });
}

void CZT_Logger_Addr::on_m_lineEdit_alias_textChanged(const QString &text)
{
    // Runs on each text change and gives all selected channels the same alias, kept as UTF-8
    // because loading decodes it that way.
    const QByteArray alias = text.toUtf8();
    live_edit(true, [alias](ZT_Settings_Logger_CH &c) { c.m_str_alias = alias; });
}

void CZT_Logger_Addr::on_m_comboBox_line_style_currentIndexChanged(int index)
{
    live_edit(true, [index](ZT_Settings_Logger_CH &c) { c.m_line_style = index; });
}

void CZT_Logger_Addr::on_m_spinBox_line_width_valueChanged(int value)
{
    live_edit(true, [value](ZT_Settings_Logger_CH &c) { c.m_line_width = value; });
}

void CZT_Logger_Addr::on_m_Slider_line_transparenz_valueChanged(int value)
{
    live_edit(true, [value](ZT_Settings_Logger_CH &c) { c.m_line_fill_tranparenz = value; });
}

void CZT_Logger_Addr::on_m_comboBox_line_scatter_currentIndexChanged(int index)
{
    live_edit(true, [index](ZT_Settings_Logger_CH &c) { c.m_line_scatter_style = index; });
}

void CZT_Logger_Addr::on_m_spinBox_line_scatter_width_valueChanged(int value)
{
    live_edit(true, [value](ZT_Settings_Logger_CH &c) { c.m_line_scatter_width = value; });
}

QColor CZT_Logger_Addr::pick_colour(const QColor &initial)
{
    return QColorDialog::getColor(initial, this, QString());
}

void CZT_Logger_Addr::pick_line_colour(bool fill)
{
    ZT_Settings_Logger_CH *ed = edited_channel();
    if (!ed)
        return;
    // ed is used only up to this dialog. Its event loop may let the channel list change, so
    // live_edit looks the channel up again.
    const QColor c = pick_colour(QColor(QRgb(fill ? ed->m_line_color_bg : ed->m_line_color_fg)));
    if (!c.isValid())
        return;
    const quint32 v = logger_opaque(c);
    // A palette change emits no edit signal, so the swatch and the records are set separately,
    // both from the same opaque value.
    logger_show_swatch(fill ? ui->m_label_color_line_bg : ui->m_label_color_line_fg, QColor(QRgb(v)));
    live_edit(true, [fill, v](ZT_Settings_Logger_CH &ch) { (fill ? ch.m_line_color_bg : ch.m_line_color_fg) = v; });
}

void CZT_Logger_Addr::on_toolButton_Color_Line_Fg_clicked()
{
    pick_line_colour(false);
}

void CZT_Logger_Addr::on_toolButton_Color_Line_Bg_clicked()
{
    pick_line_colour(true);
}

// With fewer than two rows selected, colours run from the current row to the end of the tree with
// a fill value of 0; otherwise only the selected rows are coloured, with 100.
void CZT_Logger_Addr::set_auto_colours()
{
    ZT_Settings_Logger *lg = m_form->logger();
    CZT_Logger_Main_Form_Tree *tree = m_form->current_tree();
    if (!tree || !lg)
        return;
    // Returns false for a row without a channel, which lets the run below hold back its colour
    // number. The fill colour is the line colour made 50 percent brighter.
    auto colour_row = [&](QTreeWidgetItem *item, int index, int fill) {
        ZT_Settings_Logger_CH *ch = lg->find_channel(CZT_Logger_Main_Form_Tree::address_of(item));
        if (!ch)
            return false;
        // The dialog has 48 standard colours; longer runs start over.
        const QColor c = QColorDialog::standardColor(index % 48);
        ch->m_line_fill_tranparenz = fill;
        ch->m_line_color_fg = logger_opaque(c);
        ch->m_line_color_bg = logger_opaque(c.lighter(150));
        m_form->apply_channel_to_item(item, ch);
        return true;
    };
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    if (selected.size() < 2) {
        QTreeWidgetItem *current = tree->currentItem();
        if (!current)
            return;
        int n = 1;
        // The number advances only on coloured rows, so rows without a channel leave no gap in the
        // colours. indexOfTopLevelItem() gives -1 for a child row, and the loop then does not
        // start.
        for (int i = tree->indexOfTopLevelItem(current); i >= 0 && i < tree->topLevelItemCount(); ++i)
            if (colour_row(tree->topLevelItem(i), n, 0))
                ++n;
        return;
    }
    // Here the number follows the position in the selection, so a row without a channel does use
    // one up.
    for (int i = 0; i < selected.size(); ++i)
        colour_row(selected[i], i + 1, 100);
}
