/*
 * Finds the tap in the questions that costs the most processor time, then measures that tap alone.
 * Routes holds comma-separated steps, which routeToSlowestTap plays through a Driver and times one
 * by one. The benchmark gets back the steps up to the slowest, plays them once, and in each turn
 * goes back and repeats the last. PictureCache is emptied before each timed step, so that pictures
 * kept from earlier steps cannot shorten it.
 */
#include "Utilities/UserPreference.h"
#include "components/PictureCache.h"
#include "harness/driver/Steps.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <limits>

using namespace lorvane;

namespace {

/// From the welcome screen through the questions. The first two end with a search that leaves five designs to draw.
const QStringList Routes{
    ("next,choose Independent,slide 44,next,choose UpTo2mLift,next,choose GeneralPurpose,choose Prefabricated,"
     "choose Steel4mm235,choose DebrisNetting,choose None,choose None,choose Country,choose Green,choose Flat,"
     "choose Winter,wait Design option 5"),
    ("next,choose TiedTower,slide 44,next,choose UpTo2mLift,next,choose GeneralPurpose,choose Prefabricated,"
     "choose Steel4mm235,choose DebrisNetting,choose None,choose Country,choose Green,choose Flat,choose Winter,"
     "wait Design option 5"),
    ("next,choose Independent,next,choose UpTo2mLift,next,choose GeneralPurpose,choose TubeAndfitting,"
     "choose Steel4mm235,choose Unclad,choose Impermeable,choose PavementLift,choose TwoBayBridge,next,"
     "choose TiedPavLift"),
    "next,choose Birdcage,choose LightDuty,choose TopLiftBoarded,choose Tied",
    "next,choose FreeStandingTower,choose Internal,choose LightDuty",
    "next,choose ChimneyStack",
    "next,choose Putlog",
    "next,choose LiftShaft",
};

/// The steps up to the tap that takes the most processor time, each judged by the best of three; empty on failure.
QStringList routeToSlowestTap(Driver& driver)
{
    QStringList slowest;
    std::clock_t longest = 0;
    for (const QString& route : Routes) {
        const QStringList steps = route.split(',');
        std::vector<std::clock_t> best(steps.size(), std::numeric_limits<std::clock_t>::max());
        // home() runs after each pass, the last included, so that the next pass, route or caller
        // begins at the welcome screen.
        for (int pass = 0; pass < 3; ++pass, driver.home()) {
            for (qsizetype index = 0; index < steps.size(); ++index) {
                PictureCache::clear();
                // std::clock counts the processor time of the process, which is also what
                // MeasureProcessCPUTime reports.
                const std::clock_t start = std::clock();
                // A failure returns without going home, so that title() still names the screen
                // where the route broke off.
                if (!playSteps(driver, {steps[index]}))
                    return {};
                best[index] = std::min(best[index], std::clock() - start);
            }
        }
        // If the fourth step is the worst, worst - best.begin() is 3 and first(4) keeps the steps
        // up to that tap. On a tie the earlier route stays.
        if (const auto worst = std::ranges::max_element(best); *worst > longest) {
            longest = *worst;
            slowest = steps.first(worst - best.begin() + 1);
        }
    }
    return slowest;
}

void TapToNextQuestion(benchmark::State& state)
{
    ScriptedPlatform platform;
    UserPreference{true}.Write();
    Driver driver(platform);
    QStringList steps = routeToSlowestTap(driver);
    if (steps.isEmpty()) {
        state.SkipWithError(qPrintable("A route breaks off at: " + driver.title()));
        return;
    }

    playSteps(driver, steps);
    state.SetLabel(driver.title().toStdString());
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        driver.back();
        PictureCache::clear();
        state.ResumeTiming();
        playSteps(driver, {steps.last()});
    }
}
BENCHMARK(TapToNextQuestion)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
