// The replay driver of the ordinary build: every file of the folders (or the files) named on the
// command line goes once through the target's LLVMFuzzerTestOneInput, so that ctest replays the
// corpora. A fault aborts the process as it aborts the fuzzer; a folder without files fails too,
// so that a misplaced corpus cannot pass for a clean one.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar);

namespace {

QStringList PlikiWejscia(const QString& sciezka)
{
    if (!QFileInfo(sciezka).isDir())
        return {sciezka};
    QStringList pliki;
    const QDir katalog(sciezka);
    for (const QString& nazwa : katalog.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        pliki.append(katalog.filePath(nazwa));
    return pliki;
}

} // namespace

int main(int argc, char** argv)
{
    int odtworzone = 0;
    for (int i = 1; i < argc; ++i) {
        for (const QString& sciezka : PlikiWejscia(QString::fromLocal8Bit(argv[i]))) {
            QFile plik(sciezka);
            if (!plik.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "Nie można odczytać: %s\n", qPrintable(sciezka));
                return 1;
            }
            const QByteArray dane = plik.readAll();
            std::fprintf(stderr, "%s\n", qPrintable(sciezka));
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(dane.constData()), size_t(dane.size()));
            ++odtworzone;
        }
    }
    std::fprintf(stderr, "Odtworzono %d plików.\n", odtworzone);
    return odtworzone > 0 ? 0 : 1;
}
