#pragma once

#include "platform/Platform.h"

namespace lorvane {

/// The real device, through Qt.
class DesktopPlatform final : public Platform
{
public:
    DesktopPlatform() = default;
    /// Tells, in boxes that wait for the user, what the writes given last could not keep.
    ~DesktopPlatform() override;
    Q_DISABLE_COPY_MOVE(DesktopPlatform)

    QString runtimeVersion() const override;
    double screenDpi() const override;
    QDate today() const override;

    QString tablesFolder() const override;
    QString storageFolder() const override;
    QString documentsFolder() const override;

    void withStoragePermission(QObject* context, std::function<void()> granted) override;
    void askFileToOpen(QObject* context, const QString& title, const QString& filter, FileAnswer answer) override;
    void askFileToSave(QObject* context, const QString& proposedPath, FileAnswer answer) override;
    void showMessage(const QString& title, const QString& text) override;
    void openExternally(const QUrl& address) override;

private:
    bool _isEnding = false;
};

} // namespace lorvane
