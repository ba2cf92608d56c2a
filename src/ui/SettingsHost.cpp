#include "ui/SettingsHost.h"

#include "settings/AppState.h"
#include "settings/LanguageChoice.h"
#include "settings/SettingsLoader.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowHooks.h"
#include "ui/OptionsPage.h"
#include "ui/SongListPage.h"
#include "ui/Twips.h"

#include <QTreeView>

SettingsHost::SettingsHost(MainWindow& window, AppState& state, SettingsStore& store, SettingsLoader& loader,
                           OptionsPage& page, LanguagePrompt& languagePrompt)
    : m_window(window)
    , m_state(state)
    , m_store(store)
    , m_loader(loader)
    , m_page(page)
    , m_languagePrompt(languagePrompt)
{
    // A choice is stored when it is made, so that a killed program keeps it.
    m_saveOnEdit = QObject::connect(&m_page, &OptionsPage::optionsEdited, &m_page, [this] { SaveSettings(); });
}

SettingsHost::~SettingsHost()
{
    QObject::disconnect(m_saveOnEdit);
}

void SettingsHost::fillHooks(MainWindowHooks& hooks)
{
    hooks.settleLanguage = [this] { settleLanguage(); };
    hooks.LoadSettings = [this] { LoadSettings(); };
    hooks.SaveSettings = [this] { SaveSettings(); };
}

void SettingsHost::settleLanguage()
{
    const LanguageChoice::Startup language = LanguageChoice::startupLanguage(m_store, m_languagePrompt);
    // A chooser closed without an answer stores nothing and asks again next
    // start; this run shows English rather than a window without any text.
    m_state.uiText.SetLanguage(language.key.isEmpty() ? QStringLiteral("english") : language.key);
    m_window.reportSettingsSave(language.saved);
}

void SettingsHost::LoadSettings()
{
    const LoadedSettings loaded = m_loader.LoadSettings();
    m_state.OutputFolder = loaded.OutputFolder;
    m_page.setPattern(loaded.OutputString);
    m_page.setOutputFolderText(loaded.OutputFolder);
    if (loaded.UnattendSwitch)
        m_page.setUnattended(*loaded.UnattendSwitch);
    if (loaded.Unattend)
        m_page.setUnattendChoice(*loaded.Unattend);
    if (loaded.tagsAsIPod)
        m_page.setTagsAsIPod(*loaded.tagsAsIPod);
    for (int id = 0; id < CopySwitches::kCount; ++id) {
        if (loaded.switches[id])
            m_page.setSwitch(CopySwitches::Id(id), *loaded.switches[id]);
    }
    QTreeView* list = m_window.songListPage()->LV();
    for (int column = 0; column < kStoredColumnCount; ++column) {
        if (loaded.columnWidths[column])
            list->setColumnWidth(column, Twips::toPixels(*loaded.columnWidths[column], list));
    }
}

void SettingsHost::SaveSettings()
{
    SettingsToSave current;
    const QTreeView* list = m_window.songListPage()->LV();
    for (int column = 0; column < kStoredColumnCount; ++column)
        current.columnWidths[column] = Twips::fromPixels(list->columnWidth(column), list);
    current.outputFolderText = m_page.outputFolderText();
    current.outputString = m_page.pattern();
    current.unattended = m_page.unattended();
    current.unattend = m_page.unattendChoice();
    current.tagsAsIPod = m_page.songTags() == SongTags::IPod;
    current.switches = m_page.switches();
    // Said where the user looks, so that a choice is not taken for kept.
    m_window.reportSettingsSave(m_loader.SaveSettings(current));
}
