// What is hidden in an archive for support, and what stays readable.

#include "host/config/config.h"
#include "tests/support/hostfixture.h"
#include "till/support/secrets.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using till::support::Secrets;

namespace {

class SecretsTest : public HostFixture, public testing::Test
{
public:
    static void givenSetting(const QString &key, const QString &value)
    {
        Singleton<Config>::instance()->set(key, value);
    }
    static QString base64(const QByteArray &text) { return QString::fromLatin1(text.toBase64()); }
};

struct Line
{
    QByteArray setting;
    QByteArray masked;
};

TEST_F(SecretsTest, SettingsAreMaskedByTheirNames)
{
    const QList<Line> rows{
        {"password=secret", "password=********"},
        {"Password = \"se=cret\"", "Password = ********"},
        {"#password=yesterday", "#password=********"},
        {"#[old] password = x", "#[old] password = ********"},
        {"  ; sslPassword=x", "  ; sslPassword=********"},
        {"apiToken=abc", "apiToken=********"},
        {"password=@file:/etc/korvel/password", "password=@file:/etc/korvel/password"},
        {"password=", "password="},
        {"user=till", "user=till"},
        {"# the password is in a file", "# the password is in a file"},
        {"database=postgresql://till:s3@host/queue", "database=postgresql://********@host/queue"},
        {"database=postgresql://host/queue?user=a&password=s3&x=1",
            "database=postgresql://host/queue?user=a&password=********&x=1"},
        {"proxy=http://me:pw@proxy:3128", "proxy=http://********@proxy:3128"},
        {"url=https://service.example/", "url=https://service.example/"},
        {"[Section]", "[Section]"},
    };
    for (const Line &row : rows) {
        SCOPED_TRACE(row.setting.constData());
        EXPECT_EQ(Secrets().maskedSettings(row.setting), row.masked);
        EXPECT_EQ(Secrets().maskedSettings("a=1\n" + row.setting + "\nb=2\n"),
            "a=1\n" + row.masked + "\nb=2\n");
    }
}

TEST_F(SecretsTest, KnownSecretsAreMaskedWhereverTheyStand)
{
    givenSetting(u"KorvelLoyaltyOnline:user"_s, u"till"_s);
    givenSetting(u"KorvelLoyaltyOnline:password"_s, u"pass/word"_s);
    givenSetting(u"Queue:database"_s, u"postgresql://till:d%2Fb%2Fsecret@host/queue"_s);
    Secrets secrets;
    secrets.learnConfiguration();
    for (const QString &secret : {u"pass/word"_s, base64("pass/word"), base64("till:pass/word"),
             u"pass%2Fword"_s, u"d/b/secret"_s, u"d%2Fb%2Fsecret"_s}) {
        SCOPED_TRACE(qPrintable(secret));
        EXPECT_EQ(secrets.masked(u"x %1 y"_s.arg(secret)), u"x ******** y"_s);
    }
}

TEST_F(SecretsTest, CredentialsOfYesterdayAreLearntFromMessages)
{
    QueueMessage message;
    message.headers = {{u"Authorization"_s, u"Basic "_s + base64("till:former")},
        {u"Content-Type"_s, u"text/xml"_s}};
    message.url = u"http://me:inaddress@host/"_s;
    message.body = "<a><VerificationCode>4829</VerificationCode><Sum>14829.00</Sum></a>";
    Secrets secrets;
    secrets.learnMessage(message);
    EXPECT_EQ(secrets.masked(u"former inaddress"_s), u"******** ********"_s);
    const QueueMessage masked = secrets.masked(message);
    EXPECT_EQ(masked.headers.value(u"Authorization"_s), u"********"_s);
    EXPECT_EQ(masked.headers.value(u"Content-Type"_s), u"text/xml"_s);
    EXPECT_EQ(masked.url, u"http://********@host/"_s);
    EXPECT_EQ(
        masked.body, "<a><VerificationCode>********</VerificationCode><Sum>14829.00</Sum></a>");
    EXPECT_EQ(secrets.masked(u"code 4829, sum 4829.50 and 14829"_s),
        u"code ********, sum 4829.50 and 14829"_s);
}

TEST_F(SecretsTest, DocumentsKeepTheirShape)
{
    const QByteArray document = R"({"number": "4829", "sum": 4829, "pluginData":
        {"KorvelLoyaltyOnline": {"verificationCode": "4829", "offlineMode": true}}})";
    Secrets secrets;
    secrets.learnDocument(document);
    const auto masked = secrets.maskedJson(document);
    EXPECT_TRUE(masked.contains("\"verificationCode\": \"********\"")) << masked.data();
    EXPECT_TRUE(masked.contains("\"sum\": 4829")) << masked.data();
    EXPECT_TRUE(masked.contains("\"offlineMode\": true")) << masked.data();
}

TEST_F(SecretsTest, ALineOfTheJournalStaysALine)
{
    Secrets secrets;
    EXPECT_EQ(secrets.maskedJson(R"({"kind":"event","password":"x"})"),
        R"({"kind":"event","password":"********"})");
    EXPECT_EQ(secrets.maskedJson("{\"torn\": \"http://a:b@c/"), "{\"torn\": \"http://********@c/");
}

TEST_F(SecretsTest, HeadersInALogAreMasked)
{
    EXPECT_EQ(Secrets().masked(u"sent Authorization: Basic c2VjcmV0 to host"_s),
        u"sent Authorization: ******** to host"_s);
}

TEST_F(SecretsTest, WhatIsShortIsNotLookedFor)
{
    givenSetting(u"KorvelLoyaltyOnline:password"_s, u"abc"_s);
    Secrets secrets;
    secrets.learnConfiguration();
    EXPECT_EQ(secrets.masked(u"abcdef"_s), u"abcdef"_s);
}

} // namespace
