#include "MakeDemoCommand.h"

#include "CliArgs.h"
#include "device/DemoIPod.h"
#include "device/DemoShuffle.h"
#include "device/DemoTouch.h"

#include <QDir>

#include <functional>

namespace {

using Writer = std::function<bool(const QString&, QString*)>;

struct Model
{
    const char* name;
    const char* shown;
    Writer write;
};

const QList<Model>& models()
{
    static const QList<Model> all = {
        {"classic", "Demo iPod", [](const QString& root, QString* error) { return DemoIPod::write(root, error); }},
        {"touch", "Demo iPod touch", [](const QString& root, QString* error) { return DemoTouch::write(root, error); }},
        {"shuffle", "Demo iPod shuffle",
         [](const QString& root, QString* error) {
             return DemoShuffle::write(root, ShuffleSd::Generation::Third, error);
         }},
        {"shuffle2", "Demo iPod shuffle (2nd generation)",
         [](const QString& root, QString* error) {
             return DemoShuffle::write(root, ShuffleSd::Generation::First, error);
         }},
    };
    return all;
}

QStringList modelNames()
{
    QStringList names;
    for (const Model& model : models())
        names.append(QString::fromLatin1(model.name));
    return names;
}

} // namespace

QList<QCommandLineOption> MakeDemoCommand::options() const
{
    return {{QStringLiteral("model"),
             QStringLiteral("The kind of device: %1 (default classic).").arg(modelNames().join(QStringLiteral(", "))),
             QStringLiteral("MODEL"), QStringLiteral("classic")}};
}

int MakeDemoCommand::run(const CliArgs& args, QTextStream& out, QTextStream& err)
{
    const QString asked = args.value(QStringLiteral("model"));
    for (const Model& model : models()) {
        if (asked != QLatin1String(model.name))
            continue;
        QString error;
        if (!model.write(args.positional()[0], &error)) {
            reportFailure(err, error);
            return kFailure;
        }
        out << model.shown << " written to " << QDir::toNativeSeparators(args.positional()[0]) << '\n';
        return kSuccess;
    }
    reportFailure(err,
                  QStringLiteral("unknown model %1: one of %2").arg(asked, modelNames().join(QStringLiteral(", "))));
    return kFailure;
}
