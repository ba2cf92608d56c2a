#include "ui/CoverPane.h"

#include "library/Library.h"
#include "ui/CoverImage.h"
#include "ui/SongListModel.h"
#include "ui/Twips.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPixmap>
#include <QTreeView>
#include <QVBoxLayout>

CoverPane::CoverPane(const Library& library, QWidget* parent) : QFrame(parent), m_library(library)
{
    setObjectName(QStringLiteral("CoverPane"));
    setFrameShape(QFrame::StyledPanel);
    m_picCover = new QLabel(this);
    m_picCover->setObjectName(QStringLiteral("picCover"));
    m_picCover->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_picCover);
    hide();
}

CoverPane::~CoverPane() = default;

void CoverPane::follow(QTreeView& list, const SongListModel& model)
{
    connect(list.selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, &model](const QModelIndex& current) {
                const bool valid = current.isValid() && current.row() < model.rowCount();
                showSong(valid ? model.row(current.row()).songIndex : -1);
            });
}

void CoverPane::load(const QString& root)
{
    m_artwork.load(root);
    m_picCover->clear();
    setVisible(m_artwork.hasArt());
}

void CoverPane::clear()
{
    m_artwork = ArtworkLibrary();
    m_picCover->clear();
    hide();
}

void CoverPane::showSong(qsizetype songIndex)
{
    std::shared_ptr<const CoverPixels> picture;
    if (songIndex >= 0 && songIndex < m_library.SongTable.size()) {
        const SongRecord& song = m_library.SongTable[songIndex];
        picture = m_artwork.pictureFor(song.ArtworkLink, song.DbId);
    }
    if (!picture) {
        m_picCover->clear();
        return;
    }
    const QImage image = CoverImage::fromPixels(*picture);
    m_picCover->setPixmap(QPixmap::fromImage(
        image.scaled(m_picCover->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void CoverPane::takeRoomFrom(QWidget& list)
{
    if (isHidden())
        return;
    const int side = Twips::toPixels(kSideTwips, this);
    const int gap = Twips::toPixels(kGapTwips, this);
    list.resize(list.width() - side - gap, list.height());
    setGeometry(list.geometry().right() + 1 + gap, list.y(), side, side);
}
