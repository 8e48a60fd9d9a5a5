// Spreadsheet import through the data-access object into a real PostgreSQL table.
#include "persistence/database/zvDAO.h"
#include "persistence/database/zvPoolQuery.h"
#include "persistence/spreadsheet/test_excel_planilha.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace QuorvaneTest::planilha;

namespace {

struct TProdutoImportado : TzvEntidade {
    ZV_ENTIDADE(TProdutoImportado, Tabela("produto_importado", "produtos_importados", "p"))
    ZV_PROP(int,       Id,        Campo("id", "id", "p", "p", ""), PKPg | AutoIncPG)
    ZV_PROP(int,       Codigo,    Campo("codigo", "codigo", "p", "p", ""))
    ZV_PROP(QString,   Descricao, Campo("descricao", "descricao", "p", "p", ""), FormatField(60, 0))
    ZV_PROP(double,    Preco,     Campo("preco", "preco", "p", "p", ""), FormatField(13, 2))
    ZV_PROP(bool,      Ativo,     Campo("ativo", "ativo", "p", "p", ""))
    ZV_PROP(TDate,     Validade,  Campo("validade", "validade", "p", "p", ""))
    ZV_PROP(TDateTime, Criado_em, Campo("criado_em", "criado_em", "p", "p", ""))
};

class ImportaPlanilha : public QuorvaneTest::BancoTeste {
protected:
    ImportaPlanilha() { FBancoVazio = true; }
    void SetUp() override
    {
        BancoTeste::SetUp();
        Banco().Executa("create table produto_importado (id serial primary key, codigo int, descricao varchar(60), "
                        "preco numeric(13,2), ativo boolean, validade date, criado_em timestamp)");
        FConn = QuorvaneTest::ConectaBancoTeste(Banco());
    }
    void TearDown() override
    {
        TzvPoolQuery::RemoverConexao(FConn.get());
        FConn.reset();
        BancoTeste::TearDown();
    }
    std::unique_ptr<TzvConexao> FConn;
};

TEST_F(ImportaPlanilha, SpreadsheetRowsLandInTheTable)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("produtos.xlsx"));
    GravaZip(arquivo, Planilha());
    const zv::TMapaCamposExcel mapa{{QStringLiteral("codigo"), QStringLiteral("Código")},
                                    {QStringLiteral("descricao"), QStringLiteral("descrição")},
                                    {QStringLiteral("preco"), QStringLiteral("PREÇO")},
                                    {QStringLiteral("ativo"), QStringLiteral("Ativo")},
                                    {QStringLiteral("validade"), QStringLiteral("Validade")},
                                    {QStringLiteral("criado_em"), QStringLiteral("Criado em")}};

    auto dao = TzvDAO<TProdutoImportado>::New(FConn.get(), true);
    auto lista = dao->LoadFromExcel(arquivo, mapa);
    ASSERT_EQ(lista->size(), 4u);
    dao->Insert(true, *lista);

    EXPECT_EQ(Banco().Valor("select count(*) from produto_importado"), "4");
    EXPECT_EQ(Banco().Valor("select concat_ws('|', codigo, descricao, preco, ativo, validade, criado_em) "
                            "from produto_importado where codigo = 1"),
              "1|Pão de queijo|12.50|t|2024-03-15|2024-03-15 12:00:00");
    EXPECT_EQ(Banco().Valor("select concat_ws('|', codigo, descricao, coalesce(preco, 0), ativo, validade, "
                            "coalesce(criado_em::text, 'nulo')) from produto_importado where codigo = 2"),
              "2|Café Expresso|0.00|f|2024-03-15|nulo");

    EXPECT_THROW(dao->LoadFromExcel(pasta.filePath(QStringLiteral("nada.xlsx")), mapa), EzvExcel);
}

} // namespace
