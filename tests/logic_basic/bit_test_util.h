// Shared pieces of the bit block tests: pin and parameter texts of a block
// and a test window with the basic blocks registered.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <functional>
#include <QLineEdit>
#include <QPushButton>

#include "logic/basic/zt_logic_basic_blocks.h"
#include "logic/framework/zt_dlg_logic_control_properties.h"
#include "logic/framework/zt_logic_control_container.h"
#include "support/logic_test_window.h"
#include "support/fake_controller.h"
#include "support/online_test_util.h"

namespace bt {

// The basic blocks registered and a shown test window of 1100 x 700 with
// fresh settings, the raster off, and its box watcher.
inline bool open_block_window(std::unique_ptr<Logic_Test_Window> &w, std::unique_ptr<ot::Box_Watcher> &boxes)
{
    register_basic_logic_blocks();
    QSettings(QStringLiteral("tarnovalis-V2"), QStringLiteral("Common")).clear();
    w.reset(new Logic_Test_Window);
    w->resize(1100, 700);
    boxes.reset(new ot::Box_Watcher);
    g_settings->m_raster_on_logic = 0;
    w->show();
    return QTest::qWaitForWindowExposed(w.get());
}

// "E1 E2 ..." of a pin list; "#n" beyond 20 pins.
inline QString labels(const QVector<ZT_Logic_Pin> &pins)
{
    if (pins.size() > 20)
        return QStringLiteral("#%1").arg(pins.size());
    QStringList out;
    for (const ZT_Logic_Pin &p : pins)
        out << QString::fromUtf8(p.m_str_label_short);
    return out.join(QLatin1Char(' '));
}

inline QString captions(const QVector<ZT_Logic_Pin> &pins)
{
    QStringList out;
    for (const ZT_Logic_Pin &p : pins)
        out << QString::fromUtf8(p.m_str_label_long);
    return out.join(QLatin1Char('|'));
}

inline QString params(const ZT_LOGIC_Control &r)
{
    QStringList out;
    for (const auto &p : r.m_list_param)
        out << QString::fromUtf8(p.m_str_name) + QLatin1Char('=') + QString::fromUtf8(p.m_str_value);
    return out.join(QLatin1Char('|'));
}

inline QPushButton *button(QWidget *dlg, const char *name)
{
    return dlg->findChild<QPushButton *>(QString::fromLatin1(name));
}

// A parameter record of the block's page with the given parameter values.
inline ZT_LOGIC_Control record(CZT_Logic_Control_Container *canvas, int typ, const QStringList &values = {})
{
    ZT_LOGIC_Control r;
    r.m_typ = typ;
    r.m_x = 40;
    r.m_y = 40;
    r.m_str_guid = QUuid::createUuid().toString().toUtf8();
    r.m_str_guid_parent_page = canvas->page().m_str_guid;
    for (const QString &v : values) {
        ZT_LOGIC_Control::_param p;
        p.m_str_value = v.toUtf8();
        r.m_list_param.append(p);
    }
    return r;
}

inline QString number_text(double v)
{
    return QString::number(v, 'g', 12);
}

// One letter per editor row: c check box, n number (range, decimals, step,
// suffix), k choice (items), t text, m masked text, h held; "-" when disabled.
inline QString row_summary(CZT_Dlg_Logic_Control_Properties *dlg)
{
    QStringList out;
    for (const auto &e : dlg->editors()) {
        QString s;
        if (auto *box = qobject_cast<QCheckBox *>(e.m_widget)) {
            s = QStringLiteral("c%1").arg(e.m_param_index);
        } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(e.m_widget)) {
            s = QStringLiteral("n%1:%2..%3/%4").arg(e.m_param_index).arg(number_text(spin->minimum()),
                                                                         number_text(spin->maximum()))
                    .arg(spin->decimals());
            if (spin->singleStep() != 1.0)
                s += QStringLiteral(" step ") + number_text(spin->singleStep());
            if (!spin->suffix().isEmpty())
                s += QLatin1Char('\'') + spin->suffix() + QLatin1Char('\'');
        } else if (auto *combo = qobject_cast<QComboBox *>(e.m_widget)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            s = QStringLiteral("k%1{%2}").arg(e.m_param_index).arg(items.join(QLatin1Char('|')));
        } else if (auto *edit = qobject_cast<QLineEdit *>(e.m_widget)) {
            // h: a value the dialog holds without showing it.
            s = (edit->isHidden()                           ? QStringLiteral("h")
                 : edit->echoMode() == QLineEdit::Password ? QStringLiteral("m")
                                                            : QStringLiteral("t")) +
                QString::number(e.m_param_index);
        }
        if (!e.m_widget->isEnabled())
            s += QLatin1Char('-');
        out << s;
    }
    return out.join(QLatin1Char(' '));
}

constexpr const char *k_def = "-4294967295..4294967295/2";

// Opens the block's dialog; work handles it, then it is cancelled if still
// open. False when no dialog came.
inline bool with_dialog(ot::Box_Watcher &boxes, CZT_Logic_Control *b,
                        const std::function<void(CZT_Dlg_Logic_Control_Properties *)> &work)
{
    bool seen = false;
    boxes.dialog_handler = [&](QWidget *w) {
        auto *dlg = qobject_cast<CZT_Dlg_Logic_Control_Properties *>(w);
        if (!dlg)
            return false;
        seen = true;
        work(dlg);
        if (dlg->isVisible())
            button(dlg, "m_pushButton_Cancel")->click();
        return true;
    };
    b->show_properties();
    boxes.dialog_handler = nullptr;
    return seen;
}

// A pin list as "label caption|...".
inline QString pins(const QVector<ZT_Logic_Pin> &list)
{
    QStringList out;
    for (const ZT_Logic_Pin &p : list)
        out << QString::fromUtf8(p.m_str_label_short + ' ' + p.m_str_label_long);
    return out.join(QLatin1Char('|'));
}

// Connects the window's client to the fake controller and waits for the
// log-in.
inline bool login(tt::Fake_Controller &fake, Logic_Test_Window &w)
{
    fake.on_message(zt_msg::k_login_workbench, zt_msg::k_login_ok);
    ZT_Routes::_route route;
    route.m_str_name = "Test";
    route.m_str_ip = fake.host_port();
    if (!g_network_client->connect_to_target(&route))
        return false;
    return QTest::qWaitFor([&] { return w.is_logged_in(); }, 5000);
}

} // namespace bt
