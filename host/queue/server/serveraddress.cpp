#include "host/queue/server/serveraddress.h"

#include "host/queue/queueerror.h"

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList schemes{u"postgresql"_s, u"postgres"_s};
const QString hostParameter = u"host"_s;

[[noreturn]] void fail(const QString &why)
{
    throw QueueUnreached(u"Queue:database: %1; give postgresql://user:password@host:port/name, or "
                         u"the path of a file"_s.arg(why));
}

void readParameter(ServerAddress &address, const QString &name, const QString &value)
{
    static const QStringList known{u"sslmode"_s, u"sslrootcert"_s, u"sslcert"_s, u"sslkey"_s,
        u"sslcrl"_s, u"ssl_min_protocol_version"_s};
    if (name == hostParameter)
        address.host = value;
    else if (known.contains(name))
        address.tls.insert(name, value);
    else
        fail(u"the parameter \"%1\" is unknown"_s.arg(name));
    // The driver takes it for the end of the value.
    if (value.contains(u';'))
        fail(u"the value of \"%1\" has a semicolon"_s.arg(name));
}

void check(const ServerAddress &address)
{
    if (address.host.isEmpty())
        fail(u"no host"_s);
    if (address.user.isEmpty())
        fail(u"no user"_s);
    if (address.database.isEmpty())
        fail(u"no name of a database"_s);
}

} // namespace

bool ServerAddress::isMeantBy(const QString &value)
{
    return value.contains(u"://"_s);
}

ServerAddress ServerAddress::read(const QString &value)
{
    const QUrl url(value.trimmed(), QUrl::StrictMode);
    // What is wrong is not said by the address itself: it may hold the password in a wrong place.
    if (!url.isValid() || url.hasFragment())
        fail(u"no valid address; write \"%\", \"/\", \"#\", \"?\" and \"@\" within a part as "
             u"%25, %2F, %23, %3F and %40"_s);
    if (!schemes.contains(url.scheme()))
        fail(u"addresses begin with postgresql://"_s);
    ServerAddress address;
    address.host = url.host();
    address.port = url.port(usualPort);
    address.user = url.userName(QUrl::FullyDecoded);
    address.password = url.password(QUrl::FullyDecoded);
    address.database = url.path(QUrl::FullyDecoded).mid(1);
    const auto parameters = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto &[name, text] : parameters)
        readParameter(address, name, text);
    check(address);
    return address;
}

QString ServerAddress::shown() const
{
    const bool needsBrackets = host.contains(u':');
    return u"postgresql://%1@%2:%3/%4"_s.arg(
        user, needsBrackets ? u'[' + host + u']' : host, QString::number(port), database);
}
