#include "GuiCommandLine.h"
#include "device/DemoIPod.h"
#include "device/QtDriveList.h"
#include "device/QtFreeSpaceService.h"
#include "settings/AppState.h"
#include "settings/ColumnWidthsFile.h"
#include "settings/ProgramFolder.h"
#include "settings/QSettingsStore.h"
#include "settings/SettingsLoader.h"
#include "settings/SpecialFolderPath.h"
#include "ui/DesktopShellOpener.h"
#include "ui/ExecModalRunner.h"
#include "ui/ProgramIdentity.h"
#include "ui/QtFolderChooser.h"
#include "ui/QtMessageBoxes.h"
#include "ui/SettingsHost.h"
#include "ui/TransferHost.h"
#include "ui/WebCommands.h"
#include "ui/LanguageDialog.h"
#include "ui/MainWindow.h"
#include "web/LinkTargets.h"
#include "web/VersionFetcher.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

namespace {

// The demo iPod lives in the per-user data folder and is written once.
QString demoIPodRoot()
{
    const QString root =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/demo-ipod");
    QString error;
    if (!QDir(root + QStringLiteral("/iPod_Control")).exists() && !DemoIPod::write(root, &error))
        std::fprintf(stderr, "zopra: the demo iPod could not be written: %s\n", qPrintable(error));
    return root;
}

} // namespace

int main(int argc, char* argv[])
{
    {
        GuiCommandLine early;
        early.parse(GuiCommandLine::rawArguments(argc, argv));
        if (early.helpOrVersionAsked()) {
            // Answered without the window system, so that it works without a display.
            const QCoreApplication app(argc, argv);
            std::fputs(qPrintable(early.helpOrVersion()), stdout);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zopra"));
    QApplication::setApplicationName(QStringLiteral("Zopra"));
    ProgramIdentity::apply();

    GuiCommandLine commandLine;
    if (!commandLine.parse(QApplication::arguments())) {
        std::fprintf(stderr, "zopra: %s\n", qPrintable(commandLine.error()));
        return 2;
    }

    AppState state;
    LinkTargets links = LinkTargets::fromEnvironment();
    commandLine.applyTo(links);
    QStringList fallbackRoots;
    if (commandLine.demo())
        fallbackRoots.append(demoIPodRoot());

    const QtDriveList drives(commandLine.iPodRoots(), fallbackRoots);
    QSettingsStore settings;
    DesktopShellOpener shell;
    const QtFreeSpaceService freeSpace;
    QtFolderChooser folders;
    QtMessageBoxes messages;
    ExecModalRunner dialogs;
    VersionFetcher versions{QUrl(links.versionPage())};
    const QString programFolder = ProgramFolder::current();
    SettingsLoader loader(settings, ColumnWidthsFile::inFolder(programFolder), defaultOutputFolder());
    MainWindowServices services{drives, settings, shell, freeSpace, links};
    services.programFolder = programFolder;
    MainWindow window(state, services);
    // Owned by the main window, so it does not show in the task bar on its own.
    LanguageDialog languageChooser(state.BuildCaption, &window);
    auto* transfer = new TransferHost(
        window, state, {folders, messages, dialogs, freeSpace, [programFolder] { return programFolder; }, &shell});
    SettingsHost settingsHost(window, state, settings, loader, *transfer->page(), languageChooser);
    WebCommands web(
        window, state,
        WebServices{settings, shell, links, versions, messages, dialogs, QCoreApplication::applicationDirPath()});
    MainWindowHooks hooks;
    transfer->fillHooks(hooks);
    settingsHost.fillHooks(hooks);
    web.fillHooks(hooks);
    web.connectMenus();
    window.setHooks(hooks);

    window.Load();
    // Accepting a newer build at start-up closes the window during Load.
    if (window.isUnloaded())
        return 0;
    window.show();
    return app.exec();
}
