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

#include <algorithm>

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
    // A song without a cover shows a faint note, so the square does not look broken.
    QPalette faint = m_coverPicture->palette();
    faint.setColor(QPalette::WindowText, QColor(176, 176, 160));
    m_coverPicture->setPalette(faint);
    showPlaceholder();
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
    showPlaceholder();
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
    showPlaceholder();
    if (isHidden())
        return;
    hide();
    emit shownChanged();
}

void CoverPane::showSong(qsizetype songIndex)
{
    if (songIndex < 0 || songIndex >= m_library.SongTable.size()) {
        showPlaceholder();
        emit pictureShown();
        return;
    }
    // Behind a copy the answer may take minutes: the last song's cover is
    // not left standing for this one meanwhile.
    if (m_reader->behindOtherWork())
        showPlaceholder();
    const SongRecord& song = m_library.SongTable[songIndex];
    m_reader->picture(song.ArtworkLink, song.DbId, m_coverPicture->contentsRect().size(), [this](const QImage& image) {
        if (image.isNull())
            showPlaceholder();
        else
            m_coverPicture->setPixmap(QPixmap::fromImage(image));
        emit pictureShown();
    });
}

void CoverPane::showPlaceholder()
{
    m_coverPicture->setText(QStringLiteral("\u266A"));
}

void CoverPane::takeRoomFrom(QWidget& list)
{
    if (isHidden())
        return;
    // A quarter of a wide list, never taller than the list, never smaller than the design's square.
    const int side = std::max(Twips::toPixels(kSideTwips, this), std::min(list.width() / 4, list.height()));
    const int gap = Twips::toPixels(kGapTwips, this);
    list.resize(list.width() - side - gap, list.height());
    setGeometry(list.geometry().right() + 1 + gap, list.y(), side, side);
    QFont note = m_coverPicture->font();
    note.setPixelSize(std::max(1, side / 3));
    m_coverPicture->setFont(note);
}
