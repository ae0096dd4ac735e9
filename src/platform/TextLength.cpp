#include "platform/TextLength.h"

#include <QTextBoundaryFinder>

namespace lorvane::TextLength {

namespace {

enum class Edge { Start, End };

/// `at` itself if a character starts there, else the start or end of the character across it.
qsizetype edgeOfCharacterAcross(const QString& text, qsizetype at, Edge edge)
{
    if (at >= text.size())
        return text.size();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(at);
    if (characters.isAtBoundary())
        return at;
    return edge == Edge::Start ? characters.toPreviousBoundary() : characters.toNextBoundary();
}

} // namespace

qsizetype wholeCharactersUpTo(const QString& text, qsizetype at)
{
    return edgeOfCharacterAcross(text, at, Edge::Start);
}

qsizetype endOfCharacterAcross(const QString& text, qsizetype at)
{
    return edgeOfCharacterAcross(text, at, Edge::End);
}

QString within(const QString& text)
{
    return text.left(wholeCharactersUpTo(text, Maximum));
}

} // namespace lorvane::TextLength
