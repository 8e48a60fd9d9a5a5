// The spreadsheet reader on small .xlsx files written here with libzip: cell kinds, header rules, rows
// by column name, the field conversions, and clear errors for missing, foreign and damaged files.
#include "persistence/spreadsheet/zvExcelImporta.h"
#include "persistence/spreadsheet/zvExcelReader.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/spreadsheet/test_excel_planilha.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

using ::testing::HasSubstr;
using namespace QuorvaneTest::planilha;

static void PrintTo(const Variant& v, std::ostream* os)
{
    *os << v.NomeTipo().toStdString() << "(" << (v.IsNull() ? std::string("null") : VarToStr(v).toStdString()) << ")";
}

namespace {

class Planilhas : public ::testing::Test {
protected:
    QString grava(const Partes& partes, const QString& nome = QStringLiteral("p.xlsx"))
    {
        const QString c = pasta.filePath(nome);
        GravaZip(c, partes);
        return c;
    }
    QTemporaryDir pasta;
};

TEST_F(Planilhas, ReadsTheFirstSheetBackExactly)
{
    TzvExcelReader r(grava(Planilha()));
    EXPECT_EQ(r.Header(), QStringList({QStringLiteral("CóDIGO"), QStringLiteral("DESCRIçãO"), QStringLiteral("PREçO"),
                                       QStringLiteral("ATIVO"), QStringLiteral("VALIDADE"), QStringLiteral("CRIADO EM"),
                                       QStringLiteral("QTD"), QStringLiteral("CÓDIGO")}));
    EXPECT_EQ(r.RowCount(), 5);
    EXPECT_EQ(r.ColCount(), 8);

    struct Linha {
        Variant codigo, descricao, preco, ativo, validade, criado, qtd;
    };
    const std::vector<Linha> esperadas = {
        {1.0, QStringLiteral("Pão de queijo"), 12.5, true, TDateTime(EncodeDate(2024, 3, 15)),
         EncodeDateTime(2024, 3, 15, 12, 0, 0), QStringLiteral("7")},
        {2.0, QStringLiteral("Café Expresso"), Variant(), false, QStringLiteral("15/03/2024"), Variant(), QStringLiteral("abc")},
        {Variant(), Variant(), Variant(), Variant(), Variant(), Variant(), Variant()},
        {3.25, QStringLiteral("Linha\rquebrada"), Variant(), Variant(), TDateTime(EncodeDate(1900, 2, 28)),
         TDateTime(EncodeTime(18, 0, 0)), Variant()},
    };
    size_t i = 0;
    for (r.First(); !r.Eof(); r.Next(), ++i) {
        SCOPED_TRACE(r.CurrentRow());
        ASSERT_LT(i, esperadas.size());
        const Linha& e = esperadas[i];
        // Names are found trimmed and in any case, accented letters included.
        EXPECT_EQ(r.FieldByName(QStringLiteral(" Código"))->Value(), e.codigo);
        EXPECT_EQ(r.FieldByName(QStringLiteral("descrição"))->Value(), e.descricao);
        EXPECT_EQ(r.FieldByName(QStringLiteral("PREÇO "))->Value(), e.preco);
        EXPECT_EQ(r.FieldByName(QStringLiteral("ativo"))->Value(), e.ativo);
        EXPECT_EQ(r.FieldByName(QStringLiteral("Validade"))->Value(), e.validade);
        EXPECT_EQ(r.FieldByName(QStringLiteral("criado em"))->Value(), e.criado);
        EXPECT_EQ(r.FieldByName(QStringLiteral("qtd"))->Value(), e.qtd);
        EXPECT_EQ(r.FieldByName(QStringLiteral("inexistente")), nullptr);
    }
    EXPECT_EQ(i, esperadas.size());

    // Two headers with the same text: the first column answers.
    r.First();
    EXPECT_EQ(r.FieldByName(QStringLiteral("código"))->AsInteger(), 1);
    EXPECT_TRUE(r.FieldExists(QStringLiteral("  criado EM ")));
    EXPECT_FALSE(r.FieldExists(QStringLiteral("criado")));
    // Going past the end reads blanks, not garbage.
    r.Next(); r.Next(); r.Next(); r.Next();
    EXPECT_TRUE(r.Eof());
    EXPECT_TRUE(r.FieldByName(QStringLiteral("Descrição"))->IsNull());
}

TEST_F(Planilhas, DatesOfTheFrom1904System)
{
    Partes p = Planilha();
    p["xl/workbook.xml"] = Livro(true);
    TzvExcelReader r(grava(p));
    EXPECT_EQ(r.FieldByName(QStringLiteral("validade"))->AsDateTime(), TDateTime(EncodeDate(2028, 3, 16)));
}

TEST_F(Planilhas, OnlyTheHeaderRowMeansEofAtOnce)
{
    TzvExcelReader r(grava(Planilha(R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t> nome </t></is></c><c r="B1" s="1"/></row></sheetData></worksheet>)")));
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(r.Header(), QStringList({QStringLiteral("NOME")}));
    // An empty sheet has no header at all.
    TzvExcelReader vazia(grava(Planilha(R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)"),
                               QStringLiteral("v.xlsx")));
    EXPECT_TRUE(vazia.Eof());
    EXPECT_FALSE(vazia.FieldExists(QString()));
}

TEST(CampoPlanilha, Conversions)
{
    struct Caso {
        const char* nome;
        Variant valor;
        QString texto;
        int inteiro;
        double real;
        bool booleano;
        TDateTime data;
    };
    const TDateTime dia = EncodeDate(2024, 3, 15);
    const std::vector<Caso> casos = {
        {"blank", Variant(), QString(), 0, 0, false, {}},
        {"null", Variant::Null(), QString(), 0, 0, false, {}},
        {"whole number", 42.0, QStringLiteral("42"), 42, 42, false, {}},
        {"fraction", 1234.5, QStringLiteral("1234,5"), 0, 1234.5, false, {}},
        {"one", 1.0, QStringLiteral("1"), 1, 1, true, {}},
        {"true", true, QStringLiteral("True"), 0, 0, true, {}},
        {"false", false, QStringLiteral("False"), 0, 0, false, {}},
        {"date cell", dia, QStringLiteral("15/03/2024"), 0, 0, false, dia},
        {"date-time cell", EncodeDateTime(2024, 3, 15, 8, 5, 0), QStringLiteral("15/03/2024 08:05:00"), 0, 0, false,
         EncodeDateTime(2024, 3, 15, 8, 5, 0)},
        {"date as text", QStringLiteral("15/03/2024"), QStringLiteral("15/03/2024"), 0, 0, false, {}},
        {"date serial as number", 45366.0, QStringLiteral("45366"), 45366, 45366, false, {}},
        {"integer text", QStringLiteral(" 42 "), QStringLiteral(" 42 "), 42, 42, false, {}},
        {"regional number text", QStringLiteral("1.234,56"), QStringLiteral("1.234,56"), 0, 1234.56, false, {}},
        {"not a number", QStringLiteral("abc"), QStringLiteral("abc"), 0, 0, false, {}},
        {"YES", QStringLiteral("YES"), QStringLiteral("YES"), 0, 0, true, {}},
        {"Yes", QStringLiteral("Yes"), QStringLiteral("Yes"), 0, 0, true, {}},
        {"text 1", QStringLiteral("1"), QStringLiteral("1"), 1, 1, true, {}},
        {"sim", QStringLiteral("sim"), QStringLiteral("sim"), 0, 0, false, {}},
        {"text 0", QStringLiteral("0"), QStringLiteral("0"), 0, 0, false, {}},
        {"integer overflow", QStringLiteral("99999999999"), QStringLiteral("99999999999"), 0, 99999999999.0, false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TzvExcelField f(c.valor);
        EXPECT_EQ(f.IsNull(), c.valor.IsNullOrEmpty());
        EXPECT_EQ(f.AsString(), c.texto);
        EXPECT_EQ(f.AsInteger(), c.inteiro);
        EXPECT_DOUBLE_EQ(f.AsFloat(), c.real);
        EXPECT_EQ(f.AsBoolean(), c.booleano);
        EXPECT_EQ(f.AsDateTime(), c.data);
    }
}

TEST(FormatoPlanilha, DateFormatsAreToldFromNumberFormats)
{
    struct Caso {
        int id;
        const char* codigo;
        bool data;
    };
    const std::vector<Caso> casos = {
        {0, "", false},         {2, "", false},          {14, "", true},          {22, "", true},
        {164, "dd/mm/yyyy", true}, {164, "hh:mm:ss", true}, {164, "[h]:mm", true}, {164, "#,##0.00", false},
        {164, "[$R$-416]\\ #,##0.00", false}, {164, "\"dias\" 0", false}, {164, "[Red]0.00", false},
        {164, "General", false}, {164, "0.00E+00", false}, {164, "0;[Red]-0;\"-\"", false}, {164, "[$-F800]dddd", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(zv::excel::FormatoEhData(c.id, QString::fromUtf8(c.codigo)), c.data) << c.id << " " << c.codigo;
}

TEST_F(Planilhas, BadFilesGiveClearErrors)
{
    const QString texto = pasta.filePath(QStringLiteral("texto.xlsx"));
    {
        QFile f(texto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("codigo;descricao\n1;Pão\n");
    }
    const QString completa = grava(Planilha(), QStringLiteral("completa.xlsx"));
    QByteArray bytes;
    {
        QFile f(completa);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    const QString cortada = pasta.filePath(QStringLiteral("cortada.xlsx"));
    {
        QFile f(cortada);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.left(bytes.size() / 2));
    }
    // Flip bytes inside the compressed data of a part: the checksum or the inflater must notice.
    const QString corrompida = pasta.filePath(QStringLiteral("corrompida.xlsx"));
    {
        QByteArray ruim = bytes;
        const qsizetype at = ruim.indexOf("xl/worksheets/sheet2.xml") + 40;
        for (qsizetype k = at; k < at + 30 && k < ruim.size(); ++k)
            ruim[k] = char(ruim[k] ^ 0x5a);
        QFile f(corrompida);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ruim);
    }
    Partes semLivro = Planilha();
    semLivro.erase("xl/workbook.xml");
    Partes xmlQuebrado = Planilha(R"(<worksheet><sheetData><row r="1"><c r="A1"><v>1</v></row></sheetData>)");
    Partes indiceRuim = Planilha(R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>77</v></c></row></sheetData></worksheet>)");
    Partes referenciaRuim = Planilha(R"(<worksheet><sheetData><row r="1"><c r="ZZZZ1"><v>1</v></c></row></sheetData></worksheet>)");
    Partes foraDoPacote = Planilha();
    foraDoPacote["xl/_rels/workbook.xml.rels"] = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId2" Target="../../../etc/passwd"/></Relationships>)";

    const std::vector<std::pair<QString, const char*>> casos = {
        {pasta.filePath(QStringLiteral("nao-existe.xlsx")), "não encontrado"},
        {QString(), "não encontrado"},
        {pasta.path(), "Não foi possível ler"},
        {texto, "não é uma planilha do Excel"},
        {cortada, "danificada"},
        {corrompida, "danificada"},
        {grava(semLivro, QStringLiteral("a.xlsx")), "danificada"},
        {grava(xmlQuebrado, QStringLiteral("b.xlsx")), "XML inválido em xl/worksheets/sheet2.xml"},
        {grava(indiceRuim, QStringLiteral("c.xlsx")), "texto compartilhado 77"},
        {grava(referenciaRuim, QStringLiteral("d.xlsx")), "ZZZZ1"},
        {grava(foraDoPacote, QStringLiteral("e.xlsx")), "danificada"},
    };
    for (const auto& [arquivo, trecho] : casos) {
        SCOPED_TRACE(arquivo.toStdString());
        try {
            TzvExcelReader r(arquivo);
            ADD_FAILURE() << "read without error";
        } catch (const EzvExcel& e) {
            EXPECT_THAT(e.Message().toStdString(), HasSubstr(trecho));
            EXPECT_THAT(e.Message().toStdString(), HasSubstr(arquivo.toStdString()));
        }
    }
}

// A record class read from the fixture; the price is found by its select alias, not its column.
struct TProdutoPlanilha : TzvEntidade {
    ZV_ENTIDADE(TProdutoPlanilha, Tabela("produto", "produtos", "p"))
    ZV_PROP(int, Codigo, Campo("codigo", "codigo", "p"))
    ZV_PROP(QString, Descricao, Campo("descricao", "descricao", "p"))
    ZV_PROP(double, Preco, Campo("preco", "preco", "p"), AliasCampo("valor_venda"))
    ZV_PROP(bool, Ativo, Campo("ativo", "ativo", "p"))
    ZV_PROP(TDate, Validade, Campo("validade", "validade", "p"))
    ZV_PROP(TDateTime, Criado_em, Campo("criado_em", "criado_em", "p"))
    ZV_PROP(Nullable<int>, Qtd, Campo("qtd", "qtd", "p"))
};

TEST_F(Planilhas, RowsBecomeRecordsThroughTheColumnMap)
{
    const QString arquivo = grava(Planilha());
    zv::TMapaCamposExcel mapa{{QStringLiteral("CODIGO"), QStringLiteral("código")},
                              {QStringLiteral("descricao"), QStringLiteral("Descrição")},
                              {QStringLiteral("valor_venda"), QStringLiteral("Preço")},
                              {QStringLiteral("preco"), QStringLiteral("Qtd")},          // a column name hidden by its alias: skipped
                              {QStringLiteral("ativo"), QStringLiteral("Ativo")},
                              {QStringLiteral("validade"), QStringLiteral("Validade")},
                              {QStringLiteral("criado_em"), QStringLiteral("Criado em")},
                              {QStringLiteral("nao_mapeado"), QStringLiteral("Descrição")},
                              {QStringLiteral("qtd"), QStringLiteral("sem coluna")}};
    const auto lista = zv::LoadFromExcel<TProdutoPlanilha>(arquivo, mapa);
    ASSERT_EQ(lista->size(), 4u);
    const auto& p = *lista;
    EXPECT_EQ(p[0]->Codigo, 1);
    EXPECT_EQ(p[0]->Descricao, QStringLiteral("Pão de queijo"));
    EXPECT_DOUBLE_EQ(p[0]->Preco, 12.5);
    EXPECT_TRUE(p[0]->Ativo);
    EXPECT_EQ(p[0]->Validade, EncodeDate(2024, 3, 15));
    EXPECT_EQ(p[0]->Criado_em, EncodeDateTime(2024, 3, 15, 12, 0, 0));
    EXPECT_FALSE(p[0]->Qtd.HasValue());
    EXPECT_EQ(p[1]->Descricao, QStringLiteral("Café Expresso"));
    EXPECT_DOUBLE_EQ(p[1]->Preco, 0);
    EXPECT_FALSE(p[1]->Ativo);
    EXPECT_EQ(p[1]->Validade, EncodeDate(2024, 3, 15));   // typed as text, still a date for a date property
    EXPECT_TRUE(p[1]->Criado_em.IsZero());
    EXPECT_EQ(p[2]->Codigo, 0);                           // the blank row 4
    EXPECT_EQ(p[2]->Descricao, QString());
    EXPECT_EQ(p[3]->Descricao, QStringLiteral("Linha\rquebrada"));

    // A cell the property cannot take stops the import with the property's name; earlier rows stay.
    mapa[QStringLiteral("qtd")] = QStringLiteral("Qtd");
    TzvExcelReader leitor(arquivo);
    TObjectList<TProdutoPlanilha> parcial;
    parcial.push_back(std::make_unique<TProdutoPlanilha>());   // cleared first
    try {
        zv::ExcelToEntityList(leitor, mapa, parcial);
        FAIL() << "the text abc went into an integer";
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Erro no SetValue() da propriedade [Qtd]"));
    }
    ASSERT_EQ(parcial.size(), 1u);
    EXPECT_EQ(parcial[0]->Qtd.Value(), 7);

    EXPECT_THROW(zv::LoadFromExcel<TProdutoPlanilha>(pasta.filePath(QStringLiteral("nada.xlsx")), mapa), EzvExcel);
}

// What a small file may cost: sparse rows hold only their cells, parts that inflate beyond the
// workbook's budget together are refused, and rows without a number still count to the last row.
// An address-space ceiling during the read turns a per-column reservation into a failure instead of
// a machine out of memory.
class LimiteMemoria {
public:
    explicit LimiteMemoria(rlim_t folga)
    {
        getrlimit(RLIMIT_AS, &FAntes);
        rlimit novo = FAntes;
        novo.rlim_cur = std::min<rlim_t>(FAntes.rlim_max, usoAtual() + folga);
        setrlimit(RLIMIT_AS, &novo);
    }
    ~LimiteMemoria() { setrlimit(RLIMIT_AS, &FAntes); }

private:
    static rlim_t usoAtual()
    {
        QFile f(QStringLiteral("/proc/self/statm"));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        return rlim_t(f.readAll().split(' ').value(0).toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
    }
    rlimit FAntes{};
};

TEST_F(Planilhas, SmallFilesStaySmallInMemory)
{
    // 3000 rows with one cell in the last column (XFD) each: a row reserved per column would need
    // 3000 x 16384 cells.
    std::string linhas = R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>codigo</t></is></c></row>)";
    for (int i = 2; i <= 3001; ++i)
        linhas += "<row r=\"" + std::to_string(i) + "\"><c r=\"XFD" + std::to_string(i) + "\"><v>" + std::to_string(i) + "</v></c></row>";
    linhas += "</sheetData></worksheet>";
    const QString esparsa = grava(Planilha(linhas), QStringLiteral("esparsa.xlsx"));
    {
        LimiteMemoria limite(512ull * 1024 * 1024);
        TzvExcelReader r(esparsa);
        EXPECT_EQ(r.RowCount(), 3001);
        EXPECT_EQ(r.ColCount(), 16384);
        EXPECT_EQ(VarToStr(r.Cell(3001, 16384)), QStringLiteral("3001"));
        EXPECT_TRUE(r.Cell(3001, 16383).IsEmpty());
        EXPECT_EQ(r.Header().value(0), QStringLiteral("CODIGO"));
    }

    // Cells out of column order in a row are kept by their column; the later of two holds.
    const QString desordem = grava(Planilha(R"(<worksheet><sheetData><row r="1"><c r="C1"><v>3</v></c><c r="A1"><v>1</v></c>
<c r="B1"><v>2</v></c><c r="A1"><v>9</v></c></row></sheetData></worksheet>)"), QStringLiteral("desordem.xlsx"));
    TzvExcelReader d(desordem);
    EXPECT_EQ(d.Header(), (QStringList{QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("3")}));

    // A row without its number after the last row the format allows.
    const QString alem = grava(Planilha(R"(<worksheet><sheetData><row r="1048576"><c><v>1</v></c></row><row><c><v>2</v></c></row></sheetData></worksheet>)"),
                               QStringLiteral("alem.xlsx"));
    try {
        TzvExcelReader r(alem);
        ADD_FAILURE() << "read " << r.RowCount() << " rows";
    } catch (const EzvExcel& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("linhas demais"));
    }

    // Two parts each well under the per-part limit that together inflate beyond the workbook's budget.
    Partes bomba = Planilha();
    bomba["xl/sharedStrings.xml"] = "<sst>" + std::string(150u * 1024 * 1024, ' ') + "</sst>";
    bomba["xl/styles.xml"] = "<styleSheet>" + std::string(150u * 1024 * 1024, ' ') + "</styleSheet>";
    const QString arquivoBomba = grava(bomba, QStringLiteral("bomba.xlsx"));
    bomba.clear();
    try {
        TzvExcelReader r(arquivoBomba);
        ADD_FAILURE() << "read without error";
    } catch (const EzvExcel& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("grande demais"));
    }
}

} // namespace
