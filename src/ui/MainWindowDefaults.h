#pragma once

#include "ui/MainWindowServices.h"
#include "ui/NoIPodDialog.h"

#include <memory>

class NoIPodDialogPrompt;
class QWidget;
class UiText;

// The main window's own services where none were given: the missing-iPod
// dialog, the message boxes and the folder browser of the platform.
class MainWindowDefaults
{
public:
    // Fills in what `services` lacks; the dialogs are owned by `owner`.
    MainWindowDefaults(MainWindowServices& services, const UiText& uiText, QWidget* owner);
    ~MainWindowDefaults();

    // How the own missing-iPod dialog looks for an iPod while it is open.
    void setLook(NoIPodDialog::Look look);
    // The window is closing: the own missing-iPod dialog goes unanswered.
    void dismissQuestion();

private:
    std::unique_ptr<FolderChooser> m_folders;
    std::unique_ptr<NoIPodDialogPrompt> m_prompt;
    std::unique_ptr<MessageBoxes> m_messages;
};
