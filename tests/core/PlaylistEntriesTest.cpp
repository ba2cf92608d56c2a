#include "library/PlaylistEntries.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Entries added as numbers read back as the texts QString::number gives,
// in the order added, also when texts are added among them.
struct MixCase
{
    const char* name;
    QList<QString> texts; // an entry "#N" is added as the number N
};

class ListMix : public testing::TestWithParam<MixCase>
{};

TEST_P(ListMix, ReadsBackInOrderAsText)
{
    PlaylistEntries list;
    list.reserve(2);
    QStringList want;
    for (const QString& entry : GetParam().texts) {
        if (entry.startsWith(u'#')) {
            const qint32 number = entry.mid(1).toInt();
            list.AddNumber(number);
            want.append(QString::number(number));
        } else {
            list.AddItem(entry);
            want.append(entry);
        }
    }
    ASSERT_EQ(list.ListCount(), want.size());
    for (qsizetype i = 0; i < want.size(); ++i)
        EXPECT_EQ(list.List(i), want[i]) << i;
}

const QString kMin = QStringLiteral("#%1").arg(std::numeric_limits<qint32>::min());
const QString kMax = QStringLiteral("#%1").arg(std::numeric_limits<qint32>::max());

INSTANTIATE_TEST_SUITE_P(Entries, ListMix,
                         testing::Values(MixCase{"NumbersOnly", {"#13", "#0", "#-42", kMin, kMax}},
                                         MixCase{"TextsOnly", {" 12", "abc", ""}},
                                         MixCase{"TextAfterNumbers", {"#7", "#99", " 8 ", "#5"}},
                                         MixCase{"NumbersAfterText", {"x", "#1", "#2"}}),
                         [](const testing::TestParamInfo<MixCase>& info) { return info.param.name; });

} // namespace
