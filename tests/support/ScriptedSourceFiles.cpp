#include "ScriptedSourceFiles.h"

#include "transfer/QtSourceFiles.h"

#include <QFileInfo>

#include <stdexcept>

namespace {

QString keyOf(const QString& path)
{
    return QFileInfo(path).fileName().toCaseFolded();
}

} // namespace

class ScriptedSourceFiles::File : public SourceFile
{
public:
    File(ScriptedSourceFiles& owner, QString key, std::unique_ptr<SourceFile> real)
        : m_owner(owner)
        , m_key(std::move(key))
        , m_real(std::move(real))
    {}

    qint64 readAt(qint64 offset, char* data, qint64 maxSize) override
    {
        // As a file does, the error of a failed read is forgotten by the next read.
        m_error.clear();
        if (!m_owner.readAllowed(m_key, offset, maxSize)) {
            m_error = QStringLiteral("Input/output error");
            return -1;
        }
        return m_real->readAt(offset, data, maxSize);
    }
    qint64 size() const override { return m_real->size(); }
    QDateTime modified() const override { return m_real->modified(); }
    QString errorString() const override { return m_error.isEmpty() ? m_real->errorString() : m_error; }

private:
    ScriptedSourceFiles& m_owner;
    QString m_key;
    std::unique_ptr<SourceFile> m_real;
    QString m_error;
};

ScriptedSourceFiles::ScriptedSourceFiles(std::function<void()> vanish) : m_vanish(std::move(vanish)) {}

void ScriptedSourceFiles::script(const QString& fileName, SourceScript script)
{
    const std::lock_guard lock(m_mutex);
    m_badFailures[fileName.toCaseFolded()] = QList<int>(script.badRanges.size(), 0);
    m_scripts.insert(fileName.toCaseFolded(), std::move(script));
}

std::unique_ptr<SourceFile> ScriptedSourceFiles::open(const QString& path, QString* error)
{
    const QString key = keyOf(path);
    {
        const std::lock_guard lock(m_mutex);
        if (m_scripts.value(key).throwOpen)
            throw std::runtime_error("invalid string position");
        if (m_scripts.value(key).failOpen) {
            *error = QStringLiteral("Permission denied");
            return nullptr;
        }
    }
    std::unique_ptr<SourceFile> real = QtSourceFiles().open(path, error);
    if (!real)
        return nullptr;
    return std::make_unique<File>(*this, key, std::move(real));
}

bool ScriptedSourceFiles::readAllowed(const QString& key, qint64 offset, qint64 size)
{
    std::unique_lock lock(m_mutex);
    const int n = ++m_reads[key];
    const SourceScript script = m_scripts.value(key);
    if (n == script.blockRead) {
        m_blocked = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
        m_blocked = false;
    }
    if (n == script.vanishRead) {
        lock.unlock();
        if (m_vanish)
            m_vanish();
        return false;
    }
    if (n == script.failRead)
        return false;
    QList<int>& failures = m_badFailures[key];
    for (qsizetype i = 0; i < script.badRanges.size(); ++i) {
        const ByteRange& bad = script.badRanges[i];
        if (offset < bad.end() && bad.offset < offset + size
            && (script.badTries < 0 || failures[i]++ < script.badTries))
            return false;
    }
    return true;
}

void ScriptedSourceFiles::waitUntilBlocked()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_blocked; });
}

void ScriptedSourceFiles::release()
{
    const std::lock_guard lock(m_mutex);
    m_released = true;
    m_changed.notify_all();
}

int ScriptedSourceFiles::reads(const QString& fileName) const
{
    const std::lock_guard lock(m_mutex);
    return m_reads.value(fileName.toCaseFolded());
}
