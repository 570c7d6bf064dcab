// `korvel-till accept` as a program.

#include "tests/emulator/support/certificate.h"
#include "tests/emulator/support/httpclient.h"
#include "tests/emulator/support/serviceprocess.h"
#include "tests/till/accept/message.h"
#include "tests/till/accept/wrongservice.h"
#include "tests/till/program/programfixture.h"

#include <QFile>

#include <csignal>
#include <future>

using namespace Qt::StringLiterals;

namespace {

const QStringList usualData{u"--card"_s, u"2900000000017"_s, u"--unknown-card"_s, u"2999"_s,
    u"--coupon"_s, u"9900000000018"_s, u"--code"_s, u"4829"_s};

class AcceptProgramTest : public ProgramFixture
{
public:
    void whenAsked(const QStringList &words) { whenStarted(QStringList{u"accept"_s} + words); }
    [[nodiscard]] QString text() const { return QString::fromUtf8(output); }
};

class AcceptServiceTest : public AcceptProgramTest
{
public:
    void whenAccepted(const QStringList &words = {})
    {
        whenAsked(QStringList{u"--url"_s, service.url()} + usualData + words);
    }
    [[nodiscard]] double balance() const
    {
        const auto answer = emulator::httpGet(service.api("cards/2900000000017"));
        return nlohmann::json::parse(answer.body.toStdString())["balance"];
    }

    emulator::ServiceProcess service;
};

TEST_F(AcceptServiceTest, ASoundServicePasses)
{
    whenAccepted();
    EXPECT_EQ(status, 0) << output.constData();
    EXPECT_EQ(errors, "");
    EXPECT_TRUE(
        text().contains(u"\n  passed       soft.taken            a calculation is answered"));
    EXPECT_TRUE(
        text().contains(u"registration: a cheque is registered\n  not offered (needs --write)\n"));
    EXPECT_TRUE(text().contains(u"nothing was booked\n"));
    EXPECT_TRUE(text().contains(u"failed: 0"));
}

TEST_F(AcceptServiceTest, ASoundServicePassesWithWriting)
{
    whenAccepted({u"--write"_s});
    EXPECT_EQ(status, 0) << output.constData();
    EXPECT_EQ(errors, "");
    EXPECT_TRUE(text().contains(u"\na repeated registration: answers as before, counted once\n"));
    EXPECT_TRUE(text().contains(
        u"booked: 11, taken back: 11; balance of the card before: 500.00, after: 500.00\n"));
    EXPECT_EQ(balance(), 500);
}

TEST_F(AcceptServiceTest, TheReportAsData)
{
    whenAccepted({u"--write"_s, u"--json"_s, u"--only"_s, u"repeat"_s, u"--only"_s, u"balance"_s});
    EXPECT_EQ(status, 0);
    const auto report = nlohmann::json::parse(output.toStdString());
    EXPECT_EQ(report["findings"]["repeatedRegistration"]["case"], "asBefore");
    EXPECT_EQ(report["flows"].size(), 2U);
    EXPECT_EQ(report["flows"][0]["flow"], "balance");
    EXPECT_EQ(report["flows"][0]["rules"][0]["rule"], "answer.comes");
    EXPECT_EQ(report["flows"][0]["rules"][0]["result"], "passed");
    EXPECT_EQ(report["failed"], 0);
    EXPECT_EQ(report["notOffered"], 1);
    EXPECT_EQ(report["booked"], report["takenBack"]);
    EXPECT_EQ(report["leftOver"].size(), 0U);
    EXPECT_EQ(report["balanceBefore"], "500.00");
    EXPECT_EQ(report["balanceAfter"], "500.00");
    EXPECT_EQ(report["stopped"], false);
}

TEST_F(AcceptServiceTest, ACrashLeavesNoCoreWithThePassword)
{
    const QString limits = path(u"limits"_s);
    whenAccepted({u"--write"_s, u"--only"_s, u"code"_s, u"--code-command"_s,
        u"ulimit -Hc > %1; echo 4829"_s.arg(limits)});
    EXPECT_EQ(status, 0) << errors.constData();
    QFile file(limits);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "0\n");
}

TEST_F(AcceptServiceTest, SpeaksRussianWhereTheTillDoes)
{
    whenAsked(
        QStringList{u"--config"_s,
            givenFile(u"russian.ini"_s,
                "[Till]\nlanguage=ru\n[KorvelLoyaltyOnline]\nurl=" + service.url().toUtf8() + '\n')}
        + usualData);
    EXPECT_EQ(status, 0) << errors.constData();
    EXPECT_TRUE(
        text().contains(u"выполнено        soft.taken            расчёт чека проходит успешно\n"));
    EXPECT_TRUE(text().contains(u"  не предлагается (нужен --write)\n"));
}

TEST_F(AcceptServiceTest, AFailureShowsWhatWasExpectedWhatCameAndTheExchange)
{
    const WrongService wrong(QUrl(service.url()), [](const QByteArray &request, const auto &ask) {
        HttpMessage answer = ask(request);
        if (message::isBalance(request))
            answer.body = message::with(answer.body, "CardNumber", "2900000000024");
        return answer;
    });
    const QStringList words{u"--url"_s, wrong.url().toString(), u"--only"_s, u"balance"_s,
        u"--card"_s, u"2900000000017"_s, u"--user"_s, u"till"_s, u"--password-file"_s,
        givenFile(u"password"_s, "a secret\n")};
    whenAsked(words);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(text().contains(u"\n  FAILED       balance.card "));
    EXPECT_TRUE(text().contains(u"      expected: first.CardNumber = card = 2900000000017\n"
                                "      got: 2900000000024\n"
                                "      request: first\n"));
    EXPECT_TRUE(text().contains(u"<CardNumber>2900000000017</CardNumber>\n"));
    EXPECT_TRUE(text().contains(u"<CardNumber>2900000000024</CardNumber>\n"));
    whenAsked(words + QStringList{u"--json"_s});
    const auto failed = nlohmann::json::parse(output.toStdString())["flows"][0]["rules"][7];
    EXPECT_EQ(failed["rule"], "balance.card");
    EXPECT_EQ(failed["failures"][0]["got"], "2900000000024");
    EXPECT_EQ(failed["failures"][0]["step"], "first");
    for (const char *secret : {"secret", "Authorization", "Basic", "dGlsbDph"})
        EXPECT_FALSE(output.contains(secret)) << secret;
}

TEST_F(AcceptServiceTest, WhatIsLeftIsSaidLoudly)
{
    const WrongService keeping(QUrl(service.url()), [](const QByteArray &request, const auto &ask) {
        return message::isRollback(request) || message::isReturn(request) ? HttpMessage{{}, 503}
                                                                          : ask(request);
    });
    whenAsked(QStringList{u"--url"_s, keeping.url().toString(), u"--write"_s, u"--only"_s,
                  u"registration"_s}
        + usualData);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(errors.contains("korvel-till: NOT TAKEN BACK: Sale, cheque 1"))
        << errors.constData();
    EXPECT_TRUE(errors.contains("card 2900000000017, transaction 0000000001: "));
    EXPECT_TRUE(errors.contains(
        "korvel-till: THE BALANCE HAS CHANGED: card 2900000000017 had 500.00, and has 5"));
}

TEST_F(AcceptServiceTest, AnInterruptTakesBackWhatWasBooked)
{
    std::promise<qint64> started;
    auto program = started.get_future().share();
    const WrongService relay(
        QUrl(service.url()), [program](const QByteArray &request, const auto &ask) {
            if (message::isFiscal(request))
                ::kill(static_cast<pid_t>(program.get()), SIGINT);
            return ask(request);
        });
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(path(u"."_s));
    process.start(QStringLiteral(TILL_PROGRAM),
        QStringList{u"accept"_s, u"--write"_s, u"--url"_s, relay.url().toString()} + usualData);
    ASSERT_TRUE(process.waitForStarted());
    started.set_value(process.processId());
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("the acceptance was stopped"));
    EXPECT_TRUE(process.readAllStandardOutput().contains("booked: 1, taken back: 1"));
    EXPECT_EQ(balance(), 500);
}

class AcceptCredentialsTest : public AcceptProgramTest
{
public:
    void whenAcceptedWith(const QStringList &words)
    {
        whenAsked(QStringList{u"--card"_s, u"2900000000017"_s, u"--only"_s, u"balance"_s} + words);
    }

    const QString passwordFile = givenFile(u"password"_s, "mellon\n");
    emulator::ServiceProcess service{{u"--user"_s, u"till"_s, u"--password-file"_s, passwordFile}};
};

TEST_F(AcceptCredentialsTest, AreTakenFromTheCommandLine)
{
    whenAcceptedWith(
        {u"--url"_s, service.url(), u"--user"_s, u"till"_s, u"--password-file"_s, passwordFile});
    EXPECT_EQ(status, 0) << output.constData();
    EXPECT_TRUE(text().contains(u"passed       authorisation "));
}

TEST_F(AcceptCredentialsTest, AreTakenFromTheTillsSettings)
{
    const QString config = givenFile(u"shop.ini"_s,
        "[KorvelLoyaltyOnline]\nurl=" + service.url().toUtf8()
            + "\nuser=till\npassword=mellon\n[RestClient]\nbreakerFailures=1\nbreakerSeconds=60\n");
    whenAcceptedWith({u"--config"_s, config});
    EXPECT_EQ(status, 0) << output.constData() << errors.constData();
    EXPECT_TRUE(text().contains(u"passed       authorisation "));
}

// The till's password is for the till's service: another one does not get it.
TEST_F(AcceptCredentialsTest, OfTheSettingsGoToNoOtherAddress)
{
    const QString config = givenFile(
        u"shop.ini"_s, "[KorvelLoyaltyOnline]\nurl=http://host/\nuser=till\npassword=mellon\n");
    whenAcceptedWith({u"--config"_s, config, u"--url"_s, service.url()});
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(text().contains(u"got: HTTP 401\n")) << output.constData();
}

TEST_F(AcceptCredentialsTest, OfTheCommandLineCountBeforeThoseOfTheSettings)
{
    const QString config = givenFile(u"shop.ini"_s,
        "[KorvelLoyaltyOnline]\nurl=" + service.url().toUtf8() + "\nuser=other\npassword=x\n");
    whenAcceptedWith(
        {u"--config"_s, config, u"--user"_s, u"till"_s, u"--password-file"_s, passwordFile});
    EXPECT_EQ(status, 0) << output.constData() << errors.constData();
}

TEST_F(AcceptCredentialsTest, AreRefusedWhenTheyAreWrong)
{
    whenAcceptedWith({u"--url"_s, service.url()});
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(text().contains(u"got: HTTP 401\n")) << output.constData();
}

TEST_F(AcceptServiceTest, AServiceThatTakesAnyCredentialsIsCaught)
{
    whenAccepted({u"--only"_s, u"balance"_s, u"--user"_s, u"till"_s, u"--password-file"_s,
        givenFile(u"password"_s, "mellon\n")});
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(text().contains(u"FAILED       authorisation "));
    EXPECT_TRUE(text().contains(u"failed: 1,"));
}

TEST_F(AcceptProgramTest, AServiceThatCannotBeReachedHasAStatusOfItsOwn)
{
    whenAsked({u"--url"_s, u"http://127.0.0.1:1/"_s, u"--card"_s, u"1"_s});
    thenFails(3, u"korvel-till: "_s);
    EXPECT_TRUE(errors.contains("127.0.0.1:1")) << errors.constData();
}

TEST_F(AcceptProgramTest, CertificatesOfOnesOwnAreTrusted)
{
    const QStringList certificate = emulator::givenCertificate(QDir(path(u"."_s)));
    emulator::ServiceProcess service(certificate);
    const QStringList words{
        u"--url"_s, service.url(), u"--card"_s, u"2900000000017"_s, u"--only"_s, u"balance"_s};
    whenAsked(words);
    thenFails(3, u"korvel-till: "_s);
    whenAsked(words + QStringList{u"--ca-file"_s, certificate.at(1)});
    EXPECT_EQ(status, 0) << errors.constData();
}

TEST_F(AcceptProgramTest, ASilentServiceIsLeftAfterTheTimeout)
{
    std::promise<void> over;
    const WrongService silent(QUrl(u"http://127.0.0.1:1/"_s),
        [end = over.get_future().share()](const auto &, const auto &) {
            end.wait();
            return HttpMessage{{}, 0};
        });
    whenAsked({u"--url"_s, silent.url().toString(), u"--card"_s, u"1"_s, u"--timeout"_s, u"1"_s});
    over.set_value();
    thenFails(3, u"korvel-till: "_s);
    EXPECT_TRUE(errors.contains("within 1 s")) << errors.constData();
}

TEST_F(AcceptProgramTest, TheListAsksNobody)
{
    whenAsked({u"--list"_s});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(text().contains(u"repeat: a registration comes again (--write)\n"));
    EXPECT_TRUE(text().contains(
        u"  repeat.once           a registration that comes again is not booked again\n"));
    whenAsked({u"--list"_s, u"--json"_s});
    const auto flows = nlohmann::json::parse(output.toStdString());
    EXPECT_EQ(flows[0]["flow"], "balance");
    EXPECT_EQ(flows[0]["writes"], false);
    EXPECT_EQ(flows[0]["rules"][6]["rule"], "balance.known");
    EXPECT_EQ(flows[0]["rules"][6]["section"], "Balance");
}

TEST_F(AcceptProgramTest, WrongArgumentsAreToldWithARemedy)
{
    const QString password = givenFile(u"password"_s, "x\n");
    const QString url = u"http://127.0.0.1:1/"_s;
    const QList<QStringList> rows{{}, {u"--card"_s, u"1"_s}, {u"--url"_s, url},
        {u"--url"_s, u"ftp://host/"_s, u"--card"_s, u"1"_s},
        {u"--url"_s, u"nowhere"_s, u"--card"_s, u"1"_s},
        {u"--url"_s, u"http://user:secret@host/"_s, u"--card"_s, u"1"_s},
        {u"--url"_s, url, u"--card"_s, u"1"_s, u"--user"_s, u"u"_s},
        {u"--url"_s, url, u"--card"_s, u"1"_s, u"--password-file"_s, password},
        {u"--url"_s, url, u"--card"_s, u"1"_s, u"--user"_s, u"u"_s, u"--password-file"_s,
            path(u"no"_s)},
        {u"--url"_s, url, u"--card"_s, u"1"_s, u"--ca-file"_s, path(u"no"_s)},
        {u"--url"_s, url, u"--card"_s, u"1"_s, u"--article"_s, u"1001=free"_s},
        {u"--url"_s, url, u"--card"_s, u"1"_s, u"--article"_s, u"=1"_s},
        {u"--url"_s, url, u"--card"_s, u"1"_s, u"--article"_s, u"1001=-5"_s},
        {u"--url"_s, url, u"--card"_s, u"1"_s, u"--only"_s, u"nothing"_s},
        {u"--url"_s, url, u"--card"_s, u"1"_s, u"--timeout"_s, u"0"_s},
        {u"--url"_s, url, u"--card"_s, u"1"_s, u"--protocol"_s, path(u"no"_s)},
        {u"--config"_s, path(u"no.ini"_s), u"--card"_s, u"1"_s}, {u"--password"_s, u"x"_s}};
    for (const QStringList &words : rows) {
        whenAsked(words);
        thenFails(2, u"korvel-till: "_s);
        EXPECT_FALSE(errors.contains("secret"));
    }
}

} // namespace
