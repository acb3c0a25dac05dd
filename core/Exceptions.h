#pragma once
// The error types the controls and programs raise. Every error carries a
// message that is meant for the user and is shown as it stands.

#include "core/DisplayControlsCoreExport.h"
#include <QByteArray>
#include <QString>
#include <exception>

/// Base of all errors raised by this library.
class DISPLAYCONTROLSCORE_EXPORT Exception : public std::exception
{
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString &Message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

/// A value could not be converted or assigned: text that is not a number,
/// or an object that cannot be assigned to another.
class DISPLAYCONTROLSCORE_EXPORT EConvertError : public Exception
{
public:
    using Exception::Exception;
};
