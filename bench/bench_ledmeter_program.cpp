// The LED meter configurator while its meter falls back by itself: 4096 bars
// with auto-zero. Two figures, each beside a floor measured in the same run:
//
// - Event-loop latency: with the auto-zero interval at 1 ms, how long a
//   QTimer::singleShot(0) posted from another thread (as input arrives from
//   outside, at any moment of a tick) waits until it runs, at the 50th and
//   95th percentile and at most, over a few seconds of falling levels;
//   beside the same program with auto-zero off (an idle event loop).
// - One auto-zero tick with everything it sets off in the program (the main
//   dialog's refresh, the preview's repaint), beside the tick of a bare meter
//   (no dialog, not shown).
//
// The levels are put back at the top, with the meter's signals blocked,
// whenever they have come to rest: refilling them is not what is measured.
//
// bench/tick_instructions.sh counts the instructions of one tick of each
// under callgrind, which repeats from run to run where wall times do not.

#include "bench/BenchTable.h"
#include "controls/LedMeter.h"
#include "led_meter_configurator/MainDlg.h"
#include "led_meter_configurator/PreviewDlg.h"
#include "led_meter_configurator/Program.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kBars = TLedMeter::MaxBarCount; // 4096
constexpr int kLatencyMilliseconds = 3000;    // of falling levels per latency run
constexpr int kProbeGapMilliseconds = 2;      // between one probe's answer and the next probe

struct Latency
{
    double p50 = -1;
    double p95 = -1;
    double max = -1;
    int samples = 0;
    double ticksPerSecond = 0;
};
Latency g_busy;
Latency g_idle;
long g_programTicks = 0; // calls of tickProgram, for tick_instructions.sh
long g_bareTicks = 0;    // calls of tickBare

// Every bar at the top of the scale, without OnChange (the program does not
// hear of it until the first tick).
void fillLevels(TLedMeter *meter)
{
    const bool blocked = meter->blockSignals(true);
    for (int i = 0; i < meter->BarCount(); ++i)
        meter->SetLevels(i, meter->MaxLevel());
    meter->blockSignals(blocked);
}

bool falling(const TLedMeter *meter)
{
    return meter->AutoZeroTimerObject() && meter->AutoZeroTimerObject()->isActive();
}

// The program's forms, shown, with a meter of kBars bars; auto-zero on at
// the given interval, or off when Interval is negative.
TLedMeter *startProgram(int Interval)
{
    using namespace LedMeterConfigurator;
    CreateForms();
    TLedMeter *meter = MainDialog->LedMeter();
    meter->SetBarCount(kBars);
    if (Interval >= 0) {
        meter->SetAutoZeroInterval(Interval);
        meter->SetAutoZero(true);
    }
    QCoreApplication::processEvents();
    return meter;
}

void stopProgram()
{
    LedMeterConfigurator::DestroyForms();
    QCoreApplication::processEvents();
}

double percentile(std::vector<double> sorted, double p)
{
    if (sorted.empty())
        return -1;
    const size_t i = std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5));
    return sorted[i];
}

// Posts QTimer::singleShot(0) probes into the program from another thread,
// as events from outside arrive, one after the other with a short pause
// between them, for kLatencyMilliseconds, and measures how long each waits.
// Keeps the levels falling when asked to.
Latency measureLatency(TLedMeter *meter, bool keepFalling)
{
    std::vector<double> waits; // written on the program's thread only
    QElapsedTimer clock;
    clock.start();
    long ticks = 0;
    QMetaObject::Connection tickCount;
    if (QTimer *timer = meter->AutoZeroTimerObject())
        tickCount = QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });

    QEventLoop loop;
    QTimer refill;
    if (keepFalling) {
        fillLevels(meter);
        QObject::connect(&refill, &QTimer::timeout, [meter] {
            if (!falling(meter))
                fillLevels(meter);
        });
        refill.start(5);
    }
    QTimer::singleShot(kLatencyMilliseconds, &loop, &QEventLoop::quit);

    QObject target; // lives on the program's thread
    std::atomic<bool> stop = false;
    std::thread prober([&] {
        while (!stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kProbeGapMilliseconds));
            std::atomic<bool> answered = false;
            const qint64 posted = clock.nsecsElapsed();
            QTimer::singleShot(0, &target, [&waits, &clock, &answered, posted] {
                waits.push_back(double(clock.nsecsElapsed() - posted) / 1e6);
                answered = true;
            });
            while (!answered && !stop)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            if (!answered) // the run is over: take the probe back before it goes out of scope
                break;
        }
    });
    loop.exec();
    stop = true;
    prober.join();
    QCoreApplication::removePostedEvents(&target);
    QObject::disconnect(tickCount);

    std::sort(waits.begin(), waits.end());
    Latency result;
    result.samples = int(waits.size());
    result.p50 = percentile(waits, 0.50);
    result.p95 = percentile(waits, 0.95);
    result.max = waits.empty() ? -1 : waits.back();
    result.ticksPerSecond = double(ticks) * 1000.0 / double(clock.elapsed());
    return result;
}

void report(benchmark::State &state, const Latency &l)
{
    state.counters["p50_ms"] = l.p50;
    state.counters["p95_ms"] = l.p95;
    state.counters["max_ms"] = l.max;
    state.counters["samples"] = l.samples;
    state.counters["ticks_per_s"] = l.ticksPerSecond;
}

void latencyFalling(benchmark::State &state)
{
    TLedMeter *meter = startProgram(1);
    for (auto _ : state)
        g_busy = measureLatency(meter, true);
    report(state, g_busy);
    stopProgram();
}

void latencyIdle(benchmark::State &state)
{
    TLedMeter *meter = startProgram(-1);
    for (auto _ : state)
        g_idle = measureLatency(meter, false);
    report(state, g_idle);
    stopProgram();
}

// One tick as the timer delivers it, then everything it posted (the
// program's refresh and repaint). Not inlined, so that callgrind can collect
// exactly its instructions.
[[gnu::noinline]] void tickProgram(QTimer *timer)
{
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QCoreApplication::processEvents();
}

[[gnu::noinline]] void tickBare(QTimer *timer)
{
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// Ticks of a meter whose own timer never fires in the run (an interval of
// a thousand seconds): the benchmark delivers them.
template<class Tick>
void tickLoop(benchmark::State &state, TLedMeter *meter, Tick tick, long &count)
{
    QTimer *timer = meter->AutoZeroTimerObject();
    fillLevels(meter);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (!falling(meter)) {
            state.PauseTiming();
            fillLevels(meter);
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        tick(timer);
        ++count;
    }
}

void programTick(benchmark::State &state)
{
    TLedMeter *meter = startProgram(1000000);
    tickLoop(state, meter, tickProgram, g_programTicks);
    stopProgram();
}

void bareTick(benchmark::State &state)
{
    TLedMeter meter;
    meter.SetBarCount(kBars);
    meter.SetAutoZeroInterval(1000000);
    meter.SetAutoZero(true);
    tickLoop(state, &meter, tickBare, g_bareTicks);
}

void printLatency(const char *label, const Latency &l)
{
    if (l.samples == 0) {
        std::printf("%-34s %10s %10s %10s %8s %8s\n", label, "-", "-", "-", "-", "-");
        return;
    }
    std::printf("%-34s %10.2f %10.2f %10.2f %8d %8.0f\n", label, l.p50, l.p95, l.max, l.samples, l.ticksPerSecond);
}

void printTable(const Bench::TableReporter &reporter)
{
    std::printf("\nEvent-loop latency of the LED meter program, %d bars (goal: p95 under 20 ms while falling)\n",
                kBars);
    std::printf("%-34s %10s %10s %10s %8s %8s\n", "program", "p50 ms", "p95 ms", "max ms", "samples", "ticks/s");
    printLatency("auto-zero at 1 ms, levels falling", g_busy);
    printLatency("auto-zero off (floor)", g_idle);

    const Bench::Table table{"Time per auto-zero tick, the program's against a bare meter's",
                             "meter",
                             "in program",
                             "bare meter",
                             "program/bare",
                             22,
                             14,
                             "%.1f"};
    Bench::PrintTable(reporter, table, {{"4096 bars", "ProgramTick", "BareMeterTick"}});
    std::printf("ticks run: program %ld, bare %ld\n", g_programTicks, g_bareTicks);
}

} // namespace

int main(int argc, char **argv)
{
    return Bench::Main(
        argc, argv,
        [] {
            benchmark::RegisterBenchmark("Latency/falling", latencyFalling)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark("Latency/idle", latencyIdle)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            // BENCH_TICKS fixes the number of ticks (for callgrind).
            const int ticks = qEnvironmentVariableIntValue("BENCH_TICKS");
            for (auto *b : {benchmark::RegisterBenchmark("ProgramTick", programTick),
                            benchmark::RegisterBenchmark("BareMeterTick", bareTick)}) {
                b->Unit(benchmark::kMicrosecond)->UseRealTime();
                if (ticks > 0)
                    b->Iterations(ticks);
            }
        },
        printTable);
}
