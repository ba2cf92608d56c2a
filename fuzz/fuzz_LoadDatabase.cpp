#include "library/DatabaseBytes.h"
#include "library/DatabaseWalk.h"
#include "library/DatabaseLoad.h"
#include "settings/UiText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const UiText& english()
{
    static const UiText uiText = [] {
        UiText text;
        text.SetLanguage(QStringLiteral("english"));
        return text;
    }();
    return uiText;
}

// The walk that builds no songs must stop where the full walk stops; an
// allowance as small as the input makes the allowance stop often.
void compareWalks(QByteArrayView bytes)
{
    const qint64 allowance = bytes.size();
    Library full;
    DatabaseBytes fullBytes(bytes);
    DatabaseWalk fullWalk(full, english(), nullptr, {}, allowance, true);
    Library lean;
    DatabaseBytes leanBytes(bytes);
    DatabaseWalk leanWalk(lean, english(), nullptr, {}, allowance, false);
    if (fullWalk.run(fullBytes) != leanWalk.run(leanBytes) || fullWalk.stoppedAtDamage() != leanWalk.stoppedAtDamage()
        || full.PlaylistCount() != lean.PlaylistCount() || !lean.SongTable.isEmpty())
        std::abort();
}

} // namespace

// Any bytes at all: the reader must stop at damage, never read outside them,
// never hang.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Library library;
    DatabaseLoad::LoadDatabaseFromBytes(bytes, library, english());
    compareWalks(bytes);
    return 0;
}
