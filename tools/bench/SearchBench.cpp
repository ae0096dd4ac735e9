/*
 * Times the design search on a demanding scaffold, and apart from it the file reading which that
 * search causes. WorstSearch runs the whole search. WorstSearchReadsOnly first records through
 * inotify which table files a search opens, then reads the same files in the same order without
 * calculating. Side by side, the two times show how much of a search could be reading.
 */
#include "SafeHeightTable/TableFiles.h"
#include "calculations/VelkResult.h"
#include "harness/ScriptedPlatform.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

using namespace lorvane;

namespace {

/// The most tie types and tables, three add-ons to re-check, double standards, and two columns for every look-up.
std::shared_ptr<IndependentScaffold> worstScaffold()
{
    auto scaffold = std::make_shared<IndependentScaffold>();
    scaffold->height = 40;
    scaffold->cladding = ScaffoldCladding::DebrisNetting;
    scaffold->transomType = TransomType::Prefabricated;
    scaffold->usage = ScaffoldUsage::HeavyDuty;
    scaffold->windFactor = std::make_shared<OnLineWindMap>();
    scaffold->windFactor->windFactor = 29;
    MainScaffoldAddOns addOns;
    for (const auto type : {AddOnCantileverFan::Key, AddOnHopupBracket::Key, AddOnCantileverPlatform::Key})
        addOns.emplace(type, MainScaffoldAddOn::create(type));
    scaffold->mainScaffoldAddOns = addOns;
    return scaffold;
}

/// Every file that the search opens, in order, as the kernel reports it.
QStringList filesOpenedBySearch(const QString& tables)
{
    // Non-blocking, so that read fails once the queue is empty and the loop below ends; a blocking
    // read would wait there for ever.
    const int watcher = inotify_init1(IN_NONBLOCK);
    std::map<int, QDir> folders;
    // Counts through the enumeration by value, so its values must run from 0 without gaps and
    // CantileverPlatform_UnbracedClavix must stay the last.
    for (int kind = 0; kind <= static_cast<int>(SafeHeightLookupType::CantileverPlatform_UnbracedClavix); ++kind) {
        const QString folder = tables + '/' + folderOf(static_cast<SafeHeightLookupType>(kind));
        // Without the closes between them, two opens of one file would be reported as one.
        folders.emplace(inotify_add_watch(watcher, QFile::encodeName(folder), IN_OPEN | IN_CLOSE_NOWRITE), folder);
    }
    VelkResult::findDesigns(worstScaffold());

    QStringList files;
    std::array<char, 1 << 16> buffer{};
    for (ssize_t size = 0; (size = read(watcher, buffer.data(), buffer.size())) > 0;) {
        for (const char* at = buffer.data(); at < buffer.data() + size;) {
            // The buffer is a plain array of characters, which need not be aligned for
            // inotify_event, so the header is copied out. The padded name of event.len bytes
            // follows it.
            inotify_event event{};
            std::memcpy(&event, at, sizeof event);
            if (event.mask & IN_OPEN)
                files << folders.at(event.wd).filePath(QFile::decodeName(at + sizeof event));
            at += sizeof event + event.len;
        }
    }
    close(watcher);
    return files;
}

void WorstSearch(benchmark::State& state)
{
    const ScriptedPlatform platform;
    const auto scaffold = worstScaffold();
    const auto result = VelkResult::findDesigns(scaffold);
    // After SkipWithError the loop below makes no turns, so no return is needed.
    if (!result || !result->designResults->front()->hasDoubleStandards())
        state.SkipWithError("The sample tables no longer give this scaffold a design with double standards");
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(VelkResult::findDesigns(scaffold));
}
BENCHMARK(WorstSearch)->Unit(benchmark::kMillisecond);

void WorstSearchReadsOnly(benchmark::State& state)
{
    const ScriptedPlatform platform;
    // A file that the search opens twice is listed twice, and so read twice in every turn.
    const QStringList paths = filesOpenedBySearch(platform.tables);
    for ([[maybe_unused]] auto iteration : state) {
        for (const QString& path : paths) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll());
        }
    }
    state.counters["files"] = static_cast<double>(paths.size());
}
BENCHMARK(WorstSearchReadsOnly)->Unit(benchmark::kMillisecond);

} // namespace
