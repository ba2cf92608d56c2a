#pragma once

#include <QString>

class MessageBoxes;
class QWidget;
class ShellOpener;
class UiText;

// Opens a web page in the user's browser, and says so when no browser opens
// it, so that a click on a link never passes without a word. The message
// does not hold up the window it is shown over.
class LinkOpener
{
public:
    LinkOpener(ShellOpener& shell, MessageBoxes& messages, const UiText& uiText);

    void open(QWidget* owner, const QString& target) const;

private:
    ShellOpener& m_shell;
    MessageBoxes& m_messages;
    const UiText& m_uiText;
};
