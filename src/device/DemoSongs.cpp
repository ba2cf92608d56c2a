#include "device/DemoSongs.h"

#include "core/WholeFileWriter.h"

#include <QDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace DemoSongs {

namespace {

constexpr int kSampleRate = 8000;

struct Album
{
    const char16_t* artist;
    const char16_t* album;
    const char16_t* genre;
    int year;
    const char16_t* titles[5];
};

// Non-ASCII names on purpose: the list shows them as they are stored.
const Album kAlbums[] = {
    {u"The Lanterns",
     u"Harbour Lights",
     u"Rock",
     1998,
     {u"Low Tide", u"Signal Fires", u"Driftwood", u"Night Ferry", u"Saltwater"}},
    {u"The Lanterns",
     u"Inland",
     u"Rock",
     2003,
     {u"Crossroads", u"Dust Road", u"Don\u2019t Look Back", u"Wheatfields", u"Homeward"}},
    {u"Zo\u00eb Marchetti",
     u"Caf\u00e9 Lumi\u00e8re",
     u"Jazz",
     2011,
     {u"Pr\u00e9lude", u"Rue de la Paix", u"Blue Caf\u00e9", u"L\u2019\u00e9t\u00e9", u"Minuit"}},
    {u"Zo\u00eb Marchetti",
     u"Late Sets",
     u"Jazz",
     2015,
     {u"After Hours", u"Smoke Rings", u"Velvet", u"Last Call", u"Encore"}},
    {u"Bj\u00f6rn & the Fjords",
     u"Nordlys",
     u"Folk",
     2007,
     {u"Sn\u00f8", u"Aurora", u"Fjellet", u"\u00c5ker", u"Vinter"}},
    {u"Bj\u00f6rn & the Fjords",
     u"Sommar",
     u"Folk",
     2009,
     {u"Midsommar", u"Ljus", u"Str\u00f6mmen", u"Sj\u00f6n", u"Hemma"}},
    {u"DJ Kaito",
     u"Neon \u6771\u4eac",
     u"Electronic",
     2019,
     {u"Shibuya", u"Night Drive", u"Circuit", u"Pulse", u"Afterglow"}},
    {u"Ana Lu\u00edsa",
     u"Saudade",
     u"World",
     2001,
     {u"Mar\u00e9", u"Cora\u00e7\u00e3o", u"Lisboa", u"Fado Azul", u"Can\u00e7\u00e3o"}},
};

// A one-second tone as a 16-bit mono WAV file.
QByteArray toneWav(double frequency)
{
    const int samples = kSampleRate;
    QByteArray wav(44 + samples * 2, '\0');
    char* p = wav.data();
    auto put32 = [p](int offset, quint32 value) { qToLittleEndian(value, p + offset); };
    auto put16 = [p](int offset, quint16 value) { qToLittleEndian(value, p + offset); };
    std::copy_n("RIFF", 4, p);
    put32(4, static_cast<quint32>(wav.size() - 8));
    std::copy_n("WAVEfmt ", 8, p + 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 1); // mono
    put32(24, kSampleRate);
    put32(28, kSampleRate * 2);
    put16(32, 2);
    put16(34, 16);
    std::copy_n("data", 4, p + 36);
    put32(40, static_cast<quint32>(samples * 2));
    for (int i = 0; i < samples; ++i) {
        // Fade in and out so the tone does not click.
        const double envelope = std::min({1.0, i / 400.0, (samples - i) / 400.0});
        const double value = 0.3 * envelope * std::sin(2 * std::numbers::pi * frequency * i / kSampleRate);
        put16(44 + i * 2, static_cast<quint16>(static_cast<qint16>(value * 32767)));
    }
    return wav;
}

} // namespace

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    const WholeFileWriter::Outcome written = WholeFileWriter::write(path, bytes);
    if (written.ok())
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), written.reason);
    return false;
}

Song song(int n)
{
    Song song;
    song.episode = n >= kCount - 2;
    const Album& album = kAlbums[n / 5 % std::size(kAlbums)];
    song.fileName = QStringLiteral("ZP%1.wav").arg(n, 2, 10, QLatin1Char('0'));
    song.folder = QStringLiteral("F%1").arg(n % 4, 2, 10, QLatin1Char('0'));
    song.bitRate = kSampleRate * 16 / 1000;
    AudioFileMaker::Tags& tags = song.tags;
    if (song.episode) {
        tags.title = QStringLiteral("Episode %1: Tuning In").arg(n - kCount + 3);
        tags.artist = QStringLiteral("Radio Zopra");
        tags.album = QStringLiteral("The Zopra Hour");
        tags.genre = QStringLiteral("Podcast");
        tags.year = 2024;
        return song;
    }
    tags.title = QString::fromUtf16(album.titles[n % 5]);
    tags.artist = QString::fromUtf16(album.artist);
    tags.album = QString::fromUtf16(album.album);
    tags.genre = QString::fromUtf16(album.genre);
    tags.year = static_cast<unsigned>(album.year);
    tags.track = static_cast<unsigned>(n % 5 + 1);
    return song;
}

bool writeFile(const QString& path, int n, QString* error)
{
    if (!writeBytes(path, toneWav(220.0 * std::pow(2.0, (n % 24) / 12.0)), error))
        return false;
    // The files carry their tags as a real iPod's do, so that songs read
    // from the files show what real files give.
    if (AudioFileMaker::setTags(path, song(n).tags))
        return true;
    if (error)
        *error = QStringLiteral("cannot tag %1").arg(QDir::toNativeSeparators(path));
    return false;
}

bool makeFolders(const QString& root, const QStringList& folders, QString* error)
{
    const QDir base(root);
    for (const QString& folder : folders) {
        if (!base.mkpath(folder)) {
            if (error)
                *error = QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(base.filePath(folder)));
            return false;
        }
    }
    return true;
}

} // namespace DemoSongs
