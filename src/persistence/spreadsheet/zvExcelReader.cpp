#include "persistence/spreadsheet/zvExcelReader.h"

#include "platform/Regional.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <zip.h>

#include <algorithm>
#include <cmath>

namespace zv::excel {

QString NormalizaCabecalho(const QString& texto)
{
    QString r = texto.trimmed();
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return r;
}

bool FormatoEhData(int numFmtId, const QString& formatCode)
{
    // Built-in formats: 14-22 and 45-47 everywhere, 27-36 and 50-58 in the East Asian editions.
    if ((numFmtId >= 14 && numFmtId <= 22) || (numFmtId >= 45 && numFmtId <= 47) ||
        (numFmtId >= 27 && numFmtId <= 36) || (numFmtId >= 50 && numFmtId <= 58))
        return true;
    if (formatCode.isEmpty())
        return false;
    // Only the first section counts (positive numbers); quoted text, escaped characters and bracketed
    // colours or locales are not format letters, but [h], [mm], [ss] (elapsed time) are.
    bool aspas = false;
    for (qsizetype i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode[i];
        if (aspas) {
            aspas = c != QLatin1Char('"');
            continue;
        }
        if (c == QLatin1Char('"')) {
            aspas = true;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
        } else if (c == QLatin1Char(';')) {
            break;
        } else if (c == QLatin1Char('[')) {
            const qsizetype fim = formatCode.indexOf(QLatin1Char(']'), i);
            const QString dentro = formatCode.mid(i + 1, fim < 0 ? -1 : fim - i - 1).toLower();
            static const QRegularExpression decorrido(QStringLiteral("^(h+|m+|s+)$"));
            if (decorrido.match(dentro).hasMatch())
                return true;
            if (fim < 0)
                break;
            i = fim;
        } else {
            const QChar l = c.toLower();
            if (l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y') || l == QLatin1Char('h') ||
                l == QLatin1Char('s'))
                return true;
            if (l == QLatin1Char('g') && formatCode.mid(i, 7).compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
                i += 6;
        }
    }
    return false;
}

} // namespace zv::excel

namespace {

using zv::excel::FormatoEhData;

// No part of a spreadsheet we read may unpack beyond this, nor all the parts we read together: a small
// crafted file must not exhaust memory or time by inflating several parts each just under the limit.
constexpr zip_uint64_t TamanhoMaximoParte = 256ull * 1024 * 1024;
constexpr zip_uint64_t TamanhoMaximoPasta = 256ull * 1024 * 1024;
constexpr int MaxLinhas = 1048576;
constexpr int MaxColunas = 16384;

// A zip whose end was cut off still starts with a local file header: damaged, not foreign.
bool comecaComoZip(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("PK\x03\x04", 4);
}

class Pacote {
public:
    explicit Pacote(const QString& arquivo) : FArquivo(arquivo)
    {
        const QFileInfo info(arquivo);
        if (arquivo.trimmed().isEmpty() || !info.exists())
            throw EzvExcel(QStringLiteral("Arquivo de planilha não encontrado: %1").arg(arquivo));
        if (!info.isFile() || !info.isReadable())
            throw EzvExcel(QStringLiteral("Não foi possível ler o arquivo de planilha %1.").arg(arquivo));
        int erro = 0;
        FZip = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
        if (!FZip) {
            if (erro == ZIP_ER_NOZIP && !comecaComoZip(arquivo))
                throw EzvExcel(QStringLiteral("O arquivo %1 não é uma planilha do Excel no formato .xlsx.").arg(arquivo));
            zip_error_t ze;
            zip_error_init_with_code(&ze, erro);
            const QString detalhe = QString::fromUtf8(zip_error_strerror(&ze));
            zip_error_fini(&ze);
            if (erro == ZIP_ER_OPEN || erro == ZIP_ER_READ)
                throw EzvExcel(QStringLiteral("Não foi possível ler o arquivo de planilha %1: %2").arg(arquivo, detalhe));
            throw Danificado(detalhe);
        }
    }
    ~Pacote() { zip_discard(FZip); }
    Pacote(const Pacote&) = delete;
    Pacote& operator=(const Pacote&) = delete;

    EzvExcel Danificado(const QString& detalhe) const
    {
        return EzvExcel(QStringLiteral("A planilha %1 está danificada ou não é um arquivo .xlsx válido: %2").arg(FArquivo, detalhe));
    }

    bool Existe(const QString& nome) const { return zip_name_locate(FZip, nome.toUtf8().constData(), 0) >= 0; }

    // Refuses at once a workbook whose parts still to be read declare more than the budget left, so a
    // bomb is turned away before anything is inflated (a part that lies about its size is still
    // stopped while it is read).
    void VerificaTamanhos(const QStringList& nomes) const
    {
        zip_uint64_t total = 0;
        for (const QString& nome : nomes) {
            const zip_int64_t idx = zip_name_locate(FZip, nome.toUtf8().constData(), 0);
            zip_stat_t st;
            zip_stat_init(&st);
            if (idx < 0 || zip_stat_index(FZip, zip_uint64_t(idx), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
                continue;
            total += std::min<zip_uint64_t>(st.size, TamanhoMaximoPasta + 1);
            if (total > TamanhoMaximoPasta - FLidos)
                throw Danificado(QStringLiteral("a pasta de trabalho é grande demais"));
        }
    }

    // The whole part, by its name inside the package; an absent optional part gives an empty array.
    QByteArray Le(const QString& nome, bool obrigatoria)
    {
        const zip_int64_t idx = zip_name_locate(FZip, nome.toUtf8().constData(), 0);
        if (idx < 0) {
            if (obrigatoria)
                throw Danificado(QStringLiteral("parte %1 ausente").arg(nome));
            return {};
        }
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(FZip, zip_uint64_t(idx), 0, &st) != 0)
            throw Danificado(QStringLiteral("parte %1 ilegível").arg(nome));
        if ((st.valid & ZIP_STAT_SIZE) && (st.size > TamanhoMaximoParte || st.size > TamanhoMaximoPasta - FLidos))
            throw Danificado(QStringLiteral("parte %1 grande demais").arg(nome));
        zip_file_t* f = zip_fopen_index(FZip, zip_uint64_t(idx), 0);
        if (!f)
            throw Danificado(QStringLiteral("parte %1 ilegível (%2)").arg(nome, QString::fromUtf8(zip_strerror(FZip))));
        QByteArray dados;
        char buf[65536];
        zip_int64_t n = 0;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0) {
            if (zip_uint64_t(dados.size()) + zip_uint64_t(n) > TamanhoMaximoParte
                || zip_uint64_t(n) > TamanhoMaximoPasta - FLidos) {
                zip_fclose(f);
                throw Danificado(QStringLiteral("parte %1 grande demais").arg(nome));
            }
            FLidos += zip_uint64_t(n);
            dados.append(buf, qsizetype(n));
        }
        const QString erro = n < 0 ? QString::fromUtf8(zip_file_strerror(f)) : QString();
        zip_fclose(f);
        if (n < 0)
            throw Danificado(QStringLiteral("parte %1 ilegível (%2)").arg(nome, erro));
        return dados;
    }

private:
    QString FArquivo;
    zip_t* FZip = nullptr;
    zip_uint64_t FLidos = 0;   // bytes inflated so far, over every part read
};

// Text of the package's XML: "_x000D_" style escapes carry characters XML cannot.
QString DecodificaEscapes(QString s)
{
    if (!s.contains(QLatin1String("_x")))
        return s;
    static const QRegularExpression re(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype ultimo = 0;
    auto it = re.globalMatch(s);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(s).mid(ultimo, m.capturedStart() - ultimo);
        out += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
        ultimo = m.capturedEnd();
    }
    out += QStringView(s).mid(ultimo);
    return out;
}

class Leitor {
public:
    Leitor(const Pacote& p, const QString& parte, const QByteArray& dados) : FPacote(p), FParte(parte), FXml(dados) {}

    QXmlStreamReader& xml() { return FXml; }
    bool proximoElemento()
    {
        while (!FXml.atEnd()) {
            FXml.readNext();
            if (FXml.isStartElement())
                return true;
        }
        verifica();
        return false;
    }
    void verifica() const
    {
        if (FXml.hasError())
            throw FPacote.Danificado(QStringLiteral("XML inválido em %1, linha %2: %3")
                                         .arg(FParte).arg(FXml.lineNumber()).arg(FXml.errorString()));
    }
    // Concatenated <t> texts inside the current element, leaving out phonetic runs.
    QString textoRico()
    {
        QString texto;
        const QStringView fim = FXml.name();
        const QString nomeFim = fim.toString();
        int nivelFonetico = 0;
        while (!FXml.atEnd()) {
            FXml.readNext();
            if (FXml.isStartElement()) {
                if (FXml.name() == QLatin1String("rPh"))
                    ++nivelFonetico;
                else if (FXml.name() == QLatin1String("t") && nivelFonetico == 0)
                    texto += FXml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (FXml.isEndElement()) {
                if (FXml.name() == QLatin1String("rPh"))
                    --nivelFonetico;
                else if (FXml.name() == nomeFim)
                    break;
            }
        }
        verifica();
        return DecodificaEscapes(texto);
    }
    QString atributo(QLatin1String nome) const { return FXml.attributes().value(nome).toString(); }
    EzvExcel Danificado(const QString& d) const { return FPacote.Danificado(d); }

private:
    const Pacote& FPacote;
    QString FParte;
    QXmlStreamReader FXml;
};

// "AB12" → column 28, row 12; false when the reference is not a cell reference within the limits.
bool LeReferencia(QStringView ref, int& linha, int& coluna)
{
    qsizetype i = 0;
    int c = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (c > MaxColunas)
            return false;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const int l = ref.mid(i).toInt(&ok);
    if (!ok || l < 1 || l > MaxLinhas)
        return false;
    linha = l;
    coluna = c;
    return true;
}

// Serial number of the spreadsheet into days since 1899-12-30. The 1900 system counts a 29/02/1900 that
// never was, so serials before it are one day behind; the 1904 system starts 1462 days later.
TDateTime SerialParaData(double serial, bool sistema1904)
{
    if (sistema1904)
        return TDateTime(serial + 1462);
    if (serial >= 1 && serial < 60)
        return TDateTime(serial + 1);
    return TDateTime(serial);
}

struct Estilos {
    std::vector<bool> ehData;   // per cell format (the cells' "s" index)
    bool data(int s) const { return s >= 0 && size_t(s) < ehData.size() && ehData[size_t(s)]; }
};

Estilos LeEstilos(Pacote& p)
{
    Estilos e;
    const QString parte = QStringLiteral("xl/styles.xml");
    const QByteArray dados = p.Le(parte, false);
    if (dados.isEmpty())
        return e;
    Leitor l(p, parte, dados);
    QHash<int, QString> formatos;
    bool emCellXfs = false;
    bool emNumFmts = false;
    while (!l.xml().atEnd()) {
        l.xml().readNext();
        if (l.xml().isStartElement()) {
            const auto nome = l.xml().name();
            if (nome == QLatin1String("numFmts")) {
                emNumFmts = true;
            } else if (nome == QLatin1String("numFmt") && emNumFmts) {
                formatos.insert(l.atributo(QLatin1String("numFmtId")).toInt(), l.atributo(QLatin1String("formatCode")));
            } else if (nome == QLatin1String("cellXfs")) {
                emCellXfs = true;
            } else if (nome == QLatin1String("xf") && emCellXfs) {
                const int id = l.atributo(QLatin1String("numFmtId")).toInt();
                e.ehData.push_back(FormatoEhData(id, formatos.value(id)));
            }
        } else if (l.xml().isEndElement()) {
            if (l.xml().name() == QLatin1String("cellXfs"))
                emCellXfs = false;
            else if (l.xml().name() == QLatin1String("numFmts"))
                emNumFmts = false;
        }
    }
    l.verifica();
    return e;
}

QStringList LeTextosCompartilhados(Pacote& p)
{
    QStringList textos;
    const QString parte = QStringLiteral("xl/sharedStrings.xml");
    const QByteArray dados = p.Le(parte, false);
    if (dados.isEmpty())
        return textos;
    Leitor l(p, parte, dados);
    while (l.proximoElemento())
        if (l.xml().name() == QLatin1String("si"))
            textos.append(l.textoRico());
    return textos;
}

// The first worksheet in the workbook's order, and whether its dates count from 1904.
QString LocalizaPrimeiraPlanilha(Pacote& p, bool& sistema1904)
{
    const QString parteLivro = QStringLiteral("xl/workbook.xml");
    if (!p.Existe(parteLivro))
        throw p.Danificado(QStringLiteral("pasta de trabalho ausente"));
    Leitor livro(p, parteLivro, p.Le(parteLivro, true));
    QString idRelacao;
    sistema1904 = false;
    while (livro.proximoElemento()) {
        const auto nome = livro.xml().name();
        if (nome == QLatin1String("workbookPr")) {
            const QString v = livro.atributo(QLatin1String("date1904")).toLower();
            sistema1904 = v == QLatin1String("1") || v == QLatin1String("true");
        } else if (nome == QLatin1String("sheet")) {
            for (const auto& a : livro.xml().attributes())
                if (a.name() == QLatin1String("id") && !a.prefix().isEmpty())
                    idRelacao = a.value().toString();
            break;
        }
    }
    livro.verifica();
    if (idRelacao.isEmpty())
        throw p.Danificado(QStringLiteral("a pasta de trabalho não tem planilhas"));

    const QString parteRel = QStringLiteral("xl/_rels/workbook.xml.rels");
    Leitor rel(p, parteRel, p.Le(parteRel, true));
    QString alvo;
    while (rel.proximoElemento()) {
        if (rel.xml().name() == QLatin1String("Relationship") && rel.atributo(QLatin1String("Id")) == idRelacao) {
            alvo = rel.atributo(QLatin1String("Target"));
            break;
        }
    }
    rel.verifica();
    if (alvo.isEmpty())
        throw p.Danificado(QStringLiteral("planilha %1 sem destino").arg(idRelacao));
    // Targets are relative to "xl/" or absolute within the package; never a path outside it.
    QString caminho = alvo.startsWith(QLatin1Char('/')) ? alvo.mid(1) : QStringLiteral("xl/") + alvo;
    caminho = QDir::cleanPath(caminho);
    if (caminho.startsWith(QLatin1String("..")) || caminho.startsWith(QLatin1Char('/')) || caminho.contains(QLatin1String("://")))
        throw p.Danificado(QStringLiteral("destino de planilha inválido"));
    return caminho;
}

} // namespace

TzvExcelReader::TzvExcelReader(const QString& AFileName)
{
    Pacote p(AFileName);
    bool sistema1904 = false;
    const QString partePlanilha = LocalizaPrimeiraPlanilha(p, sistema1904);
    p.VerificaTamanhos({QStringLiteral("xl/sharedStrings.xml"), QStringLiteral("xl/styles.xml"), partePlanilha});
    const QStringList compartilhados = LeTextosCompartilhados(p);
    const Estilos estilos = LeEstilos(p);

    Leitor l(p, partePlanilha, p.Le(partePlanilha, true));
    int linha = 0;
    int coluna = 0;
    bool emDados = false;
    while (l.proximoElemento()) {
        const auto nome = l.xml().name();
        if (nome == QLatin1String("sheetData")) {
            emDados = true;
            continue;
        }
        if (!emDados)
            continue;
        if (nome == QLatin1String("row")) {
            const QString r = l.atributo(QLatin1String("r"));
            if (r.isEmpty()) {
                if (++linha > MaxLinhas)
                    throw l.Danificado(QStringLiteral("linhas demais na planilha"));
            } else {
                bool ok = false;
                linha = r.toInt(&ok);
                if (!ok || linha < 1 || linha > MaxLinhas)
                    throw l.Danificado(QStringLiteral("linha inválida \"%1\"").arg(r));
            }
            coluna = 0;
            continue;
        }
        if (nome != QLatin1String("c"))
            continue;
        const QString ref = l.atributo(QLatin1String("r"));
        if (ref.isEmpty()) {
            if (linha == 0)
                linha = 1;
            if (++coluna > MaxColunas)
                throw l.Danificado(QStringLiteral("colunas demais na linha %1").arg(linha));
        } else if (!LeReferencia(ref, linha, coluna)) {
            throw l.Danificado(QStringLiteral("referência de célula inválida \"%1\"").arg(ref));
        }
        const QString tipo = l.atributo(QLatin1String("t"));
        const int estilo = l.atributo(QLatin1String("s")).isEmpty() ? 0 : l.atributo(QLatin1String("s")).toInt();

        // The value: <v> for most kinds, <is> for inline text; formulas (<f>) are skipped.
        QString v;
        bool temV = false;
        QString inlineTexto;
        bool temInline = false;
        while (!l.xml().atEnd()) {
            l.xml().readNext();
            if (l.xml().isStartElement()) {
                if (l.xml().name() == QLatin1String("v")) {
                    v = l.xml().readElementText();
                    temV = true;
                } else if (l.xml().name() == QLatin1String("is")) {
                    inlineTexto = l.textoRico();
                    temInline = true;
                } else {
                    l.xml().skipCurrentElement();
                }
            } else if (l.xml().isEndElement() && l.xml().name() == QLatin1String("c")) {
                break;
            }
        }
        l.verifica();

        Variant valor;
        if (tipo == QLatin1String("inlineStr")) {
            if (temInline)
                valor = inlineTexto;
        } else if (!temV || (v.trimmed().isEmpty() && tipo != QLatin1String("str"))) {
            // A cell with a format and no value is blank, and so is a formula whose result was never
            // calculated by the program that wrote the file.
        } else if (tipo == QLatin1String("s")) {
            bool ok = false;
            const int i = v.trimmed().toInt(&ok);
            if (!ok || i < 0 || i >= compartilhados.size())
                throw l.Danificado(QStringLiteral("texto compartilhado %1 inexistente na célula %2").arg(v, ref));
            valor = compartilhados.at(i);
        } else if (tipo == QLatin1String("b")) {
            valor = v.trimmed() == QLatin1String("1") || v.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        } else if (tipo == QLatin1String("str") || tipo == QLatin1String("e")) {
            valor = DecodificaEscapes(v);
        } else if (tipo == QLatin1String("d")) {
            const QDateTime dt = QDateTime::fromString(v.trimmed(), Qt::ISODateWithMs);
            valor = dt.isValid() ? Variant(TDateTime::FromQDateTime(dt)) : Variant(v);
        } else {
            bool ok = false;
            const double d = v.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(d))
                throw l.Danificado(QStringLiteral("número inválido \"%1\" na célula %2").arg(v, ref));
            if (estilos.data(estilo))
                valor = SerialParaData(d, sistema1904);
            else
                valor = d;
        }
        if (valor.IsEmpty())
            continue;
        if (FLinhas.size() < size_t(linha))
            FLinhas.resize(size_t(linha));
        auto& cells = FLinhas[size_t(linha - 1)];
        if (cells.empty() || cells.back().first < coluna) {
            cells.emplace_back(coluna, std::move(valor));
        } else {
            // a cell out of column order (or written twice): the later one holds, as before
            auto it = std::lower_bound(cells.begin(), cells.end(), coluna,
                                       [](const std::pair<int, Variant>& c, int col) { return c.first < col; });
            if (it != cells.end() && it->first == coluna)
                it->second = std::move(valor);
            else
                cells.emplace(it, coluna, std::move(valor));
        }
        FRowCount = std::max(FRowCount, linha);
        FColCount = std::max(FColCount, coluna);
    }

    for (int c = 1; c <= FColCount; ++c)
        FHeader.append(zv::excel::NormalizaCabecalho(VarToStr(Cell(1, c))));
    FCurrentRow = 2;
}

TzvExcelReader::~TzvExcelReader() = default;

Variant TzvExcelReader::Cell(int row, int col) const
{
    if (row < 1 || col < 1 || size_t(row) > FLinhas.size())
        return Variant();
    const auto& cells = FLinhas[size_t(row - 1)];
    auto it = std::lower_bound(cells.begin(), cells.end(), col,
                               [](const std::pair<int, Variant>& c, int coluna) { return c.first < coluna; });
    return it != cells.end() && it->first == col ? it->second : Variant();
}

int TzvExcelReader::indiceColuna(const QString& nome) const
{
    const QString procura = zv::excel::NormalizaCabecalho(nome);
    for (int i = 0; i < FHeader.size(); ++i)
        if (FHeader.at(i).compare(procura, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TzvExcelField* TzvExcelReader::FieldByName(const QString& AName)
{
    FLastField.reset();
    const int i = indiceColuna(AName);
    if (i < 0)
        return nullptr;
    FLastField = std::make_unique<TzvExcelField>(Cell(FCurrentRow, i + 1));
    return FLastField.get();
}

QString TzvExcelField::AsString() const
{
    return IsNull() ? QString() : VarToStr(FValue);
}

int TzvExcelField::AsInteger() const
{
    bool ok = false;
    const int v = AsString().trimmed().toInt(&ok);
    return ok ? v : 0;
}

double TzvExcelField::AsFloat() const
{
    // A number cell is already a number; its text would only lose digits on the way back.
    if (const auto* d = FValue.Se<double>())
        return *d;
    if (FValue.Tipo() != Variant::TTipo::String)
        return 0;
    bool ok = false;
    const double v = zv::Regional::LeNumero(AsString().trimmed(), &ok);
    return ok && std::isfinite(v) ? v : 0;
}

bool TzvExcelField::AsBoolean() const
{
    const QString s = AsString().toLower();
    return s == QLatin1String("true") || s == QLatin1String("yes") || s == QLatin1String("1");
}

TDateTime TzvExcelField::AsDateTime() const
{
    if (FValue.IsDate())
        return FValue.ToDateTime();
    return TDateTime();
}
