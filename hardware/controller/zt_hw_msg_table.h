// A page's controller messages as one table: per row the id, the direction,
// the payload and, for a message from the controller, the page's handler.
// on_message walks the table (dispatch); the page sends through it (send),
// so that an id and its payload kind are written down once.
//
//   const ZT_HW_Msg_Table<CZT_HW_Settings_Svr_Time> &messages() {
//       using T = ZT_HW_Msg_Table<CZT_HW_Settings_Svr_Time>;
//       static const T table = {
//           {zt_msg::k_time_request, T::k_out, T::k_none, nullptr},
//           {zt_msg::k_time, T::k_in, T::k_text, &CZT_HW_Settings_Svr_Time::on_time},
//       };
//       return table;
//   }
#pragma once

#include <QByteArray>
#include <QVector>
#include <initializer_list>

#include "hardware/controller/zt_hw_form.h"
#include "model/zt_network_msg.h"

template <class Page>
class ZT_HW_Msg_Table {
public:
    enum Direction { k_out, k_in };
    // k_text: a text read within the message's size up to its first zero
    // byte (sent with its zero byte); a message from the controller without
    // text is ignored. k_any_text: the same, but an empty text is handled too.
    enum Payload { k_none, k_text, k_any_text };
    using Handler = void (Page::*)(const QByteArray &text);
    struct Row {
        unsigned int id;
        Direction direction;
        Payload payload;
        Handler handler; // k_in rows; null for k_out
    };

    ZT_HW_Msg_Table(std::initializer_list<Row> rows) : m_rows(rows) {}

    const QVector<Row> &rows() const { return m_rows; }

    const Row *row(unsigned int id, Direction direction) const
    {
        for (const Row &r : m_rows)
            if (r.id == id && r.direction == direction)
                return &r;
        return nullptr;
    }

    // Hands a message from the controller to its row's handler; false for
    // an id not in the table or a text row without text.
    bool dispatch(Page &page, const CZT_Network_Msg *msg, const unsigned char *data) const
    {
        const Row *r = msg ? row(msg->id, k_in) : nullptr;
        if (!r || !r->handler)
            return false;
        QByteArray text;
        if (r->payload != k_none) {
            text = zt_msg_text(msg, data);
            if (text.isEmpty() && r->payload == k_text)
                return false;
        }
        (page.*(r->handler))(text);
        return true;
    }

    // Sends an outgoing row's message; false when the id is no outgoing row
    // of the table or nothing went out (not connected).
    bool send(ZT_HW_Form *owner, unsigned int id, const QByteArray &text = QByteArray()) const
    {
        const Row *r = row(id, k_out);
        if (!r || !owner)
            return false;
        return r->payload == k_none ? owner->send_cmd(id) : owner->send_text(id, text);
    }

private:
    QVector<Row> m_rows;
};
