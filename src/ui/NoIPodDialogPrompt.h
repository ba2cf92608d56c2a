#pragma once

#include "device/NoIPodPrompt.h"

#include <QString>

class QWidget;
class ShellOpener;
class UiText;

// Asks through frmNoiPod, shown modally over the main window.
class NoIPodDialogPrompt : public NoIPodPrompt
{
public:
    NoIPodDialogPrompt(const UiText& uiText, ShellOpener& shell, QString helpPage);

    void setOwner(QWidget* owner) { m_owner = owner; }
    Answer askForIPod() override;

private:
    const UiText& m_uiText;
    ShellOpener& m_shell;
    QString m_helpPage;
    QWidget* m_owner = nullptr;
};
