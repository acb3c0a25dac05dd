#pragma once
// The command line by which a paint benchmark runs one case for callgrind:
// --case=NAME@ROUTE --count=N paints the case N times in measuredPaints (the
// function the instruction scripts count), --list names every case.

#include <QApplication>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace Bench {

/// A way a paint reaches pixels: rendered into an image of a pixel ratio, or
/// (ratio 0) repainted as a shown window.
struct Route
{
    const char *name;
    qreal ratio;
};
inline constexpr Route kRoutes[] = {{"render", 1.0}, {"render2x", 2.0}, {"window", 0.0}};

template<typename Painter>
[[gnu::noinline]] void measuredPaints(Painter &painter, long count)
{
    for (long i = 0; i < count; ++i)
        painter.Paint();
}

/// Runs what --case or --list asks for and returns the exit code, or -1 when
/// the command line asks for neither. A Case has a `name` and a `make()` of
/// the subject that `Painter(subject, route)` paints.
template<typename Painter, typename Case>
int PaintOnly(int argc, char **argv, const std::vector<Case> &cases, long defaultCount)
{
    std::string name;
    long count = defaultCount;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--case=", 7) == 0)
            name = argv[i] + 7;
        else if (std::strncmp(argv[i], "--count=", 8) == 0)
            count = std::max(1L, std::strtol(argv[i] + 8, nullptr, 10));
        else if (std::strcmp(argv[i], "--list") == 0)
            list = true;
    }
    if (list) {
        for (const Case &c : cases)
            for (const Route &r : kRoutes)
                std::printf("%s@%s\n", c.name.c_str(), r.name);
        return 0;
    }
    if (name.empty())
        return -1;
    const size_t at = name.find('@');
    const std::string caseName = name.substr(0, at);
    const std::string routeName = at == std::string::npos ? std::string() : name.substr(at + 1);
    const auto c = std::find_if(cases.begin(), cases.end(), [&](const Case &c) { return c.name == caseName; });
    const auto route =
        std::find_if(std::begin(kRoutes), std::end(kRoutes), [&](const Route &r) { return routeName == r.name; });
    if (c == cases.end() || route == std::end(kRoutes)) {
        std::fprintf(stderr, "no case \"%s\"\n", name.c_str());
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Painter painter(c->make(), *route);
    measuredPaints(painter, count);
    return 0;
}

} // namespace Bench
