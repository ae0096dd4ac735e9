#pragma once

#include <QByteArray>
#include <QString>

/// One text in the general section of a settings file in the INI form that QSettings reads and writes, which earlier
/// versions of Lorvane kept the company name in. Everything else in the file is kept as it is.
namespace lorvane::IniText {

/// The text under the key, or an empty one. A byte-order mark before the file is passed over.
QString text(QByteArrayView file, QByteArrayView key);

/// The file with the text under the key, in the form that QSettings reads back as the same text, and without a
/// byte-order mark, as QSettings writes it. Every setting that QSettings reads as the key's takes the text.
QByteArray withText(const QByteArray& file, QByteArrayView key, const QString& text);

} // namespace lorvane::IniText
