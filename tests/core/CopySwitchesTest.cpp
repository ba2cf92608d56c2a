#include "transfer/CopySwitches.h"

#include "settings/SettingsKeys.h"
#include "transfer/TransferRun.h"

#include <QSet>
#include <QString>

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Where the copy reads each switch, written out here so that a row pointing
// at another option's field is caught.
bool readBack(const TransferRequest& request, CopySwitches::Id id)
{
    switch (id) {
    case CopySwitches::ExportPlaylist:
        return request.exportPlaylist;
    case CopySwitches::ExportAllPlaylists:
        return request.exportAllPlaylists;
    case CopySwitches::LibraryCsv:
        return request.details.libraryCsv;
    case CopySwitches::CoverJpg:
        return request.details.coverJpg;
    case CopySwitches::KeepDamaged:
        return request.keepDamaged;
    case CopySwitches::kCount:
        break;
    }
    ADD_FAILURE() << "no field for switch " << id;
    return false;
}

TEST(CopySwitches, EachSwitchReachesItsOwnFieldOfTheCopy)
{
    for (int on = 0; on < CopySwitches::kCount; ++on) {
        SCOPED_TRACE(CopySwitches::kSwitches[on].key);
        CopySwitches::Values values{};
        values[on] = true;
        TransferRequest request;
        CopySwitches::putInto(values, request);
        for (int id = 0; id < CopySwitches::kCount; ++id)
            EXPECT_EQ(readBack(request, CopySwitches::Id(id)), id == on) << CopySwitches::kSwitches[id].key;

        values.fill(true);
        values[on] = false;
        CopySwitches::putInto(values, request);
        for (int id = 0; id < CopySwitches::kCount; ++id)
            EXPECT_EQ(readBack(request, CopySwitches::Id(id)), id != on) << CopySwitches::kSwitches[id].key;
    }
}

// The store folds case, so two keys differing only in case would be one
// value; the command line and the page need their names distinct too.
TEST(CopySwitches, KeysFlagsTextsAndBoxesAreDistinct)
{
    QSet<QString> keys = {SettingsKeys::kOutputFolder.toLower(),   SettingsKeys::kOutputString.toLower(),
                          SettingsKeys::kUnattendSwitch.toLower(), SettingsKeys::kUnattend.toLower(),
                          SettingsKeys::kLanguage.toLower(),       SettingsKeys::kChkUpdates.toLower(),
                          SettingsKeys::kSongDetails.toLower()};
    QSet<QString> flags = {QStringLiteral("out"),      QStringLiteral("pattern"), QStringLiteral("tags"),
                           QStringLiteral("existing"), QStringLiteral("lang"),    QStringLiteral("help")};
    QSet<int> texts;
    QSet<QString> boxes;
    for (const CopySwitches::Switch& row : CopySwitches::kSwitches) {
        SCOPED_TRACE(row.key);
        const QString key = QString::fromLatin1(row.key).toLower();
        EXPECT_FALSE(keys.contains(key));
        keys.insert(key);
        EXPECT_FALSE(flags.contains(QLatin1String(row.cliName)));
        flags.insert(QLatin1String(row.cliName));
        EXPECT_FALSE(texts.contains(row.pageText));
        texts.insert(row.pageText);
        EXPECT_FALSE(boxes.contains(QLatin1String(row.objectName)));
        boxes.insert(QLatin1String(row.objectName));
        EXPECT_FALSE(QString::fromUtf8(row.cliHelp).isEmpty());
    }
}

} // namespace
