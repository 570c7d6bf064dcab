// The archive as a whole: nobody finds a secret in it, and it is written even where much is broken.

#include "host/config/config.h"
#include "host/queue/messagestore.h"
#include "host/storage/storageerror.h"
#include "tests/support/hostfixture.h"
#include "till/core/cannotdo.h"
#include "till/support/archive.h"
#include "till/support/bundle.h"
#include "till/transcript/json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using till::support::BundleRequest;

namespace {

constexpr qint64 plenty = 64 * 1024 * 1024;

const QByteArray password = "Zaq1-planted/password";
const QByteArray databasePassword = "planted%2Fdatabase";
const QByteArray formerPassword = "planted-former";
const QByteArray code = "73519";

QByteArray credentials(const QByteArray &secret)
{
    const QByteArray plain = "till:" + secret;
    return plain.toBase64();
}

class BundleTest : public HostFixture, public testing::Test
{
public:
    BundleTest()
    {
        m_request.configFile = path(u"till.ini"_s);
        m_request.stateFolder = path(u"state"_s);
        m_request.file = path(u"support.tar.gz"_s);
        m_request.programVersion = u"korvel-till 1.2.3"_s;
        givenFile(u"till.ini"_s,
            "[KorvelLoyaltyOnline]\nuser=till\npassword=@file:secret.txt\n#password="
                + formerPassword + "\n[Queue]\n");
        givenFile(u"till.ini.d/10-queue.ini"_s,
            "[RestClient]\nproxy=http://me:planted-proxy@proxy:1\nclientKey=key.pem\n");
        givenFile(u"secret.txt"_s, password + "\n");
        givenFile(u"key.pem"_s, "planted-key");
        givenState();
    }

    [[nodiscard]] QString path(const QString &name) const { return m_folder.filePath(name); }
    void givenFile(const QString &name, const QByteArray &contents) const
    {
        QFile file(path(name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    void givenState() const
    {
        givenFile(u"state/journal.jsonl"_s,
            R"({"kind":"event","text":")" + password
                + "\"}\n"
                  R"({"kind":"exchange","operation":"balance"})"
                  "\n"
                  "{\"torn\": \""
                + password);
        givenFile(u"state/document.json"_s,
            R"({"number":"3","pluginData":{"KorvelLoyaltyOnline":{"verificationCode":")" + code
                + "\"}}}");
        givenFile(u"state/closed/1.json"_s, R"({"number":"1"})");
        givenFile(u"state/closed/2.json"_s, R"({"number":"2"})");
        givenFile(u"state/log/korvel.log"_s,
            "2026-01-01 10:00:00,000 INFO  x - Authorization: Basic " + credentials(password)
                + "\n2026-01-01 10:00:00,000 INFO  x - code " + code + " and " + password.toBase64()
                + "\n");
        givenFile(u"state/history"_s, "answer text " + code + "\n");
        givenFile(u"state/receipts/2026-01-01.txt"_s, "receipt\n");
        MessageStore(path(u"state/queue/queue.sqlite"_s)).append(message());
    }
    static QueueMessage message()
    {
        QueueMessage message;
        message.id = u"a1"_s;
        message.queue = u"korvelloyaltyonline"_s;
        message.headers = {
            {u"Authorization"_s, u"Basic "_s + QString::fromLatin1(credentials(formerPassword))}};
        message.body = "<a><VerificationCode>" + code + "</VerificationCode></a>";
        message.enqueued = QDateTime::currentDateTimeUtc();
        return message;
    }
    QMap<QString, QByteArray> whenBundled()
    {
        problems = till::support::writeBundle(m_request);
        QMap<QString, QByteArray> files;
        for (const auto &entry : till::support::archive::unpacked(m_request.file, plenty))
            files.insert(entry.name, entry.contents);
        return files;
    }
    static till::Json object(const QByteArray &text)
    {
        return till::Json::parse(text.toStdString());
    }
    BundleRequest &request() { return m_request; }

    QStringList problems;

private:
    QTemporaryDir m_folder;
    BundleRequest m_request;
};

TEST_F(BundleTest, HasWhatSupportNeeds)
{
    const auto files = whenBundled();
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
    EXPECT_EQ(files.keys(),
        (QStringList{u"exchanges.json"_s, u"manifest.json"_s, u"queue/messages.json"_s,
            u"queue/status.json"_s, u"settings/till.ini"_s, u"settings/till.ini.d/10-queue.ini"_s,
            u"state/closed/1.json"_s, u"state/closed/2.json"_s, u"state/document.json"_s,
            u"state/journal.jsonl"_s, u"state/log/korvel.log"_s, u"versions.json"_s}));
    EXPECT_EQ(object(files.value(u"versions.json"_s)).at("program"), "korvel-till 1.2.3");
    EXPECT_EQ(object(files.value(u"queue/status.json"_s)).at("counts").at("pending"), 1);
    EXPECT_EQ(object(files.value(u"queue/messages.json"_s)).at(0).at("id"), "a1");
    EXPECT_EQ(object(files.value(u"exchanges.json"_s)).at(0).at("operation"), "balance");
    EXPECT_EQ(object(files.value(u"manifest.json"_s)).at("files").size(), 11U);
    EXPECT_TRUE(files.value(u"settings/till.ini"_s).contains("password=@file:secret.txt"));
}

TEST_F(BundleTest, SettingsAreNamedWhereverTheyAreCalledFrom)
{
    const QString folder = QFileInfo(request().configFile).dir().dirName();
    const QString former = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path(u"state"_s)));
    request().configFile = u"../../%1/till.ini"_s.arg(folder);
    const auto files = whenBundled();
    ASSERT_TRUE(QDir::setCurrent(former));
    EXPECT_TRUE(files.contains(u"settings/till.ini"_s));
    EXPECT_TRUE(files.contains(u"settings/till.ini.d/10-queue.ini"_s));
}

TEST_F(BundleTest, NobodyFindsASecretInIt)
{
    givenFile(u"till.ini.d/20-database.ini"_s,
        "[Queue]\ndatabase=postgresql://till:" + databasePassword + "@127.0.0.1:1/queue\n");
    const QByteArrayList planted{password, password.toBase64(), credentials(password),
        databasePassword, "planted/database", formerPassword, credentials(formerPassword), code,
        "planted-proxy", "planted-key"};
    QByteArray everything;
    const auto files = whenBundled();
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        everything += file.key().toUtf8() + '\n' + *file;
    for (const QByteArray &secret : planted)
        EXPECT_FALSE(everything.contains(secret)) << secret.data() << '\n' << everything.data();
    EXPECT_TRUE(everything.contains("********"));
}

TEST_F(BundleTest, IsForItsOwnerOnlyAndLeavesNothingBesideIt)
{
    whenBundled();
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFileInfo(request().file).permissions() & others);
    EXPECT_EQ(QDir(path(u"."_s)).entryList({u"support*"_s}, QDir::Files),
        QStringList{u"support.tar.gz"_s});
}

TEST_F(BundleTest, AFileThatIsThereStaysAsItIs)
{
    givenFile(u"support.tar.gz"_s, "mine");
    EXPECT_THROW(till::support::writeBundle(request()), till::CannotDo);
    EXPECT_EQ(QFileInfo(request().file).size(), 4);
}

TEST_F(BundleTest, WhatCannotBeWrittenIsAnError)
{
    request().file = path(u"missing/support.tar.gz"_s);
    EXPECT_THROW(till::support::writeBundle(request()), StorageError);
}

TEST_F(BundleTest, TheNewestIsTakenFirst)
{
    const QByteArray large = R"({"number":")" + QByteArray(6000, 'x') + "\"}";
    for (int number = 1; number <= 4; ++number)
        givenFile(u"state/closed/%1.json"_s.arg(number), large);
    request().mostBytes = 20000;
    const auto files = whenBundled();
    EXPECT_TRUE(files.contains(u"state/closed/4.json"_s));
    EXPECT_FALSE(files.contains(u"state/closed/1.json"_s));
    const auto manifest = object(files.value(u"manifest.json"_s));
    EXPECT_EQ(manifest.at("leftOut").back().at("name"), "state/closed/1.json");
}

TEST_F(BundleTest, OfALongJournalTheEndIsTaken)
{
    const QByteArray last = R"({"kind":"event","number":"last"})"
                            "\n";
    givenFile(u"state/journal.jsonl"_s,
        QByteArray(R"({"kind":"event","number":"some"})"
                   "\n")
                .repeated(500)
            + last);
    request().mostBytes = 20000;
    const auto files = whenBundled();
    const QByteArray journal = files.value(u"state/journal.jsonl"_s);
    EXPECT_TRUE(journal.endsWith(last)) << journal.right(100).data();
    EXPECT_TRUE(journal.startsWith("{\"kind\"")) << journal.left(100).data();
    EXPECT_LE(journal.size(), 5000);
    EXPECT_GT(journal.size(), 4900);
    const auto leftOut = object(files.value(u"manifest.json"_s)).at("leftOut");
    ASSERT_FALSE(leftOut.empty());
    EXPECT_EQ(leftOut.at(0).at("name"), "state/journal.jsonl");
    EXPECT_EQ(leftOut.at(0).at("bytes").get<qsizetype>() + journal.size(), 501 * last.size());
}

TEST_F(BundleTest, BrokenSettingsAreInIt)
{
    givenFile(u"till.ini"_s, "this is no setting\npassword=planted-broken\n");
    const auto files = whenBundled();
    EXPECT_EQ(problems.size(), 1);
    EXPECT_EQ(files.value(u"settings/till.ini"_s), "this is no setting\npassword=********\n");
    EXPECT_EQ(object(files.value(u"manifest.json"_s)).at("problems").size(), 1U);
}

TEST_F(BundleTest, OfSettingsThatNeverEndTheBeginningIsInIt)
{
    const qsizetype mebibyte = 1024 * 1024;
    const QByteArray begun = "[Till]\nname=";
    givenFile(u"till.ini"_s, begun + QByteArray(2 * mebibyte, 'x'));
    const auto files = whenBundled();
    EXPECT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.value(0).contains(u"till.ini"_s)) << qPrintable(problems.value(0));
    EXPECT_EQ(
        files.value(u"settings/till.ini"_s), begun + QByteArray(mebibyte - begun.size(), 'x'));
}

TEST_F(BundleTest, WithoutAStateFolderTheRestIsTold)
{
    request().stateFolder = path(u"nowhere"_s);
    const auto files = whenBundled();
    EXPECT_EQ(problems.size(), 1);
    EXPECT_TRUE(files.contains(u"settings/till.ini"_s));
    EXPECT_FALSE(QDir(path(u"nowhere"_s)).exists());
}

TEST_F(BundleTest, ABrokenQueueIsAProblemAndNoEnd)
{
    givenFile(u"state/queue/queue.sqlite"_s, "this is no database");
    const auto files = whenBundled();
    EXPECT_FALSE(problems.isEmpty());
    EXPECT_TRUE(files.contains(u"state/journal.jsonl"_s));
}

} // namespace
