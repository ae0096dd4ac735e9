#pragma once

#include <QString>

/// How long a text of the user's may be, wherever it comes from: typed, pasted, stored or looked up.
namespace lorvane::TextLength {

/// In UTF-16 units: the most that a text field takes, or a store or setting gives back. Far more than a name or an
/// address needs, and far less than a store can write.
inline constexpr qsizetype Maximum = 1000;

/// The last place, at `at` or before it, where a cut leaves every character whole: no emoji loses half of itself and no
/// letter its accent.
qsizetype wholeCharactersUpTo(const QString& text, qsizetype at);
/// Where the character that goes on across `at` ends: `at` itself if one starts there.
qsizetype endOfCharacterAcross(const QString& text, qsizetype at);

/// The text, cut after its last whole character within Maximum.
QString within(const QString& text);

} // namespace lorvane::TextLength
