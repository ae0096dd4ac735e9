#pragma once

#include <QDate>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace lorvane {

/// All that Lorvane asks of the device. The application, each tool and each test makes one; while it lives it is the
/// current() one.
///
/// Answers from the user arrive later, as events. They are dropped if `context` has been destroyed by then.
class Platform
{
public:
    /// Receives the full path of the chosen file, or none when the dialog was cancelled.
    using FileAnswer = std::function<void(const std::optional<QString>& path)>;

    Platform();
    virtual ~Platform();
    Q_DISABLE_COPY_MOVE(Platform)

    static Platform& current();

    /// Names the operating system, as in "WIN 10" or "AND 13".
    virtual QString runtimeVersion() const = 0;
    /// The screen's measured density, in layout pixels per inch.
    virtual double screenDpi() const = 0;
    virtual QDate today() const = 0;

    /// The read-only folder of the safe-height tables.
    virtual QString tablesFolder() const = 0;
    /// The application's own folder for this user. It exists.
    virtual QString storageFolder() const = 0;
    virtual QString documentsFolder() const = 0;

    /// Runs `granted` once the user's files may be touched: at once if they already may, never if that is refused.
    virtual void withStoragePermission(QObject* context, std::function<void()> granted) = 0;
    /// `filter` is in Qt's form, such as "Images (*.jpg *.png)".
    virtual void askFileToOpen(QObject* context, const QString& title, const QString& filter, FileAnswer answer) = 0;
    virtual void askFileToSave(QObject* context, const QString& proposedPath, FileAnswer answer) = 0;
    /// Shows plain text until the user dismisses it. Returns at once, unless the platform is ending.
    virtual void showMessage(const QString& title, const QString& text) = 0;
    /// Hands a file or a web page to its default application.
    virtual void openExternally(const QUrl& address) = 0;

private:
    Platform* _previous;
};

} // namespace lorvane
