#pragma once

#include <QString>

// The file system calls that give a finished copy its name. They sit behind
// this interface so that a test can refuse them the way a file system
// without hard links or a no-replace rename does (FAT and exFAT through
// FUSE, many network shares).
class FilePlacementCalls
{
public:
    struct Result
    {
        // Unsupported: the file system does not offer the call at all.
        enum class End { Done, Exists, Unsupported, Failed };
        End end = End::Done;
        QString error; // the platform's words unless Done

        bool done() const { return end == End::Done; }
    };

    virtual ~FilePlacementCalls() = default;

    // The calls of the platform and file system the paths lie on.
    static const FilePlacementCalls& system();

    // A handle of a file without a name in `folder`, open for reading and
    // writing; -1 where the platform or the file system has none.
    virtual int openUnnamed(const QString& folder) const;
    // Gives the unnamed file open as `handle` its name; never replaces.
    virtual Result linkUnnamed(int handle, const QString& destination) const;
    // A rename that refuses an existing destination.
    virtual Result renameNoReplace(const QString& from, const QString& destination) const;
    // A second name for a file (a hard link); never replaces.
    virtual Result link(const QString& from, const QString& destination) const;
    // Creates an empty file under a name nothing holds yet.
    virtual Result createExclusive(const QString& path) const;
    // A rename that replaces whatever is at the destination in one step.
    virtual Result renameOver(const QString& from, const QString& destination) const;
};
