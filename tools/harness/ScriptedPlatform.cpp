/*
 * Stands in for a device by keeping a file dialog as data until answerDialog closes it, and by
 * pointing storage and documents at scratch folders.
 */
#include "harness/ScriptedPlatform.h"

#include "platform/Store.h"

#include <QDir>

#include <utility>

namespace lorvane {

ScriptedPlatform::ScriptedPlatform() : tables(LORVANE_SAMPLE_TABLES)
{
    storage = scratchPath("storage");
    documents = scratchPath("documents");
    QDir().mkpath(storage);
    QDir().mkpath(documents);
}

ScriptedPlatform::~ScriptedPlatform()
{
    Store::waitForWrites();
}

bool ScriptedPlatform::answerDialog(const std::optional<QString>& path)
{
    // Taken out before it is answered, so that an answer which asks for another file leaves the
    // new dialog open. If its context is gone, the dialog closes unanswered, still with true.
    const auto closed = std::exchange(dialog, std::nullopt);
    if (closed && closed->context)
        closed->answer(path);
    return closed.has_value();
}

void ScriptedPlatform::withStoragePermission(QObject* /*context*/, std::function<void()> granted)
{
    if (grantsStorage)
        granted();
}

void ScriptedPlatform::askFileToOpen(QObject* context, const QString& title, const QString& filter, FileAnswer answer)
{
    dialog = FileDialog{.title = title, .filter = filter, .context = context, .answer = std::move(answer)};
}

void ScriptedPlatform::askFileToSave(QObject* context, const QString& proposedPath, FileAnswer answer)
{
    dialog = FileDialog{.proposedPath = proposedPath, .context = context, .answer = std::move(answer)};
}

} // namespace lorvane
