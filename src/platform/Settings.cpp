#include "platform/Settings.h"

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/TextLength.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

namespace lorvane::Settings {

namespace {

using namespace std::chrono_literals;

constexpr auto CompanyNameKey = "companyName";
/// Far more than a company name takes, and still read in a moment.
constexpr qint64 MaximumPreferencesSize = 1 << 20;
/// Another instance holds the lock only while it writes a small file.
constexpr auto LongestLockWait = 100ms;

QString preferencesPath()
{
    return QDir(Platform::current().storageFolder()).filePath("preferences.ini");
}

/// Keeps other instances from writing the preferences while it lives, if it could be had within a moment. The lock
/// file is opened without waiting and then checked, so that a pipe or a folder at its path only means "not held".
/// Instances lock it with flock(), as QSettings does too, and the lock goes with a process that ends.
class Lock
{
public:
    explicit Lock(const QString& path) : _path(QFile::encodeName(path))
    {
        for (const auto giveUp = std::chrono::steady_clock::now() + LongestLockWait;;
             std::this_thread::sleep_for(5ms)) {
            const int descriptor =
                ::open(_path.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (descriptor < 0)
                return;
            struct stat opened = {};
            const bool isOrdinary = fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode);
            if (isOrdinary && flock(descriptor, LOCK_EX | LOCK_NB) == 0 && isStillAt(opened)) {
                _descriptor = descriptor;
                return;
            }
            ::close(descriptor);
            if (!isOrdinary || std::chrono::steady_clock::now() >= giveUp)
                return;
        }
    }

    ~Lock()
    {
        if (isHeld()) {
            ::unlink(_path.constData());
            ::close(_descriptor);
        }
    }

    Q_DISABLE_COPY_MOVE(Lock)

    bool isHeld() const { return _descriptor >= 0; }

private:
    /// Whoever held the lock before removes its file, and a file that is no longer at the path locks nothing.
    bool isStillAt(const struct stat& opened) const
    {
        struct stat named = {};
        return ::stat(_path.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
    }

    QByteArray _path;
    int _descriptor = -1;
};

/// The preferences as QSettings reads and writes them. It opens its file itself, and would wait for good on a pipe at
/// that path or on its lock, so it only ever sees a private copy.
class Copy
{
public:
    explicit Copy(const QByteArray& content) : _path(_folder.filePath("preferences.ini"))
    {
        if (_folder.isValid() && Files::write(_path, content).succeeded)
            _settings.emplace(_path, QSettings::IniFormat);
    }

    QString text(const char* key) const { return _settings ? _settings->value(key).toString() : QString(); }

    /// The content with the text set. None if it could not be written.
    std::optional<QByteArray> with(const char* key, const QString& text)
    {
        if (!_settings)
            return std::nullopt;
        _settings->setValue(key, text);
        _settings->sync();
        const Files::ReadResult written = Files::read(_path, MaximumPreferencesSize);
        if (_settings->status() != QSettings::NoError || written.fault != Files::ReadFault::None)
            return std::nullopt;
        return written.content;
    }

private:
    QTemporaryDir _folder;
    QString _path;
    std::optional<QSettings> _settings;
};

QString environment(const char* name)
{
    return qEnvironmentVariable(name).trimmed();
}

} // namespace

QString companyName()
{
    // Anything but an ordinary file of a sensible size reads as no settings.
    const Files::ReadResult stored = Files::read(preferencesPath(), MaximumPreferencesSize);
    return stored.fault == Files::ReadFault::None ? TextLength::within(Copy(stored.content).text(CompanyNameKey))
                                                  : QString();
}

void setCompanyName(const QString& name)
{
    const QString path = preferencesPath();
    const Lock lock(path + ".lock");
    if (!lock.isHeld())
        return;

    // What cannot be read whole is not written either, and is left as it is.
    const Files::ReadResult stored = Files::read(path, MaximumPreferencesSize);
    if (stored.fault != Files::ReadFault::None && stored.fault != Files::ReadFault::Missing)
        return;
    Files::removeLeftoversOf(path);
    if (const auto changed = Copy(stored.content).with(CompanyNameKey, TextLength::within(name)))
        (void)Files::write(path, *changed);
}

QString publisherUrl()
{
    return environment("LORVANE_PUBLISHER_URL");
}

QString socialNetworkUrl()
{
    return environment("LORVANE_SOCIAL_NETWORK_URL");
}

QString shortMessageUrl()
{
    return environment("LORVANE_SHORT_MESSAGE_URL");
}

QString videoChannelUrl()
{
    return environment("LORVANE_VIDEO_CHANNEL_URL");
}

QString partnerUrl()
{
    return environment("LORVANE_PARTNER_URL");
}

QString developerUrl()
{
    return environment("LORVANE_DEVELOPER_URL");
}

QString trainingBodyUrl()
{
    return environment("LORVANE_TRAINING_BODY_URL");
}

QString customerEmail()
{
    return environment("LORVANE_CUSTOMER_EMAIL");
}

QString windMapHost()
{
    const QString host = environment("LORVANE_WIND_MAP_HOST");
    return host.endsWith('/') ? host.chopped(1) : host;
}

QString geocoderHost()
{
    return environment("LORVANE_GEOCODER_HOST");
}

QString geocoderKey()
{
    return environment("LORVANE_GEOCODER_KEY");
}

} // namespace lorvane::Settings
