#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Writes a file whole or not at all. The bytes go to a temporary file beside
// it, unbuffered, so that a full disk fails the write (a buffered write could
// fail unseen when the file is put in place); the file takes its place only
// when every write and the final flush succeeded, and an earlier file of
// that name stays as it was otherwise.
class WholeFileWriter
{
public:
    // The step that failed: the temporary file's creation, a write, or the
    // flush and rename that put the file in place.
    enum class Step { None, Open, Write, Commit };

    struct Outcome
    {
        Step failed = Step::None;
        QString reason; // the platform's words for the failure

        bool ok() const { return failed == Step::None; }
        // Of three values, the one that belongs to the failed step (each
        // caller names the steps in its own words).
        template <typename T> T byStep(T open, T write, T commit) const
        {
            return failed == Step::Open ? open : failed == Step::Write ? write : commit;
        }
    };

    static Outcome write(const QString& path, const QByteArray& content);
    // The same through a save file the caller made, its name already set.
    static Outcome write(QSaveFile& file, const QByteArray& content);
};
