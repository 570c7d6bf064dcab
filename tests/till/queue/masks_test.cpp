// What a message shows of credentials and card numbers.

#include "tests/support/printers.h"
#include "till/queue/masks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace till;

namespace {

TEST(MasksTest, NumbersKeepTheirEnd)
{
    const QList<QPair<QString, QString>> table{{u"2900000000017"_s, u"*********0017"_s},
        {u"12345678"_s, u"****5678"_s}, {u"1234567"_s, u"*******"_s}, {u"1"_s, u"*"_s},
        {u""_s, u""_s}};
    for (const auto &[number, shown] : table)
        EXPECT_EQ(masks::maskedNumber(number), shown);
}

TEST(MasksTest, CardNumbersAreFoundInXml)
{
    const QList<QPair<QString, QString>> table{
        {u"<CardNumber>12345678</CardNumber>"_s, u"<CardNumber>****5678</CardNumber>"_s},
        {u"<k:CardNumber>12345678</k:CardNumber>"_s, u"<k:CardNumber>****5678</k:CardNumber>"_s},
        {u"<CardNumber a=\"b\">12345678</CardNumber>"_s,
            u"<CardNumber a=\"b\">****5678</CardNumber>"_s},
        {u"<A/><CardNumber>1\n2345678</CardNumber><CardNumber>87654321</CardNumber><B/>"_s,
            u"<A/><CardNumber>*****5678</CardNumber><CardNumber>****4321</CardNumber><B/>"_s},
        {u"<CardNumber>12345678"_s, u"<CardNumber>****5678"_s},
        {u"<CardNumber><![CDATA[12345678]]></CardNumber>"_s,
            u"<CardNumber>****************8]]></CardNumber>"_s},
        {u"<CardNumber/><Number>12345678</Number>"_s, u"<CardNumber/><Number>12345678</Number>"_s},
        {u"<CardNumbers>12345678</CardNumbers>"_s, u"<CardNumbers>12345678</CardNumbers>"_s},
        {u"no xml"_s, u"no xml"_s}, {u""_s, u""_s}};
    for (const auto &[xml, shown] : table)
        EXPECT_EQ(masks::withoutCardNumbers(xml), shown);
}

TEST(MasksTest, VerificationCodesAreHiddenWholly)
{
    const QList<QPair<QString, QString>> table{
        {u"<VerificationCode>4829</VerificationCode><A>4829</A>"_s,
            u"<VerificationCode>********</VerificationCode><A>4829</A>"_s},
        {u"<k:VerificationCode a=\"b\"> 48\n29 </k:VerificationCode>"_s,
            u"<k:VerificationCode a=\"b\">********</k:VerificationCode>"_s},
        {u"<VerificationCode>48"_s, u"<VerificationCode>********"_s},
        {u"<VerificationCode></VerificationCode>"_s, u"<VerificationCode></VerificationCode>"_s},
        {u"<VerificationCode/><A>1</A>"_s, u"<VerificationCode/><A>1</A>"_s}};
    for (const auto &[xml, shown] : table)
        EXPECT_EQ(masks::withoutVerificationCodes(xml), shown);
}

class MaskedMessageTest : public testing::Test
{
public:
    QueueMessage message;
    QueueMessage masked() const { return masks::masked(message); }
};

TEST_F(MaskedMessageTest, CredentialsOfHeadersAreHidden)
{
    for (const QString &name :
        {u"Authorization"_s, u"authorization"_s, u"Cookie"_s, u"Proxy-Authorization"_s})
        message.headers[name] = u"secret"_s;
    message.headers[u"Content-Type"_s] = u"text/xml"_s;
    for (const QString &value : masked().headers)
        EXPECT_NE(value, u"secret"_s);
    EXPECT_EQ(masked().headers[u"Content-Type"_s], u"text/xml"_s);
}

TEST_F(MaskedMessageTest, CredentialsOfTheAddressAreHidden)
{
    message.url = u"https://user:secret@service/?a=%20b"_s;
    EXPECT_EQ(masked().url, u"https://********@service/?a=%20b"_s);
    message.url = u"https://service/?a=%20b"_s;
    EXPECT_EQ(masked().url, message.url);
}

TEST_F(MaskedMessageTest, TheCardIsHiddenWhereverElseItStands)
{
    message.body = "<CardNumber> 2900000000017 </CardNumber><Note>2900000000017</Note>";
    message.answer = "<Message>Card 2900000000017</Message>";
    message.lastError = u"card 2900000000017"_s;
    message.remark = message.lastError;
    message.url = u"http://service/2900000000017"_s;
    const QueueMessage shown = masked();
    for (const QString &text : {QString::fromUtf8(shown.body), QString::fromUtf8(shown.answer),
             shown.lastError, shown.remark, shown.url})
        EXPECT_FALSE(text.contains(u"2900000000017"_s)) << qPrintable(text);
    EXPECT_EQ(shown.lastError, u"card *********0017"_s);
}

TEST_F(MaskedMessageTest, ACardOfTheAnswerIsHiddenToo)
{
    message.answer = "<CardNumber>2900000000017</CardNumber>";
    message.lastError = u"card 2900000000017"_s;
    EXPECT_EQ(masked().lastError, u"card *********0017"_s);
    EXPECT_EQ(masked().answer, "<CardNumber>*********0017</CardNumber>");
}

TEST_F(MaskedMessageTest, AShortNumberIsHiddenInItsElementOnly)
{
    message.body = "<CardNumber>17</CardNumber><Number>17</Number>";
    EXPECT_EQ(masked().body, "<CardNumber>**</CardNumber><Number>17</Number>");
}

} // namespace
