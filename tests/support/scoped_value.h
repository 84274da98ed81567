// Sets a process-wide variable for one scope and puts its old value back.
#pragma once

#include <utility>

namespace tt {

template <class T>
class Scoped_Value {
public:
    Scoped_Value(T &variable, T value) : m_variable(variable), m_old(variable) { m_variable = std::move(value); }
    ~Scoped_Value() { m_variable = std::move(m_old); }
    Scoped_Value(const Scoped_Value &) = delete;
    Scoped_Value &operator=(const Scoped_Value &) = delete;

private:
    T &m_variable;
    T m_old;
};

} // namespace tt
