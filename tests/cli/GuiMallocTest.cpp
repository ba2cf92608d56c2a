#include "ProgramRun.h"

#include <QFile>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#ifdef ZOPRA_HUGE_PAGE_MALLOC

namespace {

// jemalloc leaves huge pages alone, and reports them "not supported", where
// the kernel offers none (no transparent_hugepage folder in some containers
// and small kernels); there the program runs as well, only with small pages.
bool kernelOffersHugePages()
{
    return QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
}

} // namespace

// The window's program allocates with jemalloc in huge pages. A build that
// lost the library (a linker dropping it as unneeded) or its options would
// still run, only slower, so the running program is asked: jemalloc says
// each option it takes, and prints the options in force at exit, when the
// environment asks it to.
TEST(GuiMalloc, IsJemallocWithHugePagesAndTwoArenas)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MALLOC_CONF"), QStringLiteral("confirm_conf:true,stats_print:true"));
    const ProgramRun run = runProgram(QStringLiteral(ZOPRA_GUI_PATH), {QStringLiteral("--version")}, {}, environment);
    const std::string shown = run.errors.left(3000).toStdString();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("global variable malloc_conf): \"thp:always,narenas:2\"")))
        << shown;
    EXPECT_TRUE(run.errors.contains(QStringLiteral("-- Set conf value: thp:always\n"))) << shown;
    EXPECT_TRUE(run.errors.contains(QStringLiteral("opt.narenas: 2\n"))) << shown;
    const QString thpInForce =
        kernelOffersHugePages() ? QStringLiteral("opt.thp: \"always\"") : QStringLiteral("opt.thp: \"not supported\"");
    EXPECT_TRUE(run.errors.contains(thpInForce)) << shown;
}

#endif
