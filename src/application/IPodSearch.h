#pragma once

#include "device/IPodFinder.h"
#include "device/NoIPodPrompt.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class DriveList;
class IPodWorker;

// The main window's side of the iPod search: the drives are read and
// searched on the worker; when none holds an iPod the missing-iPod question
// is asked on the window's thread, and Retry sends the worker searching
// again. Nothing waits: each step hands the next to the other thread.
class IPodSearch : public QObject
{
    Q_OBJECT

public:
    // The drive list is read on the worker as soon as the search is made.
    IPodSearch(IPodWorker& worker, const DriveList& driveList, NoIPodPrompt& prompt, QObject* parent = nullptr);

    using Found = std::function<void(const std::optional<FoundIPod>&)>;
    using WhenFound = std::function<void(const FoundIPod&)>;
    // Searches until an iPod is found, asking whenever a whole pass found
    // none; `found` runs on the window's thread with the iPod, or with
    // nothing when the user chose Quit. `whenFound` runs on the worker as
    // soon as a pass finds the iPod, before `found` is sent: what the worker
    // does next for it need not wait for the window's turn.
    void find(Found found, WhenFound whenFound = {});
    // Looks in `folder` alone and, when it holds an iPod, searches it first
    // from then on; `found` says what is there.
    void openFolder(const QString& folder, Found found);
    // Whether a drive holds an iPod now, for the open question's looks.
    void look(std::function<void(bool attached)> answer);

    bool searching() const { return static_cast<bool>(m_found); }
    // The window has gone: a search stops before its next drive and nothing
    // more is answered.
    void stop() { m_stop->store(true); }

signals:
    // A folder chosen in the missing-iPod question held no iPod; the
    // question is asked again once this has been said.
    void folderWithoutIPod(const QString& folder);
    // A volume did not answer the search within its wait and was skipped;
    // it is asked again at the next search.
    void volumeNotAnswering(const QString& root);

private:
    // Reads the drives again (Retry) and searches them, `folder` first.
    void searchOnWorker(bool readDrives, const QString& folder);
    void searched(const std::optional<FoundIPod>& found, const QString& refusedFolder);
    void ask();
    // Runs `step` on the worker and `then` with its result on the window's
    // thread, unless the search was stopped by then.
    template <class T> void onWorker(std::function<T()> step, std::function<void(T)> then);

    IPodWorker& m_worker;
    NoIPodPrompt& m_prompt;
    std::shared_ptr<std::atomic_bool> m_stop = std::make_shared<std::atomic_bool>(false);
    std::shared_ptr<IPodFinder> m_finder; // used on the worker only
    Found m_found;                        // while a search runs
    WhenFound m_whenFound;                // the same
};
