#include "platform/TextLength.h"

#include <QTextBoundaryFinder>

namespace lorvane::TextLength {

qsizetype wholeCharactersUpTo(const QString& text, qsizetype at)
{
    if (at >= text.size())
        return text.size();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(at);
    return characters.isAtBoundary() ? at : characters.toPreviousBoundary();
}

QString within(const QString& text)
{
    return text.left(wholeCharactersUpTo(text, Maximum));
}

} // namespace lorvane::TextLength
