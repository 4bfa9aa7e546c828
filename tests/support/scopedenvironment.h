#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Sets an environment variable (a null value unsets it) for as long as it lives, and gives the
// variable back its earlier state afterwards, so that one test case's environment never leaks into
// the next.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name), m_old(qgetenv(name)), m_was(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ScopedEnvironment(const char *name, const QString &value)
        : ScopedEnvironment(name, value.isNull() ? QByteArray() : value.toLocal8Bit())
    {
    }
    ScopedEnvironment(const char *name, const char *value) : ScopedEnvironment(name, QByteArray(value)) {}
    ~ScopedEnvironment()
    {
        if (m_was)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    QByteArray m_old;
    bool m_was;
};
