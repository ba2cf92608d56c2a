#pragma once

#include "device/NoIPodPrompt.h"
#include "ui/LinkOpener.h"
#include "ui/NoIPodDialog.h"

#include <QPointer>
#include <QString>

class FolderChooser;
class QWidget;
class UiText;

// Asks through NoIPodDialog, opened over the main window without a modal loop
// of its own: the answer comes when the dialog closes.
class NoIPodDialogPrompt : public NoIPodPrompt
{
public:
    NoIPodDialogPrompt(const UiText& uiText, LinkOpener links, FolderChooser& folders, QString helpPage);
    ~NoIPodDialogPrompt() override;

    void setOwner(QWidget* owner) { m_owner = owner; }
    // How the open dialog looks for an iPod every few seconds.
    void setLook(NoIPodDialog::Look look) { m_look = std::move(look); }
    void askForIPod(Answered answered) override;
    // The owner is closing: an open question goes without an answer.
    void dismiss();

private:
    const UiText& m_uiText;
    LinkOpener m_links;
    FolderChooser& m_folders;
    QString m_helpPage;
    QWidget* m_owner = nullptr;
    NoIPodDialog::Look m_look;
    QPointer<NoIPodDialog> m_open;
};
