/*
 * Builds one stack page per catalogue row and converts between a module's option string and the
 * boxes on its page. The constructor creates the pages and thereby fills the shared box table;
 * set_options() picks the page and reads the string in, and get_options() writes the string for
 * the type set last. Page constructor, reader and writer walk the blocks of a family in the same
 * order from the same box base, so a change to one walk must be made in all three.
 */
#include "hardware/io_modules/zt_hw_settings_ixb_dlg_opt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>

#include "gui/framework/zt_bounded_number.h"
#include "hardware/fieldbus/zt_hw_settings_dmx.h"
#include "hardware/io_modules/zt_hw_settings_ixb.h"
#include "ui_zt_hw_settings_ixb_dlg_opt.h"

using namespace zt_ixb;

namespace {

// The page of a type shown on the stack before its family page.
constexpr int k_opt_start_page = 8;

// Catalogue texts are plain literals, so they are looked up at run time in the dialog's
// translation context, whichever class or helper asks.
QString opt_tr(const char *text)
{
    return QCoreApplication::translate("CZT_HW_Settings_IXB_Dlg_Opt", text);
}

int opt_field_count(const Option_Family &family)
{
    int n = 0;
    for (const Option_Block &b : family.blocks)
        n += b.count;
    return n;
}

} // namespace

CZT_HW_Settings_IXB_Opt_Page::CZT_HW_Settings_IXB_Opt_Page(const Option_Family &family,
                                                           CZT_HW_Settings_IXB_Dlg_Opt *dlg)
    : QWidget(dlg)
{
    auto *grid = new QGridLayout(this);
    // Counts through the dialog's shared box table. Period and PWM fields do not advance it,
    // because they have pointers of their own in the dialog; the table may thus hold at most one
    // field of each.
    int box = family.box_base;
    int last_row = 0;
    for (const Option_Block &b : family.blocks) {
        for (int i = 0; i < b.count; ++i) {
            // Numbers follow the block's first value: with first 1, the third field (i = 2) gets
            // "%1" replaced by 3. A label without "%1" is used as it is.
            const QString caption = QString::fromUtf8(b.label).contains(QLatin1String("%1"))
                                        ? opt_tr(b.label).arg(b.first + i)
                                        : opt_tr(b.label);
            QWidget *field = nullptr;
            if (b.list == k_list_period) {
                auto *spin = new QSpinBox(this);
                spin->setRange(k_period_min, k_period_max);
                spin->setSuffix(QStringLiteral(" ms"));
                spin->setValue(k_period_min);
                dlg->m_period = spin;
                field = spin;
            } else {
                auto *combo = new QComboBox(this);
                if (b.list == k_list_universal || b.list == k_list_ptc) {
                    // The sensor code is kept as item data, since its position in the list differs
                    // from its value; reading and writing go by this code.
                    for (int code : sensor_codes(b.list))
                        for (const Sensor_Row &s : sensors())
                            if (s.code == code)
                                combo->addItem(opt_tr(s.text), code);
                } else {
                    for (const char *text : index_choices(b.list))
                        combo->addItem(opt_tr(text));
                }
                combo->setCurrentIndex(0);
                if (b.list == k_list_pwm)
                    dlg->m_pwm = combo;
                else
                    dlg->m_combo[box++] = combo;
                field = combo;
            }
            auto *label = new QLabel(caption, this);
            label->setBuddy(field);
            const int row = b.row + i;
            // Each block column takes two grid columns, label then box: column 0 uses 0 and 1,
            // column 1 uses 2 and 3.
            grid->addWidget(label, row, 2 * b.column);
            grid->addWidget(field, row, 2 * b.column + 1);
            last_row = qMax(last_row, row);
        }
    }
    // The empty row below the last field takes the spare height, which keeps the fields together
    // at the top.
    grid->setRowStretch(last_row + 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

CZT_HW_Settings_IXB_Dlg_Opt::CZT_HW_Settings_IXB_Dlg_Opt(QWidget *parent)
    : QDialog(parent), ui(new Ui::CZT_HW_Settings_IXB_Dlg_Opt)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Sized before any page is built, because the page constructors write their boxes into it by
    // index.
    m_combo.fill(nullptr, option_box_count());
    // Pages are added in type order so that the stack index is the module type. A type that
    // borrows another type's family gets the notice page here, but set_options() switches on to
    // the family's page.
    for (const Module_Row &row : modules()) {
        QWidget *page = nullptr;
        if (row.options == row.type) {
            page = new CZT_HW_Settings_IXB_Opt_Page(*option_family(row.type), this);
        } else if (row.options == k_opt_blank) {
            page = new QWidget(this);
        } else {
            page = new QWidget(this);
            auto *layout = new QGridLayout(page);
            auto *notice = new QLabel(tr("Für dieses IO Modul sind keine Parameter vorhanden"), page);
            notice->setAlignment(Qt::AlignCenter);
            layout->addWidget(notice);
        }
        ui->m_stackedWidget->addWidget(page);
    }
    ui->m_stackedWidget->setCurrentIndex(k_opt_start_page);
}

CZT_HW_Settings_IXB_Dlg_Opt::~CZT_HW_Settings_IXB_Dlg_Opt()
{
    delete ui;
}

void CZT_HW_Settings_IXB_Dlg_Opt::on_buttonBox_accepted()
{
}

void CZT_HW_Settings_IXB_Dlg_Opt::set_options(int type, const QString &options)
{
    m_type = type;
    QStringList parts = options.split(QLatin1Char(';'));
    // Every field ends with ";": the part after the last one is no field.
    if (parts.last().isEmpty())
        parts.removeLast();
    setWindowTitle(QStringLiteral("%1: %2").arg(tr("Parameter"), CZT_HW_Settings_IXB::module_text(type, true)));
    const Module_Row *row = module(type);
    // A type outside the catalogue leaves the page shown before in place.
    if (row)
        ui->m_stackedWidget->setCurrentIndex(type);
    ui->m_label_caption->setText(CZT_HW_Settings_IXB::module_text(type, false));
    const Option_Family *family = row && row->options >= 0 ? option_family(row->options) : nullptr;
    if (!family)
        return;
    ui->m_stackedWidget->setCurrentIndex(family->page);
    // A string with too few parts changes no box, so a family of six fields ignores "3;3;"
    // completely. Surplus parts at the end are not read.
    if (parts.size() < opt_field_count(*family))
        return;
    int part = 0;
    int box = family->box_base;
    for (const Option_Block &b : family->blocks) {
        for (int i = 0; i < b.count; ++i) {
            const QString &text = parts.at(part++);
            switch (b.list) {
            case k_list_universal:
            case k_list_ptc: {
                QComboBox *combo = m_combo.at(box++);
                // The box is set by code, not by position; a code missing from this list selects
                // the fallback sensor.
                int index = combo->findData(zt_cell_number(text));
                if (index < 0)
                    index = combo->findData(k_sensor_fallback);
                combo->setCurrentIndex(index);
                break;
            }
            case k_list_period:
                // The spin box clamps to its range: "50" becomes 100, and so does text that is no
                // number, as toInt() gives 0.
                m_period->setValue(text.toInt());
                break;
            default: {
                QComboBox *combo = b.list == k_list_pwm ? m_pwm : m_combo.at(box++);
                // An index beyond the list selects no choice (written back as -1).
                combo->setCurrentIndex(text.toInt());
                break;
            }
            }
        }
    }
}

QString CZT_HW_Settings_IXB_Dlg_Opt::get_options() const
{
    const Module_Row *row = module(m_type);
    const Option_Family *family = row && row->options >= 0 ? option_family(row->options) : nullptr;
    if (!family)
        return QString();
    QString out;
    int box = family->box_base;
    for (const Option_Block &b : family->blocks) {
        for (int i = 0; i < b.count; ++i) {
            int value = 0;
            switch (b.list) {
            case k_list_universal:
            case k_list_ptc: {
                const QComboBox *combo = m_combo.at(box++);
                // Without a selection currentData() would convert to 0 and be written as a sensor
                // code, so the fallback is written instead.
                value = combo->currentIndex() < 0 ? k_sensor_fallback : combo->currentData().toInt();
                break;
            }
            case k_list_period:
                value = m_period->value();
                break;
            default:
                value = (b.list == k_list_pwm ? m_pwm : m_combo.at(box++))->currentIndex();
                break;
            }
            out += QString::number(value) + QLatin1Char(';');
        }
    }
    return out;
}
