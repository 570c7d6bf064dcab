#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace emulator {

/// The upstream cannot be used; `what()` is one line without its credentials.
class UpstreamError : public std::runtime_error
{
public:
    explicit UpstreamError(const QString &message)
        : std::runtime_error(message.toStdString())
    { }
};

/// Where the real service is. User and password of the URL are kept apart from it, so that nothing
/// that is shown or written can hold them.
class UpstreamAddress
{
public:
    /// Reads "https://user:password@service.example/loyalty?shop=5". Throws UpstreamError for
    /// what is no http or https URL, or has a fragment.
    static UpstreamAddress parse(const QString &text);

    /// The URL for a request of this path and query ("/", "/soap?wsdl"): both are appended to the
    /// upstream's own, where "/" adds nothing.
    QByteArray urlFor(const QString &target) const;

    /// "Basic …" of the URL's user and password; empty when it has none.
    QByteArray authorization() const { return m_authorization; }

private:
    QByteArray m_base; ///< without user, password and query
    QByteArray m_query;
    QByteArray m_authorization;
};

} // namespace emulator
