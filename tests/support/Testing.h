#pragma once

// GoogleTest, taught to print Qt's texts, and the few helpers that tests of every layer want.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <ostream>

QT_BEGIN_NAMESPACE
inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.toHex(' ').toStdString();
}
QT_END_NAMESPACE

namespace lorvane {

/// Writes the file, and the folders above it.
void putFile(const QString& path, const QByteArray& content);
/// Empty if the file is missing.
QByteArray fileContent(const QString& path);

/// Runs the event loop until the condition holds. False if it still does not after a time that even a busy machine
/// never needs.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Runs the work on a thread of its own. False if it has not finished after a time that even a busy machine never
/// needs: then it is left waiting, so that a test fails where the code under test would hang.
[[nodiscard]] bool finishesSoon(std::function<void()> work);

/// Sets an environment variable for as long as it lives.
class ScopedSetting
{
public:
    ScopedSetting(const char* name, const QString& value) : _name(name) { qputenv(name, value.toUtf8()); }
    ~ScopedSetting() { qunsetenv(_name); }
    Q_DISABLE_COPY_MOVE(ScopedSetting)

private:
    const char* _name;
};

/// A folder that a test shares with the children of its death tests. Each child runs the test anew from its start, in
/// a process of its own, and finds the folder that its parent made in the environment.
class SharedFolder
{
public:
    SharedFolder() : _path(qEnvironmentVariable(Variable))
    {
        if (_path.isEmpty()) {
            _made.emplace();
            _path = _made->path();
            qputenv(Variable, _path.toUtf8());
        }
    }
    ~SharedFolder()
    {
        if (_made)
            qunsetenv(Variable);
    }
    Q_DISABLE_COPY_MOVE(SharedFolder)

    QString path() const { return _path; }
    QString filePath(const QString& name) const { return _path + '/' + name; }

private:
    static constexpr auto Variable = "LORVANE_TEST_SHARED_FOLDER";
    std::optional<QTemporaryDir> _made;
    QString _path;
};

} // namespace lorvane
