// Saved orderings of a list and the change-history viewer, on the city module of a migrated company
// database: an ordering saved from the list is applied when chosen and again when the list reopens; its
// columns keep consecutive positions through moves and deletions; the history lists whole days.
#include "platform/Relogio.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DBGridC.h"
#include "ui/FormulariosTeste.h"
#include "ui/formularios/UHistoricoPadrao.h"
#include "ui/modulos/cFuncoesModuloCidade.h"
#include "ui/modulos/cFuncoesModuloOrdenacao.h"
#include "ui/modulos/dmCidade.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

class Ordenacoes : public BancoFormularios {
protected:
    void LiberaModulos() override
    {
        TDMCidade::DMCidade.reset();
        TDMOrdenacao::DMOrdenacao.reset();
        TDMCampos_Ordenacao::DMCampos_Ordenacao.reset();
        zv::DefineRelogio({});
    }
    std::string Posicoes(const std::string& nome)
    {
        return Banco().Valor("select coalesce(string_agg(c.campo || c.posicao, ',' order by c.posicao), '') from ordenacaocampo c "
                             "join ordenacao o using (codordenacao) where o.nomeordenacao = '" + nome + "'");
    }
    // Adds a column to the ordering whose register is open, through the embedded column list.
    static void AdicionaColuna(TFCadastroOrdenacao* f, const QString& coluna, bool decrescente)
    {
        QuandoAbrir<TFCadastroCampos_Ordenacao>([=](TFCadastroCampos_Ordenacao* c) {
            Escolhe(c->DBLookupComboBoxC1, coluna);
            c->chkDecrescente->setChecked(decrescente);
            emit c->chkDecrescente->clicked(decrescente);
            c->BtnConfirmar->click();
            if (c->isVisible())
                c->BtnCancelar->click();
        });
        cFuncoesModuloCampos_Ordenacao::FListaCampos_Ordenacao->BtnNovo->click();
        (void)f;
    }
};

} // namespace

TEST_F(Ordenacoes, SavedOrderingIsAppliedWhenChosenAndWhenTheListReopens)
{
    QStringList primeiras;
    QuandoAbrir<TFListaCidade>([&](TFListaCidade* lista) {
        QuandoAbrir<TFListaOrdenacao>([&](TFListaOrdenacao* ordens) {
            QuandoAbrir<TFCadastroOrdenacao>([&](TFCadastroOrdenacao* f) {
                EXPECT_FALSE(f->Panel1->isEnabled());   // no columns before the ordering is stored
                Digita(f->edtnomeordenacao, "POR UF");
                f->BtnConfirmar->click();
                EXPECT_TRUE(f->isVisible());
                EXPECT_TRUE(f->Panel1->isEnabled());
                AdicionaColuna(f, "UF", true);
                AdicionaColuna(f, "Cidade", false);
                AdicionaColuna(f, "UF", false);   // the same field twice is refused
                f->BtnSair->click();
            });
            ordens->BtnNovo->click();
            ordens->BtnSair->click();
        });
        lista->Ordenao1->trigger();
        // Choosing it sorts the fetched rows.
        Escolhe(lista->dblOrdenacao, "POR UF");
        TzvDataSet* ds = lista->DGLista->DataSet();
        ds->First();
        primeiras << ds->FieldByName("uf").AsString() + "/" + ds->FieldByName("nomecidade").AsString();
        lista->BtnSair->click();
    });
    cFuncoesModuloCidade::ChamaLista();
    EXPECT_EQ(Posicoes("POR UF"), "uf1,nomecidade2");
    EXPECT_TRUE(FDialogos->Mensagens().contains("Campo uf já Informado no Código "
                                                + QString::fromStdString(Banco().Valor("select min(codordenacaocampo) from ordenacaocampo"))));
    TzvDataSet ordenada(&FConexao->DBPostgres);
    ordenada.SetSQL("select uf, nomecidade from cidade");
    ordenada.SetIndexFieldNames("uf DESC;nomecidade");
    ordenada.Open();
    const std::string esperada = (ordenada.FieldByName("uf").AsString() + "/" + ordenada.FieldByName("nomecidade").AsString()).toStdString();
    ASSERT_EQ(primeiras.size(), 1);
    EXPECT_EQ(primeiras[0].toStdString(), esperada);
    EXPECT_EQ(Banco().Valor("select string_agg(tipoalteracao, ',' order by codhistoricoregistro) from historicoregistro"),
              "Inserção,Inserção,Inserção");

    // The list reopens with the ordering in force.
    QuandoAbrir<TFListaCidade>([&](TFListaCidade* lista) {
        EXPECT_EQ(lista->dblOrdenacao->currentText(), "POR UF");
        TzvDataSet* ds = lista->DGLista->DataSet();
        ds->First();
        primeiras << ds->FieldByName("uf").AsString() + "/" + ds->FieldByName("nomecidade").AsString();
        lista->BtnSair->click();
    });
    cFuncoesModuloCidade::ChamaLista();
    ASSERT_EQ(primeiras.size(), 2);
    EXPECT_EQ(primeiras[1].toStdString(), esperada);
}

TEST_F(Ordenacoes, ColumnPositionsStayConsecutiveThroughMovesAndDeletes)
{
    Banco().Executa("insert into ordenacao (modulo, nomeordenacao) values ('Cidade', 'TRES');"
                    "insert into ordenacaocampo (codordenacao, campo, caption, posicao) select codordenacao, c, c, p "
                    "from ordenacao, (values ('uf', 1), ('nomecidade', 2), ('regiao', 3)) v(c, p) where nomeordenacao = 'TRES'");
    const int cod = std::stoi(Banco().Valor("select codordenacao from ordenacao where nomeordenacao = 'TRES'"));
    cFuncoesModuloCampos_Ordenacao::CriarDMCampos_Ordenacao();
    TDMCampos_Ordenacao& dm = *TDMCampos_Ordenacao::DMCampos_Ordenacao;
    TzvDataSet& lista = dm.QListaCampos_Ordenacao;
    lista.ParamByName("codordenacao").SetAsInteger(cod);
    lista.Open();

    cFuncoesModuloCampos_Ordenacao::SobeCampoOrdenacao(&dm.DSListaCampos_Ordenacao);   // first row: nothing
    EXPECT_EQ(Posicoes("TRES"), "uf1,nomecidade2,regiao3");
    cFuncoesModuloCampos_Ordenacao::DesceCampoOrdenacao(&dm.DSListaCampos_Ordenacao);
    EXPECT_EQ(Posicoes("TRES"), "nomecidade1,uf2,regiao3");
    EXPECT_EQ(lista.FieldByName("campo").AsString(), "uf");   // the moved column stays selected

    FDialogos->RespondeMensagem(true);
    cFuncoesModuloCampos_Ordenacao::Campos_OrdenacaoExcluir(&dm.DSListaCampos_Ordenacao, cod);
    EXPECT_EQ(Posicoes("TRES"), "nomecidade1,regiao2");
    lista.Last();
    cFuncoesModuloCampos_Ordenacao::SobeCampoOrdenacao(&dm.DSListaCampos_Ordenacao);
    EXPECT_EQ(Posicoes("TRES"), "regiao1,nomecidade2");
    lista.Last();
    cFuncoesModuloCampos_Ordenacao::DesceCampoOrdenacao(&dm.DSListaCampos_Ordenacao);   // last row: nothing
    EXPECT_EQ(Posicoes("TRES"), "regiao1,nomecidade2");
    EXPECT_EQ(cFuncoesModuloCampos_Ordenacao::ProximaPosicaoCampo(cod), 3);

    // An ordering that still has columns cannot go, and leaves no history of a deletion.
    cFuncoesModuloOrdenacao::CriarDMOrdenacao();
    TDMOrdenacao& dmo = *TDMOrdenacao::DMOrdenacao;
    dmo.QListaOrdenacao.ParamByName("modulo").SetAsString("Cidade");
    dmo.QListaOrdenacao.Open();
    FDialogos->RespondeMensagem(true);
    cFuncoesModuloOrdenacao::OrdenacaoExcluir(&dmo.DSListaOrdenacao);
    EXPECT_EQ(FDialogos->Mensagens().last(), "Não Foi Possível Excluir o Registro Selecionado!");
    EXPECT_EQ(Banco().Valor("select count(*) from ordenacao where nomeordenacao = 'TRES'"), "1");
    EXPECT_EQ(Banco().Valor("select count(*) from historicoregistro where tipoalteracao = 'Exclusão' and modulo = 'Ordenacao'"), "0");
}

TEST_F(Ordenacoes, HistoryListsWholeDaysWithA24HourClock)
{
    zv::DefineRelogio([] { return QDateTime(QDate(2026, 12, 14), QTime(15, 0)); });
    Banco().Executa(
        "insert into historicoregistro (codfuncionario, datahora, modulo, tabelabanco, codregistro, sequenciaregistro, "
        "informacoes, tipoalteracao) select f.codfuncionario, v.d::timestamp, 'Cidade', 'cidade', v.c, 0, 'texto ' || v.d, 'Alteração' "
        "from funcionario f, (values ('2026-12-01 00:00:00', 1), ('2026-12-31 23:59:59.5', 1), ('2027-01-01 00:00:00', 1), "
        "('2026-11-30 23:59:59', 1), ('2026-12-10 13:05:00', 999999)) v(d, c) where f.usuario = 'ANA'");
    cFuncoesModuloCidade::CriarDM();
    TDMCidade& dm = *TDMCidade::DMCidade;
    dm.QListaCidade.Open();
    ASSERT_TRUE(dm.QListaCidade.Locate("codcidade", Variant(1)));

    QStringList datas, registros;
    QuandoAbrir<TFHistoricoPadrao>([&](TFHistoricoPadrao* f) {
        TzvDataSet* h = f->dsHistoricoRegistro->DataSet();
        for (h->First(); !h->Eof(); h->Next())
            datas << h->FieldByName("datahora").AsString();
        // Every record of the module; "Todos" users needs an administrator, refused here.
        FDialogos->RespondeAutorizacao(false);
        f->rbTodosUsuarios->click();
        EXPECT_TRUE(f->rbLogado->isChecked());
        f->rbTodosRegistros->click();
        for (h->First(); !h->Eof(); h->Next())
            registros << h->FieldByName("codcidade").AsString();
        f->close();
    });
    cFuncoesModuloCidade::ChamaHistorico(&dm.DSListaCidade);
    EXPECT_EQ(datas, (QStringList{"01/12/2026 00:00:00", "31/12/2026 23:59:59"}));
    EXPECT_EQ(registros, (QStringList{"1", "Excluído", "1"}));
}
