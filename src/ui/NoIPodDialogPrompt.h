#pragma once

#include "device/NoIPodPrompt.h"

#include <QString>

#include <functional>

class QWidget;
class ShellOpener;
class UiText;

// Asks through frmNoiPod, shown modally over the main window.
class NoIPodDialogPrompt : public NoIPodPrompt
{
public:
    NoIPodDialogPrompt(const UiText& uiText, ShellOpener& shell, QString helpPage);

    void setOwner(QWidget* owner) { m_owner = owner; }
    // How the open dialog looks for an iPod every few seconds.
    void setLook(std::function<bool()> look) { m_look = std::move(look); }
    Answer askForIPod() override;

private:
    const UiText& m_uiText;
    ShellOpener& m_shell;
    QString m_helpPage;
    QWidget* m_owner = nullptr;
    std::function<bool()> m_look;
};
