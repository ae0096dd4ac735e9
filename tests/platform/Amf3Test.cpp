/*
 * Checks the AMF3 encoder and decoder against bytes written out in hex. Plain values and lengths
 * are tested in both directions, while references and hostile input are only decoded. The last
 * test ties the two together: the encoder has to refuse whatever the decoder would not take back,
 * so the limits of both must be changed together.
 */
#include "platform/Amf3.h"

#include "support/Testing.h"

using namespace lorvane;

namespace {

using ObjectPointer = std::shared_ptr<const Amf3::Object>;

QByteArray hex(const char* digits)
{
    // `fromHex` skips characters that are not hex digits, so the spaces in the cases merely group
    // the bytes.
    return QByteArray::fromHex(digits);
}

TEST(Amf3, ValuesHaveThePublishedLayout)
{
    // A length is doubled and 1 is added, since a low bit of 0 marks a reference instead. "Tŷ"
    // takes three bytes in UTF-8, so its header is 3 * 2 + 1 = 07, and the two bytes of the last
    // case give 05.
    const std::vector<std::pair<Amf3::Value, const char*>> cases{
        {Amf3::Null(), "01"},          {false, "02"},        {true, "03"},
        {-1.5, "05 bff8000000000000"}, {QString(), "06 01"}, {QString("Tŷ"), "06 07 54c5b7"},
        {hex("00ff"), "0c 05 00ff"},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(Amf3::encode(value), hex(bytes));
        EXPECT_TRUE(Amf3::decode(hex(bytes)) == value) << bytes;
    }
    // The integer kind is tested for reading alone. Its four bytes carry 7 + 7 + 7 + 8 = 29 bits;
    // with all of them set the number is -1, and it arrives as a double.
    EXPECT_TRUE(Amf3::decode(hex("04 ffffffff")) == Amf3::Value(-1.0));
}

TEST(Amf3, LengthsTakeOneToFourBytes)
{
    // The rows stand on both sides of each step in size. 63 gives 127, which fits the 7 bits of
    // one byte; 64 gives 129 and needs two, 81 01. A fourth byte carries 8 bits, which is why the
    // last row ends in ff.
    for (auto [length, header] : {std::pair{63, "0c 7f"},
                                  {64, "0c 8101"},
                                  {8191, "0c ff7f"},
                                  {8192, "0c 818001"},
                                  {1048575, "0c ffff7f"},
                                  {1048576, "0c 80c08001"},
                                  {2097279, "0c 818080ff"}}) {
        const QByteArray content(length, 'x');
        EXPECT_TRUE(Amf3::encode(content) == hex(header) + content) << length;
        EXPECT_TRUE(Amf3::decode(hex(header) + content) == Amf3::Value(content)) << length;
    }
}

TEST(Amf3, ReferencesToTextsTraitsAndObjectsAreFollowed)
{
    // Texts, traits and objects are numbered separately, each from 0. In a reference the index
    // stands above the flag bits: "06 04" is text 2, "0a 02" is object 1, and "0a 01" is a new
    // object with traits 0. In "0a 1b" the low bits announce a new object with new traits that are
    // dynamic, and the rest counts one fixed member.
    const auto array = Amf3::asObject(Amf3::decode(hex("09 0b 01"        // An array of five: object 0.
                                                       "0a 1b 0341 036e" // Dynamic class A {n}: texts 0, 1; object 1.
                                                       "   06 01"        // n is empty, which takes no index.
                                                       "   0364 0c 03ee 01" // d: text 2, object 2.
                                                       "0a 01  06 04  01"   // Class A again; n is text 2.
                                                       "0a 02"              // Object 1.
                                                       "0c 04"              // Object 2.
                                                       "06 00"))            // Text 0.
                                          .value(),
                                      {});
    ASSERT_TRUE(array);
    const ObjectPointer second = array->get<ObjectPointer>("1").value();
    EXPECT_EQ(second->className, "A");
    EXPECT_EQ(second->get<QString>("n"), "d");
    // These are shared pointers, so this demands the very same object and not just an equal one.
    EXPECT_EQ(array->get<ObjectPointer>("2").value(), array->get<ObjectPointer>("0").value());
    EXPECT_EQ(array->get<QByteArray>("3"), hex("ee"));
    EXPECT_EQ(array->get<QString>("4"), "A");
}

TEST(Amf3, HostileBytesAreRefused)
{
    // The first cases claim more than is there or refer to something not yet read. The large ones
    // do supply what they announce, so it is a limit that has to refuse them: fa8901 stands for
    // 2,000,001, a million doubled plus 1. The deep nesting would exhaust the stack of a reader
    // that recursed without a limit.
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"unknown kind", hex("7f")},
        {"text of 256 MiB claimed", hex("06 ffffffff 41")},
        {"byte array of 256 MiB claimed", hex("0c ffffffff 41")},
        {"text never read", hex("06 00")},
        {"traits never read", hex("0a 01")},
        {"object never read", hex("0a 00")},
        {"externalizable", hex("0a 07 0341")},
        {"contains itself", hex("0a 13 01 0361 0a 00")},
        {"nested without end", hex("0a 13 01 0361") + hex("0a 01").repeated(500'000) + hex("01")},
        {"a million letters", hex("06 fa8901") + hex("41").repeated(1'000'000)},
        {"a million elements", hex("09 fa8901 01") + hex("01").repeated(1'000'000)},
        {"a million members", hex("0a 83e8a403 01") + hex("01").repeated(2'000'000)},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(Amf3::decode(bytes)) << what;

    const QByteArray whole =
        Amf3::encode(Amf3::object("A", {{"b", QString("text")}, {"c", hex("0102")}, {"d", 1.0}})).value();
    ASSERT_TRUE(Amf3::decode(whole));
    // No beginning of a sound value may pass for a whole one, not even the empty one.
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(Amf3::decode(whole.left(length))) << length;
}

/// Objects of class "A", each holding the next under "a", around `innermost`.
Amf3::Value nested(int levels, Amf3::Value innermost = {})
{
    // Builds from the inside out; with 0 levels the innermost value comes back as it is.
    for (int level = 0; level < levels; ++level)
        innermost = Amf3::object("A", {{"a", innermost}});
    return innermost;
}

/// Members named "m0", "m1" and so on, all null.
Amf3::Value withMembers(int count)
{
    std::vector<Amf3::Member> members;
    members.reserve(count);
    for (int i = 0; i < count; ++i)
        members.push_back({"m" + QString::number(i), {}});
    return Amf3::object("A", std::move(members));
}

TEST(Amf3, WritesOnlyWhatItCanReadBack)
{
    constexpr int MaximumTextBytes = 128 << 10;
    // The cases come in pairs around each limit: 16 levels pass and 17 do not, 511 members pass
    // and 512 do not. Text is measured in UTF-8 bytes, not letters: 65,537 letters of two bytes
    // make 131,074, just over the 131,072 allowed.
    const std::vector<std::tuple<const char*, Amf3::Value, bool>> cases{
        {"longest text", QString(MaximumTextBytes, 'a'), true},
        {"a text one byte longer", QString(MaximumTextBytes + 1, 'a'), false},
        {"a text whose letters take two bytes", QString(MaximumTextBytes / 2 + 1, u'ŷ'), false},
        {"a member's name", Amf3::object("A", {{QString(MaximumTextBytes + 1, 'a'), {}}}), false},
        {"a class's name", Amf3::object(QString(MaximumTextBytes + 1, 'a'), {}), false},
        {"a long text deep down", nested(3, QString(MaximumTextBytes + 1, 'a')), false},
        {"most levels", nested(16), true},
        {"a level more", nested(17), false},
        {"most members", withMembers(511), true},
        {"a member more", withMembers(512), false},
    };
    for (const auto& [what, value, isReadable] : cases) {
        const auto bytes = Amf3::encode(value);
        EXPECT_EQ(bytes.has_value(), isReadable) << what;
        if (bytes) {
            EXPECT_TRUE(Amf3::decode(*bytes)) << what;
        }
    }
}

} // namespace
