#include "ui/NoIPodDialogPrompt.h"

NoIPodDialogPrompt::NoIPodDialogPrompt(const UiText& uiText, LinkOpener links, FolderChooser& folders, QString helpPage)
    : m_uiText(uiText)
    , m_links(links)
    , m_folders(folders)
    , m_helpPage(std::move(helpPage))
{}

NoIPodDialogPrompt::~NoIPodDialogPrompt()
{
    dismiss();
}

void NoIPodDialogPrompt::askForIPod(Answered answered)
{
    auto* dialog = new NoIPodDialog(m_uiText, m_links, m_folders, m_helpPage, m_owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setLook(m_look);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, answered = std::move(answered)] {
        answered(dialog->NoIPodQuit() ? Answer::Quit : Answer::Retry, dialog->chosenFolder());
    });
    m_open = dialog;
    dialog->open();
}

void NoIPodDialogPrompt::dismiss()
{
    if (!m_open)
        return;
    // Deleted without finishing: the search that asked is not answered.
    m_open->disconnect();
    delete m_open.data();
}
