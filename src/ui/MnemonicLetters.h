#pragma once

#include <QString>
#include <QStringList>

class UiText;

// Alt+letter keys for the captions of one window or menu: each caption gets
// '&' before its first letter that no caption marked before it has taken, so
// that no two controls share a key in any language.
class MnemonicLetters
{
public:
    // The letters the menu bar's titles take in the window's language, marked
    // in the bar's order: the controls of a page leave them to the menus.
    static MnemonicLetters afterMenuTitles(const UiText& text);
    // The menu bar's titles in its order, each marked.
    static QStringList menuTitles(const UiText& text);

    // The caption with '&' before its first free letter, which is then taken;
    // as it is when every letter is taken.
    QString mark(const QString& caption);

private:
    QString m_taken;
};
