// A process-wide recursive lock.
#pragma once

#include <memory>
#include <mutex>

class ZT_Critical_Section {
public:
    // Replaces a mutex that already exists, so it must not run while a thread holds or waits for
    // the lock.
    void init() { m_mutex = std::make_unique<std::recursive_mutex>(); }
    void enter()
    {
        if (!m_mutex)
            init();
        m_mutex->lock();
    }
    void leave()
    {
        if (m_mutex)
            m_mutex->unlock();
    }

private:
    std::unique_ptr<std::recursive_mutex> m_mutex;
};
