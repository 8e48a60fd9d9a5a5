// Reports built at run time: the calculated-column expressions (what they compute, what they refuse),
// and a report written to PDF, read back with pdftotext: headings, rows, totals and page numbers.
#include "platform/Relogio.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"
#include "ui/relatorios/uExpressaoCalculada.h"
#include "ui/relatorios/uRelatorioBandas.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace QuorvaneTest;

TEST(ExpressaoCalculada, ArithmeticOverFieldsAndItsErrors)
{
    const std::map<QString, double> linha{{"preco", 2.5}, {"qtd", 4}, {"zero", 0}};
    auto valor = [&](const QString& c) { return linha.at(c); };
    struct Caso {
        const char* texto;
        double esperado;
    };
    for (const Caso& c : {Caso{"[<ds.\"preco\"> * <ds.\"qtd\">]", 10}, Caso{"[ (<ds.\"preco\"> + 1,5) * 2 - -1 ]", 9},
                          Caso{"[10 / 4 - <ds.\"qtd\"> / 2]", 0.5}, Caso{"[-<ds.\"preco\">]", -2.5}}) {
        SCOPED_TRACE(c.texto);
        const TExpressaoCalculada e = TExpressaoCalculada::Compila(QString::fromUtf8(c.texto));
        EXPECT_FALSE(e.Soma());
        EXPECT_DOUBLE_EQ(e.Avalia(valor), c.esperado);
    }
    const TExpressaoCalculada soma = TExpressaoCalculada::Compila("[sum(<ds.\"preco\"> * 2 ,MasterData1)]");
    EXPECT_TRUE(soma.Soma());
    EXPECT_EQ(soma.Campos(), QStringList{"preco"});
    EXPECT_TRUE(std::isnan(TExpressaoCalculada::Compila("[<ds.\"qtd\"> / <ds.\"zero\">]").Avalia(valor)));

    for (const char* invalida : {"[]", "[1 +]", "[(1 + 2]", "[\"Preço\" * 2]", "[1 ; drop]", "sem colchetes", "[sum(1)]"}) {
        SCOPED_TRACE(invalida);
        EXPECT_THROW(TExpressaoCalculada::Compila(QString::fromUtf8(invalida)), Exception);
    }
}

class RelatorioPdf : public BancoTeste {
protected:
    RelatorioPdf() { FBancoVazio = true; }
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        Banco().Executa("create table venda (cod serial primary key, cliente varchar(30), valor numeric(10,2), dia date);"
                        "insert into venda (cliente, valor, dia) select 'CLIENTE ' || lpad(g::text, 3, '0'), g * 1.5, "
                        "date '2026-03-01' + g from generate_series(1, 100) g;");
        FConexao = ConectaBancoTeste(Banco());
        FDados = std::make_unique<TzvDataSet>(FConexao.get());
        FDados->SetSQL("select cod, cliente, valor, dia from venda");
        FDados->SetIndexFieldNames("cod DESC");
        FDados->Open();
        zv::DefineRelogio([] { return QDateTime(QDate(2026, 12, 14), QTime(9, 30, 0)); });
    }
    void TearDown() override
    {
        zv::DefineRelogio({});
        FDados.reset();
        FConexao.reset();
        BancoTeste::TearDown();
    }
    QString TextoDoPdf(const QString& arquivo)
    {
        QProcess p;
        p.start("pdftotext", {"-layout", arquivo, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    std::unique_ptr<TzvConexao> FConexao;
    std::unique_ptr<TzvDataSet> FDados;
};

TEST_F(RelatorioPdf, HeadingsRowsTotalsAndPageNumbersReachThePdf)
{
    TRelatorioBandas r(TRelatorioBandas::Retrato);
    r.Titulo = "Vendas do Mês";
    r.RazaoSocial = "PADARIA D'OESTE";
    r.DataSet = FDados.get();
    r.NomeDataSet = "DSImprimeRelatorio";
    double x = 2;
    for (const char* c : {"Cliente", "Valor", "Dobro"}) {
        TMemoRelatorio& m = r.PageHeader1.CriaMemo(c);
        m.Caixa = QRectF(x, 0, 150, r.PageHeader1.Altura);
        x += 152;
    }
    r.MasterData1.CriaMemo({}).Campo = "cliente";
    r.MasterData1.Memos[0].Caixa = QRectF(2, 0, 150, r.MasterData1.Altura);
    TMemoRelatorio& valor = r.MasterData1.CriaMemo({});
    valor.Campo = "valor";
    valor.Formato = "%2.2f";
    valor.Caixa = QRectF(154, 0, 150, r.MasterData1.Altura);
    TMemoRelatorio& dobro = r.MasterData1.CriaMemo({});
    dobro.Expressao = TExpressaoCalculada::Compila("[<DSImprimeRelatorio.\"valor\"> * 2]");
    dobro.Formato = "%2.2m";
    dobro.Caixa = QRectF(306, 0, 150, r.MasterData1.Altura);
    TMemoRelatorio& total = r.Footer1.CriaMemo({});
    total.CampoSoma = "valor";
    total.Formato = "%2.2f";
    total.Caixa = QRectF(154, 0, 150, r.Footer1.Altura);

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("vendas.pdf");
    r.ExportaPDF(arquivo);
    ASSERT_EQ(r.TotalPaginas(), 2);
    const QString texto = TextoDoPdf(arquivo);
    const QStringList paginas = texto.split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 2) << texto.toStdString();
    EXPECT_TRUE(paginas[0].contains("Vendas do Mês"));
    EXPECT_TRUE(paginas[0].contains("PADARIA D'OESTE"));
    EXPECT_TRUE(paginas[0].contains("14/12/2026"));
    EXPECT_TRUE(paginas[0].contains("1 de 2"));
    EXPECT_TRUE(paginas[1].contains("2 de 2"));
    for (const QString& pg : paginas.mid(0, 2))
        EXPECT_TRUE(pg.contains("Cliente") && pg.contains("Valor") && pg.contains("Dobro"));
    // Rows in the dataset's order (descending), the calculated column and the total on the last page.
    EXPECT_LT(texto.indexOf("CLIENTE 100"), texto.indexOf("CLIENTE 099"));
    EXPECT_TRUE(texto.contains("R$ 300,00"));
    EXPECT_TRUE(paginas[1].contains("7575,00"));
    EXPECT_FALSE(paginas[0].contains("7575,00"));
}

TEST(RelatorioBandas, RowHeightsFollowTheFontSize)
{
    EXPECT_DOUBLE_EQ(TRelatorioBandas::AlturaLinha(10), 17.00787402);
    EXPECT_NEAR(TRelatorioBandas::AlturaLinha(12), 20.409448824, 1e-9);
    EXPECT_NEAR(TRelatorioBandas(TRelatorioBandas::Paisagem).LarguraBanda(), 1084.72511, 1e-9);
}
