// Looking at the queue leaves no trace, whoever works it meanwhile.

#include "host/queue/queuelook.h"
#include "host/queue/spillfile.h"
#include "host/storage/statefolder.h"
#include "host/storage/storageerror.h"
#include "tests/host/queue/queuefixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class QueueLookTest : public QueueFixture, public testing::Test
{
public:
    static QueueSite site() { return {databaseFile(), {}}; }
    static QueueMessage spilled(const QString &correlationId)
    {
        QueueMessage message;
        message.id = u"spilled"_s;
        message.correlationId = correlationId;
        message.enqueued = QDateTime::currentDateTimeUtc();
        return message;
    }
    static QStringList filesOfQueue()
    {
        return QDir(Singleton<StateFolder>::instance()->queue()).entryList(QDir::Files);
    }
};

TEST_F(QueueLookTest, SeesWhatAnotherOneHasOpen)
{
    givenMessage(u"one"_s);
    givenMessage(u"two"_s);
    QueueLook look(site());
    ASSERT_TRUE(look.isThere());
    EXPECT_EQ(look.status().counts.value(MessageState::Pending), 2);
    givenMessage(u"three"_s);
    const auto newest = look.newest(2);
    ASSERT_EQ(newest.size(), 2);
    EXPECT_EQ(newest.at(0).body, "two");
    EXPECT_EQ(newest.at(1).body, "three");
}

TEST_F(QueueLookTest, TheWorkerGoesOnBesideIt)
{
    givenMessage(u"one"_s);
    QueueLook look(site());
    EXPECT_EQ(look.newest(1).size(), 1);
    EXPECT_EQ(whenDelivered().delivered, 1);
    EXPECT_EQ(look.status().counts.value(MessageState::Delivered), 1);
}

TEST_F(QueueLookTest, WhatIsNotThereIsNotMade)
{
    QueueLook look(site());
    EXPECT_FALSE(look.isThere());
    EXPECT_TRUE(look.newest(1).isEmpty());
    EXPECT_TRUE(look.ofDocument(u"id"_s).isEmpty());
    EXPECT_TRUE(filesOfQueue().isEmpty()) << qPrintable(filesOfQueue().join(u' '));
}

TEST_F(QueueLookTest, WhatTheFileCouldNotTakeIsSeenToo)
{
    ASSERT_TRUE(QDir().mkpath(Singleton<StateFolder>::instance()->queue()));
    SpillFile(databaseFile() + u".spill"_s).append(spilled(u"cheque"_s));
    QueueLook withoutFile(site());
    EXPECT_EQ(withoutFile.ofDocument(u"cheque"_s).size(), 1);
    EXPECT_TRUE(withoutFile.ofDocument(u"other"_s).isEmpty());
    EXPECT_EQ(withoutFile.newest(5).size(), 1);
    EXPECT_EQ(withoutFile.status().spilled, 1);
}

TEST_F(QueueLookTest, AFileThatIsNoQueueIsLeftAsItIs)
{
    ASSERT_TRUE(QDir().mkpath(Singleton<StateFolder>::instance()->queue()));
    QFile file(databaseFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write("this is no database, whatever its name says");
    file.close();
    EXPECT_THROW(QueueLook(site()).status(), StorageError);
    EXPECT_EQ(filesOfQueue(), QStringList{u"queue.sqlite"_s});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("this is no database"));
}

TEST_F(QueueLookTest, ASharedQueueThatCannotBeReachedShowsWhatIsHere)
{
    givenMessage(u"here"_s);
    // Nobody listens on the port that no server can have.
    QueueLook look({databaseFile(), u"postgresql://till:secret@127.0.0.1:1/queue"_s});
    EXPECT_FALSE(look.unreached().isEmpty());
    EXPECT_FALSE(look.unreached().ru().contains(u"secret"_s));
    EXPECT_EQ(look.newest(1).value(0).body, "here");
    EXPECT_EQ(look.status().waitingHere, 1);
}

} // namespace
