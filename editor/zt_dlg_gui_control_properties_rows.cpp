/*
 * Each row class here turns a signal or mouse press of one editor into a signal that carries the
 * row itself, so a receiver can read m_row and know which parameter changed. Simple editors do
 * this in two steps: the Qt signal reaches a private slot, and the slot emits the row's own
 * signal. The colour and image rows have no inner editor and work from mouse presses instead. The
 * frame row combines several editors into one text and uses m_blocked to keep quiet while it is
 * being filled. The rows keep the Property_Row pointer but do not free it, so it must stay valid
 * while they use it.
 */
#include "editor/zt_dlg_gui_control_properties_rows.h"

#include <QColorDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QSpinBox>

#include "gui/framework/zt_gui_border_style.h"
#include "gui/framework/zt_gui_control.h"

namespace {

// The name goes into the style sheet unchanged, so it must be a colour that style sheets
// understand; red from QColor::name() gives "background-color: #ff0000".
QString row_swatch_style(const QString &name)
{
    return QStringLiteral("background-color: %1").arg(name);
}

QLabel *row_make_swatch(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    return l;
}

QLabel *row_make_icon(QWidget *parent, const QString &file, const QString &tooltip)
{
    auto *l = new QLabel(parent);
    l->setPixmap(QPixmap(file));
    // Together with the scaled contents this shrinks a larger picture to at most 24 x 24 instead
    // of cropping it.
    l->setMaximumSize(24, 24);
    l->setScaledContents(true);
    l->setToolTip(tooltip);
    return l;
}

} // namespace

CZT_Dlg_GUI_Control_Properties_Checkbox::CZT_Dlg_GUI_Control_Properties_Checkbox(const QString &text,
                                                                                 QWidget *parent, Property_Row *row)
    : QCheckBox(text, parent), m_row(row)
{
    // clicked comes from the user or from click(), not from setChecked(), so filling the box from
    // code reports nothing.
    connect(this, &QCheckBox::clicked, this, &CZT_Dlg_GUI_Control_Properties_Checkbox::slot_clicked);
}

void CZT_Dlg_GUI_Control_Properties_Checkbox::slot_clicked()
{
    emit clicked(this);
}

CZT_Dlg_GUI_Control_Properties_SpinBox::CZT_Dlg_GUI_Control_Properties_SpinBox(QWidget *parent, Property_Row *row)
    : QDoubleSpinBox(parent), m_row(row)
{
    // Unlike the check box, this also fires when setValue() changes the value from code. The row
    // has no guard of its own, so code that fills it must expect the signal.
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CZT_Dlg_GUI_Control_Properties_SpinBox::slot_valueChanged);
}

void CZT_Dlg_GUI_Control_Properties_SpinBox::slot_valueChanged(double)
{
    emit valueChanged(this);
}

CZT_Dlg_GUI_Control_Properties_ComboBox::CZT_Dlg_GUI_Control_Properties_ComboBox(QWidget *parent, Property_Row *row)
    : QComboBox(parent), m_row(row)
{
    // Changes made from code count too: adding the first entry to an empty box moves the index
    // from -1 to 0 and already emits.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CZT_Dlg_GUI_Control_Properties_ComboBox::slot_currentIndexChanged);
    connect(this, &QComboBox::editTextChanged, this, &CZT_Dlg_GUI_Control_Properties_ComboBox::slot_editTextChanged);
}

void CZT_Dlg_GUI_Control_Properties_ComboBox::slot_currentIndexChanged(int)
{
    emit currentIndexChanged(this);
}

void CZT_Dlg_GUI_Control_Properties_ComboBox::slot_editTextChanged(QString)
{
    emit editTextChanged(this);
}

CZT_Dlg_GUI_Control_Properties_LineEdit::CZT_Dlg_GUI_Control_Properties_LineEdit(QWidget *parent, Property_Row *row)
    : QLineEdit(parent), m_row(row)
{
    // Without an input mask, typing "12" into an empty field reports twice, first with "1" and
    // then with "12", so receivers see half-typed values.
    connect(this, &QLineEdit::textChanged, this, &CZT_Dlg_GUI_Control_Properties_LineEdit::slot_textChanged);
}

void CZT_Dlg_GUI_Control_Properties_LineEdit::slot_textChanged(QString)
{
    emit editingFinished(this);
}

void CZT_Dlg_GUI_Control_Properties_LineEdit::keyPressEvent(QKeyEvent *event)
{
    // The base class handles the key first, so the text is settled when editing_ended goes out.
    // Leaving the field after Return emits it again; receivers must cope with the repeat.
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit editing_ended(this);
}

void CZT_Dlg_GUI_Control_Properties_LineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Opening a popup such as the field's own context menu takes the focus for a moment, but the
    // edit goes on afterwards.
    if (event->reason() != Qt::PopupFocusReason)
        emit editing_ended(this);
}

CZT_Dlg_GUI_Control_Properties_Color::CZT_Dlg_GUI_Control_Properties_Color(QWidget *parent, Property_Row *row)
    : QFrame(parent), m_row(row)
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    m_swatch = row_make_swatch(this);
    lay->addWidget(m_swatch);
}

void CZT_Dlg_GUI_Control_Properties_Color::set_color_name(const QString &name)
{
    m_swatch->setStyleSheet(row_swatch_style(name));
}

void CZT_Dlg_GUI_Control_Properties_Color::mousePressEvent(QMouseEvent *event)
{
    (void)event;
    // Any mouse button counts, anywhere on the row: the swatch is a plain label that ignores
    // presses, so they arrive here as well.
    emit clicked(this);
}

CZT_Dlg_GUI_Control_Properties_Image::CZT_Dlg_GUI_Control_Properties_Image(QWidget *parent, Property_Row *row,
                                                                           const QString &tooltip)
    : QFrame(parent), m_row(row)
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    m_new = row_make_icon(this, QStringLiteral(":/images/icons/Neu.png"), tooltip);
    m_del = row_make_icon(this, QStringLiteral(":/images/icons/loeschen.png"), tooltip);
    lay->addWidget(m_new);
    lay->addWidget(m_del);
}

void CZT_Dlg_GUI_Control_Properties_Image::mousePressEvent(QMouseEvent *event)
{
    // The position and both geometries are in this frame's coordinates and compare directly. A
    // press beside the icons does nothing.
    if (m_new->geometry().contains(event->pos()))
        emit add_clicked(this);
    else if (m_del->geometry().contains(event->pos()))
        emit del_clicked(this);
}

CZT_Dlg_GUI_Control_Properties_Frame::CZT_Dlg_GUI_Control_Properties_Frame(QWidget *parent, Property_Row *row)
    : QFrame(parent), m_row(row)
{
    setFrameShape(QFrame::Box);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    const QString labels[] = {tr("Farbe"), tr("Breite"), tr("Links"), tr("Rechts"), tr("Oben"), tr("Unten")};
    for (int n = 0; n < 6; ++n)
        grid->addWidget(new QLabel(labels[n], this), n, 0);
    m_swatch = row_make_swatch(this);
    grid->addWidget(m_swatch, 0, 1);
    m_width = new QSpinBox(this);
    grid->addWidget(m_width, 1, 1);
    connect(m_width, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CZT_Dlg_GUI_Control_Properties_Frame::slot_changed);
    // Index n means left, right, top, bottom in that order, matching the captions in grid rows 2
    // to 5. Loading and frame_text() rely on the same order.
    for (int n = 0; n < 4; ++n) {
        m_sides[n] = new QCheckBox(this);
        grid->addWidget(m_sides[n], 2 + n, 1);
        connect(m_sides[n], &QCheckBox::clicked, this, &CZT_Dlg_GUI_Control_Properties_Frame::slot_clicked);
    }
}

void CZT_Dlg_GUI_Control_Properties_Frame::load_from_control(CZT_Gui_Control *control)
{
    // setValue() below fires slot_changed(); without the block, a half-loaded frame would be
    // reported as a user's change. The row always ends unblocked, even if set_blocked(true) was
    // called before.
    m_blocked = true;
    const Border_Style b = parse_border_style(control ? control->get_param(unsigned(m_row->param)) : QString(),
                                              control);
    m_width->setValue(b.m_width);
    m_sides[0]->setChecked(b.m_left != 0);
    m_sides[1]->setChecked(b.m_right != 0);
    m_sides[2]->setChecked(b.m_top != 0);
    m_sides[3]->setChecked(b.m_bottom != 0);
    m_color = b.m_color;
    m_swatch->setStyleSheet(row_swatch_style(m_color.name()));
    m_blocked = false;
}

QString CZT_Dlg_GUI_Control_Properties_Frame::frame_text() const
{
    // Width 2 with left and top ticked and red as the colour gives "2;1;0;1;0;#ff0000". A side is
    // written as 1 or 0, whatever non-zero number it was loaded from.
    return QStringLiteral("%1;%2;%3;%4;%5;%6")
        .arg(m_width->value())
        .arg(m_sides[0]->isChecked() ? 1 : 0)
        .arg(m_sides[1]->isChecked() ? 1 : 0)
        .arg(m_sides[2]->isChecked() ? 1 : 0)
        .arg(m_sides[3]->isChecked() ? 1 : 0)
        .arg(m_color.name());
}

void CZT_Dlg_GUI_Control_Properties_Frame::mousePressEvent(QMouseEvent *event)
{
    if (m_blocked || !m_swatch->geometry().contains(event->pos()))
        return;
    // The colour dialog runs its own event loop, in which this row may be destroyed. The guarded
    // pointer is then null, and no member may be touched; a cancelled dialog returns an invalid
    // colour.
    QPointer<CZT_Dlg_GUI_Control_Properties_Frame> alive(this);
    const QColor c = QColorDialog::getColor(m_color, this, tr("Farbe"), QColorDialog::DontUseNativeDialog);
    if (!alive || !c.isValid())
        return;
    m_color = c;
    m_swatch->setStyleSheet(row_swatch_style(m_color.name()));
    emit changed(this);
}

void CZT_Dlg_GUI_Control_Properties_Frame::slot_changed(int)
{
    if (!m_blocked)
        emit changed(this);
}

void CZT_Dlg_GUI_Control_Properties_Frame::slot_clicked()
{
    if (!m_blocked)
        emit changed(this);
}

CZT_Dlg_GUI_Control_Properties_Button::CZT_Dlg_GUI_Control_Properties_Button(const QString &text, QWidget *parent,
                                                                             Property_Row *row)
    : QToolButton(parent), m_row(row)
{
    setText(text);
    // The signal must be named through QToolButton: this class's own clicked hides it, and
    // connecting that one would make the slot trigger itself without end.
    connect(this, &QToolButton::clicked, this, &CZT_Dlg_GUI_Control_Properties_Button::slot_clicked);
}

void CZT_Dlg_GUI_Control_Properties_Button::slot_clicked()
{
    emit clicked(this);
}
