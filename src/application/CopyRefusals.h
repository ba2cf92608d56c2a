#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class UiText;

// What a copy is asked to do, as far as deciding whether it may begin.
struct CopyChoices
{
    QString outputFolder; // as typed; blanks around it do not count
    QString pattern;
    QString iPodRoot;
    qsizetype listedSongs = 0; // the songs the list or the search gives
};

// Why a copy may not begin: an interface text entry, and the tokens it
// names for a pattern with tokens the table lacks.
struct CopyRefusal
{
    int text = -1;
    QStringList unknownTokens;

    // The message both programs show.
    QString message(const UiText& uiText) const;
    bool operator==(int otherText) const { return text == otherText; }
};

// Why a copy may not begin, decided in one place for the window and
// zopra-cli, which say it with the same interface text: an output folder on
// the iPod (Zopra never writes onto the iPod), an empty file-name pattern,
// one with a token the table lacks, a search that lists no song.
namespace CopyRefusals {

// The first refusal, or nothing when the copy may begin. The iPod's root is
// resolved (links followed), so this reads the disks: the window asks it on
// the worker.
std::optional<CopyRefusal> check(const CopyChoices& choices);

} // namespace CopyRefusals
