#pragma once

#include "transfer/ExistingFilePrompt.h"

#include <QList>
#include <QStringList>

// Answers the existing-file question from a script, one answer per question,
// and keeps the file names it was asked about. Runs out as No.
class ScriptedExistingFilePrompt : public ExistingFilePrompt
{
public:
    explicit ScriptedExistingFilePrompt(QList<ExistingFileAnswer> answers = {}) : m_answers(std::move(answers)) {}

    ExistingFileAnswer askExisting(const ExistingFile& file) override
    {
        asked.append(file.fileName);
        files.append(file);
        return m_answers.isEmpty() ? ExistingFileAnswer::No : m_answers.takeFirst();
    }

    QStringList asked;
    QList<ExistingFile> files;

private:
    QList<ExistingFileAnswer> m_answers;
};
