#include "ui/MainWindowDefaults.h"

#include "ui/NoIPodDialogPrompt.h"
#include "ui/QtFolderChooser.h"
#include "ui/QtMessageBoxes.h"
#include "web/LinkTargets.h"

MainWindowDefaults::MainWindowDefaults(MainWindowServices& services, const UiText& uiText, QWidget* owner)
{
    if (!services.folders) {
        m_folders = std::make_unique<QtFolderChooser>();
        services.folders = m_folders.get();
    }
    if (!services.messages) {
        m_messages = std::make_unique<QtMessageBoxes>();
        services.messages = m_messages.get();
    }
    if (!services.noIPodPrompt) {
        m_prompt = std::make_unique<NoIPodDialogPrompt>(uiText, LinkOpener(services.shell, *services.messages, uiText),
                                                        *services.folders, services.links.helpPage());
        m_prompt->setOwner(owner);
        services.noIPodPrompt = m_prompt.get();
    }
}

MainWindowDefaults::~MainWindowDefaults() = default;

void MainWindowDefaults::setLook(NoIPodDialog::Look look)
{
    if (m_prompt)
        m_prompt->setLook(std::move(look));
}

void MainWindowDefaults::dismissQuestion()
{
    if (m_prompt)
        m_prompt->dismiss();
}
