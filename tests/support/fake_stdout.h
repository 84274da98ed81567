// Captures what the process writes to standard output (trace lines) while
// the object lives, so tests can look for a trace line. On destruction the
// captured text is written to the real standard output.
#pragma once

#include <QByteArray>

namespace tt {

class Fake_Stdout {
public:
    Fake_Stdout();  // starts capturing
    ~Fake_Stdout(); // restores standard output
    Fake_Stdout(const Fake_Stdout &) = delete;
    Fake_Stdout &operator=(const Fake_Stdout &) = delete;
    // Everything written since the start (or the last clear).
    QByteArray text() const;
    int count(const QByteArray &needle) const;
    void clear();

private:
    int m_saved = -1;
    int m_fd = -1;
    QByteArray m_path;
    long m_offset = 0;
};

} // namespace tt
