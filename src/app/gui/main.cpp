#include "device/DemoIPod.h"
#include "device/QtDriveList.h"
#include "device/QtFreeSpaceService.h"
#include "settings/AppState.h"
#include "settings/QSettingsStore.h"
#include "ui/DesktopShellOpener.h"
#include "ui/frmStart.h"
#include "web/LinkTargets.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zopra"));
    QApplication::setApplicationName(QStringLiteral("Zopra"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption ipodOption(QStringLiteral("ipod"),
                                        QStringLiteral("Look for the iPod in DIR before the mounted volumes."),
                                        QStringLiteral("DIR"));
    parser.addOption(ipodOption);
    const QCommandLineOption demoOption(QStringLiteral("demo"),
                                        QStringLiteral("Use a demo iPod kept in the per-user data folder."));
    parser.addOption(demoOption);
    parser.addOption(LinkTargets::updateServerOption());
    parser.process(app);

    AppState state;
    LinkTargets links = LinkTargets::fromEnvironment();
    links.applyCommandLine(parser);
    QStringList roots = parser.values(ipodOption);
    if (parser.isSet(demoOption)) {
        const QString demo =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/demo-ipod");
        QString error;
        if (!QDir(demo + QStringLiteral("/iPod_Control")).exists() && !DemoIPod::write(demo, &error))
            std::fprintf(stderr, "zopra: the demo iPod could not be written: %s\n", qPrintable(error));
        roots.append(demo);
    }
    const QtDriveList drives(roots);
    QSettingsStore settings;
    DesktopShellOpener shell;
    const QtFreeSpaceService freeSpace;

    frmStart window(state, MainWindowServices{drives, settings, shell, freeSpace, links});
    window.Load();
    window.show();
    return app.exec();
}
