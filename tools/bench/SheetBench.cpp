#include "Utilities/UserPreference.h"
#include "Utilities/ViewUtility.h"
#include "complianceSheet/Screen/SignatureBlock.h"
#include "components/PictureCache.h"
#include "harness/driver/Steps.h"
#include "model/SiteDetails.h"
#include "platform/PictureFile.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <array>

using namespace lorvane;

namespace {

/// The application, showing a sheet of seven pages.
struct OnTheSheet
{
    explicit OnTheSheet(benchmark::State& state, const SiteDetails& stored = {})
    {
        UserPreference{true}.Write();
        SiteDetails::Write(stored);
        if (!playSteps(driver, stepsToSevenPageSheet()) || driver.screen().findChildren<SignatureBlock*>().size() != 7)
            state.SkipWithError(qPrintable("No sheet of seven pages, but: " + driver.title()));
    }

    ScriptedPlatform platform;
    Driver driver{platform};
};

/// Paper and a camera's noise, at the largest size that is kept: the worst that a signature can be.
std::optional<QByteArray> photograph(quint32 seed)
{
    QImage image(PictureFile::MaximumSide, PictureFile::MaximumSide * 3 / 4, QImage::Format_ARGB32);
    QRandomGenerator noise(seed);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int shade = 200 + noise.bounded(12);
            image.setPixel(x, y, qRgb(shade + 8, shade + 4, shade));
        }
    }
    return ViewUtility::BitmapToByteArray(Picture(image));
}

void tapLastAnswer(benchmark::State& state, Driver& driver)
{
    const QString lastAnswer = stepsToSevenPageSheet().last();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        driver.back();
        PictureCache::clear();
        state.ResumeTiming();
        playSteps(driver, {lastAnswer});
    }
}

/// Budget: 100 ms, with both searches and the first painting.
void TapToSevenPageSheet(benchmark::State& state)
{
    OnTheSheet sheet(state);
    tapLastAnswer(state, sheet.driver);
}
BENCHMARK(TapToSevenPageSheet)->Unit(benchmark::kMillisecond);

/// Not for the first sheet of a run, which also has to decode the two signatures: see DecodePhotograph.
void TapToSevenPageSheetWithPhotographs(benchmark::State& state)
{
    OnTheSheet sheet(state, {.signature = photograph(1), .checkerSignature = photograph(2)});
    tapLastAnswer(state, sheet.driver);
}
BENCHMARK(TapToSevenPageSheetWithPhotographs)->Unit(benchmark::kMillisecond);

void DecodePhotograph(benchmark::State& state)
{
    // More pictures in turn than are kept decoded.
    const std::array photographs{photograph(1), photograph(2), photograph(3), photograph(4)};
    size_t next = 0;
    for ([[maybe_unused]] auto iteration : state)
        ViewUtility::ByteArrayToBitmap(photographs[next++ % photographs.size()]);
}
BENCHMARK(DecodePhotograph)->Unit(benchmark::kMillisecond);

/// One step of dragging the window's edge, with a diagram in view.
void ResizeSevenPageSheet(benchmark::State& state)
{
    OnTheSheet sheet(state);
    int step = 0;
    for ([[maybe_unused]] auto iteration : state) {
        PictureCache::clear();
        sheet.driver.resize({1279 - step++ % 100, 800});
    }
}
BENCHMARK(ResizeSevenPageSheet)->Unit(benchmark::kMillisecond);

} // namespace
