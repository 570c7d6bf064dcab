// What a person may ask of the queue and do to it.

#include "host/queue/messagestore.h"
#include "host/queue/queueoffice.h"
#include "host/storage/storageerror.h"
#include "tests/host/queue/queueengine.h"
#include "tests/host/queue/queuefixture.h"
#include "tests/host/storage/files.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime noon(QDate(2024, 11, 21), QTime(12, 0), Qt::UTC);

class QueueOfficeTest : public testing::Test, public QueueFixture
{
protected:
    QueueOfficeTest() { queue()->open(); }

    void given(const QString &id, MessageState state = MessageState::Pending)
    {
        QueueMessage message;
        message.id = id;
        message.queue = u"loyalty"_s;
        message.url = u"http://service/"_s;
        message.headers = {{u"Authorization"_s, u"Basic c2VjcmV0"_s}, {u"X"_s, u"1"_s}};
        message.body = id.toUtf8();
        message.state = state;
        message.enqueued = noon;
        message.nextAttempt = QDateTime::currentDateTimeUtc().addSecs(300);
        message.deliverersLost = 1;
        message.answeredOtherwiseSince = noon;
        store.append(message);
    }
    void givenOneOfEach()
    {
        given(u"a-pending"_s);
        given(u"b-sending"_s, MessageState::Sending);
        given(u"c-delivered"_s, MessageState::Delivered);
        given(u"d-refused"_s, MessageState::Refused);
        given(u"e-parked"_s, MessageState::Parked);
    }
    static QStringList everyId()
    {
        return {u"a-pending"_s, u"b-sending"_s, u"c-delivered"_s, u"d-refused"_s, u"e-parked"_s};
    }
    QStringList listed(const QueueOffice::Page &page = {})
    {
        QStringList ids;
        for (const QueueMessage &message : office.list(page))
            ids.append(message.id);
        return ids;
    }
    static QString stateOf(const QString &id)
    {
        return ask(u"SELECT state FROM messages WHERE id = ?"_s, {id}).value(0).toString();
    }
    static QString headersOf(const QString &id)
    {
        return ask(u"SELECT headers FROM messages WHERE id = ?"_s, {id}).value(0).toString();
    }

    const std::unique_ptr<MessageStore> ownStore = queueengine::openStore();
    MessageStore &store = *ownStore;
    QueueOffice office{store};
};

TEST_F(QueueOfficeTest, StatusOfAnEmptyQueue)
{
    const auto status = office.status();
    EXPECT_EQ(status.counts.size(), 5);
    EXPECT_EQ(status.counts.value(MessageState::Pending), 0);
    EXPECT_FALSE(status.oldestWaiting.isValid());
    EXPECT_FALSE(status.lastSuccess.isValid());
    EXPECT_TRUE(status.lastError.isEmpty());
}

TEST_F(QueueOfficeTest, StatusCountsEveryState)
{
    givenOneOfEach();
    given(u"f"_s);
    const auto status = office.status();
    EXPECT_EQ(status.counts.value(MessageState::Pending), 2);
    for (const auto state : {MessageState::Sending, MessageState::Delivered, MessageState::Refused,
             MessageState::Parked})
        EXPECT_EQ(status.counts.value(state), 1);
    EXPECT_EQ(status.oldestWaiting, noon);
}

TEST_F(QueueOfficeTest, StatusTellsOfTheLastSuccessAndTheLastError)
{
    givenMessage(u"one"_s);
    givenMessage(u"two"_s);
    givenExchanges({Exchange(), Exchange(503)});
    whenDelivered();
    const auto status = office.status();
    EXPECT_TRUE(status.lastSuccess.isValid());
    EXPECT_EQ(status.lastError, u"Ошибка 503"_s);
    EXPECT_TRUE(status.lastErrorTime.isValid());
}

TEST_F(QueueOfficeTest, ListLeavesOutWhatIsDelivered)
{
    givenOneOfEach();
    EXPECT_EQ(
        listed(), (QStringList{u"a-pending"_s, u"b-sending"_s, u"d-refused"_s, u"e-parked"_s}));
}

TEST_F(QueueOfficeTest, ListOfStates)
{
    givenOneOfEach();
    EXPECT_EQ(listed({{MessageState::Parked, MessageState::Delivered}}),
        (QStringList{u"c-delivered"_s, u"e-parked"_s}));
}

TEST_F(QueueOfficeTest, ListGoesOnPageByPage)
{
    givenOneOfEach();
    QueueOffice::Page page{{}, 0, 3};
    EXPECT_EQ(listed(page).size(), 3);
    page.behind = office.list(page).last().number;
    EXPECT_EQ(listed(page), QStringList{u"e-parked"_s});
}

TEST_F(QueueOfficeTest, APageIsInOrderWhateverTheStates)
{
    given(u"first"_s, MessageState::Parked);
    given(u"second"_s);
    EXPECT_EQ(listed({{}, 0, 1}), QStringList{u"first"_s});
}

TEST_F(QueueOfficeTest, AnEmptyIdMeansNoMessage)
{
    given(u"a"_s);
    EXPECT_TRUE(office.find(u""_s).isEmpty());
}

TEST_F(QueueOfficeTest, RetryBeginsTheWeekOfOtherAnswersAgain)
{
    given(u"a"_s, MessageState::Parked);
    office.retry({u"a"_s});
    EXPECT_FALSE(office.find(u"a"_s).value(0).answeredOtherwiseSince.isValid());
}

TEST_F(QueueOfficeTest, NewCredentialsEndAHold)
{
    store.hold(3, QDateTime::currentDateTimeUtc().addSecs(600));
    office.reauthorise(u"loyalty"_s, u"Basic bmV3"_s);
    EXPECT_FALSE(store.heldUntil().isValid());
    EXPECT_EQ(store.stopsInRow(), 0);
}

TEST_F(QueueOfficeTest, ListGivesNoCredentialsAway)
{
    given(u"a"_s);
    EXPECT_TRUE(office.list({}).first().headers.isEmpty());
    EXPECT_TRUE(office.list({}).first().body.isEmpty());
}

TEST_F(QueueOfficeTest, BeginningOfAnIdIsEnough)
{
    given(u"12ab"_s);
    given(u"12cd"_s);
    ASSERT_EQ(office.find(u"12a"_s).size(), 1);
    EXPECT_EQ(office.find(u"12a"_s).first().body, "12ab");
    EXPECT_EQ(office.find(u"12"_s).size(), 2);
    EXPECT_TRUE(office.find(u"13"_s).isEmpty());
    EXPECT_TRUE(office.find({}).isEmpty());
}

TEST_F(QueueOfficeTest, WholeIdIsMeantWhateverBeginsSo)
{
    given(u"12"_s);
    given(u"12a"_s);
    ASSERT_EQ(office.find(u"12"_s).size(), 1);
    EXPECT_EQ(office.find(u"12"_s).first().id, u"12"_s);
}

TEST_F(QueueOfficeTest, MessagesAreFoundByTheirDocument)
{
    const auto givenOf = [this](const QString &id, const QString &document, MessageState state) {
        QueueMessage message;
        message.id = id;
        message.correlationId = document;
        message.state = state;
        store.append(message);
    };
    givenOf(u"b"_s, u"doc-1"_s, MessageState::Pending);
    givenOf(u"a"_s, u"doc-1"_s, MessageState::Delivered);
    givenOf(u"c"_s, u"doc-2"_s, MessageState::Pending);
    givenOf(u"d"_s, u""_s, MessageState::Pending);
    const QList<QueueMessage> found = office.ofDocument(u"doc-1"_s);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].id, u"b"_s);
    EXPECT_EQ(found[1].state, MessageState::Delivered);
    EXPECT_TRUE(office.ofDocument(u"doc"_s).isEmpty());
    EXPECT_TRUE(office.ofDocument(u""_s).isEmpty());
}

TEST_F(QueueOfficeTest, RetryLetsAMessageBeSentNow)
{
    givenOneOfEach();
    store.hold(5, QDateTime::currentDateTimeUtc().addSecs(300));
    EXPECT_EQ(office.retry(everyId() + QStringList{u"unknown"_s}),
        (QStringList{u"a-pending"_s, u"d-refused"_s, u"e-parked"_s}));
    EXPECT_EQ(queue()->deliverDue().delivered, 3);
    EXPECT_EQ(ask(u"SELECT deliverers_lost, answered_otherwise_since FROM messages "
                  u"WHERE id = 'e-parked'"_s),
        (QVariantList{0, u""_s}));
}

TEST_F(QueueOfficeTest, SetAsideParks)
{
    givenOneOfEach();
    EXPECT_EQ(office.setAside(everyId()), (QStringList{u"a-pending"_s, u"d-refused"_s}));
    EXPECT_EQ(stateOf(u"a-pending"_s), u"parked"_s);
    EXPECT_EQ(stateOf(u"b-sending"_s), u"sending"_s);
    EXPECT_EQ(stateOf(u"c-delivered"_s), u"delivered"_s);
}

TEST_F(QueueOfficeTest, ReauthoriseReplacesTheCredentialsOfOneQueue)
{
    givenOneOfEach();
    givenMessage(u"of another queue"_s, u"other"_s);
    const QString others = queue()->list().last().id;
    EXPECT_EQ(office.reauthorise(u"loyalty"_s, u"Basic bmV3"_s), 4);
    EXPECT_EQ(headersOf(u"a-pending"_s), u"{\"Authorization\":\"Basic bmV3\",\"X\":\"1\"}"_s);
    EXPECT_EQ(headersOf(u"c-delivered"_s), u"{\"Authorization\":\"Basic c2VjcmV0\",\"X\":\"1\"}"_s);
    EXPECT_TRUE(headersOf(others).contains(u"c2VjcmV0"_s));
    EXPECT_EQ(queue()->deliverDue().delivered, 2);
}

TEST_F(QueueOfficeTest, ReauthoriseGivesNoneToWhoHadNone)
{
    given(u"a"_s);
    ask(u"UPDATE messages SET headers = '{}'"_s);
    EXPECT_EQ(office.reauthorise(u"loyalty"_s, u"Basic bmV3"_s), 0);
    EXPECT_EQ(headersOf(u"a"_s), u"{}"_s);
}

TEST_F(QueueOfficeTest, ReauthoriseReachesMessagesBehindTheFirstStep)
{
    for (int number = 0; number < 450; ++number)
        given(QString::number(number));
    EXPECT_EQ(office.reauthorise(u"loyalty"_s, u"authorization bmV3"_s), 450);
    EXPECT_TRUE(headersOf(u"449"_s).contains(u"bmV3"_s));
}

class QueueTransferTest : public QueueOfficeTest
{
protected:
    QString file() const { return folder.filePath(u"messages.export"_s); }

    QTemporaryDir folder;
    MessageStore otherStore{folder.filePath(u"other.sqlite"_s)};
    QueueOffice other{otherStore};
};

TEST_F(QueueTransferTest, OtherQueueTakesWhatIsNotDelivered)
{
    givenOneOfEach();
    EXPECT_EQ(office.exportTo(file()), 3);
    EXPECT_EQ(other.importFrom(file(), u"Basic bmV3"_s), 3);
    const auto moved = other.find(u"a-pending"_s).first();
    EXPECT_EQ(moved.state, MessageState::Pending);
    EXPECT_EQ(moved.body, "a-pending");
    EXPECT_EQ(moved.headers.value(u"Authorization"_s), u"Basic bmV3"_s);
    EXPECT_EQ(moved.headers.value(u"X"_s), u"1"_s);
    EXPECT_EQ(other.find(u"d-refused"_s).first().state, MessageState::Refused);
}

TEST_F(QueueTransferTest, FileIsPrivateAndHasNoCredentials)
{
    given(u"a"_s);
    ask(u"UPDATE messages SET url = 'http://user:word@service/'"_s);
    office.exportTo(file());
    EXPECT_TRUE(files::isPrivate(file()));
    EXPECT_FALSE(files::contents(file()).contains("c2VjcmV0"));
    EXPECT_FALSE(files::contents(file()).contains("word@"));
}

TEST_F(QueueTransferTest, WithoutCredentialsOfItsOwnAMachineSendsNone)
{
    given(u"a"_s);
    office.exportTo(file());
    other.importFrom(file(), {});
    EXPECT_EQ(other.find(u"a"_s).first().headers, (QHash<QString, QString>{{u"X"_s, u"1"_s}}));
}

TEST_F(QueueTransferTest, WhatWasMovedIsNotSentHere)
{
    given(u"a"_s);
    office.exportTo(file());
    EXPECT_EQ(whenDelivered().delivered, 0);
    EXPECT_TRUE(office.retry({u"a"_s}).isEmpty());
    EXPECT_EQ(stateOf(u"a"_s), u"parked"_s);
    EXPECT_EQ(office.find(u"a"_s).first().movedTo, file());
    EXPECT_EQ(office.exportTo(folder.filePath(u"second"_s)), 0);
}

TEST_F(QueueTransferTest, WhatWasMovedIsCounted)
{
    givenOneOfEach();
    EXPECT_EQ(office.status().moved, 0);
    office.exportTo(file());
    EXPECT_EQ(office.status().moved, 3);
    EXPECT_EQ(office.status().counts.value(MessageState::Parked), 3);
}

TEST_F(QueueTransferTest, ImportedTwiceIsThereOnce)
{
    given(u"a"_s);
    office.exportTo(file());
    EXPECT_EQ(other.importFrom(file(), {}), 1);
    EXPECT_EQ(other.importFrom(file(), {}), 0);
    EXPECT_EQ(other.status().counts.value(MessageState::Pending), 1);
}

TEST_F(QueueTransferTest, ImportWhereItCameFromTakesTheMoveBack)
{
    given(u"a"_s);
    office.exportTo(file());
    EXPECT_EQ(office.importFrom(file(), u"Basic bmV3"_s), 1);
    EXPECT_EQ(stateOf(u"a"_s), u"pending"_s);
    EXPECT_EQ(whenDelivered().delivered, 1);
}

TEST_F(QueueTransferTest, FileThatIsThereIsNotOverwritten)
{
    given(u"a"_s);
    files::put(file(), "something");
    EXPECT_THROW(office.exportTo(file()), StorageError);
    EXPECT_EQ(files::contents(file()), "something");
    EXPECT_EQ(stateOf(u"a"_s), u"pending"_s);
}

TEST_F(QueueTransferTest, FileThatCannotBeMadeMovesNothing)
{
    given(u"a"_s);
    EXPECT_THROW(office.exportTo(folder.filePath(u"no/such/folder"_s)), StorageError);
    EXPECT_EQ(stateOf(u"a"_s), u"pending"_s);
}

TEST_F(QueueTransferTest, NothingIsTakenFromAFileThatIsNotWhole)
{
    given(u"a"_s);
    given(u"b"_s);
    office.exportTo(file());
    const QByteArray whole = files::contents(file());
    const QByteArrayList lines = whole.split('\n');
    const QByteArrayList damaged{{}, whole.left(whole.size() / 2),
        lines.mid(0, 3).join('\n') + '\n', QByteArray(whole).replace("loyalty", "Loyalty"),
        (lines.mid(0, 2) + lines.mid(3)).join('\n'), QByteArray(whole).replace("t\":1}", "t\":2}"),
        whole + whole};
    for (const QByteArray &contents : damaged) {
        files::put(file(), contents);
        EXPECT_THROW(other.importFrom(file(), {}), StorageError) << contents.toStdString();
        EXPECT_TRUE(other.list({}).isEmpty());
    }
}

} // namespace
