#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A failure of the settings store or of the font and colour text. message() is the exact text
// that the user sees in an error box; callers catch the error, show the message and go on.
class SettingsError : public std::exception {
public:
    // details names the settings file and the system's reason when the file was at fault.
    explicit SettingsError(QString message, QString details = {})
        : m_message(std::move(message)), m_details(std::move(details)), m_what(m_message.toUtf8())
    {
    }

    const QString &message() const noexcept { return m_message; }
    const QString &details() const noexcept { return m_details; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QString m_details;
    QByteArray m_what;
};
