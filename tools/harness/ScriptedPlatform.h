#pragma once

#include "platform/Platform.h"

#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

namespace lorvane {

/// A device for tests and tools: its folders are temporary, its facts can be set, and it notes what it is asked.
class ScriptedPlatform final : public Platform
{
public:
    struct FileDialog
    {
        QString title;        ///< Of an open dialog.
        QString filter;       ///< Of an open dialog.
        QString proposedPath; ///< Of a save dialog.
        QPointer<QObject> context;
        FileAnswer answer;
    };

    ScriptedPlatform();
    /// After the stores' writes, which go into its folders.
    ~ScriptedPlatform() override;
    Q_DISABLE_COPY_MOVE(ScriptedPlatform)

    /// A path in a folder that is removed with this platform.
    QString scratchPath(const QString& name) const { return _scratch.filePath(name); }
    /// Closes the dialog with a file, or cancels it. False if none is open.
    bool answerDialog(const std::optional<QString>& path);

    QString version = "LNX 6";
    double dpi = 96;
    QDate date{2026, 3, 5};
    QString tables; ///< At first, the sample set that the build writes.
    QString storage;
    QString documents;
    bool grantsStorage = true;

    std::optional<FileDialog> dialog;
    QStringList messages;
    QList<QUrl> opened;

    QString runtimeVersion() const override { return version; }
    double screenDpi() const override { return dpi; }
    QDate today() const override { return date; }
    QString tablesFolder() const override { return tables; }
    QString storageFolder() const override { return storage; }
    QString documentsFolder() const override { return documents; }
    void withStoragePermission(QObject* context, std::function<void()> granted) override;
    void askFileToOpen(QObject* context, const QString& title, const QString& filter, FileAnswer answer) override;
    void askFileToSave(QObject* context, const QString& proposedPath, FileAnswer answer) override;
    void showMessage(const QString& /*title*/, const QString& text) override { messages << text; }
    void openExternally(const QUrl& address) override { opened << address; }

private:
    QTemporaryDir _scratch;
};

} // namespace lorvane
