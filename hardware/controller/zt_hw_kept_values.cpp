/*
 * Keeps the stored number beside each editor and drops it at the first change that show did not
 * cause. From then on value falls back to what the editor holds.
 */
#include "hardware/controller/zt_hw_kept_values.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

// The lambdas capture this without a receiver object, so Qt would not disconnect them when this
// object goes before its editors.
ZT_HW_Kept_Values::~ZT_HW_Kept_Values()
{
    for (const QVector<QMetaObject::Connection> &list : qAsConst(m_watched))
        for (const QMetaObject::Connection &c : list)
            QObject::disconnect(c);
}

void ZT_HW_Kept_Values::watched(QObject *editor, QVector<QMetaObject::Connection> connections)
{
    connections.append(QObject::connect(editor, &QObject::destroyed, [this, editor] {
        m_kept.remove(editor);
        m_watched.remove(editor);
    }));
    m_watched.insert(editor, connections);
}

void ZT_HW_Kept_Values::watch(QSpinBox *spin)
{
    if (m_watched.contains(spin))
        return;
    auto forget = [this, spin] {
        if (!m_showing)
            m_kept.remove(spin);
    };
    QVector<QMetaObject::Connection> c;
    c.append(QObject::connect(spin, qOverload<int>(&QSpinBox::valueChanged), forget));
    // Typing the value it already shows is an edit too.
    if (QLineEdit *edit = spin->findChild<QLineEdit *>())
        c.append(QObject::connect(edit, &QLineEdit::textEdited, forget));
    watched(spin, c);
}

void ZT_HW_Kept_Values::watch(QComboBox *combo)
{
    if (m_watched.contains(combo))
        return;
    watched(combo, {QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), [this, combo] {
                if (!m_showing)
                    m_kept.remove(combo);
            })});
}

// With a range up to 255, a stored 300 shows as 255, yet value returns 300 until the user edits.
void ZT_HW_Kept_Values::show(QSpinBox *spin, int stored)
{
    watch(spin);
    // Marks the change as our own, so its signal is not taken for an edit.
    m_showing = true;
    spin->setValue(stored);
    m_showing = false;
    m_kept.insert(spin, stored);
}

void ZT_HW_Kept_Values::show(QComboBox *combo, int stored)
{
    watch(combo);
    m_showing = true;
    // An index outside the items selects nothing, while the stored one is kept below.
    combo->setCurrentIndex(stored >= 0 && stored < combo->count() ? stored : -1);
    m_showing = false;
    m_kept.insert(combo, stored);
}

int ZT_HW_Kept_Values::value(const QSpinBox *spin) const
{
    return m_kept.value(spin, spin->value());
}

int ZT_HW_Kept_Values::value(const QComboBox *combo) const
{
    return m_kept.value(combo, combo->currentIndex());
}
