#include "host/queue/server/serveraddress.h"

#include "host/queue/queueerror.h"

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList schemes{u"postgresql"_s, u"postgres"_s};
const QString hostParameter = u"host"_s;

[[noreturn]] void fail(const tr::Tr &why)
{
    throw QueueUnreached(tr::Tr(u"queueAddressWrong"_s,
        u"Queue:database: %1; укажите postgresql://user:password@host:port/name или путь к файлу"_s)
                             .arg(why));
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
        fail(tr::Tr(u"queueAddressParameter"_s, u"неизвестный параметр «%1»"_s).arg(name));
    // The driver takes it for the end of the value.
    if (value.contains(u';'))
        fail(tr::Tr(u"queueAddressSemicolon"_s, u"в значении «%1» есть точка с запятой"_s)
                 .arg(name));
}

void check(const ServerAddress &address)
{
    if (address.host.isEmpty())
        fail({u"queueAddressHost"_s, u"не указан сервер"_s});
    if (address.user.isEmpty())
        fail({u"queueAddressUser"_s, u"не указан пользователь"_s});
    if (address.database.isEmpty())
        fail({u"queueAddressDatabase"_s, u"не указано имя базы данных"_s});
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
        fail(tr::Tr(u"queueAddressInvalid"_s,
            u"адрес неверен; знаки «%», «/», «#», «?» и «@» внутри части адреса пишутся как %1"_s)
                 .arg(u"%25, %2F, %23, %3F, %40"_s));
    if (!schemes.contains(url.scheme()))
        fail({u"queueAddressScheme"_s, u"адрес начинается с postgresql://"_s});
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
