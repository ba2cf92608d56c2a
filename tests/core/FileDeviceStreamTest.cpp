#include "transfer/FileDeviceStream.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Bytes that differ from block to block, so that a block moved to the
// wrong place shows.
QByteArray counting(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 4093) & 0xff);
    return bytes;
}

struct EditCase
{
    const char* name;
    qsizetype size;
    std::function<void(FileDeviceStream&)> edit;
    std::function<void(QByteArray&)> expected;
};

class StreamEdits : public ::testing::TestWithParam<EditCase>
{};

TEST_P(StreamEdits, MatchTheSameEditInMemory)
{
    const EditCase& c = GetParam();
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    QByteArray model = counting(c.size);
    ASSERT_EQ(file.write(model), model.size());
    FileDeviceStream stream(file);
    c.edit(stream);
    c.expected(model);
    EXPECT_FALSE(stream.failed()) << c.name;
    EXPECT_EQ(stream.length(), model.size()) << c.name;
    ASSERT_TRUE(file.seek(0));
    EXPECT_TRUE(file.readAll() == model) << c.name;
}

const QByteArray kTag(1000, 'T');
constexpr qsizetype kMiB = 1 << 20;

INSTANTIATE_TEST_SUITE_P(
    Table, StreamEdits,
    ::testing::Values(
        EditCase{"a tag put in front of a file of several blocks", 2 * kMiB + 12345,
                 [](FileDeviceStream& s) { s.insert(TagLib::ByteVector(kTag.constData(), kTag.size()), 0, 0); },
                 [](QByteArray& m) { m.insert(0, kTag); }},
        EditCase{"a tag grown in place", kMiB + 7,
                 [](FileDeviceStream& s) { s.insert(TagLib::ByteVector(kTag.constData(), kTag.size()), 10, 300); },
                 [](QByteArray& m) { m.replace(10, 300, kTag); }},
        EditCase{"a tag shrunk in place", 3 * kMiB,
                 [](FileDeviceStream& s) { s.insert(TagLib::ByteVector(kTag.constData(), kTag.size()), 5, 4000); },
                 [](QByteArray& m) { m.replace(5, 4000, kTag); }},
        EditCase{"a tag of the same size", 4096,
                 [](FileDeviceStream& s) { s.insert(TagLib::ByteVector(kTag.constData(), kTag.size()), 100, 1000); },
                 [](QByteArray& m) { m.replace(100, 1000, kTag); }},
        EditCase{"a block removed", 2 * kMiB + 1, [](FileDeviceStream& s) { s.removeBlock(77, kMiB - 3); },
                 [](QByteArray& m) { m.remove(77, kMiB - 3); }},
        EditCase{"a tag added at the end", 5000,
                 [](FileDeviceStream& s) {
                     s.seek(0, TagLib::IOStream::End);
                     s.writeBlock(TagLib::ByteVector(kTag.constData(), kTag.size()));
                 },
                 [](QByteArray& m) { m.append(kTag); }},
        EditCase{"cut short", 9000, [](FileDeviceStream& s) { s.truncate(128); },
                 [](QByteArray& m) { m.truncate(128); }}));

TEST(FileDeviceStream, ReadsWhatIsThereAndNoMore)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("0123456789");
    FileDeviceStream stream(file);
    stream.seek(-4, TagLib::IOStream::End);
    EXPECT_EQ(stream.tell(), 6);
    EXPECT_EQ(stream.readBlock(100), TagLib::ByteVector("6789"));
    EXPECT_EQ(stream.readBlock(100).size(), 0u);
    EXPECT_FALSE(stream.failed());
}

TEST(FileDeviceStream, AWriteTheFileRefusesIsRemembered)
{
    QTemporaryFile writable;
    ASSERT_TRUE(writable.open());
    writable.write("abc");
    writable.close();
    QFile readOnly(writable.fileName());
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    FileDeviceStream stream(readOnly);
    EXPECT_TRUE(stream.readOnly());
    stream.insert(TagLib::ByteVector("xy"), 0, 0);
    EXPECT_TRUE(stream.failed());
}

} // namespace
