#include "ui/NoIPodDialogPrompt.h"

#include "ui/frmNoiPod.h"

NoIPodDialogPrompt::NoIPodDialogPrompt(const UiText& uiText, ShellOpener& shell, QString helpPage)
    : m_uiText(uiText)
    , m_shell(shell)
    , m_helpPage(std::move(helpPage))
{}

NoIPodPrompt::Answer NoIPodDialogPrompt::askForIPod()
{
    frmNoiPod dialog(m_uiText, m_shell, m_helpPage, m_owner);
    dialog.setLook(m_look);
    dialog.exec();
    return dialog.NoIPodQuit() ? Answer::Quit : Answer::Retry;
}
