#include "ui/LinkOpener.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "ui/MessageBoxes.h"
#include "web/ShellOpener.h"

LinkOpener::LinkOpener(ShellOpener& shell, MessageBoxes& messages, const UiText& uiText)
    : m_shell(shell)
    , m_messages(messages)
    , m_uiText(uiText)
{}

void LinkOpener::open(QWidget* owner, const QString& target) const
{
    if (!m_shell.ShellOpen(target, QStringLiteral("1")))
        m_messages.openMessage(owner, MessageBoxes::Icon::Warning, QStringLiteral("Zopra"),
                               m_uiText[Text::BrowserNotOpened].arg(target), [] {});
}
