// The address of a shared queue: what is taken from it, and what is no address.

#include "host/queue/server/serveraddress.h"
#include "host/storage/storageerror.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString errorOf(const QString &value)
{
    try {
        static_cast<void>(ServerAddress::read(value));
    } catch (const StorageError &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

TEST(ServerAddressTest, PathsAreNone)
{
    EXPECT_FALSE(ServerAddress::isMeantBy(u"/var/lib/queue.sqlite"_s));
    EXPECT_FALSE(ServerAddress::isMeantBy({}));
    EXPECT_TRUE(ServerAddress::isMeantBy(u"postgresql://till@shop/queue"_s));
}

TEST(ServerAddressTest, AllParts)
{
    const auto address = ServerAddress::read(
        u"postgresql://till:p%40ss%2Fword@shop.example:5433/queue?sslmode=verify-full"
        u"&sslrootcert=/etc/shop%20ca.pem"_s);
    EXPECT_EQ(address.host, u"shop.example"_s);
    EXPECT_EQ(address.port, 5433);
    EXPECT_EQ(address.user, u"till"_s);
    EXPECT_EQ(address.password, u"p@ss/word"_s);
    EXPECT_EQ(address.database, u"queue"_s);
    EXPECT_EQ(address.tls,
        (QMap<QString, QString>{
            {u"sslmode"_s, u"verify-full"_s}, {u"sslrootcert"_s, u"/etc/shop ca.pem"_s}}));
    EXPECT_FALSE(address.isSocket());
}

TEST(ServerAddressTest, UsualPortAndNoPassword)
{
    const auto address = ServerAddress::read(u" postgres://till@shop/queue\n"_s);
    EXPECT_EQ(address.port, 5432);
    EXPECT_TRUE(address.password.isEmpty());
}

TEST(ServerAddressTest, FolderOfASocket)
{
    const auto address = ServerAddress::read(u"postgresql://till@/queue?host=/run/postgresql"_s);
    EXPECT_EQ(address.host, u"/run/postgresql"_s);
    EXPECT_TRUE(address.isSocket());
}

TEST(ServerAddressTest, ShownWithoutThePassword)
{
    EXPECT_EQ(
        ServerAddress::read(u"postgresql://till:secret@[::1]/queue?sslmode=require"_s).shown(),
        u"postgresql://till@[::1]:5432/queue"_s);
}

struct WrongCase
{
    const char *value;
    const char *said;
};

class WrongAddressTest : public testing::TestWithParam<WrongCase>
{ };

TEST_P(WrongAddressTest, IsSaidInOneLineWithoutThePassword)
{
    const QString error = errorOf(QString::fromUtf8(GetParam().value));
    EXPECT_TRUE(error.startsWith(u"Queue:database: "_s));
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().said))) << error.toStdString();
    EXPECT_FALSE(error.contains(u'\n'));
    EXPECT_FALSE(error.contains(u"secret"_s));
}

INSTANTIATE_TEST_SUITE_P(Addresses, WrongAddressTest,
    testing::Values(WrongCase{"mysql://till:secret@shop/queue", "начинается с postgresql://"},
        WrongCase{"postgresql:///queue", "не указан сервер"},
        WrongCase{"postgresql://:secret@shop/queue", "не указан пользователь"},
        WrongCase{"postgresql://till:secret@shop", "не указано имя базы данных"},
        WrongCase{"postgresql://till:secret@shop/", "не указано имя базы данных"},
        WrongCase{"postgresql://till:secret@shop:port/queue", "адрес неверен"},
        WrongCase{"postgresql://till:sec#secret@shop/queue", "адрес неверен"},
        WrongCase{
            "postgresql://till:secret@shop/queue?options=-c", "неизвестный параметр «options»"},
        WrongCase{"postgresql://till:secret@shop/queue?sslkey=a;b", "точка с запятой"}));

} // namespace
