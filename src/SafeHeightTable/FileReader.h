#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

namespace lorvane {

/// Takes a text apart at a separator, piece by piece, without copying it.
class Splitter
{
public:
    Splitter(std::string_view text, char separator) : _rest(text), _separator(separator) {}

    /// None after the last piece. A text that ends with the separator has an empty last piece.
    std::optional<std::string_view> next()
    {
        if (!_rest)
            return std::nullopt;
        const std::string_view text = *_rest;
        const size_t end = text.find(_separator);
        _rest = end == std::string_view::npos ? std::nullopt : std::optional(text.substr(end + 1));
        return text.substr(0, end);
    }

private:
    std::optional<std::string_view> _rest;
    char _separator;
};

/// The lines of a file. Lines end at LF alone: a CR before it stays part of the line.
struct Lines
{
    QByteArray text;

    Splitter split() const { return {{text.constData(), static_cast<size_t>(text.size())}, '\n'}; }
};

namespace FileReader {

/// A file that is missing or cannot be read is empty.
QByteArray Read(const QString& path);
Lines readFile(const QString& path);

} // namespace FileReader

} // namespace lorvane
