#pragma once

#include "library/AudioFileMaker.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The songs of the demo devices: forty one-second tones over eight albums,
// the last two of them podcast episodes, each a WAV file tagged as a real
// device's files are. Every demo model holds the same songs.
namespace DemoSongs {

constexpr int kCount = 40;

struct Song
{
    AudioFileMaker::Tags tags;
    bool episode = false;
    QString folder;   // "F03": the music folder it goes in
    QString fileName; // "ZP07.wav"
    int bitRate = 0;  // kbps
};

// Song n, 0 to kCount - 1.
Song song(int n);

// Writes song n's tagged tone at `path`.
bool writeFile(const QString& path, int n, QString* error);

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error);

// Makes each folder below `root`.
bool makeFolders(const QString& root, const QStringList& folders, QString* error);

} // namespace DemoSongs
