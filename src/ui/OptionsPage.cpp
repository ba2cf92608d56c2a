#include "ui/OptionsPage.h"

#include "ui/WrapButton.h"

#include "device/ExistingFolder.h"
#include "settings/AppState.h"
#include "settings/TextId.h"
#include "transfer/OutputPath.h"
#include "transfer/PatternTokens.h"
#include "ui/DialogLook.h"
#include "ui/FolderChooser.h"
#include "ui/MessageBoxes.h"
#include "ui/Twips.h"
#include "ui/xpgroupbox.h"

#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace {

// Twips of the main window's width that the full-width group boxes leave free.
constexpr int kFrameMargin = 830;
// The token labels' rows, three to a column.
constexpr std::array<int, 3> kTokenRows = {1800, 2040, 2280};
using PatternTokens::kTokens;
// Each column of the legend: its left edge (the token, then its name) and
// the width of the names; the last column reaches to the playlist group.
constexpr std::array<int, 3> kTokenColumns = {120, 1920, 3720};
constexpr std::array<int, 3> kTokenNameWidths = {1440, 1440, 1800};

template <typename Control> Control* make(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    DialogLook::place(control, left, top, width, height);
    return control;
}

void setFontStyle(QWidget* widget, bool bold, bool italic)
{
    QFont font = widget->font();
    font.setBold(bold);
    font.setItalic(italic);
    widget->setFont(font);
}

int defaultButtonWidth(const QString& language)
{
    if (language == u"german")
        return 1600;
    if (language == u"spanish")
        return 2000;
    return 975;
}

} // namespace

OptionsPage::OptionsPage(AppState& state, FolderChooser& folders, MessageBoxes& messages, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_folders(folders)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("OptionsPage"));
    QFont pageFont(QStringLiteral("Verdana"));
    pageFont.setPointSizeF(8.25);
    setFont(pageFont);
    setMinimumSize(Twips::toPixels(11500, this), Twips::toPixels(6120, this));

    buildFolderFrame();
    buildUnattendedFrame();
    buildDetailsFrame();

    m_tmrTextFormat = new QTimer(this);
    m_tmrTextFormat->setObjectName(QStringLiteral("tmrTextFormat"));
    m_tmrTextFormat->setInterval(500);
    connect(m_tmrTextFormat, &QTimer::timeout, this, &OptionsPage::tmrTextFormat_Timer);

    m_txtOutPutFormat->setText(kDefaultPattern);
    applyLanguage(m_state.uiText);
}

void OptionsPage::buildFolderFrame()
{
    m_Frame1 = make<xpgroupbox>(this, "Frame1", 120, 120, 11160, 3045);
    m_Label4 = make<QLabel>(m_Frame1, "Label4", 135, 315, 9360, 255);
    setFontStyle(m_Label4, true, false);
    m_txtBrowsePath = make<QLineEdit>(m_Frame1, "txtBrowsePath", 135, 555, 9120, 255);
    m_txtBrowsePath->setReadOnly(true);
    m_cmdBrowse = make<QPushButton>(m_Frame1, "cmdBrowse", 9360, 525, 1695, 300);
    m_Label7 = make<QLabel>(m_Frame1, "Label7", 120, 960, 9375, 255);
    setFontStyle(m_Label7, true, false);
    m_txtOutPutFormat = make<QLineEdit>(m_Frame1, "txtOutPutFormat", 120, 1200, 5400, 255);
    m_txtOutPutFormat->installEventFilter(this);
    m_XPBDefault = make<QPushButton>(m_Frame1, "XPBDefault", 5640, 1170, 975, 300);
    m_lblOutputPreView = make<QLabel>(m_Frame1, "lblOutputPreView", 120, 1500, 10815, 210);
    setFontStyle(m_lblOutputPreView, false, true);
    // The legend's places hold every token of the table, three to a column.
    static_assert(std::tuple_size_v<decltype(kTokens)> == std::tuple_size_v<decltype(m_txtFormat)>);
    for (int i = 0; i < int(kTokens.size()); ++i) {
        const int left = kTokenColumns[i / 3];
        const int top = kTokenRows[i % 3];
        const QByteArray tokenName = "lblOPformat(" + QByteArray::number(i) + ')';
        const QByteArray textName = "txtFormat(" + QByteArray::number(i) + ')';
        auto* token = make<QLabel>(m_Frame1, tokenName.constData(), left, top, 360, 240);
        token->setText(u'%' + QChar(kTokens[i].letter));
        m_txtFormat[i] = make<QLabel>(m_Frame1, textName.constData(), left + 360, top, kTokenNameWidths[i / 3], 240);
    }
    m_FramePlaylist = make<xpgroupbox>(m_Frame1, "FramePlaylist", 5940, 1800, 5055, 1035);
    m_chkExportPlaylists = make<WrapButton<QCheckBox>>(m_FramePlaylist, "chkExportPlaylists", 240, 210, 4695, 495);
    m_chkExportAllPlaylists =
        make<WrapButton<QCheckBox>>(m_FramePlaylist, "chkExportAllPlaylists", 240, 705, 4695, 285);

    connect(m_cmdBrowse, &QPushButton::clicked, this, &OptionsPage::cmdBrowse_Click);
    connect(m_txtOutPutFormat, &QLineEdit::textChanged, this, &OptionsPage::UpdateOutputPreview);
    connect(m_XPBDefault, &QPushButton::clicked, this, [this] {
        m_txtOutPutFormat->setText(kDefaultPattern);
        emit optionsEdited();
    });
    connect(m_txtOutPutFormat, &QLineEdit::textEdited, this, &OptionsPage::optionsEdited);
    connect(m_chkExportAllPlaylists, &QCheckBox::clicked, this, &OptionsPage::optionsEdited);
}

void OptionsPage::buildUnattendedFrame()
{
    m_Xpgroupbox1 = make<xpgroupbox>(this, "Xpgroupbox1", 120, 3240, 11175, 1815);
    m_optUnattended = make<QCheckBox>(m_Xpgroupbox1, "optUnattended", 240, 360, 4815, 255);
    m_unOpt1 = make<WrapButton<QRadioButton>>(m_Xpgroupbox1, "unOpt1", 480, 720, 5535, 255);
    m_unOpt2 = make<WrapButton<QRadioButton>>(m_Xpgroupbox1, "unOpt2", 480, 1020, 5535, 450);
    m_lblLabel1 = make<QLabel>(m_Xpgroupbox1, "lblLabel1", 6360, 360, 4695, 975);
    m_lblLabel1->setWordWrap(true);
    // A song that a failing iPod only partly gives back is kept, with gaps.
    m_chkKeepDamaged = make<WrapButton<QCheckBox>>(m_Xpgroupbox1, "chkKeepDamaged", 240, 1500, 10815, 255);
    m_chkKeepDamaged->setChecked(true);
    m_lblLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFontStyle(m_lblLabel1, false, true);
    // The main window's load selects overwrite; both stay disabled until
    // the box is ticked.
    m_unOpt1->setChecked(true);
    m_unOpt1->setEnabled(false);
    m_unOpt2->setEnabled(false);
    connect(m_optUnattended, &QCheckBox::toggled, this, [this](bool on) {
        m_unOpt1->setEnabled(on);
        m_unOpt2->setEnabled(on);
    });
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_optUnattended),
                                    static_cast<QAbstractButton*>(m_unOpt1), static_cast<QAbstractButton*>(m_unOpt2)})
        connect(button, &QAbstractButton::clicked, this, &OptionsPage::optionsEdited);
}

// Each choice with one line saying what it does; the two extra files below.
void OptionsPage::buildDetailsFrame()
{
    m_FrameDetails = make<xpgroupbox>(this, "FrameDetails", 120, 5130, 11175, 1110);
    m_optTagsKeep = make<QRadioButton>(m_FrameDetails, "optTagsKeep", 240, 240, 3600, 255);
    m_lblTagsKeep = make<QLabel>(m_FrameDetails, "lblTagsKeep", 3960, 240, 7095, 255);
    m_optTagsIPod = make<QRadioButton>(m_FrameDetails, "optTagsIPod", 240, 510, 3600, 255);
    m_lblTagsIPod = make<QLabel>(m_FrameDetails, "lblTagsIPod", 3960, 510, 7095, 255);
    setFontStyle(m_lblTagsKeep, false, true);
    setFontStyle(m_lblTagsIPod, false, true);
    m_chkLibraryCsv = make<QCheckBox>(m_FrameDetails, "chkLibraryCsv", 240, 795, 5300, 255);
    m_chkCoverJpg = make<QCheckBox>(m_FrameDetails, "chkCoverJpg", 5640, 795, 5415, 255);
    m_optTagsKeep->setChecked(true);
    m_chkLibraryCsv->setChecked(true);
    m_chkCoverJpg->setChecked(true);
}

void OptionsPage::applyLanguage(const UiText& uiText)
{
    if (!uiText.language().isEmpty())
        DialogLook::place(m_XPBDefault, 5640, 1170, defaultButtonWidth(uiText.language()), 300);
    m_XPBDefault->setText(uiText[Text::Default]);
    // The layout's width may be too small for the caption in the font at hand;
    // the style's minimum button width is not a reason to grow.
    m_XPBDefault->resize(std::max(m_XPBDefault->width(), DialogLook::captionRoom(m_XPBDefault)),
                         m_XPBDefault->height());
    UpdateOutputPreview();
    m_Frame1->setCaption(uiText[Text::FolderTrackOptions]);
    m_FramePlaylist->setCaption(uiText[Text::PlaylistOptions]);
    m_Label4->setText(uiText[Text::OutputDirectory]);
    m_cmdBrowse->setText(uiText[Text::Browse]);
    m_Label7->setText(uiText[Text::FileOutputFormat]);
    m_chkExportPlaylists->setText(uiText[Text::CreatePlaylistOption]);
    m_chkExportAllPlaylists->setText(uiText[Text::WriteEveryPlaylist]);
    for (int i = 0; i < int(kTokens.size()); ++i)
        m_txtFormat[i]->setText(QStringLiteral("- ") + uiText[kTokens[i].legendText]);
    m_Xpgroupbox1->setCaption(uiText[Text::UnattendedOptions]);
    m_optUnattended->setText(uiText[Text::UnattendedTransfer]);
    m_unOpt1->setText(uiText[Text::OverwriteOption]);
    m_unOpt2->setText(uiText[Text::SkipOption]);
    m_lblLabel1->setText(uiText[Text::UnattendedHelp]);
    m_FrameDetails->setCaption(uiText[Text::SongDetailsInCopies]);
    m_optTagsKeep->setText(uiText[Text::TagsKeepOption]);
    m_lblTagsKeep->setText(uiText[Text::TagsKeepHelp]);
    m_optTagsIPod->setText(uiText[Text::TagsIPodOption]);
    m_lblTagsIPod->setText(uiText[Text::TagsIPodHelp]);
    m_chkLibraryCsv->setText(uiText[Text::WriteLibraryCsv]);
    m_chkCoverJpg->setText(uiText[Text::WriteCoverJpg]);
    m_chkKeepDamaged->setText(uiText[Text::KeepDamagedOption]);
}

// The pattern with each token shown as its column name, in any letter case,
// and the folders separated as this platform writes them; no cleaning and no
// extension.
void OptionsPage::UpdateOutputPreview()
{
    const UiText& uiText = m_state.uiText;
    const QString example = PatternTokens::expand(
        m_txtOutPutFormat->text(), [&uiText](const PatternTokens::Token& token) { return uiText[token.legendText]; },
        Qt::CaseInsensitive);
    m_lblOutputPreView->setText(OutputPath::toFileSystemPath(uiText[Text::ExampleOutputDir] + example));
}

void OptionsPage::resizeTo(int windowWidthTwips)
{
    m_Frame1->setWidthTwips(windowWidthTwips - kFrameMargin);
    m_Xpgroupbox1->setWidthTwips(windowWidthTwips - kFrameMargin);
    m_FrameDetails->setWidthTwips(windowWidthTwips - kFrameMargin);
}

QString OptionsPage::outputFolderText() const
{
    return m_txtBrowsePath->text();
}

void OptionsPage::setOutputFolderText(const QString& text)
{
    m_txtBrowsePath->setText(text);
}

QString OptionsPage::pattern() const
{
    return m_txtOutPutFormat->text();
}

void OptionsPage::setPattern(const QString& pattern)
{
    m_txtOutPutFormat->setText(pattern);
}

bool OptionsPage::exportPlaylist() const
{
    return m_chkExportPlaylists->isChecked();
}

bool OptionsPage::exportAllPlaylists() const
{
    return m_chkExportAllPlaylists->isChecked();
}

void OptionsPage::setExportAllPlaylists(bool on)
{
    m_chkExportAllPlaylists->setChecked(on);
}

bool OptionsPage::keepDamaged() const
{
    return m_chkKeepDamaged->isChecked();
}

void OptionsPage::setKeepDamaged(bool on)
{
    m_chkKeepDamaged->setChecked(on);
}

bool OptionsPage::unattended() const
{
    return m_optUnattended->isChecked();
}

void OptionsPage::setUnattended(bool on)
{
    m_optUnattended->setChecked(on);
}

std::optional<UnattendChoice> OptionsPage::unattendChoice() const
{
    if (m_unOpt1->isChecked())
        return UnattendChoice::Overwrite;
    if (m_unOpt2->isChecked())
        return UnattendChoice::Skip;
    return std::nullopt;
}

void OptionsPage::setUnattendChoice(UnattendChoice choice)
{
    (choice == UnattendChoice::Overwrite ? m_unOpt1 : m_unOpt2)->setChecked(true);
}

UnattendedOptions OptionsPage::unattendedOptions() const
{
    const std::optional<UnattendChoice> choice = unattendChoice();
    return {unattended(), !choice                                ? ConflictPolicy::Ask
                          : *choice == UnattendChoice::Overwrite ? ConflictPolicy::Overwrite
                                                                 : ConflictPolicy::Skip};
}

SongDetailsOptions OptionsPage::songDetails() const
{
    return {m_optTagsIPod->isChecked() ? SongTags::IPod : SongTags::Keep, m_chkLibraryCsv->isChecked(),
            m_chkCoverJpg->isChecked()};
}

void OptionsPage::setTagsAsIPod(bool on)
{
    (on ? m_optTagsIPod : m_optTagsKeep)->setChecked(true);
}

void OptionsPage::setLibraryCsv(bool on)
{
    m_chkLibraryCsv->setChecked(on);
}

void OptionsPage::setCoverJpg(bool on)
{
    m_chkCoverJpg->setChecked(on);
}

bool OptionsPage::eventFilter(QObject* watched, QEvent* event)
{
    // Focus moving to another control counts; a window or popup coming to the
    // front (the title message itself) does not.
    if (watched == m_txtOutPutFormat && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_tmrTextFormat->start();
    }
    return QWidget::eventFilter(watched, event);
}

void OptionsPage::cmdBrowse_Click()
{
    // The browser opens where the box points, or as near to it as exists.
    QString start = ExistingFolder::nearest(m_txtBrowsePath->text());
    if (start.isEmpty())
        start = QDir::homePath();
    const QString folder = m_folders.SelectFolder(window(), m_state.uiText[Text::SelectFolder], start);
    m_state.OutputFolder = folder;
    m_state.FreeSpaceText.clear();
    if (!folder.isEmpty())
        m_txtBrowsePath->setText(folder);
    emit outputFolderBrowsed();
    if (!folder.isEmpty())
        emit optionsEdited();
}

// Once started, the check runs twice a second until the pattern lacks a title.
void OptionsPage::tmrTextFormat_Timer()
{
    if (m_txtOutPutFormat->text().contains(QStringLiteral("%t"), Qt::CaseInsensitive))
        return;
    m_tmrTextFormat->stop();
    m_messages.showMessage(window(), MessageBoxes::Icon::Information, m_state.uiText[Text::TitleMissingCaption],
                           m_state.uiText[Text::TitleMissingMessage]);
    emit titleMissing();
    m_txtOutPutFormat->setFocus();
}
