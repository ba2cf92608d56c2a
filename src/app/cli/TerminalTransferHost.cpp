#include "TerminalTransferHost.h"

#include "settings/TextId.h"
#include "settings/UiText.h"
#include "transfer/PrintableText.h"

TerminalTransferHost::TerminalTransferHost(const UiText& uiText, QTextStream& input, QTextStream& err,
                                           bool showProgress, StallWatch::Clock clock)
    : m_uiText(uiText)
    , m_input(input)
    , m_err(err)
    , m_showProgress(showProgress)
    , m_stall(std::move(clock))
{}

void TerminalTransferHost::showStage(const QString& text)
{
    const std::lock_guard lock(m_mutex);
    m_stage = text;
    m_currentFile.clear();
}

void TerminalTransferHost::showCurrentFile(const QString& text)
{
    const std::lock_guard lock(m_mutex);
    m_stall.songStarted(text);
    m_currentFile = text;
    m_copyListed = false;
    m_copiedBefore = m_copied;
    drawProgress();
}

// Redrawn a few times a second, and once more when the last byte is in.
void TerminalTransferHost::showBytes(const TransferBytes& bytes)
{
    const std::lock_guard lock(m_mutex);
    m_stall.progressed();
    m_copied = bytes.copied;
    if (m_listCopies && !m_copyListed && m_copied > m_copiedBefore && !m_currentFile.isEmpty()) {
        m_copyListed = true;
        clearProgress();
        m_err << "copying: " << PrintableText::of(m_currentFile) << '\n' << Qt::flush;
    }
    if (!m_showProgress)
        return;
    const auto line = m_rateLine.update(m_uiText, bytes);
    if (!line)
        return;
    m_details = *line;
    if (!m_stage.isEmpty())
        drawProgress();
}

void TerminalTransferHost::showRetryLimit(qint64 ms)
{
    const std::lock_guard lock(m_mutex);
    m_stall.retryLimit(ms);
}

// Answers: y(es), a(ll) for Yes to All, n(o), N or none for No to All.
ExistingFileAnswer TerminalTransferHost::askExisting(const ExistingFile& file)
{
    std::unique_lock lock(m_mutex);
    // The user's time is not the iPod's.
    m_stall.pause();
    clearProgress();
    for (;;) {
        m_err << m_uiText[Text::FileExistsQuestion] << "\n  " << PrintableText::of(file.path) << "\n  "
              << file.existingFacts(m_uiText) << "\n  " << file.songFacts(m_uiText) << "\n  [y] " << m_uiText[Text::Yes]
              << "  [a] " << m_uiText[Text::YesToAll] << "  [n] " << m_uiText[Text::No] << "  [N] "
              << m_uiText[Text::NoToAll] << ": " << Qt::flush;
        lock.unlock();
        const QString line = m_input.readLine();
        lock.lock();
        if (line.isNull())
            return ExistingFileAnswer::No;
        const QString answer = line.trimmed();
        if (answer == u"N" || answer.compare(u"none", Qt::CaseInsensitive) == 0
            || answer.compare(u"noall", Qt::CaseInsensitive) == 0)
            return ExistingFileAnswer::NoAll;
        if (answer.compare(u"y", Qt::CaseInsensitive) == 0 || answer.compare(u"yes", Qt::CaseInsensitive) == 0)
            return ExistingFileAnswer::Yes;
        if (answer.compare(u"a", Qt::CaseInsensitive) == 0 || answer.compare(u"all", Qt::CaseInsensitive) == 0
            || answer.compare(u"yesall", Qt::CaseInsensitive) == 0)
            return ExistingFileAnswer::YesAll;
        if (answer == u"n" || answer.compare(u"no", Qt::CaseInsensitive) == 0)
            return ExistingFileAnswer::No;
    }
}

void TerminalTransferHost::showFailure(const QString& message)
{
    const std::lock_guard lock(m_mutex);
    clearProgress();
    m_err << PrintableText::of(QString(message).replace(QStringLiteral("\r\n"), QStringLiteral(" "))) << '\n'
          << Qt::flush;
}

void TerminalTransferHost::showNotice(const QString& text)
{
    showFailure(text);
}

void TerminalTransferHost::endProgress()
{
    const std::lock_guard lock(m_mutex);
    m_stall.pause();
    clearProgress();
}

void TerminalTransferHost::watchStall()
{
    const std::lock_guard lock(m_mutex);
    const std::optional<QString> line = m_stall.line(m_uiText);
    if (!line || !m_showProgress)
        return;
    m_details = *line;
    drawProgress();
}

void TerminalTransferHost::drawProgress()
{
    if (!m_showProgress)
        return;
    // "\r" and erase-to-end keep the line in place while it changes.
    m_err << "\r\x1b[K" << PrintableText::of(m_stage + QStringLiteral(": ") + m_currentFile);
    if (!m_details.isEmpty())
        m_err << "  (" << m_details << ')';
    m_err << Qt::flush;
    m_progressShown = true;
}

void TerminalTransferHost::clearProgress()
{
    if (!m_progressShown)
        return;
    m_err << "\r\x1b[K" << Qt::flush;
    m_progressShown = false;
}
