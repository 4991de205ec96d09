// The libFuzzer entry of one target, chosen at build time by ORVANE_FUZZ_TARGET.
#include "FuzzTargets.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const FuzzTargets::Target *target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Icons are pixmaps, which need a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_" ORVANE_FUZZ_TARGET;
    static char *argv[] = { name, nullptr };
    static QGuiApplication application(argc, argv);
    // The diagnostic line of a block of another size would be printed for almost every input.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    for (const FuzzTargets::Target &candidate : FuzzTargets::all()) {
        if (std::strcmp(candidate.name, ORVANE_FUZZ_TARGET) == 0)
            target = &candidate;
    }
    if (!target) {
        std::fprintf(stderr, "No fuzz target named %s\n", ORVANE_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString failure = target->run(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "Property broken: %s\n", qPrintable(failure));
        std::abort();
    }
    return 0;
}
