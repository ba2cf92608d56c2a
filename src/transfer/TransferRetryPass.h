#pragma once

class TransferContext;

// The second pass: once every healthy song is copied, the songs whose read
// failed are read again, a failed block in small pieces tried a few times
// (BlockSalvage) within the run's RetryBudget. A song read whole in the end
// is a normal copy; one with parts that stay unreadable is kept as a damaged
// copy or fails.
class TransferRetryPass
{
public:
    explicit TransferRetryPass(TransferContext& context);

    void run();

private:
    TransferContext& m_context;
};
