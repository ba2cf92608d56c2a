#include "device/QtDriveList.h"
#include "device/QtFreeSpaceService.h"
#include "settings/AppState.h"
#include "settings/QSettingsStore.h"
#include "ui/DesktopShellOpener.h"
#include "ui/frmStart.h"
#include "web/LinkTargets.h"

#include <QApplication>
#include <QCommandLineParser>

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
    parser.addOption(LinkTargets::updateServerOption());
    parser.process(app);

    AppState state;
    LinkTargets links = LinkTargets::fromEnvironment();
    links.applyCommandLine(parser);
    const QtDriveList drives(parser.values(ipodOption));
    QSettingsStore settings;
    DesktopShellOpener shell;
    const QtFreeSpaceService freeSpace;

    frmStart window(state, MainWindowServices{drives, settings, shell, freeSpace, links});
    window.Load();
    window.show();
    return app.exec();
}
