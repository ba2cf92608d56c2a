#include "transfer/SongTagWriter.h"

#include "library/SongFieldTexts.h"
#include "transfer/AudioContainer.h"
#include "transfer/FileDeviceStream.h"

#include <aifffile.h>
#include <attachedpictureframe.h>
#include <flacfile.h>
#include <id3v2tag.h>
#include <mp4file.h>
#include <mpegfile.h>
#include <popularimeterframe.h>
#include <tpropertymap.h>
#include <vorbisfile.h>
#include <wavfile.h>

#include <QFileDevice>

namespace {

using Outcome = SongTagWriter::Outcome;

// The address the popularimeter's rating is kept under, as players that
// use the 1-255 scale write it.
const char* const kRatingEmail = "Windows Media Player 9 Series";
const char* const kMp4PlayCount = "----:com.apple.iTunes:PLAY_COUNT";

TagLib::String text(const QString& value)
{
    return TagLib::String(value.toStdString(), TagLib::String::UTF8);
}

void setText(TagLib::PropertyMap& map, const char* key, const QString& value)
{
    if (!value.isEmpty())
        map.replace(key, TagLib::StringList(text(value)));
}

QString numberPair(qint32 number, qint32 count)
{
    if (number <= 0)
        return {};
    return count > 0 ? QStringLiteral("%1/%2").arg(number).arg(count) : QString::number(number);
}

// The texts and numbers every format takes by their common names.
void setCommonFields(TagLib::File& file, const SongRecord& song)
{
    TagLib::PropertyMap map = file.properties();
    setText(map, "TITLE", song.Title);
    setText(map, "ARTIST", song.Artist);
    setText(map, "ALBUM", song.Album);
    setText(map, "ALBUMARTIST", song.AlbumArtist);
    setText(map, "GENRE", song.Genre);
    setText(map, "COMPOSER", song.Composer);
    setText(map, "DATE", song.Year);
    setText(map, "TRACKNUMBER", numberPair(song.Track.toInt(), song.Tracks));
    setText(map, "DISCNUMBER", numberPair(song.Disc, song.Discs));
    if (song.Compilation)
        setText(map, "COMPILATION", QStringLiteral("1"));
    file.setProperties(map);
}

bool isPng(const QByteArray& picture)
{
    return picture.startsWith("\x89PNG");
}

// The play counter frame, which TagLib has no class for: a 32-bit count.
class PlayCounterFrame : public TagLib::ID3v2::Frame
{
public:
    explicit PlayCounterFrame(quint32 count) : Frame(TagLib::ByteVector("PCNT")), m_count(count) {}
    TagLib::String toString() const override { return TagLib::String::number(int(m_count)); }

protected:
    void parseFields(const TagLib::ByteVector&) override {}
    TagLib::ByteVector renderFields() const override { return TagLib::ByteVector::fromUInt(m_count); }

private:
    quint32 m_count;
};

// The device's Play Counts file says the song has no stars (they were taken
// away there): a rating the file carries from elsewhere goes too. A 0 from
// the database alone only means no rating is known, and writes nothing.
bool ratingTakenAway(const SongRecord& song)
{
    return song.Rating == 0 && song.RatingFromPlayCounts;
}

// Every player's popularimeter loses its rating; one left without a play
// count goes.
void clearId3Ratings(TagLib::ID3v2::Tag& tag)
{
    const TagLib::ID3v2::FrameList frames = tag.frameList("POPM");
    for (TagLib::ID3v2::Frame* frame : frames) {
        auto* popm = dynamic_cast<TagLib::ID3v2::PopularimeterFrame*>(frame);
        if (popm && popm->counter() == 0)
            tag.removeFrame(popm);
        else if (popm)
            popm->setRating(0);
    }
}

void setId3Details(TagLib::ID3v2::Tag& tag, const SongRecord& song, const SongTagWriter::CoverFn& cover)
{
    if (ratingTakenAway(song))
        clearId3Ratings(tag);
    if (song.Rating > 0 || song.PlayCount > 0) {
        TagLib::ID3v2::PopularimeterFrame* popm = nullptr;
        for (TagLib::ID3v2::Frame* frame : tag.frameList("POPM")) {
            auto* candidate = dynamic_cast<TagLib::ID3v2::PopularimeterFrame*>(frame);
            if (candidate && candidate->email() == kRatingEmail)
                popm = candidate;
        }
        if (!popm) {
            popm = new TagLib::ID3v2::PopularimeterFrame();
            popm->setEmail(kRatingEmail);
            tag.addFrame(popm);
        }
        if (song.Rating > 0)
            popm->setRating(SongTagWriter::popularimeterRating(song.Rating));
        if (song.PlayCount > 0)
            popm->setCounter(static_cast<unsigned>(song.PlayCount));
    }
    if (song.PlayCount > 0) {
        tag.removeFrames("PCNT");
        tag.addFrame(new PlayCounterFrame(static_cast<quint32>(song.PlayCount)));
    }
    if (!tag.frameList("APIC").isEmpty() || !cover)
        return;
    const QByteArray picture = cover();
    if (picture.isEmpty())
        return;
    auto* apic = new TagLib::ID3v2::AttachedPictureFrame();
    apic->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
    apic->setMimeType(isPng(picture) ? "image/png" : "image/jpeg");
    apic->setPicture(TagLib::ByteVector(picture.constData(), static_cast<unsigned>(picture.size())));
    tag.addFrame(apic);
}

void setMp4Details(TagLib::MP4::Tag& tag, const SongRecord& song, const SongTagWriter::CoverFn& cover)
{
    if (song.Rating > 0)
        tag.setItem("rate", TagLib::StringList(TagLib::String::number(song.Rating)));
    else if (ratingTakenAway(song))
        tag.removeItem("rate");
    if (song.PlayCount > 0)
        tag.setItem(kMp4PlayCount, TagLib::StringList(TagLib::String::number(song.PlayCount)));
    if (tag.contains("covr") || !cover)
        return;
    const QByteArray picture = cover();
    if (picture.isEmpty())
        return;
    TagLib::MP4::CoverArtList covers;
    covers.append(
        TagLib::MP4::CoverArt(isPng(picture) ? TagLib::MP4::CoverArt::PNG : TagLib::MP4::CoverArt::JPEG,
                              TagLib::ByteVector(picture.constData(), static_cast<unsigned>(picture.size()))));
    tag.setItem("covr", covers);
}

// Vorbis-style comments take any field by name.
void setXiphCounts(TagLib::File& file, const SongRecord& song)
{
    TagLib::PropertyMap map = file.properties();
    if (song.Rating > 0)
        map.replace("RATING", TagLib::StringList(TagLib::String::number(song.Rating)));
    else if (ratingTakenAway(song))
        map.erase("RATING");
    if (song.PlayCount > 0)
        map.replace("PLAY_COUNT", TagLib::StringList(TagLib::String::number(song.PlayCount)));
    file.setProperties(map);
}

Outcome finished(const FileDeviceStream& stream, bool saved)
{
    if (stream.failed())
        return {Outcome::End::Failed, QStringLiteral("the copy could not be read or written")};
    if (!saved)
        return {Outcome::End::Skipped, QStringLiteral("TagLib could not save the tags")};
    return {};
}

Outcome unreadable()
{
    return {Outcome::End::Skipped, QStringLiteral("TagLib cannot read the file")};
}

// The audio properties are not needed, and reading them would scan the file.
Outcome writeInto(FileDeviceStream& stream, AudioContainer::Kind kind, const SongRecord& song,
                  const SongTagWriter::CoverFn& cover)
{
    switch (kind) {
    case AudioContainer::Kind::Mpeg: {
        TagLib::MPEG::File tagged(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
        if (!tagged.isValid())
            return unreadable();
        setCommonFields(tagged, song);
        setId3Details(*tagged.ID3v2Tag(true), song, cover);
        // An ID3v1 or APE tag is updated only where the file has one.
        const int kinds = TagLib::MPEG::File::ID3v2 | (tagged.hasID3v1Tag() ? TagLib::MPEG::File::ID3v1 : 0)
                          | (tagged.hasAPETag() ? TagLib::MPEG::File::APE : 0);
        return finished(stream,
                        tagged.save(kinds, TagLib::File::StripNone, TagLib::ID3v2::v4, TagLib::File::DoNotDuplicate));
    }
    case AudioContainer::Kind::Mp4: {
        TagLib::MP4::File tagged(&stream, false);
        if (!tagged.isValid() || !tagged.tag())
            return unreadable();
        setCommonFields(tagged, song);
        setMp4Details(*tagged.tag(), song, cover);
        return finished(stream, tagged.save());
    }
    case AudioContainer::Kind::Wav: {
        TagLib::RIFF::WAV::File tagged(&stream, false);
        if (!tagged.isValid())
            return unreadable();
        setCommonFields(tagged, song);
        setId3Details(*tagged.ID3v2Tag(), song, cover);
        return finished(stream,
                        tagged.save(TagLib::RIFF::WAV::File::AllTags, TagLib::File::StripNone, TagLib::ID3v2::v4));
    }
    case AudioContainer::Kind::Aiff: {
        TagLib::RIFF::AIFF::File tagged(&stream, false);
        if (!tagged.isValid())
            return unreadable();
        setCommonFields(tagged, song);
        setId3Details(*tagged.tag(), song, cover);
        return finished(stream, tagged.save(TagLib::ID3v2::v4));
    }
    case AudioContainer::Kind::Flac: {
        TagLib::FLAC::File tagged(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
        if (!tagged.isValid())
            return unreadable();
        setCommonFields(tagged, song);
        setXiphCounts(tagged, song);
        return finished(stream, tagged.save());
    }
    case AudioContainer::Kind::Ogg: {
        TagLib::Ogg::Vorbis::File tagged(&stream, false);
        if (!tagged.isValid())
            return unreadable();
        setCommonFields(tagged, song);
        setXiphCounts(tagged, song);
        return finished(stream, tagged.save());
    }
    case AudioContainer::Kind::Unknown:
        break;
    }
    return {Outcome::End::Skipped, QStringLiteral("not a format whose tags are written")};
}

} // namespace

SongTagWriter::Outcome SongTagWriter::write(QFileDevice& file, const QString& extension, const SongRecord& song,
                                            const CoverFn& cover)
{
    using Kind = AudioContainer::Kind;
    const Kind named = AudioContainer::ofName(extension);
    if (named == Kind::Unknown)
        return {Outcome::End::Skipped, QStringLiteral("not a format whose tags are written")};
    const Kind found = AudioContainer::ofContent(file);
    if (found != named)
        return {Outcome::End::Skipped, QStringLiteral("its content is %1, not %2 as its name says")
                                           .arg(AudioContainer::name(found), AudioContainer::name(named))};
    if (!AudioContainer::sizesMatch(file, found))
        return {Outcome::End::Skipped, QStringLiteral("the sizes its chunks state do not match its length")};
    FileDeviceStream stream(file);
    return writeInto(stream, found, song, cover);
}

int SongTagWriter::popularimeterRating(qint32 rating)
{
    static constexpr int kScale[] = {0, 1, 64, 128, 196, 255};
    return kScale[SongFieldTexts::stars(rating)];
}
