#include "ui/OptionsPage.h"

#include "ui/WrapButton.h"

#include "device/ExistingFolder.h"
#include "settings/AppState.h"
#include "settings/TextId.h"
#include "transfer/OutputPath.h"
#include "transfer/PatternTokens.h"
#include "transfer/ReadyPatterns.h"
#include "ui/CaptionedFrame.h"
#include "ui/DialogLook.h"
#include "ui/FolderChooser.h"
#include "ui/MessageBoxes.h"
#include "ui/MnemonicLetters.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace {

const QColor kWarningRed(192, 0, 0);

// Twips of the main window's width that the full-width group boxes leave free.
constexpr int kFrameMargin = 830;
using PatternTokens::kTokens;
// The legend: the tokens in three columns, top to bottom, as many rows as
// they need below the example; the playlist group beside it leaves room for
// five. Each column is the token, then its name; the last column's names
// reach to the playlist group.
constexpr int kLegendColumns = 3;
constexpr int kLegendRows = (int(kTokens.size()) + kLegendColumns - 1) / kLegendColumns;
static_assert(kLegendRows <= 5, "the legend's room holds five rows of tokens");
constexpr int kLegendTop = 1800;
constexpr int kLegendRowHeight = 240;
constexpr int kLegendLeft = 120;
constexpr int kLegendColumnWidth = 1800;
constexpr int kTokenWidth = 360;
constexpr int kTokenNameWidth = 1440;
constexpr int kLastTokenNameWidth = 1800;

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

    m_exampleTimer = new QTimer(this);
    m_exampleTimer->setObjectName(QStringLiteral("tmrTextFormat"));
    m_exampleTimer->setInterval(500);
    connect(m_exampleTimer, &QTimer::timeout, this, &OptionsPage::refreshExample);

    m_patternBox->setText(kDefaultPattern);
    applyLanguage(m_state.uiText);
}

void OptionsPage::buildFolderFrame()
{
    m_outputFrame = make<CaptionedFrame>(this, "Frame1", 120, 120, 11160, 3045);
    m_folderLabel = make<QLabel>(m_outputFrame, "Label4", 135, 315, 9360, 255);
    setFontStyle(m_folderLabel, true, false);
    m_outputFolderBox = make<QLineEdit>(m_outputFrame, "txtBrowsePath", 135, 555, 9120, 255);
    m_outputFolderBox->setReadOnly(true);
    m_folderLabel->setBuddy(m_outputFolderBox);
    m_browseButton = make<QPushButton>(m_outputFrame, "cmdBrowse", 9360, 525, 1695, 300);
    m_patternLabel = make<QLabel>(m_outputFrame, "Label7", 120, 960, 9375, 255);
    setFontStyle(m_patternLabel, true, false);
    m_patternBox = make<QLineEdit>(m_outputFrame, "txtOutPutFormat", 120, 1200, 5400, 255);
    m_patternBox->installEventFilter(this);
    m_patternLabel->setBuddy(m_patternBox);
    m_defaultButton = make<QPushButton>(m_outputFrame, "XPBDefault", 5640, 1170, 975, 300);
    // Beside Default at its widest (Spanish), to the example's right edge.
    m_readyPatterns = make<QComboBox>(m_outputFrame, "cmbReadyPatterns", 7760, 1170, 3175, 300);
    m_exampleLabel = make<QLabel>(m_outputFrame, "lblOutputPreView", 120, 1500, 10815, 210);
    setFontStyle(m_exampleLabel, false, true);
    for (int i = 0; i < int(kTokens.size()); ++i) {
        const int column = i / kLegendRows;
        const int left = kLegendLeft + column * kLegendColumnWidth;
        const int top = kLegendTop + (i % kLegendRows) * kLegendRowHeight;
        const int nameWidth = column == kLegendColumns - 1 ? kLastTokenNameWidth : kTokenNameWidth;
        const QByteArray tokenName = "lblOPformat(" + QByteArray::number(i) + ')';
        const QByteArray textName = "txtFormat(" + QByteArray::number(i) + ')';
        auto* token = make<QLabel>(m_outputFrame, tokenName.constData(), left, top, kTokenWidth, kLegendRowHeight);
        token->setText(u'%' + QChar(kTokens[i].letter));
        m_legendLabels[i] =
            make<QLabel>(m_outputFrame, textName.constData(), left + kTokenWidth, top, nameWidth, kLegendRowHeight);
    }
    m_playlistFrame = make<CaptionedFrame>(m_outputFrame, "FramePlaylist", 5940, 1800, 5055, 1035);
    addSwitchBoxes(CopySwitches::PageGroup::Playlists, m_playlistFrame);

    connect(m_browseButton, &QPushButton::clicked, this, &OptionsPage::browseForFolder);
    connect(m_patternBox, &QLineEdit::textChanged, this, &OptionsPage::UpdateOutputPreview);
    connect(m_patternBox, &QLineEdit::textChanged, this, &OptionsPage::showReadyPatternOfBox);
    connect(m_readyPatterns, &QComboBox::activated, this, [this](int index) {
        m_patternBox->setText(m_readyPatterns->itemData(index).toString());
        emit optionsEdited();
    });
    connect(m_defaultButton, &QPushButton::clicked, this, [this] {
        m_patternBox->setText(kDefaultPattern);
        emit optionsEdited();
    });
    connect(m_patternBox, &QLineEdit::textEdited, this, &OptionsPage::optionsEdited);
}

void OptionsPage::buildUnattendedFrame()
{
    m_unattendedFrame = make<CaptionedFrame>(this, "Xpgroupbox1", 120, 3240, 11175, 1815);
    m_unattendedBox = make<QCheckBox>(m_unattendedFrame, "optUnattended", 240, 360, 4815, 255);
    m_unOpt1 = make<WrapButton<QRadioButton>>(m_unattendedFrame, "unOpt1", 480, 720, 5535, 255);
    m_unOpt2 = make<WrapButton<QRadioButton>>(m_unattendedFrame, "unOpt2", 480, 1020, 5535, 450);
    m_unattendedNote = make<QLabel>(m_unattendedFrame, "lblLabel1", 6360, 360, 4695, 975);
    m_unattendedNote->setWordWrap(true);
    addSwitchBoxes(CopySwitches::PageGroup::Unattended, m_unattendedFrame);
    m_unattendedNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFontStyle(m_unattendedNote, false, true);
    // The main window's load selects overwrite; both stay disabled until
    // the box is ticked.
    m_unOpt1->setChecked(true);
    m_unOpt1->setEnabled(false);
    m_unOpt2->setEnabled(false);
    connect(m_unattendedBox, &QCheckBox::toggled, this, [this](bool on) {
        m_unOpt1->setEnabled(on);
        m_unOpt2->setEnabled(on);
    });
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_unattendedBox),
                                    static_cast<QAbstractButton*>(m_unOpt1), static_cast<QAbstractButton*>(m_unOpt2)})
        connect(button, &QAbstractButton::clicked, this, &OptionsPage::optionsEdited);
}

// Each choice with one line saying what it does; the two extra files below.
void OptionsPage::buildDetailsFrame()
{
    m_detailsFrame = make<CaptionedFrame>(this, "FrameDetails", 120, 5130, 11175, 1110);
    m_tagsKeepButton = make<QRadioButton>(m_detailsFrame, "optTagsKeep", 240, 240, 3600, 255);
    m_tagsKeepNote = make<QLabel>(m_detailsFrame, "lblTagsKeep", 3960, 240, 7095, 255);
    m_tagsIPodButton = make<QRadioButton>(m_detailsFrame, "optTagsIPod", 240, 510, 3600, 255);
    m_tagsIPodNote = make<QLabel>(m_detailsFrame, "lblTagsIPod", 3960, 510, 7095, 255);
    setFontStyle(m_tagsKeepNote, false, true);
    setFontStyle(m_tagsIPodNote, false, true);
    addSwitchBoxes(CopySwitches::PageGroup::SongDetails, m_detailsFrame);
    m_tagsKeepButton->setChecked(true);
    connect(m_tagsKeepButton, &QRadioButton::clicked, this, &OptionsPage::optionsEdited);
    connect(m_tagsIPodButton, &QRadioButton::clicked, this, &OptionsPage::optionsEdited);
}

// The group's yes/no options in table order, each ticked as when never stored.
void OptionsPage::addSwitchBoxes(CopySwitches::PageGroup group, QWidget* frame)
{
    for (const CopySwitches::Switch& row : CopySwitches::kSwitches) {
        if (row.place.group != group)
            continue;
        const CopySwitches::PagePlace& place = row.place;
        QCheckBox* box =
            make<WrapButton<QCheckBox>>(frame, row.objectName, place.left, place.top, place.width, place.height);
        box->setChecked(row.on);
        connect(box, &QCheckBox::clicked, this, &OptionsPage::optionsEdited);
        m_switchBoxes[row.id] = box;
    }
}

void OptionsPage::applyLanguage(const UiText& uiText)
{
    if (!uiText.language().isEmpty())
        DialogLook::place(m_defaultButton, 5640, 1170, defaultButtonWidth(uiText.language()), 300);
    // Alt+letter for every control, none of them a menu's.
    MnemonicLetters letters = MnemonicLetters::afterMenuTitles(uiText);
    m_folderLabel->setText(letters.mark(uiText[Text::OutputDirectory]));
    m_browseButton->setText(letters.mark(uiText[Text::Browse]));
    m_patternLabel->setText(letters.mark(uiText[Text::FileOutputFormat]));
    m_defaultButton->setText(letters.mark(uiText[Text::Default]));
    // The layout's width may be too small for the caption in the font at hand;
    // the style's minimum button width is not a reason to grow.
    m_defaultButton->resize(std::max(m_defaultButton->width(), DialogLook::captionRoom(m_defaultButton)),
                            m_defaultButton->height());
    UpdateOutputPreview();
    m_outputFrame->setCaption(uiText[Text::FolderTrackOptions]);
    m_playlistFrame->setCaption(uiText[Text::PlaylistOptions]);
    // The boxes are named for screen readers by their labels.
    m_outputFolderBox->setAccessibleName(uiText[Text::OutputDirectory]);
    m_patternBox->setAccessibleName(uiText[Text::FileOutputFormat]);
    fillReadyPatterns(uiText);
    for (const CopySwitches::Switch& row : CopySwitches::kSwitches)
        m_switchBoxes[row.id]->setText(letters.mark(uiText[row.pageText]));
    for (int i = 0; i < int(kTokens.size()); ++i)
        m_legendLabels[i]->setText(QStringLiteral("- ") + uiText[kTokens[i].legendText]);
    m_unattendedFrame->setCaption(uiText[Text::UnattendedOptions]);
    m_unattendedBox->setText(letters.mark(uiText[Text::UnattendedTransfer]));
    m_unOpt1->setText(letters.mark(uiText[Text::OverwriteOption]));
    m_unOpt2->setText(letters.mark(uiText[Text::SkipOption]));
    m_unattendedNote->setText(uiText[Text::UnattendedHelp]);
    m_detailsFrame->setCaption(uiText[Text::SongDetailsInCopies]);
    m_tagsKeepButton->setText(letters.mark(uiText[Text::TagsKeepOption]));
    m_tagsKeepNote->setText(uiText[Text::TagsKeepHelp]);
    m_tagsIPodButton->setText(letters.mark(uiText[Text::TagsIPodOption]));
    m_tagsIPodNote->setText(uiText[Text::TagsIPodHelp]);
}

// The pattern with each token shown as its column name, in any letter case,
// and the folders separated as this platform writes them; no cleaning and no
// extension.
void OptionsPage::UpdateOutputPreview()
{
    const UiText& uiText = m_state.uiText;
    // A token the table lacks would be copied into every name as written;
    // the line says so, in red, in place of the example.
    const QStringList unknown = PatternTokens::unknownTokens(m_patternBox->text());
    QPalette colours = m_exampleLabel->palette();
    colours.setColor(QPalette::WindowText, unknown.isEmpty() ? palette().color(QPalette::WindowText) : kWarningRed);
    m_exampleLabel->setPalette(colours);
    if (!unknown.isEmpty()) {
        m_exampleLabel->setText(uiText[Text::PatternUnknownToken].arg(unknown.join(QStringLiteral(", "))));
        return;
    }
    const QString example = PatternTokens::expand(
        m_patternBox->text(), [&uiText](const PatternTokens::Token& token) { return uiText[token.legendText]; },
        Qt::CaseInsensitive);
    m_exampleLabel->setText(OutputPath::toFileSystemPath(uiText[Text::ExampleOutputDir] + example));
}

// Each ready pattern as its example in this language's names, then the
// pattern itself; the list opens as wide as its longest entry.
void OptionsPage::fillReadyPatterns(const UiText& uiText)
{
    m_readyPatterns->clear();
    m_readyPatterns->setPlaceholderText(uiText[Text::ReadyPatterns]);
    m_readyPatterns->setAccessibleName(uiText[Text::ReadyPatterns]);
    for (const ReadyPatterns::ReadyPattern& ready : ReadyPatterns::kPatterns) {
        const QString pattern = QString::fromUtf16(ready.pattern);
        QString shown = OutputPath::toFileSystemPath(PatternTokens::expand(
            pattern, [&uiText](const PatternTokens::Token& token) { return uiText[token.legendText]; }));
        if (ready.noteText)
            shown += QStringLiteral(" (") + uiText[*ready.noteText] + u')';
        m_readyPatterns->addItem(shown + QStringLiteral("   ") + pattern, pattern);
    }
    m_readyPatterns->view()->setMinimumWidth(m_readyPatterns->view()->sizeHintForColumn(0));
    showReadyPatternOfBox();
}

// The drop-down names the box's pattern when it is a ready one, else none.
void OptionsPage::showReadyPatternOfBox()
{
    m_readyPatterns->setCurrentIndex(m_readyPatterns->findData(m_patternBox->text()));
}

void OptionsPage::resizeTo(int windowWidthTwips)
{
    m_outputFrame->setWidthTwips(windowWidthTwips - kFrameMargin);
    m_unattendedFrame->setWidthTwips(windowWidthTwips - kFrameMargin);
    m_detailsFrame->setWidthTwips(windowWidthTwips - kFrameMargin);
}

QString OptionsPage::outputFolderText() const
{
    return m_outputFolderBox->text();
}

void OptionsPage::setOutputFolderText(const QString& text)
{
    m_outputFolderBox->setText(text);
}

QString OptionsPage::pattern() const
{
    return m_patternBox->text();
}

void OptionsPage::setPattern(const QString& pattern)
{
    m_patternBox->setText(pattern);
}

bool OptionsPage::switchOn(CopySwitches::Id id) const
{
    return m_switchBoxes[id]->isChecked();
}

void OptionsPage::setSwitch(CopySwitches::Id id, bool on)
{
    m_switchBoxes[id]->setChecked(on);
}

CopySwitches::Values OptionsPage::switches() const
{
    CopySwitches::Values values{};
    for (int id = 0; id < CopySwitches::kCount; ++id)
        values[id] = m_switchBoxes[id]->isChecked();
    return values;
}

bool OptionsPage::unattended() const
{
    return m_unattendedBox->isChecked();
}

void OptionsPage::setUnattended(bool on)
{
    m_unattendedBox->setChecked(on);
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

SongTags OptionsPage::songTags() const
{
    return m_tagsIPodButton->isChecked() ? SongTags::IPod : SongTags::Keep;
}

void OptionsPage::setTagsAsIPod(bool on)
{
    (on ? m_tagsIPodButton : m_tagsKeepButton)->setChecked(true);
}

bool OptionsPage::eventFilter(QObject* watched, QEvent* event)
{
    // Focus moving to another control counts; a window or popup coming to the
    // front (the title message itself) does not.
    if (watched == m_patternBox && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_exampleTimer->start();
    }
    return QWidget::eventFilter(watched, event);
}

void OptionsPage::browseForFolder()
{
    // The browser opens where the box points, or as near to it as exists.
    QString start = ExistingFolder::nearest(m_outputFolderBox->text());
    if (start.isEmpty())
        start = QDir::homePath();
    const QString folder = m_folders.SelectFolder(window(), m_state.uiText[Text::SelectFolder], start);
    m_state.OutputFolder = folder;
    m_state.FreeSpaceText.clear();
    if (!folder.isEmpty())
        m_outputFolderBox->setText(folder);
    emit outputFolderBrowsed();
    if (!folder.isEmpty())
        emit optionsEdited();
}

// Once started, the check runs twice a second until the pattern lacks a title.
void OptionsPage::refreshExample()
{
    if (m_patternBox->text().contains(QStringLiteral("%t"), Qt::CaseInsensitive))
        return;
    m_exampleTimer->stop();
    m_messages.showMessage(window(), MessageBoxes::Icon::Information, m_state.uiText[Text::TitleMissingCaption],
                           m_state.uiText[Text::TitleMissingMessage]);
    emit titleMissing();
    m_patternBox->setFocus();
}
