/*
 * Runs the registered benchmarks that the command line selects, in a process without a display.
 */
#include "harness/Headless.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    lorvane::runHeadless();
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
