#include "device/MountTable.h"

#include <QSet>

namespace {

// Kinds of mount that hold no files of a disk: never an iPod.
bool isPseudo(const QByteArray& type)
{
    static const QSet<QByteArray> kinds = {
        "proc",   "sysfs",  "devtmpfs", "devpts", "cgroup",     "cgroup2", "securityfs", "pstore",
        "bpf",    "debugfs", "tracefs", "mqueue", "hugetlbfs", "configfs", "fusectl",   "binfmt_misc",
        "autofs", "rpc_pipefs", "nsfs", "efivarfs", "selinuxfs", "overlay", "squashfs"};
    return kinds.contains(type);
}

// "\040" and the other octal escapes of the table, back to their bytes.
QByteArray unescape(const QByteArray& field)
{
    QByteArray result;
    result.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int value = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3 && value < 256) {
                result.append(char(value));
                i += 3;
                continue;
            }
        }
        result.append(field[i]);
    }
    return result;
}

} // namespace

QStringList MountTable::parse(const QByteArray& table)
{
    QStringList points;
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3 || isPseudo(fields[2]))
            continue;
        const QString point = QString::fromUtf8(unescape(fields[1]));
        if (!point.isEmpty() && !points.contains(point))
            points.append(point);
    }
    return points;
}
