// Record values in editors that cannot show every value: a spin box holds
// only its range, a combo box only its items. Each value goes back into the
// record as it was stored until the user edits its editor; what the user
// types keeps the editor's bound.
//
//   m_kept.show(ui->m_spin, r->m_value);   // loading
//   r->m_value = m_kept.value(ui->m_spin); // storing
#pragma once

#include <QHash>
#include <QMetaObject>
#include <QVector>

class QComboBox;
class QObject;
class QSpinBox;

class ZT_HW_Kept_Values {
public:
    ZT_HW_Kept_Values() = default;
    ~ZT_HW_Kept_Values();
    ZT_HW_Kept_Values(const ZT_HW_Kept_Values &) = delete;
    ZT_HW_Kept_Values &operator=(const ZT_HW_Kept_Values &) = delete;

    // The editor shows the stored value (a spin box clamped, a combo box
    // without a current item for an index beyond its items).
    void show(QSpinBox *spin, int stored);
    void show(QComboBox *combo, int stored);
    // The stored value while the editor is unedited, else the editor's.
    int value(const QSpinBox *spin) const;
    int value(const QComboBox *combo) const;

private:
    void watch(QSpinBox *spin);
    void watch(QComboBox *combo);
    // An editor's connections; a destroyed editor is forgotten, so that one
    // made later at its address starts afresh.
    void watched(QObject *editor, QVector<QMetaObject::Connection> connections);

    QHash<const QObject *, int> m_kept;
    QHash<const QObject *, QVector<QMetaObject::Connection>> m_watched;
    bool m_showing = false;
};
