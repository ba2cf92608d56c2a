#pragma once

#include "transfer/StallWatch.h"
#include "application/TransferJob.h"

#include <functional>

class IPodWorker;
class ShellOpener;

// What the main window hands the transfer window when Start Copy is clicked.
struct CopyWindowInput
{
    TransferJob::Run run; // the request as the list and the options stand
    IPodWorker* worker = nullptr;
    std::function<UnattendedOptions()> unattendedOptions; // read anew for every existing file
    std::function<void()> switchDiskTimerOn;              // Finish turns the free-space timer on again
    StallWatch::Clock clock = StallWatch::steadyClock();
    ShellOpener* shell = nullptr; // Open Folder; hidden without one
};
