#pragma once

#include <QCoreApplication>

// Core tests run under gtest_main; code that waits on the event loop (the
// version page fetch) needs an application object. One is made on first use
// and kept for the rest of the test run.
inline void ensureCoreApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "core_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    Q_UNUSED(app);
}
