// The spreadsheet reader on any file: a damaged or foreign file is EzvExcel, never a crash, another
// exception or memory beyond the file's worth. Input that is not a zip becomes the parts of a package
// (sheet, shared texts and styles, split at NUL bytes), so the XML readers are reached past the zip
// checksums.
#include "persistence/spreadsheet/zvExcelReader.h"

#include <QFile>
#include <cstdint>
#include <string>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace {

const std::string Livro = R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                          R"(<workbookPr/><sheets><sheet name="A" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const std::string Rels = R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)";

bool gravaPacote(const QString& arquivo, const std::string& dados)
{
    std::vector<std::string> partes;
    std::string::size_type ini = 0;
    for (int i = 0; i < 2; ++i) {
        const auto fim = dados.find('\0', ini);
        if (fim == std::string::npos)
            break;
        partes.push_back(dados.substr(ini, fim - ini));
        ini = fim + 1;
    }
    partes.insert(partes.begin(), dados.substr(ini));
    static const char* const nomes[] = {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml"};
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z)
        return false;
    // libzip reads the buffers at zip_close: every one must outlive it
    auto adiciona = [&](const char* nome, const std::string& conteudo) {
        zip_source_t* s = zip_source_buffer(z, conteudo.data(), conteudo.size(), 0);
        if (s && zip_file_add(z, nome, s, 0) < 0)
            zip_source_free(s);
    };
    adiciona("xl/workbook.xml", Livro);
    adiciona("xl/_rels/workbook.xml.rels", Rels);
    for (std::size_t i = 0; i < partes.size(); ++i)
        adiciona(nomes[i], partes[i]);
    return zip_close(z) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    static const QString arquivo = QStringLiteral("/tmp/quorvane-fuzz-planilha-%1.xlsx").arg(getpid());
    const std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
    if (bytes.rfind("PK", 0) == 0) {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    } else if (!gravaPacote(arquivo, bytes)) {
        return 0;
    }
    try {
        TzvExcelReader r(arquivo);
        for (r.First(); !r.Eof() && r.CurrentRow() < 200; r.Next())
            for (const QString& coluna : r.Header())
                if (TzvExcelField* c = r.FieldByName(coluna)) {
                    (void)c->AsString();
                    (void)c->AsFloat();
                    (void)c->AsDateTime();
                }
    } catch (const EzvExcel&) {
    }
    return 0;
}
