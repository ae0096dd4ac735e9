#include "components/TextInput.h"

#include "support/Testing.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopeGuard>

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

} // namespace
