// A label holding one group address for the settings pages: shows it green
// while the project holds it, grey otherwise; takes an address dropped from
// the address dock and selects its address in the dock when clicked.
#pragma once

#include <QLabel>

#include "model/zt_addr.h"

class CZT_Dlg_Dock_Address_Item_UG;

class CZT_Dlg_Dock_Address_Drop_Label : public QLabel {
    Q_OBJECT
public:
    explicit CZT_Dlg_Dock_Address_Drop_Label(QWidget *parent = nullptr);

    void set_address(const ZT_Addr &addr);
    void clear_address();
    const ZT_Addr &address() const { return m_addr; }

signals:
    void onDrop(ZT_Addr a);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The dock's current row when the drag came from the dock's tree and
    // that row is an address; else null.
    CZT_Dlg_Dock_Address_Item_UG *dropped_item(const QDropEvent *event) const;

    ZT_Addr m_addr;
};
