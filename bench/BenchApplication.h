#pragma once

#include <QApplication>

// Benchmarks that need an application object (windows, event loops) make
// one on first use, on the offscreen platform unless another is set.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zopra_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
