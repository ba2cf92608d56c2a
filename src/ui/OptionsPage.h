#pragma once

#include "settings/UnattendChoice.h"
#include "transfer/ConflictPolicy.h"
#include "transfer/CopySwitches.h"
#include "transfer/PatternTokens.h"
#include "transfer/SongDetailsOptions.h"

#include <QWidget>

#include <array>
#include <optional>

struct AppState;
class FolderChooser;
class MessageBoxes;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class UiText;
class CaptionedFrame;

// The contents of the main window's second tab: output folder, file-name
// pattern with its live example, the playlist options, the unattended
// options for existing files and what the copies carry besides the bytes. Controls carry their system names as
// objectName.
class OptionsPage : public QWidget
{
    Q_OBJECT

public:
    static inline const QString kDefaultPattern = QStringLiteral("%a\\%b\\%t");

    OptionsPage(AppState& state, FolderChooser& folders, MessageBoxes& messages, QWidget* parent = nullptr);

    // Writes every text of the page from the table (the language step).
    void applyLanguage(const UiText& uiText);
    void UpdateOutputPreview();
    // Widens the two full-width group boxes with the main window (twips).
    void resizeTo(int windowWidthTwips);

    QString outputFolderText() const;
    void setOutputFolderText(const QString& text);
    QString pattern() const;
    void setPattern(const QString& pattern);
    bool switchOn(CopySwitches::Id id) const;
    void setSwitch(CopySwitches::Id id, bool on);
    CopySwitches::Values switches() const;
    bool unattended() const;
    void setUnattended(bool on);
    std::optional<UnattendChoice> unattendChoice() const;
    void setUnattendChoice(UnattendChoice choice);
    UnattendedOptions unattendedOptions() const;
    SongTags songTags() const;
    void setTagsAsIPod(bool on);

signals:
    // Browse has set OutputFolder (empty when cancelled) and emptied
    // FreeSpaceText; the main window works out the free space and summary.
    void outputFolderBrowsed();
    // The title check warned: the main window shows this page.
    void titleMissing();
    // The user changed an option that is stored (folder, pattern, unattended
    // choice, song details, a switch); changes made by the program are not told.
    void optionsEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFolderFrame();
    void buildUnattendedFrame();
    void buildDetailsFrame();
    void addSwitchBoxes(CopySwitches::PageGroup group, QWidget* frame);
    void browseForFolder();
    void refreshExample();
    void fillReadyPatterns(const UiText& uiText);
    void showReadyPatternOfBox();

    AppState& m_state;
    FolderChooser& m_folders;
    MessageBoxes& m_messages;

    CaptionedFrame* m_outputFrame;
    QLabel* m_folderLabel;
    QLineEdit* m_outputFolderBox;
    QPushButton* m_browseButton;
    QLabel* m_patternLabel;
    QLineEdit* m_patternBox;
    QPushButton* m_defaultButton;
    QComboBox* m_readyPatterns;
    QLabel* m_exampleLabel;
    std::array<QLabel*, PatternTokens::kTokens.size()> m_legendLabels{};
    CaptionedFrame* m_playlistFrame;
    CaptionedFrame* m_unattendedFrame;
    QCheckBox* m_unattendedBox;
    QRadioButton* m_unOpt1;
    QRadioButton* m_unOpt2;
    QLabel* m_unattendedNote;
    CaptionedFrame* m_detailsFrame;
    QRadioButton* m_tagsKeepButton;
    QLabel* m_tagsKeepNote;
    QRadioButton* m_tagsIPodButton;
    QLabel* m_tagsIPodNote;
    std::array<QCheckBox*, CopySwitches::kCount> m_switchBoxes{};
    QTimer* m_exampleTimer;
};
