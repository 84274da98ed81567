// A paint device that counts what is painted on it: bounds on a paint's
// work that no machine's load changes. A loop over a hostile range paints
// its steps one by one, a hostile text its characters, a hostile width its
// pen, so each shows in the counts.
#pragma once

#include <QPaintDevice>
#include <QSize>
#include <QStringList>
#include <memory>

class QWidget;

namespace tt {

class Paint_Counter : public QPaintDevice {
public:
    explicit Paint_Counter(QSize size);
    ~Paint_Counter() override;
    QPaintEngine *paintEngine() const override;

    // Each line, rectangle, point, polygon corner and path element, each
    // ellipse, text item and picture.
    qint64 work() const;
    // The characters of the text items.
    qint64 characters() const;
    // The texts of the text items, in order.
    QStringList texts() const;
    // The widest pen a line or outline was drawn with, in device pixels;
    // 0 when none was.
    double widest_pen() const;

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    class Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};

// The counts of one paint.
struct Paint_Work {
    qint64 work = 0;
    qint64 characters = 0;
    double widest_pen = 0;
};

// What one render of the widget paints.
Paint_Work paint_work(QWidget *w);

} // namespace tt
