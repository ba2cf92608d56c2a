#pragma once

#include "library/DatabaseLoad.h"
#include "library/Library.h"
#include "library/TagSongSource.h"

#include <QCommandLineOption>
#include <QString>
#include <QTextStream>

#include <memory>

class IPodVolume;

class CliArgs;
class UiText;

// What a ROOT argument names: an iPod root folder (its iPod_Control found
// without regard to case), a database file (iTunesDB or iTunesCDB), or a
// disk image or disk holding the iPod's volume (read without mounting, with
// ddrescue's mapfile from --map or beside the image); with --from-files, a
// root folder whose songs are read from their own tags.
class CliRoot
{
public:
    // False, with a reason naming the path in `error`, when the path does
    // not exist, a folder holds no iPod database or the path is not a
    // regular file (a pipe or a device).
    bool resolve(const QString& argument, QString* error);

    QString databasePath() const { return m_databasePath; }
    // The iPod's volume when ROOT is a disk image or a disk; null for a folder.
    std::shared_ptr<IPodVolume> volume() const { return m_volume; }
    // The folder the database's song paths start from: the root folder, or
    // for a database file the folder above its iPod_Control.
    QString iPodRoot() const { return m_iPodRoot; }

    // Reads the database into `library`; false, with a reason, when the file
    // cannot be read or is not a database. A database damaged part-way loads
    // what comes before the damage and says so in `damage`, which also names
    // a Play Counts file that was ignored.
    bool load(const UiText& uiText, Library& library, QString* error, QString* damage,
              DatabaseLoad::Tables tables = DatabaseLoad::Tables::SongsAndPlaylists) const;

    // "--from-files", for the commands that read a root.
    static QCommandLineOption fromFilesOption();
    // "--map FILE": ddrescue's mapfile of a disk image.
    static QCommandLineOption mapOption();
    // "--verbose": with --from-files, every file left out is named.
    static QCommandLineOption verboseOption();
    // Resolves the first argument and reads it as `args` ask. With
    // --from-files the count of files left out goes to `err`, a line per reason;
    // `tables` is for the database, whose songs a command may not need.
    bool open(const CliArgs& args, Library& library, QTextStream& err, QString* error,
              DatabaseLoad::Tables tables = DatabaseLoad::Tables::SongsAndPlaylists);

    // "--unlisted add|skip": what to do with the song files the database
    // does not name; `defaultNote` says the command's default.
    static QCommandLineOption unlistedOption(const QString& defaultNote);
    // The choice of --unlisted, else `byDefault`; false with a reason for
    // another value or for one given with --from-files, which reads every
    // file.
    static bool addsUnlisted(const CliArgs& args, bool byDefault, bool* add, QString* error);

    // Adds the songs of the files under the music folder that the loaded
    // database does not name (see UnlistedSongs), saying in one line on
    // `err` how many were added, and with `verbose` each file left out.
    // Nothing is said when every file is named.
    void addUnlisted(Library& library, bool verbose, QTextStream& err) const;

private:
    bool resolveMusicRoot(const QString& argument, QString* error);
    // True when the argument is a disk image or a disk rather than a folder
    // or a database file.
    static bool looksLikeImage(const QString& argument);
    bool openImage(const QString& argument, const QString& mapArgument, QString* error);
    static void reportLeftOut(const QList<TagSongSource::LeftOutFile>& leftOut, bool verbose, QTextStream& err);

    QString m_databasePath;
    QString m_iPodRoot;
    std::shared_ptr<IPodVolume> m_volume;
};
