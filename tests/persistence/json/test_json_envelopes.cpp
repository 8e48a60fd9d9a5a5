// The page and incremental-download envelopes: their JSON keys in order, the request reading and the
// file and gzip forms.
#include "persistence/json/zvAtualizacaoApp.h"
#include "persistence/mapping/zvPageResult.h"
#include "persistence/compression/zvUtils.h"
#include "platform/PastaPrograma.h"
#include "platform/Relogio.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

struct TLinhaJson : TzvEntidade {
    ZV_ENTIDADE(TLinhaJson, Tabela("linha", "linhas", "l"))
    ZV_PROP(int,       Id,         Campo("id", "id", "l", "l", ""))
    ZV_PROP(TDateTime, Updated_at, Campo("updated_at", "updated_at", "l", "l", ""))
};

TEST(JsonEnvelopes, PaginaComSuasChaves)
{
    TPageResult<TLinhaJson> pagina;
    EXPECT_EQ(pagina.ToJSON(), QStringLiteral("{\"items\":[],\"limit\":0,\"offset\":0,\"total_items\":0,\"has_next_page\":false}"));

    TObjectList<TLinhaJson> linhas;
    for (int i = 21; i <= 25; ++i)
        linhas.emplace_back(std::make_unique<TLinhaJson>())->Id = i;
    pagina.SetItems(std::move(linhas));
    pagina.Limit = 10;
    pagina.Offset = 20;
    pagina.TotalItems = 25;
    QString itens;
    for (int i = 21; i <= 25; ++i)
        itens += QStringLiteral("%1{\"id\":%2,\"updated_at\":null}").arg(i == 21 ? QString() : QStringLiteral(", ")).arg(i);
    const QString esperado = QStringLiteral("{\"items\":[") + itens
        + QStringLiteral("],\"limit\":10,\"offset\":20,\"total_items\":25,\"has_next_page\":false}");
    EXPECT_EQ(pagina.ToJSON(), esperado);

    TPageResult<TLinhaJson> lida;
    ASSERT_TRUE(lida.Parse(esperado));
    ASSERT_EQ(lida.Items.size(), 5u);
    EXPECT_EQ(lida.Items[4]->Id, 25);
    EXPECT_EQ(lida.TotalItems, 25);
    EXPECT_EQ(lida.ToJSON(), esperado);
}

TEST(JsonEnvelopes, AtualizacaoDaRequisicao)
{
    TRESTDWParams params;
    params.Adiciona(QStringLiteral("Atualizacao"),
                    QStringLiteral("{\"dataInicio\":\"2025-03-01 10:00:00\",\"pagina\":2,\"empresa_id\":3}"));
    const auto a = TAtualizacaoApp<TLinhaJson>::Parse(params, 8);
    EXPECT_EQ(a->Empresa_id, 8);
    EXPECT_EQ(a->Pagina, 2);
    EXPECT_EQ(a->DataInicio, EncodeDateTime(2025, 3, 1, 10, 0, 0));

    a->MaxDate = EncodeDateTime(2025, 3, 4, 18, 30, 0);
    a->QtdPagina = 1;
    a->QtdRegistros = 1;
    auto& linha = a->Dados.emplace_back(std::make_unique<TLinhaJson>());
    linha->Id = 1;
    linha->Updated_at = a->MaxDate;
    const QString esperado = QStringLiteral(
        "{\"dataInicio\":\"2025-03-01 10:00:00\",\"maxdate\":\"2025-03-04 18:30:00\",\"pagina\":2,\"empresa_id\":8,"
        "\"dados\":[{\"id\":1,\"updated_at\":\"2025-03-04 18:30:00\"}],\"qtdpagina\":1,\"qtdregistros\":1}");
    EXPECT_EQ(a->ToJSON(), esperado);
    EXPECT_EQ(DescompactaGZip(a->ToGzip()), esperado);

    // Malformed JSON in the request leaves the envelope empty but still the caller's company.
    params.Adiciona(QStringLiteral("atualizacao"), QStringLiteral("{\"pagina\":"));
    const auto vazio = TAtualizacaoApp<TLinhaJson>::Parse(params, 5);
    EXPECT_EQ(vazio->Pagina, 0);
    EXPECT_EQ(vazio->Empresa_id, 5);

    try {
        TAtualizacaoApp<TLinhaJson>::Parse(TRESTDWParams(), 1);
        FAIL();
    } catch (const EParametroAusente& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Parâmetro \"atualizacao\" não informado na requisição"));
    }
}

TEST(JsonEnvelopes, AtualizacaoSalvaNaPasta)
{
    QTemporaryDir pasta;
    zv::DefinePastaPrograma(pasta.path());
    zv::DefineRelogio([] { return QDateTime(QDate(2025, 3, 5), QTime(14, 7, 30)); });
    TAtualizacaoApp<TLinhaJson> a;
    a.Pagina = 1;
    const QString nome = a.SaveToFile(QStringLiteral("atualizacao"));
    zv::DefinePastaPrograma(QString());
    zv::DefineRelogio({});
    EXPECT_EQ(nome, QStringLiteral("atualizacao_05_03_2025-14_07.json"));
    QFile f(pasta.filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), a.ToJSON().toLatin1() + "\r\n");
}

} // namespace
