#include "ui/MnemonicLetters.h"

#include "settings/TextId.h"
#include "settings/UiText.h"

#include <QStringList>

QStringList MnemonicLetters::menuTitles(const UiText& text)
{
    MnemonicLetters letters;
    QStringList titles;
    for (int title : {Text::File, Text::Tools, Text::Language, Text::Help})
        titles.append(letters.mark(text[title]));
    return titles;
}

MnemonicLetters MnemonicLetters::afterMenuTitles(const UiText& text)
{
    MnemonicLetters letters;
    for (const QString& title : menuTitles(text)) {
        const qsizetype mark = title.indexOf(u'&');
        if (mark >= 0)
            letters.m_taken.append(title.at(mark + 1).toLower());
    }
    return letters;
}

QString MnemonicLetters::mark(const QString& caption)
{
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar letter = caption.at(i).toLower();
        if (letter.isLetter() && !m_taken.contains(letter)) {
            m_taken.append(letter);
            return caption.left(i) + u'&' + caption.mid(i);
        }
    }
    return caption;
}
