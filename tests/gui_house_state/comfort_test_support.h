// Shared pieces of the RGBW and heating-circuit tile tests: blocks with
// input and output pins, the order of what reached the fake controller,
// and screenshots under test-shots/comfort/.
#pragma once

#include "house_state_test_support.h"
#include "support/test_shots.h"

namespace comfort_test {

using namespace house_state_test;

// A block whose input and output pins carry the addresses.
inline ZT_LOGIC_Control io_block(int typ, const QByteArray &guid, const QList<ZT_Addr> &inputs,
                                 const QList<ZT_Addr> &outputs, const QList<QByteArray> &params = {})
{
    ZT_LOGIC_Control b = make_block(typ, guid, "", outputs);
    for (const ZT_Addr &a : inputs) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(a);
        b.m_list_io_input.append(io);
    }
    for (const QByteArray &v : params) {
        ZT_LOGIC_Control::_param p;
        p.m_str_value = v;
        b.m_list_param.append(p);
    }
    return b;
}

// Everything the fake received since the last clear, in arrival order:
// "600 text", "602 text" and "13 a/b/c=byte" for writes; other ids by id.
// Clears the fake's list.
inline QStringList traffic(Online &o)
{
    const int marks = o.m_fake.count(2001);
    o.m_client.send_cmd(2001);
    QElapsedTimer t;
    t.start();
    while (o.m_fake.count(2001) == marks && t.elapsed() < 5000)
        tt::Fake_Controller::pump(5);
    QStringList out;
    for (const tt::Fake_Message &m : o.m_fake.received()) {
        if (m.id() == 2001 || m.id() == 2000)
            continue;
        if (m.id() == 13) {
            const auto *p = reinterpret_cast<const int32_t *>(m.payload.constData());
            if (m.payload.size() < 45 || p[2] != ZT_TGM_CMD_WRITE)
                continue;
            out.append(QStringLiteral("13 %1/%2/%3=%4").arg(p[6]).arg(p[7]).arg(p[8]).arg(uchar(m.payload[44])));
            continue;
        }
        QByteArray text = m.payload;
        const int z = text.indexOf('\0');
        if (z >= 0)
            text.truncate(z);
        out.append(QStringLiteral("%1 %2").arg(m.id()).arg(QString::fromUtf8(text)));
    }
    o.m_fake.clear_received();
    return out;
}

inline QStringList only(const QStringList &all, const QString &prefix)
{
    QStringList out;
    for (const QString &s : all)
        if (s.startsWith(prefix))
            out.append(s);
    return out;
}

inline bool save_shot40(QWidget *w, const QString &name)
{
    const QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(tarno_test::shot_path(QStringLiteral("comfort"), QStringLiteral("%1.png").arg(name)));
}

} // namespace comfort_test
