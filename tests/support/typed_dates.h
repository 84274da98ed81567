// A date or time field as a user types into it: the field's formats made
// all-numeric (German, for one scope), the digits that enter a value
// section by section, and the click or Ctrl+A before them.
#pragma once

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "support/user_edits.h"

namespace tt {

// Fields made in the scope show the German formats ("dd.MM.yy HH:mm"),
// every section a number as the digits of date_keys need.
class Scoped_German_Dates {
public:
    Scoped_German_Dates() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~Scoped_German_Dates() { QLocale::setDefault(m_old); }
    Scoped_German_Dates(const Scoped_German_Dates &) = delete;
    Scoped_German_Dates &operator=(const Scoped_German_Dates &) = delete;

private:
    QLocale m_old;
};

// The digits that enter value into the field, each section at its full
// width; empty when a section of its format is no number (a month or day
// name, AM/PM).
inline QString date_keys(const QDateTimeEdit *field, const QDateTime &value)
{
    const QString format = field->displayFormat();
    if (format.contains(QLatin1String("MMM")) || format.contains(QLatin1String("ddd")) ||
        format.contains(QLatin1String("ap"), Qt::CaseInsensitive))
        return QString();
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    QString keys;
    for (int i = 0; i < field->sectionCount(); ++i) {
        switch (field->sectionAt(i)) {
        case QDateTimeEdit::DaySection:
            keys += two(value.date().day());
            break;
        case QDateTimeEdit::MonthSection:
            keys += two(value.date().month());
            break;
        case QDateTimeEdit::YearSection:
            keys += format.contains(QLatin1String("yyyy")) ? QString::number(value.date().year())
                                                           : two(value.date().year() % 100);
            break;
        case QDateTimeEdit::HourSection:
            keys += two(value.time().hour());
            break;
        case QDateTimeEdit::MinuteSection:
            keys += two(value.time().minute());
            break;
        case QDateTimeEdit::SecondSection:
            keys += two(value.time().second());
            break;
        case QDateTimeEdit::MSecSection:
            keys += QStringLiteral("%1").arg(value.time().msec(), 3, 10, QLatin1Char('0'));
            break;
        default:
            return QString();
        }
    }
    return keys;
}

// value as the field shows it, the year with its century.
inline QString date_shown(const QDateTimeEdit *field, const QDateTime &value)
{
    QString format = field->displayFormat();
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return value.toString(format);
}

// The field's point where a click puts the caret at pos (-1, -1: none).
inline QPoint caret_point(QDateTimeEdit *field, int pos)
{
    auto *edit = field->findChild<QLineEdit *>();
    const int y = edit->height() / 2;
    for (int x = 0; x < edit->width(); ++x)
        if (edit->cursorPositionAt(QPoint(x, y)) == pos)
            return edit->mapTo(field, QPoint(x, y));
    return QPoint(-1, -1);
}

enum class Date_Start {
    click,      // a click into the middle of the field
    click_text, // a click before the text's first character
    select_all, // a click into the middle, then Ctrl+A
};

// The click into the field (and Ctrl+A), then the keys.
inline void type_date(QDateTimeEdit *field, Date_Start start, const QString &keys)
{
    if (start == Date_Start::click_text)
        click_at(field, caret_point(field, 0));
    else
        click(field);
    if (start == Date_Start::select_all)
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, keys);
}

} // namespace tt
