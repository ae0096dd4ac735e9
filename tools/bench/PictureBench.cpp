#include "catalogue/Catalogues.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace lorvane;

namespace {

QImage painted(const Picture& picture)
{
    return picture.toImage(picture.size().scaled(400, 400, Qt::KeepAspectRatio).toSize());
}

/// By the best of a few tries each, as one slow try says more about the machine than about the picture.
Picture heaviestPicture()
{
    std::map<qint64, Picture> byTime;
    for (const auto& [catalogue, pictures] : pictureCatalogues()) {
        for (const Picture& picture : pictures) {
            qint64 best = std::numeric_limits<qint64>::max();
            for (int attempt = 0; attempt < 3; ++attempt) {
                QElapsedTimer timer;
                timer.start();
                painted(picture);
                best = std::min(best, timer.nsecsElapsed());
            }
            byTime.emplace(best, picture);
        }
    }
    return byTime.rbegin()->second;
}

/// Modelling, ordering and painting the slowest picture of all, 400 pixels long. It should take at most 8 ms.
void HeaviestPicture(benchmark::State& state)
{
    static const Picture picture = heaviestPicture();
    state.SetLabel(picture.name().toStdString());
    for ([[maybe_unused]] auto turn : state)
        benchmark::DoNotOptimize(painted(picture));
}

} // namespace

BENCHMARK(HeaviestPicture)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
