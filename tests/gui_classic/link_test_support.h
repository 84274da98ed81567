// The project of the tests of the controls that link to logic blocks: alarm
// display blocks (one short of pins), camera snapshot blocks (one short of
// parameters) and a parameter block on two logic pages; a host that plays
// the workbench; messages from the fake controller handed to a control.
#pragma once

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "gui_tiles/tile_test_support.h"
#include "model/zt_logic_page.h"

namespace link_test {

using namespace tiles_test;

// Pins with addresses a/b/1, a/b/2, ...
inline QVector<ZT_LOGIC_Control::_io> pins(int a, int b, int n)
{
    QVector<ZT_LOGIC_Control::_io> out;
    for (int i = 1; i <= n; ++i) {
        ZT_LOGIC_Control::_io io;
        io.io.set_address(ZT_Addr(a, b, i));
        out.append(io);
    }
    return out;
}

inline ZT_LOGIC_Control block(int typ, const QByteArray &guid, const QByteArray &name, int a, int inputs, int outputs,
                              const QList<QPair<QByteArray, QByteArray>> &params = {})
{
    ZT_LOGIC_Control b;
    b.m_typ = typ;
    b.m_x = 40;
    b.m_y = 60;
    b.m_str_guid = guid;
    b.m_str_guid_parent_page = "{lp}";
    b.m_str_name = name;
    b.m_list_io_input = pins(a, 1, inputs);
    b.m_list_io_output = pins(a, 2, outputs);
    for (const auto &p : params) {
        ZT_LOGIC_Control::_param q;
        q.m_str_name = p.first;
        q.m_str_value = p.second;
        b.m_list_param.append(q);
    }
    return b;
}

inline QList<QPair<QByteArray, QByteArray>> snapshot_params(const QByteArray &camera)
{
    return {{"Trigger", "0"},  {"Max. Anzahl", "10"}, {"Verzögerung", "0"}, {"Anzahl", "1"},
            {"Email", ""},      {"Betreff", "Betreff"}, {"Text", "Emailtext"}, {"Dateierweiterung", "jpg"},
            {"ID", camera}};
}

// Page "Alarme": 918 "Einbruch" {alm-a} (addresses 3/1/x in, 3/2/x out),
// 918 "Kurz" {alm-short} with two inputs, the parameter block {par} of
// type 1 with "Sollwert" 21.5 and "Hysterese" 0.5. Page "Kamera": 918
// without a name {alm-b} (4/...), 1920 "Tor" {cam} (5/..., camera
// "cam-7"), 1920 {cam-short} without "ID".
inline void link_project(Tile_World &w)
{
    ZT_LOGIC_Page a;
    a.m_str_guid = "{lp}";
    a.m_str_caption = "Alarme";
    a.m_list_control = {block(918, "{alm-a}", "Einbruch", 3, 3, 2), block(918, "{alm-short}", "Kurz", 6, 2, 2),
                        block(1, "{par}", "Regler", 7, 1, 1, {{"Sollwert", "21.5"}, {"Hysterese", "0.5"}})};
    ZT_LOGIC_Page b;
    b.m_str_guid = "{lp2}";
    b.m_str_caption = "Kamera";
    b.m_list_control = {block(918, "{alm-b}", "", 4, 3, 2), block(1920, "{cam}", "Tor", 5, 2, 1, snapshot_params("cam-7")),
                        block(1920, "{cam-short}", "", 8, 2, 1, {{"Trigger", "0"}})};
    w.m_store->m_logic_pages = {a, b};
}

// The workbench: editor, play as set, counts the logic editor's store steps.
class Editor_Host : public Recording_Host {
public:
    bool editor() const override { return m_editor; }
    void sync_logic_editor() override { ++m_syncs; }
    bool m_editor = true;
    int m_syncs = 0;
};

// A JPEG of the size in one colour with the number written on it.
inline QByteArray jpeg(const QColor &c, int number, const QSize &size = QSize(160, 120))
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(c);
    QPainter p(&img);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(size.height() / 2);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, QString::number(number));
    p.end();
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return out;
}

// A 1209 payload: camera id, label and name in 255-byte fields, the image.
inline QByteArray snapshot_payload(const QByteArray &camera, const QByteArray &label, const QByteArray &name,
                                   const QByteArray &image)
{
    QByteArray head(765, '\0');
    head.replace(0, camera.size(), camera);
    head.replace(255, label.size(), label);
    head.replace(510, name.size(), name);
    return head + image;
}

// Hands every message the client receives to the control.
inline void route_messages(Online &online, CZT_Gui_Control *c)
{
    QObject::connect(&online.m_client,
                     qOverload<CZT_Network_Msg *, unsigned char *>(&CZT_Forgel_Network_Client::onDataReadClient),
                     c, [c](CZT_Network_Msg *msg, unsigned char *data) { c->on_message(msg, data); });
}

// Sends a message from the fake and waits until the client has taken it.
inline bool from_fake(Online &online, quint32 id, const QByteArray &payload)
{
    const int before = online.m_messages;
    online.m_fake.send_message(id, payload);
    QElapsedTimer t;
    t.start();
    while (online.m_messages == before && t.elapsed() < 5000)
        tt::Fake_Controller::pump(5);
    return online.m_messages > before;
}

// Payload texts of the messages of an id that reached the fake, after a
// marker round trip; the list is cleared.
inline QList<QByteArray> sent(Online &online, quint32 id)
{
    online.m_client.send_cmd(2000);
    if (!online.m_fake.wait_for_message(2000))
        return {"<no marker>"};
    QList<QByteArray> out;
    for (const tt::Fake_Message &m : online.m_fake.received(id))
        out.append(m.payload);
    online.m_fake.clear_received();
    return out;
}

inline QList<quint32> sent_ids(Online &online)
{
    online.m_client.send_cmd(2000);
    if (!online.m_fake.wait_for_message(2000))
        return {0};
    QList<quint32> out;
    for (const tt::Fake_Message &m : online.m_fake.received())
        if (m.id() != 2000)
            out.append(m.id());
    online.m_fake.clear_received();
    return out;
}

} // namespace link_test
