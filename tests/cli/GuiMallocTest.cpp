#include "ProgramRun.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

#ifdef ZOPRA_HUGE_PAGE_MALLOC

// The window's program allocates with jemalloc in huge pages. A build that
// lost the library (a linker dropping it as unneeded) or its options would
// still run, only slower, so the running program is asked: jemalloc prints
// its options at exit when the environment asks for its statistics.
TEST(GuiMalloc, IsJemallocWithHugePagesAndTwoArenas)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MALLOC_CONF"), QStringLiteral("stats_print:true"));
    const ProgramRun run = runProgram(QStringLiteral(ZOPRA_GUI_PATH), {QStringLiteral("--version")}, {}, environment);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("opt.thp: \"always\""))) << run.errors.left(2000).toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("opt.narenas: 2\n"))) << run.errors.left(2000).toStdString();
}

#endif
