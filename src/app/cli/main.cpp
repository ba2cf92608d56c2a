#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stderr) << "usage: zopra-cli songs|playlists|playlist|make-demo|copy ...\n";
    return 2;
}
