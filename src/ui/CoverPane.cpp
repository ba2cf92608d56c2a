#include "ui/CoverPane.h"

#include "library/Library.h"
#include "ui/SongListModel.h"
#include "ui/Twips.h"
#include "ui/worker/CoverReader.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPixmap>
#include <QTreeView>
#include <QVBoxLayout>

CoverPane::CoverPane(const Library& library, IPodWorker& worker, QWidget* parent)
    : QFrame(parent)
    , m_library(library)
    , m_reader(new CoverReader(worker, this))
{
    setObjectName(QStringLiteral("CoverPane"));
    setFrameShape(QFrame::StyledPanel);
    m_coverPicture = new QLabel(this);
    m_coverPicture->setObjectName(QStringLiteral("picCover"));
    m_coverPicture->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_coverPicture);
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
    m_coverPicture->clear();
    m_reader->load(root, [this](bool hasArt) {
        if (hasArt == !isHidden())
            return;
        setVisible(hasArt);
        emit shownChanged();
    });
}

void CoverPane::clear()
{
    m_reader->forget();
    m_coverPicture->clear();
    if (isHidden())
        return;
    hide();
    emit shownChanged();
}

void CoverPane::showSong(qsizetype songIndex)
{
    if (songIndex < 0 || songIndex >= m_library.SongTable.size()) {
        m_coverPicture->clear();
        emit pictureShown();
        return;
    }
    // Behind a copy the answer may take minutes: the last song's cover is
    // not left standing for this one meanwhile.
    if (m_reader->behindOtherWork())
        m_coverPicture->clear();
    const SongRecord& song = m_library.SongTable[songIndex];
    m_reader->picture(song.ArtworkLink, song.DbId, m_coverPicture->contentsRect().size(), [this](const QImage& image) {
        if (image.isNull())
            m_coverPicture->clear();
        else
            m_coverPicture->setPixmap(QPixmap::fromImage(image));
        emit pictureShown();
    });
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
