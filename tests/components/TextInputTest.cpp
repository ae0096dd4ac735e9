#include "components/TextInput.h"

#include "support/Testing.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTest>

using namespace lorvane;
using namespace Qt::StringLiterals;

namespace {

TEST(TextInput, TakesWhatFitsOfATypedPastedOrSetTextInWholeCharacters)
{
    const auto clearClipboard = qScopeGuard([] { QApplication::clipboard()->clear(); });
    TextInput input;
    const QString fits(999, 'a');
    // The 1,000th unit would be the first half of the emoji, or the letter without its accent.
    for (const QString& character : {u"😀"_s, u"e\u0301"_s}) {
        SCOPED_TRACE(character.toStdString());
        input.setText(fits);
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, character);
        QApplication::sendEvent(&input, &typed);
        EXPECT_EQ(input.text(), fits);

        QApplication::clipboard()->setText(character + "b");
        input.paste();
        EXPECT_EQ(input.text(), fits);

        input.setText(fits + character);
        EXPECT_EQ(input.text(), fits);
    }

    // An input method may hand an emoji over in its two halves.
    input.setText(fits);
    for (const QChar half : u"😀"_s) {
        QInputMethodEvent composed;
        composed.setCommitString(half);
        QApplication::sendEvent(&input, &composed);
    }
    EXPECT_EQ(input.text(), fits);

    // A letter typed before the same letter in a full field.
    input.setText(QString(1000, 'a'));
    input.setCursorPosition(0);
    for (int press = 0; press < 3; ++press) {
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(&input, &typed);
    }
    EXPECT_EQ(input.text().size(), 1000);

    // A paste is cut at its own end, and what followed it stays.
    input.setText(QString(990, 'a') + "zz");
    input.setCursorPosition(990);
    QApplication::clipboard()->setText("0123456789");
    input.paste();
    EXPECT_EQ(input.text(), QString(990, 'a') + "01234567zz");
    EXPECT_EQ(input.cursorPosition(), 998);
}

TEST(TextInput, KeepsACharacterTypedOneCodePointAtATimeWholeOrNotAtAll)
{
    struct Typing
    {
        const char* character;
        int letters;          ///< In the field before the typing: 990 or more, and all of them stay.
        std::u32string typed; ///< One key press for each code point.
        std::u32string kept;  ///< After the letters.
    };
    // A "b" typed last shows that the field takes again what fits once the character that did not is over.
    const std::vector<Typing> cases{
        {"flag", 998, U"\U0001F1EC\U0001F1E7", U""},
        {"flag that fits", 996, U"\U0001F1EC\U0001F1E7", U"\U0001F1EC\U0001F1E7"},
        {"family", 996, U"\U0001F468\u200D\U0001F469\u200D\U0001F467b", U"b"},
        {"family that fits", 992, U"\U0001F468\u200D\U0001F469\u200D\U0001F467",
         U"\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        {"accent", 999, U"e\u0301b", U"b"},
        {"accent that fits", 998, U"e\u0301", U"e\u0301"},
        {"keycap", 998, U"1\uFE0F\u20E3b", U"b"},
        {"jamo", 998, U"\u1100\u1161\u11A8", U""},
    };
    for (const Typing& typing : cases) {
        SCOPED_TRACE(typing.character);
        TextInput input;
        input.setText(QString(typing.letters, 'a'));
        for (const char32_t codePoint : typing.typed)
            QTest::sendKeyEvent(QTest::Click, &input, Qt::Key_unknown, QString::fromUcs4(&codePoint, 1), {});
        // The typing only ever changes the end, and a failure shows what the end holds.
        const QString expected = QString(typing.letters, 'a') + QString::fromStdU32String(typing.kept);
        EXPECT_EQ(input.text().sliced(990), expected.sliced(990));
        EXPECT_EQ(input.cursorPosition(), input.text().size());
    }
}

} // namespace
