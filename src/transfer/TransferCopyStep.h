#pragma once

// How one song is copied: the statements its failures name and the numbers
// of its log lines (source found / missing, folder found / missing). A copy
// over an existing file has a statement that removes it; the overwrite policy
// logs no folder line.
struct TransferCopyStep
{
    int removeStatement;
    int copyStatement;
    const char* sourceFound;
    const char* sourceMissing;
    const char* folderFound;
    const char* folderMissing;

    bool replacesExisting() const { return removeStatement != 0; }
};

namespace TransferCopySteps {

inline constexpr TransferCopyStep kFreeDestination{0, 394, "11", "12", "13", "14"};
inline constexpr TransferCopyStep kOverwritePolicy{282, 294, "01", "02", nullptr, nullptr};
inline constexpr TransferCopyStep kAnswerYes{306, 328, "03", "04", "05", "06"};
inline constexpr TransferCopyStep kAnswerYesAll{336, 358, "07", "08", "09", "10"};

} // namespace TransferCopySteps
