#pragma once

#include "host/export.h"

#include <QMap>
#include <QString>

/// Where a shared queue is: "postgresql://user[:password]@host[:port]/name[?sslmode=…]".
///
/// The user, the password and the name may have parts in per cent notation. A parameter "host"
/// names the folder of a server's socket on this machine in place of a host.
struct POSHOST_EXPORT ServerAddress
{
    static constexpr int usualPort = 5432;

    QString host;
    int port = usualPort;
    QString database;
    QString user;
    QString password; ///< empty: the server wants none, or the user's password file has it
    QMap<QString, QString> tls; ///< "sslmode" and where certificates are, as libpq names them

    /// Whether a setting's value is such an address, and not the path of a file.
    [[nodiscard]] static bool isMeantBy(const QString &value);
    /// @throws QueueUnreached when it is none, or has what is unknown; the text has no password.
    [[nodiscard]] static ServerAddress read(const QString &value);

    /// Without the password: for people and logs.
    [[nodiscard]] QString shown() const;
    /// Whether the server is on this machine and reached through a file.
    [[nodiscard]] bool isSocket() const { return host.startsWith(u'/'); }
};
