/*
 * Builds a grid of module rows from two tables and generates the addresses of the configured
 * modules. module_kinds() gives the row labels and the address layout, spin_columns() the boxes
 * with the record field behind each. The constructor fills m_spins in the order of spin_columns(),
 * and both copy directions rely on that shared index. Generation first stores the page, then reads
 * the modules from the record rather than from the boxes.
 */
#include "hardware/fieldbus/zt_hw_settings_can_zt.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "hardware/controller/zt_hw_addr_generation.h"
#include "model/zt_addr.h"
#include "settings_records/zt_settings_can.h"
#include "ui_zt_hw_settings_can_zt.h"

namespace zt_can {

namespace {

using Esd = ZT_Settings_CAN_ESD;
// Must not exceed ten, the length of label_names, because the constructor reads one name per
// position.
constexpr int k_modules = ZT_Settings_CAN_ESD::k_modules;

} // namespace

const QVector<Module_Kind> &module_kinds()
{
    // The kind field in spin_columns() is an index into these rows, so reordering them needs new
    // indexes there.
    static const QVector<Module_Kind> rows = {
        {"IO 56: %1",
         {"label", "label_4", "label_5", "label_6", "label_7", "label_8", "label_9", "label_10", "label_11", "label_23"},
         0, 3001, "HH IO56", "IO56",
         {{0, 3, "ANALOG: %1", 0, 17}, {4, 59, "IO: %1", 0, 1}},
         [](const Esd &r, int n) { return r.m_serial_io_56[n]; },
         [](const Esd &r, int n) { return r.m_id_io_56[n]; }},
        {"IO 8: %1",
         {"label_13", "label_15", "label_16", "label_17", "label_18", "label_19", "label_20", "label_21", "label_22",
          "label_24"},
         3, 3000, "HH IO8", "IO8",
         {{0, 7, "IO: %1", 0, 0}},
         [](const Esd &r, int n) { return r.m_serial_io_8[n]; },
         [](const Esd &r, int n) { return r.m_id_io_8[n]; }},
    };
    return rows;
}

const QVector<Spin_Column> &spin_columns()
{
    // The getters widen to 64 bits so that record_to_widgets can clamp a value before narrowing it
    // to int.
    static const QVector<Spin_Column> rows = {
        {0, "io56_serial", 1, 900000000, 16, 150, [](const Esd &r, int n) { return qint64(r.m_serial_io_56[n]); },
         [](Esd &r, int n, int v) { r.m_serial_io_56[n] = zt_ulong(v); }},
        {0, "io56_id", 2, 127, 10, 80, [](const Esd &r, int n) { return qint64(r.m_id_io_56[n]); },
         [](Esd &r, int n, int v) { r.m_id_io_56[n] = v; }},
        {1, "io8_serial", 1, 900000000, 16, 150, [](const Esd &r, int n) { return qint64(r.m_serial_io_8[n]); },
         [](Esd &r, int n, int v) { r.m_serial_io_8[n] = zt_ulong(v); }},
        {1, "io8_id", 2, 127, 10, 80, [](const Esd &r, int n) { return qint64(r.m_id_io_8[n]); },
         [](Esd &r, int n, int v) { r.m_id_io_8[n] = v; }},
    };
    return rows;
}

} // namespace zt_can

CZT_HW_Settings_Can_ZT::CZT_HW_Settings_Can_ZT(QWidget *parent, ZT_HW_Form *owner)
    : QWidget(parent), CZT_HW_Settings_Base(this, owner, &ZT_Settings_CAN_ESD::info()),
      ui(new Ui::CZT_HW_Settings_Can_ZT)
{
    ui->setupUi(this);
    QGridLayout *grid = ui->gridLayout_2;
    for (const zt_can::Module_Kind &kind : zt_can::module_kinds())
        for (int n = 0; n < zt_can::k_modules; ++n) {
            auto *label = new QLabel(QString::fromLatin1(kind.label).arg(n + 1), ui->m_frame_bg);
            label->setObjectName(QLatin1String(kind.label_names[n]));
            grid->addWidget(label, n + 1, kind.column);
        }
    for (const zt_can::Spin_Column &col : zt_can::spin_columns()) {
        QVector<QSpinBox *> boxes;
        // IO 8 starts at column 3, so its serial boxes stand in column 3 + 1 = 4 and its node
        // boxes in 3 + 2 = 5.
        const int column = zt_can::module_kinds()[col.kind].column + col.offset;
        for (int n = 0; n < zt_can::k_modules; ++n) {
            auto *box = new QSpinBox(ui->m_frame_bg);
            box->setObjectName(QStringLiteral("m_spinBox_%1_%2").arg(QLatin1String(col.name)).arg(n));
            box->setMinimumWidth(col.min_width);
            box->setRange(0, col.maximum);
            box->setDisplayIntegerBase(col.base);
            grid->addWidget(box, n + 1, column);
            boxes.append(box);
        }
        m_spins.append(boxes);
        mark_edits(QList<QWidget *>(boxes.cbegin(), boxes.cend()));
    }
    mark_edits({ui->m_spinBox_sleeptime});
    if (ZT_Data *r = record())
        m_str_snapshot = r->serialize();
}

CZT_HW_Settings_Can_ZT::~CZT_HW_Settings_Can_ZT()
{
    delete ui;
}

ZT_Settings_CAN_ESD *CZT_HW_Settings_Can_ZT::can() const
{
    return settings<ZT_Settings_CAN_ESD>();
}

QSpinBox *CZT_HW_Settings_Can_ZT::spin(int column, int n) const
{
    // A column or position outside the grid gives null, so callers have to test the result.
    if (column < 0 || column >= m_spins.size() || n < 0 || n >= m_spins[column].size())
        return nullptr;
    return m_spins[column][n];
}

void CZT_HW_Settings_Can_ZT::record_to_widgets()
{
    if (ZT_Settings_CAN_ESD *r = can()) {
        ui->m_checkbox_useit->setChecked(r->m_use_it != 0);
        ui->m_spinBox_sleeptime->setValue(r->m_sleeptime);
        const QVector<zt_can::Spin_Column> &cols = zt_can::spin_columns();
        // Values are clamped to the range of the box: a node number of 200 shows as 127, a
        // negative one as 0.
        for (int c = 0; c < cols.size(); ++c)
            for (int n = 0; n < zt_can::k_modules; ++n)
                m_spins[c][n]->setValue(int(qBound<qint64>(0, cols[c].get(*r, n), cols[c].maximum)));
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Can_ZT::widgets_to_record()
{
    if (ZT_Settings_CAN_ESD *r = can()) {
        r->m_use_it = ui->m_checkbox_useit->isChecked() ? 1 : 0;
        r->m_sleeptime = ui->m_spinBox_sleeptime->value();
        const QVector<zt_can::Spin_Column> &cols = zt_can::spin_columns();
        for (int c = 0; c < cols.size(); ++c)
            for (int n = 0; n < zt_can::k_modules; ++n)
                cols[c].set(*r, n, m_spins[c][n]->value());
    }
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
}

void CZT_HW_Settings_Can_ZT::on_m_checkbox_useit_clicked()
{
    sync_settings(true);
    ui->m_frame_bg->setEnabled(ui->m_checkbox_useit->isChecked());
    set_modified(true);
}

void CZT_HW_Settings_Can_ZT::on_pushButton_gen_var_clicked()
{
    {
        // The inner block destroys gen before the message is shown, and the early return inside it
        // skips the message as well.
        ZT_HW_Addr_Generation gen(m_owner);
        // Stores the boxes first, since the loops below read node and serial numbers from the
        // record.
        sync_settings(true);
        ZT_Settings_CAN_ESD *r = can();
        if (!gen.tree() || !r)
            return;
        const QVector<zt_can::Module_Kind> &kinds = zt_can::module_kinds();
        // Both main groups are requested, even for a kind without a configured module.
        for (const zt_can::Module_Kind &kind : kinds)
            gen.main_group(kind.main_group, kind.main_name);
        for (int n = 0; n < zt_can::k_modules; ++n)
            for (const zt_can::Module_Kind &kind : kinds) {
                const int node = kind.node(*r, n);
                // A module counts as configured only with a node number above 0 and a nonzero
                // serial number.
                if (node <= 0 || kind.serial(*r, n) == 0)
                    continue;
                gen.middle_group(kind.main_group, node, kind.middle_name);
                // An IO 56 at node 5 covers 3001/5/0 to 3001/5/59. Names count from name_base
                // within each range: sub group 4 gives 4 - 4 + 0, "IO: 0", and sub group 59 gives
                // "IO: 55".
                for (const zt_can::Channel_Range &range : kind.channels)
                    for (int ug = range.first; ug <= range.last; ++ug)
                        gen.address(kind.main_group, node, ug,
                                    QByteArray(range.name).replace("%1", QByteArray::number(ug - range.first + range.name_base)),
                                    range.eis_type);
            }
    }
    info_box(tr("Variablen erfolgreich generiert."));
}
